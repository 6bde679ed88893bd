#pragma once
// The monthly constants record: one row of Sabit_Bilgiler (BORDRO.MDB), one row per month index
// 1..22, and the one binding table between the record's members and the table's columns.
//
// Reading and writing go through the binding table, so a writer can write exactly the columns a
// caller names and leave every other column of the row as it was: each screen saves its own set
// (see the sets below), the copy to other institutions and the default loader theirs.
//
// Members carry the column names. Types are the types the values are stored in: Boolean columns
// as bool, Integer/Long/Byte as int, Currency as Para (four decimals), Double as double (the
// coefficients keep all their decimals), Single as float (rates are used as their 32-bit values),
// texts as QString. A tick kept in a whole-number column (TamSayiIsaretleri()) is a
// bool too: it is read by the one reader of stored ticks (MGenel::NullToBoolean: -1, 1 and "True"
// are on) and written as the number 1 (0 when off). Reading is Null-safe: Null gives 0, an empty text or false. Texts are read as
// stored (untrimmed), so that a packed column decodes exactly (SabitKodlamalari.h).

#include <QString>
#include <QStringList>
#include <QStringView>
#include <QVariant>
#include <array>
#include <optional>
#include <span>
#include <variant>

#include "platform/db/Database.h"
#include "platform/db/RecordBinding.h"
#include "platform/money/Para.h"

namespace Numaralama {
struct Yukleme;
}

namespace Sabitler {

inline constexpr int kIlkAy = 1;
inline constexpr int kSonAy = 22;  // 13..22 are the difference periods "FARK 1".."FARK 10"
// Places after the decimal mark of a salary coefficient (Maaş, İş Güçlüğü, Taban Aylık Katsayı)
// in every screen: the official tables give six.
inline constexpr int kKatsayiOndaligi = 6;
inline bool GecerliAy(int ay) { return ay >= kIlkAy && ay <= kSonAy; }

struct SabitBilgileri {
  // Key and approval flags.
  int Sb_Ay = 0;
  bool Sb_Ay_Onay = false, Sb_EkDers_Onay = false, Sb_Fark_Onay = false, Sb_Terfii_Onay = false;

  // Salary coefficients, base indicators and minimum wage.
  double Sb_Maas_Katsayisi = 0, Sb_Taban_Aylik_Katsayi = 0, Sb_Gucluk_Katsayisi = 0;
  Para Sb_Taban_Aylik_Gosterge, Sb_Kidem_Aylik_Puani, Sb_En_Yuksek_Devlet_Memuru_Gostergesi;
  int Sb_IlaveOdeme_Gostergesi = 0;
  Para Sb_AsgariUcretBrutTutar, Sb_SGKAsgariUcret, Sb_Aylik_Gecim_Indirimi;
  Para Sb_Sifirlama_Katsayisi, Sb_Sifirlama_Katsayisi_Liste, dblDamgaVerSifirlamaKatsayisi;

  // Family allowance.
  Para Sb_Aile_Yardimi, Sb_Cocuk_Yardimi, Sb_Max_Cocuk_Yardimi_Sayisi, Sb_Engelli_Cocuk_Yardim_orani;
  bool Sb_CocukSayisiOtomatik = false;

  // Deduction rates and limits.
  float Sb_Damga_Vergisi_Orani = 0;  // per mille
  Para Sb_OGI_DamgaVergisi_Orani, Sb_BireyselEmeklilikOrani;
  float Sb_Ilksan = 0, Sb_Oyak = 0, Sb_Kefalet = 0;
  QString Sb_Kefalet_Hesabi;  // packed: KefaletHesabiCoz
  Para Sb_Rapor_Orani, Sb_Rapor_Siniri, Sb_Ilac_Iskonto_Orani, Sb_Personel_Katilim_Orani;
  Para Sb_Ilac_Yuvarlama_Katsayisi;
  QString Sb_Maas_Orani;  // "1/4": MaasOraniCoz
  Para Sb_Sendika_Orani;

