#pragma once
// Sending one e-mail over SMTP through libcurl.
//
// A message has one sender, one recipient, a subject, a plain-text body and typed attachments.
// Every header value has its CR and LF removed before it is written, so no value can add a header
// of its own; texts beyond ASCII go out as UTF-8 encoded words, attachment names as RFC 2231
// parameters (with an ASCII stand-in for older readers).
//
// Security: implicit TLS speaks TLS from the first byte; STARTTLS must upgrade the dialogue (a
// server that does not offer it is a failure); plain upgrades the dialogue with STARTTLS as well.
// Nothing goes out unencrypted (neither a message nor a password) unless `allowUnencrypted` says
// so: only then does plain go on over a clear dialogue with a server that offers no STARTTLS. securityFor() gives the
// program's rule: with SSL on, port 465 is implicit TLS and any other port STARTTLS. Certificates
// are always verified: against the system's store, or against `caFile` when it is given (tests
// use their own authority).

#include <QList>
#include <QString>

namespace mvx::mail {

struct Attachment {
  QString path;         // the file to attach
  QString name;         // the name the recipient sees; empty: the file's own name
  QString contentType;  // empty: application/octet-stream
};

struct Message {
  QString fromAddress;
  QString fromName;
  QString toAddress;
  QString toName;
  QString subject;
  QString body;  // plain text; lines end as the text has them
  QList<Attachment> attachments;
};

enum class Security { Plain, StartTls, ImplicitTls };
Security securityFor(bool useSsl, int port);

struct Settings {
  QString host;
  int port = 25;
  Security security = Security::Plain;
  bool logIn = false;
  QString userName;
  QString password;
  bool allowUnencrypted = false;  // the officer allowed this server an unencrypted dialogue (plain only)
  int connectTimeoutSeconds = 60;
  int responseTimeoutSeconds = 60;
  QString caFile;  // tests only: the authority that signed the test server's certificate
};

struct Result {
  bool ok = false;
  int curlCode = 0;       // CURLcode; 0 on success
  long smtpReply = 0;     // the server's last reply code, 0 when none came
  QString text;           // curl's explanation of the failure (empty on success)
};

// Sends the message and returns when the server has taken it or the send failed.
Result send(const Settings& settings, const Message& message);

// CURLcode values the callers tell apart.
inline constexpr int kCouldNotResolveHost = 6;
inline constexpr int kCouldNotConnect = 7;
inline constexpr int kReadError = 26;
inline constexpr int kTimedOut = 28;
inline constexpr int kSendError = 55;
inline constexpr int kPeerFailedVerification = 60;
inline constexpr int kLoginDenied = 67;
inline constexpr int kTlsRequired = 64;  // the server offers no STARTTLS and nothing may go in clear

// Helpers of the header writer, public for their tests.
QString headerSafe(const QString& value);  // CR and LF removed
QByteArray encodedWords(const QString& text);  // ASCII unchanged, else "=?UTF-8?B?...?=" words
QByteArray mailbox(const QString& name, const QString& address);
QByteArray rfc2231Filename(const QString& name);  // "filename*=UTF-8''..."

}  // namespace mvx::mail
