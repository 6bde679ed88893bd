#pragma once
// A database as text, for tests that compare a database before and after a step: every table's
// definition and indexes, then its rows in row order (NULL shown as <null>). Two dumps are equal
// exactly when layout and contents are.

#include <QString>
#include <QStringList>

#include "platform/db/Database.h"
#include "platform/db/Schema.h"

namespace mvx::test {

// `yalniz`: only these tables (all when empty). `semaTablosu`: include the program's own
// metadata tables (MVX_...).
inline QString veritabaniDokumu(const mvx::db::Database& db, const QStringList& yalniz = {},
                                bool semaTablosu = true) {
  QString s;
  for (const QString& tablo : mvx::db::tableNames(db)) {
    if (!yalniz.isEmpty() && !yalniz.contains(tablo, Qt::CaseInsensitive)) continue;
    if (!semaTablosu && tablo.startsWith(u"MVX_")) continue;
    const auto t = mvx::db::readTable(db, tablo);
    s += QStringLiteral("[%1]\n").arg(t->name);
    for (const auto& c : t->columns)
      s += QStringLiteral(" %1 %2%3\n")
               .arg(c.name, c.declaredType, c.notNull ? QStringLiteral(" NOT NULL") : QString());
    for (const auto& i : t->indexes) {
      QStringList alanlar;
      for (const auto& f : i.fields)
        alanlar << (f.descending ? f.column + QStringLiteral(" DESC") : f.column);
      s += QStringLiteral(" index %1(%2) u%3p%4r%5\n")
               .arg(i.name, alanlar.join(u','))
               .arg(i.unique)
               .arg(i.primary)
               .arg(i.required);
    }
    for (auto c = db.query(QStringLiteral("SELECT * FROM %1 ORDER BY rowid").arg(mvx::db::quoteIdentifier(tablo)));
         c.next();) {
      QStringList v;
      for (int i = 0; i < c.columnCount(); ++i)
        v << (c.isNull(i) ? QStringLiteral("<null>") : c.value(i).toString());
      s += QStringLiteral("  ") + v.join(u'|') + u'\n';
    }
  }
  return s;
}

}  // namespace mvx::test