  // Retirement fund (law 5434) and general health insurance of civil servants.
  Para Sb_Emekli_Kesenek_Personel, Sb_Emekli_Kesenek_Devlet;
  float Sb_Em_Ilk_Kes_Orn = 0, Sb_YaslilikPrimiKisi = 0, Sb_YaslilikPrimiDevlet = 0;
  float Sb_SaglikPrimiKisi = 0, Sb_SaglikPrimiDevlet = 0, Sb_SaglikPrimiDevletNormalPersonel = 0;

  // Social security of insured staff.
  QString Sb_SSK_Isyeri_Sicil_No;  // packed: IsyeriSicilNoCoz
  int SB_CSGB_IsKolu = 0;
  Para Sb_SSK_Gun_Saat_Siniri, Sb_SSK_Sozlesmeli_Gun_Saat_Siniri, Sb_SSK_Tavan_BirGun, Sb_SSK_Taban_BirGun;
  Para Sb_Normal_SSK_Dev, Sb_Normal_SSK_Per, Sb_Emekli_SSK_Dev, Sb_Emekli_SSK_Per;
  Para Sb_Issizlik_Dev, Sb_Issizlik_Per;
  float Sb_SGKYaslilikPrimiDevlet = 0, Sb_SGKYaslilikPrimiKisi = 0;
  float Sb_SGKSaglikPrimiDevlet = 0, Sb_SGKSaglikPrimiKisi = 0;
  float Sb_SGKKisaVadeliDevlet = 0, Sb_SGKKisaVadeliDevletEmekli = 0;
  bool Sb_SSKEskiHesaplama = false;
  bool Sb_SSKAylikHesapla = false, Sb_SGKMatrahtanHesapla = false;
  bool Sb_UcretsizIzinGSS5434Al = false;

  // Exemptions of the premium and tax bases, disability allowance.
  bool Sb_SGKAileCocukYardimiEkle = false;
  float Sb_SGKAileIstisnaPuani = 0, Sb_SGKCocukIstisnaPuani = 0;
  int Sb_SGKMaxCocukIstisnaSayisi = 0;
  bool Sb_VergiAileCocukYardimiEkle = false;
  float Sb_VergiAileIstisnaPuani = 0, Sb_VergiCocukIstisnaPuani = 0;
  int Sb_VergiMaxCocukIstisnaSayisi = 0;
  Para Sb_Sakatlik_Indirimi1, Sb_Sakatlik_Indirimi2, Sb_Sakatlik_Indirimi3;

  // Staff groups with rules of their own.
  Para Sb_Sozlesme_Tavani;
  float Sb_RaporOraniSozlesmeli = 0;
  int Sb_RaporSiniriSozlesmeli = 0;
  float Sb_RaporOraniSozlesmeliGecici = 0;
  int Sb_RaporSiniriSozlesmeliGecici = 0;
  int Sb_SozlesmeliGeciciGosterge1 = 0, Sb_SozlesmeliGeciciGosterge2 = 0, Sb_SozlesmeliGeciciGosterge3 = 0;
  Para Sb_KismiZamanliSaatUcreti, Sb_KismiZamanliSaatSiniri, Sb_KismiZamanliTutari, Sb_SozlesmeTutari4B;
  int Sb_RaporSiniriSozlesmeli4B = 0;
  float Sb_RaporOraniSozlesmeli4B = 0;
  bool Sb_GorevTutar657 = false;
  Para Sb_AdliyeTavani, Sb_AdliyeVergiTavani;
  Para Sb_Tayin, Sb_TayinKuvvetli, Sb_TayinHemsire;
  int Sb_TayinZayif = 0;
  Para Sb_YabanciDil_Gostergesi1, Sb_YabanciDil_Gostergesi2, Sb_YabanciDil_Gostergesi3, Sb_YabanciDil_Gostergesi4;
  Para Sb_YabanciDil_GostergesiA2, Sb_YabanciDil_GostergesiDB, Sb_YabanciDil_GostergesiDC;

