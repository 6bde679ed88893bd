#pragma once
// The templates SABIT.MDX, BORDRO.MDX and Rapor.mdx, built from the schema code: each is a new,
// empty database that receives its base tables, goes through the data check's steps as a first
// installation (which loads the default rows) and records the schema version.

#include "platform/db/Database.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace Sema {

inline constexpr const char* kSabitSablonu = "SABIT.MDX";
inline constexpr const char* kBordroSablonu = "BORDRO.MDX";
inline constexpr const char* kRaporSablonu = "Rapor.mdx";
inline constexpr const char* kQozSablonu = "Qoz.mdx";  // the service-record database of an institution

// BORDRO.MDX carries the monthly constants of months 1..12 (data/bordro/Sabit_Bilgiler.csv, the
// first half's values in 1..6, the second half's in 7..12, with the official constants of their
// year), that year's income-tax brackets, the seven retirement-allowance bands, the five standard
// allowance items and the indicator table in each of these months, and the standard cash-voucher
// definitions 1..9 (data/bordro/TBLNAKITFISIBASLIK_2004.csv, ..DETAY_2004.csv). The month rows are made before
// the check's steps run (BordroSablonAylari), so that the steps give them their defaults as they
// give an older database's rows; their values are written after the steps (BordroSablonVerileri).
// Each throws (VeriYukleHatasi, mvx::db::DbError) when a file or a value is wrong.
void BordroSablonAylari(const mvx::db::Database& hedef);
void BordroSablonVerileri(const mvx::db::Database& hedef);

// Rapor.mdx carries the field catalogue of data/rapor/TBLSAHATANIM.csv, loaded before the check's
// steps so that the rows the check adds find their branches and keep their keys, and the standard
// designs (data/rapor/TBLDIZAYN.csv and the other eight tables of a design). Throws
// (VeriYukleHatasi, mvx::db::DbError) when the file or a value is wrong.
void RaporSablonVerileri(const mvx::db::Database& hedef);

// Builds the four templates in `klasor` (which must exist). Each is written under a temporary
// name and replaces an older one only when it is complete. Returns what could not be done, one
// line each ("<template>: <reason>"); empty when all four were built.
QStringList SablonlariOlustur(const QString& klasor);

// The template file `ad` (kSabitSablonu, kBordroSablonu) as the database opener finds it
// (genelmodule::SablonBul): in the template folders of genelmodule::SablonKlasorleri()
// (MVX_SABLON_KLASORU, the installed data folder, the build tree), never in the program folder
// `programYolu`; letter case of the name ignored. std::nullopt when there is none.
std::optional<QString> SablonBul(const QString& programYolu, const QString& ad);

}  // namespace Sema
