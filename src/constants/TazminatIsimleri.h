#pragma once
// The allowance items of a month (Sabit_Tazminat_Isimleri of the payroll database): up to ten
// items, item n on grid row n. Items 1 and 2 are fixed ("Ek Gösterge" and "İş Güçlüğü Puanı",
// both of type P); an item without a name does not exist.
//
// The per-title values of an item (Sabit_UnvanTazminat_Bilgileri) point to it by its number.
// When the user moves items to other rows, their values follow them: see TazminatKalemleriniYaz.

#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>

#include "platform/db/Database.h"

namespace SabitTanimlar {

inline constexpr int kTazminatKalemSayisi = 10;

// One item as the grid vaTazminat shows it.
struct TazminatKalemi {
  QString kod;             // column 1, up to 2 characters
  QString ad;              // column 2
  QString tip;             // column 3, one of kTazminatTipleri
  bool gelirVergisi = false;     // column 4 Sb_Gv_Dahil
  bool damgaVergisi = false;     // column 5 Sb_Dv_Dahil
  bool emekliKesintisi = false;  // column 6 Sb_EmekKes_Dahil
  bool raporKesintisi = false;   // column 7 Sb_RaporKes_Dahil
  bool heyetRaporu = false;      // column 8 Sb_HeyetRap_Dahil
  QString izinSiniri;            // column 9, empty or a whole number
  QString izinKesintiOrani;      // column 10
  int eskiSira = 0;        // hidden column 11: the number the item was stored under (0: new)
  bool emekliKesintisiYok = false;  // column 12 Sb_EmKes_Yok
};

using TazminatKalemleri = std::array<TazminatKalemi, kTazminatKalemSayisi>;

// The type letters in the order the grid's list offers them.
inline const QStringList kTazminatTipleri = {QStringLiteral("P"), QStringLiteral("O"), QStringLiteral("T"),
                                             QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("E"),
                                             QStringLiteral("G"), QStringLiteral("C")};
// The letter as stored: the first character of the trimmed text when it is one of the eight
// letters, otherwise "P".
QString TazminatTipi(const QString& metin);

// Where a type letter puts a title's value: P, E, G, C -> Sb_Puan; O, A -> Sb_Oran; any other
// letter, or none -> Sb_Tutar.
QString DegerSutunu(const QString& tip);

// The month's items. A month without items first receives the five standard items
// (VarsayilanTazminatlariYaz) and shows them; without `yazabilir` (no write right) they are only
// shown, not stored (their eskiSira stays 0).
TazminatKalemleri TazminatKalemleriniOku(const mvx::db::Database& bordroDb, int ay, bool yazabilir = true);

// The five standard items (1 "Ek Gösterge", 2 "İş Güçlüğü Puanı", 3 "Hizmet Tazminatı",
// 4 "Özel Hizmet Tazminat", 5 "O.Hal Tazminatı") with their tax and deduction switches.
TazminatKalemleri VarsayilanTazminatKalemleri();
// Writes them as the month's items (leave limit and rate 0, no code).
void VarsayilanTazminatlariYaz(const mvx::db::Database& bordroDb, int ay);

// What a save leaves for the calculation engine: the stored name and letter of items 1..10
// (index 0 = item 1; empty for an item that does not exist).
struct TazminatListeleri {
  QStringList adlar;
  QStringList tipler;
};

// Stores the ten rows as the month's items, in one unit of work:
//  * items 1 and 2 keep their fixed names and type P whatever the rows say;
//  * a row without a name deletes the stored item of its number;
//  * an item whose eskiSira (> 0) differs from its row moved there: the month's per-title values
//    of its old number take its new number. Items that trade places keep their own values: the
//    values of every moved item are first parked under temporary numbers, then given their new
//    numbers, so no two items' values ever share a number.
// The kalemler' eskiSira become their new numbers. Database errors throw (nothing is written).
TazminatListeleri TazminatKalemleriniYaz(const mvx::db::Database& bordroDb, int ay,
                                         TazminatKalemleri& kalemler);

// The engine's lists of item names and letters are refreshed through this hook after a save
// (the calculation engine registers it; while none is registered nothing is refreshed).
using TazminatListesiKancasi = std::function<void(const TazminatListeleri&)>;
// Registers the hook (an empty function removes it); returns the one it replaces.
TazminatListesiKancasi TazminatListesiKancasiKaydet(TazminatListesiKancasi kanca);
// Runs the hook when one is registered.
void TazminatListeleriniBildir(const TazminatListeleri& listeler);

// Replaces the month's items by the January items of the template BORDRO.MDX, copied column by
// column name with Sb_Ay set to `ay`. When the template has no January items the five standard
// items are written instead. Runs inside the caller's unit of work when there is one. Throws
// std::runtime_error with a Turkish text when the template is missing or unreadable; nothing is
// deleted then.
void SablonTazminatlariniYukle(const mvx::db::Database& bordroDb, int ay);

}  // namespace SabitTanimlar
