// Printed figures add up: for a person with every kind of amount the result rows hold, the amounts
// printed on the lines of every payroll and payslip layout add up to the totals printed beside
// them (earnings to the gross, deductions to the deductions total, gross less deductions to the
// net). An amount a total holds that no line of the layout shows is printed on a line of its own.
//
// The result row is worked by hand: its gross and deductions totals are the sums of the amounts
// the salary engine adds into them.

#include "BordroVerisi.h"

#include "common/ListeBilgileri.h"
#include "common/Okuyucular.h"
#include "payrolls/ArGenelMaasIcmalBordrosu.h"
#include "payrolls/ArKisiselBordro.h"
#include "payrolls/ArMaasDefteri.h"
#include "payrolls/MaasDefteri.h"
#include "payrolls/GenelMaasBordrosu.h"
#include "payrolls/KrmGenelMaasBordrosu.h"
#include "payrolls/KisiselBordro.h"
#include "support/BelgeDenetimi.h"

#include <gtest/gtest.h>
#include "support/TestDonemi.h"

using bordrotest::tl;

namespace {

// Every amount column a salary row can hold: what goes into the gross and what into the
// deductions (the state's premium shares go into both).
const QList<std::pair<const char*, const char*>> kKazanclar = {
    {"Per_TabanAylik", "1000.00"},       {"Per_Tutar", "2000.00"},          {"Per_EkTutar", "300.00"},
    {"Per_KidemAylik", "50.00"},         {"Per_EmekliKesenekDevlet", "400.00"}, {"Per_YaslilikPrimiDevlet", "110.00"},
    {"Per_SaglikPrimiDevlet", "75.00"},  {"Per_KisaVadeliDevlet", "20.00"}, {"Per_GirisArtisi", "20.00"},
    {"Per_IsGuclugu", "600.00"},         {"Per_EgitimTazminati", "700.00"}, {"Per_OzelHizmetTazminati", "800.00"},
    {"Per_OHALtazminati", "90.00"},      {"Per_Tazminat6", "60.00"},        {"Per_DilTazminati", "30.00"},
    {"Per_MakamTazminati", "40.00"},     {"Per_TayinBedeli", "5.00"},       {"Per_IlaveOdeme", "25.00"},
    {"Per_AileYardimi", "150.00"},       {"Per_CocukYardimi", "80.00"},     {"Per_EkOdemeTutari", "120.00"},
    {"Per_SendikaYardimi", "45.00"},     {"Per_2Gorev", "35.00"},           {"Per_LojmanTazminati", "15.00"},
    {"Per_OzellestirmeFarki", "12.00"},  {"Per_Sozlesme_Tutari", "0.00"}};
const QList<std::pair<const char*, const char*>> kKesintiler = {
    {"Per_GelirVergisi", "500.00"},      {"Per_DamgaVergisi", "40.00"},     {"Per_EmekliKesenekPersonel", "300.00"},
    {"Per_EmekliKesenekDevlet", "400.00"}, {"Per_YaslilikPrimiDevlet", "110.00"}, {"Per_SaglikPrimiDevlet", "75.00"},
    {"Per_YaslilikPrimiKisi", "180.00"}, {"Per_SaglikPrimiKisi", "100.00"}, {"Per_KisaVadeliDevlet", "20.00"},
    {"Per_Ilksan", "10.00"},             {"Per_Ikraz", "11.00"},            {"Per_IlksanIkraz", "12.00"},
    {"Per_Nafaka", "13.00"},             {"Per_AskerlikBorcu", "14.00"},    {"Per_LojmanKesintisi", "15.00"},
    {"Per_Kefalet", "16.00"},            {"Per_OyakKesintisi", "17.00"},    {"Per_GirisArtisKesintisi", "40.00"},
    {"Per_SendikaAidati", "18.00"},      {"Per_Diger_Kes1", "19.00"},       {"Per_Diger_Kes2", "21.00"},
    {"Per_SilahKesintisi", "22.00"},     {"Per_BireyselEmeklilikKesintisi", "23.00"},
    {"Per_disiplincezasi", "24.00"},     {"Per_Icra", "25.00"}};

Para toplam(const QList<std::pair<const char*, const char*>>& l) {
  Para t;
  for (const auto& [sutun, tutar] : l) t += tl(tutar);
  return t;
}

class BelgeToplamlari : public bordrotest::BordroTesti {
 protected:
  void SetUp() override {
    BordroTesti::SetUp();
    // A civil servant of after 2008 with every kind of amount, and a 4/B contract person (the
    // payroll lists civil servants; the payslip both).
    kisiEkle(1, QStringLiteral("ALİ"), QStringLiteral("YILMAZ"), {{"Per_15102008Sonrasi", true}});
    sonucEkle(1, kAy, satir());
    kisiEkle(2, QStringLiteral("AYŞE"), QStringLiteral("KAYA"), {{"Per_Ucretli", 10}, {"Per_15102008Sonrasi", true}});
    // 4/B: the contract wage, the state's premium shares (the short-term premium among them) and
    // the person's shares.
    const Para brut = tl("26400.00") + tl("2904.00") + tl("1980.00") + tl("520.11");
    const Para kesinti = tl("2904.00") + tl("1980.00") + tl("520.11") + tl("2376.00") + tl("1320.00") + tl("2350.00") +
                         tl("198.35");
    sonucEkle(2, kAy,
              {{"Per_Sozlesme_Tutari", bordrotest::para("26400.00")}, {"Per_YaslilikPrimiDevlet", bordrotest::para("2904.00")},
               {"Per_SaglikPrimiDevlet", bordrotest::para("1980.00")}, {"Per_KisaVadeliDevlet", bordrotest::para("520.11")},
               {"Per_YaslilikPrimiKisi", bordrotest::para("2376.00")}, {"Per_SaglikPrimiKisi", bordrotest::para("1320.00")},
               {"Per_GelirVergisi", bordrotest::para("2350.00")}, {"Per_DamgaVergisi", bordrotest::para("198.35")},
               {"Per_GELIRLERTOPLAMI", QVariant::fromValue(brut)}, {"Per_KESINTILERTOPLAMI", QVariant::fromValue(kesinti)},
               {"Per_Net", QVariant::fromValue(brut - kesinti)}});
  }
  static QVariantMap satir() {
    QVariantMap v;
    for (const auto& [sutun, tutar] : kKazanclar) v.insert(QString::fromLatin1(sutun), bordrotest::para(tutar));
    for (const auto& [sutun, tutar] : kKesintiler) v.insert(QString::fromLatin1(sutun), bordrotest::para(tutar));
    v.insert(QStringLiteral("Per_Diger_Kes10"), bordrotest::para("0"));
    v.insert(QStringLiteral("Per_GELIRLERTOPLAMI"), QVariant::fromValue(toplam(kKazanclar)));
    v.insert(QStringLiteral("Per_KESINTILERTOPLAMI"), QVariant::fromValue(toplam(kKesintiler)));
    v.insert(QStringLiteral("Per_Net"), QVariant::fromValue(toplam(kKazanclar) - toplam(kKesintiler)));
    return v;
  }
};

Para basilan(const rpt::Page& p, const QString& ad, int i = 0) {
  const auto t = p.texts(ad);
  return size_t(i) < t.size() ? MGenel::NullToCurrency(t[size_t(i)]->text) : Para();
}
// The ledger's cells of month `ay` of one side, the lines above its total (`toplam`).
QStringList ayinSatirlari(const QList<MaasDefteri::Sutun>& sutunlar, const char* toplam, const QString& ay) {
  QStringList l;
  for (const MaasDefteri::Sutun& s : sutunlar) {
    if (s.alan == QLatin1String(toplam)) break;
    l << s.alan + ay;
  }
  return l;
}

Para topla(const rpt::Page& p, const QStringList& adlar) {
  Para t;
  for (const QString& ad : adlar) t += basilan(p, ad);
  return t;
}

}  // namespace

