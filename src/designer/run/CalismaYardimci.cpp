/*
 * Builds the SQL that drops, creates and fills run tables from lists of column definitions, so
 * that the columns of a table and the values put into them come from the same source.
 */
#include "designer/run/CalismaYardimci.h"

#include "platform/db/Schema.h"

namespace Dizayn::Calisma {

// findTable gives the name as the database holds it, and that name is quoted for the DROP; a
// missing table is no error.
void TabloSil(const mvx::db::Database& db, const QString& tablo) {
  if (const auto ad = mvx::db::findTable(db, tablo))
    db.execute(QStringLiteral("DROP TABLE ") + mvx::db::quoteIdentifier(*ad));
}

void TabloOlustur(const mvx::db::Database& db, const QString& tablo, const QList<mvx::db::ColumnDef>& onde,
                  const QList<Sutun>& sutunlar) {
  QList<mvx::db::ColumnDef> tanimlar = onde;
  for (const Sutun& s : sutunlar) tanimlar << SutunTanimi(s);
  mvx::db::createTable(db, {tablo, tanimlar, {}});
}

void SatirlariEkle(const mvx::db::Database& db, const QString& tablo, const QStringList& ondeAdlar,
                   const QStringList& ondeIfadeler, const QList<Sutun>& sutunlar, const QString& kaynak,
                   const QHash<qint32, QVariant>& baglar, const QVariantList& sonParametreler) {
  QStringList adlar = ondeAdlar, ifadeler = ondeIfadeler;
  mvx::db::Params p;
  for (const Sutun& s : sutunlar) {
    if (s.ifade.isEmpty()) continue;
    adlar << SutunAdi(s.no);
    // A text expression X of width 20 becomes SUBSTR(X, 1, 20), so longer values are cut rather
    // than stored whole.
    ifadeler << (s.tur == SutunTuru::Metin ? QStringLiteral("SUBSTR(%1, 1, %2)").arg(s.ifade).arg(s.boyut) : s.ifade);
    // One value is bound per expression, so an expression may hold a single "?". These values come
    // before `sonParametreler` because the select items stand before `kaynak` in the statement.
    if (s.ifade.contains(u'?')) p.add(baglar.value(s.no));
  }
  for (const QVariant& v : sonParametreler) p.add(v);
  db.execute(QStringLiteral("INSERT INTO %1 (%2) SELECT %3 %4").arg(tablo, adlar.join(u", "), ifadeler.join(u", "), kaynak), p);
}

}  // namespace Dizayn::Calisma
