// The bank-specific lists on the page model: the accounts each bank wants, the names split into
// first name and surname, the Halk payment date, the Garanti list's headings and totals.
#include <gtest/gtest.h>

#include "support/BelgeDenetimi.h"
#include "BankaVerisi.h"
#include "bank/ArBankaOzelListeleri.h"
#include "platform/report/Export.h"
#include "platform/report/LayoutCheck.h"
#include "support/TestDonemi.h"
#include "support/UzunMetinler.h"

namespace {

using namespace bankatest;
using namespace Banka;

// With MVX_BANKA_PDF set, the list is also written there as PDF, for a look.
// Every bank's list is checked as every document is, and with MVX_BANKA_PDF kept as a PDF.
void pdfYaz(const rpt::Report& r) {
  mvx::test::BelgeyiDenetle(r);
  // An unset variable and an empty one both read as an empty array here, so in either case no file
  // is written. The path is built from the report's name alone, so reports that share a name share
  // one PDF path.
  if (const QByteArray klasor = qgetenv("MVX_BANKA_PDF"); !klasor.isEmpty())
    rpt::exportPdf(r.document(), QString::fromLocal8Bit(klasor) + u'/' + r.name() + QStringLiteral(".pdf"));
}

TEST(AdSoyad, NamesSplitIntoFirstNamesAndTheLastWordAsSurname) {
  // Each case pairs the stored text with the expected first names and surname. Outer spaces go and
  // a double inner space becomes one, so "AYŞE  NUR ÖZTÜRK" gives "AYŞE NUR" and "ÖZTÜRK". A
  // single word counts as a first name and leaves the surname empty.
  const std::pair<QString, QPair<QString, QString>> durumlar[] = {
      {"", {"", ""}},
      {"  AYŞE ", {"AYŞE", ""}},
      {"AYŞE ÖZTÜRK", {"AYŞE", "ÖZTÜRK"}},
      {"AYŞE  NUR ÖZTÜRK", {"AYŞE NUR", "ÖZTÜRK"}},
      {"ÖMER FARUK ALİ KARA", {"ÖMER FARUK ALİ", "KARA"}},
  };
  for (const auto& [ad, beklenen] : durumlar) EXPECT_EQ(adSoyadAyir(ad), beklenen) << ad.toStdString();
}

TEST(ZiraatHesabi, AShortAccountBecomesTheNineteenCharacterZiraatAccount) {
  // The 19 characters are the 4 of the branch code, the account filled with a leading zero to 11,
  // and a 4-character suffix: 0123 + 01234567890 + 0000.
  EXPECT_EQ(ziraatHesapNo(QStringLiteral("0123"), QStringLiteral("1234567890")), "0123012345678900000");
  EXPECT_EQ(ziraatHesapNo(QStringLiteral("0123"), QStringLiteral("1234567890")).size(), 19);
  EXPECT_EQ(ziraatMusteriNo(QStringLiteral("1234567890")), "01234567890");
  EXPECT_EQ(ziraatEkNo(QStringLiteral("1234567890")), "0000");
  // Twelve characters are already past the 11 that the zero filling aims at, so nothing is put in
  // front.
  EXPECT_EQ(ziraatMusteriNo(QStringLiteral("123456789012")), "123456789012") << "11 to 15 characters are taken whole";
  // An IBAN of 26 characters is not taken apart: the account function hands it back unchanged,
  // without the branch code, and the customer number and the suffix come back empty.
  const QString iban = QStringLiteral("TR360001000123456789012345");
  EXPECT_EQ(ziraatHesapNo(QStringLiteral("0123"), iban), iban);
  EXPECT_EQ(ziraatMusteriNo(iban), "");
  EXPECT_EQ(ziraatEkNo(iban), "");
}

// Prepares one list for two people, the first paid to an IBAN and the second to a short account,
// so that both ways of showing an account appear in one report: index 0 on the page is the IBAN,
// index 1 the short account.
class ArBankaOzelListeleriTest : public BankaFixture {
 protected:
  // The order matters: the bank, the people, their pay and the deduction go into the databases
  // first, then the options are set, and listeHazirla builds the rows from both. The print
  // settings are made last, from the prepared list.
  void SetUp() override {
    BankaFixture::SetUp();
    kurumBankasi(1, 1, QStringLiteral("ZİRAAT BANKASI"), QStringLiteral("KIZILAY"), QStringLiteral("0123"),
                 QStringLiteral("TR999"), QStringLiteral("MUTA42"));
    kisiEkle({.no = 1, .ad = QStringLiteral("AYŞE"), .soyad = QStringLiteral("ÖZTÜRK"),
              .hesap1 = QStringLiteral("TR360001000123456789012345")});
    kisiEkle({.no = 2, .ad = QStringLiteral("ÖMER FARUK ALİ"), .soyad = QStringLiteral("KARA"),
              .hesap1 = QStringLiteral("1234567890")});
    // With the deduction of 100 below, the first person's net is 1500,25 - 100 = 1400,25. The
    // second keeps 2000, so the totals the tests look for are 3400,25.
    sonucEkle(1, 1, tl(1500.25));
    sonucEkle(2, 1, tl(2000));
    ozelKesintiTuru(1, 1, QStringLiteral("Sendika"));
    ozelKesintiEkle(1, 1, 1, QStringLiteral("Sendika"), tl(100));
    l.secenekler() = BankaListesiSecenekleri::varsayilan(durum().donem);
    l.secenekler().ekDers = true;
    l.secenekler().ozelKesinti = true;
    listeHazirla(l);
    baski = BankaListesiBaskisi::listeden(durum().donem, l);
    // The payment kind and the date are set by hand over what listeden gave, so the texts expected
    // on the pages do not depend on the day the test runs.
    baski.odemeTuru = QStringLiteral("TEMMUZ MAAŞI");
    baski.tarih = QStringLiteral("15.07.2026");
  }
  BankaListesi l;
  BankaListesiBaskisi baski;
};

TEST_F(ArBankaOzelListeleriTest, VakifShowsTheLastSeventeenCharactersAndTheWholeAccount) {
  // The report takes the list's rows and the print settings when it is constructed, and its pages
  // are read after run(). A test that needs other settings changes baski before this line.
  ArBankaListesiVakifBank r(l.bilgi(), baski);
  r.run();
  pdfYaz(r);
  const rpt::Page& p = r.document().page(0);
  EXPECT_EQ(p.text(QStringLiteral("Label2")), "Personel Hesap No");
  // Of the IBAN's 26 characters the first 9, TR3600010, are dropped and the other 17 are shown.
  // The next check finds the whole account in a field of its own on the same line.
  EXPECT_EQ(p.text(QStringLiteral("fldFirmaKodu"), 0), "00123456789012345");
  EXPECT_EQ(p.text(QStringLiteral("fldHesapNo"), 0), "TR360001000123456789012345");
  EXPECT_EQ(p.text(QStringLiteral("fldTcKimlikNo"), 0), "10000000001");
  // Amounts are printed the Turkish way, with a point between thousands and a comma before the
  // decimals; this is the net after the deduction.
  EXPECT_EQ(p.text(QStringLiteral("fldNetTutar"), 0), "1.400,25");
  EXPECT_EQ(p.texts(QStringLiteral("fldAdiSoyadi")).size(), 2u);
  EXPECT_EQ(rpt::numbersNotFitting(r.document()), QStringList());
}

TEST_F(ArBankaOzelListeleriTest, HalkPrintsTheDateBoxAsEightDigitsAndTheBanksCodes) {
  ArBankaListesiHalkBankasi r(l.bilgi(), baski);
  r.run();
  pdfYaz(r);
  const rpt::Page& p = r.document().page(0);
  EXPECT_EQ(p.text(QStringLiteral("Labelbaslik")), "ÇAĞLAYAN İLKOKULU");
  // The date and the two codes belong to the payment and not to a person, so both lines must
  // repeat them. 15.07.2026 is turned round to year, month, day: 20260715.
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(p.text(QStringLiteral("fldOdemeTarihi"), i), "20260715");
    EXPECT_EQ(p.text(QStringLiteral("fldFirmaKodu"), i), "MUTA42");
    EXPECT_EQ(p.text(QStringLiteral("fldBorcluHesapNo"), i), "TR999");
  }
  // This list prints the short account as it is stored, where the Ziraat list turns the same
  // account into 19 characters.
  EXPECT_EQ(p.text(QStringLiteral("fldHesapNo"), 1), "1234567890");
  EXPECT_EQ(p.text(QStringLiteral("fldAdiSoyadi"), 1), "ÖMER FARUK ALİ KARA");
  EXPECT_FALSE(p.has(QStringLiteral("Label11"))) << "the institution's account column stays hidden";
}

