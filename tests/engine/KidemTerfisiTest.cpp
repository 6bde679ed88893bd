// The pending promotion paid in a normal month: the seniority anniversary and its window, who gets
// a promotion, the promoted values in the calculation while the personnel row keeps its own, the
// write-back, a second calculation of the month and a failure in the middle.

#include "support/Fikstur.h"
#include "support/TurluOrtam.h"
#include <gtest/gtest.h>

#include "KazancOrtami.h"
#include "KazancVeritabani.h"
#include "common/Hata.h"
#include "common/Okuyucular.h"
#include "engine/AyDevri.h"
#include "engine/Hesaplama.h"
#include "engine/KidemTerfisi.h"

namespace {

using namespace Hesaplama;

// Checks how a promotion that is due or pending gets paid within a normal month's salary. The date
// rules are tested alone first, then whole calculations on the database. There each test writes
// the promotion record of person 1, runs hesapla() for month 3 with a fake difference calculator,
// and compares the places a promotion can touch: the saved monthly result, the personnel row, the
// promotion record and the difference rows. The personnel row has to keep its old values, because
// a repeated calculation starts from it again.
struct TerfiPenceresi {
  const char* ad;
  QDate son;
  int ay, yil;
  bool icinde;
};
class KidemPenceresiTest : public ::testing::TestWithParam<TerfiPenceresi> {};

// The last promotion date is first moved to its anniversary for the given year, a yyyymmdd number,
// and that number is then held against the month's window. For 20.12.2025 and January 2026 it is
// 20251220, which lies between 15 December and 14 January.
TEST_P(KidemPenceresiTest, AnniversaryAfterThe14thOfTheMonthBeforeAndBeforeThe15th) {
  const TerfiPenceresi& d = GetParam();
  EXPECT_EQ(KidemTerfisiPenceresinde(KidemYildonumu(d.son, d.yil), d.ay, d.yil), d.icinde);
}

// The 14th and the 15th are tested at both ends of the window. 20.12.2025 is outside in December
// 2026, because its anniversary is still counted as 20251220. The last argument turns `ad` into
// the test's name, so the names must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Tarihler, KidemPenceresiTest,
    ::testing::Values(TerfiPenceresi{"AralikYirmisiOcakta", QDate(2025, 12, 20), 1, 2026, true},
                      TerfiPenceresi{"AralikYirmisiAralikta", QDate(2025, 12, 20), 12, 2026, false},
                      TerfiPenceresi{"AyinOndordu", QDate(2020, 3, 14), 3, 2026, true},
                      TerfiPenceresi{"AyinOnbesi", QDate(2020, 3, 15), 3, 2026, false},
                      TerfiPenceresi{"OncekiAyinOnbesi", QDate(2020, 2, 15), 3, 2026, true},
                      TerfiPenceresi{"OncekiAyinOndordu", QDate(2020, 2, 14), 3, 2026, false},
                      TerfiPenceresi{"TarihYok", QDate(), 3, 2026, false}),
    [](const auto& i) { return std::string(i.param.ad); });

// From 15 December on, the anniversary falls in the year before the one asked for, since the
// window of January reaches back to it; the 14th still belongs to the December of the year itself.
// A missing date gives 0, which lies in no window.
TEST(KidemYildonumu, TheYearOfTheAnniversary) {
  EXPECT_EQ(KidemYildonumu(QDate(2025, 12, 20), 2026), 20251220);
  EXPECT_EQ(KidemYildonumu(QDate(2025, 12, 14), 2026), 20261214);
  EXPECT_EQ(KidemYildonumu(QDate(2019, 6, 1), 2026), 20260601);
  EXPECT_EQ(KidemYildonumu(QDate(), 2026), 0);
}

