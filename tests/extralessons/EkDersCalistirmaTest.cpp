// A run of the ticked persons reads once what each of them needs (his personnel row, his
// cumulative base, what the month's other results took) and writes each person's rows as his
// calculation alone writes them: his own older rows of the result month, the June and December
// parts (rows 98 and 99), a person without an identity number known by his name and an earlier
// holder of his number included. The yearly bases are worked by hand from the 2025 figures of the
// fixture (EkDersOrtami.h).

#include "support/Fikstur.h"
#include <gtest/gtest.h>

#include "extralessons/EkDersHesabi.h"
#include "extralessons/EkDersSonuclari.h"
#include "extralessons/EkDersTanimlari.h"
#include "EkDersOrtami.h"

namespace {

using namespace Module_EkDers;
using mvx::test::s;
using mvx::test::tl;

// The persons of the working month: 1 an hourly teacher, 2 a civil servant without an identity
// number, 3 an hourly teacher with a disability of the first degree, 4 of kind 12 (stamp duty
// only).
struct Kisi {
  int no, tur;
  QVariantMap degisen;
};
const Kisi kKisiler[] = {{1, 2, {}},
                         {2, 0, {{"Per_TckimlikNo", QString()}}},
                         {3, 2, {{"Per_Sakatlik_Derece", QStringLiteral("1")}}},
                         {4, 12, {}}};

// In July (a year from the 15th, each month of the period calculated apart) the month itself and
// its June part (98); in January the month itself and its December part (99). Person 2's yearly
// base, by hand: 30 hours at 140 points and 5 at 150 (1.012556 a point): 4,252.7352 + 759.417 =
// 5,012.15, a civil servant's base without premiums. In July on top of his extra lessons of March
// (20,000.00) and his March salary (25,000.00), not of April's salary under his number (another
// person's, 99,999.00), and of the June part (10,002.00) unless it is the June part that is
// calculated (his own old row): 60,014.15 and 50,012.15. In January nothing before: 5,012.15; the
// December part pays last December's one kind, 30 hours at 140 points: 4,252.74.
struct Durum {
  const char* ad;
  int ay, sonucAyi;
  const char* yillikMatrah;
};
const Durum kDurumlar[] = {{"July", 7, 7, "60014.15"},
                           {"the June part in July", 7, kHaziranKismi, "50012.15"},
                           {"January", 1, 1, "5012.15"},
                           {"the December part in January", 1, kAralikKismi, "4252.74"}};

class EkDersCalistirmasi : public mvx::test::EkDersOrtami, public ::testing::WithParamInterface<Durum> {
 protected:
  void TearDown() override {
    mvx::db::Database::close(QStringLiteral("gy"));
    EkDersOrtami::TearDown();
  }

