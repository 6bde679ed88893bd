// The drivers of a person's month: days of a month, the insurance window, insured and missing
// days, who is calculated, the grade values, and the base month of a difference period.

#include "engine/AySabitleriYukleme.h"
#include "support/Fikstur.h"
#include <QVariantMap>
#include <functional>
#include <gtest/gtest.h>

#include "common/Hata.h"
#include "engine/Hesaplama.h"
#include "engine/SigortaKapsami.h"
#include "support/SablonluProgram.h"
#include "support/TestDonemi.h"

namespace {

using namespace Hesaplama;

// The month here is an index, not just a calendar month: the cases run past 12, because the
// difference period further down is stored as month 13.
struct GunDurumu {
  int ay, yil, gun;
};
class AyinGunSayisiTest : public ::testing::TestWithParam<GunDurumu> {};
TEST_P(AyinGunSayisiTest, DaysOfAMonthIndex) {
  EXPECT_EQ(MGenel::AyinGunSayisi(GetParam().ay, GetParam().yil), GetParam().gun);
}
// Indexes above 12 are expected to give a flat 30 days whatever the year (13 in 2026, 22 in 2024).
// February takes its length from the year: 28 days in 2026, 29 in 2024.
INSTANTIATE_TEST_SUITE_P(Aylar, AyinGunSayisiTest,
                         ::testing::Values(GunDurumu{1, 2026, 31}, GunDurumu{2, 2026, 28}, GunDurumu{2, 2024, 29},
                                           GunDurumu{2, 2100, 29}, GunDurumu{4, 2026, 30}, GunDurumu{12, 2026, 31},
                                           GunDurumu{13, 2026, 30}, GunDurumu{22, 2024, 30}));

// 14 days of 28 give 0.5. With zero days of the month the ratio must be 1.0, a whole month, so a
// caller that has not set the month's days neither divides by zero nor loses pay.
TEST(GunOrani, DaysToPayOverDaysOfTheMonth) {
  EXPECT_DOUBLE_EQ(genelmodule::GunOrani(14, 28), 0.5);
  EXPECT_DOUBLE_EQ(genelmodule::GunOrani(31, 0), 1.0);
}

// The insurance window has two forms. With aylik true it is the calendar month; with false it runs
// from the 15th of the month before to the 14th of the month named, so January 2026 starts on
// 20251215, in the previous year.
struct PencereDurumu {
  int ay, yil;
  bool aylik;
  const char *bas, *bit;
  int gun;
};
class PencereTest : public ::testing::TestWithParam<PencereDurumu> {};
TEST_P(PencereTest, WindowOfTheMonth) {
  const SgkDonemi p = SgkDonemiBul(GetParam().ay, GetParam().yil, GetParam().aylik);
  EXPECT_EQ(p.BaslangicMetni(), GetParam().bas);
  EXPECT_EQ(p.BitisMetni(), GetParam().bit);
  // Both ends of the window count. From 15 February to 14 March is 15 + 14 = 29 days in the leap
  // year 2024 and 14 + 14 = 28 in 2026, so the length follows the month the window starts in.
  EXPECT_EQ(p.GunSayisi(), GetParam().gun);
  EXPECT_EQ(p.Sgk15_14Donemi, !GetParam().aylik);
}
INSTANTIATE_TEST_SUITE_P(Pencereler, PencereTest,
                         ::testing::Values(PencereDurumu{3, 2026, true, "20260301", "20260331", 31},
                                           PencereDurumu{2, 2024, true, "20240201", "20240229", 29},
                                           PencereDurumu{1, 2026, false, "20251215", "20260114", 31},
                                           PencereDurumu{3, 2024, false, "20240215", "20240314", 29},
                                           PencereDurumu{3, 2026, false, "20260215", "20260314", 28}));

// Runs the drivers against a program database: a test enters a person with kisi(), then calls
// normal() or kistelFark(), which load the month's constants and hand back the calculated
// KisiHesabi. March is the default month throughout, and normal() is fixed to it.
class SurucuTest : public mvx::test::SablonluProgram {
 protected:
  // The base class sets up first, as the statements after it need the database and the period. The
  // month's window is put on the calendar month, which the dates and day counts of the tests below
  // rely on.
  void SetUp() override {
    SablonluProgram::SetUp();
    mvx::test::testDonemi().Ay = 3;
    // The template ships no 4/C indicators; a 4/C person is refused without them.
    bordro().execute(QStringLiteral("UPDATE Sabit_Bilgiler SET Sb_SozlesmeliGeciciGosterge1 = 1000, "
                                    "Sb_SozlesmeliGeciciGosterge2 = 1100, Sb_SozlesmeliGeciciGosterge3 = 1200"));
    takvimAyi(true);
  }
  // Changes the window setting of one month's row; other months keep theirs.
  void takvimAyi(bool aylik, int ay = 3) {
    bordro().execute(QStringLiteral("UPDATE Sabit_Bilgiler SET Sb_SSKAylikHesapla = ? WHERE Sb_Ay = ?"), {aylik, ay});
  }
  // A person of month `ay` with the columns given (besides number, month and kind).
  void kisi(int no, int tur, const QVariantMap& sutunlar = {}, int ay = 3) {
    // Column names and parameters grow in step, and the question marks are made from the number of
    // names. A column added to one list and not the other would shift or break the insert.
    QStringList adlar{QStringLiteral("Per_Sira_No"), QStringLiteral("Per_Ay"), QStringLiteral("Per_Ucretli")};
    mvx::db::Params p{no, ay, tur};
    // One loop fills both lists, so each value stays with its column although the map hands them
    // out in key order and not as the test wrote them.
    for (auto it = sutunlar.begin(); it != sutunlar.end(); ++it) adlar << it.key(), p.add(it.value());
    mvx::test::Fikstur(bordro()).execute(QStringLiteral("INSERT INTO Personel_Genel (%1) VALUES (%2)")
                         .arg(adlar.join(u','), QStringList(adlar.size(), QStringLiteral("?")).join(u',')),
                     p);
  }
  KisiHesabi normal(int no, const HesapAyarlari& ayarlar = {}) {
    // The constants are read again on each call, so a test can update Sabit_Bilgiler between two
    // calls and see the effect in the second.
    const AyVerileri ay = AySabitleriniYukle(durum().donem, 3);
    return NormalMaasHesapla({durum().donem, ay, ayarlar}, 3, no);
  }
  // Here d is the days to pay and g the days of the month: 14 and 31 give a ratio of 14/31. The
  // base month esasAy matters to a difference period; a partial month ignores it.
  KisiHesabi kistelFark(int ay, int no, int d, int g, HesapTuru tur, int esasAy) {
    const AyVerileri v = AySabitleriniYukle(durum().donem, ay);
    const HesapAyarlari ayarlar;
    return KistelFarkMaasHesapla({durum().donem, v, ayarlar}, ay, no, d, g, tur, esasAy);
  }
};

// Grade and step for the kinds that are not calculated without them, such as 0 and 8. Kind 7 needs
// neither, which is why many tests use it with no columns at all.
QVariantMap derece(int d = 1, int k = 4) { return {{"Per_Derece", d}, {"Per_Kademe", k}}; }

struct SgkGunDurumu {
  const char* ad;
  QVariantMap sutunlar;
  int sskGun;
  bool ayrildi;
};
class SgkGunTest : public SurucuTest, public ::testing::WithParamInterface<SgkGunDurumu> {};

// AyinGunu stays 31 in all cases: entering or leaving shortens the insured days, not the length of
// the month they are measured against.
TEST_P(SgkGunTest, InsuredDaysFollowTheEntryAndLeavingDatesInTheWindow) {
  kisi(1, 7, GetParam().sutunlar);
  const KisiHesabi h = normal(1);
  EXPECT_TRUE(h.Hesaplandi);
  EXPECT_EQ(h.Sonuc.Per_SskGun, GetParam().sskGun);
  EXPECT_EQ(h.DonemdeAyrildi, GetParam().ayrildi);
  EXPECT_EQ(h.AyinGunu, 31);
}

// The entry day and the leaving day both count as insured. Entry on the 20th leaves 20 to 31
// March, 12 days; leaving on the 10th gives 10; from the 5th to the 24th is 20. A full March has
// 31 days but is reported as 30. With code 01 the transaction date serves as the entry date, with
// 02 and 05 as the leaving date.
INSTANTIATE_TEST_SUITE_P(
    Tarihler, SgkGunTest,
    ::testing::Values(
        SgkGunDurumu{"TumAy", {}, 30, false},
        SgkGunDurumu{"YirmisindeGiris", {{"Per_Kurulusa_Ilk_Giris_Tarihi", "2026-03-20"}}, 12, false},
        SgkGunDurumu{"BirindeGiris", {{"Per_Kurulusa_Ilk_Giris_Tarihi", "2026-03-01"}}, 30, false},
        SgkGunDurumu{"IlkBaslamaKodu",
                     {{"Per_Kadro_Durumu", "01-İşe İlk Başlama"}, {"Per_Islem_Tarihi", "2026-03-16"}},
                     16, false},
        SgkGunDurumu{"OnundaAyrilis", {{"Per_Kadro_Durumu", "02-İşten Ayrılma"}, {"Per_Islem_Tarihi", "2026-03-10"}},
                     10, true},
        SgkGunDurumu{"GirisVeCikis",
                     {{"Per_Kurulusa_Ilk_Giris_Tarihi", "2026-03-05"},
                      {"Per_Kadro_Durumu", "05-Askere Gitmek İçin Ayrılma"},
                      {"Per_Islem_Tarihi", "2026-03-24"}},
                     20, true}),
    [](const auto& i) { return std::string(i.param.ad); });

// onceki holds the report days used before this month, buAy and heyet those of this month; sinir
// is the limit they are counted against together.
struct RaporDurumu {
  int tur, sinir, onceki, buAy;
  double heyet;
  bool anahtarKapali;
  int eksik, sskGun;
};
class RaporGunTest : public SurucuTest, public ::testing::WithParamInterface<RaporDurumu> {};

// Missing days are what the total exceeds the limit by, but no more than this month's own report
// days: 1 before and 3 now against a limit of 2 gives 2, while 3 before and 2 now gives 2 and not
// 3. Insured days are then 31 less the missing ones, at most 30.
TEST_P(RaporGunTest, ReportDaysBeyondTheLimitAreMissingDays) {
  const RaporDurumu& d = GetParam();
  // A year whose kind-11 pay is known (the days do not depend on it).
  mvx::test::testDonemi().CalismaYili = QStringLiteral("2025");
  // A contract amount of 657-4/B staff, without which kind 10 is refused.
  bordro().execute(QStringLiteral("UPDATE Sabit_Bilgiler SET Sb_RaporSiniriSozlesmeliGecici = ?, "
                                  "Sb_RaporSiniriSozlesmeli4B = ?, Sb_SozlesmeTutari4B = 40000 WHERE Sb_Ay = 3"),
                   {d.sinir, d.sinir});
  kisi(1, d.tur, {{"Per_Toplam_Rapor_Gun", d.onceki}, {"Per_Bu_Ay_Rapor_Gun", d.buAy}, {"Per_Heyet_Rapor_Gun", d.heyet}});
  HesapAyarlari ayarlar;
  ayarlar.HesaplamaModu = true;
  // The deduction lines are numbered from 1 and the array from 0, hence the minus one; without it
  // the switch of the neighbouring line would be set.
  ayarlar.Kalemler.Kesinti[size_t(int(KesintiSatiri::RaporKesintisi) - 1)] = !d.anahtarKapali;
  const KisiHesabi h = normal(1, ayarlar);
  EXPECT_EQ(h.Sonuc.Per_EksikGun, d.eksik);
  EXPECT_EQ(h.Sonuc.Per_SskGun, d.sskGun);
}

INSTANTIATE_TEST_SUITE_P(Durumlar, RaporGunTest,
                         ::testing::Values(RaporDurumu{7, 2, 0, 1, 0, false, 0, 30},   // within the limit
                                           RaporDurumu{7, 2, 1, 3, 0, false, 2, 29},   // 4 days, 2 beyond
                                           RaporDurumu{7, 2, 3, 2, 0, false, 2, 29},   // the limit used before
                                           RaporDurumu{10, 2, 0, 2, 1, false, 0, 30},  // board days count; 31 - 1 is still a full 30
                                           RaporDurumu{11, 5, 0, 3, 0, false, 3, 28},  // kind 11 has no limit
                                           RaporDurumu{10, 1, 0, 2, 2, false, 3, 28},  // board days count too
                                           RaporDurumu{7, 2, 3, 2, 0, true, 0, 30}));  // switch off: none

// hesaplandi says whether the person is paid at all. sadeceGss marks a person who is calculated
// for the GSS premium alone, so it goes with hesaplandi true.
struct KararDurumu {
  const char* ad;
  int tur;
  QVariantMap sutunlar;
  const char* yil;
  bool hesaplandi;
  bool sadeceGss;
};
class KararTest : public SurucuTest, public ::testing::WithParamInterface<KararDurumu> {};

// The year must be set before normal() runs, since the constants, the window and the
// year-dependent rules all come from the period.
TEST_P(KararTest, WhoTheNormalMonthCalculates) {
  mvx::test::testDonemi().CalismaYili = QString::fromLatin1(GetParam().yil);
  kisi(1, GetParam().tur, GetParam().sutunlar);
  const KisiHesabi h = normal(1);
  EXPECT_EQ(h.Hesaplandi, GetParam().hesaplandi);
  EXPECT_EQ(h.SadeceGssPrimi, GetParam().sadeceGss);
}

// Kind 7 is judged by the window, 1 to 31 March here: leaving on 27 February or entering on 1
// April keeps the person out. A civil servant who leaves is judged by the 15th even with a
// calendar window: leaving on the 14th is not calculated, on the 15th it is. The two unpaid-leave
// rows differ in kind as well as in year, so they do not isolate the year alone.
INSTANTIATE_TEST_SUITE_P(
    Kisiler, KararTest,
    ::testing::Values(
        KararDurumu{"Tur12Odenmez", 12, derece(), "2026", false, false},
        KararDurumu{"Tur9Odenmez", 9, derece(), "2026", false, false},
        KararDurumu{"MemurHesaplanir", 0, derece(), "2026", true, false},
        KararDurumu{"DerecesizMemur", 0, derece(0, 4), "2026", false, false},
        KararDurumu{"KademesizSozlesmeli8", 8, derece(3, 0), "2026", false, false},
        KararDurumu{"DerecesizSozlesmeli7", 7, {}, "2026", true, false},
        KararDurumu{"PenceredenOnceAyrilan",
                    7,
                    {{"Per_Kadro_Durumu", "02-İşten Ayrılma"}, {"Per_Islem_Tarihi", "2026-02-27"}},
                    "2026", false, false},
        KararDurumu{"PenceredenSonraGiren", 7, {{"Per_Kurulusa_Ilk_Giris_Tarihi", "2026-04-01"}}, "2026", false, false},
        KararDurumu{"OnbesindenOnceAyrilanMemur",
                    0,
                    {{"Per_Derece", 1}, {"Per_Kademe", 4}, {"Per_Kadro_Durumu", "03-Naklen"}, {"Per_Islem_Tarihi", "2026-03-14"}},
                    "2026", false, false},
        KararDurumu{"OnbesindeAyrilanMemur",
                    0,
                    {{"Per_Derece", 1}, {"Per_Kademe", 4}, {"Per_Kadro_Durumu", "02-İşten"}, {"Per_Islem_Tarihi", "2026-03-15"}},
                    "2026", true, false},
        KararDurumu{"UcretsizIzinliMemur2012",
                    0,
                    {{"Per_Derece", 1}, {"Per_Kademe", 4}, {"Per_Kadro_Durumu", "04-Ücretsiz"}, {"Per_Islem_Tarihi", "2012-03-10"}},
                    "2012", true, true},
        KararDurumu{"UcretsizIzinliMemur2009",
                    4,
                    {{"Per_Derece", 1}, {"Per_Kademe", 4}, {"Per_Kadro_Durumu", "04-Ücretsiz"}, {"Per_Islem_Tarihi", "2009-03-10"}},
                    "2009", false, false}),
    [](const auto& i) { return std::string(i.param.ad); });

TEST_F(SurucuTest, GradeAndIndicatorValuesOfTheMonthsTables) {
  // Two grades of one title carry different points, 3600 for grade 1 and 2200 for grade 3, so the
  // result shows which grade the lookup used.
  bordro().execute(QStringLiteral("INSERT INTO Sabit_UnvanTazminat_Bilgileri (Sb_Ay, Sb_Unvan, Sb_Taz_Sira, Sb_Derece, "
                                  "Sb_Puan) VALUES (3, 'Öğretmen', 1, 1, 3600), (3, 'Öğretmen', 1, 3, 2200)"));
  bordro().execute(QStringLiteral("UPDATE Sabit_Bilgiler SET Sb_EmEkGos_FiilDer_Al = 0 WHERE Sb_Ay = 3"));
  // The actual grade is 1/4 and the acquired-right grade 3/2. The duty is stored with trailing
  // spaces on purpose: it must still match the title in the table.
  kisi(1, 0, {{"Per_Derece", 1}, {"Per_Kademe", 4}, {"Per_Gorev", "Öğretmen          "}, {"Per_Muktesep_Derece", 3},
              {"Per_Muktesep_Kademe", 2}, {"Per_Muktesep_IlaveEkGos", 400}, {"Per_KidemYili", 31}});
  KisiHesabi h = normal(1);
  EXPECT_EQ(h.Sonuc.Per_FiiliDerece, 1);
  EXPECT_EQ(h.Sonuc.Per_FiiliGosterge, MGenel::Gosterge_Bul(durum().donem, 1, 4));
  EXPECT_EQ(h.Sonuc.Per_FiiliEkGosterge, 3600);
  EXPECT_EQ(h.Sonuc.Per_EmekliGosterge, MGenel::Gosterge_Bul(durum().donem, 3, 2));
  EXPECT_EQ(h.Sonuc.Per_EmekliEkGosterge, 2200 + 400);  // the acquired-right grade's
  EXPECT_EQ(h.Sonuc.Per_KidemYili, 31);

  // With this setting on, the pension indicator follows the actual grade: 3600 + 400 in place of
  // 2200 + 400. The person's additional 400 is added either way.
  bordro().execute(QStringLiteral("UPDATE Sabit_Bilgiler SET Sb_EmEkGos_FiilDer_Al = -1 WHERE Sb_Ay = 3"));
  h = normal(1);
  EXPECT_EQ(h.Sonuc.Per_EmekliEkGosterge, 3600 + 400);  // by the actual grade
  // Per_TorbaKadro outweighs the month's setting, which is still on: the pension indicator goes
  // back to the acquired-right grade, 2200 + 400.
  mvx::test::Fikstur(bordro()).execute(QStringLiteral("UPDATE Personel_Genel SET Per_TorbaKadro = -1"));
  h = normal(1);
  EXPECT_EQ(h.Sonuc.Per_EmekliEkGosterge, 2200 + 400);
}

// Law 5510 came into force on 01.10.2008: whoever entered the civil service on or after that day is
// insured under its art. 4/1-c, whoever was under Law 5434 before stays under it (transitional
// art. 4). A record whose box "01.10.2008 Sonrası Memuriyete Girdi" and first entry disagree that
// way is refused by name in every run, never paid the 5434 shares without a word.
struct SigortaKapsamiDurumu {
  const char* ad;
  int tur;
  bool sonrasi;
  const char* ilkGiris;  // Per_Ise_Ilk_Giris_Tarihi ("": none)
  const char* eskiGiris; // Per_Ilk_Giris_Tarih, the older copy
  bool reddedilir;
};
class SigortaKapsamiTest : public SurucuTest, public ::testing::WithParamInterface<SigortaKapsamiDurumu> {};

TEST_P(SigortaKapsamiTest, AnEntryAfterOctober2008WithTheBoxUntickedIsRefusedByName) {
  const SigortaKapsamiDurumu& d = GetParam();
  // Grade and step are given so that a civil servant gets as far as being calculated; otherwise
  // the accepted cases would fail for lack of a grade.
  QVariantMap sutunlar = derece();
  sutunlar.insert("Per_15102008Sonrasi", d.sonrasi);
  // An empty text leaves the column out of the insert, so the record has no such date, rather than
  // an empty one.
  if (*d.ilkGiris) sutunlar.insert("Per_Ise_Ilk_Giris_Tarihi", d.ilkGiris);
  if (*d.eskiGiris) sutunlar.insert("Per_Ilk_Giris_Tarih", d.eskiGiris);
  kisi(1, d.tur, sutunlar);
  if (!d.reddedilir) {
    EXPECT_TRUE(normal(1).Hesaplandi);
    return;
  }
  // The message must name the person, the box and the law, so that the clerk can find the record
  // and what to correct. An exception of another type is not caught here and fails the test.
  const auto reddedilir = [&](const std::function<void()>& hesap) {
    try {
      hesap();
      ADD_FAILURE() << "paid with the 5434 shares";
    } catch (const IsHatasi& e) {
      const QString m = HataMetni(e);
      EXPECT_TRUE(m.contains(QStringLiteral("1 numaralı personel memuriyete"))) << m.toStdString();
      EXPECT_TRUE(m.contains(QStringLiteral("01.10.2008 Sonrası Memuriyete Girdi"))) << m.toStdString();
      EXPECT_TRUE(m.contains(QStringLiteral("5510 sayılı Kanunun 4/1-c"))) << m.toStdString();
    }
  };
  reddedilir([&] { normal(1); });
  // The partial month has a driver of its own, so the refusal is checked there too.
  reddedilir([&] { kistelFark(3, 1, 15, 31, HesapTuru::Kistel, 0); });
}

INSTANTIATE_TEST_SUITE_P(
    Durumlar, SigortaKapsamiTest,
    ::testing::Values(
        // 5510 art. 4/1-c: an entry in 2015 is under 5510; the box unticked says 5434.
        SigortaKapsamiDurumu{"GirisiSonraIsaretYok", 0, false, "2015-09-01", "", true},
        // The day the law came into force is under it already.
        SigortaKapsamiDurumu{"YururlukGunu", 0, false, "2008-10-01", "", true},
        // The older copy of the date, when the first holds none.
        SigortaKapsamiDurumu{"EskiKopya", 4, false, "", "2012-02-01", true},
        // Transitional art. 4: an entry before 01.10.2008 stays under 5434.
        SigortaKapsamiDurumu{"GirisiOnceIsaretYok", 0, false, "2001-09-01", "", false},
        SigortaKapsamiDurumu{"GirisiSonraIsaretli", 0, true, "2015-09-01", "", false},
        // The box ticked with an earlier entry may be right (service not under 5434): paid.
        SigortaKapsamiDurumu{"GirisiOnceIsaretli", 0, true, "2001-09-01", "", false},
        SigortaKapsamiDurumu{"TarihYok", 0, false, "", "", false},
        // Contract staff under the general insurance go by their own rules, not the box.
        SigortaKapsamiDurumu{"SozlesmeliPersonel", 7, false, "2015-09-01", "", false}),
    [](const auto& i) { return std::string(i.param.ad); });

// This is a warning for the record, not a refusal: the same combination is still paid in the cases
// above. An entry on 1 October 2008 itself is not an earlier one, and contract kind 10 gets no
// warning.
TEST(SigortaKapsami, TheRecordsWarningOfATickedBoxWithAnEarlierEntry) {
  EXPECT_TRUE(SigortaKapsamiUyarisi(0, true, QDate(2001, 9, 1)));
  EXPECT_FALSE(SigortaKapsamiUyarisi(0, true, QDate(2008, 10, 1)));
  EXPECT_FALSE(SigortaKapsamiUyarisi(0, false, QDate(2001, 9, 1)));
  EXPECT_FALSE(SigortaKapsamiUyarisi(10, true, QDate(2001, 9, 1)));
}

// A missing row throws, unlike a person who exists but is not due any pay, who comes back with
// Hesaplandi false.
TEST_F(SurucuTest, APersonWithoutARowOfTheMonthIsAnError) {
  EXPECT_THROW(normal(99), IsHatasi);
}

TEST_F(SurucuTest, PartialMonthRatiosAndDays) {
  kisi(1, 7);
  kisi(2, 0, derece());
  KisiHesabi h = kistelFark(3, 1, 31, 31, HesapTuru::Kistel, 0);
  EXPECT_TRUE(h.Hesaplandi);
  EXPECT_TRUE(h.KistelHesabi);
  EXPECT_EQ(h.Sonuc.Per_SskGun, 30);
  // The two ratios differ in their divisor: 14/31 is about 0.4516 by the days of the month, 14/30
  // about 0.4667 by a fixed 30. Swapping them would change the pay in a 31-day month.
  h = kistelFark(3, 1, 14, 31, HesapTuru::Kistel, 0);
  EXPECT_EQ(h.Sonuc.Per_SskGun, 14);
  EXPECT_DOUBLE_EQ(h.GunOrani, 14.0 / 31);
  EXPECT_DOUBLE_EQ(h.GunOrani30, 14.0 / 30);
  EXPECT_EQ(h.OdenecekGun, 14);
  EXPECT_EQ(h.AyinGunu, 31);
  h = kistelFark(3, 2, 10, 31, HesapTuru::Kistel, 0);
  EXPECT_EQ(h.Sonuc.Per_SskGun, 10);
  EXPECT_THROW(kistelFark(3, 2, 10, 0, HesapTuru::Kistel, 0), IsHatasi);   // no days of the month
  EXPECT_THROW(kistelFark(3, 2, 32, 31, HesapTuru::Kistel, 0), IsHatasi);  // more days than the month
  // A partial month uses its own month, whatever base month is passed.
  EXPECT_EQ(kistelFark(3, 1, 14, 31, HesapTuru::Kistel, 7).Pencere.BaslangicMetni(), "20260301");
}

// The person and the constants are stored under month 13, while the window comes from the base
// month passed in. Leaving on 10 March falls inside March's window, so base month 3 is calculated
// and marked as left; with base month 4 the same record is skipped.
TEST_F(SurucuTest, ADifferencePeriodTakesTheWindowOfItsBaseMonth) {
  mvx::test::Fikstur(bordro()).execute(QStringLiteral("INSERT INTO Sabit_Bilgiler (Sb_Ay, Sb_SSKAylikHesapla, Sb_SozlesmeliGeciciGosterge1) "
                                  "VALUES (13, -1, 1000)"));
  bordro().execute(QStringLiteral("INSERT INTO Sabit_Gelir_Vergisi_Dilimleri (Sb_Ay, Sb_Key, Sb_Baslangic, Sb_Bitis, "
                                  "Sb_Yuzde) VALUES (13, 1, 0, 0, 15)"));
  kisi(1, 7, {{"Per_Kadro_Durumu", "02-İşten Ayrılma"}, {"Per_Islem_Tarihi", "2026-03-10"}}, 13);
  KisiHesabi h = kistelFark(13, 1, 30, 30, HesapTuru::Fark, 3);
  EXPECT_TRUE(h.Hesaplandi);
  EXPECT_FALSE(h.KistelHesabi);
  EXPECT_TRUE(h.DonemdeAyrildi);
  EXPECT_EQ(h.Pencere.BaslangicMetni(), "20260301");
  h = kistelFark(13, 1, 30, 30, HesapTuru::Fark, 4);
  EXPECT_FALSE(h.Hesaplandi);  // left before April's window
  // A difference period has no window without a base month, so 0 is refused here, although a
  // partial month accepts it.
  EXPECT_THROW(kistelFark(13, 1, 30, 30, HesapTuru::Fark, 0), IsHatasi);

  // An amount in Per_OzellestirmeToplami keeps the person out of the difference run, with the same
  // arguments that were calculated above.
  mvx::test::Fikstur(bordro()).execute(QStringLiteral("UPDATE Personel_Genel SET Per_OzellestirmeToplami = 100"));
  EXPECT_FALSE(kistelFark(13, 1, 30, 30, HesapTuru::Fark, 3).Hesaplandi);
}

}  // namespace
