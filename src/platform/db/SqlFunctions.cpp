// The collation TR and the SQL functions registered on every connection.
//
// Functions follow the older engine's rules where queries and user formulas rely on them, with
// one general exception: a NULL argument gives NULL (the engine raised "invalid use of Null" in
// most of them), which is what SQL expressions around them expect.

#include "platform/db/Connection.h"
#include "platform/db/Schema.h"
#include "platform/money/Para.h"
#include "platform/text/Regional.h"
#include "platform/text/Turkish.h"

#include <charconv>
#include <cmath>
#include <string>
#include <string_view>

namespace mvx::db::detail {

namespace {

// Errors of conversions start with this text; the layer reports them as DbError::Conversion.
constexpr char kConversionError[] = "MVX_CONVERT: ";

std::string_view textOf(sqlite3_value* v) {
  const auto* p = reinterpret_cast<const char*>(sqlite3_value_text(v));
  return p ? std::string_view(p, size_t(sqlite3_value_bytes(v))) : std::string_view();
}

QString qtextOf(sqlite3_value* v) {
  const std::string_view s = textOf(v);
  return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

void resultText(sqlite3_context* ctx, const QString& s) {
  const QByteArray utf8 = s.toUtf8();
  sqlite3_result_text(ctx, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
}

void resultText(sqlite3_context* ctx, std::string_view s) {
  sqlite3_result_text(ctx, s.data(), int(s.size()), SQLITE_TRANSIENT);
}

void conversionError(sqlite3_context* ctx, const QString& what) {
  const QByteArray text = QByteArray(kConversionError) + what.toUtf8();
  sqlite3_result_error(ctx, text.constData(), int(text.size()));
}

bool isNull(sqlite3_value* v) { return sqlite3_value_type(v) == SQLITE_NULL; }

bool isNumber(sqlite3_value* v) {
  const int t = sqlite3_value_type(v);
  return t == SQLITE_INTEGER || t == SQLITE_FLOAT;
}

// Byte offset of the code point `n` (0-based) of UTF-8 text, or its size when shorter.
size_t offsetOfCodePoint(std::string_view s, sqlite3_int64 n) {
  size_t i = 0;
  for (; i < s.size() && n > 0; --n) {
    ++i;
    while (i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) ++i;
  }
  return i;
}

sqlite3_int64 codePoints(std::string_view s) {
  sqlite3_int64 n = 0;
  for (char c : s) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return n;
}

// A number written the plain way: optional sign, digits, one "." or "," decimal mark, optional
// exponent; blanks around. No thousands marks, so "1.234" is one and a bit, never 1234.
std::optional<double> parsePlainNumber(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  std::string t(s);
  if (!t.empty() && t.front() == '+') t.erase(0, 1);
  for (char& c : t) if (c == ',') c = '.';
  double v = 0;
  const auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
  if (ec != std::errc() || end != t.data() + t.size() || t.empty()) return std::nullopt;
  if (t.find_first_of("0123456789") == std::string::npos) return std::nullopt;
  if (t.front() == '.' || t.back() == '.') return std::nullopt;
  if (t.find_first_of("xXpP") != std::string::npos || !std::isfinite(v)) return std::nullopt;
  return v;
}

// Half to even, as the older engine converted a number to a whole number.
double roundHalfEven(double v) { return std::nearbyint(v); }  // default rounding mode: to even

// ---- collation and case ----------------------------------------------------------------------

int collateTr(void*, int na, const void* a, int nb, const void* b) {
  return mvx::text::compareTrUtf8(std::string_view(static_cast<const char*>(a), size_t(na)),
                                  std::string_view(static_cast<const char*>(b), size_t(nb)));
}

void upperFn(sqlite3_context* ctx, int, sqlite3_value** argv) {
  if (isNull(argv[0])) return sqlite3_result_null(ctx);
  resultText(ctx, mvx::text::upperTr(qtextOf(argv[0])));
}

void lowerFn(sqlite3_context* ctx, int, sqlite3_value** argv) {
  if (isNull(argv[0])) return sqlite3_result_null(ctx);
  resultText(ctx, mvx::text::lowerTr(qtextOf(argv[0])));
}

// ---- logic ----------------------------------------------------------------------------------

// IIF(condition, then, else): only registered on SQLite older than 3.32, which has its own.
void iifFn(sqlite3_context* ctx, int, sqlite3_value** argv) {
  const bool yes = !isNull(argv[0]) && sqlite3_value_double(argv[0]) != 0;
  sqlite3_result_value(ctx, argv[yes ? 1 : 2]);
}

// NZ(value[, instead]): the value, or `instead` (an empty text when not given) for NULL.
void nzFn(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
  if (!isNull(argv[0])) return sqlite3_result_value(ctx, argv[0]);
  if (argc > 1) return sqlite3_result_value(ctx, argv[1]);
  sqlite3_result_text(ctx, "", 0, SQLITE_STATIC);
}

// ---- numbers ---------------------------------------------------------------------------------

// VAL(text): the number at the start of the text, read the classic BASIC way: blanks, tabs and
// line ends are passed over wherever they stand, "." is the decimal mark, an exponent may follow
// (E or D), "&H"/"&O" start hexadecimal/octal numbers; reading stops at the first character that
// does not fit, and a text without a leading number gives 0. Always a REAL, as the original.
double valOf(std::string_view in) {
  std::string s;
  s.reserve(in.size());
  for (char c : in)
    if (c != ' ' && c != '\t' && c != '\n' && c != '\r') s += c;
  if (s.size() >= 2 && s[0] == '&') {
    const int base = (s[1] == 'H' || s[1] == 'h') ? 16 : (s[1] == 'O' || s[1] == 'o') ? 8 : 0;
    if (base) {
      long long v = 0;
      std::from_chars(s.data() + 2, s.data() + s.size(), v, base);
      return double(v);
    }
  }
  size_t i = 0;
  std::string number;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) number += s[i++];
  bool digits = false;
  while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) number += s[i++], digits = true;
  if (i < s.size() && s[i] == '.') {
    number += s[i++];
    while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) number += s[i++], digits = true;
  }
  if (!digits) return 0;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E' || s[i] == 'd' || s[i] == 'D')) {
    size_t j = i + 1;
    std::string exponent = "e";
    if (j < s.size() && (s[j] == '+' || s[j] == '-')) exponent += s[j++];
    const size_t first = j;
    while (j < s.size() && std::isdigit(static_cast<unsigned char>(s[j]))) exponent += s[j++];
    if (j > first) number += exponent;
  }
  if (number[0] == '+') number.erase(0, 1);
  double v = 0;
  std::from_chars(number.data(), number.data() + number.size(), v);
  return std::isfinite(v) ? v : 0;
}

