// The promotion run and its writer: which rows a person's lines store and how they are numbered,
// the marks of the personnel row, the values a promotion paid in the salary leaves, a person that
// fails, the month refused, and the calculator the salary engine is given.

#include "support/Fikstur.h"
#include "support/TurluOrtam.h"
#include <gtest/gtest.h>

#include "TerfiVeritabani.h"
#include "common/Hata.h"
#include "common/ListeIlerleme.h"
#include "constants/DevredilenTutarlar.h"
#include "constants/SabitBilgileri.h"
#include "engine/SendikaBes.h"
#include "promotions/TerfiHesabi.h"
#include "support/DbDump.h"

namespace {

using namespace Terfi;
using mvx::test::tl;

// March 2024: months 1..3 with coefficient 0.5 (the run takes them into the promotion
// coefficients), indicators 1000 (5/3), 1100 (4/3), 1200 (3/3); person 1 a teacher at 5/3 with
// 10 years of seniority.
class TerfiHesabiTest : public mvx::test::TurluOrtam<mvx::test::TerfiVeritabani, Numaralama::Birim::HesapSonucu> {
 protected:
  void SetUp() override {
    TurluOrtam::SetUp();
    aktifAy(3);
    for (int m = 1; m <= 3; ++m) ay(m);
    gosterge(3, 5, 3, 1000);
    gosterge(3, 4, 3, 1100);
    gosterge(3, 3, 3, 1200);
    ogretmen(1, "Ayşe", "Kaya");
  }
  void ogretmen(int no, const char* ad, const char* soyad) const {
    kisi(no, {{"Per_Ad", QString::fromUtf8(ad)}, {"Per_Soyad", QString::fromUtf8(soyad)}, {"Per_Gorev", "Öğretmen"},
              {"Per_Derece", 5}, {"Per_Kademe", 3}, {"Per_Muktesep_Derece", 5}, {"Per_Muktesep_Kademe", 3},
              {"Per_KidemYili", 10}});
  }
  // A grade promotion 5/3 -> 4/3 of both sides dated `tarih`.
  void dereceTerfisi(int no, const char* tarih, QVariantMap ek = {}) const {
    QVariantMap p{{"Per_Terfi_Kodu", "T"},       {"Per_YDerece", 4},           {"Per_YKademe", 3},
                  {"Per_YEmekli_Derece", 4},     {"Per_YEmekli_Kademe", 3},    {"Per_Terfi_Tar_Fiili", tarih},
                  {"Per_Terfi_Tar_Emekli", tarih}};
    for (auto it = ek.begin(); it != ek.end(); ++it) p.insert(it.key(), it.value());
    plan(no, p);
  }
  HesapRaporu calistir(QList<qint32> kisiler = {1}, bool ilkAyArtisVar = true) {
    HesapIstegi istek;
    istek.ilkAyArtisVar = ilkAyArtisVar;
    for (qint32 no : kisiler) istek.kisiler << HesapKisisi{no, QStringLiteral("Kişi %1").arg(no), 0, Para()};
    return CmdHesaplat(durum().donem, istek, ilerleme);
  }
  QList<TerfiSonucu> satirlar(qint32 no = 1) const { return SonuclariOku(bordro(), no, QStringLiteral("2024"), 3); }
  QVariant personel(const char* sutun, qint32 no = 1) const {
    return deger(bordro(), QStringLiteral("SELECT %1 FROM Personel_Genel WHERE Per_Sira_No = ? AND Per_Ay = 3")
                               .arg(QLatin1String(sutun)),
                 {no});
  }
  mvx::liste::KayitliIlerleme ilerleme;
};

TEST_F(TerfiHesabiTest, ThreeMonthsStoreThreeRowsNumberedInOrder) {
  dereceTerfisi(1, "10.01.2024");
  const HesapRaporu r = calistir();
  EXPECT_TRUE(r.hatalar.isEmpty()) << r.metin().toStdString();
  EXPECT_EQ(r.hesaplanan, 1);
  const QList<TerfiSonucu> l = satirlar();
  ASSERT_EQ(l.size(), 3);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(l[i].Per_TerfiSira, i + 1);
    EXPECT_EQ(l[i].Per_KacinciTerfi, 0);
    EXPECT_EQ(l[i].Per_Hesaplanan_Ay, i + 1);
    EXPECT_EQ(l[i].Per_TerfiiKodu, QStringLiteral("T"));
    EXPECT_EQ(l[i].Per_Eski_Derecesi, 5);
    EXPECT_EQ(l[i].Per_Yeni_Derecesi, 4);
    EXPECT_EQ(l[i].Per_Fiili_Gost_Farki, 100);
    EXPECT_EQ(l[i].Per_Tutar, tl("50.00"));
  }
  // January is the first month of both grades: the retirement indicator amount is the increase.
  EXPECT_EQ(l[0].Per_Artis_100_1, tl("50.00"));
  EXPECT_EQ(l[0].Per_Artis_100_2, tl("100.00"));
  EXPECT_EQ(l[1].Per_Emeklilik_15, tl("8.00"));
  // The paid month's dates and name.
  EXPECT_EQ(l[2].Per_Terfii_Tarihi, QDate(2024, 3, 15));
  EXPECT_EQ(l[2].Per_Bordro_Tarihi, QDate(2024, 3, 15));
  EXPECT_EQ(l[2].Per_Hesaplanan_AyAdi, QStringLiteral("MART"));
  EXPECT_EQ(l[2].Per_Yil, QStringLiteral("2024"));
  // The marks of the month.
  EXPECT_EQ(personel("Per_TerfiOldu").toInt(), 1);
  EXPECT_EQ(personel("Per_TerfiMaastaYapildi").toInt(), 0);
  EXPECT_EQ(personel("Per_SonTerfiTuru").toString(), QStringLiteral("T"));
  EXPECT_EQ(personel("Per_SonFiiliDerece").toInt(), 4);
  EXPECT_EQ(personel("Per_SonEmekliDerece").toInt(), 4);
}

