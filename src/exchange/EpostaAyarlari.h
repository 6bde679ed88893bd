#pragma once
// The program's one SMTP account: the file emailsmtp.ini in the program folder, section
// "E-Mail Properties", nine keys in the order the settings form writes them. The password is not
// kept in the file: it goes to the user's keyring and "UserPass" is written as one blank. A clear
// password left in the file by an older version is moved to the keyring when the file is first
// read (and blanked in the file); without a keyring it stays and is used until the next save. Without a keyring the password is kept in memory until the program ends.

#include "platform/secret/SecretStore.h"

#include <QString>
#include <functional>

namespace Eposta {

inline const QString kAyarDosyasiAdi = QStringLiteral("emailsmtp.ini");
inline const QString kAyarBolumu = QStringLiteral("E-Mail Properties");

// The settings form's box that lets the password go to a server that offers no encryption.
inline const QString kAcikSifreKutusu = QStringLiteral("Şifre şifrelenmeden gönderilebilir (önerilmez)");

// The file's values as texts, without the blanks around them (the password as found, see above).
// AcikSifre ("AcikSifre", "1" ticked): the officer lets the log-in go unencrypted when the server
// offers no STARTTLS and SSL is not used; missing or anything else is off.
struct Ayarlar {
  QString Smtp, AdSoyad, EMail, UserName, UserPass, SMTPAuth, SMTPPort, SSLkullan, AcikSifre;
};

QString ayarDosyasi(const QString& programYolu);

// Reads the nine keys (a missing file, section or key reads empty; values up to 254 characters).
Ayarlar AyarlariOku(const QString& dosya);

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

// Writes the nine keys in one save, as the settings form takes them: the first three as typed,
// the last six followed by one blank (an empty AcikSifre as "0"); an empty port as "587". The password goes to the keyring.
KayitSonucu AyarlariYaz(const QString& dosya, const Ayarlar& a);

// The keyring the settings use (tests put a store of their own in its place).
struct SifreDeposu {
  std::function<mvx::secret::Reply(const QString& anahtar, const QString& sifre)> sakla;
  std::function<mvx::secret::Reply(const QString& anahtar)> bul;
  std::function<mvx::secret::Reply(const QString& anahtar)> sil;
};
// The user's keyring (service "Mavrolix").
SifreDeposu kullaniciAnahtarligi();
void SifreDeposuKur(SifreDeposu depo);
// Forgets the passwords kept in memory (a fresh program, in tests).
void BellektekiSifreleriUnut();

}  // namespace Eposta
