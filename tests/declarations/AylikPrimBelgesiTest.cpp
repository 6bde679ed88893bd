// The printed monthly premium and service document: pages, period, the totals of each page, the
// first page's branch totals; the whole document against a reviewed page dump.

#include <QDir>
#include <gtest/gtest.h>

#include "IzgaraVerisi.h"
#include "SayfaResimleri.h"
#include "declarations/AylikPrimBelgesi.h"
#include "platform/report/Export.h"
#include "platform/report/Golden.h"
#include "platform/report/LayoutCheck.h"
#include "support/BelgeDenetimi.h"
#include "support/ProgramFixture.h"
#include "support/XlsxOkuma.h"

namespace aylikprimbelgesi_testleri {

using namespace Bildirge;

// Fills the grid with n persons whose values follow the row number. Odd rows have 30 days and none
// missing, even rows 20 days, 10 missing and a reason, and each row earns 1.000,50. The page
// totals expected below are worked out from this pattern, so a change here moves them and the
// reviewed dump.
void kisiler(mvx::grid::Sheet& g, int n) {
  SgkIzgarasiniHazirla(g);
  // Rows count from 1. The identity number is padded to 11 digits: i = 1 gives 12345670001.
  for (int i = 1; i <= n; ++i)
    mvx::test::sgkSatiri(g, {{Sutun::No, QString::number(i)}, {Sutun::TcKimlikNo, QStringLiteral("1234567%1").arg(i, 4, 10, QLatin1Char('0'))},
                             {Sutun::Adi, QStringLiteral("Kişi%1").arg(i)}, {Sutun::Soyadi, QStringLiteral("Çağlayan")},
                             {Sutun::SgkGun, i % 2 ? QStringLiteral("30") : QStringLiteral("20")},
                             {Sutun::EksikGun, i % 2 ? QStringLiteral("0") : QStringLiteral("10")},
                             {Sutun::Pek, QStringLiteral("1.000,50")},
                             {Sutun::EksikGunNedeni, i % 2 ? QString() : QStringLiteral("17-Ev hizmetlerinde 30 günden az çalışma")}});
  // The longest reason of leaving the list offers, on a line of the first page.
  if (n >= 3)
    g.setText(3, Sutun::IstenCikisNedeni,
              QStringLiteral("29-işveren tarafından işçinin ahlak ve iyi niyet kurallarına aykırı davranışı nedeniyle"));
}

// Builds the report's input around a filled grid. Only the grid's address is kept, so the grid
// must outlive the returned value and any report that reads through it. Fields not set here keep
// their defaults, and a test overrides what it needs on its own copy.
BelgeGirdisi girdi(const mvx::grid::Sheet& g) {
  BelgeGirdisi b;
  b.izgara = &g;
  b.sicilNo = QStringLiteral("21234010101234567812345");
  b.isveren[5 - 3] = QStringLiteral("Ahmet Yılmaz");
  b.isveren[6 - 3] = QStringLiteral("Atatürk Anadolu Lisesi Müdürü");
  b.isveren[7 - 3] = QStringLiteral("Kızılay Mah. Atatürk Bulvarı No: 12");
  b.isveren[9 - 3] = QStringLiteral("Kızılay");
  b.isveren[10 - 3] = QStringLiteral("Çankaya");
  b.isveren[11 - 3] = QStringLiteral("ANKARA");
  b.isveren[15 - 3] = QStringLiteral("12345678901");
  b.ay = 3;
  b.yil = 2026;
  b.belgeTuru = QStringLiteral("13");
  b.kanunNo = QStringLiteral("00000");
  // Branch totals are given ready-made and not summed from the grid. They fit nine persons: 9 ×
  // 1.000,50 = 9.004,50, of which 2,25 percent is 202,60, and five of 30 days plus four of 20 make
  // 230. The tests use 33, 8 or no rows and still expect these figures.
  b.bordroSonucu.hucre[1] = {QString(), QString(), QStringLiteral("9.004,50"), QStringLiteral("2,25"), QStringLiteral("202,60")};
  b.bordroSonucu.hucre[7] = {QString(), QString(), QStringLiteral("9.004,50"), QString(), QStringLiteral("3.126,04")};
  b.bordroSonucu.hucre[8][2] = QStringLiteral("230");
  b.bordroSonucu.hucre[9][2] = QStringLiteral("9");
  b.bordroSonucu.hucre[10][2] = QStringLiteral("0");
  b.bordroSonucu.hucre[11][2] = QStringLiteral("0");
  return b;
}

using mvx::test::resimYaz;

// Holds the grid as a member, so the pointer that girdi() stores stays valid until the test ends.
class AylikPrimBelgesiTest : public mvx::test::ProgramFixture {
 protected:
  mvx::grid::Sheet izgara;
};

TEST(AylikPrimBelgesi, SayfaSayilari) {
  struct Durum {
    int kisi, sayfa;
  };
  // With 7 persons on the first page, each further page takes 25. So 32 = 7 + 25 still fits two
  // pages and 33 opens a third, while an empty list still gives one page.
  for (const Durum& d : {Durum{0, 1}, Durum{7, 1}, Durum{8, 2}, Durum{32, 2}, Durum{33, 3}})
    EXPECT_EQ(arAylikPrimVeHizmet9::SayfaSayisi(d.kisi, 7), d.sayfa) << d.kisi;
  // The first page's capacity comes as text. Zero and a word fall back to 7, and spaces around a
  // number are ignored.
  EXPECT_EQ(arAylikPrimVeHizmet9::IlkSayfaKisi(QStringLiteral("0")), 7);
  EXPECT_EQ(arAylikPrimVeHizmet9::IlkSayfaKisi(QStringLiteral("yedi")), 7);
  EXPECT_EQ(arAylikPrimVeHizmet9::IlkSayfaKisi(QStringLiteral(" 9 ")), 9);
}

// 33 persons is the smallest list that gives a first, a full continuation and a last page, so
// carried and running totals can be checked across two page breaks.
TEST_F(AylikPrimBelgesiTest, SayfalarVeToplamlar) {
  kisiler(izgara, 33);
  arAylikPrimVeHizmet9 r(girdi(izgara));
  r.run();
  resimYaz(r, QStringLiteral("arAylikPrimVeHizmet9"));
  mvx::test::BelgeyiDenetle(r);
  ASSERT_EQ(r.document().count(), 3);
  EXPECT_EQ(rpt::numbersNotFitting(r.document()), QStringList());
  const rpt::Page& p1 = r.document().page(0);
  const rpt::Page& p2 = r.document().page(1);
  const rpt::Page& p3 = r.document().page(2);
  // Field37 is printed once per person, so its count is the number of rows on the page: 7 + 25 + 1
  // = 33.
  EXPECT_EQ(p1.texts(QStringLiteral("Field37")).size(), 7u);
  EXPECT_EQ(p2.texts(QStringLiteral("Field37")).size(), 25u);
  EXPECT_EQ(p3.texts(QStringLiteral("Field37")).size(), 1u);
  EXPECT_EQ(p1.text(QStringLiteral("Field78")), u"3");
  EXPECT_EQ(p3.text(QStringLiteral("Field127")), u"3");
  EXPECT_EQ(p1.text(QStringLiteral("lblDevamSayfasi")), u"");
  EXPECT_EQ(p2.text(QStringLiteral("lblDevamSayfasi")), u"DEVAM SAYFASI");
  EXPECT_EQ(p2.text(QStringLiteral("Field128")), u"2");
  // Index 24 is the last of page 2's 25 rows. That person is row 32 of the grid but is numbered
  // 25, because line numbers restart on every page.
  EXPECT_EQ(p2.text(QStringLiteral("Field35"), 24), u"25");
  // Page 1: 7 persons, 4 of 30 days and 3 of 20: 180 days, 7 × 1.000,50 = 7.003,50.
  EXPECT_EQ(p1.text(QStringLiteral("Field28")), u"7.003,50");
  EXPECT_EQ(p1.text(QStringLiteral("Field29")), u"180");
  EXPECT_EQ(p1.text(QStringLiteral("Field140")), u"7");
  EXPECT_TRUE(p1.texts(QStringLiteral("Field129")).empty()) << "page 1 carries nothing";
  // Page 2: rows 8..32, 12 of 30 days (even rows 8..32 are 13 of 20): 360 + 260 = 620 days.
  EXPECT_EQ(p2.text(QStringLiteral("Field28")), u"25.012,50");
  EXPECT_EQ(p2.text(QStringLiteral("Field29")), u"620");
  // Page 2 opens with what page 1 summed up, and its running totals add its own: 7.003,50 +
  // 25.012,50 = 32.016,00 and 180 + 620 = 800 days.
  EXPECT_EQ(p2.text(QStringLiteral("Field129")), u"7.003,50");
  EXPECT_EQ(p2.text(QStringLiteral("Field130")), u"180");
  EXPECT_EQ(p2.text(QStringLiteral("Field120")), u"32.016,00");
  EXPECT_EQ(p2.text(QStringLiteral("Field121")), u"800");
  // On the last page the running totals cover the whole list: 33 persons, and 33 × 1.000,50 =
  // 33.016,50.
  EXPECT_EQ(p3.text(QStringLiteral("Field142")), u"33");
  EXPECT_EQ(p3.text(QStringLiteral("Field120")), u"33.016,50");
  // The registration number one character a box, the first page's totals as the check shows them.
  EXPECT_EQ(p1.text(QStringLiteral("Field1")), u"2");
  // The registration number has 23 characters, so Field23 holds its last one.
  EXPECT_EQ(p1.text(QStringLiteral("Field23")), u"5");
  EXPECT_EQ(p1.text(QStringLiteral("Field113")), u"202,60");
  EXPECT_EQ(p1.text(QStringLiteral("Field119")), u"3.126,04");
  EXPECT_EQ(p1.text(QStringLiteral("Field83")), u"230");
  EXPECT_TRUE(p2.texts(QStringLiteral("Field113")).empty()) << "branch totals on the first page only";
  // The mark stands in Field76 for the default document type; type 2 moves it to Field81, as the
  // January test shows.
  EXPECT_EQ(p1.text(QStringLiteral("Field76")), u"X");
  EXPECT_EQ(p1.text(QStringLiteral("Field73")), u"2026");
  EXPECT_EQ(p1.text(QStringLiteral("Field74")), u"03");
  // Compares the full dump with the stored one, so a change of layout or of the sample data in
  // kisiler() or girdi() fails here even when the checks above still pass.
  const rpt::GoldenResult altin =
      rpt::compareGolden(r.document().dump(), QStringLiteral(MVX_BILDIRGE_TEST_KLASORU "/golden/arAylikPrimVeHizmet9.txt"));
  EXPECT_TRUE(altin.ok) << altin.message.toStdString();
}

// With no persons the document still prints one page, with its heading and the branch totals,
// since those come from the input and not from the rows.
TEST_F(AylikPrimBelgesiTest, BosListeTekSayfa) {
  SgkIzgarasiniHazirla(izgara);
  arAylikPrimVeHizmet9 r(girdi(izgara));
  r.run();
  ASSERT_EQ(r.document().count(), 1);
  const rpt::Page& p = r.document().page(0);
  EXPECT_TRUE(p.texts(QStringLiteral("Field37")).empty());
  EXPECT_EQ(p.text(QStringLiteral("Field78")), u"1");
  EXPECT_EQ(p.text(QStringLiteral("Field119")), u"3.126,04");
  EXPECT_EQ(p.text(QStringLiteral("lblBaslik")), u"AYLIK PRİM VE HİZMET BELGESİ");
  mvx::test::BelgeyiDenetle(r);
}

// The previous month of January 2026 is December 2025, so both the month and the year must step
// back.
TEST_F(AylikPrimBelgesiTest, OcakOncekiAyGecenYilAralik) {
  kisiler(izgara, 8);
  BelgeGirdisi b = girdi(izgara);
  b.ay = 1;
  b.oncekiAy = true;
  b.bildirgeTipi = 2;
  b.ilkSayfaKisi = QStringLiteral("0");
  arAylikPrimVeHizmet9 r(b);
  r.run();
  ASSERT_EQ(r.document().count(), 2) << "0 reads as 7: 7 and 1";
  const rpt::Page& p = r.document().page(0);
  EXPECT_EQ(p.text(QStringLiteral("Field73")), u"2025");
  EXPECT_EQ(p.text(QStringLiteral("Field74")), u"12");
  EXPECT_EQ(p.text(QStringLiteral("Field81")), u"X");
  EXPECT_EQ(p.text(QStringLiteral("Field76")), u"");
}

// The spreadsheet export of the document: the totals become numbers, the texts stay Turkish.
TEST_F(AylikPrimBelgesiTest, TabloyaAktarilir) {
  kisiler(izgara, 33);
  arAylikPrimVeHizmet9 r(girdi(izgara));
  r.run();
  const QString yol = QDir(klasor()).filePath(QStringLiteral("belge.xlsx"));
  QString hata;
  ASSERT_TRUE(rpt::exportSpreadsheet(r.document(), yol, &hata)) << hata.toStdString();
  const mvx::test::XlsxSayfa s = mvx::test::xlsxOku(yol);
  ASSERT_TRUE(s.okundu);
  // The flags gather matches over all the cells, so the test doesn't depend on where the export
  // places each text.
  bool toplam = false, devam = false, baslik = false, ad = false;
  for (const mvx::test::XlsxHucre& h : s.hucreler) {
    // The cell must be numeric as well as equal; a total exported as the text 33.016,50 would not
    // count.
    toplam |= h.sayi && h.deger == u"33016.5";
    devam |= h.deger.startsWith(u"DEVAM SAYFASI");  // with its page numbers when they share its cell
    baslik |= h.deger == u"AYLIK PRİM VE HİZMET BELGESİ";
    ad |= h.deger == u"Çağlayan";
  }
  EXPECT_TRUE(toplam) << "the running total 33.016,50 as the number 33016.5";
  EXPECT_TRUE(devam);
  EXPECT_TRUE(baslik);
  EXPECT_TRUE(ad);
}

}  // namespace aylikprimbelgesi_testleri
