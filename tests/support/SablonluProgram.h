#pragma once
// The program fixture with databases made from the real templates: SABIT.MDX and BORDRO.MDX are
// built once per test program by the schema code (with the default rows of the source tree's
// data/ folder), and every test starts from fresh copies of them as SABIT.MDB and
// 1/2026/BORDRO.MDB, opened into durum(). The template search finds only this template folder.
// The payroll database has the template's months 1..12 priced with the 2025 figures (the yearly
// values and income-tax brackets of 2025 written into them, unmarked), the figures the tests'
// pay was worked with by hand; bordroKopyala makes more of it. A copy of BORDRO.MDX itself
// (kopyala) has the template's empty yearly values, as a new database before its first check.
// Tests that use it link `mvx_template_fixture`.

#include <QString>

#include "common/VeritabaniAc.h"
#include "platform/db/Database.h"
#include "support/ProgramFixture.h"

namespace mvx::test {

class SablonluProgram : public ProgramFixture {
 protected:
  void SetUp() override;
  void TearDown() override;

  // The folder holding SABIT.MDX, BORDRO.MDX and Rapor.mdx, and a file of it.
  static QString sablonKlasoru();
  static QString sablonYolu(const QString& ad);
  // Lets the templates a test puts in its program folder stand for installed ones (found before the
  // built templates): the program itself never takes a template from the program folder.
  void kurulumSablonuYap() const;
  // Copies a template over `hedef` (a writable copy).
  static bool kopyala(const QString& sablon, const QString& hedef);
  // Copies the fixture's payroll database as it starts (the template priced with the 2025
  // figures) over `hedef`.
  static bool bordroKopyala(const QString& hedef);

  // Empties the months the payroll template carries (the constants of months 1..12 and their
  // brackets, retirement-allowance bands, allowance items and indicator table), for tests that
  // make the months they need themselves. Without an argument: the fixture's payroll database.
  static void sablonAylariniBosalt(const db::Database& db);
  void sablonAylariniBosalt() const { sablonAylariniBosalt(durum().BordroDb); }

  QString bordroYolu() const;
  const db::Database& bordro() const { return durum().BordroDb; }
  const db::Database& sabit() const { return durum().SabitDb; }
  qint64 sayi(const db::Database& db, const QString& sql, const db::Params& p = {}) const {
    return db.lookup(sql, p).toLongLong();
  }
};

}  // namespace mvx::test
