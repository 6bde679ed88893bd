#include "platform/xlsx/xlsreader/XlsCellKinds.h"

#include <QSet>

#include <QString>
#include <bit>
#include <cstring>
#include <limits>

namespace mvx::xlsx::xlsreader {

namespace {

constexpr quint32 kEndOfChain = 0xFFFFFFFEu;
constexpr quint32 kMiniSector = 64;
constexpr quint32 kMiniCutoff = 4096;
constexpr qsizetype kEntrySize = 128;
constexpr quint32 kNoStream = 0xFFFFFFFFu;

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
// `at`, when given, gets where in the file each sector of it stands.
std::optional<QByteArray> regularStream(const Sectors& sectors, const std::vector<quint32>& fat, quint32 start,
                                        quint64 size, std::vector<qint64>* at = nullptr) {
  const std::optional<std::vector<quint32>> chain = chainOf(fat, start);
  if (!chain || quint64(chain->size()) * sectors.size() < size) return std::nullopt;
  QByteArray out;
  out.reserve(qsizetype(size));
  for (quint32 s : *chain) {
    if (quint64(out.size()) >= size) break;
    if (at) at->push_back((qint64(s) + 1) * sectors.size());
    sectors.append(s, out);
  }
  out.truncate(qsizetype(size));
  return out;
}

struct Entry {
  QString name;
  quint8 type = 0;  // 1 storage, 2 stream, 5 root
  quint32 left = kNoStream, right = kNoStream, child = kNoStream;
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
    e.left = le32(dir, at + 68);
    e.right = le32(dir, at + 72);
    e.child = le32(dir, at + 76);
    e.start = le32(dir, at + 116);
    e.size = le32(dir, at + 120);
    if (version4) e.size |= quint64(le32(dir, at + 124)) << 32;  // a version 3 file's high half is not kept
    entries.push_back(e);
  }
  return entries;
}

// The entries directly under the root storage (its tree of siblings), each index checked, none
// reached twice; nullopt when the tree does not hold.
std::optional<std::vector<const Entry*>> rootChildren(const std::vector<Entry>& entries) {
  std::vector<const Entry*> out;
  std::vector<bool> seen(entries.size(), false);
  std::vector<quint32> todo;
  if (entries.front().child != kNoStream) todo.push_back(entries.front().child);
  while (!todo.empty()) {
    const quint32 i = todo.back();
    todo.pop_back();
    if (i == 0 || i >= entries.size() || seen[i] || entries[i].type == 0) return std::nullopt;
    seen[i] = true;
    out.push_back(&entries[i]);
    for (quint32 n : {entries[i].left, entries[i].right})
      if (n != kNoStream) todo.push_back(n);
  }
  return out;
}

// The workbook stream and where in the file each piece of it stands (pieces of `chunk` bytes).
struct StreamBytes {
  QByteArray data;
  std::vector<qint64> at;
  quint32 chunk = 0;
};

std::optional<StreamBytes> workbookStream(const QByteArray& file) {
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
  // The workbook stream stands under the root ("Workbook", "Book" in older files); a file with
  // two of them would be read one way here and another way by libfreexl: a damaged file. (A
  // "Workbook" of an object embedded in a storage of its own is no stream of this workbook.)
  const std::optional<std::vector<const Entry*>> top = rootChildren(*entries);
  if (!top) return std::nullopt;
  const Entry* book = nullptr;
  for (const Entry* e : *top)
    if (e->type == 2 && (e->name.compare(QStringLiteral("Workbook"), Qt::CaseInsensitive) == 0 ||
                         e->name.compare(QStringLiteral("Book"), Qt::CaseInsensitive) == 0)) {
      if (book) return std::nullopt;
      book = e;
    }
  if (!book || book->size > quint64(file.size())) return std::nullopt;
  StreamBytes out;
  if (book->size >= kMiniCutoff) {
    std::optional<QByteArray> data = regularStream(sectors, fat, book->start, book->size, &out.at);
    if (!data) return std::nullopt;
    out.data = std::move(*data);
    out.chunk = sectors.size();
    return out;
  }

  // A small stream lives in the mini stream (the root's stream), its chain in the mini FAT.
  const Entry& root = entries->front();
  if (root.size > quint64(file.size())) return std::nullopt;
  std::vector<qint64> miniAt;
  const std::optional<QByteArray> mini = regularStream(sectors, fat, root.start, root.size, &miniAt);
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
  out.chunk = kMiniSector;
  for (quint32 s : *chain) {
    if (quint64(out.data.size()) >= book->size) break;
    const quint64 inMini = quint64(s) * kMiniSector;  // s < miniSectors: within the root's sectors
    out.at.push_back(miniAt[std::size_t(inMini / sectors.size())] + qint64(inMini % sectors.size()));
    out.data.append(mini->constData() + qsizetype(inMini), kMiniSector);
  }
  out.data.truncate(qsizetype(book->size));
  return out;
}

// ---- BIFF records ----

constexpr quint16 kBof = 0x0809, kEof = 0x000A, kBoundSheet = 0x0085, kFilePass = 0x002F, kFormula = 0x0006,
                  kBoolErr = 0x0205, kString = 0x0207, kSst = 0x00FC, kContinue = 0x003C, kLabelSst = 0x00FD;
// The other records that give cells.
constexpr quint16 kNumber = 0x0203, kRk = 0x027E, kLabel = 0x0204, kBlank = 0x0201, kRString = 0x00D6,
                  kMulRk = 0x00BD, kMulBlank = 0x00BE;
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

// Walks the records of the sheet whose BOF is at `bof` up to its own EOF, giving `f` those of the
// sheet itself (a chart's records nested inside it are passed over). False when a record cannot be
// read or `f` says the sheet does not hold (returns false).
template <class F>
bool forSheetRecords(const QByteArray& s, qsizetype bof, F&& f) {
  int depth = 0;
  for (qsizetype at = bof;;) {
    const std::optional<Record> r = recordAt(s, at);
    if (!r) return false;  // the sheet ends without its EOF
    at = r->body + r->size;
    if (r->type == kBof) {
      ++depth;
      continue;
    }
    if (r->type == kEof) {
      if (--depth == 0) return true;
      continue;
    }
    if (depth == 1 && !f(*r)) return false;
  }
}

// The shared-text table of the SST record `sst` and the CONTINUE records after it: each of its
// texts (length, flags, rich runs, phonetic block, characters; a text broken over a CONTINUE takes
// a new flags byte there) must lie within them, or libfreexl would read past them. The count of
// texts, nullopt when they do not fit.
std::optional<quint32> sharedTextCount(const QByteArray& s, const Record& sst) {
  if (sst.size < 8) return std::nullopt;
  const quint32 unique = le32(s, sst.body + 4);
  std::vector<std::pair<qsizetype, qsizetype>> parts{{sst.body + 8, sst.size - 8}};
  for (qsizetype at = sst.body + sst.size;;) {
    const std::optional<Record> r = recordAt(s, at);
    if (!r || r->type != kContinue) break;
    parts.push_back({r->body, r->size});
    at = r->body + r->size;
  }
  std::size_t part = 0;
  qsizetype pos = parts[0].first, left = parts[0].second;
  const auto next = [&] {
    if (++part >= parts.size()) return false;
    pos = parts[part].first;
    left = parts[part].second;
    return true;
  };
  const auto skip = [&](quint64 n) {
    while (n > 0) {
      if (left == 0 && !next()) return false;
      const qsizetype k = qsizetype(std::min<quint64>(n, quint64(left)));
      pos += k;
      left -= k;
      n -= quint64(k);
    }
    return true;
  };
  const auto number = [&](int bytes, quint32& v) {
    v = 0;
    for (int i = 0; i < bytes; ++i) {
      if (left == 0 && !next()) return false;
      v |= quint32(quint8(s[pos])) << (8 * i);
      ++pos;
      --left;
    }
    return true;
  };
  for (quint32 i = 0; i < unique; ++i) {
    quint32 chars = 0, flags = 0, runs = 0, ext = 0;
    if (!number(2, chars) || !number(1, flags)) return std::nullopt;
    if ((flags & 0x08) && !number(2, runs)) return std::nullopt;
    if ((flags & 0x04) && !number(4, ext)) return std::nullopt;
    bool wide = (flags & 0x01) != 0;
    while (chars > 0) {
      if (left == 0) {
        if (!next() || left == 0) return std::nullopt;
        wide = (quint8(s[pos]) & 0x01) != 0;
        ++pos;
        --left;
      }
      const qsizetype fit = left / (wide ? 2 : 1);
      if (fit == 0) return std::nullopt;  // half a character
      const qsizetype k = std::min<qsizetype>(fit, chars);
      pos += k * (wide ? 2 : 1);
      left -= k * (wide ? 2 : 1);
      chars -= quint32(k);
    }
    if (!skip(quint64(runs) * 4) || !skip(ext)) return std::nullopt;
  }
  return unique;
}

// The sheet starting at `bof`: the rows and columns its cell records reach, and its DIMENSIONS
// record lowered to them where it claims more (libfreexl makes room for every cell it claims:
// 65 536 x 256 of them for a sheet of a few). False when its records do not hold.
bool boundDimensions(XlsLayout& l, qsizetype bof) {
  const QByteArray& s = l.stream;  // left as the file has it; the fix goes to libfreexl's copy
  qint64 rows = 0, cols = 0;  // one past the last
  std::optional<Record> dimensions;
  const bool read = forSheetRecords(s, bof, [&](const Record& rec) {
    const Record* r = &rec;
    const qsizetype b = r->body;
    switch (r->type) {
      case 0x0200:  // DIMENSIONS
        if (r->size < 12 || dimensions) return false;
        dimensions = rec;
        break;
      case 0x0203: case 0x027E: case kLabelSst: case 0x0204: case 0x0201: case kBoolErr: case kFormula: case 0x00D6:
        if (r->size < 4) return false;
        rows = std::max<qint64>(rows, qint64(le16(s, b)) + 1);
        cols = std::max<qint64>(cols, qint64(le16(s, b + 2)) + 1);
        break;
      case 0x00BD: case 0x00BE:  // MULRK, MULBLANK: the row, the first column ... the last column
        if (r->size < 6) return false;
        rows = std::max<qint64>(rows, qint64(le16(s, b)) + 1);
        cols = std::max<qint64>(cols, qint64(le16(s, b + r->size - 2)) + 1);
        break;
      default: break;
    }
    return true;
  });
  if (!read) return false;
  if (!dimensions) return true;
  const qsizetype b = dimensions->body;
  const qint64 lastRow = le32(s, b + 4), lastCol = le16(s, b + 10);
  if (lastRow <= rows && lastCol <= cols) return true;
  const quint32 newRow = quint32(std::min(lastRow, rows)), newCol = quint32(std::min(lastCol, cols));
  const quint32 firstRow = std::min(le32(s, b), newRow);
  const quint16 firstCol = std::min<quint16>(le16(s, b + 8), quint16(newCol));
  QByteArray fix(12, '\0');
  for (int i = 0; i < 4; ++i) {
    fix[i] = char((firstRow >> (8 * i)) & 0xFF);
    fix[4 + i] = char((newRow >> (8 * i)) & 0xFF);
  }
  fix[8] = char(firstCol & 0xFF);
  fix[9] = char(firstCol >> 8);
  fix[10] = char(newCol & 0xFF);
  fix[11] = char(newCol >> 8);
  l.fixes.push_back({qint64(b), fix});
  return true;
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
  std::optional<StreamBytes> stream = workbookStream(file);
  if (!stream) return std::nullopt;
  XlsLayout l;
  l.stream = std::move(stream->data);
  l.streamAt = std::move(stream->at);
  l.streamChunk = stream->chunk;
  const std::optional<Record> bof = recordAt(l.stream, 0);
  if (!bof) return std::nullopt;
  // The first record says which BIFF the workbook is: BIFF2, 3 and 4 have BOFs of their own, BIFF5
  // (Excel 5 and 95) and BIFF8 share one and give their version in it. Those older than BIFF8 are
  // refused by what they are; a stream that begins otherwise is no workbook of any of them.
  if (const int older = biffOfOwnBof(bof->type); older > 0) {
    l.oldFormat = true;
    l.biffVersion = older;
    return l;
  }
  if (bof->type != kBof || bof->size < 4) return std::nullopt;
  const quint16 version = le16(l.stream, bof->body);
  if (version != 0x0500 && version != 0x0600) return std::nullopt;
  const bool biff8 = version == 0x0600;  // BIFF5's sheets are not walked: refused
  l.biffVersion = biff8 ? 8 : 5;
  l.oldFormat = !biff8;
  qsizetype at = bof->body + bof->size;
  for (;;) {
    const std::optional<Record> r = recordAt(l.stream, at);
    if (!r) {
      if (!biff8) return l;
      return std::nullopt;  // the globals end without their EOF
    }
    if (r->type == kEof) break;
    // An encrypted workbook: its records cannot be read in the clear, by this pass or by libfreexl.
    if (r->type == kFilePass) {
      l.encrypted = true;
      return l;
    }
    at = r->body + r->size;
    if (!biff8) continue;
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
    } else if (r->type == kSst) {
      if (l.sharedTexts >= 0) return std::nullopt;  // a second table: which one holds
      const std::optional<quint32> n = sharedTextCount(l.stream, *r);
      if (!n || *n > quint32(std::numeric_limits<qint32>::max())) return std::nullopt;
      l.sharedTexts = qint64(*n);
    }
  }
  if (!biff8) return l;
  for (quint32 off : l.sheetOffsets) {
    const std::optional<Record> r = recordAt(l.stream, qsizetype(off));
    if (!r || r->type != kBof) return std::nullopt;
    if (!boundDimensions(l, qsizetype(off))) return std::nullopt;
  }
  l.biff8 = true;
  return l;
}

