#include "engine/TazminatKalemleri.h"

#include <algorithm>

#include "engine/KazancYardimcilari.h"

namespace Hesaplama {

namespace {

bool giyimMi(const QString& ad) {
  return ad.startsWith(QLatin1String("Giyim")) || ad.startsWith(QLatin1String("Elbise"));
}

// The amount of a formula letter of items 3..10; every product taken to two decimals. Letter A
// also sets the item's tax ceiling.
Para harfTutari(KisiHesabi& h, const HesapBaglami& b, const QString& harf, const MGenel::UnvanTazminati& deger) {
  const auto& s = b.ay.Sabit;
  const double k = s.Sb_Maas_Katsayisi();
  const double e = s.Sb_En_Yuksek_Devlet_Memuru_Gostergesi().toDouble();
  const double kg = s.Sb_Gucluk_Katsayisi();
  const double ka = s.Sb_AdliyeTavani().toDouble();
  const double puan = deger.Sb_Puan;
  const float oran = float(deger.Sb_Oran);
  const auto iki = [](double v) { return Tutar(IkiOndalik(v)); };
  if (harf == QLatin1String("P")) return iki(puan * e * k);
  if (harf == QLatin1String("O")) return iki(oran * (e * k) / 100);
  if (harf == QLatin1String("A")) {
    const Para tavan = MaasOraniUygula(h, Tutar(s.Sb_AdliyeVergiTavani().toDouble() * oran / 100));
    h.ATipiVergiTavanTutari = Yuvarla(h, h.GunOrani * tavan.toDouble());
    return iki(ka * oran / 100);
  }
  if (harf == QLatin1String("B")) {
    if (oran == 25) return iki(ka * 25 / 100);
    return h.ATipiTazminatTutari > Para() ? iki(h.ATipiTazminatTutari.toDouble() * oran / 100) : Para();
  }
  if (harf == QLatin1String("C")) {
    if (puan == 0) return Para();
    // The earnings rows 1 and 2 are tested as they stand, also outside a run.
    const auto& kalemler = b.ayarlar.Kalemler;
    const double g = (kalemler.dahil(KazancSatiri::Tutar) ? h.Sonuc.Per_FiiliGosterge : 0) +
                     (kalemler.dahil(KazancSatiri::EkTutar) ? h.Sonuc.Per_FiiliEkGosterge : 0);
    return iki(g * k / 2);
  }
  if (harf == QLatin1String("E")) return iki(puan * k);
  if (harf == QLatin1String("G")) return iki(puan * kg);
  return deger.Sb_Tutar;  // T and any other letter: the amount
}

}  // namespace

Para TazminatlariHesapla(KisiHesabi& h, const HesapBaglami& b, int kalem, bool kesintiVar, TazminatKipi kip) {
  const TazminatTanimi* d = b.ay.Kazanc.Tazminat(kalem);
  if (!d) return Para();
  h.TazminatAdlari[size_t(kalem - 1)] = d->Sb_Tazminat_Adi;
  h.RaporKesintisiEklenir = kip == TazminatKipi::Odeme;
  if (giyimMi(d->Sb_Tazminat_Adi)) h.GiyimTazminatiVar = true;

  const MotorPersonelKaydi& p = h.Personel;
  int derece = p.Per_Derece;
  switch (kip) {
    case TazminatKipi::DamgaVergisi:
      if (!d->Sb_Dv_Dahil) return Para();
      break;
    case TazminatKipi::GelirVergisi:
      if (!d->Sb_Gv_Dahil) return Para();
      break;
    case TazminatKipi::Emekli:
      if (p.Per_15102008Sonrasi) {
        if (d->Sb_EmKes_Yok) return Para();
        kesintiVar = false;
      } else if (!d->Sb_EmekKes_Dahil) {
        return Para();
      }
      derece = p.Per_Muktesep_Derece;
      break;
    case TazminatKipi::Odeme:
      break;
  }

  const auto deger = b.ay.HesapUnvanlari.bul(p.Per_Gorev.trimmed(), kalem, derece);
  if (!deger) return Para();
  const auto& s = b.ay.Sabit;

  if (kalem == 1) {
    if (!b.ayarlar.dahil(KazancSatiri::EkTutar)) return Para();
    Para v = Tutar(deger->Sb_Puan * s.Sb_Maas_Katsayisi());
    if (p.Per_Vekilmi)
      v = Tutar(2 * v.toDouble() / 3);
    else
      v = MaasOraniUygula(h, v);
    return Yuvarla(h, h.GunOrani * v.toDouble());
  }

  if (kalem == 2) {
    if (!b.ayarlar.dahil(KazancSatiri::IsGuclugu)) return Para();
    Para v = Tutar(IkiOndalik(deger->Sb_Puan * s.Sb_Gucluk_Katsayisi()));
    if (Aciga(h)) v = MaasOraniUygula(h, v);
    if (kesintiVar && d->Sb_RaporKes_Dahil)
      v = TazminatRaporKesintisi(h, b, Yuvarla(h, v), d->Sb_Taz_Izin_Sinir, d->Sb_Taz_Izin_Kes_Oran,
                                 d->Sb_HeyetRap_Dahil);
    return Yuvarla(h, h.GunOrani * v.toDouble());
  }

  if (!b.ayarlar.tazminatDahil(kalem)) return Para();
  const QString& harf = d->Sb_Taz_Tip;
  const bool bHarfi = harf == QLatin1String("B");
  Para v = harfTutari(h, b, harf, *deger);
  if (Aciga(h)) {
    if (kip != TazminatKipi::Emekli)
      v = MaasOraniUygula(h, v);
    else if (!bHarfi && (p.Per_Maas_Orani > 0 || h.MaasOraniEsas.kesir()))
      v = Tutar(v.toDouble() / 2);
  }
  if (!bHarfi) v = Yuvarla(h, h.GunOrani * v.toDouble());
  if (kesintiVar && d->Sb_RaporKes_Dahil)
    v = TazminatRaporKesintisi(h, b, v, d->Sb_Taz_Izin_Sinir, d->Sb_Taz_Izin_Kes_Oran, d->Sb_HeyetRap_Dahil);
  v = Yuvarla(h, v);
  if (harf == QLatin1String("A")) {
    h.ATipiTazminatTutari = v;
    h.ATipiTazminatOrani = float(deger->Sb_Oran);
  } else if (bHarfi) {
    if (h.ATipiTazminatTutari.isZero()) v = Yuvarla(h, h.GunOrani * v.toDouble());
    h.BTipiTazminatTutari = v;
  }
  if (p.Per_666 && kip != TazminatKipi::Emekli) return Para();
  return v;
}

bool IsGucluguPuaniEksik(const KisiHesabi& h, const HesapBaglami& b) {
  const MotorPersonelKaydi& p = h.Personel;
  if (h.PersonelTuru != 0 || p.Per_666 || !b.ayarlar.dahil(KazancSatiri::IsGuclugu) || p.Per_Gorev.trimmed().isEmpty())
    return false;
  const auto deger = b.ay.HesapUnvanlari.bul(p.Per_Gorev.trimmed(), 2, p.Per_Derece);
  return !deger || deger->Sb_Puan <= 0;
}

Para TazminatRaporKesintisi(KisiHesabi& h, const HesapBaglami& b, const Para& tutar, int sinir, float oran,
                            bool heyetDahil) {
  if (!b.ayarlar.Kalemler.dahil(KesintiSatiri::RaporKesintisi)) return tutar;
  if (oran == 0 && sinir == 0) {
    sinir = int(b.ay.Sabit.Sb_Rapor_Siniri().toLongBankers());
    oran = float(b.ay.Sabit.Sb_Rapor_Orani().toDouble() / 100);
  }
  const MotorPersonelKaydi& p = h.Personel;
  const int onceki = p.Per_Toplam_Rapor_Gun, buAy = p.Per_Bu_Ay_Rapor_Gun;
  const double heyet = p.Per_Heyet_Rapor_Gun;
  Para kesinti;
  if (heyetDahil) kesinti = Tutar(tutar.toDouble() / 30 * heyet * oran);
  if (sinir < onceki + buAy) {
    const int gun = sinir < onceki ? buAy : onceki + buAy - sinir;
    kesinti = Tutar(kesinti.toDouble() + tutar.toDouble() / 30 * gun * oran);
  }
  if (h.RaporKesintisiEklenir)
    h.RaporKesintisiToplami += Yuvarla(h, kesinti);
  else
    h.RaporKesintisiEklenir = true;
  // A cut is never more than the amount.
  return std::max(Para(), Yuvarla(h, tutar - kesinti));
}

}  // namespace Hesaplama
