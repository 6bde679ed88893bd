#pragma once
// The persons due a seniority promotion in the active month: promotion plans whose next
// seniority-promotion date lies from the 15th of the previous month (inclusive) to the 15th of the
// active month (exclusive). January's previous month is December of the previous year.

#include <QList>
#include <QString>

#include "common/Donem.h"

namespace Personel {

struct KidemTerfiSatiri {
  int siraNo = 0;
  QString adSoyad;
  QString kidemTarihi;  // dd.MM.yyyy, or "__.__.____" when the stored text is no date
  QString fiiliTarihi;
  QString terfiTuru;    // the caption of the promotion kind
  int kidemYili = 0;
};

// The window [from, to) of a calendar month 1..12 of `yil`.
std::pair<QDate, QDate> KidemTerfiAraligi(int yil, int ay);
// The plans due in donem.Ay (a calendar month), by person number.
QList<KidemTerfiSatiri> KidemTerfiListesi(const Donem& donem);

}  // namespace Personel
