// The design window through its real widgets: opening, closing, saving and deleting a design,
// the editor locked while none is open, the mouse on the canvas (moves by whole grid steps, the
// band, a double click, placing a text), a catalogue drop, the arrow keys and the tool bar.

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QStatusBar>
#include <QTimer>
#include <gtest/gtest.h>

#include "DizaynOrnekleri.h"
#include "DizaynOrtami.h"
#include "designer/DizaynDurumu.h"
#include "designer/ekran/DizaynBaslangici.h"
#include "designer/ekran/DizaynDiyaloglari.h"
#include "designer/ekran/FormatDiyaloglari.h"
#include "designer/ekran/GrupDiyaloglari.h"
#include "designer/ekran/YeniDizaynDiyaloglari.h"
#include "designer/ekran/frmDizayn.h"
#include "designer/ekran/frmProperties.h"
#include <QComboBox>
#include "platform/ui/TestDriver.h"
#include "platform/ui/FormBehavior.h"
#include "designer/ekran/frmSahaEkle.h"
#include "designer/run/ekran/frmKriter.h"
#include "platform/grid/Sheet.h"
#include "platform/grid/view/GridView.h"
#include <QTreeWidget>

namespace {

using namespace Dizayn;
namespace ornek = mvx::test::dizayn;
using mvx::ui::Answer;

class DizaynPenceresiTesti : public mvx::test::DizaynOrtami {
 protected:
  void SetUp() override {
    DizaynOrtami::SetUp();
    // Design 1: two texts in the detail (300 high) and a narrow one in the page header.
    ornek::baslik(rapor(), 1, QStringLiteral("Maaş Listesi"));
    ornek::saha(rapor(), 1, 1, Detay, 2, -1, 100, 0, 1500, 255);
    ornek::metin(rapor(), 1, 1, QStringLiteral("Adı"));
    ornek::saha(rapor(), 1, 2, Detay, 2, -1, 2000, 0, 1500, 255);
    ornek::metin(rapor(), 1, 2, QStringLiteral("Soyadı"));
    ornek::saha(rapor(), 1, 3, SayfaBaslik, 2, -1, 300, 200, 50, 255);
    ornek::metin(rapor(), 1, 3, QStringLiteral("Başlık"));
  }

