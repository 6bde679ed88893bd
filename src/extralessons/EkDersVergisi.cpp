#include "extralessons/EkDersVergisi.h"

#include <algorithm>

#include "common/Okuyucular.h"
#include "extralessons/EkDersOrtak.h"
#include "engine/AsgariUcretIstisnasi.h"
#include "engine/GelirVergisi.h"

namespace Module_EkDers {

namespace {

constexpr int kIstisnaIlkYil = 2022;
const Para kAgiTavani(1000);  // the allowance is never above this in a month

Para yuzdesi(const Para& p, double yuzde) { return Yuvarla(Para::fromDoubleBankers(p.toDouble() * yuzde / 100.0)); }

// The December part calculated in January 2022: taxed by the earlier rules without exemptions.
bool ocak2022Araligi(const VergiGirdisi& g) {
  return g.Yil == kIstisnaIlkYil && g.AktifAy == 1 && g.SonucAyi == kAralikKismi;
}

bool agiSecili(const VergiGirdisi& g) {
  switch (g.PersonelTuru) {
    case 0: case 1: case 4: case 8: return g.Secenekler.AsgariGecimIndirimiHesaplansin;
    case 3: case 6: return g.Secenekler.EmekliSskAsgariGecimIndirimi;
    default: return g.Secenekler.NormalSskAsgariGecimIndirimi;
  }
}

// Disability allowance, private insurance and the base: the start both rules share. Returns B.
Para ortakBaslangic(const VergiGirdisi& g, EkDersSonucu& s) {
  s.SakatlikIndirimi = Para();
  if (g.PersonelTuru > 1 || g.Secenekler.SakatlikIndirimiYapilsin) {
    const Para kullanilan = Yuvarla(g.Diger.Sakatlik);
    const Para tutar = g.SakatlikDerecesi >= 1 && g.SakatlikDerecesi <= 3
                           ? Yuvarla(g.Sakatlik[std::size_t(g.SakatlikDerecesi - 1)])
                           : Para();
    s.SakatlikIndirimi = tutar > kullanilan ? tutar - kullanilan : Para();
  }
  s.OzelSigortaIndirimi = Yuvarla(std::min(g.OzelSigorta, yuzdesi(s.UcretToplami, 15)));
  Para B = s.UcretToplami - s.SGK_YaslilikPrimiKisi - s.SGK_SaglikPrimiKisi - s.SGK_IssizlikKisi -
           s.OzelSigortaIndirimi;
  if (B < s.SakatlikIndirimi) s.SakatlikIndirimi = std::max(B, Para());
  B -= s.SakatlikIndirimi;
  return B;
}

// What is left of the month's exempt minimum-wage base for this payment, never below 0.
Para kalanIstisna(const VergiGirdisi& g) {
  if (g.BaskaKurumdaCalisiyor || g.Secenekler.AsgariIstisnaYapilmasin) return Para();
  return std::max(g.AsgariVergiMatrahi - g.Diger.AsgariIstisna, Para());
}

void agiIle(const Hesaplama::VergiDilimleri& d, const VergiGirdisi& g, EkDersSonucu& s, Para B) {
  const bool ocak2022 = g.Yil == kIstisnaIlkYil && g.AktifAy == 1;
  const bool aralikKismi = ocak2022Araligi(g);
  Para X;
  if (g.Yil >= kIstisnaIlkYil && !aralikKismi) X = std::min(kalanIstisna(g), std::max(B, Para()));
  s.AsgariVergiIstisnasi = X;
  B -= X;
  s.GelirVergisiMatrahi[0] = B;
  if (!B.isZero()) {
    const Para C = g.Kumulatif.Matrah;
    s.YillikGelirVergisiMatrahi = C;
    DilimVergisi(d, C + B, B, s);
    s.GelirVergisi[0] = s.GelirVergisi[1] + s.GelirVergisi[2];
    // The allowance, for the years before 2022 and the December part of January 2022.
    Para agi;
    if ((g.Yil < kIstisnaIlkYil || aralikKismi) && agiSecili(g) && g.AgiYok != QLatin1String("1")) {
      agi = std::min(g.AgiTutari, kAgiTavani);
      if (!aralikKismi) agi = g.Diger.AsgariIstisna < agi ? agi - g.Diger.AsgariIstisna : Para();
    }
    if (agi < s.GelirVergisi[0]) {
      Para kalan = agi;
      const Para birinci = std::min(kalan, s.GelirVergisi[1]);
      s.GelirVergisi[1] -= birinci;
      kalan -= birinci;
      s.GelirVergisi[2] -= kalan;
    } else {
      agi = s.GelirVergisi[0];
      s.GelirVergisi[1] = s.GelirVergisi[2] = Para();
    }
    s.AsgariGecimIndirimi = agi;
    s.GelirVergisi[0] = s.GelirVergisi[1] + s.GelirVergisi[2];
  }
  s.GelirVergisiMatrahi[0] = B + X;
  s.AsgariVergiIstisnasi_GV = Para();
  if (ocak2022 && !aralikKismi && X > Para())
    s.AsgariVergiIstisnasi_GV = std::max(yuzdesi(s.GelirVergisiMatrahi[0], 15) - s.GelirVergisi[0], Para());
}

void istisnaIle(const Hesaplama::VergiDilimleri& d, const VergiGirdisi& g, EkDersSonucu& s, const Para& B) {
  const Para C = g.Kumulatif.Matrah;
  s.GelirVergisiMatrahi[0] = B;
  // A payment without a tax base uses none of the month's exemption.
  s.AsgariVergiIstisnasi = Para();
  if (B <= Para()) return;
  s.YillikGelirVergisiMatrahi = C + B;
  s.GelirVergisi[0] = DilimVergisi(d, C + B, B, s);
  // The month's exemption at the minimum wage's own position, what the month's other results
  // left of it, at most this payment's tax.
  Hesaplama::AsgariIstisnaPayi pay;
  if (!g.BaskaKurumdaCalisiyor && !g.Secenekler.AsgariIstisnaYapilmasin)
    pay = Hesaplama::AsgariIstisnaPayiBul(d, g.AsgariVergiMatrahi, g.AsgariUcretOncekiMatrahi, g.Diger.AsgariIstisna,
                                          g.Diger.AsgariIstisnaVergisi,
                                          C, B, s.GelirVergisi[0]);
  s.AsgariVergiIstisnasi = pay.Matrah;
  s.AsgariVergiIstisnasi_Yillik = g.Kumulatif.AsgariVergiIstisnasi_Yillik + pay.Matrah;
  s.AsgariVergiIstisnasi_GV = pay.Vergi;
  s.GelirVergisi[0] = std::max(s.GelirVergisi[0] - pay.Vergi, Para());
  s.AsgariGecimIndirimi = Para();
}

}  // namespace

bool AgiDonemi(int yil, int aktifAy) { return yil * 100 + aktifAy <= 202201; }

Para DilimVergisi(const Hesaplama::VergiDilimleri& d, const Para& kumulatif, const Para& dilim, EkDersSonucu& s) {
  s.GelirVergisiMatrahi[1] = s.GelirVergisiMatrahi[2] = Para();
  s.GelirVergisi[1] = s.GelirVergisi[2] = Para();
  s.GelirVergisiDilimleri.clear();
  if (dilim <= Para()) return Para();
  const Hesaplama::DilimBolumu b = Hesaplama::DilimVergisiBol(d, kumulatif, dilim);
  int ilk = 0, son = 0;
  for (std::size_t k = 0; k < b.Matrah.size(); ++k) {
    if (b.Matrah[k] <= Para()) continue;
    const std::size_t slot = ilk == 0 ? 1 : 2;
    s.GelirVergisiMatrahi[slot] += b.Matrah[k];
    s.GelirVergisi[slot] += b.Vergi[k];
    if (ilk == 0) ilk = int(k) + 1;
    son = int(k) + 1;
  }
  if (ilk > 0) s.GelirVergisiDilimleri = son > ilk ? QString::number(ilk) + QString::number(son) : QString::number(ilk);
  return s.GelirVergisi[1] + s.GelirVergisi[2];
}

void DamgaVergisiHesapla(const VergiGirdisi& g, EkDersSonucu& s) {
  const Para matrah = s.UcretToplami;
  s.DamgaVergisiMatrahi = matrah;
  s.AsgariDamgaIstisnasi = Para();
  if (g.Yil >= kIstisnaIlkYil && !ocak2022Araligi(g) && !g.BaskaKurumdaCalisiyor &&
      !g.Secenekler.AsgariIstisnaYapilmasin)
    s.AsgariDamgaIstisnasi = std::clamp(g.AsgariUcretBrut - g.Diger.DamgaIstisna, Para(), std::max(matrah, Para()));
  const auto damga = [&g](const Para& m) {
    return Yuvarla(Para::fromDoubleBankers(m.toDouble() * double(g.DamgaVergisiOrani) / 1000.0));
  };
  s.DamgaVergisi = damga(matrah - s.AsgariDamgaIstisnasi);
  s.AsgariDamgaIstisnasi_DV = Para();
  if (s.AsgariDamgaIstisnasi > Para()) s.AsgariDamgaIstisnasi_DV = std::max(damga(matrah) - s.DamgaVergisi, Para());
}

void GelirVergisiHesapla(const Hesaplama::VergiDilimleri& d, const VergiGirdisi& g, EkDersSonucu& s) {
  const Para B = ortakBaslangic(g, s);
  if (AgiDonemi(g.Yil, g.AktifAy)) agiIle(d, g, s, B);
  else istisnaIle(d, g, s, B);
}

}  // namespace Module_EkDers
