// The filter dialog: the per-person branch of the catalogue, the stored filter in its order, adding
// and removing fields, and the store on "&Tamam".

#include <QListWidget>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <gtest/gtest.h>

#include "DizaynOrnekleri.h"
#include "DizaynOrtami.h"
#include "designer/Suzgec.h"
#include "designer/ekran/frmSuzgec.h"
#include "platform/ui/CheckTree.h"
#include "platform/ui/TestDriver.h"

namespace {

using namespace Dizayn;
namespace ornek = mvx::test::dizayn;

// Runs the filter dialog on a small catalogue with design 3 as the active one, which is how the
// dialog knows whose filter to load. yukle fills the tree and the list, Ekle and Cikart change the
// list alone, and Tamam writes the list back as it stands, while reject leaves the table
// untouched. SuzgecKaydet and SuzgecOku set up and check the stored filter without the dialog.
class SuzgecTesti : public mvx::test::DizaynOrtami {
 protected:
  void SetUp() override {
    DizaynOrtami::SetUp();
    rapor().execute(QStringLiteral("DELETE FROM TBLSAHATANIM"));
    struct Satir {
      const char* key;
      const char* ad;
      int no;
    };
    // Rows with -1 are branches. "002-009-001" has no parent row, and the "003" rows lie outside
    // the per-person branch.
    for (const Satir& s : {Satir{"002", "Personel", -1}, Satir{"002-001", "Kimlik", -1}, Satir{"002-001-001", "Adı", 1001},
                           Satir{"002-001-002", "Soyadı", 1002}, Satir{"002-002", "Tutarlar", -1},
                           Satir{"002-002-001", "Net Ödenen", 2001}, Satir{"002-009-001", "Yetim Saha", 2901},
                           Satir{"003", "Rapor Sonu", -1}, Satir{"003-001", "Kişi Sayısı", 3001}})
      rapor().execute(QStringLiteral("INSERT INTO TBLSAHATANIM (txtKey, txtAciklama, lngSahaNo) VALUES (?, ?, ?)"),
                      {QString::fromUtf8(s.key), QString::fromUtf8(s.ad), s.no});
    ornek::baslik(rapor(), 3, QStringLiteral("Liste"));
    dizaynDurumu().AktifDizaynNo = 3;
  }
  static QStringList girdiler(const frmSuzgec& f) {
    QStringList l;
    for (int i = 0; i < f.lstSuzgec()->count(); ++i) l << f.lstSuzgec()->item(i)->text();
    return l;
  }
  // First match depth first, or nullptr.
  static QTreeWidgetItem* dugum(const frmSuzgec& f, const QString& ad) {
    for (QTreeWidgetItemIterator it(f.trvSahalar()); *it; ++it)
      if ((*it)->text(0) == ad) return *it;
    return nullptr;
  }
};

TEST_F(SuzgecTesti, TheStoredFilterShowsInItsOrderAndAFieldOutsideTheBranchIsDroppedOnTheNextStore) {
  // 3001 belongs to "003", so it does not reach the list, and Tamam then stores the two that did.
  // 2001 stays ahead of 1002 although the tree has them the other way round.
  SuzgecKaydet(rapor(), 3, {2001, 3001, 1002});
  frmSuzgec f;
  f.yukle();
  ASSERT_EQ(f.trvSahalar()->topLevelItemCount(), 2);  // the root and the row whose branch is missing
  EXPECT_EQ(f.trvSahalar()->topLevelItem(0)->text(0), QStringLiteral("Personel"));
  EXPECT_EQ(f.trvSahalar()->topLevelItem(1)->text(0), QStringLiteral("Yetim Saha"));
  EXPECT_EQ(girdiler(f), (QStringList{"Tutarlar --> Net Ödenen", "Kimlik --> Soyadı"}));
  f.Tamam();
  EXPECT_EQ(SuzgecOku(rapor(), 3), (QList<qint32>{2001, 1002}));
}

TEST_F(SuzgecTesti, OnlyFieldsAreAddedAndAListedFieldIsOnlySelected) {
  frmSuzgec f;
  f.yukle();
  mvx::ui::test::FormDriver d(&f);
  f.Ekle();  // nothing chosen
  EXPECT_TRUE(girdiler(f).isEmpty());
  for (const char* dal : {"Personel", "Kimlik"}) {
    f.trvSahalar()->setCurrentItem(dugum(f, QString::fromUtf8(dal)));
    f.Ekle();
    // The signal is emitted by hand in place of a double click; a branch is ignored on this way in
    // too.
    emit f.trvSahalar()->itemDoubleClicked(dugum(f, QString::fromUtf8(dal)), 0);
  }
  EXPECT_TRUE(girdiler(f).isEmpty());
  f.trvSahalar()->setCurrentItem(dugum(f, QStringLiteral("Adı")));
  f.Ekle();
  // The item of the signal is added, not the current one, which is still "Adı".
  emit f.trvSahalar()->itemDoubleClicked(dugum(f, QStringLiteral("Yetim Saha")), 0);
  f.trvSahalar()->setCurrentItem(dugum(f, QStringLiteral("Adı")));
  f.Ekle();
  // A field without a parent has nothing before the arrow. The second "Adı" made no new row and
  // moved the selection to row 0, which Cikart then removes.
  EXPECT_EQ(girdiler(f), (QStringList{"Kimlik --> Adı", " --> Yetim Saha"}));
  EXPECT_EQ(f.lstSuzgec()->currentRow(), 0);
  f.Cikart();
  EXPECT_EQ(girdiler(f), QStringList{" --> Yetim Saha"});
  f.Tamam();
  EXPECT_EQ(SuzgecOku(rapor(), 3), QList<qint32>{2901});
}

TEST_F(SuzgecTesti, CancelLeavesTheStoredFilterAndAnEmptyListDeletesIt) {
  SuzgecKaydet(rapor(), 3, {1001, 1002});
  SuzgecKaydet(rapor(), 4, {1001});
  {
    // The first dialog is cancelled and destroyed before the second one loads.
    frmSuzgec f;
    f.yukle();
    f.lstSuzgec()->setCurrentRow(0);
    f.Cikart();
    f.reject();
  }
  EXPECT_EQ(SuzgecOku(rapor(), 3), (QList<qint32>{1001, 1002}));
  frmSuzgec f;
  f.yukle();
  while (f.lstSuzgec()->count() > 0) {
    // Cikart works on the current row, so a row is selected before each call; the list shrinks
    // until the loop ends.
    f.lstSuzgec()->setCurrentRow(0);
    f.Cikart();
  }
  f.Tamam();
  EXPECT_TRUE(SuzgecOku(rapor(), 3).isEmpty());
  EXPECT_EQ(SuzgecOku(rapor(), 4), QList<qint32>{1001});  // another design's filter stays
}

}  // namespace
