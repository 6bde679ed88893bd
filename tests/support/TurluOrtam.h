#pragma once
// A fixture whose tests call on their own a writer that the program calls only inside a declared
// kind of work (common/YazmaTurleri.h).

#include <optional>

#include "common/NumaraKusagi.h"
#include "support/TestDonemi.h"

namespace mvx::test {

// A fixture whose tests call on their own a writer that the program calls only inside work of kind
// `Tur` (the engine's result writer inside the run's checked unit: HesapSonucu; the month-end's
// carriers: Devir; schema steps outside the data check: Sema): the kind is under way on the test's
// payroll database from the end of `Temel::SetUp` to the start of its TearDown.
template <class Temel, Numaralama::Birim Tur>
class TurluOrtam : public Temel {
 protected:
  void SetUp() override {
    Temel::SetUp();
    tur_.emplace(testDonemi().BordroDb, Tur);
  }
  void TearDown() override {
    tur_.reset();
    Temel::TearDown();
  }

 private:
  std::optional<Numaralama::YazmaTuru> tur_;
};

}  // namespace mvx::test
