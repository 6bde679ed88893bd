#pragma once
// Helpers of the file tests: whole-file reads and writes, and a folder that cannot be written to.

#include <QByteArray>
#include <QFile>
#include <QString>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#ifdef __linux__
#include <sys/resource.h>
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

// A hang alarm of one case: when the case is not over within `seconds`, the test program ends,
// naming it (a case that waits for ever would stop the whole suite without a word). Not a timing:
// the bound is far above anything the case takes.
class HangAlarm {
 public:
  explicit HangAlarm(std::string what, int seconds = 60) : what_(std::move(what)) {
    watcher_ = std::thread([this, seconds] {
      std::unique_lock<std::mutex> lock(mutex_);
      if (cv_.wait_for(lock, std::chrono::seconds(seconds), [this] { return over_; })) return;
      std::fprintf(stderr, "\nnothing may wait for ever, yet this waited: %s\n", what_.c_str());
      std::fflush(stderr);
      std::_Exit(3);
    });
  }
  ~HangAlarm() {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      over_ = true;
    }
    cv_.notify_all();
    watcher_.join();
  }
  HangAlarm(const HangAlarm&) = delete;
  HangAlarm& operator=(const HangAlarm&) = delete;

 private:
  std::string what_;
  std::mutex mutex_;
  std::condition_variable cv_;
  bool over_ = false;
  std::thread watcher_;
};

#ifdef __linux__
// The most memory the test program has held at once so far, in kilobytes.
inline long peakMemoryKb() {
  rusage r{};
  ::getrusage(RUSAGE_SELF, &r);
  return r.ru_maxrss;
}

// A device node of the test's own at `path` (a zero device, made with mknod in the test's own
// folder): false where this user may not make one.
inline bool makeOwnDevice(const QString& path) {
  return ::mknod(QFile::encodeName(path).constData(), S_IFCHR | 0600, makedev(1, 5)) == 0;
}

// A sparse file of `size` bytes at `path`: it takes no room on the disk, but a reader that reads it
// whole would need all of it.
inline bool makeSparseFile(const QString& path, qint64 size = qint64(5) << 30) {
  const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (fd < 0) return false;
  const bool made = ::ftruncate(fd, off_t(size)) == 0;
  ::close(fd);
  return made;
}
#endif

}  // namespace mvx::test
