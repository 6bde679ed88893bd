// The packed text columns of the monthly constants: decoding with the readers' defaults, and
// encodings that read back to what was encoded.

#include <gtest/gtest.h>

#include "SabitFixture.h"

#include "constants/SabitKodlamalari.h"

namespace {

using namespace Sabitler;
using sabit_test::s;


struct KefaletVakasi {
  QVariant deger;
  std::array<bool, 4> beklenen;
};

TEST(KefaletHesabi, DecodesLettersWithAllItemsForEmpty) {
  const KefaletVakasi vakalar[] = {
      {QVariant(), {true, true, true, true}},
      {s(""), {true, true, true, true}},
      {s("    "), {true, true, true, true}},
      {s("HEHE"), {false, true, false, true}},
      {s("EHHH"), {true, false, false, false}},
      {s("E"), {true, false, false, false}},  // letters missing from a short text do not count
      {s("hhhe"), {false, false, false, true}},
  };
  for (const auto& v : vakalar) EXPECT_EQ(KefaletHesabiCoz(v.deger), v.beklenen) << v.deger.toString().toStdString();
  EXPECT_EQ(KefaletHesabiYaz({false, true, false, true}), s("HEHE"));
  EXPECT_EQ(KefaletHesabiCoz(KefaletHesabiYaz({true, false, true, true})),
            (std::array<bool, 4>{true, false, true, true}));
}

// The monthly payment in force since 2024 shows for a value that is no month set.
TEST(SendikaYardimiAylari, ATextNotTwelveLongReadsAsEveryMonth) {
  std::array<bool, 12> herAy;
  herAy.fill(true);
  for (const QVariant& v : {QVariant(), QVariant(s("")), QVariant(s("10010010010")), QVariant(s("1001001001001"))})
    EXPECT_EQ(SendikaYardimiAylariCoz(v), herAy) << v.toString().toStdString();
  std::array<bool, 12> hicbiri{};
  EXPECT_EQ(SendikaYardimiAylariYaz(hicbiri), s("000000000000"));
  EXPECT_EQ(SendikaYardimiAylariCoz(s("000000000000")), hicbiri);
  std::array<bool, 12> aralik{};
  aralik[11] = true;
  EXPECT_EQ(SendikaYardimiAylariYaz(aralik), s("000000000001"));
  EXPECT_EQ(SendikaYardimiAylariCoz(SendikaYardimiAylariYaz(aralik)), aralik);
}

TEST(Baslik, FourLinesOfSixtyWithALongLineShiftingTheNext) {
  const QStringList satirlar{s("T.C."), s("ÇANKAYA KAYMAKAMLIĞI"), QString(), s("İLÇE MİLLİ EĞİTİM")};
  const QString kod = BaslikYaz(satirlar);
  ASSERT_EQ(kod.size(), 240);
  EXPECT_EQ(kod.mid(60, 60).trimmed(), s("ÇANKAYA KAYMAKAMLIĞI"));
  EXPECT_EQ(BaslikCoz(kod), satirlar);

  const QString uzun(70, u'X');
  const QString kayik = BaslikYaz({s("A"), uzun, s("C"), s("D")});
  EXPECT_EQ(kayik.size(), 250);
  EXPECT_EQ(kayik.mid(60, 70), uzun);
  EXPECT_EQ(kayik.mid(130, 1), s("C"));  // ten characters further on

  EXPECT_EQ(BaslikCoz(QVariant()), (QStringList{QString(), QString(), QString(), QString()}));
  // A stored text longer than four lines keeps its tail on the last line.
  EXPECT_EQ(BaslikCoz(QString(180, u' ') + s("SON SATIR") + QString(60, u' ') + s("EK")).at(3),
            s("SON SATIR") + QString(60, u' ') + s("EK"));
}

TEST(Onay, ThreeLinesOfThirty) {
  const QStringList blok{s("Ali VELİ"), s("Okul Müdürü"), s("  /  /2026")};
  const QString kod = OnayYaz(blok);
  EXPECT_EQ(kod.size(), 90);
  EXPECT_EQ(OnayCoz(kod), blok);
  EXPECT_EQ(OnayCoz(s("SADECE İLK")), (QStringList{s("SADECE İLK"), QString(), QString()}));
}

TEST(IsyeriSicilNo, SevenFixedPartsNullReadsAsEmptyParts) {
  const IsyeriSicilNo no{s("2"), s("8532"), s("01"), s("123456789"), s("006"), s("01"), s("42")};
  const QString kod = IsyeriSicilNoYaz(no);
  EXPECT_EQ(kod, s("28532011234567890060142"));
  EXPECT_EQ(IsyeriSicilNoCoz(kod), no);

  const IsyeriSicilNo kisa{s("2"), s("85"), s("1"), s("123"), s("6"), s("1"), s("")};
  const QString kisaKod = IsyeriSicilNoYaz(kisa);
  EXPECT_EQ(kisaKod.size(), 23);
  EXPECT_EQ(kisaKod, s("285  1 123      6  1   "));
  EXPECT_EQ(IsyeriSicilNoCoz(kisaKod), kisa);

  EXPECT_EQ(IsyeriSicilNoCoz(QVariant()), IsyeriSicilNo{});
  EXPECT_EQ(IsyeriSicilNoCoz(QString(23, u' ')), IsyeriSicilNo{});
}

// A workplace number not entered at all passes; an entered one needs every part at its width of
// digits, and the first part that is not is named with its width.
TEST(IsyeriSicilNo, APartOfTheWrongLengthIsNamedWithItsDigits) {
  struct Vaka {
    IsyeriSicilNo no;
    int parca;                // -1: passes
    const char* mesajParcasi;
  };
  const IsyeriSicilNo dogru{s("2"), s("8532"), s("01"), s("011234567"), s("006"), s("01"), s("42")};
  IsyeriSicilNo yediHane = dogru;
  yediHane.SiraNo = s("1234567");
  IsyeriSicilNo harfli = dogru;
  harfli.Il = s("0A6");
  IsyeriSicilNo eksikParca = dogru;
  eksikParca.Ilce.clear();
  IsyeriSicilNo uzun = dogru;
  uzun.MKodu = s("21");
  const Vaka vakalar[] = {
      {IsyeriSicilNo{}, -1, ""},
      {dogru, -1, ""},
      {yediHane, 3, "\"Sıra No\" kutusu 9 haneli olmalıdır; girilen \"1234567\" 7 hane"},
      {harfli, 4, "\"İl Kodu\" kutusu 3 haneli olmalıdır; girilen \"0A6\" rakamlardan oluşmuyor"},
      {eksikParca, 5, "\"İlçe Kodu\" kutusu 2 haneli olmalıdır; kutu boş"},
      {uzun, 0, "\"M Kodu\" kutusu 1 haneli olmalıdır; girilen \"21\" 2 hane"},
  };
  for (const Vaka& v : vakalar) {
    const std::optional<IsyeriSicilHatasi> h = IsyeriSicilNoDenetle(v.no);
    if (v.parca < 0) {
      EXPECT_FALSE(h.has_value()) << IsyeriSicilNoYaz(v.no).toStdString();
      continue;
    }
    ASSERT_TRUE(h.has_value()) << v.mesajParcasi;
    EXPECT_EQ(h->parca, v.parca);
    EXPECT_TRUE(h->mesaj.startsWith(s("SSK İşyeri Sicil No'nun "))) << h->mesaj.toStdString();
    EXPECT_TRUE(h->mesaj.contains(QString::fromUtf8(v.mesajParcasi))) << h->mesaj.toStdString();
  }
}

TEST(EkdersTipleri, OneLetterPerKindNullReadsAsBlanks) {
  const std::array<QChar, 6> tipler{u'P', u'P', u'P', u'Z', u'Z', u' '};
  EXPECT_EQ(EkdersTipleriYaz(tipler), s("PPPZZ "));
  EXPECT_EQ(EkdersTipleriCoz(s("PPPZZ ")), tipler);
  const std::array<QChar, 6> bos{u' ', u' ', u' ', u' ', u' ', u' '};
  EXPECT_EQ(EkdersTipleriCoz(QVariant()), bos);
  EXPECT_EQ(EkdersTipleriCoz(s("PP")), (std::array<QChar, 6>{u'P', u'P', u' ', u' ', u' ', u' '}));
}

struct KesirVakasi {
  const char* metin;
  std::optional<Kesir> beklenen;
};

TEST(MaasOrani, ReadsAFractionAndRefusesAnythingElse) {
  const KesirVakasi vakalar[] = {
      {"1/4", Kesir{1, 4}}, {" 1 / 3 ", Kesir{1, 3}}, {"2/5", Kesir{2, 5}}, {"1/0", std::nullopt},
      {"1/", std::nullopt}, {"/4", std::nullopt},     {"", std::nullopt},   {"0,25", std::nullopt},
      {"3/2", std::nullopt}, {"-1/4", std::nullopt},  {"0/4", std::nullopt}, {"1/1", Kesir{1, 1}},
  };
  for (const auto& v : vakalar) EXPECT_EQ(MaasOraniCoz(s(v.metin)), v.beklenen) << v.metin;
  EXPECT_EQ(MaasOraniYaz({1, 4}), s("1/4"));
  EXPECT_EQ(MaasOraniCoz(QVariant()), std::nullopt);
}

}  // namespace
