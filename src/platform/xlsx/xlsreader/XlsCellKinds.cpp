#include "platform/xlsx/xlsreader/XlsCellKinds.h"

#include <QString>
#include <bit>
#include <cstring>

namespace mvx::xlsx::xlsreader {

namespace {

constexpr quint32 kEndOfChain = 0xFFFFFFFEu;
constexpr quint32 kMiniSector = 64;
constexpr quint32 kMiniCutoff = 4096;
constexpr qsizetype kEntrySize = 128;

quint16 le16(const QByteArray& b, qsizetype at) {
  return quint16(quint8(b[at]) | (quint16(quint8(b[at + 1])) << 8));
}
quint32 le32(const QByteArray& b, qsizetype at) { return quint32(le16(b, at)) | (quint32(le16(b, at + 2)) << 16); }

// The sectors of a compound file: sector i stands at (i + 1) * size; the last may be cut short,
// its missing end read as zeros.
class Sectors {
 public:
  Sectors(const QByteArray& file, quint32 size) : file_(file), size_(size) {
    count_ = quint64(file.size()) > size ? (quint64(file.size()) - size + size - 1) / size : 0;
  }
  quint64 count() const { return count_; }
  quint32 size() const { return size_; }
  // Appends sector i (i < count()).
  void append(quint32 i, QByteArray& out) const {
    const qint64 from = (qint64(i) + 1) * size_;
    const qint64 n = std::min<qint64>(size_, file_.size() - from);
    out.append(file_.constData() + from, qsizetype(n));
    if (n < size_) out.append(qsizetype(size_ - n), '\0');
  }

