/*
 * Splits a slice of tax base over progressive brackets and works out the month's income tax from
 * it. GelirVergisiHesapla picks the rules by period. Both sets call ortakParcalar for the gross
 * and the deductions, take off the disability allowance and any promotion increase, place the rest
 * on top of the person's cumulative base and tax it through DilimVergisiBol. The earlier rules
 * take the exempt minimum wage off the base, the later ones take its tax off the result. Results
 * go into h.Sonuc as they arise, so the order of steps matters: ortakParcalar must run before
 * Per_Sakatlik is read.
 */
#include "engine/GelirVergisi.h"

#include <algorithm>

#include "engine/AsgariUcretIstisnasi.h"
#include "engine/KesintiSabitleri.h"
#include "engine/TazminatKalemleri.h"
#include "engine/Toplamlar.h"

namespace Hesaplama {

// ---- The tax of a slice of base -------------------------------------------------------------

Para DilimBolumu::toplamVergi() const {
  Para t;
  for (const Para& v : Vergi) t += v;
  return t;
}

Para DilimBolumu::toplamMatrah() const {
  Para t;
  for (const Para& v : Matrah) t += v;
  return t;
}

DilimBolumu DilimVergisiBol(const VergiDilimleri& d, const Para& kumulatif, const Para& dilim) {
  DilimBolumu b;
  // With brackets ending at 1000 (15 %) and 3000 (20 %), a cumulative base of 1200 and a slice of
  // 500, the slice starts at 700: 300 falls in the first bracket with tax 45, 200 in the second
  // with tax 40.
  const Para alt = kumulatif - dilim;  // where the slice starts
  Para oncekiSinir;
  for (size_t k = 0; k < d.Dilimler.size(); ++k) {
    const VergiDilimi& dilimK = d.Dilimler[k];
    // The first bracket starts at the slice itself, even below 0; later ones start at the previous
    // bound, so the brackets must come in ascending order of bound.
    const Para bas = k == 0 ? alt : enBuyuk(alt, oncekiSinir);
    const Para son = dilimK.acikUst() ? kumulatif : enKucuk(kumulatif, dilimK.Sinir);
    if (son > bas) {
      const Para parca = genelmodule::RoundByCoefficient(son - bas, 1);
      if (parca > Para()) {
        // Counted before the index test, so a part beyond the fifth bracket still shows in
        // ParcaSayisi although its base and tax are dropped. A part that rounds to 0 is not
        // counted.
        ++b.ParcaSayisi;
        if (k < b.Matrah.size()) {
          b.Matrah[k] = parca;
          b.Vergi[k] = genelmodule::RoundByCoefficient(
              Para::fromDoubleBankers((parca * dilimK.Oran).toDouble() / 100.0), 1);
        }
      }
    }
    if (dilimK.acikUst()) break;
    oncekiSinir = dilimK.Sinir;
  }
  return b;
}

namespace {

// Array index i goes to column i + 1. All ten columns are overwritten, so no bracket amount of an
// earlier calculation survives.
void sutunlaraYaz(HesapSonucu& s, const DilimBolumu& b) {
  Para* matrahlar[] = {&s.Per_Gelir_Vergisi_Dilim_1, &s.Per_Gelir_Vergisi_Dilim_2, &s.Per_Gelir_Vergisi_Dilim_3,
                       &s.Per_Gelir_Vergisi_Dilim_4, &s.Per_Gelir_Vergisi_Dilim_5};
  Para* vergiler[] = {&s.Per_GelirVergisi1, &s.Per_GelirVergisi2, &s.Per_GelirVergisi3, &s.Per_GelirVergisi4,
                      &s.Per_GelirVergisi5};
  for (size_t i = 0; i < 5; ++i) {
    *matrahlar[i] = b.Matrah[i];
    *vergiler[i] = b.Vergi[i];
  }
}

}  // namespace

Para DilimVergisiHesapla(KisiHesabi& h, const VergiDilimleri& d, const Para& kumulatif, const Para& dilim) {
  const DilimBolumu b = DilimVergisiBol(d, kumulatif, dilim);
  sutunlaraYaz(h.Sonuc, b);
  return b.toplamVergi();
}

// The caller gives the base before the slice, while DilimVergisiBol wants the top of the slice,
// hence the sum.
DilimBolumu DilimliGelirVergisiHesapla(const VergiDilimleri& d, const Para& onceki, const Para& dilim) {
  if (dilim.isZero()) return {};
  return DilimVergisiBol(d, onceki + dilim, dilim);
}

DilimBolumu DilimliGelirVergisiHesapla(const mvx::db::Database& bordroDb, int aktifAy, const Para& onceki,
                                       const Para& dilim) {
  // Tested here as well, so that a zero slice does not load the brackets from the database.
  if (dilim.isZero()) return {};
  return DilimliGelirVergisiHesapla(GelirVergisiDilimleriniYukle(bordroDb, aktifAy), onceki, dilim);
}

// ---- The step ---------------------------------------------------------------------------------

void SakatlikIndirimiHesapla(KisiHesabi& h, const HesapBaglami& b) {
  HesapSonucu& s = h.Sonuc;
  s.Per_Sakatlik = Para();
  if (b.ayarlar.Kalemler.dahil(KazancSatiri::SakatlikIndirimi)) {
    // Only the first character after trimming counts; an empty or other degree leaves the
    // allowance at 0.
    const QString derece = h.Personel.Per_Sakatlik_Derece.trimmed().left(1);
    if (derece == QLatin1String("1")) s.Per_Sakatlik = b.ay.Sabit.Sb_Sakatlik_Indirimi1();
    else if (derece == QLatin1String("2")) s.Per_Sakatlik = b.ay.Sabit.Sb_Sakatlik_Indirimi2();
    else if (derece == QLatin1String("3")) s.Per_Sakatlik = b.ay.Sabit.Sb_Sakatlik_Indirimi3();
  }
  // With an allowance of 1000 and 700 used by the month's other results, 300 is left; with 1200
  // used, or the switch off, the result is 0.
  s.Per_Sakatlik = enBuyuk(s.Per_Sakatlik - h.SakatlikKullanilan, Para());
}

namespace {

bool sozlesmeliSgk(int tur) { return tur == 7 || tur == 10 || tur == 11; }

// The taxable gross and the deductible shares both rules build.
struct VergiParcalari {
  Para Brut;        // G
  Para Indirimler;  // D
};

// `yeni` selects the later rules: Per_SabitEkOdeme joins the gross, and the allowances and the
// benchmark item count only when above 0 instead of merely not 0. Besides returning the two sums
// it sets Per_Sakatlik, Per_OzelSigorta, Per_Bireysel_Emeklilik and Per_Askerlik_Ind.
VergiParcalari ortakParcalar(KisiHesabi& h, const HesapBaglami& b, bool yeni) {
  HesapSonucu& s = h.Sonuc;
  const Hesaplama::Rakamlar& sb = b.ay.Sabit;
  SakatlikIndirimiHesapla(h, b);

  Para e = s.Per_EmekliKesenekPersonel + s.Per_YaslilikPrimiKisi + s.Per_SaglikPrimiKisi;
  if (sozlesmeliSgk(h.PersonelTuru)) e += s.Per_TazminatPersonel;

  Para g = s.Per_Tutar + s.Per_TabanAylik + s.Per_Sozlesme_Tutari + s.Per_KidemAylik + s.Per_2Gorev;
  if (yeni) g += s.Per_SabitEkOdeme;
  if (sb.Sb_VergiEkOdemeEkle()) g += s.Per_EkOdemeTutari;
  if (sb.Sb_VergiAileCocukYardimiEkle()) {
    // Family and child allowances are taxed above their exempt part.
    const bool aileVar = yeni ? s.Per_AileYardimi > Para() : !s.Per_AileYardimi.isZero();
    if (aileVar) {
      const Para puan = yuvarla(h, sb.Sb_Maas_Katsayisi() * double(sb.Sb_VergiAileIstisnaPuani()));
      // The exempt amount follows the day ratio: 800 for a full month becomes 400 at ratio 0.5,
      // and of an allowance of 500 then 100 is taxed. Taking the smaller of the two below keeps
      // the taxed part from going negative.
      const Para istisna = yuvarla(h, puan.mulRate(h.GunOrani));
      g += s.Per_AileYardimi - enKucuk(istisna, s.Per_AileYardimi);
    }
    const bool cocukVar = yeni ? s.Per_CocukYardimi > Para() : !s.Per_CocukYardimi.isZero();
    if (cocukVar) {
      // Every child the allowance paid for, in the allowance's order of places: a disabled one
      // at the allowance's disabled rate, one aged 0 to 6 at twice the points of an older one.
      // Each child's exempt amount is rounded, and each age group's taken by the day ratio, as
      // his allowance is, so that an allowance within the points is exempt to the kuruş.
      const OdenenCocuklar& c = h.OdenenCocuk;
      const double k = sb.Sb_Maas_Katsayisi(), cocukPuani = sb.Sb_VergiCocukIstisnaPuani();
      const double engelli = 1 + sb.Sb_Engelli_Cocuk_Yardim_orani().toDouble() / 100;
      int kalan = sb.Sb_VergiMaxCocukIstisnaSayisi();
      // A disabled child's: the amount of his age, rounded, at the disabled rate, rounded again.
      const auto grup = [&](int sayi, double kat, double engelliKat) {
        // The inner maximum keeps the upper limit of the clamp at 0 or more, since std::clamp
        // requires it not to be below the lower one.
        const int n = std::clamp(sayi, 0, std::max(kalan, 0));
        kalan -= n;
        if (n <= 0) return Para();
        const Para tutar = yuvarla(h, kat * k * cocukPuani);
        return (engelliKat == 1 ? tutar : yuvarla(h, tutar.toDouble() * engelliKat)) * n;
      };
      // The calls share `kalan`, so their order decides who is exempt when the limit is short:
      // disabled children first, then those aged 0 to 6, then the older ones. With a limit of 2,
      // one disabled child and two young ones, the second young child gets no exemption.
      const Para engelliAlti = grup(c.engelliAlti, 2, engelli), engelliYedi = grup(c.engelliYedi, 1, engelli);
      const Para alti = grup(c.alti, 2, 1), yedi = grup(c.yedi, 1, 1);
      const Para istisna =
          yuvarla(h, (alti + engelliAlti).mulRate(h.GunOrani)) + yuvarla(h, (yedi + engelliYedi).mulRate(h.GunOrani));
      g += s.Per_CocukYardimi - enKucuk(istisna, s.Per_CocukYardimi);
    }
  }
  if (!h.Personel.Per_666) g += s.Per_EkTutar + s.Per_isGuclugu;
  for (int kalem = 3; kalem <= 10; ++kalem) g += TazminatlariHesapla(h, b, kalem, true, TazminatKipi::GelirVergisi);

  // Private insurance up to a share of the pay without the employer's shares.
  const Para isverensiz = GelirlerToplamiHesapla(h) - s.Per_EmekliKesenekDevlet - s.Per_YaslilikPrimiDevlet -
                         s.Per_SaglikPrimiDevlet - s.Per_KisaVadeliDevlet;
  const Para tavan = yuvarla(h, (isverensiz * kOzelSigortaTavanOrani).toDouble() / 100.0);
  if (!b.ayarlar.dahil(KesintiSatiri::OzelSigortaBes)) s.Per_OzelSigorta = Para();
  // The capped amount is written back to the result, so the stored insurance equals the one
  // deducted from the base.
  if (tavan < s.Per_OzelSigorta) s.Per_OzelSigorta = tavan;
  s.Per_OzelSigorta = yuvarla(h, s.Per_OzelSigorta);
  s.Per_Bireysel_Emeklilik = Para();

  // The military debt lowers the base by no more than the person's own contributions in `e`: with
  // contributions of 900 and a debt of 1500 the reduction is 900.
  s.Per_Askerlik_Ind = enKucuk(e, s.Per_AskerlikBorcu);

  Para d = e + s.Per_OzelSigorta + s.Per_Bireysel_Emeklilik + s.Per_Askerlik_Ind;
  if (sb.Sb_OyakGVDahil()) d += s.Per_OyakKesintisi;
  if (sb.IlksanGVDahil()) d += s.Per_Ilksan;
  if (sb.Sb_SendikaVergidenDus()) d += s.Per_sendikaaidati;

  // Benchmark-pay staff are taxed on the ceiling of their item.
  if (yeni ? h.ATipiTazminatTutari > Para() : !h.ATipiTazminatTutari.isZero()) g = h.ATipiVergiTavanTutari;
  // The benchmark ceiling replaces only the gross; the deductions gathered above still apply to
  // it.
  return {g, d};
}

void dilimSutunlariniSifirla(HesapSonucu& s) { sutunlaraYaz(s, DilimBolumu{}); }

// The month whose cumulative base counts: the calculated month, or a difference period's base month.
MatrahSecenekleri matrahSecenekleri(const KisiHesabi& h, const HesapBaglami& b) {
  MatrahSecenekleri m;
  m.Sgk15_14 = !b.ay.Sabit.Sb_SSKAylikHesapla();
  m.Haric = KendiSonucuBul(h);
  m.TerfiKoduVar = b.ay.TerfiKoduVar;
  return m;
}

// The earlier rules.
Para onceKurallar(KisiHesabi& h, const HesapBaglami& b) {
  HesapSonucu& s = h.Sonuc;
  h.IskurVergiYuvarlamasi = false;
  dilimSutunlariniSifirla(s);
  if (!b.ayarlar.Kalemler.dahil(KesintiSatiri::GelirVergisi)) return Para();
  const bool ocak2022 = VergiDonemi(b.donem) == kIstisnaOncesiSonDonem;
  Para istisna;
  // Outside January 2022 this stays 0, and the exemption steps below then change nothing.
  if (ocak2022) istisna = enBuyuk(b.ay.Sabit.Sb_SGKAsgariUcret() - h.AsgariIstisnaKullanilan, Para());

  const VergiParcalari p = ortakParcalar(h, b, false);
  Para m = enBuyuk(p.Brut - p.Indirimler, Para());
  istisna = enKucuk(istisna, m);
  s.Per_AsgariGecimIndirimi = istisna;
  m -= istisna;
  // Each reduction is limited to what the one before it left: from a base of 5000 with an
  // exemption of 4200, a disability allowance of 1000 is recorded as 800.
  s.Per_Sakatlik = enKucuk(s.Per_Sakatlik, m);
  m -= s.Per_Sakatlik;
  if (h.TerfiMaastaUygulandi) m -= Para::fromDoubleBankers(h.TerfiArtisTutari);
  m = enBuyuk(m, Para());

  const MatrahSecenekleri secenek = matrahSecenekleri(h, b);
  const KumulatifMatrah km = KumulatifMatrahBul(b.donem.BordroDb, h.HesapPersonelNo, EsasTakvimAyi(h), false, secenek);
  s.Per_AsgariVergiIstisnasi_Yillik = km.AsgariVergiIstisnasi_Yillik;
  const Para k = km.Matrah + AyIciMatrahlariBul(b.donem.BordroDb, h.HesapPersonelNo, h.HesapAyi, EsasTakvimAyi(h), secenek);
  // `k` is the base before this month's slice and DilimVergisiBol expects the top, so `m` is
  // passed both inside the sum and as the slice.
  DilimBolumu bolum = DilimVergisiBol(b.ay.Vergi, k + m, m);
  // Temporary staff of 2020 whose month lies in the 15 % bracket: the tax is rounded only after
  // the minimum living allowance.
  if (b.donem.yil() == kIskurYuvarlamaYili && h.PersonelTuru == 11 && bolum.ParcaSayisi == 1 && bolum.Matrah[0] > Para() &&
      b.ay.Vergi.Dilimler.front().Oran == Para(kIskurDilimOrani)) {
    h.IskurVergiYuvarlamasi = true;
    // Replaces the rounded tax of the only part. The condition needs both the count and the first
    // part, because a single part could also lie in a higher bracket.
    bolum.Vergi[0] = Para::fromDoubleBankers((bolum.Matrah[0] * kIskurDilimOrani).toDouble() / 100.0);
  }
  sutunlaraYaz(s, bolum);
  const Para vergi = bolum.toplamVergi();
  // The exempt part is added back, so the stored monthly base is the one before the minimum-wage
  // exemption but after the disability allowance.
  s.Per_aylikgvmatrahi = yuvarla(h, bolum.toplamMatrah() + istisna);
  s.Per_yillikgvmatrahi = k;
  s.Per_AsgariVergiIstisnasi_GV = Para();
  // Records the tax the exemption saved, as the tax on the base with the exempt part less the tax
  // due. It is not taken off the returned tax, whose base already excludes the exempt part.
  if (ocak2022 && !s.Per_AsgariGecimIndirimi.isZero())
    s.Per_AsgariVergiIstisnasi_GV = enBuyuk(ikiOndalik((s.Per_aylikgvmatrahi * kOcak2022IstisnaOrani).toDouble() / 100.0) - vergi, Para());
  return vergi;
}

}  // namespace

Para IstisnaliGelirVergisiHesapla(KisiHesabi& h, const HesapBaglami& b) {
  HesapSonucu& s = h.Sonuc;
  h.IskurVergiYuvarlamasi = false;
  s.Per_AsgariVergiIstisnasi_GV = Para();
  // Cleared before the switch is tested, so that the early return leaves no bracket amounts
  // behind.
  dilimSutunlariniSifirla(s);
  if (!b.ayarlar.Kalemler.dahil(KesintiSatiri::GelirVergisi)) return Para();
  const Para asgari = b.ay.Sabit.Sb_SGKAsgariUcret();

  const VergiParcalari p = ortakParcalar(h, b, true);
  Para m = p.Brut - p.Indirimler;
  // The base may still be negative here when the deductions exceed the gross; the allowance is
  // then recorded as 0, and the base itself is raised to 0 only after the promotion increase is
  // off.
  s.Per_Sakatlik = enKucuk(s.Per_Sakatlik, enBuyuk(m, Para()));
  m -= s.Per_Sakatlik;
  if (h.TerfiMaastaUygulandi) m -= Para::fromDoubleBankers(h.TerfiArtisTutari);
  m = enBuyuk(m, Para());

  const int takvimAyi = EsasTakvimAyi(h);
  const KumulatifMatrah km =
      KumulatifMatrahBul(b.donem.BordroDb, h.HesapPersonelNo, takvimAyi, true, matrahSecenekleri(h, b));
  const Para k = km.Matrah;
  s.Per_aylikgvmatrahi = m;
  // Includes this month, unlike the earlier rules, which store only the base before it: with 20000
  // before and 5000 now this holds 25000, there 20000.
  s.Per_yillikgvmatrahi = k + m;
  const Para vergi = DilimVergisiHesapla(h, b.ay.Vergi, k + m, m);
  // The month's exemption from the minimum wage's own position in the year, shared with the
  // month's other results.
  const AsgariIstisnaPayi pay =
      AsgariIstisnaPayiBul(b.ay.Vergi, asgari, AsgariUcretOncekiMatrahi(b.ay.YilinAylari, takvimAyi, asgari),
                           h.AsgariIstisnaKullanilan, h.AsgariIstisnaVergisiKullanilan, k, m, vergi);
  s.Per_AsgariGecimIndirimi = pay.Matrah;
  s.Per_AsgariVergiIstisnasi_Yillik = km.AsgariVergiIstisnasi_Yillik + pay.Matrah;
  s.Per_AsgariVergiIstisnasi_GV = pay.Vergi;
  // The bracket columns keep the tax before the exemption, so their sum can exceed the amount
  // returned.
  return enBuyuk(vergi - pay.Vergi, Para());
}

Para GelirVergisiHesapla(KisiHesabi& h, const HesapBaglami& b) {
  return IstisnaKurallari(b.donem) ? IstisnaliGelirVergisiHesapla(h, b) : onceKurallar(h, b);
}

}  // namespace Hesaplama
