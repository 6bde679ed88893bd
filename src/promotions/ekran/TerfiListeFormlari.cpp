/*
 * Builds three print forms for promotion and seniority lists. Two of them only add sort options,
 * column settings and choices to the shared ListeFormu, working on a list held by a private base.
 * The institution form is a dialog of its own: it loads the institutions, then carries a print
 * through the copies check, the run under the progress frame, the notes and the preview. All three
 * take the working month from durum().
 */
#include "promotions/ekran/TerfiListeFormlari.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "common/durum/Durum.h"
#include "common/ListeBilgileri.h"
#include "common/ekran/AyaBagli.h"
#include "common/ekran/Komut.h"
#include "common/ekran/KurumSecimCercevesi.h"
#include "engine/SecimListeleri.h"
#include "engine/ekran/MotorListeKutulari.h"
#include "payrolls/ekran/BordroKutulari.h"
#include "platform/message/MessageService.h"
#include "platform/report/Report.h"
#include "platform/report/viewer/ReportViewer.h"
#include "platform/ui/FormBehavior.h"
#include "platform/ui/NamedButton.h"

using Terfi::KidemListesi;
using Terfi::KrmTerfiListesi;
using Terfi::TerfiListesi;

// ---- frmTerfiListesi ----

frmTerfiListesi::frmTerfiListesi(const EkranHaklari& haklar, QWidget* parent)
    : TerfiMotoru(durum().donem), ListeFormu(TerfiMotoru::liste, kBaslik, parent) {
  Q_UNUSED(haklar);
  siralamaSecenegiEkle(QStringLiteral("op1"), QStringLiteral("Personel No"), TerfiListesi::kNo)->setChecked(true);
  siralamaSecenegiEkle(QStringLiteral("op2"), QStringLiteral("Vergi No"), TerfiListesi::kVergiNo);
  siralamaSecenegiEkle(QStringLiteral("op3"), QStringLiteral("Adı Soyadı"), TerfiListesi::kAdSoyad);
  siralamaSecenegiEkle(QStringLiteral("Op4"), QStringLiteral("Soyadı Adı"), TerfiListesi::kSoyadAd);
  BordroKutulari::secenekSirasi(*this, {});
  mvx::grid::Sheet& s = liste().personel();
  // Hidden columns stay in the sheet, since kVergiNo and kSoyadAd are still sort keys of the
  // options above.
  for (int c : {int(TerfiListesi::kSaymanlikNo), int(TerfiListesi::kVergiNo), int(TerfiListesi::kSoyadAd)})
    s.setColHidden(c, true);
  s.setLocked(mvx::grid::CellRange::columns(TerfiListesi::kNo, TerfiListesi::kGorev), true);
  // The warning comes before the test for an empty list, so a month in which no person could be
  // read still names them, and no blank preview follows. gosterici_ is looked up when the preview
  // is due, so setGosterici works after construction.
  setOnizleyici([this](rpt::Report& rapor, QWidget* sahip) {
    if (!liste().hatalar().isEmpty()) mvx::ui::warning(kOkunamayanlar + liste().hatalar().join(u'\n'), {}, sahip);
    if (liste().bilgi().maxRows() == 0) return;
    if (gosterici_)
      gosterici_(rapor, sahip);
    else
      rpt::ReportViewer::exec(rapor, sahip);
  });
}

// ---- frmKrmTerfiListesi ----

