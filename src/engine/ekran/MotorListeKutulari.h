#pragma once
// The drop-down and multi-select lists the engine's code sets and month lists fill
// (engine/KodListeleri.h, engine/SecimListeleri.h).

#include <QString>

#include "common/Donem.h"

class QComboBox;
class QListWidget;

namespace MGenel {
// Clears the box, adds the empty item and the seven language-level captions, selects the empty item.
void DilSeviyeleriDoldur(QComboBox& kutu);
// Clears the box and adds the empty item and the nine action codes (position = code); the
// selection is the caller's.
void IslemKodlariDoldur(QComboBox& kutu);
// The position to select in a box that IslemKodlariDoldur filled for a stored Per_Kadro_Durumu.
int KadroDurumuIndexBul(const QComboBox& kutu, const QString& metin);
}  // namespace MGenel

namespace genelmodule {
// Empties the list, adds the month's difference periods, selects every item, makes the first current.
void FarkAylariniDoldur(QListWidget& liste, const Donem& donem);
// Empties the box and adds the institution's banks; selects the first one when there is one.
void BankalariDoldur(QComboBox& kutu, const Donem& donem);
// The BankaSiraNo of the chosen bank item; 0 when none is chosen.
int BankaSiraNoAl(const QComboBox& kutu);
// Empties the list, adds the month's special deductions, selects every item, makes the first current.
void OzelKesintileriDoldur(QListWidget& liste, const Donem& donem);
}  // namespace genelmodule