// ---- the A3 and A4 payrolls ---------------------------------------------------------------------

class BordroToplamlari : public BelgeToplamlari, public ::testing::WithParamInterface<bool> {};

TEST_P(BordroToplamlari, TheLinesOfAPersonWithEveryAmountAddUpToThePrintedTotals) {
  const bool a3 = GetParam();
  const QStringList ortakKazanc = {"fldTabanAylik", "fldGostergeTutari", "fldEkGostergeTutari", "fldKidemAylik",
                                   "fldEmekliDevletKurum", "fldSaglikPrimiDevlet", "fldGirisArtis", "fldYanOdeme",
                                   "fldHizmetTazminati", "fldOzelHizmetTazminati", "fldYabanciDilMakamTayin",
                                   "fldLojmanTazminati", "fldAileCocukYardimi", "fldDigerOdemeler"};
  const QStringList ortakKesinti = {"fldGelirVergisi", "fldDamgaVergisi", "fldEmekliDevletKesintisi",
                                    "fldSaglikPrimiKurum", "fldEmekliKisiKesintisi", "fldSaglikPrimiKişi",
                                    "fldGirisArtisKesintisi", "fldLojmanKesintisi", "fldSendikaAidati",
                                    "fldIlksanAidati", "fldAskerlikKesintisi", "fldIcraKesintisi",
                                    "fldNafakaKesintisi", "fldDigerKesintiler"};
  QStringList kazanc = ortakKazanc, kesinti = ortakKesinti;
  if (a3) {
    kazanc << "fldOzellestirmeFarki";
    kesinti << "fldİlacKefaletDiğer";
  } else {
    kazanc << "fldEkOdeme" << "fldSendikaYardimi";
    kesinti << "fldOyak" << "fldBES";
  }
  GenelMaasBordrosu liste(durum().donem);
  liste.personelYukle();
  liste.secenekler().a3 = a3;
  std::unique_ptr<rpt::Report> r = liste.calistir(ilerleme);
  ASSERT_TRUE(r);
  const rpt::Page& p = r->document().page(0);
  const Para brut = basilan(p, QStringLiteral("fldGelirlerToplami"));
  const Para kes = basilan(p, QStringLiteral("fldKesintilerToplami"));
  EXPECT_EQ(brut, toplam(kKazanclar));
  EXPECT_EQ(kes, toplam(kKesintiler));
  EXPECT_EQ(topla(p, kazanc), brut) << "the earnings printed add up to the gross";
  EXPECT_EQ(topla(p, kesinti), kes) << "the deductions printed add up to the deductions total";
  EXPECT_EQ(brut - kes, basilan(p, QStringLiteral("fldNetEleGecen")));
  // The health premiums the totals hold have columns of their own.
  EXPECT_EQ(basilan(p, QStringLiteral("fldSaglikPrimiDevlet")), tl("75.00"));
  EXPECT_EQ(basilan(p, QStringLiteral("fldSaglikPrimiKurum")), tl("75.00"));
  EXPECT_EQ(basilan(p, QStringLiteral("fldSaglikPrimiKişi")), tl("100.00"));
  mvx::test::BelgeyiDenetle(*r, a3 ? rpt::A3 : rpt::A4);
}

