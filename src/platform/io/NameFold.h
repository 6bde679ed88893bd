#pragma once
// Folding of section, key and file names for comparisons without regard to letter case.

#include "platform/text/Turkish.h"

#include <QString>
#include <QStringView>

namespace mvx::io::detail {

// Turkish upper case, then dotted capital İ as plain I: the four letters i, ı, I and İ become one,
// so that a name matches both the way Windows compares ASCII ("Dizin" = "DIZIN") and the way a
// Turkish reader does ("şifre" = "ŞİFRE").
inline QString foldName(QStringView name) {
  QString folded = mvx::text::upperTr(name);
  folded.replace(QChar(0x0130), QLatin1Char('I'));
  return folded;
}

}  // namespace mvx::io::detail
