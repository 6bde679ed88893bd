// Whole months, March 2025, from the person's own rows to the stored result row: the normal-month
// driver with its steps (the amounts already taken in the month's other results, the earnings, the
// deductions and taxes, the totals with union dues and garnishment) and the writer, for a civil
// servant, a contract teacher (657-4/B) and an hourly teacher. Every column of the row is checked
// against figures worked by hand from the 2025 figures the fixture's months carry (K 1.012556, hardship
// coefficient 0.321115, E 9500, additional-payment indicator 15965, gross minimum wage 26005.50,
// its tax-exempt net base 22104.67); a column not named below must be 0 or empty.

#include "support/Fikstur.h"
#include "support/TurluOrtam.h"
#include <gtest/gtest.h>

#include "KazancVeritabani.h"
#include "engine/Hesaplama.h"
#include "engine/SonucYazici.h"
#include "KazancOrtami.h"
#include "support/TestDonemi.h"

namespace {

using namespace Hesaplama;
using mvx::test::tl;

// The person's own row of an earlier month, as the month she was paid had it (the name and the
// identity number of her row of March): what she carries from it is hers.
void ayinKaydi(const mvx::db::Database& db, int no, int ay) {
  mvx::test::Fikstur(db).execute(QStringLiteral("INSERT INTO Personel_Genel (Per_Sira_No, Per_Ay, Per_Ad, Per_Soyad, Per_TcKimlikNo) "
                            "SELECT Per_Sira_No, ?, Per_Ad, Per_Soyad, Per_TcKimlikNo FROM Personel_Genel "
                            "WHERE Per_Sira_No = ? AND Per_Ay = 3"),
             {ay, no});
}

// What every row keeps it was paid by: the premium rates of the fixture's March 2025 (the single
// SSK shares 20,5 / 14 %, the support premium 22,5 / 7,5 %, unemployment 2 / 1 %, old age 11 / 9 %,
// health 7,5 / 5 %, short term 2,25 % and 2,25 % for the retired), whatever the person's kind.
void odenenOranlar(HesapSonucu& e) {
  e.Per_PrimOrani_SskDevlet = 20.5;
  e.Per_PrimOrani_SskKisi = 14;
  e.Per_PrimOrani_EmekliDevlet = 22.5;
  e.Per_PrimOrani_EmekliKisi = 7.5;
  e.Per_PrimOrani_IssizlikDevlet = 2;
  e.Per_PrimOrani_IssizlikKisi = 1;
  e.Per_PrimOrani_YaslilikDevlet = 11;
  e.Per_PrimOrani_YaslilikKisi = 9;
  e.Per_PrimOrani_SaglikDevlet = 7.5;
  e.Per_PrimOrani_SaglikKisi = 5;
  e.Per_PrimOrani_KisaVadeliDevlet = 2.25;
  e.Per_PrimOrani_KisaVadeliEmekli = 2.25;
}

class AltinSatirTest : public mvx::test::TurluOrtam<mvx::test::KazancVeritabani, Numaralama::Birim::HesapSonucu> {
 protected:
  void SetUp() override {
    TurluOrtam::SetUp();
    mvx::test::testDonemi().GorevGrubu = QStringLiteral("1");
    // The collective-agreement payment is monthly in 2025; the extra payment is taxed.
    sabitAta(QStringLiteral("Sb_SendikaYardimiAylari = '111111111111', Sb_Max_Cocuk_Yardimi_Sayisi = 5, "
                            "Sb_VergiEkOdemeEkle = -1"));
    // A teacher of grade 3: additional indicator 1600, hardship 800 points, service compensation
    // (item 3, letter O, in the stamp-tax base only) 55 %.
    const QString ogretmen = QStringLiteral("Öğretmen");
    unvanTazminati(ogretmen, 1, 3, 1600);
    unvanTazminati(ogretmen, 2, 3, 800);
    unvanTazminati(ogretmen, 3, 3, 0, 55);
    satir(sabit(), QStringLiteral("GorevTanimlari"),
          {{"GorevGrubu", 1}, {"GorevKodu", ogretmen}, {"EkOdemeGostergesi", 20}});
    // The union takes 5 per mille of the pay.
    satir(sabit(), QStringLiteral("Sendika_Bilgileri"),
          {{"Sendika_Kodu", 1}, {"Sendika_Adi", "Test Sendikası"}, {"Kesinti_Tipi", "O"}, {"Sendika_Orani", 5},
           {"Sendika_Tutari", 0}});
    // Married, the spouse not working, a child under six and one older; a language at A2; insured
    // before 15.10.2008 (retirement fund); the teachers' fund, a loan, a private pension of 3 %, an
    // other deduction and a disability of the third degree.
    kisi(7, 0,
         {{"Per_Derece", 3}, {"Per_Kademe", 2}, {"Per_Muktesep_Derece", 3}, {"Per_Muktesep_Kademe", 2},
          {"Per_Gorev", "Öğretmen"}, {"Per_KidemYili", 12}, {"Per_MedeniHal", "Evli"}, {"Per_AileYardim", true},
          {"Per_Es_Durumu", 1}, {"Per_CocukSayisi_0_6", 1}, {"Per_CocukSayisi_7_18", 1},
          {"Per_YabanciDil_Gosterge", "A2"}, {"Per_YDilBaslamaTarihi1", QDate(2020, 1, 1)},
          {"Per_Sendika_Adi", "Test Sendikası"}, {"Per_Ilksan_Varmi", -1}, {"Per_Ikraz", 500},
          {"Per_BES_Sirketi", 1}, {"Per_BireyselEmeklilikOrani", 3}, {"Per_Diger_Kes1", 250},
          {"Per_Sakatlik_Derece", "3. Derece"}});
    // January and February (with their difference payments): 160000 of base each, the whole
    // minimum wage exempt.
    for (int ay : {1, 2}) {
      satir(bordro(), QStringLiteral("Personel_Aylik_Hesap"),
            {{"Per_Sira_No", 7}, {"Per_Ay", ay}, {"Per_AylikGVmatrahi", 160000}, {"Per_AsgariGecimIndirimi", 22104.67}});
      ayinKaydi(bordro(), 7, ay);
    }
    // March's extra lessons: 1000 of base, 300 of the garnishment file's instalment.
    satir(bordro(), QStringLiteral("Ekders_Hesaplari"),
          {{"Per_Sira_No", 7}, {"Per_Ay", 3}, {"GelirVergisiMatrahi", 1000}, {"IcraKesintisi1", 300}});
    // A garnishment file of 2000 a month and an alimony order of 1000.
    satir(bordro(), QStringLiteral("Personel_Icra"),
          {{"Per_Sira_No", 7}, {"Per_Ay", 3}, {"Per_Icra_No", 1}, {"Per_icraTipi", "İcra"}, {"Per_secili", "1"},
           {"Per_Taahhut_Tutari", 2000}, {"Per_Toplam_Tutar", 50000}});
    satir(bordro(), QStringLiteral("Personel_Icra"),
          {{"Per_Sira_No", 7}, {"Per_Ay", 3}, {"Per_Icra_No", 2}, {"Per_icraTipi", "Nafaka"}, {"Per_secili", "1"},
           {"Per_Taahhut_Tutari", 1000}});
  }
};

TEST_F(AltinSatirTest, ACivilServantsMonthFromThePersonsRows) {
  const AyVerileri ay = HesabaHazirla(durum().donem, 3);
  const HesapAyarlari ayarlar;
  const HesapBaglami b{durum().donem, ay, ayarlar};
  const KisiHesabi h = NormalMaasHesapla(b, 3, 7);
  ASSERT_TRUE(h.Hesaplandi);
  HesapSonucunuKaydet(b, h);

  const auto& baglanti = SonucBaglantisi(QStringLiteral("Personel_Aylik_Hesap"));
  const std::optional<HesapSonucu> satir = baglanti.read(bordro(), {{u"Per_Sira_No", 7}, {u"Per_Ay", 3}});
  ASSERT_TRUE(satir);
  HesapSonucu e;
  e.Per_Sira_No = 7;
  e.Per_Ay = 3;
  // Grade and indicators: the indicator of 3/2 is 1065.
  e.Per_FiiliDerece = e.Per_EmekliDerece = 3;
  e.Per_FiiliKademe = e.Per_EmekliKademe = 2;
  e.Per_FiiliGosterge = e.Per_EmekliGosterge = 1065;
  e.Per_FiiliEkGosterge = e.Per_EmekliEkGosterge = 1600;
  e.Per_KidemYili = 12;

  // ---- Earnings ----
  e.Per_Tutar = tl("1078.37");          // 1065 x K = 1078.37214
  e.Per_EkTutar = tl("1620.09");        // 1600 x K = 1620.0896
  e.Per_TabanAylik = tl("15848.42");    // 1000 x 15.848415
  e.Per_KidemAylik = tl("243.01");      // 12 x 20 x K = 243.01344
  e.Per_isGuclugu = tl("256.89");       // 800 x 0.321115
  e.Per_DilTazminati = e.Per_DilTazminati1 = tl("911.30");  // A2: 900 x K
  e.Per_EkOdemeTutari = tl("1923.86");  // 20 % of 9619.282
  e.Per_SendikaYardimi = tl("715.88");  // 707 x K
  e.Per_AileYardimi = tl("2301.54");    // 2273 x K
  e.Per_CocukYardimi = tl("759.42");
  e.Per_CocukYardimi_0_6 = tl("506.28");
  e.Per_CocukYardimi_7_18 = tl("253.14");
  // Item 3 takes compensation slot 2: 55 % of 9619.282 = 5290.6051.
  e.Per_EgitimTazminati = e.Per_Tazminat3 = tl("5290.61");
  e.Per_IlaveOdeme = tl("16165.46");
  // Retirement: additional indicator 1600 is in band 0-2199 at 40 %: 0.4 x 9500 x K = 3847.7128.
  e.Per_tazminatmatrahi_devlet = e.Per_tazminatmatrahi_personel = tl("3847.71");
  e.Per_TazminatDevlet = tl("769.54");
  e.Per_TazminatPersonel = tl("615.63");
  e.Per_Emekli_Matrah = tl("22637.60");          // 1078.37 + 1620.09 + 15848.42 + 243.01 + 3847.71
  e.Per_EmekliKesenekDevlet = tl("4527.52");     // 20 %
  e.Per_EmekliKesenekPersonel = tl("3622.02");   // 16 %
  e.Per_SaglikPrimiDevlet = tl("2716.51");       // 12 % for civil servants
  e.Per_SGK_Tazminat_Tutari = tl("3847.71");     // the base less the four salary parts

  // ---- Deductions ----
  e.Per_Ikraz = Para(500);
  e.Per_Ilksan = tl("452.75");                    // 2 % of 22637.60
  e.Per_Nafaka = Para(1000);
  e.Per_BireyselEmeklilikKesintisi = Para(679);   // 3 % of 22637.60 = 679.128, whole part
  e.Per_Diger_Kes1 = Para(250);
  // Stamp tax: 1078.37 + 15848.42 + 243.01 + 911.30 + 715.88 + 16165.46 + 1923.86 and 7167.59 of
  // additional indicator, hardship and item 3 = 44053.89, of which the gross minimum wage is
  // exempt: 7.59 per mille of the whole base 334.369 -> 334.37, less the month's exemption
  // 26005.50 x 7.59 per mille = 197.38.
  e.Per_DamgaVergisiMatrahi = tl("44053.89");
  e.Per_AsgariDamgaIstisnasi = tl("26005.50");
  e.Per_DamgaVergisi = tl("136.99");
  e.Per_AsgariDamgaIstisnasi_DV = tl("197.38");
  // Union dues: 5 per mille of 1078.37 + 15848.42 + 243.01 + 911.30, the collective-agreement
  // payment 715.88 and the 7167.59 of the stamp-tax base = 25964.57 (129.82285); the union is the
  // month's first.
  e.Per_sendikaaidati = e.Per_SendikaAidati1 = tl("129.82");
  // Income tax: the taxable gross 1078.37 + 15848.42 + 243.01 + 1923.86 + 1620.09 + 256.89 =
  // 20970.64 less the 3622.02 of shares and 2400 of disability = 14948.62 on 321000 (two months and
  // the month's extra lessons), past the first bracket, so the whole minimum wage is exempt: 9000 at
  // 20 % and 5948.62 at 27 % = 1800.00 + 1606.13, less the exemption's tax at its own position
  // (44209.34 to 66314.01, at 15 %) 3315.70.
  e.Per_Sakatlik = Para(2400);
  e.Per_aylikgvmatrahi = tl("14948.62");
  e.Per_yillikgvmatrahi = tl("335948.62");
  e.Per_AsgariGecimIndirimi = tl("22104.67");
  e.Per_AsgariVergiIstisnasi_Yillik = tl("66314.01");
  e.Per_AsgariVergiIstisnasi_GV = tl("3315.70");
  e.Per_Gelir_Vergisi_Dilim_2 = Para(9000);
  e.Per_GelirVergisi2 = Para(1800);
  e.Per_Gelir_Vergisi_Dilim_3 = tl("5948.62");
  e.Per_GelirVergisi3 = tl("1606.13");
  e.Per_GelirVergisi = tl("90.43");
  e.Per_aylikindirimtoplami = tl("6022.02");  // 2400 + 3622.02

  // ---- Totals ----
  // Earnings: the pay above with the compensation total 7167.59 and the state's shares 4527.52 and
  // 2716.51.
  e.Per_GelirlerToplami = tl("54358.88");
  // The garnishment file takes its 2000 less the 300 of the extra lessons, well within a quarter of
  // the net pay without the allowances ((40253.84 - 3060.96) / 4 = 9298.22).
  e.Per_Icra = e.Per_Icra1 = Para(1700);
  // 90.43 + 136.99 + 3622.02 + 4527.52 + 2716.51 + 452.75 + 500 + 1000 + 129.82 + 250 + 679 + 1700
  e.Per_KesintilerToplami = tl("15805.04");
  e.Per_Net = tl("38553.84");
  odenenOranlar(e);
  EXPECT_EQ(baglanti.differences(*satir, e), QStringList()) << "columns that differ";
  // The calculation's own values on the way.
  EXPECT_EQ(h.TazminatToplam, tl("7167.59"));  // 1620.09 + 256.89 + 5290.61
  EXPECT_EQ(h.IlksanMatrahi, tl("22637.60"));
  EXPECT_EQ(h.EmekliKesenekMatrahi, tl("22637.60"));
  EXPECT_EQ(h.DamgaMatrahEki, tl("7167.59"));
  EXPECT_EQ(h.IcraKullanilan[0], Para(2000));
}

// A contract teacher (657-4/B): paid the month's contract amount instead of grade-based salary,
// insured with SGK under the general scheme instead of the retirement fund.
class SozlesmeliOgretmenAltinSatirTest : public mvx::test::TurluOrtam<mvx::test::KazancVeritabani, Numaralama::Birim::HesapSonucu> {
 protected:
  void SetUp() override {
    TurluOrtam::SetUp();
    mvx::test::testDonemi().GorevGrubu = QStringLiteral("1");
    // The contract amount of the month (not the duty's own amount); the extra payment counts to
    // the SGK premium base and to the income-tax base; the family and child allowances count to
    // the SGK base above their exemptions (4 % and, per child, 0.5 % of the gross minimum wage).
    sabitAta(QStringLiteral("Sb_SozlesmeTutari4B = 45000, Sb_GorevTutar657 = 0, Sb_EkOdemeSSK = -1, "
                            "Sb_VergiEkOdemeEkle = -1, Sb_Max_Cocuk_Yardimi_Sayisi = 5, "
                            "Sb_SGKAileCocukYardimiEkle = -1, Sb_SGKAileIstisnaPuani = 4, "
                            "Sb_SGKCocukIstisnaPuani = 0.5, Sb_SGKMaxCocukIstisnaSayisi = 2"));
    satir(sabit(), QStringLiteral("GorevTanimlari"),
          {{"GorevGrubu", 1}, {"GorevKodu", "Öğretmen"}, {"EkOdemeGostergesi", 20}});
    // Married, the spouse not working, one child aged 7 to 18; no union; insured after 15.10.2008;
    // one other deduction.
    kisi(8, 10,
         {{"Per_Gorev", "Öğretmen"}, {"Per_KidemYili", 4}, {"Per_MedeniHal", "Evli"}, {"Per_AileYardim", true},
          {"Per_Es_Durumu", 1}, {"Per_CocukSayisi_7_18", 1}, {"Per_15102008Sonrasi", true}, {"Per_Diger_Kes1", 300}});
    // January and February: 40000 of base each, the whole minimum wage exempt.
    for (int ay : {1, 2}) {
      satir(bordro(), QStringLiteral("Personel_Aylik_Hesap"),
            {{"Per_Sira_No", 8}, {"Per_Ay", ay}, {"Per_AylikGVmatrahi", 40000}, {"Per_AsgariGecimIndirimi", 22104.67}});
      ayinKaydi(bordro(), 8, ay);
    }
  }
};

TEST_F(SozlesmeliOgretmenAltinSatirTest, AContractTeachersMonthFromThePersonsRows) {
  const AyVerileri ay = HesabaHazirla(durum().donem, 3);
  const HesapAyarlari ayarlar;
  const HesapBaglami b{durum().donem, ay, ayarlar};
  const KisiHesabi h = NormalMaasHesapla(b, 3, 8);
  ASSERT_TRUE(h.Hesaplandi);
  HesapSonucunuKaydet(b, h);

  const auto& baglanti = SonucBaglantisi(QStringLiteral("Personel_Aylik_Hesap"));
  const std::optional<HesapSonucu> satir = baglanti.read(bordro(), {{u"Per_Sira_No", 8}, {u"Per_Ay", 3}});
  ASSERT_TRUE(satir);
  HesapSonucu e;
  e.Per_Sira_No = 8;
  e.Per_Ay = 3;
  e.Per_KidemYili = 4;  // no grade: every indicator stays 0
  e.Per_SskGun = 30;    // no entry or leaving date, no sick leave: the whole month insured

  // ---- Earnings ----
  e.Per_Sozlesme_Tutari = Para(45000);   // the month's contract amount, no cut, day ratio 1
  e.Per_EkOdemeTutari = tl("1923.86");   // rounded(9500 x K) = 9619.28, x 20 / 100 = 1923.856
  e.Per_IlaveOdeme = tl("16165.46");     // 15965 x K = 16165.456 (kind 10 is paid it too)
  e.Per_AileYardimi = tl("2301.54");     // 2273 x K = 2301.539788
  e.Per_CocukYardimi = e.Per_CocukYardimi_7_18 = tl("253.14");  // 250 x K = 253.139
  // SGK: base = contract amount 45000 + extra payment 1923.86 + the family allowance above its
  // exemption (2301.54 - 4 % of 26005.50 = 1040.22: 1261.32) + the child allowance above its
  // exemption (253.14 - 0.5 % of 26005.50 = 130.0275 -> 130.03: 123.11) = 48308.29, above the
  // gross minimum wage: no floor.
  e.Per_Emekli_Matrah = tl("48308.29");
  // No unemployment premium: 657-4/B contract staff are outside unemployment insurance. The
  // state's old-age, health and short-term shares are one figure at 20.75 %: 10023.970175 ->
  // 10023.97, health 7.5 % 3623.12175 -> 3623.12, short-term 2.25 % 1086.936525 -> 1086.94,
  // old-age the rest 5313.91. The person's at 14 %: 6763.1606 -> 6763.16, health 5 % 2415.4145 ->
  // 2415.41, old-age the rest 4347.75.
  e.Per_YaslilikPrimiDevlet = tl("5313.91");
  e.Per_SaglikPrimiDevlet = tl("3623.12");
  e.Per_KisaVadeliDevlet = tl("1086.94");
  e.Per_YaslilikPrimiKisi = tl("4347.75");
  e.Per_SaglikPrimiKisi = tl("2415.41");

  // ---- Deductions ----
  e.Per_Diger_Kes1 = Para(300);
  // Stamp tax: 45000 + 16165.46 + 1923.86 = 63089.32 (no compensation items for contract kinds;
  // the family and child allowances bear none): 7.59 per mille of the whole base 478.847 -> 478.85,
  // less the month's exemption 26005.50 x 7.59 per mille = 197.38.
  e.Per_DamgaVergisiMatrahi = tl("63089.32");
  e.Per_AsgariDamgaIstisnasi = tl("26005.50");
  e.Per_DamgaVergisi = tl("281.47");
  e.Per_AsgariDamgaIstisnasi_DV = tl("197.38");
  // Income tax: the taxable gross 45000 + 1923.86 (neither the additional payment nor the
  // allowances count) less the shares 4347.75 + 2415.41 = 6763.16 gives 40160.70 on 80000 of
  // January and February; 120160.70 stays in the first bracket (to 158000), so the exempt base is
  // the whole minimum wage 22104.67 (below the month's base). 15 % of 40160.70 = 6024.105 ->
  // 6024.11, less the exemption's tax at its own position (44209.34 to 66314.01, 15 %) 3315.70.
  e.Per_aylikgvmatrahi = tl("40160.70");
  e.Per_yillikgvmatrahi = tl("120160.70");
  e.Per_AsgariGecimIndirimi = tl("22104.67");
  e.Per_AsgariVergiIstisnasi_Yillik = tl("66314.01");
  e.Per_AsgariVergiIstisnasi_GV = tl("3315.70");
  e.Per_Gelir_Vergisi_Dilim_1 = tl("40160.70");
  e.Per_GelirVergisi1 = tl("6024.11");
  e.Per_GelirVergisi = tl("2708.41");
  e.Per_aylikindirimtoplami = tl("6763.16");  // the shares alone

  // ---- Totals ----
  // 45000 + 1923.86 + 16165.46 + 2301.54 + 253.14 and the state's shares 5313.91 + 3623.12 +
  // 1086.94.
  e.Per_GelirlerToplami = tl("75667.97");
  // 2708.41 + 281.47 + 5313.91 + 3623.12 + 4347.75 + 2415.41 + 1086.94 + 300; the minimum-net
  // top-up has no figure for 2025.
  e.Per_KesintilerToplami = tl("20077.01");
  e.Per_Net = tl("55590.96");
  odenenOranlar(e);
  EXPECT_EQ(baglanti.differences(*satir, e), QStringList()) << "columns that differ";
  EXPECT_EQ(h.EmekliKesenekMatrahi, tl("48308.29"));
  EXPECT_EQ(h.IlksanMatrahi, tl("48308.29"));
  EXPECT_EQ(h.TazminatToplam, Para());
}

// An employment-agency temporary worker (kind 11) paid the gross minimum wage: his net pay is the
// official net minimum wage of 2025.
class IstihdamAltinSatirTest : public mvx::test::TurluOrtam<mvx::test::KazancVeritabani, Numaralama::Birim::HesapSonucu> {
 protected:
  void SetUp() override {
    TurluOrtam::SetUp();
    kisi(10, 11, {{"Per_Gorev", "Temizlik Görevlisi"}});
  }
};

TEST_F(IstihdamAltinSatirTest, TheNetMinimumWage) {
  const AyVerileri ay = HesabaHazirla(durum().donem, 3);
  const HesapAyarlari ayarlar;
  const HesapBaglami b{durum().donem, ay, ayarlar};
  const KisiHesabi h = NormalMaasHesapla(b, 3, 10);
  ASSERT_TRUE(h.Hesaplandi);
  HesapSonucunuKaydet(b, h);

  const auto& baglanti = SonucBaglantisi(QStringLiteral("Personel_Aylik_Hesap"));
  const std::optional<HesapSonucu> satir = baglanti.read(bordro(), {{u"Per_Sira_No", 10}, {u"Per_Ay", 3}});
  ASSERT_TRUE(satir);
  HesapSonucu e;
  e.Per_Sira_No = 10;
  e.Per_Ay = 3;
  e.Per_SskGun = 30;
  e.Per_Sozlesme_Tutari = tl("26005.50");  // the kind's pay of the first half of 2025
  e.Per_Emekli_Matrah = tl("26005.50");
  // Unemployment insurance at the month's 2 % and 1 %: 520.11 and 260.055 -> 260.06.
  e.Per_TazminatDevlet = tl("520.11");
  e.Per_TazminatPersonel = tl("260.06");
  // The state's 20.75 %: 5396.14125 -> 5396.14, health 7.5 % 1950.4125 -> 1950.41, short-term
  // 2.25 % 585.12375 -> 585.12, old-age the rest 2860.61. The person's 14 %: 3640.77, health 5 %
  // 1300.275 -> 1300.28, old-age the rest 2340.49.
  e.Per_YaslilikPrimiDevlet = tl("2860.61");
  e.Per_SaglikPrimiDevlet = tl("1950.41");
  e.Per_KisaVadeliDevlet = tl("585.12");
  e.Per_YaslilikPrimiKisi = tl("2340.49");
  e.Per_SaglikPrimiKisi = tl("1300.28");
  // As the writer fills it for a person insured before 15.10.2008: the base, no salary parts.
  e.Per_SGK_Tazminat_Tutari = tl("26005.50");
  // Stamp tax: the whole base is the exempt gross minimum wage (7.59 per mille: 197.38).
  e.Per_DamgaVergisiMatrahi = e.Per_AsgariDamgaIstisnasi = tl("26005.50");
  e.Per_AsgariDamgaIstisnasi_DV = tl("197.38");
  // Income tax: 26005.50 less the person's shares 3640.77 and 260.06 = 22104.67, the exempt base
  // itself: 15 % of it (3315.7005 -> 3315.70) less the same exemption leaves 0.
  e.Per_aylikindirimtoplami = tl("3900.83");
  e.Per_aylikgvmatrahi = e.Per_yillikgvmatrahi = e.Per_Gelir_Vergisi_Dilim_1 = tl("22104.67");
  e.Per_AsgariGecimIndirimi = e.Per_AsgariVergiIstisnasi_Yillik = tl("22104.67");
  e.Per_GelirVergisi1 = e.Per_AsgariVergiIstisnasi_GV = tl("3315.70");
  // Totals: the pay and the state's 5396.14 and 520.11; deductions both sides' shares.
  e.Per_GelirlerToplami = tl("31921.75");
  e.Per_KesintilerToplami = tl("9817.08");
  // 26005.50 - 3640.77 - 260.06: the official net minimum wage.
  e.Per_Net = tl("22104.67");
  odenenOranlar(e);
  EXPECT_EQ(baglanti.differences(*satir, e), QStringList()) << "columns that differ";
}

// An hourly teacher (paid by the extra lessons alone): a normal month pays the kind nothing, so
// the run leaves no result row, and the row of an earlier calculation of the month goes.
class UcretliOgretmenAltinSatirTest : public mvx::test::TurluOrtam<mvx::test::KazancVeritabani, Numaralama::Birim::HesapSonucu> {
 protected:
  void SetUp() override {
    TurluOrtam::SetUp();
    // Its extra lessons of the month are paid by their own calculation.
    kisi(9, 1, {{"Per_Gorev", "Öğretmen"}, {"Per_KidemYili", 2}});
    satir(bordro(), QStringLiteral("Ekders_Hesaplari"),
          {{"Per_Sira_No", 9}, {"Per_Ay", 3}, {"GelirVergisiMatrahi", 8000}});
    // A row left by an earlier calculation of the month (say, under the wrong kind).
    satir(bordro(), QStringLiteral("Personel_Aylik_Hesap"),
          {{"Per_Sira_No", 9}, {"Per_Ay", 3}, {"Per_Tutar", 1000}, {"Per_Net", 1000}});
  }
};

TEST_F(UcretliOgretmenAltinSatirTest, AnHourlyTeachersMonthLeavesNoResultRow) {
  const AyVerileri ay = HesabaHazirla(durum().donem, 3);
  const HesapAyarlari ayarlar;
  const HesapBaglami b{durum().donem, ay, ayarlar};
  const KisiHesabi h = NormalMaasHesapla(b, 3, 9);
  EXPECT_FALSE(h.Hesaplandi);
  HesapSonucunuKaydet(b, h);
  const auto& baglanti = SonucBaglantisi(QStringLiteral("Personel_Aylik_Hesap"));
  EXPECT_FALSE(baglanti.read(bordro(), {{u"Per_Sira_No", 9}, {u"Per_Ay", 3}}));
}

}  // namespace
