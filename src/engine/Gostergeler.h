#pragma once
// Indicator lookups of a month: the indicator of a grade and step (Sabit_Gosterge_EkGosterge,
// type NORMAL1), and the row of a title's allowance item (Sabit_UnvanTazminat_Bilgileri, its
// points of item 1 being the additional indicator).
//
// Every value reaches SQL bound: a title with an apostrophe is looked up like any other. A
// database error throws IsHatasi naming the routine the common error box shows.

#include <QString>
#include <QtGlobal>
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


}  // namespace MGenel
