// Upgrade stages on the monthly constants and the cash-voucher tables, from an older layout.

#include "support/Fikstur.h"
#include "common/VeritabaniAc.h"
#include "schema/BordroAdimlari.h"

#include "platform/db/Schema.h"
#include "BordroBaglami.h"
#include "support/DbDump.h"
#include "support/ProgramFixture.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>
#include "support/TestDonemi.h"

using mvx::db::ColumnDef;
using mvx::db::ColumnType;
using mvx::db::Database;

namespace {

// Builds the payroll database's constants and cash-voucher tables in an old layout, runs upgrade
// stages on them and compares the resulting column types, values and notes with fixed
// expectations. The context k carries the database, its path and its year into a stage, and brings
// failures back in its report list and remarks in its notes list. One group of tests runs the
// whole chain of stages in upgrade order, the others call single stages on tables they have
// altered first. Text dumps taken before and after a call show that a repeated or failed stage
// left nothing behind. Two parameterised fixtures repeat a test over database years and over the
// contents of old settings files.
ColumnDef Sut(const char* ad, ColumnType tur, int boyut = 0) {
  // A size is kept for Text alone and forced to 0 for other types, so a size passed by mistake
  // with a number column has no effect.
  return ColumnDef{QString::fromLatin1(ad), tur, tur == ColumnType::Text ? boyut : 0};
}

// Two equal dumps are the tests' proof that a call changed nothing, so take the first one after
// the test's own edits and directly before the call.
QString Dokum(const Database& db) { return mvx::test::veritabaniDokumu(db); }

class BordroAdimTest : public mvx::test::ProgramFixture {
 protected:
  // The base class has to run first, because the database handle and the context are both read
  // from durum() right after it. EskiTablolar comes last since it writes through db. The year 2026
  // decides some defaults, such as union aid in each month; a test for another year must change
  // k.yil before it calls a stage.
  void SetUp() override {
    ProgramFixture::SetUp();
    db = durum().BordroDb;
    k = mvx::test::bordroBaglami(2026);
    EskiTablolar();
  }

  // The tables of an old payroll database, as the oldest layout had them.
  void EskiTablolar() {
    using T = ColumnType;
    // The hourly rates and the two percentages stand here under their old names. After the upgrade
    // the tests look for them in numbered fields: the Gunduz rate in Sb_EkDersUcreti1, the
    // percentages in fields such as Sb_MasterOrani4 and Sb_DoktoraOrani6.
    mvx::db::createTable(db, {QStringLiteral("Sabit_Bilgiler"),
                              {Sut("Sb_Ay", T::Byte), Sut("Sb_Aile_Yardimi", T::Currency),
                               Sut("Sb_EkDers_Ucreti_Gunduz", T::Currency), Sut("Sb_EkDers_Ucreti_Gece", T::Currency),
                               Sut("Sb_EkDers_Ucreti_HaftaSonu", T::Currency),
                               Sut("Sb_EkDers_Ucreti_ProgramDisi", T::Currency),
                               Sut("Sb_EkDers_Ucreti_Diger", T::Currency), Sut("MasterYuzdesi", T::Single),
                               Sut("DoktoraYuzdesi", T::Single), Sut("Sb_Tazminat_Emekli_Kesenek", T::Currency),
                               Sut("Sb_Tasarruf_Personel", T::Single), Sut("Sb_Tasarruf_Devlet", T::Single),
                               Sut("Sb_VergiIadesi_Bolen", T::Currency), Sut("Sb_VergiIadesi_Indirim_Orani", T::Single)},
                              {}});
    // One row per month number from 1 to 22, so checks can address both early and late rows.
    // Columns that the INSERT leaves out stay NULL. The 1000 in Sb_Aile_Yardimi is the figure the
    // dated tests expect back when no correction applies.
    for (int ay = 1; ay <= 22; ++ay)
      mvx::test::Fikstur(db).execute(QStringLiteral("INSERT INTO Sabit_Bilgiler (Sb_Ay, Sb_Aile_Yardimi, Sb_EkDers_Ucreti_Gunduz, "
                                "MasterYuzdesi, DoktoraYuzdesi, Sb_Tazminat_Emekli_Kesenek, Sb_Tasarruf_Devlet, "
                                "Sb_VergiIadesi_Bolen) VALUES (?, 1000, 120, 5, 15, 300, 2.5, 1000)"),
                 {ay});
    // One column is enough, because the stages add their fields to it. The table has to exist,
    // though: the failure test drops it to make a stage break off at its end.
    mvx::db::createTable(db, {QStringLiteral("Sabit_Fark_Katsayilari"), {Sut("Sb_Ay", T::Byte)}, {}});
    mvx::db::createTable(db, {QStringLiteral("Sabit_Tazminat_Isimleri"), {Sut("Sb_Kodu", T::Byte)}, {}});
    // Single and Long are the old types of these two fields, and both must end up as Double. The
    // row's 2.5 has an exact binary form, so it can be compared for equality after the change of
    // type.
    mvx::db::createTable(db, {QStringLiteral("Sabit_UnvanTazminat_Bilgileri"),
                              {Sut("Sb_Unvan", T::Text, 50), Sut("Sb_Puan", T::Single), Sut("Sb_Oran", T::Long)},
                              {}});
    db.execute(QStringLiteral("INSERT INTO Sabit_UnvanTazminat_Bilgileri VALUES ('Müdür', 2.5, 40)"));
    // The account number starts at 20 characters and must grow to 35. The sample value contains a
    // blank, which has to survive the widening.
    mvx::db::createTable(db, {QStringLiteral("Sabit_BankaBilgileri"), {Sut("BankaKurumHesapNo", T::Text, 20)}, {}});
    db.execute(QStringLiteral("INSERT INTO Sabit_BankaBilgileri VALUES ('TR0001 2345')"));
    // Without this row the lookup of the voucher header's default at the end of the first test
    // would find no value.
    mvx::db::createTable(db, {QStringLiteral("TBLNAKITFISIBASLIK_2004"), {Sut("lngKod", T::Long)}, {}});
    db.execute(QStringLiteral("INSERT INTO TBLNAKITFISIBASLIK_2004 VALUES (5)"));
  }

