// The result row writer: what each column receives, the row of a person who only has the health
// premium, one row per person and month written in one unit, and a failure that keeps the old row.

#include "KazancOrtami.h"
#include "engine/AySabitleriYukleme.h"
#include "support/Fikstur.h"
#include "support/TurluOrtam.h"
#include <gtest/gtest.h>

#include "common/Hata.h"
#include "common/OdenenOranlar.h"
#include "engine/Hesaplama.h"
#include "engine/SonucYazici.h"
#include "support/SablonluProgram.h"
#include "support/TestDonemi.h"

namespace {

using namespace Hesaplama;

// Builds an exact amount from decimal text. The parse result is dereferenced without a check, so
// pass only literals that are well-formed amounts.
Para P(const char* c) { return *Para::fromCText(QString::fromLatin1(c)); }

// A calculation as the steps leave it.
KisiHesabi ornekHesap() {
  // The shared input of the row tests, filled by hand so that they need no database and no
  // calculation steps. A test that needs another state changes its own copy.
  KisiHesabi h;
  h.HesapPersonelNo = 12;
  h.HesapAyi = 3;
  h.Hesaplandi = true;
  h.Sonuc.Per_FiiliDerece = 1;
  h.Sonuc.Per_FiiliKademe = 4;
  h.Sonuc.Per_FiiliGosterge = 1500;
  h.Sonuc.Per_KidemYili = 12;
  // These two amounts and the two below them make up the salary that is taken from the pension
  // base: 10000.00 + 2000.00 + 1500.25 + 300.00 = 13800.25. Changing one of them moves the 2199.75
  // that two tests expect.
  h.Sonuc.Per_Tutar = P("10000.00");
  h.Sonuc.Per_EkTutar = P("2000.00");
  h.Sonuc.Per_TabanAylik = P("1500.25");
  h.Sonuc.Per_KidemAylik = P("300.00");
  h.Sonuc.Per_Emekli_Matrah = P("16000.00");
  h.Sonuc.Per_SaglikPrimiDevlet = P("1200.00");
  h.Sonuc.Per_GelirlerToplami = P("25000.00");
  h.Sonuc.Per_Net = P("20000.00");
  // Deliberately unlike the 2199.75 that base less salary gives, so a test can tell a kept amount
  // from a replaced one.
  h.Sonuc.Per_SGK_Tazminat_Tutari = P("77.00");
  // Each slot of an array gets its own amount, (i + 1) times 100, 1 or 10, so a value that lands
  // one column off is noticed: slot 2 holds 300, slot 9 holds 1000.
  for (size_t i = 0; i < 10; ++i) h.TazminatTutarlari[i] = Para(int(100 * (i + 1)));
  for (size_t i = 0; i < 10; ++i) h.DigerKesintiler[i] = Para(int(i + 1));
  for (size_t i = 0; i < 6; ++i) h.IcraKesintileri[i] = Para(int(10 * (i + 1)));
  return h;
}

TEST(SonucSatiri, CompensationDeductionAndGarnishmentSlotsGoToTheirColumns) {
  // The default month data has no union codes, which does no harm here because the sample carries
  // no dues.
  const HesapSonucu s = SonucSatiriOlustur(ornekHesap(), AyVerileri{});
  EXPECT_EQ(s.Per_Sira_No, 12);
  EXPECT_EQ(s.Per_Ay, 3);
  // One slot can feed several columns. Slot 2 fills the named column and Per_Tazminat3, and slot 4
  // (500) fills three, so a change to the slot mapping has to keep all of them in step.
  EXPECT_EQ(s.Per_EgitimTazminati, Para(300));  // slot 2 (item 3)
  EXPECT_EQ(s.Per_Tazminat3, Para(300));
  EXPECT_EQ(s.Per_OzelHizmetTazminati, Para(400));
  EXPECT_EQ(s.Per_Tazminat4, Para(400));
  EXPECT_EQ(s.Per_Ohal, Para(500));
  EXPECT_EQ(s.Per_OHALtazminati, Para(500));
  EXPECT_EQ(s.Per_Tazminat5, Para(500));
  EXPECT_EQ(s.Per_Tazminat10, Para(1000));
  EXPECT_EQ(s.Per_Diger_Kes1, Para(1));
  EXPECT_EQ(s.Per_Diger_Kes10, Para(10));
  EXPECT_EQ(s.Per_Icra1, Para(10));
  EXPECT_EQ(s.Per_Icra6, Para(60));
}

TEST(SonucSatiri, CodesOfMissingDaysAndLeaving) {
  KisiHesabi h = ornekHesap();
  HesapSonucu s = SonucSatiriOlustur(h, AyVerileri{});
  EXPECT_EQ(s.Per_EksikGunNedeni, "");
  EXPECT_EQ(s.Per_IstirahatSuresindeCalismadi, "");
  EXPECT_EQ(s.Per_IstenCikisNedeni, "");
  // The number of missing days and its reason are set together because the row builder demands
  // both. With the count still at 0, as in the first half of the test, an empty reason is
  // accepted.
  h.Sonuc.Per_EksikGun = 2;
  h.EksikGunNedeni = QStringLiteral("01");
  h.DonemdeAyrildi = true;
  s = SonucSatiriOlustur(h, AyVerileri{});
  EXPECT_EQ(s.Per_EksikGunNedeni, "01");
  EXPECT_EQ(s.Per_IstirahatSuresindeCalismadi, "E");
  EXPECT_EQ(s.Per_IstenCikisNedeni, "05");
  // Missing days whose step gave no reason are no row to declare.
  h.EksikGunNedeni.clear();
  // Two missing days are still set, only the reason is gone. The builder throws a logic_error
  // instead of returning a row with an empty code, which sets this apart from the IsHatasi of a
  // failed write.
  EXPECT_THROW(SonucSatiriOlustur(h, AyVerileri{}), std::logic_error);
}

// The missing days of a contract person's sick report go to SGK with the reason SGK's list gives
// for the days of a report: "01 İstirahat", not "07 Puantaj kayıtları" (SGK's missing-day codes,
// official-sgk/EksikGunNedenleri.csv).
struct RaporGunuDurumu {
  const char* ad;
  int tur, sinir, buAy;
  // The expected missing days are the report days beyond the limit: 5 days with a limit of 2 give
  // 3, and 3 days with a limit of 0 give 3.
  int eksik;
  const char* neden;
};
class RaporGunuTest : public ::testing::TestWithParam<RaporGunuDurumu> {};

TEST_P(RaporGunuTest, TheDaysOfASickReportAreDeclaredAsRest) {
  const RaporGunuDurumu& d = GetParam();
  mvx::test::KazancOrtami o(3, 2026);
  // Both limits get the same value, so the table needs one number per case whichever of the two
  // limits the person's kind is held to.
  o.ay.Sabit.elle().Sb_RaporSiniriSozlesmeli4B = d.sinir;
  o.ay.Sabit.elle().Sb_RaporSiniriSozlesmeliGecici = d.sinir;
  o.ay.Sabit.elle().Sb_SSKAylikHesapla = true;
  KisiHesabi h = mvx::test::Kisi(d.tur);
  // Only the report step runs here, not a whole calculation, so the SGK window of the month and
  // the report days are supplied by hand before it.
  h.Pencere = SgkDonemiBul(3, 2026, true);
  h.Personel.Per_Bu_Ay_Rapor_Gun = d.buAy;
  // The step leaves the count and the reason in h, and the row builder then carries them into the
  // row. Run the other way round, the row would miss them.
  RaporEksikGunHesapla(h, o.b());
  const HesapSonucu s = SonucSatiriOlustur(h, AyVerileri{});
  EXPECT_EQ(s.Per_EksikGun, d.eksik);
  EXPECT_EQ(s.Per_EksikGunNedeni, QString::fromLatin1(d.neden));
  // The "E" depends on the missing days alone; without any the text stays empty.
  EXPECT_EQ(s.Per_IstirahatSuresindeCalismadi, d.eksik ? QStringLiteral("E") : QString());
}

// RaporYok guards the lower edge: no report days give no missing days, and then the empty reason
// must not make the row builder throw.
INSTANTIATE_TEST_SUITE_P(Durumlar, RaporGunuTest,
                         ::testing::Values(RaporGunuDurumu{"DortB", 10, 0, 3, 3, "01"},
                                           RaporGunuDurumu{"DortCSinirli", 7, 2, 5, 3, "01"},
                                           RaporGunuDurumu{"RaporYok", 10, 0, 0, 0, ""}),
                         [](const auto& i) { return std::string(i.param.ad); });

struct SendikaDurumu {
  // The code is looked up in the month's list, and its place there decides the column, not the
  // number itself.
  int kod;
  const char* aidat;
  int sutun;  // 0: none written
};
class SendikaSutunuTest : public ::testing::TestWithParam<SendikaDurumu> {};

TEST_P(SendikaSutunuTest, DuesGoAgainIntoTheColumnOfTheUnion) {
  AyVerileri ay;
  // Code 4 stands first and goes to column 1, code 9 second and goes to column 2. Codes not in the
  // list, such as 5 and 0, fall to column 3.
  ay.SendikaKodlari = {4, 9};
  KisiHesabi h = ornekHesap();
  h.SendikaKodu = GetParam().kod;
  h.Sonuc.Per_sendikaaidati = P(GetParam().aidat);
  // Starts at a value no case expects, so a builder that forgot to report the column would fail
  // even where the answer is 0.
  int sutun = -2;
  const HesapSonucu s = SonucSatiriOlustur(h, ay, &sutun);
  EXPECT_EQ(sutun, GetParam().sutun);
  const Para aidat = P(GetParam().aidat);
  // The dues must appear in the expected column and the other two must stay zero. In the case
  // without dues all three are compared with zero.
  EXPECT_EQ(s.Per_SendikaAidati1, GetParam().sutun == 1 ? aidat : Para());
  EXPECT_EQ(s.Per_SendikaAidati2, GetParam().sutun == 2 ? aidat : Para());
  EXPECT_EQ(s.Per_SendikaAidati3, GetParam().sutun == 3 ? aidat : Para());
}

INSTANTIATE_TEST_SUITE_P(Sendikalar, SendikaSutunuTest,
                         ::testing::Values(SendikaDurumu{4, "46.67", 1}, SendikaDurumu{9, "46.67", 2},
                                           SendikaDurumu{5, "46.67", 3}, SendikaDurumu{0, "10", 3},
                                           SendikaDurumu{4, "0", 0}));

TEST(SonucSatiri, CompensationAmountOfOlderStaffIsThePensionBaseLessTheSalary) {
  KisiHesabi h = ornekHesap();
  EXPECT_EQ(SonucSatiriOlustur(h, AyVerileri{}).Per_SGK_Tazminat_Tutari, P("2199.75"));  // 16000 - 13800.25
  // With this flag the builder leaves the calculated 77.00 alone; without it the amount is
  // replaced by the difference.
  h.Personel.Per_15102008Sonrasi = true;
  EXPECT_EQ(SonucSatiriOlustur(h, AyVerileri{}).Per_SGK_Tazminat_Tutari, P("77.00"));
}

TEST(SonucSatiri, AHealthPremiumOnlyRowHoldsThePremiumThreeTimes) {
  KisiHesabi h = ornekHesap();
  h.SadeceGssPrimi = true;
  // The missing days, the leaving and the dues would each fill columns in an ordinary row. They
  // are set here to show that such a row drops them.
  h.Sonuc.Per_EksikGun = 3;
  h.EksikGunNedeni = QStringLiteral("01");  // as the days step gives them
  h.DonemdeAyrildi = true;
  h.Sonuc.Per_sendikaaidati = Para(50);
  int sutun = 0;
  const HesapSonucu s = SonucSatiriOlustur(h, AyVerileri{}, &sutun);
  // Starts from an empty row and names only what may be filled, so the comparison of whole rows
  // also catches any column that should have stayed empty.
  HesapSonucu beklenen;
  beklenen.Per_Sira_No = 12;
  beklenen.Per_Ay = 3;
  beklenen.Per_FiiliDerece = 1;
  beklenen.Per_FiiliKademe = 4;
  beklenen.Per_FiiliGosterge = 1500;
  beklenen.Per_KidemYili = 12;
  // The premium replaces both totals; the 25000.00 of income in the sample must not come through.
  beklenen.Per_SaglikPrimiDevlet = beklenen.Per_KesintilerToplami = beklenen.Per_GelirlerToplami = P("1200.00");
  beklenen.Per_Emekli_Matrah = P("16000.00");
  // Still worked out from the full salary of 13800.25, although the salary columns themselves are
  // left empty in this row.
  beklenen.Per_SGK_Tazminat_Tutari = P("2199.75");
  EXPECT_EQ(s, beklenen);  // the texts are empty, not "0"
  // -1 marks the health-premium-only row and differs from 0, which means an ordinary row without
  // dues.
  EXPECT_EQ(sutun, -1);
}

TEST(SonucSatiri, TheMessageOfAFailedWriteNamesPersonAndMonth) {
  KisiHesabi h = ornekHesap();
  EXPECT_EQ(KayitHatasiMesaji(h), "12 numaralı personelin, \nMART ayı maaşına\nhesap kaydı sırasında hata oluşmuştur !");
  h.KistelHesabi = true;
  EXPECT_EQ(KayitHatasiMesaji(h), "12 numaralı personelin, \nMART ayı kıstel maaşına\nhesap kaydı sırasında hata oluşmuştur !");
  h.KistelHesabi = false;
  // Month numbers above 12 stand for difference payments, counted from 12: 15 - 12 = 3, hence "3.
  // Fark" in place of a month name.
  h.HesapAyi = 15;
  EXPECT_EQ(KayitHatasiMesaji(h), "12 numaralı personelin, \n3. Fark maaşına\nhesap kaydı sırasında hata oluşmuştur !");
}

class SonucYaziciTest : public mvx::test::TurluOrtam<mvx::test::SablonluProgram, Numaralama::Birim::HesapSonucu> {
 protected:
  void SetUp() override {
    TurluOrtam::SetUp();
    mvx::test::testDonemi().Ay = 3;
    ay = AySabitleriniYukle(durum().donem, 3);
    // Person 12 is the one who gets calculated. Person 13 differs only in Per_Ucretli, 12 instead
    // of 0, and the calculation leaves him out.
    mvx::test::Fikstur(bordro()).execute(QStringLiteral("INSERT INTO Personel_Genel (Per_Sira_No, Per_Ay, Per_Ucretli, Per_Derece, "
                                    "Per_Kademe) VALUES (12, 3, 0, 1, 4), (13, 3, 12, 1, 4)"));
  }
  // Built afresh from the members on each call, so a test that changes ay before calling it
  // calculates and saves with the changed month.
  HesapBaglami baglam() const { return {durum().donem, ay, ayarlar}; }
  QVariantMap satir(const QString& tablo, int no) {
    QVariantMap m;
    // The table name goes into the text because SQL cannot bind names; the person number is bound.
    // Without a row the map is empty and its values read as null or 0, so a null check alone does
    // not prove that a row exists.
    auto c = bordro().query(QStringLiteral("SELECT * FROM %1 WHERE Per_Sira_No = ? AND Per_Ay = 3").arg(tablo), {no});
    if (!c.next()) return m;
    for (int i = 0; i < c.columnCount(); ++i) m.insert(c.columnName(i), c.value(i));
    return m;
  }
  qint64 satirSayisi(const QString& tablo) {
    return sayi(bordro(), QStringLiteral("SELECT count(*) FROM %1").arg(tablo));
  }
  AyVerileri ay;
  HesapAyarlari ayarlar;
};

TEST_F(SonucYaziciTest, TheRowReadsBackAsItWasCalculated) {
  KisiHesabi h = NormalMaasHesapla(baglam(), 3, 12);
  // Changed after the calculation so that the round trip covers an amount with kuruş, a fractional
  // number and a compensation slot, whatever the calculation itself gave.
  h.Sonuc.Per_Tutar = P("10000.12");
  h.Sonuc.Per_OzellestirmeFarki = 0.5;
  h.TazminatTutarlari[2] = P("171.00");
  HesapSonucunuKaydet(baglam(), h);
  const auto okunan = SonucBaglantisi(QStringLiteral("Personel_Aylik_Hesap"))
                          .read(bordro(), {{u"Per_Sira_No", 12}, {u"Per_Ay", 3}});
  ASSERT_TRUE(okunan);
  // Compared with the row built in memory from the same h, so a column lost or altered on its way
  // through the database shows up.
  EXPECT_EQ(*okunan, SonucSatiriOlustur(h, ay));
  EXPECT_EQ(okunan->Per_Tazminat3, P("171.00"));
  // Union dues of 0 write none of the three columns: they keep the table's default.
  EXPECT_TRUE(satir(QStringLiteral("Personel_Aylik_Hesap"), 12).value("Per_SendikaAidati1").isNull());
}

TEST_F(SonucYaziciTest, CalculatingAPersonTwiceGivesTheSameRow) {
  HesapSonucunuKaydet(baglam(), NormalMaasHesapla(baglam(), 3, 12));
  const QVariantMap ilk = satir(QStringLiteral("Personel_Aylik_Hesap"), 12);
  HesapSonucunuKaydet(baglam(), NormalMaasHesapla(baglam(), 3, 12));
  EXPECT_EQ(satir(QStringLiteral("Personel_Aylik_Hesap"), 12), ilk);
  // The second write must replace the first: equal contents alone would not reveal a duplicate
  // row.
  EXPECT_EQ(satirSayisi(QStringLiteral("Personel_Aylik_Hesap")), 1);
}

TEST_F(SonucYaziciTest, APersonNotCalculatedIsLeftWithoutARow) {
  // A row left from an earlier calculation. Saving a person who is not calculated must remove it,
  // not merely skip the write.
  mvx::test::Fikstur(bordro()).execute(QStringLiteral("INSERT INTO Personel_Aylik_Hesap (Per_Sira_No, Per_Ay, Per_Net) VALUES (13, 3, 999)"));
  const KisiHesabi h = NormalMaasHesapla(baglam(), 3, 13);
  ASSERT_FALSE(h.Hesaplandi);
  HesapSonucunuKaydet(baglam(), h);
  EXPECT_EQ(satirSayisi(QStringLiteral("Personel_Aylik_Hesap")), 0);
}

TEST_F(SonucYaziciTest, AFailedWriteKeepsTheOldRow) {
  mvx::test::Fikstur(bordro()).execute(QStringLiteral("INSERT INTO Personel_Aylik_Hesap (Per_Sira_No, Per_Ay, Per_Net) VALUES (12, 3, 999)"));
  // IS NOT also counts a NULL net as different from 999, so the trigger stops any new row except
  // one with the old net. Whatever the writer did to the old row before that must be undone.
  bordro().execute(QStringLiteral("CREATE TRIGGER bozuk BEFORE INSERT ON Personel_Aylik_Hesap WHEN NEW.Per_Net IS NOT 999 "
                                  "BEGIN SELECT RAISE(ABORT, 'disk dolu'); END"));
  try {
    HesapSonucunuKaydet(baglam(), NormalMaasHesapla(baglam(), 3, 12));
    // Reached only if the write raised nothing; without it the test would pass silently when the
    // trigger did not fire.
    FAIL();
  } catch (const IsHatasi& e) {
    EXPECT_TRUE(e.mesaj().startsWith(QStringLiteral("12 numaralı personelin, \nMART ayı maaşına")));
    EXPECT_EQ(e.rutin(), "Hesaplama:HesapSonucunuKaydet");
  }
  EXPECT_EQ(satir(QStringLiteral("Personel_Aylik_Hesap"), 12).value("Per_Net").toDouble(), 999.0);
}

TEST_F(SonucYaziciTest, AFailureInsideARunUndoesOnlyThatPerson) {
  mvx::test::Fikstur(bordro()).execute(QStringLiteral("INSERT INTO Personel_Aylik_Hesap (Per_Sira_No, Per_Ay, Per_Net) VALUES (12, 3, 999)"));
  mvx::test::Fikstur(bordro()).execute(QStringLiteral("INSERT INTO Personel_Genel (Per_Sira_No, Per_Ay, Per_Ucretli, Per_Derece, Per_Kademe) "
                                  "VALUES (14, 3, 0, 2, 1)"));
  bordro().execute(QStringLiteral("CREATE TRIGGER bozuk BEFORE INSERT ON Personel_Aylik_Hesap "
                                  "WHEN NEW.Per_Sira_No = 12 BEGIN SELECT RAISE(ABORT, 'bozuk'); END"));
  // The outer unit stands for a run over many people. The failure of person 12 has to be undone
  // inside it without spoiling it, or the write of person 14 and the commit would be lost.
  mvx::db::UnitOfWork is(bordro());
  EXPECT_THROW(HesapSonucunuKaydet(baglam(), NormalMaasHesapla(baglam(), 3, 12)), IsHatasi);
  HesapSonucunuKaydet(baglam(), NormalMaasHesapla(baglam(), 3, 14));
  is.commit();
  // The commit must not carry a half-done change of person 12: his old net is still there, while
  // person 14 has his new row.
  EXPECT_EQ(satir(QStringLiteral("Personel_Aylik_Hesap"), 12).value("Per_Net").toDouble(), 999.0);
  EXPECT_EQ(satir(QStringLiteral("Personel_Aylik_Hesap"), 14).value("Per_FiiliDerece").toInt(), 2);
}

TEST_F(SonucYaziciTest, TheRunsWriterKeepsItsStatementsOverPersonsTablesAndFailures) {
  mvx::test::Fikstur(bordro()).execute(QStringLiteral("INSERT INTO Personel_Genel (Per_Sira_No, Per_Ay, Per_Ucretli, Per_Derece, Per_Kademe) "
                                  "VALUES (14, 3, 0, 2, 1)"));
  // The row of the one-call writer.
  HesapSonucunuKaydet(baglam(), NormalMaasHesapla(baglam(), 3, 14));
  const QVariantMap tekCagri = satir(QStringLiteral("Personel_Aylik_Hesap"), 14);

  bordro().execute(QStringLiteral("CREATE TRIGGER bozuk BEFORE INSERT ON Personel_Aylik_Hesap "
                                  "WHEN NEW.Per_Sira_No = 12 BEGIN SELECT RAISE(ABORT, 'bozuk'); END"));
  mvx::db::UnitOfWork is(bordro());
  // One writer serves the whole sequence: a failed write, another person, the other table, and at
  // last the person who failed before.
  SonucYazici yazici(baglam());
  EXPECT_THROW(yazici.kaydet(NormalMaasHesapla(baglam(), 3, 12)), IsHatasi);
  yazici.kaydet(NormalMaasHesapla(baglam(), 3, 14));
  // The first 14 is the person; the second is the number of days that comes back below as
  // Per_SskGun.
  yazici.kaydet(KistelFarkMaasHesapla(baglam(), 3, 14, 14, 31, HesapTuru::Kistel, 3));
  // With the trigger gone, the same writer must be able to save person 12, so his earlier failure
  // may not leave it unusable.
  bordro().execute(QStringLiteral("DROP TRIGGER bozuk"));
  yazici.kaydet(NormalMaasHesapla(baglam(), 3, 12));
  is.commit();
  EXPECT_EQ(satir(QStringLiteral("Personel_Aylik_Hesap"), 14), tekCagri);
  EXPECT_EQ(satir(QStringLiteral("Personel_Kistel"), 14).value("Per_SskGun").toInt(), 14);
  EXPECT_EQ(satir(QStringLiteral("Personel_Aylik_Hesap"), 12).value("Per_FiiliDerece").toInt(), 1);
  // One row each for persons 12 and 14. The earlier row of person 14 was replaced, and his partial
  // month is in the other table.
  EXPECT_EQ(satirSayisi(QStringLiteral("Personel_Aylik_Hesap")), 2);
}

TEST_F(SonucYaziciTest, APartialMonthGoesToItsOwnTable) {
  const KisiHesabi h = KistelFarkMaasHesapla(baglam(), 3, 12, 14, 31, HesapTuru::Kistel, 3);
  HesapSonucunuKaydet(baglam(), h);
  EXPECT_EQ(satirSayisi(QStringLiteral("Personel_Kistel")), 1);
  EXPECT_EQ(satirSayisi(QStringLiteral("Personel_Aylik_Hesap")), 0);
  EXPECT_EQ(satir(QStringLiteral("Personel_Kistel"), 12).value("Per_SskGun").toInt(), 14);
}

TEST_F(SonucYaziciTest, TheUnionColumnOfTheDuesIsTheOnlyOneWritten) {
  KisiHesabi h = NormalMaasHesapla(baglam(), 3, 12);
  // Set after the calculation, so the result depends only on how the writer treats the dues.
  h.Sonuc.Per_sendikaaidati = P("46.67");
  h.SendikaKodu = 5;  // no union of the month's codes: column 3
  HesapSonucunuKaydet(baglam(), h);
  const QVariantMap s = satir(QStringLiteral("Personel_Aylik_Hesap"), 12);
  // Null, not 0: the columns of the other unions are left out of the write altogether.
  EXPECT_TRUE(s.value("Per_SendikaAidati1").isNull());
  EXPECT_TRUE(s.value("Per_SendikaAidati2").isNull());
  EXPECT_EQ(s.value("Per_SendikaAidati3").toDouble(), 46.67);
}

}  // namespace

