#include "platform/xlsx/WorkbookReader.h"

#include <QFile>
#include <QFileInfo>
#include <QXmlStreamReader>

#include "platform/xlsx/Workbook.h"

#include <QDataStream>

#include "platform/helper/HelperProgram.h"

#include "platform/xlsx/xlsreader/XlsReaderProtocol.h"

#include <zip.h>

#include <memory>
#include <algorithm>
#include <vector>
#include <optional>
#include <tuple>

namespace mvx::xlsx {

const SheetCells::Cell* SheetCells::find(int row, int col) const {
  Q_ASSERT_X(inOrder_, "SheetCells", "cells added without finish()");
  const quint64 k = key(row, col);
  const auto it = std::lower_bound(cells_.begin(), cells_.end(), k, [](const Cell& c, quint64 x) { return c.key < x; });
  return it != cells_.end() && it->key == k ? &*it : nullptr;
}

QVariant SheetCells::value(int row, int col) const {
  const Cell* c = find(row, col);
  return c ? c->value : QVariant();
}

CellKind SheetCells::kind(int row, int col) const {
  const Cell* c = find(row, col);
  return c ? c->kind : CellKind::Plain;
}

bool SheetCells::set(int row, int col, const QVariant& v, CellKind kind) {
  Q_ASSERT_X(inOrder_, "SheetCells", "cells added without finish()");
  if (row < 1 || col < 1) return true;
  const quint64 k = key(row, col);
  const auto it = std::lower_bound(cells_.begin(), cells_.end(), k, [](const Cell& c, quint64 x) { return c.key < x; });
  const bool first = it == cells_.end() || it->key != k;
  // The value and its kind go together: a cell set again takes both, or loses both when empty.
  if (!v.isValid()) {
    if (!first) cells_.erase(it);
    return first;
  }
  if (first) cells_.insert(it, Cell{k, v, kind});
  else *it = Cell{k, v, kind};
  lastRow_ = std::max(lastRow_, row);
  lastCol_ = std::max(lastCol_, col);
  return first;
}

void SheetCells::add(int row, int col, QVariant v, CellKind kind) {
  if (row < 1 || col < 1) return;
  const quint64 k = key(row, col);
  if (!cells_.empty() && k <= cells_.back().key) inOrder_ = false;
  cells_.push_back(Cell{k, std::move(v), kind});
}

bool SheetCells::finish() {
  if (!inOrder_) {
    // Cells added in order cannot hold one twice; those out of order are sorted and looked over.
    std::stable_sort(cells_.begin(), cells_.end(), [](const Cell& a, const Cell& b) { return a.key < b.key; });
    inOrder_ = true;
    if (std::adjacent_find(cells_.begin(), cells_.end(),
                           [](const Cell& a, const Cell& b) { return a.key == b.key; }) != cells_.end()) {
      cells_.clear();
      return false;
    }
  }
  // A cell given empty is no cell.
  std::erase_if(cells_, [](const Cell& c) { return !c.value.isValid(); });
  for (const Cell& c : cells_) {
    lastRow_ = std::max(lastRow_, int(c.key >> 32));
    lastCol_ = std::max(lastCol_, int(quint32(c.key)));
  }
  return true;
}

namespace {

// The last row and column of a sheet of each kind.
constexpr int kXlsxRows = 1'048'576, kXlsxColumns = 16'384;
constexpr int kXlsRows = 65'536, kXlsColumns = 256;

// ---- .xlsx ----

struct ZipCloser {
  void operator()(zip_t* z) const { zip_discard(z); }
};
using ZipPtr = std::unique_ptr<zip_t, ZipCloser>;

enum class PartStatus { Ok, Missing, TooLarge, Damaged };

// Reads a part within what is left of the workbook's bound (`kalan`, taken from it): the bound is
// over every part read together, so a small workbook of several large parts is as large as they are.
PartStatus readPart(zip_t* z, const char* name, qint64& kalan, QByteArray& out) {
  zip_stat_t st;
  zip_stat_init(&st);
  if (zip_stat(z, name, ZIP_FL_NOCASE, &st) != 0) return PartStatus::Missing;
  if (!(st.valid & ZIP_STAT_SIZE)) return PartStatus::Damaged;
  if (st.size > zip_uint64_t(std::max<qint64>(kalan, 0))) return PartStatus::TooLarge;
  kalan -= qint64(st.size);
  zip_file_t* f = zip_fopen(z, name, ZIP_FL_NOCASE);
  if (!f) return PartStatus::Damaged;
  out.resize(qsizetype(st.size));
  const zip_int64_t n = zip_fread(f, out.data(), st.size);
  zip_fclose(f);
  return n == zip_int64_t(st.size) ? PartStatus::Ok : PartStatus::Damaged;
}

// The text of a string item: its <t> runs joined (rich text has several).
QString itemText(QXmlStreamReader& x) {
  QString s;
  const QStringView end = x.name();
  const QString endName = end.toString();
  while (x.readNext() != QXmlStreamReader::Invalid) {
    if (x.isEndElement() && x.name() == endName) break;
    if (x.isStartElement() && x.name() == u"t") s += x.readElementText(QXmlStreamReader::IncludeChildElements);
    if (x.isStartElement() && (x.name() == u"rPh")) x.skipCurrentElement();  // phonetic runs are not text
  }
  return s;
}

// Whether a number format shows a date or a time: the built-in ones (14-22, 27-36, 45-47, 50-58)
// or a format code with a date or time letter outside its quoted texts, escapes and brackets.
bool dateFormatCode(const QString& code) {
  bool quoted = false, bracket = false;
  for (qsizetype i = 0; i < code.size(); ++i) {
    const QChar c = code[i];
    if (quoted) {
      quoted = c != u'"';
      continue;
    }
    if (bracket) {
      bracket = c != u']';
      continue;
    }
    if (c == u'"') quoted = true;
    else if (c == u'[') bracket = true;
    else if (c == u'\\' || c == u'_' || c == u'*') ++i;
    else if (QStringLiteral("dmyhsDMYHS").contains(c)) return true;
  }
  return false;
}

bool builtInDateFormat(int id) {
  return (id >= 14 && id <= 22) || (id >= 27 && id <= 36) || (id >= 45 && id <= 47) || (id >= 50 && id <= 58);
}

// For each cell style (the s attribute of a cell), whether it shows a date.
QList<bool> dateStyles(const QByteArray& styles) {
  QHash<int, bool> customDate;
  QList<bool> l;
  QXmlStreamReader x(styles);
  bool inCellXfs = false;
  while (!x.atEnd()) {
    const QXmlStreamReader::TokenType t = x.readNext();
    if (t == QXmlStreamReader::EndElement && x.name() == u"cellXfs") inCellXfs = false;
    if (t != QXmlStreamReader::StartElement) continue;
    if (x.name() == u"numFmt") {
      customDate.insert(x.attributes().value(QLatin1StringView("numFmtId")).toInt(),
                        dateFormatCode(x.attributes().value(QLatin1StringView("formatCode")).toString()));
    } else if (x.name() == u"cellXfs") {
      inCellXfs = true;
    } else if (inCellXfs && x.name() == u"xf") {
      const int id = x.attributes().value(QLatin1StringView("numFmtId")).toInt();
      l << customDate.value(id, builtInDateFormat(id));
      x.skipCurrentElement();
    }
  }
  return l;
}

// A cell's number as the workbook writes it. Whole numbers of up to 15 digits, nearly every number
// a sheet of hours holds, are read here (each is exact as a double); the rest as Qt reads them.
std::optional<double> number(QStringView v) {
  const qsizetype n = v.size();
  const bool minus = n > 0 && v[0] == u'-';
  if (n > qsizetype(minus) && n - qsizetype(minus) <= 15) {
    qint64 whole = 0;
    qsizetype i = minus;
    for (; i < n && v[i] >= u'0' && v[i] <= u'9'; ++i) whole = whole * 10 + (v[i].unicode() - u'0');
    if (i == n) return minus ? -double(whole) : double(whole);
  }
  bool ok = false;
  const double d = v.toDouble(&ok);
  return ok ? std::optional<double>(d) : std::nullopt;
}

SheetReadResult readXlsx(const QString& path, const QString& sheetName, qint64 maxBytes) {
  SheetReadResult r;
  int err = 0;
  ZipPtr z(zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &err));
  if (!z) return r;
  QByteArray workbook, rels, strings, sheet;
  qint64 kalan = maxBytes;  // what the parts may still take, inflated
  auto fail = [&](PartStatus s) {
    r.status = s == PartStatus::TooLarge ? SheetReadStatus::TooLarge : SheetReadStatus::Damaged;
    r.cells = SheetCells();  // nothing of a workbook that failed
    return r;
  };
  if (PartStatus s = readPart(z.get(), "xl/workbook.xml", kalan, workbook); s != PartStatus::Ok) return fail(s);
  if (PartStatus s = readPart(z.get(), "xl/_rels/workbook.xml.rels", kalan, rels); s != PartStatus::Ok) return fail(s);

