/*
 * Picks the promotion plans due in a month by reading the whole plan table and testing each date
 * here, because the dates are stored as text that TerfiTarihiOku first has to parse.
 * KidemTerfiAraligi supplies the window for that test.
 */
#include "personnel/KidemTerfiListesi.h"

#include <QDate>

#include "common/Okuyucular.h"
#include "personnel/MotorServisleri.h"
#include "personnel/YanTablolar.h"

namespace Personel {

std::pair<QDate, QDate> KidemTerfiAraligi(int yil, int ay) {
  const QDate bitis(yil, ay, 15);
  // addMonths carries the year: for month 1 of 2024 the window runs from 15.12.2023 to 15.01.2024.
  return {bitis.addMonths(-1), bitis};
}

QList<KidemTerfiSatiri> KidemTerfiListesi(const Donem& donem) {
  QList<KidemTerfiSatiri> liste;
  if (donem.Ay < 1 || donem.Ay > 12) return liste;
  const auto [bas, bit] = KidemTerfiAraligi(donem.yil(), donem.Ay);
  for (mvx::db::Cursor c = donem.BordroDb.query(
           QStringLiteral("SELECT Per_Sira_No, Per_Ad_Soyad, Per_Terfi_Tar_Kidem, Per_Terfi_Tar_Fiili, Per_Terfi_Kodu, "
                          "Per_YKidemYili FROM Personel_Terfi_Bilgileri ORDER BY Per_Sira_No"));
       c.next();) {
    const std::optional<QDate> kidem = TerfiTarihiOku(MGenel::NullToTrimmedString(c.value(2)));
    // The end is exclusive, so a plan dated the 15th falls to the next month's list and to no
    // other.
    if (!kidem || *kidem < bas || *kidem >= bit) continue;
    KidemTerfiSatiri s;
    s.siraNo = int(MGenel::NullToCurrency(c.value(0)).toDouble());
    s.adSoyad = MGenel::NullToTrimmedString(c.value(1));
    s.kidemTarihi = MGenel::DateToMaskText(*kidem);
    const std::optional<QDate> fiili = TerfiTarihiOku(MGenel::NullToTrimmedString(c.value(3)));
    s.fiiliTarihi = fiili ? MGenel::DateToMaskText(*fiili) : QStringLiteral("__.__.____");
    s.terfiTuru = Motor::TerfiTuruAciklama(MGenel::NullToTrimmedString(c.value(4)));
    s.kidemYili = int(MGenel::NullToCurrency(c.value(5)).toDouble());
    liste << s;
  }
  return liste;
}

}  // namespace Personel
