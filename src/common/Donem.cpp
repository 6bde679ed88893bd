/*
 * Maps a month index to its calendar month, querying only for indexes outside 1..12.
 */
#include "common/Donem.h"

int TakvimAyi(const mvx::db::Database& bordroDb, int ay, int tanimsizsa) {
  if (ay >= 1 && ay <= 12) return ay;
  // Period 13 is looked up as Sb_Fark_Ay 1, period 22 as 10.
  const QVariant v = bordroDb.lookup(
      QStringLiteral("SELECT Sb_Ay FROM Sabit_Fark_Bilgileri WHERE Sb_Fark_Ay = ? AND Sb_Ay BETWEEN 1 AND 12 "
                     "ORDER BY Sb_Ay LIMIT 1"),
      {ay - 12});
  return v.isValid() ? v.toInt() : tanimsizsa;
}

int TakvimAyi(const Donem& donem) {
  return TakvimAyi(donem.BordroDb, donem.Ay, donem.CalismaTarihi.isValid() ? donem.CalismaTarihi.month() : 12);
}
