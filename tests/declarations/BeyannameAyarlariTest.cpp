// The e-declaration settings as the form keeps them, and as the writers read them.

#include <gtest/gtest.h>

#include "common/Hata.h"
#include "declarations/BeyannameAyarlari.h"
#include "support/SablonluProgram.h"

namespace beyannameayarlari_testleri {

using BeyannameAyarlari::Ayarlar;

class BeyannameAyarlariTest : public mvx::test::SablonluProgram {};

// Reading before anything was saved must give usable settings, with the default declaration code
// filled in.
TEST_F(BeyannameAyarlariTest, BosTablolarBaslangicDegerleriVerir) {
  const Ayarlar a = BeyannameAyarlari::Oku(sabit());
  EXPECT_EQ(a.beyannameKodu, u"MUHSGK");
  EXPECT_EQ(a.donemTipi, 0);
  EXPECT_EQ(a.vergiSorumlusu, 0);
  EXPECT_TRUE(a.sonrakiAyBeyanVar);
  EXPECT_TRUE(a.vergiDairesiKodu.isEmpty());
}

// Saving the same settings twice must replace and not add: one settings row and three person rows
// remain.
TEST_F(BeyannameAyarlariTest, IkiKezKaydedilinceBirVeUcSatir) {
  Ayarlar a;
  // The spaces around the office code are gone when it is read back.
  a.vergiDairesiKodu = QStringLiteral(" 006252 ");
  // An empty code is stored as empty; MUHSGK is supplied on reading, by both readers checked
  // below.
  a.beyannameKodu.clear();
  a.dosyaYeri = QStringLiteral("/ebyn");
  a.versiyonNo = QStringLiteral("8");
  a.vergiSorumlusu = 1;
  a.kisiler[0].VERGI_SICIL_NO = QStringLiteral("1234567890");
  a.kisiler[1].TC_KIMLIK_NO = QStringLiteral("22222222220");
  // The apostrophe would end a quoted SQL text early, so this name shows that values reach the
  // database intact.
  a.kisiler[2].SOYADI = QStringLiteral("O'Neil");
  BeyannameAyarlari::Kaydet(sabit(), a);
  BeyannameAyarlari::Kaydet(sabit(), a);
  EXPECT_EQ(sabit().lookup(QStringLiteral("SELECT COUNT(*) FROM BEYANNAME_SABIT")).toInt(), 1);
  EXPECT_EQ(sabit().lookup(QStringLiteral("SELECT COUNT(*) FROM BEYANNAME_MUKELLEF")).toInt(), 3);
  EXPECT_EQ(sabit().lookup(QStringLiteral("SELECT BEYANNAME_KODU FROM BEYANNAME_SABIT")).toString(), u"");

  const Ayarlar b = BeyannameAyarlari::Oku(sabit());
  EXPECT_EQ(b.vergiDairesiKodu, u"006252");
  EXPECT_EQ(b.beyannameKodu, u"MUHSGK") << "an empty code reads as MUHSGK";
  EXPECT_EQ(b.kisiler[2].SOYADI, u"O'Neil");
  // The writers' reader must agree with the form's. Responsible person 1 gives the text "diger"
  // and belongs to Kisiler[1], counted from 0.
  const Module_Ortak::BeyannameBilgileri okunan = Module_Ortak::BeyannameBilgileriniOku(sabit());
  EXPECT_EQ(okunan.BeyannameKodu, u"MUHSGK");
  EXPECT_EQ(okunan.Kisiler[1].TC_KIMLIK_NO, u"22222222220") << "\"Diğer\": the second person";
  EXPECT_EQ(okunan.VergiSorumlusuMetni, u"diger");
}

// Spaces alone count as no tax office. Denetle returns the message, while Kaydet throws, and the
// person table stays empty, so a refused save leaves no persons behind.
TEST_F(BeyannameAyarlariTest, BoslukluVergiDairesiReddedilir) {
  Ayarlar a;
  a.vergiDairesiKodu = QStringLiteral("   ");
  EXPECT_EQ(BeyannameAyarlari::Denetle(a), BeyannameAyarlari::kVergiDairesiMesaji);
  EXPECT_THROW(BeyannameAyarlari::Kaydet(sabit(), a), IsHatasi);
  EXPECT_EQ(sabit().lookup(QStringLiteral("SELECT COUNT(*) FROM BEYANNAME_MUKELLEF")).toInt(), 0);
}

}  // namespace beyannameayarlari_testleri
