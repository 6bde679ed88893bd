#pragma once
// A formatted text box: a QTextEdit that reads and writes its content as a file, HTML for
// ".htm"/".html" and plain UTF-8 text otherwise. RTF is not read or written.

#include <QTextEdit>

namespace mvx::ui {

class RichTextBox : public QTextEdit {
  Q_OBJECT
 public:
  explicit RichTextBox(QWidget* parent = nullptr);

  static bool isHtmlPath(const QString& path);
  // Replaces the content with the file's; false (content unchanged) when it cannot be read.
  bool loadFile(const QString& path);
  // Writes the content, replacing the file whole; false when it cannot be written.
  bool saveFile(const QString& path) const;
};

}  // namespace mvx::ui
