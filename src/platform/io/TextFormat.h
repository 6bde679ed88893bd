#pragma once
// Encodings and line ends of the text files the program reads and writes.

namespace mvx::io {

enum class TextEncoding {
  Utf8,    // without a byte-order mark
  Cp1254,  // Windows-1254 (Turkish); characters it cannot hold are written as '?'
};

enum class LineEnd {
  CrLf,  // "\r\n", the form banks, SGK and older programs expect
  Lf,    // "\n"
};

}  // namespace mvx::io
