// Amounts three documents print beside the pay of a month made the program's way (March, the
// engine's run over persons entered for it): the ledger lists each share once, so its remainder
// lines are what the totals hold beyond the printed columns and never negative; the yearly pension
// payroll prints the base the contributions were taken on; the staff report prints the base
// salary's indicator amount as it was paid.
//
//   1  teacher insured before 15.10.2008, salary grade 8/2 (indicator 1320, additional 2200),
//      pension grade 7/1 (1400): his contributions are taken on the pension grade.

#include "BordroVerisi.h"
#include "common/NumaraKusagi.h"

#include "bulk/KadroAylikRaporu.h"
#include "common/Okuyucular.h"
#include "engine/Hesaplama.h"
#include "lists/YillikEmekliBordrosu.h"
#include "payrolls/MaasDefteri.h"
#include "platform/db/UnitOfWork.h"

#include <gtest/gtest.h>

namespace basilan_tutarlar_testleri {

class FarksizTerfi : public Hesaplama::TerfiHesaplayici {
 public:
  Sonuc TerfiFarkiHesapla(const Donem&, const Istek&) override { return {}; }
};

class BasilanTutarlar : public bordrotest::BordroTesti {
 protected:
  void SetUp() override {
    BordroTesti::SetUp();
    // March at the base-salary coefficient of January 2026 (22,722793: 1000 x 22,722793 =
    // 22.722,793, paid 22.722,79).
    bordro().execute(QStringLiteral("UPDATE Sabit_Bilgiler SET Sb_Taban_Aylik_Katsayi = 22.722793 WHERE Sb_Ay = ?"),
                     {kAy});
    kisiEkle(1, QStringLiteral("AYŞE"), QStringLiteral("KAYA"));
    hesapla(kAy, {1});
  }

  void hesapla(int ay, const QList<int>& kisiler) {
    mvx::db::UnitOfWork is(bordro());
    const Hesaplama::AyVerileri veriler = Hesaplama::HesabaHazirla(durum().donem, ay);
    const Hesaplama::HesapAyarlari ayarlar;
    FarksizTerfi terfi;
    // The engine's writer, called here as the salary run calls it: inside its results' work.
    const Numaralama::YazmaTuru sonucYazimi(durum().donem.BordroDb, Numaralama::Birim::HesapSonucu);
    for (int no : kisiler)
      ASSERT_TRUE(Hesaplama::NormalMaasHesaplaVeKaydet({durum().donem, veriler, ayarlar}, ay, no, &terfi).Hesaplandi)
          << no;
    is.commit();
  }

