#include "engine/AsgariGecim.h"

#include "engine/KesintiOrtak.h"
#include "engine/KesintiSabitleri.h"

namespace Hesaplama {

Para AgiYuzdesi(const QString& medeniHal, int esDurumu, int cocukSayisi) {
  Para p = kAgiTemelYuzde;
  const bool evli = medeniHal == QLatin1String("Evli");
  if (evli && (esDurumu == 1 || esDurumu == 4)) p += kAgiEsYuzdesi;
  if (evli || medeniHal == QLatin1String("Dul") || medeniHal == QStringLiteral("Bekar(Boş)")) {
    for (int i = 1; i <= cocukSayisi; ++i)
      p += i <= 2 ? kAgiIlkIkiCocukYuzdesi : i == 3 ? kAgiUcuncuCocukYuzdesi : kAgiDigerCocukYuzdesi;
  }
  return p;
}

Para AsgariGecimIndirimiTutari(const Para& asgariBrut, const Para& yuzde, int ilkDilimOrani, long katsayi) {
  const auto yuvarla = [katsayi](double d) {
    return genelmodule::RoundByCoefficient(Para::fromDoubleBankers(d), katsayi);
  };
  const Para w = genelmodule::RoundByCoefficient(asgariBrut, katsayi);
  Para a = yuvarla((w * 12 * yuzde).toDouble() / 100.0);
  a = yuvarla((a * Para(ilkDilimOrani)).toDouble() / 100.0);
  return yuvarla(a.toDouble() / 12.0);
}

Para AsgariGecimIndirimiHesapla(KisiHesabi& h, const HesapBaglami& b, const Para& tavan) {
  const MotorPersonelKaydi& p = h.Personel;
  const Para w = yuvarla(h, b.ay.Sabit.Sb_AsgariUcretBrutTutar());
  const Para yuzde = AgiYuzdesi(p.Per_MedeniHal.trimmed(), p.Per_Es_Durumu, p.Per_CocukSayisi_18_Ustu);
  const Para oran(b.ay.AktifAyIlkDilimOrani);
  Para a;
  if (h.PersonelTuru == 11 && h.IskurVergiYuvarlamasi) {
    a = Para::fromDoubleBankers((w * 12 * yuzde).toDouble() / 100.0);
    a = Para::fromDoubleBankers((a * oran).toDouble() / 100.0);
    a = Para::fromDoubleBankers(a.toDouble() / 12.0);
  } else {
    a = AsgariGecimIndirimiTutari(w, yuzde, b.ay.AktifAyIlkDilimOrani, h.YuvarlamaKatsayisi);
  }
  const KistelSecenekleri& k = b.ayarlar.Kistel;
  if (!k.AgiGvKontroluYapma) {
    const Para sinir = tavan.isZero() ? h.Sonuc.Per_GelirVergisi : tavan;
    a = enKucuk(a, sinir);
  } else {
    if (k.AyGun > 0) a = Para::fromDoubleBankers(a.toDouble() / k.AyGun * k.FarkGun);
    a = yuvarla(h, a);
  }
  return a;
}

void DilimVergilerindenDus(HesapSonucu& s, Para tutar) {
  Para* vergiler[] = {&s.Per_GelirVergisi1, &s.Per_GelirVergisi2, &s.Per_GelirVergisi3, &s.Per_GelirVergisi4,
                      &s.Per_GelirVergisi5};
  for (Para* v : vergiler) {
    if (*v < tutar) {
      tutar -= *v;
      *v = Para();
    } else {
      *v -= tutar;
      return;
    }
  }
}

void AsgariGecimIndirimiMahsupEt(KisiHesabi& h, const HesapBaglami& b) {
  h.AgiTutari = Para();
  if (b.ayarlar.dahil(KesintiSatiri::AsgariGecimIndirimi)) h.AgiTutari = AsgariGecimIndirimiHesapla(h, b);
  if (h.AgiTutari > Para()) DilimVergilerindenDus(h.Sonuc, h.AgiTutari);
  h.Sonuc.Per_GelirVergisi -= h.AgiTutari;
}

}  // namespace Hesaplama
