/*
 * Turns loosely typed values, from a QVariant or straight from a cursor column, into amounts,
 * numbers, dates, text and fixed-width fields. degerMetni, degerSayi, degerTarih and
 * NullToCurrency do the basic conversions; the formatters, the padding and the record readers at
 * the end are built on them. A value that cannot be read mostly comes out as zero, empty text or
 * nullopt, while the Denetimli functions throw AlanSigmiyor when a text is wider than its field.
 * Some functions also write to the argument they are given (NFormat, PadStr, N_T,
 * RemoveSeparators), so a caller that needs the old value must copy it first.
 */
#include "common/Okuyucular.h"

#include <QDateTime>
#include <cmath>
#include <utility>

#include "common/Metinler.h"
#include "platform/db/Database.h"
#include "platform/text/NumberFormat.h"
#include "platform/text/Regional.h"

namespace {

using mvx::common::bosMu;

// The start of the older engine's date serial numbers.
const QDate kSifirTarih(1899, 12, 30);

// Trims blanks only (tabs and line ends stay, like the classic Trim).
QString bosluklariKirp(const QString& s) {
  if (s.isEmpty() || (s.front() != u' ' && s.back() != u' ')) return s;
  // In a text of blanks only, the first loop runs up to b and the result is empty.
  qsizetype a = 0, b = s.size();
  while (a < b && s[a] == u' ') ++a;
  while (b > a && s[b - 1] == u' ') --b;
  return (a == 0 && b == s.size()) ? s : s.mid(a, b - a);
}
// The same for a text read just now: one without blanks at its ends (nearly every stored one) is
// handed on as it is, not shared again (a list reads hundreds of thousands).
QString bosluklariKirp(QString&& s) {
  const QString& okunan = s;  // looked at only: a text shared with a pool is not copied
  if (okunan.isEmpty() || (okunan.front() != u' ' && okunan.back() != u' ')) return std::move(s);
  return bosluklariKirp(okunan);
}

// An empty text is not a number here, so a caller need not test for it.
bool rakamlardanMi(QStringView s) {
  for (QChar c : s)
    if (!c.isDigit()) return false;
  return !s.isEmpty();
}

QString masked() { return QStringLiteral("__.__.____"); }

// The mask of a zero-filled field: `genislik` zeros, with two decimals the point at width-2.
QString sifirMaskesi(int genislik, bool ondalikli) {
  // Width 8 with decimals gives "00000.00", the point counted within the width. Below width 3
  // there is no room for decimals and the mask stays plain zeros; the minimum of one zero keeps it
  // from being empty.
  QString maske(std::max(genislik, 1), u'0');
  if (ondalikli && genislik >= 3) maske[genislik - 3] = u'.';
  return maske;
}

}  // namespace

// what() carries only the fixed English text; the message with the value and the width is in
// mesaj_.
AlanSigmiyor::AlanSigmiyor(const QString& deger, int genislik)
    : std::runtime_error("field overflow"),
      mesaj_(QStringLiteral("\"%1\" değeri %2 karakterlik alana sığmıyor.").arg(deger).arg(genislik)) {}

