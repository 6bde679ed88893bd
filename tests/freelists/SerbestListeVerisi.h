#pragma once
// A small payroll database for the free lists: the personnel and salary-result tables with a few
// columns of every kind, special deductions, and persons of two months.

#include "platform/db/Database.h"

namespace mvx::test {

// Makes the tables in `db` and fills them: month 3 holds persons 1 (ÖZTÜRK Ayşe), 2 (ÇELİK Ömer),
// 3 (IŞIK İsmail, no salary result); month 4 holds person 1 again with another surname.
void serbestListeVerisiKur(const mvx::db::Database& db);

}  // namespace mvx::test
