// INI files: lookup as the Windows profile functions do it, writes that change one line only,
// encodings and line ends kept, and failures that lose nothing.
#include "platform/io/IniFile.h"

#include "support/FileTestSupport.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace mvx::io;
using mvx::test::readBytes;
using mvx::test::writeBytes;

namespace {

class IniFileTest : public ::testing::Test {
 protected:
  QString file(const QByteArray& bytes, const QString& name = QStringLiteral("ayar.ini")) {
    const QString path = dir_.filePath(name);
    writeBytes(path, bytes);
    return path;
  }
  QTemporaryDir dir_;
};

// A file with everything a hand-edited settings file may hold.
const QByteArray kSample =
    "; ayarlar\r\n"
    "before=section\r\n"
    "[Genel]\r\n"
    "  Yol = /veri/mavrolix  \r\n"
    "Bos=\r\n"
    "stray text\r\n"
    ";Yorum=1\r\n"
    "Tirnak=\"  iki kelime \"\r\n"
    "Dizin=C:\\MAAS\r\n"
    "\r\n"
    "[Şube]\r\n"
    "Adı=Merkez\r\n"
    "[genel]\r\n"
    "Ikinci=2\r\n";

struct Lookup {
  const char* section;
  const char* key;
  const char* expected;
};

TEST_F(IniFileTest, FindsSectionsAndKeysAsTheProfileFunctionsDo) {
  const IniFile ini(file(kSample));
  const Lookup cases[] = {
      {"Genel", "Yol", "/veri/mavrolix"},        // blanks around key and value dropped
      {"GENEL", "YOL", "/veri/mavrolix"},        // ASCII case ignored
      {" genel ", "yol", "/veri/mavrolix"},
      {"Genel", "DIZIN", "C:\\MAAS"},            // dotted i of the file, plain I asked
      {"GENEL", "dızın", "C:\\MAAS"},            // dotless ı asked
      {"şube", "ADI", "Merkez"},                 // Turkish letters, both cases
      {"ŞUBE", "adı", "Merkez"},
      {"Genel", "Tirnak", "  iki kelime "},      // quotes dropped, their content kept
      {"Genel", "Bos", ""},                      // an empty value is a value, not the default
      {"Genel", "Ikinci", "<default>"},          // only the first section of a name counts
      {"Genel", "before", "<default>"},          // a key before any section belongs to none
      {"Genel", "stray text", "<default>"},      // a line without "=" is no key
      {"Genel", ";Yorum", "<default>"},          // a comment is no key
      {"Genel", "Yok", "<default>"},
      {"Yok", "Yol", "<default>"},
  };
  for (const Lookup& c : cases) {
    SCOPED_TRACE(std::string(c.section) + "/" + c.key);
    EXPECT_EQ(ini.value(QString::fromUtf8(c.section), QString::fromUtf8(c.key), QStringLiteral("<default>")),
              QString::fromUtf8(c.expected));
  }
}

TEST_F(IniFileTest, MissingFileGivesTheDefault) {
  const QString path = dir_.filePath(QStringLiteral("yok.ini"));
  EXPECT_EQ(readIniValue(path, u"A", u"B", QStringLiteral("x")), u"x");
  EXPECT_FALSE(IniFile(path).existed());
  EXPECT_FALSE(QFile::exists(path));
}

struct Write {
  const char* name;
  QByteArray before;
  const char* section;
  const char* key;
  const char* value;
  QByteArray after;
};

TEST_F(IniFileTest, WritingOneKeyChangesOnlyWhatItMust) {
  const Write cases[] = {
      {"existing key keeps its name and the blanks after =", kSample, "GENEL", "yol", "/yeni",
       QByteArray(kSample).replace("  Yol = /veri/mavrolix  ", "  Yol = /yeni")},
      {"empty value filled", kSample, "genel", "BOS", "1", QByteArray(kSample).replace("Bos=\r\n", "Bos=1\r\n")},
      {"missing key goes after the section's last key", kSample, "Genel", "Yeni", "5",
       QByteArray(kSample).replace("Dizin=C:\\MAAS\r\n", "Dizin=C:\\MAAS\r\nYeni=5\r\n")},
      {"missing key in an empty section goes after the header", "[A]\r\n\r\n[B]\r\nx=1\r\n", "a", "k", "v",
       "[A]\r\nk=v\r\n\r\n[B]\r\nx=1\r\n"},
      {"missing section goes at the end", kSample, "Yeni Bölüm", "Anahtar", "değer",
       kSample + "[Yeni Bölüm]\r\nAnahtar=değer\r\n"},
      {"LF file stays LF", "[A]\nx=1\n", "A", "y", "2", "[A]\nx=1\ny=2\n"},
      {"a last line without line end stays so", "[A]\r\nx=1", "B", "y", "2", "[A]\r\nx=1\r\n[B]\r\ny=2"},
      {"mixed line ends are kept line by line", "[A]\nx=1\r\n[B]\nz=3\n", "A", "x", "9",
       "[A]\nx=9\r\n[B]\nz=3\n"},
  };
  for (const Write& c : cases) {
    SCOPED_TRACE(c.name);
    const QString path = file(c.before);
    ASSERT_TRUE(writeIniValue(path, QString::fromUtf8(c.section), QString::fromUtf8(c.key),
                              QString::fromUtf8(c.value)));
    EXPECT_EQ(readBytes(path), c.after);
    EXPECT_EQ(readIniValue(path, QString::fromUtf8(c.section), QString::fromUtf8(c.key)),
              QString::fromUtf8(c.value).replace(u'\r', u' ').replace(u'\n', u' '));
  }
}

TEST_F(IniFileTest, NewFileIsUtf8WithCrLf) {
  const QString path = dir_.filePath(QStringLiteral("yeni.ini"));
  IniFile ini(path);
  ini.setValue(u"Kurum", u"Adı", QStringLiteral("Çağ İlçe"));
  ini.setValue(u"Kurum", u"No", QStringLiteral("7"));
  ASSERT_TRUE(ini.save());
  EXPECT_EQ(readBytes(path), QByteArray("[Kurum]\r\nAdı=Çağ İlçe\r\nNo=7\r\n"));
}

TEST_F(IniFileTest, EncodingIsKeptAsRead) {
  // "[Şube]\r\nAdı=Çankaya\r\n" in Windows-1254.
  const QByteArray cp1254 = "[\xDE" "ube]\r\nAd\xFD=\xC7" "ankaya\r\n";
  const QString oldFile = file(cp1254, QStringLiteral("eski.ini"));
  IniFile ini(oldFile);
  EXPECT_EQ(ini.encoding(), TextEncoding::Cp1254);
  EXPECT_EQ(ini.value(u"ŞUBE", u"ADI"), u"Çankaya");
  ini.setValue(u"Şube", u"İl", QStringLiteral("Iğdır"));
  ASSERT_TRUE(ini.save());
  EXPECT_EQ(readBytes(oldFile), cp1254 + "\xDDl=I\xF0" "d\xFDr\r\n");

  const QByteArray bom = "\xEF\xBB\xBF[A]\nx=1\n";
  const QString bomFile = file(bom, QStringLiteral("bom.ini"));
  ASSERT_TRUE(writeIniValue(bomFile, u"A", u"x", QStringLiteral("ş")));
  EXPECT_EQ(readBytes(bomFile), QByteArray("\xEF\xBB\xBF[A]\nx=ş\n"));
}

TEST_F(IniFileTest, SavingWithoutChangeLeavesTheFileAlone) {
  const QString path = file(kSample);
  IniFile ini(path);
  ini.setValue(u"genel", u"YOL", QStringLiteral("/veri/mavrolix"));  // same value, other case
  QFile::remove(path);  // a save that wrote would bring it back
  EXPECT_TRUE(ini.save());
  EXPECT_FALSE(QFile::exists(path));
}

TEST_F(IniFileTest, FailedWriteNamesTheFileAndKeepsTheOldOne) {
  const QString folder = dir_.filePath(QStringLiteral("kilitli"));
  ASSERT_TRUE(QDir().mkpath(folder));
  const QString path = folder + QStringLiteral("/ayar.ini");
  writeBytes(path, kSample);
  mvx::test::LockedFolder lock(folder);
  if (!lock.active()) GTEST_SKIP() << "no way to make a folder read-only here";

  QString error;
  EXPECT_FALSE(writeIniValue(path, u"Genel", u"Yol", QStringLiteral("/yeni"), &error));
  EXPECT_TRUE(error.contains(path)) << error.toStdString();
  EXPECT_EQ(readBytes(path), kSample);
  EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("ayar.ini")});
}

