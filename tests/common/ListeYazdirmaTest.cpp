// The hidden print grid of the lists: lines, page groups, amounts added by reading them back,
// totals, institution blocks appended, the group column of a selection grid, copies.
#include "common/ListeYazdirma.h"

#include "common/ListeSecimi.h"
#include "common/Okuyucular.h"
#include "platform/report/PageModel.h"

#include <gtest/gtest.h>
#include "support/TestDegerleri.h"

using mvx::grid::Sheet;
using mvx::liste::YazdirmaTablosu;

namespace {

using mvx::test::tl;

}  // namespace

TEST(YazdirmaTablosu, GroupNumberGrowsAtLineOneAfterEveryFullGroup) {
  struct Durum { int satir, n, grup; };
  const Durum durumlar[] = {{1, 27, 1}, {27, 27, 1}, {28, 27, 2}, {54, 27, 2}, {55, 27, 3},
                            {1, 1, 1},  {2, 1, 2},   {0, 27, 0},  {5, 0, 5},   {42, 42, 1}, {43, 42, 2}};
  for (const Durum& d : durumlar)
    EXPECT_EQ(YazdirmaTablosu::grupNo(d.satir, d.n), d.grup) << d.satir << " / " << d.n;
}

TEST(YazdirmaTablosu, LinesCarryTheirGroupAndAmountsAddByReadingBack) {
  Sheet s;
  // The last of the 8 columns receives the group number, and 27 lines make a group.
  YazdirmaTablosu bilgi(s, 8, 27);
  EXPECT_EQ(s.maxCols(), 8);
  for (int i = 1; i <= 60; ++i) {
    EXPECT_EQ(bilgi.satirEkle(), i);
    bilgi.yaz(1, QString::number(i));
    bilgi.tutarEkle(6, tl("1000.125"));
    bilgi.tutarEkle(6, Para::fromTenThousandths(i));  // four decimals survive the text
  }
  EXPECT_EQ(bilgi.satirSayisi(), 60);
  EXPECT_EQ(bilgi.grupSayisi(), 3);
  EXPECT_EQ(s.text(27, 8), "1");
  EXPECT_EQ(s.text(28, 8), "2");
  EXPECT_EQ(s.text(60, 8), "3");
  EXPECT_EQ(MGenel::NullToCurrency(s.text(3, 6)), tl("1000.1253"));

  // Expected sums are built from the inputs and not from the sheet, so a digit lost in the cell
  // text would show up here.
  const auto toplamIlk = [](int ilk, int son) {
    Para t;
    for (int i = ilk; i <= son; ++i) t += tl("1000.125") + Para::fromTenThousandths(i);
    return t;
  };
  EXPECT_EQ(bilgi.grupToplami(1, 6), toplamIlk(1, 27));
  // Sixty lines make groups 1 to 27, 28 to 54 and 55 to 60; group 4 has no lines and totals zero.
  EXPECT_EQ(bilgi.grupToplami(3, 6), toplamIlk(55, 60));
  EXPECT_EQ(bilgi.grupToplami(4, 6), Para());
  EXPECT_EQ(bilgi.toplam(6), toplamIlk(1, 60));
  EXPECT_EQ(bilgi.toplam(6, 10, 12), toplamIlk(10, 12));

  bilgi.temizle();
  EXPECT_EQ(bilgi.satirSayisi(), 0);
  EXPECT_EQ(s.maxCols(), 8);
  EXPECT_EQ(bilgi.satirEkle(), 1);
  EXPECT_EQ(s.text(1, 8), "1") << "groups start again after clearing";
}

TEST(YazdirmaTablosu, AmountsAlreadyInACellAreReadInTheRegionalForm) {
  Sheet s;
  YazdirmaTablosu bilgi(s, 3, 10);
  bilgi.satirEkle();
  bilgi.yaz(2, "1.234,50");
  bilgi.tutarEkle(2, tl("0.5"));
  EXPECT_EQ(MGenel::NullToCurrency(s.text(1, 2)), tl("1235"));
  // With three arguments the first one names the row, instead of the line added last.
  bilgi.tutarEkle(1, 2, tl("-1235"));
  EXPECT_EQ(MGenel::NullToCurrency(s.text(1, 2)), Para());
}

