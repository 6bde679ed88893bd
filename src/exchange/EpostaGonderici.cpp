/*
 * Holds the settings and content of an e-mail, checks them as they are set and sends the mail
 * through the transport in `tasiyici_`, with host look-up, ping, MX query and Base64 helpers
 * beside it. Setters that find a bad value queue an error text, and Send adds its own checks to
 * the same queue. If the queue holds anything, Send reports it through SendFailed and contacts no
 * server; otherwise it calls the transport recipient by recipient. Settings are kept in the store
 * only while persistence is on. Host checks, Ping and MXQuery wait on the network in the calling
 * thread.
 */
#include "exchange/EpostaGonderici.h"

#include "exchange/EpostaAyarlari.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QRandomGenerator>
#include <QSettings>
#include <QVariant>

#include <arpa/inet.h>
#include <cerrno>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/ip.h>
#include <netinet/ip_icmp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

const QString clsSendMAilTLS::kHataliAdres = QStringLiteral("Hatalı E-Posta Adresi !!");
const QString clsSendMAilTLS::kHataliSunucu = QStringLiteral("Mail Server Adını Hatalı Tanımladınız.");
const QString clsSendMAilTLS::kHataliPop3 = QStringLiteral("POP3 Server Adını Hatalı Tanımladınız.");
const QString clsSendMAilTLS::kHataliPort = QStringLiteral("Mail Server Portu Hatalıdır. (465,587,25,...)");
const QString clsSendMAilTLS::kDosyaYok = QStringLiteral("EPosta'ya eklenecek dosya bulunamadı.");
const QString clsSendMAilTLS::kHtmlMime = QStringLiteral("Sending HTML requires MIME encoding");
const QString clsSendMAilTLS::kCokAlici = QStringLiteral("Çok Fazla Kullanıcıya EMail Gönderiliyor.");
const QString clsSendMAilTLS::kGonderimTamam = QStringLiteral("Transmission Complete...");

namespace {

// QSettings takes the slash as a group separator, so the keys below all land in one group.
const char kSection[] = "Settings/";

// The top-level domains and country codes an address's last label is looked up in. The look-up
// is a substring test on the whole text, so "OM" passes as part of "COM".
const QString& alanAdlari() {
  static const QString l = QStringLiteral(
      "AERO BIZ COM COOP EDU GOV INFO INT MIL MUSEUM NAME NET ORG PRO AC AD AE AF AG AI AL AM AN AO AQ AR AS AT AU "
      "AW AZ BA BB BD BE BF BG BH BI BJ BM BN BO BR BS BT BV BW BY BZ CA CC CD CF CG CH CI CK CL CM CN CO CR CU CV "
      "CX CY CZ DE DJ DK DM DO DZ EC EE EG EH ER ES ET FI FJ FK FM FO FR GA GD GE GF GG GH GI GL GM GN GP GQ GR GS "
      "GT GU GW GY HK HM HN HR HT HU ID IE IL IM IN IO IQ IR IS IT JE JM JO JP KE KG KH KI KM KN KP KR KW KY KZ LA "
      "LB LC LI LK LR LS LT LU LV LY MA MC MD MG MH MK ML MM MN MO MP MQ MR MS MT MU MV MW MX MY MZ NA NC NE NF NG "
      "NI NL NO NP NR NU NZ OM PA PE PF PG PH PK PL PM PN PR PS PT PW PY QA RE RO RU RW SA SB SC SD SE SG SH SI SJ "
      "SK SL SM SN SO SR ST SV SY SZ TC TD TF TG TH TJ TK TM TN TO TP TR TT TV TW TZ UA UG UK UM US UY UZ VA VC VE "
      "VG VI VN VU WF WS YE YT YU ZA ZM ZW");
  return l;
}

// Four numbers, the first at most 239, the others at most 255.
bool ipv4Bicimi(const QString& alan) {
  const QStringList p = alan.split(u'.');
  if (p.size() != 4) return false;
  for (int i = 0; i < 4; ++i) {
    bool ok = false;
    const int n = p.at(i).toInt(&ok);
    if (!ok || n < 0 || n > (i == 0 ? 239 : 255)) return false;
  }
  return true;
}

// The number form is tried first because the last part of a dotted number would fail the look-up.
// For names, only the last label counts: a domain ending in "com" or "tr" passes, one ending in
// "xyz" does not, and a name without a dot is refused.
bool alanGecer(const QString& alanHam) {
  const QString alan = alanHam.trimmed().toUpper();
  if (alan.isEmpty()) return false;
  if (ipv4Bicimi(alan)) return true;
  const QStringList etiketler = alan.split(u'.');
  if (etiketler.size() < 2) return false;
  return alanAdlari().contains(etiketler.last(), Qt::CaseInsensitive);
}

// The line break of a body: CR LF when the text holds one, else CR when it holds one, else none.
QString satirSonu(const QString& t) {
  if (t.contains(QStringLiteral("\r\n"))) return QStringLiteral("\r\n");
  if (t.contains(u'\r')) return QStringLiteral("\r");
  return {};
}

// Lines longer than 998 characters cut at the last blank at or before 998 (the blank stays with
// its piece), or after 998 characters.
QStringList katla(const QString& satir) {
  QStringList parcalar;
  QString kalan = satir;
  // A line of exactly 998 characters is left whole. Without blanks, 2000 characters become pieces
  // of 998, 998 and 4; with the last blank at index 990 the first piece is 991 long. At least one
  // character is taken off in a pass, even when the blank is at index 0, so the loop ends.
  while (kalan.size() > 998) {
    const int bosluk = kalan.left(998).lastIndexOf(u' ');
    const int kes = bosluk >= 0 ? bosluk + 1 : 998;
    parcalar << kalan.left(kes);
    kalan = kalan.mid(kes);
  }
  parcalar << kalan;
  return parcalar;
}

}  // namespace

