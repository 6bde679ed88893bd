#pragma once
// The definition screens' fixture: databases made from the real templates, duty group 1 active.

#include "support/SablonluProgram.h"
#include "support/TestDonemi.h"

namespace mvx::test {

class TanimlarFixture : public SablonluProgram {
 protected:
  void SetUp() override {
    SablonluProgram::SetUp();
    sablonAylariniBosalt();  // the months are the test's own
    mvx::test::testDonemi().GorevGrubu = QStringLiteral("1");
  }
  const db::Database& sabitDb() const { return sabit(); }
  const db::Database& bordroDb() const { return bordro(); }
};

}  // namespace mvx::test
