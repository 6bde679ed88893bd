// The income-tax list: a column for each bracket of the month (the open top included), the
// difference periods of the month, the extra lessons' brackets, promotions of the working year,
// persons without tax left out of the lines but not of the totals, the brackets' taxes less the
// minimum-wage exemption adding up to the tax, on A4 at 6 points at least.
#include "ListelerVerisi.h"

#include <gtest/gtest.h>

#include "common/durum/Durum.h"
#include "lists/GelirVergisiListesi.h"
#include "platform/report/Report.h"
#include "support/BelgeDenetimi.h"
#include "support/TestDonemi.h"
#include "support/UzunMetinler.h"

namespace gelirvergisilistesi_testleri {

using namespace listelertest;
using namespace GelirVergisiListesi;

class GelirVergisiTesti : public ListelerTesti {
 protected:
  void SetUp() override {
    ListelerTesti::SetUp();
    bordro().execute(QStringLiteral("DELETE FROM Sabit_Gelir_Vergisi_Dilimleri WHERE Sb_Ay = ?"), {kAy});
    // Stored out of order; the open top bracket (end 0) comes last.
    const int dilimler[][3] = {{190000, 0, 35}, {0, 110000, 15}, {230000, 870000, 27}, {110000, 230000, 20}};
    for (const auto& d : dilimler)
      mvx::test::tabloyaSatirEkle(bordro(), QStringLiteral("Sabit_Gelir_Vergisi_Dilimleri"),
                                  {{"Sb_Ay", kAy}, {"Sb_Baslangic", d[0]}, {"Sb_Bitis", d[1]}, {"Sb_Yuzde", d[2]}});
    for (int n = 1; n <= 3; ++n) kisiEkle(n, QStringLiteral("KİŞİ%1").arg(n), QStringLiteral("SOYAD"));
  }
  void ekders(int no, const char* ilk, const char* m1, const char* m2, const char* v1, const char* v2) {
    mvx::test::tabloyaSatirEkle(
        bordro(), QStringLiteral("Ekders_Hesaplari"),
        {{"Per_Sira_No", no}, {"Per_Ay", kAy}, {"GelirVergisiDilimleri", QString::fromLatin1(ilk)},
         {"GelirVergisiMatrahi", QVariant::fromValue(tl(m1) + tl(m2))}, {"GelirVergisiMatrahiDilim1", para(m1)},
         {"GelirVergisiMatrahiDilim2", para(m2)}, {"GelirVergisiDilim1", para(v1)}, {"GelirVergisiDilim2", para(v2)},
         {"GelirVergisi", QVariant::fromValue(tl(v1) + tl(v2))}});
  }
  static QList<Kisi> kisiler() {
    return {{1, QStringLiteral("KİŞİ1 SOYAD"), tl("1000.00"), true},
            {2, QStringLiteral("KİŞİ2 SOYAD"), tl("2000.00"), true},
            {3, QStringLiteral("KİŞİ3 SOYAD"), tl("3000.00"), true}};
  }
};

TEST_F(GelirVergisiTesti, BracketsDifferencesExtraLessonsAndPromotions) {
  farkTanimi(kAy, 1, QStringLiteral("Mart farkı"));
  farkTanimi(1, 3, QStringLiteral("Ocak farkı"));  // numbered like March, belongs to January
  sonucEkle(1, kAy, {{"Per_AylikGVmatrahi", para("10000.00")}, {"Per_Gelir_Vergisi_Dilim_1", para("10000.00")},
                     {"Per_GelirVergisi1", para("1500.00")}, {"Per_GelirVergisi", para("1500.00")}});
  sonucEkle(1, 13, {{"Per_AylikGVmatrahi", para("100.00")}, {"Per_Gelir_Vergisi_Dilim_1", para("100.00")},
                    {"Per_GelirVergisi1", para("15.00")}, {"Per_GelirVergisi", para("15.00")}});
  sonucEkle(1, 15, {{"Per_AylikGVmatrahi", para("999.00")}, {"Per_GelirVergisi", para("99.00")}});
  // Person 2: extra lessons from bracket 2 into 3; person 3: from bracket 4 (both parts in 4).
  ekders(2, "2", "300.00", "200.00", "60.00", "54.00");
  ekders(3, "4", "400.00", "100.00", "140.00", "35.00");
  // Promotions: this year's rows of the month add up; last year's does not count.
  terfiEkle(3, {{"Per_GV_Matrahi", para("50.00")}, {"Per_GelirVergisi", para("7.50")}, {"Per_GelirVergisi1", para("7.50")},
                {"Per_Gelir_Vergisi_Dilim_1", para("50.00")}});
  terfiEkle(3, {{"Per_GV_Matrahi", para("50.00")}, {"Per_GelirVergisi", para("7.50")}, {"Per_GelirVergisi1", para("7.50")},
                {"Per_Gelir_Vergisi_Dilim_1", para("50.00")}});
  terfiEkle(3, {{"Per_GV_Matrahi", para("9999.00")}, {"Per_GelirVergisi", para("999.00")}, {"Per_Yil", QStringLiteral("2025")}});

  const Sonuc s = Topla(durum().donem, kisiler(), {true, true, true, true, true});
  EXPECT_TRUE(s.uyarilar.isEmpty()) << s.uyarilar.join(u'\n').toStdString();
  EXPECT_EQ(s.oranlar, (std::vector<float>{15, 20, 27, 35}));
  ASSERT_EQ(s.satirlar.size(), 3u);
  EXPECT_EQ(s.satirlar[0].vergi, tl("1515.00"));
  EXPECT_EQ(s.satirlar[0].matrah, tl("10100.00"));
  using Dilimler = std::array<Para, kEnFazlaDilim>;
  EXPECT_EQ(s.satirlar[1].dilimMatrahi, (Dilimler{Para(), tl("300.00"), tl("200.00"), Para(), Para()}));
  EXPECT_EQ(s.satirlar[1].dilimVergisi, (Dilimler{Para(), tl("60.00"), tl("54.00"), Para(), Para()}));
  EXPECT_EQ(s.satirlar[2].dilimMatrahi, (Dilimler{tl("100.00"), Para(), Para(), tl("500.00"), Para()}));
  EXPECT_EQ(s.satirlar[2].dilimVergisi, (Dilimler{tl("15.00"), Para(), Para(), tl("175.00"), Para()}));
  // Every line's brackets add up to its tax.
  for (const Satir& r : s.satirlar) {
    Para t;
    for (const Para& p : r.dilimVergisi) t += p;
    EXPECT_EQ(t, r.vergi) << r.no;
  }

  auto rapor = RaporYap(durum().donem, s, QDate(2026, 3, 20));
  rapor->run();
  const rpt::Page& p = rapor->document().page(0);
  EXPECT_EQ(p.text(QStringLiteral("LblDilim1Matrah")), QStringLiteral("0,15 VERGİ MATRAHI"));
  EXPECT_EQ(p.text(QStringLiteral("LblDilim4Matrah")), QStringLiteral("0,35 VERGİ MATRAHI"));
  EXPECT_EQ(p.text(QStringLiteral("LblDilim4Kes")), QStringLiteral("0,35 VERGİ KES."));
  EXPECT_FALSE(p.has(QStringLiteral("LblDilim5Matrah"))) << "a month of four brackets has four columns";
  // The taxes 1.515 + 114 + 190, after the exemption's column (none taken here).
  EXPECT_EQ(p.text(QStringLiteral("Field14")), QString());
  EXPECT_EQ(p.text(QStringLiteral("Field15")), QStringLiteral("1.819,00"));
  // A4 unless the page settings name another paper; no text under 6 points.
  mvx::test::BelgeyiDenetle(*rapor, rpt::A4, 6);
  EXPECT_TRUE(altinDosya(rapor->document(), QStringLiteral("ArGelirVergisiListesi")).ok)
      << altinDosya(rapor->document(), QStringLiteral("ArGelirVergisiListesi")).message.toStdString();
}

TEST_F(GelirVergisiTesti, APersonWithoutTaxIsNotPrintedButCounted) {
  sonucEkle(1, kAy, {{"Per_AylikGVmatrahi", para("100.00")}, {"Per_GelirVergisi", para("15.00")}});
  sonucEkle(2, kAy, {{"Per_AylikGVmatrahi", para("40.00")}});
  QList<Kisi> k = kisiler();
  k[2].isaretli = false;
  const Sonuc s = Topla(durum().donem, k, {true, false, false, false, false});
  auto rapor = RaporYap(durum().donem, s, QDate(2026, 3, 20));
  rapor->run();
  const rpt::Page& p = rapor->document().page(0);
  EXPECT_EQ(metinler(p, QStringLiteral("TxtAdiSoyadi")), QStringList{"KİŞİ1 SOYAD"});
  EXPECT_EQ(p.text(QStringLiteral("TxtPerSay")), QStringLiteral("1"));
  // The totals: the cumulative bases 1.000 + 2.000 and the bases 100 + 40 of both ticked persons.
  EXPECT_EQ(p.text(QStringLiteral("Field4")), QStringLiteral("3.000,00"));
  EXPECT_EQ(p.text(QStringLiteral("Field5")), QStringLiteral("140,00"));
  EXPECT_EQ(p.text(QStringLiteral("Field15")), QStringLiteral("15,00"));
}

// The year's five brackets: a high earner's part taxed at 40 % has its column, and the brackets'
// taxes less the minimum-wage exemption add up to the tax on every line and in the totals; the
// longest real texts print whole at 6 points.
TEST_F(GelirVergisiTesti, EveryBracketOfTheYearHasItsColumnAndTheLinesAddUp) {
  // The widest page: five brackets' columns beside the longest real name and institution's name.
  mvx::test::testDonemi().KurumAdi = mvx::test::EnUzunKurumAdi();
  QList<Kisi> k = kisiler();
  k[0].ad = mvx::test::EnUzunAdSoyad();
  bordro().execute(QStringLiteral("DELETE FROM Sabit_Gelir_Vergisi_Dilimleri WHERE Sb_Ay = ?"), {kAy});
  const int dilimler[][3] = {{0, 190000, 15}, {190000, 400000, 20}, {400000, 1500000, 27}, {1500000, 5300000, 35},
                             {5300000, 0, 40}};
  for (const auto& d : dilimler)
    mvx::test::tabloyaSatirEkle(bordro(), QStringLiteral("Sabit_Gelir_Vergisi_Dilimleri"),
                                {{"Sb_Ay", kAy}, {"Sb_Baslangic", d[0]}, {"Sb_Bitis", d[1]}, {"Sb_Yuzde", d[2]}});
  // Person 1 earns 200.000 of base from a cumulative 5.250.000: 50.000 at 35 % (17.500) and
  // 150.000 at 40 % (60.000); the exemption takes 4.211,33 of the 77.500: 73.288,67.
  sonucEkle(1, kAy,
            {{"Per_AylikGVmatrahi", para("200000.00")}, {"Per_Gelir_Vergisi_Dilim_4", para("50000.00")},
             {"Per_Gelir_Vergisi_Dilim_5", para("150000.00")}, {"Per_GelirVergisi4", para("17500.00")},
             {"Per_GelirVergisi5", para("60000.00")}, {"Per_AsgariVergiIstisnasi_GV", para("4211.33")},
             {"Per_GelirVergisi", para("73288.67")}});
  // Person 2: 40.000 at 15 % (6.000) less the exemption's 4.211,33: 1.788,67.
  sonucEkle(2, kAy,
            {{"Per_AylikGVmatrahi", para("40000.00")}, {"Per_Gelir_Vergisi_Dilim_1", para("40000.00")},
             {"Per_GelirVergisi1", para("6000.00")}, {"Per_AsgariVergiIstisnasi_GV", para("4211.33")},
             {"Per_GelirVergisi", para("1788.67")}});
  const Sonuc s = Topla(durum().donem, k, {true, false, false, false, false});
  EXPECT_EQ(s.oranlar, (std::vector<float>{15, 20, 27, 35, 40}));
  EXPECT_TRUE(s.istisnali);
  ASSERT_EQ(s.satirlar.size(), 3u);
  EXPECT_EQ(s.satirlar[0].dilimVergisi[4], tl("60000.00"));
  EXPECT_EQ(s.satirlar[0].istisna, tl("4211.33"));

  auto rapor = RaporYap(durum().donem, s, QDate(2026, 3, 20));
  rapor->run();
  const rpt::Document& d = rapor->document();
  const rpt::Page& p = d.page(0);
  EXPECT_EQ(p.text(QStringLiteral("LblDilim5Matrah")), QStringLiteral("0,40 VERGİ MATRAHI"));
  EXPECT_EQ(p.text(QStringLiteral("LblDilim5Kes")), QStringLiteral("0,40 VERGİ KES."));
  EXPECT_EQ(p.text(QStringLiteral("LblAsgariIstisna")), QStringLiteral("ASGARİ ÜCRET İSTİSNASI"));
  // Every printed line: its brackets' taxes less its exemption are its tax.
  const auto tutar = [](const QString& t) { return t.isEmpty() ? Para() : Para::fromRegionalText(t).value_or(Para(-1)); };
  const QStringList vergiler = metinler(p, QStringLiteral("TxtTopKesGV"));
  ASSERT_EQ(vergiler, (QStringList{"73.288,67", "1.788,67"}));
  for (int r = 0; r < vergiler.size(); ++r) {
    const auto satirda = [&](const QString& alan) { return tutar(satirdaki(p, QStringLiteral("TxtTopKesGV"), r, alan)); };
    Para dilimToplami;
    for (int k = 1; k <= 5; ++k) dilimToplami += satirda(QStringLiteral("TxtDilim%1Kes").arg(k));
    EXPECT_EQ(dilimToplami - satirda(QStringLiteral("TxtAsgariIstisna")), tutar(vergiler[r])) << "line " << r + 1;
  }
  // The totals: the columns' sums, and the brackets less the exemption again.
  const rpt::Page& son = d.page(d.count() - 1);
  EXPECT_EQ(son.text(QStringLiteral("Field5")), QStringLiteral("240.000,00"));
  EXPECT_EQ(son.text(QStringLiteral("Field9")), QStringLiteral("50.000,00")) << "35 % base";
  EXPECT_EQ(son.text(QStringLiteral("Field10")), QStringLiteral("150.000,00")) << "40 % base";
  EXPECT_EQ(son.text(QStringLiteral("Field11")), QStringLiteral("6.000,00"));
  EXPECT_EQ(son.text(QStringLiteral("Field14")), QStringLiteral("17.500,00"));
  EXPECT_EQ(son.text(QStringLiteral("Field15")), QStringLiteral("60.000,00"));
  EXPECT_EQ(son.text(QStringLiteral("Field16")), QStringLiteral("8.422,66"));
  EXPECT_EQ(son.text(QStringLiteral("Field17")), QStringLiteral("75.077,34"));
  EXPECT_EQ(tl("6000.00") + tl("17500.00") + tl("60000.00") - tl("8422.66"), tl("75077.34"));
  // On A4, turned where the table needs it, and no text under 6 points.
  EXPECT_EQ(p.orientation, rpt::Orientation::Landscape);
  mvx::test::BelgeyiDenetle(*rapor, rpt::A4, 6);
}

}  // namespace gelirvergisilistesi_testleri
