// The year-end transfer: the new year's January built from December beside the working year,
// the persons numbered anew with their per-person rows and garnishment balances, and a new-year
// database that a failure or a kill in the middle leaves as it was.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "KapanisOrtami.h"
#include "closing/YilSonu.h"
#include "common/ListeIlerleme.h"
#include "common/NumaraKusagi.h"
#include "common/Okuyucular.h"
#include "support/CocukSurec.h"
#include "support/Fikstur.h"
#include "support/HataMesaji.h"
#include "support/TestDonemi.h"

namespace mvx::test {
namespace {

using Kapanis::KapanisRaporu;

class YilSonuTest : public KapanisOrtami {
 protected:
  void SetUp() override {
    KapanisOrtami::SetUp();
    mvx::test::testDonemi().Ay = 12;
    mvx::test::testDonemi().CalismaTarihi = QDate(kYil, 12, 31);
    kisiler(bordro());
    db::Database d = ikinci();
    kisiler(d);
    d.close();
  }

  // December: person 3 with two garnishment files and an alimony file, a relative and a special
  // deduction; person 5 who left on 10 November (kind 0, not carried); person 7 who left on
  // 20 November (carried).
  static void kisiler(const db::Database& db) {
    tabloyaSatirEkle(db, "Personel_Genel", {{"Per_Sira_No", 3}, {"Per_Ay", 12}, {"Per_Ad", "ALİ"}, {"Per_Soyad", "VELİ"},
                                             {"Per_KidemAy", 4}, {"Per_Toplam_Rapor_Gun", 7}, {"Per_EkOdemeTutari", 90}});
    tabloyaSatirEkle(db, "Personel_Genel", {{"Per_Sira_No", 5}, {"Per_Ay", 12}, {"Per_Ad", "GİDEN"},
                                             {"Per_Kadro_Durumu", "02-İşten Ayrılma"}, {"Per_Islem_Tarihi", QDate(2026, 11, 10)}});
    tabloyaSatirEkle(db, "Personel_Genel", {{"Per_Sira_No", 7}, {"Per_Ay", 12}, {"Per_Ad", "KALAN"},
                                             {"Per_Kadro_Durumu", "02-İşten Ayrılma"}, {"Per_Islem_Tarihi", QDate(2026, 11, 20)}});
    // File 1: 1000 owed, 900 paid, 150 taken in December: paid off. File 2: 500 owed, 100 paid,
    // instalment 100, 50 taken: 150 paid, 100 a month. File 3: alimony, carried as it is.
    tabloyaSatirEkle(db, "Personel_Icra", {{"Per_Sira_No", 3}, {"Per_Ay", 12}, {"Per_Icra_No", 1}, {"Per_icraTipi", "İcra"},
                                            {"Per_secili", "1"}, {"Per_Toplam_Tutar", 1000}, {"Per_Toplam_Kesilen", 900},
                                            {"Per_Taahhut_Tutari", 150}, {"Per_Taksit_Sayisi", 10},
                                            {"Per_icraibanno", "TR330001000000000000000001"}});
    tabloyaSatirEkle(db, "Personel_Icra", {{"Per_Sira_No", 3}, {"Per_Ay", 12}, {"Per_Icra_No", 2}, {"Per_icraTipi", "İcra"},
                                            {"Per_secili", "1"}, {"Per_Toplam_Tutar", 500}, {"Per_Toplam_Kesilen", 100},
                                            {"Per_Taahhut_Tutari", 100}, {"Per_icraibanno", "TR330001000000000000000002"}});
    tabloyaSatirEkle(db, "Personel_Icra", {{"Per_Sira_No", 3}, {"Per_Ay", 12}, {"Per_Icra_No", 3}, {"Per_icraTipi", "Nafaka"},
                                            {"Per_secili", "1"}, {"Per_Taahhut_Tutari", 400}});
    tabloyaSatirEkle(db, "Personel_Aylik_Hesap", {{"Per_Sira_No", 3}, {"Per_Ay", 12}, {"Per_Icra1", 150}, {"Per_Icra2", 50}});
    tabloyaSatirEkle(db, "Akrabalar", {{"Per_Sira", 3}, {"Per_Yak_Sira", 1}, {"Per_Hasta_Adi", "AYŞE"}, {"Per_Yakinligi", "2-Eşi"}});
    tabloyaSatirEkle(db, "Personel_OzelKesinti", {{"Per_Sira_No", 7}, {"Per_Ay", 12}, {"Per_Ozel_Kes_No", 1},
                                                  {"Per_OzelKesinti_Turu", "KOOP"}, {"Per_OzelKesinti_Tutari", 30}});
    db.execute("UPDATE Sabit_Bilgiler SET Sb_Ay_Onay = 1, Sb_Maas_Katsayisi = 1.25 WHERE Sb_Ay = 12");
  }

