/*
 * Builds the dialogs over the voucher's detail lists, which work on the caller's sheet itself and
 * not on a copy. The base class sets up the grid, the column widths and the exit button, and that
 * button calls the virtual kapatirken before it accepts. The union dialog uses this hook to write
 * its list to a grid file and also lets the list grow from the keyboard. The pension dialog keeps
 * the empty hook, so it writes no file. The sheet is held by reference and must outlive the
 * dialog.
 */
#include "vouchers/ekran/frmGenelNakitFisiSendika.h"

#include <QDir>
#include <QHeaderView>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/grid/GridFile.h"
#include "platform/grid/Sheet.h"
#include "platform/grid/view/GridView.h"
#include "platform/message/MessageService.h"
#include "platform/ui/FormBehavior.h"

frmGenelNakitFisiDetayi::frmGenelNakitFisiDetayi(const QString& ad, const QString& baslik, mvx::grid::Sheet& liste,
                                                 QWidget* parent)
    : QDialog(parent), liste_(liste) {
  setObjectName(ad);
  setWindowTitle(baslik);
  auto* ana = new QVBoxLayout(this);
  vspDetay_ = new mvx::grid::GridView(this);
  vspDetay_->setObjectName(QStringLiteral("vspDetay"));
  // Edits land in the voucher's own list at once, so there is nothing to hand back on closing and
  // nothing to undo.
  vspDetay_->setSheet(&liste_);
  vspDetay_->setVisibleRowsHint(10);
  // Room for ten rows and two heading heights: with rows of 24 and a heading of 26 pixels, 240 +
  // 52 = 292.
  vspDetay_->setMinimumHeight(vspDetay_->verticalHeader()->defaultSectionSize() * 10 +
                              vspDetay_->horizontalHeader()->sizeHint().height() * 2);
  for (int c = 1; c <= 10; ++c) liste_.setColWidth(c, 6);
  liste_.setColWidth(11, 12);
  liste_.setColWidth(12, 12);
  liste_.setColWidth(13, 36);
  ana->addWidget(vspDetay_, 1);
  auto* alt = new QHBoxLayout;
  alt->addStretch(1);
  cmdCikis_ = new QPushButton(QStringLiteral("&Çıkış (Esc)"), this);
  cmdCikis_->setObjectName(QStringLiteral("cmdCikis"));
  cmdCikis_->setAutoDefault(false);
  alt->addWidget(cmdCikis_);
  ana->addLayout(alt);
  davranis_ = new mvx::ui::FormBehavior(this);
  davranis_->bindCaptionKeys();
  davranis_->setFocusColourEnabled(true);
  davranis_->centerOverMainWindow();
  // The hook runs before accept, while the dialog is still open and can be the parent of a
  // warning.
  connect(cmdCikis_, &QPushButton::clicked, this, [this] {
    kapatirken();
    accept();
  });
}

frmGenelNakitFisiSendika::frmGenelNakitFisiSendika(mvx::grid::Sheet& liste, const QString& programYolu, QWidget* parent)
    : frmGenelNakitFisiDetayi(QStringLiteral("frmGenelNakitFisiSendika"), QStringLiteral("Sendika Detayı"), liste,
                              parent),
      programYolu_(programYolu) {
  // A new row: Down on the last row, or Enter in the last cell of the last row.
  connect(vspDetay_, &mvx::grid::GridView::keyDown, this, [this](QKeyEvent* e, bool* handled) {
    // An empty list counts as standing on the last row, so Down can create the first one. Enter
    // must also be in the last column: with 13 columns, Enter in column 12 adds nothing.
    const bool sonSatir = vspDetay_->activeRow() == liste_.maxRows() || liste_.maxRows() == 0;
    const bool asagi = e->key() == Qt::Key_Down;
    const bool enter = (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) &&
                       vspDetay_->activeCol() == liste_.maxCols();
    if (sonSatir && (asagi || enter)) {
      const int r = liste_.appendRow();
      vspDetay_->setActiveCell(r, 1);
      *handled = true;
    }
  });
}

// Copies the texts into a temporary sheet and saves that one, so columns 11 to 13 stay out of the
// file and the shown list is not cut down.
void frmGenelNakitFisiSendika::kapatirken() {
  // Columns 1 to 10 of every row, the layout included.
  mvx::grid::Sheet kopya(liste_.maxRows(), 10);
  for (int r = 1; r <= liste_.maxRows(); ++r)
    for (int c = 1; c <= 10; ++c) kopya.setText(r, c, liste_.text(r, c));
  const QString yol = programYolu_ + u'/' + kIzgaraDosyasi;
  // A failed write is reported but does not hold the dialog; the rows remain in the voucher's
  // sheet.
  if (!mvx::grid::saveGridFile(kopya, yol, mvx::grid::GridFileContent::Layout))
    mvx::ui::warning(QStringLiteral("%1 dosyasına yazılamadı.").arg(QDir::toNativeSeparators(yol)), {}, this);
}

frmGenelNakitFisiBes::frmGenelNakitFisiBes(mvx::grid::Sheet& liste, QWidget* parent)
    : frmGenelNakitFisiDetayi(QStringLiteral("frmGenelNakitFisiBes"),
                              QStringLiteral("BİREYSEL EMEKLİLİK ŞİRKETLER DETAYI"), liste, parent) {}
