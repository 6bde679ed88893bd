#pragma once
// Small schema operations shared by the payroll upgrade steps of this folder. Each one tests
// before it acts and tells whether it changed something, so a step runs its follow-up (defaults,
// conversions) only when the step itself ran. Failures throw mvx::db::DbError; the stages wrap
// their work in one unit of work, so a failure undoes the whole stage.

#include "platform/db/Database.h"
#include "platform/db/Schema.h"

#include <QString>
#include <QVariant>

namespace Sema::adim {

using mvx::db::ColumnType;
using mvx::db::Database;

// SQLite's schema cookie of `db`: it changes with every change of the layout, and comes back
// with the layout when a unit of work rolls back.
int SemaSurumu(const Database& db);

// While one is alive, the questions below keep what they read of the layout of `db` and reuse it
// as long as the schema cookie stays the same, instead of reading a table's layout again for
// every field asked about. Without one, each question reads the layout anew.
class YapiHafizasi {
 public:
  explicit YapiHafizasi(const Database& db);
  ~YapiHafizasi();
  YapiHafizasi(const YapiHafizasi&) = delete;
  YapiHafizasi& operator=(const YapiHafizasi&) = delete;
  // Forgets what was kept (after a failed step: a rolled-back change and a later one may leave
  // the same cookie on different layouts).
  static void unut();

  struct Durum;  // what is kept, for one connection

 private:
  Durum* onceki_;
};

// The layout of a table (letter case ignored); nullptr when the table is missing. Valid until
// the next change of the layout or the next question.
const mvx::db::TableInfo* TabloBilgisi(const Database& db, const QString& tablo);
// False also when the table is missing.
bool AlanVar(const Database& db, const QString& tablo, const QString& alan);
bool IndexVar(const Database& db, const QString& tablo, const QString& index);

// Adds the column when the table lacks it; creates the table with that column when the table
// itself is missing and `tabloOlustur` is set. True when the column was added.
bool AlanEkle(const Database& db, const QString& tablo, const QString& alan, ColumnType tur,
              int boyut = 0, bool tabloOlustur = false);
// Renames `eski` to `yeni` when `eski` exists and `yeni` does not. True when renamed.
bool AlanAdiDegistir(const Database& db, const QString& tablo, const QString& eski,
                     const QString& yeni);
// Retypes the column (position and values kept, verified) when its storage size is not
// `boyut`. True when retyped; false when the column is missing or already of that size.
bool BoyutuDegilseTipDegistir(const Database& db, const QString& tablo, const QString& alan,
                              int boyut, ColumnType tur, int metinBoyu = 0);
// Retypes the column unconditionally to `tur` (after its values were overwritten).
void TipDegistir(const Database& db, const QString& tablo, const QString& alan, ColumnType tur,
                 int metinBoyu = 0);

// UPDATE tablo SET alan = ? [WHERE kosul], the value bound. `kosul` is written by the program.
qint64 Ata(const Database& db, const QString& tablo, const QString& alan, const QVariant& deger,
           const QString& kosul = {});

// Deletes a file when it exists; a failure is passed over (a grid file is rebuilt when missing).
void DosyaSilHataGec(const QString& yol);

}  // namespace Sema::adim
