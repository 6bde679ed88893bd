#pragma once
// The dialog backend of the message service (platform/message/MessageService.h): QMessageBox and
// QInputDialog with Turkish button texts. The programs install it once their QApplication exists.

#include "platform/message/MessageService.h"

class QInputDialog;
class QMessageBox;
class QWidget;

namespace mvx::ui {

// Installs the dialog backend as the message service's backend.
void useDialogBoxes();

// The box and the text dialog the dialog backend shows for a request, built but not shown (the
// caller owns them; the screen gallery pictures them).
QMessageBox* makeMessageBox(const MessageRequest& request, QWidget* parent = nullptr);
QInputDialog* makeInputDialog(const InputRequest& request, QWidget* parent = nullptr);

}  // namespace mvx::ui
