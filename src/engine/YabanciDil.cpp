/*
 * Works out the foreign-language allowance of one person for one month and leaves the parts and
 * their sum in the person's result. DilTazminatiHesapla clears the old figures, stops if the
 * earnings row is switched off, then tests each language's date range against one fixed day of the
 * month. A level caption goes through DilSeviyeKodu to a code and through DilGostergesiBul to the
 * month's indicator, which is multiplied by the salary coefficient. The day share in GunOrani
 * scales each part.
 */
#include "engine/YabanciDil.h"

#include <limits>

#include "engine/KazancYardimcilari.h"

namespace Hesaplama {

namespace {

// Packs a date into one number, 15 March 2024 giving 20240315. Month and day together stay below
// 10000, so comparing two keys compares the dates.
qint64 gunAnahtari(const QDate& t) { return qint64(t.year()) * 10000 + t.month() * 100 + t.day(); }

// Whether a language paid from `baslama` until `bitis` is paid on day `gun` (yyyymmdd): from its
// start (included) until its end (excluded). No start pays nothing; a start without an end is open.
bool odenir(const QDate& baslama, const QDate& bitis, qint64 gun) {
  if (!baslama.isValid()) return false;
  const qint64 s = gunAnahtari(baslama);
  // An open end becomes the largest qint64, which lies above every date key, so one comparison
  // serves both cases.
  const qint64 e = bitis.isValid() ? gunAnahtari(bitis) : std::numeric_limits<qint64>::max();
  return s <= gun && e > gun;
}

}  // namespace

// The inner trim keeps leading blanks from using up the two places; the outer one removes the
// blank left behind a one-letter level.
QString DilSeviyeKodu(const QString& seviye) { return seviye.trimmed().left(2).trimmed(); }

qint32 DilGostergesiBul(const HesapBaglami& b, const QString& seviye) {
  const auto& s = b.ay.Sabit;
  Para g;
  if (seviye == QLatin1String("A1")) g = s.Sb_YabanciDil_Gostergesi1();
  else if (seviye == QLatin1String("A2")) g = s.Sb_YabanciDil_GostergesiA2();
  else if (seviye == QLatin1String("B")) g = s.Sb_YabanciDil_Gostergesi2();
  else if (seviye == QLatin1String("C")) g = s.Sb_YabanciDil_Gostergesi3();
  else if (seviye == QLatin1String("DA")) g = s.Sb_YabanciDil_Gostergesi4();
  else if (seviye == QLatin1String("DB")) g = s.Sb_YabanciDil_GostergesiDB();
  else if (seviye == QLatin1String("DC")) g = s.Sb_YabanciDil_GostergesiDC();
  return qint32(g.toLongBankers());
}

Para DilTazminatiHesapla(KisiHesabi& h, const HesapBaglami& b) {
  HesapSonucu& r = h.Sonuc;
  Para* parcalar[] = {&r.Per_DilTazminati1, &r.Per_DilTazminati2, &r.Per_DilTazminati3, &r.Per_DilTazminati4,
                      &r.Per_DilTazminati5, &r.Per_DilTazminati6, &r.Per_DilTazminati7};
  // Clearing comes before the switch test, so a row switched off or a language not paid shows zero
  // instead of the figure of an earlier calculation.
  for (Para* p : parcalar) *p = Para();
  r.Per_DilTazminati = Para();
  // Row 5 is tested as it stands, also outside a run.
  if (!b.ayarlar.Kalemler.dahil(KazancSatiri::YabanciDil)) return Para();

  const MotorPersonelKaydi& p = h.Personel;
  const QString* seviyeler[] = {&p.Per_YabanciDil_Gosterge,  &p.Per_YabanciDil_Gosterge2, &p.Per_YabanciDil_Gosterge3,
                                &p.Per_YabanciDil_Gosterge4, &p.Per_YabanciDil_Gosterge5, &p.Per_YabanciDil_Gosterge6};
  const QDate* baslamalar[] = {&p.Per_YDilBaslamaTarihi1, &p.Per_YDilBaslamaTarihi2, &p.Per_YDilBaslamaTarihi3,
                               &p.Per_YDilBaslamaTarihi4, &p.Per_YDilBaslamaTarihi5, &p.Per_YDilBaslamaTarihi6};
  const QDate* bitisler[] = {&p.Per_YDilBitisTarihi1, &p.Per_YDilBitisTarihi2, &p.Per_YDilBitisTarihi3,
                             &p.Per_YDilBitisTarihi4, &p.Per_YDilBitisTarihi5, &p.Per_YDilBitisTarihi6};
  // The 15th of the pay month (the base month of a difference period).
  const qint64 gun = qint64(CalismaYili(b)) * 10000 + h.EsasAy * 100 + 15;
  const double k = b.ay.Sabit.Sb_Maas_Katsayisi();
  // The arrays run in parallel: index i picks level, start, end and target of the same language.
  // The seventh target has no level and is handled after the loop.
  for (size_t i = 0; i < 6; ++i) {
    const qint32 gosterge = DilGostergesiBul(b, DilSeviyeKodu(*seviyeler[i]));
    // The full month's amount is rounded before the day share is applied, and the share is rounded
    // again; one rounding at the end could give a different result.
    if (odenir(*baslamalar[i], *bitisler[i], gun))
      *parcalar[i] = Yuvarla(h, h.GunOrani * Yuvarla(h, k * gosterge).toDouble());
  }
  if (odenir(p.Per_YDilBaslamaTarihi, p.Per_YDilBitisTarihi, gun) && p.Per_Yab_Dil_Miktari > Para())
    r.Per_DilTazminati7 = Yuvarla(h, h.GunOrani * Yuvarla(h, p.Per_Yab_Dil_Miktari).toDouble());
  // Adding the parts after their rounding keeps the total equal to the sum of the stored parts.
  for (const Para* t : parcalar) r.Per_DilTazminati += *t;
  return r.Per_DilTazminati;
}

}  // namespace Hesaplama
