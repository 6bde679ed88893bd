// The database side and the number reading of the coefficient screens: typed numbers in the
// regional form, the default retirement bands, writes into months with their reports.

#include <gtest/gtest.h>

#include "KatsayiFixture.h"
#include "support/Fikstur.h"
#include "constants/SabitTablolari.h"
#include "constants/katsayi/KatsayiAlanlari.h"
#include "constants/KatsayiIslemleri.h"
#include "support/DbDump.h"

namespace {

using namespace Katsayi;
using katsayi_test::KatsayiFixture;
using katsayi_test::s;

// deger is compared only when durum is Gecerli; the refused rows carry 0 there as a filler.
// ondalik is passed on to SayiOku, so one text can have two outcomes: "1.234" reads as 1234 with 4
// and is Yanlis with 6.
struct OkumaOrnegi {
  const char* metin;
  int ondalik;
  SayiOkuma::Durum durum;
  double deger;
};

class SayiOkumaTest : public ::testing::TestWithParam<OkumaOrnegi> {};

TEST_P(SayiOkumaTest, ReadsTheRegionalFormAndRefusesAPointThatIsNoThousandsMark) {
  const OkumaOrnegi& o = GetParam();
  // The texts are UTF-8 literals, so they are decoded before the reading; ondalik belongs to the
  // box, not to the text typed into it.
  const SayiOkuma r = SayiOku(QString::fromUtf8(o.metin), o.ondalik);
  EXPECT_EQ(r.durum, o.durum) << o.metin;
  if (o.durum == SayiOkuma::Gecerli) {
    EXPECT_DOUBLE_EQ(r.deger, o.deger) << o.metin;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Ornekler, SayiOkumaTest,
    ::testing::Values(OkumaOrnegi{"12,5", 4, SayiOkuma::Gecerli, 12.5},
                      OkumaOrnegi{"1.234,56", 4, SayiOkuma::Gecerli, 1234.56},
                      OkumaOrnegi{"1.234", 4, SayiOkuma::Gecerli, 1234},        // a thousands mark
                      OkumaOrnegi{"0,0759", 4, SayiOkuma::Gecerli, 0.0759},     // more decimals than two
                      OkumaOrnegi{"0,12345678", 8, SayiOkuma::Gecerli, 0.12345678},
                      OkumaOrnegi{"12.5", 4, SayiOkuma::Yanlis, 0},             // never 125
                      OkumaOrnegi{"0.75", 4, SayiOkuma::Yanlis, 0},
                      OkumaOrnegi{"1,234.5", 4, SayiOkuma::Yanlis, 0},
                      OkumaOrnegi{"1.234", 6, SayiOkuma::Yanlis, 0},            // 1,234 in a coefficient box
                      OkumaOrnegi{"", 4, SayiOkuma::Bos, 0},
                      OkumaOrnegi{"abc", 4, SayiOkuma::Okunamaz, 0}));

TEST(DuzTutar, ShowsAnAmountWithoutTrailingZerosOrGrouping) {
  // The amounts are given in ten-thousandths to set all four decimals exactly: 125000 / 10000 is
  // 12,5 and 7590 / 10000 is 0,759, whose last zero must go. 1234 must come out without a
  // thousands mark.
  const std::pair<Para, const char*> ornekler[] = {{Para(0), "0"},
                                                   {Para::fromTenThousandths(125000), "12,5"},
                                                   {Para(1234), "1234"},
                                                   {Para::fromTenThousandths(7590), "0,759"}};
  for (const auto& [p, beklenen] : ornekler) EXPECT_EQ(DuzTutar(p), s(beklenen));
}

TEST(AyAktarimSorusu, ListsEachMonthWithItsSeparatorBeforeTheQuestion) {
  // Each month brings its own comma, the last one too, which is why "Mart," is followed by two
  // blanks before "Ayına".
  EXPECT_EQ(AyAktarimSorusu({s("Şubat"), s("Mart")}),
            s("Şubat, Mart,  Ayına Aktarım Yapılacaktır.\r\nDevam Etmek İstiyor musunuz?"));
}

// A code is looked up by its number, not by its place: 10 is found at index 2. Code 0 and a code
// the list lacks, here 99, both end at index 0, so an unknown code shows as no choice instead of
// as a wrong branch.
TEST(IsKollari, TheCodeIsTheFirstTwoCharactersAndAMissingCodeChoosesTheEmptyItem) {
  const QStringList liste{QString(), s("01-AVCILIK"), s("10-TİCARET")};
  EXPECT_EQ(IsKoluKodu(liste[2]), 10);
  EXPECT_EQ(IsKoluKodu(QString()), 0);
  EXPECT_EQ(IsKoluIndeksi(liste, 10), 2);
  EXPECT_EQ(IsKoluIndeksi(liste, 0), 0);
  EXPECT_EQ(IsKoluIndeksi(liste, 99), 0);
}

class KatsayiIslemleriTest : public KatsayiFixture {};

// One call takes several target months. The list 5, 23, 2, 5 comes back as 2, 5, 23: sorted, with
// the repeated month reported once. The failure of 23 neither throws nor stops the other two from
// being written.
TEST_F(KatsayiIslemleriTest, WritingMonthsReportsEachMonthAndLeavesTablesNotHeld) {
  // Month 5 gets a lodging band beforehand, so the last check can tell "not held, leave alone"
  // from "held and empty, delete".
  Sabitler::LojmanTazminatlariYaz(bordro(), 5, {{1, Para(0), Para(1000), Para(300)}});
  KatsayiKaydi k;
  // Seed 3 puts a value into every column of the record, such as "T3" into texts and true into
  // booleans. Only Sb_Maas_Katsayisi is named in sutunlar, so any other column that slipped
  // through would show up in the rows read back.
  k.kayit = tohumluKayit(1, 3);
  k.sutunlar = {s("Sb_Maas_Katsayisi")};
  // Setting this optional list is what makes the write touch the tax bands; lojmanTazminatlari
  // stays unset.
  k.vergiDilimleri = std::vector<Sabitler::GelirVergisiDilimi>{{Para(0), Para(100000), Para(15)}};

  const Sabitler::AktarimRaporu rapor = AylaraYaz(bordro(), {5, 23, 2, 5}, k);

  // The size is asserted, not just expected, because the lines below index the report up to 2.
  ASSERT_EQ(rapor.size(), 3u);
  EXPECT_EQ(rapor[0].hedef, 2);
  EXPECT_EQ(rapor[0].durum, Sabitler::HedefDurumu::Yapildi);
  EXPECT_EQ(rapor[1].hedef, 5);
  EXPECT_EQ(rapor[1].durum, Sabitler::HedefDurumu::Yapildi);
  EXPECT_EQ(rapor[2].hedef, 23);
  EXPECT_EQ(rapor[2].durum, Sabitler::HedefDurumu::Hata);
  EXPECT_FALSE(HepsiYapildi(rapor));
  // The caller supplies the month's name through the function; plain numbers keep the expected
  // text down to "23: AKTARILAMADI".
  EXPECT_TRUE(AktarimRaporuMetni(rapor, [](int ay) { return QString::number(ay); }).contains(s("23: AKTARILAMADI")));

  for (int ay : {2, 5}) {
    const auto yazilan = Sabitler::SabitBilgileriOku(bordro(), ay);
    ASSERT_TRUE(yazilan);
    EXPECT_DOUBLE_EQ(yazilan->Sb_Maas_Katsayisi, 3.0);
    EXPECT_EQ(yazilan->Sb_Mutemet_Adi, QString());  // not named: the table's default
    EXPECT_FALSE(yazilan->Sb_Ay_Onay);
    EXPECT_EQ(Sabitler::GelirVergisiDilimleriOku(bordro(), ay).size(), 1u);
  }
  // The lodging bands were not held: month 5 keeps its own.
  EXPECT_EQ(Sabitler::LojmanTazminatlariOku(bordro(), 5).size(), 1u);
}

TEST_F(KatsayiIslemleriTest, AFailingMonthIsLeftAsItWas) {
  KatsayiKaydi k;
  k.kayit = tohumluKayit(1, 3);
  k.sutunlar = {s("Sb_Maas_Katsayisi")};
  // Two lodging bands with the same key: the data layer refuses them, after the row was written.
  k.lojmanTazminatlari = std::vector<Sabitler::LojmanTazminati>{{1, Para(0), Para(1), Para(1)},
                                                                 {1, Para(2), Para(3), Para(1)}};
  // Both tables are dumped whole, so the comparison also notices a change to a month other than 6.
  const QString once = mvx::test::veritabaniDokumu(bordro(), {s("Sabit_Bilgiler"), s("Sabit_Lojman_Tazminatlari")});
  // The exception comes after the Sabit_Bilgiler row was written. The equal dumps below therefore
  // require that this row is taken back along with the bands.
  EXPECT_THROW(AyaYaz(bordro(), 6, k), std::invalid_argument);
  EXPECT_EQ(mvx::test::veritabaniDokumu(bordro(), {s("Sabit_Bilgiler"), s("Sabit_Lojman_Tazminatlari")}), once);
}

TEST_F(KatsayiIslemleriTest, InstitutionNameAndCodeAreStoredTrimmedAndBound) {
  // The rows the database came with are removed first, so that the numbers and the count checked
  // below are those inserted here.
  mvx::test::Fikstur(sabit()).execute(s("DELETE FROM Okullar"));
  mvx::test::Fikstur(sabit()).execute(s("INSERT INTO Okullar (OkulNo, OkulAdi) VALUES (1, 'ESKİ'), (3, 'ÜÇ')"));
  Donem birinci;
  birinci.SabitDb = sabit();
  birinci.KurumNo = 1;
  birinci.KurumAdi = s("ESKİ");
  // The apostrophe would end a text literal if the name were joined into the SQL, so it shows that
  // the value is bound. The blanks around the name and the code must be gone when they are read
  // back.
  EXPECT_TRUE(KurumBilgileriYaz(birinci, s("  O'NUN OKULU "), s(" 123 ")));
  Donem yok = birinci;
  // No row has the number 9: the write answers false, and the count of 2 below shows that it
  // inserted nothing either.
  yok.KurumNo = 9;
  yok.KurumAdi = s("YOK");
  EXPECT_FALSE(KurumBilgileriYaz(yok, s("YOK"), s("")));
  EXPECT_EQ(MebsisNoOku(sabit(), 1), s("123"));
  const std::vector<Kurum> kurumlar = KurumlariOku(sabit());
  ASSERT_EQ(kurumlar.size(), 2u);
  EXPECT_EQ(kurumlar[0].ad, s("O'NUN OKULU"));
  EXPECT_EQ(kurumlar[1].no, 3);
}

// Another user's cancellation moved the institutions since this one was chosen: its name and code
// land on nobody else's row; nothing is written and the refusal says where it is now.
TEST_F(KatsayiIslemleriTest, InstitutionNameAndCodeAreNotWrittenUnderANumberThatMoved) {
  mvx::test::Fikstur(sabit()).execute(s("DELETE FROM Okullar"));
  mvx::test::Fikstur(sabit()).execute(
      s("INSERT INTO Okullar (OkulNo, OkulAdi, OkulMebsisNo) VALUES (1, 'BİR', '1'), (2, 'İKİNCİ OKUL', '2'), "
        "(3, 'ÜÇÜNCÜ OKUL', '3')"));
  Donem ucuncu;
  ucuncu.SabitDb = sabit();
  ucuncu.KurumNo = 3;
  ucuncu.KurumAdi = s("ÜÇÜNCÜ OKUL");
  // This has to run while the institution still has number 3; the write further down is measured
  // against that choice.
  Numaralama::KurumSecildi(ucuncu);
  {
    // The other copy cancels İKİNCİ OKUL: ÜÇÜNCÜ moves to 2.
    Numaralama::KurumBirimi is(sabit());
    // The order matters: if number 3 became 2 first, the delete would take both rows.
    sabit().execute(s("DELETE FROM Okullar WHERE OkulNo = 2"));
    sabit().execute(s("UPDATE Okullar SET OkulNo = 2 WHERE OkulNo = 3"));
    Numaralama::Yukselt(sabit());
    is.commit();
  }
  // Taken after the move, so the final comparison covers only the refused write and not the
  // renumbering.
  const QString once = mvx::test::veritabaniDokumu(sabit(), {s("Okullar")});
  try {
    // Number 3 has no row any more, yet the result is an exception and not false as for number 9
    // above, where KurumSecildi was not called for the institution.
    KurumBilgileriYaz(ucuncu, s("ÜÇÜNCÜ OKUL"), s("999"));
    // Reached only when nothing was thrown. The try block stands in for EXPECT_THROW because the
    // message is checked as well.
    ADD_FAILURE() << "written";
  } catch (const IsHatasi& e) {
    EXPECT_TRUE(e.mesaj().contains(s("ÜÇÜNCÜ OKUL kurumu şimdi 2 numarada"))) << e.mesaj().toStdString();
  }
  EXPECT_EQ(mvx::test::veritabaniDokumu(sabit(), {s("Okullar")}), once);
}

}  // namespace
