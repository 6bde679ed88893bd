// Report-end totals.

#include <gtest/gtest.h>

#include "CalismaOrtami.h"
#include "support/SatirEkle.h"

namespace {

using namespace Dizayn::Calisma;

// Each test stores persons and their pay results for January, registers design 1 and runs it, then
// reads the report-end rows the run wrote. p1() reads a column of TBLRAPSONPER1 and m1() one of
// TBLRAPSONMAAS1, both by column number, so they mean something only after calistir(). Constants,
// unions and filter rows must also be in place before the run, because the totals are checked as
// the run left them.
class RaporSonuTesti : public mvx::test::CalismaOrtami {
 protected:
  QVariant p1(int no) { return deger(QStringLiteral("SELECT fld%1 FROM TBLRAPSONPER1").arg(no)); }
  QVariant m1(int no) { return deger(QStringLiteral("SELECT fld%1 FROM TBLRAPSONMAAS1").arg(no)); }
};

TEST_F(RaporSonuTesti, CountsAndSumsOfTheRun) {
  bordro().execute(QStringLiteral("UPDATE Sabit_Bilgiler SET Sb_Kidem_Aylik_Puani = 20 WHERE Sb_Ay = 1"));
  const struct {
    int no, derece, kidem;
    double aile;
    const char* sendika;
  } kisiler[] = {{1, 5, 10, 50, "EĞİTİM-SEN"}, {2, 5, 10, 0, "EĞİTİM-SEN"}, {3, 7, 3, 20, ""}};
  sabit().execute(QStringLiteral("DELETE FROM Sendika_Bilgileri"));
  // Two unions share one name in a different letter case from the persons' records, so the match
  // has to ignore case. Persons 1 and 2 pay 10 each, and the resulting 20 is expected under both
  // codes.
  for (int kod : {4, 2})
    mvx::test::tabloyaSatirEkle(sabit(), QStringLiteral("Sendika_Bilgileri"),
                                {{QStringLiteral("Sendika_Kodu"), kod}, {QStringLiteral("Sendika_Adi"), QStringLiteral("Eğitim-Sen")}});
  for (const auto& k : kisiler) {
    kisi(k.no, QStringLiteral("A"), QStringLiteral("B"),
         {{QStringLiteral("Per_Derece"), k.derece}, {QStringLiteral("Per_KidemYili"), k.kidem},
          {QStringLiteral("Per_Sendika_Adi"), QString::fromUtf8(k.sendika)}});
    sonuc(k.no, {{QStringLiteral("Per_AileYardimi"), k.aile}, {QStringLiteral("Per_SendikaAidati"), 10.0}});
    // A second result of another pay kind repeats the allowance. The amounts add up over both
    // kinds, (50 + 0 + 20) x 2 = 140, while a person paid in both still counts once, giving 2.
    sonuc(k.no, {{QStringLiteral("Per_AileYardimi"), k.aile}}, 1, QStringLiteral("Personel_Kistel"));
  }
  dizaynDetay(1, {1001});
  calistir(istek(1, {1, 2, 3}, {{1, 0}, {2, 0}}));
  EXPECT_EQ((QVariantList{p1(3001), p1(3006), p1(3008), m1(4001)}), (QVariantList{3.0, 2.0, 1.0, 3.0}));
  EXPECT_EQ(p1(3086), QVariant(2.0));            // paid family allowance, counted once each
  EXPECT_EQ(m1(4046), QVariant(140.0));          // family allowance of both kinds
  EXPECT_EQ(p1(3053), QVariant(400.0));          // 20 points x 10 years x 2 persons
  EXPECT_EQ(p1(3046), QVariant(60.0));           // 20 points x 3 years x 1 person
  EXPECT_TRUE(p1(3045).isNull());                // 2 years: nobody
  // The two members show up in just one of these three counts, although their dues below appear
  // under both codes.
  EXPECT_EQ((QVariantList{p1(3192), p1(3193), p1(3195)}), (QVariantList{0.0, 2.0, 0.0}));
  EXPECT_EQ((QVariantList{m1(4133), m1(4135)}), (QVariantList{20.0, 20.0}));  // dues under each matching code
}

TEST_F(RaporSonuTesti, PersonsAreCountedByTheNumberOfTheirChildrenOfEachAge) {
  // Children aged 0-6 and 7-18 of persons 1..5.
  const int cocuklar[][2] = {{1, 2}, {1, 1}, {2, 0}, {0, 1}, {1, 1}};
  for (int no = 1; no <= 5; ++no) {
    kisi(no, QStringLiteral("A"), QStringLiteral("B"),
         {{QStringLiteral("Per_CocukSayisi_0_6"), cocuklar[no - 1][0]}, {QStringLiteral("Per_CocukSayisi_7_18"), cocuklar[no - 1][1]}});
    sonuc(no, {{QStringLiteral("Per_Net"), 10.0}});
  }
  dizaynDetay(1, {1001});
  calistir(istek(1, {1, 2, 3, 4, 5}));
  // Of the younger group, persons 1, 2 and 5 have one child and person 3 has two; of the older
  // group, persons 2, 4 and 5 have one and person 1 has two. Hence 3, 1, 3, 1.
  EXPECT_EQ((QVariantList{p1(3310), p1(3311), p1(3312), p1(3313)}), (QVariantList{3.0, 1.0, 3.0, 1.0}));
}

TEST_F(RaporSonuTesti, TheFilterLeavesItsPersonsOutOfTheTotals) {
  for (int no : {1, 2}) {
    kisi(no, QStringLiteral("A"), QStringLiteral("B"));
    sonuc(no, {{QStringLiteral("Per_Net"), no == 1 ? 100.0 : 0.0}});
  }
  dizaynDetay(1, {1001});
  // Column 2101 carries the net pay, so a filter on it drops person 2, whose net is 0. The amount
  // alone could not show this, as 100 + 0 is still 100; the person count of 1 instead of 2 does.
  rapor().execute(QStringLiteral("INSERT INTO TBLSUZGEC (lngDizaynNo, lngSiraNo, lngSahaNo) VALUES (1, 1, 2101)"));
  calistir(istek(1, {1, 2}));
  EXPECT_EQ((QVariantList{p1(3001), m1(4004)}), (QVariantList{1.0, 100.0}));
}

}  // namespace
