#pragma once
// Rich text files (RTF) into a QTextDocument and back.
//
// The reader takes what older letters and word processors write: groups, the font and colour
// tables, \f \fs \b \i \ul \cf, \par \line \tab, paragraph alignment (\ql \qc \qr \qj), special
// characters (\'hh decoded by the font's character set or the document's code page, \uN with its
// fallback characters skipped by \uc); destinations it does not show (\* groups, pictures, the
// style sheet, document information, headers and footers) and unknown control words are skipped.
//
// The writer writes fonts, sizes, bold, italic, underline and alignment, every character that
// code page 1254 holds as itself or \'hh and any other as \uN (with "?" for readers without
// Unicode), so a letter written in Turkish reads back unchanged here and in word processors.

#include <QByteArray>
#include <QString>

class QTextDocument;

namespace mvx::richtext {

// Replaces the document's content with the RTF's. False (document unchanged, *error in Turkish)
// when the bytes are no RTF.
bool readRtf(const QByteArray& rtf, QTextDocument& document, QString* error = nullptr);
QByteArray writeRtf(const QTextDocument& document);

// The same through a file; the file is written atomically (an existing one stays whole when the
// write fails). *error names the file in Turkish.
bool loadRtfFile(const QString& path, QTextDocument& document, QString* error = nullptr);
bool saveRtfFile(const QString& path, const QTextDocument& document, QString* error = nullptr);

}  // namespace mvx::richtext
