/*
 * Builds a MIME message and hands it to libcurl in one blocking SMTP transfer. send() checks the
 * attachments first, then prepares the envelope, headers, text part and file parts, sets the
 * connection and TLS options, and turns the outcome into a Result. The helpers above it clean and
 * encode values for the header lines. Lists and parts given to libcurl stay owned here and must
 * outlive the transfer.
 */
#include "platform/mail/Mail.h"

#include <curl/curl.h>

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSysInfo>
#include <memory>
#include <mutex>

namespace mvx::mail {

namespace {

// Accepts printable ASCII and tab; DEL (127) and the other control characters count as not ASCII,
// so such texts get encoded.
bool isAscii(const QString& s) {
  for (QChar c : s)
    if (c.unicode() > 126 || (c.unicode() < 32 && c != u'\t')) return false;
  return true;
}

// The text as CR LF lines (the wire's line end), whatever line ends it came with.
QByteArray crlfLines(const QString& text) {
  // Every line end is folded to LF first, so that none is expanded twice: "a\r\nb\rc" becomes
  // "a\nb\nc", then "a\r\nb\r\nc".
  QString t = text;
  t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  t.replace(u'\r', u'\n');
  t.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
  return t.toUtf8();
}

// The result goes between double quotes, so a quote or backslash becomes '_' and cannot end or
// escape the quoted text: a"b.pdf gives a_b.pdf.
QByteArray asciiStandIn(const QString& name) {
  QByteArray out;
  for (QChar c : headerSafe(name)) {
    const char16_t u = c.unicode();
    out += (u >= 32 && u < 127 && u != '"' && u != '\\') ? char(u) : '_';
  }
  return out;
}

QByteArray messageId() {
  QByteArray host = QSysInfo::machineHostName().toLatin1();
  QByteArray safeHost;
  for (char c : host)
    if (std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '-') safeHost += c;
  if (safeHost.isEmpty()) safeHost = "localhost";
  // 15 bytes fill base64 groups of three exactly and give 20 characters; together with the time in
  // milliseconds they keep two ids from meeting.
  QByteArray random(15, Qt::Uninitialized);
  for (char& c : random) c = char(QRandomGenerator::system()->generate() & 0xFF);
  return '<' + QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMddhhmmsszzz")).toLatin1() + '.' +
         random.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals) + '@' + safeHost + '>';
}

void globalInit() {
  // libcurl's global setup must come before the first handle; call_once makes threads that send at
  // the same moment wait for it.
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

struct CurlDeleter {
  void operator()(CURL* c) const { curl_easy_cleanup(c); }
};
struct ListDeleter {
  void operator()(curl_slist* l) const { curl_slist_free_all(l); }
};
struct MimeDeleter {
  void operator()(curl_mime* m) const { curl_mime_free(m); }
};
using ListPtr = std::unique_ptr<curl_slist, ListDeleter>;

void append(ListPtr& list, const QByteArray& line) {
  // Appending to a non-empty list returns the same head, so the pointer is released before the
  // reset, which would otherwise free the list just grown. A null result leaves the old list valid
  // and still owned.
  curl_slist* grown = curl_slist_append(list.get(), line.constData());
  if (grown) {
    list.release();
    list.reset(grown);
  }
}

QByteArray hostForUrl(const QString& host) {
  // An IPv6 address needs brackets to keep its colons apart from the port: "::1" with port 25
  // becomes "[::1]:25".
  const QByteArray h = headerSafe(host).trimmed().toUtf8();
  return h.contains(':') ? '[' + h + ']' : h;
}

}  // namespace

Security securityFor(bool useSsl, int port) {
  // With SSL off the port is not looked at, so even 465 gives Plain.
  if (!useSsl) return Security::Plain;
  return port == 465 ? Security::ImplicitTls : Security::StartTls;
}

QString headerSafe(const QString& value) {
  QString out = value;
  out.remove(u'\r');
  out.remove(u'\n');
  return out;
}

QByteArray encodedWords(const QString& text) {
  const QString safe = headerSafe(text);
  if (isAscii(safe)) return safe.toLatin1();
  // Each word carries whole characters, at most 45 bytes of UTF-8, so that a word stays within
  // the 75 characters an encoded word may have.
  QByteArray out;
  // 45 bytes become 60 base64 characters, and the 12 around them make 72. With a text of two-byte
  // letters, 22 of them fill 44 bytes and the next one starts a new word.
  QByteArray chunk;
  const auto flush = [&] {
    if (chunk.isEmpty()) return;
    if (!out.isEmpty()) out += ' ';
    out += "=?UTF-8?B?" + chunk.toBase64() + "?=";
    chunk.clear();
  };
  for (int i = 0; i < safe.size(); ++i) {
    QString one(safe.at(i));
    // A surrogate pair is converted as one character; its halves alone have no valid UTF-8 form.
    if (safe.at(i).isHighSurrogate() && i + 1 < safe.size()) one += safe.at(++i);
    const QByteArray bytes = one.toUtf8();
    if (chunk.size() + bytes.size() > 45) flush();
    chunk += bytes;
  }
  flush();
  return out;
}

QByteArray mailbox(const QString& name, const QString& address) {
  const QByteArray addr = headerSafe(address).trimmed().toUtf8();
  const QString n = headerSafe(name).trimmed();
  if (n.isEmpty()) return '<' + addr + '>';
  if (isAscii(n)) {
    QByteArray quoted = n.toLatin1();
    // Backslashes are doubled before quotes are escaped; the other order would double the
    // backslashes added for the quotes. The name A "B" is written as "A \"B\"".
    quoted.replace('\\', "\\\\");
    quoted.replace('"', "\\\"");
    return '"' + quoted + "\" <" + addr + '>';
  }
  return encodedWords(n) + " <" + addr + '>';
}

QByteArray rfc2231Filename(const QString& name) {
  // Characters that may stand unescaped beside letters and digits. Other bytes of the UTF-8 form
  // become a percent sign and two hex digits: a space gives %20, and "ş" gives %C5%9F.
  static const QByteArray attrChars = "!#$&+-.^_`|~";
  QByteArray out = "filename*=UTF-8''";
  for (char c : headerSafe(name).toUtf8()) {
    const auto u = static_cast<unsigned char>(c);
    if (std::isalnum(u) && u < 128)
      out += c;
    else if (attrChars.contains(c))
      out += c;
    else
      out += '%' + QByteArray::number(u, 16).toUpper().rightJustified(2, '0');
  }
  return out;
}

Result send(const Settings& settings, const Message& message) {
  globalInit();
  Result result;
  // An unreadable file ends the send before any connection is opened, with the code libcurl itself
  // uses for a read error.
  for (const Attachment& a : message.attachments) {
    QFileInfo fi(a.path);
    if (!fi.isFile() || !fi.isReadable()) {
      result.curlCode = kReadError;
      result.text = QStringLiteral("Cannot read the file %1").arg(a.path);
      return result;
    }
  }

  // Declared before the mime structure and the lists, so it is destroyed after them.
  std::unique_ptr<CURL, CurlDeleter> curl(curl_easy_init());
  if (!curl) {
    result.curlCode = CURLE_FAILED_INIT;
    result.text = QString::fromUtf8(curl_easy_strerror(CURLE_FAILED_INIT));
    return result;
  }
  CURL* c = curl.get();
  char errorBuffer[CURL_ERROR_SIZE] = {};

  const bool implicitTls = settings.security == Security::ImplicitTls;
  const QByteArray url = (implicitTls ? QByteArrayLiteral("smtps://") : QByteArrayLiteral("smtp://")) +
                         hostForUrl(settings.host) + ':' + QByteArray::number(settings.port);
  // The envelope takes bare addresses in angle brackets; display names appear only in the From and
  // To headers below.
  const QByteArray from = '<' + headerSafe(message.fromAddress).trimmed().toUtf8() + '>';
  const QByteArray to = '<' + headerSafe(message.toAddress).trimmed().toUtf8() + '>';
  const QByteArray user = settings.userName.toUtf8();
  const QByteArray password = settings.password.toUtf8();
  const QByteArray caFile = QFile::encodeName(settings.caFile);

  ListPtr recipients;
  append(recipients, to);

  ListPtr headers;
  append(headers, "Date: " + QDateTime::currentDateTime().toString(Qt::RFC2822Date).toLatin1());
  append(headers, "From: " + mailbox(message.fromName, message.fromAddress));
  append(headers, "To: " + mailbox(message.toName, message.toAddress));
  append(headers, "Subject: " + encodedWords(message.subject));
  append(headers, "Message-ID: " + messageId());

  std::unique_ptr<curl_mime, MimeDeleter> mime(curl_mime_init(c));
  const QByteArray body = crlfLines(message.body);
  curl_mimepart* text = curl_mime_addpart(mime.get());
  curl_mime_data(text, body.constData(), size_t(body.size()));
  curl_mime_type(text, "text/plain; charset=UTF-8");
  // Quoted-printable keeps lines short and the bytes ASCII, so Turkish text also passes servers
  // that take only 7-bit mail.
  curl_mime_encoder(text, "quoted-printable");

  // libcurl is told not to take over these header lists (the 0 given to curl_mime_headers), so
  // they are kept here until the transfer is over.
  std::vector<ListPtr> partHeaders;
  for (const Attachment& a : message.attachments) {
    const QString shown = a.name.isEmpty() ? QFileInfo(a.path).fileName() : a.name;
    // An ASCII name goes as it is; any other as an RFC 2231 parameter only (readers that know
    // both forms take the plain one first, which would show the stand-in).
    const bool ascii = isAscii(headerSafe(shown));
    const QByteArray nameParam = ascii ? "\"" + asciiStandIn(shown) + '"' : QByteArray();
    QByteArray type = headerSafe(a.contentType).trimmed().toLatin1();
    if (type.isEmpty()) type = "application/octet-stream";
    // mid(9) cuts "filename*" and leaves "=UTF-8''...", so the same encoding serves as the name*
    // parameter of the content type.
    type += ascii ? "; name=" + nameParam : "; name*" + rfc2231Filename(shown).mid(9);
    curl_mimepart* part = curl_mime_addpart(mime.get());
    curl_mime_filedata(part, QFile::encodeName(a.path).constData());
    // curl_mime_filedata has set the file's own base name on the part, which need not be the name
    // shown to the recipient.
    curl_mime_filename(part, nullptr);  // the disposition below names it
    curl_mime_type(part, type.constData());
    curl_mime_encoder(part, "base64");
    ListPtr h;
    append(h, "Content-Disposition: attachment; " + (ascii ? "filename=" + nameParam : rfc2231Filename(shown)));
    curl_mime_headers(part, h.get(), 0);
    partHeaders.push_back(std::move(h));
  }

  curl_easy_setopt(c, CURLOPT_ERRORBUFFER, errorBuffer);
  curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
  // Holds the handle to SMTP whatever the host text does to the URL.
  curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "smtp,smtps");
  curl_easy_setopt(c, CURLOPT_URL, url.constData());
  // Without SSL: STARTTLS all the same; the message (and a password) go over a clear dialogue only
  // to a server the officer allowed it for.
  curl_easy_setopt(c, CURLOPT_USE_SSL,
                   long(settings.security == Security::Plain && settings.allowUnencrypted ? CURLUSESSL_TRY
                                                                                           : CURLUSESSL_ALL));
  curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
  if (!caFile.isEmpty()) curl_easy_setopt(c, CURLOPT_CAINFO, caFile.constData());
  curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, long(settings.connectTimeoutSeconds));
  // This bounds the wait for a server reply, not the whole send, so a large attachment has no
  // total time limit.
  curl_easy_setopt(c, CURLOPT_SERVER_RESPONSE_TIMEOUT, long(settings.responseTimeoutSeconds));
  if (settings.logIn) {
    curl_easy_setopt(c, CURLOPT_USERNAME, user.constData());
    curl_easy_setopt(c, CURLOPT_PASSWORD, password.constData());
  }
  curl_easy_setopt(c, CURLOPT_MAIL_FROM, from.constData());
  curl_easy_setopt(c, CURLOPT_MAIL_RCPT, recipients.get());
  curl_easy_setopt(c, CURLOPT_HTTPHEADER, headers.get());
  curl_easy_setopt(c, CURLOPT_MIMEPOST, mime.get());

  const CURLcode code = curl_easy_perform(c);
  long reply = 0;
  curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &reply);
  result.smtpReply = reply;
  result.curlCode = int(code);
  result.ok = code == CURLE_OK;
  // The buffer has the more exact text but can stay empty on a failure; the general text for the
  // code then stands in.
  if (!result.ok)
    result.text = errorBuffer[0] ? QString::fromUtf8(errorBuffer) : QString::fromUtf8(curl_easy_strerror(code));
  return result;
}

}  // namespace mvx::mail
