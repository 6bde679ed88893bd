#include "platform/io/FileSystem.h"

#include "platform/io/NameFold.h"
#include "platform/io/SharedFile.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSaveFile>

#ifdef Q_OS_UNIX
#include "platform/io/WriteFully.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#endif

namespace mvx::io {

namespace {

#ifdef Q_OS_WIN
constexpr Qt::CaseSensitivity kPathCase = Qt::CaseInsensitive;
#else
constexpr Qt::CaseSensitivity kPathCase = Qt::CaseSensitive;
#endif

bool isLink(const QFileInfo& info) { return info.isSymLink() || info.isJunction(); }

void setError(QString* errorText, QString text) {
  if (errorText) *errorText = std::move(text);
}

// Why a file could not be created in the folder of `path`, in Turkish.
QString writeFailure(const QString& path, const QString& systemText) {
  const QFileInfo folder(QFileInfo(path).absolutePath());
  if (!folder.exists())
    return QStringLiteral("\"%1\" dosyası yazılamadı: \"%2\" klasörü yok.").arg(path, folder.filePath());
  if (!folder.isDir())
    return QStringLiteral("\"%1\" dosyası yazılamadı: \"%2\" bir klasör değil.").arg(path, folder.filePath());
  return QStringLiteral("\"%1\" dosyası yazılamadı (klasör salt okunur ya da disk dolu olabilir): %2")
      .arg(path, systemText);
}

bool isInside(const QString& path, const QString& root) {
  if (path.compare(root, kPathCase) == 0) return true;
  const QString prefix = root.endsWith(u'/') ? root : root + u'/';
  return path.startsWith(prefix, kPathCase);
}

void deleteContent(const QString& folder, std::vector<DeleteFailure>& failures) {
  const QFileInfo self(folder);
  if (!self.isReadable() || !self.isExecutable()) {
    failures.push_back({folder, QStringLiteral("Klasörün içeriği okunamadı.")});
    return;
  }
  const QFileInfoList entries = QDir(folder).entryInfoList(
      QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name);
  for (const QFileInfo& entry : entries) {
    const QString path = entry.filePath();
    if (isLink(entry)) {
      // Removed as a link, never followed: what it points to may lie outside the folder.
      if (!QFile::remove(path) && !QDir().rmdir(path))
        failures.push_back({path, QStringLiteral("Bağlantı silinemedi.")});
    } else if (entry.isDir()) {
      const std::size_t before = failures.size();
      deleteContent(path, failures);
      if (failures.size() == before && !QDir().rmdir(path))
        failures.push_back({path, QStringLiteral("Klasör kaldırılamadı.")});
    } else {
      if (!entry.isWritable())
        QFile::setPermissions(path, entry.permissions() | QFile::WriteOwner | QFile::WriteUser);
      QFile file(path);
      if (!file.remove())
        failures.push_back({path, QStringLiteral("Dosya silinemedi: %1").arg(file.errorString())});
    }
  }
}

}  // namespace

void keepNewFilesPrivate() {
#ifdef Q_OS_UNIX
  ::umask(S_IRWXG | S_IRWXO);
#endif
}

bool fileExists(const QString& path) { return !path.isEmpty() && QFileInfo(path).isFile(); }

bool fileOrFolderExists(const QString& path) { return !path.isEmpty() && QFileInfo::exists(path); }

bool anyFileMatches(const QString& folder, const QString& pattern) {
  if (folder.isEmpty() || pattern.isEmpty()) return false;
  // Name filters of QDir match without regard to letter case unless asked otherwise.
  QDirIterator it(folder, {pattern}, QDir::Files);
  return it.hasNext();
}

bool forceDeleteFile(const QString& path, QString* errorText) {
  const QFileInfo info(path);
  if (!info.exists() && !info.isSymLink()) return true;
  if (info.isDir() && !isLink(info)) {
    setError(errorText, QStringLiteral("\"%1\" bir klasör; dosya olarak silinmez.").arg(path));
    return false;
  }
  // The permissions of a link are those of its target: leave them alone.
  if (!isLink(info) && !info.isWritable())
    QFile::setPermissions(path, info.permissions() | QFile::WriteOwner | QFile::WriteUser);
  QFile file(path);
  if (file.remove()) return true;
  setError(errorText, QStringLiteral("\"%1\" dosyası silinemedi: %2").arg(path, file.errorString()));
  return false;
}

std::vector<DeleteFailure> deleteFolderContent(const QString& folder) {
  std::vector<DeleteFailure> failures;
  const QFileInfo info(folder);
  if (isLink(info)) {
    failures.push_back({folder, QStringLiteral("Klasör bir bağlantı; gösterdiği yerdeki içerik silinmedi.")});
  } else if (info.exists() && !info.isDir()) {
    failures.push_back({folder, QStringLiteral("Bir klasör değil.")});
  } else if (info.exists()) {
    deleteContent(info.filePath(), failures);
  }
  return failures;
}

namespace {
WriteObserver& writeObserver() {
  static WriteObserver observer;
  return observer;
}
}  // namespace

void setWriteObserver(WriteObserver observer) { writeObserver() = std::move(observer); }

void tellWriteObserver(WriteStage stage, const QString& path) {
  if (const WriteObserver& o = writeObserver()) o(stage, path);
}

bool isSaveLeftover(const QString& fileName) {
  static const QRegularExpression pattern(QStringLiteral("^.+\\.[A-Za-z0-9]{1,8}\\.[A-Za-z]{6}$"));
  return pattern.match(fileName).hasMatch();
}

QStringList removeSaveLeftovers(const QString& folder, const QDateTime& changedBefore) {
  QStringList removed;
  const QFileInfoList entries =
      QDir(folder).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name);
  for (const QFileInfo& entry : entries) {
    if (isLink(entry)) continue;
    if (entry.isDir()) {
      removed += removeSaveLeftovers(entry.filePath(), changedBefore);
    } else if (entry.isFile() && isSaveLeftover(entry.fileName()) && entry.lastModified() < changedBefore &&
               QFileInfo(entry.filePath().chopped(7)).isFile() && QFile::remove(entry.filePath())) {
      removed << entry.filePath();
    }
  }
  return removed;
}

