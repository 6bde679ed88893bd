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

// The look of a Bicim; the documents' captions and fields wrap.
inline rpt::TextStyle stil(const Bicim& b) {
  return {.size = b.punto, .bold = b.kalin, .hAlign = b.yatay, .vAlign = b.dikey, .wordWrap = true, .framed = b.cerceve};
}

inline rpt::Control& etiket(rpt::Section& s, const QString& ad, const QRect& r, const QString& metin,
                            const Bicim& b = {}) {
  return s.addLabel(ad, r, metin, stil(b));
}

inline rpt::Control& alan(rpt::Section& s, const QString& ad, const QRect& r, const Bicim& b = {}) {
  return s.addText(ad, r, stil(b));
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
