// The cumulative income-tax base of the year before the month, and the difference lists of the
// year, on fixture result rows worked by hand.

#include <gtest/gtest.h>

#include "SonucVerisi.h"
#include "support/Fikstur.h"
#include "payrolls/BordroOrtak.h"
#include "support/TestDonemi.h"

namespace {

using namespace Bordrolar;

class KumulatifMatrahTest : public mvx::test::SonucVerisi {
 protected:
  void SetUp() override {
    SonucVerisi::SetUp();
    // Person 1 over the first months of the year.
    for (auto [ay, arti, eksi] : {std::tuple{1, 100, 20}, {2, 0, 0}, {3, 50, 0}, {4, 999, 0}, {14, 0, 0}, {15, 777, 0}})
      kisiEkle(1, ay, QStringLiteral("ALİ"), QStringLiteral("KAYA"), {{"Per_EkMatrah_Plus", arti}, {"Per_EkMatrah_Minus", eksi}});
    kisiEkle(2, 1, QStringLiteral("AYŞE"), QStringLiteral("O'NEIL"), {{"Per_EkMatrah_Plus", 10}});
    for (auto [ay, matrah] : {std::pair{1, 1000.0}, {2, 1100.0}, {3, 1200.0}, {14, 300.0}, {15, 400.0}})
      satirEkle(QStringLiteral("Personel_Aylik_Hesap"), {{"Per_Sira_No", 1}, {"Per_Ay", ay}, {"Per_AylikGVmatrahi", matrah}});
    satirEkle(QStringLiteral("Personel_Kistel"), {{"Per_Sira_No", 1}, {"Per_Ay", 2}, {"Per_AylikGVmatrahi", 250}});
    farkEkle(2, 2, QStringLiteral("Şubat farkı"));
    farkEkle(3, 3, QStringLiteral("Mart farkı"));
    farkEkle(3, 10, QStringLiteral("Son fark"));
    satirEkle(QStringLiteral("Personel_Terfii"), {{"Per_Sira_No", 1}, {"Per_Ay", 2}, {"Per_GV_Matrahi", 60.5}});
    satirEkle(QStringLiteral("Personel_Terfii"), {{"Per_Sira_No", 1}, {"Per_Ay", 3}, {"Per_GV_Matrahi", 70}});
    for (auto [ay, matrah] : {std::pair{1, 80}, {3, 90}, {99, 5}})
      satirEkle(QStringLiteral("Ekders_Hesaplari"), {{"Per_Sira_No", 1}, {"Per_Ay", ay}, {"GelirVergisiMatrahi", matrah}});
    // The overtime table keeps its amounts as regional text.
    satirEkle(QStringLiteral("Personel_FazlaMesai"), {{"Per_No", 1}, {"Per_Ay", 1}, {"VergiMatrahi", "1.000,50"}});
  }
};

TEST_F(KumulatifMatrahTest, AddsEveryEarlierSourceOnce) {
  struct Durum {
    int ay;
    int kisi;
    bool fazlaMesai;
    Para beklenen;
  };
  // March: corrections 100 − 20 + 0 + 50 = 130; salaries 1000 + 1100; partial month 250;
  // period 2 (February) 300; promotion 60,50; extra lessons 80: 2 920,50. Overtime: + 1 000,50.
  // January: January's corrections alone.
  const Durum durumlar[] = {
      {3, 1, false, Para::fromTenThousandths(29205000)},
      {3, 1, true, Para::fromTenThousandths(39210000)},
      {15, 1, false, Para::fromTenThousandths(29205000)},  // period 3 belongs to March
      {1, 1, false, Para(80)},
      {1, 2, false, Para(10)},
      {3, 3, false, Para()},
  };
  for (const Durum& d : durumlar) {
    ayAyarla(d.ay);
    EXPECT_EQ(KumulatifMatrah(durum().donem, d.kisi, d.fazlaMesai), d.beklenen) << d.ay << " " << d.kisi;
    EXPECT_EQ(KumulatifMatrahlar(durum().donem, d.fazlaMesai).value(d.kisi), d.beklenen) << d.ay << " " << d.kisi;
  }
}

TEST_F(KumulatifMatrahTest, AnUnreadableSourceIsPassedOver) {
  mvx::test::Fikstur(bordro()).execute(QStringLiteral("DROP TABLE Personel_Kistel"));
  ayAyarla(3);
  EXPECT_EQ(KumulatifMatrah(durum().donem, 1), Para::fromTenThousandths(26705000));
}

TEST_F(KumulatifMatrahTest, PeriodsOfTheYearAndTheirMonths) {
  EXPECT_EQ(YillikFarkListesi(bordro()),
            (QStringList{"Fark2  (ŞUBAT-Şubat farkı) ", "Fark3  (MART-Mart farkı) ", "Fark10  (MART-Son fark) "}));
  EXPECT_EQ(FarkNolari(YillikFarkListesi(bordro())), (QList<int>{2, 3, 10}));
  EXPECT_EQ(FarkTabanAylari(bordro()).value(10), 3);
  ayAyarla(22);
  EXPECT_EQ(::TakvimAyi(durum().donem), 3);
  ayAyarla(20);  // period 8 has no definition: the working date's month
  mvx::test::testDonemi().CalismaTarihi = QDate(2026, 5, 31);
  EXPECT_EQ(::TakvimAyi(durum().donem), 5);
}

}  // namespace
