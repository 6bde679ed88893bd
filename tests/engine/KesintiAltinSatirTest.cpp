// A civil servant's whole month, March 2025, from the person's own rows: the amounts already
// taken in the month's other results, the deductions and taxes, the totals with union dues and
// garnishment, written as the person's result row and read back. Every figure below is worked by
// hand; the earnings are what the earnings steps give this person (grade 1/4, 25 years, married
// with two children, post-2008 insured) with the month's coefficient 1.012556.

#include <gtest/gtest.h>

#include "engine/Hesaplama.h"
#include "engine/SonucYazici.h"
#include "KesintiTestOrtami.h"

namespace {

using namespace Hesaplama;
using namespace kesinti_test;

class AltinSatirTest : public KesintiTesti {
 protected:
  void SetUp() override {
    KesintiTesti::SetUp();
    bordro().execute(QStringLiteral("UPDATE Sabit_Bilgiler SET Sb_VergiEkOdemeEkle = -1 WHERE Sb_Ay = 3"));
    for (const char* s : {"Sendika_Kodu BYTE", "Sendika_Adi TEXT(50) COLLATE TR", "Kesinti_Tipi TEXT(1)",
                          "Sendika_Orani SINGLE", "Sendika_Tutari CURRENCY"})
      sabit().execute(QStringLiteral("ALTER TABLE Sendika_Bilgileri ADD COLUMN %1").arg(QLatin1String(s)));
    sabit().execute(QStringLiteral("INSERT INTO Sendika_Bilgileri (Sendika_Kodu, Sendika_Adi, Kesinti_Tipi, "
                                   "Sendika_Orani, Sendika_Tutari) VALUES (1, 'Eğitim-İş', 'O', 5, 0)"));
    satir(QStringLiteral("Personel_Genel"),
          {{"Per_Sira_No", 7}, {"Per_Ay", 3}, {"Per_Ucretli", 0}, {"Per_Derece", 1}, {"Per_Kademe", 4},
           {"Per_MedeniHal", "Evli"}, {"Per_Es_Durumu", 1}, {"Per_CocukSayisi_0_6", 1}, {"Per_CocukSayisi_7_18", 1},
           {"Per_Sendika_Adi", "Eğitim-İş"}, {"Per_Ilksan_Varmi", -1}, {"Per_Ikraz", 500}, {"Per_BES_Sirketi", 1},
           {"Per_BireyselEmeklilikOrani", 3}, {"Per_Diger_Kes1", 250}, {"Per_Sakatlik_Derece", "3. Derece"},
           {"Per_15102008Sonrasi", -1}});
    // January and February: 60000 of base each, the whole minimum wage exempt.
    for (int ay : {1, 2})
      satir(QStringLiteral("Personel_Aylik_Hesap"), {{"Per_Sira_No", 7}, {"Per_Ay", ay}, {"Per_AylikGVmatrahi", 60000},
                                                     {"Per_AsgariGecimIndirimi", 22104.67}});
    // March's extra lessons: 1000 of base, 300 of the garnishment file's instalment.
    satir(QStringLiteral("Ekders_Hesaplari"),
          {{"Per_Sira_No", 7}, {"Per_Ay", 3}, {"GelirVergisiMatrahi", 1000}, {"IcraKesintisi1", 300}});
    satir(QStringLiteral("Personel_Icra"), {{"Per_Sira_No", 7}, {"Per_Ay", 3}, {"Per_Icra_No", 1}, {"Per_icraTipi", "İcra"},
                                            {"Per_secili", "1"}, {"Per_Taahhut_Tutari", 2000}, {"Per_Toplam_Tutar", 50000}});
    satir(QStringLiteral("Personel_Icra"), {{"Per_Sira_No", 7}, {"Per_Ay", 3}, {"Per_Icra_No", 2},
                                            {"Per_icraTipi", "Nafaka"}, {"Per_secili", "1"}, {"Per_Taahhut_Tutari", 1000}});
  }

