/*
 * Builds a text file line by line in memory and reads one back as a list of lines. write() formats
 * its fields into one line and hands it to print(), which encodes it and adds the line end. A bad
 * value does not stop the building: its line number is remembered, and save() then refuses the
 * whole file.
 */
#include "platform/io/LineFile.h"

#include "platform/io/FileSystem.h"
#include "platform/io/SharedFile.h"
#include "platform/text/CodePage.h"

#include <QFile>
#include <QFileInfo>
#include <QLocale>

namespace mvx::io {

WriteField::WriteField(double number)
    : text_(QString::number(number, 'g', QLocale::FloatingPointShortest)), kind_(Kind::Raw) {}

LineFileWriter::LineFileWriter(QString path, TextEncoding encoding, LineEnd lineEnd)
    : path_(std::move(path)), encoding_(encoding), lineEnd_(lineEnd) {}

void LineFileWriter::append(QStringView text) {
  if (encoding_ == TextEncoding::Cp1254) data_ += mvx::text::encodeCp1254(text);
  else data_ += text.toUtf8();
}

void LineFileWriter::print(QStringView line) {
  // lines_ counts finished lines, hence the + 1. Other control characters pass here; write() tests
  // its fields for them.
  if (refusedLine_ == 0 && (line.contains(u'\r') || line.contains(u'\n'))) refusedLine_ = lines_ + 1;
  append(line);
  data_ += lineEnd_ == LineEnd::CrLf ? "\r\n" : "\n";
  ++lines_;
}

void LineFileWriter::write(std::initializer_list<WriteField> fields) {
  QString line;
  for (const WriteField& field : fields) {
    if (refusedLine_ == 0 && mvx::text::firstControlCharacter(field.text()) >= 0) refusedLine_ = lines_ + 1;
    // Comparing addresses finds the first field, which works only while the loop takes the fields
    // by reference.
    if (&field != fields.begin()) line += u',';
    if (field.kind() == WriteField::Kind::Text) line += u'"' + field.text() + u'"';
    else line += field.text();
  }
  print(line);
}

bool LineFileWriter::save() {
  if (refusedLine_ > 0) {
    error_ = QStringLiteral("\"%1\" dosyası yazılmadı: %2. satırın değerinde satır sonu ya da başka bir denetim "
                            "karakteri var.")
                 .arg(path_)
                 .arg(refusedLine_);
    return false;
  }
  return writeFileAtomically(path_, data_, &error_);
}

std::optional<QStringList> readLines(const QString& path, QString* errorText) {
  QByteArray bytes;
  switch (readSharedFile(path, kSettingsLimit, &bytes, errorText)) {
    case SharedRead::Missing:
      if (errorText) *errorText = QStringLiteral("\"%1\" dosyası bulunamadı.").arg(path);
      return std::nullopt;
    case SharedRead::Refused:
      return std::nullopt;
    case SharedRead::Read:
      break;
  }
  const QString content = mvx::text::decodeTextFile(bytes);
  // "a\r\nb\n" splits into "a\r", "b" and an empty part, which is dropped. An empty file splits
  // into one empty part, so it gives an empty list and not std::nullopt.
  QStringList lines = content.split(u'\n');
  if (lines.back().isEmpty()) lines.removeLast();  // the line end of the last line
  for (QString& line : lines)
    if (line.endsWith(u'\r')) line.chop(1);
  return lines;
}

}  // namespace mvx::io