TEST_F(TerfiHesabiTest, APromotionPaidInTheSalaryLeavesItsLastMonthToTheSalary) {
  // The retirement grade rises in March: March's increase is left to the salary.
  dereceTerfisi(1, "10.01.2024", {{"Per_Terfi_Tar_Emekli", "10.03.2024"}, {"Per_MaastaHesapla", true}});
  TerfiHesaplayicisi h;
  Hesaplama::TerfiHesaplayici::Istek istek;
  istek.KisiNo = 1;
  istek.Ay = 3;
  const auto s = h.TerfiFarkiHesapla(durum().donem, istek);
  EXPECT_EQ(s.YazilanSatir, 2);
  ASSERT_EQ(satirlar().size(), 2);
  EXPECT_DOUBLE_EQ(s.TerfiArtisTutari, 50);
  EXPECT_EQ(s.TerfiArtisKesintisi, tl("100.00"));
  EXPECT_EQ(personel("Per_TerfiMaastaYapildi").toInt(), 1);
}

TEST_F(TerfiHesabiTest, AOneMonthPromotionPaidInTheSalaryStoresNothingButMarksThePerson) {
  dereceTerfisi(1, "10.03.2024", {{"Per_MaastaHesapla", true}});
  calistir();
  EXPECT_TRUE(satirlar().isEmpty());
  EXPECT_EQ(personel("Per_TerfiOldu").toInt(), 1);
  EXPECT_EQ(personel("Per_TerfiMaastaYapildi").toInt(), 1);
}

TEST_F(TerfiHesabiTest, DifferentPromotionsAreNumberedOverAllLines) {
  // Line 1 (the main promotion) 5/3 -> 4/3 from January; line 2 4/3 -> 3/3 from February.
  dereceTerfisi(1, "10.01.2024",
                {{"Per_FarkliTerfiVar", 1}, {"Per_Terfi_Kodu2", "T"}, {"Per_YDerece2", 3}, {"Per_YEmekli_Derece2", 3},
                 {"Per_Terfi_Tar_Fiili2", "10.02.2024"}, {"Per_Terfi_Tar_Emekli2", "10.02.2024"}});
  calistir();
  const QList<TerfiSonucu> l = satirlar();
  ASSERT_EQ(l.size(), 5);
  QList<int> sira, kacinci;
  for (const TerfiSonucu& s : l) {
    sira << s.Per_TerfiSira;
    kacinci << s.Per_KacinciTerfi;
  }
  EXPECT_EQ(sira, (QList<int>{1, 2, 3, 4, 5}));
  EXPECT_EQ(kacinci, (QList<int>{1, 1, 1, 2, 2}));
  // The second line starts from what the first one made.
  EXPECT_EQ(l[3].Per_Eski_Derecesi, 4);
  EXPECT_EQ(l[3].Per_Yeni_Derecesi, 3);
  EXPECT_EQ(personel("Per_SonFiiliDerece").toInt(), 3);
}

