// The cash voucher's calculation: the sums of the pay sources, the line amounts by item and
// option, the insured lines from the premium base, the out-of-budget advance and the totals.
// Figures worked by hand.
#include "support/Fikstur.h"
#include <gtest/gtest.h>

#include "FisVerisi.h"
#include "support/OdenenOranlar.h"
#include "vouchers/NakitFisiKaynaklari.h"

namespace nakitfisihesabi_testleri {

using namespace NakitFisi;
using fistest::tl;

class NakitFisiHesabi : public fistest::FisTesti {
 protected:
  // A civil servant of June: gross 26 000,00 (salary 20 000, family 1 000, compensation 5 000),
  // income tax 3 000, stamp duty 197,34, old-age 9 % and health 5 % personal shares, union dues
  // 100, garnishment 500: deductions 7 437,34, net 18 562,66; state shares old-age 2 860,
  // health 1 950, short-term 520.
  void memurEkle(int no = 1) const {
    kisiEkle(no, QStringLiteral("AYŞE"), QStringLiteral("ÖZTÜRK"), {{"Per_Sendika_Adi", QStringLiteral("EĞİTİM-SEN")}});
    sonucEkle(no, kAy,
              {{"Per_Tutar", 20000.00},
               {"Per_AileYardimi", 1000.00},
               {"Per_Tazminat3", 5000.00},
               {"Per_GELIRLERTOPLAMI", 26000.00},
               {"Per_GelirVergisi", 3000.00},
               {"Per_DamgaVergisi", 197.34},
               {"Per_YaslilikPrimiKisi", 2340.00},
               {"Per_SaglikPrimiKisi", 1300.00},
               {"Per_SendikaAidati", 100.00},
               {"Per_Icra", 500.00},
               {"Per_KESINTILERTOPLAMI", 7437.34},
               {"Per_Net", 18562.66},
               {"Per_YaslilikPrimiDevlet", 2860.00},
               {"Per_SaglikPrimiDevlet", 1950.00},
               {"Per_KisaVadeliDevlet", 520.00}});
  }
  // The lines of a civil servants' voucher that balances: earnings and the state's shares in
  // debit, taxes, deductions, the shares and the net in credit.
  static Tanim memurTanimi() {
    Tanim t = tanim({kMaasVeKarsiliklar, kSosyalYardimlar, kTazminatVeOduller, 32, 58, kGelirVergisi, kDamgaVergisi,
                     11, kSendika, kEmekliSahis, kEmekliDevlet, 60, 61, 67, 28, kBireyselEmeklilik});
    t.baslik.bytKisaVadeliYasliliktaCiksin = true;
    t.baslik.bytSendikalarAyriAyri = true;
    return t;
  }
};

TEST_F(NakitFisiHesabi, ACivilServantsVoucherBalancesOnItsHandWorkedLines) {
  memurEkle();
  sendikaTanimla(QStringLiteral("EĞİTİM-SEN"), QStringLiteral("03010203"));
  const Tanim t = memurTanimi();
  const Sonuc s = Hesapla(durum().donem, girdi(t, {1}));

  struct Beklenen {
    int kalem;
    const char* borc;
    const char* alacak;
  };
  const Beklenen satirlar[] = {
      {kMaasVeKarsiliklar, "20000", nullptr}, {kSosyalYardimlar, "1000", nullptr},
      {kTazminatVeOduller, "5000", nullptr},
      {32, "3380", nullptr},  // old-age 2 860 + short-term 520 (shown with the old-age share)
      {58, "1950", nullptr},  {kGelirVergisi, nullptr, "3000"},
      {kDamgaVergisi, nullptr, "197.34"}, {11, nullptr, "500"},
      {kSendika, nullptr, "100"},  // the union list's sum
      {kEmekliSahis, nullptr, "2340"},  {kEmekliDevlet, nullptr, "2860"},
      {60, nullptr, "1950"},  {61, nullptr, "1300"},
      {67, nullptr, "520"},   {28, nullptr, "18562.66"},
      {kBireyselEmeklilik, nullptr, "0"}};
  for (const Beklenen& b : satirlar) {
    SCOPED_TRACE(b.kalem);
    const SatirTutari& st = s.satirlar[size_t(satir(t, b.kalem) - 1)];
    EXPECT_EQ(st.borc, b.borc ? std::optional(tl(b.borc)) : std::nullopt);
    EXPECT_EQ(st.alacak, b.alacak ? std::optional(tl(b.alacak)) : std::nullopt);
  }
  EXPECT_EQ(s.toplamlar.borc, tl("31330.00"));
  EXPECT_EQ(s.toplamlar.alacak, tl("31330.00"));
  EXPECT_TRUE(s.toplamlar.dengeli());
  EXPECT_EQ(s.toplamlar.asilBorc, tl("31330.00"));
  EXPECT_EQ(s.toplamlar.asilKesinti, tl("12767.34"));  // what is paid out: 31 330,00 - 12 767,34 = the net
  EXPECT_EQ(s.toplamlar.ogi, Para());

  ASSERT_EQ(s.sendikalar.size(), 1);
  EXPECT_EQ(s.sendikalar[0].ad, QStringLiteral("EĞİTİM-SEN"));
  EXPECT_EQ(s.sendikalar[0].alacak, tl("100"));
  EXPECT_EQ(s.sendikalar[0].ekonomik, (std::array<QString, 4>{"03", "01", "02", "03"}));
  EXPECT_TRUE(s.besler.isEmpty());
}

// Each row's gross is kept to the kuruş while its salary carries half a kuruş: two such persons
// make a salary line of 20 000,01 and family allowances of 1 000,00, while their grosses add up
// to 21 000,02. The accrual total and the expense reflection account are the sums of the lines
// as they print (21 000,01), so the reflection balances and the voucher needs no hand edit.
TEST_F(NakitFisiHesabi, TheAccrualAndTheExpenseReflectionAreTheSumsOfTheirPrintedLines) {
  for (int no : {1, 2}) {
    kisiEkle(no, QStringLiteral("ALİ"), QStringLiteral("KAYA"));
    sonucEkle(no, kAy, {{"Per_Tutar", 10000.005}, {"Per_AileYardimi", 500.00}, {"Per_GELIRLERTOPLAMI", 10500.01},
                        {"Per_Net", 10500.01}});
  }
  Tanim t = tanim({kMaasVeKarsiliklar, kSosyalYardimlar, kTahakkukToplami, 35, 36, 30});
  t.baslik.bytAraToplamlariYaz = true;
  t.baslik.bytYansitma = true;
  const Sonuc s = Hesapla(durum().donem, girdi(t, {1, 2}));
  EXPECT_EQ(borc(s, t, kMaasVeKarsiliklar), tl("20000.01"));
  EXPECT_EQ(borc(s, t, kSosyalYardimlar), tl("1000.00"));
  EXPECT_EQ(borc(s, t, kTahakkukToplami), tl("21000.01"));
  EXPECT_EQ(borc(s, t, 35), tl("20000.01"));
  EXPECT_EQ(borc(s, t, 36), tl("1000.00"));
  EXPECT_EQ(alacak(s, t, 30), tl("21000.01"));
  // The salary, the family allowance and their reflections in debit; the reflection account in
  // credit: the reflection's debit equals its credit to the kuruş.
  EXPECT_EQ(s.toplamlar.borc - borc(s, t, kMaasVeKarsiliklar) - borc(s, t, kSosyalYardimlar), s.toplamlar.alacak);
}

TEST_F(NakitFisiHesabi, TheMonthlyRunSumsTheActiveMonthWithTheTickedDifferencePeriods) {
  farkEkle(kAy, 1, QStringLiteral("Ocak farkı"));
  farkEkle(kAy, 2, QStringLiteral("Şubat farkı"));
  farkEkle(kAy, 3, QStringLiteral("Mart farkı"));
  kisiEkle(1, QStringLiteral("ALİ"), QStringLiteral("VELİ"));
  for (const auto& [ay, tutar] : {std::pair{kAy, 1000.0}, {13, 100.0}, {14, 10.0}, {15, 1.0}})
    sonucEkle(1, ay, {{"Per_Tutar", tutar}, {"Per_GELIRLERTOPLAMI", tutar}});
  const Tanim t = tanim({kMaasVeKarsiliklar});

  struct Durum {
    bool maas;
    QList<int> farklar;
    const char* toplam;
  };
  for (const Durum& d : {Durum{true, {1, 2}, "1110"}, Durum{false, {2}, "10"}, Durum{true, {}, "1000"}}) {
    Girdi g = girdi(t, {1});
    g.hesaplar.maas = d.maas;
    g.hesaplar.farklar = d.farklar;
    EXPECT_EQ(borc(Hesapla(durum().donem, g), t, kMaasVeKarsiliklar), tl(d.toplam)) << d.toplam;
  }
}

// The monthly sums take each row's net, tax refund, its stamp duty (when above 0) and gross
// rounded to two decimals, as stored results were always normalised; the rows themselves stay.
TEST_F(NakitFisiHesabi, MonthlySumsRoundTheFourAmountsOfEachRowAndLeaveTheRowsAsStored) {
  struct Durum {
    const char* alan;
    double deger;
    const char* beklenen;  // the row's value in the sums
  };
  const Durum durumlar[] = {{"Per_Net", 100.0051, "100.01"},
                            {"Per_Net", 100.0049, "100.00"},
                            {"Per_Net", -20.5055, "-20.5055"},
                            {"Per_GELIRLERTOPLAMI", -50.005, "-50.01"},
                            {"Per_VergiIadesi", 12.345, "12.35"}};
  int no = 0;
  for (const Durum& d : durumlar) {
    ++no;
    SCOPED_TRACE(no);
    kisiEkle(no, QStringLiteral("KİŞİ"), QString::number(no));
    QVariantMap tutarlar{{"Per_KESINTILERTOPLAMI", 1.0}};
    tutarlar.insert(QString::fromLatin1(d.alan), d.deger);
    sonucEkle(no, kAy, tutarlar);
    KaynakBaglami k;
    k.db = bordro();
    k.aktifAy = kAy;
    k.calismaYili = kYil;
    k.kisiler = {no};
    const clsGenelNakitFisi r = MaasKistelFarkRecordsetiOlustur(k, {kAy}, 1);
    const Para sonuc = QLatin1String(d.alan) == QLatin1String("Per_Net")          ? r.dblOdenecekCeklerHesabi
                       : QLatin1String(d.alan) == QLatin1String("Per_VergiIadesi") ? r.dblGelirVergisiTevkifati
                                                                                   : r.dblTahakkukToplami;
    EXPECT_EQ(sonuc, tl(d.beklenen));
    EXPECT_DOUBLE_EQ(bordro()
                         .lookup(QStringLiteral("SELECT %1 FROM Personel_Aylik_Hesap WHERE Per_Sira_No = ?").arg(d.alan),
                                 {no})
                         .toDouble(),
                     d.deger);
  }
}

TEST_F(NakitFisiHesabi, ARowWithoutGrossAndDeductionsAndAnUntickedPersonAddNothing) {
  kisiEkle(1, QStringLiteral("A"), QStringLiteral("B"));
  kisiEkle(2, QStringLiteral("C"), QStringLiteral("D"));
  sonucEkle(1, kAy, {{"Per_Tutar", 500.0}, {"Per_GELIRLERTOPLAMI", 0.004}, {"Per_KESINTILERTOPLAMI", 0.0}});
  sonucEkle(2, kAy, {{"Per_Tutar", 700.0}, {"Per_GELIRLERTOPLAMI", 700.0}});
  const Tanim t = tanim({kMaasVeKarsiliklar});
  EXPECT_EQ(borc(Hesapla(durum().donem, girdi(t, {1})), t, kMaasVeKarsiliklar), Para());
  EXPECT_EQ(borc(Hesapla(durum().donem, girdi(t, {1, 2})), t, kMaasVeKarsiliklar), tl("700"));
}

// Only the promotion run ticked: the stamp duty of a person whose promotion net is negative is
// paid back: stamp duty, budget revenues and the reflections 0,38 lower, cheques 0,38 higher.
TEST_F(NakitFisiHesabi, APromotionOnlyVoucherPaysBackTheStampDutyOfANegativeNet) {
  kisiEkle(1, QStringLiteral("ALİ"), QStringLiteral("KAYA"));
  terfiEkle(1, {{"Per_Tutar", 100.00}, {"Per_Toplam", 100.00}, {"Per_GelirVergisi", 149.62},
                {"Per_DamgaVergisi", 0.38}, {"Per_Net", -50.00}});
  terfiEkle(1, {{"Per_Tutar", 999.00}, {"Per_Toplam", 999.00}, {"Per_Net", 999.00}}, kAy, kYil - 1);  // another year
  Tanim t = tanim({kDamgaVergisi, kButceGelirleri, 31, 41, 28, kMaasVeKarsiliklar});
  t.baslik.bytAraToplamlariYaz = true;
  t.baslik.bytYansitma = true;

  Girdi g = girdi(t, {1});
  g.hesaplar.maas = false;
  g.hesaplar.terfi = true;
  Sonuc s = Hesapla(durum().donem, g);
  EXPECT_EQ(s.negatifTerfiDamgaToplami, tl("0.38"));
  EXPECT_EQ(alacak(s, t, kDamgaVergisi), Para());
  EXPECT_EQ(alacak(s, t, kButceGelirleri), tl("149.62"));
  EXPECT_EQ(borc(s, t, 31), tl("149.62"));
  EXPECT_EQ(alacak(s, t, 41), Para());
  EXPECT_EQ(alacak(s, t, 28), tl("-49.62"));
  EXPECT_EQ(borc(s, t, kMaasVeKarsiliklar), tl("100"));  // the working year's row only

  // With the monthly run ticked too nothing is paid back.
  g.hesaplar.maas = true;
  s = Hesapla(durum().donem, g);
  EXPECT_EQ(s.negatifTerfiDamgaToplami, Para());
  EXPECT_EQ(alacak(s, t, kDamgaVergisi), tl("0.38"));
  EXPECT_EQ(alacak(s, t, 28), tl("-50"));
}

// An insured voucher of a month that computes premiums from the base: the line shows base x
// rate, column 17 the pay results' amount, and the totals count the pay results' amount. The rate
// is the one the row was paid by (9, 11, 2, 2 / 1 %), not the month's as changed afterwards.
TEST_F(NakitFisiHesabi, InsuredLinesAreRecomputedFromThePremiumBase) {
  sabitAyarla({{"Sb_SGKMatrahtanHesapla", true}, {"Sb_SGKYaslilikPrimiKisi", 10}, {"Sb_SGKYaslilikPrimiDevlet", 12},
               {"Sb_SGKKisaVadeliDevlet", 3}, {"Sb_Issizlik_Dev", 3}, {"Sb_Issizlik_Per", 2}});
  Odenen::PrimOranlari odenen;
  odenen.yaslilikKisi = 9;
  odenen.yaslilikDevlet = 11;
  odenen.kisaVadeliDevlet = 2;
  odenen.issizlikDevlet = 2;
  odenen.issizlikKisi = 1;
  kisiEkle(1, QStringLiteral("ALİ"), QStringLiteral("KAYA"), {{"Per_Ucretli", 11}});
  sonucEkle(1, kAy,
            mvx::test::OdenenOranlarla({{"Per_Tutar", 10000.00}, {"Per_GELIRLERTOPLAMI", 10000.00},
                                        {"Per_Emekli_Matrah", 10000.00}, {"Per_YaslilikPrimiKisi", 899.99},
                                        {"Per_YaslilikPrimiDevlet", 1100.02}, {"Per_TazminatPersonel", 100.00},
                                        {"Per_TazminatDevlet", 200.00}},
                                       odenen));
  const Tanim t = tanim({kEmekliSahis, 50, 64, 65, 67});
  Girdi g = girdi(t, {1});
  g.bytSSK = 3;
  const Sonuc s = Hesapla(durum().donem, g);
  const auto st = [&](int kalem) { return s.satirlar[size_t(satir(t, kalem) - 1)]; };
  EXPECT_EQ(st(kEmekliSahis).alacak, tl("900.00"));
  EXPECT_EQ(st(kEmekliSahis).asil, tl("899.99"));
  EXPECT_EQ(st(50).borc, tl("1100.00"));  // old-age state share 11 %
  EXPECT_EQ(st(50).asil, tl("1100.02"));
  EXPECT_EQ(st(64).alacak, tl("100.00"));  // unemployment, personal 1 %
  EXPECT_EQ(st(65).borc, tl("200.00"));    // short-term branch 2 % (the option is off)
  EXPECT_EQ(st(67).alacak, tl("200.00"));
  // The totals take the pay results where they are above 0.
  EXPECT_EQ(s.toplamlar.alacak, tl("899.99") + tl("100.00") + tl("200.00"));
  EXPECT_EQ(s.toplamlar.borc, tl("1100.02") + tl("200.00"));

  EXPECT_TRUE(s.uyarilar.isEmpty());

  // The general voucher keeps the pay results on its lines.
  g.bytSSK = 0;
  const Sonuc genel = Hesapla(durum().donem, g);
  EXPECT_EQ(genel.satirlar[size_t(satir(t, kEmekliSahis) - 1)].alacak, tl("899.99"));
  EXPECT_FALSE(genel.satirlar[size_t(satir(t, kEmekliSahis) - 1)].asil);

  // A row paid before the rates were kept: the insured lines keep the pay results, the totals are
  // their sums, and the user is told why.
  kisiEkle(2, QStringLiteral("CAN"), QStringLiteral("ÖZ"), {{"Per_Ucretli", 11}});
  sonucEkle(2, kAy, {{"Per_Tutar", 1000.00}, {"Per_GELIRLERTOPLAMI", 1000.00}, {"Per_Emekli_Matrah", 1000.00},
                     {"Per_YaslilikPrimiKisi", 90.00}});
  g = girdi(t, {1, 2});
  g.bytSSK = 3;
  const Sonuc eski = Hesapla(durum().donem, g);
  EXPECT_EQ(eski.satirlar[size_t(satir(t, kEmekliSahis) - 1)].alacak, tl("989.99"));
  EXPECT_FALSE(eski.satirlar[size_t(satir(t, kEmekliSahis) - 1)].asil);
  EXPECT_EQ(eski.satirlar[size_t(satir(t, 50) - 1)].borc, tl("1100.02"));
  // The short-term branch was not paid on the rows: nothing (not 2 % of the base).
  EXPECT_EQ(eski.satirlar[size_t(satir(t, 67) - 1)].alacak, Para());
  EXPECT_EQ(eski.toplamlar.alacak, tl("989.99") + tl("100.00"));
  EXPECT_EQ(eski.uyarilar, QStringList{QStringLiteral("SGK prim toplamları ödenen primlerin toplamıdır, matrahtan "
                                                      "hesaplanmadı: satırların ödendiği prim oranları kayıtlı değil.")});
}

TEST_F(NakitFisiHesabi, LinesShowTheirItemsAmountAsTheOptionsSay) {
  kisiEkle(1, QStringLiteral("ALİ"), QStringLiteral("KAYA"));
  sonucEkle(1, kAy, {{"Per_Tutar", 300.00}, {"Per_GELIRLERTOPLAMI", 300.00}, {"Per_LojmanKesintisi", 40.00},
                     {"Per_Kefalet", 5.00}, {"Per_KESINTILERTOPLAMI", 45.0}});
  const Tanim t = tanim({kMaasVeKarsiliklar, kBosKalem, kMaasVeKarsiliklar, 35, kLojmanKirasiYansitma, kKefalet,
                         kSgkKurumToplamiBorc, kSgkKisiToplami});
  Girdi g = girdi(t, {1});
  Sonuc s = Hesapla(durum().donem, g);
  EXPECT_EQ(HucreMetni(s.satirlar[0].borc), QStringLiteral("300,00"));
  EXPECT_EQ(s.satirlar[1], SatirTutari{});  // a line without an item
  EXPECT_EQ(HucreMetni(s.satirlar[2].borc), QStringLiteral("300,00"));  // the same item twice
  EXPECT_EQ(HucreMetni(s.satirlar[3].borc), QStringLiteral("0"));       // reflection not printed
  EXPECT_EQ(s.satirlar[4], SatirTutari{});                               // item 42: nothing
  EXPECT_EQ(s.satirlar[5].borc, tl("5"));                                // surety on both sides
  EXPECT_EQ(s.satirlar[5].alacak, tl("5"));
  EXPECT_EQ(s.satirlar[6], SatirTutari{});  // SGK totals not shown
  EXPECT_EQ(s.satirlar[7], SatirTutari{});

  g.tanim.baslik.bytYansitma = true;
  g.tanim.baslik.bytTutarSagda = true;
  s = Hesapla(durum().donem, g);
  EXPECT_EQ(s.satirlar[3].borc, tl("300"));
  EXPECT_EQ(s.satirlar[4].alacak, tl("40"));
  EXPECT_EQ(s.satirlar[6].borc, Para());
  EXPECT_EQ(s.satirlar[7].alacak, Para());
}

TEST_F(NakitFisiHesabi, AnInsuredExtraLessonVoucherSumsOnlyExtraLessonsAndOvertime) {
  kisiEkle(1, QStringLiteral("ALİ"), QStringLiteral("KAYA"), {{"Per_Ucretli", 3}});
  sonucEkle(1, kAy, {{"Per_Tutar", 1000.00}, {"Per_GELIRLERTOPLAMI", 1000.00}});
  ekDersEkle(1, kAy, {{"Per_Ucretli", 3}, {"UcretToplami", 400.00}, {"SGK_Matrahi", 400.00}, {"NetTutar", 350.00}});
  fazlaMesaiEkle(1, kAy, {{"toplamUcret", QStringLiteral("1.250,50")}, {"eleGecen", QStringLiteral("1.000,25")}});
  const Tanim t = tanim({kMaasVeKarsiliklar, kEkDersUcretleri, 28});
  Girdi g = girdi(t, {1});
  g.bytSSK = 1;
  g.hesaplar.ekDers[0] = true;
  g.hesaplar.fazlaMesai = true;
  const Sonuc s = Hesapla(durum().donem, g);
  EXPECT_EQ(borc(s, t, kMaasVeKarsiliklar), tl("1250.50"));  // the overtime, not the salary
  EXPECT_EQ(borc(s, t, kEkDersUcretleri), tl("400"));
  EXPECT_EQ(alacak(s, t, 28), tl("1350.25"));
  EXPECT_EQ(s.fis.dblSSKMatrah, tl("400"));
  EXPECT_EQ(s.fis.dblSSKMatrahEmekli, tl("400"));  // a retired insured person: both bases
}

TEST_F(NakitFisiHesabi, EmptySelectionsAndAMonthWithoutConstantsAreRefused) {
  kisiEkle(1, QStringLiteral("ALİ"), QStringLiteral("KAYA"));
  const Tanim t = tanim({kMaasVeKarsiliklar});
  Girdi g = girdi(t, {1});
  g.hesaplar.maas = false;
  try {
    Hesapla(durum().donem, g);
    FAIL();
  } catch (const SecimEksik& e) {
    EXPECT_EQ(e.mesaj(), kHesapSecilmemis);
    EXPECT_EQ(e.baslik(), kHesapSecilmemisBaslik);
  }
  g = girdi(t, {});
  try {
    Hesapla(durum().donem, g);
    FAIL();
  } catch (const SecimEksik& e) {
    EXPECT_EQ(e.mesaj(), kPersonelSecilmemis);
  }
  bordro().execute(QStringLiteral("DELETE FROM Sabit_Bilgiler WHERE Sb_Ay = ?"), {kAy});
  try {
    Hesapla(durum().donem, girdi(t, {1}));
    FAIL();
  } catch (const IsHatasi& e) {
    EXPECT_TRUE(e.mesaj().startsWith(QStringLiteral("HAZİRAN ayının sabit bilgileri girilmemiş"))) << e.mesaj().toStdString();
  }
}

// A result table of an older layout: a promotion table without the year refuses a voucher only
// when it holds rows of the persons.
TEST_F(NakitFisiHesabi, AMissingColumnRefusesOnlyWhenTheTableHasRowsOfThePersons) {
  bordro().execute(QStringLiteral("DROP INDEX IF EXISTS \"Personel_Terfii.Per_No_Ay_Yil\""));
  mvx::test::Fikstur(bordro()).execute(QStringLiteral("ALTER TABLE Personel_Terfii DROP COLUMN Per_Yil"));
  kisiEkle(1, QStringLiteral("ALİ"), QStringLiteral("KAYA"));
  const Tanim t = tanim({kMaasVeKarsiliklar});
  Girdi g = girdi(t, {1});
  g.hesaplar.terfi = true;
  EXPECT_NO_THROW(Hesapla(durum().donem, g));
  mvx::test::Fikstur(bordro()).execute(QStringLiteral("INSERT INTO Personel_Terfii (Per_Sira_No, Per_Ay, Per_Tutar) VALUES (1, ?, 10)"), {kAy});
  try {
    Hesapla(durum().donem, g);
    FAIL();
  } catch (const IsHatasi& e) {
    EXPECT_TRUE(e.mesaj().contains(QStringLiteral("Per_Yil"))) << e.mesaj().toStdString();
  }
}

// ---- the out-of-budget advance ----------------------------------------------------------------

class ButceDisiAvans : public NakitFisiHesabi {
 protected:
  void SetUp() override {
    NakitFisiHesabi::SetUp();
    kisiEkle(1, QStringLiteral("ALİ"), QStringLiteral("KAYA"));
    sonucEkle(1, kAy, {{"Per_Tutar", 100.01}, {"Per_GELIRLERTOPLAMI", 100.01}, {"Per_GelirVergisi", 10.00},
                       {"Per_KESINTILERTOPLAMI", 10.00}, {"Per_Net", 90.01}});
    t = tanim({kMaasVeKarsiliklar, kTahakkukToplami, kGelirVergisi, 28});
    t.baslik.bytButceDisiAvansVar = true;
  }
  Tanim t;
};

TEST_F(ButceDisiAvans, TheDebitPassHalvesTheEarningsAndBooksTheRestAsTheAdvance) {
  Girdi g = girdi(t, {1});
  g.avans = AvansGecisi::Borc;
  const Sonuc s = Hesapla(durum().donem, g);
  EXPECT_EQ(borc(s, t, kMaasVeKarsiliklar), tl("50.01"));
  EXPECT_EQ(borc(s, t, kTahakkukToplami), tl("50.00"));
  EXPECT_EQ(alacak(s, t, kGelirVergisi), tl("10"));
  EXPECT_EQ(alacak(s, t, 28), tl("90.01"));
  EXPECT_EQ(s.toplamlar.borc, tl("100.01"));
  EXPECT_EQ(s.toplamlar.alacak, tl("100.01"));
}

TEST_F(ButceDisiAvans, TheCreditPassKeepsOnlyTheSecondHalvesAgainstTheAccrualTotal) {
  Girdi g = girdi(t, {1});
  g.avans = AvansGecisi::Alacak;
  const Sonuc s = Hesapla(durum().donem, g);
  EXPECT_EQ(borc(s, t, kMaasVeKarsiliklar), tl("50.00"));
  EXPECT_EQ(alacak(s, t, kTahakkukToplami), tl("50.00"));
  EXPECT_FALSE(s.satirlar[size_t(satir(t, kTahakkukToplami) - 1)].borc);
  EXPECT_EQ(alacak(s, t, kGelirVergisi), Para());
  EXPECT_EQ(alacak(s, t, 28), Para());
  EXPECT_EQ(s.toplamlar.borc, tl("50"));
  EXPECT_EQ(s.toplamlar.alacak, tl("50"));
  EXPECT_TRUE(s.sendikalar.isEmpty());
}

TEST(ButceDisiAvansUygula, HalvesEveryEarningSoThatBothHalvesAddUp) {
  clsGenelNakitFisi t;
  t.dblMaasVeKarsiliklar = tl("100.01");
  t.dblKisaVadeliDevletBorc = tl("0.03");
  t.dblEmDevBorc = tl("7.77");
  t.dblGelirVergisi = tl("12");
  clsGenelNakitFisi borc = t, alacak = t;
  ButceDisiAvansUygula(borc, AvansGecisi::Borc, true, false);
  ButceDisiAvansUygula(alacak, AvansGecisi::Alacak, true, true);
  EXPECT_EQ(borc.dblMaasVeKarsiliklar + alacak.dblMaasVeKarsiliklar, tl("100.01"));
  EXPECT_EQ(borc.dblKisaVadeliDevletBorc, tl("0.02"));  // 0,015 up
  // The credit pass keeps the short-term debit's second half, which its accrual total counts.
  EXPECT_EQ(alacak.dblKisaVadeliDevletBorc, tl("0.01"));
  EXPECT_EQ(borc.dblEmDevBorc, tl("3.89"));
  // The insured persons' state share is an earning of its own: 107.81 - (50.01 + 0.02 + 3.89).
  EXPECT_EQ(borc.dblTahakkukToplami, tl("53.89"));
  EXPECT_EQ(borc.dblGiderYansitma, tl("53.92"));
  EXPECT_EQ(borc.dblGelirVergisi, tl("12"));
  // The second halves, the short-term one (0,01) among them, make the accrual total.
  EXPECT_EQ(alacak.dblTahakkukToplami, tl("53.89"));
  EXPECT_EQ(alacak.dblTahakkukToplamlari, tl("53.89"));
  EXPECT_EQ(alacak.dblGelirVergisi, Para());
  EXPECT_EQ(alacak.dblSskDevletBorcYansitma, tl("3.88"));
}

// ---- the totals ------------------------------------------------------------------------------

TEST(KalemToplamlari, AreRedWhenTheSidesDifferByACentAndDeductTheAllowanceFromTheMainDeduction) {
  std::array<int, NakitFisi::kSatirSayisi> kalemler{};
  Satirlar satirlar{};
  kalemler[0] = kMaasVeKarsiliklar;
  satirlar[0].borc = tl("100.00");
  kalemler[1] = kGelirVergisiTevkifati;
  satirlar[1].borc = tl("30.00");
  kalemler[2] = kGelirVergisi;
  satirlar[2].alacak = tl("100.00");
  kalemler[3] = 28;
  satirlar[3].alacak = tl("29.99");
  kalemler[4] = kAdiEmanetler;  // a subtotal line: in no total
  satirlar[4].alacak = tl("1000");
  ToplamAyarlari a;
  KalemToplamlari t = KalemToplamlariniHesapla(satirlar, kalemler, Para(), Para(), a);
  EXPECT_EQ(t.borc, tl("130.00"));
  EXPECT_EQ(t.alacak, tl("129.99"));
  EXPECT_FALSE(t.dengeli());
  EXPECT_EQ(t.asilKesinti, tl("70.00"));
  EXPECT_EQ(t.ogi, tl("30.00"));
  satirlar[3].alacak = tl("30.00");
  t = KalemToplamlariniHesapla(satirlar, kalemler, Para(), Para(), a);
  EXPECT_TRUE(t.dengeli());
  a.agiGelirVergisine = false;
  EXPECT_EQ(KalemToplamlariniHesapla(satirlar, kalemler, Para(), Para(), a).asilKesinti, tl("100.00"));
}

TEST(KalemToplamlari, ThePensionLineAlwaysAndTheUnionLineWithItsListTakeTheListsSum) {
  std::array<int, NakitFisi::kSatirSayisi> kalemler{};
  Satirlar satirlar{};
  kalemler[0] = kSendika;
  satirlar[0].alacak = tl("80");
  kalemler[1] = kBireyselEmeklilik;
  satirlar[1].alacak = tl("60");
  ToplamAyarlari a;
  KalemToplamlari t = KalemToplamlariniHesapla(satirlar, kalemler, tl("75"), Para(), a);
  EXPECT_EQ(satirlar[0].alacak, tl("80"));
  EXPECT_EQ(satirlar[1].alacak, Para());
  EXPECT_EQ(t.alacak, tl("80"));
  a.sendikalarAyriAyri = true;
  t = KalemToplamlariniHesapla(satirlar, kalemler, tl("75"), tl("12.5"), a);
  EXPECT_EQ(satirlar[0].alacak, tl("75"));
  EXPECT_EQ(t.alacak, tl("87.5"));
}

}  // namespace nakitfisihesabi_testleri
