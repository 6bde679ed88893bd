#pragma once
// The common fillers of drop-down lists.

#include <QString>

class QComboBox;

namespace Module_Ortak {
// Clears the list and fills it with the nationality entries (Module_Ortak::Uyruklar), the first
// one chosen.
void UyrukListesiDoldur(QComboBox* combo);
}  // namespace Module_Ortak

namespace MGenel {
// Clears and fills the list (blank first, months, differences) unless both flags are false.
void FillMonthList(QComboBox* combo, bool aylar, bool farklar, bool ilkSatirBos);
}  // namespace MGenel

namespace genelmodule {
// The twelve month names followed by "FARK 1".."FARK 10".
void FillPayMonthCombo(QComboBox* combo);
}  // namespace genelmodule

// Lists that show a stored value: an entry the list no longer holds is kept as an extra entry of
// its own, so a save writes back what was stored instead of losing it.
namespace KayitliListe {
// The entry whose trimmed text equals the trimmed value (from entry 1 on), else an extra entry
// showing the stored value; an empty value chooses entry 0 (the empty one).
void MetinSec(QComboBox* c, const QString& deger);
// The entry at the position, else an extra entry that stands for the stored number.
void KonumSec(QComboBox* c, int deger);
// The position to store: the extra entry gives its stored number back; nothing chosen is 0.
int Konum(const QComboBox* c);
}  // namespace KayitliListe
