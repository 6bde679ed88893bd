#pragma once
// What the .xls reader program hands back on its output, read by readSheet() (a helper program's
// stream, platform/helper/HelperProgram.h): a QDataStream of
//
//   quint32 kXlsReaderMagic, qint32 status (SheetReadStatus), qint32 BIFF version (8, or with
//   status OldFormat the older one: 5, 4, 3 or 2; 0 when the file was not read that far),
//   QStringList sheet names, qint32 cell count, then per cell: qint32 row, qint32 column,
//   qint32 kind (CellKindCode), QVariant value,
//   quint32 kXlsReaderMagic (the end: a stream cut short is a damaged file)
//
// The reader is started as `mvx_xls_reader <file> <sheet name>`; it exits 0 after writing the
// whole stream. Anything else (a crash, a timeout, a short or foreign stream, a reader of another
// build whose magic differs) is a damaged file.

#include <QDataStream>
#include <QtGlobal>

namespace mvx::xlsx::xlsreader {

inline constexpr quint32 kXlsReaderMagic = 0x4D585833u;  // "MXX3": cells with their kind, the BIFF version
inline constexpr char kProgramName[] = "mvx_xls_reader";

// A cell's kind as the stream carries it; the values of mvx::xlsx::CellKind.
enum class CellKindCode : qint32 { Plain = 0, Boolean = 1, Error = 2, Formula = 3, Date = 4 };

// The BIFF version of a BOF record of Excel 2.1, 3.0 or 4.0, which have record types of their own
// (BIFF5 and BIFF8 share 0x0809 and give their version in it); 0 for any other record type.
inline int biffOfOwnBof(quint16 type) {
  switch (type) {
    case 0x0009: return 2;
    case 0x0209: return 3;
    case 0x0409: return 4;
    default: return 0;
  }
}

}  // namespace mvx::xlsx::xlsreader
