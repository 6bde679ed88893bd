#pragma once
// The templates SABIT.MDX, BORDRO.MDX and Rapor.mdx, built from the schema code: each is a new,
// empty database that receives its base tables, goes through the data check's steps as a first
// installation (which loads the default rows) and records the schema version.

#include <QString>
#include <QStringList>

namespace Sema {

inline constexpr const char* kSabitSablonu = "SABIT.MDX";
inline constexpr const char* kBordroSablonu = "BORDRO.MDX";
inline constexpr const char* kRaporSablonu = "Rapor.mdx";

// Builds the three templates in `klasor` (which must exist). Each is written under a temporary
// name and replaces an older one only when it is complete. Returns what could not be done, one
// line each ("<template>: <reason>"); empty when all three were built.
QStringList SablonlariOlustur(const QString& klasor);

}  // namespace Sema
