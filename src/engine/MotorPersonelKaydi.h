#pragma once
// The columns of a person's Personel_Genel row that the engine's drivers and writer read, as one
// record with its description. Read with one prepared query per person.
//
// The members carry the names and types of the personnel month record (personnel/PersonelGenel.h),
// so the calculation can take that record instead once the engine can link it: the personnel
// logic links the engine for its lookups, so the engine cannot link the personnel logic back.

#include <QDate>
#include <QString>
#include <optional>

#include "platform/db/Database.h"
#include "platform/db/RecordBinding.h"

namespace Hesaplama {

struct MotorPersonelKaydi {
  int Per_Sira_No = 0, Per_Ay = 0;
  int Per_Ucretli = 0;         // personnel kind 0..12
  QString Per_Kadro_Durumu;    // the action code is its first two characters
  QDate Per_Islem_Tarihi;      // invalid: no date
  QDate Per_Kurulusa_Ilk_Giris_Tarihi;
  int Per_Derece = 0, Per_Kademe = 0;
  QString Per_Gorev;
  int Per_Muktesep_Derece = 0, Per_Muktesep_Kademe = 0;
  int Per_Muktesep_IlaveEkGos = 0;
  bool Per_TorbaKadro = false;
  int Per_KidemYili = 0;
  Para Per_OzellestirmeToplami;
  int Per_OzelSigortaPolice = 0;
  QString Per_Maas_Orani_Esas;
  int Per_Bu_Ay_Rapor_Gun = 0, Per_Toplam_Rapor_Gun = 0;
  double Per_Heyet_Rapor_Gun = 0;
  bool Per_15102008Sonrasi = false;
  QDate Per_Ise_Ilk_Giris_Tarihi, Per_Ilk_Giris_Tarih;  // the first entry into the civil service (two copies)

  // ---- Read by the earnings step (KazanclariHesapla) ----
  QString Per_Ad, Per_Soyad;
  bool Per_Vekilmi = false, Per_666 = false;
  double Per_Maas_Orani = 0;
  double Per_Makam_Gosterge = 0;
  QString Per_Kadro, Per_OgrenimDurumu;
  bool Per_AileYardim = false;
  int Per_Es_Durumu = 0;
  int Per_CocukSayisi_0_6 = 0, Per_CocukSayisi_7_18 = 0;
  int Per_CocukSayisi_0_6_Engelli = 0, Per_CocukSayisi_7_18_Engelli = 0;
  // Foreign languages 1..6 (level caption, paid from .. until) and the fixed seventh part.
  QString Per_YabanciDil_Gosterge, Per_YabanciDil_Gosterge2, Per_YabanciDil_Gosterge3;
  QString Per_YabanciDil_Gosterge4, Per_YabanciDil_Gosterge5, Per_YabanciDil_Gosterge6;
  QDate Per_YDilBaslamaTarihi1, Per_YDilBaslamaTarihi2, Per_YDilBaslamaTarihi3;
  QDate Per_YDilBaslamaTarihi4, Per_YDilBaslamaTarihi5, Per_YDilBaslamaTarihi6;
  QDate Per_YDilBitisTarihi1, Per_YDilBitisTarihi2, Per_YDilBitisTarihi3;
  QDate Per_YDilBitisTarihi4, Per_YDilBitisTarihi5, Per_YDilBitisTarihi6;
  QDate Per_YDilBaslamaTarihi, Per_YDilBitisTarihi;
  Para Per_Yab_Dil_Miktari;
  int Per_Tayin_Cesidi = 0;
  bool Per_Lojman_Tazminati_Var = false;
  bool Per_IkinciGorevOtomatik = false;
  Para Per_Gorev_2;
  bool Per_EkOdemeAlmiyor = false;
  QString Per_Sendika_Adi;
  Para Per_Ozel_Sigorta;
  int Per_VazifeHarpMalulu = 0;

  // ---- Read by the deductions, taxes, totals and union dues (with Per_666, Per_Es_Durumu, the
  // child counts and Per_Sendika_Adi above) ----
  Para Per_Ikraz, Per_Silah_Kes, Per_Ilksan_Ikraz, Per_Askerlik_Borcu, Per_Lojman_Kes;
  bool Per_Ilksan_Varmi = false, Per_Kefalet_Varmi = false, Per_Oyak_Varmi = false;
  int Per_BES_Sirketi = 0;
  float Per_BireyselEmeklilikOrani = 0;
  Para Per_Diger_Kes1, Per_Diger_Kes2, Per_Diger_Kes3, Per_Diger_Kes4, Per_Diger_Kes5;
  Para Per_Diger_Kes6, Per_Diger_Kes7, Per_Diger_Kes8, Per_Diger_Kes9, Per_Diger_Kes10;
  QString Per_Sakatlik_Derece;
  int Per_CocukSayisi_18_Ustu = 0;
  QString Per_MedeniHal;
  Para Per_Disiplin_Cezasi1, Per_Disiplin_Cezasi2;
  // Other deduction k (1..10).
  Para DigerKesinti(int k) const;

  bool operator==(const MotorPersonelKaydi&) const = default;
};

const mvx::db::RecordBinding<MotorPersonelKaydi>& MotorPersonelBaglantisi();

// The person's row of month `ay`; std::nullopt when there is none. Database errors throw.
std::optional<MotorPersonelKaydi> MotorPersonelOku(const mvx::db::Database& bordroDb, qint32 kisiNo, int ay);

}  // namespace Hesaplama