void valFn(sqlite3_context* ctx, int, sqlite3_value** argv) {
  if (isNull(argv[0])) return sqlite3_result_null(ctx);
  if (isNumber(argv[0])) return sqlite3_result_double(ctx, sqlite3_value_double(argv[0]));
  sqlite3_result_double(ctx, valOf(textOf(argv[0])));
}

// The number of a value for CDBL/CLNG: numbers as they are, texts in the regional form.
std::optional<double> numberOf(sqlite3_value* v) {
  if (isNumber(v)) return sqlite3_value_double(v);
  return mvx::text::parseRegionalDouble(qtextOf(v));
}

void cdblFn(sqlite3_context* ctx, int, sqlite3_value** argv) {
  if (isNull(argv[0])) return sqlite3_result_null(ctx);
  if (auto v = numberOf(argv[0])) return sqlite3_result_double(ctx, *v);
  conversionError(ctx, QStringLiteral("CDBL: '%1' sayı değil").arg(qtextOf(argv[0])));
}

// CLNG(value): a 32-bit whole number, half to even (2.5 -> 2, 3.5 -> 4).
void clngFn(sqlite3_context* ctx, int, sqlite3_value** argv) {
  if (isNull(argv[0])) return sqlite3_result_null(ctx);
  if (sqlite3_value_type(argv[0]) == SQLITE_INTEGER) {
    const sqlite3_int64 v = sqlite3_value_int64(argv[0]);
    if (v >= INT32_MIN && v <= INT32_MAX) return sqlite3_result_int64(ctx, v);
  } else if (auto v = numberOf(argv[0])) {
    const double r = roundHalfEven(*v);
    if (r >= INT32_MIN && r <= INT32_MAX) return sqlite3_result_int64(ctx, sqlite3_int64(r));
  } else {
    return conversionError(ctx, QStringLiteral("CLNG: '%1' sayı değil").arg(qtextOf(argv[0])));
  }
  conversionError(ctx, QStringLiteral("CLNG: '%1' tamsayı sınırlarının dışında").arg(qtextOf(argv[0])));
}