INSTANTIATE_TEST_SUITE_P(Kagitlar, BordroToplamlari, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& i) { return i.param ? "A3" : "A4"; });

// ---- the summaries over institutions, one line per institution ---------------------------------

class IcmalToplamlari : public BelgeToplamlari, public ::testing::WithParamInterface<bool> {};

TEST_P(IcmalToplamlari, TheLineOfAnInstitutionAddsUpToItsPrintedTotals) {
  const bool a3 = GetParam();
  bordrotest::satirEkle(durum().SabitDb, QStringLiteral("Okullar"),
                        {{"OkulNo", 1}, {"OkulAdi", QStringLiteral("ATATÜRK ANADOLU LİSESİ")}, {"GorevGrubu", 1}});
  mvx::test::testDonemi().KurumAdi = QStringLiteral("ATATÜRK ANADOLU LİSESİ");
  KrmGenelMaasBordrosu krm;
  krm.KurumYukle(durum().SabitDb);
  krm.sadeceToplamlar = true;
  krm.secenekler().a3 = a3;
  KrmGenelMaasBordrosu::Sonuc sonuc = krm.Yazdir(durum().donem, 1, ilerleme);
  ASSERT_TRUE(sonuc.rapor);
  sonuc.rapor->run();
  const rpt::Page& p = sonuc.rapor->document().page(0);
  const QStringList kazanc = {"fldTabanAylik", "fldGostergeTutari", "fldEkGostergeTutari", "fldKidemAylik",
                              "fldEmekliDevletKurum", "fldSaglikPrimiDevlet", "fldGirisArtis", "fldYanOdeme",
                              "fldHizmetTazminati", "fldOzelHizmetTazminati", "fldOzellestirmeFarki",
                              "fldYabanciDilMakamTayin", "fldLojmanTazminati", "fldAileCocukYardimi",
                              "fldDigerOdemeler"};
  const QStringList kesinti = {"fldGelirVergisi", "fldDamgaVergisi", "fldEmekliDevletKesintisi",
                               "fldSaglikPrimiKurum", "fldEmekliKisiKesintisi", "fldSaglikPrimiKişi",
                               "fldGirisArtisKesintisi", "fldLojmanKesintisi", "fldSendikaAidati",
                               "fldIlksanAidati", "fldAskerlikKesintisi", "fldIcraKesintisi",
                               "fldNafakaKesintisi", "fldİlacKefaletDiğer", "fldDigerKesintiler"};
  const Para brut = basilan(p, QStringLiteral("fldGelirlerToplami"));
  const Para kes = basilan(p, QStringLiteral("fldKesintilerToplami"));
  EXPECT_EQ(brut, toplam(kKazanclar));
  EXPECT_EQ(kes, toplam(kKesintiler));
  EXPECT_EQ(topla(p, kazanc), brut) << "the earnings printed add up to the gross";
  EXPECT_EQ(topla(p, kesinti), kes) << "the deductions printed add up to the deductions total";
  EXPECT_EQ(brut - kes, basilan(p, QStringLiteral("fldNetEleGecen")));
  EXPECT_EQ(basilan(p, QStringLiteral("fldSaglikPrimiDevlet")), tl("75.00"));
  EXPECT_EQ(basilan(p, QStringLiteral("fldSaglikPrimiKişi")), tl("100.00"));
  // The totals line adds up as the line does.
  QStringList kazancToplami, kesintiToplami;
  for (const QString& a : kazanc) kazancToplami << a + QStringLiteral("Toplami");
  for (const QString& a : kesinti) kesintiToplami << a + QStringLiteral("Toplami");
  EXPECT_EQ(topla(p, kazancToplami), brut);
  EXPECT_EQ(topla(p, kesintiToplami), kes);
  mvx::test::BelgeyiDenetle(*sonuc.rapor, a3 ? rpt::A3 : rpt::A4);
}

