// The finance change list's layout: one line per row of the grid, a new page at each page number of
// the grid, the title with the month, and every figure whole in its box.

#include <gtest/gtest.h>

#include "support/BelgeDenetimi.h"
#include "SonucVeritabani.h"
#include "platform/report/Export.h"
#include "platform/report/LayoutCheck.h"
#include "runs/ArKrmMaliyeDegisiklikListesi.h"
#include "runs/KarsilastirmaTaramasi.h"

namespace {

using namespace MaasKarsilastirma;

class DegisiklikListesiRaporuTest : public mvx::test::SonucVeritabani {};

TEST_F(DegisiklikListesiRaporuTest, OneLinePerRowANewPageAtEachPageNumber) {
  mvx::grid::Sheet vspBilgi;
  DegisiklikListesi liste(vspBilgi);
  QList<DegisiklikSatiri> satirlar;
  for (int i = 1; i <= 40; ++i) {
    DegisiklikSatiri s;
    s.vergiNo = QStringLiteral("12345678%1").arg(i, 2, 10, QLatin1Char('0'));
    s.saymanlikNo = QStringLiteral("S-%1").arg(i);
    s.degisiklik = i % 2 ? QStringLiteral("Lojman(Kira) Kesintisi Değişmiş") : QStringLiteral("Maaş Derece/Kademe Değişmiş");
    s.eski = i % 2 ? QStringLiteral("12.345.678,90") : QStringLiteral("3/2");
    s.yeni = i % 2 ? QStringLiteral("12.456.789,01") : QStringLiteral("3/3");
    satirlar << s;
  }
  liste.ekle(QStringLiteral("AFYONKARAHİSAR GAZİ MESLEKİ VE TEKNİK ANADOLU LİSESİ"),
             QStringLiteral("MEHMET ALİ ÇELİKKAYA"), satirlar);
  ArKrmMaliyeDegisiklikListesi rapor(vspBilgi, QStringLiteral("ŞUBAT/2026"));
  rapor.run();
  mvx::test::BelgeyiDenetle(rapor);
  const rpt::Document& belge = rapor.document();
  if (const QString klasor = qEnvironmentVariable("MVX_PDF_KLASORU"); !klasor.isEmpty())
    rpt::exportPdf(belge, klasor + QStringLiteral("/ArKrmMaliyeDegisiklikListesi.pdf"));
  ASSERT_EQ(belge.count(), 2);
  EXPECT_EQ(belge.page(0).text(QStringLiteral("lblBaslik")), "MALİYE DEĞİŞİKLİK LİSTESİ");
  EXPECT_EQ(belge.page(0).text(QStringLiteral("txtDonem")), "ŞUBAT/2026");
  EXPECT_EQ(belge.page(0).text(QStringLiteral("fldVergiNo"), 35), "1234567836");
  EXPECT_EQ(belge.page(1).text(QStringLiteral("fldVergiNo"), 0), "1234567837");
  EXPECT_EQ(belge.page(1).text(QStringLiteral("fldEski"), 3), "3/2");
  EXPECT_EQ(belge.page(1).text(QStringLiteral("fldKurum"), 0), "AFYONKARAHİSAR GAZİ MESLEKİ VE TEKNİK ANADOLU LİSESİ");
  EXPECT_EQ(rpt::numbersNotFitting(belge), QStringList());
}

TEST_F(DegisiklikListesiRaporuTest, AnEmptyListStillGivesItsPage) {
  mvx::grid::Sheet vspBilgi;
  DegisiklikListesi liste(vspBilgi);
  ArKrmMaliyeDegisiklikListesi rapor(vspBilgi, QStringLiteral("ŞUBAT/2026"));
  rapor.run();
  ASSERT_GE(rapor.document().count(), 1);
  EXPECT_EQ(rapor.document().page(0).text(QStringLiteral("lblBaslik")), "MALİYE DEĞİŞİKLİK LİSTESİ");
}

}  // namespace
