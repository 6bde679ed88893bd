#include "engine/Emeklilik.h"

#include <algorithm>

#include "engine/KazancSabitleri.h"
#include "engine/KazancYardimcilari.h"
#include "engine/TabanTamamlama.h"

namespace Hesaplama {

namespace {

// The retirement-fund rates of the person: in the month of first entry of staff insured before
// 15.10.2008 the first-entry rate takes the place of both (the month's own rates are not changed).
struct KesenekOranlari {
  double devlet = 0, personel = 0;
};
KesenekOranlari kesenekOranlari(const KisiHesabi& h, const HesapBaglami& b) {
  if (!h.Personel.Per_15102008Sonrasi && h.IslemKodu == QLatin1String("01")) {
    const double ilk = KazancParametreleriOku(b).EmekIlkKes;
    return {ilk, ilk};
  }
  return {b.ay.Sabit.Sb_Emekli_Kesenek_Devlet().toDouble(), b.ay.Sabit.Sb_Emekli_Kesenek_Personel().toDouble()};
}

// A share at rate `oran` % of `matrah`, rounded.
Para pay(const KisiHesabi& h, double oran, const Para& matrah) { return Yuvarla(h, oran * matrah.toDouble() / 100); }

bool acik(const HesapBaglami& b) { return b.ayarlar.dahil(KazancSatiri::EmekliSgk); }

// dr30 x amount / dr: a month amount of the day ratio brought to the 30-day ratio. With no day to
// pay (both ratios 0) there is nothing to bring.
double otuzGuneGore(const KisiHesabi& h, double tutar) {
  return h.GunOrani == 0 ? 0 : h.GunOrani30 * tutar / h.GunOrani;
}

Para tazminatMatrahi(KisiHesabi& h, const HesapBaglami& b, double a, bool devlet) {
  if (h.TerfiMaastaUygulandi && h.Tur == HesapTuru::Normal && h.TerfiArtisTutari != 0 && h.TerfiEmekliEkGosterge > 0)
    a = h.TerfiEmekliEkGosterge;
  double oran = 0;
  for (const Sabitler::EmekliTazminatOrani& bant : b.ay.Kazanc.EmekliTazminatBantlari)
    if (bant.Sb_Baslangic_EkGosterge.toDouble() <= a && a <= bant.Sb_Bitis_EkGosterge.toDouble()) {
      oran = bant.Sb_Emekli_Taz_Oran.toDouble();
      break;
    }
  const auto& s = b.ay.Sabit;
  double v = (oran / 100) * s.Sb_En_Yuksek_Devlet_Memuru_Gostergesi().toDouble() * s.Sb_Maas_Katsayisi();
  if (!Aciga(h)) {
    v = MaasOraniUygula(h, v);
  } else {
    if (devlet) h.TamDevletTazminatMatrahi = Yuvarla(h, h.GunOrani * v);
    if (h.Personel.Per_Maas_Orani > 0 || h.MaasOraniEsas.kesir()) v = v / 2;
  }
  if (h.Personel.Per_Vekilmi && !KazancParametreleriOku(b).VekilEmTaz) v = v * 0.6666666666666666;
  if (h.Tur == HesapTuru::Fark) v = h.GunOrani * v;
  const Para sonuc = Yuvarla(h, v);
  if (devlet && !Aciga(h)) h.TamDevletTazminatMatrahi = sonuc;
  return sonuc;
}

// Steps 2 to 4 of the retirement block; `kistas` lets step 3 take the benchmark-salary base.
void bloginOrtasi(KisiHesabi& h, const HesapBaglami& b, bool kistas) {
  HesapSonucu& r = h.Sonuc;
  if (h.Personel.Per_15102008Sonrasi) {
    r.Per_tazminatmatrahi_personel = r.Per_tazminatmatrahi_devlet = h.TamDevletTazminatMatrahi = Para();
    r.Per_TazminatDevlet = r.Per_TazminatPersonel = Para();
  } else {
    if (acik(b)) {
      r.Per_tazminatmatrahi_personel = TazminatMatrahiPersonelHesapla(h, b, r.Per_EmekliEkGosterge);
      r.Per_tazminatmatrahi_devlet = TazminatMatrahiDevletHesapla(h, b, r.Per_EmekliEkGosterge);
      h.TazminatMatrahFarki = r.Per_tazminatmatrahi_personel - r.Per_tazminatmatrahi_devlet;
    } else {
      r.Per_tazminatmatrahi_personel = r.Per_tazminatmatrahi_devlet = h.TamDevletTazminatMatrahi = Para();
    }
    r.Per_TazminatDevlet = TazminatDevletHesapla(h, b);
    r.Per_TazminatPersonel = TazminatPersonelHesapla(h, b);
  }
  if (acik(b)) {
    h.EmekliKesenekMatrahi = EmekliMatrahHesapla(h, b);
    if (kistas && h.Personel.Per_15102008Sonrasi && h.ATipiTazminatOrani > 0)
      h.EmekliKesenekMatrahi = KistasAylikMatrahHesapla(h, b);
  } else {
    h.EmekliKesenekMatrahi = Para();
  }
  r.Per_EmekliKesenekDevlet = acik(b) ? EmekliKesenekDevletHesapla(h, b) : Para();
}

}  // namespace

void EmeklilikBlogu(KisiHesabi& h, const HesapBaglami& b) {
  HesapSonucu& r = h.Sonuc;
  // The state share without the acquired extra additional indicator.
  const bool ilave = h.MuktesepIlaveEkGosterge > 0;
  Para ilavesiz;
  if (ilave) {
    const double ekGosterge = r.Per_EmekliEkGosterge;
    r.Per_EmekliEkGosterge = ekGosterge - h.MuktesepIlaveEkGosterge;
    ilavesiz = EmekliKesenekleriHesapla(h, b);
    r.Per_EmekliEkGosterge = ekGosterge;
  }
  bloginOrtasi(h, b, true);
  r.Per_EmekliKesenekPersonel = acik(b) ? EmekliKesenekPersonelHesapla(h, b) : Para();
  // The state pays the personnel premiums on the shortfall to the minimum wage.
  if (h.AsgariUcretFarkPrimleri[0] > Para()) r.Per_YaslilikPrimiDevlet += h.AsgariUcretFarkPrimleri[0];
  if (h.AsgariUcretFarkPrimleri[1] > Para()) r.Per_SaglikPrimiDevlet += h.AsgariUcretFarkPrimleri[1];
  // The person pays the state share that the acquired extra additional indicator causes.
  if (ilave) {
    const Para fark = r.Per_EmekliKesenekDevlet - ilavesiz;
    r.Per_EmekliKesenekDevlet = ilavesiz;
    if (fark > Para()) r.Per_EmekliKesenekPersonel += fark;
  }
}

Para EmekliKesenekleriHesapla(KisiHesabi& h, const HesapBaglami& b) {
  bloginOrtasi(h, b, false);
  return h.Sonuc.Per_EmekliKesenekDevlet;
}

Para EmekliMatrahHesapla(KisiHesabi& h, const HesapBaglami& b) {
  const auto& s = b.ay.Sabit;
  const MotorPersonelKaydi& p = h.Personel;
  HesapSonucu& r = h.Sonuc;
  const double k = s.Sb_Maas_Katsayisi();
  const double g = r.Per_EmekliGosterge, eg = r.Per_EmekliEkGosterge;
  const double dr = h.GunOrani, dr30 = h.GunOrani30;
  const int kidem = std::min(p.Per_KidemYili, kKidemYiliSiniri);
  const bool sonrasi = p.Per_15102008Sonrasi;
  const bool tutar = b.ayarlar.dahil(KazancSatiri::Tutar), ekTutar = b.ayarlar.dahil(KazancSatiri::EkTutar);
  const double tabanTam = s.Sb_Taban_Aylik_Gosterge().toDouble() * s.Sb_Taban_Aylik_Katsayi();
  const double kidemTam = k * s.Sb_Kidem_Aylik_Puani().toDouble() * kidem;

  double m1 = 0, m2 = 0, t = 0, kd = 0;
  if (!sonrasi && h.KistelHesabi && h.PersonelTuru != 4) {
    // Staff insured before 15.10.2008 keep the base of the full month in a partial month.
    m1 = k * g;
    m2 = k * eg;
    t = tabanTam;
    kd = kidemTam;
    if (p.Per_Vekilmi) t = t * 2 / 3, kd = kd * 2 / 3;
  } else if (!sonrasi) {
    m1 = tutar ? dr * k * g : 0;
    m2 = ekTutar ? dr * k * eg : 0;
    t = h.EmekliTabanAylik.toDouble();
    kd = h.EmekliKidemAylik.toDouble();
  } else {
    m1 = tutar ? dr30 * k * g : 0;
    m2 = ekTutar ? dr30 * k * eg : 0;
    t = otuzGuneGore(h, h.EmekliTabanAylik.toDouble());
    kd = otuzGuneGore(h, h.EmekliKidemAylik.toDouble());
  }
  if (p.Per_Vekilmi) m1 = m1 * 2 / 3, m2 = m2 * 2 / 3;

  double f1 = 0, f2 = 0, ft = 0, fk = 0;
  if (Aciga(h) && (p.Per_Maas_Orani > 0 || h.MaasOraniEsas.kesir())) {
    // Suspended staff: half of each part; the teachers' fund base keeps the whole.
    f1 = m1, f2 = m2;
    ft = dr * s.Sb_Taban_Aylik_Katsayi() * s.Sb_Taban_Aylik_Gosterge().toDouble();
    fk = dr * k * s.Sb_Kidem_Aylik_Puani().toDouble() * kidem;
    m1 = f1 / 2, m2 = f2 / 2, t = ft / 2, kd = fk / 2;
  } else {
    if (!Aciga(h)) {
      m1 = MaasOraniUygula(h, m1);
      m2 = MaasOraniUygula(h, m2);
    }
    f1 = m1, f2 = m2, ft = t, fk = kd;
  }
  Para M1 = Yuvarla(h, m1), M2 = Yuvarla(h, m2), T = Yuvarla(h, t), KD = Yuvarla(h, kd);
  Para F1 = Yuvarla(h, f1), F2 = Yuvarla(h, f2), FT = Yuvarla(h, ft), FK = Yuvarla(h, fk);

  if (!sonrasi) {
    M1 += h.EmekliyeEsasTazminatToplami;
  } else {
    const double sgkTazminat = otuzGuneGore(h, h.EmekliyeEsasTazminatToplami.toDouble());
    M1 = Tutar(M1.toDouble() + sgkTazminat);
    r.Per_SGK_Tazminat_Tutari = Yuvarla(h, sgkTazminat);
  }
  F1 += h.EmekliyeEsasTazminatToplami;

  Para matrah = M1 + M2 + T + KD + r.Per_tazminatmatrahi_devlet + r.Per_SabitEkOdeme;
  h.IlksanMatrahi = F1 + F2 + FT + FK + h.TamDevletTazminatMatrahi;
  if (h.TerfiMaastaUygulandi) {
    const Para artis = Tutar(h.TerfiArtisTutari);
    matrah -= artis;
    h.IlksanMatrahi -= artis;
  }
  r.Per_Emekli_Matrah = Yuvarla(h, matrah);
  return r.Per_Emekli_Matrah;
}

Para KistasAylikMatrahHesapla(const KisiHesabi& h, const HesapBaglami& b) {
  const auto& s = b.ay.Sabit;
  const double k = s.Sb_Maas_Katsayisi(), e = s.Sb_En_Yuksek_Devlet_Memuru_Gostergesi().toDouble();
  const Para x = Yuvarla(h, e * k) + Yuvarla(h, kKistasEkGostergeOrani * e * k / 100) + h.Sonuc.Per_TabanAylik +
                 Yuvarla(h, kKistasPuan1 * k) + Yuvarla(h, kKistasPuan2 * k) + Yuvarla(h, kKistasPuan3 * k);
  return Yuvarla(h, x.toDouble() * h.ATipiTazminatOrani / 100);
}

Para TazminatMatrahiPersonelHesapla(KisiHesabi& h, const HesapBaglami& b, double ekGosterge) {
  return tazminatMatrahi(h, b, ekGosterge, false);
}

Para TazminatMatrahiDevletHesapla(KisiHesabi& h, const HesapBaglami& b, double ekGosterge) {
  return tazminatMatrahi(h, b, ekGosterge, true);
}

Para TazminatDevletHesapla(const KisiHesabi& h, const HesapBaglami& b) {
  return pay(h, kesenekOranlari(h, b).devlet, h.Sonuc.Per_tazminatmatrahi_devlet);
}

Para TazminatPersonelHesapla(const KisiHesabi& h, const HesapBaglami& b) {
  const KesenekOranlari o = kesenekOranlari(h, b);
  const Para p = pay(h, o.personel, h.Sonuc.Per_tazminatmatrahi_personel);
  // The person also pays the state rate on the part of the personnel base above the state base.
  return Yuvarla(h, o.devlet * h.TazminatMatrahFarki.toDouble() / 100 + p.toDouble());
}

namespace {

// The premium base the state tops a civil servant insured under Law 5510 up to: the gross minimum
// wage of a month; in a partial month the part of it for the days paid, the floor being a daily
// figure (SGK publishes it per day, the minimum wage / 30: 1.101,00 in 2026, Sb_SSK_Taban_BirGun).
// A difference period tops nothing up: its month's own run did, and the difference fills part of
// that month's shortfall (TabanTamamlama.h).
Para asgariTaban(const KisiHesabi& h, const HesapBaglami& b) {
  const Para asgari = b.ay.Sabit.Sb_AsgariUcretBrutTutar();
  if (h.Tur == HesapTuru::Normal) return asgari;
  if (h.Tur == HesapTuru::Kistel) return Yuvarla(h, asgari.toDouble() * std::min(h.GunOrani30, 1.0));
  return Para();
}

}  // namespace

Para EmekliKesenekDevletHesapla(KisiHesabi& h, const HesapBaglami& b) {
  const auto& s = b.ay.Sabit;
  HesapSonucu& r = h.Sonuc;
  const Para B = h.EmekliKesenekMatrahi;
  Para sonuc;
  if (!h.Personel.Per_15102008Sonrasi) {
    sonuc = pay(h, kesenekOranlari(h, b).devlet, B);
    r.Per_YaslilikPrimiDevlet = r.Per_SaglikPrimiDevlet = r.Per_KisaVadeliDevlet = Para();
    if ((h.PersonelTuru == 0 || h.PersonelTuru == 4) && CalismaYili(b) >= kMemurSaglikPrimiIlkYil)
      r.Per_SaglikPrimiDevlet = pay(h, s.Sb_SaglikPrimiDevletNormalPersonel(), B);
  } else {
    const bool ucretsizIzin = h.SadeceGssPrimi && s.Sb_UcretsizIzinGSS5434Al();
    const float saglikOrani = ucretsizIzin ? s.Sb_SaglikPrimiDevletNormalPersonel() : s.Sb_SaglikPrimiDevlet();
    r.Per_YaslilikPrimiDevlet = pay(h, s.Sb_YaslilikPrimiDevlet(), B);
    r.Per_SaglikPrimiDevlet = pay(h, saglikOrani, B);
    if (h.Tur == HesapTuru::Fark) {
      // A difference period adds to the base of a month its own run topped up: the part of the
      // shortfall it fills takes both sides' shares off the state's.
      const Para dolum = TabanDolumu(h.FarkAyTabani, B);
      r.Per_YaslilikPrimiDevlet = TamamlananDevletPayi(s.Sb_YaslilikPrimiDevlet(), s.Sb_YaslilikPrimiKisi(), B, dolum);
      r.Per_SaglikPrimiDevlet = TamamlananDevletPayi(saglikOrani, s.Sb_SaglikPrimiKisi(), B, dolum);
    } else if (const Para taban = asgariTaban(h, b); taban > Para() && B < taban) {
      const Para fark = taban - B;
      r.Per_YaslilikPrimiDevlet += pay(h, s.Sb_YaslilikPrimiDevlet(), fark);
      if (ucretsizIzin)
        r.Per_SaglikPrimiDevlet += pay(h, s.Sb_SaglikPrimiDevletNormalPersonel(), fark);
      else
        r.Per_SaglikPrimiDevlet += pay(h, s.Sb_SaglikPrimiDevlet(), fark);
    }
    r.Per_KisaVadeliDevlet = h.PersonelTuru == 4 ? pay(h, s.Sb_SGKKisaVadeliDevlet(), B) : Para();
  }
  if (h.Personel.Per_VazifeHarpMalulu == 1) r.Per_SaglikPrimiDevlet = Para();
  return sonuc;
}

Para EmekliKesenekPersonelHesapla(KisiHesabi& h, const HesapBaglami& b) {
  const auto& s = b.ay.Sabit;
  HesapSonucu& r = h.Sonuc;
  const Para B = h.EmekliKesenekMatrahi;
  h.AsgariUcretFarkPrimleri = {};
  Para sonuc;
  if (!h.Personel.Per_15102008Sonrasi) {
    sonuc = pay(h, kesenekOranlari(h, b).personel, B);
    r.Per_YaslilikPrimiKisi = r.Per_SaglikPrimiKisi = Para();
  } else {
    r.Per_YaslilikPrimiKisi = pay(h, s.Sb_YaslilikPrimiKisi(), B);
    r.Per_SaglikPrimiKisi = pay(h, s.Sb_SaglikPrimiKisi(), B);
    if (const Para taban = asgariTaban(h, b); taban > Para() && B < taban) {
      const Para fark = taban - B;
      h.AsgariUcretFarkPrimleri = {pay(h, s.Sb_YaslilikPrimiKisi(), fark), pay(h, s.Sb_SaglikPrimiKisi(), fark)};
    }
  }
  if (h.Personel.Per_VazifeHarpMalulu == 1) {
    // No health premium on either side, the shortfall's included.
    r.Per_SaglikPrimiKisi = Para();
    h.AsgariUcretFarkPrimleri[1] = Para();
  }
  return sonuc;
}

Para GirisArtisiHesapla(const KisiHesabi& h) {
  if (h.Personel.Per_15102008Sonrasi) return Para();
  const QLatin1String ilkGiris = h.PersonelTuru == 11 ? QLatin1String("99") : QLatin1String("01");
  return h.IslemKodu == ilkGiris ? Yuvarla(h, h.Sonuc.Per_EmekliKesenekDevlet) : Para();
}

}  // namespace Hesaplama
