// Allowance items of a month: the standard items of an empty month, the fixed items 1 and 2, the
// type letters, deleting an item, moving items with their per-title values (trading places
// included), the template's January items, the screen's rights and refresh of the engine, and the
// screen following a month change.

#include <QPushButton>
#include <gtest/gtest.h>

#include "TanimlarFixture.h"
#include "constants/tanimlar/SabitTanimlar.h"
#include "constants/TazminatIsimleri.h"
#include "constants/tanimlar/frmSabit_Tazminat_Isimleri.h"
#include "platform/grid/view/GridView.h"
#include "platform/ui/FormBehavior.h"
#include "shell/EkranAcici.h"
#include "support/AyDegisimiSurucusu.h"
#include "support/IzgaraSurucusu.h"
#include "support/TestDonemi.h"

namespace {

using mvx::ui::Answer;
namespace st = SabitTanimlar;

TEST(TazminatTipi, KeepsTheEightLettersAndMakesAnythingElseP) {
  const struct {
    const char* girilen;
    const char* saklanan;
  } durumlar[] = {{"P", "P"}, {"O", "O"}, {"T", "T"}, {"A", "A"}, {"B", "B"}, {"E", "E"}, {"G", "G"},
                  {"C", "C"}, {" o ", "O"}, {"X", "P"}, {"", "P"}, {"Tutar", "T"}, {"1", "P"}};
  for (const auto& d : durumlar)
    EXPECT_EQ(st::TazminatTipi(QString::fromUtf8(d.girilen)), QString::fromUtf8(d.saklanan)) << d.girilen;
}

TEST(DegerSutunu, PointsRatesAndAmountsByTheLetter) {
  const struct {
    const char* tip;
    const char* sutun;
  } durumlar[] = {{"P", "Sb_Puan"}, {"E", "Sb_Puan"}, {"G", "Sb_Puan"}, {"C", "Sb_Puan"}, {"O", "Sb_Oran"},
                  {"A", "Sb_Oran"}, {"T", "Sb_Tutar"}, {"B", "Sb_Tutar"}, {"", "Sb_Tutar"}};
  for (const auto& d : durumlar) EXPECT_EQ(st::DegerSutunu(QString::fromLatin1(d.tip)), QString::fromLatin1(d.sutun));
}

class TazminatIsimleriTest : public mvx::test::TanimlarFixture {
 protected:
  static constexpr int kAy = 3;

