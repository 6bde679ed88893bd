// The cash voucher of a month with every personnel kind balances under the shipped standard
// definitions: civil servants who entered before and after 15.10.2008, a contract civil servant,
// 657-4/B and 4/C contract staff, their salaries as the engine calculates them, and hourly staff
// with their extra lessons. Each voucher's debit equals its credit, its amount to pay is the net the bank list
// pays the same persons, and its budget expense is the payroll's gross.
#include "support/Fikstur.h"
#include "common/NumaraKusagi.h"
#include <gtest/gtest.h>

#include "FisVerisi.h"
#include "bank/BankaListesi.h"
#include "common/Okuyucular.h"
#include "engine/Hesaplama.h"
#include "engine/KidemTerfisi.h"
#include "platform/db/UnitOfWork.h"
#include "vouchers/GenelNakitFisi.h"
#include "vouchers/NakitFisiYazdirma.h"
#include "support/OdenenOranlar.h"
#include "support/TestDonemi.h"

namespace nakitfisidengesi_testleri {

using fistest::tl;

class NakitFisiDengesi : public fistest::FisTesti {
 protected:
  void SetUp() override {
    FisTesti::SetUp();
    sabitAyarla({{"Sb_SozlesmeliGeciciGosterge1", 30000}, {"Sb_SozlesmeliGeciciGosterge2", 30000},
                 {"Sb_SozlesmeliGeciciGosterge3", 30000}, {"Sb_SozlesmeTutari4B", 42000.0}, {"Sb_GorevTutar657", 0}});
    const QVariantMap memur{{"Per_Derece", 1}, {"Per_Kademe", 4}, {"Per_Muktesep_Derece", 1},
                            {"Per_Muktesep_Kademe", 4}, {"Per_KidemYili", 22}};
    QVariantMap eski = memur, yeni = memur;
    eski.insert(QStringLiteral("Per_15102008Sonrasi"), 0);
    yeni.insert(QStringLiteral("Per_15102008Sonrasi"), 1);
    yeni.insert(QStringLiteral("Per_Derece"), 5);
    yeni.insert(QStringLiteral("Per_Muktesep_Derece"), 5);
    kisiEkle(1, QStringLiteral("AYŞE"), QStringLiteral("ÖZTÜRK"), eski);
    kisiEkle(2, QStringLiteral("MEHMET"), QStringLiteral("ÇELİK"), yeni);
    kisiEkle(3, QStringLiteral("ŞÜKRÜ"), QStringLiteral("GÜNEŞ"), {{"Per_Ucretli", 10}});
    kisiEkle(4, QStringLiteral("İLKNUR"), QStringLiteral("DOĞAN"), {{"Per_Ucretli", 7}});
    kisiEkle(5, QStringLiteral("GÜLŞEN"), QStringLiteral("ÜNAL"), {{"Per_Ucretli", 2}});
    // A contract civil servant paid by the duty's amount.
    mvx::test::testDonemi().GorevGrubu = QStringLiteral("1");
    fistest::satirEkle(sabit(), QStringLiteral("GorevTanimlari"),
                       {{"GorevGrubu", 1}, {"GorevSiraNo", 1}, {"GorevKodu", QStringLiteral("Öğretmen")},
                        {"GorevTanimi", QStringLiteral("Öğretmen")}, {"SozlesmeliPersonelTutari", 35000.0}});
    kisiEkle(6, QStringLiteral("KEMAL"), QStringLiteral("YILDIZ"), {{"Per_Ucretli", 8}, {"Per_Derece", 3}, {"Per_Kademe", 2}});
    {
      mvx::db::UnitOfWork is(bordro());
      const Hesaplama::AyVerileri ay = Hesaplama::HesabaHazirla(durum().donem, kAy);
      const Hesaplama::HesapAyarlari ayarlar;
      // The engine's writer, called here as the salary run calls it: inside its results' work.
      const Numaralama::YazmaTuru sonucYazimi(bordro(), Numaralama::Birim::HesapSonucu);
      for (int no : {1, 2, 3, 4, 6})
        ASSERT_TRUE(Hesaplama::NormalMaasHesaplaVeKaydet({durum().donem, ay, ayarlar}, kAy, no, nullptr).Hesaplandi)
            << no;
      is.commit();
    }
    // Extra lessons as the extra-lesson run writes them: the hourly teacher's with the employer's
    // premiums in the accrued total (4.000,00 wages), the civil servant's without premiums.
    ekDersEkle(5, kAy, {{"Per_Ucretli", 2}, {"UcretToplami", 4000.0}, {"SGK_Matrahi", 4000.0},
                        {"SGK_YaslilikPrimiDevlet", 440.0}, {"SGK_SaglikPrimiDevlet", 300.0},
                        {"SGK_KisaVadeliDevlet", 90.0}, {"SGK_IssizlikDevlet", 80.0},
                        {"SGK_YaslilikPrimiKisi", 360.0}, {"SGK_SaglikPrimiKisi", 200.0}, {"SGK_IssizlikKisi", 40.0},
                        {"GelirVergisi", 600.0}, {"DamgaVergisi", 30.36}, {"TahakkukToplami", 4910.0},
                        {"KesintiToplami", 2140.36}, {"NetTutar", 2769.64}});
    ekDersEkle(1, kAy, {{"Per_Ucretli", 0}, {"UcretToplami", 1000.0}, {"GelirVergisi", 150.0},
                        {"DamgaVergisi", 7.59}, {"TahakkukToplami", 1000.0}, {"KesintiToplami", 157.59},
                        {"NetTutar", 842.41}});
  }

