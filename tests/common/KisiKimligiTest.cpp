// Whether a month row found by personnel number is still the person a screen loaded: the identity
// number where both rows carry one, otherwise the name as loaded.

#include <gtest/gtest.h>

#include "common/CakismaDenetimi.h"

namespace {

// Personnel number and month must agree before anything else counts: the same identity number
// under month 8 instead of 7, or under number 4 instead of 3, is not the same person. Then two
// identity numbers decide alone, whatever the names say; if either side has none, the names
// decide.
TEST(KisiKimligi, TheIdentityNumberDecidesWhereBothHaveOneElseTheName) {
  const struct Vaka {
    const char* ad;
    // KisiYap takes personnel number, month, identity number, name and surname. Blanks around the
    // identity number do not count, so " 11111111110 " equals "11111111110".
    Cakisma::Kisi yuklenen, simdiki;
    bool ayni;
  } vakalar[] = {
      {"same number and identity", Cakisma::KisiYap(3, 7, "11111111110", "Ali", "Kaya"),
       Cakisma::KisiYap(3, 7, " 11111111110 ", "ALİ", "KAYA"), true},
      {"renamed, same identity", Cakisma::KisiYap(3, 7, "11111111110", "Ali", "Kaya"),
       Cakisma::KisiYap(3, 7, "11111111110", "Ali", "Yılmaz"), true},
      {"another's identity", Cakisma::KisiYap(3, 7, "11111111110", "Ali", "Kaya"),
       Cakisma::KisiYap(3, 7, "22222222220", "Ali", "Kaya"), false},
      {"loaded without one, same name", Cakisma::KisiYap(3, 7, "", "Ayşe", "Demir"),
       Cakisma::KisiYap(3, 7, "22222222220", " ayşe ", "Demir"), true},
      {"loaded without one, another name", Cakisma::KisiYap(3, 7, "", "Ali", "Kaya"),
       Cakisma::KisiYap(3, 7, "22222222220", "Ayşe", "Demir"), false},
      {"stored without one, same name", Cakisma::KisiYap(3, 7, "11111111110", "Ali", "Kaya"),
       Cakisma::KisiYap(3, 7, "", "Ali  ", "Kaya"), true},
      {"stored without one, another name", Cakisma::KisiYap(3, 7, "11111111110", "Ali", "Kaya"),
       Cakisma::KisiYap(3, 7, "", "Can", "Er"), false},
      {"a list's name in one", Cakisma::KisiYap(3, 7, "", "ALİ KAYA", ""),
       Cakisma::KisiYap(3, 7, "", "ALİ", "KAYA"), true},
      {"loaded without one, same name in Turkish capitals", Cakisma::KisiYap(3, 7, "", "Şirin İnci", "Işık"),
       Cakisma::KisiYap(3, 7, "22222222220", "ŞİRİN  İNCİ", "IŞIK"), true},
      {"dotted and dotless I are two letters", Cakisma::KisiYap(3, 7, "", "ALİ", "KAYA"),
       Cakisma::KisiYap(3, 7, "", "ALI", "KAYA"), false},
      // One rule whatever the letter case: I is ı and İ is i, never the other.
      {"dotless I in capitals and in small letters", Cakisma::KisiYap(3, 7, "", "Nur", "IŞIK"),
       Cakisma::KisiYap(3, 7, "", "NUR", "ışık"), true},
      {"dotless and dotted I in capitals", Cakisma::KisiYap(3, 7, "", "Nur", "IŞIK"),
       Cakisma::KisiYap(3, 7, "", "Nur", "İŞİK"), false},
      {"dotted and dotless i in small letters", Cakisma::KisiYap(3, 7, "", "ilgaz", "Er"),
       Cakisma::KisiYap(3, 7, "", "ılgaz", "Er"), false},
      {"a name typed without the Turkish letters", Cakisma::KisiYap(3, 7, "", "ALI", "KAYA"),
       Cakisma::KisiYap(3, 7, "", "ali", "kaya"), false},
      // Blanks of every kind are one blank.
      {"a no-break space between name and surname", Cakisma::KisiYap(3, 7, "", "ALİ\u00A0KAYA", ""),
       Cakisma::KisiYap(3, 7, "", "ALİ", "KAYA"), true},
      {"a figure space and a tab within the name", Cakisma::KisiYap(3, 7, "", "AHMET\u2007CAN", "KAYA\t"),
       Cakisma::KisiYap(3, 7, "", "AHMET CAN", "KAYA"), true},
      {"another month", Cakisma::KisiYap(3, 7, "11111111110", "Ali", "Kaya"),
       Cakisma::KisiYap(3, 8, "11111111110", "Ali", "Kaya"), false},
      {"another number", Cakisma::KisiYap(3, 7, "11111111110", "Ali", "Kaya"),
       Cakisma::KisiYap(4, 7, "11111111110", "Ali", "Kaya"), false},
  };
  for (const Vaka& v : vakalar) EXPECT_EQ(Cakisma::AyniKisi(v.yuklenen, v.simdiki), v.ayni) << v.ad;
}

}  // namespace
