// The persons of a month: letter tabs, order, and the one leavers rule with its cut-off date.

#include <gtest/gtest.h>

#include "PersonelFixture.h"
#include "engine/ClsGenelParametreler.h"
#include "personnel/PersonelListesi.h"
#include "support/TestDonemi.h"

namespace {

using namespace Personel;
using personel_test::PersonelFixture;
using personel_test::s;

class PersonelListesiTest : public PersonelFixture {
 protected:
  void aylikHesaplama(bool acik) {
    auto p = std::make_shared<ClsGenelParametreler>();
    p->AYLIK_HESAPLAMA_YAP = acik;
    mvx::test::testDonemi().GenelParametreler = p;
  }
  void ayrilan(int no, int ay, const char* kod, QDate tarih) {
    PersonelGenel k = kisi(no, ay, QStringLiteral("Kişi%1").arg(no), s("Soyad"));
    k.Per_Kadro_Durumu = s(kod);
    k.Per_Islem_Tarihi = tarih;
    ekle(k);
  }
  QList<int> numaralar(const QString& harf = QStringLiteral("*"), bool gizli = false) const {
    QList<int> l;
    for (const ListeSatiri& r : PersonelListesi(durum().donem, harf, gizli)) l << r.siraNo;
    return l;
  }
};

TEST_F(PersonelListesiTest, CutOffDateOfTheLeaversRule) {
  struct Durum {
    int yil, ay;
    bool aylik;
    QDate sinir;
  };
  for (const Durum& d : {Durum{2024, 1, false, QDate(2023, 12, 15)}, Durum{2024, 5, false, QDate(2024, 4, 15)},
                         Durum{2024, 5, true, QDate(2024, 5, 1)}, Durum{2024, 1, true, QDate(2024, 1, 1)},
                         Durum{2024, 12, false, QDate(2024, 11, 15)}})
    EXPECT_EQ(AyrilanlarSinirTarihi(bordro(), d.yil, d.ay, d.aylik), d.sinir) << d.yil << "/" << d.ay;
}

TEST_F(PersonelListesiTest, ADifferencePeriodTakesTheRuleOfItsCalendarMonth) {
  bordro().execute(QStringLiteral("INSERT INTO Sabit_Fark_Bilgileri (Sb_Ay, Sb_Fark_Ay, Sb_Kacinci) VALUES (6, 2, 1)"));
  EXPECT_EQ(::TakvimAyi(bordro(), 14), 6);
  EXPECT_EQ(AyrilanlarSinirTarihi(bordro(), 2024, 14, false), QDate(2024, 5, 15));
  // A period without a calendar month counts as December.
  EXPECT_EQ(::TakvimAyi(bordro(), 15), 12);
  EXPECT_EQ(AyrilanlarSinirTarihi(bordro(), 2024, 15, true), QDate(2024, 12, 1));
}

TEST_F(PersonelListesiTest, LeaversBeforeTheCutOffAreHiddenWhenAsked) {
  aylikHesaplama(false);
  mvx::test::testDonemi().CalismaYili = QStringLiteral("2024");
  mvx::test::testDonemi().Ay = 1;
  ayrilan(1, 1, "02-İşten Ayrılma", QDate(2023, 12, 14));  // before 15 December: hidden
  ayrilan(2, 1, "02-İşten Ayrılma", QDate(2023, 12, 15));  // on the cut-off: shown
  ayrilan(3, 1, "02-İşten Ayrılma", QDate(2024, 1, 2));
  ayrilan(4, 1, "02-İşten Ayrılma", QDate());               // no date: shown
  ayrilan(5, 1, "01-İşe İlk Başlama", QDate(2020, 1, 1));   // not a leaver's code
  ayrilan(6, 1, "03-Naklen Başka Bir Kuruma Geçme", QDate(2023, 6, 1));
  EXPECT_EQ(numaralar(QStringLiteral("*"), true), (QList<int>{2, 3, 4, 5}));
  EXPECT_EQ(numaralar(QStringLiteral("*"), false), (QList<int>{1, 2, 3, 4, 5, 6}));
}

TEST_F(PersonelListesiTest, TheMonthlySwitchMovesTheCutOffToTheFirstOfTheMonth) {
  aylikHesaplama(true);
  mvx::test::testDonemi().CalismaYili = QStringLiteral("2024");
  mvx::test::testDonemi().Ay = 5;
  ayrilan(1, 5, "04-Ücretsiz İzine Ayrılma", QDate(2024, 4, 30));
  ayrilan(2, 5, "04-Ücretsiz İzine Ayrılma", QDate(2024, 5, 1));
  EXPECT_EQ(numaralar(QStringLiteral("*"), true), (QList<int>{2}));
}

TEST_F(PersonelListesiTest, ALetterTabListsThoseWhoseFirstNameBeginsWithIt) {
  ekle(kisi(1, 1, s("Şükrü"), s("Zeren")));
  ekle(kisi(2, 1, s("Ali"), s("Veli")));
  ekle(kisi(3, 1, s("şahin"), s("Ak")));
  ekle(kisi(4, 1, s("Şahin"), s("Ada")));
  ekle(kisi(5, 1, s("Sami"), s("Sel")));
  ekle(kisi(6, 2, s("Şener"), s("Başka ay")));
  EXPECT_EQ(numaralar(s("Ş")), (QList<int>{4, 3, 1}));  // by first name, then surname
  EXPECT_EQ(numaralar(s("S")), (QList<int>{5}));
  EXPECT_EQ(numaralar(), (QList<int>{1, 2, 3, 4, 5}));
  const QList<ListeSatiri> l = PersonelListesi(durum().donem, s("A"));
  ASSERT_EQ(l.size(), 1);
  EXPECT_EQ(l.first().adSoyad(), s("Ali Veli"));
}

TEST_F(PersonelListesiTest, PickerColoursTheKindsPaidOutsideTheNormalMonth) {
  for (int k = 0; k <= 12; ++k) EXPECT_EQ(KirmiziTur(k), QList<int>({1, 2, 3, 5, 6, 7, 9, 10}).contains(k)) << k;
}

}  // namespace
