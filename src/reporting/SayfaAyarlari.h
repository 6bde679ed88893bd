#pragma once
// Page settings of the printed lists: each layout's own left, right and top margin and paper,
// stored in ListeBilgileri of the shared database under the layout's name and applied at the
// start of each run of that layout.
//
// Stored values: Sol_Bosluk, Sag_Bosluk, Ust_Bosluk are whole steps from -30 to 100, each step
// 100 twips (0,176 cm); Kagit_Tipi is the index of the paper list (-1: none chosen). The bottom
// margin is never stored: each layout sets its own.

#include "platform/db/Database.h"
#include "platform/report/Report.h"

#include <QString>
#include <optional>

namespace SayfaAyarlari {

// Range of a stored margin, in steps, and the twips of one step.
inline constexpr int kEnKucukBosluk = -30;
inline constexpr int kEnBuyukBosluk = 100;
inline constexpr int kAdimTwip = 100;

// The paper list of the form: item texts by list index, and the printer paper code of each
// (0 for the empty item).
inline constexpr int kKagitTipiSayisi = 6;
QString kagitTipiMetni(int kagitTipi);
// Paper code of a list index: 1 -> 1, 2 -> 9, 3 -> 8, 4 -> 256, 5 -> 11; any other index -> 0.
int kagitKodu(int kagitTipi);
// List index of a paper code; -1 for a code that is not in the list.
int kagitTipi(int kagitKodu);

// One layout's stored row.
struct ListeSayfaAyari {
  int sol = 0, sag = 0, ust = 0;  // steps
  int kagitTipi = -1;             // list index, -1 none
  friend bool operator==(const ListeSayfaAyari&, const ListeSayfaAyari&) = default;
};

// The row of the layout in ListeBilgileri of `db`; std::nullopt when there is none. A Null
// margin reads as 0, a Null paper as -1 (none chosen). Throws mvx::db::DbError when the table
// cannot be read.
std::optional<ListeSayfaAyari> oku(const mvx::db::Database& db, const QString& listeAdi);
// The same from the file at `yol` (the shipped template), opened read-only under connection
// `baglanti` for the reading only.
std::optional<ListeSayfaAyari> dosyadanOku(const QString& yol, const QString& baglanti, const QString& listeAdi);
// Adds or changes the layout's row (ListeAdi trimmed). Throws mvx::db::DbError on failure.
void kaydet(const mvx::db::Database& db, const QString& listeAdi, const ListeSayfaAyari& ayar);

// Fills durum().SayfaSolBosluk, SayfaSagBosluk, SayfaUstBosluk (twips) and SayfaKagitBoyutu
// (paper code, 0 = keep the layout's own) for the layout, from its row in the shared database:
// a stored margin of n steps gives n x 100 twips; without a row (or when the row cannot be read)
// the layout's own current margins and paper.
void SayfaAyarlarOku(const rpt::Report& rapor);

// Text of a margin label: the steps and the length they really give, "10 (1,76 cm)".
QString boslukEtiketi(int adim);

}  // namespace SayfaAyarlari

// The call every layout makes at the start of its run (reportStart): reads the layout's saved
// page settings and applies them: the paper (to the layout and to the printer) when one was
// chosen, then the left, right and top margin. Settings the layout makes after the call win.
void SayfaAyarlariniUygula(rpt::Report& rapor);
