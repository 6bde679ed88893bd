#include "engine/TabanTamamlama.h"

#include <QStringList>
#include <algorithm>

#include "common/Okuyucular.h"
#include "engine/KumulatifMatrah.h"
#include "engine/OdemeRakamlari.h"

namespace Hesaplama {

Para TabanDolumu(const AyTabani& t, const Para& matrah) {
  if (t.Taban <= Para()) return Para();
  const Para once = std::max(t.Taban - t.Matrah, Para());
  const Para sonra = std::max(t.Taban - t.Matrah - matrah, Para());
  return once - sonra;
}

Para TamamlananDevletPayi(double devletOrani, double kisiOrani, const Para& matrah, const Para& dolum) {
  return genelmodule::RoundByCoefficient(
      Para::fromDoubleBankers((devletOrani * matrah.toDouble() - (devletOrani + kisiOrani) * dolum.toDouble()) / 100), 1);
}

namespace {

// ?1 person, ?2 the calendar month, ?3 the year, ?4 the difference period left out, ?5 the month
// whose personnel row tells who the person is. Each source one row: the base and whether it is the
// normal result.
const QString& tabanSorgusu() {
  static const QString s = [] {
    const auto kaynak = [](const char* secim, const char* tablo, const char* kosul, const char* ay) {
      return KaynakSorgusu(false, "Per_Sira_No", QLatin1String(secim), tablo, QLatin1String(kosul), false,
                           {QLatin1String(ay), QStringLiteral("?5")});
    };
    return QStringList{
        kaynak("SUM(s.Per_Emekli_Matrah), COUNT(*)", "Personel_Aylik_Hesap", "s.Per_Ay = ?2", "?2"),
        kaynak("SUM(s.Per_Emekli_Matrah), 0", "Personel_Aylik_Hesap",
               "s.Per_Ay <> ?4 AND s.Per_Ay IN (SELECT Sb_Fark_Ay + 12 FROM Sabit_Fark_Bilgileri WHERE Sb_Ay = ?2)",
               "s.Per_Ay"),
        kaynak("SUM(s.Per_EmekliMatrahi), 0", "Personel_Terfii", "s.Per_Hesaplanan_Ay = ?2 AND s.Per_Hesaplanan_Yil = ?3",
               "s.Per_Ay")}
        .join(QStringLiteral(" UNION ALL "));
  }();
  return s;
}

}  // namespace

AyTabani AyTabaniBul(const mvx::db::Database& db, qint32 kisiNo, int yil, int takvimAyi, int kimlikAyi, int haricAy,
                     const QString& is) {
  AyTabani t;
  bool normal = false;
  for (mvx::db::Cursor c = db.query(tabanSorgusu(), {kisiNo, takvimAyi, yil, haricAy, kimlikAyi}); c.next();) {
    t.Matrah += MGenel::NullToCurrency(c.value(0));
    if (MGenel::NullToCurrency(c.value(1)) > Para()) normal = true;
  }
  // The floor of the month, judged as the month's own run judged it.
  if (normal) t.Taban = AyinRakamlari(RakamKaynagi{db, {}, {}, 0, yil}, takvimAyi, is)->Sb_AsgariUcretBrutTutar();
  return t;
}

}  // namespace Hesaplama