  Para sonuc(int no, const char* sutun, int ay = kAy) const {
    return MGenel::NullToCurrency(
        bordro().lookup(QStringLiteral("SELECT %1 FROM Personel_Aylik_Hesap WHERE Per_Sira_No = ? AND Per_Ay = ?")
                            .arg(QLatin1String(sutun)),
                        {no, ay}));
  }
};

// What March paid, worked by hand from the month's figures: the pension base 705 x 1,012556 =
// 713,85, the base salary 22.722,79, seniority 202,51 and the compensation base 3.847,71 make
// 27.486,86; the state's 20 % of it is 5.497,37 (of which 20 % of the compensation base, 769,54, is
// the state's compensation share Per_TazminatDevlet), the person's 16 % 4.397,90 (615,63 on the
// compensation base, Per_TazminatPersonel).
TEST_F(BasilanTutarlar, TheMonthAsTheEngineStoredIt) {
  EXPECT_EQ(sonuc(1, "Per_Emekli_Matrah"), bordrotest::tl("27486.86"));
  EXPECT_EQ(sonuc(1, "Per_EmekliKesenekDevlet"), bordrotest::tl("5497.37"));
  EXPECT_EQ(sonuc(1, "Per_EmekliKesenekPersonel"), bordrotest::tl("4397.90"));
  EXPECT_EQ(sonuc(1, "Per_TazminatDevlet"), bordrotest::tl("769.54"));
  EXPECT_EQ(sonuc(1, "Per_TazminatPersonel"), bordrotest::tl("615.63"));
  EXPECT_EQ(sonuc(1, "Per_IlaveOdeme"), bordrotest::tl("16165.46"));
  EXPECT_EQ(sonuc(1, "Per_TabanAylik"), bordrotest::tl("22722.79"));
  EXPECT_EQ(sonuc(1, "Per_GELIRLERTOPLAMI"), bordrotest::tl("49582.59"));
  EXPECT_EQ(sonuc(1, "Per_KESINTILERTOPLAMI"), bordrotest::tl("13298.20"));
}

// The ledger lists the compensation-base shares of a civil servant once, inside "DEVLETÇE
// VERİLEN" and "%15 EMEK.": "DİĞER ÖDEMELER" is the additional payment 16.165,46 (it printed
// 15.395,92, less the state's compensation share listed a second time under "TAZ. %26") and
// "BAŞKA KESİNTİLER" nothing (it printed −1.385,17). The deductions add up by hand: 104,51 stamp
// duty + 5.497,37 + 4.397,90 + 3.298,42 health premium of the state = 13.298,20.
TEST_F(BasilanTutarlar, TheLedgerCountsEveryShareOnceAndItsRemaindersAreNeverNegative) {
  const MaasDefteri::Kisi k = MaasDefteri::KisiOku(durum().donem, 1, {}, {});
  const auto& t = k.aylar[kAy - 1].tutarlar;
  const auto tutar = [&](const char* alan) { return t.value(QString::fromLatin1(alan)); };
  EXPECT_EQ(tutar("fldGelirTaz26_"), Para());
  EXPECT_EQ(tutar("fldKesintiTasarrufYuzde2_"), Para());
  EXPECT_EQ(tutar("fldKesintiTasarrufYuzde3_"), Para());
  EXPECT_EQ(tutar("fldGelirDevletceVerilen"), bordrotest::tl("5497.37"));
  EXPECT_EQ(tutar("fldGelirDigerOdemeler"), bordrotest::tl("16165.46"));
  EXPECT_EQ(tutar("fldKesintiBaskaKesintiler"), Para());
  EXPECT_EQ(tutar("fldKesintiDamgaVergisi") + tutar("fldKesintiYuzde20Devlet") + tutar("fldKesintiYuzde15Sahis") +
                tutar("SPD"),
            bordrotest::tl("13298.20"));
  EXPECT_EQ(tutar("fldKesintiToplami"), bordrotest::tl("13298.20"));
  // Every printed line of both tables adds up to its printed total.
  for (const auto& [sutunlar, toplam] :
       {std::pair{&MaasDefteri::GelirSutunlari(), "fldGelirTahakkukToplami"},
        std::pair{&MaasDefteri::KesintiSutunlari(), "fldKesintiToplami"}}) {
    Para satirlar;
    for (const MaasDefteri::Sutun& c : *sutunlar) {
      if (c.alan == QLatin1String(toplam)) break;
      EXPECT_FALSE(t.value(c.alan).isNegative()) << c.alan.toStdString();
      satirlar += t.value(c.alan);
    }
    EXPECT_EQ(satirlar, tutar(toplam)) << toplam;
  }
  MaasDefteri::MaasDefteriListesi l(durum().donem);
  l.personelYukle();
  const std::unique_ptr<rpt::Report> r = l.calistir(ilerleme);
  ASSERT_TRUE(r);
  const QString dokum = r->document().dump();
  EXPECT_TRUE(dokum.contains(QStringLiteral("\"16.165,46\""))) << "DİĞER ÖDEMELER";
  EXPECT_FALSE(dokum.contains(QStringLiteral("\"-"))) << "a negative amount on the ledger";
}

// The yearly pension payroll prints the base the contributions were taken on: 27.486,86 of the
// pension grade 7/1, whose 16 % are the 4.397,90 it prints for March (it printed 27.456,49, a sum of
// the salary grade's amounts on which nothing was taken).
TEST_F(BasilanTutarlar, TheYearlyPensionPayrollPrintsTheBaseTheContributionsWereTakenOn) {
  YillikEmekli::YillikEmekliListesi l(durum().donem);
  l.personelYukle();
  l.calistir(ilerleme);
  ASSERT_EQ(l.bloklar().size(), 1u);
  const YillikEmekli::Blok& b = l.bloklar().front();
  EXPECT_EQ(b.bilgi[3], QStringLiteral("Emek.Kes.Esas Aylık Tutar: 27.486,86"));
  EXPECT_EQ(b.kisi[kAy - 1], bordrotest::tl("4397.90"));
  EXPECT_EQ(b.devlet[kAy - 1], bordrotest::tl("5497.37"));
}

// The staff report prints each month's base-salary indicator amount as the engine paid it: 1000 x
// 22,722793 = 22.722,79 in March (it printed 22.722,80 of the coefficient cut to 22,7228), and the
// 2025 months 15.848,42 (1000 x 15,848415) and 18.316,01 (1000 x 18,316014); the year's total is
// the sum of the twelve printed: 5 x 15.848,42 + 22.722,79 + 6 x 18.316,01 = 211.860,95.
TEST_F(BasilanTutarlar, TheStaffReportPrintsTheBaseSalaryAsPaid) {
  const KadroAylikRaporu::Sayfa k = KadroAylikRaporu::KurumBilgileri(durum().donem);
  EXPECT_EQ(k.value(QStringLiteral("fldTabanAylikGostergesi3")), QStringLiteral("22.722,79"));
  EXPECT_EQ(k.value(QStringLiteral("fldTabanAylikGostergesi3")), MGenel::FormatAmount(sonuc(1, "Per_TabanAylik").toDouble()));
  for (int ay : {1, 2, 4, 5, 6})
    EXPECT_EQ(k.value(QStringLiteral("fldTabanAylikGostergesi%1").arg(ay)), QStringLiteral("15.848,42")) << ay;
  for (int ay = 7; ay <= 12; ++ay)
    EXPECT_EQ(k.value(QStringLiteral("fldTabanAylikGostergesi%1").arg(ay)), QStringLiteral("18.316,01")) << ay;
  EXPECT_EQ(k.value(QStringLiteral("fldTabanAylikGostergesiToplami")), QStringLiteral("211.860,95"));
}

}  // namespace basilan_tutarlar_testleri