  // The sheets: name and relationship id, in order.
  QList<std::pair<QString, QString>> sheets;
  {
    QXmlStreamReader x(workbook);
    while (!x.atEnd()) {
      if (x.readNext() == QXmlStreamReader::StartElement && x.name() == u"sheet") {
        QString id;
        for (const QXmlStreamAttribute& a : x.attributes())
          if (a.name() == u"id" && a.prefix() != u"") id = a.value().toString();
        sheets.append(std::pair<QString, QString>(x.attributes().value(QLatin1StringView("name")).toString(), id));
      }
    }
    if (x.hasError()) return fail(PartStatus::Damaged);
  }
  for (const auto& s : sheets) r.sheetNames << s.first;
  int chosen = -1;
  for (int i = 0; i < sheets.size() && chosen < 0; ++i)
    if (sheets[i].first.compare(sheetName.trimmed(), Qt::CaseInsensitive) == 0) chosen = i;
  if (chosen < 0) {
    bool ok = false;
    const int n = sheetName.trimmed().toInt(&ok);
    if (ok && n >= 1 && n <= sheets.size()) chosen = n - 1;
  }
  if (chosen < 0) {
    r.status = SheetReadStatus::NoSheet;
    return r;
  }
  QString target;
  {
    QXmlStreamReader x(rels);
    while (!x.atEnd()) {
      if (x.readNext() == QXmlStreamReader::StartElement && x.name() == u"Relationship" &&
          x.attributes().value(QLatin1StringView("Id")) == sheets[chosen].second)
        target = x.attributes().value(QLatin1StringView("Target")).toString();
    }
    if (x.hasError() || target.isEmpty()) return fail(PartStatus::Damaged);
  }
  target = target.startsWith(u'/') ? target.mid(1) : QStringLiteral("xl/") + target;
  if (PartStatus s = readPart(z.get(), target.toUtf8().constData(), kalan, sheet); s != PartStatus::Ok) return fail(s);

