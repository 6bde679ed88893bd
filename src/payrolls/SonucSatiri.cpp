#include "payrolls/SonucSatiri.h"

#include "common/Okuyucular.h"

SonucSatiri::SonucSatiri(const mvx::db::Cursor& c) {
  const int n = c.columnCount();
  degerler_.reserve(n);
  for (int i = 0; i < n; ++i) degerler_.insert(c.columnName(i).toLower(), c.value(i));
}

QVariant SonucSatiri::deger(const QString& sutun) const { return degerler_.value(sutun.toLower()); }

Para SonucSatiri::tutar(const QString& sutun) const { return MGenel::NullToCurrency(deger(sutun)); }

Para SonucSatiri::toplam(const QStringList& sutunlar) const {
  Para t;
  for (const QString& s : sutunlar) t += tutar(s);
  return t;
}

qint64 SonucSatiri::sayi(const QString& sutun) const { return tutar(sutun).wholePart(); }

QString SonucSatiri::metin(const QString& sutun) const { return MGenel::NullToTrimmedString(deger(sutun)); }

QList<SonucSatiri> SonucSatirlari(const mvx::db::Database& db, const QString& sql, const mvx::db::Params& p) {
  QList<SonucSatiri> satirlar;
  for (mvx::db::Cursor c = db.query(sql, p); c.next();) satirlar.append(SonucSatiri(c));
  return satirlar;
}

std::optional<SonucSatiri> SonucSatiriBul(const mvx::db::Database& db, const QString& sql, const mvx::db::Params& p) {
  mvx::db::Cursor c = db.query(sql, p);
  if (!c.next()) return std::nullopt;
  return SonucSatiri(c);
}
