#pragma once
// The personnel month record: one row of Personel_Genel (BORDRO.MDB), one row per person
// (Per_Sira_No) and month index (Per_Ay, 1..12 months, 13..22 difference periods), and the one
// binding between the record's members and the table's columns.
//
// A person is "in" a month exactly when the row of that month exists; the rows of different months
// are independent copies. Every reader and writer of the row goes through the binding: a writer is
// given the columns it writes and leaves every other column of the row as it was (the salary
// engine, promotions and the other subsystems keep columns of their own in the same row).
//
// Members carry the column names and the types the values are stored in: Yes/No as bool, Byte,
// Integer and Long as int, Currency as Para, Double as double, Single as float, texts as QString,
// dates as QDate (an invalid date stands for Null: an empty date is stored as Null, never as a
// zero date). Reading is Null-safe. Texts are read as stored (untrimmed), so that the packed
// columns decode exactly (PersonelKodlamalari.h).

#include <QDate>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <optional>
#include <span>

#include "platform/db/Database.h"
#include "platform/db/RecordBinding.h"
#include "platform/money/Para.h"

namespace Personel {

inline constexpr int kIlkAy = 1;
inline constexpr int kSonAy = 22;  // 13..22: the difference periods "FARK 1".."FARK 10"
inline bool GecerliAy(int ay) { return ay >= kIlkAy && ay <= kSonAy; }

inline const QString kPersonelGenel = QStringLiteral("Personel_Genel");

struct PersonelGenel {
  // Key.
  int Per_Sira_No = 0;
  int Per_Ay = 0;

  // Identity, civil registry and contact.
  QString Per_Ad, Per_Soyad, Per_TcKimlikNo, Per_Vergi_No, Per_Baba_Adi, Per_Ana_Adi, Per_Dogum_Yeri;
  QDate Per_Dogum_Tarihi;
  QString Per_Nufus_Cinsiyet, Per_MedeniHal, Per_Med_Hal, Per_Din, Per_Kan_Grup;
  int Per_Uyruk = 0;
  QString Per_Kizlik_Soyadi, Per_Il, Per_Ilce, Per_Mahalle_Koy, Per_Nufus_Cilt, Per_Aile_Sira_No;
  QString Per_Nufus_Sira_No, Per_Nufus_Seri_No, Per_Nufus_Kayit_No, Per_Verildigi_Nufus;
  QString Per_Nufus_Verilis_Nedeni;
  QDate Per_Nufus_Verilis_tarih;
  QString Per_Es_Adi, Per_Es_Gorev, Per_Es_Gorev_Yeri;
  QString Per_Ev_Adres;  // packed: AdresCoz / AdresBirlestir
  QString Per_Posta_Kodu, Per_Alan_Kodu, Per_Ev_Tel, Per_Cep_Tel, Per_Email;
  QString Per_Karne_No, Per_KarneSeri;
  QDate Per_Karne_Gecerlilik_Suresi;
  QString Per_SaglikKarneNo;

  // Registry numbers, post and service.
  QString Per_Mebsis_No, Per_Kurulus_Sicil_No, Per_Emekli_Sicil_No, Per_SSK_Sicil_No, Per_Ilksan_Sicil_No;
  QString Per_Saymanlik_Personel_Karti, Per_DosyaNo, Per_Banka_Hesap_No, Per_Banka_Hesap_No_1;
  QString Per_Gorev, Per_Brans;
  int Per_Sinifi = 0;  // position in the "Sınıflar" definitions, 0 = none
  QString Per_Kadro;
  QString Per_Hizmet_Yeri;  // "1" centre, "2" provinces
  QString Per_Gorev_Yeri_Okul, Per_Gorev_Yeri_Il_Ilce, Per_Geldigi_Kurum_Adi, Per_Mezun_Old_Okul;
  QString Per_OgrenimDurumu, Per_ISKUR_MeslekKodu;
  int Per_OzurluHukumlu = 0;
  QDate Per_Ise_Ilk_Giris_Tarihi, Per_Ilk_Giris_Tarih, Per_Kurulusa_Ilk_Giris_Tarihi;
  QString Per_NakilGittigiYer, Per_Nakil_Belge_No;
  QDate Per_NakilAtamaTarihi, Per_NakilTebligTarihi, Per_Tayin_Tarihi;

