// The cumulative income-tax base of a person: the months before a month or up to it, from every
// result table, with the extra bases entered on the person.

#include <gtest/gtest.h>

#include "common/Durum.h"
#include "engine/KumulatifMatrah.h"
#include "support/SablonluProgram.h"

namespace {

class OrtakKumulatifMatrahTest : public mvx::test::SablonluProgram {
 protected:
  void maas(int no, int ay, double matrah) const {
    bordro().execute(QStringLiteral("INSERT INTO Personel_Aylik_Hesap (Per_Sira_No, Per_Ay, Per_AylikGVmatrahi) "
                                    "VALUES (?, ?, ?)"),
                     {no, ay, matrah});
  }
  void ekMatrah(int no, int ay, double arti, double eksi) const {
    bordro().execute(QStringLiteral("INSERT INTO Personel_Genel (Per_Sira_No, Per_Ay, Per_Ad, Per_Soyad, "
                                    "Per_EkMatrah_Plus, Per_EkMatrah_Minus) VALUES (?, ?, 'A', 'B', ?, ?)"),
                     {no, ay, arti, eksi});
  }
};

TEST_F(OrtakKumulatifMatrahTest, TheBaseSumsTheResultsOfTheMonthsAndTheExtraBasesOfThePerson) {
  maas(1, 1, 1000.00);
  maas(1, 2, 1200.50);
  maas(1, 3, 900.25);
  maas(1, 4, 5000.00);  // a later month
  maas(2, 2, 777.77);   // another person
  bordro().execute(QStringLiteral("INSERT INTO Ekders_Hesaplari (Per_Sira_No, Per_Ay, GelirVergisiMatrahi) VALUES "
                                  "(1, 2, 300.10)"));
  bordro().execute(QStringLiteral("INSERT INTO Personel_Kistel (Per_Sira_No, Per_Ay, Per_AylikGVmatrahi) VALUES "
                                  "(1, 1, 50)"));
  ekMatrah(1, 2, 100, 0);
  ekMatrah(1, 3, 0, 40);
  const Donem& d = durum().donem;
  // Up to and including March: 1000 + 1200,50 + 900,25 + 300,10 + 50 + 100 − 40.
  EXPECT_EQ(Module_Ortak::KumulatifMatrahBul(d, 1, 3, true), Para::fromDoubleBankers(3510.85));
  // Before March: 1000 + 1200,50 + 300,10 + 50, and the extra bases up to March: + 100 − 40.
  EXPECT_EQ(Module_Ortak::KumulatifMatrahBul(d, 1, 3, false), Para::fromDoubleBankers(2610.60));
  EXPECT_EQ(Module_Ortak::KumulatifMatrahBul(d, 3, 3, true), Para());
}

}  // namespace