TEST_F(IniFileTest, AValueWithAControlCharacterIsRefusedAndNothingWritten) {
  const QString path = file(kSample);
  for (const char* value : {"/veri\r\n[Baska]", "a\nb", "a\tb"}) {
    QString error;
    EXPECT_FALSE(writeIniValue(path, u"Genel", u"Yol", QString::fromLatin1(value), &error)) << value;
    EXPECT_TRUE(error.contains(QStringLiteral("[Genel] bölümünün Yol değerinde"))) << error.toStdString();
    EXPECT_EQ(readBytes(path), kSample) << "the file stays as it was";
  }
  IniFile ini(path);
  ini.setValue(u"Genel", u"Yol", QStringLiteral("/yeni\nsatir"));
  ini.setValue(u"Genel", u"Bos", QStringLiteral("dolu"));
  EXPECT_FALSE(ini.save()) << "one refused value keeps the whole save back";
  EXPECT_EQ(readBytes(path), kSample);
}

TEST_F(IniFileTest, WriteIntoMissingFolderFails) {
  const QString path = dir_.filePath(QStringLiteral("yok/ayar.ini"));
  QString error;
  EXPECT_FALSE(writeIniValue(path, u"A", u"b", QStringLiteral("c"), &error));
  EXPECT_TRUE(error.contains(path)) << error.toStdString();
  EXPECT_FALSE(QFile::exists(path));
}

TEST_F(IniFileTest, UnreadableFileIsNeverReplaced) {
  // A folder in the file's place: it exists but cannot be read as a file, whoever runs the test.
  const QString path = dir_.filePath(QStringLiteral("klasor.ini"));
  ASSERT_TRUE(QDir().mkpath(path + QStringLiteral("/icerik")));
  IniFile ini(path);
  EXPECT_FALSE(ini.isReadable());
  ini.setValue(u"A", u"b", QStringLiteral("c"));
  EXPECT_FALSE(ini.save());
  EXPECT_TRUE(ini.errorString().contains(path));
  EXPECT_TRUE(QFileInfo(path + QStringLiteral("/icerik")).isDir());
}

}  // namespace
