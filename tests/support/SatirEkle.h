#pragma once
// A row of a test's fixture: the columns given by name, their values bound.

#include <QStringList>
#include <QVariantMap>

#include "platform/db/Database.h"

namespace mvx::test {

inline void tabloyaSatirEkle(const mvx::db::Database& db, const QString& tablo, const QVariantMap& sutunlar) {
  QStringList adlar;
  mvx::db::Params p;
  for (auto it = sutunlar.begin(); it != sutunlar.end(); ++it) {
    adlar << it.key();
    p.add(it.value());
  }
  db.execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                 .arg(tablo, adlar.join(u','), QStringList(adlar.size(), QStringLiteral("?")).join(u',')),
             p);
}

}  // namespace mvx::test
