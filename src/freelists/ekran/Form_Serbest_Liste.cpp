/*
 * Shows the page engine's pages on screen and sends them to a printer. The preview form owns the
 * engine; a change of page or zoom goes through Hazirla, which hands the page to the picture
 * widget and lets Kontrol refresh the label and buttons. The print dialog holds a reference to
 * that same engine, so it must not outlive the preview. Screen and paper share rpt::paintPage and
 * differ in the scale passed to it, which is device pixels per twip (1440 twips to the inch).
 */
#include "freelists/ekran/Form_Serbest_Liste.h"

#include "platform/message/MessageService.h"
#include "platform/report/Painter.h"
#include "platform/ui/BusyCursor.h"
#include "platform/ui/FormBehavior.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace mvx::serbest;
namespace ui = mvx::ui;

namespace {

// Pixels per twip on the screen at display ratio 1.
double ekranOrani(const QWidget* w) { return w->logicalDpiX() / 1440.0; }

// One slot for the whole program, created empty at first use. While it is empty, Tamam_Click
// builds real printers by name.
Form_Serbest_Yazdir::YaziciUretici& uretici() {
  static Form_Serbest_Yazdir::YaziciUretici u;
  return u;
}

}  // namespace

SerbestSayfaResmi::SerbestSayfaResmi(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("Pic_Liste"));
  setAutoFillBackground(true);
  QPalette p = palette();
  p.setColor(QPalette::Window, Qt::white);
  setPalette(p);
}

// Keeps its own copy of the page for later repaints and fixes the widget's size, which gives the
// scroll area its range. At 96 dpi and zoom 0.6 a twip is 0.04 pixel, so a page 11906 twips wide
// gives 476.24, cut to 476, plus 1 = 477 pixels; the added pixel makes up for the cut.
void SerbestSayfaResmi::goster(const rpt::Page& sayfa, double oran) {
  sayfa_ = sayfa;
  oran_ = oran;
  const double px = ekranOrani(this) * oran_;
  setFixedSize(int(sayfa_.size.width() * px) + 1, int(sayfa_.size.height() * px) + 1);
  update();
}

void SerbestSayfaResmi::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), Qt::white);
  // The scale must be the one goster used for the size, or the picture would not fill the widget.
  rpt::paintPage(p, sayfa_, ekranOrani(this) * oran_);
}

