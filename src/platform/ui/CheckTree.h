#pragma once
// A tree whose nodes carry a key and a tag and show a check box, of which at most one is ticked.
// Ticking a node unticks the one ticked before; a click anywhere on a node (box or text) or the
// space bar toggles it. Two trees made twins show the same nodes and keep the same node ticked:
// a toggle in either acts on both, at the same position in node order.

#include <QString>
#include <QTreeWidget>
#include <QVariant>

namespace mvx::ui {

class CheckTree : public QTreeWidget {
  Q_OBJECT
 public:
  static constexpr int kKeyRole = Qt::UserRole;
  static constexpr int kTagRole = Qt::UserRole + 1;

  explicit CheckTree(QWidget* parent = nullptr);

  // A node under `parent` (top level when nullptr), unticked.
  QTreeWidgetItem* addNode(QTreeWidgetItem* parent, const QString& key, const QString& text, const QVariant& tag);
  static QString keyOf(const QTreeWidgetItem* item);
  static QVariant tagOf(const QTreeWidgetItem* item);

  // Makes the two trees twins (both ways); nullptr parts them.
  void setTwin(CheckTree* twin);
  CheckTree* twin() const { return twin_; }

  // The ticked node, or nullptr.
  QTreeWidgetItem* checkedItem() const;
  // Position of a node in node order (parents before their children), -1 for none.
  int positionOf(const QTreeWidgetItem* item) const;
  QTreeWidgetItem* itemAt(int position) const;

  // Toggles the node as a click does (on both twins).
  void toggle(QTreeWidgetItem* item);
  // Ticks the first node whose tag equals `tag`; false (and nothing ticked changed) when none.
  bool checkTag(const QVariant& tag);
  // Unticks every node of both twins.
  void clearCheck();

 signals:
  void checkChanged();

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void setChecked(int position, bool on);  // this tree only
  CheckTree* twin_ = nullptr;
};

}  // namespace mvx::ui
