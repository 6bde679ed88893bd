#pragma once
// Inside the archive layer: a file written under a temporary name beside its target, never
// through a link, readable by the owner only, synced and renamed over the target when committed;
// removed when dropped uncommitted.

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <cerrno>
#include <cstdint>
#include <fcntl.h>
#include <unistd.h>

namespace mvx::archive::detail {

inline QByteArray randomSuffix() {
  static const char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
  QByteArray s(6, 'x');
  for (char& c : s) c = letters[QRandomGenerator::global()->bounded(52)];
  return s;
}

class TemporaryFile {
 public:
  bool open(const QString& target) {
    target_ = QFile::encodeName(target);
    for (int attempt = 0; attempt < 20 && fd_ < 0; ++attempt) {
      temporary_ = target_ + '.' + randomSuffix();
      fd_ = ::open(temporary_.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
      if (fd_ < 0 && errno != EEXIST) return false;
    }
    return fd_ >= 0;
  }
  bool write(const char* data, std::int64_t n) {
    while (n > 0) {
      const ssize_t w = ::write(fd_, data, std::size_t(n));
      if (w < 0) {
        if (errno == EINTR) continue;
        return false;
      }
      data += w;
      n -= w;
    }
    return true;
  }
  int fd() const { return fd_; }
  // Syncs, closes and renames over the target.
  // Without `sync` the content is renamed into place but not forced to the disk: for work files
  // that a crash may lose (they are made again).
  bool commit(bool sync = true) {
    if (sync && ::fsync(fd_) != 0) return false;
    const int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0) return false;
    if (::rename(temporary_.constData(), target_.constData()) != 0) return false;
    temporary_.clear();
    if (!sync) return true;
    const QByteArray folder = QFile::encodeName(QFileInfo(QFile::decodeName(target_)).absolutePath());
    const int dfd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
      ::fsync(dfd);
      ::close(dfd);
    }
    return true;
  }
  ~TemporaryFile() {
    if (fd_ >= 0) ::close(fd_);
    if (!temporary_.isEmpty()) ::unlink(temporary_.constData());
  }

 private:
  QByteArray target_, temporary_;
  int fd_ = -1;
};


}  // namespace mvx::archive::detail