INSTANTIATE_TEST_SUITE_P(Kagitlar, IcmalToplamlari, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& i) { return i.param ? "A3" : "A4"; });

// ---- the general summary ------------------------------------------------------------------------

TEST_F(BelgeToplamlari, TheGeneralSummarysLinesAddUpToItsTotals) {
  GenelIcmalSecimi secim;
  secim.kisiler = {1};
  ArGenelMaasIcmalBordrosu icmal(durum().donem, secim, {});
  icmal.run();
  const rpt::Page& p = icmal.document().page(0);
  // The lines above each total, in the order they print; the tax bases above the deductions are
  // no deductions.
  QStringList kazanc, kesinti;
  bool kesintilerde = false;
  for (const GenelIcmalSatiri& s : GenelIcmalSatirlari()) {
    if (s.tur != GenelIcmalSatiri::Tur::Tutar) continue;
    if (s.alan == QLatin1String("TxtGelirlerTop")) break;
    if (!s.sag) kazanc << s.alan;
  }
  for (const GenelIcmalSatiri& s : GenelIcmalSatirlari()) {
    if (!s.sag) continue;
    if (s.alan == QLatin1String("TxtYuzdeYuzArtisIlkGirisKes")) kesintilerde = true;
    if (s.alan == QLatin1String("TxtGiderlerTop")) break;
    if (kesintilerde) kesinti << s.alan;
  }
  const Para gelir = basilan(p, QStringLiteral("TxtGelirlerTop"));
  const Para gider = basilan(p, QStringLiteral("TxtGiderlerTop"));
  EXPECT_EQ(gelir, toplam(kKazanclar));
  EXPECT_EQ(gider, toplam(kKesintiler));
  EXPECT_EQ(topla(p, kazanc), gelir) << "the earnings printed add up to \"GELİRLER TOPLAMI\"";
  EXPECT_EQ(topla(p, kesinti), gider) << "the deductions printed add up to \"GİDERLER TOPLAMI\"";
  EXPECT_EQ(gelir - gider, basilan(p, QStringLiteral("TxtNetElegecen")));
  mvx::test::BelgeyiDenetle(icmal);
}

