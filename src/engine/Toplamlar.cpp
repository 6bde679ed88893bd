#include "engine/Toplamlar.h"

#include "engine/AsgariGecim.h"
#include "engine/PersonelTurleri.h"
#include "engine/Icra.h"
#include "engine/KesintiOrtak.h"
#include "engine/KesintiSabitleri.h"
#include "engine/SendikaBes.h"

namespace Hesaplama {

namespace {
bool sozlesmeliSgk(int tur) { return TazminatPaylariAyri(tur); }
}  // namespace

Para GelirlerToplamiHesapla(const KisiHesabi& h) {
  const HesapSonucu& s = h.Sonuc;
  Para t = s.Per_Tutar + s.Per_TabanAylik + s.Per_KidemAylik + s.Per_Sozlesme_Tutari + s.Per_DilTazminati +
           s.Per_EmekliKesenekDevlet + s.Per_AileYardimi + s.Per_CocukYardimi + s.Per_2Gorev + s.Per_TasarrufDevlet +
           s.Per_MakamTazminati + s.Per_asgariucretFarki + s.Per_saymanlikara + h.TazminatToplam +
           s.Per_LojmanTazminati + s.Per_TayinBedeli + s.Per_GirisArtisi + s.Per_EkOdemeTutari + s.Per_SendikaYardimi +
           s.Per_YaslilikPrimiDevlet + s.Per_SaglikPrimiDevlet + s.Per_KisaVadeliDevlet + s.Per_SabitEkOdeme +
           s.Per_IlaveOdeme;
  if (sozlesmeliSgk(h.PersonelTuru)) t += s.Per_TazminatDevlet;
  return t;
}

Para KesintiToplamiHesapla(KisiHesabi& h) {
  HesapSonucu& s = h.Sonuc;
  for (Para* p : {&s.Per_GelirVergisi, &s.Per_DamgaVergisi, &s.Per_BireyselEmeklilikKesintisi, &s.Per_TasarrufDevlet,
                  &s.Per_Ilksan, &s.Per_Ikraz, &s.Per_Nafaka, &s.Per_AskerlikBorcu, &s.Per_LojmanKesintisi,
                  &s.Per_Kefalet, &s.Per_OyakKesintisi, &s.Per_GirisArtisKesintisi, &s.Per_sendikaaidati,
                  &h.DigerKesintilerToplami, &s.Per_silahkesintisi, &s.Per_IlksanIkraz})
    *p = p->roundHalfAwayFromZero(2);
  Para t = s.Per_GelirVergisi + s.Per_DamgaVergisi + s.Per_EmekliKesenekPersonel + s.Per_EmekliKesenekDevlet +
           s.Per_YaslilikPrimiDevlet + s.Per_SaglikPrimiDevlet + s.Per_YaslilikPrimiKisi + s.Per_SaglikPrimiKisi +
           s.Per_KisaVadeliDevlet + s.Per_TasarrufDevlet + s.Per_Ilksan + s.Per_Ikraz + s.Per_IlksanIkraz +
           s.Per_Nafaka + s.Per_AskerlikBorcu + s.Per_LojmanKesintisi + s.Per_Kefalet + s.Per_OyakKesintisi +
           s.Per_GirisArtisKesintisi + s.Per_sendikaaidati + h.DigerKesintilerToplami + s.Per_silahkesintisi +
           s.Per_BireyselEmeklilikKesintisi;
  if (sozlesmeliSgk(h.PersonelTuru)) t += s.Per_TazminatDevlet + s.Per_TazminatPersonel;
  return t;
}

Para DisiplinCezasiHesapla(const KisiHesabi& h) {
  const Para pay = h.Personel.Per_Disiplin_Cezasi1, payda = h.Personel.Per_Disiplin_Cezasi2;
  if (payda.isZero()) return Para();
  const HesapSonucu& s = h.Sonuc;
  const Para matrah = s.Per_GelirlerToplami - (s.Per_AileYardimi + s.Per_CocukYardimi + s.Per_EkOdemeTutari +
                                               s.Per_SendikaYardimi + s.Per_EmekliKesenekDevlet +
                                               s.Per_YaslilikPrimiDevlet + s.Per_SaglikPrimiDevlet +
                                               s.Per_KisaVadeliDevlet);
  return yuvarla(h, (pay * matrah).toDouble() / payda.toDouble());
}

void OzellestirmeFarkiHesapla(KisiHesabi& h, const HesapBaglami& b) {
  if (h.OzellestirmeToplami.isZero() || !b.ayarlar.Kalemler.dahil(KazancSatiri::OzellestirmeFarki)) return;
  HesapSonucu& s = h.Sonuc;
  const Para hedef = yuvarla(h, h.OzellestirmeToplami.mulRate(h.GunOrani));
  const Para v = s.Per_GelirlerToplami - s.Per_DamgaVergisi - s.Per_EmekliKesenekDevlet - s.Per_EmekliKesenekPersonel -
                 s.Per_YaslilikPrimiDevlet - s.Per_SaglikPrimiDevlet - s.Per_YaslilikPrimiKisi -
                 s.Per_SaglikPrimiKisi - s.Per_KisaVadeliDevlet - s.Per_GelirVergisi - s.Per_AileYardimi -
                 s.Per_CocukYardimi - s.Per_VergiIadesi + h.RaporKesintisiToplami;
  if (h.Tur != HesapTuru::Fark && v < hedef) {
    double fark = (hedef - v).toDouble() + s.Per_SendikaYardimi.toDouble();
    // Suspended staff on a fraction of their pay get that fraction of it.
    if (h.IslemKodu == QLatin1String("06") && h.MaasOraniEsas.kesir())
      fark = fark * h.MaasOraniEsas.pay() / h.MaasOraniEsas.payda();
    s.Per_OzellestirmeFarki = fark;
    s.Per_GelirlerToplami += Para::fromDoubleBankers(fark);
  }
  if (b.ay.Sabit.Sb_OzellestirmeDamgaKes()) {
    const Para d = yuvarla(h, ikiOndalik(double(b.ay.AktifAy.Sb_Damga_Vergisi_Orani()) * s.Per_OzellestirmeFarki / 1000.0));
    s.Per_DamgaVergisi += d;
    s.Per_KesintilerToplami += d;
  }
}

void ToplamVeNetHesapla(KisiHesabi& h, const HesapBaglami& b) {
  HesapSonucu& s = h.Sonuc;
  s.Per_GelirlerToplami = GelirlerToplamiHesapla(h);
  s.Per_disiplincezasi = b.ayarlar.dahil(KesintiSatiri::DisiplinCezasi) ? DisiplinCezasiHesapla(h) : Para();
  s.Per_KesintilerToplami = KesintiToplamiHesapla(h) + s.Per_disiplincezasi;
  OzellestirmeFarkiHesapla(h, b);
  s.Per_Net = s.Per_GelirlerToplami - s.Per_KesintilerToplami;
  // Dues on the net pay can only be found now.
  if (s.Per_sendikaaidati.isZero()) {
    const Para v = b.ayarlar.dahil(KesintiSatiri::SendikaAidati) ? SendikaAidatiHesapla(h, b) : Para();
    s.Per_sendikaaidati = v;
    s.Per_Net -= v;
    s.Per_KesintilerToplami += v;
  }
  s.Per_Icra = IcraKesintisiHesapla(h, b);
  s.Per_Net -= s.Per_Icra;
  s.Per_KesintilerToplami += s.Per_Icra;
}

std::optional<Para> NetAsgariUcret(int yil) {
  for (const NetAsgariUcretSatiri& s : NetAsgariUcretler())
    if (s.yil == yil) return s.tutar;
  return std::nullopt;
}

void NetAsgariTamamla(KisiHesabi& h, const HesapBaglami& b) {
  const std::optional<Para> asgari = NetAsgariUcret(b.donem.yil());
  if (!asgari) return;
  HesapSonucu& s = h.Sonuc;
  const Para net = GelirlerToplamiHesapla(h) -
                   (s.Per_GelirVergisi + s.Per_DamgaVergisi + s.Per_EmekliKesenekPersonel + s.Per_EmekliKesenekDevlet +
                    s.Per_TazminatDevlet + s.Per_TazminatPersonel + s.Per_YaslilikPrimiDevlet +
                    s.Per_SaglikPrimiDevlet + s.Per_YaslilikPrimiKisi + s.Per_SaglikPrimiKisi +
                    s.Per_KisaVadeliDevlet);
  if (net >= *asgari) return;
  // The net pay rises by what the income tax gives up; the tax is not taken below 0.
  const Para t = enKucuk(*asgari - net, enBuyuk(s.Per_GelirVergisi, Para()));
  if (!(t > Para())) return;
  DilimVergilerindenDus(s, t);
  s.Per_GelirVergisi -= t;
  h.AgiTutari += t;
  s.Per_VergiIadesi = h.AgiTutari;
  s.Per_aylikindirimtoplami += t;
}

}  // namespace Hesaplama
