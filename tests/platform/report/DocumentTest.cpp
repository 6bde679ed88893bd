// The page model after the run: gathering pages of other runs, the document file and exports.

#include "ReadBack.h"
#include "SampleLayouts.h"

#include "platform/report/Export.h"
#include "platform/report/Golden.h"
#include "platform/report/Painter.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QFile>
#include <QFontInfo>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace rpt;
using rpt::samples::SamplePayroll;
using rpt::test::readFile;
using rpt::test::readZipEntry;

namespace {

// Column letters of the cells of a sheet holding a given number value.
QStringList columnsOfNumber(const QByteArray& sheet, const QString& value) {
  // One entry comes back for each matching cell, in the order of the sheet and with duplicates
  // kept, so callers can check how many cells hold a value as well as where they are.
  QStringList out;
  // The groups are the column letters, the row digits and the stored value. The value is compared
  // as text, so "1000" does not match a cell holding "10000" or "1000.5".
  static const QRegularExpression cell(QStringLiteral("<c r=\"([A-Z]+)(\\d+)\"[^>]*><v>([^<]*)</v></c>"));
  for (auto it = cell.globalMatch(QString::fromUtf8(sheet)); it.hasNext();) {
    const auto m = it.next();
    if (m.captured(3) == value) out << m.captured(1);
  }
  return out;
}

}  // namespace

// Pages reach the collector by two routes, inserted whole in the first copy and laid over a blank
// page in the second, and the checks at the end demand the same result from both.
TEST(Document, TwoCopiesOfAThreePageListGiveSixPagesInOrder) {
  SamplePayroll source(60);  // three pages of 27, 27 and 6 lines
  source.run();
  ASSERT_EQ(source.document().count(), 3);
  Report collector(QStringLiteral("ArDigerListelerBos"));
  for (int copy = 0; copy < 2; ++copy)
    for (int i = 0; i < source.document().count(); ++i) {
      if (copy == 0) {
        // The index equals the current page count, so each insert lands behind the last page and
        // the order of the source is kept.
        collector.document().insert(collector.document().count(), source.document().page(i));
      } else {
        // The blank page takes the collector's own page settings; the overlay then brings in the
        // printed items. The reference is used at once, before another page is added.
        Page& blank = collector.document().addBlank(collector.page());
        blank.overlay(source.document().page(i));
      }
    }
  // Called once, after both copies are gathered and before the pages are counted and read.
  collector.document().commit();
  const Document& doc = collector.document();
  ASSERT_EQ(doc.count(), 6);
  for (int i = 0; i < 6; ++i) {
    // The printed page numbers stay those of the source run: index 4 is the second page of the
    // second copy, and 4 % 3 + 1 gives 2.
    EXPECT_EQ(doc.page(i).text(QStringLiteral("fldSayfa")), QString::number(i % 3 + 1));
    // section(u'\n', 1) drops the first line of each dump and compares all that follows, so only
    // the body of page i has to equal that of source page i % 3.
    EXPECT_EQ(doc.dump(i).section(u'\n', 1), source.document().dump(i % 3).section(u'\n', 1));
    // Each page still names the layout that printed it, not the collection.
    EXPECT_EQ(doc.page(i).layout, source.name()) << i;
  }
}

