/*
 * Builds the restore form and takes the archive chosen in its list through to the restore. The
 * selected row and the backup kind give the archive's name; that archive is staged from diskettes
 * or from the backup folder, and a background job restores from the staged copy, sending its
 * questions back to the form. The restore lock is held from before the staging until the click
 * handler returns. The program's databases are closed before the copying starts; afterwards either
 * bosta() reopens them or the program ends.
 */
#include "closing/ekran/Frm_YedekAcma.h"

#include "closing/ekran/frmYedekAlAc.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "closing/YedekAcma.h"
#include "closing/YedekAlma.h"
#include "common/ArkaPlanIsi.h"
#include "common/durum/Durum.h"
#include "common/Metinler.h"
#include "common/VeritabaniAc.h"
#include "common/ekran/VeritabaniAcma.h"
#include "platform/archive/ArchiveWriter.h"
#include "platform/io/FileSystem.h"
#include "platform/grid/view/GridView.h"
#include "platform/message/MessageService.h"
#include "platform/ui/FormBehavior.h"
#include "platform/ui/WindowPlacement.h"

using Yedek::Tur;
using mvx::ui::Answer;
using mvx::ui::Buttons;
using mvx::ui::Icon;

Frm_YedekAcma::Frm_YedekAcma(const EkranIstegi& istek, QWidget* parent) : YedekFormu(istek, true, parent) {
  setObjectName(kAd);
  setWindowTitle(genelmodule::FormCaption(QStringLiteral("YEDEK BİLGİLERİNİN AÇILMASI")));

  auto* f2 = new QHBoxLayout(Frame2_);
  chkDigerKurumlar_ = new QCheckBox(QStringLiteral("Diğer kurumların kayıt yedekleri de görünsün."), Frame2_);
  chkDigerKurumlar_->setObjectName(QStringLiteral("chkDigerKurumlar"));
  Label4_ = new QLabel(QStringLiteral("Lütfen Açmak istediğiniz yedeğin üzerine tıklayınız ----->"), Frame2_);
  Label4_->setObjectName(QStringLiteral("Label4"));
  cmdYedekAc_ = new QPushButton(QStringLiteral("Yedek Aç"), Frame2_);
  cmdYedekAc_->setObjectName(QStringLiteral("cmdYedekAc"));
  cmdYedekAc_->setAutoDefault(false);
  auto* sol = new QVBoxLayout;
  sol->addWidget(chkDigerKurumlar_);
  sol->addWidget(Label4_);
  f2->addLayout(sol, 1);
  f2->addWidget(cmdYedekAc_);
  f2->addWidget(fpBtn0_);
  connect(cmdYedekAc_, &QPushButton::clicked, this, &Frm_YedekAcma::cmdYedekAc_Click);
  // The clicked signal comes from the user's click and not from setChecked, so code that changes
  // the tick has to refresh the list itself.
  connect(chkDigerKurumlar_, &QCheckBox::clicked, this, [this] { FindPrevBackups(); });

  auto* ust = new QHBoxLayout;
  ust->addWidget(Frame5_, 2);
  ust->addWidget(Frame6_, 1);
  auto* ana = new QVBoxLayout(this);
  ana->addLayout(ust);
  ana->addWidget(Frame1_, 1);
  ana->addWidget(Frame2_);

  acilistaHazirla();
  resize(720, 460);
  davranis_->centerOverMainWindow();
  cmdYedekAc_->setFocus();
}

Frm_YedekAcma::~Frm_YedekAcma() = default;

// Reads tur_ without testing it, so a kind must be chosen before this is called. The visibility
// set here also counts in SelectedBackupName, which ignores the tick of a hidden box.
void Frm_YedekAcma::turDegisti() {
  chkDigerKurumlar_->setVisible(*tur_ == Tur::Kayit || *tur_ == Tur::Tumu || *tur_ == Tur::Kurumlar);
}

