// The check tree: one node ticked at most, a click on the box or on the text toggles once, and a
// twin keeps the same node ticked.
#include "platform/ui/CheckTree.h"
#include "platform/ui/TestDriver.h"

#include <QStyle>
#include <QStyleOptionViewItem>
#include <gtest/gtest.h>

using namespace mvx::ui;

namespace {

// Two groups with a child under the first: positions 0 "Maaş", 1 "Fark", 2 "İstatistik".
void fill(CheckTree& t) {
  QTreeWidgetItem* maas = t.addNode(nullptr, QStringLiteral("r0000000001"), QStringLiteral("Maaş"), 1);
  t.addNode(maas, QStringLiteral("r0000000001-0000000002"), QStringLiteral("Fark"), 2);
  t.addNode(nullptr, QStringLiteral("r0000000003"), QStringLiteral("İstatistik"), 3);
  t.expandAll();
}

QStringList ticked(const CheckTree& t) {
  QStringList l;
  for (int i = 0; QTreeWidgetItem* item = t.itemAt(i); ++i)
    if (item->checkState(0) == Qt::Checked) l << item->text(0);
  return l;
}

TEST(CheckTree, TickingANodeUnticksTheOneBeforeAndTheTwinFollows) {
  CheckTree a, b;
  fill(a);
  fill(b);
  a.setTwin(&b);
  EXPECT_EQ(b.twin(), &a);
  a.toggle(a.itemAt(1));
  EXPECT_EQ(ticked(a), QStringList{"Fark"});
  EXPECT_EQ(ticked(b), QStringList{"Fark"});
  b.toggle(b.itemAt(2));
  EXPECT_EQ(ticked(a), QStringList{"İstatistik"});
  EXPECT_EQ(ticked(b), QStringList{"İstatistik"});
  a.toggle(a.itemAt(2));  // unticking leaves none ticked in both
  EXPECT_TRUE(ticked(a).isEmpty());
  EXPECT_TRUE(ticked(b).isEmpty());
  EXPECT_TRUE(a.checkTag(2));
  EXPECT_EQ(CheckTree::tagOf(b.checkedItem()).toInt(), 2);
  EXPECT_FALSE(a.checkTag(9));
  EXPECT_EQ(ticked(a), QStringList{"Fark"});
  a.clearCheck();
  EXPECT_EQ(b.checkedItem(), nullptr);
}

TEST(CheckTree, AClickOnTheBoxOrOnTheTextTogglesOnceAndSoDoesSpace) {
  CheckTree t;
  fill(t);
  t.resize(300, 200);
  test::showActive(&t);
  QTreeWidgetItem* item = t.itemAt(2);
  const QRect r = t.visualItemRect(item);
  // On the text.
  test::mouseClick(t.viewport(), Qt::LeftButton, QPoint(r.right() - 10, r.center().y()));
  EXPECT_EQ(ticked(t), QStringList{"İstatistik"});
  // On the box, at the start of the row.
  QStyleOptionViewItem option;
  option.initFrom(&t);
  option.rect = r;
  option.features = QStyleOptionViewItem::HasCheckIndicator;
  const QRect box = t.style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, &t);
  test::mouseClick(t.viewport(), Qt::LeftButton, box.center());
  EXPECT_TRUE(ticked(t).isEmpty());
  t.setCurrentItem(t.itemAt(0));
  test::sendKey(&t, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
  EXPECT_EQ(ticked(t), QStringList{"Maaş"});
}

}  // namespace
