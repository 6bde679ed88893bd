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
                           "SMTPPort=587 \r\nSSLkullan=0 \r\n")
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

// The leave to send the password unencrypted is the user's own setting for the account, never a
// line of the shared file: saved and read back, and a line "AcikSifre=1" another copy writes into
// the file gives no leave.
TEST(EpostaAyarlari, TheLeaveToSendThePasswordUnencryptedIsTheUsersOwn) {
  SahteAnahtarlik anahtarlik;
  QTemporaryDir klasor;
  const QString dosya = Eposta::ayarDosyasi(klasor.path());
  for (const char* izin : {"1", "0", ""}) {
    SCOPED_TRACE(izin);
    Eposta::Ayarlar a = ornek();
    a.AcikSifre = QString::fromLatin1(izin);
    ASSERT_TRUE(Eposta::AyarlariYaz(dosya, a).tamam);
    EXPECT_FALSE(mvx::test::readBytes(dosya).contains("AcikSifre")) << mvx::test::readBytes(dosya).toStdString();
    EXPECT_EQ(Eposta::AyarlariOku(dosya).AcikSifre, QString::fromLatin1(*izin == '1' ? "1" : "0"));
  }
  mvx::test::writeBytes(dosya, mvx::test::readBytes(dosya) + "AcikSifre=1 \r\n");
  EXPECT_EQ(Eposta::AyarlariOku(dosya).AcikSifre, QStringLiteral("0"));
  // Saved again, the older line is blanked.
  ASSERT_TRUE(Eposta::AyarlariYaz(dosya, ornek()).tamam);
  EXPECT_TRUE(mvx::test::readBytes(dosya).contains("\r\nAcikSifre= \r\n"));
}

// The password is released only to the server, port and user it was saved for: settings another
// copy rewrote (or the user changed) find none, and the leave does not follow either.
TEST(EpostaAyarlari, ThePasswordGoesOnlyToTheAccountItWasSavedFor) {
  SahteAnahtarlik anahtarlik;
  QTemporaryDir klasor;
  const QString dosya = Eposta::ayarDosyasi(klasor.path());
  Eposta::Ayarlar a = ornek();
  a.AcikSifre = QStringLiteral("1");
  ASSERT_TRUE(Eposta::AyarlariYaz(dosya, a).tamam);
  ASSERT_EQ(Eposta::AyarlariOku(dosya).UserPass, QStringLiteral("gizli'şifre"));
  const QByteArray kayitli = mvx::test::readBytes(dosya);
  struct Vaka {
    const char* bul;
    const char* yerine;
  } vakalar[] = {{"SMTP= smtp.kurum.gov.tr ", "SMTP=127.0.0.1"},
                 {"SMTPPort=587 ", "SMTPPort=25871 "},
                 {"UserName=ayse ", "UserName=baska "}};
  for (const Vaka& v : vakalar) {
    SCOPED_TRACE(v.yerine);
    QByteArray degismis = kayitli;
    degismis.replace(v.bul, v.yerine);
    ASSERT_NE(degismis, kayitli);
    mvx::test::writeBytes(dosya, degismis + "SSLkullan=0 \r\nAcikSifre=1 \r\n");
    const Eposta::Ayarlar okunan = Eposta::AyarlariOku(dosya);
    EXPECT_TRUE(okunan.UserPass.isEmpty());
    EXPECT_EQ(okunan.AcikSifre, QStringLiteral("0"));
  }
  // The server's name in another letter case is the same server.
  QByteArray buyuk = kayitli;
  buyuk.replace("smtp.kurum.gov.tr", "SMTP.Kurum.gov.tr");
  mvx::test::writeBytes(dosya, buyuk);
  EXPECT_EQ(Eposta::AyarlariOku(dosya).UserPass, QStringLiteral("gizli'şifre"));
  // Saved for another server, the former account's password and leave are forgotten.
  Eposta::Ayarlar yeni = ornek();
  yeni.Smtp = QStringLiteral("posta.baska.gov.tr");
  yeni.UserPass = QStringLiteral("yeni");
  ASSERT_TRUE(Eposta::AyarlariYaz(dosya, yeni).tamam);
  EXPECT_EQ(anahtarlik.kayitlar.values(), QStringList{QStringLiteral("yeni")});
  EXPECT_TRUE(anahtarlik.izinler.isEmpty());
}

