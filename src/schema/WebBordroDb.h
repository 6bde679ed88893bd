#pragma once
// The staging database of the web payroll service's exports (BordroKnt.Mdb) and its template
// WebBordro.mdx: the institutions and persons of a personnel export, the records that hang on a
// person, the service's code tables and the extra-lesson totals and day rows of an extra-lesson
// export. The program creates no table in a staging database: each reading starts from a copy of
// the template.
//
// Columns whose names end in ID are numeric. PERSONELID of Personeller and PuantajToplam is a
// DOUBLE, which holds an 11-digit identity number exactly; dates are DATETIME (the zero date is
// 1899-12-30), amounts CURRENCY.

#include "platform/db/Database.h"

namespace Sema {

struct KontrolBaglami;

inline constexpr const char* kWebBordroSablonu = "WebBordro.mdx";

// Creates every staging table the database lacks.
void WebBordroTemelTablolar(const mvx::db::Database& db);
// Loads the service's code tables (Unvanlar, PersonelBranslari, Sendikalar, Iller, Ilceler) from
// data/webbordro/*.csv into a new template. Throws VeriYukleHatasi or mvx::db::DbError.
void WebBordroKodTablolari(const mvx::db::Database& db);
// The template builder's step: the tables, as one step of the check.
void WebBordroKontrol(KontrolBaglami& k);

}  // namespace Sema
