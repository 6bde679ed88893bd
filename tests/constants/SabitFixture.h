#pragma once
// The template fixture with three institutions in Okullar and the table of
// contract-pay bands, and helpers to fill and dump constants rows.

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include "common/durum/Durum.h"
#include "constants/SabitBilgileri.h"
#include "platform/db/Database.h"
#include "platform/money/Para.h"
#include "support/SablonluProgram.h"

namespace sabit_test {

// Short forms the tests write their values with.
inline Para p(double d) { return Para::fromDoubleBankers(d); }
inline QString s(const char* t) { return QString::fromUtf8(t); }

class SabitFixture : public mvx::test::SablonluProgram {
 protected:
  void SetUp() override;

  // A record whose every member holds a value of its own, derived from `tohum`.
  static Sabitler::SabitBilgileri doluKayit(int ay, int tohum);
  // The stored row of the month as "column=value" lines (NULL shown as <null>).
  static QStringList satirDokumu(const mvx::db::Database& db, int ay);
  // The month's rows of a table as text, in row order.
  static QStringList tabloDokumu(const mvx::db::Database& db, const QString& tablo, int ay);
  // Makes every write to `tablo` of `db` fail with an error (a trigger that raises).
  static void yazmayiEngelle(const mvx::db::Database& db, const QString& tablo);
  // Creates SozlesmeYilOranlari in `db` with the layout the constants use.
  static void sozlesmeTablosuOlustur(const mvx::db::Database& db);
};

}  // namespace sabit_test