namespace mvx::common {

QString degerMetni(const QVariant& v) {
  if (bosMu(v)) return {};
  // Tested ahead of the switch because the id of a registered type is known only at run time and
  // cannot be a case label.
  if (v.userType() == qMetaTypeId<Para>()) return mvx::text::formatGeneral(v.value<Para>());
  switch (v.metaType().id()) {
    case QMetaType::QString:
      return v.toString();
    case QMetaType::Bool:
      return v.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
      return QString::number(v.toLongLong());
    case QMetaType::Double:
    case QMetaType::Float:
      return mvx::text::formatGeneral(v.toDouble());
    case QMetaType::QDate:
      return v.toDate().toString(QStringLiteral("dd.MM.yyyy"));
    case QMetaType::QDateTime: {
      const QDateTime dt = v.toDateTime();
      // Midnight is taken as no time given: 05.03.2021 00:00:00 prints as "05.03.2021".
      if (dt.time() == QTime(0, 0)) return dt.date().toString(QStringLiteral("dd.MM.yyyy"));
      return dt.toString(QStringLiteral("dd.MM.yyyy HH:mm:ss"));
    }
    default:
      return v.toString();
  }
}

// Gives nullopt for what is no number, so a caller can tell it from a stored 0. True counts as -1,
// as in NullToCurrency, and a date as its day serial: 01.01.1900 is 2.
std::optional<double> degerSayi(const QVariant& v) {
  if (bosMu(v)) return std::nullopt;
  if (v.userType() == qMetaTypeId<Para>()) return v.value<Para>().toDouble();
  switch (v.metaType().id()) {
    case QMetaType::QString: {
      return mvx::text::parseRegionalDouble(v.toString());
    }
    case QMetaType::Bool:
      return v.toBool() ? -1.0 : 0.0;
    case QMetaType::QDate:
      return double(kSifirTarih.daysTo(v.toDate()));
    default: {
      bool ok = false;
      const double d = v.toDouble(&ok);
      if (!ok) return std::nullopt;
      return d;
    }
  }
}

// Typed dates are taken as they are, text is parsed by hand, and other types, numbers among them,
// are no date.
std::optional<QDate> degerTarih(const QVariant& v) {
  if (bosMu(v)) return std::nullopt;
  if (v.metaType().id() == QMetaType::QDate) {
    const QDate d = v.toDate();
    return d.isValid() ? std::optional<QDate>(d) : std::nullopt;
  }
  if (v.metaType().id() == QMetaType::QDateTime) {
    const QDate d = v.toDateTime().date();
    return d.isValid() ? std::optional<QDate>(d) : std::nullopt;
  }
  if (v.metaType().id() != QMetaType::QString) return std::nullopt;
  QString s = v.toString().trimmed();
  // A time after the date ("2021-03-05 10:00:00") is passed over.
  const qsizetype bosluk = s.indexOf(u' ');
  if (bosluk > 0) s.truncate(bosluk);
  QList<int> parcalar;
  int sayi = -1, hane = 0;
  QList<int> haneler;
  // sayi is -1 until the current part has a digit, and hane counts its digits. The digit counts
  // are kept beside the values because they decide later which part is the year.
  for (QChar c : s) {
    if (c.isDigit()) {
      sayi = (sayi < 0 ? 0 : sayi * 10) + c.digitValue();
      // No part may have more than four digits, which also keeps sayi from overflowing.
      if (++hane > 4) return std::nullopt;
    } else if (c == u'.' || c == u'/' || c == u'-') {
      // A separator with no digits before it, as in "01..2021", makes the text no date.
      if (sayi < 0) return std::nullopt;
      parcalar << sayi;
      haneler << hane;
      sayi = -1;
      hane = 0;
    } else {
      return std::nullopt;
    }
  }
  // The last part has no separator after it, so it is still in sayi. Two parts stored plus this
  // one are required: "01.02" and "01.02." are both refused.
  if (sayi < 0 || parcalar.size() != 2) return std::nullopt;
  parcalar << sayi;
  haneler << hane;
  int gun, ay, yil;
  if (haneler[0] == 4) {  // yyyy-M-d
    yil = parcalar[0];
    ay = parcalar[1];
    gun = parcalar[2];
  } else {
    gun = parcalar[0];
    ay = parcalar[1];
    yil = parcalar[2];
    // Two-digit years turn at 30: 29 becomes 2029, 30 becomes 1930. A three-digit year is refused.
    if (haneler[2] <= 2) yil += yil < 30 ? 2000 : 1900;
    else if (haneler[2] != 4) return std::nullopt;
  }
  // Month and day are not checked before this; QDate refuses 31.02 and month 13.
  const QDate d(yil, ay, gun);
  return d.isValid() ? std::optional<QDate>(d) : std::nullopt;
}

}  // namespace mvx::common

