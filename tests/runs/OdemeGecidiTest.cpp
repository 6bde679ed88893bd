// Every payment takes its month's figures from one gate: a July still holding January's
// coefficients, or one whose coefficients are empty, is refused by every payer that pays by the
// coefficient, by name, with the half-year, and nothing is written; a statutory rate (the stamp
// tax, an SGK or unemployment share) held at 0 is refused by every payer that pays by it instead
// of paying without it.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "HesapVerisi.h"
#include "common/Hata.h"
#include "constants/DevredilenTutarlar.h"
#include "constants/SabitBilgileri.h"
#include "deductions/RaporKesintisi.h"
#include "extralessons/EkDersHesabi.h"
#include "payments/EgitimOdenegi.h"
#include "payments/FazlaMesai.h"
#include "payments/PersonelOdenegi.h"
#include "payments/Tazminat.h"
#include "promotions/TerfiHesabi.h"
#include "promotions/TerfiKatsayilari.h"
#include "runs/FarkDonemleri.h"
#include "runs/FarkKurulumu.h"
#include "runs/HesapSonuclari.h"
#include "support/TestDonemi.h"

using namespace runstest;
using Hesaplama::HesapTuru;

namespace {

constexpr int kTemmuz = 7;

// A payer: what it is called in its refusal, how it is run on the working month (its refusal
// comes back; empty when it paid), and the rows of its results of the month.
struct Odeyen {
  const char* ad;
  const char* is;  // the payment as its refusal names it
  std::function<QString(const Donem&)> ode;
  const char* sonucTablosu;  // nullptr: the payer stores nothing
  bool katsayiOkur = true;   // it pays by the salary coefficient (the 4/C overtime and the
                             // education allowance do not)
  bool damgaOkur = true;     // it takes the month's stamp-tax rate (the overtime and the education
                             // allowance take the typed one; severance takes none)
  bool sgkOkur = true;       // it pays the SGK shares by the month's rates (the promotion run and
                             // severance pay none)
  bool oncekiAylariOkur = false;  // it places the month's minimum-wage exemption by the minimum
                                  // wage of every month before it (the wage payments)
};

QString reddi(const std::function<void()>& f) {
  try {
    f();
  } catch (const IsHatasi& e) {
    return e.mesaj();
  }
  return {};
}

MaasHesabi::HesapRaporu maasHesabi(const Donem& d, HesapTuru tur) {
  MaasHesabi::HesapIstegi i;
  i.tur = tur;
  i.ay = d.Ay;
  i.kisiler << MaasHesabi::HesapKisisi{1, QStringLiteral("AD1 SOYAD1")};
  if (tur == HesapTuru::Kistel) {
    i.ayinGunu = 31;
    i.odenecekGun = 10;
  }
  mvx::liste::KayitliIlerleme ilerleme;
  return MaasHesabi::Hesapla(d, i, ilerleme);
}

const Odeyen kOdeyenler[] = {
    {"MaasHesabi", "maaş hesabı", [](const Donem& d) { return maasHesabi(d, HesapTuru::Normal).red; },
     "Personel_Aylik_Hesap", true, true, true, true},
    {"KistMaas", "maaş hesabı", [](const Donem& d) { return maasHesabi(d, HesapTuru::Kistel).red; },
     "Personel_Aylik_Hesap", true, true, true, true},
    {"KisininYenidenHesabi", "maaş hesabı",
     [](const Donem& d) {
       return reddi([&] {
         HesapSonuclari::YenidenHesapIstegi i;
         i.perNo = 1;
         i.hesapAyi = d.Ay;
         i.formAdi = QStringLiteral("Form_Maas_Hesabi");
         HesapSonuclari::KisiyiYenidenHesapla(d, i);
       });
     },
     "Personel_Aylik_Hesap", true, true, true, true},
    // The promotion run as it starts: the promotion coefficients and fund rates of the year so far
    // refreshed from the months' constants, then the month made ready.
    {"TerfiHesabi", "terfi hesabı",
     [](const Donem& d) {
       return reddi([&] {
         Terfi::KatsayilariYenile(d);
         Terfi::HesabaHazirla(d);
       });
     },
     nullptr, true, true, false},
    {"EkDersHesabi", "ek ders hesabı",
     [](const Donem& d) {
       return reddi([&] {
         Module_EkDers::HazirlikIstegi i;
         i.PersonelTurleri = {0};
         Module_EkDers::EkDersHesabinaHazirla(d, i);
       });
     },
     nullptr, true, true, true, true},
    {"FazlaMesai", "fazla mesai hesabı",
     [](const Donem& d) {
       return reddi([&] {
         QList<Odeme::FazlaMesaiSatiri> satirlar(1);
         satirlar[0].perNo = 1;
         satirlar[0].adSoyad = QStringLiteral("AD1 SOYAD1");
         satirlar[0].saatUcreti = tl("100");
         satirlar[0].saat = 10;
         Odeme::FazlaMesaileriHesapla(d, satirlar, Odeme::FazlaMesaiSabitOku(d),
                                      Hesaplama::YazilanDamgaOrani(d, tl("7.59"), Odeme::kFazlaMesaiIsi), true);
       });
     },
     "Personel_FazlaMesai", false, false, true, true},
    {"Tazminat", "tazminat hesabı",
     [](const Donem& d) {
       return reddi([&] {
         Odeme::TazminatKisisi k;
         k.perNo = 1;
         k.secili = true;
         k.giris = QDate(2020, 1, 1);
         Odeme::TazminatHesapla(d, {k}, Odeme::TazminatSabitOku(d),
                                Hesaplama::YazilanDamgaOrani(d, tl("7.59"), Odeme::kTazminatIsi), QDate(2026, 7, 31));
       });
     },
     nullptr, true, false, false},
    {"RaporKesintisi", "maaş hesabı",
     [](const Donem& d) {
       const RaporKesintisi::Hesaplayici h(d);
       EXPECT_FALSE(h.hesapla(1)) << "a refused month deducts nothing";
       return h.hatalar().join(u'\n');
     },
     nullptr},
    {"EgitimOdenegi", "eğitim ödeneği hesabı",
     [](const Donem& d) {
       return reddi([&] {
         QList<Odeme::EgitimOdenegiSatiri> satirlar(1);
         satirlar[0].perNo = 1;
         satirlar[0].adSoyad = QStringLiteral("AD1 SOYAD1");
         Odeme::OdenekleriHesapla(d, satirlar, Odeme::SgkOranlariniOku(d), {tl("1000"), tl("7.59"), false}, true);
       });
     },
     "Personel_Egitim_Odenegi", false, false},
};

// "Personel Ödenek İşlemleri": its stamp rate is typed, the box started from the month's rate, so
// a month's stamp rate of 0 is refused as the typed rate it becomes (tried in the table below).
const Odeyen kPersonelOdenegi = {"PersonelOdenegi", "ödenek hesabı",
     [](const Donem& d) {
       return reddi([&] {
         const Hesaplama::YazilanOran oran = Hesaplama::YazilanDamgaOrani(
             d, Hesaplama::AyinDamgaOrani(d).value_or(Para()), Odeme::kPersonelOdenegiIsi);
         Odeme::OdenekTutarlariniHesapla(tl("1000"), oran);
       });
     },
     nullptr, false, true, false};

// The difference run of period 1, set up from July as the officer sets it up (the coefficients
// its screen shows are July's own, and the period's constants row is July's): the period is judged
// as July is.
const Odeyen kFarkHesabi = {"FarkHesabi", "maaş hesabı",
     [](const Donem& d) {
       return reddi([&] {
         FarkMaas::KurulumIstegi k;
         k.farkNo = 1;
         k.esasAy = kTemmuz;
         k.gun = 10;
         k.katsayilar = FarkMaas::FarkKatsayilariniBul(d.BordroDb, 1, kTemmuz).value();
         FarkMaas::FarkHazirla(d, k);
         MaasHesabi::HesapIstegi i;
         i.tur = HesapTuru::Fark;
         i.ay = 13;
         i.esasAy = kTemmuz;
         i.odenecekGun = 10;
         i.ayinGunu = 31;
         i.kisiler << MaasHesabi::HesapKisisi{1, QStringLiteral("AD1 SOYAD1")};
         mvx::liste::KayitliIlerleme ilerleme;
         const MaasHesabi::HesapRaporu r = MaasHesabi::Hesapla(d, i, ilerleme);
         if (!r.red.isEmpty()) throw IsHatasi(r.red, QStringLiteral("FarkHesabi"));
       });
     },
     "Personel_Aylik_Hesap"};

template <class P>
class GecitTesti : public HesapTesti, public ::testing::WithParamInterface<P> {
 protected:
  // July 2026 of a 2026 database made from the template, worked in as that month, with a civil
  // servant and an earlier result of his.
  void temmuz() {
    yeniVeritabani(2026);
    mvx::test::testDonemi().CalismaYili = QStringLiteral("2026");
    mvx::test::testDonemi().CalismaTarihi = QDate(2026, 7, 31);
    mvx::test::testDonemi().Ay = kTemmuz;
    memur(1, {{"Per_Bu_Ay_Rapor_Gun", 5}}, kTemmuz);
    eskiSonuc(1, kTemmuz, "7");
  }
  int sonucSayisi(const char* tablo) const {
    if (!tablo) return 0;
    return bordro().lookup(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(tablo))).toInt();
  }
  // July priced with its own half-year's coefficients (typed for it), `sutun` set to `deger`.
  void oranAta(const char* sutun, const char* deger) {
    bordro().execute(QStringLiteral("UPDATE Sabit_Bilgiler SET Sb_Maas_Katsayisi = 1.4, Sb_Gucluk_Katsayisi = 0.45, "
                                    "Sb_Taban_Aylik_Katsayi = 23, %1 = %2 WHERE Sb_Ay = 7")
                         .arg(QLatin1String(sutun), QLatin1String(deger)));
  }
  void sifirOran(const char* sutun) { oranAta(sutun, "0"); }
  // Payer `o` refuses naming `beklenen`, writes nothing and leaves the earlier result; one that
  // does not read the value (`okur` false) is not stopped by it (its refusal, if any, does not
  // hold `deger`).
  void reddedilir(const Odeyen& o, const QString& beklenen, bool okur, const QString& deger) {
    const int once = sonucSayisi(o.sonucTablosu);
    const QString red = o.ode(durum().donem);
    if (!okur) {
      EXPECT_FALSE(red.contains(deger)) << red.toStdString();
      return;
    }
    EXPECT_TRUE(red.contains(beklenen)) << red.toStdString();
    EXPECT_TRUE(red.contains(QStringLiteral("%1 yapılamaz").arg(QString::fromUtf8(o.is)))) << red.toStdString();
    EXPECT_EQ(sonucSayisi(o.sonucTablosu), once);
    EXPECT_EQ(net(1, kTemmuz), tl("7")) << "the earlier result stands";
  }
};