// A calculator that writes one difference row and leaves an increase of 50 and a deduction of 20.
class SahteHesaplayici : public TerfiHesaplayici {
 public:
  int cagri = 0;
  // Makes the call fail only after its row has been inserted, so a test can see whether that row
  // is taken back.
  bool hataVer = false;
  Sonuc TerfiFarkiHesapla(const Donem& donem, const Istek& istek) override {
    ++cagri;
    sonAd = istek.AdSoyad;
    sonIstek = istek;
    // Inserts without deleting older rows. A single row after two calls therefore shows that the
    // salary calculation removed the earlier one.
    mvx::test::Fikstur(donem.BordroDb).execute(
        QStringLiteral("INSERT INTO Personel_Terfii (Per_Sira_No, Per_Yil, Per_Ay, Per_Artis_100_1) VALUES (?, ?, ?, 50)"),
        {istek.KisiNo, donem.CalismaYili, istek.Ay});
    if (hataVer) throw IsHatasi(QStringLiteral("terfi farkı hesaplanamadı"), QStringLiteral("Test"));
    Sonuc s;
    s.TerfiArtisTutari = 50;
    s.TerfiArtisKesintisi = Para(20);
    return s;
  }
  QString sonAd;
  Istek sonIstek;
};

// Person 1 starts in grade 3, step 2, with 10 years of seniority, and the automatic seniority
// promotion is switched on. Tests change this state before they call hesapla().
class KidemTerfisiTest : public mvx::test::TurluOrtam<mvx::test::KazancVeritabani, Numaralama::Birim::HesapSonucu> {
 protected:
  void SetUp() override {
    TurluOrtam::SetUp();
    sabitAta(QStringLiteral("Sb_Otomatik_Kidem_Terfisi = 1"));
    // The two grades carry different amounts, 1600 and 2200, so that a promotion from grade 3 to 2
    // shows in the result.
    unvanTazminati(QStringLiteral("Öğretmen"), 1, 3, 1600);
    unvanTazminati(QStringLiteral("Öğretmen"), 1, 2, 2200);
    kisi(1, 0, {{"Per_Ad", "Ayşe"}, {"Per_Soyad", "Kaya"}, {"Per_Derece", 3}, {"Per_Kademe", 2},
                {"Per_Muktesep_Derece", 3}, {"Per_Muktesep_Kademe", 2}, {"Per_Gorev", "Öğretmen"},
                {"Per_KidemYili", 10}});
  }
  void terfiKaydi(const QVariantMap& sutunlar) const {
    QVariantMap s = sutunlar;
    s.insert(QStringLiteral("Per_Sira_No"), 1);
    satir(bordro(), QStringLiteral("Personel_Terfi_Bilgileri"), s);
  }
  // Asks for the month's data on every call, so a constant changed with sabitAta() between two
  // calculations counts in the second. With nullptr the calculation has no means to work out a
  // promotion difference.
  KisiHesabi hesapla(TerfiHesaplayici* hesaplayici) {
    const AyVerileri ay = ayVerileri();
    const HesapAyarlari ayarlar;
    return NormalMaasHesaplaVeKaydet({durum().donem, ay, ayarlar}, 3, 1, hesaplayici);
  }
  // The column name is put into the text because a bound parameter can only stand for a value.
  QVariant sonuc(const char* sutun) const {
    return bordro().lookup(QStringLiteral("SELECT %1 FROM Personel_Aylik_Hesap WHERE Per_Sira_No = 1 AND Per_Ay = 3")
                               .arg(QLatin1String(sutun)));
  }
  QVariant personel(const char* sutun) const {
    return bordro().lookup(
        QStringLiteral("SELECT %1 FROM Personel_Genel WHERE Per_Sira_No = 1 AND Per_Ay = 3").arg(QLatin1String(sutun)));
  }
  // The dereference needs an existing record, so call this only after terfiKaydi().
  TerfiBilgisi terfi() const { return *TerfiBilgisiOku(bordro(), 1); }
  // Counts the rows of all persons and months, so a stray row for someone else would show as well.
  qint64 farkSatirlari() const { return sayi(bordro(), QStringLiteral("SELECT COUNT(*) FROM Personel_Terfii")); }
  SahteHesaplayici hesaplayici;
};

