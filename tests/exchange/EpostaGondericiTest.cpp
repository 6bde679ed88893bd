// The mail sender: its checks at assignment, the error set reported at the next send, the body's
// normalisation, its settings store, and real sends to a local SMTP server.

#include "exchange/EpostaGonderici.h"

#include "platform/mail/SmtpSink.h"
#include "support/FileTestSupport.h"

#include <QJsonArray>
#include <QSettings>
#include <QTcpServer>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using mvx::test::SmtpSink;

namespace {

// A sender on a settings store of its own (not the user's).
struct Gonderici {
  QTemporaryDir klasor;
  std::shared_ptr<QSettings> depo =
      std::make_shared<QSettings>(klasor.filePath(QStringLiteral("ayar.ini")), QSettings::IniFormat);
  clsSendMAilTLS g{nullptr, depo};
  QStringList olaylar;  // every event, in order

  Gonderici() {
    QObject::connect(&g, &clsSendMAilTLS::SendSuccesful, [this] { olaylar << QStringLiteral("SendSuccesful"); });
    QObject::connect(&g, &clsSendMAilTLS::SendFailed,
                     [this](const QString& a) { olaylar << QStringLiteral("SendFailed:") + a; });
    QObject::connect(&g, &clsSendMAilTLS::Status, [this](const QString& s) { olaylar << QStringLiteral("Status:") + s; });
    QObject::connect(&g, &clsSendMAilTLS::Progress,
                     [this](int p) { olaylar << QStringLiteral("Progress:") + QString::number(p); });
  }

  // Configured as the bulk mail form does, on the local server (a plain one: the officer allowed
  // an unencrypted dialogue with it).
  void sunucuya(const SmtpSink& sink) {
    g.setAllowUnencrypted(true);
    g.setSMTPHostValidation(3);
    g.setDelimiter(QStringLiteral(";"));
    g.setSMTPHost(QStringLiteral("127.0.0.1"));
    g.setSMTPPort(sink.port());
    g.setfrom(QStringLiteral("maas@kurum.gov.tr"));
  }
};

}  // namespace

TEST(EpostaGonderici, AddressTestFollowsTheDomainList) {
  Gonderici t;
  struct Vaka {
    const char* adres;
    bool gecer;
  };
  const Vaka vakalar[] = {
      {"okul@meb.gov.tr", true},       {"a@b@meb.gov.tr", false},  {"@meb.gov.tr", true},
      {"okul@meb.gov.tr;", false},     {"", true},                 {"a@239.1.255.0", true},
      {"a@240.1.1.1", false},          {"a@256.1.1.1", false},     {"a@kurum.co", true},
      {"a@kurum.om", true},            {"a@kurum", false},         {"a@kurum.xq", false},
      {"a@b.com;c@d.net", true},       {"a@b.com;c@d", false},     {"okul", false},
      {"a@ kurum.com.tr ", true},
  };
  for (const Vaka& v : vakalar)
    EXPECT_EQ(t.g.IsValidEmailAddress(QString::fromUtf8(v.adres)), v.gecer) << v.adres;
  t.g.setEmailAddressValidation(0);
  EXPECT_TRUE(t.g.IsValidEmailAddress(QStringLiteral("okul")));
}

