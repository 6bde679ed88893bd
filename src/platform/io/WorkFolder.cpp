/*
 * Keeps one temporary folder per process and publishes finished files from it. workFolder() makes
 * the folder and its lock on demand, writeFileThroughWorkFile() lets a writer fill a file there
 * before the target is replaced, and removeStaleWorkFolders() tries the same kind of lock to tell
 * abandoned folders from those in use. The holder in current() is the state they share.
 */
#include "platform/io/WorkFolder.h"

#include "platform/io/FileSystem.h"
#include "platform/io/SharedLock.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <memory>

namespace mvx::io {

namespace {

const QString kLockName = QStringLiteral("work.lock");
const QString kMarker = QStringLiteral("-work-");

// The folder and the lock that marks its program as running; the lock goes before the folder.
struct Folder {
  QTemporaryDir dir;
  std::unique_ptr<SharedLock> lock;

  explicit Folder(const QString& pattern) : dir(pattern) {
    if (!dir.isValid()) return;  // made its owner's only (0700)
    lock = std::make_unique<SharedLock>(dir.filePath(kLockName));
    // Stale only when the process that took it is gone.
    if (lock->tryLock() != SharedLock::Result::Locked) lock.reset();
  }
  ~Folder() {
    lock.reset();
    dir.remove();
  }
  // Looks at the disk again because a cleaner of temporary files may delete the folder during a
  // long run; workFolder() then makes a new one.
  bool usable() const { return dir.isValid() && lock && QDir(dir.path()).exists(); }
};

std::unique_ptr<Folder>& current() {
  static std::unique_ptr<Folder> f;
  return f;
}

QString programName() {
  // Replaces characters that could break the path: "Kasa 2/3" becomes "Kasa_2_3", so the slash
  // adds no folder level.
  QString name = QCoreApplication::applicationName();
  for (QChar& c : name)
    if (!c.isLetterOrNumber() && c != u'_' && c != u'.') c = u'_';
  return name.isEmpty() ? QStringLiteral("program") : name;
}

}  // namespace

QString workFolder() {
  auto& f = current();
  if (!f || !f->usable()) {
    f.reset();
    f = std::make_unique<Folder>(QDir::tempPath() + u'/' + programName() + kMarker + QStringLiteral("XXXXXX"));
  }
  return f->usable() ? f->dir.path() : QString();
}

void removeWorkFolder() { current().reset(); }

QStringList removeStaleWorkFolders(const QString& base) {
  QStringList removed;
  const QDir folder(base.isEmpty() ? QDir::tempPath() : base);
  // Canonical paths match even when the base is reached through a link; own stays empty when this
  // process has no folder.
  const QString own = current() ? QFileInfo(current()->dir.path()).canonicalFilePath() : QString();
  const QFileInfoList entries = folder.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
  for (const QFileInfo& entry : entries) {
    if (entry.isSymLink() || !entry.fileName().contains(kMarker) || !entry.isReadable()) continue;
    if (entry.canonicalFilePath() == own) continue;
    const QString lockPath = QDir(entry.filePath()).filePath(kLockName);
    // This also passes over a folder that another program has made but not locked yet.
    if (!QFileInfo(lockPath).isFile()) continue;  // no folder of this kind
    SharedLock lock(lockPath);
    if (lock.tryLock() != SharedLock::Result::Locked) continue;  // its program runs, or nothing tells
    lock.unlock();
    if (QDir(entry.filePath()).removeRecursively()) removed << entry.filePath();
  }
  return removed;
}

bool writeFileThroughWorkFile(const QString& path, const FileWriter& write, QString* errorText) {
  const auto fail = [&](const QString& why) {
    if (errorText) *errorText = QStringLiteral("\"%1\" dosyası yazılamadı: %2").arg(QDir::toNativeSeparators(path), why);
    return false;
  };
  const QString folder = workFolder();
  if (folder.isEmpty()) return fail(QStringLiteral("programın çalışma klasörü açılamadı."));
  // Keeps the target's last suffix for writers that go by it: "rapor.xlsx" gives a name like
  // "Ab12Cd.xlsx". The destructor deletes the file on every return below.
  QTemporaryFile work(folder + QStringLiteral("/XXXXXX.") + QFileInfo(path).suffix());
  if (!work.open()) return fail(work.errorString());
  const QString workFile = work.fileName();  // named now: the writer opens it by its name
  work.close();
  QString reason;
  if (!write(workFile, &reason)) {
    if (errorText) *errorText = reason;
    return false;
  }
  // Opened anew by name, since the writer may have put another file there instead of filling the
  // first.
  QFile filled(workFile);
  if (!filled.open(QIODevice::ReadOnly)) return fail(filled.errorString());
  return writeFileAtomically(path, filled.readAll(), errorText);
}

}  // namespace mvx::io
