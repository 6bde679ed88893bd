// The accrual document hand-over list: lines per personnel kind and pay source, the total, the
// expense-item file, the legacy other-expenses amount and the free document.

#include <gtest/gtest.h>

#include "support/BelgeDenetimi.h"
#include "BelgeVerisi.h"
#include "platform/grid/Sheet.h"
#include "platform/report/Golden.h"
#include "platform/report/LayoutCheck.h"
#include "support/FileTestSupport.h"
#include "vouchers/TahakkukEvraki.h"

namespace {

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

TEST_F(TahakkukEvrakiTest, TheLegacyOtherExpensesCountOnce) {
  Secenekler s;
  s.diger = true;
  EXPECT_FALSE(DigerHarcamaTutari(klasor(), 1));
  QByteArray dosya;
  for (int i = 1; i <= 29; ++i) dosya += "\"x\"\r\n";
  dosya += "\"1.234,50\"\r\n";
  mvx::test::writeBytes(yol(QStringLiteral("DNO12004.dat")), dosya);
  EXPECT_EQ(DigerHarcamaTutari(klasor(), 1), tl("1234.5"));
  EXPECT_EQ(metinler(TeslimListesi(durum().donem, personel_, s)),
            (QStringList{"MAAŞ|5.000,00|0", "MAAŞ|1.000,00|2", "DİĞER HARCAMALAR|1.234,50|-1", "TOPLAM|7.234,50|-1"}));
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

}  // namespace
