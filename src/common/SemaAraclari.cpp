/*
 * Changes and inspects tables one step at a time, on top of the schema functions of mvx::db. A
 * caller's type code and size become a column definition through SutunTipi and sutunTanimi, and
 * that definition is what the field functions add or retype. Failures take one of three ways:
 * swallowed by sessizce, turned into false, or thrown to the caller, so which function is called
 * decides whether a failure is seen. Steps that must hold together run inside a UnitOfWork that is
 * committed last. Nothing is remembered between calls; the layout is read again from the database
 * each time.
 */
#include "common/SemaAraclari.h"

#include "common/VeritabaniAc.h"
#include "platform/db/DbError.h"
#include "platform/db/UnitOfWork.h"

#include <QDir>
#include <QUuid>

using mvx::db::ColumnDef;
using mvx::db::ColumnType;
using mvx::db::Database;
using mvx::db::DbError;

namespace Module_Ortak {

namespace {

// Runs a change whose failure the callers pass over ("errors ignored").
template <class F>
void sessizce(F&& f) {
  // A return inside the passed lambda ends only that step. What derives from std::exception stops
  // here without a trace, so a caller that needs the outcome has to test for it afterwards.
  try {
    f();
  } catch (const std::exception&) {
  }
}


// The column a type code and size stand for; throws DbError (Usage) for an unknown code.
ColumnDef sutunTanimi(const Database& db, const QString& alan, int tipKodu, int boyut) {
  const auto tip = SutunTipi(tipKodu);
  if (!tip)
    throw DbError(DbError::Kind::Usage, db.filePath(), {},
                  QStringLiteral("bilinmeyen alan türü kodu %1 (%2)").arg(tipKodu).arg(alan));
  ColumnDef c;
  c.name = alan;
  c.type = *tip;
  // A Text field without a size gets the widest one rather than losing characters.
  const int uzunluk = boyut & 0xFF;
  // Only the low eight bits reach this line: 50 stays 50, 300 becomes 44, and both 0 and 256
  // become 0 and so 255. The other types carry size 0, whatever the caller gave.
  c.size = *tip == ColumnType::Text ? (uzunluk > 0 ? uzunluk : 255) : 0;
  return c;
}

}  // namespace

std::optional<ColumnType> SutunTipi(int tipKodu) {
  switch (tipKodu) {
    case dbBoolean: return ColumnType::YesNo;
    case dbByte: return ColumnType::Byte;
    case dbInteger: return ColumnType::Short;
    case dbLong: return ColumnType::Long;
    case dbCurrency: return ColumnType::Currency;
    case dbSingle: return ColumnType::Single;
    case dbDouble: return ColumnType::Double;
    case dbDate: return ColumnType::DateTime;
    case dbText: return ColumnType::Text;
    // The codes have a gap: 9 lies between dbDate and dbText and ends here like any unknown
    // number. sutunTanimi turns the empty result into a Usage error.
    default: return std::nullopt;
  }
}

// ---- tests ----------------------------------------------------------------------------------

bool FieldExists(const Database& db, const QString& tablo, const QString& alan) {
  try {
    return mvx::db::columnExists(db, tablo, alan);
  } catch (const std::exception&) {
    // A failed read looks the same as a missing field, so RenameFieldIfExists then gives false
    // without trying the rename.
    return false;
  }
}

bool IndexExists(const Database& db, const QString& tablo, const QString& indeks) {
  try {
    return mvx::db::indexExists(db, tablo, indeks);
  } catch (const std::exception&) {
    return false;
  }
}

bool TableExists(const Database& db, const QString& tablo) {
  return mvx::db::tableExists(db, tablo, Qt::CaseSensitive);
}

bool QueryExists(const Database& db, const QString& sorgu) {
  // The selected 1 carries no meaning of its own: a valid result means a row was found. COLLATE
  // BINARY keeps the match exact in letter case.
  return db.lookup(QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = 'view' AND name = ? "
                                  "COLLATE BINARY"),
                   {sorgu})
      .isValid();
}

