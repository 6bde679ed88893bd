// The twelve-month result list: every source on its calendar month (differences, extra-lesson
// parts, overtime rows, the education allowance), day counts and missing days, civil servants'
// empty day cells, promotions of the working year, undefined periods named, groups of 26 with
// running totals, the title.
#include "ListelerVerisi.h"

#include <gtest/gtest.h>

#include "common/durum/Durum.h"
#include "lists/OnIkiAyListesi.h"
#include "platform/report/Report.h"
#include "support/BelgeDenetimi.h"
#include "support/TestDonemi.h"
#include "support/UzunMetinler.h"

namespace onikiaylistesi_testleri {

using namespace listelertest;
using namespace OnIkiAy;

class OnIkiAyTesti : public ListelerTesti {
 protected:
  void ekders(int no, int ay, const QVariantMap& v) {
    QVariantMap d = v;
    d.insert(QStringLiteral("Per_Sira_No"), no);
    d.insert(QStringLiteral("Per_Ay"), ay);
    mvx::test::tabloyaSatirEkle(bordro(), QStringLiteral("Ekders_Hesaplari"), d);
  }
  static QStringList aylar(const rpt::Page& s, int satir) {
    QStringList l;
    for (int m = 1; m <= 13; ++m)
      l << satirdaki(s, QStringLiteral("fldAdiSoyadi"), satir, QStringLiteral("Field%1").arg(26 + m));
    return l;
  }
};

TEST(OnIkiAyBaslik, TheTitleNamesTheYearAndTheQuantity) {
  EXPECT_EQ(Baslik(QStringLiteral("2021"), Net), QStringLiteral("2021 YILI NET TUTAR LİSTESİ"));
  EXPECT_EQ(Baslik(QStringLiteral("2026"), EksikGun), QStringLiteral("2026 YILI EKSİK GÜN LİSTESİ"));
}

TEST_F(OnIkiAyTesti, NetAmountsOfEverySourceOnTheirMonths) {
  farkTanimi(2, 1, QStringLiteral("Şubat farkı"));
  kisiEkle(1, QStringLiteral("AYŞE"), QStringLiteral("DEMİR"), 7,
           {{"Per_Kurulusa_Ilk_Giris_Tarihi", QDate(2020, 9, 1)}});
  for (int m = 1; m <= 3; ++m) sonucEkle(1, m, {{"Per_Net", para("1000.00")}});
  sonucEkle(1, 13, {{"Per_Net", para("150.25")}});
  // Period 5 has no definition: left out and named once.
  sonucEkle(1, 17, {{"Per_Net", para("9.99")}});
  sonucEkle(1, 2, {{"Per_Net", para("200.00")}}, QStringLiteral("Personel_Kistel"));
  ekders(1, 99, {{"NetTutar", para("10.00")}});
  ekders(1, 1, {{"NetTutar", para("20.00")}});
  ekders(1, 98, {{"NetTutar", para("30.00")}});
  sonucEkle(1, 2, {{"eleGecen", QStringLiteral("100,50")}}, QStringLiteral("Personel_FazlaMesai"));
  sonucEkle(1, 3, {{"eleGecen", QStringLiteral("1.000,00")}}, QStringLiteral("Personel_FazlaMesai"));
  mvx::test::tabloyaSatirEkle(bordro(), QStringLiteral("Personel_Egitim_Odenegi"),
                              {{"Per_Sira_No", 1}, {"Per_NetTutar", para("500.00")}});
  // A civil servant; a promotion of the year before does not count.
  kisiEkle(2, QStringLiteral("CAN"), QStringLiteral("ER"), 0);
  sonucEkle(2, 1, {{"Per_Net", para("3000.00")}});
  terfiEkle(2, {{"Per_Net", para("77.00")}}, 1);
  terfiEkle(2, {{"Per_Net", para("66.00")}, {"Per_Yil", QStringLiteral("2025")}}, 2);

  OnIkiAyListesi l(durum().donem);
  l.personelYukle();
  Secenekler& s = l.secenekler();
  s.bilgi = Net;
  s.maas = s.fark = s.kistel = s.terfi = s.ekders = s.fazlaCalisma = s.egitim = true;
  auto rapor = l.calistir(ilerleme);
  ASSERT_TRUE(rapor);
  const rpt::Page& p = rapor->document().page(0);
  EXPECT_EQ(p.text(QStringLiteral("LBL_BASLIK")), QStringLiteral("2026 YILI NET TUTAR LİSTESİ"));
  // January 1.000 + 10 (part 99) + 20; February 1.000 + 150,25 (period 1) + 200 (partial) + 100,50
  // (overtime); March 1.000 + 1.000 (overtime); July 30 (part 98); September 500 (allowance).
  EXPECT_EQ(aylar(p, 0), (QStringList{"1.030,00", "1.450,75", "2.000,00", "", "", "", "30,00", "", "500,00", "", "", "",
                                      "5.010,75"}));
  EXPECT_EQ(aylar(p, 1), (QStringList{"3.077,00", "", "", "", "", "", "", "", "", "", "", "", "3.077,00"}));
  EXPECT_EQ(p.text(QStringLiteral("fldIseGirisTarihi")), QStringLiteral("01.09.2020"));
  EXPECT_EQ(metinler(p, QStringLiteral("fldPersonelTuru")), (QStringList{"Sözleşmeli 4/C", "Memur"}));
  EXPECT_EQ(l.uyarilar(), QStringList{"FARK 5 dönemi tanımlı değil; bu dönemin tutarları listeye alınmadı."});
  // The footer: the months and the year of both lines.
  EXPECT_EQ(p.text(QStringLiteral("Field52")), QStringLiteral("4.107,00"));
  EXPECT_EQ(p.text(QStringLiteral("Field64")), QStringLiteral("8.087,75"));
  for (int m = 1; m <= 13; ++m)
    EXPECT_EQ(tutarOku(p.text(QStringLiteral("Field%1").arg(51 + m))), toplami(p, QStringLiteral("Field%1").arg(26 + m))) << m;
  EXPECT_TRUE(altinDosya(rapor->document(), QStringLiteral("Ar_Maas_Genel_Listesi_12Ay")).ok)
      << altinDosya(rapor->document(), QStringLiteral("Ar_Maas_Genel_Listesi_12Ay")).message.toStdString();
}

// The longest figures of a year (six-digit monthly amounts, a seven-digit year of a person, the
// months' totals of eleven persons at seven digits and the year's at eight, the longest real name
// and institution's name) print
// whole, nothing over another, at 6 points at the least.
TEST_F(OnIkiAyTesti, TheLongestFiguresPrintWholeAtSixPoints) {
  mvx::test::testDonemi().KurumAdi = mvx::test::EnUzunKurumAdi();
  for (int no = 1; no <= 11; ++no) {
    kisiEkle(no, mvx::test::EnUzunAd(), mvx::test::EnUzunSoyad(), 4,
             {{"Per_TcKimlikNo", QStringLiteral("987654321%1").arg(no, 2, 10, QLatin1Char('0'))}});
    for (int m = 1; m <= 12; ++m) sonucEkle(no, m, {{"Per_Net", para("98765.43")}});
  }
  OnIkiAyListesi l(durum().donem);
  l.personelYukle();
  Secenekler& s = l.secenekler();
  s.bilgi = Net;
  s.maas = true;
  auto rapor = l.calistir(ilerleme);
  ASSERT_TRUE(rapor);
  const rpt::Page& p = rapor->document().page(0);
  // 11 x 98.765,43 a month; 12 x that the year.
  EXPECT_EQ(p.text(QStringLiteral("Field52")), QStringLiteral("1.086.419,73"));
  EXPECT_EQ(p.text(QStringLiteral("Field64")), QStringLiteral("13.037.036,76"));
  QList<QPair<QString, QString>> toplamlar{{QStringLiteral("Field39"), QStringLiteral("Field64")}};
  for (int m = 1; m <= 12; ++m) toplamlar.append({QStringLiteral("Field%1").arg(26 + m), QStringLiteral("Field%1").arg(51 + m)});
  toplamlarTutar(rapor->document(), toplamlar, 8);
  mvx::test::BelgeyiDenetle(*rapor, rpt::A4, 6);
}

TEST_F(OnIkiAyTesti, DayCountsMissingDaysAndCivilServants) {
  kisiEkle(1, QStringLiteral("İŞÇİ"), QStringLiteral("BİR"), 7);
  sonucEkle(1, 1, {{"Per_SskGun", 27}, {"Per_EksikGun", 3}});
  sonucEkle(1, 2, {{"Per_SskGun", 30}, {"Per_EksikGun", 2}});
  // January's extra lessons bring 3 more SGK days: 30 days, no missing day.
  ekders(1, 1, {{"SGK_Gunu", 3}, {"SGK_EksikGun", 0}});
  sonucEkle(1, 3, {{"Per_SskGun", 20}, {"Per_EksikGun", 10}});
  kisiEkle(2, QStringLiteral("MEMUR"), QStringLiteral("İKİ"), 0);
  sonucEkle(2, 1, {{"Per_SskGun", 30}, {"Per_EksikGun", 4}});
  OnIkiAyListesi l(durum().donem);
  l.personelYukle();
  l.secenekler().bilgi = EksikGun;
  l.secenekler().maas = l.secenekler().ekders = true;
  auto rapor = l.calistir(ilerleme);
  ASSERT_TRUE(rapor);
  const rpt::Page& p = rapor->document().page(0);
  EXPECT_EQ(aylar(p, 0), (QStringList{"", "", "10", "", "", "", "", "", "", "", "", "", "10"}));
  EXPECT_EQ(metinler(p, QStringLiteral("fldAdiSoyadi")), (QStringList{"İŞÇİ BİR", "MEMUR İKİ"}));
  l.secenekler().bilgi = SgkGunu;
  rapor = l.calistir(ilerleme);
  const rpt::Page& g = rapor->document().page(0);
  EXPECT_EQ(aylar(g, 0), (QStringList{"27", "30", "20", "", "", "", "", "", "", "", "", "", "77"}));
  // The civil servant's day cells stay empty.
  EXPECT_EQ(aylar(g, 1), (QStringList{"", "", "", "", "", "", "", "", "", "", "", "", ""}));
}

TEST_F(OnIkiAyTesti, PersonsTwentySevenAndFiftyThreeOpenTheNextGroups) {
  for (int n = 1; n <= 53; ++n) {
    kisiEkle(n, QStringLiteral("KİŞİ%1").arg(n), QStringLiteral("SOYAD"), 7);
    sonucEkle(n, 1, {{"Per_GELIRLERTOPLAMI", para("10.00")}});
  }
  OnIkiAyListesi l(durum().donem);
  l.personelYukle();
  l.secenekler().bilgi = Tahakkuk;
  l.secenekler().maas = true;
  auto rapor = l.calistir(ilerleme);
  const rpt::Document& d = rapor->document();
  ASSERT_EQ(d.count(), 3);
  EXPECT_EQ(metinler(d.page(1), QStringLiteral("fldSiraNo")).first(), QStringLiteral("27"));
  EXPECT_EQ(metinler(d.page(2), QStringLiteral("fldSiraNo")), QStringList{"53"});
  // The footer of the second group holds persons 1 to 52.
  EXPECT_EQ(d.page(1).text(QStringLiteral("Field64")), QStringLiteral("520,00"));
}

}  // namespace onikiaylistesi_testleri
