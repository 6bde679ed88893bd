/*
 * Shows the persons of one period in a grid and hands back the number of the one picked. The
 * constructor builds the controls, fills the grid once through ListeyiDoldur and wires mouse, keys
 * and buttons to Sec or reject. Sec takes the number out of the active row, keeps it in secilen_
 * and accepts the dialog. Kaydet registers a function that runs the dialog modally and returns
 * secilen_, which stays empty when the user leaves without a choice.
 */
#include "personnel/ekran/frmPersonelSecimi.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include <QKeyEvent>

#include "common/durum/Durum.h"
#include "common/GridProcedures.h"
#include "common/Metinler.h"
#include "common/ekran/Formlar.h"
#include "personnel/PersonelListesi.h"
#include "platform/grid/view/GridView.h"
#include "platform/ui/FormBehavior.h"
#include "platform/ui/ModalDialogs.h"
#include "shell/EkranKaydi.h"

using mvx::grid::GridView;

// A blank search text becomes "*", and other texts lose their outer spaces, so " a " searches for
// "a". Both members must be set before ListeyiDoldur runs in the body.
frmPersonelSecimi::frmPersonelSecimi(const Donem& donem, const QString& SearchStr, QWidget* parent)
    : QDialog(parent), donem_(donem), arama_(SearchStr.trimmed().isEmpty() ? QStringLiteral("*") : SearchStr.trimmed()) {
  setObjectName(QStringLiteral("frmPersonelSecimi"));
  setWindowTitle(genelmodule::FormCaption(QStringLiteral("Personel Seçimi")));

  vspPersonel_ = new GridView(this);
  vspPersonel_->setObjectName(QStringLiteral("vspPersonel"));
  cmdSec_ = new QPushButton(QStringLiteral("Personel &Seç"), this);
  cmdSec_->setObjectName(QStringLiteral("cmdSec"));
  auto* cmdCikis = new QPushButton(QStringLiteral("Çı&kış (Esc)"), this);
  cmdCikis->setObjectName(QStringLiteral("cmdCikis"));
  // Push buttons in a QDialog are auto-default, so Enter could press one of them; switched off,
  // Enter is left to the grid's key handler.
  for (QPushButton* b : {cmdSec_, cmdCikis}) b->setAutoDefault(false);

  auto* dugmeler = new QHBoxLayout;
  dugmeler->addStretch();
  dugmeler->addWidget(cmdSec_);
  dugmeler->addWidget(cmdCikis);
  auto* ana = new QVBoxLayout(this);
  ana->addWidget(vspPersonel_, 1);
  ana->addLayout(dugmeler);
  resize(620, 520);

  auto& s = vspPersonel_->sheet();
  s.setMaxCols(4);
  s.setText(0, 1, QStringLiteral("Sıra No"));
  s.setText(0, 2, QStringLiteral("Adı"));
  s.setText(0, 3, QStringLiteral("Soyadı"));
  s.setText(0, 4, QStringLiteral("Görevi"));
  s.setFormat(mvx::grid::CellRange::column(1), mvx::grid::CellFormat::integer());
  s.setColWidth(1, 7);
  s.setColWidth(2, 16);
  s.setColWidth(3, 16);
  s.setColWidth(4, 24);
  s.setLockedColors(QColor(255, 255, 200));
  vspPersonel_->setOperationMode(GridView::OperationMode::Row);
  // Needs vspPersonel_ and cmdSec_ to exist already, as it fills the one and enables or disables
  // the other.
  ListeyiDoldur();

  auto* davranis = new mvx::ui::FormBehavior(this);
  davranis->bindCaptionKeys();
  davranis->setEscapeHandler([this] { reject(); });
  connect(vspPersonel_, &GridView::cellClicked, this, [this](int col, int row) {
    // Row 0 holds the headings, so a click there sorts by that column. Sorting cannot upset the
    // choice, because Sec reads the number from the row itself and not from a list position.
    if (row == 0 && col >= 1) genelmodule::SortGrid(vspPersonel_->sheet(), col);
  });
  connect(vspPersonel_, &GridView::cellDoubleClicked, this, [this](int, int row) {
    if (row >= 1) Sec();
  });
  connect(vspPersonel_, &GridView::keyDown, this, [this](QKeyEvent* e, bool* islendi) {
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
      *islendi = true;
      Sec();
    }
  });
  connect(cmdSec_, &QPushButton::clicked, this, &frmPersonelSecimi::Sec);
  connect(cmdCikis, &QPushButton::clicked, this, &QDialog::reject);
  genelmodule::CenterForm(this);
  vspPersonel_->setFocus();
}

int frmPersonelSecimi::satirSayisi() const { return vspPersonel_->sheet().maxRows(); }

void frmPersonelSecimi::ListeyiDoldur() {
  auto& s = vspPersonel_->sheet();
  const QList<Personel::ListeSatiri> liste = Personel::PersonelListesi(donem_, arama_);
  const QDate sinir = Personel::AyrilanlarSinirTarihi(donem_);
  mvx::grid::Sheet::UpdateBatch toplu(s);
  // An empty list leaves no data rows. List index i goes to row i + 1, since row 0 is the heading.
  s.setMaxRows(int(liste.size()));
  for (int i = 0; i < liste.size(); ++i) {
    const Personel::ListeSatiri& k = liste.at(i);
    const int r = i + 1;
    s.setInteger(r, 1, k.siraNo);
    s.setText(r, 2, k.ad);
    s.setText(r, 3, k.soyad);
    s.setText(r, 4, k.gorev);
    // The leaver test comes first, so a leaver who is also of a red kind gets the leaver's
    // colours. Both cases share the red background and differ only in the text colour.
    if (Personel::AyrilmisMi(k, sinir)) {
      s.setBackColor(mvx::grid::CellRange::row(r), QColor(255, 0, 0));
      s.setForeColor(mvx::grid::CellRange::row(r), QColor(0, 200, 255));
    } else if (Personel::KirmiziTur(k.ucretli)) {
      s.setBackColor(mvx::grid::CellRange::row(r), QColor(255, 0, 0));
      s.setForeColor(mvx::grid::CellRange::row(r), QColor(0, 0, 255));
    }
  }
  s.setLocked(mvx::grid::CellRange::all(), true);
  cmdSec_->setEnabled(!liste.isEmpty());
  if (!liste.isEmpty()) vspPersonel_->setActiveCell(1, 1);
}

// Works on the active row, whichever event called it. With no valid row or a number not above 0 it
// returns and the dialog stays open. This also covers Enter on an empty grid, where only the
// button is disabled.
void frmPersonelSecimi::Sec() {
  const int r = vspPersonel_->activeRow();
  if (r < 1 || r > vspPersonel_->sheet().maxRows()) return;
  const long no = long(vspPersonel_->sheet().number(r, 1));
  if (no <= 0) return;
  secilen_ = no;
  accept();
}

void frmPersonelSecimi::Kaydet() {
  Secimler::PersonelSeciciKaydet([](const Secimler::PersonelSecimIstegi& istek, QWidget* sahip) -> std::optional<long> {
    // The period is read at each call, not at registration, so the picker follows a change of
    // period.
    frmPersonelSecimi f(durum().donem, istek.AramaMetni, sahip);
    mvx::ui::execModal(f);
    return f.secilen();
  });
}
