// The loader of the default rows: CSV text into a table by column name, typed and bound, whole or
// not at all.

#include "platform/db/Database.h"
#include "platform/db/Schema.h"
#include "schema/VeriYukle.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using mvx::db::Database;

// Gives each test a fresh database file in its own temporary folder, holding table T with a single
// row (99, 'eski'). That row is the probe: a Yenile load has to replace it, a load in the default
// mode has to keep it, and a failed load has to leave it alone. The connection is opened under a
// fixed name, so TearDown closes it before the next test opens the same name.
class VeriYukleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    db_ = Database::open(QStringLiteral("s2_veriyukle"), dir_.filePath(QStringLiteral("t.db")),
                         mvx::db::OpenMode::Create);
    db_.executeScript(QStringLiteral(
        "CREATE TABLE T (Kod LONG, Ad TEXT(10) COLLATE TR, Oran CURRENCY, Var YESNO, Tarih DATETIME,"
        " Bayt BYTE, Not_ MEMO TEXT COLLATE TR);"
        "INSERT INTO T (Kod, Ad) VALUES (99, 'eski');"));
  }
  void TearDown() override { Database::close(QStringLiteral("s2_veriyukle")); }

  // Turns the table into text so that one comparison covers values, types and row order. The
  // typeof columns show how SQLite stored a value, and NULL is spelled out so that it differs from
  // empty text: a row ending in "0|" has an empty Not_, one ending in "0|NULL" would have none.
  QString satirlar() const {
    QStringList s;
    for (auto c = db_.query(QStringLiteral(
             "SELECT Kod, typeof(Kod), Ad, typeof(Ad), Oran, typeof(Oran), Var, Tarih, Bayt, Not_ FROM T ORDER BY rowid"));
         c.next();) {
      QStringList v;
      for (int i = 0; i < c.columnCount(); ++i) v << (c.isNull(i) ? QStringLiteral("NULL") : c.value(i).toString());
      s << v.join(u'|');
    }
    return s.join(u'\n');
  }

  // Declared before db_, so it is destroyed after it and the folder outlives the database handle.
  QTemporaryDir dir_;
  Database db_;
};

TEST_F(VeriYukleTest, AlanlarSutunTurlerineCevrilipBaglanir) {
  // An unquoted empty field becomes NULL, while the quoted "" of the last column stays empty text.
  // Header names are trimmed, and quotes protect the comma, the line break and the doubled quotes
  // inside a field.
  const auto veri = Sema::CsvCoz(QStringLiteral("# yorum satırı\n"
                                                "Kod, Ad ,Oran,Var,Tarih,Bayt,Not_\r\n"
                                                "\n"
                                                "1,\"Ağrı, Doğu\",187.50,-1,2024-02-29,255,\"iki\nsatır \"\"tırnaklı\"\"\"\n"
                                                "2,,0,False,,0,\"\"\n"),
                                 QStringLiteral("test.csv"));
  EXPECT_EQ(Sema::CsvYukle(db_, QStringLiteral("T"), veri, Sema::YuklemeKipi::Yenile), 2);
  EXPECT_EQ(satirlar(),
            QStringLiteral("1|integer|Ağrı, Doğu|text|187.5|real|true|2024-02-29|255|iki\nsatır \"tırnaklı\"\n"
                           "2|integer|NULL|null|0|integer|false|NULL|0|"));
}

TEST_F(VeriYukleTest, EkleKipiVarOlanSatirlariKorur) {
  // The mode is left out here, so this also pins the default: one old row plus one loaded row
  // gives 2.
  Sema::CsvYukle(db_, QStringLiteral("T"), Sema::CsvCoz(QStringLiteral("Kod\n5\n"), QStringLiteral("x")));
  EXPECT_EQ(db_.lookup(QStringLiteral("SELECT COUNT(*) FROM T")).toInt(), 2);
}

