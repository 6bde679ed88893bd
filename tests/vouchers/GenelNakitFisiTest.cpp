// The voucher screen's model without a window: its load, the openers' presets, loading and
// saving a definition, the calculation on the grids, the advance's two passes and the lines grid.
#include "support/Fikstur.h"
#include <gtest/gtest.h>

#include "FisVerisi.h"
#include "vouchers/GenelNakitFisi.h"

namespace genelnakitfisi_testleri {

using namespace NakitFisi;
using fistest::tl;

class GenelNakitFisiTest : public fistest::FisTesti {
 protected:
  void SetUp() override {
    // The base SetUp must come first: it opens the databases and adds the columns these rows rely
    // on.
    FisTesti::SetUp();
    // Numbers 1 and 3 leave a gap on purpose for the assertions: the rows must be captioned by
    // difference number, not by position.
    farkEkle(kAy, 1, QStringLiteral("Ocak farkı"));
    farkEkle(kAy, 3, QStringLiteral("Mart farkı"));
    // The blanks around TR11 let a later test see the account trimmed. BankaSubeSiraNo 7 points to
    // the branch row below, which supplies the treasury code 0777.
    fistest::satirEkle(bordro(), QStringLiteral("Sabit_BankaBilgileri"),
              {{"BankaSiraNo", 1}, {"BankaAdi", QStringLiteral("ZİRAAT BANKASI")}, {"BankaSubesi", QStringLiteral("KIZILAY")},
               {"BankaKurumHesapNo", QStringLiteral(" TR11 ")}, {"BankaSubeSiraNo", 7}});
    fistest::satirEkle(sabit(), QStringLiteral("BankaSubeleri"), {{"BankaSiraNo", 7}, {"BankaSaymanlikSubeKodu", QStringLiteral("0777")}});
    kisiEkle(1, QStringLiteral("ALİ"), QStringLiteral("KAYA"));
    kisiEkle(2, QStringLiteral("AYŞE"), QStringLiteral("ÇELİK"), {{"Per_Ucretli", 7}});
    // The amounts balance, 1000 - 150 = 850, so the voucher's debit and credit can be checked by
    // hand. Only person 1 has a result row.
    sonucEkle(1, kAy, {{"Per_Tutar", 1000.00}, {"Per_GELIRLERTOPLAMI", 1000.00}, {"Per_GelirVergisi", 150.00},
                       {"Per_KESINTILERTOPLAMI", 150.00}, {"Per_Net", 850.00}});
  }
  // Reads the tick column of a sheet from top to bottom. Sheet rows start at 1 and the list at 0,
  // so row 11 is found at index 10.
  static QStringList isaretler(mvx::grid::Sheet& s) {
    QStringList l;
    for (int r = 1; r <= s.maxRows(); ++r) l << s.text(r, 1);
    return l;
  }
};

TEST_F(GenelNakitFisiTest, TheLoadAddsTheMonthsDifferenceRowsAndTheInstitutionsBanks) {
  GenelNakitFisi f(0);
  f.Yukle(durum().donem);
  // Ten fixed run rows come first, then one row for each of the two differences stored in SetUp.
  ASSERT_EQ(f.hesaplar().maxRows(), 12);
  EXPECT_EQ(f.hesaplar().text(11, 0), QStringLiteral("Fark 1"));
  EXPECT_EQ(f.hesaplar().text(12, 0), QStringLiteral("Fark 3"));
  EXPECT_EQ(f.bankalar, QStringList{QStringLiteral("1 - ZİRAAT BANKASI KIZILAY")});
  EXPECT_EQ(f.banka, 0);
  EXPECT_EQ(f.personel().maxRows(), 1);  // the general list's first entry: kinds 0 and 1
  EXPECT_EQ(f.personel().text(1, GenelNakitFisi::pSec), QStringLiteral("1"));
  // The contract civil servants' definition lists everybody; only kinds 4 and 8 can be ticked.
  GenelNakitFisi sozlesmeli(2);
  // Definition 6 lists both persons, but their kinds are 0 and 7, neither of which is 4 or 8. Row
  // 2 is therefore coloured and locked, and the selection stays empty.
  sozlesmeli.Yukle(durum().donem);
  sozlesmeli.kodMetni = QStringLiteral("6");
  sozlesmeli.PersonelGetir(durum().donem);
  ASSERT_EQ(sozlesmeli.personel().maxRows(), 2);
  EXPECT_EQ(sozlesmeli.personel().text(2, GenelNakitFisi::pRenk), GenelNakitFisi::kMaviRenk);
  EXPECT_TRUE(sozlesmeli.personel().isLocked(2, GenelNakitFisi::pSec));
  EXPECT_TRUE(sozlesmeli.seciliKisiler().isEmpty());
  // No constants row was made or changed by opening the voucher.
  EXPECT_EQ(sayi(bordro(), QStringLiteral("SELECT COUNT(*) FROM Sabit_Bilgiler")), 12);

  // The voucher opened with 1 leaves extra-lesson runs open to ticking, while the salary row and
  // the last difference row are locked.
  GenelNakitFisi sgk(1);
  sgk.Yukle(durum().donem);
  EXPECT_TRUE(sgk.hesaplar().isLocked(GenelNakitFisi::kMaas, 1));
  EXPECT_TRUE(sgk.hesaplar().isLocked(12, 1));
  EXPECT_FALSE(sgk.hesaplar().isLocked(GenelNakitFisi::kEkDers, 1));
}

// Checks which definition and which run rows each caller's name leads to. The last case passes a
// name without a preset, so the ticks come from definition 1 itself.
TEST_F(GenelNakitFisiTest, EachOpenerLoadsItsDefinitionAndTicksItsRuns) {
  struct Durum {
    int bytSSK;
    const char* acan;
    const char* kod;
    QStringList isaretler;  // rows 1..12
  };
  const QStringList sifir(12, QStringLiteral("0"));
  // Builds an expected column from row numbers counted from 1: ile({11, 12}) copies the twelve
  // zeros and sets indexes 10 and 11, the two difference rows.
  auto ile = [&](std::initializer_list<int> satirlar) {
    QStringList l = sifir;
    for (int r : satirlar) l[r - 1] = QStringLiteral("1");
    return l;
  };
  const Durum durumlar[] = {
      {0, "Form_Maas_Hesabi", "1", ile({1})},
      {0, "Form_Kistel_Hesabi", "1", ile({2})},
      {0, "frmFarkMaas", "1", ile({11, 12})},
      {0, "Terfi", "1", ile({3})},
      {0, "EkDersNormal", "2", ile({4, 5, 6, 7, 8, 9})},
      {1, "EkDersSSK", "5", ile({4, 5, 6, 7, 8, 9})},
      {3, "SozlesmeliGecici", "7", ile({1})},
      {0, "frmGenelNakitFisi", "1", ile({1})},  // the definition's own ticks
  };
  for (const Durum& d : durumlar) {
    // A new model for each case, so that no ticks or definition number carry over from the opener
    // before. Yukle has to precede Aktiflestir, since it creates the rows that get ticked.
    GenelNakitFisi f(d.bytSSK);
    f.Yukle(durum().donem);
    f.Aktiflestir(durum().donem, QString::fromLatin1(d.acan));
    EXPECT_EQ(f.kodMetni, QString::fromLatin1(d.kod)) << d.acan;
    EXPECT_EQ(isaretler(f.hesaplar()), d.isaretler) << d.acan;
  }
  GenelNakitFisi gecici(3);
  gecici.Yukle(durum().donem);
  gecici.Aktiflestir(durum().donem, QStringLiteral("SozlesmeliGecici"));
  // This opener fixes the person kind and hides its choice. Only person 2, of kind 7, is in that
  // selection.
  EXPECT_FALSE(gecici.personelTuruGorunur);
  EXPECT_EQ(gecici.personelTuru, 6);
  EXPECT_EQ(gecici.seciliKisiler(), QList<int>{2});  // "Geçici SSK'lılar"
  GenelNakitFisi sgk(1);
  sgk.Yukle(durum().donem);
  sgk.Aktiflestir(durum().donem, QStringLiteral("EkDersSSK"));
  EXPECT_TRUE(sgk.sgkListesi);
}

TEST_F(GenelNakitFisiTest, ADefinitionLoadTakesTheChosenBanksAccountAndTicksEveryDifferenceRow) {
  // Number 30 is stored with the first three runs and the differences included. One difference
  // flag in the header must tick both difference rows, 11 and 12.
  Tanim t = tanim({kMaasVeKarsiliklar});
  t.baslik.lngKod = 30;
  t.baslik.dahil = {true, true, true};
  t.baslik.bytFarkDahil = true;
  t.baslik.txtHesapNo = QStringLiteral("TANIMDAKİ");
  NakitFisi::TanimKaydet(bordro(), t, BaslikSutunlari(), true);
  GenelNakitFisi f(0);
  f.Yukle(durum().donem);
  f.kodMetni = QStringLiteral("30");
  f.TanimYukle(durum().donem);
  EXPECT_EQ(isaretler(f.hesaplar()).mid(0, 3), (QStringList{"1", "1", "1"}));
  EXPECT_EQ(isaretler(f.hesaplar()).mid(10), (QStringList{"1", "1"}));
  // The bank chosen by the load replaces the stored account "TANIMDAKİ", without the blanks it has
  // in the bank row, and brings the branch's code along. The replacement does not count as an
  // edit, so degisti stays false.
  EXPECT_EQ(f.baslik.txtHesapNo, QStringLiteral("TR11"));
  EXPECT_EQ(f.baslik.txtBankaSaymanlikSubeKodu, QStringLiteral("0777"));
  EXPECT_FALSE(f.degisti());

  // The insured extra-lesson voucher never ticks salaries or differences.
  GenelNakitFisi sgk(1);
  sgk.Yukle(durum().donem);
  sgk.kodMetni = QStringLiteral("30");
  sgk.TanimYukle(durum().donem);
  // The same stored definition is loaded, with its salary and difference flags still on, so it is
  // the voucher kind that keeps each row unticked.
  EXPECT_EQ(isaretler(sgk.hesaplar()), QStringList(12, QStringLiteral("0")));

  // Without the bank the definition's account stays.
  f.banka = -1;
  f.TanimYukle(durum().donem);
  EXPECT_EQ(f.baslik.txtHesapNo, QStringLiteral("TANIMDAKİ"));
}

TEST_F(GenelNakitFisiTest, ADefinitionIsSavedOnlyWhenChangedAndWithTheWriteRight) {
  GenelNakitFisi f(0);
  f.Yukle(durum().donem);
  f.kodMetni = QStringLiteral("1");
  f.TanimYukle(durum().donem);
  // TanimKaydet tells whether it wrote. It needs a change, the write right and a nonzero number,
  // and each refusal below is checked with a single condition missing.
  EXPECT_FALSE(f.TanimKaydet(durum().donem, true));  // nothing changed: nothing written
  f.baslik.txtAd = QStringLiteral("Yeni ad");
  EXPECT_FALSE(f.TanimKaydet(durum().donem, false));
  // Reads the database rather than the model: the refused save left the old name stored although
  // the screen already holds the new one.
  EXPECT_EQ(TanimOku(bordro(), 1).baslik->txtAd, QStringLiteral("Genel (Maaş, Kıstel, Terfi, Fark)"));
  EXPECT_TRUE(f.TanimKaydet(durum().donem, true));
  EXPECT_EQ(TanimOku(bordro(), 1).baslik->txtAd, QStringLiteral("Yeni ad"));
  // The successful save becomes the new point of comparison, so a second save finds nothing
  // changed.
  EXPECT_FALSE(f.TanimKaydet(durum().donem, true));
  f.kodMetni = QStringLiteral("0");
  // The name is changed as well, so that the refusal comes from the number 0 and not from an
  // unchanged definition.
  f.baslik.txtAd = QStringLiteral("x");
  EXPECT_FALSE(f.TanimKaydet(durum().donem, true));  // number 0 is never saved
}

TEST_F(GenelNakitFisiTest, TheCalculationFillsTheGridAndAFailureLeavesNoHalfVoucher) {
  GenelNakitFisi f(0);
  f.Yukle(durum().donem);
  f.kodMetni = QStringLiteral("1");
  f.TanimYukle(durum().donem);
  // Cleared first, so that finding it true afterwards proves the calculation set it.
  f.baslik.bytBaslikTekSatir = false;
  f.cmdHesapla_Click(durum().donem);
  EXPECT_TRUE(f.baslik.bytBaslikTekSatir);  // every calculation ticks it
  EXPECT_EQ(f.detay().text(1, GenelNakitFisi::dBorc), QStringLiteral("1.000,00"));
  EXPECT_EQ(f.detay().text(7, GenelNakitFisi::dAlacak), QStringLiteral("150,00"));
  EXPECT_EQ(f.detay().text(28, GenelNakitFisi::dAlacak), QStringLiteral("850,00"));
  EXPECT_EQ(f.toplamlar.asilBorc, tl("1000"));

  // A typed amount (the ordinary deposits' debit) changes the totals.
  const Para once = f.toplamlar.borc;
  f.detay().setText(20, GenelNakitFisi::dBorc, QStringLiteral("5,00"));
  // Writing to the grid alone does not update toplamlar; this call adds the cells up again.
  f.KalemToplamlariniHesapla();
  EXPECT_EQ(f.toplamlar.borc, once + tl("5"));

  // A failing calculation (a promotion table without its year, holding a row) clears the amounts.
  bordro().execute(QStringLiteral("DROP INDEX IF EXISTS \"Personel_Terfii.Per_No_Ay_Yil\""));
  mvx::test::Fikstur(bordro()).execute(QStringLiteral("ALTER TABLE Personel_Terfii DROP COLUMN Per_Yil"));
  mvx::test::Fikstur(bordro()).execute(QStringLiteral("INSERT INTO Personel_Terfii (Per_Sira_No, Per_Ay) VALUES (1, ?)"), {kAy});
  // The promotion run must be ticked, otherwise the calculation would not read the broken table
  // and would not fail.
  f.hesaplar().setText(GenelNakitFisi::kTerfi, 1, QStringLiteral("1"));
  EXPECT_THROW(f.cmdHesapla_Click(durum().donem), IsHatasi);
  // The earlier calculation left 1.000,00 in this cell, so an empty cell shows that the failure
  // cleared it.
  EXPECT_EQ(f.detay().text(1, GenelNakitFisi::dBorc), QString());
  EXPECT_EQ(f.toplamlar, KalemToplamlari{});

  // An empty selection changes nothing.
  f.hesaplar().setText(GenelNakitFisi::kTerfi, 1, QStringLiteral("0"));
  // With promotions unticked the calculation succeeds again and refills the grid. That gives the
  // next step something to preserve: a missing selection throws SecimEksik and leaves the amounts
  // standing, unlike the failure above.
  f.cmdHesapla_Click(durum().donem);
  f.TumunuIsaretle(false);
  EXPECT_THROW(f.cmdHesapla_Click(durum().donem), SecimEksik);
  EXPECT_EQ(f.detay().text(1, GenelNakitFisi::dBorc), QStringLiteral("1.000,00"));
}

TEST_F(GenelNakitFisiTest, TheAdvanceButtonAlternatesBetweenItsTwoPasses) {
  GenelNakitFisi f(0);
  f.Yukle(durum().donem);
  f.kodMetni = QStringLiteral("1");
  f.TanimYukle(durum().donem);
  // Set beforehand to show that arming the advance switches the subtotals off.
  f.baslik.bytAraToplamlariYaz = true;
  f.ButceDisiAvansAyarla(true);
  EXPECT_EQ(f.hesaplaBasligi, GenelNakitFisi::kAvansliBorc);
  EXPECT_FALSE(f.baslik.bytAraToplamlariYaz);
  f.cmdHesapla_Click(durum().donem);
  EXPECT_EQ(f.hesaplaBasligi, GenelNakitFisi::kAvansliAlacak);
  EXPECT_EQ(f.detay().text(1, GenelNakitFisi::dBorc), QStringLiteral("500,00"));
  EXPECT_EQ(f.detay().text(4, GenelNakitFisi::dBorc), QStringLiteral("500,00"));
  EXPECT_TRUE(f.toplamlar.dengeli());
  f.cmdHesapla_Click(durum().donem);
  EXPECT_EQ(f.hesaplaBasligi, GenelNakitFisi::kAvansliBorc);
  // On the second press the advance moves to the credit side of the same line, and the caption
  // returns to the debit pass.
  EXPECT_EQ(f.detay().text(4, GenelNakitFisi::dAlacak), QStringLiteral("500,00"));
  EXPECT_EQ(f.toplamlar.borc, tl("1000"));  // the second half and its reflection
  EXPECT_TRUE(f.toplamlar.dengeli());
  f.ButceDisiAvansAyarla(false);
  EXPECT_EQ(f.hesaplaBasligi, GenelNakitFisi::kHesapla);
}

// A definition stored with "Bütçe dışı avans  var." computes its debit pass at the first press
// after loading, as ticking the box does; clearing the screen disarms it.
TEST_F(GenelNakitFisiTest, AStoredAdvanceOptionArmsTheAdvancePassesWhenTheDefinitionIsLoaded) {
  Tanim t = tanim({kMaasVeKarsiliklar, kTahakkukToplami});
  t.baslik.lngKod = 31;
  t.baslik.dahil = {true};
  t.baslik.bytButceDisiAvansVar = true;
  NakitFisi::TanimKaydet(bordro(), t, BaslikSutunlari(), true);
  GenelNakitFisi f(0);
  f.Yukle(durum().donem);
  f.kodMetni = QStringLiteral("31");
  f.TanimYukle(durum().donem);
  EXPECT_EQ(f.hesaplaBasligi, GenelNakitFisi::kAvansliBorc);
  f.cmdHesapla_Click(durum().donem);
  EXPECT_EQ(f.detay().text(1, GenelNakitFisi::dBorc), QStringLiteral("500,00"));  // the first half of 1.000,00
  EXPECT_EQ(f.detay().text(2, GenelNakitFisi::dBorc), QStringLiteral("500,00"));  // the advance
  EXPECT_EQ(f.hesaplaBasligi, GenelNakitFisi::kAvansliAlacak);
  // Loading it again starts from the debit pass.
  f.TanimYukle(durum().donem);
  // The press above had moved the caption on to the credit pass, so this shows that loading resets
  // the sequence instead of continuing it.
  EXPECT_EQ(f.hesaplaBasligi, GenelNakitFisi::kAvansliBorc);
  // A definition without the option, and a cleared screen, calculate plainly.
  f.kodMetni = QStringLiteral("1");
  f.TanimYukle(durum().donem);
  EXPECT_EQ(f.hesaplaBasligi, GenelNakitFisi::kHesapla);
  f.kodMetni = QStringLiteral("31");
  // Loaded again so that the advance is armed when the screen is cleared; after definition 1 the
  // check would pass without EkraniTemizle doing anything.
  f.TanimYukle(durum().donem);
  f.EkraniTemizle();
  EXPECT_EQ(f.hesaplaBasligi, GenelNakitFisi::kHesapla);
}

TEST_F(GenelNakitFisiTest, LinesMoveWithTheSpinAndListLinesGetTheirDetailButton) {
  GenelNakitFisi f(0);
  f.Yukle(durum().donem);
  f.kodMetni = QStringLiteral("1");
  f.TanimYukle(durum().donem);
  EXPECT_FALSE(f.SatirTasi(1, -1));
  EXPECT_FALSE(f.SatirTasi(72, +1));
  EXPECT_TRUE(f.SatirTasi(2, -1));
  EXPECT_EQ(f.tanim().satirlar[0].kalem, kSosyalYardimlar);
  EXPECT_EQ(f.tanim().satirlar[1].kalem, kMaasVeKarsiliklar);
  EXPECT_EQ(f.detay().text(1, 0), QStringLiteral("1"));

  // The standard definition prints the unions one by one: the union line has its Detay button.
  EXPECT_EQ(f.detay().kind(16, GenelNakitFisi::dSendika), mvx::grid::CellKind::Button);
  // The credit is locked while the line is itemised through its button. With separate printing
  // off, the button disappears and the amount can be typed directly.
  EXPECT_TRUE(f.detay().isLocked(16, GenelNakitFisi::dAlacak));
  f.SendikaAyriAyriAyarla(false);
  EXPECT_EQ(f.detay().kind(16, GenelNakitFisi::dSendika), mvx::grid::CellKind::Static);
  EXPECT_FALSE(f.detay().isLocked(16, GenelNakitFisi::dAlacak));
  EXPECT_EQ(f.detay().kind(18, GenelNakitFisi::dSendika), mvx::grid::CellKind::Button);  // always
  EXPECT_TRUE(f.detay().isLocked(18, GenelNakitFisi::dAlacak));
}

TEST_F(GenelNakitFisiTest, ThePrintTableCountsTheVoucherLines) {
  sabitAyarla({{"Sb_KurumsalKod", QStringLiteral("38010203")}, {"Sb_BirimKodu", QStringLiteral("0601")}});
  GenelNakitFisi f(0);
  f.Yukle(durum().donem);
  f.kodMetni = QStringLiteral("1");
  f.TanimYukle(durum().donem);
  // A loaded definition has captions but no amounts yet, so no line counts for printing before the
  // calculation.
  EXPECT_EQ(f.BilgiHazirla(durum().donem).yazilacakSatirSayisi, 0);
  f.cmdHesapla_Click(durum().donem);
  const BaskiTablosu t = f.BilgiHazirla(durum().donem);
  EXPECT_EQ(f.lngYazilacakSatirSayisi, t.yazilacakSatirSayisi);
  // At least three, because the pay, the tax and the net fall on three different lines. A lower
  // bound leaves room for other lines the definition fills.
  EXPECT_GE(t.yazilacakSatirSayisi, 3);
  // The institutional code is split into pairs of digits for its boxes: 38010203 begins with 38.
  EXPECT_EQ(t.satirlar[0].kurumsal[0], QStringLiteral("38"));
}

}  // namespace genelnakitfisi_testleri
