// The toolbar model and the preview window: tools, pages shown while the run goes on, stop, keys.

#include "SampleLayouts.h"

#include "platform/report/viewer/ReportViewer.h"
#include "platform/message/ScriptedAnswerer.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QPrinterInfo>
#include <QTimer>
#include <QToolBar>
#include <gtest/gtest.h>

using namespace rpt;

namespace {

// A long list whose toolbar carries a stop tool like the preview service adds, and which closes
// on Esc.
class LongList : public samples::SamplePayroll {
 public:
  // 27 * 40 = 1080 lines fill 40 groups, long enough for a click to arrive during the run. The
  // added tool lands at index 21, after the standard ones.
  LongList() : SamplePayroll(27 * 40) {
    Tool& stop = toolbar().add(QStringLiteral("&Durdur"));
    stop.tooltip = QStringLiteral("İşlemi Durdur");
  }
  QStringList clicks;

  // One tool plays two parts, told apart by its caption: the first click stops the run and renames
  // it, the next one closes. The else keeps the new caption from being tested within the same
  // click.
  void toolbarClick(Tool& tool) override {
    clicks << tool.caption;
    if (tool.caption == QStringLiteral("&Durdur")) {
      stop();
      tool.caption = QStringLiteral("&Kapat");
      tool.tooltip = QStringLiteral("Active Reports'tan çık");
    } else if (tool.caption == QStringLiteral("&Kapat")) {
      close();
    }
  }
  void keyDown(int key, Qt::KeyboardModifiers) override {
    if (key == Qt::Key_Escape) close();
  }
};

// Relies on the toolbar holding one action per tool, separators included, in model order, so a
// model index is also an action index.
QAction* actionOf(ReportViewer& v, int index) { return v.findChild<QToolBar*>()->actions().at(index); }

}  // namespace

TEST(ToolBarModel, HoldsTheTwentyOneStandardToolsThenTheAddedOnes) {
  ToolBar bar;
  ASSERT_EQ(bar.count(), ToolBar::kStandardCount);
  // Later tests reach tools by number, so a shift in this order would make them act on the wrong
  // tool.
  const std::pair<int, ToolAction> expected[] = {
      {2, ToolAction::Print},       {4, ToolAction::Copy},          {6, ToolAction::Find},
      {8, ToolAction::SinglePage},  {9, ToolAction::MultiplePages}, {11, ToolAction::ZoomOut},
      {12, ToolAction::ZoomIn},     {13, ToolAction::ZoomBox},      {15, ToolAction::PreviousPage},
      {16, ToolAction::NextPage},   {17, ToolAction::PageNumber}};
  for (const auto& [index, action] : expected) EXPECT_EQ(bar.at(index).action, action) << index;
  for (int separator : {1, 3, 5, 7, 10, 14, 18}) EXPECT_EQ(bar.at(separator).action, ToolAction::Separator);
  EXPECT_EQ(bar.at(2).caption, QStringLiteral("&Yazdır"));
  Tool& pdf = bar.add(QStringLiteral("PDF"));
  Tool& added = bar.add(QStringLiteral("Kağıt Ayarı"));
  EXPECT_EQ(pdf.index, 21);
  EXPECT_EQ(added.index, 22);
  EXPECT_EQ(&pdf, &bar.at(21));  // references survive later additions
  EXPECT_EQ(bar.find(QStringLiteral("Kağıt Ayarı")), &added);
  EXPECT_EQ(bar.find(QStringLiteral("yok")), nullptr);
}

TEST(Viewer, ShowsEveryToolOfTheModelWithItsState) {
  samples::SamplePayroll r(3);
  r.toolbar().at(19).visible = false;
  r.toolbar().at(2).enabled = false;
  r.toolbar().add(QStringLiteral("NORMAL")).tooltip = QStringLiteral("YAZICI KALİTESİ: Normal");
  // The viewer is built after the model is changed, so it has to pick these states up by itself,
  // without a sync. Declared after the report, it is also destroyed first.
  ReportViewer v(r);
  ASSERT_EQ(v.findChild<QToolBar*>()->actions().size(), 22);
  EXPECT_FALSE(actionOf(v, 19)->isVisible());
  EXPECT_FALSE(actionOf(v, 2)->isEnabled());
  EXPECT_EQ(actionOf(v, 21)->text(), QStringLiteral("NORMAL"));
  EXPECT_EQ(actionOf(v, 21)->toolTip(), QStringLiteral("YAZICI KALİTESİ: Normal"));
  // A tool added later (a layout that sets its viewer up in reportStart) shows after a sync.
  r.toolbar().add(QStringLiteral("Kağıt Ayarı"));
  v.syncToolbar();
  EXPECT_EQ(v.findChild<QToolBar*>()->actions().size(), 23);
}

