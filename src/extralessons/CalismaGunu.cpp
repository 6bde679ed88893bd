/*
 * Settles premium days against days in service. The service days come first, from one of three
 * branches chosen by kip and the split setting; the premium days are then capped at them. The
 * February steps run last because they override what the cap produced.
 */
#include "extralessons/CalismaGunu.h"

#include "common/Okuyucular.h"

namespace Module_EkDers {

namespace {

int ayinGunu(int ay, int yil) {
  switch (ay) {
    case 1: case 3: case 5: case 7: case 8: case 10: case 12: return 31;
    case 2: return yil % 4 == 0 ? 29 : 28;
    default: return 30;
  }
}

// A date text counts only with its 10 characters; its day is the first two.
bool var(const QString& t) { return t.size() == 10; }
int gun(const QString& t) { return t.left(2).toInt(); }

}  // namespace

CalismaGunuSonucu CalismaGunuHesapla(const CalismaGunuGirdisi& g) {
  CalismaGunuSonucu s;
  s.primGunu = g.primGunu;
  int gunler = 0;
  const bool ayriAyri = g.hesaplamaAyriAyri == 1;
  const bool parcaAyi = g.sonucAyi == 98 || g.sonucAyi == 99;
  const bool normalAy = g.sonucAyi >= 1 && g.sonucAyi <= 12;
  if (g.kip != 1) {
    gunler = var(g.cikis) ? gun(g.cikis) : ayinGunu(g.aktifAy, g.yil);
    if (var(g.giris)) gunler = gunler - gun(g.giris) + 1;
  } else if (ayriAyri) {
    // A split record covers one part of the period, so a date counts only if its day lies in that
    // part: above 14 for 98 and 99, up to 14 for months 1 to 12.
    gunler = g.donemGunu;
    if (var(g.cikis)) {
      const int d = gun(g.cikis);
      if (d > 14 && parcaAyi) gunler = d - 15 + 1;
      else if (d <= 14 && normalAy) gunler = d;
    }
    if (var(g.giris)) {
      const int d = gun(g.giris);
      if (d > 14 && parcaAyi) gunler -= d - 15;
      else if (d <= 14 && normalAy) gunler -= d - 1;
    }
  } else {
    // n is the length of the month before aktifAy, where the period starts. With n = 28, leaving
    // on the 10th gives 28 - 14 + 10 = 24; entry on the 5th then gives 24 - 28 + 15 - 5 = 6.
    const int n = ayinGunu(g.aktifAy == 1 ? 12 : g.aktifAy - 1, g.aktifAy == 1 ? g.yil - 1 : g.yil);
    gunler = n;
    if (var(g.cikis)) {
      const int d = gun(g.cikis);
      gunler = d > 14 ? d - 15 + 1 : n - 14 + d;
    }
    if (var(g.giris)) {
      const int d = gun(g.giris);
      gunler = d > 14 ? gunler - (d - 15) : gunler - n + 15 - d;
    }
  }
  if (gunler < s.primGunu) s.primGunu = gunler;
  if (s.primGunu < gunler) s.eksikGun = gunler - s.primGunu;

  // A whole February.
  const bool subat = g.kip != 1 ? g.aktifAy == 2 : g.donemBaslangici.mid(4, 2) == u"02";
  const int subatGunu = ayinGunu(2, g.kip != 1 ? g.yil : g.donemBaslangici.left(4).toInt());
  const Para taban = genelmodule::RoundByCoefficient(g.tabanBirGun * 30, g.yuvarlama);
  if (subat && s.eksikGun == 0 && s.primGunu >= subatGunu && g.sgkMatrahi >= taban) s.primGunu = 30;
  // February's days completed in the month that holds them.
  if ((g.kip == 1 && g.aktifAy == 3) || (g.kip != 1 && g.aktifAy == 2)) {
    // Replaces the difference found above: 28 premium days leave 2 missing, 29 leave 1, counted
    // towards 30.
    if (s.primGunu == 28) s.eksikGun = 2;
    else if (s.primGunu == 29) s.eksikGun = 1;
  }
  s.calismaGunu = s.primGunu;
  if (s.calismaGunu == 30) s.eksikGun = 0;
  return s;
}

}  // namespace Module_EkDers
