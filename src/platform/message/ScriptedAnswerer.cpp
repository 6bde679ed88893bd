/*
 * Stands in for the user: queued answers are handed out first in, first out, and each request is
 * recorded with the answer it got. Construction installs the object as the backend and remembers
 * the one before it, so nested answerers must end in reverse order. What was unscripted or left
 * over becomes text in problems(), which verify() passes to one reporter shared by all instances.
 */
#include "platform/message/ScriptedAnswerer.h"

#include <algorithm>

namespace mvx::ui {

namespace {
ScriptedAnswerer::Reporter& reporter() {
  static ScriptedAnswerer::Reporter r;
  return r;
}
}  // namespace

void ScriptedAnswerer::setStrictReporter(Reporter r) { reporter() = std::move(r); }

ScriptedAnswerer::ScriptedAnswerer() : previous_(setMessageBackend(this)) {}

ScriptedAnswerer::~ScriptedAnswerer() {
  // Restored before verify(), so a message box raised by the reporter goes to the previous
  // backend.
  setMessageBackend(previous_);
  verify();
}

QStringList ScriptedAnswerer::problems() const {
  QStringList lines;
  for (const MessageCall& call : messages_)
    if (call.unexpected)
      lines << QStringLiteral("unscripted message box \"%1\": %2").arg(call.request.title, call.request.text);
  for (const InputCall& call : inputs_)
    if (call.unexpected)
      lines << QStringLiteral("unscripted input box \"%1\": %2").arg(call.request.title, call.request.prompt);
  // One line per queue, not per answer: three queued and one used gives "2 scripted answer(s) left
  // unused".
  if (!answers_.empty()) lines << QStringLiteral("%1 scripted answer(s) left unused").arg(answers_.size());
  if (!inputAnswers_.empty())
    lines << QStringLiteral("%1 scripted input(s) left unused").arg(inputAnswers_.size());
  return lines;
}

void ScriptedAnswerer::verify() {
  const QStringList lines = problems();
  if (!lines.isEmpty() && reporter()) reporter()(lines);
  // Resetting the flags keeps the destructor from reporting the same calls again after an explicit
  // verify(); the records themselves stay readable.
  for (MessageCall& call : messages_) call.unexpected = false;
  for (InputCall& call : inputs_) call.unexpected = false;
  answers_.clear();
  actions_.clear();
  inputAnswers_.clear();
}

ScriptedAnswerer& ScriptedAnswerer::answer(Answer answer) { return this->answer(answer, {}); }

ScriptedAnswerer& ScriptedAnswerer::answer(Answer answer, std::function<void()> action) {
  answers_.push_back(answer);
  // Pushed even when empty, because showMessage() pops both queues together.
  actions_.push_back(std::move(action));
  return *this;
}

ScriptedAnswerer& ScriptedAnswerer::input(std::optional<QString> text) {
  inputAnswers_.push_back(std::move(text));
  return *this;
}

int ScriptedAnswerer::unexpectedCount() const {
  const auto isUnexpected = [](const auto& call) { return call.unexpected; };
  return int(std::ranges::count_if(messages_, isUnexpected) + std::ranges::count_if(inputs_, isUnexpected));
}

void ScriptedAnswerer::clear() {
  answers_.clear();
  actions_.clear();
  inputAnswers_.clear();
  messages_.clear();
  inputs_.clear();
  programEnds_.clear();
}

Answer ScriptedAnswerer::showMessage(const MessageRequest& request, QWidget*) {
  if (answers_.empty()) {
    messages_.push_back({request, effectiveDefault(request), true});
  } else {
    const Answer scripted = answers_.front();
    answers_.pop_front();
    const std::function<void()> action = std::move(actions_.front());
    actions_.pop_front();
    messages_.push_back({request, scripted, !offers(request.buttons, scripted)});
    if (action) action();
  }
  return messages_.back().answer;
}

std::optional<QString> ScriptedAnswerer::inputText(const InputRequest& request, QWidget*) {
  if (inputAnswers_.empty()) {
    inputs_.push_back({request, request.defaultText, true});
  } else {
    inputs_.push_back({request, inputAnswers_.front(), false});
    inputAnswers_.pop_front();
  }
  return inputs_.back().answer;
}

void ScriptedAnswerer::endProgram(int exitCode) {
  // Recorded first, since the throw leaves the function.
  programEnds_.push_back(exitCode);
  throw ProgramEndRequested(exitCode);
}

}  // namespace mvx::ui
