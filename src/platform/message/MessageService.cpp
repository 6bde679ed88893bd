/*
 * Routes the program's messages, questions and text prompts to one replaceable backend. The free
 * functions build a request and pass it to the installed backend, or to a console one when none is
 * set. The console backend cannot ask, so it logs the request and gives the default answer or no
 * text. The current backend is a process-wide pointer that is not owned here.
 */
#include "platform/message/MessageService.h"

#include <QtGlobal>
#include <cstdlib>
#include <span>
#include <utility>

namespace mvx::ui {

namespace {

// The order matters: effectiveDefault() falls back to the first answer. The arrays are static, so
// the returned spans stay valid after the call.
std::span<const Answer> answersOf(Buttons buttons) {
  static constexpr Answer ok[] = {Answer::Ok};
  static constexpr Answer okCancel[] = {Answer::Ok, Answer::Cancel};
  static constexpr Answer yesNo[] = {Answer::Yes, Answer::No};
  static constexpr Answer yesNoCancel[] = {Answer::Yes, Answer::No, Answer::Cancel};
  static constexpr Answer retryCancel[] = {Answer::Retry, Answer::Cancel};
  static constexpr Answer abortRetryIgnore[] = {Answer::Abort, Answer::Retry, Answer::Ignore};
  switch (buttons) {
    case Buttons::Ok: return ok;
    case Buttons::OkCancel: return okCancel;
    case Buttons::YesNo: return yesNo;
    case Buttons::YesNoCancel: return yesNoCancel;
    case Buttons::RetryCancel: return retryCancel;
    case Buttons::AbortRetryIgnore: return abortRetryIgnore;
  }
  // Reached only by a value outside the enumeration, which is treated as a plain OK box.
  return ok;
}

// What a program without a backend does: it cannot ask, so it says what it would have asked.
class ConsoleBackend final : public MessageBackend {
 public:
  Answer showMessage(const MessageRequest& request, QWidget*) override {
    // The texts are passed as arguments, not as the format, so a percent sign in them is printed
    // as it is.
    qWarning("%s: %s", qUtf8Printable(request.title), qUtf8Printable(request.text));
    return effectiveDefault(request);
  }
  std::optional<QString> inputText(const InputRequest& request, QWidget*) override {
    qWarning("%s: %s", qUtf8Printable(request.title), qUtf8Printable(request.prompt));
    // No value means no input was given; the request's default text is not used in its place.
    return std::nullopt;
  }
  // _Exit runs no destructors of static objects and no atexit handlers, so cleanup that relies on
  // them does not happen.
  [[noreturn]] void endProgram(int exitCode) override { std::_Exit(exitCode); }
};

ConsoleBackend g_console;
MessageBackend* g_backend = nullptr;

MessageBackend& backend() { return g_backend ? *g_backend : g_console; }

Answer simpleBox(const QString& text, const QString& title, Icon icon, QWidget* parent) {
  return showMessage({text, title, icon, Buttons::Ok, Answer::Ok}, parent);
}

}  // namespace

std::span<const Answer> answersOfButtons(Buttons buttons) { return answersOf(buttons); }

bool offers(Buttons buttons, Answer answer) {
  for (Answer a : answersOf(buttons))
    if (a == answer) return true;
  return false;
}

// A default the box does not offer is replaced by its first answer: YesNo with Cancel as default
// gives Yes, AbortRetryIgnore with Ok gives Abort.
Answer effectiveDefault(const MessageRequest& request) {
  return offers(request.buttons, request.defaultAnswer) ? request.defaultAnswer
                                                        : answersOf(request.buttons).front();
}

// Returns the previous backend so that the caller can put it back; null brings the console one
// back. The caller keeps the object alive while it is installed.
MessageBackend* setMessageBackend(MessageBackend* b) { return std::exchange(g_backend, b); }
MessageBackend* messageBackend() { return g_backend; }

Answer showMessage(const MessageRequest& request, QWidget* parent) { return backend().showMessage(request, parent); }

void info(const QString& text, const QString& title, QWidget* parent) {
  simpleBox(text, title, Icon::Information, parent);
}

void warning(const QString& text, const QString& title, QWidget* parent) {
  simpleBox(text, title, Icon::Warning, parent);
}

void error(const QString& text, const QString& title, QWidget* parent) {
  simpleBox(text, title, Icon::Critical, parent);
}

bool askYesNo(const QString& text, const QString& title, Answer defaultAnswer, QWidget* parent) {
  // Only Yes counts as agreement. Without a backend the default decides, so a question with No as
  // default returns false.
  return showMessage({text, title, Icon::Question, Buttons::YesNo, defaultAnswer}, parent) == Answer::Yes;
}

std::optional<QString> inputText(const QString& prompt, const QString& title, const QString& defaultText,
                                 QWidget* parent) {
  return backend().inputText({prompt, title, defaultText}, parent);
}

void endProgramNow(int exitCode) {
  backend().endProgram(exitCode);
  std::_Exit(exitCode);  // a backend that returned anyway
}

}  // namespace mvx::ui