namespace MGenel {

// An amount is always returned: empty, unreadable or out-of-range input gives zero, so a caller
// cannot tell these from a real 0. The Cursor overload with `bos` reports Null apart.
Para NullToCurrency(const QVariant& v) {
  if (bosMu(v)) return Para();
  const int tip = v.userType();
  if (tip == QMetaType::QString) {
    // The hot path: a text from a grid cell or a text box.
    const QString s = v.toString();
    if (s.isEmpty()) return Para();
    return Para::fromRegionalText(s).value_or(Para());
  }
  if (tip == qMetaTypeId<Para>()) return v.value<Para>();
  try {
    switch (tip) {
      case QMetaType::Double:
      case QMetaType::Float:
        return Para::fromDoubleBankers(v.toDouble());
      case QMetaType::Int:
      case QMetaType::UInt:
      case QMetaType::LongLong:
      case QMetaType::Short:
      case QMetaType::UShort:
      case QMetaType::Char:
      case QMetaType::SChar:
      case QMetaType::UChar: {
        const qint64 n = v.toLongLong();
        // Para counts ten-thousandths in 64 bits, so whole amounts end at 922337203685477. A
        // larger integer gives zero and does not wrap round.
        if (n > Para::fromTenThousandths(INT64_MAX).wholePart() ||
            n < Para::fromTenThousandths(INT64_MIN).wholePart())
          return Para();
        return Para(static_cast<long long>(n));
      }
      case QMetaType::Bool:
        return v.toBool() ? Para(-1) : Para();
      case QMetaType::QDate:
      case QMetaType::QDateTime: {
        // A date reads as its serial number (days since 30.12.1899, the time as a fraction).
        const QDateTime dt = v.toDateTime();
        if (!dt.isValid()) return Para();
        // 01.01.1900 12:00 gives 2 + 0.5 = 2.5.
        const double gun = double(kSifirTarih.daysTo(dt.date())) +
                           double(dt.time().msecsSinceStartOfDay()) / 86400000.0;
        return Para::fromDoubleBankers(gun);
      }
      default:
        return Para();
    }
  } catch (const std::exception&) {
    return Para();
  }
}

Para NullToCurrency(const mvx::db::Cursor& c, int sutun) {
  bool bos = false;
  return NullToCurrency(c, sutun, bos);
}

// Reads numeric columns without building a QVariant. `bos` is set for Null only, which otherwise
// looks the same as a stored 0; the limits and the -1 for True match the QVariant overload and
// must stay the same in both.
Para NullToCurrency(const mvx::db::Cursor& c, int sutun, bool& bos) {
  using K = mvx::db::Cursor::Number::Kind;
  const mvx::db::Cursor::Number n = c.number(sutun);
  bos = n.kind == K::Null;
  switch (n.kind) {
    case K::Null:
      return Para();
    case K::Bool:
      return n.integer ? Para(-1) : Para();
    case K::Integer:
      if (n.integer > Para::fromTenThousandths(INT64_MAX).wholePart() ||
          n.integer < Para::fromTenThousandths(INT64_MIN).wholePart())
        return Para();
      return Para(static_cast<long long>(n.integer));
    case K::Real:
      try {
        return Para::fromDoubleBankers(n.real);
      } catch (const std::exception&) {
        return Para();
      }
    case K::Other:
      break;
  }
  // Kinds other than these, such as text, go the general way through a QVariant.
  return NullToCurrency(c.value(sutun));
}

QString NullToTrimmedString(const QVariant& deger) {
  return bosluklariKirp(mvx::common::degerMetni(deger));
}

// Text straight from the cursor is moved on without a QVariant. When the cursor gives none, the
// column is either Null, which ends as an empty string, or another type, which degerMetni turns
// into text.
QString NullToTrimmedString(const mvx::db::Cursor& c, int sutun) {
  if (std::optional<QString> metin = c.text(sutun)) return bosluklariKirp(std::move(*metin));
  if (c.isNull(sutun)) return QString();
  return NullToTrimmedString(c.value(sutun));
}

// The same steps as above, with the text taken through the pool.
QString NullToTrimmedString(const mvx::db::Cursor& c, int sutun, mvx::db::TextPool& havuz) {
  if (std::optional<QString> metin = c.text(sutun, havuz)) return bosluklariKirp(std::move(*metin));
  if (c.isNull(sutun)) return QString();
  return NullToTrimmedString(c.value(sutun));
}

// Does not trim: a value that is not empty goes back with its type and blanks as they were. The
// second parameter has no effect and only selects this overload.
QVariant NullToTrimmedString(const QVariant& deger, const QVariant&) {
  if (bosMu(deger)) return QString();
  return deger;
}

QVariant NullToEmpty(const QVariant& deger) {
  if (bosMu(deger)) return QString();
  if (deger.userType() == QMetaType::QString && deger.toString().isEmpty()) return QString();
  return deger;
}

// Compares the text form in upper case, so a number, a Bool and a typed word share one test.
// Numbers other than 1 and -1, such as 2, are false.
bool NullToBoolean(const QVariant& deger) {
  if (bosMu(deger)) return false;
  const QString s = INFRA::UpperTr(mvx::common::degerMetni(deger));
  return s == u"1" || s == u"-1" || s == u"DOĞRU" || s == u"EVET" || s == u"TRUE";
}

// Zero gives empty text, and so does whatever NullToCurrency reads as zero. FormatAmountPlain is
// the one that prints a zero.
QString FormatAmount(const QVariant& deger) {
  const Para p = NullToCurrency(deger);
  if (p.isZero()) return {};
  return mvx::text::formatNumber(p, u"##,##0.00");
}

QString FormatAmount2(const QVariant& deger) { return FormatAmount(deger); }

// Works on the double, not on Para, so the value is not first cut to four decimals. No number,
// infinity and NaN give "0".
QString FormatDecimal(const QVariant& deger) {
  const auto d = mvx::common::degerSayi(deger);
  if (!d || !std::isfinite(*d)) return QStringLiteral("0");
  return mvx::text::formatNumber(*d, u"#.00");
}

QString FormatAmountPlain(const QVariant& deger) {
  return mvx::text::formatNumber(NullToCurrency(deger), u"0.00");
}

// For a positive width the result is exactly that long: padded with blanks on the right or cut
// there, without a sign to the caller. CFormatDenetimli throws in place of cutting.
QString CFormat(const QVariant& deger, int genislik) {
  if (genislik <= 0) return {};
  if (bosMu(deger)) return QString(genislik, u' ');
  const QString s = bosluklariKirp(mvx::common::degerMetni(deger));
  if (s.size() > genislik) return s.left(genislik);
  return s.leftJustified(genislik, u' ');
}

namespace {
QString nformatMetni(const Para& p, int genislik, bool ondalikli, bool bosluklu) {
  QString s = mvx::text::formatNumber(p, sifirMaskesi(genislik, ondalikli));
  // The mask sets only a least width, so a large amount can come out longer; its left part is
  // kept. NFormatDenetimli refuses such an amount before it gets here.
  if (s.size() > genislik) s.truncate(genislik);
  if (bosluklu) {
    // Blanks the leading zeros up to the first character that is neither a zero nor a comma;
    // commas passed on the way stay. "00120" becomes two blanks and "120", its last zero
    // untouched.
    for (qsizetype i = 0; i < s.size(); ++i) {
      if (s[i] == u'0') s[i] = u' ';
      else if (s[i] != u',') break;
    }
  }
  return s;
}
}  // namespace

QString NFormat(QVariant& deger, int genislik, std::optional<bool> ondalikli,
                std::optional<bool> bosluklu) {
  if (genislik <= 0) return {};
  const bool ond = ondalikli.value_or(false);
  const Para p = NullToCurrency(deger);
  // With decimals the caller's value is replaced by the amount read from it; without them it is
  // left alone.
  if (ond) deger = QVariant::fromValue(p);
  return nformatMetni(p, genislik, ond, bosluklu.value_or(false));
}

QString NFormatDenetimli(const QVariant& deger, int genislik, bool ondalikli, bool bosluklu) {
  const Para p = NullToCurrency(deger);
  // The whole text is measured before any cutting, as nformatMetni would hide the overflow. The
  // argument is not changed, unlike in NFormat.
  const QString tam = mvx::text::formatNumber(p, sifirMaskesi(genislik, ondalikli));
  if (tam.size() > genislik) throw AlanSigmiyor(tam, genislik);
  return nformatMetni(p, genislik, ondalikli, bosluklu);
}

QString CFormatDenetimli(const QVariant& deger, int genislik) {
  // Blanks at the ends are trimmed before measuring, so "abc" with two blanks after it fits a
  // width of 3.
  const QString s = bosluklariKirp(mvx::common::degerMetni(deger));
  if (s.size() > genislik) throw AlanSigmiyor(s, genislik);
  return CFormat(deger, genislik);
}

QString DateToMaskText(const QVariant& deger) {
  if (mvx::common::bosMu(deger)) return masked();
  // Midnight as a time and the zero date 30.12.1899 stand for "no date" and give the empty mask,
  // like an empty value.
  if (deger.metaType().id() == QMetaType::QTime && deger.toTime() == QTime(0, 0)) return masked();
  if (deger.metaType().id() == QMetaType::QDate && deger.toDate() == kSifirTarih) return masked();
  if (deger.metaType().id() == QMetaType::QDateTime &&
      deger.toDateTime() == QDateTime(kSifirTarih, QTime(0, 0)))
    return masked();
  QString metin = mvx::common::degerMetni(deger);
  metin.replace(u'/', u'.');
  metin.replace(u'-', u'.');
  // Going through text and back brings each input to one form: "1/3/21" becomes "1.3.21" and then
  // "01.03.2021".
  const auto tarih = mvx::common::degerTarih(metin);
  if (!tarih) return masked();
  return tarih->toString(QStringLiteral("dd.MM.yyyy"));
}

}  // namespace MGenel

