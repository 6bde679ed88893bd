#pragma once
// The backup made before a one-time conversion: the open shared database copied with SQLite's
// backup API (when asked) and the program folder packed into a ZIP archive, in a new run folder
// <program>/VERSIYON_YEDEK/<surumKlasoru>/BORDRO_yyyyMMdd_hhmmss.

#include "schema/VeriKontrolu.h"

#include <QString>
#include <QStringList>

namespace Sema {

// Top-level folders of the program folder that never go into the archive: the backups themselves
// and the scratch folders.
inline const QStringList kYedekDisi = {QStringLiteral("VERSIYON_YEDEK"), QStringLiteral("YEDEK"),
                                       QStringLiteral("Temp"), QStringLiteral("TempBanka")};

// Copies the database of `kaynak` (open) into the file `hedefDosya` with SQLite's backup API.
// False with a Turkish reason in *hata on failure (a partial target is removed).
bool VeritabaniKopyala(const mvx::db::Database& kaynak, const QString& hedefDosya, QString* hata);

// Packs the files of `klasor` (recursively, links not followed) into the new archive `arsiv`,
// stored uncompressed under their paths relative to `klasor`; top-level folders named in
// `haric` (letter case ignored) are left out. False with a Turkish reason in *hata on failure;
// no archive is left behind then.
bool KlasoruArsivle(const QString& klasor, const QString& arsiv, const QStringList& haric,
                    QString* hata);

// Makes the backup for the check `k` into a new run folder under VERSIYON_YEDEK/<surumKlasoru>,
// the archive leaving out the top-level folders `haric`. On failure reports in k.rapor (which the
// caller shows) and returns false.
bool YedekAl(KontrolBaglami& k, const QString& surumKlasoru, bool sabitDbKopyala,
             const QStringList& haric);

}  // namespace Sema
