#pragma once
// Files and folders: existence tests, deletion that reports what it could not do, copying,
// the case-insensitive lookup of the program's fixed file names, and confining paths that come
// from input to the folder they belong to.

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

namespace mvx::io {

// True when a file (not a folder) exists at the path; a link to a file counts as a file.
bool fileExists(const QString& path);
// True when a file or a folder exists at the path.
bool fileOrFolderExists(const QString& path);
// True when a file (not a folder) of the folder matches the wildcard pattern ("*.Tmp", "A?.txt"),
// without regard to letter case.
bool anyFileMatches(const QString& folder, const QString& pattern);

// Deletes a file, clearing its read-only bit first; a link is removed as a link. True when no
// file is left at the path (also when there was none). errorText names the file in Turkish.
bool forceDeleteFile(const QString& path, QString* errorText = nullptr);

struct DeleteFailure {
  QString path;
  QString reason;  // Turkish, for the user
};

// Deletes everything inside the folder, recursively; the folder itself stays. Symbolic links
// (and junctions) are removed as links: nothing outside the folder is ever touched. A folder that
// is itself a link is left alone and reported. Work goes on past a failure; the result lists what
// could not be deleted (a subfolder whose content was reported is not reported again).
// A missing folder gives an empty list.
std::vector<DeleteFailure> deleteFolderContent(const QString& folder);

// Writes the bytes to the file atomically (a temporary file in the same folder, then a rename over
// the name): a failure leaves an existing file as it was. This is the writer of the door of
// SharedFile.h: a link, FIFO, device or folder at the name is refused (never written through) and
// a link put there meanwhile is replaced by the rename, never its target. errorText names the file
// in Turkish.
bool writeFileAtomically(const QString& path, const QByteArray& data, QString* errorText = nullptr);
// The same, the content handed over in parts: `fill` passes each part to `write` and returns true
// when the content is whole, false to give up (having set errorText, or because `write` failed).
using ContentSink = std::function<bool(const char* data, qint64 size)>;
bool writeFileInParts(const QString& path, const std::function<bool(const ContentSink& write)>& fill,
                      QString* errorText = nullptr);

// The points of a file's replacement an observer is told of (tests stop the process there, as a
// crash would):
//   Partial   part of the new content is written, under a temporary name;
//   Complete  the new content is whole under its temporary name, the old file still in place.
enum class WriteStage { Partial, Complete };
using WriteObserver = std::function<void(WriteStage stage, const QString& path)>;
// One observer for the process; an empty function for none.
void setWriteObserver(WriteObserver observer);
// Called by the writers at each point.
void tellWriteObserver(WriteStage stage, const QString& path);

// What a killed save leaves next to its file: "<name>.<ext>.XXXXXX", X being six letters, as the
// atomic writers name their temporary files where the file system cannot keep them unnamed.
bool isSaveLeftover(const QString& fileName);
// Deletes such leftovers of files that are there ("NKFS5.INI.AbCdEf" beside "NKFS5.INI") in the
// folder and its subfolders (links are not followed), when last changed before `changedBefore`:
// a newer one may be another user's save under way. Returns the paths deleted.
QStringList removeSaveLeftovers(const QString& folder, const QDateTime& changedBefore);

// Sets the file-creation mask of this process so that every file and folder it makes from then on
// is readable and writable by its user only (0600 files, 0700 folders): the programs call it once
// at start, before they make anything, and no writer sets permissions of its own. Nothing where
// the system has no such mask.
void keepNewFilesPrivate();

enum class Overwrite { No, Yes };

// Copies a file. An existing target is replaced (atomically) only with Overwrite::Yes; otherwise
// the copy fails. A link, FIFO or device at the target's name is refused, never written through. errorText names the file in Turkish. A new target is a new file of this process
// (made under its file-creation mask), not carrying the source's permissions; a replaced one keeps
// its own.
bool copyFile(const QString& from, const QString& to, Overwrite overwrite = Overwrite::No,
              QString* errorText = nullptr);
// The same from a file opened already through the door (OpenedFile of SharedFile.h): what is
// copied is that file, whatever lies at its name by then.
class OpenedFile;
bool copyFile(const OpenedFile& from, const QString& to, Overwrite overwrite = Overwrite::No,
              QString* errorText = nullptr);

// Copies a file into a new file `to` that is only worked on before it counts: a database built
// aside, whose first commit flushes the whole file to the disk before it is put in place. The copy
// itself is not flushed (the commit's sync writes every page of the file, the copied ones too). An
// existing `to` (a file, a link) is an error and stays as it was; a failed copy leaves no file.
bool copyToWorkFile(const QString& from, const QString& to, QString* errorText = nullptr);

// Moves a file: a rename when both paths lie on one file system, else a copy (written to the disk
// before it counts), then the original deleted. An existing target is never replaced: the move
// fails. A failure leaves the original in place (a copy already made is removed again).
// errorText names the file in Turkish.
bool moveFile(const QString& from, const QString& to, QString* errorText = nullptr);

// Writes what the file system holds of the folder (its entries: files renamed or made in it) to
// the disk. False when the folder cannot be synchronised (a platform without it counts as done).
bool syncFolder(const QString& folder);

// The path of the entry of the folder named `name` without regard to letter case ("SABIT.MDB"
// finds "Sabit.mdb" on a case-sensitive file system). An exact match is preferred; std::nullopt
// when there is none.
std::optional<QString> findNoCase(const QString& folder, const QString& name);
// findNoCase's result, or folder/name when there is no such entry yet (the path to create).
QString resolveNoCase(const QString& folder, const QString& name);

// The path of `relative` inside `root`, for names that come from input. std::nullopt when it
// could lead out of root: an empty or absolute path, a ':' (drive letters), any ".." step, or an
// existing link on the way that points out of root (a dangling link is refused too). Backslashes
// count as separators; "." steps are dropped. A path naming root itself is refused.
std::optional<QString> pathInside(const QString& root, const QString& relative);

// Whether `path` lies inside `root` with no link on the way: every step of it below root that
// exists is neither a symbolic link nor a junction, and every such step but the last is a folder.
// The path is taken as written (cleaned of "." and ".." textually), never resolved; root itself
// may be a link. A path naming root itself does not count as inside. When it does not hold and
// `offending` is given, it receives the step that failed (the path itself when it is not under
// root). Checked right before a path is written or read on behalf of input that named it, so
// that nothing reaches outside root through a link placed on the way.
bool isLinkFreeInside(const QString& root, const QString& path, QString* offending = nullptr);

// The working folders of the program folder (TEMPYED, YEDEK, TolvekNet, TolvekNet/Xml, …) are
// shared with every copy of the program that uses the folder: what is found there is input. Every
// clean-up of the program there and every write into one goes through these. A working folder is
// refused, and named, when it or a step on its way below `root` is a link (or junction) or
// exists and is not a plain folder; nothing is written or deleted through it. `root` itself (the
// program folder) may be a link: it is the installation's own choice.
//
// Why `folder` cannot be used as a working folder of `root` now, in Turkish, or an empty string.
// A folder that does not exist yet (nor a step of it) is no problem.
QString workingFolderProblem(const QString& root, const QString& folder);
// Makes the working folder (owner-only, with the steps to it) when missing, never through a link,
// and checks it as workingFolderProblem does. False with errorText naming the step otherwise.
bool prepareWorkingFolder(const QString& root, const QString& folder, QString* errorText = nullptr);
// Deletes what the working folder holds, recursively (the folder stays), as deleteFolderContent
// does. A folder refused as above is reported and nothing deleted; links inside are removed as
// links. Each step is opened without following a link and every entry deleted relative to the
// folder opened, so that a link put on the way while the clean-up runs is never followed either.
// A missing folder gives an empty list.
std::vector<DeleteFailure> clearWorkingFolder(const QString& root, const QString& folder);
// Deletes the entries of the working folder that are not folders and whose name `which` accepts
// (a link as a link), as safely as clearWorkingFolder. Subfolders are left alone.
std::vector<DeleteFailure> removeWorkingFiles(const QString& root, const QString& folder,
                                              const std::function<bool(const QString& name)>& which);

}  // namespace mvx::io
