// The monthly constants record: the binding table of Sabit_Bilgiler and its reader and writer.

#include "constants/SabitBilgileri.h"

#include "platform/money/DecimalDigits.h"

#include <charconv>
#include <cmath>
#include <stdexcept>

#include "common/NumaraKusagi.h"
#include "common/Okuyucular.h"
#include "platform/db/Schema.h"
#include "platform/db/UnitOfWork.h"

namespace Sabitler {

namespace {

const QString kMutemetSutunu = QStringLiteral("Sb_MutemetPersonelNo");

namespace db = mvx::db;

const QString kTablo = QStringLiteral("Sabit_Bilgiler");

#define MVX_ALAN(uye) \
  SabitAlani { QStringView(u"" #uye), &SabitBilgileri::uye }

const std::vector<SabitAlani> kAlanlar = {
    MVX_ALAN(Sb_Ay),
    MVX_ALAN(Sb_Ay_Onay),
    MVX_ALAN(Sb_EkDers_Onay),
    MVX_ALAN(Sb_Fark_Onay),
    MVX_ALAN(Sb_Terfii_Onay),
    MVX_ALAN(Sb_Maas_Katsayisi),
    MVX_ALAN(Sb_Taban_Aylik_Katsayi),
    MVX_ALAN(Sb_Gucluk_Katsayisi),
    MVX_ALAN(Sb_Taban_Aylik_Gosterge),
    MVX_ALAN(Sb_Kidem_Aylik_Puani),
    MVX_ALAN(Sb_En_Yuksek_Devlet_Memuru_Gostergesi),
    MVX_ALAN(Sb_IlaveOdeme_Gostergesi),
    MVX_ALAN(Sb_AsgariUcretBrutTutar),
    MVX_ALAN(Sb_SGKAsgariUcret),
    MVX_ALAN(Sb_Aylik_Gecim_Indirimi),
    MVX_ALAN(Sb_Sifirlama_Katsayisi),
    MVX_ALAN(Sb_Sifirlama_Katsayisi_Liste),
    MVX_ALAN(dblDamgaVerSifirlamaKatsayisi),
    MVX_ALAN(Sb_Aile_Yardimi),
    MVX_ALAN(Sb_Cocuk_Yardimi),
    MVX_ALAN(Sb_Max_Cocuk_Yardimi_Sayisi),
    MVX_ALAN(Sb_Engelli_Cocuk_Yardim_orani),
    MVX_ALAN(Sb_CocukSayisiOtomatik),
    MVX_ALAN(Sb_Damga_Vergisi_Orani),
    MVX_ALAN(Sb_OGI_DamgaVergisi_Orani),
    MVX_ALAN(Sb_BireyselEmeklilikOrani),
    MVX_ALAN(Sb_Ilksan),
    MVX_ALAN(Sb_Oyak),
    MVX_ALAN(Sb_Kefalet),
    MVX_ALAN(Sb_Kefalet_Hesabi),
    MVX_ALAN(Sb_Rapor_Orani),
    MVX_ALAN(Sb_Rapor_Siniri),
    MVX_ALAN(Sb_Ilac_Iskonto_Orani),
    MVX_ALAN(Sb_Personel_Katilim_Orani),
    MVX_ALAN(Sb_Ilac_Yuvarlama_Katsayisi),
    MVX_ALAN(Sb_Maas_Orani),
    MVX_ALAN(Sb_Sendika_Orani),
    MVX_ALAN(Sb_Emekli_Kesenek_Personel),
    MVX_ALAN(Sb_Emekli_Kesenek_Devlet),
    MVX_ALAN(Sb_Em_Ilk_Kes_Orn),
    MVX_ALAN(Sb_YaslilikPrimiKisi),
    MVX_ALAN(Sb_YaslilikPrimiDevlet),
    MVX_ALAN(Sb_SaglikPrimiKisi),
    MVX_ALAN(Sb_SaglikPrimiDevlet),
    MVX_ALAN(Sb_SaglikPrimiDevletNormalPersonel),
    MVX_ALAN(Sb_SSK_Isyeri_Sicil_No),
    MVX_ALAN(SB_CSGB_IsKolu),
    MVX_ALAN(Sb_SSK_Gun_Saat_Siniri),
    MVX_ALAN(Sb_SSK_Sozlesmeli_Gun_Saat_Siniri),
    MVX_ALAN(Sb_SSK_Tavan_BirGun),
    MVX_ALAN(Sb_SSK_Taban_BirGun),
    MVX_ALAN(Sb_Normal_SSK_Dev),
    MVX_ALAN(Sb_Normal_SSK_Per),
    MVX_ALAN(Sb_Emekli_SSK_Dev),
    MVX_ALAN(Sb_Emekli_SSK_Per),
    MVX_ALAN(Sb_Issizlik_Dev),
    MVX_ALAN(Sb_Issizlik_Per),
    MVX_ALAN(Sb_SGKYaslilikPrimiDevlet),
    MVX_ALAN(Sb_SGKYaslilikPrimiKisi),
    MVX_ALAN(Sb_SGKSaglikPrimiDevlet),
    MVX_ALAN(Sb_SGKSaglikPrimiKisi),
    MVX_ALAN(Sb_SGKKisaVadeliDevlet),
    MVX_ALAN(Sb_SGKKisaVadeliDevletEmekli),
    MVX_ALAN(Sb_SSKEskiHesaplama),
    MVX_ALAN(Sb_SSKAylikHesapla),
    MVX_ALAN(Sb_SGKMatrahtanHesapla),
    MVX_ALAN(Sb_UcretsizIzinGSS5434Al),
    MVX_ALAN(Sb_SGKAileCocukYardimiEkle),
    MVX_ALAN(Sb_SGKAileIstisnaPuani),
    MVX_ALAN(Sb_SGKCocukIstisnaPuani),
    MVX_ALAN(Sb_SGKMaxCocukIstisnaSayisi),
    MVX_ALAN(Sb_VergiAileCocukYardimiEkle),
    MVX_ALAN(Sb_VergiAileIstisnaPuani),
    MVX_ALAN(Sb_VergiCocukIstisnaPuani),
    MVX_ALAN(Sb_VergiMaxCocukIstisnaSayisi),
    MVX_ALAN(Sb_Sakatlik_Indirimi1),
    MVX_ALAN(Sb_Sakatlik_Indirimi2),
    MVX_ALAN(Sb_Sakatlik_Indirimi3),
    MVX_ALAN(Sb_Sozlesme_Tavani),
    MVX_ALAN(Sb_RaporOraniSozlesmeli),
    MVX_ALAN(Sb_RaporSiniriSozlesmeli),
    MVX_ALAN(Sb_RaporOraniSozlesmeliGecici),
    MVX_ALAN(Sb_RaporSiniriSozlesmeliGecici),
    MVX_ALAN(Sb_SozlesmeliGeciciGosterge1),
    MVX_ALAN(Sb_SozlesmeliGeciciGosterge2),
    MVX_ALAN(Sb_SozlesmeliGeciciGosterge3),
    MVX_ALAN(Sb_KismiZamanliSaatUcreti),
    MVX_ALAN(Sb_KismiZamanliSaatSiniri),
    MVX_ALAN(Sb_KismiZamanliTutari),
    MVX_ALAN(Sb_SozlesmeTutari4B),
    MVX_ALAN(Sb_RaporSiniriSozlesmeli4B),
    MVX_ALAN(Sb_RaporOraniSozlesmeli4B),
    MVX_ALAN(Sb_GorevTutar657),
    MVX_ALAN(Sb_AdliyeTavani),
    MVX_ALAN(Sb_AdliyeVergiTavani),
    MVX_ALAN(Sb_Tayin),
    MVX_ALAN(Sb_TayinKuvvetli),
    MVX_ALAN(Sb_TayinHemsire),
    MVX_ALAN(Sb_TayinZayif),
    MVX_ALAN(Sb_YabanciDil_Gostergesi1),
    MVX_ALAN(Sb_YabanciDil_Gostergesi2),
    MVX_ALAN(Sb_YabanciDil_Gostergesi3),
    MVX_ALAN(Sb_YabanciDil_Gostergesi4),
    MVX_ALAN(Sb_YabanciDil_GostergesiA2),
    MVX_ALAN(Sb_YabanciDil_GostergesiDB),
    MVX_ALAN(Sb_YabanciDil_GostergesiDC),
    MVX_ALAN(Sb_SendikaYardimi),
    MVX_ALAN(Sb_SendikaYardimiBarajUstu),
    MVX_ALAN(Sb_SendikaYardimiAylari),
    MVX_ALAN(Sb_EkDersUcreti1),
    MVX_ALAN(Sb_EkDersUcreti2),
    MVX_ALAN(Sb_EkDersUcreti3),
    MVX_ALAN(Sb_EkDersUcreti4),
    MVX_ALAN(Sb_EkDersUcreti5),
    MVX_ALAN(Sb_EkDersUcreti6),
    MVX_ALAN(Sb_EkDersAdi1),
    MVX_ALAN(Sb_EkDersAdi2),
    MVX_ALAN(Sb_EkDersAdi3),
    MVX_ALAN(Sb_EkDersAdi4),
    MVX_ALAN(Sb_EkDersAdi5),
    MVX_ALAN(Sb_EkDersAdi6),
    MVX_ALAN(Sb_Ekders_Tipleri),
    MVX_ALAN(Sb_MasterOrani1),
    MVX_ALAN(Sb_MasterOrani2),
    MVX_ALAN(Sb_MasterOrani3),
    MVX_ALAN(Sb_MasterOrani4),
    MVX_ALAN(Sb_MasterOrani5),
    MVX_ALAN(Sb_MasterOrani6),
    MVX_ALAN(Sb_DoktoraOrani1),
    MVX_ALAN(Sb_DoktoraOrani2),
    MVX_ALAN(Sb_DoktoraOrani3),
    MVX_ALAN(Sb_DoktoraOrani4),
    MVX_ALAN(Sb_DoktoraOrani5),
    MVX_ALAN(Sb_DoktoraOrani6),
    MVX_ALAN(Sb_SendikaGvDahil),
    MVX_ALAN(Sb_SendikaVergidenDus),
    MVX_ALAN(Sb_OyakGVDahil),
    MVX_ALAN(IlksanGVDahil),
    MVX_ALAN(Sb_OzellestirmeDamgaKes),
    MVX_ALAN(Sb_Vekil_Em_Taz),
    MVX_ALAN(Sb_Tayin_Bed_Rapor_Kes),
    MVX_ALAN(Sb_IkinciGorevOtomatik),
    MVX_ALAN(Sb_EkOdemeSendika),
    MVX_ALAN(Sb_SendikaYardimindanSendikaKes),
    MVX_ALAN(Sb_EkOdemeSSK),
    MVX_ALAN(Sb_EkOdemeIcraKesintisi),
    MVX_ALAN(Sb_SendikaIcraKesintisi),
    MVX_ALAN(Sb_EkOdemeRaporKes4B),
    MVX_ALAN(Sb_AileCocukYardimiDamgaKes),
    MVX_ALAN(Sb_AileVeCocuktanSendikaKes),
    MVX_ALAN(Sb_SGKSendikaYardimiEkle),
    MVX_ALAN(Sb_VergiEkOdemeEkle),
    MVX_ALAN(Sb_EmEkGos_FiilDer_Al),
    MVX_ALAN(Sb_EmTazMatr_Yuk_Tam),
    MVX_ALAN(Sb_agikesintisi),
    MVX_ALAN(Sb_Isten_Ayrilanlar_Gozukmesin),
    MVX_ALAN(Sb_Terfi_Per_Goster),
    MVX_ALAN(Sb_Otomatik_Kidem_Terfisi),
    MVX_ALAN(Sb_EmTazOranFarki),
    MVX_ALAN(Sb_IlkAyTazmOranFark),
    MVX_ALAN(Sb_TerfideLojmanTazFarki),
    MVX_ALAN(Sb_TerfiBesKesintisiVar),
    MVX_ALAN(Sb_MutemetPersonelNo),
    MVX_ALAN(Sb_Mutemet_Adi),
    MVX_ALAN(Sb_Mutemet_Soyadi),
    MVX_ALAN(Sb_Mutemet_Unvani),
    MVX_ALAN(Sb_Tahakkuk_Adi),
    MVX_ALAN(Sb_Tahakkuk_Soyadi),
    MVX_ALAN(Sb_Tahakkuk_Unvani),
    MVX_ALAN(Sb_Ita_Adi_Soyadi),
    MVX_ALAN(Sb_Ita_Unvani),
    MVX_ALAN(Sb_Saymanlik_Adi),
    MVX_ALAN(Sb_Saymanlik_Unvani),
    MVX_ALAN(Sb_Kurum_Saymanlik_Adi),
    MVX_ALAN(Sb_Saymanlik_Kurum_No),
    MVX_ALAN(Sb_SaymanlikKodu),
    MVX_ALAN(Sb_DaireKodu),
    MVX_ALAN(Sb_BirimKodu),
    MVX_ALAN(Sb_BirimAdi),
    MVX_ALAN(Sb_KurumsalKod),
    MVX_ALAN(Sb_FonksiyonelKod),
    MVX_ALAN(Sb_BagliOlduguKurum),
    MVX_ALAN(Sb_Butce_Dai_Baskan),
    MVX_ALAN(Sb_VergiDairesi),
    MVX_ALAN(Sb_VergiSicilNo),
    MVX_ALAN(Sb_Kurum_Il),
    MVX_ALAN(Sb_Kurum_Ilce),
    MVX_ALAN(Sb_Adres),
    MVX_ALAN(Sb_Adres2),
    MVX_ALAN(Sb_PostaKodu),
    MVX_ALAN(Sb_Tel_Alan_Kodu),
    MVX_ALAN(Sb_Telefon),
    MVX_ALAN(Sb_Fax),
    MVX_ALAN(SB_BASLIK),
    MVX_ALAN(SB_ONAY1),
    MVX_ALAN(SB_ONAY2),
    MVX_ALAN(SB_ONAY3),
    MVX_ALAN(SB_ONAY4),
    MVX_ALAN(SB_ONAY5),
    MVX_ALAN(Sb_Ekp),
    MVX_ALAN(Sb_OIV),
    MVX_ALAN(Sb_LojmanKesintisi_Evet),
    MVX_ALAN(Sb_Muk_100Artis),
    MVX_ALAN(Sb_TerfiIlkAyKesVar),
};

#undef MVX_ALAN

}  // namespace

const mvx::db::RecordBinding<SabitBilgileri>& SabitBaglantisi() {
  static const mvx::db::RecordBinding<SabitBilgileri> b(kTablo, kAlanlar, mvx::common::KayitOkuyuculari());
  return b;
}

std::span<const SabitAlani> SabitAlanlari() { return SabitBaglantisi().fields(); }

const SabitAlani* SabitAlaniBul(QStringView sutun) { return SabitBaglantisi().find(sutun); }

const QStringList& TamSayiIsaretleri() {
  static const QStringList s{QStringLiteral("Sb_CocukSayisiOtomatik"), QStringLiteral("Sb_SSKEskiHesaplama"),
                             QStringLiteral("Sb_UcretsizIzinGSS5434Al"), QStringLiteral("Sb_TerfiBesKesintisiVar")};
  return s;
}

QVariant AlanDegeri(const SabitBilgileri& kayit, const SabitAlani& alan) { return SabitBaglantisi().value(kayit, alan); }

void AlanDegeriAta(SabitBilgileri& kayit, const SabitAlani& alan, const QVariant& deger) {
  SabitBaglantisi().assign(kayit, alan, deger);
}

bool SabitBilgileriVarMi(const db::Database& db, int ay) {
  return db.lookup(QStringLiteral("SELECT 1 FROM Sabit_Bilgiler WHERE Sb_Ay = ? LIMIT 1"), {ay}).isValid();
}

std::optional<SabitBilgileri> SabitBilgileriOku(const db::Database& db, int ay) {
  std::optional<SabitBilgileri> k = SabitBaglantisi().read(db, {{u"Sb_Ay", ay}});
  if (k) k->Sb_Ay = ay;
  return k;
}

bool SabitBilgileriYaz(const db::Database& db, const SabitBilgileri& kayit, const QStringList& sutunlar,
                       EksikSutun eksik, const Numaralama::Yukleme* mutemet) {
  if (!GecerliAy(kayit.Sb_Ay)) throw std::invalid_argument("Sabit_Bilgiler: month index outside 1..22");
  db::UnitOfWork is(db);
  std::optional<Numaralama::KisiReferansTuru> referans;
  if (!sutunlar.contains(kMutemetSutunu, Qt::CaseInsensitive))
    referans.emplace(db);  // a row added without the column names nobody; an update leaves it
  else if (mutemet)
    referans.emplace(db, qint32(kayit.Sb_MutemetPersonelNo.wholePart()), *mutemet);
  const bool yeni = SabitBaglantisi().write(db, kayit, sutunlar, {{u"Sb_Ay", kayit.Sb_Ay}}, eksik);
  // The ticks kept in whole-number columns hold the number 1 when on, as their other writers
  // store them (the binding writes a bool as Yes, -1).
  for (const QString& s : TamSayiIsaretleri()) {
    if (!sutunlar.contains(s, Qt::CaseInsensitive) || !db::columnExists(db, QStringLiteral("Sabit_Bilgiler"), s))
      continue;
    const SabitAlani* alan = SabitAlaniBul(s);
    db.execute(QStringLiteral("UPDATE Sabit_Bilgiler SET %1 = ? WHERE Sb_Ay = ?").arg(s),
               {MGenel::NullToBoolean(AlanDegeri(kayit, *alan)) ? 1 : 0, kayit.Sb_Ay});
  }
  is.commit();
  return yeni;
}

bool AySatiriYaz(const db::Database& db, const SabitBilgileri& kayit, const QStringList& sutunlar,
                 const Numaralama::Yukleme* mutemet) {
  db::UnitOfWork is(db);
  const bool yeni = SabitBilgileriYaz(db, kayit, sutunlar, EksikSutun::Error, mutemet);
  if (yeni) {
    SabitBilgileri onaysiz = kayit;
    OnaylariKaldir(onaysiz);
    SabitBilgileriYaz(db, onaysiz, OnayBayraklari(), EksikSutun::Skip);
  }
  is.commit();
  return yeni;
}

const QStringList& OnayBayraklari() {
  static const QStringList b{QStringLiteral("Sb_Ay_Onay"), QStringLiteral("Sb_EkDers_Onay"),
                             QStringLiteral("Sb_Fark_Onay"), QStringLiteral("Sb_Terfii_Onay")};
  return b;
}

void OnaylariKaldir(SabitBilgileri& k) { k.Sb_Ay_Onay = k.Sb_EkDers_Onay = k.Sb_Fark_Onay = k.Sb_Terfii_Onay = false; }

QStringList TumSutunlar() { return SabitBaglantisi().columns(); }

QStringList SgkFormuSutunlari() {
  return {QStringLiteral("Sb_SSK_Isyeri_Sicil_No"),
          QStringLiteral("Sb_Maas_Katsayisi"),
          QStringLiteral("Sb_SGKAsgariUcret"),
          QStringLiteral("Sb_AsgariUcretBrutTutar"),
          QStringLiteral("Sb_Damga_Vergisi_Orani"),
          QStringLiteral("Sb_SSK_Taban_BirGun"),
          QStringLiteral("Sb_SSK_Tavan_BirGun"),
          QStringLiteral("Sb_SGKYaslilikPrimiDevlet"),
          QStringLiteral("Sb_SGKYaslilikPrimiKisi"),
          QStringLiteral("Sb_SGKSaglikPrimiDevlet"),
          QStringLiteral("Sb_SGKSaglikPrimiKisi"),
          QStringLiteral("Sb_SGKKisaVadeliDevlet"),
          QStringLiteral("Sb_SGKKisaVadeliDevletEmekli"),
          QStringLiteral("Sb_Issizlik_Dev"),
          QStringLiteral("Sb_Issizlik_Per"),
          QStringLiteral("Sb_Emekli_SSK_Dev"),
          QStringLiteral("Sb_Emekli_SSK_Per"),
          QStringLiteral("Sb_SSK_Gun_Saat_Siniri"),
          QStringLiteral("Sb_SSK_Sozlesmeli_Gun_Saat_Siniri"),
          QStringLiteral("Sb_Sakatlik_Indirimi1"),
          QStringLiteral("Sb_Sakatlik_Indirimi2"),
          QStringLiteral("Sb_Sakatlik_Indirimi3"),
          QStringLiteral("Sb_SSKEskiHesaplama"),
          QStringLiteral("Sb_BireyselEmeklilikOrani"),
          QStringLiteral("Sb_Isten_Ayrilanlar_Gozukmesin"),
          QStringLiteral("Sb_SSKAylikHesapla"),
          QStringLiteral("Sb_Adres"),
          QStringLiteral("Sb_Adres2"),
          QStringLiteral("Sb_Kurum_Il"),
          QStringLiteral("Sb_Kurum_Ilce"),
          QStringLiteral("Sb_PostaKodu"),
          QStringLiteral("Sb_MutemetPersonelNo"),
          QStringLiteral("Sb_Mutemet_Adi"),
          QStringLiteral("Sb_Mutemet_Soyadi"),
          QStringLiteral("Sb_Mutemet_Unvani"),
          QStringLiteral("Sb_Ita_Adi_Soyadi"),
          QStringLiteral("Sb_Ita_Unvani"),
          QStringLiteral("Sb_Tahakkuk_Adi"),
          QStringLiteral("Sb_Tahakkuk_Soyadi"),
          QStringLiteral("Sb_Tahakkuk_Unvani"),
          QStringLiteral("SB_CSGB_IsKolu"),
          QStringLiteral("SB_BASLIK"),
          QStringLiteral("SB_ONAY1"),
          QStringLiteral("SB_ONAY2"),
          QStringLiteral("SB_ONAY3"),
          QStringLiteral("SB_ONAY4"),
          QStringLiteral("SB_ONAY5")};
}

Para EnAzBirKatsayi(Para deger) { return deger < Para(1) ? Para(1) : deger; }

Para ListeSifirlamaKatsayisiSaklanan(Para girilen) { return girilen < Para(1) ? Para(1000) : girilen; }

}  // namespace Sabitler
