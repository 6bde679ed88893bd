// Year steps of a payroll database: later columns, base-salary voucher lines, the yearly
// constants of 2006..2026 and the January 2022 minimum-wage exemptions.

#include "support/TurluOrtam.h"
#include "support/Fikstur.h"
#include "common/SemaNesneleri.h"
#include "schema/BordroAdimlari.h"
#include "schema/SemaSurumu.h"
#include "schema/YillikSabitler.h"

#include "platform/db/Schema.h"
#include "BordroBaglami.h"
#include "support/ProgramFixture.h"

#include <algorithm>
#include <gtest/gtest.h>
#include "BordroDbTest.h"

using mvx::db::ColumnDef;
using mvx::db::ColumnType;
using mvx::db::Database;

namespace {

using mvx::test::Sut;

// The steps are called one by one, outside the data check that declares them: schema work on the
// test's payroll database.
class YillikSabitTest : public mvx::test::TurluOrtam<mvx::test::ProgramFixture, Numaralama::Birim::Sema> {
 protected:
  void SetUp() override {
    TurluOrtam::SetUp();
    db = durum().BordroDb;
    k = mvx::test::bordroBaglami(2024);
    EskiTablolar();
  }

  void Tablo(const char* ad, const QList<ColumnDef>& sutunlar) {
    mvx::db::createTable(db, {QString::fromLatin1(ad), sutunlar, {}});
  }

  void EskiTablolar() {
    using T = ColumnType;
    QList<ColumnDef> sabit{Sut("Sb_Ay", T::Byte), Sut("SB_CSGB_IsKolu", T::Byte), Sut("Sb_Damga_Vergisi_Orani", T::Single)};
    for (const char* a : {"SB_maas_katsayisi", "SB_gucluk_katsayisi", "SB_taban_aylik_katsayi"})
      sabit << Sut(QString::fromLatin1(a), T::Double);
    for (const char* a : {"Sb_AsgariUcretBrutTutar", "Sb_SGKAsgariUcret", "Sb_SSK_Taban_BirGun", "Sb_SSK_Tavan_BirGun",
                          "SB_sakatlik_indirimi1", "SB_sakatlik_indirimi2", "SB_sakatlik_indirimi3"})
      sabit << Sut(QString::fromLatin1(a), T::Currency);
    mvx::db::createTable(db, {QStringLiteral("Sabit_Bilgiler"), sabit, {}});
    for (int ay = 1; ay <= 22; ++ay)
      mvx::test::Fikstur(db).execute(QStringLiteral("INSERT INTO Sabit_Bilgiler (Sb_Ay, SB_CSGB_IsKolu, Sb_Damga_Vergisi_Orani, "
                                "SB_maas_katsayisi) VALUES (?, 17, 7.59, 0.5)"),
                 {ay});
    Tablo("Sabit_Gelir_Vergisi_Dilimleri", {Sut("Sb_Ay", T::Byte), Sut("Sb_Baslangic", T::Currency),
                                            Sut("Sb_Bitis", T::Currency), Sut("Sb_Yuzde", T::Single)});
    for (int ay = 1; ay <= 22; ++ay)
      for (int d = 0; d < 2; ++d)
        db.execute(QStringLiteral("INSERT INTO Sabit_Gelir_Vergisi_Dilimleri VALUES (?, ?, ?, ?)"),
                   {ay, d * 1000, d * 1000 + 999, 10 + d});
    const QList<ColumnDef> sonuc{Sut("Per_Ay", T::Byte), Sut("Per_Sira_No", T::Long),
                                 Sut("Per_AsgariGecimIndirimi", T::Currency), Sut("Per_AylikGVmatrahi", T::Currency),
                                 Sut("Per_GelirVergisi", T::Currency), Sut("Per_DamgaVergisiMatrahi", T::Currency),
                                 Sut("Per_DamgaVergisi", T::Currency)};
    for (const char* t : {"Personel_Aylik_Hesap", "Personel_Kistel", "Personel_Terfii"}) Tablo(t, sonuc);
    Tablo("Personel_FazlaMesai", {Sut("Per_Sira_No", T::Long)});
    Tablo("Personel_Egitim_Odenegi", {Sut("Per_Sira_No", T::Long)});
    Tablo("Personel_Genel", {Sut("Per_Sira_No", T::Long), Sut("Per_Gorev_Yeri_Okul", T::Text, 30)});
    mvx::test::Fikstur(db).execute(QStringLiteral("INSERT INTO Personel_Genel VALUES (7, 'Atatürk İlkokulu')"));
    QList<ColumnDef> detay{Sut("lngKod", T::Long), Sut("bytKalemNo", T::Byte), Sut("lngSiraNo", T::Long),
                           Sut("txtAciklama", T::Text, 50), Sut("txtHesKodu", T::Text, 20)};
    for (const char* a : {"txtFonksiyonelKod1", "txtFonksiyonelKod2", "txtFonksiyonelKod3", "txtFonksiyonelKod4",
                          "txtEkonomikKod1", "txtEkonomikKod2", "txtEkonomikKod3", "txtEkonomikKod4"})
      detay << Sut(QString::fromLatin1(a), T::Text, 10);
    mvx::db::createTable(db, {QStringLiteral("TBLNAKITFISIDETAY_2004"), detay, {}});
    // The extra-lesson results the 2022 recomputation reads.
    Tablo("Ekders_Hesaplari",
          {Sut("Per_Ay", T::Byte), Sut("Per_Sira_No", T::Long), Sut("AsgariVergiIstisnasi", T::Currency),
           Sut("AsgariDamgaIstisnasi", T::Currency), Sut("AsgariVergiIstisnasi_GV", T::Currency),
           Sut("AsgariDamgaIstisnasi_DV", T::Currency), Sut("GelirVergisiMatrahi", T::Currency),
           Sut("GelirVergisi", T::Currency), Sut("DamgaVergisiMatrahi", T::Currency), Sut("DamgaVergisi", T::Currency)});
  }

