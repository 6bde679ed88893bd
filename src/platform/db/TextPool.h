#pragma once
// TextPool: one QString for each distinct text read from columns whose values repeat from row to
// row (kinds, office names, titles, tax numbers). The UTF-8 of such a text is converted and its
// string allocated once; every record and grid cell that takes it shares that one string.
//
//   mvx::db::TextPool havuz;
//   for (Cursor c = db.query(...); c.next();) d.daire = c.text(5, havuz).value_or(QString());
//
// Long texts and texts beyond the pool's size are converted as usual, so a column whose values do
// not repeat costs little more than a plain read.

#include <QString>
#include <string>
#include <string_view>
#include <vector>

namespace mvx::db {

// The text of UTF-8 bytes as QString::fromUtf8 gives it: ASCII and two-byte letters (nearly every
// stored name, number, code and account) decoded straight into the string, anything else by Qt.
QString utf8Text(std::string_view utf8);

class TextPool {
 public:
  static constexpr size_t kMaxEntries = 4096;
  static constexpr size_t kLongestPooled = 96;  // bytes of UTF-8

  // The text of these UTF-8 bytes.
  QString text(std::string_view utf8);

 private:
  struct Entry {
    size_t hash = 0;
    std::string utf8;
    QString text;
  };
  void grow();

  std::vector<Entry> slots_;  // open addressing, a power of two long; empty: text is null
  size_t used_ = 0;
};

}  // namespace mvx::db