  void SetUp() override {
    TanimlarFixture::SetUp();
    mvx::test::testDonemi().Ay = kAy;
  }
  void kalemEkle(int sira, const QString& ad, const QString& tip = QStringLiteral("T")) {
    bordroDb().execute(QStringLiteral("INSERT INTO Sabit_Tazminat_Isimleri (Sb_Ay, Sb_Taz_Sira, Sb_Tazminat_Adi, Sb_Taz_Tip) "
                                      "VALUES (?, ?, ?, ?)"),
                       {kAy, sira, ad, tip});
  }
  void degerEkle(int sira, const QString& unvan, double tutar) {
    bordroDb().execute(QStringLiteral("INSERT INTO Sabit_UnvanTazminat_Bilgileri (Sb_Ay, Sb_Unvan, Sb_Taz_Sira, Sb_Derece, "
                                      "Sb_Tutar) VALUES (?, ?, ?, 1, ?)"),
                       {kAy, unvan, sira, tutar});
  }
  // The per-title value of the item number, or -1 when there is none.
  double deger(int sira, const QString& unvan) const {
    const QVariant v = bordroDb().lookup(QStringLiteral("SELECT Sb_Tutar FROM Sabit_UnvanTazminat_Bilgileri WHERE "
                                                        "Sb_Ay = ? AND Sb_Unvan = ? AND Sb_Taz_Sira = ?"),
                                         {kAy, unvan, sira});
    return v.isValid() ? v.toDouble() : -1;
  }
  QString ad(int sira) const {
    return bordroDb()
        .lookup(QStringLiteral("SELECT Sb_Tazminat_Adi FROM Sabit_Tazminat_Isimleri WHERE Sb_Ay = ? AND Sb_Taz_Sira = ?"),
                {kAy, sira})
        .toString();
  }
  qint64 kalemSayisi() const {
    return sayi(bordroDb(), QStringLiteral("SELECT COUNT(*) FROM Sabit_Tazminat_Isimleri WHERE Sb_Ay = ?"), {kAy});
  }
  // Items 1..7 stored, each with one per-title value of 100 times its number.
  st::TazminatKalemleri yediKalem() {
    for (int i = 1; i <= 7; ++i) {
      kalemEkle(i, QStringLiteral("KALEM %1").arg(i));
      degerEkle(i, QStringLiteral("ÖĞRETMEN"), 100.0 * i);
    }
    return st::TazminatKalemleriniOku(bordroDb(), kAy);
  }
  static EkranHaklari haklar(bool yazma) { return {true, yazma, QStringLiteral("frmSabit_Tazminat_Isimleri")}; }
};

TEST_F(TazminatIsimleriTest, AMonthWithoutItemsReceivesTheFiveStandardItems) {
  const st::TazminatKalemleri kalemler = st::TazminatKalemleriniOku(bordroDb(), kAy);
  EXPECT_EQ(kalemSayisi(), 5);
  const struct {
    const char* ad;
    const char* tip;
    bool gv, dv, emekli, rapor;
  } beklenen[] = {{"Ek Gösterge", "P", true, true, true, false},
                  {"İş Güçlüğü Puanı", "P", true, true, false, true},
                  {"Hizmet Tazminatı", "O", false, true, false, true},
                  {"Özel Hizmet Tazminat", "O", false, true, false, true},
                  {"O.Hal Tazminatı", "T", false, true, false, true}};
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(i + 1);
    EXPECT_EQ(kalemler[i].ad, QString::fromUtf8(beklenen[i].ad));
    EXPECT_EQ(kalemler[i].tip, QString::fromUtf8(beklenen[i].tip));
    EXPECT_EQ(kalemler[i].gelirVergisi, beklenen[i].gv);
    EXPECT_EQ(kalemler[i].damgaVergisi, beklenen[i].dv);
    EXPECT_EQ(kalemler[i].emekliKesintisi, beklenen[i].emekli);
    EXPECT_EQ(kalemler[i].raporKesintisi, beklenen[i].rapor);
    EXPECT_EQ(kalemler[i].eskiSira, i + 1);
  }
  EXPECT_TRUE(kalemler[5].ad.isEmpty());
  EXPECT_EQ(kalemler[5].eskiSira, 0);
}

TEST_F(TazminatIsimleriTest, ItemsOneAndTwoKeepTheirNamesAndOtherLettersBecomeP) {
  st::TazminatKalemleri kalemler = st::TazminatKalemleriniOku(bordroDb(), kAy);
  kalemler[0].ad = QStringLiteral("BAŞKA");
  kalemler[1].tip = QStringLiteral("T");
  kalemler[5].ad = QStringLiteral("  YENİ KALEM ");
  kalemler[5].tip = QStringLiteral("x");
  kalemler[5].izinSiniri = QStringLiteral("12");
  kalemler[5].izinKesintiOrani = QStringLiteral("2,5");
  const st::TazminatListeleri listeler = st::TazminatKalemleriniYaz(bordroDb(), kAy, kalemler);
  EXPECT_EQ(ad(1), QStringLiteral("Ek Gösterge"));
  EXPECT_EQ(ad(2), QStringLiteral("İş Güçlüğü Puanı"));
  EXPECT_EQ(ad(6), QStringLiteral("YENİ KALEM"));
  EXPECT_EQ(bordroDb().lookup(QStringLiteral("SELECT Sb_Taz_Tip || '/' || Sb_Taz_Izin_Sinir || '/' || Sb_Taz_Izin_Kes_Oran "
                                             "FROM Sabit_Tazminat_Isimleri WHERE Sb_Ay = ? AND Sb_Taz_Sira = 6"),
                              {kAy}),
            QVariant(QStringLiteral("P/12/2.5")));
  EXPECT_EQ(listeler.adlar.size(), 10);
  EXPECT_EQ(listeler.adlar[5], QStringLiteral("YENİ KALEM"));
  EXPECT_EQ(listeler.tipler[1], QStringLiteral("P"));
  EXPECT_EQ(kalemler[5].eskiSira, 6);
}

