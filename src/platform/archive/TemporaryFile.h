#pragma once
// Inside the archive layer: a file written under a temporary name beside its target, never
// through a link, readable by the owner only, synced and renamed over the target when committed
// (a work file unsynced: see commit); removed when dropped uncommitted.

#include "platform/io/WriteFully.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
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
  bool write(const char* data, std::int64_t n) { return io::writeFully(fd_, data, n); }
  int fd() const { return fd_; }
  // Syncs, closes and renames over the target.
  // Without `sync` the content is put into place but not forced to the disk: for work files
  // that a crash may lose (they are made again).
  bool commit(bool sync = true) {
    if (sync && ::fsync(fd_) != 0) return false;
    const int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0) return false;
    if (!sync) return replaceUnsynced();
    if (::rename(temporary_.constData(), target_.constData()) != 0) return false;
    temporary_.clear();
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
  // The unsynced file takes the target's place as a rename would: the target is the new content
  // or, until then, the old one. An existing plain file is exchanged with it (both names swapped
  // at once) and its old content, now under the temporary name, deleted: a rename over an existing
  // file has some file systems (ext4's replace-by-rename rule) write the new content out at once,
  // which is the very cost a work file does without. Where the exchange is not possible, a rename.
  bool replaceUnsynced() {
#if defined(__linux__) && defined(RENAME_EXCHANGE)
    struct stat st;
    if (::lstat(target_.constData(), &st) == 0 && S_ISREG(st.st_mode) &&
        ::renameat2(AT_FDCWD, temporary_.constData(), AT_FDCWD, target_.constData(), RENAME_EXCHANGE) == 0) {
      // The old content; should it stay, the destructor tries again.
      if (::unlink(temporary_.constData()) == 0) temporary_.clear();
      return true;
    }
#endif
    if (::rename(temporary_.constData(), target_.constData()) != 0) return false;
    temporary_.clear();
    return true;
  }

  QByteArray target_, temporary_;
  int fd_ = -1;
};


}  // namespace mvx::archive::detail