// The last promotion of 05.03.2024 has its anniversary on 05.03.2025, inside March's window from
// 15 February to 14 March. The record then holds code K, the new date and 11 years, and is no
// longer pending.
TEST_F(KidemTerfisiTest, ASeniorityPromotionFallsDueIsPaidAndIsDone) {
  terfiKaydi({{"Per_Terfi_Tar_Kidem", "05.03.2024"}});
  const KisiHesabi h = hesapla(&hesaplayici);
  EXPECT_TRUE(h.KidemTerfisiBuAy);
  EXPECT_TRUE(h.TerfiMaastaUygulandi);
  EXPECT_EQ(hesaplayici.cagri, 1);
  EXPECT_EQ(hesaplayici.sonAd, QStringLiteral("Ayşe Kaya"));
  // The salary's promotion is computed for the person and month with the first-month increase.
  EXPECT_EQ(hesaplayici.sonIstek.KisiNo, 1);
  EXPECT_EQ(hesaplayici.sonIstek.Ay, 3);
  EXPECT_TRUE(hesaplayici.sonIstek.IlkAyArtisVar);
  // The month is paid with 11 years: 20 x 1.012556 x 11 = 222.76.
  EXPECT_EQ(sonuc("Per_KidemYili").toInt(), 11);
  EXPECT_EQ(mvx::test::tl("222.76"), MGenel::NullToCurrency(sonuc("Per_KidemAylik")));
  EXPECT_EQ(MGenel::NullToCurrency(sonuc("Per_GirisArtisi")), Para(50));
  EXPECT_EQ(h.TerfiArtisKesintisi, Para(20));
  // The personnel row keeps its own value; the promotion is done.
  EXPECT_EQ(personel("Per_KidemYili").toInt(), 10);
  const TerfiBilgisi t = terfi();
  EXPECT_EQ(t.Per_Terfi_Kodu, QStringLiteral("K"));
  EXPECT_EQ(t.Per_Terfi_Tar_Kidem, QStringLiteral("05.03.2025"));
  EXPECT_EQ(t.Per_YKidemYili, 11);
  EXPECT_FALSE(t.Per_MaastaHesapla);
  EXPECT_EQ(farkSatirlari(), 1);
}

// After the first run the record already carries the new date and is closed, yet the second run
// has to apply the promotion again. It starts from the personnel row's 10 years, so the result is
// 11 once more and not 12.
TEST_F(KidemTerfisiTest, CalculatingTheMonthAgainGivesTheSameRows) {
  terfiKaydi({{"Per_Terfi_Tar_Kidem", "05.03.2024"}});
  hesapla(&hesaplayici);
  const QVariant ilkKidem = sonuc("Per_KidemAylik");
  hesapla(&hesaplayici);
  EXPECT_EQ(hesaplayici.cagri, 2);
  EXPECT_EQ(farkSatirlari(), 1);
  EXPECT_EQ(sonuc("Per_KidemAylik"), ilkKidem);
  EXPECT_EQ(sonuc("Per_KidemYili").toInt(), 11);
  EXPECT_EQ(personel("Per_KidemYili").toInt(), 10);
  EXPECT_FALSE(terfi().Per_MaastaHesapla);
}

// Only the start of seniority is given; its anniversary, 20.02.2025, lies in March's window. It is
// written back as the promotion date, in text form.
TEST_F(KidemTerfisiTest, TheStartOfSeniorityServesWhenThereWasNoSeniorityPromotion) {
  terfiKaydi({{"Per_Kidem_Bas_Tar", QDate(2015, 2, 20)}});
  EXPECT_TRUE(hesapla(&hesaplayici).KidemTerfisiBuAy);
  EXPECT_EQ(terfi().Per_Terfi_Tar_Kidem, QStringLiteral("20.02.2025"));
}

// The three cases run one after another on the same record. Each restores what the one before had
// changed, so a single condition blocks the promotion each time, and the call count at the end
// covers all three.
TEST_F(KidemTerfisiTest, NoSeniorityPromotionWith25YearsOrOutsideTheWindowOrWithoutTheSwitch) {
  terfiKaydi({{"Per_Terfi_Tar_Kidem", "05.03.2024"}});
  mvx::test::Fikstur(bordro()).execute(QStringLiteral("UPDATE Personel_Genel SET Per_KidemYili = 25"));
  EXPECT_FALSE(hesapla(&hesaplayici).TerfiMaastaUygulandi);

  mvx::test::Fikstur(bordro()).execute(QStringLiteral("UPDATE Personel_Genel SET Per_KidemYili = 10"));
  // The 15th is the first day after the window.
  mvx::test::Fikstur(bordro()).execute(QStringLiteral("UPDATE Personel_Terfi_Bilgileri SET Per_Terfi_Tar_Kidem = '15.03.2024'"));
  EXPECT_FALSE(hesapla(&hesaplayici).TerfiMaastaUygulandi);

  mvx::test::Fikstur(bordro()).execute(QStringLiteral("UPDATE Personel_Terfi_Bilgileri SET Per_Terfi_Tar_Kidem = '05.03.2024'"));
  sabitAta(QStringLiteral("Sb_Otomatik_Kidem_Terfisi = 0"));
  EXPECT_FALSE(hesapla(&hesaplayici).TerfiMaastaUygulandi);
  EXPECT_EQ(hesaplayici.cagri, 0);
  EXPECT_FALSE(terfi().Per_MaastaHesapla);
}