// The list is held by reference and must outlive the form, while the settings are copied. The
// engine is built from these two members, so they have to stay declared before motor_ in the
// class.
Form_Serbest_Liste::Form_Serbest_Liste(QWidget* parent, const Listeleme& liste, const SayfaAyari& ayar)
    : QDialog(parent), liste_(liste), ayar_(ayar), motor_(liste_, ayar_) {
  setObjectName(kAd);
  setWindowTitle(QStringLiteral("Döküm Önizleme"));
  Cmb_Oran_ = new QComboBox(this);
  Cmb_Oran_->setObjectName(QStringLiteral("Cmb_Oran"));
  for (int i = 10; i <= 100; i += 10) Cmb_Oran_->addItem(QStringLiteral("%%1").arg(i));
  Pic_Back_ = new QScrollArea(this);
  Pic_Back_->setObjectName(QStringLiteral("Pic_Back"));
  Pic_Back_->setBackgroundRole(QPalette::Dark);
  Pic_Liste_ = new SerbestSayfaResmi(Pic_Back_);
  Pic_Back_->setWidget(Pic_Liste_);
  Lbl_Sayfa_Numarasi_ = new QLabel(this);
  Lbl_Sayfa_Numarasi_->setObjectName(QStringLiteral("Lbl_Sayfa_Numarasi"));
  const QString ipuclari[4] = {QStringLiteral("En Baş Sayfaya Gider"), QStringLiteral("Bir Önceki Sayfa"),
                               QStringLiteral("Bir Sonraki Sayfa"), QStringLiteral("En Son Sayfaya Gider")};
  const QString yazilar[4] = {QStringLiteral("|<"), QStringLiteral("<"), QStringLiteral(">"), QStringLiteral(">|")};
  auto* ust = new QHBoxLayout;
  for (int i = 0; i < 4; ++i) {
    auto* b = new QPushButton(yazilar[i], this);
    b->setObjectName(QStringLiteral("Cmd_Sayfa_Degistirme_%1").arg(i));
    b->setToolTip(ipuclari[i]);
    // Buttons in a QDialog are auto-default unless told otherwise; this keeps Enter from pressing
    // one of them.
    b->setAutoDefault(false);
    Cmd_Sayfa_Degistirme_[i] = b;
    ust->addWidget(b);
    connect(b, &QPushButton::clicked, this, [this, i] { Cmd_Sayfa_Degistirme_Click(i); });
  }
  ust->addWidget(Lbl_Sayfa_Numarasi_);
  ust->addStretch(1);
  ust->addWidget(Cmb_Oran_);
  Cmd_Yazdir_ = new QPushButton(QStringLiteral("Yazdır (F7)"), this);
  Cmd_Yazdir_->setObjectName(QStringLiteral("Cmd_Yazdir"));
  Cmd_Cikis_ = new QPushButton(QStringLiteral("Çı&kış(Esc)"), this);
  Cmd_Cikis_->setObjectName(QStringLiteral("Cmd_Cikis"));
  for (QPushButton* b : {Cmd_Yazdir_, Cmd_Cikis_}) {
    b->setAutoDefault(false);
    ust->addWidget(b);
  }
  auto* ana = new QVBoxLayout(this);
  ana->addLayout(ust);
  ana->addWidget(Pic_Back_, 1);

  davranis_ = new ui::FormBehavior(this);
  davranis_->bindCaptionKeys();
  connect(Cmd_Yazdir_, &QPushButton::clicked, this, &Form_Serbest_Liste::Cmd_Yazdir_Click);
  connect(Cmd_Cikis_, &QPushButton::clicked, this, &QDialog::reject);
  connect(Cmb_Oran_, &QComboBox::activated, this, &Form_Serbest_Liste::oranSec);
  Cmb_Oran_->setCurrentIndex(5);
  // Selecting an entry in code does not send activated, so the handler is called by hand. Index 5
  // is 60%, and this call also draws the first page.
  oranSec(5);
  setWindowState(windowState() | Qt::WindowMaximized);
}

QString Form_Serbest_Liste::sayfaEtiketi() const { return Lbl_Sayfa_Numarasi_->text(); }

// Index 0 gives 0.1 and index 9 gives 1.0, so the formula depends on the list running from 10% to
// 100% in steps of 10. The current page is kept and redrawn.
void Form_Serbest_Liste::oranSec(int index) {
  oran_ = (index + 1) * 10 / 100.0;
  Hazirla(sayfa_);
}

// The number is used as given, so callers keep it in range. sayfa_ is set before Kontrol runs
// because the label and the buttons are worked out from it.
void Form_Serbest_Liste::Hazirla(int no) {
  ui::BusyCursor kum;
  sayfa_ = no;
  Pic_Liste_->goster(motor_.sayfa(no), oran_);
  Kontrol();
}

// On page 1 of 3 the two backward buttons are off and the two forward ones on; on page 3 it is the
// reverse. With one page or none, all four are off.
void Form_Serbest_Liste::Kontrol() {
  const int n = motor_.sayfaSayisi();
  Lbl_Sayfa_Numarasi_->setText(QStringLiteral("Sayfa : %1 / %2").arg(sayfa_).arg(n));
  const bool tek = n <= 1;
  Cmd_Sayfa_Degistirme_[0]->setEnabled(!tek && sayfa_ > 1);
  Cmd_Sayfa_Degistirme_[1]->setEnabled(!tek && sayfa_ > 1);
  Cmd_Sayfa_Degistirme_[2]->setEnabled(!tek && sayfa_ < n);
  Cmd_Sayfa_Degistirme_[3]->setEnabled(!tek && sayfa_ < n);
}

// The buttons' order is first, previous, next, last. Steps stop at the ends: next on page 3 of 3
// gives min(3, 4) = 3.
void Form_Serbest_Liste::Cmd_Sayfa_Degistirme_Click(int index) {
  const int n = motor_.sayfaSayisi();
  int s = sayfa_;
  switch (index) {
    case 0: s = 1; break;
    case 1: s = std::max(1, sayfa_ - 1); break;
    case 2: s = std::min(n, sayfa_ + 1); break;
    case 3: s = n; break;
    default: break;
  }
  // With a page count of 0, "next" and "last" come out as 0; this raises them to 1.
  Hazirla(std::max(1, s));
}

