#pragma once
// The design databases: Rapor.mdb (the working store), Rapor.mds (deleted designs), the template
// Rapor.mdx and the exchange files Aktar.mdb share one schema of fourteen tables, defined once by
// the schema code (Sema::RaporTabloTanimlari). The designer makes only exchange files; the payroll
// program makes the other two from the template.

#include <QString>
#include <optional>

#include "platform/db/Database.h"

namespace Dizayn {

// Makes a new, empty design database at `yol` with the fourteen tables. A path that names an
// existing file is refused (IsHatasi) and the file left alone.
void DizaynVeritabaniOlustur(const QString& yol);

// True when the database (or the attached schema `sema`) holds the fourteen tables of a design
// database with their columns (the element table of an older file may lack `bytEksiGosterme`).
bool DizaynVeritabaniMi(const mvx::db::Database& db, const QString& sema = QStringLiteral("main"));

// The file `ad` of `klasor`, its name matched without regard to letter case; nullopt when missing.
std::optional<QString> DizaynDosyasiBul(const QString& klasor, const QString& ad);

// The message of a missing design file: the path (with the system's separators) and
// " dosyası bulunamadı!".
QString DosyaBulunamadiMetni(const QString& klasor, const QString& ad);

// Opens Rapor.mdb of the program folder as the designer's RaporDb (dizaynDurumu().RaporDb) and
// returns it. A missing file throws IsHatasi with DosyaBulunamadiMetni; a file that is no database
// throws mvx::db::DbError. Nothing is ever created.
mvx::db::Database RaporDbAc(const QString& programYolu);

}  // namespace Dizayn
