#include "platform/grid/view/GridView.h"

#include "platform/text/Regional.h"

#include <QApplication>
#include <QComboBox>
#include <QFontMetricsF>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QRegularExpressionValidator>
#include <QScreen>
#include <QScrollBar>
#include <QStyleOptionHeader>
#include <QStyledItemDelegate>
#include <cmath>
#include <optional>
#include <vector>

namespace mvx::grid {

// ---------------------------------------------------------------------------------------------
// CellDelegate: editors per cell kind, button painting, and the keys typed inside an editor.

class CellDelegate : public QStyledItemDelegate {
 public:
  explicit CellDelegate(GridView* view) : QStyledItemDelegate(view), view_(view) {}

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    const int row = index.row() + 1, col = index.column() + 1;
    const Sheet& sheet = view_->sheet();
    if (sheet.kind(row, col) != CellKind::Button) {
      QStyledItemDelegate::paint(painter, option, index);
      return;
    }
    const QVariant back = index.data(Qt::BackgroundRole);
    if (back.isValid()) painter->fillRect(option.rect, back.value<QColor>());
    QStyleOptionButton button;
    button.rect = option.rect.adjusted(1, 1, -1, -1);
    button.text = sheet.displayText(row, col);
    button.palette = option.palette;
    button.state = QStyle::State_Raised;
    if (!sheet.isLocked(row, col)) button.state |= QStyle::State_Enabled;
    QStyle* style = option.widget ? option.widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_PushButton, &button, painter, option.widget);
  }

  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&,
                        const QModelIndex& index) const override {
    const int row = index.row() + 1, col = index.column() + 1;
    const CellFormat& f = view_->sheet().format(row, col);
    QWidget* editor = nullptr;
    switch (f.kind) {
      case CellKind::Combo: {
        auto* combo = new QComboBox(parent);
        combo->addItems(f.items);
        combo->setEditable(f.comboEditable);
        combo->setInsertPolicy(QComboBox::NoInsert);
        // A choice made with the mouse or in the open list takes effect at once.
        QObject::connect(combo, &QComboBox::activated, view_, [v = view_, row, col, combo](int i) {
          v->comboActivated(row, col, combo->itemText(i));
        });
        editor = combo;
        break;
      }
      case CellKind::Edit:
      case CellKind::Number:
      case CellKind::Integer:
      case CellKind::Date: {
        auto* line = new QLineEdit(parent);
        line->setFrame(false);
        if (f.kind == CellKind::Edit && f.maxLength > 0) line->setMaxLength(f.maxLength);
        if (f.kind == CellKind::Date) line->setInputMask(QStringLiteral("99.99.9999;_"));
        if (f.kind == CellKind::Number || f.kind == CellKind::Integer) {
          const QString sign = f.min < 0 ? QStringLiteral("-?") : QString();
          const QString pattern =
              f.kind == CellKind::Integer || f.decimals == 0
                  ? sign + QStringLiteral("[0-9.]*")
                  : sign + QStringLiteral("[0-9.]*(,[0-9]{0,%1})?").arg(f.decimals);
          line->setValidator(new QRegularExpressionValidator(QRegularExpression(pattern), line));
          line->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        }
        editor = line;
        break;
      }
      default:
        return nullptr;
    }
    view_->editor_ = editor;
    return editor;
  }

  void setEditorData(QWidget* editor, const QModelIndex& index) const override {
    const QString text = index.data(Qt::EditRole).toString();
    if (auto* combo = qobject_cast<QComboBox*>(editor)) {
      const int i = combo->findText(text, Qt::MatchExactly);
      combo->setCurrentIndex(i);
      if (i < 0 && combo->isEditable()) combo->setEditText(text);
    } else if (auto* line = qobject_cast<QLineEdit*>(editor)) {
      line->setText(text);
      line->selectAll();
    }
  }

  void setModelData(QWidget* editor, QAbstractItemModel*, const QModelIndex& index) const override {
    QString text;
    if (auto* combo = qobject_cast<QComboBox*>(editor))
      text = combo->isEditable() ? combo->currentText()
                                 : (combo->currentIndex() < 0 ? QString() : combo->currentText());
    else if (auto* line = qobject_cast<QLineEdit*>(editor))
      text = line->text();
    else
      return;
    view_->commitText(index.row() + 1, index.column() + 1, text);
  }

  void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                            const QModelIndex&) const override {
    editor->setGeometry(option.rect);
  }

  // Enter, Tab and the up and down arrows end the edit and act as in the grid; Alt+Down opens
  // a combo's list. Everything else (Esc included) is the standard editor behaviour.
  bool eventFilter(QObject* object, QEvent* event) override {
    if (event->type() == QEvent::KeyPress) {
      auto* editor = qobject_cast<QWidget*>(object);
      auto* key = static_cast<QKeyEvent*>(event);
      switch (key->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
        case Qt::Key_Up:
        case Qt::Key_Down:
          if (editor) {
            view_->editorKey(editor, key);
            return true;
          }
          break;
        default:
          break;
      }
    }
    return QStyledItemDelegate::eventFilter(object, event);
  }

 private:
  GridView* view_;
};

