// Modal dialogs shown through execModal: a test handler receives each dialog, nested ones
// included, and its answer is the dialog's result.
#include <QDialog>
#include <QPushButton>
#include <gtest/gtest.h>

#include "platform/ui/ModalDialogs.h"

namespace {

using mvx::ui::execModal;
using mvx::ui::test::ScopedModalHandler;

TEST(ModalDialogs, HandlerReceivesTheDialogAndGivesItsResult) {
  QDialog d;
  d.setObjectName("frmIlk");
  // The handler stands in for exec(): accept() sets the dialog's result, and what the handler
  // returns is what execModal() gives back.
  ScopedModalHandler h([](QDialog& dialog) {
    // The test did not make the dialog modal, so execModal() has to do it before calling the
    // handler.
    EXPECT_TRUE(dialog.isModal());
    dialog.accept();
    return dialog.result();
  });
  EXPECT_EQ(execModal(d), QDialog::Accepted);
  EXPECT_EQ(h.shown(), QStringList{"frmIlk"});
}

TEST(ModalDialogs, NestedDialogsReachTheSameHandlerInOrder) {
  ScopedModalHandler h([](QDialog& dialog) {
    if (dialog.objectName() == "frmDis") {
      QDialog ic(&dialog);
      ic.setObjectName("frmIc");
      // Calls the same handler again from within itself; "frmIc" takes the last return, and only
      // then does the outer dialog get its answer.
      EXPECT_EQ(execModal(ic), QDialog::Rejected);
      return int(QDialog::Accepted);
    }
    return int(QDialog::Rejected);
  });
  QDialog dis;
  dis.setObjectName("frmDis");
  EXPECT_EQ(execModal(dis), QDialog::Accepted);
  // Dialogs are listed as they are shown, not as they finish.
  EXPECT_EQ(h.shown(), (QStringList{"frmDis", "frmIc"}));
}

TEST(ModalDialogs, ScopedHandlersRestoreTheOuterOne) {
  ScopedModalHandler dis([](QDialog&) { return 7; });
  {
    ScopedModalHandler ic([](QDialog&) { return 3; });
    QDialog d;
    EXPECT_EQ(execModal(d), 3);
  }
  QDialog d;
  EXPECT_EQ(execModal(d), 7);
  // The dialog of the inner block is not counted here.
  EXPECT_EQ(dis.shown().size(), 1);
}

}  // namespace