frmKrmTerfiListesi::frmKrmTerfiListesi(const EkranHaklari& haklar, QWidget* parent) : QDialog(parent), haklar_(haklar) {
  setObjectName(KrmTerfiListesi::kListeAdi);
  Kabuk::AyaBagli(this);  // the working month's list: a month change opens it anew
  durum().AcilanFormAdi = KrmTerfiListesi::kListeAdi;
  setWindowTitle(genelmodule::FormCaption(kBaslik));
  durum().TopluKurumModu = true;  // a run over institutions; the menu dispatcher clears it

  auto* ana = new QVBoxLayout(this);
  auto* ust = new QHBoxLayout;
  ana->addLayout(ust, 1);

  mvx::liste::KurumSecimAyarlari kurumAyarlari;
  kurumAyarlari.cerceveAdi = QStringLiteral("fraKurum");
  // The frame is given the selection held by motor_, which is how the ticks made on screen reach
  // motor_.Yazdir without being passed there.
  kurum_ = new mvx::liste::KurumSecimCercevesi(motor_.secim(), kurumAyarlari, this);
  ust->addWidget(kurum_, 1);

  QGroupBox* parametreler = BordroKutulari::cerceve(this, QStringLiteral("fraParametreler"), QString());
  auto* nusha = new QHBoxLayout;
  nusha->addWidget(new QLabel(QStringLiteral(" Çekilecek Nüsha Sayısı"), parametreler));
  txtNushaSayisi_ = new QLineEdit(parametreler);
  txtNushaSayisi_->setObjectName(QStringLiteral("txtNushaSayisi"));
  txtNushaSayisi_->setAlignment(Qt::AlignRight);
  // Limits only the width, to four digits and 16 pixels. Longer or non-numeric text can still be
  // typed, which is why Yazdir_Click checks it.
  txtNushaSayisi_->setMaximumWidth(txtNushaSayisi_->fontMetrics().horizontalAdvance(QStringLiteral("0000")) + 16);
  nusha->addWidget(txtNushaSayisi_);
  nusha->addStretch(1);
  static_cast<QVBoxLayout*>(parametreler->layout())->addLayout(nusha);
  static_cast<QVBoxLayout*>(parametreler->layout())->addStretch(1);
  ust->addWidget(parametreler);

  ilerleme_ = new mvx::liste::ListeIlerlemeCercevesi(true, this);
  ana->addWidget(ilerleme_);

  auto* dugmeler = new QHBoxLayout;
  dugmeler->addStretch(1);
  const auto dugme = [&](const QString& ad, const QString& yazi) {
    QPushButton* d = mvx::ui::namedButton(this, ad, yazi);
    dugmeler->addWidget(d);
    return d;
  };
  cmdOnay_ = dugme(QStringLiteral("cmdOnay"), QStringLiteral("Onay Seçimi"));
  Yazdir_ = dugme(QStringLiteral("Yazdir"), QStringLiteral("&Liste Al"));
  QPushButton* cikis = dugme(QStringLiteral("Cmd_Cikis"), QStringLiteral("Çı&kış (Esc)"));
  ana->addLayout(dugmeler);

  // The result is not used, so the form still opens when the load fails. The frame is refreshed
  // after the load because it was made before the institutions were read.
  Komut::Calistir(QStringLiteral("frmKrmTerfiListesi:KurumYukle"), [this] { motor_.KurumYukle(durum().SabitDb); },
                  Komut::HataDavranisi::Uyari, this);
  kurum_->yenile();
  // The box shows 3 when reading the stored number fails, as n then keeps this value.
  int n = 3;
  Komut::Calistir(QStringLiteral("frmKrmTerfiListesi:NushaSayisiOku"),
                  [&] { n = KrmTerfiListesi::NushaSayisiOku(durum().SabitDb); }, Komut::HataDavranisi::Uyari, this);
  txtNushaSayisi_->setText(QString::number(n));

  cmdOnay_->setEnabled(false);  // until the approval dialog is given
  connect(cmdOnay_, &QPushButton::clicked, this, [this] {
    if (onaySecimi_) onaySecimi_(this);
  });
  connect(Yazdir_, &QPushButton::clicked, this, &frmKrmTerfiListesi::Yazdir_Click);
  connect(cikis, &QPushButton::clicked, this, &QDialog::close);

  davranis_ = new mvx::ui::FormBehavior(this);
  davranis_->setWriteRight(haklar_.yazma);
  davranis_->bindCaptionKeys();
  davranis_->bindKey(QKeyCombination(Qt::Key_F7), Yazdir_);
}

frmKrmTerfiListesi::~frmKrmTerfiListesi() = default;

// Passing an empty function disables the button again, so the button's state follows whether there
// is a dialog to open.
void frmKrmTerfiListesi::setOnaySecimi(std::function<void(QWidget*)> onaySecimi) {
  onaySecimi_ = std::move(onaySecimi);
  cmdOnay_->setEnabled(bool(onaySecimi_));
}

