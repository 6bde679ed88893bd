/*
 * Prints the payroll of the ticked institutions and shows the result. The constructor builds the
 * controls around one motor_: the institution frame works on its selection, and secenekleriOku
 * copies the options into it at each change, so Yazdir_Click finds them current. A print checks
 * the copy count, stores it if allowed, runs inside the progress frame and ends in a preview. The
 * same progress frame turns away a second start and can hold back the closing of the window.
 */
#include "payrolls/ekran/frmKrmGenelMaasBordrosu.h"

#include "payrolls/ekran/BordroKutulari.h"
#include "common/durum/Durum.h"
#include "common/ListeBilgileri.h"
#include "common/Metinler.h"
#include "common/ekran/AyaBagli.h"
#include "common/ekran/Komut.h"
#include "common/ekran/KurumSecimCercevesi.h"
#include "common/ekran/ListeFormu.h"
#include "engine/ekran/MotorListeKutulari.h"
#include "platform/grid/view/GridView.h"
#include "platform/message/MessageService.h"
#include "platform/report/Report.h"
#include "platform/report/viewer/ReportViewer.h"
#include "platform/ui/FormBehavior.h"
#include "platform/ui/NamedButton.h"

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

using namespace MaasBordrosu;

namespace {

// The cast is unchecked, so the group box passed in must already carry a QVBoxLayout. The box
// becomes the parent and owner of the tick box.
QCheckBox* kutu(QGroupBox* c, const QString& ad, const QString& yazi) {
  auto* k = new QCheckBox(yazi, c);
  k->setObjectName(ad);
  static_cast<QVBoxLayout*>(c->layout())->addWidget(k, 0, Qt::AlignLeft);
  return k;
}

// Buttons stand in the order of the calls, since each is appended to the end of the layout.
QPushButton* dugme(QWidget* sahip, QBoxLayout* duzen, const QString& ad, const QString& yazi) {
  QPushButton* d = mvx::ui::namedButton(sahip, ad, yazi);
  duzen->addWidget(d);
  return d;
}

}  // namespace