TEST_F(TerfiHesabiTest, ALineWithoutAKindIsSkippedAndTheNextStartsFromTheLastApplied) {
  dereceTerfisi(1, "10.01.2024",
                {{"Per_FarkliTerfiVar", 1}, {"Per_Terfi_Kodu3", "T"}, {"Per_YDerece3", 3}, {"Per_YEmekli_Derece3", 3},
                 {"Per_Terfi_Tar_Fiili3", "10.03.2024"}, {"Per_Terfi_Tar_Emekli3", "10.03.2024"}});
  calistir();
  const QList<TerfiSonucu> l = satirlar();
  ASSERT_EQ(l.size(), 4);
  EXPECT_EQ(l[3].Per_KacinciTerfi, 3);
  EXPECT_EQ(l[3].Per_Eski_Derecesi, 4);
}

TEST_F(TerfiHesabiTest, SeniorityAndRetirementPromotionsFillTheirOwnColumns) {
  plan(1, {{"Per_Terfi_Kodu", "K"}, {"Per_YKidemYili", 11}, {"Per_Terfi_Tar_Kidem", "10.03.2024"}});
  ogretmen(2, "Ali", "Can");
  plan(2, {{"Per_Terfi_Kodu", "E"}, {"Per_YEmekli_Derece", 4}, {"Per_Terfi_Tar_Emekli", "10.03.2024"}});
  calistir({1, 2});
  const QList<TerfiSonucu> k = satirlar(1);
  ASSERT_EQ(k.size(), 1);
  EXPECT_EQ(k[0].Per_Eski_Derecesi, 0);
  EXPECT_EQ(k[0].Per_Eski_Emekli_Derecesi, 0);
  EXPECT_EQ(k[0].Per_Eski_Kidem_Yili, 10);
  EXPECT_EQ(k[0].Per_Yeni_Kidem_Yili, 11);
  EXPECT_EQ(k[0].Per_Kidem_Yili_Farki, 1);
  const QList<TerfiSonucu> e = satirlar(2);
  ASSERT_EQ(e.size(), 1);
  EXPECT_EQ(e[0].Per_Yeni_Derecesi, 0);
  EXPECT_EQ(e[0].Per_Eski_Emekli_Derecesi, 5);
  EXPECT_EQ(e[0].Per_Yeni_Emekli_Derecesi, 4);
  EXPECT_EQ(e[0].Per_Emekli_Gost_Farki, 100);
  EXPECT_EQ(e[0].Per_Yeni_Kidem_Yili, 0);
  // Each person's last values are their own.
  EXPECT_EQ(personel("Per_SonFiiliDerece", 1).toInt(), 0);
  EXPECT_EQ(personel("Per_SonKidemYili", 1).toInt(), 11);
  EXPECT_EQ(personel("Per_SonEmekliDerece", 2).toInt(), 4);
  EXPECT_EQ(personel("Per_SonKidemYili", 2).toInt(), 0);
}

TEST_F(TerfiHesabiTest, APersonWithoutAPromotionLosesTheMonthsRowsAndMark) {
  satir(bordro(), QStringLiteral("Personel_Terfii"),
        {{"Per_TerfiSira", 1}, {"Per_Sira_No", 1}, {"Per_Ay", 3}, {"Per_Yil", "2024"}, {"Per_Net", 10}});
  mvx::test::Fikstur(bordro()).execute(QStringLiteral("UPDATE Personel_Genel SET Per_TerfiOldu = 1, Per_SonTerfiTuru = 'T'"));
  plan(1, {{"Per_Terfi_Kodu", ""}});
  const HesapRaporu r = calistir();
  EXPECT_EQ(r.hesaplanan, 1);
  EXPECT_EQ(r.terfiEden, 0);
  EXPECT_TRUE(satirlar().isEmpty());
  EXPECT_EQ(personel("Per_TerfiOldu").toInt(), 0);
  EXPECT_EQ(personel("Per_SonTerfiTuru").toString(), QString());
}

