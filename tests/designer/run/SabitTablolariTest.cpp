// The constants of a run (TBLSABIT1, TBLSABIT2).

#include <gtest/gtest.h>

#include "CalismaOrtami.h"
#include "support/SatirEkle.h"

namespace {

using namespace Dizayn::Calisma;

// The tests change January's constants, run design 1 and compare the columns of TBLSABIT1 and
// TBLSABIT2 with what the constants should become. SetUp() registers the design, ayar() rewrites
// fields of January's Sabit_Bilgiler row, and s1() and s2() read one column by its number after
// the run. Changes must come before calistir(), since the tables show the constants as they stood
// when the run read them. The runs choose no persons, so the expected values depend on the
// constants and options alone.
class SabitTablolariTesti : public mvx::test::CalismaOrtami {
 protected:
  void SetUp() override {
    CalismaOrtami::SetUp();
    // The design prints only field 1001, yet the tests read columns such as fld86: the constants
    // are filled whether or not the design prints them.
    dizaynDetay(1, {1001});
  }
  void ayar(const QString& atama, const QVariantList& p = {}) {
    // The assignment list becomes part of the SQL text, and the values in p are bound to its
    // question marks from left to right, so both must keep the same order.
    bordro().execute(QStringLiteral("UPDATE Sabit_Bilgiler SET %1 WHERE Sb_Ay = 1").arg(atama), mvx::db::Params::fromList(p));
  }
  QVariant s1(int no) { return deger(QStringLiteral("SELECT fld%1 FROM TBLSABIT1").arg(no)); }
  QVariant s2(int no) { return deger(QStringLiteral("SELECT fld%1 FROM TBLSABIT2").arg(no)); }
};

TEST_F(SabitTablolariTesti, BracketsAndBandsFollowTheirRankAndMissingOnesAreZero) {
  bordro().execute(QStringLiteral("DELETE FROM Sabit_Gelir_Vergisi_Dilimleri WHERE Sb_Ay = 1"));
  // The rows go in out of order and share key 9, so neither insertion order nor the key can give
  // the expected ranking; the start amounts do.
  for (const auto& [bas, bit, yuzde] : {std::tuple(20000, 0, 27), std::tuple(0, 10000, 15), std::tuple(10000, 20000, 20)})
    bordro().execute(QStringLiteral("INSERT INTO Sabit_Gelir_Vergisi_Dilimleri (Sb_Ay, Sb_Key, Sb_Baslangic, Sb_Bitis, Sb_Yuzde) "
                                    "VALUES (1, 9, ?, ?, ?)"),
                     {bas, bit, yuzde});
  bordro().execute(QStringLiteral("DELETE FROM Sabit_Lojman_Tazminatlari WHERE Sb_Ay = 1"));
  bordro().execute(QStringLiteral("INSERT INTO Sabit_Lojman_Tazminatlari (Sb_Ay, Sb_Key, Sb_Baslangic_EkGosterge, "
                                  "Sb_Bitis_EkGosterge, Sb_Tutar) VALUES (1, 2, 1000, 2000, 12.5)"));
  calistir(istek(1, {}));
  // A bracket takes three columns: start, end and rate. The first begins at fld86 and the third at
  // fld92, whose end of 0 is kept as stored. fld95 starts the absent fourth bracket, and the tenth
  // starts at 86 + 9 x 3 = 113.
  EXPECT_EQ((QVariantList{s1(86), s1(87), s1(88), s1(89), s1(90), s1(91), s1(92), s1(93), s1(94), s1(95)}),
            (QVariantList{0.0, 10000.0, 15.0, 10000.0, 20000.0, 20.0, 20000.0, 0.0, 27.0, 0.0}));
  EXPECT_EQ(s1(113), QVariant(0.0));  // bracket 10
  // The housing band is placed by its key, not by its position among the stored rows: key 2 is the
  // only row, yet it fills the second group of three, fld47 to fld49, and leaves fld44 at 0.
  EXPECT_EQ((QVariantList{s1(44), s1(47), s1(48), s1(49), s1(62)}), (QVariantList{0.0, 1000.0, 2000.0, 12.5, 0.0}));
}

TEST_F(SabitTablolariTesti, TextsAreCutIntoTheirLinesAndPieces) {
  const QString onay45 = QStringLiteral("MUTEMET MÜDÜR YARDIMCISI VE   ŞUBE MÜDÜRÜ VEKİLİ");  // 48 characters
  ayar(QStringLiteral("Sb_Onay1 = ?, Sb_Onay2 = ?, Sb_Onay3 = NULL, Sb_KurumsalKod = ?, Sb_Mutemet_Adi = ?, "
                      "Sb_Mutemet_Soyadi = NULL, Sb_Tahakkuk_Adi = NULL, Sb_Tahakkuk_Soyadi = NULL, Sb_Ekders_Tipleri = ?, "
                      "Sb_Sifirlama_Katsayisi_Liste = 0"),
       {QString(30, u'A'), onay45, QStringLiteral("12345"), QStringLiteral("Ali"), QStringLiteral("tP")});
  RaporIstegi i = istek(1, {});
  // The apostrophe would end an SQL text literal early if the name were pasted into a statement
  // unescaped, so the name has to arrive unchanged.
  i.secenekler.bankaAdi = QStringLiteral("Ziraat'in Şubesi");
  calistir(i);
  EXPECT_EQ((QVariantList{s2(368), s2(369), s2(370)}), (QVariantList{QString(30, u'A'), QString(), QString()}));
  // The first 27 characters and the three spaces after them make 30, so the second line starts at
  // the next word and the spaces at the cut are dropped. The 30 letters of the first text fit on a
  // single line.
  EXPECT_EQ((QVariantList{s2(371), s2(372), s2(373)}),
            (QVariantList{QStringLiteral("MUTEMET MÜDÜR YARDIMCISI VE"), QStringLiteral("ŞUBE MÜDÜRÜ VEKİLİ"), QString()}));
  EXPECT_EQ((QVariantList{s2(374), s2(375), s2(376)}), (QVariantList{QString(), QString(), QString()}));
  EXPECT_EQ((QVariantList{s2(401), s2(402), s2(403), s2(404)}),
            (QVariantList{QStringLiteral("12"), QStringLiteral("34"), QStringLiteral("5"), QString()}));
  // The space between first name and surname stays even when a part is NULL: "Ali" gives "Ali "
  // and two missing parts give a lone space.
  EXPECT_EQ(s2(393), QVariant(QStringLiteral("Ali ")));
  EXPECT_EQ(s2(394), QVariant(QStringLiteral(" ")));
  EXPECT_EQ(s2(405), QVariant(QStringLiteral("Ziraat'in Şubesi")));
  // One letter decides each text: the lower-case t still gives "Tutar", while P and the missing
  // third letter both give "Puan".
  EXPECT_EQ((QVariantList{s1(183), s1(186), s1(189)}), (QVariantList{"Tutar", "Puan", "Puan"}));
  EXPECT_EQ(s1(43), QVariant(1.0));
  EXPECT_EQ(s1(1), QVariant(QStringLiteral("1")));
}

TEST_F(SabitTablolariTesti, FixedZerosAndColumnsNeverFilled) {
  // Nonzero constants are stored first, so that the zeros expected below cannot simply be copies
  // of zeros in the month's row.
  ayar(QStringLiteral("Sb_Oyak = 5, Sb_Tayin = 7, Sb_OIV = 1, Sb_Ekp = 1"));
  calistir(istek(1, {}));
  for (int no : {32, 38, 39, 40, 180, 181, 197, 198, 199, 207, 209}) EXPECT_EQ(s1(no), QVariant(0.0)) << no;
  EXPECT_TRUE(s1(208).isNull());
  for (int no = 298; no <= 360; ++no) EXPECT_TRUE(s2(no).isNull()) << no;
}

TEST_F(SabitTablolariTesti, UnionTenAndTheUnionNumbers) {
  sabit().execute(QStringLiteral("DELETE FROM Sendika_Bilgileri"));
  mvx::test::tabloyaSatirEkle(sabit(), QStringLiteral("Sendika_Bilgileri"),
                              {{QStringLiteral("Sendika_Kodu"), 2}, {QStringLiteral("Sendika_Adi"), QStringLiteral("EĞİTİM-İŞ")},
                               {QStringLiteral("Sendika_No"), QStringLiteral("11223344")}});
  calistir(istek(1, {}));
  EXPECT_EQ((QVariantList{s2(361), s2(367)}), (QVariantList{QString(), 0.0}));
  // The eight-digit union number is cut into pairs, one to a column.
  EXPECT_EQ((QVariantList{s2(415), s2(416), s2(417), s2(418)}), (QVariantList{"11", "22", "33", "44"}));
  EXPECT_EQ((QVariantList{s2(411), s2(412)}), (QVariantList{QString(), QString()}));
}

TEST_F(SabitTablolariTesti, AMonthWithoutConstantsGivesEmptyTables) {
  bordro().execute(QStringLiteral("DELETE FROM Sabit_Bilgiler WHERE Sb_Ay = 1"));
  // The run must finish without an error even though the month has no constants, and then write no
  // row at all rather than a row of zeros.
  calistir(istek(1, {}));
  EXPECT_EQ(deger(QStringLiteral("SELECT count(*) FROM TBLSABIT1")).toInt(), 0);
  EXPECT_EQ(deger(QStringLiteral("SELECT count(*) FROM TBLSABIT2")).toInt(), 0);
  EXPECT_EQ(deger(QStringLiteral("SELECT count(*) FROM TBLDIGER")).toInt(), 0);
}

}  // namespace
