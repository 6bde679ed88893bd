// The indicator table: where stored rows show, how an edited cell is stored, the refusals, and
// the default load from the payroll template.

#include <QFile>

#include "IzgaraTestDestegi.h"
#include "platform/ui/FormBehavior.h"
#include "constants/izgara/GostergeTablosu.h"
#include "platform/ui/NumberEdit.h"
#include "support/SablonluProgram.h"
#include "support/TestDonemi.h"

namespace {

using namespace SabitIzgara;
using izgara_test::hucreyeYaz;

class GostergeTablosuTest : public mvx::test::SablonluProgram {
 protected:
  void SetUp() override {
    SablonluProgram::SetUp();
    sablonAylariniBosalt();  // the months are the test's own
    mvx::test::testDonemi().Ay = 3;
  }

  static void satirEkle(const mvx::db::Database& db, int ay, const QString& tip, int derece, int kademe,
                        int gosterge, int ek = 0) {
    db.execute(QStringLiteral("INSERT INTO Sabit_Gosterge_EkGosterge (Sb_Ay, Sb_Tipi, Sb_Derece, Sb_Kademe, "
                              "Sb_Gosterge, Sb_EkGosterge) VALUES (?, ?, ?, ?, ?, ?)"),
               {ay, tip, derece, kademe, gosterge, ek});
  }
  QVariant gosterge(int ay, int derece, int kademe, const char* sutun = "Sb_Gosterge") const {
    return bordro().lookup(QStringLiteral("SELECT %1 FROM Sabit_Gosterge_EkGosterge WHERE Sb_Ay = ? AND "
                                          "Sb_Tipi = 'NORMAL1' AND Sb_Derece = ? AND Sb_Kademe = ?")
                               .arg(QLatin1String(sutun)),
                           {ay, derece, kademe});
  }
  qint64 ayinSatirlari(int ay) const {
    return sayi(bordro(), QStringLiteral("SELECT COUNT(*) FROM Sabit_Gosterge_EkGosterge WHERE Sb_Ay = ?"), {ay});
  }
  // A payroll template in the program folder whose January indicator table is given.
  void sablonHazirla(const std::vector<std::array<int, 3>>& ocakSatirlari) {
    const QString yol = this->yol(QStringLiteral("BORDRO.MDX"));
    ASSERT_TRUE(kopyala(sablonYolu(QStringLiteral("BORDRO.MDX")), yol));
    kurulumSablonuYap();  // the test folder's templates stand for installed ones
    mvx::db::Database sablon = mvx::db::Database::open(QStringLiteral("TestSablonu"), yol);
    sablon.execute(QStringLiteral("DELETE FROM Sabit_Gosterge_EkGosterge"));
    for (const auto& s : ocakSatirlari) satirEkle(sablon, 1, QStringLiteral("NORMAL1"), s[0], s[1], s[2], 9);
    satirEkle(sablon, 1, QStringLiteral("NORMAL2"), 1, 1, 4444);  // another type: never copied
    satirEkle(sablon, 2, QStringLiteral("NORMAL1"), 1, 1, 5555);  // another month: never copied
    mvx::db::Database::close(QStringLiteral("TestSablonu"));
  }
};

TEST(GostergeHucresi, PutsGradesAndStepsOutsideTheTableOnTheLastRowOrColumn) {
  struct Durum {
    int derece, kademe;
    GostergeKonumu beklenen;
  };
  for (const Durum& d : {Durum{1, 1, {1, 1}}, Durum{20, 9, {20, 9}}, Durum{25, 3, {20, 3}}, Durum{0, 0, {20, 9}},
                         Durum{5, 12, {5, 9}}}) {
    EXPECT_EQ(GostergeHucresi(d.derece, d.kademe), d.beklenen) << d.derece << "/" << d.kademe;
  }
}

TEST(GostergeDegeri, RoundsTypedDecimalsToAWholeNumber) {
  EXPECT_EQ(GostergeDegeri(Para::fromRegionalText(u"1500,5").value()), 1501);
  EXPECT_EQ(GostergeDegeri(Para::fromRegionalText(u"1500,49").value()), 1500);
}

TEST_F(GostergeTablosuTest, ShowsOnlyTheMonthsNormalRows) {
  satirEkle(bordro(), 3, QStringLiteral("NORMAL1"), 5, 2, 1500);
  satirEkle(bordro(), 3, QStringLiteral("NORMAL1"), 25, 3, 999);
  satirEkle(bordro(), 3, QStringLiteral("NORMAL2"), 1, 1, 77);
  satirEkle(bordro(), 4, QStringLiteral("NORMAL1"), 1, 2, 55);

  GostergeTablosuPaneli panel(izgara_test::yazabilir());
  panel.yukle(3);
  EXPECT_EQ(panel.tablo().text(5, 2), "1500");
  EXPECT_EQ(panel.tablo().text(20, 3), "999") << "grade 25 lands on the last row";
  EXPECT_EQ(panel.tablo().text(1, 1), "");
  EXPECT_EQ(panel.tablo().text(1, 2), "");
  EXPECT_EQ(panel.tablo().text(0, 3), "3");
  EXPECT_EQ(panel.gostergeler()[4][1], 1500);
  EXPECT_EQ(panel.gostergeler()[0][0], 0) << "an empty cell is 0 for the copy";
}

TEST_F(GostergeTablosuTest, StoresAnEditedCellAtOnceWithoutChangingTheScreen) {
  satirEkle(bordro(), 3, QStringLiteral("NORMAL1"), 7, 1, 1000, 300);
  GostergeTablosuPaneli panel(izgara_test::yazabilir());
  panel.yukle(3);
  int degisiklik = 0;
  QObject::connect(&panel, &SabitIzgarasi::changed, [&] { ++degisiklik; });

  struct Durum {
    int derece, kademe;
    QString yazilan;
    int saklanan;
    int ek;  // the additional indicator after the edit
  } durumlar[] = {{5, 2, QStringLiteral("1500"), 1500, 0},
                  {5, 3, QStringLiteral("1.600"), 1600, 0},
                  {5, 4, QStringLiteral("1500,6"), 1501, 0},
                  {7, 1, QStringLiteral("1100"), 1100, 300}};
  for (const Durum& d : durumlar) {
    hucreyeYaz(panel.izgara(), d.derece, d.kademe, d.yazilan);
    EXPECT_EQ(gosterge(3, d.derece, d.kademe).toInt(), d.saklanan) << d.yazilan.toStdString();
    EXPECT_EQ(gosterge(3, d.derece, d.kademe, "Sb_EkGosterge").toInt(), d.ek) << d.yazilan.toStdString();
  }
  EXPECT_EQ(panel.tablo().text(5, 4), "1501");
  EXPECT_EQ(degisiklik, 0);
  EXPECT_FALSE(panel.degisti());
  EXPECT_TRUE(answers().messages().empty());
}

TEST_F(GostergeTablosuTest, RefusedCellsGoBackToTheirStoredValue) {
  satirEkle(bordro(), 3, QStringLiteral("NORMAL1"), 5, 2, 1200);
  struct Durum {
    bool yazma;
    QString yazilan;
    QString mesaj;
    QString baslik;
  } durumlar[] = {{false, QStringLiteral("1500"), mvx::ui::kWriteRefusalText, kYetkiBasligi},
                  {true, QStringLiteral("12.5"), mvx::ui::NumberEdit::kMisreadText, mvx::ui::NumberEdit::kTitle}};
  for (const Durum& d : durumlar) {
    answers().clear();
    answers().answer(mvx::ui::Answer::Ok);
    GostergeTablosuPaneli panel(d.yazma ? izgara_test::yazabilir() : izgara_test::okuyabilir());
    panel.yukle(3);
    hucreyeYaz(panel.izgara(), 5, 2, d.yazilan);
    EXPECT_EQ(panel.tablo().text(5, 2), "1200") << d.yazilan.toStdString();
    EXPECT_EQ(gosterge(3, 5, 2).toInt(), 1200);
    ASSERT_EQ(answers().messages().size(), 1u);
    EXPECT_EQ(answers().messages()[0].request.text, d.mesaj);
    EXPECT_EQ(answers().messages()[0].request.title, d.baslik);
    EXPECT_EQ(answers().messages()[0].request.icon, mvx::ui::Icon::Warning);
  }
}

TEST_F(GostergeTablosuTest, DefaultsReplaceOnlyTheMonthsNormalRowsByTheTemplatesJanuaryTable) {
  sablonHazirla({{1, 1, 1320}, {2, 3, 1100}});
  satirEkle(bordro(), 3, QStringLiteral("NORMAL1"), 5, 5, 7);
  satirEkle(bordro(), 3, QStringLiteral("EK"), 1, 1, 8);
  satirEkle(bordro(), 4, QStringLiteral("NORMAL1"), 1, 1, 66);
  GostergeTablosuPaneli panel(izgara_test::yazabilir());
  panel.yukle(3);

  answers().answer(mvx::ui::Answer::Ok);
  panel.varsayilanlariYukle();

  ASSERT_EQ(answers().messages().size(), 1u);
  EXPECT_EQ(answers().messages()[0].request.text, kVarsayilanSorusu);
  EXPECT_EQ(answers().messages()[0].request.buttons, mvx::ui::Buttons::OkCancel);
  EXPECT_EQ(ayinSatirlari(3), 3) << "the template's two NORMAL1 rows and the month's other type";
  EXPECT_EQ(sayi(bordro(), QStringLiteral("SELECT Sb_Gosterge FROM Sabit_Gosterge_EkGosterge WHERE Sb_Ay = 3 AND "
                                          "Sb_Tipi = 'EK'")),
            8);
  EXPECT_TRUE(gosterge(3, 5, 5).isNull()) << "the month's own NORMAL1 rows are replaced";
  EXPECT_EQ(gosterge(3, 1, 1).toInt(), 1320);
  EXPECT_EQ(gosterge(3, 2, 3, "Sb_EkGosterge").toInt(), 9);
  EXPECT_EQ(gosterge(4, 1, 1).toInt(), 66) << "another month is left alone";
  EXPECT_EQ(panel.tablo().text(1, 1), "1320");
  EXPECT_EQ(panel.tablo().text(5, 5), "7") << "the grid is not emptied first";
}

TEST_F(GostergeTablosuTest, DefaultsChangeNothingWhenRefusedCancelledOrEmpty) {
  struct Durum {
    const char* ad;
    bool yazma;
    bool sablonSatirli;
    mvx::ui::Answer cevap;
    int mesajSayisi;
  } durumlar[] = {{"no write right", false, true, mvx::ui::Answer::Ok, 1},
                  {"cancelled", true, true, mvx::ui::Answer::Cancel, 1},
                  {"template without January rows", true, false, mvx::ui::Answer::Ok, 1}};
  for (const Durum& d : durumlar) {
    answers().clear();
    sablonHazirla(d.sablonSatirli ? std::vector<std::array<int, 3>>{{1, 1, 1320}} : std::vector<std::array<int, 3>>{});
    bordro().execute(QStringLiteral("DELETE FROM Sabit_Gosterge_EkGosterge"));
    satirEkle(bordro(), 3, QStringLiteral("NORMAL1"), 5, 5, 7);
    satirEkle(bordro(), 3, QStringLiteral("EK"), 1, 1, 8);
    GostergeTablosuPaneli panel(d.yazma ? izgara_test::yazabilir() : izgara_test::okuyabilir());
    panel.yukle(3);
    answers().answer(d.cevap);  // the refusal without the write right, else the question
    panel.varsayilanlariYukle();
    EXPECT_EQ(ayinSatirlari(3), 2) << d.ad;
    EXPECT_EQ(gosterge(3, 5, 5).toInt(), 7) << d.ad;
    EXPECT_EQ(int(answers().messages().size()), d.mesajSayisi) << d.ad;
    if (!d.yazma) {
      EXPECT_EQ(answers().messages()[0].request.text, mvx::ui::kWriteRefusalText);
    }
    QFile::remove(yol(QStringLiteral("BORDRO.MDX")));
  }
}

}  // namespace