// A bad file writes nothing: the table stays as it was, and the message names the place.
TEST_F(VeriYukleTest, HataliDosyaHicbirSeyYazmazVeYeriniSoyler) {
  struct Hatali {
    const char* metin;
    const char* mesajda;
  };
  const Hatali durumlar[] = {
      {"Kod,Ad\n1,a\n2,b,c\n", "satır 3"},
      {"Kod,Ad\n1,\"acik\n", "tırnak"},
      {"Kod\n1\n1,5\n", "satır 3"},
      {"Kod\n1\nx\n", "sütun Kod"},
      {"Oran\n1,5\n", "satır 2"},
      {"Oran\n\"1,5\"\n", "sütun Oran"},
      {"Bayt\n256\n", "aralığı"},
      {"Ad\nonkarakterden uzun\n", "10 karakter"},
      {"Var\nbelki\n", "Evet/Hayır"},
      {"Tarih\n31.12.2024\n", "tarih"},
      {"Yok\n1\n", "Yok sütunu"},
      {"# yalnız yorum\n", "başlığı"},
  };
  const QString once = satirlar();
  for (const Hatali& h : durumlar) {
    SCOPED_TRACE(h.metin);
    try {
      // Yenile is the harsher mode for this test, as the old row must survive a replacement that
      // fails midway.
      Sema::CsvYukle(db_, QStringLiteral("T"), Sema::CsvCoz(QString::fromUtf8(h.metin), QStringLiteral("h.csv")),
                     Sema::YuklemeKipi::Yenile);
      ADD_FAILURE() << "no error";
    } catch (const Sema::VeriYukleHatasi& e) {
      EXPECT_TRUE(e.mesaj().contains(QString::fromUtf8(h.mesajda))) << e.mesaj().toStdString();
      EXPECT_TRUE(e.mesaj().startsWith(u"h.csv")) << e.mesaj().toStdString();
    }
    EXPECT_EQ(satirlar(), once);
  }
}

TEST_F(VeriYukleTest, DegisenDosyaYenidenOkunur) {
  const QString yol = dir_.filePath(QStringLiteral("D.csv"));
  const auto yaz = [&](const char* metin) {
    // The QFile closes when the lambda returns, so the text is on disk before the next read.
    QFile f(yol);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(metin);
  };
  const auto ilkAlan = [&] { return Sema::CsvOku(yol).satirlar.value(0).alanlar.value(1); };
  // Each later content differs from the one before by as little as the cache could miss: the
  // same length, the same header, one letter; a broken file is refused however often it was
  // read whole before.
  yaz("Kod,Ad\n7,yedi\n");
  EXPECT_EQ(ilkAlan(), QStringLiteral("yedi"));
  EXPECT_EQ(ilkAlan(), QStringLiteral("yedi"));
  yaz("Kod,Ad\n7,yedu\n");
  EXPECT_EQ(ilkAlan(), QStringLiteral("yedu"));
  // The trailing comma adds a third field under a two-column header.
  yaz("Kod,Ad\n7,yedu,\n");
  EXPECT_THROW(Sema::CsvOku(yol), Sema::VeriYukleHatasi);
  yaz("Kod,Ad\n7,yedi\n");
  EXPECT_EQ(ilkAlan(), QStringLiteral("yedi"));
  // A table handed out is the caller's own: changing it changes no later read.
  Sema::CsvTablo t = Sema::CsvOku(yol);
  t.satirlar[0].alanlar[1] = QStringLiteral("başka");
  EXPECT_EQ(ilkAlan(), QStringLiteral("yedi"));
}

TEST_F(VeriYukleTest, GoreliYolVeriKlasorundenOkunur) {
  QDir(dir_.path()).mkpath(QStringLiteral("sabit"));
  QFile f(dir_.filePath(QStringLiteral("sabit/T.csv")));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("Kod,Ad\n7,yedi\n");
  // Closing flushes the buffered text; f is still in scope during the load below.
  f.close();
  Sema::VarsayilanVeriKlasorunuAyarla(dir_.path());
  // The result counts the rows loaded, not the two the table then holds.
  EXPECT_EQ(Sema::CsvYukle(db_, QStringLiteral("T"), QStringLiteral("sabit/T.csv")), 1);
  EXPECT_THROW(Sema::CsvOku(QStringLiteral("sabit/yok.csv")), Sema::VeriYukleHatasi);
  // The folder setting outlives this test, so the empty path puts the default back.
  Sema::VarsayilanVeriKlasorunuAyarla({});
  EXPECT_TRUE(QFileInfo(Sema::VarsayilanVeriKlasoru() + QStringLiteral("/sabit/Tanimlamalar.csv")).exists());
}

}  // namespace
