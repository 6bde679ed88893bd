#include "platform/ui/ScriptedFileDialogs.h"

namespace mvx::ui {

ScriptedFileDialogs::ScriptedFileDialogs() : previous_(setFileDialogBackend(this)) {}

ScriptedFileDialogs::~ScriptedFileDialogs() { setFileDialogBackend(previous_); }

ScriptedFileDialogs& ScriptedFileDialogs::choose(const QString& path) {
  answers_.emplace_back(path);
  return *this;
}

ScriptedFileDialogs& ScriptedFileDialogs::cancel() {
  answers_.emplace_back(std::nullopt);
  return *this;
}

int ScriptedFileDialogs::unexpectedCount() const {
  int n = 0;
  for (const Call& call : calls_) n += call.unexpected ? 1 : 0;
  return n;
}

std::optional<QString> ScriptedFileDialogs::chooseFile(const FileDialogRequest& request, QWidget*) {
  const bool unexpected = answers_.empty();
  std::optional<QString> answer;
  if (!unexpected) {
    answer = answers_.front();
    answers_.pop_front();
  }
  calls_.push_back({request, answer, unexpected});
  return answer;
}

}  // namespace mvx::ui
