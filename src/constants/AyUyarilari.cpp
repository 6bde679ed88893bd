#include "constants/AyUyarilari.h"

#include "constants/YillikDegerler.h"

namespace Sabitler {

AyUyarilari AyUyarilariniBul(const DevirKaynagi& kaynak, const SabitBilgileri& kayit, int ay, bool dilimVar) {
  AyUyarilari u;
  const int yil = kaynak.yil;
  const QStringList engelleyen = HesabiEngelleyenBoslar(kayit, yil, ay, dilimVar);
  // The values no year's figures give stay empty in every month: not listed.
  QList<const YillikSutun*> bos = BosYillikSutunlar(kayit);
  bos.removeIf([](const YillikSutun* y) { return y->herYilBos; });
  QStringList diger;
  for (const YillikSutun* y : bos) {
    u.bosSutunlar << QString::fromLatin1(y->sutun);
    if (!engelleyen.contains(QString::fromUtf8(y->ad))) diger << QString::fromUtf8(y->ad);
  }
  const QStringList oranlar = BosYasalOranlar(kayit, yil);
  for (const QString& s : BosYasalOranSutunlari(kayit, yil)) u.bosSutunlar << s;
  // The first month of a half-year: the amounts no coefficient moved, as the half-year before
  // left them.
  const QString devredilen = DevredilenTutarMesaji(ay, OnaylanacakTutarlar(kaynak, kayit, ay));
  // The coefficients of another half-year, which the runs refuse, first, with the half-year they
  // belong to; then those the officer confirmed, which stay named.
  u.onaylanacaklar = OnaylanacakKatsayilar(kaynak, kayit, ay);
  const QList<DevredilenKatsayi> onayli = OnaylanmisDevredilenKatsayilar(kaynak, kayit, ay);
  for (const DevredilenKatsayi& k : u.onaylanacaklar) u.devredilenSutunlar << k.sutun;

  if (!u.onaylanacaklar.isEmpty()) u.satirlar << DevredilenKatsayiMesaji(yil, ay, u.onaylanacaklar);
  if (!onayli.isEmpty()) u.satirlar << OnayliKatsayiNotu(yil, ay, onayli);
  if (!engelleyen.isEmpty())
    u.satirlar << QStringLiteral("Bu ayın %1 yapılamaz; şu değerler boş: %2.")
                      .arg(DurdurulanOdemeler(QStringLiteral("değerleri")), engelleyen.join(u", "));
  if (!oranlar.isEmpty())
    u.satirlar << QStringLiteral("Bu ayın %1 yapılamaz; kanunla belirlenen şu oranlar boş ya da sıfır: %2.")
                      .arg(DurdurulanOdemeler(QStringLiteral("oranları")), oranlar.join(u", "));
  if (!diger.isEmpty()) u.satirlar << QStringLiteral("Boş yıllık değerler: %1.").arg(diger.join(u", "));
  if (!devredilen.isEmpty()) u.satirlar << devredilen;
  u.engel = !engelleyen.isEmpty() || !oranlar.isEmpty() || !devredilen.isEmpty() || !u.onaylanacaklar.isEmpty() ||
            !onayli.isEmpty();
  return u;
}

}  // namespace Sabitler