TEST_F(KidemTerfisiTest, APendingGradePromotionIsAppliedEveryRunAndKeepsAStepOfZero) {
  // The code is given in lower case and still counts as T. Per_YKidemYili is filled with 14 to
  // show that this kind of promotion does not use it.
  terfiKaydi({{"Per_Terfi_Kodu", "t"}, {"Per_MaastaHesapla", true}, {"Per_YDerece", 2}, {"Per_YKademe", 0},
              {"Per_YEmekli_Derece", 2}, {"Per_YEmekli_Kademe", 1}, {"Per_YKidemYili", 14}});
  const KisiHesabi h = hesapla(&hesaplayici);
  EXPECT_TRUE(h.TerfiMaastaUygulandi);
  EXPECT_FALSE(h.KidemTerfisiBuAy);
  EXPECT_TRUE(h.EmekliDereceDegisiyor);
  EXPECT_EQ(sonuc("Per_FiiliDerece").toInt(), 2);
  EXPECT_EQ(sonuc("Per_FiiliKademe").toInt(), 2);   // step 0: the current step stays
  EXPECT_EQ(sonuc("Per_FiiliGosterge").toInt(), 1210);
  EXPECT_EQ(sonuc("Per_FiiliEkGosterge").toInt(), 2200);
  EXPECT_EQ(sonuc("Per_EmekliDerece").toInt(), 2);
  EXPECT_EQ(sonuc("Per_EmekliKademe").toInt(), 1);
  EXPECT_EQ(sonuc("Per_KidemYili").toInt(), 10);   // "T" leaves the seniority years
  EXPECT_EQ(personel("Per_Derece").toInt(), 3);
  EXPECT_EQ(personel("Per_Muktesep_Derece").toInt(), 3);
  // Not closed here: it stays pending for the month-end transfer.
  EXPECT_TRUE(terfi().Per_MaastaHesapla);
  // The record is still pending, so the calculator is called again, and its new row takes the
  // place of the first one.
  hesapla(&hesaplayici);
  EXPECT_EQ(hesaplayici.cagri, 2);
  EXPECT_EQ(farkSatirlari(), 1);
}

TEST_F(KidemTerfisiTest, TheMonthEndTransferClosesAPendingPromotionThatRerunsApplied) {
  terfiKaydi({{"Per_Terfi_Kodu", "T"}, {"Per_MaastaHesapla", true}, {"Per_YDerece", 2}, {"Per_YUnvan", "Müdür Yrd."}});
  hesapla(&hesaplayici);
  hesapla(&hesaplayici);
  EXPECT_EQ(farkSatirlari(), 1);
  // The promotions part marks the month's promotion; the transfer to the next month settles it.
  mvx::test::Fikstur(bordro()).execute(QStringLiteral("UPDATE Personel_Genel SET Per_TerfiOldu = 1 WHERE Per_Sira_No = 1 AND Per_Ay = 3"));
  QVariantMap yeni;
  genelmodule::TerfiBilgileriniAktar(durum().donem, 1, yeni);
  // The new title reaches the next month through `yeni`, the values for that month's personnel
  // row. Clearing the code is what ends the promotion.
  EXPECT_EQ(yeni.value(QStringLiteral("Per_Gorev")).toString(), QStringLiteral("Müdür Yrd."));
  EXPECT_TRUE(terfi().Per_Terfi_Kodu.isEmpty());
  // Calculated again, the month has no pending promotion any more.
  const KisiHesabi h = hesapla(&hesaplayici);
  EXPECT_FALSE(h.TerfiMaastaUygulandi);
  EXPECT_EQ(hesaplayici.cagri, 2);
  // Back to grade 3, because the calculations never wrote the promoted grade into this month's
  // personnel row.
  EXPECT_EQ(sonuc("Per_FiiliDerece").toInt(), 3);
}

