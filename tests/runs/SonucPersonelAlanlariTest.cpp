// The personnel fields of the results screen: how a stored value is shown, how a box's text is
// saved, the lists' positions (a stored text that is no item keeps its value), the saves that touch
// only their own columns, and the marks against the month before.

#include "support/Fikstur.h"
#include "HesapVerisi.h"
#include <gtest/gtest.h>

#include "SonucVeritabani.h"
#include "personnel/PersonelGenel.h"
#include "runs/SonucPersonelAlanlari.h"
#include "support/BaskaKullanici.h"

namespace sonucpersonelalanlari_testleri {

using namespace HesapSonuclari;

using runstest::kayit;

// A save that must ask nothing.
Cakisma::Soru sorulmaz() {
  return [] {
    ADD_FAILURE() << "asked about another user's change";
    return false;
  };
}

const PersonelAlani& alan(const char* kontrol) {
  const PersonelAlani* a = AlanBul(QString::fromLatin1(kontrol));
  EXPECT_NE(a, nullptr) << kontrol;
  return *a;
}

TEST(PersonelAlanlari, EveryFieldHasAColumnOfTheRecordAndOneControl) {
  QStringList kontroller;
  for (const PersonelAlani& a : PersonelAlanlari()) {
    EXPECT_FALSE(kontroller.contains(a.kontrol)) << a.kontrol.toStdString();
    kontroller << a.kontrol;
  }
  EXPECT_EQ(AlanBul("W_Per_Kalan_EczKes"), nullptr);  // bound to no column: not on the screen
  EXPECT_EQ(alan("W_Per_DisiplinCezasi0").sutun, "Per_Disiplin_Cezasi1");
  EXPECT_EQ(alan("W_Per_Yabanci_Dil_Goster3").sutun, "Per_YabanciDil_Gosterge3");
}

TEST(PersonelAlanlari, ValReadsTheNumberAtTheStartOfTheText) {
  EXPECT_EQ(Val("12"), 12);
  EXPECT_EQ(Val(" 12abc"), 12);
  EXPECT_EQ(Val("1,5"), 1.5);
  EXPECT_EQ(Val("-3"), -3);
  EXPECT_EQ(Val("x"), 0);
  EXPECT_EQ(Val(""), 0);
}

TEST(PersonelAlanlari, TheValueABoxSaves) {
  EXPECT_EQ(KutuKayitDegeri(AlanTuru::Tarih, "05.03.2026"), QVariant(QDate(2026, 3, 5)));
  EXPECT_FALSE(KutuKayitDegeri(AlanTuru::Tarih, "__.__.____").isValid());
  EXPECT_FALSE(KutuKayitDegeri(AlanTuru::Tarih, "31.02.2026").isValid());
  EXPECT_EQ(KutuKayitDegeri(AlanTuru::Tamsayi, "2,5").toLongLong(), 2);  // half to even
  EXPECT_EQ(KutuKayitDegeri(AlanTuru::Tamsayi, "3,5").toLongLong(), 4);
  EXPECT_EQ(KutuKayitDegeri(AlanTuru::Tutar, "1.250,75").toDouble(), 1250.75);
  EXPECT_EQ(KutuKayitDegeri(AlanTuru::Metin, " 1/4 ").toString(), "1/4");
}

TEST(PersonelAlanlari, HowAStoredValueIsShown) {
  const Kayit k = kayit({{"Per_Islem_Tarihi", QDate(2026, 1, 9)}, {"Per_Derece", 7}, {"Per_Lojman_Kes", 1250.5},
                         {"Per_Maas_Orani_Esas", " 1/4 "}});
  EXPECT_EQ(AlanMetni(k, alan("W_Islem_Tarihi")), "09.01.2026");
  EXPECT_EQ(AlanMetni(k, alan("W_Per_Yabanci_Dil_Bitis2")), "__.__.____");
  EXPECT_EQ(AlanMetni(k, alan("W_Per_Derece")), "7");
  EXPECT_EQ(AlanMetni(k, alan("W_Per_LojmanKesintisi")), "1250,5");
  EXPECT_EQ(AlanMetni(k, alan("W_Per_Maas_Orani")), "1/4");
}

struct YerDurumu {
  const char* ad;
  const char* kontrol;
  QVariant saklanan;
  QStringList liste;
  int yer;
};
class ListeYeriTest : public ::testing::TestWithParam<YerDurumu> {};
TEST_P(ListeYeriTest, TheListPositionOfAStoredValue) {
  const YerDurumu& d = GetParam();
  const PersonelAlani& a = alan(d.kontrol);
  EXPECT_EQ(ListeYeri(d.liste, kayit({{a.sutun, d.saklanan}}), a), d.yer);
}
const QStringList kGorevler{"", "Müdür", "Öğretmen"};
const QStringList kDiller{"", "A1 düzeyi", "A2 düzeyi", "B  düzeyi", "C  düzeyi", "DA", "DB", "DC"};
INSTANTIATE_TEST_SUITE_P(
    Listeler, ListeYeriTest,
    ::testing::Values(YerDurumu{"GorevVar", "W_Per_Gorevi", " Öğretmen ", kGorevler, 2},
                      YerDurumu{"GorevListedeYok", "W_Per_Gorevi", "Şef", kGorevler, -1},
                      YerDurumu{"GorevBos", "W_Per_Gorevi", QVariant(), kGorevler, 0},
                      YerDurumu{"MedeniHal", "W_Per_Medeni", "Dul", MedeniHalListesi(), 3},
                      YerDurumu{"EsDurumuKodu", "W_Per_Es_Durumu", 3, EsDurumuListesi(), 3},
                      YerDurumu{"EsDurumuGecersiz", "W_Per_Es_Durumu", 9, EsDurumuListesi(), -1},
                      YerDurumu{"OyakSifir", "W_Per_Oyak_Kesinti_Kodu", 0, OyakListesi(), 0},
                      YerDurumu{"DilB", "W_Per_Yabanci_Dil_Goster", "B ", kDiller, 3},
                      YerDurumu{"DilBilinmeyen", "W_Per_Yabanci_Dil_Goster", "ZZ", kDiller, -1},
                      YerDurumu{"IslemKodu", "W_Per_KadroDurumu", "02-İşten Ayrılma",
                                QStringList{"", "01-İşe İlk Başlama", "02-İşten Ayrılma"}, 2}),
    [](const auto& i) { return std::string(i.param.ad); });

TEST(PersonelAlanlari, MarksAgainstTheMonthBefore) {
  const Kayit once = kayit({{"Per_Gorev", "Öğretmen"}, {"Per_Derece", 3}, {"Per_Gosterge", 1320}, {"Per_Vekilmi", 0},
                            {"Per_Islem_Tarihi", QDate(2026, 1, 9)}});
  const Kayit simdi = kayit({{"Per_Gorev", "Müdür"}, {"Per_Derece", 3}, {"Per_Gosterge", 0}, {"Per_Vekilmi", -1},
                             {"Per_Islem_Tarihi", QDate(2026, 1, 9)}});
  EXPECT_TRUE(AlanFarkli(alan("W_Per_Gorevi"), once, simdi, "Müdür"));
  EXPECT_FALSE(AlanFarkli(alan("W_Per_Gorevi"), once, simdi, " Öğretmen"));
  EXPECT_FALSE(AlanFarkli(alan("W_Per_Derece"), once, simdi, "3"));
  EXPECT_TRUE(AlanFarkli(alan("ChkVekil"), once, simdi, {}));
  EXPECT_FALSE(AlanFarkli(alan("W_Islem_Tarihi"), once, simdi, {}));
  // A computed indicator is compared as shown with the stored one of the month before.
  EXPECT_FALSE(AlanFarkli(alan("W_Per_Gosterge"), once, simdi, "1320"));
  EXPECT_TRUE(AlanFarkli(alan("W_Per_Gosterge"), once, simdi, "1340"));
}

class PersonelKayitTest : public mvx::test::SonucVeritabani {
 protected:
  void SetUp() override {
    SonucVeritabani::SetUp();
    kisi(1, 3, 0, {{"Per_Ad", "AYŞE"}, {"Per_Es_Durumu", 3}, {"Per_AileYardim", -1}, {"Per_Disiplin_Cezasi", 7},
                   {"Per_Disiplin_Cezasi1", 10.0}, {"Per_CocukSayisi_0_6_Engelli", 1}, {"Per_Oyak_Kodu", 2},
                   {"Per_Oyak_Varmi", -1}, {"Per_Gorev", "Şef"}});
  }
  QVariant personel(const char* sutun) const {
    return deger(QStringLiteral("SELECT %1 FROM Personel_Genel WHERE Per_Sira_No = 1 AND Per_Ay = 3").arg(QLatin1String(sutun)));
  }
};

TEST_F(PersonelKayitTest, ASaveWritesItsColumnsOnly) {
  const Personel::PersonelGenel yuklenen = *Personel::PersonelOku(bordro(), 1, 3);
  ASSERT_EQ(PersonelAlanlariniKaydet(durum().donem, 1, 3,
                                     {{"Per_Disiplin_Cezasi1", 12.5},
                                      {"Per_Disiplin_Cezasi2", 3.0},
                                      {"Per_Oyak_Kodu", 0},
                                      {"Per_Oyak_Varmi", false},
                                      {"Per_CocukSayisi_0_6", 2},
                                      {"Per_CocukSayisi_7_18", 1},
                                      {"Per_Gorev", "Şef"}},
                                     yuklenen, sorulmaz()),
            AlanKaydi::Kaydedildi);
  EXPECT_EQ(personel("Per_Disiplin_Cezasi1").toDouble(), 12.5);
  EXPECT_EQ(personel("Per_Disiplin_Cezasi2").toDouble(), 3);
  EXPECT_EQ(personel("Per_Disiplin_Cezasi").toInt(), 7);  // the disciplinary deduction is left alone
  EXPECT_EQ(personel("Per_Oyak_Kodu").toInt(), 0);
  EXPECT_FALSE(personel("Per_Oyak_Varmi").toBool());
  EXPECT_EQ(personel("Per_CocukSayisi").toInt(), 4);  // with the disabled child below 7
  // Neither family field was given: both keep what they held.
  EXPECT_EQ(personel("Per_Es_Durumu").toInt(), 3);
  EXPECT_TRUE(personel("Per_AileYardim").toBool());
  EXPECT_EQ(personel("Per_Gorev").toString(), "Şef");
}

TEST_F(PersonelKayitTest, AMissingRowIsNotMade) {
  Personel::PersonelGenel yuklenen = *Personel::PersonelOku(bordro(), 1, 3);
  yuklenen.Per_Ay = 4;
  EXPECT_EQ(PersonelAlanlariniKaydet(durum().donem, 1, 4, {{"Per_Derece", 3.0}}, yuklenen, sorulmaz()),
            AlanKaydi::SatirYok);
  EXPECT_EQ(deger("SELECT COUNT(*) FROM Personel_Genel WHERE Per_Ay = 4").toInt(), 0);
}

TEST_F(PersonelKayitTest, AnUnknownColumnIsRefusedAndNothingIsWritten) {
  const Personel::PersonelGenel yuklenen = *Personel::PersonelOku(bordro(), 1, 3);
  EXPECT_THROW(PersonelAlanlariniKaydet(durum().donem, 1, 3, {{"Per_Derece", 9.0}, {"Per_Yok", 1}}, yuklenen, sorulmaz()),
               std::invalid_argument);
  EXPECT_EQ(personel("Per_Derece").toInt(), 0);
}

// Another user (a second connection) saved grade and seniority while the results screen held the
// row: a save that changed only the spouse status keeps them and asks nothing; a save that changed
// the grade too asks, and the answer decides.
TEST_F(PersonelKayitTest, AnotherUsersChangeIsNeverRevertedSilently) {
  struct Durum {
    const char* ad;
    bool dereceyiDegistirir;
    std::optional<bool> cevap;  // the answer to the question; none: no question
    AlanKaydi sonuc;
    int derece, esDurumu;
  } durumlar[] = {
      {"only the spouse status", false, std::nullopt, AlanKaydi::Kaydedildi, 7, 1},
      {"the grade too, Yes", true, true, AlanKaydi::Kaydedildi, 4, 1},
      {"the grade too, No", true, false, AlanKaydi::Vazgecildi, 7, 3},
  };
  for (const Durum& d : durumlar) {
    SCOPED_TRACE(d.ad);
    mvx::test::Fikstur(bordro()).execute(QStringLiteral("UPDATE Personel_Genel SET Per_Derece = 3, Per_KidemYili = 10, Per_Es_Durumu = 3 "
                                    "WHERE Per_Sira_No = 1 AND Per_Ay = 3"));
    const Personel::PersonelGenel yuklenen = *Personel::PersonelOku(bordro(), 1, 3);
    {
      mvx::test::BaskaKullanici baska(bordro());
      mvx::test::Fikstur(baska.db()).execute(QStringLiteral("UPDATE Personel_Genel SET Per_Derece = 7, Per_KidemYili = 25 WHERE "
                                        "Per_Sira_No = 1 AND Per_Ay = 3"));
    }
    // The screen shows every field as loaded; the user changed the spouse status (and the grade).
    QList<std::pair<QString, QVariant>> ekran{{"Per_Derece", d.dereceyiDegistirir ? 4.0 : 3.0},
                                              {"Per_KidemYili", 10},
                                              {"Per_Es_Durumu", 1},
                                              {"Per_Gorev", "Şef"}};
    int soruldu = 0;
    const AlanKaydi sonuc = PersonelAlanlariniKaydet(durum().donem, 1, 3, ekran, yuklenen, [&] {
      ++soruldu;
      return d.cevap.value_or(false);
    });
    EXPECT_EQ(sonuc, d.sonuc);
    EXPECT_EQ(soruldu, d.cevap ? 1 : 0);
    EXPECT_EQ(personel("Per_Derece").toInt(), d.derece);
    EXPECT_EQ(personel("Per_KidemYili").toInt(), 25) << "not changed on the screen: the other user's value stays";
    EXPECT_EQ(personel("Per_Es_Durumu").toInt(), d.esDurumu);
  }
}

}  // namespace sonucpersonelalanlari_testleri
