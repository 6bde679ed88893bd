// The yearly pension payroll form: the independent contributions standing alone, the range boxes,
// and the persons handed over by the pension-fund screens through the registry.
#include "ListelerVerisi.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTimer>
#include <gtest/gtest.h>

#include "common/durum/Durum.h"
#include "deductions/ekran/YillikEmekliBordrosu.h"
#include "lists/ekran/ListeEkranlari.h"
#include "lists/ekran/frmYillikEmekliBordrosu.h"
#include "platform/report/viewer/ReportViewer.h"
#include "platform/ui/TestDriver.h"
#include "shell/EkranKaydi.h"

namespace yillikemekliformu_testleri {

using namespace listelertest;
using mvx::ui::test::FormDriver;

// Six persons with a pension contribution each, and a reader that collects what a preview shows.
// The reader has to be armed before the print starts, because a test compares the collected names
// as soon as the print call returns.
class YillikFormTesti : public ListelerTesti {
 protected:
  void SetUp() override {
    ListelerTesti::SetUp();
    for (int n = 1; n <= 6; ++n) {
      kisiEkle(n, QStringLiteral("KİŞİ%1").arg(n), QStringLiteral("SOYAD"));
      sonucEkle(n, 1, {{"Per_EmekliKesenekDevlet", QVariant::fromValue(tl("10.00") * n)}});
    }
    // Only person 4 gets a row in this table; the independent case of the last test relies on it.
    mvx::test::tabloyaSatirEkle(bordro(), QStringLiteral("Personel_EmekliKesintileri"),
                                {{"Per_Sira_No", 4}, {"Per_Devlet2", para("44.00")}});
  }
  static EkranHaklari haklar() { return {true, true, YillikEmekli::kFormAdi}; }
  // The preview that comes up is read and closed (looked for until it is up: the list's progress
  // lets the window process events before the preview shows).
  void onizlemeyiOku(QStringList& kisiler, QString& kagit) {
    // Assigning a new timer destroys the previous one together with its connection, so a lambda
    // that refers to an earlier case's local variables can't fire again.
    bekleyici_ = std::make_unique<QTimer>();
    bekleyici_->setInterval(5);
    // The results are captured by reference: the caller's variables must live until the preview
    // has been read.
    QObject::connect(bekleyici_.get(), &QTimer::timeout, [this, &kisiler, &kagit] {
      for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* v = qobject_cast<rpt::ReportViewer*>(w); v && v->isVisible()) {
          const rpt::Document& d = v->report()->document();
          // The names are appended page by page, so the comparison also checks the print order.
          for (int p = 0; p < d.count(); ++p) kisiler << metinler(d.page(p), QStringLiteral("Field3"));
          kagit = v->report()->name();
          // Stopped as soon as the preview is read: another tick on a visible preview would append
          // the same names twice.
          bekleyici_->stop();
          v->close();
        }
    });
    bekleyici_->start();
  }
  std::unique_ptr<QTimer> bekleyici_;
};

TEST_F(YillikFormTesti, IndependentContributionsStandAlone) {
  frmYillikEmekliBordrosu f(haklar());
  FormDriver d(&f);
  for (QCheckBox* k : {f.Chk_Maas, f.Chk_Kistel, f.chk_Terfi, f.Chk_Fark}) EXPECT_TRUE(k->isChecked());
  EXPECT_FALSE(f.chkBagimsizEmekli->isChecked());
  EXPECT_TRUE(f.optA4->isChecked());
  d.click(QStringLiteral("chkBagimsizEmekli"));
  for (QCheckBox* k : {f.Chk_Maas, f.Chk_Kistel, f.chk_Terfi, f.Chk_Fark}) EXPECT_FALSE(k->isChecked());
  EXPECT_TRUE(f.liste().secenekler().bagimsiz);
  // Ticking one source takes the independent tick away but doesn't bring the other three back, so
  // the salary stays off.
  d.click(QStringLiteral("chk_Terfi"));
  EXPECT_FALSE(f.chkBagimsizEmekli->isChecked());
  EXPECT_TRUE(f.liste().secenekler().kaynak.terfi);
  EXPECT_FALSE(f.liste().secenekler().kaynak.maas);
}

