#pragma once
// The result row writer: a person's calculation stored as the person's one row of the month in
// Personel_Aylik_Hesap (calendar months and difference periods) or Personel_Kistel (partial
// months).

#include <QString>
#include <memory>

#include "engine/HesapAdimlari.h"
#include "engine/HesapSonucu.h"
#include "engine/KisiHesabi.h"

namespace Hesaplama {

// The result table of a calculation: Personel_Kistel for a partial month, else Personel_Aylik_Hesap.
QString SonucTablosu(const KisiHesabi& h);

// The row as it is stored, with the columns the writer derives from the calculation:
//   * the reason of the step that counted the missing days (h.EksikGunNedeni: "01 İstirahat" for
//     the days of a sick report) in Per_EksikGunNedeni and "E" in Per_IstirahatSuresindeCalismadi
//     when there are missing days, "05" in Per_IstenCikisNedeni for a person who left inside the
//     window, else empty texts; missing days without a reason are refused (std::logic_error);
//   * Per_Tazminat3..10 from compensation slots 2..9, Per_EgitimTazminati, Per_OzelHizmetTazminati
//     and Per_Ohal (and Per_OHALtazminati) from slots 2, 3 and 4, Per_Diger_Kes1..10 and
//     Per_Icra1..6 from their slots, the fixed columns 0;
//   * union dues above 0 a second time in Per_SendikaAidati1 when the person's union is the first
//     of the month's union codes, in Per_SendikaAidati2 when it is the second, else in
//     Per_SendikaAidati3 (the others are not written: `sendikaSutunu` tells which one, 0 none,
//     -1 all three, as 0);
//   * Per_SGK_Tazminat_Tutari: the engine's amount for staff insured after 15.10.2008, else the
//     pension base less the salary, additional-indicator, base and seniority amounts;
//   * a health-premium-only row: every column 0 (texts empty) but the key, the nine grade columns
//     and Per_SGK_Tazminat_Tutari; the state's health premium stands in the premium, the total
//     earnings and the total deductions, and the pension base in Per_Emekli_Matrah;
//   * the month's premium rates (`ay.Sabit`, the row the calculation read) in Per_PrimOrani_*.
HesapSonucu SonucSatiriOlustur(const KisiHesabi& h, const AyVerileri& ay, int* sendikaSutunu = nullptr);

// The writer of a run: HesapSonucunuKaydet for every person of the run, with the statements
// prepared once and kept until the writer ends (the values bound by their type). The period, month
// and settings `b` refers to must outlive the writer, and the database stay open while it lives;
// one thread.
//
//   SonucYazici yazici(b);
//   for (qint32 no : kisiler) yazici.kaydet(NormalMaasHesapla(b, ay, no));
class SonucYazici {
 public:
  explicit SonucYazici(const HesapBaglami& b);
  ~SonucYazici();
  SonucYazici(const SonucYazici&) = delete;
  SonucYazici& operator=(const SonucYazici&) = delete;

  // As HesapSonucunuKaydet below.
  void kaydet(const KisiHesabi& h);

 private:
  struct Cumleler;
  void yaz(const KisiHesabi& h);
  HesapBaglami b_;  // the run's period, month and settings (referred to, not copied)
  std::unique_ptr<Cumleler> cumleler_;
};

// Stores the calculation in one unit of work (a savepoint inside the run's): the person's old row
// of the month is deleted and, when the driver calculated the person, the new row written. A
// person not calculated is left without a row. Any failure leaves the old row as it was and
// throws IsHatasi ("Hesaplama:HesapSonucunuKaydet") naming the person and the month; a database
// that another program holds locked is tried at most three times.
void HesapSonucunuKaydet(const HesapBaglami& b, const KisiHesabi& h);

// The message of a failed write: "<n> numaralı personelin, " + line break + "<MONTH> ayı
// maaşına" (" ayı kıstel maaşına" for a partial month, "<k>. Fark maaşına" for difference period
// k) + line break + "hesap kaydı sırasında hata oluşmuştur !".
QString KayitHatasiMesaji(const KisiHesabi& h);

}  // namespace Hesaplama
