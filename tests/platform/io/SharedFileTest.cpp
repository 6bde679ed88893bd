// The door of the shared folders' files: a link, a FIFO, a device or a folder at a file's name is
// refused and named by every reader and writer, what a link points to is never read, written or
// removed, nothing waits on a FIFO, and no file is read past its bound.
#include "platform/io/SharedFile.h"

#include "platform/io/FileSystem.h"
#include "platform/io/IniFile.h"
#include "platform/io/LineFile.h"
#include "support/FileTestSupport.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace mvx::io;
using mvx::test::readBytes;
using mvx::test::writeBytes;

namespace {

enum class Plant { LinkToFile, DanglingLink, Fifo, LinkToDevice, Folder };

const char* plantName(Plant p) {
  switch (p) {
    case Plant::LinkToFile: return "a link to a file outside";
    case Plant::DanglingLink: return "a link to nothing";
    case Plant::Fifo: return "a FIFO";
    case Plant::LinkToDevice: return "a link to a zero device";
    case Plant::Folder: return "a folder";
  }
  return "";
}

class SharedFileTest : public ::testing::Test {
 protected:
  QString path(const QString& relative) const { return dir_.filePath(relative); }

  // Puts `p` at `name` of the shared folder; the outside file holds kOutside.
  QString plant(Plant p, const QString& name) {
    const QString at = path(name);
    switch (p) {
      case Plant::LinkToFile: EXPECT_TRUE(QFile::link(outside(), at)); break;
      case Plant::DanglingLink: EXPECT_TRUE(QFile::link(outside() + QStringLiteral(".yok"), at)); break;
      case Plant::Fifo: EXPECT_EQ(::mkfifo(QFile::encodeName(at).constData(), 0600), 0); break;
      case Plant::LinkToDevice: EXPECT_TRUE(QFile::link(mvx::test::zeroDevice(outsideDir_.path()), at)); break;
      case Plant::Folder: EXPECT_TRUE(QDir().mkdir(at)); break;
    }
    return at;
  }
  // The plant is still what was put there.
  static bool stillThere(Plant p, const QString& at) {
    struct stat st {};
    if (::lstat(QFile::encodeName(at).constData(), &st) != 0) return false;
    switch (p) {
      case Plant::Fifo: return S_ISFIFO(st.st_mode);
      case Plant::Folder: return S_ISDIR(st.st_mode);
      default: return S_ISLNK(st.st_mode);
    }
  }

  QString outside() {
    if (outside_.isEmpty()) {
      outside_ = outsideDir_.filePath(QStringLiteral("memurun_dosyasi.txt"));
      writeBytes(outside_, kOutside);
    }
    return outside_;
  }

