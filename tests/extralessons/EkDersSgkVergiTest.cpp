// The SGK days and premiums and the taxes of extra-lesson pay, worked by hand on small figures:
// the premium days from hours or pay, the days in service in the insurance period, the ceiling,
// the kinds, and the income tax's brackets, deductions and exemptions.

#include <gtest/gtest.h>

#include "extralessons/EkDersSgk.h"
#include "extralessons/EkDersVergisi.h"
#include "support/TestDegerleri.h"

namespace {

using namespace Module_EkDers;
using mvx::test::tl;

Sabitler::SabitBilgileri sabit() {
  Sabitler::SabitBilgileri sb;
  sb.Sb_SSKEskiHesaplama = 1;
  sb.Sb_SSK_Gun_Saat_Siniri = tl("8");
  sb.Sb_SSK_Sozlesmeli_Gun_Saat_Siniri = tl("5");
  sb.Sb_KismiZamanliSaatSiniri = tl("6");
  sb.Sb_SSK_Taban_BirGun = tl("100");
  sb.Sb_SSK_Tavan_BirGun = tl("750");
  sb.Sb_SGKYaslilikPrimiDevlet = 11;
  sb.Sb_SGKYaslilikPrimiKisi = 9;
  sb.Sb_SGKSaglikPrimiDevlet = 7.5;
  sb.Sb_SGKSaglikPrimiKisi = 5;
  sb.Sb_SGKKisaVadeliDevlet = 2;
  sb.Sb_SGKKisaVadeliDevletEmekli = 2;
  sb.Sb_Emekli_SSK_Dev = tl("22.5");
  sb.Sb_Emekli_SSK_Per = tl("7.5");
  sb.Sb_Issizlik_Dev = tl("2");
  sb.Sb_Issizlik_Per = tl("1");
  return sb;
}

TEST(EkDersSgkGunu, PremiumDaysFromHoursOrPay) {
  Sabitler::SabitBilgileri sb = sabit();
  struct Durum {
    int eski, tur, saat;
    const char* ucret;
    int gun;
  } const durumlar[] = {
      {1, 2, 25, "5000", 4},     // 25 / 8 rounded up
      {1, 2, 24, "5000", 3},     // 24 / 8 exactly
      {1, 5, 11, "5000", 3},     // contract staff: 11 / 5 rounded up
      {1, 6, 10, "5000", 2},     // retired contract staff: 10 / 5
      {0, 2, 0, "1000.01", 10},  // 10 days' floor and a little
      {0, 2, 99, "999.99", 9},   // the hours do not count
      {1, 9, 45, "5000", 8},     // part-time: 45 / 6 rounded up, whatever the method
      {0, 9, 45, "5000", 8},
      {1, 2, 300, "5000", 30},   // never more than 30
      {0, 2, 0, "99999", 30},
      // No base under its days at the daily floor (5510 art. 82): where the hours make more days
      // than the pay does, the days follow the pay (5510 art. 80/1-j), fractions dropped.
      {1, 2, 25, "350", 3},      // 4 days by the hours, 350 / 100 = 3,5 by the pay
      {1, 9, 45, "799.99", 7},   // part-time: 8 by the hours, 7 by the pay
      {0, 9, 45, "0", 0},        // nothing paid, nothing declared
  };
  for (const Durum& d : durumlar) {
    sb.Sb_SSKEskiHesaplama = d.eski;
    EXPECT_EQ(SgkPrimGunuBul(Hesaplama::Rakamlar::elleKur(sb), d.tur, d.saat, tl(d.ucret)), d.gun) << d.eski << " " << d.tur << " " << d.saat;
  }
}

SgkGirdisi girdi(int tur, int saat, const char* ucret, int ay = 3) {
  SgkGirdisi g;
  g.PersonelTuru = tur;
  g.Saat = saat;
  g.Ucret = tl(ucret);
  g.AktifAy = ay;
  g.Yil = 2025;
  g.SonucAyi = ay;
  g.Donem = SgkDoneminiBelirle(2025, ay, ay, false, false);
  g.EksikGunNedeni = QStringLiteral("06");
  return g;
}

TEST(EkDersSgkGunu, DaysInServiceLimitThePremiumDays) {
  struct Durum {
    const char* aciklama;
    SgkGirdisi g;
    int gun, eksik;
  };
  std::vector<Durum> durumlar;
  {
    // Calendar month, leaving on the 10th: hours worth 12 days give 10, worth 6 give 6 and 4 missing.
    SgkGirdisi g = girdi(2, 96, "3000");
    g.CikisTarihi = QStringLiteral("20250310");
    durumlar.push_back({"12 days, left on the 10th", g, 10, 0});
    g.Saat = 48;
    durumlar.push_back({"6 days, left on the 10th", g, 6, 4});
  }
  {
    // January split, the December part, entering on 20 December: 17 - 5 = 12 days in service.
    SgkGirdisi g = girdi(2, 240, "3000", 1);
    g.SonucAyi = 99;
    g.HesaplamaAyriAyri = true;
    g.Donem = SgkDoneminiBelirle(2025, 1, 99, true, true);
    g.GirisTarihi = QStringLiteral("20241220");
    durumlar.push_back({"December part, entered on the 20th", g, 12, 0});
    g.Saat = 80;  // 10 days
    durumlar.push_back({"December part, 10 days of 12", g, 10, 2});
  }
  {
    // 15th-to-14th, not split: March's window is 15 February - 14 March, 28 days.
    SgkGirdisi g = girdi(2, 80, "1000");
    g.Donem = SgkDoneminiBelirle(2025, 3, 3, true, false);
    durumlar.push_back({"15-14, 10 of 28 days", g, 10, 18});
    g.CikisTarihi = QStringLiteral("20250220");
    durumlar.push_back({"15-14, left on 20 February", g, 6, 0});
  }
  {
    // SGK counts every month as 30 days: premium days plus missing days never exceed 30. 60 hours
    // at 8 a day are 8 premium days; the 31 days of 15 October - 14 November 2025 leave 30 - 8 =
    // 22 missing days (not 31 - 8 = 23), and so do the 31 days of a calendar March.
    SgkGirdisi g = girdi(2, 60, "1000", 11);
    g.Yil = 2025;
    g.Donem = SgkDoneminiBelirle(2025, 11, 11, true, false);
    durumlar.push_back({"15-14, 31 days, 8 premium days", g, 8, 22});
    // In service from the 15th, the period's first day: still a whole month of 30 days.
    g.GirisTarihi = QStringLiteral("20251015");
    durumlar.push_back({"15-14, entered on the first day", g, 8, 22});
    // Entered on 20 October: 26 days in service, 8 premium days, 18 missing days.
    g.GirisTarihi = QStringLiteral("20251020");
    durumlar.push_back({"15-14, entered on 20 October", g, 8, 18});
    // Left on 14 November, the period's last day: 30 days at most.
    g.GirisTarihi.clear();
    g.CikisTarihi = QStringLiteral("20251114");
    durumlar.push_back({"15-14, left on the last day", g, 8, 22});
    SgkGirdisi takvim = girdi(2, 60, "1000", 3);
    durumlar.push_back({"calendar March, 31 days, 8 premium days", takvim, 8, 22});
    takvim.GirisTarihi = QStringLiteral("20250301");
    durumlar.push_back({"calendar March, entered on the 1st", takvim, 8, 22});
    takvim.GirisTarihi = QStringLiteral("20250302");
    durumlar.push_back({"calendar March, entered on the 2nd", takvim, 8, 22});
    takvim.GirisTarihi = QStringLiteral("20250310");
    durumlar.push_back({"calendar March, entered on the 10th", takvim, 8, 14});  // 22 days in service
  }
  {
    // February, calendar month: 28 days in service, 224 hours (28 days); below 30 days' floor:
    // 28 days and 2 missing; at 30 days' floor: 30 days.
    SgkGirdisi g = girdi(2, 224, "2999.99", 2);
    durumlar.push_back({"February below the floor", g, 28, 2});
    g.Ucret = tl("3000");
    durumlar.push_back({"February at the floor", g, 30, 0});
  }
  for (const Durum& d : durumlar) {
    EkDersSonucu r;
    SgkPrimleriniHesapla(Hesaplama::Rakamlar::elleKur(sabit()), d.g, r);
    EXPECT_EQ(r.SGK_Gunu, d.gun) << d.aciklama;
    EXPECT_EQ(r.SGK_EksikGun, d.eksik) << d.aciklama;
    EXPECT_EQ(r.SGK_EksikGunNedeni, d.eksik > 0 ? QStringLiteral("06") : QString()) << d.aciklama;
  }
}

// The part-time temporary teacher (kind 9) of 2026: 16 hours at a part-time hour limit of 7,5 make 3
// days by the hours (16 / 7,5 rounded up), but his pay of 2.388,66 is below 3 x 1.101,00 =
// 3.303,00 (5510 art. 82: the base is at least the days at the daily floor, 33.030,00 / 30). SGK
// counts the days of staff paid by the lesson from the pay: 2.388,66 / 1.101,00 = 2,17, 2 days
// (5510 art. 80/1-j, fractions dropped); the base stays his pay, above 2 x 1.101,00 = 2.202,00.
TEST(EkDersSgkGunu, APartTimeTeacherUnderTheFloorIsDeclaredForTheDaysHisPayMakes) {
  Sabitler::SabitBilgileri sb = sabit();
  sb.Sb_SSK_Taban_BirGun = tl("1101.00");
  sb.Sb_SSK_Tavan_BirGun = tl("9909.00");
  sb.Sb_KismiZamanliSaatSiniri = tl("7.5");
  for (int eski : {0, 1}) {
    sb.Sb_SSKEskiHesaplama = eski;
    EXPECT_EQ(SgkPrimGunuBul(Hesaplama::Rakamlar::elleKur(sb), 9, 16, tl("2388.66")), 2) << eski;
  }
  EkDersSonucu r;
  SgkGirdisi g = girdi(9, 16, "2388.66", 7);
  g.Yil = 2026;
  g.Donem = SgkDoneminiBelirle(2026, 7, 7, false, false);
  SgkPrimleriniHesapla(Hesaplama::Rakamlar::elleKur(sb), g, r);
  EXPECT_EQ(r.SGK_Gunu, 2);
  EXPECT_EQ(r.SGK_Matrahi, tl("2388.66"));
  EXPECT_GE(r.SGK_Matrahi, tl("1101.00") * r.SGK_Gunu);
  EXPECT_EQ(r.SGK_EksikGun, 28);  // a whole month in service: 30 - 2
  // Hours enough for the pay: 24 hours (4 days by the hours) paid 4.404,00 = 4 x 1.101,00.
  EXPECT_EQ(SgkPrimGunuBul(Hesaplama::Rakamlar::elleKur(sb), 9, 24, tl("4404.00")), 4);
}

TEST(EkDersSgkPrimi, CeilingRetiredAndInvalidPersons) {
  // 16 hours = 2 days; the ceiling 2 x 750 = 1,500 cuts a pay of 2,000.
  EkDersSonucu r;
  SgkGirdisi g = girdi(2, 16, "2000");
  g.IssizlikKesilsin = true;
  SgkPrimleriniHesapla(Hesaplama::Rakamlar::elleKur(sabit()), g, r);
  EXPECT_EQ(r.SGK_Matrahi, tl("1500"));
  EXPECT_EQ(r.SGK_YaslilikPrimiKisi, tl("135"));     // 9 %
  EXPECT_EQ(r.SGK_SaglikPrimiKisi, tl("75"));        // 5 %
  EXPECT_EQ(r.SGK_YaslilikPrimiDevlet, tl("165"));   // 11 %
  EXPECT_EQ(r.SGK_SaglikPrimiDevlet, tl("112.50"));  // 7.5 %
  EXPECT_EQ(r.SGK_KisaVadeliDevlet, tl("30"));       // 2 %
  EXPECT_EQ(r.SGK_IssizlikDevlet, Para()) << "kind 2 is outside unemployment insurance";

  // Kind 6 (retired contract staff): the support premium and short-term only.
  EkDersSonucu e;
  SgkGirdisi ge = girdi(6, 10, "1000");
  ge.IssizlikKesilsin = true;
  SgkPrimleriniHesapla(Hesaplama::Rakamlar::elleKur(sabit()), ge, e);
  EXPECT_EQ(e.SGK_YaslilikPrimiDevlet, tl("225"));
  EXPECT_EQ(e.SGK_YaslilikPrimiKisi, tl("75"));
  EXPECT_EQ(e.SGK_KisaVadeliDevlet, tl("20"));
  EXPECT_EQ(e.SGK_SaglikPrimiDevlet, Para());
  EXPECT_EQ(e.SGK_SaglikPrimiKisi, Para());
  EXPECT_EQ(e.SGK_IssizlikKisi, Para());

  // A duty invalid (kind 11, inside unemployment insurance): no health premiums.
  EkDersSonucu v;
  SgkGirdisi gv = girdi(11, 16, "1000");
  gv.VazifeHarpMalulu = true;
  gv.IssizlikKesilsin = true;
  SgkPrimleriniHesapla(Hesaplama::Rakamlar::elleKur(sabit()), gv, v);
  EXPECT_EQ(v.SGK_SaglikPrimiDevlet, Para());
  EXPECT_EQ(v.SGK_SaglikPrimiKisi, Para());
  EXPECT_EQ(v.SGK_YaslilikPrimiKisi, tl("90"));
  EXPECT_EQ(v.SGK_IssizlikDevlet, tl("20"));
  EXPECT_EQ(v.SGK_IssizlikKisi, tl("10"));
}

TEST(EkDersSgkPrimi, SharesTakenAsOneFigureAddUp) {
  // 4,252.73: the person's 14 % is 595.38 (5 % 212.6365 -> 212.64, old-age the rest 382.74),
  // the state's 20.5 % is 871.81 (7.5 % 318.95, 2 % 85.05, old-age 467.81).
  EkDersSonucu r;
  SgkPrimleriniHesapla(Hesaplama::Rakamlar::elleKur(sabit()), girdi(2, 320, "4252.73"), r);  // 30 days: no ceiling
  EXPECT_EQ(r.SGK_SaglikPrimiKisi, tl("212.64"));
  EXPECT_EQ(r.SGK_YaslilikPrimiKisi, tl("382.74"));
  EXPECT_EQ(r.SGK_SaglikPrimiDevlet, tl("318.95"));
  EXPECT_EQ(r.SGK_KisaVadeliDevlet, tl("85.05"));
  EXPECT_EQ(r.SGK_YaslilikPrimiDevlet, tl("467.81"));
}

TEST(EkDersSgkDonemi, InsurancePeriodOfEachResultMonth) {
  struct Durum {
    int ay, sonuc;
    bool d15, ayri;
    const char *bas, *bit;
  } const durumlar[] = {
      {1, 99, true, true, "20241215", "20241231"}, {1, 1, true, true, "20250101", "20250114"},
      {7, 98, true, true, "20250615", "20250630"}, {7, 7, true, true, "20250701", "20250714"},
      {1, 1, true, false, "20241215", "20250114"}, {3, 3, true, false, "20250215", "20250314"},
      {2, 2, false, false, "20250201", "20250228"},
  };
  for (const Durum& d : durumlar) {
    const SgkDonemi s = SgkDoneminiBelirle(2025, d.ay, d.sonuc, d.d15, d.ayri);
    EXPECT_EQ(s.Baslangic, QString::fromLatin1(d.bas)) << d.ay << " " << d.sonuc;
    EXPECT_EQ(s.Bitis, QString::fromLatin1(d.bit)) << d.ay << " " << d.sonuc;
  }
}

// The days of a period count both its ends; a text that is no yyyymmdd date gives none.
TEST(EkDersSgkDonemi, DaysOfThePeriodCountBothEndsAndNoneForATextThatIsNoDate) {
  struct Durum {
    const char *bas, *bit;
    int gun;
  } const durumlar[] = {
      {"20250101", "20250131", 31}, {"20250215", "20250314", 28}, {"20240215", "20240314", 29},
      {"20241215", "20241231", 17}, {"20250701", "20250701", 1},  {"20250230", "20250314", 0},
      {"20251301", "20251314", 0},  {"2025021", "20250314", 0},   {"2025O215", "20250314", 0},
      {"20250215", "", 0},          {"00000101", "00000131", 0},
  };
  for (const Durum& d : durumlar) {
    SgkDonemi s;
    s.Baslangic = QString::fromLatin1(d.bas);
    s.Bitis = QString::fromLatin1(d.bit);
    EXPECT_EQ(s.gunSayisi(), d.gun) << d.bas << " - " << d.bit;
  }
}

// ---- Income tax ---------------------------------------------------------------------------------

Hesaplama::VergiDilimleri dilimler(std::initializer_list<std::pair<const char*, const char*>> l) {
  Hesaplama::VergiDilimleri d;
  for (const auto& [sinir, oran] : l) d.Dilimler.push_back({tl(sinir), tl(oran)});
  d.VergiDilimleriYok = d.Dilimler.empty();
  return d;
}

TEST(EkDersGelirVergisi, BracketsOfASlice) {
  const Hesaplama::VergiDilimleri iki = dilimler({{"100000", "15"}, {"0", "20"}});
  const Hesaplama::VergiDilimleri uc = dilimler({{"100000", "15"}, {"102000", "20"}, {"0", "27"}});
  struct Durum {
    const Hesaplama::VergiDilimleri& d;
    const char *kumulatif, *dilim;
    const char *m1, *v1, *m2, *v2, *vergi, *etiket;
  } const durumlar[] = {
      // L1 100,000, cumulative 95,000 and a base of 8,000: 5,000 in the first, 3,000 in the second.
      {iki, "103000", "8000", "5000", "750", "3000", "600", "1350", "12"},
      // Three brackets spanned: 5,000 at 15 %, 2,000 at 20 % and 1,000 at 27 % (400 + 270 above).
      {uc, "103000", "8000", "5000", "750", "3000", "670", "1420", "13"},
      {uc, "101500", "2000", "500", "75", "1500", "300", "375", "12"},  // 500 below the first bound
      {uc, "101800", "1000", "1000", "200", "0", "0", "200", "2"},      // already in the second
      {uc, "50000", "1000", "1000", "150", "0", "0", "150", "1"},
      {uc, "50000", "0", "0", "0", "0", "0", "0", ""},
  };
  for (const Durum& x : durumlar) {
    EkDersSonucu s;
    EXPECT_EQ(DilimVergisi(x.d, tl(x.kumulatif), tl(x.dilim), s), tl(x.vergi)) << x.kumulatif;
    EXPECT_EQ(s.GelirVergisiMatrahi[1], tl(x.m1)) << x.kumulatif;
    EXPECT_EQ(s.GelirVergisi[1], tl(x.v1)) << x.kumulatif;
    EXPECT_EQ(s.GelirVergisiMatrahi[2], tl(x.m2)) << x.kumulatif;
    EXPECT_EQ(s.GelirVergisi[2], tl(x.v2)) << x.kumulatif;
    EXPECT_EQ(s.GelirVergisiDilimleri, QString::fromLatin1(x.etiket)) << x.kumulatif;
  }
}

VergiGirdisi vergi(int yil, int ay, int sonucAyi = 0) {
  VergiGirdisi g;
  g.Yil = yil;
  g.AktifAy = ay;
  g.SonucAyi = sonucAyi ? sonucAyi : ay;
  g.PersonelTuru = 2;
  g.AsgariVergiMatrahi = tl("4253.40");
  g.AsgariUcretBrut = tl("5004");
  g.DamgaVergisiOrani = 7.59f;
  g.Sakatlik = {tl("1000"), tl("600"), tl("300")};
  g.Secenekler.NormalSskAsgariGecimIndirimi = true;
  return g;
}

TEST(EkDersGelirVergisi, DeductionsBeforeTheBase) {
  const Hesaplama::VergiDilimleri d = dilimler({{"32000", "15"}, {"0", "20"}});
  // Private insurance 900 on a pay of 4,000 is limited to 15 %, 600; disability degree 2 of 600
  // less 100 the salary used is 500; base 4,000 - 600 - 500 = 2,900.
  VergiGirdisi g = vergi(2023, 5);
  g.OzelSigorta = tl("900");
  g.SakatlikDerecesi = 2;
  g.Diger.Sakatlik = tl("100");
  g.Secenekler.AsgariIstisnaYapilmasin = true;
  EkDersSonucu s;
  s.UcretToplami = tl("4000");
  GelirVergisiHesapla(d, g, s);
  EXPECT_EQ(s.OzelSigortaIndirimi, tl("600"));
  EXPECT_EQ(s.SakatlikIndirimi, tl("500"));
  EXPECT_EQ(s.GelirVergisiMatrahi[0], tl("2900"));
  EXPECT_EQ(s.GelirVergisi[0], tl("435"));
  // Kinds 0 and 1 take the disability allowance only with option 7.
  g.PersonelTuru = 1;
  GelirVergisiHesapla(d, g, s);
  EXPECT_EQ(s.SakatlikIndirimi, Para());
  g.Secenekler.SakatlikIndirimiYapilsin = true;
  GelirVergisiHesapla(d, g, s);
  EXPECT_EQ(s.SakatlikIndirimi, tl("500"));
}

TEST(EkDersGelirVergisi, ExemptionAndAllowanceByPeriod) {
  // Brackets of the test: 32,000 at 15 %, above at 20 %. A pay of 2,000 with no premiums.
  const Hesaplama::VergiDilimleri d = dilimler({{"32000", "15"}, {"0", "20"}});
  struct Durum {
    const char* aciklama;
    VergiGirdisi g;
    const char *istisna, *vergi, *muaf, *agi;
  };
  std::vector<Durum> durumlar;
  // February 2022 on: the exemption (4,253.40) limited to the base; its tax waived.
  durumlar.push_back({"February 2022", vergi(2022, 2), "2000", "0", "300", "0"});
  // Exemption used by the salary (its base and the 4,253.40 x 15 % = 638.01 of tax it saved): none
  // left, the full tax.
  {
    VergiGirdisi g = vergi(2022, 2);
    g.Diger.AsgariIstisna = tl("4253.40");
    g.Diger.AsgariIstisnaVergisi = tl("638.01");
    durumlar.push_back({"used by the salary", g, "0", "300", "0", "0"});
  }
  // Another employer: no exemption under either rule.
  {
    VergiGirdisi g = vergi(2022, 2);
    g.BaskaKurumdaCalisiyor = true;
    durumlar.push_back({"other employer, exemption rules", g, "0", "300", "0", "0"});
    g = vergi(2022, 1);
    g.BaskaKurumdaCalisiyor = true;
    durumlar.push_back({"other employer, January 2022", g, "0", "300", "0", "0"});
  }
  // January 2022, its own part: the exemption off the base before the brackets; 15 % of the full
  // base less the tax charged is the waived tax.
  durumlar.push_back({"January 2022", vergi(2022, 1), "2000", "0", "300", "0"});
  {
    // A base above the exempt base: 5,000 - 4,253.40 = 746.60 taxed (111.99), 750 - 111.99 waived.
    VergiGirdisi g = vergi(2022, 1);
    durumlar.push_back({"January 2022, 5,000", g, "4253.40", "111.99", "638.01", "0"});
  }
  // The December part calculated in January 2022: the allowance, not lowered by what the
  // salary used; no exemption.
  {
    VergiGirdisi g = vergi(2022, 1, 99);
    g.AgiTutari = tl("268.31");
    g.Diger.AsgariIstisna = tl("100");
    durumlar.push_back({"December part of January 2022", g, "0", "31.69", "0", "268.31"});
  }
  // 2021: the allowance, lowered by what the salary gave, at most the tax.
  {
    VergiGirdisi g = vergi(2021, 6);
    g.AgiTutari = tl("268.31");
    g.Diger.AsgariIstisna = tl("100");
    durumlar.push_back({"2021, lowered by the salary's", g, "0", "131.69", "0", "168.31"});
    g.AgiTutari = tl("1500");  // at most 1,000, then at most the tax 300
    g.Diger.AsgariIstisna = Para();
    durumlar.push_back({"2021, above the tax", g, "0", "0", "0", "300"});
    g.AgiYok = QStringLiteral("1");
    durumlar.push_back({"2021, no allowance", g, "0", "300", "0", "0"});
  }
  for (Durum& x : durumlar) {
    EkDersSonucu s;
    s.UcretToplami = QString::fromLatin1(x.aciklama) == "January 2022, 5,000" ? tl("5000") : tl("2000");
    GelirVergisiHesapla(d, x.g, s);
    EXPECT_EQ(s.AsgariVergiIstisnasi, tl(x.istisna)) << x.aciklama;
    EXPECT_EQ(s.GelirVergisi[0], tl(x.vergi)) << x.aciklama;
    EXPECT_EQ(s.AsgariVergiIstisnasi_GV, tl(x.muaf)) << x.aciklama;
    EXPECT_EQ(s.AsgariGecimIndirimi, tl(x.agi)) << x.aciklama;
    EXPECT_EQ(s.GelirVergisiMatrahi[0], s.UcretToplami) << x.aciklama << ": the stored base is before the exemption";
  }
}

TEST(EkDersGelirVergisi, AFullExemptionStaysWholeOnceTheCumulativeBaseReachesTheFirstBound) {
  const Hesaplama::VergiDilimleri d = dilimler({{"32000", "15"}, {"0", "20"}});
  VergiGirdisi g = vergi(2022, 9);
  g.Kumulatif.Matrah = tl("40000");
  g.Kumulatif.AsgariVergiIstisnasi_Yillik = tl("29773.80");  // seven months of 4,253.40
  EkDersSonucu s;
  s.UcretToplami = tl("2000");
  GelirVergisiHesapla(d, g, s);
  // The base 2,000 at 20 % = 400; the whole exempt base 4,253.40 on top of 29,773.80 (34,027.20):
  // 2,226.20 at 15 % and 2,027.20 at 20 % = 333.93 + 405.44 = 739.37, limited to the tax 400.
  EXPECT_EQ(s.AsgariVergiIstisnasi, tl("4253.40"));
  EXPECT_EQ(s.AsgariVergiIstisnasi_Yillik, tl("34027.20"));
  EXPECT_EQ(s.YillikGelirVergisiMatrahi, tl("42000"));
  EXPECT_EQ(s.AsgariVergiIstisnasi_GV, tl("400"));
  EXPECT_EQ(s.GelirVergisi[0], Para());
  EXPECT_EQ(s.GelirVergisiDilimleri, "2");
}

TEST(EkDersDamgaVergisi, MinimumWageExemptionFrom2022) {
  struct Durum {
    const char* aciklama;
    VergiGirdisi g;
    const char *istisna, *damga, *muaf;
  };
  std::vector<Durum> durumlar;
  durumlar.push_back({"2023", vergi(2023, 4), "2000", "0", "15.18"});
  durumlar.push_back({"2021", vergi(2021, 4), "0", "15.18", "0"});
  durumlar.push_back({"December part of January 2022", vergi(2022, 1, 99), "0", "15.18", "0"});
  durumlar.push_back({"January 2022", vergi(2022, 1), "2000", "0", "15.18"});
  {
    VergiGirdisi g = vergi(2023, 4);
    g.Diger.DamgaIstisna = tl("4004");  // 1,000 of the gross minimum wage left
    durumlar.push_back({"partly used", g, "1000", "7.59", "7.59"});
    g.Diger.DamgaIstisna = tl("6000");
    durumlar.push_back({"used up", g, "0", "15.18", "0"});
    g.Diger.DamgaIstisna = Para();
    g.Secenekler.AsgariIstisnaYapilmasin = true;
    durumlar.push_back({"option 12", g, "0", "15.18", "0"});
  }
  for (const Durum& x : durumlar) {
    EkDersSonucu s;
    s.UcretToplami = tl("2000");
    DamgaVergisiHesapla(x.g, s);
    EXPECT_EQ(s.DamgaVergisiMatrahi, tl("2000")) << x.aciklama;
    EXPECT_EQ(s.AsgariDamgaIstisnasi, tl(x.istisna)) << x.aciklama;
    EXPECT_EQ(s.DamgaVergisi, tl(x.damga)) << x.aciklama;
    EXPECT_EQ(s.AsgariDamgaIstisnasi_DV, tl(x.muaf)) << x.aciklama;
  }
}

}  // namespace