bool FieldSizeIs(const Database& db, const QString& tablo, const QString& alan, int boyut) {
  try {
    const auto tablo_ = mvx::db::readTable(db, tablo);
    if (!tablo_) return false;
    const auto* c = tablo_->column(alan);
    if (!c) return false;
    // Compares by the older engine's sizes, not the stored ones: a Long field answers to 4, a Text
    // field of 50 characters to 50.
    const int size = Module_Ortak::AlanBoyutu(*c);
    return size == boyut;
  } catch (const std::exception&) {
    return false;
  }
}

// ---- fields -----------------------------------------------------------------------------------

void AddField(const Database& db, const QString& tablo, const QString& alan, int tipKodu,
              int boyut, std::optional<bool> /*bosMetinOlur*/, const QString& yeniTablo) {
  sessizce([&] {
    // Built before anything is looked up, so an unknown type code ends the step with the database
    // untouched.
    const ColumnDef c = sutunTanimi(db, alan, tipKodu, boyut);
    if (!yeniTablo.isEmpty()) {
      // In this branch tablo is not consulted. A table that already exists gets nothing, even if
      // it lacks the field; adding to it takes a call without yeniTablo.
      if (mvx::db::tableExists(db, yeniTablo)) return;
      mvx::db::createTable(db, mvx::db::TableDef{yeniTablo, {c}, {}});
      return;
    }
    if (!mvx::db::tableExists(db, tablo) || mvx::db::columnExists(db, tablo, alan)) return;
    mvx::db::addColumn(db, tablo, c);
  });
}

void AddFieldEx(const Database& db, const QString& tablo, const QString& alan, int tipKodu,
                int boyut, bool /*bosMetinOlur*/, bool sayac, const QVariant& ilkDeger) {
  sessizce([&] {
    if (!mvx::db::tableExists(db, tablo) || mvx::db::columnExists(db, tablo, alan)) return;
    ColumnDef c = sutunTanimi(db, alan, tipKodu, boyut);
    // The counter replaces the type only after sutunTanimi has accepted tipKodu, so even a counter
    // needs a known type code or the step is dropped.
    if (sayac) {
      c.type = ColumnType::Counter;
      c.size = 0;
    }
    // The field and its first value arrive together, or neither does.
    mvx::db::UnitOfWork work(db);
    mvx::db::addColumn(db, tablo, c);
    // A counter numbers its rows itself, so a first value given with it is ignored. The UPDATE has
    // no WHERE because every existing row is to get the value, and it must follow addColumn, which
    // creates the field it names.
    if (ilkDeger.isValid() && !sayac)
      db.execute(QStringLiteral("UPDATE %1 SET %2 = ?")
                     .arg(mvx::db::checkedTable(db, tablo),
                          mvx::db::checkedColumn(db, tablo, alan)),
                 {ilkDeger});
    // An exception in either step skips this line, and the work object goes out of scope
    // uncommitted before sessizce swallows the error.
    work.commit();
  });
}

void DeleteField(const Database& db, const QString& tablo, const QString& alan) {
  sessizce([&] { mvx::db::dropColumn(db, tablo, alan); });
}

void DeleteField2(const Database& db, const QString& tablo, const QString& alan) {
  DeleteField(db, tablo, alan);
}

void RenameField(const Database& db, const QString& tablo, const QString& alan,
                 const QString& yeniAd) {
  // Not wrapped in sessizce, unlike DeleteField: the caller must be ready for the exception.
  mvx::db::renameColumn(db, tablo, alan, yeniAd);
}

