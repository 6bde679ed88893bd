#pragma once
// One row of a payroll table (Personel_Genel, Personel_Aylik_Hesap, Personel_Kistel, ...) read by
// column name. Null, a value that is no number and a column an older database lacks read as 0,
// an empty text or false, so that a screen or a comparison reading such a row goes on with the
// value it would have shown for an empty field.

#include <QHash>
#include <QString>
#include <QVariant>
#include <optional>

#include "platform/db/Database.h"
#include "platform/money/Para.h"

namespace HesapSonuclari {

class Kayit {
 public:
  Kayit() = default;
  // The current row of the cursor.
  explicit Kayit(const mvx::db::Cursor& c);

  // The column's value; an invalid QVariant when the row has no such column.
  QVariant deger(const QString& sutun) const { return degerler_.value(sutun.toLower()); }
  bool sutunVar(const QString& sutun) const { return degerler_.contains(sutun.toLower()); }
  // Read as an amount (MGenel::NullToCurrency).
  Para tutar(const QString& sutun) const;
  // Read as a number through the amount reader.
  double sayi(const QString& sutun) const { return tutar(sutun).toDouble(); }
  // Read as trimmed text (MGenel::NullToTrimmedString).
  QString metin(const QString& sutun) const;
  // Read as a flag (MGenel::NullToBoolean).
  bool bayrak(const QString& sutun) const;
  // The column as a valid date, or an invalid one.
  QDate tarih(const QString& sutun) const;

  // Sets a column (tests and the screens' edits of a row in memory).
  void ayarla(const QString& sutun, const QVariant& deger) { degerler_.insert(sutun.toLower(), deger); }

 private:
  QHash<QString, QVariant> degerler_;  // column name in lower case -> value
};

// The first row of the query, or std::nullopt. Database errors throw mvx::db::DbError.
std::optional<Kayit> KayitBul(const mvx::db::Database& db, const QString& sql, const mvx::db::Params& p = {});

// The person's row of month `ay` in `tablo` (keyed by Per_Sira_No and Per_Ay); `tablo` must be
// one of the payroll tables keyed so.
std::optional<Kayit> KisiSatiri(const mvx::db::Database& db, const QString& tablo, qint32 kisiNo, int ay);

}  // namespace HesapSonuclari
