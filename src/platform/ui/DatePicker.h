#pragma once
// The date picker: a date box with a drop-down calendar, showing dd.MM.yyyy whatever the locale,
// set to today when it is made. dateChanged fires for the user's changes and for setDate.

#include <QDate>
#include <QDateEdit>

namespace mvx::ui {

class DatePicker : public QDateEdit {
 public:
  // `today` is for tests; by default the machine's date.
  explicit DatePicker(QWidget* parent = nullptr, QDate today = QDate::currentDate());
};

}  // namespace mvx::ui
