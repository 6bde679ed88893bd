#pragma once
// The shared lists of provinces (Qoz_Il_Tablo) and districts (Qoz_Ilce_Tablo) of SABIT.MDB: what
// the screen Form_Il_Ilce reads, checks and writes, without the screen.
//
// The grids are the screen's own sheets: provinces in columns 1 "Kod", 2 "İl Adı"; districts in
// columns 1 "Kod", 2 "İlçe Adı", 3 "Puan", 4 "Sınıf". A code is read as its whole-number value
// (an empty cell is 0). Rows without a name are not stored.

#include <QList>
#include <QString>
#include <optional>

#include "platform/db/Database.h"
#include "platform/message/MessageService.h"

namespace mvx::grid {
class Sheet;
}

namespace SabitTanimlar {

struct IlSatiri {
  QString kod;
  QString ad;
};

struct IlceSatiri {
  QString kod;
  QString ad;
  QString puan;   // Null and the stored single blank read as an empty text
  QString sinif;
};

// Provinces in code order, texts trimmed.
QList<IlSatiri> IlleriOku(const mvx::db::Database& sabitDb);
// The districts of a province in district-code order.
QList<IlceSatiri> IlceleriOku(const mvx::db::Database& sabitDb, int ilKodu);

// Whole-number value of a code cell: "12" -> 12, "" or no number -> 0 (fractions cut).
int KodDegeri(const QString& metin);

// The province grid's check: the first pair of rows (i < j) whose codes are equal, as the message
// "<i>.satırdaki il kodu ile <j>.satırdaki il kodu aynı."; std::nullopt when every code differs.
// Two rows without a code are such a pair.
std::optional<mvx::ui::MessageRequest> IlKodlariniDenetle(const mvx::grid::Sheet& iller);

// The district grid's check: every row needs a code of at least 1; then the grid is sorted on
// its code (it stays sorted) and no code may repeat. std::nullopt when the grid may be stored.
std::optional<mvx::ui::MessageRequest> IlceleriDenetle(mvx::grid::Sheet& ilceler);

// Rewrites Qoz_Il_Tablo from the grid's named rows. Runs inside the caller's unit of work.
void IlleriYaz(const mvx::db::Database& sabitDb, const mvx::grid::Sheet& iller);
// Rewrites the province's rows of Qoz_Ilce_Tablo from the grid's named rows (an empty points or
// class cell is stored as a single blank). Runs inside the caller's unit of work.
void IlceleriYaz(const mvx::db::Database& sabitDb, int ilKodu, const mvx::grid::Sheet& ilceler);

// The province whose districts a save stores: its code and name from the province grid's row.
// std::nullopt when the row has a code below 1 or no name (the districts are then not stored).
std::optional<int> IlceKaydiIcinIlKodu(const mvx::grid::Sheet& iller, int ilSatiri);

// The save of the screen: checks the province grid and, when `ilSatiri` names a province with a
// code and a name, its district grid; only when every check passes, writes both in one unit of
// work. Returns the message of the first failed check (nothing is then written), std::nullopt
// when saved. Database errors throw mvx::db::DbError (nothing is then written).
std::optional<mvx::ui::MessageRequest> IlVeIlceleriKaydet(const mvx::db::Database& sabitDb,
                                                          const mvx::grid::Sheet& iller,
                                                          mvx::grid::Sheet& ilceler, int ilSatiri);
// The districts alone (leaving an edited province): check, then one unit of work.
std::optional<mvx::ui::MessageRequest> IlceleriKaydet(const mvx::db::Database& sabitDb,
                                                      const mvx::grid::Sheet& iller,
                                                      mvx::grid::Sheet& ilceler, int ilSatiri);

// Replaces both tables by the rows of the template SABIT.MDX (found like every template: the
// installed ones only). The template is read first: when it is missing or unreadable nothing
// is deleted and the reason comes back as a message; std::nullopt when loaded.
std::optional<mvx::ui::MessageRequest> IlIlceVarsayilanlariYukle(const mvx::db::Database& sabitDb);

}  // namespace SabitTanimlar
