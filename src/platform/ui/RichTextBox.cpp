#include "platform/ui/RichTextBox.h"

#include "platform/io/FileSystem.h"
#include "platform/text/CodePage.h"

#include <QFile>
#include <QFileInfo>

namespace mvx::ui {

RichTextBox::RichTextBox(QWidget* parent) : QTextEdit(parent) {}

bool RichTextBox::isHtmlPath(const QString& path) {
  const QString suffix = QFileInfo(path).suffix().toLower();
  return suffix == QLatin1String("htm") || suffix == QLatin1String("html");
}

bool RichTextBox::loadFile(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return false;
  const QString content = mvx::text::decodeTextFile(file.readAll());
  if (file.error() != QFileDevice::NoError) return false;
  if (isHtmlPath(path))
    setHtml(content);
  else
    setPlainText(content);
  return true;
}

bool RichTextBox::saveFile(const QString& path) const {
  return mvx::io::writeFileAtomically(path, (isHtmlPath(path) ? toHtml() : toPlainText()).toUtf8());
}

}  // namespace mvx::ui
