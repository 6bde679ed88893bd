#pragma once
// The menu tree: groups (always expanded) holding entries, each with a key and a tag. A
// double-click or Enter on an entry hands its text and the tree's number to commandChosen().
// An entry dragged with the right mouse button carries its text and the tree's number; a
// ShortcutLabel takes such a drop.

#include <QLabel>
#include <QString>
#include <QTreeWidget>
#include <optional>

class QMimeData;

namespace mvx::ui {

struct MenuDragPayload {
  QString text;
  int treeIndex = 0;
};

inline const QString kMenuItemMimeType = QStringLiteral("application/x-mavrolix-menu-item");

class MenuTree : public QTreeWidget {
  Q_OBJECT
 public:
  explicit MenuTree(int treeIndex = 0, QWidget* parent = nullptr);

  int treeIndex() const { return treeIndex_; }
  void setTreeIndex(int index) { treeIndex_ = index; }

  QTreeWidgetItem* addGroup(const QString& text, const QString& key = {});
  QTreeWidgetItem* addEntry(QTreeWidgetItem* group, const QString& text, const QString& key = {},
                            const QString& tag = {});
  static QString keyOf(const QTreeWidgetItem* item);
  static QString tagOf(const QTreeWidgetItem* item);
  QTreeWidgetItem* findKey(const QString& key) const;

  // The drag data of an item: its text and this tree's number. The caller owns it.
  QMimeData* payloadFor(const QTreeWidgetItem* item) const;
  static std::optional<MenuDragPayload> payloadOf(const QMimeData* data);

 signals:
  void commandChosen(int treeIndex, const QString& text);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  void choose(QTreeWidgetItem* item);
  int treeIndex_;
  QTreeWidgetItem* dragItem_ = nullptr;
  QPoint dragStart_;
};

// A label that takes menu entries dragged onto it and reports a click.
class ShortcutLabel : public QLabel {
  Q_OBJECT
 public:
  explicit ShortcutLabel(QWidget* parent = nullptr);

 signals:
  void menuEntryDropped(const QString& text, int treeIndex);
  void clicked();
  void rightClicked();

 protected:
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dropEvent(QDropEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
};

}  // namespace mvx::ui
