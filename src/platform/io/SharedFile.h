#pragma once
// The door for the files the program keeps at fixed names in its program folder and in the
// institution folders (settings and INI files, lock notes, grid files, journals). Those folders
// are shared by every user of the program folder: what lies at such a name is input from another
// user, not the program's own file until it is checked. Every reader and writer of those files goes
// through here:
//   - reading opens the name without following a link and without blocking, accepts only a plain
//     file and reads at most a bound fitting what the program writes there;
//   - writing (writeFileAtomically of FileSystem.h) makes the new content beside the name and renames
//     it over the name: a link put there meanwhile is replaced, never written through;
//   - removing removes a plain file only;
//   - a new file the program made beside a name gets that name by one rename, never by a copy
//     through what lies at the name (moveToFreeName, renameOver);
//   - the lock files are the door's own (SharedLock.h): made without following a link, read
//     within a bound, judged by the system lock their holder keeps on them;
//   - a database file and the names SQLite keeps beside it are judged the same way before SQLite
//     opens them, and SQLite opens them only through the database layer's one opening
//     (platform/db/SqliteFile.h).
// A link, a FIFO, a device or a folder in a file's place is refused, with a Turkish message that
// names it and says what to do; nothing is read from it, written through it or removed.
// tests/platform/io/SharedFileDoorCheckTest searches the sources for every other way to open,
// make, rename or lock a file and lets only those it lists, each with its reason.

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <memory>

namespace mvx::io {

// What the program itself writes at those names, with room to spare.
inline constexpr qint64 kNoteLimit = 16 * 1024;              // a lock file or its note
inline constexpr qint64 kSettingsLimit = 512 * 1024;         // an INI or a small text settings file
inline constexpr qint64 kGridFileLimit = 64 * 1024 * 1024;   // a saved grid

// Why the entry at `path` cannot be used as a file of the program, in Turkish; empty when there is
// no entry at all or a plain file (never a link to one).
QString sharedFileProblem(const QString& path);

enum class SharedRead {
  Read,     // `data` holds the whole file
  Missing,  // nothing at the name
  Refused,  // a link, FIFO, device or folder at the name, a file over the bound, or a read error
};

// Reads the plain file at `path`, at most `limit` bytes (a larger file is refused whole, not cut).
// On Refused, errorText (when given) receives the Turkish message naming the file.
SharedRead readSharedFile(const QString& path, qint64 limit, QByteArray* data, QString* errorText = nullptr);

// Reads the first `count` bytes (or fewer, the whole file) of the plain file at `path`, whatever its
// size: a look at a file's head before it is read whole.
SharedRead readSharedFileHead(const QString& path, qint64 count, QByteArray* data, QString* errorText = nullptr);

// A plain file opened through the door and kept open: its name opened once, without following a
// link and without blocking, and taken only as a plain file within a bound. What is read through
// it is the file that was checked, whatever is put at its name afterwards: a reader that must read
// the file later (an archive's member, a database's snapshot) keeps one instead of its name.
// Copies share the one descriptor, closed when the last copy goes.
class OpenedFile {
 public:
  OpenedFile() = default;

  // Opens `path` as readSharedFile reads it: a link, FIFO, device or folder at the name is refused
  // and named, and so is a file over `limit` bytes (a negative limit: any size).
  static SharedRead open(const QString& path, qint64 limit, OpenedFile* file, QString* errorText = nullptr);

  bool isOpen() const { return bool(d_); }
  const QString& path() const;
  // The size and the time of the last change when it was opened.
  qint64 size() const;
  QDateTime lastModified() const;
  // The system's descriptor (-1 when not open); it stays this object's.
  int descriptor() const;
  // Reads up to `count` bytes from `offset`: the number read, 0 at the end, -1 on a failure
  // (errorText, when given, naming the file).
  qint64 readAt(qint64 offset, char* data, qint64 count, QString* errorText = nullptr) const;
  // Whether the entry at `path` is this very file now (the same file, not a link to it).
  bool isAt(const QString& path) const;

 private:
  struct Data;
  std::shared_ptr<const Data> d_;
};

// Removes the plain file at `path`. Nothing at the name counts as done; a link, FIFO, device or
// folder there is left as it is (a trace for the officer) and refused with errorText naming it.
bool removeSharedFile(const QString& path, QString* errorText = nullptr);

enum class Placed {
  Done,     // `from` now has the name `to`
  Taken,    // a plain file lies at `to` already (another copy made it meanwhile): nothing moved
  Refused,  // a link, FIFO, device or folder at `to`, or the rename failed: errorText says which
};

// Gives the entry `from` (a file this process has just made beside `to`, or a file or folder the
// program moves within its folder) the name `to` when nothing lies there: one rename that never
// replaces what is at `to` and never copies (a link at `to`, even one to nothing, is refused and
// named, never written through). A link at `from` moves as a link. `from` stays on any other
// outcome.
Placed moveToFreeName(const QString& from, const QString& to, QString* errorText = nullptr);

// Gives `from`, a file this process has just made in the folder of `to`, the name `to` whatever
// lies there as a file: one rename, which replaces a link put at `to` and never writes through
// it. A folder at `to` is refused. `from` stays when it fails.
bool renameOver(const QString& from, const QString& to, QString* errorText = nullptr);

}  // namespace mvx::io
