// The SSK premium list: the sums over the ticked pay runs per person, the kinds, and the printed
// list (groups of 32, running totals, totals recomputed from the base with the month's rates).

#include <gtest/gtest.h>

#include "BildirgeVerisi.h"
#include "SayfaResimleri.h"
#include "common/NumaraKusagi.h"
#include "common/Okuyucular.h"
#include "declarations/SskPrimListesi.h"
#include "engine/Hesaplama.h"
#include "platform/db/UnitOfWork.h"
#include "support/Fikstur.h"
#include "support/OdenenOranlar.h"
#include "platform/report/Golden.h"
#include "platform/report/LayoutCheck.h"
#include "support/TestDonemi.h"
#include "support/UzunMetinler.h"

namespace sskprimlistesi_testleri {

using namespace SskPrim;
using mvx::test::kEkDers;
using mvx::test::kFazlaMesai;
using mvx::test::kMaas;
using mvx::test::tlv;

class SskPrimListesiTest : public mvx::test::BildirgeVerisi {
 protected:
  QString hucre(int no, int sutun) const {
    for (int r = 1; r <= izgara.maxRows(); ++r)
      if (izgara.text(r, 1) == QString::number(no)) return izgara.text(r, sutun);
    return QStringLiteral("<yok>");
  }
  void listele(const Secim& s, int ay = 3) {
    mvx::test::testDonemi().Ay = ay;
    PersonelListele(durum().donem, s, izgara);
  }
  mvx::grid::Sheet izgara;
};

TEST_F(SskPrimListesiTest, KaynaklarToplanirGunKurali) {
  kisiEkle(1, "Ali", "Kaya", 2, {}, 3);
  sonucEkle(kMaas, 1, 3,
            {{"Per_SskGun", 30}, {"Per_Emekli_Matrah", 1000}, {"Per_YaslilikPrimiDevlet", tlv("205,004")},
             {"Per_SaglikPrimiDevlet", 75}, {"Per_KisaVadeliDevlet", tlv("22,50")}, {"Per_YaslilikPrimiKisi", 90},
             {"Per_SaglikPrimiKisi", 50}, {"Per_TazminatDevlet", 20}, {"Per_TazminatPersonel", 10}});
  sonucEkle(kEkDers, 1, 3, {{"SGK_Gunu", 4}, {"SGK_Matrahi", 200}, {"SGK_YaslilikPrimiDevlet", 10}, {"SGK_IssizlikKisi", 2}});
  // Overtime: base and premiums, no days and no unemployment.
  satirEkle(bordro(), kFazlaMesai, {{"Per_No", 1}, {"Per_Ay", 3}, {"toplamUcret", 100}, {"YaslilikPrimiDevlet", 5}});
  Secim s;
  s.ekDers = s.fazlaMesai = true;
  listele(s);
  ASSERT_EQ(izgara.maxRows(), 1);
  EXPECT_EQ(hucre(1, 5), u"30") << "the extra lessons add no days to a person with days";
  EXPECT_EQ(hucre(1, 6), u"1.300,00");
  EXPECT_EQ(hucre(1, 7), u"220,00");  // 205,00 (rounded first) + 10 + 5
  EXPECT_EQ(hucre(1, 10), u"317,50");  // 220 + 75 + 22,50
  EXPECT_EQ(hucre(1, 13), u"140,00");
  EXPECT_EQ(hucre(1, 14), u"457,50");
  EXPECT_EQ(hucre(1, 17), u"32,00");
}

TEST_F(SskPrimListesiTest, OcakIkiParcaMaassizGunlerToplanir) {
  ekDersIkiParca(bordro(), 1);
  kisiEkle(1, "Ali", "Kaya", 2, {}, 1);
  sonucEkle(kEkDers, 1, 1, {{"SGK_Gunu", 10}, {"SGK_Matrahi", 500}});
  sonucEkle(kEkDers, 1, 99, {{"SGK_Gunu", 6}, {"SGK_Matrahi", 300}});
  Secim s;
  s.maas = false;
  s.ekDers = true;
  listele(s, 1);
  EXPECT_EQ(hucre(1, 5), u"16");
  EXPECT_EQ(hucre(1, 6), u"800,00");
}

// A month's premium days over every ticked run are at most SGK's 30: a salary of 30 days and a
// difference period of 30 days are 30, not 60; the bases and premiums still add up.
TEST_F(SskPrimListesiTest, GunlerOtuzuGecmez) {
  kisiEkle(1, "Ali", "Kaya", 7, {}, 3);
  sonucEkle(kMaas, 1, 3, {{"Per_SskGun", 30}, {"Per_Emekli_Matrah", 1000}});
  sonucEkle(kMaas, 1, 14, {{"Per_SskGun", 30}, {"Per_Emekli_Matrah", 50}});
  Secim s;
  s.fark = true;
  s.farkNolari = {2};
  listele(s);
  ASSERT_EQ(izgara.maxRows(), 1);
  EXPECT_EQ(hucre(1, 5), u"30");
  EXPECT_EQ(hucre(1, 6), u"1.050,00");
}

TEST_F(SskPrimListesiTest, FarkYalnizKisiVeTurSecimi) {
  kisiEkle(1, "Ali", "Kaya", 7, {}, 3);
  sonucEkle(kMaas, 1, 14, {{"Per_Emekli_Matrah", 50}});
  kisiEkle(2, "Veli", "Can", 3, {}, 3);
  sonucEkle(kMaas, 2, 3, {{"Per_Emekli_Matrah", 70}, {"Per_SskGun", 30}});
  kisiEkle(3, "Ayşe", "Ak", 0, {}, 3);  // a civil servant: never listed
  sonucEkle(kMaas, 3, 3, {{"Per_Emekli_Matrah", 70}});
  Secim s;
  listele(s);
  EXPECT_EQ(izgara.maxRows(), 1);
  s.fark = true;
  s.farkNolari = {2};
  listele(s);
  EXPECT_EQ(izgara.maxRows(), 2);
  EXPECT_EQ(hucre(1, 5), u"") << "no days show empty";
  s.tur = 2;  // retired insured
  listele(s);
  ASSERT_EQ(izgara.maxRows(), 1);
  EXPECT_EQ(izgara.text(1, 1), u"2");
  EXPECT_EQ(TurKodlari(0), (QList<int>{2, 3, 5, 6, 7, 9, 10, 11}));
}

TEST(SskPrimDonemi, OncekiAyOcaktaAralik) {
  EXPECT_EQ(DonemMetni(1, 2015, true), u"ARALIK/2014");
  EXPECT_EQ(DonemMetni(1, 2015, false), u"OCAK/2015");
}

using mvx::test::resimYaz;

// 33 ticked persons of 30 days, base 1.000,00 and old-age employer 100,00 each, one unticked; all
// of the longest real name.
void otuzUcKisi(mvx::grid::Sheet& g) {
  IzgarayiHazirla(g);
  for (int i = 1; i <= 34; ++i)
    g.setTexts(g.appendRow(), 1,
               {QString::number(i), mvx::test::EnUzunAdSoyad(), QStringLiteral("1000000000%1").arg(i % 10),
                i == 5 ? QStringLiteral("0") : QStringLiteral("1"), QStringLiteral("30"), QStringLiteral("1.000,00"),
                QStringLiteral("100,00"), QString(), QString(), QStringLiteral("100,00"), QStringLiteral("50,00"), QString(),
                QStringLiteral("50,00"), QStringLiteral("150,00"), QStringLiteral("20,00"), QStringLiteral("10,00"),
                QStringLiteral("30,00")});
}

class ArSskPrimListesiTest : public mvx::test::BildirgeVerisi {};

TEST_F(ArSskPrimListesiTest, OtuzUcuncuKisiIkinciGrupBaslatirToplamlarBirikir) {
  mvx::grid::Sheet g;
  otuzUcKisi(g);
  mvx::test::testDonemi().Ay = 3;
  bordro().execute(QStringLiteral("UPDATE Sabit_Bilgiler SET Sb_SGKMatrahtanHesapla = 0, Sb_SSK_Isyeri_Sicil_No = "
                                  "'21234010101234567812345' WHERE Sb_Ay = 3"));
  ListeBilgisi b{mvx::test::EnUzunKurumAdi(), DonemMetni(3, 2026, false), QDate(2026, 3, 31), {}};
  ArSskPrimListesi r(g, durum().donem, b);
  r.run();
  resimYaz(r, QStringLiteral("ArSskPrimListesi"));
  EXPECT_EQ(r.page().paperSize, rpt::A4);
  EXPECT_EQ(r.page().orientation, rpt::Orientation::Landscape);
  ASSERT_EQ(r.document().count(), 2);
  const rpt::Page& p1 = r.document().page(0);
  const rpt::Page& p2 = r.document().page(1);
  EXPECT_EQ(p1.texts(QStringLiteral("TxtSira")).size(), 32u);
  EXPECT_EQ(p2.text(QStringLiteral("TxtSira")), u"33");
  // Page 1: 32 x 1.000,00; page 2 the grand totals of 33.
  EXPECT_EQ(p1.text(QStringLiteral("txtTEmekliMatrah")), u"32.000,00");
  EXPECT_EQ(p1.text(QStringLiteral("txtTSSKGunu")), u"960");
  EXPECT_EQ(p1.text(QStringLiteral("txtSGKToplamiT")), u"4.800,00");
  EXPECT_EQ(p2.text(QStringLiteral("txtTEmekliMatrah")), u"33.000,00");
  EXPECT_EQ(p2.text(QStringLiteral("txtIssizlikToplamiT")), u"990,00");
  EXPECT_EQ(p1.text(QStringLiteral("TxtTarih")), u"MART/2026");
  EXPECT_EQ(p1.text(QStringLiteral("TxtKurumSskNo")), u"21234010101234567812345");
  EXPECT_EQ(rpt::numbersNotFitting(r.document()), QStringList());
  // A contents entry per printed person, on his page.
  ASSERT_EQ(r.document().toc().size(), 33u);
  EXPECT_EQ(r.document().toc()[31].page, 0);
  EXPECT_EQ(r.document().toc()[32].text, mvx::test::EnUzunAdSoyad());
  EXPECT_EQ(r.document().toc()[32].page, 1);
  const rpt::GoldenResult altin =
      rpt::compareGolden(r.document().dump(), QStringLiteral(MVX_BILDIRGE_TEST_KLASORU "/golden/ArSskPrimListesi.txt"));
  EXPECT_TRUE(altin.ok) << altin.message.toStdString();
}

TEST_F(ArSskPrimListesiTest, YenidenHesaplaToplamlariOranlardanVerir) {
  mvx::grid::Sheet g;
  otuzUcKisi(g);
  mvx::test::testDonemi().Ay = 3;
  // The persons' salaries were paid at 11 / 7,5 / 2,25 / 9 / 5 / 2 / 1 %, and the rows keep those
  // rates; the month's rates changed afterwards (a point up each) are not applied.
  Odenen::PrimOranlari odenen;
  odenen.yaslilikDevlet = 11;
  odenen.saglikDevlet = 7.5;
  odenen.kisaVadeliDevlet = 2.25;
  odenen.yaslilikKisi = 9;
  odenen.saglikKisi = 5;
  odenen.issizlikDevlet = 2;
  odenen.issizlikKisi = 1;
  for (int i = 1; i <= 34; ++i)
    sonucEkle(kMaas, i, 3, mvx::test::OdenenOranlarla({{"Per_Emekli_Matrah", 1000}}, odenen));
  bordro().execute(QStringLiteral("UPDATE Sabit_Bilgiler SET Sb_SGKMatrahtanHesapla = -1, Sb_SGKYaslilikPrimiDevlet = 12, "
                                  "Sb_SGKSaglikPrimiDevlet = 8.5, Sb_SGKKisaVadeliDevlet = 3.25, Sb_SGKYaslilikPrimiKisi = 10, "
                                  "Sb_SGKSaglikPrimiKisi = 6, Sb_Issizlik_Dev = 3, Sb_Issizlik_Per = 2, "
                                  "Sb_Sifirlama_Katsayisi = 0 WHERE Sb_Ay = 3"));
  ArSskPrimListesi r(g, durum().donem, {QStringLiteral("K"), QStringLiteral("MART/2026"), QDate(2026, 3, 31), {}});
  r.run();
  const rpt::Page& p2 = r.document().page(1);
  // 33.000,00 x 11 % = 3.630,00; x 7,5 % = 2.475,00; x 2,25 % = 742,50: employer 6.847,50.
  EXPECT_EQ(p2.text(QStringLiteral("txtYaslilikKurumT")), u"3.630,00");
  EXPECT_EQ(p2.text(QStringLiteral("txtKurumToplamiT")), u"6.847,50");
  EXPECT_EQ(p2.text(QStringLiteral("txtIssizlikKisiT")), u"330,00");
  // The lines stay as computed.
  EXPECT_EQ(p2.text(QStringLiteral("txtYaslilikKurum")), u"100,00");
  EXPECT_EQ(p2.text(QStringLiteral("TxtPrimAciklamasi")), QString());

  // A person whose row was paid before the rates were kept: the totals are the premiums paid, the
  // sums of the lines (33 x 100,00), and the list says why.
  mvx::test::Fikstur(bordro()).execute(
      QStringLiteral("UPDATE Personel_Aylik_Hesap SET Per_PrimOrani_SaglikKisi = NULL WHERE Per_Sira_No = 7"));
  ArSskPrimListesi eski(g, durum().donem, {QStringLiteral("K"), QStringLiteral("MART/2026"), QDate(2026, 3, 31), {}});
  eski.run();
  const rpt::Page& e2 = eski.document().page(1);
  EXPECT_EQ(e2.text(QStringLiteral("txtYaslilikKurumT")), u"3.300,00");
  EXPECT_EQ(e2.text(QStringLiteral("txtIssizlikKisiT")), u"330,00");
  EXPECT_EQ(e2.text(QStringLiteral("TxtPrimAciklamasi")),
            QStringLiteral("SGK prim toplamları ödenen primlerin toplamıdır, matrahtan hesaplanmadı: satırların ödendiği "
                           "prim oranları kayıtlı değil."));
  EXPECT_EQ(rpt::textsOverprinting(eski.document(), {QStringLiteral("ReportFooter")}), QStringList());
}

// The list of premiums paid. Two temporary staff (4/C) of the indicator 40.000 at the month's
// salary coefficient 1,012556 (40.502,24 each) are paid by the salary run with the month working
// the totals out of the base at 11 / 7,5 / 2,25 % (employer) and 9 / 5 % (person), the retired
// staff's support premium 22,5 / 7,5 % and 2,25 %, unemployment 2 / 1 %; a retired hourly teacher's
// extra lessons of 10.000,00 were paid at the same rates. Then the rates are changed on the
// constants screen. Worked by hand at the rates paid, over the base of those who pay each share:
//   old age, employer:  81.004,48 x 11 % + 10.000,00 x 22,5 % = 8.910,4928 + 2.250 = 11.160,49
//   health, employer:   81.004,48 x 7,5 % = 6.075,336 -> 6.075,34
//   short term:         81.004,48 x 2,25 % + 10.000,00 x 2,25 % = 1.822,6008 + 225 = 2.047,60
//   old age, person:    81.004,48 x 9 % + 10.000,00 x 7,5 % = 7.290,4032 + 750 = 8.040,40
//   health, person:     81.004,48 x 5 % = 4.050,224 -> 4.050,22
//   unemployment:       none (neither the 4/C staff nor the retired pay it)
// where the base total at the month's rates as they now stand would give 91.004,48 x 12 % =
// 10.920,54 and 1.820,09 of unemployment never paid.
TEST_F(ArSskPrimListesiTest, TheTotalsAreThePremiumsPaidAtTheRatesPaidOverTheBasesOfThoseWhoPay) {
  mvx::test::testDonemi().Ay = 3;
  bordro().execute(QStringLiteral(
      "UPDATE Sabit_Bilgiler SET Sb_SGKMatrahtanHesapla = -1, Sb_SozlesmeliGeciciGosterge1 = 40000, "
      "Sb_SozlesmeliGeciciGosterge2 = 40000, Sb_SozlesmeliGeciciGosterge3 = 40000, Sb_SGKYaslilikPrimiDevlet = 11, "
      "Sb_SGKSaglikPrimiDevlet = 7.5, Sb_SGKKisaVadeliDevlet = 2.25, Sb_SGKYaslilikPrimiKisi = 9, "
      "Sb_SGKSaglikPrimiKisi = 5, Sb_Emekli_SSK_Dev = 22.5, Sb_Emekli_SSK_Per = 7.5, "
      "Sb_SGKKisaVadeliDevletEmekli = 2.25, Sb_Issizlik_Dev = 2, Sb_Issizlik_Per = 1, Sb_Sifirlama_Katsayisi = 1 "
      "WHERE Sb_Ay = 3"));
  kisiEkle(1, QStringLiteral("AYŞE"), QStringLiteral("DEMİR"), 7, {}, 3);
  kisiEkle(2, QStringLiteral("MEHMET"), QStringLiteral("ÇELİK"), 7, {}, 3);
  kisiEkle(3, QStringLiteral("HASAN"), QStringLiteral("ACAR"), 3, {}, 3);
  {
    mvx::db::UnitOfWork is(bordro());
    const Hesaplama::AyVerileri ay = Hesaplama::HesabaHazirla(durum().donem, 3);
    const Numaralama::YazmaTuru sonucYazimi(bordro(), Numaralama::Birim::HesapSonucu);
    for (int no : {1, 2})
      ASSERT_TRUE(Hesaplama::NormalMaasHesaplaVeKaydet({durum().donem, ay, {}}, 3, no, nullptr).Hesaplandi) << no;
    is.commit();
  }
  ASSERT_EQ(MGenel::NullToCurrency(bordro().lookup(
                QStringLiteral("SELECT Per_Emekli_Matrah FROM Personel_Aylik_Hesap WHERE Per_Sira_No = 2 AND Per_Ay = 3"))),
            mvx::test::tl("40.502,24"));
  // The retired teacher's extra lessons as the extra-lesson run writes them, paid by the same rates.
  const std::optional<Odenen::PrimOranlari> odenen =
      Odenen::OdenenOranlariOku(bordro(), {kMaas, QStringLiteral("Per_Sira_No"), QStringLiteral("Per_Emekli_Matrah"), {3}, {1, 2}})
          .oranlar();
  ASSERT_TRUE(odenen);
  sonucEkle(kEkDers, 3, 3,
            mvx::test::OdenenOranlarla({{"Per_Ucretli", 3}, {"SGK_Gunu", 30}, {"SGK_Matrahi", 10000},
                                        {"SGK_YaslilikPrimiDevlet", 2250}, {"SGK_KisaVadeliDevlet", 225},
                                        {"SGK_YaslilikPrimiKisi", 750}},
                                       *odenen));
  bordro().execute(QStringLiteral("UPDATE Sabit_Bilgiler SET Sb_SGKYaslilikPrimiDevlet = 12, Sb_SGKYaslilikPrimiKisi = 10, "
                                  "Sb_Emekli_SSK_Dev = 24.75, Sb_Issizlik_Dev = 3 WHERE Sb_Ay = 3"));
  Secim secim;
  secim.ekDers = true;
  mvx::grid::Sheet g;
  PersonelListele(durum().donem, secim, g);
  ASSERT_EQ(g.maxRows(), 3);
  ListeBilgisi b{QStringLiteral("K"), QStringLiteral("MART/2026"), QDate(2026, 3, 31), {}, secim};
  ArSskPrimListesi r(g, durum().donem, b);
  r.run();
  const rpt::Page& p = r.document().page(0);
  const auto metinler = [&p](const char* ad) {
    QStringList l;
    for (const rpt::TextItem* t : p.texts(QLatin1String(ad))) l << t->text;
    return l;
  };
  EXPECT_EQ(metinler("txtYaslilikKurum"), (QStringList{"4.455,25", "4.455,25", "2.250,00"}));
  const std::pair<const char*, const char*> beklenen[] = {
      {"txtTEmekliMatrah", "91.004,48"}, {"txtYaslilikKurumT", "11.160,49"}, {"txtSaglikKurumT", "6.075,34"},
      {"txtKisaVadeliT", "2.047,60"},    {"txtKurumToplamiT", "19.283,43"},  {"txtYaslilikKisiT", "8.040,40"},
      {"txtSaglikKisiT", "4.050,22"},    {"txtKisiToplamiT", "12.090,62"},   {"txtSGKToplamiT", "31.374,05"},
      {"txtIssizlikKurumT", ""},         {"txtIssizlikKisiT", ""},           {"TxtPrimAciklamasi", ""}};
  for (const auto& [alan, tutar] : beklenen) EXPECT_EQ(p.text(QLatin1String(alan)), QString::fromUtf8(tutar)) << alan;
  // The base's total is the sum of its lines.
  Para matrah;
  for (const QString& m : metinler("txtEmekliMatrah")) matrah += MGenel::NullToCurrency(m);
  EXPECT_EQ(matrah, mvx::test::tl("91.004,48"));
}

}  // namespace sskprimlistesi_testleri
