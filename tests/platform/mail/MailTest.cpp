// Sending through libcurl to a local SMTP server: the three security modes, log-in, the failures
// a caller must tell apart, and header values that try to add headers of their own.

#include "platform/mail/Mail.h"

#include "support/FileTestSupport.h"
#include "platform/mail/SmtpSink.h"

#include <QJsonArray>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace mvx::mail;
using mvx::test::SmtpSink;

namespace {

Settings settingsFor(const SmtpSink& sink, Security security) {
  Settings s;
  s.host = QStringLiteral("127.0.0.1");
  s.port = sink.port();
  s.security = security;
  s.allowUnencrypted = security == Security::Plain;  // the plain sink speaks no TLS
  s.caFile = mvx::test::testCertificates().caFile;
  return s;
}

Message simpleMessage() {
  Message m;
  m.fromAddress = QStringLiteral("maas@kurum.gov.tr");
  m.fromName = QStringLiteral("Maaş Bürosu");
  m.toAddress = QStringLiteral("okul@meb.gov.tr");
  m.toName = QStringLiteral("Atatürk İlkokulu");
  m.subject = QStringLiteral("Maaş Bordrosu");
  m.body = QStringLiteral("Ekte bu ayın bordrosu vardır.");
  return m;
}

}  // namespace

TEST(MailHeaders, CrAndLfAreRemovedAndNonAsciiIsEncoded) {
  EXPECT_EQ(headerSafe(QStringLiteral("a\r\nBcc: x@y\rz\n")), QStringLiteral("aBcc: x@yz"));
  EXPECT_EQ(encodedWords(QStringLiteral("Payroll")), QByteArray("Payroll"));
  EXPECT_EQ(encodedWords(QStringLiteral("Maaş")), QByteArray("=?UTF-8?B?TWFhxZ8=?="));
  // A long Turkish subject is cut into words of whole characters, each within 75 characters.
  const QByteArray words = encodedWords(QString(40, QChar(0x015F)));
  for (const QByteArray& w : words.split(' ')) EXPECT_LE(w.size(), 75) << w.constData();
  EXPECT_EQ(words.split(' ').size(), 2);
  EXPECT_EQ(rfc2231Filename(QStringLiteral("Maaş Bordrosu.pdf")),
            QByteArray("filename*=UTF-8''Maa%C5%9F%20Bordrosu.pdf"));
  EXPECT_EQ(mailbox(QStringLiteral("A \"B\""), QStringLiteral(" a@b.c ")), QByteArray("\"A \\\"B\\\"\" <a@b.c>"));
}

TEST(MailSecurity, SslOnPort465IsImplicitElseStartTls) {
  EXPECT_EQ(securityFor(false, 465), Security::Plain);
  EXPECT_EQ(securityFor(true, 465), Security::ImplicitTls);
  EXPECT_EQ(securityFor(true, 587), Security::StartTls);
  EXPECT_EQ(securityFor(true, 25), Security::StartTls);
}

