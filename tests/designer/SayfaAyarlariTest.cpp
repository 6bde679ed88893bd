// The report settings: boxes that fall back to their last accepted text, twins on the fifth tab,
// paper and orientation, the mirrored section heights, the wizard's buttons, the store of the open
// design and the values handed back to the new-design dialog.

#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QFontDatabase>
#include <QTabWidget>
#include <gtest/gtest.h>

#include "DizaynOrnekleri.h"
#include "DizaynOrtami.h"
#include "designer/DizaynDeposu.h"
#include "designer/ekran/YeniDizaynDiyaloglari.h"
#include "designer/ekran/frmSayfaAyarlari.h"
#include "platform/ui/CheckTree.h"
#include "platform/ui/ModalDialogs.h"
#include "platform/ui/TestDriver.h"

namespace {

using namespace Dizayn;
namespace ornek = mvx::test::dizayn;
using mvx::ui::Answer;

// Drives the settings dialog through its widgets' object names, where a trailing 2 marks the twin
// of a box. bytIslem is set before yukle: 1 goes with a design still being created, whose values
// travel in YeniDizaynBilgileri, and 2 with the open design held by a DizaynDeposu. In the second
// case Tamam checks the input, writes the tables and lays the canvas out again; in the first it
// hands the values back, and the new-design dialog stores them later.
class SayfaAyarlariTesti : public mvx::test::DizaynOrtami {
 protected:
  // Searches all descendants by object name and gives nullptr for an unknown one; the tests
  // dereference the result directly.
  static QLineEdit* kutu(QWidget& f, const QString& ad) { return f.findChild<QLineEdit*>(ad); }
  static QCheckBox* isaret(QWidget& f, const QString& ad) { return f.findChild<QCheckBox*>(ad); }
  // The key of group 2 extends that of group 1, while group 3 has a key of its own. The tests rely
  // on the order: itemAt(1) is the item tagged 2.
  void gruplar() {
    rapor().execute(QStringLiteral("INSERT INTO TBLGRUP (lngNo, txtKey, txtAd) VALUES (1, '0000000001', 'Maaş'), "
                                   "(2, '0000000001-0000000002', 'Fark'), (3, '0000000003', 'İstatistik')"));
  }
  // Table and column names cannot be bound as SQL parameters, so they are put into the text, and
  // the design number is bound. Callers pass literals for both names.
  qint64 sutun(const char* tablo, const char* ad, qint32 no) const {
    return ornek::sayi(rapor(), QStringLiteral("SELECT %1 FROM %2 WHERE lngDizaynNo = ?").arg(QLatin1String(ad), QLatin1String(tablo)),
                       {no});
  }
};

TEST_F(SayfaAyarlariTesti, BoxesFallBackToTheirLastAcceptedTextAndTheirTwinsShowTheSame) {
  frmSayfaAyarlari f;
  f.bytIslem = 1;
  YeniDizaynBilgileri pbl;
  f.yukle(&pbl);
  // Custom paper leaves the width box open for typing; a fixed paper such as A4 fills and disables
  // it.
  f.kutulariAl(QStringLiteral("1"), QString(), QString(), OzelBoyut, true, QStringLiteral("100"), QStringLiteral("150"));
  // What is typed into a box and what both twins must show afterwards.
  struct Durum {
    const char* kutu;
    QString yazilan, kalan;
  };
  // The rows share one form and build on each other: 3277 leaves 3276 because the row before put
  // it there, and "12a" leaves the 12 that " 12" was trimmed to. A top margin of 0 is refused and
  // the initial 15 stays, whereas a detail height of 0 and an empty width are accepted.
  const Durum durumlar[] = {
      {"txtintMarginUst", QStringLiteral("0"), QStringLiteral("15")},
      {"txtintMarginUst2", QStringLiteral("22"), QStringLiteral("22")},
      {"txtintYukseklikDetay", QStringLiteral("0"), QStringLiteral("0")},
      {"txtintYukseklikRaporSonu", QStringLiteral("3276"), QStringLiteral("3276")},
      {"txtintYukseklikRaporSonu2", QStringLiteral("3277"), QStringLiteral("3276")},
      {"txtintGenislik", QStringLiteral(" 12"), QStringLiteral("12")},
      {"txtintGenislik2", QStringLiteral("12a"), QStringLiteral("12")},
      {"txtintGenislik", QString(), QString()},
      {"txtbytFontSize", QStringLiteral("256"), QStringLiteral("8")},
      {"txtbytFontSize2", QStringLiteral("11"), QStringLiteral("11")},
      {"txttxtTabloAdi2", QStringLiteral("O'nun %_ listesi"), QStringLiteral("O'nun %_ listesi")},
  };
  for (const Durum& d : durumlar) {
    SCOPED_TRACE(std::string(d.kutu) + " <- " + d.yazilan.toStdString());
    const QString ad = QString::fromLatin1(d.kutu);
    kutu(f, ad)->setText(d.yazilan);
    // Strips the trailing 2 to get the main box, so each row checks both twins whichever of them
    // was typed into.
    const QString ana = ad.endsWith(u'2') ? ad.chopped(1) : ad;
    EXPECT_EQ(kutu(f, ana)->text(), d.kalan);
    EXPECT_EQ(kutu(f, ana + u'2')->text(), d.kalan);
  }
  // The size list follows its box; a font name selects its list item without regard to case.
  EXPECT_EQ(f.findChild<QListWidget*>(QStringLiteral("lstFontSize"))->currentItem()->text(), QStringLiteral("11"));
  // The name comes from the installed fonts, so the test needs no particular font. The list must
  // not be empty, since front() is called on it.
  const QStringList aileler = QFontDatabase::families();
  ASSERT_FALSE(aileler.isEmpty());
  kutu(f, QStringLiteral("txtFontName"))->setText(aileler.front().toUpper());
  // Typed into the first font box, looked up in the twin's list.
  ASSERT_NE(f.findChild<QListWidget*>(QStringLiteral("lstFontName2"))->currentItem(), nullptr);
  EXPECT_EQ(f.findChild<QListWidget*>(QStringLiteral("lstFontName2"))->currentItem()->text(), aileler.front());
}

TEST_F(SayfaAyarlariTesti, PaperTypeAndOrientationOnEitherTabAndTheMirroredHeights) {
  frmSayfaAyarlari f;
  f.bytIslem = 1;
  YeniDizaynBilgileri pbl;
  // Set before yukle, which takes the starting state from pbl; the carried-forward mirroring keeps
  // its default.
  pbl.yansitmaSayfaSonu = 0;
  f.yukle(&pbl);
  mvx::ui::test::FormDriver d(&f);
  // Reads the size as "width x height" without spaces, from the main boxes for an empty suffix and
  // from the twins for "2".
  auto boyut = [&](const QString& ek) { return kutu(f, "txtintGenislik" + ek)->text() + u'x' + kutu(f, "txtintYukseklik" + ek)->text(); };
  // The row in the list doubles as the paper type's value.
  f.findChild<QListWidget*>(QStringLiteral("lstSayfaTuru2"))->setCurrentRow(A4);
  EXPECT_EQ(f.findChild<QListWidget*>(QStringLiteral("lstSayfaTuru"))->currentRow(), A4);
  EXPECT_EQ(boyut({}), QStringLiteral("210x297"));
  EXPECT_FALSE(kutu(f, QStringLiteral("txtintGenislik"))->isEnabled());
  // The orientation button belongs to the second tab, which is brought forward before the click.
  f.sstParametreler()->setCurrentIndex(1);
  d.click(QStringLiteral("optYatay"));
  EXPECT_EQ(boyut(QStringLiteral("2")), QStringLiteral("297x210"));
  EXPECT_TRUE(f.findChild<QRadioButton*>(QStringLiteral("optYatay2"))->isChecked());
  f.findChild<QListWidget*>(QStringLiteral("lstSayfaTuru"))->setCurrentRow(OzelBoyut);
  // Going from a fixed paper to a custom one empties both boxes and opens them again.
  EXPECT_EQ(boyut({}), QStringLiteral("x"));
  EXPECT_TRUE(kutu(f, QStringLiteral("txtintGenislik2"))->isEnabled());
  kutu(f, QStringLiteral("txtintGenislik"))->setText(QStringLiteral("100"));
  kutu(f, QStringLiteral("txtintYukseklik"))->setText(QStringLiteral("150"));
  d.click(QStringLiteral("optDikey"));
  // Changing the orientation swaps the two numbers without comparing them. 100x150 was typed while
  // landscape was on, so portrait gives 150x100, wider than high.
  EXPECT_EQ(boyut(QStringLiteral("2")), QStringLiteral("150x100"));

  // Carried-forward mirroring on, page footer off: the detail and the carried-forward section agree.
  kutu(f, QStringLiteral("txtintYukseklikDetay"))->setText(QStringLiteral("50"));
  EXPECT_EQ(kutu(f, QStringLiteral("txtintYukseklikNakliYekun2"))->text(), QStringLiteral("50"));
  // Without its mirroring the page footer keeps its own 70 while the other two sections move to
  // 50.
  EXPECT_EQ(kutu(f, QStringLiteral("txtintYukseklikSayfaSonu"))->text(), QStringLiteral("70"));
  // Ticking the page-footer mirroring copies the detail's height into it; then all three agree.
  isaret(f, QStringLiteral("chkYansitmaSayfaSonu2"))->setChecked(true);
  EXPECT_TRUE(isaret(f, QStringLiteral("chkYansitmaSayfaSonu"))->isChecked());
  EXPECT_EQ(kutu(f, QStringLiteral("txtintYukseklikSayfaSonu"))->text(), QStringLiteral("50"));
  // The link works from the footer as well: 60 typed here reaches the detail and the
  // carried-forward section.
  kutu(f, QStringLiteral("txtintYukseklikSayfaSonu"))->setText(QStringLiteral("60"));
  for (const char* ad : {"txtintYukseklikNakliYekun", "txtintYukseklikDetay", "txtintYukseklikSayfaSonu2"})
    EXPECT_EQ(kutu(f, QString::fromLatin1(ad))->text(), QStringLiteral("60")) << ad;
}

TEST_F(SayfaAyarlariTesti, TheWizardButtonsFollowTheTab) {
  frmSayfaAyarlari f;
  f.bytIslem = 1;
  f.yukle();
  mvx::ui::test::FormDriver d(&f);
  EXPECT_FALSE(d.get<QPushButton>(QStringLiteral("cmdGeri")).isVisible());
  // Indexed by tab; the entry for tab 0 is never read, as the loop starts at 1.
  const char* odak[] = {nullptr, "lstSayfaTuru", "txtintMarginUst", "txtintYukseklikSayfaBaslik", "txttxtTabloAdi2"};
  for (int s = 1; s <= 4; ++s) {
    f.Ileri();
    EXPECT_EQ(f.sstParametreler()->currentIndex(), s);
    EXPECT_TRUE(d.get<QPushButton>(QStringLiteral("cmdGeri")).isVisible());
    EXPECT_EQ(d.focusedName(), QString::fromLatin1(odak[s]));
  }
  // On the last tab the next button turns into the accept button, and one step back restores its
  // caption.
  EXPECT_EQ(d.get<QPushButton>(QStringLiteral("cmdIleri")).text(), QStringLiteral("&Tamam"));
  f.Geri();
  EXPECT_EQ(d.get<QPushButton>(QStringLiteral("cmdIleri")).text(), QStringLiteral("&İleri >"));
}

TEST_F(SayfaAyarlariTesti, TheOpenDesignShowsTheCanvasSizesAndIsStoredInOneGo) {
  gruplar();
  ornek::baslik(rapor(), 6, QStringLiteral("Maaş"), 3);
  // The stored width of 100 differs from the canvas on purpose: the box must show the canvas width
  // and not this number.
  rapor().execute(QStringLiteral("UPDATE TBLDIZAYN SET intSayfaGenisligi = 100 WHERE lngDizaynNo = 6"));
  dizaynDurumu().AktifDizaynNo = 6;
  DizaynDeposu depo(rapor());
  depo.DizaynYukle(6);
  // Set after DizaynYukle, which lays out the sections itself. 19785 twips at about 56.7 to the
  // millimetre give the 349 expected below.
  depo.bolumler.genislik = 19785;
  depo.bolumler.yukseklik[Detay] = 945;
  frmSayfaAyarlari f(&depo);
  f.bytIslem = 2;
  f.yukle();
  mvx::ui::test::FormDriver d(&f);
  EXPECT_EQ(kutu(f, QStringLiteral("txtlngTabloNo"))->text(), QStringLiteral("6"));
  EXPECT_FALSE(kutu(f, QStringLiteral("txtlngTabloNo2"))->isEnabled());
  EXPECT_EQ(kutu(f, QStringLiteral("txtintGenislik"))->text(), QStringLiteral("349"));
  // The height box holds a tenth of the twips, without the odd 5 of 945.
  EXPECT_EQ(kutu(f, QStringLiteral("txtintYukseklikDetay"))->text(), QStringLiteral("94"));
  EXPECT_EQ(mvx::ui::CheckTree::tagOf(f.trvGrup2()->checkedItem()).toInt(), 3);
  // A second group unticks the first; none ticked stores 0.
  f.trvGrup()->toggle(f.trvGrup()->itemAt(1));
  EXPECT_EQ(mvx::ui::CheckTree::tagOf(f.trvGrup2()->checkedItem()).toInt(), 2);
  // Toggling the same item on the twin tree unticks it in both, which leaves no group.
  f.trvGrup2()->toggle(f.trvGrup2()->itemAt(1));
  EXPECT_EQ(f.trvGrup()->checkedItem(), nullptr);
  kutu(f, QStringLiteral("txtintMarginSol2"))->setText(QString());
  // A name of blanks counts as empty.
  kutu(f, QStringLiteral("txttxtTabloAdi"))->setText(QStringLiteral("   "));
  // The answer has to be queued before the step that opens the message.
  answers().answer(Answer::Ok);
  // From the last tab Ileri does what Tamam does, so the name check runs and jumps back to the
  // first tab.
  f.sstParametreler()->setCurrentIndex(4);
  f.Ileri();
  EXPECT_EQ(answers().messages().back().request.text, QStringLiteral("'Rapor Adı' boş geçilemez."));
  EXPECT_EQ(f.sstParametreler()->currentIndex(), 0);
  EXPECT_EQ(d.focusedName(), QStringLiteral("txttxtTabloAdi"));
  // The margin box was emptied, yet the table still holds 10: a failed check stores nothing at
  // all.
  EXPECT_EQ(sutun("TBLDIZAYN", "intMarginSol", 6), 10);

  // The outer blanks go and the quotes stay, both in the window title and in the table.
  kutu(f, QStringLiteral("txttxtTabloAdi2"))->setText(QStringLiteral(" Maaş 'Yeni' "));
  QString baslik;
  f.baslikDegisti = [&](const QString& b) { baslik = b; };
  f.Tamam();
  EXPECT_EQ(f.result(), QDialog::Accepted);
  EXPECT_EQ(baslik, QStringLiteral("Dizayn - 6 - Maaş 'Yeni'"));
  EXPECT_EQ(ornek::sayi(rapor(), QStringLiteral("SELECT count(*) FROM TBLDIZAYN WHERE txtDizaynAd = 'Maaş ''Yeni'''")), 1);
  EXPECT_EQ(sutun("TBLDIZAYN", "intSayfaGenisligi", 6), 349);
  // The 94 in the box is stored tenfold, so the 945 twips of the canvas have become 940.
  EXPECT_EQ(sutun("TBLDIZAYN", "intYukseklikDetay", 6), 940);
  // An empty margin box is stored as 0.
  EXPECT_EQ(sutun("TBLDIZAYN", "intMarginSol", 6), 0);
  EXPECT_EQ(sutun("TBLDIZAYN", "lngGrupNo", 6), 0);
  EXPECT_EQ(depo.bolumler.yukseklik[Detay], 930);  // the canvas laid out again: 941 twips rounded down to 15
}

TEST_F(SayfaAyarlariTesti, ACustomSizeOfTheOpenDesignNeedsBothSizes) {
  ornek::baslik(rapor(), 6, QStringLiteral("Maaş"));
  dizaynDurumu().AktifDizaynNo = 6;
  DizaynDeposu depo(rapor());
  depo.DizaynYukle(6);
  // Kept to show that a refused store does not lay the canvas out again.
  const int genislik = depo.bolumler.genislik;
  frmSayfaAyarlari f(&depo);
  f.bytIslem = 2;
  f.yukle();
  mvx::ui::test::FormDriver d(&f);
  f.findChild<QListWidget*>(QStringLiteral("lstSayfaTuru"))->setCurrentRow(OzelBoyut);
  struct Durum {
    QString genislik, yukseklik, odak;
  };
  // The focus goes to the first missing size, with the width ahead of the height when both are
  // missing.
  const Durum durumlar[] = {
      {QString(), QString(), QStringLiteral("txtintGenislik")},
      {QStringLiteral("120"), QString(), QStringLiteral("txtintYukseklik")},
      {QString(), QStringLiteral("180"), QStringLiteral("txtintGenislik")},
  };
  for (const Durum& c : durumlar) {
    SCOPED_TRACE((c.genislik + u'x' + c.yukseklik).toStdString());
    kutu(f, QStringLiteral("txtintGenislik"))->setText(c.genislik);
    // The height goes in through its twin, so the check has to see values typed on either tab.
    kutu(f, QStringLiteral("txtintYukseklik2"))->setText(c.yukseklik);
    // Starting from the last tab makes the jump to tab 1 visible.
    f.sstParametreler()->setCurrentIndex(4);
    answers().answer(Answer::Ok);
    f.Tamam();
    EXPECT_EQ(answers().messages().back().request.text, QStringLiteral("'Genişlik' ve 'Yükseklik' boş geçilemez."));
    EXPECT_EQ(answers().messages().back().request.title, QStringLiteral("Eksik Bilgi"));
    // A refused store leaves the dialog unaccepted, so the next row can go on with the same form.
    EXPECT_NE(f.result(), QDialog::Accepted);
    EXPECT_EQ(f.sstParametreler()->currentIndex(), 1);
    EXPECT_EQ(d.focusedName(), c.odak);
    // Nothing stored, the canvas as it was.
    EXPECT_EQ(sutun("TBLDIZAYN", "bytSayfaTuru", 6), A4);
    EXPECT_EQ(depo.bolumler.genislik, genislik);
  }
  kutu(f, QStringLiteral("txtintGenislik"))->setText(QStringLiteral("120"));
  kutu(f, QStringLiteral("txtintYukseklik"))->setText(QStringLiteral("180"));
  // No answer is queued here, as both sizes are present and no message is expected.
  f.Tamam();
  EXPECT_EQ(f.result(), QDialog::Accepted);
  EXPECT_EQ(sutun("TBLDIZAYN", "bytSayfaTuru", 6), OzelBoyut);
  EXPECT_EQ(sutun("TBLDIZAYN", "intSayfaGenisligi", 6), 120);
  EXPECT_EQ(sutun("TBLDIZAYN", "intSayfaYuksekligi", 6), 180);
}

TEST_F(SayfaAyarlariTesti, TheAdvancedSettingsOfANewDesignComeBackToItAndAreStoredWithIt) {
  gruplar();
  frmYeniDizayn yeni;
  yeni.yukle();
  yeni.findChild<QLineEdit*>(QStringLiteral("txttxtTabloAdi"))->setText(QStringLiteral("Liste"));
  {
    // Stands in for the user while Gelismis runs the settings dialog. The handler lives in a block
    // of its own, so it is gone before the new design is stored.
    mvx::ui::test::ScopedModalHandler h([&](QDialog& dlg) {
      // The cast is unchecked and relies on Gelismis opening no other kind of dialog.
      auto& a = static_cast<frmSayfaAyarlari&>(dlg);
      // The name typed in the small dialog has travelled into the settings.
      EXPECT_EQ(kutu(a, QStringLiteral("txttxtTabloAdi2"))->text(), QStringLiteral("Liste"));
      EXPECT_EQ(kutu(a, QStringLiteral("txtintMarginSag"))->text(), QStringLiteral("5"));
      kutu(a, QStringLiteral("txtintMarginSag2"))->setText(QString());
      kutu(a, QStringLiteral("txtintYukseklikRaporSonu"))->setText(QStringLiteral("120"));
      a.findChild<QListWidget*>(QStringLiteral("lstSayfaTuru"))->setCurrentRow(A4);
      isaret(a, QStringLiteral("chkUst"))->setChecked(false);
      kutu(a, QStringLiteral("txtFontName"))->setText(QStringLiteral("Liberation Serif"));
      a.trvGrup2()->checkTag(3);
      a.Tamam();
      // The result set by Tamam is passed on as the outcome of the modal run.
      return a.result();
    });
    yeni.Gelismis();
  }
  EXPECT_EQ(ornek::sayi(rapor(), QStringLiteral("SELECT count(*) FROM TBLDIZAYN")), 0);  // nothing stored yet
  // The A4 width shows in the small dialog at once, and the emptied margin has arrived in pbl as
  // 0.
  EXPECT_EQ(yeni.findChild<QLineEdit*>(QStringLiteral("txtintGenislik"))->text(), QStringLiteral("210"));
  EXPECT_EQ(yeni.pbl.marginSag, 0);
  // Tells the dialog that the open design was closed, so the store can go ahead.
  yeni.acikDizayniKapat = [] { return true; };
  yeni.Tamam();
  ASSERT_EQ(yeni.result(), QDialog::Accepted);
  // The table was empty, so the new design has number 1.
  EXPECT_EQ(sutun("TBLDIZAYN", "bytSayfaTuru", 1), A4);
  EXPECT_EQ(sutun("TBLDIZAYN", "intMarginSag", 1), 0);
  // Heights are stored tenfold: 120 becomes 1200.
  EXPECT_EQ(sutun("TBLDIZAYN", "intYukseklikRaporSonu", 1), 1200);
  EXPECT_EQ(sutun("TBLDIZAYN", "lngGrupNo", 1), 3);
  // The unticked top border and the font end up in the field defaults of the design, not in its
  // header row.
  EXPECT_EQ(sutun("TBLSAHADEFAULT", "bytBorderTop", 1), 0);
  EXPECT_EQ(ornek::sayi(rapor(), QStringLiteral("SELECT count(*) FROM TBLSAHADEFAULT WHERE txtFontName = 'Liberation Serif'")), 1);
}

}  // namespace
