// A result row read by column name: any letter case finds the column, the last of two columns
// whose names differ only in case is the one found, a missing column reads as nothing.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "payrolls/SonucSatiri.h"
#include "platform/db/Database.h"

namespace {

TEST(SonucSatiri, ColumnsFoundByNameWhateverTheLetterCase) {
  QTemporaryDir klasor;
  ASSERT_TRUE(klasor.isValid());
  const mvx::db::ScopedDatabase s(QStringLiteral("SonucSatiriTesti"), klasor.filePath(QStringLiteral("t.db")),
                                  mvx::db::OpenMode::Create);
  const mvx::db::Database& db = s.db();
  db.execute(QStringLiteral("CREATE TABLE Sonuc (Per_Sira_No LONG, Per_Ad TEXT, Per_Net CURRENCY)"));
  db.execute(QStringLiteral("INSERT INTO Sonuc VALUES (1, ' ALİ ', 12.5), (2, 'AYŞE', NULL)"));
  const QList<SonucSatiri> satirlar = SonucSatirlari(
      db, QStringLiteral("SELECT Per_Sira_No, Per_Ad, Per_Net, Per_Net * 2 AS per_net FROM Sonuc ORDER BY Per_Sira_No"));
  ASSERT_EQ(satirlar.size(), 2);
  const SonucSatiri& a = satirlar[0];
  EXPECT_FALSE(a.bos());
  EXPECT_EQ(a.sayi(QStringLiteral("per_sira_no")), 1);
  EXPECT_EQ(a.metin(QStringLiteral("PER_AD")), QStringLiteral("ALİ"));
  EXPECT_EQ(a.deger(QStringLiteral("Per_Ad")).toString(), QStringLiteral(" ALİ "));
  // Per_Net and per_net: the later column, under either spelling.
  EXPECT_EQ(a.tutar(QStringLiteral("Per_Net")), Para(25));
  EXPECT_EQ(a.tutar(QStringLiteral("per_net")), Para(25));
  EXPECT_EQ(a.toplam({QStringLiteral("Per_Sira_No"), QStringLiteral("PER_NET")}), Para(26));
  // No such column.
  EXPECT_FALSE(a.deger(QStringLiteral("Per_Yok")).isValid());
  EXPECT_EQ(a.tutar(QStringLiteral("Per_Yok")), Para());
  EXPECT_EQ(a.metin(QStringLiteral("Per_Yok")), QString());
  EXPECT_EQ(satirlar[1].tutar(QStringLiteral("Per_Net")), Para());
  EXPECT_EQ(satirlar[1].metin(QStringLiteral("per_ad")), QStringLiteral("AYŞE"));

  const std::optional<SonucSatiri> bul =
      SonucSatiriBul(db, QStringLiteral("SELECT Per_Ad FROM Sonuc WHERE Per_Sira_No = ?"), {2});
  ASSERT_TRUE(bul);
  EXPECT_EQ(bul->metin(QStringLiteral("PER_AD")), QStringLiteral("AYŞE"));
  EXPECT_FALSE(SonucSatiriBul(db, QStringLiteral("SELECT Per_Ad FROM Sonuc WHERE Per_Sira_No = 9")));
  EXPECT_TRUE(SonucSatiri().bos());
}

}  // namespace
