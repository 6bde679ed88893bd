// The other per-month grids: each shows its month through the data layer, gives its rows back in
// the save structure, and refuses edits without the write right or with a misread ".".

#include "IzgaraTestDestegi.h"
#include "platform/ui/FormBehavior.h"
#include "constants/SabitKaydet.h"
#include "constants/izgara/AylikIzgaralar.h"
#include "platform/ui/NumberEdit.h"
#include "support/SablonluProgram.h"
#include "support/TestDonemi.h"

namespace {

using namespace SabitIzgara;
using Sabitler::AySabitleri;
using izgara_test::hucreyeYaz;
using izgara_test::isaretiDegistir;

Para tl(const char* metin) { return Para::fromRegionalText(QString::fromUtf8(metin)).value(); }

class AylikIzgaralarTest : public mvx::test::SablonluProgram {
 protected:
  void SetUp() override {
    SablonluProgram::SetUp();
    mvx::test::testDonemi().Ay = 3;
  }
  // Saves what the grids gave as month 3 and returns what was stored.
  void kaydet(const AySabitleri& degerler) {
    AySabitleri d = degerler;
    d.kayit.Sb_Ay = 3;
    Sabitler::AySabitleriniKaydet(bordro(), sabit(), durum().AktifKurumNo, 3, d);
  }
};

TEST_F(AylikIzgaralarTest, TaxBracketsRoundTripAndKeepTheBracketRule) {
  const std::vector<Sabitler::GelirVergisiDilimi> dilimler{
      {Para(), tl("110000"), tl("15")}, {tl("110000"), tl("230000"), tl("20")}, {tl("230000"), Para(), tl("27")}};
  Sabitler::GelirVergisiDilimleriYaz(bordro(), 3, dilimler);
  GelirVergisiIzgarasi izgara(izgara_test::yazabilir());
  izgara.yukle(3);
  EXPECT_EQ(izgara.tablo().text(1, 1), "") << "0 shows empty";
  EXPECT_EQ(izgara.tablo().text(2, 2), "230.000,00");
  EXPECT_EQ(izgara.tablo().text(3, 3), "27,00");

  // An unfinished row (no start) after the first one is never stored.
  hucreyeYaz(izgara.izgara(), 4, 2, QStringLiteral("5.000"));
  EXPECT_EQ(izgara.tablo().text(4, 2), "5.000,00");
  EXPECT_TRUE(izgara.degisti());
  AySabitleri d;
  izgara.kayitVerisi(d);
  kaydet(d);
  EXPECT_EQ(Sabitler::GelirVergisiDilimleriOku(bordro(), 3), dilimler);
}

TEST_F(AylikIzgaralarTest, LodgingBandsWithoutAStartAreRemoved) {
  Sabitler::LojmanTazminatlariYaz(bordro(), 3, {{1, tl("0"), tl("1100"), tl("250,5")}, {2, tl("1100"), tl("9999"), tl("300")}});
  LojmanTazminatIzgarasi izgara(izgara_test::yazabilir());
  izgara.yukle(3);
  EXPECT_EQ(izgara.tablo().text(1, 3), "250,50");
  EXPECT_EQ(izgara.tablo().text(2, 1), "1100");

  hucreyeYaz(izgara.izgara(), 2, 1, QString());
  hucreyeYaz(izgara.izgara(), 1, 3, QStringLiteral("1.234,5"));
  AySabitleri d;
  izgara.kayitVerisi(d);
  kaydet(d);
  const std::vector<Sabitler::LojmanTazminati> beklenen{{1, tl("0"), tl("1100"), tl("1234,5")}};
  EXPECT_EQ(Sabitler::LojmanTazminatlariOku(bordro(), 3), beklenen);
}

TEST_F(AylikIzgaralarTest, EmptyPensionBandsAreNotStoredAsZeros) {
  const std::vector<Sabitler::EmekliTazminatOrani> bantlar{{1, tl("0"), tl("1100"), tl("50")},
                                                           {3, tl("3000"), tl("4800"), tl("200")}};
  Sabitler::EmekliTazminatOranlariYaz(bordro(), 3, bantlar);
  EmekliTazminatIzgarasi izgara(izgara_test::yazabilir());
  izgara.yukle(3);
  EXPECT_EQ(izgara.tablo().text(3, 2), "4800") << "a band shows on the row of its key";
  EXPECT_EQ(izgara.tablo().text(2, 1), "");
  AySabitleri d;
  izgara.kayitVerisi(d);
  ASSERT_TRUE(d.emekliTazminatOranlari.has_value());
  EXPECT_EQ(d.emekliTazminatOranlari->size(), 7u);
  kaydet(d);
  EXPECT_EQ(Sabitler::EmekliTazminatOranlariOku(bordro(), 3), bantlar);
}

TEST_F(AylikIzgaralarTest, SpecialDeductionsKeepTheirNumbersAndTheNameAsRead) {
  Sabitler::OzelKesintilerYaz(bordro(), 3, {{2, QStringLiteral("Lojman"), tl("150")}, {5, QStringLiteral("Kira"), Para()}});
  OzelKesintiIzgarasi izgara(izgara_test::yazabilir());
  izgara.yukle(3);
  EXPECT_EQ(izgara.tablo().text(2, 1), "Lojman");
  EXPECT_EQ(izgara.tablo().text(2, 2), "150,00");
  EXPECT_EQ(izgara.tablo().text(5, 2), "") << "0 shows empty";
  EXPECT_EQ(izgara.tablo().text(5, 3), "Kira");
  EXPECT_TRUE(izgara.tablo().isColHidden(3));

  hucreyeYaz(izgara.izgara(), 5, 1, QStringLiteral("Konut"));
  const std::vector<Sabitler::OzelKesinti> beklenen{{2, QStringLiteral("Lojman"), tl("150")},
                                                    {5, QStringLiteral("Konut"), Para()}};
  EXPECT_EQ(izgara.satirlar(), beklenen);
}

TEST_F(AylikIzgaralarTest, OtherDeductionNamesRoundTrip) {
  Sabitler::DigerKesintiAdlariYaz(bordro(), 3, {{1, QStringLiteral("01"), QStringLiteral("Kooperatif")},
                                                {4, QStringLiteral("04"), QStringLiteral("Dernek")}});
  DigerKesintiIzgarasi izgara(izgara_test::yazabilir());
  izgara.yukle(3);
  EXPECT_EQ(izgara.tablo().text(4, 2), "Dernek");
  hucreyeYaz(izgara.izgara(), 6, 1, QStringLiteral("06"));
  hucreyeYaz(izgara.izgara(), 6, 2, QStringLiteral("Vakıf"));
  AySabitleri d;
  izgara.kayitVerisi(d);
  kaydet(d);
  const auto adlar = Sabitler::DigerKesintiAdlariOku(bordro(), 3);
  ASSERT_EQ(adlar.size(), 3u);
  EXPECT_EQ(adlar[2], (Sabitler::DigerKesintiAdi{6, QStringLiteral("06"), QStringLiteral("Vakıf")}));
}

TEST_F(AylikIzgaralarTest, ContractYearBandsAreSavedOnlyOnceLoaded) {
  SozlesmeYilIzgarasi izgara(izgara_test::yazabilir());
  AySabitleri once;
  izgara.kayitVerisi(once);
  EXPECT_FALSE(once.sozlesmeYilOranlari.has_value());

  izgara.yukle();
  ASSERT_TRUE(izgara.yuklendi());
  hucreyeYaz(izgara.izgara(), 1, 1, QStringLiteral("0"));
  hucreyeYaz(izgara.izgara(), 1, 2, QStringLiteral("5"));
  hucreyeYaz(izgara.izgara(), 1, 3, QStringLiteral("12,5"));
  AySabitleri sonra;
  izgara.kayitVerisi(sonra);
  ASSERT_TRUE(sonra.sozlesmeYilOranlari.has_value());
  EXPECT_EQ(sonra.sozlesmeYilOranlari->front(), (Sabitler::SozlesmeYilOrani{1, 0, 5, 12.5}));
}

TEST_F(AylikIzgaralarTest, PackedTickColumnsReadTheirDefaultsAndNameTheirColumns) {
  SendikaAylariIzgarasi sendika(izgara_test::yazabilir());
  sendika.goster(QStringLiteral("1"));
  EXPECT_EQ(sendika.deger(), "111111111111") << "a text not twelve long reads as every month";
  EXPECT_EQ(sendika.tablo().text(4, 0), "Nisan");

  KefaletIzgarasi kefalet(izgara_test::yazabilir());
  kefalet.goster(QString());
  EXPECT_EQ(kefalet.deger(), "EEEE");

  isaretiDegistir(sendika.izgara(), 2, 1);
  isaretiDegistir(kefalet.izgara(), 3, 2);
  EXPECT_TRUE(sendika.degisti());
  EXPECT_TRUE(kefalet.degisti());

  AySabitleri d;
  sendika.kayitVerisi(d);
  kefalet.kayitVerisi(d);
  EXPECT_EQ(d.kayit.Sb_SendikaYardimiAylari, "101111111111");
  EXPECT_EQ(d.kayit.Sb_Kefalet_Hesabi, "EEHE");
  EXPECT_EQ(d.sutunlar, (QStringList{"Sb_SendikaYardimiAylari", "Sb_Kefalet_Hesabi"}));
  kaydet(d);

  SendikaAylariIzgarasi okunan(izgara_test::yazabilir());
  okunan.yukle(3);
  EXPECT_EQ(okunan.deger(), "101111111111");
}

TEST_F(AylikIzgaralarTest, RefusedEditsGoBackToTheStoredValue) {
  Sabitler::OzelKesintilerYaz(bordro(), 3, {{1, QStringLiteral("Lojman"), tl("250")}});
  struct Durum {
    const char* ad;
    bool yazma;
    QString yazilan;
    QString mesaj;
  } durumlar[] = {{"no write right", false, QStringLiteral("300"), mvx::ui::kWriteRefusalText},
                  {"misread point", true, QStringLiteral("12.5"), mvx::ui::NumberEdit::kMisreadText},
                  {"out of range", true, QStringLiteral("-5"), mvx::ui::NumberEdit::kRangeText.arg("0,00", "999.999.999.999,99")}};
  for (const Durum& d : durumlar) {
    answers().clear();
    answers().answer(mvx::ui::Answer::Ok);
    OzelKesintiIzgarasi izgara(d.yazma ? izgara_test::yazabilir() : izgara_test::okuyabilir());
    int degisiklik = 0;
    QObject::connect(&izgara, &SabitIzgarasi::changed, [&] { ++degisiklik; });
    izgara.yukle(3);
    hucreyeYaz(izgara.izgara(), 1, 2, d.yazilan);
    EXPECT_EQ(izgara.tablo().text(1, 2), "250,00") << d.ad;
    EXPECT_FALSE(izgara.degisti()) << d.ad;
    EXPECT_EQ(degisiklik, 0) << d.ad;
    ASSERT_EQ(answers().messages().size(), 1u) << d.ad;
    EXPECT_EQ(answers().messages()[0].request.text, d.mesaj) << d.ad;
  }

  answers().clear();
  answers().answer(mvx::ui::Answer::Ok);
  SendikaAylariIzgarasi sendika(izgara_test::okuyabilir());
  sendika.goster(QStringLiteral("000000000000"));
  isaretiDegistir(sendika.izgara(), 5, 1);
  EXPECT_EQ(sendika.deger(), "000000000000") << "a refused tick goes back";
  ASSERT_EQ(answers().messages().size(), 1u);
  EXPECT_EQ(answers().messages()[0].request.text, mvx::ui::kWriteRefusalText);
}

}  // namespace

