#include "closing/Kopyalama.h"

#include <QHash>

#include "platform/db/Schema.h"

namespace Kapanis {

namespace {

using mvx::db::ColumnType;
using mvx::db::Database;
using mvx::db::DbError;

mvx::db::TableInfo tablo(const Database& db, const QString& ad) {
  std::optional<mvx::db::TableInfo> bilgi = mvx::db::readTable(db, ad);
  if (!bilgi)
    throw DbError(DbError::Kind::NoSuchObject, db.filePath(), QString(), QStringLiteral("no such table: %1").arg(ad));
  return *bilgi;
}

// The value of `degerler` under `ad` regardless of case.
std::optional<QVariant> degerBul(const QVariantMap& degerler, const QString& ad) {
  for (auto it = degerler.begin(); it != degerler.end(); ++it)
    if (it.key().compare(ad, Qt::CaseInsensitive) == 0) return it.value();
  return std::nullopt;
}

}  // namespace

qint64 SatirlariKopyala(const Database& db, const QString& ad, const QString& kosul, const QVariantList& parametreler,
                        const QVariantMap& yeniDegerler) {
  const mvx::db::TableInfo t = tablo(db, ad);
  QStringList hedef, kaynak;
  mvx::db::Params p;
  for (const mvx::db::ColumnInfo& s : t.columns) {
    if (s.type == ColumnType::Counter) continue;
    const QString sutun = mvx::db::quoteIdentifier(s.name);
    hedef << sutun;
    if (const std::optional<QVariant> v = degerBul(yeniDegerler, s.name)) {
      kaynak << QStringLiteral("?");
      p.add(*v);
    } else {
      kaynak << sutun;
    }
  }
  for (const QVariant& v : parametreler) p.add(v);
  const QString adi = mvx::db::quoteIdentifier(t.name);
  return db.execute(QStringLiteral("INSERT INTO %1 (%2) SELECT %3 FROM %1 WHERE %4 ORDER BY rowid")
                        .arg(adi, hedef.join(u','), kaynak.join(u','), kosul),
                    p);
}

void SatirEkle(const Database& db, const QString& ad, const QVariantMap& satir) {
  const mvx::db::TableInfo t = tablo(db, ad);
  QHash<QString, QVariant> kucuk;
  for (auto it = satir.begin(); it != satir.end(); ++it) kucuk.insert(it.key().toLower(), it.value());
  QStringList sutunlar, yerler;
  mvx::db::Params p;
  for (const mvx::db::ColumnInfo& s : t.columns) {
    if (s.type == ColumnType::Counter) continue;
    const auto v = kucuk.constFind(s.name.toLower());
    if (v == kucuk.constEnd()) continue;
    sutunlar << mvx::db::quoteIdentifier(s.name);
    yerler << QStringLiteral("?");
    p.add(*v);
  }
  db.execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                 .arg(mvx::db::quoteIdentifier(t.name), sutunlar.join(u','), yerler.join(u',')),
             p);
}

QVariantMap SatirOku(const mvx::db::Cursor& c) {
  QVariantMap m;
  for (int i = 0; i < c.columnCount(); ++i) m.insert(c.columnName(i), c.value(i));
  return m;
}

}  // namespace Kapanis
