// Every test program with the payroll code runs with the database layer's guard of numbered rows
// on (common/YazmaTurleri.h): the guard provider is set before the first test suite and again
// before every test suite and test, so that no test runs unguarded, not even after a test that
// set a provider of its own. Every refusal fails the running test, also one the code under test
// caught and turned into a message (BeklenenRet aside).
//
// Linked into every program that links the program fixture (the fixture's library asks for the
// symbol below), whatever its tests use.
#include "support/YazmaDenetimi.h"

#include <gtest/gtest.h>

#include <atomic>

#include "common/NumaraKusagi.h"
#include "platform/db/WriteGuard.h"

namespace {

std::atomic<int> beklenen{0};  // BeklenenRet scopes alive
std::atomic<int> retler{0};    // refusals made

void kur() {
  Numaralama::YazmaDenetimiKur();
  mvx::db::setRefusalObserver([](const mvx::db::UnguardedWrite& ret) {
    ++retler;
    if (beklenen.load() == 0) ADD_FAILURE() << "refused by the guard of numbered rows: " << ret.what();
  });
}

class YazmaDenetimiAcik final : public ::testing::EmptyTestEventListener {
  void OnTestProgramStart(const ::testing::UnitTest&) override { kur(); }
  void OnTestSuiteStart(const ::testing::TestSuite&) override { kur(); }
  void OnTestStart(const ::testing::TestInfo&) override { kur(); }
};

const bool kaydedildi = [] {
  ::testing::UnitTest::GetInstance()->listeners().Append(new YazmaDenetimiAcik);
  return true;
}();

}  // namespace

namespace mvx::test {

BeklenenRet::BeklenenRet() : ilk_(retler.load()) { ++beklenen; }
BeklenenRet::~BeklenenRet() { --beklenen; }
int BeklenenRet::sayi() const { return retler.load() - ilk_; }

}  // namespace mvx::test

extern "C" {
// Named by the program fixture's link options, so that this file is linked into every program that
// links it.
const bool* mvx_test_yazma_denetimi = &kaydedildi;
}
