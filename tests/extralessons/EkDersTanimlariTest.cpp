// Loading a month's extra-lesson set-up: the period row (created once with its defaults), the
// 15th-to-14th insurance month, the kinds the institution uses and the period's days.

#include <QFile>
#include <QTextStream>
#include <gtest/gtest.h>

#include "support/Fikstur.h"
#include "support/SablonluProgram.h"
#include "common/Hata.h"
#include "extralessons/EkDersKaydi.h"
#include "extralessons/EkDersTanimlari.h"
#include "support/TestDonemi.h"

namespace {

using Module_EkDers::EKDERS_TANIMLARI_DOLDUR;

// Each test writes the month's constants, kinds and period with the helpers, calls yukle, and then
// checks EkDersKaydi. GoogleTest builds a new fixture object for each test, so the record starts
// afresh there, but calls of yukle within one test share it. Several tests depend on that: they
// put a wrong value in first, or load two months one after the other.
class EkDersTanimlariTest : public mvx::test::SablonluProgram {
 protected:
  void SetUp() override {
    SablonluProgram::SetUp();
    sablonAylariniBosalt();  // the months are the test's own
  }
  // Passed to the loader by reference. Nothing here clears it between two loads, so what a second
  // load leaves alone is still visible afterwards.
  Module_EkDers::EkDersDonemBilgisi EkDersKaydi;
  // The month's constants; `aylik` is Sb_SSKAylikHesapla (insurance month from the 1st).
  void sabitYaz(int ay, const QVariant& aylik, double katsayi = 0.09, double brut = 26005.5, double matrah = 22104.67) {
    // The values are bound in column order. `aylik` is a QVariant so that a test can store true,
    // false or Null; a bool could not express the third case.
    mvx::test::Fikstur(bordro()).execute(QStringLiteral("INSERT INTO Sabit_Bilgiler (Sb_Ay, Sb_SSKAylikHesapla, Sb_Maas_Katsayisi, "
                                    "Sb_AsgariUcretBrutTutar, Sb_SGKAsgariUcret) VALUES (?, ?, ?, ?, ?)"),
                     {ay, aylik, katsayi, brut, matrah});
  }
  // `ay` selects the month whose set-up is read, while `sonucAyi` is the month number the record
  // carries; 0 means both are the same. Ay is set before the call, so yukle(12, 99) loads December
  // into a record marked 99.
  void yukle(int ay, int sonucAyi = 0) {
    EkDersKaydi.Ay = sonucAyi ? sonucAyi : ay;
    EKDERS_TANIMLARI_DOLDUR(durum().donem, bordro(), ay, EkDersKaydi);
  }
  // Reads straight from the table, so the tests can tell what a load stored apart from what it put
  // in the record. Each row becomes one string with its columns joined by '|', and an empty table
  // gives an empty list.
  QStringList donemSatirlari() const {
    QStringList s;
    for (auto c = bordro().query(QStringLiteral("SELECT * FROM Ekders_Donemleri ORDER BY Ay")); c.next();) {
      QStringList v;
      for (int i = 0; i < c.columnCount(); ++i) v << c.value(i).toString();
      s << v.join(u'|');
    }
    return s;
  }
  // A kind goes into the shared definitions with fixed amounts, which the kinds test expects back:
  // value 140 and rates 5 and 10. The short name is the first three characters, so "Gece" gives
  // "Gec".
  void tanimYaz(int yil, int ay, int kodu, int sira, const QString& tanimi, int edg = 0) {
    sabit().execute(QStringLiteral("INSERT INTO Ekders_Tanimlari (Yil, Ay, Kodu, Sira, Aktif, Tanimi, KisaTanimi, "
                                   "Tipi, Degeri, Kbs_Kodu, Master_Orani, Doktora_Orani, DYK, YuzYuzeEgitim, "
                                   "EgitimeDestekGorevi) VALUES (?, ?, ?, ?, 1, ?, ?, 'P', 140, 'K1', 5, 10, 0, 1, ?)"),
                    {yil, ay, kodu, sira, tanimi, tanimi.left(3), edg});
  }
  // A definition alone does not make a kind load: the month must also list its code here, in the
  // payroll database.
  void koduKullan(int ay, int kodu) {
    bordro().execute(QStringLiteral("INSERT INTO Ekders_Kodlari (Ay, Kodu) VALUES (?, ?)"), {ay, kodu});
  }
};

TEST_F(EkDersTanimlariTest, JanuaryOfA15To14MonthWithoutPeriodReadsTheDefaultsAndWritesNothing) {
  sabitYaz(1, false);
  yukle(1);
  EXPECT_TRUE(EkDersKaydi.SSK15_14Aktif);
  EXPECT_EQ(EkDersKaydi.DonemBaslangici, QDate(2025, 12, 15));
  EXPECT_EQ(EkDersKaydi.DonemBitisi, QDate(2026, 1, 14));
  EXPECT_EQ(EkDersKaydi.GunSayisi, 31);
  // Counted from one: 15 to 31 December are 17 days, so 1 January is day 18, and the 14 January
  // days bring the total to 31.
  EXPECT_EQ(EkDersKaydi.AyBasiGunu, 18);
  EXPECT_EQ(EkDersKaydi.EgitimeDestekGoreviSaat, 5);
  EXPECT_EQ(EkDersKaydi.HesaplamaAyriAyri, 0);
  EXPECT_EQ(EkDersKaydi.EkDersAyriAyriYuvarla, 0);
  EXPECT_EQ(EkDersKaydi.EgitimeDestekGoreviHesapTuru, 0);
  EXPECT_TRUE(donemSatirlari().isEmpty()) << "loading a month writes no period row";
}

TEST_F(EkDersTanimlariTest, LaterMonthOfA15To14InstitutionRunsFromThePreviousMonth) {
  mvx::test::testDonemi().Ay = 7;
  sabitYaz(7, QVariant());  // Null reads as off: the 15th-to-14th month
  yukle(7);
  EXPECT_EQ(EkDersKaydi.DonemBaslangici, QDate(2026, 6, 15));
  EXPECT_EQ(EkDersKaydi.DonemBitisi, QDate(2026, 7, 14));
  // AyBasiGunu counts from one and Gunler from zero, hence the subtraction. 15 to 30 June are 16
  // days, which puts 1 July at index 16.
  EXPECT_EQ(EkDersKaydi.Gunler[EkDersKaydi.AyBasiGunu - 1], QDate(2026, 7, 1));
}

TEST_F(EkDersTanimlariTest, CalendarMonthInstitutionFebruaryOfALeapWorkingYear) {
  // The year comes from the working period, so both the year and the working date move to 2028;
  // February then has 29 days.
  mvx::test::testDonemi().CalismaYili = QStringLiteral("2028");
  mvx::test::testDonemi().CalismaTarihi = QDate(2028, 2, 29);
  mvx::test::testDonemi().Ay = 2;
  sabitYaz(2, true);
  yukle(2);
  EXPECT_FALSE(EkDersKaydi.SSK15_14Aktif);
  EXPECT_EQ(EkDersKaydi.DonemBaslangici, QDate(2028, 2, 1));
  EXPECT_EQ(EkDersKaydi.DonemBitisi, QDate(2028, 2, 29));
  EXPECT_EQ(EkDersKaydi.GunSayisi, 29);
  EXPECT_EQ(EkDersKaydi.AyBasiGunu, 1);
  EXPECT_EQ(EkDersKaydi.GunAdlari[0], "sl");  // 1 February 2028 is a Tuesday
  EXPECT_EQ(EkDersKaydi.HaftaGunleri[0], 2);
  // Weekdays run from 1 for Monday to 7 for Sunday. Index 4 is Saturday 5 February, and index 5 is
  // the Sunday after it.
  EXPECT_EQ(EkDersKaydi.HaftaGunleri[4], 6);
  EXPECT_EQ(EkDersKaydi.GunAdlari[5], "pz");
  EXPECT_EQ(EkDersKaydi.HaftaGunleri[5], 7);
}

TEST_F(EkDersTanimlariTest, InsuranceMonthFollowsTheActiveMonthsConstants) {
  struct Durum_ {
    QVariant aylik;
    // False leaves the month without a constants row. The load then falls back to the calendar
    // month, unlike a row holding Null, which gives the 15th-to-14th month.
    bool satirVar;
    bool beklenen;
  } const durumlar[] = {{true, true, false}, {false, true, true}, {QVariant(), true, true}, {true, false, false}};
  for (const Durum_& d : durumlar) {
    // The cases share one database, so the previous case's row must go first; otherwise the case
    // without a row would still find one.
    bordro().execute(QStringLiteral("DELETE FROM Sabit_Bilgiler"));
    if (d.satirVar) sabitYaz(1, d.aylik);
    // Starting from the opposite value makes the check fail if the load leaves the flag untouched.
    EkDersKaydi.SSK15_14Aktif = !d.beklenen;
    yukle(1);
    EXPECT_EQ(EkDersKaydi.SSK15_14Aktif, d.beklenen) << d.aylik.toString().toStdString() << d.satirVar;
  }
}

TEST_F(EkDersTanimlariTest, ExistingPeriodRowIsReadAsStored) {
  sabitYaz(3, true, 0.1, 1000, 800);
  mvx::test::testDonemi().Ay = 3;
  // No columns are named, so the values depend on the table's column order. All of them differ
  // from the defaults seen for January, which shows that the stored row wins.
  bordro().execute(QStringLiteral("INSERT INTO Ekders_Donemleri VALUES (3, '2026-03-02', '2026-03-27', 1, 1, 6, 1)"));
  yukle(3);
  EXPECT_EQ(EkDersKaydi.DonemBaslangici, QDate(2026, 3, 2));
  EXPECT_EQ(EkDersKaydi.DonemBitisi, QDate(2026, 3, 27));
  EXPECT_EQ(EkDersKaydi.GunSayisi, 26);
  // Zero means that the first of the month is not among the days: this period runs from 2 to 27
  // March, 26 days with both ends counted.
  EXPECT_EQ(EkDersKaydi.AyBasiGunu, 0);
  EXPECT_EQ(EkDersKaydi.HesaplamaAyriAyri, 1);
  EXPECT_EQ(EkDersKaydi.EkDersAyriAyriYuvarla, 1);
  EXPECT_EQ(EkDersKaydi.EgitimeDestekGoreviSaat, 6);
  EXPECT_EQ(EkDersKaydi.EgitimeDestekGoreviHesapTuru, 1);
  EXPECT_EQ(EkDersKaydi.MaasKatsayisi, 0.1);
  EXPECT_EQ(EkDersKaydi.AsgariUcretBrut, Para(1000));
  EXPECT_EQ(EkDersKaydi.AsgariUcretVergiMatrahi, Para(800));
  EXPECT_EQ(donemSatirlari().size(), 1);
}

TEST_F(EkDersTanimlariTest, PeriodDatesThatAreNoDatesOrOutOfOrderOrTooLong) {
  // `gunSayisi` counts both ends. The last case spans 28 + 31 + 30 = 89 days and is cut to 42,
  // while its start date stays as stored.
  struct Durum_ {
    const char* bas;
    const char* bit;
    QDate beklenenBas;
    int gunSayisi;
  } const durumlar[] = {
      {nullptr, "2026-03-20", QDate(2026, 3, 1), 20},   // missing start: the default
      {"yok", "2026-03-10", QDate(2026, 3, 1), 10},     // no date: the default
      {"2026-03-20", "2026-03-05", QDate(2026, 3, 20), 1},  // end before start: the start day
      {"2026-02-01", "2026-04-30", QDate(2026, 2, 1), 42},  // at most 42 days
  };
  sabitYaz(3, true);
  mvx::test::testDonemi().Ay = 3;
  for (const Durum_& d : durumlar) {
    bordro().execute(QStringLiteral("DELETE FROM Ekders_Donemleri"));
    // A null `bas` is bound as Null and not as text, which keeps a missing start apart from one
    // that cannot be read as a date. The columns not named are left to the table.
    bordro().execute(QStringLiteral("INSERT INTO Ekders_Donemleri (Ay, DonemBaslangicTarihi, DonemBitisTarihi) "
                                    "VALUES (3, ?, ?)"),
                     {d.bas ? QVariant(QString::fromLatin1(d.bas)) : QVariant(), QString::fromLatin1(d.bit)});
    yukle(3);
    EXPECT_EQ(EkDersKaydi.DonemBaslangici, d.beklenenBas) << d.bit;
    EXPECT_EQ(EkDersKaydi.GunSayisi, d.gunSayisi) << d.bit;
    // The day list must be cut together with the count, since the two are used side by side.
    EXPECT_EQ(int(EkDersKaydi.Gunler.size()), d.gunSayisi) << d.bit;
  }
}

TEST_F(EkDersTanimlariTest, MonthWithoutConstantsHasZeroCoefficientAndWages) {
  // Non-zero values go in first, so the zeros below prove that the load resets these fields when
  // the month has no constants.
  EkDersKaydi.MaasKatsayisi = 5;
  EkDersKaydi.AsgariUcretBrut = Para(5);
  yukle(4);
  EXPECT_EQ(EkDersKaydi.MaasKatsayisi, 0.0);
  EXPECT_EQ(EkDersKaydi.AsgariUcretBrut, Para());
  EXPECT_EQ(EkDersKaydi.AsgariUcretVergiMatrahi, Para());
}

TEST_F(EkDersTanimlariTest, KindsAreTheMonthsDefinitionsTheInstitutionUsesInOrder) {
  sabitYaz(1, true);
  tanimYaz(2026, 1, 4, 3, QStringLiteral("Gece"));
  tanimYaz(2026, 1, 2, 1, QStringLiteral("Gündüz"));
  tanimYaz(2026, 1, 9, 2, QStringLiteral("Kullanılmayan"));
  tanimYaz(2026, 1, 7, 4, QStringLiteral("Eğitime Destek"), 1);
  tanimYaz(2025, 1, 3, 1, QStringLiteral("Geçen yıl"));
  tanimYaz(2026, 2, 5, 1, QStringLiteral("Şubat"));
  // Each exclusion has its own code: 9 is defined but not used, 3 is used but defined for last
  // year, and 5 is used but defined for February. That leaves 2, 4 and 7, ordered by Sira and not
  // by code or insertion.
  for (int kod : {2, 4, 7, 3, 5}) koduKullan(1, kod);
  {
    // The block ends the QFile's life before yukle runs, so the file is flushed and closed by the
    // time it is read.
    QFile ini(yol(QStringLiteral("EkDersTurleri.INI")));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write("[EkDersTurleriTanim]\r\nGece=Gece Dersi\r\n[EkDersTurleriID]\r\nGece=17\r\nGündüz=9\r\n");
  }
  yukle(1);
  ASSERT_EQ(EkDersKaydi.TurSayisi, 3);
  ASSERT_EQ(EkDersKaydi.Turler.size(), 3u);
  const auto& t = EkDersKaydi.Turler;
  EXPECT_EQ(t[0].Tanimi, "Gündüz");
  EXPECT_EQ(t[1].Tanimi, "Gece");
  EXPECT_EQ(t[2].Tanimi, "Eğitime Destek");
  EXPECT_EQ(t[1].Kodu, 4);
  EXPECT_EQ(t[1].KisaTanimi, "Gec");
  EXPECT_EQ(t[1].Tipi, "P");
  EXPECT_EQ(t[1].Degeri, Para(140));
  EXPECT_EQ(t[1].Kbs_Kodu, "K1");
  EXPECT_EQ(t[1].Master_Orani, Para(5));
  EXPECT_EQ(t[1].Doktora_Orani, Para(10));
  EXPECT_EQ(t[1].YuzYuzeEgitim, 1);
  EXPECT_EQ(t[1].WebTuruAdi, "Gece Dersi");
  EXPECT_EQ(t[1].WebTuruId, "17");
  EXPECT_EQ(t[0].WebTuruAdi, QString()) << "a kind without a web name has no web id either";
  EXPECT_EQ(t[0].WebTuruId, QString());
  // A position counted from one, not a code: the kind marked with `edg` has code 7 but stands
  // third in the list.
  EXPECT_EQ(EkDersKaydi.EgitimeDestekTuru, 3);
  // Every kind starts with one zero per day of the period, so the hour lists have the same length
  // as the day list.
  for (const auto& tur : t) EXPECT_EQ(tur.GunSaatleri, std::vector<int>(std::size_t(EkDersKaydi.GunSayisi), 0));
}

TEST_F(EkDersTanimlariTest, AtMostThirtyKindsAreLoaded) {
  sabitYaz(1, true);
  for (int kod = 1; kod <= 31; ++kod) {
    tanimYaz(2026, 1, kod, kod, QStringLiteral("Tür %1").arg(kod));
    koduKullan(1, kod);
  }
  yukle(1);
  EXPECT_EQ(EkDersKaydi.TurSayisi, 30);
  // Sira equals the code here, so a last code of 30 shows that the kind dropped is the one at the
  // end of the order.
  EXPECT_EQ(EkDersKaydi.Turler.back().Kodu, 30);
}

TEST_F(EkDersTanimlariTest, DecemberPartOfASplitJanuaryKeepsThePeriodAndTakesLastYearsDefinitions) {
  sabitYaz(1, false);
  // A coefficient other than January's 0.09 shows which month's constants the second load took.
  sabitYaz(12, false, 0.08);
  bordro().execute(QStringLiteral("INSERT INTO Ekders_Donemleri VALUES (1, '2025-12-15', '2026-01-14', 1, 0, 5, 0)"));
  tanimYaz(2025, 12, 1, 1, QStringLiteral("Aralık geçen yıl"));
  tanimYaz(2026, 12, 2, 1, QStringLiteral("Aralık bu yıl"));
  // Both December definitions are in use, so the year alone decides between them: with 2026 as the
  // working year, December belongs to 2025.
  koduKullan(12, 1);
  koduKullan(12, 2);
  yukle(1);
  // The January load must come first, because it puts the period into the record. This second load
  // replaces the coefficient and the kinds but keeps those dates.
  yukle(12, 99);
  EXPECT_EQ(EkDersKaydi.Ay, 99);
  EXPECT_EQ(EkDersKaydi.DonemBaslangici, QDate(2025, 12, 15));
  EXPECT_EQ(EkDersKaydi.DonemBitisi, QDate(2026, 1, 14));
  EXPECT_EQ(EkDersKaydi.MaasKatsayisi, 0.08);
  ASSERT_EQ(EkDersKaydi.TurSayisi, 1);
  EXPECT_EQ(EkDersKaydi.Turler[0].Tanimi, "Aralık geçen yıl");
  EXPECT_EQ(donemSatirlari().size(), 1) << "no period row is made for December";
}

TEST_F(EkDersTanimlariTest, DifferencePeriodHasNoExtraLessonPeriod) {
  mvx::test::testDonemi().Ay = 15;
  sabitYaz(15, true);
  // A leftover day count, as if another month had been loaded before; the load has to clear it
  // even though month 15 has no period.
  EkDersKaydi.GunSayisi = 3;
  yukle(15);
  EXPECT_EQ(EkDersKaydi.Ay, 15);
  EXPECT_EQ(EkDersKaydi.GunSayisi, 0);
  EXPECT_TRUE(EkDersKaydi.Gunler.empty());
  EXPECT_TRUE(donemSatirlari().isEmpty());
  EXPECT_TRUE(answers().messages().empty());
}

TEST_F(EkDersTanimlariTest, ADatabaseErrorNamesTheRoutineAndKeepsWhatWasLoaded) {
  sabitYaz(1, true);
  bordro().execute(QStringLiteral("DROP TABLE Ekders_Donemleri"));
  try {
    yukle(1);
    // FAIL() records the failure and returns from the test, so a load that does not throw cannot
    // slip through to the last check.
    FAIL() << "the period table is missing";
  } catch (const IsHatasi& e) {
    EXPECT_EQ(e.rutin(), "EKDERS_TANIMLARI_DOLDUR");
  }
  // The constants are read before the period table, so the coefficient is already in the record
  // when the error is thrown. Swapping those steps in the loader would break this check.
  EXPECT_EQ(EkDersKaydi.MaasKatsayisi, 0.09) << "what was loaded before the failing step stays";
}

}  // namespace
