#pragma once
// What went wrong with an archive, typed for the caller and worded in Turkish for the user.

#include <QString>

namespace mvx::archive {

enum class ErrorKind {
  None,
  Open,            // the file cannot be opened or read
  NotArchive,      // the file is no ZIP archive
  Damaged,         // inconsistent headers, a wrong CRC, sizes that do not match
  Encrypted,       // an entry needs a password
  Link,            // an entry is a symbolic link
  Special,         // an entry is a device, a pipe or a socket
  PathInName,      // an entry's name holds a folder, a drive or a "." / ".." step
  Twin,            // two entries whose names differ only in letter case (or not at all)
  TooManyEntries,  // more entries than the limits allow
  TooLarge,        // an entry or the whole beyond the limits, or compressed beyond the ratio
  NoSuchEntry,     // the named entry is not in the archive
  NoSpace,         // the target's disk has not room for the entry
  Write,           // the target or the new archive cannot be written
  Cancelled,       // the caller stopped the work
};

struct Error {
  ErrorKind kind = ErrorKind::None;
  QString file;    // the archive (or the piece) concerned
  QString entry;   // the entry concerned, when there is one
  QString detail;  // the system's or the library's own reason, when there is one

  explicit operator bool() const { return kind != ErrorKind::None; }
  // One Turkish sentence naming the file and the entry.
  QString text() const;
};

// Fills *error (when given) and returns false, for the one-line failures of the layer.
bool fail(Error* error, ErrorKind kind, const QString& file, const QString& entry = {},
          const QString& detail = {});

}  // namespace mvx::archive
