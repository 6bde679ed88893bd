// The cadre and monthly report: the month cells of the included pay runs, the difference periods
// in their calendar month, the totals per page, the refused difference period, the printed page.

#include "support/Fikstur.h"
#include <QListWidget>

#include "TopluOrtami.h"
#include "bulk/KadroAylikRaporu.h"
#include "bulk/ekran/TopluListeFormlari.h"
#include "platform/ui/TestDriver.h"
#include "platform/report/Golden.h"
#include "support/BelgeDenetimi.h"
#include "support/HataMesaji.h"
#include "deductions/ekran/MaasSecenekKutulari.h"
#include "support/TestDonemi.h"
#include "support/UzunMetinler.h"

namespace mvx::test {
namespace {

namespace KR = KadroAylikRaporu;

// Checks the report against rows written straight into the payroll database, at three levels. Some
// tests ask SayfalariHazirla for one person's field texts through sayfa(), others run KadroListesi
// and read the printed document, and the last drives the screen form. SetUp gives two persons
// months 1 to 3 and person 1 a single row for each other pay run, so a figure that moves can be
// traced to one run. Many expected cells, totals and the golden page derive from these amounts and
// change with them.
class KadroAylikRaporuTest : public TopluOrtami {
 protected:
  void SetUp() override {
    TopluOrtami::SetUp();
    for (int no : {1, 2})
      for (int ay = 1; ay <= 3; ++ay) {
        // The two persons differ just where the page has to choose: person 1 has a disability
        // degree, a Mebsis number and an appointment status; person 2 has degree 0, a blank Mebsis
        // number and a retirement status. Kademe and gosterge follow the month, so a cell filled
        // from the wrong month shows.
        tabloyaSatirEkle(bordro(), "Personel_Genel",
                         {{"Per_Sira_No", no}, {"Per_Ay", ay}, {"Per_Ad", QString("AD%1").arg(no)}, {"Per_Soyad", "SOYAD"},
                          {"Per_Gorev", "ÖĞRETMEN"}, {"Per_Derece", 3}, {"Per_Kademe", ay}, {"Per_Gosterge", 1000 + ay},
                          {"Per_EkGosterge", 0}, {"Per_MedeniHal", "Evli"}, {"Per_CocukSayisi", 2},
                          {"Per_CocukSayisi_0_6", 1}, {"Per_CocukSayisi_7_18", 1},
                          {"Per_Sakatlik_Derece", no == 1 ? "2" : "0"}, {"Per_Mebsis_No", no == 1 ? "M-1" : ""},
                          {"Per_Kurulus_Sicil_No", "K-9"}, {"Per_Kadro_Durumu", no == 2 ? "02-Emeklilik" : "01-Atama"},
                          {"Per_Islem_Tarihi", QDate(kYil, 3, 20)}});
        // A month's pay cell is Per_Tutar plus the contract amount: 10.500 for person 1 and 20.500
        // for person 2.
        tabloyaSatirEkle(bordro(), "Personel_Aylik_Hesap",
                         {{"Per_Sira_No", no}, {"Per_Ay", ay}, {"Per_Tutar", 10000.0 * no}, {"Per_Sozlesme_Tutari", 500.0},
                          {"Per_EmekliKesenekDevlet", 2000.0}, {"Per_SaglikPrimiDevlet", 500.0}, {"Per_Net", 9000.0}});
      }
    bordro().execute("UPDATE Sabit_Bilgiler SET Sb_Sakatlik_Indirimi2 = 3000, Sb_Taban_Aylik_Gosterge = 1000, Sb_Taban_Aylik_Katsayi = 0.5");
    tabloyaSatirEkle(bordro(), "Personel_Kistel", {{"Per_Sira_No", 1}, {"Per_Ay", 2}, {"Per_Tutar", 100.0}});
    // Ties difference period 2 to February. Its results are stored under month 12 + 2 = 14, as in
    // the next row.
    tabloyaSatirEkle(bordro(), "Sabit_Fark_Bilgileri", {{"Sb_Fark_Ay", 2}, {"Sb_Ay", 2}});
    tabloyaSatirEkle(bordro(), "Personel_Aylik_Hesap", {{"Per_Sira_No", 1}, {"Per_Ay", 14}, {"Per_Tutar", 50.25}});
    tabloyaSatirEkle(bordro(), "Personel_Terfii", {{"Per_Sira_No", 1}, {"Per_Ay", 3}, {"Per_GelirVergisi", 20.0}});
    tabloyaSatirEkle(bordro(), "Ekders_Hesaplari", {{"Per_Sira_No", 1}, {"Per_Ay", 3}, {"UcretToplami", 700.0}, {"NetTutar", 600.0}});
  }
  // value(0) gives an empty page when no page was made, so a test then fails on its texts instead
  // of reading past the end.
  KR::Sayfa sayfa(const KR::Secenekler& s, qint32 kisi = 1) { return KR::SayfalariHazirla(durum().donem, {kisi}, s).value(0); }
};

TEST_F(KadroAylikRaporuTest, TheNormalMonthAloneFillsTheMonthsUpToTheActiveOne) {
  const KR::Sayfa p = sayfa({});
  EXPECT_EQ(p["fldMaasTutari1"], "10.500,00");
  EXPECT_EQ(p["fldMaasTutari3"], "10.500,00");
  EXPECT_EQ(p.value("fldMaasTutari4"), "");
  EXPECT_EQ(p["fldMaasTutariToplami"], "31.500,00");
  // The employer's share shows among the earnings too.
  EXPECT_EQ(p["fldEmekliKesenegiDevlet2"], "2.500,00");
  // 2.000 pension share plus 500 health premium make 2.500 a month, and 7.500 over the three
  // months.
  EXPECT_EQ(p["fldEmekliKatkisiDevlet2"], "2.500,00");
  EXPECT_EQ(p["fldEmekliKatkisiDevletToplami"], "7.500,00");
  EXPECT_EQ(p["fldDereceKademeGosterge2"], "3/2 - 1002");
  EXPECT_EQ(p["fldEkGosterge1"], "0");
  EXPECT_EQ(p["fldMedeniDurumuCocukSayisi1"], "Evli-2");
  // The degree, then the amount that Sabit_Bilgiler holds for that degree (Sb_Sakatlik_Indirimi2).
  EXPECT_EQ(p["fldSakatlikIndirimi3"], "2-3.000,00");
  // Both persons have K-9 as institution number. The Mebsis number goes before it, and K-9 prints
  // only for person 2, whose Mebsis number is blank.
  EXPECT_EQ(p["fldKurumSicilNo"], "M-1");
  // Both records carry the same transaction date. It counts as a leaving date for the retirement
  // status of person 2, not for an appointment.
  EXPECT_EQ(p["fldAyrilisTarihi"], "");
  const KR::Sayfa ikinci = sayfa({}, 2);
  EXPECT_EQ(ikinci["fldKurumSicilNo"], "K-9");
  EXPECT_EQ(ikinci["fldAyrilisTarihi"], "20.03.2026");
  EXPECT_EQ(ikinci.value("fldSakatlikIndirimi3"), "");
  EXPECT_EQ(ikinci["fldMaasTutariToplami"], "61.500,00");  // each page its own totals
}

TEST_F(KadroAylikRaporuTest, EveryIncludedRunAddsIntoItsMonthAndADifferencePeriodIntoItsCalendarMonth) {
  KR::Secenekler s;
  s.kistel = true;
  s.fark = true;
  s.farkNolari = {2};
  s.terfi = true;
  s.ekders = true;
  const KR::Sayfa p = sayfa(s);
  EXPECT_EQ(p["fldMaasTutari2"], "10.650,25");  // 10500 + partial month 100 + period 2 of February 50,25
  EXPECT_EQ(p["fldMaasTutari3"], "11.200,00");  // 10500 + extra lessons 700
  EXPECT_EQ(p["fldGelirVergisi3"], "20,00");    // the promotion's tax
  // Net pay adds up across the runs as well: 9.000 of the normal month and 600 of the extra
  // lessons.
  EXPECT_EQ(p["fldNetOdenenTutar3"], "9.600,00");
  // 10.500 + 10.650,25 + 11.200 for the three months.
  EXPECT_EQ(p["fldMaasTutariToplami"], "32.350,25");
  // With fark still on but no period chosen, the 50,25 drops out and the partial month's 100
  // stays.
  s.farkNolari.clear();
  EXPECT_EQ(sayfa(s)["fldMaasTutari2"], "10.600,00");
}

// A teacher whose additional indicator comes from the duty's allowances (1600) beside his own
// stored 0: each month prints the grades and indicators its result was calculated with, beside
// the amounts it paid; a month without them, the record's.
TEST_F(KadroAylikRaporuTest, EachMonthPrintsTheIndicatorsItWasPaidWith) {
  // Only February of person 1 gets these values, so months 1 and 3 of the same page show the
  // fallback to the personnel record.
  mvx::test::Fikstur(bordro()).execute("UPDATE Personel_Aylik_Hesap SET Per_FiiliDerece = 3, Per_FiiliKademe = 2, Per_FiiliGosterge = 1155, "
                   "Per_FiiliEkGosterge = 1600, Per_EmekliDerece = 2, Per_EmekliKademe = 1, Per_EmekliGosterge = 1215, "
                   "Per_EmekliEkGosterge = 1600 WHERE Per_Sira_No = 1 AND Per_Ay = 2");
  KR::KadroListesi l(durum().donem);
  l.personelYukle();
  // Unticks person 2, which leaves person 1 on page 0.
  l.personel().setText(2, KR::KadroListesi::sSec, "0");
  mvx::liste::KayitliIlerleme ilerleme;
  auto r = l.calistir(ilerleme);
  ASSERT_TRUE(r);
  BelgeyiDenetle(*r);
  const rpt::Page& p = r->document().page(0);
  // 1155 comes from the result row; the personnel record has 1002 for this month.
  EXPECT_EQ(p.text("fldDereceKademeGosterge2"), "3/2 - 1155");
  EXPECT_EQ(p.text("fldEkGosterge2"), "1600");
  EXPECT_EQ(p.text("fldEmekliDereceKademeGosterge2"), "2/1 - 1215");
  EXPECT_EQ(p.text("fldEmekliEkGosterge2"), "1600");
  EXPECT_EQ(p.text("fldEkGosterge1"), "0");
  EXPECT_EQ(p.text("fldDereceKademeGosterge3"), "3/3 - 1003");
}

// The longest a page prints: the longest real name, duty and institution's name beside six-digit
// amounts every month (a seven-digit total). Every text whole at 6 points at the least, nothing
// over its box's rule.
TEST_F(KadroAylikRaporuTest, TheLongestTextsAndFiguresPrintWholeAtSixPoints) {
  testDonemi().KurumAdi = EnUzunKurumAdi();
  Fikstur(bordro()).execute(QStringLiteral("UPDATE Personel_Genel SET Per_Ad = '%1', Per_Soyad = '%2', Per_Gorev = '%3' "
                                           "WHERE Per_Sira_No = 1")
                                .arg(EnUzunAd(), EnUzunSoyad(), EnUzunGorev()));
  // Per_Sozlesme_Tutari keeps its 500, so each month's pay cell has to hold 1.000.499,99.
  Fikstur(bordro()).execute(QStringLiteral("UPDATE Personel_Aylik_Hesap SET Per_Tutar = 999999.99, Per_Net = 999999.99 "
                                           "WHERE Per_Sira_No = 1 AND Per_Ay <= 3"));
  KR::KadroListesi l(durum().donem);
  l.personelYukle();
  l.personel().setText(2, KR::KadroListesi::sSec, "0");
  mvx::liste::KayitliIlerleme ilerleme;
  auto r = l.calistir(ilerleme);
  ASSERT_TRUE(r);
  BelgeyiDenetle(*r, rpt::A4, 6);
  const rpt::Page& p = r->document().page(0);
  EXPECT_EQ(p.text("fldAdiSoyadi"), EnUzunAdSoyad());
  EXPECT_EQ(p.text("fldKurumAdi"), EnUzunKurumAdi());
  // 999.999,99 and the 500,00 of the contract in each of three months.
  EXPECT_EQ(p.text("fldMaasTutariToplami"), "3.001.499,97");
  EXPECT_EQ(rpt::textsOverprinting(r->document()), QStringList());
}

TEST_F(KadroAylikRaporuTest, ADifferencePeriodIsRefused) {
  // Month 14 is difference period 2. The call has to end in the error whose text is kFarkDonemi
  // and return no pages.
  mvx::test::testDonemi().Ay = 14;
  EXPECT_EQ(hatasi([&] { KR::SayfalariHazirla(durum().donem, {1}, {}); }), KR::kFarkDonemi);
}

TEST_F(KadroAylikRaporuTest, EachTickedPersonPrintsOnePage) {
  KR::KadroListesi l(durum().donem);
  l.personelYukle();
  mvx::liste::KayitliIlerleme ilerleme;
  auto r = l.calistir(ilerleme);
  ASSERT_TRUE(r);
  BelgeyiDenetle(*r);
  // Nothing was ticked by hand: loading leaves both persons ticked, hence two pages.
  ASSERT_EQ(r->document().count(), 2);
  const rpt::GoldenResult g = rpt::compareGolden(r->document().dump(), QStringLiteral(MVX_TEST_DATA_DIR "/golden/ArKadroAylikRaporu.txt"));
  EXPECT_TRUE(g.ok) << g.message.toStdString();
  // With nobody ticked the run gives back no report, rather than an empty one.
  l.personel().setText(1, KR::KadroListesi::sSec, "0");
  l.personel().setText(2, KR::KadroListesi::sSec, "0");
  EXPECT_FALSE(l.calistir(ilerleme));
}


TEST_F(KadroAylikRaporuTest, TheScreenListsEveryDifferencePeriodAndRefusesADifferencePeriodMonth) {
  EkranIstegi istek{KR::kListeAdi, {}, {true, true, KR::kListeAdi}, nullptr};
  {
    // The inner block closes this form before the active month changes below, so the second form
    // opens in the new month.
    frmKadroAylikRaporu f(istek);
    ui::test::FormDriver d(&f);
    ASSERT_EQ(f.kaynak->Cmb_Fark->count(), 1);
    // The text is compared whole, with its double space and the blank at its end.
    EXPECT_EQ(f.kaynak->Cmb_Fark->item(0)->text(), "Fark2  (ŞUBAT-) ");
    // The one listed period is already among the options before the test touches the form.
    EXPECT_EQ(f.liste().secenekler().farkNolari, QList<int>{2});
    EXPECT_TRUE(f.liste().secenekler().maas);
  }
  mvx::test::testDonemi().Ay = 14;
  // SetUp writes personnel rows for months 1 to 3 only, so month 14 needs one of its own to list a
  // person.
  tabloyaSatirEkle(bordro(), "Personel_Genel", {{"Per_Sira_No", 1}, {"Per_Ay", 14}, {"Per_Ad", "AD1"}});
  frmKadroAylikRaporu f(istek);
  ui::test::FormDriver d(&f);
  // The answer is queued before F7, because the message box opens while the key is being handled.
  answers().answer(ui::Answer::Ok);
  d.key(Qt::Key_F7);
  // back() on an empty list is undefined, so the test stops here if no message came.
  ASSERT_FALSE(answers().messages().empty());
  EXPECT_TRUE(answers().messages().back().request.text.contains(KR::kFarkDonemi)) << answers().messages().back().request.text.toStdString();
}

}  // namespace
}  // namespace mvx::test