TEST_F(TazminatIsimleriTest, ClearingANameDeletesTheItemButKeepsItsValues) {
  st::TazminatKalemleri kalemler = yediKalem();
  kalemler[6].ad.clear();
  st::TazminatKalemleriniYaz(bordroDb(), kAy, kalemler);
  EXPECT_EQ(kalemSayisi(), 6);
  EXPECT_EQ(deger(7, QStringLiteral("ÖĞRETMEN")), 700);
  EXPECT_EQ(kalemler[6].eskiSira, 0);
}

TEST_F(TazminatIsimleriTest, MovedItemsTakeTheirPerTitleValuesAlong) {
  struct Tasima {
    const char* ad;
    std::vector<std::pair<int, int>> tasimalar;  // (from row, to row), applied to the grid in order
  };
  const Tasima durumlar[] = {
      {"to an empty row", {{6, 9}}},
      {"two items trading places", {{6, 7}, {7, 6}}},
      {"three items in a ring", {{3, 4}, {4, 5}, {5, 3}}},
  };
  for (const Tasima& d : durumlar) {
    SCOPED_TRACE(d.ad);
    bordroDb().execute(QStringLiteral("DELETE FROM Sabit_Tazminat_Isimleri"));
    bordroDb().execute(QStringLiteral("DELETE FROM Sabit_UnvanTazminat_Bilgileri"));
    const st::TazminatKalemleri eski = yediKalem();
    st::TazminatKalemleri kalemler = eski;
    for (auto [kaynak, hedef] : d.tasimalar) kalemler[hedef - 1] = eski[kaynak - 1];
    for (auto [kaynak, hedef] : d.tasimalar)
      if (std::none_of(d.tasimalar.begin(), d.tasimalar.end(), [k = kaynak](auto t) { return t.second == k; }))
        kalemler[kaynak - 1] = st::TazminatKalemi{};
    st::TazminatKalemleriniYaz(bordroDb(), kAy, kalemler);
    for (auto [kaynak, hedef] : d.tasimalar) {
      EXPECT_EQ(ad(hedef), QStringLiteral("KALEM %1").arg(kaynak));
      EXPECT_EQ(deger(hedef, QStringLiteral("ÖĞRETMEN")), 100.0 * kaynak) << kaynak << "->" << hedef;
      EXPECT_EQ(kalemler[hedef - 1].eskiSira, hedef);
    }
    EXPECT_EQ(sayi(bordroDb(), QStringLiteral("SELECT COUNT(*) FROM Sabit_UnvanTazminat_Bilgileri")), 7);
  }
}

TEST_F(TazminatIsimleriTest, ValuesLeftByADeletedItemNeverMergeWithAnItemMovingIn) {
  st::TazminatKalemleri kalemler = yediKalem();
  degerEkle(9, QStringLiteral("MÜDÜR"), 999);  // left behind by an item 9 deleted earlier
  kalemler[8] = kalemler[5];
  kalemler[5] = {};
  st::TazminatKalemleriniYaz(bordroDb(), kAy, kalemler);
  EXPECT_EQ(deger(9, QStringLiteral("ÖĞRETMEN")), 600);
  EXPECT_EQ(deger(9, QStringLiteral("MÜDÜR")), -1);
}

