// Who is paid through the bank and how much: the selection grid and its filters, the amount rule
// per source, the packed amount columns, the paymaster's pool and the institution totals.
#include "support/Fikstur.h"
#include <gtest/gtest.h>

#include "BankaVerisi.h"
#include "common/Hata.h"
#include "common/Okuyucular.h"
#include "support/TestDonemi.h"

namespace {

using namespace bankatest;
using namespace Banka;

// Gives each test two institution banks. Their numbers, 1 and 2, are what bankaSec takes, and bank
// 1 is the one whose account the institution row shows when a test chooses nothing.
class BankaTutarlari : public BankaFixture {
 protected:
  void SetUp() override {
    BankaFixture::SetUp();
    kurumBankasi(1, 1, QStringLiteral("ZİRAAT BANKASI"), QStringLiteral("KIZILAY"), QStringLiteral("0123"),
                 QStringLiteral("TR120001000123000000123456"));
    kurumBankasi(2, 64, QStringLiteral("İŞ BANKASI"), QStringLiteral("ULUS"), QStringLiteral("4200"),
                 QStringLiteral("4200-0098765"));
  }

  // The texts of a column of vspBilgi, row by row.
  static QStringList sutun(const BankaListesi& l, int c) {
    // Sheet rows count from 1 and maxRows() is the last one, hence the inclusive bound; an empty
    // grid gives an empty list.
    QStringList s;
    for (int r = 1; r <= l.bilgi().maxRows(); ++r) s << l.bilgi().text(r, c);
    return s;
  }
  // Compares as money instead of text, so a test does not depend on how the cell writes its
  // decimals.
  static Para tutar(const BankaListesi& l, int r, int c) { return MGenel::NullToCurrency(l.bilgi().text(r, c)); }
};

TEST(OdemeDonemi, TheWindowStartsOnTheFirstOrOnTheFifteenthOfTheMonthBefore) {
  struct Durum_ {
    int ay;
    bool aylik;
    int beklenen;
  };
  // The start is a yyyymmdd number. With a monthly period July gives 20260701; otherwise the 15th
  // of the month before, so March gives 20260215. January has to step back a year as well, to
  // 20251215.
  for (const Durum_& d : {Durum_{1, true, 20260101}, Durum_{7, true, 20260701}, Durum_{1, false, 20251215},
                          Durum_{3, false, 20260215}, Durum_{12, false, 20261115}}) {
    Donem donem;
    donem.CalismaYili = QStringLiteral("2026");
    donem.Ay = d.ay;
    EXPECT_EQ(odemeDonemiBaslangici(donem, d.aylik), d.beklenen) << d.ay << " " << d.aylik;
  }
}

TEST_F(BankaTutarlari, TheSelectionGridCarriesThePersonsColumnsAndTheChosenBanksAccount) {
  // The spaces around the first name check that both name columns are built from trimmed parts.
  // The other expected values follow from number 7 in kisiEkle: K7, E7, check digit 7 and identity
  // number 10000000007.
  kisiEkle({.no = 7, .ad = QStringLiteral(" Ayşe "), .soyad = QStringLiteral("Öztürk"), .hesap1 = QStringLiteral("111"),
            .hesap2 = QStringLiteral("TR22")});
  BankaListesi l;
  l.donemiYukle(durum().donem);
  l.personelDoldur(durum().donem);
  const mvx::grid::Sheet& s = l.secimTablosu();
  ASSERT_EQ(s.maxRows(), 1);
  EXPECT_EQ(s.text(1, sNo), "7");
  EXPECT_EQ(s.text(1, sAdSoyad), "Ayşe Öztürk");
  EXPECT_EQ(s.text(1, sIsaret), "1");
  EXPECT_EQ(s.text(1, sGorev), "Öğretmen");
  EXPECT_EQ(s.text(1, sTcKimlikNo), "10000000007");
  EXPECT_EQ(s.text(1, sSaymanlikKarti), "K7");
  EXPECT_EQ(s.text(1, sSoyadAd), "Öztürk Ayşe");
  EXPECT_EQ(s.text(1, sHesapNo), "111");
  EXPECT_EQ(s.text(1, sKontrolSayisi), "7");
  EXPECT_EQ(s.text(1, sEmekliSicilNo), "E7");
  // An odd number gets both an M and an S registry number from kisiEkle, so this row can tell
  // which of the two wins.
  EXPECT_EQ(s.text(1, sKurumSicilNo), "M7") << "the registry number before the institution's";
  EXPECT_EQ(s.text(1, sTcKimlikNo2), "10000000007");

  // Changing the bank rewrites the account column of the grid already filled; personelDoldur is
  // not called again.
  l.bankaSec(durum().donem, 2);
  EXPECT_EQ(l.secimTablosu().text(1, sHesapNo), "TR22") << "bank 2 takes the second account";
  EXPECT_EQ(l.banka().bankaVeSube, "İŞ BANKASI ULUS");
  l.bankaSec(durum().donem, 0);
  EXPECT_EQ(l.secimTablosu().text(1, sHesapNo), "") << "no bank, no account";
}

TEST_F(BankaTutarlari, PersonnelKindsFilterByTheirCodeAndTwoEntriesShareKindSeven) {
  // The person number is 100 plus the kind code, so the numbers listed show directly which kinds
  // passed the filter.
  for (int ucretli : {0, 1, 4, 7, 11, 99}) kisiEkle({.no = 100 + ucretli, .ad = QStringLiteral("A"), .ucretli = ucretli});
  BankaListesi l;
  auto nolar = [&](int tur) {
    // personelTuru is a position in PersonelTurleri(), not the code stored with the person:
    // position 7 selects code 4, position 13 selects code 11, and both 8 and 12 select code 7.
    // Inserting an entry in the middle of that list would shift the meaning of those after it.
    l.secenekler().personelTuru = tur;
    l.personelDoldur(durum().donem);
    QStringList n;
    for (int r = 1; r <= l.secimTablosu().maxRows(); ++r) n << l.secimTablosu().text(r, sNo);
    return n;
  };
  EXPECT_EQ(nolar(0), (QStringList{"100", "101", "104", "107", "111"})) << "Tümü: every kind below 99";
  EXPECT_EQ(nolar(1), (QStringList{"100"}));
  EXPECT_EQ(nolar(7), (QStringList{"104"})) << "Sözleşmeli Memur (Sağlık Bakanlığı) is kind 4";
  EXPECT_EQ(nolar(8), (QStringList{"107"}));
  EXPECT_EQ(nolar(12), (QStringList{"107"}));
  EXPECT_EQ(nolar(13), (QStringList{"111"}));
  EXPECT_EQ(PersonelTurleri().size(), kPersonelTuruSayisi);
  EXPECT_EQ(PersonelTurleri().at(12), "Geçici SSK'lılar");
}

TEST_F(BankaTutarlari, LeaversBeforeThePayWindowAreHiddenOnlyWithAValidDate) {
  // January with the 15th-to-14th month: the window starts on 15.12.2025.
  bordro().execute(QStringLiteral("UPDATE Sabit_Bilgiler SET Sb_SSKAylikHesapla = 0 WHERE Sb_Ay = 1"));
  // One day before the window starts, the only one of the five who is hidden.
  kisiEkle({.no = 1, .ad = QStringLiteral("ERKEN"), .kadroDurumu = QStringLiteral("02-İstifa"),
            .islemTarihi = QDate(2025, 12, 14)});
  // The first day of the window still counts as inside, so a leaver of 15.12.2025 stays on the
  // list.
  kisiEkle({.no = 2, .ad = QStringLiteral("SINIRDA"), .kadroDurumu = QStringLiteral("05-Nakil"),
            .islemTarihi = QDate(2025, 12, 15)});
  // Without a date nothing can be compared with the window, so the person stays.
  kisiEkle({.no = 3, .ad = QStringLiteral("TARİHSİZ"), .kadroDurumu = QStringLiteral("03-Emekli")});
  kisiEkle({.no = 4, .ad = QStringLiteral("GÖREVDE"), .kadroDurumu = QStringLiteral("01-Görevde"),
            .islemTarihi = QDate(2025, 1, 1)});
  // A date long before the window does not hide this status, although it hides 02.
  kisiEkle({.no = 5, .ad = QStringLiteral("ÖLÜM"), .kadroDurumu = QStringLiteral("06-Ölüm"),
            .islemTarihi = QDate(2025, 1, 1)});
  BankaListesi l;
  l.secenekler().istenAyrilanlarGozukmesin = true;
  l.personelDoldur(durum().donem);
  QStringList n;
  for (int r = 1; r <= l.secimTablosu().maxRows(); ++r) n << l.secimTablosu().text(r, sNo);
  EXPECT_EQ(n, (QStringList{"2", "3", "4", "5"}));
  // The option takes effect at the next personelDoldur; setting it alone leaves the grid as it
  // was.
  l.secenekler().istenAyrilanlarGozukmesin = false;
  l.personelDoldur(durum().donem);
  EXPECT_EQ(l.secimTablosu().maxRows(), 5);
}

TEST_F(BankaTutarlari, TicksStandAcrossRefillsAndSortsAndNewPersonsComeTicked) {
  kisiEkle({.no = 1, .ad = QStringLiteral("Can"), .soyad = QStringLiteral("Zengin")});
  kisiEkle({.no = 2, .ad = QStringLiteral("Ali"), .soyad = QStringLiteral("Ak")});
  BankaListesi l;
  l.personelDoldur(durum().donem);
  // isaretDegistir takes a grid row, not a person number. Row 1 is person 1 here only because the
  // list still stands in number order.
  l.secim().isaretDegistir(1);  // person 1 unticked
  l.secenekler().siralama = Siralama::SoyadiBasta;
  l.personelDoldur(durum().donem);
  // A reference to the live grid, so the checks after the next refill read the new rows through
  // the same name.
  const mvx::grid::Sheet& s = l.secimTablosu();
  ASSERT_EQ(s.maxRows(), 2);
  EXPECT_EQ(s.text(1, sAdSoyad), "Ak Ali");
  EXPECT_EQ(s.text(1, sIsaret), "1");
  // Person 1 has moved from row 1 to row 2 and took the cleared tick along. Ticks kept by row
  // would now have left Ak Ali out.
  EXPECT_EQ(s.text(2, sAdSoyad), "Zengin Can");
  EXPECT_EQ(s.text(2, sIsaret), "0") << "the tick stands after a refill with another sort";
  kisiEkle({.no = 3, .ad = QStringLiteral("Nur"), .soyad = QStringLiteral("Bal")});
  l.secenekler().siralama = Siralama::PersonelNo;
  l.personelDoldur(durum().donem);
  EXPECT_EQ(s.text(1, sIsaret), "0");
  EXPECT_EQ(s.text(2, sIsaret), "1");
  EXPECT_EQ(s.text(3, sIsaret), "1") << "a person new to the list is ticked";
  EXPECT_EQ(s.text(1, sAdSoyad), "Can Zengin");
}

// Overtime has no column of its own when the salary is chosen too: 5000 and 1200,5 become one
// column of 6200,5. The sources chosen are then moved left, so extra lessons alone stand in column
// 7 but come second next to the salary.
TEST_F(BankaTutarlari, CaptionsFollowTheSourcesAndTheAmountsArePackedFromColumnSeven) {
  kisiEkle({.no = 1, .ad = QStringLiteral("A")});
  sonucEkle(1, 1, tl(5000));
  sonucEkle(1, 1, tl(250), {}, {}, QStringLiteral("Personel_Kistel"));
  ekDersEkle(1, 1, tl(800));
  fazlaMesaiEkle(1, 1, tl(1200.5));
  struct Durum_ {
    bool normal, fazla, ekders;
    std::array<QString, 3> basliklar;
    QStringList tutarlar;  // columns 7..9
  };
  const Durum_ durumlar[] = {
      {false, false, true, {"Ek Ders", "", ""}, {"800", "", ""}},
      {false, true, false, {"Fazla Mesai", "", ""}, {"1200,5", "", ""}},
      {true, true, false, {"Normal Maaş+Fazla Mesai", "", ""}, {"6200,5", "", ""}},
      {true, false, true, {"Normal Maaş", "Ek Ders", ""}, {"5000", "800", ""}},
  };
  // A new list for each case, so that no option or total of the case before it carries over.
  for (const Durum_& d : durumlar) {
    BankaListesi l;
    l.secenekler().normalMaas = d.normal;
    l.secenekler().fazlaMesai = d.fazla;
    l.secenekler().ekDers = d.ekders;
    listeHazirla(l);
    EXPECT_EQ(l.basliklar().paketli(), d.basliklar);
    ASSERT_EQ(l.bilgi().maxRows(), 1);
    EXPECT_EQ((QStringList{l.bilgi().text(1, bTutar1), l.bilgi().text(1, bTutar2), l.bilgi().text(1, bTutar3)}),
              d.tutarlar);
  }
  BankaListesi l;
  l.secenekler().kistel = true;
  // No difference result exists for this person, yet the caption must appear: captions follow the
  // options, not the amounts found. The sum to pay is 5250 + 0 + 800 = 6050.
  l.secenekler().fark = true;
  l.secenekler().ekDers = true;
  listeHazirla(l);
  EXPECT_EQ(l.basliklar().paketli(), (std::array<QString, 3>{"Normal Maaş", "Fark Maaş", "Ek Ders"}));
  EXPECT_EQ(tutar(l, 1, bTutar1), tl(5250)) << "partial month in the salary column";
  EXPECT_EQ(tutar(l, 1, bOdenecek), tl(6050));
}

TEST_F(BankaTutarlari, TheAmountToPayIsTheNetsLessTheSpecialDeductionsAndTheAllowanceIsOnlyListed) {
  kisiEkle({.no = 1, .ad = QStringLiteral("ALİ"), .soyad = QStringLiteral("VELİ"), .hesap1 = QStringLiteral("99")});
  // Net 5000, allowance 600 and stamp duty 4,55 on the allowance; the allowance column shows the
  // difference, 595,45.
  sonucEkle(1, 1, tl(5000), tl(600), tl(4.55));
  ozelKesintiTuru(1, 3, QStringLiteral("Kreş"));
  ozelKesintiTuru(1, 4, QStringLiteral("Lojman"));
  ozelKesintiEkle(1, 1, 3, QStringLiteral("Kreş"), tl(200));
  ozelKesintiEkle(1, 1, 4, QStringLiteral("Lojman"), tl(100));
  BankaListesi l;
  // The default options bring in the month's deduction kinds, so they are taken after both kinds
  // have been inserted. Taken earlier, the list would lack them and nothing would be deducted.
  l.secenekler() = BankaListesiSecenekleri::varsayilan(durum().donem);
  ASSERT_EQ(l.secenekler().ozelKesintiler.size(), 2);
  l.secenekler().ozelKesinti = true;
  l.secenekler().agi = true;
  listeHazirla(l);
  ASSERT_EQ(l.bilgi().maxRows(), 1);
  EXPECT_EQ(tutar(l, 1, bTutar1), tl(5000));
  EXPECT_EQ(tutar(l, 1, bAgi), tl(595.45));
  EXPECT_EQ(tutar(l, 1, bOzelKesinti), tl(300));
  // 5000 - (200 + 100) = 4700. The 595,45 is not added, because the allowance is listed for
  // information and is not part of the sum to pay.
  EXPECT_EQ(tutar(l, 1, bOdenecek), tl(4700));
  EXPECT_EQ(l.bilgi().text(1, bAdSoyad), "ALİ VELİ");
  EXPECT_EQ(l.bilgi().text(1, bHesapNo), "99");
  EXPECT_EQ(l.bilgi().text(1, bAd), "ALİ");
  EXPECT_EQ(l.bilgi().text(1, bKurumSicilNo), "M1");
  // The items stand in the order of the chosen kinds, 3 and then 4, one amount for each kind.
  EXPECT_EQ(l.satirTutarlari().at(0).ozelKesintiKalemleri, (std::vector<Para>{tl(200), tl(100)}));

  l.secenekler().agi = false;
  // Options that only change amounts need a new bilgiHazirla but no new personelDoldur; the person
  // rows are rebuilt, not appended.
  l.bilgiHazirla(durum().donem);
  EXPECT_EQ(tutar(l, 1, bAgi), Para()) << "without the allowance option only column 10 changes";
  EXPECT_EQ(tutar(l, 1, bOdenecek), tl(4700));
  // Drops kind 3 with its 200, which leaves kind 4: 5000 - 100 = 4900.
  l.secenekler().ozelKesintiler.removeFirst();
  l.bilgiHazirla(durum().donem);
  EXPECT_EQ(tutar(l, 1, bOdenecek), tl(4900)) << "only the chosen kinds are deducted";
}

TEST_F(BankaTutarlari, ThePaymasterComesLastWithEveryDeductionOfThePersonsPaidBeforeHim) {
  // Numbers 1 to 4 put the paymaster, 2, in the middle, so his move to the last row can be seen.
  for (qint32 no : {1, 2, 3, 4}) kisiEkle({.no = no, .ad = QStringLiteral("K%1").arg(no)});
  sonucEkle(1, 1, tl(1000));
  sonucEkle(2, 1, tl(2000));  // the paymaster
  // 50 - 100 is below zero, so this person is not paid and the 100 was never really withheld.
  // Counting it would hand the paymaster 400 instead of 300.
  sonucEkle(3, 1, tl(50));    // deductions above his net: not paid, adds nothing to the pool
  sonucEkle(4, 1, tl(3000));
  ozelKesintiTuru(1, 1, QStringLiteral("Sendika"));
  for (qint32 no : {1, 2, 3, 4}) ozelKesintiEkle(no, 1, 1, QStringLiteral("Sendika"), tl(100));
  mutemet(1, 2);
  BankaListesi l;
  l.secenekler() = BankaListesiSecenekleri::varsayilan(durum().donem);
  l.secenekler().ozelKesinti = true;
  l.secenekler().mutemeteEkle = true;
  listeHazirla(l);
  EXPECT_EQ(sutun(l, bNo), (QStringList{"1", "4", "2"}));
  EXPECT_EQ(tutar(l, 3, bOdenecek), tl(2000 - 100 + 300)) << "his own net, with the deductions of 1, 4 and his own";
  EXPECT_EQ(l.satirTutarlari().back().mutemetHavuzu, tl(300));
  // 900 + 2900 + 2200 = 6000, the same as the nets 1000 + 3000 + 2000 of the three persons paid:
  // the pool moves money between rows and must not change the institution's total.
  EXPECT_EQ(MGenel::NullToCurrency(l.kurumBilgi().text(1, kToplamOdenecek)), tl(900 + 2900 + 2200));

  // Without the option he is paid in his place with his own amount.
  l.secenekler().mutemeteEkle = false;
  // Each bilgiHazirla adds to the institution row, so it is emptied before a rebuild, or the
  // totals of both builds would stand in it.
  l.kurumBilgisiniSifirla();
  l.bilgiHazirla(durum().donem);
  EXPECT_EQ(sutun(l, bNo), (QStringList{"1", "2", "4"}));
  EXPECT_EQ(tutar(l, 2, bOdenecek), tl(1900));
}

TEST_F(BankaTutarlari, ThePoolIsRefusedWhenThePaymasterIsNotTickedOrTheMonthHasNone) {
  for (qint32 no : {1, 2}) {
    kisiEkle({.no = no, .ad = QStringLiteral("K%1").arg(no)});
    sonucEkle(no, 1, tl(1000));
  }
  ozelKesintiTuru(1, 1, QStringLiteral("Sendika"));
  ozelKesintiEkle(1, 1, 1, QStringLiteral("Sendika"), tl(100));
  mutemet(1, 2);
  BankaListesi l;
  l.secenekler() = BankaListesiSecenekleri::varsayilan(durum().donem);
  l.secenekler().ozelKesinti = true;
  l.secenekler().mutemeteEkle = true;
  l.donemiYukle(durum().donem);
  l.personelDoldur(durum().donem);
  l.kurumBilgisiniSifirla();
  // A first build that succeeds fills the grids, which gives the refused build below something it
  // could damage.
  l.bilgiHazirla(durum().donem);
  ASSERT_EQ(l.bilgi().maxRows(), 2);
  // Row 2 is person 2, the paymaster named by mutemet(1, 2).
  l.secim().isaretDegistir(2);  // the paymaster unticked
  try {
    l.bilgiHazirla(durum().donem);
    FAIL() << "the pool would reach nobody";
  } catch (const IsHatasi& e) {
    EXPECT_EQ(e.mesaj(), kMutemetIsaretsizMesaji);
  }
  // Person 1 alone would give one row and a cleared grid none, so two rows show that the refusal
  // comes before the grid is touched.
  EXPECT_EQ(l.bilgi().maxRows(), 2) << "a refused build leaves the grids as they were";
  // Number 0 stands for no paymaster. The change is only seen after donemiYukle has read the month
  // again.
  mutemet(1, 0);
  l.donemiYukle(durum().donem);
  // Toggles the tick back on. With person 2 still unticked, the refusal would not show that the
  // missing paymaster alone is enough.
  l.secim().isaretDegistir(2);
  EXPECT_THROW(l.bilgiHazirla(durum().donem), IsHatasi) << "a month without a paymaster";
  // No deductions collected: nothing to refuse.
  l.secenekler().ozelKesinti = false;
  // mutemeteEkle is still on here. With no deductions there is no pool to hand over, so the build
  // goes through and pays both persons.
  EXPECT_EQ(l.bilgiHazirla(durum().donem).satirSayisi, 2);
}

TEST_F(BankaTutarlari, NegativeAmountsAreNamedAndZeroesAreLeftOutQuietly) {
  kisiEkle({.no = 1, .ad = QStringLiteral("EKSİ"), .soyad = QStringLiteral("KİŞİ")});
  // Has no result row at all, so the sum to pay is 0: this person is neither listed nor named in
  // the message.
  kisiEkle({.no = 2, .ad = QStringLiteral("SIFIR")});
  kisiEkle({.no = 3, .ad = QStringLiteral("ARTI")});
  sonucEkle(1, 1, tl(100));
  sonucEkle(3, 1, tl(100));
  ozelKesintiTuru(1, 1, QStringLiteral("Kira"));
  // More than the net: 100 - 125,50 = -25,50, which is the figure the reason has to quote.
  ozelKesintiEkle(1, 1, 1, QStringLiteral("Kira"), tl(125.5));
  BankaListesi l;
  l.secenekler() = BankaListesiSecenekleri::varsayilan(durum().donem);
  l.secenekler().ozelKesinti = true;
  l.donemiYukle(durum().donem);
  l.personelDoldur(durum().donem);
  l.kurumBilgisiniSifirla();
  const BilgiSonucu s = l.bilgiHazirla(durum().donem);
  EXPECT_EQ(s.satirSayisi, 1);
  // Only person 1 is named. Person 2 is missing from the list as well, but a zero is no reason to
  // warn the user.
  EXPECT_EQ(s.listeDisi, (QList<ListeDisiKisi>{{1, "EKSİ KİŞİ", "ödenecek tutarı sıfırın altında (-25,50)"}}));
  EXPECT_EQ(listeDisiMesaji(s.listeDisi),
            "Aşağıdaki personel banka listesine alınmadı:\n1 - EKSİ KİŞİ : ödenecek tutarı sıfırın altında (-25,50)");
  EXPECT_EQ(listeDisiMesaji({}), "");
}

TEST_F(BankaTutarlari, PersonsWhoseKindNoListTakesAreNamedWithTheReason) {
  // January with the 15th-to-14th month: the window starts on 15.12.2025.
  bordro().execute(QStringLiteral("UPDATE Sabit_Bilgiler SET Sb_SSKAylikHesapla = 0 WHERE Sb_Ay = 1"));
  kisiEkle({.no = 1, .ad = QStringLiteral("MEMUR"), .soyad = QStringLiteral("BİR")});
  kisiEkle({.no = 2, .ad = QStringLiteral("TÜRSÜZ"), .soyad = QStringLiteral("İKİ")});
  kisiEkle({.no = 3, .ad = QStringLiteral("BOŞ"), .soyad = QStringLiteral("ÜÇ")});
  kisiEkle({.no = 4, .ad = QStringLiteral("DIŞARDA"), .soyad = QStringLiteral("DÖRT"), .ucretli = 99});
  kisiEkle({.no = 5, .ad = QStringLiteral("AYRILAN"), .soyad = QStringLiteral("BEŞ"),
            .kadroDurumu = QStringLiteral("02-İstifa"), .islemTarihi = QDate(2025, 12, 1)});
  kisiEkle({.no = 6, .ad = QStringLiteral("SÖZLEŞMELİ"), .soyad = QStringLiteral("ALTI"), .ucretli = 10});
  // kisiEkle writes a kind for everyone, so the missing ones are made afterwards. NULL and a
  // single space must both read as an empty kind; 99 is a code no entry of the list takes.
  mvx::test::Fikstur(bordro()).execute(QStringLiteral("UPDATE Personel_Genel SET Per_Ucretli = NULL WHERE Per_Sira_No IN (2, 5)"));
  mvx::test::Fikstur(bordro()).execute(QStringLiteral("UPDATE Personel_Genel SET Per_Ucretli = ' ' WHERE Per_Sira_No = 3"));
  // Everyone has the same positive net, so whoever is left off the list is left off for the kind
  // or the leaving date and not for the amount.
  for (qint32 no = 1; no <= 6; ++no) sonucEkle(no, 1, tl(1000));
  const QList<ListeDisiKisi> turuOlmayanlar{{2, "TÜRSÜZ İKİ", "personel türü boş"},
                                            {3, "BOŞ ÜÇ", "personel türü boş"},
                                            {4, "DIŞARDA DÖRT", "personel türü tanımsız (99)"}};
  // "Tümü" lists 1 and 6 and names the three; the leaver 5 is hidden as the user asked.
  BankaListesi l;
  l.secenekler() = BankaListesiSecenekleri::varsayilan(durum().donem);
  l.secenekler().istenAyrilanlarGozukmesin = true;
  l.donemiYukle(durum().donem);
  l.personelDoldur(durum().donem);
  l.kurumBilgisiniSifirla();
  BilgiSonucu s = l.bilgiHazirla(durum().donem);
  // The rows are persons 1 and 6. Person 5 also lacks a kind, but left on 1.12.2025, before the
  // window of 15.12.2025, and is hidden without being named.
  EXPECT_EQ(s.satirSayisi, 2);
  EXPECT_EQ(s.listeDisi, turuOlmayanlar);
  EXPECT_EQ(listeDisiMesaji(s.listeDisi),
            "Aşağıdaki personel banka listesine alınmadı:\n2 - TÜRSÜZ İKİ : personel türü boş\n3 - BOŞ ÜÇ : personel "
            "türü boş\n4 - DIŞARDA DÖRT : personel türü tanımsız (99)");
  // Shown, the leaver without a kind is named too.
  l.secenekler().istenAyrilanlarGozukmesin = false;
  l.personelDoldur(durum().donem);
  // personelDoldur alone gathers these persons, so the list is already current before bilgiHazirla
  // reports it.
  EXPECT_EQ(l.turuOlmayanlar().size(), 4);
  EXPECT_EQ(l.turuOlmayanlar().at(3).no, 5);
  // Whatever kind is chosen they are on no list; the persons of the other kinds are not named.
  l.secenekler().istenAyrilanlarGozukmesin = true;
  // Leaves person 1 as the only row. Person 6 is filtered out too but has a kind that another
  // choice would list, so naming that person would be a false alarm.
  l.secenekler().personelTuru = 1;  // "Normal Personel"
  l.personelDoldur(durum().donem);
  s = l.bilgiHazirla(durum().donem);
  EXPECT_EQ(s.satirSayisi, 1);
  EXPECT_EQ(s.listeDisi, turuOlmayanlar);
}

TEST_F(BankaTutarlari, DifferencePeriodsReadTheMonthOfTheirNumberWhateverTheirPlace) {
  kisiEkle({.no = 1, .ad = QStringLiteral("A")});
  // Difference number n is read from month 12 + n: 10 gives month 22 and 3 gives month 15.
  sonucEkle(1, 22, tl(10), tl(2));
  sonucEkle(1, 15, tl(3), tl(1));
  // A trap: reading by place in the chosen list would take months 13 and 14 and bring in these
  // 2000.
  sonucEkle(1, 14, tl(2000));
  BankaListesi l;
  l.secenekler().normalMaas = false;
  l.secenekler().fark = true;
  l.secenekler().agi = true;
  // Given out of order on purpose, as the number and not the position must decide the month. The
  // result is 10 + 3 = 13, with an allowance of 2 + 1 = 3.
  l.secenekler().farkNumaralari = {10, 3};
  listeHazirla(l);
  EXPECT_EQ(tutar(l, 1, bTutar1), tl(13)) << "months 22 and 15, not 14";
  EXPECT_EQ(tutar(l, 1, bAgi), tl(3));
  EXPECT_EQ(l.basliklar().paketli()[0], "Fark Maaş");
}

TEST_F(BankaTutarlari, ASplitJanuaryPaysTheChosenPartOfTheExtraLessons) {
  bordro().execute(QStringLiteral("UPDATE Sabit_Bilgiler SET Sb_SSKAylikHesapla = 0 WHERE Sb_Ay = 1"));
  // The template may already hold a row for January; it is removed so that the inserted one is the
  // only one read.
  bordro().execute(QStringLiteral("DELETE FROM Ekders_Donemleri WHERE Ay = 1"));
  bordro().execute(QStringLiteral("INSERT INTO Ekders_Donemleri (Ay, HesaplamaAyriAyri) VALUES (1, 1)"));
  kisiEkle({.no = 1, .ad = QStringLiteral("A")});
  // In a split January the part for December is stored under month 99 and the part for January
  // under month 1.
  ekDersEkle(1, 99, tl(400), tl(40));
  ekDersEkle(1, 1, tl(600), tl(60));
  // The split depends on both settings made above: the period that is not monthly and
  // HesaplamaAyriAyri for the month.
  const EkDersBolumu b = ekDersBolumuOku(durum().donem);
  ASSERT_TRUE(b.ayrik);
  EXPECT_EQ(b.secenekYazisi(EkDersParcasi::OncekiAy, 1), "ARALIK");
  EXPECT_EQ(b.secenekYazisi(EkDersParcasi::CalismaAyi, 1), "OCAK");
  EXPECT_EQ(b.secenekYazisi(EkDersParcasi::Tumu, 1), "TÜMÜ");
  const std::pair<EkDersParcasi, double> durumlar[] = {
      {EkDersParcasi::OncekiAy, 400}, {EkDersParcasi::CalismaAyi, 600}, {EkDersParcasi::Tumu, 1000}};
  for (const auto& [parca, beklenen] : durumlar) {
    BankaListesi l;
    l.secenekler().normalMaas = false;
    l.secenekler().ekDers = true;
    l.secenekler().agi = true;
    l.secenekler().ekDersParcasi = parca;
    listeHazirla(l);
    EXPECT_EQ(tutar(l, 1, bTutar1), tl(beklenen));
    // The allowances, 40 and 60, are a tenth of the nets, so one expected value covers both
    // columns; for the whole, 1000 goes with 100.
    EXPECT_EQ(tutar(l, 1, bAgi), tl(beklenen / 10));
  }
  // Another month, or January without the split: only the month's own results.
  bordro().execute(QStringLiteral("UPDATE Ekders_Donemleri SET HesaplamaAyriAyri = 0 WHERE Ay = 1"));
  EXPECT_FALSE(ekDersBolumuOku(durum().donem).ayrik);
  // With the split off, even the choice of everything reads month 1 only, so amounts left under
  // month 99 are not paid.
  EXPECT_EQ(ekDersBolumuOku(durum().donem).sonucAylari(1, EkDersParcasi::Tumu), (QList<int>{1}));
}

TEST_F(BankaTutarlari, TheInstitutionRowAddsUpTheColumnsOfEveryPersonPaid) {
  for (qint32 no : {1, 2, 3}) {
    kisiEkle({.no = no, .ad = QStringLiteral("K%1").arg(no)});
    // Nets of 1000,25, 2000,50 and 3000,75 add up to 6001,50, so the cents must survive the
    // addition.
    sonucEkle(no, 1, tl(1000.25 * no), tl(10));
    ekDersEkle(no, 1, tl(100));
  }
  // Must be set before the list is prepared, because the institution row takes its number from the
  // period.
  mvx::test::testDonemi().KurumNo = 1;
  BankaListesi l;
  l.secenekler().ekDers = true;
  l.secenekler().agi = true;
  listeHazirla(l);
  const mvx::grid::Sheet& k = l.kurumBilgi();
  ASSERT_EQ(k.maxRows(), 1);
  EXPECT_EQ(k.text(1, kKurumNo), "1");
  EXPECT_EQ(k.text(1, kKurumAdi), "ÇAĞLAYAN İLKOKULU");
  EXPECT_EQ(k.text(1, kKurumHesapNo), "TR120001000123000000123456");
  EXPECT_EQ(MGenel::NullToCurrency(k.text(1, kToplam1)), tl(6001.5));
  EXPECT_EQ(MGenel::NullToCurrency(k.text(1, kToplam1 + 1)), tl(300));
  EXPECT_EQ(MGenel::NullToCurrency(k.text(1, kToplamAgi)), tl(30));
  // 6001,50 + 300 = 6301,50. The 30 of allowance has its own total and stays out of this one.
  EXPECT_EQ(MGenel::NullToCurrency(k.text(1, kToplamOdenecek)), tl(6301.5));
  // A second build adds to the same row; the form empties it before each build.
  l.bilgiHazirla(durum().donem);
  EXPECT_EQ(MGenel::NullToCurrency(k.text(1, kToplamOdenecek)), tl(12603));
}

}  // namespace
