// İş Bankası's payment per institution account: the institution row summed from its persons'
// amounts (worked by hand below), only at the branch of its first bank, and the bank file's
// records: the fixed header, one record per institution, the trailer, amounts never cut.

#include "exchange/EpostaIsBankasi.h"

#include "BankaVerisi.h"
#include "common/Hata.h"
#include "platform/grid/Sheet.h"
#include "platform/text/Regional.h"
#include "support/FileTestSupport.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace bankatest;
using mvx::grid::Sheet;

namespace {

// Drives the İş Bankası payment from the database to the bytes of the bank file, and checks the
// input boxes on the way. IsBankasiKurumTopla sums the payroll rows of the fixture into a Sheet,
// IsBankasiKayitlari turns that sheet, a DisketDeseni and the boxes into text records, and
// IsBankasiDosyasiYaz puts records on disk. The record tests can also start from a sheet filled by
// hand, because the sheet is the only link between summing and writing. ogeler builds the item
// formats they need, numbering the items from 1 in the order listed.
QString ogeler(std::initializer_list<std::tuple<const char*, int, char, bool>> l) {
  QString f;
  int sira = 0;
  for (const auto& [kod, genislik, dolgu, saga] : l)
    f += Banka::OgeYaz(QString::fromLatin1(kod), QString::number(++sira), genislik, QString(QLatin1Char(dolgu)), saga, 9);
  return f;
}

class EpostaIsBankasi : public BankaFixture {
 protected:
  // The base SetUp comes first because the inserts below need its database. The trailing 7 given
  // to kurumBankasi is the branch number that sube.no must equal for the institution to be
  // collected.
  void SetUp() override {
    BankaFixture::SetUp();
    kurumEkle(1, QStringLiteral("ÇAĞLAYAN İLKOKULU"));
    kurumBankasi(1, 64, QStringLiteral("İŞ BANKASI"), QStringLiteral("SIHHIYE"), QStringLiteral("0999"),
                 QStringLiteral("KURUM-HESAP"), {}, 7);
    kisiEkle({.no = 1, .ad = QStringLiteral("ALİ"), .soyad = QStringLiteral("KAYA")});
    kisiEkle({.no = 2, .ad = QStringLiteral("AYŞE"), .soyad = QStringLiteral("DEMİR")});
    kisiEkle({.no = 3, .ad = QStringLiteral("VELİ"), .soyad = QStringLiteral("SGK"), .ucretli = 2});
    kisiEkle({.no = 4, .ad = QStringLiteral("CAN"), .soyad = QStringLiteral("SIFIR")});
    sonucEkle(1, 1, tl(1000), tl(100), tl(10));  // N 1000, A 90
    sonucEkle(2, 1, tl(500));                    // N 500
    sonucEkle(3, 1, tl(999));                    // kind 2: not paid to the institution
    sonucEkle(4, 1, tl(0));                      // nothing to pay
    sonucEkle(1, 13, tl(40), tl(4), tl(0.4));    // difference 1: F 40, A 3.6
    ekDersEkle(2, 1, tl(80), tl(8));             // E 80, A 8
  }
  // Number 7 ties this branch to the bank row made in SetUp; the second test changes only this
  // number to turn the institution away.
  const Eposta::BankaSubePostasi sube{7, QStringLiteral("İŞ BANKASI SIHHIYE"), QStringLiteral("İŞ BANKASI"),
                                      QStringLiteral("SIHHIYE"), QStringLiteral("IS.TXT"), QStringLiteral("s@is.com.tr")};
  const Eposta::IsBankasiKutulari kutular{QStringLiteral("ÇAĞLAYAN İLKOKULU"), QStringLiteral("99"),
                                          QStringLiteral("FIRMA1"), QStringLiteral("M"), QStringLiteral("s@is.com.tr")};
};

}  // namespace

