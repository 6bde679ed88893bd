/*
 * Builds the person list in one pass over the personnel rows of the working month. When only
 * persons with a plan are wanted, their numbers are gathered into a set first and that set alone
 * decides. Otherwise the employment kind decides, and for persons who left also their date.
 */
#include "promotions/TerfiKisileri.h"

#include <QSet>

#include "common/Okuyucular.h"

namespace Terfi {

QList<TerfiKisisi> PersonelListesi(const Donem& donem, bool sadeceTerfisiOlanlar) {
  QSet<qint32> planli;
  if (sadeceTerfisiOlanlar)
    for (mvx::db::Cursor c = donem.BordroDb.query(QStringLiteral(
             "SELECT Per_Sira_No, Per_Terfi_Kodu FROM Personel_Terfi_Bilgileri"));
         c.next();)
      if (!MGenel::NullToTrimmedString(c.value(1)).isEmpty())
        planli.insert(qint32(MGenel::NullToCurrency(c.value(0)).toLongBankers()));
  const int takvimAyi = TakvimAyi(donem);
  // QDate needs a month from 1 to 12, while the working month can be 13..22 in a difference
  // period, so the month comes from TakvimAyi. With a limit of 15.03.2024, a leaving date of
  // 14.03.2024 drops the person and 15.03.2024 keeps him.
  const QDate sinir(donem.yil(), takvimAyi, 15);
  QList<TerfiKisisi> l;
  for (mvx::db::Cursor c = donem.BordroDb.query(
           QStringLiteral("SELECT Per_Sira_No, Per_Ad, Per_Soyad, Per_Gorev, Per_Ucretli, Per_Kadro_Durumu, "
                          "Per_Islem_Tarihi, Per_BES_Sirketi, Per_BireyselEmeklilikOrani FROM Personel_Genel "
                          "WHERE Per_Ay = ? ORDER BY Per_Sira_No"),
           {donem.Ay});
       c.next();) {
    const qint32 no = qint32(MGenel::NullToCurrency(c.value(0)).toLongBankers());
    if (sadeceTerfisiOlanlar) {
      if (!planli.contains(no)) continue;
    } else {
      const int tur = int(MGenel::NullToCurrency(c.value(4)).toLongBankers());
      if (tur != 0 && tur != 4) continue;
      const QString kod = MGenel::NullToTrimmedString(c.value(5)).left(2);
      if (kod == QLatin1String("02") || kod == QLatin1String("03") || kod == QLatin1String("04") ||
          kod == QLatin1String("05")) {
        const std::optional<QDate> ayrilis = mvx::common::degerTarih(c.value(6));
        // A leaver's code without a valid date keeps the person in the list.
        if (ayrilis && ayrilis->isValid() && *ayrilis < sinir) continue;
      }
    }
    TerfiKisisi k;
    k.no = no;
    k.ad = (MGenel::NullToTrimmedString(c.value(1)) + u' ' + MGenel::NullToTrimmedString(c.value(2))).trimmed();
    k.gorev = MGenel::NullToTrimmedString(c.value(3));
    k.besSirketi = int(MGenel::NullToCurrency(c.value(7)).toLongBankers());
    k.besOrani = MGenel::NullToCurrency(c.value(8));
    l << k;
  }
  return l;
}

}  // namespace Terfi