class OdemeGecidi : public GecitTesti<Odeyen> {
 protected:
  void reddedilir(const QString& beklenen, bool okur, const QString& deger) {
    GecitTesti::reddedilir(GetParam(), beklenen, okur, deger);
  }
};

TEST_P(OdemeGecidi, AJulyHoldingJanuarysCoefficientsIsRefusedNamingThemAndTheirHalfYear) {
  temmuz();
  bordro().execute(QStringLiteral("UPDATE Sabit_Bilgiler SET Sb_Maas_Katsayisi = 1.387871, Sb_Gucluk_Katsayisi = "
                                  "0.440141, Sb_Taban_Aylik_Katsayi = 22.722793 WHERE Sb_Ay = 7"));
  reddedilir(QStringLiteral("TEMMUZ ayı Temmuz–Aralık 2026 yarıyılındadır; şu katsayılar bu yarıyılın değerleri "
                            "değildir: Maaş Katsayısı (1,387871; Ocak–Haziran 2026 katsayısı)"),
             GetParam().katsayiOkur, QStringLiteral("Katsayı"));
}

TEST_P(OdemeGecidi, AJulyWithoutItsCoefficientsIsRefusedNamingThem) {
  temmuz();
  reddedilir(QStringLiteral("TEMMUZ ayının sabit bilgilerinde şu değerler boş: Maaş Katsayısı"), GetParam().katsayiOkur,
             QStringLiteral("Katsayı"));
}

