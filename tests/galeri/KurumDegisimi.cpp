// "Kurum Değiştir" of the menu-tree window clicked while a registered screen is in front, the
// screen moved and resized where the officer left it: the click brings the main window to the
// front, and the window system hands the program the activation and the click together. The
// institution is changed back and forth several times over every registered screen: the program
// never ends, no window is deleted while Qt is still activating or deactivating it, the screen
// is opened anew on the institution in force, and nothing is asked but the save question. One
// test per registered screen ("KurumDegisimi.<form>").
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QScreen>
#include <QSet>
#include <cstdlib>
#include <gtest/gtest.h>

#include "app/kurulum/ProgramKurulumu.h"
#include "common/durum/Durum.h"
#include "common/KurumDosyalari.h"
#include "galeri/GaleriVerisi.h"
#include "galeri/KurumDegisimi.h"
#include "platform/ui/FormBehavior.h"
#include "platform/ui/ModalDialogs.h"
#include "platform/ui/TestDriver.h"
#include "shell/AnaPencereBaglantilari.h"
#include "shell/EkranAcici.h"
#include "shell/EkranKaydi.h"
#include "shell/anaform/Anaform.h"
#include "shell/anaform/MenuKomutlari.h"
#include "shell/giris/Form_Kurum_Secim.h"
#include "shell/giris/GirisAkisi.h"
#include "support/SablonluProgram.h"

namespace {

// Where the officer leaves the screen before each change: moved to the right (beyond the screen's
// edge), made small at the top left, maximised, moved and made large, made larger than most
// screens' least size with its right part beyond the screen's edge (a screen nearly as wide as the
// screen, as the bank list, often stands so).
struct Yer {
  const char* ne;
  QRect yer;  // empty: maximised
};
const Yer kYerler[] = {
    {"moved to the right", QRect(1000, 0, 900, 600)},
    {"small at the top left", QRect(0, 0, 420, 300)},
    {"maximised", QRect()},
    {"moved down and large", QRect(200, 150, 1100, 560)},
    {"moved to the right again", QRect(700, 40, 640, 480)},
    {"large and partly beyond the right edge", QRect(150, 60, 1300, 640)},
};

// The visible windows of the program but the main window and those open before.
QWidget* acikEkran(const QString& formAdi, const QWidget* ana) {
  QWidget* bulunan = nullptr;
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (w == ana || !w->isVisible() || w->objectName() == QLatin1String("Form_Kurum_Secim"))
      continue;
    if (w->objectName() == formAdi) return w;
    if (!bulunan && w->windowType() != Qt::Popup && w->windowType() != Qt::ToolTip) bulunan = w;
  }
  return bulunan;
}

class KurumDegisimiTesti : public mvx::test::SablonluProgram {
 public:
  explicit KurumDegisimiTesti(QString formAdi) : formAdi_(std::move(formAdi)) {}

