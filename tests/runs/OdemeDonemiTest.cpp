// Persons paid the whole month in advance (civil servants and 657-4/B staff, paid from the 15th to
// the next month's 14th) whose leaving date falls inside that period: the normal run pays them as
// before and its report names each with the date, so that the officer sets up the recovery.

#include <gtest/gtest.h>

#include "HesapVerisi.h"

using namespace runstest;
using Hesaplama::HesapTuru;

namespace {

struct Ayrilma {
  const char* ad;
  int tur;
  const char* kadro;
  const char* tarih;
  bool odenir, anilir;
};
class OdemeDonemi : public HesapTesti, public ::testing::WithParamInterface<Ayrilma> {};

TEST_P(OdemeDonemi, TheReportNamesWhoLeftInsideThePaidPeriod) {
  const Ayrilma& c = GetParam();
  QVariantMap sutunlar{{"Per_Kadro_Durumu", QString::fromUtf8(c.kadro)}, {"Per_Islem_Tarihi", c.tarih}};
  if (c.tur == 0) {
    memur(1, sutunlar);
  } else {
    sutunlar.insert(QStringLiteral("Per_Derece"), 1);
    sutunlar.insert(QStringLiteral("Per_Kademe"), 4);
    kisi(1, c.tur, sutunlar);
  }
  memur(2);
  bordro().execute(QStringLiteral("UPDATE Sabit_Bilgiler SET Sb_SozlesmeTutari4B = 40000, "
                                  "Sb_SozlesmeliGeciciGosterge1 = 1000"));
  mvx::liste::KayitliIlerleme ilerleme;
  const MaasHesabi::HesapRaporu r = MaasHesabi::Hesapla(durum().donem, istek(HesapTuru::Normal, kAy, {1, 2}), ilerleme);
  ASSERT_TRUE(r.red.isEmpty()) << r.red.toStdString();
  ASSERT_TRUE(r.hatalar.isEmpty()) << r.hatalar[0].metin.toStdString();
  EXPECT_EQ(net(1, kAy).has_value(), c.odenir) << MaasHesabi::RaporMetni(r).toStdString();
  const QString baslik = QStringLiteral("Aşağıdaki personel ayın ödeme dönemi (15.03.2026 - 14.04.2026) içinde ayrılmış "
                                        "olduğu hâlde ayın tamamı peşin ödendi. Ayrılış tarihinden sonraki günler için "
                                        "fazla ödenen tutarın geri alınmasını (borç kaydını) yapınız:");
  const QString metin = MaasHesabi::RaporMetni(r);
  if (c.anilir) {
    ASSERT_EQ(r.odemeDonemindeAyrilanlar.size(), 1);
    EXPECT_TRUE(metin.contains(baslik + QStringLiteral("\n  1 - AD1 SOYAD1: Ayrılış tarihi ") +
                               QDate::fromString(QString::fromLatin1(c.tarih), Qt::ISODate).toString("dd.MM.yyyy")))
        << metin.toStdString();
  } else {
    EXPECT_TRUE(r.odemeDonemindeAyrilanlar.isEmpty());
    EXPECT_FALSE(metin.contains(QStringLiteral("peşin ödendi"))) << metin.toStdString();
  }
}

INSTANTIATE_TEST_SUITE_P(
    Tarihler, OdemeDonemi,
    ::testing::Values(
        // Before the 15th the month does not pay him (the leaving rule), so there is nothing to recover.
        Ayrilma{"OnDorduncuGun", 0, "02-İstifa", "2026-03-14", false, false},
        Ayrilma{"OnBesinciGun", 0, "02-İstifa", "2026-03-15", true, true},
        Ayrilma{"DonemIcinde", 0, "03-Nakil Giden", "2026-03-31", true, true},
        Ayrilma{"DonemSonu", 0, "05-Vefat", "2026-04-14", true, true},
        Ayrilma{"DonemdenSonra", 0, "02-İstifa", "2026-04-15", true, false},
        // Entry, not leaving.
        Ayrilma{"GirisTarihi", 0, "01-Açıktan Atama", "2026-03-20", true, false},
        // Paid by the insurance window, not in advance.
        Ayrilma{"GeciciPersonel", 7, "02-İstifa", "2026-03-20", true, false}),
    [](const auto& i) { return std::string(i.param.ad); });

}  // namespace
