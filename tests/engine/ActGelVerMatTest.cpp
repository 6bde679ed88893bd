// The income-tax base list: ticked rows of the form's grid, 42 lines per group with the list's
// own approval blocks under each group.

#include <gtest/gtest.h>

#include "support/BelgeDenetimi.h"
#include "engine/Act_Gel_Ver_Mat.h"
#include "platform/grid/Sheet.h"
#include "support/SablonluProgram.h"

namespace {

// Fills a grid, prints the ticked rows through Act_Gel_Ver_Mat and checks the texts of the
// resulting pages by control name. The grid has to be filled before the report is built on it, and
// the texts are read after run(). Column 1 holds the person's number, 2 the name, 5 the tax base
// as text and 6 the tick, "1" or "0". The approvals go in beside the grid and supply the titles
// and names of the signature blocks.
class ActGelVerMatTest : public mvx::test::SablonluProgram {
 protected:
  // `isaretli` of `toplam` rows ticked, the unticked ones spread between them.
  void doldur(int toplam, int isaretli) {
    // The grid gets its size first; the loop then writes rows and columns counted from 1.
    izgara.setMaxRows(toplam);
    izgara.setMaxCols(6);
    for (int r = 1; r <= toplam; ++r) {
      izgara.setText(r, 1, QString::number(r));
      izgara.setText(r, 2, QStringLiteral("Kişi %1").arg(r));
      izgara.setText(r, 5, QStringLiteral("1.000,%1").arg(r % 100, 2, 10, QLatin1Char('0')));
      // Only even rows can be ticked, and the count goes down only on those, because the right
      // side is not evaluated for odd rows. With 100 and 43 the rows 2, 4 to 86 are ticked;
      // `toplam` has to be at least twice `isaretli` for all of them to find a place.
      izgara.setText(r, 6, r % 2 == 0 && isaretli-- > 0 ? QStringLiteral("1") : QStringLiteral("0"));
    }
  }
  QStringList metinler(const rpt::Document& d, const QString& ad) {
    // Collected over all pages in page order, so the size of the list is the count in the whole
    // document.
    QStringList l;
    for (int p = 0; p < d.count(); ++p)
      for (const rpt::TextItem* t : d.page(p).texts(ad)) l << t->text;
    return l;
  }
  genelmodule::OnayBilgileri onaylar() {
    genelmodule::OnayBilgileri o;
    // The flags and the texts do not share an index: flags 0 and 2 are set, while the texts stand
    // in columns 0 and 1. The first index of the texts is 0 for the title and 1 for the name.
    o.OnayVar = {true, false, true, false, false};
    o.metinler[0][0] = QStringLiteral("DÜZENLEYEN");
    o.metinler[1][0] = QStringLiteral("Ayşe Kaya");
    o.metinler[0][1] = QStringLiteral("TAHAKKUK AMİRİ");
    o.metinler[1][1] = QStringLiteral("Ali Er");
    return o;
  }
  mvx::grid::Sheet izgara;
};

// 43 is the smallest number that needs a second group: 42 rows and 1 row, hence each signature
// text twice.
TEST_F(ActGelVerMatTest, FortyThreeTickedRowsMakeTwoGroupsEachWithItsSignatures) {
  doldur(100, 43);
  Act_Gel_Ver_Mat rapor(izgara, onaylar());
  rapor.run();
  mvx::test::BelgeyiDenetle(rapor);
  const QStringList nolar = metinler(rapor.document(), QStringLiteral("txt_Per_No"));
  ASSERT_EQ(nolar.size(), 43);
  EXPECT_EQ(nolar.first(), "2");  // unticked rows leave no gap
  EXPECT_EQ(nolar.at(1), "4");
  EXPECT_EQ(metinler(rapor.document(), QStringLiteral("Label7")), (QStringList{"DÜZENLEYEN", "DÜZENLEYEN"}));
  EXPECT_EQ(metinler(rapor.document(), QStringLiteral("txtTah_Amiri")), (QStringList{"Ali Er", "Ali Er"}));
  EXPECT_EQ(metinler(rapor.document(), QStringLiteral("txt_Matrah")).first(), "1.000,02");
  EXPECT_EQ(metinler(rapor.document(), QStringLiteral("txtSayfa")).first(), "Sayfa : 1");
  EXPECT_TRUE(metinler(rapor.document(), QStringLiteral("lblBaslik")).contains("GELİR VERGİSİ MATRAHI LİSTESİ"));
}

// Signatures belong to a group, so without a ticked row they are missing too, while the column
// headers still print.
TEST_F(ActGelVerMatTest, NoTickedRowPrintsTheHeadersOnly) {
  doldur(5, 0);
  Act_Gel_Ver_Mat rapor(izgara, onaylar());
  rapor.run();
  EXPECT_TRUE(metinler(rapor.document(), QStringLiteral("txt_Per_No")).isEmpty());
  EXPECT_TRUE(metinler(rapor.document(), QStringLiteral("Label7")).isEmpty());
  EXPECT_FALSE(metinler(rapor.document(), QStringLiteral("lblPerNo")).isEmpty());
}

TEST_F(ActGelVerMatTest, WithoutApprovalsTheSignatureBlocksPrintEmpty) {
  // Rows 2 and 4 are ticked; both must print although there are no approvals.
  doldur(4, 2);
  Act_Gel_Ver_Mat rapor(izgara, genelmodule::OnayBilgileri{});
  rapor.run();
  EXPECT_EQ(metinler(rapor.document(), QStringLiteral("txt_Per_No")).size(), 2);
  for (const char* ad : {"Label7", "txtMutemet", "Label8", "txtTah_Amiri"})
    for (const QString& t : metinler(rapor.document(), QString::fromLatin1(ad))) EXPECT_EQ(t, "") << ad;
}

// The base list's grid keeps each base as the form's regional text without thousands points
// ("64802,55", GelirVergisiMatrahi); the list prints it as an amount: "64.802,55".
TEST_F(ActGelVerMatTest, TheBasePrintsWithThousandsPoints) {
  // Filled by hand, because doldur writes bases that already carry their thousands point.
  izgara.setMaxRows(2);
  izgara.setMaxCols(6);
  // The second value has one decimal and two groups of thousands, so it also checks the padding to
  // ",80" and the repeated point.
  const QString matrahlar[] = {QStringLiteral("64802,55"), QStringLiteral("1234567,8")};
  for (int r = 1; r <= 2; ++r) {
    izgara.setText(r, 1, QString::number(r));
    izgara.setText(r, 5, matrahlar[r - 1]);
    izgara.setText(r, 6, QStringLiteral("1"));
  }
  Act_Gel_Ver_Mat rapor(izgara, onaylar());
  rapor.run();
  EXPECT_EQ(metinler(rapor.document(), QStringLiteral("txt_Matrah")), (QStringList{"64.802,55", "1.234.567,80"}));
}

}  // namespace
