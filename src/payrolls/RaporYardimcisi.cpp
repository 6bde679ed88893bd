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
  rpt::Control& c = s.addLabel(ad, r, metin);
  c.font.size = boy;
  c.font.bold = kalin;
  c.hAlign = hiza;
  c.vAlign = rpt::VAlign::Middle;
  c.wordWrap = false;
  return c;
}

rpt::Control& alan(rpt::Section& s, const QString& ad, const QRect& r, double boy, rpt::HAlign hiza) {
  rpt::Control& c = s.addText(ad, r);
  c.font.size = boy;
  c.hAlign = hiza;
  c.vAlign = rpt::VAlign::Middle;
  c.wordWrap = false;
  return c;
}

}  // namespace RaporYardimcisi
