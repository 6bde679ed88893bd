// The amounts of a run (TBLTOPLANABILIR1).

#include <gtest/gtest.h>

#include "CalismaOrtami.h"
#include "designer/run/ActiveReport5.h"
#include "designer/run/KriterBilgileri.h"
#include "extralessons/EkDersSonuclari.h"
#include "platform/report/Report.h"
#include "support/Fikstur.h"
#include "support/SatirEkle.h"
#include "support/TestDegerleri.h"

namespace {

using namespace Dizayn::Calisma;

// The tests store pay results, promotions, extra lessons and difference periods for one or two
// persons, run chosen pay kinds and compare the rows of TBLTOPLANABILIR1. A request pairs a pay
// kind with a month number, which is 0 except for difference periods. SetUp() registers design 1
// and both persons, so a test adds only the results it needs before calistir(). Rows are read in
// lngPK order, which makes the order of kinds and persons part of what is checked. The last test
// also prints a summed line from the run's tables.
class TutarTablosuTesti : public mvx::test::CalismaOrtami {
 protected:
  void SetUp() override {
    CalismaOrtami::SetUp();
    dizaynDetay(1, {1001});
    kisi(1, QStringLiteral("A"), QStringLiteral("B"));
    kisi(2, QStringLiteral("C"), QStringLiteral("D"));
  }
};

TEST_F(TutarTablosuTesti, EveryChosenPersonGetsARowOfEachKindAndPromotionsOneEach) {
  sonuc(1, {{QStringLiteral("Per_Tutar"), 1000.0}, {QStringLiteral("Per_GelirVergisi3"), 5.0}, {QStringLiteral("Per_Net"), 900.0}});
  // The second promotion is stored first, so the expected 10 before 20 shows that the rows follow
  // Per_TerfiSira and not the order of storing.
  for (const auto& [sira, tutar] : {std::pair(2, 20.0), std::pair(1, 10.0)})
    mvx::test::tabloyaSatirEkle(bordro(), QStringLiteral("Personel_Terfii"),
                                {{QStringLiteral("Per_Sira_No"), 1}, {QStringLiteral("Per_Ay"), 1}, {QStringLiteral("Per_Yil"), kYil},
                                 {QStringLiteral("Per_TerfiSira"), sira}, {QStringLiteral("Per_Tutar"), tutar},
                                 {QStringLiteral("Per_Terfii_Tarihi"), QStringLiteral("01.01.2026")}});
  calistir(istek(1, {1, 2}, {{1, 0}, {3, 0}}));
  // Kind 1 is written for both persons before kind 3. Person 1 has two promotions and gets two
  // rows; person 2 has no results and still gets a zero row of each kind. fld2039 is 3 because
  // only the third bracket's tax is filled. A date is turned into year, month and day digits, and
  // a missing one becomes eight zeros.
  EXPECT_EQ(satirlar(QStringLiteral("SELECT lngPK, lngPerNo, bytMaasTip, fld2001, fld2039, fld2101, fld2106 FROM TBLTOPLANABILIR1 "
                                    "ORDER BY lngPK")),
            (QList<QVariantList>{{1, 1, 1, 1000.0, 3.0, 900.0, "00000000"},
                                 {2, 2, 1, 0.0, 0.0, 0.0, "00000000"},
                                 {3, 1, 3, 10.0, 0.0, 0.0, "20260101"},
                                 {4, 1, 3, 20.0, 0.0, 0.0, "20260101"},
                                 {5, 2, 3, 0.0, 0.0, 0.0, "00000000"}}));
  // The rate of the third-lowest bracket of the month.
  const QVariant ucuncu = bordro().lookup(QStringLiteral("SELECT Sb_Yuzde FROM Sabit_Gelir_Vergisi_Dilimleri WHERE Sb_Ay = 1 "
                                                         "ORDER BY Sb_Baslangic LIMIT 1 OFFSET 2"));
  EXPECT_EQ(deger(QStringLiteral("SELECT fld2040 FROM TBLTOPLANABILIR1 WHERE lngPK = 1")).toDouble(), ucuncu.toDouble());
  // Person 2 paid no tax in any bracket, so there is no bracket whose rate could be shown.
  EXPECT_EQ(deger(QStringLiteral("SELECT fld2040 FROM TBLTOPLANABILIR1 WHERE lngPK = 2")).toDouble(), 0.0);
}

TEST_F(TutarTablosuTesti, TheSharedExtraLessonValuesGoToTheLowestChosenKind) {
  mvx::test::tabloyaSatirEkle(bordro(), QStringLiteral("Personel_EkDers"),
                              {{QStringLiteral("Per_Sira_No"), 1}, {QStringLiteral("Per_Ay"), 1},
                               {QStringLiteral("Per_KisaVadeliDevlet"), 7.0}, {QStringLiteral("Per_SSK_Gunu"), 30},
                               {QStringLiteral("Per_EkdersEleGecen2"), 200.0}, {QStringLiteral("Per_EkdersEleGecen4"), 400.0}});
  // Two entries for the same day and kind must add up: 2 + 1 = 3 hours on day 3. A day's column is
  // 2115 plus the day, so day 3 is fld2118 and day 4 is fld2119.
  for (const auto& [gun, tur, saat] : {std::tuple(3, "2", 2.0), std::tuple(3, "2", 1.0), std::tuple(4, "4", 5.0)})
    mvx::test::tabloyaSatirEkle(bordro(), QStringLiteral("Personel_EkDers_AylikProgram"),
                                {{QStringLiteral("Per_Sira_No"), 1}, {QStringLiteral("Per_Ay"), 1}, {QStringLiteral("Per_AyinGunu"), gun},
                                 {QStringLiteral("Per_EkDers_Turu"), QLatin1String(tur)}, {QStringLiteral("Per_EkDers_Saati"), saat}});
  calistir(istek(1, {1}, {{5, 0}, {7, 0}}));
  // Kind 5 takes the second take-home amount and kind 7 the fourth. The shared 7.0 appears once,
  // in the lower kind's row, so adding the rows up does not double it. The 30 insurance days
  // appear in neither row, and a day without hours stays Null.
  EXPECT_EQ(satirlar(QStringLiteral("SELECT bytMaasTip, fld2009, fld2101, fld2166, fld2118, fld2119 FROM TBLTOPLANABILIR1 ORDER BY lngPK")),
            (QList<QVariantList>{{5, 7.0, 200.0, 0.0, 3.0, QVariant()}, {7, 0.0, 400.0, 0.0, QVariant(), 5.0}}));
  // With kind 4 chosen, the insurance days do appear. Just one row is expected, so a new run
  // replaces the rows of the one before.
  calistir(istek(1, {1}, {{4, 0}}));
  EXPECT_EQ(satirlar(QStringLiteral("SELECT bytMaasTip, fld2009, fld2166 FROM TBLTOPLANABILIR1")),
            (QList<QVariantList>{{4, 7.0, 30.0}}));
}

TEST_F(TutarTablosuTesti, DifferencePeriodsAreNumberedAsTheFormNumbersThem) {
  for (const auto& [f, ac] : {std::pair(1, "Ocak farkı"), std::pair(2, "Katsayı"), std::pair(5, "O'nun farkı")})
    bordro().execute(QStringLiteral("INSERT INTO Sabit_Fark_Bilgileri (Sb_Ay, Sb_Fark_Ay, Sb_Fark_Aciklama) VALUES (1, ?, ?)"),
                     {f, QString::fromUtf8(ac)});
  // A difference period is stored under month 12 plus its number, so 13, 14 and 17 are periods 1,
  // 2 and 5.
  for (int ay : {13, 14, 17}) sonuc(1, {{QStringLiteral("Per_Tutar"), double(ay)}}, ay);
  // Kind 11 goes with month 17 because period 5 is the third one on record: the kinds count the
  // existing periods and not their numbers. fld2104 still shows the period's own number, 17 - 12 =
  // 5.
  calistir(istek(1, {1}, {{10, 14}, {11, 17}}));
  EXPECT_EQ(satirlar(QStringLiteral("SELECT bytMaasTip, fld2001, fld2104, fld2105 FROM TBLTOPLANABILIR1 ORDER BY lngPK")),
            (QList<QVariantList>{{10, 14.0, 2.0, QStringLiteral("Katsayı")}, {11, 17.0, 5.0, QStringLiteral("O'nun farkı")}}));
}

TEST_F(TutarTablosuTesti, AMonthOfTheExtraLessonCalculationPrintsItsKindsAmounts) {
  // The month's kinds of 2026: "Gündüz" (code 7) and "Gece" (code 3) in use, "Kurs" (code 9) not.
  sabit().execute(QStringLiteral("DELETE FROM Ekders_Tanimlari WHERE Yil = 2026 AND Ay = 1"));
  bordro().execute(QStringLiteral("DELETE FROM Ekders_Kodlari WHERE Ay = 1"));
  for (const auto& [kodu, sira, tanimi] : {std::tuple(7, 1, "Gündüz"), std::tuple(3, 2, "Gece"), std::tuple(9, 3, "Kurs")})
    mvx::test::tabloyaSatirEkle(sabit(), QStringLiteral("Ekders_Tanimlari"),
                                {{QStringLiteral("Yil"), 2026}, {QStringLiteral("Ay"), 1}, {QStringLiteral("Kodu"), kodu},
                                 {QStringLiteral("Sira"), sira}, {QStringLiteral("Aktif"), 1},
                                 {QStringLiteral("Tanimi"), QString::fromUtf8(tanimi)}, {QStringLiteral("Tipi"), QStringLiteral("P")}});
  // The third kind is marked active but has no code among the month's codes, so it must get no
  // name below.
  for (int kodu : {7, 3}) bordro().execute(QStringLiteral("INSERT INTO Ekders_Kodlari (Ay, Kodu) VALUES (1, ?)"), {kodu});
  // The extra-lesson names start at index 3 of the list and follow Sira, not the code: code 7
  // comes before code 3. Places without a kind stay empty.
  EXPECT_EQ(KriterBilgileriniOku(rapor(), Dizayn::dizaynDurumu().donem(), 1).hesapAdlari.mid(3),
            (QStringList{QStringLiteral("Gündüz"), QStringLiteral("Gece"), QString(), QString(), QString()}));

  // Person 1's January as the extra-lesson calculation stores it: 30 hours of "Gündüz" at
  // 140 x 1.012556 = 141.75784 = 4,252.7352 -> 4,252.74 (6 of them on the 5th; the rate is stored
  // as 141.7578, which would make 4,252.73), 4 hours of "Gece" at 151.8834 = 607.53 (on the 5th).
  // A kind's pay is the stored one.
  using namespace Module_EkDers;
  using mvx::test::tl;
  EkDersDonemBilgisi k;
  k.Ay = 1;
  for (int g = 1; g <= 31; ++g) k.Gunler.push_back(QDate(2026, 1, g));
  Module_EkDers::EkDersTuru gunduz, gece;
  gunduz.Kodu = 7;
  gunduz.SaatToplami = 30;
  // The factor is given in millionths, so the product keeps all its decimals: 140 x 1012556 /
  // 1000000 = 141.75784.
  gunduz.SaatUcreti = TamTutar::carpim(Para(140), 1'012'556, TamTutar::kMilyon);
  gunduz.UcretToplami = tl("4252.74");
  gunduz.GunSaatleri.assign(31, 0);
  // The hours are indexed from 0, so index 4 is the 5th of the month and index 5 the 6th. Their 6
  // + 24 hours have to match the kind's total of 30.
  gunduz.GunSaatleri[4] = 6;
  gunduz.GunSaatleri[5] = 24;
  gece.Kodu = 3;
  gece.SaatToplami = 4;
  gece.SaatUcreti = TamTutar::tutarindan(tl("151.8834"));
  gece.UcretToplami = tl("607.53");
  gece.GunSaatleri.assign(31, 0);
  gece.GunSaatleri[4] = 4;
  k.Turler = {gunduz, gece};
  EkDersSonucu r;
  r.SaatToplami = 34;
  r.UcretToplami = tl("4860.27");  // 4,252.74 + 607.53
  r.TahakkukToplami = tl("5000.00");
  r.KesintiToplami = tl("1000.00");
  r.NetTutar = tl("4000.00");  // 5,000.00 - 1,000.00
  r.DamgaVergisi = tl("12.34");
  r.GelirVergisiDilimleri = QStringLiteral("12");
  // The first element is the total and the following ones are the brackets: 100 = 60 + 40, and
  // likewise 500 = 300 + 200 for the tax bases below.
  r.GelirVergisi = {tl("100.00"), tl("60.00"), tl("40.00")};
  r.GelirVergisiMatrahi = {tl("500.00"), tl("300.00"), tl("200.00")};
  r.SGK_Gunu = 4;
  {
    const mvx::test::FiksturKapsami fikstur(bordro());
    // The month is stored through the calculation's own writing functions, so the run is tested
    // against rows laid out as the calculation lays them out.
    EkdersHesabiYaz(bordro(), 1, 1, r);
    EkdersDetaylariYaz(bordro(), k, 1);
    EkdersSaatleriYaz(bordro(), k, 1);
  }
  // An older row of the month is not read: the calculation's results hold it.
  mvx::test::tabloyaSatirEkle(bordro(), QStringLiteral("Personel_EkDers"),
                              {{QStringLiteral("Per_Sira_No"), 1}, {QStringLiteral("Per_Ay"), 1}, {QStringLiteral("Per_EkdersEleGecen1"), 999.0}});

  // "Ek Ders(1)" and "Ek Ders(2)" each on its own row: the kind's hours, pay and day hours in each,
  // the person's figures once, in the row of the lower kind.
  RaporIstegi i = istek(1, {1}, {{4, 0}, {5, 0}});
  // Both summing options are switched off so that the two kinds keep separate rows; the second run
  // below leaves them as istek() sets them.
  i.secenekler.hepsiniTopla = false;
  i.secenekler.ekDersToplam = false;
  calistir(i);
  // Only the lower kind's row carries the person's net, tax and insurance days, so a sum over both
  // rows counts them once. fld2039 is 2, the highest bracket with tax. The second kind has no
  // hours on the 6th, which leaves fld2121 Null there.
  EXPECT_EQ(satirlar(QStringLiteral("SELECT bytMaasTip, fld2114, fld2115, fld2120, fld2121, fld2099, fld2100, fld2101, fld2037, "
                                    "fld2038, fld2039, fld2041, fld2042, fld2051, fld2052, fld2166 FROM TBLTOPLANABILIR1 ORDER BY lngPK")),
            (QList<QVariantList>{{4, 30.0, 4252.74, 6.0, 24.0, 5000.0, 1000.0, 4000.0, 12.34, 100.0, 2, 60.0, 40.0, 300.0, 200.0, 4.0},
                                 {5, 4.0, 607.53, 4.0, QVariant(), 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}}));

  // Summed into one line, as a design prints it: 34 hours, 4,860.27 pay, 4,000.00 net.
  dizaynDetay(2, {1001, 2114, 2115, 2101});
  calistir(istek(2, {1}, {{4, 0}, {5, 0}}));
  Dizayn::Calisma::ActiveReport5 rapor(calisma(), 2);
  rapor.run();
  ASSERT_EQ(rapor.document().count(), 1);
  QStringList yazilar;
  // The controls are numbered by their place in the design's field list, so fld2 to fld4 are the
  // hours, the pay and the net. The first field, 1001, is not checked.
  for (const QString& ad : {QStringLiteral("fld2"), QStringLiteral("fld3"), QStringLiteral("fld4")})
    for (const rpt::TextItem* t : rapor.document().page(0).texts(ad)) yazilar << t->text;
  // Hours and pay add up over the kinds, 30 + 4 and 4252.74 + 607.53, while the net stays 4000.
  // These elements print without digit grouping or trailing zeros.
  EXPECT_EQ(yazilar, (QStringList{QStringLiteral("34"), QStringLiteral("4860,27"), QStringLiteral("4000")}));
}

}  // namespace
