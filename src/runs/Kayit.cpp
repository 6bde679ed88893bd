/*
 * Copies a database row into a map keyed by lower-case column name, so that its values can be read
 * by type after the cursor has moved on or gone.
 */
#include "runs/Kayit.h"

#include <QDate>
#include <stdexcept>

#include "common/Okuyucular.h"

namespace HesapSonuclari {

Kayit::Kayit(const mvx::db::Cursor& c) {
  const int n = c.columnCount();
  degerler_.reserve(n);
  // Per_Net is stored as per_net, the form deger looks up. If a query returns two columns of one
  // name, the later value replaces the earlier.
  for (int i = 0; i < n; ++i) degerler_.insert(c.columnName(i).toLower(), c.value(i));
}

Para Kayit::tutar(const QString& sutun) const { return MGenel::NullToCurrency(deger(sutun)); }

QString Kayit::metin(const QString& sutun) const { return MGenel::NullToTrimmedString(deger(sutun)); }

bool Kayit::bayrak(const QString& sutun) const { return MGenel::NullToBoolean(deger(sutun)); }

QDate Kayit::tarih(const QString& sutun) const {
  const std::optional<QDate> t = mvx::common::degerTarih(deger(sutun));
  return t ? *t : QDate();
}

std::optional<Kayit> KayitBul(const mvx::db::Database& db, const QString& sql, const mvx::db::Params& p) {
  mvx::db::Cursor c = db.query(sql, p);
  if (!c.next()) return std::nullopt;
  return Kayit(c);
}

std::optional<Kayit> KisiSatiri(const mvx::db::Database& db, const QString& tablo, qint32 kisiNo, int ay) {
  static const QStringList tablolar{QStringLiteral("Personel_Genel"), QStringLiteral("Personel_Aylik_Hesap"),
                                    QStringLiteral("Personel_Kistel")};
  // A table name cannot be bound as a parameter and is joined into the SQL text, so it must match
  // this list first. Another name throws, which keeps it apart from a missing row (std::nullopt).
  if (!tablolar.contains(tablo, Qt::CaseInsensitive)) throw std::invalid_argument("not a payroll table keyed by person and month");
  return KayitBul(db, QStringLiteral("SELECT * FROM ") + tablo + QStringLiteral(" WHERE Per_Sira_No = ? AND Per_Ay = ?"),
                  {kisiNo, ay});
}

}  // namespace HesapSonuclari
