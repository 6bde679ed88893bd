// The voucher lines of the side payments: the default lines, the amounts from the persons' sums,
// the merge of the short-term premium, the lines made again from the base, and the grid file.

#include <gtest/gtest.h>

#include "Tutar.h"

#include <QFile>
#include <QTemporaryDir>

#include "payments/EgitimOdenegi.h"
#include "payments/NakitFisiSatirlari.h"

using namespace Odeme;
using mvx::grid::Sheet;

namespace {

// The one person of the worked example: 1000 gross, 110 / 75 / 20 employer, 90 / 50 employee,
// stamp 7.59, no private pension, deductions 352.59, net 852.41.
FisToplamlari birKisi() {
  // The amounts fit together: the employer's 110 + 75 + 20 = 205, the employee's 140 and the stamp
  // 7.59 make the deductions of 352.59, and 1000 + 205 - 352.59 gives the net 852.41. Change one
  // and the others must follow, or the balance tests fail.
  EgitimOdenegiSatiri s;
  s.t.brut = P("1000");
  s.t.yaslilikDevlet = P("110");
  s.t.saglikDevlet = P("75");
  s.t.kisaVadeliDevlet = P("20");
  s.t.yaslilikKisi = P("90");
  s.t.saglikKisi = P("50");
  s.t.damga = P("7.59");
  s.t.kesintiToplami = P("352.59");
  s.t.net = P("852.41");
  // The unticked copy carries the same amounts, so counting it by mistake would double every
  // total, for example the gross to 2000.
  EgitimOdenegiSatiri secilmeyen = s;
  secilmeyen.secili = false;
  return EgitimFisToplamlari({s, secilmeyen});
}

// One expected cell. Rows and columns count from 1, row 0 being the grid's heading; the text is
// UTF-8.
struct Hucre {
  int satir;
  int sutun;
  const char* metin;
};

// Uses EXPECT, so one wrong cell does not hide the others, and each failure names its row and
// column.
void hucrelerTutar(const Sheet& f, std::initializer_list<Hucre> beklenen) {
  for (const Hucre& h : beklenen)
    EXPECT_EQ(f.text(h.satir, h.sutun), QString::fromUtf8(h.metin)) << "satır " << h.satir << " sütun " << h.sutun;
}

TEST(NakitFisi, TheDefaultLinesOfEachPayment) {
  Sheet f;
  VarsayilanFis(FisTuru::EgitimOdenegi, f);
  EXPECT_EQ(f.maxRows(), 25);
  EXPECT_EQ(f.maxCols(), 17);
  hucrelerTutar(f, {{1, 1, "630"}, {1, 2, "13"}, {1, 5, "62"}, {1, 9, "0"}, {1, 10, "1"}, {1, 14, "2"},
                    {1, 17, "Eğitime Hazırlık Ödeneği"}, {12, 12, "12"}, {19, 1, "800"}, {19, 17, "Damga Vergisi"},
                    {20, 1, ""}, {0, 15, "Borç"}, {0, 17, "Hesap Adı"}});
  // Filled into the same sheet on purpose: the overtime lines must replace the education ones.
  // Income tax takes row 5, the stamp moves to row 6, and the last account 800 moves from row 19
  // to row 20, which was empty before.
  VarsayilanFis(FisTuru::FazlaMesai, f);
  hucrelerTutar(f, {{1, 17, "Geçici İşçilerin Fazla Mesaileri"}, {5, 17, "Gelir Vergisi"}, {5, 11, "1"},
                    {5, 14, "3"}, {6, 17, "Damga Vergisi"}, {19, 1, "835"}, {20, 1, "800"},
                    {20, 17, "Damga Vergisi"}});
}

TEST(NakitFisi, OnePersonsEducationAllowanceBalances) {
  Sheet f;
  VarsayilanFis(FisTuru::EgitimOdenegi, f);
  NakitFisiDoldur(FisTuru::EgitimOdenegi, f, birKisi(), false);
  // Column 15 is debit, column 16 credit. Rows 1 to 4 give 1,205.00, matched by rows 5 to 12; rows
  // 13 to 16 repeat it against row 17, and row 18 stands against row 19. So row 22 is 1,205.00 +
  // 1,205.00 + 7.59 = 2,417.59 on both sides.
  hucrelerTutar(f, {{1, 15, "1.000,00"}, {2, 15, "110,00"}, {3, 15, "75,00"}, {4, 15, "20,00"},
                    {5, 16, "7,59"}, {6, 16, ""}, {7, 16, "110,00"}, {8, 16, "90,00"}, {9, 16, "75,00"},
                    {10, 16, "50,00"}, {11, 16, "20,00"}, {12, 16, "852,41"}, {13, 15, "1.000,00"},
                    {14, 15, "110,00"}, {15, 15, "75,00"}, {16, 15, "20,00"}, {17, 16, "1.205,00"},
                    {18, 15, "7,59"}, {19, 16, "7,59"}, {22, 15, "2.417,59"}, {22, 16, "2.417,59"},
                    {22, 17, "Toplam"}, {23, 15, "1.205,00"}, {23, 16, "1.205,00"}, {24, 16, "352,59"},
                    {25, 16, "852,41"}, {25, 17, "Net Tutar"}, {1, 16, ""}, {12, 15, ""}});
  EXPECT_TRUE(FisDengeli(f));
}

TEST(NakitFisi, TheMergedShortTermPremiumStandsInThePensionLines) {
  Sheet f;
  VarsayilanFis(FisTuru::EgitimOdenegi, f);
  NakitFisiDoldur(FisTuru::EgitimOdenegi, f, birKisi(), true);
  // 110 + 20 = 130 replaces the pension amount in rows 2, 7 and 14, and the short-term rows 4, 11
  // and 16 go blank. The totals do not move, since the premium only changes lines.
  hucrelerTutar(f, {{2, 15, "130,00"}, {7, 16, "130,00"}, {14, 15, "130,00"}, {4, 15, ""}, {11, 16, ""},
                    {16, 15, ""}, {22, 15, "2.417,59"}, {22, 16, "2.417,59"}});
}

TEST(NakitFisi, NoTickedPersonLeavesOnlyTheCaptions) {
  Sheet f;
  VarsayilanFis(FisTuru::EgitimOdenegi, f);
  // Filled once with real amounts first, so that the second call has something to clear; on a
  // fresh sheet the test would pass even if old amounts were left behind.
  NakitFisiDoldur(FisTuru::EgitimOdenegi, f, birKisi(), false);
  NakitFisiDoldur(FisTuru::EgitimOdenegi, f, FisToplamlari{}, false);
  for (int r = 1; r <= 25; ++r) {
    EXPECT_EQ(f.text(r, 15), QString()) << r;
    EXPECT_EQ(f.text(r, 16), QString()) << r;
  }
  EXPECT_EQ(f.text(24, 17), QStringLiteral("Kesinti Toplamı"));
}

// Overtime: 1000 gross, 150 income tax, 7.59 stamp, 110 / 75 / 20 employer, 90 / 50 employee,
// deductions 502.59, net 702.41.
FisToplamlari fazlaMesai() {
  // Deductions are 150 + 7.59 + 205 + 140 = 502.59, and 1205 - 502.59 = 702.41 is the net.
  FisToplamlari t;
  t.G = P("1000");
  t.B = P("150");
  t.S = P("7.59");
  t.EP = P("110");
  t.EH = P("75");
  t.ES = P("20");
  t.WP = P("90");
  t.WH = P("50");
  t.K = P("502.59");
  t.N = P("702.41");
  return t;
}

TEST(NakitFisi, OvertimeLinesCarryTheIncomeTax) {
  Sheet f;
  VarsayilanFis(FisTuru::FazlaMesai, f);
  NakitFisiDoldur(FisTuru::FazlaMesai, f, fazlaMesai(), false);
  // The debit of row 18 holds both taxes, 150 + 7.59 = 157.59, against their separate credits in
  // rows 19 and 20. The total is 1,205.00 twice plus 157.59.
  hucrelerTutar(f, {{5, 16, "150,00"}, {6, 16, "7,59"}, {18, 15, "157,59"}, {19, 16, "150,00"}, {20, 16, "7,59"},
                    {22, 15, "2.567,59"}, {22, 16, "2.567,59"}, {23, 16, "1.205,00"}});
  EXPECT_TRUE(FisDengeli(f));
}

TEST(NakitFisi, LinesFromTheBaseKeepTheDerivedRowsInStep) {
  // On the gross of 1000 the other rates give exactly the persons' amounts (75, 20, 90, 50), so
  // only the employer's pension differs and each changed cell can be traced to it.
  MatrahOranlari m;
  m.yil = 2024;
  m.yaslilikDevlet = 12;  // 120 instead of the persons' 110
  m.saglikDevlet = 7.5f;
  m.kisaVadeliDevlet = 2;
  m.yaslilikKisi = 9;
  m.saglikKisi = 5;
  Sheet f;
  VarsayilanFis(FisTuru::FazlaMesai, f);
  NakitFisiDoldur(FisTuru::FazlaMesai, f, fazlaMesai(), false, m);
  // The employer's pension moves on both sides: rows 2, 7, 14, 17 and 23 follow; still balanced.
  hucrelerTutar(f, {{2, 15, "120,00"}, {7, 16, "120,00"}, {14, 15, "120,00"}, {17, 16, "1.215,00"},
                    {23, 15, "1.215,00"}, {23, 16, "1.215,00"}, {24, 16, "512,59"}, {25, 16, "702,41"},
                    {22, 15, "2.587,59"}, {22, 16, "2.587,59"}});
  EXPECT_TRUE(FisDengeli(f));

  // Merged: the debit side takes the short-term premium into the pension line, the credit side
  // keeps it in its own line; both still add up.
  NakitFisiDoldur(FisTuru::FazlaMesai, f, fazlaMesai(), true, m);
  // Unlike the merge without base rates, where credit row 7 also took the premium, it stays at 120
  // here and row 11 keeps its 20.
  hucrelerTutar(f, {{2, 15, "140,00"}, {4, 15, ""}, {14, 15, "140,00"}, {16, 15, ""}, {7, 16, "120,00"},
                    {11, 16, "20,00"}});
  EXPECT_TRUE(FisDengeli(f));

  // An employee share from the base that differs from the persons' leaves the voucher unbalanced.
  m.yaslilikKisi = 10;
  // 10 percent of 1000 makes row 8 100 instead of 90, and no other line takes up the difference of
  // 10.
  NakitFisiDoldur(FisTuru::FazlaMesai, f, fazlaMesai(), false, m);
  EXPECT_EQ(f.text(8, 16), QStringLiteral("100,00"));
  EXPECT_FALSE(FisDengeli(f));

  // Before 2015 only the old SSK lines change.
  MatrahOranlari eski;
  // 11 and 9 percent of 1000 equal the persons' 110 and 90, so the voucher balances again. Row 9
  // still shows the persons' 75, though no health rate is set here.
  eski.yil = 2014;
  eski.normalSskDevlet = 11;
  eski.normalSskKisi = 9;
  NakitFisiDoldur(FisTuru::FazlaMesai, f, fazlaMesai(), false, eski);
  hucrelerTutar(f, {{2, 15, "110,00"}, {7, 16, "110,00"}, {8, 16, "90,00"}, {9, 16, "75,00"}});
  EXPECT_TRUE(FisDengeli(f));
}

TEST(NakitFisi, TheUsersLinesComeBackFromTheGridFileAndAForeignFileGivesTheDefaults) {
  QTemporaryDir d;
  Sheet f;
  FisiYukle(d.path(), FisTuru::EgitimOdenegi, f);
  EXPECT_EQ(f.text(1, 17), QStringLiteral("Eğitime Hazırlık Ödeneği"));
  // One changed default caption and one account in row 20, which is blank by default, so both an
  // edited and an added line are checked.
  f.setText(1, 17, QStringLiteral("Kendi Hesabım"));
  f.setText(20, 1, QStringLiteral("999"));
  ASSERT_TRUE(FisiKaydet(d.path(), FisTuru::EgitimOdenegi, f));
  // A fresh sheet, so the user's texts can only have come from the file.
  Sheet g;
  FisiYukle(d.path(), FisTuru::EgitimOdenegi, g);
  EXPECT_EQ(g.text(1, 17), QStringLiteral("Kendi Hesabım"));
  EXPECT_EQ(g.text(20, 1), QStringLiteral("999"));
  NakitFisiDoldur(FisTuru::EgitimOdenegi, g, birKisi(), false);
  EXPECT_EQ(g.text(1, 17), QStringLiteral("Kendi Hesabım"));

  QFile yabanci(FisDosyasi(d.path(), FisTuru::FazlaMesai));
  ASSERT_TRUE(yabanci.open(QIODevice::WriteOnly));
  // The length is given because the text starts with a zero byte, where a C string would end. The
  // 20 bytes include the closing zero of the literal.
  yabanci.write("\x00\x01\x02 not a grid file", 20);
  yabanci.close();
  Sheet h;
  FisiYukle(d.path(), FisTuru::FazlaMesai, h);
  EXPECT_EQ(h.text(1, 17), QStringLiteral("Geçici İşçilerin Fazla Mesaileri"));
}

}  // namespace
