/*
 * Reads indicator and allowance rows of a month from the payroll database through bound queries.
 * The additional indicator is no query of its own: it takes item 1 of the title's allowance row
 * and rounds its points. The Donem overloads only supply the database and month of the period.
 */
#include "engine/Gostergeler.h"

#include <exception>

#include "common/Hata.h"
#include "common/Okuyucular.h"
#include "engine/MotorOkuyuculari.h"
#include "platform/db/UnitOfWork.h"

namespace MGenel {

qint32 Gosterge_Bul(const mvx::db::Database& bordroDb, int ay, int derece, int kademe) {
  try {
    // The bound values follow the order of the placeholders, grade, month, step, not that of the
    // parameters.
    const QVariant v = bordroDb.lookup(
        QStringLiteral("SELECT Sb_Gosterge FROM Sabit_Gosterge_EkGosterge "
                       "WHERE Sb_Tipi = 'NORMAL1' AND Sb_Derece = ? AND Sb_Ay = ? AND Sb_Kademe = ?"),
        {derece, ay, kademe});
    return qint32(roundToLongBankers(NullToDouble(v)));
  } catch (const std::exception& e) {
    throw IsHatasinaCevir(e, QStringLiteral("General:Gosterge_Bul"));
  }
}

qint32 Gosterge_Bul(const Donem& donem, int derece, int kademe) {
  return Gosterge_Bul(donem.BordroDb, donem.Ay, derece, kademe);
}

std::optional<UnvanTazminati> UnvanTazminatiBul(const mvx::db::Database& bordroDb, int ay, const QString& unvan,
                                                int sira, int derece) {
  try {
    mvx::db::Cursor c = bordroDb.query(
        QStringLiteral("SELECT Sb_Puan, Sb_Oran, Sb_Tutar FROM Sabit_UnvanTazminat_Bilgileri "
                       "WHERE Sb_Ay = ? AND Sb_Unvan = ? AND Sb_Taz_Sira = ? AND Sb_Derece = ?"),
        {ay, unvan, sira, derece});
    // No row gives nullopt, so a caller can tell it from a row whose amounts are zero.
    if (!c.next()) return std::nullopt;
    return UnvanTazminati{NullToDouble(c.value(0)), NullToDouble(c.value(1)), NullToCurrency(c.value(2))};
  } catch (const std::exception& e) {
    throw IsHatasinaCevir(e, QStringLiteral("General:Tazminat_SQL_Olustur"));
  }
}

qint32 EkGosterge_Bul(const mvx::db::Database& bordroDb, int ay, int derece, const QString& unvan) {
  if (unvan.isEmpty() || derece == 0) return 0;
  try {
    const std::optional<UnvanTazminati> satir = UnvanTazminatiBul(bordroDb, ay, unvan, 1, derece);
    return satir ? qint32(roundToLongBankers(satir->Sb_Puan)) : 0;
  } catch (const std::exception& e) {
    // The inner lookup reports its errors under General:Tazminat_SQL_Olustur. A new IsHatasi keeps
    // the text and code but names this routine instead.
    throw IsHatasi(HataMetni(e), QStringLiteral("General:Gosterge_Bul"), HataKodu(e));
  }
}

qint32 EkGosterge_Bul(const Donem& donem, int derece, const QString& unvan) {
  return EkGosterge_Bul(donem.BordroDb, donem.Ay, derece, unvan);
}

}  // namespace MGenel
