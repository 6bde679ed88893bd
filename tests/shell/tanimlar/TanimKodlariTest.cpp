// The reference codes without a window: reading, saving a group, duplicates, the defaults and the
// picker's code tables.

#include <gtest/gtest.h>

#include "TanimlarFixture.h"
#include "shell/kayit/TanimKodlari.h"

namespace {

using namespace Tanimlar;
using mvx::test::TanimlarFixture;

class TanimKodlariTest : public TanimlarFixture {};

TEST_F(TanimKodlariTest, GroupsComeOnceInIndexOrderAndCodesInCodeOrder) {
  tanimEkle(QStringLiteral("Sınıflar"), 2, QStringLiteral("İki"));
  tanimEkle(QStringLiteral("Branş"), 5, QStringLiteral(" Beş "));
  tanimEkle(QStringLiteral("Sınıflar"), 1, QStringLiteral("Bir"));
  tanimEkle(QStringLiteral("Ayrılma"), 1, QStringLiteral("İstifa"));
  tanimEkle(QStringLiteral("Branş"), 3, QStringLiteral("Üç"));

  EXPECT_EQ(TanimGruplari(sabit()),
            (QStringList{QStringLiteral("Ayrılma"), QStringLiteral("Branş"), QStringLiteral("Sınıflar")}));
  EXPECT_EQ(GrupKodlari(sabit(), QStringLiteral("Branş")),
            (QList<TanimSatiri>{{QStringLiteral("3"), QStringLiteral("Üç")}, {QStringLiteral("5"), QStringLiteral("Beş")}}));
  EXPECT_TRUE(GrupKodlari(sabit(), QStringLiteral("Yok")).isEmpty());
}

TEST_F(TanimKodlariTest, SaveReplacesOnlyItsGroupAndDropsHalfFilledRows) {
  tanimEkle(QStringLiteral("Branş"), 1, QStringLiteral("Eski"));
  tanimEkle(QStringLiteral("Branş"), 9, QStringLiteral("Silinecek"));
  tanimEkle(QStringLiteral("Sınıflar"), 1, QStringLiteral("Kalır"));

  GrupKodlariniKaydet(sabit(), QStringLiteral(" Branş "),
                      {{QStringLiteral("07"), QStringLiteral(" Matematik ")},
                       {QStringLiteral("1"), QStringLiteral("Türkçe")},
                       {QStringLiteral("4"), QString()},            // a code without text
                       {QString(), QStringLiteral("Kodsuz")},       // a text without code
                       {QString(), QString()}});                    // the empty last row
  EXPECT_EQ(grupSatirlari(QStringLiteral("Branş")),
            (QStringList{QStringLiteral("1=Türkçe"), QStringLiteral("7=Matematik")}));
  EXPECT_EQ(grupSatirlari(QStringLiteral("Sınıflar")), QStringList{QStringLiteral("1=Kalır")});

  GrupKodlariniKaydet(sabit(), QStringLiteral("Branş"), {{QString(), QString()}});
  EXPECT_TRUE(grupSatirlari(QStringLiteral("Branş")).isEmpty());
  EXPECT_EQ(TanimGruplari(sabit()), QStringList{QStringLiteral("Sınıflar")});
}

TEST_F(TanimKodlariTest, DuplicateTestComparesOnlyTheRowsASaveWrites) {
  struct Vaka {
    const char* ad;
    QList<TanimSatiri> satirlar;
    std::optional<std::pair<int, int>> beklenen;
  };
  const TanimSatiri bos;
  const Vaka durumlar[] = {
      {"leading zero", {{"1", "A"}, {"2", "B"}, {"01", "C"}, bos}, std::pair{1, 3}},
      {"first pair wins", {{"5", "A"}, {"6", "B"}, {"6", "C"}, {"5", "D"}}, std::pair{1, 4}},
      {"blanks around", {{" 8 ", "A"}, {"8", "B"}}, std::pair{1, 2}},
      {"two empty rows", {{"1", "A"}, bos, bos}, std::nullopt},
      {"code 0 and the empty last row", {{"0", "Sıfır"}, bos}, std::nullopt},
      {"code without text", {{"3", "A"}, {"3", ""}}, std::nullopt},
      {"distinct", {{"1", "A"}, {"10", "B"}, {"100", "C"}}, std::nullopt},
  };
  for (const Vaka& d : durumlar) {
    SCOPED_TRACE(d.ad);
    const auto m = MukerrerKodBul(d.satirlar);
    ASSERT_EQ(m.has_value(), d.beklenen.has_value());
    if (m) {
      EXPECT_EQ(std::pair(m->ilk, m->ikinci), *d.beklenen);
    }
  }
  EXPECT_EQ(MukerrerKodMesaji({2, 5}), QStringLiteral("2.satırdaki Tanım kodu ile 5.satırdaki Tanım kodu aynı."));
}

TEST_F(TanimKodlariTest, SavingDuplicatesIsRefusedAndChangesNothing) {
  tanimEkle(QStringLiteral("Branş"), 1, QStringLiteral("Eski"));
  EXPECT_THROW(GrupKodlariniKaydet(sabit(), QStringLiteral("Branş"),
                                   {{QStringLiteral("2"), QStringLiteral("A")}, {QStringLiteral("02"), QStringLiteral("B")}}),
               std::invalid_argument);
  EXPECT_EQ(grupSatirlari(QStringLiteral("Branş")), QStringList{QStringLiteral("1=Eski")});
}

TEST_F(TanimKodlariTest, AFailureHalfWayThroughASaveLeavesTheGroupAsItWas) {
  tanimEkle(QStringLiteral("Branş"), 1, QStringLiteral("Eski 1"));
  tanimEkle(QStringLiteral("Branş"), 2, QStringLiteral("Eski 2"));
  // The database refuses the third row, after the group was deleted and two rows written.
  sabit().execute(QStringLiteral("CREATE TRIGGER Reddet BEFORE INSERT ON Tanimlamalar "
                                 "WHEN NEW.T_Tanim_Aciklama = 'Bozuk' BEGIN SELECT RAISE(ABORT, 'red'); END"));
  EXPECT_THROW(GrupKodlariniKaydet(sabit(), QStringLiteral("Branş"),
                                   {{QStringLiteral("1"), QStringLiteral("Yeni")},
                                    {QStringLiteral("2"), QStringLiteral("Yeni 2")},
                                    {QStringLiteral("3"), QStringLiteral("Bozuk")}}),
               mvx::db::DbError);
  EXPECT_EQ(grupSatirlari(QStringLiteral("Branş")), (QStringList{QStringLiteral("1=Eski 1"), QStringLiteral("2=Eski 2")}));
  EXPECT_FALSE(sabit().inTransaction());
}

TEST_F(TanimKodlariTest, DefaultsReplaceClassesAndReasonsButKeepUserBranchesAndHealthInstitutions) {
  tanimEkle(QStringLiteral("Sınıflar"), 12, QStringLiteral("Fazla"));
  tanimEkle(QStringLiteral("Ayrılma"), 1, QStringLiteral("Değişmiş"));
  tanimEkle(QStringLiteral("Branş"), 7, QStringLiteral("Fizik"));

  VarsayilanTanimlariYukle(sabit());
  VarsayilanTanimlariYukle(sabit());

  const QStringList siniflar = grupSatirlari(QStringLiteral("Sınıflar"));
  ASSERT_EQ(siniflar.size(), 11);
  EXPECT_EQ(siniflar.first(), QStringLiteral("1=Genel İdari Hizm."));
  EXPECT_EQ(siniflar.last(), QStringLiteral("11=Öğretim Elemanları Hizm."));
  const QStringList ayrilma = grupSatirlari(QStringLiteral("Ayrılma"));
  ASSERT_EQ(ayrilma.size(), 22);
  EXPECT_EQ(ayrilma.at(0), QStringLiteral("1=Rotasyon(Zorunlu Hizmet)"));
  EXPECT_EQ(ayrilma.at(17), QStringLiteral("20=Askere Gitti"));
  EXPECT_EQ(ayrilma.at(21), QStringLiteral("84=6 Yıl. Sicil N. Kademe Ter."));
  EXPECT_EQ(grupSatirlari(QStringLiteral("Branş")), QStringList{QStringLiteral("7=Fizik")});
  EXPECT_EQ(grupSatirlari(QStringLiteral("Sağlık Kur")), QStringList{QStringLiteral("1=Sağlık Kurumu 1")});
}

TEST_F(TanimKodlariTest, DefaultsFillEmptyBranchAndHealthGroups) {
  VarsayilanTanimlariYukle(sabit());
  EXPECT_EQ(grupSatirlari(QStringLiteral("Branş")), QStringList{QStringLiteral("1=Branş")});
  EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Tanimlamalar")), 11 + 22 + 1 + 1);
}

TEST(TanimKodlari, TextLengthAndCodeValue) {
  EXPECT_EQ(AciklamaUzunlugu(QStringLiteral("Ayrılma")), 30);
  EXPECT_EQ(AciklamaUzunlugu(QStringLiteral("Branş")), 20);
  const std::pair<const char*, qint64> kodlar[] = {{"", 0}, {"  ", 0}, {"07", 7}, {" 12 ", 12}, {"12abc", 12},
                                                   {"abc", 0}, {"-3", -3}, {"1,5", 1}};
  for (const auto& [metin, deger] : kodlar) EXPECT_EQ(KodDegeri(QString::fromUtf8(metin)), deger) << metin;
}

// ---- code tables of the picker ----------------------------------------------------------------

TEST_F(TanimKodlariTest, OnlyListedTablesAreRead) {
  for (const char* tablo : {"Kullanici", "Tanimlamalar", "SGK_BelgeTurleri; DROP TABLE Kullanici", "", "sqlite_master"}) {
    SCOPED_TRACE(tablo);
    EXPECT_TRUE(KodTablosuAdi(QString::fromUtf8(tablo)).isEmpty());
    EXPECT_THROW(KodTablosuOku(sabit(), QString::fromUtf8(tablo)), std::invalid_argument);
  }
  EXPECT_EQ(KodTablosuAdi(QStringLiteral("sgk_belgeturleri")), QStringLiteral("SGK_BelgeTurleri"));
  EXPECT_TRUE(sayi(QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE name = 'Kullanici'")) == 1);
}

TEST_F(TanimKodlariTest, CodeTablesAreReadInCodeOrderWithTheirTextColumn) {
  sabit().execute(QStringLiteral("DELETE FROM SGK_BelgeTurleri"));
  sabit().execute(QStringLiteral("INSERT INTO SGK_BelgeTurleri (Kodu, Tanimi) VALUES (14, ' Emekli '), (1, 'Tüm')"));
  EXPECT_EQ(KodTablosuOku(sabit(), QStringLiteral("SGK_BelgeTurleri")),
            (QList<TanimSatiri>{{QStringLiteral("1"), QStringLiteral("Tüm")}, {QStringLiteral("14"), QStringLiteral("Emekli")}}));
  const QList<TanimSatiri> bes = KodTablosuOku(sabit(), QStringLiteral("BES_Sirketleri"));
  ASSERT_FALSE(bes.isEmpty());  // the standard companies
  EXPECT_FALSE(bes.first().aciklama.isEmpty());
}

TEST(TanimKodlari, PickerCaptions) {
  EXPECT_EQ(SecimBasligi(QStringLiteral("ISKUR_MeslekKodlari")), QStringLiteral("İŞKUR MESLEK KODLARI SEÇİMİ"));
  EXPECT_EQ(SecimBasligi(QStringLiteral("SGK_BelgeTurleri")), QStringLiteral("SGK BELGE TÜRÜ SEÇİMİ"));
  EXPECT_EQ(SecimBasligi(QStringLiteral("BES_Sirketleri")), QStringLiteral("BES ŞİRKETİ SEÇİMİ"));
  EXPECT_EQ(SecimBasligi(QStringLiteral("Baska")), QStringLiteral("TANIM SEÇİMİ"));
}

TEST(TanimKodlari, SearchFindsTheFirstTextBeginningWithTheTypedLetters) {
  const QStringList metinler{QStringLiteral("Öğretmen"), QStringLiteral("işçi"), QStringLiteral("İdareci"),
                             QStringLiteral("Ilgaz")};
  EXPECT_EQ(AramaKonumu(metinler, QString()), 0);
  EXPECT_EQ(AramaKonumu(metinler, QStringLiteral("öğ")), 0);
  EXPECT_EQ(AramaKonumu(metinler, QStringLiteral("İŞ")), 1);   // Turkish case: i and İ meet
  EXPECT_EQ(AramaKonumu(metinler, QStringLiteral("id")), 2);
  EXPECT_EQ(AramaKonumu(metinler, QStringLiteral("ıl")), 3);   // ı and I meet, not i
  EXPECT_EQ(AramaKonumu(metinler, QStringLiteral("z")), -1);
}

}  // namespace