// Gives an empty name while no kind is chosen. Otherwise the text of the row, the kind and the
// active institution's number go to Yedek::SelectedBackupName, which forms the name.
QString Frm_YedekAcma::SelectedBackupName() const {
  if (!tur_) return {};
  const int satir = fpSpread1_->activeRow();
  // Rows count from 1 here: an active row of 0 or below means no selection and gives an empty
  // text.
  const QString metin = satir > 0 ? liste_.text(satir, 1) : QString();
  // A tick left from another kind must not affect the name, so it counts only while the box is on
  // show.
  const bool diger = chkDigerKurumlar_->isVisible() && chkDigerKurumlar_->isChecked();
  return Yedek::SelectedBackupName(metin, *tur_, durum().AktifKurumNo, diger);
}

// The way back to an idle form after CloseWorkspace: the databases are opened again before the
// controls are enabled and the list is rebuilt.
void Frm_YedekAcma::bosta() {
  genelmodule::OpenBordroDb();
  genelmodule::OpenSabitDb();
  EnableControls(true);
  FindPrevBackups();
}

// Refusing the question, or a failure while dropping, gives false, and the caller then stops
// before taking the lock.
bool Frm_YedekAcma::yarimKalaniBirak() {
  const std::optional<Yedek::YarimKalanAcma> bekleyen = Yedek::YarimKalanAcmaBul(programYolu());
  if (!bekleyen) return true;
  if (mvx::ui::showMessage({Yedek::YarimKalanAcmaBirakmaSorusu(*bekleyen), windowTitle(),
                            Icon::Warning, Buttons::YesNo, Answer::No},
                           this) != Answer::Yes)
    return false;
  try {
    // Dropping may ask further questions; only an explicit Yes agrees, and closing the box or
    // taking the default No declines.
    const QString saklanan = Yedek::YarimKalanAcmayiBirak(programYolu(), [this](const QString& soru) {
      return mvx::ui::showMessage({soru, windowTitle(), Icon::Warning, Buttons::YesNo, Answer::No}, this) == Answer::Yes;
    });
    mvx::ui::showMessage({QStringLiteral("Yarıda kalan yedek açma işlemi bırakıldı; günlüğü %1 adıyla saklandı.")
                              .arg(Yedek::YerelYol(saklanan)),
                          windowTitle(), Icon::Information, Buttons::Ok, Answer::Ok},
                         this);
  } catch (const Yedek::YedekHatasi& e) {
    mvx::ui::showMessage({e.mesaj(), windowTitle(), Icon::Critical, Buttons::Ok, Answer::Ok}, this);
    return false;
  }
  return true;
}

