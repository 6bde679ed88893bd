// Approval blocks of a printed list, their default settings, and the page count of a print grid.

#include <gtest/gtest.h>

#include "support/Fikstur.h"
#include "engine/ListeOnaylari.h"
#include "platform/grid/Sheet.h"
#include "support/SablonluProgram.h"
#include "support/TestDonemi.h"

namespace {

using namespace genelmodule;

// Each test supplies its own rows: listeYaz stores a list's five ticks under its name, and
// onayMetinleriYaz stores the texts under a month. OnayBilgileriniYukle gets only the period and
// the list name, so both must match the rows written for a text to appear.
class ListeOnaylariTest : public mvx::test::SablonluProgram {
 protected:
  void SetUp() override {
    SablonluProgram::SetUp();
    // The month must hold no constants of the template, since one test depends on month 2 having
    // none at all.
    sablonAylariniBosalt();
    // Month 2 is the one the tests pass to onayMetinleriYaz.
    mvx::test::testDonemi().Ay = 2;
  }
  void listeYaz(const QString& ad, std::array<bool, 5> onaylar) {
    sabit().execute(QStringLiteral("INSERT INTO ListeBilgileri (ListeAdi, ListeAltSira, ListeOnay1, ListeOnay2, "
                                   "ListeOnay3, ListeOnay4, ListeOnay5) VALUES (?, 0, ?, ?, ?, ?, ?)"),
                    {ad, onaylar[0], onaylar[1], onaylar[2], onaylar[3], onaylar[4]});
  }
  // The five entries are read by index without a check, so the list must always have five; a block
  // without text takes an empty string.
  void onayMetinleriYaz(int ay, const QStringList& metinler) {
    mvx::test::Fikstur(bordro()).execute(QStringLiteral("INSERT INTO Sabit_Bilgiler (Sb_Ay, SB_ONAY1, SB_ONAY2, SB_ONAY3, SB_ONAY4, "
                                    "SB_ONAY5) VALUES (?, ?, ?, ?, ?, ?)"),
                     {ay, metinler[0], metinler[1], metinler[2], metinler[3], metinler[4]});
  }
};

TEST_F(ListeOnaylariTest, TickedBlocksArePackedToTheLeft) {
  listeYaz(QStringLiteral("frmBankaListesi"), {false, true, false, true, false});
  onayMetinleriYaz(2, {QStringLiteral("BİRİNCİ"), QStringLiteral("DÜZENLEYEN"), QStringLiteral("ÜÇÜNCÜ"),
                       QStringLiteral("TAHAKKUK AMİRİ"), QStringLiteral("BEŞİNCİ")});
  const OnayBilgileri b = OnayBilgileriniYukle(durum().donem, QStringLiteral("frmBankaListesi"));
  // OnayVar keeps the blocks' original places, counted from 0, while OnayMetni counts lines and
  // packed columns from 1. Ticks on blocks 2 and 4 therefore stay at indexes 1 and 3 here, but
  // their texts print in columns 1 and 2.
  EXPECT_EQ(b.OnayVar, (std::array<bool, 5>{false, true, false, true, false}));
  EXPECT_EQ(b.OnayMetni(1, 1), "DÜZENLEYEN");
  EXPECT_EQ(b.OnayMetni(1, 2), "TAHAKKUK AMİRİ");
  for (int sutun = 3; sutun <= 5; ++sutun)
    for (int satir = 1; satir <= 3; ++satir) EXPECT_EQ(b.OnayMetni(satir, sutun), "");
  // A line or column outside the block gives an empty text instead of failing.
  EXPECT_EQ(b.OnayMetni(0, 1), "");
  EXPECT_EQ(b.OnayMetni(1, 6), "");
}

TEST_F(ListeOnaylariTest, ABlockPrintsAsThreeLinesOfThirtyCharacters) {
  listeYaz(QStringLiteral("Liste"), {true, true, false, false, false});
  // 45 characters: thirty letters fill the first line, then two spaces and thirteen letters. The
  // second line is expected without the two spaces, so a line is trimmed after the cut at 30, not
  // before it.
  const QString kirkBes = QStringLiteral("ABCDEFGHIJ").repeated(3) + QStringLiteral("  KLMNOPQRSTUVW");
  const QString yuz = QStringLiteral("0123456789").repeated(10);
  onayMetinleriYaz(2, {kirkBes, yuz, QString(), QString(), QString()});
  const OnayBilgileri b = OnayBilgileriniYukle(durum().donem, QStringLiteral("Liste"));
  EXPECT_EQ(b.OnayMetni(1, 1), kirkBes.left(30));
  EXPECT_EQ(b.OnayMetni(2, 1), "KLMNOPQRSTUVW");
  EXPECT_EQ(b.OnayMetni(3, 1), "");
  EXPECT_EQ(b.OnayMetni(3, 2), yuz.mid(60, 30));  // characters after the 90th do not appear
}

TEST_F(ListeOnaylariTest, WithoutConstantsTheTicksStayAndTheLinesAreEmpty) {
  // No texts are written for the month, so the ticks can come only from the list's own row.
  listeYaz(QStringLiteral("Liste"), {true, false, false, false, true});
  const OnayBilgileri b = OnayBilgileriniYukle(durum().donem, QStringLiteral("Liste"));
  EXPECT_EQ(b.OnayVar, (std::array<bool, 5>{true, false, false, false, true}));
  EXPECT_EQ(b.OnayMetni(1, 1), "");
  // A list name without a row gives five unticked blocks, not an error.
  const OnayBilgileri yok = OnayBilgileriniYukle(durum().donem, QStringLiteral("Başka Liste"));
  EXPECT_EQ(yok.OnayVar, (std::array<bool, 5>{}));
}

TEST_F(ListeOnaylariTest, DefaultsGiveEveryListFiveShownBlocks) {
  listeYaz(QStringLiteral("frmBankaListesi"), {false, false, false, false, false});
  // These values differ from the defaults on purpose: the centring must return to 0 while the 3
  // copies must survive, which shows which columns of an existing row are overwritten.
  sabit().execute(QStringLiteral("UPDATE ListeBilgileri SET ListeNushaSayisi = 3, ListeOnayOrtala = 1"));
  ListeBilgileriVarsayilan(sabit());
  // The default list has 53 entries, but the table ends up with 52 distinct names, so one entry
  // adds no name of its own. A new list name changes both this figure and the 52s below.
  EXPECT_EQ(VarsayilanOnayListeleri().size(), 53);
  EXPECT_EQ(sayi(sabit(), QStringLiteral("SELECT count(DISTINCT ListeAdi) FROM ListeBilgileri")), 52);
  EXPECT_EQ(sayi(sabit(), QStringLiteral("SELECT count(*) FROM ListeBilgileri WHERE ListeOnaySayisi = 5 AND "
                                         "ListeOnayOrtala = 0 AND ListeOnay1 AND ListeOnay2 AND ListeOnay3 AND "
                                         "ListeOnay4 AND ListeOnay5")),
            52);
  // An existing row keeps its copies; a new one has one copy and is ticked.
  EXPECT_EQ(sayi(sabit(), QStringLiteral("SELECT ListeNushaSayisi FROM ListeBilgileri WHERE ListeAdi = 'frmBankaListesi'")), 3);
  EXPECT_EQ(sayi(sabit(), QStringLiteral("SELECT ListeNushaSayisi + ListeIsaretli FROM ListeBilgileri "
                                         "WHERE ListeAdi = 'frmTerfiListesi'")),
            2);
}

// One case: the ticked rows, the rows per page and the pages expected. The ticked rows can be 11
// at most, because the test overwrites row 12 of its sheet.
struct SayfaDurumu {
  int isaretli;
  int sayfaSatiri;
  int sayfa;
};
class SayfaSayisiTest : public ::testing::TestWithParam<SayfaDurumu> {};

TEST_P(SayfaSayisiTest, TickedRowsByRowsPerPageRoundedUp) {
  mvx::grid::Sheet s(12, 3);
  for (int r = 1; r <= 12; ++r) s.setText(r, 2, r <= GetParam().isaretli ? QStringLiteral("1") : QStringLiteral("0"));
  s.setText(12, 2, QStringLiteral(" 1"));  // only the exact text "1" is a tick
  EXPECT_EQ(SayfaSayisiHesapla(s, 2, GetParam().sayfaSatiri), GetParam().sayfa);
}

// Seven rows at 3 a page fill two pages and start a third; six fill exactly 2, with no empty page
// added. No ticks give 0 pages. A page size of 0 or -1 counts as one row a page, so 7 rows give 7
// pages.
INSTANTIATE_TEST_SUITE_P(Durumlar, SayfaSayisiTest,
                         ::testing::Values(SayfaDurumu{7, 3, 3}, SayfaDurumu{7, 0, 7}, SayfaDurumu{6, 3, 2},
                                           SayfaDurumu{0, 3, 0}, SayfaDurumu{1, 42, 1}, SayfaDurumu{7, -1, 7}));

}  // namespace