TEST_F(ArBankaOzelListeleriTest, ZiraatRendersShortAccountsAndSplitsNames) {
  ArBankaListesiZiraatBankasi r(l.bilgi(), baski);
  r.run();
  pdfYaz(r);
  const rpt::Page& p = r.document().page(0);
  EXPECT_EQ(p.text(QStringLiteral("fldSUBEKodu"), 0), "TR360001000123456789012345");
  // The branch code 0123 of the institution's bank goes in front of the short account, while the
  // IBAN on the line before stays as it is.
  EXPECT_EQ(p.text(QStringLiteral("fldSUBEKodu"), 1), "0123012345678900000");
  EXPECT_EQ(p.text(QStringLiteral("fldadi"), 0), "AYŞE");
  EXPECT_EQ(p.text(QStringLiteral("fldSOYADI"), 0), "ÖZTÜRK");
  // Three first names stay together in one field; just the last word is split off as the surname.
  EXPECT_EQ(p.text(QStringLiteral("fldadi"), 1), "ÖMER FARUK ALİ");
  EXPECT_EQ(p.text(QStringLiteral("fldSOYADI"), 1), "KARA");
  EXPECT_EQ(p.text(QStringLiteral("fldAciklama"), 0), "TEMMUZ MAAŞI");
  EXPECT_FALSE(p.has(QStringLiteral("fldMno")));
  EXPECT_EQ(r.aktarimAdi(), "Ziraat_Banka_Listesi");
}

