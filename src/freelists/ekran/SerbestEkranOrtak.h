#pragma once
// What the free-list screens share.

#include <QString>

class QPushButton;
class QWidget;

namespace SerbestEkran {

// A push button named `ad` that does not take Enter as its default.
QPushButton* dugme(QWidget* sahip, const char* ad, const QString& yazi);

}  // namespace SerbestEkran
