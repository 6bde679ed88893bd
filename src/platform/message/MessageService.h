#pragma once
// The message service: every message box, question and input box of the program goes through it.
//
// This part needs Qt Core only, so that a library without windows can be handed a service that
// asks (the schema's data check, for one, takes its questions through a callback that a screen
// answers). The boxes themselves are a backend: the programs install the dialog backend of
// platform/ui (mvx::ui::useDialogBoxes()); tests install a ScriptedAnswerer (ScriptedAnswerer.h),
// which records each request and answers from a queue, so that nothing in a test waits for a
// person. Without a backend a request is written to the error output and answered with its
// default button.

#include <QString>
#include <exception>
#include <optional>
#include <span>

class QWidget;

namespace mvx::ui {

enum class Icon { None, Information, Warning, Critical, Question };
enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel, AbortRetryIgnore };
enum class Answer { Ok, Cancel, Yes, No, Retry, Abort, Ignore };

struct MessageRequest {
  QString text;   // plain text; "\r\n" and "\n" both break lines
  QString title;  // empty: the application's name
  Icon icon = Icon::None;
  Buttons buttons = Buttons::Ok;
  Answer defaultAnswer = Answer::Ok;  // one not offered by `buttons` means the first button
};

struct InputRequest {
  QString prompt;
  QString title;  // empty: the application's name
  QString defaultText;
};

// The answers a box of `buttons` offers, in the order of its buttons.
std::span<const Answer> answersOfButtons(Buttons buttons);
// True when the box of `buttons` offers `answer`.
bool offers(Buttons buttons, Answer answer);
// The default button the box really has: the request's default when offered, else its first.
Answer effectiveDefault(const MessageRequest& request);

Answer showMessage(const MessageRequest& request, QWidget* parent = nullptr);

void info(const QString& text, const QString& title = {}, QWidget* parent = nullptr);
void warning(const QString& text, const QString& title = {}, QWidget* parent = nullptr);
void error(const QString& text, const QString& title = {}, QWidget* parent = nullptr);
// A Yes/No question with the question icon; true for Yes.
bool askYesNo(const QString& text, const QString& title = {}, Answer defaultAnswer = Answer::Yes,
              QWidget* parent = nullptr);

// The text typed, or std::nullopt when the user cancelled.
std::optional<QString> inputText(const QString& prompt, const QString& title = {},
                                 const QString& defaultText = {}, QWidget* parent = nullptr);

// Ends the program at once, as the common error box requires: no further code of the program
// runs, no window asks to save, nothing is flushed or closed (the databases' journals protect
// their data). Under a ScriptedAnswerer it records the request and throws ProgramEndRequested.
[[noreturn]] void endProgramNow(int exitCode = 1);

// Thrown by endProgramNow() under a ScriptedAnswerer, so that a test can assert that the program
// would have ended there.
class ProgramEndRequested : public std::exception {
 public:
  explicit ProgramEndRequested(int exitCode) : exitCode_(exitCode) {}
  int exitCode() const { return exitCode_; }
  const char* what() const noexcept override { return "program end requested"; }

 private:
  int exitCode_;
};

// Where the requests go. The programs install the dialog backend; tests a ScriptedAnswerer.

class MessageBackend {
 public:
  virtual ~MessageBackend() = default;
  virtual Answer showMessage(const MessageRequest& request, QWidget* parent) = 0;
  virtual std::optional<QString> inputText(const InputRequest& request, QWidget* parent) = 0;
  // Must not return: end the process or throw.
  [[noreturn]] virtual void endProgram(int exitCode) = 0;
};

// Installs a backend (nullptr: none, see above) and returns the one it replaces. The caller
// keeps ownership. UI thread only.
MessageBackend* setMessageBackend(MessageBackend* backend);
MessageBackend* messageBackend();

}  // namespace mvx::ui