  // Union aid and extra lessons.
  Para Sb_SendikaYardimi;
  // The indicator of members of unions above the threshold where the law paid them another one.
  Para Sb_SendikaYardimiBarajUstu;
  QString Sb_SendikaYardimiAylari;  // packed: SendikaYardimiAylariCoz
  Para Sb_EkDersUcreti1, Sb_EkDersUcreti2, Sb_EkDersUcreti3, Sb_EkDersUcreti4, Sb_EkDersUcreti5, Sb_EkDersUcreti6;
  QString Sb_EkDersAdi1, Sb_EkDersAdi2, Sb_EkDersAdi3, Sb_EkDersAdi4, Sb_EkDersAdi5, Sb_EkDersAdi6;
  QString Sb_Ekders_Tipleri;  // packed: EkdersTipleriCoz
  float Sb_MasterOrani1 = 0, Sb_MasterOrani2 = 0, Sb_MasterOrani3 = 0, Sb_MasterOrani4 = 0, Sb_MasterOrani5 = 0,
        Sb_MasterOrani6 = 0;
  float Sb_DoktoraOrani1 = 0, Sb_DoktoraOrani2 = 0, Sb_DoktoraOrani3 = 0, Sb_DoktoraOrani4 = 0, Sb_DoktoraOrani5 = 0,
        Sb_DoktoraOrani6 = 0;

  // Calculation switches.
  bool Sb_SendikaGvDahil = false, Sb_SendikaVergidenDus = false, Sb_OyakGVDahil = false;
  bool IlksanGVDahil = false, Sb_OzellestirmeDamgaKes = false, Sb_Vekil_Em_Taz = false;
  bool Sb_Tayin_Bed_Rapor_Kes = false, Sb_IkinciGorevOtomatik = false, Sb_EkOdemeSendika = false;
  bool Sb_SendikaYardimindanSendikaKes = false, Sb_EkOdemeSSK = false, Sb_EkOdemeIcraKesintisi = false;
  bool Sb_SendikaIcraKesintisi = false, Sb_EkOdemeRaporKes4B = false, Sb_AileCocukYardimiDamgaKes = false;
  bool Sb_AileVeCocuktanSendikaKes = false, Sb_SGKSendikaYardimiEkle = false, Sb_VergiEkOdemeEkle = false;
  bool Sb_EmEkGos_FiilDer_Al = false, Sb_EmTazMatr_Yuk_Tam = false, Sb_agikesintisi = false;
  bool Sb_Isten_Ayrilanlar_Gozukmesin = false, Sb_Terfi_Per_Goster = false;

  // Promotion parameters.
  bool Sb_Otomatik_Kidem_Terfisi = false, Sb_EmTazOranFarki = false, Sb_IlkAyTazmOranFark = false;
  bool Sb_TerfideLojmanTazFarki = false;
  bool Sb_TerfiBesKesintisiVar = false;

  // Officers, institution and documents.
  Para Sb_MutemetPersonelNo;
  QString Sb_Mutemet_Adi, Sb_Mutemet_Soyadi, Sb_Mutemet_Unvani;
  QString Sb_Tahakkuk_Adi, Sb_Tahakkuk_Soyadi, Sb_Tahakkuk_Unvani;
  QString Sb_Ita_Adi_Soyadi, Sb_Ita_Unvani;
  QString Sb_Saymanlik_Adi, Sb_Saymanlik_Unvani, Sb_Kurum_Saymanlik_Adi, Sb_Saymanlik_Kurum_No;
  QString Sb_SaymanlikKodu, Sb_DaireKodu, Sb_BirimKodu, Sb_BirimAdi, Sb_KurumsalKod, Sb_FonksiyonelKod;
  QString Sb_BagliOlduguKurum, Sb_Butce_Dai_Baskan, Sb_VergiDairesi, Sb_VergiSicilNo;
  QString Sb_Kurum_Il, Sb_Kurum_Ilce, Sb_Adres, Sb_Adres2, Sb_PostaKodu;
  QString Sb_Tel_Alan_Kodu, Sb_Telefon, Sb_Fax;
  QString SB_BASLIK;                                         // packed: BaslikCoz
  QString SB_ONAY1, SB_ONAY2, SB_ONAY3, SB_ONAY4, SB_ONAY5;  // packed: OnayCoz

  // Carried columns without a reader in the calculation.
  Para Sb_Ekp, Sb_OIV;
  bool Sb_LojmanKesintisi_Evet = false, Sb_Muk_100Artis = false, Sb_TerfiIlkAyKesVar = false;

