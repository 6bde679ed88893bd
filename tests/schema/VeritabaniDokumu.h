#pragma once
#include <QString>
#include <QStringList>

#include "platform/db/Database.h"

namespace s2test {
// Every table of the database with its layout and rows, as text (only `yalniz` when given).
QString VeritabaniDokumu(const mvx::db::Database& db, const QStringList& yalniz = {});
}  // namespace s2test
