#pragma once
// The mail sender: one message per recipient address, each with the attachments of the moment,
// through the mail library (SMTP over libcurl). Addresses, the server's name and the port are
// checked as they are assigned; every problem found waits as an error text until the next Send,
// which reports them all through SendFailed and sends nothing. A send that goes through raises
// Progress 100, Status "Transmission Complete..." and SendSuccesful.
//
// The class keeps, on request (PersistentSettings), part of its configuration in the user's
// settings store ("Mavrolix", "clsSendMAilTLS", section "Settings"); the password never goes there.

#include "platform/mail/Mail.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class QSettings;

class clsSendMAilTLS : public QObject {
  Q_OBJECT

 public:
  // The transport: the mail library's send, replaceable by tests (a test authority, a short timeout).
  using Tasiyici = std::function<mvx::mail::Result(const mvx::mail::Settings&, const mvx::mail::Message&)>;

  // store: the settings store to use; empty gives the user's own.
  explicit clsSendMAilTLS(QObject* parent = nullptr, std::shared_ptr<QSettings> store = {});
  ~clsSendMAilTLS() override;

  void setTasiyici(Tasiyici t) { tasiyici_ = std::move(t); }

  // Error texts.
  static const QString kHataliAdres;      // "Hatalı E-Posta Adresi !!"
  static const QString kHataliSunucu;     // "Mail Server Adını Hatalı Tanımladınız."
  static const QString kHataliPop3;       // "POP3 Server Adını Hatalı Tanımladınız."
  static const QString kHataliPort;       // "Mail Server Portu Hatalıdır. (465,587,25,...)"
  static const QString kDosyaYok;         // "EPosta'ya eklenecek dosya bulunamadı."
  static const QString kHtmlMime;         // "Sending HTML requires MIME encoding"
  static const QString kCokAlici;         // "Çok Fazla Kullanıcıya EMail Gönderiliyor."
  static const QString kGonderimTamam;    // "Transmission Complete..."

  // Properties.
  bool AsHTML() const { return asHtml_; }
  void setAsHTML(bool v) { asHtml_ = v; }
  QString Attachment() const { return attachments_.join(delimiter_); }
  void setAttachment(const QString& v);
  QString BccRecipient() const { return bcc_.join(delimiter_); }
  void setBccRecipient(const QString& v);
  QString CcDisplayName() const { return ccNames_.join(delimiter_); }
  void setCcDisplayName(const QString& v);
  QString CcRecipient() const { return cc_.join(delimiter_); }
  void setCcRecipient(const QString& v);
  qint32 ConnectRetry() const { return connectRetry_; }
  void setConnectRetry(qint32 v);
  qint32 ConnectTimeout() const { return connectTimeout_; }
  void setConnectTimeout(qint32 v);
  QString ContentBase() const { return contentBase_; }
  void setContentBase(const QString& v) { contentBase_ = v; }
  QString Delimiter() const { return delimiter_; }
  void setDelimiter(const QString& v);
  qint32 EmailAddressValidation() const { return addressValidation_; }
  void setEmailAddressValidation(qint32 v);
  qint32 EncodeType() const { return encodeType_; }
  void setEncodeType(qint32 v);
  QString from() const { return from_; }
  void setfrom(const QString& v);
  QString FromDisplayName() const { return fromName_; }
  void setFromDisplayName(const QString& v);
  qint32 MaxRecipients() const { return maxRecipients_; }
  void setMaxRecipients(qint32 v);
  QString Message() const { return message_; }
  void setMessage(const QString& v);
  qint32 MessageTimeout() const { return messageTimeout_; }
  void setMessageTimeout(qint32 v);
  QString Password() const { return password_; }
  void setPassword(const QString& v) { password_ = v; }
  bool PersistentSettings() const { return persistent_; }
  void setPersistentSettings(bool v);
  qint32 Priority() const { return priority_; }
  void setPriority(qint32 v) { priority_ = v; }
  bool Receipt() const { return receipt_; }
  void setReceipt(bool v) { receipt_ = v; }
  QString Recipient() const { return recipients_.join(delimiter_); }
  void setRecipient(const QString& v);
  QString RecipientDisplayName() const { return recipientNames_.join(delimiter_); }
  void setRecipientDisplayName(const QString& v);
  QString ReplyToAddress() const { return replyTo_; }
  void setReplyToAddress(const QString& v) { replyTo_ = v.trimmed(); }
  QString POP3Host() const { return pop3Host_; }
  void setPOP3Host(const QString& v);
  QString SMTPHost() const { return smtpHost_; }
  void setSMTPHost(const QString& v);
  qint32 SMTPHostValidation() const { return hostValidation_; }
  void setSMTPHostValidation(qint32 v);
  qint32 SMTPPort() const { return port_; }
  void setSMTPPort(qint32 v);
  QString Subject() const { return subject_; }
  void setSubject(const QString& v) { subject_ = v; }
  bool UseSSL_TLS() const { return useSsl_; }
  void setUseSSL_TLS(bool v) { useSsl_ = v; }
  // The officer let the log-in go unencrypted to a server that offers no STARTTLS (off: such a
  // send fails and names the setting).
  bool AllowUnencrypted() const { return allowUnencrypted_; }
  void setAllowUnencrypted(bool v) { allowUnencrypted_ = v; }
  bool UseAuthentication() const { return useAuth_; }
  void setUseAuthentication(bool v);
  bool UsePopAuthentication() const { return usePopAuth_; }
  void setUsePopAuthentication(bool v);
  QString Username() const { return userName_; }
  void setUsername(const QString& v);

