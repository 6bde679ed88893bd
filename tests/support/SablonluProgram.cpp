#include "support/SablonluProgram.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "common/VeritabaniAc.h"
#include "schema/Sablonlar.h"
#include "schema/VeriYukle.h"

namespace mvx::test {

namespace {

struct Sablonlar {
  QTemporaryDir klasor;
  QStringList hatalar;
  Sablonlar() {
    Sema::VarsayilanVeriKlasorunuAyarla(QStringLiteral(MVX_KAYNAK_VERI_KLASORU));
    hatalar = Sema::SablonlariOlustur(klasor.path());
  }
};

// Built at the first use: it takes a while, and most test programs need it once.
Sablonlar& sablonlar() {
  static Sablonlar s;
  return s;
}

}  // namespace

void SablonluProgram::SetUp() {
  ProgramFixture::SetUp();
  ASSERT_TRUE(sablonlar().hatalar.isEmpty()) << sablonlar().hatalar.join(u'\n').toStdString();
  INFRA::CloseAllDatabases();
  const QString sabitYolu = yol(QStringLiteral("SABIT.MDB"));
  ASSERT_TRUE(kopyala(QStringLiteral("SABIT.MDX"), sabitYolu));
  ASSERT_TRUE(kopyala(QStringLiteral("BORDRO.MDX"), bordroYolu()));
  durum().SabitDb = db::Database::open(QString::fromLatin1(genelmodule::kSabitBaglantisi), sabitYolu);
  durum().BordroDb = db::Database::open(QString::fromLatin1(genelmodule::kBordroBaglantisi), bordroYolu());
  genelmodule::SablonKlasorleriniAyarla(QStringList{sablonKlasoru()});
}

void SablonluProgram::TearDown() {
  genelmodule::SablonKlasorleriniAyarla(std::nullopt);
  ProgramFixture::TearDown();
}

QString SablonluProgram::sablonKlasoru() { return sablonlar().klasor.path(); }

QString SablonluProgram::sablonYolu(const QString& ad) { return QDir(sablonKlasoru()).filePath(ad); }

bool SablonluProgram::kopyala(const QString& sablon, const QString& hedef) {
  QFile::remove(hedef);
  if (!QFile::copy(sablonYolu(sablon), hedef)) return false;
  return QFile::setPermissions(hedef, QFile::ReadOwner | QFile::WriteOwner);
}

void SablonluProgram::sablonAylariniBosalt(const db::Database& db) {
  for (const char* tablo : {"Sabit_Bilgiler", "Sabit_Gelir_Vergisi_Dilimleri", "Sabit_Emekli_Tazminat_Oranlari",
                            "Sabit_Tazminat_Isimleri", "Sabit_Gosterge_EkGosterge"})
    db.execute(QStringLiteral("DELETE FROM %1").arg(QLatin1String(tablo)));
}

QString SablonluProgram::bordroYolu() const {
  return yol(QStringLiteral("%1/%2/BORDRO.MDB").arg(kKurumNo).arg(kYil));
}

}  // namespace mvx::test
