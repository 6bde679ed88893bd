// The general summary payroll's selection: the persons of a group and the runs the summary adds.

#include <gtest/gtest.h>

#include "BelgeVerisi.h"
#include "common/ListeIlerleme.h"
#include "payrolls/ArGenelMaasIcmalBordrosu.h"
#include "vouchers/GenelIcmal.h"

namespace genelicmal_testleri {

using belgetest::tl;
using namespace GenelIcmal;

class GenelIcmalSecimiTest : public belgetest::BelgeTesti {};

TEST_F(GenelIcmalSecimiTest, EachGroupListsItsKinds) {
  // Each kind is held by the person numbered one higher, because person numbers start at 1. The
  // expected lists below are therefore shifted: {"5", "9"} means kinds 4 and 8.
  for (int tur : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12})
    kisi(tur + 1, QStringLiteral("KİŞİ"), QString::number(tur), {{"Per_Ucretli", tur}});
  kisi(40, QStringLiteral("GEÇEN"), QStringLiteral("AY"), {}, kAy - 1);  // no row this month
  GenelIcmalListesi l(durum().donem);
  struct Durum {
    int tur;
    QStringList kisiler;
  };
  // Groups overlap: persons 11 and 12 (kinds 10 and 11) appear in group 1 and again alone in
  // groups 3 and 4. Person 40 has a row only for the previous month and so belongs in none.
  const Durum durumlar[] = {{0, {"1", "2"}},
                            {1, {"3", "4", "6", "7", "8", "10", "11", "12", "13"}},
                            {2, {"5", "9"}},
                            {3, {"11"}},
                            {4, {"12"}}};
  for (const Durum& d : durumlar) {
    l.secenekler().tur = d.tur;
    l.personelYukle();
    QStringList kisiler;
    for (int r = 1; r <= l.personel().maxRows(); ++r) {
      kisiler << l.personel().text(r, sNo);
      EXPECT_EQ(l.personel().text(r, sSec), "1");
    }
    EXPECT_EQ(kisiler, d.kisiler) << d.tur;
  }
  // The list still holds the last case, group 4, whose single row is person 12. The surname, here
  // the kind number 11, comes before the name.
  EXPECT_EQ(l.personel().text(1, sSoyadAd), "11 KİŞİ");
  EXPECT_TRUE(FazlaMesaiGosterilir(1) && FazlaMesaiGosterilir(4));
  EXPECT_FALSE(FazlaMesaiGosterilir(2));
}

TEST_F(GenelIcmalSecimiTest, TheSummaryAddsTheTickedPersonsRuns) {
  kisi(1, QStringLiteral("AYŞE"), QStringLiteral("ÖZTÜRK"));
  kisi(2, QStringLiteral("MEHMET"), QStringLiteral("ÇELİK"));
  maas(1, {{"Per_GelirlerToplami", 1000.0}});
  maas(2, {{"Per_GelirlerToplami", 2500.0}});
  sonuc(QStringLiteral("Personel_Kistel"), 1, kAy, {{"Per_GelirlerToplami", 300.0}});
  GenelIcmalListesi l(durum().donem);
  l.personelYukle();
  // Unticking the second person keeps the 2500 out, so the first run must give 1000 alone.
  l.personel().setText(2, sSec, QStringLiteral("0"));
  mvx::liste::KayitliIlerleme ilerleme;
  auto r = l.calistir(ilerleme);
  ASSERT_TRUE(r);
  auto* icmal = dynamic_cast<ArGenelMaasIcmalBordrosu*>(r.get());
  ASSERT_TRUE(icmal);
  EXPECT_EQ(icmal->gelirlerToplami(), tl("1000"));
  // The same list is run again with the partial-month source added: 1000 + 300 = 1300. The 300 was
  // stored from the start, so the first result also shows that a source is left out until its
  // option is set.
  l.secenekler().kistel = true;
  auto r2 = l.calistir(ilerleme);
  EXPECT_EQ(dynamic_cast<ArGenelMaasIcmalBordrosu*>(r2.get())->gelirlerToplami(), tl("1300"));
}

}  // namespace genelicmal_testleri
