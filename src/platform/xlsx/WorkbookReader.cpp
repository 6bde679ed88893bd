#include "platform/xlsx/WorkbookReader.h"

#include <QFile>
#include <QFileInfo>
#include <QXmlStreamReader>

#include "platform/xlsx/Workbook.h"

#include <freexl.h>
#include <zip.h>

#include <memory>
#include <optional>

namespace mvx::xlsx {

void SheetCells::set(int row, int col, const QVariant& v) {
  if (row < 1 || col < 1 || !v.isValid()) return;
  cells_.insert(key(row, col), v);
  lastRow_ = std::max(lastRow_, row);
  lastCol_ = std::max(lastCol_, col);
}

namespace {

// ---- .xlsx ----

struct ZipCloser {
  void operator()(zip_t* z) const { zip_discard(z); }
};
using ZipPtr = std::unique_ptr<zip_t, ZipCloser>;

enum class PartStatus { Ok, Missing, TooLarge, Damaged };

PartStatus readPart(zip_t* z, const char* name, qint64 maxBytes, QByteArray& out) {
  zip_stat_t st;
  zip_stat_init(&st);
  if (zip_stat(z, name, ZIP_FL_NOCASE, &st) != 0) return PartStatus::Missing;
  if (!(st.valid & ZIP_STAT_SIZE)) return PartStatus::Damaged;
  if (qint64(st.size) > maxBytes) return PartStatus::TooLarge;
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

SheetReadResult readXlsx(const QString& path, const QString& sheetName, qint64 maxBytes) {
  SheetReadResult r;
  int err = 0;
  ZipPtr z(zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &err));
  if (!z) return r;
  QByteArray workbook, rels, strings, sheet;
  auto fail = [&](PartStatus s) {
    r.status = s == PartStatus::TooLarge ? SheetReadStatus::TooLarge : SheetReadStatus::Damaged;
    return r;
  };
  if (PartStatus s = readPart(z.get(), "xl/workbook.xml", maxBytes, workbook); s != PartStatus::Ok) return fail(s);
  if (PartStatus s = readPart(z.get(), "xl/_rels/workbook.xml.rels", maxBytes, rels); s != PartStatus::Ok) return fail(s);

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
  if (PartStatus s = readPart(z.get(), target.toUtf8().constData(), maxBytes, sheet); s != PartStatus::Ok) return fail(s);

  QStringList shared;
  switch (readPart(z.get(), "xl/sharedStrings.xml", maxBytes, strings)) {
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

  QXmlStreamReader x(sheet);
  int row = 0, nextCol = 1;
  while (!x.atEnd()) {
    if (x.readNext() != QXmlStreamReader::StartElement) continue;
    if (x.name() == u"row") {
      const int rr = x.attributes().value(QLatin1StringView("r")).toInt();
      row = rr > 0 ? rr : row + 1;
      nextCol = 1;
    } else if (x.name() == u"c") {
      const auto adres = cellOf(x.attributes().value(QLatin1StringView("r")));
      const auto [rr, cc] = adres.value_or(std::pair<int, int>{0, 0});
      const int col = cc > 0 ? cc : nextCol;
      const int cellRow = rr > 0 ? rr : row;
      nextCol = col + 1;
      const QString type = x.attributes().value(QLatin1StringView("t")).toString();
      QString v;
      std::optional<QString> inlineText;
      while (x.readNext() != QXmlStreamReader::Invalid) {
        if (x.isEndElement() && x.name() == u"c") break;
        if (!x.isStartElement()) continue;
        if (x.name() == u"v") v = x.readElementText();
        else if (x.name() == u"is") inlineText = itemText(x);
        else x.skipCurrentElement();
      }
      QVariant value;
      if (type == u"s") {
        bool ok = false;
        const int i = v.toInt(&ok);
        if (ok && i >= 0 && i < shared.size()) value = shared[i];
      } else if (type == u"inlineStr") {
        if (inlineText) value = *inlineText;
      } else if (type == u"str" || type == u"e") {
        value = v;
      } else if (!v.isEmpty()) {  // "n", "b" and "d" kept as the workbook holds them
        bool ok = false;
        const double d = v.toDouble(&ok);
        value = ok ? QVariant(d) : QVariant(v);
      }
      r.cells.set(cellRow, col, value);
    }
  }
  if (x.hasError()) return fail(PartStatus::Damaged);
  r.status = SheetReadStatus::Ok;
  return r;
}

// ---- .xls ----

SheetReadResult readXls(const QString& path, const QString& sheetName) {
  SheetReadResult r;
  const void* h = nullptr;
  if (freexl_open(QFile::encodeName(path).constData(), &h) != FREEXL_OK) {
    if (h) freexl_close(h);
    r.status = SheetReadStatus::Damaged;
    return r;
  }
  struct Closer {
    const void* h;
    ~Closer() { freexl_close(h); }
  } closer{h};
  unsigned int count = 0;
  if (freexl_get_info(h, FREEXL_BIFF_SHEET_COUNT, &count) != FREEXL_OK) {
    r.status = SheetReadStatus::Damaged;
    return r;
  }
  int chosen = -1;
  for (unsigned int i = 0; i < count && i < 0xFFFF; ++i) {
    const char* name = nullptr;
    const QString n = freexl_get_worksheet_name(h, static_cast<unsigned short>(i), &name) == FREEXL_OK && name
                          ? QString::fromUtf8(name)
                          : QString();
    r.sheetNames << n;
    if (chosen < 0 && n.compare(sheetName.trimmed(), Qt::CaseInsensitive) == 0) chosen = int(i);
  }
  if (chosen < 0) {
    bool ok = false;
    const int n = sheetName.trimmed().toInt(&ok);
    if (ok && n >= 1 && n <= int(count)) chosen = n - 1;
  }
  if (chosen < 0) {
    r.status = SheetReadStatus::NoSheet;
    return r;
  }
  unsigned int rows = 0;
  unsigned short cols = 0;
  if (freexl_select_active_worksheet(h, static_cast<unsigned short>(chosen)) != FREEXL_OK ||
      freexl_worksheet_dimensions(h, &rows, &cols) != FREEXL_OK) {
    r.status = SheetReadStatus::Damaged;
    return r;
  }
  for (unsigned int row = 0; row < rows; ++row)
    for (unsigned short col = 0; col < cols; ++col) {
      FreeXL_CellValue c;
      if (freexl_get_cell_value(h, row, col, &c) != FREEXL_OK) continue;
      QVariant v;
      switch (c.type) {
        case FREEXL_CELL_INT: v = double(c.value.int_value); break;
        case FREEXL_CELL_DOUBLE: v = c.value.double_value; break;
        case FREEXL_CELL_TEXT:
        case FREEXL_CELL_SST_TEXT:
        case FREEXL_CELL_DATE:
        case FREEXL_CELL_DATETIME:
        case FREEXL_CELL_TIME:
          if (c.value.text_value) v = QString::fromUtf8(c.value.text_value);
          break;
        default: break;
      }
      r.cells.set(int(row) + 1, int(col) + 1, v);
    }
  r.status = SheetReadStatus::Ok;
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
  return {};
}

}  // namespace mvx::xlsx
