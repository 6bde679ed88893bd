// The payroll form: presets by the screen that opens it, the boxes the list reads, the order of
// persons, the preview of the chosen paper, nothing shown for nothing to print, and a failure
// reported under the layout's step.
#include "support/Fikstur.h"
#include "BordroVerisi.h"

#include "payrolls/ekran/BordroEkranlari.h"
#include "payrolls/ekran/frmGenelMaasBordrosu.h"
#include "platform/grid/view/GridView.h"
#include "platform/message/ScriptedAnswerer.h"
#include "platform/ui/TestDriver.h"
#include "shell/EkranKaydi.h"

#include <QCheckBox>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>
#include <memory>

using namespace MaasBordrosu;

namespace {

class BordroFormu : public bordrotest::BordroTesti {
 protected:
  void SetUp() override {
    BordroTesti::SetUp();
    farkTanimi(kAy, 1, QStringLiteral("Ocak farkı"));
    farkTanimi(kAy, 2, QStringLiteral("Şubat farkı"));
    kisiEkle(1, QStringLiteral("ALİ"), QStringLiteral("YILMAZ"), {{"Per_Gorev_Yeri_Okul", QStringLiteral("EK BİNA")}});
    kisiEkle(2, QStringLiteral("AYŞE"), QStringLiteral("KAYA"), {{"Per_Gorev_Yeri_Okul", QStringLiteral("ANA BİNA")}});
    kisiEkle(3, QStringLiteral("CAN"), QStringLiteral("ŞAHİN"), {{"Per_Gorev_Yeri_Okul", QStringLiteral("ANA BİNA")}});
    for (int no : {1, 2, 3}) {
      basitSonuc(no, kAy, "1000", "100");
      basitSonuc(no, 13, "50", "5");
    }
  }
  template <class T>
  static T& al(QWidget& f, const char* ad) {
    T* w = f.findChild<T*>(QString::fromUtf8(ad));
    if (!w) throw std::runtime_error(std::string("no control ") + ad);
    return *w;
  }
};

}  // namespace

struct Acan {
  const char* ad;
  bool maas, kistel, fark, terfi;
};
class AcanTest : public BordroFormu, public ::testing::WithParamInterface<Acan> {};

TEST_P(AcanTest, TheOpenerPresetsTheBoxesAndEveryDifferencePeriodIsChosen) {
  const Acan k = GetParam();
  frmGenelMaasBordrosu form(QString::fromLatin1(k.ad));
  EXPECT_EQ(al<QCheckBox>(form, "Chk_Maas").isChecked(), k.maas);
  EXPECT_EQ(al<QCheckBox>(form, "Chk_Kıstel").isChecked(), k.kistel);
  EXPECT_EQ(al<QCheckBox>(form, "chk_Fark").isChecked(), k.fark);
  EXPECT_EQ(al<QCheckBox>(form, "Chk_Terfi").isChecked(), k.terfi);
  EXPECT_TRUE(al<QRadioButton>(form, "optA4").isChecked());
  EXPECT_TRUE(al<QRadioButton>(form, "op1").isChecked());
  QListWidget& farklar = al<QListWidget>(form, "Cmb_Fark");
  ASSERT_EQ(farklar.count(), 2);
  EXPECT_EQ(farklar.item(0)->text(), "Fark1  (Ocak farkı) ");
  EXPECT_EQ(farklar.selectedItems().size(), 2);
  EXPECT_EQ(form.liste().secenekler().farkNolari, (QList<int>{1, 2}));
  EXPECT_EQ(durum().AcilanFormAdi, "frmGenelMaasBordrosu") << "its settings are its own";
  EXPECT_EQ(form.windowTitle(), "NUVEX GENEL MAAŞ BORDROSU - MART/2026");
}

INSTANTIATE_TEST_SUITE_P(Acanlar, AcanTest,
                         ::testing::Values(Acan{"frmFarkMaas", false, false, true, false},
                                           Acan{"Form_Kistel_Hesabi", false, true, false, false},
                                           Acan{"Terfi", false, false, false, true},
                                           Acan{"", true, false, false, false}));

