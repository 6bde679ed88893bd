// The rules of the hours entry screen and of the weekly programme screen: the person list and its
// leavers, filters and hours; the day columns; the education-support hours; the results panel and
// the corrections stored; the cancellations; the weekly rows.

#include "support/Fikstur.h"
#include <gtest/gtest.h>

#include "common/Hata.h"

#include "extralessons/EkDersGirisi.h"
#include "extralessons/EkDersSonuclari.h"
#include "extralessons/EkDersTanimlari.h"
#include "EkDersOrtami.h"

namespace {

using namespace Module_EkDers;
using mvx::test::s;
using mvx::test::tl;

class EkDersGirisiTest : public mvx::test::EkDersOrtami {
 protected:
  void SetUp() override {
    EkDersOrtami::SetUp();
    yilAy(2025, 3);
    sabitYaz(3);
    tanimYaz(2025, 3, 1, s("Gündüz"));
    tanimYaz(2025, 3, 2, s("Gece"));
    tanimYaz(2025, 3, 3, s("Eğitime Destek"), QStringLiteral("P"), 140, {{"EgitimeDestekGorevi", 1}, {"YuzYuzeEgitim", 0}});
    for (int kod : {1, 2, 3}) koduKullan(3, kod);
  }
  EkDersDonemBilgisi kurulum() const { return EkDersAyiniYukle(durum().donem, durum().AktifAy); }
  SgkDonemi sgk() const {
    const EkDersDonemBilgisi k = kurulum();
    return SgkDoneminiBelirle(2025, durum().AktifAy, k.Ay, k.SSK15_14Aktif, k.HesaplamaAyriAyri == 1);
  }
  std::vector<PersonelSatiri> liste(const PersonelFiltresi& f = {}, ListeTuru tur = ListeTuru::Giris) const {
    return PersonelleriListele(durum().donem, kurulum(), sgk(), f, tur);
  }
  // What the screens write with: the month's persons as the list loaded them (and of them the
  // person at `no`, for a write of his rows alone).
  Numaralama::Yukleme ayinYuklemesi(qint32 no = 0) const {
    const Numaralama::Yukleme ay = Numaralama::AyYukle(bordro(), durum().AktifAy);
    return no > 0 ? Numaralama::Kisinin(ay, no) : ay;
  }
  static QList<qint32> nolar(const std::vector<PersonelSatiri>& l) {
    QList<qint32> n;
    for (const auto& p : l) n << p.No;
    return n;
  }
};

TEST_F(EkDersGirisiTest, LeaversAreListedByTheirKindsThreshold) {
  // March 2025, calendar month: the period is 1-31 March; civil servants from 14 February.
  struct Kisi {
    int no, tur;
    const char* kod;
    QDate tarih;
    bool listede;
    const char* cikis;
  } const kisiler[] = {
      {1, 0, "02", QDate(2025, 2, 20), true, ""},           // civil servant, left on 20 February
      {2, 0, "03", QDate(2025, 2, 10), false, ""},          // ... on 10 February
      {3, 2, "04", QDate(2025, 2, 28), false, ""},          // insured, before the period
      {4, 2, "05", QDate(2025, 4, 2), true, ""},            // after the period: listed without a date
      {5, 2, "02", QDate(2025, 3, 10), true, "20250310"},   // in the period
      {6, 2, "01", QDate(2025, 3, 5), true, ""},            // an entry, not a leaving
      {7, 2, "02", QDate(), true, ""},                      // a leaving process without a date
  };
  for (const Kisi& k : kisiler)
    kisiYaz(k.no, k.tur, {{"Per_Kadro_Durumu", QString::fromLatin1(k.kod) + QStringLiteral("-x")},
                          {"Per_Islem_Tarihi", k.tarih.isValid() ? QVariant(k.tarih) : QVariant()}});
  const auto l = liste();
  QList<qint32> beklenen;
  for (const Kisi& k : kisiler)
    if (k.listede) beklenen << k.no;
  EXPECT_EQ(nolar(l), beklenen);
  for (const PersonelSatiri& p : l) {
    for (const Kisi& k : kisiler) {
      if (k.no == p.No) {
        EXPECT_EQ(p.CikisTarihi, QString::fromLatin1(k.cikis)) << p.No;
      }
    }
  }
  EXPECT_EQ(l[3].GirisTarihi, "20250305") << "the entry process's date in the period";
}

TEST_F(EkDersGirisiTest, JanuaryCivilServantsLeavingAfterTheFourteenthOfDecemberAreListed) {
  yilAy(2025, 1);
  sabitYaz(1);
  EXPECT_EQ(MemurAyrilisSiniri(2025, 1), "20241214");
  kisiYaz(1, 0, {{"Per_Kadro_Durumu", "02"}, {"Per_Islem_Tarihi", QDate(2024, 12, 20)}});
  kisiYaz(2, 1, {{"Per_Kadro_Durumu", "02"}, {"Per_Islem_Tarihi", QDate(2024, 12, 10)}});
  EXPECT_EQ(nolar(liste()), QList<qint32>{1});
}

TEST_F(EkDersGirisiTest, FiltersAndOrder) {
  kisiYaz(3, 2, {{"Per_Ad", s("ÇAĞLA")}, {"Per_Soyad", QStringLiteral("O'NEIL")}, {"Per_Gorev_Yeri_Okul", "A"}});
  kisiYaz(1, 0, {{"Per_Ad", s("CEM")}, {"Per_Soyad", s("YILDIZ")}, {"Per_Gorev_Yeri_Okul", "B"}});
  kisiYaz(2, 7, {{"Per_Ad", s("CAN")}, {"Per_Soyad", s("ŞEN")}, {"Per_Gorev_Yeri_Okul", "A"}});
  EXPECT_EQ(nolar(liste()), (QList<qint32>{1, 2, 3}));
  PersonelFiltresi f;
  f.Harf = QStringLiteral("C");
  EXPECT_EQ(nolar(liste(f)), (QList<qint32>{2, 1})) << "by name";
  f = {};
  f.AdSoyad = s("çağlao'n");
  EXPECT_EQ(nolar(liste(f)), QList<qint32>{3}) << "a literal prefix of name and surname together";
  f.AdSoyad = s("ÇAĞLA O");
  EXPECT_TRUE(liste(f).empty()) << "never with a blank between them";
  f = {};
  f.AdSoyad = QStringLiteral("%");
  EXPECT_TRUE(liste(f).empty());
  f = {};
  f.GorevYeri = QStringLiteral("A");
  f.PersonelTuruSecimi = 3;
  EXPECT_EQ(nolar(liste(f)), QList<qint32>{3});
  f.PersonelTuruSecimi = 4;
  EXPECT_EQ(nolar(liste(f)), QList<qint32>{2});
  f = {};
  f.No = QStringLiteral("2");
  EXPECT_EQ(nolar(liste(f)), QList<qint32>{2});
}

TEST_F(EkDersGirisiTest, KindHoursStoredHoursAndDayRows) {
  kisiYaz(1, 2, {{"Per_AYAR", "1x"}, {"Per_BaskaKurumdaCalisiyor", 1}, {"Per_OgrenimDurumu", "Master"}});
  kisiYaz(2, 2);
  mvx::test::Fikstur(bordro()).execute(QStringLiteral("INSERT INTO Ekders_Detaylari (Per_Ay, Per_Sira_No, Kodu, SaatToplami) VALUES "
                                  "(3, 1, 2, 6), (3, 1, 9, 4), (4, 1, 1, 7)"));
  mvx::test::Fikstur(bordro()).execute(QStringLiteral("INSERT INTO Ekders_Hesaplari (Per_Ay, Per_Sira_No, SaatToplami) VALUES (3, 1, 5)"));
  mvx::test::Fikstur(bordro()).execute(QStringLiteral("INSERT INTO Ekders_Saatleri (Per_Ay, Per_Sira_No, Kodu, Tarih, SaatToplami) "
                                  "VALUES (3, 2, 1, '2025-03-03', 1)"));
  const auto l = liste();
  ASSERT_EQ(l.size(), 2u);
  EXPECT_EQ(l[0].Saatler, (std::vector<int>{0, 6, 0}));
  EXPECT_EQ(l[0].ToplamSaat, 6);
  EXPECT_EQ(l[0].HesaplananSaat, 5);
  EXPECT_EQ(l[0].AgiBayraklari, "110");
  EXPECT_EQ(l[0].Ogrenim, "M");
  EXPECT_FALSE(l[0].GunlukSaatVar);
  EXPECT_TRUE(l[1].GunlukSaatVar);
  const EkDersKisisi k = l[0].kisi();
  EXPECT_EQ(k.AgiYok, "1");
  EXPECT_EQ(k.BaskaKurumdaCalisiyor, 1);
  EXPECT_EQ(k.ResmiGoreviVar, 0);
}

TEST_F(EkDersGirisiTest, DayColumnsOfASplitJanuary) {
  yilAy(2025, 1);
  sabitYaz(1, false);
  DonemSatiriYaz(bordro(), 1, {QDate(2024, 12, 15), QDate(2025, 1, 14), 1, 0, 5, 0}, true);
  const EkDersDonemBilgisi k = kurulum();
  EkDersKisisi kisi;
  kisi.CikisTarihi = QStringLiteral("20250110");
  const auto ocak = GunSutunlari(k, kisi, 1);
  ASSERT_EQ(ocak.size(), 31u);
  EXPECT_EQ(ocak[0].Baslik, "15 12 pz");
  EXPECT_TRUE(ocak[0].HaftaSonu);
  EXPECT_TRUE(ocak[16].Kilitli) << "31 December lies before the January part";
  EXPECT_FALSE(ocak[17].Kilitli);
  EXPECT_TRUE(ocak[27].Kilitli) << "11 January is after the leaving";
  const auto aralik = GunSutunlari(k, {}, 0);
  EXPECT_FALSE(aralik[16].Kilitli);
  EXPECT_TRUE(aralik[17].Kilitli);
}

TEST_F(EkDersGirisiTest, EducationSupportHours) {
  EkDersDonemBilgisi k = kurulum();
  ASSERT_EQ(k.EgitimeDestekTuru, 3);
  EXPECT_TRUE(EgitimeDestegiUygulanir(k, 2, 0));
  EXPECT_FALSE(EgitimeDestegiUygulanir(k, 2, 1));
  EXPECT_FALSE(EgitimeDestegiUygulanir(k, 7, 0));
  std::vector<int> saatler{7, 5, 4};
  EgitimeDestekToplamHesapla(k, saatler);
  EXPECT_EQ(saatler, (std::vector<int>{7, 5, 2})) << "12 face-to-face hours over 5";
  saatler = {4, 0, 9};
  EgitimeDestekToplamHesapla(k, saatler);
  EXPECT_EQ(saatler[2], 0);

  // Week by week: 3-9 March has 12 hours (last teaching day Friday 7th), 10-16 March 4 hours.
  for (auto& t : k.Turler) t.GunSaatleri.assign(k.Gunler.size(), 0);
  k.Turler[0].GunSaatleri[2] = 4;   // 3 March
  k.Turler[1].GunSaatleri[6] = 8;   // 7 March
  k.Turler[0].GunSaatleri[10] = 4;  // 11 March
  k.Turler[2].GunSaatleri[20] = 9;  // overwritten
  EgitimeDestekSaatleriniDagit(k);
  std::vector<int> beklenen(31, 0);
  beklenen[6] = 2;
  EXPECT_EQ(k.Turler[2].GunSaatleri, beklenen);

  // Over the period, 120 hours with a divisor of 1: 99 on the last teaching day, 21 the day before.
  k.EgitimeDestekGoreviHesapTuru = 1;
  k.EgitimeDestekGoreviSaat = 1;
  for (auto& t : k.Turler) t.GunSaatleri.assign(k.Gunler.size(), 0);
  k.Turler[0].GunSaatleri[4] = 60;
  k.Turler[1].GunSaatleri[12] = 60;  // 13 March, the last face-to-face kind's last day
  EgitimeDestekSaatleriniDagit(k);
  beklenen.assign(31, 0);
  beklenen[12] = 99;
  beklenen[11] = 21;
  EXPECT_EQ(k.Turler[2].GunSaatleri, beklenen);
}

TEST_F(EkDersGirisiTest, StoringHoursFromTheListAndTheDayGrid) {
  kisiYaz(1, 2);
  PersonelSatiri p = liste()[0];
  p.Saatler = {10, 2, 0};
  SatirSaatleriniKaydet(bordro(), ayinYuklemesi(1), kurulum(), p);
  // The support kind: 12 face-to-face hours over 5.
  EXPECT_EQ(sayi(bordro(), QStringLiteral("SELECT SaatToplami FROM Ekders_Detaylari WHERE Kodu = 3")), 2);
  // 10 x 141.7578 = 1,417.578.
  EXPECT_EQ(bordro().lookup(QStringLiteral("SELECT UcretToplami FROM Ekders_Detaylari WHERE Kodu = 1")).toDouble(),
            1417.58);

  EkDersDonemBilgisi k = kurulum();
  for (auto& t : k.Turler) t.GunSaatleri.assign(k.Gunler.size(), 0);
  k.Turler[0].GunSaatleri[3] = 5;
  k.Turler[0].GunSaatleri[4] = 2;
  GunlukSaatleriKaydet(bordro(), ayinYuklemesi(1), k, p);
  EXPECT_EQ(k.Turler[0].SaatToplami, 7);
  EXPECT_EQ(k.Turler[2].SaatToplami, 1);
  EXPECT_EQ(sayi(bordro(), QStringLiteral("SELECT COUNT(*) FROM Ekders_Saatleri")), 3);
  EXPECT_EQ(sayi(bordro(), QStringLiteral("SELECT COUNT(*) FROM Ekders_Detaylari")), 2);
}

TEST_F(EkDersGirisiTest, PanelTotalsAndCorrectionsStoredRecomputed) {
  QHash<QString, Para> d = PanelDegerleri(EkDersSonucu());
  d[QStringLiteral("TXT_UCRET_TOPLAMI_1")] = tl("1000");
  d[QStringLiteral("TXT_UCRET_TOPLAMI_2")] = tl("500");
  d[QStringLiteral("TXT_YASLILIK_KURUM")] = tl("165");
  d[QStringLiteral("TXT_YASLILIK_KISI")] = tl("135");
  d[QStringLiteral("TXT_DAMGA_VERGISI")] = tl("11.39");
  d[QStringLiteral("TXT_DAMGA_VERGISI1")] = tl("1");
  d[QStringLiteral("TXT_ICRA_KESINTISI2")] = tl("20");
  d[QStringLiteral("TXT_NET_ELE_GECEN")] = tl("999999");  // typed: recomputed
  PanelToplamlariniGuncelle(d);
  EXPECT_EQ(d.value("TXT_UCRET_TOPLAMI"), tl("1500"));
  EXPECT_EQ(d.value("TXT_DAMGA_VERGISI2"), tl("12.39"));
  EXPECT_EQ(d.value("TXT_ICRA_KESINTISI"), tl("20"));
  EXPECT_EQ(d.value("TXT_GELIR_TOPLAMI"), tl("1665"));
  EXPECT_EQ(d.value("TXT_KESINTI_TOPLAMI"), tl("331.39"));  // 20 + 165 + 135 + 11.39
  EXPECT_EQ(d.value("TXT_NET_ELE_GECEN"), tl("1333.61"));

  const EkDersDonemBilgisi k = kurulum();
  EXPECT_FALSE(DuzeltmeleriKaydet(bordro(), ayinYuklemesi(1), k, 1, d, {})) << "no result row: nothing written";
  EkDersSonucu r;
  r.SaatToplami = 10;
  r.SakatlikIndirimi = tl("7");
  {
    const mvx::test::FiksturKapsami fikstur(bordro());
    EkdersHesabiYaz(bordro(), 3, 1, r);
  }
  d[QStringLiteral("TXT_NET_ELE_GECEN")] = tl("1");
  d[QStringLiteral("TXT_SAKATLIK_INDIRIMI")] = tl("99");  // not a stored box
  EXPECT_TRUE(DuzeltmeleriKaydet(bordro(), ayinYuklemesi(1), k, 1, d, {}));
  const auto s2 = EkdersHesabiOku(bordro(), 3, 1);
  ASSERT_TRUE(s2);
  EXPECT_EQ(s2->UcretToplami, tl("1500"));
  EXPECT_EQ(s2->UcretToplami_DYK, tl("500"));
  EXPECT_EQ(s2->NetTutar, tl("1333.61"));
  EXPECT_EQ(s2->IcraKesintisi[0], tl("20"));
  EXPECT_EQ(s2->SakatlikIndirimi, tl("7"));
  EXPECT_EQ(s2->SaatToplami, 10);
}

TEST_F(EkDersGirisiTest, CorrectionsWithSeparateRoundingTakeThePayGrid) {
  DonemSatiriYaz(bordro(), 3, {QDate(2025, 3, 1), QDate(2025, 3, 31), 0, 1, 5, 0}, false);
  bordro().execute(QStringLiteral("UPDATE Ekders_Donemleri SET EkDersAyriAyriYuvarla = 1"));
  sabit().execute(QStringLiteral("UPDATE Ekders_Tanimlari SET DYK = 1 WHERE Kodu = 2"));
  const EkDersDonemBilgisi k = kurulum();
  {
    const mvx::test::FiksturKapsami fikstur(bordro());
    EkdersHesabiYaz(bordro(), 3, 1, EkDersSonucu());
    bordro().execute(QStringLiteral("INSERT INTO Ekders_Detaylari (Per_Ay, Per_Sira_No, Kodu, SaatToplami, UcretToplami) "
                                    "VALUES (3, 1, 1, 5, 700), (3, 1, 2, 1, 300)"));
  }
  QHash<QString, Para> d = PanelDegerleri(EkDersSonucu());
  d[QStringLiteral("TXT_UCRET_TOPLAMI_1")] = tl("5");  // the boxes are locked: the grid decides
  EXPECT_TRUE(DuzeltmeleriKaydet(bordro(), ayinYuklemesi(1), k, 1, d, {tl("650"), tl("350"), Para()}));
  const auto r = EkdersHesabiOku(bordro(), 3, 1);
  EXPECT_EQ(r->UcretToplami, tl("1000"));
  EXPECT_EQ(r->UcretToplami_DYK, tl("350"));
  EXPECT_EQ(bordro().lookup(QStringLiteral("SELECT UcretToplami FROM Ekders_Detaylari WHERE Kodu = 1")).toDouble(), 650.0);
}

TEST_F(EkDersGirisiTest, CancellationsCountTheRowsTheyDeleted) {
  {
    const mvx::test::FiksturKapsami fikstur(bordro());
    for (int no : {1, 2}) EkdersHesabiYaz(bordro(), 3, no, EkDersSonucu());
    bordro().execute(QStringLiteral("INSERT INTO Ekders_Detaylari (Per_Ay, Per_Sira_No, Kodu, SaatToplami) VALUES "
                                    "(3, 1, 1, 4), (3, 3, 1, 2)"));
  }
  EXPECT_EQ(SonuclariIptalEt(bordro(), ayinYuklemesi(), 3, {1, 3}, false).silinen, 1) << "person 3 had no result";
  EXPECT_EQ(sayi(bordro(), QStringLiteral("SELECT COUNT(*) FROM Ekders_Detaylari")), 2);
  EXPECT_EQ(SonuclariIptalEt(bordro(), ayinYuklemesi(), 3, {2, 3}, true).silinen, 1);
  EXPECT_EQ(sayi(bordro(), QStringLiteral("SELECT COUNT(*) FROM Ekders_Detaylari")), 1);

  // Bulk cancel of 3 and 4 March of kind 1: 6 hours off a kind holding 4 leaves 0.
  const EkDersDonemBilgisi k = kurulum();
  {
    const mvx::test::FiksturKapsami fikstur(bordro());
    bordro().execute(QStringLiteral("INSERT INTO Ekders_Saatleri (Per_Ay, Per_Sira_No, Kodu, Tarih, SaatToplami) VALUES "
                                    "(3, 1, 1, '2025-03-03', 3), (3, 1, 1, '2025-03-04', 3), (3, 1, 1, '2025-03-05', 2)"));
    EkdersHesabiYaz(bordro(), 3, 1, EkDersSonucu());
  }
  std::vector<std::vector<bool>> desen(3, std::vector<bool>(31, false));
  EXPECT_EQ(GunlukSaatleriTopluIptal(bordro(), ayinYuklemesi(), k, {1, 5}, desen).silinen, 0) << "nothing ticked: nothing changes";
  EXPECT_EQ(sayi(bordro(), QStringLiteral("SELECT COUNT(*) FROM Ekders_Hesaplari")), 1);
  desen[0][2] = desen[0][3] = true;
  EXPECT_EQ(GunlukSaatleriTopluIptal(bordro(), ayinYuklemesi(), k, {1, 5}, desen).silinen, 1);
  EXPECT_EQ(sayi(bordro(), QStringLiteral("SELECT SaatToplami FROM Ekders_Detaylari WHERE Per_Sira_No = 1")), 0);
  EXPECT_EQ(sayi(bordro(), QStringLiteral("SELECT COUNT(*) FROM Ekders_Saatleri")), 1);
  EXPECT_EQ(sayi(bordro(), QStringLiteral("SELECT COUNT(*) FROM Ekders_Hesaplari")), 0);
}

TEST_F(EkDersGirisiTest, WeeklyRowsAndTheirList) {
  kisiYaz(1, 2);
  EXPECT_EQ(HaftalikSatirKaydet(bordro(), ayinYuklemesi(1), 3, 1, 1, {0, 0, 0, 0, 0, 0, 4}), 4);
  EXPECT_EQ(sayi(bordro(), QStringLiteral("SELECT Gun_Sira FROM Ekders_Haftalik")), 7) << "Sunday";
  EXPECT_EQ(HaftalikSatirKaydet(bordro(), ayinYuklemesi(1), 3, 1, 2, {2, 0, 0, 0, 0, 0, 0}), 6);
  EXPECT_EQ(liste({}, ListeTuru::Haftalik)[0].HaftalikSaat, 6);
  EXPECT_EQ(HaftalikSatirKaydet(bordro(), ayinYuklemesi(1), 3, 1, 1, {}), 2) << "a cleared row has no rows";
  EXPECT_EQ(HaftalikSaatleriIptalEt(bordro(), ayinYuklemesi(), 3, {1}).silinen, 1);
  EXPECT_EQ(sayi(bordro(), QStringLiteral("SELECT COUNT(*) FROM Ekders_Haftalik")), 0);
}

// The entry screen holds a person's hours to what the days can hold, as every way hours come in:
// a day at most 24 hours over the kinds entered (the support hours the program works out are not
// entered), the month at most 24 hours a day. A breach is refused with its reason and nothing of it
// is stored.
TEST_F(EkDersGirisiTest, HoursADayOrTheMonthCannotHoldAreRefusedBeforeAnythingIsStored) {
  kisiYaz(1, 2);
  PersonelSatiri p = liste()[0];
  p.Saatler = {10, 2, 0};
  SatirSaatleriniKaydet(bordro(), ayinYuklemesi(1), kurulum(), p);
  const auto saat = [&](int kodu) {
    return sayi(bordro(), QStringLiteral("SELECT COALESCE(SUM(SaatToplami), 0) FROM Ekders_Detaylari WHERE Kodu = ?"), {kodu});
  };
  const EkDersDonemBilgisi k0 = kurulum();
  ASSERT_EQ(k0.GunSayisi, 31);
  ASSERT_EQ(k0.Gunler[3], QDate(2025, 3, 4));
  const QString onEk = p.AdSoyad + s(": bir günde en çok 24, bu dönemde en çok 744 saat ek ders olabilir (");

  const struct {
    const char* durum;
    std::vector<std::array<int, 3>> gunler;  // {day index, kind index, hours}
    const char* neden;                       // "" stored
  } durumlar[] = {
      {"20 and 10 hours of two kinds on 4 March", {{3, 0, 20}, {3, 1, 10}}, "04.03 günü 30 saat"},
      {"a cell of 99 hours", {{3, 0, 99}}, "04.03 günü 99 saat"},
      {"24 hours on every day", {}, ""},
      {"24 hours of two kinds on 4 March", {{3, 0, 20}, {3, 1, 4}}, ""},
  };
  for (const auto& d : durumlar) {
    SCOPED_TRACE(d.durum);
    EkDersDonemBilgisi k = kurulum();
    for (auto& t : k.Turler) t.GunSaatleri.assign(k.Gunler.size(), 0);
    if (d.gunler.empty()) k.Turler[0].GunSaatleri.assign(k.Gunler.size(), 24);
    for (const auto& [gun, tur, h] : d.gunler) k.Turler[std::size_t(tur)].GunSaatleri[std::size_t(gun)] = h;
    if (*d.neden) {
      try {
        GunlukSaatleriKaydet(bordro(), ayinYuklemesi(1), k, p);
        ADD_FAILURE() << "stored";
      } catch (const IsHatasi& e) {
        EXPECT_EQ(e.mesaj(), onEk + s(d.neden) + QStringLiteral(")."));
      }
      EXPECT_EQ(sayi(bordro(), QStringLiteral("SELECT COUNT(*) FROM Ekders_Saatleri")), 0);
      EXPECT_EQ(saat(1), 10);
      EXPECT_EQ(saat(2), 2);
    } else {
      GunlukSaatleriKaydet(bordro(), ayinYuklemesi(1), k, p);
      EXPECT_EQ(saat(1), d.gunler.empty() ? 744 : 20);
      // Back to the list's hours.
      {
        const mvx::test::FiksturKapsami fikstur(bordro());
        EkdersSaatleriSil(bordro(), 3, 1);
      }
      SatirSaatleriniKaydet(bordro(), ayinYuklemesi(1), kurulum(), p);
    }
  }

  // From the list, as totals: the month holds 744 hours over the kinds entered.
  PersonelSatiri fazla = p;
  fazla.Saatler = {700, 45, 0};
  try {
    SatirSaatleriniKaydet(bordro(), ayinYuklemesi(1), kurulum(), fazla);
    ADD_FAILURE() << "stored";
  } catch (const IsHatasi& e) {
    EXPECT_EQ(e.mesaj(), onEk + s("ay toplamı 745 saat)."));
  }
  EXPECT_EQ(saat(1), 10);
  fazla.Saatler = {700, 44, 0};
  SatirSaatleriniKaydet(bordro(), ayinYuklemesi(1), kurulum(), fazla);
  EXPECT_EQ(saat(1), 700);

  // A negative number of hours is refused, never stored as 0 in place of the person's hours.
  PersonelSatiri eksi = p;
  eksi.Saatler = {-5, 2, 0};
  const QString eksiNeden = p.AdSoyad + s(": saat eksi olamaz (") + k0.Turler[0].Tanimi.trimmed() + s(" -5).");
  EXPECT_EQ(SatirSaatleriHatasi(k0, eksi), eksiNeden);
  try {
    SatirSaatleriniKaydet(bordro(), ayinYuklemesi(1), kurulum(), eksi);
    ADD_FAILURE() << "stored";
  } catch (const IsHatasi& e) {
    EXPECT_EQ(e.mesaj(), eksiNeden);
  }
  EXPECT_EQ(saat(1), 700);
  EkDersDonemBilgisi k = kurulum();
  for (auto& t : k.Turler) t.GunSaatleri.assign(k.Gunler.size(), 0);
  k.Turler[0].GunSaatleri[3] = -4;
  EXPECT_EQ(GunlukSaatlerHatasi(k, p), p.AdSoyad + s(": saat eksi olamaz (04.03 ") + k0.Turler[0].Tanimi.trimmed() +
                                           s(" -4)."));
  EXPECT_THROW(GunlukSaatleriKaydet(bordro(), ayinYuklemesi(1), k, p), IsHatasi);
  EXPECT_EQ(saat(1), 700);
}

}  // namespace