TEST_F(TazminatIsimleriTest, TheTemplatesJanuaryItemsReplaceTheMonths) {
  // A template of its own in the program folder, where templates are looked for first.
  const QString sablon = yol(QStringLiteral("Bordro.mdx"));
  ASSERT_TRUE(QFile::copy(sablonYolu(QStringLiteral("BORDRO.MDX")), sablon));
  QFile::setPermissions(sablon, QFile::ReadOwner | QFile::WriteOwner);
  kurulumSablonuYap();  // the test folder's templates stand for installed ones
  {
    auto t = mvx::db::Database::open(QStringLiteral("sablonTest"), sablon);
    t.execute(QStringLiteral("DELETE FROM Sabit_Tazminat_Isimleri"));  // the shipped items give way to these
    t.execute(QStringLiteral("INSERT INTO Sabit_Tazminat_Isimleri (Sb_Ay, Sb_Taz_Sira, Sb_Taz_Kodu, Sb_Tazminat_Adi, "
                             "Sb_Taz_Tip, Sb_Gv_Dahil) VALUES (1, 1, 'EG', 'Ek Gösterge', 'P', -1), "
                             "(1, 4, NULL, 'Makam Tazminatı', 'O', 0), (2, 5, NULL, 'Şubat', 'T', 0)"));
    mvx::db::Database::close(QStringLiteral("sablonTest"));
  }
  yediKalem();
  st::SablonTazminatlariniYukle(bordroDb(), kAy);
  EXPECT_EQ(kalemSayisi(), 2);
  EXPECT_EQ(ad(4), QStringLiteral("Makam Tazminatı"));
  EXPECT_EQ(bordroDb().lookup(QStringLiteral("SELECT Sb_Taz_Kodu FROM Sabit_Tazminat_Isimleri WHERE Sb_Ay = ? AND "
                                             "Sb_Taz_Sira = 1"),
                              {kAy}),
            QVariant(QStringLiteral("EG")));
}

TEST_F(TazminatIsimleriTest, ATemplateWithoutJanuaryItemsGivesTheStandardOnes) {
  const QString sablon = yol(QStringLiteral("BORDRO.MDX"));
  ASSERT_TRUE(QFile::copy(sablonYolu(QStringLiteral("BORDRO.MDX")), sablon));
  QFile::setPermissions(sablon, QFile::ReadOwner | QFile::WriteOwner);
  kurulumSablonuYap();  // the test folder's templates stand for installed ones
  {
    auto t = mvx::db::Database::open(QStringLiteral("sablonTest"), sablon);
    t.execute(QStringLiteral("DELETE FROM Sabit_Tazminat_Isimleri WHERE Sb_Ay = 1"));
    mvx::db::Database::close(QStringLiteral("sablonTest"));
  }
  yediKalem();
  st::SablonTazminatlariniYukle(bordroDb(), kAy);
  EXPECT_EQ(kalemSayisi(), 5);
  EXPECT_EQ(ad(5), QStringLiteral("O.Hal Tazminatı"));
}

// The shipped template carries the five standard items in every calendar month.
TEST_F(TazminatIsimleriTest, TheShippedTemplatesItemsAreTheStandardFive) {
  yediKalem();
  st::SablonTazminatlariniYukle(bordroDb(), kAy);
  const st::TazminatKalemleri beklenen = st::VarsayilanTazminatKalemleri();
  const st::TazminatKalemleri okunan = st::TazminatKalemleriniOku(bordroDb(), kAy);
  for (int sira = 1; sira <= 10; ++sira) {
    SCOPED_TRACE(sira);
    EXPECT_EQ(okunan[size_t(sira - 1)].ad, beklenen[size_t(sira - 1)].ad);
    EXPECT_EQ(okunan[size_t(sira - 1)].tip, beklenen[size_t(sira - 1)].tip);
    EXPECT_EQ(okunan[size_t(sira - 1)].gelirVergisi, beklenen[size_t(sira - 1)].gelirVergisi);
    EXPECT_EQ(okunan[size_t(sira - 1)].damgaVergisi, beklenen[size_t(sira - 1)].damgaVergisi);
    EXPECT_EQ(okunan[size_t(sira - 1)].emekliKesintisi, beklenen[size_t(sira - 1)].emekliKesintisi);
    EXPECT_EQ(okunan[size_t(sira - 1)].raporKesintisi, beklenen[size_t(sira - 1)].raporKesintisi);
  }
  const mvx::db::Database sablon = mvx::db::Database::open(QStringLiteral("sevkedilen"), sablonYolu(QStringLiteral("BORDRO.MDX")),
                                                           mvx::db::OpenMode::ReadOnly);
  EXPECT_EQ(sablon.lookup(QStringLiteral("SELECT COUNT(*) FROM Sabit_Tazminat_Isimleri WHERE Sb_Ay BETWEEN 1 AND 12")).toInt(), 60);
  mvx::db::Database::close(QStringLiteral("sevkedilen"));
}

