/*
 * Derives dates and currency names for a working period, and changes its month: first the period's
 * own fields, then the month-bound objects through the registered loaders.
 */
#include "common/CalismaDonemi.h"

#include "common/DonemKancalari.h"
#include "common/Metinler.h"

namespace CalismaDonemi {

int AySonGunBul(int ay, int yil) {
  if (ay < 1 || ay > 12) return 0;
  return Module_Ortak::AyinSonGunu(yil, ay);
}

QDate CalismaTarihiBul(int ay, int yil) {
  const int gun = AySonGunBul(ay, yil);
  return gun > 0 ? QDate(yil, ay, gun) : QDate();
}

ParaBirimleri ParaBirimleriBul(const QString& calismaYili) {
  // An empty year sorts before "2008" as text, so it gets YTL too.
  if (calismaYili.left(4) <= QLatin1String("2008"))
    return {QStringLiteral("YTL"), QStringLiteral("Ykr")};
  return {QStringLiteral("TL"), QStringLiteral("Krş")};
}

bool AyiAyarla(Donem& donem, int ay) {
  if (ay < 1 || ay > 22) return false;
  if (ay <= 12) {
    const int yil = donem.CalismaTarihi.isValid() ? donem.CalismaTarihi.year() : donem.yil();
    donem.CalismaTarihi = QDate(yil, ay, 1);
  }
  donem.Ay = ay;
  // Without a valid date, as when the year text reads as 0, CalismaYili stays as it was.
  if (donem.CalismaTarihi.isValid())
    donem.CalismaYili = QStringLiteral("%1").arg(donem.CalismaTarihi.year(), 4, 10, QLatin1Char('0'));
  return true;
}

bool AyDegistir(Donem& donem, int ay) {
  if (!AyiAyarla(donem, ay)) return false;
  Kabuk::DonemNesneleriniYukle(donem, DonemOlayi::AyDegisti);
  return true;
}

}  // namespace CalismaDonemi
