#pragma once
// The personnel allowance: one flat gross amount to each ticked person of the active month,
// chosen by service class; stamp duty per mille and the net per person; nothing stored. The
// screen's grid, its selection copy and the three totals the other-expenses voucher and the
// spending order take.

#include <QList>
#include <QString>

#include "common/Donem.h"
#include "engine/Rakamlar.h"
#include "platform/grid/Sheet.h"
#include "platform/money/Para.h"

namespace Odeme {

// The payment as a refusal names it.
inline const QString kPersonelOdenegiIsi = QStringLiteral("ödenek hesabı");

// A service class of the list: its code and name. The first entry is "Tüm Sınıflar" (code 0).
struct HizmetSinifi {
  int kod = 0;
  QString ad;
};
// "Tüm Sınıflar", then the classes of group 'Sınıflar' in code order.
QList<HizmetSinifi> HizmetSiniflari(const Donem& donem);
// The entry chosen when the screen opens: the fifth class when there is one, else "Tüm Sınıflar".
int VarsayilanSinif(const QList<HizmetSinifi>& siniflar);

// The grid's columns.
enum PersonelOdenegiSutunu {
  pNo = 1, pAdSoyad, pSinif, pGorev, pSecim, pSaymanlikNo, pVergiNo, pSoyadAd, pBankaHesapNo, pAd, pSoyad,
  pKontrolSayisi, pEmekliSicilNo, pSicilNo, kPersonelOdenegiSutunSayisi = pSicilNo
};
const QStringList& PersonelOdenegiBasliklari();

// The persons of the month of the class (code 0: every class) who have not left (process code
// empty or none of 02 to 06), by number, ticked.
void PersonelYukle(const Donem& donem, int sinifKodu, mvx::grid::Sheet& vspPersonel);

// The amounts of one person. The stamp duty (R x G / 1000 rounded to two decimals) may be typed
// over; the net always follows: N = G - S.
struct PersonelOdenegiTutari {
  Para brut, damgaOrani, damga, net;
};
Para DamgaHesapla(const Para& brut, const Para& damgaOrani);
PersonelOdenegiTutari OdenekTutarlariniHesapla(const Para& brut, const Para& damgaOrani);

// The ticked rows copied into `vspBilgi` (all columns, trimmed) and the totals over them, which
// the payroll, the voucher, the bank list and the spending order print and pay; with a gross of 0
// the selection stays empty. The stamp duty is that of `tutar` (typed over or worked out), the rate
// the one typed on the screen as judged (Hesaplama::YazilanDamgaOrani: empty or 0 refused).
struct PersonelOdenegiToplami {
  Para dblBrut, dblDamga, dblNet;
  int kisi = 0;
};
PersonelOdenegiToplami BilgiHazirla(const mvx::grid::Sheet& vspPersonel, const PersonelOdenegiTutari& tutar,
                                    const Hesaplama::YazilanOran& damgaOrani, mvx::grid::Sheet& vspBilgi);

// Why the selection of BilgiHazirla is empty, as the screen says it when a button finds nothing
// to print, put on a voucher or pay: no gross amount typed, no person in the list, or none
// ticked. Empty when the selection has rows.
QString BosSecimNedeni(const mvx::grid::Sheet& vspPersonel, const PersonelOdenegiTutari& tutar);

}  // namespace Odeme
