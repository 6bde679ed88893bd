#include "platform/io/SharedFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#endif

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

namespace {

// The door's reader: with `whole`, a file over `limit` is refused; else its first `limit` bytes are read.
SharedRead readPlain(const QString& path, qint64 limit, bool whole, QByteArray* data, QString* errorText) {
  data->clear();
  if (path.isEmpty()) return SharedRead::Missing;
#ifdef Q_OS_UNIX
  const QByteArray name = QFile::encodeName(path);
  // Never through a link, never waiting for a writer of a FIFO.
  const int fd = ::open(name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    const int error = errno;
    if (error == ENOENT || error == ENOTDIR) return SharedRead::Missing;
    struct stat st {};
    QString problem = ::lstat(name.constData(), &st) == 0 ? sharedProblemOf(path, st) : QString();
    setSharedError(errorText, problem.isEmpty() ? sharedReadFailure(path, sharedSystemText(error)) : problem);
    return SharedRead::Refused;
  }
  const auto refuse = [&](const QString& text) {
    ::close(fd);
    setSharedError(errorText, text);
    data->clear();
    return SharedRead::Refused;
  };
  struct stat st {};
  if (::fstat(fd, &st) != 0) return refuse(sharedReadFailure(path, sharedSystemText(errno)));
  if (QString problem = sharedProblemOf(path, st); !problem.isEmpty()) return refuse(problem);
  if (whole && st.st_size > limit) return refuse(sharedTooLargeText(path, limit));
  // The size may change while it is read: at most one byte past the bound is asked for.
  data->resize(qsizetype(std::min<qint64>(st.st_size, limit)) + 1);
  qint64 got = 0;
  for (;;) {
    if (got == data->size()) {
      if (got > limit) break;
      data->resize(qsizetype(std::min<qint64>(limit + 1, qint64(data->size()) * 2 + 4096)));
    }
    const ssize_t n = ::read(fd, data->data() + got, std::size_t(data->size() - got));
    if (n < 0) {
      if (errno == EINTR) continue;
      return refuse(sharedReadFailure(path, sharedSystemText(errno)));
    }
    if (n == 0) break;
    got += n;
  }
  ::close(fd);
  if (got > limit && !whole) {
    got = limit;
  } else if (got > limit) {
    data->clear();
    setSharedError(errorText, sharedTooLargeText(path, limit));
    return SharedRead::Refused;
  }
  data->resize(qsizetype(got));
  return SharedRead::Read;
#else
  const QFileInfo info(path);
  if (!info.exists() && !info.isSymLink()) return SharedRead::Missing;
  if (QString problem = sharedFileProblem(path); !problem.isEmpty()) {
    setSharedError(errorText, problem);
    return SharedRead::Refused;
  }
  if (whole && info.size() > limit) {
    setSharedError(errorText, sharedTooLargeText(path, limit));
    return SharedRead::Refused;
  }
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    setSharedError(errorText, sharedReadFailure(path, file.errorString()));
    return SharedRead::Refused;
  }
  *data = file.read(limit + 1);
  if (!whole && data->size() > limit) {
    data->truncate(qsizetype(limit));
  } else if (data->size() > limit) {
    data->clear();
    setSharedError(errorText, sharedTooLargeText(path, limit));
    return SharedRead::Refused;
  }
  return SharedRead::Read;
#endif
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
