// The .xls reader: libfreexl reads a binary workbook here, in a process of its own, so that a
// damaged or crafted file can never touch the program's memory. It writes the chosen sheet's cells
// to its output as XlsReaderProtocol.h describes; the program reports a crash or a hang here as a
// damaged file.
//
//   mvx_xls_reader <file> <sheet name>
//
// The sheet is found by its name (letter case ignored); a name that no sheet has but that is a
// whole number n names the n-th sheet. Before libfreexl sees the file, the reader's own strict
// pass over it (XlsCellKinds.h) checks the compound file and finds the cells libfreexl misreads:
// booleans and error values (libfreexl's 1) and formulas (libfreexl's nothing) get their kind and
// value from there; a date libfreexl reads by its number format is a date.

#include <QCoreApplication>
#include <QFile>
#include <QStringList>
#include <QTemporaryFile>
#include <QVariant>
#include <cstdlib>
#include <map>
#include <utility>
#include <vector>

#include <freexl.h>

#include "platform/helper/HelperProgram.h"
#include "platform/xlsx/xlsreader/XlsCellKinds.h"
#include "platform/xlsx/xlsreader/XlsReaderProtocol.h"

namespace {

// The values of SheetReadStatus.
enum Status : qint32 { Ok = 0, Unreadable = 1, TooLarge = 2, Damaged = 3, NoSheet = 4, Encrypted = 5, OldFormat = 6 };

using mvx::xlsx::xlsreader::CellKindCode;

struct Cell {
  CellKindCode kind = CellKindCode::Plain;
  QVariant value;
};

struct Result {
  Status status = Damaged;
  qint32 biffVersion = 0;
  QStringList names;
  std::map<std::pair<qint32, qint32>, Cell> cells;  // by row and column
};

Result read(const QString& path, const QString& sheetName) {
  Result r;
  std::optional<mvx::xlsx::xlsreader::XlsLayout> layout;
  QByteArray file;
  {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return r;
    file = f.readAll();
    layout = mvx::xlsx::xlsreader::readXlsLayout(file);
    if (!layout) return r;
  }
  r.biffVersion = layout->biffVersion;
  // An encrypted workbook is refused: libfreexl would read its records as they are, a boolean or
  // an error value as 1 hour, without the kinds this reader gives them.
  if (layout->encrypted) {
    r.status = Encrypted;
    return r;
  }
  // A workbook older than BIFF8 (Excel 5/95, or 4.0 and before) is refused by its version: its
  // sheets are not walked by this reader, so libfreexl alone would read a boolean or an error
  // value as 1 and a formula total as nothing.
  if (layout->oldFormat) {
    r.status = OldFormat;
    return r;
  }
  // Where the pass lowered a sheet's DIMENSIONS to its cells, libfreexl reads a copy with the
  // lowered ones.
  QString readPath = path;
  QTemporaryFile bounded;
  if (!layout->fixes.empty()) {
    const std::optional<QByteArray> copy = mvx::xlsx::xlsreader::boundedFile(file, *layout);
    if (!copy || !bounded.open() || bounded.write(*copy) != copy->size() || !bounded.flush()) return r;
    readPath = bounded.fileName();
  }
  file.clear();
  const void* h = nullptr;
  if (freexl_open(QFile::encodeName(readPath).constData(), &h) != FREEXL_OK) return r;
  struct Closer {
    const void* h;
    ~Closer() { freexl_close(h); }
  } closer{h};
  // A test forces a crash here, as a damaged file might, to see it reported as one.
  if (qEnvironmentVariableIsSet("MVX_XLS_READER_TEST_CRASH")) std::abort();
  unsigned int count = 0;
  if (freexl_get_info(h, FREEXL_BIFF_SHEET_COUNT, &count) != FREEXL_OK) return r;
  int chosen = -1;
  for (unsigned int i = 0; i < count && i < 0xFFFF; ++i) {
    const char* name = nullptr;
    const QString n = freexl_get_worksheet_name(h, static_cast<unsigned short>(i), &name) == FREEXL_OK && name
                          ? QString::fromUtf8(name)
                          : QString();
    r.names << n;
    if (chosen < 0 && n.compare(sheetName.trimmed(), Qt::CaseInsensitive) == 0) chosen = int(i);
  }
  if (chosen < 0) {
    bool ok = false;
    const int n = sheetName.trimmed().toInt(&ok);
    if (ok && n >= 1 && n <= int(count)) chosen = n - 1;
  }
  if (chosen < 0) {
    r.status = NoSheet;
    return r;
  }
  // The sheet libfreexl chose, found in the reader's own list by its name (libfreexl may leave
  // out sheets that hold no cells, a chart sheet say); a name it cannot find there, or finds
  // twice, means the file says two things.
  const int own = layout->biff8 ? mvx::xlsx::xlsreader::xlsSheetIndex(*layout, r.names.value(chosen)) : -1;
  if (layout->biff8 && own < 0) return r;
  unsigned int rows = 0;
  unsigned short cols = 0;
  if (freexl_select_active_worksheet(h, static_cast<unsigned short>(chosen)) != FREEXL_OK ||
      freexl_worksheet_dimensions(h, &rows, &cols) != FREEXL_OK)
    return r;
  for (unsigned int row = 0; row < rows; ++row)
    for (unsigned short col = 0; col < cols; ++col) {
      FreeXL_CellValue c;
      if (freexl_get_cell_value(h, row, col, &c) != FREEXL_OK) continue;
      Cell cell;
      switch (c.type) {
        case FREEXL_CELL_INT: cell.value = double(c.value.int_value); break;
        case FREEXL_CELL_DOUBLE: cell.value = c.value.double_value; break;
        case FREEXL_CELL_DATE:
        case FREEXL_CELL_DATETIME:
        case FREEXL_CELL_TIME: cell.kind = CellKindCode::Date; [[fallthrough]];
        case FREEXL_CELL_TEXT:
        case FREEXL_CELL_SST_TEXT:
          if (c.value.text_value) cell.value = QString::fromUtf8(c.value.text_value);
          break;
        default: break;
      }
      if (cell.value.isValid()) r.cells[{qint32(row) + 1, qint32(col) + 1}] = std::move(cell);
    }
  const auto kinds = mvx::xlsx::xlsreader::xlsSheetKinds(*layout, own);
  if (!kinds) return r;
  for (const mvx::xlsx::xlsreader::KindedCell& k : *kinds) {
    if (k.value.isValid()) r.cells[{k.row, k.col}] = {k.kind, k.value};
    else r.cells.erase({k.row, k.col});  // shown empty: no cell
  }
  r.status = Ok;
  return r;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const QStringList args = QCoreApplication::arguments();
  if (args.size() != 3) return 2;
  const Result r = read(args.at(1), args.at(2));
  mvx::io::HelperOutput out(mvx::xlsx::xlsreader::kXlsReaderMagic);
  QDataStream& s = out.stream();
  s << qint32(r.status) << r.biffVersion << r.names << qint32(r.cells.size());
  for (const auto& [at, c] : r.cells) s << at.first << at.second << qint32(c.kind) << c.value;
  return out.finish() ? 0 : 3;
}