// Runs as a chain in which an early step can end the print: bad copies text, a failed save, a
// failed or cancelled run, or no report. The preview opens only after all of these are passed.
void frmKrmTerfiListesi::Yazdir_Click() {
  // A second click or F7 during a run is ignored, so two runs never fill the same progress frame.
  if (ilerleme_->calisiyor()) return;
  const std::optional<int> nusha = Terfi::NushaSayisi(txtNushaSayisi_->text());
  if (!nusha) {
    mvx::ui::warning(KrmTerfiListesi::kNushaHatasi, {}, this);
    // The rejected text is left selected, so the next key typed replaces it.
    txtNushaSayisi_->setFocus();
    txtNushaSayisi_->selectAll();
    return;
  }
  // The copies are kept for the next print only with the write right.
  if (haklar_.yazma &&
      !Komut::Calistir(QStringLiteral("frmKrmTerfiListesi:NushaSayisiKaydet"), [&] {
        // With the write right a failed save stops the print. Without it the condition ends at
        // haklar_.yazma, nothing is stored, and the typed number still serves this run.
        mvx::liste::ListeBilgisi::nushaSayisiKaydet(durum().SabitDb, KrmTerfiListesi::kListeAdi,
                                                    txtNushaSayisi_->text());
      }, Komut::HataDavranisi::DevamEdilebilir, this))
    return;

  KrmTerfiListesi::Sonuc sonuc;
  // The command runs inside the progress frame and its success flag is passed out through
  // calistir, while the result itself comes back in sonuc by reference.
  const bool tamam = ilerleme_->calistir(Yazdir_, [&] {
    return Komut::Calistir(QStringLiteral("frmKrmTerfiListesi:Yazdir_Click"),
                           [&] { sonuc = motor_.Yazdir(durum().donem, *nusha, *ilerleme_); }, Komut::HataDavranisi::DevamEdilebilir,
                           this);
  });
  // A cancelled run shows neither its notes nor a partial preview.
  if (!tamam || sonuc.iptalEdildi) return;

  if (!sonuc.notlar.isEmpty())
    mvx::ui::warning(QStringLiteral("Aşağıdaki kurumlar listeye eksik girdi ya da hiç girmedi:\n") +
                         sonuc.notlar.join(u'\n'),
                     {}, this);
  // Tested after the notes, so institutions with problems are named even when no report came out.
  // A null report means there is nothing to preview.
  if (!sonuc.rapor) {
    mvx::ui::info(QStringLiteral("Seçilen kurumlarda bu ay terfi alan personel bulunamadı."), {}, this);
    return;
  }
  // The report is moved out, so the preview owns it and may keep it after this method returns.
  if (onizleyici_)
    onizleyici_(std::move(sonuc.rapor), this);
  else
    rpt::ReportViewer::showReport(std::move(sonuc.rapor), this);
}

void frmKrmTerfiListesi::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Adds the maximized flag to the current state instead of replacing it, so other window flags
  // survive.
  setWindowState(windowState() | Qt::WindowMaximized);
}

void frmKrmTerfiListesi::closeEvent(QCloseEvent* event) {
  // When the progress frame holds the close back, the base handler is not reached and the dialog
  // stays open with its run.
  if (ilerleme_->kapanisiDurdur(event)) return;
  QDialog::closeEvent(event);
}

// ---- frmKidemListesi ----

namespace {

// The group box must already have a QVBoxLayout, because the static_cast does not check it. The
// frames passed here come from BordroKutulari::cerceve.
QCheckBox* kutu(QGroupBox* c, const QString& ad, const QString& yazi) {
  auto* k = new QCheckBox(yazi, c);
  k->setObjectName(ad);
  static_cast<QVBoxLayout*>(c->layout())->addWidget(k, 0, Qt::AlignLeft);
  return k;
}

}  // namespace

