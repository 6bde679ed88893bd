// The door of the shared folders' files: a link, a FIFO, a device or a folder at a file's name is
// refused and named by every reader and writer, what a link points to is never read, written or
// removed, nothing waits on a FIFO, and no file is read past its bound.
#include "platform/io/SharedFile.h"

#include "platform/io/FileSystem.h"
#include "platform/io/SharedLock.h"
#include "platform/io/IniFile.h"
#include "platform/io/LineFile.h"
#include "support/FileTestSupport.h"

#include <QCoreApplication>
#include <QLockFile>
#include <QProcess>
#include <QDir>
#include <QFileInfo>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QThread>
#include <functional>
#include <gtest/gtest.h>

#include <csignal>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace mvx::io;
using mvx::test::readBytes;
using mvx::test::writeBytes;

namespace {

enum class Plant { LinkToFile, DanglingLink, Fifo, LinkToDevice, OwnDevice, Folder, SparseFile };

const char* plantName(Plant p) {
  switch (p) {
    case Plant::LinkToFile: return "a link to a file outside";
    case Plant::DanglingLink: return "a link to nothing";
    case Plant::Fifo: return "a FIFO";
    case Plant::LinkToDevice: return "a link to a zero device";
    case Plant::OwnDevice: return "a zero device of the test's own";
    case Plant::Folder: return "a folder";
    case Plant::SparseFile: return "a sparse file of 5 GB";
  }
  return "";
}

// What is no plain file of the program's at a name.
constexpr Plant kNotAFile[] = {Plant::LinkToFile, Plant::DanglingLink, Plant::Fifo, Plant::LinkToDevice,
                               Plant::OwnDevice, Plant::Folder};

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
      case Plant::OwnDevice: EXPECT_TRUE(mvx::test::makeOwnDevice(at)) << "mknod in the test's own folder"; break;
      case Plant::Folder: EXPECT_TRUE(QDir().mkdir(at)); break;
      case Plant::SparseFile: EXPECT_TRUE(mvx::test::makeSparseFile(at)); break;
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
      case Plant::OwnDevice: return S_ISCHR(st.st_mode);
      case Plant::SparseFile: return S_ISREG(st.st_mode) && st.st_size == qint64(5) << 30;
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
    for (Plant p : kNotAFile) {
      const std::string what = std::string(a.name) + " on " + plantName(p);
      SCOPED_TRACE(what);
      const QString at = plant(p, QStringLiteral("AYAR_%1.INI").arg(++n));
      const mvx::test::HangAlarm alarm(what);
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

// A file far larger than the program writes at a name is refused whole by the readers, without
// being read: memory stays bounded. Its head is still read as a head.
TEST_F(SharedFileTest, AFileFarOverItsBoundIsRefusedWithoutBeingRead) {
  const long before = mvx::test::peakMemoryKb();
  const QString at = plant(Plant::SparseFile, QStringLiteral("emailsmtp.ini"));
  const mvx::test::HangAlarm alarm("the readers on a sparse file of 5 GB");
  QByteArray data;
  QString error;
  EXPECT_EQ(readSharedFile(at, kSettingsLimit, &data, &error), SharedRead::Refused);
  EXPECT_TRUE(error.contains(at)) << error.toStdString();
  EXPECT_TRUE(data.isEmpty());
  const IniFile ini(at);
  EXPECT_FALSE(ini.isReadable());
  EXPECT_TRUE(ini.errorString().contains(at)) << ini.errorString().toStdString();
  EXPECT_FALSE(readLines(at).has_value());
  ASSERT_EQ(readSharedFileHead(at, 64, &data), SharedRead::Read);
  EXPECT_EQ(data, QByteArray(64, '\0'));
  EXPECT_LT(mvx::test::peakMemoryKb() - before, 64 * 1024) << "kilobytes more at the peak";
}

// The lock files are the door's own: a link, FIFO, device, folder or oversized file at a lock's
// name is refused and named by the taking, the look and the removal alike; nothing is read
// through it, waited on or removed, and memory stays bounded.
TEST_F(SharedFileTest, ALockIsRefusedAndNamedWhenSomethingElseLiesAtItsName) {
  const long before = mvx::test::peakMemoryKb();
  int n = 0;
  for (Plant p : {Plant::LinkToFile, Plant::DanglingLink, Plant::Fifo, Plant::LinkToDevice, Plant::OwnDevice,
                  Plant::Folder, Plant::SparseFile}) {
    const std::string what = std::string("a lock on ") + plantName(p);
    SCOPED_TRACE(what);
    const QString at = plant(p, QStringLiteral("kilit_%1.lock").arg(++n));
    const mvx::test::HangAlarm alarm(what);
    SharedLock lock(at);
    EXPECT_EQ(lock.tryLock(), SharedLock::Result::Refused);
    EXPECT_FALSE(lock.isLocked());
    EXPECT_TRUE(lock.errorText().contains(at)) << lock.errorText().toStdString();
    const LockInfo info = inspectLock(at);
    EXPECT_EQ(info.state, LockState::NotAFile);
    EXPECT_TRUE(info.problem.contains(at)) << info.problem.toStdString();
    EXPECT_TRUE(info.bytes.isEmpty());
    EXPECT_FALSE(lock.takeOver({}));
    QString error;
    EXPECT_FALSE(removeLeftLock(at, {}, &error));
    EXPECT_TRUE(error.contains(at)) << error.toStdString();
    lock.unlock();
    EXPECT_TRUE(stillThere(p, at));
    EXPECT_EQ(readBytes(outside()), kOutside);
  }
  EXPECT_LT(mvx::test::peakMemoryKb() - before, 64 * 1024) << "kilobytes more at the peak";
}

// A lock is held while its holder keeps the system's lock on it, whatever its record says; a lock
// whose holder is gone from this computer (its process, or the computer's start it was made under)
// is taken over at once; one the program cannot judge (another computer's, or an unreadable record)
// only on the officer's word and only while it still holds the bytes he was shown.
TEST_F(SharedFileTest, ALockIsJudgedByItsHoldersSystemLockAndItsRecord) {
  const QString at = path(QStringLiteral("yilsonu.lock"));
  {
    SharedLock first(at);
    ASSERT_EQ(first.tryLock(), SharedLock::Result::Locked);
    EXPECT_TRUE(readBytes(at).startsWith(QByteArray::number(QCoreApplication::applicationPid()) + '\n'));
    SharedLock second(at);
    EXPECT_EQ(second.tryLock(), SharedLock::Result::Busy);
    EXPECT_EQ(second.info().state, LockState::Held);
    EXPECT_FALSE(second.takeOver(second.info().bytes));
    EXPECT_FALSE(removeLeftLock(at, second.info().bytes));
  }
  EXPECT_FALSE(QFileInfo::exists(at)) << "given up with its holder";

  // A record of a process that is gone, but a holder (a program of this computer) keeps the
  // system's lock on the file: held, never taken over.
  QProcess finished;
  finished.start(QStringLiteral("true"), {});
  ASSERT_TRUE(finished.waitForStarted());
  const qint64 gone = finished.processId();
  ASSERT_TRUE(finished.waitForFinished());
  const QByteArray goneRecord =
      QByteArray::number(gone) + "\nMavrolix\n" + QSysInfo::machineHostName().toUtf8() + '\n';
  writeBytes(at, goneRecord);
  // One process takes the lock (flock) on the file it opened and keeps it open while it waits.
  QProcess holder;
  holder.start(QStringLiteral("sh"), {QStringLiteral("-c"), QStringLiteral("exec 9<\"$1\" && flock -x 9 && exec sleep 600"),
                                      QStringLiteral("sh"), at});
  ASSERT_TRUE(holder.waitForStarted());
  {
    const mvx::test::HangAlarm alarm("waiting for the holder's system lock");
    while (!inspectLock(at).present() || inspectLock(at).state != LockState::Held) QThread::msleep(10);
  }
  SharedLock third(at);
  EXPECT_EQ(third.tryLock(), SharedLock::Result::Busy);
  EXPECT_EQ(third.info().state, LockState::Held);
  EXPECT_EQ(readBytes(at), goneRecord);
  holder.kill();
  holder.waitForFinished();
  // Its holder gone: the record's process is gone on this computer, the lock is taken at once.
  EXPECT_EQ(inspectLock(at).state, LockState::Left);
  EXPECT_EQ(third.tryLock(), SharedLock::Result::Locked);
  third.unlock();

  // Made under an earlier start of this computer: its process number means nothing now.
  writeBytes(at, QByteArray::number(QCoreApplication::applicationPid()) + "\nMavrolix\n" +
                     QSysInfo::machineHostName().toUtf8() + '\n' + QSysInfo::machineUniqueId() + "\nbaska-bir-acilis\n");
  if (!QSysInfo::machineUniqueId().isEmpty() && !QSysInfo::bootUniqueId().isEmpty()) {
    EXPECT_EQ(inspectLock(at).state, LockState::Left);
  }

  // Another computer's, and an unreadable one: not judged.
  for (const QByteArray& record : {QByteArray("4242\nMavrolix\nPC2\n"), QByteArray(), QByteArray(64, '\0')}) {
    SCOPED_TRACE(record.toStdString());
    writeBytes(at, record);
    SharedLock lock(at);
    ASSERT_EQ(lock.tryLock(), SharedLock::Result::Busy);
    EXPECT_EQ(lock.info().state, LockState::Unjudged);
    EXPECT_EQ(lock.info().readable, !record.isEmpty() && !record.contains('\0'));
    EXPECT_EQ(lock.info().bytes, record);
    EXPECT_FALSE(lock.takeOver("4243\nMavrolix\nPC3\n")) << "not the lock the officer was shown";
    EXPECT_TRUE(lock.takeOver(record));
    EXPECT_TRUE(lock.isLocked());
    EXPECT_EQ(inspectLock(at).state, LockState::Held);
    // A link put at its name while it is held stays when it is given up; the target keeps its own.
    QFile::remove(at);
    ASSERT_TRUE(QFile::link(outside(), at));
    lock.unlock();
    EXPECT_TRUE(QFileInfo(at).isSymLink());
    EXPECT_EQ(readBytes(outside()), kOutside);
    QFile::remove(at);
  }
  // One the officer agreed to give up goes only while it holds what he was shown.
  writeBytes(at, "4242\nMavrolix\nPC2\n");
  EXPECT_FALSE(removeLeftLock(at, "4243\nMavrolix\nPC3\n"));
  EXPECT_TRUE(QFileInfo::exists(at));
  EXPECT_TRUE(removeLeftLock(at, "4242\nMavrolix\nPC2\n"));
  EXPECT_FALSE(QFileInfo::exists(at));
  EXPECT_TRUE(removeLeftLock(at, {})) << "nothing there counts as done";
}

// A copy of an earlier version takes its marks with Qt's lock file, which keeps the system's lock
// on it while it runs: such a mark is held.
TEST_F(SharedFileTest, ALockOfAnEarlierVersionIsHeldWhileItRuns) {
  const QString at = path(QStringLiteral("Rapor.lock"));
  QLockFile earlier(at);
  ASSERT_TRUE(earlier.tryLock(0));
  SharedLock lock(at);
  EXPECT_EQ(lock.tryLock(), SharedLock::Result::Busy);
  EXPECT_EQ(lock.info().state, LockState::Held);
  EXPECT_EQ(lock.info().pid, QCoreApplication::applicationPid());
  earlier.unlock();
  EXPECT_EQ(lock.tryLock(), SharedLock::Result::Locked);
}

// A new file gets its name by one rename that never replaces nor follows what lies there: a plain
// file there is another copy's (taken), a link (also one to nothing) is refused and named, and the
// place the link points to is never made or written.
TEST_F(SharedFileTest, ANewFileGetsAFreeNameOnlyAndNeverThroughALink) {
  const QString made = path(QStringLiteral("BORDRO.MDB.yeni"));
  const QString name = path(QStringLiteral("BORDRO.MDB"));
  writeBytes(made, "yeni");
  ASSERT_EQ(moveToFreeName(made, name), Placed::Done);
  EXPECT_EQ(readBytes(name), "yeni");
  EXPECT_FALSE(QFileInfo::exists(made));

  writeBytes(made, "ikinci");
  EXPECT_EQ(moveToFreeName(made, name), Placed::Taken);
  EXPECT_EQ(readBytes(name), "yeni");
  EXPECT_EQ(readBytes(made), "ikinci");

  const QString nowhere = outsideDir_.filePath(QStringLiteral("disarida.mdb"));
  for (Plant p : kNotAFile) {
    SCOPED_TRACE(plantName(p));
    const QString at = plant(p, QStringLiteral("hedef_%1.mdb").arg(int(p)));
    if (p == Plant::DanglingLink) {
      QFile::remove(at);
      ASSERT_TRUE(QFile::link(nowhere, at));
    }
    QString error;
    EXPECT_EQ(moveToFreeName(made, at, &error), Placed::Refused);
    EXPECT_TRUE(error.contains(QDir::toNativeSeparators(at))) << error.toStdString();
    EXPECT_EQ(readBytes(made), "ikinci");
    EXPECT_TRUE(stillThere(p, at));
    EXPECT_FALSE(QFileInfo::exists(nowhere));
    EXPECT_EQ(readBytes(outside()), kOutside);
  }

  // Replacing: a link at the name goes, what it points to keeps its own; a folder is refused.
  const QString linked = plant(Plant::LinkToFile, QStringLiteral("Rapor.mdb"));
  ASSERT_TRUE(renameOver(made, linked));
  EXPECT_FALSE(QFileInfo(linked).isSymLink());
  EXPECT_EQ(readBytes(linked), "ikinci");
  EXPECT_EQ(readBytes(outside()), kOutside);
  writeBytes(made, "ucuncu");
  const QString folder = plant(Plant::Folder, QStringLiteral("klasor.mdb"));
  QString error;
  EXPECT_FALSE(renameOver(made, folder, &error));
  EXPECT_TRUE(error.contains(QDir::toNativeSeparators(folder))) << error.toStdString();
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
