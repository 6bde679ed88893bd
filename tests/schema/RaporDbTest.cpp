// The design database: its fourteen tables and the catalogue rows the data check adds.

#include "platform/db/Database.h"
#include "platform/db/Schema.h"
#include "schema/SabitDb.h"
#include "schema/Sablonlar.h"
#include "schema/VeriKontrolu.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "VeritabaniDokumu.h"


namespace {

using mvx::db::Database;
using s2test::VeritabaniDokumu;

class RaporDbTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    db_ = Database::open(QStringLiteral("s2_rapor"), dir_.filePath(QStringLiteral("Rapor.mdb")),
                         mvx::db::OpenMode::Create);
  }
  void TearDown() override { Database::close(QStringLiteral("s2_rapor")); }

  QStringList kontrol() {
    Sema::KontrolBaglami k;
    k.db = db_;
    k.dosya = db_.filePath();
    k.programYolu = dir_.path();
    Sema::RaporKatalogKontrol(k);
    return k.rapor;
  }

  QString aciklama(const char* key) const {
    return db_.lookup(QStringLiteral("SELECT txtAciklama FROM TBLSAHATANIM WHERE txtKey = ?"),
                      {QString::fromLatin1(key)})
        .toString();
  }

  QTemporaryDir dir_;
  Database db_;
};

TEST_F(RaporDbTest, TasarimVeritabaniOnDortTabloyuAnahtarlariylaTasir) {
  Sema::RaporTemelTablolar(db_);
  EXPECT_EQ(mvx::db::tableNames(db_),
            (QStringList{"TBLCIZGI", "TBLDIZAYN", "TBLEKRANGIRIS", "TBLFORMULBASLIK", "TBLFORMULDETAY", "TBLGRUP",
                         "TBLKUTU", "TBLMETIN", "TBLSAHA", "TBLSAHADEFAULT", "TBLSAHATANIM", "TBLSUZGEC", "TBLTOPLAM",
                         "TBLYANSITMA"}));
  for (const QString& t : mvx::db::tableNames(db_)) {
    const auto info = mvx::db::readTable(db_, t);
    const auto* pk = info->index(u"PrimaryKey");
    ASSERT_TRUE(pk) << t.toStdString();
    EXPECT_TRUE(pk->primary && pk->unique);
  }
  const auto katalog = mvx::db::readTable(db_, QStringLiteral("TBLSAHATANIM"));
  ASSERT_TRUE(katalog->index(u"txtKey"));
  EXPECT_TRUE(katalog->index(u"txtKey")->unique);
  EXPECT_EQ(katalog->column(u"txtSQL")->type, mvx::db::ColumnType::Memo);
  EXPECT_EQ(katalog->column(u"txtKey")->size, 50);
  EXPECT_EQ(mvx::db::readTable(db_, QStringLiteral("TBLGRUP"))->column(u"txtKey")->size, 109);
  EXPECT_EQ(mvx::db::readTable(db_, QStringLiteral("TBLYANSITMA"))->column(u"intDetay")->type,
            mvx::db::ColumnType::Short);
  EXPECT_EQ(mvx::db::readTable(db_, QStringLiteral("TBLDIZAYN"))->columns.size(), 26);
  EXPECT_EQ(mvx::db::readTable(db_, QStringLiteral("TBLSAHA"))->columns.size(), 28);
}

TEST_F(RaporDbTest, IlkKontrolEksikSatirlariEklerIkincisiDegistirmez) {
  const QStringList rapor = kontrol();
  ASSERT_TRUE(rapor.isEmpty()) << rapor.join(u'\n').toStdString();
  EXPECT_EQ(db_.lookup(QStringLiteral("SELECT COUNT(*) FROM TBLSAHATANIM")).toInt(), 26);
  // The two rows added with "Tedavi Katılım Payı" are renamed at once.
  EXPECT_EQ(aciklama("002-002-002-065"), u"Bireysel Emeklilik Kesintisi");
  EXPECT_EQ(aciklama("003-002-003-140"), u"Bireysel Emeklilik Kesintisi");
  EXPECT_EQ(aciklama("003-001-008-006"), u"7_18 Yaş 1 Çocuk Sayısı");
  EXPECT_EQ(aciklama("002-002-004-011"), u"Terfi Ay Adı");
  struct Satir {
    const char* key;
    int sahaNo, tip, toplanabilir, sifirla;
  };
  for (const Satir& s : {Satir{"002-001-002-048", 1334, 0, 1, 0}, Satir{"002-002-004-011", 2162, 1, 0, 0},
                         Satir{"002-002-001-043", 2166, 0, 0, 0}, Satir{"003-002-003-142", 4236, 0, 1, 1}}) {
    auto c = db_.query(QStringLiteral("SELECT lngSahaNo, bytTip, bytToplanabilir, bytSifirla, txtSQL FROM TBLSAHATANIM "
                                      "WHERE txtKey = ?"),
                       {QString::fromLatin1(s.key)});
    ASSERT_TRUE(c.next()) << s.key;
    EXPECT_EQ(c.value(0).toInt(), s.sahaNo);
    EXPECT_EQ(c.value(1).toInt(), s.tip);
    EXPECT_EQ(c.value(2).toInt(), s.toplanabilir);
    EXPECT_EQ(c.value(3).toInt(), s.sifirla);
    EXPECT_TRUE(c.isNull(4));
  }

  const QString once = VeritabaniDokumu(db_);
  EXPECT_TRUE(kontrol().isEmpty());
  EXPECT_EQ(VeritabaniDokumu(db_), once);
}

