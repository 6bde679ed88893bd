#pragma once
// The template fixture for the personnel tests, with helpers that fill and dump month rows.

#include <QString>
#include <QStringList>

#include "common/durum/Durum.h"
#include "personnel/PersonelGenel.h"
#include "platform/db/Database.h"
#include "platform/money/Para.h"
#include "support/SablonluProgram.h"

namespace personel_test {

inline Para p(double d) { return Para::fromDoubleBankers(d); }
inline QString s(const char* t) { return QString::fromUtf8(t); }

class PersonelFixture : public mvx::test::SablonluProgram {
 protected:
  // A record whose every member holds a value of its own, derived from `tohum`.
  static Personel::PersonelGenel doluKayit(int siraNo, int ay, int tohum);
  // A plain person: number, month, names and the title, the rest empty.
  static Personel::PersonelGenel kisi(int siraNo, int ay, const QString& ad, const QString& soyad);
  // Writes the whole record as a new row.
  void ekle(const Personel::PersonelGenel& k) const;
  // The stored row as "column=value" lines (NULL shown as <null>).
  static QStringList satirDokumu(const mvx::db::Database& db, int siraNo, int ay);
  QStringList satirDokumu(int siraNo, int ay) const { return satirDokumu(bordro(), siraNo, ay); }
  // Makes every write to `tablo` fail with an error (a trigger that raises).
  static void yazmayiEngelle(const mvx::db::Database& db, const QString& tablo);
};

}  // namespace personel_test