namespace {

// The row keeps the month's premium rates the calculation read, each in its own column, and keeps
// them when the month's rates are changed afterwards: what it was paid by.
TEST_F(SonucYaziciTest, TheRowKeepsThePremiumRatesItWasPaidBy) {
  // Every rate here has a different value, so two columns swapped in the writer would fail the
  // comparison. They are changed in ay before baglam() is called, so the calculation and the row
  // use the same rates.
  ay.Sabit.elle().Sb_Normal_SSK_Dev = P("20.5");
  ay.Sabit.elle().Sb_Normal_SSK_Per = P("14");
  ay.Sabit.elle().Sb_Emekli_SSK_Dev = P("24.75");
  ay.Sabit.elle().Sb_Emekli_SSK_Per = P("7.5");
  ay.Sabit.elle().Sb_Issizlik_Dev = P("2");
  ay.Sabit.elle().Sb_Issizlik_Per = P("1");
  ay.Sabit.elle().Sb_SGKYaslilikPrimiDevlet = 11;
  ay.Sabit.elle().Sb_SGKYaslilikPrimiKisi = 9;
  // 7.55 has no exact binary form, so the expected value below is the same float widened to
  // double; a plain 7.55 would not compare equal.
  ay.Sabit.elle().Sb_SGKSaglikPrimiDevlet = 7.55f;
  ay.Sabit.elle().Sb_SGKSaglikPrimiKisi = 5;
  ay.Sabit.elle().Sb_SGKKisaVadeliDevlet = 2.25f;
  ay.Sabit.elle().Sb_SGKKisaVadeliDevletEmekli = 2.5f;
  HesapSonucunuKaydet(baglam(), NormalMaasHesapla(baglam(), 3, 12));
  // Raises two stored rates after the row is saved, 11 to 12 and 2 to 3. A row or a reader that
  // looked to the month's table would now show the new figures.
  mvx::test::Fikstur(bordro()).execute(
      QStringLiteral("UPDATE Sabit_Bilgiler SET Sb_SGKYaslilikPrimiDevlet = 12, Sb_Issizlik_Dev = 3 WHERE Sb_Ay = 3"));
  const QVariantMap s = satir(QStringLiteral("Personel_Aylik_Hesap"), 12);
  const std::pair<const char*, double> beklenen[] = {
      {"Per_PrimOrani_SskDevlet", 20.5},       {"Per_PrimOrani_SskKisi", 14},
      {"Per_PrimOrani_EmekliDevlet", 24.75},   {"Per_PrimOrani_EmekliKisi", 7.5},
      {"Per_PrimOrani_IssizlikDevlet", 2},     {"Per_PrimOrani_IssizlikKisi", 1},
      {"Per_PrimOrani_YaslilikDevlet", 11},    {"Per_PrimOrani_YaslilikKisi", 9},
      {"Per_PrimOrani_SaglikDevlet", double(7.55f)}, {"Per_PrimOrani_SaglikKisi", 5},
      {"Per_PrimOrani_KisaVadeliDevlet", 2.25}, {"Per_PrimOrani_KisaVadeliEmekli", 2.5}};
  for (const auto& [sutun, oran] : beklenen) EXPECT_EQ(s.value(QLatin1String(sutun)).toDouble(), oran) << sutun;
  // Read back by the documents' reader: one set of rates, the row's.
  const Odenen::OdenenOranlar o = Odenen::OdenenOranlariOku(
      bordro(), {QStringLiteral("Personel_Aylik_Hesap"), QStringLiteral("Per_Sira_No"),
                 QStringLiteral("Per_Emekli_Matrah"), {3}, {12}});
  // A row with a premium base is required first, so that the rates read back belong to a month in
  // which premiums had something to be reckoned on.
  ASSERT_NE(s.value(QStringLiteral("Per_Emekli_Matrah")).toDouble(), 0);
  ASSERT_TRUE(o.oranlar());
  EXPECT_EQ(o.oranlar()->yaslilikDevlet, 11);
  EXPECT_EQ(o.oranlar()->issizlikDevlet, 2);
}

}  // namespace
