// The engine's Null-safe readers and the rounding up to a unit.

#include <QVariant>
#include <gtest/gtest.h>

#include "engine/MotorOkuyuculari.h"

namespace {

// The name becomes part of the test's name, so it must be unique and hold only letters, digits or
// underscores.
struct ParaDurumu {
  const char* ad;
  QVariant deger;
  const char* beklenen;  // C text, four decimals
};

class ParaDegeriTest : public ::testing::TestWithParam<ParaDurumu> {};

TEST_P(ParaDegeriTest, ReadsAmountsNeverFails) {
  EXPECT_EQ(Hesaplama::ParaDegeriAl(GetParam().deger).toCText(4), QLatin1String(GetParam().beklenen));
}

INSTANTIATE_TEST_SUITE_P(
    Degerler, ParaDegeriTest,
    ::testing::Values(ParaDurumu{"Null", QVariant(), "0.0000"}, ParaDurumu{"BosVariant", QVariant(QMetaType(QMetaType::QString)), "0.0000"},
                      ParaDurumu{"BosMetin", QString(), "0.0000"}, ParaDurumu{"Harfler", QStringLiteral("abc"), "0.0000"},
                      ParaDurumu{"BolgeselMetin", QStringLiteral("1.234,56"), "1234.5600"},
                      ParaDurumu{"Dogru", true, "-1.0000"}, ParaDurumu{"Sayi", 2.5, "2.5000"},
                      ParaDurumu{"DortHaneUstu", 0.00005, "0.0000"}),
    [](const auto& i) { return std::string(i.param.ad); });

TEST(NullToDouble, NullAndTextsThatAreNoNumberGiveZero) {
  EXPECT_EQ(MGenel::NullToDouble(QVariant()), 0.0);
  EXPECT_EQ(MGenel::NullToDouble(2.5), 2.5);
  EXPECT_EQ(MGenel::NullToDouble(QStringLiteral("2,5")), 2.5);
  EXPECT_EQ(MGenel::NullToDouble(QStringLiteral("x")), 0.0);
  // The expected value must be a float literal: 11.2 as a double is a different number.
  EXPECT_EQ(MGenel::NullToSingle(11.2), 11.2f);
  // Para counts ten-thousandths, so 1,5 is 15000 of them.
  EXPECT_EQ(*MGenel::NullToCurrency2(QStringLiteral("1,5")), Para::fromTenThousandths(15000));
}

struct YuvarlaDurumu {
  const char* tutar;
  qint64 birim;
  const char* beklenen;
};

class UsteYuvarlaTest : public ::testing::TestWithParam<YuvarlaDurumu> {};

TEST_P(UsteYuvarlaTest, SmallestMultipleNotBelowTheAmount) {
  const Para tutar = *Para::fromCText(QString::fromLatin1(GetParam().tutar));
  EXPECT_EQ(genelmodule::UsteYuvarla(tutar, GetParam().birim), *Para::fromCText(QString::fromLatin1(GetParam().beklenen)));
}

// 10 is no multiple of 3, so it rises from 9 to 12, while 9 stays. Even 0.0001 lifts the amount to
// a whole unit. Up means towards the larger number, not away from zero: -2.5 becomes -2. A unit of
// 0 causes no division error, and 5 stays 5.
INSTANTIATE_TEST_SUITE_P(Durumlar, UsteYuvarlaTest,
                         ::testing::Values(YuvarlaDurumu{"10", 3, "12"}, YuvarlaDurumu{"9", 3, "9"},
                                           YuvarlaDurumu{"0.0001", 1, "1"}, YuvarlaDurumu{"5", 0, "5"},
                                           YuvarlaDurumu{"5.5", -2, "6"}, YuvarlaDurumu{"-2.5", 1, "-2"},
                                           YuvarlaDurumu{"0", 1, "0"}));

}  // namespace
