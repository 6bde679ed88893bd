// Where the program keeps its data.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "common/ProgramKlasoru.h"
#include "support/FileTestSupport.h"

namespace {

TEST(ProgramKlasoru, ArgumentThenEnvironmentThenDefault) {
  qputenv("MAVROLIX_KLASOR", "/tmp/ortam_klasoru");
  EXPECT_EQ(mvx::common::programKlasoruSec({QStringLiteral("Mavrolix"), QStringLiteral("--klasor"),
                                            QStringLiteral("/tmp/arguman/")}),
            QStringLiteral("/tmp/arguman"));
  EXPECT_EQ(mvx::common::programKlasoruSec({QStringLiteral("Mavrolix")}), QStringLiteral("/tmp/ortam_klasoru"));
  qunsetenv("MAVROLIX_KLASOR");
  EXPECT_EQ(mvx::common::programKlasoruSec({QStringLiteral("Mavrolix")}),
            QDir::homePath() + QStringLiteral("/.local/share/Mavrolix"));
}

TEST(ProgramKlasoru, MissingFolderIsMadeAndAnUnwritableOneNamed) {
  QTemporaryDir kok;
  const QString yeni = kok.path() + QStringLiteral("/a/b");
  EXPECT_EQ(mvx::common::programKlasoruHazirla(yeni), std::nullopt);
  EXPECT_TRUE(QDir(yeni).exists());
  EXPECT_TRUE(QDir(yeni).isEmpty());  // the write probe leaves nothing behind
  EXPECT_EQ(QFile::permissions(yeni) & (QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::WriteOwner),
            QFileDevice::WriteOwner)
      << "a new program folder is its owner's only";

  mvx::test::LockedFolder kilit(yeni);
  if (!kilit.active()) GTEST_SKIP() << "no way to lock a folder here";
  const auto hata = mvx::common::programKlasoruHazirla(yeni);
  ASSERT_TRUE(hata.has_value());
  EXPECT_TRUE(hata->contains(QDir::toNativeSeparators(yeni)));
  EXPECT_TRUE(hata->contains(QStringLiteral("yazılamıyor")));
}

}  // namespace
