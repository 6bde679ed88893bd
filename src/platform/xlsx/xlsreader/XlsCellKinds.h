#pragma once
// What libfreexl does not tell of an .xls sheet: which cells hold a boolean, an error value or a
// formula, and a formula's stored value (libfreexl reads a boolean or an error value as the number
// 1 and passes formulas over). The reader program finds them itself, with a small reader of its
// own that trusts nothing in the file:
//
//   - `readXlsLayout` takes the workbook stream ("Workbook" or "Book", under the root; both is a
//     damaged file) out of the compound file: header, FAT through its DIFAT chain, directory
//     tree, mini stream for a stream under the cutoff. Every sector index, chain and size is
//     checked against the file, a chain that comes back to a sector is a loop; any of that is a
//     damaged file (nullopt). A FILEPASS record marks the workbook encrypted. Of a BIFF8 workbook
//     it also keeps where each sheet begins (the BOUNDSHEET records), each checked to hold a BOF,
//     and checks that every text of the shared-text table (SST and its CONTINUE records) lies
//     within them; a cell naming a shared text the table does not hold is a damaged sheet. A
//     sheet's DIMENSIONS that claims more rows or columns than its cells reach is lowered to them
//     (`fixes`, written by `boundedFile` into the copy libfreexl reads), so that a few bytes
//     claiming 65 536 x 256 cells cost no more than the cells the sheet holds.
//   - `xlsSheetKinds` walks one sheet's records (BOF .. EOF, charts inside it passed over) and
//     gives every BOOLERR cell (a boolean 1/0, an error value as its text, "#N/A") and every
//     FORMULA cell (its stored number or text as a plain cell, a stored boolean or error value as
//     above, none at all as a formula without a value).
//
// Older workbooks (BIFF5, Excel 5/95, and before) are not walked: `oldFormat` is set with their
// `biffVersion` (5; 4, 3 or 2 for a stream that begins with the BOF of Excel 4.0, 3.0 or 2.1) and
// the reader refuses them by it, never handing them to libfreexl (which would read their booleans
// and error values as 1 and pass their formulas over, and whose BIFF5 path is where damaged files
// over-read). A stream that begins with no BOF, or with one of another version, is damaged. An
// encrypted workbook (of any of them) is refused by the reader, never read.

#include <QByteArray>
#include <QVariant>
#include <QtGlobal>
#include <optional>
#include <utility>
#include <vector>

#include "platform/xlsx/xlsreader/XlsReaderProtocol.h"

namespace mvx::xlsx::xlsreader {

struct XlsLayout {
  QByteArray stream;                 // the workbook stream
  bool biff8 = false;                // a BIFF8 workbook whose sheets are walked
  bool encrypted = false;            // a FILEPASS record in the globals: refused, never read
  bool oldFormat = false;            // older than BIFF8 (Excel 5/95 and before): refused, never read
  int biffVersion = 0;               // 8, 5, 4, 3 or 2, as the stream's first record gives it
  qint64 sharedTexts = -1;           // the texts of the shared-text table (checked), -1 none
  std::vector<quint32> sheetOffsets; // where each sheet's BOF is, in the sheets' order
  std::vector<QString> sheetNames;   // each sheet's name, in the same order
  std::vector<qint64> streamAt;      // where in the file each piece of the stream stands
  quint32 streamChunk = 0;           // the pieces' length (a sector or a mini sector)
  // The stream's bytes this pass changed (offset in the stream, the new bytes): a sheet's
  // DIMENSIONS lowered to the rows and columns its cells reach.
  std::vector<std::pair<qint64, QByteArray>> fixes;
};

// The file with `layout`'s fixes written into it, for libfreexl to read; nullopt when a fix falls
// outside the file.
std::optional<QByteArray> boundedFile(const QByteArray& file, const XlsLayout& layout);

// The sheet of `layout` named `name` (exactly, else without letter case): its index, or -1 when
// no sheet or more than one has that name.
int xlsSheetIndex(const XlsLayout& layout, const QString& name);

std::optional<XlsLayout> readXlsLayout(const QByteArray& file);

struct KindedCell {
  qint32 row = 0, col = 0;  // from 1
  CellKindCode kind = CellKindCode::Plain;
  QVariant value;
};

// The cells of sheet `index` (0-based, < sheetOffsets.size()) that libfreexl misreads or passes
// over; nullopt when its records are damaged.
std::optional<std::vector<KindedCell>> xlsSheetKinds(const XlsLayout& layout, int index);

// The text of a BIFF error code ("#DIV/0!"); an unknown code as "#HATA".
QString xlsErrorText(quint8 code);

}  // namespace mvx::xlsx::xlsreader
