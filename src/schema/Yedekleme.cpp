#include "schema/Yedekleme.h"

#include "platform/archive/ArchiveWriter.h"
#include "platform/db/SqliteFile.h"
#include "platform/io/FileSystem.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <sqlite3.h>

namespace Sema {

bool VeritabaniKopyala(const mvx::db::Database& kaynak, const QString& hedefDosya, QString* hata) {
  const auto basarisiz = [&](const QString& neden) {
    if (hata)
      *hata = QStringLiteral("%1 dosyası %2 olarak yedeklenemedi: %3")
                  .arg(QDir::toNativeSeparators(kaynak.filePath()),
                       QDir::toNativeSeparators(hedefDosya), neden);
    QFile::remove(hedefDosya);
    return false;
  };
  if (!kaynak.isOpen()) return basarisiz(QStringLiteral("veritabanı açık değil"));
  if (QFileInfo::exists(hedefDosya) || QFileInfo(hedefDosya).isSymLink())
    return basarisiz(QStringLiteral("hedef dosya zaten var"));

  mvx::db::SqliteHandle hedef;
  if (!hedef.open(hedefDosya, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)) return basarisiz(hedef.error());
  int rc = SQLITE_OK;
  if (sqlite3_backup* b = sqlite3_backup_init(hedef.get(), "main", kaynak.handle(), "main")) {
    // All pages in one step: the copy is one consistent state of the source.
    sqlite3_backup_step(b, -1);
    sqlite3_backup_finish(b);
  }
  rc = sqlite3_errcode(hedef.get());
  if (rc != SQLITE_OK) return basarisiz(hedef.error(rc));
  return true;
}

bool KlasoruArsivle(const QString& klasor, const QString& arsiv, const QStringList& haric,
                    QString* hata) {
  const auto basarisiz = [&](const QString& neden) {
    if (hata)
      *hata = QStringLiteral("%1 klasörü %2 dosyasına arşivlenemedi: %3")
                  .arg(QDir::toNativeSeparators(klasor), QDir::toNativeSeparators(arsiv), neden);
    return false;
  };
  if (QFileInfo::exists(arsiv)) return basarisiz(QStringLiteral("arşiv dosyası zaten var"));

  const QDir kok(klasor);
  const auto disarida = [&](const QString& goreli) {
    const QString ilk = goreli.section(u'/', 0, 0);
    return std::any_of(haric.begin(), haric.end(), [&](const QString& h) {
      return ilk.compare(h, Qt::CaseInsensitive) == 0;
    });
  };
  std::vector<mvx::archive::Member> uyeler;
  QDirIterator it(klasor, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden |
                              QDir::System | QDir::NoSymLinks,
                  QDirIterator::Subdirectories);
  while (it.hasNext()) {
    it.next();
    const QFileInfo fi = it.fileInfo();
    // A link (also one that leads nowhere, which the listing still gives) is not followed, and
    // what is neither a file nor a folder (a pipe, a socket) holds nothing to keep.
    if (fi.isSymLink() || (!fi.isDir() && !fi.isFile())) continue;
    const QString goreli = kok.relativeFilePath(fi.filePath());
    if (disarida(goreli)) continue;
    if (fi.isDir())
      uyeler.push_back({goreli + u'/', {}});
    else
      uyeler.push_back({goreli, fi.filePath()});
  }
  // Stored, not compressed: the backup must be quick on a large program folder. The archive is
  // written whole or not at all.
  mvx::archive::Error e;
  if (!mvx::archive::writeArchive(arsiv, uyeler, {}, &e, {}, {}, mvx::archive::Method::Store))
    return basarisiz(e.text());
  return true;
}

namespace {

// A run folder that did not exist before: BORDRO_<timestamp>, with "_2", "_3"... when a backup
// of the same second is already there.
QString yeniCalismaKlasoru(const QString& ust) {
  const QString taban = ust + QStringLiteral("/BORDRO_") +
                        QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd_HHmmss"));
  QString yol = taban;
  for (int n = 2; QFileInfo::exists(yol); ++n) yol = taban + QStringLiteral("_%1").arg(n);
  return QDir().mkpath(yol) ? yol : QString();
}

}  // namespace

bool YedekAl(KontrolBaglami& k, const QString& surumKlasoru, bool sabitDbKopyala,
             const QStringList& haric) {
  if (k.programYolu.isEmpty()) return true;  // a template: nothing to back up
  const auto basarisiz = [&](const QString& neden) {
    const QString mesaj =
        QStringLiteral("Güncelleme öncesi yedek alınamadı; bu dönüştürme yapılmadı ve bir sonraki "
                       "veri kontrolünde yeniden denenecek.\n%1")
            .arg(neden);
    k.rapor << mesaj;  // the caller shows it with the check's other failures
    return false;
  };
  // The archive reads the database files from disk: they must hold committed work only.
  if ((k.db.isOpen() && k.db.inTransaction()) || (k.sabitDb.isOpen() && k.sabitDb.inTransaction()))
    return basarisiz(QStringLiteral("Veritabanında süren bir işlem var."));

  const QString ust = k.programYolu + QStringLiteral("/VERSIYON_YEDEK/") + surumKlasoru;
  const QString calisma = yeniCalismaKlasoru(ust);
  if (calisma.isEmpty())
    return basarisiz(QStringLiteral("%1 klasörü oluşturulamadı.").arg(QDir::toNativeSeparators(ust)));

  QString hata;
  if (sabitDbKopyala) {
    const mvx::db::Database sabit = k.sabitDb.isOpen() ? k.sabitDb : k.db;
    if (!VeritabaniKopyala(sabit, calisma + QStringLiteral("/SABIT.MDB"), &hata))
      return basarisiz(hata);
  }
  if (!KlasoruArsivle(k.programYolu, calisma + QStringLiteral("/BORDRO.ZIP"), haric, &hata))
    return basarisiz(hata);
  return true;
}

}  // namespace Sema
