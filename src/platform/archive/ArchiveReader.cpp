/*
 * Opens a ZIP archive through libzip, checks its whole directory against the limits before any
 * entry can be read, and then delivers entries to memory or to a file. Both open overloads end in
 * the descriptor one, which fills entries_ and indexes_ in step or closes everything again on the
 * first refusal. read, readThrough and extract all go through stream, which holds the real bytes
 * to the declared size and the limits. inflated_ adds up the bytes of all streams since the last
 * open. On success *error is left as it was, so callers must go by the returned bool.
 */
#include "platform/archive/ArchiveReader.h"

#include "platform/archive/TemporaryFile.h"
#include "platform/text/Turkish.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QStorageInfo>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zip.h>

namespace mvx::archive {

// Owns the libzip handle. zip_discard closes the archive without writing anything back, which is
// all a reader needs.
struct Reader::Zip {
  zip_t* z = nullptr;
  ~Zip() {
    if (z) zip_discard(z);
  }
};

namespace {

// For failures where there is no archive handle to ask, only a code. The text belongs to the
// zip_error_t, so it is copied before zip_error_fini releases it.
QString zipErrorText(int code) {
  zip_error_t e;
  zip_error_init_with_code(&e, code);
  const QString s = QString::fromUtf8(zip_error_strerror(&e));
  zip_error_fini(&e);
  return s;
}

// An unsupported compression method counts as Damaged, and a code not listed here, such as a read
// error, falls to Open.
ErrorKind kindOfZipError(int code) {
  switch (code) {
    case ZIP_ER_NOZIP: return ErrorKind::NotArchive;
    case ZIP_ER_EXISTS: return ErrorKind::Twin;  // a name repeated in the central directory
    case ZIP_ER_INCONS:
    case ZIP_ER_CRC:
    case ZIP_ER_ZLIB:
    case ZIP_ER_COMPNOTSUPP:
    case ZIP_ER_EOF: return ErrorKind::Damaged;
    case ZIP_ER_NOPASSWD:
    case ZIP_ER_WRONGPASSWD:
    case ZIP_ER_ENCRNOTSUPP: return ErrorKind::Encrypted;
    default: return ErrorKind::Open;
  }
}

// Names compared as the program compares file names: Turkish upper case, İ as I.
QString foldedName(const QString& name) {
  // "bilgi.txt" becomes "BİLGİ.TXT" and then "BILGI.TXT", so it meets a "BILGI.TXT" in the same
  // archive as its twin.
  QString folded = mvx::text::upperTr(name);
  folded.replace(QChar(0x0130), QLatin1Char('I'));
  return folded;
}

}  // namespace

// Accepts "a.xml" but not "x/a.xml", "x\a.xml" or "c:a.xml". Folder entries, whose names end in
// "/", fail here too.
bool isBareName(const QString& name) {
  if (name.isEmpty() || name == u"." || name == u"..") return false;
  for (const QChar c : name) {
    if (c == u'/' || c == u'\\' || c == u':' || c.unicode() < 0x20 || c.unicode() == 0x7f)
      return false;
  }
  return true;
}

Reader::Reader(Limits limits) : limits_(limits) {}
// Defaulted here and not in the class, because destroying zip_ needs the complete Zip type.
Reader::~Reader() = default;

bool Reader::isOpen() const { return zip_ && zip_->z; }

void Reader::close() {
  zip_.reset();
  entries_.clear();
  indexes_.clear();
  inflated_ = 0;
}

bool Reader::open(const QString& path, Error* error) {
  close();
  path_ = path;
  io::OpenedFile file;
  QString why;
  // The opened file is local to this call; that is enough, since the other overload duplicates the
  // descriptor for libzip.
  switch (io::OpenedFile::open(path, -1, &file, &why)) {
    case io::SharedRead::Read: return open(file, error);
    case io::SharedRead::Missing: return fail(error, ErrorKind::Open, path, {}, QStringLiteral("dosya yok"));
    case io::SharedRead::Refused: break;
  }
  return fail(error, ErrorKind::Open, path, {}, why);
}

bool Reader::open(const io::OpenedFile& file, Error* error) {
  close();
  path_ = file.path();
  const QString& path = path_;
  // Closing before reporting means a refused archive leaves no partly filled entry list. close()
  // does not touch path_, so the message can still name the file.
  const auto refuse = [&](ErrorKind kind, const QString& entry = {}, const QString& detail = {}) {
    close();
    return fail(error, kind, path, entry, detail);
  };
  if (!file.isOpen()) return refuse(ErrorKind::Open, {}, QStringLiteral("dosya yok"));
  // libzip keeps a descriptor of its own, read from the start, closed with the archive.
  const int own = ::fcntl(file.descriptor(), F_DUPFD_CLOEXEC, 0);
  // The duplicate shares its file offset with the original, so this rewind also moves the caller's
  // position. errno is saved below before ::close can overwrite it.
  if (own < 0 || ::lseek(own, 0, SEEK_SET) != 0) {
    const int code = errno;
    if (own >= 0) ::close(own);
    return refuse(ErrorKind::Open, {}, QString::fromLocal8Bit(std::strerror(code)));
  }
  int code = 0;
  zip_t* z = zip_fdopen(own, ZIP_CHECKCONS, &code);
  if (!z) {
    ::close(own);
    return refuse(kindOfZipError(code), {}, zipErrorText(code));
  }
  // From here zip_ owns the handle, and each later refuse() releases it through close().
  zip_ = std::make_unique<Zip>();
  zip_->z = z;

  const zip_int64_t count = zip_get_num_entries(z, 0);
  if (count < 0) return refuse(ErrorKind::Damaged);
  if (count > limits_.maxEntries) return refuse(ErrorKind::TooManyEntries);

  std::int64_t total = 0;
  QStringList seen;
  for (zip_int64_t i = 0; i < count; ++i) {
    zip_stat_t st;
    zip_stat_init(&st);
    // ZIP_FL_ENC_GUESS makes libzip deliver the name as UTF-8 whatever encoding it was stored in,
    // which the conversion below relies on.
    if (zip_stat_index(z, zip_uint64_t(i), ZIP_FL_ENC_GUESS, &st) != 0)
      return refuse(ErrorKind::Damaged, {}, QString::fromUtf8(zip_strerror(z)));
    const QString name = QString::fromUtf8(st.name ? st.name : "");
    if (!isBareName(name)) return refuse(ErrorKind::PathInName, name);

    zip_uint8_t opsys = 0;
    zip_uint32_t attributes = 0;
    if (zip_file_get_external_attributes(z, zip_uint64_t(i), 0, &opsys, &attributes) == 0 &&
        opsys == ZIP_OPSYS_UNIX) {
      // Archives made on Unix keep the file mode in the upper 16 bits: 0xA1FF0000 gives octal
      // 120777, a symbolic link.
      const mode_t mode = mode_t(attributes >> 16);
      if (S_ISLNK(mode)) return refuse(ErrorKind::Link, name);
      if (S_ISDIR(mode)) return refuse(ErrorKind::PathInName, name);
      if (S_ISCHR(mode) || S_ISBLK(mode) || S_ISFIFO(mode) || S_ISSOCK(mode))
        return refuse(ErrorKind::Special, name);
    }
    if ((st.valid & ZIP_STAT_ENCRYPTION_METHOD) && st.encryption_method != ZIP_EM_NONE)
      return refuse(ErrorKind::Encrypted, name);

    const QString folded = foldedName(name);
    // The search walks the whole list, so the work grows with the square of the entry count, which
    // maxEntries has already bounded.
    if (seen.contains(folded)) return refuse(ErrorKind::Twin, name);
    seen << folded;

    Entry e;
    e.name = name;
    e.size = std::int64_t(st.size);
    e.compressedSize = std::int64_t(st.comp_size);
    e.crc = st.crc;
    if (st.valid & ZIP_STAT_MTIME) e.modified = QDateTime::fromSecsSinceEpoch(st.mtime);
    if (e.size > limits_.maxEntryBytes) return refuse(ErrorKind::TooLarge, name);
    // Multiplying avoids a division by zero, and a compressed size of 0 counts as 1. With a
    // maxRatio of 100, 1000 compressed bytes may declare at most 100000. Entries up to ratioAbove
    // are exempt.
    if (e.size > limits_.ratioAbove && e.size > limits_.maxRatio * std::max<std::int64_t>(e.compressedSize, 1))
      return refuse(ErrorKind::TooLarge, name);
    total += e.size;
    if (total > limits_.maxTotalBytes) return refuse(ErrorKind::TooLarge);
    // Both lists must grow together: stream finds the position in entries_ and uses the same
    // position in indexes_.
    entries_.push_back(std::move(e));
    indexes_.push_back(i);
  }
  return true;
}

QStringList Reader::names() const {
  QStringList out;
  for (const Entry& e : entries_) out << e.name;
  return out;
}

QString Reader::comment() const {
  if (!isOpen()) return {};
  int length = 0;
  const char* c = zip_get_archive_comment(zip_->z, &length, ZIP_FL_ENC_GUESS);
  return c ? QString::fromUtf8(c, length) : QString();
}

// Compares names exactly, without the folding used for twins. The pointer leads into entries_ and
// is valid only until the next open or close.
const Entry* Reader::find(const QString& name) const {
  for (const Entry& e : entries_)
    if (e.name == name) return &e;
  return nullptr;
}

// Passes the entry to sink in pieces of at most 256 KiB. Sink may have received data before a
// failure shows, so callers must drop what they collected when this returns false.
bool Reader::stream(const QString& name, const std::function<bool(const char*, std::int64_t)>& sink,
                    Error* error, const ExtractProgress& progress, const QString& target) {
  if (!isOpen()) return fail(error, ErrorKind::Open, path_);
  std::size_t at = 0;
  while (at < entries_.size() && entries_[at].name != name) ++at;
  if (at == entries_.size()) return fail(error, ErrorKind::NoSuchEntry, path_, name);
  const Entry& e = entries_[at];

  zip_file_t* f = zip_fopen_index(zip_->z, zip_uint64_t(indexes_[at]), 0);
  if (!f) {
    const int code = zip_error_code_zip(zip_get_error(zip_->z));
    return fail(error, kindOfZipError(code), path_, name, QString::fromUtf8(zip_strerror(zip_->z)));
  }
  // Closes the entry on each of the returns below, while the archive is still open.
  struct Closer {
    zip_file_t* f;
    ~Closer() { zip_fclose(f); }
  } closer{f};

  std::vector<char> buffer(256 * 1024);
  std::int64_t done = 0;
  for (;;) {
    // libzip compares the CRC when the end of the data is reached, and a mismatch comes back as a
    // negative count, reported as Damaged.
    const zip_int64_t n = zip_fread(f, buffer.data(), buffer.size());
    if (n < 0) {
      const int code = zip_error_code_zip(zip_file_get_error(f));
      return fail(error, kindOfZipError(code), path_, name,
                  QString::fromUtf8(zip_file_strerror(f)));
    }
    if (n == 0) break;
    done += n;
    // Counted across calls: reading a 6 MB entry twice uses 12 MB of maxTotalBytes until the
    // archive is opened anew.
    inflated_ += n;
    // The headers may lie: the bytes themselves are held to the declared size and the limits.
    if (done > e.size) return fail(error, ErrorKind::Damaged, path_, name, QStringLiteral("boyut tutmuyor"));
    if (done > limits_.maxEntryBytes ||
        (done > limits_.ratioAbove && done > limits_.maxRatio * std::max<std::int64_t>(e.compressedSize, 1)))
      return fail(error, ErrorKind::TooLarge, path_, name);
    if (inflated_ > limits_.maxTotalBytes) return fail(error, ErrorKind::TooLarge, path_);
    // The reason is taken from errno, so a sink that returns false must leave it set by the failed
    // write.
    if (!sink(buffer.data(), n)) return fail(error, ErrorKind::Write, target.isEmpty() ? path_ : target, {},
                                             QString::fromLocal8Bit(std::strerror(errno)));
    if (progress && !progress(done, e.size)) return fail(error, ErrorKind::Cancelled, path_, name);
  }
  // The loop stops an entry that is too long; this catches one that ends early.
  if (done != e.size) return fail(error, ErrorKind::Damaged, path_, name, QStringLiteral("boyut tutmuyor"));
  return true;
}

bool Reader::read(const QString& name, QByteArray* bytes, Error* error) {
  QByteArray out;
  if (!stream(
          name,
          [&](const char* data, std::int64_t n) {
            out.append(data, qsizetype(n));
            return true;
          },
          error, {}, {}))
    return false;
  // Assigned only after full success, so *bytes keeps its old content on failure.
  if (bytes) *bytes = std::move(out);
  return true;
}

// Tests an entry by unpacking it to the end and discarding the bytes, with the same size, limit
// and CRC checks as a real read.
bool Reader::readThrough(const QString& name, Error* error) {
  return stream(name, [](const char*, std::int64_t) { return true; }, error, {}, {});
}

bool Reader::extract(const QString& name, const QString& target, Error* error,
                     const ExtractProgress& progress) {
  const Entry* e = find(name);
  // Asked before e is tested: a closed reader has no entries, and would otherwise report
  // NoSuchEntry instead of Open.
  if (!isOpen()) return fail(error, ErrorKind::Open, path_);
  if (!e) return fail(error, ErrorKind::NoSuchEntry, path_, name);
  const QString folder = QFileInfo(target).absolutePath();
  const QStorageInfo storage(folder);
  // When the volume or its free space is unknown the check is skipped, and a full disk then shows
  // as a write failure.
  if (storage.isValid() && storage.bytesAvailable() >= 0 && storage.bytesAvailable() < e->size)
    return fail(error, ErrorKind::NoSpace, target, name);

  detail::TemporaryFile out;
  if (!out.open(target))
    return fail(error, ErrorKind::Write, target, {}, QString::fromLocal8Bit(std::strerror(errno)));
  if (!stream(name, [&](const char* data, std::int64_t n) { return out.write(data, n); }, error,
              progress, target))
    return false;
  // Reached only after stream has confirmed the size and the limits, so a damaged or cancelled
  // entry is never committed to the target.
  if (!out.commit())
    return fail(error, ErrorKind::Write, target, {}, QString::fromLocal8Bit(std::strerror(errno)));
  return true;
}

}  // namespace mvx::archive