frmKidemListesi::frmKidemListesi(const EkranHaklari& haklar, QWidget* parent)
    : KidemMotoru(durum().donem), ListeFormu(KidemMotoru::liste, kBaslik, parent) {
  Q_UNUSED(haklar);
  QGroupBox* maas = BordroKutulari::cerceve(this, QStringLiteral("fraMaasSecenekleri"), QStringLiteral("Maaş Seçenekleri"));
  Chk_Maas = kutu(maas, QStringLiteral("Chk_Maas"), QStringLiteral("Normal Maaş Dahil"));
  Chk_Kistel = kutu(maas, QStringLiteral("Chk_Kıstel"), QStringLiteral("Kıstel Maaş Dahil"));
  chk_Terfi = kutu(maas, QStringLiteral("chk_Terfi"), QStringLiteral("Terfil Maaş Dahil"));
  // The difference frame is a child of the pay frame and is added to its layout below, so both
  // form one block on the form.
  QGroupBox* fark = BordroKutulari::cerceve(maas, QStringLiteral("fraFarkSecenekleri"), QStringLiteral("Fark Seçenekleri"));
  chk_Fark = kutu(fark, QStringLiteral("chk_Fark"), QStringLiteral("Fark Dahil"));
  Cmb_Fark = BordroKutulari::cokluSecimListesi(QStringLiteral("Cmb_Fark"), fark);
  fark->layout()->addWidget(Cmb_Fark);
  maas->layout()->addWidget(fark);
  // The entries depend on the list's own month, not on a second reading of durum().
  genelmodule::FarkAylariniDoldur(*Cmb_Fark, liste().donem());
  // About five text lines high, so a long list of months scrolls instead of stretching the form.
  Cmb_Fark->setMaximumHeight(Cmb_Fark->fontMetrics().height() * 5);
  // Set before the signals are connected, so this starting tick does not trigger a reading. The
  // direct call to secenekleriOku below takes over the starting state once.
  Chk_Maas->setChecked(true);
  for (QCheckBox* k : {Chk_Maas, Chk_Kistel, chk_Terfi, chk_Fark})
    connect(k, &QCheckBox::toggled, this, [this] { secenekleriOku(); });
  connect(Cmb_Fark, &QListWidget::itemSelectionChanged, this, [this] { secenekleriOku(); });
  secenekleriOku();

  siralamaSecenegiEkle(QStringLiteral("Opt_Per_No"), QStringLiteral("Personel No"), KidemListesi::kNo)->setChecked(true);
  siralamaSecenegiEkle(QStringLiteral("Opt_Adi_Soyadi"), QStringLiteral("Adı Soyadı"), KidemListesi::kAdSoyad);
  siralamaSecenegiEkle(QStringLiteral("Opt_Kart_No"), QStringLiteral("Vergi No"), KidemListesi::kVergiNo);
  // Equal places of duty keep the order of their ticks.
  siralamaSecenegiEkle(QStringLiteral("OPT_GOREV"), QStringLiteral("Görev Yeri"), KidemListesi::kSec,
                       KidemListesi::kGorevYeri);
  siralamaSecenegiEkle(QStringLiteral("Opt_Soyadi"), QStringLiteral("Soyadı Adı"), KidemListesi::kSoyadAd);
  BordroKutulari::secenekSirasi(*this, {maas});

  mvx::grid::Sheet& s = liste().personel();
  // The range includes both ends. kVergiNo is hidden here yet remains the sort key of the "Vergi
  // No" option.
  for (int c = KidemListesi::kVergiNo; c <= KidemListesi::kYeniKidem; ++c) s.setColHidden(c, true);
  s.setLocked(mvx::grid::CellRange::columns(KidemListesi::kNo, KidemListesi::kGorev), true);
}

// Rereads all the boxes on each signal instead of updating the changed one, so the list's choices
// match the screen whichever control fired.
void frmKidemListesi::secenekleriOku() {
  Terfi::KidemSecenekleri& s = liste().secenekler();
  s.maas = Chk_Maas->isChecked();
  s.kistel = Chk_Kistel->isChecked();
  s.terfi = chk_Terfi->isChecked();
  s.fark = chk_Fark->isChecked();
  // Without clearing, deselected months would stay and selected ones would be added again at every
  // signal. The numbers are collected even while chk_Fark is off; s.fark carries that choice
  // separately.
  s.farkNolari.clear();
  // Entries without a positive number are skipped: if three selected entries give 1, 0 and 3,
  // farkNolari becomes 1, 3.
  for (const QString& oge : BordroKutulari::seciliOgeler(*Cmb_Fark))
    if (const int d = genelmodule::FarkAyiNo(oge); d > 0) s.farkNolari << d;
}
