#pragma once
// The dialog backend of the message service (platform/message/MessageService.h): QMessageBox and
// QInputDialog with Turkish button texts. The programs install it once their QApplication exists.

namespace mvx::ui {

// Installs the dialog backend as the message service's backend.
void useDialogBoxes();

}  // namespace mvx::ui
