#pragma once
// The program's own work folder: files that live only while the program works on them (a bank
// file before it is copied to its folder, a spreadsheet before it replaces its file) are written
// here, in a folder only the user can open, made on first use under the system's temporary folder
// as "<application>-work-XXXXXX" and removed when the program ends. The folder holds a lock while
// its program runs, so a program killed midway leaves a folder that the next start recognises and
// removes (removeStaleWorkFolders).

#include <QString>
#include <functional>

namespace mvx::io {

// The folder's path, made on first use (again after removeWorkFolder); empty when it cannot be
// made.
QString workFolder();
// Deletes the folder with its content.
void removeWorkFolder();

// Deletes the work folders under `base` (the system's temporary folder when empty) whose program
// no longer runs; the folder of this process and those of running programs stay. Returns the
// paths deleted.
QStringList removeStaleWorkFolders(const QString& base = QString());

// Writes `path` through a writer that must be given a file name (a library that opens the file
// itself): the writer fills a new file of the work folder, which then replaces `path` as
// writeFileAtomically does. The work file is removed however it ends, and a failure leaves an
// existing `path` as it was. The writer returns false with a Turkish reason; errorText names the
// file in Turkish.
using FileWriter = std::function<bool(const QString& workFile, QString* errorText)>;
bool writeFileThroughWorkFile(const QString& path, const FileWriter& write, QString* errorText = nullptr);

}  // namespace mvx::io
