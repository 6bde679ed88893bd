// The missing-day notification form: who is listed with which daily earnings and missing days,
// the settings file, and the printed form (groups of fifteen rows a page, the running total, the
// numbers one character a box) against a reviewed page dump.

#include <QFile>
#include <gtest/gtest.h>

#include "BildirgeVerisi.h"
#include "SayfaResimleri.h"
#include "declarations/EksikGunFormu.h"
#include "platform/report/Golden.h"
#include "platform/report/LayoutCheck.h"
#include "support/TestDonemi.h"
#include "support/UzunMetinler.h"

namespace eksikgunformu_testleri {

using namespace EksikGun;
using mvx::test::kEkDers;
using mvx::test::kKistel;
using mvx::test::kMaas;
using mvx::test::tl;

class EksikGunFormuTest : public mvx::test::BildirgeVerisi {
 protected:
  QString hucre(int no, int sutun) const {
    for (int r = 1; r <= izgara.maxRows(); ++r)
      if (izgara.text(r, Sutun::No) == QString::number(no)) return izgara.text(r, sutun);
    return QStringLiteral("<yok>");
  }
  void yukle(Kaynaklar k, int ay = 3) {
    mvx::test::testDonemi().Ay = ay;
    Personel_Yukle(durum().donem, k, izgara);
  }
  mvx::grid::Sheet izgara;
};

TEST_F(EksikGunFormuTest, GunlukKazancCalisilanGuneBolunur) {
  // Kind 10, 25 days worked, base 5000, 5 missing days: 200,00 a day (not 5000 / 5).
  kisiEkle(1, "Ali", "Kaya", 10, {{"Per_SSK_Sicil_No", " 12345 "}}, 3);
  sonucEkle(kMaas, 1, 3, {{"Per_SskGun", 25}, {"Per_Emekli_Matrah", 5000}, {"Per_EksikGun", 5}});
  // Salary and partial month: the first source's missing days, the base and days of both.
  kisiEkle(2, "Veli", "Can", 7, {}, 3);
  sonucEkle(kMaas, 2, 3, {{"Per_SskGun", 20}, {"Per_Emekli_Matrah", 2000}, {"Per_EksikGun", 3}});
  sonucEkle(kKistel, 2, 3, {{"Per_SskGun", 5}, {"Per_Emekli_Matrah", 500}, {"Per_EksikGun", 4}});
  // Kinds never listed, and a person without missing days.
  for (int tur : {0, 1, 4, 8, 11, 12}) {
    kisiEkle(10 + tur, "Yok", "Listede", tur, {}, 3);
    sonucEkle(kMaas, 10 + tur, 3, {{"Per_SskGun", 20}, {"Per_Emekli_Matrah", 1000}, {"Per_EksikGun", 10}});
  }
  kisiEkle(3, "Tam", "Ay", 10, {}, 3);
  sonucEkle(kMaas, 3, 3, {{"Per_SskGun", 30}, {"Per_Emekli_Matrah", 3000}});
  yukle({true, true, false});
  ASSERT_EQ(izgara.maxRows(), 2);
  EXPECT_EQ(hucre(1, Sutun::GunlukKazanc), u"200,00");
  EXPECT_EQ(hucre(1, Sutun::EksikGun), u"5");
  EXPECT_EQ(hucre(1, Sutun::SicilNo), u"12345");
  EXPECT_EQ(hucre(1, Sutun::Sec), u"1");
  EXPECT_EQ(hucre(1, Sutun::SoyadAd), u"Kaya Ali");
  EXPECT_EQ(hucre(2, Sutun::EksikGun), u"3");
  EXPECT_EQ(hucre(2, Sutun::GunlukKazanc), u"100,00");  // 2500 over 25 days
}

TEST_F(EksikGunFormuTest, OcaktaIkiParcaliEkDersMaassizToplanir) {
  ekDersIkiParca(bordro(), 1);
  kisiEkle(1, "Ali", "Kaya", 2, {}, 1);
  sonucEkle(kEkDers, 1, 1, {{"SGK_Gunu", 10}, {"SGK_Matrahi", 1000}, {"SGK_EksikGun", 2}});
  sonucEkle(kEkDers, 1, 99, {{"SGK_Gunu", 10}, {"SGK_Matrahi", 1000}, {"SGK_EksikGun", 3}});
  yukle({false, false, true}, 1);
  EXPECT_EQ(hucre(1, Sutun::EksikGun), u"5");
  EXPECT_EQ(hucre(1, Sutun::GunlukKazanc), u"100,00");
  yukle({true, false, true}, 1);
  EXPECT_EQ(hucre(1, Sutun::EksikGun), u"2");
}

// Days worked and missing days added over the two parts never exceed SGK's 30 together: 10 days
// and 18 missing, then 15 days and 10 missing, are 25 days and 5 missing days (not 28).
TEST_F(EksikGunFormuTest, IkiParcaninGunleriVeEksikGunleriOtuzuGecmez) {
  ekDersIkiParca(bordro(), 1);
  kisiEkle(1, "Ali", "Kaya", 2, {}, 1);
  sonucEkle(kEkDers, 1, 1, {{"SGK_Gunu", 10}, {"SGK_Matrahi", 1000}, {"SGK_EksikGun", 18}});
  sonucEkle(kEkDers, 1, 99, {{"SGK_Gunu", 15}, {"SGK_Matrahi", 1500}, {"SGK_EksikGun", 10}});
  yukle({false, false, true}, 1);
  ASSERT_EQ(izgara.maxRows(), 1);
  EXPECT_EQ(hucre(1, Sutun::EksikGun), u"5");
  EXPECT_EQ(hucre(1, Sutun::GunlukKazanc), u"100,00");  // 2500 over 25 days
}

TEST_F(EksikGunFormuTest, AyarDosyasiVarsayilanNedenleYapilir) {
  QFile::remove(AyarYolu(klasor(), kKurumNo));
  EXPECT_EQ(BildirmeNedeniOku(klasor(), kKurumNo), kVarsayilanNeden);
  EXPECT_TRUE(BildirmeNedeniYaz(klasor(), kKurumNo, QStringLiteral(" Rapor ")));
  EXPECT_EQ(BildirmeNedeniOku(klasor(), kKurumNo), u"Rapor");
}

TEST_F(EksikGunFormuTest, IsverenNumarasiMetinOlarakKalir) {
  bordro().execute(QStringLiteral("UPDATE Sabit_Bilgiler SET Sb_VergiSicilNo = '0012345678', "
                                  "Sb_SSK_Isyeri_Sicil_No = '21234010101234567812345', Sb_PostaKodu = '06100' WHERE Sb_Ay = 3"));
  mvx::test::testDonemi().Ay = 3;
  const Isyeri i = IsyeriBilgileriOku(durum().donem);
  EXPECT_TRUE(i.var);
  EXPECT_EQ(i.vergiNo, u"0012345678");
  EXPECT_EQ(i.postaKodu, u"06100");
}

// ---- the printed form ---------------------------------------------------------------------------

using mvx::test::resimYaz;

TEST(ArEksikGunBildirimFormu, OnBesSatirlikGruplarSayfaSayfaBirikenToplamla) {
  mvx::grid::Sheet g;
  IzgarayiHazirla(g);
  // 20 persons of the longest real name, rows 2, 5 and 9 unticked: 12 printed on page 1, 5 on page 2.
  for (int i = 1; i <= 20; ++i) {
    const int r = g.appendRow();
    const QString gunluk = QStringLiteral("%1,50").arg(100 + i);
    g.setTexts(r, 1,
               {QStringLiteral("1000%1").arg(i, 2, 10, QLatin1Char('0')), mvx::test::EnUzunAdSoyad(),
                (i == 2 || i == 5 || i == 9) ? QStringLiteral("0") : QStringLiteral("1"), gunluk, QString::number(i % 7 + 1),
                QStringLiteral("Ders Ücreti Karşılığı Görevlendirme"), QString(), QString(), QString(), QString(),
                QString::number(i)});
  }
  FormBilgisi b;
  b.isyeriAdi = mvx::test::EnUzunKurumAdi();
  b.isyeri = {true, QStringLiteral("21234010101234567812345"), QStringLiteral("0012345678"), QStringLiteral("Kızılay Mah."),
              QStringLiteral("1. Cadde No: 5"), QStringLiteral("Çankaya"), QStringLiteral("ANKARA"), QStringLiteral("06100")};
  b.ay = 3;
  b.yil = 2026;
  b.tarih = QStringLiteral("20.03.2026");
  ArEksikGunBildirimFormu r(g, b);
  r.run();
  resimYaz(r, QStringLiteral("ArEksikGunBildirimFormu"));
  EXPECT_EQ(r.page().paperSize, rpt::A4);
  ASSERT_EQ(r.document().count(), 2);
  const rpt::Page& p1 = r.document().page(0);
  const rpt::Page& p2 = r.document().page(1);
  EXPECT_EQ(p1.texts(QStringLiteral("fldSiraNo")).size(), 12u);
  EXPECT_EQ(p2.texts(QStringLiteral("fldSiraNo")).size(), 5u);
  EXPECT_EQ(p2.text(QStringLiteral("fldSiraNo")), u"13");
  // Page 1: rows 1..15 without 2, 5, 9: 12 x 100,50 + (1+3+4+6+7+8+10+11+12+13+14+15) = 1.206,00 + 104.
  EXPECT_EQ(p1.text(QStringLiteral("fldToplam")), u"1.310,00");
  // Page 2 adds rows 16..20: 5 x 100,50 + 90 = 592,50, running: 1.902,50.
  EXPECT_EQ(p2.text(QStringLiteral("fldToplam")), u"1.902,50");
  EXPECT_EQ(p1.text(QStringLiteral("fldSayfa")), u"1");
  EXPECT_EQ(p2.text(QStringLiteral("fldSayfa")), u"2");
  // Numbers one character a box; the employer number keeps its leading zeros.
  EXPECT_EQ(p1.text(QStringLiteral("Field1")), u"2");
  EXPECT_EQ(p1.text(QStringLiteral("Field23")), u"5");
  EXPECT_EQ(p1.text(QStringLiteral("Field136")), u"0");
  EXPECT_EQ(p1.text(QStringLiteral("Field137")), u"0");
  EXPECT_EQ(p1.text(QStringLiteral("Field138")), u"1");
  EXPECT_EQ(p1.text(QStringLiteral("Field146")), u"");
  EXPECT_EQ(p1.text(QStringLiteral("fldAy")), u"MART");
  EXPECT_EQ(rpt::numbersNotFitting(r.document()), QStringList());
  EXPECT_EQ(rpt::textsNotFitting(r.document()), QStringList());
  // The longest name and the reason take two lines of a row at the row's own size, off its rules
  // (a row of one line's height squeezed them smaller, their marks on the rule).
  EXPECT_EQ(rpt::textsSmallerThan(r.document(), 8).filter(QStringLiteral(" Detail ")), QStringList());
  const rpt::GoldenResult altin = rpt::compareGolden(
      r.document().dump(), QStringLiteral(MVX_BILDIRGE_TEST_KLASORU "/golden/ArEksikGunBildirimFormu.txt"));
  EXPECT_TRUE(altin.ok) << altin.message.toStdString();
}

}  // namespace eksikgunformu_testleri
