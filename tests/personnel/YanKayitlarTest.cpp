// The per-person records beside the month row: relatives, tax bases, the service increase and the
// persons due a seniority promotion.

#include "support/Fikstur.h"
#include <gtest/gtest.h>

#include "PersonelFixture.h"
#include "personnel/Akrabalar.h"
#include "personnel/FiiliItibari.h"
#include "personnel/KidemTerfiListesi.h"
#include "personnel/VergiMatrahlari.h"
#include "personnel/YanTablolar.h"
#include "support/TestDonemi.h"

namespace {

using namespace Personel;
using personel_test::p;
using personel_test::PersonelFixture;
using personel_test::s;

class YanKayitlarTest : public PersonelFixture {};

Akraba akraba(const QString& ad, const QString& soyad, const QString& yakinlik = kCocugu) {
  Akraba a;
  a.Per_Hasta_Adi = ad;
  a.Per_HastaSAdi = soyad;
  a.Per_Yakinligi = yakinlik;
  return a;
}

// ---- relatives ----------------------------------------------------------------------------------------

TEST_F(YanKayitlarTest, RelativesAreStoredInGridOrderNumberedWithoutGaps) {
  QList<Akraba> l;
  for (int i = 1; i <= 6; ++i) l << Akraba{};
  l[0] = akraba(s("Ece"), s("Ak"));
  l[2] = akraba(s("Can"), s("Ak"), kEsi);
  l[2].Cinsiyeti = 0;
  l[2].Yararlanma_Nedeni = 21;
  l[2].Per_Dogum_Tar = QDate(1980, 2, 29);
  l[3] = akraba(s("Yalnız ad"), QString());  // no surname: not stored
  l[5] = akraba(s("  Su "), s(" Ak"));
  l[5].KisiselDurumu = 2;
  l[5].GelirDurumu = 1;
  AkrabalariKaydet(bordro(), Numaralama::Yukle(bordro()), 3, l);
  const QList<Akraba> okunan = AkrabalariOku(bordro(), 3);
  ASSERT_EQ(okunan.size(), 3);
  EXPECT_EQ(okunan[0].Per_Yak_Sira, 1);
  EXPECT_EQ(okunan[1].Per_Yak_Sira, 2);
  EXPECT_EQ(okunan[1].Per_Hasta_Adi, s("Can"));
  EXPECT_EQ(okunan[1].Cinsiyeti, 0);
  EXPECT_EQ(okunan[1].Per_Dogum_Tar, QDate(1980, 2, 29));
  EXPECT_EQ(okunan[1].Yararlanma_Nedeni, 21);
  EXPECT_FALSE(okunan[0].Cinsiyeti.has_value());
  EXPECT_EQ(okunan[2].Per_Hasta_Adi, s("Su"));
  EXPECT_EQ(okunan[2].KisiselDurumu, 2);
  EXPECT_EQ(okunan[2].GelirDurumu, 1);

  AkrabalariKaydet(bordro(), Numaralama::Yukle(bordro()), 3, {});
  EXPECT_TRUE(AkrabalariOku(bordro(), 3).isEmpty());
}

TEST_F(YanKayitlarTest, MoreThanFortyRelativesAreAllKeptBySaving) {
  QList<Akraba> l;
  for (int i = 1; i <= 45; ++i) l << akraba(QStringLiteral("Ad%1").arg(i), s("Soy"));
  AkrabalariKaydet(bordro(), Numaralama::Yukle(bordro()), 9, l);
  QList<Akraba> okunan = AkrabalariOku(bordro(), 9);
  ASSERT_EQ(okunan.size(), 45);
  okunan[44].Aciklama = s("son");
  AkrabalariKaydet(bordro(), Numaralama::Yukle(bordro()), 9, okunan);
  EXPECT_EQ(AkrabalariOku(bordro(), 9).size(), 45);
  EXPECT_EQ(AkrabalariOku(bordro(), 9).last().Aciklama, s("son"));
}

TEST_F(YanKayitlarTest, ASaveThatFailsLeavesTheStoredRelatives) {
  AkrabalariKaydet(bordro(), Numaralama::Yukle(bordro()), 4, {akraba(s("A"), s("B")), akraba(s("C"), s("D"))});
  bordro().executeScript(QStringLiteral(
      "CREATE TRIGGER engel BEFORE INSERT ON Akrabalar WHEN NEW.Per_Hasta_Adi = 'Hata' BEGIN SELECT "
      "RAISE(ABORT, 'engellendi'); END"));
  EXPECT_ANY_THROW(AkrabalariKaydet(bordro(), Numaralama::Yukle(bordro()), 4, {akraba(s("X"), s("Y")), akraba(s("Hata"), s("Z"))}));
  const QList<Akraba> okunan = AkrabalariOku(bordro(), 4);
  ASSERT_EQ(okunan.size(), 2);
  EXPECT_EQ(okunan[0].Per_Hasta_Adi, s("A"));
}

TEST_F(YanKayitlarTest, OneRelativeIsDeletedByItsKey) {
  AkrabalariKaydet(bordro(), Numaralama::Yukle(bordro()), 4, {akraba(s("A"), s("B")), akraba(s("C"), s("D")), akraba(s("E"), s("F"))});
  EXPECT_TRUE(AkrabaSil(bordro(), Numaralama::Yukle(bordro()), 4, 2));
  EXPECT_FALSE(AkrabaSil(bordro(), Numaralama::Yukle(bordro()), 4, 2));
  const QList<Akraba> okunan = AkrabalariOku(bordro(), 4);
  ASSERT_EQ(okunan.size(), 2);
  EXPECT_EQ(okunan[1].Per_Hasta_Adi, s("E"));
  EXPECT_EQ(okunan[1].Per_Yak_Sira, 3);  // renumbered at the next save
}

TEST_F(YanKayitlarTest, SexCaptionsOfTheRelatives) {
  EXPECT_EQ(CinsiyetBasligi(0), s("ERKEK"));
  EXPECT_EQ(CinsiyetBasligi(1), s("KADIN"));
  EXPECT_EQ(CinsiyetBasligi(2), s("KADIN"));
  EXPECT_EQ(CinsiyetBasligi(std::nullopt), QString());
  EXPECT_EQ(CinsiyetKodu(s("KADIN")), 1);
  EXPECT_EQ(CinsiyetKodu(s("ERKEK")), 0);
  EXPECT_FALSE(CinsiyetKodu(QString()));
}

// ---- tax bases ----------------------------------------------------------------------------------------

TEST_F(YanKayitlarTest, TheMonthsBasesComeFromEverySourceOfThatMonth) {
  mvx::test::testDonemi().Ay = 4;
  for (int ay : {1, 2, 3, 4}) ekle(kisi(5, ay, s("A"), s("B")));
  {
    mvx::test::FiksturKapsami fikstur(bordro());
    PersonelYaz(bordro(), [] {
      PersonelGenel k;
      k.Per_Sira_No = 5;
      k.Per_Ay = 2;
      k.Per_EkMatrah_Plus = p(100);
      k.Per_EkMatrah_Minus = p(30);
      return k;
    }(), {QStringLiteral("Per_EkMatrah_Plus"), QStringLiteral("Per_EkMatrah_Minus")});
    auto exec = [&](const char* sql) { bordro().execute(QString::fromUtf8(sql)); };
    exec("INSERT INTO Personel_Aylik_Hesap (Per_Sira_No, Per_Ay, Per_AylikGVmatrahi, Per_AsgariGecimIndirimi) VALUES "
         "(5, 2, 1000, 200), (5, 14, 50, 5), (5, 15, 70, 7)");
    exec("INSERT INTO Personel_Kistel (Per_Sira_No, Per_Ay, Per_AylikGVmatrahi, Per_AsgariGecimIndirimi) VALUES "
         "(5, 2, 10, 1)");
    // Promotion rows carry their kind; a row of another kind (a hand row "X") adds nothing.
    exec("INSERT INTO Personel_Terfii (Per_Sira_No, Per_Ay, Per_GV_Matrahi, Per_TerfiiKodu) VALUES (5, 2, 40, 'K'), "
         "(5, 2, 500, 'X'), (5, 3, -20, 'E')");
    exec("INSERT INTO Sabit_Fark_Bilgileri (Sb_Ay, Sb_Fark_Ay, Sb_Kacinci) VALUES (2, 2, 1), (2, 3, 2)");
  }
  const MatrahTablosu t = MatrahlariOku(durum().donem, 5);
  EXPECT_EQ(t.sonAy, 4);
  const MatrahSatiri& subat = t.vergi[1];
  EXPECT_TRUE(subat.kayitVar);
  EXPECT_EQ(subat.normal, p(1000));
  EXPECT_EQ(subat.kistel, p(10));
  EXPECT_EQ(subat.terfi, p(40));
  EXPECT_EQ(subat.fark, p(120));  // two difference periods of February add up
  EXPECT_EQ(subat.toplam(), p(100 - 30 + 1000 + 40 + 120 + 10));
  EXPECT_EQ(t.asgari[1].normal, p(200));
  EXPECT_EQ(t.asgari[1].fark, p(12));
  EXPECT_EQ(t.vergi[2].terfi, Para());  // a negative promotion sum counts 0
  EXPECT_EQ(t.vergiToplami().toplam(), subat.toplam());
}

TEST_F(YanKayitlarTest, OnlyTheChangedMonthsAreWrittenAndTheYearlyBaseIsTheTotalBeforeTheMonth) {
  mvx::test::testDonemi().Ay = 3;
  for (int ay : {1, 2, 3}) ekle(kisi(6, ay, s("A"), s("B")));
  mvx::test::Fikstur(bordro()).execute(QStringLiteral("UPDATE Personel_Genel SET Per_EkMatrah_Plus = 11 WHERE Per_Ay = 1"));
  MatrahTablosu t = MatrahlariOku(durum().donem, 6);
  t.vergi[1].ekArti = p(500);
  MatrahlariKaydet(durum().donem, 6, {EkMatrah{2, p(500), Para(), p(20)}}, t);
  EXPECT_EQ(PersonelOku(bordro(), 6, 1)->Per_EkMatrah_Plus, p(11));
  EXPECT_EQ(PersonelOku(bordro(), 6, 2)->Per_EkMatrah_Plus, p(500));
  EXPECT_EQ(PersonelOku(bordro(), 6, 2)->Per_AsgariVergiIstisnasi_EkMatrah, p(20));
  EXPECT_EQ(PersonelOku(bordro(), 6, 3)->Per_YillikMatrah, p(511));
  EXPECT_EQ(SonucuOlanAylar(durum().donem, 6, {EkMatrah{2}}), QList<int>());
  mvx::test::Fikstur(bordro()).execute(QStringLiteral("INSERT INTO Personel_Aylik_Hesap (Per_Sira_No, Per_Ay) VALUES (6, 2)"));
  EXPECT_EQ(SonucuOlanAylar(durum().donem, 6, {EkMatrah{1}, EkMatrah{2}}), QList<int>{2});
}

// Number 7 was another person's in January and February: March's holder sees nothing of those
// months and can type no extra base into them.
TEST_F(YanKayitlarTest, TheMonthsOfAnEarlierHolderOfTheNumberAreNoneOfTheNewcomers) {
  mvx::test::testDonemi().Ay = 3;
  for (int ay : {1, 2}) {
    PersonelGenel k = kisi(7, ay, s("Ali"), s("Kaya"));
    k.Per_TcKimlikNo = s("11111111110");
    ekle(k);
  }
  PersonelGenel k = kisi(7, 3, s("Ayşe"), s("Yeni"));
  k.Per_TcKimlikNo = s("22222222222");
  ekle(k);
  mvx::test::Fikstur(bordro()).execute(QStringLiteral("INSERT INTO Personel_Aylik_Hesap (Per_Sira_No, Per_Ay, Per_AylikGVmatrahi) VALUES "
                                  "(7, 1, 1000), (7, 2, 1100)"));
  const MatrahTablosu t = MatrahlariOku(durum().donem, 7);
  EXPECT_FALSE(t.vergi[0].kayitVar);
  EXPECT_EQ(t.vergi[1].normal, Para());
  EXPECT_TRUE(t.vergi[2].kayitVar);
  EXPECT_EQ(t.vergiToplami().toplam(), Para());
}

TEST_F(YanKayitlarTest, ADifferencePeriodShowsTheMonthsUpToItsCalendarMonth) {
  bordro().execute(QStringLiteral("INSERT INTO Sabit_Fark_Bilgileri (Sb_Ay, Sb_Fark_Ay, Sb_Kacinci) VALUES (5, 1, 1)"));
  mvx::test::testDonemi().Ay = 13;
  EXPECT_EQ(MatrahlariOku(durum().donem, 1).sonAy, 5);
}

// ---- service increase -----------------------------------------------------------------------------------

TEST_F(YanKayitlarTest, OneRowPerPersonUnderTheLatestName) {
  mvx::test::testDonemi().Ay = 3;
  ekle(kisi(1, 1, s("Ali"), s("Veli")));
  ekle(kisi(1, 2, s("Ali"), s("Kaya")));   // renamed
  ekle(kisi(1, 4, s("Ali"), s("Sonra")));  // after the active month
  ekle(kisi(2, 1, QString(), s("Adsız")));
  ekle(kisi(3, 2, s("Ece"), s("Su")));
  mvx::test::Fikstur(bordro()).execute(QStringLiteral("INSERT INTO Personel_Fiili_Itibari (Per_Sira_No, Per_Fiil_Hiz_Sur_Ay, "
                                  "Per_Iti_Hiz_Tutar) VALUES (3, 4, 12.5)"));
  QList<FiiliItibari> l = FiiliItibariOku(durum().donem);
  ASSERT_EQ(l.size(), 2);
  EXPECT_EQ(l[0].adSoyad, s("Ali Kaya"));
  EXPECT_EQ(l[1].fiiliAy, 4);
  EXPECT_EQ(l[1].itibariTutar, p(12.5));
  l[0].fiiliGun = 20;
  l[0].fiiliTutar = p(1500.75);
  FiiliItibariKaydet(durum().donem, Numaralama::Yukle(bordro()), l);
  EXPECT_EQ(FiiliItibariOku(durum().donem), l);
  EXPECT_EQ(bordro().lookup(QStringLiteral("SELECT COUNT(*) FROM Personel_Fiili_Itibari")).toInt(), 2);
}

// ---- seniority promotions ---------------------------------------------------------------------------------

TEST_F(YanKayitlarTest, PersonsDueASeniorityPromotionFromThe15thOfThePreviousMonth) {
  auto plan = [&](int no, const char* tarih) {
    TerfiBilgileri t;
    t.Per_Sira_No = no;
    t.Per_Ad_Soyad = QStringLiteral("Kişi %1").arg(no);
    t.Per_Terfi_Tar_Kidem = s(tarih);
    t.Per_Terfi_Kodu = s("K");
    mvx::test::FiksturKapsami fikstur(bordro());
    TerfiBilgileriYaz(bordro(), t, TerfiBaglantisi().columns());
  };
  plan(1, "14.02.2026");
  plan(2, "15.02.2026");
  plan(3, "14.03.2026");
  plan(4, "15.03.2026");
  plan(5, "20.12.2025");
  plan(6, "bozuk");
  mvx::test::testDonemi().Ay = 3;
  QList<int> mart;
  for (const KidemTerfiSatiri& r : KidemTerfiListesi(durum().donem)) mart << r.siraNo;
  EXPECT_EQ(mart, (QList<int>{2, 3}));
  const KidemTerfiSatiri ilk = KidemTerfiListesi(durum().donem).first();
  EXPECT_EQ(ilk.terfiTuru, s("K (Kıdem Terfisi)"));
  EXPECT_EQ(ilk.kidemTarihi, s("15.02.2026"));
  EXPECT_EQ(ilk.fiiliTarihi, s("__.__.____"));
  // January's window runs from 15 December of the previous year.
  mvx::test::testDonemi().Ay = 1;
  QList<int> ocak;
  for (const KidemTerfiSatiri& r : KidemTerfiListesi(durum().donem)) ocak << r.siraNo;
  EXPECT_EQ(ocak, QList<int>{5});
  mvx::test::testDonemi().Ay = 13;
  EXPECT_TRUE(KidemTerfiListesi(durum().donem).isEmpty());
}

}  // namespace
