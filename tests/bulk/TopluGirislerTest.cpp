// Bulk entry of one personnel item for the ticked persons over a range of months.

#include "support/Fikstur.h"
#include "TopluOrtami.h"
#include "bulk/TopluGirisler.h"
#include "support/HataMesaji.h"

namespace mvx::test {
namespace {

using namespace TopluGirisler;

// Checks that a bulk entry reaches the rows of the ticked persons in the months asked for and
// leaves other rows as they were. A test fills an Istek, passes it to Aktar through aktar() and
// reads the payroll database back with deger() or a plain query. SetUp leaves persons 1 to 3 with
// a row for months 1 to 3, and the expected counts rest on these nine rows. A test that needs
// another month or an earlier value adds it before the call.
class TopluGirislerTest : public TopluOrtami {
 protected:
  // The base class goes first: it sets the working month to 3, which the special deductions test
  // depends on.
  void SetUp() override {
    TopluOrtami::SetUp();
    for (int no = 1; no <= 3; ++no)
      for (int ay = 1; ay <= 3; ++ay)
        tabloyaSatirEkle(bordro(), "Personel_Genel", {{"Per_Sira_No", no}, {"Per_Ay", ay}, {"Per_Ad", QString("AD%1").arg(no)}});
  }
  Sonuc aktar(Istek i) {
    mvx::liste::KayitliIlerleme ilerleme;
    return Aktar(durum().donem, i, ilerleme);
  }
  // The column name is put into the statement text because SQL cannot bind an identifier; number
  // and month are bound in that order.
  QVariant deger(const QString& sutun, int no, int ay) {
    return bordro().lookup(QStringLiteral("SELECT %1 FROM Personel_Genel WHERE Per_Sira_No = ? AND Per_Ay = ?").arg(sutun), {no, ay});
  }
};

TEST_F(TopluGirislerTest, MonthsWithoutARowArePassedOverAndCountedNeverMade) {
  Istek i;
  i.bilgi = Bilgi::LojmanKesintisi;
  i.kisiler = {1, 3};
  i.ayBaslangic = 1;
  i.ayBitis = 12;
  i.tutar = Para::fromDoubleBankers(1250.5);
  // Two persons over twelve months make 24 person-months. Six of them have a row (months 1 to 3
  // for persons 1 and 3), which leaves 18 passed over, and the table keeps its nine rows.
  const Sonuc s = aktar(i);
  EXPECT_EQ(s.yazilan, 6);
  EXPECT_EQ(s.atlanan, 18);
  EXPECT_EQ(bordro().lookup("SELECT COUNT(*) FROM Personel_Genel").toInt(), 9);
  EXPECT_DOUBLE_EQ(deger("Per_Lojman_Kes", 3, 2).toDouble(), 1250.5);
  // Person 2 has a row for this month but was not ticked.
  EXPECT_TRUE(deger("Per_Lojman_Kes", 2, 2).isNull());
  EXPECT_EQ(SonucMesaji(s), QStringLiteral("Aktarma tamamlandı: 6 kayıt değiştirildi.\n"
                                           "18 kişi-ay için o ayda personel kaydı olmadığından bilgi yazılmadı."));
}

// The persons as the grid listed them guard the rows: a number that another officer's cancellation
// gave to someone else in the meantime is passed over in every month and named.
TEST_F(TopluGirislerTest, ARowWhoseNumberWentToAnotherPersonIsPassedOverAndNamed) {
  Istek i;
  i.bilgi = Bilgi::LojmanKesintisi;
  i.kisiler = {1, 3};
  i.kimlikler = {Cakisma::KisiYap(1, 3, {}, "AD1", {}), Cakisma::KisiYap(3, 3, {}, "AD3", {})};
  i.ayBaslangic = 1;
  i.ayBitis = 3;
  i.tutar = Para::fromDoubleBankers(100);
  // The order matters: number 1 must be free before person 2 takes it. Afterwards number 1 carries
  // the name AD2, while the request still expects AD1 there.
  mvx::test::Fikstur(bordro()).execute("DELETE FROM Personel_Genel WHERE Per_Sira_No = 1");
  mvx::test::Fikstur(bordro()).execute("UPDATE Personel_Genel SET Per_Sira_No = 1 WHERE Per_Sira_No = 2");
  const Sonuc s = aktar(i);
  // Person 3's three months are written. Number 1 is refused in three months as well, yet it is
  // named once in the list.
  EXPECT_EQ(s.yazilan, 3);
  EXPECT_EQ(s.baskasinin, QStringList{"1 - AD1"});
  for (int ay = 1; ay <= 3; ++ay) {
    EXPECT_TRUE(deger("Per_Lojman_Kes", 1, ay).isNull()) << "AD2's row, now number 1, month " << ay;
    EXPECT_DOUBLE_EQ(deger("Per_Lojman_Kes", 3, ay).toDouble(), 100);
  }
  EXPECT_EQ(SonucMesaji(s), QStringLiteral("Aktarma tamamlandı: 3 kayıt değiştirildi.\n"
                                           "Numarası başka bir personele geçmiş olanlara yazılmadı (liste yeniden "
                                           "okunmalı):\n1 - AD1"));
}

struct EsDurumuDurumu {
  int kod;
  bool aileYardimi;
};
class EsDurumuTest : public TopluGirislerTest, public ::testing::WithParamInterface<EsDurumuDurumu> {};

// Per_AileYardim is not part of the request: Aktar derives it from the code. Among codes 0 to 3,
// code 1 alone turns the allowance on.
TEST_P(EsDurumuTest, TheFamilyAllowanceFollowsTheSpouseStatusByTheRecordsRule) {
  Istek i;
  i.bilgi = Bilgi::EsDurumu;
  i.kisiler = {2};
  i.ayBaslangic = i.ayBitis = 3;
  i.kod = GetParam().kod;
  aktar(i);
  EXPECT_EQ(deger("Per_Es_Durumu", 2, 3).toInt(), GetParam().kod);
  EXPECT_EQ(deger("Per_AileYardim", 2, 3).toBool(), GetParam().aileYardimi);
}
INSTANTIATE_TEST_SUITE_P(Kodlar, EsDurumuTest,
                         ::testing::Values(EsDurumuDurumu{0, false}, EsDurumuDurumu{1, true}, EsDurumuDurumu{2, false},
                                           EsDurumuDurumu{3, false}));

// One request carries a flag, an amount, a code and a text at the same time, and the loop changes
// nothing but the item. This shows that each listed item takes its value from the right field: 7
// for Per_Ucretli, for example, and 75 for Per_Ikraz.
TEST_F(TopluGirislerTest, EveryItemWritesItsColumns) {
  struct Durum {
    Bilgi bilgi;
    QString sutun;
    QVariant beklenen;
  };
  Istek i;
  i.kisiler = {1};
  i.ayBaslangic = i.ayBitis = 2;
  i.var = true;
  i.tutar = Para(75);
  i.kod = 7;
  // The apostrophe would end a quoted SQL literal early, and the Turkish letters would show an
  // encoding error, so the text must come back unchanged.
  i.metin = "EĞİTİM-İŞ'in";
  for (const Durum& d : {Durum{Bilgi::LojmanTazminati, "Per_Lojman_Tazminati_Var", true},
                         Durum{Bilgi::BireyselEmeklilik, "Per_BES_Sirketi", 7},
                         Durum{Bilgi::Ikraz, "Per_Ikraz", 75.0},
                         Durum{Bilgi::IlksanIkraz, "Per_Ilksan_Ikraz", 75.0},
                         Durum{Bilgi::SendikaAdi, "Per_Sendika_Adi", "EĞİTİM-İŞ'in"},
                         Durum{Bilgi::IslemKodu, "Per_Kadro_Durumu", "EĞİTİM-İŞ'in"},
                         Durum{Bilgi::Ucretli, "Per_Ucretli", 7},
                         Durum{Bilgi::EkOdemeAlmiyor, "Per_EkOdemeAlmiyor", true}}) {
    SCOPED_TRACE(d.sutun.toStdString());
    i.bilgi = d.bilgi;
    aktar(i);
    EXPECT_EQ(deger(d.sutun, 1, 2), d.beklenen);
  }
  // The last pass of the loop left this column true, so the check proves that an unticked flag is
  // written as false rather than skipped.
  i.var = false;
  i.bilgi = Bilgi::EkOdemeAlmiyor;
  aktar(i);
  EXPECT_EQ(deger("Per_EkOdemeAlmiyor", 1, 2), false);
}

TEST_F(TopluGirislerTest, OtherDeductionsOverwriteAllTenAmounts) {
  // Gives the ninth amount an old value of 5. The request sets just the first two array places, so
  // the 0 read below shows that unset places are written too. Array index 1 belongs to
  // Per_Diger_Kes2.
  mvx::test::Fikstur(bordro()).execute("UPDATE Personel_Genel SET Per_Diger_Kes9 = 5");
  Istek i;
  i.bilgi = Bilgi::DigerKesinti;
  i.kisiler = {1};
  i.ayBaslangic = i.ayBitis = 3;
  i.digerKesintiler[0] = Para(10);
  i.digerKesintiler[1] = Para(20);
  aktar(i);
  EXPECT_DOUBLE_EQ(deger("Per_Diger_Kes2", 1, 3).toDouble(), 20);
  EXPECT_DOUBLE_EQ(deger("Per_Diger_Kes9", 1, 3).toDouble(), 0);
}

TEST_F(TopluGirislerTest, AMonthAboveTwelveIsADifferencePeriodUsedAsTyped) {
  // SetUp stops at month 3, and a month without a row would be passed over, so the row for month
  // 13 has to be made here.
  tabloyaSatirEkle(bordro(), "Personel_Genel", {{"Per_Sira_No", 1}, {"Per_Ay", 13}});
  Istek i;
  i.bilgi = Bilgi::Ikraz;
  i.kisiler = {1};
  i.ayBaslangic = 13;
  i.ayBitis = 13;
  i.tutar = Para(9);
  EXPECT_EQ(aktar(i).yazilan, 1);
  EXPECT_DOUBLE_EQ(deger("Per_Ikraz", 1, 13).toDouble(), 9);
}

TEST_F(TopluGirislerTest, BadMonthRangesAreRefused) {
  // Month numbers up to 22 are taken. The refused pairs cover a start below 1, an end above 22, an
  // end before the start and text that is not a number.
  EXPECT_EQ(AyAraligi("2", "5"), std::make_pair(2, 5));
  EXPECT_EQ(AyAraligi("13", "22"), std::make_pair(13, 22));
  for (auto [b, e] : {std::pair{"0", "5"}, std::pair{"1", "23"}, std::pair{"6", "5"}, std::pair{"a", "5"}, std::pair{"", "5"}})
    EXPECT_FALSE(hatasi([&] { AyAraligi(b, e); }).isEmpty()) << b << " " << e;
}

TEST_F(TopluGirislerTest, SpecialDeductionsWriteEveryTickedRowOfTheActiveMonthOnly) {
  // A row that exists before the run: its amount must be replaced, while its old name stays.
  tabloyaSatirEkle(bordro(), "Personel_OzelKesinti",
                   {{"Per_Sira_No", 1}, {"Per_Ay", 3}, {"Per_Ozel_Kes_No", 2}, {"Per_OzelKesinti_Turu", "ESKİ AD"},
                    {"Per_OzelKesinti_Tutari", 4}});
  Istek i;
  i.bilgi = Bilgi::OzelKesinti;
  i.kisiler = {1, 2};
  i.ayBaslangic = 1;
  i.ayBitis = 12;
  // The last field is the tick, so number 4 is left out and 24 deductions remain. Index 2 on the
  // next line is number 3, whose negative amount is expected back as 0.
  for (int n = 1; n <= 25; ++n) i.ozelKesintiler.append({n, QString("KESİNTİ %1").arg(n), Para(n), n != 4});
  i.ozelKesintiler[2].tutar = Para(-3);
  aktar(i);
  // 24 ticked deductions for two persons give 48 rows. The row made above is among them, so it was
  // updated and not doubled. Months 1 to 12 were asked for, but the working month 3 alone receives
  // rows.
  EXPECT_EQ(bordro().lookup("SELECT COUNT(*) FROM Personel_OzelKesinti WHERE Per_Ay = 3").toInt(), 48);
  EXPECT_EQ(bordro().lookup("SELECT COUNT(*) FROM Personel_OzelKesinti WHERE Per_Ay <> 3").toInt(), 0);
  EXPECT_EQ(bordro().lookup("SELECT Per_OzelKesinti_Turu FROM Personel_OzelKesinti WHERE Per_Sira_No = 1 AND Per_Ozel_Kes_No = 2")
                .toString(),
            "ESKİ AD");
  EXPECT_DOUBLE_EQ(bordro().lookup("SELECT Per_OzelKesinti_Tutari FROM Personel_OzelKesinti WHERE Per_Sira_No = 1 AND Per_Ozel_Kes_No = 2")
                       .toDouble(),
                   2);
  EXPECT_DOUBLE_EQ(bordro().lookup("SELECT Per_OzelKesinti_Tutari FROM Personel_OzelKesinti WHERE Per_Sira_No = 2 AND Per_Ozel_Kes_No = 3")
                       .toDouble(),
                   0);
  EXPECT_DOUBLE_EQ(bordro().lookup("SELECT Per_OzelKesinti_Tutari FROM Personel_OzelKesinti WHERE Per_Sira_No = 2 AND Per_Ozel_Kes_No = 25")
                       .toDouble(),
                   25);
}

TEST_F(TopluGirislerTest, AStopLeavesEveryRowAsItWas) {
  const QString once = veritabaniDokumu(bordro());
  class Durduran : public mvx::liste::KayitliIlerleme {
   public:
    // Asks for the stop once the reported value passes 0.5, so that earlier reports go through and
    // the run is interrupted on its way. Aktar must then end with an error, and the dumps from
    // before and after must be equal.
    void kisi(const QString& m, double o) override {
      if (o > 0.5) iptalEt();
      KayitliIlerleme::kisi(m, o);
    }
  } ilerleme;
  Istek i;
  i.bilgi = Bilgi::Ikraz;
  i.kisiler = {1, 2, 3};
  i.tutar = Para(1);
  EXPECT_FALSE(hatasi([&] { Aktar(durum().donem, i, ilerleme); }).isEmpty());
  EXPECT_EQ(veritabaniDokumu(bordro()), once);
}

TEST_F(TopluGirislerTest, TheKindColumnNamesEveryKind) {
  // Code 12 has a label although the choice list below holds 11 entries, so a code must not be
  // taken for a position in that list.
  EXPECT_EQ(UcretDurumu(12), QStringLiteral("İşyeri Hekimi ve İş Güvenliği Uzmanı"));
  EXPECT_EQ(UcretDurumu(1), QStringLiteral("Ücretli Memur(Sadece EkDers)"));
  EXPECT_EQ(BilgiAdlari().size(), 12);
  EXPECT_EQ(UcretliSecenekleri().size(), 11);
}

}  // namespace
}  // namespace mvx::test
