/*
 * Answers short yes/no and lowest-number questions about one month with single-value queries.
 */
#include "runs/AyDurumu.h"

namespace AyDurumu {

bool KisisiVar(const mvx::db::Database& bordroDb, int ay) {
  return bordroDb.lookup(QStringLiteral("SELECT 1 FROM Personel_Genel WHERE Per_Ay = ? LIMIT 1"), {ay}).isValid();
}

bool HesabiVar(const mvx::db::Database& bordroDb, int ay) {
  return bordroDb.lookup(QStringLiteral("SELECT 1 FROM Personel_Aylik_Hesap WHERE Per_Ay = ? LIMIT 1"), {ay}).isValid();
}

int IlkKisisi(const mvx::db::Database& bordroDb, int ay) {
  // MIN over no rows still yields one row holding NULL, which toInt turns into 0.
  return bordroDb.lookup(QStringLiteral("SELECT MIN(Per_Sira_No) FROM Personel_Genel WHERE Per_Ay = ?"), {ay}).toInt();
}

}  // namespace AyDurumu