TEST_F(TerfiHesabiTest, AFailingPersonKeepsTheStoredRowsAndIsNamedWhileTheOthersAreCalculated) {
  satir(bordro(), QStringLiteral("Personel_Terfii"),
        {{"Per_TerfiSira", 1}, {"Per_Sira_No", 1}, {"Per_Ay", 3}, {"Per_Yil", "2024"}, {"Per_Net", 10}});
  mvx::test::Fikstur(bordro()).execute(QStringLiteral("UPDATE Personel_Genel SET Per_TerfiOldu = 1, Per_Kadro_Durumu = '06-Açığa Alınma', "
                                  "Per_Maas_Orani = 100, Per_Maas_Orani_Esas = '1/0' WHERE Per_Sira_No = 1"));
  tazminatTanimi(3, 2, QStringLiteral("İş Güçlüğü"), QStringLiteral("G"));
  unvanTazminati(3, QStringLiteral("Öğretmen"), 2, 5, 200);
  unvanTazminati(3, QStringLiteral("Öğretmen"), 2, 4, 300);
  dereceTerfisi(1, "10.01.2024");
  ogretmen(2, "Ali", "Can");
  dereceTerfisi(2, "10.01.2024");
  const HesapRaporu r = calistir({1, 2});
  ASSERT_EQ(r.hatalar.size(), 1);
  EXPECT_TRUE(r.hatalar[0].startsWith(QStringLiteral("1 - Kişi 1: "))) << r.hatalar[0].toStdString();
  const QList<TerfiSonucu> eski = satirlar(1);
  ASSERT_EQ(eski.size(), 1);
  EXPECT_EQ(eski[0].Per_Net, Para(10));
  EXPECT_EQ(personel("Per_TerfiOldu", 1).toInt(), 1);
  EXPECT_EQ(satirlar(2).size(), 3);
}

// The promotion differences paid in March 2024 share March's minimum-wage income-tax exemption
// with March's salary (GVK art. 23/18, the exemption of the month of payment): the month's exempt
// base is 17.002,12 (the gross minimum wage 20.002,50 less the person's 14 % and 1 %), its tax at
// 15 % on top of January and February's 34.004,24 is 2.550,32; the salary saved 2.540,00 of it.
// The grade promotion's February and March differences are 50,00 less the 8,00 fund share, 42,00
// taxed 6,30 each (January's is the first month's increase and bears no tax): February's 6,30 and
// 4,02 of March's are exempt, March keeps 2,28.
TEST_F(TerfiHesabiTest, TheDifferencesTakeWhatTheSalaryLeftOfTheMonthsExemption) {
  for (int m = 1; m <= 3; ++m) sabitAta(QStringLiteral("Sb_SGKAsgariUcret = 17002.12"), m);
  satir(bordro(), QStringLiteral("Personel_Aylik_Hesap"),
        {{"Per_Sira_No", 1}, {"Per_Ay", 3}, {"Per_AsgariGecimIndirimi", 17002.12}, {"Per_AsgariVergiIstisnasi_GV", 2540}});
  dereceTerfisi(1, "10.01.2024");
  const HesapRaporu r = calistir();
  EXPECT_TRUE(r.hatalar.isEmpty()) << r.metin().toStdString();
  const QList<TerfiSonucu> l = satirlar();
  ASSERT_EQ(l.size(), 3);
  const char* vergi[] = {"0.00", "0.00", "2.28"};
  const char* istisna[] = {"0.00", "6.30", "4.02"};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(l[i].Per_GelirVergisi, tl(vergi[i])) << i;
    EXPECT_EQ(l[i].Per_AsgariVergiIstisnasi_GV, tl(istisna[i])) << i;
  }
  // The salary's next calculation finds what the differences took.
  const Hesaplama::DigerKesintiler d = Hesaplama::DigerHesapKesintileriniBul(bordro(), 1, 3, 3, 2024, false, {3, -1});
  EXPECT_EQ(d.AsgariIstisnaVergisi, tl("10.32"));
}

// A civil servant who entered the civil service in 2015 (5510 art. 4/1-c) with the box "01.10.2008
// Sonrası Memuriyete Girdi" unticked has no promotion computed under the 5434 shares: he is named,
// his stored rows stay; the others are calculated.
TEST_F(TerfiHesabiTest, AnEntryAfterOctober2008WithTheBoxUntickedIsNamed) {
  mvx::test::Fikstur(bordro()).execute(
      QStringLiteral("UPDATE Personel_Genel SET Per_Ise_Ilk_Giris_Tarihi = '2015-09-01' WHERE Per_Sira_No = 1"));
  satir(bordro(), QStringLiteral("Personel_Terfii"),
        {{"Per_TerfiSira", 1}, {"Per_Sira_No", 1}, {"Per_Ay", 3}, {"Per_Yil", "2024"}, {"Per_Net", 10}});
  dereceTerfisi(1, "10.01.2024");
  ogretmen(2, "Ali", "Can");
  dereceTerfisi(2, "10.01.2024");
  const HesapRaporu r = calistir({1, 2});
  ASSERT_EQ(r.hatalar.size(), 1);
  EXPECT_TRUE(r.hatalar[0].contains(QStringLiteral("memuriyete 01.09.2015 tarihinde girmiş"))) << r.hatalar[0].toStdString();
  ASSERT_EQ(satirlar(1).size(), 1);
  EXPECT_EQ(satirlar(1)[0].Per_Net, Para(10));
  EXPECT_EQ(satirlar(2).size(), 3);
}