  // A mouse event at a point given in twips inside section `bolum`.
  static void fare(frmDizayn& w, QEvent::Type tur, int bolum, QPoint yerel, Qt::MouseButton dugme = Qt::LeftButton,
                   Qt::KeyboardModifiers tus = Qt::NoModifier) {
    DizaynTuvali* t = w.tuval();
    const QPointF p = t->piksel(w.yerlesim().alan(bolum).topLeft() + yerel);
    const Qt::MouseButtons basili = tur == QEvent::MouseButtonRelease ? Qt::MouseButtons() : Qt::MouseButtons(dugme);
    QMouseEvent e(tur, p, t->mapToGlobal(p), tur == QEvent::MouseMove ? Qt::NoButton : dugme, basili, tus);
    QApplication::sendEvent(t, &e);
  }
  static void tikla(frmDizayn& w, int bolum, QPoint yerel, Qt::KeyboardModifiers tus = Qt::NoModifier) {
    fare(w, QEvent::MouseButtonPress, bolum, yerel, Qt::LeftButton, tus);
    fare(w, QEvent::MouseButtonRelease, bolum, yerel, Qt::LeftButton, tus);
  }
  static void tus(frmDizayn& w, int k, Qt::KeyboardModifiers m = Qt::NoModifier) {
    QKeyEvent e(QEvent::KeyPress, k, m);
    QApplication::sendEvent(&w, &e);
  }
  QRect yer(frmDizayn& w, qint32 no) const {
    const clsSaha* e = w.depo().saha(no);
    return e ? QRect(e->lngLeft, e->lngTop, e->lngWidth, e->lngHeight) : QRect();
  }
};

TEST_F(DizaynPenceresiTesti, TheEditorIsLockedUntilADesignOpensAndAgainWhenItCloses) {
  frmDizayn w;
  auto kilitli = [&](bool beklenen) {
    EXPECT_EQ(w.durumCubugu()->isHidden(), beklenen);
    for (const char* ad : {"mnuKaydet", "mnuFarkliKaydet", "mnuSil", "mnuKapat", "mnuOnIzleme", "mnuRaporAyarlari",
                           "mnuFormulTanimla", "mnuEkranGirisi", "mnuSuzgecTanimla", "mnuSahaEkle"}) {
      SCOPED_TRACE(ad);
      EXPECT_EQ(w.eylem(QString::fromLatin1(ad))->isEnabled(), !beklenen);
    }
    for (const char* ad : {"mnuStandartDizaynAl", "mnuDizaynAktar", "mnuDizaynAl"}) {
      SCOPED_TRACE(ad);
      EXPECT_EQ(w.eylem(QString::fromLatin1(ad))->isEnabled(), beklenen);
    }
    for (int i : {3, 5, 7, 21, 23, 24, 25, 26}) EXPECT_EQ(w.dugme(i)->isEnabled(), !beklenen) << "button " << i;
    EXPECT_TRUE(w.dugme(1)->isEnabled());
    EXPECT_TRUE(w.dugme(2)->isEnabled());
  };
  EXPECT_EQ(w.windowTitle(), QStringLiteral("Dizayn"));
  kilitli(true);
  w.Ac(1);
  EXPECT_EQ(w.windowTitle(), QStringLiteral("Dizayn - 1 - Maaş Listesi"));
  EXPECT_EQ(dizaynDurumu().AktifDizaynNo, 1);
  EXPECT_EQ(w.durumCubugu()->findChild<QLabel*>()->text(),
            QStringLiteral("F4:Özellikler, F5:Ekrandan Girilecek Bilgi, F6:Dizayna Saha Ekle, F7:Ön İzleme, F8:Süzgeç, F9:Formül"));
  kilitli(false);

  // A design as it was opened closes without a question.
  EXPECT_EQ(w.Kapat(), Answer::Ok);
  EXPECT_TRUE(answers().messages().empty());
  EXPECT_EQ(dizaynDurumu().AktifDizaynNo, 0);
  kilitli(true);
  w.Ac(1);
  // A changed one asks; Cancel keeps the design, also when leaving the program.
  tikla(w, Detay, {200, 100});
  tus(w, Qt::Key_Right, Qt::ControlModifier);
  answers().answer(Answer::Cancel);
  EXPECT_EQ(w.Kapat(), Answer::Cancel);
  EXPECT_EQ(answers().messages().back().request.text,
            QStringLiteral("1 numaralı Maaş Listesi isimli raporda yapılan değişiklikler kaydedilsin mi?"));
  EXPECT_EQ(answers().messages().back().request.title, QStringLiteral("Değişiklikler Kaydedilsin mi?"));
  EXPECT_EQ(answers().messages().back().request.buttons, mvx::ui::Buttons::YesNoCancel);
  answers().answer(Answer::Cancel);
  EXPECT_FALSE(w.close());
  EXPECT_EQ(dizaynDurumu().AktifDizaynNo, 1);
  // Yes stores what was changed, then closes.
  answers().answer(Answer::Yes);
  EXPECT_EQ(w.Kapat(), Answer::Yes);
  EXPECT_EQ(rapor().lookup(QStringLiteral("SELECT lngLeft FROM TBLSAHA WHERE lngDizaynNo = 1 AND lngDizaynSahaNo = 1")).toInt(), 200);
  EXPECT_EQ(w.windowTitle(), QStringLiteral("Dizayn"));
  // F-keys do nothing while no design is open.
  tus(w, Qt::Key_F6);
  EXPECT_EQ(w.findChild<frmSahaEkle*>(), nullptr);
  w.Ac(1);
  tus(w, Qt::Key_F6);
  ASSERT_NE(w.findChild<frmSahaEkle*>(), nullptr);
  EXPECT_TRUE(w.findChild<frmSahaEkle*>()->isVisible());
  tikla(w, Detay, {200, 100});
  tus(w, Qt::Key_Right, Qt::ControlModifier);
  answers().answer(Answer::No);
  EXPECT_EQ(w.Kapat(), Answer::No);
  EXPECT_EQ(w.windowTitle(), QStringLiteral("Dizayn"));
  EXPECT_EQ(dizaynDurumu().AktifDizaynNo, 0);
  kilitli(true);
}

// Closing the designer right after a save asks nothing: the design is as stored. A change after
// the save asks again.
TEST_F(DizaynPenceresiTesti, ClosingRightAfterASaveAsksNothing) {
  {
    frmDizayn w;
    w.show();
    w.Ac(1);
    tikla(w, Detay, {200, 100});
    tus(w, Qt::Key_Right, Qt::ControlModifier);
    w.Kaydet();
    EXPECT_EQ(rapor().lookup(QStringLiteral("SELECT lngLeft FROM TBLSAHA WHERE lngDizaynNo = 1 AND lngDizaynSahaNo = 1")).toInt(), 200);
    EXPECT_TRUE(w.close());
    EXPECT_TRUE(answers().messages().empty());
  }
  frmDizayn w;
  w.Ac(1);
  w.Kaydet();
  tikla(w, Detay, {200, 100});
  tus(w, Qt::Key_Right, Qt::ControlModifier);
  answers().answer(Answer::No);
  EXPECT_EQ(w.Kapat(), Answer::No);
  EXPECT_EQ(answers().messages().size(), 1);
  EXPECT_EQ(rapor().lookup(QStringLiteral("SELECT lngLeft FROM TBLSAHA WHERE lngDizaynNo = 1 AND lngDizaynSahaNo = 1")).toInt(), 200);
}

TEST_F(DizaynPenceresiTesti, SavingRenumbersTheElementsAndEmptiesSelectionAndClipboard) {
  frmDizayn w;
  w.Ac(1);
  tikla(w, Detay, {200, 100});
  ASSERT_EQ(w.depo().colSecilenler, QList<qint32>{1});
  w.Kopyala();
  tus(w, Qt::Key_Delete);
  EXPECT_EQ(w.depo().saha(1)->bytSilindi, 1);
  EXPECT_TRUE(w.depo().colSecilenler.isEmpty());
  w.Kaydet();
  EXPECT_EQ(w.windowTitle(), QStringLiteral("Dizayn - 1 - Maaş Listesi"));
  EXPECT_TRUE(w.depo().colKopyalananlar.isEmpty());
  EXPECT_EQ(ornek::sayi(rapor(), QStringLiteral("SELECT COUNT(*) FROM TBLSAHA WHERE lngDizaynNo = 1")), 2);
  // "Soyadı" was element 2 and is now 1.
  EXPECT_EQ(rapor().lookup(QStringLiteral("SELECT txtMetin FROM TBLMETIN WHERE lngDizaynNo = 1 AND lngDizaynSahaNo = 1")).toString(),
            QStringLiteral("Soyadı"));
  ASSERT_NE(w.depo().saha(1), nullptr);
  EXPECT_EQ(w.depo().saha(1)->lngLeft, 2000);
}

TEST_F(DizaynPenceresiTesti, DeletingTheOpenDesignMovesItToTheDeletedStoreOrChangesNothingWithoutIt) {
  {
    frmDizayn w;
    w.Ac(1);
    answers().answer(Answer::No);
    w.Sil();
    EXPECT_EQ(ornek::sayi(rapor(), QStringLiteral("SELECT COUNT(*) FROM TBLDIZAYN WHERE lngDizaynNo = 1")), 1);
    EXPECT_EQ(dizaynDurumu().AktifDizaynNo, 1);
    answers().answer(Answer::Yes);
    w.Sil();
    EXPECT_EQ(answers().messages().back().request.text, QStringLiteral("Rapor silinecektir, onaylıyor musunuz?"));
    EXPECT_EQ(answers().messages().back().request.title, QStringLiteral("Rapor Silme İşlemi"));
    EXPECT_EQ(ornek::sayi(rapor(), QStringLiteral("SELECT COUNT(*) FROM TBLDIZAYN WHERE lngDizaynNo = 1")), 0);
    EXPECT_EQ(ornek::sayi(rapor(), QStringLiteral("SELECT COUNT(*) FROM TBLSAHA WHERE lngDizaynNo = 1")), 0);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Dizayn"));
    EXPECT_EQ(dizaynDurumu().AktifDizaynNo, 0);
    EXPECT_TRUE(w.durumCubugu()->isHidden());
  }
  ornek::baslik(rapor(), 2, QStringLiteral("Yedek"));
  ASSERT_TRUE(QFile::remove(silinenlerYolu()));
  frmDizayn w;
  w.Ac(2);
  answers().answer(Answer::Yes).answer(Answer::Ok);
  w.Sil();
  EXPECT_EQ(answers().messages().back().request.icon, mvx::ui::Icon::Critical);
  EXPECT_EQ(ornek::sayi(rapor(), QStringLiteral("SELECT COUNT(*) FROM TBLDIZAYN WHERE lngDizaynNo = 2")), 1);
  EXPECT_EQ(dizaynDurumu().AktifDizaynNo, 2);
}

TEST_F(DizaynPenceresiTesti, AMoveByTheMouseGoesByWholeGridStepsAndOnlyOnRelease) {
  struct Durum {
    int fareX;  // the pointer's x relative to the element's left, the press being 30 twips in
    int beklenenSol;
  } durumlar[] = {{80, 200}, {40, 100}, {-500, 1}};
  for (const Durum& d : durumlar) {
    SCOPED_TRACE(d.fareX);
    frmDizayn w;
    w.Ac(1);
    fare(w, QEvent::MouseButtonPress, Detay, {130, 100});
    fare(w, QEvent::MouseMove, Detay, {100 + d.fareX, 100});
    EXPECT_EQ(yer(w, 1).left(), 100);  // only the outline follows
    ASSERT_EQ(w.tuval()->sanalCerceveler().size(), 1);
    fare(w, QEvent::MouseButtonRelease, Detay, {100 + d.fareX, 100});
    EXPECT_EQ(yer(w, 1).left(), d.beklenenSol);
    EXPECT_TRUE(w.tuval()->sanalCerceveler().isEmpty());
  }
}

TEST_F(DizaynPenceresiTesti, AGroupPushedAgainstAnEdgeClosesUpAndAHandleResizesOnRelease) {
  frmDizayn w;
  w.Ac(1);
  tikla(w, Detay, {200, 100});
  tikla(w, Detay, {2100, 100}, Qt::ShiftModifier);
  // Pressed on the second element away from its handles, pulled 500 twips left: the first stops
  // at 1, the second goes on.
  fare(w, QEvent::MouseButtonPress, Detay, {2300, 60});
  fare(w, QEvent::MouseMove, Detay, {1800, 60});
  fare(w, QEvent::MouseButtonRelease, Detay, {1800, 60});
  EXPECT_EQ(yer(w, 1).left(), 1);
  EXPECT_EQ(yer(w, 2).left(), 1500);
  // The right handle of the last selected frame, pulled 300 twips: both grow by 300.
  const QRect r = yer(w, 2);
  fare(w, QEvent::MouseButtonPress, Detay, {r.left() + r.width(), r.top() + r.height() / 2});
  fare(w, QEvent::MouseMove, Detay, {r.left() + r.width() + 300, r.top() + r.height() / 2});
  EXPECT_EQ(yer(w, 2).width(), 1500);
  fare(w, QEvent::MouseButtonRelease, Detay, {r.left() + r.width() + 300, r.top() + r.height() / 2});
  EXPECT_EQ(yer(w, 2).width(), 1800);
  EXPECT_EQ(yer(w, 1).width(), 1800);
}

TEST_F(DizaynPenceresiTesti, ASplitterStopsAtTheLowestElementAndAnEmptySectionClosesToNothing) {
  frmDizayn w;
  w.Ac(1);
  const int detay = w.depo().bolumler.yukseklik[Detay];
  fare(w, QEvent::MouseButtonPress, Detay, {500, detay + 90});
  fare(w, QEvent::MouseMove, Detay, {500, 100});
  fare(w, QEvent::MouseButtonRelease, Detay, {500, 100});
  EXPECT_EQ(w.depo().bolumler.yukseklik[Detay], 255);
  const int nakli = w.depo().bolumler.yukseklik[NakliYekun];
  fare(w, QEvent::MouseButtonPress, NakliYekun, {500, nakli + 90});
  fare(w, QEvent::MouseMove, NakliYekun, {500, -100});
  fare(w, QEvent::MouseButtonRelease, NakliYekun, {500, -100});
  EXPECT_EQ(w.depo().bolumler.yukseklik[NakliYekun], 0);
  // The sections below moved up with it.
  EXPECT_EQ(w.yerlesim().alan(Detay).top(), w.yerlesim().ayirici(NakliYekun).bottom() + 1 + TuvalYerlesimi::kBaslikYuksekligi);
}

TEST_F(DizaynPenceresiTesti, AMirroringSectionCanBeSelectedButNotChanged) {
  rapor().execute(QStringLiteral("UPDATE TBLDIZAYN SET bytYansitmaNakliYekun = 1 WHERE lngDizaynNo = 1"));
  ornek::saha(rapor(), 1, 4, NakliYekun, 2, -1, 100, 0, 1500, 255);
  ornek::metin(rapor(), 1, 4, QString());
  frmDizayn w;
  w.Ac(1);
  tikla(w, NakliYekun, {200, 100});
  ASSERT_EQ(w.depo().colSecilenler, QList<qint32>{4});
  fare(w, QEvent::MouseButtonPress, NakliYekun, {300, 60});
  fare(w, QEvent::MouseMove, NakliYekun, {1300, 60});
  fare(w, QEvent::MouseButtonRelease, NakliYekun, {1300, 60});
  tus(w, Qt::Key_Right, Qt::ControlModifier);
  tus(w, Qt::Key_Delete);
  EXPECT_EQ(yer(w, 4).left(), 100);
  EXPECT_EQ(w.depo().saha(4)->bytSilindi, 0);
  EXPECT_FALSE(w.dugme(9)->isEnabled());
  EXPECT_TRUE(w.dugme(10)->isEnabled());
  w.Kopyala();
  EXPECT_FALSE(w.dugme(11)->isEnabled());
  QMenu* m = w.mnuGezen();
  for (const char* ad : {"mnuGezenSil", "mnuGezenKes", "mnuGezenYapistir", "mnuNakliYekunBolumune"})
    EXPECT_EQ(m->findChild<QAction*>(QString::fromLatin1(ad)), nullptr) << ad;
  EXPECT_EQ(m->actions().first()->text(), QStringLiteral("Metin"));
}

TEST_F(DizaynPenceresiTesti, TheWidthHandleStopsAtTheRightmostElement) {
  frmDizayn w;
  w.Ac(1);
  const int x = w.yerlesim().tutamakSol() + 100;
  const QPoint alan = w.yerlesim().alan(SayfaBaslik).topLeft();
  fare(w, QEvent::MouseButtonPress, SayfaBaslik, {x - alan.x(), 300});
  fare(w, QEvent::MouseMove, SayfaBaslik, {1000, 300});
  fare(w, QEvent::MouseButtonRelease, SayfaBaslik, {1000, 300});
  // "Soyadı" ends at 3500.
  EXPECT_EQ(w.yerlesim().genislik(), 3500);
  EXPECT_EQ(w.yerlesim().alan(Detay).width(), 3500);
}

TEST_F(DizaynPenceresiTesti, ARightClickOnASectionOffersPasteOnlyWithAClipboardOutsideAMirror) {
  frmDizayn w;
  w.show();
  w.Ac(1);
  auto acilanMenu = [] {
    for (QWidget* p : QApplication::topLevelWidgets())
      if (auto* m = qobject_cast<QMenu*>(p); m && m->isVisible()) return m;
    return static_cast<QMenu*>(nullptr);
  };
  auto sagTikla = [&](int bolum, QPoint yerel) {
    fare(w, QEvent::MouseButtonPress, bolum, yerel, Qt::RightButton);
    fare(w, QEvent::MouseButtonRelease, bolum, yerel, Qt::RightButton);
  };
  sagTikla(RaporSonu, {3000, 600});
  EXPECT_EQ(acilanMenu(), nullptr);
  tikla(w, Detay, {200, 100});
  w.Kopyala();
  sagTikla(RaporSonu, {3000, 600});
  QMenu* m = acilanMenu();
  ASSERT_NE(m, nullptr);
  ASSERT_EQ(m->actions().size(), 1);
  EXPECT_EQ(m->actions().first()->text(), QStringLiteral("&Yapıştır"));
  m->actions().first()->trigger();
  m->close();
  ASSERT_EQ(w.depo().colSecilenler.size(), 1);
  EXPECT_EQ(w.depo().saha(w.depo().colSecilenler.first())->bytSection, RaporSonu);
  // A right click on a selected element opens the selection menu.
  sagTikla(RaporSonu, {200, 100});
  m = acilanMenu();
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->objectName(), QStringLiteral("mnuGezen"));
  m->close();
}

