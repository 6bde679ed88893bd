/*
 * Holds what the backup and restore screens share: the choice of kind and medium, the list of
 * archives, the working panels and the run on a worker thread. The acma flag picks the wording and
 * is passed on to the archive search. A change of kind or medium updates the state first and then
 * refills the list from the matching folder. During a run the worker writes the percentage and
 * reads the cancel flag, while a timer on the form's side moves the bar. mesgul_ marks the time in
 * which closing is refused. The derived form fills Frame2_, arranges the frames and then calls
 * acilistaHazirla.
 */
#include "closing/ekran/YedekFormu.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

#include "closing/YedekAlma.h"
#include "common/ArkaPlanIsi.h"
#include "common/durum/Durum.h"
#include "common/Metinler.h"
#include "common/ekran/FormProcedures.h"
#include "common/ekran/FrmKlasorSec.h"
#include "common/ekran/GridGorunumu.h"
#include "platform/grid/view/GridView.h"
#include "platform/io/FileSystem.h"
#include "platform/message/MessageService.h"
#include "platform/ui/FormBehavior.h"
#include "platform/ui/WindowPlacement.h"

namespace YedekEkrani {

using Yedek::Tur;
using mvx::ui::Answer;
using mvx::ui::Buttons;
using mvx::ui::Icon;

namespace {

// The order is shared with turlar_ and with the object names in the constructor; a change in one
// place needs the same change in the others.
const Tur kTurler[5] = {Tur::Kayit, Tur::Sabit, Tur::Form, Tur::Tumu, Tur::Kurumlar};

// A function-local static is built on first use, so it does not depend on the order of other
// globals. It stays empty until KlasorSeciciKoy sets it, and empty means the normal folder dialog.
KlasorSecici& secici() {
  static KlasorSecici s;
  return s;
}

void kalin(QRadioButton* r, bool k) {
  QFont f = r->font();
  f.setBold(k);
  r->setFont(f);
}

}  // namespace

// Starts from an OK/Cancel information box and changes buttons and icon by the kind of question.
// The answer shrinks to go on or not, whichever pair of buttons was shown.
bool DisketSorulari::sor(Soru soru, const QString& metin) {
  using S = Yedek::DisketEtkilesimi::Soru;
  mvx::ui::MessageRequest r{metin, Module_Ortak::ProgramAdi(), Icon::Information, Buttons::OkCancel, Answer::Ok};
  switch (soru) {
    case S::Hazirlanamadi:
    case S::OkumaHatasi:
    case S::Birlestirilemedi:
      // These three cases leave nothing to choose, so the box has a single button.
      r.buttons = Buttons::Ok;
      r.icon = Icon::Critical;
      break;
    case S::OkurkenHata:
      r.buttons = Buttons::YesNo;
      r.defaultAnswer = Answer::Yes;
      r.icon = Icon::Question;
      break;
    case S::BosDegil:
    case S::YazmaHatasi:
    case S::OkumaHatasiSor:
      r.icon = Icon::Warning;
      break;
    default: break;
  }
  const Answer a = mvx::ui::showMessage(r, sahip_);
  // OK and Yes both mean go on; Cancel and No give false.
  return a == Answer::Ok || a == Answer::Yes;
}

void DisketSorulari::etiket(const QString& metin) {
  if (etiket_) etiket_->setText(metin);
}

void DisketSorulari::ilerleme(qint64 konum, qint64 boyut) {
  if (!cubuk_) return;
  // The maximum is at least 1 because a Qt progress bar with the range 0 to 0 shows a busy
  // animation instead of a value.
  cubuk_->setMaximum(int(std::max<qint64>(boyut, 1)));
  // The position is capped at the size: 1200 of 1000 is shown as 1000, and 0 of 0 as 0 of 1.
  cubuk_->setValue(int(std::min(konum, boyut)));
}

// The folder is kept per user name in the settings; a user who has not picked one gets an empty
// string.
QString OrtamKlasoru(const QString& kullanici) {
  QSettings s;
  return s.value(QStringLiteral("Yedekleme/%1/OrtamKlasoru").arg(kullanici)).toString();
}

void OrtamKlasoruKaydet(const QString& kullanici, const QString& klasor) {
  QSettings s;
  s.setValue(QStringLiteral("Yedekleme/%1/OrtamKlasoru").arg(kullanici), klasor);
}

void KlasorSeciciKoy(KlasorSecici s) { secici() = std::move(s); }

YedekFormu::YedekFormu(const EkranIstegi& istek, bool acma, QWidget* parent)
    : QDialog(parent ? parent : istek.sahip), haklar_(istek.haklar), acma_(acma), liste_(0, 3) {
  calisan_ = new mvx::arkaplan::ArkaPlanIsi(this);

  // Kinds.
  Frame5_ = new QGroupBox(this);
  Frame5_->setObjectName(QStringLiteral("Frame5"));
  auto* f5 = new QVBoxLayout(Frame5_);
  // Runs parallel to kTurler; the last name differs between the two screens.
  const char* turAdlari[5] = {"opKayitYedegi", "opSabitYedegi", "opFormYedegi", "Opt_Tumu",
                              acma ? "Opt_Kurum" : "Opt_Kurumlar"};
  for (int i = 0; i < 5; ++i) {
    const QString baslik = acma ? Yedek::YedekAcmaBasligi(kTurler[i]) : Yedek::YedekAlmaBasligi(kTurler[i]);
    turlar_[i] = new QRadioButton(baslik, Frame5_);
    turlar_[i]->setObjectName(QString::fromLatin1(turAdlari[i]));
    f5->addWidget(turlar_[i]);
    // clicked comes from the user and not from setChecked, so turSec can tick the button itself
    // without being called again.
    connect(turlar_[i], &QRadioButton::clicked, this, [this, i] { turSec(kTurler[i]); });
  }
  // Media.
  Frame6_ = new QGroupBox(this);
  Frame6_->setObjectName(QStringLiteral("Frame6"));
  auto* f6 = new QVBoxLayout(Frame6_);
  opHardDisk_ = new QRadioButton(acma ? QStringLiteral("Diskten") : QStringLiteral("Diske"), Frame6_);
  opHardDisk_->setObjectName(QStringLiteral("opHardDisk"));
  opDisket_ = new QRadioButton(acma ? QStringLiteral("Disketten") : QStringLiteral("Diskete"), Frame6_);
  opDisket_->setObjectName(QStringLiteral("opDisket"));
  f6->addWidget(opHardDisk_);
  f6->addWidget(opDisket_);
  f6->addStretch(1);
  connect(opHardDisk_, &QRadioButton::clicked, this, [this] { ortamSec(Ortam::Disk); });
  connect(opDisket_, &QRadioButton::clicked, this, [this] {
    // The medium folder is picked each time the medium is chosen; Cancel keeps the one kept.
    const KlasorSecici& s = secici();
    // A replacement picker is used when one was set, else the folder dialog opens.
    const std::optional<QString> k = s ? s(this) : Frm_KlasorSec::Sec(this);
    if (k && !k->isEmpty()) OrtamKlasoruKaydet(durum().AktifKullanici, *k);
    // The medium changes even after a cancelled pick; the list then shows the folder kept before,
    // or stays empty if there is none.
    ortamSec(Ortam::Disket);
  });

  // The list.
  Frame1_ = new QGroupBox(this);
  Frame1_->setObjectName(QStringLiteral("Frame1"));
  auto* f1 = new QVBoxLayout(Frame1_);
  fpSpread1_ = new mvx::grid::GridView(Frame1_);
  fpSpread1_->setObjectName(QStringLiteral("fpSpread1"));
  liste_.setText(0, 1, QStringLiteral("DOSYA ADI"));
  liste_.setText(0, 2, QStringLiteral("DOSYA BOYUTU"));
  liste_.setText(0, 3, QStringLiteral("DOSYA TARİHİ SAATİ"));
  liste_.setColWidth(1, 24);
  liste_.setColWidth(2, 14);
  liste_.setColWidth(3, 20);
  // The view shows the member sheet itself, so FindPrevBackups works on liste_ and leaves the view
  // alone.
  fpSpread1_->setSheet(&liste_);
  fpSpread1_->setOperationMode(mvx::grid::GridView::OperationMode::ReadOnly);
  fpSpread1_->setVisibleRowsHint(10);
  f1->addWidget(fpSpread1_);
  // The headers light up while the list has the focus; Enter moves on as Tab does.
  connect(fpSpread1_, &mvx::grid::GridView::gotFocus, this, [this] { INFRA::GridHeaderHighlight(*fpSpread1_); });
  connect(fpSpread1_, &mvx::grid::GridView::lostFocus, this, [this] { INFRA::GridHeaderNormal(*fpSpread1_); });
  connect(fpSpread1_, &mvx::grid::GridView::keyDown, this, [](QKeyEvent* e, bool*) { INFRA::EnterToTab(e); });

  // The buttons' frame (filled by each form).
  Frame2_ = new QGroupBox(this);
  Frame2_->setObjectName(QStringLiteral("Frame2"));
  fpBtn0_ = new QPushButton(QStringLiteral("Çıkış"), Frame2_);
  fpBtn0_->setObjectName(QStringLiteral("fpBtn_0"));
  fpBtn0_->setAutoDefault(false);
  connect(fpBtn0_, &QPushButton::clicked, this, &QDialog::close);

  // The working frames: a panel over the form while the work runs.
  Frame3_ = new QGroupBox(this);
  Frame3_->setObjectName(QStringLiteral("Frame3"));
  auto* f3 = new QVBoxLayout(Frame3_);
  Frame4_ = new QGroupBox(Frame3_);
  Frame4_->setObjectName(QStringLiteral("Frame4"));
  auto* f4 = new QVBoxLayout(Frame4_);
  Label1_ = new QLabel(acma ? QStringLiteral("YEDEĞİ AÇILMAKTADIR.  LÜTFEN BEKLEYİNİZ.")
                            : QStringLiteral("YEDEĞİ ALINMAKTADIR. LÜTFEN BEKLEYİNİZ."),
                       Frame4_);
  Label1_->setObjectName(QStringLiteral("Label1"));
  Lbl_Gun_ = new QLabel(Frame4_);
  Lbl_Gun_->setObjectName(QStringLiteral("Lbl_Gun"));
  Lbl_Gun_->setAlignment(Qt::AlignCenter);
  ProgressBar1_ = new QProgressBar(Frame4_);
  ProgressBar1_->setObjectName(QStringLiteral("ProgressBar1"));
  ProgressBar1_->setRange(0, 100);
  cmdIptal_ = new QPushButton(QStringLiteral("İptal"), Frame4_);
  cmdIptal_->setObjectName(QStringLiteral("cmdIptal"));
  cmdIptal_->setAutoDefault(false);
  connect(cmdIptal_, &QPushButton::clicked, this, [this] { iptalEt(); });
  f4->addWidget(Label1_);
  f4->addWidget(Lbl_Gun_);
  f4->addWidget(ProgressBar1_);
  f4->addWidget(cmdIptal_, 0, Qt::AlignRight);
  f3->addWidget(Frame4_);
  // The panel is made after its contents and then hidden; EnableControls(false) brings it up.
  mvx::ui::makePanel(Frame3_, acma ? QStringLiteral("Yedek Açılıyor") : QStringLiteral("Yedek Alınıyor"), false);
  Frame3_->hide();

  frameDisketDurum_ = new QGroupBox(this);
  frameDisketDurum_->setObjectName(QStringLiteral("frameDisketDurum"));
  auto* fd = new QVBoxLayout(frameDisketDurum_);
  Label2_ = new QLabel(acma ? QStringLiteral("YEDEĞİ AÇILMAKTADIR. LÜTFEN BEKLEYİNİZ.")
                            : QStringLiteral("YEDEĞİ OLUŞTURULMAKTADIR. LÜTFEN BEKLEYİNİZ."),
                       frameDisketDurum_);
  Label2_->setObjectName(QStringLiteral("Label2"));
  lblDisketNo_ = new QLabel(frameDisketDurum_);
  lblDisketNo_->setObjectName(QStringLiteral("lblDisketNo"));
  pbDisketDurum_ = new QProgressBar(frameDisketDurum_);
  pbDisketDurum_->setObjectName(QStringLiteral("pbDisketDurum"));
  pbDisketDurum_->setTextVisible(false);
  fd->addWidget(Label2_);
  fd->addWidget(lblDisketNo_);
  fd->addWidget(pbDisketDurum_);
  mvx::ui::makePanel(frameDisketDurum_, acma ? QStringLiteral("Disketten Okunuyor") : QStringLiteral("Diskete Yazılıyor"),
                     false);
  frameDisketDurum_->hide();

  // The bar is polled ten times a second from yuzde_, so the worker does not have to touch a
  // widget, which Qt forbids outside the interface thread.
  cubukSaati_ = new QTimer(this);
  cubukSaati_->setInterval(100);
  connect(cubukSaati_, &QTimer::timeout, this, [this] { ProgressBar1_->setValue(yuzde_.load()); });

  davranis_ = new mvx::ui::FormBehavior(this);
  davranis_->setWriteRight(haklar_.yazma);
  // Esc does nothing while work is in hand; closing has the same guard in closeEvent.
  davranis_->setEscapeHandler([this] {
    if (!mesgul_) close();
  });
}

// Gives nullptr for a kind outside kTurler. turSec uses the result without a test, so it must be
// given one of those five.
QRadioButton* YedekFormu::turSecenegi(Tur tur) const {
  for (int i = 0; i < 5; ++i)
    if (kTurler[i] == tur) return turlar_[i];
  return nullptr;
}

QRadioButton* YedekFormu::ortamSecenegi(Ortam o) const { return o == Ortam::Disket ? opDisket_ : opHardDisk_; }

QString YedekFormu::programYolu() const { return durum().ProgramYolu; }
QString YedekFormu::yedekKlasoru() const { return programYolu() + u'/' + Yedek::kYedekKlasoru; }
QString YedekFormu::geciciKlasor() const { return programYolu() + u'/' + Yedek::kGeciciKlasor; }

// The medium is set first, while no kind is chosen yet and the list search returns at once;
// choosing the kind then fills the list. The last search runs after the temporary files are
// cleared.
void YedekFormu::acilistaHazirla() {
  ortamSec(Ortam::Disk);
  turSec(Yedek::Tur::Kayit);
  // A working folder another copy made a link (or a file) is named and left alone; the backup
  // itself refuses it again by name.
  QStringList sorunlar;
  for (const QString& klasor : {yedekKlasoru(), geciciKlasor()})
    if (QString sorun; !mvx::io::prepareWorkingFolder(programYolu(), klasor, &sorun)) sorunlar << sorun;
  // The cleaning can report the same folder problem as the preparation above; a text already
  // collected is not shown twice.
  for (const QString& sorun : Yedek::GeciciDosyalariTemizle(programYolu()))
    if (!sorunlar.contains(sorun)) sorunlar << sorun;
  if (!sorunlar.isEmpty()) mvx::ui::warning(sorunlar.join(QStringLiteral("\n\n")), windowTitle(), this);
  FindPrevBackups();
}

QString YedekFormu::listeKlasoru() const {
  return ortam_ == Ortam::Disket ? OrtamKlasoru(durum().AktifKullanici) : yedekKlasoru();
}

// The button is ticked before the early return, so the display agrees with the state even if the
// kind is unchanged. On the first call tur_ is empty and differs from any kind, so the whole path
// runs.
void YedekFormu::turSec(Tur tur) {
  turSecenegi(tur)->setChecked(true);
  if (tur_ == tur) return;
  // Must come before the two calls below: the search reads the kind from tur_.
  tur_ = tur;
  for (int i = 0; i < 5; ++i) kalin(turlar_[i], kTurler[i] == tur);
  turDegisti();
  FindPrevBackups();
}

void YedekFormu::ortamSec(Ortam o) {
  ortamSecenegi(o)->setChecked(true);
  const bool ayni = ortam_ == o;
  ortam_ = o;
  kalin(opHardDisk_, o == Ortam::Disk);
  kalin(opDisket_, o == Ortam::Disket);
  // The medium folder may have changed with a new pick: the list is refilled then too.
  if (!ayni || o == Ortam::Disket) FindPrevBackups();
}

void YedekFormu::FindPrevBackups() {
  if (!tur_) return;
  // Emptied before the folder test, so that a missing medium folder leaves an empty list and not
  // the rows of the former choice.
  liste_.setMaxRows(0);
  const QString klasor = listeKlasoru();
  if (klasor.isEmpty()) return;  // no medium folder picked: no diskette
  // The checkbox may not exist on this form, and its tick counts while it is visible; before the
  // form is shown it is therefore taken as off.
  const bool diger = chkDigerKurumlar_ && chkDigerKurumlar_->isVisible() && chkDigerKurumlar_->isChecked();
  for (const Yedek::YedekSatiri& s : Yedek::FindPrevBackups(klasor, *tur_, durum().AktifKurumNo, diger, acma_)) {
    const int r = liste_.appendRow();
    liste_.setText(r, 1, s.metin);
    liste_.setText(r, 2, QString::number(s.boyut));
    liste_.setText(r, 3, s.tarih.toString(QStringLiteral("dd.MM.yyyy HH:mm:ss")));
  }
}

// Both directions hide and disable the diskette panel, so a caller that needs it must enable and
// show it afterwards. Locking also resets the bar and the cancel button for the new run before the
// panel appears.
void YedekFormu::EnableControls(bool etkin) {
  for (QWidget* w : {static_cast<QWidget*>(Frame1_), static_cast<QWidget*>(Frame5_), static_cast<QWidget*>(Frame6_)})
    w->setEnabled(etkin);
  fpBtn0_->setEnabled(etkin);
  frameDisketDurum_->setEnabled(false);
  frameDisketDurum_->hide();
  if (etkin) {
    Frame3_->hide();
  } else {
    ProgressBar1_->setValue(0);
    cmdIptal_->setEnabled(true);
    mvx::ui::showPanel(Frame3_, Frame2_);
  }
}

bool YedekFormu::yazmaHakkiVar() {
  if (haklar_.yazma) return true;
  mvx::ui::showMessage({QStringLiteral("Değişiklik yapma yetkiniz yok. Lütfen sistem yetkilisi ile görüşünüz"),
                        windowTitle(), Icon::Warning, Buttons::Ok, Answer::Ok},
                       this);
  return false;
}

// Meant for the worker: the box is opened through calisan_ on the interface thread. The answer is
// written to a local by reference, so the call has to last until the box is closed. No is the
// preselected answer, and without a Yes the result is false.
bool YedekFormu::sorEvetHayir(const QString& soru, const QString& baslik) {
  bool evet = false;
  calisan_->arayuzdeCalistir([&] {
    evet = mvx::ui::showMessage({soru, baslik, Icon::Question, Buttons::YesNo, Answer::No}, this) == Answer::Yes;
  });
  return evet;
}

// Runs the job on the worker and returns when it has ended, so callers may capture their locals by
// reference. An error from the job comes out of here as an exception, and callers need a catch
// around it.
void YedekFormu::arkaPlandaCalistir(const std::function<void()>& is) {
  mesgul_ = true;
  // Percentage and cancel flag are cleared before the start; a cancel left from an earlier run
  // would otherwise stop this one.
  yuzde_.store(0);
  iptal_.store(false);
  cubukSaati_->start();
  calisan_->baslat(is);
  calisan_->bekle();
  cubukSaati_->stop();
  // The last timer tick may be up to 100 ms old, so the final value is set by hand.
  ProgressBar1_->setValue(yuzde_.load());
  // Cleared before the next line, which may throw; otherwise a failed run would leave the form
  // impossible to close.
  mesgul_ = false;
  calisan_->hataVarsaAt();
}

void YedekFormu::closeEvent(QCloseEvent* event) {
  // The work is waited for: the form stays until it has ended.
  if (mesgul_ || calisan_->calisiyor()) {
    event->ignore();
    return;
  }
  QDialog::closeEvent(event);
}

}  // namespace YedekEkrani
