// Creating a dropped element: the design's defaults, its text or total record, and its
// counterparts in the sections that mirror the detail.

#include <gtest/gtest.h>

#include "DizaynOrnekleri.h"
#include "DizaynOrtami.h"
#include "designer/DizaynDeposu.h"
#include "designer/TuvalSecimi.h"

namespace {

using namespace Dizayn;
namespace ornek = mvx::test::dizayn;

// The fixture prepares design 3 and a catalogue of two fields: 2001, a number that can be summed,
// and 1001, a text that cannot. The tests create elements through TuvalSecimi and examine the
// result in the repository.
class YeniSahaTesti : public mvx::test::DizaynOrtami {
 protected:
  // The base class runs first because it provides rapor(). The catalogue is emptied so that only
  // the two known fields remain, and the design's defaults are set to values that can be
  // recognised in a new element.
  void SetUp() override {
    DizaynOrtami::SetUp();
    rapor().execute(QStringLiteral("DELETE FROM TBLSAHATANIM"));
    rapor().execute(QStringLiteral("INSERT INTO TBLSAHATANIM (txtKey, txtAciklama, lngSahaNo, bytTip, bytToplanabilir) VALUES "
                                   "('002-002-001', 'Net Ödenen', 2001, 0, 1), ('002-001-001', 'Adı', 1001, 1, 0)"));
    ornek::baslik(rapor(), 3, QStringLiteral("Maaş"));
    rapor().execute(QStringLiteral("UPDATE TBLSAHADEFAULT SET txtFontName = 'Times', bytFontSize = 10, bytBorderLeft = 0, "
                                   "bytBorderTop = 1, bytBinlikAyraci = 1 WHERE lngDizaynNo = 3"));
  }
  // Builds what a drop from the field list carries: the kind, the catalogue number, the name and
  // the path text shown for it.
  static EklenecekSaha alan(qint32 no, const char* ad) {
    return {KatalogSahasi, no, QString::fromUtf8(ad), QStringLiteral("Tutarlar --> ") + QString::fromUtf8(ad)};
  }
};

TEST_F(YeniSahaTesti, ANewElementTakesTheDesignsDefaultsAndBecomesTheSelection) {
  DizaynDeposu depo(rapor());
  depo.DizaynYukle(3);
  TuvalSecimi secim(depo);
  // The four numbers are left, top, width and height, and the return value is the number of the
  // new element. Alignment and output format follow from the field being a number; font and
  // borders come from the design's default row.
  const qint32 no = secim.YeniSahaOlustur(3, RaporSonu, {1400, 200, 1125, 225}, alan(2001, "Net Ödenen"));
  const clsSaha* e = depo.saha(no);
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->bytSection, RaporSonu);
  EXPECT_EQ(e->lngSahaNo, 2001);
  EXPECT_EQ(e->bytAlignment, 1);  // a number, right
  EXPECT_EQ(e->txtOutputFormat, QStringLiteral("#,##0.00"));
  EXPECT_EQ(e->txtFontName, QStringLiteral("Times"));
  EXPECT_EQ(e->bytFontSize, 10);
  EXPECT_EQ(e->bytBorderTop, 1);
  EXPECT_EQ(e->bytBorderLeft, 0);
  EXPECT_EQ((QList<int>{e->lngLeft, e->lngTop, e->lngWidth, e->lngHeight}), (QList<int>{1400, 200, 1125, 225}));
  EXPECT_EQ(depo.colSecilenler, QList<qint32>{no});

  // A free text has no catalogue field, hence the -1. It gets its text record even when the text
  // is empty, and neither right alignment nor a number format.
  const qint32 metin = secim.YeniSahaOlustur(3, SayfaBaslik, {100, 100, 1125, 225}, {Metin, -1, QString(), QStringLiteral("Metin")});
  ASSERT_NE(depo.metin(metin), nullptr);
  EXPECT_EQ(depo.metin(metin)->txtMetin, QString());
  EXPECT_EQ(depo.saha(metin)->bytAlignment, 0);
  EXPECT_EQ(depo.saha(metin)->txtOutputFormat, QString());
}