TEST_F(DizaynPenceresiTesti, TheEditMenuShowsWhatTheSelectionAllowsAndTheMenusReachTheCommands) {
  ornek::saha(rapor(), 1, 4, Detay, 1, 2163, 4000, 0, 1500, 255);  // "Ek Ödeme", a number
  frmDizayn w;
  w.Ac(1);
  QAction* duzen = w.findChild<QMenu*>(QStringLiteral("mnuDuzen"))->menuAction();
  EXPECT_FALSE(duzen->isVisible());
  tikla(w, Detay, {4200, 100});
  EXPECT_TRUE(duzen->isVisible());
  EXPECT_TRUE(w.eylem(QStringLiteral("mnuFormat"))->isVisible());
  EXPECT_TRUE(w.eylem(QStringLiteral("mnuSayisalAlanFormati"))->isVisible());
  EXPECT_FALSE(w.eylem(QStringLiteral("mnuTarihFormati"))->isVisible());
  EXPECT_FALSE(w.eylem(QStringLiteral("mnuYapistir"))->isVisible());
  tikla(w, Detay, {200, 100}, Qt::ShiftModifier);
  EXPECT_FALSE(w.eylem(QStringLiteral("mnuSayisalAlanFormati"))->isVisible());
  // Carried-forward totals from the selection menu: a total for the field, an empty text for the
  // text, nothing left selected.
  w.mnuGezen()->findChild<QAction*>(QStringLiteral("mnuNakliYekunBolumune"))->trigger();
  EXPECT_TRUE(w.depo().colSecilenler.isEmpty());
  QList<int> turler;
  for (const auto& [no, e] : w.depo().colSahalar)
    if (e.bytSection == NakliYekun && !e.bytSilindi) turler << e.bytTip;
  std::sort(turler.begin(), turler.end());
  EXPECT_EQ(turler, (QList<int>{2, 8}));
  // F4 opens the properties window on the selection.
  tikla(w, Detay, {4200, 100});
  tus(w, Qt::Key_F4);
  ASSERT_NE(w.findChild<frmProperties*>(), nullptr);
  EXPECT_TRUE(w.blnOzelliklerAcik());
  // Esc in it closes it, as its title bar's close button does (the keys' filter is installed with
  // the program's look).
  mvx::ui::installFormKeys();
  auto* ozellikler = w.findChild<frmProperties*>();
  mvx::ui::test::showActive(ozellikler);
  auto* sahalar = ozellikler->findChild<QComboBox*>(QStringLiteral("cmbSahalar"));
  ASSERT_NE(sahalar, nullptr);
  mvx::ui::test::sendKey(sahalar, Qt::Key_Escape);
  mvx::ui::test::processEvents();
  EXPECT_FALSE(w.blnOzelliklerAcik());
}

