// Reading a worksheet back by sheet name, row and column: a real .xlsx written by the writer, a
// small binary .xls kept with the tests (sheets "Kapak" and "Worksheet1"; in the second, row 4:
// "AHMET YILMAZ", 6 in D and 2,5 in E; row 5: "AYŞE DOĞ", 4 in D), copies of it with cells
// that are booleans, error values and formulas, and the files refused.

#include "platform/xlsx/WorkbookReader.h"

#include <QDir>
#include <bit>
#include <QFile>
#include <QTemporaryDir>
#include <QFileInfo>
#include <gtest/gtest.h>

#include <zip.h>

#include "platform/helper/HelperProgram.h"
#include "platform/xlsx/Workbook.h"
#include "platform/xlsx/xlsreader/XlsCellKinds.h"

namespace {

using namespace mvx::xlsx;

class XlsxOkuyucuTest : public ::testing::Test {
 protected:
  QString yol(const QString& ad) const { return QDir(dir_.path()).filePath(ad); }
  void yaz(const QString& ad, const QByteArray& icerik) const {
    QFile f(yol(ad));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_EQ(f.write(icerik), icerik.size());
  }
  QTemporaryDir dir_;
};

// ekders.xls as bytes. Its workbook stream fills the file from byte 1536 on (sectors 2..9 in a
// row, 4096 bytes); the sheet "Worksheet1" is the stream's last part, so a record of it can be
// replaced by one of another length: the rest moves up or down and the stream keeps its length.
QByteArray ekdersXls() {
  QFile f(QStringLiteral(XLSX_TEST_VERISI "/ekders.xls"));
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
constexpr qsizetype kAkisBasi = 1536, kAkisBoyu = 4096;
constexpr qsizetype kD4 = 2293, kD4Boyu = 18;  // the NUMBER record of D4 (6), header included
constexpr qsizetype kD5 = 2343;                // the NUMBER record of D5 (4)

QByteArray kayitDegistir(QByteArray dosya, qsizetype yer, qsizetype eskiBoy, const QByteArray& yeni) {
  QByteArray akis = dosya.mid(kAkisBasi, kAkisBoyu);
  akis.replace(yer - kAkisBasi, eskiBoy, yeni);
  akis = akis.leftJustified(kAkisBoyu, '\0', true);
  dosya.replace(kAkisBasi, kAkisBoyu, akis);
  return dosya;
}

QByteArray kayit(quint16 tur, const QByteArray& govde) {
  QByteArray b;
  b.append(char(tur & 0xFF)).append(char(tur >> 8));
  b.append(char(govde.size() & 0xFF)).append(char(govde.size() >> 8));
  return b + govde;
}
QByteArray hucreBasi(int satir, int kolon) {  // 0-based, XF 15
  return QByteArray::fromHex(QByteArray::number(satir, 16).rightJustified(2, '0') + "00" +
                             QByteArray::number(kolon, 16).rightJustified(2, '0') + "000f00");
}
// A BOOLERR record: `hata` false for a boolean.
QByteArray boolErr(int satir, int kolon, quint8 deger, bool hata) {
  return kayit(0x0205, hucreBasi(satir, kolon) + char(deger) + char(hata ? 1 : 0));
}
// A FORMULA record with its stored value (8 bytes) and the formula 7 (a whole number token).
QByteArray formul(int satir, int kolon, const QByteArray& deger) {
  return kayit(0x0006, hucreBasi(satir, kolon) + deger + QByteArray::fromHex("0000" "00000000" "0300" "1e0700"));
}
QByteArray ozelDeger(quint8 tur, quint8 deger) {  // a stored boolean (1), error (2), empty text (3), text (0)
  return QByteArray::fromHex("00000000" "0000ffff").replace(0, 1, QByteArray(1, char(tur))).replace(2, 1, QByteArray(1, char(deger)));
}
QByteArray sayiDegeri(double d) {
  QByteArray b(8, '\0');
  quint64 bits = std::bit_cast<quint64>(d);
  for (int i = 0; i < 8; ++i) b[i] = char((bits >> (8 * i)) & 0xFF);
  return b;
}

TEST_F(XlsxOkuyucuTest, AnXlsxSheetIsReadByNameOrNumber) {
  Workbook kitap;
  kitap.sheet().setText(1, 1, QStringLiteral("KAPAK"));
  Worksheet& s = kitap.addSheet(QStringLiteral("Worksheet1"));
  s.setText(4, 1, QStringLiteral("ŞÜKRÜ GÜNEŞ"));
  s.setNumber(4, 4, 7);
  s.setNumber(4, 28, 2.5);  // AB4
  s.setText(6, 1, QStringLiteral("ŞÜKRÜ GÜNEŞ"));
  ASSERT_TRUE(kitap.save(yol("k.xlsx")));

  for (const QString& ad : {QStringLiteral("Worksheet1"), QStringLiteral("worksheet1"), QStringLiteral("2")}) {
    const SheetReadResult r = readSheet(yol("k.xlsx"), ad);
    ASSERT_EQ(r.status, SheetReadStatus::Ok) << ad.toStdString();
    EXPECT_EQ(r.cells.value(4, 1).toString(), QStringLiteral("ŞÜKRÜ GÜNEŞ"));
    EXPECT_EQ(r.cells.value(6, 1).toString(), QStringLiteral("ŞÜKRÜ GÜNEŞ")) << "a shared string twice";
    EXPECT_EQ(r.cells.value(4, 4).toDouble(), 7);
    EXPECT_EQ(r.cells.value(4, 28).toDouble(), 2.5);
    EXPECT_FALSE(r.cells.value(4, 2).isValid());
    EXPECT_EQ(r.cells.lastRow(), 6);
  }
  EXPECT_EQ(readSheet(yol("k.xlsx"), QStringLiteral("1")).cells.value(1, 1).toString(), QStringLiteral("KAPAK"));
  const SheetReadResult yok = readSheet(yol("k.xlsx"), QStringLiteral("Sayfa3"));
  EXPECT_EQ(yok.status, SheetReadStatus::NoSheet);
  EXPECT_EQ(yok.sheetNames, QStringList({QStringLiteral("Sayfa1"), QStringLiteral("Worksheet1")}));
  EXPECT_EQ(readSheet(yol("k.xlsx"), QStringLiteral("3")).status, SheetReadStatus::NoSheet);
}

// A workbook of one sheet "Worksheet1" as the bytes of its parts: `hucreler` the sheetData's
// rows, the shared texts "AYŞE DOĞ" and "ALİ VELİ".
QByteArray kucukXlsx(const QByteArray& hucreler) {
  QTemporaryDir d;
  const QString yol = d.filePath(QStringLiteral("k.xlsx"));
  int e = 0;
  zip_t* z = zip_open(QFile::encodeName(yol).constData(), ZIP_CREATE | ZIP_TRUNCATE, &e);
  if (!z) return {};
  const QList<std::pair<const char*, QByteArray>> parcalar = {
      {"xl/workbook.xml",
       "<workbook xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
       "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\"><sheets>"
       "<sheet name=\"Worksheet1\" sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>"},
      {"xl/_rels/workbook.xml.rels",
       "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
       "<Relationship Id=\"rId1\" Target=\"worksheets/sheet1.xml\"/></Relationships>"},
      {"xl/sharedStrings.xml", QByteArray("<sst xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">"
                                          "<si><t>") + QStringLiteral("AYŞE DOĞ").toUtf8() +
                                   "</t></si><si><t>" + QStringLiteral("ALİ VELİ").toUtf8() + "</t></si></sst>"},
      {"xl/worksheets/sheet1.xml",
       "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><sheetData>" + hucreler +
           "</sheetData></worksheet>"},
  };
  std::vector<QByteArray> tut;
  for (const auto& [ad, icerik] : parcalar) {
    tut.push_back(icerik);
    zip_source_t* k = zip_source_buffer(z, tut.back().constData(), zip_uint64_t(tut.back().size()), 0);
    if (zip_file_add(z, ad, k, ZIP_FL_ENC_UTF_8) < 0) return {};
  }
  if (zip_close(z) != 0) return {};
  QFile f(yol);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A shared text the table does not hold, or a cell the sheet gives twice, is a damaged workbook:
// never an empty cell (0 hours) nor one of the two values picked.
TEST_F(XlsxOkuyucuTest, AnXlsxWithAMissingSharedTextOrACellGivenTwiceIsDamaged) {
  const QByteArray saglam = "<row r=\"4\"><c r=\"A4\" t=\"s\"><v>0</v></c><c r=\"D4\"><v>6</v></c></row>";
  yaz(QStringLiteral("saglam.xlsx"), kucukXlsx(saglam));
  const SheetReadResult s = readSheet(yol(QStringLiteral("saglam.xlsx")), QStringLiteral("Worksheet1"));
  ASSERT_EQ(s.status, SheetReadStatus::Ok);
  EXPECT_EQ(s.cells.value(4, 1).toString(), QStringLiteral("AYŞE DOĞ"));
  EXPECT_EQ(s.cells.value(4, 4).toDouble(), 6);
  // The sheet's last row and column, given or counted on, are read.
  yaz(QStringLiteral("son.xlsx"),
      kucukXlsx("<row r=\"1048575\"><c r=\"XFC1048575\"><v>1</v></c><c><v>2</v></c></row><row><c r=\"XFD1048576\"><v>3</v></c></row>"));
  const SheetReadResult son = readSheet(yol(QStringLiteral("son.xlsx")), QStringLiteral("Worksheet1"));
  ASSERT_EQ(son.status, SheetReadStatus::Ok);
  EXPECT_EQ(son.cells.value(1048575, 16384).toDouble(), 2);
  EXPECT_EQ(son.cells.value(1048576, 16384).toDouble(), 3);
  EXPECT_EQ(son.cells.lastRow(), 1048576);
  // Rows out of order, each cell once, are read.
  yaz(QStringLiteral("sirasiz.xlsx"), kucukXlsx("<row r=\"5\"><c r=\"D5\"><v>7</v></c></row>" + saglam));
  const SheetReadResult t = readSheet(yol(QStringLiteral("sirasiz.xlsx")), QStringLiteral("Worksheet1"));
  ASSERT_EQ(t.status, SheetReadStatus::Ok);
  EXPECT_EQ(t.cells.value(5, 4).toDouble(), 7);
  EXPECT_EQ(t.cells.value(4, 4).toDouble(), 6);
  // A text formula whose stored value is the empty text shows empty, as in Excel: the list ends
  // there. Without a stored value it is a formula without one.
  yaz(QStringLiteral("bosformul.xlsx"),
      kucukXlsx(saglam + "<row r=\"5\"><c r=\"A5\" t=\"str\"><f>IF(B5=\"\",\"\",B5)</f><v></v></c>"
                         "<c r=\"B5\" t=\"str\"><f>C5</f></c></row>"));
  const SheetReadResult f = readSheet(yol(QStringLiteral("bosformul.xlsx")), QStringLiteral("Worksheet1"));
  ASSERT_EQ(f.status, SheetReadStatus::Ok);
  EXPECT_FALSE(f.cells.value(5, 1).isValid());
  EXPECT_EQ(f.cells.kind(5, 1), CellKind::Plain);
  EXPECT_EQ(f.cells.value(5, 2).toString(), QStringLiteral("=C5"));
  EXPECT_EQ(f.cells.kind(5, 2), CellKind::Formula);

  const struct {
    const char* ad;
    QByteArray satirlar;
  } durumlar[] = {
      {"shared text 99 of 2", "<row r=\"4\"><c r=\"A4\" t=\"s\"><v>0</v></c><c r=\"D4\" t=\"s\"><v>99</v></c></row>"},
      {"shared text 2 of 2", "<row r=\"4\"><c r=\"A4\" t=\"s\"><v>2</v></c></row>"},
      {"shared text -1", "<row r=\"4\"><c r=\"A4\" t=\"s\"><v>0</v></c><c r=\"D4\" t=\"s\"><v>-1</v></c></row>"},
      {"shared text of no number", "<row r=\"4\"><c r=\"A4\" t=\"s\"><v>bir</v></c></row>"},
      {"a cell twice, text then number",
       "<row r=\"4\"><c r=\"A4\" t=\"s\"><v>0</v></c><c r=\"D4\" t=\"e\"><v>#N/A</v></c><c r=\"D4\"><v>6</v></c></row>"},
      {"a cell twice in two rows of one number",
       "<row r=\"4\"><c r=\"D4\"><v>6</v></c></row><row r=\"4\"><c r=\"D4\"><v>40</v></c></row>"},
      {"a cell twice with another row between",
       "<row r=\"4\"><c r=\"D4\"><v>6</v></c></row><row r=\"5\"><c r=\"A5\" t=\"s\"><v>0</v></c></row>"
       "<row r=\"4\"><c r=\"D4\"><v>40</v></c></row>"},
      {"an empty cell, then the same cell with a number",
       "<row r=\"4\"><c r=\"D4\" s=\"1\"/><c r=\"D4\"><v>6</v></c></row>"},
      {"a cell twice after the rows went back", "<row r=\"5\"><c r=\"D5\"><v>7</v></c></row>"
                                                "<row r=\"4\"><c r=\"D4\"><v>6</v></c><c r=\"D5\"><v>8</v></c></row>"},
      // Rows and columns beyond the sheet's last (1 048 576, XFD), given or counted on: a row
      // counter never passes them, nor overflows and drops the next row's cells.
      {"rows counted on from 2147483646",
       "<row r=\"2147483646\"><c><v>1</v></c></row><row><c><v>2</v></c></row><row><c><v>3</v></c></row>"},
      {"row 1048577 given", "<row r=\"1048577\"><c><v>1</v></c></row>"},
      {"a row counted on past 1048576", "<row r=\"1048576\"><c><v>1</v></c></row><row><c><v>2</v></c></row>"},
      {"a row number that is none", "<row r=\"dört\"><c><v>1</v></c></row>"},
      {"row 0 given", "<row r=\"0\"><c><v>1</v></c></row>"},
      {"row -3 given", "<row r=\"4\"><c r=\"A4\"><v>1</v></c></row><row r=\"-3\"><c><v>2</v></c></row>"},
      {"a column counted on past XFD", "<row r=\"4\"><c r=\"XFD4\"><v>1</v></c><c><v>2</v></c></row>"},
      {"a cell address beyond XFD", "<row r=\"4\"><c r=\"XFE4\"><v>1</v></c></row>"},
      // Addresses only as a workbook writes them, in the row they stand in.
      {"a cell outside its row", "<row r=\"4\"><c r=\"A4\" t=\"s\"><v>0</v></c><c r=\"D5\"><v>6</v></c></row>"},
      {"an Arabic-Indic digit", "<row r=\"1\"><c r=\"A\xd9\xa1\"><v>6</v></c></row>"},
      {"small letters", "<row r=\"4\"><c r=\"d4\"><v>6</v></c></row>"},
      {"a leading zero", "<row r=\"4\"><c r=\"D04\"><v>6</v></c></row>"},
      {"a blank in the address", "<row r=\"4\"><c r=\" D4\"><v>6</v></c></row>"},
  };
  for (const auto& d : durumlar) {
    SCOPED_TRACE(d.ad);
    yaz(QStringLiteral("bozuk.xlsx"), kucukXlsx(d.satirlar));
    const SheetReadResult r = readSheet(yol(QStringLiteral("bozuk.xlsx")), QStringLiteral("Worksheet1"));
    EXPECT_EQ(r.status, SheetReadStatus::Damaged);
    EXPECT_TRUE(r.cells.isEmpty());
  }

  // Set again, a cell takes the new value with its own kind, not the kind it had.
  SheetCells h;
  EXPECT_TRUE(h.set(4, 4, QStringLiteral("#N/A"), CellKind::Error));
  EXPECT_FALSE(h.set(4, 4, 6.0));
  EXPECT_EQ(h.kind(4, 4), CellKind::Plain);
  EXPECT_EQ(h.value(4, 4).toDouble(), 6);
  EXPECT_FALSE(h.set(4, 4, QVariant()));
  EXPECT_FALSE(h.value(4, 4).isValid());
}

// Numbers are read as the workbook writes them: whole ones, signs, fractions and exponents, and
// a text that is no number stays a text. A cell given empty is no cell, nor does it widen the sheet.
TEST_F(XlsxOkuyucuTest, AnXlsxNumberIsReadExactlyAndAnEmptyCellIsNoCell) {
  const struct {
    const char* yazilan;
    QVariant deger;
  } durumlar[] = {
      {"0", 0.0},
      {"7", 7.0},
      {"007", 7.0},
      {"-12", -12.0},
      {"2.5", 2.5},
      {"-0.25", -0.25},
      {"1E3", 1000.0},
      {"1.5e-2", 0.015},
      {"999999999999999", 999999999999999.0},
      {"12345678901234567", 12345678901234567.0},
      {"-", QStringLiteral("-")},
      {"12a", QStringLiteral("12a")},
  };
  QByteArray satirlar;
  for (int i = 0; i < int(std::size(durumlar)); ++i)
    satirlar += QByteArray("<row r=\"") + QByteArray::number(4 + i) + "\"><c r=\"D" + QByteArray::number(4 + i) +
                "\"><v>" + durumlar[i].yazilan + "</v></c></row>";
  satirlar += "<row r=\"40\"><c r=\"Z40\" s=\"1\"/></row>";
  yaz(QStringLiteral("sayilar.xlsx"), kucukXlsx(satirlar));
  const SheetReadResult r = readSheet(yol(QStringLiteral("sayilar.xlsx")), QStringLiteral("Worksheet1"));
  ASSERT_EQ(r.status, SheetReadStatus::Ok);
  for (int i = 0; i < int(std::size(durumlar)); ++i) {
    SCOPED_TRACE(durumlar[i].yazilan);
    EXPECT_EQ(r.cells.value(4 + i, 4), durumlar[i].deger);
    EXPECT_EQ(r.cells.value(4 + i, 4).typeId(), durumlar[i].deger.typeId());
  }
  EXPECT_FALSE(r.cells.value(40, 26).isValid());
  EXPECT_EQ(r.cells.lastRow(), 4 + int(std::size(durumlar)) - 1);
  EXPECT_EQ(r.cells.lastColumn(), 4);
}

TEST_F(XlsxOkuyucuTest, AnXlsSheetIsReadLikeAnXlsx) {
  const QString xls = QStringLiteral(XLSX_TEST_VERISI "/ekders.xls");
  // The kind comes from the content: the same file under another name reads the same.
  ASSERT_TRUE(QFile::copy(xls, yol("adi-yanlis.xlsx")));
  for (const QString& dosya : {xls, yol("adi-yanlis.xlsx")}) {
    const SheetReadResult r = readSheet(dosya, QStringLiteral("Worksheet1"));
    ASSERT_EQ(r.status, SheetReadStatus::Ok) << dosya.toStdString();
    EXPECT_EQ(r.sheetNames, QStringList({QStringLiteral("Kapak"), QStringLiteral("Worksheet1")}));
    EXPECT_EQ(r.cells.value(4, 1).toString(), QStringLiteral("AHMET YILMAZ"));
    EXPECT_EQ(r.cells.value(4, 4).toDouble(), 6);
    EXPECT_EQ(r.cells.value(4, 5).toDouble(), 2.5);
    EXPECT_EQ(r.cells.value(5, 1).toString(), QStringLiteral("AYŞE DOĞ"));
    EXPECT_EQ(r.cells.value(5, 4).toDouble(), 4);
  }
  EXPECT_EQ(readSheet(xls, QStringLiteral("Sayfa9")).status, SheetReadStatus::NoSheet);
}

// libfreexl reads a boolean or an error value as the number 1 and passes a formula over; the
// reader tells them as an .xlsx does: a boolean as 1/0, an error value by its text, a formula by
// its stored value (none: a formula without a value).
TEST_F(XlsxOkuyucuTest, AnXlsCellKeepsItsKindAndAFormulaItsStoredValue) {
  const QByteArray asil = ekdersXls();
  ASSERT_EQ(asil.mid(kD4, 4), QByteArray::fromHex("03020e00")) << "D4 is a NUMBER record";
  ASSERT_EQ(asil.mid(kD5, 4), QByteArray::fromHex("03020e00")) << "D5 is a NUMBER record";
  const QByteArray metin12 = kayit(0x0207, QByteArray::fromHex("020000") + "12");
  const struct {
    const char* ad;
    QByteArray kayitlar;  // in place of D4
    CellKind tur;
    QVariant deger;
  } durumlar[] = {
      {"TRUE", boolErr(3, 3, 1, false), CellKind::Boolean, 1.0},
      {"FALSE", boolErr(3, 3, 0, false), CellKind::Boolean, 0.0},
      {"#N/A", boolErr(3, 3, 0x2A, true), CellKind::Error, QStringLiteral("#N/A")},
      {"#DIV/0!", boolErr(3, 3, 0x07, true), CellKind::Error, QStringLiteral("#DIV/0!")},
      {"#NULL!", boolErr(3, 3, 0x00, true), CellKind::Error, QStringLiteral("#NULL!")},
      {"=7", formul(3, 3, sayiDegeri(7)), CellKind::Plain, 7.0},
      {"=7 as 2,5", formul(3, 3, sayiDegeri(2.5)), CellKind::Plain, 2.5},
      {"= #VALUE!", formul(3, 3, ozelDeger(2, 0x0F)), CellKind::Error, QStringLiteral("#VALUE!")},
      {"= #REF!", formul(3, 3, ozelDeger(2, 0x17)), CellKind::Error, QStringLiteral("#REF!")},
      {"= TRUE", formul(3, 3, ozelDeger(1, 1)), CellKind::Boolean, 1.0},
      // The empty text shows as an empty cell, as an .xlsx's <v></v> reads.
      {"= \"\"", formul(3, 3, ozelDeger(3, 0)), CellKind::Plain, QVariant()},
      {"= \"12\"", formul(3, 3, ozelDeger(0, 0)) + metin12, CellKind::Plain, QStringLiteral("12")},
      {"= text not stored", formul(3, 3, ozelDeger(0, 0)), CellKind::Formula, QStringLiteral("formül")},
  };
  for (const auto& d : durumlar) {
    SCOPED_TRACE(d.ad);
    yaz(QStringLiteral("k.xls"), kayitDegistir(asil, kD4, kD4Boyu, d.kayitlar));
    const SheetReadResult r = readSheet(yol(QStringLiteral("k.xls")), QStringLiteral("Worksheet1"));
    ASSERT_EQ(r.status, SheetReadStatus::Ok);
    EXPECT_EQ(r.cells.kind(4, 4), d.tur);
    EXPECT_EQ(r.cells.value(4, 4), d.deger);
    // The cells around it are read as before.
    EXPECT_EQ(r.cells.value(4, 1).toString(), QStringLiteral("AHMET YILMAZ"));
    EXPECT_EQ(r.cells.kind(4, 1), CellKind::Plain);
    EXPECT_EQ(r.cells.value(4, 5).toDouble(), 2.5);
    EXPECT_EQ(r.cells.kind(4, 5), CellKind::Plain);
    EXPECT_EQ(r.cells.value(5, 4).toDouble(), 4);
  }
  // Both cells of a column, and the first sheet is not touched by the second's kinds.
  const QByteArray iki = kayitDegistir(kayitDegistir(asil, kD5, kD4Boyu, boolErr(4, 3, 1, false)), kD4, kD4Boyu,
                                       boolErr(3, 3, 0x2A, true));
  yaz(QStringLiteral("iki.xls"), iki);
  const SheetReadResult r = readSheet(yol(QStringLiteral("iki.xls")), QStringLiteral("Worksheet1"));
  ASSERT_EQ(r.status, SheetReadStatus::Ok);
  EXPECT_EQ(r.cells.kind(4, 4), CellKind::Error);
  EXPECT_EQ(r.cells.value(4, 4).toString(), QStringLiteral("#N/A"));
  EXPECT_EQ(r.cells.kind(5, 4), CellKind::Boolean);
  EXPECT_EQ(r.cells.value(5, 4).toDouble(), 1);
  const SheetReadResult kapak = readSheet(yol(QStringLiteral("iki.xls")), QStringLiteral("Kapak"));
  ASSERT_EQ(kapak.status, SheetReadStatus::Ok);
  EXPECT_FALSE(kapak.cells.value(4, 4).isValid());

  // A number in a date format (the cells' style, XF 15, given the built-in format 14 at byte 2053)
  // is a date, as libfreexl writes it.
  QByteArray tarihli = asil;
  ASSERT_EQ(tarihli.mid(2047, 4), QByteArray::fromHex("e0001400"));
  tarihli[2053] = char(14);
  yaz(QStringLiteral("tarih.xls"), tarihli);
  const SheetReadResult t = readSheet(yol(QStringLiteral("tarih.xls")), QStringLiteral("Worksheet1"));
  ASSERT_EQ(t.status, SheetReadStatus::Ok);
  EXPECT_EQ(t.cells.kind(4, 4), CellKind::Date);
  EXPECT_EQ(t.cells.value(4, 4).toString(), QStringLiteral("1900-01-06"));
  EXPECT_EQ(t.cells.kind(4, 1), CellKind::Plain);
}

// A small workbook stream lives in the compound file's mini stream: the same sheet, its stream cut
// after its end, put in a compound file of its own (FAT, directory, mini FAT, mini stream).
QByteArray miniKitap(const QByteArray& akis, const QString& akisAdi = QStringLiteral("Workbook")) {
  constexpr int kSektor = 512;
  const qsizetype mini = (akis.size() + 63) / 64 * 64;  // the mini stream: whole mini sectors
  const int miniSektor = int(mini / 64), sektor = int((mini + kSektor - 1) / kSektor);
  auto u32 = [](QByteArray& b, qsizetype at, quint32 v) {
    for (int i = 0; i < 4; ++i) b[at + i] = char((v >> (8 * i)) & 0xFF);
  };
  auto u16 = [](QByteArray& b, qsizetype at, quint16 v) {
    b[at] = char(v & 0xFF);
    b[at + 1] = char(v >> 8);
  };
  QByteArray baslik(kSektor, '\0');
  baslik.replace(0, 8, QByteArray::fromHex("D0CF11E0A1B11AE1"));
  u16(baslik, 0x18, 0x3E);
  u16(baslik, 0x1A, 3);
  u16(baslik, 0x1C, 0xFFFE);
  u16(baslik, 0x1E, 9);
  u16(baslik, 0x20, 6);
  u32(baslik, 0x2C, 1);           // one FAT sector: 0
  u32(baslik, 0x30, 1);           // the directory: 1
  u32(baslik, 0x38, 4096);        // the cutoff
  u32(baslik, 0x3C, 2);           // the mini FAT: 2
  u32(baslik, 0x40, 1);
  u32(baslik, 0x44, 0xFFFFFFFE);  // no DIFAT sector
  for (int i = 0; i < 109; ++i) u32(baslik, 0x4C + 4 * i, i == 0 ? 0 : 0xFFFFFFFF);
  QByteArray fat(kSektor, char(0xFF));
  u32(fat, 0, 0xFFFFFFFD);
  u32(fat, 4, 0xFFFFFFFE);
  u32(fat, 8, 0xFFFFFFFE);
  for (int i = 0; i < sektor; ++i) u32(fat, 4 * (3 + i), i + 1 < sektor ? quint32(4 + i) : 0xFFFFFFFE);
  QByteArray dizin(kSektor, '\0');
  auto giris = [&](int n, const QString& ad, quint8 tur, quint32 bas, quint32 boy, quint32 cocuk) {
    const qsizetype at = 128 * n;
    for (int i = 0; i < ad.size(); ++i) u16(dizin, at + 2 * i, ad[i].unicode());
    u16(dizin, at + 64, quint16(2 * ad.size() + 2));
    dizin[at + 66] = char(tur);
    u32(dizin, at + 68, 0xFFFFFFFF);
    u32(dizin, at + 72, 0xFFFFFFFF);
    u32(dizin, at + 76, cocuk);
    u32(dizin, at + 116, bas);
    u32(dizin, at + 120, boy);
  };
  giris(0, QStringLiteral("Root Entry"), 5, 3, quint32(mini), 1);
  giris(1, akisAdi, 2, 0, quint32(akis.size()), 0xFFFFFFFF);
  for (int n = 2; n < 4; ++n) {
    u32(dizin, 128 * n + 68, 0xFFFFFFFF);
    u32(dizin, 128 * n + 72, 0xFFFFFFFF);
    u32(dizin, 128 * n + 76, 0xFFFFFFFF);
  }
  QByteArray miniFat(kSektor, char(0xFF));
  for (int i = 0; i < miniSektor; ++i) u32(miniFat, 4 * i, i + 1 < miniSektor ? quint32(i + 1) : 0xFFFFFFFE);
  QByteArray govde = akis.leftJustified(qsizetype(sektor) * kSektor, '\0');
  return baslik + fat + dizin + miniFat + govde;
}

TEST_F(XlsxOkuyucuTest, ASmallXlsInTheMiniStreamIsReadWithItsKinds) {
  const QByteArray asil = kayitDegistir(ekdersXls(), kD4, kD4Boyu, boolErr(3, 3, 0x07, true));
  const QByteArray akis = asil.mid(kAkisBasi, 2365 - kAkisBasi - kD4Boyu + 12);  // up to the sheet's EOF
  ASSERT_EQ(akis.right(4), QByteArray::fromHex("0a000000"));
  const QByteArray dosya = miniKitap(akis);
  const std::optional<xlsreader::XlsLayout> l = xlsreader::readXlsLayout(dosya);
  ASSERT_TRUE(l);
  EXPECT_EQ(l->stream, akis);
  EXPECT_TRUE(l->biff8);
  EXPECT_EQ(l->sheetOffsets.size(), 2u);
  yaz(QStringLiteral("mini.xls"), dosya);
  const SheetReadResult r = readSheet(yol(QStringLiteral("mini.xls")), QStringLiteral("Worksheet1"));
  ASSERT_EQ(r.status, SheetReadStatus::Ok);
  EXPECT_EQ(r.cells.value(4, 1).toString(), QStringLiteral("AHMET YILMAZ"));
  EXPECT_EQ(r.cells.kind(4, 4), CellKind::Error);
  EXPECT_EQ(r.cells.value(4, 4).toString(), QStringLiteral("#DIV/0!"));
  EXPECT_EQ(r.cells.value(5, 4).toDouble(), 4);

  // A mini chain that comes back on itself is a damaged file.
  QByteArray dongu = dosya;
  dongu.replace(3 * 512 + 4 * 5, 4, QByteArray::fromHex("02000000"));  // mini sector 5 -> 2
  EXPECT_FALSE(xlsreader::readXlsLayout(dongu));
  yaz(QStringLiteral("mini-dongu.xls"), dongu);
  EXPECT_EQ(readSheet(yol(QStringLiteral("mini-dongu.xls")), QStringLiteral("Worksheet1")).status,
            SheetReadStatus::Damaged);
}

// An Excel 5/95 workbook (BIFF5: a "Book" stream whose BOF says 0x0500, 8-bit texts) is refused by
// name, never handed to libfreexl, which would read its #N/A and TRUE as 1 hour, its formula totals
// as nothing, and make room for the 65 535 x 256 cells its DIMENSIONS claims. The fixture: one
// sheet "Worksheet1" with "AHMET YILMAZ" in A4, #N/A in D4, TRUE in E4, a formula total of 6 in F4.
QByteArray biff5Kitabi() {
  auto u16 = [](quint16 v) { return QByteArray(1, char(v & 0xFF)) + char(v >> 8); };
  auto u32 = [&](quint32 v) { return u16(quint16(v & 0xFFFF)) + u16(quint16(v >> 16)); };
  auto bof = [&](quint16 tur) { return kayit(0x0809, u16(0x0500) + u16(tur) + u16(0x0DBB) + u16(0x07CC)); };
  auto metin8 = [](const QByteArray& t) { return QByteArray(1, char(t.size())) + t; };
  QByteArray sayfa = bof(0x0010);
  sayfa += kayit(0x0200, u16(0) + u16(0xFFFF) + u16(0) + u16(0x0100) + u16(0));  // DIMENSIONS: 65 535 x 256
  sayfa += kayit(0x0204, hucreBasi(3, 0) + u16(12) + QByteArray("AHMET YILMAZ"));  // LABEL, 8-bit
  sayfa += boolErr(3, 3, 0x2A, true);
  sayfa += boolErr(3, 4, 1, false);
  sayfa += formul(3, 5, sayiDegeri(6));
  sayfa += kayit(0x000A, {});
  QByteArray kitap = bof(0x0005) + kayit(0x0042, u16(1254));  // CODEPAGE
  const qsizetype sayfaKaydiBoyu = kayit(0x0085, u32(0) + u16(0) + metin8("Worksheet1")).size();
  const quint32 sayfaBasi = quint32(kitap.size() + sayfaKaydiBoyu + 4);
  kitap += kayit(0x0085, u32(sayfaBasi) + u16(0) + metin8("Worksheet1")) + kayit(0x000A, {});
  return miniKitap(kitap + sayfa, QStringLiteral("Book"));
}

TEST_F(XlsxOkuyucuTest, AnExcel95WorkbookIsRefusedByNameNeverRead) {
  const QByteArray dosya = biff5Kitabi();
  const std::optional<xlsreader::XlsLayout> l = xlsreader::readXlsLayout(dosya);
  ASSERT_TRUE(l);
  EXPECT_FALSE(l->biff8);
  EXPECT_TRUE(l->oldFormat);
  EXPECT_EQ(l->biffVersion, 5);
  yaz(QStringLiteral("excel95.xls"), dosya);
  const SheetReadResult r = readSheet(yol(QStringLiteral("excel95.xls")), QStringLiteral("Worksheet1"));
  EXPECT_EQ(r.status, SheetReadStatus::OldFormat);
  EXPECT_EQ(r.oldFormat, QStringLiteral("Excel 5/95"));
  EXPECT_TRUE(r.cells.isEmpty());
  // A BIFF8 workbook is no old one.
  const std::optional<xlsreader::XlsLayout> yeni = xlsreader::readXlsLayout(ekdersXls());
  ASSERT_TRUE(yeni);
  EXPECT_FALSE(yeni->oldFormat);
  EXPECT_EQ(yeni->biffVersion, 8);
}

// An older workbook is named by what it is, never "Excel 5/95" unless it is one: Excel 2.1, 3.0
// and 4.0 begin with BOFs of their own, in a bare file or in a compound file's stream; a stream
// that begins with no BOF, or with one of a version no Excel wrote, is a damaged file.
TEST_F(XlsxOkuyucuTest, AnOlderWorkbookIsNamedByWhatItIs) {
  auto u16 = [](quint16 v) { return QByteArray(1, char(v & 0xFF)) + char(v >> 8); };
  const QByteArray eof = kayit(0x000A, {});
  const struct {
    const char* ad;
    QByteArray dosya;
    SheetReadStatus durum;
    const char* bicim;
  } durumlar[] = {
      {"bare Excel 2.1", kayit(0x0009, u16(0x0002) + u16(0x0010)) + eof, SheetReadStatus::OldFormat, "Excel 2.1"},
      {"bare Excel 3.0", kayit(0x0209, u16(0x0000) + u16(0x0010) + u16(0)) + eof, SheetReadStatus::OldFormat,
       "Excel 3.0"},
      {"bare Excel 4.0", kayit(0x0409, u16(0x0000) + u16(0x0010) + u16(0)) + eof, SheetReadStatus::OldFormat,
       "Excel 4.0"},
      {"Excel 4.0 in a compound file", miniKitap(kayit(0x0409, u16(0) + u16(0x0100) + u16(0)) + eof, QStringLiteral("Book")),
       SheetReadStatus::OldFormat, "Excel 4.0"},
      {"a BOF of version 0x0700", miniKitap(kayit(0x0809, u16(0x0700) + u16(0x0005) + u16(0) + u16(0)) + eof),
       SheetReadStatus::Damaged, ""},
      {"no BOF", miniKitap(kayit(0x0042, u16(1254)) + eof), SheetReadStatus::Damaged, ""},
  };
  for (const auto& d : durumlar) {
    SCOPED_TRACE(d.ad);
    yaz(QStringLiteral("eski.xls"), d.dosya);
    const SheetReadResult r = readSheet(yol(QStringLiteral("eski.xls")), QStringLiteral("Worksheet1"));
    EXPECT_EQ(r.status, d.durum);
    EXPECT_EQ(r.oldFormat, QString::fromLatin1(d.bicim));
    EXPECT_TRUE(r.cells.isEmpty());
  }
}

// A compound file or workbook stream that does not hold together is a damaged file: found by the
// reader's own pass before libfreexl sees it, never a crash or a hang.
// An .xls giving one cell twice says two things of it (5 hours, then 40): damaged, as an .xlsx
// giving a cell twice is, never read as its last value.
TEST_F(XlsxOkuyucuTest, AnXlsGivingACellTwiceIsDamaged) {
  const QByteArray asil = ekdersXls();
  ASSERT_EQ(asil.mid(kD4, 4), QByteArray::fromHex("03020e00")) << "D4 is a NUMBER record";
  const auto sayi = [](int satir, int kolon, double d) { return kayit(0x0203, hucreBasi(satir, kolon) + sayiDegeri(d)); };
  // MULBLANK of row 4 (0-based 3), columns C and D.
  const QByteArray bosluklar = kayit(0x00BE, QByteArray::fromHex("0300" "0200" "0f00" "0f00" "0300"));
  const struct {
    const char* ad;
    QByteArray kayitlar;  // in place of D4
    bool bozuk;
  } durumlar[] = {
      {"D4 once", sayi(3, 3, 40), false},
      {"D4 as 5, then as 40", sayi(3, 3, 5) + sayi(3, 3, 40), true},
      {"D4 as a number, then as TRUE", sayi(3, 3, 5) + boolErr(3, 3, 1, false), true},
      {"D4 as a number, then as a formula", sayi(3, 3, 5) + formul(3, 3, sayiDegeri(40)), true},
      {"C4 and D4 blank, then D4 as a number", bosluklar + sayi(3, 3, 40), true},
  };
  for (const auto& d : durumlar) {
    SCOPED_TRACE(d.ad);
    yaz(QStringLiteral("iki.xls"), kayitDegistir(asil, kD4, kD4Boyu, d.kayitlar));
    const SheetReadResult r = readSheet(yol(QStringLiteral("iki.xls")), QStringLiteral("Worksheet1"));
    if (d.bozuk) {
      EXPECT_EQ(r.status, SheetReadStatus::Damaged);
      EXPECT_TRUE(r.cells.isEmpty());
    } else {
      ASSERT_EQ(r.status, SheetReadStatus::Ok);
      EXPECT_EQ(r.cells.value(4, 4).toDouble(), 40);
    }
  }
}

TEST_F(XlsxOkuyucuTest, AnXlsWhoseChainsOrOffsetsDoNotHoldIsDamaged) {
  const QByteArray asil = ekdersXls();
  ASSERT_TRUE(xlsreader::readXlsLayout(asil));
  auto u32 = [](QByteArray b, qsizetype at, quint32 v) {
    for (int i = 0; i < 4; ++i) b[at + i] = char((v >> (8 * i)) & 0xFF);
    return b;
  };
  auto u16 = [](QByteArray b, qsizetype at, quint16 v) {
    b[at] = char(v & 0xFF);
    b[at + 1] = char(v >> 8);
    return b;
  };
  // The FAT is sector 0 (bytes 512..), the directory sector 1 (bytes 1024..; the workbook's entry
  // the second), the workbook stream sectors 2..9; the second BOUNDSHEET's offset at byte 2097.
  const struct {
    const char* ad;
    QByteArray dosya;
  } durumlar[] = {
      {"a FAT chain that loops", u32(asil, 512 + 4 * 9, 2)},
      {"a FAT chain that loops on itself", u32(asil, 512 + 4 * 4, 4)},
      {"a sector beyond the file", u32(asil, 512 + 4 * 3, 1000)},
      {"a sector index beyond the FAT", u32(asil, 512 + 4 * 3, 0x7FFFFFFF)},
      {"a free sector inside a chain", u32(asil, 512 + 4 * 5, 0xFFFFFFFF)},
      {"the FAT sector beyond the file", u32(asil, 0x4C, 999)},
      {"more FAT sectors than the file has", u32(asil, 0x2C, 50)},
      {"a FAT sector the header does not name", u32(asil, 0x2C, 2)},
      {"a DIFAT chain that loops",
       u32(u32(u32(u32(asil + QByteArray(390 * 512, '\0'), 0x2C, 400), 0x48, 5), 0x44, 1), 1024 + 508, 1)},
      {"the directory beyond the file", u32(asil, 0x30, 5000)},
      {"a directory chain that loops", u32(asil, 512 + 4 * 1, 1)},
      {"a name longer than its field", u16(asil, 1024 + 128 + 64, 200)},
      {"a stream larger than the file", u32(asil, 1024 + 128 + 120, 0x7FFFFFFF)},
      {"a stream longer than its chain", u32(asil, 1024 + 128 + 120, 4608)},
      {"a sector size of no compound file", u16(asil, 0x1E, 30)},
      {"a sheet offset beyond the stream", u32(asil, 2097, 0x00010000)},
      {"a sheet offset not at a BOF", u32(asil, 2097, 707)},
      // The second sheet's name: 40 two-byte characters in a record that holds 10.
      {"a sheet name longer than its record", u16(asil, 2103, 0x0128)},
      {"a record longer than the stream", u16(asil, 2261 + 2, 0x2000)},
      {"a BOOLERR shorter than a cell", kayitDegistir(asil, kD4, kD4Boyu, kayit(0x0205, QByteArray::fromHex("0300")))},
      {"a sheet without its EOF", kayitDegistir(asil, 2361, 4, QByteArray())},
  };
  for (const auto& d : durumlar) {
    SCOPED_TRACE(d.ad);
    const std::optional<xlsreader::XlsLayout> l = xlsreader::readXlsLayout(d.dosya);
    EXPECT_TRUE(!l || !xlsreader::xlsSheetKinds(*l, 1));
    yaz(QStringLiteral("bozuk.xls"), d.dosya);
    const SheetReadResult r = readSheet(yol(QStringLiteral("bozuk.xls")), QStringLiteral("Worksheet1"));
    EXPECT_EQ(r.status, SheetReadStatus::Damaged);
    EXPECT_TRUE(r.cells.isEmpty());
  }
}

// An encrypted workbook (a FILEPASS record in its globals) is refused, never read by libfreexl
// alone (a #N/A or TRUE would be 1 hour again); a compound file with two workbook streams under
// its root is damaged (the two readers could read different ones). A "Workbook" of an object
// embedded in a storage of its own is no second stream.
TEST_F(XlsxOkuyucuTest, AnEncryptedXlsIsRefusedAndTwoWorkbookStreamsAreDamaged) {
  const QByteArray asil = kayitDegistir(ekdersXls(), kD4, kD4Boyu, boolErr(3, 3, 0x2A, true));
  auto u32 = [](QByteArray b, qsizetype at, quint32 v) {
    for (int i = 0; i < 4; ++i) b[at + i] = char((v >> (8 * i)) & 0xFF);
    return b;
  };
  // The CODEPAGE record after the globals' BOF (byte 1556, 6 bytes) becomes a FILEPASS of as many.
  ASSERT_EQ(asil.mid(1556, 4), QByteArray::fromHex("42000200"));
  QByteArray sifreli = asil;
  sifreli.replace(1556, 6, kayit(0x002F, QByteArray::fromHex("0000")));
  yaz(QStringLiteral("sifreli.xls"), sifreli);
  const SheetReadResult r = readSheet(yol(QStringLiteral("sifreli.xls")), QStringLiteral("Worksheet1"));
  EXPECT_EQ(r.status, SheetReadStatus::Encrypted);
  EXPECT_TRUE(r.cells.isEmpty());

  // Directory entry 2 (bytes 1024 + 256..) becomes a second stream over the same sectors, linked
  // as the workbook's right sibling.
  auto giris = [&](QByteArray b, int n, const QString& ad, quint8 tur, quint32 cocuk) {
    const qsizetype at = 1024 + 128 * n;
    b.replace(at, 128, QByteArray(128, '\0'));
    for (int i = 0; i < ad.size(); ++i) {
      b[at + 2 * i] = char(ad[i].unicode() & 0xFF);
      b[at + 2 * i + 1] = char(ad[i].unicode() >> 8);
    }
    b[at + 64] = char(2 * ad.size() + 2);
    b[at + 66] = char(tur);
    b = u32(u32(u32(b, at + 68, 0xFFFFFFFF), at + 72, 0xFFFFFFFF), at + 76, cocuk);
    return u32(u32(b, at + 116, tur == 2 ? 2 : 0), at + 120, tur == 2 ? 4096 : 0);
  };
  const QByteArray ikiAkis = u32(giris(asil, 2, QStringLiteral("Book"), 2, 0xFFFFFFFF), 1024 + 128 + 72, 2);
  EXPECT_FALSE(xlsreader::readXlsLayout(ikiAkis));
  yaz(QStringLiteral("iki-akis.xls"), ikiAkis);
  const SheetReadResult iki = readSheet(yol(QStringLiteral("iki-akis.xls")), QStringLiteral("Worksheet1"));
  EXPECT_EQ(iki.status, SheetReadStatus::Damaged);
  EXPECT_TRUE(iki.cells.isEmpty());

  const QByteArray gomulu =
      u32(giris(giris(asil, 2, QStringLiteral("MBD0001"), 1, 3), 3, QStringLiteral("Workbook"), 2, 0xFFFFFFFF),
          1024 + 128 + 72, 2);
  ASSERT_TRUE(xlsreader::readXlsLayout(gomulu));
  yaz(QStringLiteral("gomulu.xls"), gomulu);
  const SheetReadResult g = readSheet(yol(QStringLiteral("gomulu.xls")), QStringLiteral("Worksheet1"));
  ASSERT_EQ(g.status, SheetReadStatus::Ok);
  EXPECT_EQ(g.cells.kind(4, 4), CellKind::Error);
}

// A shared-text table whose texts run past their records, or a cell naming a text it does not
// hold, is a damaged file found before libfreexl reads it (which would read past its buffers).
TEST_F(XlsxOkuyucuTest, AnXlsWhoseSharedTextsDoNotFitIsDamaged) {
  const QByteArray asil = ekdersXls();
  // The SST at byte 2125 (52 bytes: 3 texts, the first "AHMET YILMAZ"); the LABELSST of A4 at 2279.
  ASSERT_EQ(asil.mid(2125, 4), QByteArray::fromHex("fc003400"));
  ASSERT_EQ(asil.mid(2279, 4), QByteArray::fromHex("fd000a00"));
  const std::optional<xlsreader::XlsLayout> l = xlsreader::readXlsLayout(asil);
  ASSERT_TRUE(l);
  EXPECT_EQ(l->sharedTexts, 3);
  auto bayt = [](QByteArray b, qsizetype at, const char* hex) {
    const QByteArray h = QByteArray::fromHex(hex);
    b.replace(at, h.size(), h);
    return b;
  };
  const struct {
    const char* ad;
    QByteArray dosya;
  } durumlar[] = {
      {"a text longer than the table", bayt(asil, 2137, "c800")},
      {"a text of two-byte characters past the table", bayt(asil, 2139, "01")},
      {"a rich text whose runs are not there", bayt(asil, 2139, "08ff")},
      {"more texts than the table holds", bayt(asil, 2133, "32000000")},
      {"four thousand million texts", bayt(asil, 2133, "ffffffff")},
      {"a cell naming text 99 of 3", bayt(asil, 2289, "63000000")},
      {"a cell naming text 3 of 3", bayt(asil, 2289, "03000000")},
  };
  for (const auto& d : durumlar) {
    SCOPED_TRACE(d.ad);
    const std::optional<xlsreader::XlsLayout> b = xlsreader::readXlsLayout(d.dosya);
    EXPECT_TRUE(!b || !xlsreader::xlsSheetKinds(*b, 1));
    yaz(QStringLiteral("sst.xls"), d.dosya);
    const SheetReadResult r = readSheet(yol(QStringLiteral("sst.xls")), QStringLiteral("Worksheet1"));
    EXPECT_EQ(r.status, SheetReadStatus::Damaged);
    EXPECT_TRUE(r.cells.isEmpty());
  }
}

// A sheet whose DIMENSIONS claims 65 536 x 256 cells holds five rows of five columns: libfreexl
// reads a copy whose DIMENSIONS is lowered to the cells, and the cells read are the same. (The
// sheet "Kapak" claims 5 x 5 for its one cell: lowered too, in both files alike.)
TEST_F(XlsxOkuyucuTest, AnXlsDimensionsRecordIsBoundByTheCellsTheSheetHolds) {
  const QByteArray asil = ekdersXls();
  // Worksheet1's DIMENSIONS at byte 2261: rows 0..5, columns 0..5; Kapak's at 2205.
  ASSERT_EQ(asil.mid(2261, 18), QByteArray::fromHex("00020e00" "00000000" "05000000" "0000" "0500" "0000"));
  const std::optional<xlsreader::XlsLayout> saglam = xlsreader::readXlsLayout(asil);
  ASSERT_TRUE(saglam);
  ASSERT_EQ(saglam->fixes.size(), 1u) << "Worksheet1's DIMENSIONS holds and is left as it is";
  const std::optional<QByteArray> saglamSinirli = xlsreader::boundedFile(asil, *saglam);
  ASSERT_TRUE(saglamSinirli);
  EXPECT_EQ(saglamSinirli->mid(2205, 18), QByteArray::fromHex("00020e00" "00000000" "01000000" "0000" "0100" "0000"));
  EXPECT_EQ(saglamSinirli->mid(2261, 18), asil.mid(2261, 18));

  QByteArray genis = asil;
  genis.replace(2265, 12, QByteArray::fromHex("00000000" "00000100" "0000" "0001"));
  const std::optional<xlsreader::XlsLayout> l = xlsreader::readXlsLayout(genis);
  ASSERT_TRUE(l);
  ASSERT_EQ(l->fixes.size(), 2u);
  const std::optional<QByteArray> sinirli = xlsreader::boundedFile(genis, *l);
  ASSERT_TRUE(sinirli);
  EXPECT_EQ(*sinirli, *saglamSinirli);
  yaz(QStringLiteral("genis.xls"), genis);
  const SheetReadResult r = readSheet(yol(QStringLiteral("genis.xls")), QStringLiteral("Worksheet1"));
  ASSERT_EQ(r.status, SheetReadStatus::Ok);
  EXPECT_EQ(r.cells.lastRow(), 5);
  EXPECT_EQ(r.cells.lastColumn(), 5);
  EXPECT_EQ(r.cells.value(4, 5).toDouble(), 2.5);
  EXPECT_EQ(r.cells.value(5, 1).toString(), QStringLiteral("AYŞE DOĞ"));

  // The same in the mini stream: the fixes find their bytes through the mini sectors.
  const QByteArray mini = miniKitap(genis.mid(kAkisBasi, 2365 - kAkisBasi));
  const std::optional<xlsreader::XlsLayout> m = xlsreader::readXlsLayout(mini);
  ASSERT_TRUE(m);
  ASSERT_EQ(m->fixes.size(), 2u);
  const std::optional<QByteArray> miniSinirli = xlsreader::boundedFile(mini, *m);
  ASSERT_TRUE(miniSinirli);
  EXPECT_EQ(*miniSinirli, miniKitap(saglamSinirli->mid(kAkisBasi, 2365 - kAkisBasi)));
}

// The .xls library runs in a reader process of its own: a file that crashes it is a damaged file,
// and this program goes on (and reads the next file).
TEST_F(XlsxOkuyucuTest, AnXlsThatCrashesTheReaderIsADamagedFile) {
  const QString xls = QStringLiteral(XLSX_TEST_VERISI "/ekders.xls");
  qputenv("MVX_XLS_READER_TEST_CRASH", "1");
  const SheetReadResult r = readSheet(xls, QStringLiteral("Worksheet1"));
  qunsetenv("MVX_XLS_READER_TEST_CRASH");
  EXPECT_EQ(r.status, SheetReadStatus::Damaged);
  EXPECT_TRUE(r.cells.isEmpty());
  const SheetReadResult sonra = readSheet(xls, QStringLiteral("Worksheet1"));
  ASSERT_EQ(sonra.status, SheetReadStatus::Ok);
  EXPECT_EQ(sonra.cells.value(4, 1).toString(), QStringLiteral("AHMET YILMAZ"));
}

// An installed program starts only the reader installed with it: beside it, else in its own
// library folder. Where neither holds one (this test program, whose build made one elsewhere), an
// .xls is unreadable: no path of the build machine is tried.
TEST_F(XlsxOkuyucuTest, OnlyTheXlsReaderInstalledWithTheProgramIsStarted) {
  const QString xls = QStringLiteral(XLSX_TEST_VERISI "/ekders.xls");
  const QString yapilan = xlsReaderProgram();  // the build's, named by the test program
  ASSERT_FALSE(yapilan.isEmpty());
  struct Geri {
    QString yol;
    ~Geri() { setXlsReaderProgram(yol); }
  } geri{yapilan};

  ASSERT_TRUE(QDir(dir_.path()).mkpath(QStringLiteral("kur/bin")));
  ASSERT_TRUE(QDir(dir_.path()).mkpath(QStringLiteral("kur/lib/mavrolix")));
  const QString bin = yol(QStringLiteral("kur/bin"));
  EXPECT_EQ(findXlsReader(bin), QString());
  const QString kitaplik = yol(QStringLiteral("kur/lib/mavrolix/mvx_xls_reader"));
  ASSERT_TRUE(QFile::copy(yapilan, kitaplik));
  EXPECT_EQ(findXlsReader(bin), QDir::cleanPath(kitaplik));
  const QString yaninda = yol(QStringLiteral("kur/bin/mvx_xls_reader"));
  ASSERT_TRUE(QFile::copy(yapilan, yaninda));
  EXPECT_EQ(findXlsReader(bin), QDir::cleanPath(yaninda));
  // A file of that name that is no program is passed over.
  ASSERT_TRUE(QFile::remove(yaninda));
  {
    QFile f(yaninda);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("metin");
  }
  EXPECT_EQ(findXlsReader(bin), QDir::cleanPath(kitaplik));

  setXlsReaderProgram(kitaplik);
  EXPECT_EQ(readSheet(xls, QStringLiteral("Worksheet1")).status, SheetReadStatus::Ok);
  setXlsReaderProgram(QString());
  EXPECT_EQ(xlsReaderProgram(), QString());
  const SheetReadResult r = readSheet(xls, QStringLiteral("Worksheet1"));
  EXPECT_EQ(r.status, SheetReadStatus::Unreadable);
  EXPECT_TRUE(r.cells.isEmpty());
}

// The reader's answer, whole and well formed, is still held to what a real sheet needs: more than
// kXlsReaderAnswerLimit (a small file can name one long shared text from every cell), a cell
// beyond the sheet's last row or column, or an old workbook of no version Excel wrote is a damaged
// file. A stand-in reader gives each answer as the real one would write it.
TEST_F(XlsxOkuyucuTest, AnXlsReaderAnswerBeyondWhatASheetHoldsIsRefused) {
  const QString xls = QStringLiteral(XLSX_TEST_VERISI "/ekders.xls");
  struct Geri {
    QString yol;
    ~Geri() { setXlsReaderProgram(yol); }
  } geri{xlsReaderProgram()};
  struct Hucre {
    qint32 satir, kolon;
  };
  const auto cevap = [&](qint32 durum, qint32 biff, const std::vector<Hucre>& hucreler, const QString& metin) {
    QByteArray b;
    QDataStream s(&b, QIODevice::WriteOnly);
    s.setVersion(mvx::io::kHelperStreamVersion);
    s << xlsreader::kXlsReaderMagic << durum << biff << QStringList{QStringLiteral("Worksheet1")}
      << qint32(hucreler.size());
    for (const Hucre& h : hucreler) s << h.satir << h.kolon << qint32(0) << QVariant(metin);
    s << xlsreader::kXlsReaderMagic;
    yaz(QStringLiteral("cevap.bin"), b);
    QFile betik(yol(QStringLiteral("okuyucu")));
    if (!betik.open(QIODevice::WriteOnly)) return SheetReadResult{};
    betik.write("#!/bin/sh\nexec cat '" + QFile::encodeName(yol(QStringLiteral("cevap.bin"))) + "'\n");
    betik.close();
    betik.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    setXlsReaderProgram(betik.fileName());
    return readSheet(xls, QStringLiteral("Worksheet1"));
  };
  const SheetReadResult kucuk = cevap(0, 8, {{1, 1}, {65536, 256}}, QStringLiteral("AHMET"));
  ASSERT_EQ(kucuk.status, SheetReadStatus::Ok);
  EXPECT_EQ(kucuk.cells.value(65536, 256).toString(), QStringLiteral("AHMET"));

  // One text of 8 000 letters in every cell: 16 021 bytes a cell, past the bound by some cells.
  const QString uzun(8000, u'A');
  std::vector<Hucre> cok;
  for (qint32 i = 0; i < qint32(kXlsReaderAnswerLimit / 16021) + 8; ++i) cok.push_back({i / 256 + 1, i % 256 + 1});
  const SheetReadResult buyuk = cevap(0, 8, cok, uzun);
  EXPECT_EQ(buyuk.status, SheetReadStatus::Damaged);
  EXPECT_TRUE(buyuk.cells.isEmpty());
  cok.resize(cok.size() - 16);
  EXPECT_EQ(cevap(0, 8, cok, uzun).status, SheetReadStatus::Ok) << "within the bound";

  EXPECT_EQ(cevap(0, 8, {{65537, 1}}, QStringLiteral("x")).status, SheetReadStatus::Damaged);
  EXPECT_EQ(cevap(0, 8, {{1, 257}}, QStringLiteral("x")).status, SheetReadStatus::Damaged);
  EXPECT_EQ(cevap(0, 8, {{0, 1}}, QStringLiteral("x")).status, SheetReadStatus::Damaged);
  EXPECT_EQ(cevap(0, 8, {{1, 0}}, QStringLiteral("x")).status, SheetReadStatus::Damaged);
  EXPECT_EQ(cevap(6, 7, {}, {}).status, SheetReadStatus::Damaged);
  const SheetReadResult eski = cevap(6, 4, {}, {});
  EXPECT_EQ(eski.status, SheetReadStatus::OldFormat);
  EXPECT_EQ(eski.oldFormat, QStringLiteral("Excel 4.0"));
}

TEST_F(XlsxOkuyucuTest, ForeignDamagedAndOverLargeFilesAreRefused) {
  auto yaz = [&](const QString& ad, const QByteArray& icerik) {
    QFile f(yol(ad));
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(icerik);
  };
  yaz("metin.xlsx", "Adı;Soyadı\n");
  EXPECT_EQ(readSheet(yol("metin.xlsx"), QStringLiteral("1")).status, SheetReadStatus::Unreadable);
  EXPECT_EQ(readSheet(yol("yok.xlsx"), QStringLiteral("1")).status, SheetReadStatus::Unreadable);
  // A zip archive that is no workbook.
  {
    int e = 0;
    zip_t* z = zip_open(QFile::encodeName(yol("arsiv.xlsx")).constData(), ZIP_CREATE | ZIP_TRUNCATE, &e);
    ASSERT_TRUE(z);
    static const char veri[] = "merhaba";
    zip_source_t* k = zip_source_buffer(z, veri, sizeof veri - 1, 0);
    ASSERT_GE(zip_file_add(z, "not.txt", k, ZIP_FL_ENC_UTF_8), 0);
    ASSERT_EQ(zip_close(z), 0);
  }
  EXPECT_EQ(readSheet(yol("arsiv.xlsx"), QStringLiteral("1")).status, SheetReadStatus::Damaged);
  // A cut workbook.
  Workbook kitap;
  kitap.sheet().setText(1, 1, QStringLiteral("A"));
  ASSERT_TRUE(kitap.save(yol("tam.xlsx")));
  QFile tam(yol("tam.xlsx"));
  ASSERT_TRUE(tam.open(QIODevice::ReadOnly));
  yaz("kesik.xlsx", tam.readAll().left(600));
  EXPECT_NE(readSheet(yol("kesik.xlsx"), QStringLiteral("1")).status, SheetReadStatus::Ok);
  yaz("kesik.xls", QByteArray::fromHex("D0CF11E0A1B11AE1") + QByteArray(100, '\0'));
  EXPECT_EQ(readSheet(yol("kesik.xls"), QStringLiteral("1")).status, SheetReadStatus::Damaged);
  // Beyond the limit: refused before reading.
  EXPECT_EQ(readSheet(yol("tam.xlsx"), QStringLiteral("1"), 100).status, SheetReadStatus::TooLarge);
  // The limit is over the workbook's parts together, inflated: a small file whose sheet alone keeps
  // within it but whose parts together do not is refused.
  const QByteArray hucreler = "<row r=\"4\"><c r=\"A4\" t=\"s\"><v>0</v></c><c r=\"D4\"><v>6</v></c></row>"
                              "<row r=\"5\"><c r=\"B5\" t=\"inlineStr\"><is><t>" + QByteArray(100000, 'x') +
                              "</t></is></c></row>";
  yaz("parcali.xlsx", kucukXlsx(hucreler));
  const qint64 sayfa = QByteArray("<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">"
                                  "<sheetData></sheetData></worksheet>").size() + hucreler.size();
  ASSERT_LT(QFileInfo(yol("parcali.xlsx")).size(), sayfa) << "the file itself is small";
  EXPECT_EQ(readSheet(yol("parcali.xlsx"), QStringLiteral("1"), sayfa + 100).status, SheetReadStatus::TooLarge);
  const SheetReadResult parcali = readSheet(yol("parcali.xlsx"), QStringLiteral("1"), sayfa + 2000);
  ASSERT_EQ(parcali.status, SheetReadStatus::Ok);
  EXPECT_EQ(parcali.cells.value(4, 4).toDouble(), 6);
}

}  // namespace
