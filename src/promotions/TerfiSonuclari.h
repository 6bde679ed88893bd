#pragma once
// The promotion results (Personel_Terfii): one row per person, promotion line and paid month,
// filed under the payroll month in which the difference is paid (Per_Ay) and the working year
// (Per_Yil). One description of the row (TerfiSonucBaglantisi) serves the writer, the screens'
// save and every reader.
//
// The marks of the payroll month's personnel row (Personel_Genel) go with the results: whether a
// promotion was calculated (Per_TerfiOldu), whether it is applied in the salary
// (Per_TerfiMaastaYapildi) and the last promotion's values the month-end transfer applies.

#include <QDate>
#include <QList>
#include <QString>
#include <array>
#include <memory>

#include "platform/db/Database.h"
#include "platform/db/RecordBinding.h"
#include "platform/money/Para.h"

namespace Terfi {

// One row of Personel_Terfii; members carry the column names and their stored types.
struct TerfiSonucu {
  int Per_TerfiSira = 0;
  int Per_Sira_No = 0;
  int Per_Ay = 0;
  QString Per_Yil;
  QString Per_TerfiiKodu;
  QString per_eski_unvan, per_yeni_unvan;
  int Per_Eski_Derecesi = 0, Per_Eski_Kademesi = 0, Per_Yeni_Derecesi = 0, Per_Yeni_Kademesi = 0;
  double Per_Eski_Gostergesi = 0, Per_Eski_EkGostergesi = 0, Per_Yeni_Gostergesi = 0, Per_Yeni_EkGostergesi = 0;
  double Per_Fiili_Gost_Farki = 0, Per_Fiili_EkGost_Farki = 0;
  int Per_Eski_Emekli_Derecesi = 0, Per_Eski_Emekli_Kademesi = 0, Per_Yeni_Emekli_Derecesi = 0,
      Per_Yeni_Emekli_Kademesi = 0;
  double Per_EskiEmekliGosterge = 0, Per_EskiEmekliEkGosterge = 0, Per_YeniEmekliGosterge = 0,
         Per_YeniEmekliEkGosterge = 0;
  double Per_Emekli_Gost_Farki = 0, Per_Emekli_EkGost_Farki = 0;
  double Per_Eski_Kidem_Yili = 0, Per_Yeni_Kidem_Yili = 0, Per_Kidem_Yili_Farki = 0;
  QDate Per_FiiliTerfiTarihi, Per_EmekliTerfiTarihi, Per_KidemTerfiTarihi;  // invalid: empty
  QDate Per_Terfii_Tarihi;
  double per_eski_makam_gosterge = 0, per_yeni_makam_gosterge = 0;
  Para Per_Tutar, Per_Sozlesme_Tutari, Per_EkTutar, Per_KidemTutar, Per_Terfii_Lojman, Per_Terfii_Egitim;
  Para Per_Artis_100_1, Per_Artis_100_2, Per_Emeklilik_15, Per_Emeklilik_20;
  Para Per_YaslilikPrimiDevlet, Per_SaglikPrimiDevlet, Per_YaslilikPrimiKisi, Per_SaglikPrimiKisi;
  Para Per_BireyselEmeklilikKesintisi, Per_Tasarruf_2;
  double Per_Tasarruf_3 = 0;
  Para Per_Toplam, Per_Gv_Matrahi, Per_GelirVergisi, Per_DamgaVergisi, Per_Net, Per_TazminatMatrahi;
  Para Per_EmekliMatrahi, Per_SGK_Tazminat_Tutari, Per_Taz_OnBes, Per_Taz_Yirmi;
  int Per_Hesaplanan_Ay = 0;
  QString Per_Hesaplanan_AyAdi;
  int Per_Hesaplanan_Yil = 0;
  QDate Per_Bordro_Tarihi;
  int Per_KacinciTerfi = 0;
  Para Per_KesintiToplami, per_terfii_makam_taz, Per_Terfii_IsGuclugu, Per_Terfii_OzelHizmet;
  Para Per_Terfii_Tazminat5, Per_Terfii_Tazminat6, Per_Terfii_Tazminat7, Per_Terfii_Tazminat8;
  Para Per_Terfii_Tazminat9, Per_Terfii_Tazminat10;
  Para Per_Gelir_Vergisi_Dilim_1, Per_Gelir_Vergisi_Dilim_2, Per_Gelir_Vergisi_Dilim_3, Per_Gelir_Vergisi_Dilim_4,
      Per_Gelir_Vergisi_Dilim_5;
  Para Per_GelirVergisi1, Per_GelirVergisi2, Per_GelirVergisi3, Per_GelirVergisi4, Per_GelirVergisi5;
  // The share of the minimum-wage exemption of the month of payment the row took: the exempt base
  // and the income tax it saved (Per_GelirVergisi is the brackets' tax less it).
  Para Per_AsgariGecimIndirimi, Per_AsgariVergiIstisnasi_GV;

