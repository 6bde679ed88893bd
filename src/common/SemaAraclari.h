#pragma once
// The schema toolkit: tests for tables, queries, fields, field sizes and indexes, and the changes
// the data check makes one at a time (add, rename, retype and delete fields, create and delete
// indexes, rename and drop tables, refill a shared table from its template).
//
// Field types are given by the type codes of the older engine (constants below); sizes matter for
// Text fields (1..255 characters). Index keys are one text of field names separated by single
// blanks, in key order, each ascending.
//
// The callers run the same steps on databases of many ages: they test first (FieldExists,
// IndexExists, TableExists) and change only what is missing. Most changes pass quietly over what
// cannot be done ("errors ignored" below); RenameField, ChangeFieldType (on a value that does not
// convert) and ResetTableFromTemplate throw mvx::db::DbError, which the data check reports.
// Names come from the schema code; values are bound, never pasted into SQL.

#include "platform/db/Database.h"
#include "platform/db/Schema.h"

#include <QString>
#include <QVariant>
#include <optional>

namespace Module_Ortak {

// Type codes.
inline constexpr int dbBoolean = 1;
inline constexpr int dbByte = 2;
inline constexpr int dbInteger = 3;
inline constexpr int dbLong = 4;
inline constexpr int dbCurrency = 5;
inline constexpr int dbSingle = 6;
inline constexpr int dbDouble = 7;
inline constexpr int dbDate = 8;
inline constexpr int dbText = 10;

// The storage type of a type code; nullopt for a code the toolkit does not know.
std::optional<mvx::db::ColumnType> SutunTipi(int tipKodu);

// ---- tests ----------------------------------------------------------------------------------

// False also when the table is missing. Field and index names ignore letter case, as the engine does.
bool FieldExists(const mvx::db::Database& db, const QString& tablo, const QString& alan);
bool IndexExists(const mvx::db::Database& db, const QString& tablo, const QString& indeks);
// Exact name, letter case included. A closed database throws.
bool TableExists(const mvx::db::Database& db, const QString& tablo);
// The same over stored queries (views).
bool QueryExists(const mvx::db::Database& db, const QString& sorgu);
// True when the field exists and its size equals `boyut` (0..255): the length of a Text field,
// the storage size of the other types (Yes/No and Byte 1, Integer 2, Long, Single and counter 4,
// Currency, Double and Date/Time 8, Memo 0).
bool FieldSizeIs(const mvx::db::Database& db, const QString& tablo, const QString& alan, int boyut);

// ---- fields -----------------------------------------------------------------------------------

// Appends one field. With a non-empty yeniTablo the table of that name is created with this field
// as its first (callers pass the same name twice). Errors ignored: an existing table is not
// recreated and receives nothing, an existing field is not touched, a missing table receives
// nothing. The allow-zero-length flag is accepted for the callers' sake; SQLite keeps "" anyway.
void AddField(const mvx::db::Database& db, const QString& tablo, const QString& alan, int tipKodu,
              int boyut, std::optional<bool> bosMetinOlur = std::nullopt,
              const QString& yeniTablo = {});

// Appends one field, an automatic counter when `sayac` (which numbers the existing rows), and
// fills every row with `ilkDeger` when it is given (a bound value: 0, "X", ...). Only the low
// eight bits of the size count. Errors ignored.
void AddFieldEx(const mvx::db::Database& db, const QString& tablo, const QString& alan,
                int tipKodu, int boyut, bool bosMetinOlur, bool sayac,
                const QVariant& ilkDeger = {});

// Delete the field. Errors ignored (also a field an index still uses: it stays).
void DeleteField(const mvx::db::Database& db, const QString& tablo, const QString& alan);
void DeleteField2(const mvx::db::Database& db, const QString& tablo, const QString& alan);

// Renames the field; a failure throws mvx::db::DbError.
void RenameField(const mvx::db::Database& db, const QString& tablo, const QString& alan,
                 const QString& yeniAd);
// Renames the field; false when it is missing or the rename fails.
bool RenameFieldIfExists(const mvx::db::Database& db, const QString& tablo, const QString& alan,
                         const QString& yeniAd);

// Gives the field a new type and size, keeping its values, its position and the indexes, in one
// unit of work. A field that is missing is added with the new type; a missing table is passed
// over; a field that already has the type and size is left alone. When a value does not convert
// nothing changes and mvx::db::DbError (Conversion) is thrown, naming the table and field: no
// "Old_" column and no empty new column are ever left behind.
void ChangeFieldType(const mvx::db::Database& db, const QString& tablo, const QString& alan,
                     int tipKodu, int boyut, bool bosMetinOlur);

// Gives the target field the source field's position. Errors ignored.
void CopyFieldPosition(const mvx::db::Database& db, const QString& tablo, const QString& kaynak,
                       const QString& hedef);
// Copies every row's source value into the target field, in one unit of work. False, with the
// table unchanged, when a field is missing or a value does not convert to the target's type (a
// text that is no number for a number field, a whole-number field that would get a fraction or a
// value out of its range, a text longer than the target's size).
bool CopyColumn(const mvx::db::Database& db, const QString& tablo, const QString& kaynak,
                const QString& hedef);

// ---- indexes and tables ---------------------------------------------------------------------

// Creates the index with the fields of `alanlar` ("Ay Kodu": Ay first). False, with nothing
// created, when an index of that name exists on the table, a field or the table is missing, or a
// unique (primary) index meets duplicate keys.
bool CreateIndex(const mvx::db::Database& db, const QString& tablo, const QString& indeks,
                 bool birincil, bool tekil, bool gerekli, const QString& alanlar);
// Errors ignored.
void DeleteIndex(const mvx::db::Database& db, const QString& tablo, const QString& indeks);
void RenameTable(const mvx::db::Database& db, const QString& tablo, const QString& yeniAd);
void DropTable(const mvx::db::Database& db, const QString& tablo);

// Empties `tablo` of `hedef` and refills it with the rows of the same table of the template
// `sablonDosyasi`, column by column name (template columns the target lacks are left out). The
// template is opened and checked before anything changes; the refill is one unit of work, so a
// failure leaves the table as it was. Throws mvx::db::DbError on a failure (a missing or damaged
// template, a table missing on either side).
void ResetTableFromTemplate(const mvx::db::Database& hedef, const QString& sablonDosyasi,
                            const QString& tablo);

// A field's size as the older engine reports it: a text's length, else its storage size
// (Yes/No and Byte 1, Integer 2, Long, Single and counters 4, Currency, Double and dates 8).
int AlanBoyutu(const mvx::db::ColumnInfo& alan);

}  // namespace Module_Ortak
