#pragma once
// The domestic travel allowances of one person: the temporary-duty rows (days as a whole number or
// a fraction "a / b", the daily allowance, the fare) and the permanent-duty rows (days, fare, the
// fixed element and the distance element from the rates of SurekliOranlar.INI), each row's
// amounts and the total row. Nothing is stored but the rates.
//
// Every amount uses the daily allowance of the screen's box, never a row's own copy of it. Day
// counts and distances are 32-bit; a day fraction needs a denominator of at least 1.

#include <QList>
#include <QString>
#include <optional>

#include "platform/money/Para.h"

namespace Odeme {

// Days of a temporary-duty row: numerator / denominator; 0 / 0 for an empty text.
struct GunKesri {
  qint32 pay = 0, payda = 0;
  bool operator==(const GunKesri&) const = default;
};
// A whole number ("5") or "a / b" with b >= 1; nullopt for anything else ("3/0", "iki").
std::optional<GunKesri> GunOku(const QString& metin);

struct GeciciSatir {
  QString tarihler, guzergah, gun, cesit, mevki, gidis, donus;
  Para gunluk;   // the daily allowance shown (a mirror of the box)
  Para tutar1;   // days x daily allowance
  Para tutar2;   // the fare
  Para toplam;   // [1] + [2]
};
// The row's amounts; a row with unreadable days takes [1] = 0.
void GeciciSatirHesapla(GeciciSatir& s, const Para& gunluk);
struct GeciciToplam {
  Para gun, gunluk, tutar1, tutar2, toplam;
};
GeciciToplam GeciciToplamAl(const QList<GeciciSatir>& satirlar);

struct SurekliOranlar {
  Para sabitKendisi, sabitAile, ucretKendisi, ucretAile;
};
// The rates of section "ORAN"; a missing file, key or unreadable value counts 0.
SurekliOranlar SurekliOranlariOku(const QString& programYolu);
// The four boxes as typed: each must be empty or a number in the regional form; an empty box
// keeps the stored rate. Returns the refusal message naming the box, or an empty text when written.
QString SurekliOranlariYaz(const QString& programYolu, const QString& sabitKendisi, const QString& sabitAile,
                           const QString& ucretKendisi, const QString& ucretAile);

enum class Yakinlik { Bos, Kendisi, AileFerdi };
struct SurekliSatir {
  QString neredenNereye, adSoyad, cesitMevki;
  Yakinlik yakinlik = Yakinlik::Bos;
  Para ucretOrani;  // per cent of the daily allowance per kilometre
  qint32 gun = 0;
  Para yevmiye;     // a mirror of the box
  Para tutar1, tasit, sabit;
  qint64 km = 0;
  Para ucreti;      // fare per kilometre, four decimals
  Para tutar4, toplam;
};
// Choosing the relation: the rate and the fixed element from the rates (the blank entry leaves
// them), then the fare per kilometre.
void YakinlikSec(SurekliSatir& s, Yakinlik y, const SurekliOranlar& o, const Para& gunluk);
void SurekliSatirHesapla(SurekliSatir& s, const Para& gunluk);
struct SurekliToplam {
  Para yevmiye, tutar1, tasit, sabit, km, ucreti, tutar4, toplam;
};
SurekliToplam SurekliToplamAl(const QList<SurekliSatir>& satirlar);

}  // namespace Odeme
