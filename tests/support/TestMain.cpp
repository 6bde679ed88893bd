// Entry point of every test executable: a QApplication on the offscreen platform, then GoogleTest.
// The test programs make their files under the programs' file-creation mask and name the .xls
// and student-database readers their build made (they do not stand beside them). Every report a
// test runs is checked for its least type size (support/YaziTabani.h), and every report a test fed
// the longest real texts runs (support/UzunMetinler.h) for texts on the rules of their cells
// (support/CizgiDenetimi.h).
//
// Message boxes are strict: a box shown while no ScriptedAnswerer listens fails the running test,
// and so does an answerer that ends with a box it had no answer for or with answers left unused.
#include <QApplication>
#include <gtest/gtest.h>

#include "platform/helper/HelperProgram.h"
#include "platform/io/FileSystem.h"
#include "platform/message/ScriptedAnswerer.h"
#include "platform/xlsx/WorkbookReader.h"
#include "support/CizgiDenetimi.h"
#include "support/UzunMetinler.h"
#include "support/YaziTabani.h"

namespace {

class NoBoxExpected final : public mvx::ui::MessageBackend {
 public:
  mvx::ui::Answer showMessage(const mvx::ui::MessageRequest& request, QWidget*) override {
    ADD_FAILURE() << "message box without a scripted answerer: \"" << request.title.toStdString()
                  << "\": " << request.text.toStdString();
    return mvx::ui::effectiveDefault(request);
  }
  std::optional<QString> inputText(const mvx::ui::InputRequest& request, QWidget*) override {
    ADD_FAILURE() << "input box without a scripted answerer: " << request.prompt.toStdString();
    return std::nullopt;
  }
  [[noreturn]] void endProgram(int exitCode) override { throw mvx::ui::ProgramEndRequested(exitCode); }
};

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("MavrolixTest"));
  ::testing::InitGoogleTest(&argc, argv);
  mvx::xlsx::setXlsReaderProgram(QStringLiteral(MVX_XLS_READER_BUILD_PATH));
  mvx::io::setHelperProgram(QStringLiteral("mvx_mdb_reader"), QStringLiteral(MVX_MDB_READER_BUILD_PATH));
  // What the tests make is made as the programs make it: their user's only.
  mvx::io::keepNewFilesPrivate();
  static NoBoxExpected noBox;
  mvx::ui::setMessageBackend(&noBox);
  mvx::ui::ScriptedAnswerer::setStrictReporter([](const QStringList& problems) {
    for (const QString& line : problems) ADD_FAILURE() << line.toStdString();
  });
  // Every document any test lays out keeps its least type size; fed the longest real texts, its
  // texts keep clear of the rules of their cells.
  rpt::setRunObserver([](const rpt::Report& rapor) {
    mvx::test::YaziTabaniniDenetle(rapor);
    if (mvx::test::UzunMetinBesleniyor()) mvx::test::CizgileriDenetle(rapor);
  });
  return RUN_ALL_TESTS();
}