// ---------------------------------------------------------------------------------------------
// GridHeader: column headers that wrap a long caption on up to kHeaderLines lines, so that a
// column is as wide as its values need rather than as its caption on one line.

namespace {

constexpr int kHeaderLines = 3;
constexpr int kNoWrapWidth = 110;   // a caption that fits this width stays on one line,
constexpr int kTwoLineWidth = 140;  // one that fits it on two lines takes two
constexpr int kMeasuredRows = 500;  // rows measured for a column's width
// The characters a text column that takes typing holds at least (a name, a surname).
constexpr int kTypedTextCharacters = 16;

// Words of `text` on lines no wider than `width`; a word wider than that stands on its own line.
QStringList wrapWords(const QString& text, const QFontMetrics& fm, int width) {
  QStringList lines;
  QString line;
  for (const QString& word : text.split(u' ', Qt::SkipEmptyParts)) {
    const QString longer = line.isEmpty() ? word : line + u' ' + word;
    if (line.isEmpty() || fm.horizontalAdvance(longer) <= width) {
      line = longer;
    } else {
      lines << line;
      line = word;
    }
  }
  if (!line.isEmpty()) lines << line;
  return lines;
}

}  // namespace

class GridHeader : public QHeaderView {
 public:
  explicit GridHeader(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {
    setTextElideMode(Qt::ElideNone);
    setDefaultAlignment(Qt::AlignCenter);
  }

  // The least width that shows the caption of a section on at most `lines` lines.
  int captionWidth(int logical, int lines = kHeaderLines) const {
    const QString text = caption(logical);
    if (text.trimmed().isEmpty()) return 0;
    const QFontMetrics fm = fontMetrics();
    int low = 0;
    for (const QString& word : text.split(u' ', Qt::SkipEmptyParts)) low = std::max(low, fm.horizontalAdvance(word));
    int high = std::max(low, fm.horizontalAdvance(text));
    while (low < high) {
      const int middle = (low + high) / 2;
      if (wrapWords(text, fm, middle).size() <= lines)
        high = middle;
      else
        low = middle + 1;
    }
    return low + margins();
  }

  QSize sizeHint() const override {
    QSize size = QHeaderView::sizeHint();
    for (int i = 0; i < count(); ++i)
      if (!isSectionHidden(i)) size.setHeight(std::max(size.height(), sectionSizeFromContents(i).height()));
    return size;
  }

 protected:
  QSize sectionSizeFromContents(int logical) const override {
    const QSize one = QHeaderView::sectionSizeFromContents(logical);
    const int width = captionWidth(logical);
    const int shown = sectionSize(logical) > 0 ? sectionSize(logical) : width;
    const int lines = std::max<int>(1, int(wrapWords(caption(logical), fontMetrics(), shown - margins()).size()));
    return {width, one.height() + (lines - 1) * fontMetrics().lineSpacing()};
  }

  void initStyleOptionForIndex(QStyleOptionHeader* option, int logical) const override {
    QHeaderView::initStyleOptionForIndex(option, logical);
    const QStringList lines = wrapWords(option->text, fontMetrics(), sectionSize(logical) - margins());
    if (lines.size() > 1) option->text = lines.join(u'\n');
  }

 private:
  QString caption(int logical) const {
    return model() ? model()->headerData(logical, Qt::Horizontal, Qt::DisplayRole).toString() : QString();
  }
  int margins() const { return 2 * style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, this) + 2; }
};

// ---------------------------------------------------------------------------------------------
// GridView

GridView::GridView(QWidget* parent)
    : QTableView(parent), own_(new Sheet(this)), sheet_(nullptr), delegate_(new CellDelegate(this)) {
  setHorizontalHeader(new GridHeader(this));
  setItemDelegate(delegate_);
  setTabKeyNavigation(false);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setSelectionBehavior(QAbstractItemView::SelectItems);
  setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                  QAbstractItemView::AnyKeyPressed);
  setWordWrap(false);
  setSortingEnabled(false);
  for (QHeaderView* h : {horizontalHeader(), verticalHeader()}) {
    h->setSectionsClickable(false);
    h->viewport()->installEventFilter(this);
  }
  verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
  connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this](int section, int, int px) {
    if (syncing_) return;
    const double advance = std::max(1, fontMetrics().horizontalAdvance(u'0'));
    syncing_ = true;
    sheet_->setUserColWidth(section + 1, std::max(0.0, (px - 6) / advance));  // the user dragged its edge
    syncing_ = false;
    emit colWidthChanged(section + 1);
  });
  focusConnection_ = connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { focusMoved(now); });
  attach(own_);
  setHeaderColors(QColor(), headerHighlightColor());
}

GridView::~GridView() {
  // The own sheet is a child and goes with the view; no signal of it may reach a half-gone view,
  // nor the focus change that the base widget's destructor announces when the view holds the focus.
  for (const auto& c : sheetConnections_) disconnect(c);
  disconnect(focusConnection_);
}

void GridView::setSheet(Sheet* sheet) { attach(sheet ? sheet : own_); }