namespace genelmodule {

// Too long a text is cut, and the cut text is also written to `deger`; a text that fits leaves
// `deger` alone. Right-aligned keeps the end, left-aligned the start: "12345" at width 3 gives
// "345" or "123". Only the first character of `dolgu` is used, a blank if it is empty.
QString PadStr(QVariant& deger, int genislik, const QString& dolgu, bool sagaYasli) {
  if (genislik < 0) genislik = 0;
  const QString s = mvx::common::degerMetni(deger);
  if (s.size() > genislik) {
    const QString kesik = sagaYasli ? s.right(genislik) : s.left(genislik);
    deger = kesik;
    return kesik;
  }
  const QChar c = dolgu.isEmpty() ? QChar(u' ') : dolgu[0];
  return sagaYasli ? s.rightJustified(genislik, c) : s.leftJustified(genislik, c);
}

QString PadStrDenetimli(const QVariant& deger, int genislik, const QString& dolgu, bool sagaYasli) {
  const QString s = mvx::common::degerMetni(deger);
  if (s.size() > genislik) throw AlanSigmiyor(s, genislik);
  // PadStr takes a reference it may write to, so it gets a copy.
  QVariant kopya = deger;
  return PadStr(kopya, genislik, dolgu, sagaYasli);
}

Para RoundByCoefficient(const Para& tutar, long katsayi) {
  // Returns before the division below, which a zero coefficient would spoil.
  if (katsayi == 0) return Para();
  try {
    // Halves go away from zero: 2.345 becomes 2.35 and -2.345 becomes -2.35.
    const Para yuvarlak = tutar.roundHalfAwayFromZero(2);
    return Para::fromDoubleBankers(yuvarlak.toDouble() / double(katsayi) * double(katsayi));
  } catch (const std::exception&) {
    return Para();
  }
}

}  // namespace genelmodule