// The refusals come first, while the databases are still open, so each of them can simply return.
// After the controls are disabled, the paths below leave through bosta() or by ending the program.
void Frm_YedekAcma::cmdYedekAc_Click() {
  // mesgul_ is set during the diskette copy below, so a click arriving then does not start a
  // second restore.
  if (mesgul_ || !tur_) return;
  if (!yazmaHakkiVar()) return;
  if (!yarimKalaniBirak()) return;
  if (mvx::ui::showMessage({QStringLiteral("Yedek açma işlemi tamamlandığında,\nprogramınızı yeniden başlatmanız "
                                           "gerekmektedir.\n\nDevam etmek istiyor musunuz ?"),
                            windowTitle(), Icon::Question, Buttons::YesNo, Answer::No},
                           this) != Answer::Yes)
    return;
  // The restore lock before anything is staged: a copy restoring an archive of the same name at
  // the same time never has the archive it chose replaced (both would stage it into one TEMPYED
  // name) nor removed.
  Yedek::AcmaKilidi kilit(programYolu(), durum().AktifKullanici);
  // al() returns the reason the lock could not be taken; an empty text means it is held. kilit is
  // a local of this method, so the lock covers the staging, the restore and the final clean-up.
  if (const QString neden = kilit.al([this](const QString& soru) {
        return mvx::ui::showMessage({soru, windowTitle(), Icon::Warning, Buttons::YesNo, Answer::No}, this) ==
               Answer::Yes;
      });
      !neden.isEmpty()) {
    mvx::ui::showMessage({QStringLiteral("YEDEKLER GERİ ALINAMADI.\n") + neden, windowTitle(), Icon::Critical,
                          Buttons::Ok, Answer::Ok},
                         this);
    return;
  }
  const QString ad = SelectedBackupName();
  Lbl_Gun_->setText(ad);
  const QString yedekAdi = ad + QStringLiteral(".ZIP");
  // Noted before the workspace is closed; the diskette branch uses it to end the program when
  // there was nothing to choose from.
  const bool listeBos = liste_.maxRows() == 0;
  // The archive is staged in the restore's own folder of TEMPYED, under the lock; the way there is
  // checked (no link) before and after it is made.
  const QString arsivKlasoru = programYolu() + u'/' + Yedek::kAcmaArsivKlasoru;
  // Returns the message to show, or an empty text when the way is free of links. The path tested
  // is that of a file inside the folder, "x" being just a placeholder name.
  const auto yolSorunu = [&]() -> QString {
    QString kotu;
    if (mvx::io::isLinkFreeInside(programYolu(), arsivKlasoru + QStringLiteral("/x"), &kotu)) return {};
    return QStringLiteral("YEDEKLER GERİ ALINAMADI.\n%1 bir bağlantı ya da klasör değil; yedek açma oraya dosya "
                          "yazmaz.")
        .arg(Yedek::YerelYol(kotu));
  };
  // Round 0 checks the path and then makes the folder; round 1 only checks again, catching a link
  // that appeared in between. The folder is emptied only after both rounds pass, so the deletion
  // does not run through a link.
  for (int adim = 0; adim < 2; ++adim) {
    QString sorun = yolSorunu();
    if (sorun.isEmpty() && adim == 0 && !QDir().mkpath(arsivKlasoru))
      sorun = QStringLiteral("YEDEKLER GERİ ALINAMADI.\n%1 klasörü oluşturulamadı.").arg(Yedek::YerelYol(arsivKlasoru));
    if (!sorun.isEmpty()) {
      mvx::ui::showMessage({sorun, windowTitle(), Icon::Critical, Buttons::Ok, Answer::Ok}, this);
      return;
    }
  }
  mvx::io::deleteFolderContent(arsivKlasoru);  // what a killed restore left
  EnableControls(false);
  QDir().mkpath(yedekKlasoru());
  QDir().mkpath(geciciKlasor());
  // The restore puts database files back in place, so the program's own connections to them must
  // be closed first.
  genelmodule::CloseWorkspace();

  // The archive into the restore's own folder.
  const QString arsiv = arsivKlasoru + u'/' + yedekAdi;
  // Both branches must leave the archive in arsivKlasoru under yedekAdi, because the request below
  // names that path.
  if (ortam_ == Ortam::Disket) {
    Frame3_->hide();
    frameDisketDurum_->setEnabled(true);
    mvx::ui::showPanel(frameDisketDurum_, Frame2_);
    // An empty list: the program ends without a message, nothing overwritten.
    if (listeBos) mvx::ui::endProgramNow(0);
    YedekEkrani::DisketSorulari sorular(this, lblDisketNo_, pbDisketDurum_);
    mesgul_ = true;
    const auto okunan = Yedek::CopyFromDiskettes(YedekEkrani::OrtamKlasoru(durum().AktifKullanici), yedekAdi,
                                                 arsivKlasoru, sorular);
    mesgul_ = false;
    if (!okunan) mvx::ui::endProgramNow(0);
    frameDisketDurum_->hide();
    mvx::ui::showPanel(Frame3_, Frame2_);
  } else {
    // Holds the path only when a regular file is there; a missing name or a folder gives nullopt
    // and ends in the message below.
    const std::optional<QString> kaynak = [&]() -> std::optional<QString> {
      const QString yol = yedekKlasoru() + u'/' + yedekAdi;
      if (QFileInfo(yol).isFile()) return yol;
      return std::nullopt;
    }();
    QFile::remove(arsiv);
    if (!kaynak || !mvx::archive::copyInBlocks(*kaynak, arsiv)) {
      mvx::ui::showMessage({QStringLiteral("Belirtilen Yedek Dosyası Bulunamadı\nveya, Doğru yedek dosyası seçilmedi"),
                            QStringLiteral("Sistem Hatası : "), Icon::Critical, Buttons::Ok, Answer::Ok},
                           this);
      mvx::ui::endProgramNow(0);
    }
  }

  // Checked, asked, put back.
  const Durum& d = durum();
  // The request carries the address of kilit, which therefore has to outlive the restore. The year
  // is held as text: " 2021 " is trimmed and becomes 2021, while a text that is not a number
  // becomes 0.
  const Yedek::AcmaIstegi istek{d.ProgramYolu,       d.AktifKurumNo, d.CalismaYili.trimmed().toInt(),
                                *tur_,               arsiv,          &kilit,
                                d.donem.KurumKimligi, d.AktifKurumAdi};
  // Assigned only when GeriYukle returns, so an exception cannot leave it reading as completed.
  Yedek::AcmaSonucu sonuc = Yedek::AcmaSonucu::Vazgecildi;
  QString hata;
  try {
    // The job writes to locals captured by reference, and its exceptions are caught around this
    // call. Both rely on the call lasting until the job has ended and passing its exceptions on.
    arkaPlandaCalistir([&] {
      Yedek::AcmaGeriBildirimi g;
      // Progress and cancellation cross between the threads through yuzde_ and iptal_ alone; the
      // job does not touch the widgets for them.
      g.ilerleme = [this](int y) { yuzde_.store(y); };
      g.iptal = [this] { return iptal_.load(); };
      g.sor = [this](const QString& soru) { return sorEvetHayir(soru); };
      g.tekrar = [this](const QString& neden) {
        bool tekrar = false;
        // A message box belongs to the interface thread, so the question is run there. tekrar is
        // read right afterwards, which needs this call to wait for the answer.
        calisan_->arayuzdeCalistir([&] {
          tekrar = mvx::ui::showMessage({neden, windowTitle(), Icon::Warning, Buttons::RetryCancel,
                                         Answer::Retry},
                                        this) == Answer::Retry;
        });
        return tekrar;
      };
      sonuc = Yedek::GeriYukle(istek, g);
    });
  } catch (const Yedek::YedekHatasi& e) {
    // YedekHatasi is itself a std::exception, so it must be caught first; its message is shown as
    // it stands, while other exceptions get the general heading.
    hata = e.mesaj();
  } catch (const std::exception& e) {
    hata = QStringLiteral("YEDEKLER GERİ ALINAMADI.\n%1").arg(QString::fromLocal8Bit(e.what()));
  }
  // Runs before the outcome is looked at, so the staged copy goes after success, cancellation and
  // failure alike, with the lock still held.
  mvx::io::deleteFolderContent(arsivKlasoru);
  if (!hata.isEmpty()) {
    mvx::ui::showMessage({hata, windowTitle(), Icon::Critical, Buttons::Ok, Answer::Ok}, this);
    bosta();
    return;
  }
  if (sonuc == Yedek::AcmaSonucu::Tamamlandi) {
    // The databases were put back under the program: it starts anew on them.
    const YedekEkrani::YenidenBaslatici& baslat = YedekEkrani::Baslatici();
    // baslat may be empty; the message then asks the user to start the program by hand, and the
    // program just closes.
    mvx::ui::showMessage({baslat ? QStringLiteral("Yedek açma işlemi tamamlandı.\nProgram yeniden başlatılacak.")
                                 : QStringLiteral("Yedek açma işlemi tamamlandı.\nProgram kapatılacak; lütfen "
                                                  "programı yeniden başlatınız."),
                          windowTitle(), Icon::Information, Buttons::Ok, Answer::Ok},
                         this);
    if (baslat) baslat();
    mvx::ui::endProgramNow(0);
  }
  // Reached without an error when the restore did not complete, as after a cancellation; the form
  // returns to idle with no further message.
  bosta();
}
