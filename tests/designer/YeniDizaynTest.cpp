// The new-design and save-as dialogs: the proposed number, the checks of the entries, the paper
// and orientation boxes, the header rows written and the save under another number.

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <gtest/gtest.h>

#include "DizaynOrnekleri.h"
#include "DizaynOrtami.h"
#include "designer/DizaynDeposu.h"
#include "designer/ekran/YeniDizaynDiyaloglari.h"
#include "platform/ui/CheckTree.h"
#include "platform/ui/TestDriver.h"

namespace {

using namespace Dizayn;
namespace ornek = mvx::test::dizayn;
using mvx::ui::Answer;

// The fixture adds readers for stored rows and dialog boxes. The tests fill a dialog through its
// named widgets, call CheckValues or Tamam, and then compare the messages, the focus and the rows
// in the report database.
class YeniDizaynTesti : public mvx::test::DizaynOrtami {
 protected:
  // The header and default rows of a design as "column=value" texts, the number left out.
  QStringList baslikSatiri(qint32 no, const QString& tablo = QStringLiteral("TBLDIZAYN")) const {
    // The list follows the table's column order, because the query selects *, and a comparison
    // with a fixed list therefore checks that order too. Without a row the list stays empty. NULL
    // is written out so that it differs from an empty text. Leaving out the number lets the rows
    // of two designs be compared directly.
    QStringList l;
    mvx::db::Cursor c = rapor().query(QStringLiteral("SELECT * FROM %1 WHERE lngDizaynNo = ?").arg(tablo), {no});
    if (!c.next()) return l;
    for (int i = 0; i < c.columnCount(); ++i)
      if (c.columnName(i) != QLatin1String("lngDizaynNo"))
        l << c.columnName(i) + u'=' + (c.isNull(i) ? QStringLiteral("NULL") : c.value(i).toString());
    return l;
  }
  // The equals sign is part of the prefix, so a column whose name merely begins with the wanted
  // one does not match. A missing column gives "?" instead of an empty text, which could be a real
  // value.
  static QString deger(const QStringList& satir, const QString& sutun) {
    for (const QString& s : satir)
      if (s.startsWith(sutun + u'=')) return s.mid(sutun.size() + 1);
    return QStringLiteral("?");
  }
  // Looks the box up by object name; findChild gives a null pointer when no line edit has that
  // name.
  static QLineEdit* kutu(QWidget& f, const char* ad) { return f.findChild<QLineEdit*>(QString::fromLatin1(ad)); }
};

TEST_F(YeniDizaynTesti, BothDialogsProposeOneAboveTheHighestNumber) {
  // This dialog is loaded before a design exists, which gives the starting number 1.
  frmYeniDizayn bos;
  bos.yukle();
  EXPECT_EQ(kutu(bos, "txtlngTabloNo")->text(), QStringLiteral("1"));
  // The gap after 2 is deliberate: the proposal is 7 + 1 = 8 and not the free number 3.
  for (int no : {1, 2, 7}) ornek::baslik(rapor(), no, QStringLiteral("Rapor %1").arg(no));
  frmYeniDizayn yeni;
  yeni.yukle();
  EXPECT_EQ(kutu(yeni, "txtlngTabloNo")->text(), QStringLiteral("8"));
  DizaynDeposu depo(rapor());
  frmFarkliKaydet farkli(depo);
  farkli.yukle();
  EXPECT_EQ(kutu(farkli, "txtlngTabloNo")->text(), QStringLiteral("8"));
}

TEST_F(YeniDizaynTesti, AUsedNumberOrABlankNameIsRefusedWithTheDialogsOwnTitle) {
  ornek::baslik(rapor(), 2, QStringLiteral("Maaş"));
  DizaynDeposu depo(rapor());
  // One refused entry: the texts typed for number and name, then the expected message, its title
  // and the box that must receive the focus.
  struct Durum {
    const char* ad;
    QString no, isim;
    QString mesaj, baslik, odak;
  };
  const QString tekrar = QStringLiteral("2 nolu rapor önceden kaydedilmiş. Lütfen farklı bir 'Rapor No' giriniz.");
  for (bool yeniMi : {true, false}) {
    // The table is built inside the loop because the title for a used number differs between the
    // two dialogs. The other titles and the messages are shared.
    const Durum durumlar[] = {
        {"empty number", QString(), QStringLiteral("Liste"), QStringLiteral("'Rapor No' boş geçilemez."), QStringLiteral("Eksik Bilgi"),
         QStringLiteral("txtlngTabloNo")},
        {"used number", QStringLiteral("2"), QStringLiteral("Liste"), tekrar,
         yeniMi ? QStringLiteral("Geçersiz Rapor No") : QStringLiteral("Tekrarlı Bilgi"), QStringLiteral("txtlngTabloNo")},
        {"blank name", QStringLiteral("3"), QStringLiteral("   "), QStringLiteral("'Rapor Adı' boş geçilemez."), QStringLiteral("Eksik Bilgi"),
         QStringLiteral("txttxtTabloAdi")},
    };
    for (const Durum& d : durumlar) {
      SCOPED_TRACE(std::string(yeniMi ? "new: " : "save-as: ") + d.ad);
      // The dialogs are handled through their common base QDialog, but yukle() is called on the
      // concrete type before the pointer is handed over. The unique_ptr deletes the dialog at the
      // end of the case, after the driver declared below it is gone.
      std::unique_ptr<QDialog> f;
      if (yeniMi) {
        auto* y = new frmYeniDizayn;
        y->yukle();
        f.reset(y);
      } else {
        auto* k = new frmFarkliKaydet(depo);
        k->yukle();
        f.reset(k);
      }
      mvx::ui::test::FormDriver surucu(f.get());
      kutu(*f, "txtlngTabloNo")->setText(d.no);
      kutu(*f, "txttxtTabloAdi")->setText(d.isim);
      // The answer is queued before the check, since the message is shown and answered while
      // CheckValues is still running.
      answers().answer(Answer::Ok);
      // CheckValues is called through the concrete class; yeniMi has also chosen which class was
      // created, so the cast matches the object.
      const bool kabul = yeniMi ? static_cast<frmYeniDizayn*>(f.get())->CheckValues() : static_cast<frmFarkliKaydet*>(f.get())->CheckValues();
      EXPECT_FALSE(kabul);
      EXPECT_EQ(answers().messages().back().request.text, d.mesaj);
      EXPECT_EQ(answers().messages().back().request.title, d.baslik);
      EXPECT_EQ(answers().messages().back().request.icon, mvx::ui::Icon::Warning);
      EXPECT_EQ(surucu.focusedName(), d.odak);
      // Only the blank name case gets here: its three spaces must have been cleared from the box,
      // not just refused.
      if (d.isim.trimmed().isEmpty()) {
        EXPECT_EQ(kutu(*f, "txttxtTabloAdi")->text(), QString());
      }
    }
  }
  // The number of a deleted design (in Rapor.mds only) is free.
  {
    // The inner block ends the scoped connection to the database of deleted designs before the new
    // dialog is loaded.
    mvx::db::ScopedDatabase mds(QStringLiteral("mds"), silinenlerYolu(), mvx::db::OpenMode::ReadWrite);
    ornek::baslik(mds.db(), 5, QStringLiteral("Silinen"));
  }
  frmYeniDizayn f;
  f.yukle();
  kutu(f, "txtlngTabloNo")->setText(QStringLiteral("5"));
  kutu(f, "txttxtTabloAdi")->setText(QStringLiteral("Yeni"));
  // Number 5 exists in that other database, yet the check accepts it, because only numbers in the
  // report database count as used.
  EXPECT_TRUE(f.CheckValues());
}

TEST_F(YeniDizaynTesti, NumberAndSizeBoxesFallBackToTheirLastAcceptedText) {
  frmYeniDizayn f;
  f.yukle();
  mvx::ui::test::FormDriver d(&f);
  // One typed text and the text the box must show afterwards.
  struct Durum {
    const char* kutu;
    QString yazilan, kalan;
  };
  // The order matters, as a refused text falls back to what an earlier row left in the same box.
  // After 42, both 0 and 12a leave 42. 2147483647 is the largest qint32 and is taken, one more is
  // refused. An empty number box is accepted here, though CheckValues refuses it later. The width
  // stops at 32767, and a negative width leaves that value standing.
  const Durum durumlar[] = {
      {"txtlngTabloNo", QStringLiteral("42"), QStringLiteral("42")},
      {"txtlngTabloNo", QStringLiteral("0"), QStringLiteral("42")},
      {"txtlngTabloNo", QStringLiteral("12a"), QStringLiteral("42")},
      {"txtlngTabloNo", QStringLiteral("2147483647"), QStringLiteral("2147483647")},
      {"txtlngTabloNo", QStringLiteral("2147483648"), QStringLiteral("2147483647")},
      {"txtlngTabloNo", QString(), QString()},
      {"txtintGenislik", QStringLiteral("32767"), QStringLiteral("32767")},
      {"txtintGenislik", QStringLiteral("32768"), QStringLiteral("32767")},
      {"txtintGenislik", QStringLiteral("-5"), QStringLiteral("32767")},
  };
  // The custom paper type is chosen first because the size boxes are open for entry only with it.
  f.findChild<QListWidget*>(QStringLiteral("lstSayfaTuru"))->setCurrentRow(OzelBoyut);
  for (const Durum& durum : durumlar) {
    SCOPED_TRACE(durum.yazilan.toStdString());
    // setText raises the box's textChanged signal as typing does, so the correction has already
    // happened when the text is read on the next line.
    kutu(f, durum.kutu)->setText(durum.yazilan);
    EXPECT_EQ(kutu(f, durum.kutu)->text(), durum.kalan);
  }
}

TEST_F(YeniDizaynTesti, PaperTypeAndOrientationFillOrTurnTheSizes) {
  frmYeniDizayn f;
  f.yukle();
  mvx::ui::test::FormDriver d(&f);
  auto* liste = f.findChild<QListWidget*>(QStringLiteral("lstSayfaTuru"));
  QLineEdit* g = kutu(f, "txtintGenislik");
  QLineEdit* y = kutu(f, "txtintYukseklik");
  // Reads both boxes anew at each call, as width x height, so one comparison covers a pair that
  // must change together.
  auto boyut = [&] { return g->text() + u'x' + y->text(); };
  // The first paper type fills in its sizes by itself and keeps the width box locked.
  EXPECT_EQ(boyut(), QStringLiteral("349x278"));
  EXPECT_FALSE(g->isEnabled());
  liste->setCurrentRow(A4);
  EXPECT_EQ(boyut(), QStringLiteral("210x297"));
  d.click(QStringLiteral("optYatay"));
  EXPECT_EQ(boyut(), QStringLiteral("297x210"));
  // The sideways orientation chosen for A4 stays in force, so A3 arrives already turned as 420x297
  // and not as 297x420.
  liste->setCurrentRow(A3);
  EXPECT_EQ(boyut(), QStringLiteral("420x297"));
  liste->setCurrentRow(OzelBoyut);
  // Custom paper empties both boxes, opens the width for entry and puts the focus there.
  EXPECT_EQ(boyut(), QStringLiteral("x"));
  EXPECT_TRUE(g->isEnabled());
  EXPECT_EQ(d.focusedName(), QStringLiteral("txtintGenislik"));
  g->setText(QStringLiteral("100"));
  y->setText(QStringLiteral("150"));
  // A click on the upright picture chooses "Dikey" and turns the entered sizes.
  mvx::ui::test::mouseClick(f.findChild<QLabel*>(QStringLiteral("imgDikey")));
  // The click on the picture must do the same as the radio button. Turning is a plain exchange of
  // the two values, not a sort: 100x150 is already higher than wide, and still becomes 150x100.
  EXPECT_TRUE(f.findChild<QRadioButton*>(QStringLiteral("optDikey"))->isChecked());
  EXPECT_EQ(boyut(), QStringLiteral("150x100"));
  // Enter moves along the dialog's chain and ends on "&Tamam".
  d.focus(QStringLiteral("txtlngTabloNo"));
  // Three presses are followed here: from number to name, from name to description, and from there
  // to the paper list.
  d.key(Qt::Key_Return);
  EXPECT_EQ(d.focusedName(), QStringLiteral("txttxtTabloAdi"));
  d.key(Qt::Key_Return);
  EXPECT_EQ(d.focusedName(), QStringLiteral("txttxtAciklama"));
  d.key(Qt::Key_Return);
  EXPECT_EQ(d.focusedName(), QStringLiteral("lstSayfaTuru"));
}

TEST_F(YeniDizaynTesti, ANewDesignIsStoredWithTheDefaultsAndOpened) {
  frmYeniDizayn f;
  f.yukle();
  // The outer spaces of the name are dropped before it is stored and passed on, while the
  // description keeps its own. The quotes and the characters % and _ must arrive in the row
  // unchanged.
  kutu(f, "txttxtTabloAdi")->setText(QStringLiteral("  Maaş 'Özel' Listesi "));
  kutu(f, "txttxtAciklama")->setText(QStringLiteral(" aylık %_ "));
  qint32 acilan = 0;
  QString ad;
  // Tamam asks this callback whether the open design may be closed; true lets the save go on.
  f.acikDizayniKapat = [] { return true; };
  f.dizaynAc = [&](qint32 no, const QString& a) {
    acilan = no;
    ad = a;
  };
  f.Tamam();
  EXPECT_EQ(f.result(), QDialog::Accepted);
  // The number box was left alone, so the proposed 1 is used. It must reach the callback, the
  // global state and the stored row alike.
  EXPECT_EQ(acilan, 1);
  EXPECT_EQ(ad, QStringLiteral("Maaş 'Özel' Listesi"));
  EXPECT_EQ(dizaynDurumu().AktifDizaynNo, 1);
  // Compares the whole header row, so a changed default or an added column shows up here. The
  // paper sizes 349 and 278 are those the dialog shows when it opens.
  EXPECT_EQ(baslikSatiri(1), (QStringList{
                                 "txtDizaynAd=Maaş 'Özel' Listesi", "bytDizaynTip=NULL", "txtAciklama= aylık %_ ", "bytSayfaTuru=0",
                                 "bytDikeyYatay=0", "intSayfaGenisligi=349", "intSayfaYuksekligi=278", "intMarginUst=15",
                                 "intMarginAlt=15", "intMarginSol=10", "intMarginSag=5", "intYukseklikSayfaBaslik=700",
                                 "intYukseklikNakliYekun=700", "intYukseklikDetay=700", "intYukseklikSayfaSonu=700",
                                 "intYukseklikRaporSonu=700", "bytGorunsunSayfaBaslik=1", "bytGorunsunNakliYekun=1",
                                 "bytGorunsunDetay=1", "bytGorunsunSayfaSonu=1", "bytGorunsunRaporSonu=1",
                                 "bytYansitmaNakliYekun=1", "bytYansitmaSayfaSonu=1", "lngGrupNo=0", "txtSilinmeTarihi=NULL"}));
  // The save also writes a row of element defaults for the design; elements created later take
  // their font and borders from it.
  EXPECT_EQ(baslikSatiri(1, QStringLiteral("TBLSAHADEFAULT")),
            (QStringList{"txtFontName=Arial Tur", "bytFontSize=8", "bytBorderLeft=1", "bytBorderRight=0", "bytBorderTop=1",
                         "bytBorderBottom=0", "bytBinlikAyraci=1"}));
}

TEST_F(YeniDizaynTesti, ACancelledCloseOrACustomPaperWithoutSizesWritesNothing) {
  frmYeniDizayn f;
  f.yukle();
  mvx::ui::test::FormDriver d(&f);
  kutu(f, "txttxtTabloAdi")->setText(QStringLiteral("Liste"));
  // False stands for a user who cancels the closing of the open design. The dialog must stay open
  // with its entries kept.
  f.acikDizayniKapat = [] { return false; };
  f.Tamam();
  EXPECT_NE(f.result(), QDialog::Accepted);
  EXPECT_EQ(kutu(f, "txttxtTabloAdi")->text(), QStringLiteral("Liste"));
  // With the close now permitted, the missing width is the only thing left to refuse.
  f.acikDizayniKapat = [] { return true; };
  f.findChild<QListWidget*>(QStringLiteral("lstSayfaTuru"))->setCurrentRow(OzelBoyut);
  // Only the height is entered. One missing size is enough for the message, and the focus goes to
  // the empty width box.
  kutu(f, "txtintYukseklik")->setText(QStringLiteral("200"));
  answers().answer(Answer::Ok);
  f.Tamam();
  EXPECT_EQ(answers().messages().back().request.text, QStringLiteral("'Genişlik' ve 'Yükseklik' boş geçilemez."));
  EXPECT_EQ(d.focusedName(), QStringLiteral("txtintGenislik"));
  // Both refusals are checked together: neither the header nor the defaults table may have gained
  // a row.
  EXPECT_EQ(ornek::sayi(rapor(), QStringLiteral("SELECT count(*) FROM TBLDIZAYN")), 0);
  EXPECT_EQ(ornek::sayi(rapor(), QStringLiteral("SELECT count(*) FROM TBLSAHADEFAULT")), 0);
}

TEST_F(YeniDizaynTesti, SaveAsStoresTheCanvasUnderTheNewNumberAndLeavesTheOldRows) {
  ornek::baslik(rapor(), 4, QStringLiteral("Maaş"), 0, {1500, 750, 300, 750, 1500});
  // The values differ from those a new design receives, for instance 0 instead of 1 for the
  // visible detail and 7 instead of 5 for the right margin. A save that wrote defaults instead of
  // copying would be noticed.
  rapor().execute(QStringLiteral("UPDATE TBLDIZAYN SET bytGorunsunDetay = 0, bytYansitmaSayfaSonu = 0, intSayfaYuksekligi = 300, "
                                 "bytDikeyYatay = 1, bytSayfaTuru = 2, intMarginSag = 7 WHERE lngDizaynNo = 4"));
  rapor().execute(QStringLiteral("INSERT INTO TBLSUZGEC (lngDizaynNo, lngSiraNo, lngSahaNo) VALUES (4, 1, 101), (4, 2, 102)"));
  rapor().execute(QStringLiteral("UPDATE TBLSAHADEFAULT SET txtFontName = 'Times', bytFontSize = 11 WHERE lngDizaynNo = 4"));
  rapor().execute(QStringLiteral("INSERT INTO TBLGRUP (lngNo, txtKey, txtAd) VALUES (3, '0000000003', 'Listeler')"));
  ornek::saha(rapor(), 4, 1, 2, 1, 101);
  // The rows are read before the save, to serve both as the source of the expected copies and as
  // proof that design 4 stays as it was.
  const QStringList eskiBaslik = baslikSatiri(4);
  const QStringList eskiVarsayilan = baslikSatiri(4, QStringLiteral("TBLSAHADEFAULT"));

  dizaynDurumu().AktifDizaynNo = 4;
  DizaynDeposu depo(rapor());
  depo.DizaynYukle(4);
  // 15000 twips are 15000 / 1440 * 25.4 = 264.58 mm, stored as 265. The width is changed only in
  // memory, so the new row must come from the canvas and not from the stored row of design 4.
  depo.bolumler.genislik = 15000;  // the canvas made wider: 265 mm
  frmFarkliKaydet f(depo);
  f.yukle();
  kutu(f, "txttxtTabloAdi")->setText(QStringLiteral("Maaş (yeni)"));
  // The ticked group's number must end up in lngGrupNo of the new row.
  f.trvGrup()->checkTag(3);
  QString baslik;
  f.kaydedildi = [&](qint32, const QString& b) { baslik = b; };
  f.Tamam();
  // The proposed number is 4 + 1 = 5, and the callback receives the finished window title with it.
  EXPECT_EQ(baslik, QStringLiteral("Dizayn - 5 - Maaş (yeni)"));
  EXPECT_EQ(dizaynDurumu().AktifDizaynNo, 5);
  const QStringList yeni = baslikSatiri(5);
  EXPECT_EQ(deger(yeni, QStringLiteral("intSayfaGenisligi")), QStringLiteral("265"));
  EXPECT_EQ(deger(yeni, QStringLiteral("lngGrupNo")), QStringLiteral("3"));
  EXPECT_EQ(deger(yeni, QStringLiteral("intYukseklikDetay")), QStringLiteral("301"));  // the canvas's 300 twips, stored + 1
  // These columns are not changed on the canvas or in the dialog, so they must equal those of the
  // source design.
  for (const char* sutun : {"bytGorunsunDetay", "bytYansitmaSayfaSonu", "intSayfaYuksekligi", "bytDikeyYatay", "bytSayfaTuru",
                            "intMarginSag"})
    EXPECT_EQ(deger(yeni, QString::fromLatin1(sutun)), deger(eskiBaslik, QString::fromLatin1(sutun))) << sutun;
  // The wider canvas must not have leaked into the source design's row.
  EXPECT_EQ(baslikSatiri(4), eskiBaslik);
  EXPECT_EQ(baslikSatiri(5, QStringLiteral("TBLSAHADEFAULT")), eskiVarsayilan);
  // Both filter rows and the one element are copied, while the source keeps its element.
  EXPECT_EQ(ornek::sayi(rapor(), QStringLiteral("SELECT count(*) FROM TBLSUZGEC WHERE lngDizaynNo = 5")), 2);
  EXPECT_EQ(ornek::sayi(rapor(), QStringLiteral("SELECT count(*) FROM TBLSAHA WHERE lngDizaynNo = 5")), 1);
  EXPECT_EQ(ornek::sayi(rapor(), QStringLiteral("SELECT count(*) FROM TBLSAHA WHERE lngDizaynNo = 4")), 1);
}

TEST_F(YeniDizaynTesti, ASaveAsThatFailsLeavesNoHalfWrittenDesign) {
  ornek::baslik(rapor(), 4, QStringLiteral("Maaş"));
  rapor().execute(QStringLiteral("INSERT INTO TBLSUZGEC (lngDizaynNo, lngSiraNo, lngSahaNo) VALUES (4, 1, 101)"));
  // The design needs at least this one element: without an insert into TBLSAHA the trigger below
  // would not fire and the save would succeed.
  ornek::saha(rapor(), 4, 1, 2, 1, 101);
  // In SQLite, RAISE(ABORT) undoes only the failing statement. Rows that the save wrote earlier
  // under number 5 disappear only if the save rolls back its whole transaction.
  rapor().execute(QStringLiteral("CREATE TRIGGER bozuk BEFORE INSERT ON TBLSAHA WHEN NEW.lngDizaynNo = 5 "
                                 "BEGIN SELECT RAISE(ABORT, 'yazılamadı'); END"));
  dizaynDurumu().AktifDizaynNo = 4;
  DizaynDeposu depo(rapor());
  depo.DizaynYukle(4);
  frmFarkliKaydet f(depo);
  f.yukle();
  kutu(f, "txttxtTabloAdi")->setText(QStringLiteral("Kopya"));
  answers().answer(Answer::Ok);
  f.Tamam();
  EXPECT_EQ(answers().messages().back().request.icon, mvx::ui::Icon::Critical);
  // The active design may change only after a successful save, so it stays 4.
  EXPECT_EQ(dizaynDurumu().AktifDizaynNo, 4);
  // The failure comes from the elements table, but the other three tables must be empty for number
  // 5 too.
  for (const char* tablo : {"TBLDIZAYN", "TBLSUZGEC", "TBLSAHADEFAULT", "TBLSAHA"})
    EXPECT_EQ(ornek::sayi(rapor(), QStringLiteral("SELECT count(*) FROM %1 WHERE lngDizaynNo = 5").arg(QLatin1String(tablo))), 0) << tablo;
}

}  // namespace