  bool operator==(const SabitBilgileri&) const = default;
};

// ---- the binding table ----------------------------------------------------------------------

// The description of Sabit_Bilgiler (platform/db/RecordBinding.h): every column once, in a fixed
// order, with the program's readers.
const mvx::db::RecordBinding<SabitBilgileri>& SabitBaglantisi();

using SabitAlani = mvx::db::RecordBinding<SabitBilgileri>::Field;
using AlanTuru = mvx::db::FieldKind;

// Every column of Sabit_Bilgiler, each once, in a fixed order.
std::span<const SabitAlani> SabitAlanlari();
// The ticks that older databases keep in whole-number (Byte) columns; their members are bool.
const QStringList& TamSayiIsaretleri();
// The binding of a column, letter case ignored (SB_ay and Sb_Ay are one column); nullptr when none.
const SabitAlani* SabitAlaniBul(QStringView sutun);

// The member's value as it is bound to SQL: bool, int, Para, double, QString; a float as the
// double of its shortest decimal form (11.2f is stored as 11.2, and reads back as 11.2f).
QVariant AlanDegeri(const SabitBilgileri& kayit, const SabitAlani& alan);
// Sets the member from a value read from the database, Null-safe (Null gives 0, "" or false).
void AlanDegeriAta(SabitBilgileri& kayit, const SabitAlani& alan, const QVariant& deger);

// ---- reading and writing ----------------------------------------------------------------------

bool SabitBilgileriVarMi(const mvx::db::Database& db, int ay);
// The month's row; std::nullopt when the month has no constants.
std::optional<SabitBilgileri> SabitBilgileriOku(const mvx::db::Database& db, int ay);
// The rows of calendar months 1..12 in one query ([ay - 1]; the first row of a month, std::nullopt
// for a month without constants).
std::array<std::optional<SabitBilgileri>, 12> YilinSabitBilgileriOku(const mvx::db::Database& db);

// What a writer does with a named column that the table lacks (an older database).
using EksikSutun = mvx::db::MissingColumn;

// Writes the named columns of `kayit` into the row of month kayit.Sb_Ay: updates the row when
// there is one, else adds a row holding Sb_Ay and these columns (every other column then has the
// table's default). Sb_Ay need not be named. Columns not named keep their stored values. A name
// that is no column of the record throws std::invalid_argument; a column the table lacks throws
// DbError (NoSuchObject) or is passed over, as `eksik` says. Runs as one unit of work.
// Returns true when the row was added.
//
// The month's paymaster (Sb_MutemetPersonelNo) is a person's number: a writer that names that
// column gives `mutemet`, the person at the number as its screen loaded or chose him
// (Numaralama::KisiYukle), and the write is refused with Numaralama::NumaraKaydi when he no longer
// holds it; without `mutemet` only work that may write the column on its own (a copy of the file's
// own months, a schema step, an import) writes it. A writer that leaves the column out writes no number.
bool SabitBilgileriYaz(const mvx::db::Database& db, const SabitBilgileri& kayit, const QStringList& sutunlar,
                       EksikSutun eksik = EksikSutun::Error, const Numaralama::Yukleme* mutemet = nullptr);

// The same, and a row added gets its four approval flags off, whatever the record holds: a new
// month is never approved. Returns true when the row was added.
bool AySatiriYaz(const mvx::db::Database& db, const SabitBilgileri& kayit, const QStringList& sutunlar,
                 const Numaralama::Yukleme* mutemet = nullptr);

// The four approval flags of a month (Sb_Ay_Onay, Sb_EkDers_Onay, Sb_Fark_Onay, Sb_Terfii_Onay):
// a new or copied month starts with all of them off.
const QStringList& OnayBayraklari();
void OnaylariKaldir(SabitBilgileri& kayit);

// Every column name of the record.
QStringList TumSutunlar();
// The columns the save of the tabbed window's constants form writes.
QStringList SgkFormuSutunlari();

// ---- reading rules of single columns --------------------------------------------------------

// Sb_Sifirlama_Katsayisi and dblDamgaVerSifirlamaKatsayisi: a value below 1 reads as 1.
Para EnAzBirKatsayi(Para deger);
// Sb_Sifirlama_Katsayisi_Liste as it is stored from what was typed: below 1 becomes 1000.
Para ListeSifirlamaKatsayisiSaklanan(Para girilen);

}  // namespace Sabitler
