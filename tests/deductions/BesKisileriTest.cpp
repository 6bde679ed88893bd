// The persons of the private-pension screens: the age rule, the leavers cut-off, the filters and
// the bulk assignment of a company.
#include "support/Fikstur.h"
#include "ListeVerisi.h"

#include "common/durum/Durum.h"
#include "common/Hata.h"
#include "deductions/BesKisileri.h"
#include "deductions/BesSirketleri.h"
#include "engine/ClsGenelParametreler.h"

#include <gtest/gtest.h>

namespace beskisileri_testleri {

using namespace BesKisileri;

class BesKisileriTesti : public listetest::ListeTesti {
 protected:
  // Keeps the order in which Kisiler returns the persons, so comparing with a list checks the
  // order as well as the choice.
  QList<int> numaralar(const Filtre& f, const Donem& d) const {
    QList<int> l;
    for (const Kisi& k : Kisiler(d, f, QStringLiteral("test"))) l << k.siraNo;
    return l;
  }
  QList<int> numaralar(const Filtre& f) const { return numaralar(f, durum().donem); }
  // The period of `ay` of `yil` on the fixture's databases, with or without the monthly
  // insurance month.
  Donem donem(int yil, int ay, bool aylik) const {
    // Works on a copy of the period and gives it a parameter object of its own. Setting the flag
    // on the shared object instead would change the period the rest of the fixture uses.
    Donem d = durum().donem;
    d.CalismaYili = QString::number(yil);
    d.Ay = ay;
    auto p = std::make_shared<ClsGenelParametreler>();
    p->AYLIK_HESAPLAMA_YAP = aylik;
    d.GenelParametreler = p;
    return d;
  }
  // Reads the stored code straight from the table, not through Kisiler, so the save is checked
  // independently of the listing. The month matters because a person has one row per month.
  QString bes(int no, int ay = kAy) const {
    return durum().BordroDb.lookup(QStringLiteral("SELECT Per_BES_Sirketi FROM Personel_Genel WHERE Per_Sira_No = ? "
                                                  "AND Per_Ay = ?"),
                                   {no, ay})
        .toString();
  }
};

TEST_F(BesKisileriTesti, AgeIsTheYearsCompletedByTheMonthBeforeTheActiveMonth) {
  struct Durum {
    const char* ad;
    QDate dogum;
    int yil, ay;
    int yas;
  };
  // With March 2026 active the reference is February 2026: a birth in February 1981 gives 45, one
  // on 1 March 1981 still 44. In January 2026 the reference is December 2025, so 31 December 1981
  // gives 2025 - 1981 = 44. The day plays no part, as the reference is only a year and a month. A
  // missing date gives 0.
  const Durum durumlar[] = {
      {"birthday last month counted", QDate(1981, 2, 10), 2026, 3, 45},
      {"birthday in the active month not yet", QDate(1981, 3, 1), 2026, 3, 44},
      {"birthday later in the year", QDate(1981, 11, 30), 2026, 3, 44},
      {"January looks at December of last year", QDate(1981, 12, 31), 2026, 1, 44},
      {"January: a December birthday of last year", QDate(1980, 12, 1), 2026, 1, 45},
      {"no birth date", QDate(), 2026, 3, 0},
  };
  for (const Durum& d : durumlar) {
    SCOPED_TRACE(d.ad);
    const auto [refYil, refAy] = YasReferansi(d.yil, d.ay);
    EXPECT_EQ(Yas(d.dogum, refYil, refAy), d.yas);
  }
  EXPECT_EQ(YasReferansi(2026, 1), (std::pair<int, int>{2025, 12}));
  EXPECT_EQ(YasReferansi(2026, 7), (std::pair<int, int>{2026, 6}));
}

TEST_F(BesKisileriTesti, LeaversBeforeTheCutOffAreHiddenOnTheCutOffKept) {
  struct Durum {
    const char* ad;
    int yil, ay;
    bool aylik;
    QDate sinir;
  };
  // With the monthly setting the cut-off is the first day of the active month; otherwise it is the
  // 15th of the month before, which for January falls in December of the previous year.
  const Durum durumlar[] = {
      {"March 2024, monthly", 2024, 3, true, QDate(2024, 3, 1)},
      {"January 2024, from the 15th", 2024, 1, false, QDate(2023, 12, 15)},
      {"March 2024, from the 15th", 2024, 3, false, QDate(2024, 2, 15)},
  };
  for (const Durum& d : durumlar) {
    SCOPED_TRACE(d.ad);
    // Emptied for each case, because the same four person numbers are entered again.
    mvx::test::Fikstur(durum().BordroDb).execute(QStringLiteral("DELETE FROM Personel_Genel"));
    // Person 1 left exactly on the cut-off and stays; person 2 left one day earlier and is the
    // only one hidden. Person 3 is a leaver without a date and stays, as there is nothing to
    // compare. Person 4 has an older date but status 01, so the cut-off does not apply. The status
    // may be followed by text, as in "02 NAKİL".
    kisiEkle(1, QStringLiteral("ÜÇÜNCÜ"), QStringLiteral("GÜNÜNDE"),
             {{"Per_Kadro_Durumu", QStringLiteral("02 NAKİL")}, {"Per_Islem_Tarihi", d.sinir}}, d.ay);
    kisiEkle(2, QStringLiteral("BİR"), QStringLiteral("GÜN ÖNCE"),
             {{"Per_Kadro_Durumu", QStringLiteral("05")}, {"Per_Islem_Tarihi", d.sinir.addDays(-1)}}, d.ay);
    kisiEkle(3, QStringLiteral("TARİHSİZ"), QStringLiteral("AYRILAN"), {{"Per_Kadro_Durumu", QStringLiteral("03")}},
             d.ay);
    kisiEkle(4, QStringLiteral("GİRİŞ"), QStringLiteral("YAPAN"),
             {{"Per_Kadro_Durumu", QStringLiteral("01")}, {"Per_Islem_Tarihi", d.sinir.addDays(-30)}}, d.ay);
    Filtre f;
    EXPECT_EQ(numaralar(f, donem(d.yil, d.ay, d.aylik)), (QList<int>{1, 2, 3, 4})) << "unticked, leavers are shown";
    f.ayrilanlarGizli = true;
    EXPECT_EQ(numaralar(f, donem(d.yil, d.ay, d.aylik)), (QList<int>{1, 3, 4}));
  }
}

TEST_F(BesKisileriTesti, TheFiltersChooseByCompanyAndAge) {
  kisiEkle(1, QStringLiteral("ŞİRKETLİ"), QStringLiteral("GENÇ"), {{"Per_BES_Sirketi", 4}, {"Per_Dogum_Tarihi", QDate(1990, 5, 5)}});
  kisiEkle(2, QStringLiteral("ŞİRKETSİZ"), QStringLiteral("YAŞLI"), {{"Per_Dogum_Tarihi", QDate(1970, 5, 5)}});
  kisiEkle(3, QStringLiteral("BOŞ"), QStringLiteral("KOD"), {{"Per_BES_Sirketi", QVariant()}});
  // Code 77 is not among the default companies, and a birth in February 1981 makes this person
  // exactly 45 in the active month, the edge of the age filter.
  kisiEkle(4, QStringLiteral("ŞİRKETİ"), QStringLiteral("BİLİNMEYEN"), {{"Per_BES_Sirketi", 77}, {"Per_Dogum_Tarihi", QDate(1981, 2, 1)}});
  BesSirketleri::VarsayilanlariYukle(durum().SabitDb);

  Filtre f;
  const QList<Kisi> hepsi = Kisiler(durum().donem, f, QStringLiteral("test"));
  ASSERT_EQ(hepsi.size(), 4);
  EXPECT_EQ(hepsi[0].sirketAdi, "Anadolu Hayat Emeklilik A.Ş.");
  EXPECT_EQ(hepsi[0].yas, 35);
  EXPECT_EQ(hepsi[0].tcKimlikNo, "10000000001");
  EXPECT_EQ(hepsi[2].yas, 0) << "no birth date";
  EXPECT_EQ(hepsi[3].sirketAdi, "") << "a code without a company shows no name";
  f.bes = BesDurumu::Olanlar;
  // The code decides, not the name: person 4 counts as having a company although none is found for
  // 77.
  EXPECT_EQ(numaralar(f), (QList<int>{1, 4}));
  f.bes = BesDurumu::Olmayanlar;
  EXPECT_EQ(numaralar(f), (QList<int>{2, 3})) << "an empty code counts as none";
  f.bes = BesDurumu::Hepsi;
  f.sadece45Alti = true;
  // The limit is strict: person 2 (55) and person 4 (45) drop out, person 1 (35) stays, and person
  // 3 stays because a missing birth date gives age 0.
  EXPECT_EQ(numaralar(f), (QList<int>{1, 3})) << "45 and over hidden; without a birth date 0 years old";
}

TEST_F(BesKisileriTesti, TheBulkSaveWritesTheTickedPersonsOfTheMonthOnlyAndAllOrNothing) {
  // Both months start with the same company, so a save that forgot the month would show in
  // February.
  for (int ay : {2, 3}) {
    kisiEkle(1, QStringLiteral("ALİ"), QStringLiteral("AK"), {{"Per_BES_Sirketi", 2}}, ay);
    kisiEkle(2, QStringLiteral("VELİ"), QStringLiteral("BAŞ"), {{"Per_BES_Sirketi", 2}}, ay);
  }
  // Person 9 has no row in the month: passed over and named. A company code 0 (the empty item)
  // removes it.
  const KayitSonucu sonuc = Kaydet(durum().donem, {{1, 5, {}, "ALİ AK"}, {2, 0, {}, "VELİ BAŞ"}, {9, 5, {}, "CAN ER"}});
  // Removing a company counts as a write, so persons 1 and 2 make 2; person 9 is reported and does
  // not stop the others.
  EXPECT_EQ(sonuc.yazilan, 2);
  EXPECT_EQ(sonuc.yazilamayanlar, QStringList{"9 - CAN ER: bu ayda artık kayıtlı değil"});
  EXPECT_EQ(bes(1), "5");
  EXPECT_EQ(bes(2), "0");
  EXPECT_EQ(bes(1, 2), "2") << "other months keep their company";
  EXPECT_EQ(bes(2, 2), "2");

  // A write that fails leaves every person as they were.
  durum().BordroDb.execute(QStringLiteral(
      "CREATE TRIGGER dur BEFORE UPDATE ON Personel_Genel WHEN NEW.Per_Sira_No = 2 BEGIN SELECT RAISE(ABORT, 'dur'); END"));
  // The trigger refuses only person 2, who is listed after person 1. If the first update were kept
  // when the second fails, person 1 would show 7 below instead of 5. The database error reaches
  // the caller as IsHatasi.
  EXPECT_THROW(Kaydet(durum().donem, {{1, 7, {}, "ALİ AK"}, {2, 7, {}, "VELİ BAŞ"}}), IsHatasi);
  EXPECT_EQ(bes(1), "5");
  EXPECT_EQ(bes(2), "0");
}

}  // namespace beskisileri_testleri
