// The personnel allowance: stamp and net against figures worked by hand, the persons of a class by
// its code, the selection and its totals, and the payroll in groups of 45.

#include <gtest/gtest.h>

#include "OdemeBelgesi.h"
#include "OdemeVeritabani.h"
#include "Tutar.h"
#include "payments/ArOdenekBordrosu.h"
#include "payments/PersonelOdenegi.h"
#include "support/BelgeDenetimi.h"
#include "support/UzunMetinler.h"

using namespace Odeme;
using mvx::grid::Sheet;

namespace {

// Amounts are kept as decimal text and parsed by P, so that no binary fraction slips into a figure
// such as 2.499975, where the rounding is the point of the case.
struct DamgaDurumu {
  const char* brut;
  const char* oran;
  const char* damga;
  const char* net;
};

// The trailing underscore keeps the fixture's name apart from PersonelOdenegiTutari, the result
// type used inside the test.
class PersonelOdenegiTutari_ : public testing::TestWithParam<DamgaDurumu> {};

TEST_P(PersonelOdenegiTutari_, StampAndNetAsWorkedByHand) {
  const DamgaDurumu& d = GetParam();
  // The rate is per thousand: 1000 x 7.59 / 1000 = 7.59, which leaves 992.41. A rate of 0 is
  // accepted here and leaves net equal to gross.
  const PersonelOdenegiTutari t = OdenekTutarlariniHesapla(P(d.brut), P(d.oran));
  EXPECT_EQ(t.damga, P(d.damga));
  EXPECT_EQ(t.net, P(d.net));
}

INSTANTIATE_TEST_SUITE_P(Durumlar, PersonelOdenegiTutari_,
                         testing::Values(DamgaDurumu{"1000", "7.59", "7.59", "992.41"},
                                         // 2.499975 rounds to 2.50
                                         DamgaDurumu{"333.33", "7.5", "2.50", "330.83"},
                                         DamgaDurumu{"1000", "0", "0", "1000"}));

class PersonelOdenegiListesi : public mvx::test::OdemeVeritabani {
 protected:
  // The base SetUp runs first because the statements below need its database. The classes already
  // there are deleted so that the list holds just the three inserted here, and its size and
  // positions can be checked.
  void SetUp() override {
    OdemeVeritabani::SetUp();
    sabit().execute(QStringLiteral("DELETE FROM Tanimlamalar WHERE T_Tanim_Grup = 'Sınıflar'"));
    // Codes with a gap: 1, 2, 4.
    for (const auto& [kod, ad] : {std::pair{1, "Genel İdare Hizmetleri"}, std::pair{2, "Eğitim Öğretim Hizmetleri"},
                                  std::pair{4, "Yardımcı Hizmetler"}})
      mvx::test::tabloyaSatirEkle(sabit(), QStringLiteral("Tanimlamalar"),
                       {{"T_Tanim_Grup", QStringLiteral("Sınıflar")}, {"T_Tanim_Kod", kod},
                        {"T_Tanim_Aciklama", QString::fromUtf8(ad)}});
    // Person 1 is of class 2 and the one with an identity number, which the selection test later
    // looks for in pVergiNo.
    kisi(1, QStringLiteral("Ali"), QStringLiteral("Kaya"), {{"Per_Sinifi", 2}, {"Per_Ucretli", 0}, {"Per_TcKimlikNo", "12345678901"}});
    // An empty Per_Mebsis_No beside a filled Per_Kurulus_Sicil_No: the list must then show K-77 in
    // pSicilNo.
    kisi(2, QStringLiteral("Can"), QStringLiteral("Öz"), {{"Per_Sinifi", 4}, {"Per_Ucretli", 10}, {"Per_Mebsis_No", ""},
                                                           {"Per_Kurulus_Sicil_No", "K-77"}});
    // Same class as person 2, but with a staff status that keeps the person off the list, so class
    // 4 yields person 2 alone.
    kisi(3, QStringLiteral("Ece"), QStringLiteral("Ak"), {{"Per_Sinifi", 4}, {"Per_Kadro_Durumu", "06-Açığa Alınma"}});
    // Class 3 has no definition, yet the person belongs in the list of all classes. The code is
    // also the trap for a load that mistakes the list position 3 for a class code: it would return
    // person 4 instead of person 2.
    kisi(4, QStringLiteral("Nur"), QStringLiteral("Su"), {{"Per_Sinifi", 3}, {"Per_Kadro_Durumu", "01-Göreve Başlama"}});
  }
  // Reads the person numbers in row order, counting rows from 1. Text that is no number would come
  // out as 0 and fail the comparison.
  QList<int> numaralar(const Sheet& g) const {
    QList<int> n;
    for (int r = 1; r <= g.maxRows(); ++r) n << g.text(r, pNo).toInt();
    return n;
  }
};

TEST_F(PersonelOdenegiListesi, AClassListsItsPersonsByCodeAndLeaversStayOut) {
  const QList<HizmetSinifi> s = HizmetSiniflari(donem());
  // Three defined classes and the entry for all classes in front of them. The size is asserted
  // because s[3] is read below.
  ASSERT_EQ(s.size(), 4);
  EXPECT_EQ(s[0].ad, QStringLiteral("Tüm Sınıflar"));
  EXPECT_EQ(s[3].kod, 4);
  EXPECT_EQ(VarsayilanSinif(s), 0);  // fewer than five classes
  Sheet g;
  PersonelYukle(donem(), 0, g);
  EXPECT_EQ(numaralar(g), QList<int>({1, 2, 4}));
  // Loads into the sheet that already holds three rows, so this also checks that a load replaces
  // the old rows rather than adding to them.
  PersonelYukle(donem(), s[3].kod, g);  // the third entry is code 4, not 3
  EXPECT_EQ(numaralar(g), QList<int>({2}));
  EXPECT_EQ(g.text(1, pSinif), QStringLiteral("Yardımcı Hizmetler"));
  EXPECT_EQ(g.text(1, pSicilNo), QStringLiteral("K-77"));
  EXPECT_EQ(g.text(1, pSoyadAd), QStringLiteral("Öz Can"));
  // Persons arrive ticked; the selection test relies on this and clears just the one tick it wants
  // gone.
  EXPECT_EQ(g.text(1, pSecim), QStringLiteral("1"));
}

TEST_F(PersonelOdenegiListesi, TheSelectionAddsTheTickedPersonsAmounts) {
  // Loads as the fourth row, behind persons 1, 2 and 4, which is why row 4 is unticked below.
  kisi(5, QStringLiteral("Efe"), QStringLiteral("Er"));
  Sheet g, b;
  PersonelYukle(donem(), 0, g);
  g.setText(4, pSecim, QStringLiteral("0"));  // person 5
  // Three persons stay ticked, and the amounts for one person are multiplied by them: 3 x 7.59 =
  // 22.77 and 3 x 992.41 = 2977.23. The ticked rows are copied to b, the sheet the payroll prints
  // from.
  const PersonelOdenegiToplami t = BilgiHazirla(g, OdenekTutarlariniHesapla(P("1000"), P("7.59")), yazilanDamga("7.59"), b);
  EXPECT_EQ(t.kisi, 3);
  EXPECT_EQ(t.dblBrut, P("3000"));
  EXPECT_EQ(t.dblDamga, P("22.77"));
  EXPECT_EQ(t.dblNet, P("2977.23"));
  EXPECT_EQ(b.maxRows(), 3);
  EXPECT_EQ(b.text(1, pVergiNo), QStringLiteral("12345678901"));
  // A typed stamp moves the net with it.
  PersonelOdenegiTutari elle = OdenekTutarlariniHesapla(P("1000"), P("7.59"));
  // The rate passed along is still 7.59, but the typed stamp must win: 3 x (1000 - 10) = 2970,
  // where a stamp worked out again from the rate would give 2977.23.
  elle.damga = P("10");
  elle.net = elle.brut - elle.damga;
  EXPECT_EQ(BilgiHazirla(g, elle, yazilanDamga("7.59"), b).dblNet, P("2970"));
  // No gross: nothing selected.
  EXPECT_EQ(BilgiHazirla(g, OdenekTutarlariniHesapla(Para(), P("7.59")), yazilanDamga("7.59"), b).kisi, 0);
  EXPECT_EQ(b.maxRows(), 0);
}

TEST_F(PersonelOdenegiListesi, FortySixPersonsPrintAsFortyFiveAndOne) {
  Sheet b;
  // The sheet is filled by hand instead of through BilgiHazirla, so its columns have to be set up
  // before text is written to them.
  b.setMaxCols(kPersonelOdenegiSutunSayisi);
  for (int i = 1; i <= 46; ++i) {
    const int r = b.appendRow();
    b.setText(r, pNo, QString::number(i));
    // Full pages of the longest real texts.
    b.setText(r, pAdSoyad, mvx::test::EnUzunAdSoyad());
    b.setText(r, pVergiNo, QStringLiteral("1000000%1").arg(i, 4, 10, QLatin1Char('0')));
    b.setText(r, pGorev, mvx::test::EnUzunGorev());
  }
  PersonelOdenegiBaskisi baski{mvx::test::EnUzunKurumAdi(), QStringLiteral("MART/2024"),
                               QStringLiteral("15.03.2024"), {}};
  ArOdenekBordrosu r(b, OdenekTutarlariniHesapla(P("1000"), P("7.59")), baski);
  r.run();
  mvx::test::BelgeyiDenetle(r);
  const rpt::Document& d = r.document();
  ASSERT_EQ(d.count(), 2);
  EXPECT_EQ(mvx::test::alanMetinleri(d, QStringLiteral("fldSiraNo"), 0).size(), 45);
  EXPECT_EQ(mvx::test::alanMetinleri(d, QStringLiteral("fldSiraNo"), 1).size(), 1);
  // Running totals: 45 x 992,41 = 44.658,45 on the first page, and one person more makes 45.650,86
  // on the second. The stamp comes to 46 x 7,59 = 349,14.
  EXPECT_EQ(mvx::test::alanMetinleri(d, QStringLiteral("fldNetToplami")),
            QStringList({QStringLiteral("44.658,45"), QStringLiteral("45.650,86")}));
  EXPECT_EQ(mvx::test::alanMetinleri(d, QStringLiteral("fldDamgaToplami")).last(), QStringLiteral("349,14"));
  // The approvals were left at their defaults in baski, and the first heading is still printed.
  EXPECT_EQ(mvx::test::alanMetinleri(d, QStringLiteral("fldOnay11")).last(), QStringLiteral("Düzenleyen"));
  EXPECT_EQ(r.title, QStringLiteral("PERSONEL ÖDENEK BORDROSU"));
}

TEST_F(PersonelOdenegiListesi, PageDumpOfThreePersons) {
  Sheet g, b;
  // The full path from database to page: load, select, print. Of the four persons set up, the one
  // who has left stays out, which makes three.
  PersonelYukle(donem(), 0, g);
  BilgiHazirla(g, OdenekTutarlariniHesapla(P("1000"), P("7.59")), yazilanDamga("7.59"), b);
  PersonelOdenegiBaskisi baski{QStringLiteral("ÇAĞDAŞ İLKÖĞRETİM OKULU"), QStringLiteral("MART/2024"),
                               QStringLiteral("15.03.2024"), {}};
  baski.onaylar.slotlar[0] = {QStringLiteral("Düzenleyen"), QStringLiteral("Gül Şen"), QStringLiteral("Memur")};
  baski.onaylar.sayi = 1;
  ArOdenekBordrosu r(b, OdenekTutarlariniHesapla(P("1000"), P("7.59")), baski);
  r.run();
  mvx::test::BelgeyiDenetle(r);
  mvx::test::altinIleKarsilastir(r.document(), "ArOdenekBordrosu");
}

}  // namespace
