#pragma once
// The month's compensation items and other-deduction names, by which the engine, the results
// screen and the printed payrolls name them. They belong to the working period (Donem::Adlar),
// made by MGenel::AyAdlariniYukle when the period is opened and after its month changes.
//
// Position k - 1 of a list holds item (or key) k of the month read.

#include <QString>
#include <array>

#include "constants/VarsayilanTazminatlar.h"
#include "platform/db/Recordset.h"

namespace MGenel {

inline constexpr int kTazminatSayisi = 10;
inline constexpr int kDigerKesintiSayisi = 10;

// The five items a month without compensation items receives: MGenel::kVarsayilanTazminatlar
// (constants/VarsayilanTazminatlar.h).

struct AyAdlari {
  // Names of compensation items 1..10 (Sb_Tazminat_Adi).
  std::array<QString, kTazminatSayisi> TazminatAdlari;
  // Formula letters (Sb_Taz_Tip) of items 1..10. A read does not empty them: an item the month
  // lacks keeps the letter of the month read before (the next month's lists start from these).
  std::array<QString, kTazminatSayisi> TazminatTipleri;
  // Names of other deductions 1..10 (Sb_Diger_Kesinti_Adi by Sb_Key).
  std::array<QString, kDigerKesintiSayisi> DigerKesintiAdlari;
};

// Makes sure month `ay` of `db` has compensation items (a month without any receives the five
// default items). Unless `sadeceVarsayilan`, fills adlar.TazminatAdlari and adlar.TazminatTipleri
// from the items in Sb_Taz_Sira order and repairs items 1 and 2 whose four inclusion flags are all
// off. A database error, or an item number above 10, throws IsHatasi of routine
// "General:Tazminat_Isimleri_Oku" (the common error box, which ends the program).
void Tazminat_Isimleri_Oku(const mvx::db::Database& db, int ay, bool sadeceVarsayilan, AyAdlari& adlar);

// For a month other than 0 adds the five default compensation items of month `ay` to the table
// of `kayitlar` (Sabit_Tazminat_Isimleri), then replaces `kayitlar` by a fresh recordset over the
// month's items ordered by Sb_Taz_Sira. A database error throws IsHatasi of routine
// "General:TazminatIsimleriDoldur".
void TazminatIsimleriDoldur(mvx::db::Recordset& kayitlar, const mvx::db::Database& db, int ay);

// Empties adlar.DigerKesintiAdlari and fills it from the month's Sabit_Diger_Kesinti_Isimleri of
// `db` in Sb_Key order. A failure (a key of 0 or above 10, a missing table) ends the reading
// silently; the names read so far stay.
void DigerKesintiIsimleriOku(const mvx::db::Database& db, int ay, AyAdlari& adlar);

}  // namespace MGenel
