/*
 * Offers rows of text in a grid laid over a form and hands the picked row back as a signal. The
 * caller fills the grid, names the frames to lock and shows the panel; hiding it unlocks them.
 * Double click, Enter and the added pick buttons meet in sec(), which reads the row, closes the
 * panel and then emits. The frames are held as guarded pointers, so one deleted in the meantime is
 * skipped.
 */
#include "bank/ekran/SecimPaneli.h"

#include <QHBoxLayout>
#include <QHideEvent>
#include <QKeyEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/grid/view/GridView.h"
#include "platform/ui/WindowPlacement.h"

using mvx::grid::GridView;
using mvx::grid::Sheet;

SecimPaneli::SecimPaneli(const QString& ad, const QString& baslik, const QString& gridAdi, const QString& dugmeAdi,
                         const QStringList& basliklar, int gorunenSutun, QWidget* form)
    : QGroupBox(baslik, form) {
  setObjectName(ad);
  grid_ = new GridView(this);
  grid_->setObjectName(gridAdi);
  Sheet& s = grid_->sheet();
  s.setMaxCols(int(basliklar.size()));
  s.setTexts(0, 1, basliklar);
  // Hidden columns still hold text: with 5 headers and gorunenSutun 2, columns 3 to 5 are out of
  // sight, yet sec() passes them on.
  for (int c = gorunenSutun + 1; c <= s.maxCols(); ++c) s.setColHidden(c, true);
  s.setFormat(mvx::grid::CellRange::column(1), mvx::grid::CellFormat::integer());
  s.setColWidth(1, 8);
  if (gorunenSutun >= 2) s.setColWidth(2, 36);
  grid_->setOperationMode(GridView::OperationMode::Row);
  grid_->setVisibleRowsHint(10);
  cikis_ = new QPushButton(QStringLiteral("Çı&kış"), this);
  cikis_->setObjectName(dugmeAdi);
  // Inside a dialog an auto-default button would take Enter, which here picks a row.
  cikis_->setAutoDefault(false);
  dugmeler_ = new QHBoxLayout;
  dugmeler_->addStretch();
  dugmeler_->addWidget(cikis_);
  auto* ana = new QVBoxLayout(this);
  ana->addWidget(grid_, 1);
  ana->addLayout(dugmeler_);

  connect(cikis_, &QPushButton::clicked, this, &SecimPaneli::kapat);
  connect(grid_, &GridView::cellDoubleClicked, this, [this](int, int satir) {
    // Row 0 is the header.
    if (satir >= 1) sec(satir);
  });
  connect(grid_, &GridView::cellClicked, this, [this](int sutun, int satir) {
    if (satir != 0 || sutun < 1) return;
    // Filled rows sorted by the column, the empty padding kept at the end.
    Sheet& s = grid_->sheet();
    // The last row whose first cell is neither blank nor "0". First cells "12", "7", "", "" give
    // 2, so rows 1 and 2 are sorted.
    int dolu = 0;
    for (int r = 1; r <= s.maxRows(); ++r)
      if (!s.text(r, 1).trimmed().isEmpty() && s.text(r, 1).trimmed() != u"0") dolu = r;
    if (dolu > 1) s.sortRows({{sutun, Qt::AscendingOrder}}, 1, dolu);
  });
  connect(grid_, &GridView::keyDown, this, [this](QKeyEvent* e, bool* islendi) {
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
      if (grid_->activeRow() >= 1) sec(grid_->activeRow());
      *islendi = true;
    } else if (e->key() == Qt::Key_Escape) {
      kapat();
      *islendi = true;
    }
  });
  mvx::ui::makePanel(this, baslik, false);
  hide();
}

void SecimPaneli::doldur(const QList<QStringList>& satirlar, int enAz) {
  Sheet& s = grid_->sheet();
  Sheet::UpdateBatch toplu(s);
  // Dropping the old rows first makes appendRow() start again at row 1.
  s.setMaxRows(0);
  for (const QStringList& satir : satirlar) s.setTexts(s.appendRow(), 1, satir);
  s.ensureMinRows(enAz);
}

QPushButton* SecimPaneli::secmeDugmesiEkle(const QString& ad, const QString& yazi) {
  auto* b = new QPushButton(yazi, this);
  b->setObjectName(ad);
  b->setAutoDefault(false);
  // Inserting at the place of cikis_ keeps added buttons in the order of their calls, with the
  // exit button last.
  dugmeler_->insertWidget(dugmeler_->indexOf(cikis_), b);
  connect(b, &QPushButton::clicked, this, [this] {
    if (grid_->activeRow() >= 1) sec(grid_->activeRow());
  });
  return b;
}

void SecimPaneli::goster(const QWidget* dugme, const QString& baslik) {
  if (!baslik.isEmpty()) {
    setTitle(baslik);
    setWindowTitle(baslik);
  }
  for (QWidget* w : kapatilacaklar_)
    if (w) w->setEnabled(false);
  mvx::ui::showPanel(this, dugme);
  grid_->setFocus();
  // An empty list has no cell to activate.
  if (grid_->sheet().maxRows() >= 1) grid_->setActiveCell(1, 1);
}

void SecimPaneli::kapat() {
  hide();
  for (QWidget* w : kapatilacaklar_)
    if (w) w->setEnabled(true);
}

void SecimPaneli::hideEvent(QHideEvent* olay) {
  QGroupBox::hideEvent(olay);
  if (olay->spontaneous()) return;  // the window minimised: the panel comes back with it
  for (QWidget* w : kapatilacaklar_)
    if (w) w->setEnabled(true);
}

void SecimPaneli::sec(int satir) {
  const Sheet& s = grid_->sheet();
  QStringList l;
  for (int c = 1; c <= s.maxCols(); ++c) l << s.text(satir, c);
  // The texts are already copied, and the signal goes out last, so a receiver finds the frames
  // enabled.
  kapat();
  emit secildi(l);
}
