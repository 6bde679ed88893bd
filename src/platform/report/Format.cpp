/*
 * Reads a number from a QVariant by its type first and by its text last, and formats values for
 * printing on top of that reading. A value that gives no number under a mask falls back to its
 * plain text, so words in a column with a number mask still print.
 */
#include "platform/report/Format.h"

#include "platform/text/NumberFormat.h"
#include "platform/text/Regional.h"

namespace rpt {

std::optional<Para> parseNumber(const QVariant& value) {
  switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
      return Para::fromTenThousandths(value.toLongLong() * Para::kScale);
    case QMetaType::Double:
    case QMetaType::Float:
      try {
        return Para::fromDoubleBankers(value.toDouble());
      } catch (const std::exception&) {
        return std::nullopt;
      }
    default:
      break;
  }
  // The type id is compared too, so a value of another type that merely converts to Para is read
  // by its text below.
  if (value.canConvert<Para>() && value.typeId() == qMetaTypeId<Para>()) return value.value<Para>();
  const QString text = value.toString().trimmed();
  if (text.isEmpty()) return std::nullopt;
  // Run tables hold both forms: one "." and no "," is a decimal point, anything else is regional.
  if (text.count(u'.') == 1 && !text.contains(u',')) return Para::fromCText(text);
  // Takes "1.234,56" and "1.234.567". A text such as "1.234" has one dot and no comma, so it was
  // already read above as a decimal and not as a thousand.
  return Para::fromRegionalText(text);
}

QString formatValue(const QVariant& value, const QString& mask) {
  if (!value.isValid() || value.isNull()) return {};
  if (mask.isEmpty()) {
    switch (value.typeId()) {
      case QMetaType::Double:
      case QMetaType::Float:
        return mvx::text::formatGeneral(value.toDouble());
      default:
        if (value.typeId() == qMetaTypeId<Para>()) return mvx::text::formatGeneral(value.value<Para>());
        return value.toString();
    }
  }
  if (const auto number = parseNumber(value)) return mvx::text::formatNumber(*number, mask);
  return value.toString();
}

}  // namespace rpt
