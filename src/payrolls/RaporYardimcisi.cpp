#include "payrolls/RaporYardimcisi.h"

#include <QFontMetrics>

#include "platform/report/Painter.h"

namespace RaporYardimcisi {

QString noktali(const QString& baslik, const rpt::Font& yazi, int genislik) {
  const QFontMetrics olcu(rpt::twipFont(yazi));
  // The text area leaves an inner margin on both sides of the box.
  const int kullanilir = genislik - 60;
  QString metin = baslik + u' ';
  while (olcu.horizontalAdvance(metin + u'.') <= kullanilir) metin += u'.';
  return metin;
}

rpt::Control& etiket(rpt::Section& s, const QString& ad, const QRect& r, const QString& metin, double boy, bool kalin,
                     rpt::HAlign hiza) {
  return s.addLabel(ad, r, metin, {.size = boy, .bold = kalin, .hAlign = hiza});
}

rpt::Control& alan(rpt::Section& s, const QString& ad, const QRect& r, double boy, rpt::HAlign hiza) {
  return s.addText(ad, r, {.size = boy, .hAlign = hiza});
}

}  // namespace RaporYardimcisi
