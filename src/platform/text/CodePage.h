#pragma once
// Windows-1254 (Turkish) encoding, for the files banks, SGK and the tax administration read and
// write. Characters that the code page cannot hold are written as '?'.

#include <QByteArray>
#include <QString>
#include <QStringView>

namespace mvx::text {

QByteArray encodeCp1254(QStringView s);
QString decodeCp1254(const QByteArray& bytes);
// True when the bytes are valid UTF-8 (a BOM allowed); used to tell a UTF-8 file from an old one.
bool isValidUtf8(const QByteArray& bytes);
// Decodes a settings or text file: UTF-8 (BOM dropped) when valid, else Windows-1254.
QString decodeTextFile(const QByteArray& bytes);

}  // namespace mvx::text