void Form_Serbest_Liste::Cmd_Yazdir_Click() {
  Form_Serbest_Yazdir yazdir(this, motor_);
  // The dialog's constructor has already reported a missing printer, so nothing more is shown
  // here.
  if (yazdir.yaziciVar()) yazdir.exec();
}

// Replaces the printer source for later print jobs; passing an empty function brings back the real
// printers.
void Form_Serbest_Yazdir::yaziciUreticiKoy(YaziciUretici u) { uretici() = std::move(u); }

// The whole dialog is built before printers are looked for, so its controls exist even when none
// is found. The page range starts out as 1 to the engine's page count, with one copy.
Form_Serbest_Yazdir::Form_Serbest_Yazdir(QWidget* parent, const SerbestSayfaMotoru& motor)
    : QDialog(parent), motor_(motor) {
  setObjectName(kAd);
  setWindowTitle(QStringLiteral("Yazdırma Seçenekleri"));
  cmbPrinter_ = new QComboBox(this);
  cmbPrinter_->setObjectName(QStringLiteral("cmbPrinter"));
  auto sayiKutusu = [this](const char* ad, const QString& deger) {
    auto* k = new QLineEdit(deger, this);
    k->setObjectName(QString::fromLatin1(ad));
    return k;
  };
  txtBaslangic_ = sayiKutusu("txtBaslangic", QStringLiteral("1"));
  txtBitis_ = sayiKutusu("txtBitis", QString::number(motor_.sayfaSayisi()));
  txtKopya_ = sayiKutusu("txtKopya", QStringLiteral("1"));
  auto* tamam = new QPushButton(QStringLiteral("Tamam"), this);
  tamam->setObjectName(QStringLiteral("Tamam"));
  auto* iptal = new QPushButton(QStringLiteral("İptal"), this);
  iptal->setObjectName(QStringLiteral("Iptal"));
  for (QPushButton* b : {tamam, iptal}) b->setAutoDefault(false);

  auto* izgara = new QGridLayout;
  izgara->addWidget(new QLabel(QStringLiteral("Yazıcı"), this), 0, 0);
  izgara->addWidget(cmbPrinter_, 0, 1);
  izgara->addWidget(new QLabel(QStringLiteral("Başlangıç Sayfası"), this), 1, 0);
  izgara->addWidget(txtBaslangic_, 1, 1);
  izgara->addWidget(new QLabel(QStringLiteral("Bitiş Sayfası"), this), 2, 0);
  izgara->addWidget(txtBitis_, 2, 1);
  izgara->addWidget(new QLabel(QStringLiteral("Kopya   Sayısı"), this), 3, 0);
  izgara->addWidget(txtKopya_, 3, 1);

  Frame1_ = new QWidget(this);
  Frame1_->setObjectName(QStringLiteral("Frame1"));
  auto* cerceve = new QVBoxLayout(Frame1_);
  auto* animasyon = new QProgressBar(Frame1_);
  animasyon->setObjectName(QStringLiteral("Picture1"));
  // A range of 0 to 0 makes the bar a running busy sign with no percentage.
  animasyon->setRange(0, 0);
  Picture1_ = animasyon;
  Label4_ = new QLabel(Frame1_);
  Label4_->setObjectName(QStringLiteral("Label4"));
  auto* cerceveIptal = new QPushButton(QStringLiteral("İptal"), Frame1_);
  cerceveIptal->setObjectName(QStringLiteral("Frame1_Iptal"));
  cerceveIptal->setAutoDefault(false);
  cerceve->addWidget(Picture1_);
  cerceve->addWidget(Label4_);
  cerceve->addWidget(cerceveIptal, 0, Qt::AlignRight);
  Frame1_->hide();

  auto* dugmeler = new QHBoxLayout;
  dugmeler->addStretch(1);
  dugmeler->addWidget(tamam);
  dugmeler->addWidget(iptal);
  auto* ana = new QVBoxLayout(this);
  ana->addLayout(izgara);
  ana->addWidget(Frame1_);
  ana->addLayout(dugmeler);
  new ui::FormBehavior(this);
  setMinimumWidth(380);

  connect(tamam, &QPushButton::clicked, this, &Form_Serbest_Yazdir::Tamam_Click);
  connect(iptal, &QPushButton::clicked, this, &QDialog::reject);
  connect(cerceveIptal, &QPushButton::clicked, this, &Form_Serbest_Yazdir::Iptal_Click);

  const QStringList yazicilar = QPrinterInfo::availablePrinterNames();
  // An installed producer stands in for a printer, so an empty system list is accepted then.
  // Otherwise yaziciVar_ stays false and Cmd_Yazdir_Click does not open the dialog. The message
  // belongs to the parent because this dialog is not on screen yet.
  if (yazicilar.isEmpty() && !uretici()) {
    ui::showMessage({kYaziciYok, QStringLiteral("UYARI"), ui::Icon::Critical, ui::Buttons::Ok}, parent);
    return;
  }
  yaziciVar_ = true;
  cmbPrinter_->addItems(yazicilar);
  const QString varsayilan = QPrinterInfo::defaultPrinterName();
  if (!varsayilan.isEmpty()) cmbPrinter_->setCurrentText(varsayilan);
}

