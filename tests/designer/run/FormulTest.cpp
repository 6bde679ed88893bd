// Formulas at run time: per detail row and once for a section.

#include <gtest/gtest.h>

#include "CalismaOrtami.h"
#include "designer/DizaynDeposu.h"
#include "designer/DizaynKayitlari.h"
#include "designer/DizaynKopyalama.h"
#include "designer/DizaynOrnekleri.h"
#include "designer/run/ActiveReport5.h"
#include "support/SatirEkle.h"

namespace {

using namespace Dizayn;
using namespace Dizayn::Calisma;
namespace ornek = mvx::test::dizayn;

// The fixture sets up design 1 and two persons whose amounts are easy to work out by hand, and
// yerlestir puts one formula both in the detail and in the report footer. After calistir, detay()
// and sonu() read the two results of the same formula: one value per person row and one text for
// the whole section. The tests compare how the two places treat person amounts, divisions by zero,
// nested formulas and formulas that cannot be resolved. Formulas and inputs must be stored before
// calistir.
class FormulTesti : public mvx::test::CalismaOrtami {
 protected:
  void SetUp() override {
    // The base fixture has to run first: it prepares the databases that the lines below write to.
    CalismaOrtami::SetUp();
    ornek::baslik(rapor(), 1, QStringLiteral("Formüller"));
    for (int no : {1, 2}) kisi(no, QStringLiteral("A"), QStringLiteral("B"));
    // The zero in Per_Net serves as divisor in the division test; person 2 has 4 there, so only
    // one of the two rows is affected.
    sonuc(1, {{QStringLiteral("Per_Tutar"), 100.0}, {QStringLiteral("Per_TabanAylik"), 10.0}, {QStringLiteral("Per_Net"), 0.0}});
    sonuc(2, {{QStringLiteral("Per_Tutar"), 200.0}, {QStringLiteral("Per_TabanAylik"), 20.0}, {QStringLiteral("Per_Net"), 4.0}});
  }
  // Formula `no` in the detail (element 1) and in the report footer (element 2).
  void yerlestir(qint32 no) {
    ornek::saha(rapor(), 1, 1, Detay, Formul, no);
    ornek::saha(rapor(), 1, 2, RaporSonu, Formul, no);
  }
  QList<QVariantList> detay() { return satirlar(QStringLiteral("SELECT fld1 FROM TBLCIKTIDETAY ORDER BY fld0")); }
  QVariant sonu() { return deger(QStringLiteral("SELECT fld2 FROM TBLCIKTIRAPORSONU")); }
};

// Multiplication binds before addition: 100 + 10 * 0.5 = 105 and 200 + 20 * 0.5 = 210. Working
// from left to right would give 55 and 110, and a constant cut to a whole number would lose the
// second term.
TEST_F(FormulTesti, AmountsAddedPerRowAndAHalfKeepsItsFraction) {
  ornek::formul(rapor(), 1000001, QStringLiteral("Toplam"),
                {{SahaOgesi, 2001}, {Arti, -1}, {SahaOgesi, 2002}, {Carpi, -1}, {SabitOgesi, 0.5}});
  yerlestir(1000001);
  calistir(istek(1, {1, 2}));
  EXPECT_EQ(detay(), (QList<QVariantList>{{105.0}, {210.0}}));
  // In the report footer the amounts resolve to 0: only the constant part remains.
  EXPECT_EQ(sonu(), QVariant(QStringLiteral("0")));
}

// Person 1 divides 100 by 0 and gets Null, while person 2 gets 200 / 4 = 50, so one bad row does
// not spoil the others. In a section the same error gives the text "0", not an empty one.
TEST_F(FormulTesti, ADivisionByZeroEmptiesTheAffectedRowsOnlyAndGivesZeroInASection) {
  ornek::formul(rapor(), 1000001, QStringLiteral("Bölüm"), {{SahaOgesi, 2001}, {Bolu, -1}, {SahaOgesi, 2101}});
  ornek::formul(rapor(), 1000002, QStringLiteral("Sıfıra"), {{SabitOgesi, 1}, {Bolu, -1}, {SabitOgesi, 0}});
  yerlestir(1000001);
  ornek::saha(rapor(), 1, 3, RaporSonu, Formul, 1000002);
  calistir(istek(1, {1, 2}));
  EXPECT_EQ(detay(), (QList<QVariantList>{{QVariant()}, {50.0}}));
  EXPECT_EQ(deger(QStringLiteral("SELECT fld3 FROM TBLCIKTIRAPORSONU")), QVariant(QStringLiteral("0")));
}

// The input "1,5" is read with a decimal comma and the empty input counts as 0, so the inner
// formula gives 1.5. Times two persons this is 3, in each detail row and in the footer alike.
TEST_F(FormulTesti, NestedFormulasScreenInputsAndReportEndTotals) {
  ornek::ekranGirisi(rapor(), 1000001, QStringLiteral("Katsayı"), 0, QStringLiteral("1,5"));
  ornek::ekranGirisi(rapor(), 1000002, QStringLiteral("Boş"), 0, QString());
  ornek::formul(rapor(), 1000001, QStringLiteral("İç"), {{EkranGirisiOgesi, 1000001}, {Arti, -1}, {EkranGirisiOgesi, 1000002}});
  // The number of persons (a report-end total) times the inner formula.
  ornek::formul(rapor(), 1000002, QStringLiteral("Dış"),
                {{SahaOgesi, 4001}, {Carpi, -1}, {AcParantez, -1}, {FormulOgesiTipi, 1000001}, {KapaParantez, -1}});
  yerlestir(1000002);
  calistir(istek(1, {1, 2}));
  EXPECT_EQ(detay(), (QList<QVariantList>{{3.0}, {3.0}}));
  EXPECT_EQ(sonu(), QVariant(QStringLiteral("3")));
}

// A failing nested formula counts as 0 at its own level only. In the last case 1000001 fails
// inside 1000003, which still gives 0 + 4 = 4, and the outer formula adds 0.5 to that.
TEST_F(FormulTesti, InASectionANestedFormulaThatFailsCountsZeroAndTheRestOfTheExpressionStands) {
  ornek::ekranGirisi(rapor(), 1000001, QStringLiteral("Yazı"), 1, QStringLiteral("on iki"));
  ornek::formul(rapor(), 1000001, QStringLiteral("Sıfıra"), {{SabitOgesi, 1}, {Bolu, -1}, {SabitOgesi, 0}});
  ornek::formul(rapor(), 1000002, QStringLiteral("Metin"), {{EkranGirisiOgesi, 1000001}, {Arti, -1}, {SabitOgesi, 1}});
  ornek::formul(rapor(), 1000003, QStringLiteral("İç İçe"), {{FormulOgesiTipi, 1000001}, {Arti, -1}, {SabitOgesi, 4}});
  // Each outer formula: its nested one plus a constant; the nested value counts 0, the constant stays.
  struct Durum {
    qint32 ic;
    double sabit;
    // Section values are finished texts, so the fraction is expected with a decimal comma.
    QString beklenen;
  };
  const Durum durumlar[] = {
      {1000001, 5, QStringLiteral("5")},    // a division by zero
      {1000002, 2, QStringLiteral("2")},    // a screen input that is no number
      {1000099, 3, QStringLiteral("3")},    // a formula that no longer exists
      {1000003, 0.5, QStringLiteral("4,5")},  // 0 + 4 nested one level deeper, plus one half
  };
  // The outer formulas are numbered from 1000010 to stay clear of the nested ones. Element numbers
  // start at 1, so case i is read back from column fld(i + 1).
  qint32 no = 1000010, e = 1;
  for (const Durum& d : durumlar) {
    // The token value is a double, even where it carries a formula number.
    ornek::formul(rapor(), no, QStringLiteral("Dış %1").arg(e), {{FormulOgesiTipi, double(d.ic)}, {Arti, -1}, {SabitOgesi, d.sabit}});
    ornek::saha(rapor(), 1, e, RaporSonu, Formul, no);
    ++no;
    ++e;
  }
  calistir(istek(1, {1}));
  for (int i = 0; i < int(std::size(durumlar)); ++i)
    EXPECT_EQ(deger(QStringLiteral("SELECT fld%1 FROM TBLCIKTIRAPORSONU").arg(i + 1)), QVariant(durumlar[i].beklenen)) << i;
}

// Formulas 1000001 and 1000002 refer to each other, and the run must end instead of following them
// forever. In the detail the loop gives Null, in the footer "0". A formula that does not exist at
// all gives Null in both places, and one without tokens gives 0.
TEST_F(FormulTesti, AFormulaThatMeetsItselfOrNoLongerExistsPrintsEmptyAndOneWithoutTokensZero) {
  ornek::formul(rapor(), 1000001, QStringLiteral("A"), {{FormulOgesiTipi, 1000002}});
  ornek::formul(rapor(), 1000002, QStringLiteral("B"), {{FormulOgesiTipi, 1000001}});
  ornek::formul(rapor(), 1000003, QStringLiteral("Boş"), {});
  yerlestir(1000001);
  ornek::saha(rapor(), 1, 3, Detay, Formul, 1000003);
  ornek::saha(rapor(), 1, 4, Detay, Formul, 1000099);
  ornek::saha(rapor(), 1, 5, RaporSonu, Formul, 1000099);
  calistir(istek(1, {1}));
  EXPECT_EQ(satirlar(QStringLiteral("SELECT fld1, fld3, fld4 FROM TBLCIKTIDETAY")), (QList<QVariantList>{{QVariant(), 0, QVariant()}}));
  EXPECT_EQ(sonu(), QVariant(QStringLiteral("0")));
  EXPECT_TRUE(deger(QStringLiteral("SELECT fld5 FROM TBLCIKTIRAPORSONU")).isNull());
}

// A deleted design is kept in a second file and can be restored after a formula it uses has gone.
// The restored design must then load, run and print with empty values rather than fail.
TEST_F(FormulTesti, ARestoredDesignWhoseFormulaWasDeletedMeanwhilePrintsEmpty) {
  const QString mds = yol(QStringLiteral("Rapor.mds"));
  ASSERT_TRUE(kopyala(QStringLiteral("Rapor.mdx"), mds));
  ornek::standartDizaynlariSil(mds);
  ornek::formul(rapor(), 1000001, QStringLiteral("Taban"), {{SahaOgesi, 2002}});
  yerlestir(1000001);
  ornek::baslik(rapor(), 2, QStringLiteral("Diğer"));
  // Design 1 moves to the second file here. The number returned is the one needed later to restore
  // it from there.
  const qint32 silinen = DizaynSil(rapor(), 1, mds);
  // Meanwhile the formula, which no design of Rapor.mdb uses, is deleted in the editor of
  // another design and that design saved.
  {
    DizaynDeposu depo(rapor());
    depo.DizaynYukle(2);
    // The heading and the tokens are kept in separate collections, so both have to lose the
    // formula before the save.
    depo.colFormulBasliklari.removeIf([](const clsFormulBaslik& f) { return f.lngFormulNo == 1000001; });
    depo.colFormulDetaylari.removeIf([](const clsFormulDetay& f) { return f.lngFormulNo == 1000001; });
    depo.DizaynKaydet(2);
  }
  // Stops the test if the formula is still stored, since the checks below would then prove nothing
  // about a missing one.
  ASSERT_EQ(ornek::sayi(rapor(), QStringLiteral("SELECT count(*) FROM TBLFORMULBASLIK WHERE lngFormulNo = 1000001")), 0);
  // The restored design may come back under another number, so the rest of the test works with d
  // and not with 1.
  const qint32 d = DizaynGeriYukle(rapor(), silinen, mds);
  DizaynDeposu depo(rapor());
  depo.DizaynYukle(d);
  EXPECT_EQ(depo.SahaGoster(*depo.saha(1)).baslik, QString());
  calistir(istek(d, {1, 2}));
  EXPECT_EQ(detay(), (QList<QVariantList>{{QVariant()}, {QVariant()}}));
  EXPECT_TRUE(sonu().isNull());
  ActiveReport5 r(calisma(), d);
  r.run();
  ASSERT_EQ(r.document().count(), 1);
  const rpt::Page& p = r.document().page(0);
  // One text per person row: the empty field is still placed on the page, only without content.
  ASSERT_EQ(p.texts(QStringLiteral("fld1")).size(), 2u);
  for (const QString& ad : {QStringLiteral("fld1"), QStringLiteral("fld2")})
    for (const rpt::TextItem* t : p.texts(ad)) EXPECT_EQ(t->text, QString()) << ad.toStdString();
}

// Kinds 4 and 5 share one row, and the expression is worked out for each amount row before the
// results are added. Adding the amounts first would give 50 + 1 = 51 instead of 52.
TEST_F(FormulTesti, SummedRowsAddTheWholeExpressionPerPerson) {
  mvx::test::tabloyaSatirEkle(bordro(), QStringLiteral("Personel_EkDers"),
                              {{QStringLiteral("Per_Sira_No"), 1}, {QStringLiteral("Per_Ay"), 1},
                               {QStringLiteral("Per_EkdersEleGecen1"), 20.0}, {QStringLiteral("Per_EkdersEleGecen2"), 30.0}});
  ornek::formul(rapor(), 1000001, QStringLiteral("Net"), {{SahaOgesi, 2101}, {Arti, -1}, {SahaOgesi, 1001}});
  yerlestir(1000001);
  RaporIstegi i = istek(1, {1}, {{4, 0}, {5, 0}});
  i.secenekler.hepsiniTopla = false;
  calistir(i);
  // (20 + 1) + (30 + 1): the person number counts once per amount row.
  EXPECT_EQ(detay(), (QList<QVariantList>{{52.0}}));
}

}  // namespace
