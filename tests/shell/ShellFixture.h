#pragma once
// The program fixture with the users and rights tables of the shared database.

#include "platform/message/ScriptedAnswerer.h"
#include "schema/VeriKontrolu.h"
#include "shell/Kullanicilar.h"
#include "support/ProgramFixture.h"

namespace mvx::test {

class ShellFixture : public ProgramFixture {
 protected:
  void SetUp() override {
    ProgramFixture::SetUp();
    Sema::SabitDbTemelTablolar(durum().SabitDb);
  }
  const mvx::db::Database& sabit() const { return durum().SabitDb; }

  // A user row with a digest, written directly (no messages).
  void kullaniciYaz(const QString& ad, const QString& sifre) {
    const Kullanicilar::SifreKaydi k = Kullanicilar::SifreOzetle(sifre);
    sabit().execute(QStringLiteral("INSERT INTO Kullanici (kullanici_adi, SifreOzeti, SifreTuzu) VALUES (?, ?, ?)"),
                    {ad, k.ozet, k.tuz});
  }
  // A row as an older file brings it: the password in the clear column only.
  void eskiKullaniciYaz(const QString& ad, const QVariant& acikSifre) {
    sabit().execute(QStringLiteral("INSERT INTO Kullanici (kullanici_adi, kullanicisifre) VALUES (?, ?)"),
                    {ad, acikSifre});
  }
  qint64 sayi(const QString& sql, const mvx::db::Params& p = {}) const {
    return sabit().lookup(sql, p).toLongLong();
  }
};

}  // namespace mvx::test
