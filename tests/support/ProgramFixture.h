#pragma once
// A temporary program folder with a fresh shared database and a payroll database, and a freshly
// reset program (resetDurum() in SetUp and again in TearDown). Message boxes go to a strict
// scripted answerer: a test scripts every box it expects, and one it did not script, or an answer
// left unused, fails the test at its end (see ScriptedAnswerer.h).
//
//   class MyTest : public mvx::test::ProgramFixture {};
//   TEST_F(MyTest, ...) { durum().BordroDb.execute(...); answers().answer(Answer::Yes); ... }

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

#include "common/durum/Durum.h"
#include "platform/message/ScriptedAnswerer.h"

namespace mvx::test {

class ProgramFixture : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // The program folder (Durum::ProgramYolu).
  QString klasor() const { return durum().ProgramYolu; }
  // A path inside the program folder.
  QString yol(const QString& goreli) const;
  mvx::ui::ScriptedAnswerer& answers() { return *answers_; }

  // Working period the fixture sets: institution 1, year 2026, month `ay`.
  static constexpr int kKurumNo = 1;
  static constexpr int kYil = 2026;

 private:
  std::unique_ptr<QTemporaryDir> dir_;
  std::unique_ptr<mvx::ui::ScriptedAnswerer> answers_;
};

}  // namespace mvx::test