TEST(Document, EachPageKeepsItsOwnPaperInThePdf) {
  SamplePayroll a3(3);
  a3.run();
  Document doc;
  doc.append(a3.document().page(0));
  doc.addBlank(PageSettings{});  // A4 portrait
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("karma.pdf"));
  QString error;
  ASSERT_TRUE(exportPdf(doc, path, &error, QStringLiteral("Karma")) ) << error.toStdString();
  const QByteArray pdf = readFile(path);
  ASSERT_TRUE(pdf.startsWith("%PDF-"));
  EXPECT_TRUE(pdf.trimmed().endsWith("%%EOF"));
  // The character after "/Page" matters: a bare "/Type /Page" would also count the "/Type /Pages"
  // node of the page tree and give a number above 2.
  EXPECT_EQ(pdf.count("/Type /Page\n") + pdf.count("/Type /Page\r") + pdf.count("/Type /Page "), 2);
  // MediaBoxes in points: A3 landscape 1190.55 x 841.9, A4 portrait 595.3 x 841.9.
  QStringList boxes;
  // Only the digits before the decimal point are captured and a fraction is dropped, not rounded.
  // A width written as 1190.55 would read 1190, so the expected 1191 holds only if the file itself
  // has the rounded number.
  static const QRegularExpression box(QStringLiteral("/MediaBox \\[0 0 (\\d+)[.\\d]* (\\d+)[.\\d]*\\]"));
  for (auto it = box.globalMatch(QString::fromLatin1(pdf)); it.hasNext();) {
    const auto m = it.next();
    boxes << m.captured(1) + u'x' + m.captured(2);
  }
  EXPECT_EQ(boxes.join(u' ').toStdString(), "1191x842 595x842");  // whole points, rounded
  // Text is real text: an embedded TrueType font with a Unicode map, not outlines.
  EXPECT_TRUE(pdf.contains("/FontFile2"));
  EXPECT_TRUE(pdf.contains("/ToUnicode"));
  EXPECT_TRUE(pdf.contains("LiberationSans"));
}

TEST(Document, SpreadsheetHoldsTextsAndNumbersInTheirColumns) {
  // A page takes 27 lines, so 28 is the smallest run that spills onto a second page. That makes
  // the total after the first page (27000) differ from the final one (28000), and each can be
  // looked up by its value.
  SamplePayroll r(28);
  r.run();
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("bordro.xlsx"));
  QString error;
  ASSERT_TRUE(exportSpreadsheet(r.document(), path, &error)) << error.toStdString();
  // A workbook is a zip archive: the texts are looked up in its shared string table, the numbers
  // in the cells of the sheet itself.
  const QByteArray strings = readZipEntry(path, "xl/sharedStrings.xml");
  const QByteArray sheet = readZipEntry(path, "xl/worksheets/sheet1.xml");
  ASSERT_FALSE(sheet.isEmpty());
  EXPECT_TRUE(strings.contains(QStringLiteral("MAAŞ BORDROSU").toUtf8()));
  EXPECT_TRUE(strings.contains(QStringLiteral("İSMAİL ŞAHİN").toUtf8()));
  // The net column: 28 lines of 1000, the totals 27000 and 28000 in the same column.
  const QStringList lines = columnsOfNumber(sheet, QStringLiteral("1000"));
  ASSERT_EQ(lines.size(), 28);
  // As many cells in the first one's column as there are cells in all means that none strayed into
  // another column.
  EXPECT_EQ(lines.count(lines.front()), 28);
  // Comparing with a list of one entry checks two things together: the total occurs exactly once,
  // and it stands in the column of the lines it sums.
  EXPECT_EQ(columnsOfNumber(sheet, QStringLiteral("27000")), QStringList{lines.front()});
  EXPECT_EQ(columnsOfNumber(sheet, QStringLiteral("28000")), QStringList{lines.front()});
  // Line numbers are numbers in the first column; the names are not numbers.
  EXPECT_EQ(columnsOfNumber(sheet, QStringLiteral("28")), QStringList{QStringLiteral("A")});
}

