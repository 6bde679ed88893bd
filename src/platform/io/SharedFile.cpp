/*
 * Reads, removes, renames and locks files at names that other programs can also change, and
 * accepts only plain files there. Reading goes through one opened file: its kind, size and
 * identity come from what was opened, then its bytes are fetched by offset up to a bound. The lock
 * is a small file holding a record of its holder, backed on Unix by the system's own locks.
 * Inspecting it yields a state and the bytes seen, and a later removal or takeover must hand those
 * bytes back, so that it fails when the record has changed. Texts for the user are built here in
 * Turkish and handed back through optional pointers or kept in the lock object.
 */
#include "platform/io/SharedFile.h"
#include "platform/io/SharedLock.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>

#ifdef Q_OS_UNIX
#include "platform/io/WriteFully.h"

#include <fcntl.h>
#include <signal.h>
#include <stdio.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#endif

#include <algorithm>

namespace mvx::io {

namespace {

QString sharedPath(const QString& path) { return QDir::toNativeSeparators(path); }

// What the officer can do about an entry the program does not use: he removes it, or has it
// removed by whoever may.
const QString kSharedWayOn = QStringLiteral(
    " Onu kaldırıp yeniden deneyiniz; kaldıramıyorsanız program klasörünün sahibine ya da sistem yöneticisine "
    "başvurunuz.");

QString sharedLinkText(const QString& path) {
  return QStringLiteral("\"%1\" bir bağlantı; program bu adda yalnızca kendi yazdığı düz bir dosyayı kullanır, "
                        "bağlantının gösterdiği dosyayı okumaz ve değiştirmez.")
             .arg(sharedPath(path)) +
         kSharedWayOn;
}

QString sharedSpecialText(const QString& path) {
  return QStringLiteral("\"%1\" düz bir dosya değil (bir aygıt, adlandırılmış kanal ya da soket); program bu adı "
                        "kullanmaz.")
             .arg(sharedPath(path)) +
         kSharedWayOn;
}

QString sharedFolderText(const QString& path) {
  return QStringLiteral("\"%1\" bir klasör; program bu adda bir dosya bekler.").arg(sharedPath(path)) + kSharedWayOn;
}

QString sharedTooLargeText(const QString& path, qint64 limit) {
  return QStringLiteral("\"%1\" dosyası okunmadı: %2 bayttan büyük; program bu adda bu kadar büyük bir dosya yazmaz.")
             .arg(sharedPath(path))
             .arg(limit) +
         kSharedWayOn;
}

QString sharedReadFailure(const QString& path, const QString& reason) {
  // Both values go into one arg() call, so a path that itself contains "%2" is not filled in with
  // the reason.
  return QStringLiteral("\"%1\" dosyası okunamadı: %2").arg(sharedPath(path), reason);
}

// Callers may pass null when they do not want the text; the helpers here therefore report through
// this function instead of writing to the pointer themselves.
void setSharedError(QString* errorText, const QString& text) {
  if (errorText) *errorText = text;
}

#ifdef Q_OS_UNIX
QString sharedSystemText(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

// Turns a stat result into the refusal text, or an empty string for a plain file. The link case
// can only come up with a result of lstat(), since fstat() describes a file that is already open.
QString sharedProblemOf(const QString& path, const struct stat& st) {
  if (S_ISLNK(st.st_mode)) return sharedLinkText(path);
  if (S_ISDIR(st.st_mode)) return sharedFolderText(path);
  if (!S_ISREG(st.st_mode)) return sharedSpecialText(path);
  return {};
}
#endif

}  // namespace

// An empty answer means either a plain file or nothing to judge: an empty path, a missing name and
// a name that lstat() cannot look at all give it. Callers that need to know whether the file
// exists must ask separately.
QString sharedFileProblem(const QString& path) {
  if (path.isEmpty()) return {};
#ifdef Q_OS_UNIX
  struct stat st {};
  if (::lstat(QFile::encodeName(path).constData(), &st) != 0) return {};
  return sharedProblemOf(path, st);
#else
  const QFileInfo info(path);
  // Links are asked about before existence, because exists() follows a symbolic link and answers
  // false when its target is missing.
  if (info.isSymLink() || info.isJunction() || info.isShortcut()) return sharedLinkText(path);
  if (!info.exists()) return {};
  if (info.isDir()) return sharedFolderText(path);
  if (!info.isFile()) return sharedSpecialText(path);
  return {};
#endif
}

// What one opened file consists of. It is filled completely by open() before an OpenedFile gets to
// see it.
struct OpenedFile::Data {
  QString path;
  qint64 size = 0;
  QDateTime modified;
#ifdef Q_OS_UNIX
  int fd = -1;
  // Device and inode together identify the file itself, whatever its name; isAt() compares them
  // with what lies at a name later.
  dev_t device = 0;
  ino_t inode = 0;
  // Closing here covers each early return in open(): dropping the half-filled Data releases the
  // descriptor.
  ~Data() {
    if (fd >= 0) ::close(fd);
  }
#else
  std::unique_ptr<QFile> file;
#endif
};

const QString& OpenedFile::path() const {
  // The function returns a reference, so the empty answer needs a string that outlives the call.
  static const QString none;
  return d_ ? d_->path : none;
}

qint64 OpenedFile::size() const { return d_ ? d_->size : 0; }

QDateTime OpenedFile::lastModified() const { return d_ ? d_->modified : QDateTime(); }

// Opens first and judges afterwards by the descriptor, so the kind, size and identity belong to
// the very file that will be read, even if the name changes hands in between. Missing comes
// without a text, Refused with one. *file is emptied at the start and filled only on Read.
SharedRead OpenedFile::open(const QString& path, qint64 limit, OpenedFile* file, QString* errorText) {
  *file = OpenedFile();
  if (path.isEmpty()) return SharedRead::Missing;
  auto d = std::make_shared<Data>();
  d->path = path;
#ifdef Q_OS_UNIX
  const QByteArray name = QFile::encodeName(path);
  // Never through a link, never waiting for a writer of a FIFO.
  d->fd = ::open(name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (d->fd < 0) {
    // Kept at once, because the lstat() below may overwrite errno.
    const int error = errno;
    if (error == ENOENT || error == ENOTDIR) return SharedRead::Missing;
    struct stat st {};
    // The name is looked at only to give a better reason: a link, which O_NOFOLLOW refuses, is
    // named as a link instead of by the bare system error.
    QString problem = ::lstat(name.constData(), &st) == 0 ? sharedProblemOf(path, st) : QString();
    setSharedError(errorText, problem.isEmpty() ? sharedReadFailure(path, sharedSystemText(error)) : problem);
    return SharedRead::Refused;
  }
  struct stat st {};
  if (::fstat(d->fd, &st) != 0) {
    setSharedError(errorText, sharedReadFailure(path, sharedSystemText(errno)));
    return SharedRead::Refused;
  }
  // Opening can succeed on a folder or a FIFO, so the kind still has to be checked here.
  if (QString problem = sharedProblemOf(path, st); !problem.isEmpty()) {
    setSharedError(errorText, problem);
    return SharedRead::Refused;
  }
  d->size = st.st_size;
  d->device = st.st_dev;
  d->inode = st.st_ino;
  // Whole seconds and nanoseconds are joined to milliseconds: 5 s and 250000000 ns give 5000 + 250
  // = 5250.
  d->modified = QDateTime::fromMSecsSinceEpoch(qint64(st.st_mtim.tv_sec) * 1000 + st.st_mtim.tv_nsec / 1000000);
#else
  const QFileInfo info(path);
  if (!info.exists() && !info.isSymLink()) return SharedRead::Missing;
  if (QString problem = sharedFileProblem(path); !problem.isEmpty()) {
    setSharedError(errorText, problem);
    return SharedRead::Refused;
  }
  d->file = std::make_unique<QFile>(path);
  if (!d->file->open(QIODevice::ReadOnly)) {
    setSharedError(errorText, sharedReadFailure(path, d->file->errorString()));
    return SharedRead::Refused;
  }
  d->size = d->file->size();
  d->modified = info.lastModified();
#endif
  // A negative limit means no bound. A file of exactly `limit` bytes passes.
  if (limit >= 0 && d->size > limit) {
    setSharedError(errorText, sharedTooLargeText(path, limit));
    return SharedRead::Refused;
  }
  file->d_ = std::move(d);
  return SharedRead::Read;
}

int OpenedFile::descriptor() const {
#ifdef Q_OS_UNIX
  return d_ ? d_->fd : -1;
#else
  return d_ ? d_->file->handle() : -1;
#endif
}

// Reads up to `count` bytes from `offset` and may return fewer, so a caller who wants them all has
// to loop. 0 means the end of the file, -1 a failure; an OpenedFile without a file gives -1 with
// no text.
qint64 OpenedFile::readAt(qint64 offset, char* data, qint64 count, QString* errorText) const {
  if (!d_) return -1;
#ifdef Q_OS_UNIX
  for (;;) {
    const ssize_t n = ::pread(d_->fd, data, std::size_t(count), off_t(offset));
    if (n >= 0) return n;
    // A signal interrupted the call before anything was read; the same read is simply repeated.
    if (errno == EINTR) continue;
    setSharedError(errorText, sharedReadFailure(d_->path, sharedSystemText(errno)));
    return -1;
  }
#else
  if (!d_->file->seek(offset)) {
    setSharedError(errorText, sharedReadFailure(d_->path, d_->file->errorString()));
    return -1;
  }
  const qint64 n = d_->file->read(data, count);
  if (n < 0) setSharedError(errorText, sharedReadFailure(d_->path, d_->file->errorString()));
  return n;
#endif
}

// Tells whether the name still leads to the file that was opened. On Unix a file replaced by
// rename has another inode and gives false, even with equal contents; the other branch can compare
// only the resolved paths.
bool OpenedFile::isAt(const QString& path) const {
  if (!d_) return false;
#ifdef Q_OS_UNIX
  struct stat st {};
  return ::lstat(QFile::encodeName(path).constData(), &st) == 0 && S_ISREG(st.st_mode) && st.st_dev == d_->device &&
         st.st_ino == d_->inode;
#else
  return sharedFileProblem(path).isEmpty() && QFileInfo(path).canonicalFilePath() == QFileInfo(d_->path).canonicalFilePath();
#endif
}

namespace {

// The door's reader: with `whole`, a file over `limit` is refused; else its first `limit` bytes are read.
SharedRead readPlain(const QString& path, qint64 limit, bool whole, QByteArray* data, QString* errorText) {
  data->clear();
  OpenedFile file;
  // For a head read the size does not matter, so -1 switches off the bound in open(); the loop
  // below still stops at the count.
  if (const SharedRead r = OpenedFile::open(path, whole ? limit : -1, &file, errorText); r != SharedRead::Read) return r;
  // The size may change while it is read: at most one byte past the bound is asked for.
  QByteArray bytes(qsizetype(std::min<qint64>(file.size(), limit)) + 1, Qt::Uninitialized);
  qint64 got = 0;
  for (;;) {
    // A full buffer does not prove the end of the file. Either the byte past the bound has arrived
    // and the answer is known, or the file has outgrown the size it reported and the buffer must
    // grow.
    if (got == bytes.size()) {
      if (got > limit) break;
      // Grows to twice the size plus 4096, but never beyond limit + 1. With a limit of 10000 and a
      // file that reports size 0, the buffer goes from 1 to 4098 and then to 10001 bytes, not to
      // 12292.
      bytes.resize(qsizetype(std::min<qint64>(limit + 1, qint64(bytes.size()) * 2 + 4096)));
    }
    const qint64 n = file.readAt(got, bytes.data() + got, bytes.size() - got, errorText);
    // *data was cleared at the start and is set only at the end, so a failed read never hands out
    // part of a file.
    if (n < 0) return SharedRead::Refused;
    if (n == 0) break;
    got += n;
  }
  // The size passed in open(), yet more bytes than allowed came: the file grew in the meantime and
  // is refused as if it had been too large from the start.
  if (got > limit && whole) {
    setSharedError(errorText, sharedTooLargeText(path, limit));
    return SharedRead::Refused;
  }
  // Drops the unused rest of the buffer and, for a head read, the one byte asked for past the
  // count.
  bytes.resize(qsizetype(std::min(got, limit)));
  *data = std::move(bytes);
  return SharedRead::Read;
}

}  // namespace

SharedRead readSharedFile(const QString& path, qint64 limit, QByteArray* data, QString* errorText) {
  return readPlain(path, limit, true, data, errorText);
}

SharedRead readSharedFileHead(const QString& path, qint64 count, QByteArray* data, QString* errorText) {
  return readPlain(path, count, false, data, errorText);
}

// Success means that nothing is left at the name, so an empty path and a missing file also give
// true. Links, folders and special files are refused and stay where they are.
bool removeSharedFile(const QString& path, QString* errorText) {
  if (path.isEmpty()) return true;
  if (QString problem = sharedFileProblem(path); !problem.isEmpty()) {
    setSharedError(errorText, problem);
    return false;
  }
  QFile file(path);
  if (!file.exists() || file.remove()) return true;
  setSharedError(errorText, QStringLiteral("\"%1\" dosyası silinemedi: %2").arg(sharedPath(path), file.errorString()));
  return false;
}

// ---- names given by one rename ----------------------------------------------------------------

namespace {

QString placeFailure(const QString& from, const QString& to, const QString& reason) {
  return QStringLiteral("\"%1\" dosyası \"%2\" adına taşınamadı: %3").arg(sharedPath(from), sharedPath(to), reason);
}

}  // namespace

// Gives the file its new name only if that name is free. Three ways are tried from the strongest
// down: a rename that refuses to replace, a hard link followed by removal of the old name, and a
// look followed by a plain rename. Taken means that a plain file already has the name and comes
// without a text; Refused comes with one.
Placed moveToFreeName(const QString& from, const QString& to, QString* errorText) {
#ifdef Q_OS_UNIX
  const QByteArray source = QFile::encodeName(from);
  const QByteArray target = QFile::encodeName(to);
  for (int attempt = 0; attempt < 3; ++attempt) {
    int error = 0;
#ifdef RENAME_NOREPLACE
    if (::renameat2(AT_FDCWD, source.constData(), AT_FDCWD, target.constData(), RENAME_NOREPLACE) == 0)
      return Placed::Done;
    error = errno;
    // File systems without the no-replace rename answer EINVAL: a hard link does the same.
    if (error == EINVAL || error == ENOSYS || error == ENOTSUP) error = 0;
#endif
    // Zero stands for "not decided yet": the no-replace rename is either not available at build
    // time or not supported by this file system. A real failure such as EEXIST skips the
    // fallbacks.
    if (error == 0) {
      // link() never replaces nor follows what lies at the target name.
      if (::link(source.constData(), target.constData()) == 0) {
        ::unlink(source.constData());
        // The file had both names for a moment. The move counts as done once the new one exists;
        // the result of removing the old one is not looked at.
        return Placed::Done;
      }
      error = errno;
      if (error == EPERM || error == ENOTSUP || error == EOPNOTSUPP || error == ENOSYS) {
        // Neither (some file servers): the name is looked at, then renamed onto when free.
        struct stat st {};
        if (::lstat(target.constData(), &st) == 0) {
          // Reported as if the system had said it, so that the common code below decides between
          // Taken and Refused.
          error = EEXIST;
        } else if (::rename(source.constData(), target.constData()) == 0) {
          return Placed::Done;
        } else {
          error = errno;
        }
      }
    }
    if (error != EEXIST) {
      setSharedError(errorText, placeFailure(from, to, sharedSystemText(error)));
      return Placed::Refused;
    }
    struct stat st {};
    if (::lstat(target.constData(), &st) != 0) continue;  // gone meanwhile: once more
    if (S_ISREG(st.st_mode)) return Placed::Taken;
    setSharedError(errorText, sharedProblemOf(to, st));
    return Placed::Refused;
  }
  // Three times the name was reported as occupied and then found empty; giving up here keeps the
  // loop from running without end.
  setSharedError(errorText, placeFailure(from, to, QStringLiteral("ad sürekli değişiyor")));
  return Placed::Refused;
#else
  if (QString problem = sharedFileProblem(to); !problem.isEmpty()) {
    setSharedError(errorText, problem);
    return Placed::Refused;
  }
  if (QFileInfo::exists(to)) return Placed::Taken;
  if (QDir().rename(from, to)) return Placed::Done;
  if (QFileInfo(to).isFile()) return Placed::Taken;
  setSharedError(errorText, placeFailure(from, to, QStringLiteral("yeniden adlandırılamadı")));
  return Placed::Refused;
#endif
}

// Unlike moveToFreeName(), this replaces a plain file at the target. A folder is refused
// beforehand so that the user gets the text about folders instead of a system error.
bool renameOver(const QString& from, const QString& to, QString* errorText) {
#ifdef Q_OS_UNIX
  const QByteArray target = QFile::encodeName(to);
  struct stat st {};
  if (::lstat(target.constData(), &st) == 0 && S_ISDIR(st.st_mode)) {
    setSharedError(errorText, sharedFolderText(to));
    return false;
  }
  // rename() replaces the name itself: a link there goes, what it points to is never touched.
  if (::rename(QFile::encodeName(from).constData(), target.constData()) == 0) return true;
  setSharedError(errorText, placeFailure(from, to, sharedSystemText(errno)));
  return false;
#else
  if (QFileInfo(to).isDir() && !QFileInfo(to).isSymLink()) {
    setSharedError(errorText, sharedFolderText(to));
    return false;
  }
  QFile::remove(to);
  if (QDir().rename(from, to)) return true;
  setSharedError(errorText, placeFailure(from, to, QStringLiteral("yeniden adlandırılamadı")));
  return false;
#endif
}

// ---- lock files ----------------------------------------------------------------------------------

namespace {

// The holder's record: process, program, computer, the computer's unique id, the id of its boot.
QByteArray lockRecord() {
  // judgeLock() reads these lines by position, 0 to 4, so their order is a format shared with
  // records already on disk: a new field belongs at the end.
  return QByteArray::number(QCoreApplication::applicationPid()) + '\n' + QCoreApplication::applicationName().toUtf8() +
         '\n' + QSysInfo::machineHostName().toUtf8() + '\n' + QSysInfo::machineUniqueId() + '\n' +
         QSysInfo::bootUniqueId() + '\n';
}

bool lockProcessRuns(qint64 pid) {
  // To kill(), zero and negative numbers mean groups of processes, so they must not reach the call
  // below.
  if (pid <= 0) return false;
  if (pid == QCoreApplication::applicationPid()) return true;
#ifdef Q_OS_UNIX
  // Signal 0 delivers nothing and only tests whether the process exists. EPERM means that it
  // exists but belongs to another user, which counts as running.
  return ::kill(pid_t(pid), 0) == 0 || errno == EPERM;
#else
  return true;  // not told: counted as running
#endif
}

QString lockBusyText(const QString& path) {
  return QStringLiteral("\"%1\" kilidini şu anda başka bir program tutuyor.").arg(sharedPath(path));
}

// Reads the record into `info` and judges it; `held`: someone holds the file's system lock.
void judgeLock(LockInfo& info, bool held) {
  // value() gives an empty array for a line that is not there, so short records need no length
  // check.
  const QList<QByteArray> lines = info.bytes.split('\n');
  bool number = false;
  info.pid = lines.value(0).trimmed().toLongLong(&number);
  info.readable = number && info.pid > 0 && !info.bytes.contains('\0');
  if (info.readable) {
    info.application = QString::fromUtf8(lines.value(1));
    info.host = QString::fromUtf8(lines.value(2));
    const QByteArray machine = lines.value(3);
    const QByteArray ourMachine = QSysInfo::machineUniqueId();
    // The unique ids decide when both are known; otherwise the host names do. A record without a
    // host name counts as written on this computer.
    info.thisComputer = !machine.isEmpty() && !ourMachine.isEmpty()
                            ? machine == ourMachine
                            : info.host.isEmpty() || info.host == QSysInfo::machineHostName();
  }
  // A system lock that is held outweighs the record, even one that is unreadable or comes from
  // another computer.
  if (held) {
    info.state = LockState::Held;
  } else if (!info.readable || !info.thisComputer) {
    // A process number means something only on the computer that gave it out, so a record from
    // elsewhere cannot be tested.
    info.state = LockState::Unjudged;
  } else {
    const QByteArray boot = lines.value(4);
    const QByteArray ourBoot = QSysInfo::bootUniqueId();
    // Process numbers are given out anew after a restart. If the record names process 812 and
    // another boot id, a process 812 running now is not the holder, and the state becomes Left.
    const bool earlierBoot = !boot.isEmpty() && !ourBoot.isEmpty() && boot != ourBoot;
    info.state = !earlierBoot && lockProcessRuns(info.pid) ? LockState::Held : LockState::Left;
  }
}

#ifdef Q_OS_UNIX
constexpr int kLockOpenFlags = O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;

// Unsupported means that neither kind of lock could be had. Callers treat only HeldElsewhere as an
// obstacle, so on such file systems the record alone has to do.
enum class SystemLock { Taken, HeldElsewhere, Unsupported };

// The system's locks on the open lock file: flock for the programs of this computer, an
// open-file-description lock (a POSIX lock where there is none) for those of a file server. Both
// belong to the open file, so no other descriptor of this process lets them go.
SystemLock takeSystemLock(int fd) {
  bool taken = false;
  if (::flock(fd, LOCK_EX | LOCK_NB) == 0)
    taken = true;
  else if (errno == EWOULDBLOCK)
    return SystemLock::HeldElsewhere;
  // Start and length stay zero, which for fcntl() means the whole file, including what is written
  // later.
  struct flock range {};
  range.l_type = F_WRLCK;
  range.l_whence = SEEK_SET;
#ifdef F_OFD_SETLK
  const int setLock = F_OFD_SETLK;
#else
  const int setLock = F_SETLK;
#endif
  if (::fcntl(fd, setLock, &range) == 0) {
    taken = true;
  } else if (errno == EAGAIN || errno == EACCES) {
    // A refused caller must not keep half of the pair, or it would block the programs of this
    // computer.
    if (taken) ::flock(fd, LOCK_UN);
    return SystemLock::HeldElsewhere;
  }
  return taken ? SystemLock::Taken : SystemLock::Unsupported;
}

// Only asks and keeps nothing: the shared lock it may get is let go at once. A shared request
// collides with the exclusive locks that takeSystemLock() takes, and needs no write access to the
// file.
bool systemLockHeld(int fd) {
  if (::flock(fd, LOCK_SH | LOCK_NB) == 0)
    ::flock(fd, LOCK_UN);
  else if (errno == EWOULDBLOCK)
    return true;
  struct flock range {};
  range.l_type = F_RDLCK;
  range.l_whence = SEEK_SET;
#ifdef F_OFD_GETLK
  const int getLock = F_OFD_GETLK;
#else
  const int getLock = F_GETLK;
#endif
  // F_GETLK writes the conflicting lock into `range`, or F_UNLCK when there is none. If the
  // question itself fails, the lock counts as not held.
  return ::fcntl(fd, getLock, &range) == 0 && range.l_type != F_UNLCK;
}

// The first kNoteLimit + 1 bytes of the open file, from its start.
bool readLockBytes(int fd, QByteArray* bytes) {
  // The one byte more lets the caller tell a file that exceeds the limit from one that just fills
  // it.
  bytes->resize(qsizetype(kNoteLimit) + 1);
  qint64 got = 0;
  while (got < bytes->size()) {
    const ssize_t n = ::pread(fd, bytes->data() + got, std::size_t(bytes->size() - got), off_t(got));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    if (n == 0) break;
    got += n;
  }
  bytes->resize(qsizetype(got));
  return true;
}

// Why the open file `fd` at `path` is no lock file of the program's (the door's message), or empty.
QString lockFileProblem(const QString& path, int fd, struct stat* st) {
  if (::fstat(fd, st) != 0) return sharedReadFailure(path, sharedSystemText(errno));
  if (QString problem = sharedProblemOf(path, *st); !problem.isEmpty()) return problem;
  if (st->st_size > kNoteLimit) return sharedTooLargeText(path, kNoteLimit);
  return {};
}

// Whether `path` still names the open file `st` describes.
bool stillAtName(const QByteArray& name, const struct stat& st) {
  // A file deleted and created again under the same name fails this test, because the open
  // descriptor still belongs to the old one.
  struct stat there {};
  return ::lstat(name.constData(), &there) == 0 && there.st_dev == st.st_dev && there.st_ino == st.st_ino;
}

// Opens the lock file to change it; -1 with `problem` set (empty when nothing is there).
int openLockForChange(const QString& path, QString* problem) {
  const QByteArray name = QFile::encodeName(path);
  const int fd = ::open(name.constData(), O_RDWR | kLockOpenFlags);
  if (fd >= 0) return fd;
  const int error = errno;
  if (error == ENOENT || error == ENOTDIR) return -1;
  struct stat st {};
  QString why = ::lstat(name.constData(), &st) == 0 ? sharedProblemOf(path, st) : QString();
  *problem = why.isEmpty() ? sharedReadFailure(path, sharedSystemText(error)) : why;
  return -1;
}
#endif

}  // namespace

// Looks at the lock without changing the file. Nothing at the name returns the untouched LockInfo,
// which tryLock() sees as Free; otherwise the state comes from the kind of file, the system locks
// and the record.
LockInfo inspectLock(const QString& path) {
  LockInfo info;
#ifdef Q_OS_UNIX
  const QByteArray name = QFile::encodeName(path);
  const int fd = ::open(name.constData(), O_RDONLY | kLockOpenFlags);
  if (fd < 0) {
    const int error = errno;
    if (error == ENOENT || error == ENOTDIR) return info;
    struct stat st {};
    if (::lstat(name.constData(), &st) != 0) return info;
    info.since = QDateTime::fromSecsSinceEpoch(st.st_mtime);
    info.problem = sharedProblemOf(path, st);
    if (!info.problem.isEmpty()) {
      info.state = LockState::NotAFile;
    } else {
      // A plain file this user may not read: nothing tells who holds it.
      info.problem = sharedReadFailure(path, sharedSystemText(error));
      info.state = LockState::Unjudged;
    }
    return info;
  }
  struct stat st {};
  info.problem = lockFileProblem(path, fd, &st);
  if (!info.problem.isEmpty()) {
    ::close(fd);
    info.state = LockState::NotAFile;
    return info;
  }
  info.since = QDateTime::fromSecsSinceEpoch(st.st_mtime);
  if (!readLockBytes(fd, &info.bytes)) {
    info.problem = sharedReadFailure(path, sharedSystemText(errno));
    // Judging goes on with empty bytes: without a process number the record is unreadable, so the
    // state becomes Unjudged, or Held if the system lock says so.
    info.bytes.clear();
  } else if (info.bytes.size() > kNoteLimit) {
    ::close(fd);
    info.bytes.clear();
    info.problem = sharedTooLargeText(path, kNoteLimit);
    info.state = LockState::NotAFile;
    return info;
  }
  const bool held = systemLockHeld(fd);
  ::close(fd);
  judgeLock(info, held);
#else
  const QFileInfo fi(path);
  if (!fi.exists() && !fi.isSymLink()) return info;
  info.since = fi.lastModified();
  if (QString problem = sharedFileProblem(path); !problem.isEmpty() || fi.size() > kNoteLimit) {
    info.problem = problem.isEmpty() ? sharedTooLargeText(path, kNoteLimit) : problem;
    info.state = LockState::NotAFile;
    return info;
  }
  readSharedFile(path, kNoteLimit, &info.bytes, &info.problem);
  judgeLock(info, false);
#endif
  return info;
}

// Removes the lock only while it still holds the bytes the caller was shown. True also when there
// was nothing to remove; false without a text when the file or its bytes have changed since.
bool removeLeftLock(const QString& path, const QByteArray& shownBytes, QString* errorText) {
#ifdef Q_OS_UNIX
  QString problem;
  const int fd = openLockForChange(path, &problem);
  if (fd < 0) {
    setSharedError(errorText, problem);
    return problem.isEmpty();
  }
  const QByteArray name = QFile::encodeName(path);
  struct stat st {};
  QByteArray now;
  bool removed = false;
  problem = lockFileProblem(path, fd, &st);
  // The system lock is taken before the name and the bytes are compared, so that another program
  // using these locks cannot adopt the file between the check and the removal.
  if (problem.isEmpty() && takeSystemLock(fd) == SystemLock::HeldElsewhere) problem = lockBusyText(path);
  if (problem.isEmpty() && stillAtName(name, st) && readLockBytes(fd, &now) && now == shownBytes)
    removed = ::unlink(name.constData()) == 0 || errno == ENOENT;
  ::close(fd);
  if (!problem.isEmpty()) setSharedError(errorText, problem);
  return removed;
#else
  QByteArray now;
  if (readSharedFile(path, kNoteLimit, &now, errorText) == SharedRead::Missing) return true;
  return now == shownBytes && removeSharedFile(path, errorText);
#endif
}

SharedLock::SharedLock(QString path) : path_(std::move(path)) {}

SharedLock::~SharedLock() { unlock(); }

// Creates the lock file or, if one exists, judges it and adopts it when its holder is gone. After
// Busy, info_ keeps what was found, and takeOver() relies on it.
SharedLock::Result SharedLock::tryLock() {
  if (isLocked()) return Result::Locked;
  error_.clear();
#ifdef Q_OS_UNIX
  const QByteArray name = QFile::encodeName(path_);
  for (int attempt = 0; attempt < 3; ++attempt) {
    // A new file only: O_EXCL fails on anything at the name, a link to nothing included.
    const int fd = ::open(name.constData(), O_RDWR | O_CREAT | O_EXCL | kLockOpenFlags, 0666);
    if (fd >= 0) {
      takeSystemLock(fd);
      const QByteArray record = lockRecord();
      // A lock file with a partial record would look unreadable to others, so it is removed again
      // when writing fails.
      if (!writeFully(fd, record.constData(), record.size())) {
        error_ = QStringLiteral("\"%1\" kilit dosyası yazılamadı: %2").arg(sharedPath(path_), sharedSystemText(errno));
        ::unlink(name.constData());
        ::close(fd);
        return Result::Refused;
      }
      fd_ = fd;
      info_ = {};
      return Result::Locked;
    }
    if (errno != EEXIST) {
      const int error = errno;
      error_ = QStringLiteral("\"%1\" kilit dosyası oluşturulamadı: %2").arg(sharedPath(path_), sharedSystemText(error));
      info_ = {};
      return Result::Refused;
    }
    info_ = inspectLock(path_);
    switch (info_.state) {
      case LockState::Free: continue;  // gone between the two looks
      // Unjudged is not taken on the program's own decision; that needs a call of takeOver() with
      // the bytes shown.
      case LockState::Held:
      case LockState::Unjudged: return Result::Busy;
      case LockState::NotAFile: error_ = info_.problem; return Result::Refused;
      case LockState::Left: {
        QString problem;
        const int left = openLockForChange(path_, &problem);
        // The file left behind is rewritten in place, not deleted and created anew. adopt() closes
        // the descriptor itself when it refuses.
        if (left >= 0 && adopt(left, info_.bytes, true)) return Result::Locked;
        continue;  // someone else was quicker: looked at again
      }
    }
  }
  return Result::Busy;
#else
  QFile file(path_);
  if (QString problem = sharedFileProblem(path_); !problem.isEmpty()) {
    error_ = problem;
    return Result::Refused;
  }
  if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
    file.write(lockRecord());
    file.close();
    // The file is already closed and no descriptor is kept; 0 only marks the lock as held, as
    // opposed to the -1 that unlock() sets.
    fd_ = 0;
    return Result::Locked;
  }
  info_ = inspectLock(path_);
  return info_.state == LockState::NotAFile ? Result::Refused : Result::Busy;
#endif
}

// Turns an existing lock file into ours. On Unix it owns `fd` from the call on: kept in fd_ on
// success, closed on refusal. Elsewhere the old file is removed and tryLock() competes for the
// name again.
bool SharedLock::adopt(int fd, const QByteArray& shownBytes, bool checkBytes) {
#ifdef Q_OS_UNIX
  const QByteArray name = QFile::encodeName(path_);
  struct stat st {};
  QByteArray now;
  const auto give = [&](QString why) {
    ::close(fd);
    // An empty reason means that someone else was quicker, which is no error; error_ then stays as
    // it was.
    if (!why.isEmpty()) error_ = std::move(why);
    return false;
  };
  if (QString problem = lockFileProblem(path_, fd, &st); !problem.isEmpty()) return give(problem);
  if (takeSystemLock(fd) == SystemLock::HeldElsewhere) return give(lockBusyText(path_));
  // Still the file that was judged: taken by nobody, at its name, with the bytes shown.
  if (!stillAtName(name, st)) return give({});
  if (checkBytes && (!readLockBytes(fd, &now) || now != shownBytes)) return give({});
  const QByteArray record = lockRecord();
  // Emptied first, because a shorter record would leave the end of the old one behind: 90 bytes
  // over 120 would keep 30 stale ones. pwrite() puts the record at the start whatever the file
  // position is.
  if (::ftruncate(fd, 0) != 0 || ::pwrite(fd, record.constData(), std::size_t(record.size()), 0) != record.size())
    return give(QStringLiteral("\"%1\" kilit dosyası yazılamadı: %2").arg(sharedPath(path_), sharedSystemText(errno)));
  fd_ = fd;
  info_ = {};
  return true;
#else
  Q_UNUSED(fd);
  Q_UNUSED(checkBytes);
  if (!removeLeftLock(path_, shownBytes, &error_)) return false;
  return tryLock() == Result::Locked;
#endif
}

// Needs an earlier tryLock() that ended with a lock in state Unjudged or Left; a lock found Held
// is never taken over. The bytes passed in must be the ones the decision was based on, or adopt()
// refuses.
bool SharedLock::takeOver(const QByteArray& shownBytes) {
  if (isLocked()) return true;
  if (info_.state != LockState::Unjudged && info_.state != LockState::Left) return false;
#ifdef Q_OS_UNIX
  QString problem;
  const int fd = openLockForChange(path_, &problem);
  if (fd < 0) {
    if (!problem.isEmpty()) error_ = problem;
    return false;
  }
  return adopt(fd, shownBytes, true);
#else
  return adopt(-1, shownBytes, true);
#endif
}

void SharedLock::unlock() {
  if (!isLocked()) return;
#ifdef Q_OS_UNIX
  // Only the file this lock holds goes: anything put at the name since stays as a trace.
  const QByteArray name = QFile::encodeName(path_);
  struct stat st {};
  // The name goes while the system lock is still held. If the descriptor were closed first,
  // another program could adopt the file in between and then lose it to this unlink().
  if (::fstat(fd_, &st) == 0 && stillAtName(name, st)) ::unlink(name.constData());
  ::close(fd_);
#else
  removeSharedFile(path_);
#endif
  // Makes a second unlock(), such as the one from the destructor, do nothing.
  fd_ = -1;
}

}  // namespace mvx::io
