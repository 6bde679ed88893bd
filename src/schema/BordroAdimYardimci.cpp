#include "schema/BordroAdimYardimci.h"

#include "common/SemaAraclari.h"

#include <QFile>

namespace Sema::adim {

using namespace mvx::db;


static ColumnDef tanim(const QString& ad, ColumnType tur, int boyut) {
  ColumnDef c;
  c.name = ad;
  c.type = tur;
  c.size = tur == ColumnType::Text ? (boyut > 0 ? boyut : 50) : 0;
  return c;
}

bool AlanEkle(const Database& db, const QString& tablo, const QString& alan, ColumnType tur,
              int boyut, bool tabloOlustur) {
  if (!tableExists(db, tablo)) {
    if (!tabloOlustur)
      throw DbError(DbError::Kind::NoSuchObject, db.filePath(), {},
                    QStringLiteral("Tablo bulunamadı: %1").arg(tablo));
    createTable(db, TableDef{tablo, {tanim(alan, tur, boyut)}, {}});
    return true;
  }
  if (columnExists(db, tablo, alan)) return false;
  addColumn(db, tablo, tanim(alan, tur, boyut));
  return true;
}

bool AlanAdiDegistir(const Database& db, const QString& tablo, const QString& eski,
                     const QString& yeni) {
  if (!columnExists(db, tablo, eski) || columnExists(db, tablo, yeni)) return false;
  renameColumn(db, tablo, eski, yeni);
  return true;
}

bool BoyutuDegilseTipDegistir(const Database& db, const QString& tablo, const QString& alan,
                              int boyut, ColumnType tur, int metinBoyu) {
  const auto info = readTable(db, tablo);
  if (!info)
    throw DbError(DbError::Kind::NoSuchObject, db.filePath(), {},
                  QStringLiteral("Tablo bulunamadı: %1").arg(tablo));
  const ColumnInfo* c = info->column(alan);
  if (!c || Module_Ortak::AlanBoyutu(*c) == boyut) return false;
  retypeColumn(db, tablo, c->name, tanim(c->name, tur, metinBoyu));
  return true;
}

void TipDegistir(const Database& db, const QString& tablo, const QString& alan, ColumnType tur,
                 int metinBoyu) {
  retypeColumn(db, tablo, alan, tanim(alan, tur, metinBoyu));
}

qint64 Ata(const Database& db, const QString& tablo, const QString& alan, const QVariant& deger,
           const QString& kosul) {
  QString sql = QStringLiteral("UPDATE %1 SET %2 = ?")
                    .arg(checkedTable(db, tablo), checkedColumn(db, tablo, alan));
  if (!kosul.isEmpty()) sql += QStringLiteral(" WHERE ") + kosul;
  return db.execute(sql, {deger});
}

void DosyaSilHataGec(const QString& yol) {
  if (QFile::exists(yol)) QFile::remove(yol);
}

}  // namespace Sema::adim
