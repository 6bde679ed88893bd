// The routines the design editor and the run share.

#include <gtest/gtest.h>

#include "DizaynOrtami.h"
#include "designer/OrtakRutinler.h"
#include "platform/grid/Sheet.h"

namespace {

using namespace Dizayn;

// Calls the shared routines directly and compares their results with fixed values: calendar names,
// the text of the error box, parent keys, the group tree, a text update and the sorting of the
// design list. The fixture adds nothing of its own and only gives the tests that need a database
// access to rapor(). The others are plain TESTs under a second suite name, as GoogleTest does not
// allow TEST and TEST_F in one suite.
class OrtakRutinlerTesti : public mvx::test::DizaynOrtami {};

TEST(OrtakRutinler, MonthAndWeekdayNames) {
  EXPECT_EQ(AyAdiGetir(1), QStringLiteral("Ocak"));
  EXPECT_EQ(AyAdiGetir(8), QStringLiteral("Ağustos"));
  // A month outside 1 to 12 gives an empty text and no error.
  EXPECT_EQ(AyAdiGetir(13), QString());
  EXPECT_EQ(AyAdiGetir(0), QString());
  EXPECT_EQ(GunAdiGetir(2009, 3, 2), QStringLiteral("Pazartesi"));
  // 30 February does not exist and gives an empty text, while 29 February 2024 below is a real day
  // of a leap year.
  EXPECT_EQ(GunAdiGetir(2009, 2, 30), QString());
  EXPECT_EQ(GunAdiGetir(2026, 3, 8), QStringLiteral("Pazar"));
  EXPECT_EQ(GunAdiGetir(2024, 2, 29), QStringLiteral("Perşembe"));
}

TEST(OrtakRutinler, TheErrorBoxText) {
  EXPECT_EQ(HataMesajiMetni(QStringLiteral("DizaynKaydet"), 3022, QStringLiteral("Yinelenen değer")),
            QStringLiteral("Programda hata oluştu\rHata Yeri : DizaynKaydet\rHata Kodu : 3022\r"
                           "Hata Açıklaması : Yinelenen değer\r"));
}

TEST(OrtakRutinler, ParentsOfGroupAndCatalogueKeys) {
  // The parent is the key without its last part. A key of a single part has no parent and gives an
  // empty text.
  EXPECT_EQ(GrupUstAnahtari(QStringLiteral("0000000003-0000000007")), QStringLiteral("0000000003"));
  EXPECT_EQ(GrupUstAnahtari(QStringLiteral("0000000003")), QString());
  EXPECT_EQ(KatalogUstAnahtari(QStringLiteral("002-001-002-048")), QStringLiteral("002-001-002"));
  EXPECT_EQ(KatalogUstAnahtari(QStringLiteral("002")), QString());
}

TEST_F(OrtakRutinlerTesti, TheGroupTreePutsParentsFirstAndAnOrphanAtTheTop) {
  // The child is inserted before its parent, so reading the rows as they were stored would give
  // the wrong order. The third row names a parent, 8, that is missing.
  rapor().execute(QStringLiteral("INSERT INTO TBLGRUP (lngNo, txtKey, txtAd) VALUES "
                                 "(7, '0000000003-0000000007', 'Alt'), (3, '0000000003', 'Kök'), "
                                 "(9, '0000000008-0000000009', 'Yetim')"));
  const QList<GrupDugumu> agac = GrupAgaci(rapor());
  ASSERT_EQ(agac.size(), 3);
  EXPECT_EQ(agac[0].anahtar, QStringLiteral("r0000000003"));
  EXPECT_EQ(agac[0].ustAnahtar, QString());
  EXPECT_EQ(agac[1].anahtar, QStringLiteral("r0000000003-0000000007"));
  EXPECT_EQ(agac[1].ustAnahtar, QStringLiteral("r0000000003"));
  EXPECT_EQ(agac[1].no, 7);
  EXPECT_EQ(agac[2].ad, QStringLiteral("Yetim"));
  // An orphan gets an empty parent key, so whoever builds the tree never has to look for a node
  // that is not there.
  EXPECT_EQ(agac[2].ustAnahtar, QString());
}

TEST_F(OrtakRutinlerTesti, TextUpdatesAreBoundAndNamesChecked) {
  rapor().execute(QStringLiteral("INSERT INTO TBLEKRANGIRIS (lngSiraNo, txtAd, bytTip, txtDeger) VALUES (1, 'a', 1, ''), (2, 'b', 1, '')"));
  // The value holds a single quote, both LIKE wildcards and double quotes, and must arrive
  // unchanged in row 2 alone.
  MetinGuncelle(rapor(), QStringLiteral("TBLEKRANGIRIS"), QStringLiteral("txtDeger"), QStringLiteral("O'Neil %_ \"x\""),
                QStringLiteral("lngSiraNo"), 2);
  EXPECT_EQ(rapor().lookup(QStringLiteral("SELECT txtDeger FROM TBLEKRANGIRIS WHERE lngSiraNo = 2")).toString(),
            QStringLiteral("O'Neil %_ \"x\""));
  EXPECT_EQ(rapor().lookup(QStringLiteral("SELECT txtDeger FROM TBLEKRANGIRIS WHERE lngSiraNo = 1")).toString(), QString());
  // Without a key column and value the update reaches every row of the table.
  MetinGuncelle(rapor(), QStringLiteral("TBLEKRANGIRIS"), QStringLiteral("txtDeger"), QStringLiteral("hepsi"));
  EXPECT_EQ(rapor().lookup(QStringLiteral("SELECT count(*) FROM TBLEKRANGIRIS WHERE txtDeger = 'hepsi'")).toInt(), 2);
  // SQL cannot bind a column name as a parameter, so it becomes part of the statement. A name that
  // is not a plain one is refused with an exception.
  EXPECT_THROW(MetinGuncelle(rapor(), QStringLiteral("TBLEKRANGIRIS"), QStringLiteral("txtDeger; DROP TABLE x"), QString()),
               mvx::db::DbError);
}

TEST(OrtakRutinler, TheDesignListSortsByTheClickedColumnThenByColumnThree) {
  mvx::grid::Sheet g;
  g.setMaxCols(4);
  g.setMaxRows(3);
  const char* satirlar[3][4] = {{"", "12", "ücret", "b"}, {"", "3", "Çizelge", "a"}, {"", "30", "ücret", "a"}};
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 4; ++c) g.setText(r + 1, c + 1, QString::fromUtf8(satirlar[r][c]));
  DizaynListesiSirala(g, 3);
  // "Çizelge" comes before "ücret". Rows 12 and 30 are equal in column 3 and keep the order they
  // had.
  EXPECT_EQ((QStringList{g.text(1, 2), g.text(2, 2), g.text(3, 2)}), (QStringList{"3", "12", "30"}));
  DizaynListesiSirala(g, 4);
  // Rows 3 and 30 both hold "a" in column 4, so column 3 decides: "Çizelge" (3) before "ücret"
  // (30). Row 12 with "b" comes last.
  EXPECT_EQ((QStringList{g.text(1, 2), g.text(2, 2), g.text(3, 2)}), (QStringList{"3", "30", "12"}));
}

}  // namespace
