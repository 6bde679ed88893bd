// The print settings of a list in ListeBilgileri: copies and approval blocks, and the approval
// texts of the month packed into slots.
#include "support/Fikstur.h"
#include "common/ListeBilgileri.h"

#include "support/ProgramFixture.h"

#include <gtest/gtest.h>

using namespace mvx::liste;

namespace {

// The settings of a list lie in SabitDb and the approval texts of a month in BordroDb, so a test
// of approvals has to fill both.
class ListeBilgileri : public mvx::test::ProgramFixture {
 protected:
  void SetUp() override {
    ProgramFixture::SetUp();
    // The columns the list pattern relies on.
    durum().SabitDb.executeScript(QStringLiteral(
        "CREATE TABLE ListeBilgileri (ListeAdi TEXT(50) COLLATE TR, ListeAltSira SHORT, "
        "ListeNushaSayisi SHORT, ListeIsaretli BYTE, ListeOnay1 YESNO, ListeOnay2 YESNO, "
        "ListeOnay3 YESNO, ListeOnay4 YESNO, ListeOnay5 YESNO)"));
    // One row for each month. A text of 90 characters holds three lines of 30, the form that blok
    // builds.
    durum().BordroDb.executeScript(QStringLiteral(
        "CREATE TABLE Sabit_Bilgiler (Sb_Ay SHORT, SB_ONAY1 TEXT(90), SB_ONAY2 TEXT(90), "
        "SB_ONAY3 TEXT(90), SB_ONAY4 TEXT(90), SB_ONAY5 TEXT(90))"));
  }
  // The copies are a QVariant so that a test can store NULL; without the last argument no approval
  // block is ticked.
  static void listeEkle(const QString& ad, int altSira, const QVariant& nusha,
                        std::array<bool, 5> onaylar = {}) {
    durum().SabitDb.execute(
        QStringLiteral("INSERT INTO ListeBilgileri VALUES (?, ?, ?, 1, ?, ?, ?, ?, ?)"),
        {ad, altSira, nusha, onaylar[0], onaylar[1], onaylar[2], onaylar[3], onaylar[4]});
  }
  // Each line is padded to 30 characters, so the second starts at the 31st. leftJustified does not
  // shorten, so a longer line would push the following ones out of place.
  static QString blok(const QString& s1, const QString& s2, const QString& s3) {
    return s1.leftJustified(30) + s2.leftJustified(30) + s3.leftJustified(30);
  }
  // Counts the rows of all lists, which tells an added row from an updated one.
  static int satirSayisi() {
    return durum().SabitDb.lookup(QStringLiteral("SELECT COUNT(*) FROM ListeBilgileri")).toInt();
  }
};

}  // namespace

// A stored 0, a NULL and a list without a row all read as 1. "FRMUC" finds the row of "frmUc", so
// upper and lower case do not matter in the name.
TEST_F(ListeBilgileri, CopiesReadAsOneWhenNothingUsableIsStored) {
  listeEkle("frmUc", 0, 3);
  listeEkle("frmSifir", 0, 0);
  listeEkle("frmBos", 0, QVariant());
  listeEkle("frmIki", 1, 5);  // a later sub-number does not count ...
  listeEkle("frmIki", 0, 2);  // ... the lowest does, whatever the row order
  const std::pair<const char*, int> durumlar[] = {
      {"frmUc", 3}, {"frmSifir", 1}, {"frmBos", 1}, {"frmYok", 1}, {"FRMUC", 3}, {"frmIki", 2}};
  for (const auto& [ad, nusha] : durumlar)
    EXPECT_EQ(ListeBilgisi::nushaSayisiOku(durum().SabitDb, ad), nusha) << ad;
}

TEST_F(ListeBilgileri, CopiesWithoutTheTableReadAsOne) {
  // Here even the table is gone, not just the list's row, and the reader still has to give a
  // number.
  durum().SabitDb.execute(QStringLiteral("DROP TABLE ListeBilgileri"));
  EXPECT_EQ(ListeBilgisi::nushaSayisiOku(durum().SabitDb, "frmUc"), 1);
}

TEST_F(ListeBilgileri, SavingCopiesStoresAWholeNumberAboveZeroAndAddsAMissingRow) {
  // Spaces around the number are accepted. A text that is not a whole number is not cut down to
  // one: "2,5" is stored as 1, not 2.
  const std::pair<const char*, int> durumlar[] = {{"4", 4}, {" 2 ", 2}, {"0", 1}, {"", 1},
                                                  {"abc", 1}, {"-3", 1}, {"2,5", 1}};
  for (const auto& [metin, beklenen] : durumlar) {
    EXPECT_EQ(ListeBilgisi::nushaSayisiKaydet(durum().SabitDb, "frmKrmIlksanListesi", metin), beklenen) << metin;
    // Read back after each save, because the returned number alone would not show that the same
    // one was stored.
    EXPECT_EQ(ListeBilgisi::nushaSayisiOku(durum().SabitDb, "frmKrmIlksanListesi"), beklenen) << metin;
  }
  EXPECT_EQ(satirSayisi(), 1) << "added once, then updated";
  // The caller gave only a name and a number; the added row takes sub-number 0, the one the reader
  // looks at first, and is marked as ticked.
  mvx::db::Cursor c = durum().SabitDb.query(
      QStringLiteral("SELECT ListeAdi, ListeAltSira, ListeIsaretli FROM ListeBilgileri"));
  ASSERT_TRUE(c.next());
  EXPECT_EQ(c.value(0).toString(), "frmKrmIlksanListesi");
  EXPECT_EQ(c.value(1).toInt(), 0);
  EXPECT_EQ(c.value(2).toInt(), 1);
}