  QVariant Deger(const QString& alan, int ay) {
    // A column name cannot be bound as a parameter, so it is put into the text with arg(), while
    // the month is bound. The fixture keeps one row per month, which makes the single value
    // unambiguous.
    return db.lookup(QStringLiteral("SELECT %1 FROM Sabit_Bilgiler WHERE Sb_Ay = ?").arg(alan), {ay});
  }
  ColumnType Tur(const char* tablo, const char* alan) {
    const auto t = mvx::db::readTable(db, QString::fromLatin1(tablo));
    const auto* c = t ? t->column(QString::fromLatin1(alan)) : nullptr;
    // A missing table or column is answered with Other. A field that was never added therefore
    // shows up as a failed comparison instead of a null dereference.
    return c ? c->type : ColumnType::Other;
  }

  // Every stage of this group, in the order of the payroll upgrade.
  void TumAsamalar() {
    using namespace Sema;
    // The braced list compiles because its entries share one function type. The stages are called
    // directly and not through Sema::Adim, so an exception from one of them ends the test. Keep
    // the order when adding a stage, since later stages may find fields that earlier ones created.
    for (auto* asama : {&UnvanTazminatAlanTipleri, &BankaBilgileriAlanlari, &EkDersVeSozlesmeliAlanlari,
                        &NakitFisiSaymanlikSubeKodu, &SendikaYardimiVeAsgariUcretAlanlari,
                        &Sozlesmeli4BVeAdliyeAlanlari, &PrimOranlariAlanlari, &IcraVeSendikaAyarlari,
                        &NakitFisiSosyalYardimAlani, &SGKPrimOranlariAlanlari, &KisaVadeliAlanlari,
                        &AileCocukAlanlari})
      asama(k);
    // Stands between the two lists to hold its place in the order, after the family and child
    // fields and before the postgraduate rates.
    AltiEkDersSabitAlanlari(k);
    for (auto* asama : {&NakitFisiEkDers6Alani, &LisansustuOranlari, &SendikaYardimiAylariAlani,
                        &IstenAyrilanlarAlani, &CSGBIsKoluAlani, &BireyselEmeklilikSabitAlanlari,
                        &UcretsizIzinGSS5434Alani})
      asama(k);
  }