// Printing runs inside Tamam_Click, and this slot is reached through its processEvents calls. It
// just raises the flag, which both loops test before their next round, so a page already begun is
// still finished.
void Form_Serbest_Yazdir::Iptal_Click() {
  iptal_ = true;
  Frame1_->hide();
}

void Form_Serbest_Yazdir::Tamam_Click() {
  // Text that is not a whole number counts as 0. A copy count of 0, or a last page below the
  // first, runs no round and prints nothing.
  auto sayi = [](const QLineEdit* k) {
    bool ok = false;
    const int n = k->text().trimmed().toInt(&ok);
    return ok ? n : 0;
  };
  const int bas = sayi(txtBaslangic_), bit = sayi(txtBitis_), kopya = sayi(txtKopya_);
  const QString yazici = cmbPrinter_->currentText();
  // Clears a cancel left from an earlier run, which would otherwise stop the loops before the
  // first page.
  iptal_ = false;
  Frame1_->show();
  Frame1_->raise();
  // Copies are the outer loop, so two copies of pages 1 to 2 come out as 1, 2, 1, 2, in four
  // separate jobs.
  for (int k = 1; k <= kopya && !iptal_; ++k) {
    for (int s = bas; s <= bit && !iptal_; ++s) {
      Label4_->setText(yazici + QStringLiteral(" Yazıcısında ") + QString::number(s) +
                       QStringLiteral(". Sayfa Yazdırılıyor."));
      // Lets the label repaint and a click on the cancel button arrive while this loop holds the
      // event thread.
      QApplication::processEvents();
      const rpt::Page sayfa = motor_.sayfa(s);
      std::unique_ptr<QPrinter> p;
      if (uretici()) {
        p = uretici()(yazici, s);
      } else {
        p = std::make_unique<QPrinter>(QPrinterInfo::printerInfo(yazici), QPrinter::HighResolution);
      }
      // A producer may return null, and a painter may fail to start; either way the page is
      // skipped and not counted in yazilanIs_.
      if (!p) continue;
      // Full page mode and zero margins put the origin at the corner of the paper instead of the
      // printable area.
      p->setFullPage(true);
      // About 56.7 twips make a millimetre (1440 / 25.4), so 11906 twips become roughly 210 mm.
      p->setPageSize(QPageSize(QSizeF(sayfa.size.width() / 56.7, sayfa.size.height() / 56.7), QPageSize::Millimeter));
      p->setPageMargins(QMarginsF(0, 0, 0, 0));
      QPainter boya;
      if (!boya.begin(p.get())) continue;
      // At 600 dpi this is about 0.417 device pixel per twip; the screen zoom plays no part.
      rpt::paintPage(boya, sayfa, p->resolution() / 1440.0);
      boya.end();
      ++yazilanIs_;
      QApplication::processEvents();
    }
  }
  Frame1_->hide();
  // Reached after a cancel too, so the dialog closes in both cases.
  accept();
}
