// Reading a worksheet back by sheet name, row and column: a real .xlsx written by the writer, a
// small binary .xls kept with the tests (sheets "Kapak" and "Worksheet1"; in the second, row 4:
// "AHMET YILMAZ", 6 in D and 2,5 in E; row 5: "AYŞE DOĞ", 4 in D), and the files refused.

#include "platform/xlsx/WorkbookReader.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <zip.h>

#include "platform/xlsx/Workbook.h"

namespace {

using namespace mvx::xlsx;

class XlsxOkuyucuTest : public ::testing::Test {
 protected:
  QString yol(const QString& ad) const { return QDir(dir_.path()).filePath(ad); }
  QTemporaryDir dir_;
};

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
}

}  // namespace
