#pragma once
// A push button of a form, known by its object name (keys, rights and tests find it by that name).
// It never becomes the dialog's default button: Enter in a field moves on (FormBehavior) and does
// not press a button the user did not choose.

#include <QString>

class QPushButton;
class QWidget;

namespace mvx::ui {
QPushButton* namedButton(QWidget* parent, const QString& name, const QString& text);
}  // namespace mvx::ui