// The entry status outweighs even a promotion marked as pending: the calculator is not called and
// the grade stays 3.
TEST_F(KidemTerfisiTest, NothingInTheMonthOfFirstEntry) {
  terfiKaydi({{"Per_Terfi_Kodu", "T"}, {"Per_MaastaHesapla", true}, {"Per_YDerece", 2}});
  mvx::test::Fikstur(bordro()).execute(QStringLiteral("UPDATE Personel_Genel SET Per_Kadro_Durumu = '01-İşe İlk Başlama'"));
  const KisiHesabi h = hesapla(&hesaplayici);
  EXPECT_FALSE(h.TerfiMaastaUygulandi);
  EXPECT_EQ(hesaplayici.cagri, 0);
  EXPECT_EQ(sonuc("Per_FiiliDerece").toInt(), 3);
}

TEST_F(KidemTerfisiTest, AFailureLeavesThePromotionAndTheResultAsTheyWere) {
  terfiKaydi({{"Per_Terfi_Tar_Kidem", "05.03.2024"}});
  hesapla(&hesaplayici);  // the month's row, and the promotion done
  // Sets the record back so that the promotion is due again, with values that differ from those a
  // successful run would write. The difference rows are emptied too, so any row found later would
  // come from the failed run.
  mvx::test::Fikstur(bordro()).execute(QStringLiteral("UPDATE Personel_Terfi_Bilgileri SET Per_Terfi_Tar_Kidem = '05.03.2023', "
                                  "Per_Terfi_Kodu = '', Per_YKidemYili = 0"));
  mvx::test::Fikstur(bordro()).execute(QStringLiteral("DELETE FROM Personel_Terfii"));
  hesaplayici.hataVer = true;
  // The calculator throws after its insert. The record, the difference rows and the saved result
  // have to stay together as one unit, so none of them may keep a trace of this run.
  EXPECT_THROW(hesapla(&hesaplayici), IsHatasi);
  const TerfiBilgisi t = terfi();
  EXPECT_EQ(t.Per_Terfi_Tar_Kidem, QStringLiteral("05.03.2023"));
  EXPECT_TRUE(t.Per_Terfi_Kodu.isEmpty());
  EXPECT_FALSE(t.Per_MaastaHesapla);
  EXPECT_EQ(farkSatirlari(), 0);
  EXPECT_EQ(sonuc("Per_KidemYili").toInt(), 11);  // the row of the first calculation
}

// The salary must not be paid silently without the promotion: the error comes before any result
// row is saved.
TEST_F(KidemTerfisiTest, APendingPromotionWithoutACalculatorIsRefused) {
  terfiKaydi({{"Per_Terfi_Kodu", "H"}, {"Per_MaastaHesapla", true}});
  EXPECT_THROW(hesapla(nullptr), IsHatasi);
  EXPECT_EQ(sayi(bordro(), QStringLiteral("SELECT COUNT(*) FROM Personel_Aylik_Hesap")), 0);
}

// An applied promotion belongs to one person. The calculation is for person 1 and the promotion
// for person 2, so it is left out although its flag is set; had it been used, the grade would be
// 1.
TEST_F(KidemTerfisiTest, ThePromotionOfAnotherPersonIsNotApplied) {
  TerfiUygulamasi baska;
  baska.KisiNo = 2;
  baska.Ay = 3;
  baska.TerfiMaastaUygulandi = true;
  baska.Kod = QStringLiteral("T");
  baska.Terfi.Per_YDerece = 1;
  const AyVerileri ay = ayVerileri();
  const HesapAyarlari ayarlar;
  const KisiHesabi h = NormalMaasHesapla({durum().donem, ay, ayarlar}, 3, 1, baska);
  EXPECT_FALSE(h.TerfiMaastaUygulandi);
  EXPECT_EQ(h.Sonuc.Per_FiiliDerece, 3);
}

}  // namespace
