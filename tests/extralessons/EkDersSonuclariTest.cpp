// A person's stored extra lessons: the writers of the detail and day rows, the result row read
// back as written, the loading of one kind or of all kinds with the result, the weekly programme
// turned into the period's days, and the small readers.

#include "support/Fikstur.h"
#include <gtest/gtest.h>

#include "extralessons/EkDersKisi.h"
#include "extralessons/EkDersSonuclari.h"
#include "extralessons/EkDersTanimlari.h"
#include "common/NumaraKusagi.h"
#include "EkDersOrtami.h"

namespace {

using namespace Module_EkDers;
using mvx::test::s;
using mvx::test::tl;

class EkDersSonuclariTest : public mvx::test::EkDersOrtami {
 protected:
  void SetUp() override {
    EkDersOrtami::SetUp();
    yilAy(2025, 3);
    sabitYaz(3);
    for (int kod : {1, 2, 3}) {
      tanimYaz(2025, 3, kod, QStringLiteral("Tür %1").arg(kod));
      koduKullan(3, kod);
    }
    k = EkDersAyiniYukle(durum().donem, 3);
  }
  EkDersDonemBilgisi k;
  qint64 say(const char* sql) const { return sayi(bordro(), QString::fromLatin1(sql)); }
  // The writers under test run as the program runs them: inside a checked unit of the person's rows.
  template <class F>
  void kisiBiriminde(F&& yaz) const {
    Numaralama::KisiBirimi is(bordro(), Numaralama::Yukle(bordro()));
    yaz();
    is.commit();
  }
};

TEST_F(EkDersSonuclariTest, DetailAndDayRowsHoldOnlyKindsAndDaysWithHours) {
  k.Turler[0].SaatToplami = 5;
  k.Turler[0].SaatUcreti = TamTutar::tutarindan(tl("141.7578"));
  k.Turler[0].UcretToplami = tl("708.79");
  k.Turler[0].GunSaatleri[0] = 2;
  k.Turler[0].GunSaatleri[30] = 3;
  k.Turler[2].SaatToplami = 30;
  for (int g = 0; g < 30; ++g) k.Turler[2].GunSaatleri[std::size_t(g)] = 1;
  kisiBiriminde([&] {
    EkdersDetaylariYaz(bordro(), k, 7);
    EkdersSaatleriYaz(bordro(), k, 7);
  });
  EXPECT_EQ(say("SELECT COUNT(*) FROM Ekders_Detaylari WHERE Per_Ay = 3 AND Per_Sira_No = 7"), 2);
  EXPECT_EQ(say("SELECT COUNT(*) FROM Ekders_Saatleri WHERE Per_Ay = 3 AND Per_Sira_No = 7"), 32);
  EXPECT_EQ(say("SELECT SaatToplami FROM Ekders_Saatleri WHERE Kodu = 1 AND Tarih = '2025-03-31'"), 3);
  // Writing again replaces them.
  k.Turler[2].SaatToplami = 0;
  k.Turler[2].GunSaatleri.assign(k.Gunler.size(), 0);
  kisiBiriminde([&] {
    EkdersDetaylariYaz(bordro(), k, 7);
    EkdersSaatleriYaz(bordro(), k, 7);
  });
  EXPECT_EQ(say("SELECT COUNT(*) FROM Ekders_Detaylari"), 1);
  EXPECT_EQ(say("SELECT COUNT(*) FROM Ekders_Saatleri"), 2);

  // Loading the person back: one kind alone, then every kind with the result.
  EkDersSonucu r;
  r.PersonelTuru = 2;
  r.SaatToplami = 5;
  r.UcretToplami = tl("708.79");
  r.GelirVergisiMatrahi = {tl("600"), tl("500"), tl("100")};
  r.IcraKesintisi = {tl("10"), tl("4"), tl("6"), {}, {}, {}, {}};
  r.SGK_EksikGunNedeni = QStringLiteral("06");
  r.GelirVergisiDilimleri = QStringLiteral("12");
  kisiBiriminde([&] { EkdersHesabiYaz(bordro(), 3, 7, r); });
  mvx::test::Fikstur(bordro()).execute(QStringLiteral("UPDATE Ekders_Hesaplari SET SGK_EksikGunNedeni = ' 06 '"));

  EkDersDonemBilgisi l = EkDersAyiniYukle(durum().donem, 3);
  l.Turler[1].SaatToplami = 99;
  EXPECT_FALSE(EKDERS_HESAPLARI_DOLDUR(bordro(), l, 7, 0));
  EXPECT_EQ(l.Turler[0].SaatToplami, 5);
  EXPECT_EQ(l.Turler[0].SaatUcreti.dortBasamakli(), tl("141.7578"));
  EXPECT_EQ(l.Turler[0].GunSaatleri[30], 3);
  EXPECT_EQ(l.Turler[1].SaatToplami, 99) << "only the kind asked is loaded";
  const auto sonuc = EKDERS_HESAPLARI_DOLDUR(bordro(), l, 7);
  ASSERT_TRUE(sonuc);
  EXPECT_EQ(*sonuc, r) << "the stored reason loads trimmed";
  EXPECT_EQ(l.Turler[1].SaatToplami, 0);
  EXPECT_EQ(l.Turler[2].GunSaatleri, std::vector<int>(31, 0));
  EXPECT_FALSE(EKDERS_HESAPLARI_DOLDUR(bordro(), l, 8)) << "a person without a result";
}

// What is paid is what the rows hold: the day rows are written only when a kind's hours are the
// sum of its days, none below 0, and the detail rows only with no kind below 0. Anything else is
// refused by name and the person's earlier rows stay (kind 1: 2 + 3 = 5 hours).
TEST_F(EkDersSonuclariTest, TheWritersRefuseHoursTheirRowsWouldNotAddUpTo) {
  k.Turler[0].SaatToplami = 5;
  k.Turler[0].GunSaatleri[0] = 2;
  k.Turler[0].GunSaatleri[1] = 3;
  kisiBiriminde([&] {
    EkdersDetaylariYaz(bordro(), k, 7);
    EkdersSaatleriYaz(bordro(), k, 7);
  });
  const struct {
    const char* durum;
    bool gunler;                      // the day writer; else the detail writer
    int toplam;                       // kind 1's hours
    std::vector<std::pair<int, int>> gunSaatleri;  // {day index, hours} of kind 1
    const char* ret;
  } durumlar[] = {
      {"10, -5, 10, -5, 10 paid as 20", true, 20, {{0, 10}, {1, -5}, {2, 10}, {3, -5}, {4, 10}},
       "7 numaralı personelin Tür 1 ek ders saatleri yazılmadı (gün saati eksi)."},
      {"days of 8 hours under a total of 9", true, 9, {{0, 4}, {1, 4}},
       "7 numaralı personelin Tür 1 ek ders saatleri yazılmadı (günler 8 saat, toplam 9 saat)."},
      {"days of 8 hours under a total of 0", true, 0, {{0, 4}, {1, 4}},
       "7 numaralı personelin Tür 1 ek ders saatleri yazılmadı (günler 8 saat, toplam 0 saat)."},
      {"a total of -5", false, -5, {},
       "7 numaralı personelin Tür 1 ek ders saatleri yazılmadı (saat eksi)."},
  };
  for (const auto& d : durumlar) {
    SCOPED_TRACE(d.durum);
    EkDersDonemBilgisi r = EkDersAyiniYukle(durum().donem, 3);
    r.Turler[0].SaatToplami = d.toplam;
    for (const auto& [gun, saat] : d.gunSaatleri) r.Turler[0].GunSaatleri[std::size_t(gun)] = saat;
    QString ret;
    try {
      kisiBiriminde([&] {
        if (d.gunler)
          EkdersSaatleriYaz(bordro(), r, 7);
        else
          EkdersDetaylariYaz(bordro(), r, 7);
      });
    } catch (const IsHatasi& e) {
      ret = e.mesaj();
    }
    EXPECT_EQ(ret, s(d.ret));
    EXPECT_EQ(say("SELECT COUNT(*) FROM Ekders_Saatleri WHERE Per_Ay = 3 AND Per_Sira_No = 7"), 2);
    EXPECT_EQ(say("SELECT SUM(SaatToplami) FROM Ekders_Saatleri WHERE Per_Ay = 3 AND Per_Sira_No = 7"), 5);
    EXPECT_EQ(say("SELECT COUNT(*) FROM Ekders_Detaylari WHERE Per_Ay = 3 AND Per_Sira_No = 7"), 1);
    EXPECT_EQ(say("SELECT SUM(SaatToplami) FROM Ekders_Detaylari WHERE Per_Ay = 3 AND Per_Sira_No = 7"), 5);
  }
}

TEST_F(EkDersSonuclariTest, HoursEnteredAsTotalsLoadWithEmptyDays) {
  k.Turler[1].SaatToplami = 12;
  kisiBiriminde([&] { EkdersDetaylariYaz(bordro(), k, 4); });
  EkDersDonemBilgisi l = EkDersAyiniYukle(durum().donem, 3);
  EKDERS_HESAPLARI_DOLDUR(bordro(), l, 4);
  EXPECT_EQ(l.Turler[1].SaatToplami, 12);
  EXPECT_EQ(l.Turler[1].GunSaatleri, std::vector<int>(31, 0));
  EXPECT_FALSE(GunlukSaatVarMi(bordro(), 3, 4));
  EXPECT_EQ(EkdersSaatToplamiBul(bordro(), 3, 4, 0), 12);
  EXPECT_EQ(EkdersSaatToplamiBul(bordro(), 3, 0, 2), 12);
  EXPECT_EQ(EkdersSaatToplamiBul(bordro(), 3, 0, 1), 0);
  EXPECT_EQ(HesaplananSaatToplami(bordro(), 3, 4), 0);
}

TEST_F(EkDersSonuclariTest, WeeklyProgrammeGivesTheDaysBetweenEntryAndLeaving) {
  // Kind 2: 3 hours on Mondays, 2 on Sundays; kind 9 of no month's kind is left out.
  const int satirlar[][3] = {{2, 1, 3}, {2, 7, 2}, {9, 3, 5}};
  for (const auto& r : satirlar)
    mvx::test::Fikstur(bordro()).execute(QStringLiteral("INSERT INTO Ekders_Haftalik (Per_Ay, Per_Sira_No, Kodu, Gun_Sira, SaatToplami) "
                                    "VALUES (3, 5, ?, ?, ?)"),
                     {r[0], r[1], r[2]});
  EXPECT_EQ(HaftalikProgramiOku(bordro(), 3, 5, k), 5);
  EXPECT_EQ(k.Turler[1].HaftalikSaatler, (std::array<int, 7>{3, 0, 0, 0, 0, 0, 2}));
  // A stale result of the month goes; a person who joined on Wednesday 12 March gets hours from
  // that day on: Mondays 17, 24, 31 and Sundays 16, 23, 30.
  {
    const mvx::test::FiksturKapsami fikstur(bordro());
    EkdersHesabiYaz(bordro(), 3, 5, EkDersSonucu());
  }
  EkDersKisisi kisi;
  kisi.PersonelNo = 5;
  kisi.GirisTarihi = QStringLiteral("20250312");
  kisiBiriminde([&] { HaftalikProgramdanSaatleriOlustur(bordro(), k, kisi); });
  EXPECT_EQ(k.Turler[1].SaatToplami, 15);
  EXPECT_EQ(k.Turler[1].GunSaatleri[9], 0) << "Monday 10 March is before the entry";
  EXPECT_EQ(say("SELECT COUNT(*) FROM Ekders_Saatleri WHERE Per_Sira_No = 5"), 6);
  EXPECT_EQ(say("SELECT SaatToplami FROM Ekders_Detaylari WHERE Per_Sira_No = 5 AND Kodu = 2"), 15);
  EXPECT_EQ(say("SELECT COUNT(*) FROM Ekders_Hesaplari"), 0);
  EXPECT_TRUE(GunlukSaatVarMi(bordro(), 3, 5));
  // Leaving on Sunday 23 March as well: Mondays 17 and Sundays 16, 23.
  kisi.CikisTarihi = QStringLiteral("20250323");
  kisiBiriminde([&] { HaftalikProgramdanSaatleriOlustur(bordro(), k, kisi); });
  EXPECT_EQ(k.Turler[1].SaatToplami, 7);
  EXPECT_EQ(say("SELECT COUNT(*) FROM Ekders_Saatleri WHERE Per_Sira_No = 5"), 3);
}

TEST_F(EkDersSonuclariTest, WebKindAndLastYearsPerson) {
  k.Turler[1].WebTuruAdi = QStringLiteral("Gece Dersi");
  EXPECT_EQ(EkdersTuruIndexBul(k, QStringLiteral("Gece Dersi")), 1);
  EXPECT_EQ(EkdersTuruIndexBul(k, QStringLiteral("gece dersi")), -1) << "exact";
  EXPECT_EQ(EkdersTuruIndexBul(k, QStringLiteral("Yok")), -1);

  kisiYaz(bordro(), 3, 4, 2, {{"Per_TckimlikNo", "12345678901"}});
  kisiYaz(bordro(), 3, 6, 2, {{"Per_TckimlikNo", ""}});
  ASSERT_TRUE(kopyala(sablonYolu(QStringLiteral("BORDRO.MDX")), yol(QStringLiteral("gy.mdb"))));
  mvx::db::Database gy = mvx::db::Database::open(QStringLiteral("ekders_gy"), yol(QStringLiteral("gy.mdb")));
  kisiYaz(gy, 12, 41, 2, {{"Per_TckimlikNo", "12345678901"}});
  kisiYaz(gy, 11, 42, 2, {{"Per_TckimlikNo", "12345678901"}});
  EXPECT_EQ(GecenYilPersonelNoBul(bordro(), 3, 4, &gy), 41);
  EXPECT_EQ(GecenYilPersonelNoBul(bordro(), 3, 6, &gy), 0) << "no identity number";
  EXPECT_EQ(GecenYilPersonelNoBul(bordro(), 3, 4, nullptr), 0) << "no database of last year";
  // The engine's one identity join: without an identity number, a name nobody else bears finds
  // him; a namesake makes it prove nothing.
  kisiYaz(gy, 12, 43, 2, {{"Per_TckimlikNo", ""}, {"Per_Ad", "AD6"}, {"Per_Soyad", "SOYAD6"}});
  EXPECT_EQ(GecenYilPersonelNoBul(bordro(), 3, 6, &gy), 43);
  kisiYaz(gy, 12, 44, 2, {{"Per_TckimlikNo", ""}, {"Per_Ad", "AD6"}, {"Per_Soyad", "SOYAD6"}});
  EXPECT_EQ(GecenYilPersonelNoBul(bordro(), 3, 6, &gy), 0) << "two namesakes without identity numbers";
  mvx::db::Database::close(QStringLiteral("ekders_gy"));
}

}  // namespace
