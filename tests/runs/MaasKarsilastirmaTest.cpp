// The change rules of one person between two months: which reason each difference gives, in which
// mode, with which values, and where the comparison stops.

#include "HesapVerisi.h"
#include <gtest/gtest.h>

#include <functional>

#include "runs/MaasKarsilastirma.h"

namespace {

using namespace MaasKarsilastirma;
using HesapSonuclari::Kayit;

using runstest::kayit;

// Two months of a person that differ in nothing: month 3 of 2026 against month 2.
KisiKayitlari esitAylar() {
  KisiKayitlari k;
  const QVariantMap personel{{"Per_Ad", "ALİ"},        {"Per_Soyad", "VELİ"},     {"Per_Gorev", "Öğretmen"},
                             {"Per_Derece", 3},        {"Per_Kademe", 2},         {"Per_Vergi_No", "1234567890"},
                             {"Per_Saymanlik_Personel_Karti", "S-77"},           {"Per_KidemYili", 12}};
  k.P = kayit(personel);
  k.T = kayit(personel);
  const QVariantMap sonuc{{"Per_GelirlerToplami", 50000.0}, {"Per_KesintilerToplami", 9000.0},
                          {"Per_Tutar", 20000.0},           {"Per_isGuclugu", 3000.0},
                          {"Per_FiiliDerece", 3},           {"Per_Gelir_Vergisi_Dilim_1", 1000.0}};
  k.RP = kayit(sonuc);
  k.RT = kayit(sonuc);
  return k;
}

// Look-ups of a test: title-allowance values by month, and the cumulative base by month.
struct Aramalarim {
  std::function<double(int, const QString&, int, int, char)> unvan = [](int, const QString&, int, int, char) {
    return 0.0;
  };
  Aramalar aramalar() const {
    Aramalar a;
    a.unvanDegeri = unvan;
    a.kumulatifMatrah = [](int ay) { return Para(ay * 100000); };
    return a;
  }
};

struct Satir {
  QString neden, eski, yeni;
  bool operator==(const Satir&) const = default;
};
void PrintTo(const Satir& s, std::ostream* os) {
  *os << '{' << s.neden.toStdString() << " | " << s.eski.toStdString() << " | " << s.yeni.toStdString() << '}';
}

struct Durum {
  const char* ad;
  std::function<void(KisiKayitlari&, AyBilgisi&)> degistir;
  QStringList satirlar;         // display mode
  QList<Satir> listeSatirlari;  // list mode
};

void PrintTo(const Durum& d, std::ostream* os) { *os << d.ad; }

class KuralTest : public ::testing::TestWithParam<Durum> {};

TEST_P(KuralTest, ReasonsOfBothModes) {
  const Durum& d = GetParam();
  KisiKayitlari k = esitAylar();
  AyBilgisi a;
  a.raporSiniri = 40;
  d.degistir(k, a);
  Aramalarim ar;
  ar.unvan = [](int ay, const QString&, int sira, int, char sutun) {
    // Item 2 (hardship points) equal in both months; item 3 rates 100 and 110.
    if (sira == 3 && sutun == 'O') return ay == 2 ? 100.0 : 110.0;
    if (sira == 2 && sutun == 'P') return 600.0;
    if (sira == 7 && sutun == 'T') return ay == 2 ? 0.0 : 1250.5;
    return 0.0;
  };
  const Farklar gosterim = KisiFarklariniBul(k, a, 3, 2026, Mod::Gosterim, ar.aramalar());
  EXPECT_EQ(gosterim.satirlar, d.satirlar);
  EXPECT_TRUE(gosterim.listeSatirlari.isEmpty());

  const Farklar liste = KisiFarklariniBul(k, a, 3, 2026, Mod::Liste, ar.aramalar());
  QList<Satir> satirlar;
  for (const DegisiklikSatiri& s : liste.listeSatirlari) {
    satirlar.append({s.degisiklik, s.eski, s.yeni});
    EXPECT_EQ(s.vergiNo, k.T ? k.T->metin("Per_Vergi_No") : QString());
    EXPECT_EQ(s.saymanlikNo, k.T ? k.T->metin("Per_Saymanlik_Personel_Karti") : QString());
  }
  EXPECT_EQ(satirlar, d.listeSatirlari);
}

void set(std::optional<Kayit>& r, const char* sutun, const QVariant& v) { r->ayarla(QString::fromLatin1(sutun), v); }

INSTANTIATE_TEST_SUITE_P(
    Kurallar, KuralTest,
    ::testing::Values(
        Durum{"AyniAylar", [](KisiKayitlari&, AyBilgisi&) {}, {}, {}},
        Durum{"GecenAyKaydiYok",
              [](KisiKayitlari& k, AyBilgisi&) {
                k.P.reset();
                set(k.RT, "Per_Tutar", 1.0);
              },
              {"Yeni Atama"},
              {{"Yeni Atama", "", ""}}},
        Durum{"BuAyAdiBos", [](KisiKayitlari& k, AyBilgisi&) { set(k.T, "Per_Ad", "  "); },
              {"Bu Ay Personel Kaydı Bulunamadı"},
              {{"Bu Ay Personel Kaydı Bulunamadı", "", ""}}},
        Durum{"IkiTerfiKodu",
              [](KisiKayitlari& k, AyBilgisi&) { k.terfiKodlari = {"K", "x", "t"}; },
              {"Kıdem Terfisi Var", "Derece ve Kademe Terfisi Var"},
              {{"Kıdem Terfisi Var", "", ""}, {"Derece ve Kademe Terfisi Var", "", ""}}},
        // Left inside the window from the 15th of the month before to the 14th: nothing after it.
        Durum{"NaklenOncekiAyin15inde",
              [](KisiKayitlari& k, AyBilgisi&) {
                set(k.T, "Per_Kadro_Durumu", "03-Naklen Başka Bir Kuruma Geçme");
                set(k.T, "Per_Islem_Tarihi", QDate(2026, 2, 15));
                set(k.T, "Per_Gorev", "Müdür");
              },
              {"Naklen Gitmiş"},
              {{"Naklen Gitmiş", "", ""}}},
        Durum{"NaklenOncekiAyin14unde",
              [](KisiKayitlari& k, AyBilgisi&) {
                set(k.T, "Per_Kadro_Durumu", "03-Naklen Başka Bir Kuruma Geçme");
                set(k.T, "Per_Islem_Tarihi", QDate(2026, 2, 14));
                set(k.T, "Per_Gorev", "Müdür");
              },
              {"Görevi Değişmiş"},
              {{"Görevi Değişmiş", "Öğretmen", "Müdür"}}},
        Durum{"NaklenBuAyin15inde",
              [](KisiKayitlari& k, AyBilgisi&) {
                set(k.T, "Per_Kadro_Durumu", "03-Naklen Başka Bir Kuruma Geçme");
                set(k.T, "Per_Islem_Tarihi", QDate(2026, 3, 15));
              },
              {},
              {}},
        Durum{"IlkGirisDevamEder",
              [](KisiKayitlari& k, AyBilgisi&) {
                set(k.T, "Per_Kadro_Durumu", "01-İşe İlk Başlama");
                set(k.T, "Per_KidemYili", 13);
              },
              {"Bu Ay Memuriyete İlk Giriş", "Kıdem Yılı Değişmiş"},
              {{"Kıdem Yılı Değişmiş", "12", "13"}}},
        Durum{"KurumaDonus",
              [](KisiKayitlari& k, AyBilgisi&) {
                set(k.P, "Per_Kadro_Durumu", "02-İşten Ayrılma");
                set(k.P, "Per_Islem_Tarihi", QDate(2026, 2, 3));
              },
              {"Kuruma Dönüş Yapmış"},
              {{"Kuruma Dönüş Yapmış", "", ""}}},
        Durum{"GecenAyIlkGiris", [](KisiKayitlari& k, AyBilgisi&) { set(k.P, "Per_Kadro_Durumu", "01-İşe İlk Başlama"); },
              {"Geçen Ay İlk Giriş Var"},
              {}},
        Durum{"DereceVeVekillik",
              [](KisiKayitlari& k, AyBilgisi&) {
                set(k.T, "Per_Kademe", 3);
                set(k.T, "Per_Vekilmi", true);
                set(k.P, "Per_TorbaKadro", -1);
              },
              {"Maaş Derece/Kademe Değişmiş", "Vekil Olmuş", "Torba Kadrosu Kalkmış"},
              {{"Maaş Derece/Kademe Değişmiş", "3/2", "3/3"}, {"Vekil Olmuş", "", ""}, {"Torba Kadrosu Kalkmış", "", ""}}},
        // Indicators: rows of the list only; the pension additional indicator is the sum of two.
        Durum{"Gostergeler",
              [](KisiKayitlari& k, AyBilgisi&) {
                set(k.T, "Per_Gosterge", 1500);
                set(k.T, "Per_Muktesep_IlaveEkGos", 800);
              },
              {"İlave Emekli Ek Göstergesi Değişmiş"},
              {{"Maaş Göstergesi Değişmiş", "0", "1500"}, {"Emekli Ek Göstergesi Değişmiş", "0", "800"}}},
        // Languages: one line of the display, a row per level of the list.
        Durum{"DilSeviyeleri",
              [](KisiKayitlari& k, AyBilgisi&) {
                set(k.T, "Per_YabanciDil_Gosterge", "B ");
                set(k.T, "Per_YabanciDil_Gosterge6", "A1");
                set(k.T, "Per_Yab_Dil_Miktari", 125.5);
              },
              {"Yabancı Dil Tutari Değişmiş", "Yabancı Dil Seviyeleri Değişmiş"},
              {{"Bulgarca Değişmiş", "0,00", "125,50"},
               {"İngilizce Değişmiş", "", "B"},
               {"Y.Dil(Diğer) Değişmiş", "", "A1"}}},
        // Sick leave with a limit of 40 days: the days over the limit in the list.
        Durum{"RaporSinirAsiliyor",
              [](KisiKayitlari& k, AyBilgisi&) {
                set(k.T, "Per_Toplam_Rapor_Gun", 35);
                set(k.T, "Per_Bu_Ay_Rapor_Gun", 10);
              },
              {"Rapor Kesintisi Var"},
              {{"Rapor Kesintisi Var", "", "5"}}},
        Durum{"RaporSinirOnceAsilmis",
              [](KisiKayitlari& k, AyBilgisi&) {
                set(k.T, "Per_Toplam_Rapor_Gun", 45);
                set(k.T, "Per_Bu_Ay_Rapor_Gun", 10);
              },
              {"Rapor Kesintisi Var"},
              {{"Rapor Kesintisi Var", "", "10"}}},
        Durum{"RaporSinirIcinde",
              [](KisiKayitlari& k, AyBilgisi&) {
                set(k.T, "Per_Toplam_Rapor_Gun", 20);
                set(k.T, "Per_Bu_Ay_Rapor_Gun", 10);
              },
              {},
              {}},
        // No sick leave in either month: the excesses differ, but nothing is said.
        Durum{"RaporGunuYok",
              [](KisiKayitlari& k, AyBilgisi&) {
                set(k.T, "Per_Toplam_Rapor_Gun", 60);
                set(k.P, "Per_Toplam_Rapor_Gun", 45);
              },
              {},
              {}},
        Durum{"GecenAyToplamlarSifir",
              [](KisiKayitlari& k, AyBilgisi&) {
                set(k.RP, "Per_GelirlerToplami", 0);
                set(k.RP, "Per_KesintilerToplami", 0);
                set(k.RT, "Per_Tutar", 21000.0);
              },
              {"Geçen Ay Hesaplama Yapılmamış"},
              {{"Geçen Ay Hesaplama Yok", "", ""}}},
        Durum{"BuAySonucYok", [](KisiKayitlari& k, AyBilgisi&) { k.RT.reset(); }, {"Bu Ay Hesaplama Yapılmamış"},
              {{"Bu Ay Hesaplama Yok", "", ""}}},
        // Amount items of the display only; the family allowance in both.
        Durum{"Tutarlar",
              [](KisiKayitlari& k, AyBilgisi&) {
                set(k.RT, "Per_Tutar", 21000.0);
                set(k.RT, "Per_VergiIadesi", 10.0);
                set(k.RT, "Per_AileYardimi", 1250.0);
                set(k.RT, "Per_TabanAylik", 5.0);
              },
              {"Gösterge Tutarı Değişmiş", "Özel Gider İndirimi(Brüt)Değişmiş", "Taban Aylık Değişmiş",
               "Aile Yardımı Değişmiş"},
              {{"Aile Yardımı Değişmiş", "0,00", "1.250,00"}}},
        Durum{"VergiDilimi",
              [](KisiKayitlari& k, AyBilgisi&) {
                set(k.RP, "Per_Gelir_Vergisi_Dilim_2", 500.0);
                set(k.RT, "Per_Gelir_Vergisi_Dilim_3", 500.0);
              },
              {"Yillik Vergi Matrahı değişmiş"},
              {{"Yillik Vergi Matrahı değişmiş", "200.000,00", "300.000,00"}}},
        Durum{"VergiDilimiBesinciyeBakilmaz", [](KisiKayitlari& k, AyBilgisi&) { set(k.RT, "Per_Gelir_Vergisi_Dilim_5", 9.0); },
              {},
              {}},
        // Hardship pay changed while its points are the same: the line, no row.
        Durum{"IsGucluguPuanAyni", [](KisiKayitlari& k, AyBilgisi&) { set(k.RT, "Per_isGuclugu", 3100.0); },
              {"Yan Ödeme (İş Güçlüğü) Değişmiş"},
              {}},
        Durum{"HizmetTazminatiOrani", [](KisiKayitlari& k, AyBilgisi&) { set(k.RT, "Per_EgitimTazminati", 800.0); },
              {"Hizmet Tazminatı Değişmiş"},
              {{"Hizmet Tazminatı Değişmiş", "100", "110"}}},
        // An item without a name keeps its default caption; letter "T" values are amounts, 0 empty.
        Durum{"AdsizTazminatTutari",
              [](KisiKayitlari& k, AyBilgisi& a) {
                a.tazminatTipleri[7] = QStringLiteral("T");
                set(k.RT, "Per_Tazminat7", 1250.5);
              },
              {"Tazminat7 Değişmiş"},
              {{"Tazminat7 Değişmiş", "", "1.250,50"}}},
        Durum{"KalanTutarlar",
              [](KisiKayitlari& k, AyBilgisi&) {
                set(k.RT, "Per_2Gorev", 100.0);
                set(k.RT, "Per_Icra", 900.0);
                set(k.RT, "Per_disiplincezasi", 50.0);
              },
              {"İkinci Görev Değişmiş", "İcra Değişmiş", "Disiplin Cezası Değişmiş"},
              {{"İcra Değişmiş", "0,00", "900,00"}}}),
    [](const auto& i) { return std::string(i.param.ad); });

TEST(KisiFarklari, AnAllowanceLookUpThatFailsIsReportedAndTheRulesGoOn) {
  KisiKayitlari k = esitAylar();
  k.RT->ayarla(QStringLiteral("Per_EgitimTazminati"), 800.0);
  k.RT->ayarla(QStringLiteral("Per_Icra"), 900.0);
  Aramalar a;
  a.unvanDegeri = [](int, const QString&, int, int, char) -> double { throw std::runtime_error("okunamadı"); };
  a.kumulatifMatrah = [](int) { return Para(); };
  const Farklar f = KisiFarklariniBul(k, AyBilgisi(), 3, 2026, Mod::Liste, a);
  ASSERT_EQ(f.listeSatirlari.size(), 1);
  EXPECT_EQ(f.listeSatirlari[0].degisiklik, "İcra Değişmiş");
  ASSERT_EQ(f.hatalar.size(), 1);
  EXPECT_TRUE(f.hatalar[0].contains("okunamadı"));
}

TEST(DegisiklikListesi, ANewPageEvery36Rows) {
  EXPECT_EQ(SayfaNo(1), 1);
  EXPECT_EQ(SayfaNo(36), 1);
  EXPECT_EQ(SayfaNo(37), 2);
  EXPECT_EQ(SayfaNo(72), 2);
  EXPECT_EQ(SayfaNo(73), 3);
}

TEST(DegisiklikListesi, NumbersAndAmountsAsTheListWritesThem) {
  EXPECT_EQ(SayiMetni(5), "5");
  EXPECT_EQ(SayiMetni(12.5), "12,5");
  EXPECT_EQ(SayiMetni(-3), "-3");
  EXPECT_EQ(TutarMetni(Para::fromTenThousandths(12505000)), "1.250,50");
}

}  // namespace
