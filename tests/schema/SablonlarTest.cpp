// The templates built from the schema code: they open, carry the schema version, and a program
// folder made from them passes the data check without a change.
#include <gtest/gtest.h>

#include "common/VeritabaniAc.h"
#include "common/ekran/VeritabaniAcma.h"
#include "platform/db/Schema.h"
#include "schema/Sablonlar.h"
#include "schema/SemaSurumu.h"
#include "schema/VeriKontrolu.h"
#include "schema/YillikSabitler.h"
#include "support/Fikstur.h"
#include "support/ProgramFixture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include "support/TestDegerleri.h"
#include "support/TestDonemi.h"

namespace {

using mvx::db::Database;

using mvx::test::s;

// The layout of a database as text: tables, their columns with declared types, their indexes.
QString yerlesim(const Database& db) {
  QStringList satirlar;
  for (const QString& t : mvx::db::tableNames(db)) {
    // The marks of the year's constants come with the first constants written (a new database's).
    if (t == QLatin1String("MVX_YILLIK_SABIT")) continue;
    const auto info = mvx::db::readTable(db, t);
    QStringList parca{t};
    for (const auto& c : info->columns) parca << c.name + u':' + c.declaredType;
    for (const auto& i : info->indexes) parca << u'#' + i.name;
    satirlar << parca.join(u' ');
  }
  return satirlar.join(u'\n');
}

QString yerlesim(const QString& dosya) {
  const Database db = Database::open(s("yerlesim"), dosya, mvx::db::OpenMode::ReadOnly);
  QString y = yerlesim(db);
  Database::close(s("yerlesim"));
  return y;
}

class Sablonlar : public mvx::test::ProgramFixture {
 protected:
  // Built once for the suite: the real schema code on empty files.
  static void SetUpTestSuite() {
    klasor_ = new QTemporaryDir;
    sorunlar_ = Sema::SablonlariOlustur(klasor_->path());
  }
  static void TearDownTestSuite() {
    delete klasor_;
    klasor_ = nullptr;
  }
  static QString sablon(const char* ad) { return klasor_->path() + u'/' + s(ad); }
  // Institution 1's payroll database of 2024, a copy of the payroll template, open.
  Database sablondan2024() { return sablondan(2024); }
  Database sablondan(int yil) {
    Database::closeAll();
    const QString bordroYolu = yol(s("1/%1/BORDRO.MDB").arg(yil));
    QDir().mkpath(yol(s("1/%1").arg(yil)));
    QFile::remove(bordroYolu);
    EXPECT_TRUE(QFile::copy(sablon(Sema::kBordroSablonu), bordroYolu));
    QFile::setPermissions(bordroYolu, QFile::ReadOwner | QFile::WriteOwner);
    return Database::open(s("BordroDb"), bordroYolu);
  }

