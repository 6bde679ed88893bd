#pragma once
// Internal to the constants library: the helpers the copy to other institutions and the default
// loader share (column lists by reader, values passed through a reader).

#include <QList>
#include <QVariant>
#include <initializer_list>

#include "constants/SabitKurumAktar.h"

namespace Sabitler::detail {

// The columns named, all read with `okuyucu`.
QList<KopyaSutunu> kopyaListesi(Okuyucu okuyucu, std::initializer_list<const char*> adlar);
// The source value as the reader gives it, ready to be bound.
QVariant okuyucuylaOku(const QVariant& deger, Okuyucu okuyucu);

}  // namespace Sabitler::detail
