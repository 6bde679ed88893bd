/*
 * Turns one promotion line into the months it pays. TerfiAylariniBelirle reads a date only for a
 * component that differs between the old and new values, takes the earliest of the kind's dates as
 * the start and the latest of the next line's as the end, drops the line when the kind's checks
 * fail, and then walks month by month collecting coefficients. Dates travel as yyyymmdd numbers,
 * so plain comparison orders them and 0 stands for no date.
 */
#include "promotions/TerfiAylari.h"

#include <algorithm>

namespace Terfi {

qint64 TarihSayisi(const QString& metin) {
  const std::optional<QDate> d = TarihOku(metin);
  return d ? qint64(d->year()) * 10000 + d->month() * 100 + d->day() : 0;
}

// 20240314 stays in 2024/3; 20231220 has day 20, so the month becomes 13 and rolls over to 2024/1.
YilAy EtkinAy(qint64 tarih) {
  if (tarih == 0) return {};
  YilAy a{int(tarih / 10000), int(tarih / 100 % 100)};
  if (tarih % 100 > 14) {
    if (++a.Ay > 12) {
      a.Ay = 1;
      ++a.Yil;
    }
  }
  return a;
}

namespace {

// Zeros are skipped, otherwise a component without a date would pull the start to 0. The result is
// 0 only when no date is given.
qint64 enErken(std::initializer_list<qint64> l) {
  qint64 s = 0;
  for (qint64 t : l)
    if (t != 0 && (s == 0 || t < s)) s = t;
  return s;
}

qint64 enGec(std::initializer_list<qint64> l) {
  qint64 s = 0;
  for (qint64 t : l) s = std::max(s, t);
  return s;
}

// Whether a grade and step are a rise or stay: not 0, the grade number not greater (grade 1 is
// the top), and with equal grades the step not smaller.
bool dereceGecerli(int yeniDerece, int yeniKademe, int eskiDerece, int eskiKademe) {
  // From 3/2, 2/1 is accepted although the step falls, 3/2 is accepted as a stay, and 3/1 is
  // refused.
  if (yeniDerece == 0 || yeniKademe == 0) return false;
  if (yeniDerece > eskiDerece) return false;
  if (yeniDerece == eskiDerece && yeniKademe < eskiKademe) return false;
  return true;
}

}  // namespace

std::optional<TerfiAylari> TerfiAylariniBelirle(const TerfiAyi& ay, const TerfiDurumu& d, const TerfiSatiri& satir,
                                                const std::optional<TerfiSatiri>& sonraki, bool bitisVar) {
  const QString tur = TurHarfi(satir.Tur);
  if (tur.isEmpty()) return std::nullopt;
  const Degerler& e = d.Eski;
  const Degerler& y = d.Yeni;
  const bool unvanDegisti = y.Unvan != e.Unvan;

  TerfiAylari a;
  // The next line's date is read only for a component that has a date on this line, so an
  // unrelated later change cannot set the end.
  qint64 sonrakiFiili = 0, sonrakiEmekli = 0, sonrakiKidem = 0;
  if (y.Derece != e.Derece || y.Kademe != e.Kademe || unvanDegisti) {
    a.FiiliTarih = TarihSayisi(satir.TarFiili);
    if (a.FiiliTarih != 0 && sonraki) sonrakiFiili = TarihSayisi(sonraki->TarFiili);
  }
  // When the retirement additional indicator follows the actual grade, it can move while the
  // retirement grade stands still, so the retirement date counts even then.
  if (y.EmekliDerece != e.EmekliDerece || y.EmekliKademe != e.EmekliKademe || unvanDegisti ||
      (ay.EmEkGostFiili() && !d.Kisi.TorbaKadro)) {
    a.EmekliTarih = TarihSayisi(satir.TarEmekli);
    if (a.EmekliTarih != 0 && sonraki) sonrakiEmekli = TarihSayisi(sonraki->TarEmekli);
  }
  if (y.KidemYili != e.KidemYili) {
    a.KidemTarih = TarihSayisi(satir.TarKidem);
    if (a.KidemTarih != 0 && sonraki) sonrakiKidem = TarihSayisi(sonraki->TarKidem);
  }

  if (tur == QLatin1String("H")) a.Baslangic = enErken({a.FiiliTarih, a.EmekliTarih, a.KidemTarih});
  else if (tur == QLatin1String("T")) a.Baslangic = enErken({a.FiiliTarih, a.EmekliTarih});
  else if (tur == QLatin1String("K")) a.Baslangic = a.KidemTarih;
  else a.Baslangic = a.EmekliTarih;

  if (bitisVar) {
    qint64 bitis = 0;
    if (tur == QLatin1String("H")) bitis = enGec({sonrakiFiili, sonrakiEmekli, sonrakiKidem});
    else if (tur == QLatin1String("T")) bitis = enGec({sonrakiFiili, sonrakiEmekli});
    else if (tur == QLatin1String("K")) bitis = sonrakiKidem;
    else bitis = sonrakiEmekli;
    // Without a next date Bitis stays empty, and the loop below is bounded by the working month
    // alone.
    if (bitis != 0) a.Bitis = bitis;
  }

  a.FiiliAy = EtkinAy(a.FiiliTarih);
  a.EmekliAy = EtkinAy(a.EmekliTarih);
  a.KidemAy = EtkinAy(a.KidemTarih);
  if (a.Baslangic == 0) return std::nullopt;

  // The kind's checks: with an unchanged title a line that lowers a grade, or changes nothing the
  // kind pays for, is no promotion; a seniority promotion must raise the seniority years.
  const bool emekliGecerli = dereceGecerli(y.EmekliDerece, y.EmekliKademe, e.EmekliDerece, e.EmekliKademe);
  const bool besDegerAyni = y.Gosterge == e.Gosterge && y.EkGosterge == e.EkGosterge &&
                            y.EmekliGosterge == e.EmekliGosterge && y.EmekliEkGosterge == e.EmekliEkGosterge &&
                            y.Makam == e.Makam;
  if (!unvanDegisti) {
    if (tur == QLatin1String("H")) {
      if (!dereceGecerli(y.Derece, y.Kademe, e.Derece, e.Kademe) || !emekliGecerli) return std::nullopt;
      if (y.KidemYili == 0 || y.KidemYili < e.KidemYili) return std::nullopt;
      // With equal seniority an H line still counts when at least one of the five other values
      // moves.
      if (y.KidemYili == e.KidemYili && besDegerAyni) return std::nullopt;
    } else if (tur == QLatin1String("T")) {
      if (!dereceGecerli(y.Derece, y.Kademe, e.Derece, e.Kademe) || !emekliGecerli || besDegerAyni)
        return std::nullopt;
    } else if (tur == QLatin1String("E")) {
      if (!emekliGecerli) return std::nullopt;
      if (y.EmekliGosterge == e.EmekliGosterge && y.EmekliEkGosterge == e.EmekliEkGosterge) return std::nullopt;
    }
  }
  // This check stands outside the title test: a K line must raise the seniority years even when
  // the title changes.
  if (tur == QLatin1String("K") && (y.KidemYili == 0 || y.KidemYili <= e.KidemYili)) return std::nullopt;

  const YilAy ilk = EtkinAy(a.Baslangic);
  // A start later in the working year passes here and gives a result with an empty month list.
  if (ilk.Yil > ay.Yil) return std::nullopt;
  const int sonAy = std::min(ay.Ay, 12);
  const YilAy bitisAyi = a.Bitis ? YilAy{int(*a.Bitis / 10000), int(*a.Bitis / 100 % 100)} : YilAy{};
  // The last paid month is the one before the end date's effective month: an end of 20240610 stops
  // after May, 20240615 stops after June.
  const bool bitisGunuOnBes = a.Bitis && *a.Bitis % 100 >= 15;
  for (YilAy m = ilk;;) {
    if (m.Yil > ay.Yil || (m.Yil == ay.Yil && m.Ay > sonAy)) break;
    if (a.Bitis) {
      if (m.Yil > bitisAyi.Yil) break;
      if (m.Yil == bitisAyi.Yil && (bitisGunuOnBes ? m.Ay > bitisAyi.Ay : m.Ay >= bitisAyi.Ay)) break;
    }
    OdenecekAy o;
    o.Donem = m;
    if (const std::optional<Katsayi> k = ay.KatsayiBul(m.Yil, m.Ay)) {
      o.Katsayilar = *k;
      o.KatsayiVar = true;
    }
    a.Aylar << o;
    if (++m.Ay > 12) {
      m.Ay = 1;
      ++m.Yil;
    }
  }
  return a;
}

}  // namespace Terfi
