#pragma once
// The data check: brings the shared database, the designers' field catalogue and every payroll
// database of every institution and year to the layout the running program expects, with their
// default data. The same steps, run by the template builder on empty files (ilkKurulum), give the
// templates SABIT.MDX, BORDRO.MDX and Rapor.mdx.
//
// Every step is repeatable: it tests whether its change is already in place and changes nothing
// when it is. A step that changes several rows or rebuilds a table does so in one unit of work.
// A step that fails is reported (KontrolBaglami::rapor) and the check goes on; nothing here ends
// the program and nothing here shows a message: what the user must read (the failures and the
// notes) and what the user must answer (the questions) go to the caller, who shows and asks them.
// Each database records the schema version it was brought to (SemaSurumu.h); the version is
// written only when its check ran without a failure (notes do not count), so a failed check is
// retried the next time.

#include "platform/db/Database.h"
#include "platform/db/Schema.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Sema {

// A question a step asks before it acts (a Yes/No question).
struct KontrolSorusu {
  QString metin;
  QString baslik;
  bool varsayilan = false;  // the preselected answer; also the answer when nobody can be asked
};
// Asks the user a question and returns the answer (true for Yes). The caller supplies it: the
// login's data-check frame asks through the message service, the template builder has nobody to
// ask and leaves it empty (every question then takes its default answer).
using SoruCevaplayici = std::function<bool(const KontrolSorusu&)>;

// Everything one database's check needs. The steps read the program state they need from here,
// never from the login's working year: dated corrections key on `yil`, the year of the database.
struct KontrolBaglami {
  mvx::db::Database db;      // the database under check, open
  QString dosya;             // its file path
  int yil = 0;               // year of a payroll database (0 for the shared and design databases
                             // and while the template BORDRO.MDX is built)
  int kurumNo = 0;           // institution of a payroll database (0 for the others)
  QString programYolu;       // program folder without a trailing separator; empty when building
                             // a template (no backups, no grid files, no other files)
  mvx::db::Database sabitDb; // the shared database (for a payroll database's steps that read the
                             // shared tables); equals `db` while the shared database is checked
  QStringList rapor;         // what could not be done (failures), one Turkish line each
  QStringList notlar;        // what the user should know (a note is no failure), one line each
  SoruCevaplayici soru;      // optional: asks the user (see SoruCevaplayici)
  std::function<void(int yuzde, const QString& adim)> ilerleme;  // optional, may be empty
  bool ilkKurulum = false;   // building a template from an empty file
  // Set by the shared database's check when it has just made the enforcement-office table's
  // index: the payroll databases of the same check then receive the offices. Shared by every
  // database of one check (the driver and the template builder hand the same flag on).
  std::shared_ptr<bool> icraDaireleriYeni = std::make_shared<bool>(false);
  // The steps of a payroll database's check that write the shared database (the offices seeded
  // from it, the year's extra-lesson kinds): one thread writes through one unit of work at a time,
  // so they wait for the payroll database's unit to end (OrtakAdim, OrtakAdimlariCalistir).
  std::vector<std::pair<QString, std::function<void()>>> ortakAdimlar;

  // The context of a payroll database of institution `kurumNo` and year `yil`.
  static KontrolBaglami bordro(const mvx::db::Database& bordroDb, int yil, int kurumNo, const QString& programYolu,
                               const mvx::db::Database& sabitDb) {
    KontrolBaglami k;
    k.db = bordroDb;
    k.dosya = bordroDb.filePath();
    k.yil = yil;
    k.kurumNo = kurumNo;
    k.programYolu = programYolu;
    k.sabitDb = sabitDb;
    return k;
  }

  // Tells the progress frame (when one listens) how far the check of this database is.
  void bildir(int yuzde, const QString& adim) const {
    if (ilerleme) ilerleme(yuzde, adim);
  }
  // Asks `s` through `soru`; without one, the question takes its default answer.
  bool sor(const KontrolSorusu& s) const { return soru ? soru(s) : s.varsayilan; }
};

// Runs one step; an exception it throws is caught and reported in k.rapor as
// "<yer>: <reason>". Returns true when the step ran through.
bool Adim(KontrolBaglami& k, const QString& yer, const std::function<void()>& adim);
// A step that writes the shared database (each such step one unit of work of its own there): run
// now (through Adim) when the checked database has no unit of work open, else queued until the
// check's unit has ended.
void OrtakAdim(KontrolBaglami& k, const QString& yer, std::function<void()> adim);
// Runs the queued shared-database steps, each through Adim, and empties the queue.
void OrtakAdimlariCalistir(KontrolBaglami& k);

// ---- the steps of each database (implemented with the tables they own) ----------------------

void SabitDbKontrol(KontrolBaglami& k);       // the shared database SABIT.MDB
void RaporKatalogKontrol(KontrolBaglami& k);  // Rapor.mdb / Rapor.mds: field catalogue, design tables
void BordroDbKontrol(KontrolBaglami& k);      // one payroll database BORDRO.MDB, whole order

