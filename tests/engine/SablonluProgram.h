#pragma once
// The program fixture with the real templates: SABIT.MDB and 1/2026/BORDRO.MDB are fresh copies
// of SABIT.MDX and BORDRO.MDX, built once per test program by the schema code.

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

#include "common/Durum.h"
#include "common/VeritabaniAc.h"
#include "platform/db/Database.h"
#include "schema/Sablonlar.h"
#include "support/ProgramFixture.h"

namespace mvx::test {

class SablonluProgram : public ProgramFixture {
 protected:
  static void SetUpTestSuite() {
    if (sablonlar_) return;
    sablonlar_ = std::make_unique<QTemporaryDir>();  // built once per program: it takes a while
    hatalar_ = Sema::SablonlariOlustur(sablonlar_->path());
  }

  void SetUp() override {
    ProgramFixture::SetUp();
    ASSERT_TRUE(hatalar_.isEmpty()) << hatalar_.join(u'\n').toStdString();
    INFRA::CloseAllDatabases();
    ASSERT_TRUE(kopyala(QString::fromLatin1(Sema::kSabitSablonu), yol(QStringLiteral("SABIT.MDB"))));
    ASSERT_TRUE(kopyala(QString::fromLatin1(Sema::kBordroSablonu), bordroYolu()));
    durum().SabitDb = mvx::db::Database::open(QString::fromLatin1(genelmodule::kSabitBaglantisi),
                                              yol(QStringLiteral("SABIT.MDB")));
    durum().BordroDb = mvx::db::Database::open(QString::fromLatin1(genelmodule::kBordroBaglantisi), bordroYolu());
  }

  QString bordroYolu() const { return yol(QStringLiteral("%1/%2/BORDRO.MDB").arg(kKurumNo).arg(kYil)); }
  static QString sablonKlasoru() { return sablonlar_->path(); }
  // Copies a template over `hedef`.
  static bool kopyala(const QString& sablon, const QString& hedef) {
    QFile::remove(hedef);
    return QFile::copy(sablonlar_->filePath(sablon), hedef);
  }

  const mvx::db::Database& bordro() const { return durum().BordroDb; }
  const mvx::db::Database& sabit() const { return durum().SabitDb; }

 private:
  static inline std::unique_ptr<QTemporaryDir> sablonlar_;
  static inline QStringList hatalar_;
};

}  // namespace mvx::test