TEST_F(TerfiHesabiTest, APersonWithoutAPersonnelRowIsNotCalculatedAndIsNamed) {
  const HesapRaporu r = calistir({9});
  EXPECT_EQ(r.hesaplanan, 0);
  ASSERT_EQ(r.hatalar.size(), 1);
  EXPECT_EQ(r.hatalar[0], QStringLiteral("9 - Kişi 9: bu ay için personel kaydı yok; hesaplanmadı."));
}

struct RedDurumu {
  const char* ad;
  const char* sql;
  const char* mesaj;
};
class AyReddiTest : public TerfiHesabiTest, public ::testing::WithParamInterface<RedDurumu> {};

TEST_P(AyReddiTest, AMonthThatCannotBeCalculatedIsRefusedBeforeAnyoneIsTouched) {
  satir(bordro(), QStringLiteral("Personel_Terfii"),
        {{"Per_TerfiSira", 1}, {"Per_Sira_No", 1}, {"Per_Ay", 3}, {"Per_Yil", "2024"}, {"Per_Net", 10}});
  dereceTerfisi(1, "10.01.2024");
  bordro().executeScript(QString::fromUtf8(GetParam().sql));
  const QString katsayilar = mvx::test::veritabaniDokumu(sabit(), {QStringLiteral("TerfiKatsayilari")});
  try {
    calistir();
    FAIL() << "refused month ran";
  } catch (const IsHatasi& e) {
    EXPECT_EQ(e.mesaj(), QString::fromUtf8(GetParam().mesaj));
  }
  EXPECT_EQ(satirlar().size(), 1);
  // Nor are the promotion coefficients taken from a month that cannot be paid.
  EXPECT_EQ(mvx::test::veritabaniDokumu(sabit(), {QStringLiteral("TerfiKatsayilari")}), katsayilar);
}

INSTANTIATE_TEST_SUITE_P(
    Aylar, AyReddiTest,
    ::testing::Values(
        RedDurumu{"SabitYok", "DELETE FROM Sabit_Bilgiler WHERE Sb_Ay = 3",
                  "MART ayının sabit bilgileri oluşturulmamış !"},
        RedDurumu{"DilimYok", "DELETE FROM Sabit_Gelir_Vergisi_Dilimleri WHERE Sb_Ay = 3",
                  "MART ayının sabit bilgilerinde şu değerler boş: Gelir Vergisi Dilimleri. Bu değerler girilmeden "
                  "terfi hesabı yapılamaz; Sabit Bilgiler ekranından giriniz."},
        RedDurumu{"DamgaSifir", "UPDATE Sabit_Bilgiler SET Sb_Damga_Vergisi_Orani = 0 WHERE Sb_Ay = 3",
                  "MART ayının (Ocak–Haziran 2024) sabit bilgilerinde şu yasal oranlar boş ya da sıfır: Damga Vergisi "
                  "Oranı (Binde). Bu oranlar kanunla belirlenmiştir; girilmeden terfi hesabı yapılamaz. Sabit "
                  "Bilgiler ekranından giriniz."},
        RedDurumu{"AltiDilim",
                  "INSERT INTO Sabit_Gelir_Vergisi_Dilimleri (Sb_Ay, Sb_Bitis, Sb_Yuzde) VALUES (3, 200000, 16);"
                  "INSERT INTO Sabit_Gelir_Vergisi_Dilimleri (Sb_Ay, Sb_Bitis, Sb_Yuzde) VALUES (3, 300000, 17);"
                  "INSERT INTO Sabit_Gelir_Vergisi_Dilimleri (Sb_Ay, Sb_Bitis, Sb_Yuzde) VALUES (3, 400000, 18);"
                  "INSERT INTO Sabit_Gelir_Vergisi_Dilimleri (Sb_Ay, Sb_Bitis, Sb_Yuzde) VALUES (3, 500000, 19)",
                  "MART ayında 6 gelir vergisi dilimi tanımlı; terfi farkları en çok beş dilim tutabilir. Terfi "
                  "hesabı yapılamaz."}),
    [](const auto& i) { return std::string(i.param.ad); });