#ifdef Q_OS_LINUX
namespace {

// "<name>.XXXXXX" beside the file, X being six letters (what isSaveLeftover recognises).
QByteArray leftoverName(const QByteArray& target) {
  static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
  QByteArray name = target + ".XXXXXX";
  char* x = name.data() + target.size() + 1;
  quint64 r = QRandomGenerator::global()->generate64();
  for (int i = 0; i < 6; ++i, r /= 52) x[i] = kLetters[r % 52];
  return name;
}

// Whether an unnamed file can be given a name (through /proc/self/fd), asked once.
bool canNameUnnamedFiles() {
  static const bool can = ::access("/proc/self/fd", X_OK) == 0;
  return can;
}

}  // namespace

// The content goes into a new file of the target's folder, unnamed where the file system allows
// (a crash while it is written leaves nothing behind), else under a leftover name; it is synced to the disk and
// then put in the target's place with one rename, so the target is always either the old file or
// the whole new one. The rename replaces the name itself: a link put there after the look below
// is replaced, never written through. An existing target that is a link, a folder, a FIFO, a
// device or not writable is refused; a replaced file keeps its permissions. The system calls are
// those of the work itself, without QSaveFile's repeated looks at the target.
namespace {

// The work of writeFileAtomically, the content coming from `fill`: it writes the whole content to
// the descriptor and returns 0, or an errno value; -1 for a failure it named itself in errorText.
bool replaceAtomically(const QString& path, const std::function<int(int fd)>& fill, QString* errorText) {
  const auto failure = [&](int error) {
    if (error >= 0) setError(errorText, writeFailure(path, qt_error_string(error)));
    return false;
  };
  const QByteArray target = QFile::encodeName(path);
  struct stat old {};
  const bool exists = ::lstat(target.constData(), &old) == 0;
  if (exists && S_ISDIR(old.st_mode)) {
    setError(errorText, QStringLiteral("\"%1\" dosyası yazılamadı: bu adda bir klasör var.").arg(path));
    return false;
  }
  if (exists && !S_ISREG(old.st_mode)) {
    setError(errorText, sharedFileProblem(path));
    return false;
  }
  if (exists && ::access(target.constData(), W_OK) != 0) return failure(errno);

  const qsizetype slash = target.lastIndexOf('/');
  const QByteArray folder = slash < 0 ? QByteArray(".") : slash == 0 ? QByteArray("/") : target.left(slash);
  // Until it has the old file's permissions, a replacement is readable by its user only.
  const mode_t mode = exists ? 0600 : 0666;
  bool unnamed = false;
  int fd = -1;
#ifdef O_TMPFILE
  if (canNameUnnamedFiles()) {
    fd = ::open(folder.constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, mode);
    unnamed = fd >= 0;
  }
#endif
  QByteArray temporary;
  for (int attempt = 0; fd < 0 && attempt < 100; ++attempt) {
    temporary = leftoverName(target);
    fd = ::open(temporary.constData(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, mode);
    if (fd < 0 && errno != EEXIST) break;
  }
  if (fd < 0) return failure(errno);

  const auto give = [&](int error) {
    ::close(fd);
    if (!unnamed && !temporary.isEmpty()) ::unlink(temporary.constData());
    return failure(error);
  };
  if (exists && ::fchmod(fd, old.st_mode & 0777) != 0) return give(errno);
  if (const int error = fill(fd); error != 0) return give(error);
  tellWriteObserver(WriteStage::Complete, path);
  if (::fdatasync(fd) != 0) return give(errno);
  if (unnamed) {
    // An unnamed file gets a name through its descriptor: the target's own when there is none
    // yet, else a leftover name to be renamed over the target.
    const QByteArray self = "/proc/self/fd/" + QByteArray::number(fd);
    if (!exists && ::linkat(AT_FDCWD, self.constData(), AT_FDCWD, target.constData(), AT_SYMLINK_FOLLOW) == 0) {
      ::close(fd);  // the data is on the disk already
      return true;
    }
    unnamed = false;
    bool named = false;
    for (int attempt = 0; !named && attempt < 100; ++attempt) {
      temporary = leftoverName(target);
      named = ::linkat(AT_FDCWD, self.constData(), AT_FDCWD, temporary.constData(), AT_SYMLINK_FOLLOW) == 0;
      if (!named && errno != EEXIST) break;
    }
    if (!named) {
      const int error = errno;
      temporary.clear();
      return give(error);
    }
  }
  if (::close(fd) != 0) {
    const int error = errno;
    ::unlink(temporary.constData());
    return failure(error);
  }
  if (::rename(temporary.constData(), target.constData()) != 0) {
    const int error = errno;
    ::unlink(temporary.constData());
    return failure(error);
  }
  return true;
}

}  // namespace

bool writeFileAtomically(const QString& path, const QByteArray& data, QString* errorText) {
  return replaceAtomically(
      path, [&](int fd) { return writeFully(fd, data.constData(), data.size()) ? 0 : errno; }, errorText);
}

bool writeFileInParts(const QString& path, const std::function<bool(const ContentSink& write)>& fill,
                      QString* errorText) {
  return replaceAtomically(
      path,
      [&](int fd) {
        int error = 0;
        const bool whole = fill([&](const char* data, qint64 size) {
          if (writeFully(fd, data, size)) return true;
          error = errno;
          return false;
        });
        return whole ? 0 : error ? error : -1;
      },
      errorText);
}
#else
// Without unnamed files: the writer in parts, given the content at once.
bool writeFileAtomically(const QString& path, const QByteArray& data, QString* errorText) {
  return writeFileInParts(
      path, [&](const ContentSink& write) { return write(data.constData(), data.size()); }, errorText);
}

bool writeFileInParts(const QString& path, const std::function<bool(const ContentSink& write)>& fill,
                      QString* errorText) {
  if (QString problem = sharedFileProblem(path); !problem.isEmpty() && !QFileInfo(path).isDir()) {
    setError(errorText, problem);
    return false;
  }
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) {
    setError(errorText, writeFailure(path, file.errorString()));
    return false;
  }
  bool failed = false;
  const bool whole = fill([&](const char* data, qint64 size) { return !(failed = file.write(data, size) != size); });
  if (!whole) {
    file.cancelWriting();
    if (failed) setError(errorText, writeFailure(path, file.errorString()));
    return false;
  }
  if (!file.flush()) {
    setError(errorText, writeFailure(path, file.errorString()));
    return false;
  }
  tellWriteObserver(WriteStage::Complete, path);
  if (!file.commit()) {
    setError(errorText, writeFailure(path, file.errorString()));
    return false;
  }
  return true;
}
#endif

