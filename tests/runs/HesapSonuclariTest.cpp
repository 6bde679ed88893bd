// The results screen without a window: rows and captions by kind, the totals that follow the boxes,
// the marks against the month before, corrections stored and marked, and the recalculation of one
// person with the switches of the run.

#include "support/Fikstur.h"
#include <gtest/gtest.h>

#include "SonucVeritabani.h"
#include "common/Hata.h"
#include "common/SemaNesneleri.h"
#include "constants/SabitBilgileri.h"
#include "engine/AyAdlari.h"
#include "engine/HesapAyarlari.h"
#include "platform/grid/Sheet.h"
#include "runs/HesapSonuclari.h"

namespace hesapsonuclari_testleri {

using namespace HesapSonuclari;

TEST(SonucEkrani, TheOpenerDecidesTheTableAndTheMarks) {
  EXPECT_EQ(SonucTablosu("Form_Kistel_Hesabi"), "Personel_Kistel");
  EXPECT_EQ(SonucTablosu("Form_Maas_Hesabi"), "Personel_Aylik_Hesap");
  EXPECT_EQ(SonucTablosu("frmFarkMaas"), "Personel_Aylik_Hesap");
  EXPECT_TRUE(KarsilastirmaAcik("Form_Maas_Hesabi", 3, 3));
  EXPECT_TRUE(KarsilastirmaAcik("Form_Personel_Giris", 2, 2));
  EXPECT_FALSE(KarsilastirmaAcik("Form_Maas_Hesabi", 1, 1));  // January has no month before
  EXPECT_FALSE(KarsilastirmaAcik("Form_Maas_Hesabi", 2, 3));  // another month than the calculation's
  EXPECT_FALSE(KarsilastirmaAcik("Form_Kistel_Hesabi", 3, 3));
  EXPECT_FALSE(KarsilastirmaAcik("Form_Fark_Hesabi", 14, 14));
  EXPECT_FALSE(KarsilastirmaAcik("frmFarkMaas", 14, 14));
}

TEST(SonucEkrani, AmountsAsTheBoxesShowThem) {
  EXPECT_EQ(TutarYazisi(1234.5), "1234,50");
  EXPECT_EQ(TutarYazisi(0), ",00");
  EXPECT_EQ(TutarYazisi(QVariant()), "");
  EXPECT_EQ(TutarYazisi(QString("  ")), "");
  EXPECT_FALSE(GosterimFarkli(10.004, 10.0));
  EXPECT_TRUE(GosterimFarkli(10.006, 10.0));
}

TEST(SonucEkrani, CaptionsAndColumnsByTheKindOfPersonnel) {
  MGenel::AyAdlari adlar;
  adlar.TazminatAdlari[2] = QStringLiteral("Hizmet Tazminatı");
  adlar.TazminatTipleri[2] = QStringLiteral("O");
  adlar.DigerKesintiAdlari[0] = QStringLiteral("Kreş");
  Sabitler::SabitBilgileri sabit;
  sabit.Sb_Emekli_Kesenek_Devlet = Para(20);
  sabit.Sb_Normal_SSK_Dev = Para::fromTenThousandths(225000);  // 22,5
  sabit.Sb_Issizlik_Per = Para(1);

  const Satirlar memur = SatirlariHazirla(0, &sabit, adlar);
  EXPECT_EQ(memur.kazanc[0].baslik, " Aylık Tutar");
  EXPECT_EQ(memur.kazanc[0].sutun, "Per_Tutar");
  EXPECT_EQ(memur.kazanc[6].aciklama, "Emekli-Matrahı * 20 / 100");
  EXPECT_EQ(memur.kazanc[14].baslik, " Hizmet Tazminatı");
  EXPECT_EQ(memur.kazanc[14].aciklama, "Maaş-Katsayısı * En.Yük.Dev.Mem.Göstergesi * Oran / 100");
  EXPECT_EQ(memur.kazanc[16].baslik, " Tazminat (5)");  // item 5 without a name
  EXPECT_EQ(memur.kesinti[9].baslik, " Em.Taz.Devlet");
  EXPECT_EQ(memur.digerKesintiBasliklari[0], " Kreş");
  EXPECT_EQ(memur.digerKesintiBasliklari[1], " Diğer Kes. (2)");
  EXPECT_EQ(memur.kesinti[30].aciklama, "Hakedişlerin (devlet payları hariç) en fazla %15 i kadar .");

  const Satirlar sozlesmeli = SatirlariHazirla(4, &sabit, adlar);
  EXPECT_EQ(sozlesmeli.kazanc[0].baslik, " Sözleşme Ücr.");
  EXPECT_EQ(sozlesmeli.kazanc[0].sutun, "Per_Sozlesme_Tutari");
  EXPECT_EQ(sozlesmeli.kazanc[6].baslik, " Emekli Devlet");

  const Satirlar sgk = SatirlariHazirla(10, &sabit, adlar);
  EXPECT_EQ(sgk.kazanc[0].sutun, "Per_Sozlesme_Tutari");
  EXPECT_EQ(sgk.kazanc[6].baslik, " SSK Devlet");
  EXPECT_EQ(sgk.kazanc[6].aciklama, "SSK-Matrahı * 22,5 / 100");
  EXPECT_EQ(sgk.kazanc[23].baslik, " İşsizlik Devlet");
  EXPECT_EQ(sgk.kesinti[7].baslik, " SSK Matrahı");
  EXPECT_EQ(sgk.kesinti[10].baslik, " İşsizlik Kişi");
  EXPECT_EQ(sgk.kesinti[10].aciklama, "SSK-Matrahı * 1 / 100");

  const Satirlar sabitsiz = SatirlariHazirla(0, nullptr, adlar);
  EXPECT_EQ(sabitsiz.kazanc[7].aciklama, "Maaş-Katsayısı * ");
}

TEST(SonucEkrani, PairedRowsBothWays) {
  for (const auto& [k, d] : {std::pair{6, 5}, {23, 9}, {26, 33}, {27, 34}, {28, 38}}) {
    EXPECT_EQ(EslesenKesinti(k), d);
    EXPECT_EQ(EslesenKazanc(d), k);
  }
  EXPECT_FALSE(EslesenKesinti(0).has_value());
  EXPECT_FALSE(EslesenKazanc(0).has_value());
}

struct ToplamDurumu {
  const char* ad;
  int tur;
  const char* formAdi;
  const char *gelirler, *kesintiler;
};
class ToplamTest : public ::testing::TestWithParam<ToplamDurumu> {};

TEST_P(ToplamTest, TotalsOfTheBoxes) {
  // Every earnings box holds its row number + 1 (1..30); every deductions box its row number + 1,
  // typed with three decimals.
  Kutular k;
  for (int i = 0; i < kKazancSayisi; ++i) k.kazanc[size_t(i)] = Para(i + 1);
  for (int i = 0; i < kKesintiSayisi; ++i)
    k.kesinti[size_t(i)] = *Para::fromRegionalText(QStringLiteral("%1,005").arg(i + 1));
  const Toplamlar t = KutuToplamlari(k, GetParam().tur, GetParam().formAdi);
  EXPECT_EQ(t.gelirler.toCText(2), GetParam().gelirler);
  EXPECT_EQ(t.kesintiler.toCText(2), GetParam().kesintiler);
  EXPECT_EQ(t.net, t.gelirler - t.kesintiler);
}
// Earnings 1..30 = 465, less rows 22 and 23 (23 + 24): 418; kinds 7, 10, 11 keep row 23: 442.
// Deductions (each box rounded to 1 + row + 0,01): rows 0, 4, 5, 6 (1+5+6+7 = 19), 11..25 but 20
// (12..26 less 21 = 264), 33..38 (34..39 = 219): 502 + 0,01 x 24 = 502,24; kinds 7, 10, 11 add rows
// 9, 10 (10 + 11 + 0,02); a difference screen adds row 31 (32,01). Row 20, the stamp tax's
// minimum-wage exemption, is inside the stamp tax of row 4 and counts in no total.
INSTANTIATE_TEST_SUITE_P(Toplamlar, ToplamTest,
                         ::testing::Values(ToplamDurumu{"Memur", 0, "Form_Maas_Hesabi", "418.00", "502.24"},
                                           ToplamDurumu{"Sgk", 10, "Form_Maas_Hesabi", "442.00", "523.26"},
                                           ToplamDurumu{"Fark", 0, "frmFarkMaas", "418.00", "534.25"}),
                         [](const auto& i) { return std::string(i.param.ad); });

// The boxes the totals leave out, which the screen marks as such: the minimum living allowance
// (A.G.İ., earnings row 22), a civil servant's retirement compensation shares (Em.Taz.Devlet,
// earnings row 23 and deductions row 9; Em.Taz.Per., deductions row 10), which his pension shares
// already hold, the tax base (row 2) and the stamp tax's exemption (row 20), shown for information.
TEST(SonucEkrani, TheBoxesOutsideTheTotals) {
  EXPECT_FALSE(KazancToplamaGirer(22, 0));
  EXPECT_FALSE(KazancToplamaGirer(kTazminatDevletSatiri, 0));
  EXPECT_TRUE(KazancToplamaGirer(kTazminatDevletSatiri, 10));  // a 4/B person's unemployment share
  EXPECT_TRUE(KazancToplamaGirer(1, 0));
  for (int satir : {1, 2, 3, 9, 10, kAsgariDamgaSatiri, kOzellestirmeSatiri, 39})
    EXPECT_FALSE(KesintiToplamaGirer(satir, 0, QStringLiteral("Form_Maas_Hesabi"))) << satir;
  for (int satir : {0, 4, 5, 12, 25, 33, 38}) EXPECT_TRUE(KesintiToplamaGirer(satir, 0, QStringLiteral("Form_Maas_Hesabi"))) << satir;
  EXPECT_TRUE(KesintiToplamaGirer(9, 7, QStringLiteral("Form_Maas_Hesabi")));
  EXPECT_TRUE(KesintiToplamaGirer(kOzellestirmeSatiri, 0, QStringLiteral("Form_Fark_Hesabi")));
}

TEST(SonucEkrani, ADetailSumsItsBoxes) {
  const QString kutular[] = {QStringLiteral("10,25"), QString(), QStringLiteral("abc"), QStringLiteral("5")};
  EXPECT_EQ(DetayToplami(kutular), Para::fromTenThousandths(152500));
}

class SonucVeriTest : public mvx::test::SonucVeritabani {};

TEST_F(SonucVeriTest, CorrectionsAreStoredMarkedAndForgottenWhenTheRowIsWrittenAgain) {
  Duzeltme d;
  d.sutunlar = {{"Per_Sozlesme_Tutari", Para(1500)}, {"Per_EkTutar", Para(200)}, {"Per_EkTutar", Para(250)}};
  d.ohalTazminati = Para(40);
  // The boxes: earnings 1500 + 250 + 40, income tax 100, the monthly tax base 900 (in no total).
  d.kutular.kazanc[0] = Para(1500);
  d.kutular.kazanc[1] = Para(250);
  d.kutular.kazanc[16] = Para(40);
  d.kutular.kesinti[0] = Para(100);
  d.kutular.kesinti[2] = Para(900);
  // No row yet: one is made.
  DuzeltmeleriKaydet(durum().donem, QStringLiteral("Personel_Aylik_Hesap"), Numaralama::Yukle(durum().donem.BordroDb), 7, 3, d);
  EXPECT_EQ(deger("SELECT Per_Sozlesme_Tutari FROM Personel_Aylik_Hesap WHERE Per_Sira_No = 7 AND Per_Ay = 3").toDouble(), 1500);
  EXPECT_EQ(deger("SELECT Per_Tutar FROM Personel_Aylik_Hesap WHERE Per_Sira_No = 7 AND Per_Ay = 3").toDouble(), 0);
  EXPECT_EQ(deger("SELECT Per_EkTutar FROM Personel_Aylik_Hesap WHERE Per_Sira_No = 7 AND Per_Ay = 3").toDouble(), 250);
  EXPECT_EQ(deger("SELECT Per_OHALtazminati FROM Personel_Aylik_Hesap WHERE Per_Sira_No = 7 AND Per_Ay = 3").toDouble(), 40);
  EXPECT_EQ(deger("SELECT Per_GelirVergisi FROM Personel_Aylik_Hesap WHERE Per_Sira_No = 7 AND Per_Ay = 3").toDouble(), 100);
  EXPECT_EQ(deger("SELECT Per_AylikGVmatrahi FROM Personel_Aylik_Hesap WHERE Per_Sira_No = 7 AND Per_Ay = 3").toDouble(), 900);
  EXPECT_EQ(deger("SELECT Per_GelirlerToplami FROM Personel_Aylik_Hesap WHERE Per_Sira_No = 7 AND Per_Ay = 3").toDouble(), 1790);
  EXPECT_EQ(deger("SELECT Per_KesintilerToplami FROM Personel_Aylik_Hesap WHERE Per_Sira_No = 7 AND Per_Ay = 3").toDouble(), 100);
  EXPECT_EQ(deger("SELECT Per_Net FROM Personel_Aylik_Hesap WHERE Per_Sira_No = 7 AND Per_Ay = 3").toDouble(), 1690);
  EXPECT_TRUE(DuzeltilmisMi(durum().donem, QStringLiteral("Personel_Aylik_Hesap"), 7, 3));
  EXPECT_FALSE(DuzeltilmisMi(durum().donem, QStringLiteral("Personel_Kistel"), 7, 3));
  EXPECT_EQ(DuzeltilmisKisiler(durum().donem, QStringLiteral("Personel_Aylik_Hesap"), 3), QList<qint32>{7});
  // The triggers that keep the marks are the program's own: a restored backup holding them passes
  // the check of a database from outside.
  EXPECT_GE(deger("SELECT count(*) FROM sqlite_master WHERE type = 'trigger' AND name LIKE 'MVX_DUZELTME_SIL_%'").toInt(), 2);
  EXPECT_EQ(genelmodule::YabanciNesne(bordro()), QString());
  // Any calculation deletes the row first: the mark goes with it.
  mvx::test::Fikstur(bordro()).execute(QStringLiteral("DELETE FROM Personel_Aylik_Hesap WHERE Per_Sira_No = 7 AND Per_Ay = 3"));
  EXPECT_FALSE(DuzeltilmisMi(durum().donem, QStringLiteral("Personel_Aylik_Hesap"), 7, 3));
}

// The pay-detail screen showed person 7's result; another user's cancellation of results removed
// it meanwhile. The correction typed over it brings nothing back and says why.
TEST_F(SonucVeriTest, ACorrectionOfAResultCancelledSinceTheScreenLoadedItIsRefused) {
  sonuc(7, 3, {{"Per_EkTutar", 100.0}});
  mvx::test::Fikstur(bordro()).execute(QStringLiteral("DELETE FROM Personel_Aylik_Hesap WHERE Per_Sira_No = 7 AND Per_Ay = 3"));
  Duzeltme d;
  d.sutunlar = {{"Per_EkTutar", Para(5)}};
  try {
    DuzeltmeleriKaydet(durum().donem, QStringLiteral("Personel_Aylik_Hesap"), Numaralama::Yukle(durum().donem.BordroDb), 7, 3, d, true);
    ADD_FAILURE() << "the cancelled result was written again";
  } catch (const IsHatasi& e) {
    EXPECT_TRUE(e.mesaj().contains(QStringLiteral("başka bir kullanıcı tarafından silinmiş"))) << e.mesaj().toStdString();
  }
  EXPECT_EQ(deger("SELECT count(*) FROM Personel_Aylik_Hesap WHERE Per_Sira_No = 7").toInt(), 0);
  EXPECT_FALSE(DuzeltilmisMi(durum().donem, QStringLiteral("Personel_Aylik_Hesap"), 7, 3));
}

// A correction whose deductions pass its earnings is no pay to store: 100,00 earned, 1.872,00 of
// income tax typed, a net of -1.772,00. It is refused by name and nothing changes.
TEST_F(SonucVeriTest, ACorrectionWithANetBelowZeroIsRefusedByName) {
  sonuc(7, 3, {{"Per_EkTutar", 100.0}, {"Per_GelirVergisi", 15.0}});
  Duzeltme d;
  d.sutunlar = {{"Per_EkTutar", Para(100)}, {"Per_GelirVergisi", Para(1872)}};
  d.kutular.kazanc[1] = Para(100);
  d.kutular.kesinti[0] = Para(1872);
  try {
    DuzeltmeleriKaydet(durum().donem, QStringLiteral("Personel_Aylik_Hesap"), Numaralama::Yukle(durum().donem.BordroDb), 7, 3, d, true);
    ADD_FAILURE() << "a negative net was stored";
  } catch (const IsHatasi& e) {
    EXPECT_TRUE(e.mesaj().contains(QStringLiteral("7 numaralı personelin"))) << e.mesaj().toStdString();
    EXPECT_TRUE(e.mesaj().contains(QStringLiteral("net ele geçen eksi çıkıyor (-1.772,00 TL)"))) << e.mesaj().toStdString();
    EXPECT_TRUE(e.mesaj().contains(QStringLiteral("Düzeltmeler kaydedilmedi"))) << e.mesaj().toStdString();
  }
  EXPECT_EQ(deger("SELECT Per_GelirVergisi FROM Personel_Aylik_Hesap WHERE Per_Sira_No = 7 AND Per_Ay = 3").toDouble(), 15);
  EXPECT_FALSE(DuzeltilmisMi(durum().donem, QStringLiteral("Personel_Aylik_Hesap"), 7, 3));
  // A net of exactly 0 is a pay of nothing, stored.
  d.kutular.kesinti[0] = Para(100);
  d.sutunlar = {{"Per_GelirVergisi", Para(100)}};
  EXPECT_EQ(DuzeltmeleriKaydet(durum().donem, QStringLiteral("Personel_Aylik_Hesap"), Numaralama::Yukle(durum().donem.BordroDb), 7,
                               3, d, true)
                .net,
            Para());
}

TEST_F(SonucVeriTest, ACorrectionOfAnUnknownColumnWritesNothing) {
  sonuc(7, 3, {{"Per_EkTutar", 100.0}});
  Duzeltme d;
  d.sutunlar = {{"Per_EkTutar", Para(5)}, {"Per_Yok", Para(1)}};
  EXPECT_THROW(DuzeltmeleriKaydet(durum().donem, QStringLiteral("Personel_Aylik_Hesap"), Numaralama::Yukle(durum().donem.BordroDb), 7, 3, d), IsHatasi);
  EXPECT_EQ(deger("SELECT Per_EkTutar FROM Personel_Aylik_Hesap WHERE Per_Sira_No = 7").toDouble(), 100);
  EXPECT_FALSE(DuzeltilmisMi(durum().donem, QStringLiteral("Personel_Aylik_Hesap"), 7, 3));
}

// A teacher of grade 3 step 2 with a non-working spouse, month 3 of 2025 (the template's constants).
class YenidenHesapTest : public mvx::test::SonucVeritabani {
 protected:
  void SetUp() override {
    SonucVeritabani::SetUp();
    kisi(1, 3, 0, {{"Per_Ad", "AYŞE"}, {"Per_Soyad", "KAYA"}, {"Per_Derece", 3}, {"Per_Kademe", 2},
                   {"Per_Muktesep_Derece", 3}, {"Per_Muktesep_Kademe", 2}, {"Per_Gorev", "Öğretmen"},
                   {"Per_KidemYili", 10}, {"Per_Es_Durumu", 1}, {"Per_AileYardim", -1}});
  }
  YenidenHesapIstegi istek(const QString& formAdi = QStringLiteral("Form_Maas_Hesabi"), int ay = 3) const {
    YenidenHesapIstegi i;
    i.perNo = 1;
    i.hesapAyi = ay;
    i.formAdi = formAdi;
    return i;
  }
  double aileYardimi(const QString& tablo = QStringLiteral("Personel_Aylik_Hesap")) const {
    return deger(QStringLiteral("SELECT Per_AileYardimi FROM %1 WHERE Per_Sira_No = 1 AND Per_Ay = 3").arg(tablo)).toDouble();
  }
  // The items grid of a run kind with earnings row 6 (family allowance) ticked or not.
  void aileYardimiIsareti(Hesaplama::HesapTuru tur, bool dahil) const {
    mvx::grid::Sheet izgara;
    Hesaplama::KalemIzgarasiniYukle(durum().donem, tur, 3, izgara);
    izgara.setText(int(Hesaplama::KazancSatiri::AileYardimi), 2, dahil ? QStringLiteral("1") : QStringLiteral("0"));
    QDir().mkpath(yol(QStringLiteral("1/2025")));
    ASSERT_TRUE(Hesaplama::KalemIzgarasiniKaydet(durum().donem, tur, izgara));
  }
};

TEST_F(YenidenHesapTest, TheRecalculationUsesTheSwitchesOfTheRun) {
  EXPECT_EQ(KisiyiYenidenHesapla(durum().donem, istek()), HesapDurumu::Yazildi);
  EXPECT_GT(aileYardimi(), 0);
  // The normal run leaves the family allowance out: so does the recalculation of a normal month.
  aileYardimiIsareti(Hesaplama::HesapTuru::Normal, false);
  EXPECT_EQ(KisiyiYenidenHesapla(durum().donem, istek()), HesapDurumu::Yazildi);
  EXPECT_EQ(aileYardimi(), 0);
}

TEST_F(YenidenHesapTest, ARecalculationReplacesACorrectedRow) {
  Duzeltme d;
  d.sutunlar = {{"Per_AileYardimi", Para(1)}};
  DuzeltmeleriKaydet(durum().donem, QStringLiteral("Personel_Aylik_Hesap"), Numaralama::Yukle(durum().donem.BordroDb), 1, 3, d);
  ASSERT_EQ(aileYardimi(), 1);
  EXPECT_EQ(KisiyiYenidenHesapla(durum().donem, istek()), HesapDurumu::Yazildi);
  EXPECT_GT(aileYardimi(), 1);
  EXPECT_FALSE(DuzeltilmisMi(durum().donem, QStringLiteral("Personel_Aylik_Hesap"), 1, 3));
}

TEST_F(YenidenHesapTest, APartialMonthIsWrittenToItsTableWithTheDaysGivenAndItsOwnSwitches) {
  aileYardimiIsareti(Hesaplama::HesapTuru::Normal, false);  // the normal run's grid does not count here
  YenidenHesapIstegi i = istek(QStringLiteral("Form_Kistel_Hesabi"));
  EXPECT_EQ(KisiyiYenidenHesapla(durum().donem, i), HesapDurumu::GunEksik);
  i.ayGun = 31;
  i.farkGun = 31;
  EXPECT_EQ(KisiyiYenidenHesapla(durum().donem, i), HesapDurumu::Yazildi);
  const double tamAy = aileYardimi(QStringLiteral("Personel_Kistel"));
  EXPECT_GT(tamAy, 0);
  EXPECT_EQ(deger("SELECT COUNT(*) FROM Personel_Aylik_Hesap").toInt(), 0);
  i.farkGun = 10;
  EXPECT_EQ(KisiyiYenidenHesapla(durum().donem, i), HesapDurumu::Yazildi);
  const double onGun = aileYardimi(QStringLiteral("Personel_Kistel"));
  EXPECT_GT(onGun, 0);
  EXPECT_LT(onGun, tamAy);
  aileYardimiIsareti(Hesaplama::HesapTuru::Kistel, false);
  EXPECT_EQ(KisiyiYenidenHesapla(durum().donem, i), HesapDurumu::Yazildi);
  EXPECT_EQ(aileYardimi(QStringLiteral("Personel_Kistel")), 0);
}

TEST_F(YenidenHesapTest, APersonTheMonthDoesNotPayKeepsTheStoredRow) {
  sonuc(2, 3, {{"Per_Net", 4321.0}});
  kisi(2, 3, 9, {{"Per_Ad", "SAATLİK"}});  // hourly staff: a normal month pays nothing
  YenidenHesapIstegi i = istek();
  i.perNo = 2;
  EXPECT_EQ(KisiyiYenidenHesapla(durum().donem, i), HesapDurumu::Odenmiyor);
  EXPECT_EQ(deger("SELECT Per_Net FROM Personel_Aylik_Hesap WHERE Per_Sira_No = 2").toDouble(), 4321);
  i.perNo = 3;
  EXPECT_EQ(KisiyiYenidenHesapla(durum().donem, i), HesapDurumu::PersonelYok);
}

TEST_F(YenidenHesapTest, AMonthWithoutConstantsIsRefusedAndChangesNothing) {
  sonuc(1, 3, {{"Per_Net", 4321.0}});
  bordro().execute(QStringLiteral("DELETE FROM Sabit_Bilgiler WHERE Sb_Ay = 3"));
  try {
    KisiyiYenidenHesapla(durum().donem, istek());
    FAIL() << "refused expected";
  } catch (const IsHatasi& e) {
    EXPECT_EQ(e.mesaj(), "MART ayının sabit bilgileri oluşturulmamış !");
  }
  EXPECT_EQ(deger("SELECT Per_Net FROM Personel_Aylik_Hesap WHERE Per_Sira_No = 1").toDouble(), 4321);
}

TEST_F(YenidenHesapTest, AnEngineErrorLeavesTheOldRow) {
  sonuc(1, 3, {{"Per_Net", 4321.0}});
  // A pending promotion paid in the salary needs the promotion calculator, which is not given.
  satir(bordro(), QStringLiteral("Personel_Terfi_Bilgileri"),
        {{"Per_Sira_No", 1}, {"Per_Terfi_Kodu", "T"}, {"Per_MaastaHesapla", -1}, {"Per_YDerece", 3}, {"Per_YKademe", 3}});
  EXPECT_THROW(KisiyiYenidenHesapla(durum().donem, istek()), IsHatasi);
  EXPECT_EQ(deger("SELECT Per_Net FROM Personel_Aylik_Hesap WHERE Per_Sira_No = 1").toDouble(), 4321);
}

}  // namespace hesapsonuclari_testleri
