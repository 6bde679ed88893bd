#pragma once
// Small helpers the declaration lists and files share: a date read from a column, dates and
// numbers as the files write them, a file name checked before it is joined to a folder, a grid
// row named in a message and the font of a printed list's text.

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVariant>

#include "common/Okuyucular.h"
#include "declarations/Hucreler.h"
#include "platform/grid/Sheet.h"
#include "platform/report/Units.h"

namespace Bildirge::ortak {

// A date column: QDate and QDateTime as they are, anything else read as a date; an invalid date
// for Null or a value that does not read as one.
inline QDate tarihOku(const QVariant& v) {
  if (v.typeId() == QMetaType::QDate) return v.toDate();
  if (v.typeId() == QMetaType::QDateTime) return v.toDateTime().date();
  return mvx::common::degerTarih(v).value_or(QDate());
}

// dd.MM.yyyy; empty for an invalid date.
inline QString tamTarih(const QDate& t) { return t.isValid() ? t.toString(QStringLiteral("dd.MM.yyyy")) : QString(); }

// Two digits with a leading zero ("07").
inline QString ikiHane(int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }

// A file name that stays in its folder: no "/", "\", ":" nor "..".
inline bool guvenliAd(const QString& ad) {
  return !ad.contains(u'/') && !ad.contains(u'\\') && !ad.contains(u':') && !ad.contains(QStringLiteral(".."));
}

// "<row>. satır (<name> <surname>)": a grid row named in a message.
inline QString kisiAdi(const mvx::grid::Sheet& g, int r, int adSutunu, int soyadSutunu) {
  return QStringLiteral("%1. satır (%2 %3)").arg(r).arg(hucreMetni(g, r, adSutunu), hucreMetni(g, r, soyadSutunu));
}

// The font of a printed list's text: Arial of the size, bold or not.
inline rpt::Font yazi(double boyut, bool kalin = false) {
  rpt::Font f;
  f.size = boyut;
  f.bold = kalin;
  return f;
}

}  // namespace Bildirge::ortak
