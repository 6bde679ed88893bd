// The outputs of the sections and the finishing of their values.

#include <gtest/gtest.h>

#include "CalismaOrtami.h"
#include "designer/DizaynKayitlari.h"
#include "designer/DizaynOrnekleri.h"
#include "designer/run/DegerBicimi.h"
#include "platform/db/Schema.h"

namespace {

using namespace Dizayn;
using namespace Dizayn::Calisma;
namespace ornek = mvx::test::dizayn;

// A table of cases drives DegerBicimle directly, without a database: each case gives a raw value,
// the format settings of a field and the two results expected from the same settings. A section
// gets the finished text, while the detail keeps a number as a number and gets text only for dates
// and suppressed zeros. The second part places fields in the sections of a design, runs it and
// reads the output tables, to show that stored section values went through the same finishing.
struct BicimDurumu {
  QVariant deger;
  int dataTip, tarihFormat;
  bool yazi, sifir, eksi;
  const char* resim;
  QVariant bolum, detay;
};

// For 1234.5 with the picture "#,##0.00" a section gets "1.234,50" and the detail the number
// 1234.5. The sign option drops the minus in both places and also reads a number from Turkish
// text: "-1.234,50" becomes 1234.5. A zero date prints empty, and date format 0 leaves the stored
// digits as they are.
TEST(DegerBicimi, OneFinishingForSectionsAndTheDetail) {
  const BicimDurumu durumlar[] = {
      {1234.5, 0, 0, false, false, false, "#,##0.00", QStringLiteral("1.234,50"), 1234.5},
      {1234.5, 0, 0, true, false, false, "", QStringLiteral("#BİNİKİYÜZOTUZDÖRT#YTL#ELLİ#YKR"), 1234.5},
      {1000.0, 0, 0, true, false, false, "", QStringLiteral("#BİN#YTL"), 1000.0},
      {0.0, 0, 0, false, true, false, "#,##0.00", QString(), QString()},
      {0.0, 0, 0, false, false, false, "#,##0.00", QStringLiteral("0,00"), 0.0},
      {-1234.5, 0, 0, false, false, true, "#,##0.00", QStringLiteral("1.234,50"), 1234.5},
      {QStringLiteral("-1.234,50"), 0, 0, false, false, true, "#,##0.00", QStringLiteral("1.234,50"), 1234.5},
      {QStringLiteral("20030405"), 2, 1, false, false, false, "", QStringLiteral("05.04.2003"), QStringLiteral("05.04.2003")},
      {QStringLiteral("20030405"), 2, 2, false, false, false, "", QStringLiteral("05-Nisan-2003"), QStringLiteral("05-Nisan-2003")},
      {QStringLiteral("20030405"), 2, 3, false, false, false, "", QStringLiteral("Nisan-2003"), QStringLiteral("Nisan-2003")},
      {QStringLiteral("20030405"), 2, 0, false, false, false, "", QStringLiteral("20030405"), QStringLiteral("20030405")},
      {QStringLiteral("00000000"), 2, 2, false, false, false, "", QString(), QString()},
  };
  for (const BicimDurumu& d : durumlar) {
    // Names the raw value in a failure message, since all cases share the two checks below.
    SCOPED_TRACE(d.deger.toString().toStdString());
    SahaBicimi b{KatalogSahasi, d.dataTip, d.tarihFormat, d.yazi, d.sifir, d.eksi, QString::fromLatin1(d.resim)};
    EXPECT_EQ(DegerBicimle(d.deger, b, BicimYeri::Bolum), d.bolum);
    EXPECT_EQ(DegerBicimle(d.deger, b, BicimYeri::Detay), d.detay);
  }
}

class CiktiTesti : public mvx::test::CalismaOrtami {};

// A section's table has one row, with fld0 = -1 and one column per element that has a value, named
// after the element number.
TEST_F(CiktiTesti, SectionValuesAreFinishedAndASectionOfLinesAloneHasNoTable) {
  kisi(1, QStringLiteral("A"), QStringLiteral("B"));
  sonuc(1, {});
  bordro().execute(QStringLiteral("UPDATE Sabit_Bilgiler SET Sb_Maas_Katsayisi = 1234.5 WHERE Sb_Ay = 1"));
  ornek::baslik(rapor(), 1, QStringLiteral("x"));
  ornek::saha(rapor(), 1, 1, SayfaBaslik, KatalogSahasi, 18);
  rapor().execute(QStringLiteral("UPDATE TBLSAHA SET txtOutputFormat = '#,##0.00' WHERE lngDizaynSahaNo = 1"));
  ornek::saha(rapor(), 1, 2, SayfaBaslik, KatalogSahasi, 5003);
  // Type 2 with date format 2 turns the stored 20030405 into "05-Nisan-2003".
  rapor().execute(QStringLiteral("UPDATE TBLSAHA SET bytDataTip = 2, bytTarihFormat = 2 WHERE lngDizaynSahaNo = 2"));
  // Outside the detail there is no current person or row, so this field and the list number below
  // must both come out empty.
  ornek::saha(rapor(), 1, 3, RaporSonu, KatalogSahasi, 1004);  // a per-person field outside the detail
  ornek::saha(rapor(), 1, 4, RaporSonu, DigerBilgi, ListeSiraNo);
  ornek::saha(rapor(), 1, 5, RaporSonu, DigerBilgi, RaporTarihi);
  ornek::saha(rapor(), 1, 6, SayfaSonu, Cizgi, -1);
  ornek::saha(rapor(), 1, 7, SayfaSonu, Toplam, -1);
  RaporIstegi i = istek(1, {1});
  i.secenekler.raporTarihi = QDate(2003, 4, 5);
  calistir(i);
  EXPECT_EQ(satirlar(QStringLiteral("SELECT fld0, fld1, fld2 FROM TBLCIKTISAYFABASLIK")),
            (QList<QVariantList>{{-1, QStringLiteral("1.234,50"), QStringLiteral("05-Nisan-2003")}}));
  EXPECT_EQ(satirlar(QStringLiteral("SELECT fld3, fld4, fld5 FROM TBLCIKTIRAPORSONU")),
            (QList<QVariantList>{{QString(), QString(), QStringLiteral("05.04.2003")}}));
  // A line and a total store no value, so the page footer gets no table at all; whoever reads the
  // outputs has to check that a table exists.
  EXPECT_FALSE(mvx::db::tableExists(calisma(), QStringLiteral("TBLCIKTISAYFASONU")));
  EXPECT_FALSE(mvx::db::tableExists(calisma(), QStringLiteral("TBLCIKTINAKLIYEKUN")));
}

}  // namespace