TEST(EpostaGonderici, AssignmentsQueueAndRemoveTheirErrors) {
  Gonderici t;
  t.g.setSMTPPort(0);
  EXPECT_EQ(t.g.SMTPPort(), 25);
  t.g.setSMTPPort(70000);
  EXPECT_EQ(t.g.bekleyenHatalar(), QStringList{clsSendMAilTLS::kHataliPort});
  t.g.setSMTPPort(587);
  EXPECT_EQ(t.g.SMTPPort(), 587);
  EXPECT_TRUE(t.g.bekleyenHatalar().isEmpty());

  // An invalid sender and then a valid recipient: the shared text is gone.
  t.g.setfrom(QStringLiteral("gonderen"));
  EXPECT_EQ(t.g.from(), QStringLiteral("gonderen"));
  EXPECT_EQ(t.g.bekleyenHatalar(), QStringList{clsSendMAilTLS::kHataliAdres});
  t.g.setRecipient(QStringLiteral(" okul@meb.gov.tr\t"));
  EXPECT_TRUE(t.g.bekleyenHatalar().isEmpty());
  EXPECT_EQ(t.g.Recipient(), QStringLiteral("okul@meb.gov.tr"));

  // A server name that does not resolve keeps the one held; one that resolves is taken trimmed.
  t.g.setSMTPHost(QStringLiteral(" 127.0.0.1 "));
  EXPECT_EQ(t.g.SMTPHost(), QStringLiteral("127.0.0.1"));
  t.g.setSMTPHost(QStringLiteral("sunucu.invalid"));
  EXPECT_EQ(t.g.SMTPHost(), QStringLiteral("127.0.0.1"));
  EXPECT_EQ(t.g.bekleyenHatalar(), QStringList{clsSendMAilTLS::kHataliSunucu});
  t.g.setSMTPHostValidation(1);  // the held name is tested again: a bare address passes as IPv4
  EXPECT_TRUE(t.g.bekleyenHatalar().isEmpty());
  t.g.setSMTPHost(QStringLiteral("posta"));  // no dot: fails the domain test
  EXPECT_EQ(t.g.bekleyenHatalar(), QStringList{clsSendMAilTLS::kHataliSunucu});
  t.g.setSMTPHost(QString());
  EXPECT_TRUE(t.g.bekleyenHatalar().isEmpty());

  t.g.setAttachment(QStringLiteral("/yok/dosya.pdf"));
  EXPECT_EQ(t.g.bekleyenHatalar(), QStringList{clsSendMAilTLS::kDosyaYok});
  t.g.setConnectRetry(21);
  t.g.setConnectTimeout(0);
  t.g.setMaxRecipients(-5);
  t.g.setDelimiter(QStringLiteral(",;"));
  EXPECT_EQ(t.g.ConnectRetry(), 4);
  EXPECT_EQ(t.g.ConnectTimeout(), 40);
  EXPECT_EQ(t.g.MaxRecipients(), 5);
  EXPECT_EQ(t.g.Delimiter(), QStringLiteral(","));
}

TEST(EpostaGonderici, SendReportsEveryWaitingErrorOnceAndSendsNothing) {
  {
    Gonderici t;  // nothing assigned: no sender, no recipient
    t.g.Send();
    EXPECT_EQ(t.olaylar, QStringList{QStringLiteral("SendFailed:Hatalı E-Posta Adresi !!\r\n")});
    t.olaylar.clear();
    t.g.Send();  // the report emptied the set; the same checks find the same fault again
    EXPECT_EQ(t.olaylar.size(), 1);
  }
  {
    Gonderici t;
    t.g.setSMTPPort(0);
    t.g.setfrom(QStringLiteral("maas@kurum.gov.tr"));
    t.g.setRecipient(QStringLiteral("a@b.com;c@d.com"));
    t.g.setMaxRecipients(1);
    t.g.setAsHTML(true);
    t.g.setEncodeType(1);
    t.g.Send();
    EXPECT_EQ(t.olaylar,
              QStringList{QStringLiteral("SendFailed:Mail Server Portu Hatalıdır. (465,587,25,...)\r\n"
                                         "Sending HTML requires MIME encoding\r\n"
                                         "Çok Fazla Kullanıcıya EMail Gönderiliyor.\r\n")});
  }
}