// CSTR(value): numbers in the program's regional form (1.5 -> "1,5"), texts unchanged.
void cstrFn(sqlite3_context* ctx, int, sqlite3_value** argv) {
  switch (sqlite3_value_type(argv[0])) {
    case SQLITE_NULL: return sqlite3_result_null(ctx);
    case SQLITE_FLOAT:
      return resultText(ctx, mvx::text::formatGeneral(sqlite3_value_double(argv[0])));
    default: return resultText(ctx, textOf(argv[0]));
  }
}

// ---- texts (counted in characters, not bytes) -----------------------------------------------

bool badLength(sqlite3_context* ctx, sqlite3_value* v, const char* fn) {
  if (sqlite3_value_int64(v) >= 0) return false;
  const QString message = QStringLiteral("%1: uzunluk eksi olamaz").arg(QLatin1String(fn));
  sqlite3_result_error(ctx, message.toUtf8().constData(), -1);
  return true;
}

void leftFn(sqlite3_context* ctx, int, sqlite3_value** argv) {
  if (isNull(argv[0]) || isNull(argv[1])) return sqlite3_result_null(ctx);
  if (badLength(ctx, argv[1], "LEFT")) return;
  const std::string_view s = textOf(argv[0]);
  resultText(ctx, s.substr(0, offsetOfCodePoint(s, sqlite3_value_int64(argv[1]))));
}

void rightFn(sqlite3_context* ctx, int, sqlite3_value** argv) {
  if (isNull(argv[0]) || isNull(argv[1])) return sqlite3_result_null(ctx);
  if (badLength(ctx, argv[1], "RIGHT")) return;
  const std::string_view s = textOf(argv[0]);
  const sqlite3_int64 skip = std::max<sqlite3_int64>(0, codePoints(s) - sqlite3_value_int64(argv[1]));
  resultText(ctx, s.substr(offsetOfCodePoint(s, skip)));
}

// MID(text, start[, length]): start counts from 1.
void midFn(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
  if (isNull(argv[0]) || isNull(argv[1]) || (argc > 2 && isNull(argv[2])))
    return sqlite3_result_null(ctx);
  if (sqlite3_value_int64(argv[1]) < 1)
    return sqlite3_result_error(ctx, "MID: başlangıç 1'den küçük olamaz", -1);
  if (argc > 2 && badLength(ctx, argv[2], "MID")) return;
  std::string_view s = textOf(argv[0]);
  s = s.substr(offsetOfCodePoint(s, sqlite3_value_int64(argv[1]) - 1));
  if (argc > 2) s = s.substr(0, offsetOfCodePoint(s, sqlite3_value_int64(argv[2])));
  resultText(ctx, s);
}

void lenFn(sqlite3_context* ctx, int, sqlite3_value** argv) {
  if (isNull(argv[0])) return sqlite3_result_null(ctx);
  sqlite3_result_int64(ctx, codePoints(textOf(argv[0])));
}

// ---- conversion to a column type (the table rebuild) ---------------------------------------

bool isIsoDate(std::string_view s) {
  auto digitsAt = [&](size_t from, size_t n) {
    for (size_t i = from; i < from + n; ++i)
      if (i >= s.size() || !std::isdigit(static_cast<unsigned char>(s[i]))) return false;
    return true;
  };
  if (s.size() != 10 && s.size() != 19) return false;
  if (!digitsAt(0, 4) || s[4] != '-' || !digitsAt(5, 2) || s[7] != '-' || !digitsAt(8, 2))
    return false;
  const QDate d(std::stoi(std::string(s.substr(0, 4))), std::stoi(std::string(s.substr(5, 2))),
                std::stoi(std::string(s.substr(8, 2))));
  if (!d.isValid()) return false;
  if (s.size() == 10) return true;
  return s[10] == ' ' && digitsAt(11, 2) && s[13] == ':' && digitsAt(14, 2) && s[16] == ':' &&
         digitsAt(17, 2);
}