namespace Genel_Module_1 {

// Drops all points, but commas only after the last point: "1.234,50" becomes "123450". The
// argument is changed as well as returned. split gives at least one part even for an empty text,
// so last() has something to work on.
QString RemoveSeparators(QString& metin) {
  QStringList parcalar = metin.split(u'.');
  parcalar.last().remove(u',');
  metin = parcalar.join(QString());
  return metin;
}

}  // namespace Genel_Module_1

namespace INFRA {

// Keeps a value that reads as a date just as it came, type included, and sets any other to Null,
// in the caller's variable too.
QVariant N_T(QVariant& deger) {
  if (mvx::common::bosMu(deger) || bosluklariKirp(mvx::common::degerMetni(deger)).isEmpty() ||
      !mvx::common::degerTarih(deger))
    deger = QVariant();
  return deger;
}

QVariant N_NULL(const QVariant& deger, std::optional<int> genislik) {
  if (!mvx::common::bosMu(deger)) return deger;
  // Stands in for an empty value in a fixed-width field; a negative width gives no blanks.
  if (genislik) return QString(std::max(0, *genislik), u' ');
  return QString();
}

// Stricter than degerTarih: two digits, two digits and four digits in fixed places, so "5.3.2021"
// fails here though degerTarih reads it. The length is tested first because the lines after it
// index into the text. The two separators may differ.
bool IsValidDateText(const QString& metin) {
  if (metin.size() != 10) return false;
  const QStringView ayiricilar(u"/-.");
  if (!ayiricilar.contains(metin[2]) || !ayiricilar.contains(metin[5])) return false;
  const QStringView g = QStringView(metin).mid(0, 2), a = QStringView(metin).mid(3, 2),
                    y = QStringView(metin).mid(6, 4);
  if (!rakamlardanMi(g) || !rakamlardanMi(a) || !rakamlardanMi(y)) return false;
  const int gun = g.toInt(), ay = a.toInt(), yil = y.toInt();
  if (gun < 1 || gun > 31 || ay < 1 || ay > 12 || yil < 1900 || yil > 2040) return false;
  return QDate::isValid(yil, ay, gun);  // 31.02.2020 is no date
}

}  // namespace INFRA

