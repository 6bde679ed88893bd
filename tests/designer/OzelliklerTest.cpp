// The properties window: the merged values of the selection, changes applied to every selected
// element, the list of the design's elements and the place of mirrored elements.

#include <QComboBox>
#include <QFontDatabase>
#include <gtest/gtest.h>

#include "DizaynOrtami.h"
#include "designer/DizaynDeposu.h"
#include "designer/ekran/frmProperties.h"
#include "platform/grid/Sheet.h"
#include "platform/grid/view/GridView.h"
#include "support/IzgaraSurucusu.h"

namespace {

using namespace Dizayn;

// Tests the properties window on a store filled in memory, without loading a design. The selection
// is the list colSecilenler: a test sets it and calls UpdateForm(), which fills the grid with one
// property per row and its value in column 2. DegerUygula() takes a row and a text and writes the
// value to the selected elements. The window reports changed elements and a new selection through
// the callbacks sahaDegisti and secimDegisti.
class OzelliklerTesti : public mvx::test::DizaynOrtami {
 protected:
  void SetUp() override {
    DizaynOrtami::SetUp();
    const QStringList aileler = QFontDatabase::families();
    // Elements 1 and 2 need different fonts to show how differing values are merged, so the tests
    // cannot run with a single family.
    ASSERT_GE(aileler.size(), 2);
    font1 = aileler[0];
    font2 = aileler[1];
    ekle(1, Detay, KatalogSahasi, 2001, font1, 100);
    ekle(2, Detay, KatalogSahasi, 2002, font2, 300);
    ekle(3, Detay, Metin, -1, font1, 100);
    depo.colMetinler << clsMetin{0, 3, QStringLiteral("T.C."), 0};
    ekle(4, NakliYekun, Toplam, -1, font1, 100);
    ekle(5, Detay, Cizgi, -1, font1, 100);
    // The element stays in the store and is only marked as deleted, so the list of elements has to
    // leave it out by this mark.
    depo.saha(5)->bytSilindi = 1;
  }
  // Size, width and height are the same for all elements. Only the font and the left edge can
  // differ between two of them.
  void ekle(qint32 no, int bolum, int tip, qint32 sahaNo, const QString& font, qint32 sol) {
    clsSaha e;
    e.lngDizaynSahaNo = no;
    e.bytSection = bolum;
    e.bytTip = tip;
    e.lngSahaNo = sahaNo;
    e.txtFontName = font;
    e.bytFontSize = 8;
    e.lngLeft = sol;
    e.lngWidth = 1500;
    e.lngHeight = 255;
    depo.SahaGuncelle(e);
  }
  QString deger(frmProperties& f, int satir) { return f.vspOzellikler()->sheet().text(satir, 2); }
  DizaynDeposu depo;
  QString font1, font2;
};

TEST_F(OzelliklerTesti, NothingSelectedShowsNothingAndLocksEveryValue) {
  frmProperties f(depo);
  f.UpdateForm();
  for (int r = 1; r <= 15; ++r) {
    EXPECT_EQ(deger(f, r), QString()) << r;
    EXPECT_TRUE(f.vspOzellikler()->sheet().isLocked(r, 2)) << r;
  }
  EXPECT_EQ(f.cmbSahalar()->count(), 0);
}

TEST_F(OzelliklerTesti, DifferingValuesShowEmptyAndAChangeReachesTheWholeSelection) {
  depo.colSecilenler = {1, 2};
  QList<qint32> degisen;
  frmProperties f(depo);
  f.sahaDegisti = [&](qint32 no) { degisen << no; };
  f.UpdateForm();
  // The fonts differ, and so do the left edges 100 and 300 in row 11, so both cells are empty. The
  // shared size 8 and width 1500 are shown.
  EXPECT_EQ(deger(f, 1), QString());
  EXPECT_EQ(deger(f, 2), QStringLiteral("8"));
  EXPECT_EQ(deger(f, 11), QString());
  EXPECT_EQ(deger(f, 14), QStringLiteral("1500"));
  EXPECT_EQ(f.cmbSahalar()->count(), 0);
  f.DegerUygula(1, QString());  // an empty entry changes nothing
  EXPECT_EQ(depo.saha(2)->txtFontName, font2);
  f.DegerUygula(1, font2);
  EXPECT_EQ(depo.saha(1)->txtFontName, font2);
  // Each selected element is reported once, even element 2, which had this font already. The empty
  // entry before reported none.
  EXPECT_EQ(degisen, (QList<qint32>{1, 2}));
  // Typed in the grid and ended with Enter.
  mvx::test::hucreyeYaz(*f.vspOzellikler(), 11, 2, QStringLiteral("1200"));
  EXPECT_EQ(depo.saha(1)->lngLeft, 1200);
  EXPECT_EQ(depo.saha(2)->lngLeft, 1200);
  EXPECT_EQ(deger(f, 11), QStringLiteral("1200"));
  // A number is read from the start of the text, halves to even; out of range goes back.
  f.DegerUygula(13, QStringLiteral("300.5 twips"));
  // The text after the number is ignored, and 300.5 lies halfway, so it goes to the even 300 and
  // not to 301.
  EXPECT_EQ(depo.saha(1)->lngHeight, 300);
  f.DegerUygula(2, QStringLiteral("300"));
  EXPECT_EQ(depo.saha(1)->bytFontSize, 8);
  EXPECT_EQ(deger(f, 2), QStringLiteral("8"));
  // A choice is given by the text shown and stored as a number: "Sağa Yasla" as 1, and "Hayır"
  // below as 0.
  f.DegerUygula(6, QStringLiteral("Sağa Yasla"));
  EXPECT_EQ(depo.saha(2)->bytAlignment, 1);
  f.DegerUygula(15, QStringLiteral("Hayır"));
  EXPECT_EQ(depo.saha(1)->bytVisible, 0);
}

TEST_F(OzelliklerTesti, OneElementListsTheDesignAndAChoiceSelectsAnother) {
  depo.colSecilenler = {3};
  qint32 secilen = 0;
  frmProperties f(depo);
  f.secimDegisti = [&](qint32 no) { secilen = no; };
  mvx::ui::test::showActive(&f);
  f.UpdateForm();
  QStringList girdiler;
  for (int i = 0; i < f.cmbSahalar()->count(); ++i) girdiler << f.cmbSahalar()->itemText(i);
  EXPECT_TRUE(girdiler.contains(QStringLiteral("Metin (T.C.)")));
  EXPECT_FALSE(girdiler.contains(QStringLiteral("Çizgi")));  // deleted
  // Five elements less the deleted one.
  EXPECT_EQ(girdiler.size(), 4);
  EXPECT_EQ(f.cmbSahalar()->currentText(), QStringLiteral("Metin (T.C.)"));
  f.cmbSahalar()->setFocus();
  mvx::ui::test::processEvents();
  // Each entry carries its element number as data, so the choice does not depend on the order of
  // the list.
  f.cmbSahalar()->setCurrentIndex(f.cmbSahalar()->findData(2));
  EXPECT_EQ(secilen, 2);
  EXPECT_EQ(depo.colSecilenler, QList<qint32>{2});
  EXPECT_EQ(deger(f, 11), QStringLiteral("300"));
}

// Only element 4 lies in the mirrored section, but the place is locked for the whole selection.
// Other values, such as the font size, stay open.
TEST_F(OzelliklerTesti, AMirroredElementKeepsItsPlace) {
  depo.blnYansitmaNakliYekun = true;
  depo.colSecilenler = {1, 4};
  frmProperties f(depo);
  f.UpdateForm();
  for (int r = 11; r <= 14; ++r) EXPECT_TRUE(f.vspOzellikler()->sheet().isLocked(r, 2)) << r;
  EXPECT_FALSE(f.vspOzellikler()->sheet().isLocked(2, 2));
  // Called directly, past the locked cell: the change is refused here as well, and for element 1
  // too.
  f.DegerUygula(11, QStringLiteral("900"));
  EXPECT_EQ(depo.saha(1)->lngLeft, 100);
  EXPECT_EQ(depo.saha(4)->lngLeft, 100);
}

}  // namespace
