// The choices of the list forms, the chosen bank, special deductions, free-list columns, the photo
// rename and the union definitions made from the personnel records.

#include "support/Fikstur.h"
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include "engine/KisiAramalari.h"
#include "engine/SecimListeleri.h"
#include "engine/SendikaTanimlari.h"
#include "support/SablonluProgram.h"
#include "support/TestDonemi.h"

namespace {

using namespace genelmodule;

// Checks the choice lists and lookups against rows that each test writes into fresh copies of
// BORDRO.MDB and SABIT.MDB. A test inserts its rows, calls the function with `durum().donem` and
// compares the texts or values it gets back. The month of that period comes from `testDonemi()`,
// so a test can move to another month half way. The fixtures for banks, photos and unions build on
// this one and add their own rows and helpers.
class SecimListeleriTest : public mvx::test::SablonluProgram {
 protected:
  void SetUp() override {
    SablonluProgram::SetUp();
    // Rows with month 3 are the ones to be found; those the tests file under month 4 are there to
    // be left out.
    mvx::test::testDonemi().Ay = 3;
  }
};

TEST_F(SecimListeleriTest, DifferencePeriodsOfTheMonthInPeriodOrder) {
  // Period 2 goes in before period 1, so the expected order cannot come from the order of
  // insertion.
  bordro().execute(QStringLiteral("INSERT INTO Sabit_Fark_Bilgileri (Sb_Ay, Sb_Fark_Ay, Sb_Fark_Aciklama) "
                                  "VALUES (3, 2, ' Toplu sözleşme '), (3, 1, NULL), (4, 3, 'Nisan')"));
  const QStringList l = FarkAylari(durum().donem);
  // A NULL description leaves empty parentheses, and a given one loses its outer spaces. The space
  // at the end belongs to the item's text.
  EXPECT_EQ(l, (QStringList{"Fark1  () ", "Fark2  (Toplu sözleşme) "}));
  EXPECT_EQ(FarkAyiNo(l.at(1)), 2);
  // Month 5 has no difference period, so the list is empty, without any placeholder item.
  mvx::test::testDonemi().Ay = 5;
  EXPECT_TRUE(FarkAylari(durum().donem).isEmpty());
}

TEST_F(SecimListeleriTest, BankItemsAndTheirNumbers) {
  bordro().execute(QStringLiteral("INSERT INTO Sabit_BankaBilgileri (BankaSiraNo, BankaAdi, BankaSubesi) "
                                  "VALUES (2, ' Ziraat ', ' Kızılay '), (1, 'Halk', 'Ulus')"));
  EXPECT_EQ(Bankalar(durum().donem), (QStringList{"1 - Halk Ulus", "2 - Ziraat Kızılay"}));
  // The number is read back from the item's own text. An empty text, or one without a leading
  // number, gives 0.
  EXPECT_EQ(BankaSiraNoAl(QStringLiteral("2 - Ziraat Kızılay")), 2);
  EXPECT_EQ(BankaSiraNoAl(QString()), 0);
  EXPECT_EQ(BankaSiraNoAl(QStringLiteral("Ziraat")), 0);
}

class BankaTest : public SecimListeleriTest {
 protected:
  void SetUp() override {
    SecimListeleriTest::SetUp();
    // The shared bank tables as the bank definitions keep them.
    sabit().execute(QStringLiteral("INSERT INTO Bankalar (BankaKodu, BankaDisketDosyaAdi) VALUES (10, ' ZIRAAT.TXT ')"));
    // This row ties the two databases together: `BankaKodu` 10 finds the file name in Bankalar,
    // and `BankaSubeSiraNo` 77 finds the branch in BankaSubeleri, where the same number stands in
    // `BankaSiraNo`. The branch row is left to each test, because its code decides which branch
    // code wins.
    bordro().execute(QStringLiteral("INSERT INTO Sabit_BankaBilgileri (BankaSiraNo, BankaKodu, BankaSubeKodu, "
                                    "BankaKurumHesapNo, BankaFirmaKodu, BankaAdi, BankaSubesi, BankaSubeSiraNo) "
                                    "VALUES (1, 10, '0123', ' TR12 ', 'F1', 'Ziraat', 'Ulus', 77)"));
  }
};

TEST_F(BankaTest, ABranchCodeOfTheBranchTableWinsWhenItIsNotEmpty) {
  sabit().execute(QStringLiteral("INSERT INTO BankaSubeleri (BankaSiraNo, BankaSubeKodu, BankaEmailAdresi) "
                                   "VALUES (77, ' 0999 ', 'ulus@banka.tr')"));
  const SeciliBanka b = BankaBilgileriniOku(durum().donem, 1);
  EXPECT_EQ(b.bankaKodu, 10);
  // The institution's row says 0123, but the branch table's ' 0999 ' replaces it once its spaces
  // are trimmed.
  EXPECT_EQ(b.subeKodu, "0999");
  EXPECT_EQ(b.kurumHesapNo, "TR12");
  EXPECT_EQ(b.firmaKodu, "F1");
  EXPECT_EQ(b.bankaVeSube, "Ziraat Ulus");
  EXPECT_EQ(b.subeEmailAdresi, "ulus@banka.tr");
  EXPECT_EQ(b.subeSiraNo, 77);
  EXPECT_EQ(b.dosyaAdi, "ZIRAAT.TXT");
}

TEST_F(BankaTest, AnEmptyBranchCodeKeepsTheInstitutionsAndAMissingBankIsEmpty) {
  sabit().execute(QStringLiteral("INSERT INTO BankaSubeleri (BankaSiraNo, BankaSubeKodu, BankaEmailAdresi) "
                                   "VALUES (77, '  ', 'ulus@banka.tr')"));
  // Two spaces count as an empty code, so 0123 from the institution's own row stays.
  EXPECT_EQ(BankaBilgileriniOku(durum().donem, 1).subeKodu, "0123");
  // No bank has order number 2; the answer is a default-made record, not an error.
  EXPECT_EQ(BankaBilgileriniOku(durum().donem, 2), SeciliBanka{});
}

TEST_F(SecimListeleriTest, SpecialDeductionsWithAKindAndAPersonsAmount) {
  // Number 2 has a blank kind and number 1 of April belongs to another month, so two of the four
  // rows remain. They come out by number, written with two digits.
  bordro().execute(QStringLiteral("INSERT INTO Sabit_Ozel_Kesintiler (Sb_Ay, Sb_Ozel_Kes_No, Sb_Kesinti_Turu) "
                                  "VALUES (3, 3, ' Kreş '), (3, 1, 'Lojman'), (3, 2, '  '), (4, 1, 'Nisan')"));
  EXPECT_EQ(OzelKesintiler(durum().donem), (QStringList{"01-Lojman", "03-Kreş"}));
  mvx::test::Fikstur(bordro()).execute(QStringLiteral("INSERT INTO Personel_OzelKesinti (Per_Sira_No, Per_Ay, Per_Ozel_Kes_No, "
                                  "Per_OzelKesinti_Turu, Per_OzelKesinti_Tutari) VALUES (5, 3, 3, 'Kreş', 125.5)"));
  // The kind is passed with spaces around it and still finds 'Kreş'. A kind the person does not
  // have, or a person without rows, gives a zero amount.
  EXPECT_EQ(OzelKesintiTutariBul(durum().donem, 5, QStringLiteral(" Kreş ")), *Para::fromCText(u"125.5"));
  EXPECT_EQ(OzelKesintiTutariBul(durum().donem, 5, QStringLiteral("Lojman")), Para());
  EXPECT_EQ(OzelKesintiTutariBul(durum().donem, 6, QStringLiteral("Kreş")), Para());
  mvx::test::testDonemi().Ay = 5;
  EXPECT_TRUE(OzelKesintiler(durum().donem).isEmpty());
}

TEST_F(SecimListeleriTest, FreeListColumnsGiveTextsAndNothingForZeroOrUnknownCaptions) {
  // Grade 0 is set on purpose: the list shows a zero as nothing, while step 4 is shown. The
  // surname is not given at all and must come out empty too.
  mvx::test::Fikstur(bordro()).execute(QStringLiteral("INSERT INTO Personel_Genel (Per_Sira_No, Per_Ay, Per_Derece, Per_Kademe, "
                                  "Per_Gorev, Per_Dogum_Tarihi, Per_KidemAy) "
                                  "VALUES (5, 3, 0, 4, 'Öğretmen', '1980-02-01', 2.5)"));
  mvx::test::Fikstur(bordro()).execute(QStringLiteral("INSERT INTO Personel_Aylik_Hesap (Per_Sira_No, Per_Ay, Per_GirisArtisi) "
                                  "VALUES (5, 3, 812.4)"));
  // The captions hold Turkish letters, so they are read as UTF-8; read as Latin-1 they would match
  // no column.
  const auto deger = [&](const char* baslik) {
    return KolonDegeriBul(durum().donem, 5, QString::fromUtf8(baslik));
  };
  EXPECT_EQ(deger("Derece"), "");
  EXPECT_EQ(deger("Kademe"), "4");
  EXPECT_EQ(deger("Görevi"), "Öğretmen");
  // Dates are written day.month.year and decimals with a comma, whatever form the database holds
  // them in.
  EXPECT_EQ(deger("Dogum Tarihi"), "01.02.1980");
  EXPECT_EQ(deger("Kıdem Ayı"), "2,5");
  // This caption takes its value from the calculated result (Personel_Aylik_Hesap,
  // `Per_GirisArtisi`), not from the personnel row.
  EXPECT_EQ(deger("İlk Giriş Kesintisi"), "812,4");
  EXPECT_EQ(deger("Soyad"), "");
  EXPECT_EQ(deger("Torba Derece"), "");
  EXPECT_EQ(deger("Başka"), "");
  EXPECT_EQ(KolonDegeriBul(durum().donem, 6, QStringLiteral("Kademe")), "");
  // A caption added or removed changes this count, which has to be changed along with it.
  EXPECT_EQ(KolonBasliklari().size(), 46);
}

class ResimTest : public SecimListeleriTest {
 protected:
  QString resim(const QString& ad) const { return QDir(ResimKlasoru(durum().donem)).filePath(ad); }
  // The folder is made first, since opening a file for writing does not create it. The file holds
  // its own name as content.
  void resimYaz(const QString& ad) {
    QDir().mkpath(ResimKlasoru(durum().donem));
    QFile f(resim(ad));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(ad.toUtf8());
  }
};

// A photo's file name is the person's number padded to eight digits. After the move nothing is
// left under 15, so the second call reports that there is no photo.
TEST_F(ResimTest, APhotoFollowsThePersonsNewNumber) {
  resimYaz(QStringLiteral("00000015.jpg"));
  EXPECT_EQ(ResimDosyasiAdiDegistir(durum().donem, 15, 27), ResimDegisimi::Degisti);
  EXPECT_TRUE(QFile::exists(resim(QStringLiteral("00000027.jpg"))));
  EXPECT_FALSE(QFile::exists(resim(QStringLiteral("00000015.jpg"))));
  EXPECT_EQ(ResimDosyasiAdiDegistir(durum().donem, 15, 28), ResimDegisimi::ResimYok);
}

TEST_F(ResimTest, APhotoOfTheNewNumberIsNeverReplaced) {
  resimYaz(QStringLiteral("00000015.jpg"));
  // The photo under 27 has another extension than the one being moved; it still blocks the rename,
  // and the old file stays where it was.
  resimYaz(QStringLiteral("00000027.png"));
  const ResimDegisimi sonuc = ResimDosyasiAdiDegistir(durum().donem, 15, 27);
  EXPECT_EQ(sonuc, ResimDegisimi::HedefVar);
  EXPECT_TRUE(QFile::exists(resim(QStringLiteral("00000015.jpg"))));
  EXPECT_FALSE(ResimDegisimiMesaji(sonuc, 15, 27).isEmpty());
}

class SendikaTest : public SecimListeleriTest {
 protected:
  void SetUp() override {
    SecimListeleriTest::SetUp();
    // The templates carry every column of the union definitions.
  }
  // Writes one personnel row for one month. The values are bound, so a name with an apostrophe
  // needs no escaping.
  void uye(int no, int ay, const QString& sendika, double oran, double aidat) {
    mvx::test::Fikstur(bordro()).execute(QStringLiteral("INSERT INTO Personel_Genel (Per_Sira_No, Per_Ay, Per_Sendika_Adi, "
                                    "Per_Sendika_Orani, Per_SendikaAidati) VALUES (?, ?, ?, ?, ?)"),
                     {no, ay, sendika, oran, aidat});
  }
  // The field by field comparison lets a whole list of definitions be compared at once.
  struct Tanim {
    int kod;
    QString adi, tip;
    double oran, tutar;
    bool operator==(const Tanim&) const = default;
  };
  std::vector<Tanim> tanimlar() {
    std::vector<Tanim> t;
    // The columns are selected in the order of the fields of `Tanim`, and sorting by code makes
    // the list comparable.
    for (auto c = sabit().query(QStringLiteral("SELECT Sendika_Kodu, Sendika_Adi, Kesinti_Tipi, Sendika_Orani, "
                                               "Sendika_Tutari FROM Sendika_Bilgileri ORDER BY Sendika_Kodu"));
         c.next();)
      t.push_back({c.value(0).toInt(), c.value(1).toString(), c.value(2).toString(), c.value(3).toDouble(),
                   c.value(4).toDouble()});
    return t;
  }
};

TEST_F(SendikaTest, EveryUnionNameIsDefinedOnceAndNamesWithApostrophesWork) {
  // The period stands at month 3 while these rows are in months 1 and 2, so names of other months
  // are gathered too. Person 3 disagrees with the rest (amount 50, no rate), yet the union is
  // defined once, by the rate of 10.
  uye(1, 1, QStringLiteral("Eğitim-Bir-Sen"), 10, 0);
  uye(2, 1, QStringLiteral("Eğitim-Bir-Sen"), 10, 0);
  uye(3, 1, QStringLiteral("Eğitim-Bir-Sen"), 0, 50);
  // The spaces around the name do not make it a second union, and the blank name of person 5 makes
  // none.
  uye(1, 2, QStringLiteral(" Eğitim-Bir-Sen "), 10, 0);
  uye(4, 1, QStringLiteral("Türk Eğitim-Sen'in Şubesi"), 0, 35);
  uye(5, 1, QStringLiteral("   "), 0, 10);
  EXPECT_EQ(MGenel::SendikaBilgileriOlustur(durum().donem), 2);
  EXPECT_EQ(tanimlar(), (std::vector<Tanim>{{1, "Eğitim-Bir-Sen", "O", 10, 0},
                                             {2, "Türk Eğitim-Sen'in Şubesi", "T", 0, 35}}));
  // Definitions that exist are never added to.
  uye(6, 1, QStringLiteral("Yeni Sendika"), 0, 20);
  EXPECT_EQ(MGenel::SendikaBilgileriOlustur(durum().donem), 0);
  EXPECT_EQ(tanimlar().size(), 2u);
}

}  // namespace
