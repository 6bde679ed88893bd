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
