#include "support/Fikstur.h"
#include "support/SablonluProgram.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "common/VeritabaniAc.h"
#include "schema/Sablonlar.h"
#include "schema/VeriYukle.h"
#include "schema/YillikSabitler.h"
#include "support/TestDonemi.h"

namespace mvx::test {

namespace {

struct Sablonlar {
  QTemporaryDir klasor;
  QTemporaryDir fiyatli;  // the payroll database of the tests: BORDRO.MDX with the 2025 figures
  QStringList hatalar;
  Sablonlar() {
    Sema::VarsayilanVeriKlasorunuAyarla(QStringLiteral(MVX_KAYNAK_VERI_KLASORU));
    hatalar = Sema::SablonlariOlustur(klasor.path());
    if (!hatalar.isEmpty()) return;
    const QString hedef = fiyatli.filePath(QStringLiteral("BORDRO.MDB"));
    if (!QFile::copy(QDir(klasor.path()).filePath(QStringLiteral("BORDRO.MDX")), hedef) ||
        !QFile::setPermissions(hedef, QFile::ReadOwner | QFile::WriteOwner)) {
      hatalar << QStringLiteral("%1 yazılamadı").arg(hedef);
      return;
    }
    try {
      const QString baglanti = QStringLiteral("mvx_test_fiyatli_bordro");
      {
        const db::Database d = db::Database::open(baglanti, hedef);
        QList<int> aylar;
        for (int ay = 1; ay <= 12; ++ay) aylar << ay;
        Sema::YillikSabitleriIsaretsizYaz(d, 2025, aylar);
      }
      db::Database::close(baglanti);
    } catch (const std::exception& e) {
      hatalar << QString::fromUtf8(e.what());
    }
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
  ASSERT_TRUE(bordroKopyala(bordroYolu()));
  mvx::test::testDonemi().SabitDb = db::Database::open(QString::fromLatin1(genelmodule::kSabitBaglantisi), sabitYolu);
  mvx::test::testDonemi().BordroDb = db::Database::open(QString::fromLatin1(genelmodule::kBordroBaglantisi), bordroYolu());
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

bool SablonluProgram::bordroKopyala(const QString& hedef) {
  QFile::remove(hedef);
  if (!QFile::copy(sablonlar().fiyatli.filePath(QStringLiteral("BORDRO.MDB")), hedef)) return false;
  return QFile::setPermissions(hedef, QFile::ReadOwner | QFile::WriteOwner);
}

void SablonluProgram::sablonAylariniBosalt(const db::Database& db) {
  for (const char* tablo : {"Sabit_Bilgiler", "Sabit_Gelir_Vergisi_Dilimleri", "Sabit_Emekli_Tazminat_Oranlari",
                            "Sabit_Tazminat_Isimleri", "Sabit_Gosterge_EkGosterge"})
    mvx::test::Fikstur(db).execute(QStringLiteral("DELETE FROM %1").arg(QLatin1String(tablo)));
}

QString SablonluProgram::bordroYolu() const {
  return yol(QStringLiteral("%1/%2/BORDRO.MDB").arg(kKurumNo).arg(kYil));
}

void SablonluProgram::kurulumSablonuYap() const {
  genelmodule::SablonKlasorleriniAyarla(QStringList{klasor(), sablonKlasoru()});
}

}  // namespace mvx::test
