#include "platform/archive/ArchiveWriter.h"

#include "platform/archive/TemporaryFile.h"

#include <QFile>
#include <algorithm>
#include <QFileInfo>
#include <QRandomGenerator>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zip.h>

namespace mvx::archive {

using detail::TemporaryFile;

namespace {

QString systemReason(int code) { return QString::fromLocal8Bit(std::strerror(code)); }

struct CallbackState {
  const Progress* progress;
  const Cancel* cancel;
};

void onProgress(zip_t*, double done, void* state) {
  const auto* s = static_cast<CallbackState*>(state);
  if (*s->progress) (*s->progress)(done);
}

int onCancel(zip_t*, void* state) {
  const auto* s = static_cast<CallbackState*>(state);
  return (*s->cancel && (*s->cancel)()) ? 1 : 0;
}

// Reads a file in blocks through `buffer` (its size is the block), handing each to `sink`; false
// on a read error, a sink failure or a cancel (kind set accordingly).
bool readInBlocks(int fd, std::int64_t limit, std::vector<char>& buffer,
                  const std::function<bool(const char*, std::int64_t)>& sink, const Cancel& cancel, ErrorKind* kind,
                  int* code) {
  const std::int64_t block = std::int64_t(buffer.size());
  std::int64_t left = limit;
  while (limit < 0 || left > 0) {
    const std::int64_t want = limit < 0 ? block : std::min(block, left);
    const ssize_t n = ::read(fd, buffer.data(), std::size_t(want));
    if (n < 0) {
      if (errno == EINTR) continue;
      *kind = ErrorKind::Open;
      *code = errno;
      return false;
    }
    if (n == 0) break;
    if (!sink(buffer.data(), n)) {
      *kind = ErrorKind::Write;
      *code = errno;
      return false;
    }
    left -= n;
    if (cancel && cancel()) {
      *kind = ErrorKind::Cancelled;
      *code = 0;
      return false;
    }
  }
  return true;
}

// The deflate level of the members: zlib's own default. libzip's default is the highest (9), which
// on a payroll database costs about 2.4 times the time of level 6 for an archive about 0.5%
// smaller.
constexpr zip_uint32_t kDeflateLevel = 6;

// The block of splits and joins: one buffer of this size for the whole of one, so that a piece
// of a diskette's size goes in two reads and two writes. (Copying inside the kernel,
// copy_file_range, passes the bytes through a pipe of a few pages at a time on a file system
// that cannot share blocks, and costs about twice as much.)
constexpr std::size_t kCopyBlock = 1024 * 1024;
// The block of copies to and from a medium, each told to the caller (the progress of a diskette).
constexpr std::size_t kBlock = 256 * 1024;

// Copies up to `limit` bytes (all when negative) from the current position of `in` to `out`
// through `buffer`. Same results as readInBlocks.
bool copyBetween(int in, int out, std::int64_t limit, std::vector<char>& buffer, const Cancel& cancel,
                 ErrorKind* kind, int* code) {
  return readInBlocks(
      in, limit, buffer, [out](const char* d, std::int64_t m) { return io::writeFully(out, d, m); }, cancel, kind, code);
}

}  // namespace

bool isMemberName(const QString& name) {
  QString path = name;
  if (path.endsWith(u'/')) path.chop(1);
  if (path.isEmpty()) return false;
  const QStringList steps = path.split(u'/');
  return std::all_of(steps.begin(), steps.end(), [](const QString& step) {
    return !step.isEmpty() && step != u"." && step != u".." && !step.contains(QChar(0));
  });
}

bool writeArchive(const QString& path, const std::vector<Member>& members, const QString& comment,
                  Error* error, const Progress& progress, const Cancel& cancel, Method method) {
  for (const Member& m : members)
    if (!isMemberName(m.name) || (m.name.endsWith(u'/') && !m.source.isEmpty()))
      return fail(error, ErrorKind::PathInName, path, m.name);
  if (QFileInfo::exists(path) || QFileInfo(path).isSymLink())
    return fail(error, ErrorKind::Write, path, {}, QStringLiteral("dosya zaten var"));

  int code = 0;
  zip_t* z = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_EXCL, &code);
  if (!z) {
    zip_error_t e;
    zip_error_init_with_code(&e, code);
    const QString reason = QString::fromUtf8(zip_error_strerror(&e));
    zip_error_fini(&e);
    return fail(error, ErrorKind::Write, path, {}, reason);
  }
  const auto abandon = [&](ErrorKind kind, const QString& entry, const QString& reason) {
    zip_discard(z);
    QFile::remove(path);
    return fail(error, kind, path, entry, reason);
  };
  for (const Member& m : members) {
    const QByteArray name = m.name.toUtf8();
    if (m.name.endsWith(u'/')) {
      if (zip_dir_add(z, name.constData(), ZIP_FL_ENC_UTF_8) < 0)
        return abandon(ErrorKind::Write, m.name, QString::fromUtf8(zip_strerror(z)));
      continue;
    }
    const QFileInfo fi(m.source);
    if (!fi.isFile()) return abandon(ErrorKind::Open, m.name, m.source);
    zip_source_t* s = zip_source_file(z, QFile::encodeName(m.source).constData(), 0, -1);
    if (!s) return abandon(ErrorKind::Open, m.name, QString::fromUtf8(zip_strerror(z)));
    const zip_int64_t i = zip_file_add(z, name.constData(), s, ZIP_FL_ENC_UTF_8);
    if (i < 0) {
      zip_source_free(s);
      return abandon(ErrorKind::Twin, m.name, QString::fromUtf8(zip_strerror(z)));
    }
    zip_set_file_compression(z, zip_uint64_t(i), method == Method::Store ? ZIP_CM_STORE : ZIP_CM_DEFLATE,
                             method == Method::Store ? 0 : kDeflateLevel);
    zip_file_set_mtime(z, zip_uint64_t(i), time_t(fi.lastModified().toSecsSinceEpoch()), 0);
  }
  if (!comment.isEmpty()) {
    const QByteArray c = comment.toUtf8();
    if (c.size() > 0xffff) return abandon(ErrorKind::Write, {}, QStringLiteral("açıklama çok uzun"));
    zip_set_archive_comment(z, c.constData(), zip_uint16_t(c.size()));
  }
  CallbackState state{&progress, &cancel};
  if (progress) zip_register_progress_callback_with_state(z, 0.01, onProgress, nullptr, &state);
  if (cancel) zip_register_cancel_callback_with_state(z, onCancel, nullptr, &state);
  if (zip_close(z) != 0) {
    const int zcode = zip_error_code_zip(zip_get_error(z));
    const QString reason = QString::fromUtf8(zip_strerror(z));
    return abandon(zcode == ZIP_ER_CANCELLED ? ErrorKind::Cancelled : ErrorKind::Write, {}, reason);
  }
  return true;
}

