#pragma once
// The common fillers of drop-down lists.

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
