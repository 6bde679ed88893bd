// The mail account's file: the keys in the settings form's order, the trailing blanks, the
// password kept in the keyring (or in memory without one), never in the file, the officer's leave
// to send it unencrypted.

#include "exchange/EpostaAyarlari.h"

#include "SahteAnahtarlik.h"
#include "support/FileTestSupport.h"

#include <QHash>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using mvx::test::SahteAnahtarlik;

namespace {

Eposta::Ayarlar ornek() {
  Eposta::Ayarlar a;
  a.Smtp = QStringLiteral(" smtp.kurum.gov.tr ");
  a.AdSoyad = QStringLiteral("Ayşe Öğretmen");
  a.EMail = QStringLiteral("maas@kurum.gov.tr");
  a.UserName = QStringLiteral("ayse");
  a.UserPass = QStringLiteral("gizli'şifre");
  a.SMTPAuth = QStringLiteral("1");
  a.SMTPPort = QString();
  a.SSLkullan = QStringLiteral("0");
  return a;
}

}  // namespace

TEST(EpostaAyarlari, ANewFileHoldsTheKeysInOrderAndNoPassword) {
  SahteAnahtarlik anahtarlik;
  QTemporaryDir klasor;
  const QString dosya = Eposta::ayarDosyasi(klasor.path());
  EXPECT_TRUE(Eposta::AyarlariOku(dosya).Smtp.isEmpty());
  const Eposta::KayitSonucu k = Eposta::AyarlariYaz(dosya, ornek());
  ASSERT_TRUE(k.tamam) << k.hata.toStdString();
  EXPECT_EQ(k.sifreYeri, Eposta::SifreYeri::Anahtarlik);
  EXPECT_EQ(mvx::test::readBytes(dosya),
            QStringLiteral("[E-Mail Properties]\r\nSMTP= smtp.kurum.gov.tr \r\nAdSoyad=Ayşe Öğretmen\r\n"
                           "E-Mail=maas@kurum.gov.tr\r\nUserName=ayse \r\nUserPass= \r\nSMTPAuth=1 \r\n"
                           "SMTPPort=587 \r\nSSLkullan=0 \r\nAcikSifre=0 \r\n")
                .toUtf8());
  EXPECT_EQ(anahtarlik.kayitlar.size(), 1);
  const Eposta::Ayarlar geri = Eposta::AyarlariOku(dosya);
  EXPECT_EQ(geri.Smtp, QStringLiteral("smtp.kurum.gov.tr"));
  EXPECT_EQ(geri.UserName, QStringLiteral("ayse"));
  EXPECT_EQ(geri.UserPass, QStringLiteral("gizli'şifre"));
  EXPECT_EQ(geri.SMTPPort, QStringLiteral("587"));
  EXPECT_EQ(geri.SMTPAuth, QStringLiteral("1"));

  // Emptying the user name and the password: one blank in the file, the keyring entry gone.
  Eposta::Ayarlar bos = ornek();
  bos.UserName.clear();
  bos.UserPass.clear();
  ASSERT_TRUE(Eposta::AyarlariYaz(dosya, bos).tamam);
  EXPECT_TRUE(mvx::test::readBytes(dosya).contains("\r\nUserName= \r\n"));
  EXPECT_TRUE(Eposta::AyarlariOku(dosya).UserName.isEmpty());
  EXPECT_TRUE(Eposta::AyarlariOku(dosya).UserPass.isEmpty());
  EXPECT_TRUE(anahtarlik.kayitlar.isEmpty());
}

