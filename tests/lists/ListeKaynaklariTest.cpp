// The result rows a list reads once for every person: each person's rows by month whatever order
// they were stored in, a month's later rows dropped or added, missing columns read as 0.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "lists/ListeKaynaklari.h"
#include "platform/db/Database.h"

namespace {

using Listeler::SonucTablosu;

class SonucTablosuTesti : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(klasor.isValid());
    db = mvx::db::Database::open(QStringLiteral("SonucTablosuTesti"), klasor.filePath(QStringLiteral("t.db")),
                                 mvx::db::OpenMode::Create);
    db.execute(QStringLiteral("CREATE TABLE Sonuc (Per_Sira_No LONG, Per_Ay SHORT, A CURRENCY, B CURRENCY)"));
  }
  void TearDown() override { mvx::db::Database::close(QStringLiteral("SonucTablosuTesti")); }

  // Rows in this stored order: {person, month, A, B}.
  void ekle(std::initializer_list<std::array<int, 4>> satirlar) {
    for (const auto& s : satirlar)
      db.execute(QStringLiteral("INSERT INTO Sonuc VALUES (?, ?, ?, ?)"), {s[0], s[1], s[2], s[3]});
  }
  static QList<int> aylari(const SonucTablosu::Kisi& k) {
    QList<int> l;
    for (qsizetype i = 0; i < k.size(); ++i) l << k.ay(i);
    return l;
  }

  QTemporaryDir klasor;
  mvx::db::Database db;
};

TEST_F(SonucTablosuTesti, PersonsStoredMonthByMonthReadByMonthAscending) {
  // A pay run writes a month for every person, then the next month; a difference run writes an
  // earlier month after a later one.
  ekle({{2, 1, 10, 1}, {1, 1, 20, 2}, {2, 2, 30, 3}, {1, 2, 40, 4}, {1, 14, 50, 5}, {2, 13, 60, 6}, {1, 13, 70, 7},
        {2, 3, 80, 8}});
  const SonucTablosu t(db, QStringLiteral("Sonuc"), {1, 2, 3, 13, 14}, {QStringLiteral("B"), QStringLiteral("A")});
  EXPECT_EQ(t.aylar(1), (QList<int>{1, 2, 13, 14}));
  EXPECT_EQ(t.aylar(2), (QList<int>{1, 2, 3, 13}));
  EXPECT_EQ(aylari(t.kisi(1)), t.aylar(1));
  EXPECT_EQ(aylari(t.kisi(2)), t.aylar(2));
  // The amounts in the order of the columns asked for.
  EXPECT_EQ(t.deger(1, 13, 0), Para(7));
  EXPECT_EQ(t.deger(1, 13, 1), Para(70));
  EXPECT_EQ(t.kisi(2).satir(3)[1], Para(80));
  EXPECT_EQ(t.satir(2, 13)[0], Para(6));
  EXPECT_EQ(t.kisi(2).degerler(2)[1], Para(80));
  EXPECT_EQ(t.satir(1, 3), nullptr);
  EXPECT_EQ(t.kisi(1).satir(3), nullptr);
  EXPECT_TRUE(t.kisi(3).isEmpty());
  EXPECT_TRUE(t.aylar(3).isEmpty());
  EXPECT_EQ(t.deger(3, 1, 0), Para());
}

TEST_F(SonucTablosuTesti, MonthsNotAskedForAreLeftOutAndMissingColumnsReadZero) {
  ekle({{1, 5, 10, 1}, {1, 2, 20, 2}, {1, 9, 30, 3}});
  const SonucTablosu t(db, QStringLiteral("Sonuc"), {2, 5}, {QStringLiteral("Yok"), QStringLiteral("A")});
  EXPECT_TRUE(t.tabloVar());
  EXPECT_EQ(t.aylar(1), (QList<int>{2, 5}));
  EXPECT_EQ(t.deger(1, 5, 0), Para());
  EXPECT_EQ(t.deger(1, 5, 1), Para(10));
  const SonucTablosu yok(db, QStringLiteral("YokTablo"), {2}, {QStringLiteral("A")});
  EXPECT_FALSE(yok.tabloVar());
  EXPECT_TRUE(yok.kisi(1).isEmpty());
}

TEST_F(SonucTablosuTesti, AMonthsLaterRowsAreDroppedOrAdded) {
  // Person 1 has three rows of month 4 and two of month 2, stored between person 2's.
  ekle({{1, 4, 10, 1}, {2, 4, 5, 5}, {1, 2, 20, 2}, {1, 4, 30, 3}, {2, 2, 6, 6}, {1, 2, 40, 4}, {1, 4, 50, 0}});
  struct Durum {
    SonucTablosu::Birlestir birlestir;
    bool aylariBirlestir;
    QList<int> aylar;
    int ay2A, ay4A, ay4B;  // person 1's amounts
  } durumlar[] = {
      // The first stored row of the month: 20 for month 2, 10 and 1 for month 4.
      {SonucTablosu::Birlestir::Ilk, false, {2, 4}, 20, 10, 1},
      // Every row added: 20 + 40; 10 + 30 + 50 and 1 + 3 + 0.
      {SonucTablosu::Birlestir::Topla, false, {2, 4}, 60, 90, 4},
      // Months taken together (month 0): the first stored row is month 4's first.
      {SonucTablosu::Birlestir::Ilk, true, {0}, 0, 0, 0},
      // 10 + 20 + 30 + 40 + 50 and 1 + 3 + 2 + 4 + 0.
      {SonucTablosu::Birlestir::Topla, true, {0}, 0, 0, 0},
  };
  for (const Durum& d : durumlar) {
    SonucTablosu::Ayarlar a;
    a.birlestir = d.birlestir;
    a.aylariBirlestir = d.aylariBirlestir;
    const SonucTablosu t(db, QStringLiteral("Sonuc"), {}, {QStringLiteral("A"), QStringLiteral("B")}, a);
    EXPECT_EQ(t.aylar(1), d.aylar);
    if (d.aylariBirlestir) {
      const bool topla = d.birlestir == SonucTablosu::Birlestir::Topla;
      EXPECT_EQ(t.deger(1, 0, 0), Para(topla ? 150 : 10));
      EXPECT_EQ(t.deger(1, 0, 1), Para(topla ? 10 : 1));
      EXPECT_EQ(t.deger(2, 0, 0), Para(topla ? 11 : 5));
      continue;
    }
    EXPECT_EQ(t.deger(1, 2, 0), Para(d.ay2A));
    EXPECT_EQ(t.deger(1, 4, 0), Para(d.ay4A));
    EXPECT_EQ(t.deger(1, 4, 1), Para(d.ay4B));
    // Person 2's rows stay its own.
    EXPECT_EQ(t.deger(2, 2, 0), Para(6));
    EXPECT_EQ(t.deger(2, 4, 0), Para(5));
  }
}

}  // namespace
