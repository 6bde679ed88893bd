#include "platform/io/Process.h"

#include <QDesktopServices>
#include <QEventLoop>
#include <QFileInfo>
#include <QPointer>
#include <QProcess>
#include <QRegularExpression>

namespace mvx::io {

bool startProgram(const QString& program, const QStringList& arguments, const QString& workingFolder) {
  if (program.isEmpty()) return false;
  return QProcess::startDetached(program, arguments, workingFolder);
}

bool runProgramAndWait(const QString& program, const QStringList& arguments, QObject* hideWhileWaiting,
                       int* exitCode, const QString& workingFolder, const QByteArray& standardInput) {
  if (program.isEmpty()) return false;
  QProcess process;
  process.setProgram(program);
  process.setArguments(arguments);
  if (!workingFolder.isEmpty()) process.setWorkingDirectory(workingFolder);
  // Its output goes where ours goes: nothing to buffer, and a talkative program never blocks on
  // a full pipe.
  process.setProcessChannelMode(QProcess::ForwardedChannels);
  if (standardInput.isEmpty()) process.setStandardInputFile(QProcess::nullDevice());
  process.start();
  if (!process.waitForStarted(-1)) return false;
  if (!standardInput.isEmpty()) {
    process.write(standardInput);
    process.closeWriteChannel();  // once written: the program reads to the end
  }

  // The window may be closed and deleted while the event loop runs.
  QPointer<QObject> window = hideWhileWaiting;
  const bool hidden = window && window->property("visible").toBool() && window->setProperty("visible", false);

  if (process.state() != QProcess::NotRunning) {
    QEventLoop loop;
    QObject::connect(&process, &QProcess::finished, &loop, &QEventLoop::quit);
    if (process.state() != QProcess::NotRunning) loop.exec();
  }
  // The loop also ends when the application quits; QProcess then ends the program as it goes.

  if (hidden && window) window->setProperty("visible", true);
  if (exitCode)
    *exitCode = process.exitStatus() == QProcess::NormalExit && process.state() == QProcess::NotRunning
                    ? process.exitCode()
                    : -1;
  return true;
}

QUrl desktopUrlFor(const QString& fileOrAddress) {
  if (fileOrAddress.isEmpty()) return {};
  if (QFileInfo::exists(fileOrAddress)) return QUrl::fromLocalFile(QFileInfo(fileOrAddress).absoluteFilePath());
  static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]+://"));
  if (scheme.match(fileOrAddress).hasMatch() || fileOrAddress.startsWith(u"mailto:", Qt::CaseInsensitive))
    return QUrl(fileOrAddress, QUrl::TolerantMode);
  if (fileOrAddress.startsWith(u"www.", Qt::CaseInsensitive))
    return QUrl(QStringLiteral("http://") + fileOrAddress, QUrl::TolerantMode);
  return QUrl::fromLocalFile(QFileInfo(fileOrAddress).absoluteFilePath());
}

bool openWithDesktop(const QString& fileOrAddress) {
  const QUrl url = desktopUrlFor(fileOrAddress);
  return url.isValid() && QDesktopServices::openUrl(url);
}

}  // namespace mvx::io
