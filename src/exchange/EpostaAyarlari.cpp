#include "exchange/EpostaAyarlari.h"

#include "platform/io/IniFile.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QMutex>

namespace Eposta {

namespace {

using mvx::secret::Answer;

const QString kServis = QStringLiteral("Mavrolix");

struct Durum {
  QMutex kilit;
  SifreDeposu depo = kullaniciAnahtarligi();
  QHash<QString, QString> bellek;  // passwords without a keyring, by key
};

Durum& durum() {
  static Durum d;
  return d;
}

// The keyring's key of a settings file: one account per program folder.
QString anahtar(const QString& dosya) {
  return QStringLiteral("emailsmtp:") + QFileInfo(dosya).absoluteFilePath();
}

QString oku(const mvx::io::IniFile& ini, const QString& ad) { return ini.value(kAyarBolumu, ad).left(254).trimmed(); }

}  // namespace

QString ayarDosyasi(const QString& programYolu) { return QDir(programYolu).filePath(kAyarDosyasiAdi); }

SifreDeposu kullaniciAnahtarligi() {
  SifreDeposu d;
  d.sakla = [](const QString& a, const QString& s) { return mvx::secret::store(kServis, a, s); };
  d.bul = [](const QString& a) { return mvx::secret::find(kServis, a); };
  d.sil = [](const QString& a) { return mvx::secret::remove(kServis, a); };
  return d;
}

void SifreDeposuKur(SifreDeposu depo) {
  QMutexLocker k(&durum().kilit);
  durum().depo = std::move(depo);
}

void BellektekiSifreleriUnut() {
  QMutexLocker k(&durum().kilit);
  durum().bellek.clear();
}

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
  a.AcikSifre = oku(ini, QStringLiteral("AcikSifre"));
  const QString k = anahtar(dosya);
  SifreDeposu depo;
  if (!a.UserPass.isEmpty()) {
    // A clear password of an older version: moved into the keyring and blanked in the file. Without
    // a keyring it stays where it is (still used) rather than be lost when the program ends.
    {
      QMutexLocker kilit(&durum().kilit);
      depo = durum().depo;
    }
    const mvx::secret::Reply r = depo.sakla ? depo.sakla(k, a.UserPass) : mvx::secret::Reply{};
    if (r.answer == Answer::Stored) {
      ini.setValue(kAyarBolumu, QStringLiteral("UserPass"), QStringLiteral(" "));
      if (!ini.save()) qWarning("mvx: %s: the clear password could not be removed", qPrintable(dosya));
    }
    return a;
  }
  {
    QMutexLocker kilit(&durum().kilit);
    if (durum().bellek.contains(k)) {
      a.UserPass = durum().bellek.value(k);
      return a;
    }
    depo = durum().depo;
  }
  if (depo.bul) {
    const mvx::secret::Reply r = depo.bul(k);
    if (r.answer == Answer::Found) a.UserPass = r.secret;
  }
  return a;
}

KayitSonucu AyarlariYaz(const QString& dosya, const Ayarlar& a) {
  KayitSonucu sonuc;
  mvx::io::IniFile ini(dosya);
  const QString bosluk = QStringLiteral(" ");
  const QString port = a.SMTPPort.isEmpty() ? QStringLiteral("587") : a.SMTPPort;
  ini.setValue(kAyarBolumu, QStringLiteral("SMTP"), a.Smtp);
  ini.setValue(kAyarBolumu, QStringLiteral("AdSoyad"), a.AdSoyad);
  ini.setValue(kAyarBolumu, QStringLiteral("E-Mail"), a.EMail);
  ini.setValue(kAyarBolumu, QStringLiteral("UserName"), a.UserName + bosluk);
  ini.setValue(kAyarBolumu, QStringLiteral("UserPass"), bosluk);
  ini.setValue(kAyarBolumu, QStringLiteral("SMTPAuth"), a.SMTPAuth + bosluk);
  ini.setValue(kAyarBolumu, QStringLiteral("SMTPPort"), port + bosluk);
  ini.setValue(kAyarBolumu, QStringLiteral("SSLkullan"), a.SSLkullan + bosluk);
  ini.setValue(kAyarBolumu, QStringLiteral("AcikSifre"),
               (a.AcikSifre.isEmpty() ? QStringLiteral("0") : a.AcikSifre) + bosluk);

  // The password first: the file loses its clear copy only once the password is kept elsewhere.
  const QString k = anahtar(dosya);
  SifreDeposu depo;
  {
    QMutexLocker kilit(&durum().kilit);
    depo = durum().depo;
  }
  if (a.UserPass.isEmpty()) {
    if (depo.sil) depo.sil(k);
    QMutexLocker kilit(&durum().kilit);
    durum().bellek.remove(k);
    sonuc.sifreYeri = SifreYeri::Yok;
  } else {
    const mvx::secret::Reply r = depo.sakla ? depo.sakla(k, a.UserPass) : mvx::secret::Reply{};
    QMutexLocker kilit(&durum().kilit);
    if (r.answer == Answer::Stored) {
      durum().bellek.remove(k);
      sonuc.sifreYeri = SifreYeri::Anahtarlik;
    } else {
      durum().bellek.insert(k, a.UserPass);
      sonuc.sifreYeri = SifreYeri::Bellek;
    }
  }
  sonuc.tamam = ini.save();
  if (!sonuc.tamam) sonuc.hata = ini.errorString();
  return sonuc;
}

}  // namespace Eposta