// July holding June's coefficients is refused until the officer confirms them for the half-year;
// then it is paid at them and the report says so and that the difference is owed.
TEST_F(TerfiHesabiTest, AMonthPaidAtConfirmedCoefficientsOfAnotherHalfYearSaysSoInTheReport) {
  aktifAy(7);
  for (int m = 4; m <= 7; ++m) ay(m);
  try {
    calistir({});
    FAIL() << "July at June's coefficients ran unconfirmed";
  } catch (const IsHatasi& e) {
    EXPECT_TRUE(e.mesaj().startsWith(QStringLiteral("TEMMUZ ayı Temmuz–Aralık 2024 yarıyılındadır; şu katsayılar bu "
                                                    "yarıyılın değerleri değildir: Maaş Katsayısı (0,500000; önceki "
                                                    "yarıyılın değeri)")))
        << e.mesaj().toStdString();
  }
  Sabitler::KatsayilariOnayla(bordro(), Sabitler::SabitBilgileriOku(bordro(), 7).value(), 7);
  const HesapRaporu r = calistir({});
  EXPECT_TRUE(r.uyarilar.contains(QStringLiteral(
      "TEMMUZ ayı Temmuz–Aralık 2024 yarıyılındadır ve başka bir yarıyılın onaylanmış katsayılarıyla ödenmektedir: "
      "Maaş Katsayısı (0,500000; önceki yarıyılın değeri; onaylandı), İş Güçlüğü Katsayısı (0,120000; önceki "
      "yarıyılın değeri; onaylandı). Yarıyılın katsayıları yayımlandığında girilip aradaki fark ödenmelidir.")))
      << r.uyarilar.join(u'\n').toStdString();
}

TEST_F(TerfiHesabiTest, TheRunTakesTheCoefficientsFromTheConstantsAndNamesTheMonthsWithout) {
  sabitAta(QStringLiteral("Sb_Maas_Katsayisi = 0"), 1);
  dereceTerfisi(1, "10.01.2024");
  const HesapRaporu r = calistir();
  EXPECT_EQ(deger(sabit(), QStringLiteral("SELECT COUNT(*) FROM TerfiKatsayilari WHERE Yil = 2024")).toInt(), 2);
  ASSERT_EQ(r.uyarilar.size(), 1);
  EXPECT_TRUE(r.uyarilar[0].contains(QStringLiteral("OCAK 2024"))) << r.uyarilar[0].toStdString();
  const QList<TerfiSonucu> l = satirlar();
  ASSERT_EQ(l.size(), 3);
  EXPECT_EQ(l[0].Per_Tutar, Para());  // January without coefficients: written with zeros
  EXPECT_EQ(l[1].Per_Tutar, tl("50.00"));
}

TEST_F(TerfiHesabiTest, AStopBetweenPersonsKeepsThePersonsDone) {
  dereceTerfisi(1, "10.01.2024");
  ilerleme.iptalEt();
  const HesapRaporu r = calistir();
  EXPECT_TRUE(r.durduruldu);
  EXPECT_EQ(r.hesaplanan, 0);
  EXPECT_TRUE(satirlar().isEmpty());
}

TEST_F(TerfiHesabiTest, TheEnginesCalculatorGivesTheSameRowsWhenRunTwice) {
  dereceTerfisi(1, "10.01.2024");
  TerfiHesaplayicisi h;
  Hesaplama::TerfiHesaplayici::Istek istek;
  istek.KisiNo = 1;
  istek.Ay = 3;
  h.TerfiFarkiHesapla(durum().donem, istek);
  const QString ilk = mvx::test::veritabaniDokumu(bordro());
  h.TerfiFarkiHesapla(durum().donem, istek);
  EXPECT_EQ(mvx::test::veritabaniDokumu(bordro()), ilk);
  EXPECT_EQ(satirlar().size(), 3);
}

