#pragma once
// The fixture of the period closings: three institutions in Okullar, the first with the fixture's
// payroll database of 2026, the second with a copy of it, the third without one; the working
// month January.

#include <QDir>

#include "closing/AySonu.h"
#include "common/durum/Durum.h"
#include "platform/db/Database.h"
#include "support/DbDump.h"
#include "support/SablonluProgram.h"
#include "support/SatirEkle.h"
#include "support/TestDonemi.h"

namespace mvx::test {

inline const QList<Kapanis::KurumSecimi> kUcKurum{{1, "BİRİNCİ OKUL"}, {2, "İKİNCİ OKUL"}, {3, "ÜÇÜNCÜ OKUL"}};

class KapanisOrtami : public SablonluProgram {
 protected:
  void SetUp() override {
    SablonluProgram::SetUp();
    mvx::test::testDonemi().Ay = 1;
    mvx::test::testDonemi().CalismaTarihi = QDate(kYil, 1, 31);
    mvx::test::testDonemi().KurumAdi = QStringLiteral("BİRİNCİ OKUL");
    ucOkulEkle(sabit());
    ASSERT_TRUE(QDir().mkpath(kurumKlasoru(2)));
    ASSERT_TRUE(bordroKopyala(kurumKlasoru(2) + QStringLiteral("/BORDRO.MDB")));
  }

  QString kurumKlasoru(int kurum) const { return QStringLiteral("%1/%2/%3").arg(klasor()).arg(kurum).arg(kYil); }
  db::Database ikinci() const {
    return db::Database::open(QStringLiteral("Ikinci"), kurumKlasoru(2) + QStringLiteral("/BORDRO.MDB"));
  }
  // Rows of a month of a table, every column but rowid, in key order: a text to compare.
  static QString ayDokumu(const db::Database& db, const QString& tablo, const QString& ayAlani, int ay) {
    QStringList satirlar;
    for (auto c = db.query(QStringLiteral("SELECT * FROM %1 WHERE %2 = ? ORDER BY rowid").arg(tablo, ayAlani), {ay});
         c.next();) {
      QStringList v;
      for (int i = 0; i < c.columnCount(); ++i) v << (c.isNull(i) ? QStringLiteral("<null>") : c.value(i).toString());
      satirlar << v.join(u'|');
    }
    return satirlar.join(u'\n');
  }
};

}  // namespace mvx::test
