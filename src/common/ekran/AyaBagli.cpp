#include "common/ekran/AyaBagli.h"

#include <QVariant>
#include <QWidget>

namespace Kabuk {

namespace {
const char* const kAyaBagli = "mvxAyaBagli";  // the property: the kind of month served (AyTuru)
}

void AyaBagli(QWidget* ekran, AyTuru tur) { ekran->setProperty(kAyaBagli, int(tur)); }

bool AyaBagliMi(const QWidget* ekran) { return ekran && ekran->property(kAyaBagli).isValid(); }

AyTuru AyaBagliTuru(const QWidget* ekran) { return AyTuru(ekran->property(kAyaBagli).toInt()); }

}  // namespace Kabuk
