#include "shell/EkranAcici.h"

#include <QDialog>
#include <QEvent>
#include <QPointer>
#include <QVBoxLayout>
#include <QWindow>
#include <QWidget>

#include "common/durum/Durum.h"
#include "common/Metinler.h"
#include "platform/db/DbError.h"
#include "platform/message/MessageService.h"
#include "platform/ui/ModalDialogs.h"
#include "platform/ui/WindowPlacement.h"
#include "shell/AyDegisimi.h"
#include "shell/EkranKaydi.h"

namespace Kabuk {

namespace {
// Ends the dialog that hosts a screen when the screen closes itself.
class KapanisIzleyici : public QObject {
 public:
  explicit KapanisIzleyici(QDialog& kap) : kap_(kap) {}
  bool eventFilter(QObject* nesne, QEvent* olay) override {
    if (olay->type() == QEvent::Close) kap_.reject();
    return QObject::eventFilter(nesne, olay);
  }

 private:
  QDialog& kap_;
};
}  // namespace

void HaklariYaz(const EkranHaklari& haklar) {
  durum().AktifGirisHakki = haklar.giris;
  durum().AktifYazmaHakki = haklar.yazma;
}

QString GirisHakkiYokMetni(const QString& menuMetni) {
  return QStringLiteral("--") + menuMetni + QStringLiteral("--") + u'\n' +
         QStringLiteral("Bu programa giriş yetkiniz yok! ") + QStringLiteral("Lütfen sistem yetkilisi ile görüşün.");
}

void GirisHakkiYokMesaji(const QString& menuMetni, QWidget* sahip) {
  mvx::ui::MessageRequest istek;
  istek.text = GirisHakkiYokMetni(menuMetni);
  istek.title = Module_Ortak::ProgramAdi();
  istek.icon = mvx::ui::Icon::Warning;
  mvx::ui::showMessage(istek, sahip);
}

AcilisSonucu EkranAc(const QString& formAdi, const QVariantMap& ozellikler, EkranHaklari haklar, bool modal,
                     QWidget* sahip, const std::function<void(QWidget*)>& yerlestir) {
  if (!Ekranlar::Kayitli(formAdi)) return AcilisSonucu::Kayitsiz;
  if (haklar.acilanFormAdi.isEmpty()) haklar.acilanFormAdi = formAdi;
  durum().AcilanFormAdi = haklar.acilanFormAdi;

  QWidget* ekran = Ekranlar::Uret(EkranIstegi{formAdi, ozellikler, haklar, sahip});
  if (!ekran) return AcilisSonucu::Vazgecildi;

  if (!modal) {
    // A window of its own, owned by the main window so that it closes with it.
    if (ekran->parentWidget() != sahip || !ekran->isWindow())
      ekran->setParent(sahip, ekran->windowFlags() | Qt::Window);
    ekran->setAttribute(Qt::WA_DeleteOnClose);
    // A window of its own for the window system too, not one kept over the main window: a
    // maximised screen leaves the main window's commands ("Kurum Değiştir") within reach, and
    // minimising a screen minimises that screen alone.
    ekran->winId();
    if (QWindow* pencere = ekran->windowHandle()) pencere->setTransientParent(nullptr);
    AcikEkranEkle(ekran, formAdi, ozellikler, haklar, sahip);  // a month change may open it anew
    if (yerlestir)
      yerlestir(ekran);  // its state and place before the window system maps it
    else
      mvx::ui::placeWhenShown(ekran, sahip);  // centred over the main window, whole
    ekran->show();
    ekran->raise();
    ekran->activateWindow();
    return AcilisSonucu::Acildi;
  }

  if (auto* pencere = qobject_cast<QDialog*>(ekran)) {
    if (pencere->parentWidget() != sahip) pencere->setParent(sahip, pencere->windowFlags() | Qt::Dialog);
    pencere->setAttribute(Qt::WA_DeleteOnClose, false);
    QPointer<QDialog> izlenen(pencere);
    mvx::ui::placeWhenShown(pencere, sahip);
    mvx::ui::execModal(*pencere);
    delete izlenen.data();
    return AcilisSonucu::Acildi;
  }
  // A screen that is no dialog is shown modally inside one.
  QDialog kap(sahip);
  kap.setObjectName(formAdi);  // the dialog carries the screen's name
  kap.setWindowTitle(ekran->windowTitle());
  auto* yerlesim = new QVBoxLayout(&kap);
  yerlesim->setContentsMargins(0, 0, 0, 0);
  ekran->setAttribute(Qt::WA_DeleteOnClose, false);
  ekran->setParent(&kap, Qt::Widget);
  yerlesim->addWidget(ekran);
  KapanisIzleyici izleyici(kap);
  ekran->installEventFilter(&izleyici);
  mvx::ui::placeWhenShown(&kap, sahip);
  mvx::ui::execModal(kap);
  return AcilisSonucu::Acildi;
}

void BeklenmedikHataMesaji(const std::exception& hata, QWidget* sahip) {
  int kod = 0;
  QString aciklama = QString::fromUtf8(hata.what());
  if (const auto* db = dynamic_cast<const mvx::db::DbError*>(&hata)) {
    kod = db->sqliteCode();
    aciklama = db->userMessage();
  }
  mvx::ui::MessageRequest istek;
  istek.text = QStringLiteral("Beklemedik hata. Hata Kodu ") + QString::number(kod) + u'\n' + aciklama;
  istek.title = QStringLiteral("Hata Mesajı");
  istek.icon = mvx::ui::Icon::Critical;
  mvx::ui::showMessage(istek, sahip);
}

}  // namespace Kabuk
