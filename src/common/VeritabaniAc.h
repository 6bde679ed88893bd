#pragma once
// Opening and creating the shared database SABIT.MDB and the payroll databases, without a window.
//
// The payroll database of an institution and year is <program folder>/<institution>/<year>/
// BORDRO.MDB; BordroDbYolu is the one place that knows it. An existing file is found without
// regard to the letter case of its name; a new one is made under the canonical name.
//
// A missing database is made from its template (SABIT.MDX, BORDRO.MDX). A template is taken from
// the installed data folder only (see SablonKlasorleri; letter case of the name ignored), never
// from the program folder, which every user of it shares. Nothing here ever overwrites an existing file: a file that
// is not a database, a damaged template or a folder that cannot be made is reported with a
// Turkish message naming the file (VeritabaniAcmaHatasi) and everything is left as it was.
//
// A new payroll database is built under a temporary name beside its final place and renamed into
// place only when the template copy, the data check and the work of a new database (the duty
// defaults after January, the constants copied from January) are done: a half-made database is
// never taken for a complete one, and a leftover temporary file is removed at the next attempt.
//
// The work that belongs to later layers is reached through hooks the program registers at
// start-up (VeritabaniKancalari); a hook that is not registered is skipped.

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <stdexcept>

#include "common/Donem.h"
#include "platform/db/Database.h"

namespace genelmodule {

inline constexpr const char* kSabitBaglantisi = "SabitDb";
inline constexpr const char* kBordroBaglantisi = "BordroDb";

// A database could not be opened or made; the message is Turkish and names the file.
class VeritabaniAcmaHatasi : public std::runtime_error {
 public:
  // `adReddedildi`: something else than a plain file lies at the database's name or beside it (a
  // link, a FIFO at its journal's name); the message names it and says what to do.
  explicit VeritabaniAcmaHatasi(const QString& mesaj, bool adReddedildi = false);
  const QString& mesaj() const { return mesaj_; }
  bool adReddedildi() const { return adReddedildi_; }

 private:
  QString mesaj_;
  bool adReddedildi_ = false;
};

// ---- the payroll database's place -----------------------------------------------------------

// The file names of the shared database and of a payroll database.
inline const QString kSabitDbAdi = QStringLiteral("SABIT.MDB");
inline const QString kBordroDbAdi = QStringLiteral("BORDRO.MDB");

// The folder of institution `kurumNo` and year `yil`: <programYolu>/<kurumNo>/<yil>.
QString BordroKlasoru(const QString& programYolu, int kurumNo, int yil);
// The payroll database of institution `kurumNo` and year `yil`: the existing file whatever the
// letter case of its name (the one named exactly BORDRO.MDB first), else
// <programYolu>/<kurumNo>/<yil>/BORDRO.MDB. The restore, the backup, the year-end and the
// opening of the period all find the database here.
QString BordroDbYolu(const QString& programYolu, int kurumNo, int yil);
// The existing payroll database of that institution and year, if any; something else than a plain
// file at its name (a link, FIFO, device) is given too, for its opening to refuse and name it.
std::optional<QString> BordroDbBul(const QString& programYolu, int kurumNo, int yil);

// The duty group of institution `no` in Okullar of the shared database: its GorevGrubu; no row,
// Null or 0 give 1.
int KurumGorevGrubu(const mvx::db::Database& sabitDb, int no);

// ---- hooks ----------------------------------------------------------------------------------

struct VeritabaniKancalari {
  // Shows the duty-definition defaults screen for the new database of `donem` (month 1).
  // Throws to report a failure.
  std::function<void(const Donem& donem)> gorevVarsayilan;
  // Copies the constants of month `kaynakAy` into month `hedefAy` of donem.BordroDb. Throws to
  // report a failure.
  std::function<void(const Donem& donem, int kaynakAy, int hedefAy)> sabitAktar;
  // Brings donem.BordroDb to the current layout when its recorded version is older. Returns what
  // could not be done (empty: the database is usable).
  std::function<QStringList(const Donem& donem)> acilisKontrolu;
  // Whether a payroll database needs nothing of acilisKontrolu (its version is the current one and
  // no step of that check would change it). Reads the database only and touches no program
  // state: a worker may ask it of a connection of its own. Not set: ask acilisKontrolu.
  std::function<bool(const mvx::db::Database& bordroDb, int yil)> guncel;
};
// The program's hooks (registered by the program at start-up, dropped with it).
VeritabaniKancalari& Kancalar();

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
// The template file `ad` ("SABIT.MDX", "BORDRO.MDX", "Rapor.mdx"): in the folders above only,
// never in the program folder (a file of that name there is another user's, not the
// installation's); letter case of the name ignored. std::nullopt when there is none.
std::optional<QString> SablonBul(const QString& ad);
// A document the program ships ("MVL_YAPILANLAR.RTF", the 145 tebliğ, "EksikGunBildirimi.rtf"):
// in the folders above only, never in the program folder, which every user of it shares (a file
// of that name there is another user's, not the program's). std::nullopt when there is none.
std::optional<QString> KuruluBelgeBul(const QString& ad);

// ---- opening ------------------------------------------------------------------------------------

// Opens <programYolu>/SABIT.MDB as the connection `baglanti`, making it from SABIT.MDX when it is
// missing. Throws VeritabaniAcmaHatasi.
mvx::db::Database SabitDbAc(const QString& programYolu, const QString& baglanti = QString::fromLatin1(kSabitBaglantisi));

// Asked when a step of opening a payroll database failed, with the Turkish reason: true tries the
// step again, false gives up.
using TekrarSorusu = std::function<bool(const QString& neden)>;

// Opens the payroll database of donem.KurumNo and the year of donem.CalismaYili as the connection
// `baglanti` into donem.BordroDb, after running the data-check hook on it. When it is missing and
// `olustur` holds, it is made (see above), with the duty-defaults hook and the constants of
// January copied into months 2..donem.Ay when donem.Ay is above 1, and the data-check hook runs
// once more when the database is in place, so that the copied months receive their year's
// constants; without `olustur` a missing
// database is reported. A failing step asks `tekrar` (no question: give up at once); giving up
// throws VeritabaniAcmaHatasi with the last reason, donem.BordroDb is then not open and nothing of
// a new database is left behind.
void BordroDbAc(Donem& donem, const QString& baglanti = QString::fromLatin1(kBordroBaglantisi),
                bool olustur = true, const TekrarSorusu& tekrar = {});

}  // namespace genelmodule

