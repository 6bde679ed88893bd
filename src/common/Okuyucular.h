#pragma once
// Null-safe readers, conversions and the fixed formats of amounts, dates and file fields.
//
// Values from fields, grid cells and text boxes may be Null (an invalid or null QVariant), empty,
// numbers, dates, Booleans or texts. The readers never fail: they return a neutral value. Text is
// read in the fixed regional form ("," decimal mark, "." thousands mark, dd.MM.yyyy), so the text
// 12.5 reads as 125: stored data relies on it. Entry boxes refuse such text before it is saved.

#include <QString>
#include <QVariant>
#include <optional>
#include <stdexcept>

#include "platform/db/RecordBinding.h"
#include "platform/money/Para.h"

namespace mvx::db {
class Cursor;
class TextPool;
}

namespace MGenel {
// 0 for Null, empty and anything that is no number; else the value as an amount of four decimals.
Para NullToCurrency(const QVariant& deger);
// The same for a column of the cursor's row (NullToCurrency(c.value(sutun))), read without a
// QVariant when it holds a number.
Para NullToCurrency(const mvx::db::Cursor& c, int sutun);
// The same, telling in `bos` whether the column was Null (one look at the column for both).
Para NullToCurrency(const mvx::db::Cursor& c, int sutun, bool& bos);
// An empty text for Null; else the value as text (numbers and dates in the regional form),
// trimmed of blanks.
QString NullToTrimmedString(const QVariant& deger);
// The same for a column of the cursor's row (NullToTrimmedString(c.value(sutun))), read without a
// QVariant when it holds a text.
QString NullToTrimmedString(const mvx::db::Cursor& c, int sutun);
// The same, a stored text taken from the pool (for columns whose values repeat).
QString NullToTrimmedString(const mvx::db::Cursor& c, int sutun, mvx::db::TextPool& havuz);
// With the keep argument: the value itself, untrimmed and unconverted (Null gives an empty text).
QVariant NullToTrimmedString(const QVariant& deger, const QVariant& koru);
// An empty text for Null or empty, else the value unchanged.
QVariant NullToEmpty(const QVariant& deger);
// True for True, 1, -1 and the words "doğru", "evet", "true" in any letter case.
bool NullToBoolean(const QVariant& deger);
// "##,##0.00" of the amount; an empty text when it reads as 0.
QString FormatAmount(const QVariant& deger);
QString FormatAmount2(const QVariant& deger);
// "#.00" of the value read as a floating number: 0 gives ",00"; "0" when it does not convert.
QString FormatDecimal(const QVariant& deger);
// "0.00" of the amount: "0,00" for zero, Null and anything that does not convert.
QString FormatAmountPlain(const QVariant& deger);
// Exactly `genislik` characters: the trimmed text cut or filled with blanks on the right.
QString CFormat(const QVariant& deger, int genislik);
// Zero-filled number of `genislik` characters (with `ondalikli`: two decimals after ",").
// With `ondalikli` the caller's variable receives the amount read. A text longer than the width
// keeps its first characters; with `bosluklu` the leading zeros become blanks.
QString NFormat(QVariant& deger, int genislik, std::optional<bool> ondalikli = std::nullopt,
                std::optional<bool> bosluklu = std::nullopt);
// A date box's text: dd.MM.yyyy, or "__.__.____" for Null, a zero date or a text that is no date.
QString DateToMaskText(const QVariant& deger);
}  // namespace MGenel

namespace genelmodule {
// Exactly `genislik` characters: cut (keeping the last characters when right-aligned, the first
// otherwise; the cut text is written back) or filled with the first character of `dolgu`.
QString PadStr(QVariant& deger, int genislik, const QString& dolgu, bool sagaYasli);
// The amount rounded to two decimals, a half going away from zero; 0 when the coefficient is 0.
Para RoundByCoefficient(const Para& tutar, long katsayi);
}  // namespace genelmodule

namespace Genel_Module_1 {
// Removes every "." and, after the last ".", every ",": 1.234,56 gives 123456. Written back too.
QString RemoveSeparators(QString& metin);
}  // namespace Genel_Module_1

namespace INFRA {
// The value, or Null when it is Null, blank or no date; Null is also written into the variable.
QVariant N_T(QVariant& deger);
// The value; for Null an empty text, or `genislik` blanks when a width is given.
QVariant N_NULL(const QVariant& deger, std::optional<int> genislik = std::nullopt);
// True for a ten-character date text dd?MM?yyyy (separators "/", "-" or ".") of a day that exists,
// years 1900 to 2040.
bool IsValidDateText(const QString& metin);
}  // namespace INFRA

// Checked field formatters for the fixed-width files of banks, SGK and the tax administration:
// the same output as NFormat, CFormat and PadStr, but a value that does not fit its width is
// reported instead of being cut.
class AlanSigmiyor : public std::runtime_error {
 public:
  AlanSigmiyor(const QString& deger, int genislik);
  const QString& mesaj() const { return mesaj_; }

 private:
  QString mesaj_;
};

namespace MGenel {
QString NFormatDenetimli(const QVariant& deger, int genislik, bool ondalikli = false,
                         bool bosluklu = false);
QString CFormatDenetimli(const QVariant& deger, int genislik);
}  // namespace MGenel
namespace genelmodule {
QString PadStrDenetimli(const QVariant& deger, int genislik, const QString& dolgu, bool sagaYasli);
}  // namespace genelmodule

namespace mvx::common {
// The value written as text the way the readers see it: numbers in the regional form with up to
// 15 significant digits ("1,5"), dates as dd.MM.yyyy (with the time when it is not midnight),
// Booleans as "True"/"False", Null as an empty text.
QString degerMetni(const QVariant& deger);
// True for Null (an invalid variant or a null value).
inline bool bosMu(const QVariant& v) { return !v.isValid() || v.isNull(); }
// The value read as a floating number: numbers as they are, text in the regional form.
std::optional<double> degerSayi(const QVariant& deger);
// The value read as a date: QDate/QDateTime as they are, text as d.M.yyyy, d/M/yyyy, d-M-yyyy
// (two-digit years 00-29 -> 20xx, 30-99 -> 19xx) or yyyy-M-d.
std::optional<QDate> degerTarih(const QVariant& deger);
// The readers every record description of the program uses (platform/db/RecordBinding.h): Null
// gives false, 0, an empty text or an invalid date; Yes/No by NullToBoolean; whole numbers rounded
// half to even (0 beyond their range); amounts by NullToCurrency; texts as stored, untrimmed.
const mvx::db::ValueReaders& KayitOkuyuculari();
}  // namespace mvx::common
