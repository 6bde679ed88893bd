// The reading rule of the voucher files and the signatories' file.

#include <gtest/gtest.h>

#include "BelgeVerisi.h"
#include "support/FileTestSupport.h"
#include "vouchers/NakitFisiDosyalari.h"

namespace nakitfisidosyalari_testleri {

using NakitFisi::SiraliDegerler;

TEST(SiraliDegerlerTest, ReadsValuesAsTheInputStatementDoes) {
  struct Durum {
    QStringList satirlar;
    QStringList degerler;
  };
  const Durum durumlar[] = {
      {{"\"Ali Veli\""}, {"Ali Veli"}},
      {{"\"a,b\""}, {"a,b"}},                         // a quoted value keeps its commas
      {{"a, b ,c"}, {"a", "b", "c"}},                 // unquoted values end at commas, blanks dropped
      {{"  \" x \"  "}, {" x "}},                     // blanks inside the quotes stay
      {{""}, {""}},                                   // an empty line is one empty value
      {{"\"\""}, {""}},
      {{"\"MAAŞ\"", "EKDERS"}, {"MAAŞ", "EKDERS"}},
      {{"a,"}, {"a", ""}},
      {{"\"yarım"}, {"yarım"}},                       // a missing closing quote ends at the line end
  };
  for (const Durum& d : durumlar) EXPECT_EQ(SiraliDegerler(d.satirlar), d.degerler) << d.satirlar.join(u'|').toStdString();
}

class OnayDosyasiTest : public belgetest::BelgeTesti {};

TEST_F(OnayDosyasiTest, RecordsFillTheBlocksRowByRow) {
  imzaDosyasi({"Düzenleyen", " ", "Harcama Yetkilisi", "Muhasebe Yetkilisi", "Ali Kaya", "", "Can Er", "Ece Ak",
               "Memur", "", "Müdür", "Sayman", "Açıklama"});
  const auto o = NakitFisi::OnayDosyasiOku(klasor(), 1);
  ASSERT_TRUE(o);
  EXPECT_EQ(o->bloklar[0][0], "Düzenleyen");
  EXPECT_EQ(o->bloklar[2][1], "Can Er");
  EXPECT_EQ(o->bloklar[3][2], "Sayman");
  EXPECT_EQ(o->aciklama, "Açıklama");
  EXPECT_FALSE(NakitFisi::OnayDosyasiOku(klasor(), 2));
}

TEST_F(OnayDosyasiTest, SidePaymentsFallBackToTheFileWithoutNumber) {
  EXPECT_FALSE(NakitFisi::YanOdemeOnaylariOku(klasor(), 1));
  imzaDosyasi({"Genel"}, QStringLiteral("NKFS.INI"));
  EXPECT_EQ(NakitFisi::YanOdemeOnaylariOku(klasor(), 1)->bloklar[0][0], "Genel");
  // The institution's own file comes first. The login writes twelve records: no explanation.
  imzaDosyasi({"Kurum", "", "", "", "", "", "", "", "", "", "", ""});
  const auto o = NakitFisi::YanOdemeOnaylariOku(klasor(), 1);
  EXPECT_EQ(o->bloklar[0][0], "Kurum");
  EXPECT_EQ(o->aciklama, "");
}

TEST_F(OnayDosyasiTest, AFileInWindows1254IsReadToo) {
  mvx::test::writeBytes(yol(QStringLiteral("NKFS1.INI")), QByteArray("\"D\xDC\x5A\"\r\n"));  // "DÜZ"
  EXPECT_EQ(NakitFisi::OnayDosyasiOku(klasor(), 1)->bloklar[0][0], "DÜZ");
}

}  // namespace nakitfisidosyalari_testleri
