#pragma once
// What the backup and the restore share: their typed error, the limits an archive of theirs is
// held to, database snapshots (SQLite's backup API) and checks, and the marked points a test stops
// the work at, as a crash would.

#include <QDir>
#include <QList>
#include <QString>
#include <functional>
#include <memory>
#include <stdexcept>

#include "platform/archive/ArchiveReader.h"
#include "platform/io/SharedFile.h"

namespace Yedek {

// A path as the user reads it.
inline QString YerelYol(const QString& yol) { return QDir::toNativeSeparators(yol); }

// A backup or restore that could not be done; the message is Turkish and names what failed.
class YedekHatasi : public std::runtime_error {
 public:
  explicit YedekHatasi(const QString& mesaj);
  const QString& mesaj() const { return mesaj_; }

 private:
  QString mesaj_;
};

// The limits of the archives the backup writes and the restore reads. A database whose empty pages
// deflate very well may reach ratios above the default; the ratio is held to 1000:1.
mvx::archive::Limits ArsivSinirlari();

// Whether the file begins as an SQLite database does.
bool VeritabaniDosyasiMi(const QString& yol);
bool VeritabaniDosyasiMi(const mvx::io::OpenedFile& dosya);

// The largest file a backup takes (and the restore reads from its archives): ArsivSinirlari's
// bound of one member.
qint64 EnBuyukUye();

// Copies the database `kaynak` into the new file `hedef` with SQLite's backup API (one consistent
// state, also while another connection writes) and checks the copy (PRAGMA quick_check). Throws
// YedekHatasi naming `kaynak`; a partial copy is removed.
//
// The source is opened through the door of the shared folders first (a link, FIFO, device or
// folder at its name is refused, and so is a file over EnBuyukUye) and SQLite is given the same
// name, never following a link there; a copy made while something else was put at the name is
// refused. The copy is made under `hedef` (never through a link) and opened once made: the
// returned file is what the copy holds, whatever is put at its name later.
mvx::io::OpenedFile AnlikKopyaAl(const QString& kaynak, const QString& hedef);

// The snapshots of one backup, their checks beside the work that follows them: each database is
// copied at once, as AnlikKopyaAl copies it, and its check (PRAGMA quick_check, on the connection
// that wrote it) runs on a thread of its own, one snapshot after another, while the caller copies
// the next one and writes the archive. Bekle waits for every check and throws the first failure,
// as AnlikKopyaAl would have; nothing that has not passed Bekle may be put in place. Destroyed or
// stopped (Durdur), it interrupts the check under way and waits for its thread, so the snapshots
// may then be deleted.
class AnlikKopyalar {
 public:
  AnlikKopyalar();
  ~AnlikKopyalar();
  AnlikKopyalar(const AnlikKopyalar&) = delete;
  AnlikKopyalar& operator=(const AnlikKopyalar&) = delete;

  // Copies `kaynak` into the new file `hedef` and queues its check. Throws YedekHatasi as
  // AnlikKopyaAl does when the copy cannot be made; returns the copy, opened, as it does.
  mvx::io::OpenedFile Al(const QString& kaynak, const QString& hedef);
  // The same from a source opened already through the door (OpenedFile::open).
  mvx::io::OpenedFile Al(const mvx::io::OpenedFile& kaynak, const QString& hedef);
  // Waits for the checks queued; throws YedekHatasi naming the first source that failed its check.
  void Bekle();
  // Interrupts the check under way, drops the rest and waits for the thread.
  void Durdur();

 private:
  struct Ic;
  std::unique_ptr<Ic> ic_;
};

// Checks a database file: it opens as SQLite, passes PRAGMA quick_check and holds the tables
// named. Returns the Turkish reason of a failure, empty when it passed.
QString VeritabaniniDenetle(const QString& yol, const QStringList& tablolar = {});

// The first object of the database file that the program's schema does not make (a trigger, a
// view, a virtual table: genelmodule::YabanciNesne), described in Turkish; empty when there is
// none. A file that cannot be read gives its reason.
QString YabanciNesneBul(const QString& yol);

// The checks of a database an archive brings: VeritabaniniDenetle's, then YabanciNesneBul's, on
// one connection. The first reason found, empty when the file passed both.
QString ArsivUyesiniDenetle(const QString& yol, const QStringList& tablolar = {});

// The institution numbers of Okullar in the shared database file, in table order.
QList<int> KurumNumaralari(const QString& sabitYolu);

// Writes the database file `kaynak` into the existing database `hedef` through the backup API:
// other connections of `hedef` see the old or the new state, never a mix. Throws YedekHatasi.
void VeritabaniniUzerineYaz(const QString& kaynak, const QString& hedef);

// Whether the database can be taken for writing now (no other connection holds a lock on it).
// Returns the Turkish reason when it cannot, empty when it can.
QString MesgulMu(const QString& yol);

// The marked points of the backup and the restore: a test stops the process at one of them.
using NoktaGozlemcisi = std::function<void(const char* nokta)>;
void NoktaGozlemcisiKoy(NoktaGozlemcisi gozlemci);
void NoktayaGelindi(const char* nokta);

}  // namespace Yedek
