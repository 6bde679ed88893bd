#include "platform/io/SharedFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#endif

#include <algorithm>

namespace mvx::io {

namespace {

QString sharedPath(const QString& path) { return QDir::toNativeSeparators(path); }

QString sharedLinkText(const QString& path) {
  return QStringLiteral("\"%1\" bir bağlantı; program bu adda yalnızca kendi yazdığı düz bir dosyayı kullanır, "
                        "bağlantının gösterdiği dosyayı okumaz ve değiştirmez. Bağlantıyı kaldırıp yeniden deneyiniz.")
      .arg(sharedPath(path));
}

QString sharedSpecialText(const QString& path) {
  return QStringLiteral("\"%1\" düz bir dosya değil (bir aygıt, adlandırılmış kanal ya da soket); program bu adı "
                        "kullanmaz. Onu kaldırıp yeniden deneyiniz.")
      .arg(sharedPath(path));
}

QString sharedFolderText(const QString& path) {
  return QStringLiteral("\"%1\" bir klasör; program bu adda bir dosya bekler.").arg(sharedPath(path));
}

QString sharedTooLargeText(const QString& path, qint64 limit) {
  return QStringLiteral("\"%1\" dosyası okunmadı: %2 bayttan büyük; program bu adda bu kadar büyük bir dosya yazmaz.")
      .arg(sharedPath(path))
      .arg(limit);
}

QString sharedReadFailure(const QString& path, const QString& reason) {
  return QStringLiteral("\"%1\" dosyası okunamadı: %2").arg(sharedPath(path), reason);
}

void setSharedError(QString* errorText, const QString& text) {
  if (errorText) *errorText = text;
}

#ifdef Q_OS_UNIX
QString sharedSystemText(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

QString sharedProblemOf(const QString& path, const struct stat& st) {
  if (S_ISLNK(st.st_mode)) return sharedLinkText(path);
  if (S_ISDIR(st.st_mode)) return sharedFolderText(path);
  if (!S_ISREG(st.st_mode)) return sharedSpecialText(path);
  return {};
}
#endif

}  // namespace

QString sharedFileProblem(const QString& path) {
  if (path.isEmpty()) return {};
#ifdef Q_OS_UNIX
  struct stat st {};
  if (::lstat(QFile::encodeName(path).constData(), &st) != 0) return {};
  return sharedProblemOf(path, st);
#else
  const QFileInfo info(path);
  if (info.isSymLink() || info.isJunction() || info.isShortcut()) return sharedLinkText(path);
  if (!info.exists()) return {};
  if (info.isDir()) return sharedFolderText(path);
  if (!info.isFile()) return sharedSpecialText(path);
  return {};
#endif
}

struct OpenedFile::Data {
  QString path;
  qint64 size = 0;
  QDateTime modified;
#ifdef Q_OS_UNIX
  int fd = -1;
  dev_t device = 0;
  ino_t inode = 0;
  ~Data() {
    if (fd >= 0) ::close(fd);
  }
#else
  std::unique_ptr<QFile> file;
#endif
};

const QString& OpenedFile::path() const {
  static const QString none;
  return d_ ? d_->path : none;
}

qint64 OpenedFile::size() const { return d_ ? d_->size : 0; }

QDateTime OpenedFile::lastModified() const { return d_ ? d_->modified : QDateTime(); }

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
    const int error = errno;
    if (error == ENOENT || error == ENOTDIR) return SharedRead::Missing;
    struct stat st {};
    QString problem = ::lstat(name.constData(), &st) == 0 ? sharedProblemOf(path, st) : QString();
    setSharedError(errorText, problem.isEmpty() ? sharedReadFailure(path, sharedSystemText(error)) : problem);
    return SharedRead::Refused;
  }
  struct stat st {};
  if (::fstat(d->fd, &st) != 0) {
    setSharedError(errorText, sharedReadFailure(path, sharedSystemText(errno)));
    return SharedRead::Refused;
  }
  if (QString problem = sharedProblemOf(path, st); !problem.isEmpty()) {
    setSharedError(errorText, problem);
    return SharedRead::Refused;
  }
  d->size = st.st_size;
  d->device = st.st_dev;
  d->inode = st.st_ino;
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

qint64 OpenedFile::readAt(qint64 offset, char* data, qint64 count, QString* errorText) const {
  if (!d_) return -1;
#ifdef Q_OS_UNIX
  for (;;) {
    const ssize_t n = ::pread(d_->fd, data, std::size_t(count), off_t(offset));
    if (n >= 0) return n;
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
  if (const SharedRead r = OpenedFile::open(path, whole ? limit : -1, &file, errorText); r != SharedRead::Read) return r;
  // The size may change while it is read: at most one byte past the bound is asked for.
  QByteArray bytes(qsizetype(std::min<qint64>(file.size(), limit)) + 1, Qt::Uninitialized);
  qint64 got = 0;
  for (;;) {
    if (got == bytes.size()) {
      if (got > limit) break;
      bytes.resize(qsizetype(std::min<qint64>(limit + 1, qint64(bytes.size()) * 2 + 4096)));
    }
    const qint64 n = file.readAt(got, bytes.data() + got, bytes.size() - got, errorText);
    if (n < 0) return SharedRead::Refused;
    if (n == 0) break;
    got += n;
  }
  if (got > limit && whole) {
    setSharedError(errorText, sharedTooLargeText(path, limit));
    return SharedRead::Refused;
  }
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

}  // namespace mvx::io
