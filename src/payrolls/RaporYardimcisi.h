#pragma once
// Small helpers of the payroll printouts' layouts.

#include <QRect>
#include <QString>

#include "platform/report/Layout.h"

namespace RaporYardimcisi {

// The caption followed by a run of dots that fills a box of `genislik` twips in the font (the
// dotted captions of the summary forms: "TABAN AYLIK ..........").
QString noktali(const QString& baslik, const rpt::Font& yazi, int genislik);

// A label or text box with the given font size, weight, alignment, vertically centred.
rpt::Control& etiket(rpt::Section& s, const QString& ad, const QRect& r, const QString& metin, double boy,
                     bool kalin = false, rpt::HAlign hiza = rpt::HAlign::Left);
rpt::Control& alan(rpt::Section& s, const QString& ad, const QRect& r, double boy, rpt::HAlign hiza = rpt::HAlign::Left);

}  // namespace RaporYardimcisi
