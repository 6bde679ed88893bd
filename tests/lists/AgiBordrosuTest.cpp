// The minimum-living-allowance payroll: the rate, base and allowance of each family, the months of
// every source (a difference on its base month, the extra-lesson parts, the transfer to later
// months), who is listed, persons without a row named, 26 lines a page with running totals.
#include "support/Fikstur.h"
#include "ListelerVerisi.h"

#include <gtest/gtest.h>

#include "common/durum/Durum.h"
#include "extralessons/EkDersKaydi.h"
#include "lists/ArAgiBordrosu.h"
#include "payrolls/AgiBordrosu.h"
#include "platform/report/Report.h"
#include "support/BelgeDenetimi.h"
#include "support/TestDonemi.h"
#include "support/UzunMetinler.h"

namespace agibordrosu_testleri {

using namespace listelertest;

class AgiTesti : public ListelerTesti {
 protected:
  void SetUp() override {
    ListelerTesti::SetUp();
    sabitDegistir({{"Sb_AsgariUcretBrutTutar", para("3577.50")}});
    bordro().execute(QStringLiteral("DELETE FROM Sabit_Gelir_Vergisi_Dilimleri WHERE Sb_Ay = ?"), {kAy});
    mvx::test::tabloyaSatirEkle(bordro(), QStringLiteral("Sabit_Gelir_Vergisi_Dilimleri"),
                                {{"Sb_Ay", kAy}, {"Sb_Baslangic", 0}, {"Sb_Bitis", 110000}, {"Sb_Yuzde", 15}});
    mvx::test::tabloyaSatirEkle(bordro(), QStringLiteral("Sabit_Gelir_Vergisi_Dilimleri"),
                                {{"Sb_Ay", kAy}, {"Sb_Baslangic", 110000}, {"Sb_Bitis", 230000}, {"Sb_Yuzde", 20}});
    AgiBordrosu::RaporUreticisiKaydet(&AgiDokumu::AgiBordrosuYap);
  }
  void ekders(int no, int ay, const char* agi) {
    mvx::test::tabloyaSatirEkle(bordro(), QStringLiteral("Ekders_Hesaplari"),
                                {{"Per_Sira_No", no}, {"Per_Ay", ay}, {"AsgariGecimIndirimi", para(agi)}});
  }
  static QString ay(const rpt::Page& s, int satir, int m) {
    return satirdaki(s, QStringLiteral("fldAdiSoyadi"), satir, QStringLiteral("Field%1").arg(26 + m));
  }
};

TEST(AgiHesabi, TheRateBaseAndAllowanceOfEachFamily) {
  struct Durum {
    const char* medeniHal;
    int es, cocuk;
    const char *oran, *esas, *aylik;
  } durumlar[] = {
      {"Bekar", 0, 0, "50", "21465.00", "268.31"},
      {"Evli", 1, 0, "60", "25758.00", "321.98"},
      {"Evli", 4, 1, "67.5", "28977.75", "362.22"},
      {"Bekar(Boş)", 0, 3, "75", "32197.50", "402.47"},
      // A married person whose spouse works gets no spouse share.
      {"Evli", 2, 0, "50", "21465.00", "268.31"},
  };
  for (const Durum& d : durumlar) {
    const AgiDokumu::AgiHesabi h =
        AgiDokumu::Hesapla(tl("3577.50"), 15, QString::fromUtf8(d.medeniHal), d.es, d.cocuk);
    EXPECT_EQ(h.oran, tl(d.oran)) << d.medeniHal << d.es << d.cocuk;
    EXPECT_EQ(h.esas, tl(d.esas)) << d.oran;
    EXPECT_EQ(h.aylik, tl(d.aylik)) << d.oran;
  }
}

TEST_F(AgiTesti, TheMonthsOfEverySourceAndWhoIsListed) {
  farkTanimi(2, 1, QStringLiteral("Şubat farkı"));
  kisiEkle(1, QStringLiteral("AYŞE"), QStringLiteral("DEMİR"), 0, {{"Per_MedeniHal", QStringLiteral("Evli")}, {"Per_Es_Durumu", 1}});
  kisiEkle(2, QStringLiteral("CAN"), QStringLiteral("ER"));
  kisiEkle(3, QStringLiteral("EDA"), QStringLiteral("AK"));
  for (int m = 1; m <= 3; ++m) sonucEkle(1, m, {{"Per_VergiIadesi", para("321.98")}});
  sonucEkle(1, 13, {{"Per_VergiIadesi", para("12.00")}});
  sonucEkle(1, 2, {{"Per_VergiIadesi", para("5.00")}}, QStringLiteral("Personel_Kistel"));
  ekders(1, 1, "10.00");
  ekders(1, 99, "5.00");
  ekders(1, 98, "7.00");
  // Person 2 had the allowance only in January; person 3 none.
  sonucEkle(2, 1, {{"Per_VergiIadesi", para("268.31")}});

  AgiBordrosu::AgiListesi l(durum().donem);
  l.personelYukle();
  AgiBordrosu::Secenekler& s = l.secenekler();
  s.maas = s.kistel = s.ekders = s.fark = true;
  s.farkNolari = {1};
  s.ekDers.Ay = kAy;
  auto rapor = l.calistir(ilerleme);
  ASSERT_TRUE(rapor);
  static_cast<ArAgiBordrosu&>(*rapor).setTarih(QDate(2026, 3, 20));
  rapor->run();
  const rpt::Page& p = rapor->document().page(0);
  // "Listed in the payroll's month": person 1 only.
  EXPECT_EQ(metinler(p, QStringLiteral("fldAdiSoyadi")), QStringList{"AYŞE DEMİR"});
  // January 321,98 + 10 + 5 (part 99 with January); February 321,98 + 12 (period 1) + 5 (partial).
  EXPECT_EQ(ay(p, 0, 1), QStringLiteral("336,98"));
  EXPECT_EQ(ay(p, 0, 2), QStringLiteral("338,98"));
  EXPECT_EQ(ay(p, 0, 3), QStringLiteral("321,98"));
  EXPECT_EQ(ay(p, 0, 4), QString());
  EXPECT_EQ(p.text(QStringLiteral("fldAsgariOran")), QStringLiteral("60"));
  EXPECT_EQ(p.text(QStringLiteral("fldAsgariEsasTutar")), QStringLiteral("25758"));
  EXPECT_EQ(p.text(QStringLiteral("fldAgiTutar")), QStringLiteral("321,98"));
  EXPECT_EQ(p.text(QStringLiteral("fldYillikAsgariUcret")), QStringLiteral("42930,00TL"));
  mvx::test::BelgeyiDenetle(*rapor);  // A4 unless the page settings name another paper
  EXPECT_TRUE(altinDosya(rapor->document(), QStringLiteral("ArAgiBordrosu")).ok)
      << altinDosya(rapor->document(), QStringLiteral("ArAgiBordrosu")).message.toStdString();

  // Over the year person 2 is listed too; with the transfer March stands in April to December.
  s.buAy = false;
  s.aylaraAktar = true;
  rapor = l.calistir(ilerleme);
  const rpt::Page& y = rapor->document().page(0);
  EXPECT_EQ(metinler(y, QStringLiteral("fldAdiSoyadi")), (QStringList{"AYŞE DEMİR", "CAN ER"}));
  EXPECT_EQ(ay(y, 0, 12), QStringLiteral("321,98"));
  EXPECT_EQ(ay(y, 1, 4), QString());
  // The totals of the month columns add the lines.
  EXPECT_EQ(y.text(QStringLiteral("Field52")), QStringLiteral("605,29"));
}

TEST_F(AgiTesti, PersonsWithoutARowAreNamedAndTheTwentySeventhOpensAGroup) {
  // Full pages of the longest real texts (KİŞİ4 named as the message below reads it).
  mvx::test::testDonemi().KurumAdi = mvx::test::EnUzunKurumAdi();
  for (int n = 1; n <= 27; ++n)
    kisiEkle(n, n == 4 ? QStringLiteral("KİŞİ4") : mvx::test::EnUzunAd(),
             n == 4 ? QStringLiteral("SOYAD") : mvx::test::EnUzunSoyad());
  AgiBordrosu::AgiListesi l(durum().donem);
  l.personelYukle();
  l.secenekler().alanlarCiksin = false;
  // Person 4's row goes after the grid was loaded.
  mvx::test::Fikstur(bordro()).execute(QStringLiteral("DELETE FROM Personel_Genel WHERE Per_Sira_No = 4"));
  auto rapor = l.calistir(ilerleme);
  ASSERT_TRUE(rapor);
  EXPECT_EQ(l.uyarilar(), QStringList{"4 - KİŞİ4 SOYAD: MART ayında personel kaydı yok, listeye alınmadı."});
  // 26 printed: one group.
  EXPECT_EQ(rapor->document().count(), 1);
  // 27 persons with a row: the 27th opens the second group.
  kisiEkle(28, QStringLiteral("KİŞİ28"), QStringLiteral("SOYAD"));
  l.personelYukle();
  rapor = l.calistir(ilerleme);
  ASSERT_EQ(rapor->document().count(), 2);
  EXPECT_EQ(metinler(rapor->document().page(1), QStringLiteral("fldSiraNo")), QStringList{"27"});
}

}  // namespace agibordrosu_testleri
