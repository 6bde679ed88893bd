#pragma once
// Grid files: a sheet's cells saved under the file names the program always used ("Maas.SS3").
//
// Format: UTF-8 text, lines end in LF (CRLF is read too). The first line is the version line;
// a file whose first line is anything else (an older binary grid file, say) is foreign and reads
// as missing, so the callers' own fallbacks apply.
//
//   MGRID 1                        version line
//   content=data                   data | layout
//   rows=28                        maxRows
//   cols=4                         maxCols
//   c<TAB>row<TAB>col<TAB>text     one line per non-empty cell, rows from 1 (data) or 0 (layout)
//   i<TAB>row<TAB>col<TAB>index    the chosen item of a combo cell
//   layout files only:
//   w<TAB>col<TAB>chars            column width
//   hc<TAB>col / hr<TAB>row        hidden column / row
//   l<TAB>row<TAB>col              locked cell
//   k<TAB>row<TAB>col<TAB>kind<TAB>maxLength<TAB>decimals<TAB>min<TAB>max<TAB>thousands
//    <TAB>comboEditable<TAB>caption<TAB>item<TAB>item...   cell format (kind: edit check button
//                                  combo number integer date static; numbers in C form;
//                                  decimals "4:2" for a column showing fewer places than it keeps)
//
// In texts "\\", "\t", "\n" and "\r" stand for a backslash, tab, line feed and carriage return;
// nothing else is escaped ("=" needs none: only the four shape lines are key=value).
// A data file holds the data rows' texts only: formats, locks, widths and headers come from the
// screen's design. Loading sets maxRows/maxCols to the file's, replaces every data text and keeps
// the formats; a combo cell whose stored text is not in its list takes the stored index.
// A file is replaced whole through a temporary file (atomic replace); the folder is not created,
// so saving into a missing folder fails and leaves nothing behind.

#include <QSize>
#include <QString>
#include <optional>

namespace mvx::grid {

class Sheet;

// What the program's own grids hold at most. A file whose shape lines claim more (a damaged file,
// or one another user of a shared folder planted) is Corrupt: the sheet is left as it was and the
// screen starts from its defaults, never grown to what the file claims.
inline constexpr int kGridFileMaxRows = 200'000;
inline constexpr int kGridFileMaxCols = 1'000;
inline constexpr qint64 kGridFileMaxCells = 4'000'000;  // (rows + 1) x (cols + 1), headers included

enum class GridFileContent { Data, Layout };
enum class GridFileStatus { Ok, Missing, Foreign, Corrupt, IoError };

// Files are read and written through the door of platform/io/SharedFile.h: a link, FIFO or device
// at the name is refused (IoError, or false), as is a file over kGridFileLimit; errorText (when
// given) receives the Turkish message naming the file.
bool saveGridFile(const Sheet& sheet, const QString& path,
                  GridFileContent content = GridFileContent::Data, QString* errorText = nullptr);
// The sheet is changed only when the status is Ok.
GridFileStatus loadGridFile(const QString& path, Sheet& into, QString* errorText = nullptr);
// maxRows x maxCols (height x width) of a grid file, without loading its cells; nullopt when
// the file is missing or foreign.
std::optional<QSize> peekGridFileShape(const QString& path);

}  // namespace mvx::grid
