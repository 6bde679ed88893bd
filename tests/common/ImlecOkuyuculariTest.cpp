// The readers of a cursor's column read what the readers of its value read, whatever the
// column's declared type and the value stored in it.
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "common/Okuyucular.h"
#include "platform/db/Database.h"
#include "platform/db/TextPool.h"

namespace {

using mvx::db::Database;

TEST(ImlecOkuyuculari, AColumnReadsAsItsValueReadsForEveryTypeAndStoredValue) {
  QTemporaryDir klasor;
  ASSERT_TRUE(klasor.isValid());
  const Database db =
      Database::open(QStringLiteral("ImlecOkuyuculari"), klasor.filePath(QStringLiteral("t.db")), mvx::db::OpenMode::Create);
  db.execute(QStringLiteral("CREATE TABLE T (Uzun LONG, Tutar CURRENCY, Cift DOUBLE, Metin TEXT(20), Evet YESNO, "
                            "Tarih DATETIME, Serbest)"));
  // Each value goes into every column, so each column meets numbers, texts, blanks and Null.
  const char* const degerler[] = {"NULL",         "0",          "42",          "-7",          "1234.5678",
                                  "0.00005",      "1e300",      "'  12,50  '", "'Öğretmen '", "''",
                                  "'2024-03-15'", "x'00ff'",    "9223372036854775807"};
  for (const char* d : degerler)
    db.execute(QStringLiteral("INSERT INTO T VALUES (%1, %1, %1, %1, %1, %1, %1)").arg(QLatin1StringView(d)));
  // Twice over one text pool: the second time the texts come from the pool.
  mvx::db::TextPool havuz;
  for (int tur = 0; tur < 2; ++tur) {
    int satir = 0;
    for (mvx::db::Cursor c = db.query(QStringLiteral("SELECT * FROM T ORDER BY rowid")); c.next(); ++satir)
      for (int sutun = 0; sutun < c.columnCount(); ++sutun) {
        const QVariant v = c.value(sutun);
        EXPECT_EQ(MGenel::NullToCurrency(c, sutun), MGenel::NullToCurrency(v))
            << degerler[satir] << " in column " << sutun;
        EXPECT_EQ(MGenel::NullToTrimmedString(c, sutun), MGenel::NullToTrimmedString(v))
            << degerler[satir] << " in column " << sutun;
        EXPECT_EQ(MGenel::NullToTrimmedString(c, sutun, havuz), MGenel::NullToTrimmedString(v))
            << degerler[satir] << " in column " << sutun << ", pass " << tur;
      }
    EXPECT_EQ(satir, int(std::size(degerler)));
  }
  Database::close(QStringLiteral("ImlecOkuyuculari"));
}

}  // namespace
