// The enforcement offices' screen: a click shows an office, edits ask before another is shown, a
// new office is typed and saved, the rename panel renames list and files, and nothing changes
// without the write right.
#include "EkranSurucusu.h"
#include "KesintiVerisi.h"

#include <QGroupBox>
#include <QLineEdit>

#include "common/durum/Durum.h"
#include "deductions/IcraDaireleri.h"
#include "deductions/ekran/Frm_IcraDairesi_Tanimlama.h"
#include "platform/grid/view/GridView.h"
#include "platform/ui/FormBehavior.h"

namespace icradairesiekrani_testleri {

using mvx::ui::Answer;

// Runs the office definition form against a database seeded with two offices and checks both what
// the form shows and what is stored. Each test builds the form with a write or a read right,
// drives it by control name through a FormDriver, and reads the stored list back through adlar().
// Replies to message boxes are queued with answers() before the action that raises them, so that
// order must be kept.
class IcraDairesiEkrani : public mvx::test::KesintiVerisi {
 protected:
  void SetUp() override {
    KesintiVerisi::SetUp();
    IcraDaireleri::Kaydet(sabit(), {}, {QStringLiteral("ANKARA 1. İCRA"), QStringLiteral("06001"), {}, {}, {}});
    IcraDaireleri::Kaydet(sabit(), {}, {QStringLiteral("BURSA 1. İCRA"), QStringLiteral("16001"), {}, {}, {}});
  }
  // Joins the stored offices as name/code in the order Oku returns them, so one string comparison
  // covers names, codes, count and order.
  QString adlar() const {
    QStringList l;
    for (const auto& d : IcraDaireleri::Oku(sabit())) l << d.adi + u'/' + d.kodu;
    return l.join(u',');
  }
};

TEST_F(IcraDairesiEkrani, EditsAskBeforeAnotherOfficeIsShownANewOneIsSavedAndTheListFollows) {
  Frm_IcraDairesi_Tanimlama f(kesinti_test::yazabilir(QStringLiteral("Frm_IcraDairesi_Tanimlama")));
  mvx::ui::test::FormDriver surucu(&f);
  EXPECT_EQ(f.windowTitle(), "İCRA DAİRESİ TANIMİAMA");
  // TXT_KODU holds the office's name, while Text1 holds its code; the name is locked for an
  // existing office.
  EXPECT_EQ(surucu.get<QLineEdit>("TXT_KODU").text(), "ANKARA 1. İCRA");
  EXPECT_TRUE(surucu.get<QLineEdit>("TXT_KODU").isReadOnly());
  surucu.typeInto("Text1", "06999");
  auto& grid = surucu.get<mvx::grid::GridView>("SPR_DETAY");
  answers().answer(Answer::Cancel);
  grid.setActiveCell(2, 1);
  EXPECT_EQ(answers().messages().back().request.text, Frm_IcraDairesi_Tanimlama::kKayitSorusu);
  EXPECT_EQ(surucu.get<QLineEdit>("Text1").text(), "06999") << "Cancel stays on the office";
  answers().answer(Answer::Yes);
  // The same move is repeated, now answered Yes: 06999 is stored for ANKARA before BURSA is shown.
  grid.setActiveCell(2, 1);
  EXPECT_EQ(surucu.get<QLineEdit>("TXT_KODU").text(), "BURSA 1. İCRA");
  EXPECT_EQ(adlar(), "ANKARA 1. İCRA/06999,BURSA 1. İCRA/16001");

  surucu.click("Command2_0");
  EXPECT_FALSE(surucu.get<QLineEdit>("TXT_KODU").isReadOnly());
  surucu.typeInto("TXT_KODU", "ADANA 3. İCRA");
  surucu.typeInto("Text1", "01003");
  surucu.click("Command2_3");
  // ADANA was saved last yet comes first, so the list is sorted and not in order of entry.
  EXPECT_EQ(adlar(), "ADANA 3. İCRA/01003,ANKARA 1. İCRA/06999,BURSA 1. İCRA/16001");
  EXPECT_EQ(grid.sheet().maxRows(), 3);
  EXPECT_EQ(surucu.get<QLineEdit>("TXT_KODU").text(), "ADANA 3. İCRA");

  // The new office is still the one shown, so the confirmed delete removes ADANA and leaves the
  // other two.
  answers().answer(Answer::Yes);
  surucu.click("Command2_2");
  EXPECT_EQ(adlar(), "ANKARA 1. İCRA/06999,BURSA 1. İCRA/16001");
}

TEST_F(IcraDairesiEkrani, TheRenamePanelRenamesTheOfficeAndItsFiles) {
  // The file stores the office by its name, so a rename has to change this row as well as the
  // office list.
  icraEkle(1, 1, 1, QStringLiteral("İcra"), true, {{"Per_Icra_Dairesi", "ANKARA 1. İCRA"}});
  Frm_IcraDairesi_Tanimlama f(kesinti_test::yazabilir(QStringLiteral("Frm_IcraDairesi_Tanimlama")));
  mvx::ui::test::FormDriver surucu(&f);
  surucu.click("CMD_KOD_DEGISTIR");
  ASSERT_TRUE(f.Frame14()->isVisible());
  EXPECT_EQ(surucu.get<QLineEdit>("Eski_kodu").text(), "ANKARA 1. İCRA");
  // A name of blanks only counts as empty and is refused.
  f.findChild<QLineEdit*>(QStringLiteral("Yeni_Kodu"))->setText(QStringLiteral("  "));
  answers().answer(Answer::Ok);
  f.AdDegistir();
  EXPECT_EQ(answers().messages().back().request.text, "Adı Sahası Boş Geçilemez!");
  f.findChild<QLineEdit*>(QStringLiteral("Yeni_Kodu"))->setText(QStringLiteral("ANKARA 11. İCRA"));
  ASSERT_TRUE(f.AdDegistir());
  EXPECT_FALSE(f.Frame14()->isVisible());
  EXPECT_EQ(adlar(), "ANKARA 11. İCRA/06001,BURSA 1. İCRA/16001");
  // No WHERE is needed, as this test adds a single file.
  EXPECT_EQ(bordro().lookup(QStringLiteral("SELECT Per_Icra_Dairesi FROM Personel_Icra")).toString(), "ANKARA 11. İCRA");
  EXPECT_EQ(surucu.get<QLineEdit>("TXT_KODU").text(), "ANKARA 11. İCRA");
  // Pressing the button twice hides the panel again.
  surucu.click("CMD_KOD_DEGISTIR");
  surucu.click("CMD_KOD_DEGISTIR");
  EXPECT_FALSE(f.Frame14()->isVisible());
}

TEST_F(IcraDairesiEkrani, WithoutTheWriteRightNothingIsSavedDeletedOrRenamed) {
  Frm_IcraDairesi_Tanimlama f(kesinti_test::okuyabilir(QStringLiteral("Frm_IcraDairesi_Tanimlama")));
  mvx::ui::test::FormDriver surucu(&f);
  surucu.typeInto("Text1", "0");
  // One Ok for each refused attempt: save, delete and rename.
  answers().answer(Answer::Ok).answer(Answer::Ok).answer(Answer::Ok);
  surucu.click("Command2_3");
  surucu.click("Command2_2");
  f.findChild<QLineEdit*>(QStringLiteral("Yeni_Kodu"))->setText(QStringLiteral("X"));
  // Called directly, without opening the panel, so the refusal must come from the method itself.
  f.AdDegistir();
  for (const auto& m : answers().messages()) EXPECT_EQ(m.request.text, mvx::ui::kWriteRefusalText);
  EXPECT_EQ(adlar(), "ANKARA 1. İCRA/06001,BURSA 1. İCRA/16001");
  // The typed 0 is still unsaved, so No is queued for the question on closing.
  answers().answer(Answer::No);
  f.close();
}

}  // namespace icradairesiekrani_testleri