  QStringList shared;
  switch (readPart(z.get(), "xl/sharedStrings.xml", kalan, strings)) {
    case PartStatus::Ok: {
      QXmlStreamReader x(strings);
      while (!x.atEnd())
        if (x.readNext() == QXmlStreamReader::StartElement && x.name() == u"si") shared << itemText(x);
      if (x.hasError()) return fail(PartStatus::Damaged);
      break;
    }
    case PartStatus::Missing: break;  // a workbook of numbers only
    case PartStatus::TooLarge: return fail(PartStatus::TooLarge);
    case PartStatus::Damaged: return fail(PartStatus::Damaged);
  }
  QList<bool> dates;
  {
    QByteArray styles;
    switch (readPart(z.get(), "xl/styles.xml", kalan, styles)) {
      case PartStatus::Ok: dates = dateStyles(styles); break;
      case PartStatus::Missing: break;  // every cell in the general format
      case PartStatus::TooLarge: return fail(PartStatus::TooLarge);
      case PartStatus::Damaged: return fail(PartStatus::Damaged);
    }
  }

  QXmlStreamReader x(sheet);
  int row = 0, nextCol = 1;
  // A cell given twice says two things of one cell: the workbook is damaged (the hours of either
  // could be meant). The cells' own list finds it at its end.
  // A row or a cell gives its place or takes the next one; a place that is none, or beyond the
  // sheet's last row or column, is a damaged part (the counters never pass those, nor overflow).
  while (!x.atEnd()) {
    if (x.readNext() != QXmlStreamReader::StartElement) continue;
    if (x.name() == u"row") {
      int next = row + 1;
      if (x.attributes().hasAttribute(QLatin1StringView("r"))) {
        bool ok = false;
        next = x.attributes().value(QLatin1StringView("r")).toInt(&ok);
        if (!ok) return fail(PartStatus::Damaged);
      }
      if (next < 1 || next > kXlsxRows) return fail(PartStatus::Damaged);
      row = next;
      nextCol = 1;
    } else if (x.name() == u"c") {
      const QXmlStreamAttributes attributes = x.attributes();
      int cellRow = row, col = nextCol;
      if (attributes.hasAttribute(QLatin1StringView("r"))) {
        // An address as a workbook writes it ("D4": capital letters, ASCII digits without a leading
        // zero, no blanks) within the row it stands in; a lax one ("d4", "A\u0661", "D04", "D5"
        // inside row 4) is damage, never read as some other cell.
        const QStringView yazilan = attributes.value(QLatin1StringView("r"));
        const auto adres = cellOf(yazilan);
        if (!adres || adres->first != row || yazilan != columnName(adres->second) + QString::number(adres->first))
          return fail(PartStatus::Damaged);
        std::tie(cellRow, col) = *adres;
      }
      if (col > kXlsxColumns) return fail(PartStatus::Damaged);
      nextCol = col + 1;
      const QStringView type = attributes.value(QLatin1StringView("t"));
      const int style = attributes.value(QLatin1StringView("s")).toInt();
      QString v;
      bool vVar = false;  // a stored value was given, even an empty one
      std::optional<QString> inlineText, formula;
      while (x.readNext() != QXmlStreamReader::Invalid) {
        if (x.isEndElement() && x.name() == u"c") break;
        if (!x.isStartElement()) continue;
        if (x.name() == u"v") {
          v = x.readElementText();
          vVar = true;
        }
        else if (x.name() == u"is") inlineText = itemText(x);
        else if (x.name() == u"f") formula = x.readElementText();
        else x.skipCurrentElement();
      }
      QVariant value;
      CellKind kind = CellKind::Plain;
      if (type == u"s") {
        // A shared text that is not in the table is a damaged part, never an empty cell (0 hours).
        bool ok = false;
        const int i = QStringView(v).trimmed().toInt(&ok);
        if (!ok || i < 0 || i >= shared.size()) return fail(PartStatus::Damaged);
        value = shared[i];
      } else if (type == u"inlineStr") {
        if (inlineText) value = *inlineText;
      } else if (type == u"str" || type == u"e") {
        value = v;
        if (type == u"e") kind = CellKind::Error;
      } else if (!v.isEmpty()) {  // "n", "b" and "d" kept as the workbook holds them
        const std::optional<double> d = number(v);
        value = d ? QVariant(*d) : QVariant(v);
        if (type == u"b") kind = CellKind::Boolean;
        else if (type == u"d" || (style >= 0 && style < dates.size() && dates[style])) kind = CellKind::Date;
      }
      // A text formula whose stored value is the empty text (<v></v>) shows as an empty cell, as
      // Excel shows it: no value, not a formula without one.
      const bool bosMetin = type == u"str" && vVar && v.isEmpty();
      if (bosMetin) value = QVariant();
      if (formula && v.isEmpty() && !bosMetin && type != u"s" && type != u"inlineStr") {  // a formula the workbook keeps no value of
        value = QStringLiteral("=") + *formula;
        kind = CellKind::Formula;
      }
      r.cells.add(cellRow, col, std::move(value), kind);
    }
  }
  if (x.hasError() || !r.cells.finish()) return fail(PartStatus::Damaged);
  r.status = SheetReadStatus::Ok;
  return r;
}

// ---- .xls ----

static_assert(qint32(CellKind::Plain) == qint32(xlsreader::CellKindCode::Plain) &&
              qint32(CellKind::Boolean) == qint32(xlsreader::CellKindCode::Boolean) &&
              qint32(CellKind::Error) == qint32(xlsreader::CellKindCode::Error) &&
              qint32(CellKind::Formula) == qint32(xlsreader::CellKindCode::Formula) &&
              qint32(CellKind::Date) == qint32(xlsreader::CellKindCode::Date));

// A workbook older than BIFF8 by its name; an empty text for a version that is none of them.
QString oldWorkbookName(qint32 biff) {
  switch (biff) {
    case 5: return QStringLiteral("Excel 5/95");
    case 4: return QStringLiteral("Excel 4.0");
    case 3: return QStringLiteral("Excel 3.0");
    case 2: return QStringLiteral("Excel 2.1");
    default: return {};
  }
}

// libfreexl reads the file in the reader's process; its answer is decoded here. A crash, a hang,
// an error exit or a stream that is not whole is a damaged file.
SheetReadResult readXls(const QString& path, const QString& sheetName) {
  SheetReadResult r;
  r.status = SheetReadStatus::Damaged;
  const mvx::io::HelperRun run =
      mvx::io::runHelper(QString::fromLatin1(xlsreader::kProgramName), {QFileInfo(path).absoluteFilePath(), sheetName},
                         xlsreader::kXlsReaderMagic, kXlsReaderLimitMs, kXlsReaderAnswerLimit);
  if (run.status == mvx::io::HelperStatus::Missing || run.status == mvx::io::HelperStatus::NotStarted) {
    r.status = SheetReadStatus::Unreadable;
    return r;
  }
  if (run.status != mvx::io::HelperStatus::Ok) return r;
  QDataStream& s = *run.stream;
  qint32 status = -1, biff = -1, count = -1;
  QStringList names;
  s >> status >> biff >> names >> count;
  if (s.status() != QDataStream::Ok || status < 0 || status > qint32(SheetReadStatus::OldFormat) || count < 0) return r;
  const QString old = status == qint32(SheetReadStatus::OldFormat) ? oldWorkbookName(biff) : QString();
  if (status == qint32(SheetReadStatus::OldFormat) && old.isEmpty()) return r;
  SheetCells cells;
  for (qint32 i = 0; i < count && s.status() == QDataStream::Ok; ++i) {
    qint32 row = 0, col = 0, kind = -1;
    QVariant v;
    s >> row >> col >> kind >> v;
    if (kind < qint32(CellKind::Plain) || kind > qint32(CellKind::Date)) return r;
    if (row < 1 || row > kXlsRows || col < 1 || col > kXlsColumns) return r;
    cells.add(row, col, std::move(v), CellKind(kind));
  }
  if (!run.ends(s) || !cells.finish()) return r;  // a cell sent twice: not the reader's stream
  r.status = SheetReadStatus(status);
  r.sheetNames = names;
  r.oldFormat = old;
  if (r.status == SheetReadStatus::Ok) r.cells = std::move(cells);
  return r;
}

}  // namespace