void GridView::attach(Sheet* sheet) {
  if (sheet == sheet_) return;
  if (redrawHeld_ && sheet_) sheet_->endUpdate();
  for (const auto& c : sheetConnections_) disconnect(c);
  sheetConnections_.clear();
  editing_ = QPersistentModelIndex();
  columnsKept_ = false;  // another sheet: its columns are fitted afresh
  sheet_ = sheet;
  setModel(sheet);
  if (redrawHeld_) sheet_->beginUpdate();
  sheetConnections_ = {
      connect(sheet, &Sheet::columnLayoutChanged, this,
              [this](int col) { col < 0 ? syncColumns(0, sheet_->maxCols()) : syncColumns(col, col); }),
      connect(sheet, &Sheet::rowLayoutChanged, this,
              [this](int row) { row < 0 ? syncRows(0, sheet_->maxRows()) : syncRows(row, row); }),
      connect(sheet, &QAbstractItemModel::rowsInserted, this,
              [this](const QModelIndex&, int first, int last) {
                syncRows(first + 1, last + 1);
                fitColumnsLater();
              }),
      connect(sheet, &QAbstractItemModel::columnsInserted, this,
              [this](const QModelIndex&, int first, int last) { syncColumns(first + 1, last + 1); }),
      connect(sheet, &QAbstractItemModel::layoutChanged, this, [this] {
        syncRows(1, sheet_->maxRows());
        fitColumnsLater();
      }),
      connect(sheet, &QAbstractItemModel::modelReset, this, [this] { syncAll(); }),
      connect(sheet, &QAbstractItemModel::dataChanged, this, [this] { fitColumnsLater(); }),
      connect(sheet, &QAbstractItemModel::headerDataChanged, this, [this] { fitColumnsLater(); }),
      connect(sheet, &QAbstractItemModel::rowsRemoved, this, [this] { fitColumnsLater(); }),
      connect(sheet, &QObject::destroyed, this, [this] {
        if (sheet_ != own_) {
          sheet_ = nullptr;
          attach(own_);
        }
      }),
  };
  syncColumns(0, sheet_->maxCols());
  syncRows(0, sheet_->maxRows());
}

// ---- active cell ----

int GridView::activeRow() const {
  const QModelIndex ix = currentIndex();
  return ix.isValid() ? ix.row() + 1 : 0;
}

int GridView::activeCol() const {
  const QModelIndex ix = currentIndex();
  return ix.isValid() ? ix.column() + 1 : 0;
}

bool GridView::approveMove(int row, int col) {
  const QModelIndex cur = currentIndex();
  if (!cur.isValid() || (cur.row() + 1 == row && cur.column() + 1 == col)) return true;
  bool cancel = false;
  emit leaveCell(cur.column() + 1, cur.row() + 1, col, row, &cancel);
  return !cancel;
}

bool GridView::moveTo(int row, int col) {
  if (row == activeRow() && col == activeCol()) return true;
  if (!approveMove(row, col)) return false;
  const QModelIndex ix = sheet_->index(row - 1, col - 1);
  const auto rowsFlag =
      selectionBehavior() == SelectRows ? QItemSelectionModel::Rows : QItemSelectionModel::NoUpdate;
  selectionModel()->setCurrentIndex(ix, QItemSelectionModel::ClearAndSelect | rowsFlag);
  scrollTo(ix);
  emit cellClicked(col, row);  // the click that follows every change of the active cell
  return true;
}

bool GridView::setActiveCell(int row, int col) {
  if (row < 1 || col < 1 || row > sheet_->maxRows() || col > sheet_->maxCols()) return false;
  return moveTo(row, col);
}

bool GridView::editMode() const { return !editor_.isNull() && state() == EditingState; }

void GridView::setEditMode(bool on) {
  if (on) {
    if (!editMode() && currentIndex().isValid()) QAbstractItemView::edit(currentIndex());
  } else {
    finishEditing(true);
  }
}

void GridView::finishEditing(bool commit) {
  if (!editMode()) return;
  QWidget* editor = editor_;
  if (commit) commitData(editor);
  closeEditor(editor, QAbstractItemDelegate::NoHint);
}

void GridView::setOperationMode(OperationMode mode) {
  mode_ = mode;
  setSelectionBehavior(mode == OperationMode::Normal ? SelectItems : SelectRows);
  if (mode == OperationMode::ReadOnly) finishEditing(true);
  const QModelIndex cur = currentIndex();
  if (cur.isValid())
    selectionModel()->select(cur, QItemSelectionModel::ClearAndSelect |
                                      (mode == OperationMode::Normal ? QItemSelectionModel::NoUpdate
                                                                     : QItemSelectionModel::Rows));
}

bool GridView::canEdit(int row, int col) const {
  return mode_ != OperationMode::ReadOnly && !sheet_->isLocked(row, col);
}

// ---- header colour ----

QColor GridView::headerHighlightColor() { return QColor(255, 200, 150); }

void GridView::setHeaderColor(const QColor& color) {
  headerColor_ = color;
  applyHeaderColor();
}

void GridView::setHeaderColors(const QColor& normal, const QColor& focused) {
  headerNormal_ = normal;
  headerFocused_ = focused;
  setHeaderColor(focusWithin_ ? focused : normal);
}

