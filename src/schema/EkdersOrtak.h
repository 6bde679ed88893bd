#pragma once
// What the extra-lesson table steps and the conversion of the old extra-lesson data share.

#include "platform/db/Database.h"

#include <QDate>
#include <utility>

namespace Sema::ekders {

// MVX_SEMA key of the one-time conversion of the old extra-lesson data, and its values.
inline constexpr const char* kDonusumAnahtari = "EkdersDonusumu";
inline constexpr const char* kBekliyor = "Bekliyor";
inline constexpr const char* kYapildi = "Yapildi";

// Pay period of month `ay` of `yil`: from the 15th of the previous month to the 14th (for
// January from 15 December of the year before), or the calendar month.
std::pair<QDate, QDate> DonemTarihleri(int yil, int ay, bool ssk15_14Donemi);

// The first code from `baslangic` up to 255 that the shared definitions of that year and month do
// not use; 0 when all are taken.
int EkdersBosKodBul(const mvx::db::Database& sabitDb, int yil, int ay, int baslangic = 7);
// The largest display order of that year and month plus 1 (1 when there is none).
int EkdersTanimSonSiraBul(const mvx::db::Database& sabitDb, int yil, int ay);

}  // namespace Sema::ekders
