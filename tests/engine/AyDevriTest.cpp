// Month-end carry-over: a promotion settled into the new month, garnishment files with the month's
// deductions added, and seniority months.

#include "support/Fikstur.h"
#include "support/TurluOrtam.h"
#include <gtest/gtest.h>

#include "common/Hata.h"
#include "engine/AyDevri.h"
#include "support/SablonluProgram.h"
#include "support/TestDonemi.h"

namespace {

// Carries a person's data from one month to the next and checks the three calculations involved.
// The promotion tests pass a map of new-month fields that the routine fills from the pending
// promotion, which it then clears. The garnishment tests store files in month 3, hand over the
// amounts deducted in six slots, and read the copies in month 4 together with the returned totals.
// The seniority tests are a plain table of date spans. Both fixtures work on the template
// database, so each test inserts the rows it needs before calling the engine.
class TerfiAktarimiTest : public mvx::test::TurluOrtam<mvx::test::SablonluProgram, Numaralama::Birim::Devir> {
 protected:
  void SetUp() override {
    TurluOrtam::SetUp();
    // Month 3 has to match the Per_Ay of the row that kisi() writes, and 2021 is the year to which
    // the promotion date is moved.
    mvx::test::testDonemi().Ay = 3;
    mvx::test::testDonemi().CalismaYili = QStringLiteral("2021");
  }
  // Per_TerfiOldu tells the routine whether the month's promotion was applied: at 1 a pending one
  // is settled, at 0 it is left as it stands.
  void kisi(int terfiOldu) {
    mvx::test::Fikstur(bordro()).execute(QStringLiteral("INSERT INTO Personel_Genel (Per_Sira_No, Per_Ay, Per_TerfiOldu) VALUES (5, 3, ?)"),
                     {terfiOldu});
  }
  // The title is stored with blanks around it to show that it arrives trimmed, and
  // Per_MaastaHesapla starts as true (-1) so that its clearing can be seen.
  void bekleyenTerfi(const QString& kod, const QString& tarih) {
    mvx::test::Fikstur(bordro()).execute(QStringLiteral("INSERT INTO Personel_Terfi_Bilgileri (Per_Sira_No, Per_YUnvan, Per_YMakam_Puan, "
                                    "Per_Terfi_Kodu, Per_Terfi_Tar_Fiili, Per_MaastaHesapla) "
                                    "VALUES (5, ' Müdür Yardımcısı ', 1500, ?, ?, -1)"),
                     {kod, tarih});
  }
};

TEST_F(TerfiAktarimiTest, WithoutAPendingPromotionOnlyTheSeniorityMonthRuleApplies) {
  kisi(1);
  // 13 wraps to 1, while 12 in the next test stays 12, so the count runs from 1 to 12. Per_Gorev
  // must survive, as there is no pending title to replace it.
  QVariantMap yeni{{"Per_KidemAy", 13}, {"Per_Gorev", "Öğretmen"}};
  genelmodule::TerfiBilgileriniAktar(durum().donem, 5, yeni);
  EXPECT_EQ(yeni, (QVariantMap{{"Per_KidemAy", 1}, {"Per_Gorev", "Öğretmen"}}));
}

TEST_F(TerfiAktarimiTest, AnAppliedPromotionIsSettledAndThePendingOneCleared) {
  kisi(1);
  bekleyenTerfi(QStringLiteral("T"), QStringLiteral("14.03.2019"));
  QVariantMap yeni{{"Per_KidemAy", 12}};
  genelmodule::TerfiBilgileriniAktar(durum().donem, 5, yeni);
  EXPECT_EQ(yeni.value("Per_KidemAy").toInt(), 12);
  EXPECT_EQ(yeni.value("Per_TerfiOldu").toInt(), 0);
  EXPECT_EQ(yeni.value("Per_Terfi_Durumu").toString(), "");
  EXPECT_EQ(yeni.value("Per_Gorev").toString(), "Müdür Yardımcısı");
  EXPECT_EQ(yeni.value("Per_Makam_Gosterge").toDouble(), 1500.0);
  // Day and month are kept and the year becomes the working year: 14.03.2019 turns into
  // 14.03.2021.
  EXPECT_EQ(yeni.value("Per_Kademe_Derece_Terfi_Tarihi").toString(), "14.03.2021");
  // The code and the salary flag are cleared in the database too, so the settled promotion is no
  // longer pending at the next carry-over.
  EXPECT_EQ(bordro().lookup(QStringLiteral("SELECT Per_Terfi_Kodu FROM Personel_Terfi_Bilgileri")).toString(), "");
  EXPECT_FALSE(bordro().lookup(QStringLiteral("SELECT Per_MaastaHesapla FROM Personel_Terfi_Bilgileri")).toBool());
}

TEST_F(TerfiAktarimiTest, SeniorityPromotionsKeepTheirDateAndAMonthWithoutPromotionChangesNothing) {
  kisi(1);
  bekleyenTerfi(QStringLiteral("K"), QStringLiteral("14.03.2019"));
  QVariantMap yeni;
  genelmodule::TerfiBilgileriniAktar(durum().donem, 5, yeni);
  // Code K leaves the date out of the map altogether, so the caller's value is not overwritten,
  // while the title is still carried.
  EXPECT_FALSE(yeni.contains("Per_Kademe_Derece_Terfi_Tarihi"));
  EXPECT_EQ(yeni.value("Per_Gorev").toString(), "Müdür Yardımcısı");

  mvx::test::Fikstur(bordro()).execute(QStringLiteral("UPDATE Personel_Genel SET Per_TerfiOldu = 0"));
  // The first call emptied the code, so a pending one is put back. With Per_TerfiOldu at 0 it must
  // neither reach the map nor be cleared.
  mvx::test::Fikstur(bordro()).execute(QStringLiteral("UPDATE Personel_Terfi_Bilgileri SET Per_Terfi_Kodu = 'H'"));
  QVariantMap ikinci;
  genelmodule::TerfiBilgileriniAktar(durum().donem, 5, ikinci);
  EXPECT_TRUE(ikinci.isEmpty());
  EXPECT_EQ(bordro().lookup(QStringLiteral("SELECT Per_Terfi_Kodu FROM Personel_Terfi_Bilgileri")).toString(), "H");
}

// ---- garnishment files --------------------------------------------------------------------------

struct Dosya {
  int no;
  const char* tip;
  // "1" marks an active file, which can take a deduction slot; "0" marks one that takes none.
  const char* secili;
  // The total owed, the sum deducted so far and the amount committed per month.
  double tutar, kesilen, taahhut;
};

class IcraDevriTest : public mvx::test::TurluOrtam<mvx::test::SablonluProgram, Numaralama::Birim::Devir> {
 protected:
  // The month's own deduction is stored as 500, which differs from the slot amount in most tests.
  // A result that follows the slot shows that the column is not what gets added, and the copy must
  // have it back at 0.
  void dosyaEkle(int ay, const Dosya& d) {
    mvx::test::Fikstur(bordro()).execute(QStringLiteral("INSERT INTO Personel_Icra (Per_Sira_No, Per_Ay, Per_Icra_No, Per_icraTipi, "
                                    "Per_secili, Per_Toplam_Tutar, Per_Toplam_Kesilen, Per_Taahhut_Tutari, "
                                    "Per_Taksit_Sayisi, Per_KesilecekOran1, Per_KesilecekOran2, Per_Bu_Ay_Kesilen, "
                                    "Per_Icra_Dairesi) VALUES (9, ?, ?, ?, ?, ?, ?, ?, 10, 1, 4, 500, ' Ankara 3. ')"),
                     {ay, d.no, QString::fromUtf8(d.tip), QString::fromUtf8(d.secili), d.tutar, d.kesilen, d.taahhut});
  }
  struct Okunan {
    double tutar, kesilen, taahhut, buAy;
    int taksit;
  };
  Okunan oku(int ay, int no) {
    auto c = bordro().query(QStringLiteral("SELECT Per_Toplam_Tutar, Per_Toplam_Kesilen, Per_Taahhut_Tutari, "
                                           "Per_Bu_Ay_Kesilen, Per_Taksit_Sayisi FROM Personel_Icra "
                                           "WHERE Per_Sira_No = 9 AND Per_Ay = ? AND Per_Icra_No = ?"),
                            {ay, no});
    // A file missing from the month is reported as a failure here.
    EXPECT_TRUE(c.next());
    return {c.value(0).toDouble(), c.value(1).toDouble(), c.value(2).toDouble(), c.value(3).toDouble(),
            c.value(4).toInt()};
  }
  // Amounts fill the slots from the first on and the rest stay zero. At most six may be passed, as
  // the index is not checked.
  std::array<Para, 6> slotlar(std::initializer_list<int> tutarlar) {
    std::array<Para, 6> s{};
    int i = 0;
    for (int t : tutarlar) s[size_t(i++)] = Para(t);
    return s;
  }
};

TEST_F(IcraDevriTest, AFileThatReachesItsTotalIsFinished) {
  dosyaEkle(3, {1, "İcra", "1", 10000, 9000, 1000});
  // 9000 + 1500 passes the total of 10000, so the amounts and the instalments are set to zero and
  // the file adds nothing to the totals. The row itself is still copied, with the office name
  // trimmed.
  const auto t = Module_Ortak::IcraKesintiToplamlariBul(bordro(), 9, 3, 4, bordro(), slotlar({1500}));
  const Okunan o = oku(4, 1);
  EXPECT_EQ(o.tutar, 0);
  EXPECT_EQ(o.kesilen, 0);
  EXPECT_EQ(o.taahhut, 0);
  EXPECT_EQ(o.taksit, 0);
  EXPECT_EQ(t.toplam, Para());
  EXPECT_EQ(t.kesilen, Para());
  EXPECT_EQ(t.taahhut, Para());
  EXPECT_EQ(bordro().lookup(QStringLiteral("SELECT Per_Icra_Dairesi FROM Personel_Icra WHERE Per_Ay = 4")).toString(),
            "Ankara 3.");
}

TEST_F(IcraDevriTest, ACommitmentIsCappedAtWhatRemains) {
  dosyaEkle(3, {1, "İcra", "1", 10000, 8000, 1500});
  // 8000 + 1000 = 9000 leaves 1000 to pay, less than the commitment of 1500, so the commitment
  // drops to 1000.
  const auto t = Module_Ortak::IcraKesintiToplamlariBul(bordro(), 9, 3, 4, bordro(), slotlar({1000}));
  const Okunan o = oku(4, 1);
  EXPECT_EQ(o.kesilen, 9000);
  EXPECT_EQ(o.taahhut, 1000);
  EXPECT_EQ(o.tutar, 10000);
  EXPECT_EQ(o.buAy, 0);
  EXPECT_EQ(o.taksit, 10);
  EXPECT_EQ(t.kesilen, Para(9000));
  EXPECT_EQ(t.toplam, Para(10000));
  EXPECT_EQ(t.taahhut, Para(1000));
}

TEST_F(IcraDevriTest, AlimonyIsCarriedUnchangedAndNotCountedInactiveFilesAreCounted) {
  dosyaEkle(3, {1, "Nafaka", "1", 5000, 1000, 300});
  dosyaEkle(3, {2, "İcra", "0", 4000, 1000, 200});
  dosyaEkle(3, {3, "İcra", "1", 6000, 1000, 400});
  const auto t = Module_Ortak::IcraKesintiToplamlariBul(bordro(), 9, 3, 4, bordro(), slotlar({250}));
  EXPECT_EQ(oku(4, 1).kesilen, 1000);
  EXPECT_EQ(oku(4, 1).buAy, 0);
  EXPECT_EQ(oku(4, 2).kesilen, 1000);
  EXPECT_EQ(oku(4, 3).kesilen, 1250);  // the first active garnishment file takes slot 1
  // The two garnishment files make up the totals: 4000 + 6000 owed, 1000 + 1250 deducted, 200 +
  // 400 committed. The alimony file's 5000, 1000 and 300 stay out.
  EXPECT_EQ(t.toplam, Para(10000));
  EXPECT_EQ(t.kesilen, Para(2250));
  EXPECT_EQ(t.taahhut, Para(600));
}

// The slots are numbered over the files still owed, as the engine numbers them when it deducts:
// a settled file ticked before an open one takes none, so the open file's 500 is credited to it.
TEST_F(IcraDevriTest, ASettledFileTickedBeforeAnOpenOneTakesNoSlot) {
  // A file already paid in full before the month keeps its 5000 and counts in the totals, unlike
  // one that reaches its total through this month's deduction, whose amounts are zeroed.
  dosyaEkle(3, {1, "İcra", "1", 5000, 5000, 0});
  dosyaEkle(3, {2, "İcra", "1", 10000, 2000, 500});
  const auto t = Module_Ortak::IcraKesintiToplamlariBul(bordro(), 9, 3, 4, bordro(), slotlar({500}));
  const Okunan settled = oku(4, 1);
  EXPECT_EQ(settled.tutar, 5000);
  EXPECT_EQ(settled.kesilen, 5000);
  const Okunan acik = oku(4, 2);
  EXPECT_EQ(acik.tutar, 10000);
  EXPECT_EQ(acik.kesilen, 2500);
  EXPECT_EQ(acik.taahhut, 500);
  EXPECT_EQ(t.kesilen, Para(7500));
  EXPECT_EQ(t.toplam, Para(15000));
}

TEST_F(IcraDevriTest, TheSeventhActiveFileKeepsItsDeductedAmount) {
  // There are six slots, so files 1 to 6 rise by 10 to 60, and the seventh has no amount to
  // receive.
  for (int no = 1; no <= 7; ++no) dosyaEkle(3, {no, "İcra", "1", 10000, 100, 50});
  Module_Ortak::IcraKesintiToplamlariBul(bordro(), 9, 3, 4, bordro(), slotlar({10, 20, 30, 40, 50, 60}));
  for (int no = 1; no <= 6; ++no) EXPECT_EQ(oku(4, no).kesilen, 100 + 10 * no) << no;
  EXPECT_EQ(oku(4, 7).kesilen, 100);
}

TEST_F(IcraDevriTest, TheTargetMonthsFilesAreReplacedWholeOrNotAtAll) {
  dosyaEkle(3, {1, "İcra", "1", 10000, 0, 100});
  dosyaEkle(4, {5, "İcra", "1", 1, 0, 1});
  Module_Ortak::IcraKesintiToplamlariBul(bordro(), 9, 3, 4, bordro(), slotlar({}));
  // One row, not two: file 5, which stood in month 4 before, has made way for the copy of file 1.
  EXPECT_EQ(sayi(bordro(), QStringLiteral("SELECT count(*) FROM Personel_Icra WHERE Per_Ay = 4")), 1);

  // A failing copy leaves the target month as it was.
  dosyaEkle(3, {2, "İcra", "1", 10000, 0, 100});
  // The trigger lets file 1 through and refuses file 2, so the copy cannot be completed. The
  // database error has to reach the caller as an IsHatasi.
  bordro().execute(QStringLiteral("CREATE TRIGGER bozuk BEFORE INSERT ON Personel_Icra "
                                  "WHEN NEW.Per_Ay = 4 AND NEW.Per_Icra_No = 2 "
                                  "BEGIN SELECT RAISE(ABORT, 'kayıt yazılamadı'); END"));
  EXPECT_THROW(Module_Ortak::IcraKesintiToplamlariBul(bordro(), 9, 3, 4, bordro(), slotlar({})), IsHatasi);
  EXPECT_EQ(sayi(bordro(), QStringLiteral("SELECT count(*) FROM Personel_Icra WHERE Per_Ay = 4")), 1);
}

// The creditor's IBAN and tax number, the kind and every other column go with the file; only the
// month and the rolled amounts change (1000 paid of 10000 and 400 taken this month: 1400).
TEST_F(IcraDevriTest, EveryColumnOfAFileIsCarriedWithOnlyTheMonthAndTheRolledAmountsReplaced) {
  dosyaEkle(3, {1, "İcra", "1", 10000, 1000, 400});
  // The office name is stored without outer blanks here, because the copy trims it and the
  // comparison of the two months would otherwise fail.
  mvx::test::Fikstur(bordro()).execute(QStringLiteral("UPDATE Personel_Icra SET Per_icraibanno = 'TR330006100519786457841326', "
                                  "Per_icravergino = '1234567890', Per_Tip = 'icra', Per_Icra_DaiKod = '06.03', "
                                  "Per_Icra_Dairesi = 'ANKARA 3. İCRA', "
                                  "Per_Icra_Dosya_No = '2025/118', Per_Karsi_Saymanlik_Kodu = '06001'"));
  // Columns that must be equal in both months. The deducted sum and the month's deduction are left
  // out because they change; the total stays in, as 1400 of 10000 does not finish the file.
  const QStringList sabitler{"Per_Sira_No", "Per_Icra_No", "Per_icraTipi", "Per_secili", "Per_Icra_Dairesi",
                             "Per_Icra_DaiKod", "Per_Icra_Dosya_No", "Per_Karsi_Saymanlik_Kodu", "Per_icraibanno",
                             "Per_icravergino", "Per_Tip", "Per_Taksit_Sayisi", "Per_KesilecekOran1",
                             "Per_KesilecekOran2", "Per_Toplam_Tutar"};
  const auto satir = [&](int ay) {
    auto c = bordro().query(QStringLiteral("SELECT %1 FROM Personel_Icra WHERE Per_Sira_No = 9 AND Per_Ay = ?")
                                .arg(sabitler.join(QStringLiteral(", "))),
                            {ay});
    QStringList l;
    if (c.next())
      for (int i = 0; i < sabitler.size(); ++i) l << c.value(i).toString();
    return l;
  };
  Module_Ortak::IcraKesintiToplamlariBul(bordro(), 9, 3, 4, bordro(), slotlar({400}));
  // satir() gives an empty list for a month without a row, so this stops the test early if nothing
  // was copied.
  ASSERT_FALSE(satir(4).isEmpty());
  EXPECT_EQ(satir(4), satir(3));
  const Okunan o = oku(4, 1);
  EXPECT_EQ(o.kesilen, 1400);
  EXPECT_EQ(o.buAy, 0);
}

// ---- seniority -----------------------------------------------------------------------------------

struct KidemDurumu {
  const char* bas;
  const char* bit;
  int ay;
  int yil;  // -1: the years are left as they were
};
class KidemSuresiTest : public ::testing::TestWithParam<KidemDurumu> {};

TEST_P(KidemSuresiTest, WholeMonthsBeyondWholeYears) {
  // Starts at -1 so that a row expecting -1 proves that the routine did not write the years.
  int yil = -1;
  EXPECT_EQ(MGenel::KidemSuresiBul(QString::fromLatin1(GetParam().bas), QString::fromLatin1(GetParam().bit), yil),
            GetParam().ay);
  EXPECT_EQ(yil, GetParam().yil);
}

// From 20.11.2015 five years end on 20.11.2020 and two more months on 20.01.2021; the third is not
// complete by 15.02.2021, so the result is 2 months and 5 years. The full calendar year 2020
// counts as 12 months and 0 years. A reversed span, an empty date and a day that does not exist,
// such as 31.02.2020, give 0 and leave the years alone.
INSTANTIATE_TEST_SUITE_P(Durumlar, KidemSuresiTest,
                         ::testing::Values(KidemDurumu{"01.01.2020", "31.12.2020", 12, 0},
                                           KidemDurumu{"15.03.2010", "14.06.2020", 2, 10},
                                           KidemDurumu{"10.05.2020", "15.06.2020", 2, 0},
                                           KidemDurumu{"20.11.2015", "15.02.2021", 2, 5},
                                           KidemDurumu{"15.06.2020", "10.05.2020", 0, -1},
                                           KidemDurumu{"", "10.05.2020", 0, -1},
                                           KidemDurumu{"31.02.2020", "10.05.2021", 0, -1}));

}  // namespace