void GridView::applyHeaderColor() {
  const QColor c = headerColor_.isValid() ? headerColor_ : QApplication::palette().color(QPalette::Button);
  for (QHeaderView* h : {horizontalHeader(), verticalHeader()}) {
    QPalette p = h->palette();
    p.setColor(QPalette::Button, c);
    p.setColor(QPalette::Window, c);
    h->setPalette(p);
  }
}

void GridView::focusMoved(QWidget* now) {
  const bool within = now && (now == this || isAncestorOf(now));
  if (within == focusWithin_) return;
  focusWithin_ = within;
  if (autoHighlight_) setHeaderColor(within ? headerFocused_ : headerNormal_);
  if (within)
    emit gotFocus();
  else
    emit lostFocus();
}

void GridView::focusInEvent(QFocusEvent* event) {
  QTableView::focusInEvent(event);
  focusMoved(QApplication::focusWidget());
}

void GridView::focusOutEvent(QFocusEvent* event) {
  QTableView::focusOutEvent(event);
  focusMoved(QApplication::focusWidget());
}

void GridView::setRedraw(bool on) {
  if (on == !redrawHeld_) return;
  redrawHeld_ = !on;
  if (on) {
    sheet_->endUpdate();
    viewport()->setUpdatesEnabled(true);
    viewport()->update();
  } else {
    viewport()->setUpdatesEnabled(false);
    sheet_->beginUpdate();
  }
}

// ---- user actions ----

void GridView::userToggle(int row, int col) {
  if (!canEdit(row, col) || sheet_->kind(row, col) != CellKind::Check) return;
  const QString old = sheet_->text(row, col);
  const bool tick = checkToggle_.value(col, CheckToggle::Flip) == CheckToggle::Flip
                        ? old != QLatin1String("1")
                        : old == QLatin1String("0");
  sheet_->setTicked(row, col, tick);
  emit buttonClicked(col, row);
  emit cellChanged(col, row);
}

void GridView::userPress(int row, int col) {
  if (canEdit(row, col) && sheet_->kind(row, col) == CellKind::Button) emit buttonClicked(col, row);
}

void GridView::commitText(int row, int col, const QString& typed) {
  const CellFormat& f = sheet_->format(row, col);
  QString text = typed;
  switch (f.kind) {
    case CellKind::Number:
    case CellKind::Integer:
      if (!text.isEmpty()) {
        const std::optional<double> v = mvx::text::parseRegionalDouble(text);
        const bool inRange = v && (f.min >= f.max || (*v >= f.min && *v <= f.max));
        if (!inRange) {
          QApplication::beep();
          return;
        }
      }
      break;
    case CellKind::Date: {
      // The mask gives "__.__.____" with blanks; all blank means no date.
      QString digits = text;
      digits.remove(u'_').remove(u' ');
      if (digits.isEmpty() || digits == QLatin1String("..")) {
        text.clear();
      } else {
        const QDate d = QDate::fromString(digits, QStringLiteral("dd.MM.yyyy"));
        if (!d.isValid()) {
          QApplication::beep();
          return;
        }
        text = mvx::text::formatDate(d);
      }
      break;
    }
    default:
      break;
  }
  const QString before = sheet_->text(row, col);
  columnsKept_ = true;
  sheet_->setText(row, col, text);
  if (sheet_->text(row, col) == before) return;
  editChanged_ = true;
  emit cellChanged(col, row);
}

void GridView::comboActivated(int row, int col, const QString& itemText) {
  columnsKept_ = true;
  const QString before = sheet_->text(row, col);
  sheet_->setText(row, col, itemText);
  if (sheet_->text(row, col) == before) return;
  editChanged_ = true;
  emit comboSelChanged(col, row);
  emit cellChanged(col, row);
}

// ---- keys ----

void GridView::keyboardSearch(const QString&) {
  // Typing a letter on a cell that cannot be edited does nothing; the base class would jump to
  // a matching cell behind the forms' backs.
}

bool GridView::arrowLeaves(int key) const {
  const QModelIndex cur = currentIndex();
  if (!cur.isValid()) return false;
  if (key == Qt::Key_Down) {
    for (int r = cur.row() + 1; r < sheet_->maxRows(); ++r)
      if (!isRowHidden(r)) return false;
    return true;
  }
  for (int r = cur.row() - 1; r >= 0; --r)
    if (!isRowHidden(r)) return false;
  return true;
}

void GridView::leaveGrid(bool forward) {
  finishEditing(true);
  QAbstractScrollArea::focusNextPrevChild(forward);
}

bool GridView::takesEntry(int row, int col) const {
  const CellKind kind = sheet_->kind(row, col);
  return canEdit(row, col) && kind != CellKind::Static && kind != CellKind::Button;
}

bool GridView::isEntryGrid() const {
  // Typed into or chosen in: a list whose only free cells are ticks is a selection, not an entry.
  if (mode_ == OperationMode::ReadOnly) return false;
  const int rows = sheet_->maxRows(), cols = sheet_->maxCols();
  for (int col = 1; col <= cols; ++col) {
    if (isColumnHidden(col - 1)) continue;
    for (int row = 1; row <= rows; ++row)
      if (!isRowHidden(row - 1) && takesEntry(row, col) && sheet_->kind(row, col) != CellKind::Check) return true;
  }
  return false;
}

