// The run database: the selections, the copies of the payroll data with the promotion adjustment,
// the one-value table TBLDIGER and the single values of the field-number space.

#include <QFile>
#include <gtest/gtest.h>

#include "CalismaOrtami.h"
#include "support/Fikstur.h"
#include "designer/DizaynKayitlari.h"
#include "designer/DizaynOrnekleri.h"
#include "platform/db/Schema.h"
#include "support/SatirEkle.h"
#include "support/TestDonemi.h"

namespace {

using namespace Dizayn::Calisma;
namespace ornek = mvx::test::dizayn;

// Each test fills the payroll database through the fixture, builds a request with istek, lets
// calistir produce a run database and queries that copy through calisma(). The first tests check
// which rows the request lets into the copy and how keys and promoted persons are rewritten on the
// way. The later ones check the one-value table TBLDIGER, the single values a finished run hands
// out by field number, and a run that stops on a missing table. Rows must be in the payroll
// database before calistir, since the checks read what the run copied.
class CalismaVeritabaniTesti : public mvx::test::CalismaOrtami {
 protected:
  // Adds difference periods under month 1 only. The run takes the kind and the month index from
  // the rows' difference months, so the order of the arguments carries no meaning.
  void farklar(std::initializer_list<int> farkAylari) {
    for (int f : farkAylari)
      bordro().execute(QStringLiteral("INSERT INTO Sabit_Fark_Bilgileri (Sb_Ay, Sb_Fark_Ay, Sb_Fark_Aciklama) VALUES (1, ?, ?)"),
                       {f, QStringLiteral("Fark %1").arg(f)});
  }
};

// Difference periods 2 and 5 become kinds 9 and 10, and period 5 gets month index 12 + 5 = 17. The
// request names person 7 and the pair {10, 17}, so of the six result rows only his row of month 17
// may reach TBLFARK: 14 is a period not chosen and person 8 is not in the list.
TEST_F(CalismaVeritabaniTesti, ADifferencePeriodIsCopiedForItsMonthIndexOnly) {
  farklar({2, 5});
  kisi(7, QStringLiteral("Ali"), QStringLiteral("Kaya"));
  kisi(8, QStringLiteral("Ayşe"), QStringLiteral("Kaya"));
  // Both persons get rows in all three months, so a copy that filtered by person alone or by month
  // alone would bring extra rows and fail below.
  for (int ay : {1, 14, 17}) {
    sonuc(7, {{QStringLiteral("Per_Tutar"), 100 * ay}}, ay);
    sonuc(8, {{QStringLiteral("Per_Tutar"), 100 * ay}}, ay);
  }
  const QList<FarkDonemi> f = FarkDonemleriOku(bordro(), 1);
  ASSERT_EQ(f.size(), 2);
  EXPECT_EQ(f[1].bytMaasTip, 10);
  EXPECT_EQ(f[1].ayIndeksi(), 17);
  dizaynDetay(1, {1001});
  calistir(istek(1, {7}, {{1, 0}, {10, 17}}));
  // The 0 stands for the ordinary salary of the request's first pair, the 17 for the chosen
  // difference period.
  EXPECT_EQ(satirlar(QStringLiteral("SELECT bytFarkAyi FROM TBLTMPSECILENFARKLAR ORDER BY 1")),
            (QList<QVariantList>{{0}, {17}}));
  EXPECT_EQ(satirlar(QStringLiteral("SELECT Per_Sira_No, Per_Ay FROM TBLFARK")), (QList<QVariantList>{{7, 17}}));
  // The promotion table is left out when kind 3 is not requested, while the extra-lesson table is
  // there even without kinds 4 and 5. Queries on the run database must allow for that.
  EXPECT_FALSE(mvx::db::tableExists(calisma(), QStringLiteral("Personel_Terfii")));
  EXPECT_TRUE(mvx::db::tableExists(calisma(), QStringLiteral("Personel_EkDers")));
  EXPECT_EQ(deger(QStringLiteral("SELECT count(*) FROM Personel_Genel")).toInt(), 1);
}

// Null and 11 get no kind and leave no gap in the numbering. The remaining months are numbered
// from 9 upwards in month order, not in the order of insertion: 3 was inserted before 1, yet 1
// becomes kind 9 and 3 becomes kind 10.
TEST_F(CalismaVeritabaniTesti, DifferencePeriodsWithoutAValidNumberAreSkippedInOneNumbering) {
  bordro().execute(QStringLiteral("INSERT INTO Sabit_Fark_Bilgileri (Sb_Ay, Sb_Fark_Ay) VALUES (1, NULL), (1, 3), (1, 11), (1, 1)"));
  const QList<FarkDonemi> f = FarkDonemleriOku(bordro(), 1);
  ASSERT_EQ(f.size(), 2);
  EXPECT_EQ((std::pair(f[0].bytMaasTip, f[0].farkAy)), std::pair(9, 1));
  EXPECT_EQ((std::pair(f[1].bytMaasTip, f[1].farkAy)), std::pair(10, 3));
}

// The copy replaces Sb_Key by the rank of Sb_Baslangic. Here key 1 starts at 18000 and becomes 3,
// key 2 starts at 0 and becomes 1, key 3 starts at 8000 and becomes 2, so a bracket can be
// addressed by its position whatever key it was stored under.
TEST_F(CalismaVeritabaniTesti, TaxBracketsAreRankedByTheirLowerBound) {
  bordro().execute(QStringLiteral("DELETE FROM Sabit_Gelir_Vergisi_Dilimleri WHERE Sb_Ay = 1"));
  for (const auto& [key, bas] : {std::pair(1, 18000), std::pair(2, 0), std::pair(3, 8000)})
    bordro().execute(QStringLiteral("INSERT INTO Sabit_Gelir_Vergisi_Dilimleri (Sb_Ay, Sb_Key, Sb_Baslangic, Sb_Bitis, Sb_Yuzde) "
                                    "VALUES (1, ?, ?, 0, 15)"),
                     {key, bas});
  dizaynDetay(1, {1001});
  // An empty person list is a valid request: the month's constants are copied all the same.
  calistir(istek(1, {}));
  EXPECT_EQ(satirlar(QStringLiteral("SELECT Sb_Baslangic, Sb_Key FROM Sabit_Gelir_Vergisi_Dilimleri ORDER BY Sb_Key")),
            (QList<QVariantList>{{0.0, 1}, {8000.0, 2}, {18000.0, 3}}));
}

// The code decides which columns of Personel_Genel take the new values. K changes only the
// seniority year (5 to 6), H the grade columns, the Muktesep columns and the seniority year, E
// only the Muktesep columns. Person 4 has Per_MaastaHesapla false, so his row stays as it was.
TEST_F(CalismaVeritabaniTesti, APromotionTheSalaryCountsChangesTheCopyByItsCode) {
  const struct {
    int no;
    const char* kod;
    bool maasta;
  } kisiler[] = {{1, "K", true}, {2, "H", true}, {3, "E", true}, {4, "T", false}};
  for (const auto& k : kisiler) {
    kisi(k.no, QStringLiteral("A"), QStringLiteral("B"),
         {{QStringLiteral("Per_TerfiOldu"), 1}, {QStringLiteral("Per_Derece"), 9}, {QStringLiteral("Per_Kademe"), 1},
          {QStringLiteral("Per_Gosterge"), 100}, {QStringLiteral("Per_EkGosterge"), 0}, {QStringLiteral("Per_Muktesep_Derece"), 9},
          {QStringLiteral("Per_Muktesep_Kademe"), 1}, {QStringLiteral("Per_Muktesep_Gos"), 100},
          {QStringLiteral("Per_Muktesep_EkGos"), 0}, {QStringLiteral("Per_KidemYili"), 5}});
    // The new values all differ from the old ones, so a column changed under the wrong code shows
    // up. The one Null, Per_YEmekli_Ekgosterge, must come out as 0 in the copy and not as Null.
    mvx::test::tabloyaSatirEkle(bordro(), QStringLiteral("Personel_Terfi_Bilgileri"),
                                {{QStringLiteral("Per_Sira_No"), k.no}, {QStringLiteral("Per_Terfi_Kodu"), QLatin1String(k.kod)},
                                 {QStringLiteral("Per_MaastaHesapla"), k.maasta}, {QStringLiteral("Per_YDerece"), 8},
                                 {QStringLiteral("Per_YKademe"), 2}, {QStringLiteral("Per_YGosterge"), 200},
                                 {QStringLiteral("Per_YEkgosterge"), 50}, {QStringLiteral("Per_YEmekli_Derece"), 7},
                                 {QStringLiteral("Per_YEmekli_Kademe"), 3}, {QStringLiteral("Per_YEmekli_Gosterge"), 300},
                                 {QStringLiteral("Per_YEmekli_Ekgosterge"), QVariant()}, {QStringLiteral("Per_YKidemYili"), 6}});
  }
  dizaynDetay(1, {1001});
  calistir(istek(1, {1, 2, 3, 4}));
  EXPECT_EQ(satirlar(QStringLiteral("SELECT Per_Sira_No, Per_Derece, Per_Kademe, Per_Gosterge, Per_EkGosterge, Per_Muktesep_Derece, "
                                    "Per_Muktesep_Kademe, Per_Muktesep_Gos, Per_Muktesep_EkGos, Per_KidemYili FROM Personel_Genel "
                                    "ORDER BY Per_Sira_No")),
            (QList<QVariantList>{{1, 9, 1, 100.0, 0.0, 9, 1, 100, 0, 6},
                                 {2, 8, 2, 200.0, 50.0, 7, 3, 300, 0, 6},
                                 {3, 9, 1, 100.0, 0.0, 7, 3, 300, 0, 5},
                                 {4, 9, 1, 100.0, 0.0, 9, 1, 100, 0, 5}}));
  // The payroll database is never changed.
  EXPECT_EQ(bordro().lookup(QStringLiteral("SELECT Per_KidemYili FROM Personel_Genel WHERE Per_Sira_No = 1")).toInt(), 5);
}

// Dates are stored as text, once as yyyyMMdd and then split into day, month, year and month name.
// The run month is represented by its 15th day, here 20260215.
TEST_F(CalismaVeritabaniTesti, TheOneValueTableHoldsTheReportDateAndTheWeekdaysOfTheMonth) {
  dizaynDetay(1, {1001});
  RaporIstegi i = istek(1, {});
  i.donem.ay = 2;
  i.secenekler.raporTarihi = QDate(2026, 3, 5);
  calistir(i);
  const QVariantList d = satirlar(QStringLiteral("SELECT fld5001, fld5002, fld5003, fld5004, fld5005, fld5006, fld5007, fld5008, "
                                                 "fld5009, fld5010, fld5011, fld5012, fld5013, fld5040, fld5041, fld5042, fld5043, "
                                                 "fld5044, fld5074 FROM TBLDIGER"))
                             .value(0);
  // The fields from 5013 on hold the weekdays of days 1 to 31 of February 2026: 5013 is Sunday the
  // 1st, 5040 Saturday the 28th, and 5041 to 5043 are empty because those days do not exist. The
  // fields from 5044 on do the same for March, from Sunday the 1st to Tuesday the 31st in 5074.
  EXPECT_EQ(d, (QVariantList{"0", "0", "20260305", "05", "03", "2026", "Mart", "20260215", "15", "02", "2026", "Şubat",
                             "Pazar", "Cumartesi", "", "", "", "Pazar", "Salı"}));
  // Month index 14 is no calendar month. The number itself is still written, but the month name
  // and the weekdays stay empty instead of stopping the run.
  mvx::test::Fikstur(bordro()).execute(QStringLiteral("INSERT INTO Sabit_Bilgiler (Sb_Ay) VALUES (14)"));
  i = istek(1, {});
  i.donem.ay = 14;
  calistir(i);
  EXPECT_EQ(satirlar(QStringLiteral("SELECT fld5010, fld5012, fld5013, fld5043 FROM TBLDIGER")).value(0),
            (QVariantList{"14", "", "", ""}));
}

TEST_F(CalismaVeritabaniTesti, ASingleValueIsZeroForANumberAndEmptyForATextAndNeverAPersonsValue) {
  bordro().execute(QStringLiteral("UPDATE Sabit_Bilgiler SET Sb_Kurum_Il = NULL, Sb_Tahakkuk_Adi = 'Veli' WHERE Sb_Ay = 1"));
  // The type given here (0 number, 1 text) decides which empty value a field falls back to: 0.0 or
  // an empty text.
  rapor().execute(QStringLiteral("INSERT INTO TBLSAHATANIM (txtKey, txtAciklama, lngSahaNo, bytTip) VALUES "
                                 "('901', 'a', 300, 0), ('902', 'b', 3, 1), ('903', 'c', 8, 1), ('904', 'd', 1010, 0), "
                                 "('905', 'e', 230, 0), ('906', 'f', 7000, 1)"));
  kisi(1, QStringLiteral("Ali"), QStringLiteral("Kaya"), {{QStringLiteral("Per_Derece"), 5}});
  dizaynDetay(1, {1001});
  const RaporIstegi i = istek(1, {1});
  // The run is driven directly instead of through calistir, because SahaDegeriGetir is asked on
  // the run object itself and only after Calistir has finished.
  Dizayn::Calisma::RaporCalismasi r(i, QStringLiteral("sahaDegeri"));
  r.Calistir();
  EXPECT_EQ(r.SahaDegeriGetir(300), QVariant(0.0));      // a Null number column
  EXPECT_EQ(r.SahaDegeriGetir(3), QVariant(QString()));   // a Null text column
  EXPECT_EQ(r.SahaDegeriGetir(8), QVariant(QStringLiteral("Veli")));
  EXPECT_EQ(r.SahaDegeriGetir(1010), QVariant(0.0));     // per person: no single value
  EXPECT_EQ(r.SahaDegeriGetir(230), QVariant(0.0));      // in a range, without a column
  EXPECT_EQ(r.SahaDegeriGetir(7000), QVariant(QString()));  // of no range
}

// A run that cannot find a payroll table must end in a CalismaHatasi that carries the stage and
// the table's name, and must leave both payroll files byte for byte as they were.
TEST_F(CalismaVeritabaniTesti, AMissingPayrollTableIsNamedAndThePayrollFilesKeepTheirContent) {
  kisi(1, QStringLiteral("Ali"), QStringLiteral("Kaya"));
  mvx::test::Fikstur(bordro()).execute(QStringLiteral("DROP TABLE Personel_Icra"));
  const Dizayn::Calisma::RaporIstegi i = istek(1, {1});  // the persons as listed, before the files are closed
  // Both connections are closed before the files are read, so the bytes kept for comparison are
  // not those of a file the test itself still holds open.
  mvx::test::testDonemi().BordroDb.close();
  mvx::test::testDonemi().SabitDb.close();
  QFile b(bordroYolu()), s(yol(QStringLiteral("SABIT.MDB")));
  ASSERT_TRUE(b.open(QIODevice::ReadOnly));
  ASSERT_TRUE(s.open(QIODevice::ReadOnly));
  const QByteArray bordroOnce = b.readAll(), sabitOnce = s.readAll();
  b.close();
  s.close();
  dizaynDetay(1, {1001});
  try {
    calistir(i);
    // FAIL leaves the test function at once, so the comparison of the files below is reached only
    // through the handler.
    FAIL() << "the run went through";
  } catch (const CalismaHatasi& e) {
    EXPECT_EQ(e.asama(), QStringLiteral("Bordro tabloları"));
    EXPECT_TRUE(e.aciklama().contains(QStringLiteral("Personel_Icra tablosu bulunamadı"))) << e.aciklama().toStdString();
  }
  ASSERT_TRUE(b.open(QIODevice::ReadOnly));
  ASSERT_TRUE(s.open(QIODevice::ReadOnly));
  EXPECT_EQ(b.readAll(), bordroOnce);
  EXPECT_EQ(s.readAll(), sabitOnce);
}

}  // namespace