  static constexpr const char* kOutside = "memurun kendi dosyası\n";
  QTemporaryDir dir_, outsideDir_;
  QString outside_;
};

// Every reader and writer of the door, each given one planted entry: refused, the message names the
// entry, the entry and the outside file stay as they were.
TEST_F(SharedFileTest, EveryReaderAndWriterRefusesAndNamesWhatIsNotAPlainFile) {
  struct Action {
    const char* name;
    std::function<std::pair<bool, QString>(const QString& at)> run;  // (succeeded, message)
  };
  const QString source = path(QStringLiteral("kaynak.txt"));
  writeBytes(source, "kaynak");
  const std::vector<Action> actions = {
      {"readSharedFile",
       [](const QString& at) {
         QByteArray data;
         QString error;
         const bool ok = readSharedFile(at, kSettingsLimit, &data, &error) != SharedRead::Refused;
         EXPECT_TRUE(data.isEmpty());
         return std::pair{ok, error};
       }},
      {"readSharedFileHead",
       [](const QString& at) {
         QByteArray data;
         QString error;
         return std::pair{readSharedFileHead(at, 64, &data, &error) != SharedRead::Refused, error};
       }},
      {"writeFileAtomically",
       [](const QString& at) {
         QString error;
         return std::pair{writeFileAtomically(at, "[Kullanicilar]\r\nnuvex=2026-12\r\n", &error), error};
       }},
      {"OpenedFile::open",
       [](const QString& at) {
         OpenedFile f;
         QString error;
         const bool ok = OpenedFile::open(at, kSettingsLimit, &f, &error) != SharedRead::Refused;
         EXPECT_FALSE(f.isOpen());
         return std::pair{ok, error};
       }},
      {"removeSharedFile",
       [](const QString& at) {
         QString error;
         return std::pair{removeSharedFile(at, &error), error};
       }},
      {"copyFile",
       [&source](const QString& at) {
         QString error;
         return std::pair{copyFile(source, at, Overwrite::Yes, &error), error};
       }},
      {"IniFile",
       [](const QString& at) {
         IniFile ini(at);
         EXPECT_EQ(ini.value(u"Son", u"Donem", QStringLiteral("yok")), "yok");
         ini.setValue(u"Son", u"Donem", QStringLiteral("2026-12"));
         return std::pair{ini.save(), ini.errorString()};
       }},
      {"readLines",
       [](const QString& at) {
         QString error;
         return std::pair{readLines(at, &error).has_value(), error};
       }},
      {"LineFileWriter",
       [](const QString& at) {
         LineFileWriter w(at, TextEncoding::Cp1254);
         w.print(u" 1 ");
         return std::pair{w.save(), w.errorString()};
       }},
  };
  int n = 0;
  for (const Action& a : actions) {
    for (Plant p : {Plant::LinkToFile, Plant::DanglingLink, Plant::Fifo, Plant::LinkToDevice, Plant::Folder}) {
      SCOPED_TRACE(std::string(a.name) + " on " + plantName(p));
      const QString at = plant(p, QStringLiteral("AYAR_%1.INI").arg(++n));
      const auto [ok, message] = a.run(at);
      EXPECT_FALSE(ok);
      EXPECT_TRUE(message.contains(QDir::toNativeSeparators(at)) || message.contains(at)) << message.toStdString();
      EXPECT_TRUE(stillThere(p, at));
      EXPECT_EQ(readBytes(outside()), kOutside);
    }
  }
  // Nothing was left beside the names (no temporary file of a refused write).
  for (const QString& name : QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden | QDir::System))
    EXPECT_FALSE(isSaveLeftover(name)) << name.toStdString();
}

// A plain file is read whole up to its bound; one past it is refused, not cut. A head is read of a
// file of any size.
TEST_F(SharedFileTest, APlainFileIsReadUpToItsBound) {
  const QString at = path(QStringLiteral("Maas.SS3"));
  QByteArray data;
  QString error;
  EXPECT_EQ(readSharedFile(at, 10, &data, &error), SharedRead::Missing);
  EXPECT_EQ(readSharedFile(path(QStringLiteral("yok/Maas.SS3")), 10, &data, &error), SharedRead::Missing);

  writeBytes(at, "0123456789");
  ASSERT_EQ(readSharedFile(at, 10, &data, &error), SharedRead::Read);
  EXPECT_EQ(data, "0123456789");
  EXPECT_EQ(readSharedFile(at, 9, &data, &error), SharedRead::Refused);
  EXPECT_TRUE(data.isEmpty());
  EXPECT_TRUE(error.contains(at)) << error.toStdString();
  ASSERT_EQ(readSharedFileHead(at, 4, &data), SharedRead::Read);
  EXPECT_EQ(data, "0123");
  ASSERT_EQ(readSharedFileHead(at, 64, &data), SharedRead::Read);
  EXPECT_EQ(data, "0123456789");
  writeBytes(at, "");
  ASSERT_EQ(readSharedFile(at, 10, &data), SharedRead::Read);
  EXPECT_TRUE(data.isEmpty());

  // An INI file far larger than the program writes is refused by the settings reader, not read.
  const QString big = path(QStringLiteral("emailsmtp.ini"));
  writeBytes(big, "[E-Mail Properties]\r\nSmtp=" + QByteArray(int(kSettingsLimit), 'x') + "\r\n");
  const IniFile ini(big);
  EXPECT_FALSE(ini.isReadable());
  EXPECT_TRUE(ini.errorString().contains(big)) << ini.errorString().toStdString();
  EXPECT_TRUE(ini.value(u"E-Mail Properties", u"Smtp").isEmpty());
}