TEST(EpostaGonderici, BodyIsNormalisedAndGoesOutWithoutTheAddedDots) {
  Gonderici t;
  t.g.setMessage(QStringLiteral(".bir\r\niki\r\n..üç"));
  EXPECT_EQ(t.g.Message(), QStringLiteral("..bir\r\niki\r\n...üç"));
  EXPECT_EQ(t.g.gonderilecekGovde(), QStringLiteral(".bir\r\niki\r\n..üç"));
  t.g.setMessage(QStringLiteral(".a\rb\nc"));  // no CR LF: lines end at CR
  EXPECT_EQ(t.g.Message(), QStringLiteral("..a\rb\nc"));
  // A long line is cut at its last blank within 998 characters, the blank kept with its piece.
  const QString uzun = QString(990, u'x') + QStringLiteral(" ") + QString(20, u'y');
  t.g.setMessage(uzun);
  EXPECT_EQ(t.g.Message(), QString(990, u'x') + QStringLiteral(" \r\n") + QString(20, u'y'));
  t.g.setMessage(QString(2000, u'z'));
  EXPECT_EQ(t.g.Message(), QString(998, u'z') + QStringLiteral("\r\n") + QString(998, u'z') + QStringLiteral("\r\n") +
                               QString(4, u'z'));
  t.g.setMessage(QString());
  EXPECT_TRUE(t.g.Message().isEmpty());
}

TEST(EpostaGonderici, HelpersDecodeAndName) {
  EXPECT_EQ(clsSendMAilTLS::DecodeBase64String(QStringLiteral("TWFhxZ8=")), QString::fromLatin1("Maa\xc5\x9f"));
  EXPECT_EQ(clsSendMAilTLS::DecodeBase64String(QStringLiteral("YWJj")), QStringLiteral("abc"));
  EXPECT_EQ(clsSendMAilTLS::DecodeBase64String(QStringLiteral("YW==")), QStringLiteral("a"));
  EXPECT_EQ(clsSendMAilTLS::DecodeBase64String(QStringLiteral("YW J j")), QString());
  EXPECT_EQ(clsSendMAilTLS::GetContentType(QStringLiteral("Bordro1.PDF"), QStringLiteral("x/y")),
            QStringLiteral("application/pdf"));
  EXPECT_EQ(clsSendMAilTLS::GetContentType(QStringLiteral("dosya.qqqzz"), QStringLiteral("x/y")), QStringLiteral("x/y"));
  EXPECT_EQ(clsSendMAilTLS::GetIPAddress(QStringLiteral(" 127.0.0.1 ")), QStringLiteral("127.0.0.1"));
  EXPECT_TRUE(clsSendMAilTLS::GetIPAddress(QStringLiteral("sunucu.invalid")).isEmpty());
  EXPECT_FALSE(clsSendMAilTLS::GetIPHost().isEmpty());
}

// With persistent settings on, the configuration is kept for the next instance, the password never.
TEST(EpostaGonderici, PersistentSettingsKeepAllButThePassword) {
  QTemporaryDir klasor;
  auto depo = std::make_shared<QSettings>(klasor.filePath(QStringLiteral("ayar.ini")), QSettings::IniFormat);
  {
    clsSendMAilTLS g(nullptr, depo);
    g.setPersistentSettings(true);
    g.setSMTPHost(QStringLiteral("127.0.0.1"));
    g.setSMTPPort(2525);
    g.setfrom(QStringLiteral("maas@kurum.gov.tr"));
    g.setUsername(QStringLiteral("kurum"));
    g.setPassword(QStringLiteral("gizli-şifre"));
    g.setUseAuthentication(true);
  }
  depo->sync();
  EXPECT_EQ(depo->value(QStringLiteral("Settings/UseAuthentication")).toInt(), -1);
  EXPECT_FALSE(mvx::test::readBytes(klasor.filePath(QStringLiteral("ayar.ini"))).contains("gizli"));
  clsSendMAilTLS g(nullptr, depo);
  EXPECT_EQ(g.SMTPHost(), QStringLiteral("127.0.0.1"));
  EXPECT_EQ(g.SMTPPort(), 2525);
  EXPECT_EQ(g.from(), QStringLiteral("maas@kurum.gov.tr"));
  EXPECT_EQ(g.Username(), QStringLiteral("kurum"));
  EXPECT_TRUE(g.UseAuthentication());
  EXPECT_TRUE(g.Password().isEmpty());
  // Off (the default): a fresh instance has the defaults.
  QTemporaryDir bos;
  clsSendMAilTLS yeni(nullptr, std::make_shared<QSettings>(bos.filePath(QStringLiteral("a.ini")), QSettings::IniFormat));
  EXPECT_EQ(yeni.SMTPPort(), 25);
  EXPECT_TRUE(yeni.SMTPHost().isEmpty());
}

