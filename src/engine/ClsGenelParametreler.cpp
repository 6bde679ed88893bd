#include "engine/ClsGenelParametreler.h"

#include <exception>
#include <limits>
#include <stdexcept>

#include "common/Durum.h"
#include "common/Okuyucular.h"
#include "engine/MotorOkuyuculari.h"

namespace {

using mvx::db::Cursor;

// The conversions of the columns. Each reads by name, so a column missing from an older database
// throws and ends the load where it stands.
QString metin(const Cursor& c, const char* sutun) {
  return MGenel::NullToTrimmedString(c.value(QString::fromLatin1(sutun)));
}
QString ikiMetin(const Cursor& c, const char* ilk, const char* ikinci) {
  return metin(c, ilk) + u' ' + metin(c, ikinci);
}
Para para(const Cursor& c, const char* sutun) { return MGenel::NullToCurrency(c.value(QString::fromLatin1(sutun))); }
// The amount's text as the regional settings write a number: "18,5", "0".
QString sayiMetni(const Cursor& c, const char* sutun) {
  return mvx::common::degerMetni(para(c, sutun).toDouble());
}
bool bayrak(const Cursor& c, const char* sutun) { return MGenel::NullToBoolean(c.value(QString::fromLatin1(sutun))); }
bool sifirDegil(const Cursor& c, const char* sutun) { return !para(c, sutun).isZero(); }
float tekDuyarli(const Cursor& c, const char* sutun) { return float(para(c, sutun).toDouble()); }
double ciftDuyarli(const Cursor& c, const char* sutun) { return MGenel::NullToDouble(c.value(QString::fromLatin1(sutun))); }

// A whole number of the given range, rounded half to even; a value outside it fails the load,
// as the older conversion overflowed.
template <typename T>
T tamSayi(const Cursor& c, const char* sutun) {
  const std::int64_t v = para(c, sutun).toLongBankers();
  if (v < std::numeric_limits<T>::min() || v > std::numeric_limits<T>::max())
    throw std::overflow_error(sutun);
  return T(v);
}
// The hour limits: a missing or zero limit reads as 1, never as 0.
template <typename T>
T enAzBir(T deger) {
  return deger == 0 ? T(1) : deger;
}

}  // namespace

ClsGenelParametreler::ClsGenelParametreler() { KurumBilgiGetir(durum().AktifAy); }

