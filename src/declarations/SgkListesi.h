#pragma once
// The person list of the SGK monthly declaration screen: one row per insured person of the
// ticked institutions and personnel kinds, 37 columns, with the declaration totals of the
// withholding declaration. The grid is the contract: the row builder writes cell texts into the
// grid's data (mvx::grid::Sheet), and the check, the printed document and the file writers read
// them back by column number:
//
//   1 No, 2 TC Kimlik No, 3 Adı, 4 Soyadı, 5 entry day "dd.mm", 6 leaving day, 7 report days,
//   8 missing days, 9 SGK days, 10 premium base, 11 missing-day reason, 12 leaving reason,
//   13 rest-period answer, 14 maiden name, 15 nationality, 16 kind caption, 17 premium base
//   (normal), 18 premium base (retired kinds 3 and 6), 19 short-term premium, 20 old-age or
//   support premium, 21 health premium, 22 unemployment premium, 23 occupation code, 24 SGK
//   number, 25 tax refund, 26 income-tax base, 27 disability degree, 28 income tax before the
//   exemption, 29 document kind, 30 law number, 31 institution number, 32 institution name,
//   33 the institution's registration number and "000", 34 income-tax exemption, 35 income tax,
//   36 stamp-tax exemption, 37 stamp tax.
//
// Amounts are texts of the program's amount form (empty for zero, "1.234,56"). Listing writes
// nothing to any table: the reasons reach the result rows through the write-back.

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

#include "common/Donem.h"
#include "declarations/OdemeKaynaklari.h"
#include "engine/AyarOkuyuculari.h"
#include "engine/KisiHesabi.h"
#include "platform/grid/Sheet.h"

namespace mvx::liste {
class ListeIlerleme;
}

namespace Bildirge {

inline constexpr int kSgkSutunSayisi = 37;
namespace Sutun {
enum : int {
  No = 1, TcKimlikNo, Adi, Soyadi, Giris, Cikis, Rapor, EksikGun, SgkGun, Pek, EksikGunNedeni, IstenCikisNedeni,
  Istirahat, IlkSoyadi, Uyruk, PersonelTuru, PekNormal, PekEmekli, KisaVadeli, Yaslilik, Saglik, Issizlik,
  MeslekKodu, SgkSicilNo, VergiIadesi, GvMatrahi, SakatlikDerecesi, HesaplananGv, BelgeTuru, KanunNo, KurumNo,
  KurumAdi, KurumSicilNo, GvIstisnasi, GelirVergisi, DvIstisnasi, DamgaVergisi
};
}

enum class Kip { EBildirge, EBeyanname };

// A ticked row of the kind grid: the kind, its name, law number (column 4) and document kind
// (the first two characters of column 6).
struct TurSecimi {
  int kodu = 0;
  QString tanimi;
  QString kanunNo;
  QString belgeTuru;
};
// A ticked institution: number, name and its registration number (Sb_SSK_Isyeri_Sicil_No).
struct KurumSecimi {
  int no = 0;
  QString ad;
  QString sicilNo;
};

// The screen's choices, as one value.
struct SgkSecimi {
  int ay = 1;                     // "Ait Olduğu Ay" (1..12; 13..22 are refused)
  bool oncekiAy = false;          // "Ait Olduğu Ayı Önceki Ay Göster"
  Kip kip = Kip::EBildirge;
  QList<TurSecimi> turler;        // ticked kinds, in grid order
  QList<KurumSecimi> kurumlar;    // ticked institutions, in grid order
  KaynakSecimi kaynaklar;
  bool primiOlmayanlar = false;   // "SGK Primi Olmayanlar Çıksın"
  QString eksikGunNedeni;         // the text chosen in "SGK Primi Olmayanlar İçin Eksik Gün Nedeni"
  QString istenCikisNedeni;       // the text chosen in "İşten çıkış nedeni"
  bool ekranGosterme = false;     // EKRAN_GOSTERME: driven without a window (row 1 for the one-row work)

  // Row 1 of the kind grid ("Ücretli Personel(Normal SSK)", kind 2) is ticked.
  bool normalTurIsaretli() const;
};

// The SGK period of the active month of the institution in force (its Sb_SSKAylikHesapla; a month
// without a constants row runs from the 15th to the 14th). Database errors throw.
Hesaplama::SgkDonemi SgkDonemiOku(const Donem& donem);
// The last day of month `ay` (1..12) of the working year; 0 for a difference period.
int AySonGunBul(int ay, int yil);

// Sets up the person grid: 37 columns, their headers, the code lists of columns 11 to 13, the
// locked columns (everything the check and the files derive: 1, 15 to 22, 24 to 37), the amount
// columns right-aligned.
void SgkIzgarasiniHazirla(mvx::grid::Sheet& izgara);

// What PERSONEL_GOSTER leaves besides the rows.
struct SgkListesi {
  Module_Ortak::BeyannameBilgileri beyanname;  // the withholding settings with the totals
  Hesaplama::SgkDonemi donem;
  QString isyeriSicilNo;  // KurumSGKSicilNo: the 23 characters of the ticked institutions' number
  QString belgeTuru;      // KurumSGKBelgeTuru: of the kinds
  QString kanunNo;        // KurumSGKKanunNo
  QStringList atlananlar; // "<number>: <message>" of an institution left out by an error
  std::optional<QString> red;  // a refusal of the choices (nothing listed)
};

// Rebuilds the grid from the ticked institutions and kinds of the period `secili` (the institution
// in force when the screen opened; each ticked institution is visited with a period of its own and
// `secili` is in force again at the end). Refuses in E-BİLDİRGE mode ticked kinds of different
// document kinds and ticked institutions of different registration numbers (SgkListesi::red, an
// empty grid); refuses a difference month with IsHatasi. Rows sorted by document kind, first name
// and surname. Totals: group 1 the persons of kind 11, group 2 the others, group 0 their sum. A
// kind whose law number is empty takes its document kind's (PersonelTurleri::VarsayilanKanunNo).
SgkListesi PERSONEL_GOSTER(const Donem& secili, const SgkSecimi& secim, mvx::grid::Sheet& izgara,
                           mvx::liste::ListeIlerleme& ilerleme);

// The rows of one institution (KurumPersonelleriniEkle), appended to the grid; the persons are
// added to the totals. `donem` is the institution's period, `sgk` the period of the declaration.
void KurumPersonelleriniEkle(const Donem& donem, const SgkSecimi& secim, const Hesaplama::SgkDonemi& sgk,
                             const QString& isyeriSicilNo, mvx::grid::Sheet& izgara, SgkListesi& liste);

// An edit of the premium base (column 10) carried into column 17 or 18 by the row's kind: the
// check and the document read those.
void PekDuzeltmesiniYansit(mvx::grid::Sheet& izgara, int satir);

// Difference months of the declarations: refused.
inline const QString kFarkDonemiMesaji =
    QStringLiteral("Fark dönemleri için bildirge hazırlanamaz; ait olduğu ayı seçiniz.");

}  // namespace Bildirge