TEST(Viewer, StopToolEndsALongRunWhilePagesAreShown) {
  LongList r;
  ReportViewer v(r);
  v.show();
  int shown = 0;
  // The click is queued with a zero timer rather than triggered inside this signal, so it waits
  // until events are processed. It can cut the run short only if the run handles events between
  // pages.
  QObject::connect(&r.document(), &Document::pageAdded, [&](int index) {
    shown = index + 1;
    // The user presses "&Durdur" once the third page is on the screen.
    if (index == 2) QTimer::singleShot(0, &v, [&v] { actionOf(v, 21)->trigger(); });
  });
  v.runReport();
  EXPECT_TRUE(r.wasStopped());
  // A full run has 1080 / 27 = 40 groups, each starting a page, so a lower count proves the stop
  // took effect.
  EXPECT_LT(r.document().count(), 40);
  EXPECT_GE(r.document().count(), 3);
  EXPECT_EQ(shown, r.document().count());
  EXPECT_EQ(r.clicks, QStringList{QStringLiteral("&Durdur")});
  EXPECT_EQ(actionOf(v, 21)->text(), QStringLiteral("&Kapat"));  // the model's change shows
  EXPECT_TRUE(v.isVisible());
}

TEST(Viewer, EscForwardedToTheLayoutClosesTheWindow) {
  LongList r;
  ReportViewer v(r);
  bool closed = false;
  QObject::connect(&v, &ReportViewer::closed, [&] { closed = true; });
  v.show();
  QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  // sendEvent delivers the key before it returns, so the results can be checked at once. No run
  // has been started: the layout gets keys from the window alone.
  QApplication::sendEvent(&v, &esc);
  EXPECT_TRUE(closed);
  EXPECT_FALSE(v.isVisible());
}

TEST(Viewer, PagingFindAndZoomWorkOnTheDocument) {
  samples::SamplePayroll r(60);
  ReportViewer v(r);
  v.resize(1200, 800);
  v.show();
  v.runReport();
  // 60 lines make groups of 27, 27 and 6, hence three pages with indexes 0 to 2.
  ASSERT_EQ(v.document().count(), 3);
  v.setMultiplePages(false);
  v.setCurrentPage(2);
  EXPECT_EQ(v.currentPage(), 2);
  v.setCurrentPage(0);
  // The result is the zero-based page of the hit, or -1 without one. Going back to page 0 first
  // makes the move to page 2 visible.
  EXPECT_EQ(v.find(QStringLiteral("Ödenecek tutar")), 2);  // report footer, last page
  EXPECT_EQ(v.currentPage(), 2);
  EXPECT_EQ(v.find(QStringLiteral("yok böyle bir metin")), -1);
  v.setZoom(1.5);
  EXPECT_DOUBLE_EQ(v.zoom(), 1.5);
  // A negative zoom is kept as given rather than raised to a positive scale.
  v.setZoom(-1);
  EXPECT_EQ(v.zoom(), -1);
}

TEST(Viewer, ShowsASavedDocumentWithoutAReport) {
  samples::SamplePayroll r(30);
  r.run();
  Document doc;
  doc.appendDocument(r.document());
  ReportViewer v(doc);
  v.show();
  // 30 lines make groups of 27 and 3, so both pages must have come over from the finished run.
  EXPECT_EQ(v.document().count(), 2);
  v.setMultiplePages(false);
  v.setCurrentPage(1);
  EXPECT_EQ(v.currentPage(), 1);
}

TEST(Viewer, ALayoutWithAnUnknownNameShowsTheMessageAndNoPages) {
  samples::SamplePayroll r(3);
  // The only field this layout adds is GROUP, so the name matches nothing.
  r.ctl(QStringLiteral("fldNetEleGecen")).dataField = QStringLiteral("NetEleGecn");
  mvx::ui::ScriptedAnswerer answers;
  answers.answer(mvx::ui::Answer::Ok);
  ReportViewer viewer(r);
  viewer.runReport();
  ASSERT_EQ(answers.messages().size(), 1u);
  EXPECT_TRUE(answers.messages()[0].request.text.contains(QStringLiteral("\"NetEleGecn\""))) << answers.messages()[0].request.text.toStdString();
  EXPECT_EQ(viewer.document().count(), 0);
  EXPECT_FALSE(r.isRunning());
}

// Without a printer the print tool says so plainly and points to the way on: the preview's "PDF".
TEST(Viewer, WithoutAPrinterPrintingSaysSoAndPointsToThePdfTool) {
  // The message depends on the machine having no printer, so elsewhere the test is skipped.
  if (!QPrinterInfo::availablePrinters().isEmpty()) GTEST_SKIP() << "a printer is installed on this machine";
  samples::SamplePayroll r(3);
  r.run();
  mvx::ui::ScriptedAnswerer answers;
  answers.answer(mvx::ui::Answer::Ok);
  EXPECT_FALSE(print(r.document(), PrinterSettings{}));
  ASSERT_EQ(answers.messages().size(), 1u);
  EXPECT_EQ(answers.messages()[0].request.text,
            QStringLiteral("Bilgisayarınızda tanımlı bir yazıcı bulunamadı.\nBelgeyi araç çubuğundaki \"PDF\" "
                           "düğmesiyle dosyaya kaydedip o dosyayı yazdırabilirsiniz."));
  EXPECT_EQ(answers.messages()[0].request.icon, mvx::ui::Icon::Warning);
}
