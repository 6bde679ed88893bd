#pragma once
// The persons the travel allowance screen offers and what its documents print of the one chosen:
// read from the payroll database of the period's month.

#include <QList>
#include <QString>
#include <QVariant>
#include <optional>

#include "common/Donem.h"

namespace Odeme {

// A person of the month in the screen's list: number and names (trimmed).
struct YollukKisisi {
  qint64 no = 0;
  QString ad, soyad;
};
// Every person of the period's month, by first name and surname.
QList<YollukKisisi> YollukKisileri(const Donem& donem);

// What the documents print of the person at number `no` in the period's month.
struct YollukKisiBilgisi {
  QString ad, soyad, tcKimlikNo, ibanNo, gorev;  // trimmed
  qint64 derece = 0, kademe = 0, gosterge = 0, ekGosterge = 0;
  int ucretli = 0;                                // Per_Ucretli as stored (a whole number)
  QVariant atamaTarihi;                           // Per_NakilAtamaTarihi as stored
};
// Nothing when nobody holds number `no` in the month. Database errors throw.
std::optional<YollukKisiBilgisi> YollukKisiBilgisiOku(const Donem& donem, qint32 no);

}  // namespace Odeme