TEST_F(YeniSahaTesti, ADropOnAMirroringSectionLandsInTheDetailWithItsCounterparts) {
  // The flags are changed in the table before DizaynYukle, which reads them into the repository.
  rapor().execute(QStringLiteral("UPDATE TBLDIZAYN SET bytYansitmaNakliYekun = 1, bytYansitmaSayfaSonu = 1 WHERE lngDizaynNo = 3"));
  DizaynDeposu depo(rapor());
  depo.DizaynYukle(3);
  ASSERT_TRUE(depo.blnYansitmaNakliYekun);
  TuvalSecimi secim(depo);
  // The drop aims at the carried-forward section, but the returned element lies in the detail. The
  // link record ties it to one counterpart in each of the two mirroring sections.
  const qint32 net = secim.YeniSahaOlustur(3, NakliYekun, {300, 0, 1125, 225}, alan(2001, "Net Ödenen"));
  EXPECT_EQ(depo.saha(net)->bytSection, Detay);
  ASSERT_EQ(depo.colYansitmalar.size(), 1);
  const clsYansitma y = depo.colYansitmalar[0];
  EXPECT_EQ(y.intDetay, net);
  // Both counterparts are totals of the same kind, also the one at the page end. They take over
  // the left position and point back to the detail element as the one to be summed.
  for (qint32 k : {qint32(y.intNakliYekun), qint32(y.intSayfaSonu)}) {
    const clsSaha* e = depo.saha(k);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->bytTip, Toplam);
    EXPECT_EQ(e->lngLeft, 300);
    ASSERT_NE(depo.toplam(k), nullptr);
    EXPECT_EQ(depo.toplam(k)->bytTip, NakliYekunToplami);
    EXPECT_EQ(depo.toplam(k)->lngToplanacakSaha, net);
    // A total shows the name of the element it sums, so it needs no text of its own.
    EXPECT_EQ(depo.SahaGoster(*e).baslik, QStringLiteral("Net Ödenen"));
  }
  EXPECT_EQ(depo.saha(y.intNakliYekun)->bytSection, NakliYekun);
  EXPECT_EQ(depo.saha(y.intSayfaSonu)->bytSection, SayfaSonu);

  // A name cannot be summed: its counterparts are empty texts.
  const qint32 ad = secim.YeniSahaOlustur(3, Detay, {1500, 0, 1125, 225}, alan(1001, "Adı"));
  // The second drop appends its own link record and leaves the first at index 0.
  const clsYansitma y2 = depo.colYansitmalar[1];
  EXPECT_EQ(y2.intDetay, ad);
  EXPECT_EQ(depo.saha(y2.intNakliYekun)->bytTip, Metin);
  ASSERT_NE(depo.metin(y2.intSayfaSonu), nullptr);
  EXPECT_EQ(depo.metin(y2.intSayfaSonu)->txtMetin, QString());
}

}  // namespace

namespace {

using namespace Dizayn;

TEST_F(YeniSahaTesti, CarriedForwardTotalsAreAddedUnderTheSelectedDetailElements) {
  DizaynDeposu depo(rapor());
  depo.DizaynYukle(3);
  TuvalSecimi secim(depo);
  const qint32 net = secim.YeniSahaOlustur(3, Detay, {430, 0, 1125, 225}, alan(2001, "Net Ödenen"));
  const qint32 ad = secim.YeniSahaOlustur(3, Detay, {1600, 0, 1125, 225}, alan(1001, "Adı"));
  // The order of the selection decides the order of creation: the total for net comes first, then
  // the counterpart for ad.
  depo.colSecilenler = {net, ad};
  secim.NakliYekunEkle(3, NakliYekun, 600);
  EXPECT_TRUE(depo.colSecilenler.isEmpty());
  // New elements take the next free numbers, so ad + 1 and ad + 2 are the two just added.
  const clsSaha* toplam = depo.saha(ad + 1);
  ASSERT_NE(toplam, nullptr);
  EXPECT_EQ(toplam->bytSection, NakliYekun);
  EXPECT_EQ(toplam->bytTip, Toplam);
  // The detail element stands at 430, off the grid, and the total is placed at 400.
  EXPECT_EQ(toplam->lngLeft, 400);  // snapped
  ASSERT_NE(depo.toplam(ad + 1), nullptr);
  EXPECT_EQ(depo.toplam(ad + 1)->lngToplanacakSaha, net);
  EXPECT_EQ(depo.toplam(ad + 1)->bytTip, NakliYekunToplami);
  // The name field cannot be summed, so an empty place is kept for it as a text element.
  const clsSaha* bos = depo.saha(ad + 2);
  ASSERT_NE(bos, nullptr);
  EXPECT_EQ(bos->bytTip, Metin);
  EXPECT_EQ(bos->bytSection, NakliYekun);
}

}  // namespace

