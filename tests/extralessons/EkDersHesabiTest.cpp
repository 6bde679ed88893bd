// One person's extra-lesson pay: the gross pay by kind, the premiums, the taxes, the totals, the
// rows stored in one unit of work, and a run's refusals before the first person. Every figure is
// worked by hand from the official 2025 figures of the fixture (EkDersOrtami.h).

#include "support/Fikstur.h"
#include <gtest/gtest.h>

#include <array>

#include "common/Hata.h"
#include "extralessons/EkDersSgk.h"
#include "constants/SabitBilgileri.h"
#include "extralessons/EkDersAyHesabi.h"
#include "extralessons/EkDersHesabi.h"
#include "extralessons/EkDersSonuclari.h"
#include "extralessons/EkDersTanimDeposu.h"
#include "extralessons/EkDersTanimlari.h"
#include "EkDersOrtami.h"

namespace {

using namespace Module_EkDers;
using mvx::test::s;
using mvx::test::tl;

class EkDersHesabiTest : public mvx::test::EkDersOrtami {
 protected:
  void SetUp() override {
    EkDersOrtami::SetUp();
    sabitYaz(1);  // January 2025, calendar month
    tanimYaz(2025, 1, 1, s("Gündüz"));                   // 140 points
    tanimYaz(2025, 1, 2, s("Gece"), QStringLiteral("P"), 150);
    koduKullan(1, 1);
    koduKullan(1, 2);
    secenekler({});
  }

  EkDersKisisi kisi(int no, int tur) const {
    EkDersKisisi k;
    k.PersonelNo = no;
    k.PersonelTuru = tur;
    k.AdSoyad = QStringLiteral("AD%1 SOYAD%1").arg(no);  // as the fixture's person is listed
    return k;
  }
  // Prepares the run for the person's kind and calculates him with `saatler` hours by kind code.
  EkDersSonucu hesapla(const EkDersKisisi& k, const std::map<int, int>& saatler, int sonucAyi = 0,
                       const mvx::db::Database* gecenYil = nullptr, bool gecenYilMatrahi = false) {
    HazirlikIstegi istek;
    istek.SonucAyi = sonucAyi;
    istek.GecenYilDb = gecenYil;
    istek.GecenYilMatrahi = gecenYilMatrahi;
    istek.PersonelTurleri = {k.PersonelTuru};
    const EkDersHesapHazirligi h = EkDersHesabinaHazirla(durum().donem, istek);
    EkDersDonemBilgisi kayit = h.Kurulum;
    for (EkDersTuru& t : kayit.Turler) t.SaatToplami = saatler.count(t.Kodu) ? saatler.at(t.Kodu) : 0;
    return EkdersHesapla(durum().donem, h, k, kayit);
  }
  std::optional<EkDersSonucu> kayitli(int no, int ay = 1) const { return EkdersHesabiOku(bordro(), ay, no); }