 private:
  const QByteArray& file_;
  quint32 size_;
  quint64 count_ = 0;
};

// The chain from `start` through `table`: every index within the table, none twice, ended by the
// end-of-chain mark. An empty chain starts at that mark.
std::optional<std::vector<quint32>> chainOf(const std::vector<quint32>& table, quint32 start) {
  std::vector<quint32> chain;
  std::vector<bool> seen(table.size(), false);
  for (quint32 s = start; s != kEndOfChain; s = table[s]) {
    if (s >= table.size() || seen[s]) return std::nullopt;
    seen[s] = true;
    chain.push_back(s);
  }
  return chain;
}

// The first `size` bytes of a chain of sectors.
std::optional<QByteArray> regularStream(const Sectors& sectors, const std::vector<quint32>& fat, quint32 start,
                                        quint64 size) {
  const std::optional<std::vector<quint32>> chain = chainOf(fat, start);
  if (!chain || quint64(chain->size()) * sectors.size() < size) return std::nullopt;
  QByteArray out;
  out.reserve(qsizetype(size));
  for (quint32 s : *chain) {
    if (quint64(out.size()) >= size) break;
    sectors.append(s, out);
  }
  out.truncate(qsizetype(size));
  return out;
}

struct Entry {
  QString name;
  quint8 type = 0;  // 1 storage, 2 stream, 5 root
  quint32 start = 0;
  quint64 size = 0;
};

std::optional<std::vector<Entry>> directory(const QByteArray& dir, bool version4) {
  std::vector<Entry> entries;
  for (qsizetype at = 0; at + kEntrySize <= dir.size(); at += kEntrySize) {
    Entry e;
    const quint16 nameBytes = le16(dir, at + 64);
    e.type = quint8(dir[at + 66]);
    if (e.type == 0) {  // an unused entry
      entries.push_back(e);
      continue;
    }
    if (nameBytes > 64 || nameBytes % 2 != 0) return std::nullopt;
    for (qsizetype i = 0; i + 2 < nameBytes; i += 2) e.name += QChar(le16(dir, at + i));
    e.start = le32(dir, at + 116);
    e.size = le32(dir, at + 120);
    if (version4) e.size |= quint64(le32(dir, at + 124)) << 32;  // a version 3 file's high half is not kept
    entries.push_back(e);
  }
  return entries;
}

std::optional<QByteArray> workbookStream(const QByteArray& file) {
  static const char kSignature[] = "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1";
  if (file.size() < 512 || std::memcmp(file.constData(), kSignature, 8) != 0) return std::nullopt;
  const quint16 shift = le16(file, 0x1E);
  if (le16(file, 0x1C) != 0xFFFE || (shift != 9 && shift != 12) || le16(file, 0x20) != 6) return std::nullopt;
  const bool version4 = shift == 12;
  const Sectors sectors(file, quint32(1) << shift);
  const quint32 fatCount = le32(file, 0x2C), dirStart = le32(file, 0x30), cutoff = le32(file, 0x38),
                miniFatStart = le32(file, 0x3C), difatStart = le32(file, 0x44), difatCount = le32(file, 0x48);
  if (cutoff != kMiniCutoff || fatCount == 0 || fatCount > sectors.count()) return std::nullopt;

  // The FAT's sectors: 109 in the header, the rest in the DIFAT chain.
  std::vector<quint32> fatSectors;
  for (quint32 i = 0; i < 109 && fatSectors.size() < fatCount; ++i) fatSectors.push_back(le32(file, 0x4C + 4 * i));
  {
    std::vector<bool> seen(sectors.count(), false);
    quint32 d = difatStart, walked = 0;
    while (fatSectors.size() < fatCount) {
      if (d >= sectors.count() || seen[d] || walked >= difatCount) return std::nullopt;
      seen[d] = true;
      ++walked;
      QByteArray s;
      sectors.append(d, s);
      const quint32 per = sectors.size() / 4 - 1;
      for (quint32 k = 0; k < per && fatSectors.size() < fatCount; ++k) fatSectors.push_back(le32(s, 4 * k));
      d = le32(s, qsizetype(per) * 4);
    }
  }
  // The FAT, over the sectors the file has (an entry beyond them could lead nowhere).
  std::vector<quint32> fat;
  fat.reserve(std::size_t(sectors.count()));
  for (quint32 f : fatSectors) {
    if (f >= sectors.count()) return std::nullopt;
    QByteArray s;
    sectors.append(f, s);
    for (qsizetype k = 0; k + 4 <= s.size() && fat.size() < sectors.count(); k += 4) fat.push_back(le32(s, k));
  }
  fat.resize(std::size_t(sectors.count()), 0xFFFFFFFFu);  // sectors no FAT sector covers: free

  const std::optional<std::vector<quint32>> dirChain = chainOf(fat, dirStart);
  if (!dirChain || dirChain->empty()) return std::nullopt;
  QByteArray dir;
  for (quint32 s : *dirChain) sectors.append(s, dir);
  const std::optional<std::vector<Entry>> entries = directory(dir, version4);
  if (!entries || entries->empty() || entries->front().type != 5) return std::nullopt;
  const Entry* book = nullptr;
  for (const QString& name : {QStringLiteral("Workbook"), QStringLiteral("Book")})
    for (const Entry& e : *entries)
      if (!book && e.type == 2 && e.name.compare(name, Qt::CaseInsensitive) == 0) book = &e;
  if (!book || book->size > quint64(file.size())) return std::nullopt;
  if (book->size >= kMiniCutoff) return regularStream(sectors, fat, book->start, book->size);

  // A small stream lives in the mini stream (the root's stream), its chain in the mini FAT.
  const Entry& root = entries->front();
  if (root.size > quint64(file.size())) return std::nullopt;
  const std::optional<QByteArray> mini = regularStream(sectors, fat, root.start, root.size);
  const std::optional<std::vector<quint32>> miniFatChain = chainOf(fat, miniFatStart);
  if (!mini || !miniFatChain) return std::nullopt;
  std::vector<quint32> miniFat;
  const quint64 miniSectors = quint64(mini->size()) / kMiniSector;
  for (quint32 s : *miniFatChain) {
    QByteArray b;
    sectors.append(s, b);
    for (qsizetype k = 0; k + 4 <= b.size() && miniFat.size() < miniSectors; k += 4) miniFat.push_back(le32(b, k));
  }
  const std::optional<std::vector<quint32>> chain = chainOf(miniFat, book->start);
  if (!chain || quint64(chain->size()) * kMiniSector < book->size) return std::nullopt;
  QByteArray out;
  for (quint32 s : *chain) {
    if (quint64(out.size()) >= book->size) break;
    out.append(mini->constData() + qsizetype(s) * kMiniSector, kMiniSector);  // s < miniSectors
  }
  out.truncate(qsizetype(book->size));
  return out;
}

// ---- BIFF records ----

constexpr quint16 kBof = 0x0809, kEof = 0x000A, kBoundSheet = 0x0085, kFilePass = 0x002F, kFormula = 0x0006,
                  kBoolErr = 0x0205, kString = 0x0207;
constexpr quint16 kMaxRecord = 8224;

struct Record {
  quint16 type = 0, size = 0;
  qsizetype body = 0;  // where the body starts
};

// The record at `at`: its header and body within the stream.
std::optional<Record> recordAt(const QByteArray& s, qsizetype at) {
  if (at < 0 || at + 4 > s.size()) return std::nullopt;
  Record r{le16(s, at), le16(s, at + 2), at + 4};
  if (r.size > kMaxRecord || r.body + r.size > s.size()) return std::nullopt;
  return r;
}

}  // namespace

QString xlsErrorText(quint8 code) {
  switch (code) {
    case 0x00: return QStringLiteral("#NULL!");
    case 0x07: return QStringLiteral("#DIV/0!");
    case 0x0F: return QStringLiteral("#VALUE!");
    case 0x17: return QStringLiteral("#REF!");
    case 0x1D: return QStringLiteral("#NAME?");
    case 0x24: return QStringLiteral("#NUM!");
    case 0x2A: return QStringLiteral("#N/A");
    default: return QStringLiteral("#HATA");
  }
}

std::optional<XlsLayout> readXlsLayout(const QByteArray& file) {
  std::optional<QByteArray> stream = workbookStream(file);
  if (!stream) return std::nullopt;
  XlsLayout l;
  l.stream = std::move(*stream);
  const std::optional<Record> bof = recordAt(l.stream, 0);
  if (!bof || bof->type != kBof || bof->size < 4) {
    // No BIFF5/BIFF8 workbook globals: an older kind, left to libfreexl.
    return l;
  }
  if (le16(l.stream, bof->body) != 0x0600) return l;  // BIFF5: its sheets are not walked
  bool encrypted = false;
  qsizetype at = bof->body + bof->size;
  for (;;) {
    const std::optional<Record> r = recordAt(l.stream, at);
    if (!r) return std::nullopt;  // the globals end without their EOF
    if (r->type == kEof) break;
    if (r->type == kFilePass) encrypted = true;
    if (r->type == kBoundSheet) {
      if (r->size < 8) return std::nullopt;
      l.sheetOffsets.push_back(le32(l.stream, r->body));
      // Its name: a length, a flag whether the characters take two bytes, the characters.
      const qsizetype chars = quint8(l.stream[r->body + 6]);
      const bool wide = (quint8(l.stream[r->body + 7]) & 0x01) != 0;
      if (8 + chars * (wide ? 2 : 1) > r->size) return std::nullopt;
      QString name;
      for (qsizetype i = 0; i < chars; ++i)
        name += wide ? QChar(le16(l.stream, r->body + 8 + 2 * i)) : QChar(quint8(l.stream[r->body + 8 + i]));
      l.sheetNames.push_back(name);
    }
    at = r->body + r->size;
  }
  for (quint32 off : l.sheetOffsets) {
    const std::optional<Record> r = recordAt(l.stream, qsizetype(off));
    if (!r || r->type != kBof) return std::nullopt;
  }
  l.biff8 = !encrypted;
  return l;
}

int xlsSheetIndex(const XlsLayout& l, const QString& name) {
  for (const Qt::CaseSensitivity cs : {Qt::CaseSensitive, Qt::CaseInsensitive}) {
    int found = -1;
    for (std::size_t i = 0; i < l.sheetNames.size(); ++i)
      if (l.sheetNames[i].compare(name, cs) == 0) {
        if (found >= 0) return -1;
        found = int(i);
      }
    if (found >= 0) return found;
  }
  return -1;
}

std::optional<std::vector<KindedCell>> xlsSheetKinds(const XlsLayout& l, int index) {
  std::vector<KindedCell> cells;
  if (!l.biff8) return cells;
  if (index < 0 || std::size_t(index) >= l.sheetOffsets.size()) return std::nullopt;
  const QByteArray& s = l.stream;
  // A formula whose text follows in a STRING record.
  std::optional<std::pair<qint32, qint32>> pendingText;
  const auto noValue = [&cells](qint32 row, qint32 col) {
    cells.push_back({row, col, CellKindCode::Formula, QStringLiteral("formül")});
  };
  qsizetype at = qsizetype(l.sheetOffsets[std::size_t(index)]);
  int depth = 0;
  for (;;) {
    const std::optional<Record> r = recordAt(s, at);
    if (!r) return std::nullopt;  // the sheet ends without its EOF
    at = r->body + r->size;
    if (r->type == kBof) {
      ++depth;
      continue;
    }
    if (r->type == kEof) {
      if (--depth == 0) break;
      continue;
    }
    if (depth != 1) continue;  // a chart's records inside the sheet
    const qsizetype b = r->body;
    if (r->type == kBoolErr) {
      if (r->size < 8) return std::nullopt;
      const qint32 row = qint32(le16(s, b)) + 1, col = qint32(le16(s, b + 2)) + 1;
      const quint8 value = quint8(s[b + 6]);
      if (quint8(s[b + 7]) == 0) cells.push_back({row, col, CellKindCode::Boolean, value != 0 ? 1.0 : 0.0});
      else cells.push_back({row, col, CellKindCode::Error, xlsErrorText(value)});
    } else if (r->type == kFormula) {
      if (r->size < 20) return std::nullopt;
      if (pendingText) noValue(pendingText->first, pendingText->second);
      pendingText.reset();
      const qint32 row = qint32(le16(s, b)) + 1, col = qint32(le16(s, b + 2)) + 1;
      const qsizetype v = b + 6;  // the stored value, 8 bytes
      if (le16(s, v + 6) != 0xFFFF) {
        const quint64 bits = quint64(le32(s, v)) | (quint64(le32(s, v + 4)) << 32);
        cells.push_back({row, col, CellKindCode::Plain, std::bit_cast<double>(bits)});
      } else {
        switch (quint8(s[v])) {
          case 0: pendingText = std::pair<qint32, qint32>(row, col); break;
          case 1: cells.push_back({row, col, CellKindCode::Boolean, quint8(s[v + 2]) != 0 ? 1.0 : 0.0}); break;
          case 2: cells.push_back({row, col, CellKindCode::Error, xlsErrorText(quint8(s[v + 2]))}); break;
          default: noValue(row, col); break;  // an empty text, or nothing the file explains
        }
      }
    } else if (r->type == kString && pendingText) {
      const auto [row, col] = *pendingText;
      pendingText.reset();
      if (r->size < 3) return std::nullopt;
      const quint16 chars = le16(s, b);
      const bool wide = (quint8(s[b + 2]) & 0x01) != 0;
      const qsizetype bytes = qsizetype(chars) * (wide ? 2 : 1);
      if (3 + bytes > r->size) {  // a text continued in further records: not read here
        noValue(row, col);
        continue;
      }
      QString text;
      text.reserve(chars);
      for (qsizetype i = 0; i < chars; ++i)
        text += wide ? QChar(le16(s, b + 3 + 2 * i)) : QChar(quint8(s[b + 3 + i]));
      cells.push_back({row, col, CellKindCode::Plain, text});
    }
  }
  if (pendingText) noValue(pendingText->first, pendingText->second);
  return cells;
}

}  // namespace mvx::xlsx::xlsreader
