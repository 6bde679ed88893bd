#include "platform/db/TextPool.h"

#include <cstdint>
#include <cstring>

namespace mvx::db {

namespace {

// The hash of a short text: its bytes taken eight at a time, each word mixed in with a multiply
// (the texts pooled are a few dozen bytes; the table takes the hash's low bits, which the last
// fold spreads over the whole word).
size_t karma(std::string_view s) {
  const char* p = s.data();
  size_t n = s.size();
  std::uint64_t h = 0x9E3779B97F4A7C15ull ^ n;
  for (; n >= 8; p += 8, n -= 8) {
    std::uint64_t w;
    std::memcpy(&w, p, 8);
    h = (h ^ w) * 0xBF58476D1CE4E5B9ull;
    h ^= h >> 31;
  }
  if (n > 0) {
    std::uint64_t w = 0;
    std::memcpy(&w, p, n);  // the last bytes as one word (the hash never leaves the process)
    h = (h ^ w) * 0xBF58476D1CE4E5B9ull;
  }
  h ^= h >> 29;
  h *= 0x94D049BB133111EBull;
  return size_t(h ^ (h >> 32));
}

}  // namespace

QString utf8Text(std::string_view utf8) {
  // ASCII and the two-byte letters (Turkish ones among them: ç ğ ı İ ö ş ü) are decoded here
  // straight into the string; a longer or a broken sequence hands the whole text to Qt.
  const size_t n = utf8.size();
  if (n == 0) return QString::fromUtf8(utf8.data(), 0);
  const auto* b = reinterpret_cast<const unsigned char*>(utf8.data());
  QString t(qsizetype(n), Qt::Uninitialized);
  char16_t* const d = reinterpret_cast<char16_t*>(t.data());
  size_t k = 0;
  for (size_t i = 0; i < n;) {
    const unsigned char c = b[i];
    if (c < 0x80) {
      d[k++] = c;
      ++i;
    } else if (c >= 0xC2 && c <= 0xDF && i + 1 < n && (b[i + 1] & 0xC0) == 0x80) {
      d[k++] = char16_t(((c & 0x1F) << 6) | (b[i + 1] & 0x3F));
      i += 2;
    } else {
      return QString::fromUtf8(utf8.data(), qsizetype(n));
    }
  }
  if (k < n) t.truncate(qsizetype(k));
  return t;
}

QString TextPool::text(std::string_view utf8) {
  if (utf8.empty()) return QString();
  if (utf8.size() > kLongestPooled) return utf8Text(utf8);
  if (slots_.empty()) slots_.resize(64);
  const size_t hash = karma(utf8);
  const size_t mask = slots_.size() - 1;
  for (size_t i = hash & mask;; i = (i + 1) & mask) {
    Entry& e = slots_[i];
    if (e.text.isNull()) break;
    if (e.hash == hash && e.utf8 == utf8) return e.text;
  }
  QString t = utf8Text(utf8);
  if (used_ >= kMaxEntries) return t;
  if ((used_ + 1) * 4 > slots_.size() * 3) grow();
  const size_t m = slots_.size() - 1;
  size_t i = hash & m;
  while (!slots_[i].text.isNull()) i = (i + 1) & m;
  slots_[i] = {hash, std::string(utf8), t};
  ++used_;
  return t;
}

void TextPool::grow() {
  std::vector<Entry> old(slots_.size() * 2);
  old.swap(slots_);
  const size_t mask = slots_.size() - 1;
  for (Entry& e : old) {
    if (e.text.isNull()) continue;
    size_t i = e.hash & mask;
    while (!slots_[i].text.isNull()) i = (i + 1) & mask;
    slots_[i] = std::move(e);
  }
}

}  // namespace mvx::db
