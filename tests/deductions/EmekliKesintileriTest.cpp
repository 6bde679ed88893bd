// The pension-fund contributions: the stored year of a person, the transfer from the results
// (its base, share, promotion, difference-period and empty-month rules, replacing, a failing
// person), the person's and every person's views, and the monthly contribution list.
#include "support/BelgeDenetimi.h"
#include "support/UzunMetinler.h"
#include "support/TestDonemi.h"
#include "ListeVerisi.h"

#include "common/durum/Durum.h"
#include "common/Hata.h"
#include "deductions/ArTabloluListe.h"
#include "deductions/EmekliKesintiListesi.h"
#include "deductions/EmekliKesintileri.h"
#include "platform/report/LayoutCheck.h"

#include <gtest/gtest.h>

namespace emeklikesintileri_testleri {

using namespace EmekliKesintileri;
using listetest::para;
using listetest::tl;

// Checks the yearly pension contributions from the raw payroll results up to the printed list.
// Results, partial months, difference periods and promotions are written first; Aktar then sums
// them through the rules of each run and stores them in a row per person, which Oku reads back.
// The two views, KisiKesenekleri and KisiYiliOku, and the monthly list read the payroll results
// themselves and not that stored year. Months are numbered from 1 in the calls and from 0 in the
// arrays, and difference period n lies in month 12 + n.
class EmekliTesti : public listetest::ListeTesti {
 protected:
  const mvx::db::Database& db() const { return durum().BordroDb; }
  // A normal-month (or partial-month) result of the pension columns.
  void emekliSonucu(int no, int ay, const char* matrah, const char* devlet, const char* kisi, const char* giris,
                    const char* askerlik, const char* silah, const QString& tablo = QStringLiteral("Personel_Aylik_Hesap")) {
    sonucEkle(no, ay,
              {{"Per_Emekli_Matrah", para(matrah)}, {"Per_EmekliKesenekDevlet", para(devlet)},
               {"Per_EmekliKesenekPersonel", para(kisi)}, {"Per_GirisArtisi", para(giris)},
               {"Per_AskerlikBorcu", para(askerlik)}, {"Per_SilahKesintisi", para(silah)}},
              tablo);
  }
  static AyTutarlari ay(const char* m, const char* d, const char* p, const char* a, const char* c) {
    // The order is that of the stored month: base, state share, personal share, debt, fine.
    return {tl(m), tl(d), tl(p), tl(a), tl(c)};
  }
  // A person without a stored row comes back as zeros, so this helper cannot tell a missing row
  // from a month of 0. Tests that care about the row ask Oku directly.
  AyTutarlari saklanan(int no, int ay) const {
    const std::optional<YillikTutarlar> t = Oku(db(), no);
    return t ? (*t)[size_t(ay - 1)] : AyTutarlari{};
  }
  // Turns month numbers into the twelve flags Aktar expects: month 2 sets index 1.
  static std::array<bool, 12> aylar(std::initializer_list<int> l) {
    std::array<bool, 12> a{};
    for (int m : l) a[size_t(m - 1)] = true;
    return a;
  }
};

TEST_F(EmekliTesti, APersonsYearIsSavedWholeAndDeletedWhole) {
  EXPECT_FALSE(Oku(db(), 7));
  YillikTutarlar t{};
  // The first and the last month are filled, the two ends where an index off by one would show.
  t[0] = ay("1000", "200", "160", "5", "1");
  t[11] = ay("1100", "220", "176", "0", "0");
  Kaydet(db(), Numaralama::Yukle(db()), 7, t);
  ASSERT_TRUE(Oku(db(), 7));
  EXPECT_EQ(*Oku(db(), 7), t);
  EXPECT_EQ(db().lookup(QStringLiteral("SELECT Per_Devlet6 FROM Personel_EmekliKesintileri WHERE Per_Sira_No = 7")).toString(),
            "0") << "a new row's months are 0, not empty";
  t[0][Matrah] = tl("999");
  Kaydet(db(), Numaralama::Yukle(db()), 7, t);
  EXPECT_EQ(saklanan(7, 1)[Matrah], tl("999"));
  // The second save changed the existing row; a second row for the person would make the year
  // ambiguous.
  EXPECT_EQ(sayi(db(), QStringLiteral("SELECT count(*) FROM Personel_EmekliKesintileri WHERE Per_Sira_No = 7")), 1);
  Kaydet(db(), Numaralama::Yukle(db()), 8, t);
  // The result is the number of persons deleted. Person 8 was saved just before to show that the
  // deletion stops at the chosen one.
  EXPECT_EQ(Sil(db(), Numaralama::Yukle(db()), {7}), 1);
  EXPECT_FALSE(Oku(db(), 7)) << "all twelve months go";
  EXPECT_TRUE(Oku(db(), 8));
}

TEST_F(EmekliTesti, OnlyCivilServantsOfTheMonthAreListed) {
  // Types 0, 4 and 8 belong on the list, types 1 (wage earner) and 10 (4/B) do not.
  kisiEkle(1, QStringLiteral("MEMUR"), QStringLiteral("A"), {{"Per_Ucretli", 0}});
  kisiEkle(2, QStringLiteral("ÜCRETLİ"), QStringLiteral("B"), {{"Per_Ucretli", 1}});
  kisiEkle(3, QStringLiteral("SÖZLEŞMELİ"), QStringLiteral("C"), {{"Per_Ucretli", 4}});
  kisiEkle(4, QStringLiteral("4B"), QStringLiteral("D"), {{"Per_Ucretli", 10}});
  kisiEkle(5, QStringLiteral("DİĞER"), QStringLiteral("E"), {{"Per_Ucretli", 8}});
  QList<qint32> l;
  for (const Kisi& k : Personeller(durum().donem)) l << k.no;
  EXPECT_EQ(l, (QList<qint32>{1, 3, 5}));
  EXPECT_EQ(Personeller(durum().donem).first().adSoyad, "MEMUR A");
}

TEST_F(EmekliTesti, TheTransferTakesTheBaseAndSharesByTheRuleOfEachRun) {
  farkTanimi(2, 1, QStringLiteral("Şubat farkı"));
  // February: normal month, partial month, a promotion (and one of last year), a difference period.
  emekliSonucu(1, 2, "10000", "2000", "1600", "50", "30", "20");
  // The partial month adds its shares and its entry increase to February, but not its base of
  // 4000, because the normal month already gave one.
  emekliSonucu(1, 2, "4000", "800", "640", "10", "5", "0", QStringLiteral("Personel_Kistel"));
  terfiEkle(1, {{"Per_Emeklilik_20", para("100")}, {"Per_Emeklilik_15", para("80")}, {"Per_Artis_100_1", para("7")}}, 2);
  // The year 2025 keeps this promotion out; one that slipped in would show at once through its
  // 9999.
  terfiEkle(1, {{"Per_Emeklilik_20", para("9999")}, {"Per_Yil", QStringLiteral("2025")}}, 2);
  // Of this difference period the shares, debt and fine count. Its base of 777 and entry increase
  // of 99 must not reach the sums.
  emekliSonucu(1, 13, "777", "300", "240", "99", "3", "2");
  // January: only a partial month (its base is used), March: nothing.
  emekliSonucu(1, 1, "3000", "600", "480", "0", "0", "0", QStringLiteral("Personel_Kistel"));
  Kaynaklar k;
  k.maas = k.kistel = k.terfi = k.fark = true;

  const AktarimSonucu s = Aktar(durum().donem, Numaralama::AyYukle(durum().BordroDb, durum().AktifAy), {1}, k, aylar({1, 2, 3}));
  EXPECT_TRUE(s.hatalar.isEmpty());
  EXPECT_EQ(s.yazilanKisi, 1);
  // January and February are written. March was chosen as well but has no results, so it does not
  // count.
  EXPECT_EQ(s.yazilanAy, 2);
  // Base: the normal month's. State: 2000+50 + 100+7 + 800+10 + 300 = 3267.
  // Personal: 1600+50 + 80+7 + 640+10 + 240 = 2627. Debt 30+5+3, fine 20+0+2.
  EXPECT_EQ(saklanan(1, 2), ay("10000", "3267", "2627", "38", "22"));
  EXPECT_EQ(saklanan(1, 1), ay("3000", "600", "480", "0", "0")) << "the partial month's base while the base is 0";
  EXPECT_EQ(saklanan(1, 3), ay("0", "0", "0", "0", "0")) << "an empty month: written nothing, the new row's 0";

  // Each run alone.
  struct Durum {
    const char* ad;
    Kaynaklar k;
    AyTutarlari beklenen;
  };
  // The flags stand in the order normal month, promotion, partial month, difference period. With
  // the partial month alone its base of 4000 is used, since no other run has given one.
  const Durum durumlar[] = {
      {"normal month", {true, false, false, false}, ay("10000", "2050", "1650", "30", "20")},
      {"promotions of the year", {false, true, false, false}, ay("0", "107", "87", "0", "0")},
      {"partial month", {false, false, true, false}, ay("4000", "810", "650", "5", "0")},
      {"difference period: no base, no entry increase", {false, false, false, true}, ay("0", "300", "240", "3", "2")},
  };
  for (const Durum& d : durumlar) {
    SCOPED_TRACE(d.ad);
    // The collector works the month out without storing anything, so the cases do not influence
    // each other.
    EXPECT_EQ(Toplayici(durum().donem, d.k).ay(1, 2), d.beklenen);
  }
}

TEST_F(EmekliTesti, ATransferReplacesTheChosenMonthsAndKeepsTheOthers) {
  YillikTutarlar elle{};
  // A year of ones makes any month the transfer touches stand out.
  for (int m = 0; m < 12; ++m) elle[size_t(m)] = ay("1", "1", "1", "1", "1");
  Kaydet(db(), Numaralama::Yukle(db()), 1, elle);
  emekliSonucu(1, 2, "500", "100", "80", "0", "0", "0");
  emekliSonucu(1, 3, "600", "120", "96", "0", "0", "0");
  Kaynaklar k;
  // March has results but is not chosen, April is chosen but has no results; both must keep their
  // ones, each for its own reason. The default sources include the normal month.
  Aktar(durum().donem, Numaralama::AyYukle(durum().BordroDb, durum().AktifAy), {1}, k, aylar({2, 4}));
  Aktar(durum().donem, Numaralama::AyYukle(durum().BordroDb, durum().AktifAy), {1}, k, aylar({2, 4}));
  EXPECT_EQ(saklanan(1, 2), ay("500", "100", "80", "0", "0")) << "twice: replaced, not added";
  EXPECT_EQ(saklanan(1, 3), ay("1", "1", "1", "1", "1")) << "a month not chosen is never touched";
  EXPECT_EQ(saklanan(1, 4), ay("1", "1", "1", "1", "1")) << "a chosen month without results keeps its figures";
}

TEST_F(EmekliTesti, APersonWhoseWriteFailsIsNamedAndTheOthersAreKept) {
  for (int no : {1, 2, 3}) emekliSonucu(no, 2, "500", "100", "80", "0", "0", "0");
  // The trigger below fires on an update only, so person 2 needs a row beforehand; a first insert
  // would pass it.
  Kaydet(db(), Numaralama::Yukle(db()), 2, YillikTutarlar{});
  // The abort hits the write of person 2 alone and stands in the middle of the three, which shows
  // that the run goes on after a failure.
  db().execute(QStringLiteral("CREATE TRIGGER dur BEFORE UPDATE ON Personel_EmekliKesintileri WHEN NEW.Per_Sira_No = 2 "
                              "BEGIN SELECT RAISE(ABORT, 'yazılamadı'); END"));
  const AktarimSonucu s = Aktar(durum().donem, Numaralama::AyYukle(durum().BordroDb, durum().AktifAy), {1, 2, 3}, Kaynaklar{}, aylar({2}));
  EXPECT_EQ(s.yazilanKisi, 2);
  ASSERT_EQ(s.hatalar.size(), 1);
  // The message opens with the person's number, so the user can tell whose year was not written.
  EXPECT_TRUE(s.hatalar[0].startsWith(QStringLiteral("2: ")));
  EXPECT_EQ(saklanan(1, 2)[Devlet], tl("100"));
  EXPECT_EQ(saklanan(3, 2)[Devlet], tl("100"));
  EXPECT_EQ(saklanan(2, 2)[Devlet], Para()) << "left as stored";
}

TEST_F(EmekliTesti, ThePersonsViewShowsTheMonthsUpToTheActiveOneWithoutTheStateShareInTheTotal) {
  farkTanimi(1, 2, QStringLiteral("Ocak farkı"));
  // Month 4 has results too, although the view is asked for months up to 3; its figures must not
  // appear.
  for (int m : {1, 2, 3, 4}) {
    sonucEkle(1, m,
              {{"Per_EmekliKesenekDevlet", para("200")}, {"Per_EmekliKesenekPersonel", para("160")},
               {"Per_GirisArtisKesintisi", para("12")}, {"Per_AskerlikBorcu", para("3")}, {"Per_SilahKesintisi", para("1")}});
  }
  // Period 2 of January is month 14, and its shares are added to January's.
  sonucEkle(1, 14, {{"Per_EmekliKesenekDevlet", para("20")}, {"Per_EmekliKesenekPersonel", para("16")}});
  // This view takes the promotion increase from Per_Artis_100_2. The 99 in Per_Artis_100_1 must
  // not show up anywhere, unlike in the transfer, which does use that column.
  terfiEkle(1, {{"Per_Emeklilik_20", para("10")}, {"Per_Emeklilik_15", para("8")}, {"Per_Artis_100_2", para("4")},
                {"Per_Artis_100_1", para("99")}}, 2);
  // A second promotion in the same month is added to the first: 4 + 1 = 5.
  terfiEkle(1, {{"Per_Artis_100_2", para("1")}}, 2);
  terfiEkle(1, {{"Per_Artis_100_2", para("50")}, {"Per_Yil", QStringLiteral("2025")}}, 2);
  Kaynaklar k;
  k.maas = k.terfi = k.fark = true;
  const std::array<KisiAyi, 12> a = KisiKesenekleri(durum().donem, 1, k, 3);
  EXPECT_EQ(a[0], (KisiAyi{tl("220"), tl("176"), tl("0"), tl("12"), tl("3"), tl("1")})) << "January with its difference";
  EXPECT_EQ(a[1], (KisiAyi{tl("210"), tl("168"), tl("5"), tl("12"), tl("3"), tl("1")})) << "the year's promotions";
  EXPECT_EQ(a[2][kDevlet], tl("200"));
  EXPECT_EQ(a[3], KisiAyi{}) << "after the active month nothing";
  // 168 + 5 + 12 + 3 + 1 = 189. The state's 210 is left out because the person does not pay it.
  EXPECT_EQ(KisiAyToplami(a[1]), tl("189"));
  k = Kaynaklar{false, false, false, false};
  EXPECT_EQ(KisiKesenekleri(durum().donem, 1, k, 3)[0], KisiAyi{}) << "no run ticked: zeros";
}

TEST_F(EmekliTesti, EveryPersonsViewSplitsTheSharesBySource) {
  farkTanimi(2, 1, QStringLiteral("Şubat farkı"));
  sonucEkle(1, 2, {{"Per_EmekliKesenekDevlet", para("200")}, {"Per_EmekliKesenekPersonel", para("160")},
                   {"Per_GirisArtisKesintisi", para("12")}});
  sonucEkle(1, 13, {{"Per_EmekliKesenekDevlet", para("20")}, {"Per_EmekliKesenekPersonel", para("16")}});
  sonucEkle(1, 2, {{"Per_EmekliKesenekDevlet", para("50")}, {"Per_EmekliKesenekPersonel", para("40")}},
            QStringLiteral("Personel_Kistel"));
  terfiEkle(1, {{"Per_Emeklilik_20", para("10")}, {"Per_Emeklilik_15", para("8")}, {"Per_Artis_100_2", para("4")}}, 2);
  const KisiYili y = KisiYiliOku(durum().donem, 1, 3);
  // The four places are the normal month, the partial month, the difference periods and the
  // promotions.
  EXPECT_EQ(y.devlet[1], (std::array<Para, 4>{tl("200"), tl("50"), tl("20"), tl("10")}));
  EXPECT_EQ(y.kisi[1], (std::array<Para, 4>{tl("160"), tl("40"), tl("16"), tl("8")}));
  // The shares are summed over the four sources, 200 + 50 + 20 + 10 = 280 and 160 + 40 + 16 + 8 =
  // 224, followed by the entry increase of 12 and the promotion increase of 4.
  EXPECT_EQ(y.toplam[1], (std::array<Para, 4>{tl("280"), tl("224"), tl("12"), tl("4")}));
  EXPECT_EQ(y.toplam[0], (std::array<Para, 4>{}));
}

// Adds what the printed list needs on top of the person data: the approval text under the list's
// name and the name of the accounting office for the month.
class EmekliListeTesti : public EmekliTesti {
 protected:
  void SetUp() override {
    // The test framework calls this override alone, so the base preparation must be called here,
    // and before the lines that write to its database.
    EmekliTesti::SetUp();
    onayYaz(kListeAdi);
    durum().BordroDb.execute(QStringLiteral("UPDATE Sabit_Bilgiler SET Sb_Kurum_Saymanlik_Adi = 'MERKEZ SAYMANLIĞI' "
                                            "WHERE Sb_Ay = ?"),
                             {kAy});
  }
};

TEST_F(EmekliListeTesti, TheEntryIncreaseGoesUnderTheHundredPercentColumnOnlyWhenThePromotionIsPaidInTheSalary) {
  // Persons 1 and 2 are both marked as promoted and get the same amounts; only Per_MaastaHesapla
  // below separates them.
  kisiEkle(1, QStringLiteral("TERFİLİ"), QStringLiteral("KİŞİ"), {{"Per_TerfiOldu", 1}});
  kisiEkle(2, QStringLiteral("TERFİSİZ"), QStringLiteral("KİŞİ"), {{"Per_TerfiOldu", 1}});
  kisiEkle(3, QStringLiteral("SONUÇSUZ"), QStringLiteral("KİŞİ"), {});
  listetest::satirEkle(db(), QStringLiteral("Personel_Terfi_Bilgileri"), {{"Per_Sira_No", 1}, {"Per_MaastaHesapla", true}});
  listetest::satirEkle(db(), QStringLiteral("Personel_Terfi_Bilgileri"), {{"Per_Sira_No", 2}, {"Per_MaastaHesapla", false}});
  for (int no : {1, 2}) {
    sonucEkle(no, kAy, {{"Per_EmekliKesenekDevlet", para("300")}, {"Per_EmekliKesenekPersonel", para("240")},
                        {"Per_GirisArtisi", para("25")}});
    sonucEkle(no, kAy, {{"Per_EmekliKesenekDevlet", para("30")}, {"Per_EmekliKesenekPersonel", para("24")},
                        {"Per_GirisArtisi", para("5")}},
              QStringLiteral("Personel_Kistel"));
  }
  terfiEkle(1, {{"Per_Emeklilik_20", para("10")}, {"Per_Emeklilik_15", para("8")}, {"Per_Artis_100_1", para("2")}});
  EmekliKesintiListesi liste(durum().donem);
  liste.personelYukle();
  EXPECT_EQ(liste.personel().text(1, EmekliKesintiListesi::sTerfiMaasta), "1");
  EXPECT_EQ(liste.personel().text(2, EmekliKesintiListesi::sTerfiMaasta), "0");
  liste.secenekler().kistel = true;
  liste.secenekler().terfi = true;
  auto rapor = liste.calistir(ilerleme);
  ASSERT_TRUE(rapor);
  mvx::test::BelgeyiDenetle(*rapor);
  const mvx::grid::Sheet& b = liste.bilgi();
  ASSERT_EQ(b.maxRows(), 2) << "the person without results is left out";
  // Person 1: state 300+25 + 30+5 + 10+2 = 372; personal 240+24+8 = 272; entry 5; 100 % 25+2.
  EXPECT_EQ(b.text(1, EmekliKesintiListesi::bDevlet), "372,00");
  EXPECT_EQ(b.text(1, EmekliKesintiListesi::bKisi), "272,00");
  EXPECT_EQ(b.text(1, EmekliKesintiListesi::bGiris), "5,00");
  // The normal month's increase of 25 moves here because the promotion is paid in the salary, and
  // the promotion adds its own 2. The partial month's 5 stays in the entry column.
  EXPECT_EQ(b.text(1, EmekliKesintiListesi::bArtis), "27,00");
  // 372 + 272 + 5 + 27 = 676: in this list the state share is part of the total.
  EXPECT_EQ(b.text(1, EmekliKesintiListesi::bToplam), "676,00");
  // Person 2: the entry increases all under "İlk Giriş".
  EXPECT_EQ(b.text(2, EmekliKesintiListesi::bGiris), "30,00");
  EXPECT_EQ(b.text(2, EmekliKesintiListesi::bArtis), "0,00");
  const rpt::Document& d = rapor->document();
  // Person 2 brings 300 + 25 + 30 + 5 = 360 of state share, and with the 372 of person 1 that
  // makes 732.
  EXPECT_EQ(d.page(0).text(QStringLiteral("txtTEmekliDevlet")), "732,00");
  EXPECT_EQ(d.page(0).text(QStringLiteral("TxtSaymanlik")), "MERKEZ SAYMANLIĞI");
  EXPECT_TRUE(rpt::numbersNotFitting(d).isEmpty());
  auto* r = dynamic_cast<ArTabloluListe*>(rapor.get());
  ASSERT_TRUE(r);
  // A fixed print date keeps the golden page the same on any day; the report must run again
  // afterwards to print it.
  r->setBasimTarihi(QDate(2026, 3, 31));
  rapor->run();
  const rpt::GoldenResult g = listetest::altinDosya(rapor->document(), QStringLiteral("ArEmekliKesintiListesi"));
  EXPECT_TRUE(g.ok) << g.message.toStdString();
}

TEST_F(EmekliListeTesti, FortyOneLinesAGroupWithRunningTotalsAndNothingToShowWithoutAmounts) {
  EmekliKesintiListesi bos(durum().donem);
  bos.personelYukle();
  // An empty pension list gives no report at all, so callers have to test for null before showing
  // it.
  EXPECT_EQ(bos.calistir(ilerleme), nullptr) << "no line: no preview";

  mvx::test::testDonemi().KurumAdi = mvx::test::EnUzunKurumAdi();  // full pages of the longest real texts
  // One person more than the 41 lines of a group, so that the second page holds a single line.
  for (int no = 1; no <= 42; ++no) {
    kisiEkle(no, mvx::test::EnUzunAd(), mvx::test::EnUzunSoyad(), {{"Per_Gorev", mvx::test::EnUzunGorev()}});
    // A share of 1 for each person makes the running total equal to the number of lines so far, 41
    // and then 42.
    sonucEkle(no, kAy, {{"Per_EmekliKesenekDevlet", para("1")}});
  }
  EmekliKesintiListesi liste(durum().donem);
  liste.personelYukle();
  auto rapor = liste.calistir(ilerleme);
  ASSERT_TRUE(rapor);
  const rpt::Document& d = rapor->document();
  ASSERT_EQ(d.count(), 2);
  EXPECT_EQ(d.page(0).texts(QStringLiteral("TxtSira")).size(), 41u);
  EXPECT_EQ(d.page(1).text(QStringLiteral("TxtSira")), "42");
  EXPECT_EQ(d.page(0).text(QStringLiteral("txtTEmekliDevlet")), "41,00");
  EXPECT_EQ(d.page(1).text(QStringLiteral("txtTEmekliDevlet")), "42,00");
  mvx::test::BelgeyiDenetle(*rapor);
}

}  // namespace emeklikesintileri_testleri
