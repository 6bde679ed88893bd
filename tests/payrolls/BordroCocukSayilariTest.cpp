// The child counts of the A4 payroll: every child the allowance is paid for is counted in his
// age group, the disabled ones with the others, on the line and in the page's totals.

#include "BordroVerisi.h"

#include "common/Okuyucular.h"
#include "payrolls/GenelMaasBordrosu.h"
#include "support/BelgeDenetimi.h"

#include <gtest/gtest.h>

using bordrotest::tl;

namespace {

class BordroCocukSayilari : public bordrotest::BordroTesti {};

QString basilanMetin(const rpt::Page& p, const QString& ad, int i = 0) {
  const auto t = p.texts(ad);
  return size_t(i) < t.size() ? t[size_t(i)]->text.trimmed() : QStringLiteral("(yok)");
}

// One person paid for a child under six and a disabled child of twelve, one for a disabled child
// under six and two older children: K 1,012556 of March 2025 with the disabled rate 50 %: 506,28
// + 1,5 x 253,14 = 885,99 and 1,5 x 506,28 + 2 x 253,14 = 1.265,70.
TEST_F(BordroCocukSayilari, TheA4PayrollCountsTheDisabledChildrenInTheirAgeGroups) {
  kisiEkle(1, QStringLiteral("ALİ"), QStringLiteral("YILMAZ"),
           {{"Per_CocukSayisi_0_6", 1}, {"Per_CocukSayisi_7_18", 0}, {"Per_CocukSayisi_7_18_Engelli", 1}});
  kisiEkle(2, QStringLiteral("AYŞE"), QStringLiteral("KAYA"),
           {{"Per_CocukSayisi_0_6", 0}, {"Per_CocukSayisi_0_6_Engelli", 1}, {"Per_CocukSayisi_7_18", 2}});
  for (const auto& [no, cocuk] : {std::pair{1, "885.99"}, std::pair{2, "1265.70"}}) {
    const Para brut = tl("30000.00") + tl(cocuk);
    sonucEkle(no, kAy,
              {{"Per_Tutar", bordrotest::para("30000.00")}, {"Per_CocukYardimi", QVariant::fromValue(tl(cocuk))},
               {"Per_GELIRLERTOPLAMI", QVariant::fromValue(brut)}, {"Per_KESINTILERTOPLAMI", bordrotest::para("0")},
               {"Per_Net", QVariant::fromValue(brut)}});
  }
  GenelMaasBordrosu liste(durum().donem);
  liste.personelYukle();
  liste.secenekler().a3 = false;
  std::unique_ptr<rpt::Report> r = liste.calistir(ilerleme);
  ASSERT_TRUE(r);
  const rpt::Page& p = r->document().page(0);
  EXPECT_EQ(basilanMetin(p, QStringLiteral("fldCocukSayisi_0_6"), 0), QStringLiteral("1"));
  EXPECT_EQ(basilanMetin(p, QStringLiteral("fldCocukSayisi_7_18"), 0), QStringLiteral("1"));
  EXPECT_EQ(basilanMetin(p, QStringLiteral("fldCocukSayisi_0_6"), 1), QStringLiteral("1"));
  EXPECT_EQ(basilanMetin(p, QStringLiteral("fldCocukSayisi_7_18"), 1), QStringLiteral("2"));
  EXPECT_EQ(basilanMetin(p, QStringLiteral("fldCocukSayisi_0_6Toplami")), QStringLiteral("2"));
  EXPECT_EQ(basilanMetin(p, QStringLiteral("fldCocukSayisi_7_18Toplami")), QStringLiteral("3"));
  EXPECT_EQ(MGenel::NullToCurrency(basilanMetin(p, QStringLiteral("fldAileCocukYardimiToplami"))), tl("2151.69"));
  mvx::test::BelgeyiDenetle(*r, rpt::A4);
}

}  // namespace
