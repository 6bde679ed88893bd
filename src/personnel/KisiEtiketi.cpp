/*
 * Builds a person's one-line label; the joined name is trimmed again so that a missing first name
 * or surname leaves no stray blank.
 */
#include "personnel/KisiEtiketi.h"

namespace Personel {

QString KisiEtiketi(int siraNo, const QString& ad, const QString& soyad, const QString& kartNo, const QString& gorev) {
  QString s = QStringLiteral("%1-%2").arg(siraNo).arg((ad.trimmed() + u' ' + soyad.trimmed()).trimmed());
  if (!kartNo.trimmed().isEmpty()) s += QStringLiteral(" (%1)").arg(kartNo.trimmed());
  if (!gorev.trimmed().isEmpty()) s += QStringLiteral(" (%1)").arg(gorev.trimmed());
  return s;
}

}  // namespace Personel
