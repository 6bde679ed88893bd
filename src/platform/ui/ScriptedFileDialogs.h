#pragma once
// The test backend of the file dialogs. While one lives it receives every open and save request:
// it records the request and answers from its queue. When the queue is empty it answers Cancel
// and marks the call as unexpected.
//
//   mvx::ui::ScriptedFileDialogs files;
//   files.choose(dir.filePath("liste.xls"));
//   runTheExport();
//   EXPECT_EQ(files.calls().at(0).request.title, "Rapor Kayıt");

#include "platform/ui/FileDialogs.h"

#include <deque>
#include <vector>

namespace mvx::ui {

class ScriptedFileDialogs final : public FileDialogBackend {
 public:
  struct Call {
    FileDialogRequest request;
    std::optional<QString> answer;
    bool unexpected;
  };

  ScriptedFileDialogs();            // installs itself
  ~ScriptedFileDialogs() override;  // puts the previous backend back
  ScriptedFileDialogs(const ScriptedFileDialogs&) = delete;
  ScriptedFileDialogs& operator=(const ScriptedFileDialogs&) = delete;

  ScriptedFileDialogs& choose(const QString& path);
  ScriptedFileDialogs& cancel();

  const std::vector<Call>& calls() const { return calls_; }
  int unexpectedCount() const;
  int pendingCount() const { return int(answers_.size()); }

  std::optional<QString> chooseFile(const FileDialogRequest& request, QWidget* parent) override;

 private:
  FileDialogBackend* previous_;
  std::deque<std::optional<QString>> answers_;
  std::vector<Call> calls_;
};

}  // namespace mvx::ui
