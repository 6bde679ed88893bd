#pragma once
// The check of the listed premiums against SGK's computation, and the correction of one person's
// shares written back into the month's result rows.
//
// HESAP_KONTROL sums the person grid (SgkListesi.h) and computes SGK's premiums from the summed
// premium bases at the month's rates: both sides, the verdict and the five differences (SGK's
// total less the payroll's); a difference that rounding each person's shares apart can make is
// told from a real one. PERSONEL_HESAPLARI_GOSTER shows one person's stored shares per pay
// run and moves each difference onto the first ticked run whose share can take it; the user may
// change the shares; Personel_Kaydet writes them ("Hesap") or the grid's reasons ("Bilgi") into
// the result rows of each row's own institution, one unit of work per institution, values bound.

#include <QList>
#include <QString>
#include <QStringList>
#include <array>

#include "common/Donem.h"
#include "declarations/OdemeKaynaklari.h"
#include "platform/grid/Sheet.h"
#include "platform/money/Para.h"

namespace mvx::liste {
class ListeIlerleme;
}

namespace Bildirge {

// The month's ten SGK rates (per cent, as stored) and the registration number.
struct SgkOranlari {
  float yaslilikDevlet = 0, saglikDevlet = 0, yaslilikKisi = 0, saglikKisi = 0, kisaVadeli = 0,
        kisaVadeliEmekli = 0, emekliDevlet = 0, emekliKisi = 0, issizlikDevlet = 0, issizlikKisi = 0;
  QString isyeriSicilNo;  // Sb_SSK_Isyeri_Sicil_No, cut or filled with blanks to 23 characters
};
// SGKBilgileriniOku: the active month's constants row of the period; all zero without a row.
// Database errors throw.
SgkOranlari SgkBilgileriniOku(const Donem& donem);

// An institution of the SGK screen's list: number and name as the list holds them, and the
// workplace registration number its own payroll database of the period's year holds for the
// period's month (empty when that database cannot be read).
struct KurumSicili {
  int no = 0;
  QString ad, sicilNo;
};
// Every institution of the list (by number) that has a payroll database in the period's year, each
// file opened at once only to read the number shown beside its name.
QList<KurumSicili> KurumSicilleri(const Donem& donem);

// A result grid of the check: rows 1..11 (the SGK side has 7), columns 1..4 ("Açıklama",
// "Prime Esas Kazanç Tutarı", "Prim Oranı %", "Prim Tutarı"), as texts; the premium cells that
// differ from SGK's are red.
struct SonucIzgarasi {
  std::array<std::array<QString, 5>, 12> hucre{};  // [row][column], from 1
  std::array<bool, 12> kirmizi{};                   // column 4 of the row in red
  int satirSayisi = 7;
};

struct SgkFarklari {
  Para kisaVadeli, yaslilik, saglik, issizlik, destek;  // SGK's less the payroll's
  bool operator==(const SgkFarklari&) const = default;
};

// The payroll rounds each person's shares apart in each pay run, SGK the month's figure of each row
// once. The check compares each person: his listed premiums of each branch against the branch's
// rates on his own bases, allowed half a kuruş a rounded share and pay run (the short-term premium
// one share, health two, old-age five as the rest of the state's and the person's figures, support
// and unemployment two). A person differing by more is named, his branches' rows are red and the
// totals do not agree ("TUTMUYOR"); with every person within rounding they agree ("TUTUYOR"), and
// a difference of the totals is named as rounding.
struct HesapKontrolu {
  SonucIzgarasi bordro;  // SPR_BORDRO_SONUC "BORDRO HESAPLAMASI SONUCU ÇIKAN TUTARLAR"
  SonucIzgarasi sgk;     // SPR_SGK_SONUC "SGK HESAPLAMASI SONUCU ÇIKACAK TUTARLAR"
  bool tutuyor = true;
  QString aciklama;      // the verdict (blue when the totals agree, red when not)
  SgkFarklari farklar;
  Para bordroToplami, sgkToplami;
  QStringList farkliKisiler;  // "No Ad Soyad (MYÖ -1,00 TL)" of each person beyond rounding
};
inline const QString kTutuyor = QStringLiteral(
    "BORDRODAKİ TUTARLAR İLE SGK'DAKİ TUTARLAR TUTUYOR. XML DOSYASINI HAZIRLAYABİLİR, LİSTENİZİ ÇEKEBİLİRSİNİZ.");
inline const QString kTutmuyor = QStringLiteral(
    "BORDRODAKİ TUTARLAR İLE SGK'DAKİ TUTARLAR TUTMUYOR. HERHANGİ BİR KİŞİNİN ÜZERİNDE ÇİFT TIKLAYARAK "
    "TUTARLARI DÜZENLEYEBİLİRSİNİZ.");

// `odemeSayisi`: the pay runs summed into each person's row (KaynakSecimi::odemeSayisi).
HesapKontrolu HESAP_KONTROL(const mvx::grid::Sheet& izgara, const SgkOranlari& oranlar, int odemeSayisi = 1);

// ---- one person's shares ------------------------------------------------------------------------

// Columns of the panel's grids: 2 short-term, 3 and 4 old-age (employer, employee), 5 their sum,
// 6 and 7 health, 8 their sum, 9 net premium, 10 and 11 unemployment, 12 their sum, 13 payable,
// 14 accrual total, 15 deduction total, 16 net pay. Rows: 1 salary, 2 extra lessons, 3 partial
// month, 4 their total; the stored grid has row 5, the difference to distribute.
inline constexpr int kPanelSutunu = 16;
using PanelSatiri = std::array<Para, kPanelSutunu + 1>;  // index = column

struct PersonelHesaplari {
  int satir = 0;                          // the person's row of the person grid when the panel was filled
  int kurumNo = 0;                        // the row's institution
  qint32 kisiNo = 0;
  QString adSoyad;                        // LBL_ADI_SOYADI
  bool emekli = false;                    // EmekliMi: a retired premium base (column 18)
  std::array<bool, 4> kaynak{};           // rows 1..3: the run is ticked
  std::array<PanelSatiri, 6> kayitli{};   // rows 1..5
  std::array<PanelSatiri, 5> yeni{};      // rows 1..4
  QStringList uygulanamayan;              // the differences no run could take, named
};

// Fills the panel for grid row `satir` (row 1 when the screen works without a window): the stored
// shares of the ticked runs (salary, extra lessons, partial month) of the active month read from
// the row's institution, the differences of the check moved onto the first ticked run whose share
// is not zero and not less than the difference. Database errors throw.
PersonelHesaplari PERSONEL_HESAPLARI_GOSTER(const Donem& secili, const mvx::grid::Sheet& izgara, int satir,
                                            const KaynakSecimi& secim, const SgkFarklari& farklar,
                                            mvx::liste::ListeIlerleme& ilerleme);
// The sums of the edited grid: columns 5, 8, 9, 12 and 13 of rows 1..3, then row 4.
void YeniToplamlariHesapla(PersonelHesaplari& p);
// The accrual, deduction and net pay of rows 1..3 after the share changes: an employer share
// moves accrual and deduction alike, an employee share moves net pay.
void DegisiklikleriYansit(PersonelHesaplari& p);

// The row of the person grid that lists person `kisiNo` of institution `kurumNo`; 0 when none
// does. The grid may be re-sorted or re-listed while the panel is open: the panel's person is
// found by who he is, never by the row he had.
int KisiSatiri(const mvx::grid::Sheet& izgara, int kurumNo, qint32 kisiNo);

enum class KayitTuru { Bilgi, Hesap };
struct KayitSonucu {
  bool hakYok = false;        // without the write right nothing is written
  int yazilan = 0;            // result rows changed
  QStringList hatalar;        // "<institution>: <message>" of an institution rolled back
  // Rows whose person no longer holds the row's number (another copy moved the numbers since the
  // list was made): nothing of theirs written, each named with where he is now.
  QStringList gecilenler;
};
// Writes the grid back (Personel_Kaydet): "Bilgi" the reasons of every row (the first two
// characters of columns 11 and 12, the first character of 13) into the ticked runs' rows of the
// active month, and with "Fark" of each selected difference period; "Hesap" the panel's edited
// shares, totals and net pay of its person into the ticked runs' rows, and the person's row of the
// grid (KisiSatiri, wherever it now is) takes the new totals (columns 19 to 22). Each institution is one unit of work: a failure rolls
// that institution back and is named.
KayitSonucu Personel_Kaydet(const Donem& secili, KayitTuru tur, bool yazmaHakki, mvx::grid::Sheet& izgara,
                            const KaynakSecimi& secim, PersonelHesaplari* panel,
                            mvx::liste::ListeIlerleme& ilerleme);

}  // namespace Bildirge
