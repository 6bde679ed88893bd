/*
 * Keeps a key and a tag in the data roles of each entry and turns input into either a command or a
 * drag. Enter and a left double-click both end in choose(), which emits commandChosen(). A right
 * press marks an item, and enough movement starts a drag whose data payloadFor() writes.
 * ShortcutLabel reads that data back with payloadOf(), so the two functions must agree on the
 * format.
 */
#include "platform/ui/MenuTree.h"

#include <QApplication>
#include <QDrag>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>

namespace mvx::ui {

namespace {
constexpr int kKeyRole = Qt::UserRole;
constexpr int kTagRole = Qt::UserRole + 1;
}  // namespace

MenuTree::MenuTree(int treeIndex, QWidget* parent) : QTreeWidget(parent), treeIndex_(treeIndex) {
  setHeaderHidden(true);
  setColumnCount(1);
  // This stops only the user from folding a group; setExpanded() still works from code.
  setItemsExpandable(false);  // groups stay open
  setExpandsOnDoubleClick(false);
  setRootIsDecorated(false);
}

QTreeWidgetItem* MenuTree::addGroup(const QString& text, const QString& key) {
  auto* item = new QTreeWidgetItem(this, QStringList{text});
  item->setData(0, kKeyRole, key);
  // Needs the item to be in the tree already, which its constructor has seen to.
  item->setExpanded(true);
  return item;
}

QTreeWidgetItem* MenuTree::addEntry(QTreeWidgetItem* group, const QString& text, const QString& key,
                                    const QString& tag) {
  // Without a group the entry becomes a top-level item.
  auto* item = group ? new QTreeWidgetItem(group, QStringList{text})
                     : new QTreeWidgetItem(this, QStringList{text});
  item->setData(0, kKeyRole, key);
  item->setData(0, kTagRole, tag);
  if (group) group->setExpanded(true);
  return item;
}

QString MenuTree::keyOf(const QTreeWidgetItem* item) {
  return item ? item->data(0, kKeyRole).toString() : QString();
}

QString MenuTree::tagOf(const QTreeWidgetItem* item) {
  return item ? item->data(0, kTagRole).toString() : QString();
}

QTreeWidgetItem* MenuTree::findKey(const QString& key) const {
  // Walks groups and entries from the top down, so the first of several equal keys wins, and an
  // empty key finds the first item that has none. The iterator takes a non-const tree, hence the
  // cast.
  for (QTreeWidgetItemIterator it(const_cast<MenuTree*>(this)); *it; ++it)
    if (keyOf(*it) == key) return *it;
  return nullptr;
}

QMimeData* MenuTree::payloadFor(const QTreeWidgetItem* item) const {
  auto* data = new QMimeData;
  const QString text = item ? item->text(0) : QString();
  // The tree's number, a line break, the text.
  data->setData(kMenuItemMimeType, (QString::number(treeIndex_) + u'\n' + text).toUtf8());
  // Also offers the bare text to drop targets that know only plain text.
  data->setText(text);
  return data;
}

std::optional<MenuDragPayload> MenuTree::payloadOf(const QMimeData* data) {
  if (!data || !data->hasFormat(kMenuItemMimeType)) return std::nullopt;
  const QString raw = QString::fromUtf8(data->data(kMenuItemMimeType));
  const qsizetype newline = raw.indexOf(u'\n');
  bool ok = false;
  // "3\nReports" gives tree 3 and the text "Reports". With no line break newline is -1 and left()
  // returns the whole string, so a bare "3" would parse; the check below therefore tests newline
  // as well as ok.
  const int index = raw.left(newline).toInt(&ok);
  if (newline < 0 || !ok) return std::nullopt;
  return MenuDragPayload{raw.mid(newline + 1), index};
}

void MenuTree::choose(QTreeWidgetItem* item) {
  // Groups are reported just as entries are; a null item, such as a click on the empty area,
  // reports nothing.
  if (item) emit commandChosen(treeIndex_, item->text(0));
}

void MenuTree::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    choose(currentItem());
    event->accept();
    return;
  }
  QTreeWidget::keyPressEvent(event);
}

void MenuTree::mouseDoubleClickEvent(QMouseEvent* event) {
  QTreeWidget::mouseDoubleClickEvent(event);
  if (event->button() == Qt::LeftButton) choose(itemAt(event->position().toPoint()));
}

void MenuTree::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::RightButton) {
    // The right button drags an entry to a shortcut label.
    dragItem_ = itemAt(event->position().toPoint());
    dragStart_ = event->position().toPoint();
    // The base class does not see this press, so the item is made current here.
    if (dragItem_) setCurrentItem(dragItem_);
    event->accept();
    return;
  }
  QTreeWidget::mousePressEvent(event);
}

void MenuTree::mouseMoveEvent(QMouseEvent* event) {
  if (dragItem_ && (event->buttons() & Qt::RightButton)) {
    // Sideways and downward movement add up: with a start distance of 10, moving 6 right and 4
    // down begins the drag.
    if ((event->position().toPoint() - dragStart_).manhattanLength() >=
        QApplication::startDragDistance()) {
      auto* drag = new QDrag(this);
      drag->setMimeData(payloadFor(dragItem_));
      // Cleared before exec(), which runs its own event loop until the drop and may swallow the
      // button's release; a mark left set could start a second drag.
      dragItem_ = nullptr;
      drag->exec(Qt::CopyAction);
    }
    return;
  }
  QTreeWidget::mouseMoveEvent(event);
}

void MenuTree::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::RightButton) {
    // A release before the start distance is reached cancels the drag.
    dragItem_ = nullptr;
    event->accept();
    return;
  }
  QTreeWidget::mouseReleaseEvent(event);
}

ShortcutLabel::ShortcutLabel(QWidget* parent) : QLabel(parent) {
  setAcceptDrops(true);
  setWordWrap(true);
}

void ShortcutLabel::dragEnterEvent(QDragEnterEvent* event) {
  // An enter event left unaccepted makes Qt refuse the drag for this label, so only data that
  // payloadOf() can read gets as far as a drop.
  if (MenuTree::payloadOf(event->mimeData())) event->acceptProposedAction();
}

void ShortcutLabel::dragMoveEvent(QDragMoveEvent* event) {
  if (MenuTree::payloadOf(event->mimeData())) event->acceptProposedAction();
}

void ShortcutLabel::dropEvent(QDropEvent* event) {
  const std::optional<MenuDragPayload> payload = MenuTree::payloadOf(event->mimeData());
  if (!payload) return;
  event->acceptProposedAction();
  emit menuEntryDropped(payload->text, payload->treeIndex);
}

void ShortcutLabel::mouseReleaseEvent(QMouseEvent* event) {
  // Moving off the label before letting go cancels the click.
  if (!rect().contains(event->position().toPoint())) return;
  if (event->button() == Qt::LeftButton) emit clicked();
  if (event->button() == Qt::RightButton) emit rightClicked();
}

}  // namespace mvx::ui
