// The set-up of a result month as a value (the parts of a split period with their own months'
// constants and kinds), the one writer of a period row, and the hourly rates of the kinds.

#include <QDir>
#include <gtest/gtest.h>

#include "common/Hata.h"
#include "extralessons/EkDersKisi.h"
#include "extralessons/EkDersTanimlari.h"
#include "EkDersOrtami.h"

namespace {

using namespace Module_EkDers;
using mvx::test::s;
using mvx::test::tl;

class EkDersAyKurulumuTest : public mvx::test::EkDersOrtami {
 protected:
  // Last year's payroll database of the institution, with December's constants and kinds.
  mvx::db::Database gecenYil() {
    const QString yol = klasor() + QStringLiteral("/1/2024/BORDRO.MDB");
    QDir().mkpath(klasor() + QStringLiteral("/1/2024"));
    EXPECT_TRUE(kopyala(sablonYolu(QStringLiteral("BORDRO.MDX")), yol));
    mvx::db::Database db = mvx::db::Database::open(QStringLiteral("ekders_gecen_yil"), yol);
    sablonAylariniBosalt(db);
    return db;
  }
  QStringList donemSatirlari() const {
    QStringList l;
    for (auto c = bordro().query(QStringLiteral("SELECT Ay, DonemBaslangicTarihi, DonemBitisTarihi, HesaplamaAyriAyri, "
                                                "EkDersAyriAyriYuvarla, EgitimeDestekGoreviSaat, "
                                                "EgitimeDestekGoreviHesapTuru FROM Ekders_Donemleri ORDER BY Ay"));
         c.next();) {
      QStringList v;
      for (int i = 0; i < 7; ++i) v << c.value(i).toString();
      l << v.join(u'|');
    }
    return l;
  }
};

TEST_F(EkDersAyKurulumuTest, DecemberPartTakesLastYearsDecemberAndKeepsTheJanuaryPeriod) {
  sabitYaz(1, false);
  DonemSatiri d = VarsayilanDonem(2025, 1, true);
  d.HesaplamaAyriAyri = 1;
  DonemSatiriYaz(bordro(), 1, d, true);
  mvx::db::Database gy = gecenYil();
  sabitYaz(gy, 12, false, {{"Sb_Maas_Katsayisi", 0.907796}});
  tanimYaz(2024, 12, 1, s("Gündüz 2024"));
  tanimYaz(2025, 12, 2, s("Gündüz 2025"));
  tanimYaz(2025, 1, 3, s("Ocak"));
  koduKullan(gy, 12, 1);
  koduKullan(gy, 12, 2);
  koduKullan(1, 3);

  const EkDersDonemBilgisi k = EkDersAyiniYukle(durum().donem, kAralikKismi, &gy);
  EXPECT_EQ(k.Ay, 99);
  EXPECT_TRUE(k.SSK15_14Aktif);
  EXPECT_EQ(k.HesaplamaAyriAyri, 1);
  EXPECT_EQ(k.DonemBaslangici, QDate(2024, 12, 15));
  EXPECT_EQ(k.DonemBitisi, QDate(2025, 1, 14));
  EXPECT_EQ(k.GunSayisi, 31);
  EXPECT_EQ(k.MaasKatsayisi, 0.907796);
  ASSERT_EQ(k.Turler.size(), 1u);
  EXPECT_EQ(k.Turler[0].Tanimi, s("Gündüz 2024"));

  const EkDersDonemBilgisi ocak = EkDersAyiniYukle(durum().donem, 1);
  EXPECT_EQ(ocak.Ay, 1);
  EXPECT_EQ(ocak.MaasKatsayisi, 1.012556);
  ASSERT_EQ(ocak.Turler.size(), 1u);
  EXPECT_EQ(ocak.Turler[0].Tanimi, s("Ocak"));
  mvx::db::Database::close(QStringLiteral("ekders_gecen_yil"));
}

TEST_F(EkDersAyKurulumuTest, DecemberPartWithoutLastYearsDatabaseIsRefusedNamingTheYear) {
  sabitYaz(1, false);
  try {
    EkDersAyiniYukle(durum().donem, kAralikKismi, nullptr);
    FAIL() << "no database of 2024";
  } catch (const IsHatasi& e) {
    EXPECT_TRUE(HataMetni(e).contains(QStringLiteral("2024"))) << HataMetni(e).toStdString();
  }
}

TEST_F(EkDersAyKurulumuTest, JunePartTakesJunesConstantsAndKindsInTheJulyPeriod) {
  yilAy(2025, 7);
  sabitYaz(7, false, {{"Sb_Maas_Katsayisi", 1.170211}});
  sabitYaz(6, false);
  tanimYaz(2025, 6, 1, s("Haziran"));
  tanimYaz(2025, 7, 2, s("Temmuz"));
  koduKullan(6, 1);
  koduKullan(7, 2);
  const EkDersDonemBilgisi k = EkDersAyiniYukle(durum().donem, kHaziranKismi);
  EXPECT_EQ(k.Ay, 98);
  EXPECT_EQ(k.DonemBaslangici, QDate(2025, 6, 15));
  EXPECT_EQ(k.DonemBitisi, QDate(2025, 7, 14));
  EXPECT_EQ(k.MaasKatsayisi, 1.012556);
  ASSERT_EQ(k.Turler.size(), 1u);
  EXPECT_EQ(k.Turler[0].Tanimi, s("Haziran"));
  EXPECT_TRUE(donemSatirlari().isEmpty());
}

TEST_F(EkDersAyKurulumuTest, PeriodRowIsWrittenWholeAndSplitOnlyInJanuaryAndJulyOf15To14) {
  DonemSatiri d{QDate(2025, 3, 3), QDate(2025, 3, 28), 1, 1, 6, 1};
  DonemSatiriYaz(bordro(), 3, d, true);
  DonemSatiriYaz(bordro(), 7, {QDate(2025, 6, 15), QDate(2025, 7, 14), 1, 0, 5, 0}, true);
  DonemSatiriYaz(bordro(), 1, {QDate(2025, 1, 1), QDate(2025, 1, 31), 1, 0, 5, 0}, false);
  EXPECT_EQ(donemSatirlari(), (QStringList{"1|2025-01-01|2025-01-31|0|0|5|0", "3|2025-03-03|2025-03-28|0|1|6|1",
                                           "7|2025-06-15|2025-07-14|1|0|5|0"}));
  // Writing again replaces the row.
  d.EgitimeDestekGoreviSaat = 4;
  DonemSatiriYaz(bordro(), 3, d, true);
  EXPECT_EQ(donemSatirlari()[1], "3|2025-03-03|2025-03-28|0|1|4|1");
}

TEST_F(EkDersAyKurulumuTest, SplitWorkingMonthNeedsJanuaryOrJulyOfA15To14Year) {
  struct Durum {
    int ay;
    bool takvim;
    int ayri;
    bool beklenen;
  } const durumlar[] = {{1, false, 1, true}, {7, false, 1, true}, {1, false, 0, false},
                        {1, true, 1, false}, {3, false, 1, false}};
  for (const Durum& d : durumlar) {
    bordro().execute(QStringLiteral("DELETE FROM Sabit_Bilgiler"));
    bordro().execute(QStringLiteral("DELETE FROM Ekders_Donemleri"));
    yilAy(2025, d.ay);
    sabitYaz(d.ay, d.takvim);
    bordro().execute(QStringLiteral("INSERT INTO Ekders_Donemleri (Ay, HesaplamaAyriAyri) VALUES (?, ?)"),
                     {d.ay, d.ayri});
    EXPECT_EQ(AyriHesaplanir(durum().donem), d.beklenen) << d.ay << d.takvim << d.ayri;
  }
}

// ---- Hourly rates -------------------------------------------------------------------------------

EkDersTuru tur(const char* tipi, const char* degeri, int dyk = 0, const char* master = "5", const char* doktora = "15") {
  EkDersTuru t;
  t.Tipi = QString::fromLatin1(tipi);
  t.Degeri = tl(degeri);
  t.DYK = quint8(dyk);
  t.Master_Orani = tl(master);
  t.Doktora_Orani = tl(doktora);
  return t;
}

TEST(EkDersSaatUcreti, OfficialFiguresOf2025ByEducation) {
  // 140 and 150 points at the coefficients of 2025 (1.012556 first half, 1.170211 second), 5 %
  // more for a master's degree and 15 % for a doctorate, the rate shown to four decimals, rounded
  // once: 140 x 1.170211 x 1.15 = 188.403971 -> 188.4040 (rounded twice 163.8295 x 1.15 gave
  // 188.4039).
  struct Durum {
    const char* puan;
    double katsayi;
    const char* ogrenim;
    const char* ucret;
  } const durumlar[] = {
      {"140", 1.012556, "", "141.7578"},  {"140", 1.170211, "", "163.8295"},  {"150", 1.012556, "", "151.8834"},
      {"150", 1.170211, "", "175.5316"},  {"140", 1.012556, "M", "148.8457"}, {"140", 1.170211, "M", "172.0210"},
      {"140", 1.012556, "D", "163.0215"}, {"140", 1.170211, "D", "188.4040"}, {"140", 1.012556, "X", "141.7578"},
  };
  for (const Durum& d : durumlar)
    EXPECT_EQ(SaatUcreti(tur("P", d.puan), d.katsayi, QString::fromLatin1(d.ogrenim)).dortBasamakli(), tl(d.ucret))
        << d.puan << " " << d.katsayi << " " << d.ogrenim;
}

// The standard course kind "Kurs Gündüz" (280 points, the doubled plain lesson) holds the
// increase on its own value, 7 / 2 = 3,5 %: 280 x 1,387871 x 1,035 = 289,8 x 1,387871 =
// 402,2050158 -> 402,2050 an hour in January 2026, as the DYK kind (2 x 140 + 7 % x 140) x 1,387871
// is paid; 7 % on the doubled value paid 280 x 1,07 x 1,387871 = 415,8062.
TEST(EkDersSaatUcreti, ACoursePaysTheMastersIncreaseOfThePlainLessonAsTheDykKindDoes) {
  EXPECT_EQ(SaatUcreti(tur("P", "280", 0, "3.5", "10"), 1.387871, QStringLiteral("M")).dortBasamakli(), tl("402.2050"));
  EXPECT_EQ(SaatUcreti(tur("P", "140", 1, "7", "20"), 1.387871, QStringLiteral("M")).dortBasamakli(), tl("402.2050"));
  // The doctorate: 280 x 1,10 = 308 = 2 x 140 + 20 % x 140 points; 308 x 1,387871 = 427,464268.
  EXPECT_EQ(SaatUcreti(tur("P", "280", 0, "3.5", "10"), 1.387871, QStringLiteral("D")).dortBasamakli(), tl("427.4643"));
}

TEST(EkDersSaatUcreti, CourseKindsDoubleTheirPointsButNotTheIncrease) {
  // DYK 140 points, master 10 %: (280 + 14) x 1.012556 = 297.691464.
  EXPECT_EQ(SaatUcreti(tur("P", "140", 1, "10"), 1.012556, QStringLiteral("M")).dortBasamakli(), tl("297.6915"));
  // DYK 10 points, master 5 %: (20 + 0.5) x c.
  EXPECT_EQ(SaatUcreti(tur("P", "10", 1, "5"), 1.012556, QStringLiteral("M")).dortBasamakli(), tl("20.7574"));  // 20.757398
  // An amount kind with DYK is paid its amount, with the increase, not doubled.
  EXPECT_EQ(SaatUcreti(tur("T", "100", 1, "5"), 1.012556, QStringLiteral("M")).dortBasamakli(), tl("105"));
  EXPECT_EQ(SaatUcreti(tur("T", "100", 1), 1.012556, QString()).dortBasamakli(), tl("100"));
  // A type that is not exactly "T" counts as points.
  EXPECT_EQ(SaatUcreti(tur("t", "100"), 2.0, QString()).dortBasamakli(), tl("200"));
}

TEST(EkDersSaatUcreti, EducationCodeFromThePersonsText) {
  EXPECT_EQ(OgrenimKodu(QStringLiteral("Yüksek Lisans (Master)")), "M");
  EXPECT_EQ(OgrenimKodu(QStringLiteral("doktora")), "D");
  EXPECT_EQ(OgrenimKodu(QStringLiteral("Lisans")), "");
}

}  // namespace
