// The income-tax list: the bracket heads of the month's first four brackets (the open top
// included), the difference periods of the month, the extra lessons' brackets, promotions of the
// working year, persons without tax left out of the lines but not of the totals.
#include "ListelerVerisi.h"

#include <gtest/gtest.h>

#include "common/Durum.h"
#include "lists/GelirVergisiListesi.h"
#include "platform/report/Report.h"
#include "support/BelgeDenetimi.h"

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
  EXPECT_EQ(s.oranlar, (std::array<float, 4>{15, 20, 27, 35}));
  ASSERT_EQ(s.satirlar.size(), 3u);
  EXPECT_EQ(s.satirlar[0].vergi, tl("1515.00"));
  EXPECT_EQ(s.satirlar[0].matrah, tl("10100.00"));
  EXPECT_EQ(s.satirlar[1].dilimMatrahi, (std::array<Para, 4>{Para(), tl("300.00"), tl("200.00"), Para()}));
  EXPECT_EQ(s.satirlar[1].dilimVergisi, (std::array<Para, 4>{Para(), tl("60.00"), tl("54.00"), Para()}));
  EXPECT_EQ(s.satirlar[2].dilimMatrahi, (std::array<Para, 4>{tl("100.00"), Para(), Para(), tl("500.00")}));
  EXPECT_EQ(s.satirlar[2].dilimVergisi, (std::array<Para, 4>{tl("15.00"), Para(), Para(), tl("175.00")}));
  // Every line's brackets add up to its tax.
  for (const Satir& r : s.satirlar) {
    Para t;
    for (const Para& p : r.dilimVergisi) t += p;
    EXPECT_EQ(t, r.vergi) << r.no;
  }

  auto rapor = RaporYap(durum().donem, s, QDate(2026, 3, 20));
  rapor->run();
  const rpt::Page& p = rapor->document().page(0);
  EXPECT_EQ(p.text(QStringLiteral("Label11")), QStringLiteral("0,15 VERGİ MATRAHI"));
  EXPECT_EQ(p.text(QStringLiteral("Label14")), QStringLiteral("0,35 VERGİ MATRAHI"));
  EXPECT_EQ(p.text(QStringLiteral("Label18")), QStringLiteral("0,35 VERGİ KES."));
  // The taxes 1.515 + 114 + 190.
  EXPECT_EQ(p.text(QStringLiteral("Field14")), QStringLiteral("1.819,00"));
  mvx::test::BelgeyiDenetle(*rapor);  // A4 unless the page settings name another paper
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
  EXPECT_EQ(p.text(QStringLiteral("Field14")), QStringLiteral("15,00"));
}

}  // namespace gelirvergisilistesi_testleri
