// The overtime and severance payrolls printed from their screens' rows: page groups of 14 then 15
// and of 17 persons, rows left out or unnumbered, premium totals worked out again, the tax-base
// total, the approval blocks of the severance list's stored choice.
#include "ListelerVerisi.h"

#include <gtest/gtest.h>

#include "common/durum/Durum.h"
#include "common/ListeBilgileri.h"
#include "lists/ArFazlaMesaiBordrosu.h"
#include "lists/ArTazminatBordrosuA4.h"
#include "lists/ListeKaynaklari.h"
#include "payments/EgitimOdenegi.h"
#include "payments/FazlaMesai.h"
#include "support/Fikstur.h"
#include "platform/report/LayoutCheck.h"
#include "platform/report/Report.h"
#include "support/BelgeDenetimi.h"
#include "support/TestDonemi.h"
#include "support/UzunMetinler.h"

namespace digerodemebordrolari_testleri {

using namespace listelertest;

class DigerOdemeTesti : public ListelerTesti {};

// An overtime grid row: person n, ticked, wage w, the other columns worked from it.
void mesaiSatiri(mvx::grid::Sheet& g, int n, const Para& ucret) {
  const int r = g.appendRow();
  g.setText(r, 2, QStringLiteral("KİŞİ%1").arg(n));
  g.setText(r, 3, QStringLiteral("1"));
  g.setText(r, 5, QStringLiteral("10"));
  const Para vergi = ucret.mulRate(0.15).roundHalfAwayFromZero(2);
  const Para degerler[] = {ucret,                                   // 6 wage
                           ucret.mulRate(0.11).roundHalfAwayFromZero(2),  // 7 employer old-age
                           ucret.mulRate(0.075).roundHalfAwayFromZero(2), // 8 employer health
                           Para(),                                  // 9
                           ucret,                                   // 10 income total
                           vergi,                                   // 11 deductions
                           ucret - vergi,                           // 12 net
                           ucret,                                   // 13 tax base
                           vergi};                                  // 14 income tax
  for (int i = 0; i < 9; ++i) g.setText(r, 6 + i, Listeler::TutarMetni(degerler[i]));
  g.setText(r, 21, QStringLiteral("1.450,00"));  // the disability allowance the month used
  g.setText(r, 22, QStringLiteral("1000000%1").arg(n, 4, 10, QLatin1Char('0')));
  g.setText(r, 23, QStringLiteral("Hizmetli"));
}

TEST_F(DigerOdemeTesti, OvertimePayrollGroupsTotalsAndRecomputedPremiums) {
  mvx::grid::Sheet g;
  g.setMaxCols(23);
  for (int n = 1; n <= 16; ++n) mesaiSatiri(g, n, tl("1000.00"));
  // A ticked row without a wage and an unticked row are left out.
  mesaiSatiri(g, 17, Para());
  mesaiSatiri(g, 18, tl("5.00"));
  g.setText(18, 3, QStringLiteral("0"));
  FazlaMesaiBordrosu::Oranlar o;
  auto rapor = FazlaMesaiBordrosu::RaporYap(durum().donem, g, o, {}, QDate(2026, 3, 20));
  rapor->run();
  const rpt::Document& d = rapor->document();
  ASSERT_EQ(d.count(), 2);
  EXPECT_EQ(metinler(d.page(0), QStringLiteral("fldSiraNo")).size(), 14);
  EXPECT_EQ(metinler(d.page(1), QStringLiteral("fldSiraNo")), (QStringList{"15", "16"}));
  // The signature box is left for the signature.
  for (int n = 0; n < 2; ++n)
    EXPECT_EQ(satirdaki(d.page(1), QStringLiteral("fldSiraNo"), n, QStringLiteral("FldImza")), QString());
  // 16 x 1.000: the wage, the tax base; 16 x 110 the employer's old-age share.
  EXPECT_EQ(d.page(1).text(QStringLiteral("fldUcretToplami")), QStringLiteral("16.000,00"));
  EXPECT_EQ(d.page(1).text(QStringLiteral("FldVergiMatrahiToplami")), QStringLiteral("16.000,00"));
  EXPECT_EQ(d.page(1).text(QStringLiteral("fldSSKDevletToplami")), QStringLiteral("1.760,00"));
  EXPECT_EQ(d.page(1).text(QStringLiteral("fldSSKDevBorcToplami")), QStringLiteral("1.760,00"));
  // 1.760 + 1.200: the employer's premiums.
  EXPECT_EQ(d.page(1).text(QStringLiteral("fldSGKDevletToplami")), QStringLiteral("2.960,00"));
  EXPECT_EQ(d.page(1).text(QStringLiteral("fldRaporSonuAciklama")),
            QStringLiteral("ÖRNEK ORTAOKULU için #ONALTIBİN#TL tahakkuk ettirilmiştir."));
  EXPECT_TRUE(altinDosya(d, QStringLiteral("ArFazlaMesaiBordrosu")).ok)
      << altinDosya(d, QStringLiteral("ArFazlaMesaiBordrosu")).message.toStdString();

  // From 2015 with the switch on, the employer's health total is the wage total at its rate:
  // 16.000,00 x 7,55 % = 1.208,00, whatever the lines add up to.
  o.SGKMatrahtanHesapla = true;
  o.SGK_SaglikPrimiDevlet_Oran = 7.55f;
  o.SGK_YaslilikPrimiDevlet_Oran = 11;
  rapor = FazlaMesaiBordrosu::RaporYap(durum().donem, g, o, {}, QDate(2026, 3, 20));
  rapor->run();
  EXPECT_EQ(rapor->document().page(1).text(QStringLiteral("fldSaglikDevletToplami")), QStringLiteral("1.208,00"));
  EXPECT_EQ(rapor->document().page(1).text(QStringLiteral("fldSaglikDevBorcToplami")), QStringLiteral("1.208,00"));
}

// The overtime payroll prints what was paid. Two persons of 10 hours at 100,05 (1.000,50 each) are
// paid with the month working the premium totals out of the wage total at 11 / 7,5 / 2,25 % for the
// employer and 9 / 5 % for the person; then the rates are changed on the constants screen (12 and
// 7,75 %). Worked by hand on the wage total 2.001,00 at the rates paid: 220,11 (not 240,12 at
// 12 %), 150,08 (150,075; not 155,08 at 7,75 %), 45,02, 180,09 and 100,05; the lines keep each
// person's rounded shares (110,06, 75,04, 22,51, 90,05, 50,03), whose sums would be 220,12, 150,08,
// 45,02, 180,10 and 100,06. The other columns' totals are the sums of their lines.
TEST_F(DigerOdemeTesti, OvertimePremiumTotalsAreWorkedOutAtTheRatesThePaymentWasPaidBy) {
  const auto oranlar = [this](double yaslilik, double saglik) {
    bordro().execute(QStringLiteral("UPDATE Sabit_Bilgiler SET Sb_SGKMatrahtanHesapla = -1, Sb_SGKYaslilikPrimiDevlet = ?, "
                                    "Sb_SGKSaglikPrimiDevlet = ?, Sb_SGKKisaVadeliDevlet = 2.25, "
                                    "Sb_SGKYaslilikPrimiKisi = 9, Sb_SGKSaglikPrimiKisi = 5 WHERE Sb_Ay = ?"),
                     {yaslilik, saglik, kAy});
  };
  oranlar(11, 7.5);
  kisiEkle(1, QStringLiteral("ALİ"), QStringLiteral("KAYA"), 7);
  kisiEkle(2, QStringLiteral("CAN"), QStringLiteral("ÖZ"), 7);
  QList<Odeme::FazlaMesaiSatiri> satirlar = Odeme::FazlaMesaiPersonelYukle(durum().donem);
  ASSERT_EQ(satirlar.size(), 2);
  for (Odeme::FazlaMesaiSatiri& s : satirlar) {
    s.saatUcreti = tl("100.05");
    s.saat = 10;
  }
  const Odeme::FazlaMesaiSabitleri k = Odeme::FazlaMesaiSabitOku(durum().donem);
  ASSERT_EQ(k.red, QString());
  ASSERT_TRUE(Odeme::FazlaMesaileriHesapla(durum().donem, satirlar, k, Hesaplama::YazilanDamgaOrani(durum().donem, tl("7.59"), Odeme::kFazlaMesaiIsi), true).isEmpty());
  oranlar(12, 7.75);

  // The payroll as the overtime screen prints it: the stored rows in its grid.
  mvx::grid::Sheet g;
  Odeme::FazlaMesaiIzgarasiniDoldur(Odeme::FazlaMesaiPersonelYukle(durum().donem), g);
  const auto yazdir = [&] {
    auto rapor = FazlaMesaiBordrosu::RaporYap(durum().donem, g, FazlaMesaiBordrosu::OranlariOku(durum().donem, g), {},
                                              QDate(2026, 3, 20));
    rapor->run();
    return rapor;
  };
  auto rapor = yazdir();
  const rpt::Page& p = rapor->document().page(0);
  EXPECT_EQ(metinler(p, QStringLiteral("fldSSKDevlet")), (QStringList{"110,06", "110,06"}));
  EXPECT_EQ(metinler(p, QStringLiteral("fldSaglikKisiBorc")), (QStringList{"50,03", "50,03"}));
  const std::pair<const char*, const char*> beklenen[] = {
      {"fldUcretToplami", "2.001,00"},        {"fldSSKDevletToplami", "220,11"},
      {"fldSaglikDevletToplami", "150,08"},   {"fldKisaVadeliDevletToplami", "45,02"},
      {"fldSSKDevBorcToplami", "220,11"},     {"fldSaglikDevBorcToplami", "150,08"},
      {"fldKisaVadeliDevBorcToplami", "45,02"}, {"fldSSKKisiBorcToplami", "180,09"},
      {"fldSaglikKisiBorcToplami", "100,05"}, {"fldSGKDevletToplami", "415,21"},
      {"fldSGKDevBorcToplami", "415,21"},     {"fldSGKKisiBorcToplami", "280,14"},
      {"fldPrimAciklamasi", ""}};
  for (const auto& [alan, tutar] : beklenen) EXPECT_EQ(p.text(QLatin1String(alan)), QString::fromUtf8(tutar)) << alan;
  toplamlarTutar(rapor->document(),
                 {{QStringLiteral("fldUcret"), QStringLiteral("fldUcretToplami")},
                  {QStringLiteral("fldTahakkuk"), QStringLiteral("fldTahakkukToplami")},
                  {QStringLiteral("FldVergiMatrahi"), QStringLiteral("FldVergiMatrahiToplami")},
                  {QStringLiteral("fldGelirVergisi"), QStringLiteral("fldGelirVergisiToplami")},
                  {QStringLiteral("fldDamgaVergisi"), QStringLiteral("fldDamgaVergisiToplami")},
                  {QStringLiteral("fldKesinti"), QStringLiteral("fldKesintiToplami")},
                  {QStringLiteral("fldNetTutar"), QStringLiteral("fldNetTutarToplami")}},
                 4);

  // A row paid before the rates were kept: the totals are the premiums paid, the sums of the
  // lines, and the payroll says why.
  mvx::test::Fikstur(bordro()).execute(
      QStringLiteral("UPDATE Personel_FazlaMesai SET Per_PrimOrani_YaslilikDevlet = NULL WHERE Per_No = 2"));
  rapor = yazdir();
  const rpt::Page& o = rapor->document().page(0);
  EXPECT_EQ(o.text(QStringLiteral("fldSSKDevletToplami")), QStringLiteral("220,12"));
  EXPECT_EQ(o.text(QStringLiteral("fldSSKKisiBorcToplami")), QStringLiteral("180,10"));
  EXPECT_EQ(o.text(QStringLiteral("fldSGKDevletToplami")), QStringLiteral("415,22"));
  EXPECT_EQ(o.text(QStringLiteral("fldPrimAciklamasi")),
            QStringLiteral("SGK prim toplamları ödenen primlerin toplamıdır, matrahtan hesaplanmadı: satırların ödendiği "
                           "prim oranları kayıtlı değil."));
  toplamlarTutar(rapor->document(),
                 {{QStringLiteral("fldSSKDevlet"), QStringLiteral("fldSSKDevletToplami")},
                  {QStringLiteral("fldSaglikDevlet"), QStringLiteral("fldSaglikDevletToplami")},
                  {QStringLiteral("fldKisaVadeliDevlet"), QStringLiteral("fldKisaVadeliDevletToplami")},
                  {QStringLiteral("fldSSKKisiBorc"), QStringLiteral("fldSSKKisiBorcToplami")},
                  {QStringLiteral("fldSaglikKisiBorc"), QStringLiteral("fldSaglikKisiBorcToplami")}},
                 3);
  EXPECT_EQ(rpt::textsOverprinting(rapor->document(), {QStringLiteral("ReportFooter")}), QStringList());
}

// The longest figures a month of overtime gives (a full page of fifteen persons at a five-digit
// wage, six-digit totals, the longest real name and institution's name, a long duty, the hours and
// the hourly wage) print whole,
// nothing over another, at 6 points at the least.
TEST_F(DigerOdemeTesti, TheLongestOvertimeFiguresPrintWholeAtSixPoints) {
  mvx::test::testDonemi().KurumAdi = mvx::test::EnUzunKurumAdi();
  mvx::grid::Sheet g;
  g.setMaxCols(23);
  for (int n = 1; n <= 14; ++n) {
    mesaiSatiri(g, n, tl("98765.43"));
    g.setText(n, 2, mvx::test::EnUzunAdSoyad());
    g.setText(n, 4, QStringLiteral("1.234,56"));
    g.setText(n, 5, QStringLiteral("180"));
    g.setText(n, 9, QStringLiteral("45.678,91"));
    g.setText(n, 22, QStringLiteral("9876543210%1").arg(n % 10));
    g.setText(n, 23, QStringLiteral("Veri Hazırlama ve Kontrol İşletmeni"));
  }
  auto rapor = FazlaMesaiBordrosu::RaporYap(durum().donem, g, {}, {}, QDate(2026, 3, 20));
  rapor->run();
  // 14 x 98.765,43: totals of seven digits.
  EXPECT_EQ(rapor->document().page(0).text(QStringLiteral("fldUcretToplami")), QStringLiteral("1.382.716,02"));
  toplamlarTutar(rapor->document(), {{QStringLiteral("fldUcret"), QStringLiteral("fldUcretToplami")}, {QStringLiteral("fldTahakkuk"), QStringLiteral("fldTahakkukToplami")}, {QStringLiteral("FldVergiMatrahi"), QStringLiteral("FldVergiMatrahiToplami")}, {QStringLiteral("fldGelirVergisi"), QStringLiteral("fldGelirVergisiToplami")}, {QStringLiteral("fldKesinti"), QStringLiteral("fldKesintiToplami")}, {QStringLiteral("fldNetTutar"), QStringLiteral("fldNetTutarToplami")}}, 7);
  mvx::test::BelgeyiDenetle(*rapor, rpt::A4, 6);
}

TEST_F(DigerOdemeTesti, AnOvertimePayrollWithoutAccrualNamesNoAmount) {
  mvx::grid::Sheet g;
  g.setMaxCols(23);
  mesaiSatiri(g, 1, tl("100.00"));
  g.setText(1, 10, QString());
  auto rapor = FazlaMesaiBordrosu::RaporYap(durum().donem, g, {}, {}, QDate(2026, 3, 20));
  rapor->run();
  EXPECT_EQ(rapor->document().page(0).text(QStringLiteral("fldRaporSonuAciklama")),
            QStringLiteral("ÖRNEK ORTAOKULU için  tahakkuk ettirilmiştir."));
}

// A severance grid row: person n (no name: an empty row), a year of service unless told.
void tazminatSatiri(mvx::grid::Sheet& g, const QString& ad, int yil, const char* net) {
  const int r = g.appendRow();
  g.setText(r, 2, ad);
  g.setText(r, 8, QString::number(yil));
  g.setText(r, 9, QStringLiteral("3"));
  g.setText(r, 11, Listeler::TutarMetni(tl(net) + tl("10.00")));
  g.setText(r, 13, Listeler::TutarMetni(tl("10.00")));
  g.setText(r, 14, Listeler::TutarMetni(tl("10.00")));
  g.setText(r, 15, Listeler::TutarMetni(tl(net)));
}

TEST_F(DigerOdemeTesti, SeverancePayrollGroupsOfSeventeenAndTheChosenApprovals) {
  onayYaz(TazminatBordrosu::kListeAdi);
  // The list has two blocks ticked.
  sabit().execute(QStringLiteral("UPDATE ListeBilgileri SET ListeOnay3 = 0, ListeOnay4 = 0 WHERE ListeAdi = ?"),
                  {TazminatBordrosu::kListeAdi});
  mvx::grid::Sheet g;
  g.setMaxCols(16);
  tazminatSatiri(g, QStringLiteral("KİŞİ1"), 0, "100.00");
  // A row without a name takes no number and opens no group.
  tazminatSatiri(g, QString(), 0, "1.00");
  for (int n = 2; n <= 35; ++n) tazminatSatiri(g, QStringLiteral("KİŞİ%1").arg(n), 2, "100.00");
  const int onay = TazminatBordrosu::OnaySayisi(sabit());
  EXPECT_EQ(onay, 2);
  auto rapor = TazminatBordrosu::RaporYap(durum().donem, g, onay);
  rapor->run();
  const rpt::Document& d = rapor->document();
  ASSERT_EQ(d.count(), 3);
  EXPECT_EQ(metinler(d.page(1), QStringLiteral("fldSiraNo")).first(), QStringLiteral("18"));
  EXPECT_EQ(metinler(d.page(2), QStringLiteral("fldSiraNo")), QStringList{"35"});
  // Less than a year: the years print empty.
  EXPECT_TRUE(satirdaki(d.page(0), QStringLiteral("fldAdiSoyadi"), 0, QStringLiteral("fldYili")).isEmpty());
  // The second group's footer: rows 1 to 34 (and the row without a name): 34 x 100 + 1.
  EXPECT_EQ(d.page(1).text(QStringLiteral("fldToplamNetTutar")), QStringLiteral("3.401,00"));
  EXPECT_EQ(d.page(2).text(QStringLiteral("TxtMutemetAdi")), QStringLiteral("AYŞE YILMAZ"));
  EXPECT_EQ(d.page(2).text(QStringLiteral("TxtTahakkukAdi")), QStringLiteral("ÇETİN ŞAHİN"));
  EXPECT_TRUE(d.page(2).text(QStringLiteral("TxtItaAmiriAdi")).isEmpty());
  EXPECT_TRUE(d.page(2).text(QStringLiteral("fldOnay42")).isEmpty());
  EXPECT_TRUE(altinDosya(d, QStringLiteral("ArTazminatBordrosuA4")).ok)
      << altinDosya(d, QStringLiteral("ArTazminatBordrosuA4")).message.toStdString();
}

}  // namespace digerodemebordrolari_testleri