void ClsGenelParametreler::KurumBilgiGetir(int ay) {
  try {
    Cursor c = durum().BordroDb.query(QStringLiteral("SELECT * FROM Sabit_Bilgiler WHERE Sb_Ay = ?"), {ay});
    if (!c.next()) return;

    // The order of assignment is kept: a failure leaves the earlier variables loaded.
    txtSaymanlikKurumNo = metin(c, "Sb_Saymanlik_Kurum_No");
    TxtMutemetAdi = ikiMetin(c, "Sb_Mutemet_Adi", "Sb_Mutemet_Soyadi");
    txtMutemetUnv = metin(c, "Sb_Mutemet_Unvani");
    TxtItaAmiriAdi = metin(c, "Sb_Ita_Adi_Soyadi");
    txtItaAmiriUnv = metin(c, "Sb_Ita_Unvani");
    TxtTahakkukAdi = ikiMetin(c, "Sb_Tahakkuk_Adi", "Sb_Tahakkuk_Soyadi");
    txtTahakkukUnv = metin(c, "Sb_Tahakkuk_Unvani");
    txtKatilimPayi = sayiMetni(c, "Sb_Personel_Katilim_Orani");
    txtEkp = sayiMetni(c, "Sb_Ekp");
    txtOiv = sayiMetni(c, "Sb_OIV");
    txtEmEkGost_Fiili_Der_Alinsin = sifirDegil(c, "Sb_EmEkGos_FiilDer_Al");
    txtVekilEmTaz = bayrak(c, "Sb_Vekil_Em_Taz");

    txtDamgaVergisiOrani = tekDuyarli(c, "Sb_Damga_Vergisi_Orani");
    txtMaas_Katsayisi = ciftDuyarli(c, "Sb_Maas_Katsayisi");
    txtOGIdamgaorani = tekDuyarli(c, "Sb_OGI_DamgaVergisi_Orani");
    txtSaymanlikAdi = metin(c, "Sb_Kurum_Saymanlik_Adi");
    txtSifirlama_Katsayisi = 1;
    txtSSKGunSaatSiniri = enAzBir(tekDuyarli(c, "Sb_SSK_Gun_Saat_Siniri"));
    txtSSKSozlesmeliGunSaatSiniri = enAzBir(tekDuyarli(c, "Sb_SSK_Sozlesmeli_Gun_Saat_Siniri"));
    TXT_KismiZamanliTutari = para(c, "Sb_KismiZamanliTutari");
    TXT_KismiZamanliSTutari = para(c, "Sb_KismiZamanliSaatUcreti");
    TXT_KismiZamanliSaatSiniri = enAzBir(tamSayi<qint16>(c, "Sb_KismiZamanliSaatSiniri"));
    txtSSK_EskiHesap = para(c, "Sb_SSKEskiHesaplama");
    txtSSK_Tavani_BirGun = para(c, "Sb_SSK_Tavan_BirGun");
    txtSSK_Tabani_BirGun = para(c, "Sb_SSK_Taban_BirGun");

    txtSSK_Kesinti_Devlet_Oran = tekDuyarli(c, "Sb_Normal_SSK_Dev");
    txtSSK_Kesinti_Personel_Oran = tekDuyarli(c, "Sb_Normal_SSK_Per");
    txtSSK_Kesinti_Per_Emekli_Oran = tekDuyarli(c, "Sb_Emekli_SSK_Per");
    txtSSK_Kesinti_Dev_Emekli_Oran = tekDuyarli(c, "Sb_Emekli_SSK_Dev");
    txtIssizlik_Devlet_Oran = tekDuyarli(c, "Sb_Issizlik_Dev");
    txtIssizlik_Personel_Oran = tekDuyarli(c, "Sb_Issizlik_Per");
    txtSGK_YaslilikPrimiDevlet_Oran = tekDuyarli(c, "Sb_SGKYaslilikPrimiDevlet");
    txtSGK_SaglikPrimiDevlet_Oran = tekDuyarli(c, "Sb_SGKSaglikPrimiDevlet");
    txtSGK_YaslilikPrimiKisi_Oran = tekDuyarli(c, "Sb_SGKYaslilikPrimiKisi");
    txtSGK_SaglikPrimiKisi_Oran = tekDuyarli(c, "Sb_SGKSaglikPrimiKisi");
    txtSGK_KisaVadeliDevlet_Oran = tekDuyarli(c, "Sb_SGKKisaVadeliDevlet");
    txtSGK_KisaVadeliDevletEmekli_Oran = tekDuyarli(c, "Sb_SGKKisaVadeliDevletEmekli");

    txtAylikGecimIndirimiGunluk = Para();
    txtAylikGecimIndirimi = Para();
    txtSakatlik1 = para(c, "Sb_Sakatlik_Indirimi1");
    txtSakatlik2 = para(c, "Sb_Sakatlik_Indirimi2");
    txtSakatlik3 = para(c, "Sb_Sakatlik_Indirimi3");
    // A Yes/No column: a set flag is stored as -1, which is read as the switch value 1.
    txtTayin_Rapor_Kes = sifirDegil(c, "Sb_Tayin_Bed_Rapor_Kes") ? 1 : 0;
    txtEmekIlk_Kes = tekDuyarli(c, "Sb_Em_Ilk_Kes_Orn");
    blnIkinciGorevOtomatik = bayrak(c, "Sb_IkinciGorevOtomatik");
    blnTerfideLojmanTazFarki = bayrak(c, "Sb_TerfideLojmanTazFarki");
    txtAdres1 = metin(c, "Sb_Adres");
    txtAdres2 = metin(c, "Sb_Adres2");
    txtPostaKodu = metin(c, "Sb_PostaKodu");
    TxtIlce = metin(c, "Sb_Kurum_Ilce");
    TxtIl = metin(c, "Sb_Kurum_Il");
    txtTelefonAlanKodu = metin(c, "Sb_Tel_Alan_Kodu");
    txtTelefon = metin(c, "Sb_Telefon");
    txtFax = metin(c, "Sb_Fax");
    txtSSKIsyeriSicilNo = metin(c, "Sb_SSK_Isyeri_Sicil_No");
    blnIlkAyTazmOranFark = bayrak(c, "Sb_IlkAyTazmOranFark");
    txtSaymanAdi = metin(c, "Sb_Saymanlik_Adi");
    txtSaymanUnvani = metin(c, "Sb_Saymanlik_Unvani");
    dblDamgaVerSifirlamaKatsayisi = 1.0;
    txtSaymanlikKodu = metin(c, "Sb_SaymanlikKodu");
    txtDaireKodu = metin(c, "Sb_DaireKodu");
    txtBirimKodu = metin(c, "Sb_BirimKodu");
    txtVergiDairesi = metin(c, "Sb_VergiDairesi");
    txtVergiSicilNo = metin(c, "Sb_VergiSicilNo");
    txtKurumsalKod = metin(c, "Sb_KurumsalKod");
    ISTEN_AYRILANLAR_GOZUKMESIN = bayrak(c, "Sb_Isten_Ayrilanlar_Gozukmesin");
    AYLIK_HESAPLAMA_YAP = bayrak(c, "Sb_SSKAylikHesapla");
  } catch (const std::exception&) {
    // A failed load is silent by design: readers take what was loaded, and the runs refuse a
    // month whose constants they cannot read themselves.
  }
}