bool moveFile(const QString& from, const QString& to, QString* errorText) {
  const QFileInfo source(from);
  if (!source.isFile()) {
    setError(errorText, QStringLiteral("\"%1\" dosyası bulunamadı.").arg(from));
    return false;
  }
  const QFileInfo target(to);
  if (target.exists() || target.isSymLink()) {
    setError(errorText, QStringLiteral("\"%1\" dosyası zaten var.").arg(to));
    return false;
  }
  // One rename that never replaces nor follows what lies at the target's name; across file
  // systems the copy is done here, so that it is on the disk before the original goes.
  QString why;
  switch (moveToFreeName(from, to, &why)) {
    case Placed::Done: return true;
    case Placed::Taken:
      setError(errorText, QStringLiteral("\"%1\" dosyası zaten var.").arg(to));
      return false;
    case Placed::Refused:
      if (fileOrFolderExists(to) || QFileInfo(to).isSymLink()) {
        setError(errorText, why);
        return false;
      }
      break;
  }
  if (!copyFile(from, to, Overwrite::No, errorText)) return false;
  if (!forceDeleteFile(from, errorText)) {
    QFile::remove(to);
    return false;
  }
  return true;
}

bool syncFolder(const QString& folder) {
#ifdef Q_OS_UNIX
  const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY);
  if (fd < 0) return false;
  const bool ok = ::fsync(fd) == 0;
  ::close(fd);
  return ok;
