/*
 * Keeps key and text pairs in a table inside the database itself and builds two records on them:
 * the schema version and the marks of finished one-time work. Reads go through SemaDegeri, which
 * creates nothing; writes go through SemaDegeriYaz, which makes the table first.
 */
#include "schema/SemaSurumu.h"

#include "platform/db/Schema.h"

#include <QDate>

namespace Sema {

namespace {

// The SQL texts below spell this name out, so renaming the table means changing them too.
const QString kTablo = QString::fromLatin1(kSemaTablosu);
const QString kSurumAnahtari = QStringLiteral("SemaSurumu");
const QString kBirKezOneki = QStringLiteral("BirKez:");

void tabloyuHazirla(const mvx::db::Database& db) {
  if (mvx::db::tableExists(db, kTablo)) return;
  using mvx::db::ColumnType;
  mvx::db::TableDef def{kTablo,
                        {{QStringLiteral("Anahtar"), ColumnType::Text, 50},
                         {QStringLiteral("Deger"), ColumnType::Text, 255}},
                        {}};
  // ON CONFLICT (Anahtar) in SemaDegeriYaz needs this unique key; SQLite rejects the statement
  // without it.
  def.indexes = {mvx::db::primaryKey({"Anahtar"})};
  mvx::db::createTable(db, def);
}

}  // namespace

QString SemaDegeri(const mvx::db::Database& db, const QString& anahtar) {
  if (!mvx::db::tableExists(db, kTablo)) return {};
  return db.lookup(QStringLiteral("SELECT Deger FROM MVX_SEMA WHERE Anahtar = ?"), {anahtar})
      .toString();
}

void SemaDegeriYaz(const mvx::db::Database& db, const QString& anahtar, const QString& deger) {
  tabloyuHazirla(db);
  db.execute(QStringLiteral("INSERT INTO MVX_SEMA (Anahtar, Deger) VALUES (?, ?) "
                            "ON CONFLICT (Anahtar) DO UPDATE SET Deger = excluded.Deger"),
             {anahtar, deger});
}

int KayitliSurum(const mvx::db::Database& db) {
  // Empty or non-numeric text converts to 0, which is older than kSemaSurumu.
  return SemaDegeri(db, kSurumAnahtari).toInt();
}

void SurumKaydet(const mvx::db::Database& db, int surum) {
  SemaDegeriYaz(db, kSurumAnahtari, QString::number(surum));
}

bool BirKezYapildi(const mvx::db::Database& db, const QString& ad) {
  // Only the presence of text counts; the stored date is not compared.
  return !SemaDegeri(db, kBirKezOneki + ad).isEmpty();
}

void BirKezKaydet(const mvx::db::Database& db, const QString& ad) {
  SemaDegeriYaz(db, kBirKezOneki + ad, QDate::currentDate().toString(Qt::ISODate));
}

}  // namespace Sema
