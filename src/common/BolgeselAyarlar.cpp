#include "common/BolgeselAyarlar.h"

#include <QCoreApplication>
#include <QLocale>

namespace Genel_Module_1 {

void BolgeselAyarlariYap() {
  QCoreApplication::processEvents();
  // Turkish: "," decimal and "." group separators. Dates are never formatted through the locale
  // by the program itself, so its own short-date form does not matter here.
  QLocale turkce(QLocale::Turkish, QLocale::Turkey);
  if (QLocale() != turkce) QLocale::setDefault(turkce);
  QCoreApplication::processEvents();
}

}  // namespace Genel_Module_1
