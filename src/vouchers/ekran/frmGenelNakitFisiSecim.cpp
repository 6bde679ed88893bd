/*
 * Lists voucher definitions in a two-column grid and acts on the chosen row in one of two ways.
 * The constructor builds the grid, ties Enter, double click and the button to cmdSec_Click, and
 * fills the rows last, from the payroll database or the template folder. In pick mode the row's
 * number is kept in secilen_ and the dialog is accepted, so the caller reads it after the modal
 * run. In standard mode the row's position goes on to frmGenelNakitFisiYukle and the list stays
 * open for another load.
 */
#include "vouchers/ekran/frmGenelNakitFisiSecim.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/ekran/Komut.h"
#include "platform/grid/view/GridView.h"
#include "platform/ui/FormBehavior.h"
#include "platform/ui/ModalDialogs.h"
#include "vouchers/NakitFisiTanimi.h"
#include "vouchers/ekran/frmGenelNakitFisiYukle.h"

using mvx::grid::CellFormat;
using mvx::grid::CellRange;

frmGenelNakitFisiSecim::frmGenelNakitFisiSecim(int bytIslemTip, const Donem& donem, bool yazmaHakki, QWidget* parent)
    : QDialog(parent), bytIslemTip_(bytIslemTip), donem_(donem), yazmaHakki_(yazmaHakki) {
  setObjectName(QStringLiteral("frmGenelNakitFisiSecim"));
  const bool standart = bytIslemTip_ == 1;
  setWindowTitle(standart ? QStringLiteral("Standart Tanım Yükle") : QStringLiteral("Nakit Fişi Seçimi"));
  auto* ana = new QVBoxLayout(this);
  vspNakitFisi_ = new mvx::grid::GridView(this);
  vspNakitFisi_->setObjectName(QStringLiteral("vspNakitFisi"));
  vspNakitFisi_->setOperationMode(mvx::grid::GridView::OperationMode::Row);
  vspNakitFisi_->setVisibleRowsHint(12);
  mvx::grid::Sheet& s = vspNakitFisi_->sheet();
  s.setMaxCols(2);
  s.setTexts(0, 1, {QStringLiteral("Kod"), QStringLiteral("Açıklama")});
  s.setFormat(CellRange::column(1), CellFormat::staticText().aligned(Qt::AlignRight));
  s.setFormat(CellRange::column(2), CellFormat::staticText());
  s.setColWidth(2, 40);
  ana->addWidget(vspNakitFisi_, 1);
  auto* alt = new QHBoxLayout;
  alt->addStretch(1);
  cmdSec_ = new QPushButton(standart ? QStringLiteral("&Yükle (Enter)") : QStringLiteral("&Seç (Enter)"), this);
  cmdSec_->setObjectName(QStringLiteral("cmdSec"));
  cmdSec_->setAutoDefault(false);
  cmdCikis_ = new QPushButton(QStringLiteral("&Çıkış (Esc)"), this);
  cmdCikis_->setObjectName(QStringLiteral("cmdCikis"));
  cmdCikis_->setAutoDefault(false);
  alt->addWidget(cmdSec_);
  alt->addWidget(cmdCikis_);
  ana->addLayout(alt);

  davranis_ = new mvx::ui::FormBehavior(this);
  davranis_->bindCaptionKeys();
  davranis_->setFocusColourEnabled(true);
  davranis_->centerOverMainWindow();
  // Enter has to choose the row here, so the grid's own Enter action is off and the handler below
  // takes the key.
  vspNakitFisi_->setEnterAction(mvx::grid::GridView::EnterAction::None);
  connect(vspNakitFisi_, &mvx::grid::GridView::keyDown, this, [this](QKeyEvent* e, bool* handled) {
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
      *handled = true;
      cmdSec_Click();
    }
  });
  // Row 0 is the heading; a double click there chooses nothing.
  connect(vspNakitFisi_, &mvx::grid::GridView::cellDoubleClicked, this, [this](int, int satir) {
    if (satir > 0) cmdSec_Click();
  });
  connect(cmdSec_, &QPushButton::clicked, this, &frmGenelNakitFisiSecim::cmdSec_Click);
  connect(cmdCikis_, &QPushButton::clicked, this, &QDialog::reject);

  // The whole list is fetched before the first row is appended, so a failed read is reported and
  // leaves no half-filled list.
  Komut::Calistir(QStringLiteral("frmGenelNakitFisiSecim:Form_Load"), [&] {
    const QList<std::pair<int, QString>> liste =
        standart ? NakitFisi::StandartTanimlar(donem_.ProgramYolu) : NakitFisi::TanimListesi(donem_.BordroDb);
    for (const auto& [kod, ad] : liste) {
      const int r = s.appendRow();
      // Standard definitions are chosen by position, so their code is not written and the empty
      // column is hidden further down.
      if (!standart) s.setText(r, 1, QString::number(kod));
      s.setText(r, 2, ad);
    }
  }, Komut::HataDavranisi::Uyari, this);
  s.setColHidden(1, standart);
  // Column 2 is visible in both modes, column 1 is not.
  if (s.maxRows() > 0) vspNakitFisi_->setActiveCell(1, 2);
}

void frmGenelNakitFisiSecim::cmdSec_Click() {
  const int r = vspNakitFisi_->activeRow();
  // With an empty list there is no valid active row, and the click has no effect.
  if (r < 1 || r > vspNakitFisi_->sheet().maxRows()) return;
  if (bytIslemTip_ == 0) {
    secilen_ = vspNakitFisi_->sheet().text(r, 1).toInt();
    accept();
    return;
  }
  // The offer is one above the highest stored number: after 12 it is 13. If the read fails, 1
  // stays as the offer, and the next dialog still asks before it replaces an existing definition.
  int yeniKod = 1;
  Komut::Calistir(QStringLiteral("frmGenelNakitFisiSecim:cmdSec_Click"),
                  [&] { yeniKod = NakitFisi::EnBuyukKod(donem_.BordroDb) + 1; }, Komut::HataDavranisi::Uyari, this);
  // The rows were appended in list order, so row r is also the definition's position, counted from
  // 1.
  frmGenelNakitFisiYukle yukle(0, r, yeniKod, donem_, yazmaHakki_, this);
  mvx::ui::execModal(yukle);
}
