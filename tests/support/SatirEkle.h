#pragma once
// A row of a test's fixture: the columns given by name, their values bound.

#include <QStringList>
#include <QVariantMap>

#include "platform/db/Database.h"
#include "support/Fikstur.h"

namespace mvx::test {

inline void tabloyaSatirEkle(const mvx::db::Database& db, const QString& tablo, const QVariantMap& sutunlar) {
  QStringList adlar;
  mvx::db::Params p;
  for (auto it = sutunlar.begin(); it != sutunlar.end(); ++it) {
    adlar << it.key();
    p.add(it.value());
  }
  Fikstur(db).execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                 .arg(tablo, adlar.join(u','), QStringList(adlar.size(), QStringLiteral("?")).join(u',')),
             p);
}

// The three institutions of the all-institution fixtures in Okullar, all of duty group 1:
// 1 "BİRİNCİ OKUL", 2 "İKİNCİ OKUL", 3 "ÜÇÜNCÜ OKUL".
inline void ucOkulEkle(const mvx::db::Database& sabit) {
  tabloyaSatirEkle(sabit, QStringLiteral("Okullar"), {{"OkulNo", 1}, {"OkulAdi", "BİRİNCİ OKUL"}, {"GorevGrubu", 1}});
  tabloyaSatirEkle(sabit, QStringLiteral("Okullar"), {{"OkulNo", 2}, {"OkulAdi", "İKİNCİ OKUL"}, {"GorevGrubu", 1}});
  tabloyaSatirEkle(sabit, QStringLiteral("Okullar"), {{"OkulNo", 3}, {"OkulAdi", "ÜÇÜNCÜ OKUL"}, {"GorevGrubu", 1}});
}

}  // namespace mvx::test