// A wide declaration on a paper of its own: a centred title over three columns, a heading that
// wraps in its small box, a sentence that wraps across the page.
TEST(Document, SpreadsheetCellsTakeThePrintedTypeAndTheSheetFitsItsPaper) {
  Document d;
  Page p;
  p.paperSize = Custom;
  p.size = QSize(20242, 15989);  // wider than tall, between A4 and A3
  // The helper holds the page by reference and adds each box to p, so every call has to come
  // before p is appended to the document.
  const auto text = [&](const char* section, QRect r, const QString& t, double size, HAlign a, bool wrap) {
    TextItem ti;
    ti.rect = r;
    ti.text = t;
    ti.font.size = size;
    ti.hAlign = a;
    ti.wrap = wrap;
    p.items.push_back(Item{QString::fromLatin1(section), QString(), ti});
  };
  // This box runs from 1000 to 7000, the same span as the three headings of 2000 twips at 1000,
  // 3000 and 5000. The shared edges are what make it cover columns A to C.
  text("PageHeader", QRect(1000, 300, 6000, 300), QStringLiteral("YOLLUK BİLDİRİMİ"), 12, HAlign::Center, false);
  text("PageHeader", QRect(1000, 1000, 2000, 400), QStringLiteral("Kısa Vadeli Sigorta Kolları"), 7, HAlign::Center, true);
  text("PageHeader", QRect(3000, 1000, 2000, 400), QStringLiteral("Tutar"), 7, HAlign::Center, true);
  text("PageHeader", QRect(5000, 1000, 2000, 400), QStringLiteral("Net"), 7, HAlign::Center, true);
  // The amounts repeat the left edges and widths of the headings, so they bring no further column.
  // Their top of 1500 makes them the third row, after 300 and 1000, and the sentence at 2000 the
  // fourth.
  for (int x : {1000, 3000, 5000}) text("Detail", QRect(x, 1500, 2000, 250), QStringLiteral("1.234,56"), 8, HAlign::Right, false);
  text("PageFooter", QRect(1000, 2000, 6000, 500),
       QStringLiteral("Görev sırasında yolculuk ve oturma gündeliklerimle yolculuk giderleri olarak tahakkuk eden tutarı "
                      "gösterir bildirimdir."),
       8, HAlign::Left, true);
  d.append(p);
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("yolluk.xlsx"));
  QString error;
  ASSERT_TRUE(exportSpreadsheet(d, path, &error)) << error.toStdString();
  const QString sheet = QString::fromUtf8(readZipEntry(path, "xl/worksheets/sheet1.xml"));
  const QString styles = QString::fromUtf8(readZipEntry(path, "xl/styles.xml"));

  // Across an A3 paper, one page wide.
  EXPECT_TRUE(sheet.contains(QStringLiteral("paperSize=\"8\""))) << sheet.toStdString();
  EXPECT_TRUE(sheet.contains(QStringLiteral("orientation=\"landscape\"")));
  EXPECT_TRUE(sheet.contains(QStringLiteral("fitToPage=\"1\"")));
  // A height of 0 leaves the number of pages downwards open, so a long sheet is scaled to the
  // paper's width only and not squeezed onto one page.
  EXPECT_TRUE(sheet.contains(QStringLiteral("fitToHeight=\"0\"")));
  // The printed sizes, and the title and the sentence over the three columns their boxes span.
  EXPECT_TRUE(styles.contains(QStringLiteral("<sz val=\"7\"/>")));
  EXPECT_TRUE(styles.contains(QStringLiteral("<sz val=\"12\"/>")));
  EXPECT_TRUE(sheet.contains(QStringLiteral("<mergeCell ref=\"A1:C1\"/>")));
  EXPECT_TRUE(sheet.contains(QStringLiteral("<mergeCell ref=\"A4:C4\"/>")));
  // The heading wraps, its row as tall as its box (400 twips, 20 points).
  EXPECT_TRUE(styles.contains(QStringLiteral("wrapText=\"1\"")));
  // The row is found by its number whatever attributes stand before the height. The closing quote
  // after 20 rules out a height such as 20.5.
  EXPECT_TRUE(sheet.contains(QRegularExpression(QStringLiteral("<row r=\"2\"[^>]*ht=\"20\""))));
}