TEST_F(EpostaIsBankasi, TheInstitutionRowSumsThePersonsPaidByTheKindsChosen) {
  struct Durum {
    const char* ad;
    Banka::KrmMaasSecenekleri s;
    std::array<const char*, 5> satir;  // columns 7, 8, 9, 10, 12
  };
  // Column 12 is column 7 plus column 10 in each case. In the last one, column 7 already holds F
  // 40 + E 80 = 120 and column 8 repeats the 80 of E, so adding column 8 as well would wrongly
  // give 200. The allowances 3.6 and 8 stay out there because agi is not set.
  const Durum durumlar[] = {
      {"normal month with the allowance", {.agi = true}, {"1500", "0", "0", "90", "1590"}},
      {"normal month, allowance left out", {}, {"1500", "0", "0", "0", "1500"}},
      {"differences and extra lessons, not the normal kinds: F in 7, E in 8",
       {.maas = false, .ekDers = true, .fark = true, .farkNumaralari = {1}},
       {"120", "80", "0", "0", "120"}},
  };
  for (const Durum& d : durumlar) {
    SCOPED_TRACE(d.ad);
    // A new sheet for each case, so that the one-row check and the sums cannot be met by rows of
    // the case before.
    Sheet kurumBilgi;
    ASSERT_TRUE(Eposta::IsBankasiKurumTopla(durum().donem, sube, QStringLiteral("0999"), d.s, kurumBilgi));
    ASSERT_EQ(kurumBilgi.maxRows(), 1);
    const int sutunlar[] = {7, 8, 9, 10, 12};
    // An empty cell counts as 0, and the decimal comma becomes a point for fromCText. Both sides
    // are compared as Para, so "1500" and "1500,00" are equal.
    for (int i = 0; i < 5; ++i)
      EXPECT_EQ(Para::fromCText(kurumBilgi.text(1, sutunlar[i]).isEmpty() ? QStringLiteral("0") : kurumBilgi.text(1, sutunlar[i]).replace(u',', u'.')),
                Para::fromCText(QString::fromLatin1(d.satir[std::size_t(i)])))
          << "column " << sutunlar[i];
    EXPECT_EQ(kurumBilgi.text(1, 13), QStringLiteral("0999/KURUM-HESAP"));
    EXPECT_EQ(kurumBilgi.text(1, 14), QStringLiteral("İŞ BANKASI/SIHHIYE"));
    EXPECT_EQ(kurumBilgi.text(1, 16), QStringLiteral("KURUM-HESAP"));
  }
}

TEST_F(EpostaIsBankasi, AnInstitutionIsCollectedOnlyAtTheBranchOfItsFirstBank) {
  Sheet kurumBilgi;
  Eposta::BankaSubePostasi baska = sube;
  baska.no = 8;
  EXPECT_FALSE(Eposta::IsBankasiKurumTopla(durum().donem, baska, QStringLiteral("0888"), {}, kurumBilgi));
  EXPECT_EQ(kurumBilgi.maxRows(), 0);
  // There is no WHERE, so no bank row keeps order 1. The branch is the one that succeeds in the
  // other tests, which leaves the order as the sole reason for the refusal.
  bordro().execute(QStringLiteral("UPDATE Sabit_BankaBilgileri SET BankaSiraNo = 2"));
  EXPECT_FALSE(Eposta::IsBankasiKurumTopla(durum().donem, sube, QStringLiteral("0999"), {}, kurumBilgi));
}

