#pragma once
// GridView: the grid control of the forms, a QTableView over a Sheet.
//
// What it adds to the sheet: editors per cell kind, check toggles and button presses, locked
// cells that refuse them, the active cell, header highlight while the grid has the focus, and
// the events the forms handle, with (column, row) arguments in the sheet's numbering (0 = the
// header row or column).
//
// Events:
//   * cellChanged, buttonClicked and comboSelChanged fire for user actions only: filling the
//     sheet from code never fires them.
//   * leaveCell fires before every change of the active cell, by the user or by setActiveCell;
//     setting *cancel keeps the active cell where it is.
//   * cellClicked fires for every click on a cell and after every change of the active cell, by
//     keys, Enter actions or setActiveCell (forms guard it with their loading flag; it never
//     toggles a tick: only a click on the check cell or Space does).
//   * A check cell toggles once per click (and with Space) by the column's CheckToggle rule,
//     then fires buttonClicked and cellChanged. A button cell fires buttonClicked.
// Editing: typing on a cell starts editing it with the typed character; Delete empties the cell,
// Backspace empties it and starts editing; F2 and a double click edit the cell in place, keeping
// its text. A locked cell refuses all of them, as it refuses typing.
// Columns: a column is as wide as its header (wrapped on up to three lines) and its widest value
// need, and never narrower than the width the program gave it; a width the user chose (Sheet::
// setUserColWidth, a grid file) is kept as it is. sizeHint() is the width of all columns.
// The columns stay where they are while the user works: while the grid is shown a change of its
// contents only ever widens a column, and once the user has typed or chosen a value in it the
// contents no longer change any width (a save that reloads the rows moves nothing under the
// pointer); a text wider than its column is then shown cut. Widths the program or the user set
// apply as always; another sheet (setSheet) is fitted afresh.
// Keys: in an entry grid (one the user types into or chooses in: not read-only, some text,
// figure, date or list cell not locked) Tab moves to the next cell that takes an entry (a tick
// included; the next row's first at a row's end) and Shift+Tab back, and only the last (first)
// leaves the grid; in any other grid (a list, a list of ticks) Tab leaves it. setTabMovesWithin decides it for a grid. Enter runs the column's (else the grid's) EnterAction, by default
// leaving the grid like Tab. The down arrow on the last row and the up arrow on the first row
// leave the grid forward and back; elsewhere they move, also in edit mode (the typed text is
// kept), and on a combo cell they move on without changing the choice. Alt+Down opens a combo
// cell's list. keyDown lets a form take a key first.
// The row order is the sheet's: the view never sorts through a proxy.

#include "platform/grid/Sheet.h"

#include <QColor>
#include <QHash>
#include <QPointer>
#include <QTableView>
#include <optional>
#include <vector>

class QKeyEvent;

namespace mvx::grid {

class CellDelegate;

class GridView : public QTableView {
  Q_OBJECT

 public:
  explicit GridView(QWidget* parent = nullptr);
  ~GridView() override;

  // The sheet shown. By default the view owns one; setSheet shows another (not owned; nullptr
  // returns to the own sheet).
  Sheet& sheet() const { return *sheet_; }
  void setSheet(Sheet* sheet);

  // ---- active cell ----
  int activeRow() const;  // 0 when none
  int activeCol() const;
  // Makes the cell active: leaveCell first (false when cancelled or the cell is outside the
  // data), then cellClicked when the cell changed.
  bool setActiveCell(int row, int col);
  bool editMode() const;
  void setEditMode(bool on);  // opens (closes) the editor of the active cell

  enum class OperationMode { Normal = 0, ReadOnly = 1, Row = 2 };
  void setOperationMode(OperationMode mode);
  OperationMode operationMode() const { return mode_; }

  enum class EnterAction { LeaveGrid, NextRow, NextCol, NextColThenRow, None };
  void setEnterAction(EnterAction action) { enterAction_ = action; }
  void setEnterAction(int col, EnterAction action) { colEnterAction_.insert(col, action); }
  EnterAction enterAction(int col) const { return colEnterAction_.value(col, enterAction_); }

  // Tab and Shift+Tab move from cell to cell (row by row) instead of leaving the grid; they leave
  // it past the last and before the first cell. By default so in an entry grid (see above).
  void setTabMovesWithin(bool on) { tabMovesWithin_ = on; }
  bool tabMovesWithin() const;
  // True when some visible text, figure, date or list cell is open to the user (not read-only,
  // not locked).
  bool isEntryGrid() const;

  // Flip: "1" -> "0", anything else -> "1". ZeroToOneElseZero: "0" -> "1", anything else -> "0".
  enum class CheckToggle { Flip, ZeroToOneElseZero };
  void setCheckToggle(int col, CheckToggle rule) { checkToggle_.insert(col, rule); }

