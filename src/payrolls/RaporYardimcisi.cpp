#include "payrolls/RaporYardimcisi.h"

#include <QFontMetricsF>

#include "platform/report/Painter.h"

namespace RaporYardimcisi {

QString noktali(const QString& baslik, const rpt::Font& yazi, int genislik) {
  const QFontMetricsF olcu(rpt::twipFont(yazi));
  // The text area leaves an inner margin on both sides of the box, and a twip of room, as every
  // output measures it: the dots run up to it and never past it.
  rpt::TextItem kutu;
  kutu.rect = QRect(0, 0, genislik, 255);
  const qreal kullanilir = rpt::textArea(kutu).width() - 1;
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