TEST_F(EpostaIsBankasi, TheFileHasTheFixedHeaderOneRecordPerInstitutionAndTheTrailer) {
  Sheet kurumBilgi;
  ASSERT_TRUE(Eposta::IsBankasiKurumTopla(durum().donem, sube, QStringLiteral("0999"), {.agi = true}, kurumBilgi));
  // Rows 2 to 6 exist but carry a zero amount. They still get records, which is why nine lines are
  // expected: the header, seven rows and the trailer.
  kurumBilgi.setMaxRows(7);  // row 7: a second institution
  for (int c : {1, 2, 12, 13, 16}) kurumBilgi.setText(7, c, kurumBilgi.text(1, c));
  kurumBilgi.setText(7, 12, mvx::text::formatGeneral(tl(1234.56)));
  for (int r = 2; r <= 6; ++r) kurumBilgi.setText(r, 12, QStringLiteral("0"));
  Banka::DisketDeseni d;
  d.kurumKaydi = true;
  d.sonucKaydi = true;
  d.kurusIsareti = 2;
  // For row 1 this gives 00000001 for the row number, 0000159000 for 1590 in kuruş, --- for an
  // empty value filled with its pad, and KURUM, the account KURUM-HESAP cut to five. Text may be
  // cut to its width; amounts may not.
  d.personelFormati = ogeler({{"P10", 8, '0', true}, {"P6", 10, '0', true}, {"P9", 3, '-', false}, {"P5", 5, ' ', false}});
  // The trailer is the count 007 followed by the total, 1590 + 1234.56 = 2824.56, written as
  // 0000282456.
  d.sonucFormati = ogeler({{"S2", 3, '0', true}, {"S3", 10, '0', true}});
  const QStringList l = Eposta::IsBankasiKayitlari(d, {}, kutular, kurumBilgi, 1, QStringLiteral("0999"));
  ASSERT_EQ(l.size(), 9);
  EXPECT_EQ(l[0], QStringLiteral("1060099FIRMA1      ÇAĞLAYAN İLKOKULU        TRYM"));
  // The 48 characters are 7 of leading digits, 12 for the firm code, 25 for the institution name,
  // 3 for TRY and 1 for M. Short boxes are filled with spaces, so the later fields keep their
  // positions.
  EXPECT_EQ(l[0].size(), 48);
  EXPECT_EQ(l[1], QStringLiteral("000000010000159000---KURUM"));
  EXPECT_EQ(l[7], QStringLiteral("000000070000123456---KURUM")) << "row 7, 1234.56 as whole kuruş";
  EXPECT_EQ(l[8], QStringLiteral("0070000282456"));
  QTemporaryDir klasor;
  const QString yol = klasor.filePath(QStringLiteral("1IS.TXT"));
  ASSERT_TRUE(Eposta::IsBankasiDosyasiYaz(yol, l.mid(0, 2), nullptr));
  // Each Turkish letter is a single byte, and CR LF follows the last record too. The literals are
  // split after the hex escapes because C++ would read the A in "\xC7A" as a further hex digit.
  EXPECT_EQ(mvx::test::readBytes(yol), QByteArray("1060099FIRMA1      \xC7" "A\xD0" "LAYAN \xDD" "LKOKULU        TRYM\r\n"
                                                  "000000010000159000---KURUM\r\n"));
}

