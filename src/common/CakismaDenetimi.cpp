#include "common/CakismaDenetimi.h"

namespace Cakisma {

QList<QVariantList> Satirlar(const mvx::db::Database& db, const QString& sql, const mvx::db::Params& params) {
  QList<QVariantList> satirlar;
  for (mvx::db::Cursor c = db.query(sql, params); c.next();) {
    QVariantList satir;
    for (int i = 0; i < c.columnCount(); ++i) satir << c.value(i);
    satirlar << satir;
  }
  return satirlar;
}

}  // namespace Cakisma
