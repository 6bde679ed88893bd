// The yearly pension payroll: who is listed, the four rows by month from every source (each in its
// own calendar month), page groups of five or six, running totals carried to the next page, the
// month of a difference period, persons handed over without a row, sources that cannot be read.
#include "support/Fikstur.h"
#include "ListelerVerisi.h"

#include <gtest/gtest.h>

#include "common/durum/Durum.h"
#include "lists/ArYillikEmeklilikBordrosu.h"
#include "lists/ListeKaynaklari.h"
#include "lists/YillikEmekliBordrosu.h"
#include "payrolls/BordroOrtak.h"
#include "payrolls/SonucSatiri.h"
#include "platform/report/Export.h"
#include "platform/report/Report.h"
#include "support/BelgeDenetimi.h"
#include "support/TestDonemi.h"
#include "support/UzunMetinler.h"
#include "platform/report/LayoutCheck.h"

namespace yillikemeklibordrosu_testleri {

using namespace listelertest;
using namespace YillikEmekli;

class YillikEmekliTesti : public ListelerTesti {
 protected:
  void maas(int no, int ay, QVariantMap v, const QString& tablo = QStringLiteral("Personel_Aylik_Hesap")) {
    v.insert(QStringLiteral("Per_GELIRLERTOPLAMI"), para("1000.00"));
    sonucEkle(no, ay, v, tablo);
  }
  // Person 1 with every source of January to March; person 2 with an entry increase in January.
  void ornekKisiler() {
    farkTanimi(2, 1, QStringLiteral("Şubat farkı"));
    kisiEkle(1, QStringLiteral("AYŞE"), QStringLiteral("DEMİR"), 0,
             {{"Per_Emekli_Sicil_No", QStringLiteral("12345")}, {"Per_KidemYili", 12}, {"Per_Muktesep_Derece", 3},
              {"Per_Muktesep_Kademe", 2}, {"Per_Muktesep_EkGos", 1600}, {"Per_OgrenimDurumu", QStringLiteral("Lisans")}});
    kisiEkle(2, QStringLiteral("MEHMET"), QStringLiteral("ÇELİK"));
    maas(1, 1, {{"Per_EmekliKesenekDevlet", para("100.00")}, {"Per_EmekliKesenekPersonel", para("80.00")},
                {"Per_GirisArtisi", para("10.00")}, {"Per_AskerlikBorcu", para("5.00")}});
    maas(1, 2, {{"Per_EmekliKesenekDevlet", para("100.00")}, {"Per_EmekliKesenekPersonel", para("80.00")}});
    maas(1, 2, {{"Per_EmekliKesenekDevlet", para("50.00")}, {"Per_EmekliKesenekPersonel", para("40.00")}},
         QStringLiteral("Personel_Kistel"));
    maas(1, 13, {{"Per_EmekliKesenekDevlet", para("12.00")}, {"Per_EmekliKesenekPersonel", para("9.60")}});
    maas(1, 3, {{"Per_EmekliKesenekDevlet", para("100.00")}, {"Per_EmekliKesenekPersonel", para("80.00")},
                {"Per_SilahKesintisi", para("3.00")}, {"Per_Tutar", para("3000.00")},
                {"Per_TazminatMatrahi_Devlet", para("500.00")}, {"Per_EkTutar", para("250.00")},
                {"Per_KidemAylik", para("100.00")}, {"Per_Emekli_Matrah", para("500.00")}});
    terfiEkle(1, {{"Per_Emeklilik_15", para("10.00")}, {"Per_Emeklilik_20", para("20.00")}, {"Per_Artis_100_1", para("5.00")}});
    maas(2, 1, {{"Per_GirisArtisi", para("7.50")}});
  }
  std::unique_ptr<rpt::Report> calistir(YillikEmekliListesi& l) { return l.calistir(ilerleme); }
  static QStringList nolar(const YillikEmekliListesi& l) {
    QStringList n;
    for (int r = 1; r <= l.bilgi().maxRows(); ++r) n << l.bilgi().text(r, YillikEmekliListesi::bNo);
    return n;
  }
  static QStringList gruplar(const YillikEmekliListesi& l) {
    QStringList n;
    for (int r = 1; r <= l.bilgi().maxRows(); ++r) n << l.bilgi().text(r, YillikEmekliListesi::bGrup);
    return n;
  }
};

TEST_F(YillikEmekliTesti, EveryMonthShowsItsSourcesAndTheTotalsAddUp) {
  ornekKisiler();
  YillikEmekliListesi liste(durum().donem);
  liste.personelYukle();
  liste.secenekler().kaynak.farkNolari = {1};
  auto rapor = calistir(liste);
  ASSERT_TRUE(rapor);
  const rpt::Page& s = rapor->document().page(0);
  // January: the state's 100 + 10 entry increase, the person's 80 + 10, the military debt 5.
  // February: 100 + 50 (partial) + 12 (period 1 of February); 80 + 40 + 9,60.
  // March: 100 + 20 (promotion, state) + 5 (increase); 80 + 10 (promotion, person) + 5; penalty 3.
  EXPECT_EQ(metinler(s, QStringLiteral("TxtKarsiliklar1")), (QStringList{"110,00", "7,50"}));
  EXPECT_EQ(metinler(s, QStringLiteral("TxtGirisArtis1")), (QStringList{"90,00", "7,50"}));
  EXPECT_EQ(s.text(QStringLiteral("TxtKarsiliklar2")), QStringLiteral("162,00"));
  EXPECT_EQ(s.text(QStringLiteral("TxtGirisArtis2")), QStringLiteral("129,60"));
  EXPECT_EQ(s.text(QStringLiteral("TxtKarsiliklar3")), QStringLiteral("125,00"));
  EXPECT_EQ(s.text(QStringLiteral("TxtGirisArtis3")), QStringLiteral("95,00"));
  EXPECT_EQ(s.text(QStringLiteral("TxtHizmetBorcu1")), QStringLiteral("5,00"));
  EXPECT_EQ(s.text(QStringLiteral("TxtCezaBorcu3")), QStringLiteral("3,00"));
  EXPECT_TRUE(metinler(s, QStringLiteral("TxtKarsiliklar4")).isEmpty()) << "months after March print empty";
  EXPECT_EQ(metinler(s, QStringLiteral("TxtGirisArtis13")), (QStringList{"314,60", "7,50"}));
  EXPECT_EQ(metinler(s, QStringLiteral("TxtKarsiliklar13")), (QStringList{"397,00", "7,50"}));
  // The base the contributions were taken on (20 % of it the state's 100, 16 % the person's 80), not
  // the salary's parts.
  EXPECT_EQ(s.text(QStringLiteral("Field5")), QStringLiteral("Emek.Kes.Esas Aylık Tutar: 500,00"));
  EXPECT_EQ(s.text(QStringLiteral("Field2")), QStringLiteral("Emekli Sicil No: 12345"));
  EXPECT_EQ(s.text(QStringLiteral("Field4")), QStringLiteral("Görev Ünvanı: Öğretmen     Hizmet Yılı: 12"));
  EXPECT_EQ(s.text(QStringLiteral("Field8")), QStringLiteral("Derece: 3  Kademe: 2  Ek Gösterge: 1600"));
  // The footer: January 90 + 110 + 5 + 7,50 + 7,50 = 220; February 291,60; March 223; the year 734,60.
  EXPECT_EQ(s.text(QStringLiteral("TxtGenelTop1")), QStringLiteral("220,00"));
  EXPECT_EQ(s.text(QStringLiteral("TxtGenelTop2")), QStringLiteral("291,60"));
  EXPECT_EQ(s.text(QStringLiteral("TxtGenelTop3")), QStringLiteral("223,00"));
  EXPECT_EQ(s.text(QStringLiteral("TxtGenelTop13")), QStringLiteral("734,60"));
  // The printed cells add up to the printed totals.
  for (int m = 1; m <= 13; ++m) {
    Para t;
    for (const char* satir : {"TxtGirisArtis", "TxtKarsiliklar", "TxtHizmetBorcu", "TxtCezaBorcu"})
      t += toplami(s, QLatin1String(satir) + QString::number(m));
    EXPECT_EQ(tutarOku(s.text(QStringLiteral("TxtGenelTop%1").arg(m))), t) << m;
  }
  EXPECT_TRUE(altinDosya(rapor->document(), QStringLiteral("ArYillikEmeklilikBordrosuA4")).ok)
      << altinDosya(rapor->document(), QStringLiteral("ArYillikEmeklilikBordrosuA4")).message.toStdString();
}

// A teacher whose retirement additional indicator comes from the duty's allowances (1600), his
// own box 0: the block prints the retirement grade and indicator the month's result was
// calculated with, as the payrolls do.
TEST_F(YillikEmekliTesti, TheRetirementGradeIsTheOneTheMonthWasPaidWith) {
  ornekKisiler();
  mvx::test::Fikstur(bordro()).execute(QStringLiteral("UPDATE Personel_Genel SET Per_Muktesep_EkGos = 0 WHERE Per_Sira_No = 1"));
  mvx::test::Fikstur(bordro()).execute(QStringLiteral("UPDATE Personel_Aylik_Hesap SET Per_FiiliEkGosterge = 1600, Per_EmekliDerece = 2, "
                                  "Per_EmekliKademe = 1, Per_EmekliGosterge = 1215, Per_EmekliEkGosterge = 1600 "
                                  "WHERE Per_Sira_No = 1 AND Per_Ay = 3"));
  YillikEmekliListesi liste(durum().donem);
  liste.personelYukle();
  auto rapor = calistir(liste);
  ASSERT_TRUE(rapor);
  EXPECT_EQ(rapor->document().page(0).text(QStringLiteral("Field8")),
            QStringLiteral("Derece: 2  Kademe: 1  Ek Gösterge: 1600"));
}

// The salary and partial-month rows are read once for the sums and the grades of every person:
// each block prints the sums worked by hand and the grades the person's own reads find (the
// latest month paid, named when another month was paid at other grades).
TEST_F(YillikEmekliTesti, RowsReadOnceGiveEachPersonHisOwnSumsAndGrades) {
  farkTanimi(2, 1, QStringLiteral("Şubat farkı"));
  // A row's grades: the retirement grade, step and additional indicator, the indicators written.
  const auto derece = [](QVariant emekliDerece, int kademe, int ek) {
    return QVariantMap{{"Per_FiiliDerece", emekliDerece}, {"Per_FiiliKademe", kademe}, {"Per_FiiliGosterge", 1100},
                       {"Per_FiiliEkGosterge", ek}, {"Per_EmekliDerece", emekliDerece}, {"Per_EmekliKademe", kademe},
                       {"Per_EmekliGosterge", 1100}, {"Per_EmekliEkGosterge", ek}};
  };
  const auto tutarli = [](QVariantMap v, const char* devlet, const char* kisi, const char* matrah = "0") {
    v.insert(QStringLiteral("Per_EmekliKesenekDevlet"), para(devlet));
    v.insert(QStringLiteral("Per_EmekliKesenekPersonel"), para(kisi));
    v.insert(QStringLiteral("Per_Emekli_Matrah"), para(matrah));
    return v;
  };
  const QString kistel = QStringLiteral("Personel_Kistel");
  struct Ornek {
    const char* ne;
    int no;
    std::array<const char*, 3> devlet, kisi;  // January to March, as printed
    const char* esas;                          // the base of March ("" without a salary row)
    const char* derece;                        // the grade line
  };
  const Ornek ornekler[] = {
      // Salary rows of every month; March's lacks the retirement grade (the record's 3 stands) and
      // is paid at step 3, February at 3/2.
      {"a full salary month", 1, {"100,00", "100,00", "100,00"}, {"80,00", "80,00", "80,00"}, "500,00",
       "Derece: 3  Kademe: 3  Ek Gösterge: 1600 (MART)"},
      // January's salary at 4/1, February a partial month alone at 4/2.
      {"a partial month", 2, {"100,00", "50,00", ""}, {"80,00", "40,00", ""}, "",
       "Derece: 4  Kademe: 2  Ek Gösterge: 3600 (ŞUBAT)"},
      // January's salary at 5/1, February paid in difference period 1 alone at 5/2.
      {"a difference period", 3, {"100,00", "12,00", ""}, {"80,00", "9,60", ""}, "",
       "Derece: 5  Kademe: 2  Ek Gösterge: 0 (ŞUBAT)"},
      // March's salary row has no indicators: its grade 9/9 is no grade paid; January's 6/1 stands,
      // and March's amounts and base count.
      {"a row without indicators", 4, {"100,00", "", "100,00"}, {"80,00", "", "80,00"}, "600,00",
       "Derece: 6  Kademe: 1  Ek Gösterge: 0"},
      // March paid in a salary row at 7/1 and a partial-month row at 8/2: both sums count, the
      // salary row's grades and base stand.
      {"two rows in one month", 5, {"", "", "150,00"}, {"", "", "120,00"}, "700,00",
       "Derece: 7  Kademe: 1  Ek Gösterge: 0"},
  };
  for (const Ornek& d : ornekler)
    kisiEkle(d.no, QStringLiteral("KİŞİ%1").arg(d.no), QStringLiteral("SOYAD"), 0,
             {{"Per_Muktesep_Derece", 3}, {"Per_Muktesep_Kademe", 1}, {"Per_Muktesep_EkGos", 1600}});
  maas(1, 1, tutarli(derece(3, 2, 1600), "100.00", "80.00"));
  maas(1, 2, tutarli(derece(3, 2, 1600), "100.00", "80.00"));
  maas(1, 3, tutarli(derece(QVariant(), 3, 1600), "100.00", "80.00", "500.00"));
  maas(2, 1, tutarli(derece(4, 1, 3600), "100.00", "80.00"));
  maas(2, 2, tutarli(derece(4, 2, 3600), "50.00", "40.00"), kistel);
  maas(3, 1, tutarli(derece(5, 1, 0), "100.00", "80.00"));
  maas(3, 13, tutarli(derece(5, 2, 0), "12.00", "9.60"));
  maas(4, 1, tutarli(derece(6, 1, 0), "100.00", "80.00"));
  maas(4, 3, tutarli({{"Per_EmekliDerece", 9}, {"Per_EmekliKademe", 9}}, "100.00", "80.00", "600.00"));
  maas(5, 3, tutarli(derece(7, 1, 0), "100.00", "80.00", "700.00"));
  maas(5, 3, tutarli(derece(8, 2, 0), "50.00", "40.00", "9999.00"), kistel);

  YillikEmekliListesi liste(durum().donem);
  liste.personelYukle();
  liste.secenekler().kaynak.farkNolari = {1};
  auto rapor = calistir(liste);
  ASSERT_TRUE(rapor);
  ASSERT_EQ(nolar(liste), (QStringList{"1", "2", "3", "4", "5"}));
  const auto yazili = [](const Para& p) { return p.isZero() ? QString() : Listeler::TutarMetni(p); };
  for (size_t i = 0; i < std::size(ornekler); ++i) {
    const Ornek& d = ornekler[i];
    const Blok& b = liste.bloklar()[i];
    for (size_t m = 0; m < 3; ++m) {
      EXPECT_EQ(yazili(b.devlet[m]), QString::fromUtf8(d.devlet[m])) << d.ne << ", month " << m + 1;
      EXPECT_EQ(yazili(b.kisi[m]), QString::fromUtf8(d.kisi[m])) << d.ne << ", month " << m + 1;
    }
    EXPECT_EQ(b.bilgi[3], *d.esas ? QStringLiteral("Emek.Kes.Esas Aylık Tutar: ") + QString::fromUtf8(d.esas) : QString())
        << d.ne;
    EXPECT_EQ(b.bilgi[6], QString::fromUtf8(d.derece)) << d.ne;
    // The same grades as the person's own reads, one query per month, with the record's columns
    // the block reads.
    const std::optional<SonucSatiri> kayit = SonucSatiriBul(
        bordro(),
        QStringLiteral("SELECT Per_Sira_No, Per_Muktesep_Derece, Per_Muktesep_Kademe, Per_Muktesep_EkGos "
                       "FROM Personel_Genel WHERE Per_Ay = ? AND Per_Sira_No = ?"),
        {kAy, d.no});
    ASSERT_TRUE(kayit) << d.ne;
    const Bordrolar::SonAyGostergeleri kendi =
        Bordrolar::SonAyinGostergeleri(bordro(), *kayit, d.no, kAy, true, true, {{13, 2}});
    QString satir = QStringLiteral("Derece: ") + kendi.g.emekliDerece.leftJustified(2, u' ') +
                    QStringLiteral(" Kademe: ") + kendi.g.emekliKademe.leftJustified(2, u' ') +
                    QStringLiteral(" Ek Gösterge: ") + kendi.g.emekliEkGosterge;
    if (!kendi.ayAdi.isEmpty()) satir += QStringLiteral(" (") + kendi.ayAdi + u')';
    EXPECT_EQ(b.bilgi[6], satir) << d.ne;
  }
  // The printed cells add up to the printed totals.
  const rpt::Page& s = rapor->document().page(0);
  for (int m : {1, 2, 3, 13}) {
    Para t;
    for (const char* satir : {"TxtGirisArtis", "TxtKarsiliklar", "TxtHizmetBorcu", "TxtCezaBorcu"})
      t += toplami(s, QLatin1String(satir) + QString::number(m));
    EXPECT_EQ(tutarOku(s.text(QStringLiteral("TxtGenelTop%1").arg(m))), t) << m;
  }
  // March: 100 + 100 + 150; the year 300 + 150 + 112 + 200 + 150.
  EXPECT_EQ(toplami(s, QStringLiteral("TxtKarsiliklar3")), tl("350.00"));
  EXPECT_EQ(toplami(s, QStringLiteral("TxtKarsiliklar13")), tl("912.00"));
}

TEST_F(YillikEmekliTesti, WhoIsListed) {
  ornekKisiler();
  // 3: an amount only after the active month. 4: the first promotion row of the year is all zero.
  // 5: a promotion of the year before. 6: a difference period not chosen.
  for (int n = 3; n <= 6; ++n) kisiEkle(n, QStringLiteral("KİŞİ%1").arg(n), QStringLiteral("SOYAD"));
  maas(3, 4, {{"Per_EmekliKesenekDevlet", para("100.00")}});
  terfiEkle(4, {{"Per_Emeklilik_15", para("0")}});
  terfiEkle(4, {{"Per_Emeklilik_15", para("10.00")}}, 2);
  terfiEkle(5, {{"Per_Emeklilik_15", para("10.00")}, {"Per_Yil", QStringLiteral("2025")}});
  farkTanimi(1, 2, QStringLiteral("Ocak farkı"));
  maas(6, 14, {{"Per_EmekliKesenekDevlet", para("1.00")}});
  YillikEmekliListesi liste(durum().donem);
  liste.personelYukle();
  liste.secenekler().kaynak.farkNolari = {1};
  calistir(liste);
  EXPECT_EQ(nolar(liste), (QStringList{"1", "2"}));
  liste.secenekler().kaynak.farkNolari = {1, 2};
  calistir(liste);
  EXPECT_EQ(nolar(liste), (QStringList{"1", "2", "6"}));
  EXPECT_TRUE(liste.uyarilar().isEmpty()) << liste.uyarilar().join(u'\n').toStdString();
}

TEST_F(YillikEmekliTesti, IndependentContributionsAlone) {
  ornekKisiler();
  mvx::test::tabloyaSatirEkle(bordro(), QStringLiteral("Personel_EmekliKesintileri"),
                              {{"Per_Sira_No", 2}, {"Per_Devlet1", para("40.00")}, {"Per_Personel1", para("30.00")},
                               {"Per_Askerlik2", para("2.00")}, {"Per_Ceza3", para("1.50")}, {"Per_Matrah3", para("2500.00")}});
  YillikEmekliListesi liste(durum().donem);
  liste.personelYukle();
  liste.secenekler().bagimsiz = true;
  auto rapor = calistir(liste);
  // Person 1 has pay results but no independent row: not listed.
  EXPECT_EQ(nolar(liste), QStringList{"2"});
  const rpt::Page& s = rapor->document().page(0);
  EXPECT_EQ(s.text(QStringLiteral("TxtKarsiliklar1")), QStringLiteral("40,00"));
  EXPECT_EQ(s.text(QStringLiteral("TxtGirisArtis1")), QStringLiteral("30,00"));
  EXPECT_EQ(s.text(QStringLiteral("TxtHizmetBorcu2")), QStringLiteral("2,00"));
  EXPECT_EQ(s.text(QStringLiteral("TxtCezaBorcu3")), QStringLiteral("1,50"));
  EXPECT_EQ(s.text(QStringLiteral("Field5")), QStringLiteral("Emek.Kes.Esas Aylık Tutar: 2.500,00"));
}

TEST_F(YillikEmekliTesti, GroupsOfFiveOnA4AndSixOnTheWideForm) {
  for (int n = 1; n <= 11; ++n) {
    kisiEkle(n, QStringLiteral("KİŞİ%1").arg(n), QStringLiteral("SOYAD"));
    maas(n, 1, {{"Per_EmekliKesenekDevlet", QVariant::fromValue(tl("10.00") * n)}});
  }
  YillikEmekliListesi liste(durum().donem);
  liste.personelYukle();
  auto a4 = calistir(liste);
  EXPECT_EQ(gruplar(liste), (QStringList{"1", "1", "1", "1", "1", "2", "2", "2", "2", "2", "3"}));
  ASSERT_EQ(a4->document().count(), 3);
  // Page 1 carries nothing; page 2 carries the first group's totals: 10 x (1 + ... + 5) = 150.
  EXPECT_TRUE(metinler(a4->document().page(0), QStringLiteral("TxtNakliYekun1")).isEmpty());
  EXPECT_EQ(a4->document().page(1).text(QStringLiteral("TxtNakliYekun1")),
            a4->document().page(0).text(QStringLiteral("TxtGenelTop1")));
  EXPECT_EQ(a4->document().page(1).text(QStringLiteral("TxtNakliYekun1")), QStringLiteral("150,00"));
  EXPECT_EQ(a4->document().page(2).text(QStringLiteral("TxtGenelTop13")), QStringLiteral("660,00"));
  EXPECT_EQ(a4->document().page(0).paperSize, rpt::A4);
  EXPECT_EQ(a4->document().page(0).orientation, rpt::Orientation::Landscape);

  liste.secenekler().a4 = false;
  auto genis = calistir(liste);
  EXPECT_EQ(gruplar(liste), (QStringList{"1", "1", "1", "1", "1", "1", "2", "2", "2", "2", "2"}));
  ASSERT_EQ(genis->document().count(), 2);
  EXPECT_EQ(genis->name(), QStringLiteral("ArYillikEmeklilikBordrosu"));
  EXPECT_EQ(genis->document().page(0).size, QSize(20242, 15989));
  // The PDF keeps the wide form: 20242 x 15989 twips are 1012 x 799 points.
  const QString pdf = yol(QStringLiteral("genis.pdf"));
  ASSERT_TRUE(rpt::exportPdf(genis->document(), pdf));
  EXPECT_TRUE(popplerCiktisi(QStringLiteral("pdfinfo"), {pdf}).contains(QStringLiteral("1012 x 799 pts")));
  EXPECT_TRUE(altinDosya(genis->document(), QStringLiteral("ArYillikEmeklilikBordrosu")).ok)
      << altinDosya(genis->document(), QStringLiteral("ArYillikEmeklilikBordrosu")).message.toStdString();
}

TEST_F(YillikEmekliTesti, ADifferencePeriodListsUpToItsCalendarMonth) {
  ornekKisiler();
  mvx::test::testDonemi().Ay = 13;  // period 1 belongs to February
  kisiEkle(1, QStringLiteral("AYŞE"), QStringLiteral("DEMİR"), 0, {}, 13);
  // The details come from the person's row of February.
  kisiEkle(1, QStringLiteral("AYŞE"), QStringLiteral("DEMİR"), 0, {}, 2);
  YillikEmekliListesi liste(durum().donem);
  liste.personelYukle();
  EXPECT_EQ(liste.bordroAyi(), 2);
  liste.secenekler().kaynak.farkNolari = {1};
  auto rapor = calistir(liste);
  ASSERT_TRUE(rapor);
  const rpt::Page& s = rapor->document().page(0);
  EXPECT_EQ(s.text(QStringLiteral("TxtKarsiliklar2")), QStringLiteral("162,00"));
  EXPECT_TRUE(metinler(s, QStringLiteral("TxtKarsiliklar3")).isEmpty());

  mvx::test::testDonemi().Ay = 15;  // period 3 has no definition
  YillikEmekliListesi tanimsiz(durum().donem);
  EXPECT_EQ(tanimsiz.denetle(), kAyMesaji);
}

// December of a year at the highest pay: the longest real name (31 capitals) and institution's name
// (40), the duty title as long as the block keeps it, a five-digit share every month; the person's
// year is a seven-digit amount. Every text and figure whole at 6 points at the least on A4, and the
// rows add up to the totals.
TEST_F(YillikEmekliTesti, TheLongestFiguresOfAYearPrintWholeAtSixPoints) {
  mvx::test::testDonemi().Ay = 12;
  mvx::test::testDonemi().KurumAdi = mvx::test::EnUzunKurumAdi();
  kisiEkle(1, mvx::test::EnUzunAd(), mvx::test::EnUzunSoyad(), 0,
           {{"Per_Emekli_Sicil_No", QStringLiteral("12345678901")}, {"Per_KidemYili", 29}, {"Per_Muktesep_Derece", 1},
            {"Per_Muktesep_Kademe", 4}, {"Per_Muktesep_EkGos", 3600}, {"Per_Gorev", QStringLiteral("Müdür Yardımcısı")},
            {"Per_OgrenimDurumu", QStringLiteral("Doktora")}},
           12);
  for (int m = 1; m <= 12; ++m)
    maas(1, m, {{"Per_EmekliKesenekDevlet", para("98765.43")}, {"Per_EmekliKesenekPersonel", para("79012.34")},
                {"Per_AskerlikBorcu", para("12345.67")}, {"Per_SilahKesintisi", para("9876.54")}});
  YillikEmekliListesi liste(durum().donem);
  liste.personelYukle();
  auto rapor = calistir(liste);
  ASSERT_TRUE(rapor);
  mvx::test::BelgeyiDenetle(*rapor, rpt::A4, 6);
  const rpt::Page& s = rapor->document().page(0);
  EXPECT_EQ(s.text(QStringLiteral("Field3")), QStringLiteral("Adı Soyadı: ") + mvx::test::EnUzunAdSoyad());
  EXPECT_EQ(s.text(QStringLiteral("TxtKurumAdi")), mvx::test::EnUzunKurumAdi());
  EXPECT_EQ(rpt::textsOverprinting(rapor->document()), QStringList());
  // The title as far as the block keeps it, set apart from the years.
  EXPECT_EQ(s.text(QStringLiteral("Field4")), QStringLiteral("Görev Ünvanı: Müdür Yardımc Hizmet Yılı: 29"));
  EXPECT_EQ(s.text(QStringLiteral("TxtKarsiliklar12")), QStringLiteral("98.765,43"));
  // 12 x 98.765,43; 12 x (98.765,43 + 79.012,34 + 12.345,67 + 9.876,54) = 12 x 199.999,98.
  EXPECT_EQ(s.text(QStringLiteral("TxtKarsiliklar13")), QStringLiteral("1.185.185,16"));
  EXPECT_EQ(s.text(QStringLiteral("TxtGenelTop12")), QStringLiteral("199.999,98"));
  EXPECT_EQ(s.text(QStringLiteral("TxtGenelTop13")), QStringLiteral("2.399.999,76"));
  Para yil;
  for (const char* satir : {"TxtGirisArtis13", "TxtKarsiliklar13", "TxtHizmetBorcu13", "TxtCezaBorcu13"})
    yil += tutarOku(s.text(QLatin1String(satir)));
  EXPECT_EQ(tutarOku(s.text(QStringLiteral("TxtGenelTop13"))), yil);
}

TEST_F(YillikEmekliTesti, HandedOverPersonsWithoutARowAndUnreadableSourcesAreNamed) {
  ornekKisiler();
  // Person 9 has no personnel row of March.
  maas(9, 1, {{"Per_EmekliKesenekDevlet", para("1.00")}});
  // The partial-month table cannot be read.
  mvx::test::Fikstur(bordro()).execute(QStringLiteral("ALTER TABLE Personel_Kistel RENAME TO Personel_Kistel_Eski"));
  bordro().execute(QStringLiteral("CREATE TABLE Personel_Kistel (Per_Sira_No LONG)"));
  YillikEmekliListesi liste(durum().donem);
  liste.kisileriAl(Numaralama::ListeYuklemesi::ayin(bordro(), durum().AktifAy),
                   {{"1", "AYŞE DEMİR", ""}, {"9", "YOK KİŞİ", ""}, {"2", "MEHMET ÇELİK", ""}});
  auto rapor = calistir(liste);
  ASSERT_TRUE(rapor);
  EXPECT_EQ(nolar(liste), (QStringList{"1", "2"}));
  ASSERT_EQ(liste.uyarilar().size(), 2);
  EXPECT_TRUE(liste.uyarilar()[0].startsWith(QStringLiteral("Personel_Kistel: ")));
  EXPECT_EQ(liste.uyarilar()[1], QStringLiteral("9 - YOK KİŞİ: MART ayında personel kaydı yok, listeye alınmadı."));
}

}  // namespace yillikemeklibordrosu_testleri