TEST_P(OdemeGecidi, AStampTaxRateOfZeroIsRefusedNamingItWithTheHalfYear) {
  temmuz();
  sifirOran("Sb_Damga_Vergisi_Orani");
  reddedilir(QStringLiteral("TEMMUZ ayının (Temmuz–Aralık 2026) sabit bilgilerinde şu yasal oranlar boş ya da sıfır: "
                            "Damga Vergisi Oranı (Binde)."),
             GetParam().damgaOkur, QStringLiteral("Damga"));
}

// The 4/C overtime and the education allowance take their stamp rate as typed, but pay the
// person's health share by the month's rate: at 0 they are refused with the salary run.
TEST_P(OdemeGecidi, AnSgkShareOfZeroIsRefusedNamingItWithTheHalfYear) {
  temmuz();
  sifirOran("Sb_SGKSaglikPrimiKisi");
  reddedilir(QStringLiteral("TEMMUZ ayının (Temmuz–Aralık 2026) sabit bilgilerinde şu yasal oranlar boş ya da sıfır: "
                            "SGK Genel Sağlık Primi Oranı (Kişi)."),
             GetParam().sgkOkur, QStringLiteral("Sağlık Primi"));
}

// A figure belongs to its month and is judged by that month's rule: the minimum wage of June, by
// which July's exemption is placed, empty where the year's figures give one refuses July's wage
// payments naming June, never counted as July's own.
TEST_P(OdemeGecidi, AnEarlierMonthsFigureIsJudgedByThatMonthsRule) {
  temmuz();
  oranAta("Sb_Damga_Vergisi_Orani", "7.59");
  bordro().execute(QStringLiteral("UPDATE Sabit_Bilgiler SET Sb_SGKAsgariUcret = NULL WHERE Sb_Ay = 6"));
  reddedilir(QStringLiteral("HAZİRAN ayının sabit bilgilerinde şu değerler boş: Net Asgari Ücret."),
             GetParam().oncekiAylariOkur, QStringLiteral("HAZİRAN"));
}

