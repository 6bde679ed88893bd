#pragma once
// The results screen of one person and month ("HESAPLAMA SONUÇLARI"), without a window: what each
// amount box shows (caption by the kind of personnel, result column, explanation), the totals that
// follow an edit, the marks against the month before, the corrections saved into the result row,
// and the recalculation of the person through the engine with the switches of the run.
//
// Two months matter: the calculation month, the month the opener gave (only there can amounts and
// personnel fields be changed, saved and recalculated), and the shown month, which the month keys
// move. The screen that opened the results (its form name) decides the result table, the captions
// and how the person is recalculated:
//   "Form_Kistel_Hesabi"               a partial month, rows of Personel_Kistel;
//   "frmFarkMaas", "Form_Fark_Hesabi"  a difference period;
//   any other                          a normal month (a month index above 12 is a difference period).
//
// Corrections: amounts typed on the screen are stored into the row without the engine. Such a row
// is marked as corrected (MVX_SONUC_DUZELTME) until the row is written again: any calculation of the
// person and month deletes the row and with it the mark, so the screen can warn before a
// recalculation replaces the corrections.

#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <span>
#include <utility>

#include "common/Donem.h"
#include "common/NumaraKusagi.h"
#include "platform/money/Para.h"
#include "runs/Kayit.h"

namespace Sabitler {
struct SabitBilgileri;
}
namespace MGenel {
struct AyAdlari;
}
namespace Hesaplama {
class TerfiHesaplayici;
}

