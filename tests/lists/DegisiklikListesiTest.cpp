// The finance change list: one line per row of the change grid in its order, 42 lines a page
// group on a new page whatever page numbers the grid carries, trimmed cells, the month and the
// running page number in the header, an entry per line for the preview's contents.
#include "ListelerVerisi.h"

#include <gtest/gtest.h>

#include "lists/ArKrmMaliyeDegisiklikListesi.h"
#include "platform/report/LayoutCheck.h"
#include "platform/report/Report.h"
#include "support/BelgeDenetimi.h"
#include "support/UzunMetinler.h"

namespace degisikliklistesi_testleri {

using namespace listelertest;
using L = ArKrmMaliyeDegisiklikListesi;

// `n` change lines as a comparison leaves them: a page number every 36 rows in column 8.
void degisiklikler(mvx::grid::Sheet& g, int n) {
  g.setMaxCols(8);
  g.setMaxRows(n);
  for (int r = 1; r <= n; ++r) {
    g.setText(r, L::kKurum, r <= 40 ? QStringLiteral(" AFYONKARAHİSAR GAZİ MESLEKİ VE TEKNİK ANADOLU LİSESİ ")
                                    : QStringLiteral("ÖRNEK ORTAOKULU"));
    g.setText(r, L::kVergiNo, QStringLiteral("12345678%1").arg(r, 2, 10, QLatin1Char('0')));
    g.setText(r, L::kSaymanlikNo, QString::number(40000 + r));
    g.setText(r, L::kAdSoyad, r % 2 ? QStringLiteral("MEHMET ALİ ÇELİKKAYA") : QStringLiteral("İLKNUR DOĞAN O'NEIL"));
    g.setText(r, L::kDegisiklik, r % 2 ? QStringLiteral("Lojman(Kira) Kesintisi") : QStringLiteral("Yeni Atama"));
    g.setText(r, L::kEski, r % 2 ? QStringLiteral("12.345,67") : QString());
    g.setText(r, L::kYeni, r % 2 ? QStringLiteral("12.456,78  ") : QStringLiteral("3/2"));
    g.setText(r, 8, QString::number((r - 1) / 36 + 1));
  }
}

TEST(MaliyeDegisiklikListesi, FortyTwoLinesAPageGroupInTheGridsOrder) {
  mvx::grid::Sheet g;
  degisiklikler(g, 43);
  ArKrmMaliyeDegisiklikListesi rapor(g, QStringLiteral("ŞUBAT/2026"));
  rapor.run();
  const rpt::Document& d = rapor.document();
  ASSERT_EQ(d.count(), 2);
  EXPECT_EQ(d.page(0).paperSize, int(rpt::A4)) << "A4 unless the page settings name another paper";
  EXPECT_EQ(d.page(0).orientation, rpt::Orientation::Portrait);
  const QStringList ilk = metinler(d.page(0), QStringLiteral("fldVergiNo"));
  ASSERT_EQ(ilk.size(), L::kGrupSatiri);
  EXPECT_EQ(ilk.first(), QStringLiteral("1234567801"));
  EXPECT_EQ(ilk.last(), QStringLiteral("1234567842"));
  EXPECT_EQ(metinler(d.page(1), QStringLiteral("fldVergiNo")), QStringList{"1234567843"});
  for (int s = 0; s < 2; ++s) {
    EXPECT_EQ(d.page(s).text(QStringLiteral("lblListName")), QStringLiteral("MALİYE DEĞİŞİKLİK LİSTESİ"));
    EXPECT_EQ(d.page(s).text(QStringLiteral("TxtTarih")), QStringLiteral("ŞUBAT/2026"));
    EXPECT_EQ(d.page(s).text(QStringLiteral("TxtPagecount")), QString::number(s + 1));
  }
  // Cells are printed trimmed.
  EXPECT_EQ(d.page(0).text(QStringLiteral("fldKurumAdi")),
            QStringLiteral("AFYONKARAHİSAR GAZİ MESLEKİ VE TEKNİK ANADOLU LİSESİ"));
  EXPECT_EQ(d.page(0).text(QStringLiteral("fldYeniBilgi")), QStringLiteral("12.456,78"));
  // One contents entry per line, with its institution and page.
  ASSERT_EQ(d.toc().size(), 43u);
  EXPECT_EQ(d.toc()[42].text, QStringLiteral("ÖRNEK ORTAOKULU"));
  EXPECT_EQ(d.toc()[42].page, 1);
  EXPECT_EQ(rpt::numbersNotFitting(d), QStringList());
  EXPECT_TRUE(altinDosya(d, QStringLiteral("ArKrmMaliyeDegisiklikListesi")).ok)
      << altinDosya(d, QStringLiteral("ArKrmMaliyeDegisiklikListesi")).message.toStdString();

  // A second run prints the same document.
  const QString once = d.dump();
  rapor.run();
  EXPECT_EQ(rapor.document().dump(), once);
}

TEST(MaliyeDegisiklikListesi, ExactlyFortyTwoLinesMakeOnePageAndNoLinesTheHeaderOnly) {
  struct Durum {
    int satir, sayfa;
  } durumlar[] = {{42, 1}, {0, 1}};
  for (const Durum& c : durumlar) {
    SCOPED_TRACE(c.satir);
    mvx::grid::Sheet g;
    degisiklikler(g, c.satir);
    ArKrmMaliyeDegisiklikListesi rapor(g, QStringLiteral("OCAK/2026"));
    rapor.run();
    ASSERT_EQ(rapor.document().count(), c.sayfa);
    const rpt::Page& p = rapor.document().page(0);
    EXPECT_EQ(p.text(QStringLiteral("lblListName")), QStringLiteral("MALİYE DEĞİŞİKLİK LİSTESİ"));
    EXPECT_EQ(metinler(p, QStringLiteral("fldKurumAdi")).size(), c.satir);
  }
}


// The longest cells a comparison gives (a long institution name and the longest real name,
// eleven-digit tax and accounting office numbers, a six-digit amount) print whole, nothing over
// another, at 6 points at the least.
TEST(MaliyeDegisiklikListesi, TheLongestCellsPrintWholeAtSixPoints) {
  mvx::grid::Sheet g;
  degisiklikler(g, 2);
  for (int r = 1; r <= 2; ++r) {
    g.setText(r, L::kVergiNo, QStringLiteral("9876543210%1").arg(r));
    g.setText(r, L::kSaymanlikNo, QStringLiteral("1234567890%1").arg(r));
    g.setText(r, L::kAdSoyad, mvx::test::EnUzunAdSoyad());
    g.setText(r, L::kEski, QStringLiteral("456.789,12"));
    g.setText(r, L::kYeni, QStringLiteral("567.890,12"));
  }
  ArKrmMaliyeDegisiklikListesi rapor(g, QStringLiteral("ŞUBAT/2026"));
  rapor.run();
  EXPECT_EQ(rapor.document().page(0).text(QStringLiteral("fldSaymanlıkNo")), QStringLiteral("12345678901"));
  mvx::test::BelgeyiDenetle(rapor, rpt::A4, 6);
}

}  // namespace degisikliklistesi_testleri