INSTANTIATE_TEST_SUITE_P(Odeyenler, OdemeGecidi, ::testing::ValuesIn(kOdeyenler),
                         [](const ::testing::TestParamInfo<Odeyen>& i) { return std::string(i.param.ad); });

// ---- the statutory rates ------------------------------------------------------------------------

struct YasalOran {
  const char* sutun;
  const char* ad;
  bool yillik = false;  // a rate the year's figures give, refused as an empty yearly value
};

// Every statutory rate of a 2026 month, as the constants screen names it.
const YasalOran kYasalOranlar[] = {
    YasalOran{"Sb_Damga_Vergisi_Orani", "Damga Vergisi Oranı (Binde)"},
    YasalOran{"Sb_SGKYaslilikPrimiDevlet", "SGK Yaşlılık Primi Oranı (Devlet)", true},
    YasalOran{"Sb_SGKYaslilikPrimiKisi", "SGK Yaşlılık Primi Oranı (Kişi)"},
    YasalOran{"Sb_SGKSaglikPrimiDevlet", "SGK Genel Sağlık Primi Oranı (Devlet)"},
    YasalOran{"Sb_SGKSaglikPrimiKisi", "SGK Genel Sağlık Primi Oranı (Kişi)"},
    YasalOran{"Sb_SGKKisaVadeliDevlet", "SGK Kısa Vadeli Prim Oranı", true},
    YasalOran{"Sb_Issizlik_Dev", "İşsizlik Sigortası Primi Oranı (Devlet)"},
    YasalOran{"Sb_Issizlik_Per", "İşsizlik Sigortası Primi Oranı (Kişi)"},
    YasalOran{"Sb_YaslilikPrimiDevlet", "Devlet Yaşlılık Kesinti Oranı", true},
    YasalOran{"Sb_YaslilikPrimiKisi", "Kişi Yaşlılık Kesinti Oranı"},
    YasalOran{"Sb_SaglikPrimiDevlet", "Devlet Genel Sağlık Kesinti Oranı"},
    YasalOran{"Sb_SaglikPrimiKisi", "Kişi Genel Sağlık Kesinti Oranı"},
    // The 5434 fund rates of civil servants who entered before 1.10.2008: at 0 a
    // civil servant was paid without his contribution (net 46.856,22 for 42.043,66).
    YasalOran{"Sb_Emekli_Kesenek_Personel", "Personel Emekli Keseneği (%)"},
    YasalOran{"Sb_Emekli_Kesenek_Devlet", "Devlet Emekli Keseneği (%)"},
    YasalOran{"Sb_SaglikPrimiDevletNormalPersonel",
              "Devlet Genel Sağlık Kesinti Oranı (15.01.2010 Sonrası)"},
    // The support premium of retired staff working again, and their short-term share.
    YasalOran{"Sb_Emekli_SSK_Dev", "Emekli SGK Destek Primi Oranı (Devlet)"},
    YasalOran{"Sb_Emekli_SSK_Per", "Emekli SGK Destek Primi Oranı (Kişi)"},
    YasalOran{"Sb_SGKKisaVadeliDevletEmekli", "Emekli SGK Kısa Vadeli Prim Oranı"},
    // The automatic private-pension contribution, 3 % by law.
    YasalOran{"Sb_BireyselEmeklilikOrani", "Bireysel Emeklilik Kesinti Oranı"},
};