// A link put at the name while the replacement is written is replaced by it: the name ends as a
// plain file with the new content, what the link pointed to keeps its own.
TEST_F(SharedFileTest, ALinkPutAtTheNameDuringAWriteIsReplacedNeverItsTarget) {
  const QString at = path(QStringLiteral("KULLANICI_DONEMLERI.INI"));
  writeBytes(at, "eski");
  setWriteObserver([&](WriteStage stage, const QString& p) {
    if (stage != WriteStage::Complete || p != at) return;
    QFile::remove(at);
    EXPECT_TRUE(QFile::link(outside(), at));
  });
  const bool written = writeFileAtomically(at, "yeni");
  setWriteObserver({});
  ASSERT_TRUE(written);
  EXPECT_FALSE(QFileInfo(at).isSymLink());
  EXPECT_EQ(readBytes(at), "yeni");
  EXPECT_EQ(readBytes(outside()), kOutside);
}

// A note of the program's goes; anything else at its name stays as a trace.
TEST_F(SharedFileTest, RemovingTakesOnlyAPlainFile) {
  const QString note = path(QStringLiteral("Rapor.lock.not"));
  writeBytes(note, "nuvex\n");
  EXPECT_TRUE(removeSharedFile(note));
  EXPECT_FALSE(QFileInfo::exists(note));
  EXPECT_TRUE(removeSharedFile(note)) << "nothing there counts as done";
  const QString link = plant(Plant::LinkToFile, QStringLiteral("kurum.lock.not"));
  QString error;
  EXPECT_FALSE(removeSharedFile(link, &error));
  EXPECT_TRUE(QFileInfo(link).isSymLink());
  EXPECT_TRUE(error.contains(link)) << error.toStdString();
  EXPECT_EQ(readBytes(outside()), kOutside);
}


// A file opened through the door is read as it was checked: what is put at its name afterwards (a
// link to a file outside, another file) is never what is read; a copy from it copies that file.
TEST_F(SharedFileTest, AnOpenedFileIsReadAsCheckedWhateverIsPutAtItsNameAfterwards) {
  const QString at = path(QStringLiteral("notlar.txt"));
  writeBytes(at, "listelenen");
  OpenedFile f;
  ASSERT_EQ(OpenedFile::open(at, kSettingsLimit, &f), SharedRead::Read);
  EXPECT_EQ(f.size(), 10);
  EXPECT_TRUE(f.isAt(at));
  ASSERT_TRUE(QFile::remove(at));
  ASSERT_TRUE(QFile::link(outside(), at));
  EXPECT_FALSE(f.isAt(at));
  char bytes[32] = {};
  EXPECT_EQ(f.readAt(0, bytes, sizeof bytes), 10);
  EXPECT_EQ(QByteArray(bytes, 10), "listelenen");
  EXPECT_EQ(f.readAt(4, bytes, 3), 3);
  EXPECT_EQ(QByteArray(bytes, 3), "ele");
  const QString copy = path(QStringLiteral("kopya.txt"));
  QString error;
  ASSERT_TRUE(copyFile(f, copy, Overwrite::No, &error)) << error.toStdString();
  EXPECT_EQ(readBytes(copy), "listelenen");
  EXPECT_EQ(readBytes(outside()), kOutside);
  // Over the bound, it is refused whole and named.
  writeBytes(path(QStringLiteral("buyuk.txt")), QByteArray(100, 'x'));
  OpenedFile big;
  QString why;
  EXPECT_EQ(OpenedFile::open(path(QStringLiteral("buyuk.txt")), 99, &big, &why), SharedRead::Refused);
  EXPECT_FALSE(big.isOpen());
  EXPECT_TRUE(why.contains(path(QStringLiteral("buyuk.txt")))) << why.toStdString();
}

}  // namespace
