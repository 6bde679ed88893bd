#include "common/ProgramKlasoru.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>

#include "platform/io/FileSystem.h"
#include "platform/io/WorkFolder.h"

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
  // The one rule of what the program makes: the program folder and everything the process makes
  // from here on (databases, folders, settings, bank files, work folders) are its user's only.
  mvx::io::keepNewFilesPrivate();
  if (!QDir().mkpath(klasor))
    return QStringLiteral("Program klasörü oluşturulamadı: %1").arg(QDir::toNativeSeparators(klasor));
  QTemporaryFile deneme(klasor + QStringLiteral("/yazma_denemesi_XXXXXX.Tmp"));
  if (!deneme.open())
    return QStringLiteral("Program klasörüne yazılamıyor: %1\nKlasörün yazma izinlerini kontrol ediniz.")
        .arg(QDir::toNativeSeparators(klasor));
  return std::nullopt;
}

QStringList yarimKalanlariTemizle(const QString& klasor, const QDateTime& simdi, const QString& calismaKlasorleriYeri) {
  QStringList silinen = mvx::io::removeStaleWorkFolders(calismaKlasorleriYeri);
  if (!klasor.isEmpty()) silinen += mvx::io::removeSaveLeftovers(klasor, simdi.addSecs(-3600));
  return silinen;
}

}  // namespace mvx::common