class YasalOranlar : public HesapTesti, public ::testing::WithParamInterface<YasalOran> {};

// January 2026 of a database made from the template pays (the 2026 figures); each statutory rate
// set to 0 in it is refused by name, with the half-year, and nobody is paid (the state's shares
// the year's figures give are refused as the empty yearly values they are).
TEST_P(YasalOranlar, ARateOfZeroIsRefusedByNameAndNobodyIsPaid) {
  yeniVeritabani(2026);
  mvx::test::testDonemi().CalismaYili = QStringLiteral("2026");
  mvx::test::testDonemi().CalismaTarihi = QDate(2026, 1, 31);
  mvx::test::testDonemi().Ay = 1;
  memur(1, {}, 1);
  eskiSonuc(1, 1, "7");
  ASSERT_TRUE(maasHesabi(durum().donem, HesapTuru::Normal).red.isEmpty()) << "the month pays as it stands";
  eskiSonuc(2, 1, "9");

  bordro().execute(QStringLiteral("UPDATE Sabit_Bilgiler SET %1 = 0 WHERE Sb_Ay = 1").arg(QLatin1String(GetParam().sutun)));
  const MaasHesabi::HesapRaporu r = maasHesabi(durum().donem, HesapTuru::Normal);

  const QString ad = QString::fromUtf8(GetParam().ad);
  EXPECT_EQ(r.red, GetParam().yillik
                       ? QStringLiteral("OCAK ayının sabit bilgilerinde şu değerler boş: %1. Bu değerler girilmeden "
                                        "maaş hesabı yapılamaz; Sabit Bilgiler ekranından giriniz.")
                             .arg(ad)
                       : QStringLiteral("OCAK ayının (Ocak–Haziran 2026) sabit bilgilerinde şu yasal oranlar boş ya da "
                                        "sıfır: %1. Bu oranlar kanunla belirlenmiştir; girilmeden maaş hesabı "
                                        "yapılamaz. Sabit Bilgiler ekranından giriniz.")
                             .arg(ad));
  EXPECT_EQ(r.islenen, 0);
  bordro().execute(QStringLiteral("UPDATE Sabit_Bilgiler SET %1 = NULL WHERE Sb_Ay = 1").arg(QLatin1String(GetParam().sutun)));
  EXPECT_FALSE(maasHesabi(durum().donem, HesapTuru::Normal).red.isEmpty()) << "an empty rate is refused too";
  EXPECT_EQ(net(2, 1), tl("9"));
}

INSTANTIATE_TEST_SUITE_P(
    Oranlar, YasalOranlar, ::testing::ValuesIn(kYasalOranlar),
    [](const ::testing::TestParamInfo<YasalOran>& i) { return std::string(i.param.sutun); });

}  // namespace

// ---- every payer × every statutory rate it reads, at 0 and empty ---------------------------------

