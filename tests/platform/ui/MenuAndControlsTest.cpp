// The menu tree and its shortcut labels, the up-down arrows, the letter tabs, the status bar
// panels and the text box files.
#include "platform/ui/LetterTabBar.h"
#include "platform/ui/MenuTree.h"
#include "platform/ui/PanelStatusBar.h"
#include "platform/ui/RichTextBox.h"
#include "platform/ui/TestDriver.h"
#include "platform/ui/UpDownArrows.h"

#include <QCoreApplication>
#include <QDropEvent>
#include <QToolButton>
#include <QLineEdit>
#include <QMimeData>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

using namespace mvx::ui;

namespace {

// One entry as a signal reported it. The -1 stands for "nothing received": the trees here are
// numbered 2, 3 and 5, so a signal that did not come cannot pass for one that did.
struct Chosen {
  int tree = -1;
  QString text;
};

TEST(MenuTree, DragPayloadCarriesTheEntryTextAndTheTreeNumber) {
  MenuTree tree(3);
  QTreeWidgetItem* group = tree.addGroup(QStringLiteral("Personel İşlemleri"), QStringLiteral("LL1"));
  QTreeWidgetItem* entry = tree.addEntry(group, QStringLiteral("Personel Bilgi Girişi"),
                                         QStringLiteral("LL2"), QStringLiteral("1"));
  // The caller owns the payload, so the pointer frees it at the end of the test.
  const std::unique_ptr<QMimeData> data(tree.payloadFor(entry));
  const std::optional<MenuDragPayload> payload = MenuTree::payloadOf(data.get());
  // An ASSERT, because the next lines dereference the optional; an EXPECT would go on into an
  // empty one.
  ASSERT_TRUE(payload);
  EXPECT_EQ(payload->text, "Personel Bilgi Girişi");
  EXPECT_EQ(payload->treeIndex, 3);
  EXPECT_EQ(tree.findKey(QStringLiteral("LL2")), entry);
  EXPECT_EQ(MenuTree::tagOf(entry), "1");
  EXPECT_TRUE(group->isExpanded());

  // The same words as the entry's, but set as plain text: matching text alone does not make a menu
  // payload, so text dragged from elsewhere is refused.
  QMimeData foreign;
  foreign.setText(QStringLiteral("Personel Bilgi Girişi"));
  EXPECT_FALSE(MenuTree::payloadOf(&foreign));
}

TEST(MenuTree, ShortcutLabelTakesADroppedEntryOnly) {
  MenuTree tree(5);
  // A null group adds the entry without a parent.
  QTreeWidgetItem* entry = tree.addEntry(nullptr, QStringLiteral("Maaş Hesaplama"));
  ShortcutLabel label;
  label.resize(120, 30);
  Chosen dropped;
  // This signal gives the text first and the number second, while Chosen holds the number first,
  // hence the swap. commandChosen, used below, gives the number first.
  QObject::connect(&label, &ShortcutLabel::menuEntryDropped, [&](const QString& text, int index) {
    dropped = {index, text};
  });

  QMimeData foreign;
  foreign.setText(QStringLiteral("başka"));
  // The event is built by hand and sent straight to the label, so no real drag is needed;
  // isAccepted() then shows what the label decided.
  QDragEnterEvent enterForeign(QPoint(5, 5), Qt::CopyAction, &foreign, Qt::RightButton, {});
  QCoreApplication::sendEvent(&label, &enterForeign);
  EXPECT_FALSE(enterForeign.isAccepted());

  const std::unique_ptr<QMimeData> data(tree.payloadFor(entry));
  QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, data.get(), Qt::RightButton, {});
  QCoreApplication::sendEvent(&label, &enter);
  EXPECT_TRUE(enter.isAccepted());
  // Both events point to the same data without owning it, so the unique_ptr must outlive the two
  // sendEvent calls.
  QDropEvent drop(QPointF(5, 5), Qt::CopyAction, data.get(), Qt::RightButton, {});
  QCoreApplication::sendEvent(&label, &drop);
  EXPECT_EQ(dropped.tree, 5);
  EXPECT_EQ(dropped.text, "Maaş Hesaplama");
}

TEST(MenuTree, EnterAndDoubleClickChooseTheEntry) {
  MenuTree tree(2);
  // The tree needs a size and must be shown before visualItemRect() can give a place to click.
  tree.resize(200, 200);
  QTreeWidgetItem* group = tree.addGroup(QStringLiteral("Listeler"));
  QTreeWidgetItem* entry = tree.addEntry(group, QStringLiteral("Banka Listesi"));
  std::vector<Chosen> chosen;
  QObject::connect(&tree, &MenuTree::commandChosen,
                   [&](int index, const QString& text) { chosen.push_back({index, text}); });
  mvx::ui::test::showActive(&tree);
  tree.setCurrentItem(entry);
  // The key acts on the current item, so setCurrentItem() has to come first.
  mvx::ui::test::sendKey(&tree, Qt::Key_Return);
  // visualItemRect() is in the viewport's coordinates, so the click goes to the viewport and not
  // to the tree itself.
  mvx::ui::test::mouseDoubleClick(tree.viewport(), Qt::LeftButton,
                                  tree.visualItemRect(entry).center());
  // Exactly one report for each gesture: a double-click that reported twice would give 3. The
  // ASSERT also guards the indexing below.
  ASSERT_EQ(chosen.size(), 2u);
  EXPECT_EQ(chosen[0].tree, 2);
  EXPECT_EQ(chosen[0].text, "Banka Listesi");
  EXPECT_EQ(chosen[1].text, "Banka Listesi");
  EXPECT_TRUE(group->isExpanded());  // the double-click does not fold anything
}

