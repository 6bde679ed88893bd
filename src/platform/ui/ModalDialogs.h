#pragma once
// Every modal dialog of the program is shown through execModal, so that tests can drive a dialog
// that a flow opens (a login that opens the institution selection, a menu that opens a screen)
// without entering a nested event loop: a test installs a handler that receives the dialog,
// works it with the form driver and returns the result the dialog would have ended with.
//
//   mvx::ui::test::ScopedModalHandler h([](QDialog& d) {
//     FormDriver f(&d); f.typeInto("txtUserName", "ali"); f.click("cmdOK"); return d.result();
//   });

#include <QDialog>
#include <QStringList>
#include <functional>

namespace mvx::ui {

using ModalHandler = std::function<int(QDialog&)>;

// QDialog::exec(), or the installed handler.
int execModal(QDialog& dialog);
// Installs a handler (an empty one restores exec) and returns the previous one.
ModalHandler setModalHandler(ModalHandler handler);

namespace test {
// Installs a handler for its lifetime; the dialogs shown are counted and their object names kept.
class ScopedModalHandler {
 public:
  explicit ScopedModalHandler(ModalHandler handler);
  ~ScopedModalHandler();
  ScopedModalHandler(const ScopedModalHandler&) = delete;
  ScopedModalHandler& operator=(const ScopedModalHandler&) = delete;
  // Object names of the dialogs shown so far, in order.
  const QStringList& shown() const { return shown_; }

 private:
  ModalHandler previous_;
  QStringList shown_;
};
}  // namespace test

}  // namespace mvx::ui