namespace {

using namespace Module_EkDers;
using mvx::test::s;

// The weekly programme is a way in like the others and passes the one rule of a person's hours:
// at its grid a weekday holds at most 24 hours over all his kinds; turned into the month's days
// (the screen's transfer, the month-end) the days hold at most 24 hours, the month what its days
// hold, and hours above the weekly bound are stored only for the total the officer said yes to.
class HaftalikProgramKurali : public EkDersGirisiTest {
 protected:
  void SetUp() override {
    EkDersGirisiTest::SetUp();
    kisiYaz(1, 2);
  }
  std::vector<EkDersKisisi> ilkKisi() const {
    EkDersKisisi k;
    k.PersonelNo = 1;
    k.AdSoyad = QStringLiteral("AD1 SOYAD1");
    return {k};
  }
  void programYaz(int kodu, int gunSaati) const {
    for (int gun = 1; gun <= 7; ++gun)
      mvx::test::Fikstur(bordro()).execute(QStringLiteral("INSERT INTO Ekders_Haftalik (Per_Ay, Per_Sira_No, Kodu, Gun_Sira, "
                                                          "SaatToplami) VALUES (3, 1, ?, ?, ?)"),
                                           {kodu, gun, gunSaati});
  }
  qint64 gunSatirlari() const { return sayi(bordro(), QStringLiteral("SELECT COUNT(*) FROM Ekders_Saatleri")); }
  qint64 saatler() const {
    return sayi(bordro(), QStringLiteral("SELECT COALESCE(SUM(SaatToplami), 0) FROM Ekders_Detaylari WHERE Per_Ay = 3"));
  }
};

TEST_F(HaftalikProgramKurali, AWeekdayOfTheGridHoldsADaysHoursOverAllKinds) {
  EXPECT_EQ(HaftalikSatirKaydet(bordro(), ayinYuklemesi(1), 3, 1, 1, {20, 0, 0, 0, 0, 0, 0}), 20);
  try {
    HaftalikSatirKaydet(bordro(), ayinYuklemesi(1), 3, 1, 2, {5, 0, 0, 0, 0, 0, 30});
    ADD_FAILURE() << "stored";
  } catch (const IsHatasi& e) {
    EXPECT_EQ(e.mesaj(), s("AD1 SOYAD1: bir günde en çok 24 saat ek ders olabilir (Pazartesi 25 saat, Pazar 30 saat)."));
  }
  EXPECT_EQ(sayi(bordro(), QStringLiteral("SELECT SUM(SaatToplami) FROM Ekders_Haftalik")), 20) << "nothing of it stored";
  EXPECT_THROW(HaftalikSatirKaydet(bordro(), ayinYuklemesi(1), 3, 1, 2, {-2, 0, 0, 0, 0, 0, 0}), IsHatasi);
  EXPECT_EQ(HaftalikSatirKaydet(bordro(), ayinYuklemesi(1), 3, 1, 2, {4, 0, 0, 0, 0, 0, 0}), 24);
  // The kind's own row replaced is counted once.
  EXPECT_EQ(HaftalikSatirKaydet(bordro(), ayinYuklemesi(1), 3, 1, 1, {19, 0, 0, 0, 0, 0, 0}), 23);
}

TEST_F(HaftalikProgramKurali, TheTransferStoresOnlyWhatTheRuleAndTheOfficersWordAllow) {
  const EkDersDonemBilgisi k = kurulum();
  ASSERT_EQ(k.GunSayisi, 31);
  const struct {
    const char* durum;
    std::vector<std::pair<int, int>> program;  // {kind code, hours each day of the week}
    qint64 soru;                               // the total the question names; 0: no question
    bool evet;                                 // the officer's word
    const char* red;                           // "" stored
    qint64 saklanan;
    std::vector<std::array<QVariant, 3>> satirlar{};  // rows of single weekdays: {kind code, weekday, hours}
  } durumlar[] = {
      {"6 hours every day: 186 above the 177 a week allows", {{1, 6}}, 186, false,
       "AD1 SOYAD1: haftada 40 saati aşan saatler onaylanmadı, kaydedilmedi.", 0},
      {"the same, said yes to", {{1, 6}}, 186, true, "", 186},
      {"24 every day in two kinds: 744", {{1, 12}, {2, 12}}, 744, true, "", 744},
      {"99 a day in two kinds: 198 a day", {{1, 99}, {2, 99}}, 0, true,
       "AD1 SOYAD1: bir günde en çok 24, bu dönemde en çok 744 saat ek ders olabilir (01.03 günü 198 saat", 0},
      {"5 hours every day", {{1, 5}}, 0, false, "", 155},
      // A restored or older database may hold what the grid refuses: never taken as 0 for those
      // days beside a total that counts them, nor passed over.
      {"10, -5, 10, -5, 10 from Monday", {}, 0, true, "AD1 SOYAD1: saat eksi olamaz (Salı ", 0,
       {{1, 1, 10}, {1, 2, -5}, {1, 3, 10}, {1, 4, -5}, {1, 5, 10}}},
      {"a ninth weekday", {}, 0, true, "AD1 SOYAD1: haftalık programda bilinmeyen gün var (", 0,
       {{1, 1, 5}, {1, 9, 5}}},
      // 27 days of 24 and four Tuesdays of -5: 628 hours, above the bound, yet no question is
      // asked about hours the rule refuses.
      {"24 a day but -5 on Tuesdays", {}, 0, true, "AD1 SOYAD1: saat eksi olamaz (Salı ", 0,
       {{1, 1, 24}, {1, 2, -5}, {1, 3, 24}, {1, 4, 24}, {1, 5, 24}, {1, 6, 24}, {1, 7, 24}}},
      // Stored values that are no number of hours the grid writes: never overflowed, wrapped to 5,
      // rounded or read as 0, but named.
      {"3e9 hours on Tuesdays", {}, 0, true,
       "AD1 SOYAD1: kayıtlı ek ders saati okunamadı (haftalık programda Salı Gündüz: 3000000000 en çok 9999 "
       "olabilir).", 0, {{1, 1, 5}, {1, 2, 3e9}}},
      {"4 294 967 301 hours, which 32 bits read as 5", {}, 0, true,
       "AD1 SOYAD1: kayıtlı ek ders saati okunamadı (haftalık programda Salı Gündüz: 4294967301 en çok 9999 "
       "olabilir).", 0, {{1, 2, qint64(4294967301LL)}}},
      {"2,5 hours", {}, 0, true,
       "AD1 SOYAD1: kayıtlı ek ders saati okunamadı (haftalık programda Salı Gündüz: 2,5 tam sayı değil).", 0,
       {{1, 2, 2.5}}},
      {"\"5x\" hours", {}, 0, true,
       "AD1 SOYAD1: kayıtlı ek ders saati okunamadı (haftalık programda Salı Gündüz: \"5x\" sayı değil).", 0,
       {{1, 2, QStringLiteral("5x")}}},
  };
  for (const auto& d : durumlar) {
    SCOPED_TRACE(d.durum);
    mvx::test::Fikstur(bordro()).execute(QStringLiteral("DELETE FROM Ekders_Haftalik"));
    for (const char* t : {"Ekders_Saatleri", "Ekders_Detaylari"})
      mvx::test::Fikstur(bordro()).execute(QStringLiteral("DELETE FROM %1").arg(QLatin1String(t)));
    for (const auto& [kodu, saat] : d.program) programYaz(kodu, saat);
    for (const auto& [kodu, gun, saat] : d.satirlar)
      mvx::test::Fikstur(bordro()).execute(QStringLiteral("INSERT INTO Ekders_Haftalik (Per_Ay, Per_Sira_No, Kodu, Gun_Sira, "
                                                          "SaatToplami) VALUES (3, 1, ?, ?, ?)"),
                                           {kodu, gun, saat});
    const QHash<qint32, qint64> soru = HaftalikSiniriAsanProgramlar(bordro(), 3, k, ilkKisi());
    EXPECT_EQ(soru.value(1, 0), d.soru);
    const HaftalikAktarimSonucu r =
        HaftalikProgramlariAktar(bordro(), ayinYuklemesi(), 3, k, ilkKisi(), d.evet ? soru : QHash<qint32, qint64>());
    if (*d.red) {
      EXPECT_EQ(r.aktarilan, 0);
      ASSERT_EQ(r.reddedilenler.size(), 1);
      EXPECT_TRUE(r.reddedilenler.front().startsWith(s(d.red))) << r.reddedilenler.front().toStdString();
      EXPECT_EQ(gunSatirlari(), 0) << "nothing of his stored";
    } else {
      EXPECT_EQ(r.aktarilan, 1);
      EXPECT_TRUE(r.reddedilenler.isEmpty());
    }
    EXPECT_EQ(saatler(), d.saklanan);
  }
  // A yes to other hours than the programme holds now is no yes.
  mvx::test::Fikstur(bordro()).execute(QStringLiteral("DELETE FROM Ekders_Haftalik"));
  programYaz(1, 7);
  EXPECT_EQ(HaftalikProgramlariAktar(bordro(), ayinYuklemesi(), 3, k, ilkKisi(), {{1, 186}}).aktarilan, 0);
}

}  // namespace
