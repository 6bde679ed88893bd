#pragma once
// Short forms for the values a test writes out: an amount from its C text ("1234.56") and a text
// from UTF-8, shared so that every test program means the same by them.

#include <QString>

#include "platform/money/Para.h"

namespace mvx::test {
inline Para tl(const char* metin) { return *Para::fromCText(QString::fromLatin1(metin)); }
inline QString s(const char* metin) { return QString::fromUtf8(metin); }
}  // namespace mvx::test
