// The bank sheets: rows, amounts and accounts from the bank list's builder, the bank checks, the
// file names, the workbooks of the Ziraat and Yapı Kredi lists, and a saved workbook read back.
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include "BankaVerisi.h"
#include "XlsxOku.h"
#include "bank/BankaListesiIslemleri.h"
#include "bank/BankaTablolari.h"

namespace {

using namespace bankatest;
using namespace Banka;

class BankaTablolariTest : public BankaFixture {
 protected:
  void SetUp() override {
    BankaFixture::SetUp();
    banka(32, QStringLiteral("TÜRK EKONOMİ BANKASI"), QStringLiteral("teb_maas.XLS"));
    banka(46, QStringLiteral("AKBANK"));
    kurumBankasi(1, 32, QStringLiteral("TÜRK EKONOMİ BANKASI"), QStringLiteral("ULUS"), QStringLiteral("0321"),
                 QStringLiteral("TR1"));
    kurumBankasi(2, 46, QStringLiteral("AKBANK"), QStringLiteral("KIZILAY"), QStringLiteral("0456"),
                 QStringLiteral("TR2"));
    kisiEkle({.no = 1, .ad = QStringLiteral("AYŞE NUR"), .soyad = QStringLiteral("ÖZTÜRK"),
              .hesap1 = QStringLiteral("TR320001000123456789012345"), .hesap2 = QStringLiteral("87654321")});
    kisiEkle({.no = 2, .ad = QStringLiteral("ALİ"), .soyad = QStringLiteral("VELİ"), .hesap1 = QStringLiteral("111")});
    bordro().execute(QStringLiteral("UPDATE Personel_Genel SET Per_Vergi_No = '1234567890' WHERE Per_Sira_No = 1"));
    sonucEkle(1, 1, tl(1500.25));
    ekDersEkle(1, 1, tl(200));
    sonucEkle(1, 22, tl(50));
    sonucEkle(2, 1, tl(1000));
  }
};

TEST_F(BankaTablolariTest, TheTebSheetListsTheBuildersRowsWithTheSumAsText) {
  BankaListesi l;
  l.secenekler().ekDers = true;
  listeHazirla(l);
  const BankaTablosu t = tebTablosu(durum().donem, l);
  ASSERT_TRUE(t.olustu()) << t.mesaj.toStdString();
  EXPECT_EQ(t.dosyaAdi, "teb_maas.xlsx") << "the old name's stem, as a real workbook";
  const CalismaSayfasi& s = t.sayfa;
  EXPECT_EQ(s.metinDegeri(1, 1), "AD");
  EXPECT_EQ(s.metinDegeri(1, 9), "Tc.Kimlik No");
  EXPECT_TRUE(s.hucre(1, 5).kalin);
  EXPECT_EQ(s.sutun(7).genislik, 28);
  EXPECT_EQ(s.metinDegeri(2, 1), "AYŞE NUR");
  EXPECT_EQ(s.metinDegeri(2, 2), "ÖZTÜRK");
  EXPECT_EQ(s.metinDegeri(2, 3), "0321");
  EXPECT_EQ(s.metinDegeri(2, 4), "89012345");
  EXPECT_EQ(s.metinDegeri(2, 5), "1700,25");
  EXPECT_EQ(s.metinDegeri(2, 6), "TL.");
  EXPECT_EQ(s.metinDegeri(2, 7), "TR320001000123456789012345");
  EXPECT_EQ(s.metinDegeri(2, 8), "MAAŞ");
  EXPECT_EQ(s.metinDegeri(2, 9), "10000000001");
  EXPECT_EQ(s.metinDegeri(3, 5), "1000");
  EXPECT_EQ(s.sonSatir(), 3);
  if (const QByteArray k = qgetenv("MVX_BANKA_PDF"); !k.isEmpty()) s.kaydet(QString::fromLocal8Bit(k) + "/TEB.xlsx");

  // The salary alone is written with two decimals.
  BankaListesi yalniz;
  listeHazirla(yalniz);
  EXPECT_EQ(tebTablosu(durum().donem, yalniz).sayfa.metinDegeri(3, 5), "1000,00");
}

TEST_F(BankaTablolariTest, TheBankChecksNameWhatIsMissing) {
  BankaListesi l;
  l.secenekler().bankaSiraNo = 2;  // Akbank chosen
  listeHazirla(l);
  EXPECT_EQ(tebTablosu(durum().donem, l).mesaj, "Kurumun çalıştığı banka TEB olmadığı için bu işlem devam ettirilemez.");
  EXPECT_TRUE(akbankTablosu(durum().donem, l).olustu());
  bordro().execute(QStringLiteral("UPDATE Sabit_BankaBilgileri SET BankaSubeKodu = '' WHERE BankaSiraNo = 2"));
  EXPECT_EQ(tabloBankasiDenetle(durum().donem, l.banka(), false),
            "Kurumun çalıştığı banka Akbank olmadığı için veya banka şube kodu belirtilmediği için \n"
            "bu işleme devam edilemez.");
  EXPECT_EQ(tabloKlasoruDenetle(QStringLiteral(" ")), "Önce dosyanın kaydedileceği yeri belirtiniz.");
  EXPECT_EQ(tabloKlasoruDenetle(klasor() + QStringLiteral("/yok")), "Önce dosyanın kaydedileceği yeri belirtiniz.");
  EXPECT_EQ(tabloKlasoruDenetle(klasor()), "");
}

TEST_F(BankaTablolariTest, FileNamesBecomeWorkbooksAndOnlyPlainNamesAreUsed) {
  EXPECT_EQ(tabloDosyaAdi(sabit(), &akbank, QStringLiteral("Akbank.xls")), "Akbank.xlsx");
  sabit().execute(QStringLiteral("UPDATE Bankalar SET BankaDisketDosyaAdi = 'maas' WHERE BankaKodu = 46"));
  EXPECT_EQ(tabloDosyaAdi(sabit(), &akbank, QStringLiteral("Akbank.xls")), "maas.xlsx");
  sabit().execute(QStringLiteral("UPDATE Bankalar SET BankaDisketDosyaAdi = 'ak.xlsx' WHERE BankaKodu = 46"));
  EXPECT_EQ(tabloDosyaAdi(sabit(), &akbank, QStringLiteral("Akbank.xls")), "ak.xlsx");
  sabit().execute(QStringLiteral("UPDATE Bankalar SET BankaDisketDosyaAdi = '../dis.xls' WHERE BankaKodu = 46"));
  EXPECT_EQ(tabloDosyaAdi(sabit(), &akbank, QStringLiteral("Akbank.xls")), "");
}

TEST_F(BankaTablolariTest, TheAkbankSheetCountsAndTotalsTheRowsWithTheirTaxNumbers) {
  BankaListesi l;
  l.secenekler().bankaSiraNo = 2;
  l.secenekler().fark = true;
  l.secenekler().farkNumaralari = {10};
  listeHazirla(l);
  const BankaTablosu t = akbankTablosu(durum().donem, l);
  ASSERT_TRUE(t.olustu()) << t.mesaj.toStdString();
  if (const QByteArray k = qgetenv("MVX_BANKA_PDF"); !k.isEmpty()) t.sayfa.kaydet(QString::fromLocal8Bit(k) + "/Akbank.xlsx");
  EXPECT_EQ(t.dosyaAdi, "Akbank.xlsx");
  const CalismaSayfasi& s = t.sayfa;
  EXPECT_EQ(s.metinDegeri(2, 1), "Sicil No");
  EXPECT_EQ(s.metinDegeri(2, 9), "Tutar");
  EXPECT_EQ(s.metinDegeri(3, 1), "") << "the registry number is only a heading";
  EXPECT_EQ(s.metinDegeri(3, 5), "87654321") << "the account of the bank chosen";
  EXPECT_EQ(s.metinDegeri(3, 6), "87654321");
  EXPECT_EQ(s.metinDegeri(3, 8), "1234567890");
  EXPECT_EQ(s.metinDegeri(3, 9), "1550,25") << "the difference of number 10 is month 22";
  EXPECT_EQ(s.hucre(3, 9).hiza, Hiza::Sag);
  EXPECT_EQ(s.metinDegeri(1, 1), "Kayıt Sayısı:");
  EXPECT_EQ(s.metinDegeri(4, 6), "") << "a person without an account at that bank is still paid";
  EXPECT_EQ(s.deger(1, 2).toDouble(), 2);
  EXPECT_EQ(s.metinDegeri(1, 8), "Toplam Tutar:");
  EXPECT_EQ(s.deger(1, 9).toDouble(), 2550.25);
  EXPECT_EQ(s.hucre(1, 9).bicim, "###,###.00");
  EXPECT_TRUE(s.hucre(1, 1).kalin);
}

TEST_F(BankaTablolariTest, TheZiraatAndYapiKrediWorkbooksSplitNamesAndShortenAccounts) {
  kisiEkle({.no = 3, .ad = QStringLiteral("ÖMER FARUK ALİ"), .soyad = QStringLiteral("KARA"),
            .hesap1 = QStringLiteral("TR990001000123456787654321")});
  sonucEkle(3, 1, tl(2500.5));
  BankaListesi l;
  listeHazirla(l);
  const CalismaSayfasi z = ziraatKitabi(l.bilgi(), QStringLiteral("OCAK MAAŞI"));
  EXPECT_EQ(z.metinDegeri(1, 1), "İBAN NO");
  EXPECT_TRUE(z.hucre(1, 5).kalin);
  EXPECT_EQ(z.metinDegeri(4, 3), "ÖMER FARUK ALİ");
  EXPECT_EQ(z.metinDegeri(4, 4), "KARA");
  EXPECT_EQ(z.deger(4, 2).toDouble(), 2500.5);
  EXPECT_EQ(z.sutun(2).bicim, "#,##0.00");
  EXPECT_EQ(z.metinDegeri(4, 5), "OCAK MAAŞI");

  if (const QByteArray k = qgetenv("MVX_BANKA_PDF"); !k.isEmpty()) z.kaydet(QString::fromLocal8Bit(k) + "/Ziraat.xlsx");
  const CalismaSayfasi y = yapiKrediKitabi(l.bilgi(), true);
  EXPECT_EQ(y.metinDegeri(4, 1), "87654321") << "the last 8 of an IBAN";
  EXPECT_EQ(y.metinDegeri(3, 1), "111") << "a short account as stored";
  EXPECT_EQ(y.metinDegeri(4, 2), "10000000003");
  EXPECT_EQ(y.metinDegeri(4, 6), "EK DERS");
  EXPECT_EQ(y.sutun(1).bicim, "@");
  EXPECT_EQ(y.donukSatir(), 1);

  // Saved and read back as a real workbook.
  const QString yol = klasor() + QStringLiteral("/YapiKrediBankaListesi.xlsx");
  QString hata;
  ASSERT_TRUE(y.kaydet(yol, &hata)) << hata.toStdString();
  const XlsxSayfasi okunan = xlsxOku(yol);
  EXPECT_EQ(okunan.hucreler.value("A1"), "Personel Banka Hesap No");
  EXPECT_EQ(okunan.hucreler.value("A4"), "87654321");
  EXPECT_EQ(okunan.hucreler.value("C4"), "ÖMER FARUK ALİ");
  EXPECT_EQ(okunan.hucreler.value("E4"), "2500.5");
  EXPECT_TRUE(okunan.donuk);
  EXPECT_EQ(QDir(klasor()).entryList({QStringLiteral(".*.xlsx.*")}, QDir::Files | QDir::Hidden), QStringList())
      << "no temporary file is left";
}

TEST_F(BankaTablolariTest, AFailedSaveLeavesTheOlderFileAndSaysWhy) {
  const QString yol = klasor() + QStringLiteral("/Akbank.xlsx");
  {
    QFile f(yol);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("eski");
  }
  CalismaSayfasi s;
  s.metin(1, 1, QStringLiteral("x"));
  QString hata;
  EXPECT_FALSE(s.kaydet(klasor() + QStringLiteral("/yok/Akbank.xlsx"), &hata));
  EXPECT_TRUE(hata.contains(QStringLiteral("yazılamadı")));
  EXPECT_TRUE(excelHataMesaji(hata).startsWith(QStringLiteral("Excel aktarımı sırasında hata oluştu:\n")));
  ASSERT_TRUE(s.kaydet(yol, &hata));
  EXPECT_EQ(xlsxOku(yol).hucreler.value("A1"), "x") << "replaced whole";
}

}  // namespace