// Each mode delivers a message whose Turkish texts and attachment decode back whole.
TEST(MailDelivery, EachModeDeliversAWholeMessage) {
  struct Case {
    const char* mode;
    Security security;
    bool logIn;
  };
  const Case cases[] = {{"plain", Security::Plain, false},
                        {"starttls", Security::StartTls, true},
                        {"tls", Security::ImplicitTls, true}};
  QTemporaryDir files;
  const QString pdf = files.filePath(QStringLiteral("Bordro1.PDF"));
  QByteArray bytes("%PDF-1.4\n");
  for (int i = 0; i < 3000; ++i) bytes += char(i * 7);
  mvx::test::writeBytes(pdf, bytes);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    SmtpSink::Options o;
    o.mode = QString::fromLatin1(c.mode);
    if (c.logIn) {
      o.user = QStringLiteral("kurum");
      o.password = QStringLiteral("şifre'1");
    }
    SmtpSink sink(o);
    ASSERT_TRUE(sink.started()) << sink.errorOutput().toStdString();
    Settings s = settingsFor(sink, c.security);
    s.logIn = c.logIn;
    s.userName = o.user;
    s.password = o.password;
    Message m = simpleMessage();
    m.attachments = {{pdf, QStringLiteral("Maaş Bordrosu Ocak.pdf"), QStringLiteral("application/pdf")}};
    const Result r = send(s, m);
    ASSERT_TRUE(r.ok) << r.curlCode << ' ' << r.text.toStdString();
    ASSERT_EQ(sink.messageFiles().size(), 1);
    EXPECT_EQ(sink.envelope(0), QStringLiteral("MAIL FROM maas@kurum.gov.tr\nRCPT TO okul@meb.gov.tr\n"));
    const QJsonObject d = mvx::test::decodeMail(sink.messageFiles().at(0));
    EXPECT_EQ(d.value(QStringLiteral("subject")).toString(), QStringLiteral("Maaş Bordrosu"));
    EXPECT_EQ(d.value(QStringLiteral("from")).toString(), QStringLiteral("Maaş Bürosu <maas@kurum.gov.tr>"));
    EXPECT_EQ(d.value(QStringLiteral("to")).toString(), QStringLiteral("Atatürk İlkokulu <okul@meb.gov.tr>"));
    EXPECT_EQ(d.value(QStringLiteral("body")).toString().trimmed(), QStringLiteral("Ekte bu ayın bordrosu vardır."));
    const QJsonArray a = d.value(QStringLiteral("attachments")).toArray();
    ASSERT_EQ(a.size(), 1);
    EXPECT_EQ(a.at(0)[QStringLiteral("filename")].toString(), QStringLiteral("Maaş Bordrosu Ocak.pdf"));
    EXPECT_EQ(a.at(0)[QStringLiteral("type")].toString(), QStringLiteral("application/pdf"));
    EXPECT_EQ(QByteArray::fromHex(a.at(0)[QStringLiteral("data")].toString().toLatin1()), bytes);
    const QJsonArray h = d.value(QStringLiteral("headers")).toArray();
    EXPECT_TRUE(h.contains(QStringLiteral("Date")));
    EXPECT_TRUE(h.contains(QStringLiteral("Message-ID")));
    EXPECT_EQ(d.value(QStringLiteral("defects")).toInt(), 0);
  }
}

// Without SSL ticked the dialogue is still upgraded when the server offers STARTTLS; a server that
// does not offer it gets nothing, neither the message nor a password, log-in or not, unless the
// officer allowed that server an unencrypted dialogue.
TEST(MailSecurity, WithoutSslStartTlsIsUsedWhenOfferedAndNothingGoesInClearUnlessAllowed) {
  struct Case {
    const char* mode;
    bool logIn;
    bool allowClear;
    bool delivered;
  };
  const Case cases[] = {{"starttls", true, false, true},  // the sink refuses a dialogue that is not upgraded
                        {"starttls", false, false, true},
                        {"plain", true, false, false},
                        {"plain", false, false, false},
                        {"plain", true, true, true},
                        {"plain", false, true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.mode) + (c.logIn ? " log-in" : "") + (c.allowClear ? " clear allowed" : ""));
    SmtpSink::Options o;
    o.mode = QString::fromLatin1(c.mode);
    if (c.logIn) {
      o.user = QStringLiteral("kurum");
      o.password = QStringLiteral("şifre'1");
    }
    SmtpSink sink(o);
    ASSERT_TRUE(sink.started()) << sink.errorOutput().toStdString();
    Settings s = settingsFor(sink, securityFor(false, sink.port()));
    s.logIn = c.logIn;
    s.userName = o.user;
    s.password = o.password;
    s.allowUnencrypted = c.allowClear;
    const Result r = send(s, simpleMessage());
    EXPECT_EQ(r.ok, c.delivered) << r.curlCode << ' ' << r.text.toStdString();
    EXPECT_EQ(sink.messageFiles().size(), c.delivered ? 1 : 0);
    if (!c.delivered) {
      EXPECT_EQ(r.curlCode, kTlsRequired) << r.text.toStdString();
    }
  }
}