TEST_F(DizaynPenceresiTesti, TheBandSelectsWhatItTouchesAndTheMultiSelectKeyToggles) {
  frmDizayn w;
  w.Ac(1);
  fare(w, QEvent::MouseButtonPress, Detay, {1000, 290});
  fare(w, QEvent::MouseMove, Detay, {2100, 100});
  fare(w, QEvent::MouseButtonRelease, Detay, {2100, 100});
  EXPECT_EQ(w.depo().colSecilenler, (QList<qint32>{1, 2}));
  // A Ctrl-band over both and an empty stretch takes both out again.
  fare(w, QEvent::MouseButtonPress, Detay, {0, 290}, Qt::LeftButton, Qt::ControlModifier);
  fare(w, QEvent::MouseMove, Detay, {3600, 0}, Qt::LeftButton, Qt::ControlModifier);
  fare(w, QEvent::MouseButtonRelease, Detay, {3600, 0}, Qt::LeftButton, Qt::ControlModifier);
  EXPECT_TRUE(w.depo().colSecilenler.isEmpty());
  // A Shift-press in another section than the selection adds nothing.
  tikla(w, Detay, {200, 100});
  tikla(w, SayfaBaslik, {320, 300}, Qt::ShiftModifier);
  EXPECT_EQ(w.depo().colSecilenler, QList<qint32>{1});
}

