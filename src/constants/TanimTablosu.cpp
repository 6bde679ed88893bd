/*
 * Builds and runs the select, delete and insert statements for the table a TanimTablosu describes.
 * Names cannot be bound in SQL, so they are checked when the description is made and then joined
 * into the text, while the values go in as parameters. Loading and replacing take their condition
 * from the same helper, so one key picks the same rows in both.
 */
#include "constants/TanimTablosu.h"

#include <QRegularExpression>
#include <stdexcept>

#include "platform/db/UnitOfWork.h"

namespace Sabitler {

namespace {

QStringList adlar(std::initializer_list<const char*> l) {
  QStringList s;
  for (const char* ad : l) s << QString::fromLatin1(ad);
  return s;
}

// A name that goes into the SQL text: the code's own, and only a plain name.
const QString& adDenetle(const QString& ad) {
  static const QRegularExpression duz(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
  if (!duz.match(ad).hasMatch()) throw std::invalid_argument("definitions table: not a plain name");
  return ad;
}

// Placeholders follow the order of the key columns, so the values must come in that order: columns
// A and B give " WHERE A = ? AND B = ?". With no key columns the text is empty and the statement
// covers the whole table. A null key value matches no row, as "=" is not true for NULL in SQL.
QString kosul(const TanimTablosu& t, const QVariantList& anahtar) {
  if (anahtar.size() != t.anahtarSutunlari.size())
    throw std::invalid_argument("definitions table: one value per key column");
  QStringList k;
  for (const QString& s : t.anahtarSutunlari) k << adDenetle(s) + QStringLiteral(" = ?");
  return k.isEmpty() ? QString() : QStringLiteral(" WHERE ") + k.join(QStringLiteral(" AND "));
}

}  // namespace

TanimTablosu::TanimTablosu(const char* t, std::initializer_list<const char*> a, std::initializer_list<const char*> s)
    : TanimTablosu(QString::fromLatin1(t), adlar(a), adlar(s)) {}

TanimTablosu::TanimTablosu(QString t, QStringList a, QStringList s)
    : tablo(std::move(t)), anahtarSutunlari(std::move(a)), sutunlar(std::move(s)) {
  // The checks read the members, because the parameters have been moved from by now.
  adDenetle(tablo);
  for (const QString& ad : anahtarSutunlari) adDenetle(ad);
  for (const QString& ad : sutunlar) adDenetle(ad);
}

QList<QVariantList> TanimSatirlariniOku(const mvx::db::Database& db, const TanimTablosu& t, const QVariantList& anahtar,
                                        const QStringList& sira) {
  QString sql = QStringLiteral("SELECT %1 FROM %2").arg(t.sutunlar.join(QStringLiteral(", ")), t.tablo) + kosul(t, anahtar);
  if (!sira.isEmpty()) {
    for (const QString& s : sira) adDenetle(s);
    sql += QStringLiteral(" ORDER BY ") + sira.join(QStringLiteral(", "));
  }
  QList<QVariantList> satirlar;
  for (auto c = db.query(sql, mvx::db::Params::fromList(anahtar)); c.next();) {
    QVariantList satir;
    for (int i = 0; i < t.sutunlar.size(); ++i) satir << c.value(i);
    satirlar << satir;
  }
  return satirlar;
}

int TanimSatirlariniYenile(const mvx::db::Database& db, const TanimTablosu& t, const QVariantList& anahtar,
                           const QList<QVariantList>& satirlar) {
  const QString silme = QStringLiteral("DELETE FROM %1").arg(t.tablo) + kosul(t, anahtar);
  const QStringList hepsi = t.anahtarSutunlari + t.sutunlar;
  const QString ekleme = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                             .arg(t.tablo, hepsi.join(QStringLiteral(", ")),
                                  QStringList(hepsi.size(), QStringLiteral("?")).join(QStringLiteral(", ")));
  // Row lengths are checked before the delete, so a malformed row costs no stored data.
  for (const QVariantList& satir : satirlar)
    if (satir.size() != t.sutunlar.size()) throw std::invalid_argument("definitions table: one value per column");
  mvx::db::UnitOfWork is(db);
  db.execute(silme, mvx::db::Params::fromList(anahtar));
  // The key's values come first, as in the column list: key {6} with row {1, "X"} binds 6, 1, "X".
  // Without rows only the delete takes effect and 0 is returned.
  for (const QVariantList& satir : satirlar) db.execute(ekleme, mvx::db::Params::fromList(anahtar + satir));
  is.commit();
  return int(satirlar.size());
}

}  // namespace Sabitler
