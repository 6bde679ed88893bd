// The title-by-allowance grid: the value column chosen by the allowance letter, what a cell edit,
// the save and the copy write, the titles list and the key moves.

#include <QLabel>

#include "IzgaraTestDestegi.h"
#include "platform/ui/FormBehavior.h"
#include "constants/izgara/UnvanTazminat.h"
#include "platform/ui/NumberEdit.h"
#include "support/SablonluProgram.h"
#include "support/TestDonemi.h"

namespace {

using namespace SabitIzgara;
using izgara_test::hucreyeYaz;

TEST(HarfinDegerSutunu, ChoosesPointsRatesOrAmounts) {
  for (const char* h : {"P", "E", "G", "C", "p"}) EXPECT_EQ(HarfinDegerSutunu(QString::fromLatin1(h)), DegerSutunu::Puan) << h;
  for (const char* h : {"O", "A", "B"}) EXPECT_EQ(HarfinDegerSutunu(QString::fromLatin1(h)), DegerSutunu::Oran) << h;
  for (const char* h : {"T", "", "X"}) EXPECT_EQ(HarfinDegerSutunu(QString::fromLatin1(h)), DegerSutunu::Tutar) << h;
  EXPECT_EQ(DegerSutunuBicimi(DegerSutunu::Oran).ondalik, 0);
  EXPECT_EQ(DegerSutunuBicimi(DegerSutunu::Tutar).ondalik, 2);
}

TEST(UnvanIzgarasiTusHedefi, RunsDownTheGradesOfOneAllowanceThenTheNext) {
  struct Durum {
    int tus, satir, sutun;
    std::optional<HucreKonumu> hedef;
  } durumlar[] = {
      {Qt::Key_Up, 1, 1, HucreKonumu{20, 10}},   {Qt::Key_Return, 20, 10, HucreKonumu{1, 1}},
      {Qt::Key_Down, 20, 3, HucreKonumu{1, 4}},  {Qt::Key_Enter, 5, 2, HucreKonumu{6, 2}},
      {Qt::Key_Up, 1, 4, HucreKonumu{20, 3}},    {Qt::Key_Down, 5, 2, std::nullopt},
      {Qt::Key_Up, 5, 4, std::nullopt},          {Qt::Key_Left, 20, 4, std::nullopt},
  };
  for (const Durum& d : durumlar)
    EXPECT_EQ(UnvanIzgarasiTusHedefi(d.tus, d.satir, d.sutun), d.hedef) << d.tus << " " << d.satir << "," << d.sutun;
}

class UnvanTazminatTest : public mvx::test::SablonluProgram {
 protected:
  void SetUp() override {
    SablonluProgram::SetUp();
    mvx::test::testDonemi().Ay = 3;
    mvx::test::testDonemi().GorevGrubu = QStringLiteral("7");
    sabit().execute(QStringLiteral("DELETE FROM GorevTanimlari WHERE GorevGrubu = 7"));
    int sira = 0;
    for (const char* kod : {"ÖĞRETMEN", " ", "MÜDÜR"})
      sabit().execute(QStringLiteral("INSERT INTO GorevTanimlari (GorevGrubu, GorevSiraNo, GorevKodu) VALUES (7, ?, ?)"),
                      {++sira, QString::fromUtf8(kod)});
    bordro().execute(QStringLiteral("DELETE FROM Sabit_Tazminat_Isimleri WHERE Sb_Ay = 3"));
    int taz = 0;
    for (auto [ad, tip] : {std::pair{"Ek Gösterge", "P"}, {"Özel Hizmet", "O"}, {"Makam", "T"}, {"Yan Ödeme", "B"}})
      bordro().execute(QStringLiteral("INSERT INTO Sabit_Tazminat_Isimleri (Sb_Ay, Sb_Taz_Sira, Sb_Tazminat_Adi, "
                                      "Sb_Taz_Tip) VALUES (3, ?, ?, ?)"),
                       {++taz, QString::fromUtf8(ad), QString::fromLatin1(tip)});
  }
  void deger(const QString& unvan, int sira, int derece, double puan, double oran, double tutar, int ay = 3) {
    bordro().execute(QStringLiteral("INSERT INTO Sabit_UnvanTazminat_Bilgileri (Sb_Ay, Sb_Unvan, Sb_Taz_Sira, "
                                    "Sb_Derece, Sb_Puan, Sb_Oran, Sb_Tutar) VALUES (?, ?, ?, ?, ?, ?, ?)"),
                     {ay, unvan, sira, derece, puan, oran, tutar});
  }
  QVariant oku(const char* sutun, const QString& unvan, int sira, int derece, int ay = 3) const {
    return bordro().lookup(QStringLiteral("SELECT %1 FROM Sabit_UnvanTazminat_Bilgileri WHERE Sb_Ay = ? AND "
                                          "Sb_Unvan = ? AND Sb_Taz_Sira = ? AND Sb_Derece = ?")
                               .arg(QLatin1String(sutun)),
                           {ay, unvan, sira, derece});
  }
  qint64 satirSayisi(int ay, int sira) const {
    return sayi(bordro(), QStringLiteral("SELECT COUNT(*) FROM Sabit_UnvanTazminat_Bilgileri WHERE Sb_Ay = ? AND "
                                         "Sb_Taz_Sira = ?"),
                {ay, sira});
  }
};

TEST_F(UnvanTazminatTest, ReadsEachColumnFromTheValueColumnOfItsLetter) {
  deger(QStringLiteral("ÖĞRETMEN"), 1, 1, 3600, 5, 7);
  deger(QStringLiteral("ÖĞRETMEN"), 2, 1, 9, 40, 9);
  deger(QStringLiteral("ÖĞRETMEN"), 3, 2, 0, 0, 1250.5);
  deger(QStringLiteral("ÖĞRETMEN"), 4, 3, 1, 35, 1);
  deger(QStringLiteral("ÖĞRETMEN"), 1, 25, 800, 0, 0);  // beyond the grades: not shown
  deger(QStringLiteral("ÖĞRETMEN"), 1, 4, 0, 0, 0);     // all zero: empty
  deger(QStringLiteral("MÜDÜR"), 1, 1, 4800, 0, 0);

  UnvanTazminatPaneli panel(izgara_test::yazabilir());
  panel.yukle(3);
  EXPECT_EQ(panel.gorevler().sheet().maxRows(), 2) << "a blank duty code is no title";
  EXPECT_EQ(panel.unvan(), "ÖĞRETMEN");
  EXPECT_EQ(panel.findChild<QLabel*>("lblGorev")->text(), "ÖĞRETMEN");
  EXPECT_EQ(panel.tablo().text(0, 0), kKoseMetni);
  EXPECT_EQ(panel.tablo().text(0, 1), "Ek Gösterge (P)");
  EXPECT_EQ(panel.tablo().text(0, 5), "");
  EXPECT_EQ(panel.tablo().text(1, 1), "3600");
  EXPECT_EQ(panel.tablo().text(1, 2), "40");
  EXPECT_EQ(panel.tablo().text(2, 3), "1.250,50");
  EXPECT_EQ(panel.tablo().text(3, 4), "35") << "letter B reads the rate";
  EXPECT_EQ(panel.tablo().text(4, 1), "");
  EXPECT_EQ(panel.tablo().text(20, 1), "");

  panel.unvanSec(QStringLiteral("MÜDÜR"));
  EXPECT_EQ(panel.tablo().text(1, 1), "4800");
  EXPECT_EQ(panel.tablo().text(2, 3), "");
}

TEST_F(UnvanTazminatTest, ACellEditWritesTwentyGradesOfEveryHeadedColumnAtOnce) {
  deger(QStringLiteral("ÖĞRETMEN"), 4, 3, 7, 35, 7);
  UnvanTazminatPaneli panel(izgara_test::yazabilir());
  panel.yukle(3);
  int degisiklik = 0;
  QObject::connect(&panel, &SabitIzgarasi::changed, [&] { ++degisiklik; });

  hucreyeYaz(panel.izgara(), 5, 4, QStringLiteral("12"));

  for (int sira = 1; sira <= 4; ++sira) EXPECT_EQ(satirSayisi(3, sira), 20) << sira;
  EXPECT_EQ(satirSayisi(3, 5), 0) << "a column without heading is not written by the edit";
  EXPECT_EQ(oku("Sb_Oran", QStringLiteral("ÖĞRETMEN"), 4, 5).toDouble(), 12);
  EXPECT_EQ(oku("Sb_Oran", QStringLiteral("ÖĞRETMEN"), 4, 3).toDouble(), 35);
  EXPECT_EQ(oku("Sb_Puan", QStringLiteral("ÖĞRETMEN"), 4, 3).toDouble(), 0) << "the other values are zeroed";
  EXPECT_EQ(degisiklik, 0) << "stored at once: the screen is not changed";
  EXPECT_TRUE(answers().messages().empty());
}

TEST_F(UnvanTazminatTest, TheSaveWritesEveryCellAndTheCopyTheHeadedColumns) {
  deger(QStringLiteral("ÖĞRETMEN"), 1, 1, 3600, 5, 7);
  UnvanTazminatPaneli panel(izgara_test::yazabilir());
  panel.yukle(3);

  panel.kaydet(3);
  for (int sira = 1; sira <= 10; ++sira) EXPECT_EQ(satirSayisi(3, sira), 20) << sira;
  EXPECT_EQ(oku("Sb_Oran", QStringLiteral("ÖĞRETMEN"), 1, 1).toDouble(), 5) << "the save sets only the letter's column";

  panel.aylaraKaydet(4);
  for (int sira = 1; sira <= 4; ++sira) EXPECT_EQ(satirSayisi(4, sira), 20) << sira;
  EXPECT_EQ(satirSayisi(4, 5), 0);
  EXPECT_EQ(oku("Sb_Puan", QStringLiteral("ÖĞRETMEN"), 1, 1, 4).toDouble(), 3600);
  EXPECT_EQ(oku("Sb_Oran", QStringLiteral("ÖĞRETMEN"), 1, 1, 4).toDouble(), 0);
}

TEST_F(UnvanTazminatTest, RefusedEditsGoBackAndWriteNothing) {
  deger(QStringLiteral("ÖĞRETMEN"), 3, 2, 0, 0, 1250.5);
  struct Durum {
    bool yazma;
    QString yazilan;
    QString mesaj;
  } durumlar[] = {{false, QStringLiteral("99"), mvx::ui::kWriteRefusalText},
                  {true, QStringLiteral("1.5"), mvx::ui::NumberEdit::kMisreadText},
                  {true, QStringLiteral("1,234"), mvx::ui::NumberEdit::kInvalidText}};
  for (const Durum& d : durumlar) {
    answers().clear();
    answers().answer(mvx::ui::Answer::Ok);
    UnvanTazminatPaneli panel(d.yazma ? izgara_test::yazabilir() : izgara_test::okuyabilir());
    panel.yukle(3);
    hucreyeYaz(panel.izgara(), 2, 3, d.yazilan);
    EXPECT_EQ(panel.tablo().text(2, 3), "1.250,50") << d.yazilan.toStdString();
    EXPECT_EQ(satirSayisi(3, 3), 1) << d.yazilan.toStdString();
    ASSERT_EQ(answers().messages().size(), 1u) << d.yazilan.toStdString();
    EXPECT_EQ(answers().messages()[0].request.text, d.mesaj);
  }
}

TEST_F(UnvanTazminatTest, EnterInTheTitlesListGoesToTheFirstCell) {
  UnvanTazminatPaneli panel(izgara_test::yazabilir());
  panel.yukle(3);
  mvx::ui::test::showActive(&panel);
  panel.gorevler().setFocus();
  panel.gorevler().setActiveCell(2, 1);
  EXPECT_EQ(panel.unvan(), "MÜDÜR") << "moving in the list shows that title";
  mvx::ui::test::sendKey(&panel.gorevler(), Qt::Key_Return);
  EXPECT_EQ(panel.izgara().activeRow(), 1);
  EXPECT_EQ(panel.izgara().activeCol(), 1);
  EXPECT_TRUE(panel.izgara().hasFocus());
}

TEST_F(UnvanTazminatTest, ArrowsAndEnterInTheGridFollowTheGradeRule) {
  UnvanTazminatPaneli panel(izgara_test::yazabilir());
  panel.yukle(3);
  mvx::ui::test::showActive(&panel);
  panel.izgara().setFocus();
  ASSERT_TRUE(panel.izgara().setActiveCell(1, 1));
  mvx::ui::test::sendKey(&panel.izgara(), Qt::Key_Up);
  EXPECT_EQ(std::pair(panel.izgara().activeRow(), panel.izgara().activeCol()), std::pair(20, 10));
  mvx::ui::test::sendKey(&panel.izgara(), Qt::Key_Return);
  EXPECT_EQ(std::pair(panel.izgara().activeRow(), panel.izgara().activeCol()), std::pair(1, 1));
  mvx::ui::test::sendKey(&panel.izgara(), Qt::Key_Return);
  EXPECT_EQ(std::pair(panel.izgara().activeRow(), panel.izgara().activeCol()), std::pair(2, 1));

  // Enter that ends an edit on the last grade also moves on to the next allowance.
  ASSERT_TRUE(panel.izgara().setActiveCell(20, 3));
  panel.izgara().setEditMode(true);
  mvx::ui::test::processEvents();
  ASSERT_TRUE(panel.izgara().editMode());
  mvx::ui::test::sendKey(QApplication::focusWidget(), Qt::Key_Return);
  mvx::ui::test::processEvents();
  EXPECT_EQ(std::pair(panel.izgara().activeRow(), panel.izgara().activeCol()), std::pair(1, 4));
}

}  // namespace

