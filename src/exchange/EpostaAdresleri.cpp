#include "exchange/EpostaAdresleri.h"

#include "platform/db/UnitOfWork.h"
#include "common/NumaraKusagi.h"

namespace Eposta {

QList<AdresSatiri> AdresleriYukle(const mvx::db::Database& sabitDb, AdresTuru tur) {
  QList<AdresSatiri> satirlar;
  if (tur == AdresTuru::BankaEposta) {
    for (mvx::db::Cursor c = sabitDb.query(QStringLiteral(
             "SELECT BankaSiraNo, BankaAdi, BankaSubesi, BankaEmailAdresi FROM BankaSubeleri "
             "ORDER BY BankaKodu, BankaSiraNo"));
         c.next();)
      satirlar.append({c.value(0).toInt(), c.value(1).toString() + u' ' + c.value(2).toString(),
                       c.value(3).toString().trimmed()});
    return satirlar;
  }
  const QString sutun = tur == AdresTuru::MebKodu ? QStringLiteral("OkulMebsisNo") : QStringLiteral("OkulEmailAdresi");
  for (mvx::db::Cursor c = sabitDb.query(QStringLiteral("SELECT OkulNo, OkulAdi, ") + sutun +
                                         QStringLiteral(" FROM Okullar ORDER BY OkulNo"));
       c.next();)
    satirlar.append({c.value(0).toInt(), c.value(1).toString(), c.value(2).toString().trimmed()});
  return satirlar;
}

void AdresleriKaydet(const mvx::db::Database& sabitDb, AdresTuru tur, const QList<AdresSatiri>& satirlar) {
  const QString sql =
      tur == AdresTuru::BankaEposta ? QStringLiteral("UPDATE BankaSubeleri SET BankaEmailAdresi = ? WHERE BankaSiraNo = ?")
      : tur == AdresTuru::MebKodu   ? QStringLiteral("UPDATE Okullar SET OkulMebsisNo = ? WHERE OkulNo = ?")
                                    : QStringLiteral("UPDATE Okullar SET OkulEmailAdresi = ? WHERE OkulNo = ?");
  Numaralama::YazmaBirimi is(sabitDb, Numaralama::Birim::Kurum);
  for (const AdresSatiri& s : satirlar) {
    if (s.no <= 0) continue;
    QString deger = s.deger.trimmed();
    if (tur == AdresTuru::MebKodu) deger = deger.left(15);
    sabitDb.execute(sql, {deger, s.no});
  }
  is.commit();
}

}  // namespace Eposta