TEST(YazdirmaTablosu, InstitutionBlocksAppendWithOneRunningGroupCount) {
  Sheet sonuc;
  YazdirmaTablosu bilgi(sonuc, 8, 42);
  // Each block is returned by pointer and dereferenced in the call; the temporary pointer keeps
  // the sheet alive until that statement ends.
  const auto blok = [](int satirlar, const QString& kurum) {
    auto ara = std::make_unique<Sheet>(satirlar, 9);
    for (int r = 1; r <= satirlar; ++r) {
      ara->setText(r, 1, kurum);
      ara->setText(r, 6, QStringLiteral("10"));
      ara->setText(r, 8, QStringLiteral("99"));  // the intermediate grid's own group: replaced
      ara->setText(r, 9, QStringLiteral("dokuz"));  // beyond the result grid: not copied
    }
    return ara;
  };
  // The return value is the result row where the block begins, or 0 when the block has no rows.
  EXPECT_EQ(bilgi.satirlariAktar(*blok(30, "A")), 1);
  EXPECT_EQ(bilgi.satirlariAktar(*blok(0, "B")), 0);
  const int ilkC = bilgi.satirlariAktar(*blok(30, "C"));
  EXPECT_EQ(ilkC, 31);
  EXPECT_EQ(bilgi.satirSayisi(), 60);
  EXPECT_EQ(sonuc.text(42, 8), "1");
  EXPECT_EQ(sonuc.text(43, 8), "2");
  EXPECT_EQ(sonuc.text(31, 1), "C");
  // Without an end row the total runs to the last line: rows 31 to 60 hold 10 each, which makes
  // 300.
  EXPECT_EQ(bilgi.toplam(6, ilkC), tl("300")) << "an institution's total over its block";
  // The institution total on the block's last line, as the all-institution lists print it.
  bilgi.yaz(bilgi.satirSayisi(), 7, bilgi.toplam(6, ilkC).toRegionalText(2, false));
  EXPECT_EQ(sonuc.text(60, 7), "300,00");
}

TEST(GrupSutunuNumarala, CountsTickedRowsOnlyAndClearsTheOthers) {
  Sheet s;
  mvx::liste::ListeSecimi secim(s, 4);
  for (int i = 0; i < 7; ++i) secim.satirEkle(i != 2);  // row 3 unticked
  s.setText(3, 6, "eski");
  // Column 4 holds the ticks, column 6 takes the groups, and three ticked rows fill a group. Rows
  // 1, 2 and 4 form group 1, rows 5 to 7 group 2, and the old text in row 3 is emptied.
  mvx::liste::grupSutunuNumarala(s, 4, 6, 3);
  QStringList gruplar;
  for (int r = 1; r <= 7; ++r) gruplar << s.text(r, 6);
  EXPECT_EQ(gruplar, QStringList({"1", "1", "", "1", "2", "2", "2"}));
}

TEST(NushalariEkle, AppendsEveryPageOncePerCopy) {
  rpt::Document kaynak, hedef;
  rpt::PageSettings ayar;
  for (int i = 0; i < 3; ++i) kaynak.addBlank(ayar);
  kaynak.addTocEntry("ALİ", 1);
  mvx::liste::nushalariEkle(kaynak, hedef, 2);
  EXPECT_EQ(hedef.count(), 6);
  ASSERT_EQ(hedef.toc().size(), 2u);
  // Contents entries are repeated with their pages shifted: page 1 of a three-page source is page
  // 4 in the second copy.
  EXPECT_EQ(hedef.toc()[1].page, 4);
  mvx::liste::nushalariEkle(kaynak, hedef, 0);
  EXPECT_EQ(hedef.count(), 6);
}