frmKrmGenelMaasBordrosu::frmKrmGenelMaasBordrosu(const EkranHaklari& haklar, QWidget* parent)
    : QDialog(parent), haklar_(haklar) {
  setObjectName(KrmGenelMaasBordrosu::kListeAdi);
  Kabuk::AyaBagli(this);  // the working month's payrolls: a month change opens it anew
  setWindowTitle(genelmodule::FormCaption(kBaslik));
  durum().TopluKurumModu = true;  // a run over institutions; the menu dispatcher clears it

  auto* ana = new QVBoxLayout(this);
  auto* ust = new QHBoxLayout;
  ana->addLayout(ust, 1);

  // "Kurum Seçimi": the institutions, the range and the tick buttons.
  kurum_ = new mvx::liste::KurumSecimCercevesi(motor_.secim(), {}, this);
  ust->addWidget(kurum_, 1);

  // "Liste Bilgileri": copies, summary only, paper and the kinds.
  QGroupBox* bilgiler = BordroKutulari::cerceve(this, QStringLiteral("fraListeBilgileri"), QStringLiteral("Liste Bilgileri"));
  auto* nusha = new QHBoxLayout;
  nusha->addWidget(new QLabel(QStringLiteral(" Çekilecek Nüsha Sayısı"), bilgiler));
  txtNushaSayisi_ = new QLineEdit(bilgiler);
  txtNushaSayisi_->setObjectName(QStringLiteral("txtNushaSayisi"));
  txtNushaSayisi_->setAlignment(Qt::AlignRight);
  txtNushaSayisi_->setMaximumWidth(txtNushaSayisi_->fontMetrics().horizontalAdvance(QStringLiteral("0000")) + 16);
  nusha->addWidget(txtNushaSayisi_);
  nusha->addStretch(1);
  static_cast<QVBoxLayout*>(bilgiler->layout())->addLayout(nusha);
  Chk_Icmal_ = kutu(bilgiler, QStringLiteral("Chk_Icmal"), QStringLiteral("Bordroda Sadece Kurum Toplamları Çıksın"));
  QGroupBox* tip = BordroKutulari::cerceve(bilgiler, QStringLiteral("fraListeTipi"), QStringLiteral("Liste Tipi"));
  // Both radio buttons have this inner group box as parent, which makes them exclude each other
  // without touching other controls.
  optA3_ = new QRadioButton(QStringLiteral("A3'e Çıksın"), tip);
  optA3_->setObjectName(QStringLiteral("optA3"));
  optA4_ = new QRadioButton(QStringLiteral("A4'e Çıksın"), tip);
  optA4_->setObjectName(QStringLiteral("optA4"));
  tip->layout()->addWidget(optA3_);
  tip->layout()->addWidget(optA4_);
  bilgiler->layout()->addWidget(tip);
  chk_HepsiniTopla_ = kutu(bilgiler, QStringLiteral("chk_HepsiniTopla"),
                           QStringLiteral("Seçilen Maaş Türlerinin Hepsini Toplayarak Tek Satırda Çıkar"));
  Chk_Maas_ = kutu(bilgiler, QStringLiteral("Chk_Maas"), QStringLiteral("Normal Maaş Dahil"));
  Chk_Kistel_ = kutu(bilgiler, QStringLiteral("Chk_Kıstel"), QStringLiteral("Kıstel Maaş Dahil"));
  QGroupBox* terfi = BordroKutulari::cerceve(bilgiler, QStringLiteral("fraTerfiSecenekleri"), QStringLiteral("Terfi Seçenekleri"));
  Chk_Terfi_ = kutu(terfi, QStringLiteral("Chk_Terfi"), QStringLiteral("Terfi Dahil"));
  chk_TerfiTopla_ = kutu(terfi, QStringLiteral("chk_TerfiTopla"), QStringLiteral("Terfileri Tek Satırda Topla"));
  bilgiler->layout()->addWidget(terfi);
  QGroupBox* fark = BordroKutulari::cerceve(bilgiler, QStringLiteral("fraFarkSecenekleri"), QStringLiteral("Fark Seçenekleri"));
  chk_Fark_ = kutu(fark, QStringLiteral("chk_Fark"), QStringLiteral("Fark Dahil"));
  chk_FarkTopla_ = kutu(fark, QStringLiteral("chk_FarkTopla"), QStringLiteral("Farkları Tek Satırda Topla"));
  Cmb_Fark_ = new QListWidget(fark);
  Cmb_Fark_->setObjectName(QStringLiteral("Cmb_Fark"));
  // In this mode a click switches one item and leaves the others as they are, so several
  // differences can be picked without a modifier key.
  Cmb_Fark_->setSelectionMode(QAbstractItemView::MultiSelection);
  fark->layout()->addWidget(Cmb_Fark_);
  bilgiler->layout()->addWidget(fark);
  static_cast<QVBoxLayout*>(bilgiler->layout())->addStretch(1);
  ust->addWidget(bilgiler);

  ilerleme_ = new mvx::liste::ListeIlerlemeCercevesi(true, this);
  ana->addWidget(ilerleme_);

  auto* dugmeler = new QHBoxLayout;
  dugmeler->addStretch(1);
  cmdOnay_ = dugme(this, dugmeler, QStringLiteral("cmdOnay"), QStringLiteral("Onay Seçimi"));
  Yazdir_ = dugme(this, dugmeler, QStringLiteral("Yazdir"), QStringLiteral("&Liste Al"));
  QPushButton* cikis = dugme(this, dugmeler, QStringLiteral("Cmd_Cikis"), QStringLiteral("Çı&kış (Esc)"));
  ana->addLayout(dugmeler);

  // Contents.
  Komut::Calistir(QStringLiteral("frmKrmGenelMaasBordrosu:KurumYukle"), [this] { motor_.KurumYukle(durum().SabitDb); });
  motor_.secim().setSiralanabilirSonSutun(KrmGenelMaasBordrosu::kSec);
  // Needed because the frame was created while the selection was still empty; this shows the
  // institutions loaded just above.
  kurum_->yenile();
  genelmodule::FarkAylariniDoldur(*Cmb_Fark_, durum().donem);
  Cmb_Fark_->setMaximumHeight(Cmb_Fark_->fontMetrics().height() * 5);
  // The copy count shown when the stored one can't be read: if the command fails, the assignment
  // doesn't take place and 3 stays.
  int nushaSayisi = 3;
  Komut::Calistir(QStringLiteral("frmKrmGenelMaasBordrosu:NushaSayisiOku"),
                  [&] { nushaSayisi = KrmGenelMaasBordrosu::NushaSayisiOku(durum().SabitDb); });
  txtNushaSayisi_->setText(QString::number(nushaSayisi));
  // The starting state is set before the signals below are connected, so it causes no early
  // readings; one call of secenekleriOku afterwards covers it all.
  Chk_Maas_->setChecked(true);
  optA4_->setChecked(true);
  for (QCheckBox* k : {Chk_Icmal_, chk_HepsiniTopla_, Chk_Maas_, Chk_Kistel_, Chk_Terfi_, chk_TerfiTopla_, chk_Fark_,
                       chk_FarkTopla_})
    connect(k, &QCheckBox::toggled, this, [this] { secenekleriOku(); });
  // One connection serves both papers: the buttons are exclusive, so choosing A4 switches A3 off
  // and toggles it too.
  connect(optA3_, &QRadioButton::toggled, this, [this] { secenekleriOku(); });
  connect(Cmb_Fark_, &QListWidget::itemSelectionChanged, this, [this] { secenekleriOku(); });
  secenekleriOku();

  cmdOnay_->setEnabled(false);  // until the approval dialog is given
  connect(cmdOnay_, &QPushButton::clicked, this, [this] {
    if (onaySecimi_) onaySecimi_(this);
  });
  connect(Yazdir_, &QPushButton::clicked, this, &frmKrmGenelMaasBordrosu::Yazdir_Click);
  // Leaves through close(), so that closeEvent gets its chance to refuse.
  connect(cikis, &QPushButton::clicked, this, &QDialog::close);

  // Set up last, because the keys are bound to buttons that have to exist. F7 is bound by hand, as
  // the caption of Yazdir_ names no key.
  davranis_ = new mvx::ui::FormBehavior(this);
  davranis_->setWriteRight(haklar_.yazma);
  davranis_->bindCaptionKeys();
  davranis_->bindKey(QKeyCombination(Qt::Key_F7), Yazdir_);
}