  QVariant Sabit(const char* alan, int ay) {
    return db.lookup(QStringLiteral("SELECT %1 FROM Sabit_Bilgiler WHERE Sb_Ay = ?").arg(QLatin1String(alan)), {ay});
  }
  int Say(const QString& sql, const mvx::db::Params& p = {}) { return db.lookup(sql, p).toInt(); }

  Database db;
  Sema::KontrolBaglami k;
};

// ---- yearly constants, spot-checked against the official tables ----------------------------------

struct SabitDurumu {
  int yil;
  const char* alan;
  int ay;
  QVariant beklenen;  // Null: not written; 0.5: the database's own coefficient kept
};

class YillikSabitDegerTest : public YillikSabitTest, public ::testing::WithParamInterface<SabitDurumu> {};

TEST_P(YillikSabitDegerTest, OfficialValueReachesItsMonths) {
  const auto& p = GetParam();
  k.yil = p.yil;
  Sema::YENI_ALANLARI_BORDRO(k);
  EXPECT_TRUE(k.rapor.isEmpty()) << k.rapor.join(u'\n').toStdString();
  const QVariant v = Sabit(p.alan, p.ay);
  if (p.beklenen.isNull())
    EXPECT_TRUE(v.isNull()) << v.toString().toStdString();
  else
    EXPECT_DOUBLE_EQ(v.toDouble(), p.beklenen.toDouble());
}

INSTANTIATE_TEST_SUITE_P(
    Yillar, YillikSabitDegerTest,
    ::testing::Values(SabitDurumu{2006, "SB_maas_katsayisi", 6, 0.04265},
                      SabitDurumu{2006, "SB_maas_katsayisi", 7, 0.044745},
                      SabitDurumu{2009, "SB_taban_aylik_katsayi", 2, 0.7084},
                      SabitDurumu{2013, "SB_gucluk_katsayisi", 1, 0.0234128},
                      SabitDurumu{2013, "Sb_AsgariUcretBrutTutar", 12, 1021.50},
                      SabitDurumu{2016, "Sb_SGKAsgariUcret", 17, 1647},
                      SabitDurumu{2019, "SB_gucluk_katsayisi", 9, 0.04391},
                      SabitDurumu{2022, "SB_maas_katsayisi", 3, 0.235445},
                      SabitDurumu{2022, "SB_maas_katsayisi", 8, 0.5},
                      SabitDurumu{2022, "Sb_SGKAsgariUcret", 8, 5500.35},
                      SabitDurumu{2023, "Sb_IlaveOdeme_Gostergesi", 3, QVariant()},
                      SabitDurumu{2023, "Sb_IlaveOdeme_Gostergesi", 9, 15965},
                      SabitDurumu{2023, "Sb_SSK_Tavan_BirGun", 7, 3353.63},
                      SabitDurumu{2024, "SB_taban_aylik_katsayi", 15, 14.208727},
                      SabitDurumu{2024, "Sb_SSK_Taban_BirGun", 1, 666.75},
                      SabitDurumu{2024, "Sb_AsgariUcretBrutTutar", 22, 20002.50},
                      SabitDurumu{2025, "SB_sakatlik_indirimi2", 12, 5700},
                      SabitDurumu{2025, "SB_maas_katsayisi", 13, 1.170211},
                      SabitDurumu{2005, "SB_maas_katsayisi", 1, 0.5},
                      SabitDurumu{2026, "Sb_AsgariUcretBrutTutar", 1, 33030},
                      SabitDurumu{2026, "SB_maas_katsayisi", 3, 1.387871},
                      // no July 2026 coefficient: the database's own stays
                      SabitDurumu{2026, "SB_maas_katsayisi", 9, 0.5},
                      // A year after the files starts from the last one's figures, carried.
                      SabitDurumu{2027, "Sb_AsgariUcretBrutTutar", 1, 33030.0},
                      // ... filling only what the month holds empty: its own coefficient stays
                      SabitDurumu{2027, "SB_maas_katsayisi", 9, 0.5},
                      // A year before the files receives nothing.
                      SabitDurumu{2005, "Sb_AsgariUcretBrutTutar", 1, QVariant()}));

TEST_F(YillikSabitTest, BracketsOfMonthsOneToTwelveAreRewrittenDifferencePeriodsKept) {
  Sema::YENI_ALANLARI_BORDRO(k);
  const QString say = QStringLiteral("SELECT COUNT(*) FROM Sabit_Gelir_Vergisi_Dilimleri WHERE Sb_Ay BETWEEN ? AND ?");
  EXPECT_EQ(Say(say, {1, 12}), 60);
  EXPECT_EQ(Say(say, {13, 22}), 20);  // the difference periods' own rows
  auto c = db.query(QStringLiteral("SELECT Sb_Baslangic, Sb_Bitis, Sb_Yuzde FROM Sabit_Gelir_Vergisi_Dilimleri "
                                   "WHERE Sb_Ay = 12 ORDER BY Sb_Baslangic"));
  const double beklenen[5][3] = {{0, 110000, 15},
                                 {110000.01, 230000, 20},
                                 {230000.01, 870000, 27},  // the wage tariff's limit
                                 {870000.01, 3000000, 35},
                                 {3000000.01, 999999999.99, 40}};
  for (const auto& b : beklenen) {
    ASSERT_TRUE(c.next());
    for (int i = 0; i < 3; ++i) EXPECT_DOUBLE_EQ(c.value(i).toDouble(), b[i]);
  }
  EXPECT_EQ(Say(QStringLiteral("SELECT COUNT(*) FROM Sabit_Gelir_Vergisi_Dilimleri WHERE Sb_Ay = 15 AND Sb_Yuzde = 11")), 1);
}

// A year after the files' last one takes that year's figures only where a month holds nothing:
// a coefficient at 0 is filled, one set is kept; a month without brackets gets the last year's, a
// month with its own keeps them.
TEST_F(YillikSabitTest, ACarriedYearFillsOnlyWhatAMonthHoldsEmpty) {
  k.yil = 2027;
  db.execute(QStringLiteral("UPDATE Sabit_Bilgiler SET SB_maas_katsayisi = 0 WHERE Sb_Ay IN (5, 16)"));
  db.execute(QStringLiteral("DELETE FROM Sabit_Gelir_Vergisi_Dilimleri WHERE Sb_Ay IN (4, 11)"));
  Sema::YENI_ALANLARI_BORDRO(k);
  EXPECT_TRUE(k.rapor.isEmpty()) << k.rapor.join(u'\n').toStdString();
  for (int ay : {5, 16}) EXPECT_DOUBLE_EQ(Sabit("SB_maas_katsayisi", ay).toDouble(), 1.387871) << ay;
  for (int ay : {1, 9, 15}) EXPECT_DOUBLE_EQ(Sabit("SB_maas_katsayisi", ay).toDouble(), 0.5) << ay;
  const QString dilimler = QStringLiteral("SELECT COUNT(*) || '/' || MAX(Sb_Yuzde) FROM Sabit_Gelir_Vergisi_Dilimleri "
                                          "WHERE Sb_Ay = ?");
  for (int ay : {4, 11}) EXPECT_EQ(db.lookup(dilimler, {ay}).toString(), QStringLiteral("5/40")) << ay;
  for (int ay : {3, 12, 15}) EXPECT_EQ(db.lookup(dilimler, {ay}).toString(), QStringLiteral("2/11")) << ay;
  // The months' brackets in the file's order.
  QList<double> baslar;
  for (auto c = db.query(QStringLiteral("SELECT Sb_Baslangic FROM Sabit_Gelir_Vergisi_Dilimleri WHERE Sb_Ay = 11 "
                                        "ORDER BY rowid"));
       c.next();)
    baslar << c.value(0).toDouble();
  EXPECT_TRUE(std::is_sorted(baslar.begin(), baslar.end()));
  EXPECT_EQ(baslar.value(0), 0.0);
}

TEST_F(YillikSabitTest, DataSetIsAppliedOncePerMonthRow) {
  Sema::YENI_ALANLARI_BORDRO(k);
  // What the user types afterwards stays through later checks.
  db.execute(QStringLiteral("UPDATE Sabit_Bilgiler SET SB_maas_katsayisi = 0.9 WHERE Sb_Ay = 2"));
  db.execute(QStringLiteral("DELETE FROM Sabit_Gelir_Vergisi_Dilimleri WHERE Sb_Ay = 3"));
  Sema::YENI_ALANLARI_BORDRO(k);
  EXPECT_DOUBLE_EQ(Sabit("SB_maas_katsayisi", 2).toDouble(), 0.9);
  EXPECT_EQ(Say(QStringLiteral("SELECT COUNT(*) FROM Sabit_Gelir_Vergisi_Dilimleri WHERE Sb_Ay = 3")), 0);
  QList<int> hepsi;
  for (int ay = 1; ay <= 22; ++ay) hepsi << ay;
  EXPECT_EQ(Sema::YillikSabitAlanAylar(db, 2024), hepsi);
  EXPECT_TRUE(Sema::YillikSabitAlanAylar(db, 2023).isEmpty());
  EXPECT_TRUE(k.rapor.isEmpty());
  // The triggers that keep the marks are the program's own: a restored backup holding them passes
  // the check of a database from outside.
  EXPECT_EQ(Say(QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE type = 'trigger' AND name LIKE 'MVX_YILLIK_SABIT_%'")), 2);
  EXPECT_EQ(genelmodule::YabanciNesne(db), QString());
}

// Rows that appear after the first check - none at first, then a new month, then a month
// replaced by a copy of another - receive their year's values at the next check; a row the user
// changed keeps what he typed.
TEST_F(YillikSabitTest, RowsThatAppearLaterReceiveTheirYearsValues) {
  db.execute(QStringLiteral("DELETE FROM Sabit_Bilgiler"));
  Sema::YENI_ALANLARI_BORDRO(k);
  EXPECT_TRUE(k.rapor.isEmpty()) << k.rapor.join(u'\n').toStdString();
  EXPECT_FALSE(mvx::db::tableExists(db, QStringLiteral("MVX_YILLIK_SABIT"))) << "nothing to write, nothing recorded";

  for (int ay : {1, 8})
    mvx::test::Fikstur(db).execute(QStringLiteral("INSERT INTO Sabit_Bilgiler (Sb_Ay, SB_maas_katsayisi) VALUES (?, 0.5)"), {ay});
  Sema::YENI_ALANLARI_BORDRO(k);
  EXPECT_DOUBLE_EQ(Sabit("SB_maas_katsayisi", 1).toDouble(), 0.760871);
  EXPECT_DOUBLE_EQ(Sabit("SB_maas_katsayisi", 8).toDouble(), 0.907796);
  EXPECT_EQ(Sema::YillikSabitAlanAylar(db, 2024), (QList<int>{1, 8}));

  // Typed by the user: kept.
  db.execute(QStringLiteral("UPDATE Sabit_Bilgiler SET SB_maas_katsayisi = 0.95 WHERE Sb_Ay = 8"));
  Sema::YENI_ALANLARI_BORDRO(k);
  EXPECT_DOUBLE_EQ(Sabit("SB_maas_katsayisi", 8).toDouble(), 0.95);

  // January copied into August the way the month copy does it (the target row deleted and made
  // anew): August has January's coefficient until the next check gives it its own again.
  db.execute(QStringLiteral("DELETE FROM Sabit_Bilgiler WHERE Sb_Ay = 8"));
  mvx::test::Fikstur(db).execute(QStringLiteral("INSERT INTO Sabit_Bilgiler (Sb_Ay, SB_maas_katsayisi, SB_CSGB_IsKolu) "
                            "SELECT 8, SB_maas_katsayisi, SB_CSGB_IsKolu FROM Sabit_Bilgiler WHERE Sb_Ay = 1"));
  db.execute(QStringLiteral("DELETE FROM Sabit_Gelir_Vergisi_Dilimleri WHERE Sb_Ay = 8"));
  EXPECT_EQ(Sema::YillikSabitAlanAylar(db, 2024), (QList<int>{1}));
  Sema::YENI_ALANLARI_BORDRO(k);
  EXPECT_DOUBLE_EQ(Sabit("SB_maas_katsayisi", 8).toDouble(), 0.907796);
  EXPECT_EQ(Say(QStringLiteral("SELECT COUNT(*) FROM Sabit_Gelir_Vergisi_Dilimleri WHERE Sb_Ay = 8")), 5);
  EXPECT_DOUBLE_EQ(Sabit("SB_maas_katsayisi", 1).toDouble(), 0.760871);
  EXPECT_TRUE(k.rapor.isEmpty()) << k.rapor.join(u'\n').toStdString();
}

// A table rebuild (a later layout change) drops the triggers with the old table; the marks stay,
// and the next check makes the triggers again.
TEST_F(YillikSabitTest, MarksOutliveARebuildOfTheConstantsTable) {
  Sema::YENI_ALANLARI_BORDRO(k);
  db.execute(QStringLiteral("UPDATE Sabit_Bilgiler SET SB_maas_katsayisi = 0.9 WHERE Sb_Ay = 2"));
  mvx::db::rebuildTable(db, mvx::db::readTable(db, QStringLiteral("Sabit_Bilgiler"))->toDef());
  Sema::YENI_ALANLARI_BORDRO(k);
  EXPECT_DOUBLE_EQ(Sabit("SB_maas_katsayisi", 2).toDouble(), 0.9);
  db.execute(QStringLiteral("DELETE FROM Sabit_Bilgiler WHERE Sb_Ay = 2"));
  mvx::test::Fikstur(db).execute(QStringLiteral("INSERT INTO Sabit_Bilgiler (Sb_Ay, SB_maas_katsayisi) VALUES (2, 0.5)"));
  Sema::YENI_ALANLARI_BORDRO(k);
  EXPECT_DOUBLE_EQ(Sabit("SB_maas_katsayisi", 2).toDouble(), 0.760871);
}

// A database the earlier whole-database mark recorded as done with the data set of now keeps what
// its rows hold; one recorded with an earlier data set receives the corrected one.
TEST_F(YillikSabitTest, TheEarlierDatabaseMarkCountsForTheRowsOfItsTime) {
  Sema::BirKezKaydet(db, QStringLiteral("YillikSabitler2024.4"));
  Sema::YENI_ALANLARI_BORDRO(k);
  EXPECT_DOUBLE_EQ(Sabit("SB_maas_katsayisi", 1).toDouble(), 0.5);
  EXPECT_EQ(Sema::YillikSabitAlanAylar(db, 2024).size(), 22);
}

TEST_F(YillikSabitTest, TheEarlierDatabaseMarkOfAnOlderDataSetCountsNot) {
  Sema::BirKezKaydet(db, QStringLiteral("YillikSabitler2024.3"));
  Sema::YENI_ALANLARI_BORDRO(k);
  EXPECT_DOUBLE_EQ(Sabit("SB_maas_katsayisi", 1).toDouble(), 0.760871);
  EXPECT_EQ(Sema::YillikSabitAlanAylar(db, 2024).size(), 22);
}

// A database whose months received an earlier data set (marks of version 3) and hold the SGK
// exemption points earlier versions wrote (20 % and 4 % of the minimum wage): the next check gives
// the law's 10 % and 2 % to every month still holding the old figure, and the year's extra-lesson
// increases (2021: 5 % and 15 %; 2024: 7 % and 20 %); a point the officer typed stays.
TEST_F(YillikSabitTest, AnEarlierDataSetsMonthsTakeTheCorrectedExemptionPointsAndTheYearsIncreases) {
  using T = ColumnType;
  for (const char* a : {"Sb_SGKAileIstisnaPuani", "Sb_SGKCocukIstisnaPuani", "Sb_MasterOrani1", "Sb_DoktoraOrani1"})
    mvx::db::addColumn(db, QStringLiteral("Sabit_Bilgiler"), Sut(QString::fromLatin1(a), T::Single));
  for (const int yil : {2021, 2024}) {
    SCOPED_TRACE(yil);
    k.yil = yil;
    Sema::YENI_ALANLARI_BORDRO(k);
    ASSERT_TRUE(k.rapor.isEmpty()) << k.rapor.join(u'\n').toStdString();
    // As an earlier version left the database: its defaults, and the marks of data set 3.
    db.execute(QStringLiteral("UPDATE Sabit_Bilgiler SET Sb_SGKAileIstisnaPuani = 20, Sb_SGKCocukIstisnaPuani = 4, "
                              "Sb_MasterOrani1 = 5, Sb_DoktoraOrani1 = 15"));
    db.execute(QStringLiteral("UPDATE Sabit_Bilgiler SET Sb_SGKAileIstisnaPuani = 15 WHERE Sb_Ay = 2"));
    db.execute(QStringLiteral("UPDATE MVX_YILLIK_SABIT SET Veri = ?"), {QStringLiteral("%1.3").arg(yil)});
    Sema::YENI_ALANLARI_BORDRO(k);
    EXPECT_TRUE(k.rapor.isEmpty()) << k.rapor.join(u'\n').toStdString();
    for (const int ay : {1, 7, 13}) {
      SCOPED_TRACE(ay);
      EXPECT_DOUBLE_EQ(Sabit("Sb_SGKAileIstisnaPuani", ay).toDouble(), 10);
      EXPECT_DOUBLE_EQ(Sabit("Sb_SGKCocukIstisnaPuani", ay).toDouble(), 2);
      EXPECT_DOUBLE_EQ(Sabit("Sb_MasterOrani1", ay).toDouble(), yil < 2022 ? 5 : 7);
      EXPECT_DOUBLE_EQ(Sabit("Sb_DoktoraOrani1", ay).toDouble(), yil < 2022 ? 15 : 20);
    }
    EXPECT_DOUBLE_EQ(Sabit("Sb_SGKAileIstisnaPuani", 2).toDouble(), 15) << "typed by the officer";
    EXPECT_DOUBLE_EQ(Sabit("Sb_SGKCocukIstisnaPuani", 2).toDouble(), 2);
  }
}

// The shared extra-lesson kinds of a year still holding the increases the standard sets shipped
// for every year (5 % and 15 %) take the year's (7 % and 20 % from 2022) once; a kind without the
// increase and a rate typed otherwise stay, and a rate typed after the correction stays too. The
// kinds of 2021 keep 5 % and 15 %, that year's figures.
TEST_F(YillikSabitTest, TheYearsExtraLessonKindsTakeTheYearsIncreasesOnce) {
  using T = ColumnType;
  const Database sabit = durum().SabitDb;
  mvx::db::createTable(sabit, {QStringLiteral("Ekders_Tanimlari"),
                               {Sut("Yil", T::Short), Sut("Ay", T::Byte), Sut("Kodu", T::Short),
                                Sut("Master_Orani", T::Currency), Sut("Doktora_Orani", T::Currency)},
                               {}});
  const auto tanim = [&](int yil, int kodu, double master, double doktora) {
    sabit.execute(QStringLiteral("INSERT INTO Ekders_Tanimlari VALUES (?, 1, ?, ?, ?)"), {yil, kodu, master, doktora});
  };
  const auto oran = [&](int yil, int kodu) {
    mvx::db::Cursor c = sabit.query(
        QStringLiteral("SELECT Master_Orani, Doktora_Orani FROM Ekders_Tanimlari WHERE Yil = ? AND Kodu = ?"), {yil, kodu});
    EXPECT_TRUE(c.next());
    return std::pair{c.value(0).toDouble(), c.value(1).toDouble()};
  };
  tanim(2023, 1, 5, 15);
  tanim(2023, 2, 0, 0);
  tanim(2023, 3, 10, 15);
  tanim(2021, 1, 5, 15);

  EXPECT_TRUE(Sema::EkDersLisansustuOranlariniDuzelt(sabit, 2023));
  EXPECT_TRUE(Sema::EkDersLisansustuOranlariniDuzelt(sabit, 2021));
  EXPECT_EQ(oran(2023, 1), (std::pair{7.0, 20.0}));
  EXPECT_EQ(oran(2023, 2), (std::pair{0.0, 0.0}));
  EXPECT_EQ(oran(2023, 3), (std::pair{10.0, 20.0}));
  EXPECT_EQ(oran(2021, 1), (std::pair{5.0, 15.0}));

  sabit.execute(QStringLiteral("UPDATE Ekders_Tanimlari SET Master_Orani = 5 WHERE Yil = 2023 AND Kodu = 1"));
  EXPECT_FALSE(Sema::EkDersLisansustuOranlariniDuzelt(sabit, 2023));
  EXPECT_EQ(oran(2023, 1), (std::pair{5.0, 20.0})) << "typed after the correction";
  EXPECT_FALSE(Sema::EkDersLisansustuOranlariniDuzelt(sabit, 2030)) << "a year without figures";
}

// A column of the year's figures the database lacks cannot hold its value: the others are written.
TEST_F(YillikSabitTest, AColumnTheDatabaseLacksIsPassedOver) {
  mvx::db::dropColumn(db, QStringLiteral("Sabit_Bilgiler"), QStringLiteral("Sb_SSK_Tavan_BirGun"));
  Sema::YENI_ALANLARI_BORDRO(k);
  EXPECT_TRUE(k.rapor.isEmpty()) << k.rapor.join(u'\n').toStdString();
  EXPECT_DOUBLE_EQ(Sabit("SB_maas_katsayisi", 1).toDouble(), 0.760871);
  EXPECT_DOUBLE_EQ(Sabit("Sb_SSK_Taban_BirGun", 1).toDouble(), 666.75);
}

TEST_F(YillikSabitTest, FailingDataSetWritesNothingAndIsRetried) {
  // Brackets that cannot be written: none of the year's values are written.
  mvx::db::dropColumn(db, QStringLiteral("Sabit_Gelir_Vergisi_Dilimleri"), QStringLiteral("Sb_Yuzde"));
  Sema::YENI_ALANLARI_BORDRO(k);
  ASSERT_EQ(k.rapor.size(), 1);
  EXPECT_TRUE(k.rapor.at(0).startsWith(QStringLiteral("YENI_ALANLARI_BORDRO / KATSAYILARI_YUKLE")));
  EXPECT_DOUBLE_EQ(Sabit("SB_maas_katsayisi", 1).toDouble(), 0.5);
  EXPECT_EQ(Say(QStringLiteral("SELECT COUNT(*) FROM Sabit_Gelir_Vergisi_Dilimleri")), 44);
  // The steps before it went through.
  EXPECT_EQ(Sabit("SB_CSGB_IsKolu", 1).toInt(), 10);

  mvx::db::addColumn(db, QStringLiteral("Sabit_Gelir_Vergisi_Dilimleri"), Sut(QStringLiteral("Sb_Yuzde"), ColumnType::Single));
  k.rapor.clear();
  Sema::YENI_ALANLARI_BORDRO(k);
  EXPECT_TRUE(k.rapor.isEmpty());
  EXPECT_DOUBLE_EQ(Sabit("SB_maas_katsayisi", 1).toDouble(), 0.760871);
}

// ---- columns and voucher lines --------------------------------------------------------------------

TEST_F(YillikSabitTest, ColumnsAreAddedAndZeroFilledOnce) {
  for (const char* t : {"Personel_Aylik_Hesap", "Personel_Kistel"})
    mvx::test::Fikstur(db).execute(QStringLiteral("INSERT INTO %1 (Per_Ay, Per_Sira_No) VALUES (3, 7)").arg(QLatin1String(t)));
  mvx::test::Fikstur(db).execute(QStringLiteral("INSERT INTO Personel_Terfii (Per_Ay, Per_Sira_No) VALUES (3, 7)"));
  k.yil = 2005;  // a year before the data files: no yearly value is written
  Sema::YENI_ALANLARI_BORDRO(k);
  ASSERT_TRUE(k.rapor.isEmpty()) << k.rapor.join(u'\n').toStdString();
  struct Alan {
    const char* tablo;
    const char* alan;
    bool sifir;
  };
  const Alan alanlar[] = {{"Personel_Terfii", "Per_EmekliMatrahi", false},
                          {"Personel_Terfii", "Per_SGK_Tazminat_Tutari", true},
                          {"Personel_Kistel", "Per_AsgariVergiIstisnasi_Yillik", true},
                          {"Personel_Genel", "Per_BaskaKurumdaCalisiyor", true},
                          {"Personel_Genel", "Per_SabitEkOdeme", true},
                          {"Personel_Aylik_Hesap", "Per_Icra6", true},
                          {"Personel_Kistel", "Per_IlaveOdeme", true},
                          {"Sabit_Bilgiler", "Sb_IlaveOdeme_Gostergesi", false}};
  for (const auto& a : alanlar) {
    const QVariant v = db.lookup(QStringLiteral("SELECT %1 FROM %2 LIMIT 1").arg(QLatin1String(a.alan), QLatin1String(a.tablo)));
    if (a.sifir)
      EXPECT_EQ(v.toDouble(), 0.0) << a.tablo << '.' << a.alan;
    else
      EXPECT_TRUE(v.isNull()) << a.tablo << '.' << a.alan;
  }
  const auto genel = mvx::db::readTable(db, QStringLiteral("Personel_Genel"));
  EXPECT_EQ(genel->column(u"Per_Gorev_Yeri_Okul")->size, 50);
  EXPECT_EQ(db.lookup(QStringLiteral("SELECT Per_Gorev_Yeri_Okul FROM Personel_Genel")).toString(),
            QStringLiteral("Atatürk İlkokulu"));

  // A second run adds nothing and fills nothing again.
  mvx::test::Fikstur(db).execute(QStringLiteral("UPDATE Personel_Aylik_Hesap SET Per_Icra6 = 12.5"));
  Sema::YENI_ALANLARI_BORDRO(k);
  EXPECT_DOUBLE_EQ(db.lookup(QStringLiteral("SELECT Per_Icra6 FROM Personel_Aylik_Hesap")).toDouble(), 12.5);
  EXPECT_EQ(Say(QStringLiteral("SELECT COUNT(*) FROM TBLNAKITFISIDETAY_2004")), 2);
}

struct KalemDurumu {
  const char* ad;
  bool satir1;    // definition 1 has its line 1
  bool satir71;   // definition 1 already has line 71
  int yeniSatir;  // lines added
};

class TabanAyligiTest : public YillikSabitTest, public ::testing::WithParamInterface<KalemDurumu> {};

TEST_P(TabanAyligiTest, LinesFollowLineOne) {
  const auto& p = GetParam();
  if (p.satir1)
    db.execute(QStringLiteral("INSERT INTO TBLNAKITFISIDETAY_2004 (lngKod, bytKalemNo, txtFonksiyonelKod1, "
                              "txtEkonomikKod4) VALUES (1, 1, ' 09 ', '01  ')"));
  if (p.satir71)
    db.execute(QStringLiteral("INSERT INTO TBLNAKITFISIDETAY_2004 (lngKod, bytKalemNo) VALUES (1, 71)"));
  const int once = Say(QStringLiteral("SELECT COUNT(*) FROM TBLNAKITFISIDETAY_2004"));
  Sema::TabanAyligiKalemleriEkle(k);
  Sema::TabanAyligiKalemleriEkle(k);
  EXPECT_EQ(Say(QStringLiteral("SELECT COUNT(*) FROM TBLNAKITFISIDETAY_2004")), once + p.yeniSatir);
  if (p.yeniSatir == 0) return;
  auto c = db.query(QStringLiteral("SELECT bytKalemNo, lngSiraNo, txtAciklama, txtHesKodu, txtFonksiyonelKod1, "
                                   "txtEkonomikKod4 FROM TBLNAKITFISIDETAY_2004 WHERE bytKalemNo > 70 ORDER BY 1"));
  const char* aciklama[] = {"Taban Aylığı", "Taban Aylığı (Yansıtma)"};
  const char* hesap[] = {"630", "830"};
  for (int i = 0; i < 2; ++i) {
    ASSERT_TRUE(c.next());
    EXPECT_EQ(c.value(0).toInt(), 71 + i);
    EXPECT_EQ(c.value(1).toInt(), 71 + i);
    EXPECT_EQ(c.value(2).toString(), QString::fromUtf8(aciklama[i]));
    EXPECT_EQ(c.value(3).toString(), QString::fromLatin1(hesap[i]));
    EXPECT_EQ(c.value(4).toString(), p.satir1 ? QStringLiteral("09") : QString());
    EXPECT_EQ(c.value(5).toString(), p.satir1 ? QStringLiteral("01") : QString());
  }
}

INSTANTIATE_TEST_SUITE_P(Durumlar, TabanAyligiTest,
                         ::testing::Values(KalemDurumu{"satir1", true, false, 2},
                                           KalemDurumu{"satir1Yok", false, false, 2},
                                           KalemDurumu{"satir71Var", true, true, 0}),
                         [](const auto& i) { return std::string(i.param.ad); });

// ---- January 2022 exemptions --------------------------------------------------------------------

class AsgariIstisnaTest : public YillikSabitTest {
 protected:
  void Sonuclar() {
    // Salary row of the example, one that paid more tax than the exemption, a February row.
    for (const char* t : {"Personel_Aylik_Hesap", "Personel_Kistel"}) {
      const QString ekle = QStringLiteral("INSERT INTO %1 (Per_Ay, Per_Sira_No, Per_AsgariGecimIndirimi, "
                                          "Per_AylikGVmatrahi, Per_GelirVergisi, Per_DamgaVergisiMatrahi, "
                                          "Per_DamgaVergisi) VALUES (?, ?, ?, ?, ?, ?, ?)")
                               .arg(QLatin1String(t));
      db.execute(ekle, {1, 1, 100, 5000, 150, 10000, 20});
      db.execute(ekle, {1, 2, 100, 5000, 800, 0, 0});
      db.execute(ekle, {2, 1, 100, 5000, 150, 10000, 20});
    }
    mvx::test::Fikstur(db).execute(QStringLiteral("INSERT INTO Ekders_Hesaplari (Per_Ay, Per_Sira_No, AsgariVergiIstisnasi, "
                              "AsgariDamgaIstisnasi, GelirVergisiMatrahi, GelirVergisi, DamgaVergisiMatrahi, "
                              "DamgaVergisi) VALUES (1, 1, 0, 5, 3000, 10, 2000, 3)"));
  }
  double Deger(const char* tablo, const char* alan, int ay, int sira) {
    return db.lookup(QStringLiteral("SELECT %1 FROM %2 WHERE Per_Ay = ? AND Per_Sira_No = ?")
                         .arg(QLatin1String(alan), QLatin1String(tablo)),
                     {ay, sira})
        .toDouble();
  }
};

TEST_F(AsgariIstisnaTest, JanuaryResultsOf2022AreRecomputedOnce) {
  k.yil = 2022;
  Sonuclar();
  // Exemption columns that hold a value already (added by an earlier version) on the extra lessons.
  Sema::YENI_ALANLARI_BORDRO(k);
  ASSERT_TRUE(k.rapor.isEmpty()) << k.rapor.join(u'\n').toStdString();
  for (const char* t : {"Personel_Aylik_Hesap", "Personel_Kistel"}) {
    EXPECT_DOUBLE_EQ(Deger(t, "Per_AsgariVergiIstisnasi_GV", 1, 1), 600);      // 750 - 150
    EXPECT_DOUBLE_EQ(Deger(t, "Per_AsgariVergiIstisnasi_GV", 1, 2), 0);        // 750 - 800 < 0
    EXPECT_DOUBLE_EQ(Deger(t, "Per_AsgariVergiIstisnasi_GV", 2, 1), 0);        // February untouched
    EXPECT_DOUBLE_EQ(Deger(t, "Per_AsgariDamgaIstisnasi_DV", 1, 1), 0);        // no stamp exemption asked
  }
  // Extra lessons: only the stamp duty (7.59 per mille of 2000 = 15.18, less 3).
  EXPECT_DOUBLE_EQ(Deger("Ekders_Hesaplari", "AsgariDamgaIstisnasi_DV", 1, 1), 12.18);
  EXPECT_TRUE(db.lookup(QStringLiteral("SELECT AsgariVergiIstisnasi_GV FROM Ekders_Hesaplari")).isNull());

  // Not repeated: a later check leaves a corrected value alone.
  mvx::test::Fikstur(db).execute(QStringLiteral("UPDATE Personel_Aylik_Hesap SET Per_AsgariVergiIstisnasi_GV = 1 WHERE Per_Sira_No = 1"));
  Sema::YENI_ALANLARI_BORDRO(k);
  EXPECT_DOUBLE_EQ(Deger("Personel_Aylik_Hesap", "Per_AsgariVergiIstisnasi_GV", 1, 1), 1);
}

TEST_F(AsgariIstisnaTest, OtherYearsAreLeftAlone) {
  k.yil = 2023;
  Sonuclar();
  Sema::YENI_ALANLARI_BORDRO(k);
  EXPECT_DOUBLE_EQ(Deger("Personel_Aylik_Hesap", "Per_AsgariVergiIstisnasi_GV", 1, 1), 0);
}

TEST_F(AsgariIstisnaTest, FailureIsReportedUnderItsNameAndRetried) {
  k.yil = 2022;
  Sonuclar();
  mvx::db::dropTable(db, QStringLiteral("Ekders_Hesaplari"));
  Sema::YENI_ALANLARI_BORDRO(k);
  ASSERT_FALSE(k.rapor.isEmpty());
  EXPECT_TRUE(k.rapor.at(0).startsWith(QStringLiteral("YENI_ALANLARI_BORDRO / AsgariIstisnaDuzelt")))
      << k.rapor.at(0).toStdString();
  // Nothing of the recomputation stays; the rest of the year steps went on.
  EXPECT_DOUBLE_EQ(Deger("Personel_Aylik_Hesap", "Per_AsgariVergiIstisnasi_GV", 1, 1), 0);
  EXPECT_DOUBLE_EQ(Sabit("SB_maas_katsayisi", 1).toDouble(), 0.235445);

  Tablo("Ekders_Hesaplari", {Sut(QStringLiteral("Per_Ay"), ColumnType::Byte),
                             Sut(QStringLiteral("Per_Sira_No"), ColumnType::Long),
                             Sut(QStringLiteral("AsgariVergiIstisnasi"), ColumnType::Currency),
                             Sut(QStringLiteral("AsgariDamgaIstisnasi"), ColumnType::Currency),
                             Sut(QStringLiteral("AsgariVergiIstisnasi_GV"), ColumnType::Currency),
                             Sut(QStringLiteral("AsgariDamgaIstisnasi_DV"), ColumnType::Currency),
                             Sut(QStringLiteral("GelirVergisiMatrahi"), ColumnType::Currency),
                             Sut(QStringLiteral("GelirVergisi"), ColumnType::Currency),
                             Sut(QStringLiteral("DamgaVergisiMatrahi"), ColumnType::Currency),
                             Sut(QStringLiteral("DamgaVergisi"), ColumnType::Currency)});
  k.rapor.clear();
  Sema::YENI_ALANLARI_BORDRO(k);
  EXPECT_TRUE(k.rapor.isEmpty()) << k.rapor.join(u'\n').toStdString();
  EXPECT_DOUBLE_EQ(Deger("Personel_Aylik_Hesap", "Per_AsgariVergiIstisnasi_GV", 1, 1), 600);
}

}  // namespace
