#include "designer/RaporGruplari.h"

#include "platform/db/Statement.h"
#include "platform/db/UnitOfWork.h"

namespace Dizayn {

qint32 SonGrupNo(const mvx::db::Database& db) {
  const QVariant v = db.lookup(QStringLiteral("SELECT max(coalesce((SELECT max(lngNo) FROM TBLGRUP), 0), "
                                              "coalesce((SELECT max(lngGrupNo) FROM TBLDIZAYN), 0))"));
  return v.isValid() ? qint32(v.toLongLong()) : 0;
}

QString GrupAnahtari(const QString& ustTxtKey, qint32 no) {
  const QString kendi = QStringLiteral("%1").arg(no, 10, 10, QLatin1Char('0'));
  return ustTxtKey.isEmpty() ? kendi : ustTxtKey + u'-' + kendi;
}

void GruplariKaydet(const mvx::db::Database& db, const QList<GrupDugumu>& dugumler) {
  mvx::db::UnitOfWork is(db);
  db.execute(QStringLiteral("DELETE FROM TBLGRUP"));
  mvx::db::Statement ekle(db, QStringLiteral("INSERT INTO TBLGRUP (lngNo, txtKey, txtAd) VALUES (?, ?, ?)"));
  for (const GrupDugumu& d : dugumler) {
    ekle.bind(1, d.no);
    ekle.bind(2, d.anahtar.mid(1));
    ekle.bind(3, d.ad.trimmed().left(kGrupAdiUzunlugu));
    ekle.execute();
  }
  is.commit();
}

QList<GrupSecenegi> GrupListesi(const mvx::db::Database& db) {
  QList<GrupSecenegi> liste;
  for (mvx::db::Cursor c = db.query(QStringLiteral("SELECT txtAd, lngNo FROM TBLGRUP ORDER BY txtAd, lngNo")); c.next();)
    liste << GrupSecenegi{c.isNull(0) ? QString() : c.value(0).toString(), c.value(1).toInt()};
  return liste;
}

void GrupAtamalariniKaydet(const mvx::db::Database& db, const QList<GrupAtamasi>& atamalar) {
  mvx::db::UnitOfWork is(db);
  mvx::db::Statement yaz(db, QStringLiteral("UPDATE TBLDIZAYN SET lngGrupNo = ? WHERE lngDizaynNo = ?"));
  for (const GrupAtamasi& a : atamalar) {
    yaz.bind(1, a.grupNo);
    yaz.bind(2, a.dizaynNo);
    yaz.execute();
  }
  is.commit();
}

QList<DizaynGrubu> DizaynGruplari(const mvx::db::Database& db) {
  QList<DizaynGrubu> l;
  for (mvx::db::Cursor c = db.query(QStringLiteral("SELECT lngDizaynNo, txtDizaynAd, txtAciklama, lngGrupNo FROM TBLDIZAYN "
                                                   "ORDER BY lngDizaynNo"));
       c.next();)
    l.append({c.value(0).toInt(), c.isNull(1) ? QString() : c.value(1).toString(),
              c.isNull(2) ? QString() : c.value(2).toString(), c.isNull(3) ? 0 : c.value(3).toInt()});
  return l;
}

}  // namespace Dizayn