bool GridView::tabMovesWithin() const { return tabMovesWithin_.value_or(isEntryGrid()); }

bool GridView::tabMove(bool forward) {
  const QModelIndex cur = currentIndex();
  if (!cur.isValid()) return false;
  const int rows = sheet_->maxRows(), cols = sheet_->maxCols();
  int row = cur.row() + 1, col = cur.column() + 1;
  // In an entry grid Tab goes from entry to entry, past locked and static cells.
  const bool entriesOnly = isEntryGrid();
  for (;;) {
    col += forward ? 1 : -1;
    if (col > cols) {
      col = 1;
      ++row;
    } else if (col < 1) {
      col = cols;
      --row;
    }
    if (row < 1 || row > rows) return false;
    if (!isColumnHidden(col - 1) && !isRowHidden(row - 1) && (!entriesOnly || takesEntry(row, col))) {
      moveTo(row, col);  // a refused move keeps the cell, and the focus stays in the grid
      return true;
    }
  }
}

bool GridView::focusNextPrevChild(bool next) {
  // Tab pressed on the grid (not in an editor, whose keys the delegate takes).
  if (hasFocus() && tabMovesWithin() && tabMove(next)) return true;
  return QTableView::focusNextPrevChild(next);
}

void GridView::runEnter() {
  const QModelIndex cur = currentIndex();
  const EnterAction action = cur.isValid() ? enterAction(cur.column() + 1) : enterAction_;
  if (action == EnterAction::LeaveGrid || !cur.isValid()) {
    if (action != EnterAction::None) leaveGrid(true);
    return;
  }
  const int row = cur.row() + 1, col = cur.column() + 1;
  auto nextCol = [&](int from) {
    for (int c = from + 1; c <= sheet_->maxCols(); ++c)
      if (!isColumnHidden(c - 1)) return c;
    return 0;
  };
  auto nextRow = [&](int from) {
    for (int r = from + 1; r <= sheet_->maxRows(); ++r)
      if (!isRowHidden(r - 1)) return r;
    return 0;
  };
  switch (action) {
    case EnterAction::NextRow:
      if (const int r = nextRow(row)) moveTo(r, col);
      break;
    case EnterAction::NextCol:
      if (const int c = nextCol(col)) moveTo(row, c);
      break;
    case EnterAction::NextColThenRow:
      if (const int c = nextCol(col)) {
        moveTo(row, c);
      } else if (const int r = nextRow(row)) {
        if (const int first = nextCol(0)) moveTo(r, first);
      }
      break;
    default:
      break;
  }
}

void GridView::editorKey(QWidget*, QKeyEvent* event) {
  const int key = event->key();
  const bool alt = event->modifiers() & Qt::AltModifier;
  if (auto* combo = qobject_cast<QComboBox*>(editor_.data());
      combo && alt && (key == Qt::Key_Down || key == Qt::Key_Up)) {
    combo->showPopup();
    return;
  }
  // A combo keeps its choice: the arrows move on instead of stepping through the list.
  finishEditing(true);
  setFocus(Qt::OtherFocusReason);
  switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      runEnter();
      break;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: {
      const bool forward = key == Qt::Key_Tab && !(event->modifiers() & Qt::ShiftModifier);
      if (!tabMovesWithin() || !tabMove(forward)) leaveGrid(forward);
      break;
    }
    default: {
      QKeyEvent arrow(QEvent::KeyPress, key, Qt::NoModifier);
      keyPressEvent(&arrow);
    }
  }
}

void GridView::keyPressEvent(QKeyEvent* event) {
  bool handled = false;
  emit keyDown(event, &handled);
  if (handled) {
    event->accept();
    return;
  }
  const int key = event->key();
  const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
  const QModelIndex cur = currentIndex();
  const int row = cur.row() + 1, col = cur.column() + 1;
  switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      runEnter();
      event->accept();
      return;
    case Qt::Key_Space:
      if (cur.isValid() && mods == Qt::NoModifier && sheet_->kind(row, col) == CellKind::Check) {
        userToggle(row, col);
        event->accept();
        return;
      }
      if (cur.isValid() && mods == Qt::NoModifier && sheet_->kind(row, col) == CellKind::Button) {
        userPress(row, col);
        event->accept();
        return;
      }
      break;
    case Qt::Key_Down:
    case Qt::Key_Up:
      if (mods == Qt::AltModifier && cur.isValid() && sheet_->kind(row, col) == CellKind::Combo) {
        if (canEdit(row, col) && QAbstractItemView::edit(cur, AllEditTriggers, event))
          if (auto* combo = qobject_cast<QComboBox*>(editor_.data())) combo->showPopup();
        event->accept();
        return;
      }
      if (mods == Qt::NoModifier && arrowLeaves(key)) {
        leaveGrid(key == Qt::Key_Down);
        event->accept();
        return;
      }
      break;
    case Qt::Key_Delete:
    case Qt::Key_Backspace:
      if (mods == Qt::NoModifier && !editMode() && clearCell(key == Qt::Key_Backspace)) {
        event->accept();
        return;
      }
      break;
    default:
      break;
  }
  const QModelIndex before = currentIndex();
  QTableView::keyPressEvent(event);
  const QModelIndex after = currentIndex();
  if (after.isValid() && after != before) emit cellClicked(after.column() + 1, after.row() + 1);
}