TEST_F(ArBankaOzelListeleriTest, YapiKrediShowsTheLastEightOfAnIbanAndAShortAccountAsStored) {
  // This has to be set before the report is made; it is what turns the payment type on the lines
  // into "EK DERS" below.
  baski.ekDersDahil = true;
  ArBankaListesiYapiKrediBankasi r(l.bilgi(), baski);
  r.run();
  pdfYaz(r);
  const rpt::Page& p = r.document().page(0);
  EXPECT_EQ(p.text(QStringLiteral("fldSUBEKodu"), 0), "89012345");
  // Ten characters are more than eight and are still printed whole: the cut to the last eight
  // applies to an IBAN, not to any account that is long enough.
  EXPECT_EQ(p.text(QStringLiteral("fldSUBEKodu"), 1), "1234567890");
  EXPECT_EQ(p.text(QStringLiteral("fld_tc"), 1), "10000000002");
  EXPECT_EQ(p.text(QStringLiteral("fldodemetip"), 0), "EK DERS");
  EXPECT_EQ(p.text(QStringLiteral("fldNetTutar"), 1), "2.000,00");
  EXPECT_EQ(r.aktarimAdi(), "Yapi_Kredi_Banka_Listesi");
}

TEST_F(ArBankaOzelListeleriTest, GarantiHeadsItsAmountWithTheFirstListedKindAndTotalsTheColumns) {
  // Three headings are handed over, the last one empty. The first one ends up above the first
  // amount column.
  baski.basliklar = {QStringLiteral("Normal Maaş"), QStringLiteral("Ek Ders"), QString()};
  {
    ArBankaListesiGaranti r(l.bilgi(), baski);
    r.run();
  pdfYaz(r);
    const rpt::Page& p = r.document().page(0);
    EXPECT_EQ(p.text(QStringLiteral("lblMaas1")), "Normal Maaş");
    EXPECT_EQ(p.text(QStringLiteral("Label21")), "Özel Kesinti");
    EXPECT_EQ(p.text(QStringLiteral("fldOzelKesinti"), 0), "100,00");
    // The net column's total and the closing total must agree: 1400,25 + 2000 = 3400,25.
    EXPECT_EQ(p.text(QStringLiteral("fldGNetTutar")), "3.400,25");
    EXPECT_EQ(p.text(QStringLiteral("fldSonTutar")), "3.400,25");
    // This is the month of the pay period, January 2026 in the fixture, and not the payment date
    // 15.07.2026 held in the print settings.
    EXPECT_EQ(p.text(QStringLiteral("TxtTarih")), "OCAK/2026");
    EXPECT_FALSE(p.has(QStringLiteral("fldIBANNO")));
  }
  // With these two settings on, the deduction loses its heading and the first amount column shows
  // what is left after it: 1400,25 for the first person instead of 1500,25. The column's total
  // changes with it, to 3400,25.
  baski.gizli = true;
  baski.soyadiBasta = true;
  ArBankaListesiGaranti r(l.bilgi(), baski);
  r.run();
  const rpt::Page& p = r.document().page(0);
  EXPECT_EQ(p.text(QStringLiteral("Label21")), "");
  EXPECT_EQ(p.text(QStringLiteral("fldMaas1"), 0), "1.400,25");
  EXPECT_EQ(p.text(QStringLiteral("fldGMaas1")), "3.400,25");
  EXPECT_FALSE(p.has(QStringLiteral("LblAdiSoyadi")));
}

