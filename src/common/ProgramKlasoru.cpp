#include "common/ProgramKlasoru.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>

#include "common/BolgeselAyarlar.h"
#include "common/Durum.h"
#include "platform/ui/MessageService.h"
#include "platform/ui/ProgramLook.h"

namespace mvx::common {

QString programKlasoruSec(const QStringList& argumanlar) {
  QString klasor;
  const qsizetype i = argumanlar.indexOf(QStringLiteral("--klasor"));
  if (i >= 0 && i + 1 < argumanlar.size()) klasor = argumanlar.at(i + 1);
  if (klasor.isEmpty()) klasor = qEnvironmentVariable("MAVROLIX_KLASOR");
  if (klasor.isEmpty())
    klasor = QDir::homePath() + QStringLiteral("/.local/share/Mavrolix");
  klasor = QDir::cleanPath(QFileInfo(klasor).absoluteFilePath());
  return klasor;
}

std::optional<QString> programKlasoruHazirla(const QString& klasor) {
  if (!QDir().mkpath(klasor))
    return QStringLiteral("Program klasörü oluşturulamadı: %1").arg(QDir::toNativeSeparators(klasor));
  QTemporaryFile deneme(klasor + QStringLiteral("/yazma_denemesi_XXXXXX.Tmp"));
  if (!deneme.open())
    return QStringLiteral("Program klasörüne yazılamıyor: %1\nKlasörün yazma izinlerini kontrol ediniz.")
        .arg(QDir::toNativeSeparators(klasor));
  return std::nullopt;
}

bool programiHazirla(const QString& uygulamaAdi) {
  QApplication::setApplicationName(uygulamaAdi);
  QApplication::setOrganizationName(QStringLiteral("Mavrolix"));
  if (auto* uygulama = qobject_cast<QApplication*>(QCoreApplication::instance()))
    mvx::ui::applyProgramLook(*uygulama);
  Genel_Module_1::BolgeselAyarlariYap();
  const QString klasor = programKlasoruSec(QApplication::arguments());
  if (const auto hata = programKlasoruHazirla(klasor)) {
    mvx::ui::error(*hata, uygulamaAdi);
    return false;
  }
  durum().ProgramYolu = klasor;
  return true;
}

}  // namespace mvx::common
