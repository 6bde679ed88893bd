#pragma once
// The five promotion switches of a month, stored in the month's constants row (Sabit_Bilgiler):
// automatic seniority promotion, the retirement compensation rate difference (and in the first
// month), the lodging allowance difference and the private-pension deduction of promotion
// differences.

#include <optional>

#include "common/Donem.h"

namespace Terfi {

struct TerfiParametreleri {
  bool KidemTerfisiOtomatik = false;  // Sb_Otomatik_Kidem_Terfisi
  bool EmTazmOranFarkiAl = false;     // Sb_EmTazOranFarki
  bool EmTazmOranFarkiIlkAy = false;  // Sb_IlkAyTazmOranFark
  bool LojmanTazmFarkiVer = false;    // Sb_TerfideLojmanTazFarki
  bool BesKesintisi = false;          // Sb_TerfiBesKesintisiVar (1 / 0)
  bool operator==(const TerfiParametreleri&) const = default;
};

// The switches of the period's month; std::nullopt when the month has no constants row. A stored
// number other than 1 (or -1) reads as off. Database errors throw.
std::optional<TerfiParametreleri> ParametreleriOku(const Donem& donem);

// The message a save gives for a month without constants.
inline const QString kSabitBilgiYok = QStringLiteral("Bu ay için sabit bilgi yok; önce sabit bilgileri kaydedin.");

// Writes the five switches into the month's constants row (nothing else of the row changes); a
// month without a row is refused (IsHatasi kSabitBilgiYok) and no row is made.
void ParametreleriKaydet(const Donem& donem, const TerfiParametreleri& p);

}  // namespace Terfi