  // A split January (insurance month from the 15th) and the database of 2024 with December's
  // constants, person `no` of kind `tur` in both years; `ekle` adds to last year's database.
  mvx::db::Database bolunmusOcak(int no, int tur, const std::function<void(const mvx::db::Database&)>& ekle = {}) {
    bordro().execute(QStringLiteral("UPDATE Sabit_Bilgiler SET Sb_SSKAylikHesapla = 0"));
    DonemSatiriYaz(bordro(), 1, {QDate(2024, 12, 15), QDate(2025, 1, 14), 1, 0, 5, 0}, true);
    kisiYaz(no, tur);
    gecenYilKur([&](const mvx::db::Database& gy) {
      kisiYaz(gy, 12, no, tur);
      if (ekle) ekle(gy);
    });
    return mvx::db::Database::open(QStringLiteral("gy"), klasor() + QStringLiteral("/1/2024/BORDRO.MDB"));
  }
  void TearDown() override {
    mvx::db::Database::close(QStringLiteral("gy"));
    EkDersOrtami::TearDown();
  }
};

TEST_F(EkDersHesabiTest, HourlyTeacherJanuary2025ThirtyDayHours) {
  kisiYaz(1, 2);
  const EkDersSonucu r = hesapla(kisi(1, 2), {{1, 30}});
  // 30 x 140 x 1.012556 = 30 x 141.75784 = 4,252.7352.
  EXPECT_EQ(r.UcretToplami, tl("4252.74"));
  EXPECT_EQ(r.SaatToplami, 30);
  // 30 hours / 7.5 = 4 days of January's 31, which SGK counts as 30: 26 missing days.
  EXPECT_EQ(r.SGK_Gunu, 4);
  EXPECT_EQ(r.SGK_EksikGun, 26);
  EXPECT_EQ(r.SGK_Matrahi, tl("4252.74"));
  // The state's shares as one figure: 20.75 % = 882.44; health 7.5 % 318.96, short-term 2.25 %
  // 95.69, old-age the rest 467.79. The person's: 14 % = 595.38; health 5 % 212.64, old-age 382.74.
  EXPECT_EQ(r.SGK_YaslilikPrimiDevlet, tl("467.79"));
  EXPECT_EQ(r.SGK_SaglikPrimiDevlet, tl("318.96"));
  EXPECT_EQ(r.SGK_KisaVadeliDevlet, tl("95.69"));
  EXPECT_EQ(r.SGK_YaslilikPrimiKisi, tl("382.74"));
  EXPECT_EQ(r.SGK_SaglikPrimiKisi, tl("212.64"));
  EXPECT_EQ(r.SGK_IssizlikDevlet, Para());
  EXPECT_EQ(r.SGK_IssizlikKisi, Para());
  // Stamp: the whole pay lies under the gross minimum wage: 0 paid, 4,252.74 x 7.59 / 1000 waived.
  EXPECT_EQ(r.AsgariDamgaIstisnasi, tl("4252.74"));
  EXPECT_EQ(r.DamgaVergisi, Para());
  EXPECT_EQ(r.AsgariDamgaIstisnasi_DV, tl("32.28"));
  // Income tax: base 4,252.74 - 382.74 - 212.64 = 3,657.36, 15 % = 548.60, all waived.
  EXPECT_EQ(r.GelirVergisiMatrahi[0], tl("3657.36"));
  EXPECT_EQ(r.AsgariVergiIstisnasi, tl("3657.36"));
  EXPECT_EQ(r.AsgariVergiIstisnasi_Yillik, tl("3657.36"));
  EXPECT_EQ(r.YillikGelirVergisiMatrahi, tl("3657.36"));
  EXPECT_EQ(r.AsgariVergiIstisnasi_GV, tl("548.60"));
  EXPECT_EQ(r.GelirVergisi[0], Para());
  EXPECT_EQ(r.GelirVergisiDilimleri, "1");
  EXPECT_EQ(r.TahakkukToplami, tl("5135.18"));
  EXPECT_EQ(r.KesintiToplami, tl("1477.82"));
  EXPECT_EQ(r.NetTutar, tl("3657.36"));
  EXPECT_EQ(kayitli(1), r) << "the result is stored as calculated";
}

TEST_F(EkDersHesabiTest, UnemploymentOptionTakesItOnlyFromKindsInsideUnemploymentInsurance) {
  bordro().execute(QStringLiteral("UPDATE Sabit_Bilgiler SET Sb_SSK_Sozlesmeli_Gun_Saat_Siniri = 7.5"));
  secenekler({8});
  kisiYaz(1, 2);
  kisiYaz(2, 5);
  // Kind 2 (document kind 13) pays none whatever the option says.
  const EkDersSonucu ucretli = hesapla(kisi(1, 2), {{1, 30}});
  EXPECT_EQ(ucretli.SGK_IssizlikDevlet, Para());
  EXPECT_EQ(ucretli.NetTutar, tl("3657.36"));
  // Kind 5: 2 % 85.05 and 1 % 42.53 more; base 3,657.36 - 42.53 = 3,614.83, its tax waived.
  const EkDersSonucu r = hesapla(kisi(2, 5), {{1, 30}});
  EXPECT_EQ(r.SGK_IssizlikDevlet, tl("85.05"));
  EXPECT_EQ(r.SGK_IssizlikKisi, tl("42.53"));
  EXPECT_EQ(r.GelirVergisiMatrahi[0], tl("3614.83"));
  EXPECT_EQ(r.AsgariVergiIstisnasi_GV, tl("542.22"));
  EXPECT_EQ(r.TahakkukToplami, tl("5220.23"));
  EXPECT_EQ(r.KesintiToplami, tl("1605.40"));
  EXPECT_EQ(r.NetTutar, tl("3614.83"));
}

TEST_F(EkDersHesabiTest, KindTwelvePaysStampDutyOnly) {
  secenekler({6, 9, 12});  // garnishment, alimony and no exemptions asked
  kisiYaz(1, 12);
  mvx::test::tabloyaSatirEkle(bordro(), QStringLiteral("Personel_Icra"),
                              {{"Per_Ay", 1}, {"Per_Sira_No", 1}, {"Per_icraTipi", "Nafaka"}, {"Per_secili", "1"},
                               {"Per_Taahhut_Tutari", 500}});
  const EkDersSonucu r = hesapla(kisi(1, 12), {{1, 30}});
  EXPECT_EQ(r.UcretToplami, tl("4252.74"));
  EXPECT_EQ(r.SGK_Gunu, 0);
  EXPECT_EQ(r.SGK_YaslilikPrimiKisi, Para());
  EXPECT_EQ(r.NafakaKesintisi, Para());
  EXPECT_EQ(r.GelirVergisi[0], Para());
  EXPECT_EQ(r.GelirVergisiMatrahi[0], Para());
  EXPECT_EQ(r.DamgaVergisi, tl("32.28"));
  EXPECT_EQ(r.NetTutar, tl("4220.46"));
}

TEST_F(EkDersHesabiTest, CivilServantKindsPayNoPremiums) {
  secenekler({11, 10});
  for (int tur : {0, 1, 4, 8}) {
    mvx::test::Fikstur(bordro()).execute(QStringLiteral("DELETE FROM Personel_Genel"));
    kisiYaz(1, tur, {{"Per_BES_Sirketi", 3}, {"Per_BireyselEmeklilikOrani", 3}});
    const EkDersSonucu r = hesapla(kisi(1, tur), {{1, 30}});
    EXPECT_EQ(r.SGK_Gunu, 0) << tur;
    EXPECT_EQ(r.SGK_Matrahi, Para()) << tur;
    EXPECT_EQ(r.BireyselEmeklilikKesintisi, Para()) << tur;
    // The whole pay is the base; its 15 % (637.911) is waived.
    EXPECT_EQ(r.GelirVergisiMatrahi[0], tl("4252.74")) << tur;
    EXPECT_EQ(r.AsgariVergiIstisnasi_GV, tl("637.91")) << tur;
    EXPECT_EQ(r.NetTutar, tl("4252.74")) << tur;
  }
}

TEST_F(EkDersHesabiTest, SeparateRoundingRoundsEachKindBeforeTheSum) {
  // Three amount kinds of 0.334 an hour, one hour each.
  sabit().execute(QStringLiteral("DELETE FROM Ekders_Tanimlari"));
  for (int kod = 1; kod <= 3; ++kod) {
    tanimYaz(2025, 1, kod, QStringLiteral("T%1").arg(kod), QStringLiteral("T"), 0.334);
    if (kod == 3) koduKullan(1, 3);
  }
  kisiYaz(1, 0);
  for (int ayri : {0, 1}) {
    DonemSatiriYaz(bordro(), 1, {QDate(2025, 1, 1), QDate(2025, 1, 31), 0, quint8(ayri), 5, 0}, false);
    const EkDersSonucu r = hesapla(kisi(1, 0), {{1, 1}, {2, 1}, {3, 1}});
    EXPECT_EQ(r.UcretToplami, tl(ayri ? "0.99" : "1.00")) << ayri;
    // Each detail row carries this calculation's pay of its kind, rounded.
    EXPECT_EQ(sayi(bordro(), QStringLiteral("SELECT COUNT(*) FROM Ekders_Detaylari WHERE Per_Ay = 1 AND "
                                            "Per_Sira_No = 1 AND UcretToplami = 0.33")),
              3)
        << ayri;
  }
}

// Hours x the hourly rate rounded once to kuruş, the rate unrounded: a rate held to four decimals
// is off by up to half a ten-thousandth, and the hours carry that into the kuruş. Salary
// coefficients: 2025 first half 1,012556, second half 1,170211; 2026 first half 1,387871
// (Circular of 06.01.2026). Master's 5 % / 7 %, doctorate 15 %.
TEST(EkDersUcreti, HoursTimesTheUnroundedRateAreRoundedOnceToKurus) {
  struct Tur {
    int puan;
    int saat;
    quint8 dyk = 0;
  };
  struct Durum {
    double katsayi;
    const char* ogrenim;  // "M" master, "D" doctorate
    const char* yuzde;    // the increase of that education
    std::vector<Tur> turler;
    quint8 ayri;          // each kind's pay rounded by itself
    const char* ucret;    // the month's pay
    const char* dortBasamakla;  // what the rate held to four decimals paid
  } const durumlar[] = {
      // 140 x 1,012556 = 141,75784; x 30 = 4.252,7352 (141,7578 x 30 = 4.252,734).
      {1.012556, "", "0", {{140, 30}}, 0, "4252.74", "4252.73"},
      // 150 x 1,012556 x 1,05 = 159,47757; x 60 = 9.568,6542 (159,4776 x 60 = 9.568,656).
      {1.012556, "M", "5", {{150, 60}}, 0, "9568.65", "9568.66"},
      // 140 x 1,170211 x 1,15 = 188,403971; x 24 = 4.521,695304 (188,4039 x 24 = 4.521,6936).
      {1.170211, "D", "15", {{140, 24}}, 0, "4521.70", "4521.69"},
      // 140 x 1,387871 = 194,30194; x 60 = 11.658,1164 (194,3019 x 60 = 11.658,114).
      {1.387871, "", "0", {{140, 60}}, 0, "11658.12", "11658.11"},
      // 150 x 1,387871 x 1,07 = 222,7532955; x 20 = 4.455,06591 (222,7532 x 20 = 4.455,064).
      {1.387871, "M", "7", {{150, 20}}, 0, "4455.07", "4455.06"},
      // A course's 140 points count double: 280 x 1,387871 = 388,60388; x 9 = 3.497,43492
      // (388,6039 x 9 = 3.497,4351).
      {1.387871, "", "0", {{140, 9, 1}}, 0, "3497.43", "3497.44"},
      // Two kinds summed before rounding: 140 x 1,012556 x 10 = 1.417,5784 and 150 x 1,012556 x 2
      // = 303,7668, together 1.721,3452 (1.417,578 + 303,7668 = 1.721,3448); rounded by kind
      // 1.417,58 + 303,77 = 1.721,35 either way.
      {1.012556, "", "0", {{140, 10}, {150, 2}}, 0, "1721.35", "1721.34"},
      {1.012556, "", "0", {{140, 10}, {150, 2}}, 1, "1721.35", "1721.35"},
      // 140 x 1,012556 x 10 = 1.417,5784: both ways 1.417,58.
      {1.012556, "", "0", {{140, 10}}, 0, "1417.58", "1417.58"},
  };
  for (const Durum& d : durumlar) {
    EkDersDonemBilgisi k;
    k.MaasKatsayisi = d.katsayi;
    k.EkDersAyriAyriYuvarla = d.ayri;
    for (const Tur& u : d.turler) {
      EkDersTuru t;
      t.Tipi = QStringLiteral("P");
      t.Degeri = Para(u.puan);
      t.DYK = u.dyk;
      t.Master_Orani = tl(d.yuzde);
      t.Doktora_Orani = tl(d.yuzde);
      t.SaatToplami = u.saat;
      k.Turler.push_back(t);
    }
    SaatUcretleriniHesapla(k, QString::fromLatin1(d.ogrenim));
    EkDersSonucu r;
    UcretHesapla(Hesaplama::Rakamlar(), 2, k, r);
    EXPECT_EQ(r.UcretToplami, tl(d.ucret)) << d.katsayi << " " << d.turler.front().puan << " " << d.ogrenim << " "
                                           << d.turler.front().saat << " (four decimals paid " << d.dortBasamakla
                                           << ")";
    if (d.turler.size() == 1) { EXPECT_EQ(k.Turler[0].UcretToplami, tl(d.ucret)); }
  }
}

TEST(EkDersUcreti, PartTimeTemporaryTeacherIsPaidWholeBlocksAndTheHoursLeftOver) {
  // Blocks of 10 hours at 1,000.00, the hours left over at 97.1660.
  Sabitler::SabitBilgileri sb;
  sb.Sb_KismiZamanliSaatSiniri = tl("10");
  sb.Sb_KismiZamanliTutari = tl("1000");
  sb.Sb_KismiZamanliSaatUcreti = tl("97.1660");
  struct Durum {
    int saat;
    const char* ucret;
  } const durumlar[] = {{25, "2485.83"}, {35, "3485.83"}, {16, "1583.00"}, {40, "4000.00"}, {9, "874.49"}};
  for (const Durum& d : durumlar) {
    EkDersDonemBilgisi k;
    EkDersTuru t;
    t.SaatUcreti = TamTutar::tutarindan(tl("50"));
    t.SaatToplami = d.saat;
    k.Turler.push_back(t);
    EkDersSonucu r;
    UcretHesapla(Hesaplama::Rakamlar::elleKur(sb), 9, k, r);
    EXPECT_EQ(r.UcretToplami, tl(d.ucret)) << d.saat;
  }
}

TEST_F(EkDersHesabiTest, ExemptionUsedByTheSalaryLeavesTheFullTax) {
  kisiYaz(1, 2);
  // January's salary used the whole exempt base and the whole gross minimum wage; its base 30,000.
  mvx::test::tabloyaSatirEkle(bordro(), QStringLiteral("Personel_Aylik_Hesap"),
                              {{"Per_Ay", 1}, {"Per_Sira_No", 1}, {"Per_AylikGVmatrahi", 30000},
                               {"Per_AsgariGecimIndirimi", 22104.67}, {"Per_AsgariVergiIstisnasi_GV", 3315.70},
                               {"Per_AsgariDamgaIstisnasi", 26005.50}});
  const EkDersSonucu r = hesapla(kisi(1, 2), {{1, 30}});
  EXPECT_EQ(r.AsgariVergiIstisnasi, Para());
  EXPECT_EQ(r.AsgariDamgaIstisnasi, Para());
  EXPECT_EQ(r.DamgaVergisi, tl("32.28"));
  // 3,657.36 on top of 30,000: all in the first bracket, 548.60.
  EXPECT_EQ(r.YillikGelirVergisiMatrahi, tl("33657.36"));
  EXPECT_EQ(r.GelirVergisi[0], tl("548.60"));
  EXPECT_EQ(r.AsgariVergiIstisnasi_GV, Para());
  EXPECT_EQ(r.NetTutar, tl("3076.48"));
}

TEST_F(EkDersHesabiTest, DecemberPartSharesTheExemptionsWithLastDecemberWhateverIsCalculatedFirst) {
  const mvx::db::Database gy = bolunmusOcak(1, 2);
  // 30 hours of the December part: 4,252.74, base 3,657.36, its 548.60 of tax and 32.28 of stamp
  // waived (nothing of last December used the exemptions): net 3,657.36.
  const EkDersSonucu ilk = hesapla(kisi(1, 2), {{1, 30}}, kAralikKismi, &gy);
  EXPECT_EQ(ilk.AsgariVergiIstisnasi_GV, tl("548.60"));
  EXPECT_EQ(ilk.NetTutar, tl("3657.36"));
  // January's own results (the January part, then a January salary that used the whole month's
  // exemptions) belong to January: the December part stays the same.
  const auto ayni = [&](const EkDersSonucu& r) {
    EXPECT_EQ(r.AsgariVergiIstisnasi, ilk.AsgariVergiIstisnasi);
    EXPECT_EQ(r.AsgariVergiIstisnasi_GV, ilk.AsgariVergiIstisnasi_GV);
    EXPECT_EQ(r.AsgariDamgaIstisnasi, ilk.AsgariDamgaIstisnasi);
    EXPECT_EQ(r.GelirVergisi[0], Para());
    EXPECT_EQ(r.DamgaVergisi, Para());
    EXPECT_EQ(r.NetTutar, ilk.NetTutar);
  };
  hesapla(kisi(1, 2), {{1, 30}});
  {
    SCOPED_TRACE("after the January part");
    ayni(hesapla(kisi(1, 2), {{1, 30}}, kAralikKismi, &gy));
  }
  mvx::test::tabloyaSatirEkle(bordro(), QStringLiteral("Personel_Aylik_Hesap"),
                              {{"Per_Ay", 1}, {"Per_Sira_No", 1}, {"Per_AylikGVmatrahi", 30000},
                               {"Per_AsgariGecimIndirimi", 22104.67}, {"Per_AsgariVergiIstisnasi_GV", 3315.70},
                               {"Per_AsgariDamgaIstisnasi", 26005.50}});
  {
    SCOPED_TRACE("after a January salary");
    ayni(hesapla(kisi(1, 2), {{1, 30}}, kAralikKismi, &gy));
  }
}

// The December part is paid at last December's figures, judged as that month of last year: held at
// a coefficient of another half-year nobody confirmed, it is refused naming December's half-year.
TEST_F(EkDersHesabiTest, DecemberPartAtAnUnconfirmedCoefficientIsRefusedNamingLastYearsHalfYear) {
  const mvx::db::Database gy =
      bolunmusOcak(1, 2, [](const mvx::db::Database& g) { g.execute(QStringLiteral("DELETE FROM MVX_KATSAYI_ONAYI")); });
  try {
    hesapla(kisi(1, 2), {{1, 30}}, kAralikKismi, &gy);
    FAIL() << "paid at an unconfirmed coefficient";
  } catch (const IsHatasi& e) {
    EXPECT_TRUE(e.mesaj().startsWith(s("ARALIK ayı Temmuz–Aralık 2024 yarıyılındadır; şu katsayılar bu yarıyılın "
                                       "değerleri değildir: Maaş Katsayısı (1,012556; Ocak–Haziran 2025 katsayısı)")))
        << e.mesaj().toStdString();
  }
  EXPECT_FALSE(kayitli(1, kAralikKismi));
}

TEST_F(EkDersHesabiTest, DecemberPartAfterLastDecembersSalaryHasNoExemptionLeft) {
  // Last December's salary used the whole exempt base and the whole gross minimum wage.
  const mvx::db::Database gy = bolunmusOcak(1, 2, [](const mvx::db::Database& g) {
    mvx::test::tabloyaSatirEkle(g, QStringLiteral("Personel_Aylik_Hesap"),
                                {{"Per_Ay", 12}, {"Per_Sira_No", 1}, {"Per_AylikGVmatrahi", 30000},
                                 {"Per_AsgariGecimIndirimi", 22104.67}, {"Per_AsgariVergiIstisnasi_GV", 4420.93},
                                 {"Per_AsgariDamgaIstisnasi", 26005.50}});
  });
  const EkDersSonucu r = hesapla(kisi(1, 2), {{1, 30}}, kAralikKismi, &gy);
  // The whole tax (3,657.36 x 15 % = 548.60) and stamp (4,252.74 x 7.59 per mille = 32.28).
  EXPECT_EQ(r.AsgariVergiIstisnasi, Para());
  EXPECT_EQ(r.AsgariDamgaIstisnasi, Para());
  EXPECT_EQ(r.GelirVergisi[0], tl("548.60"));
  EXPECT_EQ(r.DamgaVergisi, tl("32.28"));
  EXPECT_EQ(r.NetTutar, tl("3076.48"));
}

TEST_F(EkDersHesabiTest, DecemberPartOnLastYearsBaseCountsLastDecembersExtraLessons) {
  // A civil servant: last year's salaries 320,000 (December's used the exemptions) and December's
  // extra lessons 15,000.
  const mvx::db::Database gy = bolunmusOcak(1, 0, [](const mvx::db::Database& g) {
    mvx::test::tabloyaSatirEkle(g, QStringLiteral("Personel_Aylik_Hesap"),
                                {{"Per_Ay", 12}, {"Per_Sira_No", 1}, {"Per_AylikGVmatrahi", 320000},
                                 {"Per_AsgariGecimIndirimi", 22104.67}, {"Per_AsgariVergiIstisnasi_GV", 4420.93},
                                 {"Per_AsgariDamgaIstisnasi", 26005.50}});
    mvx::test::tabloyaSatirEkle(g, QStringLiteral("Ekders_Hesaplari"),
                                {{"Per_Ay", 12}, {"Per_Sira_No", 1}, {"GelirVergisiMatrahi", 15000}});
  });
  const EkDersSonucu r = hesapla(kisi(1, 0), {{1, 30}}, kAralikKismi, &gy, true);
  // 4,252.74 (no premiums) on top of 335,000: all above 330,000, 27 % = 1,148.24.
  EXPECT_EQ(r.YillikGelirVergisiMatrahi, tl("339252.74"));
  EXPECT_EQ(r.GelirVergisiDilimleri, "3");
  EXPECT_EQ(r.GelirVergisi[0], tl("1148.24"));
}

TEST_F(EkDersHesabiTest, PersonWorkingForAnotherEmployerHasNoExemptions) {
  kisiYaz(1, 2);
  EkDersKisisi k = kisi(1, 2);
  k.BaskaKurumdaCalisiyor = 1;
  const EkDersSonucu r = hesapla(k, {{1, 30}});
  EXPECT_EQ(r.AsgariVergiIstisnasi, Para());
  EXPECT_EQ(r.AsgariDamgaIstisnasi, Para());
  EXPECT_EQ(r.GelirVergisi[0], tl("548.60"));
  EXPECT_EQ(r.DamgaVergisi, tl("32.28"));
  EXPECT_EQ(r.NetTutar, tl("3076.48"));
}

TEST_F(EkDersHesabiTest, PrivatePensionIsCutToWholeLiras) {
  sabit().execute(QStringLiteral("DELETE FROM Ekders_Tanimlari"));
  tanimYaz(2025, 1, 1, QStringLiteral("Tutar"), QStringLiteral("T"), 1266.33);
  kisiYaz(1, 2, {{"Per_BES_Sirketi", 3}, {"Per_BireyselEmeklilikOrani", 3}});
  kisiYaz(2, 7, {{"Per_BES_Sirketi", 3}});
  bordro().execute(QStringLiteral("UPDATE Sabit_Bilgiler SET Sb_BireyselEmeklilikOrani = 3"));
  secenekler({});
  EXPECT_EQ(hesapla(kisi(1, 2), {{1, 1}}).BireyselEmeklilikKesintisi, Para()) << "option 11 off";
  secenekler({11});
  // 1,266.33 x 3 % = 37.9899.
  EXPECT_EQ(hesapla(kisi(1, 2), {{1, 1}}).BireyselEmeklilikKesintisi, tl("37"));
  EXPECT_EQ(hesapla(kisi(2, 7), {{1, 1}}).BireyselEmeklilikKesintisi, Para()) << "kind 7 needs option 10";
  secenekler({10});
  EXPECT_EQ(hesapla(kisi(2, 7), {{1, 1}}).BireyselEmeklilikKesintisi, tl("37")) << "the month's rate";
}

TEST_F(EkDersHesabiTest, AFailureLeavesTheStoredRows) {
  kisiYaz(1, 2);
  hesapla(kisi(1, 2), {{1, 30}});
  const auto once = kayitli(1);
  ASSERT_TRUE(once);
  secenekler({9});
  mvx::test::Fikstur(bordro()).execute(QStringLiteral("DROP TABLE Personel_Icra"));
  EXPECT_THROW(hesapla(kisi(1, 2), {{1, 10}, {2, 4}}), IsHatasi);
  EXPECT_EQ(kayitli(1), once);
  EXPECT_EQ(sayi(bordro(), QStringLiteral("SELECT SaatToplami FROM Ekders_Detaylari WHERE Per_Ay = 1 AND Kodu = 1")),
            30);
  EXPECT_EQ(sayi(bordro(), QStringLiteral("SELECT COUNT(*) FROM Ekders_Detaylari")), 1);
}

// A calculation is of the person as listed: a bare number (no name) is a programming error, and
// nothing is written for whoever holds it.
TEST_F(EkDersHesabiTest, ABareNumberIsNeverCalculated) {
  kisiYaz(1, 2);
  EkDersKisisi k = kisi(1, 2);
  k.AdSoyad.clear();
  EXPECT_THROW(hesapla(k, {{1, 30}}), std::logic_error);
  EXPECT_FALSE(kayitli(1));
}

TEST_F(EkDersHesabiTest, PersonWithoutARowOfTheMonthIsRefusedAndTheRunGoesOn) {
  kisiYaz(2, 2);
  HazirlikIstegi istek;
  istek.PersonelTurleri = {2};
  const EkDersHesapHazirligi h = EkDersHesabinaHazirla(durum().donem, istek);
  std::vector<HesapKisisi> kisiler(2);
  kisiler[0].Kisi = kisi(1, 2);
  kisiler[0].Kisi.AdSoyad = kisiler[0].AdSoyad = s("YOK KİŞİ");
  kisiler[0].Saatler = {30, 0};
  kisiler[1].Kisi = kisi(2, 2);
  kisiler[1].AdSoyad = QStringLiteral("AD2 SOYAD2");
  kisiler[1].Saatler = {30, 0};
  const CalistirmaSonucu r = TumunuHesapla(durum().donem, h, kisiler);
  EXPECT_EQ(r.Hesaplanan, 1);
  ASSERT_EQ(r.Hatalar.size(), 1);
  // The person as listed is not in the month: refused inside his unit of work, naming him.
  EXPECT_TRUE(r.Hatalar[0].startsWith(s("1 - YOK KİŞİ: Personel numaraları siz bu bilgileri ekrana getirdikten sonra")))
      << r.Hatalar[0].toStdString();
  EXPECT_TRUE(r.Hatalar[0].contains(s("1 - YOK KİŞİ: bu ayda artık kayıtlı değil"))) << r.Hatalar[0].toStdString();
  EXPECT_FALSE(kayitli(1));
  ASSERT_TRUE(kayitli(2));
  EXPECT_EQ(kayitli(2)->NetTutar, tl("3657.36"));
}

// A run checks every listed person against the month as it reads it inside its unit: a number now
// held by someone else, or a name two persons without an identity number share, is not paid; the
// others are.
TEST_F(EkDersHesabiTest, ARunPaysNobodyInThePlaceOfTheListedPerson) {
  kisiYaz(1, 2, {{"Per_Ad", s("BAŞKA")}, {"Per_Soyad", s("KİŞİ")}});  // listed as AD1 SOYAD1
  kisiYaz(2, 2, {{"Per_TckimlikNo", QString()}});
  kisiYaz(3, 2, {{"Per_Ad", QStringLiteral("AD2")}, {"Per_Soyad", QStringLiteral("SOYAD2")}, {"Per_TckimlikNo", QString()}});
  kisiYaz(4, 2);
  HazirlikIstegi istek;
  istek.PersonelTurleri = {2};
  const EkDersHesapHazirligi h = EkDersHesabinaHazirla(durum().donem, istek);
  std::vector<HesapKisisi> kisiler;
  for (int no : {1, 2, 4}) {
    EkDersKisisi k = kisi(no, 2);
    k.AdSoyad = QStringLiteral("AD%1 SOYAD%1").arg(no);
    kisiler.push_back({k, k.AdSoyad, {30, 0}});
  }
  const CalistirmaSonucu r = TumunuHesapla(durum().donem, h, kisiler);
  EXPECT_EQ(r.Hesaplanan, 1);
  ASSERT_EQ(r.Hatalar.size(), 2);
  EXPECT_TRUE(r.Hatalar[0].startsWith(s("1 - AD1 SOYAD1: ")) &&
              r.Hatalar[0].contains(s("1 - AD1 SOYAD1: bu ayda artık kayıtlı değil; 1 numara şimdi BAŞKA KİŞİ personelinin")))
      << r.Hatalar[0].toStdString();
  EXPECT_TRUE(r.Hatalar[1].contains(s("2 - AD2 SOYAD2: bu ayda aynı adı taşıyan başka personel de var")))
      << r.Hatalar[1].toStdString();
  EXPECT_FALSE(kayitli(1));
  EXPECT_FALSE(kayitli(2));
  ASSERT_TRUE(kayitli(4));
  EXPECT_EQ(kayitli(4)->NetTutar, tl("3657.36"));
}

TEST_F(EkDersHesabiTest, WithoutHoursTheRowGoesButInJanuaryAndJulyOfASplitYear) {
  kisiYaz(1, 2);
  hesapla(kisi(1, 2), {{1, 30}});
  ASSERT_TRUE(kayitli(1));
  hesapla(kisi(1, 2), {});
  EXPECT_FALSE(kayitli(1)) << "no hours: no row";
  EXPECT_EQ(sayi(bordro(), QStringLiteral("SELECT COUNT(*) FROM Ekders_Detaylari")), 0);

  bordro().execute(QStringLiteral("UPDATE Sabit_Bilgiler SET Sb_SSKAylikHesapla = 0"));
  DonemSatiriYaz(bordro(), 1, {QDate(2024, 12, 15), QDate(2025, 1, 14), 1, 0, 5, 0}, true);
  const EkDersSonucu r = hesapla(kisi(1, 2), {});
  ASSERT_TRUE(kayitli(1)) << "split January keeps a row without hours";
  EXPECT_EQ(kayitli(1)->SaatToplami, 0);
  EXPECT_EQ(r.UcretToplami, Para());
  EXPECT_EQ(r.AsgariVergiIstisnasi, Para()) << "a row without pay uses none of the exemption";
}

// July 2025 still holding the first half's coefficient, which the officer confirmed for it, is paid
// at it, and the run's report says so and that the difference is owed.
TEST_F(EkDersHesabiTest, AMonthPaidAtConfirmedCoefficientsOfAnotherHalfYearSaysSoInItsReport) {
  yilAy(2025, 7);
  sabitYaz(7);
  tanimYaz(2025, 7, 1, s("Gündüz"));
  koduKullan(7, 1);
  kisiYaz(1, 2);
  HazirlikIstegi istek;
  istek.PersonelTurleri = {2};
  const EkDersHesapHazirligi h = EkDersHesabinaHazirla(durum().donem, istek);
  std::vector<HesapKisisi> kisiler(1);
  kisiler[0].Kisi = kisi(1, 2);
  kisiler[0].AdSoyad = QStringLiteral("AD1 SOYAD1");
  kisiler[0].Saatler = {10};
  const CalistirmaSonucu r = TumunuHesapla(durum().donem, h, kisiler);
  EXPECT_EQ(CalistirmaSonucuMetni(r),
            s("Ek ders hesabı tamamlandı: 1 personelin hesabı yapıldı.\n\nTEMMUZ ayı Temmuz–Aralık 2025 "
              "yarıyılındadır ve başka bir yarıyılın onaylanmış katsayılarıyla ödenmektedir: Maaş Katsayısı "
              "(1,012556; Ocak–Haziran 2025 katsayısı; onaylandı). Yarıyılın katsayıları yayımlandığında girilip "
              "aradaki fark ödenmelidir."));
  // 10 x 140 x 1.012556 = 1,417.5784.
  ASSERT_TRUE(kayitli(1, 7));
  EXPECT_EQ(kayitli(1, 7)->UcretToplami, tl("1417.58"));
}

TEST_F(EkDersHesabiTest, RunIsRefusedBeforeTheFirstPersonForAMonthItCannotCalculate) {
  struct Durum {
    const char* sql;
    int tur;
    const char* mesaj;
  } const durumlar[] = {
      {"DELETE FROM Sabit_Gelir_Vergisi_Dilimleri", 2,
       "OCAK ayının sabit bilgilerinde şu değerler boş: Gelir Vergisi Dilimleri. Bu değerler girilmeden ek ders hesabı "
       "yapılamaz; Sabit Bilgiler ekranından giriniz."},
      {"UPDATE Sabit_Bilgiler SET Sb_Damga_Vergisi_Orani = 0", 2,
       "OCAK ayının (Ocak–Haziran 2025) sabit bilgilerinde şu yasal oranlar boş ya da sıfır: Damga Vergisi Oranı "
       "(Binde). Bu oranlar kanunla belirlenmiştir; girilmeden ek ders hesabı yapılamaz. Sabit Bilgiler ekranından "
       "giriniz."},
      {"UPDATE Sabit_Bilgiler SET Sb_SSK_Gun_Saat_Siniri = 0", 2,
       "OCAK ayının sabit bilgilerinde SSK gün saat sınırı 0 (sıfır): ek ders hesabı yapılamaz."},
      {"UPDATE Sabit_Bilgiler SET Sb_SSK_Sozlesmeli_Gun_Saat_Siniri = 0", 5,
       "OCAK ayının sabit bilgilerinde sözleşmeli personelin SSK gün saat sınırı 0 (sıfır): ek ders hesabı yapılamaz."},
      {"UPDATE Sabit_Bilgiler SET Sb_KismiZamanliSaatSiniri = 0", 9,
       "OCAK ayının sabit bilgilerinde kısmi zamanlı saat sınırı 0 (sıfır): ek ders hesabı yapılamaz."},
      // The SGK floor is a yearly value the year's figures give: refused by the rule of the figure.
      {"UPDATE Sabit_Bilgiler SET Sb_SSKEskiHesaplama = 0, Sb_SSK_Taban_BirGun = 0", 3,
       "OCAK ayının sabit bilgilerinde şu değerler boş: Bir Günlük SSK Tabanı. Bu değerler girilmeden ek ders "
       "hesabı yapılamaz; Sabit Bilgiler ekranından giriniz."},
      {"DELETE FROM Sabit_Bilgiler", 2, "OCAK ayının sabit bilgileri oluşturulmamış !"},
  };
  for (const Durum& d : durumlar) {
    bordro().execute(QStringLiteral("DELETE FROM Sabit_Bilgiler"));
    bordro().execute(QStringLiteral("DELETE FROM Sabit_Gelir_Vergisi_Dilimleri"));
    sabitYaz(1);
    bordro().execute(QString::fromLatin1(d.sql));
    HazirlikIstegi istek;
    istek.PersonelTurleri = {0, d.tur};
    try {
      EkDersHesabinaHazirla(durum().donem, istek);
      ADD_FAILURE() << d.sql;
    } catch (const IsHatasi& e) {
      EXPECT_EQ(HataMetni(e), s(d.mesaj)) << d.sql;
    }
  }
  // A civil servant needs none of the SGK divisors.
  bordro().execute(QStringLiteral("DELETE FROM Sabit_Gelir_Vergisi_Dilimleri"));
  sabitYaz(1);
  bordro().execute(QStringLiteral("UPDATE Sabit_Bilgiler SET Sb_SSK_Gun_Saat_Siniri = 0"));
  HazirlikIstegi memur;
  memur.PersonelTurleri = {0, 1};
  EXPECT_NO_THROW(EkDersHesabinaHazirla(durum().donem, memur));
}

// A part-time temporary teacher is paid the month's contract amount and hourly wage, which no
// official figure gives (none ship): with either empty he is refused by name, not paid 0,00; once
// typed, 12 hours at a 6-hour limit are two blocks: 2 x 1.000,00 = 2.000,00.
TEST_F(EkDersHesabiTest, APartTimeTeacherIsRefusedByNameUntilTheMonthsAmountsAreTyped) {
  bordro().execute(s("UPDATE Sabit_Bilgiler SET Sb_KismiZamanliSaatSiniri = 6, Sb_KismiZamanliTutari = NULL, "
                      "Sb_KismiZamanliSaatUcreti = NULL WHERE Sb_Ay = 1"));
  kisiYaz(1, 9);
  try {
    hesapla(kisi(1, 9), {{1, 12}});
    ADD_FAILURE() << "paid without the contract amount";
  } catch (const IsHatasi& e) {
    EXPECT_EQ(HataMetni(e), s("1 numaralı kısmi zamanlı geçici öğreticinin ücreti hesaplanamaz: ayın sabit bilgilerinde "
                              "Kısmi Zamanlı Geçici Öğretici Sözleşme Tutarı, Kısmi Zamanlı Geçici Öğretici Saat Ücreti "
                              "boş. Sabit Bilgiler ekranının Diğer Katsayılar sayfasından giriniz."));
  }
  bordro().execute(s("UPDATE Sabit_Bilgiler SET Sb_KismiZamanliTutari = 1000, Sb_KismiZamanliSaatUcreti = 166.6667"));
  EXPECT_EQ(hesapla(kisi(1, 9), {{1, 12}}).UcretToplami, tl("2000"));
}

TEST_F(EkDersHesabiTest, GarnishmentIsTakenOnTheNetUnderTheMonthsFraction) {
  secenekler({6});
  kisiYaz(1, 2);
  mvx::test::tabloyaSatirEkle(bordro(), QStringLiteral("Personel_Icra"),
                              {{"Per_Ay", 1}, {"Per_Sira_No", 1}, {"Per_icraTipi", s("İcra")}, {"Per_secili", "1"},
                               {"Per_Icra_No", 1}, {"Per_Toplam_Tutar", 100000}, {"Per_KesilecekOran1", 1},
                               {"Per_KesilecekOran2", 4}});
  const EkDersSonucu r = hesapla(kisi(1, 2), {{1, 30}});
  // A quarter of the net 3,657.36: 914.34.
  EXPECT_EQ(r.IcraKesintisi[0], tl("914.34"));
  EXPECT_EQ(r.IcraKesintisi[1], tl("914.34"));
  EXPECT_EQ(r.NetTutar, tl("2743.02"));
  EXPECT_EQ(r.KesintiToplami, tl("2392.16"));
  bordro().execute(QStringLiteral("UPDATE Sabit_Bilgiler SET Sb_Maas_Orani = '1-4'"));
  HazirlikIstegi istek;
  istek.PersonelTurleri = {2};
  EXPECT_THROW(EkDersHesabinaHazirla(durum().donem, istek), IsHatasi) << "no fraction";
}


// "SSK günü saate göre hesaplansın" as the screens store it: the constants screen stores its tick
// as Yes (-1), older data hold 1 or the text "True"; each is on. 60 hours at 7.5 hours a day are
// 8 days (60 / 7.5); by the pay, 9,535.35 / 866.85 (the daily floor) would be 11 days.
class EkDersSgkIsaretiTest : public mvx::test::EkDersOrtami {};

TEST_F(EkDersSgkIsaretiTest, TheHourlyDaysTickReadsOnInEveryStoredForm) {
  struct Durum {
    QVariant saklanan;
    int gun;
  };
  const std::vector<Durum> durumlar = {
      {-1, 8}, {1, 8}, {QStringLiteral("True"), 8}, {0, 11}, {QVariant(), 11},
  };
  for (const Durum& d : durumlar) {
    sabitYaz(1, true, {{QStringLiteral("Sb_SSKEskiHesaplama"), d.saklanan}});
    const auto sb = Sabitler::SabitBilgileriOku(bordro(), 1);
    ASSERT_TRUE(sb);
    EXPECT_EQ(SgkPrimGunuBul(Hesaplama::Rakamlar::elleKur(*sb), 1, 60, tl("9535.35")), d.gun) << d.saklanan.toString().toStdString();
    bordro().execute(QStringLiteral("DELETE FROM Sabit_Bilgiler WHERE Sb_Ay = 1"));
  }
}

}  // namespace