TEST_F(AylikIzgaralarTest, APensionRateAboveAHundredIsTakenUpToNineHundredNinetyNine) {
  Sabitler::EmekliTazminatOranlariYaz(bordro(), 3, {});
  EmekliTazminatIzgarasi izgara(izgara_test::yazabilir());
  izgara.yukle(3);
  hucreyeYaz(izgara.izgara(), 1, 2, QStringLiteral("1100"));
  hucreyeYaz(izgara.izgara(), 1, 3, QStringLiteral("240"));  // a default band's rate
  EXPECT_EQ(izgara.tablo().text(1, 3), "240,00");
  hucreyeYaz(izgara.izgara(), 2, 2, QStringLiteral("1500"));
  hucreyeYaz(izgara.izgara(), 2, 3, QStringLiteral("999"));
  EXPECT_EQ(izgara.tablo().text(2, 3), "999,00");
  AySabitleri d;
  izgara.kayitVerisi(d);
  kaydet(d);
  const auto okunan = Sabitler::EmekliTazminatOranlariOku(bordro(), 3);
  ASSERT_EQ(okunan.size(), 2u);
  EXPECT_EQ(okunan[0].Sb_Emekli_Taz_Oran, tl("240"));
  EXPECT_EQ(okunan[1].Sb_Emekli_Taz_Oran, tl("999"));
}