// ---- the salary ledger ---------------------------------------------------------------------------

TEST_F(BelgeToplamlari, TheSalaryLedgersMonthAddsUpToItsTotals) {
  std::vector<MaasDefteri::Kisi> kisiler{MaasDefteri::KisiOku(durum().donem, 1, MaasDefteri::Secenekler{}, {})};
  ArMaasDefteri r(kisiler, false, QString(), QString());
  r.run();
  const rpt::Page& p = r.document().page(0);
  // The month's cells left of each total (the year-to-date base right of the accrual total and
  // the amount paid right of the deductions total are none).
  const QString ay = QString::number(kAy);
  const QStringList kazanc = ayinSatirlari(MaasDefteri::GelirSutunlari(), "fldGelirTahakkukToplami", ay);
  const QStringList kesinti = ayinSatirlari(MaasDefteri::KesintiSutunlari(), "fldKesintiToplami", ay);
  const Para gelir = basilan(p, QStringLiteral("fldGelirTahakkukToplami") + ay);
  const Para gider = basilan(p, QStringLiteral("fldKesintiToplami") + ay);
  EXPECT_EQ(gelir, toplam(kKazanclar));
  EXPECT_EQ(gider, toplam(kKesintiler));
  EXPECT_EQ(topla(p, kazanc), gelir) << "the earnings printed add up to \"TAHAKKUK TOPLAMI\"";
  EXPECT_EQ(topla(p, kesinti), gider) << "the deductions printed add up to \"KESİNTİ TOPLAMI\"";
  EXPECT_EQ(gelir - gider, basilan(p, QStringLiteral("fldKesintiOdenmesiGereken") + ay));
  mvx::test::BelgeyiDenetle(r, rpt::Custom);
}

