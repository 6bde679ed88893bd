// The engine's month-bound objects of a working period, and a loop over institutions in which
// each institution's work sees its own.

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include "support/Fikstur.h"
#include "common/DonemKancalari.h"
#include "common/Hata.h"
#include "common/ListeKurumDongusu.h"
#include "common/VeritabaniAc.h"
#include "constants/SabitBilgileri.h"
#include "engine/AyAdlari.h"
#include "engine/ClsGenelParametreler.h"
#include "engine/DonemNesneleri.h"
#include "support/SablonluProgram.h"
#include "support/TestDonemi.h"

namespace {

// Gives each test a program with a single month, February, holding one constants row and one
// deduction name. The base SetUp has to run first because the later steps use its databases, and
// the period's month is set last to point at these rows.
class DonemNesneleriTest : public mvx::test::SablonluProgram {
 protected:
  void SetUp() override {
    SablonluProgram::SetUp();
    sablonAylariniBosalt();  // the months are the test's own
    // The tests call the loader in Kabuk; the engine's objects are filled through this hook.
    Kabuk::DonemKancasiEkle(&Motor::DonemNesneleriniYukle);
    mvx::test::Fikstur(bordro()).execute(QStringLiteral("INSERT INTO Sabit_Bilgiler (Sb_Ay, Sb_Ita_Unvani) VALUES (2, 'Şubat')"));
    bordro().execute(QStringLiteral("INSERT INTO Sabit_Diger_Kesinti_Isimleri (Sb_Ay, Sb_Key, Sb_Diger_Kesinti_Adi) "
                                    "VALUES (2, 1, 'Kira')"));
    mvx::test::testDonemi().Ay = 2;
  }
  // Counts February's compensation names. SetUp inserts none, so rows found later come from
  // loading the month's names.
  qint64 kalemSayisi() const {
    return bordro().lookup(QStringLiteral("SELECT count(*) FROM Sabit_Tazminat_Isimleri WHERE Sb_Ay = 2")).toLongLong();
  }
};

TEST_F(DonemNesneleriTest, InstitutionChoiceMakesANewGeneralParametersObjectOnly) {
  // Holding the old object here keeps its address in use, so the inequality below cannot fail or
  // pass by a reused address.
  auto eski = std::make_shared<const ClsGenelParametreler>();
  mvx::test::testDonemi().GenelParametreler = eski;
  Kabuk::DonemNesneleriniYukle(DonemOlayi::KurumSecildi);
  ASSERT_TRUE(durum().GenelParametreler);
  EXPECT_NE(durum().GenelParametreler, eski);
  EXPECT_EQ(durum().GenelParametreler->txtItaAmiriUnv, "Şubat");
  // No rows and no Adlar: choosing an institution must neither read the month's names nor write
  // their defaults.
  EXPECT_EQ(kalemSayisi(), 0);
  EXPECT_FALSE(durum().donem.Adlar);
}

class DonemNesneleriOlayTest : public DonemNesneleriTest, public ::testing::WithParamInterface<DonemOlayi> {};

TEST_P(DonemNesneleriOlayTest, MainWindowAndMonthChangeAlsoReadTheMonthsNames) {
  Kabuk::DonemNesneleriniYukle(GetParam());
  ASSERT_TRUE(durum().GenelParametreler);
  EXPECT_EQ(durum().GenelParametreler->txtItaAmiriUnv, "Şubat");
  // Loading the names also fills the empty table with five default rows, so this read has a write
  // as its side effect.
  EXPECT_EQ(kalemSayisi(), 5);
  ASSERT_TRUE(durum().donem.Adlar);
  EXPECT_EQ(durum().donem.Adlar->TazminatAdlari[0], "Ek Gösterge");
  // The names are indexed from 0 while Sb_Key starts at 1, so key 1 is found at index 0.
  EXPECT_EQ(durum().donem.Adlar->DigerKesintiAdlari[0], "Kira");
}

INSTANTIATE_TEST_SUITE_P(Olaylar, DonemNesneleriOlayTest,
                         ::testing::Values(DonemOlayi::AnaPencere, DonemOlayi::AyDegisti));

TEST_F(DonemNesneleriTest, AMonthThatCannotBeReadIsAnErrorNotAHalfLoadedObject) {
  bordro().execute(QStringLiteral("UPDATE Sabit_Bilgiler SET Sb_KismiZamanliSaatSiniri = 99999 WHERE Sb_Ay = 2"));
  const auto eski = durum().GenelParametreler;
  try {
    Kabuk::DonemNesneleriniYukle(DonemOlayi::AyDegisti);
    FAIL() << "an hour limit beyond its range cannot be read";
  } catch (const IsHatasi& e) {
    EXPECT_EQ(e.rutin(), "ClsGenelParametreler:KurumBilgiGetir");
  }
  // The object starts with a value other than the Şubat in the database, so a load that assigned
  // fields before failing would show.
  ClsGenelParametreler p;
  p.txtItaAmiriUnv = QStringLiteral("önceki");
  EXPECT_THROW(p.KurumBilgiGetir(bordro(), 2), IsHatasi);
  EXPECT_EQ(p.txtItaAmiriUnv, "önceki") << "a failed load changes nothing";
}

// Three institutions whose constants differ: the loop gives each institution's work its own
// general parameters and names, and the chosen institution's are back afterwards.
TEST_F(DonemNesneleriTest, ALoopOverInstitutionsGivesEachItsOwnParameters) {
  // Loads the chosen institution's objects first; the pointer kept here is what the loop must
  // leave in place.
  Kabuk::DonemNesneleriniYukle(DonemOlayi::AnaPencere);
  const auto seciliParametreler = durum().GenelParametreler;
  // Each institution gets its own folder, number/year, with a copy of the payroll database. The
  // copy already has the February rows, so updates are enough. The values derive from the number
  // (3 gives Kurum 3, Kesinti 3 and 0.3), which makes any mix-up between institutions visible.
  for (int no : {2, 3, 4}) {
    const QString klasor = yol(QStringLiteral("%1/%2").arg(no).arg(kYil));
    ASSERT_TRUE(QDir().mkpath(klasor));
    ASSERT_TRUE(QFile::copy(bordro().filePath(), klasor + QStringLiteral("/BORDRO.MDB")));
    auto db = mvx::db::Database::open(QStringLiteral("hazirlik"), klasor + QStringLiteral("/BORDRO.MDB"));
    db.execute(QStringLiteral("UPDATE Sabit_Bilgiler SET Sb_Ita_Unvani = ?, Sb_Maas_Katsayisi = ? WHERE Sb_Ay = 2"),
               {QStringLiteral("Kurum %1").arg(no), 0.1 * no});
    db.execute(QStringLiteral("UPDATE Sabit_Diger_Kesinti_Isimleri SET Sb_Diger_Kesinti_Adi = ? WHERE Sb_Ay = 2"),
               {QStringLiteral("Kesinti %1").arg(no)});
    // Closed before the loop comes to work on the same file.
    db.close();
  }
  // The three institutions as the list holds them.
  {
    mvx::test::Fikstur f(durum().SabitDb);
    for (const auto& [no, ad] : {std::pair{2, "B"}, std::pair{3, "C"}, std::pair{4, "D"}})
      f.execute(QStringLiteral("INSERT INTO Okullar (OkulNo, OkulAdi, GorevGrubu) VALUES (?, ?, 1)"), {no, QString::fromLatin1(ad)});
  }
  // What one institution's work saw. Values are copied out during the call, so the checks
  // afterwards do not depend on the period's objects still being alive.
  struct Gorulen {
    int no;
    QString ita, kesinti;
    double katsayi;
  };
  QList<Gorulen> gorulen;
  mvx::liste::KayitliIlerleme ilerleme;
  // The order 4, 2, 3 is neither ascending nor the order of insertion, so the check on islenen
  // also proves that the given order is kept.
  const auto sonuc = mvx::liste::KurumDongusu().calistir(durum().donem,
      {{4, QStringLiteral("D")}, {2, QStringLiteral("B")}, {3, QStringLiteral("C")}},
      [&](const Donem& d) {
        // A failed ASSERT leaves only this lambda, not the test. The institution is then missing
        // from gorulen, which the size check after the loop catches.
        ASSERT_TRUE(d.GenelParametreler);
        ASSERT_TRUE(d.Adlar);
        // The institution's objects arrive through d alone; code that reads durum() inside the
        // loop would get the chosen institution's values.
        EXPECT_EQ(durum().GenelParametreler, seciliParametreler) << "the program's period stays the chosen one";
        EXPECT_EQ(durum().AktifKurumNo, kKurumNo);
        gorulen.append({d.KurumNo, d.GenelParametreler->txtItaAmiriUnv, d.Adlar->DigerKesintiAdlari[0],
                        d.GenelParametreler->txtMaas_Katsayisi});
      },
      ilerleme);
  EXPECT_EQ(sonuc.islenen, QList<int>({4, 2, 3}));
  ASSERT_EQ(gorulen.size(), 3);
  for (const Gorulen& g : gorulen) {
    EXPECT_EQ(g.ita, QStringLiteral("Kurum %1").arg(g.no));
    EXPECT_EQ(g.kesinti, QStringLiteral("Kesinti %1").arg(g.no));
    EXPECT_DOUBLE_EQ(g.katsayi, 0.1 * g.no);
  }
  // The same pointer and the same text are both checked, so neither a replaced object nor changed
  // contents would pass.
  EXPECT_EQ(durum().AktifKurumNo, kKurumNo);
  EXPECT_EQ(durum().GenelParametreler, seciliParametreler);
  EXPECT_EQ(durum().GenelParametreler->txtItaAmiriUnv, "Şubat");
}

}  // namespace
