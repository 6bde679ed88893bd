// The payment orders of the 4/C compensation and overtime vouchers, printed from the paying
// form's grid with the other-expenses voucher's stored header and the signatories' files.

#include <gtest/gtest.h>

#include "support/BelgeDenetimi.h"
#include "BelgeVerisi.h"
#include "platform/grid/Sheet.h"
#include "platform/report/Golden.h"
#include "platform/report/LayoutCheck.h"
#include "vouchers/DigerMasraflarFisi.h"
#include "vouchers/YanOdemeFisleri.h"

namespace yanodeme_testleri {

using belgetest::tl;

class YanOdemeTest : public belgetest::BelgeTesti {
 protected:
  // A grid of the paying form: 25 rows of 17 columns.
  static void satir(mvx::grid::Sheet& g, int r, const QString& hesap, const QString& ad, const char* borc,
                    const char* alacak) {
    g.setText(r, 1, hesap);
    for (int c = 2; c <= 5; ++c) g.setText(r, c, QStringLiteral("13"));
    g.setText(r, 11, QStringLiteral("03"));
    g.setText(r, 15, QString::fromUtf8(borc));
    g.setText(r, 16, QString::fromUtf8(alacak));
    g.setText(r, 17, ad);
  }
  const QDate bugun{2026, 6, 12};
};

TEST_F(YanOdemeTest, TheCompensationVoucherOfTheWorkedCase) {
  mvx::grid::Sheet g(25, 17);
  satir(g, 1, QStringLiteral("830"), QStringLiteral("Tazminat"), "1.000,00", "");
  satir(g, 2, QStringLiteral("360"), QStringLiteral("Gelir Vergisi"), "", "150,00");
  satir(g, 3, QStringLiteral("360"), QStringLiteral("Damga Vergisi"), "", "7,59");
  satir(g, 4, QStringLiteral("103"), QStringLiteral("Net"), "", "842,41");
  g.setText(22, 15, QStringLiteral("1000"));
  g.setText(22, 16, QStringLiteral("1000"));
  const OdemeEmri::Belge b = YanOdeme::Belgesi(durum().donem, g, YanOdeme::Tur::Tazminat, bugun);
  EXPECT_EQ(b.kesinti, tl("157.59"));
  EXPECT_EQ(b.odenecek, tl("842.41"));
  auto r = YanOdeme::Rapor(durum().donem, g, YanOdeme::Tur::Tazminat, bugun);
  EXPECT_EQ(r->name(), "ArTzmNakitFisi");
  r->run();
  mvx::test::BelgeyiDenetle(*r);
  ASSERT_EQ(r->document().count(), 1);
  const rpt::Page& p = r->document().page(0);
  EXPECT_EQ(p.paperSize, rpt::A4);
  EXPECT_EQ(p.text(QStringLiteral("fldKesintiToplami")), "157,59");
  EXPECT_EQ(p.text(QStringLiteral("fldOdenmesiGereken")), "842,41");
  EXPECT_EQ(p.text(QStringLiteral("fldYaziIleBrut")), "#BİN#TL");
  EXPECT_EQ(p.text(QStringLiteral("fldYaziIleEleGecen")), "#SEKİZYÜZKIRKİKİ#TL#KIRKBİR#Krş");
  EXPECT_EQ(p.text(QStringLiteral("fldYevmiyeTarihi")), "12.06.2026");
  EXPECT_FALSE(p.has(QStringLiteral("fldBGideriToplamBorc")));
  // The grid's 17 columns under the heads; the sixth field stays empty.
  EXPECT_EQ(p.text(QStringLiteral("Field1")), "830");
  EXPECT_EQ(p.text(QStringLiteral("Field5")), "13");
  EXPECT_EQ(p.text(QStringLiteral("Field12")), "03");
  EXPECT_EQ(p.text(QStringLiteral("Field16")), "1.000,00");
  EXPECT_EQ(p.text(QStringLiteral("Field18")), "Tazminat");
  EXPECT_EQ(p.text(QStringLiteral("lblKr1")), "Kr");
  EXPECT_EQ(p.text(QStringLiteral("lblTahakkukCumlesi")), "TL. tahakkuk ettirilmiştir. Ödenmesi / Mahsubu gerekir.");
  EXPECT_EQ(rpt::numbersNotFitting(r->document()), QStringList());
  belgetest::disaAktar(r->document(), QStringLiteral("ArTzmNakitFisi"));
  const rpt::GoldenResult gr =
      rpt::compareGolden(r->document().dump(), QStringLiteral(MVX_TEST_DATA_DIR "/golden/ArTzmNakitFisi.txt"));
  EXPECT_TRUE(gr.ok) << gr.message.toStdString();
}

TEST_F(YanOdemeTest, TheOvertimeVoucherPrintsItsLinesPacked) {
  mvx::grid::Sheet g(25, 17);
  satir(g, 1, QStringLiteral("830"), QStringLiteral("Fazla Mesai"), "500,00", "");
  satir(g, 2, QStringLiteral("360"), QStringLiteral("Sıfır"), "", "");
  satir(g, 4, QStringLiteral("831"), QStringLiteral("SGK"), "100,00", "");
  satir(g, 7, QStringLiteral("832"), QStringLiteral("Sağlık"), "50,00", "");
  g.setText(23, 15, QStringLiteral("650"));
  g.setText(23, 16, QStringLiteral("650"));
  g.setText(24, 16, QStringLiteral("40"));
  g.setText(25, 16, QStringLiteral("610"));
  auto r = YanOdeme::Rapor(durum().donem, g, YanOdeme::Tur::FazlaMesai, bugun);
  EXPECT_EQ(r->name(), "ArFazlaMesaiNakitFisi");
  r->run();
  const rpt::Page& p = r->document().page(0);
  EXPECT_EQ(p.text(QStringLiteral("Field1")), "830");
  EXPECT_EQ(p.text(QStringLiteral("Field19")), "831");
  EXPECT_EQ(p.text(QStringLiteral("Field37")), "832");
  EXPECT_EQ(p.text(QStringLiteral("Field55")), "");
  EXPECT_EQ(p.text(QStringLiteral("fldBGideriToplamBorc")), "650,00");
  EXPECT_EQ(p.text(QStringLiteral("fldTahakkukEden")), "650,00");
  EXPECT_EQ(p.text(QStringLiteral("fldKesintiToplami")), "40,00");
  EXPECT_EQ(p.text(QStringLiteral("fldOdenmesiGereken")), "610,00");
}

TEST_F(YanOdemeTest, SignatoriesAndHeaderComeFromTheInstitutionsFiles) {
  mvx::grid::Sheet g(25, 17);
  // Without any file: the designed texts.
  {
    auto r = YanOdeme::Rapor(durum().donem, g, YanOdeme::Tur::Tazminat, bugun);
    r->run();
    const rpt::Page& p = r->document().page(0);
    EXPECT_EQ(p.text(QStringLiteral("lblOnayRol3")), "Harcama Yetkilisi");
    EXPECT_EQ(p.text(QStringLiteral("fldItaAmiriAdi")), "");
  }
  imzaDosyasi({"A", "B", "C", "D", "Adı1", "Adı2", "Adı3", "Adı4"}, QStringLiteral("NKFS.INI"));
  imzaDosyasi({"Hazırlayan", "Kontrol", "Onay", "Sayman", "Ali", "Veli", "Can", "Ece"});
  DigerMasraflar::Fis f;
  f.alacakliAdi = QStringLiteral("OKUL AİLE BİRLİĞİ");
  f.ekler[2] = QStringLiteral("Bordro");
  DigerMasraflar::Text_Kayit(klasor(), 1, f);
  auto r = YanOdeme::Rapor(durum().donem, g, YanOdeme::Tur::FazlaMesai, bugun);
  r->run();
  const rpt::Page& p = r->document().page(0);
  EXPECT_EQ(p.text(QStringLiteral("lblOnayRol1")), "Hazırlayan");
  EXPECT_EQ(p.text(QStringLiteral("fldItaAmiriAdi")), "Can");
  EXPECT_EQ(p.text(QStringLiteral("lblAdiSoyadi")), "OKUL AİLE BİRLİĞİ");
  EXPECT_EQ(p.text(QStringLiteral("fldEk3")), "Bordro");
  EXPECT_FALSE(p.has(QStringLiteral("fldAciklama")));
}

}  // namespace yanodeme_testleri
