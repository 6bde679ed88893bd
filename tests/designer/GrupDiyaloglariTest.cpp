// The report-group dialogs: the definition's numbers, keys and tree, the store of the whole tree,
// and the assignment of a group to every design.

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include "DizaynOrnekleri.h"
#include "DizaynOrtami.h"
#include "designer/ekran/GrupDiyaloglari.h"
#include "platform/grid/Sheet.h"
#include "platform/grid/view/GridView.h"
#include "platform/ui/TestDriver.h"

namespace {

using namespace Dizayn;
namespace ornek = mvx::test::dizayn;
using mvx::ui::Answer;

// Tests the two dialogs for report groups: frmSecenekler edits the tree of groups and stores it in
// TBLGRUP, frmGrup gives each design a group in TBLDIZAYN. A test writes its groups and designs,
// builds the form, calls yukle(), changes something and queues an answer before Kaydet(), since
// the save reports by a message box. The result is then read back from the tables by SQL and not
// from the form. A group's key is its parent's key plus its own ten-digit number, and the tree is
// built from these keys.
class GrupDiyaloglariTesti : public mvx::test::DizaynOrtami {
 protected:
  void grup(qint32 no, const QString& key, const QString& ad) {
    rapor().execute(QStringLiteral("INSERT INTO TBLGRUP (lngNo, txtKey, txtAd) VALUES (?, ?, ?)"), {no, key, ad});
  }
  // Stores top-level groups, as the empty parent key gives a key of one part: number 7 becomes
  // "0000000007".
  void gruplar(int ilk, int son) {
    for (int no = ilk; no <= son; ++no) grup(no, GrupAnahtari({}, no), QStringLiteral("Grup %1").arg(no));
  }
  // Rows of TBLGRUP as "number key name".
  QStringList satirlar() const {
    QStringList l;
    for (mvx::db::Cursor c = rapor().query(QStringLiteral("SELECT lngNo, txtKey, txtAd FROM TBLGRUP ORDER BY lngNo")); c.next();)
      l << QStringLiteral("%1 %2 %3").arg(c.value(0).toString(), c.value(1).toString(), c.value(2).toString());
    return l;
  }
  // Looks for the exact text at every depth and returns the first hit, or nullptr when there is
  // none.
  static QTreeWidgetItem* bul(QTreeWidget* t, const QString& ad) {
    const QList<QTreeWidgetItem*> l = t->findItems(ad, Qt::MatchExactly | Qt::MatchRecursive);
    return l.isEmpty() ? nullptr : l.front();
  }
  // Chooses item i of the drop-down list of a grid cell as the user does.
  static void listedenSec(mvx::grid::GridView& g, int satir, int sutun, int i) {
    // QApplication::focusWidget() below finds the editor only while this window is the active one.
    mvx::ui::test::showActive(g.window());
    g.setFocus();
    mvx::ui::test::processEvents();
    ASSERT_TRUE(g.setActiveCell(satir, sutun));
    g.setEditMode(true);
    mvx::ui::test::processEvents();
    // The drop-down exists only while the cell is being edited and is reached through the focus,
    // so the pending events must have been handled first.
    auto* liste = qobject_cast<QComboBox*>(QApplication::focusWidget());
    ASSERT_NE(liste, nullptr);
    liste->setCurrentIndex(i);
    // Qt sends activated() only for a choice made by the user, not for setCurrentIndex(), so the
    // signal is sent by hand.
    emit liste->activated(i);
    // Ends the edit, so that the cell is no longer being edited when the test goes on to save.
    g.setEditMode(false);
    mvx::ui::test::processEvents();
  }
};

TEST_F(GrupDiyaloglariTesti, ANewGroupTakesTheNextNumberAndItsKeyAndItsNameIsHeldTo50Characters) {
  gruplar(1, 6);
  frmSecenekler f;
  f.yukle();
  mvx::ui::test::FormDriver d(&f);
  f.Ekle();
  mvx::ui::test::processEvents();
  // The editor is a child of the tree only while a name is being edited, so finding it proves that
  // Ekle() opened it.
  auto* kutu = f.trvGrup()->findChild<QLineEdit*>(QStringLiteral("txtGrupAdi"));
  ASSERT_NE(kutu, nullptr) << "the new group's name is not edited at once";
  EXPECT_EQ(kutu->maxLength(), 50);
  // The quotes have to reach the table unchanged, which a name pasted into the SQL text would not
  // manage.
  d.type(QStringLiteral("Özel 'Bordro' Listeleri"));
  d.key(Qt::Key_Return);
  // Group 7 is not stored yet, but this one gets 8: the next number also counts groups that are
  // only in the tree.
  f.Ekle();
  // The blanks around the name are gone in the stored row.
  f.trvGrup()->currentItem()->setText(0, QStringLiteral("  Sekiz  "));
  answers().answer(Answer::Ok);
  f.Kaydet();
  EXPECT_EQ(answers().messages().back().request.text, QStringLiteral("Grup tanımları başarı ile kaydedildi."));
  EXPECT_EQ(answers().messages().back().request.title, QStringLiteral("Kayıt İşlemi"));
  const QStringList l = satirlar();
  ASSERT_EQ(l.size(), 8);
  EXPECT_EQ(l[6], QStringLiteral("7 0000000007 Özel 'Bordro' Listeleri"));
  EXPECT_EQ(l[7], QStringLiteral("8 0000000008 Sekiz"));
}

TEST_F(GrupDiyaloglariTesti, ASubgroupShowsUnderItsParentAndIsRemovedAndDroppedWithIt) {
  grup(3, QStringLiteral("0000000003"), QStringLiteral("Maaş"));
  grup(9, QStringLiteral("0000000003-0000000009"), QStringLiteral("Fark"));
  // The key names group 5 as parent, which does not exist. The group is shown at the top level and
  // so can still be reached and removed.
  grup(11, QStringLiteral("0000000005-0000000011"), QStringLiteral("Yetim"));  // its parent is not stored
  frmSecenekler f;
  f.yukle();
  mvx::ui::test::FormDriver d(&f);
  QTreeWidget* t = f.trvGrup();
  ASSERT_EQ(t->topLevelItemCount(), 2);
  EXPECT_EQ(t->topLevelItem(0)->text(0), QStringLiteral("Maaş"));
  ASSERT_EQ(t->topLevelItem(0)->childCount(), 1);
  EXPECT_EQ(t->topLevelItem(0)->child(0)->text(0), QStringLiteral("Fark"));
  EXPECT_EQ(t->topLevelItem(1)->text(0), QStringLiteral("Yetim"));

  t->setCurrentItem(bul(t, QStringLiteral("Maaş")));
  // Removing "Maaş" takes its subgroup "Fark" along. "Yetim" is left, so the button stays enabled
  // until that goes too.
  f.Cikart();
  EXPECT_EQ(bul(t, QStringLiteral("Fark")), nullptr);
  EXPECT_TRUE(d.get<QPushButton>(QStringLiteral("cmdCikart")).isEnabled());
  t->setCurrentItem(bul(t, QStringLiteral("Yetim")));
  f.Cikart();
  EXPECT_FALSE(d.get<QPushButton>(QStringLiteral("cmdCikart")).isEnabled());
  EXPECT_FALSE(d.get<QPushButton>(QStringLiteral("cmdDegistir")).isEnabled());
  answers().answer(Answer::Ok);
  f.Kaydet();
  // Saving an empty tree empties the table, so groups missing from the tree are deleted as well.
  EXPECT_TRUE(satirlar().isEmpty());
}

TEST_F(GrupDiyaloglariTesti, TheNumberOfARemovedGroupIsGivenAgainOnlyWhenNoDesignCarriesIt) {
  struct Durum {
    const char* ad;
    qint32 tasinan;  // lngGrupNo of the one design
    qint32 beklenen;
  };
  // In both cases group 7 is removed and group 6 is the highest left. With no design on 7 the next
  // number is 7 again. With a design still on 7 it is 8, or that design would slip into the new
  // group.
  for (const Durum& durum : {Durum{"no design of group 7", 0, 7}, Durum{"a design of group 7", 7, 8}}) {
    SCOPED_TRACE(durum.ad);
    // Both cases use one database and store the same group and design numbers, so the rows of the
    // case before must go first.
    rapor().execute(QStringLiteral("DELETE FROM TBLGRUP"));
    rapor().execute(QStringLiteral("DELETE FROM TBLDIZAYN"));
    rapor().execute(QStringLiteral("DELETE FROM TBLSAHADEFAULT"));
    gruplar(1, 7);
    ornek::baslik(rapor(), 1, QStringLiteral("Liste"), durum.tasinan);
    {
      // The inner block ends the first form, so the second one can know the groups only from what
      // was stored.
      frmSecenekler f;
      f.yukle();
      f.trvGrup()->setCurrentItem(bul(f.trvGrup(), QStringLiteral("Grup 7")));
      f.Cikart();
      answers().answer(Answer::Ok);
      f.Kaydet();
    }
    frmSecenekler f;
    f.yukle();
    f.Ekle();
    EXPECT_EQ(f.trvGrup()->currentItem()->data(0, Qt::UserRole + 1).toInt(), durum.beklenen);
    // The item keeps its number apart from its key, and the key has an "r" in front: group 8 gives
    // "r0000000008".
    EXPECT_EQ(f.trvGrup()->currentItem()->data(0, Qt::UserRole).toString(), QStringLiteral("r") + GrupAnahtari({}, durum.beklenen));
  }
}

TEST_F(GrupDiyaloglariTesti, AStoreThatFailsKeepsEveryGroupAndSaysWhy) {
  gruplar(1, 3);
  // The trigger makes the insert of one particular name fail, so the save breaks off while it is
  // writing.
  rapor().execute(QStringLiteral("CREATE TRIGGER bozuk BEFORE INSERT ON TBLGRUP WHEN NEW.txtAd = 'Bozuk' "
                                 "BEGIN SELECT RAISE(ABORT, 'yazılamadı'); END"));
  frmSecenekler f;
  f.yukle();
  // A second, harmless change. If the save were kept in part, the new name would show in row 1.
  f.trvGrup()->topLevelItem(0)->setText(0, QStringLiteral("Yeni ad"));
  f.Ekle();
  f.trvGrup()->currentItem()->setText(0, QStringLiteral("Bozuk"));
  answers().answer(Answer::Ok);
  f.Kaydet();
  EXPECT_EQ(answers().messages().back().request.icon, mvx::ui::Icon::Critical);
  // All three rows are as before, "Grup 1" included, so a save is stored whole or not at all.
  EXPECT_EQ(satirlar(), (QStringList{"1 0000000001 Grup 1", "2 0000000002 Grup 2", "3 0000000003 Grup 3"}));
}

TEST_F(GrupDiyaloglariTesti, TheAssignmentListsGroupsByTurkishNameAndStoresEveryRow) {
  grup(1, QStringLiteral("0000000001"), QStringLiteral("Zam"));
  grup(2, QStringLiteral("0000000002"), QStringLiteral("Ödeme"));
  grup(3, QStringLiteral("0000000002-0000000003"), QStringLiteral("Personel"));
  grup(4, QStringLiteral("0000000004"), QString());
  ornek::baslik(rapor(), 1, QStringLiteral("Maaş"), 2);
  ornek::baslik(rapor(), 2, QStringLiteral("İmza"), 7);  // group 7 no longer exists
  ornek::baslik(rapor(), 3, QStringLiteral("Fark"), 3);
  frmGrup f;
  f.yukle();
  const mvx::grid::Sheet& s = f.vspDizaynlar()->sheet();
  // The list opens with an empty entry for no group, and the group without a name shows as a blank
  // to differ from it. "Ödeme" stands before "Personel" by Turkish order; by character code it
  // would come after "Zam".
  EXPECT_EQ(s.format(1, 4).items, (QStringList{"", " ", "Ödeme", "Personel", "Zam"}));
  EXPECT_EQ(s.text(1, 4), QStringLiteral("Ödeme"));
  EXPECT_EQ(s.text(2, 4), QString());
  EXPECT_EQ(s.text(3, 4), QStringLiteral("Personel"));

  // Row 3 is design 3, and item 4 of the list above is "Zam", group 1.
  listedenSec(*f.vspDizaynlar(), 3, 4, 4);  // "Zam"
  answers().answer(Answer::Ok);
  f.Kaydet();
  EXPECT_EQ(answers().messages().back().request.text, QStringLiteral("Grup atamaları başarı ile kaydedildi."));
  EXPECT_EQ(ornek::sayi(rapor(), QStringLiteral("SELECT lngGrupNo FROM TBLDIZAYN WHERE lngDizaynNo = 1")), 2);
  // Nobody touched this row, yet its 7 becomes 0: a group that no longer exists is cleared by the
  // save.
  EXPECT_EQ(ornek::sayi(rapor(), QStringLiteral("SELECT lngGrupNo FROM TBLDIZAYN WHERE lngDizaynNo = 2")), 0);
  EXPECT_EQ(ornek::sayi(rapor(), QStringLiteral("SELECT lngGrupNo FROM TBLDIZAYN WHERE lngDizaynNo = 3")), 1);
}

// Both groups show as "Listeler", so the text of the cell cannot tell which is meant. An untouched
// row must keep its number 2 and not be given the first group of that name.
TEST_F(GrupDiyaloglariTesti, GroupsOfOneNameStayApartInRowsNobodyChanged) {
  grup(1, QStringLiteral("0000000001"), QStringLiteral("Listeler"));
  grup(2, QStringLiteral("0000000001-0000000002"), QStringLiteral("Listeler"));
  ornek::baslik(rapor(), 1, QStringLiteral("Maaş"), 2);
  frmGrup f;
  f.yukle();
  answers().answer(Answer::Ok);
  f.Kaydet();
  EXPECT_EQ(ornek::sayi(rapor(), QStringLiteral("SELECT lngGrupNo FROM TBLDIZAYN WHERE lngDizaynNo = 1")), 2);
}

}  // namespace