TEST(UpDownArrows, StepTheBuddysNumberWithinTheRange) {
  // Declared before the arrows, so it is destroyed after them and they do not outlive their buddy.
  QLineEdit buddy;
  UpDownArrows arrows;
  arrows.setBuddy(&buddy);
  arrows.setRange(0, 3);
  // Collects the direction of each step, not the number that results from it.
  std::vector<int> steps;
  QObject::connect(&arrows, &UpDownArrows::stepped, [&](int d) { steps.push_back(d); });

  buddy.setText(QStringLiteral("yok"));  // any text is accepted; it counts as 0
  mvx::ui::test::mouseClick(arrows.upButton());
  EXPECT_EQ(buddy.text(), "1");
  // 3 is the top of the range: the step up leaves the text at "3".
  buddy.setText(QStringLiteral("3"));
  arrows.stepBy(1);
  EXPECT_EQ(buddy.text(), "3");
  buddy.setText(QStringLiteral("0"));
  mvx::ui::test::mouseClick(arrows.downButton());
  EXPECT_EQ(buddy.text(), "0");
  // Steps that the range stops are reported as well: 0 to 1 gives 1, the held 3 gives another 1,
  // the held 0 gives -1.
  EXPECT_EQ(steps, (std::vector<int>{1, 1, -1}));
}

TEST(LetterTabBar, HasTheThirtyLettersAndReportsTheChosenOne) {
  LetterTabBar bar;
  ASSERT_EQ(bar.count(), 30);
  EXPECT_EQ(bar.tabText(0), "*");
  const QStringList& letters = LetterTabBar::letters();
  for (const char* present : {"Ç", "İ", "I", "Ö", "Ş", "Ü", "W"})
    EXPECT_TRUE(letters.contains(QString::fromUtf8(present))) << present;
  for (const char* absent : {"Ğ", "Q", "X"})
    EXPECT_FALSE(letters.contains(QString::fromUtf8(absent))) << absent;
  // Alphabet order, not code order: by its character code Ç would stand after Z, while here it
  // must lie between C and D.
  EXPECT_LT(letters.indexOf(QStringLiteral("C")), letters.indexOf(QStringLiteral("Ç")));
  EXPECT_LT(letters.indexOf(QStringLiteral("Ç")), letters.indexOf(QStringLiteral("D")));

  QString chosen;
  QObject::connect(&bar, &LetterTabBar::letterChosen, [&](const QString& l) { chosen = l; });
  // Selecting from code both returns true and emits the signal, as a user's choice would.
  EXPECT_TRUE(bar.selectLetter(QStringLiteral("Ş")));
  EXPECT_EQ(chosen, "Ş");
  EXPECT_FALSE(bar.selectLetter(QStringLiteral("Q")));
}

TEST(PanelStatusBar, PanelsAreNumberedFromOne) {
  PanelStatusBar bar(4);
  bar.setPanelText(1, QStringLiteral("05 Mart 2026"));
  bar.setPanelText(4, QStringLiteral("nuvex"));
  // One past the last of the 4 panels. The call must be harmless: panels 1 and 4 are read
  // afterwards and still hold their own texts.
  bar.setPanelText(5, QStringLiteral("yok"));
  EXPECT_EQ(bar.panelText(1), "05 Mart 2026");
  EXPECT_EQ(bar.panelText(4), "nuvex");
  EXPECT_EQ(bar.panel(0), nullptr);
  // Going from 4 panels to 1 drops the later ones and keeps the first with its text.
  bar.setPanelCount(1);
  EXPECT_EQ(bar.panelCount(), 1);
  EXPECT_EQ(bar.panelText(1), "05 Mart 2026");
}

TEST(RichTextBox, KeepsPlainTextAndHtmlThroughItsFiles) {
  QTemporaryDir dir;
  RichTextBox box;
  // The bold word shows whether formatting survives, the Turkish letters whether the encoding
  // does.
  box.setHtml(QStringLiteral("<p>Sayın <b>Ayşe</b> Şen</p>"));
  const QString html = dir.filePath(QStringLiteral("mektup.html"));
  const QString txt = dir.filePath(QStringLiteral("mektup.txt"));
  // Nothing but the suffix differs between the two calls.
  ASSERT_TRUE(box.saveFile(html));
  ASSERT_TRUE(box.saveFile(txt));

  RichTextBox again;
  ASSERT_TRUE(again.loadFile(html));
  EXPECT_EQ(again.toPlainText(), "Sayın Ayşe Şen");
  // Qt writes bold as a font-weight style, so its presence shows that the HTML was read as
  // formatting and not as bare text.
  EXPECT_TRUE(again.toHtml().contains(QStringLiteral("font-weight")));
  ASSERT_TRUE(again.loadFile(txt));
  EXPECT_EQ(again.toPlainText(), "Sayın Ayşe Şen");
  // A load that fails returns false and leaves the box as it was, so the text of the previous file
  // is still there.
  EXPECT_FALSE(again.loadFile(dir.filePath(QStringLiteral("yok.txt"))));
  EXPECT_EQ(again.toPlainText(), "Sayın Ayşe Şen");
}

}  // namespace
