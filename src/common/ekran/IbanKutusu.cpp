#include "common/ekran/IbanKutusu.h"

#include <QLineEdit>

#include "common/Iban.h"
#include "platform/ui/FieldWidth.h"

namespace IbanKutusu {

void Hazirla(QLineEdit* kutu) {
  kutu->setMaxLength(Iban::kGirisUzunlugu);
  // A Turkish IBAN in its printed groups: 26 characters and 6 blanks.
  mvx::ui::fitWidthToCharacters(kutu, 32);
}

}  // namespace IbanKutusu
