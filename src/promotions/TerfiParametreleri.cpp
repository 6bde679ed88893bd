#include "promotions/TerfiParametreleri.h"

#include "common/Hata.h"
#include "common/Okuyucular.h"
#include "constants/SabitBilgileri.h"

namespace Terfi {

std::optional<TerfiParametreleri> ParametreleriOku(const Donem& donem) {
  mvx::db::Cursor c = donem.BordroDb.query(
      QStringLiteral("SELECT Sb_Otomatik_Kidem_Terfisi, Sb_EmTazOranFarki, Sb_IlkAyTazmOranFark, "
                     "Sb_TerfideLojmanTazFarki, Sb_TerfiBesKesintisiVar FROM Sabit_Bilgiler WHERE Sb_Ay = ? "
                     "ORDER BY rowid"),
      {donem.Ay});
  if (!c.next()) return std::nullopt;
  TerfiParametreleri p;
  p.KidemTerfisiOtomatik = MGenel::NullToBoolean(c.value(0));
  p.EmTazmOranFarkiAl = MGenel::NullToBoolean(c.value(1));
  p.EmTazmOranFarkiIlkAy = MGenel::NullToBoolean(c.value(2));
  p.LojmanTazmFarkiVer = MGenel::NullToBoolean(c.value(3));
  p.BesKesintisi = MGenel::NullToBoolean(c.value(4));
  return p;
}

void ParametreleriKaydet(const Donem& donem, const TerfiParametreleri& p) {
  if (!Sabitler::SabitBilgileriVarMi(donem.BordroDb, donem.Ay))
    throw IsHatasi(kSabitBilgiYok, QStringLiteral("frmTerfiParametreleri:ParametreleriKaydet"));
  Sabitler::SabitBilgileri k;
  k.Sb_Ay = donem.Ay;
  k.Sb_Otomatik_Kidem_Terfisi = p.KidemTerfisiOtomatik;
  k.Sb_EmTazOranFarki = p.EmTazmOranFarkiAl;
  k.Sb_IlkAyTazmOranFark = p.EmTazmOranFarkiIlkAy;
  k.Sb_TerfideLojmanTazFarki = p.LojmanTazmFarkiVer;
  k.Sb_TerfiBesKesintisiVar = p.BesKesintisi;
  Sabitler::SabitBilgileriYaz(donem.BordroDb, k,
                              {QStringLiteral("Sb_Otomatik_Kidem_Terfisi"), QStringLiteral("Sb_EmTazOranFarki"),
                               QStringLiteral("Sb_IlkAyTazmOranFark"), QStringLiteral("Sb_TerfideLojmanTazFarki"),
                               QStringLiteral("Sb_TerfiBesKesintisiVar")});
}

}  // namespace Terfi
