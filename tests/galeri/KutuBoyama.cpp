// Boxes raised from the large screens are painted on a real X server: see KutuBoyama.h.
#include "galeri/KutuBoyama.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QMainWindow>
#include <QMessageBox>
#include <QPixmap>
#include <QPointer>
#include <QProcess>
#include <QScreen>
#include <QSet>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>
#include <QWindow>
#include <functional>
#include <gtest/gtest.h>

#include "app/kurulum/ProgramKurulumu.h"
#include "bank/ekran/frmBankaListesi.h"
#include "constants/ekran/Form_Sabit.h"
#include "declarations/ekran/frmSGKAylikPrimXmlHazirlama.h"
#include "runs/ekran/Form_Maas_Hesabi.h"
#include "galeri/GaleriVerisi.h"
#include "platform/message/MessageService.h"
#include "platform/ui/MessageBoxes.h"
#include "platform/ui/TestDriver.h"
#include "shell/EkranAcici.h"
#include "shell/anaform/MenuKomutlari.h"
#include "support/SablonluProgram.h"

namespace {

// ---- on the X server ---------------------------------------------------------------------------

// The share of a picture's pixels that differ from its most common colour: 0 for a blank picture.
double farkliPay(const QImage& resim) {
  const QImage r = resim.convertToFormat(QImage::Format_RGB32);
  if (r.isNull() || r.width() * r.height() == 0) return 0;
  QHash<QRgb, int> sayilar;
  for (int y = 0; y < r.height(); ++y) {
    const auto* satir = reinterpret_cast<const QRgb*>(r.constScanLine(y));
    for (int x = 0; x < r.width(); ++x) ++sayilar[satir[x]];
  }
  int enCok = 0;
  for (int n : sayilar) enCok = std::max(enCok, n);
  const int toplam = r.width() * r.height();
  return double(toplam - enCok) / toplam;
}

// Waits, while the box that the work raises runs its own loop, until the box is shown and
// exposed; grabs what the X server shows where the box is until something is painted there (or
// a while has passed), then presses the box's default button.
class KutuYakalayici : public QObject {
 public:
  // The palest of the boxes the work raised (a run may ask before it reports), and what it said.
  bool goruldu = false;
  double pay = 0;
  QImage resim;
  QString baslik, metin;
  // True while a box is open.
  bool acik() const { return kutu_ || qobject_cast<QMessageBox*>(QApplication::activeModalWidget()); }

  void basla() {
    butun_.setRemainingTime(30000);
    zamanlayici_.setInterval(50);
    connect(&zamanlayici_, &QTimer::timeout, this, [this] { bak(); });
    zamanlayici_.start();
  }
  void durdur() { zamanlayici_.stop(); }

 private:
  void bak() {
    // Never waits for a person: whatever stays open too long (a box never shown, another window
    // that the work opened) is closed, and the test says so.
    if (butun_.hasExpired()) {
      if (QWidget* m = QApplication::activeModalWidget()) {
        if (auto* d = qobject_cast<QDialog*>(m)) d->reject(); else m->close();
      }
      return;
    }
    auto* kutu = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!kutu) {
      for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* m = qobject_cast<QMessageBox*>(w); m && m->isVisible()) kutu = m;
    }
    if (!kutu || !kutu->isVisible() || !kutu->windowHandle() || !kutu->windowHandle()->isExposed()) return;
    if (kutu != kutu_) {
      kutu_ = kutu;
      sure_.setRemainingTime(3000);  // from its exposure: time enough for any window system
    }
    const QRect yer = kutu->geometry();
    const QImage bu = kutu->screen()->grabWindow(0, yer.x(), yer.y(), yer.width(), yer.height()).toImage();
    const double buPay = farkliPay(bu);
    if (buPay < 0.005 && !sure_.hasExpired()) return;
    if (!goruldu || buPay < pay) {
      pay = buPay;
      resim = bu;
      baslik = kutu->windowTitle();
      metin = kutu->text();
    }
    goruldu = true;
    kutu_ = nullptr;
    if (QAbstractButton* b = kutu->defaultButton())
      b->click();
    else
      kutu->done(0);
  }

  QTimer zamanlayici_;
  QPointer<QMessageBox> kutu_;
  QDeadlineTimer sure_;
  QDeadlineTimer butun_;
};