  // The earnings of the month as the earnings steps leave them.
  static void kazanclar(KisiHesabi& h) {
    HesapSonucu& s = h.Sonuc;
    s.Per_Tutar = P("1518.83");         // indicator 1500
    s.Per_TabanAylik = P("15848.42");
    s.Per_KidemAylik = P("506.28");     // 25 years x 20
    s.Per_EkTutar = P("3645.20");       // additional indicator 3600
    s.Per_isGuclugu = P("256.89");      // 800 points x 0.321115
    s.Per_AileYardimi = P("2301.54");   // 2273
    s.Per_CocukYardimi = P("759.42");   // 500 + 250
    s.Per_EkOdemeTutari = P("11543.14");  // 120 % of 9500
    s.Per_SendikaYardimi = P("715.88");   // 707
    s.Per_YaslilikPrimiKisi = Para(2700);
    s.Per_SaglikPrimiKisi = Para(1500);
    s.Per_YaslilikPrimiDevlet = Para(3300);
    s.Per_SaglikPrimiDevlet = Para(2250);
    s.Per_Emekli_Matrah = Para(30000);
    h.TazminatTutarlari[0] = s.Per_EkTutar;
    h.TazminatTutarlari[1] = s.Per_isGuclugu;
    h.TazminatTutarlari[2] = P("7695.43");  // service allowance, 80 % of 9500: stamp tax, no income tax
    h.TazminatDvTutarlari[2] = P("7695.43");
    h.TazminatToplam = P("11597.52");
    h.EmekliKesenekMatrahi = Para(30000);
    h.IlksanMatrahi = Para(30000);
  }
};

TEST_F(AltinSatirTest, ACivilServantsMonth) {
  const AyVerileri ay = HesabaHazirla(durum().donem, 3);
  const HesapAyarlari ayarlar;
  const Donem d = donem(2025, 3);
  const HesapBaglami b{d, ay, ayarlar};
  KisiHesabi h = kisi(7, 3, 0);
  h.Personel = *MotorPersonelOku(bordro(), 7, 3);
  h.Hesaplandi = true;
  kazanclar(h);
  DigerHesapKesintileriniBul(h, b);
  KesintileriHesapla(h, b);
  ToplamlariHesapla(h, b);
  HesapSonucunuKaydet(b, h);

  // The earnings and the columns the writer derives as they are; every amount of the deductions
  // and totals by hand.
  HesapSonucu beklenen = SonucSatiriOlustur(h, ay);
  // The stamp tax: base 41730.07 of which 26005.50 exempt.
  beklenen.Per_DamgaVergisiMatrahi = P("41730.07");
  beklenen.Per_AsgariDamgaIstisnasi = P("26005.50");
  beklenen.Per_DamgaVergisi = P("119.35");
  beklenen.Per_AsgariDamgaIstisnasi_DV = P("197.38");
  // Items of the personnel record, the private pension, the other deduction and the alimony.
  beklenen.Per_Ikraz = Para(500);
  beklenen.Per_Ilksan = Para(600);
  beklenen.Per_BireyselEmeklilikKesintisi = Para(900);
  beklenen.Per_Diger_Kes1 = Para(250);
  beklenen.Per_Nafaka = Para(1000);
  // Union dues: 5 per mille of 30186.93, once more in the first union's column.
  beklenen.Per_sendikaaidati = P("150.93");
  beklenen.Per_SendikaAidati1 = P("150.93");
  // Income tax: gross 33318.76 less 4200 of shares and 2400 of disability = 26718.76 on 121000,
  // the minimum wage 22104.67 exempt at 44209.34 (3315.70): 4007.81 - 3315.70.
  beklenen.Per_Sakatlik = Para(2400);
  beklenen.Per_aylikgvmatrahi = P("26718.76");
  beklenen.Per_yillikgvmatrahi = P("147718.76");
  beklenen.Per_AsgariGecimIndirimi = P("22104.67");
  beklenen.Per_AsgariVergiIstisnasi_Yillik = P("66314.01");
  beklenen.Per_AsgariVergiIstisnasi_GV = P("3315.70");
  beklenen.Per_Gelir_Vergisi_Dilim_1 = P("26718.76");
  beklenen.Per_GelirVergisi1 = P("4007.81");
  beklenen.Per_GelirVergisi = P("692.11");
  beklenen.Per_aylikindirimtoplami = Para(6600);
  // Totals: the garnishment file takes 2000 less the 300 of the extra lessons, within a quarter of
  // the net pay without allowances.
  beklenen.Per_GelirlerToplami = P("50341.03");
  beklenen.Per_Icra = Para(1700);
  beklenen.Per_Icra1 = Para(1700);
  beklenen.Per_KesintilerToplami = P("15662.39");
  beklenen.Per_Net = P("34678.64");

  const auto& baglanti = SonucBaglantisi(QStringLiteral("Personel_Aylik_Hesap"));
  const std::optional<HesapSonucu> satir = baglanti.read(bordro(), {{u"Per_Sira_No", 7}, {u"Per_Ay", 3}});
  ASSERT_TRUE(satir);
  EXPECT_EQ(baglanti.differences(*satir, beklenen), QStringList()) << "columns that differ";
  EXPECT_EQ(h.IcraKullanilan[0], Para(2000));
}

}  // namespace
