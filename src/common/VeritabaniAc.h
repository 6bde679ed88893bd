#pragma once
// Opening, creating and closing the two program-wide databases: the shared database SABIT.MDB
// (durum().SabitDb, connection "SabitDb") and the payroll database
// <program folder>/<institution>/<year>/BORDRO.MDB (durum().BordroDb, connection "BordroDb").
//
// A missing database is made from its template (SABIT.MDX, BORDRO.MDX). A template is taken from
// the program folder when it is there (letter case of the name ignored), else from the installed
// data folder (see SablonKlasorleri). Nothing here ever overwrites an existing file: a file that
// is not a database, a damaged template or a folder that cannot be made gives a Turkish message
// naming the file and leaves everything as it was.
//
// Work that belongs to later layers is reached through hooks they register at start-up; while a
// hook is not registered its step is skipped:
//   * the duty-definition defaults screen shown once for a payroll database created after January;
//   * the copy of January's constants into a later month of a new payroll database (SabitAktar);
//   * the data check of a payroll database whose recorded schema version is older.

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

#include "platform/db/Database.h"

namespace genelmodule {

inline constexpr const char* kSabitBaglantisi = "SabitDb";
inline constexpr const char* kBordroBaglantisi = "BordroDb";

// ---- hooks ----------------------------------------------------------------------------------

// Shows the duty-definition defaults screen modally. Throws to report a failure.
using GorevVarsayilanKancasi = std::function<void()>;
// Copies the constants of month `kaynakAy` (always 1) into month `hedefAy` of durum().BordroDb.
// Runs with durum().AktifAy = kaynakAy. Throws to report a failure.
using SabitAktarKancasi = std::function<void(int kaynakAy, int hedefAy)>;
// Brings an opened payroll database to the current layout when its recorded version is older.
// Returns what could not be done (empty: the database is usable).
using BordroAcilisKontroluKancasi =
    std::function<QStringList(const mvx::db::Database& bordroDb, int yil, int kurumNo)>;

// Each registers its hook (an empty function removes it) and returns the one it replaces.
GorevVarsayilanKancasi GorevVarsayilanKancasiKaydet(GorevVarsayilanKancasi kanca);
SabitAktarKancasi SabitAktarKancasiKaydet(SabitAktarKancasi kanca);
BordroAcilisKontroluKancasi BordroAcilisKontroluKaydet(BordroAcilisKontroluKancasi kanca);

// ---- templates ------------------------------------------------------------------------------

// The folders searched for a template after the program folder, in this order:
//   1. the environment variable MVX_SABLON_KLASORU, when set;
//   2. <application folder>/../share/mavrolix/data (the installed program);
//   3. the data/ folder of the build tree the application runs from: the first of up to four
//      parent folders of the application folder that holds a CMakeCache.txt (a developer's build).
QStringList SablonKlasorleri();
// Replaces the search above by the folders given (std::nullopt returns to it): for the template
// builder's own checks and for tests that need a known set of templates.
void SablonKlasorleriniAyarla(std::optional<QStringList> klasorler);
// The template file `ad` ("SABIT.MDX", "BORDRO.MDX"): in the program folder, else in the folders
// above; letter case of the name ignored. std::nullopt when there is none.
std::optional<QString> SablonBul(const QString& ad);

// ---- opening and closing ------------------------------------------------------------------------

// Opens <ProgramYolu>/SABIT.MDB into durum().SabitDb, making it from SABIT.MDX when it is missing.
// ProgramYolu loses a trailing separator. On failure shows a Turkish message naming the file
// (title: the program's name) and returns false; the previous handle is then closed.
bool OpenSabitDb();

// Opens (creating when missing) the payroll database of durum().AktifKurumNo (0 becomes 1) and
// the year of durum().CalismaTarihi into durum().BordroDb. A new database is made from BORDRO.MDX
// inside new folders of the institution and the year; when durum().AktifAy is above 1 the
// duty-defaults hook runs once and January's constants are copied into months 2..AktifAy
// (AktifAy is restored afterwards). An opened database goes through the data-check hook (a new
// one after these month steps, so that the copied months receive their year's constants).
// A failing step shows "Kurumun Bordro Bilgilerini Okurken Hata Oluştu" with the reason and
// offers Retry (the step is tried again) and Cancel: Cancel returns false, durum().BordroDb is
// then closed and a database this call had just created is removed again, so that it is made
// anew next time.
bool OpenBordroDb();

// Close one database and clear its handle; errors are ignored.
void CloseSabitDb();
void CloseBordroDb();
// Closes both program-wide databases (every database opened through them); errors are ignored.
void CloseWorkspace();

}  // namespace genelmodule

namespace INFRA {
// Closes every connection of the database layer (open cursors first) and clears both handles.
// Errors are ignored.
void CloseAllDatabases();
}  // namespace INFRA
