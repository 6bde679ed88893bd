// The design databases: the exchange file the designer makes, and how a design database is told.

#include <QFile>
#include <gtest/gtest.h>

#include "DizaynOrtami.h"
#include "common/Hata.h"
#include "designer/DizaynVeritabani.h"
#include "platform/db/Schema.h"

namespace {

// Each test takes its paths and databases from the fixture base. The first creates a file and
// reads its schema back through a connection of its own, the second tries to create over a file
// already there, and the third asks the design check about two databases before and after a table
// is lost.
class DizaynVeritabaniTesti : public mvx::test::DizaynOrtami {};

TEST_F(DizaynVeritabaniTesti, ANewExchangeFileHasTheFourteenTablesEmptyWithTheCatalogueKeys) {
  const QString yeni = yol(QStringLiteral("Aktar.mdb"));
  Dizayn::DizaynVeritabaniOlustur(yeni);
  mvx::db::ScopedDatabase db(QStringLiteral("aktar"), yeni);
  const QStringList beklenen{"TBLCIZGI", "TBLDIZAYN", "TBLEKRANGIRIS", "TBLFORMULBASLIK", "TBLFORMULDETAY",
                             "TBLGRUP", "TBLKUTU", "TBLMETIN", "TBLSAHA", "TBLSAHADEFAULT", "TBLSAHATANIM",
                             "TBLSUZGEC", "TBLTOPLAM", "TBLYANSITMA"};
  EXPECT_EQ(mvx::db::tableNames(db.db()), beklenen);
  for (const QString& t : beklenen)
    EXPECT_EQ(db.db().lookup(QStringLiteral("SELECT count(*) FROM ") + t).toInt(), 0) << t.toStdString();
  const auto katalog = mvx::db::readTable(db.db(), QStringLiteral("TBLSAHATANIM"));
  ASSERT_TRUE(katalog);
  // Asserted before the next line reads through the result; a missing index ends the test here.
  ASSERT_TRUE(katalog->index(u"PrimaryKey"));
  EXPECT_TRUE(katalog->index(u"PrimaryKey")->primary);
  ASSERT_TRUE(katalog->index(u"txtKey"));
  EXPECT_TRUE(katalog->index(u"txtKey")->unique);
  EXPECT_TRUE(Dizayn::DizaynVeritabaniMi(db.db()));
}

TEST_F(DizaynVeritabaniTesti, AnExistingFileIsNeverMadeAgain) {
  const QString var = yol(QStringLiteral("Aktar.mdb"));
  {
    // The inner scope closes the file, so its bytes are on disk before the create call meets it.
    QFile f(var);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("eski");
  }
  EXPECT_THROW(Dizayn::DizaynVeritabaniOlustur(var), IsHatasi);
  QFile f(var);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  // Unchanged content shows that the refusal came before anything was written.
  EXPECT_EQ(f.readAll(), QByteArray("eski"));
}

TEST_F(DizaynVeritabaniTesti, OnlyADatabaseWithTheDesignTablesIsADesignDatabase) {
  EXPECT_TRUE(Dizayn::DizaynVeritabaniMi(rapor()));
  EXPECT_FALSE(Dizayn::DizaynVeritabaniMi(bordro()));
  // One table short is enough to turn the answer from true to false.
  rapor().execute(QStringLiteral("DROP TABLE TBLYANSITMA"));
  EXPECT_FALSE(Dizayn::DizaynVeritabaniMi(rapor()));
}

}  // namespace