  // Kind, process and status.
  int Per_Ucretli = 0;  // 0..12
  QString Per_Kadro_Durumu;  // packed: the process code in its first two characters
  QDate Per_Islem_Tarihi, Per_Emeklilik_Tarihi;
  bool Per_Vekilmi = false, Per_TorbaKadro = false, Per_666 = false, Per_15102008Sonrasi = false;
  QDate Per_SozlesmeBitisTarihi;

  // Grade, indicators and pay settings.
  int Per_Derece = 0, Per_Kademe = 0;
  double Per_Gosterge = 0, Per_EkGosterge = 0;
  int Per_Muktesep_Derece = 0, Per_Muktesep_Kademe = 0;
  int Per_Muktesep_Gos = 0, Per_Muktesep_EkGos = 0, Per_Muktesep_IlaveEkGos = 0;
  int Per_KidemYili = 0;
  double Per_KidemAy = 0;
  double Per_Makam_Gosterge = 0;
  int Per_Makam_Tazminati = 0, Per_Tazminat_Dahil = 0;
  double Per_Maas_Orani = 0;
  QString Per_Maas_Orani_Esas;
  int Per_Tayin_Cesidi = 0;
  Para Per_Gorev_2;
  bool Per_IkinciGorevOtomatik = false;
  QString Per_Sakatlik_Derece;
  bool Per_Lojman_Tazminati_Var = false;
  Para Per_OzellestirmeToplami, Per_SabitEkOdeme;
  bool Per_EkOdemeAlmiyor = false;
  int Per_BaskaKurumdaCalisiyor = 0, Per_ResmiGoreviVar = 0, Per_VazifeHarpMalulu = 0;
  // Foreign-language levels of the six slots: the first two characters of the level caption.
  QString Per_YabanciDil_Gosterge, Per_YabanciDil_Gosterge2, Per_YabanciDil_Gosterge3;
  QString Per_YabanciDil_Gosterge4, Per_YabanciDil_Gosterge5, Per_YabanciDil_Gosterge6;
  QDate Per_YDilBaslamaTarihi, Per_YDilBaslamaTarihi1, Per_YDilBaslamaTarihi2, Per_YDilBaslamaTarihi3;
  QDate Per_YDilBaslamaTarihi4, Per_YDilBaslamaTarihi5, Per_YDilBaslamaTarihi6;
  QDate Per_YDilBitisTarihi, Per_YDilBitisTarihi1, Per_YDilBitisTarihi2, Per_YDilBitisTarihi3;
  QDate Per_YDilBitisTarihi4, Per_YDilBitisTarihi5, Per_YDilBitisTarihi6;
  Para Per_Yab_Dil_Miktari;
  QString Per_AYAR;  // packed: character 1 is the extra-lesson minimum-living-allowance option

  // Family.
  int Per_Es_Durumu = 0;       // 0 none, 1..4
  bool Per_AileYardim = false;  // derived: Per_Es_Durumu = 1
  int Per_CocukSayisi_0_6 = 0, Per_CocukSayisi_7_18 = 0, Per_CocukSayisi_18_Ustu = 0;
  int Per_CocukSayisi_0_6_Engelli = 0, Per_CocukSayisi_7_18_Engelli = 0;
  int Per_CocukSayisi = 0;  // derived: the four counts below 19 years
  int Per_Esas_CocukSayisi = 0;

