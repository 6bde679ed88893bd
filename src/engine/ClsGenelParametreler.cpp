/*
 * Turns one month's constants row into the ready values other code reads from the object: texts
 * trimmed, rates narrowed to 32-bit floats, hour limits kept off zero. The small helpers do the
 * conversions, and KurumBilgiGetir applies them field by field to a copy of the object. The copy
 * replaces the object in one assignment after the last field, so a missing row or a failed
 * conversion leaves the former values whole.
 */
#include "engine/ClsGenelParametreler.h"

#include <exception>
#include <limits>
#include <stdexcept>

#include "common/Hata.h"
#include "common/Okuyucular.h"
#include "constants/SabitBilgileri.h"
#include "platform/money/DecimalDigits.h"

namespace {

// An amount's text as the regional settings write a number: "18,5", "0".
QString sayiMetni(const Para& deger) { return mvx::common::degerMetni(deger.toDouble()); }
// The Single overload below ends in this one, so both column kinds reach their float from a
// four-decimal amount.
float tekDuyarli(const Para& deger) { return float(deger.toDouble()); }
// A Single column passes through the four-decimal amount reader first, from the decimal number it
// was stored as.
float tekDuyarli(float deger) { return tekDuyarli(MGenel::NullToCurrency(mvx::money::shortestDouble(deger))); }
// The joining space stays when a part is empty: two empty parts give a single space, not an empty
// text.
QString ikiMetin(const QString& ilk, const QString& ikinci) { return ilk.trimmed() + u' ' + ikinci.trimmed(); }

// A whole number of the given range, rounded half to even; a value outside it fails the load,
// as the older conversion overflowed.
template <typename T>
T tamSayi(const Para& deger, const char* sutun) {
  // Rounding comes before the range check: for qint16, 32767.4 becomes 32767 and passes, while
  // 32767.5 becomes 32768 and throws. A tie goes to the even neighbour, so 2.5 gives 2 and 3.5
  // gives 4.
  const std::int64_t v = deger.toLongBankers();
  if (v < std::numeric_limits<T>::min() || v > std::numeric_limits<T>::max())
    throw std::overflow_error(QStringLiteral("%1 değeri sınırların dışında: %2")
                                  .arg(QLatin1String(sutun))
                                  .arg(v)
                                  .toStdString());
  // The cast cannot wrap, because the check above ran on the 64-bit value.
  return T(v);
}
// The hour limits: a missing or zero limit reads as 1, never as 0.
template <typename T>
T enAzBir(T deger) {
  // Just an exact zero is replaced; 0.5 or a negative limit passes unchanged.
  return deger == 0 ? T(1) : deger;
}

}  // namespace

// The members already hold their defaults when the load runs, so a month without a row yields a
// default object; a failed load throws and no object comes into being.
ClsGenelParametreler::ClsGenelParametreler(const mvx::db::Database& bordroDb, int ay) {
  KurumBilgiGetir(bordroDb, ay);
}