TEST_F(YillikFormTesti, TheRangeTicksItsRowsOnly) {
  frmYillikEmekliBordrosu f(haklar());
  FormDriver d(&f);
  // The upper box starts at the last of the six persons from SetUp; adding a person there changes
  // this figure.
  EXPECT_EQ(d.get<QLineEdit>(QStringLiteral("txtPersonelBitis")).text(), QStringLiteral("6"));
  d.get<QLineEdit>(QStringLiteral("txtPersonelBaslangic")).setText(QStringLiteral("3"));
  d.get<QLineEdit>(QStringLiteral("txtPersonelBitis")).setText(QStringLiteral("5"));
  // Both bounds are included: 3 to 5 leaves rows 1, 2 and 6 unticked.
  EXPECT_EQ(f.liste().secim().isaretliSatirlar(), (QList<int>{3, 4, 5}));
}

TEST_F(YillikFormTesti, EachPensionFundScreenHandsItsPersonsOver) {
  ListeEkranlari::Kaydet();
  ASSERT_TRUE(YillikEmekliBordrosu::Var());
  struct Durum {
    const char* ad;
    YillikEmekliBordrosu::Istek istek;
    QStringList basilan;
    const char* kagit;
  };
  using K = YillikEmekliBordrosu::Kisi;
  // The flags are positional: four sources, then independent, then the sheet. The last one is true
  // in the two cases that expect the A4 report and false in the bulk case.
  YillikEmekliBordrosu::Istek kisi{{K{2, QStringLiteral("KİŞİ2 SOYAD"), {}}}, true, true, true, true, false, true};
  // Each person as the handing screen listed him: the payroll prints only while his number is his.
  YillikEmekliBordrosu::Istek toplu{
      {K{1, QStringLiteral("KİŞİ1 SOYAD"), {}}, K{3, QStringLiteral("KİŞİ3 SOYAD"), {}}, K{5, QStringLiteral("KİŞİ5 SOYAD"), {}}},
      true, true, true, true, false, false};
  // Person 3 is handed over too but has no independent row, so only person 4 may come out.
  YillikEmekliBordrosu::Istek bagimsiz{{K{3, QStringLiteral("KİŞİ3 SOYAD"), {}}, K{4, QStringLiteral("KİŞİ4 SOYAD"), {}}},
                                       false, false, false, false, true, true};
  const Durum durumlar[] = {
      {"one person", kisi, {"Adı Soyadı: KİŞİ2 SOYAD"}, "ArYillikEmeklilikBordrosuA4"},
      {"bulk", toplu, {"Adı Soyadı: KİŞİ1 SOYAD", "Adı Soyadı: KİŞİ3 SOYAD", "Adı Soyadı: KİŞİ5 SOYAD"},
       "ArYillikEmeklilikBordrosu"},
      // Only person 4 has independently entered contributions.
      {"independent", bagimsiz, {"Adı Soyadı: KİŞİ4 SOYAD"}, "ArYillikEmeklilikBordrosuA4"},
  };
  for (const Durum& d : durumlar) {
    SCOPED_TRACE(d.ad);
    QStringList basilan;
    QString kagit;
    // The result variables are new for each case, otherwise the names of the case before would
    // still be in the list.
    onizlemeyiOku(basilan, kagit);
    YillikEmekliBordrosu::Yazdir(d.istek, haklar(), nullptr);
    EXPECT_EQ(basilan, d.basilan);
    EXPECT_EQ(kagit, QString::fromLatin1(d.kagit));
  }
}

}  // namespace yillikemekliformu_testleri
