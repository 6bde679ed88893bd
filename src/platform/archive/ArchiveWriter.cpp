#include "platform/archive/ArchiveWriter.h"

#include "platform/archive/TemporaryFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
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

namespace {

// Why a member's file could not be read.
struct Refusal {
  QString path;  // the member's file
  QString why;   // the door's reason, naming it
};

// A member's bytes for libzip: a source that libzip asks about (STAT), opens, reads and closes, one
// member after another while the archive is written. The file is the member's opened one, or the
// member's path opened through the door when libzip first asks about it (and closed again once
// read). What is read is the file as opened, up to its size then.
struct MemberSource {
  MemberSource(const io::OpenedFile& opened, const QString& source, Refusal* refused)
      : file(opened), path(opened.isOpen() ? opened.path() : source), refusal(refused) {
    zip_error_init(&error);
  }

  io::OpenedFile file;
  QString path;
  bool ownOpening = false;  // opened here, closed again once read
  std::int64_t size = 0;
  time_t modified = 0;
  bool known = false;  // size and time taken from the opened file
  std::int64_t offset = 0;
  zip_error_t error;
  Refusal* refusal;  // the writer's: why a member could not be read, for the caller

  bool ensureOpen() {
    if (!file.isOpen()) {
      QString why;
      if (io::OpenedFile::open(path, -1, &file, &why) != io::SharedRead::Read) {
        *refusal = {path, why.isEmpty() ? QStringLiteral("\"%1\" bulunamadı.").arg(QDir::toNativeSeparators(path)) : why};
        zip_error_set(&error, ZIP_ER_OPEN, ENOENT);
        return false;
      }
      ownOpening = true;
    }
    size = file.size();
    modified = time_t(file.lastModified().toSecsSinceEpoch());
    known = true;
    return true;
  }

  static zip_int64_t call(void* state, void* data, zip_uint64_t length, zip_source_cmd_t command) {
    auto* s = static_cast<MemberSource*>(state);
    switch (command) {
      case ZIP_SOURCE_STAT: {
        // Asked before the member is opened: the file is opened (through the door) now; asked
        // again once read, it is told what it was.
        if (!s->known && !s->ensureOpen()) return -1;
        auto* st = static_cast<zip_stat_t*>(data);
        zip_stat_init(st);
        st->size = zip_uint64_t(s->size);
        st->mtime = s->modified;
        st->valid |= ZIP_STAT_SIZE | ZIP_STAT_MTIME;
        return zip_int64_t(sizeof(zip_stat_t));
      }
      case ZIP_SOURCE_OPEN:
        if (!s->file.isOpen() && !s->ensureOpen()) return -1;
        s->offset = 0;
        return 0;
      case ZIP_SOURCE_READ: {
        const std::int64_t want = std::min<std::int64_t>(std::int64_t(length), s->size - s->offset);
        if (want <= 0) return 0;
        QString why;
        const qint64 n = s->file.readAt(s->offset, static_cast<char*>(data), want, &why);
        if (n <= 0) {
          // A read error, or a file that became shorter than it was when opened.
          *s->refusal = {s->path, n < 0 ? why
                                        : QStringLiteral("\"%1\" okunurken kısaldı.").arg(QDir::toNativeSeparators(s->path))};
          zip_error_set(&s->error, ZIP_ER_READ, n < 0 ? EIO : 0);
          return -1;
        }
        s->offset += n;
        return n;
      }
      case ZIP_SOURCE_CLOSE:
        if (s->ownOpening) {
          s->file = io::OpenedFile();
          s->ownOpening = false;
        }
        return 0;
      case ZIP_SOURCE_ERROR: return zip_error_to_data(&s->error, data, length);
      case ZIP_SOURCE_FREE:
        zip_error_fini(&s->error);
        delete s;
        return 0;
      case ZIP_SOURCE_SUPPORTS:
        return zip_source_make_command_bitmap(ZIP_SOURCE_OPEN, ZIP_SOURCE_READ, ZIP_SOURCE_CLOSE, ZIP_SOURCE_STAT,
                                              ZIP_SOURCE_ERROR, ZIP_SOURCE_FREE, -1);
      default:
        zip_error_set(&s->error, ZIP_ER_OPNOTSUPP, 0);
        return -1;
    }
  }
};

}  // namespace

