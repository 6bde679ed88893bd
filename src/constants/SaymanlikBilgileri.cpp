/*
 * Reads three accounting-office texts from a month's Sabit_Bilgiler row, trimmed and with Null
 * handled by the reader.
 */
#include "constants/SaymanlikBilgileri.h"

#include "common/Okuyucular.h"

namespace SabitIzgara {

SaymanlikBilgileri SaymanlikBilgileriOku(const mvx::db::Database& bordroDb, int ay) {
  mvx::db::Cursor c = bordroDb.query(QStringLiteral("SELECT Sb_Saymanlik_Adi, Sb_Saymanlik_Unvani, Sb_Kurum_Saymanlik_Adi "
                                               "FROM Sabit_Bilgiler WHERE Sb_Ay = ?"),
                                {ay});
  // A month without a row gives a default-constructed result, not an error.
  if (!c.next()) return {};
  // The values fill the struct by position, so the SELECT order must match its field order.
  return {MGenel::NullToTrimmedString(c.value(0)), MGenel::NullToTrimmedString(c.value(1)),
          MGenel::NullToTrimmedString(c.value(2))};
}

}  // namespace SabitIzgara