// A 4/B contract clerk's month on the ledger, worked by hand: the wage 30.000,00 and the additional
// payment 2.000,00; the state pays his old-age (3.300,00), health (2.250,00) and short-term
// (600,00) premiums, he his old-age (2.700,00) and health (1.500,00) ones, with 3.000,00 income tax
// and 227,70 stamp duty. The accrual total is 30.000 + 2.000 + 3.300 + 2.250 + 600 = 38.150,00,
// the deductions 3.300 + 2.250 + 600 + 2.700 + 1.500 + 3.000 + 227,70 = 13.577,70, the net
// 24.572,30. Each line holds what its caption says: "DİĞER ÖDEMELER" is the additional payment
// alone (it held the state's premiums too), each of the state's premiums is printed under its own
// name on both sides, and "BAŞKA KESİNTİLER" stays empty (it held the state's short-term premium,
// never taken from him); the lines still add up to the totals.
TEST_F(BelgeToplamlari, TheContractClerksLedgerLinesHoldWhatTheirCaptionsSay) {
  kisiEkle(3, QStringLiteral("CAN"), QStringLiteral("ŞAHİN"), {{"Per_Ucretli", 10}, {"Per_15102008Sonrasi", true}});
  sonucEkle(3, kAy,
            {{"Per_Sozlesme_Tutari", bordrotest::para("30000.00")}, {"Per_IlaveOdeme", bordrotest::para("2000.00")},
             {"Per_YaslilikPrimiDevlet", bordrotest::para("3300.00")}, {"Per_SaglikPrimiDevlet", bordrotest::para("2250.00")},
             {"Per_KisaVadeliDevlet", bordrotest::para("600.00")}, {"Per_YaslilikPrimiKisi", bordrotest::para("2700.00")},
             {"Per_SaglikPrimiKisi", bordrotest::para("1500.00")}, {"Per_GelirVergisi", bordrotest::para("3000.00")},
             {"Per_DamgaVergisi", bordrotest::para("227.70")}, {"Per_GELIRLERTOPLAMI", bordrotest::para("38150.00")},
             {"Per_KESINTILERTOPLAMI", bordrotest::para("13577.70")}, {"Per_Net", bordrotest::para("24572.30")}});
  std::vector<MaasDefteri::Kisi> kisiler{MaasDefteri::KisiOku(durum().donem, 3, MaasDefteri::Secenekler{}, {})};
  ArMaasDefteri r(kisiler, false, QString(), QString());
  r.run();
  const rpt::Page& p = r.document().page(0);
  const QString ay = QString::number(kAy);
  const std::pair<const char*, const char*> satirlar[] = {
      {"fldGelirAylikTutar", "30.000,00"},          {"fldGelirDevletTasarrufKatkisi", "2.250,00"},
      {"fldGelirYaslilikPrimiDevlet", "3.300,00"},  {"fldGelirKisaVadeliDevlet", "600,00"},
      {"fldGelirDigerOdemeler", "2.000,00"},        {"fldGelirTahakkukToplami", "38.150,00"},
      {"fldKesintiGelirVergisi", "3.000,00"},       {"fldKesintiDamgaVergisi", "227,70"},
      {"SPD", "2.250,00"},                          {"YPD", "3.300,00"},
      {"KVD", "600,00"},                            {"SPK", "1.500,00"},
      {"YPK", "2.700,00"},                          {"fldKesintiBaskaKesintiler", ""},
      {"fldKesintiToplami", "13.577,70"},           {"fldKesintiOdenmesiGereken", "24.572,30"}};
  for (const auto& [alan, metin] : satirlar) EXPECT_EQ(p.text(QString::fromLatin1(alan) + ay), metin) << alan;
  const QStringList kazanc = ayinSatirlari(MaasDefteri::GelirSutunlari(), "fldGelirTahakkukToplami", ay);
  const QStringList kesinti = ayinSatirlari(MaasDefteri::KesintiSutunlari(), "fldKesintiToplami", ay);
  EXPECT_EQ(topla(p, kazanc), tl("38150.00")) << "the earnings printed add up to \"TAHAKKUK TOPLAMI\"";
  EXPECT_EQ(topla(p, kesinti), tl("13577.70")) << "the deductions printed add up to \"KESİNTİ TOPLAMI\"";
  // The captions of the state's premiums are printed whole.
  for (const char* baslik : {"lblfldGelirYaslilikPrimiDevlet", "lblfldGelirKisaVadeliDevlet", "lblKVD"})
    EXPECT_EQ(p.texts(QString::fromLatin1(baslik)).size(), 1u) << baslik;
  mvx::test::BelgeyiDenetle(r, rpt::Custom);
}

// ---- the payslip --------------------------------------------------------------------------------

namespace {

// The payslip's lines above the rules: the earnings on the left, the deductions on the right.
QStringList kazancSatirlari() {
  QStringList l;
  for (const KisiselBordro::Satir& s : KisiselBordro::SolSatirlar())
    if (!s.altBolum) l << s.alan;
  return l;
}
QStringList kesintiSatirlari() {
  QStringList l;
  for (const KisiselBordro::Satir& s : KisiselBordro::SagSatirlar())
    if (!s.altBolum) l << s.alan;
  return l;
}

}  // namespace

struct PusulaKisisi {
  int no;
  const char* brut;
};

class PusulaToplamlari : public BelgeToplamlari, public ::testing::WithParamInterface<PusulaKisisi> {};

