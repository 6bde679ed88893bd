/*
 * Reads and writes the mail account, split over three places: the shared ini file for the
 * account's values, the keyring or process memory for the password, and the user's own settings
 * for the leave and the confirmation. HesapAnahtari ties password and leave to one account, while
 * HesapOzeti is the text a confirmation is compared by. AyarlariOku puts the pieces together and
 * AyarlariYaz distributes them again. The store's functions are replaceable and are kept, with the
 * passwords in memory, in one state behind a mutex.
 */
#include "exchange/EpostaAyarlari.h"

#include "platform/io/IniFile.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QSettings>
#include <QStringList>

namespace Eposta {

namespace {

using mvx::secret::Answer;

const QString kServis = QStringLiteral("Mavrolix");

// The process-wide state. The mutex guards both the store and the password map, so hold it for any
// access to either.
struct EpostaDurumu {
  QMutex kilit;
  SifreDeposu depo = kullaniciAnahtarligi();
  QHash<QString, QString> bellek;  // passwords without a keyring, by key
};

// The local static is built on first use, which C++ makes thread-safe, and then lives until the
// program ends.
EpostaDurumu& epostaDurumu() {
  static EpostaDurumu d;
  return d;
}

// The account key holds a file path, and QSettings treats slashes as group separators; the hash
// turns it into a flat name of 64 hex digits.
QString izinAnahtari(const QString& anahtar) {
  return QStringLiteral("AcikSifre/") +
         QString::fromLatin1(QCryptographicHash::hash(anahtar.toUtf8(), QCryptographicHash::Sha256).toHex());
}

// Depends on the file alone, not on the account, so a new confirmation replaces the previous one
// for that file. The absolute path makes relative and full spellings of it agree.
QString onayAnahtari(const QString& dosya) {
  return QStringLiteral("Hesap/") + QString::fromLatin1(QCryptographicHash::hash(
                                        QFileInfo(dosya).absoluteFilePath().toUtf8(), QCryptographicHash::Sha256)
                                        .toHex());
}

QString evetHayir(const QString& v) { return v == QStringLiteral("1") ? QStringLiteral("Evet") : QStringLiteral("Hayır"); }

// Hands out a copy, so the store's functions run without the mutex held and a slow keyring does
// not block other threads. Don't call it while holding the mutex: QMutex is not recursive and
// would deadlock.
SifreDeposu depoAl() {
  QMutexLocker kilit(&epostaDurumu().kilit);
  return epostaDurumu().depo;
}

// The cut to 254 comes before the trim, so leading blanks count towards the limit.
QString oku(const mvx::io::IniFile& ini, const QString& ad) { return ini.value(kAyarBolumu, ad).left(254).trimmed(); }

}  // namespace

QString ayarDosyasi(const QString& programYolu) { return QDir(programYolu).filePath(kAyarDosyasiAdi); }

QString HesapAnahtari(const QString& dosya, const Ayarlar& a) {
  // An empty port and "587" must give the same key, or a password saved under one spelling would
  // not be found under the other.
  const QString port = a.SMTPPort.trimmed().isEmpty() ? QStringLiteral("587") : a.SMTPPort.trimmed();
  // The arg overload with several texts replaces all places in one pass, so a "%1" inside a path
  // or user name stays as it is.
  return QStringLiteral("emailsmtp:%1|%2@%3:%4")
      .arg(QFileInfo(dosya).absoluteFilePath(), a.UserName.trimmed(), a.Smtp.trimmed().toLower(), port);
}

// With SSL and log-in on, no leave and an empty port, the text begins "1|1|0|3:587|"; server, user
// name and sender address follow in the same length-and-text form. Changing this format makes
// every stored confirmation stop matching, so users would be asked again.
QString HesapOzeti(const Ayarlar& a) {
  const QString port = a.SMTPPort.trimmed().isEmpty() ? QStringLiteral("587") : a.SMTPPort.trimmed();
  // Anything but "1" counts as "0", so a missing flag and an explicit "0" give the same summary.
  const auto bir = [](const QString& v) {
    return v.trimmed() == QStringLiteral("1") ? QStringLiteral("1") : QStringLiteral("0");
  };
  // The free texts last, each with its length, so that no value can pass for another.
  return QStringLiteral("%1|%2|%3|%4|%5|%6:%7|%8:%9|%10:%11")
      .arg(bir(a.SSLkullan))
      .arg(bir(a.SMTPAuth))
      .arg(bir(a.AcikSifre))
      .arg(port.size())
      .arg(port)
      .arg(a.Smtp.trimmed().size())
      .arg(a.Smtp.trimmed().toLower())
      .arg(a.UserName.trimmed().size())
      .arg(a.UserName.trimmed())
      .arg(a.EMail.trimmed().size())
      .arg(a.EMail.trimmed());
}

QString HesapMetni(const Ayarlar& a) {
  const QString port = a.SMTPPort.trimmed().isEmpty() ? QStringLiteral("587") : a.SMTPPort.trimmed();
  const bool giris = a.SMTPAuth.trimmed() == QStringLiteral("1");
  QStringList satirlar{
      QStringLiteral("Gönderen adresi: %1").arg(a.EMail.trimmed()),
      QStringLiteral("SMTP sunucusu: %1").arg(a.Smtp.trimmed()),
      QStringLiteral("Port: %1").arg(port),
      QStringLiteral("SSL kullan: %1").arg(evetHayir(a.SSLkullan.trimmed())),
      QStringLiteral("Kullanıcı girişi: %1").arg(giris ? QStringLiteral("Evet (%1)").arg(a.UserName.trimmed())
                                                       : QStringLiteral("Hayır")),
  };
  // The leave matters only without SSL, so its line is left out otherwise.
  if (a.SSLkullan.trimmed() != QStringLiteral("1"))
    satirlar << QStringLiteral("Şifrelenmeden gönderme: %1")
                    .arg(a.AcikSifre == QStringLiteral("1")
                             ? QStringLiteral("İzinli (sunucu şifreli bağlantı sunmazsa açık gönderilir)")
                             : QStringLiteral("İzin yok"));
  return satirlar.join(u'\n');
}

void HesabiOnayla(const QString& dosya, const Ayarlar& a) {
  const SifreDeposu depo = depoAl();
  // Each function of a store may be empty; calling an empty std::function throws, hence the test
  // here and before the other calls.
  if (depo.hesapOnayla) depo.hesapOnayla(dosya, HesapOzeti(a));
}

SifreDeposu kullaniciAnahtarligi() {
  SifreDeposu d;
  d.sakla = [](const QString& a, const QString& s) { return mvx::secret::store(kServis, a, s); };
  d.bul = [](const QString& a) { return mvx::secret::find(kServis, a); };
  d.sil = [](const QString& a) { return mvx::secret::remove(kServis, a); };
  d.izinVar = [](const QString& a) {
    return QSettings(kServis, QStringLiteral("Eposta")).value(izinAnahtari(a)).toBool();
  };
  d.izinYaz = [](const QString& a, bool izin) {
    QSettings ayar(kServis, QStringLiteral("Eposta"));
    // Withdrawing the leave removes the entry, and a missing entry reads as false, so no leave is
    // the default.
    if (izin)
      ayar.setValue(izinAnahtari(a), true);
    else
      ayar.remove(izinAnahtari(a));
  };
  d.onayliHesap = [](const QString& dosya) {
    return QSettings(kServis, QStringLiteral("Eposta")).value(onayAnahtari(dosya)).toString();
  };
  d.hesapOnayla = [](const QString& dosya, const QString& ozet) {
    QSettings(kServis, QStringLiteral("Eposta")).setValue(onayAnahtari(dosya), ozet);
  };
  return d;
}

// Passwords already in memory stay; only the store is exchanged. Calls that copied the old store
// before this finish with it.
void SifreDeposuKur(SifreDeposu depo) {
  QMutexLocker k(&epostaDurumu().kilit);
  epostaDurumu().depo = std::move(depo);
}

void BellektekiSifreleriUnut() {
  QMutexLocker k(&epostaDurumu().kilit);
  epostaDurumu().bellek.clear();
}

// Looks for the password in memory, then in the keyring, and last in the file. The account fields
// must be read first, because the key for password and leave is built from them.
Ayarlar AyarlariOku(const QString& dosya) {
  mvx::io::IniFile ini(dosya);
  Ayarlar a;
  a.Smtp = oku(ini, QStringLiteral("SMTP"));
  a.AdSoyad = oku(ini, QStringLiteral("AdSoyad"));
  a.EMail = oku(ini, QStringLiteral("E-Mail"));
  a.UserName = oku(ini, QStringLiteral("UserName"));
  a.UserPass = oku(ini, QStringLiteral("UserPass"));
  a.SMTPAuth = oku(ini, QStringLiteral("SMTPAuth"));
  a.SMTPPort = oku(ini, QStringLiteral("SMTPPort"));
  a.SSLkullan = oku(ini, QStringLiteral("SSLkullan"));
  // A line "AcikSifre" of the shared file is nobody's leave: it is the user's own setting.
  const QString k = HesapAnahtari(dosya, a);
  const SifreDeposu depo = depoAl();
  a.AcikSifre = depo.izinVar && depo.izinVar(k) ? QStringLiteral("1") : QStringLiteral("0");
  // The leave is part of the summary, so AcikSifre must be set before this comparison. With no
  // confirmation recorded the stored text is empty, which never equals a summary.
  a.Onayli = depo.onayliHesap && depo.onayliHesap(dosya) == HesapOzeti(a);
  const QString dosyadaki = a.UserPass;
  a.UserPass.clear();
  {
    // Memory goes before the keyring: AyarlariYaz puts a password there only when the keyring did
    // not take it, so an entry here is newer than one the keyring may still hold.
    QMutexLocker kilit(&epostaDurumu().kilit);
    if (epostaDurumu().bellek.contains(k)) a.UserPass = epostaDurumu().bellek.value(k);
  }
  if (a.UserPass.isEmpty() && depo.bul) {
    const mvx::secret::Reply r = depo.bul(k);
    if (r.answer == Answer::Found) a.UserPass = r.secret;
  }
  if (!dosyadaki.isEmpty()) {
    // A clear password in the file, as an older version kept it: moved into the keyring (without
    // one, into memory until the program ends) for the account the file names, when the user has
    // none saved for it; a password he saved is never replaced by one found in the shared file.
    // Blanked in the file either way.
    if (a.UserPass.isEmpty()) {
      const mvx::secret::Reply r = depo.sakla ? depo.sakla(k, dosyadaki) : mvx::secret::Reply{};
      if (r.answer != Answer::Stored) {
        QMutexLocker kilit(&epostaDurumu().kilit);
        epostaDurumu().bellek.insert(k, dosyadaki);
      }
      a.UserPass = dosyadaki;
    }
    // The single blank is trimmed to nothing by the next read, so the move is not repeated once
    // the file is saved.
    ini.setValue(kAyarBolumu, QStringLiteral("UserPass"), QStringLiteral(" "));
    if (!ini.save()) qWarning("mvx: %s: the clear password could not be removed", qPrintable(dosya));
  }
  return a;
}

// The new values are first set on the ini object and reach the disk only with the save near the
// end, after password and leave have been stored.
KayitSonucu AyarlariYaz(const QString& dosya, const Ayarlar& a) {
  KayitSonucu sonuc;
  mvx::io::IniFile ini(dosya);
  Ayarlar eski;  // the account the file named so far: its password and leave go with it
  // Must be read before the setValue calls below replace them. These three fields are the ones
  // HesapAnahtari uses.
  eski.Smtp = oku(ini, QStringLiteral("SMTP"));
  eski.UserName = oku(ini, QStringLiteral("UserName"));
  eski.SMTPPort = oku(ini, QStringLiteral("SMTPPort"));
  const QString bosluk = QStringLiteral(" ");
  const QString port = a.SMTPPort.isEmpty() ? QStringLiteral("587") : a.SMTPPort;
  ini.setValue(kAyarBolumu, QStringLiteral("SMTP"), a.Smtp);
  ini.setValue(kAyarBolumu, QStringLiteral("AdSoyad"), a.AdSoyad);
  ini.setValue(kAyarBolumu, QStringLiteral("E-Mail"), a.EMail);
  // The appended blank is harmless to the reader, since oku trims each value.
  ini.setValue(kAyarBolumu, QStringLiteral("UserName"), a.UserName + bosluk);
  ini.setValue(kAyarBolumu, QStringLiteral("UserPass"), bosluk);
  ini.setValue(kAyarBolumu, QStringLiteral("SMTPAuth"), a.SMTPAuth + bosluk);
  ini.setValue(kAyarBolumu, QStringLiteral("SMTPPort"), port + bosluk);
  ini.setValue(kAyarBolumu, QStringLiteral("SSLkullan"), a.SSLkullan + bosluk);
  if (ini.contains(kAyarBolumu, QStringLiteral("AcikSifre")))
    ini.setValue(kAyarBolumu, QStringLiteral("AcikSifre"), bosluk);  // an older version's line

  // The password first: the file loses its clear copy only once the password is kept elsewhere.
  const QString k = HesapAnahtari(dosya, a);
  SifreDeposu depo;
  {
    QMutexLocker kilit(&epostaDurumu().kilit);
    depo = epostaDurumu().depo;
  }
  // Changing the port from 587 to 465, for example, gives a new key, so password and leave of the
  // old account are dropped from all stores. Replacing an empty port by "587" keeps the key and
  // skips this.
  if (const QString eskiK = HesapAnahtari(dosya, eski); eskiK != k) {
    if (depo.sil) depo.sil(eskiK);
    if (depo.izinYaz) depo.izinYaz(eskiK, false);
    QMutexLocker kilit(&epostaDurumu().kilit);
    epostaDurumu().bellek.remove(eskiK);
  }
  if (depo.izinYaz) depo.izinYaz(k, a.AcikSifre == QStringLiteral("1"));
  // Saving an empty password means forgetting it: it goes from keyring and memory, or the next
  // read would bring it back.
  if (a.UserPass.isEmpty()) {
    if (depo.sil) depo.sil(k);
    QMutexLocker kilit(&epostaDurumu().kilit);
    epostaDurumu().bellek.remove(k);
    sonuc.sifreYeri = SifreYeri::Yok;
  } else {
    // The keyring is asked before the mutex is taken; only the map change after it needs the lock.
    const mvx::secret::Reply r = depo.sakla ? depo.sakla(k, a.UserPass) : mvx::secret::Reply{};
    QMutexLocker kilit(&epostaDurumu().kilit);
    if (r.answer == Answer::Stored) {
      // A leftover memory entry would win over the keyring in AyarlariOku and bring back an older
      // password.
      epostaDurumu().bellek.remove(k);
      sonuc.sifreYeri = SifreYeri::Anahtarlik;
    } else {
      epostaDurumu().bellek.insert(k, a.UserPass);
      sonuc.sifreYeri = SifreYeri::Bellek;
    }
  }
  sonuc.tamam = ini.save();
  // Without a saved file the account is not confirmed, because the file does not name the new
  // values.
  if (!sonuc.tamam) {
    sonuc.hata = ini.errorString();
    return sonuc;
  }
  // The user typed or saw every value on his form: the account is his confirmed one.
  Ayarlar onayli = a;
  // The summary trims its texts and fills in the default port, so it matches the one AyarlariOku
  // builds from the file despite the added blanks.
  onayli.SMTPPort = port;
  HesabiOnayla(dosya, onayli);
  return sonuc;
}

}  // namespace Eposta
