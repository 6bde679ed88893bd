// The load and cadre form: the counts passed in fill the occupied-post cells and their totals.

#include "TopluOrtami.h"
#include "bulk/YukKadroFormu.h"
#include "platform/report/Golden.h"
#include "support/BelgeDenetimi.h"

namespace mvx::test {
namespace {

// Runs the load and cadre report on counts given by the test and reads the text of its cells.
// calistir() builds the report for the fixture's period with a fixed date and runs it, so a test
// receives cells that are already filled. The last test also compares the whole document with a
// stored dump.
class YukKadroFormuTest : public TopluOrtami {
 protected:
  std::unique_ptr<rpt::Report> calistir(const YukKadroFormu::Sayilar& n) {
    auto r = YukKadroFormu::arYukveKadroFormu1(durum().donem, n, {}, QDate(kYil, 3, 31));
    r->run();
    return r;
  }
};

TEST_F(YukKadroFormuTest, WithNothingCountedOnlyTheClassCellsShowZero) {
  auto r = calistir({});
  for (const char* ad : {"fldGenelIdare", "fldTeknik", "fldSaglik", "fldEgitim", "fldYardimci"}) EXPECT_EQ(r->ctl(ad).text, "0") << ad;
  for (const char* ad : {"fldZamToplam", "fldToplam1", "fldToplam2", "fldToplam3", "fldEgitim1", "fldDin18", "fldMulki8"})
    EXPECT_EQ(r->ctl(ad).text, "") << ad;
}

TEST_F(YukKadroFormuTest, LineDCountsWithSectionDAndTheEducationTotalsSplitAfterIa) {
  YukKadroFormu::Sayilar n;
  n.din[17] = 2;
  n.mulki[0] = 3;
  n.egitim[1] = 4;
  n.egitim[8] = 1;
  n.sinif = {1, 0, 2, 30, 5};
  auto r = calistir(n);
  // Cells count from 1 and the arrays from 0, so din[17] fills fldDin18.
  EXPECT_EQ(r->ctl("fldDin18").text, "2");
  EXPECT_EQ(r->ctl("fldMulki1").text, "3");
  // Section D adds 2 and 3. Of the education counts, egitim[1] falls into the first total and
  // egitim[8] into the second.
  EXPECT_EQ(r->ctl("fldToplam3").text, "5");
  EXPECT_EQ(r->ctl("fldToplam1").text, "4");
  EXPECT_EQ(r->ctl("fldToplam2").text, "1");
  // The sum of the five class counts: 1 + 0 + 2 + 30 + 5.
  EXPECT_EQ(r->ctl("fldZamToplam").text, "38");
  EXPECT_EQ(r->ctl("LblTarih").text, "31.03.2026");
  BelgeyiDenetle(*r);
  ASSERT_EQ(r->document().count(), 1);
  const rpt::GoldenResult g =
      rpt::compareGolden(r->document().dump(), QStringLiteral(MVX_TEST_DATA_DIR "/golden/arYukveKadroFormu1.txt"));
  EXPECT_TRUE(g.ok) << g.message.toStdString();
}

}  // namespace
}  // namespace mvx::test
