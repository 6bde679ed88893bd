/*
 * Reads one month's persons with a single query and turns each row into a Satir of trimmed texts.
 */
#include "common/AyKisiSatirlari.h"

#include "common/Okuyucular.h"

namespace AyKisileri {

QList<Satir> Satirlar(const mvx::db::Database& bordroDb, int ay) {
  QList<Satir> l;
  for (mvx::db::Cursor c = bordroDb.query(
           QStringLiteral("SELECT Per_Sira_No, Per_Ad, Per_Soyad, Per_Gorev, Per_Derece, Per_Kademe, Per_Kadro_Durumu, "
                          "Per_Muktesep_Derece, Per_Muktesep_Kademe FROM Personel_Genel WHERE Per_Ay = ? ORDER BY Per_Sira_No"),
           {ay});
       c.next();) {
    auto m = [&](int i) { return MGenel::NullToTrimmedString(c.value(i)); };
    // Positional: the SELECT's columns, these indexes and Satir's fields share one order, so
    // change all three together.
    l.append({MGenel::NullToCurrency(c.value(0)).wholePart(), m(1), m(2), m(3), m(4), m(5), m(6), m(7), m(8)});
  }
  return l;
}

}  // namespace AyKisileri
