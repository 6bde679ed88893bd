#pragma once
// Starting other programs and opening files and web addresses with the desktop's program.
// Programs are started with an argument list, never through a shell.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QUrl>

class QObject;

namespace mvx::io {

// Starts the program and returns at once (the program lives on after ours ends).
// False, without a message, when it could not be started.
bool startProgram(const QString& program, const QStringList& arguments = {},
                  const QString& workingFolder = {});

// Starts the program and waits for its end while the event loop keeps running (timers fire,
// windows repaint). `hideWhileWaiting`, a QWidget or QWindow, is hidden once the program has
// started and shown again when it ends. False, without a message, when the program could not be
// started; otherwise true, with exitCode (when given) set to its exit code (-1 after a crash).
// `standardInput` is written into the program's standard input, a pipe of the two, which is then
// closed (no file holds it); without it the program reads nothing there.
bool runProgramAndWait(const QString& program, const QStringList& arguments = {},
                       QObject* hideWhileWaiting = nullptr, int* exitCode = nullptr,
                       const QString& workingFolder = {}, const QByteArray& standardInput = {});

// The address openWithDesktop() opens: an existing path as a local file, "scheme://..." and
// "mailto:..." as they are, "www...." as an http address, anything else as a local file.
QUrl desktopUrlFor(const QString& fileOrAddress);
// Opens a file or a web address with the desktop's program for it. True on success.
bool openWithDesktop(const QString& fileOrAddress);

}  // namespace mvx::io
