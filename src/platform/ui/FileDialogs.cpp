#include "platform/ui/FileDialogs.h"

#include "platform/message/MessageService.h"

#include <QDir>
#include <QFileDialog>
#include <QHeaderView>
#include <QListView>
#include <QStyle>
#include <QTreeView>
#include <memory>
#include <QFileInfo>
#include <QRegularExpression>

namespace mvx::ui {

namespace {

QString qtFilter(QStringView description, QStringView windowsPatterns) {
  QStringList patterns;
  for (QStringView p : windowsPatterns.split(u';', Qt::SkipEmptyParts)) {
    p = p.trimmed();
    if (p.isEmpty()) continue;
    const QString pattern = p == u"*.*" ? QStringLiteral("*") : p.toString();
    if (!patterns.contains(pattern)) patterns << pattern;
    // "*.XLS" would miss "liste.xls" on a file system that tells case apart.
    const QString lower = pattern.toLower();
    if (!patterns.contains(lower)) patterns << lower;
  }
  // Qt takes the patterns from the last "(...)" of a filter, so a description's own list
  // ("Resim Dosyaları (*.Bmp,*.Jpg)") is replaced by the real patterns.
  static const QRegularExpression ownList(QStringLiteral(R"(\s*\([^()]*\)\s*$)"));
  QString text = description.toString().remove(ownList).trimmed();
  const QString list = u'(' + patterns.join(u' ') + u')';
  return text.isEmpty() ? list : text + u' ' + list;
}

class QtFileDialogs final : public FileDialogBackend {
 public:
  std::optional<QString> chooseFile(const FileDialogRequest& request, QWidget* parent) override {
    std::unique_ptr<QFileDialog> dialog(makeFileDialog(request, parent));
    if (dialog->exec() != QDialog::Accepted) return std::nullopt;
    const QStringList chosen = dialog->selectedFiles();
    if (chosen.isEmpty()) return std::nullopt;
    return chosen.first();
  }
};

QtFileDialogs g_dialogs;
FileDialogBackend* g_backend = &g_dialogs;

}  // namespace

QFileDialog* makeFileDialog(const FileDialogRequest& request, QWidget* parent) {
  auto* dialog = new QFileDialog(parent, request.title, request.directory);
  const bool save = request.kind == FileDialogKind::Save;
  dialog->setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog->setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  // saveFileName() asks before overwriting, through the message service.
  dialog->setOption(QFileDialog::DontConfirmOverwrite);
  const QStringList filters = qtFiltersFromWindows(request.filter);
  if (!filters.isEmpty()) {
    dialog->setNameFilters(filters);
    dialog->selectNameFilter(filters.value(qBound(1, request.filterIndex, int(filters.size())) - 1));
  }
  if (!request.fileName.isEmpty()) dialog->selectFile(request.fileName);
  // Wide enough for the file list's columns ("Değiştirilme Tarihi" and its dates) to show whole.
  if (auto* list = dialog->findChild<QTreeView*>(QStringLiteral("treeView")))
    for (int c = 1; c < 4; ++c) list->header()->setSectionResizeMode(c, QHeaderView::ResizeToContents);
  // The places on the left ("Bilgisayar") show whole too.
  if (auto* places = dialog->findChild<QListView*>(QStringLiteral("sidebar")))
    places->setMinimumWidth(places->sizeHintForColumn(0) + 2 * places->frameWidth() +
                            places->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 8);
  dialog->resize(dialog->sizeHint().expandedTo(QSize(760, 460)));
  return dialog;
}

QStringList qtFiltersFromWindows(QStringView windowsFilter) {
  QStringList filters;
  const QList<QStringView> parts = windowsFilter.split(u'|');
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) filters << qtFilter(parts[i], parts[i + 1]);
  return filters;
}

QString qtFilterFromWindows(QStringView windowsFilter) {
  return qtFiltersFromWindows(windowsFilter).join(QStringLiteral(";;"));
}

FileDialogBackend* setFileDialogBackend(FileDialogBackend* backend) {
  FileDialogBackend* previous = g_backend;
  g_backend = backend ? backend : &g_dialogs;
  return previous;
}

std::optional<QString> openFileName(FileDialogRequest request, QWidget* parent) {
  request.kind = FileDialogKind::Open;
  return g_backend->chooseFile(request, parent);
}

std::optional<QString> saveFileName(FileDialogRequest request, QWidget* parent) {
  request.kind = FileDialogKind::Save;
  for (;;) {
    std::optional<QString> path = g_backend->chooseFile(request, parent);
    if (!path || path->isEmpty()) return std::nullopt;
    if (!request.defaultSuffix.isEmpty() && QFileInfo(*path).suffix().isEmpty())
      *path += u'.' + request.defaultSuffix;
    if (!QFileInfo::exists(*path)) return path;
    const MessageRequest question{kOverwriteQuestion.arg(QDir::toNativeSeparators(*path)),
                                  request.title, Icon::Warning, Buttons::YesNo, Answer::No};
    if (showMessage(question, parent) == Answer::Yes) return path;
    request.fileName = *path;  // the dialog again, at the same place
  }
}

}  // namespace mvx::ui
