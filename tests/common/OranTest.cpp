// The one reader of ratios "a/b": a share of a whole, two whole numbers with 0 < a <= b.

#include <gtest/gtest.h>

#include "common/Oran.h"

namespace {

using mvx::common::Oran;

// Blanks around the numbers and the slash are passed over, but a sign, a decimal comma, a second
// slash or a missing side refuses the whole text. 9999 is the largest number tried that is read;
// "10000/10000" is refused although its value is the whole.
TEST(Oran, ReadsAShareOfAWholeAndNothingElse) {
  const struct Vaka {
    const char* metin;
    std::optional<Oran> oran;
  } vakalar[] = {
      {"1/4", Oran{1, 4}},  {" 1 / 3 ", Oran{1, 3}}, {"2/3", Oran{2, 3}},    {"1/1", Oran{1, 1}},
      {"9999/9999", Oran{9999, 9999}},
      {"3/2", std::nullopt},   // above the whole
      {"2/1", std::nullopt},   {"-1/2", std::nullopt}, {"0/5", std::nullopt}, {"1/2/3", std::nullopt},
      {"1/0,0000001", std::nullopt}, {"1/0", std::nullopt}, {"1/", std::nullopt}, {"/4", std::nullopt},
      {"1", std::nullopt},     {"", std::nullopt},     {"a/4", std::nullopt}, {"1,5/2", std::nullopt},
      {"+1/2", std::nullopt},  {"10000/10000", std::nullopt},  // more digits than a ratio has
  };
  for (const Vaka& v : vakalar) EXPECT_EQ(mvx::common::oranCoz(QString::fromLatin1(v.metin)), v.oran) << v.metin;
  // A ratio is written back without blanks, in a form that oranCoz reads again.
  EXPECT_EQ(mvx::common::oranMetni({1, 4}), "1/4");
}

// The empty text and "1" pass here although oranCoz reads neither as a ratio, so this check is
// more than asking whether oranCoz found one.
TEST(Oran, ASalaryBasisWithoutASlashIsNoRatioOneWithASlashMustBeARatio) {
  const struct Vaka {
    const char* metin;
    bool gecerli;
  } vakalar[] = {{"", true},      {"1", true},      {"1/2", true},  {"2/3", true},  {"3/2", false},
                 {"-1/2", false}, {"0/5", false},   {"1/2/3", false}, {"1/0", false}, {"1/0,0000001", false}};
  for (const Vaka& v : vakalar)
    EXPECT_EQ(mvx::common::maasOraniEsasiGecerli(QString::fromLatin1(v.metin)), v.gecerli) << v.metin;
}

}  // namespace
