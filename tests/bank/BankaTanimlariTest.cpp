// The bank definitions as the program reads them: banks, branches and the institution's banks,
// trimmed, Null read as empty or 0, in their orders.

#include "bank/BankaTanimlari.h"
#include "support/SablonluProgram.h"

#include <gtest/gtest.h>

namespace {

using namespace Banka;

// Both databases start from the program's templates, so rows the test did not insert, such as bank
// 1, can show up in the results.
class BankaTanimlariTest : public mvx::test::SablonluProgram {};

TEST_F(BankaTanimlariTest, BanksComeInCodeOrderFromTheTemplatesDefaults) {
  // Bank 5 goes in before bank 3, so the ascending codes below cannot come from insertion order;
  // bank 1 is the template's own.
  sabit().execute(QStringLiteral("INSERT INTO Bankalar (BankaKodu, BankaAdi, BankaDisketDosyaAdi) "
                                 "VALUES (5, ' DENİZ  ', ' maas.txt '), (3, NULL, NULL)"));
  const QList<BankaKaydi> l = BankalariOku(sabit());
  // A lower bound, since the template may bring further banks; it also guards the three at()
  // calls.
  ASSERT_GE(l.size(), 3);
  EXPECT_EQ(l.at(0), (BankaKaydi{1, QStringLiteral("ZİRAAT BANKASI"), QString()}));
  EXPECT_EQ(l.at(1), (BankaKaydi{3, QString(), QString()}));
  EXPECT_EQ(l.at(2), (BankaKaydi{5, QStringLiteral("DENİZ"), QStringLiteral("maas.txt")}));
  EXPECT_EQ(BankaOku(sabit(), 5)->dosyaAdi, u"maas.txt");
  EXPECT_FALSE(BankaOku(sabit(), 4).has_value());
}

TEST_F(BankaTanimlariTest, BranchesByBankThenNumber) {
  sabit().execute(QStringLiteral(
      "INSERT INTO BankaSubeleri (BankaSiraNo, BankaKodu, BankaAdi, BankaSubesi, BankaSubeKodu, "
      "BankaSaymanlikSubeKodu, BankaEmailAdresi) VALUES "
      "(9, 12, 'HALK', 'ULUS', '0123', 'S1', 'ulus@halk.tr'), (4, 64, 'İŞ', ' KIZILAY ', NULL, NULL, NULL), "
      "(2, 12, 'HALK', 'SIHHİYE', '0456', NULL, NULL)"));
  // Only the numbers are collected, since the order alone is under test here. Rows go in as 9, 4,
  // 2 and must come out as 2, 9, 4: bank 12 before bank 64, and within bank 12 number 2 before 9.
  QList<qint32> sira;
  for (const SubeKaydi& s : SubeleriOku(sabit())) sira << s.siraNo;
  EXPECT_EQ(sira, (QList<qint32>{2, 9, 4}));
  EXPECT_EQ(*SubeOku(sabit(), 9),
            (SubeKaydi{9, 12, QStringLiteral("HALK"), QStringLiteral("ULUS"), QStringLiteral("0123"),
                       QStringLiteral("S1"), QStringLiteral("ulus@halk.tr")}));
  EXPECT_EQ(SubeOku(sabit(), 4)->subesi, u"KIZILAY");
  EXPECT_TRUE(SubeOku(sabit(), 4)->subeKodu.isEmpty());
  EXPECT_FALSE(SubeOku(sabit(), 5).has_value());
}

TEST_F(BankaTanimlariTest, TheInstitutionsBanksInNumberOrder) {
  // Bank 2 is inserted first, so number order has to come from the reader. The spaces around 12345
  // and the NULL firm code test trimming and the empty text on the same row.
  bordro().execute(QStringLiteral(
      "INSERT INTO Sabit_BankaBilgileri (BankaSiraNo, BankaKodu, BankaSubeSiraNo, BankaAdi, BankaSubesi, "
      "BankaSubeKodu, BankaKurumHesapNo, BankaFirmaKodu) VALUES "
      "(2, 64, 4, 'İŞ', 'KIZILAY', '0789', ' 12345 ', NULL), (1, 1, 7, 'ZİRAAT', 'ULUS', '0123', '555', 'F')"));
  const QList<KurumBankasi> l = KurumBankalariniOku(bordro());
  ASSERT_EQ(l.size(), 2);
  EXPECT_EQ(l.at(0), (KurumBankasi{1, 1, 7, QStringLiteral("ZİRAAT"), QStringLiteral("ULUS"), QStringLiteral("0123"),
                                   QStringLiteral("555"), QStringLiteral("F")}));
  EXPECT_EQ(l.at(1).kurumHesapNo, u"12345");
  EXPECT_TRUE(l.at(1).firmaKodu.isEmpty());
  EXPECT_EQ(KurumBankasiOku(bordro(), 2)->bankaKodu, 64);
  EXPECT_FALSE(KurumBankasiOku(bordro(), 3).has_value());
}

}  // namespace