TEST_P(PusulaToplamlari, TheLinesOfAPayslipAddUpToItsTotals) {
  const PusulaKisisi k = GetParam();
  KisiselBordro::Secenekler s;
  const KisiselBordro::AyBilgisi ay = KisiselBordro::AyBilgisiOku(durum().donem);
  std::vector<KisiselBordro::Kisi> kisiler{KisiselBordro::KisiOku(durum().donem, k.no, s, ay)};
  ArKisiselBordro r(durum().donem, kisiler, s, ay, mvx::liste::OnayMetinleri{});
  r.run();
  const rpt::Page& p = r.document().page(0);
  const Para gelir = basilan(p, QStringLiteral("TxtGelirlerTop"));
  const Para gider = basilan(p, QStringLiteral("TxtGiderlerTop"));
  EXPECT_EQ(gelir, tl(k.brut));
  EXPECT_EQ(topla(p, kazancSatirlari()), gelir) << "the earnings printed add up to \"GELİRLER TOPLAMI\"";
  EXPECT_EQ(topla(p, kesintiSatirlari()), gider) << "the deductions printed add up to \"GİDERLER TOPLAMI\"";
  EXPECT_EQ(gelir - gider, basilan(p, QStringLiteral("TxtNetElegecen")));
  mvx::test::BelgeyiDenetle(r);
}

INSTANTIATE_TEST_SUITE_P(Kisiler, PusulaToplamlari,
                         ::testing::Values(PusulaKisisi{1, "6782.00"}, PusulaKisisi{2, "31804.11"}),
                         [](const ::testing::TestParamInfo<PusulaKisisi>& i) {
                           return i.param.no == 1 ? "DevletMemuru" : "Sozlesmeli4B";
                         });

// Each premium prints on the payslip's line of its own name: the pension shares (the person's
// 9 % old-age premium alone, not with the 5 % health premium), the state's and the person's
// health premiums, the state's short-term premium; nothing is left for the remainder lines. A
// 4/B clerk has no grade and prints none.
TEST_F(BelgeToplamlari, EachPremiumPrintsOnTheLineOfItsName) {
  struct Beklenen {
    int no;
    const char* alan;
    const char* metin;
  };
  const Beklenen beklenenler[] = {
      {1, "TxtEmekliDevletKes", "510,00"},   {1, "TxtSaglikPrimiDevlet", "75,00"}, {1, "TxtKisaVadeliDevlet", "20,00"},
      {1, "TxtEmekliPersonelKes", "480,00"}, {1, "TxtToplamEmekliKes", "510,00"},  {1, "TxtSaglikPrimiKisi", "75,00"},
      {1, "TxtSaglikPrimiSahis", "100,00"},  {1, "TxtKisaVadeliDevletKes", "20,00"},
      {2, "txtSozlesmeUcreti", "26.400,00"}, {2, "TxtEmekliDevletKes", "2.904,00"}, {2, "TxtSaglikPrimiDevlet", "1.980,00"},
      {2, "TxtKisaVadeliDevlet", "520,11"},  {2, "TxtDigerOdemeler", ""},           {2, "TxtEmekliPersonelKes", "2.376,00"},
      {2, "TxtToplamEmekliKes", "2.904,00"}, {2, "TxtSaglikPrimiKisi", "1.980,00"}, {2, "TxtSaglikPrimiSahis", "1.320,00"},
      {2, "TxtKisaVadeliDevletKes", "520,11"}, {2, "txtDigerKesintiler", ""},       {2, "txtMaasDereceKademe", ""},
      {2, "txtEmekliDereceKademe", ""},
  };
  KisiselBordro::Secenekler s;
  const KisiselBordro::AyBilgisi ay = KisiselBordro::AyBilgisiOku(durum().donem);
  std::vector<KisiselBordro::Kisi> kisiler{KisiselBordro::KisiOku(durum().donem, 1, s, ay),
                                           KisiselBordro::KisiOku(durum().donem, 2, s, ay)};
  ArKisiselBordro r(durum().donem, kisiler, s, ay, mvx::liste::OnayMetinleri{});
  r.run();
  mvx::test::BelgeyiDenetle(r);
  for (const Beklenen& b : beklenenler)
    EXPECT_EQ(r.document().page(b.no - 1).text(QString::fromLatin1(b.alan)), QString::fromUtf8(b.metin))
        << b.no << " " << b.alan;
  EXPECT_TRUE(r.document().page(1).text(QStringLiteral("lblTxtSaglikPrimiSahis")).startsWith(
      QStringLiteral("SAĞLIK SİGORTA PRİMİ ŞAHIS")));
  EXPECT_TRUE(r.document().page(1).text(QStringLiteral("lblTxtKisaVadeliDevletKes")).startsWith(
      QStringLiteral("KISA VADELİ SİGORTA KOLLARI")));
}