  struct Fis {
    NakitFisi::KalemToplamlari toplamlar;
    Para odenecek, butceGideri, cekler;
    QList<int> kisiler;
  };
  // The voucher the opener makes with its standard definition, over the persons it lists.
  Fis hesapla(int bytSSK, const QString& acan, int personelTuru = -1) {
    GenelNakitFisi f(bytSSK);
    f.Yukle(durum().donem);
    f.Aktiflestir(durum().donem, acan);
    if (personelTuru >= 0) {
      f.personelTuru = personelTuru;
      f.PersonelGetir(durum().donem);
    }
    f.cmdHesapla_Click(durum().donem);
    Fis s;
    s.toplamlar = f.toplamlar;
    s.kisiler = f.seciliKisiler();
    const NakitFisi::NakitFisiBaskisi b = f.Baski(durum().donem, 0, false, QStringLiteral("TL"), QStringLiteral("Krş"));
    s.odenecek = b.odenecek;
    s.butceGideri = b.butceGideri;
    const int cekler = satir(f.tanim(), 28);
    s.cekler = NakitFisi::HucreTutari(f.detay().text(cekler, GenelNakitFisi::dAlacak)).value_or(Para());
    return s;
  }
  // What the bank list pays the persons for the salary or the extra lessons.
  Para bankaToplami(const QList<int>& kisiler, bool ekDers) const {
    Banka::BankaListesiSecenekleri s;
    s.normalMaas = !ekDers;
    s.ekDers = ekDers;
    const Banka::TutarKaynaklari k(durum().donem, s);
    Para t;
    for (int no : kisiler) t += k.tutarlar(no).odenecek;
    return t;
  }
  // The payroll's gross of the persons, as it prints (two decimals each).
  Para brut(const QList<int>& kisiler, const QString& tablo, const QString& sutun) const {
    Para t;
    for (int no : kisiler)
      t += MGenel::NullToCurrency(
               bordro().lookup(QStringLiteral("SELECT %1 FROM %2 WHERE Per_Sira_No = ? AND Per_Ay = ?").arg(sutun, tablo),
                               {no, kAy}))
               .roundHalfAwayFromZero(2);
    return t;
  }
};

TEST_F(NakitFisiDengesi, EveryStandardVoucherOfTheMonthBalancesAndPaysTheBankListsNet) {
  struct Durum {
    int bytSSK;
    const char* acan;
    int personelTuru;
    QList<int> kisiler;
    bool ekDers;
  };
  const Durum durumlar[] = {
      {0, "Form_Maas_Hesabi", -1, {1, 2}, false},    // civil servants
      {0, "Form_Maas_Hesabi", 3, {1, 2, 3}, false},  // "Normal + Ücretli + 657-4/B"
      {3, "SozlesmeliGecici", -1, {4}, false},       // 4/C
      {3, "Sozlesmeli4B", -1, {3}, false},           // 4/B
      {2, "SozlesmeliMemur", -1, {6}, false},        // contract civil servants
      {0, "EkDersNormal", -1, {1, 2}, true},         // extra lessons of civil servants
      {1, "EkDersSSK", -1, {3, 4, 5}, true},         // extra lessons of insured staff
  };
  for (const Durum& d : durumlar) {
    SCOPED_TRACE(QStringLiteral("%1 %2").arg(QString::fromLatin1(d.acan)).arg(d.personelTuru).toStdString());
    const Fis f = hesapla(d.bytSSK, QString::fromLatin1(d.acan), d.personelTuru);
    EXPECT_EQ(f.kisiler, d.kisiler);
    EXPECT_FALSE(f.toplamlar.borc.isZero());
    EXPECT_EQ(f.toplamlar.borc, f.toplamlar.alacak);
    const Para banka = bankaToplami(d.kisiler, d.ekDers);
    EXPECT_FALSE(banka.isZero());
    EXPECT_EQ(f.odenecek, banka);
    EXPECT_EQ(f.cekler, banka);
    EXPECT_EQ(f.butceGideri, d.ekDers ? brut(d.kisiler, QStringLiteral("Ekders_Hesaplari"), QStringLiteral("TahakkukToplami"))
                                      : brut(d.kisiler, QStringLiteral("Personel_Aylik_Hesap"),
                                             QStringLiteral("Per_GELIRLERTOPLAMI")));
  }
}

// An out-of-budget advance over insured staff: their SGK state shares are earnings of their own,
// halved with the others, so both passes balance.
TEST_F(NakitFisiDengesi, BothAdvancePassesOfInsuredStaffBalance) {
  for (int tanim : {7, 8})
    bordro().execute(QStringLiteral("UPDATE TBLNAKITFISIBASLIK_2004 SET bytButceDisiAvansVar = 1 WHERE lngKod = ?"),
                     {tanim});
  for (const char* acan : {"SozlesmeliGecici", "Sozlesmeli4B"}) {
    SCOPED_TRACE(acan);
    GenelNakitFisi f(3);
    f.Yukle(durum().donem);
    f.Aktiflestir(durum().donem, QString::fromLatin1(acan));
    f.cmdHesapla_Click(durum().donem);  // the debit pass
    EXPECT_FALSE(f.toplamlar.borc.isZero());
    EXPECT_EQ(f.toplamlar.borc, f.toplamlar.alacak);
    f.cmdHesapla_Click(durum().donem);  // the credit pass
    EXPECT_FALSE(f.toplamlar.borc.isZero());
    EXPECT_EQ(f.toplamlar.borc, f.toplamlar.alacak);
  }
}

// The unemployment lines sum what the results hold: the 4/B contract person (a kind declared under
// document kind 13) pays none and the institution none for him, the İŞKUR temporary person (kind
// 11) pays the month's 1 % and 2 %. On a voucher of insured staff that recomputes the premiums from
// the base, the unemployment lines take the base of those who pay it: 30.000,00 × 2 % = 600,00 and
// × 1 % = 300,00, not the 4/B person's 42.000,00 with it.
TEST_F(NakitFisiDengesi, TheUnemploymentLinesSumWhatTheResultsHold) {
  sabitAyarla({{"Sb_Issizlik_Dev", 2}, {"Sb_Issizlik_Per", 1}, {"Sb_SGKMatrahtanHesapla", true},
               {"Sb_SGKYaslilikPrimiKisi", 9}, {"Sb_SGKYaslilikPrimiDevlet", 11}, {"Sb_SGKKisaVadeliDevlet", 2}});
  {
    mvx::db::UnitOfWork is(bordro());
    mvx::test::Fikstur(bordro()).execute(QStringLiteral("DELETE FROM Personel_Aylik_Hesap WHERE Per_Sira_No = 3"));
    const Hesaplama::AyVerileri ay = Hesaplama::HesabaHazirla(durum().donem, kAy);
    // The engine's writer, called here as the salary run calls it: inside its results' work.
    const Numaralama::YazmaTuru sonucYazimi(bordro(), Numaralama::Birim::HesapSonucu);
    ASSERT_TRUE(Hesaplama::NormalMaasHesaplaVeKaydet({durum().donem, ay, {}}, kAy, 3, nullptr).Hesaplandi);
    is.commit();
  }
  const auto sonuc = [this](int no, const char* sutun) {
    return MGenel::NullToCurrency(bordro().lookup(
        QStringLiteral("SELECT %1 FROM Personel_Aylik_Hesap WHERE Per_Sira_No = ? AND Per_Ay = ?").arg(QLatin1String(sutun)),
        {no, kAy}));
  };
  ASSERT_EQ(sonuc(3, "Per_Emekli_Matrah"), tl("42000"));
  ASSERT_EQ(sonuc(3, "Per_TazminatDevlet"), Para());
  ASSERT_EQ(sonuc(3, "Per_TazminatPersonel"), Para());
  // The İŞKUR person's row as the salary run writes it: paid by the month's rates, kept on the row.
  const std::optional<Odenen::PrimOranlari> odenen =
      Odenen::OdenenOranlariOku(bordro(), {QStringLiteral("Personel_Aylik_Hesap"), QStringLiteral("Per_Sira_No"),
                                           QStringLiteral("Per_Emekli_Matrah"), {kAy}, {3}})
          .oranlar();
  ASSERT_TRUE(odenen);
  kisiEkle(7, QStringLiteral("SELİM"), QStringLiteral("AKIN"), {{"Per_Ucretli", 11}});
  sonucEkle(7, kAy,
            mvx::test::OdenenOranlarla({{"Per_Tutar", 30000.00}, {"Per_GELIRLERTOPLAMI", 30000.00},
                                        {"Per_Emekli_Matrah", 30000.00}, {"Per_YaslilikPrimiKisi", 2700.00},
                                        {"Per_YaslilikPrimiDevlet", 3300.00}, {"Per_TazminatDevlet", 600.00},
                                        {"Per_TazminatPersonel", 300.00}},
                                       *odenen));

  const NakitFisi::Tanim t = tanim({45, 51, 63, 64});
  for (int bytSSK : {0, 3}) {
    SCOPED_TRACE(bytSSK);
    NakitFisi::Girdi g = girdi(t, {3, 7});
    g.bytSSK = bytSSK;
    const NakitFisi::Sonuc s = NakitFisi::Hesapla(durum().donem, g);
    EXPECT_EQ(alacak(s, t, 45), tl("900")) << "both shares";
    EXPECT_EQ(borc(s, t, 51), tl("600")) << "the state's share";
    EXPECT_EQ(alacak(s, t, 63), tl("600")) << "the state's share";
    EXPECT_EQ(alacak(s, t, 64), tl("300")) << "the person's share";
    for (int kalem : {45, 51, 63, 64}) {
      const std::optional<Para> asil = s.satirlar[size_t(satir(t, kalem) - 1)].asil;
      // The insured voucher works the lines out of the base: column 17 keeps the results' amount.
      EXPECT_EQ(asil.has_value(), bytSSK == 3) << kalem;
      if (asil) {
        EXPECT_EQ(*asil, kalem == 45 ? tl("900") : kalem == 64 ? tl("300") : tl("600")) << kalem;
      }
    }
  }

  // The insured extra-lesson voucher the same: the hourly teacher (kind 2, a part-time temporary
  // teacher under 4/C) pays none on 4.000,00, the insured contract person (kind 5) pays on
  // 2.000,00: 40,00 and 20,00.
  mvx::test::Fikstur(bordro()).execute(QStringLiteral("DELETE FROM Ekders_Hesaplari"));
  kisiEkle(8, QStringLiteral("CANAN"), QStringLiteral("ERDEM"), {{"Per_Ucretli", 5}});
  ekDersEkle(5, kAy,
             mvx::test::OdenenOranlarla(
                 {{"Per_Ucretli", 2}, {"UcretToplami", 4000.0}, {"SGK_Matrahi", 4000.0}, {"NetTutar", 4000.0}}, *odenen));
  ekDersEkle(8, kAy,
             mvx::test::OdenenOranlarla({{"Per_Ucretli", 5}, {"UcretToplami", 2000.0}, {"SGK_Matrahi", 2000.0},
                                         {"SGK_IssizlikDevlet", 40.0}, {"SGK_IssizlikKisi", 20.0}, {"NetTutar", 1980.0}},
                                        *odenen));
  for (int bytSSK : {0, 1}) {
    SCOPED_TRACE("extra lessons " + std::to_string(bytSSK));
    NakitFisi::Girdi g = girdi(t, {5, 8});
    g.bytSSK = bytSSK;
    g.hesaplar.maas = false;
    g.hesaplar.ekDers[0] = true;
    const NakitFisi::Sonuc s = NakitFisi::Hesapla(durum().donem, g);
    EXPECT_EQ(alacak(s, t, 45), tl("60"));
    EXPECT_EQ(alacak(s, t, 63), tl("40"));
    EXPECT_EQ(alacak(s, t, 64), tl("20"));
    EXPECT_EQ(s.satirlar[size_t(satir(t, 64) - 1)].asil.has_value(), bytSSK == 1);
  }
}

// The insured voucher of salaries the engine paid takes the rates they were paid by. The 4/C
// person of the indicator 30.000 at the month's salary coefficient 1,012556 (30.376,68) is paid
// with the month working the insured lines out of the base at 9 / 11 / 7,5 / 5 / 2,25 %; then the
// rates are changed on the constants screen (10 / 12 / 8 / 6 / 3 %). Worked by hand at the rates
// paid: 2.733,90 (2.733,9012; not 3.037,67 at 10 %), 3.341,43 (3.341,4348; not 3.645,20),
// 2.278,25 (2.278,251), 1.518,83 (1.518,834), 683,48 (683,4753).
TEST_F(NakitFisiDengesi, TheInsuredLinesFromTheBaseTakeTheRatesTheSalaryWasPaidBy) {
  sabitAyarla({{"Sb_SGKMatrahtanHesapla", true}, {"Sb_SGKYaslilikPrimiKisi", 9}, {"Sb_SGKYaslilikPrimiDevlet", 11},
               {"Sb_SGKSaglikPrimiDevlet", 7.5}, {"Sb_SGKSaglikPrimiKisi", 5}, {"Sb_SGKKisaVadeliDevlet", 2.25}});
  {
    mvx::db::UnitOfWork is(bordro());
    const Hesaplama::AyVerileri ay = Hesaplama::HesabaHazirla(durum().donem, kAy);
    const Numaralama::YazmaTuru sonucYazimi(bordro(), Numaralama::Birim::HesapSonucu);
    ASSERT_TRUE(Hesaplama::NormalMaasHesaplaVeKaydet({durum().donem, ay, {}}, kAy, 4, nullptr).Hesaplandi);
    is.commit();
  }
  const auto sonuc = [this](const char* sutun) {
    return MGenel::NullToCurrency(bordro().lookup(
        QStringLiteral("SELECT %1 FROM Personel_Aylik_Hesap WHERE Per_Sira_No = 4 AND Per_Ay = ?").arg(QLatin1String(sutun)),
        {kAy}));
  };
  ASSERT_EQ(sonuc("Per_Emekli_Matrah"), tl("30376.68"));
  sabitAyarla({{"Sb_SGKYaslilikPrimiKisi", 10}, {"Sb_SGKYaslilikPrimiDevlet", 12}, {"Sb_SGKSaglikPrimiDevlet", 8},
               {"Sb_SGKSaglikPrimiKisi", 6}, {"Sb_SGKKisaVadeliDevlet", 3}});
  const NakitFisi::Tanim t = tanim({NakitFisi::kEmekliSahis, 50, 60, 61, 67});
  NakitFisi::Girdi g = girdi(t, {4});
  g.bytSSK = 3;
  const NakitFisi::Sonuc s = NakitFisi::Hesapla(durum().donem, g);
  EXPECT_EQ(alacak(s, t, NakitFisi::kEmekliSahis), tl("2733.90"));
  EXPECT_EQ(borc(s, t, 50), tl("3341.43"));
  EXPECT_EQ(alacak(s, t, 60), tl("2278.25"));
  EXPECT_EQ(alacak(s, t, 61), tl("1518.83"));
  EXPECT_EQ(alacak(s, t, 67), tl("683.48"));
  // Column 17 holds what the row paid: the person's old-age share is the rest of his 14 % after the
  // health share (4.252,74 - 1.518,83 = 2.733,91).
  EXPECT_EQ(sonuc("Per_YaslilikPrimiKisi"), tl("2733.91"));
  EXPECT_EQ(s.satirlar[size_t(satir(t, NakitFisi::kEmekliSahis) - 1)].asil, tl("2733.91"));
  EXPECT_TRUE(s.uyarilar.isEmpty());
}

}  // namespace nakitfisidengesi_testleri
