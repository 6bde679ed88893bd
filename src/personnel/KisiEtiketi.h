#pragma once
// The line that names the person a screen shows: "<no>-<name> <surname>", then the card number
// of the accounting office in brackets and the duty in brackets, each only when it is given
// ("1-MUSTAFA ARSLAN (ÖĞRETMEN)", never "1-MUSTAFA ARSLAN()").

#include <QString>

namespace Personel {

QString KisiEtiketi(int siraNo, const QString& ad, const QString& soyad, const QString& kartNo, const QString& gorev);

}  // namespace Personel