// Two recipients, the second refused: the first has its message, SendFailed carries the failure only.
TEST(EpostaGondericiSunucu, SecondRecipientRefusedAfterTheFirstWasSent) {
  SmtpSink::Options o;
  o.refuse = {QStringLiteral("red@meb.gov.tr")};
  SmtpSink sink(o);
  ASSERT_TRUE(sink.started());
  Gonderici t;
  t.sunucuya(sink);
  t.g.setRecipient(QStringLiteral("okul@meb.gov.tr;red@meb.gov.tr"));
  t.g.setSubject(QStringLiteral("Maaş Bordrosu"));
  t.g.Send();
  ASSERT_EQ(sink.messageFiles().size(), 1);
  EXPECT_TRUE(sink.envelope(0).contains(QStringLiteral("RCPT TO okul@meb.gov.tr")));
  ASSERT_EQ(t.olaylar.size(), 1);
  // In Turkish, naming the server and its port, the mail library's text on the next line.
  EXPECT_TRUE(t.olaylar.at(0).startsWith(
      QStringLiteral("SendFailed:Eksik veya Geçersiz E-mail Adresi (sunucu: 127.0.0.1, port: %1)\n").arg(sink.port())))
      << t.olaylar.at(0).toStdString();
  EXPECT_GT(t.olaylar.at(0).section(u'\n', 1).trimmed().size(), 0) << "the library's own text";
  EXPECT_TRUE(t.olaylar.at(0).endsWith(QStringLiteral("\r\n")));
  EXPECT_EQ(t.olaylar.at(0).count(QStringLiteral("\r\n")), 1);
}

// Two sends in a row: each message carries only the attachments of its own send.
TEST(EpostaGondericiSunucu, EachSendCarriesItsOwnAttachments) {
  SmtpSink sink({});
  ASSERT_TRUE(sink.started());
  QTemporaryDir dosyalar;
  const QString a = dosyalar.filePath(QStringLiteral("Bordro1.PDF"));
  const QString b = dosyalar.filePath(QStringLiteral("Sendika 5.PDF"));
  mvx::test::writeBytes(a, "%PDF-a");
  mvx::test::writeBytes(b, "%PDF-b");
  Gonderici t;
  t.sunucuya(sink);
  t.g.setSubject(QStringLiteral("Maaş Bordrosu"));
  t.g.setMessage(QStringLiteral("."));
  t.g.setRecipient(QStringLiteral("okul@meb.gov.tr"));
  t.g.setAttachment(a);
  t.g.Send();
  t.g.setAttachment(b);
  t.g.Send();
  EXPECT_EQ(t.olaylar, (QStringList{QStringLiteral("Progress:100"), QStringLiteral("Status:Transmission Complete..."),
                                    QStringLiteral("SendSuccesful"), QStringLiteral("Progress:100"),
                                    QStringLiteral("Status:Transmission Complete..."), QStringLiteral("SendSuccesful")}));
  ASSERT_EQ(sink.messageFiles().size(), 2);
  const QJsonObject bir = mvx::test::decodeMail(sink.messageFiles().at(0));
  const QJsonObject iki = mvx::test::decodeMail(sink.messageFiles().at(1));
  EXPECT_EQ(bir.value(QStringLiteral("subject")).toString(), QStringLiteral("Maaş Bordrosu"));
  EXPECT_EQ(bir.value(QStringLiteral("body")).toString().trimmed(), QStringLiteral("."));
  const QJsonArray ekBir = bir.value(QStringLiteral("attachments")).toArray();
  const QJsonArray ekIki = iki.value(QStringLiteral("attachments")).toArray();
  ASSERT_EQ(ekBir.size(), 1);
  ASSERT_EQ(ekIki.size(), 1);
  EXPECT_EQ(ekBir.at(0)[QStringLiteral("filename")].toString(), QStringLiteral("Bordro1.PDF"));
  EXPECT_EQ(ekBir.at(0)[QStringLiteral("type")].toString(), QStringLiteral("application/pdf"));
  EXPECT_EQ(ekIki.at(0)[QStringLiteral("filename")].toString(), QStringLiteral("Sendika 5.PDF"));
  EXPECT_EQ(QByteArray::fromHex(ekIki.at(0)[QStringLiteral("data")].toString().toLatin1()), QByteArray("%PDF-b"));
}