// Each kuruş form, the row number, the month and the count written into their items (worked by
// hand): amounts rounded half away from zero to the kuruş, or cut to whole kuruş; the total of the
// amounts as read, not of the rounded ones.
TEST_F(EpostaIsBankasi, EachKurusFormAndTheNumbersFillTheirItems) {
  Sheet kurumBilgi;
  kurumBilgi.setMaxCols(Eposta::kIsBankasiSutunSayisi);
  kurumBilgi.setMaxRows(3);
  const char16_t* adlar[] = {u"KURUM A", u"İŞ", u"ÇOK UZUN ADLI KURUM"};
  // Regional text, with a point for thousands and a comma for decimals. 1234,565 lies exactly on
  // the half, so it rounds up to 1234.57 but is cut to 123456; 0,004 vanishes in both ways.
  const char16_t* tutarlar[] = {u"1234,565", u"0,004", u"98.765,4321"};
  for (int r = 1; r <= 3; ++r) {
    kurumBilgi.setText(r, Eposta::iAdi, QString::fromUtf16(adlar[r - 1]));
    kurumBilgi.setText(r, Eposta::iOdenecek, QString::fromUtf16(tutarlar[r - 1]));
  }
  Banka::DisketDeseni d;
  // kurumKaydi is left unset, so no header is expected and each list holds three rows and the
  // trailer.
  d.sonucKaydi = true;
  d.personelFormati = ogeler({{"P10", 3, '0', true}, {"P11", 2, '0', true}, {"P6", 10, '0', true}, {"P4", 6, ' ', false}});
  d.sonucFormati = ogeler({{"S2", 2, '0', true}, {"S3", 12, '0', true}});
  struct Durum {
    int form;
    QStringList kayitlar;
  };
  // The unsigned form is the one that proves how the total is made. The cut rows add up to 123456
  // + 0 + 9876543 = 9999999, while the amounts as read add up to 100000.0011 and give 10000000. In
  // the other two forms both ways end at 100000.00.
  const Durum durumlar[] = {
      {Banka::KurusNokta,
       {u"001030001234.57KURUM "_qs, u"002030000000.00İŞ    "_qs, u"003030098765.43ÇOK UZ"_qs, u"03000100000.00"_qs}},
      {Banka::KurusVirgul,
       {u"001030001234,57KURUM "_qs, u"002030000000,00İŞ    "_qs, u"003030098765,43ÇOK UZ"_qs, u"03000100000,00"_qs}},
      {Banka::KurusIsaretsiz,
       {u"001030000123456KURUM "_qs, u"002030000000000İŞ    "_qs, u"003030009876543ÇOK UZ"_qs, u"03000010000000"_qs}},
  };
  for (const Durum& du : durumlar) {
    d.kurusIsareti = du.form;
    EXPECT_EQ(Eposta::IsBankasiKayitlari(d, {}, kutular, kurumBilgi, 3, {}), du.kayitlar) << "form " << du.form;
  }
}

TEST_F(EpostaIsBankasi, AnAmountWiderThanItsItemAndBadBoxesAreRefused) {
  Sheet kurumBilgi;
  ASSERT_TRUE(Eposta::IsBankasiKurumTopla(durum().donem, sube, QStringLiteral("0999"), {}, kurumBilgi));
  Banka::DisketDeseni d;
  d.kurusIsareti = 2;
  d.personelFormati = ogeler({{"P6", 5, '0', true}});  // 150000 needs six
  // Caught by hand rather than with EXPECT_THROW because the message is checked as well: it has to
  // show the digits that did not fit.
  try {
    Eposta::IsBankasiKayitlari(d, {}, kutular, kurumBilgi, 1, {});
    ADD_FAILURE() << "not refused";
  } catch (const IsHatasi& e) {
    EXPECT_TRUE(e.mesaj().contains(QStringLiteral("150000"))) << e.mesaj().toStdString();
  }
  // Each copy spoils one box and keeps the others valid, so the text returned can only come from
  // that box. KutulariDenetle answers with the message to show, and an empty string means the
  // boxes pass.
  Eposta::IsBankasiKutulari uzun = kutular;
  uzun.firmaKodu = QStringLiteral("1234567890123");
  Eposta::IsBankasiKutulari bos = kutular;
  // A single space, not an empty string: a box holding only blanks counts as not filled in.
  bos.odemeTuru = QStringLiteral(" ");
  Eposta::IsBankasiKutulari adresYok = kutular;
  adresYok.eposta.clear();
  EXPECT_EQ(Eposta::KutulariDenetle(uzun), QStringLiteral("\"Banka Firma Kodu\" en çok 12 karakter olabilir; girilen 13 karakter."));
  EXPECT_EQ(Eposta::KutulariDenetle(bos), QStringLiteral("Lütfen \"Ödeme Türü\" bilgisini giriniz."));
  EXPECT_EQ(Eposta::KutulariDenetle(adresYok), QString()) << "an empty bank address passes";
}
