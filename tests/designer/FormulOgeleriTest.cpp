// A formula token naming a field, a formula or a screen input holds its number as a floating
// number (TBLFORMULDETAY.dblSahaNo). A damaged or foreign database may hold one that is no whole
// number within int (1e300, NaN, 2,5): such a token names nothing, the formula holding it is not
// valid, and the number is never cast to int on the way.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "designer/FormulDerleyici.h"

namespace {

using namespace Dizayn;

TEST(FormulOgeleri, ATokenWhoseNumberIsNoWholeNumberWithinIntNamesNothingAndItsFormulaIsInvalid) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const struct {
    const char* durum;
    int tip;
    double no;
    bool gecerli;
  } durumlar[] = {
      {"field 5", SahaOgesi, 5, true},
      {"formula 2", FormulOgesiTipi, 2, true},
      {"screen input 3", EkranGirisiOgesi, 3, true},
      {"field 1e300", SahaOgesi, 1e300, false},
      {"field -1e300", SahaOgesi, -1e300, false},
      {"field NaN", SahaOgesi, nan, false},
      {"field 2,5", SahaOgesi, 2.5, false},
      {"formula 1e300", FormulOgesiTipi, 1e300, false},
      {"formula NaN", FormulOgesiTipi, nan, false},
      {"formula 2147483648", FormulOgesiTipi, 2147483648.0, false},
      {"screen input 1e300", EkranGirisiOgesi, 1e300, false},
      {"screen input NaN", EkranGirisiOgesi, nan, false},
  };
  for (const auto& d : durumlar) {
    SCOPED_TRACE(d.durum);
    const clsFormulDetay oge{1, 1, d.tip, d.no};
    EXPECT_EQ(oge.no().has_value(), d.gecerli);
    // Every number names something in this fixture: whatever a cast would make of the token
    // would be found, so only the check refuses it.
    const FormulDerleyici f(
        [&](qint32 no) -> std::optional<QList<clsFormulDetay>> {
          if (no == 1) return QList<clsFormulDetay>{oge};
          return QList<clsFormulDetay>{clsFormulDetay{no, 1, SabitOgesi, 3}};
        },
        [](qint32) { return QVariant(7); }, [](qint32) { return std::optional<QString>(QStringLiteral("4")); },
        [](qint32) { return QStringLiteral("TBLTOPLANAMAZ1"); });
    EXPECT_EQ(f.DetayIfadesi(1, false).gecerli, d.gecerli);
    EXPECT_EQ(f.BolumIfadesi(1, [](qint32) { return 3.0; }).gecerli, d.gecerli);
    EXPECT_FALSE(f.IcIceMi(1, {oge}));
  }
}

}  // namespace
