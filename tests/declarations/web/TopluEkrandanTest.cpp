// What the bulk notice screen hands to the one-by-one entry: its mode, month, ticked rows only and
// branch of activity.
#include <QComboBox>
#include <QRadioButton>
#include <gtest/gtest.h>

#include "BildirgeVerisi.h"
#include "declarations/IseGirisCikis.h"
#include "declarations/ekran/Frm_IseGirisCikisXML.h"
#include "declarations/web/SgkWebEkrani.h"
#include "platform/grid/view/GridView.h"
#include "platform/ui/TestDriver.h"

namespace topluekrandan_testleri {

using mvx::test::kMaas;
using namespace Bildirge;

// Two persons whose entry date is today, of whom only the first has a payroll result (30 days,
// base 1000). The second therefore shows that a person without a result is listed and handed over
// too.
class TopluEkrandan : public mvx::test::BildirgeVerisi {
 protected:
  void SetUp() override {
    BildirgeVerisi::SetUp();
    aylikHesapla(1, true);
    const QDate bugun = QDate::currentDate();
    kisiEkle(1, QStringLiteral("Ali"), QStringLiteral("Kaya"), 2,
             {{"Per_TcKimlikNo", "12345678901"}, {"Per_Kurulusa_Ilk_Giris_Tarihi", bugun}});
    kisiEkle(2, QStringLiteral("Ece"), QStringLiteral("Şahin"), 2,
             {{"Per_TcKimlikNo", "23456789012"}, {"Per_Kurulusa_Ilk_Giris_Tarihi", bugun}});
    sonucEkle(kMaas, 1, 1, {{"Per_SskGun", 30}, {"Per_Emekli_Matrah", 1000}});
  }
};

TEST_F(TopluEkrandan, OnlyTheTickedRowsWithTheScreensModeAndMonth) {
  Frm_IseGirisCikisXML f({true, true, Frm_IseGirisCikisXML::kFormAdi});
  mvx::ui::test::FormDriver d(&f);
  d.click(QStringLiteral("CMD_GOSTER"));
  mvx::grid::Sheet& s = f.SPR_DETAY()->sheet();
  ASSERT_EQ(s.maxRows(), 2);
  // The order of the rows is not relied on: Ece's row is looked up, and 3 - ece is the other one
  // (1 gives 2, 2 gives 1).
  int ece = s.text(1, GcSutun::Adi) == u"Ece" ? 1 : 2;
  s.setText(ece, GcSutun::Secim, QStringLiteral("1"));
  s.setText(3 - ece, GcSutun::Secim, QStringLiteral("0"));
  f.Cmb_Ay1()->setCurrentIndex(0);
  // The spaces around the item are deliberate: the handed-over branch is expected without them.
  f.CMB_CSGB_ISKOLU()->addItem(QStringLiteral(" 85-Eğitim "));
  f.CMB_CSGB_ISKOLU()->setCurrentIndex(f.CMB_CSGB_ISKOLU()->count() - 1);

  TekTekGirdisi g = SgkWebEkrani::BulkEkrandanGirdi(&f);
  EXPECT_TRUE(g.giris);
  EXPECT_EQ(g.ay, 1);
  EXPECT_EQ(g.isKolu, u"85-Eğitim");
  ASSERT_EQ(g.satirlar.size(), 1);
  // A row carries 24 cells counted from 0, while GcSutun counts sheet columns from 1, hence the -
  // 1 in the lookups below.
  ASSERT_EQ(g.satirlar[0].size(), 24);
  EXPECT_EQ(g.satirlar[0][GcSutun::TcKimlikNo - 1], u"23456789012");
  EXPECT_EQ(g.satirlar[0][GcSutun::Soyadi - 1], u"Şahin");

  // Switching the mode empties the list: nothing to hand over.
  d.click(QStringLiteral("OPT_CIKIS"));
  // The same form is read again, so the result must follow its present state and not the rows
  // ticked earlier.
  g = SgkWebEkrani::BulkEkrandanGirdi(&f);
  EXPECT_FALSE(g.giris);
  EXPECT_TRUE(g.satirlar.isEmpty());
  // Without the bulk screen nobody is handed over.
  EXPECT_TRUE(SgkWebEkrani::BulkEkrandanGirdi(nullptr).satirlar.isEmpty());
}

}  // namespace topluekrandan_testleri
