#pragma once
// The lock files of the shared folders, part of the door of SharedFile.h. A copy of the program
// that must be alone at some work (a restore, a design window, a year-end, the data check) holds a
// lock file at a fixed name while it works. What lies at that name is input from the other users
// of the folder, so the lock never takes a file's word beyond what it can check:
//   - the file is made new (O_CREAT | O_EXCL, never through a link) and holds its holder's record,
//     one line each: process id, program, computer, the computer's unique id, the id of its boot
//     (the layout of Qt's lock files, so marks left by earlier versions read the same);
//   - while it is held, its holder keeps the system's locks on the open file (flock and an
//     open-file-description lock, which file servers pass on between computers); a holder that
//     ends, however it ends, lets them go;
//   - another copy opens the name without following a link and without blocking, takes only a
//     plain file, reads at most kNoteLimit bytes of it, and asks the system whether someone holds
//     it. A link, FIFO, device, folder or oversized file there is refused and named.
// A lock its holder left on this computer (its process is gone, or the computer started anew since)
// is taken over at once; one the program cannot judge (written on another computer and not held
// through the system's locks, or a record that cannot be read) is named with its holder, and taken
// over only when the officer says so and only while it still holds the bytes he was shown.

#include <QByteArray>
#include <QDateTime>
#include <QString>

namespace mvx::io {

enum class LockState {
  Free,      // nothing at the name
  Held,      // someone holds it: its system lock is taken, or its process runs on this computer
  Left,      // left on this computer by a process that is gone (or before the computer last started)
  Unjudged,  // no system lock on it, and written on another computer or with a record that cannot be read
  NotAFile,  // a link, FIFO, device or folder at the name, or a file over the bound: `problem` names it
};

// What lies at a lock's name.
struct LockInfo {
  LockState state = LockState::Free;
  QString problem;       // NotAFile: the Turkish message naming the entry and what to do
  bool readable = false; // its record was read (a process id on the first line, no NUL bytes)
  qint64 pid = 0;
  QString application;
  QString host;          // the computer's name as recorded
  bool thisComputer = false;
  QByteArray bytes;      // the file's bytes as read: a takeover goes on only while it still holds them
  QDateTime since;       // the file's last change

  bool present() const { return state != LockState::Free; }
};

// Looks at the lock at `path` (nothing is changed).
LockInfo inspectLock(const QString& path);

// Removes the lock at `path` when it still holds `shownBytes` and nobody holds its system lock: the
// officer agreed to give up that lock, not one another copy took since. Nothing there counts as
// done. A link, FIFO, device or folder there is left in place and refused with errorText naming it.
bool removeLeftLock(const QString& path, const QByteArray& shownBytes, QString* errorText = nullptr);

class SharedLock {
 public:
  enum class Result {
    Locked,   // held now
    Busy,     // someone else's (info(): Held or Unjudged)
    Refused,  // not a plain file at the name, or the file cannot be made: errorText() says why
  };

  explicit SharedLock(QString path);
  ~SharedLock();
  SharedLock(const SharedLock&) = delete;
  SharedLock& operator=(const SharedLock&) = delete;

  // Takes the lock without waiting; one left on this computer by a process that is gone is taken
  // over.
  Result tryLock();
  // Takes over the lock tryLock() found busy and the program could not judge, when it still holds
  // `shownBytes` and nobody holds its system lock. True when held now.
  bool takeOver(const QByteArray& shownBytes);
  bool isLocked() const { return fd_ >= 0; }
  // Gives the lock up and removes its file (only the file this lock made: anything put at the name
  // since stays).
  void unlock();

  const QString& path() const { return path_; }
  // What tryLock() found at the name when it did not get the lock.
  const LockInfo& info() const { return info_; }
  const QString& errorText() const { return error_; }

 private:
  bool adopt(int fd, const QByteArray& shownBytes, bool checkBytes);

  QString path_;
  int fd_ = -1;
  LockInfo info_;
  QString error_;
};

}  // namespace mvx::io
