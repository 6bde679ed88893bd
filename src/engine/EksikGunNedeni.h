#pragma once
// SGK's reasons for the missing days of a month (the two-character codes of Per_EksikGunNedeni
// and SGK_EksikGunNedeni), as SGK's list gives them. The step that counts missing days says why
// they are missing; the result writer stores that reason and refuses missing days without one.

#include <QString>

namespace Hesaplama {

// "01 İstirahat": days of a sick report (rest prescribed by a doctor or a medical board).
inline const QString kIstirahatEksikGunNedeni = QStringLiteral("01");

}  // namespace Hesaplama