// An older file with the password in clear: used, and moved to the keyring as soon as it is read.
TEST(EpostaAyarlari, AClearPasswordIsMovedToTheKeyringAtTheFirstRead) {
  SahteAnahtarlik anahtarlik;
  QTemporaryDir klasor;
  const QString dosya = Eposta::ayarDosyasi(klasor.path());
  mvx::test::writeBytes(dosya, "[E-Mail Properties]\r\nSmtp=posta.kurum.gov.tr\r\nUserPass=eski \r\nSMTPPORT=25 \r\n");
  Eposta::Ayarlar a = Eposta::AyarlariOku(dosya);
  EXPECT_EQ(a.Smtp, QStringLiteral("posta.kurum.gov.tr"));
  EXPECT_EQ(a.UserPass, QStringLiteral("eski"));
  EXPECT_EQ(a.SMTPPort, QStringLiteral("25"));
  EXPECT_FALSE(mvx::test::readBytes(dosya).contains("eski")) << "still in the file after the first read";
  EXPECT_EQ(anahtarlik.kayitlar.values(), QStringList{QStringLiteral("eski")});
  EXPECT_EQ(Eposta::AyarlariOku(dosya).UserPass, QStringLiteral("eski"));
  EXPECT_EQ(Eposta::AyarlariOku(dosya).Smtp, QStringLiteral("posta.kurum.gov.tr"));
  ASSERT_TRUE(Eposta::AyarlariYaz(dosya, a).tamam);
  EXPECT_FALSE(mvx::test::readBytes(dosya).contains("eski"));
  EXPECT_EQ(Eposta::AyarlariOku(dosya).UserPass, QStringLiteral("eski"));
  EXPECT_EQ(anahtarlik.kayitlar.values(), QStringList{QStringLiteral("eski")});
}

// Without a keyring the password lives in memory only: the file never holds it.
TEST(EpostaAyarlari, WithoutAKeyringThePasswordStaysInMemory) {
  SahteAnahtarlik anahtarlik;
  anahtarlik.var = false;
  QTemporaryDir klasor;
  const QString dosya = Eposta::ayarDosyasi(klasor.path());
  const Eposta::KayitSonucu k = Eposta::AyarlariYaz(dosya, ornek());
  ASSERT_TRUE(k.tamam);
  EXPECT_EQ(k.sifreYeri, Eposta::SifreYeri::Bellek);
  EXPECT_FALSE(mvx::test::readBytes(dosya).contains("gizli"));
  EXPECT_EQ(Eposta::AyarlariOku(dosya).UserPass, QStringLiteral("gizli'şifre"));
  Eposta::BellektekiSifreleriUnut();  // the program ended
  EXPECT_TRUE(Eposta::AyarlariOku(dosya).UserPass.isEmpty());
}

TEST(EpostaAyarlari, ValuesAreReadUpTo254Characters) {
  SahteAnahtarlik anahtarlik;
  QTemporaryDir klasor;
  const QString dosya = Eposta::ayarDosyasi(klasor.path());
  mvx::test::writeBytes(dosya, "[E-Mail Properties]\r\nAdSoyad=" + QByteArray(300, 'a') + "\r\n");
  EXPECT_EQ(Eposta::AyarlariOku(dosya).AdSoyad.size(), 254);
}

// The leave to send the password unencrypted is kept as "1" or "0" and read back; an older file
// without the key reads it off.
TEST(EpostaAyarlari, TheLeaveToSendThePasswordUnencryptedIsSavedAndReadBack) {
  SahteAnahtarlik anahtarlik;
  struct Vaka {
    const char* yazilan;   // the value written; nullptr: a file of an older version, without the key
    const char* dosyada;   // the line in the file
    const char* okunan;
  };
  const Vaka vakalar[] = {{"1", "\r\nAcikSifre=1 \r\n", "1"},
                          {"0", "\r\nAcikSifre=0 \r\n", "0"},
                          {"", "\r\nAcikSifre=0 \r\n", "0"},
                          {nullptr, nullptr, ""}};
  for (const Vaka& v : vakalar) {
    SCOPED_TRACE(v.yazilan ? v.yazilan : "eski dosya");
    QTemporaryDir klasor;
    const QString dosya = Eposta::ayarDosyasi(klasor.path());
    if (v.yazilan) {
      Eposta::Ayarlar a = ornek();
      a.AcikSifre = QString::fromLatin1(v.yazilan);
      ASSERT_TRUE(Eposta::AyarlariYaz(dosya, a).tamam);
      EXPECT_TRUE(mvx::test::readBytes(dosya).contains(v.dosyada)) << mvx::test::readBytes(dosya).toStdString();
    } else {
      mvx::test::writeBytes(dosya, "[E-Mail Properties]\r\nSMTP=posta.kurum.gov.tr\r\nSSLkullan=0 \r\n");
    }
    EXPECT_EQ(Eposta::AyarlariOku(dosya).AcikSifre, QString::fromLatin1(v.okunan));
  }
}
