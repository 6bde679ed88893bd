// The tax-relief, insurance-relief and extra-allowance lists: the sources of each relief, the
// extra-lesson row found by person and month, a negative SGK relief printed, difference periods
// only when chosen, 34 and 35 lines a page with running totals, the grand total of a run without a
// window, progress over the ticked rows.
#include "ListelerVerisi.h"

#include <gtest/gtest.h>

#include "common/durum/Durum.h"
#include "deductions/DigerKesintiListeleri.h"
#include "lists/IndirimListeleri.h"
#include "payrolls/BordroOrtak.h"
#include "platform/report/Report.h"
#include "reporting/SayfaAyarlari.h"

namespace indirimlisteleri_testleri {

using namespace listelertest;
using IndirimListeleri::IndirimListesi;
using IndirimListeleri::Tur;

class IndirimTesti : public ListelerTesti {
 protected:
  void ekders(int no, int ay, const QVariantMap& v) {
    QVariantMap d = v;
    d.insert(QStringLiteral("Per_Sira_No"), no);
    d.insert(QStringLiteral("Per_Ay"), ay);
    mvx::test::tabloyaSatirEkle(bordro(), QStringLiteral("Ekders_Hesaplari"), d);
  }
};

TEST(IndirimFarklari, TheDifferenceNumberIsReadFromTheItem) {
  EXPECT_EQ(Bordrolar::FarkNo(QStringLiteral("Fark10  (Ekim farkı) ")), 10);
  EXPECT_EQ(Bordrolar::FarkNo(QStringLiteral("Fark3  (Mart farkı) ")), 3);
}

TEST_F(IndirimTesti, TaxReliefsFromEverySourceChosen) {
  farkTanimi(kAy, 1, QStringLiteral("Mart farkı"));
  kisiEkle(3, QStringLiteral("ÜÇ"), QStringLiteral("KİŞİ"));
  kisiEkle(5, QStringLiteral("BEŞ"), QStringLiteral("KİŞİ"));
  kisiEkle(6, QStringLiteral("ALTI"), QStringLiteral("KİŞİ"));
  // Person 3: the month 100 private insurance, 50 disability, relief total 400 (SGK 250); the
  // partial month 10 private insurance; the difference period 1: SGK 20.
  sonucEkle(3, kAy, {{"Per_OzelSigorta", para("100.00")}, {"Per_Sakatlik", para("50.00")},
                     {"Per_AylikIndirimToplami", para("400.00")}});
  sonucEkle(3, kAy, {{"Per_OzelSigorta", para("10.00")}, {"Per_AylikIndirimToplami", para("10.00")}},
            QStringLiteral("Personel_Kistel"));
  sonucEkle(3, 13, {{"Per_AylikIndirimToplami", para("20.00")}});
  // The extra lessons are found by person and month: person 3 of month 5 is not person 5 of month 3.
  ekders(3, 5, {{"SGK_YaslilikPrimiKisi", para("99.00")}});
  ekders(5, kAy, {{"SGK_YaslilikPrimiKisi", para("30.00")}, {"SGK_SaglikPrimiKisi", para("15.00")},
                  {"SGK_IssizlikKisi", para("3.00")}, {"OzelSigortaIndirimi", para("7.00")}});
  // Person 6: the month's relief total smaller than its private insurance: a negative SGK relief.
  sonucEkle(6, kAy, {{"Per_OzelSigorta", para("80.00")}, {"Per_AylikIndirimToplami", para("60.00")}});

  IndirimListesi l(Tur::VergiIndirimleri, durum().donem);
  l.personelYukle();
  l.secenekler().kistel = true;
  l.secenekler().ekders = true;
  auto rapor = l.calistir(ilerleme);
  ASSERT_TRUE(rapor);
  const rpt::Page& s = rapor->document().page(0);
  EXPECT_EQ(metinler(s, QStringLiteral("Field2")), (QStringList{"ÜÇ KİŞİ", "BEŞ KİŞİ", "ALTI KİŞİ"}));
  EXPECT_EQ(metinler(s, QStringLiteral("FLD_SGK")), (QStringList{"250,00", "48,00", "-20,00"}));
  EXPECT_EQ(metinler(s, QStringLiteral("Field9")), (QStringList{"110,00", "7,00", "80,00"}));
  EXPECT_EQ(metinler(s, QStringLiteral("Field5")), (QStringList{"50,00", "", ""}));
  EXPECT_EQ(metinler(s, QStringLiteral("fldToplam")), (QStringList{"410,00", "55,00", "60,00"}));
  // The totals: SGK 278, disability 50, private insurance 197, all 525.
  EXPECT_EQ(s.text(QStringLiteral("FLD_SGK_TOP")), QStringLiteral("278,00"));
  EXPECT_EQ(s.text(QStringLiteral("Field19")), QStringLiteral("50,00"));
  EXPECT_EQ(s.text(QStringLiteral("Field18")), QStringLiteral("197,00"));
  EXPECT_EQ(s.text(QStringLiteral("fldTToplam")), QStringLiteral("525,00"));
  EXPECT_EQ(l.genelToplam(), tl("525.00"));
  EXPECT_EQ(rapor->document().page(0).paperSize, rpt::A4) << "A4 unless the page settings name another paper";
  EXPECT_EQ(rapor->title, QStringLiteral("VERGİ İNDİRİMLERİ LİSTESİ"));  // the preview window's title
  EXPECT_TRUE(altinDosya(rapor->document(), QStringLiteral("ArVergiIndirimleri")).ok)
      << altinDosya(rapor->document(), QStringLiteral("ArVergiIndirimleri")).message.toStdString();

  // The difference period counts only when ticked and chosen.
  l.secenekler().fark = true;
  l.calistir(ilerleme);
  EXPECT_EQ(l.satir(3)->sgk, tl("250.00"));
  l.secenekler().farkNolari = {1};
  l.calistir(ilerleme);
  EXPECT_EQ(l.satir(3)->sgk, tl("270.00"));
}

TEST_F(IndirimTesti, ExtraAllowanceThirtyFiveLinesAPageAndTheGrandTotal) {
  for (int n = 1; n <= 37; ++n) {
    kisiEkle(n, QStringLiteral("KİŞİ%1").arg(n), QStringLiteral("SOYAD"), 0,
             {{"Per_Derece", 3}, {"Per_Kademe", 2}});
    sonucEkle(n, kAy, {{"Per_OHALtazminati", QVariant::fromValue(tl("100.10") * n)}});
  }
  kisiEkle(40, QStringLiteral("TAZMİNATSIZ"), QStringLiteral("KİŞİ"));
  IndirimListesi l(Tur::EkTazminat, durum().donem);
  l.personelYukle();
  // Person 2 unticked: 36 printed, line 36 opens the second page.
  l.secim().isaretDegistir(2);
  auto rapor = l.calistir(ilerleme);
  ASSERT_TRUE(rapor);
  EXPECT_EQ(rapor->title, QStringLiteral("EK TAZMİNAT LİSTESİ"));
  const rpt::Document& d = rapor->document();
  ASSERT_EQ(d.count(), 2);
  EXPECT_EQ(metinler(d.page(0), QStringLiteral("Field2")).size(), 35);
  EXPECT_EQ(metinler(d.page(1), QStringLiteral("Field1")), QStringList{"36"});
  EXPECT_EQ(d.page(0).text(QStringLiteral("Field36")), QStringLiteral("3/2"));
  // 100,10 x (1 + ... + 37 - 2) = 100,10 x 701 = 70.170,10.
  EXPECT_EQ(d.page(1).text(QStringLiteral("Field18")), QStringLiteral("70.170,10"));
  EXPECT_EQ(l.genelToplam(), tl("70170.10"));
  Para sayfalar;
  for (int p = 0; p < d.count(); ++p) sayfalar += toplami(d.page(p), QStringLiteral("Field9"));
  EXPECT_EQ(sayfalar, l.genelToplam());
}

TEST_F(IndirimTesti, ProgressCountsTheTickedRows) {
  for (int n = 1; n <= 5; ++n) kisiEkle(n, QStringLiteral("KİŞİ%1").arg(n), QStringLiteral("SOYAD"));
  IndirimListesi l(Tur::VergiIndirimleri, durum().donem);
  l.personelYukle();
  l.secim().tumunuIsaretle(false);
  l.secim().isaretDegistir(2);
  l.secim().isaretDegistir(4);
  struct Izleyici : mvx::liste::ListeIlerleme {
    QStringList metinler;
    double son = 0;
    void kisi(const QString& m, double o) override {
      if (!m.isEmpty()) metinler << m, son = o;
    }
  } izleyici;
  l.hazirla(izleyici);
  EXPECT_EQ(izleyici.metinler, (QStringList{"2/1 (2-KİŞİ2 SOYAD)", "2/2 (4-KİŞİ4 SOYAD)"}));
  EXPECT_EQ(izleyici.son, 1.0);
}

TEST_F(IndirimTesti, TheInsuranceReliefListGivesItsGrandTotal) {
  kisiEkle(1, QStringLiteral("BİR"), QStringLiteral("KİŞİ"));
  kisiEkle(2, QStringLiteral("İKİ"), QStringLiteral("KİŞİ"));
  sonucEkle(1, kAy, {{"Per_OzelSigorta", para("12.50")}, {"Per_Bireysel_Emeklilik", para("30.00")}});
  sonucEkle(2, kAy, {{"Per_Bireysel_Emeklilik", para("7.25")}});
  DigerListeler::KesintiListesi l(DigerListeler::Tur::OzelSigorta, durum().donem);
  l.personelYukle();
  l.calistir(ilerleme);
  EXPECT_EQ(l.genelToplam(), tl("49.75"));
}

// The paper: A4 when the list has no page settings of its own, the paper the officer chose in
// them otherwise ("Sürekli Form" is paper code 1, A3 code 8).
TEST_F(IndirimTesti, ThePaperIsA4UnlessThePageSettingsNameAnother) {
  kisiEkle(3, QStringLiteral("ÜÇ"), QStringLiteral("KİŞİ"));
  sonucEkle(3, kAy, {{"Per_OzelSigorta", para("100.00")}, {"Per_AylikIndirimToplami", para("400.00")}});
  const struct {
    int kagitTipi;  // -1: no settings saved
    int kagit;
  } durumlar[] = {{-1, rpt::A4}, {SayfaAyarlari::kagitTipi(rpt::Letter), rpt::Letter}, {SayfaAyarlari::kagitTipi(rpt::A3), rpt::A3}};
  for (const auto& d : durumlar) {
    SCOPED_TRACE(d.kagitTipi);
    if (d.kagitTipi >= 0)
      SayfaAyarlari::kaydet(durum().SabitDb, QStringLiteral("ArVergiIndirimleri"), {0, 0, 0, d.kagitTipi});
    IndirimListesi l(Tur::VergiIndirimleri, durum().donem);
    l.personelYukle();
    auto rapor = l.calistir(ilerleme);
    ASSERT_TRUE(rapor);
    ASSERT_EQ(rapor->name(), QStringLiteral("ArVergiIndirimleri"));
    EXPECT_EQ(rapor->document().page(0).paperSize, d.kagit);
  }
}

}  // namespace indirimlisteleri_testleri
