// The check of a database that comes from outside: tables, indexes and the program's own triggers
// pass; any other trigger (one named like the program's but doing something else too), a view or
// a virtual table is named.
#include <gtest/gtest.h>

#include "common/SemaNesneleri.h"
#include "common/VeritabaniAc.h"
#include "platform/db/Schema.h"
#include "support/ProgramFixture.h"

namespace {

using mvx::db::Database;

// The fixture holds an open SQLite database built like one that arrives from outside: tables, one
// plain index and four triggers produced by ProgramTetikleyicisi. The tests start from this
// accepted state and add one foreign thing at a time, so whatever the check then names can come
// only from the added statement.
class SemaNesneleri : public mvx::test::ProgramFixture {
 protected:
  // The order matters: the base fixture first, then the file, then the tables, and the triggers
  // last, because SQLite refuses CREATE TRIGGER when the table after ON does not exist.
  void SetUp() override {
    ProgramFixture::SetUp();
    // The path is kept in a member because the tests need it after opening, for the text of the
    // expected error and for attaching the file to another connection.
    dosya = yol(QStringLiteral("yabanci.mdb"));
    db = Database::open(QStringLiteral("yabanci"), dosya, mvx::db::OpenMode::Create);
    // The statements go in one at a time, in the listed order: the index comes last because its
    // table must exist by then.
    for (const char* sql :
         {"CREATE TABLE Sabit_Bilgiler (Sb_Ay SHORT)", "CREATE TABLE MVX_YILLIK_SABIT (Sb_Ay SHORT, Veri TEXT(20))",
          "CREATE TABLE Personel_Aylik_Hesap (Per_Sira_No LONG, Per_Ay SHORT, Per_Net CURRENCY)",
          "CREATE TABLE Personel_Kistel (Per_Sira_No LONG, Per_Ay SHORT)",
          "CREATE TABLE MVX_SONUC_DUZELTME (Tablo TEXT(30), Per_Sira_No LONG, Per_Ay SHORT)",
          "CREATE INDEX Sira ON Personel_Aylik_Hesap (Per_Sira_No)"})
      db.execute(QString::fromLatin1(sql));
    // The program's own triggers, made as the program makes them.
    const QString sabit = mvx::db::checkedTable(db, QStringLiteral("Sabit_Bilgiler"));
    // Both triggers on Sabit_Bilgiler come from the function the program code offers, not from SQL
    // copied here. A copy could drift from the wording the check accepts and make this fixture
    // fail for no real difference.
    db.execute(genelmodule::ProgramTetikleyicisi(genelmodule::kYillikSabitSilTetigi, sabit));
    db.execute(genelmodule::ProgramTetikleyicisi(genelmodule::kYillikSabitAyTetigi, sabit));
    // A correction trigger belongs to one table: DuzeltmeSilTetigi derives its name from the table
    // name, so the same table must be passed for the name and for the ON part. A mix of the two is
    // a case that AnyOtherObjectIsNamed expects to be refused.
    for (const QString& t : {QStringLiteral("Personel_Aylik_Hesap"), QStringLiteral("Personel_Kistel")})
      db.execute(genelmodule::ProgramTetikleyicisi(genelmodule::DuzeltmeSilTetigi(t), mvx::db::checkedTable(db, t)));
  }
  // The steps of SetUp in reverse: this class's connection is closed before the base fixture takes
  // down its own part.
  void TearDown() override {
    Database::close(QStringLiteral("yabanci"));
    ProgramFixture::TearDown();
  }
  // Path of the database under check, set in SetUp before the file is opened.
  QString dosya;
  // Open from SetUp on under the connection name "yabanci"; only the attach test closes it
  // earlier, by that name.
  Database db;
};

// Shows the accepted state from both entry points: YabanciNesne answers with an empty text, and
// YabanciNesneyiReddet, which turns a non-empty answer into an exception, returns quietly.
TEST_F(SemaNesneleri, TablesIndexesAndTheProgramsOwnTriggersPass) {
  EXPECT_EQ(genelmodule::YabanciNesne(db), QString());
  EXPECT_NO_THROW(genelmodule::YabanciNesneyiReddet(db, dosya));
  // Guards against an empty success: without triggers in the file the two checks above would pass
  // as well. Four is two on Sabit_Bilgiler plus one each on Personel_Aylik_Hesap and
  // Personel_Kistel.
  EXPECT_EQ(db.lookup(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'trigger'")).toInt(), 4);
}

// A program trigger is recognised by name, table and body together. The cases change one of these
// at a time: a known name with another body, a known name and body on another table, and the usual
// pattern for a table outside the program's list. The virtual table at the end is passed as a
// ready catalogue row, so the test creates none and does not depend on the fts5 module.
TEST_F(SemaNesneleri, AnyOtherObjectIsNamed) {
  // One case: a title for the failure output, the SQL that adds the foreign object, and how the
  // answer must begin.
  struct Durum {
    const char* ad;
    // May hold several statements separated by a double semicolon; a single one cannot be the
    // separator because trigger bodies contain it before END.
    const char* sql;
    // Only the beginning of the answer. The Personel_Genel case leaves out the table in brackets,
    // which is why the loop compares with startsWith.
    const char* nesne;
  } durumlar[] = {
      {"a trigger raising every result row",
       "CREATE TRIGGER ARTIR AFTER INSERT ON Personel_Aylik_Hesap BEGIN UPDATE Personel_Aylik_Hesap SET Per_Net = "
       "Per_Net + 1000 WHERE rowid = NEW.rowid; END",
       "\"ARTIR\" adlı tetikleyici (Personel_Aylik_Hesap tablosunda)"},
      {"the program's trigger name with another body",
       "DROP TRIGGER MVX_YILLIK_SABIT_AY;;CREATE TRIGGER MVX_YILLIK_SABIT_AY AFTER UPDATE OF Sb_Ay ON Sabit_Bilgiler "
       "BEGIN DELETE FROM MVX_YILLIK_SABIT; END",
       "\"MVX_YILLIK_SABIT_AY\" adlı tetikleyici (Sabit_Bilgiler tablosunda)"},
      {"the program's trigger on another table",
       "DROP TRIGGER \"MVX_DUZELTME_SIL_Personel_Kistel\";;CREATE TRIGGER \"MVX_DUZELTME_SIL_Personel_Kistel\" AFTER "
       "DELETE ON Personel_Aylik_Hesap BEGIN DELETE FROM MVX_SONUC_DUZELTME WHERE Tablo = 'Personel_Kistel' AND "
       "Per_Sira_No = OLD.Per_Sira_No AND Per_Ay = OLD.Per_Ay; END",
       "\"MVX_DUZELTME_SIL_Personel_Kistel\" adlı tetikleyici (Personel_Aylik_Hesap tablosunda)"},
      {"a correction trigger of a table the program keeps no marks for",
       "CREATE TABLE Personel_Genel (Per_Sira_No LONG, Per_Ay SHORT);;CREATE TRIGGER \"MVX_DUZELTME_SIL_Personel_Genel\" "
       "AFTER DELETE ON Personel_Genel BEGIN DELETE FROM MVX_SONUC_DUZELTME WHERE Tablo = 'Personel_Genel' AND "
       "Per_Sira_No = OLD.Per_Sira_No AND Per_Ay = OLD.Per_Ay; END",
       "\"MVX_DUZELTME_SIL_Personel_Genel\" adlı tetikleyici"},
      {"a view", "CREATE VIEW Ozet AS SELECT Per_Sira_No, Per_Net * 2 AS Per_Net FROM Personel_Aylik_Hesap",
       "\"Ozet\" adlı görünüm"},
  };
  for (const Durum& d : durumlar) {
    SCOPED_TRACE(d.ad);
    // SQLite can undo CREATE and DROP inside a savepoint, so the cases share one database and
    // still start from the fixture's state. Without this, the second case would leave its changed
    // trigger behind and the third would be answered with the wrong name.
    db.execute(QStringLiteral("SAVEPOINT deneme"));
    // Splitting at the double semicolon keeps trigger bodies whole. The second case becomes two
    // statements, the DROP TRIGGER and a CREATE TRIGGER that still contains "MVX_YILLIK_SABIT;
    // END".
    for (const QString& sql : QString::fromUtf8(d.sql).split(QStringLiteral(";;"))) db.execute(sql);
    // The full answer is printed on failure because the comparison itself would only report false.
    EXPECT_TRUE(genelmodule::YabanciNesne(db).startsWith(QString::fromUtf8(d.nesne))) << genelmodule::YabanciNesne(db).toStdString();
    try {
      genelmodule::YabanciNesneyiReddet(db, dosya);
      // Reached only when nothing was thrown. It records the failure without leaving the test, so
      // the rollback below still runs and the next case starts from the right state.
      ADD_FAILURE() << "passed";
    } catch (const genelmodule::VeritabaniAcmaHatasi& e) {
      // The message is the path in the platform's own separators, a fixed text, the same object
      // name that YabanciNesne gives, and a full stop. YabanciNesne is asked again here, so this
      // has to stand before the rollback, while the object still exists.
      EXPECT_EQ(e.mesaj(), QDir::toNativeSeparators(dosya) + QStringLiteral(" programın oluşturmadığı bir nesne içeriyor: ") +
                               genelmodule::YabanciNesne(db) + u'.');
    }
    // ROLLBACK TO undoes the changes but leaves the savepoint open; the RELEASE after it removes
    // it. With only the first, savepoints of the same name would pile up inside an open
    // transaction.
    db.execute(QStringLiteral("ROLLBACK TO deneme"));
    db.execute(QStringLiteral("RELEASE deneme"));
    // Proves that the undo worked, dropped program triggers included, so the next case does not
    // inherit an object from this one.
    EXPECT_EQ(genelmodule::YabanciNesne(db), QString());
  }
  // A virtual table, as the catalogue lists it.
  EXPECT_EQ(genelmodule::YabanciNesne({{QStringLiteral("table"), QStringLiteral("Ara"), QStringLiteral("Ara"),
                                        QStringLiteral("CREATE VIRTUAL TABLE Ara USING fts5(Ad)")}}),
            QStringLiteral("\"Ara\" adlı sanal tablo"));
}

// A table passes as the program's schema code writes it, whatever columns an older version of it
// lacks or adds later: every column type, a size, NOT NULL, a default, the counter, columns added
// afterwards and a table rebuilt by a change of type. What the schema code never writes is named
// with its table: a table's own constraint or conflict clause would replace, drop or refuse the
// program's rows on its own.
TEST_F(SemaNesneleri, ATableHoldingWhatTheProgramNeverWritesIsNamed) {
  using mvx::db::ColumnType;
  // The values after a column's type are its size, NOT NULL and its default. The awkward texts are
  // deliberate: a table name with a space, a column name with quotes inside, and a default 'A,
  // (B)' whose comma and brackets must not be taken for the end of a column or the start of a
  // clause.
  mvx::db::TableDef def{QStringLiteral("Tum Turler"),
                        {{QStringLiteral("No"), ColumnType::Counter},
                         {QStringLiteral("Evet"), ColumnType::YesNo, 0, true, QStringLiteral("0")},
                         {QStringLiteral("Bayt"), ColumnType::Byte},
                         {QStringLiteral("Kisa"), ColumnType::Short, 0, false, QStringLiteral("-1")},
                         {QStringLiteral("Uzun"), ColumnType::Long},
                         {QStringLiteral("Para"), ColumnType::Currency, 0, false, QStringLiteral("0.5")},
                         {QStringLiteral("Tek"), ColumnType::Single},
                         {QStringLiteral("Cift"), ColumnType::Double},
                         {QStringLiteral("Tarih"), ColumnType::DateTime},
                         {QStringLiteral("Ad \"lakap\""), ColumnType::Text, 40, false, QStringLiteral("'A, (B)'")},
                         {QStringLiteral("Not"), ColumnType::Memo}},
                        {}};
  // The primary key is described as an index and handed to createTable with the columns. The table
  // must pass in that form, while a PRIMARY KEY clause typed into a table's own statement is among
  // the refused cases below.
  mvx::db::IndexDef tekil;
  tekil.name = QStringLiteral("PrimaryKey");
  tekil.fields = {{QStringLiteral("Uzun"), false}};
  tekil.primary = tekil.unique = tekil.required = true;
  def.indexes = {tekil};
  mvx::db::createTable(db, def);
  // The empty text as default is needed: SQLite does not add a NOT NULL column to an existing
  // table without a default other than NULL.
  mvx::db::addColumn(db, QStringLiteral("Tum Turler"), {QStringLiteral("Sonra"), ColumnType::Text, 20, true, QStringLiteral("''")});
  // Runs after addColumn, so the table whose type change is checked already carries a column added
  // later.
  mvx::db::retypeColumn(db, QStringLiteral("Tum Turler"), QStringLiteral("Tek"), {QStringLiteral("Tek"), ColumnType::Double});
  // The accepted half of the test. It must hold before the cases below, since they expect Sonuc to
  // be named and an objection to "Tum Turler" could take its place.
  EXPECT_EQ(genelmodule::YabanciNesne(db), QString());

  struct Durum {
    const char* ad;
    const char* sql;
    // The offending part exactly as the statement spells it, not put into a standard form:
    // "UNIQUE(Per_Ay)" stays without its space. A faulty column is quoted whole with name and
    // type, a table constraint alone. Where a statement has two faults, as in the WITHOUT ROWID
    // case, the expected one is the PRIMARY KEY clause inside the brackets.
    const char* tanim;
  } durumlar[] = {
      {"a person's later row replacing his earlier one",
       "CREATE TABLE Sonuc (Per_Sira_No LONG, Per_Ay SHORT, UNIQUE (Per_Sira_No) ON CONFLICT REPLACE)",
       "UNIQUE (Per_Sira_No) ON CONFLICT REPLACE"},
      {"another person's row dropped", "CREATE TABLE Sonuc (Per_Sira_No LONG, Per_Ay SHORT, UNIQUE(Per_Ay) ON CONFLICT IGNORE)",
       "UNIQUE(Per_Ay) ON CONFLICT IGNORE"},
      {"a column's own unique", "CREATE TABLE Sonuc (Per_Sira_No LONG UNIQUE ON CONFLICT REPLACE, Per_Ay SHORT)",
       "Per_Sira_No LONG UNIQUE ON CONFLICT REPLACE"},
      {"a table's primary key", "CREATE TABLE Sonuc (Per_Sira_No LONG, Per_Ay SHORT, PRIMARY KEY (Per_Sira_No))",
       "PRIMARY KEY (Per_Sira_No)"},
      {"a named constraint", "CREATE TABLE Sonuc (Per_Sira_No LONG, CONSTRAINT k CHECK (Per_Sira_No > 0))",
       "CONSTRAINT k CHECK (Per_Sira_No > 0)"},
      {"a check", "CREATE TABLE Sonuc (Per_Net CURRENCY CHECK (Per_Net < 100))", "Per_Net CURRENCY CHECK (Per_Net < 100)"},
      {"a not-null that replaces", "CREATE TABLE Sonuc (Per_Net CURRENCY NOT NULL ON CONFLICT REPLACE DEFAULT 0)",
       "Per_Net CURRENCY NOT NULL ON CONFLICT REPLACE DEFAULT 0"},
      {"a generated column", "CREATE TABLE Sonuc (Per_Net CURRENCY, Per_Brut CURRENCY GENERATED ALWAYS AS (Per_Net * 2))",
       "Per_Brut CURRENCY GENERATED ALWAYS AS (Per_Net * 2)"},
      {"a generated column in short", "CREATE TABLE Sonuc (Per_Net CURRENCY, Per_Brut AS (Per_Net * 2) STORED)",
       "Per_Brut AS (Per_Net * 2) STORED"},
      {"a foreign key", "CREATE TABLE Sonuc (Per_Sira_No LONG REFERENCES Personel_Kistel (Per_Sira_No) ON DELETE CASCADE)",
       "Per_Sira_No LONG REFERENCES Personel_Kistel (Per_Sira_No) ON DELETE CASCADE"},
      {"a computed default", "CREATE TABLE Sonuc (Per_Net CURRENCY DEFAULT (random()))", "Per_Net CURRENCY DEFAULT (random())"},
      {"another collation", "CREATE TABLE Sonuc (Per_Ad TEXT(30) COLLATE NOCASE)", "Per_Ad TEXT(30) COLLATE NOCASE"},
      // Matched and sorted by code points, a name would miss its Turkish spellings ("İ", "ı").
      {"the binary collation on a name", "CREATE TABLE Sonuc (Per_Ad TEXT(30) COLLATE BINARY)", "Per_Ad TEXT(30) COLLATE BINARY"},
      {"a primary key without the counter", "CREATE TABLE Sonuc (Per_Sira_No INTEGER PRIMARY KEY ON CONFLICT REPLACE)",
       "Per_Sira_No INTEGER PRIMARY KEY ON CONFLICT REPLACE"},
      {"no row ids", "CREATE TABLE Sonuc (Per_Sira_No INTEGER, Per_Ay SHORT, PRIMARY KEY (Per_Sira_No)) WITHOUT ROWID",
       "PRIMARY KEY (Per_Sira_No)"},
      {"strict", "CREATE TABLE Sonuc (Per_Sira_No INTEGER) STRICT", "STRICT"},
  };
  for (const Durum& d : durumlar) {
    SCOPED_TRACE(d.ad);
    // The cases all create a table called Sonuc, so without the undo the second CREATE TABLE would
    // fail because the name is taken.
    db.execute(QStringLiteral("SAVEPOINT deneme"));
    db.execute(QString::fromUtf8(d.sql));
    // The whole answer is compared here, not just its beginning, so a clause cut too short or too
    // long fails as well.
    EXPECT_EQ(genelmodule::YabanciNesne(db), QStringLiteral("\"Sonuc\" tablosunda \"%1\" tanımı").arg(QString::fromUtf8(d.tanim)));
    // The same finding must also stop the opening of a database: a non-empty answer becomes a
    // VeritabaniAcmaHatasi.
    EXPECT_THROW(genelmodule::YabanciNesneyiReddet(db, dosya), genelmodule::VeritabaniAcmaHatasi);
    db.execute(QStringLiteral("ROLLBACK TO deneme"));
    db.execute(QStringLiteral("RELEASE deneme"));
  }
  // After the rollbacks the file still holds "Tum Turler" with its added and retyped columns, and
  // nothing in it is objected to.
  EXPECT_EQ(genelmodule::YabanciNesne(db), QString());
}

// The comparison with the program's schema, given by a template: what changes how the program's
// rows are kept or which of them are kept is named; what changes no row passes.
TEST_F(SemaNesneleri, ADifferenceFromTheProgramsSchemaIsNamed) {
  // The positions in this list matter, because the cases below cut it by index: 0 is the table
  // Sonuc, 1 its unique key, 2 its plain index, 3 and 4 are Kod and its key, 5 is Bos and the last
  // is Sayac. A statement inserted in the middle would silently shift what mid(0, 5) and mid(6)
  // leave out.
  const QStringList sablonTablolari{
      QStringLiteral("CREATE TABLE Sonuc (Per_Sira_No LONG, Per_Ay SHORT, Per_Net CURRENCY, Per_Ad TEXT(30) COLLATE TR, "
                     "Per_Ek BLOB)"),
      QStringLiteral("CREATE UNIQUE INDEX \"Sonuc.Anahtar\" ON Sonuc (Per_Sira_No, Per_Ay)"),
      QStringLiteral("CREATE INDEX \"Sonuc.Ay\" ON Sonuc (Per_Ay)"),
      QStringLiteral("CREATE TABLE Kod (Kod TEXT(10) COLLATE TR, Ad TEXT(40) COLLATE TR)"),
      QStringLiteral("CREATE UNIQUE INDEX \"Kod.Kod\" ON Kod (Kod)"),
      QStringLiteral("CREATE TABLE Bos (No LONG, Adet SHORT NOT NULL DEFAULT 0)"),
      QStringLiteral("CREATE TABLE Sayac (No INTEGER PRIMARY KEY AUTOINCREMENT, Ad TEXT(10) COLLATE TR)")};
  // The template is a real database in its own file, filled once and only read by the comparisons,
  // so the cases can share it.
  const Database sablon = Database::open(QStringLiteral("sablon"), yol(QStringLiteral("sablon.mdb")), mvx::db::OpenMode::Create);
  for (const QString& sql : sablonTablolari) sablon.execute(sql);

  struct Durum {
    const char* ad;
    QStringList sql;  // the database's statements
    QString fark;     // empty: it passes
  };
  // Gives the template's statements with another CREATE TABLE for Sonuc in first place. The index
  // statements that follow still run against the changed table, so the new table must keep
  // Per_Sira_No and Per_Ay.
  const auto sonucIle = [&](const QString& tablo) {
    QStringList l = sablonTablolari;
    l[0] = tablo;
    return l;
  };
  // Gives the template's statements plus one more at the end, where the tables it refers to
  // already exist.
  const auto ekle = [&](const QString& sql) { return sablonTablolari + QStringList{sql}; };
  // Unique keys are matched by their set of fields, not by name or order: Baska on (Per_Ay,
  // Per_Sira_No) stands for "Sonuc.Anahtar", while the missing plain index "Sonuc.Ay" is no
  // difference. When the key is missing and rows repeat, the rows are reported instead: (4, 3)
  // occurs twice and is listed with the name found in Personel_Genel, (5, 3) occurs once and is
  // not. A unique index on Per_Sira_No alone is refused, since it would allow a person only one
  // month.
  const Durum durumlar[] = {
      {"the template itself", sablonTablolari, {}},
      {"other text sizes, names in another letter case, a table the template lacks",
       QStringList{QStringLiteral("CREATE TABLE sonuc (per_sira_no LONG, Per_Ay SHORT, Per_Net CURRENCY, Per_Ad TEXT(50) "
                                  "COLLATE TR, Per_Ek blob)"),
                   QStringLiteral("CREATE UNIQUE INDEX Baska ON sonuc (Per_Ay, Per_Sira_No)"),
                   QStringLiteral("CREATE TABLE Kod (Kod TEXT(12) COLLATE TR, Ad TEXT(40) COLLATE TR)"),
                   QStringLiteral("CREATE UNIQUE INDEX \"Kod.Kod\" ON Kod (Kod)"),
                   QStringLiteral("CREATE TABLE Kendi (A LONG NOT NULL)"),
                   QStringLiteral("CREATE UNIQUE INDEX KendiA ON Kendi (A)"),
                   // The same default written otherwise.
                   QStringLiteral("CREATE TABLE BOS (No LONG, Adet SHORT NOT NULL DEFAULT '0')"),
                   QStringLiteral("CREATE TABLE Sayac (No INTEGER PRIMARY KEY AUTOINCREMENT, Ad TEXT(10) COLLATE TR)")},
       {}},
      {"a table of the program missing", sablonTablolari.mid(0, 5) + sablonTablolari.mid(6),
       QStringLiteral("programın \"Bos\" tablosu yok")},
      {"a default of its own on a column of the program",
       sonucIle(QStringLiteral("CREATE TABLE Sonuc (Per_Sira_No LONG, Per_Ay SHORT, Per_Net CURRENCY DEFAULT 250, "
                               "Per_Ad TEXT(30) COLLATE TR, Per_Ek BLOB)")),
       QStringLiteral("\"Sonuc\" tablosunun \"Per_Net\" sütununun varsayılan değeri programınkinden farklı (250, olması "
                      "gereken yok)")},
      {"another default",
       sablonTablolari.mid(0, 5) + QStringList{QStringLiteral("CREATE TABLE Bos (No LONG, Adet SHORT NOT NULL DEFAULT 3)")} +
           sablonTablolari.mid(6),
       QStringLiteral("\"Bos\" tablosunun \"Adet\" sütununun varsayılan değeri programınkinden farklı (3, olması gereken 0)")},
      {"the program's key made plain under its name",
       QStringList{sablonTablolari[0], QStringLiteral("CREATE INDEX \"Sonuc.Anahtar\" ON Sonuc (Per_Sira_No, Per_Ay)")} +
           sablonTablolari.mid(2),
       QStringLiteral("\"Sonuc\" tablosunda programın \"Sonuc.Anahtar\" tekil dizini yok (ya da tekil değil)")},
      {"the program's key missing where an older database holds a person twice",
       QStringList{sablonTablolari[0],
                   QStringLiteral("INSERT INTO Sonuc (Per_Sira_No, Per_Ay, Per_Net) VALUES (4, 3, 1), (4, 3, 2), (5, 3, 1)"),
                   QStringLiteral("CREATE TABLE Personel_Genel (Per_Sira_No LONG, Per_Ay SHORT, Per_Ad TEXT(20) COLLATE TR, "
                                  "Per_Soyad TEXT(20) COLLATE TR)"),
                   QStringLiteral("INSERT INTO Personel_Genel VALUES (4, 3, 'AYŞE', 'DOĞ')")} +
           sablonTablolari.mid(2),
       QStringLiteral("\"Sonuc\" tablosunda aynı kaydın birden çok satırı var: 4 numaralı personel, 3. ay: 2 satır "
                      "(AYŞE DOĞ)")},
      {"columns and indexes that change no row",
       sonucIle(QStringLiteral("CREATE TABLE Sonuc (Per_Sira_No LONG, Per_Ay SHORT, Per_Net CURRENCY, Per_Ad TEXT(30) "
                               "COLLATE TR, Per_Ek BLOB, Per_Not TEXT(20) COLLATE TR, Per_Onay YESNO NOT NULL DEFAULT 0)")) +
           QStringList{QStringLiteral("CREATE INDEX Net ON Sonuc (Per_Net)")},
       {}},
      {"a name column without a collation",
       sonucIle(QStringLiteral("CREATE TABLE Sonuc (Per_Sira_No LONG, Per_Ay SHORT, Per_Net CURRENCY, Per_Ad TEXT(30), "
                               "Per_Ek BLOB)")),
       QStringLiteral("\"Sonuc\" tablosunun \"Per_Ad\" sütununun sıralama kuralı programınkinden farklı (yok, olması "
                      "gereken TR)")},
      {"a name column in the program's collation, quoted",
       sonucIle(QStringLiteral("CREATE TABLE Sonuc (Per_Sira_No LONG, Per_Ay SHORT, Per_Net CURRENCY, \"Per_Ad\" TEXT(30) "
                               "collate tr, Per_Ek BLOB)")),
       {}},
      {"an amount kept as text",
       sonucIle(QStringLiteral("CREATE TABLE Sonuc (Per_Sira_No LONG, Per_Ay SHORT, Per_Net TEXT(20) COLLATE TR, "
                               "Per_Ad TEXT(30) COLLATE TR, Per_Ek BLOB)")),
       QStringLiteral("\"Sonuc\" tablosunun \"Per_Net\" sütunu programınkinden farklı türde (TEXT(20), olması gereken CURRENCY)")},
      {"a number kept as a binary fraction",
       sonucIle(QStringLiteral("CREATE TABLE Sonuc (Per_Sira_No DOUBLE, Per_Ay SHORT, Per_Net CURRENCY, Per_Ad TEXT(30) "
                               "COLLATE TR, Per_Ek BLOB)")),
       QStringLiteral("\"Sonuc\" tablosunun \"Per_Sira_No\" sütunu programınkinden farklı türde (DOUBLE, olması gereken LONG)")},
      {"a type the schema code does not name, declared otherwise",
       sonucIle(QStringLiteral("CREATE TABLE Sonuc (Per_Sira_No LONG, Per_Ay SHORT, Per_Net CURRENCY, Per_Ad TEXT(30) "
                               "COLLATE TR, Per_Ek REAL)")),
       QStringLiteral("\"Sonuc\" tablosunun \"Per_Ek\" sütunu programınkinden farklı türde (REAL, olması gereken BLOB)")},
      {"the counter as a plain number",
       sablonTablolari.mid(0, sablonTablolari.size() - 1) +
           QStringList{QStringLiteral("CREATE TABLE Sayac (No LONG, Ad TEXT(10) COLLATE TR)")},
       QStringLiteral("\"Sayac\" tablosunun \"No\" sütunu programınkinden farklı türde (LONG, olması gereken COUNTER)")},
      {"a column of the program missing",
       sonucIle(QStringLiteral("CREATE TABLE Sonuc (Per_Sira_No LONG, Per_Ay SHORT, Per_Ad TEXT(30) COLLATE TR, Per_Ek BLOB)")),
       QStringLiteral("\"Sonuc\" tablosunda programın \"Per_Net\" sütunu yok")},
      {"a column every insert fails on",
       sonucIle(QStringLiteral("CREATE TABLE Sonuc (Per_Sira_No LONG, Per_Ay SHORT, Per_Net CURRENCY, Per_Ad TEXT(30) "
                               "COLLATE TR, Per_Ek BLOB, Per_Onay LONG NOT NULL)")),
       QStringLiteral("\"Sonuc\" tablosunda programın oluşturmadığı, boş bırakılamayan ve varsayılan değeri olmayan "
                      "\"Per_Onay\" sütunu")},
      {"a unique index on fewer fields", ekle(QStringLiteral("CREATE UNIQUE INDEX Tek ON Sonuc (Per_Sira_No)")),
       QStringLiteral("\"Sonuc\" tablosunda programın oluşturmadığı \"Tek\" tekil dizini")},
      {"a unique index where the program keeps a plain one", ekle(QStringLiteral("CREATE UNIQUE INDEX Ay ON Sonuc (Per_Ay)")),
       QStringLiteral("\"Sonuc\" tablosunda programın oluşturmadığı \"Ay\" tekil dizini")},
      {"a unique index in another collation", ekle(QStringLiteral("CREATE UNIQUE INDEX KodHarf ON Kod (Kod COLLATE NOCASE)")),
       QStringLiteral("\"Kod\" tablosunda programın oluşturmadığı \"KodHarf\" tekil dizini")},
      {"a partial unique index",
       ekle(QStringLiteral("CREATE UNIQUE INDEX Kosul ON Sonuc (Per_Sira_No, Per_Ay) WHERE Per_Net > 0")),
       QStringLiteral("\"Sonuc\" tablosunda koşullu \"Kosul\" tekil dizini")},
      {"a unique index on an expression", ekle(QStringLiteral("CREATE UNIQUE INDEX Ifade ON Sonuc (Per_Sira_No, Per_Ay + 0)")),
       QStringLiteral("\"Sonuc\" tablosunda ifadeye dayalı \"Ifade\" tekil dizini")},
      {"a unique constraint of the statement",
       sonucIle(QStringLiteral("CREATE TABLE Sonuc (Per_Sira_No LONG, Per_Ay SHORT UNIQUE, Per_Net CURRENCY, Per_Ad "
                               "TEXT(30) COLLATE TR, Per_Ek BLOB)")),
       QStringLiteral("\"Sonuc\" tablosunda programın oluşturmadığı \"UNIQUE (sqlite_autoindex_Sonuc_1)\" tekil dizini")},
  };
  int n = 0;
  for (const Durum& d : durumlar) {
    SCOPED_TRACE(d.ad);
    // The counter gives the cases their own connection and file: fark1, fark2 and so on. A case
    // states its whole schema, so it needs an empty database and not a savepoint.
    const QString baglanti = QStringLiteral("fark%1").arg(++n);
    const Database fark = Database::open(baglanti, yol(baglanti + QStringLiteral(".mdb")), mvx::db::OpenMode::Create);
    for (const QString& sql : d.sql) fark.execute(sql);
    // The order of the arguments matters: first the database being judged, then the template.
    // Swapped, a table the program lacks would count as one missing from the file.
    EXPECT_EQ(genelmodule::SemaFarki(fark, sablon), d.fark);
    Database::close(baglanti);
  }
  // A step that makes such a key unique is refused by SQLite: its text names the rows the same way.
  {
    // This Kod table is made without its unique index; otherwise the repeated A1 could not be
    // inserted.
    const Database iki = Database::open(QStringLiteral("iki"), yol(QStringLiteral("iki.mdb")), mvx::db::OpenMode::Create);
    iki.execute(QStringLiteral("CREATE TABLE Kod (Kod TEXT(10) COLLATE TR, Ad TEXT(40) COLLATE TR)"));
    iki.execute(QStringLiteral("INSERT INTO Kod VALUES ('A1', 'X'), ('A1', 'Y'), ('B', 'Z')"));
    // The table and column are read from SQLite's own error text, "Kod.Kod", and the rows are then
    // counted by that column: A1 occurs twice and is listed, B occurs once and is left out.
    EXPECT_EQ(genelmodule::YinelenenSatirlar(iki, QStringLiteral("UNIQUE constraint failed: Kod.Kod")),
              QStringLiteral("\"Kod\" tablosunda aynı kaydın birden çok satırı var: Kod A1: 2 satır"));
    // An error of another kind names no key, so the answer is empty.
    EXPECT_EQ(genelmodule::YinelenenSatirlar(iki, QStringLiteral("no such table: X")), QString());
    Database::close(QStringLiteral("iki"));
  }
  // Wraps a difference into the sentence shown to the user, with the path in native separators and
  // a full stop added. The difference itself therefore carries none.
  EXPECT_EQ(genelmodule::SemaFarkiMesaji(dosya, QStringLiteral("X")),
            QDir::toNativeSeparators(dosya) + QStringLiteral(" programın oluşturduğu yapıdan farklı: X."));
  // The next test opens a template under the same connection name.
  Database::close(QStringLiteral("sablon"));
}

// A file attached to another connection is read through its schema name.
// A table stated word for word as the template states it has the template's layout; a table
// written otherwise is compared column by column, even when it holds the same columns, and the
// indexes of every table are compared.
TEST_F(SemaNesneleri, ATableStatedAsTheTemplateStatesItIsItsLayoutOthersAreComparedColumnByColumn) {
  // Kisi is made in two steps on purpose. SQLite adds a column by editing the stored CREATE TABLE
  // text, so the template's statement for Kisi ends up with four columns: No, Ad, Tutar and Ek.
  const QStringList sablonTablolari{
      QStringLiteral("CREATE TABLE Kisi (No LONG, Ad TEXT(30) COLLATE TR DEFAULT 'a', Tutar CURRENCY)"),
      QStringLiteral("ALTER TABLE Kisi ADD COLUMN Ek SHORT DEFAULT 0"),
      QStringLiteral("CREATE UNIQUE INDEX \"Kisi.No\" ON Kisi (No)"),
      QStringLiteral("CREATE TABLE Kod (Kod TEXT(10) COLLATE TR)")};
  const Database sablon = Database::open(QStringLiteral("sablon"), yol(QStringLiteral("sablon.mdb")), mvx::db::OpenMode::Create);
  for (const QString& sql : sablonTablolari) sablon.execute(sql);
  // Replaces the first two statements by one. The ALTER TABLE is left out because the given CREATE
  // TABLE must state Ek itself; running both would fail on a duplicate column.
  const auto kisiIle = [&](const QString& kisi) {
    return QStringList{kisi, sablonTablolari[2], sablonTablolari[3]};
  };
  struct Durum {
    const char* ad;
    QStringList sql;  // the database's statements
    QString fark;     // empty: the same layout
  };
  // The case with 'A' against 'a' keeps the ALTER TABLE, so the stored texts differ in that one
  // letter: a text comparison that ignored letter case would take the tables for equal and miss
  // the changed default. The last two cases have Kisi word for word and differ only in indexes,
  // which shows that equal text must not skip the index comparison.
  const Durum durumlar[] = {
      {"stated word for word, with rows",
       sablonTablolari + QStringList{QStringLiteral("INSERT INTO Kisi (No, Ad) VALUES (1, 'X'), (2, 'Y')")}, {}},
      {"the same columns stated otherwise",
       kisiIle(QStringLiteral("create table Kisi ( No long, \"Ad\" TEXT(30) collate TR default 'a', Tutar CURRENCY, "
                              "Ek SHORT DEFAULT 0 )")),
       {}},
      {"stated otherwise, a column missing",
       kisiIle(QStringLiteral("CREATE TABLE Kisi (No LONG, Ad TEXT(30) COLLATE TR DEFAULT 'a', Ek SHORT DEFAULT 0)")),
       QStringLiteral("\"Kisi\" tablosunda programın \"Tutar\" sütunu yok")},
      {"stated otherwise, a column retyped",
       kisiIle(QStringLiteral("CREATE TABLE Kisi (No LONG, Ad TEXT(30) COLLATE TR DEFAULT 'a', Tutar  DOUBLE, Ek SHORT "
                              "DEFAULT 0)")),
       QStringLiteral("\"Kisi\" tablosunun \"Tutar\" sütunu programınkinden farklı türde (DOUBLE, olması gereken CURRENCY)")},
      {"a statement differing only in a default's letter case",
       QStringList{QStringLiteral("CREATE TABLE Kisi (No LONG, Ad TEXT(30) COLLATE TR DEFAULT 'A', Tutar CURRENCY)")} +
           sablonTablolari.mid(1),
       QStringLiteral("\"Kisi\" tablosunun \"Ad\" sütununun varsayılan değeri programınkinden farklı ('A', olması "
                      "gereken 'a')")},
      {"stated word for word, a unique index of its own",
       sablonTablolari + QStringList{QStringLiteral("CREATE UNIQUE INDEX KisiAd ON Kisi (Ad)")},
       QStringLiteral("\"Kisi\" tablosunda programın oluşturmadığı \"KisiAd\" tekil dizini")},
      {"stated word for word, the program's unique index missing",
       QStringList{sablonTablolari[0], sablonTablolari[1], sablonTablolari[3]},
       QStringLiteral("\"Kisi\" tablosunda programın \"Kisi.No\" tekil dizini yok (ya da tekil değil)")},
  };
  int n = 0;
  for (const Durum& d : durumlar) {
    SCOPED_TRACE(d.ad);
    const QString baglanti = QStringLiteral("yazilis%1").arg(++n);
    // This db hides the fixture's member of the same name; the loop body works on the case's own
    // file.
    const Database db = Database::open(baglanti, yol(baglanti + QStringLiteral(".mdb")), mvx::db::OpenMode::Create);
    for (const QString& sql : d.sql) db.execute(sql);
    // The result does not tell which way was taken, by text or by column; it only requires that
    // both ways give the right answer.
    EXPECT_EQ(genelmodule::SemaFarki(db, sablon), d.fark);
    Database::close(baglanti);
  }
  Database::close(QStringLiteral("sablon"));
}

// The check reads the catalogue of one schema at a time. The same connection gives two answers
// here: nothing for its own schema, and the view for the attached one.
TEST_F(SemaNesneleri, AnAttachedFileIsCheckedThroughItsSchema) {
  // A view is enough to tell the two files apart, since everything else in the fixture's database
  // is accepted.
  db.execute(QStringLiteral("CREATE VIEW Ozet AS SELECT 1"));
  // The fixture's connection gives up the file before another one attaches it.
  Database::close(QStringLiteral("yabanci"));
  const Database ana = Database::open(QStringLiteral("ana"), yol(QStringLiteral("ana.mdb")), mvx::db::OpenMode::Create);
  {
    // The inner block ends the attachment's life before the connection it hangs on is closed.
    // Read-only is enough, as the check only reads the catalogue.
    mvx::db::AttachedDatabase diger(ana, QStringLiteral("diger"), dosya, mvx::db::AttachMode::ReadOnly);
    // Without a schema name only the main database is looked at, and "ana" is empty. The view in
    // the attached file must not show up here.
    EXPECT_EQ(genelmodule::YabanciNesne(ana), QString());
    EXPECT_EQ(genelmodule::YabanciNesne(ana, QStringLiteral("diger")), QStringLiteral("\"Ozet\" adlı görünüm"));
  }
  Database::close(QStringLiteral("ana"));
}

}  // namespace
