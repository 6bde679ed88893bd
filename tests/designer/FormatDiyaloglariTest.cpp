// The element dialogs: number and date formats and fonts written into every selected element from
// the last selected one's values, and the text of a free text element.

#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <gtest/gtest.h>

#include "DizaynOrtami.h"
#include "designer/DizaynDeposu.h"
#include "designer/ekran/FormatDiyaloglari.h"
#include "platform/ui/TestDriver.h"

namespace {

using namespace Dizayn;

// Each dialog is opened on a repository, loaded with yukle(), changed through its widgets and
// closed with Tamam(), which writes the result back. Elements 2 and 3 are selected and element 1
// is not, so a test can tell a write to the whole selection from a write to everything. The text
// dialog works differently: it takes no selection, but hands its text to a callback or changes one
// record.
class FormatDiyaloglariTesti : public mvx::test::DizaynOrtami {
 protected:
  // Three number elements, 2 and 3 selected (3 last).
  void SetUp() override {
    DizaynOrtami::SetUp();
    for (qint32 no : {1, 2, 3}) {
      clsSaha e;
      e.lngDizaynSahaNo = no;
      e.bytTip = KatalogSahasi;
      e.lngSahaNo = 2000 + no;
      e.txtFontName = QStringLiteral("Arial");
      e.bytFontSize = 8;
      e.txtOutputFormat = QStringLiteral("0");
      depo.SahaGuncelle(e);
    }
    // The order carries meaning: the dialogs load from the last entry, element 3, and write to
    // both.
    depo.colSecilenler = {2, 3};
  }
  // Gives a reference into the repository, so the tests can set up and check values in place. The
  // number must exist, as the pointer is not checked.
  clsSaha& saha(qint32 no) { return *depo.saha(no); }
  // Built without a database; these tests need only the lists in memory.
  DizaynDeposu depo;
};

TEST_F(FormatDiyaloglariTesti, TheNumberFormatReadsAndWritesThePicture) {
  struct Durum {
    QString format;
    bool ayrac;
    QString ondalik;
  };
  // The pictures cover separator and decimals on their own and together. For example "#,##0.00"
  // ticks the separator box and puts 2 in the decimals box, while "0.000000000" leaves it unticked
  // and gives 9.
  for (const Durum& d : {Durum{QStringLiteral("#,##0.00"), true, QStringLiteral("2")}, Durum{QStringLiteral("#,##0"), true, QStringLiteral("0")},
                         Durum{QStringLiteral("0.000000000"), false, QStringLiteral("9")}, Durum{QStringLiteral("0"), false, QStringLiteral("0")}}) {
    SCOPED_TRACE(d.format.toStdString());
    saha(3).txtOutputFormat = d.format;
    // Element 2 starts with a plain picture, so finding element 3's picture there afterwards
    // proves the copy.
    saha(2).txtOutputFormat = QStringLiteral("0");
    frmFormatNumber f(depo);
    f.yukle();
    EXPECT_EQ(f.findChild<QCheckBox*>(QStringLiteral("chkAyrac"))->isChecked(), d.ayrac);
    EXPECT_EQ(f.findChild<QLineEdit*>(QStringLiteral("txtOndalik"))->text(), d.ondalik);
    f.Tamam();
    EXPECT_EQ(saha(2).txtOutputFormat, d.format);
    EXPECT_EQ(saha(3).txtOutputFormat, d.format);
    EXPECT_EQ(saha(1).txtOutputFormat, QStringLiteral("0"));  // not selected
  }
  EXPECT_EQ(SayiFormati(false, 9), QStringLiteral("0.000000000"));
}

TEST_F(FormatDiyaloglariTesti, InWordsEmptiesThePictureAndTheDecimalsBoxKeepsADigit) {
  frmFormatNumber f(depo);
  f.yukle();
  auto* ondalik = f.findChild<QLineEdit*>(QStringLiteral("txtOndalik"));
  ondalik->setText(QStringLiteral("3"));
  // A letter is turned away as the text changes, and the box returns to its last good value, 3.
  ondalik->setText(QStringLiteral("a"));
  EXPECT_EQ(ondalik->text(), QStringLiteral("3"));
  f.findChild<QCheckBox*>(QStringLiteral("chkYaziIle"))->setChecked(true);
  // Ticking in-words resets the 3 to 0 and locks the box, since an amount in words has no picture.
  EXPECT_EQ(ondalik->text(), QStringLiteral("0"));
  EXPECT_FALSE(ondalik->isEnabled());
  f.findChild<QCheckBox*>(QStringLiteral("chkSifirGosterme"))->setChecked(true);
  f.Tamam();
  for (qint32 no : {2, 3}) {
    EXPECT_EQ(saha(no).bytYaziIle, 1);
    EXPECT_EQ(saha(no).txtOutputFormat, QString());
    EXPECT_EQ(saha(no).bytSifirGosterme, 1);
  }
  // An emptied decimals box counts 0.
  frmFormatNumber g(depo);
  g.yukle();
  // The first dialog saved in-words as 1, so the tick is loaded here and has to come off before a
  // picture is written again.
  g.findChild<QCheckBox*>(QStringLiteral("chkYaziIle"))->setChecked(false);
  g.findChild<QLineEdit*>(QStringLiteral("txtOndalik"))->setText(QString());
  g.Tamam();
  EXPECT_EQ(saha(2).txtOutputFormat, QStringLiteral("0"));
}

TEST_F(FormatDiyaloglariTesti, TheDateFormatIsTheChosenEntry) {
  saha(3).bytTarihFormat = 2;
  frmFormatDate f(depo);
  f.yukle();
  EXPECT_EQ(f.findChild<QListWidget*>(QStringLiteral("lstTarih"))->currentItem()->text(), QStringLiteral("05-Nisan-2003"));
  f.findChild<QListWidget*>(QStringLiteral("lstTarih"))->setCurrentRow(2);
  f.Tamam();
  // The stored value is one more than the list row: row 2 is saved as 3.
  EXPECT_EQ(saha(2).bytTarihFormat, 3);
  EXPECT_EQ(saha(1).bytTarihFormat, 0);
}

TEST_F(FormatDiyaloglariTesti, TheFontDialogShowsTheLastSelectedAndWritesAllSelected) {
  saha(3).bytAlignment = 1;
  saha(3).bytFontBold = 1;
  saha(3).bytFontSize = 11;
  // The two sizes differ on purpose, so that an empty size box can be told from one that writes 11
  // to both.
  saha(2).bytFontSize = 9;
  int degisti = 0;
  frmFormatFont f(depo);
  f.degisti = [&] { ++degisti; };
  f.yukle();
  EXPECT_TRUE(f.findChild<QRadioButton*>(QStringLiteral("optRight"))->isChecked());
  EXPECT_TRUE(f.findChild<QCheckBox*>(QStringLiteral("chkBold"))->isChecked());
  auto* boy = f.findChild<QLineEdit*>(QStringLiteral("txtbytFontSize"));
  EXPECT_EQ(boy->text(), QStringLiteral("11"));
  EXPECT_EQ(f.findChild<QListWidget*>(QStringLiteral("lstFontSize"))->currentItem()->text(), QStringLiteral("11"));
  boy->setText(QStringLiteral("300"));
  // 300 is refused during typing and the earlier 11 comes back.
  EXPECT_EQ(boy->text(), QStringLiteral("11"));
  boy->setText(QString());  // an empty size leaves each element's own
  f.findChild<QRadioButton*>(QStringLiteral("optCenter"))->setChecked(true);
  f.findChild<QCheckBox*>(QStringLiteral("chkSag"))->setChecked(true);
  f.findChild<QLineEdit*>(QStringLiteral("txtFontName"))->setText(QStringLiteral("Liberation Sans"));
  f.Tamam();
  // One notice for the whole selection, not one for each element.
  EXPECT_EQ(degisti, 1);
  for (qint32 no : {2, 3}) {
    // Alignment is stored by number: 1 was shown as right above, and centre is written as 2.
    EXPECT_EQ(saha(no).bytAlignment, 2);
    EXPECT_EQ(saha(no).bytBorderRight, 1);
    EXPECT_EQ(saha(no).txtFontName, QStringLiteral("Liberation Sans"));
  }
  EXPECT_EQ(saha(2).bytFontSize, 9);
  EXPECT_EQ(saha(3).bytFontSize, 11);
  EXPECT_EQ(saha(1).bytAlignment, 0);
}

TEST_F(FormatDiyaloglariTesti, TheTextDialogArmsANewTextOrChangesTheRecord) {
  // The text lives in a record of its own that shares number 5 with the element.
  depo.colMetinler << clsMetin{0, 5, QStringLiteral("Eski"), 0};
  clsSaha e;
  e.lngDizaynSahaNo = 5;
  e.bytTip = Metin;
  depo.SahaGuncelle(e);
  QString yerlesen;
  qint32 degisen = 0;
  {
    frmMetinEkle f(depo);
    f.metinYerlestir = [&](const QString& m) { yerlesen = m; };
    f.txttxtMetin()->setText(QStringLiteral("T.C. 'Maliye'"));
    f.Tamam();
  }
  EXPECT_EQ(yerlesen, QStringLiteral("T.C. 'Maliye'"));
  // A new text only goes to the callback; no record is added by the dialog.
  EXPECT_EQ(depo.colMetinler.size(), 1);
  frmMetinEkle f(depo);
  // bytIslem 1 switches Tamam() to changing the record that lngSahaNo names, so both are set
  // before it runs.
  f.bytIslem = 1;
  f.lngSahaNo = 5;
  f.metinDegisti = [&](qint32 no) { degisen = no; };
  f.txttxtMetin()->setText(QStringLiteral("Yeni"));
  f.Tamam();
  EXPECT_EQ(depo.colMetinler[0].txtMetin, QStringLiteral("Yeni"));
  EXPECT_EQ(degisen, 5);
  // The element itself was not updated; its caption follows the changed record.
  EXPECT_EQ(depo.SahaGoster(*depo.saha(5)).baslik, QStringLiteral("Yeni"));
}

}  // namespace