  // The nine allowance differences in the detail's order: hardship, education, special service,
  // allowances 5 to 10.
  std::array<Para, 9> tazminatlar() const;
  void setTazminatlar(const std::array<Para, 9>& t);
  Para tazminatToplami() const;
  // Base portion and tax of bracket k (1..5).
  std::array<Para, 5> dilimMatrahlari() const;
  std::array<Para, 5> dilimVergileri() const;
  void setDilimler(const std::array<Para, 5>& matrahlar, const std::array<Para, 5>& vergiler);

  bool operator==(const TerfiSonucu&) const = default;
};

const mvx::db::RecordBinding<TerfiSonucu>& TerfiSonucBaglantisi();

// The person's rows of payroll month `ay` of working year `yil`, by Per_TerfiSira. Rows of
// another year are not the month's. Database errors throw.
QList<TerfiSonucu> SonuclariOku(const mvx::db::Database& db, qint32 perNo, const QString& yil, int ay);

// frmTerfi::TerfiSonuclariniSil: deletes the person's rows of month `ay` of year `yil` and clears
// every promotion mark of the person's personnel row of that month. The caller's unit of work
// holds it. Returns the rows deleted.
qint64 TerfiSonuclariniSil(const mvx::db::Database& db, qint32 perNo, const QString& yil, int ay);

// The marks of a payroll month's personnel row.
struct TerfiIsaretleri {
  bool TerfiOldu = false;
  bool MaastaYapildi = false;
  QString SonTerfiTuru;
  int SonFiiliDerece = 0, SonFiiliKademe = 0, SonEmekliDerece = 0, SonEmekliKademe = 0;
  qint32 SonKidemYili = 0;
};
// Writes the marks into the person's personnel row of month `ay`; false when it has none.
bool IsaretleriYaz(const mvx::db::Database& db, qint32 perNo, int ay, const TerfiIsaretleri& i);

// The writer of result rows: one prepared INSERT of every column, kept for a run.
class SonucYazici {
 public:
  explicit SonucYazici(mvx::db::Database db);
  ~SonucYazici();
  SonucYazici(const SonucYazici&) = delete;
  SonucYazici& operator=(const SonucYazici&) = delete;
  void ekle(const TerfiSonucu& s);

 private:
  struct Cumle;
  mvx::db::Database db_;
  std::unique_ptr<Cumle> cumle_;
};

// ---- the income-tax columns of the result grids ----
// The two income-tax columns of a row: n is the highest bracket, 5 down to 1, whose tax is not 0
// (1 when none is). Above 1 the right column shows bracket n and the left column bracket n - 1
// plus every lower bracket, so the two add up to the row's tax; at 1 the left column shows bracket
// 1 and the right one nothing.
struct VergiSutunlari {
  int sol = 1;   // bracket the left column is headed with
  int sag = 0;   // bracket the right column is headed with (0: none)
  Para solTutar, sagTutar;
};
VergiSutunlari VergiSutunlariniBul(const std::array<Para, 5>& vergiler);
// The header of a column: "Gelir Ver(" n ")".
QString VergiBasligi(int dilim);
// A hand edit of the two columns back into the five bracket taxes: the right column's amount to
// its bracket, the left's to the bracket it is headed with (the lower brackets then 0).
std::array<Para, 5> VergileriDagit(const VergiSutunlari& basliklar, const Para& sol, const Para& sag);

}  // namespace Terfi
