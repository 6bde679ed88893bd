#pragma once
// Number masks, written the way the program's formats always were, with the regional output
// characters ("," decimal mark, "." thousands mark).
//
// Mask characters:
//   "0"  a digit, always shown (leading and trailing zeros are kept);
//   "#"  a digit, shown only when significant;
//   "."  the decimal point (the first one; it prints as ",");
//   ","  anywhere left of the decimal point: group the whole part by thousands with "."
//        (never printed itself);
//   anything else is copied where it stands.
// The whole part always shows all its digits, even more than the mask has places for:
// formatNumber(12345, u"##") is "12345". A whole part of 0 with no "0" left of the point prints
// nothing: 0 with "#,###" is "" and 0.5 with "#.00" is ",50". Decimals written with "#" are dropped
// when they are trailing zeros, the point stays: 5 with "#.##" is "5,".
// The value is rounded half away from zero at the mask's count of decimals: a Para exactly, a double
// through its decimal form taken to 15 significant digits (10.125 -> "10,13"). A negative value gets
// a leading "-", unless it rounds to zero. A non-finite double gives an empty text.

#include <QString>
#include <QStringView>

class Para;

namespace mvx::text {

QString formatNumber(const Para& value, QStringView mask);
QString formatNumber(double value, QStringView mask);

}  // namespace mvx::text
