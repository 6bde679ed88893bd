// The extra-lesson payroll: who is listed, the four layouts' groups, running totals, captions of
// the period and of the tax rules, the sentence in words, and the pages as reviewed.

#include "support/Fikstur.h"
#include <gtest/gtest.h>

#include "extralessons/EkDersBordrosu.h"
#include "extralessons/EkDersHesabi.h"
#include "extralessons/EkDersSonuclari.h"
#include "extralessons/EkDersTanimDeposu.h"
#include "extralessons/EkDersTanimlari.h"
#include "platform/report/Export.h"
#include "platform/report/Golden.h"
#include "support/BelgeDenetimi.h"
#include "support/UzunMetinler.h"
#include "platform/report/LayoutCheck.h"
#include "EkDersOrtami.h"

namespace {

using namespace Module_EkDers;
using mvx::test::s;
using mvx::test::tl;

class EkDersBordrosuTest : public mvx::test::EkDersOrtami {
 protected:
  void SetUp() override {
    EkDersOrtami::SetUp();
    sabitYaz(1);
    for (int kod = 1; kod <= 3; ++kod) {
      tanimYaz(2025, 1, kod, QStringLiteral("Tür %1").arg(kod));
      koduKullan(1, kod);
    }
  }
  // Person `no` of kind `tur` with `saat` hours of kind 1 and a result of 100 pay per hour.
  void sonucYaz(int no, int tur, int saat, const QVariantMap& kisi = {}) {
    kisiYaz(no, tur, kisi);
    if (saat <= 0) return;
    mvx::test::Fikstur(bordro()).execute(QStringLiteral("INSERT INTO Ekders_Detaylari (Per_Ay, Per_Sira_No, Kodu, SaatToplami, SaatUcreti, "
                                    "UcretToplami) VALUES (1, ?, 1, ?, 141.7578, ?)"),
                     {no, saat, saat * 141.76});
    EkDersSonucu r;
    r.PersonelTuru = tur;
    r.SaatToplami = saat;
    r.UcretToplami = Para(100) * saat;
    r.TahakkukToplami = Para(120) * saat;
    r.KesintiToplami = Para(30) * saat;
    r.NetTutar = Para(90) * saat;
    r.SGK_Gunu = 30;
    r.SGK_YaslilikPrimiDevlet = Para(11) * saat;
    // What the run keeps on the row: the coefficient the 141,7578 of 140 points was worked out of.
    r.MaasKatsayisi = 1.012556;
    r.PrimOranlari = Odenen::PrimOranlari{};
    const mvx::test::FiksturKapsami fikstur(bordro());
    EkdersHesabiYaz(bordro(), 1, no, r);
  }
  EkDersBordroSecimi secim(const std::set<int>& turler = {2, 12}) const {
    EkDersBordroSecimi s;
    s.Kurulum = EkDersAyiniYukle(durum().donem, 1);
    s.Kisiler = BordroKisileri(bordro(), 1, 1, turler);
    s.Db = bordro();
    s.Yil = 2025;
    s.AktifAy = 1;
    s.KurumAdi = s_("ATATÜRK İLKOKULU");
    s.ListeTarihi = QDate(2025, 1, 31);
    return s;
  }
  static QString s_(const char* t) { return QString::fromUtf8(t); }
  static std::vector<int> sayfaSiralari(const rpt::Document& d) {
    std::vector<int> v;
    for (int p = 0; p < d.count(); ++p) v.push_back(int(d.page(p).texts(QStringLiteral("FLD_SIRA")).size()));
    return v;
  }
};

TEST_F(EkDersBordrosuTest, ListedAreTheChosenKindsWithHoursAndKindTwelveAlways) {
  sonucYaz(1, 2, 10);
  sonucYaz(2, 0, 4);
  sonucYaz(3, 12, 2);
  sonucYaz(4, 2, 0);   // no result
  sonucYaz(5, 4, 6);   // kind 4 is never listed
  mvx::test::Fikstur(bordro()).execute(QStringLiteral("INSERT INTO Ekders_Hesaplari (Per_Ay, Per_Sira_No, SaatToplami) VALUES (1, 4, 0)"));
  const auto ad = [](const std::vector<BordroKisisi>& l) {
    QList<qint32> n;
    for (const auto& k : l) n << k.No;
    return n;
  };
  EXPECT_EQ(ad(BordroKisileri(bordro(), 1, 1, BordroTurleri(false, true, false, false))), (QList<qint32>{1, 3}));
  EXPECT_EQ(ad(BordroKisileri(bordro(), 1, 1, BordroTurleri(true, true, true, true))), (QList<qint32>{1, 2, 3}));
  EXPECT_TRUE(BordroTurleri(false, false, false, false).empty());
  EXPECT_TRUE(ad(BordroKisileri(bordro(), 1, 99, BordroTurleri(true, true, true, true))).isEmpty());
}

TEST_F(EkDersBordrosuTest, GroupsOfThirtyPersonsInEachLayout) {
  for (int no = 1; no <= 30; ++no) sonucYaz(no, 2, 10);
  struct Durum {
    BordroDuzeni duzen;
    std::vector<int> sayfalar;
  } const durumlar[] = {{BordroDuzeni::OnSekizEkDers, {12, 13, 5}},
                        {BordroDuzeni::OtuzIkiEkDers, {6, 7, 7, 7, 3}},
                        // A group of twenty runs on to a second page, the next starts a page.
                        {BordroDuzeni::AltiEkDers, {13, 7, 10}},
                        {BordroDuzeni::AltiEkDersUcretli, {13, 7, 10}}};
  for (const Durum& d : durumlar) {
    auto r = BordroRaporu(d.duzen, secim());
    r->run();
    std::vector<int> v = sayfaSiralari(r->document());
    while (!v.empty() && v.back() == 0) v.pop_back();  // a page of the report footer alone
    EXPECT_EQ(v, d.sayfalar) << r->name().toStdString();
  }
}

TEST_F(EkDersBordrosuTest, RunningTotalsAreNotResetPerGroupAndTheSentenceGivesTheAccrual) {
  for (int no = 1; no <= 14; ++no) sonucYaz(no, 2, 10);
  auto r = BordroRaporu(BordroDuzeni::OnSekizEkDers, secim());
  // Run again (the preview runs a layout anew when its page settings change): the totals start
  // from nothing each time.
  r->run();
  r->run();
  const rpt::Document& d = r->document();
  EXPECT_EQ(d.page(0).text(QStringLiteral("FLD_UCRETIT")), "12.000,00") << "12 persons x 1,000";
  EXPECT_EQ(d.page(1).text(QStringLiteral("FLD_UCRETIT")), "14.000,00") << "all 14, not the group alone";
  EXPECT_EQ(d.page(1).text(QStringLiteral("lblTopSaatT")), "140");
  EXPECT_EQ(d.page(1).text(QStringLiteral("EKD_T_1")), "140");
  EXPECT_EQ(d.page(0).text(QStringLiteral("FLD_SGK_GUNU")), "30,00");
  EXPECT_EQ(d.page(0).text(QStringLiteral("FLD_SGK_MATRAHIT")), "") << "no total for the SGK base";
  const QString yazi = d.page(d.count() - 1).text(QStringLiteral("FLD_YAZI"));
  EXPECT_TRUE(yazi.startsWith(s("Okulumuzda ücretle ders okutan öğretmenlerin 01.01.2025-31.01.2025 döneminde"))) << yazi.toStdString();
  EXPECT_TRUE(yazi.endsWith(s("ders ücretleri #ONALTIBİNSEKİZYÜZ#TL tahakkuk ettirilmiştir.")))
      << "14 x 1,200 = 16,800: " << yazi.toStdString();
  EXPECT_EQ(d.page(d.count() - 1).text(QStringLiteral("FLD_TOPLAM_TAHAKKUK")), "16.800,00");
}

// 19 kinds in the 18 kinds' layout: kinds 18 and 19 share the last column, headed "Diğer" and
// named over the kinds, so kind 19's 5 hours stand in a column and the columns add up to the 15
// hours paid.
TEST_F(EkDersBordrosuTest, KindsBeyondTheLayoutsColumnsGoToTheOtherColumn) {
  for (int kod = 4; kod <= 19; ++kod) {
    tanimYaz(2025, 1, kod, QStringLiteral("Tür %1").arg(kod));
    koduKullan(1, kod);
  }
  sonucYaz(1, 2, 10);
  mvx::test::Fikstur(bordro()).execute(QStringLiteral("INSERT INTO Ekders_Detaylari (Per_Ay, Per_Sira_No, Kodu, SaatToplami, SaatUcreti) "
                                  "VALUES (1, 1, 19, 5, 100)"));
  mvx::test::Fikstur(bordro()).execute(QStringLiteral("UPDATE Ekders_Hesaplari SET SaatToplami = 15"));
  auto r = BordroRaporu(BordroDuzeni::OnSekizEkDers, secim());
  r->run();
  const rpt::Page& p = r->document().page(0);
  EXPECT_EQ(p.text(QStringLiteral("EKD_B_17")), s("Tür 17"));
  EXPECT_EQ(p.text(QStringLiteral("EKD_B_18")), s("Diğer"));
  EXPECT_FALSE(p.has(QStringLiteral("EKD_B_19")));
  EXPECT_TRUE(p.text(QStringLiteral("LblEkDersBilgileri")).simplified().endsWith(s("(Diğer: Tür 18, Tür 19)")))
      << p.text(QStringLiteral("LblEkDersBilgileri")).toStdString();
  EXPECT_EQ(p.text(QStringLiteral("lblTopSaat")), "15");
  EXPECT_EQ(p.text(QStringLiteral("EKD_S_1")), "10");
  EXPECT_EQ(p.text(QStringLiteral("EKD_U_1")), "141,76");
  EXPECT_EQ(p.text(QStringLiteral("EKD_S_18")), "5");
  EXPECT_EQ(p.text(QStringLiteral("EKD_U_18")), "") << "the kinds together have no one rate";
  EXPECT_EQ(p.text(QStringLiteral("EKD_T_18")), "5");
}

TEST_F(EkDersBordrosuTest, CaptionsOfThePeriodAndTheTaxRules) {
  sonucYaz(1, 2, 10);
  struct Durum {
    int yil, ay, sonuc;
    const char *donem, *vergi, *damga;
  } const durumlar[] = {
      {2022, 1, 99, "15.12.2021-31.12.2021", "AGİ+ G.Vergi", "AGİ"},
      {2023, 1, 99, "15.12.2022-31.12.2022", "Asg.Ver.İnd", "Asg.Dam.İnd"},
      {2023, 1, 1, "01.01.2023-14.01.2023", "Asg.Ver.İnd", "Asg.Dam.İnd"},
      {2021, 6, 6, "01.06.2021-30.06.2021", "AGİ+ G.Vergi", "AGİ"},
  };
  for (const Durum& x : durumlar) {
    EkDersBordroSecimi b = secim();
    b.Yil = x.yil;
    b.AktifAy = x.ay;
    b.Kurulum.Ay = x.sonuc;
    b.Kurulum.HesaplamaAyriAyri = x.sonuc == 99 || x.ay == 1;
    b.Kurulum.DonemBaslangici = x.ay == 1 ? QDate(x.yil - 1, 12, 15) : QDate(x.yil, x.ay, 1);
    b.Kurulum.DonemBitisi = x.ay == 1 ? QDate(x.yil, 1, 14) : QDate(x.yil, x.ay, 30);
    b.Kisiler.clear();
    auto r = BordroRaporu(BordroDuzeni::OnSekizEkDers, b);
    r->run();
    const rpt::Page& p = r->document().page(0);
    EXPECT_EQ(p.text(QStringLiteral("fldDonem")), QString::fromLatin1(x.donem)) << x.yil << " " << x.sonuc;
    EXPECT_EQ(p.text(QStringLiteral("LBL_ASGARI_VERGI")), s(x.vergi)) << x.yil << " " << x.sonuc;
    EXPECT_EQ(p.text(QStringLiteral("LBL_ASGARI_DAMGA")), s(x.damga)) << x.yil << " " << x.sonuc;
  }
}

// Under the exemption's rules the two columns print the stamp duty and the income tax the exemption
// took, as the salary payrolls do, not the exempted bases.
TEST_F(EkDersBordrosuTest, TheExemptionColumnsPrintTheTaxesExempted) {
  sonucYaz(1, 2, 10);
  // The exempted bases 1.000,00; the stamp duty 7,59 and the income tax 150,00 they took.
  mvx::test::Fikstur(bordro()).execute(QStringLiteral("UPDATE Ekders_Hesaplari SET AsgariDamgaIstisnasi = 1000, AsgariDamgaIstisnasi_DV = 7.59, "
                                  "AsgariVergiIstisnasi = 1000, AsgariVergiIstisnasi_GV = 150 WHERE Per_Sira_No = 1"));
  for (const BordroDuzeni d : {BordroDuzeni::OnSekizEkDers, BordroDuzeni::OtuzIkiEkDers}) {
    auto rapor = BordroRaporu(d, secim());
    rapor->run();
    const rpt::Page& p = rapor->document().page(0);
    EXPECT_EQ(p.text(QStringLiteral("FLD_AGI")), "7,59") << rapor->name().toStdString();
    EXPECT_EQ(p.text(QStringLiteral("FLD_GELIR_VERGISI_AGI")), "150,00") << rapor->name().toStdString();
  }
}

TEST_F(EkDersBordrosuTest, SixKindRateTableIsCaptionedByTheKindsAndLeavesThePersonsRatesAlone) {
  sonucYaz(1, 2, 10, {{"Per_OgrenimDurumu", "Doktora"}});
  EkDersBordroSecimi b = secim();
  auto r = BordroRaporu(BordroDuzeni::AltiEkDers, b);
  r->run();
  const rpt::Page& p = r->document().page(0);
  EXPECT_EQ(p.text(QStringLiteral("LblUcretSatiri1")), s("Tür 1"));
  EXPECT_EQ(p.text(QStringLiteral("fldEkdersUcreti1N")), "141,7578");
  EXPECT_EQ(p.text(QStringLiteral("fldEkdersUcreti1M")), "148,8457");
  EXPECT_EQ(p.text(QStringLiteral("fldEkdersUcreti1D")), "163,0215");
  EXPECT_EQ(p.text(QStringLiteral("Fld_SaatUcreti1")), "141,7578") << "the stored rate of the person";
  EXPECT_EQ(p.text(QStringLiteral("FLD_MASTER_DOKTORA")), "D");
  EXPECT_FALSE(p.has(QStringLiteral("LblSayfaToplam"))) << "no page footer";
}

// Seven kinds in the six kinds' layout: kinds 6 and 7 share the "Diğer" column, which the rate
// table leaves empty, so the title naming them gives each one's rates (normal, master, doctorate).
TEST_F(EkDersBordrosuTest, TheSixKindOtherColumnsKindsAreNamedWithTheirRates) {
  for (int kod = 4; kod <= 7; ++kod) {
    tanimYaz(2025, 1, kod, QStringLiteral("Tür %1").arg(kod));
    koduKullan(1, kod);
  }
  sonucYaz(1, 2, 10);
  auto r = BordroRaporu(BordroDuzeni::AltiEkDers, secim());
  r->run();
  const rpt::Page& p = r->document().page(0);
  EXPECT_EQ(p.text(QStringLiteral("LblUcretSatiri6")), s("Diğer"));
  EXPECT_EQ(p.text(QStringLiteral("fldEkdersUcreti6N")), "");
  // Kind 1's rates as the table prints them; kinds 6 and 7 are defined alike.
  EXPECT_EQ(p.text(QStringLiteral("fldEkdersUcreti1N")), "141,7578");
  EXPECT_EQ(p.text(QStringLiteral("LblDigerTurler")),
            s("Diğer (saat ücreti; düzeye göre farklıysa Normal/Master/Doktora): Tür 6 141,7578/148,8457/163,0215; "
              "Tür 7 141,7578/148,8457/163,0215"));
}

// The rate table gives the rates the month was paid by. A teacher without a degree is paid 10 hours
// of kind 1 (140 points) at the coefficient 1,012556: 141,7578 an hour (140 x 1,012556 =
// 141,75784), 1.417,58; then the coefficient is changed on the constants screen to 1,2. The
// table still prints 141,7578, with a master's degree 148,8457 (x 1,05) and a doctorate 163,0215
// (x 1,15), not 168,00 / 176,40 / 193,20; the person's line his 141,7578 x 10 = 1.417,58; the
// line adds up to the total. A row paid before the coefficient was kept leaves the points kinds'
// rates out of the table and says why; the person's line keeps his rate.
TEST_F(EkDersBordrosuTest, TheRateTableGivesTheRatesTheMonthWasPaidBy) {
  kisiYaz(1, 2);
  HazirlikIstegi istek;
  istek.PersonelTurleri = {2};
  const EkDersHesapHazirligi h = EkDersHesabinaHazirla(durum().donem, istek);
  EkDersDonemBilgisi kayit = h.Kurulum;
  for (EkDersTuru& t : kayit.Turler) t.SaatToplami = t.Kodu == 1 ? 10 : 0;
  EkDersKisisi k;
  k.PersonelNo = 1;
  k.PersonelTuru = 2;
  k.AdSoyad = QStringLiteral("AD1 SOYAD1");
  EkdersHesapla(durum().donem, h, k, kayit);
  bordro().execute(QStringLiteral("UPDATE Sabit_Bilgiler SET Sb_Maas_Katsayisi = 1.2 WHERE Sb_Ay = 1"));

  const auto yazdir = [&] {
    auto r = BordroRaporu(BordroDuzeni::AltiEkDersUcretli, secim());
    r->run();
    return r;
  };
  auto r = yazdir();
  const rpt::Page& p = r->document().page(0);
  const std::pair<const char*, const char*> beklenen[] = {
      {"fldEkdersUcreti1N", "141,7578"}, {"fldEkdersUcreti1M", "148,8457"}, {"fldEkdersUcreti1D", "163,0215"},
      {"fldEkdersUcreti2N", "141,7578"}, {"Fld_SaatUcreti1", "141,7578"},   {"Fld_Ucret1", "1.417,58"},
      {"LblDigerTurler", ""}};
  for (const auto& [alan, metin] : beklenen) EXPECT_EQ(p.text(QLatin1String(alan)), QString::fromUtf8(metin)) << alan;
  EXPECT_EQ(p.text(QStringLiteral("FLD_UCRET")), p.text(QStringLiteral("FLD_UCRET_TOP")));
  EXPECT_EQ(p.text(QStringLiteral("FLD_UCRET")), QStringLiteral("1.417,58"));

  mvx::test::Fikstur(bordro()).execute(QStringLiteral("UPDATE Ekders_Hesaplari SET Per_MaasKatsayisi = NULL"));
  r = yazdir();
  const rpt::Page& e = r->document().page(0);
  EXPECT_EQ(e.text(QStringLiteral("fldEkdersUcreti1N")), QString());
  EXPECT_EQ(e.text(QStringLiteral("fldEkdersUcreti1D")), QString());
  EXPECT_EQ(e.text(QStringLiteral("Fld_SaatUcreti1")), QStringLiteral("141,7578"));
  EXPECT_EQ(e.text(QStringLiteral("LblDigerTurler")),
            s("Katsayıyla bulunan saat ücretleri tabloda gösterilmedi: satırların ödendiği maaş katsayısı kayıtlı "
              "değil; her kişinin ödenen saat ücreti kendi satırındadır."));
  EXPECT_EQ(rpt::textsNotFitting(r->document()), QStringList());
  EXPECT_EQ(rpt::textsOverprinting(r->document(), mvx::test::BaslikBolumleri()), QStringList());
}

TEST_F(EkDersBordrosuTest, PagesAsReviewed) {
  sonucYaz(1, 2, 10, {{"Per_Ad", s("AYŞE")}, {"Per_Soyad", s("ÖZTÜRK")}, {"Per_Brans", s("Matematik")}});
  sonucYaz(2, 12, 4, {{"Per_Ad", s("ŞÜKRÜ")}, {"Per_Soyad", s("GÜNEŞ")}});
  for (const BordroDuzeni d : {BordroDuzeni::OnSekizEkDers, BordroDuzeni::OtuzIkiEkDers, BordroDuzeni::AltiEkDers,
                               BordroDuzeni::AltiEkDersUcretli}) {
    auto r = BordroRaporu(d, secim());
    r->run();
    EXPECT_EQ(rpt::numbersNotFitting(r->document()), QStringList()) << r->name().toStdString();
    // Inside the margins, no heading over another, every caption whole in its box.
    EXPECT_EQ(rpt::inkNearEdges(r->document(), rpt::mmToTwips(5)), QStringList());
    EXPECT_EQ(rpt::textsOverprinting(r->document(), mvx::test::BaslikBolumleri()), QStringList());
    EXPECT_EQ(rpt::textsNotFitting(r->document()), QStringList());
    // With MVX_BELGE_CIKTI set to a folder, the pages are written there for a look.
    if (const QString klasor = qEnvironmentVariable("MVX_BELGE_CIKTI"); !klasor.isEmpty()) {
      rpt::exportPdf(r->document(), klasor + u'/' + r->name() + QStringLiteral(".pdf"));
      rpt::exportSpreadsheet(r->document(), klasor + u'/' + r->name() + QStringLiteral(".xlsx"));
      rpt::exportRtf(r->document(), klasor + u'/' + r->name() + QStringLiteral(".rtf"));
    }
    const rpt::GoldenResult g = rpt::compareGolden(r->document().dump(),
                                                   QStringLiteral(MVX_TEST_DATA_DIR "/golden/%1.txt").arg(r->name()));
    EXPECT_TRUE(g.ok) << g.message.toStdString();
  }
}

// A full group of the six kinds' layouts in a busy month: twenty persons with names of two lines,
// 30 hours each, so a kind's hours add up to three digits and the group's pay, accrual and net to
// five. Every figure whole at 6 points at the least, inside the paper, headings apart; the lines
// add up to the group's totals.
TEST_F(EkDersBordrosuTest, AFullGroupOfABusyMonthPrintsAtSixPoints) {
  for (int no = 1; no <= 20; ++no)
    sonucYaz(no, 2, 30, {{"Per_Ad", s("AYŞEGÜL NUR")}, {"Per_Soyad", s("KARAHASANOĞLU")}, {"Per_Brans", s("Matematik")}});
  for (const BordroDuzeni d : {BordroDuzeni::AltiEkDers, BordroDuzeni::AltiEkDersUcretli}) {
    auto r = BordroRaporu(d, secim());
    r->run();
    mvx::test::BelgeyiDenetle(*r, rpt::A4, 6);
    // The group runs on to a second page; its footer follows its last person there.
    const rpt::Document& doc = r->document();
    ASSERT_EQ(doc.count(), 2) << r->name().toStdString();
    const rpt::Page& p = doc.page(1);
    EXPECT_TRUE(doc.page(0).text(QStringLiteral("FLD_TAHAKKUK_TOP")).isEmpty());
    // 20 x 30 hours; 20 x 120 x 30 accrued, 20 x 90 x 30 net.
    EXPECT_EQ(p.text(QStringLiteral("Fld_TopSaati1")), QStringLiteral("600"));
    EXPECT_EQ(p.text(QStringLiteral("FLD_TAHAKKUK_TOP")), QStringLiteral("72.000,00"));
    EXPECT_EQ(p.text(QStringLiteral("FLD_NET_TOP")), QStringLiteral("54.000,00"));
    Para net;
    int saat = 0, kisi = 0;
    for (int i = 0; i < doc.count(); ++i) {
      const rpt::Page& s = doc.page(i);
      kisi += int(s.texts(QStringLiteral("FLD_SIRA")).size());
      for (const rpt::TextItem* t : s.texts(QStringLiteral("FLD_NET")))
        net += *Para::fromCText(QString(t->text).remove(u'.').replace(u',', u'.'));
      for (const rpt::TextItem* t : s.texts(QStringLiteral("Fld_Saati1"))) saat += t->text.toInt();
    }
    EXPECT_EQ(kisi, 20);
    EXPECT_EQ(net, tl("54000.00"));
    EXPECT_EQ(saat, 600);
    if (d == BordroDuzeni::AltiEkDersUcretli) {
      // 30 hours at 141,76 each, twenty times; a kind's pay with thousands points like every amount.
      EXPECT_EQ(doc.page(0).text(QStringLiteral("Fld_Ucret1")), QStringLiteral("4.252,80"));
      EXPECT_EQ(p.text(QStringLiteral("Fld_TopUcret1")), QStringLiteral("85.056,00"));
    }
  }
}

// Every extra-lesson payroll in a busy month: twenty persons, 90 hours each at 200,00 an hour, so
// a group's pay, accrual and net reach six digits and a kind's hours four. Every layout with the
// longest real texts: a name of 31 capitals, the long branches of a school, two schools' long
// names as the duty place (with and without the duty place), an institution's name of 40
// characters and the longest kind's caption ("Belleticilik") over the first kind's column. No text under 6 points, every text whole in its box, inside the
// paper; a group taller than a page runs on to the next under the page header, and the lines of
// its pages add up to its footer's totals, worked by hand below.
TEST_F(EkDersBordrosuTest, EveryLayoutOfABusyMonthPrintsWholeAtSixPointsAndAddsUp) {
  const char* const branslar[] = {"Bilişim Teknolojileri", "Din Kültürü ve Ahlak Bilgisi", "Türk Dili ve Edebiyatı"};
  const char* const yerler[] = {"ŞEHİT MUZAFFER KARAOSMANOĞLU SPOR LİSESİ", "ATATÜRK MESLEKİ VE TEKNİK ANADOLU LİSESİ"};
  for (int no = 1; no <= 20; ++no) {
    kisiYaz(no, 2, {{"Per_Ad", mvx::test::EnUzunAd()}, {"Per_Soyad", mvx::test::EnUzunSoyad()},
                    {"Per_Brans", s(branslar[(no - 1) % 3])}, {"Per_Gorev_Yeri_Okul", s(yerler[(no - 1) % 2])}});
    mvx::test::Fikstur(bordro()).execute(QStringLiteral("INSERT INTO Ekders_Detaylari (Per_Ay, Per_Sira_No, Kodu, SaatToplami, SaatUcreti, "
                                    "UcretToplami) VALUES (1, ?, 1, 90, 200, 18000)"),
                     {no});
    // 18.000,00 pay; the state's shares 11 %, 7,5 %, 2,25 % and 2 %: 1.980 + 1.350 + 405 + 360 =
    // 4.095,00, accrued 22.095,00; the person's 9 %, 5 %, 1 %: 1.620 + 900 + 180 = 2.700,00; income
    // tax 15 % of 15.300,00 = 2.295,00; stamp duty 7,59 per mille of 18.000,00 = 136,62. Deducted
    // 4.095,00 + 2.700,00 + 2.295,00 + 136,62 = 9.226,62; net 12.868,38.
    EkDersSonucu r;
    r.PersonelTuru = 2;
    r.SaatToplami = 90;
    r.UcretToplami = tl("18000");
    r.SGK_Matrahi = tl("18000");
    r.SGK_Gunu = 30;
    r.SGK_YaslilikPrimiDevlet = tl("1980");
    r.SGK_SaglikPrimiDevlet = tl("1350");
    r.SGK_KisaVadeliDevlet = tl("405");
    r.SGK_IssizlikDevlet = tl("360");
    r.SGK_YaslilikPrimiKisi = tl("1620");
    r.SGK_SaglikPrimiKisi = tl("900");
    r.SGK_IssizlikKisi = tl("180");
    r.TahakkukToplami = tl("22095");
    r.YillikGelirVergisiMatrahi = tl("15300");
    r.GelirVergisiMatrahi[0] = tl("15300");
    r.GelirVergisi[0] = tl("2295");
    r.DamgaVergisiMatrahi = tl("18000");
    r.DamgaVergisi = tl("136.62");
    r.KesintiToplami = tl("9226.62");
    r.NetTutar = tl("12868.38");
    const mvx::test::FiksturKapsami fikstur(bordro());
    EkdersHesabiYaz(bordro(), 1, no, r);
  }
  struct Alanlar {
    BordroDuzeni duzen;
    std::vector<int> gruplar;  // persons of each group
    const char *net, *netT, *tahakkuk, *tahakkukT, *saat, *saatT, *tur, *turT, *raporTahakkuk;
  } const durumlar[] = {
      {BordroDuzeni::OnSekizEkDers, {12, 8}, "FLD_NET_TUTAR", "FLD_NET_TUTART", "FLD_TAHAKKUK_TOPLAMI",
       "FLD_TAHAKKUK_TOPLAMIT", "lblTopSaat", "lblTopSaatT", "EKD_S_1", "EKD_T_1", "FLD_TOPLAM_TAHAKKUK"},
      {BordroDuzeni::OtuzIkiEkDers, {6, 7, 7}, "FLD_NET_TUTAR", "FLD_NET_TUTART", "FLD_TAHAKKUK_TOPLAMI",
       "FLD_TAHAKKUK_TOPLAMIT", "lblTopSaat", "lblTopSaatT", "EKD_S_1", "EKD_T_1", "FLD_TOPLAM_TAHAKKUK"},
      {BordroDuzeni::AltiEkDers, {20}, "FLD_NET", "FLD_NET_TOP", "FLD_TAHAKKUK", "FLD_TAHAKKUK_TOP", "FLD_TOPLAM_SAAT",
       "FLD_TOPLAM_SAAT_TOP", "Fld_Saati1", "Fld_TopSaati1", "FLD_RAPOR_TAHAKKUK"},
      {BordroDuzeni::AltiEkDersUcretli, {20}, "FLD_NET", "FLD_NET_TOP", "FLD_TAHAKKUK", "FLD_TAHAKKUK_TOP",
       "FLD_TOPLAM_SAAT", "FLD_TOPLAM_SAAT_TOP", "Fld_Saati1", "Fld_TopSaati1", "FLD_RAPOR_TAHAKKUK"},
  };
  const auto tutar = [](const QString& t) { return *Para::fromCText(QString(t).remove(u'.').replace(u',', u'.')); };
  for (const Alanlar& a : durumlar)
    for (const bool yer : {false, true}) {
      EkDersBordroSecimi b = secim();
      b.GorevYeriCiksin = yer;
      b.KurumAdi = mvx::test::EnUzunKurumAdi();
      b.Kurulum.Turler[0].Tanimi = b.Kurulum.Turler[0].KisaTanimi = mvx::test::EnUzunEkDersTuru();
      auto r = BordroRaporu(a.duzen, b);
      r->run();
      SCOPED_TRACE(r->name().toStdString() + (yer ? " with the duty place" : ""));
      mvx::test::BelgeyiDenetle(*r, rpt::A4, 6);
      const rpt::Document& d = r->document();
      // No text of a person's line prints over another.
      EXPECT_EQ(rpt::textsOverprinting(d, {QStringLiteral("Detail")}), QStringList());
      // Each group's lines over the pages it runs on: the page header on every page, the person's
      // texts whole, and the group's footer after its last person; its totals run over the
      // groups (the sum of every line up to it).
      std::size_t grup = 0;
      int kisi = 0, saat = 0, tur = 0, sira = 0;
      Para net, tahakkuk, ucret, raporTahakkuk;
      for (int i = 0; i < d.count(); ++i) {
        const rpt::Page& p = d.page(i);
        SCOPED_TRACE("page " + std::to_string(i + 1));
        EXPECT_EQ(p.text(QStringLiteral("LblBaslik")), QStringLiteral("ÇEŞİTLİ ÖDEMELER BORDROSU"));
        const auto satirlar = [&](const char* ad) {
          QStringList l;
          for (const rpt::TextItem* t : p.texts(QString::fromLatin1(ad))) l << t->text;
          return l;
        };
        const QStringList siralar = satirlar("FLD_SIRA"), adlar = satirlar("FLD_ADI_SOYADI"),
                          branslarP = satirlar("FLD_GOREVI"), yerlerP = satirlar("FLD_GOREV_YERI");
        ASSERT_EQ(adlar.size(), siralar.size());
        for (int j = 0; j < siralar.size(); ++j) {
          const int n = siralar[j].toInt();
          EXPECT_EQ(n, ++sira);
          EXPECT_EQ(adlar[j], mvx::test::EnUzunAdSoyad());
          EXPECT_EQ(branslarP.value(j), s(branslar[(n - 1) % 3])) << n;
          if (yer) { EXPECT_EQ(yerlerP.value(j), s(yerler[(n - 1) % 2])) << n; }
        }
        kisi += int(siralar.size());
        for (const QString& t : satirlar(a.net)) net += tutar(t);
        for (const QString& t : satirlar(a.tahakkuk)) tahakkuk += tutar(t);
        for (const QString& t : satirlar(a.saat)) saat += t.toInt();
        for (const QString& t : satirlar(a.tur)) tur += t.toInt();
        for (const QString& t : satirlar("Fld_Ucret1")) ucret += tutar(t);
        if (p.texts(QString::fromLatin1(a.tahakkukT)).empty()) continue;
        // The group's footer: the sums of its persons and of the groups before it.
        ASSERT_LT(grup, a.gruplar.size());
        EXPECT_EQ(kisi, a.gruplar[grup]);
        int n = 0;
        for (std::size_t g = 0; g <= grup; ++g) n += a.gruplar[g];
        ++grup;
        kisi = 0;
        EXPECT_EQ(tutar(p.text(QString::fromLatin1(a.tahakkukT))), tl("22095") * n);
        EXPECT_EQ(tutar(p.text(QString::fromLatin1(a.tahakkukT))), tahakkuk);
        EXPECT_EQ(tutar(p.text(QString::fromLatin1(a.netT))), tl("12868.38") * n);
        EXPECT_EQ(tutar(p.text(QString::fromLatin1(a.netT))), net);
        EXPECT_EQ(p.text(QString::fromLatin1(a.saatT)), QString::number(90 * n));
        EXPECT_EQ(saat, 90 * n);
        EXPECT_EQ(p.text(QString::fromLatin1(a.turT)), QString::number(90 * n));
        EXPECT_EQ(tur, 90 * n);
        if (a.duzen == BordroDuzeni::AltiEkDersUcretli) {
          EXPECT_EQ(tutar(p.text(QStringLiteral("Fld_TopUcret1"))), tl("18000") * n) << "90 x 200,00 a person";
          EXPECT_EQ(ucret, tl("18000") * n);
        }
        raporTahakkuk = tahakkuk;
      }
      EXPECT_EQ(grup, a.gruplar.size());
      EXPECT_EQ(sira, 20);
      EXPECT_EQ(kisi, 0) << "persons after the last group's footer";
      EXPECT_EQ(raporTahakkuk, tl("441900"));
      EXPECT_EQ(d.page(d.count() - 1).text(QString::fromLatin1(a.raporTahakkuk)), QStringLiteral("441.900,00"));
    }
}

// The eighteen kinds' payroll with every shipped standard kind in use (the 21 kinds of the public
// spending system, the layout's 18 columns full): no heading prints over another, all ink stays
// 5 mm inside the paper, no text prints under 6 points, and each kind's rate and hours stand under
// its own heading.
class EkDersBordrosuStandartTurlerTest : public mvx::test::EkDersOrtami {
 protected:
  void SetUp() override {
    EkDersOrtami::SetUp();
    sabitYaz(1);
    StandartTanimlariYukle(durum().donem, true);
    for (int kod = 1; kod <= 21; ++kod) koduKullan(1, kod);
  }
  // Person `no` with 2 hours of every kind at the kind's stored rate and a result of his hours.
  void sonucYaz(int no, const QString& ad, const QString& soyad) {
    kisiYaz(no, 2, {{"Per_Ad", ad}, {"Per_Soyad", soyad}, {"Per_Brans", QStringLiteral("Matematik")}});
    const EkDersDonemBilgisi k = EkDersAyiniYukle(durum().donem, 1);
    int saat = 0;
    for (const EkDersTuru& t : k.Turler) {
      mvx::test::Fikstur(bordro()).execute(QStringLiteral("INSERT INTO Ekders_Detaylari (Per_Ay, Per_Sira_No, Kodu, SaatToplami, "
                                      "SaatUcreti, UcretToplami) VALUES (1, ?, ?, 2, ?, ?)"),
                       {no, t.Kodu, 100 + t.Kodu, 2 * (100 + t.Kodu)});
      saat += 2;
    }
    EkDersSonucu r;
    r.PersonelTuru = 2;
    r.SaatToplami = saat;
    r.UcretToplami = Para(1000);
    r.TahakkukToplami = Para(1200);
    r.KesintiToplami = Para(300);
    r.NetTutar = Para(900);
    r.SGK_Gunu = 30;
    const mvx::test::FiksturKapsami fikstur(bordro());
    EkdersHesabiYaz(bordro(), 1, no, r);
  }
};

TEST_F(EkDersBordrosuStandartTurlerTest, EveryShippedKindsHeadingReadableAndApart) {
  sonucYaz(1, s("AYŞE"), s("ÖZTÜRK"));
  sonucYaz(2, s("ŞÜKRÜ"), s("GÜNEŞ"));
  EkDersBordroSecimi b;
  b.Kurulum = EkDersAyiniYukle(durum().donem, 1);
  ASSERT_EQ(b.Kurulum.Turler.size(), 21u) << "the shipped standard kinds";
  b.Kisiler = BordroKisileri(bordro(), 1, 1, {2, 12});
  b.Db = bordro();
  b.Yil = 2025;
  b.AktifAy = 1;
  b.KurumAdi = s("ATATÜRK İLKOKULU");
  b.ListeTarihi = QDate(2025, 1, 31);
  // An officer's own short name run together, in place of the 17th.
  b.Kurulum.Turler[16].KisaTanimi = s("Sın.Gr.Yrd.Eng.Gözet");
  // 21 kinds in use: the layout with a column for each is the 32 kinds' one.
  EXPECT_EQ(VarsayilanDuzen(21), BordroDuzeni::OtuzIkiEkDers);
  EXPECT_EQ(VarsayilanDuzen(18), BordroDuzeni::OnSekizEkDers);
  EXPECT_EQ(VarsayilanDuzen(6), BordroDuzeni::AltiEkDers);
  auto r = BordroRaporu(BordroDuzeni::OnSekizEkDers, b);
  r->run();
  mvx::test::BelgeyiDenetle(*r, rpt::A4, 6);
  const rpt::Page& p = r->document().page(0);
  // Each of the first 17 columns carries its kind's short name, whole (a name run together breaks
  // after one of its dots), and under it that kind's rate and hours: kind k at 100 + k per hour.
  for (int i = 1; i <= 17; ++i) {
    const EkDersTuru& t = b.Kurulum.Turler[std::size_t(i - 1)];
    QString baslik = p.text(QStringLiteral("EKD_B_%1").arg(i));
    EXPECT_EQ(baslik.remove(u'\n'), t.KisaTanimi) << i;
    EXPECT_EQ(p.text(QStringLiteral("EKD_U_%1").arg(i)), QStringLiteral("%1,00").arg(100 + t.Kodu)) << i;
    EXPECT_EQ(p.text(QStringLiteral("EKD_S_%1").arg(i)), QStringLiteral("2")) << i;
    // The rate and the hours lie under the heading's box.
    const rpt::Item* bas = nullptr;
    const rpt::Item* ucret = nullptr;
    for (const rpt::Item& it : p.items) {
      if (it.name == QStringLiteral("EKD_B_%1").arg(i)) bas = &it;
      if (!ucret && it.name == QStringLiteral("EKD_U_%1").arg(i)) ucret = &it;
    }
    ASSERT_TRUE(bas && ucret) << i;
    EXPECT_GE(ucret->asText()->rect.left(), bas->asText()->rect.left()) << i;
    EXPECT_LE(ucret->asText()->rect.right(), bas->asText()->rect.right()) << i;
  }
  EXPECT_EQ(p.text(QStringLiteral("EKD_B_7")).count(u'\n'), 0) << "a name with a blank wraps by itself";
  EXPECT_TRUE(p.text(QStringLiteral("EKD_B_17")).contains(QStringLiteral(".\n"))) << "broken after a dot";
  // The 18th column holds kinds 18 to 21, which have no column of their own: headed "Diğer", no
  // rate, their hours together (4 × 2); the kinds' title names them.
  EXPECT_EQ(p.text(QStringLiteral("EKD_B_18")), "Diğer");
  EXPECT_EQ(p.text(QStringLiteral("EKD_U_18")), "");
  EXPECT_EQ(p.text(QStringLiteral("EKD_S_18")), "8");
  const QString baslik = p.text(QStringLiteral("LblEkDersBilgileri"));
  for (int i = 18; i <= 21; ++i)
    EXPECT_TRUE(baslik.simplified().contains(b.Kurulum.Turler[std::size_t(i - 1)].KisaTanimi.simplified()))
        << i << " " << baslik.toStdString();
  // The columns add up to what is paid: each person's 42 hours, 84 in the footer.
  int satirToplami = 0, altToplam = 0;
  for (int i = 1; i <= 18; ++i) {
    satirToplami += p.text(QStringLiteral("EKD_S_%1").arg(i)).toInt();
    altToplam += p.text(QStringLiteral("EKD_T_%1").arg(i)).toInt();
  }
  EXPECT_EQ(satirToplami, 42);
  EXPECT_EQ(p.text(QStringLiteral("lblTopSaat")), QStringLiteral("42"));
  EXPECT_EQ(altToplam, 84);
  EXPECT_EQ(p.text(QStringLiteral("EKD_T_18")), QStringLiteral("16"));
  EXPECT_EQ(p.text(QStringLiteral("lblTopSaatT")), QStringLiteral("84"));
}

// The six- and the 32-kind layouts with the shipped kinds: a name run together breaks after a dot,
// so no heading prints past its box or over its neighbour, and no text prints under 6 points.
TEST_F(EkDersBordrosuStandartTurlerTest, TheOtherLayoutsHeadingsStayInTheirBoxes) {
  sonucYaz(1, s("AYŞE"), s("ÖZTÜRK"));
  EkDersBordroSecimi b;
  b.Kurulum = EkDersAyiniYukle(durum().donem, 1);
  b.Kisiler = BordroKisileri(bordro(), 1, 1, {2, 12});
  b.Db = bordro();
  b.Yil = 2025;
  b.AktifAy = 1;
  b.KurumAdi = s("ATATÜRK İLKOKULU");
  b.ListeTarihi = QDate(2025, 1, 31);
  {
    auto r = BordroRaporu(BordroDuzeni::OtuzIkiEkDers, b);
    r->run();
    mvx::test::BelgeyiDenetle(*r, rpt::A4, 6);
    const rpt::Page& p = r->document().page(0);
    for (int i = 1; i <= 21; ++i)
      EXPECT_EQ(p.text(QStringLiteral("EKD_S_%1").arg(i)), QStringLiteral("2")) << "kind " << i << " has its hours";
  }
  for (const BordroDuzeni d : {BordroDuzeni::AltiEkDers, BordroDuzeni::AltiEkDersUcretli}) {
    auto r = BordroRaporu(d, b);
    r->run();
    mvx::test::BelgeyiDenetle(*r, rpt::A4, 6);
    const rpt::Page& p = r->document().page(0);
    QString baslik = p.text(QStringLiteral("lblEkDersAdi5"));
    EXPECT_TRUE(baslik.contains(QStringLiteral(".\n"))) << baslik.toStdString();
    EXPECT_EQ(baslik.remove(u'\n'), s("Ekders Y.Geç.Gör.Gün"));
  }
}

}  // namespace