clsSendMAilTLS::clsSendMAilTLS(QObject* parent, std::shared_ptr<QSettings> store)
    : QObject(parent), store_(std::move(store)), tasiyici_(&mvx::mail::send) {
  // A store passed in is used as it is; the fallback is the user's own settings.
  if (!store_)
    store_ = std::make_shared<QSettings>(QStringLiteral("Mavrolix"), QStringLiteral("clsSendMAilTLS"));
  const auto oku = [this](const char* key, const QVariant& def) {
    return store_->value(QLatin1String(kSection) + QLatin1String(key), def);
  };
  // Truth is stored as -1 and falsehood as 0, hence the test against zero and not against 1.
  persistent_ = oku("PersistentSettings", 0).toInt() != 0;
  // With persistence off the fields keep their initial values. Stored values go straight into the
  // fields and not through the setters, so loading checks no host or address and writes nothing
  // back. No password is read here.
  if (persistent_) {
    from_ = oku("From", QString()).toString();
    fromName_ = oku("FromDisplayName", QString()).toString();
    pop3Host_ = oku("Pop3Host", QString()).toString();
    smtpHost_ = oku("RemoteHost", QString()).toString();
    port_ = oku("RemotePort", 25).toInt();
    hostValidation_ = oku("SMTPHostValidation", 3).toInt();
    addressValidation_ = oku("EmailValidation", 1).toInt();
    connectTimeout_ = oku("ConnectTimeout", 40).toInt();
    messageTimeout_ = oku("MessageTimeout", 60).toInt();
    connectRetry_ = oku("ConnectRetry", 4).toInt();
    encodeType_ = oku("EncodeType", 0).toInt();
    userName_ = oku("Username", QString()).toString();
    useAuth_ = oku("UseAuthentication", 0).toInt() != 0;
    usePopAuth_ = oku("UsePopAuthentication", 0).toInt() != 0;
    maxRecipients_ = oku("MaxRecipients", 100).toInt();
  }
  // A stored limit of zero or less would make Send refuse any mail with a recipient.
  if (maxRecipients_ <= 0) maxRecipients_ = 100;
}

clsSendMAilTLS::~clsSendMAilTLS() = default;

// While persistence is off the setters still change their fields, but nothing reaches the store.
// Booleans are written as -1 or 0, the form the constructor reads back.
void clsSendMAilTLS::persist(const QString& key, const QVariant& value) {
  if (!persistent_ || !store_) return;
  store_->setValue(QLatin1String(kSection) + key, value.typeId() == QMetaType::Bool ? QVariant(value.toBool() ? -1 : 0)
                                                                                     : value);
}

// The text is its own key. A missing sender and a missing recipient both queue kHataliAdres, and
// the user sees it once.
void clsSendMAilTLS::queue(const QString& e) {
  if (!errors_.contains(e)) errors_ << e;
}

void clsSendMAilTLS::report() {
  QString aciklama;
  for (const QString& e : std::as_const(errors_)) aciklama += e + QStringLiteral("\r\n");
  // Emptied before the signal goes out, so a slot that sets new values or sends again starts with
  // a clean queue and its errors are not wiped afterwards.
  errors_.clear();
  emit SendFailed(aciklama);
}

QStringList clsSendMAilTLS::split(const QString& v) const {
  // QString::split would give one empty item for an empty text. setAttachment would then look for
  // a file without a name and queue an error when the attachments are merely cleared.
  if (v.isEmpty()) return {};
  return v.split(delimiter_);
}

// Items that end up empty stay in the list, so the result has the same count and order as the
// input.
QStringList clsSendMAilTLS::cleaned(const QString& v) const {
  QStringList out;
  for (QString s : split(v)) {
    s = s.trimmed();
    s.remove(QStringLiteral("\r\n"));
    s.remove(u'\t');
    out << s;
  }
  return out;
}

// Modes other than 1 accept everything. In mode 1 an item needs exactly one "@" and a domain that
// alanGecer takes; the part before the "@" is not looked at. An empty text has no items and
// passes, so a field can be cleared without an error.
bool clsSendMAilTLS::IsValidEmailAddress(const QString& AddressString) const {
  if (addressValidation_ != 1) return true;
  for (const QString& oge : split(AddressString)) {
    if (oge.count(u'@') != 1) return false;
    if (!alanGecer(oge.mid(oge.indexOf(u'@') + 1))) return false;
  }
  return true;
}

