#pragma once
// The fixed regional form every number and date of the program is read and written in, whatever
// the machine's locale says: "," decimal mark, "." thousands mark, dates as dd.MM.yyyy.

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringView>
#include <optional>

class Para;

namespace mvx::text {

inline constexpr QChar kDecimalMark = u',';
inline constexpr QChar kThousandsMark = u'.';
inline constexpr QChar kDateSeparator = u'.';

// "05.03.2021"; an empty text for an invalid date.
QString formatDate(QDate date);
// "05.03.2021 14:07:09"; an empty text for an invalid value.
QString formatDateTime(const QDateTime& dateTime);

// Day, month and a four-digit year separated by ".", "/" or "-" (the same one twice); day and month
// may have one digit: "5-3-2021", "05.03.2021". Blanks around are allowed. An invalid QDate when the
// text has another form or the day does not exist (31.02.2020).
QDate parseDate(QStringView text);
// A date as parseDate reads it, optionally followed by blanks and a time "H:mm" or "H:mm:ss".
// Local time; invalid when the text has another form.
QDateTime parseDateTime(QStringView text);

// A number in the regional form, read like Para::fromRegionalText: "," decimal mark, a "." passed
// over wherever it stands ("12.5" reads as 125), blanks around, a leading "+" or "-". nullopt when
// it is no number or out of the range of double.
std::optional<double> parseRegionalDouble(QStringView text);

// A number written the general way (no grouping, no trailing zeros, "," decimal mark), as a number
// turns into text when no mask is given: 1.5 -> "1,5", 1234 -> "1234", -0.25 -> "-0,25".
// A double is taken to 15 significant digits and written with an exponent from 1E+15 up and below
// 0,0001 ("1E+15", "1,5E-05"); a non-finite double gives an empty text.
QString formatGeneral(double value);
QString formatGeneral(const Para& value);

}  // namespace mvx::text
