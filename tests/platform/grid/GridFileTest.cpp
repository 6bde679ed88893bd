// Grid files: round trips, shape, foreign files and the atomic replace.
#include "platform/grid/GridFile.h"
#include "platform/grid/Sheet.h"
#include "support/FileTestSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <csignal>
#include <cstring>
#include <functional>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace mvx::grid;

namespace {

QByteArray readAll(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeAll(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(bytes);
}

class GridFileTest : public ::testing::Test {
 protected:
  QString path(const QString& name) const { return dir.filePath(name); }
  QTemporaryDir dir;
};

}  // namespace

TEST_F(GridFileTest, TextsRoundTripWithTheExactShape) {
  Sheet out(28, 4);
  const QStringList texts = {"Şükrü Öğütçü İĞDIR", "iki\nsatır", "sekme\tarası", "a=b=c",
                             "ters\\bölü\\n", "\r\n", " baştaki ve sondaki boşluk "};
  for (int i = 0; i < texts.size(); ++i) out.setText(i + 1, 1 + i % 4, texts[i]);
  out.setText(0, 1, "Başlık");  // headers belong to the design, not to a data file
  const QString file = path("Maas.SS3");
  ASSERT_TRUE(saveGridFile(out, file));
  EXPECT_TRUE(readAll(file).startsWith("MGRID 1\ncontent=data\nrows=28\ncols=4\n"));

  Sheet in(3, 9);
  in.setText(0, 1, "Tasarım");
  in.setText(3, 9, "eski");
  ASSERT_EQ(loadGridFile(file, in), GridFileStatus::Ok);
  EXPECT_EQ(in.maxRows(), 28) << "trailing empty rows are part of the shape";
  EXPECT_EQ(in.maxCols(), 4);
  for (int i = 0; i < texts.size(); ++i) EXPECT_EQ(in.text(i + 1, 1 + i % 4), texts[i]);
  EXPECT_EQ(in.text(0, 1), "Tasarım");
  EXPECT_EQ(peekGridFileShape(file), QSize(4, 28));
}

TEST_F(GridFileTest, LoadingReplacesEveryDataTextAndKeepsTheFormats) {
  Sheet out(2, 3);
  out.setText(1, 1, "yeni");
  ASSERT_TRUE(saveGridFile(out, path("a.ss3")));

  Sheet in(2, 3);
  in.setFormat(CellRange::column(3), CellFormat::check());
  in.setLocked(CellRange::column(2), true);
  in.setText(2, 2, "kalmamalı");
  ASSERT_EQ(loadGridFile(path("a.ss3"), in), GridFileStatus::Ok);
  EXPECT_EQ(in.text(1, 1), "yeni");
  EXPECT_EQ(in.text(2, 2), "");
  EXPECT_EQ(in.kind(1, 3), CellKind::Check);
  EXPECT_TRUE(in.isLocked(1, 2));
}

TEST_F(GridFileTest, ComboCellsComeBackByTextElseByStoredIndex) {
  Sheet out(2, 1);
  out.setFormat(CellRange::column(1), CellFormat::combo({"", "Nakit", "Banka"}));
  out.setText(1, 1, "Banka");
  out.setText(2, 1, "Nakit");
  ASSERT_TRUE(saveGridFile(out, path("c.ss3")));

  Sheet in(2, 1);
  in.setFormat(CellRange::column(1), CellFormat::combo({"", "Nakit", "Banka Havalesi"}));
  ASSERT_EQ(loadGridFile(path("c.ss3"), in), GridFileStatus::Ok);
  EXPECT_EQ(in.text(1, 1), "Banka Havalesi") << "renamed item: the stored item number";
  EXPECT_EQ(in.text(2, 1), "Nakit");
}

TEST_F(GridFileTest, LayoutFilesCarryHeadersFormatsLocksAndSizes) {
  Sheet out(3, 3);
  out.setText(0, 2, "Tutar");
  out.setText(1, 0, "Maaş");
  out.setFormat(CellRange::column(2), CellFormat::number(2, 0, 999999999999.99));
  out.setFormat(CellRange::column(1), CellFormat::number(4, 0, 100, false).showing(2));
  out.setFormat(CellRange::cell(2, 3), CellFormat::combo({"A\tB", "C"}, true));
  out.setFormat(CellRange::cell(3, 3), CellFormat::button("Detay"));
  out.setLocked(CellRange::cell(1, 1), true);
  out.setColWidth(2, 12.5);
  out.setColHidden(3, true);
  out.setRowHidden(2, true);
  out.setText(1, 2, "12,5");
  ASSERT_TRUE(saveGridFile(out, path("yazbrdsendika2.ss3"), GridFileContent::Layout));

  Sheet in;
  ASSERT_EQ(loadGridFile(path("yazbrdsendika2.ss3"), in), GridFileStatus::Ok);
  EXPECT_EQ(in.text(0, 2), "Tutar");
  EXPECT_EQ(in.text(1, 0), "Maaş");
  EXPECT_EQ(in.format(1, 2), CellFormat::number(2, 0, 999999999999.99));
  EXPECT_EQ(in.format(2, 1), CellFormat::number(4, 0, 100, false).showing(2));
  EXPECT_EQ(in.format(2, 3), CellFormat::combo({"A\tB", "C"}, true));
  EXPECT_EQ(in.format(3, 3), CellFormat::button("Detay"));
  EXPECT_TRUE(in.isLocked(1, 1));
  EXPECT_FALSE(in.isLocked(1, 2));
  EXPECT_DOUBLE_EQ(in.colWidth(2), 12.5);
  EXPECT_TRUE(in.isColHidden(3));
  EXPECT_TRUE(in.isRowHidden(2));
  EXPECT_EQ(in.text(1, 2), "12,50");
}

TEST_F(GridFileTest, ForeignOrDamagedFilesLeaveTheSheetAlone) {
  struct Case {
    const char* name;
    QByteArray bytes;
    GridFileStatus status;
  } cases[] = {
      {"binary", QByteArray::fromHex("00e4a5f3100000004d4752494400ff"), GridFileStatus::Foreign},
      {"newer", "MGRID 2\ncontent=data\nrows=1\ncols=1\n", GridFileStatus::Foreign},
      {"text", "rows=1\ncols=1\n", GridFileStatus::Foreign},
      {"noShape", "MGRID 1\ncontent=data\n", GridFileStatus::Corrupt},
      {"badEscape", "MGRID 1\ncontent=data\nrows=1\ncols=1\nc\t1\t1\ta\\qb\n", GridFileStatus::Corrupt},
      {"outside", "MGRID 1\ncontent=data\nrows=1\ncols=1\nc\t2\t1\tx\n", GridFileStatus::Corrupt},
      {"badUtf8", "MGRID 1\ncontent=data\nrows=1\ncols=1\nc\t1\t1\t\xff\xfe\n", GridFileStatus::Corrupt},
      // Shapes no grid of the program has: a few bytes would grow the screen to gigabytes.
      {"hugeShape", "MGRID 1\ncontent=data\nrows=5000000\ncols=256\n", GridFileStatus::Corrupt},
      {"hugeRows", "MGRID 1\ncontent=layout\nrows=2147483647\ncols=1\n", GridFileStatus::Corrupt},
      {"hugeCols", "MGRID 1\ncontent=data\nrows=1\ncols=2147483647\n", GridFileStatus::Corrupt},
      {"tooManyCells", "MGRID 1\ncontent=data\nrows=100000\ncols=999\n", GridFileStatus::Corrupt},
      // A cell's text longer than a user can type into it (32 767 characters).
      {"longText", "MGRID 1\ncontent=data\nrows=1\ncols=1\nc\t1\t1\t" + QByteArray(kMaxTextLength + 1, 'x') + "\n",
       GridFileStatus::Corrupt},
      {"longTextInCharacters", "MGRID 1\ncontent=data\nrows=1\ncols=1\nc\t1\t1\t" + QByteArray(kMaxTextLength + 1, 'x').replace("x", "\xc3\xa7") + "\n",
       GridFileStatus::Corrupt},
      {"text of 60 MB, within the file bound", "MGRID 1\ncontent=data\nrows=1\ncols=1\nc\t1\t1\t" + QByteArray(60 << 20, 'x') + "\n",
       GridFileStatus::Corrupt},
  };
  for (const Case& c : cases) {
    const QString file = path(QString::fromLatin1(c.name) + ".SS3");
    writeAll(file, c.bytes);
    Sheet in(2, 2);
    in.setText(1, 1, "önceki");
    EXPECT_EQ(loadGridFile(file, in), c.status) << c.name;
    EXPECT_EQ(in.text(1, 1), "önceki") << c.name;
    EXPECT_EQ(in.maxRows(), 2) << c.name;
    if (c.status == GridFileStatus::Foreign || QByteArray(c.name).startsWith("huge") ||
        QByteArray(c.name) == "tooManyCells") {
      EXPECT_FALSE(peekGridFileShape(file)) << c.name;
    }
  }
  // The largest shape the program's grids hold is read.
  const QString largest = path("largest.SS3");
  writeAll(largest, "MGRID 1\ncontent=data\nrows=3999\ncols=999\nc\t3999\t999\tson\n");
  Sheet big;
  EXPECT_EQ(loadGridFile(largest, big), GridFileStatus::Ok);
  EXPECT_EQ(big.text(3999, 999), "son");
  // The longest text a user can type is read, in any letters.
  const QString longest = path("longest.SS3");
  const QByteArray cells = QByteArray(kMaxTextLength, 'x').replace("x", "\xc3\xa7");
  writeAll(longest, "MGRID 1\ncontent=data\nrows=1\ncols=1\nc\t1\t1\t" + cells + "\n");
  Sheet uzun;
  EXPECT_EQ(loadGridFile(longest, uzun), GridFileStatus::Ok);
  EXPECT_EQ(uzun.text(1, 1).size(), kMaxTextLength);
  Sheet in;
  EXPECT_EQ(loadGridFile(path("yok.SS3"), in), GridFileStatus::Missing);
}

// Every number of a layout file's format, width and item lines is bounded to what the program's
// own grids write: anything else is a damaged file, and the sheet keeps its design. A format of
// 2147483647 decimals would build a mask of 2^31 characters on the first number written.
TEST_F(GridFileTest, FormatLinesBeyondWhatTheProgramWritesAreDamaged) {
  const QByteArray head = "MGRID 1\ncontent=layout\nrows=2\ncols=2\n";
  // kind, maxLength, decimals[:shown], min, max, thousands, comboEditable, caption
  const auto format = [&](const char* fields) { return head + "k\t1\t1\t" + fields + "\t\n"; };
  struct Case {
    const char* name;
    QByteArray bytes;
  } damaged[] = {
      {"decimals 2147483647", format("number\t0\t2147483647\t0\t0\t1\t0") + "c\t1\t1\t5\n"},
      {"decimals 9", format("number\t0\t9\t0\t0\t1\t0")},
      {"decimals -1", format("number\t0\t-1\t0\t0\t1\t0")},
      {"shown beyond decimals", format("number\t0\t2:3\t0\t0\t1\t0")},
      {"shown 2147483647", format("number\t0\t4:2147483647\t0\t0\t1\t0")},
      {"shown -1 written out", format("number\t0\t4:-1\t0\t0\t1\t0")},
      {"shown empty", format("number\t0\t4:\t0\t0\t1\t0")},
      {"length -1", format("edit\t-1\t2\t0\t0\t1\t0")},
      {"length 2147483647", format("edit\t2147483647\t2\t0\t0\t1\t0")},
      {"min -inf", format("number\t0\t2\t-inf\t100\t1\t0")},
      {"max inf", format("number\t0\t2\t0\tinf\t1\t0")},
      {"max nan", format("integer\t0\t0\t0\tnan\t1\t0")},
      {"max 1e16", format("integer\t0\t0\t0\t1e16\t1\t0")},
      {"min 1e308", format("number\t0\t2\t1e308\t0\t1\t0")},
      {"thousands 2", format("number\t0\t2\t0\t0\t2\t0")},
      {"combo editable -1", format("combo\t0\t2\t0\t0\t1\t-1")},
      {"width inf", head + "w\t1\tinf\n"},
      {"width nan", head + "w\t1\tnan\n"},
      {"width -1", head + "w\t1\t-1\n"},
      {"width 1e9", head + "w\t1\t1e9\n"},
      {"item -1", head + "i\t1\t1\t-1\n"},
  };
  for (const Case& c : damaged) {
    SCOPED_TRACE(c.name);
    const QString file = path("Maas.SS3");
    writeAll(file, c.bytes);
    Sheet in(2, 2);
    in.setFormat(CellRange::column(1), CellFormat::number(2));
    in.setText(1, 1, "7");
    EXPECT_EQ(loadGridFile(file, in), GridFileStatus::Corrupt);
    EXPECT_EQ(in.format(1, 1), CellFormat::number(2));
    EXPECT_EQ(in.text(1, 1), "7,00");
    EXPECT_EQ(in.colWidth(1), -1);
  }

  // The largest the program writes is read.
  const QString file = path("sinir.SS3");
  writeAll(file, head + "k\t1\t1\tnumber\t0\t8:8\t-1000000000000000\t1e15\t0\t0\t\n"
                        "k\t1\t2\tedit\t32767\t2\t0\t0\t1\t0\t\nw\t2\t10000\nc\t1\t1\t0,123456789\n");
  Sheet in;
  ASSERT_EQ(loadGridFile(file, in), GridFileStatus::Ok);
  EXPECT_EQ(in.format(1, 1), CellFormat::number(8, -1e15, 1e15, false).showing(8));
  EXPECT_EQ(in.format(1, 2), CellFormat::edit(32767));
  EXPECT_EQ(in.text(1, 1), "0,12345679");
  EXPECT_EQ(in.colWidth(2), 10000);
}

TEST_F(GridFileTest, CrLfLinesAreRead) {
  writeAll(path("w.ss3"), "MGRID 1\r\ncontent=data\r\nrows=2\r\ncols=1\r\nc\t2\t1\tiki\r\n");
  Sheet in;
  ASSERT_EQ(loadGridFile(path("w.ss3"), in), GridFileStatus::Ok);
  EXPECT_EQ(in.text(2, 1), "iki");
}

TEST_F(GridFileTest, SavingReplacesTheFileWholeAndNeverCreatesTheFolder) {
  Sheet big(50, 3);
  big.setText(-1, -1, "dolu");
  ASSERT_TRUE(saveGridFile(big, path("g.ss3")));
  Sheet small(1, 1);
  ASSERT_TRUE(saveGridFile(small, path("g.ss3")));
  EXPECT_EQ(readAll(path("g.ss3")), "MGRID 1\ncontent=data\nrows=1\ncols=1\n");

  EXPECT_FALSE(saveGridFile(small, path("eksik/klasor/Maas.SS3")));
  EXPECT_FALSE(QDir(path("eksik")).exists());
}

TEST_F(GridFileTest, AFailedSaveLeavesTheOldFile) {
  Sheet old(1, 1);
  old.setText(1, 1, "eski");
  const QString sub = path("kilitli");
  ASSERT_TRUE(QDir().mkpath(sub));
  const QString file = sub + "/Kistel.SS3";
  ASSERT_TRUE(saveGridFile(old, file));
  const QByteArray before = readAll(file);
  QFile::setPermissions(sub, QFile::ReadOwner | QFile::ExeOwner);
  if (::geteuid() == 0) {
    QFile::setPermissions(sub, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    GTEST_SKIP() << "a read-only folder does not stop the superuser";
  }
  Sheet next(5, 5);
  next.setText(1, 1, "yeni");
  EXPECT_FALSE(saveGridFile(next, file));
  QFile::setPermissions(sub, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  EXPECT_EQ(readAll(file), before);
  EXPECT_EQ(QDir(sub).entryList(QDir::Files), QStringList({"Kistel.SS3"}));
}

TEST_F(GridFileTest, AWriteThatFailsHalfwayLeavesTheOldFile) {
  // A file size limit makes the write of the new content fail part way, for any user.
  Sheet old(1, 1);
  old.setText(1, 1, "eski");
  const QString file = path("Fark.SS3");
  ASSERT_TRUE(saveGridFile(old, file));
  const QByteArray before = readAll(file);
  Sheet next(2000, 10);
  next.setText(-1, -1, "uzun bir metin");

  rlimit saved{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
  const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = saved;
  small.rlim_cur = 4096;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  const bool saved_ok = saveGridFile(next, file);
  ::setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, oldHandler);

  EXPECT_FALSE(saved_ok);
  EXPECT_EQ(readAll(file), before);
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList({"Fark.SS3"}));
}

namespace {

const char* gGridCase = "";
void gridWaited(int) {
  const char text[] = "\na grid file's reader waited for ever on: ";
  (void)!::write(2, text, sizeof text - 1);
  (void)!::write(2, gGridCase, std::strlen(gGridCase));
  (void)!::write(2, "\n", 1);
  ::_exit(3);
}

}  // namespace

// A grid file of a shared folder may be replaced by another user with a link to a grid of his own
// elsewhere, a FIFO or a link to a device. Loading, peeking and saving each refuse it and name it
// (nothing is read through the link, nothing waits on the FIFO, nothing is written through), the
// sheet keeps what it held, and what was put there and what the link points to stay as they were.
TEST_F(GridFileTest, WhatIsPutInPlaceOfAGridFileIsRefusedNamedAndNeverFollowed) {
  QTemporaryDir outsideDir;
  const QString outside = outsideDir.filePath("Maas.SS3");
  const QByteArray kOutside = "MGRID 1\ncontent=data\nrows=1\ncols=1\nc\t1\t1\tdışarıdaki\n";
  writeAll(outside, kOutside);
  struct Plant {
    const char* name;
    std::function<bool(const QString&)> put;
    bool (*still)(mode_t);
  };
  const std::vector<Plant> plants = {
      {"a link to a grid outside", [&](const QString& at) { return QFile::link(outside, at); },
       [](mode_t m) { return S_ISLNK(m); }},
      {"a FIFO", [](const QString& at) { return ::mkfifo(QFile::encodeName(at).constData(), 0600) == 0; },
       [](mode_t m) { return S_ISFIFO(m); }},
      {"a link to a device of zeros",
       [&](const QString& at) { return QFile::link(mvx::test::zeroDevice(outsideDir.path()), at); },
       [](mode_t m) { return S_ISLNK(m); }},
  };
  std::signal(SIGALRM, gridWaited);
  for (const Plant& p : plants) {
    SCOPED_TRACE(p.name);
    gGridCase = p.name;
    const QString at = path("Maas.SS3");
    QFile::remove(at);
    ASSERT_TRUE(p.put(at));
    ::alarm(60);
    Sheet sheet(2, 2);
    sheet.setText(1, 1, "önceki");
    QString loadError, saveError;
    EXPECT_EQ(loadGridFile(at, sheet, &loadError), GridFileStatus::IoError);
    EXPECT_EQ(sheet.text(1, 1), "önceki");
    EXPECT_EQ(sheet.maxRows(), 2);
    EXPECT_TRUE(loadError.contains(QDir::toNativeSeparators(at))) << loadError.toStdString();
    EXPECT_FALSE(peekGridFileShape(at));
    EXPECT_FALSE(saveGridFile(sheet, at, GridFileContent::Data, &saveError));
    EXPECT_TRUE(saveError.contains(QDir::toNativeSeparators(at))) << saveError.toStdString();
    ::alarm(0);
    struct stat st {};
    EXPECT_TRUE(::lstat(QFile::encodeName(at).constData(), &st) == 0 && p.still(st.st_mode));
    EXPECT_EQ(readAll(outside), kOutside);
  }
  std::signal(SIGALRM, SIG_DFL);
}
