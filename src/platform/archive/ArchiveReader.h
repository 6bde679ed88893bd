#pragma once
// Reading a ZIP archive that came from outside: its headers checked for consistency, every entry
// checked when it opens (no links, devices, encrypted entries, names with a folder, names twice
// in any letter case, sizes within the limits), and one named entry extracted at a time to a path
// the caller gives. Bytes are counted as they inflate, never trusted from the headers.

#include "platform/archive/ArchiveError.h"
#include "platform/io/SharedFile.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace mvx::archive {

constexpr std::int64_t kMiB = 1024 * 1024;

// What an archive may hold. The defaults suit every archive the program reads.
struct Limits {
  std::int64_t maxEntryBytes = 512 * kMiB;  // one entry, inflated
  std::int64_t maxTotalBytes = 1024 * kMiB;  // all entries together, inflated
  std::int64_t ratioAbove = 1 * kMiB;        // the ratio applies to entries larger than this...
  std::int64_t maxRatio = 200;               // ...inflated at most this many times their packed size
  int maxEntries = 1000;
};

struct Entry {
  QString name;  // a bare file name
  std::int64_t size = 0;            // as declared, inflated
  std::int64_t compressedSize = 0;  // as declared, packed
  std::uint32_t crc = 0;
  QDateTime modified;
};

// Told of the bytes written so far of the entry being extracted; returns false to stop.
using ExtractProgress = std::function<bool(std::int64_t done, std::int64_t total)>;

class Reader {
 public:
  explicit Reader(Limits limits = {});
  ~Reader();
  Reader(const Reader&) = delete;
  Reader& operator=(const Reader&) = delete;

  // Opens the archive and checks every entry; false (the archive closed) when one is refused. The
  // file is opened through the door of the shared folders: a link, FIFO, device or folder at the
  // name is refused unread.
  bool open(const QString& path, Error* error = nullptr);
  // The same over a file opened already: what is read is that file, whatever lies at its name.
  bool open(const io::OpenedFile& file, Error* error = nullptr);
  void close();
  bool isOpen() const;

  const QString& path() const { return path_; }
  const std::vector<Entry>& entries() const { return entries_; }
  QStringList names() const;
  QString comment() const;
  // The entry of that exact name, or nullptr.
  const Entry* find(const QString& name) const;

  // Extracts the entry `name` to `target`: written under a temporary name in the target's folder
  // (never through a link, readable by the owner only), synced, and renamed over `target` once
  // whole. On failure nothing is left at the temporary name and `target` is as it was.
  bool extract(const QString& name, const QString& target, Error* error = nullptr,
               const ExtractProgress& progress = {});
  // Reads the entry `name` into memory, with the same limits.
  bool read(const QString& name, QByteArray* bytes, Error* error = nullptr);
  // Reads the entry `name` to its end, keeping nothing: its CRC and size checked.
  bool readThrough(const QString& name, Error* error = nullptr);

  // Bytes inflated so far by extract() and read(), counted against Limits::maxTotalBytes.
  std::int64_t inflatedSoFar() const { return inflated_; }

 private:
  struct Zip;
  // Streams the entry through `sink` (false from the sink: a write error).
  bool stream(const QString& name, const std::function<bool(const char*, std::int64_t)>& sink,
              Error* error, const ExtractProgress& progress, const QString& target);

  Limits limits_;
  QString path_;
  std::unique_ptr<Zip> zip_;
  std::vector<Entry> entries_;
  std::vector<std::int64_t> indexes_;
  std::int64_t inflated_ = 0;
};

// Checks a file name for an entry: bare (no '/', '\\', ':'), not "." or "..", no control
// characters, not empty.
bool isBareName(const QString& name);

}  // namespace mvx::archive
