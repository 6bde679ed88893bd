// Line files: the bytes of "Print #" and "Write #" lines in each encoding and line end, and
// reading lines back whatever wrote them.
#include "platform/io/LineFile.h"

#include "support/FileTestSupport.h"

#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

using namespace mvx::io;
using mvx::test::readBytes;
using mvx::test::writeBytes;

namespace {

struct WriterCase {
  const char* name;
  TextEncoding encoding;
  LineEnd lineEnd;
  std::function<void(LineFileWriter&)> lines;
  QByteArray expected;
};

TEST(LineFileWriter, WritesTheBytesOfPrintAndWrite) {
  const WriterCase cases[] = {
      {"print, UTF-8, CR LF", TextEncoding::Utf8, LineEnd::CrLf,
       [](LineFileWriter& w) { w.print(u"Çalışan İşçi"); w.print(u""); w.print(u"  12,50 ");},
       "Çalışan İşçi\r\n\r\n  12,50 \r\n"},
      {"print, Windows-1254, LF", TextEncoding::Cp1254, LineEnd::Lf,
       [](LineFileWriter& w) { w.print(u"Çalışan İşçi"); w.print(u"ğüşöç ĞÜŞÖÇ €"); },
       "\xC7" "al\xFD\xFE" "an \xDD\xFE\xE7i\n\xF0\xFC\xFE\xF6\xE7 \xD0\xDC\xDE\xD6\xC7 \x80\n"},
      {"print, a character the code page lacks", TextEncoding::Cp1254, LineEnd::CrLf,
       [](LineFileWriter& w) { w.print(u"a\u4E2Db"); }, "a?b\r\n"},
      {"write, texts quoted, numbers bare", TextEncoding::Utf8, LineEnd::CrLf,
       [](LineFileWriter& w) {
         w.write({u"Ali Şen", 12, -7LL, 3.5, 0.1, 1e20, 12.0, true, false, WriteField::raw(QStringLiteral("1234.50")), ""});
       },
       "\"Ali Şen\",12,-7,3.5,0.1,1e+20,12,#TRUE#,#FALSE#,1234.50,\"\"\r\n"},
      {"write, Windows-1254, LF; a quote inside is written as it is", TextEncoding::Cp1254, LineEnd::Lf,
       [](LineFileWriter& w) {
         w.write({QStringLiteral("İl"), QStringLiteral("a\"b")});
         w.write({});
         w.write({1});
       },
       "\"\xDDl\",\"a\"b\"\n\n1\n"},
  };
  QTemporaryDir dir;
  int n = 0;
  for (const WriterCase& c : cases) {
    SCOPED_TRACE(c.name);
    const QString path = dir.filePath(QStringLiteral("cikti%1.txt").arg(++n));
    LineFileWriter writer(path, c.encoding, c.lineEnd);
    c.lines(writer);
    EXPECT_FALSE(QFile::exists(path));  // nothing on disk before save()
    ASSERT_TRUE(writer.save()) << writer.errorString().toStdString();
    EXPECT_EQ(readBytes(path), c.expected);
  }
}

TEST(LineFileWriter, FailedSaveKeepsNothingHalfWritten) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("yok/versiyon.ini"));
  LineFileWriter writer(path, TextEncoding::Utf8);
  writer.print(u"1");
  EXPECT_FALSE(writer.save());
  EXPECT_TRUE(writer.errorString().contains(path));
  EXPECT_FALSE(QFile::exists(path));
}

TEST(LineFileWriter, AFieldWithAControlCharacterKeepsTheOldFileAndNamesTheLine) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("DNO1.dat"));
  writeBytes(path, "eski");
  const struct Case {
    const char* name;
    std::function<void(LineFileWriter&)> fill;
  } cases[] = {
      {"line feed in a field", [](LineFileWriter& w) { w.write({u"AYŞE"}); w.write({QStringLiteral("A\nB")}); }},
      {"CR LF in a field", [](LineFileWriter& w) { w.write({u"1"}); w.write({QStringLiteral("ÖZ\r\n")}); }},
      {"tab in a field", [](LineFileWriter& w) { w.write({u"x"}); w.write({QStringLiteral("a\tb"), 1}); }},
      {"line break in a printed line", [](LineFileWriter& w) { w.print(u"a"); w.print(QStringLiteral("b\rc")); }},
  };
  for (const Case& c : cases) {
    LineFileWriter writer(path, TextEncoding::Utf8);
    c.fill(writer);
    EXPECT_FALSE(writer.save()) << c.name;
    EXPECT_TRUE(writer.errorString().contains(QStringLiteral("2. satır"))) << writer.errorString().toStdString();
    EXPECT_EQ(readBytes(path), "eski") << c.name;
  }
}

struct ReadCase {
  const char* name;
  QByteArray bytes;
  QStringList expected;
};

TEST(ReadLines, ReadsEitherEncodingAndEitherLineEnd) {
  const ReadCase cases[] = {
      {"CR LF", "1\r\n2\r\n\r\n4\r\n", {"1", "2", "", "4"}},
      {"LF, no line end at the end", "a\nb", {"a", "b"}},
      {"UTF-8 with BOM", "\xEF\xBB\xBFİş\r\n", {"İş"}},
      {"Windows-1254", "\xDD\xFE\r\n\xD0\xFC\n", {"İş", "Ğü"}},
      {"empty file", "", {}},
      {"only a line end", "\r\n", {""}},
  };
  QTemporaryDir dir;
  for (const ReadCase& c : cases) {
    SCOPED_TRACE(c.name);
    const QString path = dir.filePath(QStringLiteral("girdi.txt"));
    writeBytes(path, c.bytes);
    const auto lines = readLines(path);
    ASSERT_TRUE(lines.has_value());
    EXPECT_EQ(*lines, c.expected);
  }
}

TEST(ReadLines, MissingFileIsNamed) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("Dizayn.txt"));
  QString error;
  EXPECT_FALSE(readLines(path, &error).has_value());
  EXPECT_TRUE(error.contains(path));
}

TEST(LineFiles, WrittenLinesReadBack) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("versiyon.ini"));
  const QStringList lines{QStringLiteral("2024"), QStringLiteral("Şubat"), QString(), QStringLiteral("İ")};
  for (TextEncoding encoding : {TextEncoding::Utf8, TextEncoding::Cp1254}) {
    for (LineEnd lineEnd : {LineEnd::CrLf, LineEnd::Lf}) {
      LineFileWriter writer(path, encoding, lineEnd);
      for (const QString& line : lines) writer.print(line);
      ASSERT_TRUE(writer.save());
      EXPECT_EQ(readLines(path), lines);
    }
  }
}

}  // namespace
