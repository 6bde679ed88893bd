// The ledger screen: its persons and options reach the list, "&Liste Al (F7)" previews the
// ledger of the ticked persons in the grid's order.

#include <QCheckBox>
#include <QListWidget>
#include <QPushButton>
#include <gtest/gtest.h>

#include "support/BelgeDenetimi.h"
#include "SonucVerisi.h"
#include "payrolls/ekran/frmMaasDefteri.h"
#include "platform/grid/view/GridView.h"
#include "platform/ui/TestDriver.h"

namespace {

using mvx::ui::test::FormDriver;

// The rows are written before a form is built, because the form reads its persons and periods from
// the database. Person 5 is added before person 3, so the printed order must come from the grid's
// sorting.
class FrmMaasDefteriTest : public mvx::test::SonucVerisi {
 protected:
  void SetUp() override {
    SonucVerisi::SetUp();
    ayAyarla(2);
    kisiEkle(5, 2, QStringLiteral("ZEKİ"), QStringLiteral("AKIN"));
    kisiEkle(3, 2, QStringLiteral("CEM"), QStringLiteral("ŞEN"));
    farkEkle(1, 1, QStringLiteral("Ocak farkı"));
    farkEkle(2, 2, QStringLiteral("Şubat farkı"));
  }
};

TEST_F(FrmMaasDefteriTest, OptionsAndTicksDecideWhatIsPrinted) {
  frmMaasDefteri f({true, true, QStringLiteral("frmMaasDefteri")});
  QStringList basilan;
  // Stands in for the preview window. The report has to run first, since its pages are counted and
  // read afterwards; each page yields one person's name, so the list shows both who was printed
  // and in what order.
  f.setOnizleyici([&](rpt::Report& rapor, QWidget*) {
    rapor.run();
    mvx::test::BelgeyiDenetle(rapor, rpt::Custom);
    for (int i = 0; i < rapor.document().count(); ++i) basilan << rapor.document().page(i).text(QStringLiteral("fldGenelAdSoyad"));
  });
  FormDriver d(&f);
  EXPECT_EQ(f.windowTitle(), "MAAŞ DEFTERİ - ŞUBAT/2026");
  EXPECT_EQ(f.objectName(), "frmMaasDefteri");
  EXPECT_FALSE(d.get<QPushButton>(QStringLiteral("cmdOnay")).isVisible());
  EXPECT_EQ(d.get<QListWidget>(QStringLiteral("Cmb_Fark")).count(), 2);
  EXPECT_EQ(d.get<QListWidget>(QStringLiteral("Cmb_Fark")).item(1)->text(), "Fark2  (ŞUBAT-Şubat farkı) ");

  d.click(QStringLiteral("chk_Fark"));
  // Period 2 is expected below although the test never selects it: both periods start selected,
  // and taking away item 0 leaves {2}.
  d.get<QListWidget>(QStringLiteral("Cmb_Fark")).item(0)->setSelected(false);
  d.click(QStringLiteral("Chk_Ekders"));
  const MaasDefteri::Secenekler& s = f.liste().secenekler();
  EXPECT_TRUE(s.maas);
  EXPECT_TRUE(s.fark);
  EXPECT_TRUE(s.ekders);
  EXPECT_FALSE(s.kistel || s.terfi);
  EXPECT_EQ(s.farkNolari, (QList<int>{2}));

  d.click(QStringLiteral("Op4"));  // "Soyadı Adı": AKIN before ŞEN
  // The mark belongs to a grid row, not a person number. Row 2 is ŞEN after the sort, and one
  // toggle unticks him because rows start ticked.
  f.liste().secim().isaretDegistir(2);
  d.key(Qt::Key_F7);
  EXPECT_EQ(basilan, (QStringList{"ZEKİ AKIN"}));
  d.click(QStringLiteral("Cmd_Isaretli"));
  // The callback appends, so the names of the first preview must go before the second.
  basilan.clear();
  d.click(QStringLiteral("Yazdir"));
  EXPECT_EQ(basilan, (QStringList{"ZEKİ AKIN", "CEM ŞEN"}));
}

}  // namespace
