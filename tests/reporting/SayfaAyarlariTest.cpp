// Page settings of the printed lists: what a layout's run reads, and the form that edits them.
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "Destek.h"
#include "common/VeritabaniAc.h"
#include "platform/db/Schema.h"
#include "reporting/ekran/Frm_PageSettings.h"
#include "reporting/SayfaAyarlari.h"
#include "support/ProgramFixture.h"

using mvx::ui::Answer;
using reporting_test::SayfaliListe;

namespace {

// Each case starts with an empty ListeBilgileri. The base SetUp has to run first, because the
// table is created in the SabitDb reached through durum().
class SayfaAyarlariTest : public mvx::test::ProgramFixture {
 protected:
  void SetUp() override {
    ProgramFixture::SetUp();
    reporting_test::listeBilgileriOlustur(durum().SabitDb);
  }
  // The four margins all differ, so a mix-up of sides shows in the comparisons. The last one, 300,
  // is the bottom margin, which has no column in the table.
  static void kendiAyarlari(rpt::Report& r) {
    r.page().paperSize = rpt::A3;
    r.page().margins = {1440, 720, 500, 300};
  }
  // The values a read leaves in the shared state: left, right, top, then paper. SayfaAyarlarOku
  // returns nothing the tests use, so they look here.
  static std::array<qint16, 4> okunan() {
    const Durum& d = durum();
    return {d.SayfaSolBosluk, d.SayfaSagBosluk, d.SayfaUstBosluk, d.SayfaKagitBoyutu};
  }
};

TEST_F(SayfaAyarlariTest, ALayoutWithoutARowReadsItsOwnPaperAndMargins) {
  rpt::Report r(QStringLiteral("ArBankaListesi"));
  kendiAyarlari(r);
  // A row of another layout makes sure the lookup goes by name: its 10 steps would show up as 1000
  // twips.
  reporting_test::listeBilgisiEkle(durum().SabitDb, QStringLiteral("ArBaskaListe"), 10, 10, 10, 2);
  Frm_PageSettings::SayfaAyarlarOku(r);
  EXPECT_EQ(okunan(), (std::array<qint16, 4>{1440, 720, 500, rpt::A3}));

  SayfaAyarlariniUygula(r);
  EXPECT_EQ(r.page().paperSize, rpt::A3);
  EXPECT_EQ(r.page().margins, (rpt::Margins{1440, 720, 500, 300}));
}

// A margin is stored in steps of 100 twips, so 10 becomes 1000 and Null becomes 0. The paper
// column holds an index into the form's list, not a paper number: index 2 gives 9, while 0, -1, 6
// and Null give 0, meaning no paper was chosen. Steps are held to -30..100, so 500 gives 10000 and
// -400 gives -3000.
TEST_F(SayfaAyarlariTest, AStoredRowGivesStepsOfHundredTwipsAndThePaperOfItsListIndex) {
  struct Satir { QVariant sol, sag, ust, kagit; std::array<qint16, 4> beklenen; };
  const Satir satirlar[] = {
      {10, 5, 0, 0, {1000, 500, 0, 0}},
      {-30, 100, 3, -1, {-3000, 10000, 300, 0}},
      {QVariant(), QVariant(), QVariant(), QVariant(), {0, 0, 0, 0}},
      {1, 2, 3, 1, {100, 200, 300, 1}},
      {0, 0, 0, 2, {0, 0, 0, 9}},
      {0, 0, 0, 3, {0, 0, 0, 8}},
      {0, 0, 0, 4, {0, 0, 0, 256}},
      {0, 0, 0, 5, {0, 0, 0, 11}},
      {0, 0, 0, 6, {0, 0, 0, 0}},
      {500, -400, 7, 2, {10000, -3000, 700, 9}},  // outside the form's range: held to it
  };
  for (const Satir& s : satirlar) {
    // Leaves a single row for the layout in each round, so a result cannot come from an earlier
    // case.
    durum().SabitDb.execute(QStringLiteral("DELETE FROM ListeBilgileri"));
    reporting_test::listeBilgisiEkle(durum().SabitDb, QStringLiteral("ArBankaListesi"), s.sol, s.sag, s.ust, s.kagit);
    rpt::Report r(QStringLiteral("ArBankaListesi"));
    kendiAyarlari(r);
    Frm_PageSettings::SayfaAyarlarOku(r);
    EXPECT_EQ(okunan(), s.beklenen) << s.sol.toString().toStdString() << " / " << s.kagit.toString().toStdString();
  }
}

TEST_F(SayfaAyarlariTest, ApplyingSetsPaperOnlyWhenOneWasChosenThenTheThreeMargins) {
  // This local type hides the global Durum inside the test; the function durum() is still reached
  // by its own name.
  struct Durum { int kagitTipi; int sayfa; int yazici; };
  const Durum durumlar[] = {{0, rpt::A3, rpt::A4}, {-1, rpt::A3, rpt::A4}, {5, rpt::A5, rpt::A5}, {4, rpt::Custom, rpt::Custom}};
  for (const Durum& d : durumlar) {
    durum().SabitDb.execute(QStringLiteral("DELETE FROM ListeBilgileri"));
    // The name is stored in lower case while the report's has capitals: the row must be found all
    // the same.
    reporting_test::listeBilgisiEkle(durum().SabitDb, QStringLiteral("arbankalistesi"), 2, 3, -4, d.kagitTipi);
    rpt::Report r(QStringLiteral("ArBankaListesi"));
    kendiAyarlari(r);
    // The printer starts on a paper other than the page's A3, so a case without a chosen paper can
    // show that both kept their own. With index 5 both must become A5.
    r.printer().paperSize = rpt::A4;
    SayfaAyarlariniUygula(r);
    EXPECT_EQ(r.page().paperSize, d.sayfa) << d.kagitTipi;
    EXPECT_EQ(r.printer().paperSize, d.yazici) << d.kagitTipi;
    EXPECT_EQ(r.page().margins, (rpt::Margins{200, 300, -400, 300})) << d.kagitTipi;  // the bottom stays
  }
}

TEST_F(SayfaAyarlariTest, ALayoutKeepsItsOwnSettingsWhenTheTableCannotBeRead) {
  // Here the read itself fails, unlike a table that merely lacks the row. Zeros applied after such
  // a failure would wipe out the layout's own margins.
  mvx::db::dropTable(durum().SabitDb, QStringLiteral("ListeBilgileri"));
  rpt::Report r(QStringLiteral("ArBankaListesi"));
  kendiAyarlari(r);
  SayfaAyarlariniUygula(r);
  EXPECT_EQ(r.page().paperSize, rpt::A3);
  EXPECT_EQ(r.page().margins, (rpt::Margins{1440, 720, 500, 300}));
}

// There are about 567 twips in a centimetre, so 10 steps are 1000 / 567 = 1,76 cm and 100 steps
// are 17,64 cm. The decimal sign is a comma.
TEST(SayfaAyarlari, MarginLabelsShowTheLengthTheStepsReallyGive) {
  const std::pair<int, const char*> durumlar[] = {{10, "10 (1,76 cm)"}, {0, "0 (0,00 cm)"}, {-30, "-30 (-5,29 cm)"},
                                                  {100, "100 (17,64 cm)"}, {1, "1 (0,18 cm)"}};
  for (const auto& [adim, metin] : durumlar) EXPECT_EQ(SayfaAyarlari::boslukEtiketi(adim), QString::fromUtf8(metin));
}

// ---- the form ------------------------------------------------------------------------------------

class SayfaAyarlariFormu : public SayfaAyarlariTest {
 protected:
  void SetUp() override {
    SayfaAyarlariTest::SetUp();
    // No installed template: the program folder's is the one each case gives.
    genelmodule::SablonKlasorleriniAyarla(QStringList{klasor()});  // the test folder stands for the installation
    // Each run of the list applies the stored settings, so its margins after a save tell whether
    // the rerun saw the new row.
    liste.basta = [this] { SayfaAyarlariniUygula(liste); };
    liste.page().paperSize = 5;  // no item of the paper list
    liste.page().margins = {1440, 1450, 1550, 300};
    // Has to be set before show(), which fills the controls from this layout or from its stored
    // row.
    form.Aktif_Liste = &liste;
    form.show();  // fills the controls
  }
  QScrollBar& bosluk(int i) { return *form.findChild<QScrollBar*>(QStringLiteral("hsbBosluk_%1").arg(i)); }
  QLabel& etiket(int i) { return *form.findChild<QLabel*>(QStringLiteral("lblBosluk_%1").arg(i)); }
  QComboBox& kagit() { return *form.findChild<QComboBox*>(QStringLiteral("cboKagitTipi")); }
  QPushButton& dugme(const char* ad) { return *form.findChild<QPushButton*>(QString::fromLatin1(ad)); }
  // Reads the table directly instead of asking the form. The result is empty when the layout has
  // no row.
  std::optional<SayfaAyarlari::ListeSayfaAyari> kayitli(const QString& ad = QStringLiteral("ArDenemeListesi")) {
    return SayfaAyarlari::oku(durum().SabitDb, ad);
  }