  QString yeniYolu(int kurum) const { return QStringLiteral("%1/%2/%3/BORDRO.MDB").arg(klasor()).arg(kurum).arg(kYil + 1); }
  KapanisRaporu calistir(const QList<Kapanis::KurumSecimi>& kurumlar, const Kapanis::KesmeNoktasi& nokta = {}) {
    mvx::liste::KayitliIlerleme ilerleme;
    return Kapanis::YilSonuAktar(durum().donem, {kurumlar}, ilerleme, nokta);
  }
  static double tutar(const db::Database& db, const QString& sql) { return MGenel::NullToCurrency(db.lookup(sql)).toDouble(); }
  // The first institution carried into the new year once, a name changed there afterwards: the
  // new year's database as it then is, dumped into `once`.
  void oncekiYil(QString& once) {
    ASSERT_TRUE(calistir({{1, "BİRİNCİ OKUL"}}).tamam());
    mvx::test::Fikstur(db::Database::open("Once", yeniYolu(1)))
        .execute("UPDATE Personel_Genel SET Per_Ad = 'ÖNCEKİ' WHERE Per_Sira_No = 1");
    db::Database::close("Once");
    {
      db::ScopedDatabase y("Once2", yeniYolu(1));
      once = veritabaniDokumu(y.db());
    }
  }
};

TEST_F(YilSonuTest, JanuaryOfTheNewYearIsBuiltFromDecemberWithPersonsNumberedAnew) {
  const QString eskiHali = veritabaniDokumu(bordro());
  const KapanisRaporu r = calistir(kUcKurum);
  ASSERT_TRUE(r.tamam()) << r.metin().toStdString();
  ASSERT_EQ(r.aktarilan.size(), 2);
  EXPECT_EQ(r.veritabaniYok.first().no, 3);
  EXPECT_FALSE(QFile::exists(yeniYolu(1) + ".yeni"));
  EXPECT_EQ(veritabaniDokumu(bordro()), eskiHali);  // the working year is only read

  for (int kurum : {1, 2}) {
    db::ScopedDatabase y(QStringLiteral("Yeni%1").arg(kurum), yeniYolu(kurum));
    const db::Database& db = y.db();
    QStringList adlar;
    for (auto c = db.query("SELECT Per_Sira_No, Per_Ad, Per_Ay FROM Personel_Genel ORDER BY Per_Sira_No"); c.next();)
      adlar << QStringLiteral("%1:%2:%3").arg(c.value(0).toInt()).arg(c.value(1).toString()).arg(c.value(2).toInt());
    EXPECT_EQ(adlar, QStringList({"1:ALİ:1", "2:KALAN:1"}));
    EXPECT_EQ(db.lookup("SELECT Per_KidemAy FROM Personel_Genel WHERE Per_Sira_No = 1").toInt(), 5);
    EXPECT_EQ(db.lookup("SELECT Per_Toplam_Rapor_Gun FROM Personel_Genel WHERE Per_Sira_No = 1").toInt(), 0);
    EXPECT_EQ(tutar(db, "SELECT Per_EkOdemeTutari FROM Personel_Genel WHERE Per_Sira_No = 1"), 0);
    // Garnishments worked by hand: file 1 reaches its total and is kept as zeros; file 2 has 150
    // paid of 500, 100 a month; the alimony file keeps its 400 and counts in no sum.
    QStringList dosyalar;
    for (auto c = db.query("SELECT Per_Icra_No, Per_Toplam_Tutar, Per_Toplam_Kesilen, Per_Taahhut_Tutari, Per_Taksit_Sayisi, "
                           "Per_icraibanno, Per_Ay FROM Personel_Icra WHERE Per_Sira_No = 1 ORDER BY Per_Icra_No");
         c.next();)
      dosyalar << QStringLiteral("%1|%2|%3|%4|%5|%6|%7")
                      .arg(c.value(0).toInt())
                      .arg(MGenel::NullToCurrency(c.value(1)).toDouble())
                      .arg(MGenel::NullToCurrency(c.value(2)).toDouble())
                      .arg(MGenel::NullToCurrency(c.value(3)).toDouble())
                      .arg(MGenel::NullToCurrency(c.value(4)).toDouble())
                      .arg(c.value(5).toString())
                      .arg(c.value(6).toInt());
    EXPECT_EQ(dosyalar, QStringList({"1|0|0|0|0|TR330001000000000000000001|1", "2|500|150|100|0|TR330001000000000000000002|1",
                                     "3|0|0|400|0||1"}));
    EXPECT_EQ(tutar(db, "SELECT Per_Icra_Top FROM Personel_Genel WHERE Per_Sira_No = 1"), 500);
    EXPECT_EQ(tutar(db, "SELECT Per_Icra_Odenen FROM Personel_Genel WHERE Per_Sira_No = 1"), 150);
    EXPECT_EQ(tutar(db, "SELECT Per_Icra FROM Personel_Genel WHERE Per_Sira_No = 1"), 100);
    // The per-person rows follow the new numbers.
    EXPECT_EQ(db.lookup("SELECT Per_Hasta_Adi FROM Akrabalar WHERE Per_Sira = 1").toString(), "AYŞE");
    EXPECT_EQ(tutar(db, "SELECT Per_OzelKesinti_Tutari FROM Personel_OzelKesinti WHERE Per_Sira_No = 2 AND Per_Ay = 1"), 30);
    // January's constants are December's, approval marks included.
    EXPECT_EQ(db.lookup("SELECT Sb_Ay_Onay FROM Sabit_Bilgiler WHERE Sb_Ay = 1").toInt(), 1);
    EXPECT_DOUBLE_EQ(db.lookup("SELECT Sb_Maas_Katsayisi FROM Sabit_Bilgiler WHERE Sb_Ay = 1").toDouble(), 1.25);
  }
  EXPECT_EQ(sabit().lookup("SELECT count(*) FROM Ekders_Tanimlari WHERE Yil = '2027' AND Ay = 1").toInt(),
            sabit().lookup("SELECT count(*) FROM Ekders_Tanimlari WHERE Yil = '2026' AND Ay = 12").toInt());
}

// The year-end run again rebuilds the new year with its persons numbered anew: never under a copy
// that has that year open, and the rebuilt file's numbering generation is above the replaced one's,
// so whatever a copy loaded from the replaced file is refused.
TEST_F(YilSonuTest, RunAgainItRefusesAYearAnotherCopyHasOpenAndRaisesTheGeneration) {
  QString once;
  oncekiYil(once);
  qint64 eskiKusak = 0;
  {
    db::ScopedDatabase y("Kusak", yeniYolu(1), db::OpenMode::ReadOnly);
    eskiKusak = Numaralama::Kusak(y.db());
  }
  {
    // Another copy (MEMUR2 on PC2) has the first institution's new year open.
    Numaralama::KurumKullanimi baska(klasor(), QStringLiteral("MEMUR2"), 1, QStringLiteral("BİRİNCİ OKUL"), kYil + 1);
    ASSERT_TRUE(baska.tutuluyor());
    const KapanisRaporu r = calistir({{1, "BİRİNCİ OKUL"}});
    ASSERT_EQ(r.basarisiz.size(), 1);
    EXPECT_TRUE(r.metin().contains(QStringLiteral("MEMUR2"))) << r.metin().toStdString();
    EXPECT_TRUE(r.metin().contains(QStringLiteral("açık"))) << r.metin().toStdString();
    db::ScopedDatabase y("Once3", yeniYolu(1));
    EXPECT_EQ(veritabaniDokumu(y.db()), once);  // left as it was
  }
  {
    // A copy with another year of the institution open is no hindrance.
    Numaralama::KurumKullanimi baska(klasor(), QStringLiteral("MEMUR2"), 1, QStringLiteral("BİRİNCİ OKUL"), kYil);
    const KapanisRaporu r = calistir({{1, "BİRİNCİ OKUL"}});
    ASSERT_TRUE(r.tamam()) << r.metin().toStdString();
  }
  db::ScopedDatabase y("Yeni", yeniYolu(1), db::OpenMode::ReadOnly);
  EXPECT_GT(Numaralama::Kusak(y.db()), eskiKusak);
  // While the year is being built, no copy opens it.
  {
    Numaralama::YilDevriKilidi kilit(klasor(), 1, QFileInfo(yeniYolu(1)).absolutePath(), kYil + 1);
    Donem d = durum().donem;
    d.CalismaYili = QString::number(kYil + 1);
    d.CalismaTarihi = QDate(kYil + 1, 1, 31);
    EXPECT_THROW(Numaralama::ProgramKullanimiAl(d, QStringLiteral("MEMUR1")), IsHatasi);
  }
  Numaralama::ProgramKullanimiBirak();
}

TEST_F(YilSonuTest, AFailureInTheMiddleLeavesTheNewYearsDatabaseAsItWas) {
  QString once;
  ASSERT_NO_FATAL_FAILURE(oncekiYil(once));
  for (const char* yer : {"sablon", "ocak"}) {
    const KapanisRaporu r = calistir({{1, "BİRİNCİ OKUL"}}, [yer](const QString& nokta) {
      if (nokta == QLatin1String(yer)) throw IsHatasi("yarıda kesildi");
    });
    ASSERT_EQ(r.basarisiz.size(), 1) << yer;
    EXPECT_TRUE(r.metin().contains("yarıda kesildi"));
    db::ScopedDatabase y("Sonra", yeniYolu(1));
    EXPECT_EQ(veritabaniDokumu(y.db()), once) << yer;
    EXPECT_FALSE(QFile::exists(yeniYolu(1) + ".yeni")) << yer;
  }
}

// The child part of the kill test: the run stops inside the January unit and is killed there.
TEST_F(YilSonuTest, CocukOcakBirimindeOlduruluyor) {
  if (!cocukMu()) GTEST_SKIP() << "the child part of the kill test";
  Donem d = durum().donem;
  d.ProgramYolu = cocukDegeri("MVX_PROGRAM");
  db::ScopedDatabase sabitDb("CocukSabit", d.ProgramYolu + "/SABIT.MDB", db::OpenMode::ReadWrite);
  d.SabitDb = sabitDb.db();
  mvx::liste::KayitliIlerleme ilerleme;
  const QString yer = cocukDegeri("MVX_NOKTA");
  Kapanis::YilSonuAktar(d, {{{1, "BİRİNCİ OKUL"}}}, ilerleme, [&](const QString& nokta) {
    if (nokta == yer) cocukDurdu(nokta);
  });
  FAIL() << "the run did not reach " << yer.toStdString();
}

TEST_F(YilSonuTest, AKillInTheMiddleLeavesTheNewYearsDatabaseAsItWasAndTheNextRunCompletes) {
  QString once;
  ASSERT_NO_FATAL_FAILURE(oncekiYil(once));
  for (const char* yer : {"sablon", "ocak"}) {
    const CocukSonucu c = cocukCalistir("YilSonuTest.CocukOcakBirimindeOlduruluyor",
                                        {{"MVX_PROGRAM", klasor()}, {"MVX_NOKTA", QString::fromLatin1(yer)}});
    ASSERT_TRUE(c.durdu) << c.cikti.toStdString();
    db::ScopedDatabase y("Sonra", yeniYolu(1));
    EXPECT_EQ(veritabaniDokumu(y.db()), once) << yer;
  }
  // The next run removes what the killed one left and puts a whole new year in place.
  ASSERT_TRUE(calistir({{1, "BİRİNCİ OKUL"}}).tamam());
  EXPECT_FALSE(QFile::exists(yeniYolu(1) + ".yeni"));
  db::ScopedDatabase y("Son", yeniYolu(1));
  EXPECT_EQ(y.db().lookup("SELECT Per_Ad FROM Personel_Genel WHERE Per_Sira_No = 1").toString(), "ALİ");
  EXPECT_EQ(y.db().lookup("PRAGMA quick_check").toString(), "ok");
}

// The new year's opening check (its yearly constants written into the template's months) is
// built with January in one unit of work: both are in the file put in place.
TEST_F(YilSonuTest, TheNewYearsFileHoldsItsOpeningCheckBesideJanuary) {
  ASSERT_TRUE(calistir({{1, "BİRİNCİ OKUL"}}).tamam());
  db::ScopedDatabase y("Yeni", yeniYolu(1));
  const db::Database& db = y.db();
  // January is December's row, written after the check: its mark went with the template's row.
  const int aylar = db.lookup("SELECT COUNT(DISTINCT Sb_Ay) FROM Sabit_Bilgiler WHERE Sb_Ay BETWEEN 2 AND 22").toInt();
  EXPECT_GT(aylar, 10);
  EXPECT_EQ(db.lookup("SELECT COUNT(*) FROM MVX_YILLIK_SABIT WHERE Sb_Ay BETWEEN 2 AND 22 AND Veri LIKE '2027.%'").toInt(),
            aylar);
  EXPECT_EQ(db.lookup("SELECT Per_Ad FROM Personel_Genel WHERE Per_Sira_No = 1 AND Per_Ay = 1").toString(), "ALİ");
  EXPECT_EQ(db.lookup("PRAGMA quick_check").toString(), "ok");
}

TEST_F(YilSonuTest, OnlyDecemberClosesTheYearAndAnExistingNewYearIsNamedInTheQuestion) {
  mvx::test::testDonemi().Ay = 11;
  EXPECT_EQ(hatasi([&] { calistir(kUcKurum); }), "Yıl sonu işlemi yalnız ARALIK ayında yapılabilir.");
  mvx::test::testDonemi().Ay = 12;
  EXPECT_TRUE(Kapanis::YeniYildaKisiOlanKurumlar(durum().donem, kUcKurum).isEmpty());
  ASSERT_TRUE(calistir({{2, "İKİNCİ OKUL"}}).tamam());
  EXPECT_EQ(Kapanis::YeniYilDoluSorusu(Kapanis::YeniYildaKisiOlanKurumlar(durum().donem, kUcKurum), 2027),
            "2027 Yılında aşağıdaki kurumların personel bilgileri var; bu bilgiler silinerek yeniden aktarılacaktır:\n"
            "2-İKİNCİ OKUL (2 personel): ALİ VELİ, KALAN\n"
            "Devam etmek istiyor musunuz?");
}

TEST_F(YilSonuTest, Into2021TheMinimumWageIsFixedAndBanksPlansUnionDuesAndSevenGarnishmentsFollow) {
  // A working year 2020 of institution 1.
  const QString eskiYol = QStringLiteral("%1/1/2020/BORDRO.MDB").arg(klasor());
  ASSERT_TRUE(QDir().mkpath(QFileInfo(eskiYol).path()));
  ASSERT_TRUE(bordroKopyala(eskiYol));
  {
    db::ScopedDatabase e("Eski2020", eskiYol, db::OpenMode::ReadWrite);
    const db::Database& db = e.db();
    db.execute("DELETE FROM Sabit_BankaBilgileri");
    tabloyaSatirEkle(db, "Sabit_BankaBilgileri", {{"BankaSiraNo", 1}, {"BankaAdi", "ZİRAAT"}, {"BankaKurumHesapNo", "12345"}});
    tabloyaSatirEkle(db, "Personel_Genel", {{"Per_Sira_No", 8}, {"Per_Ay", 12}, {"Per_Ad", "ALİ"}});
    tabloyaSatirEkle(db, "Personel_Terfi_Bilgileri", {{"Per_Sira_No", 8}, {"Per_YUnvan", " MÜDÜR "}, {"Per_Terfi_Kodu", "H"},
                                                      {"Per_MaastaHesapla", true}, {"Per_Terfi_Tar_Fiili", QDate(2021, 3, 1)}});
    tabloyaSatirEkle(db, "Personel_Sendika_Aidat", {{"Per_Sira_No", 8}, {"Sendika_Dr", "A"}});
    // Seven active garnishments of 100 each, 10 taken from each of the first six in December.
    for (int i = 1; i <= 7; ++i)
      tabloyaSatirEkle(db, "Personel_Icra", {{"Per_Sira_No", 8}, {"Per_Ay", 12}, {"Per_Icra_No", i}, {"Per_icraTipi", "İcra"},
                                              {"Per_secili", "1"}, {"Per_Toplam_Tutar", 100}, {"Per_Taahhut_Tutari", 10}});
    tabloyaSatirEkle(db, "Personel_Aylik_Hesap", {{"Per_Sira_No", 8}, {"Per_Ay", 12}, {"Per_Icra1", 10}, {"Per_Icra2", 10},
                                                   {"Per_Icra3", 10}, {"Per_Icra4", 10}, {"Per_Icra5", 10}, {"Per_Icra6", 10}});
  }
  Donem d = durum().donem;
  d.CalismaYili = "2020";
  mvx::liste::KayitliIlerleme ilerleme;
  const KapanisRaporu r = Kapanis::YilSonuAktar(d, {{{1, "BİRİNCİ OKUL"}}}, ilerleme);
  ASSERT_TRUE(r.tamam()) << r.metin().toStdString();
  db::ScopedDatabase y("Yeni2021", QStringLiteral("%1/1/2021/BORDRO.MDB").arg(klasor()));
  const db::Database& db = y.db();
  EXPECT_EQ(db.lookup("SELECT Sb_AsgariUcretBrutTutar FROM Sabit_Bilgiler WHERE Sb_Ay = 1").toDouble(), 3577.5);
  EXPECT_EQ(db.lookup("SELECT Sb_SGKAsgariUcret FROM Sabit_Bilgiler WHERE Sb_Ay = 1").toDouble(), 3577.5);
  EXPECT_EQ(db.lookup("SELECT BankaKurumHesapNo FROM Sabit_BankaBilgileri WHERE BankaAdi = 'ZİRAAT'").toString(), "12345");
  EXPECT_EQ(db.lookup("SELECT Per_YUnvan FROM Personel_Terfi_Bilgileri WHERE Per_Sira_No = 1").toString(), "MÜDÜR");
  EXPECT_EQ(db.lookup("SELECT Per_Terfi_Kodu FROM Personel_Terfi_Bilgileri WHERE Per_Sira_No = 1").toString(), "");
  EXPECT_FALSE(MGenel::NullToBoolean(db.lookup("SELECT Per_MaastaHesapla FROM Personel_Terfi_Bilgileri WHERE Per_Sira_No = 1")));
  EXPECT_EQ(db.lookup("SELECT Sendika_Dr FROM Personel_Sendika_Aidat WHERE Per_Sira_No = 1").toString(), "A");
  QStringList kesilen;
  for (auto c = db.query("SELECT Per_Toplam_Kesilen FROM Personel_Icra WHERE Per_Sira_No = 1 ORDER BY Per_Icra_No"); c.next();)
    kesilen << QString::number(MGenel::NullToCurrency(c.value(0)).toDouble());
  EXPECT_EQ(kesilen, QStringList({"10", "10", "10", "10", "10", "10", "0"}));  // the seventh takes no slot
  EXPECT_EQ(tutar(db, "SELECT Per_Icra_Odenen FROM Personel_Genel WHERE Per_Sira_No = 1"), 60);
  EXPECT_EQ(tutar(db, "SELECT Per_Icra_Top FROM Personel_Genel WHERE Per_Sira_No = 1"), 700);
  EXPECT_EQ(tutar(db, "SELECT Per_Icra FROM Personel_Genel WHERE Per_Sira_No = 1"), 70);
}

}  // namespace
}  // namespace mvx::test
