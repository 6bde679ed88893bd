/*
 * Copies query rows out of a cursor and reads their cells by column name. A row holds its values
 * by position and shares a name-to-position table with the other rows of its query; the typed
 * readers all find their cell through bul, which is where a missing column is recognised.
 */
#include "payrolls/SonucSatiri.h"

#include "common/Okuyucular.h"

// A name finds its column whatever its letter case; of columns whose names differ only in case
// the last one is found. The names as the query gives them are found without folding the case.
class SonucSatiri::Sutunlar {
 public:
  // Takes two passes because the winner among names differing only in case is known after the last
  // column. With "Tutar" at 0 and "TUTAR" at 3, both exact names and any other spelling lead to 3.
  explicit Sutunlar(const mvx::db::Cursor& c) {
    const int n = c.columnCount();
    QStringList adlar;
    for (int i = 0; i < n; ++i) {
      adlar << c.columnName(i);
      kucuk_.insert(adlar.back().toLower(), i);
    }
    for (const QString& ad : adlar) aynen_.insert(ad, kucuk_.value(ad.toLower()));
  }
  int yer(const QString& sutun) const {
    if (const auto it = aynen_.constFind(sutun); it != aynen_.constEnd()) return *it;
    return kucuk_.value(sutun.toLower(), -1);
  }

 private:
  QHash<QString, int> aynen_, kucuk_;
};

std::shared_ptr<const SonucSatiri::Sutunlar> SonucSatiri::sutunlariOku(const mvx::db::Cursor& c) {
  return std::make_shared<const Sutunlar>(c);
}

SonucSatiri::SonucSatiri(const mvx::db::Cursor& c) : SonucSatiri(c, sutunlariOku(c)) {}

// The table must come from the same query as the cursor, because its positions index the values
// copied here.
SonucSatiri::SonucSatiri(const mvx::db::Cursor& c, std::shared_ptr<const Sutunlar> sutunlar)
    : sutunlar_(std::move(sutunlar)) {
  const int n = c.columnCount();
  degerler_.reserve(n);
  for (int i = 0; i < n; ++i) degerler_.append(c.value(i));
}

// The pointer leads into this row's own values and is good only while the row lives unchanged. A
// default-constructed row has no table and finds nothing.
const QVariant* SonucSatiri::bul(const QString& sutun) const {
  if (!sutunlar_) return nullptr;
  const int i = sutunlar_->yer(sutun);
  return i >= 0 && i < degerler_.size() ? &degerler_[i] : nullptr;
}

QVariant SonucSatiri::deger(const QString& sutun) const {
  const QVariant* d = bul(sutun);
  return d ? *d : QVariant();
}

Para SonucSatiri::tutar(const QString& sutun) const {
  const QVariant* d = bul(sutun);
  return d ? MGenel::NullToCurrency(*d) : MGenel::NullToCurrency(QVariant());
}

Para SonucSatiri::toplam(const QStringList& sutunlar) const {
  Para t;
  for (const QString& s : sutunlar) t += tutar(s);
  return t;
}

// Goes through the amount, so a text such as "1.234,56" gives 1234.
qint64 SonucSatiri::sayi(const QString& sutun) const { return tutar(sutun).wholePart(); }

QString SonucSatiri::metin(const QString& sutun) const {
  const QVariant* d = bul(sutun);
  return d ? MGenel::NullToTrimmedString(*d) : MGenel::NullToTrimmedString(QVariant());
}

QList<SonucSatiri> SonucSatirlari(const mvx::db::Database& db, const QString& sql, const mvx::db::Params& p) {
  QList<SonucSatiri> satirlar;
  mvx::db::Cursor c = db.query(sql, p);
  std::shared_ptr<const SonucSatiri::Sutunlar> sutunlar;
  while (c.next()) {
    // Built at the first row and then shared, so the names are not folded again for each row.
    if (!sutunlar) sutunlar = SonucSatiri::sutunlariOku(c);
    satirlar.append(SonucSatiri(c, sutunlar));
  }
  return satirlar;
}

std::optional<SonucSatiri> SonucSatiriBul(const mvx::db::Database& db, const QString& sql, const mvx::db::Params& p) {
  mvx::db::Cursor c = db.query(sql, p);
  if (!c.next()) return std::nullopt;
  return SonucSatiri(c);
}