TEST(Document, RtfHasPositionedShapesAndEscapedTurkishLetters) {
  SamplePayroll r(2);
  r.run();
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("bordro.rtf"));
  ASSERT_TRUE(exportRtf(r.document(), path));
  const QByteArray rtf = readFile(path);
  ASSERT_TRUE(rtf.startsWith("{\\rtf1"));
  EXPECT_TRUE(rtf.trimmed().endsWith("}"));
  // Braces open and close the groups of an RTF file, so a group left open by the export would make
  // the two counts differ.
  EXPECT_EQ(rtf.count('{'), rtf.count('}'));
  // The page size is in twips, 20 to the point: 23811 / 20 = 1190.55 and 16838 / 20 = 841.9, which
  // is A3 lying on its side.
  EXPECT_TRUE(rtf.contains("\\pgwsxn23811\\pghsxn16838"));
  EXPECT_TRUE(rtf.contains("\\lndscpsxn"));
  EXPECT_TRUE(rtf.contains("\\shpbxpage\\shpbypage"));
  EXPECT_TRUE(rtf.contains("{\\shptxt "));
  // "MAAŞ BORDROSU": Ş as \u350 with the code-page 1254 byte DE; "İ" of "İL" as \u304 with DD.
  EXPECT_TRUE(rtf.contains("MAA\\u350\\'de BORDROSU"));
  EXPECT_TRUE(rtf.contains("\\u304\\'ddL"));
  EXPECT_TRUE(rtf.contains("{\\sn shapeType}{\\sv 20}"));  // the page footer's rule
  EXPECT_FALSE(rtf.contains(QStringLiteral("Ş").toUtf8()));  // pure 7-bit file
}

// A centred heading that wraps in its box on paper ("Saymanlık" over "Kişi No") keeps its frame
// to the width its lines were broken at, so the word processor breaks them at the same place.
TEST(Document, RtfFrameOfAWrappingTextIsAsWideAsItsPrintedLines) {
  Document d;
  Page p = Page::blank(PageSettings{});
  TextItem t;
  t.rect = QRect(1000, 1000, 1000, 500);
  t.text = QStringLiteral("Saymanlık Kişi No");
  t.font.size = 8;
  t.font.bold = true;
  t.hAlign = HAlign::Center;
  t.wrap = true;
  p.items.push_back(Item{QStringLiteral("PageHeader"), QStringLiteral("lblSayman"), t});
  d.append(p);
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("baslik.rtf"));
  ASSERT_TRUE(exportRtf(d, path));
  const QByteArray rtf = readFile(path);
  // The box less its insets of 60 twips, half on each side.
  EXPECT_TRUE(rtf.contains("\\shpleft1030\\shptop")) << rtf.toStdString();
  // The box runs from 1000 to 2000. With 30 twips off each side the frame goes from 1000 + 30 =
  // 1030 to 2000 - 30 = 1970, which leaves 940 for the lines.
  EXPECT_TRUE(rtf.contains("\\shpright1970\\shpbottom"));
}

TEST(Document, ExportsOfAnEmptyDocumentFailWithAMessage) {
  Document empty;
  QTemporaryDir dir;
  // The loop takes the formats from the export list itself, so a format added there is held to the
  // same rule without a change here.
  for (const ExportFormat& f : exportFormats()) {
    QString error;
    EXPECT_FALSE(f.write(empty, dir.filePath(QStringLiteral("bos.") + f.extension), &error)) << f.id.toStdString();
    EXPECT_FALSE(error.isEmpty());
  }
}

TEST(Document, SavedDocumentLoadsBackIdentically) {
  SamplePayroll r(30);
  // The sample's own handler is moved into prev by copy and called first, so its work still
  // happens; the contents entry is added after it. The handler must be in place before run(), and
  // it refers to r, which outlives the run.
  r.detail().onAfterPrint = [&r, prev = r.detail().onAfterPrint] {
    prev();
    r.addTocEntry(r.ctl(QStringLiteral("fldAdiSoyadi")).text);
  };
  r.run();
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("USEMAP.RDF"));
  QString error;
  ASSERT_TRUE(r.document().save(path, &error)) << error.toStdString();
  Document loaded;
  ASSERT_TRUE(loaded.load(path, &error)) << error.toStdString();
  EXPECT_EQ(loaded.dump(), r.document().dump());
  // One entry for each of the 30 detail lines, since the handler runs after each line is printed.
  EXPECT_EQ(loaded.toc().size(), 30u);
  // Every property survives, not only what the dump shows.
  const TextItem* a = r.document().page(0).texts(QStringLiteral("LblBaslik")).front();
  // Both pointers lead into their documents, r's and the loaded one, so the two must stay alive
  // and unchanged while the properties are compared.
  const TextItem* b = loaded.page(0).texts(QStringLiteral("LblBaslik")).front();
  EXPECT_EQ(a->font, b->font);
  EXPECT_EQ(a->hAlign, b->hAlign);
  EXPECT_EQ(a->border, b->border);
}