QString g_kutuCikti;

struct KutuIsi {
  const char* ekran;  // the form name the menu opens
  const char* ne;     // what the work is, for the messages
  std::function<void(QWidget& ekran)> yap;
  std::function<void()> hazirla = {};  // the data the work meets, made before the screen opens
};

class KutuTesti : public mvx::test::SablonluProgram {
 public:
  explicit KutuTesti(KutuIsi is) : is_(std::move(is)) {}

  void TestBody() override {
    ProgramKurulumu::KancalariKur();
    ProgramKurulumu::EkranlariKaydet();
    sablonAylariniBosalt();
    Galeri::KurumVerisiniDoldur();
    if (is_.hazirla) is_.hazirla();
    const QString formAdi = QString::fromLatin1(is_.ekran);
    QVariantMap ozellikler;
    for (const Kabuk::MenuKomutu& k : Kabuk::MenuKomutlari())
      if (k.formAdi == formAdi) {
        ozellikler = k.ozellikler;
        break;
      }
    // As the officer meets it: the main window, the screen opened from its menu.
    QMainWindow ana;
    ana.resize(1200, 700);
    mvx::ui::test::showActive(&ana);
    QSet<QWidget*> once;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->isVisible()) once.insert(w);
    ASSERT_EQ(Kabuk::EkranAc(formAdi, ozellikler, {true, true, formAdi}, false, &ana), Kabuk::AcilisSonucu::Acildi);
    mvx::ui::test::processEvents();
    QPointer<QWidget> ekran;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->isVisible() && !once.contains(w) && (!ekran || w->objectName() == formAdi)) ekran = w;
    ASSERT_TRUE(ekran) << "no window opened";
    mvx::ui::test::showActive(ekran);

    // The real boxes, as the program shows them.
    mvx::ui::MessageBackend* onceki = mvx::ui::setMessageBackend(nullptr);
    mvx::ui::useDialogBoxes();
    KutuYakalayici yakalayici;
    yakalayici.basla();
    is_.yap(*ekran);
    // A work that runs on in the background raises its box when it ends.
    for (QDeadlineTimer sure(120000); !sure.hasExpired() && (!yakalayici.goruldu || yakalayici.acik());)
      QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    yakalayici.durdur();
    mvx::ui::setMessageBackend(onceki);

    ASSERT_TRUE(yakalayici.goruldu) << is_.ne << ": no box was raised";
    if (!g_kutuCikti.isEmpty())
      yakalayici.resim.save(QDir(g_kutuCikti).filePath(QStringLiteral("Kutu-%1.png").arg(formAdi)));
    EXPECT_GE(yakalayici.pay, 0.005) << is_.ne << ": the box \"" << yakalayici.baslik.toStdString() << "\" ("
                                     << yakalayici.metin.left(60).toStdString() << ") is blank on the X server";
    delete ekran.data();
    mvx::ui::test::processEvents();
  }

 private:
  KutuIsi is_;
};

const QList<KutuIsi>& kutuIsleri() {
  static const QList<KutuIsi> l{
      {"Form_Sabit", "the constants screen's save",
       [](QWidget& e) {
         auto* f = qobject_cast<Form_Sabit*>(&e);
         ASSERT_NE(f, nullptr);
         f->KAYITET();
       }},
      {"frmBankaListesi", "the bank list's start without a bank",
       [](QWidget& e) {
         auto* f = qobject_cast<frmBankaListesi*>(&e);
         ASSERT_NE(f, nullptr);
         f->Cmd_Print_Click();
       },
       [] { durum().BordroDb.execute(QStringLiteral("DELETE FROM Sabit_BankaBilgileri")); }},
      {"frmSGKAylikPrimXmlHazirlama", "the withholding-tax declaration after the persons are listed",
       [](QWidget& e) {
         auto* f = qobject_cast<frmSGKAylikPrimXmlHazirlama*>(&e);
         ASSERT_NE(f, nullptr);
         f->PERSONEL_GOSTER();
         f->CMD_XML_GONDER_Click();
       }},
      {"Form_Maas_Hesabi", "the salary run's report",
       [](QWidget& e) {
         auto* f = qobject_cast<Form_Maas_Hesabi*>(&e);
         ASSERT_NE(f, nullptr);
         f->Cmd_Hesap_Click();
       }},
  };
  return l;
}