TEST_F(TazminatIsimleriTest, AMissingTemplateChangesNothing) {
  yediKalem();
  genelmodule::SablonKlasorleriniAyarla(QStringList{yol(QStringLiteral("yok"))});
  EXPECT_THROW(st::SablonTazminatlariniYukle(bordroDb(), kAy), std::runtime_error);
  EXPECT_EQ(kalemSayisi(), 7);
}

// ---- the screen ---------------------------------------------------------------------------------

TEST_F(TazminatIsimleriTest, TheScreenShowsTheItemsOnTheirRowsWithItemsOneAndTwoLocked) {
  kalemEkle(1, QStringLiteral("Ek Gösterge"), QStringLiteral("P"));
  kalemEkle(8, QStringLiteral("SEKİZİNCİ"), QStringLiteral("O"));
  frmSabit_Tazminat_Isimleri form(haklar(true));
  const mvx::grid::Sheet& s = form.grid().sheet();
  EXPECT_EQ(s.maxRows(), 10);
  EXPECT_EQ(s.text(8, 2), QStringLiteral("SEKİZİNCİ"));
  EXPECT_EQ(s.text(8, 11), QStringLiteral("8"));
  EXPECT_TRUE(s.isLocked(1, 10));
  EXPECT_TRUE(s.isLocked(2, 3));
  EXPECT_FALSE(s.isLocked(2, 9));
  EXPECT_FALSE(s.isLocked(3, 2));
  EXPECT_TRUE(s.isColHidden(11));
  EXPECT_FALSE(form.findChild<QPushButton*>(QStringLiteral("CmdSave"))->isEnabled());
}

TEST_F(TazminatIsimleriTest, SavingRefreshesTheEnginesListsAndRefusesWithoutTheRight) {
  st::TazminatListeleri bildirilen;
  const auto onceki = st::TazminatListesiKancasiKaydet([&](const st::TazminatListeleri& l) { bildirilen = l; });
  {
    frmSabit_Tazminat_Isimleri form(haklar(false));
    form.grid().sheet().setText(6, 2, QStringLiteral("YENİ"));
    answers().answer(Answer::Ok);
    EXPECT_FALSE(form.Kaydet());
    EXPECT_EQ(answers().messages().back().request.text, mvx::ui::kWriteRefusalText);
    EXPECT_EQ(kalemSayisi(), 0);
    EXPECT_TRUE(bildirilen.adlar.isEmpty());
  }
  frmSabit_Tazminat_Isimleri form(haklar(true));
  form.grid().sheet().setText(6, 2, QStringLiteral("YENİ"));
  form.grid().sheet().setText(6, 3, QStringLiteral("Z"));
  EXPECT_TRUE(form.Kaydet());
  EXPECT_EQ(kalemSayisi(), 6);
  EXPECT_EQ(form.grid().sheet().text(6, 3), QStringLiteral("P"));
  EXPECT_EQ(form.grid().sheet().text(6, 11), QStringLiteral("6"));
  ASSERT_EQ(bildirilen.adlar.size(), 10);
  EXPECT_EQ(bildirilen.adlar[5], QStringLiteral("YENİ"));
  EXPECT_EQ(bildirilen.tipler[4], QStringLiteral("T"));
  st::TazminatListesiKancasiKaydet(onceki);
}

