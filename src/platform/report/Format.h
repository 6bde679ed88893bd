#pragma once
// Numbers in the report: reading values of run tables and formatting with output masks.

#include <QString>
#include <QVariant>
#include <optional>

#include "platform/money/Para.h"

namespace rpt {

// A number from a value: a numeric QVariant, or a text in the regional form ("1.234,56",
// "1234,5") or the plain form with one "." and no "," ("1234.5"). nullopt when it is no number.
std::optional<Para> parseNumber(const QVariant& value);

// The value as a report text box shows it: with a number mask ("#,##0.00", "0.000000",
// "###,###" ...) a number is formatted in the regional form; anything that is no number, and any
// value without a mask, prints as its text (a number without a mask in the general form, "1,5").
QString formatValue(const QVariant& value, const QString& mask);

}  // namespace rpt
