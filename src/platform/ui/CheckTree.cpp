#include "platform/ui/CheckTree.h"

#include <QKeyEvent>

namespace mvx::ui {

namespace {

void inOrder(QTreeWidgetItem* item, QList<QTreeWidgetItem*>& out) {
  out << item;
  for (int i = 0; i < item->childCount(); ++i) inOrder(item->child(i), out);
}

QList<QTreeWidgetItem*> nodes(const QTreeWidget* tree) {
  QList<QTreeWidgetItem*> out;
  for (int i = 0; i < tree->topLevelItemCount(); ++i) inOrder(tree->topLevelItem(i), out);
  return out;
}

}  // namespace

CheckTree::CheckTree(QWidget* parent) : QTreeWidget(parent) {
  setHeaderHidden(true);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  // The box is drawn from the node's check state; the tree itself does the toggling, so that a
  // click on the box and a click on the text act once and alike.
  connect(this, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item, int) { toggle(item); });
}

QTreeWidgetItem* CheckTree::addNode(QTreeWidgetItem* parent, const QString& key, const QString& text, const QVariant& tag) {
  auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(this);
  item->setText(0, text);
  item->setData(0, kKeyRole, key);
  item->setData(0, kTagRole, tag);
  item->setFlags((item->flags() | Qt::ItemIsEnabled | Qt::ItemIsSelectable) & ~Qt::ItemIsUserCheckable);
  item->setCheckState(0, Qt::Unchecked);
  return item;
}

QString CheckTree::keyOf(const QTreeWidgetItem* item) { return item ? item->data(0, kKeyRole).toString() : QString(); }

QVariant CheckTree::tagOf(const QTreeWidgetItem* item) { return item ? item->data(0, kTagRole) : QVariant(); }

void CheckTree::setTwin(CheckTree* twin) {
  if (twin_ == twin) return;
  CheckTree* old = twin_;
  twin_ = twin;
  if (old && old->twin_ == this) old->setTwin(nullptr);
  if (twin && twin->twin_ != this) twin->setTwin(this);
}

QTreeWidgetItem* CheckTree::checkedItem() const {
  for (QTreeWidgetItem* item : nodes(this))
    if (item->checkState(0) == Qt::Checked) return item;
  return nullptr;
}

int CheckTree::positionOf(const QTreeWidgetItem* item) const {
  return item ? int(nodes(this).indexOf(const_cast<QTreeWidgetItem*>(item))) : -1;
}

QTreeWidgetItem* CheckTree::itemAt(int position) const { return nodes(this).value(position, nullptr); }

void CheckTree::setChecked(int position, bool on) {
  const QList<QTreeWidgetItem*> all = nodes(this);
  for (int i = 0; i < all.size(); ++i) {
    const Qt::CheckState state = (on && i == position) ? Qt::Checked : Qt::Unchecked;
    if (all[i]->checkState(0) != state) all[i]->setCheckState(0, state);
  }
  emit checkChanged();
}

void CheckTree::toggle(QTreeWidgetItem* item) {
  const int position = positionOf(item);
  if (position < 0) return;
  const bool on = item->checkState(0) != Qt::Checked;
  setChecked(position, on);
  if (twin_) twin_->setChecked(position, on);
}

bool CheckTree::checkTag(const QVariant& tag) {
  for (QTreeWidgetItem* item : nodes(this))
    if (tagOf(item) == tag) {
      if (item->checkState(0) != Qt::Checked) toggle(item);
      return true;
    }
  return false;
}

void CheckTree::clearCheck() {
  setChecked(-1, false);
  if (twin_) twin_->setChecked(-1, false);
}

void CheckTree::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Space && currentItem()) {
    toggle(currentItem());
    event->accept();
    return;
  }
  QTreeWidget::keyPressEvent(event);
}

}  // namespace mvx::ui
