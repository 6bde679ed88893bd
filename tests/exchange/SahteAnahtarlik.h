#pragma once
// A keyring in memory (or none at all) in place of the user's, for the mail account's tests.

#include "exchange/EpostaAyarlari.h"

#include <QHash>

namespace mvx::test {

struct SahteAnahtarlik {
  QHash<QString, QString> kayitlar;
  QHash<QString, bool> izinler;  // the user's own leave to send unencrypted
  QHash<QString, QString> onaylar;  // the account the user confirmed last, by settings file
  bool var = true;

  SahteAnahtarlik() {
    using mvx::secret::Answer;
    using mvx::secret::Reply;
    Eposta::BellektekiSifreleriUnut();
    Eposta::SifreDeposu d;
    d.sakla = [this](const QString& a, const QString& s) {
      if (!var) return Reply{Answer::NoKeyring, {}, QStringLiteral("no service")};
      kayitlar.insert(a, s);
      return Reply{Answer::Stored, {}, {}};
    };
    d.bul = [this](const QString& a) {
      if (!var) return Reply{Answer::NoKeyring, {}, {}};
      return kayitlar.contains(a) ? Reply{Answer::Found, kayitlar.value(a), {}} : Reply{Answer::NotFound, {}, {}};
    };
    d.sil = [this](const QString& a) {
      kayitlar.remove(a);
      return Reply{Answer::Removed, {}, {}};
    };
    d.izinVar = [this](const QString& a) { return izinler.value(a); };
    d.izinYaz = [this](const QString& a, bool izin) {
      if (izin)
        izinler.insert(a, true);
      else
        izinler.remove(a);
    };
    d.onayliHesap = [this](const QString& dosya) { return onaylar.value(dosya); };
    d.hesapOnayla = [this](const QString& dosya, const QString& ozet) { onaylar.insert(dosya, ozet); };
    Eposta::SifreDeposuKur(d);
  }
  ~SahteAnahtarlik() {
    Eposta::SifreDeposuKur(Eposta::kullaniciAnahtarligi());
    Eposta::BellektekiSifreleriUnut();
  }
  SahteAnahtarlik(const SahteAnahtarlik&) = delete;
  SahteAnahtarlik& operator=(const SahteAnahtarlik&) = delete;
};

}  // namespace mvx::test