void clsSendMAilTLS::setAttachment(const QString& v) {
  attachments_ = split(v);
  // The error is judged afresh for the new list, and one missing file is enough to queue it. The
  // list is stored even so; the queued error is what stops Send.
  unqueue(kDosyaYok);
  for (const QString& yol : std::as_const(attachments_))
    if (!QFileInfo(yol).isFile()) {
      queue(kDosyaYok);
      break;
    }
}

void clsSendMAilTLS::setRecipient(const QString& v) {
  // The list is stored whether or not it passes. The check reads the raw text, not the cleaned
  // list.
  recipients_ = cleaned(v);
  unqueue(kHataliAdres);
  if (!IsValidEmailAddress(v)) queue(kHataliAdres);
}

void clsSendMAilTLS::setCcRecipient(const QString& v) {
  cc_ = cleaned(v);
  unqueue(kHataliAdres);
  if (!IsValidEmailAddress(v)) queue(kHataliAdres);
}

void clsSendMAilTLS::setBccRecipient(const QString& v) {
  bcc_ = cleaned(v);
  unqueue(kHataliAdres);
  if (!IsValidEmailAddress(v)) queue(kHataliAdres);
}

void clsSendMAilTLS::setRecipientDisplayName(const QString& v) { recipientNames_ = cleaned(v); }
void clsSendMAilTLS::setCcDisplayName(const QString& v) { ccNames_ = cleaned(v); }

void clsSendMAilTLS::setfrom(const QString& v) {
  from_ = v.trimmed();
  persist(QStringLiteral("From"), from_);
  unqueue(kHataliAdres);
  if (!IsValidEmailAddress(from_)) queue(kHataliAdres);
}

void clsSendMAilTLS::setFromDisplayName(const QString& v) {
  fromName_ = v.trimmed();
  persist(QStringLiteral("FromDisplayName"), fromName_);
}

void clsSendMAilTLS::setConnectRetry(qint32 v) {
  // A value outside 1 to 20 is ignored without an error and the old one stays.
  if (v < 1 || v > 20) return;
  connectRetry_ = v;
  persist(QStringLiteral("ConnectRetry"), v);
}

void clsSendMAilTLS::setConnectTimeout(qint32 v) {
  if (v < 1 || v > 120) return;
  connectTimeout_ = v;
  persist(QStringLiteral("ConnectTimeout"), v);
}

void clsSendMAilTLS::setDelimiter(const QString& v) {
  // Only the first character is used, and an empty text keeps the old delimiter. Lists already set
  // are not split again, so the delimiter has to be set before them.
  if (!v.isEmpty()) delimiter_ = v.left(1);
}

void clsSendMAilTLS::setEmailAddressValidation(qint32 v) {
  addressValidation_ = v;
  persist(QStringLiteral("EmailValidation"), v);
}

void clsSendMAilTLS::setEncodeType(qint32 v) {
  encodeType_ = v;
  persist(QStringLiteral("EncodeType"), v);
}

void clsSendMAilTLS::setMaxRecipients(qint32 v) {
  // The sign is dropped, so -50 sets a limit of 50.
  maxRecipients_ = v < 0 ? -v : v;
  persist(QStringLiteral("MaxRecipients"), maxRecipients_);
}

void clsSendMAilTLS::setMessageTimeout(qint32 v) {
  messageTimeout_ = v < 0 ? -v : v;
  persist(QStringLiteral("MessageTimeout"), messageTimeout_);
}

void clsSendMAilTLS::setPersistentSettings(bool v) {
  persistent_ = v;
  // Written directly because persist does nothing once the flag is off, and switching off would
  // then never be recorded. Switching on does not save the values set earlier; they reach the
  // store when their setters are next called.
  if (store_) store_->setValue(QLatin1String(kSection) + QStringLiteral("PersistentSettings"), v ? -1 : 0);
}

void clsSendMAilTLS::setUseAuthentication(bool v) {
  useAuth_ = v;
  persist(QStringLiteral("UseAuthentication"), v);
}

void clsSendMAilTLS::setUsePopAuthentication(bool v) {
  usePopAuth_ = v;
  persist(QStringLiteral("UsePopAuthentication"), v);
}

void clsSendMAilTLS::setUsername(const QString& v) {
  userName_ = v;
  persist(QStringLiteral("Username"), v);
}

void clsSendMAilTLS::setSMTPPort(qint32 v) {
  if (v >= 1 && v <= 65535) {
    port_ = v;
    unqueue(kHataliPort);
    persist(QStringLiteral("RemotePort"), v);
  } else {
    // Unlike the retry and timeout setters, a bad port is queued as an error. The old port stays
    // until a valid one is set, which also clears the error.
    queue(kHataliPort);
  }
}

// Mode 1 checks only the form of the name, mode 2 wants an answer to a ping, mode 3 wants the name
// to resolve, and other values accept anything. Modes 2 and 3 make the host setters wait on the
// network.
bool clsSendMAilTLS::hostPasses(const QString& name) const {
  switch (hostValidation_) {
    case 1:
      return alanGecer(name);
    case 2: {
      // Ping overwrites its first argument with the address that answered, so it is given a copy.
      QString adres = name, sure, boyut;
      bool esit = false;
      return Ping(adres, sure, boyut, esit);
    }
    case 3:
      return !GetIPAddress(name).isEmpty();
    default:
      return true;
  }
}