// The increase of a teacher with a master's or a doctorate is the figure of its year, as the
// standard set loads it: 7 % and 20 % from 2022 (the 2022-2023 agreement, RG 25.08.2021 / 31579;
// the Ministry's rate table of January-June 2026), 5 % and 15 % in 2021. 60 day hours at 140
// points, the rate unrounded: 2026, 140 x 1,387871 = 194,30194; x 1,07 = 207,9030758, 60 x =
// 12.474,184548 -> 12.474,18; x 1,20 = 233,162328, 60 x = 13.989,73968 -> 13.989,74. 2021, 140 x
// 0,165786 = 23,21004; x 1,05 = 24,370542, 60 x = 1.462,23252 -> 1.462,23; x 1,15 = 26,691546,
// 60 x = 1.601,49276 -> 1.601,49. Without a degree 60 x 194,30194 = 11.658,1164 -> 11.658,12.
TEST_F(EkDersHesabiTest, TheIncreaseOfAMastersOrADoctorateIsTheFigureOfItsYear) {
  const struct {
    int yil;
    double katsayi;
    const char* ogrenim;
    const char* beklenen;
  } durumlar[] = {
      {2026, 1.387871, "Yüksek Lisans (Master)", "12474.18"},
      {2026, 1.387871, "Doktora", "13989.74"},
      {2026, 1.387871, "Lisans", "11658.12"},
      {2021, 0.165786, "Yüksek Lisans (Master)", "1462.23"},
      {2021, 0.165786, "Doktora", "1601.49"},
  };
  for (const auto& d : durumlar) {
    SCOPED_TRACE(QStringLiteral("%1 %2").arg(d.yil).arg(QString::fromUtf8(d.ogrenim)).toStdString());
    yilAy(d.yil, 1);
    bordro().execute(QStringLiteral("UPDATE Sabit_Bilgiler SET Sb_Maas_Katsayisi = ? WHERE Sb_Ay = 1"), {d.katsayi});
    mvx::test::Fikstur(bordro()).execute(QStringLiteral("DELETE FROM Personel_Genel"));
    StandartTanimlariYukle(durum().donem, false);
    kisiYaz(1, 0, {{"Per_OgrenimDurumu", QString::fromUtf8(d.ogrenim)}});
    const EkDersSonucu r = hesapla(kisi(1, 0), {{1, 60}});
    EXPECT_EQ(r.UcretToplami, tl(d.beklenen));
  }
}