  static QTemporaryDir* klasor_;
  static QStringList sorunlar_;
};
QTemporaryDir* Sablonlar::klasor_ = nullptr;
QStringList Sablonlar::sorunlar_;

TEST_F(Sablonlar, AreBuiltAndCarryTheSchemaVersion) {
  ASSERT_TRUE(sorunlar_.isEmpty()) << sorunlar_.join(u'\n').toStdString();
  for (const char* ad : {Sema::kSabitSablonu, Sema::kBordroSablonu, Sema::kRaporSablonu}) {
    const Database db = Database::open(s("sablon"), sablon(ad), mvx::db::OpenMode::ReadOnly);
    EXPECT_EQ(Sema::KayitliSurum(db), Sema::kSemaSurumu) << ad;
    EXPECT_GT(mvx::db::tableNames(db).size(), 1) << ad;
    Database::close(s("sablon"));
    EXPECT_FALSE(QFile::exists(sablon(ad) + s(".tmp"))) << ad;
  }
}

TEST_F(Sablonlar, AProgramFolderMadeFromThemPassesTheDataCheckWithoutAChange) {
  ASSERT_TRUE(sorunlar_.isEmpty()) << sorunlar_.join(u'\n').toStdString();
  // The fixture's empty databases are replaced by copies of the templates.
  Database::closeAll();
  const QString sabitYolu = yol(s("SABIT.MDB"));
  const QString bordroYolu = yol(s("1/2026/BORDRO.MDB"));
  const QString raporYolu = yol(s("Rapor.mdb"));
  for (const auto& [kaynak, hedef] : {std::pair{Sema::kSabitSablonu, sabitYolu},
                                      {Sema::kBordroSablonu, bordroYolu},
                                      {Sema::kRaporSablonu, raporYolu}}) {
    QFile::remove(hedef);
    ASSERT_TRUE(QFile::copy(sablon(kaynak), hedef)) << kaynak;
    // The program folder holds the templates too, as a first start leaves them there.
    ASSERT_TRUE(QFile::copy(sablon(kaynak), yol(s(kaynak)))) << kaynak;
  }
  const Database sabit = Database::open(s("SabitDb"), sabitYolu);
  mvx::test::testDonemi().SabitDb = sabit;
  if (!sabit.lookup(s("SELECT 1 FROM Okullar WHERE OkulNo = 1")).isValid())
    mvx::test::Fikstur(sabit).execute(s("INSERT INTO Okullar (OkulNo, OkulAdi) VALUES (1, 'OKUL')"));
  const QStringList yerlesimler = {yerlesim(sabit), yerlesim(bordroYolu), yerlesim(raporYolu)};

  Sema::VeriKontroluAyarlari a;
  a.programYolu = klasor();
  a.sabitDb = sabit;
  a.calismaYili = kYil;
  const auto sonuc = Sema::VeriKontroluYap(a);
  EXPECT_TRUE(sonuc.basarili()) << sonuc.sorunlar().join(u'\n').toStdString();
  ASSERT_EQ(sonuc.veritabanlari.size(), 3);
  for (const auto& r : sonuc.veritabanlari) {
    EXPECT_EQ(r.eskiSurum, Sema::kSemaSurumu) << r.dosya.toStdString();
    EXPECT_EQ(r.yeniSurum, Sema::kSemaSurumu) << r.dosya.toStdString();
  }
  EXPECT_EQ(yerlesim(sabit), yerlesimler[0]);
  EXPECT_EQ(yerlesim(bordroYolu), yerlesimler[1]);
  EXPECT_EQ(yerlesim(raporYolu), yerlesimler[2]);

  // A second check finds everything done: not a byte changes.
  auto icerik = [](const QString& dosya) {
    QFile f(dosya);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  };
  const QList<QByteArray> once = {icerik(sabitYolu), icerik(bordroYolu), icerik(raporYolu)};
  EXPECT_TRUE(Sema::VeriKontroluYap(a).basarili());
  EXPECT_TRUE(icerik(sabitYolu) == once[0]);
  EXPECT_TRUE(icerik(bordroYolu) == once[1]);
  EXPECT_TRUE(icerik(raporYolu) == once[2]);
}

TEST_F(Sablonlar, APayrollDatabaseOfAnOlderVersionIsCheckedWhenOpened) {
  ASSERT_TRUE(sorunlar_.isEmpty()) << sorunlar_.join(u'\n').toStdString();
  Database::closeAll();
  const QString bordroYolu = yol(s("1/2026/BORDRO.MDB"));
  QFile::remove(bordroYolu);
  ASSERT_TRUE(QFile::copy(sablon(Sema::kBordroSablonu), bordroYolu));
  {
    const Database eski = Database::open(s("eski"), bordroYolu);
    Sema::SurumKaydet(eski, Sema::kSemaSurumu - 1);
    Database::close(s("eski"));
  }
  QFile::remove(yol(s("SABIT.MDB")));
  ASSERT_TRUE(QFile::copy(sablon(Sema::kSabitSablonu), yol(s("SABIT.MDB"))));
  ASSERT_TRUE(QFile::copy(sablon(Sema::kSabitSablonu), yol(s("SABIT.MDX"))));
  ASSERT_TRUE(genelmodule::OpenSabitDb());

  genelmodule::Kancalar().acilisKontrolu = [](const Donem& d) {
    return Sema::BordroDbAcilisKontrolu(d.BordroDb, d.yil(), d.KurumNo, d.ProgramYolu, d.SabitDb).sorunlar;
  };
  ASSERT_TRUE(genelmodule::OpenBordroDb());
  EXPECT_EQ(Sema::KayitliSurum(durum().BordroDb), Sema::kSemaSurumu);
  EXPECT_TRUE(answers().messages().empty());
}

// ---- the payroll template's default rows ------------------------------------------------------------

class BordroSablonu : public Sablonlar {
 protected:
  void SetUp() override {
    Sablonlar::SetUp();
    ASSERT_TRUE(sorunlar_.isEmpty()) << sorunlar_.join(u'\n').toStdString();
    db_ = Database::open(s("bordroSablonu"), sablon(Sema::kBordroSablonu), mvx::db::OpenMode::ReadOnly);
  }
  void TearDown() override {
    Database::close(s("bordroSablonu"));
    Sablonlar::TearDown();
  }
  QVariant deger(const QString& sql, const mvx::db::Params& p = {}) const { return db_.lookup(sql, p); }
  Database db_;
};

struct SablonDegeri {
  int ay;
  const char* alan;
  QVariant beklenen;
};

class BordroSablonuDegeri : public BordroSablonu, public ::testing::WithParamInterface<SablonDegeri> {};

TEST_P(BordroSablonuDegeri, MonthsCarryTheStandingValuesOnly) {
  const SablonDegeri& p = GetParam();
  const QVariant v = deger(s("SELECT %1 FROM Sabit_Bilgiler WHERE Sb_Ay = ?").arg(QLatin1String(p.alan)), {p.ay});
  if (p.beklenen.typeId() == QMetaType::QString)
    EXPECT_EQ(v.toString(), p.beklenen.toString());
  else
    EXPECT_DOUBLE_EQ(v.toDouble(), p.beklenen.toDouble()) << p.alan << " / " << p.ay;
}

INSTANTIATE_TEST_SUITE_P(
    Degerler, BordroSablonuDegeri,
    ::testing::Values(SablonDegeri{4, "Sb_Aile_Yardimi", 2273}, SablonDegeri{9, "Sb_Cocuk_Yardimi", 250},
                      SablonDegeri{5, "Sb_Emekli_Kesenek_Personel", 16}, SablonDegeri{10, "Sb_Damga_Vergisi_Orani", 7.59},
                      SablonDegeri{2, "Sb_Taban_Aylik_Gosterge", 1000}, SablonDegeri{8, "Sb_SGKYaslilikPrimiKisi", 9},
                      // no sourced value: 0
                      SablonDegeri{7, "Sb_Max_Cocuk_Yardimi_Sayisi", 0}, SablonDegeri{1, "Sb_Kefalet", 0},
                      SablonDegeri{3, "Sb_Ekders_Tipleri", s("PPPTTT")}, SablonDegeri{3, "Sb_Maas_Orani", s("1/4")},
                      SablonDegeri{9, "Sb_Kefalet_Hesabi", s("EEEE")},
                      // the union payment is monthly since 2024
                      SablonDegeri{5, "Sb_SendikaYardimiAylari", s("111111111111")}));

// The yearly values are no year's in the template: a database made from it gets its own year's.
TEST_F(BordroSablonu, LeavesEveryYearlyValueEmptyAndHasNoBrackets) {
  for (const char* alan : {"Sb_Maas_Katsayisi", "Sb_Gucluk_Katsayisi", "Sb_Taban_Aylik_Katsayi", "Sb_IlaveOdeme_Gostergesi",
                           "Sb_AsgariUcretBrutTutar", "Sb_SGKAsgariUcret", "Sb_SSK_Tavan_BirGun", "Sb_SendikaYardimi",
                           "Sb_YabanciDil_Gostergesi1", "Sb_SGKKisaVadeliDevlet", "Sb_SGKYaslilikPrimiDevlet",
                           "Sb_Sakatlik_Indirimi1"})
    EXPECT_EQ(deger(s("SELECT COUNT(*) FROM Sabit_Bilgiler WHERE COALESCE(%1, 0) <> 0").arg(QLatin1String(alan))).toInt(), 0)
        << alan;
  EXPECT_EQ(deger(s("SELECT COUNT(*) FROM Sabit_Gelir_Vergisi_Dilimleri")).toInt(), 0);
}

TEST_F(BordroSablonu, CarriesTheMonthsOneToTwelveWithTheirTables) {
  EXPECT_EQ(deger(s("SELECT group_concat(Sb_Ay) FROM (SELECT Sb_Ay FROM Sabit_Bilgiler ORDER BY Sb_Ay)")).toString(),
            s("1,2,3,4,5,6,7,8,9,10,11,12"));
  // The approvals start off, as in a month the constants screen makes.
  EXPECT_EQ(deger(s("SELECT COUNT(*) FROM Sabit_Bilgiler WHERE Sb_Ay_Onay <> 0 OR Sb_Fark_Onay <> 0")).toInt(), 0);

  // The seven retirement-allowance bands.
  EXPECT_EQ(deger(s("SELECT COUNT(*) FROM Sabit_Emekli_Tazminat_Oranlari")).toInt(), 84);
  EXPECT_EQ(deger(s("SELECT group_concat(Sb_Baslangic_EkGosterge || '-' || Sb_Bitis_EkGosterge || ':' || "
                    "Sb_Emekli_Taz_Oran) FROM (SELECT * FROM Sabit_Emekli_Tazminat_Oranlari WHERE Sb_Ay = 4 "
                    "ORDER BY Sb_Key)"))
                .toString(),
            s("8400-999999:240,7600-8399:200,6400-7599:180,4800-6399:150,3600-4799:130,2200-3599:70,0-2199:40"));

  // The five standard allowance items.
  EXPECT_EQ(deger(s("SELECT COUNT(*) FROM Sabit_Tazminat_Isimleri")).toInt(), 60);
  EXPECT_EQ(deger(s("SELECT group_concat(Sb_Tazminat_Adi || '/' || Sb_Taz_Tip, ';') FROM (SELECT * FROM "
                    "Sabit_Tazminat_Isimleri WHERE Sb_Ay = 12 ORDER BY Sb_Taz_Sira)"))
                .toString(),
            s("Ek Gösterge/P;İş Güçlüğü Puanı/P;Hizmet Tazminatı/O;Özel Hizmet Tazminat/O;O.Hal Tazminatı/T"));

  // The indicator table: 126 cells of grades 1..15 in each month, none for grades 16..20.
  EXPECT_EQ(deger(s("SELECT COUNT(*) FROM Sabit_Gosterge_EkGosterge WHERE Sb_Ay = 12 AND Sb_Tipi = 'NORMAL1'")).toInt(), 126);
  EXPECT_EQ(deger(s("SELECT Sb_Gosterge FROM Sabit_Gosterge_EkGosterge WHERE Sb_Ay = 5 AND Sb_Tipi = 'NORMAL1' "
                    "AND Sb_Derece = 5 AND Sb_Kademe = 1"))
                .toInt(),
            835);
  EXPECT_EQ(deger(s("SELECT COUNT(*) FROM Sabit_Gosterge_EkGosterge WHERE Sb_Derece > 15")).toInt(), 0);
  EXPECT_EQ(deger(s("SELECT COUNT(*) FROM Sabit_Gosterge_EkGosterge WHERE Sb_Derece = 1")).toInt(), 4 * 12);

  // The template is no database of a year: nothing of the yearly marks.
  EXPECT_FALSE(mvx::db::tableExists(db_, s("MVX_YILLIK_SABIT")));
}

// The standard cash-voucher definitions: numbers 1..9 without gaps, 72 lines each with line r
// carrying item r but lines 45 and 46 empty (the premium sums whose parts have lines of their
// own), every header column of a definition, and the base-salary account codes of definition 1
// once (the payroll step that would add them finds them in place).
TEST_F(BordroSablonu, CarriesTheStandardVoucherDefinitions) {
  EXPECT_EQ(deger(s("SELECT group_concat(lngKod) FROM (SELECT lngKod FROM TBLNAKITFISIBASLIK_2004 ORDER BY lngKod)"))
                .toString(),
            s("1,2,3,4,5,6,7,8,9"));
  EXPECT_EQ(deger(s("SELECT COUNT(*) FROM TBLNAKITFISIDETAY_2004")).toInt(), 9 * 72);
  EXPECT_EQ(deger(s("SELECT COUNT(*) FROM TBLNAKITFISIDETAY_2004 WHERE bytKalemNo <> lngSiraNo AND "
                    "lngSiraNo NOT IN (45, 46)")).toInt(),
            0);
  EXPECT_EQ(deger(s("SELECT COUNT(*) FROM TBLNAKITFISIDETAY_2004 WHERE lngSiraNo IN (45, 46) AND bytKalemNo = 0 "
                    "AND IFNULL(txtAciklama, '') = ''")).toInt(),
            9 * 2);
  EXPECT_EQ(deger(s("SELECT txtAciklama FROM TBLNAKITFISIDETAY_2004 WHERE lngKod = 7 AND lngSiraNo = 47")).toString(),
            s("Eğitime Katkı Payı"));
  EXPECT_EQ(deger(s("SELECT group_concat(txtHesKodu) FROM (SELECT txtHesKodu FROM TBLNAKITFISIDETAY_2004 "
                    "WHERE txtHesKodu <> '' ORDER BY lngKod, lngSiraNo)"))
                .toString(),
            s("630,830"));
  // The openers' run ticks.
  EXPECT_EQ(deger(s("SELECT bytMaasDahil || bytEkDers1Dahil || bytEkDers6Dahil || bytFarkDahil FROM "
                    "TBLNAKITFISIBASLIK_2004 WHERE lngKod = 5"))
                .toString(),
            s("0110"));
  EXPECT_EQ(deger(s("SELECT bytKisaVadeliYasliliktaCiksin + bytBaslikTekSatir FROM TBLNAKITFISIBASLIK_2004 "
                    "WHERE lngKod = 9"))
                .toInt(),
            2);
  const auto baslik = mvx::db::readTable(db_, s("TBLNAKITFISIBASLIK_2004"));
  ASSERT_TRUE(baslik);
  for (const char* sutun : {"txtAd", "bytEczanelerAyriAyri", "bytGirisveArtisinYarisiEmDevKeste", "bytTutarSagda",
                            "txtBankaSaymanlikSubeKodu", "TxtTarihi", "dblTutari", "bytEkDers6Dahil"})
    EXPECT_TRUE(baslik->column(s(sutun))) << sutun;
  const auto detay = mvx::db::readTable(db_, s("TBLNAKITFISIDETAY_2004"));
  ASSERT_TRUE(detay);
  EXPECT_TRUE(detay->column(s("txtFinansKodu")));
}

// A database made from the template for an earlier year takes that year's constants when it is
// opened, although its schema version is current.
TEST_F(Sablonlar, ADatabaseMadeFromTheTemplateTakesItsYearsConstantsWhenOpened) {
  ASSERT_TRUE(sorunlar_.isEmpty()) << sorunlar_.join(u'\n').toStdString();
  const Database db = sablondan2024();
  auto r = Sema::BordroDbAcilisKontrolu(db, 2024, 1, klasor(), {});
  EXPECT_TRUE(r.basarili()) << r.sorunlar.join(u'\n').toStdString();
  EXPECT_DOUBLE_EQ(db.lookup(s("SELECT Sb_Maas_Katsayisi FROM Sabit_Bilgiler WHERE Sb_Ay = 3")).toDouble(), 0.760871);
  EXPECT_DOUBLE_EQ(db.lookup(s("SELECT Sb_Maas_Katsayisi FROM Sabit_Bilgiler WHERE Sb_Ay = 9")).toDouble(), 0.907796);
  EXPECT_DOUBLE_EQ(db.lookup(s("SELECT Sb_Bitis FROM Sabit_Gelir_Vergisi_Dilimleri WHERE Sb_Ay = 9 AND Sb_Key = 1"))
                       .toDouble(),
                   110000);
  // The defaults the year has no official figure for stay the template's.
  EXPECT_DOUBLE_EQ(db.lookup(s("SELECT Sb_Aile_Yardimi FROM Sabit_Bilgiler WHERE Sb_Ay = 9")).toDouble(), 2273);

  // What the user types afterwards stays through the next openings.
  db.execute(s("UPDATE Sabit_Bilgiler SET Sb_Maas_Katsayisi = 0.9 WHERE Sb_Ay = 9"));
  r = Sema::BordroDbAcilisKontrolu(db, 2024, 1, klasor(), {});
  EXPECT_TRUE(r.basarili());
  EXPECT_DOUBLE_EQ(db.lookup(s("SELECT Sb_Maas_Katsayisi FROM Sabit_Bilgiler WHERE Sb_Ay = 9")).toDouble(), 0.9);
}

// A database of a year takes the yearly values of that year only: where the year's figures give
// none (the additional payment of early 2023, the July 2026 coefficients, any value of a year
// before the data files), the value stays empty; a year after the files starts from the last
// one's; the standing values are the template's.
struct YilDegeri {
  int yil, ay;
  const char* alan;
  double beklenen;  // 0: empty (Null or 0)
};

class YilVeritabani : public Sablonlar, public ::testing::WithParamInterface<YilDegeri> {};

TEST_P(YilVeritabani, TakesItsOwnYearsValuesOnly) {
  ASSERT_TRUE(sorunlar_.isEmpty()) << sorunlar_.join(u'\n').toStdString();
  const YilDegeri& d = GetParam();
  const Database db = sablondan(d.yil);
  const auto r = Sema::BordroDbAcilisKontrolu(db, d.yil, 1, klasor(), {});
  ASSERT_TRUE(r.basarili()) << r.sorunlar.join(u'\n').toStdString();
  EXPECT_DOUBLE_EQ(
      db.lookup(s("SELECT COALESCE(%1, 0) FROM Sabit_Bilgiler WHERE Sb_Ay = ?").arg(QLatin1String(d.alan)), {d.ay}).toDouble(),
      d.beklenen)
      << d.yil << " / " << d.ay << " / " << d.alan;
}

INSTANTIATE_TEST_SUITE_P(
    Yillar, YilVeritabani,
    ::testing::Values(YilDegeri{2023, 1, "Sb_IlaveOdeme_Gostergesi", 0}, YilDegeri{2023, 6, "Sb_IlaveOdeme_Gostergesi", 0},
                      YilDegeri{2023, 7, "Sb_IlaveOdeme_Gostergesi", 15965}, YilDegeri{2023, 2, "Sb_Maas_Katsayisi", 0.433684},
                      YilDegeri{2023, 3, "Sb_YabanciDil_Gostergesi1", 0}, YilDegeri{2023, 4, "Sb_SGKKisaVadeliDevlet", 2},
                      YilDegeri{2024, 8, "Sb_SGKKisaVadeliDevlet", 2}, YilDegeri{2024, 9, "Sb_SGKKisaVadeliDevletEmekli", 2.25},
                      YilDegeri{2019, 5, "Sb_SGKYaslilikPrimiDevlet", 11},
                      YilDegeri{2023, 5, "Sb_Aile_Yardimi", 2273},
                      YilDegeri{2025, 3, "Sb_SGKKisaVadeliDevlet", 2.25}, YilDegeri{2025, 9, "Sb_SGKKisaVadeliDevletEmekli", 2.25},
                      YilDegeri{2025, 11, "Sb_IlaveOdeme_Gostergesi", 15965}, YilDegeri{2025, 7, "Sb_Maas_Katsayisi", 1.170211},
                      YilDegeri{2025, 1, "Sb_YabanciDil_Gostergesi1", 1200},
                      YilDegeri{2026, 1, "Sb_Maas_Katsayisi", 1.387871}, YilDegeri{2026, 6, "Sb_Gucluk_Katsayisi", 0.440141},
                      YilDegeri{2026, 6, "Sb_Taban_Aylik_Katsayi", 22.722793}, YilDegeri{2026, 7, "Sb_Maas_Katsayisi", 0},
                      YilDegeri{2026, 12, "Sb_Gucluk_Katsayisi", 0}, YilDegeri{2026, 9, "Sb_Taban_Aylik_Katsayi", 0},
                      YilDegeri{2026, 3, "Sb_AsgariUcretBrutTutar", 33030}, YilDegeri{2026, 9, "Sb_SGKAsgariUcret", 28075.50},
                      YilDegeri{2026, 2, "Sb_SSK_Taban_BirGun", 1101}, YilDegeri{2026, 8, "Sb_SSK_Tavan_BirGun", 9909},
                      YilDegeri{2026, 4, "Sb_SGKYaslilikPrimiDevlet", 12}, YilDegeri{2026, 5, "Sb_Sakatlik_Indirimi1", 12000},
                      YilDegeri{2026, 10, "Sb_YabanciDil_GostergesiDC", 350}, YilDegeri{2026, 10, "Sb_IlaveOdeme_Gostergesi", 15965},
                      YilDegeri{2026, 11, "Sb_Aile_Yardimi", 2273},
                      // A year after the files starts from the last one's figures, each at its last
                      // half-year's value (the coefficients at January 2026's): carried, not the year's.
                      YilDegeri{2027, 1, "Sb_Maas_Katsayisi", 1.387871}, YilDegeri{2027, 8, "Sb_AsgariUcretBrutTutar", 33030},
                      YilDegeri{2027, 8, "Sb_IlaveOdeme_Gostergesi", 15965}, YilDegeri{2027, 2, "Sb_Aile_Yardimi", 2273},
                      YilDegeri{2027, 3, "Sb_YaslilikPrimiDevlet", 12}, YilDegeri{2027, 12, "Sb_Sakatlik_Indirimi2", 7000},
                      YilDegeri{2005, 3, "Sb_Maas_Katsayisi", 0}));

// The union-payment months of a database are its year's: January, April, July and October until
// 2023, every month from 2024, and every month in a year the data files do not hold (the law).
TEST_F(Sablonlar, ADatabaseTakesItsYearsUnionPaymentMonths) {
  ASSERT_TRUE(sorunlar_.isEmpty()) << sorunlar_.join(u'\n').toStdString();
  for (const auto& [yil, aylar] : {std::pair{2016, "100100100100"}, {2023, "100100100100"}, {2024, "111111111111"},
                                   {2026, "111111111111"}, {2027, "111111111111"}}) {
    const Database db = sablondan(yil);
    ASSERT_TRUE(Sema::BordroDbAcilisKontrolu(db, yil, 1, klasor(), {}).basarili());
    for (int ay : {2, 7, 12})
      EXPECT_EQ(db.lookup(s("SELECT Sb_SendikaYardimiAylari FROM Sabit_Bilgiler WHERE Sb_Ay = ?"), {ay}).toString(),
                QString::fromLatin1(aylar))
          << yil << " / " << ay;
  }
}

// Each year's income-tax brackets in its months 1..12; a year after the files starts from the last
// one's, a year before them has none.
TEST_F(Sablonlar, ADatabaseTakesItsOwnYearsBracketsOnly) {
  ASSERT_TRUE(sorunlar_.isEmpty()) << sorunlar_.join(u'\n').toStdString();
  for (const auto& [yil, ilkDilim] : {std::pair{2023, 70000.0}, {2025, 158000.0}, {2026, 190000.0}, {2027, 190000.0}, {2005, 0.0}}) {
    const Database db = sablondan(yil);
    ASSERT_TRUE(Sema::BordroDbAcilisKontrolu(db, yil, 1, klasor(), {}).basarili());
    EXPECT_EQ(db.lookup(s("SELECT COUNT(*) FROM Sabit_Gelir_Vergisi_Dilimleri")).toInt(), ilkDilim > 0 ? 60 : 0) << yil;
    EXPECT_DOUBLE_EQ(
        db.lookup(s("SELECT COALESCE(MIN(Sb_Bitis), 0) FROM Sabit_Gelir_Vergisi_Dilimleri WHERE Sb_Ay = 12")).toDouble(),
        ilkDilim)
        << yil;
  }
  const Database db = sablondan(2026);
  ASSERT_TRUE(Sema::BordroDbAcilisKontrolu(db, 2026, 1, klasor(), {}).basarili());
  auto c = db.query(s("SELECT Sb_Baslangic, Sb_Bitis, Sb_Yuzde FROM Sabit_Gelir_Vergisi_Dilimleri WHERE Sb_Ay = 7 "
                      "ORDER BY Sb_Baslangic"));
  const double dilimler[5][3] = {{0, 190000, 15},
                                 {190000.01, 400000, 20},
                                 {400000.01, 1500000, 27},
                                 {1500000.01, 5300000, 35},
                                 {5300000.01, 999999999.99, 40}};
  for (const auto& d : dilimler) {
    ASSERT_TRUE(c.next());
    for (int j = 0; j < 3; ++j) EXPECT_DOUBLE_EQ(c.value(j).toDouble(), d[j]);
  }
}

// A database of another year made with an earlier template, which carried the 2025 figures in
// every month: its own year's figures replace them where they exist, and the 2025 coefficients
// left where the year has none are emptied, so that the run refuses the half instead of paying it
// with 2025's.
TEST_F(Sablonlar, CoefficientsAnEarlierTemplateLeftInAnotherYearAreEmptied) {
  ASSERT_TRUE(sorunlar_.isEmpty()) << sorunlar_.join(u'\n').toStdString();
  const Database db = sablondan(2026);
  QList<int> aylar;
  for (int ay = 1; ay <= 12; ++ay) aylar << ay;
  Sema::YillikSabitleriIsaretsizYaz(db, 2025, aylar);
  db.execute(s("UPDATE Sabit_Bilgiler SET Sb_SozlesmeTutari4B = 45000 WHERE Sb_Ay = 8"));  // typed by the user
  ASSERT_TRUE(Sema::BordroDbAcilisKontrolu(db, 2026, 1, klasor(), {}).basarili());
  const auto sabit = [&](const char* alan, int ay) {
    return db.lookup(s("SELECT COALESCE(%1, 0) FROM Sabit_Bilgiler WHERE Sb_Ay = ?").arg(QLatin1String(alan)), {ay}).toDouble();
  };
  EXPECT_DOUBLE_EQ(sabit("Sb_Maas_Katsayisi", 3), 1.387871);
  for (const char* alan : {"Sb_Maas_Katsayisi", "Sb_Gucluk_Katsayisi", "Sb_Taban_Aylik_Katsayi"})
    EXPECT_DOUBLE_EQ(sabit(alan, 8), 0) << alan;
  EXPECT_DOUBLE_EQ(sabit("Sb_AsgariUcretBrutTutar", 8), 33030);
  EXPECT_DOUBLE_EQ(sabit("Sb_SozlesmeTutari4B", 8), 45000);
  // The same leftovers in a 2025 database are that year's own figures.
  const Database db25 = sablondan(2025);
  Sema::YillikSabitleriIsaretsizYaz(db25, 2025, aylar);
  ASSERT_TRUE(Sema::BordroDbAcilisKontrolu(db25, 2025, 1, klasor(), {}).basarili());
  EXPECT_DOUBLE_EQ(db25.lookup(s("SELECT Sb_Maas_Katsayisi FROM Sabit_Bilgiler WHERE Sb_Ay = 8")).toDouble(), 1.170211);
}

// A worker asks, without a check, whether the opening check would find anything to do: it is
// current only when the check would change nothing.
TEST_F(Sablonlar, APayrollDatabaseIsCurrentOnlyWhenItsOpeningCheckWouldChangeNothing) {
  ASSERT_TRUE(sorunlar_.isEmpty()) << sorunlar_.join(u'\n').toStdString();
  const Database db = sablondan2024();
  EXPECT_FALSE(Sema::BordroDbGuncel(db, 2024)) << "the year's constants wait";
  ASSERT_TRUE(Sema::BordroDbAcilisKontrolu(db, 2024, 1, klasor(), {}).basarili());
  EXPECT_TRUE(Sema::BordroDbGuncel(db, 2024));

  const struct {
    const char* ne;
    const char* sql;
  } durumlar[] = {
      {"a month row without its mark", "DELETE FROM MVX_YILLIK_SABIT WHERE Sb_Ay = 9"},
      {"the marks without one of their triggers", "DROP TRIGGER MVX_YILLIK_SABIT_SIL"},
  };
  for (const auto& d : durumlar) {
    SCOPED_TRACE(d.ne);
    db.execute(s(d.sql));
    EXPECT_FALSE(Sema::BordroDbGuncel(db, 2024));
    ASSERT_TRUE(Sema::BordroDbAcilisKontrolu(db, 2024, 1, klasor(), {}).basarili());
    EXPECT_TRUE(Sema::BordroDbGuncel(db, 2024)) << "the check put it right";
  }
  EXPECT_TRUE(Sema::BordroDbGuncel(db, 2005)) << "a year before the data files has nothing to wait for";
  EXPECT_FALSE(Sema::BordroDbGuncel(db, 2030)) << "a year after them waits for the carried figures";
  Sema::SurumKaydet(db, Sema::kSemaSurumu - 1);
  EXPECT_FALSE(Sema::BordroDbGuncel(db, 2024)) << "an older version";
  db.execute(s("DROP TABLE MVX_SEMA"));
  EXPECT_FALSE(Sema::BordroDbGuncel(db, 2024)) << "no version recorded";
}

}  // namespace

// The templates a restore, the web payroll and the cash voucher take are the installation's: a file
// of a template's name another user put in the shared program folder is never found, even where
// the installation has none.
TEST(SablonBul, TheSharedProgramFolderNeverGivesATemplate) {
  QTemporaryDir kurulum, program;
  const char* adlar[] = {"SABIT.MDX", "BORDRO.MDX", "Rapor.mdx", "WEBBORDRO.MDX"};
  for (const char* ad : adlar) {
    QFile f(program.filePath(QString::fromLatin1(ad)));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("dikilen");
  }
  genelmodule::SablonKlasorleriniAyarla(QStringList{kurulum.path()});
  for (const char* ad : adlar) EXPECT_EQ(Sema::SablonBul(program.path(), QString::fromLatin1(ad)), std::nullopt) << ad;
  QFile f(kurulum.filePath(QStringLiteral("BORDRO.MDX")));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.close();
  EXPECT_EQ(Sema::SablonBul(program.path(), QStringLiteral("BORDRO.MDX")),
            std::optional<QString>(kurulum.filePath(QStringLiteral("BORDRO.MDX"))));
  genelmodule::SablonKlasorleriniAyarla(std::nullopt);
}
