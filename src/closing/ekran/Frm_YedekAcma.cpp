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
#include "common/Durum.h"
#include "common/Metinler.h"
#include "common/VeritabaniAc.h"
#include "common/ekran/VeritabaniAcma.h"
#include "platform/archive/ArchiveWriter.h"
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

void Frm_YedekAcma::turDegisti() {
  chkDigerKurumlar_->setVisible(*tur_ == Tur::Kayit || *tur_ == Tur::Tumu || *tur_ == Tur::Kurumlar);
}

QString Frm_YedekAcma::SelectedBackupName() const {
  if (!tur_) return {};
  const int satir = fpSpread1_->activeRow();
  const QString metin = satir > 0 ? liste_.text(satir, 1) : QString();
  const bool diger = chkDigerKurumlar_->isVisible() && chkDigerKurumlar_->isChecked();
  return Yedek::SelectedBackupName(metin, *tur_, durum().AktifKurumNo, diger);
}

void Frm_YedekAcma::bosta() {
  genelmodule::OpenBordroDb();
  genelmodule::OpenSabitDb();
  EnableControls(true);
  FindPrevBackups();
}

bool Frm_YedekAcma::yarimKalaniBirak() {
  const std::optional<Yedek::YarimKalanAcma> bekleyen = Yedek::YarimKalanAcmaBul(programYolu());
  if (!bekleyen) return true;
  if (mvx::ui::showMessage({Yedek::YarimKalanAcmaBirakmaSorusu(*bekleyen), windowTitle(),
                            Icon::Warning, Buttons::YesNo, Answer::No},
                           this) != Answer::Yes)
    return false;
  try {
    const QString saklanan = Yedek::YarimKalanAcmayiBirak(programYolu());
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

void Frm_YedekAcma::cmdYedekAc_Click() {
  if (mesgul_ || !tur_) return;
  if (!yazmaHakkiVar()) return;
  if (!yarimKalaniBirak()) return;
  if (mvx::ui::showMessage({QStringLiteral("Yedek açma işlemi tamamlandığında,\nprogramınızı yeniden başlatmanız "
                                           "gerekmektedir.\n\nDevam etmek istiyor musunuz ?"),
                            windowTitle(), Icon::Question, Buttons::YesNo, Answer::No},
                           this) != Answer::Yes)
    return;
  const QString ad = SelectedBackupName();
  Lbl_Gun_->setText(ad);
  const QString yedekAdi = ad + QStringLiteral(".ZIP");
  const bool listeBos = liste_.maxRows() == 0;
  EnableControls(false);
  QDir().mkpath(yedekKlasoru());
  QDir().mkpath(geciciKlasor());
  genelmodule::CloseWorkspace();

  // The archive into TEMPYED.
  const QString arsiv = geciciKlasor() + u'/' + yedekAdi;
  if (ortam_ == Ortam::Disket) {
    Frame3_->hide();
    frameDisketDurum_->setEnabled(true);
    mvx::ui::showPanel(frameDisketDurum_, Frame2_);
    // An empty list: the program ends without a message, nothing overwritten.
    if (listeBos) mvx::ui::endProgramNow(0);
    YedekEkrani::DisketSorulari sorular(this, lblDisketNo_, pbDisketDurum_);
    mesgul_ = true;
    const auto okunan = Yedek::CopyFromDiskettes(YedekEkrani::OrtamKlasoru(durum().AktifKullanici), yedekAdi,
                                                 geciciKlasor(), sorular);
    mesgul_ = false;
    if (!okunan) mvx::ui::endProgramNow(0);
    frameDisketDurum_->hide();
    mvx::ui::showPanel(Frame3_, Frame2_);
  } else {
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
  const Yedek::AcmaIstegi istek{d.ProgramYolu, d.AktifKurumNo, d.CalismaYili.trimmed().toInt(), *tur_, arsiv};
  Yedek::AcmaSonucu sonuc = Yedek::AcmaSonucu::Vazgecildi;
  QString hata;
  try {
    arkaPlandaCalistir([&] {
      Yedek::AcmaGeriBildirimi g;
      g.ilerleme = [this](int y) { yuzde_.store(y); };
      g.iptal = [this] { return iptal_.load(); };
      g.sor = [this](const QString& soru) { return sorEvetHayir(soru); };
      g.tekrar = [this](const QString& neden) {
        bool tekrar = false;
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
    hata = e.mesaj();
  } catch (const std::exception& e) {
    hata = QStringLiteral("YEDEKLER GERİ ALINAMADI.\n%1").arg(QString::fromLocal8Bit(e.what()));
  }
  QFile::remove(arsiv);
  if (!hata.isEmpty()) {
    mvx::ui::showMessage({hata, windowTitle(), Icon::Critical, Buttons::Ok, Answer::Ok}, this);
    bosta();
    return;
  }
  if (sonuc == Yedek::AcmaSonucu::Tamamlandi) {
    // The databases were put back under the program: it starts anew on them.
    const YedekEkrani::YenidenBaslatici& baslat = YedekEkrani::Baslatici();
    mvx::ui::showMessage({baslat ? QStringLiteral("Yedek açma işlemi tamamlandı.\nProgram yeniden başlatılacak.")
                                 : QStringLiteral("Yedek açma işlemi tamamlandı.\nProgram kapatılacak; lütfen "
                                                  "programı yeniden başlatınız."),
                          windowTitle(), Icon::Information, Buttons::Ok, Answer::Ok},
                         this);
    if (baslat) baslat();
    mvx::ui::endProgramNow(0);
  }
  bosta();
}
