// The minimum-living-allowance list's choice: the month part of the extra lessons, the options
// the list's layout reads, and the print whatever the ticks.

#include <QCheckBox>
#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

#include "SonucVerisi.h"
#include "extralessons/EkDersKaydi.h"
#include "payrolls/ekran/Form_AGI.h"
#include "platform/ui/TestDriver.h"

namespace {

using mvx::ui::test::FormDriver;

// Two persons whose names sort differently by given name and by surname, so a test can tell the
// two orders apart by the first row alone. The tests set the working month themselves, before the
// form is built.
class FormAgiTest : public mvx::test::SonucVerisi {
 protected:
  void SetUp() override {
    SonucVerisi::SetUp();
    kisiEkle(1, 1, QStringLiteral("ZEKİ"), QStringLiteral("AKIN"), {{"Per_TcKimlikNo", "222"}});
    kisiEkle(2, 1, QStringLiteral("ALİ"), QStringLiteral("ŞEN"), {{"Per_TcKimlikNo", "111"}});
    farkEkle(2, 1, QStringLiteral("Şubat farkı"));
  }
  // The month's insurance month runs from the 15th and its extra lessons are worked in two parts.
  void ikiParcali(int ay) {
    // Both rows are needed for the split: this flag off and HesaplamaAyriAyri at 1. With neither,
    // the month part stays hidden, as the end of the table test shows.
    sabitEkle(ay, {{"Sb_SSKAylikHesapla", false}});
    satirEkle(QStringLiteral("Ekders_Donemleri"), {{"Ay", ay}, {"DonemBaslangicTarihi", QDate(2025, 12, 15)},
                                                   {"DonemBitisTarihi", QDate(2026, 1, 14)}, {"HesaplamaAyriAyri", 1}});
  }
  static EkranHaklari haklar() { return {true, true, QStringLiteral("Form_AGI")}; }
};

// The split must be in the database before the form is built, because the choice is expected to be
// there at once. The earlier part is preselected: ekDers.Ay is 99 for ARALIK and 1 for OCAK.
TEST_F(FormAgiTest, JanuaryInTwoPartsOffersDecemberAndJanuary) {
  ikiParcali(1);
  ayAyarla(1);
  {
    Form_AGI f(haklar(), false);
    FormDriver d(&f);
    EXPECT_TRUE(f.FRA_AY_SECIMI->isVisible());
    EXPECT_EQ(f.OPT_ISLEM_AYI[0]->text(), "ARALIK");
    EXPECT_EQ(f.OPT_ISLEM_AYI[1]->text(), "OCAK");
    EXPECT_TRUE(f.OPT_ISLEM_AYI[0]->isChecked());
    EXPECT_EQ(f.liste().secenekler().ekDers.Ay, 99);
    d.click(QStringLiteral("OPT_ISLEM_AYI_1"));
    EXPECT_EQ(f.liste().secenekler().ekDers.Ay, 1);
    // Going back checks that the option works in both directions and that the period start still
    // comes from the Ekders_Donemleri row.
    d.click(QStringLiteral("OPT_ISLEM_AYI_0"));
    EXPECT_EQ(f.liste().secenekler().ekDers.Ay, 99);
    EXPECT_EQ(f.liste().secenekler().ekDers.DonemBaslangici, QDate(2025, 12, 15));
  }
}

TEST_F(FormAgiTest, TheMonthPartAppearsOnlyInJanuaryAndJulyOfASplitPeriod) {
  struct Durum {
    int ay;
    bool ssk, ikiParca;
    bool goster;
    // When the part is hidden this is simply the working month: 3 gives 3, 1 gives 1, 7 gives 7.
    // When it is shown it is the value of the preselected first option, 99 in January and 98 in
    // July.
    int ekdersAyi;
    const char* secenek0;
  };
  const Durum durumlar[] = {
      {1, true, true, true, 99, "ARALIK"}, {7, true, true, true, 98, "HAZİRAN"}, {3, true, true, false, 3, ""},
      {1, false, true, false, 1, ""},      {7, true, false, false, 7, ""},
  };
  for (const Durum& d : durumlar) {
    const AgiBordrosu::AyBolumu b = AgiBordrosu::AyBolumuBul(d.ay, d.ssk, d.ikiParca ? 1 : 0);
    EXPECT_EQ(b.goster, d.goster) << d.ay;
    EXPECT_EQ(b.ekdersAyi, d.ekdersAyi) << d.ay;
    EXPECT_EQ(b.secenek0, QString::fromUtf8(d.secenek0)) << d.ay;
  }
  ayAyarla(1);
  Form_AGI f(haklar(), false);
  // isVisibleTo asks whether the frame would appear once the form does. isVisible would be false
  // for any child of a form not yet shown, and would prove nothing here.
  EXPECT_FALSE(f.FRA_AY_SECIMI->isVisibleTo(&f));
  EXPECT_EQ(f.liste().secenekler().ekDers.Ay, 1);
}

TEST_F(FormAgiTest, OptionsSortingAndDefaults) {
  ayAyarla(1);
  Form_AGI f(haklar(), false);
  FormDriver d(&f);
  // A reference into the form's list, so the checks after each click see the current options
  // without fetching them again.
  const AgiBordrosu::Secenekler& s = f.liste().secenekler();
  EXPECT_TRUE(s.maas && !s.ekders && s.alanlarCiksin && s.buAy && !s.aylaraAktar);
  EXPECT_EQ(d.get<QListWidget>(QStringLiteral("Cmb_Fark")).item(0)->text(), "Fark1  (ŞUBAT-Şubat farkı) ");
  d.click(QStringLiteral("CHK_AGI_ALANLAR_CIKSIN"));
  EXPECT_FALSE(f.OPT_AGI_ALANLAR_BUAY->isEnabled());
  EXPECT_FALSE(f.OPT_AGI_ALANLAR_BUYIL->isEnabled());
  EXPECT_FALSE(s.alanlarCiksin);
  // Ticked again first, because Qt ignores a click on a disabled button and OPT_AGI_ALANLAR_BUYIL
  // is disabled while this box is off.
  d.click(QStringLiteral("CHK_AGI_ALANLAR_CIKSIN"));
  d.click(QStringLiteral("OPT_AGI_ALANLAR_BUYIL"));
  EXPECT_FALSE(s.buAy);
  const mvx::grid::Sheet& t = f.liste().personel();
  // The text stays "given name surname" in both orders; only the rows move. ALİ comes before ZEKİ
  // by given name, AKIN before ŞEN by surname.
  d.click(QStringLiteral("op3"));  // "Adı Soyadı": given name first
  EXPECT_EQ(t.text(1, 2), "ALİ ŞEN");
  d.click(QStringLiteral("Op4"));  // "Soyadı Adı"
  EXPECT_EQ(t.text(1, 2), "ZEKİ AKIN");
  // The second constructor argument swaps the starting choice from salary to extra lessons.
  Form_AGI sade(haklar(), true);
  EXPECT_FALSE(sade.liste().secenekler().maas);
  EXPECT_TRUE(sade.liste().secenekler().ekders);
}

TEST_F(FormAgiTest, PrintsWhateverTheTicksOnceTheLayoutIsThere) {
  ayAyarla(1);
  {
    // This form is built before a report producer is registered, so its print button must be
    // disabled. The order of the two halves of the test matters.
    Form_AGI f(haklar(), false);
    EXPECT_FALSE(FormDriver(&f).get<QPushButton>(QStringLiteral("cmdYazdir")).isEnabled());
  }
  // Starts at -1 so that a producer that was never called cannot be mistaken for one that got an
  // empty list.
  int satirlar = -1;
  AgiBordrosu::RaporUreticisiKaydet([&](const AgiBordrosu::AgiListesi& l, mvx::liste::ListeIlerleme&) {
    satirlar = l.personel().maxRows();
    return std::make_unique<rpt::Report>(QStringLiteral("ArAgiBordrosu"));
  });
  Form_AGI f(haklar(), false);
  bool gosterildi = false;
  f.setOnizleyici([&](rpt::Report&, QWidget*) { gosterildi = true; });
  FormDriver d(&f);
  // With every person unticked the producer still receives both rows, so the ticks do not limit
  // this print.
  d.click(QStringLiteral("Cmd_Isaretsiz"));
  d.click(QStringLiteral("cmdYazdir"));
  EXPECT_TRUE(gosterildi);
  EXPECT_EQ(satirlar, 2);
}

}  // namespace