void clsSendMAilTLS::assignHost(const QString& v, QString& target, const QString& error, const QString& key) {
  // `v` may be the target field itself, as when setSMTPHostValidation checks the host again, so
  // the work is done on a copy.
  QString ad = v;
  ad.remove(QChar(0));
  // An empty name is not checked and clears the host. A name that fails leaves the old host in
  // place and queues the error.
  if (!ad.isEmpty() && !hostPasses(ad)) {
    queue(error);
    return;
  }
  // In mode 3 the look-up trimmed the name before resolving it, so a name with blanks around it
  // can pass; what is stored has to be the form that was resolved.
  target = (!ad.isEmpty() && hostValidation_ == 3) ? ad.trimmed() : ad;
  persist(key, target);
  unqueue(error);
}

void clsSendMAilTLS::setSMTPHost(const QString& v) {
  assignHost(v, smtpHost_, kHataliSunucu, QStringLiteral("RemoteHost"));
}

void clsSendMAilTLS::setPOP3Host(const QString& v) {
  assignHost(v, pop3Host_, kHataliPop3, QStringLiteral("Pop3Host"));
}

void clsSendMAilTLS::setSMTPHostValidation(qint32 v) {
  hostValidation_ = v;
  persist(QStringLiteral("SMTPHostValidation"), v);
  // The host already set is measured against the new rule at once, which queues or clears its
  // error.
  if (!smtpHost_.isEmpty()) setSMTPHost(smtpHost_);
}

void clsSendMAilTLS::setMessage(const QString& v) {
  if (v.isEmpty()) {
    message_.clear();
    wireBody_.clear();
    return;
  }
  const QString ayrac = satirSonu(v);
  // With no separator found the whole text is one line, and the pieces of a long one are joined
  // with CR LF.
  const QStringList satirlar = ayrac.isEmpty() ? QStringList{v} : v.split(ayrac);
  const QString katlamaAyraci = ayrac.isEmpty() ? QStringLiteral("\r\n") : ayrac;
  QStringList normal, tel;
  for (const QString& satir : satirlar) {
    const QString katli = katla(satir).join(katlamaAyraci);
    tel << katli;
    // The two forms differ in lines that start with a dot: ".abc" becomes "..abc" in `message_`
    // and stays ".abc" in `wireBody_`, the form Send hands on.
    normal << (satir.startsWith(u'.') ? QStringLiteral(".") + katli : katli);
  }
  message_ = normal.join(katlamaAyraci);
  wireBody_ = tel.join(katlamaAyraci);
}

// The body's references to attached files, inside tags, become content-id references.
QString clsSendMAilTLS::htmlBody() const {
  QString govde = wireBody_;
  for (const QString& ek : attachments_) {
    // Both kinds of slash are looked for. With neither, both searches give -1 and the whole text
    // is taken as the name.
    const QString dosyaAdi = ek.mid(std::max(ek.lastIndexOf(u'\\'), ek.lastIndexOf(u'/')) + 1);
    // A path ending in a slash has no name, and an empty search text would be found at every
    // position.
    if (dosyaAdi.isEmpty()) continue;
    int from = 0;
    while (true) {
      const int yer = govde.indexOf(dosyaAdi, from, Qt::CaseInsensitive);
      if (yer < 0) break;
      // Moved on before the tests below, since each `continue` would otherwise find the same place
      // again and never end.
      from = yer + dosyaAdi.size();
      const int ac = govde.lastIndexOf(u'<', yer);
      if (ac < 0) continue;
      const int kapa = govde.indexOf(u'>', ac);
      // A closing bracket before the name means the name stands in the text between tags, where it
      // is left as written.
      if (kapa < 0 || kapa < yer) continue;
      const int esit = govde.lastIndexOf(u'=', yer);
      if (esit < ac) continue;
      int bas = esit + 1;
      if (bas < govde.size() && govde.at(bas) == u'"' && bas < yer) ++bas;
      // Everything from the value's start up to the file name is replaced: src="C:\resim\logo.png"
      // becomes src="cid:logo.png". For src=logo.png the length is zero and the prefix is just
      // inserted. A file attached twice does no harm, as the second pass replaces "cid:" with
      // itself.
      govde.replace(bas, yer - bas, QStringLiteral("cid:"));
      // The replacement has shifted the text, so the position is worked out anew: 4 for "cid:"
      // plus the name.
      from = bas + 4 + dosyaAdi.size();
    }
  }
  return govde;
}

