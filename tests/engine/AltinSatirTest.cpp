// A civil servant's whole month, March 2025, from the person's own rows to the stored result row:
// the normal-month driver with its steps (the amounts already taken in the month's other results,
// the earnings, the deductions and taxes, the totals with union dues and garnishment) and the
// writer. Every column of the row is checked against figures worked by hand from the 2025
// constants of the template (K 1.012556, hardship coefficient 0.321115, E 9500); a column not
// named below must be 0 or empty.

#include <gtest/gtest.h>

#include "KazancVeritabani.h"
#include "engine/Hesaplama.h"
#include "engine/SonucYazici.h"
#include "KazancOrtami.h"

namespace {

using namespace Hesaplama;
using mvx::test::tl;

class AltinSatirTest : public mvx::test::KazancVeritabani {
 protected:
  void SetUp() override {
    KazancVeritabani::SetUp();
    durum().donem.GorevGrubu = QStringLiteral("1");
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
    for (const char* s : {"Sendika_Kodu BYTE", "Sendika_Adi TEXT(50) COLLATE TR", "Kesinti_Tipi TEXT(1)",
                          "Sendika_Orani SINGLE", "Sendika_Tutari CURRENCY"})
      sabit().execute(QStringLiteral("ALTER TABLE Sendika_Bilgileri ADD COLUMN %1").arg(QLatin1String(s)));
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
    for (int ay : {1, 2})
      satir(bordro(), QStringLiteral("Personel_Aylik_Hesap"),
            {{"Per_Sira_No", 7}, {"Per_Ay", ay}, {"Per_AylikGVmatrahi", 160000}, {"Per_AsgariGecimIndirimi", 22104.67}});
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
  // exempt: 7.59 per mille of 18048.39 = 136.99; the exemption saves 334.37 - 136.99.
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
  EXPECT_EQ(baglanti.differences(*satir, e), QStringList()) << "columns that differ";
  // The calculation's own values on the way.
  EXPECT_EQ(h.TazminatToplam, tl("7167.59"));  // 1620.09 + 256.89 + 5290.61
  EXPECT_EQ(h.IlksanMatrahi, tl("22637.60"));
  EXPECT_EQ(h.EmekliKesenekMatrahi, tl("22637.60"));
  EXPECT_EQ(h.DamgaMatrahEki, tl("7167.59"));
  EXPECT_EQ(h.IcraKullanilan[0], Para(2000));
}

}  // namespace