namespace odeyen_orani {

// The statutory rates each payer reads for a civil servant of July 2026 (the salary runs and the
// sick-report deduction every one; the promotion run the stamp tax and, as it refreshes the
// promotion coefficients, the 5434 fund rates; the extra lessons the stamp tax and the SGK shares;
// the 4/C overtime and the education allowance the SGK shares they pay the person's premiums by;
// "Personel Ödenek İşlemleri" the stamp tax its typed rate starts from; severance none: its stamp
// rate is typed; the difference run of a period set up from July every one, judged as July).
const char* const kHepsi = "*";
struct OkunanOranlar {
  const char* odeyen;
  std::vector<const char*> sutunlar;
};
const OkunanOranlar kOkunanlar[] = {
    {"MaasHesabi", {kHepsi}},
    {"KistMaas", {kHepsi}},
    {"KisininYenidenHesabi", {kHepsi}},
    {"FarkHesabi", {kHepsi}},
    {"RaporKesintisi", {kHepsi}},
    {"TerfiHesabi", {"Sb_Damga_Vergisi_Orani", "Sb_Emekli_Kesenek_Personel", "Sb_Emekli_Kesenek_Devlet"}},
    {"EkDersHesabi",
     {"Sb_Damga_Vergisi_Orani", "Sb_SGKYaslilikPrimiDevlet", "Sb_SGKYaslilikPrimiKisi", "Sb_SGKSaglikPrimiDevlet",
      "Sb_SGKSaglikPrimiKisi", "Sb_SGKKisaVadeliDevlet", "Sb_Issizlik_Dev", "Sb_Issizlik_Per", "Sb_Emekli_SSK_Dev",
      "Sb_Emekli_SSK_Per", "Sb_SGKKisaVadeliDevletEmekli"}},
    {"FazlaMesai", {"Sb_SGKYaslilikPrimiDevlet", "Sb_SGKYaslilikPrimiKisi", "Sb_SGKSaglikPrimiDevlet",
                    "Sb_SGKSaglikPrimiKisi", "Sb_SGKKisaVadeliDevlet"}},
    {"PersonelOdenegi", {"Sb_Damga_Vergisi_Orani"}},
    {"EgitimOdenegi", {"Sb_SGKYaslilikPrimiDevlet", "Sb_SGKYaslilikPrimiKisi", "Sb_SGKSaglikPrimiDevlet",
                       "Sb_SGKSaglikPrimiKisi", "Sb_SGKKisaVadeliDevlet"}},
};

struct Durum {
  const Odeyen* odeyen;
  const YasalOran* oran;
  bool bos;  // empty (NULL) rather than 0
};

std::vector<Durum> durumlar() {
  std::vector<Durum> l;
  for (const OkunanOranlar& k : kOkunanlar) {
    const Odeyen* o = nullptr;
    for (const Odeyen* a : {&kPersonelOdenegi, &kFarkHesabi})
      if (std::string(a->ad) == k.odeyen) o = a;
    for (const Odeyen& a : kOdeyenler)
      if (std::string(a.ad) == k.odeyen) o = &a;
    for (const YasalOran& y : kYasalOranlar) {
      bool okur = false;
      for (const char* s : k.sutunlar) okur = okur || std::string(s) == kHepsi || std::string(s) == y.sutun;
      if (!okur) continue;
      for (bool bos : {false, true}) l.push_back({o, &y, bos});
    }
  }
  return l;
}

class OdeyenVeOran : public GecitTesti<Durum> {};

TEST_P(OdeyenVeOran, IsRefusedNamingTheRateAndNothingIsWritten) {
  const Durum& d = GetParam();
  ASSERT_NE(d.odeyen, nullptr);
  temmuz();
  oranAta(d.oran->sutun, d.bos ? "NULL" : "0");
  reddedilir(*d.odeyen, QString::fromUtf8(d.oran->ad), true, {});
}

INSTANTIATE_TEST_SUITE_P(Odeyenler, OdeyenVeOran, ::testing::ValuesIn(durumlar()),
                         [](const ::testing::TestParamInfo<Durum>& i) {
                           return std::string(i.param.odeyen ? i.param.odeyen->ad : "yok") + "_" + i.param.oran->sutun +
                                  (i.param.bos ? "_bos" : "_sifir");
                         });

}  // namespace odeyen_orani
