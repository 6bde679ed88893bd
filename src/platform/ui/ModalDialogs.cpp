#include "platform/ui/ModalDialogs.h"

#include <QStringList>

namespace mvx::ui {

namespace {
ModalHandler& handler() {
  static ModalHandler h;
  return h;
}
}  // namespace

int execModal(QDialog& dialog) {
  if (ModalHandler h = handler()) {
    // A copy: the handler may show another modal dialog, which can replace the handler.
    dialog.setModal(true);
    return h(dialog);
  }
  return dialog.exec();
}

ModalHandler setModalHandler(ModalHandler h) {
  ModalHandler previous = std::move(handler());
  handler() = std::move(h);
  return previous;
}

namespace test {

ScopedModalHandler::ScopedModalHandler(ModalHandler h) {
  previous_ = setModalHandler([this, h = std::move(h)](QDialog& d) {
    shown_ << d.objectName();
    return h ? h(d) : int(QDialog::Rejected);
  });
}

ScopedModalHandler::~ScopedModalHandler() { setModalHandler(std::move(previous_)); }

}  // namespace test

}  // namespace mvx::ui
