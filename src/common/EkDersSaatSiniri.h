#pragma once
// The core of the rule of a person's extra-lesson hours, shared by the extra-lesson engine (its
// rule, extralessons/EkDersSaatKurali.h, is built on it) and the conversion of older data, which
// lies below the engine: a day holds at most kBirGununSaati hours over all kinds, a period at most
// that for each of its days, and a stored number of hours is read within its bound.

#include <QDate>
#include <QStringList>
#include <QVariant>
#include <vector>

#include "platform/text/CheckedNumber.h"

namespace Module_EkDers {

// The hours a day holds: a person's hours of one day over all kinds, as the web export hands them.
inline constexpr int kBirGununSaati = 24;

// The bound of a stored number of hours (a day's, a kind's total, a weekday's of the programme): the
// program writes at most 744 (a kind's total in a 31-day period) and never a fraction, so a value
// beyond 9 999 either way (3e9, 4 294 967 301, which a 32-bit read takes for 5) is no hours it
// wrote. Within it, the rule of a person's hours names what the value breaks (a negative number,
// a day above 24 hours, a month above what its days hold).
inline constexpr qint64 kOkunanSaatSiniri = 9999;

// A stored number of hours: Null (no row, or a column left empty) is 0; a whole number within
// kOkunanSaatSiniri is its value; anything else ("5x", 2,5, 3e9) is no value, with the reason.
inline mvx::text::WholeNumber SaatDegeri(const QVariant& v) {
  if (!v.isValid() || v.isNull()) return {0, {}};
  return mvx::text::wholeNumber(v, -kOkunanSaatSiniri, kOkunanSaatSiniri);
}

// The hours `gunSayisi` days hold.
qint64 GunlerinSaati(int gunSayisi);

// Whether a day's hours over all kinds break the rule.
inline bool GunSaatiAsiyor(qint64 saat) { return saat > kBirGununSaati; }

// The breaches of the rule by one person's hours of a period of `gunSayisi` days: `gunler[d]` the
// hours of day d (`tarihler[d]`, named "05.01") over all kinds (empty when the hours come as
// totals only), `toplam` the hours of the period over all kinds. One line each ("05.01 günü 30
// saat", "ay toplamı 800 saat"), empty when they hold.
QStringList SaatKuraliIhlalleri(const std::vector<QDate>& tarihler, int gunSayisi, const std::vector<qint64>& gunler,
                                qint64 toplam);

}  // namespace Module_EkDers
