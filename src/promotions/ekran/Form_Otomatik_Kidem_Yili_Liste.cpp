/*
 * Shows a notice listing the personnel whose seniority promotion will be made together with the
 * salary calculation. The rows come ready-made in the opening request; the dialog puts them into a
 * read-only grid and computes nothing itself. From there the user can print the list, which is
 * built from the same grid, or close the window. Closing is also the moment the choice not to see
 * the notice again is stored for the active period, provided the user has the write right.
 */
#include "promotions/ekran/Form_Otomatik_Kidem_Yili_Liste.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/durum/Durum.h"
#include "common/Metinler.h"
#include "common/ekran/Komut.h"
#include "engine/AyarOkuyuculari.h"
#include "platform/grid/view/GridView.h"
#include "platform/report/viewer/ReportViewer.h"
#include "platform/ui/FormBehavior.h"
#include "platform/ui/NamedButton.h"
#include "promotions/ArTerfiYapacakPersonel.h"

using mvx::grid::GridView;
using mvx::grid::Sheet;
namespace ui = mvx::ui;

// Without an explicit parent the dialog belongs to the window named in the request.
Form_Otomatik_Kidem_Yili_Liste::Form_Otomatik_Kidem_Yili_Liste(const EkranIstegi& istek, QWidget* parent)
    : QDialog(parent ? parent : istek.sahip), haklar_(istek.haklar) {
  setObjectName(kAd);
  setWindowTitle(genelmodule::FormCaption(QStringLiteral("Terfi Yapacak Personel Listesi")));

  auto* Label1 = new QLabel(
      QStringLiteral("Listede adı geçen personelin KIDEM TERFİ'leri Maaş hesaplamayla birlikte yapılacaktır."), this);
  Label1->setObjectName(QStringLiteral("Label1"));
  Label1->setWordWrap(true);
  auto* Label2 = new QLabel(
      QStringLiteral("%1 / %2").arg(Module_Ortak::AyAdiGetir(durum().AktifAy), durum().CalismaYili), this);
  Label2->setObjectName(QStringLiteral("Label2"));
  QFont f = Label2->font();
  f.setBold(true);
  Label2->setFont(f);
  Label2->setAlignment(Qt::AlignCenter);

  auto* fraCikis = new QGroupBox(this);
  fraCikis->setObjectName(QStringLiteral("fraCikis"));
  auto* cikisDuzeni = new QVBoxLayout(fraCikis);
  vaSpread1_ = new GridView(fraCikis);
  vaSpread1_->setObjectName(QStringLiteral("vaSpread1"));
  Sheet& s = vaSpread1_->sheet();
  s.setMaxCols(6);
  // Row 0 is the header, and column 0, hidden below, is the row header; data columns therefore run
  // from 1 to 6.
  s.setTexts(0, 1, {QStringLiteral("No"), QStringLiteral("Adı Soyadı"), QStringLiteral("Kıdem Terfi Tarihi"),
                    QStringLiteral("Fiili Terfi Tarihi"), QStringLiteral("Terfi Durumu"), QStringLiteral("Kıdem Yılı")});
  s.setColHidden(0, true);
  vaSpread1_->setOperationMode(GridView::OperationMode::ReadOnly);
  vaSpread1_->setAutoHeaderHighlight(true);
  vaSpread1_->setVisibleRowsHint(12);
  vaSpread1_->setAllColumnsInView(true);
  cikisDuzeni->addWidget(vaSpread1_);
  {
    // The inner block ends the batch as soon as the rows are in, before the rest of the window is
    // built.
    Sheet::UpdateBatch toplu(s);
    // A request without this property yields an empty list and so an empty grid.
    for (const QVariant& v : istek.ozellikler.value(QStringLiteral("Satirlar")).toList()) {
      const QVariantList satir = v.toList();
      const int r = s.appendRow();
      // Column c of the request goes to grid column c + 1. A shorter row leaves its last cells
      // blank; values beyond the sixth are ignored.
      for (int c = 0; c < std::min<int>(6, int(satir.size())); ++c) s.setText(r, c + 1, satir[c].toString());
    }
  }

  Check1_ = new QCheckBox(QStringLiteral("Bu iletiyi tekrar gösterme."), this);
  Check1_->setObjectName(QStringLiteral("Check1"));
  auto* Fra_Buttons = new QGroupBox(this);
  Fra_Buttons->setObjectName(QStringLiteral("Fra_Buttons"));
  auto* dugmeler = new QHBoxLayout(Fra_Buttons);
  auto* liste = ui::namedButton(Fra_Buttons, QStringLiteral("Command1"), QStringLiteral("&Liste Al"));
  auto* cikis = ui::namedButton(Fra_Buttons, QStringLiteral("Cmd_Cikis"), QStringLiteral("Çı&kış (Esc)"));
  dugmeler->addWidget(liste);
  dugmeler->addWidget(cikis);

  auto* alt = new QHBoxLayout;
  alt->addWidget(Check1_);
  alt->addStretch(1);
  alt->addWidget(Fra_Buttons);
  auto* ana = new QVBoxLayout(this);
  ana->addWidget(Label1);
  ana->addWidget(Label2);
  ana->addWidget(fraCikis, 1);
  ana->addLayout(alt);

  davranis_ = new ui::FormBehavior(this);
  davranis_->setWriteRight(haklar_.yazma);
  davranis_->bindKey(QKeyCombination(Qt::Key_F7), liste);
  // Escape is tied to the exit button, whose click calls close(), so the key also leads to
  // closeEvent, where the tick is stored.
  davranis_->bindKey(QKeyCombination(Qt::Key_Escape), cikis);
  davranis_->centerOverMainWindow();
  connect(liste, &QPushButton::clicked, this, &Form_Otomatik_Kidem_Yili_Liste::Command1_Click);
  connect(cikis, &QPushButton::clicked, this, &QWidget::close);
}

// The report reads the grid's sheet, so it prints what is on screen without a new query. It is a
// local object and has to outlive the viewer, which exec ensures by returning when the viewer is
// done.
void Form_Otomatik_Kidem_Yili_Liste::Command1_Click() {
  Komut::Calistir(QStringLiteral("Form_Otomatik_Kidem_Yili_Liste:Command1_Click"), [this] {
    ArTerfiYapacakPersonel rapor(vaSpread1_->sheet());
    rpt::ReportViewer::exec(rapor, this);
  }, Komut::HataDavranisi::Uyari, this);
}

void Form_Otomatik_Kidem_Yili_Liste::closeEvent(QCloseEvent* olay) {
  // The notice of the month: written only when it changes, with the write right, into an existing row.
  const bool goster = !Check1_->isChecked();
  Komut::Calistir(QStringLiteral("Form_Otomatik_Kidem_Yili_Liste:Form_Unload"), [&] {
    const Donem& d = durum().donem;
    // The right is tested first, so a user without it causes neither the read nor the write.
    if (haklar_.yazma && genelmodule::TerfiPersonelGosterAl(d) != goster) genelmodule::TerfiPersonelGosterKaydet(d, goster);
  }, Komut::HataDavranisi::Uyari, this);
  QDialog::closeEvent(olay);
}
