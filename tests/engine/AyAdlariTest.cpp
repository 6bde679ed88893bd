// The month's compensation items and other-deduction names of a working period.

#include <gtest/gtest.h>

#include "support/SablonluProgram.h"
#include "common/Hata.h"
#include "engine/AyAdlari.h"

namespace {

// Reads a month's compensation items and other-deduction names from the database into ten-place
// lists, and checks what is written back when a month has no items or its flags are off. The
// fixture empties the template's months and fills the lists with old markers, so a test can tell a
// place that was filled, emptied or left alone. Tests insert rows, call the reading routine, then
// compare both the lists and the stored rows. The deduction tests build on the same fixture and
// add their own insert helper.
class TazminatIsimleriTest : public mvx::test::SablonluProgram {
 protected:
  void SetUp() override {
    SablonluProgram::SetUp();
    sablonAylariniBosalt();  // the months are the test's own
    // The markers "eski" and "X" show what a read does to a place without an item: the name is
    // emptied, the type letter stays.
    adlar.TazminatAdlari.fill(QStringLiteral("eski"));
    adlar.TazminatTipleri.fill(QStringLiteral("X"));
    adlar.DigerKesintiAdlari.fill(QStringLiteral("eski"));
  }
  MGenel::AyAdlari adlar;
  // References into adlar, not copies, so they show what the routines write through it.
  std::array<QString, 10>& TazminatAdlari = adlar.TazminatAdlari;
  std::array<QString, 10>& TazminatTipleri = adlar.TazminatTipleri;
  std::array<QString, 10>& DigerKesintiAdlari = adlar.DigerKesintiAdlari;
  // The four flags default to off, so a call with just a name and a letter gives the state in
  // which the first two items get their flags repaired.
  void kalemYaz(int ay, int sira, const QString& ad, const QString& tip, bool gv = false, bool dv = false,
                bool emek = false, bool rapor = false) {
    bordro().execute(QStringLiteral("INSERT INTO Sabit_Tazminat_Isimleri (Sb_Ay, Sb_Taz_Sira, Sb_Tazminat_Adi, "
                                    "Sb_Taz_Tip, Sb_Gv_Dahil, Sb_Dv_Dahil, Sb_EmekKes_Dahil, Sb_RaporKes_Dahil) "
                                    "VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
                     {ay, sira, ad, tip, gv, dv, emek, rapor});
  }
  // "Ad|Tip|GV|DV|EK|RK|izin sınırı|kesinti oranı" of the month's items in item order.
  QStringList kalemler(int ay) const {
    QStringList s;
    // The cursor is advanced in the loop's condition, so the loop has no step of its own and a
    // month without rows gives an empty list. Flags appear as the words true and false.
    for (auto c = bordro().query(QStringLiteral("SELECT Sb_Taz_Sira, Sb_Tazminat_Adi, Sb_Taz_Tip, Sb_Gv_Dahil, "
                                                "Sb_Dv_Dahil, Sb_EmekKes_Dahil, Sb_RaporKes_Dahil, Sb_Taz_Izin_Sinir, "
                                                "Sb_Taz_Izin_Kes_Oran FROM Sabit_Tazminat_Isimleri WHERE Sb_Ay = ? "
                                                "ORDER BY Sb_Taz_Sira"),
                                 {ay});
         c.next();) {
      QStringList v;
      for (int i = 0; i < c.columnCount(); ++i) v << c.value(i).toString();
      s << v.join(u'|');
    }
    return s;
  }
};

TEST_F(TazminatIsimleriTest, MonthWithoutItemsReceivesTheFiveDefaultItems) {
  // One call does both jobs: it writes the five defaults into the month and fills the lists from
  // them. Month 4 must stay empty, since the defaults belong to the month asked for.
  MGenel::Tazminat_Isimleri_Oku(bordro(), 3, false, adlar);
  EXPECT_EQ(kalemler(3), (QStringList{
                             "1|Ek Gösterge|P|true|true|true|false|0|0",
                             "2|İş Güçlüğü Puanı|P|true|true|false|true|0|0",
                             "3|Hizmet Tazminatı|O|false|true|false|true|0|0",
                             "4|Özel Hizmet Tazminat|O|false|true|false|true|0|0",
                             "5|O.Hal Tazminatı|T|false|true|false|true|0|0",
                         }));
  // Hides the fixture's adlar from here on. Places 6 to 10 are empty strings, so the comparison
  // also proves that the old names are gone there.
  const std::array<QString, 10> adlar{"Ek Gösterge", "İş Güçlüğü Puanı", "Hizmet Tazminatı", "Özel Hizmet Tazminat",
                                      "O.Hal Tazminatı"};
  EXPECT_EQ(TazminatAdlari, adlar);
  EXPECT_EQ(TazminatTipleri[0], "P");
  EXPECT_EQ(TazminatTipleri[4], "T");
  EXPECT_EQ(TazminatTipleri[5], "X") << "the letters of items the month lacks are kept";
  EXPECT_TRUE(kalemler(4).isEmpty());
}

TEST_F(TazminatIsimleriTest, ItemsFillTheirPlacesByItemNumberTrimmed) {
  // Item n goes to index n - 1, whatever the order of insertion: 7 to index 6 and 3 to index 2.
  // Item 0 has no place and is passed over without an error, unlike item 11 further down.
  kalemYaz(2, 7, QStringLiteral(" Makam "), QStringLiteral("O "), true);
  kalemYaz(2, 3, QStringLiteral("Görev"), QStringLiteral("T"), true);
  kalemYaz(2, 0, QStringLiteral("Sıfır"), QStringLiteral("Z"), true);
  MGenel::Tazminat_Isimleri_Oku(bordro(), 2, false, adlar);
  EXPECT_EQ(TazminatAdlari[2], "Görev");
  EXPECT_EQ(TazminatAdlari[6], "Makam");
  EXPECT_EQ(TazminatTipleri[6], "O");
  EXPECT_EQ(TazminatAdlari[0], QString()) << "a read empties every name first";
  EXPECT_EQ(TazminatTipleri[0], "X");
  EXPECT_EQ(kalemler(2).size(), 3) << "a month with items gets no defaults";
}

TEST_F(TazminatIsimleriTest, FirstTwoItemsWithAllFlagsOffGetTheirFlagsBack) {
  kalemYaz(5, 1, QStringLiteral("Ek Gösterge"), QStringLiteral("P"));
  kalemYaz(5, 2, QStringLiteral("İş Güçlüğü"), QStringLiteral("P"));
  kalemYaz(5, 3, QStringLiteral("Hizmet"), QStringLiteral("O"));
  kalemYaz(5, 4, QStringLiteral("Özel"), QStringLiteral("O"), false, true);
  // A NULL flag counts as off, so item 2 still qualifies for the repair. Item 3 keeps its flags
  // off because the repair covers items 1 and 2, and item 4 keeps its single flag.
  bordro().execute(QStringLiteral("UPDATE Sabit_Tazminat_Isimleri SET Sb_Gv_Dahil = NULL WHERE Sb_Taz_Sira = 2"));
  MGenel::Tazminat_Isimleri_Oku(bordro(), 5, false, adlar);
  const QStringList k = kalemler(5);
  EXPECT_TRUE(k[0].startsWith("1|Ek Gösterge|P|true|true|true|false|")) << k[0].toStdString();
  EXPECT_TRUE(k[1].startsWith("2|İş Güçlüğü|P|true|true|false|true|")) << k[1].toStdString();
  EXPECT_TRUE(k[2].startsWith("3|Hizmet|O|false|false|false|false|")) << k[2].toStdString();
  EXPECT_TRUE(k[3].startsWith("4|Özel|O|false|true|false|false|")) << k[3].toStdString();
}

TEST_F(TazminatIsimleriTest, DefaultsOnlyWritesTheItemsButLeavesTheLists) {
  // With the third argument true the defaults are stored, but the lists are not touched, not even
  // emptied.
  MGenel::Tazminat_Isimleri_Oku(bordro(), 6, true, adlar);
  EXPECT_EQ(kalemler(6).size(), 5);
  EXPECT_EQ(TazminatAdlari[0], "eski");
}

TEST_F(TazminatIsimleriTest, ItemNumberWithoutAListPlaceIsAnErrorNamingTheRoutine) {
  // The lists end at item 10. The error has to carry the routine's name and the column, so that
  // the faulty row can be found.
  kalemYaz(7, 11, QStringLiteral("Fazla"), QStringLiteral("T"));
  try {
    MGenel::Tazminat_Isimleri_Oku(bordro(), 7, false, adlar);
    FAIL() << "an item 11 has no place in the lists";
  } catch (const IsHatasi& e) {
    EXPECT_EQ(e.rutin(), "General:Tazminat_Isimleri_Oku");
    EXPECT_TRUE(e.mesaj().contains("Sb_Taz_Sira")) << e.mesaj().toStdString();
  }
}

TEST_F(TazminatIsimleriTest, FillingReplacesTheRecordsetByTheMonthsItems) {
  // Opened while month 8 has no items, so the five rows counted below show that the routine also
  // renewed the caller's recordset after storing the defaults.
  mvx::db::Recordset rs = mvx::db::Recordset::open(bordro(), QStringLiteral("Sabit_Tazminat_Isimleri"),
                                                   QStringLiteral("Sb_Ay = ?"), {8});
  MGenel::TazminatIsimleriDoldur(rs, bordro(), 8);
  EXPECT_EQ(rs.count(), 5);
  ASSERT_TRUE(rs.next());
  EXPECT_EQ(rs.value(u"Sb_Tazminat_Adi").toString(), "Ek Gösterge");

  mvx::db::Recordset sifir = mvx::db::Recordset::open(bordro(), QStringLiteral("Sabit_Tazminat_Isimleri"),
                                                      QStringLiteral("Sb_Ay = ?"), {0});
  MGenel::TazminatIsimleriDoldur(sifir, bordro(), 0);
  EXPECT_EQ(sifir.count(), 0) << "month 0 receives no items";
}

class DigerKesintiIsimleriTest : public TazminatIsimleriTest {
 protected:
  void kesintiYaz(int ay, int key, const QString& ad) {
    bordro().execute(QStringLiteral("INSERT INTO Sabit_Diger_Kesinti_Isimleri (Sb_Ay, Sb_Key, Sb_Diger_Kesinti_Adi) "
                                    "VALUES (?, ?, ?)"),
                     {ay, key, ad});
  }
};

TEST_F(DigerKesintiIsimleriTest, NamesStandAtTheirKeysAndTheRestIsEmpty) {
  // Key n goes to index n - 1 and the name is trimmed. The row of month 3 must not show up, and
  // beklenen is empty elsewhere, so a leftover "eski" would fail the comparison.
  kesintiYaz(4, 5, QStringLiteral(" Kira "));
  kesintiYaz(4, 2, QStringLiteral("Kefalet"));
  kesintiYaz(3, 1, QStringLiteral("Başka ay"));
  MGenel::DigerKesintiIsimleriOku(bordro(), 4, adlar);
  std::array<QString, 10> beklenen;
  beklenen[1] = "Kefalet";
  beklenen[4] = "Kira";
  EXPECT_EQ(DigerKesintiAdlari, beklenen);
}

TEST_F(DigerKesintiIsimleriTest, KeyWithoutAPlaceEndsTheReadingSilently) {
  kesintiYaz(4, 1, QStringLiteral("Bir"));
  // Unlike an item number of 11, a key of 11 raises no error and shows no message. The name read
  // before it stays, and place 2 is empty instead of "eski".
  kesintiYaz(4, 11, QStringLiteral("On bir"));
  kesintiYaz(4, 12, QStringLiteral("On iki"));
  MGenel::DigerKesintiIsimleriOku(bordro(), 4, adlar);
  EXPECT_EQ(DigerKesintiAdlari[0], "Bir");
  EXPECT_EQ(DigerKesintiAdlari[1], QString());
  EXPECT_TRUE(answers().messages().empty());
}

}  // namespace
