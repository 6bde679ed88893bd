#include "platform/ui/EntrySelection.h"

#include <QEvent>
#include <QLineEdit>
#include <QFocusEvent>

namespace mvx::ui {

namespace {

class ClickSelection : public QObject {
 public:
  explicit ClickSelection(QLineEdit* box) : QObject(box), box_(box) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != box_) return false;
    switch (event->type()) {
      case QEvent::FocusIn:
        // The focus comes with the press of a click (before the box sees the press): the press
        // places the cursor, the release selects.
        entering_ = static_cast<QFocusEvent*>(event)->reason() == Qt::MouseFocusReason;
        break;
      case QEvent::MouseButtonRelease:
        if (entering_ && box_->hasFocus() && !box_->hasSelectedText()) box_->selectAll();
        entering_ = false;
        break;
      case QEvent::FocusOut:
        entering_ = false;
        break;
      default:
        break;
    }
    return false;
  }

 private:
  QLineEdit* box_;
  bool entering_ = false;
};

}  // namespace

void selectAllOnClick(QLineEdit* box) {
  if (!box || box->property("mvxSelectAllOnClick").toBool()) return;
  box->setProperty("mvxSelectAllOnClick", true);
  box->installEventFilter(new ClickSelection(box));
}

}  // namespace mvx::ui