std::optional<QByteArray> boundedFile(const QByteArray& file, const XlsLayout& l) {
  QByteArray out = file;
  for (const auto& [offset, bytes] : l.fixes)
    for (qsizetype i = 0; i < bytes.size(); ++i) {
      const qint64 inStream = offset + i;
      const std::size_t piece = l.streamChunk ? std::size_t(inStream / l.streamChunk) : l.streamAt.size();
      if (piece >= l.streamAt.size()) return std::nullopt;
      const qint64 at = l.streamAt[piece] + inStream % l.streamChunk;
      if (at < 0 || at >= out.size()) return std::nullopt;
      out[qsizetype(at)] = bytes[i];
    }
  return out;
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
  // Every cell the sheet gives, by place: a cell given twice says two things of one cell (5 hours
  // and 40), and the workbook is damaged, as an .xlsx giving a cell twice is.
  QSet<quint32> given;
  const auto once = [&given](quint32 row, quint32 col) {
    const quint32 key = (row << 16) | col;
    if (given.contains(key)) return false;
    given.insert(key);
    return true;
  };
  const bool read = forSheetRecords(s, qsizetype(l.sheetOffsets[std::size_t(index)]), [&](const Record& rec) {
    const Record* r = &rec;
    const qsizetype b = r->body;
    switch (r->type) {
      case kLabelSst: case kNumber: case kRk: case kLabel: case kBlank: case kBoolErr: case kFormula: case kRString:
        if (r->size < 4 || !once(le16(s, b), le16(s, b + 2))) return false;
        break;
      case kMulRk: case kMulBlank: {  // row, first column, ..., last column
        if (r->size < 6) return false;
        const quint16 row = le16(s, b), first = le16(s, b + 2), last = le16(s, b + r->size - 2);
        if (last < first) return false;
        for (quint32 col = first; col <= last; ++col)
          if (!once(row, col)) return false;
        break;
      }
      default: break;
    }
    if (r->type == kLabelSst) {  // a shared text the table does not hold
      if (r->size < 10 || qint64(le32(s, b + 6)) >= l.sharedTexts) return false;
    } else if (r->type == kBoolErr) {
      if (r->size < 8) return false;
      const qint32 row = qint32(le16(s, b)) + 1, col = qint32(le16(s, b + 2)) + 1;
      const quint8 value = quint8(s[b + 6]);
      if (quint8(s[b + 7]) == 0) cells.push_back({row, col, CellKindCode::Boolean, value != 0 ? 1.0 : 0.0});
      else cells.push_back({row, col, CellKindCode::Error, xlsErrorText(value)});
    } else if (r->type == kFormula) {
      if (r->size < 20) return false;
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
          // The empty text: an empty cell, as Excel shows it (and as an .xlsx's <v></v> reads).
          case 3: cells.push_back({row, col, CellKindCode::Plain, QVariant()}); break;
          default: noValue(row, col); break;  // nothing the file explains
        }
      }
    } else if (r->type == kString && pendingText) {
      const auto [row, col] = *pendingText;
      pendingText.reset();
      if (r->size < 3) return false;
      const quint16 chars = le16(s, b);
      const bool wide = (quint8(s[b + 2]) & 0x01) != 0;
      const qsizetype bytes = qsizetype(chars) * (wide ? 2 : 1);
      if (3 + bytes > r->size) {  // a text continued in further records: not read here
        noValue(row, col);
        return true;
      }
      QString text;
      text.reserve(chars);
      for (qsizetype i = 0; i < chars; ++i)
        text += wide ? QChar(le16(s, b + 3 + 2 * i)) : QChar(quint8(s[b + 3 + i]));
      cells.push_back({row, col, CellKindCode::Plain, text});
    }
    return true;
  });
  if (!read) return std::nullopt;
  if (pendingText) noValue(pendingText->first, pendingText->second);
  return cells;
}

}  // namespace mvx::xlsx::xlsreader
