// The run service: who a run pays and writes, the old rows it removes or keeps, failures listed
// and skipped, the stop between persons, the month refused before anything changes, the partial
// month's 15th rule and its days, and the run on a thread of its own.

#include <QThread>
#include <gtest/gtest.h>

#include "HesapVerisi.h"
#include "common/Hata.h"
#include "engine/DonemNesneleri.h"
#include "common/ArkaPlanIsi.h"
#include "runs/HesapKisileri.h"
#include "runs/HesapSonuclari.h"
#include "support/TestDonemi.h"

using namespace runstest;
using Hesaplama::HesapTuru;
using MaasHesabi::KisiNotu;

namespace {

QList<int> nolar(const QList<KisiNotu>& notlar) {
  QList<int> s;
  for (const KisiNotu& n : notlar) s << n.no;
  return s;
}

class NormalHesap : public HesapTesti {};

// The month's results are what the month pays: a person the normal run no longer pays loses the
// row an earlier run left (it would reach the payrolls and the bank file), unless it holds
// corrections typed on the results screen; a failing person keeps his. The report names them all.
TEST_F(NormalHesap, WritesThePaidPersonsAndRemovesTheRowsOfThoseTheMonthNoLongerPays) {
  memur(1);
  kisi(2, 1);  // hourly: a normal month pays them nothing
  eskiSonuc(2, kAy, "111");
  memur(3, {{"Per_Derece", 0}});  // no grade: not calculated
  eskiSonuc(3, kAy, "333");
  memur(4, {{"Per_Maas_Orani_Esas", "1/0"}});  // a salary basis that cannot be applied
  eskiSonuc(4, kAy, "444");
  kisi(5, 12);
  memur(6);
  eskiSonuc(6, kAy, "666");
  kisi(7, 1);  // hourly, with a row corrected by hand
  HesapSonuclari::Duzeltme duzeltme;
  duzeltme.kutular.kazanc[0] = tl("777");  // the net the boxes make
  HesapSonuclari::DuzeltmeleriKaydet(durum().donem, QStringLiteral("Personel_Aylik_Hesap"), Numaralama::Yukle(durum().donem.BordroDb), 7, kAy, duzeltme);
  // A civil servant who left before the 15th.
  memur(8, {{"Per_Kadro_Durumu", "02-İşten Ayrılma"}, {"Per_Islem_Tarihi", "2026-03-10"}});
  eskiSonuc(8, kAy, "888");
  // A contract person of kind 7 who left before the month's window.
  kisi(9, 7, {{"Per_Kadro_Durumu", "02-İşten Ayrılma"}, {"Per_Islem_Tarihi", "2026-01-10"}});
  eskiSonuc(9, kAy, "999");

  mvx::liste::KayitliIlerleme ilerleme;
  const MaasHesabi::HesapRaporu r =
      MaasHesabi::Hesapla(durum().donem, istek(HesapTuru::Normal, kAy, {1, 2, 3, 4, 5, 6, 7, 8, 9}), ilerleme);

  EXPECT_TRUE(r.red.isEmpty());
  EXPECT_EQ(r.isaretli, 9);
  EXPECT_EQ(r.islenen, 9);
  EXPECT_EQ(r.yazilan, 2);
  EXPECT_FALSE(r.durduruldu);
  ASSERT_EQ(nolar(r.hatalar), QList<int>{4});
  EXPECT_TRUE(r.hatalar[0].metin.contains(QStringLiteral("maaş oranı esası (1/0) geçersiz"))) << r.hatalar[0].metin.toStdString();
  EXPECT_EQ(r.hatalar[0].eskiHesap, MaasHesabi::EskiHesap::Korundu);
  ASSERT_EQ(nolar(r.hesaplanmayanlar), (QList<int>{2, 3, 5, 7, 8, 9}));
  using MaasHesabi::EskiHesap;
  const QList<EskiHesap> eski{EskiHesap::Silindi, EskiHesap::Silindi,           EskiHesap::Yok,
                              EskiHesap::DuzeltmesiKorundu, EskiHesap::Silindi, EskiHesap::Silindi};
  for (qsizetype i = 0; i < eski.size(); ++i) EXPECT_EQ(r.hesaplanmayanlar[i].eskiHesap, eski[i]) << r.hesaplanmayanlar[i].no;

  // Persons 1 and 6 have rows of this run (their grades and a salary); 2, 3, 8 and 9 have none;
  // the corrected row and the failing person's stay.
  EXPECT_EQ(say(QStringLiteral("SELECT count(*) FROM Personel_Aylik_Hesap WHERE Per_Sira_No IN (1, 6) AND Per_Ay = ? "
                               "AND Per_FiiliDerece = 1 AND Per_FiiliKademe = 4 AND Per_Tutar > 0"),
                {kAy}),
            2);
  EXPECT_NE(net(6, kAy), tl("666"));
  EXPECT_EQ(net(2, kAy), std::nullopt);
  EXPECT_EQ(net(3, kAy), std::nullopt);
  EXPECT_EQ(net(8, kAy), std::nullopt);
  EXPECT_EQ(net(9, kAy), std::nullopt);
  EXPECT_EQ(net(4, kAy), tl("444"));
  EXPECT_EQ(net(5, kAy), std::nullopt);
  EXPECT_EQ(net(7, kAy), tl("777"));
  EXPECT_TRUE(HesapSonuclari::DuzeltilmisMi(durum().donem, QStringLiteral("Personel_Aylik_Hesap"), 7, kAy));
  EXPECT_EQ(ilerleme.kisiMetni, "9 / 9 (AD9 SOYAD9)");
  EXPECT_DOUBLE_EQ(ilerleme.kisiOrani, 1.0);

  const QString metin = MaasHesabi::RaporMetni(r);
  EXPECT_TRUE(metin.startsWith(QStringLiteral(
      "Hesap tamamlandı: 2 personelin hesabı yapıldı, 6 personel hesaplanmadı, 1 personelin hesabında hata oluştu.")))
      << metin.toStdString();
  EXPECT_TRUE(metin.contains(QStringLiteral("  4 - AD4 SOYAD4: "))) << metin.toStdString();
  EXPECT_TRUE(metin.contains(QStringLiteral(
      "Aşağıdaki personel bu hesapta hesaplanmadı; daha önce yapılmış hesapları silindi:\n"
      "  2 - AD2 SOYAD2: Personel türüne bu hesapta ödeme yapılmaz.\n"
      "  3 - AD3 SOYAD3: Hesaplanmadı: ödeme dönemi dışında ayrılmış ya da girmiş, veya derece/kademesi yok.\n"
      "  8 - AD8 SOYAD8: Hesaplanmadı: ödeme dönemi dışında ayrılmış ya da girmiş, veya derece/kademesi yok.\n"
      "  9 - AD9 SOYAD9: Hesaplanmadı: ödeme dönemi dışında ayrılmış ya da girmiş, veya derece/kademesi yok.\n"
      "Aşağıdaki personel bu hesapta hesaplanmadı; elle düzeltilmiş hesapları silinmedi:\n"
      "  7 - AD7 SOYAD7: Personel türüne bu hesapta ödeme yapılmaz.")))
      << metin.toStdString();
  // Person 5 had no row: he is named with his reason all the same.
  EXPECT_TRUE(metin.contains(QStringLiteral("Aşağıdaki personel bu hesapta hesaplanmadı:\n  5 - AD5 SOYAD5: ")))
      << metin.toStdString();
}

TEST_F(NormalHesap, AStoredSalaryBasisThatIsNoShareOfAWholeRefusesThatPersonNamingIt) {
  // Such texts paid one and a half salaries ("3/2"), a negative or no salary, or billions.
  const char* const esaslar[] = {"3/2", "-1/2", "0/5", "1/2/3", "1/0,0000001"};
  QList<int> nolar_;
  for (int i = 0; i < 5; ++i) {
    memur(i + 1, {{"Per_Maas_Orani_Esas", esaslar[i]}});
    eskiSonuc(i + 1, kAy, "500");
    nolar_ << i + 1;
  }
  memur(6, {{"Per_Maas_Orani_Esas", "1"}});  // no "/": no ratio, the whole salary
  mvx::liste::KayitliIlerleme ilerleme;
  const MaasHesabi::HesapRaporu r =
      MaasHesabi::Hesapla(durum().donem, istek(HesapTuru::Normal, kAy, {1, 2, 3, 4, 5, 6}), ilerleme);
  ASSERT_EQ(nolar(r.hatalar), nolar_);
  for (int i = 0; i < 5; ++i) {
    EXPECT_TRUE(r.hatalar[i].metin.contains(QStringLiteral("maaş oranı esası (%1) geçersiz").arg(QLatin1String(esaslar[i]))))
        << r.hatalar[i].metin.toStdString();
    EXPECT_EQ(r.hatalar[i].eskiHesap, MaasHesabi::EskiHesap::Korundu);
    EXPECT_EQ(net(i + 1, kAy), tl("500")) << esaslar[i];
  }
  EXPECT_EQ(r.yazilan, 1);
}

TEST_F(NormalHesap, CalculatingTheMonthAgainGivesTheSameRows) {
  memur(1);
  mvx::liste::KayitliIlerleme ilerleme;
  MaasHesabi::Hesapla(durum().donem, istek(HesapTuru::Normal, kAy, {1}), ilerleme);
  const std::optional<Para> ilk = net(1, kAy);
  ASSERT_TRUE(ilk);
  MaasHesabi::Hesapla(durum().donem, istek(HesapTuru::Normal, kAy, {1}), ilerleme);
  EXPECT_EQ(net(1, kAy), ilk);
  EXPECT_EQ(say(QStringLiteral("SELECT count(*) FROM Personel_Aylik_Hesap WHERE Per_Sira_No = 1")), 1);
}

TEST_F(NormalHesap, AStopTakesEffectBetweenPersonsAndTheRestKeepTheirRows) {
  for (int no = 1; no <= 4; ++no) {
    memur(no);
    eskiSonuc(no, kAy, "7");
  }
  DurduranIlerleme ilerleme(2);
  const MaasHesabi::HesapRaporu r =
      MaasHesabi::Hesapla(durum().donem, istek(HesapTuru::Normal, kAy, {1, 2, 3, 4}), ilerleme);
  EXPECT_TRUE(r.durduruldu);
  EXPECT_EQ(r.islenen, 2);
  EXPECT_EQ(r.yazilan, 2);
  EXPECT_NE(net(1, kAy), tl("7"));
  EXPECT_NE(net(2, kAy), tl("7"));
  EXPECT_EQ(net(3, kAy), tl("7"));
  EXPECT_EQ(net(4, kAy), tl("7"));
  EXPECT_TRUE(MaasHesabi::RaporMetni(r).startsWith(
      QStringLiteral("Hesaplama durduruldu: 4 personelden 2 personelin hesabı yapıldı.\n2 personelin hesabı yapıldı, 0 "
                     "personel hesaplanmadı, 0 personelin hesabında hata oluştu.")));
}

TEST_F(NormalHesap, AMonthWithoutConstantsIsRefusedBeforeAnyRowIsTouched) {
  memur(1);
  eskiSonuc(1, kAy, "5");
  bordro().execute(QStringLiteral("DELETE FROM Sabit_Bilgiler WHERE Sb_Ay = ?"), {kAy});
  mvx::liste::KayitliIlerleme ilerleme;
  const MaasHesabi::HesapRaporu r = MaasHesabi::Hesapla(durum().donem, istek(HesapTuru::Normal, kAy, {1}), ilerleme);
  EXPECT_EQ(r.red, "MART ayının sabit bilgileri oluşturulmamış !");
  EXPECT_EQ(r.islenen, 0);
  EXPECT_EQ(net(1, kAy), tl("5"));
  EXPECT_EQ(MaasHesabi::RaporMetni(r), r.red);
}

TEST_F(NormalHesap, NothingTickedDoesNothing) {
  memur(1);
  mvx::liste::KayitliIlerleme ilerleme;
  const MaasHesabi::HesapRaporu r = MaasHesabi::Hesapla(durum().donem, istek(HesapTuru::Normal, kAy, {}), ilerleme);
  EXPECT_EQ(r.isaretli, 0);
  EXPECT_EQ(say(QStringLiteral("SELECT count(*) FROM Personel_Aylik_Hesap")), 0);
  EXPECT_TRUE(MaasHesabi::RaporMetni(r).isEmpty());
}

TEST_F(NormalHesap, ThePromotionMessageCountsWhenTheMonthPromotesAutomatically) {
  memur(1);
  eskiSonuc(1, 2, "1");  // the year's earlier months are in the program: nothing to say of them
  bordro().execute(QStringLiteral("UPDATE Sabit_Bilgiler SET Sb_Otomatik_Kidem_Terfisi = ? WHERE Sb_Ay = ?"), {true, kAy});
  mvx::liste::KayitliIlerleme ilerleme;
  const MaasHesabi::HesapRaporu r = MaasHesabi::Hesapla(durum().donem, istek(HesapTuru::Normal, kAy, {1}), ilerleme);
  EXPECT_TRUE(r.kidemTerfisiAcik);
  EXPECT_EQ(MaasHesabi::RaporMetni(r),
            "Hesap tamamlandı: 1 personelin hesabı yapıldı, 0 personel hesaplanmadı, 0 personelin hesabında hata "
            "oluştu.\n" +
                kMartOnayliKatsayiNotu + "\n0 Adet Personelin Kıdem Terfisi Gerçekleştirilmiştir.");
}

// Every civil servant is entitled to the extra payment: a duty without its rate pays 0,00, so the
// report names each such person with the duty and the screen where the rate is typed.
TEST_F(NormalHesap, TheReportNamesEachCivilServantWhoseDutyHasNoExtraPaymentRate) {
  mvx::test::testDonemi().GorevGrubu = QStringLiteral("1");
  satir(sabit(), QStringLiteral("GorevTanimlari"), {{"GorevGrubu", 1}, {"GorevKodu", "Öğretmen"}});
  satir(sabit(), QStringLiteral("GorevTanimlari"), {{"GorevGrubu", 1}, {"GorevKodu", "Müdür"}, {"EkOdemeGostergesi", 40}});
  memur(1, {{"Per_Gorev", "Öğretmen"}});
  memur(2, {{"Per_Gorev", "Müdür"}});                                   // the rate is there
  memur(3, {{"Per_Gorev", "Öğretmen"}, {"Per_EkOdemeAlmiyor", true}});  // marked as not paid it
  memur(4, {{"Per_Gorev", "Şef"}});                                     // a duty not defined at all
  // Their titles have their hardship points, as in a month typed in full.
  for (const char* unvan : {"Öğretmen", "Müdür", "Şef"})
    satir(bordro(), QStringLiteral("Sabit_UnvanTazminat_Bilgileri"),
          {{"Sb_Ay", kAy}, {"Sb_Unvan", unvan}, {"Sb_Taz_Sira", 2}, {"Sb_Derece", 1}, {"Sb_Puan", 800}});
  eskiSonuc(1, 2, "1");  // the year's earlier months are in the program: nothing to say of them
  mvx::liste::KayitliIlerleme ilerleme;
  const MaasHesabi::HesapRaporu r =
      MaasHesabi::Hesapla(durum().donem, istek(HesapTuru::Normal, kAy, {1, 2, 3, 4}), ilerleme);
  EXPECT_EQ(MaasHesabi::RaporMetni(r),
            "Hesap tamamlandı: 4 personelin hesabı yapıldı, 0 personel hesaplanmadı, 0 personelin hesabında hata "
            "oluştu.\nAşağıdaki personelin görevinde Ek Ödeme Oranı girilmemiş; ek ödemeleri 0,00 hesaplandı. Oranı "
            "Görev Tanımları ekranında göreve giriniz, sonra hesabı tekrarlayınız:\n"
            "  1 - AD1 SOYAD1: Öğretmen\n"
            "  4 - AD4 SOYAD4: Şef\n" +
                kMartOnayliKatsayiNotu);
  EXPECT_GT(bordro().lookup(QStringLiteral("SELECT Per_EkOdemeTutari FROM Personel_Aylik_Hesap WHERE Per_Sira_No = 2"))
                .toDouble(),
            0);
}

// ---- the partial month ----

struct AyrilmaDurumu {
  const char* ad;
  const char* tarih;
  bool yazilir;
};
class KistelHesap : public HesapTesti, public ::testing::WithParamInterface<AyrilmaDurumu> {};

TEST_P(KistelHesap, APersonWhoLeftBeforeThe15thKeepsTheOldPartialRow) {
  memur(1, {{"Per_Kadro_Durumu", "03-Nakil Giden"}, {"Per_Islem_Tarihi", GetParam().tarih}});
  eskiSonuc(1, kAy, "9", QStringLiteral("Personel_Kistel"));
  MaasHesabi::HesapIstegi i = istek(HesapTuru::Kistel, kAy, {1});
  i.odenecekGun = 14;
  i.ayinGunu = 31;
  mvx::liste::KayitliIlerleme ilerleme;
  const MaasHesabi::HesapRaporu r = MaasHesabi::Hesapla(durum().donem, i, ilerleme);
  if (GetParam().yazilir) {
    EXPECT_EQ(r.yazilan, 1);
    EXPECT_NE(net(1, kAy, QStringLiteral("Personel_Kistel")), tl("9"));
  } else {
    EXPECT_EQ(r.yazilan, 0);
    ASSERT_EQ(r.hesaplanmayanlar.size(), 1);
    EXPECT_EQ(r.hesaplanmayanlar[0].metin, "Ayın 15'inden önce ayrılmış.");
    EXPECT_EQ(net(1, kAy, QStringLiteral("Personel_Kistel")), tl("9"));
  }
  EXPECT_EQ(net(1, kAy), std::nullopt) << "a partial month writes Personel_Kistel only";
}

INSTANTIATE_TEST_SUITE_P(Tarihler, KistelHesap,
                         ::testing::Values(AyrilmaDurumu{"OnDorduncuGun", "2026-03-14", false},
                                           AyrilmaDurumu{"OnBesinciGun", "2026-03-15", true},
                                           AyrilmaDurumu{"SonrakiAyinBesi", "2026-04-05", true}),
                         [](const auto& i) { return std::string(i.param.ad); });

TEST_F(HesapTesti, APartialMonthPaysTheDaysGivenOfTheDaysOfTheMonth) {
  // A contract person of kind 7 paid 14 days of 31: 14 insured days; a whole month: 30.
  kisi(1, 7);
  kisi(2, 7);
  mvx::test::testDonemi().CalismaYili = QStringLiteral("2025");
  bordro().execute(QStringLiteral("UPDATE Sabit_Bilgiler SET Sb_SozlesmeliGeciciGosterge1 = 1000"));
  MaasHesabi::HesapIstegi i = istek(HesapTuru::Kistel, kAy, {1});
  i.odenecekGun = 14;
  i.ayinGunu = 31;
  mvx::liste::KayitliIlerleme ilerleme;
  MaasHesabi::Hesapla(durum().donem, i, ilerleme);
  i = istek(HesapTuru::Kistel, kAy, {2});
  i.odenecekGun = 31;
  i.ayinGunu = 31;
  MaasHesabi::Hesapla(durum().donem, i, ilerleme);
  const auto gun = [&](int no) {
    return bordro().lookup(QStringLiteral("SELECT Per_SskGun FROM Personel_Kistel WHERE Per_Sira_No = ?"), {no}).toInt();
  };
  EXPECT_EQ(gun(1), 14);
  EXPECT_EQ(gun(2), 30);
}

TEST_F(HesapTesti, DaysOutOfTheirRangesAreRefusedBeforeTheRun) {
  memur(1);
  eskiSonuc(1, kAy, "9", QStringLiteral("Personel_Kistel"));
  MaasHesabi::HesapIstegi i = istek(HesapTuru::Kistel, kAy, {1});
  i.odenecekGun = 14;
  i.ayinGunu = 0;
  mvx::liste::KayitliIlerleme ilerleme;
  EXPECT_THROW(MaasHesabi::Hesapla(durum().donem, i, ilerleme), IsHatasi);
  EXPECT_EQ(net(1, kAy, QStringLiteral("Personel_Kistel")), tl("9"));
}

struct GunDurumu {
  const char *odenecek, *ayinGunu;
  const char* hata;  // nullptr: valid
};
class GunDenetimi : public ::testing::TestWithParam<GunDurumu> {};
TEST_P(GunDenetimi, DaysToPayWithinTheMonthAndMonthsOf28To31Days) {
  MaasHesabi::Gunler g;
  const std::optional<QString> hata =
      MaasHesabi::GunHatasi(QString::fromLatin1(GetParam().odenecek), QString::fromLatin1(GetParam().ayinGunu), &g);
  if (GetParam().hata) {
    ASSERT_TRUE(hata);
    EXPECT_EQ(*hata, QString::fromUtf8(GetParam().hata));
  } else {
    EXPECT_FALSE(hata) << hata->toStdString();
    EXPECT_EQ(g.odenecek, QString::fromLatin1(GetParam().odenecek).toInt());
  }
}
INSTANTIATE_TEST_SUITE_P(
    Kutular, GunDenetimi,
    ::testing::Values(GunDurumu{"14", "31", nullptr}, GunDurumu{"28", "28", nullptr}, GunDurumu{"1", "30", nullptr},
                      GunDurumu{"14", "", "Aydaki gün sayısı 28 ile 31 arasında olmalıdır."},
                      GunDurumu{"14", "27", "Aydaki gün sayısı 28 ile 31 arasında olmalıdır."},
                      GunDurumu{"14", "32", "Aydaki gün sayısı 28 ile 31 arasında olmalıdır."},
                      GunDurumu{"0", "31", "Ödenecek gün sayısı 1 ile 31 arasında olmalıdır."},
                      GunDurumu{"29", "28", "Ödenecek gün sayısı 1 ile 28 arasında olmalıdır."},
                      GunDurumu{"1a", "30", "Ödenecek gün sayısı 1 ile 30 arasında olmalıdır."}));

// ---- the persons of the run screens ----

TEST_F(HesapTesti, TheMonthsPersonsHideLeaversOnlyWhenTheParametersAskForIt) {
  memur(1);
  memur(2, {{"Per_Kadro_Durumu", "02-İşten Ayrılma"}, {"Per_Islem_Tarihi", "2026-01-20"}});
  EXPECT_EQ(MaasHesabi::AyinKisileri(durum().donem, kAy).size(), 2);
  bordro().execute(QStringLiteral("UPDATE Sabit_Bilgiler SET Sb_Isten_Ayrilanlar_Gozukmesin = ? WHERE Sb_Ay = ?"),
                   {true, kAy});
  Motor::DonemNesneleriniYukle(mvx::test::testDonemi(), DonemOlayi::KurumSecildi);
  const auto liste = MaasHesabi::AyinKisileri(durum().donem, kAy);
  ASSERT_EQ(liste.size(), 1);
  EXPECT_EQ(liste[0].no, 1);
  EXPECT_EQ(liste[0].adSoyad, "AD1 SOYAD1");
}

}  // namespace