namespace {

// The rate columns of the monthly grids take the four places their stored columns hold: typed into
// the grid, shown, given to the save and stored.
TEST_F(AylikIzgaralarTest, RateColumnsKeepTheDecimalsTyped) {
  {
    GelirVergisiIzgarasi izgara(izgara_test::yazabilir());
    izgara.yukle(3);
    hucreyeYaz(izgara.izgara(), 1, 2, QStringLiteral("110.000"));
    hucreyeYaz(izgara.izgara(), 1, 3, QStringLiteral("15,125"));
    EXPECT_EQ(izgara.tablo().text(1, 3), "15,125");
    AySabitleri d;
    izgara.kayitVerisi(d);
    kaydet(d);
    EXPECT_EQ(Sabitler::GelirVergisiDilimleriOku(bordro(), 3).front().Sb_Yuzde, tl("15,125"));
  }
  {
    Sabitler::EmekliTazminatOranlariYaz(bordro(), 3, {});
    EmekliTazminatIzgarasi izgara(izgara_test::yazabilir());
    izgara.yukle(3);
    hucreyeYaz(izgara.izgara(), 1, 2, QStringLiteral("1100"));
    hucreyeYaz(izgara.izgara(), 1, 3, QStringLiteral("47,5"));
    EXPECT_EQ(izgara.tablo().text(1, 3), "47,50") << "two places shown, as before";
    hucreyeYaz(izgara.izgara(), 1, 3, QStringLiteral("47,5125"));
    EXPECT_EQ(izgara.tablo().text(1, 3), "47,5125");
    AySabitleri d;
    izgara.kayitVerisi(d);
    kaydet(d);
    EXPECT_EQ(Sabitler::EmekliTazminatOranlariOku(bordro(), 3).front().Sb_Emekli_Taz_Oran, tl("47,5125"));
  }
  {
    SozlesmeYilIzgarasi izgara(izgara_test::yazabilir());
    izgara.yukle();
    hucreyeYaz(izgara.izgara(), 1, 2, QStringLiteral("5"));
    hucreyeYaz(izgara.izgara(), 1, 3, QStringLiteral("12,375"));
    AySabitleri d;
    izgara.kayitVerisi(d);
    ASSERT_TRUE(d.sozlesmeYilOranlari.has_value());
    EXPECT_DOUBLE_EQ(d.sozlesmeYilOranlari->front().Oran, 12.375);
  }
  EXPECT_TRUE(answers().messages().empty());
}

}  // namespace
