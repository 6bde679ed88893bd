/*
 * Creates a button parented to sahip and gives it an object name for later lookup.
 */
#include "freelists/ekran/SerbestEkranOrtak.h"

#include <QPushButton>

namespace SerbestEkran {

QPushButton* dugme(QWidget* sahip, const char* ad, const QString& yazi) {
  auto* b = new QPushButton(yazi, sahip);
  b->setObjectName(QString::fromLatin1(ad));
  b->setAutoDefault(false);
  return b;
}

}  // namespace SerbestEkran
