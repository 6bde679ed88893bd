// The cell-level spreadsheet writer: values, styles, widths, replacements and frozen rows, read
// back from the saved file; addresses; a failed save leaves the older file.

#include "platform/xlsx/Workbook.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "support/FileTestSupport.h"
#include "support/XlsxOkuma.h"

namespace {

using namespace mvx::xlsx;

// Columns count from 1 and use 26 letters without a zero digit: 27 is 1×26+1, so AA, and 52 is
// 1×26+26, so AZ. XFD is 24×676 + 6×26 + 4 = 16384, the last column allowed.
TEST(XlsxAdres, ColumnsAndAddresses) {
  struct Durum {
    int sutun;
    const char* ad;
  };
  for (const Durum& d : {Durum{1, "A"}, Durum{26, "Z"}, Durum{27, "AA"}, Durum{52, "AZ"}, Durum{16384, "XFD"}})
    EXPECT_EQ(columnName(d.sutun), QString::fromLatin1(d.ad)) << d.sutun;
  // Numbers just outside 1..16384 give an empty name, so a caller must check for it before
  // building an address.
  EXPECT_TRUE(columnName(0).isEmpty());
  EXPECT_TRUE(columnName(16385).isEmpty());
  // The pair is row first, then column, the reverse of the order in the address text.
  EXPECT_EQ(cellOf(u"B12"), (std::pair{12, 2}));
  // Blanks around the address and lower case letters are accepted: aa is column 27.
  EXPECT_EQ(cellOf(u" aa3 "), (std::pair{3, 27}));
  // Rejected whole, with no partial result: a missing column or row, row 0, digits before letters,
  // letters after the row, column 16385 (XFE) and a letter outside A..Z.
  for (const char16_t* kotu : {u"", u"12", u"B", u"B0", u"1B", u"B1C", u"XFE1", u"Ç1"})
    EXPECT_FALSE(cellOf(kotu).has_value()) << QString::fromUtf16(kotu).toStdString();
}

// Googletest builds a new fixture for each test, so each has its own directory, deleted with the
// fixture, and the name k.xlsx can be reused.
class XlsxTest : public ::testing::Test {
 protected:
  QString yol(const QString& ad) const { return QDir(dir_.path()).filePath(ad); }
  QTemporaryDir dir_;
};

TEST_F(XlsxTest, ValuesAndTheirLookAreReadBackFromTheFile) {
  Workbook kitap;
  Worksheet& s = kitap.sheet();
  s.setText(1, 1, QStringLiteral("İBAN NO"));
  s.setText(u"B1", QStringLiteral("TUTAR"));
  s.setText(u"C1", QStringLiteral("ADI"));
  // First row and column, then last row and column: A1 to C1. A2 is checked below to stay plain.
  s.setBold(1, 1, 1, 3);
  s.setText(2, 1, QStringLiteral("TR330006400000112345678901"));
  s.setNumber(2, 2, 1700.25);
  s.setText(2, 3, QStringLiteral("ŞÜKRÜ ĞÖÇ"));
  s.setNumber(u"B3", -12.5);
  // A column format set after its cells were written still reaches them: B2 and A2 are read back
  // with the formats given here.
  s.setColumnNumberFormat(2, QStringLiteral("#,##0.00"));
  s.setColumnNumberFormat(1, QStringLiteral("@"));
  s.setNumber(4, 2, 3);
  s.setCellNumberFormat(4, 2, QStringLiteral("0"));   // the cell's own format wins over its column's
  s.setCellAlign(4, 2, Align::Right);
  s.setColumnWidth(3, 20);
  s.freezeRows(1);
  EXPECT_EQ(s.lastRow(), 4);
  EXPECT_EQ(s.lastCol(), 3);
  EXPECT_EQ(s.value(2, 2).toDouble(), 1700.25);

  QString hata;
  ASSERT_TRUE(kitap.save(yol(QStringLiteral("k.xlsx")), &hata)) << hata.toStdString();
  const mvx::test::XlsxSayfa o = mvx::test::xlsxOku(yol(QStringLiteral("k.xlsx")));
  ASSERT_TRUE(o.okundu);
  EXPECT_EQ(o.hucre("A1").deger, u"İBAN NO");
  EXPECT_TRUE(o.hucre("A1").kalin);
  EXPECT_TRUE(o.hucre("C1").kalin);
  EXPECT_FALSE(o.hucre("A2").kalin);
  EXPECT_EQ(o.hucre("A2").deger, u"TR330006400000112345678901");
  EXPECT_FALSE(o.hucre("A2").sayi);
  EXPECT_EQ(o.hucre("A2").sayiBicimi, u"@");
  // The file keeps the plain number with a decimal point; grouping and two decimals exist only in
  // the format.
  EXPECT_EQ(o.hucre("B2").deger, u"1700.25");
  EXPECT_TRUE(o.hucre("B2").sayi);
  EXPECT_EQ(o.hucre("B2").sayiBicimi, u"#,##0.00");
  EXPECT_EQ(o.hucre("B3").deger, u"-12.5");
  EXPECT_EQ(o.hucre("C2").deger, u"ŞÜKRÜ ĞÖÇ");
  EXPECT_EQ(o.hucre("B4").sayiBicimi, u"0");
  EXPECT_EQ(o.hucre("B4").hiza, u"right");
  // The stored width is about 0.71 more than the one passed to setColumnWidth, so the two must not
  // be compared directly.
  EXPECT_NEAR(o.sutunGenislikleri.value(3), 20.71, 0.01) << "the width as the spreadsheet stores 20 characters";
  EXPECT_EQ(o.donukSatir, 1);
  for (auto it = o.hucreler.cbegin(); it != o.hucreler.cend(); ++it) EXPECT_FALSE(it->kaydirma) << it.key().toStdString();
}

TEST_F(XlsxTest, FittedColumnsAndReplacedCharacters) {
  Workbook kitap;
  Worksheet& s = kitap.sheet();
  s.setText(1, 1, QStringLiteral("Personel Banka Hesap No"));
  s.setText(2, 1, QStringLiteral("12"));
  s.setText(1, 2, QStringLiteral("A"));
  s.setNumber(2, 3, 1234567.5);
  s.setColumnNumberFormat(3, QStringLiteral("#,##0.00"));
  s.setText(2, 4, QStringLiteral("SATIR\nSONU\nVAR"));
  // Replacing comes before fitting, so column 4 is measured on the joined text. The empty
  // replacement deletes the line breaks from the cell value itself, as value(2, 4) shows before
  // any save.
  s.replaceInAllCells(QStringLiteral("\n"), QString());
  s.autoFitColumns(1, 4);
  // The header has 23 characters and the cell below it only 2; the longest cell decides.
  EXPECT_GT(s.columnWidth(1), 23.0) << "as wide as its longest text";
  EXPECT_DOUBLE_EQ(s.columnWidth(2), 8.43) << "never narrower than the default";
  // The formatted number takes 12 characters while 1234567.5 takes 9, so a width measured on the
  // bare value would fail here.
  EXPECT_GT(s.columnWidth(3), 12.0) << "a number as its format shows it: 1.234.567,50";
  EXPECT_EQ(s.value(2, 4).toString(), u"SATIRSONUVAR");
  ASSERT_TRUE(kitap.save(yol(QStringLiteral("k.xlsx"))));
  EXPECT_EQ(mvx::test::xlsxOku(yol(QStringLiteral("k.xlsx"))).hucre("D2").deger, u"SATIRSONUVAR");
}

TEST_F(XlsxTest, AFailedSaveSaysWhyAndLeavesTheOlderFile) {
  const QString eski = yol(QStringLiteral("eski.xlsx"));
  mvx::test::writeBytes(eski, "eski");
  Workbook kitap;
  kitap.sheet().setText(1, 1, QStringLiteral("yeni"));
  QString hata;
  // The directory yok is never created, so the file cannot be opened for writing.
  EXPECT_FALSE(kitap.save(yol(QStringLiteral("yok/k.xlsx")), &hata));
  EXPECT_FALSE(hata.isEmpty());
  // A sheet name the spreadsheet refuses: nothing replaces the older file.
  Workbook kotu;
  // A slash is not allowed in a sheet name. The refusal shows up at save, whose message names the
  // sheet.
  kotu.addSheet(QStringLiteral("a/b"));
  EXPECT_FALSE(kotu.save(eski, &hata));
  EXPECT_TRUE(hata.contains(u"a/b")) << hata.toStdString();
  EXPECT_EQ(mvx::test::readBytes(eski), "eski");
  // A good workbook replaces it.
  ASSERT_TRUE(kitap.save(eski));
  // This is the workbook whose first save failed, so a failed save leaves it usable for another
  // try.
  EXPECT_EQ(mvx::test::xlsxOku(eski).hucre("A1").deger, u"yeni");
}

}  // namespace
