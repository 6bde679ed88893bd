// The special-deduction screens: a tick takes the kind's default amount and an untick empties it,
// the save stores the ticked kinds, leaving (Esc too) with unsaved edits asks, a window without a
// person saves nothing; the list chooses its kind by a click anywhere on a row.
#include "EkranSurucusu.h"
#include "KesintiVerisi.h"

#include "common/durum/Durum.h"
#include "deductions/ekran/OzelKesintiEkranlari.h"
#include "platform/report/Report.h"
#include "platform/ui/FormBehavior.h"

namespace ozelkesintiekranlari_testleri {

using kesinti_test::hucreyeYaz;
using kesinti_test::isaretiDegistir;
using mvx::test::tlv;
using mvx::ui::Answer;

// Each test starts from the same month 1: kinds 1 and 3 defined, and person 7 holding kind 3 at
// 280. The stored 280 differs from the kind's default of 300, so a test can tell a kept amount
// from a default one.
class OzelKesintiEkrani : public mvx::test::KesintiVerisi {
 protected:
  void SetUp() override {
    KesintiVerisi::SetUp();
    // Number 2 is left out on purpose: the person's grid gives the gap a nameless row, so kind 3
    // stands in row 3.
    const std::tuple<int, const char*, const char*> turler[] = {{1, "Lojman Kirası", "1.250"}, {3, "Kreş Ücreti", "300"}};
    for (const auto& [no, ad, tutar] : turler)
      satirEkle(bordro(), QStringLiteral("Sabit_Ozel_Kesintiler"),
                {{"Sb_Ay", 1}, {"Sb_Ozel_Kes_No", no}, {"Sb_Kesinti_Turu", QString::fromUtf8(ad)}, {"Sb_Tutar", tlv(tutar)}});
    kisiEkle(7, QStringLiteral("AYŞE"), QStringLiteral("YILMAZ"));
    satirEkle(bordro(), QStringLiteral("Personel_OzelKesinti"),
              {{"Per_Sira_No", 7}, {"Per_Ay", 1}, {"Per_Ozel_Kes_No", 3}, {"Per_OzelKesinti_Turu", "Kreş Ücreti"},
               {"Per_OzelKesinti_Tutari", tlv("280")}});
  }
  // Gives person 7's stored rows as "kind:amount" joined by commas, for example "3:280" after
  // SetUp. The inner SELECT sorts by kind number, so the text can be compared whole.
  QString satirlar() const {
    return bordro()
        .lookup(QStringLiteral("SELECT group_concat(Per_Ozel_Kes_No || ':' || Per_OzelKesinti_Tutari, ',') FROM "
                               "(SELECT * FROM Personel_OzelKesinti WHERE Per_Sira_No = 7 ORDER BY Per_Ozel_Kes_No)"))
        .toString();
  }
};

TEST_F(OzelKesintiEkrani, ATickTakesTheDefaultAmountAndTheSaveStoresTheTickedKinds) {
  Form_Ozel_Kesintiler f(kesinti_test::yazabilir(), 7, 1, nullptr);
  mvx::ui::test::FormDriver surucu(&f);
  mvx::grid::Sheet& s = f.vspOzelKesinti().sheet();
  ASSERT_EQ(s.maxRows(), 3) << "one row per kind number up to the highest";
  EXPECT_EQ(s.text(2, 1), "") << "kind 2 has no name";
  EXPECT_EQ(s.text(3, 2), "1");
  EXPECT_EQ(s.text(3, 3), "280,00");
  isaretiDegistir(f.vspOzelKesinti(), 1, 2);
  EXPECT_EQ(s.text(1, 3), "1.250,00");
  // The helper flips the tick. Row 3 opened ticked from its stored row, so the same call that
  // ticked row 1 unticks this one.
  isaretiDegistir(f.vspOzelKesinti(), 3, 2);
  EXPECT_EQ(s.text(3, 3), "");
  // Typed after the tick, because the tick writes the default 1.250,00 into the cell. The dot
  // groups thousands and the comma marks decimals, so 1.100,5 is stored as 1100.5.
  hucreyeYaz(f.vspOzelKesinti(), 1, 3, QStringLiteral("1.100,5"));
  surucu.click("Cmd_Kayit");
  EXPECT_EQ(satirlar(), "1:1100.5");
  f.close();  // saved: no question
}

TEST_F(OzelKesintiEkrani, EscWithUnsavedTicksAsksAndNoLeavesTheRowsAsTheyWere) {
  Form_Ozel_Kesintiler f(kesinti_test::yazabilir(), 7, 1, nullptr);
  mvx::ui::test::FormDriver surucu(&f);
  isaretiDegistir(f.vspOzelKesinti(), 1, 2);
  // The answer is queued before the key, since the question comes up while the key press is being
  // handled.
  answers().answer(Answer::No);
  surucu.key(Qt::Key_Escape);
  EXPECT_EQ(answers().messages().back().request.text, mvx::ui::kSaveQuestionText);
  EXPECT_FALSE(f.isVisible());
  EXPECT_EQ(satirlar(), "3:280");
}

TEST_F(OzelKesintiEkrani, WithoutAPersonTheGridIsEmptyAndNothingIsSaved) {
  // Person number 0 stands for a window without a person.
  Form_Ozel_Kesintiler f(kesinti_test::yazabilir(), 0, 1, nullptr);
  mvx::ui::test::FormDriver surucu(&f);
  EXPECT_EQ(f.vspOzelKesinti().sheet().maxRows(), 0);
  answers().answer(Answer::Ok);
  surucu.click("Cmd_Kayit");
  EXPECT_EQ(answers().messages().back().request.text, OzelKesinti::kKisiYok);
}

TEST_F(OzelKesintiEkrani, TheListChoosesTheKindOfTheRowClickedAnywhere) {
  frm_OzelKesintiListesi f(kesinti_test::yazabilir(QStringLiteral("frm_OzelKesintiListesi")), OzelKesinti::kOzel);
  std::unique_ptr<rpt::Report> gosterilen;
  int gosterim = 0;
  // The callback takes the place of the preview window. It runs the report itself and counts the
  // calls, so the counter shows whether F7 produced a list.
  f.setOnizleyici([&](rpt::Report& r, QWidget*) {
    ++gosterim;
    r.run();
    EXPECT_EQ(r.document().page(0).text(QStringLiteral("lblListName")), "KREŞ ÜCRETİ LİSTESİ");
  });
  mvx::ui::test::FormDriver surucu(&f);
  EXPECT_EQ(f.windowTitle(), "ÖZEL KESİNTİ LİSTESİ - OCAK/2026");
  surucu.key(Qt::Key_F7);
  EXPECT_EQ(gosterim, 0) << "no kind chosen";
  // Unlike the person's grid, this list has no row for the missing number 2: row 1 is kind 1 and
  // row 2 is kind 3, whose name the report title must carry.
  isaretiDegistir(*f.vaSpread2(), 1, 3);
  EXPECT_EQ(f.liste().seciliSatir(), 1);
  // A click on the name of the second kind makes it the chosen one.
  f.vaSpread2()->setActiveCell(2, 1);
  EXPECT_EQ(f.liste().seciliSatir(), 2);
  // Choosing row 2 must also take the tick off row 1, as the list is made for one kind.
  EXPECT_EQ(f.liste().turler().text(1, 3), "0");
  EXPECT_EQ(f.liste().turler().text(2, 3), "1");
  surucu.key(Qt::Key_F7);
  EXPECT_EQ(gosterim, 1);
}

}  // namespace ozelkesintiekranlari_testleri
