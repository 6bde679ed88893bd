// The check of the listed premiums against SGK's computation, the correction panel of one person
// and the write-back into the result rows.

#include <gtest/gtest.h>

#include "BildirgeVerisi.h"
#include "common/Okuyucular.h"
#include "declarations/SgkHesapKontrolu.h"
#include "declarations/SgkListesi.h"

namespace sgkhesapkontrolu_testleri {

using namespace Bildirge;
using mvx::test::kEkDers;
using mvx::test::kMaas;
using mvx::test::tl;
using mvx::test::tlv;

// A grid row by its amounts: normal or retired premium base and the four premiums.
void izgaraSatiri(mvx::grid::Sheet& g, int no, int kurum, const char* pekNormal, const char* pekEmekli,
               const char* kisa, const char* yaslilik, const char* saglik, const char* issizlik) {
  const int r = g.appendRow();
  g.setText(r, Sutun::No, QString::number(no));
  g.setText(r, Sutun::KurumNo, QString::number(kurum));
  // The institution's name as the list over institutions writes it beside its number.
  g.setText(r, Sutun::KurumAdi,
            durum().SabitDb.lookup(QStringLiteral("SELECT OkulAdi FROM Okullar WHERE OkulNo = ?"), {kurum}).toString().trimmed());
  g.setText(r, Sutun::Adi, QStringLiteral("Ad%1").arg(no));
  g.setText(r, Sutun::Soyadi, QStringLiteral("Soyad"));
  g.setText(r, Sutun::SgkGun, QStringLiteral("30"));
  g.setText(r, Sutun::PekNormal, QString::fromUtf8(pekNormal));
  g.setText(r, Sutun::PekEmekli, QString::fromUtf8(pekEmekli));
  g.setText(r, Sutun::KisaVadeli, QString::fromUtf8(kisa));
  g.setText(r, Sutun::Yaslilik, QString::fromUtf8(yaslilik));
  g.setText(r, Sutun::Saglik, QString::fromUtf8(saglik));
  g.setText(r, Sutun::Issizlik, QString::fromUtf8(issizlik));
}

SgkOranlari oranlar() {
  SgkOranlari o;
  o.kisaVadeli = 2.25f;
  o.yaslilikDevlet = 20.5f;
  o.yaslilikKisi = 9;
  o.saglikDevlet = 7.5f;
  o.saglikKisi = 5;
  o.emekliDevlet = 24.75f;
  o.emekliKisi = 7.5f;
  o.issizlikDevlet = 2;
  o.issizlikKisi = 1;
  return o;
}

class SgkHesapKontroluTest : public mvx::test::BildirgeVerisi {
 protected:
  void SetUp() override {
    BildirgeVerisi::SetUp();
    SgkIzgarasiniHazirla(izgara);
  }
  mvx::grid::Sheet izgara;
};

// 1.000,00 of normal base: short-term 2,25 % = 22,50; old-age 20,5 % + 9 % = 205,00 + 90,00 =
// 295,00; health 7,5 % + 5 % = 75,00 + 50,00 = 125,00; unemployment 2 % + 1 % = 30,00.
TEST_F(SgkHesapKontroluTest, TutanHesap) {
  izgaraSatiri(izgara, 1, 1, "1.000,00", "", "22,50", "295,00", "125,00", "30,00");
  const HesapKontrolu h = HESAP_KONTROL(izgara, oranlar());
  EXPECT_EQ(h.sgk.hucre[2][2], u"1.000,00");
  EXPECT_EQ(h.sgk.hucre[2][3], u"29,50");
  EXPECT_EQ(h.sgk.hucre[2][4], u"295,00");
  EXPECT_EQ(h.sgk.hucre[5][4], u"442,50");  // 22,50 + 295,00 + 125,00
  EXPECT_EQ(h.sgk.hucre[7][4], u"472,50");  // + 30,00
  EXPECT_EQ(h.sgk.hucre[4][3], u"") << "no retired base, no rate";
  EXPECT_TRUE(h.tutuyor);
  EXPECT_EQ(h.aciklama, kTutuyor);
  EXPECT_EQ(h.farklar, SgkFarklari{});
  EXPECT_EQ(h.bordro.hucre[8][2], u"30");
  EXPECT_EQ(h.bordro.hucre[9][2], u"1");
  EXPECT_EQ(h.bordro.hucre[9][1], u" Kişi Sayısı");
}

// Retired persons only: the support premium on their base, 24,75 % + 7,5 % of 2.000,00 =
// 495,00 + 150,00 = 645,00; old-age, health and unemployment rows without rates or premiums.
TEST_F(SgkHesapKontroluTest, SadeceEmekliler) {
  izgaraSatiri(izgara, 1, 1, "", "2.000,00", "45,00", "645,00", "", "");
  const HesapKontrolu h = HESAP_KONTROL(izgara, oranlar());
  EXPECT_EQ(h.sgk.hucre[4][2], u"2.000,00");
  EXPECT_EQ(h.sgk.hucre[4][4], u"645,00");
  for (int r : {2, 3, 6}) {
    EXPECT_EQ(h.sgk.hucre[size_t(r)][3], u"") << r;
    EXPECT_EQ(h.sgk.hucre[size_t(r)][4], u"") << r;
  }
  EXPECT_EQ(h.bordro.hucre[4][4], u"645,00") << "column 20 of a retired row is the support premium";
  EXPECT_EQ(h.bordro.hucre[2][4], u"");
  EXPECT_TRUE(h.tutuyor);
}

// Hourly staff are declared under document kind 13, for which SGK computes no unemployment
// premium whatever the month's rates: the check takes the unemployment base from the other
// persons only. A person of kind 13 (1.000,00, no unemployment premium) beside one of kind 1
// (1.000,00, 30,00 of it): SGK's unemployment 2 % + 1 % of 1.000,00 = 30,00, and the two agree.
TEST_F(SgkHesapKontroluTest, IssizlikPrimsizBelgeTuruIssizlikMatrahinaGirmez) {
  izgaraSatiri(izgara, 1, 1, "1.000,00", "", "22,50", "295,00", "125,00", "");
  izgara.setText(1, Sutun::BelgeTuru, QStringLiteral("13"));
  izgaraSatiri(izgara, 2, 1, "1.000,00", "", "22,50", "295,00", "125,00", "30,00");
  izgara.setText(2, Sutun::BelgeTuru, QStringLiteral("01"));
  const HesapKontrolu h = HESAP_KONTROL(izgara, oranlar());
  EXPECT_EQ(h.sgk.hucre[6][2], u"1.000,00");
  EXPECT_EQ(h.sgk.hucre[6][4], u"30,00");
  EXPECT_EQ(h.sgk.hucre[7][4], u"915,00");  // 2 × 442,50 + 30,00
  EXPECT_TRUE(h.tutuyor) << h.aciklama.toStdString();
  EXPECT_EQ(h.farklar, SgkFarklari{});

  // Hourly staff alone: no unemployment base, no rate, no premium.
  mvx::grid::Sheet yalniz;
  SgkIzgarasiniHazirla(yalniz);
  izgaraSatiri(yalniz, 1, 1, "1.000,00", "", "22,50", "295,00", "125,00", "");
  yalniz.setText(1, Sutun::BelgeTuru, QStringLiteral("13"));
  const HesapKontrolu y = HESAP_KONTROL(yalniz, oranlar());
  EXPECT_EQ(y.sgk.hucre[6][3], u"");
  EXPECT_TRUE(y.tutuyor) << y.aciklama.toStdString();
}

// One person's short-term premium 1,00 above SGK's, another's old-age premium 1,00 below: the
// totals are equal, but each person's premiums are not SGK's on his base. Both rows are red, the
// totals do not agree and the verdict names both persons with their branch and difference.
TEST_F(SgkHesapKontroluTest, ZitFarklarToplamiEsitlesedeTutmaz) {
  izgaraSatiri(izgara, 1, 1, "1.000,00", "", "23,50", "295,00", "125,00", "30,00");
  izgaraSatiri(izgara, 2, 1, "1.000,00", "", "22,50", "294,00", "125,00", "30,00");
  const HesapKontrolu h = HESAP_KONTROL(izgara, oranlar());
  EXPECT_EQ(h.bordroToplami, h.sgkToplami);
  EXPECT_TRUE(h.bordro.kirmizi[1]);
  EXPECT_TRUE(h.bordro.kirmizi[2]);
  EXPECT_FALSE(h.bordro.kirmizi[3]);
  EXPECT_FALSE(h.tutuyor);
  EXPECT_EQ(h.farkliKisiler,
            (QStringList{QStringLiteral("1 Ad1 Soyad (Kısa Vadeli +1,00 TL)"), QStringLiteral("2 Ad2 Soyad (MYÖ -1,00 TL)")}));
  EXPECT_TRUE(h.aciklama.startsWith(kTutmuyor)) << h.aciklama.toStdString();
  EXPECT_TRUE(h.aciklama.contains(QStringLiteral("2 Ad2 Soyad (MYÖ -1,00 TL)"))) << h.aciklama.toStdString();
  EXPECT_EQ(h.farklar.kisaVadeli, tl("-1,00"));
  EXPECT_EQ(h.farklar.yaslilik, tl("1,00"));
}

// The allowance for rounding is a person's, not the month's: with 100 persons paid right, the old
// per-row allowance (half a kuruş a person and share) let 2,00 TL of one person's premium pass.
// 100 persons of 1.000,00, one of them with old-age 297,00 for SGK's 295,00: "TUTMUYOR", and he
// alone is named.
TEST_F(SgkHesapKontroluTest, YuzKisideBirKisininIkiLirasiTutmaz) {
  for (int no = 1; no <= 100; ++no)
    izgaraSatiri(izgara, no, 1, "1.000,00", "", "22,50", no == 57 ? "297,00" : "295,00", "125,00", "30,00");
  const HesapKontrolu h = HESAP_KONTROL(izgara, oranlar());
  EXPECT_FALSE(h.tutuyor);
  EXPECT_TRUE(h.bordro.kirmizi[2]);
  EXPECT_EQ(h.farkliKisiler, QStringList{QStringLiteral("57 Ad57 Soyad (MYÖ +2,00 TL)")});

  // Twelve persons more off: the verdict names the first ten and counts the rest.
  for (int no = 1; no <= 12; ++no) izgara.setText(no, Sutun::Saglik, QStringLiteral("126,00"));
  const HesapKontrolu cok = HESAP_KONTROL(izgara, oranlar());
  EXPECT_EQ(cok.farkliKisiler.size(), 13) << "and the 57th";
  EXPECT_TRUE(cok.aciklama.contains(QStringLiteral("10 Ad10 Soyad (GSS +1,00 TL) ve 3 kişi daha."))) << cok.aciklama.toStdString();
  EXPECT_FALSE(cok.aciklama.contains(QStringLiteral("11 Ad11"))) << cok.aciklama.toStdString();
}

// A person paid by three runs (salary, extra lessons, partial month) has each run's shares rounded
// apart: 100,20 + 100,20 + 100,20 of base give 2,25 of short-term in each run, 6,75 listed, where
// 2,25 % of his 300,60 is 6,76. A kuruş within three runs' rounding (1,5 kuruş) agrees; 6,79,
// three kuruş off, is real.
TEST_F(SgkHesapKontroluTest, BirdenFazlaOdemesiOlanKisininYuvarlamasi) {
  SgkOranlari o = oranlar();
  o.saglikDevlet = o.saglikKisi = 0;
  izgaraSatiri(izgara, 1, 1, "300,60", "", "6,75", "88,68", "", "");
  izgara.setText(1, Sutun::BelgeTuru, QStringLiteral("13"));
  const HesapKontrolu uc = HESAP_KONTROL(izgara, o, 3);
  EXPECT_TRUE(uc.tutuyor) << uc.aciklama.toStdString();
  EXPECT_TRUE(uc.aciklama.contains(QStringLiteral("0,01 TL"))) << uc.aciklama.toStdString();

  izgara.setText(1, Sutun::KisaVadeli, QStringLiteral("6,79"));
  const HesapKontrolu gercek = HESAP_KONTROL(izgara, o, 3);
  EXPECT_FALSE(gercek.tutuyor);
  EXPECT_EQ(gercek.farkliKisiler, QStringList{QStringLiteral("1 Ad1 Soyad (Kısa Vadeli +0,03 TL)")});
}

// November 2025, three persons paid right (short-term 2,25 %, old-age 11 % + 9 %, health 7,5 % +
// 5 %, unemployment 2 % + 1 %). Each person's shares as the payroll stores them, the state's
// 20,75 % and the person's 14 % each one figure rounded once, health and short-term at their own
// rates, old-age the rest:
//   9.829,77:  state 2.039,677275 -> 2.039,68 = health 737,23 + short-term 221,17 + old-age 1.081,28;
//              person 1.376,1678 -> 1.376,17 = health 491,49 + old-age 884,68;
//              unemployment 196,5954 -> 196,60 + 98,2977 -> 98,30
//   33.936,12: state 7.041,7449 -> 7.041,74 = 2.545,21 + 763,56 + 3.732,97;
//              person 4.751,0568 -> 4.751,06 = 1.696,81 + 3.054,25; unemployment 678,72 + 339,36
//   15.483,87: state 3.212,903025 -> 3.212,90 = 1.161,29 + 348,39 + 1.703,22;
//              person 2.167,7418 -> 2.167,74 = 774,19 + 1.393,55; unemployment 309,68 + 154,84
// Payroll: short-term 1.333,12, old-age 11.849,95, health 7.406,22, unemployment 1.777,50.
// SGK on 59.249,76: short-term 1.333,1196 -> 1.333,12, old-age 20 % 11.849,952 -> 11.849,95,
// health 12,5 % 7.406,22, unemployment 1.184,9952 -> 1.185,00 + 592,4976 -> 592,50.
// Rounding each person's shares apart can make at most half a kuruş a person and rounded share:
// for three persons 1,5 kuruş on the short-term row, 3 on health (two shares), 7,5 on old-age (the
// rest of five). A real difference of one person (old-age 1,00 less) is told apart, and so is
// health 0,04 over on three persons.
struct KontrolDurumu {
  const char* ad;
  const char* yaslilik2;  // person 2's old-age premium
  const char* saglik3;    // person 3's health premium
  bool tutuyor;
  bool yaslilikKirmizi, saglikKirmizi;
};
class SgkHesapKontroluKasim2025 : public SgkHesapKontroluTest, public ::testing::WithParamInterface<KontrolDurumu> {};

TEST_P(SgkHesapKontroluKasim2025, DogruOdenenAyTutarGercekFarkTutmaz) {
  const KontrolDurumu& d = GetParam();
  izgaraSatiri(izgara, 1, 1, "9.829,77", "", "221,17", "1.965,96", "1.228,72", "294,90");
  izgaraSatiri(izgara, 2, 1, "33.936,12", "", "763,56", d.yaslilik2, "4.242,02", "1.018,08");
  izgaraSatiri(izgara, 3, 1, "15.483,87", "", "348,39", "3.096,77", d.saglik3, "464,52");
  SgkOranlari o = oranlar();
  o.yaslilikDevlet = 11;
  const HesapKontrolu h = HESAP_KONTROL(izgara, o);
  EXPECT_EQ(h.sgk.hucre[1][4], u"1.333,12");
  EXPECT_EQ(h.sgk.hucre[2][4], u"11.849,95");
  EXPECT_EQ(h.sgk.hucre[3][4], u"7.406,22");
  EXPECT_EQ(h.sgk.hucre[6][4], u"1.777,50");
  EXPECT_EQ(h.tutuyor, d.tutuyor);
  EXPECT_TRUE(h.aciklama.startsWith(d.tutuyor ? kTutuyor : kTutmuyor)) << h.aciklama.toStdString();
  EXPECT_FALSE(h.bordro.kirmizi[1]);
  EXPECT_EQ(h.bordro.kirmizi[2], d.yaslilikKirmizi);
  EXPECT_EQ(h.bordro.kirmizi[3], d.saglikKirmizi);
  EXPECT_FALSE(h.bordro.kirmizi[6]);
}

INSTANTIATE_TEST_SUITE_P(
    Durumlar, SgkHesapKontroluKasim2025,
    ::testing::Values(KontrolDurumu{"DogruOdenmis", "6.787,22", "1.935,48", true, false, false},
                      KontrolDurumu{"BirKisiBirLiraEksik", "6.786,22", "1.935,48", false, true, false},
                      KontrolDurumu{"UcKisilikSatirdaDortKurus", "6.787,22", "1.935,52", false, false, true}),
    [](const auto& i) { return std::string(i.param.ad); });

// Rounding each person's shares apart makes kuruş that SGK's one figure does not: three persons of
// 100,20 each pay 2,25 % = 2,2545 -> 2,25 of short-term, 6,75 together, where SGK takes 2,25 % of
// 300,60 = 6,7635 -> 6,76 (old-age 29,5 % = 29,559 -> 29,56 each, 88,68 on both sides; no health
// premium). A kuruş of three persons' rounding: the totals agree, the row is not red, and the
// verdict names the kuruş.
TEST_F(SgkHesapKontroluTest, KisilerinYuvarlamaFarkiTutar) {
  for (int no = 1; no <= 3; ++no) {
    izgaraSatiri(izgara, no, 1, "100,20", "", "2,25", "29,56", "", "");
    izgara.setText(no, Sutun::BelgeTuru, QStringLiteral("13"));
  }
  SgkOranlari o = oranlar();
  o.saglikDevlet = o.saglikKisi = 0;
  const HesapKontrolu h = HESAP_KONTROL(izgara, o);
  EXPECT_EQ(h.sgk.hucre[1][4], u"6,76");
  EXPECT_EQ(h.bordro.hucre[1][4], u"6,75");
  EXPECT_EQ(h.sgk.hucre[2][4], u"88,68");
  EXPECT_TRUE(h.tutuyor);
  EXPECT_FALSE(h.bordro.kirmizi[1]);
  EXPECT_TRUE(h.aciklama.startsWith(kTutuyor)) << h.aciklama.toStdString();
  EXPECT_TRUE(h.aciklama.contains(QStringLiteral("0,01 TL"))) << h.aciklama.toStdString();
  EXPECT_EQ(h.farklar.kisaVadeli, tl("0,01"));
}

// ---- the panel ------------------------------------------------------------------------------------

class SgkPanelTest : public SgkHesapKontroluTest {
 protected:
  void SetUp() override {
    SgkHesapKontroluTest::SetUp();
    kisiEkle(1, QStringLiteral("Ali"), QStringLiteral("Kaya"), 2);
    sonucEkle(kMaas, 1, 1,
              {{"Per_KisaVadeliDevlet", tlv("12,34")}, {"Per_YaslilikPrimiDevlet", tlv("100,00")},
               {"Per_YaslilikPrimiKisi", tlv("50,00")}, {"Per_SaglikPrimiDevlet", tlv("40,00")},
               {"Per_SaglikPrimiKisi", tlv("30,00")}, {"Per_GELIRLERTOPLAMI", tlv("1.152,34")},
               {"Per_KESINTILERTOPLAMI", tlv("400,00")}, {"Per_Net", tlv("752,34")}});
    sonucEkle(kEkDers, 1, 1, {{"SGK_KisaVadeliDevlet", tlv("5,00")}, {"SGK_YaslilikPrimiDevlet", tlv("20,00")}});
    izgaraSatiri(izgara, 1, 1, "1.000,00", "", "17,34", "170,00", "70,00", "");
    // The grid lists the person as stored.
    izgara.setText(1, Sutun::Adi, QStringLiteral("Ali"));
    izgara.setText(1, Sutun::Soyadi, QStringLiteral("Kaya"));
    secim.ekDers = true;
  }
  KaynakSecimi secim;
};

TEST_F(SgkPanelTest, EksiBirKurusMaasSatirina) {
  SgkFarklari f;
  f.kisaVadeli = tl("-0,01");
  const PersonelHesaplari p = PERSONEL_HESAPLARI_GOSTER(durum().donem, izgara, 1, secim, f, ilerleme);
  EXPECT_EQ(p.adSoyad, u"Ali Kaya");
  EXPECT_EQ(p.kayitli[5][2], tl("-0,01"));
  EXPECT_EQ(p.yeni[1][2], tl("12,33"));
  EXPECT_EQ(p.yeni[2][2], tl("5,00")) << "the extra-lesson row is untouched";
  EXPECT_EQ(p.yeni[4][2], tl("17,33"));
  EXPECT_EQ(p.kayitli[1][9], tl("232,34"));  // 12,34 + 100 + 50 + 40 + 30
  EXPECT_TRUE(p.uygulanamayan.isEmpty());
}

TEST_F(SgkPanelTest, HicbirSatirinAlamadigiFarkAdlandirilir) {
  SgkFarklari f;
  f.saglik = tl("45,00");  // above the salary's 40,00 and the extra lessons' 0
  const PersonelHesaplari p = PERSONEL_HESAPLARI_GOSTER(durum().donem, izgara, 1, secim, f, ilerleme);
  EXPECT_EQ(p.yeni[1][6], tl("40,00"));
  ASSERT_EQ(p.uygulanamayan.size(), 1);
  EXPECT_EQ(p.uygulanamayan[0], u"Sağlık Sigorta Primi (Kurum): 45,00");
}

TEST_F(SgkPanelTest, EmekliyeDestekFarki) {
  izgara.setText(1, Sutun::PekNormal, QString());
  izgara.setText(1, Sutun::PekEmekli, QStringLiteral("1.000,00"));
  SgkFarklari f;
  f.yaslilik = tl("1,00");
  f.destek = tl("-2,00");
  const PersonelHesaplari p = PERSONEL_HESAPLARI_GOSTER(durum().donem, izgara, 1, secim, f, ilerleme);
  EXPECT_TRUE(p.emekli);
  EXPECT_EQ(p.kayitli[5][3], tl("-2,00"));
  EXPECT_EQ(p.yeni[1][3], tl("98,00"));
}

// An employer share +0,05 raises accrual and deductions alike; an employee share +0,05 lowers net
// pay by 0,05.
TEST_F(SgkPanelTest, IsverenPayiNetiDegistirmezKisiPayiDusurur) {
  PersonelHesaplari p = PERSONEL_HESAPLARI_GOSTER(durum().donem, izgara, 1, secim, {}, ilerleme);
  p.yeni[1][6] += tl("0,05");
  DegisiklikleriYansit(p);
  EXPECT_EQ(p.yeni[1][14], tl("1.152,39"));
  EXPECT_EQ(p.yeni[1][15], tl("400,05"));
  EXPECT_EQ(p.yeni[1][16], tl("752,34"));
  p.yeni[1][7] += tl("0,05");
  DegisiklikleriYansit(p);
  EXPECT_EQ(p.yeni[1][16], tl("752,29"));
  EXPECT_EQ(p.yeni[4][8], tl("70,10"));
}

TEST_F(SgkPanelTest, HesapKaydiPaylariYazarSatiriGunceller) {
  SgkFarklari f;
  f.kisaVadeli = tl("-0,01");
  PersonelHesaplari p = PERSONEL_HESAPLARI_GOSTER(durum().donem, izgara, 1, secim, f, ilerleme);
  const KayitSonucu s = Personel_Kaydet(durum().donem, KayitTuru::Hesap, true, izgara, secim, &p, ilerleme);
  EXPECT_TRUE(s.hatalar.isEmpty());
  EXPECT_EQ(s.yazilan, 2);
  EXPECT_EQ(MGenel::NullToCurrency(bordro().lookup(QStringLiteral(
                "SELECT Per_KisaVadeliDevlet FROM Personel_Aylik_Hesap WHERE Per_Sira_No = 1 AND Per_Ay = 1"))),
            tl("12,33"));
  EXPECT_EQ(MGenel::NullToCurrency(bordro().lookup(QStringLiteral(
                "SELECT Per_GELIRLERTOPLAMI FROM Personel_Aylik_Hesap WHERE Per_Sira_No = 1"))),
            tl("1.152,33"));
  EXPECT_EQ(MGenel::NullToCurrency(bordro().lookup(QStringLiteral("SELECT Per_Net FROM Personel_Aylik_Hesap"))),
            tl("752,34"));
  EXPECT_EQ(izgara.text(1, Sutun::KisaVadeli), u"17,33");
}

TEST_F(SgkPanelTest, YazmaHakkiYoksaHicbirSeyYazilmaz) {
  SgkFarklari f;
  f.kisaVadeli = tl("-0,01");
  PersonelHesaplari p = PERSONEL_HESAPLARI_GOSTER(durum().donem, izgara, 1, secim, f, ilerleme);
  izgara.setText(1, Sutun::EksikGunNedeni, QStringLiteral("06-Kısmi istihdam"));
  for (KayitTuru tur : {KayitTuru::Hesap, KayitTuru::Bilgi}) {
    const KayitSonucu s = Personel_Kaydet(durum().donem, tur, false, izgara, secim, &p, ilerleme);
    EXPECT_TRUE(s.hakYok);
    EXPECT_EQ(s.yazilan, 0);
  }
  EXPECT_EQ(MGenel::NullToCurrency(bordro().lookup(QStringLiteral("SELECT Per_KisaVadeliDevlet FROM Personel_Aylik_Hesap"))),
            tl("12,34"));
  EXPECT_TRUE(MGenel::NullToTrimmedString(bordro().lookup(QStringLiteral("SELECT Per_EksikGunNedeni FROM Personel_Aylik_Hesap")))
                  .isEmpty());
}

// "Bilgi" stores the codes of the reason cells in each row's own institution; an institution whose
// write fails is rolled back and named, the other is written.
TEST_F(SgkPanelTest, BilgiKodlariKendiKurumunaYazar) {
  izgara.setText(1, Sutun::EksikGunNedeni, QStringLiteral("06-Kısmi istihdam"));
  izgara.setText(1, Sutun::IstenCikisNedeni, QStringLiteral("05-Belirli iş süresinin sona ermesi"));
  izgara.setText(1, Sutun::Istirahat, QStringLiteral("E-Evet"));
  okulEkle(2, QStringLiteral("İKİNCİ"));
  {
    const mvx::db::Database b2 = kurumBordrosu(2);
    for (int no : {1, 2}) {
      kisiEkle(b2, no, QStringLiteral("K%1").arg(no), QStringLiteral("S"), 2);
      sonucEkle(b2, kMaas, no, 1, {{"Per_SskGun", 30}});
    }
    b2.execute(QStringLiteral("CREATE TRIGGER kilit BEFORE UPDATE ON Personel_Aylik_Hesap WHEN NEW.Per_Sira_No = 2 "
                              "BEGIN SELECT RAISE(ABORT, 'kilitli kayıt'); END"));
    mvx::db::Database::close(b2.connectionName());
  }
  izgaraSatiri(izgara, 1, 2, "", "", "", "", "", "");
  izgaraSatiri(izgara, 2, 2, "", "", "", "", "", "");
  for (int r : {2, 3}) {  // the grid lists the second institution's persons as stored
    izgara.setText(r, Sutun::Adi, QStringLiteral("K%1").arg(r - 1));
    izgara.setText(r, Sutun::Soyadi, QStringLiteral("S"));
  }
  izgara.setText(2, Sutun::EksikGunNedeni, QStringLiteral("01-İstirahat"));
  const KayitSonucu s = Personel_Kaydet(durum().donem, KayitTuru::Bilgi, true, izgara, secim, nullptr, ilerleme);
  ASSERT_EQ(s.hatalar.size(), 1);
  EXPECT_TRUE(s.hatalar[0].startsWith(u"2:")) << s.hatalar[0].toStdString();
  const auto kayit = [&](const QString& sql) { return MGenel::NullToTrimmedString(bordro().lookup(sql)); };
  EXPECT_EQ(kayit(QStringLiteral("SELECT Per_EksikGunNedeni || Per_IstenCikisNedeni || Per_IstirahatSuresindeCalismadi "
                                 "FROM Personel_Aylik_Hesap WHERE Per_Sira_No = 1")),
            u"0605E");
  EXPECT_EQ(kayit(QStringLiteral("SELECT SGK_EksikGunNedeni FROM Ekders_Hesaplari WHERE Per_Sira_No = 1")), u"06");
  const mvx::db::Database b2 = mvx::db::Database::open(QStringLiteral("KurumBordrosu2b"),
                                                        klasor() + QStringLiteral("/2/2026/BORDRO.MDB"));
  EXPECT_TRUE(MGenel::NullToTrimmedString(
                  b2.lookup(QStringLiteral("SELECT Per_EksikGunNedeni FROM Personel_Aylik_Hesap WHERE Per_Sira_No = 1")))
                  .isEmpty())
      << "the failing institution is rolled back whole";
}

}  // namespace sgkhesapkontrolu_testleri