QModelIndex GridView::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) {
  const QModelIndex target = QTableView::moveCursor(action, modifiers);
  const QModelIndex cur = currentIndex();
  if (!target.isValid() || target == cur) return target;
  return approveMove(target.row() + 1, target.column() + 1) ? target : cur;
}

// Delete empties the active cell; Backspace empties it and opens its editor. True when the key
// was for a cell that holds a text (a locked one refuses it quietly, as it refuses typing).
bool GridView::clearCell(bool thenEdit) {
  const QModelIndex cur = currentIndex();
  if (!cur.isValid()) return false;
  const int row = cur.row() + 1, col = cur.column() + 1;
  switch (sheet_->kind(row, col)) {
    case CellKind::Edit:
    case CellKind::Number:
    case CellKind::Integer:
    case CellKind::Date:
    case CellKind::Combo:
      break;
    default:
      return false;
  }
  if (!canEdit(row, col)) return true;
  if (!thenEdit) {
    commitText(row, col, QString());
    return true;
  }
  if (!edit(cur, EditKeyPressed, nullptr)) return true;
  if (auto* line = qobject_cast<QLineEdit*>(editor_.data()))
    line->clear();
  else if (auto* combo = qobject_cast<QComboBox*>(editor_.data()); combo && combo->lineEdit())
    combo->lineEdit()->clear();
  return true;
}

// ---- mouse ----

void GridView::mousePressEvent(QMouseEvent* event) {
  const QModelIndex ix = indexAt(event->position().toPoint());
  if (!ix.isValid()) {
    QTableView::mousePressEvent(event);
    return;
  }
  const int row = ix.row() + 1, col = ix.column() + 1;
  if (event->button() == Qt::RightButton) {
    emit cellRightClicked(col, row);
    event->accept();
    return;
  }
  if (event->button() != Qt::LeftButton) {
    QTableView::mousePressEvent(event);
    return;
  }
  if (ix != currentIndex() && !approveMove(row, col)) {
    event->accept();
    return;
  }
  QTableView::mousePressEvent(event);
  switch (sheet_->kind(row, col)) {
    case CellKind::Check:
      userToggle(row, col);
      break;
    case CellKind::Button:
      userPress(row, col);
      break;
    case CellKind::Combo:
      if (canEdit(row, col) && !editMode()) QAbstractItemView::edit(ix);
      break;
    default:
      break;
  }
  emit cellClicked(col, row);
}

void GridView::mouseDoubleClickEvent(QMouseEvent* event) {
  const QModelIndex ix = indexAt(event->position().toPoint());
  if (!ix.isValid() || event->button() != Qt::LeftButton) {
    QTableView::mouseDoubleClickEvent(event);
    return;
  }
  if (ix != currentIndex()) {  // the second click landed elsewhere: an ordinary click there
    mousePressEvent(event);
    return;
  }
  const int row = ix.row() + 1, col = ix.column() + 1;
  // The second click of a double click is a click too: a check toggles back, a button fires.
  if (sheet_->kind(row, col) == CellKind::Check)
    userToggle(row, col);
  else if (sheet_->kind(row, col) == CellKind::Button)
    userPress(row, col);
  QTableView::mouseDoubleClickEvent(event);
  emit cellDoubleClicked(col, row);
}

void GridView::mouseMoveEvent(QMouseEvent* event) {
  // Dragging with a button held would move the active cell past leaveCell: only hover passes.
  if (event->buttons() == Qt::NoButton) QTableView::mouseMoveEvent(event);
}

bool GridView::eventFilter(QObject* watched, QEvent* event) {
  const bool top = watched == horizontalHeader()->viewport();
  const bool side = watched == verticalHeader()->viewport();
  if ((top || side) &&
      (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick)) {
    auto* mouse = static_cast<QMouseEvent*>(event);
    QHeaderView* header = top ? horizontalHeader() : verticalHeader();
    const QPoint p = mouse->position().toPoint();
    const int section = header->logicalIndexAt(p) + 1;
    if (section > 0) {
      const int col = top ? section : 0, row = top ? 0 : section;
      if (event->type() == QEvent::MouseButtonDblClick)
        emit cellDoubleClicked(col, row);
      else if (mouse->button() == Qt::RightButton)
        emit cellRightClicked(col, row);
      else if (mouse->button() == Qt::LeftButton)
        emit cellClicked(col, row);
    }
  }
  return QTableView::eventFilter(watched, event);
}

// ---- editing ----

bool GridView::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) {
  if (!index.isValid()) return false;
  const bool wasEditing = editMode();
  if (!wasEditing && !canEdit(index.row() + 1, index.column() + 1)) {
    // Not editable: let the base class see the event for anything but an editor.
    return trigger == NoEditTriggers ? QTableView::edit(index, trigger, event) : false;
  }
  if (!wasEditing) editChanged_ = false;
  const bool opened = QTableView::edit(index, trigger, event);
  if (opened && !wasEditing && editMode()) {
    editing_ = index;
    emit editModeChanged(index.column() + 1, index.row() + 1, true, false);
  }
  return opened;
}