// ---- the gallery's own run: the X server for the run above ---------------------------------------

TEST(KutuBoyama, SunucudaBoyanir) {
  const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
  ASSERT_FALSE(xvfb.isEmpty()) << "Xvfb is not installed (scripts/setup installs the package xvfb)";
  QProcess sunucu;
  sunucu.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  int ekran = -1;
  for (int n = 91; n < 160 && ekran < 0; ++n) {
    const QString soket = QStringLiteral("/tmp/.X11-unix/X%1").arg(n);
    if (QFile::exists(QStringLiteral("/tmp/.X%1-lock").arg(n)) || QFile::exists(soket)) continue;
    sunucu.start(xvfb, {QStringLiteral(":%1").arg(n), QStringLiteral("-screen"), QStringLiteral("0"),
                        QStringLiteral("1366x768x24"), QStringLiteral("-nolisten"), QStringLiteral("tcp")});
    if (!sunucu.waitForStarted(10000)) continue;
    // Ready once its socket is there; gone when another took the display meanwhile.
    const QDeadlineTimer hazir(15000);
    while (!hazir.hasExpired() && sunucu.state() == QProcess::Running && !QFile::exists(soket)) QThread::msleep(50);
    if (sunucu.state() == QProcess::Running && QFile::exists(soket)) {
      ekran = n;
    } else {
      sunucu.kill();
      sunucu.waitForFinished(5000);
    }
  }
  ASSERT_GE(ekran, 0) << "no X server could be started";

  QProcess galeri;
  QProcessEnvironment ortam = QProcessEnvironment::systemEnvironment();
  ortam.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
  ortam.insert(QStringLiteral("DISPLAY"), QStringLiteral(":%1").arg(ekran));
  ortam.insert(QString::fromLatin1(Galeri::kKutuSunucusuDegiskeni), QStringLiteral("1"));
  // Under the sanitizers: on a real X server the X keyboard library copies its keymap name with
  // strndup from a buffer that is not terminated, and the D-Bus library keeps a buffer to the end;
  // the strict string check and the leak check would report those system libraries at every start.
  // The same screens are checked with both on in the gallery's own offscreen run.
  if (const QString asan = ortam.value(QStringLiteral("ASAN_OPTIONS")); !asan.isEmpty())
    ortam.insert(QStringLiteral("ASAN_OPTIONS"), asan + QStringLiteral(":strict_string_checks=0:detect_leaks=0"));
  galeri.setProcessEnvironment(ortam);
  galeri.setProcessChannelMode(QProcess::MergedChannels);
  QStringList argumanlar{QStringLiteral("--gtest_brief=1"), QStringLiteral("--gtest_filter=KutuBoyamaSunucuda.*")};
  if (!g_kutuCikti.isEmpty()) argumanlar << QStringLiteral("--cikti") << g_kutuCikti;
  galeri.start(QCoreApplication::applicationFilePath(), argumanlar);
  const bool bitti = galeri.waitForStarted(30000) && galeri.waitForFinished(300000);
  if (!bitti) {
    galeri.kill();
    galeri.waitForFinished(10000);
  }
  const QString cikti = QString::fromLocal8Bit(galeri.readAll());
  sunucu.terminate();
  if (!sunucu.waitForFinished(10000)) {
    sunucu.kill();
    sunucu.waitForFinished(5000);
  }
  ASSERT_TRUE(bitti) << "the run on the X server did not end in time\n" << cikti.toStdString();
  EXPECT_EQ(galeri.exitStatus(), QProcess::NormalExit) << cikti.toStdString();
  EXPECT_EQ(galeri.exitCode(), 0) << cikti.toStdString();
}

}  // namespace

namespace Galeri {

void KutuBoyamaTestleriniKaydet(const QString& cikti) {
  g_kutuCikti = cikti;
  if (qEnvironmentVariableIsEmpty(kKutuSunucusuDegiskeni)) return;  // the outer test is registered above
  for (const KutuIsi& is : kutuIsleri())
    ::testing::RegisterTest("KutuBoyamaSunucuda", is.ekran, nullptr, nullptr, __FILE__, __LINE__,
                            [is]() -> ::testing::Test* { return new KutuTesti(is); });
}

}  // namespace Galeri