bool verifyArchive(const QString& path, const QStringList& expected, Error* error,
                   const Limits& limits) {
  Reader r(limits);
  if (!r.open(path, error)) return false;
  if (!expected.isEmpty() && r.names() != expected)
    return fail(error, ErrorKind::Damaged, path, {}, QStringLiteral("dosya listesi tutmuyor"));
  for (const Entry& e : r.entries())
    if (!r.readThrough(e.name, error)) return false;
  return true;
}

int pieceCount(std::int64_t size, std::int64_t pieceSize) {
  if (pieceSize <= 0) return 0;
  return size == 0 ? 1 : int((size + pieceSize - 1) / pieceSize);
}

QStringList splitFile(const QString& path, std::int64_t pieceSize,
                      const std::function<QString(int number)>& pieceName, Error* error,
                      const Cancel& cancel, Durability durability) {
  QStringList made;
  const auto undo = [&](ErrorKind kind, const QString& file, int code) {
    for (const QString& p : made) QFile::remove(p);
    fail(error, kind, file, {}, code ? systemReason(code) : QString());
    return QStringList();
  };
  const int in = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
  if (in < 0) return undo(ErrorKind::Open, path, errno);
  struct Closer {
    int fd;
    ~Closer() { ::close(fd); }
  } closer{in};
  struct stat st;
  if (::fstat(in, &st) != 0) return undo(ErrorKind::Open, path, errno);
  const int count = pieceCount(st.st_size, pieceSize);
  if (count <= 0) return undo(ErrorKind::Write, path, EINVAL);
  std::vector<char> buffer(kCopyBlock);
  for (int k = 1; k <= count; ++k) {
    const QString piece = pieceName(k);
    TemporaryFile out;
    if (!out.open(piece)) return undo(ErrorKind::Write, piece, errno);
    ErrorKind kind = ErrorKind::None;
    int code = 0;
    if (!copyBetween(in, out.fd(), pieceSize, buffer, cancel, &kind, &code))
      return undo(kind, kind == ErrorKind::Open ? path : piece, code);
    if (!out.commit(durability == Durability::Synced)) return undo(ErrorKind::Write, piece, errno);
    made << piece;
  }
  return made;
}

bool joinFiles(const QStringList& pieces, const QString& target, Error* error, const Cancel& cancel,
               Durability durability) {
  TemporaryFile out;
  if (!out.open(target)) return fail(error, ErrorKind::Write, target, {}, systemReason(errno));
  std::vector<char> buffer(kCopyBlock);
  for (const QString& piece : pieces) {
    const int in = ::open(QFile::encodeName(piece).constData(), O_RDONLY | O_CLOEXEC);
    if (in < 0) return fail(error, ErrorKind::Open, piece, {}, systemReason(errno));
    ErrorKind kind = ErrorKind::None;
    int code = 0;
    const bool ok = copyBetween(in, out.fd(), -1, buffer, cancel, &kind, &code);
    ::close(in);
    if (!ok) return fail(error, kind, kind == ErrorKind::Open ? piece : target, {},
                         code ? systemReason(code) : QString());
  }
  if (!out.commit(durability == Durability::Synced)) return fail(error, ErrorKind::Write, target, {}, systemReason(errno));
  return true;
}

bool copyInBlocks(const QString& from, const QString& target, Error* error, const Cancel& cancel,
                  const Written& written, std::int64_t* done, Durability durability) {
  std::int64_t count = 0;
  if (done) *done = 0;
  TemporaryFile out;
  if (!out.open(target)) return fail(error, ErrorKind::Write, target, {}, systemReason(errno));
  const int in = ::open(QFile::encodeName(from).constData(), O_RDONLY | O_CLOEXEC);
  if (in < 0) return fail(error, ErrorKind::Open, from, {}, systemReason(errno));
  ErrorKind kind = ErrorKind::None;
  int code = 0;
  std::vector<char> buffer(kBlock);
  const bool ok = readInBlocks(
      in, -1, buffer,
      [&](const char* d, std::int64_t n) {
        if (!out.write(d, n)) return false;
        count += n;
        if (done) *done = count;
        if (written) written(count);
        return true;
      },
      cancel, &kind, &code);
  ::close(in);
  if (!ok)
    return fail(error, kind, kind == ErrorKind::Open ? from : target, {}, code ? systemReason(code) : QString());
  if (!out.commit(durability == Durability::Synced)) return fail(error, ErrorKind::Write, target, {}, systemReason(errno));
  return true;
}

}  // namespace mvx::archive
