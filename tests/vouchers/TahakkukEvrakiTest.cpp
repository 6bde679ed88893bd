// The accrual document hand-over list: lines per personnel kind and pay source, the total, the
// expense-item file, the other-expenses voucher's amount and the free document.

#include <gtest/gtest.h>

#include "support/BelgeDenetimi.h"
#include "BelgeVerisi.h"
#include "platform/grid/Sheet.h"
#include "platform/report/Golden.h"
#include "platform/report/LayoutCheck.h"
#include "support/FileTestSupport.h"
#include "vouchers/DigerMasraflarFisi.h"
#include "vouchers/TahakkukEvraki.h"

namespace tahakkukevraki_testleri {

using belgetest::tl;
using namespace TahakkukEvraki;

class TahakkukEvrakiTest : public belgetest::BelgeTesti {
 protected:
  void SetUp() override {
    BelgeTesti::SetUp();
    kisi(1, QStringLiteral("AYŞE"), QStringLiteral("ÖZTÜRK"), {{"Per_Ucretli", 2}});
    kisi(2, QStringLiteral("MEHMET"), QStringLiteral("ÇELİK"), {{"Per_Ucretli", 0}});
    kisi(3, QStringLiteral("ŞÜKRÜ"), QStringLiteral("GÜNEŞ"), {{"Per_Ucretli", 0}});
    maas(1, {{"Per_GelirlerToplami", 1000.0}, {"Per_VergiIadesi", 50.0}});
    maas(2, {{"Per_GelirlerToplami", 2000.0}, {"Per_VergiIadesi", 70.0}});
    maas(3, {{"Per_GelirlerToplami", 3000.0}});
    ekDers(1, kAy, {{"TahakkukToplami", 400.0}, {"AsgariGecimIndirimi", 5.0}});
    ekDers(2, kAy, {{"TahakkukToplami", 600.0}});
    PersonelYukle(durum().donem, personel_);
  }
  static QStringList metinler(const QList<Satir>& l) {
    QStringList m;
    for (const Satir& s : l) m << QStringLiteral("%1|%2|%3").arg(s.giderinTertibi, s.tutar).arg(s.tur);
    return m;
  }
  mvx::grid::Sheet personel_;
};

TEST_F(TahakkukEvrakiTest, KindsZeroAndTwoWithSalaryAndExtraLessons) {
  ASSERT_EQ(personel_.maxRows(), 3);
  EXPECT_EQ(personel_.text(1, sUcretli), "2");
  Secenekler s;
  s.ekDers = true;
  const QList<Satir> l = TeslimListesi(durum().donem, personel_, s);
  EXPECT_EQ(metinler(l), (QStringList{"MAAŞ|5.000,00|0", "EKDERS|600,00|0", "MAAŞ|1.000,00|2", "EKDERS|400,00|2",
                                      "TOPLAM|7.000,00|-1"}));
  EXPECT_EQ(l.first().alacakli, durum().AktifKurumAdi);
  EXPECT_EQ(l.first().ekiBelgeAdedi, "1");
  EXPECT_EQ(l.last().ekiBelgeAdedi, "");
}

TEST_F(TahakkukEvrakiTest, TheRefundFollowsItsSourcesAndNegativeSumsPrint) {
  personel_.setText(3, sSec, QStringLiteral("0"));  // Şükrü unticked
  Secenekler s;
  s.ogi = true;
  s.maas = false;
  s.ekDers = true;
  // Only the extra lessons' allowance: 5 for kind 2, nothing for kind 0.
  EXPECT_EQ(metinler(TeslimListesi(durum().donem, personel_, s)),
            (QStringList{"EKDERS|600,00|0", "OGİ|5,00|2", "EKDERS|400,00|2", "TOPLAM|1.005,00|-1"}));
  // "Ö.G.İ." alone collects nothing.
  s.ekDers = false;
  EXPECT_EQ(metinler(TeslimListesi(durum().donem, personel_, s)), QStringList{"TOPLAM||-1"});
  // A negative sum has its line, so the lines add up to the total.
  maas(1, {{"Per_GelirlerToplami", -300.0}}, 13);
  Secenekler f;
  f.maas = false;
  f.fark = true;
  f.farkNolari = {1};
  EXPECT_EQ(metinler(TeslimListesi(durum().donem, personel_, f)), (QStringList{"FARK|-300,00|2", "TOPLAM|-300,00|-1"}));
}

// The other-expenses line carries the budget expense of the voucher the other-expenses screen
// keeps (DNO<n>.dat, written at its print or close), once; a file of the older name is not read.
TEST_F(TahakkukEvrakiTest, TheOtherExpensesLineCarriesTheKeptVouchersBudgetExpenseOnce) {
  Secenekler s;
  s.diger = true;
  EXPECT_FALSE(DigerHarcamaTutari(klasor(), 1));
  // A file of the older name, whose 30th value is a function code: no line.
  QByteArray eski;
  for (int i = 1; i <= 29; ++i) eski += "\"x\"\r\n";
  eski += "\"09\"\r\n";
  mvx::test::writeBytes(yol(QStringLiteral("DNO12004.dat")), eski);
  EXPECT_FALSE(DigerHarcamaTutari(klasor(), 1));
  EXPECT_EQ(metinler(TeslimListesi(durum().donem, personel_, s)),
            (QStringList{"MAAŞ|5.000,00|0", "MAAŞ|1.000,00|2", "TOPLAM|6.000,00|-1"}));

  // The voucher as the screen writes it: invoices of 1.180,00 and 59,50 (stamp duty and income
  // tax withheld from them do not lower the expense).
  DigerMasraflar::Fis fis;
  DigerMasraflar::Varsayilanlar(fis, QStringLiteral("13013162"));
  fis.gelirOrani = QStringLiteral("20");
  fis.kdvOrani = QStringLiteral("18");
  fis.fatura1 = tl("1180");
  fis.fatura2 = tl("59.5");
  DigerMasraflar::Hesapla(fis);
  DigerMasraflar::Text_Kayit(klasor(), 1, fis);
  EXPECT_EQ(DigerHarcamaTutari(klasor(), 1), tl("1239.5"));
  EXPECT_EQ(metinler(TeslimListesi(durum().donem, personel_, s)),
            (QStringList{"MAAŞ|5.000,00|0", "MAAŞ|1.000,00|2", "DİĞER HARCAMALAR|1.239,50|-1", "TOPLAM|7.239,50|-1"}));
  // Reloaded on the screen and closed without a calculation, the voucher keeps no amount.
  DigerMasraflar::Fis okunan;
  ASSERT_TRUE(DigerMasraflar::Text_Oku(klasor(), 1, okunan));
  DigerMasraflar::Text_Kayit(klasor(), 1, okunan);
  EXPECT_EQ(DigerHarcamaTutari(klasor(), 1), Para());
}

TEST_F(TahakkukEvrakiTest, TheExpenseItemsFileKeepsCommas) {
  EXPECT_EQ(GiderTerleriOku(klasor()),
            (QStringList{"MAAŞ", "EKDERS", "TERFİİ", "FARK", "DİĞER HARCAMALAR"}));
  GiderTerleriYaz(klasor(), {QStringLiteral("MAAŞ, ÜCRET"), QStringLiteral("EKDERS"), QStringLiteral("TERFİİ"),
                             QStringLiteral("FARK"), QStringLiteral("DİĞER HARCAMALAR")});
  EXPECT_TRUE(mvx::test::readBytes(yol(QStringLiteral("GIDERTER"))).startsWith("\"MAAŞ, ÜCRET\"\r\n\"EKDERS\"\r\n"));
  EXPECT_EQ(GiderTerleriOku(klasor()).first(), "MAAŞ, ÜCRET");
  // A short file: the defaults for the rest.
  mvx::test::writeBytes(yol(QStringLiteral("GIDERTER")), "MAAS\r\n");
  EXPECT_EQ(GiderTerleriOku(klasor()), (QStringList{"MAAS", "EKDERS", "TERFİİ", "FARK", "DİĞER HARCAMALAR"}));
}

TEST_F(TahakkukEvrakiTest, ThePrintedListNumbersItsLines) {
  Secenekler s;
  s.ekDers = true;
  Act_Tahakkuk_Ev_Tes r(TeslimListesi(durum().donem, personel_, s), QStringLiteral("12345"), QStringLiteral("Ali KAYA"),
                        QStringLiteral("12.06.2026"));
  r.run();
  mvx::test::BelgeyiDenetle(r);
  ASSERT_EQ(r.document().count(), 1);
  const rpt::Page& p = r.document().page(0);
  QStringList siralar, turler;
  for (const rpt::TextItem* t : p.texts(QStringLiteral("fldSira"))) siralar << t->text;
  for (const rpt::TextItem* t : p.texts(QStringLiteral("fldPersonelTuru"))) turler << t->text;
  EXPECT_EQ(siralar, (QStringList{"1", "2", "3", "4", ""}));
  EXPECT_EQ(turler, (QStringList{"Normal Memur", "Normal Memur", "Ücretli Per(Normal SSK)", "Ücretli Per(Normal SSK)", ""}));
  EXPECT_TRUE(p.text(QStringLiteral("fldTeslimCumlesi")).contains("....4.... adet")) << p.text(QStringLiteral("fldTeslimCumlesi")).toStdString();
  EXPECT_EQ(p.text(QStringLiteral("fldSaymanlikKurumNo")), "12345");
  EXPECT_EQ(rpt::numbersNotFitting(r.document()), QStringList());
  belgetest::disaAktar(r.document(), QStringLiteral("Act_Tahakkuk_Ev_Tes"));
  const rpt::GoldenResult g =
      rpt::compareGolden(r.document().dump(), QStringLiteral(MVX_TEST_DATA_DIR "/golden/Act_Tahakkuk_Ev_Tes.txt"));
  EXPECT_TRUE(g.ok) << g.message.toStdString();
}

TEST(SerbestTahakkukTest, RowTwentyIsTheTotal) {
  mvx::grid::Sheet b(20, 6);
  b.setText(1, 5, QStringLiteral("1.000,00"));
  b.setText(2, 3, QStringLiteral("KIRTASİYE"));
  b.setText(2, 5, QStringLiteral("250,50"));
  b.setText(19, 5, QStringLiteral("0,25"));
  SerbestToplam(b);
  EXPECT_EQ(b.text(20, 3), "TOPLAM");
  EXPECT_EQ(b.text(20, 5), "1.250,75");
  EXPECT_EQ(b.text(20, 6), "-1");
}

}  // namespace tahakkukevraki_testleri
