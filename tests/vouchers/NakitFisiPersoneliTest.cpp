// The persons a cash voucher lists: the kind lists, leavers before the pay window, and which
// persons each voucher family can tick.
#include <gtest/gtest.h>

#include <memory>

#include "FisVerisi.h"
#include "engine/ClsGenelParametreler.h"
#include "vouchers/NakitFisiPersoneli.h"
#include "support/TestDonemi.h"

namespace nakitfisipersoneli_testleri {

using namespace NakitFisi;

class NakitFisiPersoneli : public fistest::FisTesti {
 protected:
  void parametreler(int ay) {
    mvx::test::testDonemi().GenelParametreler = std::make_shared<ClsGenelParametreler>(bordro(), ay);
  }
  static QList<int> nolar(const QList<PersonelSatiri>& l) {
    QList<int> n;
    for (const PersonelSatiri& s : l) n << s.no;
    return n;
  }
};

// January without the monthly insurance calculation: the pay window starts on 15 December of the
// year before; a leaver of that day or without a date is listed, one of the day before is not.
TEST_F(NakitFisiPersoneli, LeaversBeforeTheWindowAreLeftOutWhenTheMonthHidesThem) {
  mvx::test::testDonemi().Ay = 1;
  sabitAyarla({{"Sb_Isten_Ayrilanlar_Gozukmesin", true}, {"Sb_SSKAylikHesapla", false}}, 1);
  kisiEkle(1, QStringLiteral("ALİ"), QStringLiteral("KAYA"),
           {{"Per_Kadro_Durumu", QStringLiteral("02-Emekli")}, {"Per_Islem_Tarihi", QDate(kYil - 1, 12, 14)}}, 1);
  kisiEkle(2, QStringLiteral("AYŞE"), QStringLiteral("ÇELİK"),
           {{"Per_Kadro_Durumu", QStringLiteral("03-Nakil")}, {"Per_Islem_Tarihi", QDate(kYil - 1, 12, 15)}}, 1);
  kisiEkle(3, QStringLiteral("ZEKİ"), QStringLiteral("UÇAR"), {{"Per_Kadro_Durumu", QStringLiteral("05-İstifa")}}, 1);
  kisiEkle(4, QStringLiteral("NUR"), QStringLiteral("ER"),
           {{"Per_Kadro_Durumu", QStringLiteral("01-İlk Başlama")}, {"Per_Islem_Tarihi", QDate(kYil - 1, 1, 1)}}, 1);
  parametreler(1);
  EXPECT_EQ(nolar(PersonelGetir(durum().donem, 1, 0, 0, false)), (QList<int>{2, 3, 4}));

  // With the monthly calculation the window starts on the 1st of the month.
  sabitAyarla({{"Sb_SSKAylikHesapla", true}}, 1);
  parametreler(1);
  EXPECT_EQ(nolar(PersonelGetir(durum().donem, 1, 0, 0, false)), (QList<int>{3, 4}));

  // Shown when the month does not hide leavers.
  sabitAyarla({{"Sb_Isten_Ayrilanlar_Gozukmesin", false}}, 1);
  parametreler(1);
  EXPECT_EQ(nolar(PersonelGetir(durum().donem, 1, 0, 0, false)), (QList<int>{1, 2, 3, 4}));
}

TEST_F(NakitFisiPersoneli, TheDefinitionChoosesTheKindList) {
  for (int tur = 0; tur <= 12; ++tur) kisiEkle(tur + 1, QStringLiteral("KİŞİ"), QString::number(tur), {{"Per_Ucretli", tur}});
  kisiEkle(20, QStringLiteral("BOŞ"), QStringLiteral("TÜR"), {{"Per_Ucretli", QVariant()}});
  parametreler(kAy);
  struct Durum {
    int tanim, secim;
    QList<int> nolar;
  };
  const Durum durumlar[] = {
      {1, 0, {1, 2, 20}},             // general list 0: kinds 0, 1 (and an empty kind)
      {2, 3, {1, 2, 11, 20}},         // "Normal + Ücretli + 657-4/B"
      {7, 6, {8}},                    // "Geçici SSK'lılar"
      {5, 0, {3, 4, 6, 7, 8, 11, 13}},  // the SGK list's "Tüm SSKlılar"
      {5, 9, {11, 13}},               // the SGK list's "657-4/B"
  };
  for (const Durum& d : durumlar)
    EXPECT_EQ(nolar(PersonelGetir(durum().donem, d.tanim, 0, d.secim, false)), d.nolar) << d.tanim << "/" << d.secim;
  EXPECT_EQ(PersonelGetir(durum().donem, 6, 2, 0, false).size(), 14);  // 6 and 8: everybody
  EXPECT_EQ(PersonelGetir(durum().donem, 8, 3, 4, false).size(), 14);
}

TEST(NakitFisiSecilebilir, EachFamilyTicksItsKindsAndKind12IsTickableEverywhere) {
  struct Durum {
    int bytSSK, tanim;
    bool normalPersonel;
    QList<int> turler;
  };
  const Durum durumlar[] = {
      {0, 1, false, {0, 1, 10, 11, 12}},
      {1, 5, false, {2, 3, 5, 6, 7, 9, 10, 12}},
      {1, 5, true, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
      {2, 6, false, {4, 8, 12}},
      {3, 7, false, {7, 12}},
      {3, 8, false, {10, 12}},
      {3, 9, false, {11, 12}},
      {3, 1, false, {7, 10, 11, 12}},  // another definition: the family's kinds
  };
  for (const Durum& d : durumlar) {
    QList<int> tiklanan;
    for (int tur = 0; tur <= 12; ++tur)
      if (Secilebilir(d.bytSSK, d.tanim, tur, d.normalPersonel)) tiklanan << tur;
    EXPECT_EQ(tiklanan, d.turler) << d.bytSSK << "/" << d.tanim;
  }
}

}  // namespace nakitfisipersoneli_testleri
