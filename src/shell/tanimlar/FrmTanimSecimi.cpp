/*
 * Lets the user pick one code from a reference table. The constructor reads the table once into a
 * read-only grid; typing in either box moves the cursor to a match in that box's column, and a
 * click on a caption sorts the rows. The button or a double click runs sec, which copies the
 * active row into secim_ and accepts the dialog, while Escape and the exit button reject it
 * without copying.
 */
#include "shell/tanimlar/FrmTanimSecimi.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/durum/Durum.h"
#include "common/ekran/Formlar.h"
#include "common/GridProcedures.h"
#include "platform/grid/view/GridView.h"
#include "platform/ui/FormBehavior.h"
#include "shell/kayit/TanimKodlari.h"

using mvx::grid::GridView;

frm_Tanim_Secimi::frm_Tanim_Secimi(const QString& tablo, QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frm_Tanim_Secimi"));
  // A reference to the member, so the table name set here and the choice made later in sec land in
  // the same record.
  TanimSecimiKaydi& secim = secim_;
  secim.TabloAdi = tablo;
  setWindowTitle(Tanimlar::SecimBasligi(secim.TabloAdi));

  txtKod_ = new QLineEdit(this);
  txtKod_->setObjectName(QStringLiteral("txtKod"));
  txtTanim_ = new QLineEdit(this);
  txtTanim_->setObjectName(QStringLiteral("txtTanim"));
  grid_ = new GridView(this);
  grid_->setObjectName(QStringLiteral("grdTanim"));
  auto* cmdSec = new QPushButton(QStringLiteral("SEÇ"), this);
  cmdSec->setObjectName(QStringLiteral("cmdSec"));
  auto* cmdCikis = new QPushButton(QStringLiteral("ÇIKIŞ"), this);
  cmdCikis->setObjectName(QStringLiteral("cmdCikis"));
  // Enter in a search box must not press a button and close the dialog in the middle of typing.
  for (QPushButton* b : {cmdSec, cmdCikis}) b->setAutoDefault(false);

  auto* arama = new QHBoxLayout;
  arama->addWidget(txtKod_, 1);
  arama->addWidget(txtTanim_, 3);
  auto* dugmeler = new QHBoxLayout;
  dugmeler->addStretch();
  dugmeler->addWidget(cmdSec);
  dugmeler->addWidget(cmdCikis);
  auto* ana = new QVBoxLayout(this);
  ana->addLayout(arama);
  ana->addWidget(grid_, 1);
  ana->addLayout(dugmeler);
  resize(640, 480);

  auto& s = grid_->sheet();
  s.setMaxCols(2);
  s.setText(0, 1, QStringLiteral("Kodu"));
  s.setText(0, 2, QStringLiteral("Tanımı"));
  s.setColWidth(1, 12);
  s.setColWidth(2, 60);
  grid_->setOperationMode(GridView::OperationMode::ReadOnly);
  // KodSec names only listed tables; a form made for any other table lists nothing.
  const QList<Tanimlar::TanimSatiri> satirlar =
      Tanimlar::KodTablosuAdi(secim.TabloAdi).isEmpty()
          ? QList<Tanimlar::TanimSatiri>()
          : Tanimlar::KodTablosuOku(durum().SabitDb, secim.TabloAdi);
  {
    mvx::grid::Sheet::UpdateBatch toplu(s);
    // Rows count from 1 and the list from 0, so list entry 0 goes into row 1.
    s.setMaxRows(int(satirlar.size()));
    for (int i = 0; i < satirlar.size(); ++i) {
      s.setText(i + 1, 1, satirlar.at(i).kod);
      s.setText(i + 1, 2, satirlar.at(i).aciklama);
    }
  }
  // The first row starts out active, so the select button has a row to take even before the user
  // moves.
  if (s.maxRows() >= 1) grid_->setActiveCell(1, 1);

  auto* davranis = new mvx::ui::FormBehavior(this);
  davranis->setEscapeHandler([this] { reject(); });
  connect(grid_, &GridView::cellClicked, this, [this](int col, int row) {
    // Row 0 is the caption row. The double click below ignores it, so sorting does not choose a
    // code.
    if (row == 0 && col >= 1) genelmodule::SortGrid(grid_->sheet(), col);
  });
  connect(grid_, &GridView::cellDoubleClicked, this, [this](int, int row) {
    if (row >= 1) sec();
  });
  connect(txtKod_, &QLineEdit::textChanged, this, [this](const QString& t) { ara(1, t); });
  connect(txtTanim_, &QLineEdit::textChanged, this, [this](const QString& t) { ara(2, t); });
  connect(cmdSec, &QPushButton::clicked, this, &frm_Tanim_Secimi::sec);
  connect(cmdCikis, &QPushButton::clicked, this, &QDialog::reject);
  genelmodule::CenterForm(this);
}

// Returns 0 for an empty grid, whatever the grid reports as active, so that sec does not read a
// row that is not there.
int frm_Tanim_Secimi::aktifSatir() const { return grid_->sheet().maxRows() >= 1 ? grid_->activeRow() : 0; }

// The texts are collected from the grid at each keystroke, so positions match the order on screen
// even after a sort. When nothing matches, the cursor stays where it was.
void frm_Tanim_Secimi::ara(int sutun, const QString& metin) {
  const auto& s = grid_->sheet();
  QStringList metinler;
  metinler.reserve(s.maxRows());
  for (int r = 1; r <= s.maxRows(); ++r) metinler.append(s.text(r, sutun));
  const int konum = Tanimlar::AramaKonumu(metinler, metin);
  if (konum < 0 || konum >= metinler.size()) return;
  grid_->setEditMode(false);
  grid_->setActiveCell(konum + 1, sutun);
  grid_->selectRow(konum);
}

// Accepts the dialog with or without a row; on an empty list the chosen code and description in
// secim_ keep the values they had.
void frm_Tanim_Secimi::sec() {
  const int satir = aktifSatir();
  if (satir >= 1) {
    TanimSecimiKaydi& secim = secim_;
    secim.SecilenKod = grid_->sheet().text(satir, 1).trimmed();
    secim.SecilenTanim = grid_->sheet().text(satir, 2).trimmed();
  }
  accept();
}
