// The comparison over institutions: the net figures, which institutions and persons are listed,
// the scan over three institutions of which one has no database, and the finance change list with
// each institution's own sick-leave limit and its pages.

#include "platform/db/Schema.h"
#include "support/Fikstur.h"
#include <QDir>
#include <gtest/gtest.h>

#include "SonucVeritabani.h"
#include "common/durum/Durum.h"
#include "common/VeritabaniAc.h"
#include "runs/KarsilastirmaTaramasi.h"
#include "runs/KurumSecimi.h"
#include "support/TestDonemi.h"

namespace {

using namespace MaasKarsilastirma;
using mvx::liste::KurumDongusu;

// A value means that the month cannot be compared. Months 1, 2 and 12 give none; 13 and 22 do.
TEST(KarsilastirmaEngeli, TheDifferencePeriodsAreNotComparedJanuaryIs) {
  EXPECT_FALSE(KarsilastirmaEngeli(1).has_value());
  EXPECT_FALSE(KarsilastirmaEngeli(2).has_value());
  EXPECT_FALSE(KarsilastirmaEngeli(12).has_value());
  EXPECT_TRUE(KarsilastirmaEngeli(13).has_value());
  EXPECT_TRUE(KarsilastirmaEngeli(22).has_value());
}

// `onceki` and `simdiki` each hold a net total and the number of persons paid, in that order.
struct ListelemeDurumu {
  const char* ad;
  NetToplam onceki, simdiki;
  bool listelenir;
};
class KurumListelemeTest : public ::testing::TestWithParam<ListelemeDurumu> {};
// The decision needs nothing but the two totals, so these cases run without a database.
TEST_P(KurumListelemeTest, AnInstitutionIsListedWhenItsNetOrItsPaidPersonsChanged) {
  EXPECT_EQ(KurumListelenir(GetParam().onceki, GetParam().simdiki), GetParam().listelenir);
}
// Either part differing is enough. In KisiSayisiDegisti the total stays at 3000 while the persons
// go from 2 to 1, which a comparison of amounts alone would miss. Starting and ceasing to pay both
// count as changes; nothing in both months does not.
INSTANTIATE_TEST_SUITE_P(
    Durumlar, KurumListelemeTest,
    ::testing::Values(ListelemeDurumu{"Ayni", {Para(3000), 2}, {Para(3000), 2}, false},
                      ListelemeDurumu{"NetDegisti", {Para(3000), 2}, {Para(3100), 2}, true},
                      ListelemeDurumu{"KisiSayisiDegisti", {Para(3000), 2}, {Para(3000), 1}, true},
                      ListelemeDurumu{"IlkKezOdeme", {Para(), 0}, {Para(700), 1}, true},
                      ListelemeDurumu{"IkiAydaDaYok", {Para(), 0}, {Para(), 0}, false},
                      ListelemeDurumu{"BuAyOdemeYok", {Para(700), 1}, {Para(), 0}, true}),
    [](const auto& i) { return std::string(i.param.ad); });

// Institution 1 is the database the base fixture opens, institution 2 a second file made here, and
// institution 3 exists in Okullar alone. Tests write to the first through bordro() and to the
// second through ikinci_.
class TaramaTest : public mvx::test::SonucVeritabani {
 protected:
  void SetUp() override {
    SonucVeritabani::SetUp();
    mvx::test::testDonemi().CalismaYili = QStringLiteral("2026");
    // Deliberately unlike the "OKUL 1" stored in Okullar below: a scan that left the list's name
    // behind in the state would be noticed.
    mvx::test::testDonemi().KurumAdi = QStringLiteral("BİRİNCİ OKUL");
    for (int no : {1, 2, 3})
      satir(sabit(), QStringLiteral("Okullar"),
            {{"OkulNo", no}, {"OkulAdi", QStringLiteral("OKUL %1").arg(no)}, {"GorevGrubu", 1}});
    // Institution 2 has a payroll database of the year, institution 3 none.
    QDir().mkpath(yol(QStringLiteral("2/2026")));
    // The path is institution/year/BORDRO.MDB, and its folder has to exist before the empty
    // template is copied into it.
    ASSERT_TRUE(kopyala(sablonYolu(QStringLiteral("BORDRO.MDX")), yol(QStringLiteral("2/2026/BORDRO.MDB"))));
    // This connection has a name of its own and stays open during the tests, so rows can be
    // written to institution 2 while another one is the chosen institution.
    ikinci_ = mvx::db::Database::open(QStringLiteral("test-ikinci"), yol(QStringLiteral("2/2026/BORDRO.MDB")),
                                      mvx::db::OpenMode::ReadWrite);
  }
  // The second database is closed before the base fixture takes its own things down, the reverse
  // of the order in SetUp.
  void TearDown() override {
    ikinci_.close();
    SonucVeritabani::TearDown();
  }
  // A person of `db` with a result of month `ay` whose net figure is `net` + `eczane`.
  static void odeme(const mvx::db::Database& db, int no, int ay, double net, double eczane = 0) {
    // The income is always 100 above the net, so a row with a net of 0 still shows an income of
    // 100. Tests can thus tell whether a row counts as paid by its net or by its income.
    sonuc(db, no, ay, {{"Per_Net", net}, {"Per_Eczane_Kes", eczane}, {"Per_GelirlerToplami", net + 100}});
  }
  mvx::db::Database ikinci_;
};

// For month 3 the total is 1000 + 50 + 2000 = 3050 for two persons; the 999 belongs to month 2. A
// month without rows, or a person without a result, gives zero and not an error.
TEST_F(TaramaTest, TheNetFigureCountsThePharmacyDeductionAndOnlyPaidRows) {
  odeme(bordro(), 1, 3, 1000, 50);
  odeme(bordro(), 2, 3, 2000);
  odeme(bordro(), 3, 3, 0, 70);  // not paid: neither its deduction nor the person counts
  odeme(bordro(), 1, 2, 999);
  EXPECT_EQ(KurumNetToplami(bordro(), 3), (NetToplam{Para(3050), 2}));
  EXPECT_EQ(KurumNetToplami(bordro(), 4), (NetToplam{Para(), 0}));
  EXPECT_EQ(KisiNetTutari(bordro(), 1, 3), Para(1050));
  EXPECT_EQ(KisiNetTutari(bordro(), 9, 3), Para());
}

TEST_F(TaramaTest, ThePersonsWhoseNetFigureChanged) {
  // The blanks around the surname are there on purpose, as stored names may carry them.
  const QVariantMap ad{{"Per_Ad", "AYŞE"}, {"Per_Soyad", " KAYA "}};
  kisi(1, 3, 0, ad);  // 1000 + 50 last month, 1050 now: the same figure
  odeme(bordro(), 1, 2, 1000, 50);
  odeme(bordro(), 1, 3, 1050);
  kisi(2, 3, 0, {{"Per_Ad", "MEHMET"}});  // new this month
  odeme(bordro(), 2, 3, 800);
  kisi(3, 3, 0, {{"Per_Ad", " "}, {"Per_Soyad", ""}});  // no name: passed over
  odeme(bordro(), 3, 3, 800);
  // Without a personnel row in the month asked for, this person is not listed, although the net
  // went from 500 to nothing.
  odeme(bordro(), 4, 2, 500);  // a result last month only, no personnel row now
  kisi(5, 3, 0, {{"Per_Ad", "ZEKİ"}, {"Per_Soyad", "AK"}});  // changed
  odeme(bordro(), 5, 2, 100);
  odeme(bordro(), 5, 3, 120);
  // Two of the five remain, in the order of their numbers: person 2, paid for the first time, and
  // person 5, whose net went from 100 to 120.
  const QList<MaasKarsilastirma::KisiSatiri> kisiler = KurumPersonelleri(durum().donem, 3);
  ASSERT_EQ(kisiler.size(), 2);
  EXPECT_EQ(kisiler[0].no, 2);
  // With no surname stored, the name must come out without a trailing blank.
  EXPECT_EQ(kisiler[0].ad, "MEHMET");
  EXPECT_EQ(kisiler[1].no, 5);
  EXPECT_EQ(kisiler[1].ad, "ZEKİ AK");
}

TEST_F(TaramaTest, ThePersonsRowsAndTheDistinctPromotionCodesOfTheMonthBefore) {
  // The personnel row is in month 2 and the result in month 3, so for each kind of record one
  // month is found and the other is missing. A missing row leaves its field empty and adds no
  // error.
  kisi(1, 2, 0, {{"Per_Ad", "AYŞE"}});
  odeme(bordro(), 1, 3, 100);
  // Without the promotion columns (an older database) no promotion is known and nothing fails.
  KisiKayitlari k = KisiKayitlariniOku(durum().donem, 1, 3);
  EXPECT_TRUE(k.P.has_value());
  EXPECT_FALSE(k.T.has_value());
  EXPECT_FALSE(k.RP.has_value());
  EXPECT_TRUE(k.RT.has_value());
  EXPECT_TRUE(k.terfiKodlari.isEmpty());
  EXPECT_TRUE(k.hatalar.isEmpty());
  // Each entry is a column definition; the part before the first blank is the name to look for, so
  // "Per_Yil SHORT" is looked up as Per_Yil and added whole.
  for (const char* s : {"Per_TerfiiKodu TEXT(1)", "Per_Yil SHORT"})
    if (!mvx::db::columnExists(bordro(), QStringLiteral("Personel_Terfii"), QString::fromLatin1(s).section(u' ', 0, 0)))
      bordro().execute(QStringLiteral("ALTER TABLE Personel_Terfii ADD COLUMN %1").arg(QLatin1String(s)));
  // K is stored twice and must come back once. H has the right month but the year 2025, and E is
  // of month 3 itself, not of the month before, so neither may appear.
  for (const auto& [ay, yil, kod] : {std::tuple{2, 2026, "K"}, {2, 2026, "K"}, {2, 2026, "T"}, {2, 2025, "H"}, {3, 2026, "E"}})
    satir(bordro(), QStringLiteral("Personel_Terfii"), {{"Per_Sira_No", 1}, {"Per_Ay", ay}, {"Per_Yil", yil}, {"Per_TerfiiKodu", kod}});
  k = KisiKayitlariniOku(durum().donem, 1, 3);
  // Sorted here so that the test does not depend on the order in which the codes are read.
  k.terfiKodlari.sort();
  EXPECT_EQ(k.terfiKodlari, (QStringList{"K", "T"}));
}

TEST_F(TaramaTest, TheScanListsChangedInstitutionsPassesOverAMissingDatabaseAndRestoresTheChosenOne) {
  // Institution 1: the same total now paid to one person instead of two.
  odeme(bordro(), 1, 2, 1000);
  // The month before adds up to 1000 + 2000 = 3000 for two persons, the same amount one person
  // receives in month 3.
  odeme(bordro(), 2, 2, 2000);
  odeme(bordro(), 1, 3, 3000);
  // Institution 2: paid for the first time.
  odeme(ikinci_, 7, 3, 700);
  KurumSecimi secim;
  secim.KurumYukle(sabit());
  ASSERT_EQ(secim.kurumlar().maxRows(), 3);
  // The path is noted before the scan, which has to visit other databases and then put this one
  // back.
  const QString secili = durum().BordroDb.filePath();
  mvx::liste::KayitliIlerleme ilerleme;
  // The picker starts with all institutions ticked, so the one without a database is in the list
  // given to the scan.
  const TaramaSonucu t = KurumlariTara(durum().donem, secim.IsaretliKurumlar(), 3, ilerleme);
  ASSERT_EQ(t.kurumlar.size(), 2);
  EXPECT_EQ(t.kurumlar[0].no, 1);
  EXPECT_EQ(t.kurumlar[0].ad, "OKUL 1");
  // The difference is this month's persons less those of the month before: 1 - 2 = -1 here, and 1
  // - 0 = 1 for institution 2.
  EXPECT_EQ(t.kurumlar[0].kisiSayiFarki, -1);
  EXPECT_EQ(t.kurumlar[1].no, 2);
  EXPECT_EQ(t.kurumlar[1].kisiSayiFarki, 1);
  // Institution 3 has no database for the working year; it is left out of the results and is not
  // reported as an error.
  EXPECT_TRUE(t.hatalar.isEmpty());
  // The number, the name and an open connection to the same file must all be back, since code
  // running after the scan works on the chosen institution through this state.
  EXPECT_EQ(durum().AktifKurumNo, 1);
  EXPECT_EQ(durum().AktifKurumAdi, "BİRİNCİ OKUL");
  EXPECT_EQ(durum().BordroDb.filePath(), secili);
  EXPECT_TRUE(durum().BordroDb.isOpen());
}

// January is compared with the December paid the year before, read from that year's database of
// each institution; an institution without one is named, not listed as paid for the first time.
TEST_F(TaramaTest, JanuaryIsComparedWithTheDecemberOfTheYearBefore) {
  ASSERT_TRUE(QDir().mkpath(yol(QStringLiteral("1/2025"))));
  ASSERT_TRUE(kopyala(sablonYolu(QStringLiteral("BORDRO.MDX")), yol(QStringLiteral("1/2025/BORDRO.MDB"))));
  {
    // The block closes last year's database again before the scan opens the same file for itself.
    mvx::db::ScopedDatabase gecen(QStringLiteral("test-gecen-yil"), yol(QStringLiteral("1/2025/BORDRO.MDB")),
                                  mvx::db::OpenMode::ReadWrite);
    kisi(gecen.db(), 1, 12, 0, {{"Per_Ad", "AYŞE"}, {"Per_Soyad", "KAYA"}});
    odeme(gecen.db(), 1, 12, 1000);
    kisi(gecen.db(), 2, 12, 0, {{"Per_Ad", "MEHMET"}});
    odeme(gecen.db(), 2, 12, 500);
  }
  // Person 1 goes from 1000 to 1100 and person 2 stays at 500, so the institution's total moves
  // from 1500 to 1600 with two persons in both months.
  kisi(1, 1, 0, {{"Per_Ad", "AYŞE"}, {"Per_Soyad", "KAYA"}});
  odeme(bordro(), 1, 1, 1100);
  kisi(2, 1, 0, {{"Per_Ad", "MEHMET"}});
  odeme(bordro(), 2, 1, 500);
  odeme(ikinci_, 7, 1, 700);  // institution 2 has no database of 2025

  mvx::liste::KayitliIlerleme ilerleme;
  const TaramaSonucu t = KurumlariTara(durum().donem, {{1, "OKUL 1"}, {2, "OKUL 2"}}, 1, ilerleme);
  ASSERT_EQ(t.kurumlar.size(), 1);
  EXPECT_EQ(t.kurumlar[0].no, 1);
  // Listed for its amount alone: the number of persons paid did not change.
  EXPECT_EQ(t.kurumlar[0].kisiSayiFarki, 0);
  EXPECT_TRUE(t.hatalar.isEmpty()) << t.hatalar.join(u'\n').toStdString();
  // The missing year is told in a list of its own, apart from the errors, and institution 2 is
  // kept out of `kurumlar` in spite of its 700 in January.
  ASSERT_EQ(t.oncesiYok.size(), 1);
  EXPECT_EQ(t.oncesiYok[0], "OCAK ayı bir önceki yılın ARALIK ayı ile karşılaştırılır; 2 - OKUL 2 kurumunun 2025 yılına "
                            "ait bordro veritabanı bu program klasöründe yok.");

  // The list of persons crosses the year in the same way: only person 1 differs from December, so
  // person 2 is absent.
  const QList<MaasKarsilastirma::KisiSatiri> kisiler = KurumPersonelleri(durum().donem, 1);
  ASSERT_EQ(kisiler.size(), 1);
  EXPECT_EQ(kisiler[0].ad, "AYŞE KAYA");
  // The records of one person are also read from two files here. The net checked at the end is the
  // 1000 of the 2025 database, where January's own would be 1100.
  const KisiKayitlari k = KisiKayitlariniOku(durum().donem, 1, 1);
  ASSERT_TRUE(k.P.has_value());
  ASSERT_TRUE(k.RP.has_value());
  EXPECT_TRUE(k.T.has_value());
  EXPECT_TRUE(k.hatalar.isEmpty()) << k.hatalar.join(u'\n').toStdString();
  EXPECT_EQ(k.RP->tutar(QStringLiteral("Per_Net")), Para(1000));
}

TEST_F(TaramaTest, AnInstitutionThatCannotBeReadIsNamedAndTheOthersAreScanned) {
  odeme(ikinci_, 7, 3, 700);
  // The file is there and opens, but the table with the results is gone, so the failure comes
  // while reading and not from a missing database.
  mvx::test::Fikstur(ikinci_).execute(QStringLiteral("DROP TABLE Personel_Aylik_Hesap"));
  odeme(bordro(), 1, 3, 100);
  mvx::liste::KayitliIlerleme ilerleme;
  // The damaged institution is put first, so that finding institution 1 in the result proves the
  // scan went on after the failure.
  const TaramaSonucu t = KurumlariTara(durum().donem, {{2, "OKUL 2"}, {1, "OKUL 1"}}, 3, ilerleme);
  ASSERT_EQ(t.kurumlar.size(), 1);
  EXPECT_EQ(t.kurumlar[0].no, 1);
  ASSERT_EQ(t.hatalar.size(), 1);
  // The message begins with the institution's number, by which the user can tell whose database
  // failed.
  EXPECT_TRUE(t.hatalar[0].startsWith("2: "));
}

TEST_F(TaramaTest, TheChangeListUsesEachInstitutionsOwnLimitAndStartsANewPageAfter36Rows) {
  // The limit is read from each institution's own Sabit_Bilgiler row of the month: 40 in the first
  // and 10 in the second.
  bordro().execute(QStringLiteral("UPDATE Sabit_Bilgiler SET Sb_Rapor_Siniri = 40 WHERE Sb_Ay = 3"));
  ikinci_.execute(QStringLiteral("UPDATE Sabit_Bilgiler SET Sb_Rapor_Siniri = 10 WHERE Sb_Ay = 3"));
  // The same sick leave in both institutions: 35 days before, 10 this month.
  for (const mvx::db::Database* db : {&bordro(), static_cast<const mvx::db::Database*>(&ikinci_)}) {
    const QVariantMap kisiVerisi{{"Per_Ad", "RAPORLU"}, {"Per_Soyad", "KİŞİ"}};
    QVariantMap buAy = kisiVerisi;
    // With 35 + 10 = 45 days, a limit of 40 leaves 5 days over. With a limit of 10 the total is 35
    // over, but no more than this month's 10 days can count, so the row shows 10.
    buAy.insert("Per_Toplam_Rapor_Gun", 35);
    buAy.insert("Per_Bu_Ay_Rapor_Gun", 10);
    kisi(*db, 1, 2, 0, kisiVerisi);
    kisi(*db, 1, 3, 0, buAy);
    odeme(*db, 1, 2, 1000);
    odeme(*db, 1, 3, 900);
  }
  // 30 new persons in institution 1 and 9 in institution 2: one row each.
  for (int no = 100; no < 130; ++no) {
    // These persons have no row in month 2, which is what makes them new appointments in the list.
    kisi(no, 3, 0, {{"Per_Ad", QStringLiteral("YENİ%1").arg(no)}});
    odeme(bordro(), no, 3, 500);
  }
  for (int no = 200; no < 209; ++no) {
    kisi(ikinci_, no, 3, 0, {{"Per_Ad", QStringLiteral("YENİ%1").arg(no)}});
    odeme(ikinci_, no, 3, 500);
  }
  mvx::grid::Sheet vspBilgi;
  DegisiklikListesi liste(vspBilgi);
  mvx::liste::KayitliIlerleme ilerleme;
  // Institution 3, in the middle, has no database and must add neither a row nor an error. The
  // rows follow the order of the list given.
  const ListeSonucu s = MaliyeListesiHazirla(durum().donem, {{1, "OKUL 1"}, {3, "OKUL 3"}, {2, "OKUL 2"}}, 3, liste, ilerleme);
  EXPECT_TRUE(s.hatalar.isEmpty()) << s.hatalar.join(u'\n').toStdString();
  // Institution 1 gives 1 + 30 = 31 rows and institution 2 gives 1 + 9 = 10, which makes 41.
  ASSERT_EQ(liste.satirSayisi(), 41);
  // Institution 1 first: its sick-leave row (40 - 35 = 5 days over), then its new persons.
  EXPECT_EQ(vspBilgi.text(1, DegisiklikListesi::kKurum), "OKUL 1");
  EXPECT_EQ(vspBilgi.text(1, DegisiklikListesi::kAdSoyad), "RAPORLU KİŞİ");
  EXPECT_EQ(vspBilgi.text(1, DegisiklikListesi::kDegisiklik), "Rapor Kesintisi Var");
  EXPECT_EQ(vspBilgi.text(1, DegisiklikListesi::kYeni), "5");
  EXPECT_EQ(vspBilgi.text(2, DegisiklikListesi::kDegisiklik), "Yeni Atama");
  // Institution 2 with its own limit of 10: all 10 days over it.
  EXPECT_EQ(vspBilgi.text(32, DegisiklikListesi::kKurum), "OKUL 2");
  EXPECT_EQ(vspBilgi.text(32, DegisiklikListesi::kYeni), "10");
  // Pages are counted over the whole list and not by institution: rows 1 to 36 fill page 1, so it
  // ends within institution 2, whose rows begin at 32.
  EXPECT_EQ(vspBilgi.text(36, DegisiklikListesi::kSayfa), "1");
  EXPECT_EQ(vspBilgi.text(37, DegisiklikListesi::kSayfa), "2");
  EXPECT_EQ(vspBilgi.text(41, DegisiklikListesi::kSayfa), "2");

  // A second run starts afresh.
  MaliyeListesiHazirla(durum().donem, {{2, "OKUL 2"}}, 3, liste, ilerleme);
  // The same list object is used again. Its 41 old rows must be gone, leaving the 1 + 9 of
  // institution 2, with the pages numbered from 1 again.
  EXPECT_EQ(liste.satirSayisi(), 10);
  EXPECT_EQ(vspBilgi.text(1, DegisiklikListesi::kSayfa), "1");
}

TEST_F(TaramaTest, ThePickerTicksEveryInstitutionAndCarriesOneForTheNormalRun) {
  KurumSecimi secim;
  secim.KurumYukle(sabit());
  EXPECT_EQ(secim.IsaretliKurumlar().size(), 3);
  // Applying the range 2 to 2 also unticks what lies outside it, so one institution is left of the
  // three.
  secim.secim().araligiUygula("2", "2", mvx::liste::ListeSecimi::KilitliHucre::Atla);
  ASSERT_EQ(secim.IsaretliKurumlar().size(), 1);
  EXPECT_EQ(secim.IsaretliKurumlar()[0].no, 2);
  // This replaces the loaded choice with a single institution. The name is the caller's, with its
  // outer blanks removed, and not the "OKUL 1" stored in Okullar.
  secim.TekKurum(1, QStringLiteral(" BİRİNCİ OKUL "));
  ASSERT_EQ(secim.IsaretliKurumlar().size(), 1);
  EXPECT_EQ(secim.IsaretliKurumlar()[0].no, 1);
  EXPECT_EQ(secim.IsaretliKurumlar()[0].ad, "BİRİNCİ OKUL");
}

}  // namespace