// Base layouts: create the tables missing from an empty (or older) database in their base form;
// the checks above then bring them to the current layout.
void SabitDbTemelTablolar(const mvx::db::Database& db);
void RaporTemelTablolar(const mvx::db::Database& db);
// The fourteen tables of a design database, in the order they are created.
const QList<mvx::db::TableDef>& RaporTabloTanimlari();
void BordroTemelTablolar(const mvx::db::Database& db);
// The service-record database Qoz.mdb (Qoz.mdx): teacher cards and service lines; its check only
// makes the missing tables.
void QozTemelTablolar(const mvx::db::Database& db);
void QozKontrol(KontrolBaglami& k);

// ---- backups before the two one-time conversions of the shared database --------------------
//
// Both pack the program folder, uncompressed, into "BORDRO.ZIP" of a new run folder
// VERSIYON_YEDEK/<version folder>/BORDRO_yyyyMMdd_hhmmss (never the backups folder itself), in
// process: no archiver program is run. They return false when the backup could
// not be made; the reason is in k.rapor (the caller shows it): the caller then leaves its
// conversion undone (it runs at the next check). Not to be called inside a unit of work.
// With an empty programYolu (template building) there is nothing to back up: true.

// Before the business-code tables of the shared database are first created (version folder
// VERSIYON_3_7_0); the open shared database is also copied into the run folder as SABIT.MDB
// with SQLite's backup API.
bool IlkVersiyonYedegiAl(KontrolBaglami& k);
// Before Ekders_Tanimlari gains its field Yil (version folder VERSIYON_<major>_<minor>_<patch>);
// the archive also leaves out the folders YEDEK, Temp and TempBanka.
bool VersiyonYedegiAl(KontrolBaglami& k);

// ---- the driver -------------------------------------------------------------------------------

enum class VeritabaniTuru { Sabit, RaporKatalogu, Bordro };

// What happened to one database.
struct VeritabaniRaporu {
  VeritabaniTuru tur = VeritabaniTuru::Sabit;
  QString dosya;
  int kurumNo = 0;
  int yil = 0;
  int eskiSurum = 0;       // schema version recorded before the check (0: none)
  int yeniSurum = 0;       // recorded after it (unchanged when the check failed)
  QStringList sorunlar;    // what could not be done; empty when the check ran through
  QStringList notlar;      // notes for the user; they are no failure
  bool basarili() const { return sorunlar.isEmpty(); }
};

struct VeriKontroluSonucu {
  QList<VeritabaniRaporu> veritabanlari;  // in the order they were checked
  bool basarili() const;
  // Every problem, each line prefixed with the database it belongs to; empty when none.
  QStringList sorunlar() const;
  // Every note, prefixed the same way; empty when none.
  QStringList notlar() const;
};

// Progress for the frame "DOSYA YAPILARI KONTROL EDİLİYOR.": the institution line
// ("<OkulNo>-<OkulAdi>", empty while the shared and design databases are checked) and the year
// being checked (empty when none). Called before each database; the caller repaints.
using IlerlemeBildirimi = std::function<void(const QString& okul, const QString& yil)>;

struct VeriKontroluAyarlari {
  QString programYolu;         // program folder, without a trailing separator
  mvx::db::Database sabitDb;   // the shared database, open
  int calismaYili = 0;         // working year of the login: payroll databases 2004..calismaYili
  IlerlemeBildirimi ilerleme;  // optional
  SoruCevaplayici soru;        // optional: asks the steps' questions
};

// Shown on the progress frame (as the institution line) while the check waits for another
// program that checks the same program folder.
inline const QString kBaskaKullaniciGuncelliyor = QStringLiteral("başka bir kullanıcı dosyaları güncelliyor");
// The lock file of the data check in the program folder.
inline constexpr const char* kVeriKontroluKilidi = "veri_kontrolu.lock";

// The checks the driver runs on each kind of database. The program runs GercekAdimlar(); tests
// give their own to watch the order and to make a database fail.
struct KontrolAdimlari {
  std::function<void(KontrolBaglami&)> sabit;          // SABIT.MDB
  std::function<void(KontrolBaglami&)> raporKatalogu;  // Rapor.mdb, Rapor.mds
  std::function<void(KontrolBaglami&)> bordro;         // each BORDRO.MDB
};
// SabitDbKontrol, RaporKatalogKontrol and BordroDbKontrol.
KontrolAdimlari GercekAdimlar();

