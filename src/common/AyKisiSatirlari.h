#pragma once
// The persons of a month as the list screens show them beside their load (Numaralama::AyYukle):
// number, names and the columns the screens show, in number order.

#include <QList>
#include <QString>

#include "platform/db/Database.h"

namespace AyKisileri {

struct Satir {
  qint64 no = 0;
  QString ad, soyad;  // trimmed
  QString gorev, derece, kademe, kadroDurumu, muktesepDerece, muktesepKademe;  // trimmed, as stored
};
// Every person row of month `ay` of the payroll database, by number. Database errors throw.
QList<Satir> Satirlar(const mvx::db::Database& bordroDb, int ay);

}  // namespace AyKisileri
