// The detailed bank list: the builder's amounts per person and kind, page totals in the page
// footer and, on the last page, in the group footer, the grand totals, the paper it prints on.
#include <gtest/gtest.h>

#include "support/BelgeDenetimi.h"
#include "support/Fikstur.h"
#include "BankaVerisi.h"
#include "support/TestDonemi.h"
#include "support/UzunMetinler.h"
#include "bank/ArBankListDetay.h"
#include "common/Hata.h"
#include "common/Okuyucular.h"
#include "platform/report/Export.h"
#include "platform/report/LayoutCheck.h"
#include "reporting/SayfaAyarlari.h"

namespace {

using namespace bankatest;
using namespace Banka;

class ArBankListDetayTest : public BankaFixture {
 protected:
  void SetUp() override {
    BankaFixture::SetUp();
    kurumBankasi(1, 1, QStringLiteral("ZİRAAT BANKASI"), QStringLiteral("KIZILAY"), QStringLiteral("0123"),
                 QStringLiteral("TR120001000123000000123456"));
    ozelKesintiTuru(1, 1, QStringLiteral("Sendika"));
    ozelKesintiTuru(1, 2, QStringLiteral("Kreş"));
  }
  // n persons: net 2000 + no, AGİ 100, a difference of 50, extra lessons 10 x no, Sendika 20, Kreş 30
  // for the even ones; person 2 is the paymaster.
  void kisiler(int n) {
    for (int no = 1; no <= n; ++no) {
      kisiEkle({.no = no, .ad = QStringLiteral("AD%1").arg(no), .soyad = QStringLiteral("SOYAD%1").arg(no),
                .hesap1 = ziraatIbani(no)});
      sonucEkle(no, 1, tl(2000 + no), tl(100));
      sonucEkle(no, 13, tl(50));
      ekDersEkle(no, 1, tl(10 * no));
      ozelKesintiEkle(no, 1, 1, QStringLiteral("Sendika"), tl(20));
      if (no % 2 == 0) ozelKesintiEkle(no, 1, 2, QStringLiteral("Kreş"), tl(30));
    }
    mutemet(1, 2);
  }
  void hazirla(BankaListesi& l) {
    l.secenekler() = BankaListesiSecenekleri::varsayilan(durum().donem);
    l.secenekler().fark = true;
    l.secenekler().farkNumaralari = {1};
    l.secenekler().ekDers = true;
    l.secenekler().agi = true;
    l.secenekler().ozelKesinti = true;
    l.secenekler().mutemeteEkle = true;
    listeHazirla(l);
  }
};

TEST_F(ArBankListDetayTest, EveryLineCarriesTheBuildersAmountsAndTheNetOfTheBankList) {
  mvx::test::testDonemi().CalismaYili = QStringLiteral("2021");  // a year that paid the allowance
  kisiler(3);
  BankaListesi l;
  hazirla(l);
  ASSERT_EQ(l.bilgi().maxRows(), 3);
  ArBankListDetay rapor(l.bilgi(), l.satirTutarlari(), BankaListesiBaskisi::listeden(durum().donem, l));
  rapor.run();
  const rpt::Document& d = rapor.document();
  ASSERT_EQ(d.count(), 1);
  const rpt::Page& p = d.page(0);
  EXPECT_EQ(p.text(QStringLiteral("Label5")), "Sendika");
  EXPECT_EQ(p.text(QStringLiteral("Label6")), "Kreş");
  EXPECT_EQ(p.text(QStringLiteral("Label7")), "");
  // Person 1 first: salary 2001 + difference 50, extra lessons 10, Sendika 20.
  EXPECT_EQ(p.text(QStringLiteral("Field2"), 0), "AD1 SOYAD1");
  EXPECT_EQ(p.text(QStringLiteral("Field5"), 0), "2.051,00");
  EXPECT_EQ(p.text(QStringLiteral("Field6"), 0), "10,00");
  EXPECT_EQ(p.text(QStringLiteral("Field7"), 0), "100,00");
  // The entitlements are the three columns beside them; the allowance the salary already holds is
  // deducted back before the net.
  EXPECT_EQ(p.text(QStringLiteral("Field39"), 0), "2.161,00");
  EXPECT_EQ(p.text(QStringLiteral("LblAgiMahsubu")), "MAAŞA DAHİL A.G.İ.");
  EXPECT_EQ(p.text(QStringLiteral("fldAgiMahsubu"), 0), "100,00");
  EXPECT_EQ(p.text(QStringLiteral("Field42"), 0), "20,00");
  EXPECT_EQ(p.text(QStringLiteral("Field43"), 0), "") << "a kind without an amount prints empty";
  EXPECT_EQ(p.text(QStringLiteral("Field8"), 0), "20,00");
  EXPECT_EQ(p.text(QStringLiteral("Field9"), 0), "2.041,00");
  // The paymaster comes last with the deductions of 1 and 3 and his own.
  EXPECT_EQ(p.text(QStringLiteral("Field2"), 2), "AD2 SOYAD2");
  for (int r = 1; r <= 3; ++r)
    EXPECT_EQ(p.text(QStringLiteral("Field9"), r - 1), tutarMetni(MGenel::NullToCurrency(l.bilgi().text(r, bOdenecek))))
        << "row " << r << " agrees with the bank list";
  EXPECT_EQ(p.text(QStringLiteral("Field9"), 2), "2.112,00");  // 2002+50+20-50 + the pool 20+20+50
  // The last page shows its totals in the group footer and no page footer.
  EXPECT_EQ(p.text(QStringLiteral("Field11")), "Sayfa Toplamları");
  EXPECT_FALSE(p.has(QStringLiteral("Field30")));
  EXPECT_EQ(p.text(QStringLiteral("Field18")), "6.216,00");
  EXPECT_EQ(p.text(QStringLiteral("Label2")), "GENEL YEKÜN");
  EXPECT_EQ(p.text(QStringLiteral("Field23")), "6.216,00");
  EXPECT_EQ(p.text(QStringLiteral("Field26")), "6.216,00");
  EXPECT_EQ(p.text(QStringLiteral("Field72")), "60,00");
  EXPECT_EQ(p.text(QStringLiteral("Field73")), "30,00");
  EXPECT_EQ(p.text(QStringLiteral("TxtPerSayi")), "3");
  EXPECT_EQ(p.text(QStringLiteral("TxtTarih")), "Tarih  : 15 OCAK 2021");
  EXPECT_EQ(p.text(QStringLiteral("TxtDai")), "Dairesi  : ÇAĞLAYAN İLKOKULU");
  EXPECT_EQ(p.text(QStringLiteral("TxtBankaAdi")), "Banka Adı: ZİRAAT BANKASI KIZILAY");
  EXPECT_EQ(rpt::numbersNotFitting(d), QStringList());
  EXPECT_EQ(p.size, QSize(20242, 15989));
  mvx::test::BelgeyiDenetle(rapor, rpt::Custom);  // the custom paper the list names
  if (const QByteArray klasor = qgetenv("MVX_BANKA_PDF"); !klasor.isEmpty())
    rpt::exportPdf(d, QString::fromLocal8Bit(klasor) + QStringLiteral("/ArBankListDetay.pdf"));
}

TEST_F(ArBankListDetayTest, EveryLineAndTotalAddsUpAsPrinted) {
  kisiler(4);
  BankaListesi l;
  hazirla(l);
  l.secenekler().mutemeteEkle = false;
  listeHazirla(l);
  ArBankListDetay rapor(l.bilgi(), l.satirTutarlari(), BankaListesiBaskisi::listeden(durum().donem, l));
  rapor.run();
  const rpt::Page& p = rapor.document().page(0);
  auto tutar = [&](const char* ad, int i = 0) { return MGenel::NullToCurrency(p.text(QLatin1String(ad), i)); };
  // Line by line, then the grand totals: entitlements = salary + extra lessons + allowance, and
  // net = entitlements - deductions - the allowance deducted back.
  const int satirlar = int(p.texts(QStringLiteral("Field9")).size());
  ASSERT_EQ(satirlar, 4);
  for (int i = 0; i < satirlar; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(tutar("Field39", i), tutar("Field5", i) + tutar("Field6", i) + tutar("Field7", i));
    EXPECT_EQ(tutar("Field9", i), tutar("Field39", i) - tutar("Field8", i) - tutar("fldAgiMahsubu", i));
  }
  EXPECT_EQ(tutar("Field82"), tutar("Field19") + tutar("Field20") + tutar("Field21"));
  EXPECT_EQ(tutar("Field23"), tutar("Field82") - tutar("Field22") - tutar("fldAgiMahsubuGenel"));
  EXPECT_EQ(tutar("fldAgiMahsubuGenel"), tutar("Field21"));
}

// Full pages of the longest real texts: a name of 31 capitals on every line and an institution's
// name of 40 capitals in the heading.
TEST_F(ArBankListDetayTest, PagesEndWithTheirOwnTotalsAndTheGrandTotalAddsThemUp) {
  mvx::test::testDonemi().KurumAdi = mvx::test::EnUzunKurumAdi();
  kisiler(70);
  mvx::test::Fikstur(hedef()).execute(QStringLiteral("UPDATE Personel_Genel SET Per_Ad = '%1', Per_Soyad = '%2'")
                      .arg(mvx::test::EnUzunAd(), mvx::test::EnUzunSoyad()));
  BankaListesi l;
  hazirla(l);
  ArBankListDetay rapor(l.bilgi(), l.satirTutarlari(), BankaListesiBaskisi::listeden(durum().donem, l));
  rapor.run();
  const rpt::Document& d = rapor.document();
  ASSERT_GE(d.count(), 2);
  Para sayfalar;
  for (int i = 0; i < d.count(); ++i) {
    const rpt::Page& p = d.page(i);
    Para satirlar;
    for (const rpt::TextItem* t : p.texts(QStringLiteral("Field9"))) satirlar += MGenel::NullToCurrency(t->text);
    const bool son = i == d.count() - 1;
    const QString toplam = p.text(son ? QStringLiteral("Field18") : QStringLiteral("Field35"));
    EXPECT_EQ(toplam, tutarMetni(satirlar)) << "page " << i + 1;
    EXPECT_EQ(p.has(QStringLiteral("Field30")), !son) << "page " << i + 1;
    sayfalar += MGenel::NullToCurrency(toplam);
  }
  Para liste;
  for (int r = 1; r <= l.bilgi().maxRows(); ++r) liste += MGenel::NullToCurrency(l.bilgi().text(r, bOdenecek));
  EXPECT_EQ(sayfalar, liste);
  EXPECT_EQ(d.page(d.count() - 1).text(QStringLiteral("Field23")), tutarMetni(liste));
  EXPECT_EQ(rapor.genelToplam()[ArBankListDetay::kNet], liste);
  EXPECT_EQ(d.page(0).text(QStringLiteral("Field2"), 0), mvx::test::EnUzunAdSoyad());
  mvx::test::BelgeyiDenetle(rapor, rpt::Custom);
}

TEST_F(ArBankListDetayTest, OnA3TheListTurnsToLandscapeWithABottomMarginOf700) {
  kisiler(2);
  SayfaAyarlari::kaydet(sabit(), QStringLiteral("ArBankListDetay"), {2, 3, 4, 3});  // A3
  BankaListesi l;
  hazirla(l);
  ArBankListDetay rapor(l.bilgi(), l.satirTutarlari(), BankaListesiBaskisi::listeden(durum().donem, l));
  rapor.run();
  EXPECT_EQ(rapor.page().paperSize, rpt::A3);
  EXPECT_EQ(rapor.page().orientation, rpt::Orientation::Landscape);
  EXPECT_EQ(rapor.page().margins, (rpt::Margins{200, 300, 400, 700}));
  EXPECT_EQ(rapor.document().page(0).orientation, rpt::Orientation::Landscape);
  // Any other paper prints on the list's own wide paper, portrait.
  SayfaAyarlari::kaydet(sabit(), QStringLiteral("ArBankListDetay"), {2, 3, 4, 2});  // A4
  rapor.run();
  EXPECT_EQ(rapor.page().paperSize, rpt::Custom);
  EXPECT_EQ(rapor.page().orientation, rpt::Orientation::Portrait);
  EXPECT_EQ(rapor.page().margins, (rpt::Margins{200, 300, 500, 500}));
}

TEST_F(ArBankListDetayTest, MoreThanTenDeductedKindsAreRefused) {
  BankaListesiSecenekleri s;
  s.ozelKesinti = true;
  for (int i = 1; i <= 12; ++i) s.ozelKesintiler.append({i, QStringLiteral("Tür %1").arg(i)});
  EXPECT_EQ(ArBankListDetay::denetle(s),
            "Detaylı listede en fazla 10 özel kesinti türü gösterilebilir; 12 tür seçili. "
            "Lütfen özel kesinti seçimini azaltınız.");
  BankaListesiBaskisi b;
  b.ozelKesintiDahil = true;
  for (const OzelKesintiSecimi& k : s.ozelKesintiler) b.ozelKesintiAdlari << k.ad;
  mvx::grid::Sheet bos;
  const std::vector<KisiTutarlari> tutarlar;
  EXPECT_THROW(ArBankListDetay(bos, tutarlar, b), IsHatasi);
  s.ozelKesintiler.resize(10);
  EXPECT_EQ(ArBankListDetay::denetle(s), "");
  s.ozelKesinti = false;
  s.ozelKesintiler.append({11, QStringLiteral("Tür 11")});
  s.ozelKesintiler.append({12, QStringLiteral("Tür 12")});
  EXPECT_EQ(ArBankListDetay::denetle(s), "") << "kinds that are not deducted take no column";
}

}  // namespace
