// What the progress picture draws, and the file dialogs: the filter conversion, the scripted
// answers and the question before a file is overwritten.
#include "platform/ui/FileDialogs.h"
#include "platform/ui/ProgressPicture.h"
#include "platform/message/ScriptedAnswerer.h"
#include "platform/ui/ScriptedFileDialogs.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace mvx::ui;

namespace {

// --- progress -----------------------------------------------------------------------------------

struct ProgressCase {
  // The done part from 0 to 1, but in count mode the count itself, such as 1234.
  double fraction;
  // False lifts a rounded 0 to 1%, so 0.004 shows "1%"; true lets it show as "0%".
  bool noMinimum;
  bool countMode;
  const char* text;
};

class ProgressTexts : public ::testing::TestWithParam<ProgressCase> {};

TEST_P(ProgressTexts, ShowThePercentageWithItsMinimumOrTheCount) {
  const ProgressCase c = GetParam();
  ProgressPicture picture;
  picture.drawProgress(c.fraction, c.noMinimum, c.countMode);
  EXPECT_EQ(picture.text(), QString::fromUtf8(c.text));
}

// Halves round up: 0.125 is 12.5 and shows "13%", where rounding to even would give 12. In count
// mode the number appears as it is, without a percent sign.
INSTANTIATE_TEST_SUITE_P(
    Draws, ProgressTexts,
    ::testing::Values(ProgressCase{0.004, false, false, "1%"}, ProgressCase{0, true, false, "0%"},
                      ProgressCase{0, false, false, "1%"}, ProgressCase{0.004, true, false, "0%"},
                      ProgressCase{0.005, false, false, "1%"}, ProgressCase{0.125, false, false, "13%"},
                      ProgressCase{0.5, false, false, "50%"}, ProgressCase{1, false, false, "100%"},
                      ProgressCase{0, false, true, "Kayıt Sayısı = 0"},
                      ProgressCase{1234, false, true, "Kayıt Sayısı = 1234"}));

TEST(ProgressPicture, BarCoversTheDonePartAndInvertsIt) {
  ProgressPicture picture;
  picture.resize(200, 20);
  picture.drawProgress(0.25);
  // A quarter of the 200 pixels.
  EXPECT_EQ(picture.coveredWidth(), 50);
  const QImage image = picture.grab().toImage();
  // Points near the top are compared because the centred text does not reach them: x = 2 lies
  // inside the 50 covered pixels, x = 190 far beyond them.
  EXPECT_EQ(image.pixelColor(2, 2), QColor(0, 0, 128));
  EXPECT_EQ(image.pixelColor(190, 2), QColor(Qt::white));
  const QRect text = picture.textRect();
  // Dividing by 10 allows for rounding and font differences: a centre from 100 to 109 passes.
  EXPECT_EQ(text.center().x() / 10, 100 / 10);  // centred

  picture.drawProgress(1234, false, true);  // count mode draws no bar
  EXPECT_EQ(picture.coveredWidth(), 0);
  EXPECT_EQ(picture.grab().toImage().pixelColor(2, 2), QColor(Qt::white));
  // With the minimum off, a fraction of 0 covers nothing.
  picture.drawProgress(0, true);
  EXPECT_EQ(picture.coveredWidth(), 0);
}

// --- file dialogs -------------------------------------------------------------------------------

struct FilterCase {
  const char* windows;
  const char* qt;
};

class FilterConversion : public ::testing::TestWithParam<FilterCase> {};

TEST_P(FilterConversion, WindowsFilterBecomesQtFilter) {
  EXPECT_EQ(qtFilterFromWindows(QString::fromUtf8(GetParam().windows)),
            QString::fromUtf8(GetParam().qt));
}

// The pattern after the bar decides, not the one in the description: "(*.Bmp,*.Jpg)" is replaced
// by "(*.bmp *.jpg)". "*.*" becomes "*", and a pattern in capitals gets its small form beside it,
// as file names may be case-sensitive. A last description without a pattern, such as "Eksik", is
// dropped.
INSTANTIATE_TEST_SUITE_P(
    Filters, FilterConversion,
    ::testing::Values(
        FilterCase{"Excel Dosyaları (*.xls)|*.xls|Tüm Dosyalar (*.*)|*.*",
                   "Excel Dosyaları (*.xls);;Tüm Dosyalar (*)"},
        FilterCase{"Excel Dosyaları|*.XLS;*.XLSX", "Excel Dosyaları (*.XLS *.xls *.XLSX *.xlsx)"},
        FilterCase{"Resim Dosyaları (*.Bmp,*.Jpg)|*.bmp;*.jpg", "Resim Dosyaları (*.bmp *.jpg)"},
        FilterCase{"Metin|*.txt|Eksik", "Metin (*.txt)"}, FilterCase{"", ""}));

TEST(FileDialogs, ScriptedOpenRecordsTheRequestAndReturnsTheAnswer) {
  ScriptedFileDialogs files;
  // Two scripted results for three calls: a path, a cancel, then nothing left.
  files.choose(QStringLiteral("/tmp/a.xls")).cancel();
  FileDialogRequest request;
  request.title = QStringLiteral("Dosya Aç");
  request.filter = QStringLiteral("Excel Dosyaları|*.XLS;*.XLSX");
  request.kind = FileDialogKind::Save;  // openFileName() makes it an open request
  EXPECT_EQ(openFileName(request), QStringLiteral("/tmp/a.xls"));
  EXPECT_EQ(openFileName(request), std::nullopt);
  EXPECT_EQ(openFileName(request), std::nullopt);  // not scripted: cancel, marked
  ASSERT_EQ(files.calls().size(), 3u);
  // The record holds the request as it was used, so the Save set above shows as Open.
  EXPECT_EQ(files.calls()[0].request.kind, FileDialogKind::Open);
  EXPECT_EQ(files.calls()[0].request.title, "Dosya Aç");
  EXPECT_EQ(files.unexpectedCount(), 1);
}

TEST(FileDialogs, SaveAsksBeforeOverwritingAndNoShowsTheDialogAgain) {
  QTemporaryDir dir;
  const QString existing = dir.filePath(QStringLiteral("rapor.xls"));
  // Opening for writing and closing leaves an empty file, enough for the question about
  // overwriting.
  QFile f(existing);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.close();

  // Both scripts are needed: the dialog is answered by one, the question about overwriting by the
  // other.
  ScriptedAnswerer answers;
  ScriptedFileDialogs files;
  FileDialogRequest request;
  request.title = QStringLiteral("Rapor Kayıt");
  request.defaultSuffix = QStringLiteral("xls");

  answers.answer(Answer::No).answer(Answer::Yes);
  // The same file twice, since No leads to a second dialog that needs its own choice.
  files.choose(existing).choose(existing);
  EXPECT_EQ(saveFileName(request), existing);  // No, then the dialog again, then Yes
  EXPECT_EQ(answers.messages().size(), 2u);
  EXPECT_EQ(files.calls().size(), 2u);
  // The second file does not exist: no question, the default suffix added.
  answers.clear();
  // clear() has emptied the record, so the empty list checked below speaks for this call alone.
  files.choose(dir.filePath(QStringLiteral("yeni")));
  EXPECT_EQ(saveFileName(request), dir.filePath(QStringLiteral("yeni.xls")));
  EXPECT_TRUE(answers.messages().empty());
}

TEST(FileDialogs, SaveQuestionNamesTheFile) {
  QTemporaryDir dir;
  const QString existing = dir.filePath(QStringLiteral("liste.xls"));
  QFile f(existing);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.close();
  ScriptedAnswerer answers;
  ScriptedFileDialogs files;
  // No to the question, then a cancel in the dialog that follows: the result is no name, although
  // a file had been chosen first.
  answers.answer(Answer::No);
  files.choose(existing).cancel();
  FileDialogRequest request;
  request.title = QStringLiteral("Rapor Kayıt");
  EXPECT_EQ(saveFileName(request), std::nullopt);
  ASSERT_EQ(answers.messages().size(), 1u);
  EXPECT_TRUE(answers.messages()[0].request.text.contains(QStringLiteral("liste.xls")));
  EXPECT_EQ(answers.messages()[0].request.title, "Rapor Kayıt");
  // With No as the default, pressing Enter on the question does not overwrite the file.
  EXPECT_EQ(answers.messages()[0].request.defaultAnswer, Answer::No);
  ASSERT_EQ(files.calls().size(), 2u);
  // The second dialog starts from the name that was just refused, so the user can alter it instead
  // of typing it anew.
  EXPECT_EQ(files.calls()[1].request.fileName, existing);
  EXPECT_EQ(files.unexpectedCount(), 0);
}

}  // namespace
