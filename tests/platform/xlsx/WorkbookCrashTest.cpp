// A workbook save killed midway (a bank sheet with names, IBANs and amounts): the earlier file
// stays whole, and the work copy lies only in the program's own work folder, which only the user
// can open and which the next start removes.

#include "platform/io/FileSystem.h"
#include "platform/io/WorkFolder.h"
#include "platform/xlsx/Workbook.h"
#include "support/CocukSurec.h"
#include "support/FileTestSupport.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(WorkbookChild, SavesAndStops) {
  if (!mvx::test::cocukMu()) GTEST_SKIP() << "the child part of ASaveKilledMidwayKeepsTheEarlierFile";
  const QString target = mvx::test::cocukDegeri("HEDEF");
  mvx::io::setWriteObserver([&](mvx::io::WriteStage stage, const QString& path) {
    if (stage != mvx::io::WriteStage::Complete || path != target) return;
    // The work copy the library wrote, by name.
    mvx::test::cocukDurdu(QDir(mvx::io::workFolder()).entryList({QStringLiteral("*.xlsx")}, QDir::Files).join(u'|') +
                          u'>' + mvx::io::workFolder());
  });
  mvx::xlsx::Workbook kitap;
  kitap.sheet().setText(1, 1, QStringLiteral("AYŞE ÖZ"));
  kitap.sheet().setText(1, 2, QStringLiteral("TR330006100519786457841326"));
  kitap.sheet().setNumber(1, 3, 1234.56);
  QString error;
  kitap.save(target, &error);
  ADD_FAILURE() << "the save ended without reaching the point: " << error.toStdString();
}

TEST(WorkbookCrash, ASaveKilledMidwayKeepsTheEarlierFile) {
  QTemporaryDir dir;
  const QString target = dir.filePath(QStringLiteral("TEB.xlsx"));
  mvx::test::writeBytes(target, "the earlier sheet, whole");
  const mvx::test::CocukSonucu child =
      mvx::test::cocukCalistir(QStringLiteral("WorkbookChild.SavesAndStops"), {{"HEDEF", target}});
  ASSERT_TRUE(child.durdu) << child.cikti.toStdString();
  EXPECT_EQ(mvx::test::readBytes(target), "the earlier sheet, whole");
  for (const QString& name : QDir(dir.path()).entryList(QDir::Files | QDir::Hidden))
    EXPECT_TRUE(name == QStringLiteral("TEB.xlsx") || mvx::io::isSaveLeftover(name)) << name.toStdString();

  const QStringList parts = child.bilgi.split(u'>');
  ASSERT_EQ(parts.size(), 2) << child.bilgi.toStdString();
  EXPECT_FALSE(parts.at(0).isEmpty()) << "the work copy is in the work folder";
  const QString work = parts.at(1);
  constexpr QFile::Permissions kOthers = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther |
                                         QFile::WriteOther | QFile::ExeOther;
  EXPECT_EQ(QFileInfo(work).permissions() & kOthers, QFile::Permissions()) << "only the user may open it";
  // The child's work folder lies in its own temporary folder, which no one else sweeps.
  EXPECT_TRUE(mvx::io::removeStaleWorkFolders(child.geciciKlasor->path()).contains(work));
  EXPECT_FALSE(QFileInfo::exists(work));
}

}  // namespace
