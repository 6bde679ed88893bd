// The comparison of a staged person with the payroll's month row, item by item: a pair of rows
// that agree in everything, and one change at a time.

#include <gtest/gtest.h>

#include "exchange/WebKarsilastirma.h"
#include "support/QtPrinters.h"

using namespace WebBordro;

namespace {

// A staged person and the payroll row that agrees with it in every item.
struct Cift {
  // The staged person and the payroll row. A test changes one column on one side, so each new item
  // compared needs an agreeing pair in the constructor, or the tests expecting no difference will
  // report it.
  Satir st, bd;
  Cift() {
    // The two helpers let a staged column and its payroll partner stand side by side below, joined
    // by commas.
    const auto s = [&](const char* ad, const QVariant& v) { st.koy(QString::fromLatin1(ad), v); };
    const auto b = [&](const char* ad, const QVariant& v) { bd.koy(QString::fromLatin1(ad), v); };
    s("Adi", "Ali"), b("Per_Ad", "Ali");
    s("Soyadi", "Veli"), b("Per_Soyad", "Veli");
    s("TCKimlikNo", "12345678901"), b("Per_TcKimlikNo", "12345678901");
    s("VergiNo", "1234567890"), b("Per_Vergi_No", "1234567890");
    // The title agrees only through kodlar(), where 7 is Öğretmen.
    s("UNVANID", 7), b("Per_Gorev", "Öğretmen");
    s("ePosta", "ali@x.tr"), b("per_Email", "ali@x.tr");
    s("HIZMETSINIFID", 1), b("Per_Sinifi", 5);    // class 1 is the payroll's 5
    s("OGRENIMDURUMID", 5), b("Per_OgrenimDurumu", QStringLiteral("Yüksek Okul (4 yıllık)"));
    s("MedeniHali", 1), b("Per_MedeniHal", "Evli");
    // One staged status answers to several payroll columns: status 0 with leaving code 0 means
    // kind 0, an empty transaction code, and neither a substitute nor in the pool.
    s("PERSONELDURUMID", 0), s("AyrilmaKodu", 0), b("Per_Ucretli", 0), b("Per_Kadro_Durumu", ""),
        b("Per_Vekilmi", false), b("Per_TorbaKadro", false);
    // Doubles on the staged side, integers on the payroll's; they have to compare by value.
    s("MaasaEsasDerece", 3.0), s("MaasaEsasKademe", 2.0), b("Per_Derece", 3), b("Per_Kademe", 2);
    s("KidemYili", 10.0), b("Per_KidemYili", 10);
    s("Kefalet", 0.0), b("Per_Kefalet_Varmi", false);
    s("IlksanNo", ""), b("Per_Ilksan_Varmi", false);
    // One staged number stands against two payroll columns. Which of them is compared depends on
    // the check and on the service class.
    s("SicilNo", "S1"), b("Per_Kurulus_Sicil_No", "S1"), b("Per_Mebsis_No", "S1");
    s("OzellestirmeTutari", 100.5), b("Per_OzellestirmeToplami", 100.5);
    // The zero date on the staged side agrees with a null in the payroll.
    s("SaglikKarnesiBitisTarihi", QDate(1899, 12, 30)), b("Per_Karne_Gecerlilik_Suresi", QVariant());
    s("KurumaGirisTarihi", QDate(2010, 9, 15)), b("Per_Kurulusa_Ilk_Giris_Tarihi", QDate(2010, 9, 15));
    // The staged address is cut at 30 characters; the payroll keeps three lines of 30.
    s("EvAdresi", QStringLiteral("Gül Sokağı No 3 Daire 5 Kat 2 Çankaya Mahallesi")),
        s("IlIlce", QStringLiteral("ANKARA/ÇANKAYA"));
    // "Gül Sokağı No 3 Daire 5 Kat 2 " is 30 characters with its last space. The second line is
    // filled up to 30 so that the province and district begin at position 60; without the filling
    // the third line would be read from the wrong place.
    b("Per_Ev_Adres", QStringLiteral("Gül Sokağı No 3 Daire 5 Kat 2 ") + QStringLiteral("Çankaya Mahallesi").leftJustified(30) +
                          QStringLiteral("ANKARA/ÇANKAYA"));
    s("PostaKodu", "06100"), b("Per_Posta_Kodu", "06100");
  }
};

// Two titles are enough: 7 agrees with the payroll and 8 is a known change. 99 is left out for the
// case of a title missing from the table.
KodTablolari kodlar() {
  KodTablolari k;
  k.unvanlar.insert(7, QStringLiteral("Öğretmen"));
  k.unvanlar.insert(8, QStringLiteral("Müdür"));
  return k;
}

// The ground for the single changes below: they can be put down to one column only while the
// untouched pair is equal in both the detail and the listing check.
TEST(Karsilastirma, UyusanCiftteFarkYok) {
  const Cift c;
  EXPECT_EQ(FarklariGoster(c.st, c.bd, kodlar()), QStringList());
  EXPECT_FALSE(KisiFarkliMi(c.st, c.bd, kodlar()));
}

TEST(Karsilastirma, BordroSatiriYokYaDaAdiBossaYeniAtama) {
  const Cift c;
  QList<DegisiklikSatiri> satirlar;
  const auto al = [&](const DegisiklikSatiri& d) { satirlar << d; };
  EXPECT_EQ(FarklariGoster(c.st, std::nullopt, kodlar(), al), QStringList{"Yeni Atama"});
  Satir adsiz = c.bd;
  // A payroll row whose name is only blanks counts as no row at all.
  adsiz.koy(QStringLiteral("Per_Ad"), QStringLiteral("  "));
  EXPECT_EQ(FarklariGoster(c.st, adsiz, kodlar(), al), QStringList{"Yeni Atama"});
  ASSERT_EQ(satirlar.size(), 2);
  EXPECT_EQ(satirlar[0], (DegisiklikSatiri{"Yeni Atama", "", ""}));
}

// One change each: the column set on the staged ("s") or payroll ("b") side, and what the detail
// lists with its old and new values (nothing for a change no item reports). `liste` is the
// listing check's answer.
struct Degisim {
  // Also the name of the case in the test report, so it must be unique and made of letters, digits
  // or underscores, as GoogleTest requires.
  const char* ad;
  char taraf;
  const char* sutun;
  QVariant deger;
  QList<DegisiklikSatiri> beklenen;
  // Kept apart from beklenen because the two checks do not cover the same items; it cannot be
  // derived from whether the detail is empty.
  bool liste;
};

class KalemDegisimleri : public ::testing::TestWithParam<Degisim> {};

TEST_P(KalemDegisimleri, TekDegisimSatirSatir) {
  const Degisim& d = GetParam();
  Cift c;
  (d.taraf == 's' ? c.st : c.bd).koy(QString::fromLatin1(d.sutun), d.deger);
  QList<DegisiklikSatiri> satirlar;
  const QStringList liste = FarklariGoster(c.st, c.bd, kodlar(), [&](const DegisiklikSatiri& s) { satirlar << s; });
  EXPECT_EQ(satirlar, d.beklenen);
  // The returned list must hold the same texts as the callback rows, in the same order, so the
  // expected list is taken from beklenen.
  QStringList metinler;
  for (const auto& s : d.beklenen) metinler << s.degisiklik;
  EXPECT_EQ(liste, metinler);
  EXPECT_EQ(KisiFarkliMi(c.st, c.bd, kodlar()), d.liste);
}

using DS = DegisiklikSatiri;

// The cases mark the limits of the comparison. A seniority of 0, a title missing from the table
// and a Kefalet of 2 report nothing, while Kefalet 1 does. Leaving İlksan and the total of sick
// days show in the detail but not in the listing; the postal code and the third address line do
// the reverse. New values appear as the payroll would hold them: class 2 as 1, status 4 as 9, and
// the zero date as an empty date mask.
INSTANTIATE_TEST_SUITE_P(
    Kalemler, KalemDegisimleri,
    ::testing::Values(
        Degisim{"VergiNo", 's', "VergiNo", "999", {DS{"Vergi No değişmiş", "1234567890", "999"}}, true},
        Degisim{"AdBosluklu", 's', "Adi", " Ali ", {}, false},
        Degisim{"UnvanTablodan", 's', "UNVANID", 8, {DS{"Görev Ünvanı değişmiş", "Öğretmen", "Müdür"}}, true},
        Degisim{"UnvanTablodaYok", 's', "UNVANID", 99, {}, false},
        Degisim{"HizmetSinifi", 's', "HIZMETSINIFID", 2, {DS{"Hizmet sınıfı değişmiş", "5", "1"}}, true},
        Degisim{"OgrenimDisi", 's', "OGRENIMDURUMID", 12, {DS{"Öğrenim durumu değişmiş", "Yüksek Okul (4 yıllık)", ""}}, true},
        Degisim{"Medeni", 's', "MedeniHali", 3, {DS{"Medeni hali değişmiş", "Evli", "Dul"}}, true},
        Degisim{"Vekil", 's', "PERSONELDURUMID", 1, {DS{"Vekillik durumu değişmiş", "Hayır", "Evet"}}, true},
        Degisim{"UcretliTuru", 's', "PERSONELDURUMID", 4, {DS{"Personel durumu değişmiş", "0", "9"}}, true},
        Degisim{"IlkBaslama", 'b', "Per_Kadro_Durumu", QStringLiteral("01-İşe İlk Başlama"),
                {DS{"İşlem kodu değişmiş", "01-İşe İlk Başlama", "(__.__.____)"}}, true},
        Degisim{"AcigaAlinma", 's', "PERSONELDURUMID", 10, {DS{"İşlem kodu değişmiş", "", "(__.__.____)06-Açığa Alınma"}}, true},
        Degisim{"Derece", 's', "MaasaEsasKademe", 3.0, {DS{"Maaş Derece/Kademe Değişmiş", "3/2", "3/3"}}, true},
        Degisim{"KidemSifir", 's', "KidemYili", 0.0, {}, false},
        Degisim{"Kidem", 's', "KidemYili", 11.0, {DS{"Kıdem Yılı Değişmiş", "10", "11"}}, true},
        Degisim{"KefaletBir", 's', "Kefalet", 1.0, {DS{"Kefalet durumu değişmiş", "", ""}}, true},
        Degisim{"KefaletIki", 's', "Kefalet", 2.0, {}, false},
        Degisim{"IlksanaUye", 's', "IlksanNo", "77", {DS{"İlksana Üye Olmuş", "", ""}, DS{"İlksan sicil no değişmiş", "", "77"}}, true},
        Degisim{"IlksandanAyrilmis", 'b', "Per_Ilksan_Varmi", true, {DS{"İlksandan Ayrılmış", "", ""}}, false},
        Degisim{"RaporSadeceDetayda", 's', "ToplamRapor", 4.0, {DS{"Toplam rapor günü değişmiş", "0", "4"}}, false},
        Degisim{"Tutar", 's', "OzellestirmeTutari", 1234.5, {DS{"Özelleştirme Toplamı değişmiş", "100,50", "1.234,50"}}, true},
        Degisim{"TarihSifirBos", 's', "KurumaGirisTarihi", QDate(1899, 12, 30),
                {DS{"Kuruma Giriş tarihi değişmiş", "15.09.2010", "__.__.____"}}, true},
        Degisim{"KarneTarihi", 's', "SaglikKarnesiBitisTarihi", QDate(2027, 5, 31),
                {DS{"Sağlık karne bitiş tarihi değişmiş", "__.__.____", "31.05.2027"}}, true},
        // A filled Per_Mebsis_No is what the detail compares; the listing compares it only for class 5.
        Degisim{"MebsisDolu", 'b', "Per_Mebsis_No", "M9", {DS{"Mebsis/Sicil no değişmiş", "M9", "S1"}}, true},
        Degisim{"PostaKoduSadeceListede", 'b', "Per_Posta_Kodu", "06200", {}, true},
        Degisim{"AdresUcuncuSatir", 's', "IlIlce", QStringLiteral("ANKARA/KEÇİÖREN"), {}, true}),
    [](const auto& info) { return std::string(info.param.ad); });

TEST(Karsilastirma, SicilNumarasiListedeSinifaGore) {
  Cift c;
  // Payroll class 1 is the partner of staged class 2, so the class still agrees and the registry
  // number is the only thing in question. In the MebsisDolu case the class stays 5, and there the
  // same M9 makes the listing differ too.
  c.bd.koy(QStringLiteral("Per_Sinifi"), 1);
  c.st.koy(QStringLiteral("HIZMETSINIFID"), 2);
  c.bd.koy(QStringLiteral("Per_Mebsis_No"), QStringLiteral("M9"));
  // The detail compares the filled Per_Mebsis_No; the listing, for a class other than 5, the
  // institution registry number, which agrees.
  EXPECT_EQ(FarklariGoster(c.st, c.bd, kodlar()), QStringList{"Mebsis/Sicil no değişmiş"});
  EXPECT_FALSE(KisiFarkliMi(c.st, c.bd, kodlar()));
}

TEST(Karsilastirma, KodHaritalari) {
  // Pairs of staged class and payroll class; 0 and the unknown 6 both give 0.
  const int siniflar[][2] = {{1, 5}, {2, 1}, {3, 9}, {4, 4}, {5, 3}, {0, 0}, {6, 0}};
  for (const auto& s : siniflar) EXPECT_EQ(HizmetSinifi(s[0]), s[1]) << s[0];
  // The arguments are the status and the leaving code. Status 7 with code 3 sets both the kind and
  // the transaction code, while status 11 with code 5 has no transaction code and gives an empty
  // text.
  EXPECT_EQ(PersonelDurumuBeklenen(7, 3).tur, 6);
  EXPECT_EQ(PersonelDurumuBeklenen(7, 3).islemKodu, u"04-Ücretsiz İzine Ayrılma");
  EXPECT_EQ(PersonelDurumuBeklenen(10, 1).islemKodu, u"06-Açığa Alınma");
  EXPECT_EQ(PersonelDurumuBeklenen(11, 5).islemKodu, u"");
  EXPECT_TRUE(PersonelDurumuBeklenen(2, 0).torbaKadro);
  // 9 is the last level with a text. 10 gives an empty one, just as the OgrenimDisi case expects
  // an empty new value for 12.
  EXPECT_EQ(OgrenimDurumu(9), u"Lisans Üstü - Doktora");
  EXPECT_EQ(OgrenimDurumu(10), u"");
  EXPECT_EQ(MedeniHal(2), u"Bekar");
}

}  // namespace
