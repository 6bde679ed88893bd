// The marks of the program folder: a lock a copy of the program left where this computer cannot
// judge it (written on another computer, empty, NUL bytes) is named as it records itself and taken
// over only on the officer's word, and only while it is that very lock; one held by a copy running
// here is never taken over; one whose copy is gone on this computer is taken at once.

#include <QLockFile>
#include <QProcess>
#include <QSysInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "common/KlasorKilidi.h"
#include "support/BirakilmisKilit.h"

namespace {

using KlasorKilidi::Kilit;
using mvx::test::BirakilanKilit;

class KlasorKilidiTest : public ::testing::TestWithParam<BirakilanKilit> {
 protected:
  QString yol() const { return klasor_.filePath(QStringLiteral("is.lock")); }
  QTemporaryDir klasor_;
};

TEST_P(KlasorKilidiTest, ALockThisComputerCannotJudgeIsNamedAndTakenOverOnlyWhenStillTheSame) {
  mvx::test::kilitBirak(yol(), GetParam(), {QStringLiteral("MEMUR2")});
  Kilit kilit(yol(), {QStringLiteral("NUVEX")});
  ASSERT_EQ(kilit.al(), Kilit::Durum::Belirsiz);
  const KlasorKilidi::Sahip& s = kilit.sahip();
  EXPECT_TRUE(s.belirsiz());
  EXPECT_EQ(s.kullanici(), "MEMUR2");
  const QString metin = s.metin();
  EXPECT_TRUE(metin.startsWith("MEMUR2 (")) << metin.toStdString();
  EXPECT_TRUE(metin.contains(QFileInfo(yol()).lastModified().toString("dd.MM.yyyy HH:mm") + " tarihinden beri"))
      << metin.toStdString();
  if (GetParam() == BirakilanKilit::BaskaBilgisayar) {
    EXPECT_TRUE(metin.contains("bilgisayar PC2")) << metin.toStdString();
  } else {
    EXPECT_TRUE(metin.contains("dosya boş ya da bozuk")) << metin.toStdString();
  }
  const QString soru = KlasorKilidi::DevralmaSorusu(QStringLiteral("Yedek açma"), s, yol());
  EXPECT_TRUE(soru.startsWith("Yedek açma şu anda yapılamıyor")) << soru.toStdString();
  EXPECT_TRUE(soru.contains(QDir::toNativeSeparators(yol()))) << soru.toStdString();
  EXPECT_TRUE(soru.contains(metin)) << soru.toStdString();
  EXPECT_TRUE(soru.endsWith("Kilit devralınsın mı?")) << soru.toStdString();

  // Another copy took the place meanwhile: its lock is not the one shown, nothing is taken over.
  {
    QFile f(yol());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write("4243\nMavrolix\nPC3\n");
  }
  EXPECT_FALSE(kilit.devral());
  EXPECT_EQ(kilit.al(), Kilit::Durum::Belirsiz);
  EXPECT_TRUE(kilit.devral());
  EXPECT_TRUE(kilit.alindi());
  // Held now: this copy's record and note.
  const KlasorKilidi::Sahip simdi = KlasorKilidi::SahibiOku(yol());
  EXPECT_TRUE(simdi.yasiyor);
  EXPECT_EQ(simdi.kullanici(), "NUVEX");
  kilit.birak();
  EXPECT_FALSE(QFileInfo::exists(yol()));
  EXPECT_FALSE(QFileInfo::exists(yol() + ".not"));
}

INSTANTIATE_TEST_SUITE_P(Kilitler, KlasorKilidiTest,
                         ::testing::Values(BirakilanKilit::BaskaBilgisayar, BirakilanKilit::Bos,
                                           BirakilanKilit::NulBaytlari),
                         [](const auto& i) { return std::string(mvx::test::kilitTuruAdi(i.param)); });

TEST(KlasorKilidi, ALockOfACopyRunningHereIsNamedNeverTakenOverAndOneOfACopyGoneIsTaken) {
  QTemporaryDir klasor;
  const QString yol = klasor.filePath(QStringLiteral("is.lock"));
  {
    Kilit birinci(yol, {QStringLiteral("AYSE")});
    ASSERT_EQ(birinci.al(), Kilit::Durum::Alindi);
    Kilit ikinci(yol);
    EXPECT_EQ(ikinci.al(), Kilit::Durum::Tutuluyor);
    EXPECT_FALSE(ikinci.sahip().belirsiz());
    EXPECT_TRUE(ikinci.sahip().metin().startsWith("AYSE (bilgisayar " + QSysInfo::machineHostName() + ", "))
        << ikinci.sahip().metin().toStdString();
    EXPECT_FALSE(ikinci.devral());
    EXPECT_TRUE(birinci.alindi());
  }
  // The process that wrote it is gone, on this computer.
  QProcess bitmis;
  bitmis.start(QStringLiteral("true"), {});
  ASSERT_TRUE(bitmis.waitForStarted());
  const qint64 olu = bitmis.processId();
  ASSERT_TRUE(bitmis.waitForFinished());
  {
    QFile f(yol);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray::number(olu) + "\nMavrolix\n" + QSysInfo::machineHostName().toUtf8() + "\n");
  }
  Kilit ucuncu(yol);
  EXPECT_EQ(ucuncu.al(), Kilit::Durum::Alindi);
}

}  // namespace