frmKrmGenelMaasBordrosu::~frmKrmGenelMaasBordrosu() = default;

void frmKrmGenelMaasBordrosu::setOnaySecimi(std::function<void(QWidget*)> onaySecimi) {
  onaySecimi_ = std::move(onaySecimi);
  // An empty function disables the button again, so this can also be used to take the dialog away.
  cmdOnay_->setEnabled(bool(onaySecimi_));
}

void frmKrmGenelMaasBordrosu::secenekleriOku() {
  BordroSecenekleri& s = motor_.secenekler();
  s.maas = Chk_Maas_->isChecked();
  s.kistel = Chk_Kistel_->isChecked();
  s.fark = chk_Fark_->isChecked();
  // Rebuilt from nothing at each call. The scan runs from the first item to the last, so the
  // numbers follow the order of the list and not the order of the clicks.
  s.farkNolari.clear();
  for (int i = 0; i < Cmb_Fark_->count(); ++i)
    if (Cmb_Fark_->item(i)->isSelected()) s.farkNolari << FarkNo(Cmb_Fark_->item(i)->text());
  s.farkTopla = chk_FarkTopla_->isChecked();
  s.terfi = Chk_Terfi_->isChecked();
  s.terfiTopla = chk_TerfiTopla_->isChecked();
  s.hepsiniTopla = chk_HepsiniTopla_->isChecked();
  s.a3 = optA3_->isChecked();
  // This flag sits on the motor itself and not among the options; Yazdir_Click reads it again to
  // choose the kind of preview.
  motor_.sadeceToplamlar = Chk_Icmal_->isChecked();
}

