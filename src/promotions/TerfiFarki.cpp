/*
 * Works out, for each month of a promotion line, the pay difference between the old and new values
 * with its contributions, taxes and net. TerfiFarkiHesapla takes the differences once and
 * multiplies them by each month's coefficients; TazminatHesapla gives the single allowances and
 * hands the judicial figures on through AdliyeDurumu. The steps of a month feed each other:
 * earnings, then pension base, contributions, first-month increase, total and taxes. The
 * cumulative tax base, the exemption and base state in KisiAyDurumu and the last promotion in
 * d.Son are changed as it runs, so months and lines must be computed in order and once.
 */
#include "promotions/TerfiFarki.h"

#include "common/Hata.h"
#include "common/Okuyucular.h"
#include "engine/GelirVergisi.h"
#include "engine/SendikaBes.h"

namespace Terfi {

namespace {

const QString kTerfiIsi = QStringLiteral("terfi hesabı");

Para yuvarla(const Para& p) { return genelmodule::RoundByCoefficient(p, 1); }
Para tutar(double d) { return Para::fromDoubleBankers(d); }

bool harfBiri(const QString& l, std::initializer_list<const char*> harfler) {
  for (const char* h : harfler)
    if (l == QLatin1String(h)) return true;
  return false;
}

}  // namespace

Para TutarYuvarla(const Para& t, bool ikiUcte, bool vekil) {
  Para p = t;
  // The two-thirds share needs both flags and is taken before rounding: 300 gives 600 / 3 = 200.
  if (ikiUcte && vekil) p = Para::fromDoubleBankers((p * 2).toDouble() / 3.0);
  return yuvarla(p);
}

Para TutarYuvarla(double deger, bool ikiUcte, bool vekil) { return TutarYuvarla(tutar(deger), ikiUcte, vekil); }

// The definition's letter picks the formula. `adliye` is both input and output: an A allowance
// leaves its amount there and a B allowance builds on it, so A must be computed first.
Para TazminatHesapla(const TerfiAyi& ay, const TerfiDurumu& d, int sira, double k, double g, AdliyeDurumu& adliye) {
  if (sira < 2 || sira > 10) return {};
  const TazminatTanimi& tanim = ay.Tazminatlar[size_t(sira)];
  if (!tanim.Var) return {};
  const QString& l = tanim.Tip;
  const std::optional<MGenel::UnvanTazminati> eski = ay.UnvanTazminati(d.Eski.Unvan, sira, d.Eski.Derece);
  // A missing row on either side gives no difference at all; the new amount is not paid in full
  // for want of an old one.
  if (!eski) return {};
  const std::optional<MGenel::UnvanTazminati> yeni = ay.UnvanTazminati(d.Yeni.Unvan, sira, d.Yeni.Derece);
  if (!yeni) return {};
  const qint64 eskiPuan = roundToLongBankers(eski->Sb_Puan);
  const qint64 yeniPuan = roundToLongBankers(yeni->Sb_Puan);
  // Rates are narrowed to 32 bits before the subtraction and again after it; staying in double
  // throughout could move a result that lies on a rounding edge.
  const double eskiOran = double(float(eski->Sb_Oran));
  const double yeniOran = double(float(yeni->Sb_Oran));
  const Para tutarFarki = yeni->Sb_Tutar - eski->Sb_Tutar;
  double r = 0;
  // B takes the whole new rate, not the difference, because its base, the A amount, is already a
  // difference. Without an A amount it gives 0.
  if (l == QLatin1String("B"))
    r = adliye.Aylik.isZero() ? 0 : yeniOran;
  else
    r = double(float(yeniOran - eskiOran));
  // Noted before the returns below, as AdliyeEmekliMatrahi later needs the rate difference and not
  // the amount.
  if (l == QLatin1String("A")) adliye.OranFarki = r;

  // Each group of letters is tested on the figure it is paid by: points, rate or amount. What did
  // not move ends here.
  if (harfBiri(l, {"P", "E", "G"}) && yeniPuan == eskiPuan) return {};
  if (harfBiri(l, {"O", "A"}) && r == 0) return {};
  if (harfBiri(l, {"T", "D"}) && tutarFarki.isZero()) return {};
  if (d.Yeni.Unvan == d.Eski.Unvan && l != QLatin1String("A") && d.Yeni.Derece == d.Eski.Derece) return {};

  const double puanFarki = double(yeniPuan - eskiPuan);
  const double enYuksek = ay.Sabit.Sb_En_Yuksek_Devlet_Memuru_Gostergesi().toDouble();
  Para fark;
  // Allowance 2 is paid on points with the g coefficient whatever its letter: 0.2 x (800 - 500) =
  // 60. For O, k = 0.5, a highest indicator of 9500 and a rate difference of 10 give 0.5 x 9500 x
  // 10 / 100 = 475. A letter without a branch leaves 0.
  if (sira == 2 || l == QLatin1String("G")) fark = tutar(g * puanFarki);
  else if (l == QLatin1String("P")) fark = tutar(k * enYuksek * puanFarki);
  else if (l == QLatin1String("O")) fark = tutar(k * enYuksek * r / 100.0);
  else if (harfBiri(l, {"T", "D"})) fark = tutarFarki;
  else if (l == QLatin1String("A")) fark = tutar(adliye.Tavan.toDouble() * r / 100.0);
  else if (l == QLatin1String("B")) fark = tutar(adliye.Aylik.toDouble() * r / 100.0);
  // These figures are stored before the reduction below, so a B allowance and the tax base work
  // from the unreduced amount.
  if (l == QLatin1String("A")) {
    adliye.VergiTutari = tutar(adliye.VergiTavani.toDouble() * r / 100.0);
    adliye.Aylik = yuvarla(fark);
  } else if (l == QLatin1String("B")) {
    adliye.BTutari = yuvarla(fark);
  }
  if (!d.Kisi.Acikta) return yuvarla(fark);
  // With a salary rate of 0.5 and a fraction of 2/3, 300 becomes 150 and then 100.
  Para acikta = tutar(fark.toDouble() * d.Kisi.MaasOrani);
  if (d.Kisi.Kesir) {
    const auto [a, b] = *d.Kisi.Kesir;
    // Dividing doubles by 0 raises no error but gives infinity or NaN, which must not reach a
    // money value, so the person is refused by number.
    if (b == 0)
      throw IsHatasi(QStringLiteral("%1 numaralı personelin maaş oranı esası (%2/%3) geçersiz: bölen 0 olamaz.")
                         .arg(d.PerNo)
                         .arg(a)
                         .arg(b),
                     QStringLiteral("frmTerfi:TazminatHesapla"));
    acikta = tutar(acikta.toDouble() * a / b);
  }
  return yuvarla(acikta);
}

Para LojmanTazminatFarki(const TerfiAyi& ay, const TerfiDurumu& d) {
  const Para yeni = ay.LojmanTutari(d.Yeni.EkGosterge).value_or(Para());
  const std::optional<Para> eski = ay.LojmanTutari(d.Eski.EkGosterge);
  // Without an old band the whole new amount is the difference; without a new band the old amount
  // comes out negative.
  return yuvarla(eski ? yeni - *eski : yeni);
}

Para Terfi_SozlesmeTutari_Hesap(const TerfiAyi& ay, const TerfiDurumu& d) {
  const double tavan = ay.Sabit.Sb_Sozlesme_Tavani().toDouble();
  // Points x ceiling x year rate / 100: 2 x 1000 x 5 / 100 = 100. Each side is turned into money
  // before the subtraction.
  const auto ucret = [&](const QString& unvan, double kidem) {
    return tutar(double(ay.SozlesmePuani(unvan)) * tavan * ay.SozlesmeYilOrani(kidem) / 100.0);
  };
  Para fark = ucret(d.Yeni.Unvan, d.Yeni.KidemYili) - ucret(d.Eski.Unvan, d.Eski.KidemYili);
  if (d.Kisi.Vekil) fark = yuvarla(Para::fromDoubleBankers((fark * 2).toDouble() / 3.0));
  // Only the two-thirds case is rounded here; the caller rounds the result in both cases.
  return fark;
}

Para AdliyeEmekliMatrahi(const TerfiAyi& ay, double oranFarki) {
  const double k0 = ay.Sabit.Sb_Maas_Katsayisi();
  const double e0 = ay.Sabit.Sb_En_Yuksek_Devlet_Memuru_Gostergesi().toDouble();
  const double tg = ay.Sabit.Sb_Taban_Aylik_Gosterge().toDouble();
  const double tk = ay.Sabit.Sb_Taban_Aylik_Katsayi();
  // The six parts are rounded one by one before they are added; rounding only the sum could give
  // another total. They use the working month's constants, not the paid month's coefficients.
  const Para toplam = yuvarla(tutar(e0 * k0)) + yuvarla(tutar(345 * e0 * k0 / 100.0)) + yuvarla(tutar(tk * tg)) +
                      yuvarla(tutar(500 * k0)) + yuvarla(tutar(15000 * k0)) + yuvarla(tutar(20000 * k0));
  return yuvarla(tutar(toplam.toDouble() * oranFarki / 100.0));
}

QList<TerfiSonucu> TerfiFarkiHesapla(const TerfiAyi& ay, TerfiDurumu& d, const TerfiAylari& a,
                                     const FarkSecenekleri& s, Para& kumulatif, KisiAyDurumu& durum) {
  const Hesaplama::Rakamlar& sb = ay.Sabit;
  const QString& tur = d.Tur;
  const bool H = tur == QLatin1String("H"), T = tur == QLatin1String("T"), K = tur == QLatin1String("K"),
             E = tur == QLatin1String("E");
  const bool vekil = d.Kisi.Vekil;
  const bool sonrasi = d.Kisi.Sonrasi2008;
  // Switches; a person insured after 15.10.2008 has none of them.
  const bool ilkAy = s.IlkAyArtisVar && !sonrasi;
  const bool emTazOranFarki = sb.Sb_EmTazOranFarki() && !sonrasi;
  const bool ilkAyTazmOranFark = sb.Sb_IlkAyTazmOranFark() && !sonrasi;

  const Degerler& e = d.Eski;
  const Degerler& y = d.Yeni;
  const bool unvanDegisti = y.Unvan != e.Unvan;
  const double gostergeFarki = y.Gosterge - e.Gosterge;
  const double ekGostergeFarki = y.EkGosterge - e.EkGosterge;
  const double emekliGostergeFarki = y.EmekliGosterge - e.EmekliGosterge;
  const double emekliEkGostergeFarki = y.EmekliEkGosterge - e.EmekliEkGosterge;
  const double kidemFarki = y.KidemYili - e.KidemYili;
  const double makamFarki = y.Makam - e.Makam;
  // The indicators are rounded to whole numbers before the band lookup. With the switch off the
  // difference is 0 and step 8 is skipped.
  const double emekliTazOranFarki =
      emTazOranFarki ? double(ay.EmekliTazminatOraniBul(qint32(roundToLongBankers(y.EmekliEkGosterge)))) -
                           double(ay.EmekliTazminatOraniBul(qint32(roundToLongBankers(e.EmekliEkGosterge))))
                     : 0;
  const double kidemPuani = sb.Sb_Kidem_Aylik_Puani().toDouble();
  const double enYuksek = sb.Sb_En_Yuksek_Devlet_Memuru_Gostergesi().toDouble();

  QList<TerfiSonucu> sonuc;
  for (const OdenecekAy& oa : a.Aylar) {
    const int ym = oa.Donem.sayi();
    const double k = oa.Katsayilar.MaasKatsayisi;
    const double g = oa.Katsayilar.IsGucluguKatsayisi;
    // A share of the pension fund (Law 5434) of a person insured before 1.10.2008 at the rate the
    // month's promotion coefficients give, which is judged by the rule of the month's own figure: a
    // month that has coefficients but holds the rate at 0 is refused by name, never paid without it.
    const auto fonPayi = [&](const Para& taban, QStringView sutun, const Para& oran) {
      // Returning before the check lets a month with nothing to deduct pass even when its rate is
      // 0. A month without a coefficient row is not judged either: its rate is 0 and so is the
      // share.
      if (taban.isZero()) return Para();
      if (oa.KatsayiVar)
        Hesaplama::YazilanOran::yargila(sutun, oran, oa.Donem.Yil, oa.Donem.Ay, kTerfiIsi,
                                        QStringLiteral("Oranı o ayın Sabit Bilgiler ekranından (önceki yılların "
                                                       "ayları için \"Terfi Katsayıları\" ekranından) giriniz."));
      return yuvarla(tutar(taban.toDouble() * oran.toDouble() / 100.0));
    };
    const auto kisiPayi = [&](const Para& taban) {
      return fonPayi(taban, u"Sb_Emekli_Kesenek_Personel", oa.Katsayilar.EmekliKisiOrani);
    };
    const auto devletPayi = [&](const Para& taban) {
      return fonPayi(taban, u"Sb_Emekli_Kesenek_Devlet", oa.Katsayilar.EmekliDevletOrani);
    };
    // A component without a date has the effective month 0/0, which counts as reached in every
    // month. Steps that must not pay then test the date as well; contract pay does not, so it is
    // paid from the first month.
    const auto ulasti = [ym](const YilAy& etkin) { return ym >= etkin.sayi(); };
    TerfiSonucu r;

    // 1-2: the last promotion and the first-month flags.
    d.Son.Tur = tur;
    bool fiiliIlk = false, emekliIlk = false, kidemIlk = false;
    if ((H || T) && oa.Donem == a.FiiliAy && (y.Derece != e.Derece || y.Kademe != e.Kademe || unvanDegisti)) {
      fiiliIlk = true;
      d.Son.FiiliDerece = y.Derece;
      d.Son.FiiliKademe = y.Kademe;
    }
    if ((H || T || E) && oa.Donem == a.EmekliAy &&
        (y.EmekliDerece != e.EmekliDerece || y.EmekliKademe != e.EmekliKademe || unvanDegisti)) {
      emekliIlk = true;
      d.Son.EmekliDerece = y.EmekliDerece;
      d.Son.EmekliKademe = y.EmekliKademe;
    }
    if (H || K) {
      // With unchanged seniority the years are noted in every month; with a rise, only in the
      // month it takes effect.
      if (y.KidemYili == e.KidemYili) d.Son.KidemYili = qint32(roundToLongBankers(y.KidemYili));
      if (oa.Donem == a.KidemAy && y.KidemYili >= e.KidemYili) {
        kidemIlk = true;
        d.Son.KidemYili = qint32(roundToLongBankers(y.KidemYili));
      }
    }
    // The flags are cleared only now because the blocks above also fill d.Son, which is needed
    // without the increase too. From here on a set flag means that the increase is paid this
    // month.
    if (!ilkAy) fiiliIlk = emekliIlk = kidemIlk = false;

    // 3: contract pay.
    if (d.Kisi.Sozlesmeli && (unvanDegisti || y.KidemYili > e.KidemYili) && ulasti(a.FiiliAy))
      r.Per_Sozlesme_Tutari = yuvarla(Terfi_SozlesmeTutari_Hesap(ay, d));
    // 4: salary and additional indicator.
    Para ekTutarIlk;
    if ((H || T) && a.FiiliTarih != 0 && ulasti(a.FiiliAy)) {
      r.Per_Tutar = TutarYuvarla(gostergeFarki * k, true, vekil);
      r.Per_EkTutar = TutarYuvarla(ekGostergeFarki * k, true, vekil);
      // Kept aside because the judicial case in step 7 clears Per_EkTutar, while the increase in
      // step 13 still needs the amount.
      ekTutarIlk = r.Per_EkTutar;
    }
    // 5: seniority.
    if ((H || K) && a.KidemTarih != 0 && ulasti(a.KidemAy))
      r.Per_KidemTutar = TutarYuvarla(kidemFarki * kidemPuani * k, true, vekil);
    // 6: office allowance.
    r.per_terfii_makam_taz = TutarYuvarla(makamFarki * k, false, vekil);
    // 7: allowances.
    AdliyeDurumu adliye;
    // Allowance n sits in slot n - 2: 2 in the first, 10 in the last.
    std::array<Para, 9> tazminatlar{};
    if (a.FiiliTarih != 0 && ulasti(a.FiiliAy)) {
      const AdliyeTavanlari tavan = ay.Adliye(oa.Donem.Yil, oa.Donem.Ay);
      adliye.Tavan = tavan.Tavan;
      adliye.VergiTavani = tavan.VergiTavani;
      bool adliyeVar = false;
      // The rising order matters: a B allowance finds an A amount only when the A allowance has
      // the lower number.
      for (int n = 2; n <= 10; ++n) {
        tazminatlar[size_t(n - 2)] = TazminatHesapla(ay, d, n, k, g, adliye);
        if (ay.Tazminatlar[size_t(n)].Tip == QLatin1String("A") && tazminatlar[size_t(n - 2)] > Para())
          adliyeVar = true;
      }
      if (sb.Sb_TerfideLojmanTazFarki() && d.Kisi.Lojman) r.Per_Terfii_Lojman = LojmanTazminatFarki(ay, d);
      // A positive A allowance takes the place of the salary, the additional indicator and
      // allowance 2, so these are cleared rather than paid beside it.
      if (adliyeVar) {
        r.Per_Tutar = Para();
        r.Per_EkTutar = Para();
        tazminatlar[0] = Para();
      }
    }
    // Handed over after the clearing above, so the result and its totals do not contain the
    // dropped allowance 2.
    r.setTazminatlar(tazminatlar);
    // 8: retirement compensation difference.
    Para emekliTaz;
    if (a.EmekliTarih != 0 && ulasti(a.EmekliAy) && emTazOranFarki) {
      emekliTaz = TutarYuvarla(k * enYuksek * emekliTazOranFarki / 100.0, true, vekil);
      // In the first month the compensation difference is left out unless the month's switch asks
      // for it; this also keeps it out of the pension base below.
      if (emekliIlk && !ilkAyTazmOranFark) emekliTaz = Para();
    }
    // 9-10: the pension base.
    Para p, emekliGostTutar, emekliEkTutar;
    if (!K && a.EmekliTarih != 0 && ulasti(a.EmekliAy)) {
      r.Per_Taz_OnBes = kisiPayi(emekliTaz);
      r.Per_Taz_Yirmi = devletPayi(emekliTaz);
      // The two-thirds flag is false here: the pension side keeps the full difference where the
      // salary of step 4 is cut for a deputy.
      emekliGostTutar = TutarYuvarla(emekliGostergeFarki * k, false, vekil);
      emekliEkTutar = TutarYuvarla(emekliEkGostergeFarki * k, false, vekil);
      // In the first month the indicator amounts go to the increase in step 13 instead; adding
      // them to the base as well would charge them twice.
      if (!emekliIlk) p = emekliGostTutar + emekliEkTutar;
      p += emekliTaz;
    }
    p += r.Per_Sozlesme_Tutari;
    // The seniority difference follows the same rule: in its first month it belongs to the
    // increase, afterwards to the base.
    if (!kidemIlk && (H || K)) p += r.Per_KidemTutar;
    // 11: contributions.
    if (sonrasi) {
      p += r.Per_Terfii_Egitim;
      // Starts at 4; allowances marked as free of pension deduction stay out of the base.
      for (int n = 4; n <= 10; ++n)
        if (!ay.Tazminatlar[size_t(n)].EmKesYok) p += tazminatlar[size_t(n - 2)];
      // A judicial amount replaces everything gathered in the base so far; it is not added to it.
      if (adliye.Aylik > Para()) p = AdliyeEmekliMatrahi(ay, adliye.OranFarki);
      // The month paid for may have been topped up to the floor by its salary: the difference fills
      // part of that shortfall, whose shares the state then no longer pays on both sides.
      Para dolum;
      if (const auto t = durum.Tabanlar.find(ym); t != durum.Tabanlar.end()) {
        // The fill is measured against the month's base as it stood, so it must come before p is
        // added. The addition lets a later line paying the same month see the raised base. A month
        // without an entry has no fill.
        dolum = Hesaplama::TabanDolumu(*t, p);
        t->Matrah += p;
      }
      r.Per_YaslilikPrimiDevlet = Hesaplama::TamamlananDevletPayi(double(sb.Sb_YaslilikPrimiDevlet()),
                                                                  double(sb.Sb_YaslilikPrimiKisi()), p, dolum);
      r.Per_SaglikPrimiDevlet = Hesaplama::TamamlananDevletPayi(double(sb.Sb_SaglikPrimiDevlet()),
                                                                double(sb.Sb_SaglikPrimiKisi()), p, dolum);
      r.Per_YaslilikPrimiKisi = yuvarla(tutar(p.toDouble() * double(sb.Sb_YaslilikPrimiKisi()) / 100.0));
      r.Per_SaglikPrimiKisi = yuvarla(tutar(p.toDouble() * double(sb.Sb_SaglikPrimiKisi()) / 100.0));
    } else {
      // These shares use the rates of the paid month, while the health share below uses the
      // working month's rate and starts with the months of 2010.
      r.Per_Emeklilik_15 = kisiPayi(p);
      r.Per_Emeklilik_20 = devletPayi(p);
      if (oa.Donem.Yil > 2009)
        r.Per_SaglikPrimiDevlet =
            yuvarla(tutar(p.toDouble() * double(sb.Sb_SaglikPrimiDevletNormalPersonel()) / 100.0));
    }
    // 12: private pension.
    if (sb.Sb_TerfiBesKesintisiVar() && s.BesSirketi > 0 && ym > 201703)
      r.Per_BireyselEmeklilikKesintisi = Hesaplama::BireyselEmeklilikKesintisiHesapla(
          p, s.BesOrani > Para() ? s.BesOrani : sb.Sb_BireyselEmeklilikOrani());
    // 13: the first-month increase.
    Para artis;
    // When true, the additional indicator's part of the increase comes from the actual grade
    // (ekTutarIlk), so the retirement side gives only its indicator amount and nothing is counted
    // twice.
    const bool fiiliDereceden = ay.EmEkGostFiili() && !d.Kisi.TorbaKadro;
    if (emekliIlk) artis = fiiliDereceden ? emekliGostTutar : emekliGostTutar + emekliEkTutar;
    if (fiiliIlk && fiiliDereceden) {
      artis += ekTutarIlk;
      // In this first month the increase stands in place of the contributions worked out above.
      // They must be cleared before the totals are formed; the base p itself is still reported.
      r.Per_Emeklilik_15 = r.Per_Emeklilik_20 = Para();
      r.Per_YaslilikPrimiDevlet = r.Per_SaglikPrimiDevlet = r.Per_YaslilikPrimiKisi = r.Per_SaglikPrimiKisi = Para();
      r.Per_BireyselEmeklilikKesintisi = Para();
    }
    if (kidemIlk) artis += r.Per_KidemTutar;
    r.Per_Artis_100_1 = artis;
    // The increase enters the total once and the deductions twice: an increase of 100 adds 100 and
    // takes 200, which lowers the net by 100, the person's own part.
    r.Per_Artis_100_2 = artis * 2;
    // 14-15: totals and bases.
    const Para tazminatToplami = r.tazminatToplami();
    r.Per_Toplam = r.Per_Tutar + r.Per_EkTutar + r.Per_KidemTutar + r.Per_Emeklilik_20 + r.Per_YaslilikPrimiDevlet +
                   r.Per_SaglikPrimiDevlet + r.per_terfii_makam_taz + r.Per_Sozlesme_Tutari + artis +
                   r.Per_Terfii_Lojman + tazminatToplami;
    r.Per_SGK_Tazminat_Tutari = p - r.Per_Tutar - r.Per_EkTutar - r.Per_KidemTutar;
    r.Per_EmekliMatrahi = p;
    r.Per_TazminatMatrahi = emekliTaz;
    // 16: taxes.
    if (!E) {
      // An E line skips this whole block: it carries no income or stamp tax and leaves the
      // cumulative base as it was.
      const Para kesinti = artis + r.Per_Emeklilik_15 + r.Per_YaslilikPrimiKisi + r.Per_SaglikPrimiKisi;
      Para matrah;
      if (adliye.Aylik > Para()) {
        // The judicial base comes from the tax ceiling's share, not from the amount paid.
        matrah = adliye.VergiTutari - kesinti;
      } else {
        matrah = r.Per_Tutar + r.Per_EkTutar + r.Per_KidemTutar + r.Per_Terfii_IsGuclugu + r.Per_Sozlesme_Tutari -
                 kesinti;
        // Without this floor, deductions larger than the earnings would lower the cumulative base
        // for the months that follow.
        if (matrah.isNegative()) matrah = Para();
      }
      r.Per_Gv_Matrahi = matrah;
      // The brackets and the exemption are placed by the cumulative base before this month. It is
      // raised only after both, otherwise the month's base would be counted ahead of itself.
      const Hesaplama::DilimBolumu b = Hesaplama::DilimliGelirVergisiHesapla(ay.Vergi, kumulatif, matrah);
      r.setDilimler(b.Matrah, b.Vergi);
      const Para vergi = yuvarla(b.toplamVergi());
      // The month of payment's minimum-wage exemption covers the difference as any wage paid in it.
      const Hesaplama::AsgariIstisnaPayi istisna = durum.Istisna.al(kumulatif, matrah, vergi);
      r.Per_AsgariGecimIndirimi = istisna.Matrah;
      r.Per_AsgariVergiIstisnasi_GV = istisna.Vergi;
      r.Per_GelirVergisi = vergi - istisna.Vergi;
      kumulatif += matrah;
      // Stamp tax falls on the gross earnings with all allowances, without the increase and before
      // any deduction. Its rate is per thousand: 2000 at a rate of 5 gives 10.
      const Para damgaMatrahi = r.Per_Tutar + r.Per_Sozlesme_Tutari + r.Per_EkTutar + r.Per_KidemTutar +
                                r.Per_Terfii_Lojman + r.per_terfii_makam_taz + tazminatToplami;
      r.Per_DamgaVergisi = yuvarla(tutar(damgaMatrahi.toDouble() * double(sb.Sb_Damga_Vergisi_Orani()) / 1000.0));
    }
    // 17-19.
    r.Per_Tasarruf_2 = Para();
    // The state's shares are in Per_Toplam as well, so taking them off here leaves the net
    // untouched; only the person's shares, the taxes and half of the doubled increase lower it.
    r.Per_KesintiToplami = r.Per_GelirVergisi + r.Per_DamgaVergisi + r.Per_Emeklilik_15 + r.Per_Emeklilik_20 +
                           r.Per_YaslilikPrimiDevlet + r.Per_SaglikPrimiDevlet + r.Per_YaslilikPrimiKisi +
                           r.Per_SaglikPrimiKisi + r.Per_Tasarruf_2 + r.Per_Artis_100_2 +
                           r.Per_BireyselEmeklilikKesintisi;
    r.Per_Net = r.Per_Toplam - r.Per_KesintiToplami;
    sonuc << r;
  }
  return sonuc;
}

}  // namespace Terfi
