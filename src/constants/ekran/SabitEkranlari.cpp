#include "constants/ekran/SabitEkranlari.h"

#include "constants/ekran/Form_Sabit.h"
#include "shell/EkranKaydi.h"

namespace SabitEkranlari {

void Kaydet() {
  Ekranlar::Kaydet(QStringLiteral("Form_Sabit"),
                   [](const EkranIstegi& istek) -> QWidget* { return new Form_Sabit(istek.haklar, istek.sahip); });
}

}  // namespace SabitEkranlari
