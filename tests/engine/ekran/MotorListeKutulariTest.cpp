// The lists the screens fill from the engine's code sets and month lists.

#include <QComboBox>
#include <QListWidget>
#include <gtest/gtest.h>

#include "engine/ekran/MotorListeKutulari.h"
#include "support/SablonluProgram.h"
#include "support/TestDonemi.h"

namespace {

class MotorListeKutulariTest : public mvx::test::SablonluProgram {};

TEST_F(MotorListeKutulariTest, CodeBoxesStartWithTheEmptyItem) {
  QComboBox diller;
  diller.addItem(QStringLiteral("eski"));
  MGenel::DilSeviyeleriDoldur(diller);
  EXPECT_EQ(diller.count(), 8);
  EXPECT_EQ(diller.currentIndex(), 0);
  EXPECT_EQ(diller.itemText(3), "B  düzeyi");

  QComboBox kodlar;
  MGenel::IslemKodlariDoldur(kodlar);
  EXPECT_EQ(kodlar.count(), 10);
  EXPECT_EQ(MGenel::KadroDurumuIndexBul(kodlar, QStringLiteral("03-Naklen Başka Bir Kuruma Geçme")), 3);
  EXPECT_EQ(MGenel::KadroDurumuIndexBul(kodlar, QStringLiteral("A (Açıkta)")), 6);
}

TEST_F(MotorListeKutulariTest, MonthListsSelectEveryItem) {
  mvx::test::testDonemi().Ay = 3;
  bordro().execute(QStringLiteral("INSERT INTO Sabit_Fark_Bilgileri (Sb_Ay, Sb_Fark_Ay, Sb_Fark_Aciklama) "
                                  "VALUES (3, 1, 'A'), (3, 2, 'B')"));
  QListWidget liste;
  liste.setSelectionMode(QAbstractItemView::MultiSelection);
  genelmodule::FarkAylariniDoldur(liste, durum().donem);
  ASSERT_EQ(liste.count(), 2);
  EXPECT_EQ(liste.selectedItems().size(), 2);
  EXPECT_EQ(liste.currentRow(), 0);

  bordro().execute(QStringLiteral("INSERT INTO Sabit_BankaBilgileri (BankaSiraNo, BankaAdi, BankaSubesi) "
                                  "VALUES (2, 'Ziraat', 'Ulus')"));
  QComboBox bankalar;
  genelmodule::BankalariDoldur(bankalar, durum().donem);
  EXPECT_EQ(bankalar.currentText(), "2 - Ziraat Ulus");
  EXPECT_EQ(genelmodule::BankaSiraNoAl(bankalar), 2);

  QListWidget ozel;
  genelmodule::OzelKesintileriDoldur(ozel, durum().donem);
  EXPECT_EQ(ozel.count(), 0);
}

}  // namespace
