#pragma once
// Line files written like the classic BASIC "Print #" and "Write #" statements: the bank, SGK and
// declaration files and the small settings files of a few lines.
//
//   LineFileWriter out(path, TextEncoding::Cp1254);       // CR LF line ends by default
//   out.print(u"HEADER  0001");                          // the text as it is, then a line end
//   out.write({u"Ali", 12, 3.5, true});                  // "Ali",12,3.5,#TRUE#
//   if (!out.save()) show(out.errorString());
//
// Nothing reaches the disk before save(), which replaces the file atomically: a failed save leaves
// an existing file as it was.

#include "platform/io/TextFormat.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <concepts>
#include <initializer_list>
#include <optional>

namespace mvx::io {

// One field of a "Write #" line.
class WriteField {
 public:
  enum class Kind { Text, Raw };

  WriteField(const QString& text) : text_(text) {}
  WriteField(QStringView text) : text_(text.toString()) {}
  WriteField(const char16_t* text) : text_(QString::fromUtf16(text)) {}
  WriteField(const char* text) : text_(QString::fromUtf8(text)) {}
  template <std::integral T>
    requires(!std::same_as<T, bool> && !std::same_as<T, char>)
  WriteField(T number) : text_(QString::number(number)), kind_(Kind::Raw) {}
  // Shortest text that reads back as the same double, '.' as the decimal point ("3.5", "0.1",
  // "1e+20"); whole values have no decimals ("12").
  WriteField(double number);
  WriteField(bool flag) : text_(flag ? QStringLiteral("#TRUE#") : QStringLiteral("#FALSE#")), kind_(Kind::Raw) {}

  // A field written without quotes as given: an amount the caller formatted ("1234.50").
  static WriteField raw(QString text) { WriteField f(text); f.kind_ = Kind::Raw; return f; }

  const QString& text() const { return text_; }
  Kind kind() const { return kind_; }

 private:
  QString text_;
  Kind kind_ = Kind::Text;
};

class LineFileWriter {
 public:
  LineFileWriter(QString path, TextEncoding encoding, LineEnd lineEnd = LineEnd::CrLf);

  // "Print #": the text as it is, then the line end.
  void print(QStringView line);
  // "Write #": texts in double quotes (as they are: a quote inside is not doubled, as the readers
  // of these layouts expect), numbers as their text, fields separated by commas, then the line end.
  void write(std::initializer_list<WriteField> fields);

  // The bytes written so far.
  const QByteArray& data() const { return data_; }

  // Writes the file atomically. False on failure, with errorString() naming the file in Turkish.
  // A field holding a control character, or a line holding a line break, would split its record:
  // the file is then not written at all (callers that can name the field refuse it before).
  bool save();
  const QString& errorString() const { return error_; }

 private:
  void append(QStringView text);

  QString path_;
  QString error_;
  QByteArray data_;
  int lines_ = 0;
  int refusedLine_ = 0;  // the first line that cannot be written, from 1; 0 for none
  TextEncoding encoding_;
  LineEnd lineEnd_;
};

// The lines of a text file in either encoding (UTF-8, else Windows-1254) with either line end
// (CR LF or LF). A line end at the end of the file does not make an empty last line.
// std::nullopt when the file cannot be read (missing included); errorText names the file. Read
// through the door of SharedFile.h, as a settings file: a link, FIFO or device at the name, or a
// file over kSettingsLimit, is refused.
std::optional<QStringList> readLines(const QString& path, QString* errorText = nullptr);

}  // namespace mvx::io