#else
  Q_UNUSED(folder);
  return true;
#endif
}

bool copyFile(const QString& from, const QString& to, Overwrite overwrite, QString* errorText) {
  const QFileInfo source(from);
  if (!source.isFile()) {
    setError(errorText, QStringLiteral("\"%1\" dosyası bulunamadı.").arg(from));
    return false;
  }
  const QFileInfo target(to);
  if (target.isDir()) {
    setError(errorText, QStringLiteral("\"%1\" bir klasör; üzerine dosya kopyalanmaz.").arg(to));
    return false;
  }
  const bool targetExists = target.exists() || target.isSymLink();
  if (targetExists && overwrite == Overwrite::No) {
    setError(errorText, QStringLiteral("\"%1\" dosyası zaten var.").arg(to));
    return false;
  }
  if (QString problem = sharedFileProblem(to); !problem.isEmpty()) {
    setError(errorText, problem);
    return false;
  }
#ifdef Q_OS_LINUX
  // The source is opened once, without waiting on a FIFO, and must be a plain file (a template or
  // a file the user picked may be reached through a link).
  const int in = ::open(QFile::encodeName(from).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  struct stat st {};
  if (in < 0 || ::fstat(in, &st) != 0 || !S_ISREG(st.st_mode)) {
    const QString why = in < 0 ? QString::fromLocal8Bit(std::strerror(errno)) : QStringLiteral("düz bir dosya değil");
    if (in >= 0) ::close(in);
    setError(errorText, QStringLiteral("\"%1\" dosyası okunamadı: %2").arg(from, why));
    return false;
  }
  // Written as writeFileAtomically writes: beside the name, then renamed over it (a link put at
  // the name meanwhile is replaced, never written through).
  // A new copy is a new file of this process, made under its file-creation mask: the source's
  // permissions (a read-only template, a file another user may read) are not carried over.
  const bool copied = replaceAtomically(
      to,
      [&](int fd) {
        QByteArray chunk(1 << 20, Qt::Uninitialized);
        for (;;) {
          const ssize_t n = ::read(in, chunk.data(), std::size_t(chunk.size()));
          if (n < 0 && errno == EINTR) continue;
          if (n < 0) {
            setError(errorText, QStringLiteral("\"%1\" dosyası okunamadı: %2").arg(from, QString::fromLocal8Bit(std::strerror(errno))));
            return -1;
          }
          if (n == 0) return 0;
          if (!writeFully(fd, chunk.constData(), n)) return errno;
        }
      },
      errorText);
  ::close(in);
  return copied;
#else
  QFile in(from);
  if (!in.open(QIODevice::ReadOnly)) {
    setError(errorText, QStringLiteral("\"%1\" dosyası okunamadı: %2").arg(from, in.errorString()));
    return false;
  }
  QSaveFile out(to);
  if (!out.open(QIODevice::WriteOnly)) {
    setError(errorText, writeFailure(to, out.errorString()));
    return false;
  }
  // A new copy is a new file of this process, made under its file-creation mask: the source's
  // permissions (a read-only template, a file another user may read) are not carried over.
  QByteArray chunk(1 << 20, Qt::Uninitialized);
  for (;;) {
    const qint64 n = in.read(chunk.data(), chunk.size());
    if (n < 0) {
      out.cancelWriting();
      setError(errorText, QStringLiteral("\"%1\" dosyası okunamadı: %2").arg(from, in.errorString()));
      return false;
    }
    if (n == 0) break;
    if (out.write(chunk.constData(), n) != n) break;  // commit() reports the failure
  }
  if (out.error() == QFileDevice::NoError && out.flush()) tellWriteObserver(WriteStage::Complete, to);
  if (!out.commit()) {
    setError(errorText, writeFailure(to, out.errorString()));
    return false;
  }
  return true;
#endif
}

bool copyFile(const OpenedFile& from, const QString& to, Overwrite overwrite, QString* errorText) {
  if (!from.isOpen()) {
    setError(errorText, QStringLiteral("\"%1\" dosyası bulunamadı.").arg(from.path()));
    return false;
  }
  const QFileInfo target(to);
  if (target.isDir()) {
    setError(errorText, QStringLiteral("\"%1\" bir klasör; üzerine dosya kopyalanmaz.").arg(to));
    return false;
  }
  if ((target.exists() || target.isSymLink()) && overwrite == Overwrite::No) {
    setError(errorText, QStringLiteral("\"%1\" dosyası zaten var.").arg(to));
    return false;
  }
  // Read from the opening in parts, written as writeFileAtomically writes.
  return writeFileInParts(
      to,
      [&](const ContentSink& write) {
        QByteArray chunk(1 << 20, Qt::Uninitialized);
        for (qint64 at = 0;;) {
          const qint64 n = from.readAt(at, chunk.data(), chunk.size(), errorText);
          if (n < 0) return false;
          if (n == 0) return true;
          if (!write(chunk.constData(), n)) return false;
          at += n;
        }
      },
      errorText);
}

bool copyToWorkFile(const QString& from, const QString& to, QString* errorText) {
  QFile in(from);
  if (!QFileInfo(from).isFile() || !in.open(QIODevice::ReadOnly)) {
    setError(errorText, QStringLiteral("\"%1\" dosyası okunamadı: %2").arg(from, in.errorString()));
    return false;
  }
  QFile out(to);
  if (!out.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
    setError(errorText, writeFailure(to, out.errorString()));
    return false;
  }
  QByteArray chunk(1 << 20, Qt::Uninitialized);
  bool ok = true;
  QString error;
  for (;;) {
    const qint64 n = in.read(chunk.data(), chunk.size());
    if (n < 0) {
      ok = false;
      error = QStringLiteral("\"%1\" dosyası okunamadı: %2").arg(from, in.errorString());
      break;
    }
    if (n == 0) break;
    if (out.write(chunk.constData(), n) != n) {
      ok = false;
      error = writeFailure(to, out.errorString());
      break;
    }
  }
  if (ok && !out.flush()) {
    ok = false;
    error = writeFailure(to, out.errorString());
  }
  out.close();
  if (ok && out.error() != QFileDevice::NoError) {
    ok = false;
    error = writeFailure(to, out.errorString());
  }
  if (!ok) {
    QFile::remove(to);
    setError(errorText, error);
  }
  return ok;
}

std::optional<QString> findNoCase(const QString& folder, const QString& name) {
  if (name.isEmpty() || name.contains(u'/') || name.contains(u'\\')) return std::nullopt;
  const QString exact = QDir(folder).filePath(name);
  if (QFileInfo(exact).exists() || QFileInfo(exact).isSymLink()) return exact;
  const QString wanted = detail::foldName(name);
  const QStringList entries =
      QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name);
  for (const QString& entry : entries)
    if (entry.size() == name.size() && detail::foldName(entry) == wanted) return QDir(folder).filePath(entry);
  return std::nullopt;
}

