#pragma once
// Helpers of the file tests: whole-file reads and writes, and a folder that cannot be written to.

#include <QByteArray>
#include <QFile>
#include <QString>
#include <stdexcept>
#ifdef __linux__
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>
#endif

namespace mvx::test {

inline void writeBytes(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  if (!f.open(QIODevice::WriteOnly)) throw std::runtime_error("cannot write test file");
  f.write(bytes);
}

inline QByteArray readBytes(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// A device that gives zeros without end, for a test to put a link to in place of a file: a node of
// its own in `folder` where this user may make one (root), else the system's /dev/zero. A link to
// the system's own would let a faulty writer running as root rename a file over /dev/zero or remove
// it; a user who may not make a node cannot do that to /dev either.
inline QString zeroDevice(const QString& folder) {
#ifdef __linux__
  const QString own = folder + QStringLiteral("/zero");
  struct stat st {};
  if (::lstat(QFile::encodeName(own).constData(), &st) == 0) {
    if (S_ISCHR(st.st_mode)) return own;
    QFile::remove(own);  // a faulty writer replaced it: made anew, never the system's in its place
  }
  if (::mknod(QFile::encodeName(own).constData(), S_IFCHR | 0600, makedev(1, 5)) == 0) {
    const int fd = ::open(QFile::encodeName(own).constData(), O_RDONLY | O_CLOEXEC);
    char c = 1;
    const bool works = fd >= 0 && ::read(fd, &c, 1) == 1 && c == 0;
    if (fd >= 0) ::close(fd);
    if (works) return own;
    QFile::remove(own);
  }
#else
  (void)folder;
#endif
  return QStringLiteral("/dev/zero");
}

// Makes a folder refuse new and removed entries for its lifetime: by its permissions for an
// ordinary user, by the immutable flag for root (whom permissions do not stop). active() is false
// when neither works here; the test then skips.
class LockedFolder {
 public:
  explicit LockedFolder(const QString& folder) : folder_(folder) {
    QFile::setPermissions(folder_, QFile::ReadOwner | QFile::ExeOwner);
    active_ = probe();
#ifdef __linux__
    if (active_) return;
    const int fd = ::open(QFile::encodeName(folder_).constData(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return;
    int flags = 0;
    if (ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0) {
      flags |= FS_IMMUTABLE_FL;
      immutable_ = ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    ::close(fd);
    active_ = immutable_ && probe();
#endif
  }
  ~LockedFolder() {
#ifdef __linux__
    if (immutable_) {
      const int fd = ::open(QFile::encodeName(folder_).constData(), O_RDONLY | O_DIRECTORY);
      int flags = 0;
      if (fd >= 0 && ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0) {
        flags &= ~FS_IMMUTABLE_FL;
        ioctl(fd, FS_IOC_SETFLAGS, &flags);
      }
      if (fd >= 0) ::close(fd);
    }
#endif
    QFile::setPermissions(folder_, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  }
  bool active() const { return active_; }

 private:
  bool probe() const {
    QFile f(folder_ + QStringLiteral("/.probe"));
    if (!f.open(QIODevice::WriteOnly)) return true;
    f.remove();
    return false;
  }

  QString folder_;
  bool immutable_ = false;
  bool active_ = false;
};

}  // namespace mvx::test
