#include "shell/giris/GirisAkisi.h"

#include <QCryptographicHash>
#include <QDialog>
#include <QDir>
#include <QStandardPaths>
#include <memory>

#include "common/durum/Durum.h"
#include "common/VeritabaniAc.h"
#include "common/ekran/VeritabaniAcma.h"
#include "platform/io/FileSystem.h"
#include "platform/io/SharedLock.h"
#include "platform/message/MessageService.h"
#include "platform/ui/ModalDialogs.h"
#include "shell/giris/Form_Kurum_Secim.h"
#include "shell/giris/Frm_MenuSecimi.h"
#include "shell/giris/frmLogin.h"

namespace Kabuk {

namespace {

std::unique_ptr<mvx::io::SharedLock>& tekKopyaKilidi() {
  static std::unique_ptr<mvx::io::SharedLock> kilit;
  return kilit;
}

// The institution in force gets its payroll database back when a selection was given up.
void oncekiKurumuAc() {
  const Durum& d = durum();
  if (!d.BordroDb.isOpen() && d.AktifKurumNo > 0 && !d.AktifKurumAdi.isEmpty()) genelmodule::OpenBordroDb();
}

}  // namespace

QString TekKopyaKilidi() {
  QString klasor = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
  if (klasor.isEmpty()) klasor = QDir::tempPath();
  QString kullanici = qEnvironmentVariable("USER");
  if (kullanici.isEmpty()) kullanici = qEnvironmentVariable("USERNAME");
  // The name becomes part of a file name: keep letters, digits and a few safe marks.
  QString ad;
  for (const QChar c : kullanici) ad += (c.isLetterOrNumber() || c == u'_' || c == u'-' || c == u'.') ? c : u'_';
  if (ad.isEmpty()) ad = QStringLiteral("kullanici");
  return klasor + QStringLiteral("/Mavrolix-") + ad + QStringLiteral(".lock");
}

bool TekKopyaMi() { return TekKopyaMi(TekKopyaKilidi()); }

bool TekKopyaMi(const QString& kilitDosyasi) {
  auto kilit = std::make_unique<mvx::io::SharedLock>(kilitDosyasi);
  // A lock is stale only when the copy that took it is gone (however long it has been running).
  // The lock lies in this user's own folder of this computer: one nobody holds through the
  // system's locks is no running copy's, whatever its record says.
  mvx::io::SharedLock::Result sonuc = kilit->tryLock();
  if (sonuc == mvx::io::SharedLock::Result::Busy && kilit->info().state == mvx::io::LockState::Unjudged &&
      kilit->takeOver(kilit->info().bytes))
    sonuc = mvx::io::SharedLock::Result::Locked;
  if (sonuc != mvx::io::SharedLock::Result::Locked) {
    mvx::ui::MessageRequest istek;
    // Something else than a lock at its name is named, with what to do.
    istek.text = sonuc == mvx::io::SharedLock::Result::Refused ? kilit->errorText()
                 : !kilit->info().problem.isEmpty()               ? kilit->info().problem
                                                                  : QStringLiteral("Program Zaten Hafızada Şu An Çalışıyor !!!");
    istek.title = QStringLiteral("Uyarı");
    istek.icon = mvx::ui::Icon::Warning;
    mvx::ui::showMessage(istek);
    return false;
  }
  tekKopyaKilidi() = std::move(kilit);
  return true;
}

void TekKopyaKilidiniBirak() { tekKopyaKilidi().reset(); }

QString MenuSecimDosyasi() {
  Durum& d = durum();
  if (d.MenuSecimDosyasi.isEmpty()) {
    // The user's own, kept in his settings folder under the program folder's key: another user of
    // the same program folder keeps a choice of his own.
    QString ayarlar = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    if (ayarlar.isEmpty()) ayarlar = QDir::homePath() + QStringLiteral("/.mavrolix");
    const QString klasor = QDir::cleanPath(QDir(d.ProgramYolu).absolutePath());
    const QString anahtar = QString::fromLatin1(
        QCryptographicHash::hash(klasor.toUtf8(), QCryptographicHash::Sha256).toHex().left(16));
    d.MenuSecimDosyasi = ayarlar + QStringLiteral("/MenuSecimi/") + anahtar + QStringLiteral("/SGK_MENU_SECIMI.INI");
  }
  return d.MenuSecimDosyasi;
}

void GirisGoster(QWidget* sahip) {
  {
    frmLogin giris(sahip);
    if (mvx::ui::execModal(giris) != QDialog::Accepted) return;
  }
  if (!mvx::io::fileExists(MenuSecimDosyasi())) MenuSecimiGoster(sahip);
  durum().KurumSecimKomutu = QStringLiteral("ILK GIRIS");
  Form_Kurum_Secim secim(sahip);
  if (mvx::ui::execModal(secim) != QDialog::Accepted) oncekiKurumuAc();
}

void KurumSecimiGoster(QWidget* sahip) {
  durum().KurumSecimKomutu = QStringLiteral("OKUL DEGISTIR KOMUTU");
  genelmodule::CloseBordroDb();
  Form_Kurum_Secim secim(sahip);
  if (mvx::ui::execModal(secim) != QDialog::Accepted) oncekiKurumuAc();
}

void MenuSecimiGoster(QWidget* sahip) {
  MenuSecimDosyasi();
  Frm_MenuSecimi secim(sahip);
  mvx::ui::execModal(secim);
}

}  // namespace Kabuk