// Two rows share the name: the save takes sub-number 0 from 2 to 3, and sub-number 1 keeps its 7.
TEST_F(ListeBilgileri, SavingCopiesChangesOnlyTheListsOwnRow) {
  listeEkle("frmIki", 0, 2);
  listeEkle("frmIki", 1, 7);
  ListeBilgisi::nushaSayisiKaydet(durum().SabitDb, "frmIki", "3");
  EXPECT_EQ(durum().SabitDb.lookup(QStringLiteral("SELECT ListeNushaSayisi FROM ListeBilgileri "
                                                  "WHERE ListeAltSira = 1")).toInt(), 7);
  EXPECT_EQ(ListeBilgisi::nushaSayisiOku(durum().SabitDb, "frmIki"), 3);
}

TEST_F(ListeBilgileri, TickedBlocksFillTheSlotsFromTheLeft) {
  // Blocks 2 and 4 are ticked, so block 2 goes to slot 1 and block 4 to slot 2, with no gap for
  // the unticked ones.
  listeEkle("frmAskerlikKesintiListesi", 0, 1, {false, true, false, true, false});
  mvx::test::Fikstur(durum().BordroDb).execute(QStringLiteral("INSERT INTO Sabit_Bilgiler VALUES (1, ?, ?, ?, ?, ?)"),
                           {blok("DÜZENLEYEN", "AYŞE KAYA", "Memur"), blok("TAHAKKUK MEMURU", "ALİ VELİ", "Şef"),
                            blok("İTA AMİRİ", "", ""), blok("ONAY", "CAN CAN", "Müdür"), blok("BEŞ", "", "")});
  // Another month with texts of its own, which would turn up below if the month were not
  // respected.
  mvx::test::Fikstur(durum().BordroDb).execute(QStringLiteral("INSERT INTO Sabit_Bilgiler VALUES (2, 'X', 'Y', 'Z', 'Q', 'W')"));

  const OnayMetinleri o =
      ListeBilgisi::onaylariYukle(durum().SabitDb, durum().BordroDb, "frmAskerlikKesintiListesi", 1);
  EXPECT_EQ(o.sayi, 2);
  EXPECT_EQ(o.satir(1, 1), "TAHAKKUK MEMURU");
  EXPECT_EQ(o.satir(1, 2), "ALİ VELİ");
  EXPECT_EQ(o.satir(1, 3), "Şef");
  EXPECT_EQ(o.satir(2, 1), "ONAY");
  EXPECT_EQ(o.satir(2, 3), "Müdür");
  // The slots past the ticked blocks are empty, so a layout can ask for all five without looking
  // at sayi.
  for (int slot = 3; slot <= 5; ++slot)
    for (int satir = 1; satir <= 3; ++satir) EXPECT_EQ(o.satir(slot, satir), "");
  // A slot or line outside the range gives empty text; slots and lines both count from 1.
  EXPECT_EQ(o.satir(0, 1), "");
  EXPECT_EQ(o.satir(1, 4), "");
}

TEST_F(ListeBilgileri, WithoutTheListsRowOrTheMonthsRowNothingPrints) {
  // With all five blocks ticked, slot and block numbers are the same, so an empty text can only
  // come from a missing row.
  listeEkle("frmListe", 0, 1, {true, true, true, true, true});
  mvx::test::Fikstur(durum().BordroDb).execute(QStringLiteral("INSERT INTO Sabit_Bilgiler VALUES (1, 'A', 'B', 'C', 'D', 'E')"));
  EXPECT_EQ(ListeBilgisi::onaylariYukle(durum().SabitDb, durum().BordroDb, "frmBaska", 1).satir(1, 1), "");
  EXPECT_EQ(ListeBilgisi::onaylariYukle(durum().SabitDb, durum().BordroDb, "frmListe", 5).satir(1, 1), "");
  // The counter-check: with both rows present the fifth text is there, so the empty results above
  // come from the wrong list name and the wrong month.
  EXPECT_EQ(ListeBilgisi::onaylariYukle(durum().SabitDb, durum().BordroDb, "frmListe", 1).satir(5, 1), "E");
  // Dropped last, since the reads above need the table; without it the texts are empty again.
  mvx::test::Fikstur(durum().BordroDb).execute(QStringLiteral("DROP TABLE Sabit_Bilgiler"));
  EXPECT_EQ(ListeBilgisi::onaylariYukle(durum().SabitDb, durum().BordroDb, "frmListe", 1).satir(1, 1), "");
}

// The cuts fall after characters 30, 60 and 90 whatever stands there, and what follows the 90th is
// dropped. After 25 x's only "ortay" still fits in the first line, and the second starts with the
// "a" left of that word. Trimming comes after the cut, so spaces at the start of a line count
// towards its 30.
TEST(OnaySatirlari, CutsAtFixedPositionsAndTrimsEachLine) {
  struct Durum { QString metin; std::array<QString, 3> satirlar; };
  // The two spaces fall at the start of the second line, where they have to be trimmed away.
  const QString kirkBes = QString(30, u'a') + QStringLiteral("  bbbbbbbbbbbbb");
  const Durum durumlar[] = {
      {kirkBes, {QString(30, u'a'), "bbbbbbbbbbbbb", ""}},
      {"", {"", "", ""}},
      {"   kısa   ", {"kısa", "", ""}},
      {QString(30, u'x') + QString(30, u'y') + QString(30, u'z') + "fazla", {QString(30, u'x'), QString(30, u'y'), QString(30, u'z')}},
      {QString(25, u'x') + "ortaya düşen kesim", {QString(25, u'x') + "ortay", "a düşen kesim", ""}},
  };
  for (const Durum& d : durumlar) EXPECT_EQ(ListeBilgisi::onaySatirlari(d.metin), d.satirlar) << qPrintable(d.metin);
}
