// The catalogue window: the tree of what can be placed, what a pick carries and its drag payload.

#include <QMimeData>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <gtest/gtest.h>
#include <memory>

#include "DizaynOrnekleri.h"
#include "DizaynOrtami.h"
#include "designer/DizaynDeposu.h"
#include "designer/ekran/frmSahaEkle.h"
#include "platform/ui/TestDriver.h"

namespace {

using namespace Dizayn;
namespace ornek = mvx::test::dizayn;

// Runs the catalogue window against the report database, whose catalogue and screen-input tables
// are emptied before each test, so those parts of the tree come from rows the test itself inserts.
// Data flows from the database and the DizaynDeposu into TreeYukle, from a tree node through Secim
// into an optional pick, and from the pick through SahaVerisi into mime data that SahaVerisiOku
// turns back. The tree is a snapshot: later changes in the DizaynDeposu need another TreeYukle.
class SahaEkleTesti : public mvx::test::DizaynOrtami {
 protected:
  void SetUp() override {
    DizaynOrtami::SetUp();
    rapor().execute(QStringLiteral("DELETE FROM TBLSAHATANIM"));
    rapor().execute(QStringLiteral("DELETE FROM TBLEKRANGIRIS"));
  }
  // Walks the whole tree depth first and returns the first node with this text, so names within a
  // test have to differ; nullptr if none matches.
  static QTreeWidgetItem* dugum(const frmSahaEkle& f, const QString& ad) {
    for (QTreeWidgetItemIterator it(f.trvSahalar()); *it; ++it)
      if ((*it)->text(0) == ad) return *it;
    return nullptr;
  }
  static QStringList kokler(const frmSahaEkle& f) {
    QStringList l;
    for (int i = 0; i < f.trvSahalar()->topLevelItemCount(); ++i) l << f.trvSahalar()->topLevelItem(i)->text(0);
    return l;
  }
};

TEST_F(SahaEkleTesti, AnEmptyCatalogueStillOffersTheEmptyTextAndBothRoots) {
  DizaynDeposu depo(rapor());
  frmSahaEkle f(depo);
  f.TreeYukle();
  EXPECT_EQ(kokler(f), (QStringList{"Boş Metin", "Formüller", "Ekrandan Girilecek Bilgiler"}));
  EXPECT_EQ(frmSahaEkle::Secim(dugum(f, QStringLiteral("Boş Metin"))),
            (EklenecekSaha{Metin, -1, QString(), QStringLiteral("Metin")}));
  // Clears the fixed entries too, not just the catalogue rows.
  f.Temizle();
  EXPECT_EQ(f.trvSahalar()->topLevelItemCount(), 0);
}

TEST_F(SahaEkleTesti, FieldsFormulasAndInputsOfEveryTypeArePickedBranchesAreNot) {
  // The number -1 marks a branch. "002-002-001" has no "002-002" row above it, which is why
  // "Yetim" turns up as a root below.
  for (const auto& [key, ad, no, tip] : {std::tuple{"002", "Personel", -1, 0}, std::tuple{"002-001", "Kimlik", -1, 0},
                                         std::tuple{"002-001-001", "Adı", 1001, 1}, std::tuple{"002-002-001", "Yetim", 2001, 0}})
    rapor().execute(QStringLiteral("INSERT INTO TBLSAHATANIM (txtKey, txtAciklama, lngSahaNo, bytTip) VALUES (?, ?, ?, ?)"),
                    {QString::fromUtf8(key), QString::fromUtf8(ad), no, tip});
  ornek::ekranGirisi(rapor(), 1000001, QStringLiteral("Müdür"), 1);
  ornek::formul(rapor(), 1000002, QStringLiteral("Net x 2"), {{SahaOgesi, 2001}});
  DizaynDeposu depo(rapor());
  // Loading comes after the formula is written, because the tree takes formulas from the
  // DizaynDeposu's colFormulBasliklari.
  depo.DizaynYukle(0);
  frmSahaEkle f(depo);
  f.TreeYukle();
  EXPECT_EQ(kokler(f), (QStringList{"Boş Metin", "Personel", "Yetim", "Formüller", "Ekrandan Girilecek Bilgiler"}));
  EXPECT_FALSE(frmSahaEkle::Secim(dugum(f, QStringLiteral("Personel"))));
  EXPECT_FALSE(frmSahaEkle::Secim(dugum(f, QStringLiteral("Kimlik"))));
  EXPECT_FALSE(frmSahaEkle::Secim(dugum(f, QStringLiteral("Formüller"))));
  // The path names the direct parent alone: "Personel", two levels up, is left out.
  EXPECT_EQ(frmSahaEkle::Secim(dugum(f, QStringLiteral("Adı"))),
            (EklenecekSaha{KatalogSahasi, 1001, QStringLiteral("Adı"), QStringLiteral("Kimlik --> Adı")}));
  EXPECT_EQ(frmSahaEkle::Secim(dugum(f, QStringLiteral("Net x 2"))),
            (EklenecekSaha{Formul, 1000002, QStringLiteral("Net x 2"), QStringLiteral("Formüller --> Net x 2")}));
  const auto giris = frmSahaEkle::Secim(dugum(f, QStringLiteral("Müdür")));  // a text input is listed here
  ASSERT_TRUE(giris);
  EXPECT_EQ(giris->bytEklenecekSahaTip, EkranGirisi);
  EXPECT_EQ(giris->txtEklenecekToolTipText, QStringLiteral("Ekrandan Girilecek Bilgiler --> Müdür"));

  // The drag carries the pick under a type of its own.
  const std::unique_ptr<QMimeData> veri(SahaVerisi(*giris));
  EXPECT_EQ(SahaVerisiOku(veri.get()), giris);
  // Plain text with the same caption gives an empty result, so a text drag is not mistaken for a
  // field.
  QMimeData baska;
  baska.setText(QStringLiteral("Müdür"));
  EXPECT_FALSE(SahaVerisiOku(&baska));

  // A formula saved meanwhile shows after a rebuild.
  depo.colFormulBasliklari << clsFormulBaslik{1000003, QStringLiteral("Yeni"), 0};
  f.TreeYukle();
  ASSERT_NE(dugum(f, QStringLiteral("Yeni")), nullptr);
}

TEST_F(SahaEkleTesti, ClosingOnlyHidesTheWindow) {
  DizaynDeposu depo(rapor());
  frmSahaEkle f(depo);
  f.TreeYukle();
  mvx::ui::test::showActive(&f);
  EXPECT_TRUE(f.isVisible());
  f.close();
  EXPECT_FALSE(f.isVisible());
  // The three fixed entries survive the close.
  EXPECT_EQ(f.trvSahalar()->topLevelItemCount(), 3);
}

}  // namespace
