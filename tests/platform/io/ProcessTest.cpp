// Starting programs: waiting keeps the event loop running, a window is hidden while waiting, a
// program that cannot start gives false; and the addresses the desktop is asked to open.
#include "platform/io/Process.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

using namespace mvx::io;

namespace {

TEST(RunProgramAndWait, ReportsTheExitCode) {
  // Starts at a value neither program ends with, so reading 0 below proves that the call stored
  // the code.
  int exitCode = -99;
  EXPECT_TRUE(runProgramAndWait(QStringLiteral("/bin/true"), {}, nullptr, &exitCode));
  EXPECT_EQ(exitCode, 0);
  // A program that ran and ended with 3 still gives true: the result tells that it ran, the
  // pointer how it ended.
  EXPECT_TRUE(runProgramAndWait(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), QStringLiteral("exit 3")},
                                nullptr, &exitCode));
  EXPECT_EQ(exitCode, 3);
}

TEST(RunProgramAndWait, ArgumentsReachTheProgramUnchangedWithoutAShell) {
  QTemporaryDir dir;
  // A shell would split this name at the spaces and the semicolon and run what is in $(y); the
  // file exists under exactly this name only if it arrives as one argument.
  const QString target = dir.filePath(QStringLiteral("a b; rm -rf x $(y)"));
  ASSERT_TRUE(runProgramAndWait(QStringLiteral("/usr/bin/touch"), {target}));
  EXPECT_TRUE(QFile::exists(target));
}

TEST(RunProgramAndWait, KeepsTheEventLoopRunningAndTheWindowHiddenMeanwhile) {
  QWidget window;
  window.show();
  int ticks = 0;
  bool hiddenDuringWait = false;
  QTimer timer;
  QObject::connect(&timer, &QTimer::timeout, [&] {
    ++ticks;
    // Latched on each tick, because the window is visible again once the call returns and a later
    // look would miss the hiding.
    hiddenDuringWait = hiddenDuringWait || !window.isVisible();
  });
  // An interval of 0 fires on each pass of the event loop, so ticks stays 0 if the wait blocks
  // this thread.
  timer.start(0);
  EXPECT_TRUE(runProgramAndWait(QStringLiteral("sleep"), {QStringLiteral("0.2")}, &window));
  timer.stop();
  EXPECT_GT(ticks, 0);
  EXPECT_TRUE(hiddenDuringWait);
  EXPECT_TRUE(window.isVisible());
}

TEST(RunProgramAndWait, AWindowClosedWhileWaitingIsNotTouched) {
  auto* window = new QWidget;
  window->show();
  // Queued here, the deletion runs only once the wait turns the event loop; showing the window
  // again afterwards would then use a dead pointer.
  QTimer::singleShot(0, window, [window] { delete window; });
  EXPECT_TRUE(runProgramAndWait(QStringLiteral("sleep"), {QStringLiteral("0.1")}, window));
}

TEST(RunProgramAndWait, AMissingProgramGivesFalseAndLeavesTheWindowShown) {
  QWidget window;
  window.show();
  int exitCode = -99;
  EXPECT_FALSE(runProgramAndWait(QStringLiteral("/yok/boyle/bir/program"), {}, &window, &exitCode));
  EXPECT_TRUE(window.isVisible());
  EXPECT_FALSE(runProgramAndWait(QString()));
}

TEST(StartProgram, StartsWithoutWaitingOrGivesFalse) {
  EXPECT_TRUE(startProgram(QStringLiteral("/bin/true")));
  EXPECT_FALSE(startProgram(QStringLiteral("/yok/boyle/bir/program")));
  EXPECT_FALSE(startProgram(QString()));
}

TEST(DesktopUrl, TellsFilesFromAddresses) {
  QTemporaryDir dir;
  const QString existing = dir.filePath(QStringLiteral("rapor 1.pdf"));
  // The temporary QFile closes at the end of the statement and leaves an empty file, so this path
  // exists when it is judged.
  QFile(existing).open(QIODevice::WriteOnly);
  struct Case {
    QString input;
    QUrl expected;
  } cases[] = {
      {existing, QUrl::fromLocalFile(existing)},
      {QStringLiteral("https://www.sgk.gov.tr/a?b=1"), QUrl(QStringLiteral("https://www.sgk.gov.tr/a?b=1"))},
      {QStringLiteral("www.sgk.gov.tr"), QUrl(QStringLiteral("http://www.sgk.gov.tr"))},
      {QStringLiteral("mailto:destek@example.com"), QUrl(QStringLiteral("mailto:destek@example.com"))},
      {QStringLiteral("/yok/belge.doc"), QUrl::fromLocalFile(QStringLiteral("/yok/belge.doc"))},
      {QString(), QUrl()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.input.toStdString());
    EXPECT_EQ(desktopUrlFor(c.input), c.expected);
  }
}

}  // namespace
