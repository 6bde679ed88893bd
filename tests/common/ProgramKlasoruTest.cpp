// Where the program keeps its data.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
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

TEST(ProgramKlasoru, TheStartRemovesWhatAKilledProgramLeft) {
  QTemporaryDir klasor, gecici;
  const QDateTime simdi = QDateTime::currentDateTime();
  // A save of NKFS5.INI that never finished, two hours ago.
  mvx::test::writeBytes(klasor.filePath(QStringLiteral("NKFS5.INI")), "imza");
  const QString artik = klasor.filePath(QStringLiteral("NKFS5.INI.QwErTy"));
  mvx::test::writeBytes(artik, "yarım");
  {
    QFile f(artik);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.setFileTime(simdi.addSecs(-7200), QFileDevice::FileModificationTime));
  }
  // The work folder of a program that is gone: its lock names a process that runs no more.
  const QString calisma = gecici.filePath(QStringLiteral("Mavrolix-work-AbCdEf"));
  ASSERT_TRUE(QDir().mkpath(calisma));
  mvx::test::writeBytes(calisma + QStringLiteral("/banka.txt"), "AD SOYAD;IBAN;TUTAR");
  {
    QLockFile kilit(calisma + QStringLiteral("/work.lock"));
    ASSERT_TRUE(kilit.tryLock(0));
    qint64 pid = 0;
    QString makine, uygulama;
    ASSERT_TRUE(kilit.getLockInfo(&pid, &makine, &uygulama));
    kilit.unlock();
    mvx::test::writeBytes(calisma + QStringLiteral("/work.lock"),
                          QStringLiteral("%1\n%2\n%3\n").arg(999999).arg(uygulama, makine).toUtf8());
  }
  const QStringList silinen = mvx::common::yarimKalanlariTemizle(klasor.path(), simdi, gecici.path());
  EXPECT_TRUE(silinen.contains(artik)) << silinen.join(u' ').toStdString();
  EXPECT_TRUE(silinen.contains(calisma)) << silinen.join(u' ').toStdString();
  EXPECT_FALSE(QFileInfo::exists(artik));
  EXPECT_FALSE(QFileInfo::exists(calisma));
  EXPECT_EQ(mvx::test::readBytes(klasor.filePath(QStringLiteral("NKFS5.INI"))), "imza");
}

}  // namespace

// A program that starts itself anew (after a restore) hands the period it was in to the login of
// the new copy: the arguments it was given, "--donem" set to that period (a difference period
// hands over its year alone); the new copy reads it back, and refuses what is no period.
TEST(ProgramKlasoru, ANewStartHandsOverThePeriodItWasIn) {
  using mvx::common::girisDonemiSec;
  using mvx::common::yenidenBaslatmaArgumanlari;
  const QStringList verilen{QStringLiteral("--klasor"), QStringLiteral("/veri/mavrolix")};
  EXPECT_EQ(yenidenBaslatmaArgumanlari(verilen, 2025, 12),
            (QStringList{"--klasor", "/veri/mavrolix", "--donem", "2025-12"}));
  EXPECT_EQ(yenidenBaslatmaArgumanlari({"--donem", "2024-03", "--klasor", "/k"}, 2025, 7),
            (QStringList{"--klasor", "/k", "--donem", "2025-07"}))
      << "an earlier hand-over is replaced";
  EXPECT_EQ(yenidenBaslatmaArgumanlari({}, 2025, 14), (QStringList{"--donem", "2025"}));

  struct Ornek {
    QStringList argumanlar;
    int yil, ay;  // yil 0: none read
  };
  const Ornek ornekler[] = {
      {{"--donem", "2025-12"}, 2025, 12}, {{"--klasor", "/k", "--donem", "2025"}, 2025, 0},
      {{"--donem", "2025-13"}, 0, 0},     {{"--donem", "ARALIK"}, 0, 0},
      {{"--donem"}, 0, 0},                {{"--klasor", "/k"}, 0, 0},
      {{"--donem", "2025-12-01"}, 0, 0},
  };
  for (const Ornek& d : ornekler) {
    SCOPED_TRACE(d.argumanlar.join(u' ').toStdString());
    const auto donem = girisDonemiSec(d.argumanlar);
    ASSERT_EQ(donem.has_value(), d.yil != 0);
    if (donem) {
      EXPECT_EQ(donem->yil, d.yil);
      EXPECT_EQ(donem->ay, d.ay);
    }
  }
}
