// Settings readers: the extra-lesson options file, the declaration settings, switches of the
// month read fresh, and the numbering of extra-lesson definitions.

#include <QFile>
#include <gtest/gtest.h>

#include "support/Fikstur.h"
#include "common/Dosyalar.h"
#include "engine/AyarOkuyuculari.h"
#include "platform/db/UnitOfWork.h"
#include "support/SablonluProgram.h"
#include "support/TestDonemi.h"

namespace {

using namespace Module_Ortak;

// Reads settings from an options file and from database tables, and checks what each reader gives
// when the file, the row or a value is absent. The options reader creates its file on first use,
// while the declaration reader falls back to a default code. The numbering tests look for the next
// order and a free code among a month's extra-lesson definitions. The last test changes the
// month's row between calls, so its switches must be read from the database each time.
class AyarOkuyuculariTest : public mvx::test::SablonluProgram {
 protected:
  QString secenekDosyasi() const { return yol(QStringLiteral("EKDRSOGI.INI")); }
};

TEST_F(AyarOkuyuculariTest, AMissingOptionsFileIsWrittenWithItsDefaults) {
  // The defaults are written when the file is absent, so a file left from elsewhere would spoil
  // the test.
  ASSERT_FALSE(QFile::exists(secenekDosyasi()));
  const EkdersSecenekleri s = EkdersParametreleriniOku(klasor());
  EkdersSecenekleri beklenen;
  beklenen.AsgariGecimIndirimiHesaplansin = true;       // key 1
  beklenen.NormalSskAsgariGecimIndirimi = true;         // key 2
  beklenen.EmekliSskAsgariGecimIndirimi = true;         // key 3
  beklenen.BesSozlesmeUcretliler = true;                // key 10
  beklenen.BesSadeceEkDersUcretliler = true;            // key 11
  EXPECT_EQ(s, beklenen);
  // The options that are off are written as "0" too, so a new file holds all twelve keys.
  for (int k = 1; k <= 12; ++k)
    EXPECT_EQ(INFRA::ReadIni(secenekDosyasi(), QStringLiteral("*"), QString::number(k)),
              (k <= 3 || k == 10 || k == 11) ? "1" : "0")
        << k;
}

TEST_F(AyarOkuyuculariTest, OnlyTheExactTextOneSwitchesAnOptionOn) {
  // Writing one key creates the file, so the defaults are not filled in. Key 5 holds "2" and stays
  // off, key 12 holds "1" and is on, and key 1, on in a new file, is off here because it is
  // missing.
  INFRA::WriteIni(secenekDosyasi(), QStringLiteral("*"), QStringLiteral("5"), QStringLiteral("2"));
  INFRA::WriteIni(secenekDosyasi(), QStringLiteral("*"), QStringLiteral("12"), QStringLiteral("1"));
  const EkdersSecenekleri s = EkdersParametreleriniOku(klasor());
  EXPECT_FALSE(s.IcraKesintisiMemur);
  EXPECT_TRUE(s.AsgariIstisnaYapilmasin);
  EXPECT_FALSE(s.AsgariGecimIndirimiHesaplansin);  // an existing file keeps its missing keys missing
}

TEST_F(AyarOkuyuculariTest, DeclarationSettingsWithoutARowHaveTheDefaultCode) {
  const BeyannameBilgileri b = BeyannameBilgileriniOku(sabit());
  EXPECT_EQ(b.BeyannameKodu, "MUHSGK");
  EXPECT_EQ(b.DonemTipiMetni, "");  // nothing else is read from a missing row
  EXPECT_EQ(b.SonrakiAyBeyanVar, 0);
  EXPECT_EQ(b.Kisiler[0], BeyannameKisisi{});
}

TEST_F(AyarOkuyuculariTest, ATaxpayerBearingItsOwnTaxIsEntryZeroAndOne) {
  sabit().execute(QStringLiteral("INSERT INTO BEYANNAME_SABIT (VERGI_DAIRESI_KODU, DONEM_TIPI, BEYANNAME_KODU, "
                                 "SONRAKI_AY_BEYAN_VAR, VERGI_SORUMLUSU_KIM, DATA_YOLU) "
                                 "VALUES ('006250', 1, ' ', 1, 0, ' C:\\Beyan ')"));
  // A row exists for each of the three kinds, so the reader has to choose: with
  // VERGI_SORUMLUSU_KIM at 0, entry 1 repeats person 0 although a row of kind 1 is there.
  for (int tur : {0, 1, 2})
    sabit().execute(QStringLiteral("INSERT INTO BEYANNAME_MUKELLEF (TURU, ADI, SOYADI) VALUES (?, ?, 'Kaya')"),
                    {tur, QStringLiteral(" Kişi%1 ").arg(tur)});
  BeyannameBilgileri b = BeyannameBilgileriniOku(sabit());
  EXPECT_EQ(b.VergiDairesiKodu, "006250");
  EXPECT_EQ(b.DonemTipiMetni, "3 aylik");
  // The code was stored as a blank, which gets the same default as a missing row.
  EXPECT_EQ(b.BeyannameKodu, "MUHSGK");
  EXPECT_EQ(b.SonrakiAyBeyanVar, 1);
  EXPECT_EQ(b.VergiSorumlusuMetni, "kendisi");
  EXPECT_EQ(b.DataYolu, "C:\\Beyan");
  EXPECT_EQ(b.Kisiler[0].ADI, "Kişi0");
  EXPECT_EQ(b.Kisiler[1].ADI, "Kişi0");
  EXPECT_EQ(b.Kisiler[2].ADI, "Kişi2");

  // With the value 1 the person responsible is someone else, so entry 1 comes from its own row.
  sabit().execute(QStringLiteral("UPDATE BEYANNAME_SABIT SET VERGI_SORUMLUSU_KIM = 1"));
  b = BeyannameBilgileriniOku(sabit());
  EXPECT_EQ(b.VergiSorumlusuMetni, "diger");
  EXPECT_EQ(b.Kisiler[1].ADI, "Kişi1");
}

TEST_F(AyarOkuyuculariTest, ExtraLessonNumberingFindsTheNextOrderAndAFreeCode) {
  const auto tanim = [&](int kod, int sira) {
    sabit().execute(QStringLiteral("INSERT INTO Ekders_Tanimlari (Yil, Ay, Kodu, Sira) VALUES (2026, 3, ?, ?)"),
                    {kod, sira});
  };
  EXPECT_EQ(EkdersTanimSonSiraBul(sabit(), 2026, 3), 1);
  EXPECT_EQ(EkdersBosKodBul(sabit(), 2026, 3, false), 1);
  // Codes 1, 2 and 3 get the orders 5, 6 and 7, while codes 7 and 8 get 1 and 2. The next order
  // follows the highest one, 7 + 1 = 8, not the highest code or the number of rows.
  for (int kod : {1, 2, 3}) tanim(kod, kod + 4);
  tanim(7, 1);
  tanim(8, 2);
  EXPECT_EQ(EkdersTanimSonSiraBul(sabit(), 2026, 3), 8);
  // With false the search starts at code 1 and finds 4; with true it starts at 7, where 7 and 8
  // are taken, and finds 9. Month 4 has no definitions, so there the answer is 7.
  EXPECT_EQ(EkdersBosKodBul(sabit(), 2026, 3, false), 4);
  EXPECT_EQ(EkdersBosKodBul(sabit(), 2026, 3, true), 9);
  EXPECT_EQ(EkdersBosKodBul(sabit(), 2026, 4, true), 7);
}

TEST_F(AyarOkuyuculariTest, WhenEveryCodeIsTakenNoneIsOffered) {
  mvx::db::UnitOfWork is(sabit());
  // Fills the whole range that the search with true covers, 7 to 255, so it has no code to offer,
  // while the search from 1 still finds 1.
  for (int kod = 7; kod <= 255; ++kod)
    sabit().execute(QStringLiteral("INSERT INTO Ekders_Tanimlari (Yil, Ay, Kodu, Sira) VALUES (2026, 3, ?, 1)"), {kod});
  is.commit();
  EXPECT_EQ(EkdersBosKodBul(sabit(), 2026, 3, true), std::nullopt);
  EXPECT_EQ(EkdersBosKodBul(sabit(), 2026, 3, false), 1);
}

TEST_F(AyarOkuyuculariTest, MonthSwitchesAreReadFromTheMonthsRow) {
  // Without a row for month 4 the first switch reads false and the second true. Saving then
  // changes nothing, since it does not create the row.
  sablonAylariniBosalt();
  mvx::test::testDonemi().Ay = 4;
  EXPECT_FALSE(genelmodule::SSK15_14Donemi(durum().donem));
  EXPECT_TRUE(genelmodule::TerfiPersonelGosterAl(durum().donem));
  genelmodule::TerfiPersonelGosterKaydet(durum().donem, false);
  EXPECT_EQ(sayi(bordro(), QStringLiteral("SELECT count(*) FROM Sabit_Bilgiler")), 0);

  mvx::test::Fikstur(bordro()).execute(QStringLiteral("INSERT INTO Sabit_Bilgiler (Sb_Ay, Sb_SSKAylikHesapla, Sb_Terfi_Per_Goster) "
                                  "VALUES (4, 0, -1)"));
  // This switch is the reverse of its column: a stored 0 reads as true and -1 as false.
  EXPECT_TRUE(genelmodule::SSK15_14Donemi(durum().donem));
  EXPECT_TRUE(genelmodule::TerfiPersonelGosterAl(durum().donem));
  genelmodule::TerfiPersonelGosterKaydet(durum().donem, false);
  EXPECT_FALSE(genelmodule::TerfiPersonelGosterAl(durum().donem));
  bordro().execute(QStringLiteral("UPDATE Sabit_Bilgiler SET Sb_SSKAylikHesapla = -1"));
  EXPECT_FALSE(genelmodule::SSK15_14Donemi(durum().donem));
}

}  // namespace
