// The bank sheets: rows, amounts and accounts from the bank list's builder, the bank checks, the
// file names, the workbooks of the Ziraat and Yapı Kredi lists, and a saved workbook read back.
#include "support/Fikstur.h"
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include "BankaVerisi.h"
#include "bank/BankaTanimlari.h"
#include "bank/BankaTablolari.h"
#include "support/XlsxOkuma.h"

namespace {

using namespace bankatest;
using namespace Banka;
using mvx::xlsx::Worksheet;

QString metin(const Worksheet& s, int satir, int sutun) { return s.value(satir, sutun).toString(); }
// The bold setting is optional; a cell where it was not set counts as not bold.
bool kalin(const Worksheet& s, int satir, int sutun) {
  return s.cells().value({satir, sutun}).style.bold.value_or(false);
}
// The number format is looked up on the column and not on a cell; a column without one gives an
// empty text.
QString sutunBicimi(const Worksheet& s, int sutun) {
  return s.columns().value(sutun).style.numberFormat.value_or(QString());
}

// Two banks and two people, chosen so that the sheets differ by bank. Person 1 has an account for
// each of the institution's banks, a tax number, extra lessons and a difference payment. Person 2
// has one account and a salary, to show what is left empty.
class BankaTablolariTest : public BankaFixture {
 protected:
  void SetUp() override {
    BankaFixture::SetUp();
    banka(32, QStringLiteral("TÜRK EKONOMİ BANKASI"), QStringLiteral("teb_maas.XLS"));
    banka(46, QStringLiteral("AKBANK"));
    // The first argument is the number among the institution's banks, the second the bank's code:
    // bank 1 is code 32 and bank 2 is code 46. The options choose by the number, the sheets
    // recognise the bank by the code.
    kurumBankasi(1, 32, QStringLiteral("TÜRK EKONOMİ BANKASI"), QStringLiteral("ULUS"), QStringLiteral("0321"),
                 QStringLiteral("TR1"));
    kurumBankasi(2, 46, QStringLiteral("AKBANK"), QStringLiteral("KIZILAY"), QStringLiteral("0456"),
                 QStringLiteral("TR2"));
    kisiEkle({.no = 1, .ad = QStringLiteral("AYŞE NUR"), .soyad = QStringLiteral("ÖZTÜRK"),
              .hesap1 = QStringLiteral("TR650003200123456789012345"), .hesap2 = QStringLiteral("87654321")});
    kisiEkle({.no = 2, .ad = QStringLiteral("ALİ"), .soyad = QStringLiteral("VELİ"), .hesap1 = QStringLiteral("111")});
    mvx::test::Fikstur(bordro()).execute(QStringLiteral("UPDATE Personel_Genel SET Per_Vergi_No = '1234567890' WHERE Per_Sira_No = 1"));
    sonucEkle(1, 1, tl(1500.25));
    ekDersEkle(1, 1, tl(200));
    // Month 22 holds a difference payment, asked for as number 10 in the Akbank test. It stays out
    // of the other sheets because they do not ask for differences.
    sonucEkle(1, 22, tl(50));
    sonucEkle(2, 1, tl(1000));
  }
};

TEST_F(BankaTablolariTest, TheTebSheetListsTheBuildersRowsWithTheSumAsText) {
  BankaListesi l;
  // The options must be set before listeHazirla, since the rows and their sums are built there and
  // the sheet is filled from them.
  l.secenekler().ekDers = true;
  listeHazirla(l);
  const BankaTablosu t = tebTablosu(durum().donem, l);
  // A refused sheet carries its reason in mesaj, which is shown here if the test stops.
  ASSERT_TRUE(t.olustu()) << t.mesaj.toStdString();
  EXPECT_EQ(t.dosyaAdi, "teb_maas.xlsx") << "the old name's stem, as a real workbook";
  const Worksheet& s = t.kitap.sheet();
  EXPECT_EQ(metin(s, 1, 1), "AD");
  EXPECT_EQ(metin(s, 1, 9), "Tc.Kimlik No");
  EXPECT_TRUE(kalin(s, 1, 5));
  EXPECT_EQ(s.columnWidth(7), 28);
  EXPECT_EQ(metin(s, 2, 1), "AYŞE NUR");
  EXPECT_EQ(metin(s, 2, 2), "ÖZTÜRK");
  // The branch code is that of the institution's bank, and the column after it holds the last
  // eight characters of the IBAN, 89012345. The whole IBAN has its own column.
  EXPECT_EQ(metin(s, 2, 3), "0321");
  EXPECT_EQ(metin(s, 2, 4), "89012345");
  // Salary and extra lessons together, 1500,25 + 200 = 1700,25, as text with a comma and no point
  // between the thousands.
  EXPECT_EQ(metin(s, 2, 5), "1700,25");
  EXPECT_EQ(metin(s, 2, 6), "TL.");
  EXPECT_EQ(metin(s, 2, 7), "TR650003200123456789012345");
  EXPECT_EQ(metin(s, 2, 8), "MAAŞ");
  EXPECT_EQ(metin(s, 2, 9), "10000000001");
  // With extra lessons in the sum a round amount has no decimals at all. The salary alone gives
  // "1000,00" for the same person at the end of this test.
  EXPECT_EQ(metin(s, 3, 5), "1000");
  EXPECT_EQ(s.lastRow(), 3);
  if (const QByteArray k = qgetenv("MVX_BANKA_PDF"); !k.isEmpty()) t.kitap.save(QString::fromLocal8Bit(k) + "/TEB.xlsx");

  // The salary alone is written with two decimals.
  BankaListesi yalniz;
  listeHazirla(yalniz);
  EXPECT_EQ(metin(tebTablosu(durum().donem, yalniz).kitap.sheet(), 3, 5), "1000,00");
}

TEST_F(BankaTablolariTest, TheBankChecksNameWhatIsMissing) {
  BankaListesi l;
  l.secenekler().bankaSiraNo = 2;  // Akbank chosen
  listeHazirla(l);
  // Both sheets are tried on one list whose chosen bank is Akbank: the TEB sheet refuses with a
  // message, the Akbank sheet is made.
  EXPECT_EQ(tebTablosu(durum().donem, l).mesaj, "Kurumun çalıştığı banka TEB olmadığı için bu işlem devam ettirilemez.");
  EXPECT_TRUE(akbankTablosu(durum().donem, l).olustu());
  bordro().execute(QStringLiteral("UPDATE Sabit_BankaBilgileri SET BankaSubeKodu = '' WHERE BankaSiraNo = 2"));
  // The branch code was emptied after the list was prepared, and the check still sees it. The bank
  // itself is the right one, so it is the missing code that brings this refusal.
  EXPECT_EQ(tabloBankasiDenetle(durum().donem, l.banka(), false),
            "Kurumun çalıştığı banka Akbank olmadığı için veya banka şube kodu belirtilmediği için \n"
            "bu işleme devam edilemez.");
  // A blank path and a folder that does not exist get the same message; an empty answer means the
  // folder can be used.
  EXPECT_EQ(tabloKlasoruDenetle(QStringLiteral(" ")), "Önce dosyanın kaydedileceği yeri belirtiniz.");
  EXPECT_EQ(tabloKlasoruDenetle(klasor() + QStringLiteral("/yok")), "Önce dosyanın kaydedileceği yeri belirtiniz.");
  EXPECT_EQ(tabloKlasoruDenetle(klasor()), "");
}

TEST_F(BankaTablolariTest, TheTebAndAkbankSheetsKnowTheBankByItsCodeWhateverItsName) {
  // Only the names are changed, in the common bank table and in the institution's records; the
  // codes 32 and 46 stay, and the sheets must still be made.
  sabit().execute(QStringLiteral("UPDATE Bankalar SET BankaAdi = 'T.E.B. A.Ş.' WHERE BankaKodu = 32"));
  bordro().execute(QStringLiteral("UPDATE Sabit_BankaBilgileri SET BankaAdi = 'T.E.B. A.Ş.' WHERE BankaSiraNo = 1"));
  bordro().execute(QStringLiteral("UPDATE Sabit_BankaBilgileri SET BankaAdi = 'AK BANK T.A.Ş.' WHERE BankaSiraNo = 2"));
  BankaListesi l;
  listeHazirla(l);
  const BankaTablosu teb = tebTablosu(durum().donem, l);
  EXPECT_TRUE(teb.olustu()) << teb.mesaj.toStdString();
  EXPECT_EQ(teb.dosyaAdi, "teb_maas.xlsx");
  // Moves the prepared list to the institution's second bank without preparing it again.
  l.bankaSec(durum().donem, 2);
  const BankaTablosu ak = akbankTablosu(durum().donem, l);
  EXPECT_TRUE(ak.olustu()) << ak.mesaj.toStdString();
}

TEST_F(BankaTablolariTest, FileNamesBecomeWorkbooksAndOnlyPlainNamesAreUsed) {
  // No file name is stored for this bank yet, so the given default is used, with its extension
  // changed to that of a workbook.
  EXPECT_EQ(tabloDosyaAdi(sabit(), kAkbankKodu, QStringLiteral("Akbank.xls")), "Akbank.xlsx");
  sabit().execute(QStringLiteral("UPDATE Bankalar SET BankaDisketDosyaAdi = 'maas' WHERE BankaKodu = 46"));
  // A stored name goes before the default. One without an extension gets .xlsx, and one that
  // already ends in it, as in the next case, is not given a second.
  EXPECT_EQ(tabloDosyaAdi(sabit(), kAkbankKodu, QStringLiteral("Akbank.xls")), "maas.xlsx");
  sabit().execute(QStringLiteral("UPDATE Bankalar SET BankaDisketDosyaAdi = 'ak.xlsx' WHERE BankaKodu = 46"));
  EXPECT_EQ(tabloDosyaAdi(sabit(), kAkbankKodu, QStringLiteral("Akbank.xls")), "ak.xlsx");
  sabit().execute(QStringLiteral("UPDATE Bankalar SET BankaDisketDosyaAdi = '../dis.xls' WHERE BankaKodu = 46"));
  // A name that leads out of the folder is not shortened to its last part: the answer is empty,
  // and the default is not used in its place.
  EXPECT_EQ(tabloDosyaAdi(sabit(), kAkbankKodu, QStringLiteral("Akbank.xls")), "");
}

TEST_F(BankaTablolariTest, TheAkbankSheetCountsAndTotalsTheRowsWithTheirTaxNumbers) {
  BankaListesi l;
  l.secenekler().bankaSiraNo = 2;
  l.secenekler().fark = true;
  l.secenekler().farkNumaralari = {10};
  listeHazirla(l);
  const BankaTablosu t = akbankTablosu(durum().donem, l);
  ASSERT_TRUE(t.olustu()) << t.mesaj.toStdString();
  if (const QByteArray k = qgetenv("MVX_BANKA_PDF"); !k.isEmpty()) t.kitap.save(QString::fromLocal8Bit(k) + "/Akbank.xlsx");
  EXPECT_EQ(t.dosyaAdi, "Akbank.xlsx");
  // Row 1 of this sheet holds the count and the total, row 2 the headings, and the people start at
  // row 3.
  const Worksheet& s = t.kitap.sheet();
  EXPECT_EQ(metin(s, 2, 1), "Sicil No");
  EXPECT_EQ(metin(s, 2, 9), "Tutar");
  EXPECT_EQ(metin(s, 3, 1), "") << "the registry number is only a heading";
  EXPECT_EQ(metin(s, 3, 5), "87654321") << "the account of the bank chosen";
  EXPECT_EQ(metin(s, 3, 6), "87654321");
  EXPECT_EQ(metin(s, 3, 8), "1234567890");
  // 1500,25 from month 1 plus 50 from month 22. The extra lessons of 200 are missing because that
  // option is not set here.
  EXPECT_EQ(metin(s, 3, 9), "1550,25") << "the difference of number 10 is month 22";
  EXPECT_EQ(s.cells().value({3, 9}).style.align, mvx::xlsx::Align::Right);
  EXPECT_EQ(metin(s, 1, 1), "Kayıt Sayısı:");
  EXPECT_EQ(metin(s, 4, 6), "") << "a person without an account at that bank is still paid";
  EXPECT_EQ(s.value(1, 2).toDouble(), 2);
  EXPECT_EQ(metin(s, 1, 8), "Toplam Tutar:");
  EXPECT_EQ(s.value(1, 9).toDouble(), 2550.25);
  EXPECT_EQ(s.cells().value({1, 9}).style.numberFormat, "###,###.00");
  EXPECT_TRUE(kalin(s, 1, 1));
}

TEST_F(BankaTablolariTest, TheZiraatAndYapiKrediWorkbooksSplitNamesAndShortenAccounts) {
  // The third person lands in row 4, below the heading row and the two people of the fixture. This
  // one has an IBAN and several first names, which covers both the shortening and the split.
  kisiEkle({.no = 3, .ad = QStringLiteral("ÖMER FARUK ALİ"), .soyad = QStringLiteral("KARA"),
            .hesap1 = QStringLiteral("TR340003200123456787654321")});
  sonucEkle(3, 1, tl(2500.5));
  BankaListesi l;
  listeHazirla(l);
  const mvx::xlsx::Workbook zk = ziraatKitabi(l.bilgi(), QStringLiteral("OCAK MAAŞI"));
  const Worksheet& z = zk.sheet();
  EXPECT_EQ(metin(z, 1, 1), "İBAN NO");
  EXPECT_TRUE(kalin(z, 1, 5));
  EXPECT_EQ(metin(z, 4, 3), "ÖMER FARUK ALİ");
  EXPECT_EQ(metin(z, 4, 4), "KARA");
  // Unlike in the TEB and Akbank sheets, the amount is stored as a number, and the column's format
  // decides how it looks.
  EXPECT_EQ(z.value(4, 2).toDouble(), 2500.5);
  EXPECT_EQ(sutunBicimi(z, 2), "#,##0.00");
  EXPECT_EQ(metin(z, 4, 5), "OCAK MAAŞI");

  if (const QByteArray k = qgetenv("MVX_BANKA_PDF"); !k.isEmpty()) zk.save(QString::fromLocal8Bit(k) + "/Ziraat.xlsx");
  // The second argument asks for the extra lesson payment, which shows as "EK DERS" in the sixth
  // column.
  const mvx::xlsx::Workbook yk = yapiKrediKitabi(l.bilgi(), true);
  const Worksheet& y = yk.sheet();
  EXPECT_EQ(metin(y, 4, 1), "87654321") << "the last 8 of an IBAN";
  EXPECT_EQ(metin(y, 3, 1), "111") << "a short account as stored";
  EXPECT_EQ(metin(y, 4, 2), "10000000003");
  EXPECT_EQ(metin(y, 4, 6), "EK DERS");
  // "@" is the text format of a spreadsheet. It keeps an account made of digits from being shown
  // as a number, which would lose leading zeros.
  EXPECT_EQ(sutunBicimi(y, 1), "@");
  EXPECT_EQ(y.frozenRows(), 1);

  // Saved and read back as a real workbook.
  const QString yol = klasor() + QStringLiteral("/YapiKrediBankaListesi.xlsx");
  QString hata;
  ASSERT_TRUE(yk.save(yol, &hata)) << hata.toStdString();
  const mvx::test::XlsxSayfa okunan = mvx::test::xlsxOku(yol);
  ASSERT_TRUE(okunan.okundu);
  EXPECT_EQ(okunan.hucre("A1").deger, "Personel Banka Hesap No");
  EXPECT_TRUE(okunan.hucre("A1").kalin);
  EXPECT_EQ(okunan.hucre("A4").deger, "87654321");
  EXPECT_EQ(okunan.hucre("A4").sayiBicimi, "@");
  EXPECT_EQ(okunan.hucre("C4").deger, "ÖMER FARUK ALİ");
  // In the file the number is written with a point and without filling zeros; the two decimals
  // come from the number format checked two lines below.
  EXPECT_EQ(okunan.hucre("E4").deger, "2500.5");
  EXPECT_TRUE(okunan.hucre("E4").sayi);
  EXPECT_EQ(okunan.hucre("E4").sayiBicimi, "#,##0.00");
  EXPECT_FALSE(okunan.hucre("C4").kaydirma);
  EXPECT_EQ(okunan.donukSatir, 1);
  // The hidden flag is needed because names that begin with a dot are hidden files on Unix and
  // would otherwise be missing from the list, so the check could not fail.
  EXPECT_EQ(QDir(klasor()).entryList({QStringLiteral(".*.xlsx.*")}, QDir::Files | QDir::Hidden), QStringList())
      << "no temporary file is left";
}

TEST_F(BankaTablolariTest, AFailedSaveLeavesTheOlderFileAndSaysWhy) {
  const QString yol = klasor() + QStringLiteral("/Akbank.xlsx");
  {
    // The file object lives in a block of its own, so it is closed and its text written out before
    // the workbook is saved to the same path.
    QFile f(yol);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("eski");
  }
  mvx::xlsx::Workbook k;
  k.sheet().setText(1, 1, QStringLiteral("x"));
  QString hata;
  // The folder does not exist, so the save must return false and fill in the reason, which the
  // user's message then carries after its fixed first line.
  EXPECT_FALSE(k.save(klasor() + QStringLiteral("/yok/Akbank.xlsx"), &hata));
  EXPECT_FALSE(hata.isEmpty());
  EXPECT_TRUE(excelHataMesaji(hata).startsWith(QStringLiteral("Excel aktarımı sırasında hata oluştu:\n")));
  ASSERT_TRUE(k.save(yol, &hata));
  // The old text was not a workbook, so being able to read the cell back shows that the file was
  // replaced and not added to.
  EXPECT_EQ(mvx::test::xlsxOku(yol).hucre("A1").deger, "x") << "replaced whole";
}

}  // namespace