  // Methods.
  void Send();
  bool Connect() { return true; }  // each message makes its own connection
  void Disconnect();
  void Shutdown() {}
  bool IsValidEmailAddress(const QString& AddressString) const;
  static QString GetIPAddress(const QString& sHostName);
  static QString GetIPHost();
  static bool Ping(QString& Address, QString& RoundTripTime, QString& DataSize, bool& DataMatch);
  QString MXQuery(const QString& IPDomain);
  static QString GetContentType(const QString& strFile, const QString& strDefault);
  static QString DecodeBase64String(const QString& str2Decode);

  // The errors waiting for the next Send, in the order found (for tests).
  const QStringList& bekleyenHatalar() const { return errors_; }
  // The text the body goes out with: the normalised Message without the doubled leading dots.
  QString gonderilecekGovde() const { return wireBody_; }

 signals:
  void SendSuccesful();
  void SendFailed(const QString& Explanation);
  void Status(const QString& text);
  void Progress(qint32 PercentComplete);

 private:
  void queue(const QString& e);
  void unqueue(const QString& e) { errors_.removeAll(e); }
  void report();
  QStringList split(const QString& v) const;
  QStringList cleaned(const QString& v) const;
  bool hostPasses(const QString& name) const;
  void assignHost(const QString& v, QString& target, const QString& error, const QString& key);
  void persist(const QString& key, const QVariant& value);
  QString htmlBody() const;

  std::shared_ptr<QSettings> store_;
  Tasiyici tasiyici_;
  QStringList errors_;

  bool asHtml_ = false;
  QStringList attachments_, bcc_, ccNames_, cc_, recipients_, recipientNames_;
  qint32 connectRetry_ = 4, connectTimeout_ = 40, addressValidation_ = 1, encodeType_ = 0;
  qint32 maxRecipients_ = 100, messageTimeout_ = 60, priority_ = 3, hostValidation_ = 3, port_ = 25;
  QString contentBase_, delimiter_ = QStringLiteral(";"), from_, fromName_, message_, wireBody_, password_;
  QString replyTo_, pop3Host_, smtpHost_, subject_, userName_;
  bool persistent_ = false, receipt_ = false, useSsl_ = false, useAuth_ = false, usePopAuth_ = false;
  bool allowUnencrypted_ = false;
};
