// The program's own work folder and what a killed save leaves: the folder is the user's alone,
// a work file is gone however its write ends, the folder a killed program left is removed at the
// next start while running programs keep theirs, and the temporary files of saves that never
// finished are removed from the program folder.
#include "platform/io/FileSystem.h"
#include "platform/io/WorkFolder.h"

#include "support/CocukSurec.h"
#include "support/FileTestSupport.h"

#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace mvx::io;
using mvx::test::readBytes;
using mvx::test::writeBytes;

namespace {

constexpr QFile::Permissions kOthers = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther |
                                       QFile::WriteOther | QFile::ExeOther;

QStringList entries(const QString& folder) {
  return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
}

TEST(WorkFolder, IsTheUsersAloneAndGoesWhenRemoved) {
  const QString folder = workFolder();
  ASSERT_FALSE(folder.isEmpty());
  EXPECT_EQ(workFolder(), folder) << "one folder for the process";
  EXPECT_EQ(QFileInfo(folder).permissions() & kOthers, QFile::Permissions()) << "no one else may look in";
  writeBytes(folder + QStringLiteral("/banka.txt"), "IBAN");
  removeWorkFolder();
  EXPECT_FALSE(QFileInfo::exists(folder));
  const QString again = workFolder();
  EXPECT_NE(again, folder);
  EXPECT_TRUE(QFileInfo(again).isDir());
}

TEST(WorkFolder, AFileWrittenThroughItReplacesTheTargetWholeAndLeavesNoWorkFile) {
  QTemporaryDir dir;
  const QString target = dir.filePath(QStringLiteral("liste.xlsx"));
  writeBytes(target, "eski");
  const QStringList before = entries(workFolder());

  QString error;
  EXPECT_FALSE(writeFileThroughWorkFile(
      target,
      [](const QString& file, QString* why) {
        writeBytes(file, "yarım");
        *why = QStringLiteral("kitap yazılamadı");
        return false;
      },
      &error));
  EXPECT_EQ(error, "kitap yazılamadı");
  EXPECT_EQ(readBytes(target), "eski") << "a failed write leaves the earlier file";
  EXPECT_EQ(entries(workFolder()), before) << "the work file is removed on failure";

  QString workFile;
  EXPECT_TRUE(writeFileThroughWorkFile(target, [&](const QString& file, QString*) {
    workFile = file;
    writeBytes(file, "yeni");
    return true;
  }));
  EXPECT_EQ(QFileInfo(workFile).absolutePath(), QFileInfo(workFolder()).absoluteFilePath());
  EXPECT_EQ(readBytes(target), "yeni");
  EXPECT_EQ(entries(workFolder()), before) << "and after success";
  EXPECT_EQ(entries(dir.path()), QStringList{"liste.xlsx"}) << "nothing else beside the target";
}

// ---- a program killed while a work file is in its folder ------------------------------------------

TEST(WorkFolderChild, WritesAWorkFileAndStops) {
  if (!mvx::test::cocukMu()) GTEST_SKIP() << "the child part of AKilledProgramsFolderIsRemovedAtTheNextStart";
  writeFileThroughWorkFile(mvx::test::cocukDegeri("HEDEF"), [](const QString& file, QString*) {
    writeBytes(file, "AD SOYAD;TR330006100519786457841326;1.234,56");
    mvx::test::cocukDurdu(QFileInfo(file).absolutePath());
    return true;
  });
}

TEST(WorkFolder, AKilledProgramsFolderIsRemovedAtTheNextStart) {
  QTemporaryDir dir;
  const QString target = dir.filePath(QStringLiteral("tablo.xlsx"));
  writeBytes(target, "eski");
  const mvx::test::CocukSonucu c =
      mvx::test::cocukCalistir(QStringLiteral("WorkFolderChild.WritesAWorkFileAndStops"), {{"HEDEF", target}});
  ASSERT_TRUE(c.durdu) << c.cikti.toStdString();
  const QString left = c.bilgi;
  ASSERT_TRUE(QFileInfo(left).isDir()) << left.toStdString();
  EXPECT_EQ(QFileInfo(left).permissions() & kOthers, QFile::Permissions()) << "what it left is the user's alone";
  EXPECT_EQ(readBytes(target), "eski");

  // The child worked in a temporary folder of its own, so what it left there is this test's alone:
  // no other test or program sweeping the system's temporary folder meanwhile changes the outcome.
  EXPECT_EQ(QFileInfo(QFileInfo(left).absolutePath()).canonicalFilePath(),
            QFileInfo(c.geciciKlasor->path()).canonicalFilePath());
  const QString own = workFolder();
  const QStringList removed = removeStaleWorkFolders(c.geciciKlasor->path());
  EXPECT_TRUE(removed.contains(left)) << removed.join(u' ').toStdString();
  EXPECT_FALSE(QFileInfo::exists(left));
  EXPECT_TRUE(QFileInfo(own).isDir()) << "the folder of a running program stays";
}

TEST(WorkFolder, OnlyFoldersOfThisKindAreTouched) {
  QTemporaryDir base;
  // A folder of the same look without the lock, and a folder of a program that still runs (ours,
  // held by a second lock object as another process would hold it).
  QDir(base.path()).mkpath(QStringLiteral("Baska-work-abcdef"));
  writeBytes(base.filePath(QStringLiteral("Baska-work-abcdef/dosya")), "x");
  QDir(base.path()).mkpath(QStringLiteral("Canli-work-abcdef"));
  QLockFile live(base.filePath(QStringLiteral("Canli-work-abcdef/work.lock")));
  ASSERT_TRUE(live.tryLock(0));
  EXPECT_EQ(removeStaleWorkFolders(base.path()), QStringList());
  EXPECT_TRUE(QFileInfo::exists(base.filePath(QStringLiteral("Baska-work-abcdef/dosya"))));
  EXPECT_TRUE(QFileInfo::exists(base.filePath(QStringLiteral("Canli-work-abcdef"))));
}

// ---- the temporary files of saves that never finished ---------------------------------------------

TEST(SaveLeftovers, OldLeftoversBesideTheirFileGoOthersStay) {
  QTemporaryDir dir;
  const QDateTime now = QDateTime::currentDateTime();
  const QDateTime old = now.addSecs(-2 * 3600);
  struct Case {
    const char* name;
    bool old;
    bool removed;
  } const cases[] = {
      {"NKFS5.INI.AbCdEf", true, true},            // a killed save of NKFS5.INI
      {"1/2026/BORDRO.MDB.qWeRtY", true, true},   // in a subfolder
      {"DNO5.dat.XyZabc", false, false},           // recent: another user's save may be under way
      {"SIF5.dat.AbCdEf", true, false},            // no SIF5.dat beside it
      {"NKFS5.INI.Ab3dEf", true, false},           // a digit: no temporary name
      {"NKFS5.INI.AbCdE", true, false},            // five letters
      {"notlar.backup", true, false},              // one dot: a name of its own
  };
  for (const char* base : {"NKFS5.INI", "DNO5.dat", "1/2026/BORDRO.MDB"}) {
    QDir().mkpath(QFileInfo(dir.filePath(QString::fromLatin1(base))).absolutePath());
    writeBytes(dir.filePath(QString::fromLatin1(base)), "dosya");
  }
  for (const Case& c : cases) {
    const QString p = dir.filePath(QString::fromLatin1(c.name));
    writeBytes(p, "yarım");
    QFile f(p);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.setFileTime(c.old ? old : now, QFileDevice::FileModificationTime));
  }
  const QStringList removed = removeSaveLeftovers(dir.path(), now.addSecs(-3600));
  for (const Case& c : cases) {
    const QString p = dir.filePath(QString::fromLatin1(c.name));
    EXPECT_EQ(removed.contains(p), c.removed) << c.name;
    EXPECT_EQ(QFileInfo::exists(p), !c.removed) << c.name;
  }
  for (const char* base : {"NKFS5.INI", "DNO5.dat", "1/2026/BORDRO.MDB"})
    EXPECT_EQ(readBytes(dir.filePath(QString::fromLatin1(base))), "dosya") << "the files themselves stay";
}

}  // namespace