TEST_F(RaporDbTest, SablonKataloguKontrolunAnahtarlariniVeDegistirdigiBasliklariKullanmaz) {
  Sema::RaporTemelTablolar(db_);
  Sema::RaporSablonVerileri(db_);
  const int sablon = db_.lookup(QStringLiteral("SELECT COUNT(*) FROM TBLSAHATANIM")).toInt();
  EXPECT_GT(sablon, 26);
  EXPECT_EQ(db_.lookup(QStringLiteral("SELECT COUNT(*) FROM TBLSAHATANIM WHERE txtAciklama IN (?, ?)"),
                       {QStringLiteral("Lojman Taz."), QStringLiteral("Tedavi Katılım Payı")})
                .toInt(),
            0);
  EXPECT_EQ(db_.lookup(QStringLiteral("SELECT COUNT(*) FROM (SELECT lngSahaNo FROM TBLSAHATANIM WHERE lngSahaNo <> -1 "
                                      "GROUP BY lngSahaNo HAVING COUNT(*) > 1)"))
                .toInt(),
            0);
  ASSERT_TRUE(kontrol().isEmpty());
  // Every row of the check found its key free, and no caption of the template was renamed.
  EXPECT_EQ(db_.lookup(QStringLiteral("SELECT COUNT(*) FROM TBLSAHATANIM")).toInt(), sablon + 26);
  EXPECT_EQ(aciklama("002-002-002-065"), u"Bireysel Emeklilik Kesintisi");
  EXPECT_EQ(db_.lookup(QStringLiteral("SELECT COUNT(*) FROM TBLSAHATANIM WHERE txtAciklama IN (?, ?)"),
                       {QStringLiteral("Kısa Vadeli Sigorta"), QStringLiteral("Bireysel Emeklilik Kesintisi")})
                .toInt(),
            2);
}

TEST_F(RaporDbTest, VarOlanAnahtarlarKorunurBasliklarYenidenAdlandirilir) {
  Sema::RaporTemelTablolar(db_);
  db_.executeScript(QStringLiteral(
      "INSERT INTO TBLSAHATANIM (txtKey, txtAciklama, lngSahaNo) VALUES ('002-001-002-048', 'Kendi Başlığım', 9999);"
      "INSERT INTO TBLSAHATANIM (txtKey, txtAciklama, lngSahaNo) VALUES ('001-001', 'Lojman Taz.', 10);"
      "INSERT INTO TBLSAHATANIM (txtKey, txtAciklama, lngSahaNo) VALUES ('001-002', 'LOJMAN TAZ.', 11);"));
  ASSERT_TRUE(kontrol().isEmpty());
  EXPECT_EQ(db_.lookup(QStringLiteral("SELECT COUNT(*) FROM TBLSAHATANIM")).toInt(), 28);
  EXPECT_EQ(aciklama("002-001-002-048"), u"Kendi Başlığım");
  EXPECT_EQ(db_.lookup(QStringLiteral("SELECT lngSahaNo FROM TBLSAHATANIM WHERE txtKey = '002-001-002-048'")).toInt(),
            9999);
  // The first row found is captioned exactly "Lojman Taz.": the rename covers every row the
  // database finds for it, letter case ignored.
  EXPECT_EQ(aciklama("001-001"), u"Kısa Vadeli Sigorta");
  EXPECT_EQ(aciklama("001-002"), u"Kısa Vadeli Sigorta");
}

TEST_F(RaporDbTest, BuyukHarfliIlkBaslikYenidenAdlandirilmaz) {
  Sema::RaporTemelTablolar(db_);
  db_.execute(QStringLiteral("INSERT INTO TBLSAHATANIM (txtKey, txtAciklama) VALUES ('001-001', 'LOJMAN TAZ.')"));
  ASSERT_TRUE(kontrol().isEmpty());
  EXPECT_EQ(aciklama("001-001"), u"LOJMAN TAZ.");
}

TEST_F(RaporDbTest, YarimKalanEklemeKataloguOlduguGibiBirakir) {
  Sema::RaporTemelTablolar(db_);
  db_.executeScript(QStringLiteral(
      "INSERT INTO TBLSAHATANIM (txtKey, txtAciklama) VALUES ('001-001', 'Lojman Taz.');"
      "CREATE TRIGGER t BEFORE INSERT ON TBLSAHATANIM WHEN NEW.lngSahaNo = 2164 "
      "BEGIN SELECT RAISE(ABORT, 'kilitli'); END;"));
  const QString once = VeritabaniDokumu(db_);
  const QStringList rapor = kontrol();
  ASSERT_EQ(rapor.size(), 1);
  EXPECT_TRUE(rapor.front().contains(u"kilitli"));
  EXPECT_EQ(VeritabaniDokumu(db_), once);
}

TEST_F(RaporDbTest, EksikTasarimTablolariEklenirVarOlanlarinaDokunulmaz) {
  // An older design database: designs, but no catalogue table.
  db_.executeScript(QStringLiteral(
      "CREATE TABLE TBLDIZAYN (lngDizaynNo LONG, txtDizaynAd TEXT(50) COLLATE TR);"
      "INSERT INTO TBLDIZAYN VALUES (1, 'Maaş Bordrosu');"));
  ASSERT_TRUE(kontrol().isEmpty());
  EXPECT_EQ(mvx::db::tableNames(db_).size(), 14);
  EXPECT_EQ(mvx::db::readTable(db_, QStringLiteral("TBLDIZAYN"))->columns.size(), 2);
  EXPECT_EQ(db_.lookup(QStringLiteral("SELECT txtDizaynAd FROM TBLDIZAYN")).toString(), u"Maaş Bordrosu");
  EXPECT_EQ(db_.lookup(QStringLiteral("SELECT COUNT(*) FROM TBLSAHATANIM")).toInt(), 26);
}

}  // namespace
