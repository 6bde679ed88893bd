// Duty definitions: the group editor's save, removal and bulk extra payment, the values of all 13
// columns, the health-staff list's locks and its save after the group's highest number, and the
// write right of both screens.

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>

#include "TanimlarFixture.h"
#include "constants/GorevTanimlari.h"
#include "constants/tanimlar/frmGorevTanimlari.h"
#include "constants/tanimlar/frmGorevTanimlariSaglikPersoneli.h"
#include "platform/grid/view/GridView.h"
#include "platform/ui/FormBehavior.h"
#include "platform/ui/TestDriver.h"
#include "support/IzgaraSurucusu.h"

namespace {

using mvx::ui::Answer;
using GridViewRef = mvx::grid::GridView&;
namespace st = SabitTanimlar;

class GorevTanimlariTest : public mvx::test::TanimlarFixture {
 protected:
  void gorevEkle(int grup, int sira, const QString& unvan, double tutar = 0) {
    sabitDb().execute(QStringLiteral("INSERT INTO GorevTanimlari (GorevGrubu, GorevSiraNo, GorevKodu, GorevTanimi, "
                                     "SozlesmeliPersonelTutari) VALUES (?, ?, ?, ?, ?)"),
                      {grup, sira, unvan, unvan, tutar});
  }
  // "title:number" of the group's duties in their order.
  QStringList grup(int g) const {
    QStringList s;
    for (auto c = sabitDb().query(QStringLiteral("SELECT GorevKodu, GorevSiraNo FROM GorevTanimlari WHERE GorevGrubu = ? "
                                                 "ORDER BY GorevSiraNo, GorevKodu"),
                                  {g});
         c.next();)
      s << c.value(0).toString() + u':' + c.value(1).toString();
    return s;
  }
  static st::GorevSatiri satir(const QString& unvan, double taban) {
    st::GorevSatiri g;
    g.gorevTanimi = unvan;
    g.maliyeKodu = unvan.left(3);
    for (int i = 0; i < 10; ++i) g.degerler[i] = taban + i + 0.5;
    return g;
  }
  static EkranHaklari haklar(bool yazma) { return {true, yazma, QStringLiteral("frmGorevTanimlari")}; }
};

TEST_F(GorevTanimlariTest, SavingRemovesAndRenumbersWithEveryColumnKept) {
  gorevEkle(2, 1, QStringLiteral("BAŞKA GRUP"));
  QList<st::GorevSatiri> satirlar;
  for (int i = 1; i <= 5; ++i) satirlar << satir(QStringLiteral("UNVAN %1").arg(i), 10.0 * i);
  satirlar.insert(2, st::GorevSatiri{});  // an empty row between them
  satirlar.removeAt(3);                   // the third title leaves
  EXPECT_EQ(st::GorevleriKaydet(sabitDb(), 1, satirlar), 4);
  EXPECT_EQ(grup(1), (QStringList{"UNVAN 1:1", "UNVAN 2:2", "UNVAN 4:3", "UNVAN 5:4"}));
  EXPECT_EQ(grup(2), QStringList{"BAŞKA GRUP:1"});

  const QList<st::GorevSatiri> okunan = st::GorevleriOku(sabitDb(), 1);
  ASSERT_EQ(okunan.size(), 4);
  EXPECT_EQ(okunan[2].gorevKodu, QStringLiteral("UNVAN 4"));
  EXPECT_EQ(okunan[2].maliyeKodu, QStringLiteral("UNV"));
  for (int i = 0; i < 10; ++i) EXPECT_DOUBLE_EQ(okunan[2].degerler[i], 40.0 + i + 0.5) << "column " << 4 + i;
}

TEST_F(GorevTanimlariTest, AGroupWithoutTitlesStaysEmpty) {
  gorevEkle(1, 1, QStringLiteral("ESKİ"));
  EXPECT_EQ(st::GorevleriKaydet(sabitDb(), 1, QList<st::GorevSatiri>(22)), 0);
  EXPECT_TRUE(grup(1).isEmpty());
}

TEST_F(GorevTanimlariTest, ChosenTitlesAreNumberedAfterTheGroupsHighest) {
  gorevEkle(1, 4, QStringLiteral("A"));
  gorevEkle(1, 9, QStringLiteral("B"), 50);
  gorevEkle(2, 1, QStringLiteral("C"), 70);
  st::SecilenGorevleriKaydet(sabitDb(), 1, {{QStringLiteral("C"), 70}, {QStringLiteral("  "), 1}, {QStringLiteral("A"), 25}});
  EXPECT_EQ(grup(1), (QStringList{"B:9", "C:10", "A:11"}));
  EXPECT_EQ(sabitDb().lookup(QStringLiteral("SELECT SozlesmeliPersonelTutari FROM GorevTanimlari WHERE GorevGrubu = 1 "
                                            "AND GorevKodu = 'A'")).toDouble(),
            25.0);
  EXPECT_EQ(grup(2), QStringList{"C:1"});
  EXPECT_TRUE(st::GorevVarMi(sabitDb(), QStringLiteral("c")));
  EXPECT_FALSE(st::GorevVarMi(sabitDb(), QStringLiteral("D'")));
}

// ---- the editor ---------------------------------------------------------------------------------

TEST_F(GorevTanimlariTest, TheEditorShowsTheGroupWithLockedTitlesAndAtLeast22Rows) {
  gorevEkle(1, 2, QStringLiteral("İKİNCİ"));
  gorevEkle(1, 1, QStringLiteral("BİRİNCİ"), 1234.5);
  gorevEkle(2, 1, QStringLiteral("BAŞKA"));
  frmGorevTanimlari form(haklar(true));
  const mvx::grid::Sheet& s = form.grid().sheet();
  EXPECT_EQ(s.maxRows(), 22);
  EXPECT_EQ(s.text(1, 1), QStringLiteral("BİRİNCİ"));
  EXPECT_EQ(s.text(2, 2), QStringLiteral("İKİNCİ"));
  EXPECT_DOUBLE_EQ(s.number(1, 10), 1234.5);
  EXPECT_TRUE(s.isLocked(1, 2));
  EXPECT_FALSE(s.isLocked(3, 2));
  EXPECT_TRUE(s.isColHidden(1));
}

// The supplement columns look like the place of the hardship points; the screen says that the
// salary takes them by title and grade from the constants' allowance values instead.
TEST_F(GorevTanimlariTest, TheEditorSaysWhereTheSalaryTakesTheHardshipPointsFrom) {
  frmGorevTanimlari form(haklar(true));
  form.show();
  auto* not_ = form.findChild<QLabel*>(QStringLiteral("lblZamPuanlari"));
  ASSERT_NE(not_, nullptr);
  EXPECT_TRUE(not_->isVisible());
  EXPECT_EQ(not_->text(), frmGorevTanimlari::kZamPuanlariKaynagi);
  EXPECT_TRUE(not_->text().contains(QStringLiteral("\"Sabit Bilgiler → Tazminat Bilgileri\"")));
  const mvx::grid::Sheet& s = form.grid().sheet();
  for (int sutun = 5; sutun <= 8; ++sutun) {
    // Each supplement column the note names by its heading.
    const QString baslik = s.text(0, sutun).remove(QStringLiteral(" Zammı"));
    EXPECT_TRUE(not_->text().contains(baslik)) << baslik.toStdString();
  }
}

// A duty is typed along its row: Tab goes from cell to cell (past the locked title of a stored
// duty), not out of the grid after the first cell; and the note names the allowances rightly.
TEST_F(GorevTanimlariTest, TabMovesAlongTheRowAndTheNoteSpellsTheAllowances) {
  gorevEkle(1, 1, QStringLiteral("BİRİNCİ"));
  gorevEkle(1, 2, QStringLiteral("İKİNCİ"));
  frmGorevTanimlari form(haklar(true));
  mvx::ui::test::FormDriver f(&form);
  GridViewRef g = form.grid();
  f.focus(QStringLiteral("vspGorevler"));
  ASSERT_TRUE(g.setActiveCell(3, 2));
  f.type(QStringLiteral("Y"));
  f.key(Qt::Key_Tab);
  EXPECT_EQ(g.sheet().text(3, 2), QStringLiteral("Y"));
  EXPECT_EQ(g.activeRow(), 3);
  EXPECT_EQ(g.activeCol(), 3) << "Tab goes on to the next cell";
  EXPECT_TRUE(g.hasFocus()) << "and stays in the grid";
  f.key(Qt::Key_Tab);
  EXPECT_EQ(g.activeCol(), 4);
  f.key(Qt::Key_Tab, Qt::ShiftModifier);
  EXPECT_EQ(g.activeCol(), 3);
  ASSERT_TRUE(g.setActiveCell(1, g.sheet().maxCols()));
  f.key(Qt::Key_Tab);
  EXPECT_EQ(g.activeRow(), 2);
  EXPECT_EQ(g.activeCol(), 3) << "the next row's first open cell: a stored duty's title is locked";

  bool not_ = false;
  for (const QLabel* l : form.findChildren<QLabel*>()) {
    EXPECT_FALSE(l->text().contains(QStringLiteral("Tamzinat"))) << l->text().toStdString();
    not_ = not_ || l->text().contains(QStringLiteral("Tazminat ve personel bilgilerinde"));
  }
  EXPECT_TRUE(not_);
}

TEST_F(GorevTanimlariTest, RemovingATitleAndSavingStoresTheRestInOrder) {
  for (int i = 1; i <= 5; ++i) gorevEkle(1, i, QStringLiteral("G%1").arg(i), i);
  frmGorevTanimlari form(haklar(true));
  form.grid().setActiveCell(3, 2);
  answers().answer(Answer::Yes);
  form.GorevIptal();
  EXPECT_EQ(answers().messages()[0].request.text,
            QStringLiteral("G3 Görev Tanımını İptal Etmek İstediğinizden Emin misiniz?"));
  EXPECT_EQ(answers().messages()[0].request.title, QStringLiteral("Silme İşlemi"));
  EXPECT_EQ(form.grid().sheet().maxRows(), 22);
  EXPECT_EQ(grup(1).size(), 5);  // only a save changes the database
  form.grid().sheet().setText(5, 2, QStringLiteral("YENİ"));
  answers().answer(Answer::Ok);
  EXPECT_TRUE(form.Kaydet());
  EXPECT_EQ(answers().messages().back().request.text, QStringLiteral("Görev tanımları kaydedildi: 5 görev."));
  EXPECT_EQ(grup(1), (QStringList{"G1:1", "G2:2", "G4:3", "G5:4", "YENİ:5"}));
  EXPECT_TRUE(form.grid().sheet().isLocked(5, 2));
}

// A row with values but no title is not stored: the save's note says what it wrote and names the
// row it passed over with what it held; the rows "Aktar" filled and nothing else count as empty.
TEST_F(GorevTanimlariTest, TheSaveNamesTheRowsItPassedOverForWantOfATitle) {
  gorevEkle(1, 1, QStringLiteral("G1"));
  frmGorevTanimlari form(haklar(true));
  mvx::grid::Sheet& s = form.grid().sheet();
  s.setNumber(3, 11, 40);
  s.setText(4, 3, QStringLiteral("M-7"));
  answers().answer(Answer::Ok);
  EXPECT_TRUE(form.Kaydet());
  const auto& not_ = answers().messages().back().request;
  EXPECT_EQ(not_.text, QStringLiteral("Görev tanımları kaydedildi: 1 görev.\n\n"
                                      "Görev tanımı boş olduğu için kaydedilmeyen satırlar:\n"
                                      "3. satır: Ek Ödeme Oranı 40\n"
                                      "4. satır: Maliye Kodu M-7"));
  EXPECT_EQ(not_.icon, mvx::ui::Icon::Warning);

  form.findChild<QLineEdit*>(QStringLiteral("txtEkOdeme"))->setText(QStringLiteral("25"));
  form.Aktar();
  answers().answer(Answer::Ok);
  EXPECT_TRUE(form.Kaydet());
  EXPECT_EQ(answers().messages().back().request.text, QStringLiteral("Görev tanımları kaydedildi: 1 görev."));
  EXPECT_EQ(answers().messages().back().request.icon, mvx::ui::Icon::Information);
}

TEST_F(GorevTanimlariTest, BulkExtraPaymentFillsColumn11OfEveryRow) {
  gorevEkle(1, 1, QStringLiteral("G1"));
  frmGorevTanimlari form(haklar(true));
  form.findChild<QLineEdit*>(QStringLiteral("txtEkOdeme"))->setText(QStringLiteral("1200,5"));
  form.Aktar();
  const mvx::grid::Sheet& s = form.grid().sheet();
  for (int r = 1; r <= s.maxRows(); ++r) EXPECT_DOUBLE_EQ(s.number(r, 11), 1200.5) << r;
  answers().answer(Answer::Ok);
  EXPECT_TRUE(form.Kaydet());
  EXPECT_FLOAT_EQ(float(sabitDb().lookup(QStringLiteral("SELECT EkOdemeGostergesi FROM GorevTanimlari")).toDouble()),
                  1200.5f);
  EXPECT_EQ(grup(1).size(), 1);  // empty rows are not stored
}

TEST_F(GorevTanimlariTest, BothScreensRefuseToSaveWithoutTheWriteRight) {
  gorevEkle(1, 1, QStringLiteral("G1"));
  gorevEkle(2, 1, QStringLiteral("H1"));
  {
    frmGorevTanimlari form(haklar(false));
    form.grid().sheet().setText(2, 2, QStringLiteral("YENİ"));
    answers().answer(Answer::Ok);
    EXPECT_FALSE(form.Kaydet());
  }
  {
    frmGorevTanimlariSaglikPersoneli form(haklar(false));
    form.TumunuIsaretle(true);
    answers().answer(Answer::Ok);
    EXPECT_FALSE(form.Kaydet());
  }
  ASSERT_EQ(answers().messages().size(), 2u);
  for (const auto& m : answers().messages()) EXPECT_EQ(m.request.text, mvx::ui::kWriteRefusalText);
  EXPECT_EQ(grup(1), QStringList{"G1:1"});
}

TEST_F(GorevTanimlariTest, TheHealthStaffListLocksStoredTitlesAndCopiesTheTickedOnes) {
  gorevEkle(1, 3, QStringLiteral("HEMŞİRE"), 100);
  gorevEkle(2, 1, QStringLiteral("EBE"), 200);
  frmGorevTanimlariSaglikPersoneli form(haklar(true));
  const mvx::grid::Sheet& s = form.grid().sheet();
  ASSERT_EQ(s.maxRows(), 2);
  for (int r = 1; r <= 2; ++r) {
    EXPECT_TRUE(s.isLocked(r, 4));
    EXPECT_EQ(s.backColor(r, 2), QColor(255, 255, 215));
  }
  form.TumunuIsaretle(true);
  answers().answer(Answer::Ok);
  EXPECT_TRUE(form.Kaydet());
  EXPECT_EQ(answers().messages().back().request.text, QStringLiteral("Seçilen bilgileriniz kaydedilmiştir."));
  EXPECT_EQ(grup(1), (QStringList{"HEMŞİRE:4", "EBE:5"}));
  EXPECT_FALSE(s.isTicked(1, 4));  // locked and unticked again
}

}  // namespace

