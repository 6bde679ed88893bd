// The marks of the program folder: a lock a copy of the program left where this computer cannot
// judge it (written on another computer, empty, NUL bytes) is named as it records itself and taken
// over only on the officer's word, and only while it is that very lock; one held by a copy running
// here is never taken over; one whose copy is gone on this computer is taken at once.

#include <QLockFile>
#include <QProcess>
#include <QSysInfo>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

#include "common/KlasorKilidi.h"
#include "support/BirakilmisKilit.h"
#include "support/FileTestSupport.h"

#include <sys/stat.h>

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

// The note beside a lock is a file of the shared folder: another user may put a link to a file of
// the officer's, or a FIFO, at its name while the lock is held or left behind. Neither the lock's
// release nor its takeover removes what was put there (it stays as the officer's trace), and the
// file a link points to keeps its content.
TEST(KlasorKilidi, WhatIsPutAtTheNoteStaysWhenTheLockIsReleasedOrTakenOver) {
  struct Konan {
    const char* ad;
    std::function<void(const QString& disarisi, const QString& yer)> koy;
    bool (*hala)(mode_t);
  };
  const std::vector<Konan> konanlar = {
      {"a link to the officer's file", [](const QString& d, const QString& y) { ASSERT_TRUE(QFile::link(d, y)); },
       [](mode_t m) { return S_ISLNK(m); }},
      {"a FIFO",
       [](const QString&, const QString& y) { ASSERT_EQ(::mkfifo(QFile::encodeName(y).constData(), 0600), 0); },
       [](mode_t m) { return S_ISFIFO(m); }},
  };
  const QByteArray kDisaridaki = "memurun kendi dosyası\n";
  for (const Konan& k : konanlar) {
    for (const bool devralinan : {false, true}) {
      SCOPED_TRACE(std::string(k.ad) + (devralinan ? ", a lock left on another computer taken over" : ", released"));
      QTemporaryDir klasor, disari;
      const QString yol = klasor.filePath(QStringLiteral("kurum.lock")), notu = yol + QStringLiteral(".not");
      const QString disarisi = disari.filePath(QStringLiteral("memurun_dosyasi.txt"));
      mvx::test::writeBytes(disarisi, kDisaridaki);
      Kilit kilit(yol, {QStringLiteral("NUVEX")});
      if (devralinan) {
        mvx::test::kilitBirak(yol, BirakilanKilit::BaskaBilgisayar, {QStringLiteral("MEMUR2")});
        QFile::remove(notu);
        k.koy(disarisi, notu);
        ASSERT_EQ(kilit.al(), Kilit::Durum::Belirsiz);
        (void)kilit.devral();
      } else {
        ASSERT_EQ(kilit.al(), Kilit::Durum::Alindi);
        QFile::remove(notu);
        k.koy(disarisi, notu);
      }
      kilit.birak();
      struct stat st {};
      EXPECT_TRUE(::lstat(QFile::encodeName(notu).constData(), &st) == 0 && k.hala(st.st_mode))
          << "what was put at the note stays, as the officer's trace";
      EXPECT_EQ(mvx::test::readBytes(disarisi), kDisaridaki);
    }
  }
}

}  // namespace
