#pragma once
// Writing an archive of named files (deflated, bare UTF-8 names, a comment), checking one that
// was written (every entry read to its end), and splitting a file into pieces and joining them.

#include "platform/archive/ArchiveError.h"
#include "platform/archive/ArchiveReader.h"
#include "platform/io/SharedFile.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <vector>

namespace mvx::archive {

struct Member {
  // The name in the archive: a file name, or a relative path of names joined by '/' (never an
  // empty, "." or ".." step); a name ending in '/' with no source is a folder entry. Whatever
  // a file system allows in a name is kept: a name that Reader refuses (a ':' or a '\', say) is
  // found when the archive is verified.
  QString name;
  QString source;  // the file whose bytes it holds
  // That file opened already, through the door of the shared folders (io::OpenedFile::open): its
  // bytes are read from it, whatever lies at `source` by then. Without it `source` is opened
  // through the door when the archive comes to it (never through a link, never waiting on a FIFO,
  // a plain file only) and closed once read, so that a large folder needs one descriptor at a time.
  io::OpenedFile file;
};

// Deflate: at zlib's default level (6), as common ZIP tools write; Store: uncompressed.
enum class Method { Deflate, Store };

// A member name writeArchive accepts (see Member::name).
bool isMemberName(const QString& name);

// Told of the share done, 0.0 to 1.0.
using Progress = std::function<void(double done)>;
// Asked now and then; true stops the work.
using Cancel = std::function<bool()>;

// Writes the new archive `path` (it must not exist) of the members, in their order. On failure or
// cancel no archive is left. The members' files are read while the archive is written: each file
// as it is when read, up to the size it had when opened (a file shorter by then fails the write).
// A member whose file cannot be opened fails the write, the door's reason in the error's detail.
bool writeArchive(const QString& path, const std::vector<Member>& members, const QString& comment,
                  Error* error = nullptr, const Progress& progress = {}, const Cancel& cancel = {},
                  Method method = Method::Deflate);

// Checks an archive: consistent headers, every entry read to its end (its CRC and size), and,
// when `expected` is given, exactly those names in that order.
bool verifyArchive(const QString& path, const QStringList& expected = {}, Error* error = nullptr,
                   const Limits& limits = {});
// The same over an archive opened already (io::OpenedFile::open): what is checked is that file,
// whatever lies at its name.
bool verifyArchive(const io::OpenedFile& archive, const QStringList& expected = {}, Error* error = nullptr,
                   const Limits& limits = {});

// Whether a file written is forced to the disk before it counts (Synced), or only renamed into
// place (Unsynced: work files a crash may lose, made again by the next attempt).
enum class Durability { Synced, Unsynced };

// Splits the file into pieces of `pieceSize` bytes (the last one shorter), written to the paths
// `pieceName(1)`, `pieceName(2)`, ... (each written under a temporary name, then renamed). An empty
// file gives one empty piece. Returns the pieces' paths; on failure none is left.
QStringList splitFile(const QString& path, std::int64_t pieceSize,
                      const std::function<QString(int number)>& pieceName, Error* error = nullptr,
                      const Cancel& cancel = {}, Durability durability = Durability::Synced);

// The number of pieces a file of `size` bytes gives.
int pieceCount(std::int64_t size, std::int64_t pieceSize);

// Joins the pieces, in the order given, into the new file `target` (written under a temporary
// name, renamed when whole; an existing target is replaced only then).
bool joinFiles(const QStringList& pieces, const QString& target, Error* error = nullptr,
               const Cancel& cancel = {}, Durability durability = Durability::Synced);

// Told of the bytes written so far.
using Written = std::function<void(std::int64_t done)>;

// Copies a file in blocks to `target`, replacing it only when the copy is whole and synced.
// `written` hears of every block; *done (when given) holds the bytes written when it returns.
bool copyInBlocks(const QString& from, const QString& target, Error* error = nullptr,
                  const Cancel& cancel = {}, const Written& written = {}, std::int64_t* done = nullptr,
                  Durability durability = Durability::Synced);

}  // namespace mvx::archive
