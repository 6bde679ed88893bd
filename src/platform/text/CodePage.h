#pragma once
// Windows-1254 (Turkish) encoding, for the files banks, SGK and the tax administration read and
// write. Characters that the code page cannot hold are written as '?'.

#include <QByteArray>
#include <QString>
#include <QStringView>
#include <optional>

namespace mvx::text {

QByteArray encodeCp1254(QStringView s);
// The same bytes written from `out`, which has room for s.size() bytes (a file built in one
// buffer); returns the end of what was written. A pair of surrogates gives one '?'.
char* writeCp1254(QStringView s, char* out);
// The same for files that must not change a character: std::nullopt when a character of `s` has
// no byte in the code page; *badIndex (when given) then tells where the first one stands in `s`.
std::optional<QByteArray> encodeCp1254Exact(QStringView s, qsizetype* badIndex = nullptr);
// The same, appended to `out` (a file built line by line): false, `out` unchanged and *badIndex
// set when a character has no byte.
bool appendCp1254Exact(QStringView s, QByteArray& out, qsizetype* badIndex = nullptr);
QString decodeCp1254(const QByteArray& bytes);
// True when the bytes are valid UTF-8 (a BOM allowed); used to tell a UTF-8 file from an old one.
bool isValidUtf8(const QByteArray& bytes);
// Decodes a settings or text file: UTF-8 (BOM dropped) when valid, else Windows-1254.
QString decodeTextFile(const QByteArray& bytes);

// Where the first control character of `s` stands (a line break, a tab, any character below the
// blank, DEL, or one of the C1 range), -1 when there is none. A field of a file written record by
// record or line by line cannot hold one: a line break would split its record.
qsizetype firstControlCharacter(QStringView s);
// The text with every control character shown as a blank, to quote a value in a message.
QString controlCharactersAsBlanks(QStringView s);

// ISO-8859-9 (Latin-5): Windows-1254 but for bytes 0x80..0x9F, which are the C1 controls.
QString decodeIso88599(const QByteArray& bytes);

}  // namespace mvx::text