namespace {

// A rate or point typed with decimals keeps them: the grid shows them and the cell edit and the
// save store them; a whole number shows without places.
TEST_F(UnvanTazminatTest, RatesAndPointsKeepTheDecimalsTyped) {
  struct Durum {
    int sutun;  // 1 points (P), 2 rate (O), 4 rate (B)
    QString yazilan;
    QString gosterilen;
    const char* deger;
    double saklanan;
  } durumlar[] = {
      {2, QStringLiteral("47,5"), QStringLiteral("47,5"), "Sb_Oran", 47.5},
      {4, QStringLiteral("12,25"), QStringLiteral("12,25"), "Sb_Oran", 12.25},
      {2, QStringLiteral("0,7590"), QStringLiteral("0,759"), "Sb_Oran", 0.759},
      {1, QStringLiteral("1.250,125"), QStringLiteral("1250,125"), "Sb_Puan", 1250.125},
      {2, QStringLiteral("95"), QStringLiteral("95"), "Sb_Oran", 95},
  };
  for (const Durum& d : durumlar) {
    UnvanTazminatPaneli panel(izgara_test::yazabilir());
    panel.yukle(3);
    hucreyeYaz(panel.izgara(), 7, d.sutun, d.yazilan);
    EXPECT_EQ(panel.tablo().text(7, d.sutun), d.gosterilen) << d.yazilan.toStdString();
    EXPECT_DOUBLE_EQ(oku(d.deger, QStringLiteral("ÖĞRETMEN"), d.sutun, 7).toDouble(), d.saklanan)
        << "the cell edit stores " << d.yazilan.toStdString();
    panel.kaydet(4);
    EXPECT_DOUBLE_EQ(oku(d.deger, QStringLiteral("ÖĞRETMEN"), d.sutun, 7, 4).toDouble(), d.saklanan)
        << "the save stores " << d.yazilan.toStdString();

    UnvanTazminatPaneli yeniden(izgara_test::yazabilir());
    yeniden.yukle(3);
    EXPECT_EQ(yeniden.tablo().text(7, d.sutun), d.gosterilen) << "read back " << d.yazilan.toStdString();
  }
  EXPECT_TRUE(answers().messages().empty());
}

TEST_F(UnvanTazminatTest, ARateWithMorePlacesThanItsColumnHoldsIsRefused) {
  answers().answer(mvx::ui::Answer::Ok);
  UnvanTazminatPaneli panel(izgara_test::yazabilir());
  panel.yukle(3);
  hucreyeYaz(panel.izgara(), 7, 2, QStringLiteral("12,34567"));
  EXPECT_EQ(panel.tablo().text(7, 2), "");
  ASSERT_EQ(answers().messages().size(), 1u);
  EXPECT_EQ(answers().messages()[0].request.text, mvx::ui::NumberEdit::kInvalidText);
}

}  // namespace