// Every bank's list holds the longest real texts: an institution's name of 40 capitals in its
// heading and a name of 31 capitals (or its first names and surname apart) beside a six-digit pay,
// whole at 6 points at the least, nothing over a neighbour.
TEST_F(ArBankaOzelListeleriTest, EveryBanksListHoldsTheLongestRealTexts) {
  using namespace mvx::test;
  // The long institution name is set before the list and its print settings are prepared, because
  // the heading is taken from the period at that time.
  testDonemi().KurumAdi = EnUzunKurumAdi();
  kisiEkle({.no = 3, .ad = EnUzunAd(), .soyad = EnUzunSoyad(), .hesap1 = ziraatIbani(3)});
  sonucEkle(3, 1, tl(999999.99));
  // The list from SetUp was built before the third person was added and would not hold the long
  // name, so a second one is built with the same options.
  BankaListesi uzun;
  uzun.secenekler() = l.secenekler();
  listeHazirla(uzun);
  BankaListesiBaskisi b = BankaListesiBaskisi::listeden(durum().donem, uzun);
  b.odemeTuru = baski.odemeTuru;
  b.tarih = baski.tarih;
  b.basliklar = {QStringLiteral("Normal Maaş"), QStringLiteral("Ek Ders"), QString()};
  // The parameter is an rvalue reference so that each report can be passed as a temporary; inside
  // it has a name and is used like any other object. The report's name goes into the failure
  // messages, as five reports share these checks.
  const auto denetle = [&](rpt::Report&& r) {
    r.run();
    pdfYaz(r);
    EXPECT_EQ(rpt::numbersNotFitting(r.document()), QStringList()) << r.name().toStdString();
    EXPECT_EQ(rpt::textsOverprinting(r.document()), QStringList()) << r.name().toStdString();
    // Some lists print the full name in one field and others split it over two, so both fields are
    // gathered. Finding either the full long name or the long first names on the first page is
    // enough.
    QStringList adlar;
    for (const rpt::TextItem* t : r.document().page(0).texts(QStringLiteral("fldAdiSoyadi"))) adlar << t->text;
    for (const rpt::TextItem* t : r.document().page(0).texts(QStringLiteral("fldadi"))) adlar << t->text;
    EXPECT_TRUE(adlar.contains(EnUzunAdSoyad()) || adlar.contains(EnUzunAd())) << r.name().toStdString();
  };
  denetle(ArBankaListesiVakifBank(uzun.bilgi(), b));
  denetle(ArBankaListesiHalkBankasi(uzun.bilgi(), b));
  denetle(ArBankaListesiZiraatBankasi(uzun.bilgi(), b));
  denetle(ArBankaListesiYapiKrediBankasi(uzun.bilgi(), b));
  denetle(ArBankaListesiGaranti(uzun.bilgi(), b));
}

}  // namespace