bool RenameFieldIfExists(const Database& db, const QString& tablo, const QString& alan,
                         const QString& yeniAd) {
  if (!FieldExists(db, tablo, alan)) return false;
  try {
    mvx::db::renameColumn(db, tablo, alan, yeniAd);
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

void ChangeFieldType(const Database& db, const QString& tablo, const QString& alan, int tipKodu,
                     int boyut, bool /*bosMetinOlur*/) {
  const auto info = mvx::db::readTable(db, tablo);
  if (!info) return;
  // Comes after the table test and before the field test: with the table missing an unknown code
  // passes unnoticed, otherwise it throws even if the field is there.
  const ColumnDef yeni = sutunTanimi(db, alan, tipKodu, boyut);
  const auto* c = info->column(alan);
  if (!c) {
    mvx::db::addColumn(db, tablo, yeni);
    return;
  }
  // Spares the retyping when the step is repeated on a database that already has the change.
  if (c->type == yeni.type && c->size == yeni.size) return;
  try {
    mvx::db::retypeColumn(db, tablo, alan, yeni);
  } catch (const DbError& e) {
    // Only a conversion failure is reworded. The new error keeps the file, statement and SQLite
    // code of the first and adds the table, the field and the wanted type; other kinds go on as
    // they came.
    if (e.kind() != DbError::Kind::Conversion) throw;
    throw DbError(DbError::Kind::Conversion, e.file(), e.statement(),
                  QStringLiteral("%1.%2 alanı %3 türüne çevrilemedi: %4")
                      .arg(tablo, alan, mvx::db::declaredTypeName(yeni.type, yeni.size),
                           e.sqliteMessage()),
                  e.sqliteCode());
  }
}

void CopyFieldPosition(const Database& db, const QString& tablo, const QString& kaynak,
                       const QString& hedef) {
  sessizce([&] {
    const auto info = mvx::db::readTable(db, tablo);
    if (!info) return;
    const auto* k = info->column(kaynak);
    const auto* h = info->column(hedef);
    // Naming the same field as source and target also ends here, since the positions are equal.
    if (!k || !h || k->position == h->position) return;
    mvx::db::moveColumn(db, tablo, hedef, k->position);
  });
}

bool CopyColumn(const Database& db, const QString& tablo, const QString& kaynak,
                const QString& hedef) {
  try {
    const auto info = mvx::db::readTable(db, tablo);
    if (!info) return false;
    const auto* k = info->column(kaynak);
    const auto* h = info->column(hedef);
    if (!k || !h) return false;
    // MVX_CONVERT fails the statement on the first value that does not convert, as the copy of
    // the older engine did with its fail-on-error option.
    const QString deger =
        h->type == ColumnType::Counter || h->type == ColumnType::Other
            ? mvx::db::quoteIdentifier(k->name)
            : QStringLiteral("MVX_CONVERT(%1, %2, %3)")
                  .arg(mvx::db::quoteIdentifier(k->name))
                  .arg(int(h->type))
                  .arg(h->size);
    mvx::db::UnitOfWork work(db);
    // Both names are taken from the columns just read, in the table's own spelling. For a Text
    // target of 50 the new value is MVX_CONVERT(source, type number, 50); a Counter or Other
    // target takes the source value unconverted.
    db.execute(QStringLiteral("UPDATE %1 SET %2 = %3")
                   .arg(mvx::db::quoteIdentifier(info->name), mvx::db::quoteIdentifier(h->name),
                        deger));
    work.commit();
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

// ---- indexes and tables ---------------------------------------------------------------------

bool CreateIndex(const Database& db, const QString& tablo, const QString& indeks, bool birincil,
                 bool tekil, bool gerekli, const QString& alanlar) {
  try {
    mvx::db::IndexDef def;
    def.name = indeks;
    def.primary = birincil;
    // A primary index is unique whatever tekil says.
    def.unique = tekil || birincil;
    def.required = gerekli;
    // "Ay Kodu" gives Ay, then Kodu, and doubled blanks add no empty field. A field whose name
    // contains a blank cannot be given this way.
    for (const QString& alan : alanlar.split(u' ', Qt::SkipEmptyParts)) {
      // Checked here: SQLite would take a quoted name it does not know for a text constant.
      if (!mvx::db::columnExists(db, tablo, alan)) return false;
      def.fields.append(mvx::db::IndexField{alan, false});
    }
    // An empty or blank alanlar names no field and so gives false before the database is asked for
    // an index.
    if (def.fields.isEmpty()) return false;
    mvx::db::createIndex(db, tablo, def);
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

void DeleteIndex(const Database& db, const QString& tablo, const QString& indeks) {
  sessizce([&] { mvx::db::dropIndex(db, tablo, indeks); });
}

void RenameTable(const Database& db, const QString& tablo, const QString& yeniAd) {
  sessizce([&] { mvx::db::renameTable(db, tablo, yeniAd); });
}

void DropTable(const Database& db, const QString& tablo) {
  // The caller gets no sign of a failure; TableExists tells afterwards whether the table is gone.
  sessizce([&] { mvx::db::dropTable(db, tablo); });
}

void ResetTableFromTemplate(const Database& hedef, const QString& sablonDosyasi,
                            const QString& tablo) {
  // The template is opened and read before the target changes: a missing or damaged template,
  // or a table missing on either side, leaves the target as it was.
  const QString baglanti = QStringLiteral("mvx_sablon_") + QUuid::createUuid().toString(QUuid::Id128);
  // Declared before sablon, so it is destroyed after it and closes the connection on every way
  // out, including a throw from open. The random part of the name keeps this connection apart from
  // others open at the time.
  struct Kapat {
    QString ad;
    ~Kapat() { Database::close(ad); }
  } kapat{baglanti};
  const Database sablon = Database::open(baglanti, sablonDosyasi, mvx::db::OpenMode::ReadOnly);

  const auto kaynak = mvx::db::readTable(sablon, tablo);
  if (!kaynak)
    throw DbError(DbError::Kind::NoSuchObject, sablon.filePath(), {},
                  QStringLiteral("şablonda %1 tablosu yok").arg(tablo));
  const auto hedefTablo = mvx::db::readTable(hedef, tablo);
  if (!hedefTablo)
    throw DbError(DbError::Kind::NoSuchObject, hedef.filePath(), {},
                  QStringLiteral("%1 tablosu yok").arg(tablo));

  // Columns by name: those of the target that the template has too.
  QStringList hedefAdlari, kaynakAdlari, yerTutucular;
  // The three lists grow together, so one index means the same column in each. With A, B, C in the
  // target and A, C, D in the template the statement inserts (A, C) with two placeholders; D is
  // not read and B is left to its default or NULL.
  for (const auto& c : hedefTablo->columns) {
    const auto* s = kaynak->column(c.name);
    if (!s) {
      // A required column without a default would make the inserts fail, so it is refused here,
      // before the DELETE. A counter is exempt because it numbers itself.
      if (c.notNull && c.defaultSql.isEmpty() && c.type != ColumnType::Counter)
        throw DbError(DbError::Kind::NoSuchObject, sablon.filePath(), {},
                      QStringLiteral("şablonun %1 tablosunda %2 alanı yok").arg(tablo, c.name));
      continue;
    }
    hedefAdlari << mvx::db::quoteIdentifier(c.name);
    kaynakAdlari << mvx::db::quoteIdentifier(s->name);
    yerTutucular << QStringLiteral("?");
  }
  if (hedefAdlari.isEmpty())
    throw DbError(DbError::Kind::NoSuchObject, sablon.filePath(), {},
                  QStringLiteral("şablonun %1 tablosunda ortak alan yok").arg(tablo));

  const QString ad = mvx::db::quoteIdentifier(hedefTablo->name);
  const QString ekle = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                           .arg(ad, hedefAdlari.join(u", "), yerTutucular.join(u", "));
  const int n = int(hedefAdlari.size());

  mvx::db::UnitOfWork work(hedef);
  // The old rows go first so that the template's rows cannot collide with them on a key.
  hedef.execute(QStringLiteral("DELETE FROM ") + ad);
  for (auto c = sablon.query(QStringLiteral("SELECT %1 FROM %2 ORDER BY rowid")
                                 .arg(kaynakAdlari.join(u", "),
                                      mvx::db::quoteIdentifier(kaynak->name)));
       c.next();) {
    mvx::db::Params p;
    // Value i of the template row fills placeholder i, which holds because the SELECT and the
    // INSERT were built from the parallel lists.
    for (int i = 0; i < n; ++i) p.add(c.value(i));
    hedef.execute(ekle, p);
  }
  // An error while reading the template or inserting skips this commit, so the DELETE does not
  // last either.
  work.commit();
}

}  // namespace Module_Ortak

namespace Module_Ortak {

int AlanBoyutu(const mvx::db::ColumnInfo& alan) {
  // There is no default label, which lets a compiler warn when a column type has no case; at run
  // time such a type falls through to 0.
  switch (alan.type) {
    case ColumnType::YesNo:
    case ColumnType::Byte: return 1;
    case ColumnType::Short: return 2;
    case ColumnType::Long:
    case ColumnType::Single:
    case ColumnType::Counter: return 4;
    case ColumnType::Currency:
    case ColumnType::Double:
    case ColumnType::DateTime: return 8;
    case ColumnType::Text: return alan.size;
    case ColumnType::Memo:
    case ColumnType::Other: return 0;
  }
  return 0;
}

}  // namespace Module_Ortak