namespace {

// A failure of the transport in Turkish, naming the server and its port, with the mail library's
// own text on the line below. A server without STARTTLS names the setting that would let the mail go.
QString hataMetni(const mvx::mail::Result& r, const QString& sunucu, int port, mvx::mail::Security guvenlik) {
  using namespace mvx::mail;
  // The order of the cases matters. The plain-connection case has to come before the general
  // kTlsRequired one, or its hint about the setting would never show. The SMTP replies are told
  // apart by the command named in the text, and are reached only when none of the listed transport
  // codes fits.
  QString neden;
  if (r.curlCode == kCouldNotResolveHost)
    neden = QStringLiteral("Geçersiz Sunucu Adı");
  else if (r.curlCode == kCouldNotConnect)
    neden = QStringLiteral("E-posta sunucusuna bağlanılamadı");
  else if (r.curlCode == kTimedOut)
    neden = QStringLiteral("Zaman Aşımı. SMTP Yanıt Vermedi");
  else if (r.curlCode == kReadError)
    neden = QStringLiteral("Eklemeye Çalıştığınız Dosya Bulunamadı");
  else if (r.curlCode == kPeerFailedVerification)
    neden = QStringLiteral("E-posta sunucusunun sertifikası doğrulanamadı");
  else if (r.curlCode == kLoginDenied)
    neden = QStringLiteral("E-posta sunucusu kullanıcı adını veya şifreyi kabul etmedi");
  else if (r.curlCode == kTlsRequired && guvenlik == Security::Plain)
    neden = QStringLiteral("E-posta sunucusu şifreli bağlantı (STARTTLS) sunmuyor; e-posta açık olarak gönderilmedi. "
                           "Buna izin vermek için \"E-Mail Bilgileri\" ekranında \"%1\" kutusunu işaretleyiniz")
                .arg(Eposta::kAcikSifreKutusu);
  else if (r.curlCode == kTlsRequired)
    neden = QStringLiteral("E-posta sunucusu şifreli bağlantı (STARTTLS) sunmuyor; \"SSL Kullan\" işaretliyken "
                           "e-posta şifrelenmeden gönderilmez");
  else if (r.smtpReply >= 500 && r.smtpReply < 600 && r.text.contains(QStringLiteral("RCPT")))
    neden = QStringLiteral("Eksik veya Geçersiz E-mail Adresi");
  else if (r.smtpReply >= 500 && r.smtpReply < 600 && r.text.contains(QStringLiteral("MAIL")))
    neden = QStringLiteral("Eksik veya Geçersiz Gönderen E-mail Adresi");
  else
    neden = QStringLiteral("E-posta gönderilirken hata oluştu");
  // The mail library's text is filled in last, so a "%1" inside it is not taken for a place
  // marker.
  return QStringLiteral("%1 (sunucu: %2, port: %3)\n%4").arg(neden, sunucu).arg(port).arg(r.text.trimmed());
}

}  // namespace

void clsSendMAilTLS::Send() {
  if (from_.isEmpty()) queue(kHataliAdres);
  if (asHtml_ && encodeType_ == 1) queue(kHtmlMime);
  if (recipients_.isEmpty() && cc_.isEmpty() && bcc_.isEmpty()) queue(kHataliAdres);
  if (recipients_.size() + cc_.size() + bcc_.size() > maxRecipients_) queue(kCokAlici);
  // Errors queued by the setters and by the lines above are reported together, before any
  // connection is tried.
  if (!errors_.isEmpty()) {
    report();
    return;
  }
  // Content-id references make sense only in HTML with files attached; other mail takes the body
  // unchanged.
  const QString govde = (asHtml_ && !attachments_.isEmpty()) ? htmlBody() : wireBody_;

  mvx::mail::Settings ayar;
  ayar.host = smtpHost_;
  ayar.port = port_;
  ayar.security = mvx::mail::securityFor(useSsl_, port_);
  ayar.logIn = useAuth_;
  ayar.userName = userName_;
  ayar.password = password_;
  ayar.allowUnencrypted = allowUnencrypted_;
  ayar.connectTimeoutSeconds = 60;
  mvx::mail::Message ileti;
  ileti.fromAddress = from_;
  ileti.subject = subject_;
  ileti.body = govde;
  // An extension that is not known leaves the content type empty.
  for (const QString& yol : std::as_const(attachments_)) ileti.attachments.append({yol, {}, GetContentType(yol, {})});

  // One transport call per address, so a message names a single recipient. The first failure ends
  // the run: if the third of five fails, two already have the mail, the last two are not tried and
  // SendFailed is emitted in place of SendSuccesful.
  for (const QString& alici : std::as_const(recipients_)) {
    ileti.toAddress = alici;
    const mvx::mail::Result r = tasiyici_(ayar, ileti);
    if (!r.ok) {
      queue(hataMetni(r, smtpHost_, port_, ayar.security));
      report();
      return;
    }
  }
  emit Progress(100);
  emit Status(kGonderimTamam);
  emit SendSuccesful();
}

// Closes nothing itself; it lets waiting Qt events run before it returns.
void clsSendMAilTLS::Disconnect() { QCoreApplication::processEvents(); }

