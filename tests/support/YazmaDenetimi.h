#pragma once
// The guard of numbered rows in the test programs (YazmaDenetimi.cpp): on for every test, and
// every refusal fails the running test, even where the code under test caught it and turned it
// into a message. A test of the guard itself says which refusals it expects:
//
//   { mvx::test::BeklenenRet ret; EXPECT_THROW(bareWrite(), mvx::db::UnguardedWrite); }

namespace mvx::test {

// While one lives, refusals are expected (counted, not failures).
class BeklenenRet {
 public:
  BeklenenRet();
  ~BeklenenRet();
  BeklenenRet(const BeklenenRet&) = delete;
  BeklenenRet& operator=(const BeklenenRet&) = delete;
  // The refusals made since it was made.
  int sayi() const;

 private:
  int ilk_;
};

}  // namespace mvx::test
