#pragma once
// One row of a result table (salary, partial month, promotion, extra lessons, overtime) read by
// column name, the way the printouts read them: Null, a value that is no number, and a column the
// table does not have (yet) read as 0. Amounts are read through MGenel::NullToCurrency, so the
// overtime table's text columns ("1.234,56") read as their amounts too.
//
//   for (const SonucSatiri& s : SonucSatirlari(db, "SELECT * FROM Personel_Terfii WHERE Per_Ay = ?", {ay}))
//     toplam += s.tutar("Per_Toplam");

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>
#include <optional>

#include "platform/db/Database.h"
#include "platform/money/Para.h"

class SonucSatiri {
 public:
  // The places of a result's columns by name, made once for all rows of a query.
  class Sutunlar;

  SonucSatiri() = default;
  // The current row of the cursor.
  explicit SonucSatiri(const mvx::db::Cursor& c);
  // The same, with the column places of the cursor's query made before.
  SonucSatiri(const mvx::db::Cursor& c, std::shared_ptr<const Sutunlar> sutunlar);

  // The column's value; an invalid QVariant when the row has no such column.
  QVariant deger(const QString& sutun) const;
  // The column read as an amount; 0 for Null, no number, or a missing column.
  Para tutar(const QString& sutun) const;
  // The sum of several columns.
  Para toplam(const QStringList& sutunlar) const;
  // The column as a whole number (amount's whole part); 0 when missing.
  qint64 sayi(const QString& sutun) const;
  // The column as trimmed text; empty when missing.
  QString metin(const QString& sutun) const;
  bool bos() const { return degerler_.isEmpty(); }

  // The column places of the cursor's result.
  static std::shared_ptr<const Sutunlar> sutunlariOku(const mvx::db::Cursor& c);

 private:
  const QVariant* bul(const QString& sutun) const;

  std::shared_ptr<const Sutunlar> sutunlar_;
  QList<QVariant> degerler_;  // by column place
};

// Every row a SELECT gives. Database errors throw mvx::db::DbError.
QList<SonucSatiri> SonucSatirlari(const mvx::db::Database& db, const QString& sql, const mvx::db::Params& p = {});
// The first row, or std::nullopt.
std::optional<SonucSatiri> SonucSatiriBul(const mvx::db::Database& db, const QString& sql,
                                          const mvx::db::Params& p = {});