QString clsSendMAilTLS::GetIPAddress(const QString& sHostName) {
  QString ad = sHostName.trimmed();
  // An empty name stands for this machine.
  if (ad.isEmpty()) ad = GetIPHost();
  addrinfo ipucu{};
  // Only IPv4 is asked for, so a host with nothing but IPv6 addresses gives an empty result and
  // fails host validation mode 3.
  ipucu.ai_family = AF_INET;
  ipucu.ai_socktype = SOCK_STREAM;
  addrinfo* sonuc = nullptr;
  if (getaddrinfo(ad.toUtf8().constData(), nullptr, &ipucu, &sonuc) != 0 || !sonuc) return {};
  char metin[INET_ADDRSTRLEN] = {};
  const auto* a = reinterpret_cast<const sockaddr_in*>(sonuc->ai_addr);
  // The text is copied out before the result list is freed. Of several addresses the first is
  // taken.
  const QString out = inet_ntop(AF_INET, &a->sin_addr, metin, sizeof metin) ? QString::fromLatin1(metin) : QString();
  freeaddrinfo(sonuc);
  return out;
}

QString clsSendMAilTLS::GetIPHost() {
  char ad[256] = {};
  // One byte less than the buffer is offered, so the text ends in a zero even if the name was cut.
  if (gethostname(ad, sizeof ad - 1) != 0) return {};
  return QString::fromLocal8Bit(ad);
}

namespace {

// The Internet checksum: 16-bit words, high byte first, are summed, carries are folded back in and
// the bits are inverted. Bytes 08 00 00 01 sum to 0x0801 and give 0xF7FE; a sum of 0x1FFFE folds
// to 0xFFFF. An odd last byte counts as the high half of a word.
quint16 icmpSaglama(const unsigned char* p, size_t n) {
  quint32 toplam = 0;
  for (size_t i = 0; i + 1 < n; i += 2) toplam += quint32(p[i] << 8 | p[i + 1]);
  if (n & 1) toplam += quint32(p[n - 1] << 8);
  while (toplam >> 16) toplam = (toplam & 0xFFFF) + (toplam >> 16);
  return quint16(~toplam);
}

}  // namespace

// True means that an echo reply came from the address asked. Address, time and size are filled in
// only then; DataMatch is cleared at the start.
bool clsSendMAilTLS::Ping(QString& Address, QString& RoundTripTime, QString& DataSize, bool& DataMatch) {
  DataMatch = false;
  in_addr hedef{};
  // A dotted address is used as it stands and anything else is resolved first.
  const QString adres = inet_pton(AF_INET, Address.trimmed().toLatin1().constData(), &hedef) == 1
                            ? Address.trimmed()
                            : GetIPAddress(Address);
  if (adres.isEmpty() || inet_pton(AF_INET, adres.toLatin1().constData(), &hedef) != 1) return false;
  bool ham = false;
  // The datagram kind of ICMP socket can work without special rights, so it is tried first. The
  // raw one is the fallback, and `ham` remembers it because its replies arrive with the IP header
  // in front.
  int s = socket(AF_INET, SOCK_DGRAM, IPPROTO_ICMP);
  if (s < 0) {
    s = socket(AF_INET, SOCK_RAW, IPPROTO_ICMP);
    ham = true;
  }
  if (s < 0) return false;  // EPERM: no right to ping here
  unsigned char paket[8 + 32] = {};
  paket[0] = ICMP_ECHO;
  const quint16 kimlik = quint16(QRandomGenerator::global()->generate());
  paket[4] = kimlik >> 8;
  paket[5] = kimlik & 0xFF;
  paket[7] = 1;
  for (int i = 8; i < int(sizeof paket); ++i) paket[i] = static_cast<unsigned char>(QRandomGenerator::global()->generate());
  // Has to be computed while bytes 2 and 3 are still zero, because the checksum covers its own
  // field.
  const quint16 sag = icmpSaglama(paket, sizeof paket);
  paket[2] = sag >> 8;
  paket[3] = sag & 0xFF;
  sockaddr_in hedefAdres{};
  hedefAdres.sin_family = AF_INET;
  hedefAdres.sin_addr = hedef;
  QElapsedTimer saat;
  saat.start();
  if (sendto(s, paket, sizeof paket, 0, reinterpret_cast<sockaddr*>(&hedefAdres), sizeof hedefAdres) < 0) {
    close(s);
    return false;
  }
  bool tamam = false;
  while (!tamam) {
    // The 255 ms run from the sending and not from the last packet: after a foreign packet at 100
    // ms, 155 are left. Unrelated traffic therefore cannot stretch the wait.
    const qint64 kalan = 255 - saat.elapsed();
    if (kalan <= 0) break;
    pollfd p{s, POLLIN, 0};
    if (poll(&p, 1, int(kalan)) <= 0) break;
    unsigned char yanit[1500];
    sockaddr_in kimden{};
    socklen_t uzunluk = sizeof kimden;
    const ssize_t n = recvfrom(s, yanit, sizeof yanit, 0, reinterpret_cast<sockaddr*>(&kimden), &uzunluk);
    if (n <= 0) break;
    size_t bas = 0;
    // The low four bits of the first byte give the IP header's length in 4-byte units, so 5 means
    // that the ICMP part starts at byte 20.
    if (ham) bas = size_t(yanit[0] & 0x0F) * 4;
    // Packets that are too short or are not echo replies are passed over and the wait goes on. A
    // raw socket can see the ICMP traffic of other programs as well.
    if (size_t(n) < bas + 8 || yanit[bas] != ICMP_ECHOREPLY) continue;
    if (kimden.sin_addr.s_addr != hedef.s_addr) continue;
    // Compared on raw sockets alone: on a datagram socket the kernel puts in an identifier of its
    // own and sorts the replies by it.
    if (ham && (yanit[bas + 4] != paket[4] || yanit[bas + 5] != paket[5])) continue;
    const size_t veri = size_t(n) - bas - 8;
    char metin[INET_ADDRSTRLEN] = {};
    inet_ntop(AF_INET, &kimden.sin_addr, metin, sizeof metin);
    Address = QString::fromLatin1(metin);
    RoundTripTime = QString::number(saat.elapsed());
    DataSize = QString::number(veri) + QStringLiteral(" bytes");
    // A reply with altered or shortened data still counts as an answer; it just leaves DataMatch
    // false.
    DataMatch = veri == 32 && std::equal(paket + 8, paket + 40, yanit + bas + 8);
    tamam = true;
  }
  close(s);
  return tamam;
}

