// The bank lists over chosen institutions and the overtime bank list: what an institution pays by
// the kinds ticked, the payment list's lines, blocks and copies, the branch grid, each
// institution's bank list under every ticked branch it banks with, and the overtime list's groups.
#include "support/Fikstur.h"
#include "platform/db/Schema.h"
#include <QDate>
#include <gtest/gtest.h>

#include "support/BelgeDenetimi.h"
#include "support/TestDonemi.h"
#include "support/UzunMetinler.h"
#include "BankaVerisi.h"
#include "bank/ArBankaOdemeListesi.h"
#include "bank/ArFazlaMesaiBankaListesi.h"
#include "bank/KrmBankaListeleri.h"
#include "common/ListeBilgileri.h"
#include "platform/text/Regional.h"
#include "platform/report/Export.h"
#include "platform/report/LayoutCheck.h"

namespace {

using namespace bankatest;
using namespace Banka;
using mvx::grid::Sheet;

// Does nothing unless MVX_BANKA_PDF is set. Its value is taken as a directory and the file becomes
// directory/ad.pdf, so an ordinary run leaves no files behind and a developer can still look at
// the printed pages.
void pdfYaz(const rpt::Document& d, const QString& ad) {
  if (const QByteArray k = qgetenv("MVX_BANKA_PDF"); !k.isEmpty())
    rpt::exportPdf(d, QString::fromLocal8Bit(k) + u'/' + ad + QStringLiteral(".pdf"));
}

// Gathers one field's texts page after page, so a test can compare the order across the whole
// document and not only within a page. A field that is on no page gives an empty list.
QStringList metinler(const rpt::Document& d, const QString& alan) {
  QStringList l;
  for (int p = 0; p < d.count(); ++p)
    for (const rpt::TextItem* t : d.page(p).texts(alan)) l << t->text;
  return l;
}

// ---- what an institution pays ----

class KurumOdemesiTest : public BankaFixture {
 protected:
  void SetUp() override {
    // The base fixture has to come first: the statements below already need the payroll database
    // behind bordro().
    BankaFixture::SetUp();
    // The column is added only where the table lacks it, since ALTER TABLE fails on a column that
    // already exists.
    if (!mvx::db::columnExists(bordro(), QStringLiteral("Personel_Terfii"), QStringLiteral("Per_Net")))
      bordro().execute(QStringLiteral("ALTER TABLE Personel_Terfii ADD COLUMN Per_Net CURRENCY"));
    kisiEkle({.no = 1, .ad = QStringLiteral("ALİ"), .soyad = QStringLiteral("KAYA")});
    kisiEkle({.no = 2, .ad = QStringLiteral("AYŞE"), .soyad = QStringLiteral("DEMİR")});
    // The three amounts are net, allowance and the allowance's stamp duty. Month 1 therefore sums
    // to a net of 1000 + 500 = 1500 and an allowance of (100 - 10) + (50 - 5) = 135.
    sonucEkle(1, 1, tl(1000), tl(100), tl(10));
    sonucEkle(2, 1, tl(500), tl(50), tl(5));
    sonucEkle(1, 1, tl(200), tl(20), tl(2), QStringLiteral("Personel_Kistel"));
    // The three promotions tell the two ways of summing apart. All of them give 300 - 120 + 999 =
    // 1179, while only the month's persons with an amount above 0 give 300.
    for (const auto& [no, net] : {std::pair{1, 300}, {2, -120}, {3, 999}})  // 3 is no person of the month
      mvx::test::Fikstur(bordro()).execute(QStringLiteral("INSERT INTO Personel_Terfii (Per_Sira_No, Per_Ay, Per_Net) VALUES (?, 1, ?)"),
                       {no, v(tl(net))});
    // Differences are stored as months after the twelfth: difference 1 is month 13, 2 is 14 and 3
    // is 15. The large 7777 in month 14 would show at once in any sum that took a difference
    // nobody chose.
    sonucEkle(1, 13, tl(40), tl(4), tl(0.4));   // difference 1
    sonucEkle(1, 14, tl(7777));                  // difference 2, not chosen
    sonucEkle(2, 15, tl(60));                    // difference 3
    ekDersEkle(1, 1, tl(80), tl(8));
  }
  // The row the institution gets: net, column 5 and column 6; std::nullopt for none.
  std::optional<std::array<QString, 3>> satir(const KrmMaasSecenekleri& s) {
    Sheet bilgi;
    // KurumSatiriEkle reports by its return value whether it added a line. The sheet starts empty,
    // so an added line is row 1.
    if (!KurumSatiriEkle(durum().donem, s, bilgi)) return std::nullopt;
    return std::array<QString, 3>{bilgi.text(1, oNet), bilgi.text(1, oAgi), bilgi.text(1, oToplam)};
  }
};

// Runs one choice of kinds per case over the same stored rows, so a case differs from its
// neighbours only by its ticks. Each kind has its own amounts, which makes a wrongly added or
// forgotten kind visible in the sum.
TEST_F(KurumOdemesiTest, EachKindAddsItsOwnSums) {
  struct Durum {
    const char* ad;
    KrmMaasSecenekleri s;
    std::array<const char*, 3> satir;  // net, allowance less its stamp duty, their sum
  };
  // The normal month is ticked by default, which is why the cases without it say .maas = false.
  // Promotions beside the normal month give 1500 + 1179 = 2679. Differences 1 and 3 give 40 + 60 =
  // 100 net and 4 - 0.4 = 3.6 allowance; person 2's row of 60 brings no allowance.
  const Durum durumlar[] = {
      {"normal month", {}, {"1500", "0", "1500"}},
      {"normal month with the allowance", {.agi = true}, {"1500", "135", "1635"}},
      {"partial month", {.maas = false, .kistel = true}, {"200", "0", "200"}},
      {"promotions with another kind: every promotion, negative ones too", {.terfi = true}, {"2679", "0", "2679"}},
      {"promotions alone: the persons of the month above 0", {.maas = false, .terfi = true}, {"300", "0", "300"}},
      {"differences 1 and 3", {.maas = false, .agi = true, .fark = true, .farkNumaralari = {1, 3}},
       {"100", "3.6", "103.6"}},
      {"extra lessons: their allowance has no stamp duty", {.maas = false, .ekDers = true, .agi = true},
       {"80", "8", "88"}},
  };
  for (const Durum& d : durumlar) {
    SCOPED_TRACE(d.ad);
    const auto s = satir(d.s);
    ASSERT_TRUE(s.has_value());
    // The expected figures are written with a decimal point and go through the same general
    // formatting as the sheet's cells, so 3.6 matches whatever decimal sign that formatting uses.
    // The result is dereferenced unchecked, so every literal in the table must be a readable
    // amount.
    const auto para = [](const char* c) { return mvx::text::formatGeneral(*Para::fromCText(QString::fromLatin1(c))); };
    EXPECT_EQ((*s)[0], para(d.satir[0]));
    EXPECT_EQ((*s)[1], para(d.satir[1]));
    EXPECT_EQ((*s)[2], para(d.satir[2]));
  }
}

// Covers the border between a line and no line: what counts is whether the ticked kinds bring any
// amount, not whether rows are stored.
TEST_F(KurumOdemesiTest, AnInstitutionWithOnlyAnAllowanceIsListedOnlyWithTheAllowance) {
  // Empties all four sources that SetUp filled, so the extra lesson row added next is the only
  // payment left.
  for (const char* tablo : {"Personel_Aylik_Hesap", "Personel_Kistel", "Personel_Terfii", "Ekders_Hesaplari"})
    mvx::test::Fikstur(bordro()).execute(QStringLiteral("DELETE FROM %1").arg(QLatin1String(tablo)));
  // A net of 0 with an allowance of 8: without the allowance ticked nothing is left to pay, with
  // it the total is 8.
  ekDersEkle(1, 1, Para(), tl(8));
  EXPECT_FALSE(satir({.maas = false, .ekDers = true}).has_value());
  const auto s = satir({.maas = false, .ekDers = true, .agi = true});
  ASSERT_TRUE(s.has_value());
  EXPECT_EQ((*s)[2], "8");
  mvx::test::Fikstur(bordro()).execute(QStringLiteral("DELETE FROM Ekders_Hesaplari"));
  // The normal month is ticked here too, because .maas keeps its default, but its table was
  // emptied above.
  EXPECT_FALSE(satir({.ekDers = true, .agi = true}).has_value()) << "nothing paid: no line";
}

// Follows the bank cells of a line back to their rows: the institution's bank 1 gives the name and
// account, the branch that bank points to gives the office code, and the month's fixed data gives
// the tax number.
TEST_F(KurumOdemesiTest, TheLineTakesBankOneItsBranchsOfficeCodeAndTheTaxNumber) {
  sube(7, 1, QStringLiteral("ZİRAAT BANKASI"), QStringLiteral("KIZILAY"), QStringLiteral("0123"), QStringLiteral("S-77"));
  // Bank 2 stored first: the line still takes bank 1.
  kurumBankasi(2, 12, QStringLiteral("HALK BANKASI"), QStringLiteral("ULUS"), QStringLiteral("0777"), QStringLiteral("H-1"));
  // The last argument, 7, is the number of the branch stored above. It is the link through which
  // the office code S-77 reaches the line, as the institution's own bank row is not given that
  // code.
  kurumBankasi(1, 1, QStringLiteral("ZİRAAT BANKASI"), QStringLiteral("KIZILAY"), QStringLiteral("0123"),
               QStringLiteral("TR12 0001"), {}, 7);
  // The blanks around the number are deliberate: the line must show it trimmed.
  bordro().execute(QStringLiteral("UPDATE Sabit_Bilgiler SET Sb_VergiSicilNo = ' 1234567890 ' WHERE Sb_Ay = 1"));
  Sheet bilgi;
  ASSERT_TRUE(KurumSatiriEkle(durum().donem, {}, bilgi));
  EXPECT_EQ(bilgi.text(1, oKurumAdi), "ÇAĞLAYAN İLKOKULU");
  EXPECT_EQ(bilgi.text(1, oSubeHesap), "0123/TR12 0001");
  EXPECT_EQ(bilgi.text(1, oBankaAdi), "ZİRAAT BANKASI KIZILAY");
  EXPECT_EQ(bilgi.text(1, oSaymanlikKodu), "S-77");
  EXPECT_EQ(bilgi.text(1, oVergiNo), "1234567890");

  // With neither a bank nor fixed data for the month the institution is still paid and listed. The
  // branch and account cell is then wholly empty, without the slash that otherwise joins its two
  // parts.
  bordro().execute(QStringLiteral("DELETE FROM Sabit_BankaBilgileri"));
  bordro().execute(QStringLiteral("DELETE FROM Sabit_Bilgiler WHERE Sb_Ay = 1"));
  Sheet bos;
  ASSERT_TRUE(KurumSatiriEkle(durum().donem, {}, bos));
  for (int c : {int(oSubeHesap), int(oBankaAdi), int(oSaymanlikKodu), int(oVergiNo)}) EXPECT_EQ(bos.text(1, c), "") << c;
}

// ---- the payment list over institutions ----

class KurumSecimliTest : public BankaFixture {
 protected:
  void SetUp() override {
    BankaFixture::SetUp();
    kurumEkle(1, QStringLiteral("ÇAĞLAYAN İLKOKULU"));
    // Institution 4 is registered without a payroll file. A run over all institutions must name it
    // among the skipped ones and carry on with the others.
    kurumEkle(4, QStringLiteral("DENİZ İLKOKULU"), false);
    // The signers are stored only in the chosen institution's payroll, so finding them on a list
    // over several institutions shows whose data signs it.
    bordro().execute(QStringLiteral("UPDATE Sabit_Bilgiler SET Sb_Mutemet_Adi = 'ELİF', Sb_Mutemet_Soyadi = 'ŞAHİN', "
                                    "Sb_Mutemet_Unvani = 'Mutemet', Sb_Ita_Adi_Soyadi = 'OSMAN ÇELİK', "
                                    "Sb_Ita_Unvani = 'Müdür' WHERE Sb_Ay = 1"));
  }
  // An institution with one person paid `net`.
  void kurum(int no, const QString& ad, int net, const QString& kisi) {
    mvx::db::Database db = kurumEkle(no, ad);
    // From here until hedefBirak the row helpers write to the new institution's database instead
    // of the chosen one's. Rows added outside this pair would land in the wrong payroll.
    hedefAl(db);
    // Numbers and accounts are built from the institution's number, for instance person 20 with
    // accounts A2 and B2 for institution 2, so no two institutions share a person.
    kisiEkle({.no = no * 10, .ad = kisi, .soyad = QStringLiteral("SOYAD%1").arg(no),
              .hesap1 = QStringLiteral("A%1").arg(no), .hesap2 = QStringLiteral("B%1").arg(no)});
    // The allowance is fixed: whatever net is passed, 100 - 10 = 90 is due when the allowance is
    // ticked.
    sonucEkle(no * 10, 1, tl(net), tl(100), tl(10));
    hedefBirak();
    mvx::db::Database::close(db.connectionName());
  }
  mvx::liste::KayitliIlerleme ilerleme;
};

// Drives the whole run: load the institutions, read each payroll, gather the lines, print the
// copies and put the chosen institution back. The institutions are created out of name order so
// that the grid's sorting shows.
TEST_F(KurumSecimliTest, ThePaymentListHasALinePerInstitutionInGridOrderEachCopyWhole) {
  kisiEkle({.no = 1, .ad = QStringLiteral("CEM")});
  sonucEkle(1, 1, tl(1000));
  kurum(2, QStringLiteral("AKŞEHİR LİSESİ"), 2000, QStringLiteral("ALİ"));
  kurum(3, QStringLiteral("BAĞLAR ORTAOKULU"), 0, QStringLiteral("BORA"));  // only an allowance
  // Kept to compare after the run, which opens other payrolls in turn and must leave this one in
  // force.
  const mvx::db::Database secilen = durum().BordroDb;

  KrmBankaOdemeListesi krm;
  krm.panel().KurumYukle(sabit());
  // All four registered institutions are offered, also the one without a payroll file; it drops
  // out only when the list is made.
  ASSERT_EQ(krm.panel().kurumlar().maxRows(), 4);
  EXPECT_EQ(krm.panel().kurumlar().text(1, KurumSecimi::kAdi), "AKŞEHİR LİSESİ") << "ordered by name";
  krm.secenekler().agi = true;
  KrmSonuc sonuc = krm.Yazdir(durum().donem, 2, ilerleme);
  ASSERT_TRUE(sonuc.rapor);
  EXPECT_EQ(sonuc.atlananlar, QStringList{"4 - DENİZ İLKOKULU: bordro dosyası bulunamadı"});
  EXPECT_EQ(durum().AktifKurumNo, 1) << "the chosen institution is in force again";
  EXPECT_TRUE(durum().BordroDb == secilen);

  const rpt::Document& d = sonuc.rapor->document();
  ASSERT_EQ(d.count(), 2) << "one page, twice";
  mvx::test::BelgeyiDenetle(*sonuc.rapor);
  EXPECT_EQ(sonuc.rapor->title, "BANKA ÖDEME LİSTESİ") << "the gathered pages are titled as their list";
  const QStringList kurumlar = {"AKŞEHİR LİSESİ", "BAĞLAR ORTAOKULU", "ÇAĞLAYAN İLKOKULU"};
  // The three names twice in a row mean that the second copy starts after the first is complete,
  // not line by line.
  EXPECT_EQ(metinler(d, QStringLiteral("fldKurumAdi")), kurumlar + kurumlar);
  const rpt::Page& p = d.page(0);
  EXPECT_EQ(p.text(QStringLiteral("lblListName")), "BANKA ÖDEME LİSTESİ");
  EXPECT_EQ(p.text(QStringLiteral("TxtTarih")), "Tarih : OCAK 2026");
  EXPECT_EQ(p.texts(QStringLiteral("fldEleGecen"))[0]->text, "2.000,00");
  // Row 2 is BAĞLAR ORTAOKULU, whose net is 0: its allowance is 100 - 10 = 90.
  EXPECT_EQ(p.texts(QStringLiteral("fldOgi"))[1]->text, "90,00");
  EXPECT_EQ(p.texts(QStringLiteral("fldEleGecen"))[1]->text, "") << "an amount of 0 is not printed";
  EXPECT_EQ(p.texts(QStringLiteral("fldNetTutar"))[2]->text, "1.000,00");
  EXPECT_EQ(p.text(QStringLiteral("Label11")), "Satır Toplamları");
  // The sum of the line totals: 2000 + 90 for the first, 0 + 90 for the second and 1000 + 0 for
  // the third. The last has no allowance because CEM's result was stored without one.
  EXPECT_EQ(p.text(QStringLiteral("fldTNetTutar")), "3.180,00");
  // Only printed institutions are counted, so the skipped one is not among the 3.
  EXPECT_EQ(p.text(QStringLiteral("TxtKurumSayisi")), "3");
  EXPECT_EQ(p.text(QStringLiteral("TxtMutemetAdi")), "ELİF ŞAHİN") << "signed by the chosen institution";
  EXPECT_EQ(p.text(QStringLiteral("txtIta_Amiri_Adi")), "OSMAN ÇELİK");
  EXPECT_EQ(p.text(QStringLiteral("TxtTarih2")), QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")));
  // Looks for amounts too wide for their boxes, which comparing the texts alone would not show.
  EXPECT_EQ(rpt::numbersNotFitting(d), QStringList());
  pdfYaz(d, QStringLiteral("ArBankaOdemeListesi"));

  // Nothing ticked: nothing to show.
  krm.panel().secim().tumunuIsaretle(false);
  EXPECT_FALSE(krm.Yazdir(durum().donem, 1, ilerleme).rapor);
}

// Feeds the report a hand-made sheet, without databases, to reach the page border: 42 lines fill
// the first page and the 43rd opens a second. The totals run on from page to page and are not page
// sums.
TEST_F(KurumSecimliTest, FortyThreeInstitutionsGiveRunningTotalsAfterTheFortySecondAndAtTheEnd) {
  Sheet bilgi;
  // The columns must exist before the cells are written; the report reads them by the same column
  // constants.
  bilgi.setMaxCols(kOdemeSutunSayisi);
  for (int i = 1; i <= 43; ++i) {
    const int r = bilgi.appendRow();
    bilgi.setText(r, oKurumAdi, mvx::test::EnUzunKurumAdi());  // full pages of the longest real name
    // Amounts that grow by 100 give every line count its own total, so a line lost or counted
    // twice changes the sum.
    bilgi.setText(r, oNet, QString::number(100 * i));
    bilgi.setText(r, oAgi, QStringLiteral("1"));
    bilgi.setText(r, oToplam, QString::number(100 * i + 1));
  }
  ArBankaOdemeListesi liste(bilgi, OdemeListesiBaskisi::donemden(durum().donem));
  liste.run();
  const rpt::Document& d = liste.document();
  ASSERT_EQ(d.count(), 2);
  EXPECT_EQ(d.page(0).texts(QStringLiteral("Field1")).size(), 42u);
  EXPECT_EQ(d.page(0).text(QStringLiteral("fldTEleGecen")), "90.300,00");  // 100 x 42 x 43 / 2
  // The 90,300 of net plus one lira of allowance for each of the 42 lines.
  EXPECT_EQ(d.page(0).text(QStringLiteral("fldTNetTutar")), "90.342,00");
  EXPECT_EQ(d.page(1).text(QStringLiteral("Field1")), "43");
  // Carried over from the first page: 90,300 + 4,300 = 94,600. A sum of this page alone would be
  // 4,300.
  EXPECT_EQ(d.page(1).text(QStringLiteral("fldTEleGecen")), "94.600,00");
  EXPECT_EQ(d.page(1).text(QStringLiteral("fldTOgi")), "43,00");
  EXPECT_EQ(d.page(1).text(QStringLiteral("TxtKurumSayisi")), "43");
  // The number of institutions belongs to the end of the list and must not appear under a page
  // that is continued.
  EXPECT_FALSE(d.page(0).has(QStringLiteral("TxtKurumSayisi")));
  EXPECT_EQ(d.page(0).text(QStringLiteral("fldKurumAdi")), mvx::test::EnUzunKurumAdi());
  mvx::test::BelgeyiDenetle(liste);
}

// This form is fed from another grid, with its own column numbers, and so cannot share the sheet
// layout of the payment list. The test pins down which column goes to which printed field.
TEST_F(KurumSecimliTest, TheIsBankasiFormReadsTheMailsInstitutionGrid) {
  Sheet kurumlar;
  kurumlar.setMaxCols(14);
  kurumlar.appendRow();
  // Column 2 is the name, 13 the branch and account, 14 the bank, 7 the net amount, 10 the
  // allowance and 12 the total. The amounts carry a decimal comma, as on the screen, and 1500,5
  // has to come out as 1.500,50.
  const std::pair<int, const char*> hucreler[] = {{2, "ŞEHİT MUZAFFER KARAOSMANOĞLU SPOR LİSESİ"}, {13, "0999/12345"}, {14, "İŞ BANKASI SIHHIYE"},
                                                  {7, "1500,5"},          {10, "20"},          {12, "1520,5"}};
  for (const auto& [c, t] : hucreler) kurumlar.setText(1, c, QString::fromUtf8(t));
  ArIsBankasiOdemeListesi liste(kurumlar, OdemeListesiBaskisi::donemden(durum().donem));
  liste.run();
  const rpt::Page& p = liste.document().page(0);
  EXPECT_EQ(p.text(QStringLiteral("fldKurumAdi")), mvx::test::EnUzunKurumAdi()) << "the longest real name whole";
  EXPECT_EQ(p.text(QStringLiteral("fldBankaSubeKodu")), "0999/12345");
  EXPECT_EQ(p.text(QStringLiteral("fldBankaAdi")), "İŞ BANKASI SIHHIYE");
  EXPECT_EQ(p.text(QStringLiteral("fldEleGecen")), "1.500,50");
  EXPECT_EQ(p.text(QStringLiteral("fldNetTutar")), "1.520,50");
  EXPECT_FALSE(p.has(QStringLiteral("fldVergiNo")));
  EXPECT_FALSE(p.has(QStringLiteral("Label3"))) << "no tax number column";
  mvx::test::BelgeyiDenetle(liste);
  pdfYaz(liste.document(), QStringLiteral("ArIsBankasiOdemeListesi"));
}

// Two readers with different strictness: the stored count is always turned into a usable number,
// while the text of the box is refused when it is not a whole number from 1 up.
TEST_F(KurumSecimliTest, TheCopiesBoxReadsAWholeNumberOfAtLeastOne) {
  EXPECT_EQ(KrmNushaSayisiOku(sabit(), KrmBankaOdemeListesi::kListeAdi), 3) << "no row yet";
  mvx::liste::ListeBilgisi::nushaSayisiKaydet(sabit(), KrmBankaOdemeListesi::kListeAdi, QStringLiteral("2"));
  EXPECT_EQ(KrmNushaSayisiOku(sabit(), KrmBankaOdemeListesi::kListeAdi), 2);
  sabit().execute(QStringLiteral("UPDATE ListeBilgileri SET ListeNushaSayisi = 0 WHERE ListeAdi = ?"),
                  {KrmBankaOdemeListesi::kListeAdi});
  // A stored 0 is read as 1, so that a list is not printed zero times.
  EXPECT_EQ(KrmNushaSayisiOku(sabit(), KrmBankaOdemeListesi::kListeAdi), 1);
  // Blanks around the number are accepted. The empty result for the rest lets the caller tell a
  // bad entry from a count; it is not replaced by 1 as a stored 0 is.
  const std::pair<const char*, std::optional<int>> kutular[] = {
      {"2", 2}, {" 3 ", 3}, {"0", std::nullopt}, {"-1", std::nullopt}, {"", std::nullopt}, {"1,5", std::nullopt},
      {"x", std::nullopt}};
  for (const auto& [kutu, n] : kutular) EXPECT_EQ(KrmNushaSayisi(QString::fromLatin1(kutu)), n) << kutu;
}

// ---- the bank lists by branch ----

TEST_F(KurumSecimliTest, TheBranchGridIsFilledToSeventeenRowsThatCannotBeTicked) {
  // One branch fewer than the smallest grid height and exactly that height: 16 needs one filler
  // row, 17 needs none.
  for (const int n : {16, 17}) {
    SCOPED_TRACE(n);
    sabit().execute(QStringLiteral("DELETE FROM BankaSubeleri"));
    // Two-digit numbers keep the order by name equal to the order by number; without them ŞUBE 10
    // would come before ŞUBE 2 and row 16 would not hold branch 16.
    for (int i = 1; i <= n; ++i)
      sube(i, 1, QStringLiteral("ZİRAAT BANKASI"), QStringLiteral("ŞUBE %1").arg(i, 2, 10, QLatin1Char('0')));
    KrmBankaListesi krm;
    krm.SubeleriYukle(sabit());
    EXPECT_EQ(krm.subeler().maxRows(), KrmBankaListesi::kEnAzSatir);
    EXPECT_EQ(krm.subeSayisi(), n);
    // Every real branch starts out ticked, and the filler row is not counted.
    EXPECT_EQ(krm.subeSecimi().isaretliSayisi(), n);
    EXPECT_EQ(krm.subeler().text(16, KrmBankaListesi::bAdSube), "ZİRAAT BANKASI ŞUBE 16");
    if (n == 16) {
      EXPECT_EQ(krm.subeler().text(17, KrmBankaListesi::bAdSube), "");
      EXPECT_FALSE(krm.subeSecimi().isaretDegistir(17)) << "a filler row cannot be ticked";
      // Clearing and setting all ticks must pass over the filler as well, or an empty branch would
      // take part in the run.
      krm.subeSecimi().tumunuIsaretle(false);
      krm.subeSecimi().tumunuIsaretle(true);
      EXPECT_FALSE(krm.subeSecimi().isaretli(17));
      // An empty text would come before every name in a plain sort, which would push the filler to
      // the top.
      krm.subeleriSirala(KrmBankaListesi::bSubesi);
      EXPECT_EQ(krm.subeler().text(17, KrmBankaListesi::bAdSube), "") << "filler rows stay at the bottom";
    }
  }
}

// Sets up three institutions with different banks and three branches, of which one is unticked.
// Matching goes by the branch an institution's bank row points to, and the bank that matched, 1 or
// 2, also decides which of a person's two accounts is printed.
TEST_F(KurumSecimliTest, EachInstitutionIsListedUnderEveryTickedBranchItBanksWithForThatBank) {
  sube(5, 1, QStringLiteral("ZİRAAT BANKASI"), QStringLiteral("KIZILAY"), QStringLiteral("0123"));
  sube(6, 12, QStringLiteral("HALK BANKASI"), QStringLiteral("ULUS"), QStringLiteral("0777"));
  sube(7, 64, QStringLiteral("İŞ BANKASI"), QStringLiteral("SIHHIYE"), QStringLiteral("0999"));
  // The chosen institution: bank 1 at Halk, bank 2 at Ziraat.
  kurumBankasi(1, 12, QStringLiteral("HALK BANKASI"), QStringLiteral("ULUS"), QStringLiteral("0777"),
               QStringLiteral("H-HESAP"), {}, 6);
  // Because the two banks are at different ticked branches, this institution must appear twice: at
  // Halk with account H1 and at Ziraat with account Z1.
  kurumBankasi(2, 1, QStringLiteral("ZİRAAT BANKASI"), QStringLiteral("KIZILAY"), QStringLiteral("0123"),
               QStringLiteral("Z-HESAP"), {}, 5);
  kisiEkle({.no = 1, .ad = QStringLiteral("CEM"), .soyad = QStringLiteral("YILMAZ"), .hesap1 = QStringLiteral("H1"),
            .hesap2 = QStringLiteral("Z1")});
  sonucEkle(1, 1, tl(1000));
  {
    mvx::db::Database db = kurumEkle(2, QStringLiteral("AKŞEHİR LİSESİ"));
    hedefAl(db);
    kurumBankasi(1, 1, QStringLiteral("ZİRAAT BANKASI"), QStringLiteral("KIZILAY"), QStringLiteral("0123"),
                 QStringLiteral("A-HESAP"), {}, 5);
    // The names are chosen so that the order tells the sort key: by first name ALİ would lead, by
    // surname AK comes before ZORLU.
    kisiEkle({.no = 20, .ad = QStringLiteral("ZEKİ"), .soyad = QStringLiteral("AK"), .hesap1 = QStringLiteral("Z20")});
    kisiEkle({.no = 21, .ad = QStringLiteral("ALİ"), .soyad = QStringLiteral("ZORLU"), .hesap1 = QStringLiteral("Z21")});
    sonucEkle(20, 1, tl(2000));
    sonucEkle(21, 1, tl(2100));
    // Without a kind: on no list, and named.
    kisiEkle({.no = 22, .ad = QStringLiteral("VELİ"), .soyad = QStringLiteral("KAYA"), .hesap1 = QStringLiteral("Z22")});
    mvx::test::Fikstur(db).execute(QStringLiteral("UPDATE Personel_Genel SET Per_Ucretli = NULL WHERE Per_Sira_No = 22"));
    // The person has pay and an account, so only the empty kind can be what keeps him off the
    // list.
    sonucEkle(22, 1, tl(2200));
    hedefBirak();
    mvx::db::Database::close(db.connectionName());
  }
  {
    mvx::db::Database db = kurumEkle(3, QStringLiteral("BAĞLAR ORTAOKULU"));
    hedefAl(db);
    // This institution banks only at branch 7. Once that branch is unticked it has no page at all,
    // and it is not reported as skipped either.
    kurumBankasi(1, 64, QStringLiteral("İŞ BANKASI"), QStringLiteral("SIHHIYE"), QStringLiteral("0999"),
                 QStringLiteral("B-HESAP"), {}, 7);
    kisiEkle({.no = 30, .ad = QStringLiteral("BORA")});
    sonucEkle(30, 1, tl(3000));
    hedefBirak();
    mvx::db::Database::close(db.connectionName());
  }

  KrmBankaListesi krm;
  krm.panel().KurumYukle(sabit());
  krm.SubeleriYukle(sabit());
  ASSERT_EQ(krm.subeler().text(3, KrmBankaListesi::bAdSube), "İŞ BANKASI SIHHIYE");
  // The branches are ticked on loading, so one toggle clears the tick.
  krm.subeSecimi().isaretDegistir(3);  // İş Bankası unticked
  KrmSonuc sonuc = krm.Yazdir(durum().donem, 2, ilerleme);
  ASSERT_TRUE(sonuc.rapor);
  // The unreadable payroll is named once, although two branches are ticked and two copies asked
  // for.
  EXPECT_EQ(sonuc.atlananlar, QStringList{"4 - DENİZ İLKOKULU: bordro dosyası bulunamadı"});
  // The warning names the institution and the branch as well as the person, and comes once and not
  // again for the second copy.
  EXPECT_EQ(sonuc.uyarilar, QStringList{"2 - AKŞEHİR LİSESİ (ZİRAAT BANKASI KIZILAY): Aşağıdaki personel banka listesine "
                                        "alınmadı:\n22 - VELİ KAYA : personel türü boş"});
  const rpt::Document& d = sonuc.rapor->document();
  // Branch after branch in grid order; within it institution after institution, each twice.
  QStringList sayfalar;
  // Each page is reduced to institution, bank and account, so one comparison covers order,
  // matching and copies. Ziraat has two institutions and Halk one, which makes (2 + 1) x 2 = 6
  // pages.
  for (int p = 0; p < d.count(); ++p)
    sayfalar << d.page(p).text(QStringLiteral("txtKurumAdi")) + QStringLiteral(" | ") +
                    d.page(p).text(QStringLiteral("fldBankaAdi")) + QStringLiteral(" | ") +
                    d.page(p).text(QStringLiteral("fldIBANNO"));
  EXPECT_EQ(sayfalar, (QStringList{"AKŞEHİR LİSESİ | 0123 / ZİRAAT BANKASI KIZILAY | A-HESAP",
                                   "AKŞEHİR LİSESİ | 0123 / ZİRAAT BANKASI KIZILAY | A-HESAP",
                                   "ÇAĞLAYAN İLKOKULU | 0123 / ZİRAAT BANKASI KIZILAY | Z-HESAP",
                                   "ÇAĞLAYAN İLKOKULU | 0123 / ZİRAAT BANKASI KIZILAY | Z-HESAP",
                                   "ÇAĞLAYAN İLKOKULU | 0777 / HALK BANKASI ULUS | H-HESAP",
                                   "ÇAĞLAYAN İLKOKULU | 0777 / HALK BANKASI ULUS | H-HESAP"}));
  EXPECT_EQ(d.page(0).texts(QStringLiteral("fldAdiSoyadi"))[0]->text, "ZEKİ AK") << "by surname";
  EXPECT_EQ(d.page(0).texts(QStringLiteral("fldHesapNo"))[1]->text, "Z21");
  // Pages 0 and 1 are the two copies for AKŞEHİR, so page 2 is the chosen institution's first page
  // under Ziraat.
  EXPECT_EQ(d.page(2).text(QStringLiteral("fldHesapNo")), "Z1") << "the account at the matched bank 2";
  EXPECT_EQ(d.page(4).text(QStringLiteral("fldHesapNo")), "H1");
  EXPECT_EQ(durum().AktifKurumNo, 1);
  pdfYaz(d, QStringLiteral("KrmBankaListesi"));

  krm.subeSecimi().tumunuIsaretle(false);
  EXPECT_FALSE(krm.Yazdir(durum().donem, 1, ilerleme).rapor) << "no branch ticked: nothing listed";
}

// ---- the overtime bank list ----

class FazlaMesaiTest : public BankaFixture {
 protected:
  // A grid of the overtime screen (or of the allowance screen) with n paid persons.
  void personel(Sheet& g, int n, bool fazlaMesai) {
    // The two screens keep the same data in different columns. Asking the report for its column
    // map lets one helper fill either grid.
    const auto s = ArFazlaMesaiBankaListesi::sutunlar(fazlaMesai);
    g.setMaxCols(24);
    for (int i = 1; i <= n; ++i) {
      const int r = g.appendRow();
      g.setText(r, s.adSoyad, QStringLiteral("KİŞİ %1").arg(i));
      g.setText(r, s.isaret, QStringLiteral("1"));
      g.setText(r, s.karar, QStringLiteral("500"));
      // Person i is paid 100 x i, so n persons add up to 50 x n x (n + 1).
      g.setText(r, s.net, QString::number(100 * i));
      // The identity number needs eleven digits, more than a 32-bit integer holds, hence the long
      // constant.
      g.setText(r, s.tcKimlikNo, QString::number(10000000000LL + i));
      g.setText(r, s.gorev, QStringLiteral("Hemşire"));
      g.setText(r, s.hesapNo, QStringLiteral("TR%1").arg(i, 24, 10, QLatin1Char('0')));
    }
  }
  // The screen's name is passed on because it decides the heading and which approvals are looked
  // up.
  FazlaMesaiBaskisi baski(bool fazlaMesai = true) {
    return FazlaMesaiBaskisi::donemden(
        durum().donem, fazlaMesai ? FazlaMesaiBaskisi::kFazlaMesaiEkrani : QStringLiteral("Frm_SGK_OdenekIslemleri"));
  }
};

TEST_F(FazlaMesaiTest, TheFirstGroupHoldsTwentyFourLinesEveryLaterOneTwentyFive) {
  // 24 persons just fill the first group and the 25th opens the next. The group totals run on:
  // after 100 x 24 x 25 / 2 = 30,000 the second group shows 32,500, not the 2,500 of its single
  // line.
  for (const auto& [n, toplamlar] : {std::pair{24, QStringList{"30.000,00"}},
                                     std::pair{25, QStringList{"30.000,00", "32.500,00"}}}) {
    SCOPED_TRACE(n);
    Sheet g;
    personel(g, n, true);
    // Full pages of the longest real texts: name, duty and institution's name.
    mvx::test::testDonemi().KurumAdi = mvx::test::EnUzunKurumAdi();
    const auto s = ArFazlaMesaiBankaListesi::sutunlar(true);
    for (int r = 1; r <= n; ++r) {
      g.setText(r, s.adSoyad, mvx::test::EnUzunAdSoyad());
      g.setText(r, s.gorev, mvx::test::EnUzunGorev());
    }
    ArFazlaMesaiBankaListesi liste(g, baski());
    liste.run();
    EXPECT_EQ(metinler(liste.document(), QStringLiteral("fldNetTutarToplami")), toplamlar);
    // A line number is printed once per person, also where a new group begins.
    EXPECT_EQ(metinler(liste.document(), QStringLiteral("fldSiraNo")).size(), qsizetype(n));
    EXPECT_EQ(liste.toplam(), tl(50.0 * n * (n + 1)));
    EXPECT_EQ(rpt::numbersNotFitting(liste.document()), QStringList());
    mvx::test::BelgeyiDenetle(liste);
  }
}

// Leaves one of three persons on the list, each changed in a single cell so that the cause is
// clear. Both column maps are tried, since a rule read from the wrong column would pass on one
// screen only.
TEST_F(FazlaMesaiTest, OnlyTickedPersonsWithADecidingAmountAreListed) {
  for (const bool fazlaMesai : {true, false}) {
    SCOPED_TRACE(fazlaMesai);
    const auto s = ArFazlaMesaiBankaListesi::sutunlar(fazlaMesai);
    Sheet g;
    personel(g, 3, fazlaMesai);
    // The net of 100 stays as it is: the deciding column alone takes this person off.
    g.setText(1, s.karar, QStringLiteral("0"));   // gross 0: not listed
    g.setText(2, s.isaret, QStringLiteral("0"));  // unticked
    // A missing account does not exclude anyone; the line is printed with the cell empty.
    g.setText(3, s.hesapNo, QString());
    ArFazlaMesaiBankaListesi liste(g, baski(fazlaMesai));
    liste.run();
    const rpt::Page& p = liste.document().page(0);
    EXPECT_EQ(metinler(liste.document(), QStringLiteral("fldAdiSoyadi")), QStringList{"KİŞİ 3"});
    // Lines are numbered as they are printed, so the third person of the grid becomes number 1.
    EXPECT_EQ(p.text(QStringLiteral("fldSiraNo")), "1");
    EXPECT_EQ(p.text(QStringLiteral("fldNetTutar")), "300,00");
    EXPECT_EQ(p.text(QStringLiteral("fldIbanNo")), "");
    EXPECT_EQ(p.text(QStringLiteral("fldGorevi")), "Hemşire");
    EXPECT_EQ(p.text(QStringLiteral("LBL_BASLIK")),
              fazlaMesai ? "4/C SÖZLEŞMELİ FAZLA MESAİ BANKA LİSTESİ" : "ÖDENEK BANKA LİSTESİ");
  }
}

TEST_F(FazlaMesaiTest, TheHeaderShowsBankOneTheMonthAsTwoDigitsAndTheScreensApprovals) {
  kurumBankasi(1, 1, QStringLiteral("ZİRAAT BANKASI"), QStringLiteral("KIZILAY"), QStringLiteral("0123"), QStringLiteral("1"));
  kurumBankasi(2, 12, QStringLiteral("HALK BANKASI"), QStringLiteral("ULUS"), QStringLiteral("0777"), QStringLiteral("2"));
  // The approvals are switched per screen, under the screen's name: here the first is on (-1) and
  // the second off (0).
  sabit().execute(QStringLiteral("INSERT INTO ListeBilgileri (ListeAdi, ListeAltSira, ListeNushaSayisi, ListeOnay1, "
                                 "ListeOnay2) VALUES (?, 0, 1, -1, 0)"),
                  {FazlaMesaiBaskisi::kFazlaMesaiEkrani});
  // One stored text holds both title and name. The title is padded to 30 characters, 10 letters
  // and 20 blanks here, and the name begins after it; the report prints the two parts in separate
  // fields.
  bordro().execute(QStringLiteral("UPDATE Sabit_Bilgiler SET SB_ONAY1 = ? WHERE Sb_Ay = 1"),
                   {QStringLiteral("DÜZENLEYEN").leftJustified(30) + QStringLiteral("AYŞE KAYA")});
  FazlaMesaiBaskisi b = baski();
  EXPECT_EQ(b.bankaAdi, "ZİRAAT BANKASI KIZILAY");
  // Set by hand after the period was read, to show that the month is printed as a number; a month
  // 13 has no calendar name.
  b.ay = 13;
  Sheet g;
  personel(g, 1, true);
  ArFazlaMesaiBankaListesi liste(g, b);
  liste.run();
  const rpt::Page& p = liste.document().page(0);
  EXPECT_EQ(p.text(QStringLiteral("fldAy")), "13");
  EXPECT_EQ(p.text(QStringLiteral("fldDonem")), "2026");
  EXPECT_EQ(p.text(QStringLiteral("TxtOkulAdi")), "ÇAĞLAYAN İLKOKULU");
  EXPECT_EQ(p.text(QStringLiteral("txtBankaAdi")), "ZİRAAT BANKASI KIZILAY");
  EXPECT_EQ(p.text(QStringLiteral("fldOnay31")), "DÜZENLEYEN");
  EXPECT_EQ(p.text(QStringLiteral("fldOnay32")), "AYŞE KAYA");
  // The second approval is switched off for this screen, so its field stays empty.
  EXPECT_EQ(p.text(QStringLiteral("fldOnay41")), "");
  // The export name is available without running the report. A fresh set of print data has month 1
  // again, hence OCAK.
  EXPECT_EQ(ArFazlaMesaiBankaListesi(g, baski()).aktarimAdi(), "OCAKEkdersBordrosu");
  pdfYaz(liste.document(), QStringLiteral("ArFazlaMesaiBankaListesi"));
}

}  // namespace
