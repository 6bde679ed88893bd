#include "platform/text/CodePage.h"

#include <array>

namespace mvx::text {

namespace {

// Bytes 0x80..0x9F. The five bytes Windows-1254 leaves undefined (0x81, 0x8D..0x90, 0x9D, 0x9E)
// stand for the C1 control of the same number, as the Windows conversion does: every byte decodes,
// and decoding then encoding gives the same bytes back.
constexpr std::array<char16_t, 32> kHigh = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x008E, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x009E, 0x0178};

// Bytes 0xA0..0xFF are Latin-1 except six Turkish letters.
constexpr char16_t decodeByte(unsigned char b) {
  if (b < 0x80) return b;
  if (b < 0xA0) return kHigh[b - 0x80];
  switch (b) {
    case 0xD0: return 0x011E;  // Ğ
    case 0xDD: return 0x0130;  // İ
    case 0xDE: return 0x015E;  // Ş
    case 0xF0: return 0x011F;  // ğ
    case 0xFD: return 0x0131;  // ı
    case 0xFE: return 0x015F;  // ş
    default: return b;
  }
}

constexpr std::array<char16_t, 256> kDecode = [] {
  std::array<char16_t, 256> t{};
  for (int b = 0; b < 256; ++b) t[std::size_t(b)] = decodeByte((unsigned char)b);
  return t;
}();

// Byte for a character, '?' when the code page has none.
char encodeChar(char16_t c) {
  if (c < 0x80) return char(c);
  if (c < 0x100 && kDecode[c] == c) return char(c);
  switch (c) {  // the Turkish letters first: they are most of the rest
    case 0x011E: return char(0xD0);  // Ğ
    case 0x0130: return char(0xDD);  // İ
    case 0x015E: return char(0xDE);  // Ş
    case 0x011F: return char(0xF0);  // ğ
    case 0x0131: return char(0xFD);  // ı
    case 0x015F: return char(0xFE);  // ş
    default: break;
  }
  for (int b = 0x80; b < 0xA0; ++b)
    if (kHigh[std::size_t(b - 0x80)] == c) return char(b);
  return '?';
}

}  // namespace

char* writeCp1254(QStringView s, char* out) {
  const char16_t* p = s.utf16();
  const char16_t* end = p + s.size();
  while (p < end) {
    const char16_t c = *p++;
    if (c < 0x80) [[likely]] {
      *out++ = char(c);
    } else if (QChar::isHighSurrogate(c) && p < end && QChar::isLowSurrogate(*p)) {
      ++p;  // one character outside the code page: one '?'
      *out++ = '?';
    } else {
      *out++ = encodeChar(c);
    }
  }
  return out;
}

QByteArray encodeCp1254(QStringView s) {
  QByteArray out(s.size(), Qt::Uninitialized);
  out.truncate(writeCp1254(s, out.data()) - out.constData());
  return out;
}

std::optional<QByteArray> encodeCp1254Exact(QStringView s, qsizetype* badIndex) {
  QByteArray out;
  if (!appendCp1254Exact(s, out, badIndex)) return std::nullopt;
  return out;
}

bool appendCp1254Exact(QStringView s, QByteArray& out, qsizetype* badIndex) {
  const qsizetype start = out.size();
  out.resize(start + s.size());
  char* o = out.data() + start;
  for (qsizetype i = 0; i < s.size(); ++i) {
    const char16_t c = s[i].unicode();
    const char b = c < 0x80 ? char(c) : QChar::isSurrogate(c) ? '?' : encodeChar(c);
    if (b == '?' && c != u'?') {
      out.truncate(start);
      if (badIndex) *badIndex = i;
      return false;
    }
    *o++ = b;
  }
  return true;
}

QString decodeCp1254(const QByteArray& bytes) {
  QString out(bytes.size(), Qt::Uninitialized);
  QChar* dst = out.data();
  for (const char b : bytes) *dst++ = QChar(kDecode[(unsigned char)b]);
  return out;
}

bool isValidUtf8(const QByteArray& bytes) {
  auto p = reinterpret_cast<const unsigned char*>(bytes.constData());
  const auto end = p + bytes.size();
  while (p < end) {
    const unsigned char b = *p;
    if (b < 0x80) {
      ++p;
      continue;
    }
    int length = 0;
    // Second-byte bounds rule out overlong forms, surrogates and code points past U+10FFFF.
    unsigned char lo = 0x80, hi = 0xBF;
    if (b >= 0xC2 && b <= 0xDF) length = 2;
    else if (b == 0xE0) length = 3, lo = 0xA0;
    else if (b == 0xED) length = 3, hi = 0x9F;
    else if (b >= 0xE1 && b <= 0xEF) length = 3;
    else if (b == 0xF0) length = 4, lo = 0x90;
    else if (b >= 0xF1 && b <= 0xF3) length = 4;
    else if (b == 0xF4) length = 4, hi = 0x8F;
    else return false;
    if (end - p < length || p[1] < lo || p[1] > hi) return false;
    for (int i = 2; i < length; ++i)
      if ((p[i] & 0xC0) != 0x80) return false;
    p += length;
  }
  return true;
}

QString decodeTextFile(const QByteArray& bytes) {
  if (!isValidUtf8(bytes)) return decodeCp1254(bytes);
  const bool bom = bytes.startsWith("\xEF\xBB\xBF");
  return QString::fromUtf8(bytes.constData() + (bom ? 3 : 0), bytes.size() - (bom ? 3 : 0));
}

qsizetype firstControlCharacter(QStringView s) {
  // Unicode's control characters (category Cc) are exactly U+0000..U+001F and U+007F..U+009F, a
  // set the standard keeps fixed: two compares per character instead of a category look-up.
  const char16_t* p = s.utf16();
  for (qsizetype i = 0; i < s.size(); ++i)
    if (p[i] < 0x20 || char16_t(p[i] - 0x7F) <= 0x9F - 0x7F) return i;
  return -1;
}

QString controlCharactersAsBlanks(QStringView s) {
  QString out = s.toString();
  for (QChar& c : out)
    if (c.category() == QChar::Other_Control) c = u' ';
  return out;
}

QString decodeIso88599(const QByteArray& bytes) {
  QString out(bytes.size(), Qt::Uninitialized);
  QChar* dst = out.data();
  for (const char b : bytes) {
    const auto c = (unsigned char)b;
    *dst++ = c >= 0x80 && c <= 0x9F ? QChar(c) : QChar(kDecode[c]);
  }
  return out;
}

}  // namespace mvx::text
