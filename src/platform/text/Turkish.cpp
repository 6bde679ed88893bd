#include "platform/text/Turkish.h"

#include <array>

namespace mvx::text {

namespace {

constexpr char16_t kCapitalDottedI = 0x0130;  // İ
constexpr char16_t kSmallDotlessI = 0x0131;   // ı

// Sort weights. Non-letters weigh their code point (0..0x10FFFF), so they come first; the
// alphabet's letters follow, each with room for its accented forms; other letters come last.
constexpr char32_t kLetterBase = 0x110000;
constexpr char32_t kLetterStep = 0x100;  // accented forms of U+00C0..U+017F fit in one step
constexpr char32_t kOtherLetterBase = 0x120000;
// Code points below this bound have a precomputed weight.
constexpr char32_t kTableSize = 0x180;

// Rank of a lower-case letter in the alphabet (Q, W, X in their Latin places), -1 for others.
int alphabetRank(char32_t c) {
  static constexpr char32_t kAlphabet[] = {
      u'a', u'b', u'c', 0x00E7 /*ç*/, u'd', u'e', u'f', u'g', 0x011F /*ğ*/, u'h', kSmallDotlessI,
      u'i', u'j', u'k', u'l', u'm', u'n', u'o', 0x00F6 /*ö*/, u'p', u'q', u'r', u's',
      0x015F /*ş*/, u't', u'u', 0x00FC /*ü*/, u'v', u'w', u'x', u'y', u'z'};
  for (int i = 0; i < int(std::size(kAlphabet)); ++i)
    if (kAlphabet[i] == c) return i;
  return -1;
}

char32_t foldCase(char32_t c) {
  if (c == u'I') return kSmallDotlessI;
  if (c == kCapitalDottedI) return u'i';
  return QChar::toLower(c);
}

char32_t weightOfFolded(char32_t f) {
  if (const int rank = alphabetRank(f); rank >= 0) return kLetterBase + char32_t(rank) * kLetterStep;
  if (!QChar::isLetter(f)) return f;
  if (f >= 0xC0 && f < kTableSize && QChar::decompositionTag(f) == QChar::Canonical) {
    // An accented Latin letter: right after its base letter.
    const char32_t base = foldCase(QChar(char16_t(f)).decomposition().at(0).unicode());
    if (const int rank = alphabetRank(base); rank >= 0)
      return kLetterBase + char32_t(rank) * kLetterStep + (f - 0xBF);
  }
  return kOtherLetterBase + f;
}

const std::array<char32_t, kTableSize>& weightTable() {
  static const std::array<char32_t, kTableSize> table = [] {
    std::array<char32_t, kTableSize> t{};
    for (char32_t c = 0; c < kTableSize; ++c) t[c] = weightOfFolded(foldCase(c));
    return t;
  }();
  return table;
}

inline char32_t weightOf(char32_t c, const std::array<char32_t, kTableSize>& table) {
  if (c < kTableSize) return table[c];
  const char32_t f = QChar::toLower(c);
  return f < kTableSize ? table[f] : weightOfFolded(f);
}

// Weight of the character at `p` (a surrogate pair counts as one), advancing `p` past it.
inline char32_t nextWeight(const char16_t*& p, const char16_t* end,
                           const std::array<char32_t, kTableSize>& table) {
  char32_t c = *p++;
  if (QChar::isHighSurrogate(c) && p < end && QChar::isLowSurrogate(*p))
    c = QChar::surrogateToUcs4(char16_t(c), *p++);
  return weightOf(c, table);
}

// Code point of the UTF-8 sequence at `p`, advancing `p`. A byte that does not start a valid
// sequence stands for itself as U+DC80..U+DCFF (an unpaired surrogate: no letter, never produced
// by valid text), so that every byte string still has one place in the order.
inline char32_t nextCodePoint(const unsigned char*& p, const unsigned char* end) {
  const unsigned char b = *p;
  if (b < 0x80) return *p++;
  int length = 0;
  char32_t c = 0;
  char32_t min = 0;
  if (b >= 0xC2 && b <= 0xDF) length = 2, c = b & 0x1F, min = 0x80;
  else if (b >= 0xE0 && b <= 0xEF) length = 3, c = b & 0x0F, min = 0x800;
  else if (b >= 0xF0 && b <= 0xF4) length = 4, c = b & 0x07, min = 0x10000;
  if (length == 0 || end - p < length) return ++p, char32_t(0xDC00 + b);
  for (int i = 1; i < length; ++i) {
    if ((p[i] & 0xC0) != 0x80) return ++p, char32_t(0xDC00 + b);
    c = (c << 6) | (p[i] & 0x3F);
  }
  if (c < min || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return ++p, char32_t(0xDC00 + b);
  p += length;
  return c;
}

template <typename MapChar>
QString mapCase(QStringView s, MapChar map) {
  QString out;
  out.reserve(s.size());
  const char16_t* p = s.utf16();
  const char16_t* end = p + s.size();
  while (p < end) {
    char32_t c = *p++;
    if (QChar::isHighSurrogate(c) && p < end && QChar::isLowSurrogate(*p))
      c = QChar::surrogateToUcs4(char16_t(c), *p++);
    const char32_t m = map(c);
    if (QChar::requiresSurrogates(m)) {
      out += QChar(QChar::highSurrogate(m));
      out += QChar(QChar::lowSurrogate(m));
    } else {
      out += QChar(char16_t(m));
    }
  }
  return out;
}

}  // namespace

QString upperTr(QStringView s) {
  return mapCase(s, [](char32_t c) -> char32_t {
    if (c < 0x80) return c >= u'a' && c <= u'z' ? (c == u'i' ? kCapitalDottedI : c - 0x20) : c;
    return c == kSmallDotlessI ? char32_t(u'I') : QChar::toUpper(c);
  });
}

QString lowerTr(QStringView s) {
  return mapCase(s, [](char32_t c) -> char32_t {
    if (c < 0x80) return c >= u'A' && c <= u'Z' ? (c == u'I' ? kSmallDotlessI : c + 0x20) : c;
    return c == kCapitalDottedI ? char32_t(u'i') : QChar::toLower(c);
  });
}

int compareTr(QStringView a, QStringView b) {
  const auto& table = weightTable();
  const char16_t* pa = a.utf16();
  const char16_t* pb = b.utf16();
  const char16_t* const ea = pa + a.size();
  const char16_t* const eb = pb + b.size();
  while (pa < ea && pb < eb) {
    // Equal units weigh the same, unless they start surrogate pairs that may still differ.
    if (*pa == *pb && !QChar::isHighSurrogate(*pa)) {
      ++pa, ++pb;
      continue;
    }
    const char32_t wa = nextWeight(pa, ea, table);
    const char32_t wb = nextWeight(pb, eb, table);
    if (wa != wb) return wa < wb ? -1 : 1;
  }
  return int(pa < ea) - int(pb < eb);
}

int compareTrUtf8(std::string_view a, std::string_view b) {
  const auto& table = weightTable();
  auto pa = reinterpret_cast<const unsigned char*>(a.data());
  auto pb = reinterpret_cast<const unsigned char*>(b.data());
  const auto ea = pa + a.size();
  const auto eb = pb + b.size();
  while (pa < ea && pb < eb) {
    if (*pa == *pb && *pa < 0x80) {
      ++pa, ++pb;
      continue;
    }
    const char32_t wa = weightOf(nextCodePoint(pa, ea), table);
    const char32_t wb = weightOf(nextCodePoint(pb, eb), table);
    if (wa != wb) return wa < wb ? -1 : 1;
  }
  return int(pa < ea) - int(pb < eb);
}

}  // namespace mvx::text