TEST_F(DizaynPenceresiTesti, TheSecondClickOfADoubleClickCommitsNothing) {
  frmDizayn w;
  w.Ac(1);
  tikla(w, Detay, {130, 100});
  fare(w, QEvent::MouseButtonDblClick, Detay, {130, 100});
  fare(w, QEvent::MouseMove, Detay, {500, 100});
  fare(w, QEvent::MouseButtonRelease, Detay, {500, 100});
  EXPECT_EQ(yer(w, 1).left(), 100);
}

TEST_F(DizaynPenceresiTesti, PlacingModeCreatesTheArmedTextAtTheClickOrTheBandAndEnds) {
  frmDizayn w;
  w.Ac(1);
  w.tuval()->YerlestirmeBaslat(EklenecekSaha{2, -1, QStringLiteral("Toplam"), QStringLiteral("Metin")});
  tikla(w, SayfaBaslik, {2000, 600});
  EXPECT_FALSE(w.tuval()->yerlestirmeModu());
  const qint32 yeni = w.depo().colSecilenler.value(0);
  ASSERT_EQ(w.depo().colSecilenler.size(), 1);
  EXPECT_EQ(w.depo().saha(yeni)->bytTip, 2);
  EXPECT_EQ(w.depo().saha(yeni)->bytSection, SayfaBaslik);
  EXPECT_EQ(yer(w, yeni).size(), QSize(1125, 225));
  ASSERT_NE(w.depo().metin(yeni), nullptr);
  EXPECT_EQ(w.depo().metin(yeni)->txtMetin, QStringLiteral("Toplam"));
  // A band gives the text the band's rectangle; no existing element is selected by it.
  w.tuval()->YerlestirmeBaslat(EklenecekSaha{2, -1, QStringLiteral("İmza"), QStringLiteral("Metin")});
  fare(w, QEvent::MouseButtonPress, SayfaBaslik, {200, 100});
  fare(w, QEvent::MouseMove, SayfaBaslik, {3000, 500});
  fare(w, QEvent::MouseButtonRelease, SayfaBaslik, {3000, 500});
  const qint32 ikinci = w.depo().colSecilenler.value(0);
  EXPECT_EQ(w.depo().colSecilenler.size(), 1);
  EXPECT_EQ(yer(w, ikinci), QRect(200, 100, 2800, 400));
  // A press on the catalogue tree ends placing mode too.
  w.tuval()->YerlestirmeBaslat(EklenecekSaha{2, -1, QStringLiteral("Not"), QStringLiteral("Metin")});
  w.SahaEkleGoster();
  QWidget* agac = w.findChild<frmSahaEkle*>()->trvSahalar()->viewport();
  QMouseEvent bas(QEvent::MouseButtonPress, QPointF(5, 5), agac->mapToGlobal(QPointF(5, 5)), Qt::LeftButton, Qt::LeftButton,
                  Qt::NoModifier);
  QApplication::sendEvent(agac, &bas);
  EXPECT_FALSE(w.tuval()->yerlestirmeModu());
}

