// An export killed midway: the earlier file of that name stays whole, as it was, whatever the
// format and wherever the program stops, and no copy of the content lies anywhere but the target
// folder under a temporary name or the program's own work folder, which only the user can open.

#include "SampleLayouts.h"

#include "platform/io/FileSystem.h"
#include "platform/io/WorkFolder.h"
#include "platform/report/Export.h"
#include "support/CocukSurec.h"
#include "support/FileTestSupport.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace rpt;
using mvx::io::WriteStage;
using rpt::samples::SamplePayroll;

namespace {

const ExportFormat& format(const QString& id) {
  for (const ExportFormat& f : exportFormats())
    if (f.id == id) return f;
  throw std::invalid_argument("no such export format");
}

// The child: exports a payroll of several pages to HEDEF in BICIM and stops at ASAMA ("partial" or
// "complete") of that file's write, telling the parent its work folder.
TEST(ExportChild, ExportsAndStops) {
  if (!mvx::test::cocukMu()) GTEST_SKIP() << "the child part of AnExportKilledMidwayKeepsTheEarlierFile";
  const QString target = mvx::test::cocukDegeri("HEDEF");
  const WriteStage stop =
      mvx::test::cocukDegeri("ASAMA") == QLatin1String("partial") ? WriteStage::Partial : WriteStage::Complete;
  mvx::io::setWriteObserver([&](WriteStage stage, const QString& path) {
    if (stage == stop && path == target) mvx::test::cocukDurdu(mvx::io::workFolder());
  });
  SamplePayroll r(90);
  r.run();
  QString error;
  format(mvx::test::cocukDegeri("BICIM")).write(r.document(), target, &error);
  ADD_FAILURE() << "the export ended without reaching the point: " << error.toStdString();
}

TEST(ExportCrash, AnExportKilledMidwayKeepsTheEarlierFile) {
  const struct Case {
    const char* format;
    const char* stage;
  } cases[] = {{"pdf", "partial"}, {"pdf", "complete"}, {"xlsx", "complete"}, {"rtf", "complete"}};
  constexpr QFile::Permissions kOthers = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther |
                                         QFile::WriteOther | QFile::ExeOther;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.format) + " stopped at " + c.stage);
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("Banka Listesi.") + QLatin1String(c.format));
    mvx::test::writeBytes(target, "the earlier export, whole");
    const mvx::test::CocukSonucu child = mvx::test::cocukCalistir(
        QStringLiteral("ExportChild.ExportsAndStops"),
        {{"HEDEF", target}, {"BICIM", QString::fromLatin1(c.format)}, {"ASAMA", QString::fromLatin1(c.stage)}});
    ASSERT_TRUE(child.durdu) << child.cikti.toStdString();
    EXPECT_EQ(mvx::test::readBytes(target), "the earlier export, whole");
    // Beside the target at most a temporary file of the save.
    for (const QString& name : QDir(dir.path()).entryList(QDir::Files | QDir::Hidden))
      EXPECT_TRUE(name == QFileInfo(target).fileName() || mvx::io::isSaveLeftover(name)) << name.toStdString();
    // The child's work folder is the user's alone and goes at the next start.
    const QString work = child.bilgi;
    ASSERT_TRUE(QFileInfo(work).isDir()) << work.toStdString();
    EXPECT_EQ(QFileInfo(work).permissions() & kOthers, QFile::Permissions());
    // It lies in the child's own temporary folder, which no one else sweeps.
    EXPECT_TRUE(mvx::io::removeStaleWorkFolders(child.geciciKlasor->path()).contains(work));
  }
}


// Another user of the folder puts a link to the officer's file at the export's name while the export
// is written: the export takes the name's place (the link goes), the officer's file keeps its
// content. A link, FIFO, device or folder there before the export is refused and named.
TEST(ExportLink, ALinkPutAtTheNameIsReplacedNeverWrittenThrough) {
  SamplePayroll r(2);
  r.run();
  for (const ExportFormat& f : exportFormats()) {
    for (const WriteStage stage : {WriteStage::Partial, WriteStage::Complete}) {
      if (stage == WriteStage::Partial && f.id != QLatin1String("pdf")) continue;  // only the PDF tells it
      SCOPED_TRACE(f.id.toStdString() + (stage == WriteStage::Partial ? " partial" : " complete"));
      QTemporaryDir dir, outsideDir;
      const QString outside = outsideDir.filePath(QStringLiteral("memurun_dosyasi.txt"));
      mvx::test::writeBytes(outside, "memurun kendi dosyası");
      const QString target = dir.filePath(QStringLiteral("Banka Listesi.") + f.extension);
      bool planted = false;
      mvx::io::setWriteObserver([&](WriteStage s, const QString& path) {
        if (s != stage || path != target || planted) return;
        QFile::remove(target);
        planted = QFile::link(outside, target);
      });
      QString error;
      const bool written = f.write(r.document(), target, &error);
      mvx::io::setWriteObserver({});
      ASSERT_TRUE(planted);
      EXPECT_TRUE(written) << error.toStdString();
      EXPECT_FALSE(QFileInfo(target).isSymLink());
      EXPECT_GT(QFileInfo(target).size(), 100);
      EXPECT_EQ(mvx::test::readBytes(outside), "memurun kendi dosyası");
    }
  }
}

}  // namespace