SheetReadResult readSheet(const QString& path, const QString& sheetName, qint64 maxBytes) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return {};
  if (f.size() > maxBytes) return {SheetReadStatus::TooLarge, {}, {}};
  const QByteArray head = f.read(8);
  f.close();
  if (head.startsWith("PK\x03\x04")) return readXlsx(path, sheetName, maxBytes);
  if (head == QByteArray::fromHex("D0CF11E0A1B11AE1")) return readXls(path, sheetName);
  // Excel 2.1, 3.0 and 4.0 kept a sheet as a bare record stream, begun by a BOF of their own.
  if (head.size() >= 4) {
    const auto le16 = [&](int at) { return quint16(quint8(head[at]) | (quint8(head[at + 1]) << 8)); };
    const int biff = xlsreader::biffOfOwnBof(le16(0));
    if (biff > 0 && (le16(2) == 4 || le16(2) == 6)) return {SheetReadStatus::OldFormat, {}, {}, oldWorkbookName(biff)};
  }
  return {};
}

QString findXlsReader(const QString& programFolder) {
  return mvx::io::findHelperProgram(programFolder, QString::fromLatin1(xlsreader::kProgramName));
}

void setXlsReaderProgram(const QString& path) {
  mvx::io::setHelperProgram(QString::fromLatin1(xlsreader::kProgramName), path);
}

QString xlsReaderProgram() { return mvx::io::helperProgram(QString::fromLatin1(xlsreader::kProgramName)); }

}  // namespace mvx::xlsx
