#include "designer/Suzgec.h"

#include "platform/db/Statement.h"
#include "platform/db/UnitOfWork.h"

namespace Dizayn {

QList<qint32> SuzgecOku(const mvx::db::Database& db, qint32 d) {
  QList<qint32> l;
  for (mvx::db::Cursor c = db.query(QStringLiteral("SELECT lngSahaNo FROM TBLSUZGEC WHERE lngDizaynNo = ? ORDER BY lngSiraNo"), {d});
       c.next();)
    l << c.value(0).toInt();
  return l;
}

void SuzgecKaydet(const mvx::db::Database& db, qint32 d, const QList<qint32>& sahalar) {
  mvx::db::UnitOfWork is(db);
  db.execute(QStringLiteral("DELETE FROM TBLSUZGEC WHERE lngDizaynNo = ?"), {d});
  mvx::db::Statement ekle(db, QStringLiteral("INSERT INTO TBLSUZGEC (lngDizaynNo, lngSiraNo, lngSahaNo) VALUES (?, ?, ?)"));
  for (int i = 0; i < sahalar.size(); ++i) {
    ekle.bind(1, d);
    ekle.bind(2, i + 1);
    ekle.bind(3, sahalar[i]);
    ekle.execute();
  }
  is.commit();
}

QList<KatalogSatiri> KatalogSatirlari(const mvx::db::Database& db, const QString& onEk) {
  QList<KatalogSatiri> l;
  for (mvx::db::Cursor c = db.query(QStringLiteral("SELECT txtKey, txtAciklama, lngSahaNo FROM TBLSAHATANIM "
                                                   "WHERE substr(txtKey, 1, ?) = ? ORDER BY txtKey COLLATE BINARY"),
                                    {int(onEk.size()), onEk});
       c.next();)
    l.append({c.value(0).toString(), c.isNull(1) ? QString() : c.value(1).toString(),
              c.isNull(2) ? std::nullopt : std::optional<qint32>(c.value(2).toInt())});
  return l;
}

}  // namespace Dizayn