namespace {

struct Cozumleyici {
  QString sunucu;
  QString alan;  // the system's own domain
};

// The first nameserver line wins, and so does the first domain or search line, of which one name
// is kept. If the file cannot be read both stay empty, and MXQuery gives up for want of a server.
Cozumleyici cozumleyiciOku() {
  Cozumleyici c;
  QFile f(QStringLiteral("/etc/resolv.conf"));
  if (f.open(QIODevice::ReadOnly)) {
    for (const QByteArray& satir : f.readAll().split('\n')) {
      const QList<QByteArray> p = satir.simplified().split(' ');
      if (p.size() < 2) continue;
      if (p.at(0) == "nameserver" && c.sunucu.isEmpty()) c.sunucu = QString::fromLatin1(p.at(1));
      if ((p.at(0) == "domain" || p.at(0) == "search") && c.alan.isEmpty()) c.alan = QString::fromLatin1(p.at(1));
    }
  }
  return c;
}

// A name in a DNS message at `i` (compressed or not); `i` moves past it.
QString dnsAdi(const QByteArray& m, int& i) {
  QStringList etiketler;
  int yer = i;
  bool atladi = false;
  // The step limit ends a name whose pointers lead round in a circle.
  for (int adim = 0; adim < 64 && yer < m.size(); ++adim) {
    const auto uz = static_cast<unsigned char>(m.at(yer));
    if (uz == 0) {
      ++yer;
      if (!atladi) i = yer;
      return etiketler.join(u'.');
    }
    // Two set top bits mark a pointer, and the other 14 bits are an offset from the start of the
    // message: C0 0C leads to byte 12. The caller's position moves just past the first pointer;
    // what is read after the jump does not move it.
    if ((uz & 0xC0) == 0xC0) {
      if (yer + 1 >= m.size()) break;
      const int hedef = ((uz & 0x3F) << 8) | static_cast<unsigned char>(m.at(yer + 1));
      if (!atladi) i = yer + 2;
      atladi = true;
      yer = hedef;
      continue;
    }
    etiketler << QString::fromLatin1(m.mid(yer + 1, uz));
    yer += 1 + uz;
  }
  // For a broken name the position goes to the end of the message, so the bounds checks in MXQuery
  // stop its loop.
  i = int(m.size());
  return {};
}

}  // namespace

