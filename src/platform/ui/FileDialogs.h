#pragma once
// The open and save dialogs. Every file dialog of the program goes through here, so that tests
// can answer them (ScriptedFileDialogs.h). Filters are given in the Windows form the forms were
// written with: "Excel Dosyaları (*.xls)|*.xls|Tüm Dosyalar (*.*)|*.*".

#include <QString>
#include <QStringView>
#include <optional>

class QFileDialog;
class QWidget;

namespace mvx::ui {

enum class FileDialogKind { Open, Save };

struct FileDialogRequest {
  FileDialogKind kind = FileDialogKind::Open;
  QString title;
  QString directory;      // where the dialog starts; empty: the current folder
  QString fileName;       // proposed name or path
  QString filter;         // Windows form, "Description|*.a;*.b|..."
  int filterIndex = 1;    // the filter chosen first, from 1
  QString defaultSuffix;  // added to a saved name without one ("xls")
};

// "Excel Dosyaları (*.xls)|*.xls|Tüm Dosyalar (*.*)|*.*" ->
// "Excel Dosyaları (*.xls);;Tüm Dosyalar (*)". Patterns separated by ";" become a blank-separated
// list, "*.*" becomes "*", a pattern in capitals gets its lower-case twin (file names are case
// sensitive here), a description's own "(...)" is replaced by the patterns. An odd last part is a
// description without patterns and is dropped.
QString qtFilterFromWindows(QStringView windowsFilter);
// The filters one by one, in Qt's form.
QStringList qtFiltersFromWindows(QStringView windowsFilter);

// The chosen file, or std::nullopt when the user cancelled.
std::optional<QString> openFileName(FileDialogRequest request, QWidget* parent = nullptr);
// The chosen file, or std::nullopt when the user cancelled. When the file exists, asks
// kOverwriteQuestion (Yes/No, No the default) through the message service; No shows the dialog
// again.
std::optional<QString> saveFileName(FileDialogRequest request, QWidget* parent = nullptr);

inline const QString kOverwriteQuestion =
    QStringLiteral("%1 zaten var.\nÜzerine yazılmasını istiyor musunuz?");

// The dialog the default backend shows for a request, built but not shown (the caller owns it;
// the screen gallery pictures it).
QFileDialog* makeFileDialog(const FileDialogRequest& request, QWidget* parent = nullptr);

// Where the requests go. The default backend shows QFileDialog; tests replace it.
class FileDialogBackend {
 public:
  virtual ~FileDialogBackend() = default;
  virtual std::optional<QString> chooseFile(const FileDialogRequest& request, QWidget* parent) = 0;
};

// Installs a backend (nullptr: the default one) and returns the one it replaces. The caller
// keeps ownership. UI thread only.
FileDialogBackend* setFileDialogBackend(FileDialogBackend* backend);

}  // namespace mvx::ui
