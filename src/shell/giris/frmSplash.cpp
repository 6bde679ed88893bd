/*
 * Shows a frameless logo window, reads the menu style while it is being built and passes that
 * style to the caller's callback on closing. The single-shot timer and a click on the logo both
 * end in Timer1_Timer, where bitti_ lets just the first of them through, so the callback runs at
 * most once.
 */
#include "shell/giris/frmSplash.h"

#include <QEvent>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

#include "common/BolgeselAyarlar.h"
#include "common/Dosyalar.h"
#include "common/durum/Durum.h"
#include "common/ekran/Formlar.h"
#include "shell/giris/GirisAkisi.h"

frmSplash::frmSplash(AnaPencereAcici anaPencereAc, QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint), anaPencereAc_(std::move(anaPencereAc)) {
  setObjectName(QStringLiteral("frmSplash"));
  auto* imgLogo = new QLabel(QStringLiteral("Mavrolix\nBordro Programı"), this);
  imgLogo->setObjectName(QStringLiteral("imgLogo"));
  imgLogo->setAlignment(Qt::AlignCenter);
  QFont yazi = imgLogo->font();
  yazi.setPointSize(20);
  yazi.setBold(true);
  imgLogo->setFont(yazi);
  // QLabel has no click signal, so the form watches the label's events and eventFilter picks out
  // the mouse release.
  imgLogo->installEventFilter(this);
  auto* duzen = new QVBoxLayout(this);
  duzen->setContentsMargins(40, 30, 40, 30);
  duzen->addWidget(imgLogo);

  Kabuk::MenuSecimDosyasi();
  sade_ = genelmodule::SadeMenuOku();
  Genel_Module_1::BolgeselAyarlariYap();

  Timer1_ = new QTimer(this);
  Timer1_->setObjectName(QStringLiteral("Timer1"));
  Timer1_->setSingleShot(true);
  Timer1_->setInterval(500);
  connect(Timer1_, &QTimer::timeout, this, &frmSplash::Timer1_Timer);
  Timer1_->start();
  adjustSize();
  genelmodule::CenterForm(this);
}

void frmSplash::Timer1_Timer() {
  if (bitti_) return;
  bitti_ = true;
  Timer1_->stop();
  // The caller may delete the form when it closes; the callback is kept aside first.
  const AnaPencereAcici ac = anaPencereAc_;
  const bool sade = sade_;
  // The window in use, for the screens that open differently under it, for the whole run.
  durum().SadeMenuKullan = sade;
  close();
  // durum() already holds the style here, so a window built by the callback can read it from the
  // start.
  if (ac) ac(sade);
}

bool frmSplash::eventFilter(QObject* nesne, QEvent* olay) {
  if (olay->type() == QEvent::MouseButtonRelease && nesne->objectName() == QLatin1String("imgLogo")) {
    Timer1_Timer();
    return true;
  }
  return QWidget::eventFilter(nesne, olay);
}
