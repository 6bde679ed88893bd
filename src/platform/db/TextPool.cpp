#include "platform/db/TextPool.h"

#include <functional>

namespace mvx::db {

QString TextPool::text(std::string_view utf8) {
  if (utf8.empty()) return QString();
  if (utf8.size() > kLongestPooled) return QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
  if (slots_.empty()) slots_.resize(64);
  const size_t hash = std::hash<std::string_view>{}(utf8);
  const size_t mask = slots_.size() - 1;
  for (size_t i = hash & mask;; i = (i + 1) & mask) {
    Entry& e = slots_[i];
    if (e.text.isNull()) break;
    if (e.hash == hash && e.utf8 == utf8) return e.text;
  }
  QString t = QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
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
