// The kinds of work that may write numbered rows: the database layer refuses a write to a
// person-keyed table of the payroll database, or to the institution list of the shared database,
// made outside work of a kind that may write it; each kind lets through only what it should.

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "support/Fikstur.h"
#include "common/NumaraKusagi.h"
#include "platform/db/WriteGuard.h"
#include "support/ProgramFixture.h"
#include "support/TestDonemi.h"
#include "support/YazmaDenetimi.h"

// A refusal this test expects: thrown, and told to the test programs' observer once.
#define EXPECT_REFUSED(statement)                          \
  do {                                                     \
    const mvx::test::BeklenenRet ret;                      \
    EXPECT_THROW(statement, mvx::db::UnguardedWrite);      \
    EXPECT_EQ(ret.sayi(), 1);                              \
  } while (false)

namespace {

using Numaralama::Birim;
namespace db = mvx::db;

class YazmaTurleri : public mvx::test::ProgramFixture {
 protected:
  void SetUp() override {
    ProgramFixture::SetUp();
    const Numaralama::YazmaTuru sema(bordro(), Birim::Sema);
    bordro().executeScript(QStringLiteral(
        "CREATE TABLE Personel_Genel (Per_Sira_No INTEGER, Per_Ay INTEGER, Per_Ad TEXT, Per_Soyad TEXT, "
        "Per_TcKimlikNo TEXT); CREATE TABLE Akrabalar (Per_Sira INTEGER, Per_Hasta_Adi TEXT);"
        "CREATE TABLE Personel_Aylik_Hesap (Per_Sira_No INTEGER, Per_Ay INTEGER, Per_Net REAL);"
        "CREATE TABLE Sabit_Bilgiler (Sb_Ay INTEGER);"
        "INSERT INTO Personel_Genel VALUES (1, 3, 'ALİ', 'KAYA', '10000000001')"));
    const Numaralama::YazmaTuru sabitSema(sabit(), Birim::Sema);
    sabit().executeScript(QStringLiteral("CREATE TABLE Okullar (OkulNo INTEGER, OkulAdi TEXT); "
                                         "INSERT INTO Okullar VALUES (1, 'BİRİNCİ OKUL')"));
  }
  const db::Database& bordro() const { return mvx::test::testDonemi().BordroDb; }
  const db::Database& sabit() const { return mvx::test::testDonemi().SabitDb; }
  void kisiYaz() const { bordro().execute(QStringLiteral("UPDATE Personel_Genel SET Per_Ad = 'VELİ' WHERE Per_Sira_No = 1")); }
  void kurumYaz() const { sabit().execute(QStringLiteral("UPDATE Okullar SET OkulAdi = 'X' WHERE OkulNo = 1")); }
};

TEST_F(YazmaTurleri, TheProgramsDatabasesGuardTheirNumberedTables) {
  for (const char* t : {"Personel_Genel", "Akrabalar", "Personel_Aylik_Hesap", "Personel_EkDers_AylikProgram",
                        "Personel_FazlaMesai", "Ekders_Saatleri", "MVX_SONUC_DUZELTME"})
    EXPECT_TRUE(db::isGuarded(bordro(), QString::fromLatin1(t))) << t;
  EXPECT_FALSE(db::isGuarded(bordro(), QStringLiteral("Sabit_Bilgiler")));
  EXPECT_TRUE(db::isGuarded(sabit(), QStringLiteral("Okullar")));
  EXPECT_FALSE(db::isGuarded(sabit(), QStringLiteral("Kullanici")));
}

TEST_F(YazmaTurleri, ABareWriteToAPersonOrTheInstitutionListIsRefused) {
  EXPECT_REFUSED(kisiYaz());
  EXPECT_REFUSED(kurumYaz());
  {
    db::UnitOfWork is(bordro());  // a plain unit of work says nothing
    EXPECT_REFUSED(kisiYaz());
  }
  // Other tables are free.
  mvx::test::Fikstur(bordro()).execute(QStringLiteral("INSERT INTO Sabit_Bilgiler VALUES (3)"));
  EXPECT_EQ(bordro().lookup(QStringLiteral("SELECT Per_Ad FROM Personel_Genel")).toString(), QStringLiteral("ALİ"));
}

// A refusal the code under test catches (and turns into a message for the user) still fails the
// running test.
void yakalananRet() {
  try {
    mvx::test::testDonemi().BordroDb.execute(QStringLiteral("UPDATE Personel_Genel SET Per_Ad = 'VELİ'"));
  } catch (const std::exception&) {
  }
}

TEST_F(YazmaTurleri, ARefusalCaughtByTheCodeStillFailsTheTest) {
  EXPECT_NONFATAL_FAILURE(yakalananRet(), "refused by the guard of numbered rows");
  EXPECT_EQ(bordro().lookup(QStringLiteral("SELECT Per_Ad FROM Personel_Genel")).toString(), QStringLiteral("ALİ"));
}

TEST_F(YazmaTurleri, EachKindLetsThroughOnlyWhatItShould) {
  struct Satir {
    Birim tur;
    bool kisi, akraba, sonuc, kurum;
  };
  const Satir tablo[] = {
      {Birim::SatirDenetimli, true, true, true, false}, {Birim::IcOkunan, true, true, true, false},
      {Birim::YeniKisi, true, true, true, false},       {Birim::Devir, true, true, true, false},
      {Birim::HesapSonucu, true, false, true, false},   {Birim::Sema, true, true, true, true},
      {Birim::GeriYukleme, true, true, true, true},     {Birim::NumaraTasima, true, true, true, false},
      {Birim::Aktarim, true, true, true, false},        {Birim::Tanim, true, true, true, false},
      {Birim::TestFiksturu, true, true, true, true},
  };
  for (const Satir& s : tablo) {
    SCOPED_TRACE(int(s.tur));
    const auto dene = [](bool beklenen, const std::function<void()>& yaz) {
      if (beklenen)
        EXPECT_NO_THROW(yaz());
      else
        EXPECT_REFUSED(yaz());
    };
    {
      Numaralama::YazmaBirimi is(bordro(), s.tur);
      dene(s.kisi, [&] { kisiYaz(); });
      dene(s.akraba, [&] { bordro().execute(QStringLiteral("INSERT INTO Akrabalar VALUES (1, 'A')")); });
      dene(s.sonuc, [&] { bordro().execute(QStringLiteral("INSERT INTO Personel_Aylik_Hesap VALUES (1, 3, 1)")); });
    }
    {
      Numaralama::YazmaBirimi is(sabit(), s.tur);
      dene(s.kurum, [&] { kurumYaz(); });
    }
    // The kind is gone with its unit.
    EXPECT_REFUSED(kisiYaz());
  }
  // Work of a kind on one connection is none on another.
  Numaralama::YazmaBirimi is(bordro(), Birim::Sema);
  EXPECT_REFUSED(kurumYaz());
}

TEST_F(YazmaTurleri, TheCheckedPersonUnitIsOpenedOnlyByTheCheck) {
  // Nobody declares the checked kind: only KisiBirimi (and Cakisma::KisiKaydet) open it.
  EXPECT_THROW(Numaralama::YazmaBirimi(bordro(), Birim::Kisi), std::logic_error);
  // Nor the institution list's: only its units (the movers' and the checked ones) open it, and it
  // lets through the institution list alone.
  EXPECT_THROW(Numaralama::YazmaBirimi(sabit(), Birim::Kurum), std::logic_error);
  EXPECT_THROW(Numaralama::YazmaTuru(sabit(), Birim::Kurum), std::logic_error);
  {
    Numaralama::KurumBirimi liste(sabit());
    kurumYaz();
    liste.commit();
  }
  {
    Numaralama::KurumBirimi yanlis(bordro());
    EXPECT_REFUSED(kisiYaz());
  }
  {
    Numaralama::KisiBirimi is(bordro(), Numaralama::KisiYukle(bordro(), 1, 3));
    kisiYaz();
    EXPECT_REFUSED(kurumYaz());
    is.commit();
  }
  EXPECT_EQ(bordro().lookup(QStringLiteral("SELECT Per_Ad FROM Personel_Genel")).toString(), QStringLiteral("VELİ"));
  // The program's institution, checked: written.
  mvx::test::testDonemi().KurumNo = 1;
  mvx::test::testDonemi().KurumAdi = QStringLiteral("BİRİNCİ OKUL");
  Numaralama::KurumBirimi kurum(mvx::test::testDonemi());
  kurumYaz();
  kurum.commit();
}

}  // namespace