QString clsSendMAilTLS::MXQuery(const QString& IPDomain) {
  const Cozumleyici c = cozumleyiciOku();
  QString alan = IPDomain.trimmed();
  emit Status(alan.isEmpty() ? QStringLiteral("Performing MX Query")
                             : QStringLiteral("Performing MX Query, Domain: ") + alan);
  // Without a domain the system's own is asked for.
  if (alan.isEmpty()) alan = c.alan;
  if (c.sunucu.isEmpty()) {
    emit Status(QStringLiteral("No DNS entries found, MX Query cannot contine."));
    return {};
  }
  while (true) {
    // Also checked after the domain has been shortened further down, so "a.tr" is refused whether
    // it was given or arrived at.
    if (alan.size() <= 4) {
      emit Status(QStringLiteral("No Valid Domain Specified"));
      return {};
    }
    QByteArray sorgu;
    const quint16 kimlik = quint16(QRandomGenerator::global()->generate());
    sorgu += char(kimlik >> 8);
    sorgu += char(kimlik & 0xFF);
    sorgu += QByteArray::fromHex("010000010000000000000000");
    // A label goes out as a length byte and its text, so "posta" is sent as 5 and five letters.
    // Longer labels are cut at 63, since higher values would run into the two bits that mark a
    // pointer.
    for (const QString& e : alan.split(u'.', Qt::SkipEmptyParts)) {
      const QByteArray b = e.toLatin1().left(63);
      sorgu += char(b.size());
      sorgu += b;
    }
    sorgu += QByteArray::fromHex("00000f0001");
    sockaddr_in ns{};
    ns.sin_family = AF_INET;
    ns.sin_port = htons(53);
    const int s = socket(AF_INET, SOCK_DGRAM, 0);
    if (s < 0 || inet_pton(AF_INET, c.sunucu.toLatin1().constData(), &ns.sin_addr) != 1 ||
        sendto(s, sorgu.constData(), size_t(sorgu.size()), 0, reinterpret_cast<sockaddr*>(&ns), sizeof ns) < 0) {
      if (s >= 0) close(s);
      emit Status(QStringLiteral("Problem sending MX query"));
      return {};
    }
    QByteArray yanit(4096, '\0');
    pollfd p{s, POLLIN, 0};
    // One attempt with up to five seconds to answer. A timeout gives -1 and falls under the check
    // for a reply shorter than the 12-byte header.
    const ssize_t n = poll(&p, 1, 5000) > 0 ? recv(s, yanit.data(), size_t(yanit.size()), 0) : -1;
    close(s);
    if (n < 12) {
      emit Status(QStringLiteral("Problem receiving MX query"));
      return {};
    }
    // Cut to what was received, so the size tests below measure the reply and not the buffer.
    yanit.truncate(int(n));
    const int soru = (static_cast<unsigned char>(yanit.at(4)) << 8) | static_cast<unsigned char>(yanit.at(5));
    const int cevap = (static_cast<unsigned char>(yanit.at(6)) << 8) | static_cast<unsigned char>(yanit.at(7));
    int i = 12;
    // The reply repeats the question; its name and the 4 bytes of type and class are stepped over
    // to reach the answers.
    for (int k = 0; k < soru; ++k) {
      dnsAdi(yanit, i);
      i += 4;
    }
    QString enIyi;
    // One more than the largest 16-bit preference, so even a record with 65535 is taken.
    int enIyiTercih = 0x10000;
    for (int k = 0; k < cevap && i + 10 <= yanit.size(); ++k) {
      dnsAdi(yanit, i);
      // Tested again because reading the name has moved `i`. Ten bytes of fixed fields follow it,
      // with the type at 0 and the data length at 8.
      if (i + 10 > yanit.size()) break;
      const auto b = [&](int o) { return int(static_cast<unsigned char>(yanit.at(i + o))); };
      const int tur = b(0) << 8 | b(1);
      const int uzunluk = b(8) << 8 | b(9);
      const int veri = i + 10;
      if (tur == 15 && veri + 2 <= yanit.size()) {
        const int tercih = int(static_cast<unsigned char>(yanit.at(veri))) << 8 |
                           int(static_cast<unsigned char>(yanit.at(veri + 1)));
        // The mail server's name is read with a position of its own, so that `i` can go on to the
        // next record by the stated length.
        int j = veri + 2;
        const QString ad = dnsAdi(yanit, j);
        // The lowest preference wins and a tie keeps the earlier record: of 20, 10 and 10 the
        // second is chosen.
        if (tercih < enIyiTercih) {
          enIyiTercih = tercih;
          enIyi = ad;
        }
      }
      i = veri + uzunluk;
    }
    if (!enIyi.isEmpty()) return enIyi;
    // No record: a domain below the system's own is asked again without its first label.
    if (!c.alan.isEmpty() && alan.endsWith(QStringLiteral(".") + c.alan, Qt::CaseInsensitive) && alan.contains(u'.')) {
      alan = alan.mid(alan.indexOf(u'.') + 1);
      continue;
    }
    return {};
  }
}

QString clsSendMAilTLS::GetContentType(const QString& strFile, const QString& strDefault) {
  // Judged by the extension alone, without opening the file. The general type for unknown files
  // counts as no answer, and the caller's default is returned.
  const QMimeType tur = QMimeDatabase().mimeTypeForFile(strFile, QMimeDatabase::MatchExtension);
  return tur.isValid() && !tur.isDefault() ? tur.name() : strDefault;
}

QString clsSendMAilTLS::DecodeBase64String(const QString& str2Decode) {
  static const QByteArray abc = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  QByteArray out;
  quint32 grup = 0;
  int say = 0;
  for (QChar ch : str2Decode) {
    if (ch == u'=') {
      // "=" ends the group: what it holds so far is given out.
      if (say == 2) out += char(grup >> 4);
      // Three characters carry 18 bits, two bytes and two spare bits: "TWE=" gives "Ma". In "TQ=="
      // the first "=" gives out "M" and the second finds the group empty.
      if (say == 3) {
        out += char(grup >> 10);
        out += char((grup >> 2) & 0xFF);
      }
      grup = 0;
      say = 0;
      continue;
    }
    const int d = ch.unicode() < 128 ? int(abc.indexOf(char(ch.unicode()))) : -1;
    // A character outside the alphabet, a blank or line break included, makes the whole result
    // empty, even if earlier groups were fine.
    if (d < 0) return {};
    grup = (grup << 6) | quint32(d);
    // Four characters of 6 bits fill three bytes: "TWFu" gives "Man".
    if (++say == 4) {
      out += char(grup >> 16);
      out += char((grup >> 8) & 0xFF);
      out += char(grup & 0xFF);
      grup = 0;
      say = 0;
    }
  }
  // Bytes become characters one for one. A last group that is neither full nor closed by "=" adds
  // nothing.
  return QString::fromLatin1(out);
}
