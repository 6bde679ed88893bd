// The fixed code sets of the screens' lists, their translations, and the service-class lookup in
// the reference codes. Expected lists are written out here as the users know them.

#include <gtest/gtest.h>

#include "engine/KodListeleri.h"
#include "support/SablonluProgram.h"

namespace {

using namespace MGenel;

// Checks the fixed lists behind the screens against tables written out by hand, and the functions
// that turn a code into a caption or back. Positions and codes matter as much as the texts,
// because several lookups return a list position or number. Unknown input is tested along with the
// known entries. The last two tests compare the fixed lists with the reference codes in the
// template database, so the two have to be changed together.
TEST(DilSeviyeleri, ListStartsEmptyAndHoldsTheSevenCaptions) {
  EXPECT_EQ(DilSeviyeleri(), (QStringList{"", "A1 düzeyi (96-100 puan)", "A2 düzeyi (90-95 puan)", "B  düzeyi",
                                          "C  düzeyi", "DA düzeyi", "DB düzeyi", "DC düzeyi"}));
}

struct SeviyeDurumu {
  const char* metin;
  int no;
  const char* sonraki;
};
class DilSeviyesiTest : public ::testing::TestWithParam<SeviyeDurumu> {};

// The two functions accept different texts. The captions of the list, such as "B  düzeyi", have a
// next level (C) but give the number 0, while "B (2.Seviye)" gives both 3 and C.
TEST_P(DilSeviyesiTest, NumberAndNextLevelOfCodesAndCaptions) {
  const QString metin = QString::fromUtf8(GetParam().metin);
  EXPECT_EQ(DilSeviyesiNo(metin), GetParam().no) << GetParam().metin;
  EXPECT_EQ(genelmodule::SonrakiDilSeviyesi(metin), QString::fromUtf8(GetParam().sonraki)) << GetParam().metin;
}

// The levels form two chains, A1 to C and DA to DC: C and DC have no next level, and C does not
// lead on to DA. Blanks around a code are ignored.
INSTANTIATE_TEST_SUITE_P(
    Seviyeler, DilSeviyesiTest,
    ::testing::Values(SeviyeDurumu{"A1", 1, "A2"}, SeviyeDurumu{"A2", 2, "B"}, SeviyeDurumu{"  B ", 3, "C"},
                      SeviyeDurumu{"C", 4, ""}, SeviyeDurumu{"DA", 5, "DB"}, SeviyeDurumu{"DB", 6, "DC"},
                      SeviyeDurumu{"DC", 7, ""}, SeviyeDurumu{"A (1.Seviye)", 1, ""},
                      SeviyeDurumu{"B (2.Seviye)", 3, "C"}, SeviyeDurumu{"C (3.Seviye)", 4, ""},
                      SeviyeDurumu{"D (4.Seviye)", 5, ""}, SeviyeDurumu{"A1 düzeyi (96-100 puan)", 0, "A2"},
                      SeviyeDurumu{"B  düzeyi", 0, "C"}, SeviyeDurumu{"", 0, ""}, SeviyeDurumu{"E", 0, ""}));

TEST(IslemKodlari, PositionEqualsTheCode) {
  const QStringList l = IslemKodlari();
  EXPECT_EQ(l, (QStringList{"", "01-İşe İlk Başlama", "02-İşten Ayrılma", "03-Naklen Başka Bir Kuruma Geçme",
                            "04-Ücretsiz İzine Ayrılma", "05-Askere Gitmek İçin Ayrılma", "06-Açığa Alınma",
                            "07-Terfi", "08-Ücretsiz İzin Dönüşü", "09-Bilgi Girişi/Değişiklikler"}));
  // The loop starts at 1 because the first entry is empty. An item inserted in the middle would
  // shift the later ones away from their codes.
  for (int i = 1; i < l.size(); ++i) EXPECT_EQ(l.at(i).left(2).toInt(), i);
}

struct KadroDurumu {
  const char* metin;
  int yer;
};
class KadroDurumuTest : public ::testing::TestWithParam<KadroDurumu> {};

// Two kinds of stored text are understood: the full list item and short forms such as "S (Asker)",
// which stands at position 5.
TEST_P(KadroDurumuTest, StoredTextFindsItsListPosition) {
  EXPECT_EQ(KadroDurumuIndexBul(IslemKodlari(), QString::fromUtf8(GetParam().metin)), GetParam().yer)
      << GetParam().metin;
}

// Position 0, the empty entry, is the answer for blank text, for T and M, and for anything not
// found. The number alone, "09", does not find its item.
INSTANTIATE_TEST_SUITE_P(Durumlar, KadroDurumuTest,
                         ::testing::Values(KadroDurumu{"05-Askere Gitmek İçin Ayrılma", 5}, KadroDurumu{"S (Asker)", 5},
                                           KadroDurumu{"A (Açıkta)", 6}, KadroDurumu{"İ (İzinli)", 4},
                                           KadroDurumu{"T (Torba)", 0}, KadroDurumu{"M (Müktesep)", 0},
                                           KadroDurumu{"", 0}, KadroDurumu{"   ", 0},
                                           KadroDurumu{"01-İşe İlk Başlama", 1},
                                           // The list item is compared exactly, untrimmed.
                                           KadroDurumu{"01-İşe İlk Başlama ", 0}, KadroDurumu{"09", 0}));

TEST(HizmetSiniflari, ElevenClassesAndNothingElse) {
  const QStringList beklenen{"Genel İdari Hizm.", "Mülki İdare Amirliği", "Sağlık Hizm.", "Teknik Hizm.",
                             "Eğt.Öğrt Hizm.", "Avukatlık Hizm.", "Emniyet Hizm.", "Din Hizm.",
                             "Yardımcı Hizm.", "Hakim ve Savcılık Hizm.", "Öğretim Elemanları Hizm."};
  for (int kod = 1; kod <= 11; ++kod) EXPECT_EQ(HizmetSinifiAdi(kod), beklenen.at(kod - 1));
  EXPECT_EQ(HizmetSinifiAdi(0), "");
  EXPECT_EQ(HizmetSinifiAdi(12), "");
}

// For entries 1 to 17 the code equals the entry number; entry 18 stores 20, and 19 to 22 store 81
// to 84. The entry number must therefore not be saved in place of the code.
TEST(AtamaNedenleri, EntriesEighteenToTwentyTwoStoreTheirOwnCodes) {
  const std::vector<std::pair<const char*, int>> beklenen{
      {"Rotasyon(Zorunlu Hizmet)", 1}, {"Soruşturmalı", 2}, {"İstekli", 3}, {"Sıra Kapsamına Dayalı", 4},
      {"Özür", 5}, {"Valilik Teklifi", 6}, {"İlk Atama", 7}, {"Açıktan Atama", 8}, {"Kurumlar Arası Nakil", 9},
      {"Askerlik Dönüşü", 10}, {"Yurt Dışı Görev Dönüşü", 11}, {"Maaşsız İzin Dönüşü", 12}, {"Emeklilik", 13},
      {"İstifa", 14}, {"Ölüm", 15}, {"Müstafi(Çekilmiş Sayılma)", 16}, {"Stajyerliğin Kaldırılması", 17},
      {"Askere Gitti", 20}, {"Derece Terfi", 81}, {"Kademe Terfi", 82}, {"6 Yıl. Sicil N. Derece Ter.", 83},
      {"6 Yıl. Sicil N. Kademe Ter.", 84}};
  for (int giris = 1; giris <= 22; ++giris) {
    const AtamaNedeni n = AtamaNedeniAdi(giris);
    EXPECT_EQ(n.adi, QString::fromUtf8(beklenen[size_t(giris - 1)].first));
    EXPECT_EQ(n.kod, beklenen[size_t(giris - 1)].second);
  }
  EXPECT_EQ(AtamaNedeniAdi(23).adi, "");
  // Outside the list the number comes back as the code with an empty caption, so only the caption
  // tells that the entry is unknown.
  EXPECT_EQ(AtamaNedeniAdi(23).kod, 23);
  EXPECT_EQ(AtamaNedeniAdi(0).kod, 0);
}

// The codes have gaps: 23 and 30 to 42 have no caption. In the other direction 0 means not found,
// and the comparison is case-sensitive, so "şehit" does not match "Şehit".
TEST(YararlanmaNedenleri, CaptionAndCodeBothWaysExactly) {
  const std::vector<std::pair<int, const char*>> tablo{
      {20, "Kendisi"}, {21, "Eşi"}, {22, "19 yaş küçük çocuk"}, {24, "25 yaş küçük çocuk"},
      {25, "Muhtaç Çocuklar"}, {26, "Malul Çocuk"}, {27, "Bakmakla Yük.Anne"}, {28, "Bakmakla Yük.Baba"},
      {29, "Özürlü çocuk"}, {43, "Gazi"}, {44, "Şehit"}};
  for (const auto& [kod, adi] : tablo) {
    EXPECT_EQ(YararlanmaNedeniAdi(kod), QString::fromUtf8(adi));
    EXPECT_EQ(YararlanmaNedeniKodu(QString::fromUtf8(adi)), kod);
  }
  for (int kod : {0, 23, 30, 42, 45}) EXPECT_EQ(YararlanmaNedeniAdi(kod), "") << kod;
  EXPECT_EQ(YararlanmaNedeniKodu(QStringLiteral("şehit")), 0);
  EXPECT_EQ(YararlanmaNedeniKodu(QString()), 0);
}

// One function serves both directions: a single letter, trimmed, gives its caption, and a caption
// gives its letter. Anything unknown gives an empty text.
TEST(TerfiTurleri, LetterAndCaptionTranslateBothWays) {
  EXPECT_EQ(genelmodule::TerfiTuruAciklama(QStringLiteral(" K ")), "K (Kıdem Terfisi)");
  EXPECT_EQ(genelmodule::TerfiTuruAciklama(QStringLiteral("K (Kıdem Terfisi)")), "K");
  EXPECT_EQ(genelmodule::TerfiTuruAciklama(QStringLiteral("T")), "T (Derece ve Kademe Terfisi)");
  EXPECT_EQ(genelmodule::TerfiTuruAciklama(QStringLiteral("H")), "H (Derece/Kademe, Kıdem Terfisi)");
  EXPECT_EQ(genelmodule::TerfiTuruAciklama(QStringLiteral("E (Müktesep Terfisi)")), "E");
  EXPECT_EQ(genelmodule::TerfiTuruAciklama(QStringLiteral("X")), "");
  EXPECT_EQ(genelmodule::TerfiTuruAciklama(QString()), "");
}

class SinifAramaTest : public mvx::test::SablonluProgram {};

// The loop runs over the list's own count, so a class added to the list also needs its entry in
// the template. An unknown code gives an empty text, not an error.
TEST_F(SinifAramaTest, ServiceClassesOfTheTemplateMatchTheFixedList) {
  for (int kod = 1; kod <= kHizmetSinifiSayisi; ++kod)
    EXPECT_EQ(Personel_Sinifi_Bul(sabit(), kod), HizmetSinifiAdi(kod)) << kod;
  EXPECT_EQ(Personel_Sinifi_Bul(sabit(), 99), "");
}

// The database is searched by the stored code and not by the entry number: entry 18 is looked up
// as 20. The text read is trimmed before it is compared.
TEST_F(SinifAramaTest, MovementReasonsOfTheTemplateMatchTheFixedList) {
  for (int giris = 1; giris <= kAtamaNedeniSayisi; ++giris) {
    const AtamaNedeni n = AtamaNedeniAdi(giris);
    EXPECT_EQ(sabit()
                  .lookup(QStringLiteral("SELECT T_Tanim_Aciklama FROM Tanimlamalar WHERE T_Tanim_Grup = 'Ayrılma' "
                                         "AND T_Tanim_Kod = ?"),
                          {n.kod})
                  .toString()
                  .trimmed(),
              n.adi);
  }
}

}  // namespace