namespace {

using namespace Dizayn;

TEST_F(YeniSahaTesti, APasteCopiesAtTheSamePlaceWithTheDesignsDefaultsAndKeepsTextsAndTotals) {
  DizaynDeposu depo(rapor());
  depo.DizaynYukle(3);
  TuvalSecimi secim(depo);
  const qint32 net = secim.YeniSahaOlustur(3, Detay, {400, 600, 1125, 225}, alan(2001, "Net Ödenen"));
  // Bold and the font name are both changed on the source, to show that the paste keeps the first
  // and replaces the second by the design's default.
  depo.saha(net)->bytFontBold = 1;
  depo.saha(net)->txtFontName = QStringLiteral("Courier");
  const qint32 metin = secim.YeniSahaOlustur(3, Detay, {1600, 0, 1125, 225}, {Metin, -1, QStringLiteral("T.C."), QStringLiteral("Metin")});
  // Alignment 2 differs from the 0 a new text receives, so finding it in the copy proves that it
  // was carried over.
  depo.saha(metin)->bytAlignment = 2;
  const qint32 toplam = secim.YeniSahaOlustur(3, RaporSonu, {400, 0, 1125, 225}, {Toplam, -1, QString(), QString()}, GenelToplam, net);
  depo.colSecilenler = {net, metin, toplam};
  // Cutting marks the sources as deleted but leaves them in the repository; the paste must still
  // deliver live copies.
  secim.Kes();
  EXPECT_EQ(depo.saha(net)->bytSilindi, 1);
  ASSERT_TRUE(secim.Yapistir(3, SayfaBaslik, 700));
  // The copies become the selection in the order of their sources, which is why the indexes 0, 1
  // and 2 below mean net, metin and toplam.
  ASSERT_EQ(depo.colSecilenler.size(), 3);
  const clsSaha* a = depo.saha(depo.colSecilenler[0]);
  EXPECT_EQ(a->bytSection, SayfaBaslik);
  EXPECT_EQ(a->bytSilindi, 0);
  EXPECT_EQ(a->lngLeft, 400);
  // At its old top of 600 the copy would end at 825, beyond the section height of 700, so it moves
  // up to 475.
  EXPECT_EQ(a->lngTop, 700 - 225);  // pulled up to end at the section's bottom
  EXPECT_EQ(a->bytFontBold, 1);
  EXPECT_EQ(a->txtFontName, QStringLiteral("Times"));  // the design's default, not the copy's
  EXPECT_EQ(a->bytAlignment, 1);
  const qint32 yeniMetin = depo.colSecilenler[1];
  EXPECT_EQ(depo.saha(yeniMetin)->bytAlignment, 2);
  EXPECT_EQ(depo.metin(yeniMetin)->txtMetin, QStringLiteral("T.C."));
  const clsToplam* t = depo.toplam(depo.colSecilenler[2]);
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->bytTip, GenelToplam);
  // The pasted total still refers to the original net element, not to the copy pasted along with
  // it.
  EXPECT_EQ(t->lngToplanacakSaha, net);
}

}  // namespace