namespace HesapSonuclari {

inline const QString kFormAdi = QStringLiteral("Form_Per_Maas_Ayrinti");
inline const QString kKistelEkrani = QStringLiteral("Form_Kistel_Hesabi");
inline const QString kFarkEkrani = QStringLiteral("Form_Fark_Hesabi");
inline const QString kFarkKurulumEkrani = QStringLiteral("frmFarkMaas");
inline const QString kPersonelEkrani = QStringLiteral("Form_Personel_Giris");

bool KistelEkrani(const QString& formAdi);
bool FarkEkrani(const QString& formAdi);
// Personel_Kistel for the partial-month screen, else Personel_Aylik_Hesap.
QString SonucTablosu(const QString& formAdi);
// Why person `perNo` has no result of month `ay` on the results screen opened by `formAdi`: the
// reason the run of that screen gives for a person it does not pay ("Hesaplanmadı: Personel türüne
// bu hesapta ödeme yapılmaz." for hourly staff), else that the month holds no result of him.
QString SonucYokNedeni(const Donem& donem, const QString& formAdi, qint32 perNo, int ay);
// The marks against the month before are shown only in the calculation month, from February on,
// and never for a partial month or a difference screen.
bool KarsilastirmaAcik(const QString& formAdi, int gosterilenAy, int hesapAyi);
// Kinds 7, 10 and 11: contract and temporary staff under the general insurance.
inline bool SgkTuru(int personelTuru) { return personelTuru == 7 || personelTuru == 10 || personelTuru == 11; }

// An amount as the boxes show it ("#.00": "1234,50", ",00" for zero); nothing for Null or an empty
// text.
QString TutarYazisi(const QVariant& deger);
// A box's text read as an amount.
Para KutuDegeri(const QString& metin);
// Whether two values differ as the boxes show them.
bool GosterimFarkli(const QVariant& a, const QVariant& b);

inline constexpr int kKazancSayisi = 30;
inline constexpr int kKesintiSayisi = 40;

// One amount row: its caption, the result column its box shows and saves (empty: none), and the
// explanation shown while its box has the focus.
struct TutarSatiri {
  QString baslik, sutun, aciklama;
};
// The rows of a shown month.
struct Satirlar {
  std::array<TutarSatiri, kKazancSayisi> kazanc;
  std::array<TutarSatiri, kKesintiSayisi> kesinti;
  std::array<QString, 10> digerKesintiBasliklari;  // " <name>" or " Diğer Kes. (k)"
};
// The rows for a person of kind `personelTuru` in a month whose constants row is `sabit` (none:
// the explanations carry no rates) and whose compensation and other-deduction names are `adlar`.
Satirlar SatirlariHazirla(int personelTuru, const Sabitler::SabitBilgileri* sabit, const MGenel::AyAdlari& adlar);
// The explanation of a compensation item by its formula letter.
QString TazminatFormulu(const QString& harf);

// Rows fed by detail boxes and rows never typed into.
inline constexpr int kDilSatiri = 5;           // earnings: the seven language boxes
inline constexpr int kIcraSatiri = 12;         // deductions: the six garnishment boxes
inline constexpr int kDigerKesintiSatiri = 25; // deductions: the ten other deductions
inline constexpr int kToplamGelirVergisiSatiri = 3;
inline constexpr int kAsgariDamgaSatiri = 20;
inline constexpr int kTazminatDevletSatiri = 23;  // earnings, hidden for a difference month
inline constexpr int kOzellestirmeSatiri = 31;    // deductions, always hidden
// The detail boxes' columns.
const std::array<QString, 6>& IcraSutunlari();          // Per_Icra1..6
const std::array<QString, 7>& DilSutunlari();           // Per_DilTazminati1..7
const std::array<QString, 10>& DigerKesintiSutunlari(); // Per_Diger_Kes1..10
const std::array<QString, 7>& DilBasliklari();          // " İngilizce" .. " Dil Tazminat Tutarı"

// Amounts shown twice: the deductions row of an earnings row and the other way round.
std::optional<int> EslesenKesinti(int kazancSatiri);
std::optional<int> EslesenKazanc(int kesintiSatiri);

// The amounts of the boxes as they stand, by row.
struct Kutular {
  std::array<Para, kKazancSayisi> kazanc{};
  std::array<Para, kKesintiSayisi> kesinti{};
};
struct Toplamlar {
  Para gelirler, kesintiler, net;
  friend bool operator==(const Toplamlar&, const Toplamlar&) = default;
};
// The three totals of the boxes: the one rule the screen shows and a correction stores. Earnings:
// rows 0..29 but 22 and 23 (row 23 too for kinds 7, 10, 11). Deductions, each box as shown with two
// decimals: rows 0, 4, 5, 6, 11..25 but 20, rows 9 and 10 for kinds 7, 10, 11, row 31 on a
// difference screen, rows 33..38. Row 20, the stamp tax's minimum-wage exemption, is shown for
// information: the stamp tax of row 4 is already net of it. The net is earnings less deductions.
Toplamlar KutuToplamlari(const Kutular& kutular, int personelTuru, const QString& formAdi);
// Whether a box counts in those totals (the one rule KutuToplamlari sums by); the others are shown
// for information and the screen marks them as outside the totals.
bool KazancToplamaGirer(int satir, int personelTuru);
bool KesintiToplamaGirer(int satir, int personelTuru, const QString& formAdi);
// The sum of detail boxes, as the summary row shows it.
Para DetayToplami(std::span<const QString> kutular);

// The person's result row of a month of the period's payroll database; std::nullopt when there is
// none. Database errors throw.
std::optional<Kayit> SonucSatiri(const Donem& donem, const QString& tablo, qint32 perNo, int ay);

// ---- Corrections ------------------------------------------------------------------------------
// What "Ka&yıt" stores: each tagged box's column and amount in screen order, then the income tax
// (deductions row 0), the monthly tax base (deductions row 2) and the three totals, which the save
// makes from the boxes itself (KutuToplamlari): no total is stored that is not the sum of its boxes.
struct Duzeltme {
  QList<std::pair<QString, Para>> sutunlar;
  Para ohalTazminati;  // earnings row 16 (compensation item 5) into Per_OHALtazminati
  Kutular kutular;
  int personelTuru = 0;
  QString formAdi;  // the screen that opened the results (row 31 counts on a difference screen)
};
// Writes the corrections into the person's row of month `ay` of `tablo` (adding the row when there
// is none) in one unit of work and marks the row as corrected. The amounts are stored as typed:
// nothing recomputes the taxes, premiums or bases of a typed amount (the screen says so). A
// correction whose net is below 0 is refused by name (IsHatasi) and nothing is written. A column the table does not have is
// refused (IsHatasi) and nothing is written. The caller tests the write right.
// `satirYuklendi`: the screen showed a stored row; when it is gone now (another user cancelled the
// result meanwhile), nothing is written and IsHatasi says so: a cancelled result is never brought
// back by a correction typed over it.
// The row is keyed by the person's number: the write runs in a Numaralama::KisiBirimi of
// `yuklenen` (what the screen loaded the person with): when he no longer holds the number,
// Numaralama::NumaraKaydi names him and nothing is written.
// Returns the totals stored.
Toplamlar DuzeltmeleriKaydet(const Donem& donem, const QString& tablo, const Numaralama::Yukleme& yuklenen,
                             qint32 perNo, int ay, const Duzeltme& d, bool satirYuklendi = false);
// Whether the person's row of the month holds corrections typed on the screen.
bool DuzeltilmisMi(const Donem& donem, const QString& tablo, qint32 perNo, int ay);
// The persons of month `ay` of `tablo` whose rows hold corrections (for a run that is about to
// replace them).
QList<qint32> DuzeltilmisKisiler(const Donem& donem, const QString& tablo, int ay);

// The shared database notes, per institution, year, table and month, that the institution's
// payroll database may hold corrections (MVX_DUZELTME_KURUMLARI, written with every save of
// corrections), so that a run over many institutions opens only those to count them. A note may
// outlive its corrections (a calculation takes the marks, not the note): it only costs a look.
// The institutions of the notes of `tablo`, month `ay` and year `yil`.
QList<int> DuzeltmesiOlabilecekKurumlar(const mvx::db::Database& sabitDb, int yil, const QString& tablo, int ay);
// Forgets the note of an institution found without corrections of that month; `kurum` is the
// institution as it was when its folder was read (nothing is forgotten when it moved since).
void DuzeltmeNotunuSil(const mvx::db::Database& sabitDb, const Numaralama::KurumYuklemesi& kurum, int kurumNo, int yil,
                       const QString& tablo, int ay);

// For whatever brings corrected rows into a payroll database from elsewhere (the move of persons
// between institutions): the marks' table and the triggers of the result tables made in `bordroDb`
// when missing, and the shared database's note of institution `kurumNo`, year `yil`, `tablo` and
// month `ay` (when sabitDb is open), written only while the institution is still the one of
// `kurum` (read when the receiving database was chosen).
void DuzeltmeIsaretleriniHazirla(const mvx::db::Database& bordroDb);
void DuzeltmeNotunuYaz(const mvx::db::Database& sabitDb, const Numaralama::KurumYuklemesi& kurum, int kurumNo, int yil,
                       const QString& tablo, int ay);

// ---- Recalculation --------------------------------------------------------------------------
struct YenidenHesapIstegi {
  qint32 perNo = 0;
  int hesapAyi = 0;     // the calculation month
  QString formAdi;      // the screen that opened the results
  int ayGun = 0;        // days of the month of a partial or difference month
  int farkGun = 0;      // days to pay of a partial or difference month
  bool agiGvKontroluYapma = false;  // the partial-month screen's "AGI ve GV kontrolu yapma"
  Hesaplama::TerfiHesaplayici* terfiHesaplayici = nullptr;  // for a pending promotion (normal month)
  // The person as the screen loaded him (Numaralama::Kimlikle): checked inside the unit of work.
  std::optional<Numaralama::Yukleme> yukleme;
};
enum class HesapDurumu {
  Yazildi,       // calculated and the row written
  PersonelYok,   // no personnel row in the calculation month: nothing done
  GunEksik,      // a partial or difference month without its day counts: nothing done
  Odenmiyor,     // the month pays the person nothing (kind, window, grade): the stored row is left
};
// The month's message for each state (empty for Yazildi).
QString HesapDurumuMesaji(HesapDurumu durum, qint32 perNo, int ay);
// Recalculates the person for the calculation month with the switches of the run that calculates
// such a month (its grid file Maas.SS3, Kistel.SS3 or Fark.SS3): a normal month with the due
// seniority promotion, the result row and the promotion done in one unit of work; a partial month
// into Personel_Kistel with the partial-month options; a difference period with the calendar month
// it belongs to. Whether the person is paid is known before anything is deleted: a person the month
// does not pay keeps the stored row. A month without constants or brackets, and any error of the
// engine, throw IsHatasi and change nothing.
HesapDurumu KisiyiYenidenHesapla(const Donem& donem, const YenidenHesapIstegi& istek);

}  // namespace HesapSonuclari