  // Deductions.
  QString Per_Sendika_Adi, Per_Sendika_No;
  int Per_Oyak_Kodu = 0;
  bool Per_Oyak_Varmi = false;  // derived: Per_Oyak_Kodu > 0
  bool Per_Ilksan_Varmi = false;
  int Per_Ilksan_Kes = 0;
  Para Per_Ilksan_Ikraz;
  bool Per_Kefalet_Varmi = false;
  Para Per_Ikraz, Per_Silah_Kes;
  Para Per_Askerlik_Borcu, Per_Askerlik_Borcu_Top, Per_Askerlik_Odenen;
  Para Per_Icra, Per_Icra_Top, Per_Icra_Odenen, Per_Nafaka;
  Para Per_Disiplin_Cezasi1, Per_Disiplin_Cezasi2;
  int Per_Disiplin_Cezasi = 0;
  double Per_LojmanM2 = 0;
  Para Per_Lojman_Kes;
  int Per_Bu_Ay_Rapor_Gun = 0, Per_Toplam_Rapor_Gun = 0;
  double Per_Heyet_Rapor_Gun = 0;
  Para Per_Ozel_Sigorta, Per_Ozel_Sigorta_Top, Per_Ozel_Sigorta_Odenen;
  int Per_OzelSigortaPolice = 0;
  Para Per_Bireysel_Emeklilik;
  float Per_BireyselEmeklilikOrani = 0;
  int Per_BES_Sirketi = 0;
  Para Per_Diger_Kes1, Per_Diger_Kes2, Per_Diger_Kes3, Per_Diger_Kes4, Per_Diger_Kes5;
  Para Per_Diger_Kes6, Per_Diger_Kes7, Per_Diger_Kes8, Per_Diger_Kes9, Per_Diger_Kes10;

  // Kept by other subsystems: the entry form neither shows nor writes them.
  Para Per_EkMatrah_Plus, Per_EkMatrah_Minus, Per_AsgariVergiIstisnasi_EkMatrah, Per_YillikMatrah;
  Para Per_EkOdemeTutari;
  QString Per_Devamsizlik;  // one character per day 1..31, 31 blanks when none
  QDate Per_SGK_GirisTarihi, Per_SGK_CikisTarihi;
  int Per_TerfiOldu = 0, Per_TerfiMaastaYapildi = 0;
  QString Per_Terfi_Durumu, Per_SonTerfiTuru;
  int Per_SonKidemYili = 0, Per_SonFiiliDerece = 0, Per_SonFiiliKademe = 0;
  int Per_SonEmekliDerece = 0, Per_SonEmekliKademe = 0;
  double Per_Banka_Hesap_Kontrol_Sayisi = 0, Per_Sendika_Orani = 0;
  Para Per_SendikaAidati;
  float Per_Max_Ekders_Saat = 0;  // the greatest extra-lesson hours, read by the report designer
  bool Per_SendikaAidati_Aliyor = false;
  // The alimony frame of the garnishment entry.
  QString Per_NafakaDaireKodu, Per_NafakaDairesi, Per_NafakaDosyaNo, Per_NafakaKarsiSaymanlikNo;

  bool operator==(const PersonelGenel&) const = default;
};

using PersonelAlani = mvx::db::RecordBinding<PersonelGenel>::Field;

// The one description of the row (letter case of the names ignored).
const mvx::db::RecordBinding<PersonelGenel>& PersonelBaglantisi();
std::span<const PersonelAlani> PersonelAlanlari();
// Every column, in the description's order.
QStringList TumSutunlar();
// The columns other subsystems keep in the row (accumulators of the year, absences, social
// security dates, promotion state, union figures): the entry form neither shows nor writes them.
const QStringList& DigerAltSistemSutunlari();

// True when the person has a row in the month.
bool PersonelVarMi(const mvx::db::Database& db, int siraNo, int ay);
// The person's row of the month; std::nullopt when there is none.
std::optional<PersonelGenel> PersonelOku(const mvx::db::Database& db, int siraNo, int ay);
// Writes the named columns of the record into its row (Per_Sira_No, Per_Ay), adding the row
// when it is missing; the other columns keep their stored values. The derived columns are not
// recomputed here (PersonelKodlamalari.h: TuretilmisAlanlariHesapla). The two accounts are written
// in their stored form (Iban::SaklananBicim: an IBAN as "TR" and 24 digits). True when the row was
// added.
bool PersonelYaz(const mvx::db::Database& db, const PersonelGenel& kayit, const QStringList& sutunlar);

}  // namespace Personel