// MVX_CONVERT(value, type, size): the value as a column of ColumnType `type` holds it, or an
// error naming the value when it does not convert.
void convertFn(sqlite3_context* ctx, int, sqlite3_value** argv) {
  sqlite3_value* v = argv[0];
  if (isNull(v)) return sqlite3_result_null(ctx);
  const auto type = ColumnType(sqlite3_value_int(argv[1]));
  const sqlite3_int64 size = sqlite3_value_int64(argv[2]);
  const QString shown = qtextOf(v);
  auto refuse = [&] {
    conversionError(ctx, QStringLiteral("'%1' %2 türüne çevrilemiyor")
                             .arg(shown, declaredTypeName(type, int(size))));
  };
  auto number = [&]() -> std::optional<double> {
    if (isNumber(v)) return sqlite3_value_double(v);
    if (sqlite3_value_type(v) == SQLITE_TEXT) return parsePlainNumber(textOf(v));
    return std::nullopt;
  };
  switch (type) {
    case ColumnType::Text:
    case ColumnType::Memo: {
      const QString text = sqlite3_value_type(v) == SQLITE_FLOAT
                               ? mvx::text::formatGeneral(sqlite3_value_double(v)) : shown;
      if (type == ColumnType::Text && size > 0 && text.size() > size) return refuse();
      return resultText(ctx, text);
    }
    case ColumnType::YesNo: {
      const auto n = number();
      if (!n) return refuse();
      return sqlite3_result_int(ctx, *n != 0 ? -1 : 0);
    }
    case ColumnType::Byte:
    case ColumnType::Short:
    case ColumnType::Long:
    case ColumnType::Counter: {
      if (sqlite3_value_type(v) == SQLITE_INTEGER) {
        // Whole numbers go through as they are (a double would lose digits past 2^53).
        const sqlite3_int64 i = sqlite3_value_int64(v);
        const bool fits = type == ColumnType::Byte    ? i >= 0 && i <= 255
                          : type == ColumnType::Short ? i >= INT16_MIN && i <= INT16_MAX
                          : type == ColumnType::Long  ? i >= INT32_MIN && i <= INT32_MAX
                                                      : true;
        if (!fits) return refuse();
        return sqlite3_result_int64(ctx, i);
      }
      const auto n = number();
      if (!n) return refuse();
      const double r = roundHalfEven(*n);
      const bool fits = type == ColumnType::Byte    ? r >= 0 && r <= 255
                        : type == ColumnType::Short ? r >= INT16_MIN && r <= INT16_MAX
                        : type == ColumnType::Long  ? r >= INT32_MIN && r <= INT32_MAX
                                                    : std::abs(r) < 9.2e18;
      if (!fits) return refuse();
      return sqlite3_result_int64(ctx, sqlite3_int64(r));
    }
    case ColumnType::Currency: {
      const auto n = number();
      if (!n) return refuse();
      try {
        return sqlite3_result_double(ctx, Para::fromDoubleBankers(*n).toDouble());
      } catch (const std::exception&) {
        return refuse();
      }
    }
    case ColumnType::Single:
    case ColumnType::Double: {
      const auto n = number();
      if (!n) return refuse();
      return sqlite3_result_double(ctx, type == ColumnType::Single ? double(float(*n)) : *n);
    }
    case ColumnType::DateTime: {
      if (sqlite3_value_type(v) != SQLITE_TEXT) return refuse();
      const std::string_view s = textOf(v);
      if (isIsoDate(s)) return sqlite3_result_value(ctx, v);
      if (const QDate d = mvx::text::parseDate(shown); d.isValid())
        return resultText(ctx, d.toString(Qt::ISODate));
      if (const QDateTime dt = mvx::text::parseDateTime(shown); dt.isValid())
        return resultText(ctx, dt.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
      return refuse();
    }
    case ColumnType::Other:
      return sqlite3_result_value(ctx, v);
  }
}

void create(sqlite3* db, const char* name, int argc, void (*fn)(sqlite3_context*, int, sqlite3_value**)) {
  const int rc = sqlite3_create_function_v2(db, name, argc, SQLITE_UTF8 | SQLITE_DETERMINISTIC,
                                            nullptr, fn, nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK)
    throw DbError(DbError::Kind::Sql, QString::fromUtf8(sqlite3_db_filename(db, "main")), {},
                  QStringLiteral("cannot register SQL function %1").arg(QLatin1String(name)), rc);
}

}  // namespace