  // Takes back the template folders given in SetUp, so that a later test does not inherit them.
  void TearDown() override {
    genelmodule::SablonKlasorleriniAyarla(std::nullopt);
    SayfaAyarlariTest::TearDown();
  }
  // Makes Sabit.mdx in `klasorYolu` with the standard row of the layout.
  static void sablonYap(const QString& klasorYolu) {
    // The file name is in capitals here while the form's message spells it Sabit.mdx, so finding
    // it must not depend on letter case.
    auto sablon = mvx::db::Database::open(QStringLiteral("sablon"), klasorYolu + QStringLiteral("/SABIT.MDX"),
                                          mvx::db::OpenMode::Create);
    reporting_test::listeBilgileriOlustur(sablon);
    reporting_test::listeBilgisiEkle(sablon, QStringLiteral("ArDenemeListesi"), 4, 6, 8, 2);
    // Closes the template by its connection name, so the form meets a finished file that is no
    // longer open here.
    mvx::db::Database::close(QStringLiteral("sablon"));
  }

  // Declared before the form, which keeps a pointer to it: members are destroyed in reverse order,
  // so the list outlives the form.
  SayfaliListe liste{1};
  Frm_PageSettings form;
};

// Without a stored row the twips are divided by 100 and rounded, a half going to the even step:
// 14.5 gives 14 and 15.5 gives 16. Filling the controls does not count as a change, so saving
// stays disabled.
TEST_F(SayfaAyarlariFormu, OpensWithTheLayoutsOwnValuesInStepsAndNothingToSave) {
  EXPECT_EQ(form.windowTitle(), QStringLiteral("Kağıt Ayarları"));
  EXPECT_EQ(bosluk(0).value(), 14);   // 1440 twips
  EXPECT_EQ(bosluk(1).value(), 14);   // 1450: the half goes to the even step
  EXPECT_EQ(bosluk(2).value(), 16);   // 1550
  EXPECT_EQ(etiket(0).text(), QStringLiteral("14 (2,47 cm)"));
  EXPECT_EQ(kagit().currentIndex(), -1);
  EXPECT_EQ(kagit().count(), 6);
  EXPECT_EQ(kagit().itemText(4), QStringLiteral("Özel Form"));
  EXPECT_FALSE(dugme("cmdKaydet").isEnabled());
}

TEST_F(SayfaAyarlariFormu, OpensWithTheSavedRowAndAValueOutOfRangeLeavesTheScrollBar) {
  form.hide();
  liste.page().margins = {20000, 0, 0, 0};  // 200 steps: no scroll bar takes it
  liste.page().paperSize = rpt::A4;
  // A value set beforehand tells the two outcomes apart: a bar that is left alone keeps 7, one
  // that clamped 200 would stand at 100.
  bosluk(0).setValue(7);
  form.show();
  EXPECT_EQ(bosluk(0).value(), 7);
  EXPECT_EQ(kagit().currentIndex(), 2);

  // Once a row exists it wins over the layout's own margins and paper. The form reads it when
  // shown again, hence the hide and show.
  reporting_test::listeBilgisiEkle(durum().SabitDb, QStringLiteral("ArDenemeListesi"), -30, 100, 0, 3);
  form.hide();
  form.show();
  EXPECT_EQ(bosluk(0).value(), -30);
  EXPECT_EQ(bosluk(1).value(), 100);
  EXPECT_EQ(kagit().currentIndex(), 3);
}

TEST_F(SayfaAyarlariFormu, SavingWritesTheRowAndRunsTheLayoutAgainWithIt) {
  bosluk(0).setValue(10);
  EXPECT_EQ(etiket(0).text(), QStringLiteral("10 (1,76 cm)"));
  ASSERT_TRUE(dugme("cmdKaydet").isEnabled());
  dugme("cmdKaydet").click();

  // The untouched bars are saved too, as 14 and 16, and so is the missing paper choice, as -1.
  // That is why the right margin becomes 1400 after the rerun although the layout began with 1450.
  EXPECT_EQ(kayitli(), (SayfaAyarlari::ListeSayfaAyari{10, 14, 16, -1}));
  EXPECT_EQ(liste.baslamaSayisi, 1);
  EXPECT_EQ(liste.page().margins.left, 1000);
  EXPECT_EQ(liste.page().margins.right, 1400);
  EXPECT_FALSE(dugme("cmdKaydet").isEnabled());
  EXPECT_TRUE(form.isVisible());  // the form stays open
  EXPECT_FALSE(kayitli(QStringLiteral("ArBaskaListe")));

  kagit().setCurrentIndex(5);  // only the paper changes: the row changes
  dugme("cmdKaydet").click();
  EXPECT_EQ(kayitli(), (SayfaAyarlari::ListeSayfaAyari{10, 14, 16, 5}));
  EXPECT_EQ(liste.page().paperSize, rpt::A5);
  // The second save must update the row already there instead of adding another for the same
  // layout.
  EXPECT_EQ(durum().SabitDb.lookup(QStringLiteral("SELECT COUNT(*) FROM ListeBilgileri")).toInt(), 1);
}

TEST_F(SayfaAyarlariFormu, AFailedSaveIsReportedAndDoesNotRunTheLayout) {
  mvx::db::dropTable(durum().SabitDb, QStringLiteral("ListeBilgileri"));
  bosluk(2).setValue(3);
  // The answer is queued before the click, because the message is asked for while click() is still
  // running.
  answers().answer(mvx::ui::Answer::Ok);
  dugme("cmdKaydet").click();
  ASSERT_EQ(answers().messages().size(), 1u);
  const auto& istek = answers().messages()[0].request;
  EXPECT_TRUE(istek.text.startsWith(QStringLiteral("Kağıt ayarları kaydedilemedi.\n")));
  EXPECT_EQ(istek.icon, mvx::ui::Icon::Critical);
  // The layout must not run with settings that were not stored, and the button stays enabled so
  // the values can be saved again.
  EXPECT_EQ(liste.baslamaSayisi, 0);
  EXPECT_TRUE(dugme("cmdKaydet").isEnabled());
}

TEST_F(SayfaAyarlariFormu, StandardValuesWithoutTheTemplateSayWhereItWasLookedFor) {
  answers().answer(mvx::ui::Answer::Ok);
  dugme("cmdStandart").click();
  ASSERT_EQ(answers().messages().size(), 1u);
  const auto& istek = answers().messages()[0].request;
  // The message names the full path in the program folder, with the separators of the platform.
  EXPECT_EQ(istek.text, QStringLiteral("Standartlar değerlerin yüklenmesi yapılamadı.\n") +
                            QDir::toNativeSeparators(klasor() + QStringLiteral("/Sabit.mdx")) +
                            QStringLiteral(" dosyası bulunamadı"));
  EXPECT_EQ(istek.title, QStringLiteral("UYARI"));
  EXPECT_EQ(istek.icon, mvx::ui::Icon::Information);
  EXPECT_TRUE(dugme("cmdKaydet").isEnabled());
  EXPECT_EQ(bosluk(0).value(), 14);
}

// The template's 4, 6 and 8 are already steps and go to the bars unscaled. They only fill the
// controls: no row appears in SabitDb until the user saves.
TEST_F(SayfaAyarlariFormu, StandardValuesComeFromTheTemplateAsStepsWithoutSaving) {
  sablonYap(klasor());
  dugme("cmdStandart").click();
  EXPECT_TRUE(answers().messages().empty());
  EXPECT_EQ(bosluk(0).value(), 4);
  EXPECT_EQ(bosluk(1).value(), 6);
  EXPECT_EQ(bosluk(2).value(), 8);
  EXPECT_EQ(kagit().currentIndex(), 2);
  EXPECT_FALSE(kayitli());
  EXPECT_TRUE(dugme("cmdKaydet").isEnabled());
}

TEST_F(SayfaAyarlariFormu, LeavingWithChangesAsksAndNoDiscardsThem) {
  bosluk(0).setValue(20);
  answers().answer(Answer::No);
  dugme("cmdCikis").click();
  ASSERT_EQ(answers().messages().size(), 1u);
  const auto& istek = answers().messages()[0].request;
  EXPECT_EQ(istek.text, QStringLiteral("Yapılan değişiklikleri kaydetmek ister misiniz?"));
  EXPECT_EQ(istek.buttons, mvx::ui::Buttons::YesNo);
  EXPECT_EQ(istek.icon, mvx::ui::Icon::Critical);
  EXPECT_FALSE(form.isVisible());
  EXPECT_FALSE(kayitli());
  EXPECT_EQ(liste.baslamaSayisi, 0);
}

// Yes takes the same path as the save button: the row is written and the layout runs once before
// the form closes. A negative step such as -5 is a valid margin.
TEST_F(SayfaAyarlariFormu, LeavingWithChangesAndYesSavesFirst) {
  bosluk(1).setValue(-5);
  answers().answer(Answer::Yes);
  dugme("cmdCikis").click();
  EXPECT_EQ(kayitli(), (SayfaAyarlari::ListeSayfaAyari{14, -5, 16, -1}));
  EXPECT_EQ(liste.baslamaSayisi, 1);
  EXPECT_FALSE(form.isVisible());
}

TEST_F(SayfaAyarlariFormu, LeavingWithoutChangesAsksNothing) {
  dugme("cmdCikis").click();
  EXPECT_TRUE(answers().messages().empty());
  EXPECT_FALSE(form.isVisible());
}

// The template is found as the database opener finds it: an installed one serves a program folder
// that has none.
TEST_F(SayfaAyarlariFormu, StandardValuesComeFromTheInstalledTemplateToo) {
  QTemporaryDir kurulu;
  ASSERT_TRUE(kurulu.isValid());
  // The program folder gets no template in this case, so the values can only come from the folder
  // named in the list.
  sablonYap(kurulu.path());
  genelmodule::SablonKlasorleriniAyarla(QStringList{kurulu.path()});
  dugme("cmdStandart").click();
  EXPECT_TRUE(answers().messages().empty());
  EXPECT_EQ(bosluk(0).value(), 4);
  EXPECT_EQ(bosluk(2).value(), 8);
  EXPECT_EQ(kagit().currentIndex(), 2);
}

}  // namespace