  // Second handle on the database that k.db also refers to: stages write through k, and the tests
  // prepare and read through this one.
  Database db;
  // Lives for the whole test, so its report and notes pile up over several stage calls. A test
  // that counts them per call has to clear them first.
  Sema::KontrolBaglami k;
};

TEST_F(BordroAdimTest, OldLayoutReachesCurrentLayoutWithDefaults) {
  TumAsamalar();
  // The joined report is printed on failure, so the log names the stage that complained and not
  // just a non-empty list.
  EXPECT_TRUE(k.rapor.isEmpty()) << k.rapor.join(u'\n').toStdString();

  struct Beklenen {
    const char* tablo;
    const char* alan;
    ColumnType tur;
  };
  // Mixes fields whose type must change, such as Sb_Oran from Long to Double, with fields the
  // stages must add. For added ones the type check doubles as the check that they exist.
  const Beklenen alanlar[] = {
      {"Sabit_UnvanTazminat_Bilgileri", "Sb_Puan", ColumnType::Double},
      {"Sabit_UnvanTazminat_Bilgileri", "Sb_Oran", ColumnType::Double},
      {"Sabit_BankaBilgileri", "BankaFirmaKodu", ColumnType::Text},
      {"Sabit_Fark_Katsayilari", "Sb_TayinZayif", ColumnType::Long},
      {"Sabit_Fark_Katsayilari", "Sb_SendikaYardimi", ColumnType::Currency},
      {"Sabit_Tazminat_Isimleri", "Sb_EmKes_Yok", ColumnType::YesNo},
      {"TBLNAKITFISIBASLIK_2004", "txtBankaSaymanlikSubeKodu", ColumnType::Text},
      {"TBLNAKITFISIBASLIK_2004", "bytEkDers6Dahil", ColumnType::Byte},
      {"Sabit_Bilgiler", "Sb_KismiZamanliSaatSiniri", ColumnType::Currency},
      {"Sabit_Bilgiler", "Sb_EkDersUcreti1", ColumnType::Currency},
      {"Sabit_Bilgiler", "Sb_EkDersAdi6", ColumnType::Text},
      {"Sabit_Bilgiler", "Sb_MasterOrani6", ColumnType::Single},
      {"Sabit_Bilgiler", "SB_CSGB_IsKolu", ColumnType::Byte},
      {"Sabit_Bilgiler", "Sb_AileVeCocuktanSendikaKes", ColumnType::YesNo},
      {"Sabit_Bilgiler", "Sb_TerfiBesKesintisiVar", ColumnType::Byte},
      {"Sabit_Bilgiler", "Sb_BireyselEmeklilikOrani", ColumnType::Single},
      {"Sabit_Bilgiler", "Sb_UcretsizIzinGSS5434Al", ColumnType::Byte},
  };
  for (const auto& b : alanlar) EXPECT_EQ(Tur(b.tablo, b.alan), b.tur) << b.tablo << '.' << b.alan;
  // The old percentage column must be gone, not merely copied. Its value 5 is looked for below in
  // Sb_MasterOrani4.
  EXPECT_FALSE(mvx::db::columnExists(db, QStringLiteral("Sabit_Bilgiler"), QStringLiteral("MasterYuzdesi")));
  EXPECT_EQ(db.lookup(QStringLiteral("SELECT Sb_Puan FROM Sabit_UnvanTazminat_Bilgileri")).toDouble(), 2.5);
  EXPECT_EQ(db.lookup(QStringLiteral("SELECT BankaKurumHesapNo FROM Sabit_BankaBilgileri")).toString(),
            QStringLiteral("TR0001 2345"));
  // The unchanged text above and the new width here belong together: the column grew from 20 to 35
  // without touching its content.
  EXPECT_EQ(mvx::db::readTable(db, QStringLiteral("Sabit_BankaBilgileri"))->column(u"BankaKurumHesapNo")->size, 35);

  struct Varsayilan {
    const char* alan;
    int ay;
    // An empty QVariant() means that the stage must leave the field without a value for that
    // month.
    QVariant deger;
  };
  // Some fields appear twice to pin the month where a default starts or stops. Sb_SSKEskiHesaplama
  // is 1 in month 9 and empty in month 10; Sb_SozlesmeTutari4B is empty in month 6 and 1075 in
  // month 7. Month 22 shows that a default reaches the last row. Other entries follow old values
  // to their new names, such as 120 in Sb_EkDersUcreti1 and 15 in Sb_DoktoraOrani6.
  const Varsayilan degerler[] = {
      {"Sb_EkDersAdi1", 3, QStringLiteral("Gündüz")},
      {"Sb_EkDersAdi4", 3, QStringLiteral("Program Dışı Gündüz")},
      {"Sb_EkDersAdi6", 3, QStringLiteral("Program Dışı H.Sonu")},
      {"Sb_SozlesmeliGeciciGosterge3", 1, 19000},
      // No current figure of the part-time teachers' amounts is known: none is written.
      {"Sb_KismiZamanliSaatUcreti", 2, QVariant()},
      {"Sb_KismiZamanliTutari", 2, QVariant()},
      {"Sb_KismiZamanliSaatSiniri", 2, 6.0},
      {"Sb_SSKEskiHesaplama", 9, 1},
      {"Sb_SSKEskiHesaplama", 10, QVariant()},
      {"Sb_SozlesmeTutari4B", 6, QVariant()},
      {"Sb_SozlesmeTutari4B", 7, 1075.0},
      {"Sb_SaglikPrimiDevlet", 5, 7.5},
      {"Sb_SaglikPrimiDevletNormalPersonel", 5, 12.0},
      {"Sb_SendikaYardimindanSendikaKes", 1, true},
      {"Sb_SSKAylikHesapla", 1, false},
      {"Sb_SGKKisaVadeliDevlet", 22, 2.0},
      {"Sb_VergiCocukIstisnaPuani", 1, 250.0},
      {"Sb_SGKAileIstisnaPuani", 1, 10.0},  // 10 % of the minimum wage (Law 5510 art. 80)
      {"Sb_SGKAileCocukYardimiEkle", 1, false},
      {"Sb_EkDersUcreti1", 1, 120.0},
      {"Sb_MasterOrani4", 1, 5.0},
      {"Sb_DoktoraOrani6", 1, 15.0},
      {"Sb_SendikaYardimiAylari", 1, QStringLiteral("111111111111")},  // a 2026 database: every month
      {"Sb_SendikaYardimi", 1, 750.0},
      {"SB_CSGB_IsKolu", 1, 0},
      {"Sb_BireyselEmeklilikOrani", 1, 3.0},
      {"Sb_AileVeCocuktanSendikaKes", 1, false},
      {"Sb_TerfiBesKesintisiVar", 1, 1},
      {"Sb_Engelli_Cocuk_Yardim_orani", 1, 50.0},
      {"Sb_UcretsizIzinGSS5434Al", 1, 1},
  };
  for (const auto& d : degerler)
    EXPECT_EQ(Deger(QString::fromLatin1(d.alan), d.ay), d.deger) << d.alan << " ay " << d.ay;
  // The header row with lngKod 5 existed before the field did, so the stage has to fill existing
  // rows with 1 as well as add the column.
  EXPECT_EQ(db.lookup(QStringLiteral("SELECT bytKisaVadeliYasliliktaCiksin FROM TBLNAKITFISIBASLIK_2004")), 1);
}

// The institution's banks: the branch code widened to what the branch screen takes, the key on the
// bank's number; two rows of one number keep their rows and go without the key, with a note.
TEST_F(BordroAdimTest, InstitutionBanksGetTheWideBranchCodeAndTheirKey) {
  using T = ColumnType;
  // The same stage runs first on distinct bank numbers 1 and 2, then on 1 and 1.
  for (const bool tekrar : {false, true}) {
    // Each turn needs a table without a key. Otherwise the key made in the first turn would refuse
    // the repeated number inserted in the second.
    db.execute(QStringLiteral("DROP TABLE Sabit_BankaBilgileri"));
    mvx::db::createTable(db, {QStringLiteral("Sabit_BankaBilgileri"),
                              {Sut("BankaSiraNo", T::Byte), Sut("BankaSubeKodu", T::Text, 10),
                               Sut("BankaKurumHesapNo", T::Text, 35)},
                              {}});
    // The first branch code fills the old width of 10 exactly, so a value cut short during the
    // widening would show.
    db.execute(QStringLiteral("INSERT INTO Sabit_BankaBilgileri VALUES (1, '0123456789', 'A'), (?, '77', 'B')"),
               {tekrar ? 1 : 2});
    // k outlives the turn, and the note count below is meant for this call alone.
    k.notlar.clear();
    Sema::BankaBilgileriAlanlari(k);
    const auto t = mvx::db::readTable(db, QStringLiteral("Sabit_BankaBilgileri"));
    // Checked in both turns: repeated bank numbers must not keep the column from being widened
    // from 10 to 30.
    EXPECT_EQ(t->column(u"BankaSubeKodu")->size, 30);
    EXPECT_EQ(db.lookup(QStringLiteral("SELECT group_concat(BankaSubeKodu, '|') FROM Sabit_BankaBilgileri")).toString(),
              u"0123456789|77");
    // The key and the note exclude each other. Distinct numbers give a PrimaryKey and no note; the
    // repeated number gives no key and exactly one note.
    EXPECT_EQ(t->index(u"PrimaryKey") != nullptr, !tekrar);
    EXPECT_EQ(k.notlar.size(), tekrar ? 1 : 0);
  }
}

TEST_F(BordroAdimTest, SecondRunChangesNothing) {
  TumAsamalar();
  // The values are set by hand after the first run. Union aid gets 10 where the first run's
  // default was 750, so a second run that wrote defaults again would change the dump.
  db.execute(QStringLiteral("UPDATE Sabit_Bilgiler SET Sb_RaporOraniSozlesmeli = 75, Sb_SendikaYardimi = 10"));
  // Taken after the UPDATE, so the comparison covers the hand-set values as well as the layout.
  const QString once = Dokum(db);
  TumAsamalar();
  EXPECT_EQ(Dokum(db), once);
  EXPECT_TRUE(k.rapor.isEmpty());
}

// The dated corrections follow the year of the database under upgrade.
struct TarihliDurum {
  // Goes into k.yil and replaces the 2026 of the fixture.
  int yil;
  QVariant sendikaNisan;   // Sb_SendikaYardimi of April
  QVariant aileMayis;      // Sb_Aile_Yardimi of May
  QVariant asgariOcak;     // Sb_AsgariUcretBrutTutar of January
  QVariant sendikaAralik;  // after the union-aid months step
  // One digit per month, from the first to the twelfth: 100100100100 marks months 1, 4, 7 and 10.
  // As the last member with a default, it can be left out in the rows of the parameter list.
  const char* aylar = "100100100100";  // the union-aid months the step writes
};

// Inherits the old tables and the context, so each year starts from a freshly built layout with
// 1000 as family aid in each month.
class TarihliDuzeltmeTest : public BordroAdimTest, public ::testing::WithParamInterface<TarihliDurum> {};

TEST_P(TarihliDuzeltmeTest, KeyOnTheDatabaseYear) {
  const auto& p = GetParam();
  // Must come before the first stage call, because the stages choose their corrections by this
  // year.
  k.yil = p.yil;
  mvx::test::testDonemi().CalismaYili = QStringLiteral("2006");  // the login's working year plays no part
  Sema::EkDersVeSozlesmeliAlanlari(k);
  Sema::SendikaYardimiVeAsgariUcretAlanlari(k);
  EXPECT_EQ(Deger(QStringLiteral("Sb_SendikaYardimi"), 4), p.sendikaNisan);
  EXPECT_EQ(Deger(QStringLiteral("Sb_Aile_Yardimi"), 5), p.aileMayis);
  EXPECT_EQ(Deger(QStringLiteral("Sb_AsgariUcretBrutTutar"), 1), p.asgariOcak);
  // This stage can rewrite the union aid itself, which is why April is read before it and December
  // after it. For 2006 April holds 20 and December then 5; for 2016 April is empty and December
  // then holds 750.
  Sema::SendikaYardimiAylariAlani(k);
  EXPECT_EQ(Deger(QStringLiteral("Sb_SendikaYardimi"), 12), p.sendikaAralik);
  EXPECT_EQ(Deger(QStringLiteral("Sb_SendikaYardimiAylari"), 5).toString(), QString::fromLatin1(p.aylar));
  EXPECT_TRUE(k.rapor.isEmpty());
}

// The years sit on both sides of a change. 2006 alone raises the family aid of May from 1000 to
// 1500, and 2008 alone has a January minimum wage, 562.5. Between 2015 and 2016 the December union
// aid goes from empty to 750. Between 2023 and 2024 the amount stays the same while the months
// string turns from quarterly to monthly.
INSTANTIATE_TEST_SUITE_P(
    Yillar, TarihliDuzeltmeTest,
    ::testing::Values(TarihliDurum{2006, 20.0, 1500.0, QVariant(), 5.0},
                      TarihliDurum{2007, QVariant(), 1000.0, QVariant(), QVariant()},
                      TarihliDurum{2008, QVariant(), 1000.0, 562.5, QVariant()},
                      TarihliDurum{2015, QVariant(), 1000.0, QVariant(), QVariant()},
                      TarihliDurum{2016, QVariant(), 1000.0, QVariant(), 750.0},
                      // the union payment is monthly from 2024
                      TarihliDurum{2023, QVariant(), 1000.0, QVariant(), 750.0},
                      TarihliDurum{2024, QVariant(), 1000.0, QVariant(), 750.0, "111111111111"}));

// Family and child settings of older versions' files.
struct AyarDurumu {
  const char* maasHesapParametre;  // nullptr: no file
  // The file is written empty, so its presence is the whole setting.
  bool aileCocukSsk;
  const char* ssk4b;               // nullptr: no file
  // In the parameter rows sgkSendika follows the first line of maasHesapParametre.ini and damgaKes
  // the second. The text 0 then 1 gives false and true; a lone 1 gives true and false, so a
  // missing line counts as off.
  bool sgkSendika, damgaKes, sgkAileCocuk;
  // Taken from the second and third lines of ssk4b.ini. Without the file the defaults 10 and 2 are
  // expected.
  double aileIstisna, cocukIstisna;
};

class AileCocukAyarTest : public BordroAdimTest, public ::testing::WithParamInterface<AyarDurumu> {
 protected:
  // Returns void because ASSERT_TRUE needs that; a failed open leaves this helper but not the
  // calling test. The file is closed when f goes out of scope, so its text is on disk before the
  // stage reads it.
  void Yaz(const char* ad, const char* icerik) {
    QFile f(yol(QString::fromLatin1(ad)));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(icerik);
  }
};

TEST_P(AileCocukAyarTest, SettingsFilesAreReadAsNumbers) {
  const auto& p = GetParam();
  // A null pointer means that no file is written, which is a different case from an empty file.
  if (p.maasHesapParametre) Yaz("maasHesapParametre.ini", p.maasHesapParametre);
  if (p.aileCocukSsk) Yaz("ailecocukssk.ini", "");
  if (p.ssk4b) Yaz("ssk4b.ini", p.ssk4b);
  Sema::AileCocukAlanlari(k);
  EXPECT_EQ(Deger(QStringLiteral("Sb_SGKSendikaYardimiEkle"), 1), p.sgkSendika);
  EXPECT_EQ(Deger(QStringLiteral("Sb_AileCocukYardimiDamgaKes"), 1), p.damgaKes);
  // One setting feeds two fields: the stamp-duty flag above and this tax flag must both follow the
  // second line of the parameter file.
  EXPECT_EQ(Deger(QStringLiteral("Sb_VergiAileCocukYardimiEkle"), 1), p.damgaKes);
  EXPECT_EQ(Deger(QStringLiteral("Sb_SGKAileCocukYardimiEkle"), 1), p.sgkAileCocuk);
  EXPECT_DOUBLE_EQ(Deger(QStringLiteral("Sb_SGKAileIstisnaPuani"), 1).toDouble(), p.aileIstisna);
  EXPECT_DOUBLE_EQ(Deger(QStringLiteral("Sb_SGKCocukIstisnaPuani"), 1).toDouble(), p.cocukIstisna);
  // A number is stored as a number.
  EXPECT_NE(db.lookup(QStringLiteral("SELECT typeof(Sb_SGKCocukIstisnaPuani) FROM Sabit_Bilgiler")).toString(),
            QStringLiteral("text"));
  // The stage reads the marker file but must neither delete nor create it, so it exists afterwards
  // exactly when the test wrote it.
  EXPECT_TRUE(QFile::exists(yol(QStringLiteral("ailecocukssk.ini"))) == p.aileCocukSsk);
}

// The third row has the decimal comma: 7,5 must arrive as 7.5, next to 30 from the line before. In
// the last row abc is not a number and the third line is missing; both must give 0, not the
// defaults 10 and 2 that apply without a file.
INSTANTIATE_TEST_SUITE_P(
    Dosyalar, AileCocukAyarTest,
    ::testing::Values(AyarDurumu{nullptr, false, nullptr, false, false, false, 10, 2},
                      AyarDurumu{"1\r\n1\r\n", true, nullptr, true, true, true, 10, 2},
                      AyarDurumu{"0\r\n1\r\n", false, "x\r\n30\r\n7,5\r\n", false, true, false, 30, 7.5},
                      AyarDurumu{"1\r\n", false, "x\r\nabc\r\n", true, false, false, 0, 0}));

TEST_F(BordroAdimTest, GridFilesOfTheDatabaseFolderGoOnceWhenTheFieldArrives) {
  // The folder is taken from the database's own path, since the stage must clear grid files there
  // and leave those of other folders alone.
  const QString klasor = QFileInfo(k.dosya).absolutePath();
  const QString baskaYil = yol(QStringLiteral("1/2025"));
  QDir().mkpath(baskaYil);
  for (const QString& f : {klasor + QStringLiteral("/Maas.SS3"), klasor + QStringLiteral("/Kistel.SS3"),
                           baskaYil + QStringLiteral("/Maas.SS3")}) {
    // Opening for writing creates the file, and the handle closes at the end of each turn, before
    // the stage tries to delete it.
    QFile d(f);
    ASSERT_TRUE(d.open(QIODevice::WriteOnly));
  }
  Sema::SendikaYardimiVeAsgariUcretAlanlari(k);
  EXPECT_FALSE(QFile::exists(klasor + QStringLiteral("/Maas.SS3")));
  EXPECT_FALSE(QFile::exists(klasor + QStringLiteral("/Kistel.SS3")));
  // The file of the other year's folder has the same name as a deleted one, so the stage must go
  // by folder and not by name alone.
  EXPECT_TRUE(QFile::exists(baskaYil + QStringLiteral("/Maas.SS3")));

  QFile yeni(klasor + QStringLiteral("/Fark.SS3"));
  ASSERT_TRUE(yeni.open(QIODevice::WriteOnly));
  // Closed before the second run, so that an open handle cannot be the reason the file survives.
  yeni.close();
  // The stage's field exists since the first run, and so this run must leave grid files made in
  // the meantime alone.
  Sema::SendikaYardimiVeAsgariUcretAlanlari(k);
  EXPECT_TRUE(QFile::exists(klasor + QStringLiteral("/Fark.SS3")));
}

TEST_F(BordroAdimTest, PartTimeHourLimitIsRetypedOnlyWhenNotCurrency) {
  using T = ColumnType;
  mvx::test::FiksturKapsami f(db);  // the older layout, made by hand
  // These fields are there before the stage runs, which makes it skip the part that adds them with
  // defaults. What remains is the hour limit in the wrong type, Short.
  mvx::db::addColumn(db, QStringLiteral("Sabit_Bilgiler"), Sut("Sb_SozlesmeliGeciciGosterge3", T::Long));
  mvx::db::addColumn(db, QStringLiteral("Sabit_Bilgiler"), Sut("Sb_KismiZamanliTutari", T::Currency));
  mvx::db::addColumn(db, QStringLiteral("Sabit_Bilgiler"), Sut("Sb_KismiZamanliSaatSiniri", T::Short));
  // 8 differs from the default hour limit of 6, and the amount has no default at all, so kept
  // values cannot be mistaken for newly written ones.
  db.execute(QStringLiteral("UPDATE Sabit_Bilgiler SET Sb_KismiZamanliSaatSiniri = 8, Sb_KismiZamanliTutari = 40"));
  Sema::EkDersVeSozlesmeliAlanlari(k);
  EXPECT_EQ(Tur("Sabit_Bilgiler", "Sb_KismiZamanliSaatSiniri"), T::Currency);
  EXPECT_EQ(Deger(QStringLiteral("Sb_KismiZamanliSaatSiniri"), 3).toDouble(), 8.0);  // values kept, no defaults
  EXPECT_EQ(Deger(QStringLiteral("Sb_KismiZamanliTutari"), 3).toDouble(), 40.0);
  EXPECT_TRUE(Deger(QStringLiteral("Sb_RaporSiniriSozlesmeli"), 3).isNull());  // (A) did not run
}

TEST_F(BordroAdimTest, FailureInsideAStageLeavesTheDatabaseAsItWas) {
  // Stage 9 ends with the difference table, which this database lacks.
  mvx::db::dropTable(db, QStringLiteral("Sabit_Fark_Katsayilari"));
  const QString once = Dokum(db);
  // Adim turns the exception into a false result and one report line that starts with the given
  // stage name. The dump has to match as well: fields the stage added before reaching the missing
  // table must be taken back.
  EXPECT_FALSE(Sema::Adim(k, QStringLiteral("EkDersVeSozlesmeliAlanlari"), [&] { Sema::EkDersVeSozlesmeliAlanlari(k); }));
  EXPECT_EQ(Dokum(db), once);
  ASSERT_EQ(k.rapor.size(), 1);
  EXPECT_TRUE(k.rapor.at(0).startsWith(QStringLiteral("EkDersVeSozlesmeliAlanlari")));

  // An account number that does not fit the new width: nothing of stage 5 happens.
  mvx::db::retypeColumn(db, QStringLiteral("Sabit_BankaBilgileri"), QStringLiteral("BankaKurumHesapNo"),
                        Sut("BankaKurumHesapNo", ColumnType::Text, 50));
  // The column was first widened to 50 so that it can hold these 40 digits, which are 5 too many
  // for the stage's width of 35.
  db.execute(QStringLiteral("UPDATE Sabit_BankaBilgileri SET BankaKurumHesapNo = ?"), {QString(40, u'7')});
  const QString banka = Dokum(db);
  // Called without Adim, so the error reaches the test, and the unchanged dump shows that the
  // stage undoes its own work without the wrapper.
  EXPECT_THROW(Sema::BankaBilgileriAlanlari(k), mvx::db::DbError);
  EXPECT_EQ(Dokum(db), banka);
}

TEST_F(BordroAdimTest, VoucherLinesAreReloadedFromTheTemplateByColumnName) {
  using T = ColumnType;
  const mvx::db::TableDef detay{QStringLiteral("TBLNAKITFISIDETAY_2004"),
                                {Sut("lngKod", T::Long), Sut("bytKalemNo", T::Byte), Sut("txtAciklama", T::Text, 50),
                                 Sut("txtHesKodu", T::Text, 20)},
                                {}};
  mvx::db::createTable(db, detay);
  // Three definitions with recognisable old text: 1 must keep its line, 5 must get a new one and 7
  // must lose its line.
  for (int kod : {1, 5, 7})
    db.execute(QStringLiteral("INSERT INTO TBLNAKITFISIDETAY_2004 VALUES (?, 1, 'eski', '000')"), {kod});
  // Without a template the lines stay as they are (they are not emptied).
  genelmodule::SablonKlasorleriniAyarla(QStringList{klasor()});  // the test folder stands for the installation
  Sema::NakitFisiKalemleriniYenile(k);
  EXPECT_EQ(db.lookup(QStringLiteral("SELECT COUNT(*) FROM TBLNAKITFISIDETAY_2004")).toInt(), 3);

  // The template's columns stand in another order.
  auto sablon = Database::open(QStringLiteral("sablon"), yol(QStringLiteral("BORDRO.MDX")), mvx::db::OpenMode::Create);
  // With the order reversed, a copy by position would put the account code into lngKod. The checks
  // at the end pass only if values are matched by column name.
  mvx::db::createTable(sablon, {QStringLiteral("TBLNAKITFISIDETAY_2004"),
                                {Sut("txtHesKodu", T::Text, 20), Sut("txtAciklama", T::Text, 50),
                                 Sut("bytKalemNo", T::Byte), Sut("lngKod", T::Long)},
                                {}});
  // Nor does a template without lines of these definitions empty them.
  sablon.execute(QStringLiteral("INSERT INTO TBLNAKITFISIDETAY_2004 VALUES ('630', 'yeni', 2, 1)"));
  Sema::NakitFisiKalemleriniYenile(k);
  // The template now has a line, but for definition 1, which is not among those the stage reloads,
  // so the three old lines must still be there.
  EXPECT_EQ(db.lookup(QStringLiteral("SELECT COUNT(*) FROM TBLNAKITFISIDETAY_2004")).toInt(), 3);

  for (int kod : {5, 8, 9})
    sablon.execute(QStringLiteral("INSERT INTO TBLNAKITFISIDETAY_2004 VALUES ('630', 'yeni', 2, ?)"), {kod});
  // The test's connection ends here, so the stage has to find the added lines in the template
  // file.
  Database::close(QStringLiteral("sablon"));
  Sema::NakitFisiKalemleriniYenile(k);
  // The template folders are set outside the fixture object and would otherwise still point to
  // this test's folder afterwards.
  genelmodule::SablonKlasorleriniAyarla(std::nullopt);
  // The template offers 'yeni' for definition 1 too, but the stage must leave this definition's
  // line alone.
  EXPECT_EQ(db.lookup(QStringLiteral("SELECT txtAciklama FROM TBLNAKITFISIDETAY_2004 WHERE lngKod = 1")).toString(),
            QStringLiteral("eski"));
  // Definition 7 has no line in the template, and its old line goes all the same: the stage
  // empties the definitions it handles before it loads them.
  EXPECT_FALSE(db.lookup(QStringLiteral("SELECT 1 FROM TBLNAKITFISIDETAY_2004 WHERE lngKod = 7")).isValid());
  auto c = db.query(QStringLiteral("SELECT lngKod, bytKalemNo, txtAciklama, txtHesKodu FROM TBLNAKITFISIDETAY_2004 "
                                   "WHERE lngKod IN (5, 8, 9) ORDER BY lngKod"));
  int n = 0;
  while (c.next()) {
    ++n;
    EXPECT_EQ(c.value(1).toInt(), 2);
    EXPECT_EQ(c.value(2).toString(), QStringLiteral("yeni"));
    EXPECT_EQ(c.value(3).toString(), QStringLiteral("630"));
  }
  // Without the count an empty result would pass, because the loop's checks would never run.
  // Definitions 8 and 9 had no line before, so the reload also adds new ones.
  EXPECT_EQ(n, 3);
}

}  // namespace
