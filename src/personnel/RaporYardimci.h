#pragma once
// Small helpers of the personnel documents' layouts: framed captions and fields in one call.

#include <QRect>
#include <QString>

#include "platform/report/Layout.h"

namespace Personel::Rapor {

struct Bicim {
  double punto = 8;
  bool kalin = false;
  rpt::HAlign yatay = rpt::HAlign::Left;
  rpt::VAlign dikey = rpt::VAlign::Middle;
  bool cerceve = false;
};

inline rpt::Control& etiket(rpt::Section& s, const QString& ad, const QRect& r, const QString& metin,
                            const Bicim& b = {}) {
  rpt::Control& c = s.addLabel(ad, r, metin);
  c.font.size = b.punto;
  c.font.bold = b.kalin;
  c.hAlign = b.yatay;
  c.vAlign = b.dikey;
  c.wordWrap = true;
  if (b.cerceve) c.border = {true, true, true, true, 15};
  return c;
}

inline rpt::Control& alan(rpt::Section& s, const QString& ad, const QRect& r, const Bicim& b = {}) {
  rpt::Control& c = s.addText(ad, r);
  c.font.size = b.punto;
  c.font.bold = b.kalin;
  c.hAlign = b.yatay;
  c.vAlign = b.dikey;
  c.wordWrap = true;
  if (b.cerceve) c.border = {true, true, true, true, 15};
  return c;
}

inline Bicim cerceveli(double punto = 8, bool kalin = false, rpt::HAlign yatay = rpt::HAlign::Left) {
  Bicim b;
  b.punto = punto;
  b.kalin = kalin;
  b.yatay = yatay;
  b.cerceve = true;
  return b;
}

inline Bicim ortali(double punto = 8, bool kalin = false, bool cerceve = true) {
  Bicim b;
  b.punto = punto;
  b.kalin = kalin;
  b.yatay = rpt::HAlign::Center;
  b.cerceve = cerceve;
  return b;
}

}  // namespace Personel::Rapor
