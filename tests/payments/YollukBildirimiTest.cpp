// The temporary-duty travel allowance declaration: ten lines always, the vehicle joined by "/",
// the sentence with the first and last dates, totals that add up to the lines, and its page dump.

#include <gtest/gtest.h>

#include "OdemeBelgesi.h"
#include "OdemeVeritabani.h"
#include "Tutar.h"
#include "payments/Act_Gec_Gor_Yol_Bil.h"
#include "support/BelgeDenetimi.h"

using namespace Odeme;

namespace {

YollukBildirimi bildirim() {
  YollukBildirimi b;
  b.adSoyad = QStringLiteral("AYŞE ÖZTÜRK");
  b.tcKimlikNo = QStringLiteral("11111111110");
  b.ibanNo = QStringLiteral("TR330006100519786457841326");
  b.unvan = QStringLiteral("Öğretmen");
  b.dereceGosterge = QStringLiteral("5/3    1000/0");
  b.gundelik = P("300");
  b.daire = QStringLiteral("ÇAĞDAŞ İLKÖĞRETİM OKULU");
  b.butceYili = QStringLiteral("2024");
  b.aciklama = QStringLiteral("Tedavi işi için");
  b.yetkiliAdSoyad = QStringLiteral("İsmail Öz");
  b.yetkiliUnvan = QStringLiteral("Müdür");
  QList<GeciciSatir> l(2);
  l[0].tarihler = QStringLiteral("01.03.2024-05.03.2024");
  l[0].guzergah = QStringLiteral("Ankara - İzmir");
  l[0].gun = QStringLiteral("5");
  l[0].cesit = QStringLiteral("Otobüs");
  l[0].mevki = QStringLiteral("Normal");
  l[0].tutar2 = P("450");
  l[1].tarihler = QStringLiteral("06.03.2024");
  l[1].gun = QStringLiteral("1 / 3");
  l[1].cesit = QStringLiteral("Taksi");
  for (auto& s : l) GeciciSatirHesapla(s, P("300"));
  b.satirlar = l;
  return b;
}

TEST(GeciciGorevCumlesiTest, TheFirstAndLastDatesAndFifteenBlanksForAMissingPart) {
  const YollukBildirimi b = bildirim();
  EXPECT_EQ(GeciciGorevCumlesi(b.aciklama, b.satirlar, P("2050")),
            QStringLiteral("Tedavi işi için 01.03.2024 tarihinden 06.03.2024 tarihine kadar süren görev sırasında "
                           "yolculuk ve oturma gündeliklerimle yolculuk giderleri olarak tahakkuk eden  2.050,00 'sini "
                           "gösterir bildirimdir."));
  EXPECT_EQ(GeciciGorevCumlesi(QString(), {b.satirlar[0]}, P("1")).left(48),
            QString(15, u' ') + QStringLiteral(" 01.03.2024 tarihinden 05.03.2024"));
}

class YollukBildirimiBelgesi : public mvx::test::OdemeVeritabani {};

TEST_F(YollukBildirimiBelgesi, TenLinesTheTotalsAndThePageDump) {
  Act_Gec_Gor_Yol_Bil r(bildirim());
  r.run();
  mvx::test::BelgeyiDenetle(r, rpt::Letter);
  const rpt::Document& d = r.document();
  ASSERT_EQ(d.count(), 1);
  EXPECT_EQ(mvx::test::alanMetinleri(d, QStringLiteral("fldTarihler")).size(), 10);
  EXPECT_EQ(mvx::test::alanMetinleri(d, QStringLiteral("fldCesit")).mid(0, 2),
            QStringList({QStringLiteral("Otobüs/Normal"), QStringLiteral("Taksi")}));
  Para toplam;
  for (const QString& m : mvx::test::alanMetinleri(d, QStringLiteral("fldGenelToplam"))) toplam += MGenel::NullToCurrency(m);
  EXPECT_EQ(toplam, P("2050"));
  EXPECT_EQ(mvx::test::alanMetinleri(d, QStringLiteral("fldGenelToplamToplami")), QStringList{QStringLiteral("2.050,00")});
  EXPECT_EQ(r.title, QStringLiteral("GEÇİCİ GÖREV YOLLUĞU BİLDİRİMİ"));
  mvx::test::altinIleKarsilastir(d, "Act_Gec_Gor_Yol_Bil");
}

}  // namespace
