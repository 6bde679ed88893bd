// Cancelling results: the rows of the kinds chosen for the persons given, counted first and then
// deleted in one unit of work, with the promotion marks cleared where both are set, promotion
// rows of the working year only, and nothing deleted when one statement fails.

#include "support/Fikstur.h"
#include "platform/db/Schema.h"
#include <gtest/gtest.h>

#include "HesapVerisi.h"
#include "runs/HesapIptali.h"

using namespace runstest;

namespace {

// Each of persons 1, 2 and 3 gets the same four old results: month kAy, months 13 and 14, and one
// row in Personel_Kistel. Persons 1 and 2 are the ones cancelled in most tests; person 3 is the
// control whose rows must survive.
class IptalTesti : public HesapTesti {
 protected:
  void SetUp() override {
    HesapTesti::SetUp();
    for (int no : {1, 2, 3}) {
      memur(no);
      eskiSonuc(no, kAy, "1");
      eskiSonuc(no, kAy, "1", QStringLiteral("Personel_Kistel"));
      eskiSonuc(no, 13, "1");
      eskiSonuc(no, 14, "1");
    }
    // Person 1 carries both promotion marks, person 2 only one.
    mvx::test::Fikstur(bordro()).execute(QStringLiteral("UPDATE Personel_Genel SET Per_TerfiOldu = 1, Per_TerfiMaastaYapildi = 1, "
                                    "Per_SonTerfiTuru = 'K', Per_SonFiiliDerece = 2, Per_SonKidemYili = 5 WHERE Per_Sira_No = 1"));
    // The second mark is 0 here, so this person must never add to terfiIsareti, although
    // Per_TerfiOldu is set.
    mvx::test::Fikstur(bordro()).execute(QStringLiteral("UPDATE Personel_Genel SET Per_TerfiOldu = 1, Per_TerfiMaastaYapildi = 0 WHERE Per_Sira_No = 2"));
    // SQLite refuses to add a column that exists already, so the schema is asked first.
    if (!mvx::db::columnExists(bordro(), QStringLiteral("Personel_Terfii"), QStringLiteral("Per_Yil")))
      bordro().execute(QStringLiteral("ALTER TABLE Personel_Terfii ADD COLUMN Per_Yil SHORT"));
    // Two rows alike in person and month, differing in the year alone: a condition without the
    // year would count 2 where the cases expect 1.
    for (int yil : {2025, 2026}) satir(bordro(), QStringLiteral("Personel_Terfii"), {{"Per_Sira_No", 1}, {"Per_Ay", kAy}, {"Per_Yil", yil}});
    satir(bordro(), QStringLiteral("Ekders_Hesaplari"), {{"Per_Sira_No", 1}, {"Per_Ay", kAy}});
    // A row of another month for the same person. It must not be counted, so the extra-lesson
    // cases expect 1 and not 2.
    satir(bordro(), QStringLiteral("Ekders_Hesaplari"), {{"Per_Sira_No", 1}, {"Per_Ay", 99}});
    satir(bordro(), QStringLiteral("Ekders_Detaylari"), {{"Per_Sira_No", 1}, {"Per_Ay", kAy}, {"Kodu", 1}});
    // Together with the Ekders_Detaylari row above, this makes the 2 that the EkDersSaatleri case
    // expects.
    satir(bordro(), QStringLiteral("Ekders_Saatleri"),
          {{"Per_Sira_No", 1}, {"Per_Ay", kAy}, {"Kodu", 1}, {"Tarih", QDate(2026, 3, 2)}});
  }
};

// One choice of kinds with the figures it must give. The same `beklenen` is held against the count
// before the run and against what the run reports as deleted.
struct SecimDurumu {
  const char* ad;
  HesapIptali::Secim secim;
  HesapIptali::Sayilar beklenen;  // for persons 1 and 2
};
// WithParamInterface is used and not TestWithParam, because the fixture already brings in
// ::testing::Test and a second copy of that base would make the class ambiguous.
class IptalTuru : public IptalTesti, public ::testing::WithParamInterface<SecimDurumu> {};

// The month is fixed at 3 and has to agree with kAy, under which the fixture stores its rows. The
// difference months are given apart from it, in `farklar`.
HesapIptali::Secim secim(bool normal, bool kistel, QList<int> farklar, bool terfi, bool ekders, bool saatler) {
  HesapIptali::Secim s;
  s.ay = 3;
  s.normal = normal;
  s.kistel = kistel;
  s.farkAylari = farklar;
  s.terfi = terfi;
  s.ekders = ekders;
  s.ekdersSaatleri = saatler;
  return s;
}
// The arguments follow the order normal, kistel, fark, terfi, ekders, ekdersSaati, terfiIsareti;
// all are qint64, so a swapped pair would compile unnoticed.
HesapIptali::Sayilar sayilar(qint64 n, qint64 k, qint64 f, qint64 t, qint64 e, qint64 s, qint64 i) {
  HesapIptali::Sayilar x;
  x.normal = n, x.kistel = k, x.fark = f, x.terfi = t, x.ekders = e, x.ekdersSaati = s, x.terfiIsareti = i;
  return x;
}

TEST_P(IptalTuru, TheCountAskedIsWhatGoes) {
  const QList<qint32> kisiler{1, 2};
  const HesapIptali::Sayilar sayi = HesapIptali::Say(durum().donem, GetParam().secim, kisiler);
  EXPECT_EQ(sayi, GetParam().beklenen);
  mvx::liste::KayitliIlerleme ilerleme;
  const HesapIptali::Sayilar silinen =
      HesapIptali::IptalEt(durum().donem, GetParam().secim, Numaralama::Yukle(durum().BordroDb), kisiler, ilerleme, {QStringLiteral("A"), QStringLiteral("B")});
  EXPECT_EQ(silinen, GetParam().beklenen);
  // Counting again with the same choice must find nothing, which ties the conditions of the count
  // to those of the delete.
  EXPECT_EQ(HesapIptali::Say(durum().donem, GetParam().secim, kisiler).hesap(), 0);
  // Person 3 was not ticked: every row of theirs stays.
  EXPECT_EQ(say(QStringLiteral("SELECT count(*) FROM Personel_Aylik_Hesap WHERE Per_Sira_No = 3")), 3);
  // Month kAy, 13 and 14 make the three rows checked above; the Personel_Kistel row is in a table
  // of its own and needs its own check.
  EXPECT_EQ(say(QStringLiteral("SELECT count(*) FROM Personel_Kistel WHERE Per_Sira_No = 3")), 1);
  EXPECT_EQ(ilerleme.kisiMetni, QString()) << "the bar is cleared at the end";
}

// The normal case finds one row for each of two persons and one pair of marks, person 1's. Two
// difference months for two persons make 2 x 2 = 4. The kistel and difference cases leave the
// marks alone, while the promotion case clears them too. Ticking the hours without the extra
// lessons selects nothing, so its figures are all 0.
INSTANTIATE_TEST_SUITE_P(
    Turler, IptalTuru,
    ::testing::Values(SecimDurumu{"Normal", secim(true, false, {}, false, false, false), sayilar(2, 0, 0, 0, 0, 0, 1)},
                      SecimDurumu{"KistelYalniz", secim(false, true, {}, false, false, false), sayilar(0, 2, 0, 0, 0, 0, 0)},
                      SecimDurumu{"BirFark", secim(false, false, {14}, false, false, false), sayilar(0, 0, 2, 0, 0, 0, 0)},
                      SecimDurumu{"IkiFark", secim(false, false, {13, 14}, false, false, false), sayilar(0, 0, 4, 0, 0, 0, 0)},
                      SecimDurumu{"TerfiYilinin", secim(false, false, {}, true, false, false), sayilar(0, 0, 0, 1, 0, 0, 1)},
                      SecimDurumu{"EkDers", secim(false, false, {}, false, true, false), sayilar(0, 0, 0, 0, 1, 0, 0)},
                      SecimDurumu{"EkDersSaatleri", secim(false, false, {}, false, true, true), sayilar(0, 0, 0, 0, 1, 2, 0)},
                      SecimDurumu{"SaatlerYalniz", secim(false, false, {}, false, false, true), sayilar(0, 0, 0, 0, 0, 0, 0)}),
    [](const auto& i) { return std::string(i.param.ad); });

TEST_F(IptalTesti, ClearingThePromotionMarksNeedsBothAndLeavesTheGrades) {
  mvx::liste::KayitliIlerleme ilerleme;
  HesapIptali::IptalEt(durum().donem, secim(true, false, {}, false, false, false), Numaralama::Yukle(durum().BordroDb), {1, 2}, ilerleme);
  // Ordered by number, so the first row read is person 1 with both marks and the second is person
  // 2 with one.
  mvx::db::Cursor c = bordro().query(QStringLiteral("SELECT Per_TerfiOldu, Per_TerfiMaastaYapildi, Per_SonTerfiTuru, "
                                                    "Per_SonFiiliDerece, Per_SonKidemYili, Per_Derece FROM Personel_Genel "
                                                    "WHERE Per_Ay = 3 ORDER BY Per_Sira_No"));
  ASSERT_TRUE(c.next());
  EXPECT_EQ(c.value(0).toInt(), 0);
  EXPECT_EQ(c.value(1).toInt(), 0);
  // The fixture stored 'K', 2 and 5 in the three Per_Son fields. A NULL also passes these checks,
  // since it reads as an empty text or as 0.
  EXPECT_EQ(c.value(2).toString(), "");
  EXPECT_EQ(c.value(3).toInt(), 0);
  EXPECT_EQ(c.value(4).toInt(), 0);
  EXPECT_EQ(c.value(5).toInt(), 1) << "the grade is not touched";
  ASSERT_TRUE(c.next());
  EXPECT_EQ(c.value(0).toInt(), 1) << "one mark only: left as it is";
}

// With the last argument true, the empty list of persons means the whole month and not nobody.
// Three persons with one row each in month 14 give 3, and month 13 keeps its three rows.
TEST_F(IptalTesti, EveryPersonsRowsOfTheMonthGoWhenAllAreAsked) {
  HesapIptali::Secim s;
  s.ay = 14;
  s.farkAylari = {14};
  EXPECT_EQ(HesapIptali::Say(durum().donem, s, {}, true).hesap(), 3);
  mvx::liste::KayitliIlerleme ilerleme;
  EXPECT_EQ(HesapIptali::IptalEt(durum().donem, s, {}, {}, ilerleme, {}, true).fark, 3);
  EXPECT_EQ(say(QStringLiteral("SELECT count(*) FROM Personel_Aylik_Hesap WHERE Per_Ay = 14")), 0);
  EXPECT_EQ(say(QStringLiteral("SELECT count(*) FROM Personel_Aylik_Hesap WHERE Per_Ay = 13")), 3);
}

TEST_F(IptalTesti, AFailingStatementDeletesNothing) {
  // RAISE(ABORT) undoes the failing statement alone and leaves earlier changes of an open
  // transaction in place. The rows can therefore come back only if the run rolls its whole unit of
  // work back.
  bordro().execute(QStringLiteral("CREATE TRIGGER kilit BEFORE DELETE ON Personel_Kistel BEGIN SELECT RAISE(ABORT, 'kilitli'); END"));
  mvx::liste::KayitliIlerleme ilerleme;
  // Both kinds are chosen so that the run has other work to do besides the delete that the trigger
  // blocks.
  EXPECT_ANY_THROW(HesapIptali::IptalEt(durum().donem, secim(true, true, {}, false, false, false), Numaralama::Yukle(durum().BordroDb), {1, 2}, ilerleme));
  EXPECT_EQ(say(QStringLiteral("SELECT count(*) FROM Personel_Aylik_Hesap WHERE Per_Ay = 3")), 3);
  // The marks belong to the same unit of work as the deletes: person 1 would have lost his in a
  // run that succeeded.
  EXPECT_EQ(say(QStringLiteral("SELECT Per_TerfiOldu FROM Personel_Genel WHERE Per_Ay = 3 AND Per_Sira_No = 1")), 1);
}

TEST_F(IptalTesti, TheProgressNamesTheNumberAndTheName) {
  // The number and the name stand together without a space; the expected text fixes that form.
  EXPECT_EQ(HesapIptali::IlerlemeMetni(12, 3, 45, QStringLiteral("ALİ VELİ")), "12/3 (45ALİ VELİ)");
  const auto kisiler = HesapIptali::Kisiler(durum().donem);
  ASSERT_EQ(kisiler.size(), 3);
  EXPECT_EQ(kisiler[0].adSoyad, "AD1 SOYAD1");
  EXPECT_EQ(kisiler[0].soyadAd, "SOYAD1 AD1");
}

}  // namespace
