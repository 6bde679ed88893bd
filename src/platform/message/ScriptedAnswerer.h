#pragma once
// The test backend of the message service. While one lives it receives every request: it records
// the request and answers from its queues. When a queue is empty it answers with the request's
// default (the default button; for an input box, its default text, as if OK were pressed) and
// marks the call as unexpected; an answer that the box does not offer is returned but marked too.
//
//   mvx::ui::ScriptedAnswerer answers;
//   answers.answer(Answer::Yes).input(QStringLiteral("Ankara"));
//   runTheCode();
//   EXPECT_EQ(answers.messages().at(0).request.title, "Genel HATA");
//
// It is strict: when it ends (or at verify()) every unexpected call and every scripted answer
// left unused goes to the reporter installed with setStrictReporter (the test programs install
// one that fails the running test). A test that means to leave something over calls clear().

#include "platform/message/MessageService.h"

#include <QStringList>
#include <deque>
#include <functional>
#include <vector>

namespace mvx::ui {

class ScriptedAnswerer final : public MessageBackend {
 public:
  struct MessageCall {
    MessageRequest request;
    Answer answer;
    bool unexpected;
  };
  struct InputCall {
    InputRequest request;
    std::optional<QString> answer;
    bool unexpected;
  };

  ScriptedAnswerer();  // installs itself
  ~ScriptedAnswerer() override;  // puts the previous backend back
  ScriptedAnswerer(const ScriptedAnswerer&) = delete;
  ScriptedAnswerer& operator=(const ScriptedAnswerer&) = delete;

  ScriptedAnswerer& answer(Answer answer);
  // An answer that runs `action` when its box shows, before the box returns (a test swaps a
  // medium's files, as a user does before pressing OK).
  ScriptedAnswerer& answer(Answer answer, std::function<void()> action);
  // The text an input box returns; std::nullopt stands for Cancel.
  ScriptedAnswerer& input(std::optional<QString> text);

  const std::vector<MessageCall>& messages() const { return messages_; }
  const std::vector<InputCall>& inputs() const { return inputs_; }
  // Exit codes of the endProgramNow() calls, in order.
  const std::vector<int>& programEnds() const { return programEnds_; }
  // Calls answered without a scripted answer, or with one the box did not offer.
  int unexpectedCount() const;
  // Scripted answers not used yet.
  int pendingCount() const { return int(answers_.size() + inputAnswers_.size()); }
  void clear();
  // Reports the unexpected calls and the unused answers now and forgets them.
  void verify();
  // What the strict check reports: one line per unexpected call or unused answer.
  QStringList problems() const;

  using Reporter = std::function<void(const QStringList& problems)>;
  // The one reporter of every answerer (tests install it in main); empty: nothing is reported.
  static void setStrictReporter(Reporter reporter);

  Answer showMessage(const MessageRequest& request, QWidget* parent) override;
  std::optional<QString> inputText(const InputRequest& request, QWidget* parent) override;
  [[noreturn]] void endProgram(int exitCode) override;

 private:
  MessageBackend* previous_;
  std::deque<Answer> answers_;
  std::deque<std::function<void()>> actions_;  // one per answer; empty for none
  std::deque<std::optional<QString>> inputAnswers_;
  std::vector<MessageCall> messages_;
  std::vector<InputCall> inputs_;
  std::vector<int> programEnds_;
};

}  // namespace mvx::ui
