/*
 * Shows four lists of caption and value pairs side by side in one grid, lets the user change the
 * values that are not read-only, and returns the result. The constructor copies the lists into the
 * sheet, and Cmd_Tamam_Click reads the same cells back by the same positions, so both sides must
 * agree on list order and columns. Sor wraps the whole run: it builds the dialog, executes it
 * modally and gives the values only after an accepted close.
 */
#include "bank/ekran/Form_Disket_Hazirlama_On_Bilgileri.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/Metinler.h"
#include "platform/grid/view/GridView.h"
#include "platform/ui/FormBehavior.h"
#include "platform/ui/ModalDialogs.h"

using mvx::grid::CellFormat;
using mvx::grid::CellRange;
using mvx::grid::GridView;
using mvx::grid::Sheet;

namespace {

// The caption column of each list (its value stands right of it): first institution record,
// general, result, second institution record.
constexpr int kBaslikSutunu[4] = {2, 5, 8, 11};

// The index matches kBaslikSutunu, and Cmd_Tamam_Click repeats this order for its writable lists;
// a change in one place must be made in the others.
const QList<Banka::OnBilgiAlani>& liste(const Banka::OnBilgiler& b, int i) {
  switch (i) {
    case 0: return b.kurum1;
    case 1: return b.genel;
    case 2: return b.sonuc;
    default: return b.kurum2;
  }
}

}  // namespace

Form_Disket_Hazirlama_On_Bilgileri::Form_Disket_Hazirlama_On_Bilgileri(const Banka::OnBilgiler& bilgiler,
                                                                       QWidget* parent)
    : QDialog(parent), bilgiler_(bilgiler) {
  setObjectName(QStringLiteral("Form_Disket_Hazirlama_On_Bilgileri"));
  setWindowTitle(genelmodule::FormCaption(QStringLiteral("DİSKET HAZIRLAMA ÖN BİLGİLER")));

  grid_ = new GridView(this);
  grid_->setObjectName(QStringLiteral("Sp_On_Bilgi"));
  Sheet& s = grid_->sheet();
  s.setMaxCols(12);
  s.setTexts(0, 1,
             {QStringLiteral("Kod"), QStringLiteral("Kuruma Ait Bilgiler"), QStringLiteral("Değer"),
              QStringLiteral("Kod"), QStringLiteral("Genel Bilgiler"), QStringLiteral("Değer"), QStringLiteral("Kod"),
              QStringLiteral("Sonuç Bilgileri"), QStringLiteral("Değer"), QStringLiteral("Kod"),
              QStringLiteral("Kuruma Ait Bilgiler2"), QStringLiteral("Değer")});
  for (int kod : {1, 4, 7, 10}) s.setColHidden(kod, true);
  s.setLockedColors(QColor(255, 255, 200));
  s.setMaxRows(bilgiler_.satirSayisi());
  s.setFormat(CellRange::all(), CellFormat::edit(60));
  // Everything is locked first and the loop then opens single value cells, so captions and the
  // unused cells below a shorter list stay locked.
  s.setLocked(CellRange::all(), true);
  for (int i = 0; i < 4; ++i) {
    // For i = 1 the captions go to column 5 and the values to column 6; entry k = 0 lands on row 1
    // because row 0 holds the headings.
    const int c = kBaslikSutunu[i];
    s.setColWidth(c, 22);
    s.setColWidth(c + 1, 18);
    const QList<Banka::OnBilgiAlani>& l = liste(bilgiler_, i);
    for (int k = 0; k < l.size(); ++k) {
      s.setText(k + 1, c, l[k].baslik);
      s.setText(k + 1, c + 1, l[k].deger);
      s.setLocked(CellRange::cell(k + 1, c + 1), l[k].saltOkunur);
    }
  }
  grid_->setEnterAction(GridView::EnterAction::NextRow);
  grid_->setVisibleRowsHint(std::max(6, std::min(15, s.maxRows())));

  auto* tamam = new QPushButton(QStringLiteral("&Tamam"), this);
  tamam->setObjectName(QStringLiteral("Cmd_Tamam"));
  tamam->setAutoDefault(false);
  connect(tamam, &QPushButton::clicked, this, &Form_Disket_Hazirlama_On_Bilgileri::Cmd_Tamam_Click);
  auto* alt = new QHBoxLayout;
  alt->addStretch();
  alt->addWidget(tamam);
  auto* ana = new QVBoxLayout(this);
  ana->addWidget(grid_, 1);
  ana->addLayout(alt);

  davranis_ = new mvx::ui::FormBehavior(this);
  davranis_->bindCaptionKeys();
  davranis_->centerOverMainWindow();
}

Form_Disket_Hazirlama_On_Bilgileri::~Form_Disket_Hazirlama_On_Bilgileri() = default;

void Form_Disket_Hazirlama_On_Bilgileri::Cmd_Tamam_Click() {
  const Sheet& s = grid_->sheet();
  // Works on a copy, so read-only fields keep the value they came with and bilgiler_ stays as it
  // was passed in.
  Banka::OnBilgiler okunan = bilgiler_;
  for (int i = 0; i < 4; ++i) {
    QList<Banka::OnBilgiAlani>& l = i == 0 ? okunan.kurum1 : i == 1 ? okunan.genel : i == 2 ? okunan.sonuc : okunan.kurum2;
    for (int k = 0; k < l.size(); ++k)
      if (!l[k].saltOkunur) l[k].deger = s.text(k + 1, kBaslikSutunu[i] + 1);
  }
  degerler_ = Banka::OnBilgiDegerleri(okunan);
  accept();
}

std::optional<Banka::DisketDegerleri> Form_Disket_Hazirlama_On_Bilgileri::Sor(const Banka::OnBilgiler& bilgiler,
                                                                             QWidget* sahip) {
  Form_Disket_Hazirlama_On_Bilgileri f(bilgiler, sahip);
  if (mvx::ui::execModal(f) != QDialog::Accepted) return std::nullopt;
  // The dialog is a local object, so the values are copied out before it is destroyed.
  return f.degerler();
}