TEST_F(TerfiHesabiTest, TheCumulativeBaseCarriesFromOneLineToTheNext) {
  // 109.960,00 before March: line 1's base of 42 (50 less the 16 % pension share of 50) ends at
  // 110.002: 40 at 15 % and 2 at 20 % = 6.40; line 2 starts above the bracket's end: 8.40.
  satir(bordro(), QStringLiteral("Personel_Aylik_Hesap"),
        {{"Per_Sira_No", 1}, {"Per_Ay", 2}, {"Per_AylikGVmatrahi", 109960}});
  // The brackets alone are looked at here: March's minimum-wage exemption is left next to nothing
  // (a tax base of 0,01 exempts 0,00), so the lines bear their whole tax.
  bordro().execute(QStringLiteral("UPDATE Sabit_Bilgiler SET Sb_SGKAsgariUcret = 0.01 WHERE Sb_Ay = 3"));
  // His row of February, the month of that salary.
  mvx::test::Fikstur(bordro()).execute(QStringLiteral("INSERT INTO Personel_Genel (Per_Sira_No, Per_Ay, Per_Ad, Per_Soyad, Per_TcKimlikNo) "
                                  "SELECT Per_Sira_No, 2, Per_Ad, Per_Soyad, Per_TcKimlikNo FROM Personel_Genel WHERE "
                                  "Per_Sira_No = 1 AND NOT EXISTS (SELECT 1 FROM Personel_Genel WHERE Per_Sira_No = 1 "
                                  "AND Per_Ay = 2) LIMIT 1"));
  dereceTerfisi(1, "10.03.2024",
                {{"Per_FarkliTerfiVar", 1}, {"Per_Terfi_Kodu2", "T"}, {"Per_YDerece2", 3}, {"Per_YEmekli_Derece2", 3},
                 {"Per_Terfi_Tar_Fiili2", "10.03.2024"}, {"Per_Terfi_Tar_Emekli2", "10.03.2024"}});
  calistir({1}, false);
  const QList<TerfiSonucu> l = satirlar();
  ASSERT_EQ(l.size(), 2);
  EXPECT_EQ(l[0].Per_Gv_Matrahi, tl("42.00"));
  EXPECT_EQ(l[0].Per_GelirVergisi, tl("6.40"));
  EXPECT_EQ(l[1].Per_Gv_Matrahi, tl("42.00"));
  EXPECT_EQ(l[1].Per_GelirVergisi, tl("8.40"));
}

// April 2024, paid in the salary: line 1 5/3 -> 4/3 from 10.01, line 2 4/3 -> 3/3 from 10.03. The
// salary pays April at the main promotion's values (4/3), so only April of line 1 is left to it;
// every other month of both lines is stored, each 100 indicator points x 0,5 = 50,00.
struct FarkliTerfiAylari {
  const char* ad;
  bool bitisVar;                        // "Terfiyi Bir Sonraki Terfi Tarihine Kadar Yap"
  QList<std::pair<int, int>> satirAy;  // (line, month) of the stored rows, in order
};
class MaastaFarkliTerfiTest : public TerfiHesabiTest, public ::testing::WithParamInterface<FarkliTerfiAylari> {};

TEST_P(MaastaFarkliTerfiTest, EveryMonthOfEveryLineIsStoredButTheOneTheSalaryPays) {
  const FarkliTerfiAylari& c = GetParam();
  aktifAy(4);
  ay(4);
  gosterge(4, 5, 3, 1000);
  gosterge(4, 4, 3, 1100);
  gosterge(4, 3, 3, 1200);
  ogretmen(1, "Ayşe", "Kaya");
  dereceTerfisi(1, "10.01.2024",
                {{"Per_MaastaHesapla", true}, {"Per_FarkliTerfiVar", 1}, {"Per_TerfiBitisVar", c.bitisVar ? 1 : 0},
                 {"Per_Terfi_Kodu2", "T"}, {"Per_YDerece2", 3}, {"Per_YKademe2", 3}, {"Per_YEmekli_Derece2", 3},
                 {"Per_YEmekli_Kademe2", 3}, {"Per_Terfi_Tar_Fiili2", "10.03.2024"},
                 {"Per_Terfi_Tar_Emekli2", "10.03.2024"}});
  const HesapRaporu r = calistir();
  EXPECT_TRUE(r.hatalar.isEmpty()) << r.metin().toStdString();
  QList<std::pair<int, int>> satirAy;
  for (const TerfiSonucu& s : SonuclariOku(bordro(), 1, QStringLiteral("2024"), 4)) {
    satirAy << std::pair{s.Per_KacinciTerfi, s.Per_Hesaplanan_Ay};
    EXPECT_EQ(s.Per_Tutar, tl("50.00")) << s.Per_KacinciTerfi << "/" << s.Per_Hesaplanan_Ay;
  }
  EXPECT_EQ(satirAy, c.satirAy);
}

INSTANTIATE_TEST_SUITE_P(
    Satirlar, MaastaFarkliTerfiTest,
    ::testing::Values(
        // Line 1 ends before line 2's month: January and February are its own; line 2 keeps April.
        FarkliTerfiAylari{"SonrakiTerfiyeKadar", true, {{1, 1}, {1, 2}, {2, 3}, {2, 4}}},
        // Line 1 runs to April, which the salary pays; line 2 keeps April.
        FarkliTerfiAylari{"AktifAyaKadar", false, {{1, 1}, {1, 2}, {1, 3}, {2, 3}, {2, 4}}}),
    [](const auto& i) { return std::string(i.param.ad); });

