#include "platform/ui/DatePicker.h"

namespace mvx::ui {

DatePicker::DatePicker(QWidget* parent, QDate today) : QDateEdit(today, parent) {
  setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
  setCalendarPopup(true);
  setMinimumDate(QDate(1900, 1, 1));
}

}  // namespace mvx::ui
