// The per-month tables: which grid rows are stored, delete-and-rewrite of one month leaving the
// other months alone, the personnel deductions kept in line, and a failing write changing nothing.

#include <array>
#include <vector>
#include <gtest/gtest.h>

#include "support/Fikstur.h"
#include "SabitFixture.h"
#include "constants/SabitTablolari.h"
#include "platform/db/DbError.h"

namespace {

using namespace Sabitler;
using sabit_test::SabitFixture;
using sabit_test::p;
using sabit_test::s;
namespace db = mvx::db;


class SabitTablolariTest : public SabitFixture {};

struct DilimVakasi {
  const char* ad;
  GelirVergisiDilimi dilim;
  int satir;
  bool saklanir;
};

TEST(GelirVergisiDilimKurali, DecidesWhichGridRowsAreStored) {
  const DilimVakasi vakalar[] = {
      {"empty first row", {}, 1, false},
      {"empty later row", {}, 4, false},
      {"first row starting at 0", {p(0), p(110000), p(15)}, 1, true},
      {"first row with a rate only", {p(0), p(0), p(15)}, 1, true},
      {"later row starting above 0", {p(110000.01), p(230000), p(20)}, 2, true},
      {"later row starting at 0", {p(0), p(230000), p(20)}, 3, false},
      {"open top bracket: end 0", {p(3000000.01), p(0), p(40)}, 5, true},
      {"open top bracket: end and rate 0", {p(3000000.01), p(0), p(0)}, 5, true},
  };
  for (const auto& v : vakalar) EXPECT_EQ(DilimSaklanir(v.dilim, v.satir), v.saklanir) << v.ad;
}

TEST_F(SabitTablolariTest, TaxBracketsOfOneMonthAreReplacedInStartOrder) {
  GelirVergisiDilimleriYaz(bordro(), 4, {{p(0), p(100), p(10)}});
  const std::vector<GelirVergisiDilimi> grid{
      {p(0), p(110000), p(15)},
      {p(230000.01), p(870000), p(27)},
      {p(0), p(5), p(5)},
      {p(110000.01), p(230000), p(20)},
      {},
      {p(870000.01), p(0), p(35)},
  };
  EXPECT_EQ(GelirVergisiDilimleriYaz(bordro(), 3, grid), 4);
  const std::vector<GelirVergisiDilimi> beklenen{grid[0], grid[3], grid[1], grid[5]};
  EXPECT_EQ(GelirVergisiDilimleriOku(bordro(), 3), beklenen);
  EXPECT_EQ(tabloDokumu(bordro(), s("Sabit_Gelir_Vergisi_Dilimleri"), 3).size(), 4);
  // Sb_Key numbers the brackets in start order.
  QList<int> anahtarlar;
  for (db::Cursor c = bordro().query(s("SELECT Sb_Key FROM Sabit_Gelir_Vergisi_Dilimleri WHERE Sb_Ay = 3 ORDER BY "
                                       "Sb_Baslangic"));
       c.next();)
    anahtarlar << c.value(0).toInt();
  EXPECT_EQ(anahtarlar, (QList<int>{1, 2, 3, 4}));
  EXPECT_EQ(GelirVergisiDilimleriOku(bordro(), 4).size(), 1u);  // another month untouched

  EXPECT_EQ(GelirVergisiDilimleriYaz(bordro(), 3, {}), 0);
  EXPECT_TRUE(GelirVergisiDilimleriOku(bordro(), 3).empty());
}

TEST_F(SabitTablolariTest, AFailingWriteLeavesTheMonthAsItWas) {
  GelirVergisiDilimleriYaz(bordro(), 3, {{p(0), p(110000), p(15)}, {p(110000.01), p(0), p(20)}});
  const QStringList once = tabloDokumu(bordro(), s("Sabit_Gelir_Vergisi_Dilimleri"), 3);
  bordro().executeScript(
      s("CREATE TRIGGER ikinci BEFORE INSERT ON Sabit_Gelir_Vergisi_Dilimleri "
        "WHEN NEW.Sb_Yuzde = 27 BEGIN SELECT RAISE(ABORT, 'engellendi'); END"));
  EXPECT_THROW(GelirVergisiDilimleriYaz(bordro(), 3, {{p(0), p(1), p(15)}, {p(2), p(3), p(27)}}), db::DbError);
  EXPECT_EQ(tabloDokumu(bordro(), s("Sabit_Gelir_Vergisi_Dilimleri"), 3), once);
}

TEST_F(SabitTablolariTest, HousingBandsAreReplacedAndAnEmptiedBandGoes) {
  LojmanTazminatlariYaz(bordro(), 5,
                        {{1, p(0), p(1100), p(50)}, {2, p(1101), p(3600), p(80)}, {3, p(3601), p(0), p(90)}});
  LojmanTazminatlariYaz(bordro(), 6, {{1, p(0), p(9), p(9)}});
  LojmanTazminatlariYaz(bordro(), 5, {{1, p(0), p(1100), p(55)}, {3, p(1101), p(0), p(95)}});
  EXPECT_EQ(LojmanTazminatlariOku(bordro(), 5),
            (std::vector<LojmanTazminati>{{1, p(0), p(1100), p(55)}, {3, p(1101), p(0), p(95)}}));
  EXPECT_EQ(LojmanTazminatlariOku(bordro(), 6).size(), 1u);
  EXPECT_THROW(LojmanTazminatlariYaz(bordro(), 5, {{1, p(0), p(1), p(1)}, {1, p(2), p(3), p(4)}}),
               std::invalid_argument);
  EXPECT_EQ(LojmanTazminatlariOku(bordro(), 5).size(), 2u);
}

TEST_F(SabitTablolariTest, EmptyRetirementBandsAreNotStoredAsZeros) {
  std::vector<EmekliTazminatOrani> bantlar{
      {1, p(8400), p(999999), p(240)}, {2, p(7600), p(8399), p(200)}, {3, {}, {}, {}}, {7, p(0), p(2199), p(40)}};
  EmekliTazminatOranlariYaz(bordro(), 13, bantlar);
  const auto okunan = EmekliTazminatOranlariOku(bordro(), 13);
  EXPECT_EQ(okunan, (std::vector<EmekliTazminatOrani>{bantlar[0], bantlar[1], bantlar[3]}));
  EXPECT_THROW(EmekliTazminatOranlariYaz(bordro(), 13, {{8, p(1), p(2), p(3)}}), std::invalid_argument);
  EXPECT_THROW(EmekliTazminatOranlariYaz(bordro(), 23, {}), std::invalid_argument);
  EXPECT_EQ(EmekliTazminatOranlariOku(bordro(), 13).size(), 3u);
}

TEST_F(SabitTablolariTest, AMonthWithoutBandsGetsTheSevenDefaultBandsAndAMonthWithOneIsLeftAlone) {
  bordro().execute(QStringLiteral("DELETE FROM Sabit_Emekli_Tazminat_Oranlari WHERE Sb_Ay IN (3, 4)"));
  bordro().execute(QStringLiteral("INSERT INTO Sabit_Emekli_Tazminat_Oranlari (Sb_Ay, Sb_Key, Sb_Baslangic_EkGosterge, "
                                  "Sb_Bitis_EkGosterge, Sb_Emekli_Taz_Oran) VALUES (4, 3, 0, 100, 1)"));
  EXPECT_TRUE(Sabitler::EmekliTazOranKontrol(bordro(), 3));
  EXPECT_FALSE(Sabitler::EmekliTazOranKontrol(bordro(), 3));
  EXPECT_FALSE(Sabitler::EmekliTazOranKontrol(bordro(), 4));

  // The bands of the table's definition: key, additional indicator from, to, rate; both ends
  // belong to the band (8400 falls into band 1, 8399 into band 2).
  const std::vector<std::array<int, 4>> beklenen{{1, 8400, 999999, 240}, {2, 7600, 8399, 200},
                                                  {3, 6400, 7599, 180},  {4, 4800, 6399, 150},
                                                  {5, 3600, 4799, 130},  {6, 2200, 3599, 70},
                                                  {7, 0, 2199, 40}};
  std::vector<std::array<int, 4>> okunan;
  for (const Sabitler::EmekliTazminatOrani& b : Sabitler::EmekliTazminatOranlariOku(bordro(), 3))
    okunan.push_back({b.Sb_Key, int(b.Sb_Baslangic_EkGosterge.wholePart()), int(b.Sb_Bitis_EkGosterge.wholePart()),
                      int(b.Sb_Emekli_Taz_Oran.wholePart())});
  EXPECT_EQ(okunan, beklenen);
  EXPECT_EQ(Sabitler::EmekliTazminatOranlariOku(bordro(), 4).size(), 1u);
}

TEST_F(SabitTablolariTest, SpecialDeductionsKeepThePersonnelRowsInLine) {
  OzelKesintilerYaz(bordro(), 2, {{1, s("LOJMAN"), p(10)}, {2, s("KİRA"), p(0)}});
  const auto personel = [&](int no, int kesNo, const QString& tur, int ay) {
    mvx::test::Fikstur(bordro()).execute(s("INSERT INTO Personel_OzelKesinti (Per_Sira_No, Per_Ozel_Kes_No, Per_OzelKesinti_Turu, "
                       "Per_OzelKesinti_Tutari, Per_Ay) VALUES (?, ?, ?, 5, ?)"),
                     {no, kesNo, tur, ay});
  };
  personel(1, 1, s("LOJMAN"), 2);
  personel(2, 2, s("KİRA"), 2);
  personel(3, 2, s("KİRA"), 3);  // another month
  personel(4, 5, s("ESKİ"), 2);

  // Row 2 renamed, row 1 removed, a kind typed in row 4 with row 3 empty, a negative amount.
  OzelKesintilerYaz(bordro(), 2,
                    {{1, s("  "), p(10)}, {2, s("AİDAT"), p(-3)}, {3, QString(), {}}, {4, s("YENİ "), p(7)}});
  EXPECT_EQ(OzelKesintilerOku(bordro(), 2), (std::vector<OzelKesinti>{{2, s("AİDAT"), p(0)}, {4, s("YENİ "), p(7)}}));
  QStringList kalan;
  for (db::Cursor c = bordro().query(s("SELECT Per_Sira_No, Per_OzelKesinti_Turu, Per_Ay FROM Personel_OzelKesinti "
                                       "ORDER BY Per_Sira_No"));
       c.next();)
    kalan << QStringLiteral("%1 %2 %3").arg(c.value(0).toInt()).arg(c.value(1).toString()).arg(c.value(2).toInt());
  EXPECT_EQ(kalan, (QStringList{s("2 AİDAT 2"), s("3 KİRA 3")}));

  OzelKesintilerYaz(bordro(), 2, {});
  EXPECT_EQ(bordro().lookup(s("SELECT COUNT(*) FROM Personel_OzelKesinti WHERE Per_Ay = 2")).toInt(), 0);
  EXPECT_EQ(bordro().lookup(s("SELECT COUNT(*) FROM Personel_OzelKesinti WHERE Per_Ay = 3")).toInt(), 1);
}

// What a save would delete is counted by kind without writing anything: a kind taken out (by its
// number) and a personnel row whose kind was already none of the month; a renamed kind deletes
// nothing.
TEST_F(SabitTablolariTest, TheSpecialDeductionsASaveWouldDeleteAreCountedWithoutWriting) {
  OzelKesintilerYaz(bordro(), 2, {{1, s("LOJMAN"), p(10)}, {2, s("KİRA"), p(0)}});
  const auto personel = [&](int no, int kesNo, const QString& tur, int ay) {
    mvx::test::Fikstur(bordro()).execute(s("INSERT INTO Personel_OzelKesinti (Per_Sira_No, Per_Ozel_Kes_No, Per_OzelKesinti_Turu, "
                       "Per_OzelKesinti_Tutari, Per_Ay) VALUES (?, ?, ?, 5, ?)"),
                     {no, kesNo, tur, ay});
  };
  personel(1, 1, s("LOJMAN"), 2);
  personel(1, 5, s("ESKİ"), 2);
  personel(2, 1, s("LOJMAN"), 2);
  personel(3, 2, s("KİRA"), 2);
  personel(4, 5, s("ESKİ"), 2);
  personel(5, 1, s("LOJMAN"), 3);  // another month
  const std::vector<OzelKesinti> grid{{2, s("AİDAT"), p(0)}};
  EXPECT_EQ(OzelKesintiSilinecekleri(bordro(), 2, grid),
            (std::vector<SilinecekOzelKesinti>{{s("ESKİ"), 2}, {s("LOJMAN"), 2}}));
  EXPECT_EQ(OzelKesintilerOku(bordro(), 2).size(), 2u) << "nothing written";
  EXPECT_EQ(bordro().lookup(s("SELECT COUNT(*) FROM Personel_OzelKesinti")).toInt(), 6);
  EXPECT_TRUE(OzelKesintiSilinecekleri(bordro(), 2, {{1, s("LOJMAN"), p(0)}, {2, s("KİRA"), p(0)}, {5, s("ESKİ"), p(0)}})
                  .empty());
}

TEST_F(SabitTablolariTest, OtherDeductionNamesNeedCodeAndName) {
  DigerKesintiAdlariYaz(
      bordro(), 1,
      {{1, s(" K1 "), s(" Kantin ")}, {2, s("K2"), s(" ")}, {3, s(""), s("Ad")}, {10, s("K10"), s("Son")}});
  EXPECT_EQ(DigerKesintiAdlariOku(bordro(), 1),
            (std::vector<DigerKesintiAdi>{{1, s("K1"), s("Kantin")}, {10, s("K10"), s("Son")}}));
  EXPECT_THROW(DigerKesintiAdlariYaz(bordro(), 1, {{11, s("K"), s("A")}}), std::invalid_argument);
}

TEST_F(SabitTablolariTest, IndicatorsAreStoredCellByCellKeepingAdditionalIndicators) {
  bordro().execute(
      s("INSERT INTO Sabit_Gosterge_EkGosterge (Sb_Ay, Sb_Tipi, Sb_Derece, Sb_Kademe, Sb_Gosterge, "
        "Sb_EkGosterge) VALUES (1, 'NORMAL1', 1, 1, 1, 3600)"));
  GostergeTablosu t{};
  for (int d = 0; d < kDereceSayisi; ++d)
    for (int k = 0; k < kKademeSayisi; ++k) t[d][k] = 1500 - d * 50 + k * 10;
  GostergeleriYaz(bordro(), 1, t);
  EXPECT_EQ(GostergeleriOku(bordro(), 1), t);
  EXPECT_EQ(bordro().lookup(s("SELECT COUNT(*) FROM Sabit_Gosterge_EkGosterge WHERE Sb_Ay = 1")).toInt(), 180);
  EXPECT_EQ(bordro()
                .lookup(s("SELECT Sb_EkGosterge FROM Sabit_Gosterge_EkGosterge WHERE Sb_Ay = 1 AND Sb_Derece = 1 "
                          "AND Sb_Kademe = 1"))
                .toInt(),
            3600);
  EXPECT_EQ(GostergeleriOku(bordro(), 2), GostergeTablosu{});
}

TEST_F(SabitTablolariTest, AllowanceNamesAreCopiedColumnByColumn) {
  bordro().execute(
      s("INSERT INTO Sabit_Tazminat_Isimleri (Sb_Ay, Sb_Taz_Sira, Sb_Taz_Kodu, Sb_Tazminat_Adi, Sb_Taz_Tip, "
        "Sb_Gv_Dahil, Sb_Taz_Izin_Kes_Oran, Sb_EmKes_Yok) VALUES (1, 1, '01', 'Özel Hizmet', 'O', -1, 2.5, -1)"));
  bordro().execute(
      s("INSERT INTO Sabit_Tazminat_Isimleri (Sb_Ay, Sb_Taz_Sira, Sb_Tazminat_Adi) VALUES (4, 9, 'ESKİ')"));
  TazminatIsimleriniKopyala(bordro(), 1, 4);
  QString beklenen = tabloDokumu(bordro(), s("Sabit_Tazminat_Isimleri"), 1).at(0);
  beklenen.replace(0, 1, u'4');
  EXPECT_EQ(tabloDokumu(bordro(), s("Sabit_Tazminat_Isimleri"), 4), QStringList{beklenen});
  TazminatIsimleriniKopyala(bordro(), 4, 4);
  EXPECT_EQ(tabloDokumu(bordro(), s("Sabit_Tazminat_Isimleri"), 4).size(), 1);
}

TEST_F(SabitTablolariTest, ContractPayBandsAreSharedAndRenumbered) {
  EXPECT_EQ(SozlesmeYilOranlariYaz(sabit(), {{1, 0, 5, 1.5}, {2, 5, 0, 2}, {3, 6, 10, 0}, {4, 11, 99, 3.25}}), 2);
  EXPECT_EQ(SozlesmeYilOranlariOku(sabit()), (std::vector<SozlesmeYilOrani>{{1, 0, 5, 1.5}, {2, 11, 99, 3.25}}));
}

}  // namespace
