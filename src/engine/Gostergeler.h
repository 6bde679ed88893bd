#pragma once
// Indicator lookups of a month: the indicator of a grade and step (Sabit_Gosterge_EkGosterge,
// type NORMAL1), the row of a title's allowance item (Sabit_UnvanTazminat_Bilgileri, its points
// of item 1 being the additional indicator), and the default retirement-allowance rate bands of a
// month that has none.
//
// Every value reaches SQL bound: a title with an apostrophe is looked up like any other. A
// database error throws IsHatasi naming the routine the common error box shows.

#include <QString>
#include <QtGlobal>
#include <array>
#include <optional>

#include "common/Donem.h"
#include "platform/db/Database.h"
#include "platform/money/Para.h"

namespace MGenel {

// The indicator of grade `derece` and step `kademe` in month `ay`; 0 when the month has no such
// row. Routine "General:Gosterge_Bul".
qint32 Gosterge_Bul(const mvx::db::Database& bordroDb, int ay, int derece, int kademe);
// The same in the period's month.
qint32 Gosterge_Bul(const Donem& donem, int derece, int kademe);

// The additional indicator of a title and grade in month `ay`: the points (Sb_Puan) of the
// title's allowance item 1 for the grade, as a whole number (half to even); 0 for an empty title,
// for grade 0 (without a query) and when there is no row. Routine "General:Gosterge_Bul".
qint32 EkGosterge_Bul(const mvx::db::Database& bordroDb, int ay, int derece, const QString& unvan);
qint32 EkGosterge_Bul(const Donem& donem, int derece, const QString& unvan);

// One row of Sabit_UnvanTazminat_Bilgileri.
struct UnvanTazminati {
  double Sb_Puan = 0;
  double Sb_Oran = 0;
  Para Sb_Tutar;
};
// The row of month `ay`, title `unvan` (as given; compared without regard to letter case, as
// every text column), allowance item `sira` and grade `derece`; std::nullopt when there is none.
// Routine "General:Tazminat_SQL_Olustur".
std::optional<UnvanTazminati> UnvanTazminatiBul(const mvx::db::Database& bordroDb, int ay, const QString& unvan,
                                                int sira, int derece);

// The seven retirement-allowance rate bands a month without bands receives (Sb_Key 1..7).
struct EmekliTazminatBandi {
  int Sb_Key;
  int Sb_Baslangic_EkGosterge;
  int Sb_Bitis_EkGosterge;
  int Sb_Emekli_Taz_Oran;  // %
};
inline constexpr std::array<EmekliTazminatBandi, 7> kVarsayilanEmekliTazminatBantlari{{
    {1, 0, 2199, 40},
    {2, 2200, 3599, 70},
    {3, 3600, 4799, 130},
    {4, 4800, 6399, 150},
    {5, 6400, 7599, 180},
    {6, 7600, 8399, 200},
    {7, 8400, 999999, 240},
}};

// Writes the default bands into month `ay` when the month has no band at all (one unit of work);
// a month with at least one band is left alone. True when the bands were written.
// Routine "General:EmekliTazOranKontrol".
bool EmekliTazOranKontrol(const mvx::db::Database& bordroDb, int ay);

}  // namespace MGenel
