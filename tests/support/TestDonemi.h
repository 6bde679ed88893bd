#pragma once
// The working period a test works in, set up directly: the program itself changes it only through
// the period change (common/durum/ProgramDonemi.h); a test builds the state it starts from.
//
//   mvx::test::testDonemi().Ay = 3;
//   mvx::test::testDonemi().KurumNo = 2;

#include "common/durum/Durum.h"

struct TestDonemi {
  static Donem& donem() { return durum().donem_; }
};

namespace mvx::test {

inline Donem& testDonemi() { return TestDonemi::donem(); }

}  // namespace mvx::test