  void TestBody() override {
    ProgramKurulumu::KancalariKur();
    ProgramKurulumu::EkranlariKaydet();
    sablonAylariniBosalt();
    Galeri::KurumVerisiniDoldur();
    Galeri::IkinciKurumuBirincidenKur();
    if (HasFatalFailure()) return;
    const QVariantMap ozellikler = Galeri::MenuOzellikleri(formAdi_);
    const bool bagimsiz = !Ekranlar::DonemdenBagimsizNedeni(formAdi_).isEmpty();

    AnaPencereBaglantilari baglantilar;
    baglantilar.kurumSecimi = Kabuk::KurumSecimiGoster;
    anaform ana(std::move(baglantilar));
    mvx::ui::test::showActive(&ana);
    QLabel* kurumDegistir = ana.findChild<QLabel*>(QStringLiteral("Lbl_KurumDegistir"));
    ASSERT_TRUE(kurumDegistir);

    // The institution selection picks the other school; a dialog a screen opens by itself is
    // closed.
    int hedef = 2;
    mvx::ui::test::ScopedModalHandler modal([&](QDialog& dlg) {
      if (auto* secim = qobject_cast<Form_Kurum_Secim*>(&dlg)) {
        secim->spOkul().setActiveCell(hedef, 1);
        secim->CmdTamam_Click();
        return dlg.result();
      }
      return int(QDialog::Rejected);
    });

    ASSERT_EQ(Kabuk::EkranAc(formAdi_, ozellikler, {true, true, formAdi_}, false, &ana), Kabuk::AcilisSonucu::Acildi);
    mvx::ui::test::processEvents();

    for (const Yer& yer : kYerler) {
      SCOPED_TRACE(yer.ne);
      QPointer<QWidget> ekran = acikEkran(formAdi_, &ana);
      if (!ekran) break;  // a screen that does not open again on the other school
      mvx::ui::test::showActive(ekran);
      if (yer.yer.isValid()) {
        ekran->setWindowState(ekran->windowState() & ~Qt::WindowMaximized);
        ekran->setGeometry(yer.yer);
      } else {
        ekran->setWindowState(ekran->windowState() | Qt::WindowMaximized);
      }
      mvx::ui::test::processEvents();
      const QRect ekranYeri = ekran->geometry();
      const bool buyukKaldi = ekran->isMaximized();  // a screen that will be nothing but maximised
      const QRect cerceve = ekran->frameGeometry();
      mvx::ui::FormBehavior* davranis = mvx::ui::FormBehavior::of(ekran);
      if (davranis && davranis->hasSaveHandler() && !bagimsiz) {
        davranis->markChanged();
        answers().answer(mvx::ui::Answer::No);
      }

      // Every window of the program that Qt may hand an activation or a deactivation: deleted
      // while it does so, it would be handed one after it is gone.
      bool etkinlestiriliyor = true;
      QStringList silinenler;
      QList<QMetaObject::Connection> izlemeler;
      for (QWidget* w : QApplication::topLevelWidgets())
        izlemeler << QObject::connect(w, &QObject::destroyed, &ana, [&, ad = w->objectName()] {
          if (etkinlestiriliyor) silinenler << ad;
        });
      // The click that brings the main window to the front, as the window system hands it over:
      // with the main window's activation.
      const QPoint orta = kurumDegistir->rect().center();
      const QPoint genel = kurumDegistir->mapToGlobal(orta);
      QCoreApplication::postEvent(kurumDegistir, new QMouseEvent(QEvent::MouseButtonPress, orta, genel, Qt::LeftButton,
                                                                 Qt::LeftButton, Qt::NoModifier));
      QCoreApplication::postEvent(kurumDegistir, new QMouseEvent(QEvent::MouseButtonRelease, orta, genel,
                                                                 Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
      const int once = durum().AktifKurumNo;
      QT_WARNING_PUSH
      QT_WARNING_DISABLE_DEPRECATED
      QApplication::setActiveWindow(&ana);
      QT_WARNING_POP
      etkinlestiriliyor = false;
      mvx::ui::test::processEvents();
      for (const QMetaObject::Connection& c : izlemeler) QObject::disconnect(c);

      EXPECT_TRUE(silinenler.isEmpty()) << "deleted while the main window was being activated: "
                                        << silinenler.join(u' ').toStdString();
      EXPECT_EQ(durum().AktifKurumNo, hedef) << "from " << once;
      if (!bagimsiz) {
        EXPECT_FALSE(ekran && ekran->isVisible()) << "the screen of the other school is closed";
      }
      // Opened anew as it was left: its size, give or take what its layout asks (its least size),
      // and to the pixel its place where the officer could take it by its title bar (the bar's
      // middle on the free area; without a window frame a bar of 32 pixels is allowed for), also
      // partly beyond an edge. A place out of that reach is moved in, the whole frame on the screen.
      if (QWidget* yeni = acikEkran(formAdi_, &ana); yeni && !bagimsiz && yer.yer.isValid() && !buyukKaldi) {
        constexpr int kPay = 48;
        const QRect alan = yeni->screen()->availableGeometry();
        const QRect g = yeni->geometry();
        const QSize beklenen = ekranYeri.size().expandedTo(yeni->minimumSize());
        EXPECT_LE(std::abs(g.width() - beklenen.width()), kPay) << "as wide as it was";
        EXPECT_LE(std::abs(g.height() - beklenen.height()), kPay) << "as high as it was";
        const int baslikYuksekligi = ekranYeri.top() > cerceve.top() ? ekranYeri.top() - cerceve.top() : 32;
        const QPoint baslik(ekranYeri.left() + ekranYeri.width() / 2, ekranYeri.top() - (baslikYuksekligi + 1) / 2);
        if (alan.contains(baslik)) {
          EXPECT_EQ(g.topLeft(), ekranYeri.topLeft()) << "where it was, to the pixel";
        } else {
          EXPECT_TRUE(alan.contains(g.topLeft())) << "moved in onto the screen";
          if (g.width() <= alan.width() && g.height() <= alan.height()) {
            EXPECT_TRUE(alan.contains(yeni->frameGeometry())) << "kept whole on the screen";
          }
        }
      }
      hedef = hedef == 2 ? 1 : 2;
      if (::testing::Test::HasFailure()) break;
    }

    for (QWidget* w : QApplication::topLevelWidgets())
      if (w != &ana && w->isVisible()) w->close();
    mvx::ui::test::processEvents();
  }

 private:
  QString formAdi_;
};

}  // namespace

namespace Galeri {

void KurumDegisimiTestleriniKaydet() {
  ProgramKurulumu::EkranlariKaydet();
  for (const QString& ad : ::Ekranlar::KayitliAdlar())
    ::testing::RegisterTest("KurumDegisimi", ad.toUtf8().constData(), nullptr, nullptr, __FILE__, __LINE__,
                            [ad]() -> ::testing::Test* { return new KurumDegisimiTesti(ad); });
}

}  // namespace Galeri