namespace {

// Rates and points typed with decimals into the duty grid keep the places their columns hold: a
// stored 12,125 is shown so and saved back unchanged, and so is a typed 47,375. The contract
// amount keeps two places.
TEST_F(GorevTanimlariTest, RatesAndPointsKeepTheirDecimalsThroughTheGrid) {
  gorevEkle(1, 1, QStringLiteral("G1"));
  sabitDb().execute(QStringLiteral("UPDATE GorevTanimlari SET OyakKesintiOrani = 12.125 WHERE GorevKodu = 'G1'"));
  frmGorevTanimlari form(haklar(true));
  mvx::grid::GridView& g = form.grid();
  EXPECT_EQ(g.sheet().displayText(1, 4), "12,125");
  mvx::test::hucreyeYaz(g, 1, 5, QStringLiteral("47,375"));
  mvx::test::hucreyeYaz(g, 1, 11, QStringLiteral("0,5"));
  EXPECT_EQ(g.sheet().displayText(1, 5), "47,375");
  EXPECT_EQ(g.sheet().displayText(1, 11), "0,50");
  answers().answer(Answer::Ok);
  EXPECT_TRUE(form.Kaydet());
  const auto deger = [&](const char* sutun) {
    return sabitDb().lookup(QStringLiteral("SELECT %1 FROM GorevTanimlari WHERE GorevKodu = 'G1'").arg(QLatin1String(sutun)))
        .toDouble();
  };
  EXPECT_DOUBLE_EQ(deger("OyakKesintiOrani"), 12.125) << "saved back unchanged";
  EXPECT_DOUBLE_EQ(deger("IsGucluguZammiPuani"), 47.375);
  EXPECT_FLOAT_EQ(float(deger("EkOdemeGostergesi")), 0.5f);
}

// The columns stay where they are while the officer works: typing a new duty and saving it moves
// no column, so the next value typed goes into the column under the pointer.
TEST_F(GorevTanimlariTest, SavingMovesNoColumnOfTheGrid) {
  gorevEkle(1, 1, QStringLiteral("ÖĞRETMEN"), 0);
  frmGorevTanimlari form(haklar(true));
  form.show();
  QApplication::processEvents();
  mvx::grid::GridView& g = form.grid();
  const auto yerler = [&] {
    QList<int> l;
    for (int c = 0; c < g.sheet().maxCols(); ++c) l << g.horizontalHeader()->sectionPosition(c) << g.columnWidth(c);
    return l;
  };
  const QList<int> once = yerler();
  mvx::test::hucreyeYaz(g, 2, 2, QStringLiteral("SÖZLEŞMELİ TEKNİK ÖĞRETMEN (MESLEKİ VE TEKNİK EĞİTİM)"));
  mvx::test::hucreyeYaz(g, 2, 10, QStringLiteral("1234567,89"));
  mvx::test::hucreyeYaz(g, 2, 11, QStringLiteral("2200"));
  QApplication::processEvents();
  EXPECT_EQ(yerler(), once) << "typing";
  answers().answer(Answer::Ok);
  EXPECT_TRUE(form.Kaydet());
  QApplication::processEvents();
  EXPECT_EQ(yerler(), once) << "saving";
}

}  // namespace