// The data check run at login: SABIT.MDB, then the catalogue of Rapor.mdb and Rapor.mds (those
// present in the program folder), then <program>/<OkulNo>/<yyyy>/BORDRO.MDB of each institution
// of Okullar (OkulNo order) and each year from 2004 to the working year that has one. A database that cannot
// be opened or checked is reported and the check goes on with the next. Each database whose
// check ran through records the program's schema version.
//
// Two programs never check one program folder at the same time: the check holds the lock file
// kVeriKontroluKilidi of the program folder for its whole run (a mark of the program folder,
// common/KlasorKilidi.h). A second program waits until the first is done, telling its progress
// frame kBaskaKullaniciGuncelliyor meanwhile, and then runs its own check, in which every step
// finds its work done. A lock left by a program that ended without releasing it (on this
// computer) is taken over at once. One the program cannot judge (another computer's not held
// through the system's locks, an empty or damaged one) is named to the officer through `soru`
// (KlasorKilidi::DevralmaSorusu): Yes takes it over and runs the check; No (or nobody to ask)
// leaves the check undone, reported as a problem that names the lock. Something else than a lock
// at its name (a link, FIFO, device, folder, an oversized file) is never read nor waited on: the
// check is not run, and the problem reported names it and says what to do.
VeriKontroluSonucu VeriKontroluYap(const VeriKontroluAyarlari& ayarlar);
VeriKontroluSonucu VeriKontroluYap(const VeriKontroluAyarlari& ayarlar,
                                   const KontrolAdimlari& adimlar);

// The check run when a payroll database is opened: when the schema version recorded in it is
// older than the program's, the database goes through the payroll check (and its version is
// recorded when the check ran through). Returns the report; nothing to do gives an empty,
// successful report (eskiSurum == yeniSurum). The program's own variant also writes the yearly
// constants into month rows that have not received them yet (YillikSabitler.h), which a
// database of the current version still needs after a copy or a new month row.
VeritabaniRaporu BordroDbAcilisKontrolu(const mvx::db::Database& bordroDb, int yil, int kurumNo,
                                       const QString& programYolu,
                                       const mvx::db::Database& sabitDb);
VeritabaniRaporu BordroDbAcilisKontrolu(const mvx::db::Database& bordroDb, int yil, int kurumNo,
                                       const QString& programYolu,
                                       const mvx::db::Database& sabitDb,
                                       const std::function<void(KontrolBaglami&)>& bordroKontrolu);
// True when the program's opening check above would find nothing to do in `bordroDb`: its
// recorded version is the current one and the yearly constants are in place. Reads only (the
// stored version and a few small queries) and touches no program state, so a worker may ask it
// of a database it opened itself; an unreadable version reads as not current.
bool BordroDbGuncel(const mvx::db::Database& bordroDb, int yil);

// Brings a copy of a database from outside (a member of a backup being restored) to the layout
// the program would give it once it is in place, so that it can be compared with the program's
// schema (genelmodule::SemaFarki): when the schema version recorded in it is older than the
// program's, the steps of its kind run on it as the data check runs them, without a program
// folder (no backups, no grid files, no other file read or written) and without anyone to ask
// (each question takes its default answer). A database of the current version is left as it is:
// the program will not change its layout either. `sabitDb` is the shared database the payroll
// steps read and write: a copy too, never the program's; for the shared database itself it is
// `db`. Nothing outside `db` and `sabitDb` is written. The report says what failed; `ilerleme`
// (optional) hears how far the steps are (0..100).
VeritabaniRaporu KopyayiGuncelle(const mvx::db::Database& db, VeritabaniTuru tur, int yil, int kurumNo,
                                 const mvx::db::Database& sabitDb, const std::function<void(int)>& ilerleme = {});
VeritabaniRaporu KopyayiGuncelle(const mvx::db::Database& db, VeritabaniTuru tur, int yil, int kurumNo,
                                 const mvx::db::Database& sabitDb, const KontrolAdimlari& adimlar,
                                 const std::function<void(int)>& ilerleme = {});

// ---- versiyon.ini (program folder) ----------------------------------------------------------
// Four lines: "<Data Kontrolu>", then the major, minor and revision number of the program that
// last started the data check.

struct ProgramSurumu {
  int major = 0, minor = 0, revision = 0;
  friend bool operator==(const ProgramSurumu&, const ProgramSurumu&) = default;
};
// The running program's version (from the build).
ProgramSurumu CalisanSurum();
// What is wrong with <programYolu>/versiyon.ini, in a sentence for the officer: a folder, a link
// (one that leads nowhere, or one that leads to another file: the program neither reads nor writes
// through a link), or something else that is no file. Empty when it is a plain file or missing
// (a missing one is written).
QString VersiyonIniSorunu(const QString& programYolu);
// True when <programYolu>/versiyon.ini records another version than the running program's
// (lines 2 to 4 compared as text with the program's numbers), or cannot be read (also when
// VersiyonIniSorunu names a fault).
bool VersiyonIniFarkli(const QString& programYolu);
// Writes the four lines (CR LF), replacing the file atomically; false when it cannot be written,
// and without touching anything when VersiyonIniSorunu names a fault.
bool VersiyonIniYaz(const QString& programYolu, const ProgramSurumu& surum = CalisanSurum());

}  // namespace Sema
