#pragma once
// One person's line of a declaration: the amounts of the ticked pay runs summed, the premium days,
// missing days and codes taken from the first run that has premium days (plus the separately
// calculated part of the extra lessons), and whether the person is declared at all. Premium days
// plus missing days never exceed 30 (Module_EkDers::OtuzGunleSinirla): a salary row of 0 days and
// 30 missing days with an extra-lesson row of 12 days is 12 days and 18 missing days. Two screens,
// two rules: the SGK monthly declaration (SgkKisiToplami) and the combined withholding
// declaration of payroll staff (BeyannameKisiToplami).

#include <QString>

#include "declarations/OdemeKaynaklari.h"
#include "platform/money/Para.h"

namespace Bildirge {

// The person totals (PersonelSGKToplami).
struct KisiToplami {
  Para brut, damgaMatrahi, damga, vergiIadesi, gvIstisnasi, dvIstisnasi, gelirVergisi, gvMatrahi, pek, issizlik,
      kisaVadeli, yaslilik, saglik;
  int gun = 0;
  int eksikGun = 0;
  QString eksikGunNedeni, istenCikisNedeni, istirahat;
  QString giris, cikis;  // entry and leaving dates in the period, dd.mm.yyyy or empty

  void tutarlariEkle(const KaynakSatiri& s);
};

// What the sums of the SGK screen need besides the sources.
struct SgkToplamaBaglami {
  int aktifAy = 1;              // the month whose results are read
  int yil = 0;                  // the working year
  bool sgk15_14 = false;        // the insurance month runs from the 15th to the 14th
  int donemGunu = 0;            // days of the insurance period
  QString donemBaslangici;      // yyyymmdd
  int ekDersAyriAyri = 0;       // the month's extra lessons are calculated in two parts
  int ekDersSonucAyi = 0;       // the extra-lesson record's result month (0: the active month)
  bool primiOlmayanlar = false; // "SGK Primi Olmayanlar Çıksın"
  QString eksikGunNedeni;       // the text chosen in "SGK Primi Olmayanlar İçin Eksik Gün Nedeni"
};

// The SGK screen's sums (PersonelTutarlariniTopla): true when the person is declared. `t` arrives
// with its entry and leaving dates set; everything else is reset here.
bool SgkKisiToplami(KaynakOkuyucu& kaynaklar, const KaynakSecimi& secim, const SgkToplamaBaglami& b, qint32 kisiNo,
                    KisiToplami& t);

// The combined declaration's sums (PersonelTutarlariHesapla): true when premium days plus missing
// days are above 0. `ekDersAyriAyri`: the institution's extra lessons are calculated in two parts.
bool BeyannameKisiToplami(KaynakOkuyucu& kaynaklar, const KaynakSecimi& secim, int ay, int ekDersAyriAyri,
                          qint32 kisiNo, KisiToplami& t);

}  // namespace Bildirge