// Real failures come back in the words the bulk mail form translates.
TEST(EpostaGondericiSunucu, FailuresCarryTheFormsPhrases) {
  QTemporaryDir dosyalar;
  const QString ek = dosyalar.filePath(QStringLiteral("Bordro1.PDF"));
  mvx::test::writeBytes(ek, "%PDF");
  QTcpServer sessiz;  // accepts and never greets
  ASSERT_TRUE(sessiz.listen(QHostAddress::LocalHost, 0));
  SmtpSink::Options o;
  o.refuseSender = {QStringLiteral("yasak@kurum.gov.tr")};
  SmtpSink sink(o);
  ASSERT_TRUE(sink.started());
  struct Vaka {
    const char* ad;
    std::function<void(Gonderici&)> hazirla;
    QString ifade;
  };
  const std::vector<Vaka> vakalar = {
      {"timeout",
       [&](Gonderici& t) {
         t.g.setSMTPPort(sessiz.serverPort());
         t.g.setTasiyici([](mvx::mail::Settings s, const mvx::mail::Message& m) {
           s.responseTimeoutSeconds = 1;
           return mvx::mail::send(s, m);
         });
       },
       QStringLiteral("Zaman Aşımı. SMTP Yanıt Vermedi (sunucu: 127.0.0.1, port: ")},
      {"resolve",
       [](Gonderici& t) {
         t.g.setSMTPHostValidation(0);
         t.g.setSMTPHost(QStringLiteral("sunucu.invalid"));
       },
       QStringLiteral("Geçersiz Sunucu Adı (sunucu: sunucu.invalid, port: ")},
      {"sender", [](Gonderici& t) { t.g.setfrom(QStringLiteral("yasak@kurum.gov.tr")); },
       QStringLiteral("Eksik veya Geçersiz Gönderen E-mail Adresi (sunucu: 127.0.0.1, port: ")},
      {"file", [&](Gonderici& t) { QFile::remove(ek); }, QStringLiteral("Eklemeye Çalıştığınız Dosya Bulunamadı (sunucu: 127.0.0.1, port: ")},
  };
  for (const Vaka& v : vakalar) {
    SCOPED_TRACE(v.ad);
    mvx::test::writeBytes(ek, "%PDF");
    Gonderici t;
    t.sunucuya(sink);
    t.g.setRecipient(QStringLiteral("okul@meb.gov.tr"));
    t.g.setAttachment(ek);
    v.hazirla(t);
    t.g.Send();
    ASSERT_EQ(t.olaylar.size(), 1);
    EXPECT_TRUE(t.olaylar.at(0).startsWith(QStringLiteral("SendFailed:") + v.ifade)) << t.olaylar.at(0).toStdString();
  }
  EXPECT_TRUE(sink.messageFiles().isEmpty());
}

// An echo of the local address: its reply comes from that address with the 32 bytes sent. Where
// neither a ping socket nor a raw one may be opened, Ping says false and the test has nothing to see.
TEST(EpostaGonderici, PingOfTheLocalAddress) {
  QString adres = QStringLiteral("127.0.0.1"), sure, boyut;
  bool esit = false;
  if (!clsSendMAilTLS::Ping(adres, sure, boyut, esit)) GTEST_SKIP() << "no right to send an echo here";
  EXPECT_EQ(adres, QStringLiteral("127.0.0.1"));
  EXPECT_EQ(boyut, QStringLiteral("32 bytes"));
  EXPECT_TRUE(esit);
  bool ok = false;
  EXPECT_GE(sure.toInt(&ok), 0);
  EXPECT_TRUE(ok);
  QString yok = QStringLiteral("sunucu.invalid");
  EXPECT_FALSE(clsSendMAilTLS::Ping(yok, sure, boyut, esit));
}