void GridView::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) {
  const QPersistentModelIndex ix = editing_;
  editing_ = QPersistentModelIndex();
  QTableView::closeEditor(editor, QAbstractItemDelegate::NoHint);
  if (editor == editor_) editor_ = nullptr;
  if (ix.isValid()) emit editModeChanged(ix.column() + 1, ix.row() + 1, false, editChanged_);
  if (hint == QAbstractItemDelegate::EditNextItem || hint == QAbstractItemDelegate::EditPreviousItem)
    leaveGrid(hint == QAbstractItemDelegate::EditNextItem);
}

// ---- layout from the sheet ----

int GridView::widthPixels(double chars) const {
  return int(std::lround(chars * fontMetrics().horizontalAdvance(u'0'))) + 6;
}

void GridView::syncColumns(int first, int last, bool widenOnly) {
  syncing_ = true;
  for (int c = std::max(first, 0); c <= std::min(last, sheet_->maxCols()); ++c) {
    if (c == 0) {
      verticalHeader()->setVisible(!sheet_->isColHidden(0));
      continue;
    }
    if (isColumnHidden(c - 1) != sheet_->isColHidden(c)) setColumnHidden(c - 1, sheet_->isColHidden(c));
    int px = columnPixels(c);
    if (widenOnly && !sheet_->isUserColWidth(c)) px = std::max(px, columnWidth(c - 1));
    if (columnWidth(c - 1) != px) setColumnWidth(c - 1, px);
  }
  syncing_ = false;
  updateGeometries();
  updateGeometry();
}

int GridView::columnPixels(int col) const {
  const double w = sheet_->colWidth(col);
  if (sheet_->isUserColWidth(col)) return widthPixels(w);
  return std::max(w >= 0 ? widthPixels(w) : 0, neededColumnWidth(col));
}

int GridView::neededColumnWidth(int col) const {
  if (col < 1 || col > sheet_->maxCols()) return 0;
  const QFontMetrics fm = fontMetrics();
  QStyle* st = style();
  // What the delegate leaves around a text, the grid line, and a pixel each way for the rounding
  // of the text's width (the painter elides a text that misses its room by a fraction).
  const int margin = 2 * (st->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1) + 3;
  const int indicator = st->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, this) + margin;
  const int arrow = st->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
  int width = horizontalHeader()->minimumSectionSize();

  // The widest typical value the column's format allows.
  if (sheet_->maxRows() >= 1) {
    const CellFormat& f = sheet_->format(1, col);
    const auto digits = [&](double max, int fallback) {
      int n = max > 0 ? int(std::floor(std::log10(max))) + 1 : fallback;
      return std::clamp(n, 1, 9);
    };
    QString sample;
    switch (f.kind) {
      case CellKind::Edit:
        if (f.maxLength > 0 && f.maxLength <= 12) {
          sample = QString(f.maxLength, u'0');
        } else if (f.maxLength > 12 && takesEntry(1, col)) {
          // A text column the user types into (a name) holds a typical entry from the start: the
          // columns do not move once he types, so an empty one would cut what he typed.
          width = std::max(width, fm.averageCharWidth() * std::min(f.maxLength, kTypedTextCharacters) + margin);
        }
        break;
      case CellKind::Number: {
        const int n = f.max > f.min ? digits(f.max, 7) : 7;
        sample = QString(n, u'9');
        if (f.thousands)
          for (int i = n - 3; i > 0; i -= 3) sample.insert(i, u'.');
        if (f.decimals > 0) sample += u',' + QString(f.decimals, u'9');
        break;
      }
      case CellKind::Integer:
        sample = QString(f.max > f.min ? digits(f.max, 5) : 5, u'9');
        break;
      case CellKind::Date:
        sample = QStringLiteral("00.00.0000");
        break;
      case CellKind::Check:
        width = std::max(width, indicator + (f.caption.isEmpty() ? 0 : fm.horizontalAdvance(f.caption) + margin));
        break;
      case CellKind::Combo:
        for (const QString& item : f.items) width = std::max(width, fm.horizontalAdvance(item) + margin + arrow);
        break;
      default:
        break;
    }
    if (!sample.isEmpty()) width = std::max(width, fm.horizontalAdvance(sample) + margin);
  }

  // The values it holds. Laying out every text costs a shaping each; the sum of the characters'
  // advances differs from the laid-out width by kerning only, a few per cent: the texts are
  // estimated, and only those that come near the widest are laid out.
  const int rows = std::min(sheet_->maxRows(), kMeasuredRows);
  const auto extraOf = [&](CellKind kind) {
    return (kind == CellKind::Check ? indicator : 0) + (kind == CellKind::Combo || kind == CellKind::Button ? arrow : 0);
  };
  struct Estimate {
    qreal need;
    QString text;
    int extra;
  };
  std::vector<Estimate> estimates;
  qreal widest = 0;
  for (int r = 1; r <= rows; ++r) {
    if (sheet_->isRowHidden(r)) continue;
    QString text = sheet_->displayText(r, col);
    const int extra = extraOf(sheet_->kind(r, col));
    if (text.isEmpty()) {
      width = std::max(width, extra);
      continue;
    }
    const qreal estimate = estimatedWidth(text) + extra;
    if (estimate < extra) {
      width = std::max(width, fm.horizontalAdvance(text) + margin + extra);
      continue;
    }
    if (estimate < widest * 0.93 - 2) continue;  // never near the widest
    widest = std::max(widest, estimate);
    estimates.push_back({estimate, std::move(text), extra});
  }
  QHash<QString, int> laidOut;  // each text is laid out once
  for (const Estimate& e : estimates) {
    if (e.need < widest * 0.93 - 2) continue;
    auto it = laidOut.constFind(e.text);
    if (it == laidOut.constEnd()) it = laidOut.insert(e.text, fm.horizontalAdvance(e.text));
    width = std::max(width, *it + margin + e.extra);
  }

  // The caption on one line when that costs little, else wrapped on up to kHeaderLines lines.
  const auto* header = static_cast<const GridHeader*>(horizontalHeader());
  const int oneLine = header->captionWidth(col - 1, 1);
  const int twoLines = header->captionWidth(col - 1, 2);
  const int wrapped = header->captionWidth(col - 1, kHeaderLines);
  if (oneLine <= std::max(width, kNoWrapWidth)) return std::max(width, oneLine);
  if (twoLines <= std::max(width, kTwoLineWidth)) return std::max(width, twoLines);
  return std::max(width, wrapped);
}

