// The amounts of a run (TBLTOPLANABILIR1).

#include <gtest/gtest.h>

#include "CalismaOrtami.h"
#include "support/SatirEkle.h"

namespace {

using namespace Dizayn::Calisma;

class TutarTablosuTesti : public mvx::test::CalismaOrtami {
 protected:
  void SetUp() override {
    CalismaOrtami::SetUp();
    dizaynDetay(1, {1001});
    kisi(1, QStringLiteral("A"), QStringLiteral("B"));
    kisi(2, QStringLiteral("C"), QStringLiteral("D"));
  }
};

TEST_F(TutarTablosuTesti, EveryChosenPersonGetsARowOfEachKindAndPromotionsOneEach) {
  sonuc(1, {{QStringLiteral("Per_Tutar"), 1000.0}, {QStringLiteral("Per_GelirVergisi3"), 5.0}, {QStringLiteral("Per_Net"), 900.0}});
  for (const auto& [sira, tutar] : {std::pair(2, 20.0), std::pair(1, 10.0)})
    mvx::test::tabloyaSatirEkle(bordro(), QStringLiteral("Personel_Terfii"),
                                {{QStringLiteral("Per_Sira_No"), 1}, {QStringLiteral("Per_Ay"), 1}, {QStringLiteral("Per_Yil"), kYil},
                                 {QStringLiteral("Per_TerfiSira"), sira}, {QStringLiteral("Per_Tutar"), tutar},
                                 {QStringLiteral("Per_Terfii_Tarihi"), QStringLiteral("01.01.2026")}});
  calistir(istek(1, {1, 2}, {{1, 0}, {3, 0}}));
  EXPECT_EQ(satirlar(QStringLiteral("SELECT lngPK, lngPerNo, bytMaasTip, fld2001, fld2039, fld2101, fld2106 FROM TBLTOPLANABILIR1 "
                                    "ORDER BY lngPK")),
            (QList<QVariantList>{{1, 1, 1, 1000.0, 3.0, 900.0, "00000000"},
                                 {2, 2, 1, 0.0, 0.0, 0.0, "00000000"},
                                 {3, 1, 3, 10.0, 0.0, 0.0, "20260101"},
                                 {4, 1, 3, 20.0, 0.0, 0.0, "20260101"},
                                 {5, 2, 3, 0.0, 0.0, 0.0, "00000000"}}));
  // The rate of the third-lowest bracket of the month.
  const QVariant ucuncu = bordro().lookup(QStringLiteral("SELECT Sb_Yuzde FROM Sabit_Gelir_Vergisi_Dilimleri WHERE Sb_Ay = 1 "
                                                         "ORDER BY Sb_Baslangic LIMIT 1 OFFSET 2"));
  EXPECT_EQ(deger(QStringLiteral("SELECT fld2040 FROM TBLTOPLANABILIR1 WHERE lngPK = 1")).toDouble(), ucuncu.toDouble());
  EXPECT_EQ(deger(QStringLiteral("SELECT fld2040 FROM TBLTOPLANABILIR1 WHERE lngPK = 2")).toDouble(), 0.0);
}

TEST_F(TutarTablosuTesti, TheSharedExtraLessonValuesGoToTheLowestChosenKind) {
  mvx::test::tabloyaSatirEkle(bordro(), QStringLiteral("Personel_EkDers"),
                              {{QStringLiteral("Per_Sira_No"), 1}, {QStringLiteral("Per_Ay"), 1},
                               {QStringLiteral("Per_KisaVadeliDevlet"), 7.0}, {QStringLiteral("Per_SSK_Gunu"), 30},
                               {QStringLiteral("Per_EkdersEleGecen2"), 200.0}, {QStringLiteral("Per_EkdersEleGecen4"), 400.0}});
  for (const auto& [gun, tur, saat] : {std::tuple(3, "2", 2.0), std::tuple(3, "2", 1.0), std::tuple(4, "4", 5.0)})
    mvx::test::tabloyaSatirEkle(bordro(), QStringLiteral("Personel_EkDers_AylikProgram"),
                                {{QStringLiteral("Per_Sira_No"), 1}, {QStringLiteral("Per_Ay"), 1}, {QStringLiteral("Per_AyinGunu"), gun},
                                 {QStringLiteral("Per_EkDers_Turu"), QLatin1String(tur)}, {QStringLiteral("Per_EkDers_Saati"), saat}});
  calistir(istek(1, {1}, {{5, 0}, {7, 0}}));
  EXPECT_EQ(satirlar(QStringLiteral("SELECT bytMaasTip, fld2009, fld2101, fld2166, fld2118, fld2119 FROM TBLTOPLANABILIR1 ORDER BY lngPK")),
            (QList<QVariantList>{{5, 7.0, 200.0, 0.0, 3.0, QVariant()}, {7, 0.0, 400.0, 0.0, QVariant(), 5.0}}));
  calistir(istek(1, {1}, {{4, 0}}));
  EXPECT_EQ(satirlar(QStringLiteral("SELECT bytMaasTip, fld2009, fld2166 FROM TBLTOPLANABILIR1")),
            (QList<QVariantList>{{4, 7.0, 30.0}}));
}

TEST_F(TutarTablosuTesti, DifferencePeriodsAreNumberedAsTheFormNumbersThem) {
  for (const auto& [f, ac] : {std::pair(1, "Ocak farkı"), std::pair(2, "Katsayı"), std::pair(5, "O'nun farkı")})
    bordro().execute(QStringLiteral("INSERT INTO Sabit_Fark_Bilgileri (Sb_Ay, Sb_Fark_Ay, Sb_Fark_Aciklama) VALUES (1, ?, ?)"),
                     {f, QString::fromUtf8(ac)});
  for (int ay : {13, 14, 17}) sonuc(1, {{QStringLiteral("Per_Tutar"), double(ay)}}, ay);
  calistir(istek(1, {1}, {{10, 14}, {11, 17}}));
  EXPECT_EQ(satirlar(QStringLiteral("SELECT bytMaasTip, fld2001, fld2104, fld2105 FROM TBLTOPLANABILIR1 ORDER BY lngPK")),
            (QList<QVariantList>{{10, 14.0, 2.0, QStringLiteral("Katsayı")}, {11, 17.0, 5.0, QStringLiteral("O'nun farkı")}}));
}

}  // namespace