bool writeArchive(const QString& path, const std::vector<Member>& members, const QString& comment,
                  Error* error, const Progress& progress, const Cancel& cancel, Method method) {
  for (const Member& m : members)
    if (!isMemberName(m.name) || (m.name.endsWith(u'/') && (!m.source.isEmpty() || m.file.isOpen())))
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
  Refusal refusal;  // a member's file that could not be read, named by the door
  for (const Member& m : members) {
    const QByteArray name = m.name.toUtf8();
    if (m.name.endsWith(u'/')) {
      if (zip_dir_add(z, name.constData(), ZIP_FL_ENC_UTF_8) < 0)
        return abandon(ErrorKind::Write, m.name, QString::fromUtf8(zip_strerror(z)));
      continue;
    }
    auto* state = new MemberSource(m.file, m.source, &refusal);
    zip_source_t* s = zip_source_function(z, &MemberSource::call, state);
    if (!s) {
      zip_error_fini(&state->error);
      delete state;
      return abandon(ErrorKind::Open, m.name, QString::fromUtf8(zip_strerror(z)));
    }
    const zip_int64_t i = zip_file_add(z, name.constData(), s, ZIP_FL_ENC_UTF_8);
    if (i < 0) {
      zip_source_free(s);
      return abandon(ErrorKind::Twin, m.name, QString::fromUtf8(zip_strerror(z)));
    }
    zip_set_file_compression(z, zip_uint64_t(i), method == Method::Store ? ZIP_CM_STORE : ZIP_CM_DEFLATE,
                             method == Method::Store ? 0 : kDeflateLevel);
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
    if (!refusal.path.isEmpty()) {
      zip_discard(z);
      QFile::remove(path);
      return fail(error, ErrorKind::Open, refusal.path, {}, refusal.why);
    }
    const QString reason = QString::fromUtf8(zip_strerror(z));
    return abandon(zcode == ZIP_ER_CANCELLED ? ErrorKind::Cancelled : ErrorKind::Write, {}, reason);
  }
  return true;
}

namespace {

bool verifyOpened(Reader& r, const QStringList& expected, Error* error) {
  if (!expected.isEmpty() && r.names() != expected)
    return fail(error, ErrorKind::Damaged, r.path(), {}, QStringLiteral("dosya listesi tutmuyor"));
  for (const Entry& e : r.entries())
    if (!r.readThrough(e.name, error)) return false;
  return true;
}

}  // namespace

bool verifyArchive(const QString& path, const QStringList& expected, Error* error,
                   const Limits& limits) {
  Reader r(limits);
  return r.open(path, error) && verifyOpened(r, expected, error);
}

bool verifyArchive(const io::OpenedFile& archive, const QStringList& expected, Error* error, const Limits& limits) {
  Reader r(limits);
  return r.open(archive, error) && verifyOpened(r, expected, error);
}

namespace {

// Opens the input of a split, a join or a copy through the door of the shared folders: never
// through a link, never waiting on a FIFO, a plain file only. False with the door's reason.
bool openInput(const QString& path, io::OpenedFile* file, QString* why) {
  const io::SharedRead r = io::OpenedFile::open(path, -1, file, why);
  if (r == io::SharedRead::Missing) *why = systemReason(ENOENT);
  return r == io::SharedRead::Read;
}

}  // namespace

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
  io::OpenedFile input;
  if (QString why; !openInput(path, &input, &why)) {
    fail(error, ErrorKind::Open, path, {}, why);
    return {};
  }
  const int in = input.descriptor();
  const int count = pieceCount(input.size(), pieceSize);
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
    io::OpenedFile input;
    if (QString why; !openInput(piece, &input, &why)) return fail(error, ErrorKind::Open, piece, {}, why);
    ErrorKind kind = ErrorKind::None;
    int code = 0;
    const bool ok = copyBetween(input.descriptor(), out.fd(), -1, buffer, cancel, &kind, &code);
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
  io::OpenedFile input;
  if (QString why; !openInput(from, &input, &why)) return fail(error, ErrorKind::Open, from, {}, why);
  const int in = input.descriptor();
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
  if (!ok)
    return fail(error, kind, kind == ErrorKind::Open ? from : target, {}, code ? systemReason(code) : QString());
  if (!out.commit(durability == Durability::Synced)) return fail(error, ErrorKind::Write, target, {}, systemReason(errno));
  return true;
}

}  // namespace mvx::archive
