// One person's declared line: the sums over the ticked pay runs, the days and codes, whether the
// person is declared; the days in service that the no-premium rule counts; the SGK period.

#include <functional>
#include <gtest/gtest.h>

#include "BildirgeVerisi.h"
#include "common/Hata.h"
#include "declarations/KisiToplami.h"
#include "declarations/SgkListesi.h"
#include "extralessons/EkDersSgk.h"

namespace kisitoplami_testleri {

using Bildirge::KaynakSecimi;
using Bildirge::KisiToplami;
using mvx::test::tl;
using mvx::test::tlv;
using mvx::test::kMaas;
using mvx::test::kEkDers;
using mvx::test::kKistel;
using mvx::test::kFazlaMesai;
using mvx::test::kEgitim;

// Each test stores result rows with sonucEkle (source, person, month slot, named fields) and then
// has topla read them back through bordro(), so rows must be stored before the sums are taken.
// sonucEkle is made public because the row-writing functions of OtuzGunDurumu are not members and
// call it from outside.
class KisiToplamiTest : public mvx::test::BildirgeVerisi {
 public:
  using BildirgeVerisi::sonucEkle;

 protected:
  // The SGK screen's sums of person 1 in January 2026, calendar month.
  bool topla(const KaynakSecimi& secim, KisiToplami& t, bool primiOlmayanlar = false, bool sgk15_14 = false,
             int ayriAyri = 0) {
    Bildirge::KaynakOkuyucu k(bordro());
    Bildirge::SgkToplamaBaglami b;
    b.aktifAy = 1;
    b.yil = kYil;
    b.sgk15_14 = sgk15_14;
    // 31 holds for both periods: January has 31 days, and 15 December to 14 January is 17 + 14 =
    // 31.
    b.donemGunu = 31;
    b.donemBaslangici = sgk15_14 ? QStringLiteral("20251215") : QStringLiteral("20260101");
    b.ekDersAyriAyri = ayriAyri;
    b.primiOlmayanlar = primiOlmayanlar;
    // The sums carry the code before the dash, so a person who gets this reason ends with "07".
    b.eksikGunNedeni = QStringLiteral("07-Puantaj kayıtları");
    // The result tells whether the person is declared. t is not purely output: an entry day
    // already in t.giris shortens the days in service.
    return Bildirge::SgkKisiToplami(k, secim, b, 1, t);
  }
  // Sources not named here keep the defaults of KaynakSecimi; a test that needs overtime,
  // differences or the education allowance sets them on the returned copy.
  static KaynakSecimi sec(bool maas, bool ekDers, bool kistel = false) {
    KaynakSecimi s;
    s.maas = maas;
    s.ekDers = ekDers;
    s.kistel = kistel;
    return s;
  }
};

TEST_F(KisiToplamiTest, OtuzGunEksikGunuSiler) {
  // 30 premium days leave 30 - 30 = 0 for missing days, so the stored 5 must go, and their reason
  // with them: a reason without missing days may not remain.
  sonucEkle(kMaas, 1, 1, {{"Per_SskGun", 30}, {"Per_EksikGun", 5}, {"Per_EksikGunNedeni", "01"},
                          {"Per_Emekli_Matrah", 3000}});
  KisiToplami t;
  EXPECT_TRUE(topla(sec(true, false), t));
  EXPECT_EQ(t.gun, 30);
  EXPECT_EQ(t.eksikGun, 0);
  EXPECT_EQ(t.eksikGunNedeni, u"");
  EXPECT_EQ(t.pek, Para(3000));
}

// Days from the first source with days, missing days from the first source; together never more
// than SGK's 30 days of a month.
TEST_F(KisiToplamiTest, GunlerIlkGunluKaynaktanEksikGunlerIlkKaynaktan) {
  // The salary row has no days, so the days come from the next source, but its reason 21 still
  // wins over the 07 of the extra lessons. Amounts follow neither rule: they are added over both
  // rows.
  sonucEkle(kMaas, 1, 1, {{"Per_SskGun", 0}, {"Per_EksikGun", 30}, {"Per_EksikGunNedeni", "21"},
                          {"Per_Emekli_Matrah", 0}});
  sonucEkle(kEkDers, 1, 1, {{"SGK_Gunu", 12}, {"SGK_EksikGun", 3}, {"SGK_EksikGunNedeni", "07"},
                            {"SGK_Matrahi", tlv("1.234,50")}, {"SGK_KisaVadeliDevlet", tlv("24,69")},
                            {"SGK_YaslilikPrimiDevlet", tlv("135,80")}, {"SGK_YaslilikPrimiKisi", tlv("111,11")}});
  KisiToplami t;
  EXPECT_TRUE(topla(sec(true, true), t));
  EXPECT_EQ(t.gun, 12);
  EXPECT_EQ(t.eksikGun, 18);  // 30 - 12, not the salary row's 30
  EXPECT_EQ(t.eksikGunNedeni, u"21");
  EXPECT_EQ(t.pek, tl("1.234,50"));
  EXPECT_EQ(t.kisaVadeli, tl("24,69"));
  EXPECT_EQ(t.yaslilik, tl("246,91"));  // 135,80 + 111,11
}

TEST_F(KisiToplamiTest, IkiParcaliEkDersGunleriOtuzaKadarToplanir) {
  // Slot 1 and slot 99 are the two parts of the same month, read together because ayriAyri is 1.
  // The days stop at 30 (10 + 25 = 35), while the premium base is not capped: 1000 + 2500 = 3500.
  sonucEkle(kEkDers, 1, 1, {{"SGK_Gunu", 10}, {"SGK_Matrahi", 1000}});
  sonucEkle(kEkDers, 1, 99, {{"SGK_Gunu", 25}, {"SGK_Matrahi", 2500}});
  KisiToplami t;
  EXPECT_TRUE(topla(sec(false, true), t, false, true, 1));
  EXPECT_EQ(t.gun, 30);
  EXPECT_EQ(t.pek, Para(3500));
}

TEST_F(KisiToplamiTest, OnBesOnDortIkiParcaGunsuzKisiBildirilmez) {
  // Zero days keep the person out unless the no-premium tick is set. With it the row's own 8
  // missing days stay; they are not replaced by the days in service.
  sonucEkle(kEkDers, 1, 1, {{"SGK_Gunu", 0}, {"SGK_EksikGun", 8}, {"SGK_EksikGunNedeni", "07"}});
  KisiToplami t;
  EXPECT_FALSE(topla(sec(false, true), t, false, true, 1));
  EXPECT_TRUE(topla(sec(false, true), t, true, true, 1)) << "with the no-premium tick";
  EXPECT_EQ(t.eksikGun, 8);
}

// Nobody paid with days: left out; with "SGK Primi Olmayanlar Çıksın" declared, the missing days
// being the days in service of the month and the reason the one chosen for them.
TEST_F(KisiToplamiTest, PrimiOlmayanlarIsaretliyseBildirilir) {
  // This row has no day fields at all, so the missing days must be worked out from the period. Its
  // one amount serves as both gross pay and premium base.
  sonucEkle(kFazlaMesai, 1, 1, {{"toplamUcret", "1.000,00"}, {"KisaVadeliDevlet", 20}});
  KaynakSecimi s = sec(false, false);
  s.fazlaMesai = true;
  KisiToplami t;
  EXPECT_FALSE(topla(s, t));
  // The same t goes through a second call and the gross pay must still be 1000, not 2000: sums do
  // not pile up from one call to the next.
  EXPECT_TRUE(topla(s, t, true));
  EXPECT_EQ(t.gun, 0);
  EXPECT_EQ(t.eksikGun, 30);  // January's 31 days, no entry or leaving day: SGK's 30
  EXPECT_EQ(t.eksikGunNedeni, u"07");
  EXPECT_EQ(t.brut, Para(1000));
  EXPECT_EQ(t.pek, Para(1000));
  EXPECT_EQ(t.kisaVadeli, Para(20));

  // The entry day is set on t itself, so whatever topla resets at its start must leave giris
  // alone.
  t.giris = QStringLiteral("20.01.2026");
  EXPECT_TRUE(topla(s, t, true));
  EXPECT_EQ(t.eksikGun, 12);  // 31 - 20 + 1
}

TEST_F(KisiToplamiTest, IkiFarkDonemiTutarlariToplanirGunIlkGunludenAlinir) {
  // Slots 13 and 14 are the difference periods 1 and 2 (12 + number). The amounts of all three
  // rows add up: 100 + 200 + 50 = 350, and the tax 15 + 30 = 45. The leaving code 05 sits on a row
  // that does not supply the days, so it must not appear in the result.
  sonucEkle(kMaas, 1, 13, {{"Per_SskGun", 0}, {"Per_Emekli_Matrah", 100}, {"Per_GelirVergisi", tlv("15,00")}});
  sonucEkle(kMaas, 1, 14, {{"Per_SskGun", 30}, {"Per_Emekli_Matrah", 200}, {"Per_GelirVergisi", tlv("30,00")},
                           {"Per_IstenCikisNedeni", "05"}});
  sonucEkle(kKistel, 1, 1, {{"Per_SskGun", 9}, {"Per_Emekli_Matrah", 50}});
  // The differences are stored as kMaas rows, yet the salary tick stays off: fark with farkNolari
  // brings them in.
  KaynakSecimi s = sec(false, false, true);
  s.fark = true;
  s.farkNolari = {1, 2};
  KisiToplami t;
  EXPECT_TRUE(topla(s, t));
  EXPECT_EQ(t.gun, 9) << "the partial month comes before the differences";
  EXPECT_EQ(t.pek, Para(350));
  EXPECT_EQ(t.gelirVergisi, Para(45));
  EXPECT_EQ(t.istenCikisNedeni, u"") << "days (and their codes) came from the partial month";
}

TEST_F(KisiToplamiTest, EgitimOdenegiAysizOkunur) {
  // The allowance belongs to no month and is stored in slot 0, so a reader looking for slot 1
  // would miss it.
  sonucEkle(kEgitim, 1, 0, {{"Per_Tutar", 500}, {"Per_DamgaVergisiTutari", tlv("3,80")}});
  // This row gives the days that get the person declared; the gross pay of 500 comes from the
  // allowance alone.
  sonucEkle(kMaas, 1, 1, {{"Per_SskGun", 30}});
  KaynakSecimi s = sec(true, false);
  s.egitimOdenegi = true;
  KisiToplami t;
  EXPECT_TRUE(topla(s, t));
  EXPECT_EQ(t.brut, Para(500));
  EXPECT_EQ(t.damga, tl("3,80"));
}

// The combined declaration: days and codes from the first source with days, the second part of
// the extra lessons added up to 30.
TEST_F(KisiToplamiTest, BirlesikBeyannameKurallari) {
  sonucEkle(kMaas, 1, 1, {{"Per_SskGun", 30}, {"Per_Sozlesme_Tutari", 1000}});
  sonucEkle(kEkDers, 1, 1, {{"SGK_Gunu", 30}, {"UcretToplami", 400}});
  sonucEkle(kEkDers, 1, 99, {{"SGK_Gunu", 6}, {"UcretToplami", 100}});
  sonucEkle(kEgitim, 2, 0, {{"Per_Tutar", 500}});
  Bildirge::KaynakOkuyucu k(bordro());
  KisiToplami t;
  // With the parts not split (fourth argument 0) slot 99 is left out: 1000 + 400 = 1400.
  EXPECT_TRUE(Bildirge::BeyannameKisiToplami(k, sec(true, true), 1, 0, 1, t));
  EXPECT_EQ(t.gun, 30);
  EXPECT_EQ(t.brut, Para(1400));
  // Now slot 99 counts and the salary is unticked: 400 + 100 = 500. t still held 1400 from the
  // call before, so this also shows that the sums start again.
  EXPECT_TRUE(Bildirge::BeyannameKisiToplami(k, sec(false, true), 1, 1, 1, t));
  EXPECT_EQ(t.gun, 30) << "30 + 6, capped";
  EXPECT_EQ(t.brut, Para(500));

  KaynakSecimi egitim = sec(false, false);
  egitim.egitimOdenegi = true;
  // t is filled even when the person is not declared, so callers must go by the returned value and
  // not by the amounts.
  EXPECT_FALSE(Bildirge::BeyannameKisiToplami(k, egitim, 1, 0, 2, t)) << "no days, no missing days";
  EXPECT_EQ(t.brut, Para(500));
}

// Rows whose days and missing days together exceed 30 (results stored before the days in service
// were bounded, or days and missing days of different sources): both declarations give at most
// 30 together, the premium days kept.
struct OtuzGunDurumu {
  // Becomes the suffix of the test name, so it must be unique and hold just letters, digits and
  // underscores.
  const char* ad;
  // A function and not ready rows, because the parameters are built before a fixture exists to
  // store them in.
  std::function<void(KisiToplamiTest&)> veri;
  bool maas;
  // 1 also reads slot 99, the second part of the extra lessons.
  int ayriAyri;
  int gun, eksikGun;
};

class OtuzGunTest : public KisiToplamiTest, public ::testing::WithParamInterface<OtuzGunDurumu> {};

TEST_P(OtuzGunTest, PrimGunuVeEksikGunOtuzuGecmez) {
  const OtuzGunDurumu& d = GetParam();
  // The rows go in first; then the SGK sums and the combined declaration read the same rows and
  // must agree on both day counts.
  d.veri(*this);
  KisiToplami t;
  EXPECT_TRUE(topla(sec(d.maas, true), t, false, false, d.ayriAyri));
  EXPECT_EQ(t.gun, d.gun);
  EXPECT_EQ(t.eksikGun, d.eksikGun);
  Bildirge::KaynakOkuyucu k(bordro());
  // A separate result, so that nothing left by topla can make the second check pass.
  KisiToplami b;
  EXPECT_TRUE(Bildirge::BeyannameKisiToplami(k, sec(d.maas, true), 1, d.ayriAyri, 1, b));
  EXPECT_EQ(b.gun, d.gun);
  EXPECT_EQ(b.eksikGun, d.eksikGun);
}

INSTANTIATE_TEST_SUITE_P(
    Durumlar, OtuzGunTest,
    ::testing::Values(
        OtuzGunDurumu{"MaasOtuzEksikEkDersOnIki",
                      [](KisiToplamiTest& t) {
                        // 12 days and 30 missing days make 42; the premium days stay and the
                        // missing days drop to 30 - 12 = 18.
                        t.sonucEkle(kMaas, 1, 1, {{"Per_SskGun", 0}, {"Per_EksikGun", 30}, {"Per_EksikGunNedeni", "21"}});
                        t.sonucEkle(kEkDers, 1, 1, {{"SGK_Gunu", 12}, {"SGK_Matrahi", 1200}});
                      },
                      true, 0, 12, 18},
        // 60 hours in a 31-day period, stored as 8 days and 23 missing days.
        OtuzGunDurumu{"EkDersSekizYirmiUc",
                      [](KisiToplamiTest& t) {
                        // 8 + 23 = 31 is one over, so 22 missing days remain.
                        t.sonucEkle(kEkDers, 1, 1, {{"SGK_Gunu", 8}, {"SGK_EksikGun", 23}, {"SGK_Matrahi", 800},
                                                    {"SGK_EksikGunNedeni", "06"}});
                      },
                      false, 0, 8, 22},
        // Two parts: 10 days and 20 missing, then 15 days and 10 missing: 25 days, 5 missing.
        OtuzGunDurumu{"IkiParca",
                      [](KisiToplamiTest& t) {
                        // The days of both parts are added before the bound is applied: 10 + 15 =
                        // 25 leaves room for 5, although the rows hold 20 and 10 missing days.
                        t.sonucEkle(kEkDers, 1, 1, {{"SGK_Gunu", 10}, {"SGK_EksikGun", 20}, {"SGK_Matrahi", 1000}});
                        t.sonucEkle(kEkDers, 1, 99, {{"SGK_Gunu", 15}, {"SGK_EksikGun", 10}, {"SGK_Matrahi", 1500}});
                      },
                      false, 1, 25, 5}),
    [](const auto& i) { return std::string(i.param.ad); });

// ---- the SGK period --------------------------------------------------------------------------------

TEST_F(KisiToplamiTest, OcakOnBesOnDortDonemiAralikOnBestenBaslar) {
  // With false the month runs from the 15th to the 14th, so January begins in the previous year;
  // with true it begins on the 1st.
  aylikHesapla(1, false);
  const Hesaplama::SgkDonemi d = Bildirge::SgkDonemiOku(durum().donem);
  EXPECT_TRUE(d.Sgk15_14Donemi);
  EXPECT_EQ(d.BaslangicMetni(), u"20251215");
  EXPECT_EQ(d.BitisMetni(), u"20260114");
  EXPECT_EQ(d.GunSayisi(), 31);
  aylikHesapla(1, true);
  EXPECT_EQ(Bildirge::SgkDonemiOku(durum().donem).BaslangicMetni(), u"20260101");
}

TEST(AySonGunBul, SubatVeFarkDonemi) {
  EXPECT_EQ(Bildirge::AySonGunBul(2, 2024), 29);
  EXPECT_EQ(Bildirge::AySonGunBul(2, 2026), 28);
  EXPECT_EQ(Bildirge::AySonGunBul(12, 2026), 31);
  // A difference period is no calendar month and gives 0, so the result must not be taken as a day
  // count without checking the month.
  EXPECT_EQ(Bildirge::AySonGunBul(13, 2026), 0);
}

// ---- days in service ----------------------------------------------------------------------------

TEST(CalismaGunuHesapla, DonemGunleri) {
  using Module_EkDers::CalismaGunuGirdisi;
  struct Durum {
    const char* ad;
    CalismaGunuGirdisi g;
    int primGunu, eksikGun, calismaGunu;
  };
  // Calendar-month cases of 2025; Mod, Donem and the split fields keep their defaults.
  const auto takvim = [](int ay, int prim, QString giris, QString cikis) {
    CalismaGunuGirdisi g;
    g.AktifAy = ay;
    g.Yil = 2025;
    g.PrimGunu = prim;
    g.Giris = giris;
    g.Cikis = cikis;
    return g;
  };
  // Service runs from 20 to 31 December, 31 - 20 + 1 = 12 days, and the 30 premium days are cut to
  // that.
  CalismaGunuGirdisi ayri;  // January split, part 99 (15 to 31 December), entry on 20 December
  ayri.Mod = 1;
  ayri.AktifAy = 1;
  ayri.Yil = 2025;
  ayri.HesaplamaAyriAyri = true;
  ayri.SonucAyi = 99;
  ayri.Donem = {QStringLiteral("20241215"), QStringLiteral("20241231"), true};
  ayri.PrimGunu = 30;
  ayri.Giris = QStringLiteral("20.12.2024");
  CalismaGunuGirdisi onbes;  // 15th-to-14th March without split, leaving on 10 March
  onbes.Mod = 1;
  onbes.AktifAy = 3;
  onbes.Yil = 2025;
  onbes.PrimGunu = 30;
  onbes.Donem = {QStringLiteral("20250215"), QStringLiteral("20250314"), true};
  onbes.Cikis = QStringLiteral("10.03.2025");
  // The floor for a full month is 30 x 85,00 = 2.550,00. One kuruş less keeps February at its 28
  // days with 2 missing; reaching it gives 30 days and none missing.
  CalismaGunuGirdisi subatTaban = takvim(2, 28, {}, {});
  subatTaban.TabanBirGun = tl("85,00");
  subatTaban.Matrah = tl("2.549,99");
  CalismaGunuGirdisi subatTam = subatTaban;
  subatTam.Matrah = tl("2.550,00");
  // Leaving on the 10th gives 10 days in service: 12 premium days are cut to 10, while 6 stay and
  // leave 10 - 6 = 4 missing.
  const Durum durumlar[] = {
      {"leaving on the 10th, 12 days' hours", takvim(4, 12, {}, QStringLiteral("10.04.2025")), 10, 0, 10},
      {"leaving on the 10th, 6 days' hours", takvim(4, 6, {}, QStringLiteral("10.04.2025")), 6, 4, 6},
      {"entry on the 20th of a 31-day month", takvim(1, 0, QStringLiteral("20.01.2025"), {}), 0, 12, 0},
      {"split part 99, entry on 20 December", ayri, 12, 0, 12},
      {"15th to 14th, leaving on 10 March", onbes, 24, 0, 24},  // 28 - 14 + 10
      {"February below 30 days' floor", subatTaban, 28, 2, 28},
      {"February at the floor", subatTam, 30, 0, 30},
  };
  for (const Durum& d : durumlar) {
    SCOPED_TRACE(d.ad);
    const Module_EkDers::CalismaGunu s = Module_EkDers::CalismaGunuHesapla(d.g);
    EXPECT_EQ(s.PrimGunu, d.primGunu);
    EXPECT_EQ(s.EksikGun, d.eksikGun);
    EXPECT_EQ(s.CalismaGunu, d.calismaGunu);
  }
}

}  // namespace kisitoplami_testleri