TEST(Document, DamagedDocumentFilesAreRefusedAndChangeNothing) {
  SamplePayroll r(3);
  r.run();
  QTemporaryDir dir;
  const QString good = dir.filePath(QStringLiteral("iyi.rdf"));
  ASSERT_TRUE(r.document().save(good));
  const QByteArray bytes = readFile(good);
  // Three kinds of damage: no magic at all, a file cut in half, and a version nobody writes. In
  // the last the 9 bytes of magic are kept, the 4 version bytes become 0x7f7f7f7f, and mid(13)
  // goes on with the untouched rest.
  const QList<QByteArray> damaged = {QByteArray("not a report"), bytes.left(bytes.size() / 2),
                                     QByteArray("MVXRPTDOC") + QByteArray(4, '\x7f') + bytes.mid(13)};
  // The document is filled from the good file first. Starting from an empty one, a refused load
  // that cleared the pages would go unnoticed.
  Document doc;
  ASSERT_TRUE(doc.load(good));
  const QString before = doc.dump();
  for (const QByteArray& content : damaged) {
    const QString path = dir.filePath(QStringLiteral("bozuk.rdf"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(content);
    // The bytes have to leave the file's buffer before load opens the same path. Each round
    // reopens it for writing, which empties it of the previous case.
    f.close();
    QString error;
    EXPECT_FALSE(doc.load(path, &error));
    EXPECT_TRUE(error.contains(QStringLiteral("bozuk")));
    EXPECT_EQ(doc.dump(), before);
  }
}

TEST(Document, PayrollSampleMatchesItsGoldenDump) {
  SamplePayroll r(30);
  r.run();
  const GoldenResult g = compareGolden(r.document().dump(), QStringLiteral(MVX_TEST_DATA_DIR "/golden/payroll_a3.txt"));
  EXPECT_TRUE(g.ok) << g.message.toStdString();
}

// The steps build on each other: a missing file fails and is not created, the variable makes the
// comparison write it, and with the variable gone the written file is what later texts are
// measured against.
TEST(Document, GoldenCompareFailsOnAMissingFileUnlessAskedToWrite) {
  QTemporaryDir dir;
  // The folder "golden" does not exist in the fresh temporary directory, so the writing step also
  // has to create it.
  const QString path = dir.filePath(QStringLiteral("golden/yeni.txt"));
  // The variable belongs to the whole process, so its value is kept and put back at the end. The
  // checks in between are EXPECT, which carry on after a failure, so the restoring line is still
  // reached.
  const QByteArray saved = qgetenv("MVX_UPDATE_GOLDEN");
  qunsetenv("MVX_UPDATE_GOLDEN");
  EXPECT_FALSE(compareGolden(QStringLiteral("a\n"), path).ok);
  EXPECT_FALSE(QFile::exists(path));
  qputenv("MVX_UPDATE_GOLDEN", "1");
  EXPECT_TRUE(compareGolden(QStringLiteral("a\n"), path).ok);
  qunsetenv("MVX_UPDATE_GOLDEN");
  EXPECT_TRUE(compareGolden(QStringLiteral("a\n"), path).ok);
  const GoldenResult diff = compareGolden(QStringLiteral("b\n"), path);
  EXPECT_FALSE(diff.ok);
  EXPECT_TRUE(diff.message.contains(QStringLiteral("line 1")));
  if (!saved.isNull()) qputenv("MVX_UPDATE_GOLDEN", saved);
}

TEST(Document, PayrollPageRendersToAPicture) {
  SamplePayroll r(30);
  r.run();
  const Page& page = r.document().page(0);
  // Pixels per twip at 110 dots per inch. The A3 page of 23811 x 16838 twips becomes a picture of
  // 1818 x 1286 pixels, fractions cut off.
  const double s = 110.0 / kTwipsPerInch;
  QImage image(QSize(int(page.size.width() * s), int(page.size.height() * s)), QImage::Format_RGB32);
  // A new QImage has undefined contents, and leftover dark pixels would be counted as print.
  image.fill(Qt::white);
  QPainter p(&image);
  paintPage(p, page, s);
  p.end();
  int dark = 0;
  // Every second pixel in both directions is looked at, about 584,000 in all, and a dark one adds
  // 1. The limit of 1000 only tells a printed page from a blank one.
  for (int y = 0; y < image.height(); y += 2)
    for (int x = 0; x < image.width(); x += 2) dark += qGray(image.pixel(x, y)) < 128;
  EXPECT_GT(dark, 1000);
  // The picture is left beside the test program for looking at; its result is not checked, so a
  // folder that cannot be written does not fail the test.
  image.save(QCoreApplication::applicationDirPath() + QStringLiteral("/report_payroll_page1.png"));
}

TEST(Document, FontsNamedByLayoutsResolveToInstalledFamilies) {
  EXPECT_EQ(resolveFontFamily(QStringLiteral("Arial Tur")), resolveFontFamily(QStringLiteral("Arial")));
  EXPECT_EQ(resolveFontFamily(QStringLiteral("MS Sans Serif")), resolveFontFamily(QStringLiteral("Arial")));
  // QFontInfo reports the family really in use, not the one asked for, so this needs the
  // Liberation fonts on the machine.
  EXPECT_EQ(QFontInfo(twipFont(Font{QStringLiteral("Arial Tur"), 8})).family(), QStringLiteral("Liberation Sans"));
  EXPECT_EQ(QFontInfo(twipFont(Font{QStringLiteral("Courier New"), 8})).family(), QStringLiteral("Liberation Mono"));
  // One pixel stands for one twip: 8.5 points x 20 = 170.
  EXPECT_EQ(twipFont(Font{QStringLiteral("Arial"), 8.5}).pixelSize(), 170);
}

TEST(Document, FittedNumbersKeepTheirMarkInTheFileAndOlderFilesLoad) {
  Document doc;
  Page& page = doc.addBlank(PageSettings{});
  TextItem t;
  t.rect = QRect(1000, 1000, 470, 220);
  t.font = Font{QStringLiteral("Arial"), 6};
  t.hAlign = HAlign::Right;
  for (const char* text : {"1.904,25", "1.234.567,89", "75,90"}) {
    // Fitting may change the item, here its size from 6 to 5 for the first number, so each text
    // works on a copy and the next one starts again from 6.
    TextItem n = t;
    n.text = QString::fromUtf8(text);
    fitNumber(n);
    page.items.push_back(Item{QStringLiteral("Detail"), QStringLiteral("fldTutar"), n});
    // Moves the template down by the height of a box after the copy is taken, which puts the three
    // boxes at 1000, 1220 and 1440.
    t.rect.translate(0, 220);
  }
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("belge.rdf"));
  ASSERT_TRUE(doc.save(path));
  Document loaded;
  ASSERT_TRUE(loaded.load(path));
  EXPECT_EQ(loaded.dump(), doc.dump());
  const auto texts = loaded.page(0).texts(QStringLiteral("fldTutar"));
  ASSERT_EQ(texts.size(), 3u);
  EXPECT_EQ(texts[0]->fit, Fit::Smaller);
  EXPECT_DOUBLE_EQ(texts[0]->font.size, 5);
  EXPECT_EQ(texts[1]->fit, Fit::Hashes);
  EXPECT_EQ(texts[2]->fit, Fit::Whole);
  // The dump still shows all the digits of a number marked as hashes: the mark says how it is
  // shown, and the text itself is kept.
  EXPECT_TRUE(doc.dump().contains(QStringLiteral("\"1.234.567,89\" fit=hashes\n")));

  // A file of the first version (no fit byte) of one page with one text.
  QByteArray v1;
  {
    QDataStream s(&v1, QIODevice::WriteOnly);
    // The stream version and byte order settle how strings and numbers are laid out. QDataStream
    // is big-endian by default, so without the next line the loader would read the counts wrongly.
    s.setVersion(QDataStream::Qt_6_0);
    s.setByteOrder(QDataStream::LittleEndian);
    // Raw bytes without the length that << would put before a string; 9 leaves out the closing
    // null.
    s.writeRawData("MVXRPTDOC", 9);
    // The casts fix the width of each field on disk. After the version and the page count comes a
    // page of 11906 x 16838 twips, A4 upright.
    s << quint32(1) << quint32(1) << qint32(11906) << qint32(16838) << qint32(9) << qint32(1) << quint32(1);
    s << quint8(0) << QStringLiteral("Detail") << QStringLiteral("fldTutar") << qint32(1000) << qint32(1000)
      << qint32(470) << qint32(220) << QStringLiteral("12.345,67") << QStringLiteral("Arial") << 6.0 << quint8(0)
      << quint8(1) << quint8(0) << quint8(1) << quint8(0) << qint32(15);
    // A zero count of contents entries closes the file.
    s << quint32(0);
  }
  const QString old = dir.filePath(QStringLiteral("eski.rdf"));
  QFile f(old);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(v1);
  f.close();
  Document older;
  QString error;
  ASSERT_TRUE(older.load(old, &error)) << error.toStdString();
  EXPECT_EQ(older.page(0).text(QStringLiteral("fldTutar")), QStringLiteral("12.345,67"));
  EXPECT_EQ(older.page(0).texts(QStringLiteral("fldTutar")).front()->fit, Fit::Whole);  // fitted when painted
}

TEST(Document, TheContentsBecomeThePdfsBookmarks) {
  Document doc;
  for (int i = 0; i < 3; ++i) doc.addBlank(PageSettings{});
  // Page indexes start at 0. The middle page has no entry, so the second entry leads to the third
  // page, and a mix-up of entry number and page number would show in the check of its target.
  doc.addTocEntry(QStringLiteral("Ayşe Öz"), 0);
  doc.addTocEntry(QStringLiteral("Çağrı Işık"), 2);
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("icerik.pdf"));
  QString error;
  ASSERT_TRUE(exportPdf(doc, path, &error)) << error.toStdString();
  const QByteArray pdf = readFile(path);
  EXPECT_TRUE(pdf.trimmed().endsWith("%%EOF"));
  EXPECT_TRUE(pdf.contains("/Type /Outlines\n"));
  EXPECT_TRUE(pdf.contains("/Count 2\n"));
  EXPECT_TRUE(pdf.contains("/PageMode /UseOutlines"));
  // The titles in UTF-16: "Ç" is 00C7, "ğ" 011F.
  EXPECT_TRUE(pdf.contains("<FEFF00C70061011F"));
  // The second entry points at the third page object of the page tree.
  static const QRegularExpression kids(QStringLiteral("/Kids\\s*\\[\\s*(\\d+) 0 R\\s*(\\d+) 0 R\\s*(\\d+) 0 R"));
  const auto m = kids.match(QString::fromLatin1(pdf));
  ASSERT_TRUE(m.hasMatch());
  // The object number comes from the file's own page tree, since the numbers Qt gives out are not
  // fixed. /Fit shows the whole page in the window.
  EXPECT_TRUE(pdf.contains("/Dest [" + m.captured(3).toLatin1() + " 0 R /Fit]"));
  // The update's cross-reference points back to Qt's own.
  EXPECT_TRUE(pdf.contains("/Prev "));
  // Without contents nothing is added.
  Document bos;
  bos.addBlank(PageSettings{});
  // The path is the one used before, so this export must succeed: otherwise the earlier file with
  // its bookmarks would be read below.
  ASSERT_TRUE(exportPdf(bos, path, &error));
  EXPECT_FALSE(readFile(path).contains("/Outlines"));
}
