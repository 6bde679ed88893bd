// The other-expenses voucher: the computation of the invoice's taxes and the reflection lines, the
// totals' line roles, the allowance mode, its state file and the printed payment order.

#include <functional>
#include <gtest/gtest.h>

#include "support/BelgeDenetimi.h"
#include "BelgeVerisi.h"
#include "common/Hata.h"
#include "platform/report/Golden.h"
#include "platform/report/LayoutCheck.h"
#include "support/FileTestSupport.h"
#include "support/UzunMetinler.h"
#include "vouchers/DigerMasraflarFisi.h"
#include "vouchers/SaymanlikIslemFisi.h"

namespace digermasraflar_testleri {

using belgetest::tl;
using namespace DigerMasraflar;

// The defaults switch the budget expense and the reflection on and leave the accrual total off, so
// a case built on this voucher has reflection lines unless it turns them off.
Fis varsayilanFis() {
  Fis f;
  Varsayilanlar(f, QStringLiteral("13013162"));
  return f;
}

// The invoice of 1180 includes 18 percent VAT, so its base is 1180 / 1.18 = 1000. The stamp rate
// is per thousand and the income tax rate per hundred, both written with a decimal comma as the
// user enters them.
TEST(DigerMasraflarHesabiTest, TheInvoiceOfTheWorkedCase) {
  Fis f = varsayilanFis();
  f.fatura1 = tl("1180");
  f.kdvOrani = QStringLiteral("18");
  f.damgaOrani = QStringLiteral("7,59");
  f.gelirOrani = QStringLiteral("20");
  const Toplamlar t = Hesapla(f);
  // Stamp duty on the VAT-free base 1000.00, income tax on the invoice total 1180.00.
  EXPECT_EQ(f.satir(1).borc, tl("1180"));
  EXPECT_EQ(f.satir(4).alacak, tl("7.59"));
  EXPECT_EQ(f.satir(3).alacak, tl("236"));
  // The net is what the deductions leave: 1180 - 236 - 7.59 = 936.41. It closes the budget lines,
  // so their debit and credit are both 1180.
  EXPECT_EQ(f.satir(5).alacak, tl("936.41"));
  EXPECT_EQ(t.borcButce, tl("1180"));
  EXPECT_EQ(t.alacakButce, tl("1180"));
  EXPECT_EQ(t.kesinti, tl("243.59"));
  // The reflection lines.
  EXPECT_EQ(f.satir(7).borc, tl("1180"));
  EXPECT_EQ(f.satir(9).alacak, tl("1180"));
  // The reflection debits the deductions as one sum in row 10 and credits them one by one in rows
  // 11 and 12, 236 + 7.59 = 243.59.
  EXPECT_EQ(f.satir(10).borc, tl("243.59"));
  EXPECT_EQ(f.satir(11).alacak, tl("236"));
  EXPECT_EQ(f.satir(12).alacak, tl("7.59"));
  // Both sides add the budget lines, the reflected expense and the reflected deductions: 1180 +
  // 1180 + 243.59 = 2603.59.
  EXPECT_EQ(t.borc, tl("2603.59"));
  EXPECT_EQ(t.alacak, tl("2603.59"));
  // Row 6 is the accrual total line, which stays empty because the defaults don't ask for it.
  EXPECT_TRUE(f.satir(6).borc.isZero() && f.satir(6).alacak.isZero());
}

TEST(DigerMasraflarHesabiTest, RatesAndOptionsChangeTheLines) {
  struct Durum {
    const char *fatura1, *fatura2, *kdv, *damga, *gelir;
    bool yansitma, tahakkuk;
    const char *damgaTutari, *gelirTutari, *net, *borc, *alacak;
  };
  // The first two cases show that a VAT rate of "0" and an empty one count the same: 1000 - 7.59 -
  // 200 = 792.41 net, and 1000 + 1000 + 207.59 = 2207.59 on each side. In the third, 100.005 and
  // 50 come to a debit of 150.01, the duty of five per thousand is 0.75 and the net 149.26;
  // without the reflection the totals stay at the budget lines' sum.
  const Durum durumlar[] = {
      // Without VAT the stamp duty is taken on the invoice total.
      {"1000", "0", "0", "7,59", "20", true, false, "7.59", "200", "792.41", "2207.59", "2207.59"},
      {"1000", "0", "", "7,59", "20", true, false, "7.59", "200", "792.41", "2207.59", "2207.59"},
      // Two invoices; a half cent of stamp duty goes up.
      {"100,005", "50", "0", "5", "0", false, false, "0.75", "0", "149.26", "150.01", "150.01"},
      // The accrual total line prints when asked and adds to no total.
      {"1180", "0", "18", "7,59", "20", true, true, "7.59", "236", "936.41", "2603.59", "2603.59"},
  };
  for (const Durum& d : durumlar) {
    Fis f = varsayilanFis();
    f.yansitma = d.yansitma;
    f.tahakkukToplami = d.tahakkuk;
    // The result is dereferenced unchecked, so each amount in the table must be a text this reads,
    // with a comma for the decimals. The expected amounts go through tl instead and take a point.
    f.fatura1 = *Para::fromRegionalText(QString::fromLatin1(d.fatura1));
    f.fatura2 = *Para::fromRegionalText(QString::fromLatin1(d.fatura2));
    f.kdvOrani = QString::fromLatin1(d.kdv);
    f.damgaOrani = QString::fromLatin1(d.damga);
    f.gelirOrani = QString::fromLatin1(d.gelir);
    const Toplamlar t = Hesapla(f);
    SCOPED_TRACE(d.fatura1);
    EXPECT_EQ(f.satir(4).alacak, tl(d.damgaTutari));
    EXPECT_EQ(f.satir(3).alacak, tl(d.gelirTutari));
    EXPECT_EQ(f.satir(5).alacak, tl(d.net));
    EXPECT_EQ(t.borc, tl(d.borc));
    EXPECT_EQ(t.alacak, tl(d.alacak));
    // When asked for, the line repeats the budget debit. The last case has the totals of the
    // worked case, 2603.59, which shows that the line's 1180 is not added to them.
    EXPECT_EQ(f.satir(6).borc, d.tahakkuk ? t.borcButce : Para());
    if (!d.yansitma) {
      // The range starts at row 6, the accrual total line, so a new case without the reflection
      // must leave tahakkuk off as well; otherwise this check and the one above would ask for
      // different amounts in that row.
      for (int r = 6; r <= kSatirSayisi; ++r) EXPECT_TRUE(f.satir(r).borc.isZero() && f.satir(r).alacak.isZero()) << r;
    }
  }
}

// Starts from rows filled by hand, with no invoice and no rates. ToplamlariHesapla corrects the
// voucher itself as well as adding it up: an amount on the side its row doesn't have is set to
// zero, and row 5 is worked out again.
TEST(DigerMasraflarHesabiTest, TotalsKeepEveryAmountInItsRole) {
  Fis f = varsayilanFis();
  f.satir(1).borc = tl("500");
  f.satir(1).alacak = tl("3");   // rows 1 and 2 carry no credit
  f.satir(3).borc = tl("99");    // rows 3 to 5 carry no debit
  f.satir(3).alacak = tl("50");
  f.satir(5).alacak = tl("1");   // row 5 is always the net payment
  const Toplamlar t = ToplamlariHesapla(f);
  EXPECT_TRUE(f.satir(1).alacak.isZero());
  EXPECT_TRUE(f.satir(3).borc.isZero());
  // 500 - 50 = 450 replaces the 1 entered above, and with it both sides of the budget come to 500.
  EXPECT_EQ(f.satir(5).alacak, tl("450"));
  EXPECT_EQ(t.borcButce, tl("500"));
  EXPECT_EQ(t.alacakButce, tl("500"));
  EXPECT_EQ(t.kesinti, tl("50"));
}

// The net is worked out from the first two amounts, 1000 - 7.59 = 992.41; the 999 passed last
// doesn't reach row 5.
TEST(DigerMasraflarHesabiTest, TheAllowanceModeNetIsGrossLessStampDuty) {
  Fis f = varsayilanFis();
  const Toplamlar t = OdenekModu(f, tl("1000"), tl("7.59"), tl("999"));
  EXPECT_EQ(f.satir(1).borc, tl("1000"));
  EXPECT_EQ(f.satir(4).alacak, tl("7.59"));
  EXPECT_EQ(f.satir(5).alacak, tl("992.41"));
  EXPECT_EQ(f.satir(1)[18], "Personel Ödeneği");
  // The code is spread over four cells of the row and is compared joined, so the check holds the
  // digits and their order but not where they are split.
  EXPECT_EQ(f.satir(7)[12] + f.satir(7)[13] + f.satir(7)[14] + f.satir(7)[15], "01010301");
  EXPECT_EQ(t.borcButce, tl("1000"));
  EXPECT_EQ(t.kesinti, tl("7.59"));
}

TEST(DigerMasraflarHesabiTest, TheDefaultsTakeTheInstitutionalCode) {
  struct Durum {
    const char* kod;
    const char* parcalar;
  };
  // An empty code and one of blanks both fall back to 13013162, while a short one is kept and
  // filled up with spaces to eight characters.
  for (const Durum& d : {Durum{"", "13013162"}, Durum{"        ", "13013162"}, Durum{"12345678", "12345678"},
                         Durum{"1234", "1234    "}}) {
    Fis f;
    // Set before the call, so that the check below can tell a rate left alone from one that was
    // given a default.
    f.kdvOrani = QStringLiteral("18");
    Varsayilanlar(f, QString::fromLatin1(d.kod));
    const FisSatiri& s = f.satir(1);
    EXPECT_EQ(s[2] + s[3] + s[4] + s[5], QString::fromLatin1(d.parcalar)) << d.kod;
    EXPECT_EQ(s[7] + s[8] + s[9] + s[10], "09020100");
    EXPECT_EQ(f.kdvOrani, "18");  // the other rates stay
  }
  const Fis f = varsayilanFis();
  EXPECT_EQ(f.damgaOrani, "6");
  EXPECT_TRUE(f.butceGideri && f.yansitma);
  EXPECT_FALSE(f.tahakkukToplami || f.noktaVuruslu || f.kurumsalKodTam || f.sayistayVizesi);
  EXPECT_EQ(f.satir(3)[1], "602");
  EXPECT_EQ(f.satir(3)[2], "");  // the deduction lines carry no budget codes
  EXPECT_EQ(f.satir(5)[18], "Verile Gönderme Emri Hesabı");
  EXPECT_EQ(f.satir(6)[18], "TAHAKKUK TOPLAMLARI");
  EXPECT_EQ(f.satir(10)[1], "705");
}

// The first use fills only what is empty: a rate or a cell that holds a value keeps it; what
// is empty becomes the default.
TEST(DigerMasraflarHesabiTest, TheMissingDefaultsFillOnlyWhatIsEmpty) {
  // Filling a wholly empty voucher must give the same as the full defaults, compared as whole
  // vouchers. A default added to one of the two functions has to be added to the other.
  Fis bos;
  EksikVarsayilanlar(bos, QStringLiteral("13013162"));
  EXPECT_EQ(bos, varsayilanFis());

  // Rows 1 and 3 each get one cell beforehand. Their other cells must still be filled, so the
  // filling goes by cell and doesn't skip a row that already holds something.
  Fis f;
  f.damgaOrani = QStringLiteral("7,59");
  f.satir(1)[18] = QStringLiteral("Kırtasiye Gideri");
  f.satir(3)[1] = QStringLiteral("603");
  EksikVarsayilanlar(f, QStringLiteral("13013162"));
  EXPECT_EQ(f.damgaOrani, "7,59");
  EXPECT_EQ(f.satir(1)[18], "Kırtasiye Gideri");
  EXPECT_EQ(f.satir(1)[1], "702");
  EXPECT_EQ(f.satir(3)[1], "603");
  EXPECT_EQ(f.satir(3)[18], "Gelir Vergisi");
  EXPECT_TRUE(f.butceGideri && f.yansitma);
}

// Adds nothing to the fixture but a suite name of its own; these tests need its folder for the
// state file.
class DigerMasraflarDosyasiTest : public belgetest::BelgeTesti {};

TEST_F(DigerMasraflarDosyasiTest, TheFileKeepsEverythingButTheAmounts) {
  Fis f = varsayilanFis();
  f.alacakliAdi = QStringLiteral("Ayşe, Öztürk");  // a comma survives inside the quotes
  f.ekler[5] = QStringLiteral("Fatura");
  f.gelirOrani = QStringLiteral("20");
  f.noktaVuruslu = true;
  f.satir(2)[18] = QStringLiteral(" Yol ");
  f.fatura1 = tl("1180");
  // Fills the rows with amounts before the save; without it, the zero amounts checked after the
  // reading would prove nothing about the file.
  Hesapla(f);
  Text_Kayit(klasor(), 1, f);

  const QByteArray bayt = mvx::test::readBytes(yol(QStringLiteral("DNO1.dat")));
  // Each record ends in CR LF, the last one too, so counting the line ends counts the records.
  EXPECT_EQ(bayt.count("\r\n"), kKayitSayisi);
  EXPECT_TRUE(bayt.startsWith("\"Ayşe, Öztürk\"\r\n"));

  // Starts without the defaults, so the values checked below come from the file and not from the
  // voucher it was read into.
  Fis okunan;
  ASSERT_TRUE(Text_Oku(klasor(), 1, okunan));
  EXPECT_EQ(okunan.alacakliAdi, "Ayşe, Öztürk");
  EXPECT_EQ(okunan.ekler[5], "Fatura");
  EXPECT_EQ(okunan.gelirOrani, "20");
  EXPECT_TRUE(okunan.noktaVuruslu);
  EXPECT_TRUE(okunan.yansitma);
  EXPECT_EQ(okunan.satir(2)[18], "Yol");  // trimmed
  EXPECT_EQ(okunan.satir(12)[1], "600");
  for (const FisSatiri& s : okunan.satirlar) EXPECT_TRUE(s.borc.isZero() && s.alacak.isZero());
  EXPECT_TRUE(okunan.fatura1.isZero());  // the invoices are not kept
}

// Reading sets the fields in file order and stops where the records do, so the rest keep what the
// voucher held before. A file that doesn't exist is reported by the return value, not by an
// exception.
TEST_F(DigerMasraflarDosyasiTest, AShortFileFillsWhatItHolds) {
  mvx::test::writeBytes(yol(QStringLiteral("DNO1.dat")), "\"Ali\"\r\n\"123\"\r\n");
  Fis f = varsayilanFis();
  ASSERT_TRUE(Text_Oku(klasor(), 1, f));
  EXPECT_EQ(f.alacakliAdi, "Ali");
  EXPECT_EQ(f.vergiNo, "123");
  EXPECT_EQ(f.damgaOrani, "6");  // as it was
  EXPECT_FALSE(Text_Oku(klasor(), 2, f));
}

// Fields stand between double quotes in the file, so one inside a text would end its field early.
// The refusal has to come before the old file is touched, which the comparison of the bytes
// checks.
TEST_F(DigerMasraflarDosyasiTest, ADoubleQuoteIsRefusedAndTheFileKept) {
  Fis f = varsayilanFis();
  Text_Kayit(klasor(), 1, f);
  const QByteArray once = mvx::test::readBytes(yol(QStringLiteral("DNO1.dat")));
  f.neden1 = QStringLiteral("\"alıntı\"");
  try {
    Text_Kayit(klasor(), 1, f);
    FAIL();
  } catch (const IsHatasi& h) {
    EXPECT_TRUE(h.mesaj().contains("DNO1.dat")) << h.mesaj().toStdString();
  }
  EXPECT_EQ(mvx::test::readBytes(yol(QStringLiteral("DNO1.dat"))), once);
}

TEST_F(DigerMasraflarDosyasiTest, AControlCharacterInAFieldIsRefusedNamingItAndTheFileKept) {
  Fis f = varsayilanFis();
  Text_Kayit(klasor(), 1, f);
  const QByteArray once = mvx::test::readBytes(yol(QStringLiteral("DNO1.dat")));
  // A pasted line break in the creditor shifted every later record of the file.
  const struct Vaka {
    // Damages a single field of a copy of the good voucher, so each refusal can come from that
    // field only.
    std::function<void(Fis&)> boz;
    // The field's name as the message must give it. Attachments are counted from 1 there, so
    // ekler[2] is "3. ek", while a voucher row and its column keep the numbers the code uses.
    const char* alan;
  } vakalar[] = {
      {[](Fis& x) { x.alacakliAdi = QStringLiteral("AYŞE\r\nÖZ"); }, "Alacaklının adı"},
      {[](Fis& x) { x.ekler[2] = QStringLiteral("fatura\tsurεti"); }, "3. ek"},
      {[](Fis& x) { x.satir(4)[18] = QStringLiteral("Hesap\nadı"); }, "Fişin 4. satırının 18. sütunu"},
  };
  for (const Vaka& v : vakalar) {
    Fis bozuk = f;
    v.boz(bozuk);
    try {
      Text_Kayit(klasor(), 1, bozuk);
      // Doesn't end the test as FAIL would, so the remaining cases still run.
      ADD_FAILURE() << v.alan << " written";
    } catch (const IsHatasi& h) {
      // The message uses the same words, "satır sonu", for each case, the tab included.
      EXPECT_TRUE(h.mesaj().contains(QStringLiteral("DNO1.dat")) &&
                  h.mesaj().contains(QString::fromUtf8(v.alan) + QStringLiteral(" alanında satır sonu")))
          << h.mesaj().toStdString();
    }
    EXPECT_EQ(mvx::test::readBytes(yol(QStringLiteral("DNO1.dat"))), once) << v.alan;
  }
}

TEST_F(DigerMasraflarDosyasiTest, AFolderThatCannotBeWrittenIsNamed) {
  mvx::test::LockedFolder kilit(klasor());
  // Where the lock doesn't take hold the save would succeed, so the test is skipped instead of
  // failing for a reason outside the code.
  if (!kilit.active()) GTEST_SKIP() << "the folder cannot be locked here";
  try {
    Text_Kayit(klasor(), 1, varsayilanFis());
    FAIL();
  } catch (const IsHatasi& h) {
    EXPECT_TRUE(h.mesaj().contains("DNO1.dat")) << h.mesaj().toStdString();
  }
}

TEST_F(DigerMasraflarDosyasiTest, TheHeaderOfTheSideVouchersComesFromTheFile) {
  Fis f = varsayilanFis();
  f.neden1 = QStringLiteral("Tazminat");
  f.bankaAdi = QStringLiteral("ZİRAAT");
  Text_Kayit(klasor(), 1, f);
  // The date is handed in and comes back as the header's date, so the result doesn't depend on the
  // day the test runs.
  const QDate bugun(2026, 6, 12);
  const Baslik b = BaslikOku(klasor(), 1, bugun);
  EXPECT_EQ(b.tarih, bugun);
  EXPECT_EQ(b.neden1, "Tazminat");
  EXPECT_EQ(b.bankaAdi, "ZİRAAT");
  // No file was saved for number 7; the header then comes back with empty texts instead of an
  // error.
  EXPECT_EQ(BaslikOku(klasor(), 7, bugun).neden1, "");
}

class DigerMasraflarBaskisiTest : public belgetest::BelgeTesti {};

TEST_F(DigerMasraflarBaskisiTest, ThePaymentOrderOfTheWorkedCase) {
  // Written before the document is built for this period; the unit code 777 is looked for on the
  // page below.
  sabitAyarla({{"Sb_SaymanlikKodu", "123456"}, {"Sb_Kurum_Saymanlik_Adi", "ÇANKAYA MAL MÜDÜRLÜĞÜ"},
         {"Sb_KurumsalKod", "13013162"}, {"Sb_BirimKodu", "777"}, {"Sb_BagliOlduguKurum", "MİLLİ EĞİTİM BAKANLIĞI"},
         {"Sb_BirimAdi", "ATATÜRK ANADOLU LİSESİ"}});
  // The records go by position: 1 to 4 are the roles, 5 to 8 the names, 9 to 12 the titles and 13
  // the note. The third signatory is thus made of records 3, 7 and 11, and the empty texts keep
  // the second one's place.
  imzaDosyasi({"Düzenleyen", " ", "Harcama Yetkilisi", "Muhasebe Yetkilisi", "Ali KAYA", "", "Şükrü GÜNEŞ",
               "İlknur DOĞAN", "Memur", "", "Okul Müdürü", "Sayman", "Ekler: fatura aslı"});
  Fis f = varsayilanFis();
  f.tarih = QDate(2026, 6, 12);
  f.alacakliAdi = QStringLiteral("AYŞE ÖZTÜRK");
  f.vergiNo = QStringLiteral("12345678901");
  f.neden1 = QStringLiteral("İlaç bedeli");
  f.ekler[0] = QStringLiteral("1 adet fatura");
  f.fatura1 = tl("1180");
  f.kdvOrani = QStringLiteral("18");
  f.damgaOrani = QStringLiteral("7,59");
  f.gelirOrani = QStringLiteral("20");
  // Must come before Belgesi, which takes both the computed rows and these totals.
  const Toplamlar t = Hesapla(f);
  OdemeEmri::ArNakitFisi2004 r(Belgesi(durum().donem, f, t, QStringLiteral("TL"), QStringLiteral("Krş")));
  r.run();
  mvx::test::BelgeyiDenetle(r);
  const rpt::Document& d = r.document();
  ASSERT_EQ(d.count(), 1);
  const rpt::Page& p = d.page(0);
  // The rows with an amount print, packed: 1, 3, 4, 5, 7, 9, 10, 11, 12 (the second invoice, its
  // reflection and the accrual total line have none).
  EXPECT_EQ(p.text(QStringLiteral("Field1")), "702");
  EXPECT_EQ(p.text(QStringLiteral("Field16")), "1.180,00");
  EXPECT_EQ(p.text(QStringLiteral("Field19")), "602");     // line 2 is row 3
  EXPECT_EQ(p.text(QStringLiteral("Field71")), "936,41");  // line 4 is row 5, its credit
  EXPECT_EQ(p.text(QStringLiteral("Field73")), "700");     // line 5 is row 7
  EXPECT_EQ(p.text(QStringLiteral("Field145")), "600");    // line 9 is row 12
  EXPECT_EQ(p.text(QStringLiteral("Field163")), "");       // line 10: nothing
  EXPECT_EQ(p.text(QStringLiteral("fldToplamBorc")), "2.603,59");
  EXPECT_EQ(p.text(QStringLiteral("fldTahakkukEden")), "1.180,00");
  EXPECT_EQ(p.text(QStringLiteral("fldKesintiToplami")), "243,59");
  EXPECT_EQ(p.text(QStringLiteral("fldOdenmesiGereken")), "936,41");
  // The net 936,41 in words, lira and kuruş apart, each followed by the unit text that was handed
  // to Belgesi.
  EXPECT_EQ(p.text(QStringLiteral("fldYaziIleEleGecen")), "#DOKUZYÜZOTUZALTI#TL#KIRKBİR#Krş");
  EXPECT_EQ(p.text(QStringLiteral("fldItaAmiriAdi")), "Şükrü GÜNEŞ");
  EXPECT_EQ(p.text(QStringLiteral("fldAciklama")), "Ekler: fatura aslı");
  // Asks whether the field is on the page at all, which an empty text wouldn't tell.
  EXPECT_FALSE(p.has(QStringLiteral("fldKurumKodu3")));  // the short institutional code
  EXPECT_EQ(p.text(QStringLiteral("fldBirimKodu")), "777");
  EXPECT_EQ(rpt::numbersNotFitting(d), QStringList());
  // Stands before the comparison with the stored page, so the files are there to look at when that
  // comparison fails.
  belgetest::disaAktar(d, QStringLiteral("ArNakitFisi2004"));
  // Compares the dump of the whole document, so a change in a field not named above shows up here
  // as well.
  const rpt::GoldenResult g =
      rpt::compareGolden(d.dump(), QStringLiteral(MVX_TEST_DATA_DIR "/golden/ArNakitFisi2004.txt"));
  EXPECT_TRUE(g.ok) << g.message.toStdString();
}

// The longest amounts an expense voucher reaches print whole, in figures and in words, beside the
// longest real institution's and creditor's names, at the form's sizes (the run's check holds every
// text to 6 points).
TEST_F(DigerMasraflarBaskisiTest, TheLongestAmountsPrintWhole) {
  struct Durum {
    const char *fatura, *rakamla, *yaziyla;
  };
  // The expected texts are of the gross amount, which equals the invoice, so they don't depend on
  // the tax rates set below.
  for (const Durum& d : {Durum{"999999.99", "999.999,99", "#DOKUZYÜZDOKSANDOKUZBİNDOKUZYÜZDOKSANDOKUZ#TL#DOKSANDOKUZ#Krş"},
                         Durum{"777777.77", "777.777,77", "#YEDİYÜZYETMİŞYEDİBİNYEDİYÜZYETMİŞYEDİ#TL#YETMİŞYEDİ#Krş"}}) {
    const char* fatura = d.fatura;
    Fis f = varsayilanFis();
    f.fatura1 = tl(fatura);
    f.kdvOrani = QStringLiteral("18");
    f.damgaOrani = QStringLiteral("7,59");
    f.gelirOrani = QStringLiteral("20");
    // The long texts have to be taken inside the running test: the call also records that test,
    // which turns on the further check described in UzunMetinler.h.
    f.alacakliAdi = mvx::test::EnUzunAdSoyad();
    const Toplamlar t = Hesapla(f);
    OdemeEmri::Belge b = Belgesi(durum().donem, f, t, QStringLiteral("TL"), QStringLiteral("Krş"));
    // Set on the finished document, so the long name replaces whatever the constants gave for both
    // the institution and the unit.
    b.kurum.kurumAdi = b.kurum.birimAdi = mvx::test::EnUzunKurumAdi();
    // The compensation, overtime and accounting office's vouchers print the same head and lines in
    // their own designs.
    const auto digeri = [&](rpt::Report&& r) {
      // The parameter is a reference to the common base, so one block serves designs of different
      // types, and as an rvalue reference it takes the temporaries passed below.
      r.run();
      mvx::test::BelgeyiDenetle(r);
      EXPECT_EQ(rpt::textsOverprinting(r.document()), QStringList()) << r.name().toStdString();
    };
    digeri(OdemeEmri::ArTzmNakitFisi(b));
    digeri(OdemeEmri::ArFazlaMesaiNakitFisi(b));
    digeri(SaymanlikFisi::ArSaymanlikIslemFisi(b));
    // The document is moved only here, after the other three designs were made from it; moved
    // earlier, they would be built from what the move left behind.
    OdemeEmri::ArNakitFisi2004 r(std::move(b));
    r.run();
    mvx::test::BelgeyiDenetle(r);
    EXPECT_EQ(rpt::textsOverprinting(r.document()), QStringList()) << fatura;
    const rpt::Page& p = r.document().page(0);
    EXPECT_EQ(p.text(QStringLiteral("fldTahakkukEden")), QString::fromUtf8(d.rakamla));
    // This is the gross amount in words, where the worked case checks the net.
    EXPECT_EQ(p.text(QStringLiteral("fldYaziIleBrut")), QString::fromUtf8(d.yaziyla));
    EXPECT_EQ(rpt::numbersNotFitting(r.document()), QStringList()) << fatura;
    EXPECT_EQ(rpt::textsNotFitting(r.document()), QStringList()) << fatura;
  }
}

// Three options differ from the defaults at once. The page is then on Letter paper, shows the
// fourth institutional code label and leaves out the unit code, which the worked case prints, and
// the budget total.
TEST_F(DigerMasraflarBaskisiTest, OptionsOfThePrint) {
  Fis f = varsayilanFis();
  f.kurumsalKodTam = true;
  f.butceGideri = false;
  f.noktaVuruslu = true;
  f.fatura1 = tl("100");
  const Toplamlar t = Hesapla(f);
  OdemeEmri::ArNakitFisi2004 r(Belgesi(durum().donem, f, t, QStringLiteral("TL"), QStringLiteral("Kr")));
  r.run();
  const rpt::Page& p = r.document().page(0);
  EXPECT_EQ(p.paperSize, rpt::Letter);
  EXPECT_TRUE(p.has(QStringLiteral("lblKurumKodu4")));
  EXPECT_FALSE(p.has(QStringLiteral("fldBirimKodu")));
  EXPECT_FALSE(p.has(QStringLiteral("fldBGideriToplamBorc")));
  // The unit label is the text passed to Belgesi, "Kr" here and "Krş" in the worked case, so it
  // isn't fixed in the design.
  EXPECT_EQ(p.text(QStringLiteral("lblKr1")), "Kr");
  // Without the signatories' file the designed texts stay.
  EXPECT_EQ(p.text(QStringLiteral("lblOnayRol1")), "Düzenleyen");
  EXPECT_EQ(p.text(QStringLiteral("fldOnay4")), "Muhasebe Yetkilisi");
}

}  // namespace digermasraflar_testleri
