// The private-pension companies: the standard list, the entry checks and saves, and the question
// before the standard list replaces the companies.
#include "ListeVerisi.h"

#include "common/durum/Durum.h"
#include "common/Hata.h"
#include "deductions/BesSirketleri.h"

#include <gtest/gtest.h>

namespace bessirketleri_testleri {

using namespace BesSirketleri;
using listetest::satirEkle;

// Drives the pension-company functions against the fixture's databases and reads every change back
// through the same functions. A typed entry travels as a Girdi of box texts: Denetle judges it and
// names the box at fault, and Kaydet stores it or throws. Where a test needs companies to collide
// with or to leave untouched, VarsayilanlariYukle has to run first, because the checks and counts
// are made against those sixteen rows. The question test works on the payroll database instead,
// since it counts persons and not companies.
class BesSirketleriTesti : public listetest::ListeTesti {
 protected:
  const mvx::db::Database& sabit() const { return durum().SabitDb; }
  // Fills the boxes other than code and name with texts that pass the checks, so a refusal comes
  // from what the test itself put in. The spaces around 123 and the empty third economic level are
  // used later: they must come back as "123" and 0.
  static Girdi girdi(const QString& kodu, const QString& adi) {
    Girdi g;
    g.kodu = kodu;
    g.adi = adi;
    g.vergiKimlikNo = QStringLiteral(" 123 ");
    g.bankaIbanNo = QStringLiteral("TR050001000123000000111111");
    g.hesapKodu = QStringLiteral("361");
    g.ekonomikKodu = {QStringLiteral("98"), QStringLiteral("2"), QStringLiteral(""), QStringLiteral("0")};
    return g;
  }
};

// An IBAN is valid when its digits (letters as 10..35, the first four characters moved to the end)
// leave 1 divided by 97.
int ibanKalani(const QString& iban) {
  // The country letters and check digits go to the end before dividing: TR43... becomes ...TR43.
  const QString d = iban.mid(4) + iban.left(4);
  int kalan = 0;
  for (QChar c : d) {
    // A letter counts as its place in the alphabet plus 10, so T is 84 - 65 + 10 = 29 and R is 27.
    const int deger = c.isDigit() ? c.digitValue() : c.toUpper().unicode() - 'A' + 10;
    // The whole number is far too long for an int, so the remainder is carried digit by digit. It
    // stays at or below 96, so a step reaches 969 at most. A letter such as T takes two steps, 2
    // and then 9.
    for (char h : QByteArray::number(deger)) kalan = (kalan * 10 + (h - '0')) % 97;
  }
  return kalan;
}

TEST_F(BesSirketleriTesti, TheStandardListIsTheSixteenCompaniesWithValidIbans) {
  struct Beklenen {
    int kodu;
    const char* adi;
    const char* vkn;
    const char* iban;
  };
  const Beklenen tablo[] = {
      {1, "Halk Hayat Emeklilik A.Ş.", "1780118867", "TR430001200130500011000069"},
      {2, "Vakıf Emeklilik A.Ş.", "4340051452", "TR840001500158007305331785"},
      {3, "Ziraat Hayat ve Emeklilik A.Ş.", "9980712073", "TR750001000606000066667374"},
      {4, "Anadolu Hayat Emeklilik A.Ş.", "680064936", "TR980006400000111110163536"},
      {5, "Bereket Emeklilik ve Hayat A.Ş.", "910513746", "TR830021000000001761200002"},
      {6, "NN Hayat ve Emeklilik A.Ş.", "6490334450", "TR880009900341963600100034"},
      {7, "Allianz Yaşam ve Emeklilik A.Ş.", "4560007243", "TR670006701000000065385622"},
      {8, "Avivasa Emeklilik ve Hayat A.Ş.", "3060050656", "TR930004601231888000085423"},
      {9, "Axa Hayat ve Emeklilik A.Ş.", "920000019", "TR190001200945400011000011"},
      {10, "BNP Paribas Cardif Emeklilik A.Ş.", "3060067283", "TR870003200000000051084472"},
      {11, "Cigna Finans Emeklilik ve Hayat A.Ş.", "3880583115", "TR370011100000000068654114"},
      {12, "Fiba Emeklilik ve Hayat A.Ş.", "3960599523", "TR270010300000000010068247"},
      {13, "Garanti Emeklilik ve Hayat A.Ş.", "80067509", "TR120006200038100006257040"},
      {14, "Groupama Emeklilik A.Ş.", "1440057715", "TR840006701000000050251570"},
      {15, "Katılım Emeklilik ve Hayat A.Ş.", "5280641047", "TR360020500000879305700023"},
      {16, "MetLife Emeklilik ve Hayat A.Ş.", "85400069029", "TR650006400000112230648184"},
  };
  // A company entered by hand disappears.
  Kaydet(sabit(), girdi(QStringLiteral("40"), QStringLiteral("ELLE GİRİLEN")), std::nullopt);
  // The load replaces the table rather than adding to it: with company 40 still there the list
  // would hold 17 rows.
  VarsayilanlariYukle(sabit());
  const QList<Sirket> l = Listele(sabit());
  // The loop indexes sixteen rows, so a list of another length has to stop the test here.
  ASSERT_EQ(l.size(), 16);
  for (int i = 0; i < 16; ++i) {
    SCOPED_TRACE(tablo[i].kodu);
    const Sirket& s = l[i];
    // Rows are paired by position, so this also holds Listele to the order of the codes.
    EXPECT_EQ(s.kodu, tablo[i].kodu);
    EXPECT_EQ(s.adi, QString::fromUtf8(tablo[i].adi));
    EXPECT_EQ(s.vergiKimlikNo, QString::fromLatin1(tablo[i].vkn));
    EXPECT_EQ(s.bankaIbanNo, QString::fromLatin1(tablo[i].iban));
    EXPECT_EQ(s.hesapKodu, "361");
    // The third economic level is the company's own code: company 4 gets 98, 2, 4, 0.
    EXPECT_EQ(s.ekonomikKodu, (std::array<int, 4>{98, 2, tablo[i].kodu, 0}));
    EXPECT_EQ(s.bankaIbanNo.size(), 26);
    EXPECT_EQ(ibanKalani(s.bankaIbanNo), 1);
  }
  EXPECT_EQ(Adi(sabit(), 4), "Anadolu Hayat Emeklilik A.Ş.");
  // An unknown code gives an empty name, not an exception.
  EXPECT_EQ(Adi(sabit(), 40), "");
  // By name the list starts with company 7, because "Allianz" sorts before "Anadolu" (code 4).
  EXPECT_EQ(AdSirasiyla(sabit()).first().adi, "Allianz Yaşam ve Emeklilik A.Ş.");
}

TEST_F(BesSirketleriTesti, EntriesThatCannotBeSavedAreRefusedWithTheirMessageAndBox) {
  VarsayilanlariYukle(sabit());
  // An empty eskiKodu means a new company, a value means that stored company is being edited. An
  // ekonomik3 of 0 leaves the third level as girdi made it.
  struct Durum {
    const char* ad;
    QString kodu, adi;
    std::optional<int> eskiKodu;
    int ekonomik3 = 0;
    QString mesaj;
    Alan alan;
  };
  // Code 0 gets the message of an empty code, not the range message. Code 4 is refused as taken
  // because the entry is new, and 30 is refused for company 4 although 30 itself is free.
  const Durum durumlar[] = {
      {"code empty", QStringLiteral(" "), QStringLiteral("X"), std::nullopt, 0, kKodBos, Alan::Kodu},
      {"code 0", QStringLiteral("0"), QStringLiteral("X"), std::nullopt, 0, kKodBos, Alan::Kodu},
      {"name blank", QStringLiteral("30"), QStringLiteral("   "), std::nullopt, 0, kAdBos, Alan::Adi},
      {"code no number", QStringLiteral("3a"), QStringLiteral("X"), std::nullopt, 0,
       QStringLiteral("Şirket kodu 1 ile 32767 arasında bir sayı olmalıdır."), Alan::Kodu},
      {"code too large", QStringLiteral("40000"), QStringLiteral("X"), std::nullopt, 0,
       QStringLiteral("Şirket kodu 1 ile 32767 arasında bir sayı olmalıdır."), Alan::Kodu},
      {"code taken", QStringLiteral("4"), QStringLiteral("X"), std::nullopt, 0,
       QStringLiteral("4 kodu \"Anadolu Hayat Emeklilik A.Ş.\" şirketine verilmiştir. Başka bir kod giriniz."),
       Alan::Kodu},
      {"code of a stored company changed", QStringLiteral("30"), QStringLiteral("X"), 4, 0,
       QStringLiteral("Kayıtlı bir şirketin kodu değiştirilemez. Yeni kod için yeni şirket girişi yapınız."), Alan::Kodu},
      {"economic code above 255", QStringLiteral("30"), QStringLiteral("X"), std::nullopt, 300,
       QStringLiteral("Ekonomik kodun 3. düzeyi 0 ile 255 arasında bir sayı olmalıdır."), Alan::EkonomikKodu},
  };
  for (const Durum& d : durumlar) {
    SCOPED_TRACE(d.ad);
    Girdi g = girdi(d.kodu, d.adi);
    // Index 2 is the level the message calls the third; 300 lies above its limit of 255.
    if (d.ekonomik3) g.ekonomikKodu[2] = QString::number(d.ekonomik3);
    const std::optional<Red> red = Denetle(sabit(), g, d.eskiKodu, nullptr);
    ASSERT_TRUE(red);
    EXPECT_EQ(red->mesaj, d.mesaj);
    EXPECT_EQ(red->alan, d.alan);
    // Kaydet refuses the same entries by itself, so a caller that skips Denetle still writes
    // nothing.
    EXPECT_THROW(Kaydet(sabit(), g, d.eskiKodu), IsHatasi);
  }
  EXPECT_EQ(Listele(sabit()).size(), 16) << "nothing was written";
  EXPECT_EQ(Adi(sabit(), 4), "Anadolu Hayat Emeklilik A.Ş.");
}

TEST_F(BesSirketleriTesti, ANewCompanyIsAddedAndAStoredOneChangesOnlyItsOwnRow) {
  VarsayilanlariYukle(sabit());
  // The code and the name are typed with spaces around them; the number is still read as 30 and
  // the name is stored trimmed.
  const Sirket yeni = Kaydet(sabit(), girdi(QStringLiteral(" 30 "), QStringLiteral(" YENİ EMEKLİLİK ")), std::nullopt);
  EXPECT_EQ(yeni.kodu, 30);
  EXPECT_EQ(yeni.adi, "YENİ EMEKLİLİK");
  EXPECT_EQ(yeni.vergiKimlikNo, "123");
  EXPECT_EQ(yeni.ekonomikKodu, (std::array<int, 4>{98, 2, 0, 0})) << "an empty level is 0";
  // The returned record must equal the stored one, so callers can show it without reading again.
  EXPECT_EQ(Oku(sabit(), 30), yeni);

  Girdi g = girdi(QStringLiteral("4"), QStringLiteral("Anadolu Hayat Emeklilik A.Ş. (yeni adı)"));
  g.ekonomikKodu = {QStringLiteral("98"), QStringLiteral("2"), QStringLiteral("4"), QStringLiteral("1")};
  // The old code 4 equals the typed code, which makes this an edit and not a clash with a taken
  // code.
  Kaydet(sabit(), g, 4);
  const QList<Sirket> l = Listele(sabit());
  // Sixteen standard companies and the new one: the edit of company 4 added no row.
  ASSERT_EQ(l.size(), 17);
  EXPECT_EQ(Oku(sabit(), 4)->adi, "Anadolu Hayat Emeklilik A.Ş. (yeni adı)");
  EXPECT_EQ(Oku(sabit(), 4)->ekonomikKodu[3], 1);
  EXPECT_EQ(Oku(sabit(), 3)->adi, "Ziraat Hayat ve Emeklilik A.Ş.") << "the other companies are untouched";
  // The record from before the edit still matches, so the edit did not spill over to company 30.
  EXPECT_EQ(Oku(sabit(), 30), yeni);
}

TEST_F(BesSirketleriTesti, TheDefaultsQuestionCountsThePersonsWhoseCompanyWouldDisappear) {
  // Persons 1 and 2 carry code 40 (not standard) in two months each, person 3 code 3 (standard),
  // person 4 none.
  for (int ay : {2, 3}) {
    kisiEkle(1, QStringLiteral("ALİ"), QStringLiteral("AK"), {{"Per_BES_Sirketi", 40}}, ay);
    kisiEkle(2, QStringLiteral("VELİ"), QStringLiteral("BAŞ"), {{"Per_BES_Sirketi", 40}}, ay);
    kisiEkle(3, QStringLiteral("AYŞE"), QStringLiteral("CAN"), {{"Per_BES_Sirketi", 3}}, ay);
    kisiEkle(4, QStringLiteral("FATMA"), QStringLiteral("DAL"), {}, ay);
  }
  // Four rows carry code 40, but they belong to two persons, and persons are counted, not month
  // rows. Person 4, without a company, has nothing to lose and stays out.
  const int sayi = StandartDisiKodluKisiSayisi(durum().BordroDb);
  EXPECT_EQ(sayi, 2);
  EXPECT_EQ(VarsayilanSorusu(sayi),
            "VARSAYILANLAR YÜKLENECEKTİR.\n\nGİRDİĞİNİZ FARKLI BİLGİLER VARSA KAYBOLACAKTIR.\n\n"
            "BU KURUMDA 2 PERSONELİN ŞİRKET KODU VARSAYILAN LİSTEDE YOKTUR; BU PERSONELLERİN ŞİRKETİ "
            "BULUNAMAYACAKTIR.\n\nDEVAM EDİLSİN Mİ?\n\n");
  // With nobody affected the whole paragraph about the persons is dropped, not shown with a 0.
  EXPECT_EQ(VarsayilanSorusu(0),
            "VARSAYILANLAR YÜKLENECEKTİR.\n\nGİRDİĞİNİZ FARKLI BİLGİLER VARSA KAYBOLACAKTIR.\n\nDEVAM EDİLSİN Mİ?\n\n");
}

}  // namespace bessirketleri_testleri