namespace mvx::common {

namespace {
// Infinity and NaN become 0 here because the range tests of the integer readers would let a NaN
// through.
double kayitSayi(const QVariant& v) {
  const auto d = degerSayi(v);
  return d && std::isfinite(*d) ? *d : 0.0;
}
bool kayitEvetHayir(const QVariant& v) { return MGenel::NullToBoolean(v); }
int kayitTamsayi(const QVariant& v) {
  const double d = kayitSayi(v);
  // Checked on the double before the conversion, as a value outside 32 bits has no defined int
  // result; it reads as 0.
  if (d > 2147483647.0 || d < -2147483648.0) return 0;
  return int(roundToLongBankers(d));
}
qint64 kayitUzunTamsayi(const QVariant& v) {
  const double d = kayitSayi(v);
  // 9.2e18 lies a little under the 64-bit limit of about 9.22e18, so what passes still fits after
  // rounding.
  if (d > 9.2e18 || d < -9.2e18) return 0;
  return qint64(roundToLongBankers(d));
}
Para kayitTutar(const QVariant& v) { return MGenel::NullToCurrency(v); }
// Stored text is handed on untrimmed; other types take their degerMetni form.
QString kayitMetin(const QVariant& v) {
  if (bosMu(v)) return {};
  if (v.metaType().id() == QMetaType::QString) return v.toString();
  return degerMetni(v);
}
// What is no date becomes a null QDate, which the receiver can test with isValid().
QDate kayitTarih(const QVariant& v) { return degerTarih(v).value_or(QDate()); }
}  // namespace

// Built once at the first call and kept to the program's end, so the reference may be stored. The
// functions are matched to the fields of ValueReaders by position.
const mvx::db::ValueReaders& KayitOkuyuculari() {
  static const mvx::db::ValueReaders r{&kayitEvetHayir, &kayitTamsayi, &kayitUzunTamsayi, &kayitTutar,
                                       &kayitSayi,      &kayitMetin,   &kayitTarih};
  return r;
}

}  // namespace mvx::common
