// The 4/C severance: the service length in 30-day months, the compensation by component against
// figures worked by hand, the persons left out with their reason, the missing coefficient and the
// voucher that balances.

#include <gtest/gtest.h>

#include "OdemeVeritabani.h"
#include "Tutar.h"
#include "common/Hata.h"
#include "engine/OdemeRakamlari.h"
#include "payments/Tazminat.h"

using namespace Odeme;

namespace {

struct SureDurumu {
  const char* ad;
  QDate baslangic, bitis;
  HizmetSuresi beklenen;
  const char* metin;
};

class HizmetSuresiTest : public testing::TestWithParam<SureDurumu> {};

TEST_P(HizmetSuresiTest, CountsThirtyDayMonths) {
  const SureDurumu& d = GetParam();
  const auto s = HizmetSuresiHesapla(d.baslangic, d.bitis);
  ASSERT_TRUE(s);
  EXPECT_EQ(*s, d.beklenen);
  EXPECT_EQ(HizmetSuresiMetni(s), QString::fromUtf8(d.metin));
}

INSTANTIATE_TEST_SUITE_P(
    Durumlar, HizmetSuresiTest,
    testing::Values(SureDurumu{"BesYil", QDate(2010, 3, 15), QDate(2015, 3, 14), {5, 0, 0}, "5 yıl, "},
                    SureDurumu{"YilSonu", QDate(2010, 1, 1), QDate(2014, 12, 31), {5, 0, 0}, "5 yıl, "},
                    SureDurumu{"BirAy", QDate(2024, 1, 1), QDate(2024, 1, 31), {0, 1, 0}, "1 ay, "},
                    SureDurumu{"KarisikGun", QDate(2020, 5, 20), QDate(2023, 9, 1), {3, 3, 12}, "3 yıl, 3 ay, 12 gün."},
                    SureDurumu{"TekGun", QDate(2024, 2, 5), QDate(2024, 2, 5), {0, 0, 1}, "1 gün."}),
    [](const testing::TestParamInfo<SureDurumu>& i) { return std::string(i.param.ad); });

TEST(HizmetSuresiTest, AnEndBeforeTheStartHasNoService) {
  EXPECT_FALSE(HizmetSuresiHesapla(QDate(2024, 3, 1), QDate(2024, 2, 28)));
  EXPECT_EQ(HizmetSuresiMetni(std::nullopt), QString());
}

class TazminatHesabi : public mvx::test::OdemeVeritabani {
 protected:
  void SetUp() override {
    OdemeVeritabani::SetUp();
    ay(3, {{"Sb_Maas_Katsayisi", 0.5},
           {"Sb_SozlesmeliGeciciGosterge1", 1500},
           {"Sb_SozlesmeliGeciciGosterge2", 1600},
           {"Sb_SozlesmeliGeciciGosterge3", 1800}});
    kisi(1, QStringLiteral("Ali"), QStringLiteral("Kaya"),
         {{"Per_Ucretli", 7}, {"Per_Ise_Ilk_Giris_Tarihi", QDate(2010, 3, 15)},
          {"Per_Emeklilik_Tarihi", QDate(2015, 3, 14)}, {"Per_OgrenimDurumu", "Bilinmeyen"}});
    kisi(2, QStringLiteral("Can"), QStringLiteral("Öz"),
         {{"Per_Ucretli", 7}, {"Per_Ise_Ilk_Giris_Tarihi", QDate(2023, 1, 1)}, {"Per_OgrenimDurumu", "Lise"}});
    kisi(3, QStringLiteral("Ece"), QStringLiteral("Ak"), {{"Per_Ucretli", 7}});
  }
  QList<TazminatKisisi> secili() const {
    auto l = TazminatPersonelYukle(donem());
    for (auto& k : l) k.secili = true;
    return l;
  }
};

// Stamp duty at 7,59 per mille (GVK/DVK 488 table (1) IV-1-b): 3.750,00 x 7,59 / 1000 = 28,4625.
TEST_F(TazminatHesabi, FiveYearsOfAnUnknownEducationTakeTheFirstIndicator) {
  const TazminatSonucu s =
      TazminatHesapla(donem(), secili(), TazminatSabitOku(donem()), yazilanDamga("7.59"), QDate(2024, 3, 31));
  ASSERT_GE(s.satirlar.size(), 1);
  const TazminatSatiri& t = s.satirlar[0];
  EXPECT_EQ(t.gosterge, 1500);
  EXPECT_EQ(t.sozlesmeTutari, P("750"));
  EXPECT_EQ(t.yil, 5);
  EXPECT_EQ(t.tahakkuk, P("3750"));
  EXPECT_EQ(t.damga, P("28.46"));
  EXPECT_EQ(t.net, P("3721.54"));
  // Person 2 without a leaving date: up to the date of the box, 01.01.2023-31.03.2024 = 1 y 3 m.
  ASSERT_EQ(s.satirlar.size(), 3);
  EXPECT_EQ(s.satirlar[1].gosterge, 1600);
  EXPECT_EQ(s.satirlar[1].yil, 1);
  EXPECT_EQ(s.satirlar[1].tahakkuk, P("800"));
  EXPECT_EQ(s.satirlar[2].ay, 3);
  EXPECT_EQ(s.satirlar[2].tahakkuk, P("200"));
  // Person 3 has no entry date: listed with the reason.
  ASSERT_EQ(s.atlananlar.size(), 1);
  EXPECT_EQ(s.atlananlar[0].perNo, 3);
  EXPECT_EQ(s.atlananlar[0].neden, QStringLiteral("işe giriş tarihi girilmemiş"));

  mvx::grid::Sheet fis;
  TazminatVarsayilanFis(fis);
  TazminatFisiDoldur(fis, s.satirlar);
  EXPECT_EQ(fis.text(1, 15), QStringLiteral("4750,00"));
  // Net: 4.750,00 less the stamps 28,46 + 6,07 (800 x 7,59 / 1000 = 6,072) + 1,52 (1,518).
  EXPECT_EQ(fis.text(4, 16), QStringLiteral("4713,95"));
  EXPECT_EQ(fis.text(22, 15), fis.text(22, 16));
  EXPECT_EQ(fis.text(22, 17), QStringLiteral("Toplam"));
  EXPECT_EQ(fis.text(4, 17), QStringLiteral("Nakit Talepleri ve Tahsisleri Hesabı"));

  mvx::grid::Sheet liste;
  TazminatListesiniDoldur(s.satirlar, liste);
  EXPECT_EQ(liste.text(1, 7), QStringLiteral("750,00"));
  EXPECT_EQ(liste.text(1, 15), QStringLiteral("3721,54"));
}

TEST_F(TazminatHesabi, AMonthWithoutACoefficientIsRefused) {
  bordro().execute(QStringLiteral("UPDATE Sabit_Bilgiler SET Sb_Maas_Katsayisi = NULL WHERE Sb_Ay = 3"));
  try {
    TazminatHesapla(donem(), secili(), TazminatSabitOku(donem()), yazilanDamga("7.59"), QDate(2024, 3, 31));
    FAIL() << "not refused";
  } catch (const IsHatasi& e) {
    EXPECT_EQ(HataMetni(e), QStringLiteral("MART ayının sabit bilgilerinde şu değerler boş: Maaş Katsayısı. Bu değerler girilmeden tazminat hesabı "
                                         "yapılamaz; Sabit Bilgiler ekranından giriniz."));
  }
}

// A person whose 4/C indicator the month holds empty is left out with its name, as the salary run
// refuses him, instead of being paid 0,00 on every row; the others are computed.
TEST_F(TazminatHesabi, APersonWhoseIndicatorIsEmptyIsLeftOutNamingIt) {
  bordro().execute(QStringLiteral("UPDATE Sabit_Bilgiler SET Sb_SozlesmeliGeciciGosterge2 = NULL WHERE Sb_Ay = 3"));
  const TazminatSonucu s =
      TazminatHesapla(donem(), secili(), TazminatSabitOku(donem()), yazilanDamga("7.59"), QDate(2024, 3, 31));
  ASSERT_EQ(s.satirlar.size(), 1);
  EXPECT_EQ(s.satirlar[0].perNo, 1);
  ASSERT_EQ(s.atlananlar.size(), 2);
  EXPECT_EQ(s.atlananlar[0].perNo, 2);
  EXPECT_EQ(s.atlananlar[0].neden,
            QStringLiteral("ayın sabit bilgilerinde Sözleşmeli (Geçici) Gösterge (Lise ve Dengi Okullar) boş. Sabit "
                           "Bilgiler ekranının Diğer Katsayılar sayfasından, Sözleşmeli Personel (Geçici) bölümüne "
                           "giriniz."));
}

// Five years at 21.900 x 1,387871 (January-June 2026) = 30.394,37 a month: 151.971,87, stamped at
// the month's 7,59 per mille, the rate the screen starts from: 1.153,47 (at the old default of 6
// per mille it was 911,83), net 150.818,40.
TEST_F(TazminatHesabi, SeveranceIsStampedAtTheMonthsRate) {
  mvx::test::testDonemi().CalismaYili = QStringLiteral("2026");
  mvx::test::testDonemi().CalismaTarihi = QDate(2026, 3, 31);
  bordro().execute(QStringLiteral("UPDATE Sabit_Bilgiler SET Sb_Maas_Katsayisi = 1.387871, Sb_Gucluk_Katsayisi = "
                                  "0.440141, Sb_Taban_Aylik_Katsayi = 22.722793, Sb_SozlesmeliGeciciGosterge1 = 21900, "
                                  "Sb_Damga_Vergisi_Orani = 7.59 WHERE Sb_Ay = 3"));
  const std::optional<Para> oran = Hesaplama::AyinDamgaOrani(donem());
  ASSERT_EQ(oran, P("7.59"));
  QList<TazminatKisisi> kisiler = secili();
  kisiler.erase(kisiler.begin() + 1, kisiler.end());
  const TazminatSonucu s = TazminatHesapla(donem(), kisiler, TazminatSabitOku(donem()),
                                           Hesaplama::YazilanDamgaOrani(donem(), *oran, kTazminatIsi),
                                           QDate(2026, 3, 31));
  ASSERT_EQ(s.satirlar.size(), 1);
  EXPECT_EQ(s.satirlar[0].sozlesmeTutari, P("30394.37"));
  EXPECT_EQ(s.satirlar[0].tahakkuk, P("151971.87"));
  EXPECT_EQ(s.satirlar[0].damga, P("1153.47"));
  EXPECT_EQ(s.satirlar[0].net, P("150818.40"));
}

// Severance is wage income that bears stamp duty: a stamp rate typed empty or 0 is refused by name
// as the month's own would be, never paid as net = gross (the calculation takes the rate only as
// judged).
TEST_F(TazminatHesabi, AStampRateTypedEmptyOrZeroIsRefusedByName) {
  for (const Para& oran : {Para(), P("-1")}) {
    try {
      TazminatHesapla(donem(), secili(), TazminatSabitOku(donem()),
                      Hesaplama::YazilanDamgaOrani(donem(), oran, kTazminatIsi), QDate(2024, 3, 31));
      ADD_FAILURE() << "paid without stamp duty at " << oran.toRegionalText(2, false).toStdString();
    } catch (const IsHatasi& e) {
      EXPECT_EQ(HataMetni(e), QStringLiteral("MART ayının (Ocak–Haziran 2024) tazminat hesabı için yazılan Damga Vergisi "
                                             "Oranı (Binde) boş ya da sıfır. Bu oran kanunla belirlenmiştir; girilmeden "
                                             "tazminat hesabı yapılamaz. Oranı ekrandaki kutuya yazınız."));
    }
  }
}

}  // namespace