// Lines that start with a dot reach the reader as written (the transport stuffs and the server
// unstuffs them); a lone dot does not end the message early.
TEST(MailDelivery, DotLinesArriveAsWritten) {
  SmtpSink sink({});
  ASSERT_TRUE(sink.started());
  Message m = simpleMessage();
  m.body = QStringLiteral("birinci\r\n.\r\n..iki\r\n.son");
  ASSERT_TRUE(send(settingsFor(sink, Security::Plain), m).ok);
  const QJsonObject d = mvx::test::decodeMail(sink.messageFiles().value(0));
  EXPECT_EQ(d.value(QStringLiteral("body")).toString().trimmed(), QStringLiteral("birinci\n.\n..iki\n.son"));
}

// A CR LF inside a subject, a name or an address adds no header and no recipient.
TEST(MailDelivery, HeaderInjectionMakesNoHeader) {
  SmtpSink sink({});
  ASSERT_TRUE(sink.started());
  Message m = simpleMessage();
  m.subject = QStringLiteral("Bordro\r\nBcc: gizli@disari.com");
  m.toName = QStringLiteral("Okul\r\nCc: baska@disari.com");
  m.fromName = QStringLiteral("Maaş\nReply-To: x@disari.com");
  ASSERT_TRUE(send(settingsFor(sink, Security::Plain), m).ok);
  EXPECT_EQ(sink.envelope(0), QStringLiteral("MAIL FROM maas@kurum.gov.tr\nRCPT TO okul@meb.gov.tr\n"));
  const QJsonObject d = mvx::test::decodeMail(sink.messageFiles().value(0));
  const QJsonArray h = d.value(QStringLiteral("headers")).toArray();
  for (const char* name : {"Bcc", "Cc", "Reply-To"}) EXPECT_FALSE(h.contains(QString::fromLatin1(name))) << name;
  EXPECT_EQ(d.value(QStringLiteral("subject")).toString(), QStringLiteral("BordroBcc: gizli@disari.com"));
}

// The failures a caller tells apart come back as failures with curl's code and the server's reply.
TEST(MailFailures, EachFailureIsReportedWithItsCode) {
  {
    SmtpSink::Options o;
    o.mode = QStringLiteral("starttls");
    o.user = QStringLiteral("kurum");
    o.password = QStringLiteral("dogru");
    SmtpSink sink(o);
    ASSERT_TRUE(sink.started());
    Settings s = settingsFor(sink, Security::StartTls);
    s.logIn = true;
    s.userName = o.user;
    s.password = QStringLiteral("yanlis");
    Result r = send(s, simpleMessage());
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.curlCode, kLoginDenied) << r.text.toStdString();
    EXPECT_EQ(r.smtpReply, 535);
    // A certificate that the given authority did not sign is refused before any log-in.
    s.password = o.password;
    s.caFile = mvx::test::testCertificates().otherCaFile;
    r = send(s, simpleMessage());
    EXPECT_EQ(r.curlCode, kPeerFailedVerification) << r.text.toStdString();
    // Without the test authority the system's store does not know the server either.
    s.caFile.clear();
    EXPECT_EQ(send(s, simpleMessage()).curlCode, kPeerFailedVerification);
    EXPECT_TRUE(sink.messageFiles().isEmpty());
  }
  {
    // A server without STARTTLS is not talked to in the clear when TLS was asked for.
    SmtpSink sink({});
    ASSERT_TRUE(sink.started());
    const Result r = send(settingsFor(sink, Security::StartTls), simpleMessage());
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(sink.messageFiles().isEmpty());
  }
  {
    SmtpSink::Options o;
    o.refuse = {QStringLiteral("okul@meb.gov.tr")};
    o.refuseSender = {QStringLiteral("yasak@kurum.gov.tr")};
    SmtpSink sink(o);
    ASSERT_TRUE(sink.started());
    Result r = send(settingsFor(sink, Security::Plain), simpleMessage());
    EXPECT_EQ(r.curlCode, kSendError) << r.text.toStdString();
    EXPECT_EQ(r.smtpReply, 550);
    EXPECT_TRUE(r.text.contains(QStringLiteral("RCPT"))) << r.text.toStdString();
    Message m = simpleMessage();
    m.fromAddress = QStringLiteral("yasak@kurum.gov.tr");
    m.toAddress = QStringLiteral("diger@meb.gov.tr");
    r = send(settingsFor(sink, Security::Plain), m);
    EXPECT_EQ(r.smtpReply, 550);
    EXPECT_TRUE(r.text.contains(QStringLiteral("MAIL"))) << r.text.toStdString();
    EXPECT_TRUE(sink.messageFiles().isEmpty());
  }
  {
    // An attachment that cannot be read sends nothing.
    SmtpSink sink({});
    ASSERT_TRUE(sink.started());
    Message m = simpleMessage();
    m.attachments = {{QStringLiteral("/yok/boyle/bir/dosya.pdf"), {}, {}}};
    const Result r = send(settingsFor(sink, Security::Plain), m);
    EXPECT_EQ(r.curlCode, kReadError);
    EXPECT_TRUE(sink.messageFiles().isEmpty());
  }
  {
    // A server that accepts the connection and never greets: the response timeout ends the wait.
    QTcpServer silent;
    ASSERT_TRUE(silent.listen(QHostAddress::LocalHost, 0));
    Settings s;
    s.host = QStringLiteral("127.0.0.1");
    s.port = silent.serverPort();
    s.responseTimeoutSeconds = 1;
    EXPECT_EQ(send(s, simpleMessage()).curlCode, kTimedOut);
  }
  {
    Settings s;
    s.host = QStringLiteral("sunucu.invalid");
    EXPECT_EQ(send(s, simpleMessage()).curlCode, kCouldNotResolveHost);
  }
}