TEST_F(TazminatIsimleriTest, DefaultsAskFirstThenShowTheTemplatesItems) {
  yediKalem();
  frmSabit_Tazminat_Isimleri form(haklar(true));
  answers().answer(Answer::No);
  form.VarsayilanYukle();
  EXPECT_EQ(kalemSayisi(), 7);
  answers().answer(Answer::Yes);
  form.VarsayilanYukle();
  EXPECT_EQ(answers().messages().back().request.text,
            QStringLiteral("Varsayılan Tazminat Tanımlarını yüklemek istediğinizden emin misiniz?"));
  EXPECT_EQ(kalemSayisi(), 5);
  EXPECT_EQ(form.grid().sheet().text(6, 2), QString());
  EXPECT_EQ(form.grid().sheet().text(5, 2), QStringLiteral("O.Hal Tazminatı"));
}

}  // namespace

namespace {

TEST_F(TazminatIsimleriTest, WithoutTheWriteRightAnEmptyMonthShowsTheStandardItemsWithoutStoringThem) {
  frmSabit_Tazminat_Isimleri form(haklar(false));
  EXPECT_EQ(form.grid().sheet().text(3, 2), QStringLiteral("Hizmet Tazminatı"));
  EXPECT_EQ(form.grid().sheet().text(3, 11), QString());
  EXPECT_EQ(kalemSayisi(), 0);
  EXPECT_TRUE(form.close());  // nothing to ask: nothing could be stored
  EXPECT_TRUE(answers().messages().empty());
}

}  // namespace

namespace {

// The leave deduction rate keeps the places its column holds: a stored 12,125 is shown so and
// saved back unchanged, and a rate typed with three places is stored with them.
TEST_F(TazminatIsimleriTest, TheLeaveDeductionRateKeepsItsDecimalsThroughTheGrid) {
  kalemEkle(3, QStringLiteral("Özel Hizmet"), QStringLiteral("O"));
  kalemEkle(4, QStringLiteral("Makam"), QStringLiteral("T"));
  bordroDb().execute(QStringLiteral("UPDATE Sabit_Tazminat_Isimleri SET Sb_Taz_Izin_Kes_Oran = 12.125 WHERE Sb_Taz_Sira = 3"));
  frmSabit_Tazminat_Isimleri form(haklar(true));
  mvx::grid::GridView& g = form.grid();
  EXPECT_EQ(g.sheet().displayText(3, 10), "12,125");
  mvx::test::hucreyeYaz(g, 4, 10, QStringLiteral("0,375"));
  EXPECT_EQ(g.sheet().displayText(4, 10), "0,375");
  EXPECT_TRUE(form.Kaydet());
  const auto oran = [&](int sira) {
    return bordroDb()
        .lookup(QStringLiteral("SELECT Sb_Taz_Izin_Kes_Oran FROM Sabit_Tazminat_Isimleri WHERE Sb_Ay = ? AND Sb_Taz_Sira = ?"),
                {kAy, sira})
        .toDouble();
  };
  EXPECT_DOUBLE_EQ(oran(3), 12.125) << "saved back unchanged";
  EXPECT_DOUBLE_EQ(oran(4), 0.375);
}

}  // namespace

// ---- the month change while the screen is open --------------------------------------------------