qreal GridView::estimatedWidth(const QString& text) const {
  if (advances_.empty() || advancesFont_ != font()) {
    advancesFont_ = font();
    advances_.assign(0x400, -1);
  }
  std::optional<QFontMetricsF> metrics;
  qreal width = 0;
  for (const QChar c : text) {
    const char16_t u = c.unicode();
    if (u < 0x20 || u >= 0x400) return -1;
    qreal& advance = advances_[u];
    if (advance < 0) {
      if (!metrics) metrics.emplace(font());
      advance = metrics->horizontalAdvance(c);
    }
    width += advance;
  }
  return width;
}

void GridView::fitColumnsLater() {
  if (fitPending_) return;
  fitPending_ = true;
  QMetaObject::invokeMethod(
      this, [this] {
        if (fitPending_) fitColumns();
      },
      Qt::QueuedConnection);
}

void GridView::fitColumns() {
  fitPending_ = false;
  // The columns stay where they are while the officer works: once he has typed or chosen a value
  // the contents no longer move them (a save that reloads the rows included), and while the grid
  // is shown they only ever widen.
  if (columnsKept_) return;
  syncColumns(1, sheet_->maxCols(), isVisible());
}

void GridView::showEvent(QShowEvent* event) {
  if (fitPending_) fitColumns();
  QTableView::showEvent(event);
}

QSize GridView::minimumSizeHint() const {
  QSize least = QTableView::minimumSizeHint();
  const int whole = sizeHint().width();
  if (whole <= kNarrowGrid || allColumnsInView_) least.setWidth(std::max(least.width(), whole));
  return least;
}

QSize GridView::sizeHint() const {
  if (fitPending_) const_cast<GridView*>(this)->fitColumns();
  int width = 2 * frameWidth();
  // Visible to the view: the grid may sit on a tab not shown yet.
  if (verticalHeader()->isVisibleTo(this)) width += verticalHeader()->sizeHint().width();
  for (int c = 0; c < sheet_->maxCols(); ++c)
    if (!isColumnHidden(c)) width += columnWidth(c);
  int height = 2 * frameWidth();
  if (horizontalHeader()->isVisibleTo(this)) height += horizontalHeader()->sizeHint().height();
  int shown = 0;
  for (int r = 0; r < sheet_->maxRows() && shown < visibleRowsHint_; ++r)
    if (!isRowHidden(r)) {
      height += rowHeight(r);
      ++shown;
    }
  if (shown == 0) height += verticalHeader()->defaultSectionSize();
  // Room for the vertical scroll bar when not every row fits.
  if (shown < sheet_->maxRows()) width += verticalScrollBar()->sizeHint().width();
  // A window is never made wider than two thirds of its screen: a grid wider than that scrolls
  // sideways, and its scroll bar must not cover the last row asked for.
  if (horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff)
    if (const QScreen* ekran = screen(); ekran && width > ekran->availableGeometry().width() * 2 / 3)
      height += horizontalScrollBar()->sizeHint().height();
  return {width, height};
}

void GridView::syncRows(int first, int last) {
  syncing_ = true;
  const double dpi = logicalDpiY() > 0 ? logicalDpiY() : 96;
  for (int r = std::max(first, 0); r <= std::min(last, sheet_->maxRows()); ++r) {
    if (r == 0) {
      horizontalHeader()->setVisible(!sheet_->isRowHidden(0));
      continue;
    }
    if (isRowHidden(r - 1) != sheet_->isRowHidden(r)) setRowHidden(r - 1, sheet_->isRowHidden(r));
    const double h = sheet_->rowHeight(r);
    const int px = h >= 0 ? int(std::lround(h * dpi / 72.0)) : verticalHeader()->defaultSectionSize();
    if (rowHeight(r - 1) != px) setRowHeight(r - 1, px);
  }
  syncing_ = false;
}

}  // namespace mvx::grid
