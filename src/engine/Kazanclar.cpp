#include "engine/Kazanclar.h"

#include <algorithm>

#include "common/Hata.h"
#include "engine/AileCocukYardimi.h"
#include "engine/DigerKazanclar.h"
#include "engine/Emeklilik.h"
#include "engine/KazancSabitleri.h"
#include "engine/KazancYardimcilari.h"
#include "engine/SgkPrimleri.h"
#include "engine/SozlesmeliUcret.h"
#include "engine/TazminatKalemleri.h"
#include "engine/YabanciDil.h"

namespace Hesaplama {

namespace {

// A gated amount: computed, then 0 when the run leaves the row out.
Para gecit(const HesapBaglami& b, KazancSatiri satir, const Para& tutar) {
  return b.ayarlar.dahil(satir) ? tutar : Para();
}

}  // namespace

Para MaasTutariHesapla(const KisiHesabi& h, const HesapBaglami& b) {
  double v = h.Sonuc.Per_FiiliGosterge * b.ay.Sabit.Sb_Maas_Katsayisi();
  if (h.Personel.Per_Vekilmi)
    v = v * 2 / 3;
  else
    v = MaasOraniUygula(h, v);
  v = IkiOndalik(v);
  return Yuvarla(h, h.GunOrani * v);
}

Para TabanAylikHesapla(const KisiHesabi& h, const HesapBaglami& b) {
  const auto& s = b.ay.Sabit;
  Para t = Tutar(s.Sb_Taban_Aylik_Gosterge().toDouble() * s.Sb_Taban_Aylik_Katsayi());
  if (h.Personel.Per_Vekilmi) {
    t = Yuvarla(h, 2 * Yuvarla(h, t).toDouble() / 3);
  } else {
    if (h.Personel.Per_Maas_Orani > 0) t = Yuvarla(h, h.Personel.Per_Maas_Orani * t.toDouble() / 100);
    if (h.MaasOraniEsas.kesir()) t = Yuvarla(h, h.MaasOraniEsas.pay() * t.toDouble() / h.MaasOraniEsas.payda());
  }
  t = Yuvarla(h, t);
  return Yuvarla(h, h.GunOrani * t.toDouble());
}

Para KidemAylikHesapla(const KisiHesabi& h, const HesapBaglami& b) {
  const auto& s = b.ay.Sabit;
  const int yil = std::min(h.Personel.Per_KidemYili, kKidemYiliSiniri);
  double k = IkiOndalik(s.Sb_Maas_Katsayisi() * s.Sb_Kidem_Aylik_Puani().toDouble() * yil);
  if (h.Personel.Per_Vekilmi)
    k = 2 * k / 3;
  else
    k = MaasOraniUygula(h, k);
  const Para t = Yuvarla(h, k);
  return Yuvarla(h, h.GunOrani * t.toDouble());
}

Para SabitEkOdemeHesapla() { return Para(); }

Para IlaveOdemeHesapla(KisiHesabi& h, const HesapBaglami& b) {
  if (h.PersonelTuru != 0 && h.PersonelTuru != 10) return Para();
  const auto& s = b.ay.Sabit;
  Para v = Tutar(double(s.Sb_IlaveOdeme_Gostergesi()) * s.Sb_Maas_Katsayisi());
  if (h.Personel.Per_Maas_Orani > 0) v = Tutar(h.Personel.Per_Maas_Orani * v.toDouble() / 100);
  if (h.PersonelTuru == 10) v = RaporKesintisiUygula(h, b, v);
  return Yuvarla(h, h.GunOrani * Yuvarla(h, v).toDouble());
}

void KararnameUcretiHesapla(KisiHesabi& h, const HesapBaglami& b) {
  HesapSonucu& r = h.Sonuc;
  r.Per_Tutar = r.Per_EkTutar = r.Per_TabanAylik = r.Per_KidemAylik = r.Per_isGuclugu = Para();
  const GorevTanimi* g = b.ay.Kazanc.Gorev(h.Personel.Per_Gorev);
  if (!g) return;
  const double k = b.ay.Sabit.Sb_Maas_Katsayisi();
  r.Per_Tutar = Tutar(IkiOndalik(g->UcretGostergesi666 * k));
  r.Per_EkTutar = Tutar(IkiOndalik(g->TazminatGostergesi666 * k));
  if (Aciga(h) && h.MaasOraniEsas.kesir()) {
    r.Per_Tutar = KesirUygula(h, r.Per_Tutar);
    r.Per_EkTutar = KesirUygula(h, r.Per_EkTutar);
  }
}

void KazanclarAdimi(KisiHesabi& h, const HesapBaglami& b) {
  MaasOraniDenetle(h.HesapPersonelNo, h.MaasOraniEsas, QStringLiteral("Hesaplama:KazanclariHesapla"));
  HesapSonucu& r = h.Sonuc;
  const bool sozlesmeli = SozlesmeliTur(h.PersonelTuru);

  // 1. The benchmark-pay values start at 0.
  h.EmekliyeEsasTazminatToplami = Para();
  h.ATipiTazminatTutari = h.BTipiTazminatTutari = h.ATipiVergiTavanTutari = Para();
  h.ATipiTazminatOrani = 0;

  // 2. The retirement-base values of items 3..10 (each item applies its own switch).
  for (int kalem = 3; kalem <= 10; ++kalem)
    h.EmekliyeEsasTazminatToplami += TazminatlariHesapla(h, b, kalem, true, TazminatKipi::Emekli);

  // 3. Base salary by kind.
  if (sozlesmeli) {
    r.Per_Sozlesme_Tutari = gecit(b, KazancSatiri::Tutar, SozlesmeliUcretHesapla(h, b));
    h.EmekliTabanAylik = gecit(b, KazancSatiri::TabanAylik, TabanAylikHesapla(h, b));
    h.EmekliKidemAylik = gecit(b, KazancSatiri::KidemAylik, KidemAylikHesapla(h, b));
  } else {
    r.Per_Tutar = gecit(b, KazancSatiri::Tutar, MaasTutariHesapla(h, b));
    r.Per_EkTutar = gecit(b, KazancSatiri::EkTutar, TazminatlariHesapla(h, b, 1, true));
    r.Per_TabanAylik = gecit(b, KazancSatiri::TabanAylik, TabanAylikHesapla(h, b));
    r.Per_KidemAylik = gecit(b, KazancSatiri::KidemAylik, KidemAylikHesapla(h, b));
    h.EmekliTabanAylik = r.Per_TabanAylik;
    h.EmekliKidemAylik = r.Per_KidemAylik;
    r.Per_isGuclugu = gecit(b, KazancSatiri::IsGuclugu, TazminatlariHesapla(h, b, 2, true));
  }

  // 4. Decree-law staff are paid by the indicators of their duty (no day ratio, no switch).
  if (h.Personel.Per_666) KararnameUcretiHesapla(h, b);

  // 5.-9. Child and family allowance, extra payment, fixed extra and additional payment.
  r.Per_CocukYardimi = CocukYardimiHesapla(h, b);
  r.Per_AileYardimi = gecit(b, KazancSatiri::AileYardimi, AileYardimiHesapla(h, b));
  r.Per_EkOdemeTutari = gecit(b, KazancSatiri::EkOdeme, EkOdemeHesapla(h, b));
  r.Per_SabitEkOdeme = SabitEkOdemeHesapla();
  r.Per_IlaveOdeme = IlaveOdemeHesapla(h, b);

  // 10. Collective-agreement payment.
  // (A person of no union is paid none anyway: the union row is looked up only for members.)
  h.SendikaYardimiOdenir =
      h.Personel.Per_Sendika_Adi.trimmed().isEmpty() || SendikaYardimiOdenirMi(b, h.HesapPersonelNo);
  if (h.SendikaYardimiOdenir)
    r.Per_SendikaYardimi = gecit(b, KazancSatiri::SendikaYardimi, SendikaYardimiHesapla(h, b));

  // 11. Compensation items: slot 1 the additional-indicator amount, slot 2 the hardship pay (which
  // item 3 then takes over; both stay counted in the total), items 3..10 in slots 2..9.
  h.TazminatToplam = Para();
  if (!sozlesmeli) {
    auto& t = h.TazminatTutarlari;
    t[1] = gecit(b, KazancSatiri::EkTutar, r.Per_EkTutar);
    t[2] = gecit(b, KazancSatiri::IsGuclugu, r.Per_isGuclugu);
    h.TazminatToplam = t[1] + t[2];
    h.ATipiTazminatTutari = h.BTipiTazminatTutari = h.ATipiVergiTavanTutari = Para();
    h.ATipiTazminatOrani = 0;
    for (int kalem = 3; kalem <= 10; ++kalem) {
      const Para v = TazminatlariHesapla(h, b, kalem, true);
      t[size_t(kalem - 1)] = b.ayarlar.tazminatDahil(kalem) ? v : Para();
      h.TazminatToplam += t[size_t(kalem - 1)];
    }
  }

  // 12. Foreign-language allowance.
  r.Per_DilTazminati = DilTazminatiHesapla(h, b);

  // 13. Food allowance, housing and office compensation.
  r.Per_TayinBedeli = gecit(b, KazancSatiri::TayinBedeli, TayinBedeliHesapla(h, b));
  r.Per_LojmanTazminati = gecit(b, KazancSatiri::LojmanTazminati, LojmanTazminatiHesapla(h, b));
  r.Per_MakamTazminati = gecit(b, KazancSatiri::MakamTazminati, MakamTazminatiHesapla(h, b));
  if (h.Personel.Per_15102008Sonrasi) h.EmekliyeEsasTazminatToplami += r.Per_MakamTazminati;

  // 14. Retirement and SGK shares.
  if (SgkPrimliTur(h.PersonelTuru)) {
    if (b.ayarlar.dahil(KazancSatiri::EmekliSgk)) {
      SgkPrimleriHesapla(h, b);
    } else {
      r.Per_EmekliKesenekDevlet = r.Per_EmekliKesenekPersonel = r.Per_TazminatDevlet = r.Per_TazminatPersonel = Para();
      r.Per_YaslilikPrimiDevlet = r.Per_SaglikPrimiDevlet = r.Per_YaslilikPrimiKisi = r.Per_SaglikPrimiKisi = Para();
      r.Per_KisaVadeliDevlet = Para();
    }
  } else {
    EmeklilikBlogu(h, b);
    r.Per_tasarrufmatrahi = r.Per_TasarrufDevlet = Para();
  }

  // 15. Second-duty pay.
  r.Per_2Gorev = gecit(b, KazancSatiri::IkinciGorev, IkinciGorevHesapla(h, b));

  // 16. Entry increase.
  if (h.Personel.Per_15102008Sonrasi) {
    h.TerfiArtisTutari = 0;
    r.Per_GirisArtisi = Para();
  } else if (h.TerfiMaastaUygulandi) {
    r.Per_GirisArtisi = Tutar(h.TerfiArtisTutari);
  } else {
    r.Per_GirisArtisi = GirisArtisiHesapla(h);
  }

  // 17.
  r.Per_asgariucretFarki = r.Per_saymanlikara = Para();
  r.Per_OzelSigorta = h.Personel.Per_Ozel_Sigorta;
  r.Per_AsgariGecimIndirimi = Para();

  // 18. Benchmark-salary staff (a letter-A item, else a letter-B item) are paid by the item: the
  // salary parts and the first two compensation slots go, and the total is that of slots 2..9.
  const bool aTipi = h.ATipiTazminatTutari > Para();
  if (aTipi || h.BTipiTazminatTutari > Para()) {
    if (aTipi) r.Per_Tutar = r.Per_TabanAylik = Para();
    r.Per_EkTutar = r.Per_KidemAylik = r.Per_isGuclugu = Para();
    h.TazminatTutarlari[1] = h.TazminatTutarlari[2] = Para();
    h.TazminatToplam = Para();
    if (!sozlesmeli)
      for (size_t i = 2; i < 10; ++i) h.TazminatToplam += h.TazminatTutarlari[i];
  }
}

}  // namespace Hesaplama
