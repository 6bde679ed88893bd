// The reference-code editor on the fixture's shared database, driven offscreen.

#include <gtest/gtest.h>

#include <QPushButton>

#include "TanimlarFixture.h"
#include "platform/grid/view/GridView.h"
#include "platform/ui/FormBehavior.h"
#include "platform/ui/TestDriver.h"
#include "shell/tanimlar/BilgiTanimlama.h"

namespace {

using mvx::grid::GridView;
using mvx::ui::Answer;
using mvx::ui::test::FormDriver;

// Fixture that opens the editor on three known codes in two groups. Tests act through the driver
// or through yaz, then compare the grid with the stored rows. The two differ until a save, which
// is what most of them check.
class BilgiTanimlamaTest : public mvx::test::TanimlarFixture {
 protected:
  void SetUp() override {
    TanimlarFixture::SetUp();
    // Added out of order on purpose: "Sınıflar" before "Branş", and code 3 before code 1. The
    // sorted lists expected later must then come from the editor and not from the order of
    // insertion.
    tanimEkle(QStringLiteral("Sınıflar"), 2, QStringLiteral("Sağlık"));
    tanimEkle(QStringLiteral("Branş"), 3, QStringLiteral("Fizik"));
    tanimEkle(QStringLiteral("Branş"), 1, QStringLiteral("Türkçe"));
  }
  // Opens the editor with the entry right and the given write right. The driver keeps a plain
  // pointer to the form, so the accessors below are only usable while the returned form lives, and
  // each call replaces the driver.
  std::unique_ptr<Bilgi_Tanimlama> ac(bool yazma) {
    auto form = std::make_unique<Bilgi_Tanimlama>(EkranHaklari{true, yazma, {}});
    surucu_ = std::make_unique<FormDriver>(form.get());
    return form;
  }
  GridView& gruplar() { return surucu_->get<GridView>(QStringLiteral("spreadKod")); }
  GridView& kodlar() { return surucu_->get<GridView>(QStringLiteral("spreadKodAciklama")); }
  QPushButton& dugme(const char* ad) { return surucu_->get<QPushButton>(QString::fromLatin1(ad)); }
  // A cell typed by the user: the grid reports the change as it does for an edit.
  void yaz(int satir, int sutun, const QString& metin) {
    kodlar().sheet().setText(satir, sutun, metin);
    // Setting the text on the sheet does not stand for a user's edit; the signal is what lets the
    // form notice it. The signal takes the column first, the reverse of this method's arguments.
    emit kodlar().cellChanged(sutun, satir);
  }
  QStringList gridSatirlari() {
    // Rows count from 1. Each becomes "code=text", so an empty row reads "=".
    QStringList l;
    for (int r = 1; r <= kodlar().sheet().maxRows(); ++r)
      l << kodlar().sheet().text(r, 1) + u'=' + kodlar().sheet().text(r, 2);
    return l;
  }
  std::unique_ptr<FormDriver> surucu_;
};

TEST_F(BilgiTanimlamaTest, OpensWithTheGroupsAndTheFirstGroupsCodesAndAnEmptyRow) {
  auto form = ac(true);
  EXPECT_EQ(form->windowTitle(), QStringLiteral("Bilgi Tanımlama - OCAK/2026"));
  ASSERT_EQ(gruplar().sheet().maxRows(), 2);
  EXPECT_EQ(gruplar().sheet().text(1, 1), QStringLiteral("Branş"));
  EXPECT_EQ(gruplar().sheet().text(2, 1), QStringLiteral("Sınıflar"));
  EXPECT_EQ(form->aktifGrup(), QStringLiteral("Branş"));
  // Ordered by code, with one empty row at the end ready for a new entry. That makes row 3 the
  // place where the following tests type.
  EXPECT_EQ(gridSatirlari(), (QStringList{QStringLiteral("1=Türkçe"), QStringLiteral("3=Fizik"), QStringLiteral("=")}));
  EXPECT_FALSE(dugme("cmdKayit").isEnabled());
  EXPECT_FALSE(form->davranis().isChanged());
  // The text limit depends on the group: 20 characters here, 30 for "Ayrılma" in the defaults
  // test.
  EXPECT_EQ(kodlar().sheet().format(1, 2).maxLength, 20);

  gruplar().setActiveCell(2, 1);
  EXPECT_EQ(form->aktifGrup(), QStringLiteral("Sınıflar"));
  EXPECT_EQ(gridSatirlari(), (QStringList{QStringLiteral("2=Sağlık"), QStringLiteral("=")}));
}

TEST_F(BilgiTanimlamaTest, SaveWritesTheGroupAndClearsTheChange) {
  auto form = ac(true);
  yaz(3, 1, QStringLiteral("7"));
  yaz(3, 2, QStringLiteral("Kimya"));
  EXPECT_TRUE(dugme("cmdKayit").isEnabled());
  EXPECT_TRUE(form->davranis().isChanged());

  surucu_->click(QStringLiteral("cmdKayit"));
  EXPECT_EQ(grupSatirlari(QStringLiteral("Branş")),
            (QStringList{QStringLiteral("1=Türkçe"), QStringLiteral("3=Fizik"), QStringLiteral("7=Kimya")}));
  EXPECT_FALSE(dugme("cmdKayit").isEnabled());
  EXPECT_FALSE(form->davranis().isChanged());
  EXPECT_TRUE(answers().messages().empty());
}

TEST_F(BilgiTanimlamaTest, DuplicateCodesAreRefusedAndTheChangeStaysPending) {
  auto form = ac(true);
  // Codes are compared as numbers, so "01" clashes with the 1 in the first row. The message names
  // both rows, 1 and 3, and nothing of the group is written.
  yaz(3, 1, QStringLiteral("01"));
  yaz(3, 2, QStringLiteral("Tekrar"));
  answers().answer(Answer::Ok);
  surucu_->click(QStringLiteral("cmdKayit"));

  ASSERT_EQ(answers().messages().size(), 1u);
  const auto& m = answers().messages().front().request;
  EXPECT_EQ(m.text, QStringLiteral("1.satırdaki Tanım kodu ile 3.satırdaki Tanım kodu aynı."));
  EXPECT_EQ(m.title, QStringLiteral("Uyarı  (Mükerrer kod girişi)"));
  EXPECT_EQ(m.icon, mvx::ui::Icon::Critical);
  EXPECT_EQ(grupSatirlari(QStringLiteral("Branş")), (QStringList{QStringLiteral("1=Türkçe"), QStringLiteral("3=Fizik")}));
  EXPECT_TRUE(dugme("cmdKayit").isEnabled());
  EXPECT_TRUE(form->davranis().isChanged());
  EXPECT_EQ(gridSatirlari().at(2), QStringLiteral("1=Tekrar"));  // the code cell keeps the number
}

TEST_F(BilgiTanimlamaTest, EmptyRowsAndCodeZeroDoNotBlockASave) {
  auto form = ac(true);
  surucu_->click(QStringLiteral("cmdSatirEkle"));  // a second empty row
  // Zero is a real code and is stored, unlike a blank one. Of the four rows in the grid three are
  // saved, and the remaining empty row is skipped without a message.
  yaz(3, 1, QStringLiteral("0"));
  yaz(3, 2, QStringLiteral("Sıfır"));
  ASSERT_EQ(kodlar().sheet().maxRows(), 4);
  surucu_->click(QStringLiteral("cmdKayit"));
  EXPECT_TRUE(answers().messages().empty());
  EXPECT_EQ(grupSatirlari(QStringLiteral("Branş")),
            (QStringList{QStringLiteral("0=Sıfır"), QStringLiteral("1=Türkçe"), QStringLiteral("3=Fizik")}));
}

TEST_F(BilgiTanimlamaTest, RowsAreInsertedAtTheActiveRowAndDeleted) {
  auto form = ac(true);
  // The new row takes place 2 and pushes "Fizik" down to 3, so insertion is before the active row.
  kodlar().setActiveCell(2, 1);
  surucu_->click(QStringLiteral("cmdSatirEkle"));
  EXPECT_EQ(gridSatirlari(), (QStringList{QStringLiteral("1=Türkçe"), QStringLiteral("="), QStringLiteral("3=Fizik"),
                                          QStringLiteral("=")}));
  EXPECT_TRUE(form->davranis().isChanged());
  EXPECT_FALSE(dugme("cmdKayit").isEnabled());  // adding a row alone does not offer the save

  kodlar().setActiveCell(1, 1);
  surucu_->click(QStringLiteral("cmdSatirSil"));
  EXPECT_EQ(gridSatirlari().first(), QStringLiteral("="));
  // Unlike an added blank row, a deletion changes what would be stored, so it does offer the save.
  // The stored group keeps only code 3.
  EXPECT_TRUE(dugme("cmdKayit").isEnabled());
  surucu_->click(QStringLiteral("cmdKayit"));
  EXPECT_EQ(grupSatirlari(QStringLiteral("Branş")), QStringList{QStringLiteral("3=Fizik")});
}

TEST_F(BilgiTanimlamaTest, EnterOnTheLastCellAddsARowNumberedAsItsCode) {
  auto form = ac(true);
  // Keys go to the focused widget, so the grid needs the focus before Enter is sent.
  surucu_->focus(QStringLiteral("spreadKodAciklama"));
  kodlar().setActiveCell(3, 2);
  surucu_->key(Qt::Key_Return);
  ASSERT_EQ(kodlar().sheet().maxRows(), 4);
  // Row 4 gets 4 as its suggested code, and the cursor moves to its first column so that entry can
  // continue there.
  EXPECT_EQ(kodlar().sheet().text(4, 1), QStringLiteral("4"));
  EXPECT_EQ(kodlar().activeRow(), 4);
  EXPECT_EQ(kodlar().activeCol(), 1);

  // The same while the last cell is being edited: the typed text is kept.
  kodlar().setActiveCell(4, 2);
  kodlar().setEditMode(true);
  ASSERT_TRUE(kodlar().editMode());
  surucu_->type(QStringLiteral("Kimya"));
  // Enter must first take over the open editor's text and only then add the row; in the other
  // order "Kimya" would be lost.
  surucu_->key(Qt::Key_Return);
  ASSERT_EQ(kodlar().sheet().maxRows(), 5);
  EXPECT_EQ(kodlar().sheet().text(4, 2), QStringLiteral("Kimya"));
  EXPECT_EQ(kodlar().sheet().text(5, 1), QStringLiteral("5"));
  EXPECT_TRUE(form->davranis().isChanged());
}

TEST_F(BilgiTanimlamaTest, WithoutTheWriteRightNothingChanges) {
  auto form = ac(false);
  // One answer for each refusal: three buttons in the loop and the save afterwards.
  for (int i = 0; i < 4; ++i) answers().answer(Answer::Ok);
  for (const char* ad : {"cmdSatirEkle", "cmdSatirSil", "cmdVarsayilan"}) surucu_->click(QString::fromLatin1(ad));
  // Cleared by hand so that the close at the end starts from an unchanged form and has no reason
  // to ask.
  form->davranis().setChanged(false);
  dugme("cmdKayit").setEnabled(true);  // even a save offered by mistake is refused
  surucu_->click(QStringLiteral("cmdKayit"));

  ASSERT_EQ(answers().messages().size(), 4u);
  for (const auto& m : answers().messages()) {
    EXPECT_EQ(m.request.text, mvx::ui::kWriteRefusalText);
    EXPECT_EQ(m.request.icon, mvx::ui::Icon::Warning);
  }
  EXPECT_EQ(gridSatirlari().size(), 3);
  EXPECT_TRUE(kodlar().sheet().isLocked(1, 2));
  EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Tanimlamalar")), 3);
  form->close();
  EXPECT_FALSE(form->isVisible());
  EXPECT_EQ(answers().messages().size(), 4u);  // leaving asks nothing
}

TEST_F(BilgiTanimlamaTest, LeavingWithChangesAsksTheSaveQuestion) {
  struct Vaka {
    Answer cevap;
    bool acik;
    int satirSayisi;
  };
  // Cancel keeps the form open and No closes it, both leaving two stored rows. Yes closes it after
  // storing the third.
  for (const Vaka& d : {Vaka{Answer::Cancel, true, 2}, Vaka{Answer::No, false, 2}, Vaka{Answer::Yes, false, 3}}) {
    SCOPED_TRACE(int(d.cevap));
    answers().clear();
    auto form = ac(true);
    yaz(3, 1, QStringLiteral("5"));
    yaz(3, 2, QStringLiteral("Tarih"));
    answers().answer(d.cevap);
    surucu_->click(QStringLiteral("cmdCikis"));
    ASSERT_EQ(answers().messages().size(), 1u);
    EXPECT_EQ(answers().messages().front().request.text, QStringLiteral("YAPILAN DEGİŞİKLİKLER KAYIT EDİLSİN Mİ?"));
    EXPECT_EQ(answers().messages().front().request.buttons, mvx::ui::Buttons::YesNoCancel);
    EXPECT_EQ(form->isVisible(), d.acik);
    EXPECT_EQ(grupSatirlari(QStringLiteral("Branş")).size(), d.satirSayisi);
    // Takes the stored code out again, so that a case placed after this one would still find two
    // codes and its empty row at 3.
    if (d.cevap == Answer::Yes) sabit().execute(QStringLiteral("DELETE FROM Tanimlamalar WHERE T_Tanim_Kod = 5"));
  }
}

TEST_F(BilgiTanimlamaTest, AnotherGroupWithUnsavedChangesAsksFirst) {
  auto form = ac(true);
  yaz(3, 1, QStringLiteral("5"));
  yaz(3, 2, QStringLiteral("Tarih"));
  answers().answer(Answer::Cancel);
  // Cancel has to undo the move in the group list: the old group stays current and the typed row
  // stays in the grid.
  gruplar().setActiveCell(2, 1);
  EXPECT_EQ(form->aktifGrup(), QStringLiteral("Branş"));
  EXPECT_EQ(gridSatirlari().at(2), QStringLiteral("5=Tarih"));

  answers().answer(Answer::Yes);
  // With Yes the old group is written before the new one is loaded, as loading replaces the rows
  // in the grid.
  gruplar().setActiveCell(2, 1);
  EXPECT_EQ(form->aktifGrup(), QStringLiteral("Sınıflar"));
  EXPECT_EQ(grupSatirlari(QStringLiteral("Branş")).size(), 3);
  EXPECT_FALSE(form->davranis().isChanged());
}

TEST_F(BilgiTanimlamaTest, DefaultsAreLoadedAfterTheQuestion) {
  auto form = ac(true);
  answers().answer(Answer::No);
  surucu_->click(QStringLiteral("cmdVarsayilan"));
  EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Tanimlamalar")), 3);

  answers().answer(Answer::Yes);
  surucu_->click(QStringLiteral("cmdVarsayilan"));
  const auto& soru = answers().messages().back().request;
  EXPECT_EQ(soru.text, QStringLiteral("Varsayılan değerler kaydediliyor. Devam etmek istediğinizden emin misiniz?"));
  EXPECT_EQ(soru.title, QStringLiteral("Mavrolix"));
  // 36 rows in total and not 39, so the three rows from SetUp are not kept on top of the defaults.
  // The four numbers match the four groups expected next.
  EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Tanimlamalar")), 11 + 22 + 1 + 2);
  EXPECT_EQ(gruplar().sheet().maxRows(), 4);
  EXPECT_EQ(form->aktifGrup(), QStringLiteral("Ayrılma"));
  // The 22 codes of the group plus the empty row at the end.
  EXPECT_EQ(kodlar().sheet().maxRows(), 23);
  EXPECT_EQ(kodlar().sheet().format(1, 2).maxLength, 30);
}

}  // namespace
