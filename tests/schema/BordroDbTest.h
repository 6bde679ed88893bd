#pragma once
// Helpers of the payroll-database check tests: a payroll database of a given year in its own
// folder, its check context, old-layout tables written as SQL, and a snapshot of the whole
// database (layout and rows) to tell "changed nothing" from "changed something".

#include <QDir>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

#include "common/durum/Durum.h"
#include "platform/db/Database.h"
#include "platform/db/Schema.h"
#include "schema/BordroDbAsamalari.h"
#include "schema/VeriKontrolu.h"
#include "common/NumaraKusagi.h"
#include "support/DbDump.h"
#include "support/Fikstur.h"
#include "support/ProgramFixture.h"

namespace mvx::test {

// A column of a table definition; the size counts for texts only.
inline mvx::db::ColumnDef Sut(const QString& ad, mvx::db::ColumnType tur, int boyut = 0) {
  return mvx::db::ColumnDef{ad, tur, tur == mvx::db::ColumnType::Text ? boyut : 0};
}

class BordroDbTestBase : public ProgramFixture {
 protected:
  void TearDown() override {
    sema_.clear();
    ProgramFixture::TearDown();
  }
  // An empty BORDRO.MDB of institution 1 and `yil` in the program folder, and its check context.
  // The tests run the check's steps on it one by one, outside the data check that declares them:
  // schema work is under way on it for the whole test.
  Sema::KontrolBaglami yeniVeritabani(int yil = 2010) {
    const QString klasorYolu = QStringLiteral("%1/%2/%3").arg(klasor()).arg(kKurumNo).arg(yil);
    EXPECT_TRUE(QDir().mkpath(klasorYolu));
    Sema::KontrolBaglami k;
    k.dosya = klasorYolu + QStringLiteral("/BORDRO.MDB");
    k.db = mvx::db::Database::open(QStringLiteral("BordroTest"), k.dosya, mvx::db::OpenMode::Create);
    k.yil = yil;
    k.kurumNo = kKurumNo;
    k.programYolu = klasor();
    k.sabitDb = durum().SabitDb;
    semaIsi(k.db);
    return k;
  }
  // Schema work under way on `db` until the test ends.
  void semaIsi(const mvx::db::Database& db) {
    sema_.push_back(std::make_unique<Numaralama::YazmaTuru>(db, Numaralama::Birim::Sema));
  }

  // Runs statements separated by ";" (old layouts and their rows: the test's fixture).
  static void sql(const mvx::db::Database& db, const char* script) {
    Fikstur(db).executeScript(QString::fromUtf8(script));
  }

  // Layout and contents of the whole database as text: table and index definitions, then every
  // row of every table in row order.
  static QString goruntu(const mvx::db::Database& db) { return mvx::test::veritabaniDokumu(db); }

  static QStringList alanlar(const mvx::db::Database& db, const QString& tablo) {
    QStringList adlar;
    if (const auto t = mvx::db::readTable(db, tablo))
      for (const auto& c : t->columns) adlar << c.name;
    return adlar;
  }

  // The first row of a query as "a/b/c": numbers in their shortest form (1000, 7.5), Null as
  // "<null>".
  static QString satir(const mvx::db::Database& db, const QString& sorgu, const mvx::db::Params& p = {}) {
    QStringList parcalar;
    auto c = db.query(sorgu, p);
    if (!c.next()) return QStringLiteral("<satır yok>");
    for (int i = 0; i < c.columnCount(); ++i) {
      const QVariant v = c.value(i);
      parcalar << (v.isNull() ? QStringLiteral("<null>")
                   : v.typeId() == QMetaType::Double ? QString::number(v.toDouble())
                                                     : v.toString());
    }
    return parcalar.join(u'/');
  }

  static QVariant deger(const mvx::db::Database& db, const QString& sorgu,
                        const mvx::db::Params& p = {}) {
    return db.lookup(sorgu, p);
  }

 private:
  std::vector<std::unique_ptr<Numaralama::YazmaTuru>> sema_;
};

}  // namespace mvx::test