  // ---- header colour ----
  static QColor headerHighlightColor();  // RGB(255,200,150), the colour number 9881855
  void setHeaderColor(const QColor& color);
  QColor headerColor() const { return headerColor_; }
  // Colours used on leaving / entering the grid; an invalid normal colour is the button face.
  void setHeaderColors(const QColor& normal, const QColor& focused);
  void setAutoHeaderHighlight(bool on) { autoHighlight_ = on; }

  // setRedraw(false) holds repaints and cell notifications until setRedraw(true).
  void setRedraw(bool on);

  // ---- size ----
  // The width a column needs for its header and its values, in pixels (what it is given, unless
  // the program gave more or the user chose its width).
  int neededColumnWidth(int col) const;
  // Rows the size hint makes room for (at most; fewer when the grid has fewer).
  void setVisibleRowsHint(int rows) { visibleRowsHint_ = rows; updateGeometry(); }
  QSize sizeHint() const override;
  // A grid whose columns together are narrow (kNarrowGrid pixels at most) is never made narrower
  // than its columns: a layout short of room squeezes its other parts, not the grid into one
  // column and a scroll bar.
  QSize minimumSizeHint() const override;
  static constexpr int kNarrowGrid = 600;
  // Every column always in view, however many (a grid of a fixed number of columns, such as a
  // calendar): the grid is never made narrower than all its columns.
  void setAllColumnsInView(bool on) {
    allColumnsInView_ = on;
    updateGeometry();
  }

 signals:
  void cellClicked(int col, int row);
  void cellDoubleClicked(int col, int row);
  void cellRightClicked(int col, int row);
  void buttonClicked(int col, int row);
  void cellChanged(int col, int row);
  void comboSelChanged(int col, int row);
  void editModeChanged(int col, int row, bool entering, bool changeMade);
  void leaveCell(int col, int row, int newCol, int newRow, bool* cancel);
  void keyDown(QKeyEvent* event, bool* handled);
  void gotFocus();
  void lostFocus();
  void colWidthChanged(int col);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
  bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
  void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyboardSearch(const QString& search) override;
  bool focusNextPrevChild(bool next) override;

 private:
  friend class CellDelegate;

  void attach(Sheet* sheet);
  bool approveMove(int row, int col);
  bool moveTo(int row, int col);
  void editorKey(QWidget* editor, QKeyEvent* event);
  void finishEditing(bool commit);
  void focusMoved(QWidget* now);
  void runEnter();
  void leaveGrid(bool forward);
  // Tab within the grid: the next (previous) visible cell, row by row; false at the grid's end.
  bool tabMove(bool forward);
  bool arrowLeaves(int key) const;
  void userToggle(int row, int col);
  void userPress(int row, int col);
  void commitText(int row, int col, const QString& text);
  void comboActivated(int row, int col, const QString& itemText);
  bool canEdit(int row, int col) const;
  // The cell takes an entry: editable, and neither static nor a button.
  bool takesEntry(int row, int col) const;
  void syncRows(int first, int last);
  // widenOnly: a column keeps its width when its contents need less (a grid on the screen).
  void syncColumns(int first, int last, bool widenOnly = false);
  void syncAll() { syncColumns(0, sheet_->maxCols()); syncRows(0, sheet_->maxRows()); }
  int widthPixels(double chars) const;
  int columnPixels(int col) const;
  void applyHeaderColor();
  void fitColumnsLater();
  void fitColumns();
  bool clearCell(bool thenEdit);

  Sheet* own_;
  Sheet* sheet_;
  CellDelegate* delegate_;
  QList<QMetaObject::Connection> sheetConnections_;
  QMetaObject::Connection focusConnection_;
  OperationMode mode_ = OperationMode::Normal;
  EnterAction enterAction_ = EnterAction::LeaveGrid;
  QHash<int, EnterAction> colEnterAction_;
  QHash<int, CheckToggle> checkToggle_;
  QColor headerColor_, headerNormal_, headerFocused_;
  bool autoHighlight_ = true;
  bool focusWithin_ = false;
  bool redrawHeld_ = false;
  bool syncing_ = false;
  bool editChanged_ = false;
  bool fitPending_ = false;
  bool columnsKept_ = false;  // the user typed or chose a value: contents no longer move the columns
  int visibleRowsHint_ = 15;
  bool allColumnsInView_ = false;
  std::optional<bool> tabMovesWithin_;  // unset: as the grid's kind (isEntryGrid)
  QPersistentModelIndex editing_;
  QPointer<QWidget> editor_;
  // Advances of single characters in the font they were measured with (column widths).
  mutable QFont advancesFont_;
  mutable std::vector<qreal> advances_;  // by code point below 0x400, -1 until measured
  // A text's width as the sum of its characters' advances; -1 for a text that needs laying out
  // (characters beyond the Latin and Greek blocks, controls, surrogates).
  qreal estimatedWidth(const QString& text) const;
};

}  // namespace mvx::grid