QString resolveNoCase(const QString& folder, const QString& name) {
  return findNoCase(folder, name).value_or(QDir(folder).filePath(name));
}

std::optional<QString> pathInside(const QString& root, const QString& relative) {
  QString rel = relative;
  rel.replace(u'\\', u'/');
  if (rel.trimmed().isEmpty() || rel.startsWith(u'/') || QDir::isAbsolutePath(rel) ||
      rel.contains(u':') || rel.contains(QChar(0)))
    return std::nullopt;
  const QStringList parts = rel.split(u'/', Qt::SkipEmptyParts);
  QStringList kept;
  for (const QString& part : parts) {
    if (part == u"..") return std::nullopt;
    if (part != u".") kept << part;
  }
  if (kept.isEmpty()) return std::nullopt;

  const QString cleanRoot = QDir::cleanPath(QFileInfo(root).absoluteFilePath());
  const QString realRoot = QFileInfo(cleanRoot).canonicalFilePath();
  if (realRoot.isEmpty() && isLink(QFileInfo(cleanRoot))) return std::nullopt;  // a dangling root
  QString path = cleanRoot;
  bool checking = !realRoot.isEmpty();
  for (const QString& part : kept) {
    path += u'/' + part;
    if (!checking) continue;
    const QFileInfo info(path);
    if (isLink(info)) {
      const QString target = info.canonicalFilePath();  // empty for a dangling link
      if (target.isEmpty() || !isInside(target, realRoot)) return std::nullopt;
    } else if (!info.exists()) {
      checking = false;  // nothing deeper exists, so no link can be there
    }
  }
  return path;
}