TEST_F(DizaynPenceresiTesti, ACatalogueDropOnASectionCreatesTheElementCentredOnTheGrid) {
  frmDizayn w;
  w.Ac(1);
  std::unique_ptr<QMimeData> veri(SahaVerisi(EklenecekSaha{2, -1, QStringLiteral(""), QStringLiteral("Metin")}));
  DizaynTuvali* t = w.tuval();
  const QPointF p = t->piksel(w.yerlesim().alan(RaporSonu).topLeft() + QPoint(3000, 600));
  QDragEnterEvent giris(p.toPoint(), Qt::CopyAction, veri.get(), Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(t, &giris);
  EXPECT_TRUE(giris.isAccepted());
  QDragMoveEvent gezinti(p.toPoint(), Qt::CopyAction, veri.get(), Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(t, &gezinti);
  EXPECT_EQ(t->sanalCerceveler().size(), 1);
  QDropEvent e(p, Qt::CopyAction, veri.get(), Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(t, &e);
  ASSERT_EQ(w.depo().colSecilenler.size(), 1);
  const qint32 yeni = w.depo().colSecilenler.first();
  EXPECT_EQ(w.depo().saha(yeni)->bytSection, RaporSonu);
  EXPECT_EQ(yer(w, yeni), QRect(2400, 500, 1125, 225));
  EXPECT_EQ(w.secim().gecerliBolum, RaporSonu);
}

TEST_F(DizaynPenceresiTesti, ArrowKeysResizeWithShiftAndMoveWithCtrlWithinTheSection) {
  frmDizayn w;
  w.Ac(1);
  tikla(w, SayfaBaslik, {320, 300});
  ASSERT_EQ(w.depo().colSecilenler, QList<qint32>{3});
  tus(w, Qt::Key_Left, Qt::ShiftModifier);
  EXPECT_EQ(yer(w, 3).width(), 0);
  tus(w, Qt::Key_Left, Qt::AltModifier);
  tus(w, Qt::Key_Left, Qt::ShiftModifier | Qt::ControlModifier);
  EXPECT_EQ(yer(w, 3), QRect(300, 200, 0, 255));
  tus(w, Qt::Key_Down, Qt::ControlModifier);
  EXPECT_EQ(yer(w, 3).top(), 300);
  // Ctrl+Right on an element touching the right edge leaves it there.
  w.depo().saha(3)->lngLeft = w.yerlesim().genislik();
  tus(w, Qt::Key_Right, Qt::ControlModifier);
  EXPECT_EQ(yer(w, 3).left(), w.yerlesim().genislik());
}

TEST_F(DizaynPenceresiTesti, TheToolBarFollowsTheSelectionAndTheClipboard) {
  frmDizayn w;
  w.Ac(1);
  for (int i : {9, 10, 11, 13, 14, 15, 17, 18, 19}) EXPECT_FALSE(w.dugme(i)->isEnabled()) << i;
  tikla(w, Detay, {200, 100});
  tikla(w, Detay, {2100, 100}, Qt::ShiftModifier);
  for (int i : {9, 10, 13, 14, 15, 17, 18, 19}) EXPECT_TRUE(w.dugme(i)->isEnabled()) << i;
  EXPECT_FALSE(w.dugme(11)->isEnabled());
  // Bold for both, the button kept down.
  w.dugme(13)->trigger();
  EXPECT_EQ(w.depo().saha(1)->bytFontBold, 1);
  EXPECT_EQ(w.depo().saha(2)->bytFontBold, 1);
  EXPECT_TRUE(w.dugme(13)->isChecked());
  w.dugme(19)->trigger();
  EXPECT_EQ(w.depo().saha(1)->bytAlignment, 1);
  w.dugme(10)->trigger();
  EXPECT_TRUE(w.dugme(11)->isEnabled());
  // The selection menu of two texts: alignment and size, no text change, no number format.
  QMenu* m = w.mnuGezen();
  EXPECT_EQ(m->actions().first()->text(), QStringLiteral("Çoklu Seçim"));
  EXPECT_NE(m->findChild<QAction*>(QStringLiteral("mnuUstKoordinat")), nullptr);
  EXPECT_EQ(m->findChild<QAction*>(QStringLiteral("mnuMetniDegistir")), nullptr);
  // A paste into the page header puts the copies at their places there, selected.
  tikla(w, SayfaBaslik, {5000, 1000});
  w.Yapistir();
  ASSERT_EQ(w.depo().colSecilenler.size(), 2);
  for (qint32 no : w.depo().colSecilenler) EXPECT_EQ(w.depo().saha(no)->bytSection, SayfaBaslik);
  EXPECT_EQ(yer(w, w.depo().colSecilenler.first()).topLeft(), QPoint(100, 0));
}

// The modal dialog of type T shown over the window, handled once it is up.
template <class T>
void acilincaYap(std::function<void(T&)> is) {
  QTimer::singleShot(0, [is] {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* d = qobject_cast<T*>(w); d && d->isVisible()) {
        is(*d);
        return;
      }
    ADD_FAILURE() << "no dialog";
  });
}

TEST_F(DizaynPenceresiTesti, TheTextButtonArmsPlacingModeAndTheMenuChangesAText) {
  frmDizayn w;
  w.show();
  w.Ac(1);
  acilincaYap<frmMetinEkle>([](frmMetinEkle& d) {
    d.txttxtMetin()->setText(QStringLiteral("Müdür"));
    d.Tamam();
  });
  w.dugme(23)->trigger();
  ASSERT_TRUE(w.tuval()->yerlestirmeModu());
  tikla(w, RaporSonu, {1000, 300});
  const qint32 yeni = w.depo().colSecilenler.value(0);
  ASSERT_NE(w.depo().metin(yeni), nullptr);
  EXPECT_EQ(w.depo().metin(yeni)->txtMetin, QStringLiteral("Müdür"));
  // "&Metni Değiştir" of one selected text shows its text and stores the new one.
  QString gosterilen;
  acilincaYap<frmMetinEkle>([&](frmMetinEkle& d) {
    gosterilen = d.txttxtMetin()->text();
    d.txttxtMetin()->setText(QStringLiteral("Müdür Yardımcısı"));
    d.Tamam();
  });
  QMenu* m = w.mnuGezen();
  QAction* degistir = m->findChild<QAction*>(QStringLiteral("mnuMetniDegistir"));
  ASSERT_NE(degistir, nullptr);
  degistir->trigger();
  EXPECT_EQ(gosterilen, QStringLiteral("Müdür"));
  EXPECT_EQ(w.depo().metin(yeni)->txtMetin, QStringLiteral("Müdür Yardımcısı"));
  EXPECT_EQ(w.depo().SahaGoster(*w.depo().saha(yeni)).baslik, QStringLiteral("Müdür Yardımcısı"));
}

TEST_F(DizaynPenceresiTesti, SaveAsShowsTheDesignUnderTheNewNumberAndLaterSavesGoThere) {
  frmDizayn w;
  w.show();
  w.Ac(1);
  tikla(w, Detay, {200, 100});
  tus(w, Qt::Key_Down, Qt::ControlModifier);  // top 0 -> 45 at most (section 300, height 255)
  acilincaYap<frmFarkliKaydet>([](frmFarkliKaydet& d) {
    d.findChild<QLineEdit*>(QStringLiteral("txtlngTabloNo"))->setText(QStringLiteral("5"));
    d.findChild<QLineEdit*>(QStringLiteral("txttxtTabloAdi"))->setText(QStringLiteral("Kopya 'A'"));
    d.Tamam();
  });
  w.eylem(QStringLiteral("mnuFarkliKaydet"))->trigger();
  EXPECT_EQ(w.windowTitle(), QStringLiteral("Dizayn - 5 - Kopya 'A'"));
  EXPECT_EQ(dizaynDurumu().AktifDizaynNo, 5);
  EXPECT_EQ(ornek::sayi(rapor(), QStringLiteral("SELECT COUNT(*) FROM TBLSAHA WHERE lngDizaynNo = 5")), 3);
  EXPECT_EQ(rapor().lookup(QStringLiteral("SELECT lngTop FROM TBLSAHA WHERE lngDizaynNo = 5 AND lngDizaynSahaNo = 1")).toInt(), 45);
  tikla(w, Detay, {2100, 100});
  tus(w, Qt::Key_Right, Qt::ControlModifier);
  w.Kaydet();
  EXPECT_EQ(rapor().lookup(QStringLiteral("SELECT lngLeft FROM TBLSAHA WHERE lngDizaynNo = 5 AND lngDizaynSahaNo = 2")).toInt(), 2100);
  // The old number keeps what it had when last saved.
  EXPECT_EQ(rapor().lookup(QStringLiteral("SELECT lngTop FROM TBLSAHA WHERE lngDizaynNo = 1 AND lngDizaynSahaNo = 1")).toInt(), 0);
  EXPECT_EQ(rapor().lookup(QStringLiteral("SELECT lngLeft FROM TBLSAHA WHERE lngDizaynNo = 1 AND lngDizaynSahaNo = 2")).toInt(), 2000);
}

TEST_F(DizaynPenceresiTesti, StartUpOperationOneOpensTheNewDesignDialogOverTheWindow) {
  frmDizayn w;
  w.show();
  bool acildi = false;
  acilincaYap<frmYeniDizayn>([&](frmYeniDizayn& d) {
    acildi = d.parentWidget() == &w;
    d.reject();
  });
  EXPECT_TRUE(PencereIsleminiYap(w, Planla(1)));
  EXPECT_TRUE(acildi);
  // Cancelled: the window stays with no design.
  EXPECT_EQ(w.windowTitle(), QStringLiteral("Dizayn"));
}

TEST_F(DizaynPenceresiTesti, StartUpOperationTwoEndsWithTheSelectionUnlessADesignWasOpened) {
  {
    frmDizayn w;
    w.show();
    acilincaYap<frmRaporSecim>([](frmRaporSecim& d) { d.reject(); });
    EXPECT_FALSE(PencereIsleminiYap(w, Planla(2)));
  }
  frmDizayn w;
  w.show();
  acilincaYap<frmRaporSecim>([](frmRaporSecim& d) {
    EXPECT_EQ(d.bytIslem, 0);
    d.Tamam();
  });
  EXPECT_TRUE(PencereIsleminiYap(w, Planla(2)));
  EXPECT_EQ(w.windowTitle(), QStringLiteral("Dizayn - 1 - Maaş Listesi"));
  EXPECT_FALSE(w.durumCubugu()->isHidden());
  // "&Aç" chosen later in the window opens the dialog in its open mode again.
  EXPECT_EQ(w.raporSecim().bytAnaMenuden, 0);
}

TEST_F(DizaynPenceresiTesti, StartUpOperationsOfOneDialogOpenItOverTheWindowAndEndWithIt) {
  auto kapat = [](QDialog& d) { d.reject(); };
  struct Durum {
    int islem;
    std::function<void(frmDizayn&, bool&)> bekle;
  };
  auto ustunde = [&](auto* tur) {
    using T = std::remove_pointer_t<decltype(tur)>;
    return [&kapat](frmDizayn& w, bool& acildi) {
      acilincaYap<T>([&w, &acildi, &kapat](T& d) {
        acildi = d.parentWidget() == &w && d.bytAnaMenuden == 1;
        kapat(d);
      });
    };
  };
  const Durum durumlar[] = {
      {3, ustunde(static_cast<frmRaporSecim*>(nullptr))},   {4, ustunde(static_cast<frmRaporSecim*>(nullptr))},
      {6, ustunde(static_cast<frmDizaynAktarim*>(nullptr))}, {7, ustunde(static_cast<frmDizaynAktarim*>(nullptr))},
      {8, ustunde(static_cast<frmDizaynAktarim*>(nullptr))}, {9, ustunde(static_cast<frmGrup*>(nullptr))},
  };
  for (const Durum& d : durumlar) {
    SCOPED_TRACE(d.islem);
    frmDizayn w;
    w.show();
    bool acildi = false;
    d.bekle(w, acildi);
    EXPECT_FALSE(PencereIsleminiYap(w, Planla(d.islem)));
    EXPECT_TRUE(acildi);
  }
}

TEST_F(DizaynPenceresiTesti, ScreenInputValuesTypedForAPreviewAreKeptByTheWindowsNextSave) {
  ornek::ekranGirisi(rapor(), 1000001, QStringLiteral("Onaylayan"), 1, QStringLiteral("Eski Müdür"));
  ornek::saha(rapor(), 1, 4, RaporSonu, EkranGirisi, 1000001);
  auto deger = [&] { return rapor().lookup(QStringLiteral("SELECT txtDeger FROM TBLEKRANGIRIS WHERE lngSiraNo = 1000001")).toString(); };
  frmDizayn w;
  w.show();
  w.Ac(1);
  bool calisti = false;
  acilincaYap<Calisma::frmKriter>([&](Calisma::frmKriter& k) {
    k.onizleyici = [](rpt::Report&, QWidget*) {};
    mvx::grid::Sheet& girisler = k.vspEkrandanGirilecekBilgiler()->sheet();
    if (girisler.maxRows() == 1) {
      girisler.setText(1, 2, QStringLiteral("Yeni Müdür"));
      calisti = k.ListeAl();
    }
    k.reject();
  });
  w.eylem(QStringLiteral("mnuOnIzleme"))->trigger();
  ASSERT_TRUE(calisti);
  EXPECT_EQ(deger(), QStringLiteral("Yeni Müdür"));
  // The window's own list follows: saving the design (as reopening the criteria form does) keeps it.
  w.Kaydet();
  EXPECT_EQ(deger(), QStringLiteral("Yeni Müdür"));
  acilincaYap<Calisma::frmKriter>([](Calisma::frmKriter& k) {
    EXPECT_EQ(k.vspEkrandanGirilecekBilgiler()->sheet().text(1, 2), QStringLiteral("Yeni Müdür"));
    k.reject();
  });
  w.eylem(QStringLiteral("mnuOnIzleme"))->trigger();
}

}  // namespace
