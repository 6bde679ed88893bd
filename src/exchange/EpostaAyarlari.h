#pragma once
// The program's one SMTP account: the file emailsmtp.ini in the program folder, section
// "E-Mail Properties", eight keys in the order the settings form writes them. The file is shared
// with every user of the program folder, so it is input: the password is not kept in it but in
// the user's keyring, under a key that names the file, the server, the port and the user name it
// was saved for ("emailsmtp:<file>|<user>@<server>:<port>"). Settings that name another server,
// port or user (changed on the form, or by another copy in the file) find no password: it is
// asked again, never sent where it was not saved for. "UserPass" is written as one blank. A clear
// password left in the file by an older version is moved to the keyring (or, without one, to
// memory) when the file is first read and blanked in the file; it never replaces a password the
// user saved for that account. Without a keyring the password is kept in memory until the program
// ends. The leave to send unencrypted (mail and password) is the user's own setting for that
// account (QSettings "Mavrolix"/"Eposta"), never a line of the file.
//
// The account itself (server, port, SSL, log-in, user name, the leave) is confirmed by each user:
// saving it on the settings form confirms it, and the account he confirmed last is kept in his own
// settings for the file. An account that differs from it (rewritten by another copy in the shared
// file) is shown to him and confirmed before anything is sent to it.

#include "platform/secret/SecretStore.h"

#include <QString>
#include <functional>

namespace Eposta {

inline const QString kAyarDosyasiAdi = QStringLiteral("emailsmtp.ini");
inline const QString kAyarBolumu = QStringLiteral("E-Mail Properties");

// The settings form's box that lets the password go to a server that offers no encryption.
inline const QString kAcikSifreKutusu = QStringLiteral("E-posta ve şifre şifrelenmeden gönderilebilir (önerilmez)");

// The file's values as texts, without the blanks around them (the password as found, see above).
// AcikSifre ("1" ticked): the user lets the mail and the log-in go unencrypted to this server,
// port and user when the server offers no STARTTLS and SSL is not used; kept in the user's own
// settings, off unless he ticked it for this account. Onayli: the account is the one the user
// confirmed last for this file (set by AyarlariOku).
struct Ayarlar {
  QString Smtp, AdSoyad, EMail, UserName, UserPass, SMTPAuth, SMTPPort, SSLkullan, AcikSifre;
  bool Onayli = false;
};

QString ayarDosyasi(const QString& programYolu);

// Reads the eight keys (a missing file, section or key reads empty; values up to 254 characters),
// the password kept for the account they name and the user's leave for it.
Ayarlar AyarlariOku(const QString& dosya);

// The keyring's key of the account the settings name: the file, the user name, the server (in
// lower case) and the port ("587" when empty).
QString HesapAnahtari(const QString& dosya, const Ayarlar& a);

// What the user confirms of an account, as one text: the server (in lower case), the port ("587"
// when empty), SSL, log-in, the user name, the leave to send unencrypted and the sender's address
// (the mail goes out in its name). The sender's name shown beside it is no part of it.
QString HesapOzeti(const Ayarlar& a);
// The account as the user is shown it before confirming: one "label: value" line each.
QString HesapMetni(const Ayarlar& a);
// Records the account as the one the user confirmed last for the file.
void HesabiOnayla(const QString& dosya, const Ayarlar& a);

enum class SifreYeri {
  Anahtarlik,  // in the user's keyring
  Bellek,      // no keyring: kept in memory until the program ends
  Yok,         // no password
};

struct KayitSonucu {
  bool tamam = false;
  QString hata;  // the file's failure (Turkish, names the file)
  SifreYeri sifreYeri = SifreYeri::Yok;
};

// Writes the eight keys in one save, as the settings form takes them: the first three as typed,
// the last five followed by one blank; an empty port as "587" (an "AcikSifre" line of an older
// version is blanked). The password goes to the keyring and the leave to the user's settings,
// both for the account the values name.
KayitSonucu AyarlariYaz(const QString& dosya, const Ayarlar& a);

// The keyring the settings use (tests put a store of their own in its place).
struct SifreDeposu {
  std::function<mvx::secret::Reply(const QString& anahtar, const QString& sifre)> sakla;
  std::function<mvx::secret::Reply(const QString& anahtar)> bul;
  std::function<mvx::secret::Reply(const QString& anahtar)> sil;
  // The user's leave to send the account's password unencrypted.
  std::function<bool(const QString& anahtar)> izinVar;
  std::function<void(const QString& anahtar, bool izin)> izinYaz;
  // The account (HesapOzeti) the user confirmed last for a settings file.
  std::function<QString(const QString& dosya)> onayliHesap;
  std::function<void(const QString& dosya, const QString& ozet)> hesapOnayla;
};
// The user's keyring (service "Mavrolix") and his own settings.
SifreDeposu kullaniciAnahtarligi();
void SifreDeposuKur(SifreDeposu depo);
// Forgets the passwords kept in memory (a fresh program, in tests).
void BellektekiSifreleriUnut();

}  // namespace Eposta