// A received message byte for byte against a reviewed golden file, with what changes from send
// to send masked: the date, the message identifier and the MIME boundary. MVX_UPDATE_GOLDEN=1
// writes the file.
TEST(MailDelivery, TheReceivedMessageMatchesItsGoldenFile) {
  SmtpSink sink({});
  ASSERT_TRUE(sink.started());
  QTemporaryDir files;
  const QString pdf = files.filePath(QStringLiteral("Bordro12.PDF"));
  mvx::test::writeBytes(pdf, QByteArray("%PDF-1.4\n%\xe2\xe3\xcf\xd3\n1 0 obj\n<<>>\nendobj\n%%EOF\n"));
  Message m = simpleMessage();
  m.body = QStringLiteral("Sayın yetkili,\n.\nEkte Ocak ayı bordrosu vardır.\n");
  m.attachments = {{pdf, QStringLiteral("Maaş Bordrosu.pdf"), QStringLiteral("application/pdf")},
                   {pdf, {}, {}}};
  ASSERT_TRUE(send(settingsFor(sink, Security::Plain), m).ok);
  QByteArray bytes = mvx::test::readBytes(sink.messageFiles().value(0));
  // The boundary as curl chose it, masked wherever it stands.
  const QRegularExpression sinir(QStringLiteral("boundary=([-0-9A-Za-z]+)"));
  const QRegularExpressionMatch eslesme = sinir.match(QString::fromLatin1(bytes));
  ASSERT_TRUE(eslesme.hasMatch());
  bytes.replace(eslesme.captured(1).toLatin1(), "BOUNDARY");
  QList<QByteArray> lines = bytes.split('\n');
  for (QByteArray& line : lines) {
    if (line.startsWith("Date: ")) line = "Date: (masked)\r";
    if (line.startsWith("Message-ID: ")) line = "Message-ID: (masked)\r";
    if (line.startsWith("X-Peer: ") || line.startsWith("X-MailFrom: ") || line.startsWith("X-RcptTo: ")) line.clear();
  }
  lines.removeAll(QByteArray());
  bytes = lines.join('\n');
  const QString golden = QStringLiteral(MVX_TEST_DATA_DIR "/golden/bordro.eml");
  if (qEnvironmentVariableIntValue("MVX_UPDATE_GOLDEN") == 1) {
    mvx::test::writeBytes(golden, bytes);
    return;
  }
  EXPECT_EQ(mvx::test::readBytes(golden), bytes);
}
