// The approval selection without a window: how stored texts are shown and stored again, how a
// list's choice is kept and packed for printing, and that a month without constants never gets a
// constants row from it.

#include <gtest/gtest.h>

#include "common/Hata.h"
#include "common/ListeBilgileri.h"
#include "payrolls/OnaySecimi.h"
#include "support/SablonluProgram.h"
#include "support/TestDonemi.h"

namespace {

using namespace OnaySecimi;

class OnaySecimiTest : public mvx::test::SablonluProgram {
 protected:
  void SetUp() override {
    SablonluProgram::SetUp();
    mvx::test::testDonemi().Ay = 3;
  }
  QString onay(int blok) const {
    return bordro().lookup(QStringLiteral("SELECT SB_ONAY%1 FROM Sabit_Bilgiler WHERE Sb_Ay = 3").arg(blok)).toString();
  }
};

TEST_F(OnaySecimiTest, AStoredTextIsShownAsPrintingCutsItAndStoredBackInThirties) {
  const QString kirk = QStringLiteral("MEHMET ALİ ÖZTÜRKOĞLU ŞUBE MÜDÜ") + QStringLiteral("RÜ YARDIMC");
  ASSERT_EQ(kirk.size(), 41);
  bordro().execute(QStringLiteral("UPDATE Sabit_Bilgiler SET SB_ONAY1 = ?, SB_ONAY2 = ? WHERE Sb_Ay = 3"),
                   {kirk.left(40), QStringLiteral("   DÜZENLEYEN")});
  Onaylar o = OnaylariYukle(durum().donem, QStringLiteral("frmKisiselBordro"));
  ASSERT_TRUE(o.sabitSatiriVar);
  EXPECT_EQ(o.metinler[0], (BlokMetni{kirk.left(30), kirk.mid(30, 10), QString()}));
  // The whole text is trimmed before it is cut: leading blanks are lost.
  EXPECT_EQ(o.metinler[1], (BlokMetni{QStringLiteral("DÜZENLEYEN"), QString(), QString()}));

  o.metinler[2] = {QStringLiteral("  TAHAKKUK MEMURU  "), QStringLiteral("Ayşe O'Neil"), QString()};
  ASSERT_TRUE(MetinleriKaydet(durum().donem, o.metinler));
  EXPECT_EQ(onay(1), kirk.left(30) + kirk.mid(30, 10).leftJustified(30) + QString(30, u' '));
  EXPECT_EQ(onay(3), QStringLiteral("TAHAKKUK MEMURU").leftJustified(30) + QStringLiteral("Ayşe O'Neil").leftJustified(30) +
                         QString(30, u' '));
  for (int blok = 1; blok <= 5; ++blok) EXPECT_EQ(onay(blok).size(), 90) << blok;
  // Read back, every line is where it was typed.
  EXPECT_EQ(OnaylariYukle(durum().donem, QString()).metinler[2],
            (BlokMetni{QStringLiteral("TAHAKKUK MEMURU"), QStringLiteral("Ayşe O'Neil"), QString()}));
}

TEST_F(OnaySecimiTest, LinesAreTrimmedCutAndPaddedToThirty) {
  struct Durum {
    QString girilen, saklanan;
  };
  const Durum durumlar[] = {
      {QString(), QString(30, u' ')},
      {QStringLiteral("  MÜDÜR "), QStringLiteral("MÜDÜR").leftJustified(30)},
      {QString(35, u'Ş'), QString(30, u'Ş')},
  };
  for (const Durum& d : durumlar) EXPECT_EQ(SatirHazirla(d.girilen), d.saklanan) << d.girilen.toStdString();
}

TEST_F(OnaySecimiTest, TheChoiceIsKeptPerListAndPrintsFromTheLeft) {
  struct Durum {
    const char* liste;
    OnaySecimi::Secimler secili;
    int sayi;
    QStringList soldanSaga;  // first line of the printed positions 1..5
  };
  bordro().execute(QStringLiteral("UPDATE Sabit_Bilgiler SET SB_ONAY1 = 'BİR', SB_ONAY2 = 'İKİ', SB_ONAY3 = 'ÜÇ', "
                                  "SB_ONAY4 = 'DÖRT', SB_ONAY5 = 'BEŞ' WHERE Sb_Ay = 3"));
  const Durum durumlar[] = {
      {"frmKisiselBordro", {true, false, true, false, true}, 3, {"BİR", "ÜÇ", "BEŞ", "", ""}},
      {"frmMaasDefteri", {false, true, false, true, false}, 2, {"İKİ", "DÖRT", "", "", ""}},
      {"Form_AGI", {}, 0, {"", "", "", "", ""}},
  };
  for (const Durum& d : durumlar) SecimleriKaydet(sabit(), QString::fromUtf8(d.liste), d.secili, true);
  for (const Durum& d : durumlar) {
    const QString liste = QString::fromUtf8(d.liste);
    const Onaylar o = OnaylariYukle(durum().donem, liste);
    EXPECT_EQ(o.secili, d.secili) << d.liste;
    EXPECT_TRUE(o.ortala) << d.liste;
    EXPECT_EQ(SeciliOnaySayisi(sabit(), liste), d.sayi) << d.liste;
    EXPECT_EQ(sayi(sabit(), QStringLiteral("SELECT ListeOnaySayisi FROM ListeBilgileri WHERE ListeAdi = ?"), {liste}),
              d.sayi);
    const mvx::liste::OnayMetinleri basilan =
        mvx::liste::ListeBilgisi::onaylariYukle(sabit(), bordro(), liste, durum().AktifAy);
    QStringList soldanSaga;
    for (int slot = 1; slot <= 5; ++slot) soldanSaga << basilan.satir(slot, 1);
    EXPECT_EQ(soldanSaga, d.soldanSaga) << d.liste;
  }
}

TEST_F(OnaySecimiTest, ANewListRowGetsTheDefaultsAndAnOldOneKeepsItsOtherSettings) {
  sabit().execute(QStringLiteral("INSERT INTO ListeBilgileri (ListeAdi, ListeAltSira, ListeNushaSayisi, ListeIsaretli, "
                                 "Sol_Bosluk) VALUES ('frmMaasDefteri', 0, 4, 0, 7)"));
  SecimleriKaydet(sabit(), QStringLiteral("frmMaasDefteri"), {true, false, false, false, false}, false);
  SecimleriKaydet(sabit(), QStringLiteral("frmKisiselBordro"), {true, true, false, false, false}, false);
  EXPECT_EQ(sayi(sabit(), QStringLiteral("SELECT count(*) FROM ListeBilgileri")), 2);
  EXPECT_EQ(sayi(sabit(), QStringLiteral("SELECT ListeNushaSayisi * 100 + ListeIsaretli * 10 + Sol_Bosluk FROM "
                                         "ListeBilgileri WHERE ListeAdi = 'frmMaasDefteri'")),
            407);
  EXPECT_EQ(sayi(sabit(), QStringLiteral("SELECT ListeAltSira * 100 + ListeNushaSayisi * 10 + ListeIsaretli FROM "
                                         "ListeBilgileri WHERE ListeAdi = 'frmKisiselBordro'")),
            11);
  EXPECT_EQ(sayi(sabit(), QStringLiteral("SELECT ListeOnayOrtala FROM ListeBilgileri WHERE ListeAdi = 'frmKisiselBordro'")),
            0);
}

TEST_F(OnaySecimiTest, AMonthWithoutConstantsNeverGetsARow) {
  bordro().execute(QStringLiteral("DELETE FROM Sabit_Bilgiler WHERE Sb_Ay = 3"));
  Onaylar o = OnaylariYukle(durum().donem, QStringLiteral("frmKisiselBordro"));
  EXPECT_FALSE(o.sabitSatiriVar);
  EXPECT_EQ(o.metinler[0], BlokMetni{});
  o.metinler[0] = {QStringLiteral("DÜZENLEYEN"), QString(), QString()};
  EXPECT_FALSE(MetinleriKaydet(durum().donem, o.metinler));
  EXPECT_EQ(sayi(bordro(), QStringLiteral("SELECT count(*) FROM Sabit_Bilgiler WHERE Sb_Ay = 3")), 0);
}

TEST_F(OnaySecimiTest, FailedReadsAndWritesAreReported) {
  sabit().execute(QStringLiteral("DROP TABLE ListeBilgileri"));
  try {
    OnaylariYukle(durum().donem, QStringLiteral("frmKisiselBordro"));
    FAIL() << "no error";
  } catch (const IsHatasi& e) {
    EXPECT_EQ(e.rutin(), "Form_Onay:OnaylariYukle");
  }
  EXPECT_THROW(SeciliOnaySayisi(sabit(), QStringLiteral("x")), IsHatasi);
  EXPECT_THROW(SecimleriKaydet(sabit(), QStringLiteral("x"), {}, false), IsHatasi);
}

}  // namespace