void registerFunctions(sqlite3* db) {
  const int rc = sqlite3_create_collation_v2(db, "TR", SQLITE_UTF8, nullptr, collateTr, nullptr);
  if (rc != SQLITE_OK)
    throw DbError(DbError::Kind::Sql, QString::fromUtf8(sqlite3_db_filename(db, "main")), {},
                  QStringLiteral("cannot register collation TR"), rc);
  create(db, "UPPER", 1, upperFn);
  create(db, "LOWER", 1, lowerFn);
  if (sqlite3_libversion_number() < 3032000) create(db, "IIF", 3, iifFn);
  create(db, "NZ", 1, nzFn);
  create(db, "NZ", 2, nzFn);
  create(db, "VAL", 1, valFn);
  create(db, "CDBL", 1, cdblFn);
  create(db, "CLNG", 1, clngFn);
  create(db, "CSTR", 1, cstrFn);
  create(db, "LEFT", 2, leftFn);
  create(db, "RIGHT", 2, rightFn);
  create(db, "MID", 2, midFn);
  create(db, "MID", 3, midFn);
  create(db, "LEN", 1, lenFn);
  create(db, "MVX_CONVERT", 3, convertFn);
  // TRIM, LTRIM and RTRIM are SQLite's own: they remove blanks only, as the older engine did.
}

namespace {

// Whether `sql` holds "left" or "right" in any letter case: the only words the rewrite below
// changes are those, and no letter outside ASCII folds to one of their letters. One pass, without
// Qt's case tables: every statement a connection prepares for the first time comes through here.
bool solVeyaSagGecer(const QString& sql) {
  const char16_t* p = reinterpret_cast<const char16_t*>(sql.utf16());
  const qsizetype n = sql.size();
  const auto esit = [&](qsizetype i, const char* kelime) {
    for (qsizetype k = 0; kelime[k]; ++k, ++i)
      if (i >= n || (p[i] | 0x20) != char16_t(kelime[k])) return false;
    return true;
  };
  for (qsizetype i = 0; i < n; ++i) {
    const char16_t c = p[i] | 0x20;
    if ((c == u'l' && esit(i + 1, "eft")) || (c == u'r' && esit(i + 1, "ight"))) return true;
  }
  return false;
}

}  // namespace

QString rewriteSql(const QString& sql) {
  if (!solVeyaSagGecer(sql)) return sql;
  QString out;
  out.reserve(sql.size() + 8);
  const qsizetype n = sql.size();
  qsizetype i = 0;
  auto copyUntil = [&](QChar close) {  // copies a quoted part, doubled quotes included
    out += sql[i++];
    while (i < n) {
      const QChar c = sql[i++];
      out += c;
      if (c == close) {
        if (i < n && sql[i] == close && close != u']') { out += sql[i++]; continue; }
        break;
      }
    }
  };
  QChar previous;  // last character that is not blank, outside quotes
  while (i < n) {
    const QChar c = sql[i];
    if (c == u'\'' ) { copyUntil(u'\''); previous = c; continue; }
    if (c == u'"') { copyUntil(u'"'); previous = c; continue; }
    if (c == u'`') { copyUntil(u'`'); previous = c; continue; }
    if (c == u'[') { copyUntil(u']'); previous = c; continue; }
    if (c == u'-' && i + 1 < n && sql[i + 1] == u'-') {
      const qsizetype end = sql.indexOf(u'\n', i);
      const qsizetype stop = end < 0 ? n : end;
      out += QStringView(sql).mid(i, stop - i);
      i = stop;
      continue;
    }
    if (c == u'/' && i + 1 < n && sql[i + 1] == u'*') {
      const qsizetype end = sql.indexOf(QLatin1String("*/"), i + 2);
      const qsizetype stop = end < 0 ? n : end + 2;
      out += QStringView(sql).mid(i, stop - i);
      i = stop;
      continue;
    }
    if (c.isLetter() || c == u'_') {
      qsizetype j = i;
      while (j < n && (sql[j].isLetterOrNumber() || sql[j] == u'_' || sql[j] == u'$')) ++j;
      const QStringView word = QStringView(sql).mid(i, j - i);
      qsizetype k = j;
      while (k < n && sql[k].isSpace()) ++k;
      const bool call = k < n && sql[k] == u'(' && previous != u'.';
      if (call && (word.compare(QLatin1String("LEFT"), Qt::CaseInsensitive) == 0 ||
                   word.compare(QLatin1String("RIGHT"), Qt::CaseInsensitive) == 0)) {
        out += u'"' + word.toString().toUpper() + u'"';
      } else {
        out += word;
      }
      previous = sql[j - 1];
      i = j;
      continue;
    }
    out += c;
    if (!c.isSpace()) previous = c;
    ++i;
  }
  return out;
}

}  // namespace mvx::db::detail