void frmKrmGenelMaasBordrosu::Yazdir_Click() {
  // A print already under way must not be started again from the button or the key.
  if (ilerleme_->calisiyor()) return;
  // Holds no value when the text isn't an acceptable count. The user is then sent back to the box
  // with its text selected, before anything is stored or run.
  const std::optional<int> nusha = KrmGenelMaasBordrosu::NushaSayisi(txtNushaSayisi_->text());
  if (!nusha) {
    mvx::ui::warning(KrmGenelMaasBordrosu::kNushaHatasi, {}, this);
    txtNushaSayisi_->setFocus();
    txtNushaSayisi_->selectAll();
    return;
  }
  // The copies are kept for the next print only with the write right.
  if (haklar_.yazma &&
      !Komut::Calistir(QStringLiteral("frmKrmGenelMaasBordrosu:NushaSayisiKaydet"), [&] {
        mvx::liste::ListeBilgisi::nushaSayisiKaydet(durum().SabitDb, KrmGenelMaasBordrosu::kListeAdi,
                                                    txtNushaSayisi_->text());
      }, Komut::HataDavranisi::DevamEdilebilir, this))
    return;

  // Declared outside the lambdas because they hand back just success or failure; the result itself
  // comes out through this variable.
  KrmGenelMaasBordrosu::Sonuc sonuc;
  const bool tamam = ilerleme_->calistir(Yazdir_, [&] {
    return Komut::Calistir(QStringLiteral("frmKrmGenelMaasBordrosu:Yazdir_Click"),
                           [&] { sonuc = motor_.Yazdir(durum().donem, *nusha, *ilerleme_); }, Komut::HataDavranisi::DevamEdilebilir,
                           this);
  });
  // A failed or cancelled run ends here without a further message, and a partial result isn't
  // shown.
  if (!tamam || sonuc.iptalEdildi) return;

  if (!sonuc.atlananlar.isEmpty())
    mvx::ui::warning(QStringLiteral("Aşağıdaki kurumların bordrosu alınamadı:\n") + sonuc.atlananlar.join(u'\n'), {},
                     this);
  if (!sonuc.rapor) {
    mvx::ui::info(QStringLiteral("Seçilen kurumlarda listelenecek bordro bilgisi bulunamadı."), {}, this);
    return;
  }
  // A summary for the institutions is previewed modally, full payroll pages are not.
  const bool modal = motor_.sadeceToplamlar;
  // A previewer that has been set replaces both built-in ways and receives ownership of the
  // report.
  if (onizleyici_) {
    onizleyici_(std::move(sonuc.rapor), modal, this);
  } else if (modal) {
    // The report stays with sonuc, which outlives the blocking call.
    rpt::ReportViewer::exec(*sonuc.rapor, this);
  } else {
    // The window stays open after this method returns, so ownership of the report moves to the
    // viewer.
    rpt::ReportViewer::showReport(std::move(sonuc.rapor), this);
  }
}

void frmKrmGenelMaasBordrosu::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Adds the maximized flag to the present state, so other state flags are kept. It applies at
  // each show, not just the first.
  setWindowState(windowState() | Qt::WindowMaximized);
}

void frmKrmGenelMaasBordrosu::closeEvent(QCloseEvent* event) {
  // When the progress frame holds the closing back, the base handler must not run, or the dialog
  // would go away in spite of it.
  if (ilerleme_->kapanisiDurdur(event)) return;
  QDialog::closeEvent(event);
}