TEST_F(BordroFormu, TheMenuItemOpensItByNameAndTheRoundingCoefficientStaysAsItWas) {
  durum().SifirlamaKatsayisi = 7;
  BordroEkranlari::Kaydet();
  ASSERT_TRUE(Ekranlar::Kayitli(QStringLiteral("frmGenelMaasBordrosu")));
  std::unique_ptr<QWidget> w(
      Ekranlar::Uret({QStringLiteral("frmGenelMaasBordrosu"), {}, {true, true, QStringLiteral("Terfi")}, nullptr}));
  ASSERT_TRUE(w);
  EXPECT_EQ(w->objectName(), "frmGenelMaasBordrosu");
  EXPECT_TRUE(al<QCheckBox>(*w, "Chk_Terfi").isChecked());
  EXPECT_FALSE(al<QCheckBox>(*w, "Chk_Maas").isChecked());
  EXPECT_EQ(durum().SifirlamaKatsayisi, 7) << "a printout changes no program state";
}

TEST_F(BordroFormu, TheListPreviewsThePaperChosenWithTheTitleOfTheTickedKinds) {
  frmGenelMaasBordrosu form(QStringLiteral("frmFarkMaas"));
  QString ad, baslik;
  int satirlar = 0;
  form.setOnizleyici([&](rpt::Report& r, QWidget*) {
    r.run();
    ad = r.name();
    baslik = r.document().page(0).text(QStringLiteral("LblBaslik"));
    satirlar = int(r.document().page(0).texts(QStringLiteral("fldSiraNo")).size());
  });
  mvx::ui::test::FormDriver surucu(&form);
  surucu.click("optA3");
  surucu.click("Yazdir");
  EXPECT_EQ(ad, "ArGenelMaasBordrosu");
  EXPECT_EQ(baslik, "MAAŞ BORDROSU ( Fark )");
  EXPECT_EQ(satirlar, 3);

  surucu.click("Chk_Maas");
  surucu.click("chk_HepsiniTopla");
  surucu.click("optA4");
  surucu.click("Yazdir");
  EXPECT_EQ(ad, "ArGenelMaasBordrosuA4");
  EXPECT_EQ(baslik, "MAAŞ BORDROSU ( Maaş + Fark )");
  EXPECT_EQ(satirlar, 3) << "one line per person";
}

TEST_F(BordroFormu, NothingTickedShowsNothing) {
  frmGenelMaasBordrosu form(QString{});
  int onizlenen = 0;
  form.setOnizleyici([&](rpt::Report&, QWidget*) { ++onizlenen; });
  mvx::ui::test::FormDriver surucu(&form);
  surucu.click("Cmd_Isaretsiz");
  surucu.click("Yazdir");
  EXPECT_EQ(onizlenen, 0);
  surucu.click("Cmd_Isaretli");
  surucu.click("Yazdir");
  EXPECT_EQ(onizlenen, 1);
}

TEST_F(BordroFormu, PlaceOfDutySortsByPlaceThenByTheTick) {
  frmGenelMaasBordrosu form(QString{});
  mvx::ui::test::FormDriver surucu(&form);
  mvx::grid::Sheet& s = form.liste().personel();
  s.setText(3, pSec, QStringLiteral("0"));  // person 3 at ANA BİNA unticked
  surucu.click("Op5");
  EXPECT_EQ(s.text(1, pNo), "3");
  EXPECT_EQ(s.text(2, pNo), "2");
  EXPECT_EQ(s.text(3, pNo), "1");
  surucu.click("Op4");
  EXPECT_EQ(s.text(1, pNo), "2") << "KAYA AYŞE";
  surucu.click("op1");
  EXPECT_EQ(s.text(1, pNo), "1");
}

TEST_F(BordroFormu, AHeaderThatCannotBeReadIsReportedUnderTheLayoutsStepAndNothingIsShown) {
  frmGenelMaasBordrosu form(QString{});
  int onizlenen = 0;
  form.setOnizleyici([&](rpt::Report&, QWidget*) { ++onizlenen; });
  mvx::test::Fikstur(durum().BordroDb).execute(QStringLiteral("ALTER TABLE Sabit_Bilgiler RENAME TO Sabit_Bilgiler_Eski"));
  answers().answer(mvx::ui::Answer::Ok);
  mvx::ui::test::FormDriver surucu(&form);
  surucu.click("Yazdir");
  EXPECT_EQ(onizlenen, 0);
  ASSERT_EQ(answers().messages().size(), 1u);
  EXPECT_TRUE(answers().messages()[0].request.text.contains(QLatin1String("ArGenelMaasBordrosuA4:General(ReadStables)")));
  EXPECT_TRUE(answers().programEnds().empty()) << "OK goes back to the form";
}
