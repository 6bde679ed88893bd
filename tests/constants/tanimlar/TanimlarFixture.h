#pragma once
// The program fixture with databases made from the real templates: SABIT.MDB and the payroll
// database of institution 1 / 2026 are copies of SABIT.MDX and BORDRO.MDX, built once per test
// program. The templates are found in their own folder (none lies in the program folder), and
// the active duty group is 1.

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <memory>

#include "common/Durum.h"
#include "common/VeritabaniAc.h"
#include "platform/db/Database.h"
#include "schema/Sablonlar.h"
#include "schema/VeriYukle.h"
#include "support/ProgramFixture.h"

namespace mvx::test {

class TanimlarFixture : public ProgramFixture {
 protected:
  static void SetUpTestSuite() {
    if (sablonlar()) return;
    sablonlar() = std::make_unique<QTemporaryDir>();  // one build for the whole test program
    // The default rows of the source tree's data/ folder (this folder is tests/constants/tanimlar).
    Sema::VarsayilanVeriKlasorunuAyarla(QDir(QStringLiteral(MVX_TEST_DATA_DIR "/../../../data")).absolutePath());
    hatalar() = Sema::SablonlariOlustur(sablonlar()->path());
  }

  void SetUp() override {
    ProgramFixture::SetUp();
    ASSERT_TRUE(hatalar().isEmpty()) << hatalar().join(u'\n').toStdString();
    INFRA::CloseAllDatabases();
    const QString sabit = yol(QStringLiteral("SABIT.MDB"));
    const QString bordro = yol(QStringLiteral("1/2026/BORDRO.MDB"));
    QFile::remove(sabit);
    QFile::remove(bordro);
    ASSERT_TRUE(QFile::copy(sablonYolu(QStringLiteral("SABIT.MDX")), sabit));
    ASSERT_TRUE(QFile::copy(sablonYolu(QStringLiteral("BORDRO.MDX")), bordro));
    QFile::setPermissions(sabit, QFile::ReadOwner | QFile::WriteOwner);
    QFile::setPermissions(bordro, QFile::ReadOwner | QFile::WriteOwner);
    durum().SabitDb = db::Database::open(QStringLiteral("SabitDb"), sabit);
    durum().BordroDb = db::Database::open(QStringLiteral("BordroDb"), bordro);
    durum().AktifGorevGrubu = QStringLiteral("1");
    genelmodule::SablonKlasorleriniAyarla(QStringList{sablonlar()->path()});
  }

  void TearDown() override {
    genelmodule::SablonKlasorleriniAyarla(std::nullopt);
    ProgramFixture::TearDown();
  }

  static QString sablonYolu(const QString& ad) { return QDir(sablonlar()->path()).filePath(ad); }
  const db::Database& sabitDb() const { return durum().SabitDb; }
  const db::Database& bordroDb() const { return durum().BordroDb; }
  qint64 sayi(const db::Database& db, const QString& sql, const db::Params& p = {}) const {
    return db.lookup(sql, p).toLongLong();
  }

 private:
  static std::unique_ptr<QTemporaryDir>& sablonlar() {
    static std::unique_ptr<QTemporaryDir> d;
    return d;
  }
  static QStringList& hatalar() {
    static QStringList h;
    return h;
  }
};

}  // namespace mvx::test
