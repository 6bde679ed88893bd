// The collecting report and the usage map.
#include <QFile>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include "Destek.h"
#include "platform/grid/Sheet.h"
#include "platform/report/Painter.h"
#include "platform/report/viewer/ReportViewer.h"
#include "reporting/AR_KullanimHaritasi.h"
#include "reporting/Active_Report_Ayar.h"
#include "reporting/ArDigerListelerBos.h"
#include "support/FileTestSupport.h"
#include "support/ProgramFixture.h"

using reporting_test::SayfaliListe;

namespace {

class ToplamaRaporu : public mvx::test::ProgramFixture {};

// Reads one number per page, which is enough because a SayfaliListe page holds a single record.
// The result shows both the count and the order of the pages.
QStringList siralar(const rpt::Document& belge) {
  QStringList s;
  for (int i = 0; i < belge.count(); ++i) s << belge.page(i).text(QStringLiteral("TxtSira"));
  return s;
}

// Button 21 reads "&Kapat" before any run has taken place, whereas during a run the same button
// reads "&Durdur".
TEST_F(ToplamaRaporu, IsReadyToCloseFromTheStartAndHasItsOwnMargins) {
  ArDigerListelerBos toplu(QStringLiteral("BANKA LİSTESİ"));
  EXPECT_EQ(toplu.name(), QStringLiteral("ArDigerListelerBos"));
  EXPECT_EQ(toplu.toolbar().count(), 27);
  EXPECT_EQ(toplu.toolbar().at(21).caption, QStringLiteral("&Kapat"));
  EXPECT_EQ(toplu.toolbar().at(21).tooltip, QStringLiteral("Active Reports'tan çık"));
  EXPECT_EQ(toplu.page().margins, (rpt::Margins{200, 0, 500, 0}));
}

TEST_F(ToplamaRaporu, TwoCopiesOfAThreePageListShowSixPagesInOrder) {
  SayfaliListe liste(3);
  // The list has to run first: its document has no pages to gather before that.
  liste.run();
  ASSERT_EQ(liste.document().count(), 3);

  ArDigerListelerBos toplu(QStringLiteral("BANKA LİSTESİ"));
  for (int kopya = 0; kopya < 2; ++kopya)
    for (int i = 0; i < liste.document().count(); ++i) toplu.document().append(liste.document().page(i));
  // Comes after the last append. The runs below must keep the pages gathered up to here, although
  // a run would normally build a document of its own.
  toplu.document().commit();

  // Showing the report runs it: the preview must show the pages gathered, and again after a rerun.
  rpt::ReportViewer onizleme(toplu);
  onizleme.runReport();
  EXPECT_EQ(siralar(onizleme.document()), (QStringList{"1", "2", "3", "1", "2", "3"}));
  toplu.run();
  EXPECT_EQ(siralar(toplu.document()), (QStringList{"1", "2", "3", "1", "2", "3"}));
  EXPECT_EQ(toplu.toolbar().at(21).caption, QStringLiteral("&Kapat"));
}

TEST_F(ToplamaRaporu, EscClosesIt) {
  ArDigerListelerBos toplu(QStringLiteral("BANKA LİSTESİ"));
  int kapatma = 0;
  QObject::connect(&toplu, &rpt::Report::closeRequested, [&] { ++kapatma; });
  // Another key goes first, so the single count at the end proves both that A asks for nothing and
  // that Esc asks once.
  toplu.keyDown(Qt::Key_A, Qt::NoModifier);
  toplu.keyDown(Qt::Key_Escape, Qt::NoModifier);
  EXPECT_EQ(kapatma, 1);
}

// ---- the usage map -------------------------------------------------------------------------------

class KullanimHaritasi : public mvx::test::ProgramFixture {
 protected:
  // Rows of {menu caption, entry right}.
  static void doldur(mvx::grid::Sheet& haklar, const std::vector<std::pair<QString, QString>>& satirlar) {
    haklar.setMaxCols(3);
    haklar.setMaxRows(int(satirlar.size()));
    for (int r = 1; r <= int(satirlar.size()); ++r) {
      haklar.setText(r, 1, satirlar[size_t(r - 1)].first);
      haklar.setText(r, 2, satirlar[size_t(r - 1)].second);
    }
  }
  // Gathers the lines of all pages in print order with their bold flag, which is what tells
  // headings from items.
  static std::vector<std::pair<QString, bool>> satirlar(const rpt::Document& belge) {
    std::vector<std::pair<QString, bool>> s;
    for (int i = 0; i < belge.count(); ++i)
      for (const rpt::TextItem* t : belge.page(i).texts(QStringLiteral("Fld_ProgramAdi"))) s.emplace_back(t->text, t->font.bold);
    return s;
  }
};

TEST_F(KullanimHaritasi, PrintsGroupsAsBoldCapitalsAndItemsIndentedAndSavesThePages) {
  mvx::grid::Sheet haklar;
  doldur(haklar, {{"Bilgi işlem", ""}, {"Personel Girişi", "1"}, {"Maaş Hesabı", "1"}, {"Bordrolar", ""},
                  {"ikramiye listesi", ""}, {"Aylık Bordro", "1"}});
  AR_KullanimHaritasi harita(haklar, klasor());
  harita.run();

  // Capitals follow Turkish rules: "i" becomes "İ" and "ı" becomes "I", so "Bilgi işlem" turns
  // into "BİLGİ İŞLEM". A heading directly followed by another one, as "Bordrolar" is, still
  // prints. Items keep their letters and get a leading tab.
  const std::vector<std::pair<QString, bool>> beklenen = {
      {"BİLGİ İŞLEM", true},   {"\tPersonel Girişi", false}, {"\tMaaş Hesabı", false},
      {"BORDROLAR", true},     {"İKRAMİYE LİSTESİ", true},   {"\tAylık Bordro", false}};
  EXPECT_EQ(satirlar(harita.document()), beklenen);

  const rpt::Page& ilk = harita.document().page(0);
  EXPECT_EQ(ilk.text(QStringLiteral("LblProgramAdi")), QStringLiteral("Program Adı"));
  EXPECT_EQ(ilk.text(QStringLiteral("LblSayfa")), QStringLiteral("Sayfa :"));
  EXPECT_EQ(ilk.text(QStringLiteral("FldSayfaNo")), QStringLiteral("1"));
  EXPECT_TRUE(ilk.text(QStringLiteral("LblBaslik"))
                  .endsWith(QStringLiteral("%1.%2.%3").arg(MVX_VERSION_MAJOR).arg(MVX_VERSION_MINOR).arg(MVX_VERSION_PATCH)));
  EXPECT_EQ(harita.page().paperSize, rpt::A4);
  EXPECT_EQ(harita.page().margins, (rpt::Margins{500, 250, 500, 0}));
  EXPECT_EQ(harita.toolbar().count(), 27);
  EXPECT_EQ(harita.toolbar().at(21).caption, QStringLiteral("&Kapat"));

  rpt::Document kayitli;
  ASSERT_TRUE(kayitli.load(yol(QStringLiteral("USEMAP.RDF"))));
  // Comparing the dumps checks the saved file against the whole document in memory, not just its
  // page count.
  EXPECT_EQ(kayitli.dump(), harita.document().dump());
  EXPECT_TRUE(answers().messages().empty());
}

// Left edge (twips from the paper's edge) of the ink inside a box of the page, painted on a device
// of the given resolution at 100 pixels per inch.
double inkLeft(const rpt::Page& page, const QRect& box, int deviceDpi) {
  // Pixels per twip: 100 / 1440, so a pixel covers 14.4 twips. That is the finest difference this
  // measurement can see.
  const double s = 100.0 / rpt::kTwipsPerInch;
  QImage image((QSizeF(page.size) * s).toSize(), QImage::Format_RGB32);
  // Changes only the resolution the image reports, not its size in pixels: 96 dpi gives 3780 dots
  // per metre, 1440 gives 56693. Text or tabs laid out by the device's resolution would therefore
  // land elsewhere.
  image.setDotsPerMeterX(int(std::lround(deviceDpi / 0.0254)));
  image.setDotsPerMeterY(int(std::lround(deviceDpi / 0.0254)));
  image.fill(Qt::white);
  QPainter p(&image);
  rpt::paintPage(p, page, s);
  // The painter has to finish before the image is read.
  p.end();
  // The box in pixels, cut by one pixel at the top and bottom so that ink on its border rows is
  // not counted.
  const QRect pixels(QPoint(int(box.left() * s), int(box.top() * s) + 1),
                     QPoint(int((box.left() + box.width()) * s), int((box.top() + box.height()) * s) - 1));
  // Goes column by column, so the first pixel that is not white is the leftmost ink, even if it is
  // only a pale edge of a letter.
  for (int x = pixels.left(); x <= pixels.right(); ++x)
    for (int y = pixels.top(); y <= pixels.bottom(); ++y)
      if (image.pixel(x, y) != qRgb(255, 255, 255)) return x / s;
  // No ink in the box; a real position inside the page is not negative.
  return -1;
}

TEST_F(KullanimHaritasi, TheIndentedLinePrintsInThePdfWhereThePreviewShowsIt) {
  mvx::grid::Sheet haklar;
  doldur(haklar, {{"Personel", ""}, {"Personel Girişi", "1"}});
  AR_KullanimHaritasi harita(haklar, klasor());
  harita.run();
  const rpt::Page& sayfa = harita.document().page(0);
  // Entry 0 is the heading "Personel", so the indented item is at 1.
  const rpt::TextItem* satir = sayfa.texts(QStringLiteral("Fld_ProgramAdi")).at(1);
  ASSERT_EQ(satir->text, QStringLiteral("\tPersonel Girişi"));
  // The preview paints on a screen of 96 dots per inch, the PDF writer on a device of 1440.
  const double onizleme = inkLeft(sayfa, satir->rect, 96);
  const double pdf = inkLeft(sayfa, satir->rect, 1440);
  // Half an inch past the text's inner margin (45 twips), give or take a pixel and the "P"'s side.
  EXPECT_NEAR(onizleme, satir->rect.left() + 45 + 720, 40);
  EXPECT_NEAR(pdf, onizleme, 15);
}

TEST_F(KullanimHaritasi, ASecondRunReplacesTheFileWhichOpensInTheViewer) {
  mvx::grid::Sheet haklar;
  doldur(haklar, {{"Personel", ""}, {"Giriş", "1"}});
  AR_KullanimHaritasi harita(haklar, klasor());
  harita.run();

  std::vector<std::pair<QString, QString>> uzun;
  // Every tenth line, starting with 0, has no right and becomes a heading. 120 lines are enough to
  // need a second page, whose number is checked below.
  for (int i = 0; i < 120; ++i) uzun.emplace_back(QStringLiteral("Menü %1").arg(i), i % 10 ? QStringLiteral("1") : QString());
  doldur(haklar, uzun);
  harita.run();
  ASSERT_GT(harita.document().count(), 1);

  rpt::Document kayitli;
  ASSERT_TRUE(kayitli.load(yol(QStringLiteral("USEMAP.RDF"))));
  // The second map is longer than the first; equal dumps show that the file holds the new map
  // alone.
  EXPECT_EQ(kayitli.dump(), harita.document().dump());
  EXPECT_EQ(kayitli.page(1).text(QStringLiteral("FldSayfaNo")), QStringLiteral("2"));

  rpt::ReportViewer onizleme(kayitli);
  EXPECT_EQ(onizleme.document().count(), harita.document().count());
}

TEST_F(KullanimHaritasi, AStoppedRunKeepsTheLastWholeMap) {
  mvx::grid::Sheet haklar;
  doldur(haklar, {{"Personel", ""}, {"Giriş", "1"}, {"Çıkış", "1"}});
  AR_KullanimHaritasi harita(haklar, klasor());
  harita.run();
  const QByteArray tam = mvx::test::readBytes(AR_KullanimHaritasi::dosyaYolu(klasor()));

  // Changes a line first, so a stopped run that still saved would leave different bytes in the
  // file.
  haklar.setText(2, 1, QStringLiteral("Değişti"));
  // Presses the button from inside the run, while a detail is being formatted, which is the moment
  // a user's stop would arrive.
  harita.detail().onFormat = [&] {
    Active_Report_Ayar::AR_ToolbarClick(harita, harita.toolbar().at(21), QStringLiteral("Kullanici_Sifre"));
  };
  harita.toolbar().at(21).caption = QStringLiteral("&Durdur");  // as while a run goes on
  harita.run();
  EXPECT_TRUE(harita.wasStopped());
  EXPECT_EQ(mvx::test::readBytes(AR_KullanimHaritasi::dosyaYolu(klasor())), tam);
}

// A run without rows still counts as a complete one: it saves its file, unlike a stopped run.
TEST_F(KullanimHaritasi, AnEmptyGridGivesAMapWithoutLines) {
  mvx::grid::Sheet haklar;
  doldur(haklar, {});
  AR_KullanimHaritasi harita(haklar, klasor());
  harita.run();
  EXPECT_TRUE(satirlar(harita.document()).empty());
  rpt::Document kayitli;
  ASSERT_TRUE(kayitli.load(yol(QStringLiteral("USEMAP.RDF"))));
  EXPECT_EQ(kayitli.dump(), harita.document().dump());
}

}  // namespace
