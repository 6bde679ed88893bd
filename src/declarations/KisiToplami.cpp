/*
 * Adds up one person's payroll rows from the ticked sources into a single total, by two similar
 * sets of rules. Both totals start from a cleared value that keeps the entry and leaving dates,
 * then take the sources in a fixed order. Amounts are summed from each row found, while days and
 * codes mostly come from the first source that supplies them, so the order of the sources decides
 * the result. At the end the days are limited to 30 together with the missing days, and the return
 * value tells whether the person is to be reported.
 */
#include "declarations/KisiToplami.h"

#include <QDate>

#include "extralessons/EkDersSgk.h"

namespace Bildirge {

void KisiToplami::tutarlariEkle(const KaynakSatiri& s) {
  brut += s.brut;
  damgaMatrahi += s.damgaMatrahi;
  damga += s.damga;
  vergiIadesi += s.vergiIadesi;
  gvIstisnasi += s.gvIstisnasi;
  dvIstisnasi += s.dvIstisnasi;
  gelirVergisi += s.gelirVergisi;
  gvMatrahi += s.gvMatrahi;
  pek += s.pek;
  issizlik += s.issizlik;
  kisaVadeli += s.kisaVadeli;
  yaslilik += s.yaslilik;
  saglik += s.saglik;
}

namespace {

// The caller sets the two dates before the summing, and the working-day calculation needs them
// later, so they survive the reset.
void sifirla(KisiToplami& t) {
  const QString giris = t.giris, cikis = t.cikis;
  t = KisiToplami{};
  t.giris = giris;
  t.cikis = cikis;
}

// The first text found stays; a later row fills only what is still empty.
void kodlariAl(KisiToplami& t, const KaynakSatiri& s) {
  if (t.eksikGunNedeni.isEmpty()) t.eksikGunNedeni = s.eksikGunNedeni;
  if (t.istenCikisNedeni.isEmpty()) t.istenCikisNedeni = s.istenCikisNedeni;
  if (t.istirahat.isEmpty()) t.istirahat = s.istirahat;
}

// One source of the SGK screen (KaynakTutarlariniEkle), one row.
void sgkSatirEkle(KisiToplami& t, const KaynakSatiri* s, bool ikinciParca) {
  // A null row means the person has nothing in this source; the total is then only limited again.
  if (s) {
    t.tutarlariEkle(*s);
    // Days count once: with 20 days from the salary, an extra-lesson row of 10 adds its amounts
    // but no days. The second part of a split period is the exception and is added on: 20 and 15
    // days give 30, not 35.
    if (s->gunlu && (t.gun == 0 || ikinciParca)) {
      if (ikinciParca) {
        t.gun = std::min(t.gun + s->gun, 30);
        t.eksikGun += s->eksikGun;
      } else {
        t.gun = s->gun;
        if (t.eksikGun == 0) t.eksikGun = s->eksikGun;
      }
      kodlariAl(t, *s);
    }
  }
  // Days and missing days of several rows meet here: together never more than SGK's 30.
  Module_EkDers::OtuzGunleSinirla(t.gun, t.eksikGun);
  // A full month has no missing days to explain.
  if (t.gun == 30) t.eksikGunNedeni.clear();
}

}  // namespace

bool SgkKisiToplami(KaynakOkuyucu& k, const KaynakSecimi& secim, const SgkToplamaBaglami& b, qint32 no,
                    KisiToplami& t) {
  sifirla(t);
  const int ay = b.aktifAy;
  if (secim.maas) sgkSatirEkle(t, k.satir(Kaynak::Maas, ay, no), false);
  if (secim.ekDers) {
    sgkSatirEkle(t, k.satir(Kaynak::EkDers, ay, no), false);
    // The second part is stored under a month number of its own and is read only when the period
    // is calculated in two parts.
    if (b.ekDersAyriAyri == 1)
      sgkSatirEkle(t, k.satir(Kaynak::EkDers, KaynakOkuyucu::ikinciParcaAyi(ay), no), true);
  }
  if (secim.kistel) sgkSatirEkle(t, k.satir(Kaynak::Kistel, ay, no), false);
  // Difference periods lie behind the twelve months: period 1 is read as month 13.
  if (secim.fark)
    for (int f : secim.farkNolari) sgkSatirEkle(t, k.satir(Kaynak::Fark, f + 12, no), false);
  if (secim.fazlaMesai) sgkSatirEkle(t, k.satir(Kaynak::FazlaMesai, ay, no), false);
  if (secim.egitimOdenegi) sgkSatirEkle(t, k.satir(Kaynak::EgitimOdenegi, ay, no), false);

  bool bildirilir;
  // With this choice everybody is reported, even without a single row. A person with neither days
  // nor missing days gets the missing days worked out from his dates and the period, and the
  // chosen default reason if no row gave one.
  if (b.primiOlmayanlar) {
    bildirilir = true;
    if (t.gun == 0) {
      if (t.eksikGun == 0) {
        Module_EkDers::CalismaGunuGirdisi g;
        g.Mod = b.sgk15_14 ? 1 : 0;
        g.Giris = t.giris;
        g.Cikis = t.cikis;
        g.AktifAy = ay;
        g.Yil = b.yil;
        g.Donem.Baslangic = b.donemBaslangici;
        const QDate bas = QDate::fromString(b.donemBaslangici, QStringLiteral("yyyyMMdd"));
        // The last day is counted in: a start of 20240115 with 31 days ends on 20240214. An
        // unreadable start or a length of zero leaves the end unset.
        if (bas.isValid() && b.donemGunu > 0)
          g.Donem.Bitis = bas.addDays(b.donemGunu - 1).toString(QStringLiteral("yyyyMMdd"));
        g.HesaplamaAyriAyri = b.ekDersAyriAyri == 1;
        g.SonucAyi = b.ekDersSonucAyi > 0 ? b.ekDersSonucAyi : ay;
        t.eksikGun = Module_EkDers::CalismaGunuHesapla(g).EksikGun;
      }
      if (t.eksikGunNedeni.isEmpty()) t.eksikGunNedeni = b.eksikGunNedeni.left(2);
    }
  } else {
    bildirilir = t.gun + t.eksikGun > 0;
    // In a split period of this kind, missing days alone are not enough to report a person.
    if (b.sgk15_14 && b.ekDersAyriAyri == 1 && t.gun == 0) bildirilir = false;
  }
  Module_EkDers::OtuzGunleSinirla(t.gun, t.eksikGun);
  // Reason and rest code make sense only beside missing days, so they go once the limit has left
  // none.
  if (t.eksikGun == 0) {
    t.eksikGunNedeni.clear();
    t.istirahat.clear();
  }
  return bildirilir;
}

// Unlike SgkKisiToplami, this ignores the gunlu mark of a row, works out no missing days from
// dates and has no choice that reports persons without days. The limit of 30 is applied once,
// after all sources.
bool BeyannameKisiToplami(KaynakOkuyucu& k, const KaynakSecimi& secim, int ay, int ekDersAyriAyri, qint32 no,
                          KisiToplami& t) {
  sifirla(t);
  const auto ekle = [&](const KaynakSatiri* s) {
    if (!s) return;
    t.tutarlariEkle(*s);
    if (t.gun > 0) return;  // once a source gave days, only the amounts count
    t.gun = s->gun;
    // A row without days does not close the search, so its missing days may already be set when a
    // later row brings the days; the first count above zero is kept.
    if (t.eksikGun == 0) t.eksikGun = s->eksikGun;
    kodlariAl(t, *s);
  };
  if (secim.maas) ekle(k.satir(Kaynak::Maas, ay, no));
  if (secim.ekDers) {
    ekle(k.satir(Kaynak::EkDers, ay, no));
    if (ekDersAyriAyri != 0) {
      // Added directly instead of through ekle, which would drop the days of the second part once
      // the first had given some.
      if (const KaynakSatiri* s = k.satir(Kaynak::EkDers, KaynakOkuyucu::ikinciParcaAyi(ay), no)) {
        t.tutarlariEkle(*s);
        t.gun = std::min(t.gun + s->gun, 30);
        t.eksikGun += s->eksikGun;
        kodlariAl(t, *s);
      }
    }
  }
  if (secim.kistel) ekle(k.satir(Kaynak::Kistel, ay, no));
  if (secim.fark)
    for (int f : secim.farkNolari) ekle(k.satir(Kaynak::Fark, f + 12, no));
  if (secim.fazlaMesai) ekle(k.satir(Kaynak::FazlaMesai, ay, no));
  if (secim.egitimOdenegi) ekle(k.satir(Kaynak::EgitimOdenegi, ay, no));
  Module_EkDers::OtuzGunleSinirla(t.gun, t.eksikGun);
  if (t.eksikGun == 0) {
    t.eksikGunNedeni.clear();
    t.istirahat.clear();
  }
  return t.gun + t.eksikGun > 0;
}

}  // namespace Bildirge
