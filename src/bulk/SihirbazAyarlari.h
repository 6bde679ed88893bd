#pragma once
// The rows of the bulk operations wizard as designed, and the ticks and copies the officer keeps
// for them in ListeBilgileri of the shared database under the wizard's name.

#include <QList>
#include <QString>

#include "platform/db/Database.h"

namespace TopluIslemlerSihirbazi {

inline const QString kAd = QStringLiteral("Frm_TopluIslemlerSihirbazi");
inline constexpr int kSatirSayisi = 13;

// A row of the operation grid: its name, tick and copies as designed (copies 0: not used).
struct Satir {
  QString ad;
  bool isaretli = false;
  int nusha = 0;
};
const QList<Satir>& Satirlar();

// The saved ticks and copies (rows 1..13 of ListeBilgileri under the screen's name) over the
// designed ones: a saved 0 copies shows as 1. Errors leave the rows as designed.
QList<Satir> AyarlariOku(const mvx::db::Database& sabitDb);
// Stores the ticks and copies (an empty or 0 copies cell as 2), in one unit. Errors are ignored.
void AyarlariYaz(const mvx::db::Database& sabitDb, const QList<Satir>& satirlar);

}  // namespace TopluIslemlerSihirbazi