// April 2024, paid in the salary. A first month's increase is the retirement indicator's rise, 100
// points x 0,5 = 50,00, deducted twice: 100,00. It is charged once, in the stored row of that month
// or, for the month the salary pays of the line it applies, in the salary; never in both.
struct IlkAyArtisi {
  const char* ad;
  bool farkli;                  // line 2 4/3 -> 3/3 from 10.04.2024
  bool bitisVar;                // "Terfiyi Bir Sonraki Terfi Tarihine Kadar Yap"
  const char* tarih;            // line 1 (the main promotion) 5/3 -> 4/3
  const char* maasArtisi;       // what the salary is handed: the increase
  const char* maasKesintisi;    // and its deduction
  QList<std::pair<int, int>> kesintiliSatirlar;  // (line, month) of the stored rows deducting 100,00
};
class IlkAyArtisiTest : public TerfiHesabiTest, public ::testing::WithParamInterface<IlkAyArtisi> {};

TEST_P(IlkAyArtisiTest, AFirstMonthsIncreaseIsDeductedOnceInItsRowOrInTheSalary) {
  const IlkAyArtisi& c = GetParam();
  aktifAy(4);
  ay(4);
  gosterge(4, 5, 3, 1000);
  gosterge(4, 4, 3, 1100);
  gosterge(4, 3, 3, 1200);
  ogretmen(1, "Ayşe", "Kaya");
  QVariantMap ek{{"Per_MaastaHesapla", true}};
  if (c.farkli)
    ek.insert(QVariantMap{{"Per_FarkliTerfiVar", 1}, {"Per_TerfiBitisVar", c.bitisVar ? 1 : 0}, {"Per_Terfi_Kodu2", "T"},
               {"Per_YDerece2", 3}, {"Per_YKademe2", 3}, {"Per_YEmekli_Derece2", 3}, {"Per_YEmekli_Kademe2", 3},
               {"Per_Terfi_Tar_Fiili2", "10.04.2024"}, {"Per_Terfi_Tar_Emekli2", "10.04.2024"}});
  dereceTerfisi(1, c.tarih, ek);
  TerfiHesaplayicisi h;
  Hesaplama::TerfiHesaplayici::Istek istek;
  istek.KisiNo = 1;
  istek.Ay = 4;
  istek.IlkAyArtisVar = true;
  const auto s = h.TerfiFarkiHesapla(durum().donem, istek);
  EXPECT_EQ(Para::fromDoubleBankers(s.TerfiArtisTutari), tl(c.maasArtisi));
  EXPECT_EQ(s.TerfiArtisKesintisi, tl(c.maasKesintisi));
  QList<std::pair<int, int>> kesintili;
  Para toplam = s.TerfiArtisKesintisi;
  for (const TerfiSonucu& r : SonuclariOku(bordro(), 1, QStringLiteral("2024"), 4)) {
    if (!r.Per_Artis_100_2.isZero()) {
      kesintili << std::pair{r.Per_KacinciTerfi, r.Per_Hesaplanan_Ay};
      EXPECT_EQ(r.Per_Artis_100_2, tl("100.00"));
      EXPECT_EQ(r.Per_Artis_100_1, tl("50.00"));
    }
    toplam += r.Per_Artis_100_2;
  }
  EXPECT_EQ(kesintili, c.kesintiliSatirlar);
  // Each line's first month once.
  EXPECT_EQ(toplam, tl(c.farkli ? "200.00" : "100.00"));
}

INSTANTIATE_TEST_SUITE_P(
    Aylar, IlkAyArtisiTest,
    ::testing::Values(
        // Line 2 starts in the salary's month: its April row deducts it, the salary (at line 1's
        // values, not in line 1's first month) nothing.
        IlkAyArtisi{"SonrakiSatirMaasAyindaBasliyor", true, false, "10.01.2024", "0.00", "0.00", {{1, 1}, {2, 4}}},
        IlkAyArtisi{"SonrakiSatirMaasAyindaBasliyorIlkSatirBitmis", true, true, "10.01.2024", "0.00", "0.00",
                    {{1, 1}, {2, 4}}},
        // The salary's own line starts in April: the salary deducts it, no row is stored.
        IlkAyArtisi{"MaasinSatiriMaasAyindaBasliyor", false, false, "10.04.2024", "50.00", "100.00", {}},
        // The salary's line started in January: January's row deducts it, the salary nothing.
        IlkAyArtisi{"MaasinSatiriDahaOnceBasladi", false, false, "10.01.2024", "0.00", "0.00", {{0, 1}}}),
    [](const auto& i) { return std::string(i.param.ad); });

}  // namespace
