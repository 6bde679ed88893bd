#pragma once
// What a database of the program holds besides its tables and indexes: the few triggers the
// program makes itself, written here once for the code that makes them and for the check of a
// database that comes from outside (a restored backup, a design exchange file, the staged web
// export, a student database). Such a database is refused when it holds any other trigger, a view,
// or a virtual table: a trigger would run its own statements whenever the program writes the
// table (raising every result row it inserts, say), a view or a virtual table would answer the
// program's reads with whatever it computes. A table is refused as well when its statement holds
// what the program's schema code never writes (mvx::db::createTableSql and addColumn): a table
// constraint (UNIQUE, PRIMARY KEY, CHECK, FOREIGN KEY), a conflict clause, a column's UNIQUE, CHECK
// or reference, a generated column, another collation than TR (BINARY too), a non-constant default, WITHOUT
// ROWID or STRICT: such a table would replace, drop or refuse the program's rows on its own. The
// check reads the statement only, so a database of an older schema version (fewer columns, older
// types that the data check's steps change) passes as the program made it.
//
// What the statement cannot tell, the comparison with the program's schema does (SemaFarki): the
// tables of the program, the types and defaults of its columns, the unique indexes of its tables
// (its own ones there, none of another's), a column of its own that every insert of the program
// would fail on. It compares a database that has been brought up to date
// (the restore runs the data check on a copy first) with the template the program's schema code
// built (SABIT.MDX, BORDRO.MDX, Rapor.mdx).

#include <QList>
#include <QString>

#include "platform/db/Database.h"

namespace genelmodule {

// The program's triggers. The yearly-constants marks are dropped when their month's row of
// Sabit_Bilgiler goes or changes its month; a result row's correction marks go with the row.
inline const QString kYillikSabitSilTetigi = QStringLiteral("MVX_YILLIK_SABIT_SIL");
inline const QString kYillikSabitAyTetigi = QStringLiteral("MVX_YILLIK_SABIT_AY");
// A person's account in Personel_Genel is stored in its one form (common/Iban.h): an insert or a
// change of Per_Banka_Hesap_No or Per_Banka_Hesap_No_1 with an IBAN in another form (blanks, small
// letters) is refused ("IBAN ... saklanır").
inline const QString kIbanEkleTetigi = QStringLiteral("MVX_IBAN_EKLE");
inline const QString kIbanDegistirTetigi = QStringLiteral("MVX_IBAN_DEGISTIR");
// Every column that keeps an account (an IBAN, or a bank's own account number where the column
// takes one), with the two triggers that refuse an IBAN in another form than its one form on an
// insert or a change of the column: Personel_Genel (the two above), and "MVX_IBAN_EKLE_<table>",
// "MVX_IBAN_DEGISTIR_<table>" on the others. `yalnizRakam`: the column kept an IBAN without its
// "TR" once (the garnishment creditor's): 24 digits alone are refused as well.
struct IbanSutunlari {
  QString tablo;
  QStringList sutunlar;
  QString ekleTetigi, degistirTetigi;
  bool yalnizRakam = false;
  bool ortak = false;  // a table of the shared database (else of the payroll database)
};
// Personel_Genel, Sabit_BankaBilgileri, Personel_Icra, TBLNAKITFISIBASLIK_2004 (payroll database);
// Sendika_Bilgileri, BES_Sirketleri, Icra_Daireleri (shared database).
const QList<IbanSutunlari>& IbanTablolari();
// True when the column of Personel_Genel keeps one of a person's accounts (its columns above), so
// that a screen building its boxes or grid columns from a list of columns makes these IBAN boxes.
bool KisiHesabiSutunu(const QString& sutun);
// The correction-mark trigger of a result table (Personel_Aylik_Hesap, Personel_Kistel).
QString DuzeltmeSilTetigi(const QString& sonucTablosu);

// The statement ("CREATE TRIGGER IF NOT EXISTS ...") that makes the program's trigger `ad` on the
// table `tablo`, given as the schema check returns it (quoted). Empty for a name the program
// does not use.
QString ProgramTetikleyicisi(const QString& ad, const QString& tablo);

// One row of a database's catalogue (sqlite_master).
struct SemaKaydi {
  QString tur;    // "table", "index", "view", "trigger"
  QString ad;
  QString tablo;  // tbl_name
  QString sql;
};

// The first row of the catalogue that the program's schema does not make, described in Turkish
// ("\"X\" adlı tetikleyici (Personel_Aylik_Hesap tablosunda)"); empty when every row is one the
// program makes: a table (not a virtual one) whose statement holds only columns as the program
// writes them, an index, or one of the program's triggers on its own table with its own statement.
QString YabanciNesne(const QList<SemaKaydi>& kayitlar);
// The same for the schema `sema` ("main" or an attachment's name) of the connection. Throws
// mvx::db::DbError when the catalogue cannot be read.
QString YabanciNesne(const mvx::db::Database& db, const QString& sema = QStringLiteral("main"));
// The Turkish sentence a refusal gives: "<file> programın oluşturmadığı bir nesne içeriyor: <object>."
QString YabanciNesneMesaji(const QString& dosya, const QString& nesne);
// Refuses the database of `dosya`, opened as the schema `sema` of the connection, when it holds an
// object the program's schema does not make: throws VeritabaniAcmaHatasi with the sentence above.
void YabanciNesneyiReddet(const mvx::db::Database& db, const QString& dosya,
                          const QString& sema = QStringLiteral("main"));

// The first way the database `db` differs from the schema the program makes, given by the template
// `sablon`, in Turkish ("\"Personel_Aylik_Hesap\" tablosunun \"Per_Net\" sütunu programınkinden
// farklı türde (TEXT(20), olması gereken CURRENCY)"); empty when it differs in nothing that
// changes the program's rows. Every table of the template is in `db` (names compared without
// letter case; the program's bookkeeping tables, MVX_..., are made again when missing), and in each: every column of the template is there with the same type (the size of
// a text is no type: it does not change how values are kept) and the same default (compared by the
// value it gives: a row the program writes without the column takes it); no column the template
// does not have is NOT NULL without a default (every insert of the program would fail on it);
// every unique index of the table (a UNIQUE constraint's too) is one of the template's unique
// indexes of that table: the same fields with the same collation, neither on an expression nor
// partial (such an index would make the program's inserts replace or drop rows); and every unique
// index of the template's table (its primary key) is there, unique, on the same fields. Other
// indexes and tables the template does not have pass: they change no row. Throws
// mvx::db::DbError when a catalogue cannot be read.
QString SemaFarki(const mvx::db::Database& db, const mvx::db::Database& sablon);
// The Turkish sentence a refusal for such a difference gives: "<file> programın oluşturduğu yapıdan
// farklı: <difference>."
QString SemaFarkiMesaji(const QString& dosya, const QString& fark);

// The rows of table `tablo` that share the values of `alanlar` (what a unique index of the program
// on them refuses: an older database may hold a person twice), named for the officer: a person by
// number, month and name ("4 numaralı personelin MART satırı 2 kez: AD4 SOYAD4"), other rows by their
// values; at most five, "ve N tane daha" after them. Empty when no rows are shared (or the table or
// a field is not there).
QString YinelenenSatirlar(const mvx::db::Database& db, const QString& tablo, const QStringList& alanlar);
// The same, read from SQLite's refusal of a unique index ("UNIQUE constraint failed: T.a, T.b"):
// empty when the text is no such refusal.
QString YinelenenSatirlar(const mvx::db::Database& db, const QString& sqliteMesaji);

}  // namespace genelmodule
