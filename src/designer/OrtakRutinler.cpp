#include "designer/OrtakRutinler.h"

#include <QDate>
#include <QHash>

#include "platform/db/Schema.h"
#include "platform/grid/Sheet.h"

namespace Dizayn {

void MetinGuncelle(const mvx::db::Database& db, const QString& tablo, const QString& sutun, const QString& metin,
                   const QString& anahtar, const QVariant& deger) {
  QString sql = QStringLiteral("UPDATE %1 SET %2 = ?")
                    .arg(mvx::db::checkedTable(db, tablo), mvx::db::checkedColumn(db, tablo, sutun));
  mvx::db::Params p{metin};
  if (!anahtar.isEmpty()) {
    sql += QStringLiteral(" WHERE %1 = ?").arg(mvx::db::checkedColumn(db, tablo, anahtar));
    p.add(deger);
  }
  db.execute(sql, p);
}

QString AyAdiGetir(int ay) {
  static const char* const adlar[] = {"Ocak", "Şubat", "Mart", "Nisan", "Mayıs", "Haziran",
                                      "Temmuz", "Ağustos", "Eylül", "Ekim", "Kasım", "Aralık"};
  if (ay < 1 || ay > 12) return {};
  return QString::fromUtf8(adlar[ay - 1]);
}

QString GunAdiGetir(int yil, int ay, int gun) {
  const QDate tarih(yil, ay, gun);
  if (!tarih.isValid()) return {};
  static const char* const adlar[] = {"Pazartesi", "Salı", "Çarşamba", "Perşembe", "Cuma", "Cumartesi", "Pazar"};
  return QString::fromUtf8(adlar[tarih.dayOfWeek() - 1]);
}

QString HataMesajiMetni(const QString& yer, long kod, const QString& aciklama) {
  const QChar cr(u'\r');
  return QStringLiteral("Programda hata oluştu") + cr + QStringLiteral("Hata Yeri : ") + yer + cr +
         QStringLiteral("Hata Kodu : ") + QString::number(kod) + cr + QStringLiteral("Hata Açıklaması : ") +
         aciklama + cr;
}

QString GrupUstAnahtari(const QString& txtKey) { return txtKey.size() <= 10 ? QString() : txtKey.left(txtKey.size() - 11); }

QString KatalogUstAnahtari(const QString& txtKey) { return txtKey.size() <= 3 ? QString() : txtKey.left(txtKey.size() - 4); }

QList<GrupDugumu> GrupAgaci(const mvx::db::Database& db) {
  QList<GrupDugumu> dugumler;
  QHash<QString, bool> var;
  for (mvx::db::Cursor c = db.query(QStringLiteral("SELECT lngNo, txtKey, txtAd FROM TBLGRUP ORDER BY txtKey COLLATE BINARY"));
       c.next();) {
    GrupDugumu d;
    d.no = c.value(0).toInt();
    const QString key = c.value(1).toString();
    d.anahtar = QStringLiteral("r") + key;
    d.ad = c.value(2).toString();
    const QString ust = GrupUstAnahtari(key);
    if (!ust.isEmpty() && var.contains(QStringLiteral("r") + ust)) d.ustAnahtar = QStringLiteral("r") + ust;
    var.insert(d.anahtar, true);
    dugumler << d;
  }
  return dugumler;
}

void DizaynListesiSirala(mvx::grid::Sheet& grid, int sutun) {
  if (sutun < 1 || grid.maxRows() < 2) return;
  grid.sortRows({{sutun}, {3}});
}

}  // namespace Dizayn