// Without a keyring an older file's clear password is kept in memory and leaves the file all the
// same: a shared file never keeps it.
TEST(EpostaAyarlari, WithoutAKeyringAnOlderClearPasswordLeavesTheFileToo) {
  SahteAnahtarlik anahtarlik;
  anahtarlik.var = false;
  QTemporaryDir klasor;
  const QString dosya = Eposta::ayarDosyasi(klasor.path());
  mvx::test::writeBytes(dosya, "[E-Mail Properties]\r\nSmtp=posta.kurum.gov.tr\r\nUserPass=eski \r\n");
  EXPECT_EQ(Eposta::AyarlariOku(dosya).UserPass, QStringLiteral("eski"));
  EXPECT_FALSE(mvx::test::readBytes(dosya).contains("eski"));
  EXPECT_EQ(Eposta::AyarlariOku(dosya).UserPass, QStringLiteral("eski"));
}

// A clear password another copy writes into the shared file never replaces the one the user saved
// for the account (with a keyring or, without one, in memory); it leaves the file all the same.
TEST(EpostaAyarlari, APlantedClearPasswordNeverReplacesTheSavedOne) {
  for (const bool anahtarlikVar : {true, false}) {
    SCOPED_TRACE(anahtarlikVar ? "anahtarlık" : "bellek");
    SahteAnahtarlik anahtarlik;
    anahtarlik.var = anahtarlikVar;
    QTemporaryDir klasor;
    const QString dosya = Eposta::ayarDosyasi(klasor.path());
    ASSERT_TRUE(Eposta::AyarlariYaz(dosya, ornek()).tamam);
    QByteArray icerik = mvx::test::readBytes(dosya);
    icerik.replace("UserPass= \r\n", "UserPass=dikilen \r\n");
    mvx::test::writeBytes(dosya, icerik);
    EXPECT_EQ(Eposta::AyarlariOku(dosya).UserPass, QStringLiteral("gizli'şifre"));
    EXPECT_FALSE(mvx::test::readBytes(dosya).contains("dikilen"));
    EXPECT_EQ(Eposta::AyarlariOku(dosya).UserPass, QStringLiteral("gizli'şifre"));
    if (anahtarlikVar) {
      EXPECT_EQ(anahtarlik.kayitlar.values(), QStringList{QStringLiteral("gizli'şifre")});
    }
  }
}

// Saving on the form confirms the account for the user; any change another copy makes to the
// server, port, SSL, log-in, user name or sender's address leaves it unconfirmed until he confirms
// it; the sender's name shown beside the address is no part of it.
TEST(EpostaAyarlari, TheAccountIsConfirmedByTheUserAndAnyChangeUnconfirmsIt) {
  SahteAnahtarlik anahtarlik;
  QTemporaryDir klasor;
  const QString dosya = Eposta::ayarDosyasi(klasor.path());
  mvx::test::writeBytes(dosya, "[E-Mail Properties]\r\nSMTP=smtp.kurum.gov.tr\r\n");
  EXPECT_FALSE(Eposta::AyarlariOku(dosya).Onayli) << "never confirmed";
  ASSERT_TRUE(Eposta::AyarlariYaz(dosya, ornek()).tamam);
  EXPECT_TRUE(Eposta::AyarlariOku(dosya).Onayli);
  const QByteArray kayitli = mvx::test::readBytes(dosya);
  struct Vaka {
    const char* bul;
    const char* yerine;
    bool onayli;
  } vakalar[] = {{"SMTP= smtp.kurum.gov.tr ", "SMTP=127.0.0.1", false},
                 {"SMTPPort=587 ", "SMTPPort=2525 ", false},
                 {"SSLkullan=0 ", "SSLkullan=1 ", false},
                 {"SMTPAuth=1 ", "SMTPAuth=0 ", false},
                 {"UserName=ayse ", "UserName=baska ", false},
                 {"E-Mail=maas@kurum.gov.tr", "E-Mail=maas@baska.example", false},
                 {"SMTP= smtp.kurum.gov.tr ", "SMTP=SMTP.KURUM.GOV.TR", true},
                 {"AdSoyad=Ayşe Öğretmen", "AdSoyad=Başka Ad", true}};
  for (const Vaka& v : vakalar) {
    SCOPED_TRACE(v.yerine);
    QByteArray degismis = kayitli;
    degismis.replace(v.bul, v.yerine);
    ASSERT_NE(degismis, kayitli);
    mvx::test::writeBytes(dosya, degismis);
    const Eposta::Ayarlar a = Eposta::AyarlariOku(dosya);
    EXPECT_EQ(a.Onayli, v.onayli);
    if (v.onayli) continue;
    Eposta::HesabiOnayla(dosya, a);
    EXPECT_TRUE(Eposta::AyarlariOku(dosya).Onayli);
    mvx::test::writeBytes(dosya, kayitli);
    EXPECT_FALSE(Eposta::AyarlariOku(dosya).Onayli) << "the last confirmed account counts";
    Eposta::HesabiOnayla(dosya, Eposta::AyarlariOku(dosya));
  }
}