namespace {

// The screen opened from the menu on month 3 with an edit, then the month menu to 4: the edit is
// asked about first (Cancel keeps the month, Yes saves it into month 3, No drops it), and after
// the change the screen shows month 4's items, so that a save writes month 4's own items and
// never month 3's into month 4.
TEST_F(TazminatIsimleriTest, AMonthChangeAsksFirstAndTheScreenShowsTheNewMonth) {
  const auto ekle = [&](int ay, int sira, const QString& ad) {
    bordroDb().execute(QStringLiteral("INSERT INTO Sabit_Tazminat_Isimleri (Sb_Ay, Sb_Taz_Sira, Sb_Tazminat_Adi, Sb_Taz_Tip) "
                                      "VALUES (?, ?, ?, 'T')"),
                       {ay, sira, ad});
  };
  const auto adi = [&](int ay, int sira) {
    return bordroDb()
        .lookup(QStringLiteral("SELECT Sb_Tazminat_Adi FROM Sabit_Tazminat_Isimleri WHERE Sb_Ay = ? AND Sb_Taz_Sira = ?"),
                {ay, sira})
        .toString();
  };
  SabitTanimlar::EkranlariKaydet();
  for (const Answer cevap : {Answer::Cancel, Answer::No, Answer::Yes}) {
    SCOPED_TRACE(int(cevap));
    bordroDb().execute(QStringLiteral("DELETE FROM Sabit_Tazminat_Isimleri"));
    ekle(3, 6, QStringLiteral("MART KALEMİ"));
    ekle(4, 6, QStringLiteral("NİSAN KALEMİ"));
    ASSERT_TRUE(CalismaDonemi::AyDegistir(mvx::test::testDonemi(), 3));
    QWidget anaPencere;
    ASSERT_EQ(Kabuk::EkranAc(QStringLiteral("frmSabit_Tazminat_Isimleri"), {}, haklar(true), false, &anaPencere),
              Kabuk::AcilisSonucu::Acildi);
    auto* form = anaPencere.findChild<frmSabit_Tazminat_Isimleri*>();
    ASSERT_TRUE(form);
    ASSERT_EQ(form->grid().sheet().text(6, 2), QStringLiteral("MART KALEMİ"));
    mvx::test::hucreyeYaz(form->grid(), 7, 2, QStringLiteral("YENİ KALEM"));

    answers().answer(cevap);
    if (cevap == Answer::Cancel) answers().answer(Answer::Ok);  // the month was not changed, said
    const bool degisti = mvx::test::anaPencereAyi(4);
    ASSERT_EQ(answers().messages().size(), cevap == Answer::Cancel ? 2u : 1u) << "the screen is asked about its edit";
    EXPECT_EQ(degisti, cevap != Answer::Cancel);
    EXPECT_EQ(adi(3, 7), cevap == Answer::Yes ? QStringLiteral("YENİ KALEM") : QString()) << "saved into the month shown";
    EXPECT_EQ(adi(4, 7), QString()) << "never into the new month";
    if (cevap == Answer::Cancel) {
      EXPECT_EQ(durum().AktifAy, 3);
      EXPECT_EQ(form->grid().sheet().text(7, 2), QStringLiteral("YENİ KALEM"));
      form->findChild<mvx::ui::FormBehavior*>()->setChanged(false);
    } else {
      // The new month's items; a save now writes them into it.
      EXPECT_EQ(durum().AktifAy, 4);
      EXPECT_EQ(form->grid().sheet().text(6, 2), QStringLiteral("NİSAN KALEMİ"));
      EXPECT_EQ(form->grid().sheet().text(7, 2), QString());
      mvx::test::hucreyeYaz(form->grid(), 8, 2, QStringLiteral("NİSANIN YENİSİ"));
      ASSERT_TRUE(form->Kaydet());
      EXPECT_EQ(adi(4, 6), QStringLiteral("NİSAN KALEMİ")) << "month 3's items never reach month 4";
      EXPECT_EQ(adi(4, 8), QStringLiteral("NİSANIN YENİSİ"));
      EXPECT_EQ(adi(3, 6), QStringLiteral("MART KALEMİ"));
      EXPECT_EQ(adi(3, 8), QString());
    }
    answers().clear();
  }
}

}  // namespace