namespace {

using namespace Module_EkDers;
using mvx::test::s;
using mvx::test::tl;

// The month's calculation pays what it judged: whichever way a person's rows came (a restored or
// older database may hold what no screen writes), his stored day rows and totals go through the
// one rule of a person's hours before he is paid. A person they break is named with what is wrong
// and nothing of his is written; the others are paid. The bulk wizard's "EK DERS HESAPLA" runs
// this same calculation (AyinTumunuHesapla).
TEST_F(EkDersHesabiTest, TheMonthsCalculationPaysOnlyStoredHoursTheRuleAllows) {
  kisiYaz(1, 2);
  kisiYaz(2, 2);
  const struct {
    const char* durum;
    std::vector<std::array<QVariant, 2>> toplamlar;  // {kind code, stored total}
    std::vector<std::array<QVariant, 3>> gunler;     // {kind code, date, stored hours}
    const char* neden;                               // "" paid
  } durumlar[] = {
      {"15 hours on 5 and 6 January", {{1, 15}}, {{1, QDate(2025, 1, 5), 10}, {1, QDate(2025, 1, 6), 5}}, ""},
      {"-5 hours on 6 January", {{1, 5}}, {{1, QDate(2025, 1, 5), 10}, {1, QDate(2025, 1, 6), -5}},
       "saat eksi olamaz (06.01 günü Gündüz -5 saat)."},
      {"30 hours of two kinds on 5 January", {{1, 20}, {2, 10}},
       {{1, QDate(2025, 1, 5), 20}, {2, QDate(2025, 1, 5), 10}},
       "bir günde en çok 24, bu dönemde en çok 744 saat ek ders olabilir (05.01 günü 30 saat)."},
      {"a total of 10 against day rows of 15", {{1, 10}}, {{1, QDate(2025, 1, 5), 10}, {1, QDate(2025, 1, 6), 5}},
       "gün saatlerinin toplamı toplam saatlerle tutmuyor (Gündüz: günler 15 saat, toplam 10 saat)."},
      {"a total of -5 without day rows", {{1, -5}}, {}, "saat eksi olamaz (Gündüz toplamı -5 saat)."},
      {"a day of 3e9 hours", {{1, 5}}, {{1, QDate(2025, 1, 5), 3e9}},
       "kayıtlı ek ders saati okunamadı (05.01 Gündüz: 3000000000 en çok 9999 olabilir)."},
      {"a total of 2,5 hours", {{1, 2.5}}, {}, "kayıtlı ek ders saati okunamadı (Gündüz toplamı: 2,5 tam sayı değil)."},
      {"a day of another month", {{1, 5}}, {{1, QDate(2025, 2, 5), 5}},
       "ek ders döneminde olmayan günün saati var (05.02.2025 Gündüz 5 saat)."},
  };
  for (const auto& d : durumlar) {
    SCOPED_TRACE(d.durum);
    {
      const mvx::test::FiksturKapsami fikstur(bordro());
      for (const char* t : {"Ekders_Hesaplari", "Ekders_Detaylari", "Ekders_Saatleri"})
        bordro().execute(QStringLiteral("DELETE FROM %1").arg(QLatin1String(t)));
      // AD2 SOYAD2's hours hold: he is paid whatever his neighbour's rows are.
      bordro().execute(QStringLiteral("INSERT INTO Ekders_Detaylari (Per_Ay, Per_Sira_No, Kodu, SaatToplami) "
                                      "VALUES (1, 2, 1, 30)"));
      for (const auto& [kodu, saat] : d.toplamlar)
        bordro().execute(QStringLiteral("INSERT INTO Ekders_Detaylari (Per_Ay, Per_Sira_No, Kodu, SaatToplami) "
                                        "VALUES (1, 1, ?, ?)"),
                         {kodu, saat});
      for (const auto& [kodu, tarih, saat] : d.gunler)
        bordro().execute(QStringLiteral("INSERT INTO Ekders_Saatleri (Per_Ay, Per_Sira_No, Kodu, Tarih, SaatToplami) "
                                        "VALUES (1, 1, ?, ?, ?)"),
                         {kodu, tarih, saat});
    }
    const AyHesabi a = AyinTumunuHesapla(durum().donem, klasor());
    ASSERT_EQ(a.Listelenen, 2);
    ASSERT_TRUE(kayitli(2)) << a.Sonuc.Hatalar.join(u'\n').toStdString();
    EXPECT_EQ(kayitli(2)->NetTutar, tl("3657.36")) << "30 hours of Gündüz, as worked by hand above";
    if (*d.neden) {
      EXPECT_EQ(a.Sonuc.Hesaplanan, 1);
      EXPECT_EQ(a.Sonuc.Hatalar, QStringList{s("1 - AD1 SOYAD1: ") + s(d.neden)});
      EXPECT_FALSE(kayitli(1)) << "nothing of his is written";
    } else {
      EXPECT_EQ(a.Sonuc.Hesaplanan, 2) << a.Sonuc.Hatalar.join(u'\n').toStdString();
      ASSERT_TRUE(kayitli(1));
      EXPECT_EQ(kayitli(1)->SaatToplami, 15);
    }
  }
}

}  // namespace