void ClsGenelParametreler::KurumBilgiGetir(const mvx::db::Database& bordroDb, int ay) {
  ClsGenelParametreler p = *this;
  try {
    const std::optional<Sabitler::SabitBilgileri> satir = Sabitler::SabitBilgileriOku(bordroDb, ay);
    // On an object loaded before, this keeps the earlier month's values rather than resetting them
    // to the defaults.
    if (!satir) return;
    const Sabitler::SabitBilgileri& c = *satir;

    p.txtSaymanlikKurumNo = c.Sb_Saymanlik_Kurum_No.trimmed();
    p.TxtMutemetAdi = ikiMetin(c.Sb_Mutemet_Adi, c.Sb_Mutemet_Soyadi);
    p.txtMutemetUnv = c.Sb_Mutemet_Unvani.trimmed();
    p.TxtItaAmiriAdi = c.Sb_Ita_Adi_Soyadi.trimmed();
    p.txtItaAmiriUnv = c.Sb_Ita_Unvani.trimmed();
    p.TxtTahakkukAdi = ikiMetin(c.Sb_Tahakkuk_Adi, c.Sb_Tahakkuk_Soyadi);
    p.txtTahakkukUnv = c.Sb_Tahakkuk_Unvani.trimmed();
    p.txtKatilimPayi = sayiMetni(c.Sb_Personel_Katilim_Orani);
    p.txtEkp = sayiMetni(c.Sb_Ekp);
    p.txtOiv = sayiMetni(c.Sb_OIV);
    p.txtEmEkGost_Fiili_Der_Alinsin = c.Sb_EmEkGos_FiilDer_Al;
    p.txtVekilEmTaz = c.Sb_Vekil_Em_Taz;

    p.txtDamgaVergisiOrani = tekDuyarli(c.Sb_Damga_Vergisi_Orani);
    // Stays a double, without the 32-bit narrowing of the rates beside it, which would leave about
    // seven significant digits.
    p.txtMaas_Katsayisi = c.Sb_Maas_Katsayisi;
    p.txtOGIdamgaorani = tekDuyarli(c.Sb_OGI_DamgaVergisi_Orani);
    p.txtSaymanlikAdi = c.Sb_Kurum_Saymanlik_Adi.trimmed();
    p.txtSifirlama_Katsayisi = 1;
    p.txtSSKGunSaatSiniri = enAzBir(tekDuyarli(c.Sb_SSK_Gun_Saat_Siniri));
    p.txtSSKSozlesmeliGunSaatSiniri = enAzBir(tekDuyarli(c.Sb_SSK_Sozlesmeli_Gun_Saat_Siniri));
    p.TXT_KismiZamanliTutari = c.Sb_KismiZamanliTutari;
    p.TXT_KismiZamanliSTutari = c.Sb_KismiZamanliSaatUcreti;
    // Rounded first, then kept off zero: a stored 0.5 rounds to 0 and so reads as 1, unlike the
    // float limits above, which would keep 0.5.
    p.TXT_KismiZamanliSaatSiniri = enAzBir(tamSayi<qint16>(c.Sb_KismiZamanliSaatSiniri, "Sb_KismiZamanliSaatSiniri"));
    p.txtSSK_EskiHesap = Para(c.Sb_SSKEskiHesaplama);
    p.txtSSK_Tavani_BirGun = c.Sb_SSK_Tavan_BirGun;
    p.txtSSK_Tabani_BirGun = c.Sb_SSK_Taban_BirGun;

    p.txtSSK_Kesinti_Devlet_Oran = tekDuyarli(c.Sb_Normal_SSK_Dev);
    p.txtSSK_Kesinti_Personel_Oran = tekDuyarli(c.Sb_Normal_SSK_Per);
    p.txtSSK_Kesinti_Per_Emekli_Oran = tekDuyarli(c.Sb_Emekli_SSK_Per);
    p.txtSSK_Kesinti_Dev_Emekli_Oran = tekDuyarli(c.Sb_Emekli_SSK_Dev);
    p.txtIssizlik_Devlet_Oran = tekDuyarli(c.Sb_Issizlik_Dev);
    p.txtIssizlik_Personel_Oran = tekDuyarli(c.Sb_Issizlik_Per);
    // These six columns are Single, so the overload that goes through the four-decimal amount is
    // chosen; the six rates above are amounts already.
    p.txtSGK_YaslilikPrimiDevlet_Oran = tekDuyarli(c.Sb_SGKYaslilikPrimiDevlet);
    p.txtSGK_SaglikPrimiDevlet_Oran = tekDuyarli(c.Sb_SGKSaglikPrimiDevlet);
    p.txtSGK_YaslilikPrimiKisi_Oran = tekDuyarli(c.Sb_SGKYaslilikPrimiKisi);
    p.txtSGK_SaglikPrimiKisi_Oran = tekDuyarli(c.Sb_SGKSaglikPrimiKisi);
    p.txtSGK_KisaVadeliDevlet_Oran = tekDuyarli(c.Sb_SGKKisaVadeliDevlet);
    p.txtSGK_KisaVadeliDevletEmekli_Oran = tekDuyarli(c.Sb_SGKKisaVadeliDevletEmekli);

    // No column feeds these two; they are set so that each completed load leaves them at zero
    // whatever the object held before.
    p.txtAylikGecimIndirimiGunluk = Para();
    p.txtAylikGecimIndirimi = Para();
    p.txtSakatlik1 = c.Sb_Sakatlik_Indirimi1;
    p.txtSakatlik2 = c.Sb_Sakatlik_Indirimi2;
    p.txtSakatlik3 = c.Sb_Sakatlik_Indirimi3;
    // A Yes/No column: a set flag is stored as -1, which is read as the switch value 1.
    p.txtTayin_Rapor_Kes = c.Sb_Tayin_Bed_Rapor_Kes ? 1 : 0;
    p.txtEmekIlk_Kes = tekDuyarli(c.Sb_Em_Ilk_Kes_Orn);
    p.blnIkinciGorevOtomatik = c.Sb_IkinciGorevOtomatik;
    p.blnTerfideLojmanTazFarki = c.Sb_TerfideLojmanTazFarki;
    p.txtAdres1 = c.Sb_Adres.trimmed();
    p.txtAdres2 = c.Sb_Adres2.trimmed();
    p.txtPostaKodu = c.Sb_PostaKodu.trimmed();
    p.TxtIlce = c.Sb_Kurum_Ilce.trimmed();
    p.TxtIl = c.Sb_Kurum_Il.trimmed();
    p.txtTelefonAlanKodu = c.Sb_Tel_Alan_Kodu.trimmed();
    p.txtTelefon = c.Sb_Telefon.trimmed();
    p.txtFax = c.Sb_Fax.trimmed();
    p.txtSSKIsyeriSicilNo = c.Sb_SSK_Isyeri_Sicil_No.trimmed();
    p.blnIlkAyTazmOranFark = c.Sb_IlkAyTazmOranFark;
    // Easily confused columns: Sb_Saymanlik_Adi goes here, paired with the title below, while
    // txtSaymanlikAdi above takes Sb_Kurum_Saymanlik_Adi.
    p.txtSaymanAdi = c.Sb_Saymanlik_Adi.trimmed();
    p.txtSaymanUnvani = c.Sb_Saymanlik_Unvani.trimmed();
    p.dblDamgaVerSifirlamaKatsayisi = 1.0;
    p.txtSaymanlikKodu = c.Sb_SaymanlikKodu.trimmed();
    p.txtDaireKodu = c.Sb_DaireKodu.trimmed();
    p.txtBirimKodu = c.Sb_BirimKodu.trimmed();
    p.txtVergiDairesi = c.Sb_VergiDairesi.trimmed();
    p.txtVergiSicilNo = c.Sb_VergiSicilNo.trimmed();
    p.txtKurumsalKod = c.Sb_KurumsalKod.trimmed();
    p.ISTEN_AYRILANLAR_GOZUKMESIN = c.Sb_Isten_Ayrilanlar_Gozukmesin;
    // A snapshot of the switch that genelmodule::SSK15_14Donemi reads fresh; a value saved after
    // this load is not seen here.
    p.AYLIK_HESAPLAMA_YAP = c.Sb_SSKAylikHesapla;
  } catch (const std::exception& e) {
    // Read errors and the overflow thrown by tamSayi both arrive here and leave as one IsHatasi,
    // which carries the original text and code; the half-filled copy is dropped.
    throw IsHatasi(QStringLiteral("Ayın genel parametreleri okunamadı.\n%1").arg(HataMetni(e)),
                   QStringLiteral("ClsGenelParametreler:KurumBilgiGetir"), HataKodu(e));
  }
  *this = p;
}