  // Every stored column of the result month's rows, in order.
  std::vector<QVariantList> satirlar(int sonucAyi) const {
    std::vector<QVariantList> l;
    for (const char* sql : {"SELECT * FROM Ekders_Hesaplari WHERE Per_Ay = ? ORDER BY Per_Sira_No",
                            "SELECT * FROM Ekders_Detaylari WHERE Per_Ay = ? ORDER BY Per_Sira_No, Kodu"})
      for (mvx::db::Cursor c = bordro().query(QString::fromLatin1(sql), {sonucAyi}); c.next();) {
        QVariantList satir;
        for (int i = 0; i < c.columnCount(); ++i) satir << c.value(i);
        l.push_back(satir);
      }
    return l;
  }
};

TEST_P(EkDersCalistirmasi, ARunWritesWhatEachPersonCalculatedAloneWrites) {
  const Durum& d = GetParam();
  SCOPED_TRACE(d.ad);
  yilAy(2025, d.ay);
  secenekler({7});  // the disability allowance
  sabitYaz(d.ay, false);
  DonemSatiriYaz(bordro(), d.ay,
                 {d.ay == 1 ? QDate(2024, 12, 15) : QDate(2025, 6, 15), QDate(2025, d.ay, 14), 1, 0, 5, 0}, true);
  for (int ay : {d.ay, 6}) {
    if (ay == 6 && d.sonucAyi != kHaziranKismi) continue;
    if (ay == 6) sabitYaz(6, false);
    tanimYaz(2025, ay, 1, s("Gündüz"));
    tanimYaz(2025, ay, 2, s("Gece"), QStringLiteral("P"), 150);
    koduKullan(ay, 1);
    koduKullan(ay, 2);
  }
  std::optional<mvx::db::Database> gecenYil;
  if (d.sonucAyi == kAralikKismi) {
    gecenYilKur([](const mvx::db::Database& gy) {
      mvx::test::FiksturKapsami f(gy);
      for (const Kisi& k : kKisiler) kisiYaz(gy, 12, k.no, k.tur, k.degisen);
    });
    gecenYil = mvx::db::Database::open(QStringLiteral("gy"), klasor() + QStringLiteral("/1/2024/BORDRO.MDB"));
  }
  // The persons' rows, written as the test's fixture (the calculations below are not).
  std::optional<mvx::test::FiksturKapsami> fikstur(bordro());
  for (const Kisi& k : kKisiler) kisiYaz(k.no, k.tur, k.degisen);
  // Person 2 in March, then his number held by someone else in April.
  kisiYaz(bordro(), 3, 1, 2);
  kisiYaz(bordro(), 3, 2, 0, {{"Per_TckimlikNo", QString()}});
  kisiYaz(bordro(), 4, 2, 0, {{"Per_Ad", s("BAŞKA")}, {"Per_Soyad", s("KİŞİ")}, {"Per_TckimlikNo", QString()}});
  const auto maas = [&](int ay, int no, double matrah) {
    mvx::test::tabloyaSatirEkle(bordro(), QStringLiteral("Personel_Aylik_Hesap"),
                                {{"Per_Ay", ay}, {"Per_Sira_No", no}, {"Per_AylikGVmatrahi", matrah},
                                 {"Per_AsgariGecimIndirimi", 10000}, {"Per_AsgariVergiIstisnasi_GV", 1500},
                                 {"Per_AsgariDamgaIstisnasi", 12000}, {"Per_Sakatlik", 6000}});
  };
  maas(3, 2, 25000);
  maas(4, 2, 99999);
  maas(d.ay, 1, 30000);
  maas(d.ay, 3, 30000);
  // The persons' extra lessons of March, the June and December parts and an older result of
  // the month being calculated (its detail row too), each with exemptions and an allowance that,
  // counted once too often, would leave the month's pay less of them (with the salary's: 22,104.67
  // of exempt base, 26,005.50 of stamp exemption, 9,900.00 of disability allowance).
  const auto ekders = [&](int ay, int no, double matrah) {
    mvx::test::tabloyaSatirEkle(bordro(), QStringLiteral("Ekders_Hesaplari"),
                                {{"Per_Ay", ay}, {"Per_Sira_No", no}, {"SaatToplami", 7},
                                 {"GelirVergisiMatrahi", matrah}, {"AsgariVergiIstisnasi", 4000},
                                 {"AsgariVergiIstisnasi_GV", 600}, {"AsgariDamgaIstisnasi", 8000},
                                 {"SakatlikIndirimi", 1000}, {"IcraKesintisi1", 50}});
  };
  const auto eskiSatirlar = [&] {
    for (const Kisi& k : kKisiler) {
      if (k.tur == 12) continue;
      ekders(kHaziranKismi, k.no, 10000 + k.no);
      ekders(kAralikKismi, k.no, 8000 + k.no);
      if (d.sonucAyi < kHaziranKismi) ekders(d.sonucAyi, k.no, 55555);
      bordro().execute(QStringLiteral("INSERT INTO Ekders_Detaylari (Per_Ay, Per_Sira_No, Kodu, SaatToplami) "
                                      "VALUES (?, ?, 1, 99)"),
                       {d.sonucAyi, k.no});
    }
  };
  for (int no : {1, 2}) ekders(3, no, 20000);
  eskiSatirlar();
  fikstur.reset();

  HazirlikIstegi istek;
  istek.SonucAyi = d.sonucAyi;
  istek.PersonelTurleri = {0, 2, 12};
  if (gecenYil) istek.GecenYilDb = &*gecenYil;
  const EkDersHesapHazirligi h = EkDersHesabinaHazirla(durum().donem, istek);
  std::vector<HesapKisisi> kisiler;
  for (const Kisi& k : kKisiler) {
    EkDersKisisi p;
    p.PersonelNo = k.no;
    p.PersonelTuru = k.tur;
    p.AdSoyad = QStringLiteral("AD%1 SOYAD%1").arg(k.no);
    kisiler.push_back({p, p.AdSoyad, {30, 5}});
  }

  // Each person alone, one after the other.
  for (const HesapKisisi& k : kisiler) {
    EkDersDonemBilgisi kayit = h.Kurulum;
    for (std::size_t i = 0; i < kayit.Turler.size(); ++i) kayit.Turler[i].SaatToplami = k.Saatler[i];
    EkdersHesapla(durum().donem, h, k.Kisi, kayit);
  }
  const std::vector<QVariantList> yalniz = satirlar(d.sonucAyi);
  const auto yillik = EkdersHesabiOku(bordro(), d.sonucAyi, 2);
  ASSERT_TRUE(yillik);
  EXPECT_EQ(yillik->YillikGelirVergisiMatrahi, tl(d.yillikMatrah));

  // The same persons in one run, over the rows as they were before.
  fikstur.emplace(bordro());
  for (const char* tablo : {"Ekders_Hesaplari", "Ekders_Detaylari"})
    bordro().execute(QStringLiteral("DELETE FROM %1 WHERE Per_Ay IN (?, 98, 99)").arg(QLatin1String(tablo)),
                     {d.sonucAyi});
  eskiSatirlar();
  fikstur.reset();
  const CalistirmaSonucu r = TumunuHesapla(durum().donem, h, kisiler);
  EXPECT_EQ(r.Hesaplanan, 4) << r.Hatalar.join(u'\n').toStdString();
  EXPECT_EQ(satirlar(d.sonucAyi), yalniz);
  EXPECT_EQ(yalniz.size(), kisiler.size() * (1 + h.Kurulum.Turler.size())) << "a result and a detail row of each kind";
}

INSTANTIATE_TEST_SUITE_P(Aylar, EkDersCalistirmasi, ::testing::ValuesIn(kDurumlar),
                         [](const ::testing::TestParamInfo<Durum>& i) {
                           return std::to_string(i.param.ay) + "_" + std::to_string(i.param.sonucAyi);
                         });

}  // namespace