bool isLinkFreeInside(const QString& root, const QString& path, QString* offending) {
  const QString cleanRoot = QDir::cleanPath(QFileInfo(root).absoluteFilePath());
  const QString cleanPath = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
  const QString prefix = cleanRoot.endsWith(u'/') ? cleanRoot : cleanRoot + u'/';
  if (!cleanPath.startsWith(prefix, kPathCase) || cleanPath.size() == prefix.size()) {
    if (offending) *offending = path;
    return false;
  }
  const QStringList steps = cleanPath.mid(prefix.size()).split(u'/', Qt::SkipEmptyParts);
  QString step = cleanRoot;
  for (qsizetype i = 0; i < steps.size(); ++i) {
    step += (step.endsWith(u'/') ? QString() : QStringLiteral("/")) + steps[i];
    const QFileInfo info(step);
    if (isLink(info) || (i + 1 < steps.size() && info.exists() && !info.isDir())) {
      if (offending) *offending = step;
      return false;
    }
    if (!info.exists()) return true;  // nothing deeper exists, so no link can be there
  }
  return true;
}

namespace {

QString nativePath(const QString& path) { return QDir::toNativeSeparators(path); }

QString linkProblem(const QString& step) {
  return QStringLiteral("\"%1\" bir bağlantı; program, çalışma klasörlerinde bağlantının gösterdiği yere dosya "
                        "yazmaz ve oradan dosya silmez. Bağlantıyı kaldırıp programı yeniden deneyiniz.")
      .arg(nativePath(step));
}

QString notFolderProblem(const QString& step) {
  return QStringLiteral("\"%1\" bir klasör değil; program bu çalışma klasörünü kullanamaz.").arg(nativePath(step));
}

// The steps of `folder` below `root` (cleaned textually, never resolved), or std::nullopt when
// it does not lie below root; `base` receives the cleaned root.
std::optional<QStringList> stepsBelow(const QString& root, const QString& folder, QString* base) {
  *base = QDir::cleanPath(QFileInfo(root).absoluteFilePath());
  const QString clean = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
  const QString prefix = base->endsWith(u'/') ? *base : *base + u'/';
  if (!clean.startsWith(prefix, kPathCase) || clean.size() == prefix.size()) return std::nullopt;
  return clean.mid(prefix.size()).split(u'/', Qt::SkipEmptyParts);
}

QString outsideProblem(const QString& folder) {
  return QStringLiteral("\"%1\" program klasörünün içinde bir klasör değil.").arg(nativePath(folder));
}

#ifdef Q_OS_UNIX
QString systemText(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

// The working folder opened step by step, never through a link: its descriptor, or -1 with
// `problem` set, or -1 with `missing` set when it (or a step) does not exist and `make` is off.
// With `make`, missing steps are made.
int openWorkingFolder(const QString& root, const QString& folder, bool make, QString* problem, bool* missing) {
  *missing = false;
  QString base;
  const std::optional<QStringList> steps = stepsBelow(root, folder, &base);
  if (!steps) {
    *problem = outsideProblem(folder);
    return -1;
  }
  if (make && !QFileInfo(base).exists()) QDir().mkpath(base);
  int fd = ::open(QFile::encodeName(base).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) {
    if (errno == ENOENT && !make) {
      *missing = true;
    } else {
      *problem = QStringLiteral("\"%1\" klasörü açılamadı: %2").arg(nativePath(base), systemText(errno));
    }
    return -1;
  }
  QString step = base;
  for (const QString& part : *steps) {
    step += u'/' + part;
    const QByteArray name = QFile::encodeName(part);
    constexpr int flags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;
    int next = ::openat(fd, name.constData(), flags);
    if (next < 0 && errno == ENOENT && make) {
      if (::mkdirat(fd, name.constData(), 0700) != 0 && errno != EEXIST) {
        *problem = QStringLiteral("\"%1\" klasörü oluşturulamadı: %2").arg(nativePath(step), systemText(errno));
        ::close(fd);
        return -1;
      }
      next = ::openat(fd, name.constData(), flags);
    }
    if (next < 0) {
      const int error = errno;
      struct stat st {};
      if (::fstatat(fd, name.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0) {
        if (S_ISLNK(st.st_mode))
          *problem = linkProblem(step);
        else if (!S_ISDIR(st.st_mode))
          *problem = notFolderProblem(step);
        else
          *problem = QStringLiteral("\"%1\" klasörü açılamadı: %2").arg(nativePath(step), systemText(error));
      } else if (errno == ENOENT) {
        *missing = true;
      } else {
        *problem = QStringLiteral("\"%1\" klasörü açılamadı: %2").arg(nativePath(step), systemText(error));
      }
      ::close(fd);
      return -1;
    }
    ::close(fd);
    fd = next;
  }
  return fd;
}

// Deletes the entries of the open folder relative to it: folders (when `which` is null) after
// their content, everything else (links as links) when `which` accepts its name.
void clearAt(int folderFd, const QString& path, std::vector<DeleteFailure>& failures,
             const std::function<bool(const QString&)>* which) {
  const int listFd = ::openat(folderFd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  DIR* dir = listFd >= 0 ? ::fdopendir(listFd) : nullptr;
  if (!dir) {
    if (listFd >= 0) ::close(listFd);
    failures.push_back({path, QStringLiteral("Klasörün içeriği okunamadı.")});
    return;
  }
  std::vector<QByteArray> names;
  while (const dirent* entry = ::readdir(dir)) {
    const QByteArray name(entry->d_name);
    if (name != "." && name != "..") names.push_back(name);
  }
  ::closedir(dir);
  std::sort(names.begin(), names.end());
  for (const QByteArray& name : names) {
    const QString entryPath = path + u'/' + QFile::decodeName(name);
    struct stat st {};
    if (::fstatat(folderFd, name.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
      if (errno != ENOENT) failures.push_back({entryPath, QStringLiteral("Okunamadı: %1").arg(systemText(errno))});
      continue;
    }
    if (S_ISDIR(st.st_mode)) {
      if (which) continue;
      const int sub = ::openat(folderFd, name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
      if (sub < 0) {
        failures.push_back({entryPath, QStringLiteral("Klasörün içeriği okunamadı.")});
        continue;
      }
      const std::size_t before = failures.size();
      clearAt(sub, entryPath, failures, nullptr);
      ::close(sub);
      if (failures.size() == before && ::unlinkat(folderFd, name.constData(), AT_REMOVEDIR) != 0)
        failures.push_back({entryPath, QStringLiteral("Klasör kaldırılamadı.")});
    } else {
      if (which && !(*which)(QFile::decodeName(name))) continue;
      if (::unlinkat(folderFd, name.constData(), 0) != 0 && errno != ENOENT)
        failures.push_back({entryPath, S_ISLNK(st.st_mode)
                                           ? QStringLiteral("Bağlantı silinemedi.")
                                           : QStringLiteral("Dosya silinemedi: %1").arg(systemText(errno))});
    }
  }
}
#endif

std::vector<DeleteFailure> clearWorking(const QString& root, const QString& folder,
                                        const std::function<bool(const QString&)>* which) {
  std::vector<DeleteFailure> failures;
#ifdef Q_OS_UNIX
  QString problem;
  bool missing = false;
  const int fd = openWorkingFolder(root, folder, false, &problem, &missing);
  if (fd < 0) {
    if (!missing) failures.push_back({folder, problem});
    return failures;
  }
  clearAt(fd, folder, failures, which);
  ::close(fd);
#else
  if (const QString problem = workingFolderProblem(root, folder); !problem.isEmpty()) {
    failures.push_back({folder, problem});
  } else if (!which) {
    failures = deleteFolderContent(folder);
  } else {
    const QFileInfoList entries = QDir(folder).entryInfoList(
        QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name);
    for (const QFileInfo& entry : entries) {
      if ((entry.isDir() && !isLink(entry)) || !(*which)(entry.fileName())) continue;
      if (!QFile::remove(entry.filePath()) && !(isLink(entry) && QDir().rmdir(entry.filePath())))
        failures.push_back({entry.filePath(), QStringLiteral("Dosya silinemedi.")});
    }
  }
#endif
  return failures;
}

}  // namespace

QString workingFolderProblem(const QString& root, const QString& folder) {
  QString base;
  const std::optional<QStringList> steps = stepsBelow(root, folder, &base);
  if (!steps) return outsideProblem(folder);
  QString step = base;
  for (const QString& part : *steps) {
    step += u'/' + part;
    const QFileInfo info(step);
    if (isLink(info)) return linkProblem(step);
    if (!info.exists()) return {};
    if (!info.isDir()) return notFolderProblem(step);
  }
  return {};
}

bool prepareWorkingFolder(const QString& root, const QString& folder, QString* errorText) {
#ifdef Q_OS_UNIX
  QString problem;
  bool missing = false;
  const int fd = openWorkingFolder(root, folder, true, &problem, &missing);
  if (fd >= 0) {
    ::close(fd);
    return true;
  }
  setError(errorText, problem);
  return false;
#else
  if (QString problem = workingFolderProblem(root, folder); !problem.isEmpty()) {
    setError(errorText, problem);
    return false;
  }
  if (!QDir().mkpath(folder)) {
    setError(errorText, QStringLiteral("\"%1\" klasörü oluşturulamadı.").arg(nativePath(folder)));
    return false;
  }
  if (QString problem = workingFolderProblem(root, folder); !problem.isEmpty()) {
    setError(errorText, problem);
    return false;
  }
  return true;
#endif
}

std::vector<DeleteFailure> clearWorkingFolder(const QString& root, const QString& folder) {
  return clearWorking(root, folder, nullptr);
}

std::vector<DeleteFailure> removeWorkingFiles(const QString& root, const QString& folder,
                                              const std::function<bool(const QString& name)>& which) {
  return clearWorking(root, folder, &which);
}

}  // namespace mvx::io
