// The monthly constants record: its binding covers the table of the payroll template, a month
// reads back as written, and a writer changes exactly the columns it is given.

#include <gtest/gtest.h>

#include "support/SabitFiksturu.h"
#include "support/Fikstur.h"
#include "SabitFixture.h"
#include "constants/SabitBilgileri.h"
#include "platform/db/DbError.h"
#include "platform/db/Schema.h"

namespace {

using namespace Sabitler;
using sabit_test::SabitFixture;
namespace db = mvx::db;

class SabitBilgileriTest : public SabitFixture {};

// Maps a stored column type to the field kind the binding must have. The three integer widths
// share one kind. A type with no case falls to Text, so a column of a newly added type needs its
// own case here before the check can expect anything else.
AlanTuru beklenenTur(db::ColumnType t) {
  switch (t) {
    case db::ColumnType::YesNo:
      return AlanTuru::Bool;
    case db::ColumnType::Byte:
    case db::ColumnType::Short:
    case db::ColumnType::Long:
      return AlanTuru::Int;
    case db::ColumnType::Currency:
      return AlanTuru::Amount;
    case db::ColumnType::Double:
      return AlanTuru::Double;
    case db::ColumnType::Single:
      return AlanTuru::Single;
    default:
      return AlanTuru::Text;
  }
}

// The comparison runs both ways: each bound field must name a template column of the right type
// exactly once, then each template column must be found among the bound names. One direction alone
// would miss either a stale binding or a forgotten column.
TEST_F(SabitBilgileriTest, BindingCoversEveryColumnOfTheTemplateWithItsType) {
  const auto tablo = db::readTable(bordro(), QStringLiteral("Sabit_Bilgiler"));
  ASSERT_TRUE(tablo);
  QStringList bagli;
  for (const SabitAlani& a : SabitAlanlari()) {
    const QString ad = a.column.toString();
    // Case is ignored because every spelling of a name reaches the same column, so two bindings
    // that differ in case would be one column bound twice.
    EXPECT_FALSE(bagli.contains(ad, Qt::CaseInsensitive)) << "bound twice: " << ad.toStdString();
    bagli << ad;
    const db::ColumnInfo* c = tablo->column(ad);
    ASSERT_NE(c, nullptr) << "not in the template: " << ad.toStdString();
    // A tick kept in a whole-number column is read as a tick.
    const AlanTuru tur = TamSayiIsaretleri().contains(ad) ? AlanTuru::Bool : beklenenTur(c->type);
    EXPECT_EQ(a.kind(), tur) << ad.toStdString();
  }
  for (const db::ColumnInfo& c : tablo->columns)
    EXPECT_TRUE(bagli.contains(c.name, Qt::CaseInsensitive)) << "not bound: " << c.name.toStdString();
}

// Month 1 stands for the calendar months and 13 for the numbers after them; 22 is the highest
// number accepted, since a write to 23 is refused in a later test.
TEST_F(SabitBilgileriTest, AMonthReadsBackAsWritten) {
  for (int ay : {1, 13, 22}) {
    SabitBilgileri k = doluKayit(ay, ay * 3);
    k.Sb_Maas_Katsayisi = 0.433684;
    // Widened to double, 7.59f is about 7.59000015. The lookup at the end of the test compares
    // with 7.59, so it fails if the float is widened without going through its short decimal form.
    k.Sb_Damga_Vergisi_Orani = 7.59f;
    // The amount is 22104.67, given in ten-thousandths so that no double takes part in making it.
    k.Sb_SGKAsgariUcret = Para::fromTenThousandths(221046700);
    // The leading blanks must survive the round trip, and so must the Turkish capitals.
    k.SB_BASLIK = QString(60, u' ') + QStringLiteral("İKİNCİ SATIR");
    EXPECT_TRUE(mvx::test::SabitSatiriYaz(bordro(), k, TumSutunlar()));
    const auto okunan = SabitBilgileriOku(bordro(), ay);
    ASSERT_TRUE(okunan);
    EXPECT_EQ(*okunan, k) << ay;
  }
  // A month with no row gives an empty result, not a record full of zeros.
  EXPECT_FALSE(SabitBilgileriOku(bordro(), 2));
  // A float rate is stored as its short decimal form.
  EXPECT_EQ(
      bordro().lookup(QStringLiteral("SELECT Sb_Damga_Vergisi_Orani FROM Sabit_Bilgiler WHERE Sb_Ay = 1")).toDouble(),
      7.59);
}

TEST_F(SabitBilgileriTest, AWriterChangesOnlyTheColumnsItIsGiven) {
  ASSERT_TRUE(mvx::test::SabitSatiriYaz(bordro(), doluKayit(4, 0), TumSutunlar()));
  const QStringList once = satirDokumu(bordro(), 4);
  const QStringList sutunlar = SgkFormuSutunlari();

  // Whole numbers change too: doluKayit takes them modulo 200, where an offset of 501 moves each
  // one by 101.
  const SabitBilgileri yeni = doluKayit(4, 501);  // an odd offset: every flag flips
  EXPECT_FALSE(mvx::test::SabitSatiriYaz(bordro(), yeni, sutunlar));
  const QStringList sonra = satirDokumu(bordro(), 4);
  // The loop reads both dumps with one index, so a difference in length has to stop the test here.
  ASSERT_EQ(once.size(), sonra.size());
  const auto yeniDeger = [&](const QString& sutun) { return AlanDegeri(yeni, *SabitAlaniBul(sutun)); };
  for (qsizetype i = 0; i < once.size(); ++i) {
    const QString sutun = once[i].section(u'=', 0, 0);
    if (sutunlar.contains(sutun, Qt::CaseInsensitive)) {
      const auto okunan = SabitBilgileriOku(bordro(), 4);
      // The expected value is set in an empty record and read out again, so that both sides have
      // passed through the field's own type before they are compared.
      SabitBilgileri beklenen;
      AlanDegeriAta(beklenen, *SabitAlaniBul(sutun), yeniDeger(sutun));
      EXPECT_EQ(AlanDegeri(*okunan, *SabitAlaniBul(sutun)), AlanDegeri(beklenen, *SabitAlaniBul(sutun)))
          << sutun.toStdString();
      // The stored text must also differ from the earlier dump; otherwise a column never written
      // could pass because both records happened to hold the same value.
      EXPECT_NE(once[i], sonra[i]) << sutun.toStdString();
    } else {
      EXPECT_EQ(once[i], sonra[i]) << sutun.toStdString();
    }
  }
}

// The month is written although the column list does not name it, because it identifies the row.
// Columns left out stay Null instead of taking the record's zeros, and the lower-case name still
// finds its column.
TEST_F(SabitBilgileriTest, ANewRowHoldsTheMonthAndTheGivenColumnsOnly) {
  SabitBilgileri k;
  k.Sb_Ay = 7;
  k.Sb_Maas_Katsayisi = 0.5;
  EXPECT_TRUE(SabitBilgileriYaz(bordro(), k, {QStringLiteral("sb_maas_katsayisi")}));
  for (const QString& satir : satirDokumu(bordro(), 7)) {
    const QString sutun = satir.section(u'=', 0, 0);
    if (sutun == u"Sb_Ay")
      EXPECT_EQ(satir, QStringLiteral("Sb_Ay=7"));
    else if (sutun == u"Sb_Maas_Katsayisi")
      EXPECT_EQ(satir, QStringLiteral("Sb_Maas_Katsayisi=0.5"));
    else
      EXPECT_TRUE(satir.endsWith(u"=<null>")) << satir.toStdString();
  }
}

TEST_F(SabitBilgileriTest, LetterCasesOfAColumnNameReachTheSameColumn) {
  // The lookup returns a pointer to the field's single entry, so equal pointers prove that both
  // spellings lead to the same field. An unknown name gives null.
  EXPECT_EQ(SabitAlaniBul(u"SB_ay"), SabitAlaniBul(u"Sb_Ay"));
  EXPECT_EQ(SabitAlaniBul(u"SB_maas_katsayisi"), SabitAlaniBul(u"Sb_Maas_Katsayisi"));
  EXPECT_EQ(SabitAlaniBul(u"Sb_Ogi_Damgavergisi_Orani"), SabitAlaniBul(u"Sb_OGI_DamgaVergisi_Orani"));
  EXPECT_EQ(SabitAlaniBul(u"Sb_Yok"), nullptr);
  SabitBilgileri k;
  k.Sb_Ay = 2;
  k.Sb_Maas_Katsayisi = 0.25;
  // One column listed under two spellings must neither make the write fail nor lose the value.
  SabitBilgileriYaz(bordro(), k, {QStringLiteral("SB_maas_katsayisi"), QStringLiteral("Sb_Maas_Katsayisi")});
  EXPECT_EQ(SabitBilgileriOku(bordro(), 2)->Sb_Maas_Katsayisi, 0.25);
}

// The row is inserted with its month alone, so every other column is Null and must read the same
// as a default record.
TEST_F(SabitBilgileriTest, NullsReadAsZeroEmptyAndNo) {
  mvx::test::Fikstur(bordro()).execute(QStringLiteral("INSERT INTO Sabit_Bilgiler (Sb_Ay) VALUES (5)"));
  const auto k = SabitBilgileriOku(bordro(), 5);
  ASSERT_TRUE(k);
  SabitBilgileri bos;
  bos.Sb_Ay = 5;
  EXPECT_EQ(*k, bos);
}

// The ticks kept in whole-number columns: the constants screen stores Yes (-1), older data 1 or
// the text "True"; all are on, 0 and Null are off, and a tick is written back as the number 1.
TEST_F(SabitBilgileriTest, TicksInWholeNumberColumnsReadOnInEveryStoredForm) {
  struct Durum {
    QVariant saklanan;
    bool acik;
  };
  const std::vector<Durum> durumlar = {
      {-1, true}, {1, true}, {QStringLiteral("True"), true}, {0, false}, {QVariant(), false}};
  for (const QString& sutun : TamSayiIsaretleri()) {
    const SabitAlani* alan = SabitAlaniBul(sutun);
    ASSERT_NE(alan, nullptr) << sutun.toStdString();
    for (const Durum& d : durumlar) {
      // Each case inserts month 4 afresh, so the row of the case before has to go first.
      bordro().execute(QStringLiteral("DELETE FROM Sabit_Bilgiler WHERE Sb_Ay = 4"));
      mvx::test::Fikstur(bordro()).execute(QStringLiteral("INSERT INTO Sabit_Bilgiler (Sb_Ay, %1) VALUES (4, ?)").arg(sutun), {d.saklanan});
      const auto k = SabitBilgileriOku(bordro(), 4);
      ASSERT_TRUE(k);
      EXPECT_EQ(AlanDegeri(*k, *alan), QVariant(d.acik)) << sutun.toStdString() << " " << d.saklanan.toString().toStdString();
    }
    // The last case left Null in the column, so the 1 found below can come from this write alone.
    SabitBilgileri k;
    k.Sb_Ay = 4;
    AlanDegeriAta(k, *alan, true);
    SabitBilgileriYaz(bordro(), k, {sutun});
    EXPECT_EQ(bordro().lookup(QStringLiteral("SELECT %1 FROM Sabit_Bilgiler WHERE Sb_Ay = 4").arg(sutun)).toInt(), 1);
  }
}

TEST_F(SabitBilgileriTest, UnknownAndMissingColumnsAreRefusedOrPassedOver) {
  SabitBilgileri k = doluKayit(3, 1);
  EXPECT_THROW(SabitBilgileriYaz(bordro(), k, {QStringLiteral("Sb_Yok")}), std::invalid_argument);
  // The column is valid this time, so the refusal is due to the month number.
  k.Sb_Ay = 23;
  EXPECT_THROW(SabitBilgileriYaz(bordro(), k, {QStringLiteral("Sb_Maas_Katsayisi")}), std::invalid_argument);
  k.Sb_Ay = 3;

  // The binding still knows this column but the database no longer has it, which is a different
  // failure from an unknown name: DbError instead of invalid_argument.
  mvx::test::Fikstur(bordro()).execute(QStringLiteral("ALTER TABLE Sabit_Bilgiler DROP COLUMN Sb_IlaveOdeme_Gostergesi"));
  const QStringList sutunlar{QStringLiteral("Sb_Maas_Katsayisi"), QStringLiteral("Sb_IlaveOdeme_Gostergesi")};
  EXPECT_THROW(SabitBilgileriYaz(bordro(), k, sutunlar), db::DbError);
  // The refused write leaves no row behind, even though the other column in the list could have
  // been stored.
  EXPECT_FALSE(SabitBilgileriVarMi(bordro(), 3));
  EXPECT_TRUE(SabitBilgileriYaz(bordro(), k, sutunlar, EksikSutun::Skip));
  EXPECT_EQ(SabitBilgileriOku(bordro(), 3)->Sb_Maas_Katsayisi, k.Sb_Maas_Katsayisi);
}

TEST(SabitOkumaKurallari, RoundingCoefficientsBelowOne) {
  EXPECT_EQ(EnAzBirKatsayi(Para()), Para(1));
  // 9999 ten-thousandths is 0.9999, the largest amount below one, and it is still raised to 1. The
  // stored form differs: there zero becomes 1000, while 1 and 50 stay as they are.
  EXPECT_EQ(EnAzBirKatsayi(Para::fromTenThousandths(9999)), Para(1));
  EXPECT_EQ(EnAzBirKatsayi(Para(100)), Para(100));
  EXPECT_EQ(ListeSifirlamaKatsayisiSaklanan(Para()), Para(1000));
  EXPECT_EQ(ListeSifirlamaKatsayisiSaklanan(Para(1)), Para(1));
  EXPECT_EQ(ListeSifirlamaKatsayisiSaklanan(Para(50)), Para(50));
}

}  // namespace
