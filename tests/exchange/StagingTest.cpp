// Reading a personnel export into the staging database: what is stored, what is skipped, and that
// a refused, faulty, stopped or killed reading leaves the last staging as it was.

#include "support/Fikstur.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

#include "common/durum/Durum.h"
#include "exchange/WebBordroAktarim.h"
#include "exchange/WebBordroHazirlik.h"
#include "exchange/WebKarsilastirma.h"
#include "exchange/WebKontrol.h"
#include "platform/db/Database.h"
#include "schema/WebBordroDb.h"
#include "support/CocukSurec.h"
#include "exchange/TestVerisi.h"
#include "support/FileTestSupport.h"
#include "support/SablonluProgram.h"

using namespace WebBordro;

namespace {

// Puts a test's own schools and XML data sets into the program folder the base class sets up. A
// test calls veriKoy() to place the data sets, then hazirla() to read them, then staging() to look
// at the result; without veriKoy() there is nothing to read.
class Staging : public mvx::test::SablonluProgram {
 protected:
  void SetUp() override {
    SablonluProgram::SetUp();
    // The tables start from exactly these four schools, since the tests count on them. Schools 2
    // and 3 share the code 700200 so that a lookup has to choose between them, and school 4 has an
    // empty code, which an empty search text must not match.
    mvx::test::Fikstur(sabit()).execute(QStringLiteral("DELETE FROM Okullar"));
    for (const auto& [no, ad, kod] : {std::tuple{1, "ATATÜRK İLKOKULU", "700100"}, std::tuple{2, "ALİ VELİ ORTAOKULU", "700200"},
                                      std::tuple{3, "İKİZ KOD OKULU", "700200"}, std::tuple{4, "KODSUZ", ""}})
      mvx::test::Fikstur(sabit()).execute(QStringLiteral("INSERT INTO Okullar (OkulNo, OkulAdi, OkulMebsisNo) VALUES (?, ?, ?)"),
                      {no, QString::fromUtf8(ad), QString::fromLatin1(kod)});
    // The path is held in a member because some tests point it at a missing or altered template
    // before they call hazirla().
    sablon = sablonYolu(QString::fromLatin1(Sema::kWebBordroSablonu));
    ASSERT_TRUE(QFileInfo(sablon).isFile());
  }

  // Places the two data sets under the names the reading looks for. Whatever an earlier call left
  // is removed first, because QFile::copy does not overwrite an existing file. A failed ASSERT
  // here leaves only this helper, so the calling test runs on with the failure recorded.
  void veriKoy(const QString& kurumlar = QStringLiteral("Kurumlar.xml"),
               const QString& personeller = QStringLiteral("Personeller.xml")) {
    ASSERT_TRUE(KlasorleriHazirla(klasor()));
    const QString xml = XmlKlasoru(klasor());
    QFile::remove(xml + QStringLiteral("/Kurumlar.Xml"));
    QFile::remove(xml + QStringLiteral("/Personeller.Xml"));
    ASSERT_TRUE(QFile::copy(mvx::test::exchangeVerisi(kurumlar), xml + QStringLiteral("/Kurumlar.Xml")));
    ASSERT_TRUE(QFile::copy(mvx::test::exchangeVerisi(personeller), xml + QStringLiteral("/Personeller.Xml")));
  }

  // Uses the value `sablon` has at the moment of the call. Without an argument the reading gets a
  // null progress sink, so it has to work with nobody listening.
  HazirlikRaporu hazirla(mvx::liste::ListeIlerleme* il = nullptr) {
    return PersonelBilgileriniHazirla(klasor(), sablon, il);
  }

  // The staging database opened for the test's reads.
  mvx::db::Database staging() {
    // Read-only, so that a test's look cannot change the file it is checking. The connection has a
    // fixed name, and the tests that use it close it by that name once their reads are done.
    return mvx::db::Database::open(QStringLiteral("test_staging"), StagingYolu(klasor()), mvx::db::OpenMode::ReadOnly);
  }

  QString sablon;
};

TEST_F(Staging, KurumlarVeKisilerKurallarlaSaklanir) {
  veriKoy();
  const HazirlikRaporu r = hazirla();
  // An ASSERT rather than an EXPECT, because everything below reads the database this call makes;
  // the reading's own message is printed to show why it failed.
  ASSERT_EQ(r.sonuc, HazirlikRaporu::Sonuc::Tamam) << r.mesaj.toStdString();
  EXPECT_EQ(r.kurumSayisi, 3);   // the unknown MEB code is staged too
  EXPECT_EQ(r.personelSayisi, 2);
  // The short identity number and the amount that is no number are skipped and named.
  ASSERT_EQ(r.atlananlar.size(), 2);
  // The positions matter as well as the texts: the person with the short identity number comes
  // first, the one with the faulty amount second. Both were left out of the count of 2 above, and
  // the reading still ended as Tamam.
  EXPECT_TRUE(r.atlananlar[0].startsWith(QStringLiteral("Kısa Kimlik:")));
  EXPECT_TRUE(r.atlananlar[1].startsWith(QStringLiteral("Bozuk Tutar: VergiMatrahi")));
  EXPECT_TRUE(r.mesaj.contains(QStringLiteral("Kısa Kimlik")));

  const auto db = staging();
  // KURUMTURID is always 1, the password is never kept.
  EXPECT_EQ(db.lookup(QStringLiteral("SELECT KURUMTURID FROM Kurumlar WHERE KURUMID = 501")).toInt(), 1);
  // Passes for an empty text and for an SQL NULL alike, because a null QString compares equal to
  // u"".
  EXPECT_EQ(db.lookup(QStringLiteral("SELECT Sifre FROM Kurumlar WHERE KURUMID = 501")).toString(), u"");
  // The leading zeros show that the code is kept as text; read as a number it would come back as
  // 42.
  EXPECT_EQ(db.lookup(QStringLiteral("SELECT BankaSaymanlikSubeKodu FROM Kurumlar WHERE KURUMID = 501")).toString(), u"0042");
  // The name holds characters that XML has to write as entities, so this checks that they are
  // decoded before storing.
  EXPECT_EQ(db.lookup(QStringLiteral("SELECT KurumAdi FROM Kurumlar WHERE KURUMID = 502")).toString(),
            u"Ali & Veli <Ortaokulu>");

  // The order by PERSONELID fixes which person is the first row; the checks below go by position
  // in this column list, so a column added in the middle shifts all the indexes after it.
  auto c = db.query(QStringLiteral(
      "SELECT PERSONELID, TCKimlikNo, Soyadi, HIZMETSINIFID, OGRENIMDURUMID, OzellestirmeTutari, BireyselEmeklillik, "
      "OzelGiderAlinan, Kefalet, MemuriyeteGirisTarihi, KurumaGirisTarihi, AyrilmaTarihi, SaglikKarnesiBitisTarihi, "
      "PostaKodu, VergiNo FROM Personeller ORDER BY PERSONELID"));
  ASSERT_TRUE(c.next());
  // An exact comparison is sound here although the column is read as a double: an eleven-digit
  // whole number is far below 2^53, so a double holds it without rounding. The next line checks
  // the same number as text.
  EXPECT_EQ(c.value(0).toDouble(), 12345678901.0);
  EXPECT_EQ(c.value(1).toString(), u"12345678901");
  EXPECT_EQ(c.value(2).toString(), u"O'Brien");
  EXPECT_EQ(c.value(3).toInt(), 1);   // class 0 stored as 1
  EXPECT_EQ(c.value(4).toInt(), 2);   // education missing stored as 2
  EXPECT_DOUBLE_EQ(c.value(5).toDouble(), 0.56);
  EXPECT_DOUBLE_EQ(c.value(6).toDouble(), 1234.5);
  EXPECT_DOUBLE_EQ(c.value(7).toDouble(), 0.0);   // never the file's value
  EXPECT_DOUBLE_EQ(c.value(8).toDouble(), 0.0);
  // A date that does not exist is stored as 30 December 1899 and does not cost the person the row.
  // Month 13 here and 31 February two lines down take that same value, while the real dates
  // between and after them are kept.
  EXPECT_EQ(c.value(9).toDate(), QDate(1899, 12, 30));   // month 13
  EXPECT_EQ(c.value(10).toDate(), QDate(2010, 9, 15));
  EXPECT_EQ(c.value(11).toDate(), QDate(1899, 12, 30));  // 31 February
  EXPECT_EQ(c.value(12).toDate(), QDate(2027, 5, 31));
  EXPECT_EQ(c.value(13).toString(), u"06100");
  EXPECT_EQ(c.value(14).toString(), u"");
  ASSERT_TRUE(c.next());
  EXPECT_EQ(c.value(2).toString(), u"Çelik");
  EXPECT_FALSE(c.next());
  mvx::db::Database::close(QStringLiteral("test_staging"));

  // The data sets are read once: gone after the reading, the new file in place.
  EXPECT_FALSE(QFileInfo::exists(XmlKlasoru(klasor()) + QStringLiteral("/Kurumlar.Xml")));
  EXPECT_FALSE(QFileInfo::exists(XmlKlasoru(klasor()) + QStringLiteral("/Personeller.Xml")));
  // The .yeni file stands beside the staging database only while a reading is under way; one still
  // there after a reading that ended would mean the replacement was not completed.
  EXPECT_FALSE(QFileInfo::exists(StagingYolu(klasor()) + QStringLiteral(".yeni")));
}

TEST_F(Staging, KurumListesiMebKoduSirasindaBilinenKurumlar) {
  veriKoy();
  ASSERT_EQ(hazirla().sonuc, HazirlikRaporu::Sonuc::Tamam);
  // Three institutions are staged, but the list holds those whose code is found in Okullar. 501
  // becomes school 1, and 502 becomes school 2 although school 3 has the same code, so two entries
  // remain.
  const auto kurumlar = StagingKurumlari(klasor(), MebKodlari::oku(sabit()));
  ASSERT_EQ(kurumlar.size(), 2);   // 999999 is known in no Okullar row
  EXPECT_EQ(kurumlar[0].kurumNo, 1);
  EXPECT_EQ(kurumlar[0].kurumAdi, u"ATATÜRK İLKOKULU");
  EXPECT_EQ(kurumlar[0].kurumId, 501);
  EXPECT_EQ(kurumlar[1].kurumNo, 2);   // the lowest number of a shared code
  EXPECT_EQ(kurumlar[1].kurumId, 502);
}

// No reading has been run in this test, so there is no staging file; the list must come back empty
// instead of throwing.
TEST_F(Staging, StagingYokkenKurumListesiBos) {
  EXPECT_TRUE(StagingKurumlari(klasor(), MebKodlari::oku(sabit())).isEmpty());
}

TEST_F(Staging, MebKoduAramasi) {
  // The search text is trimmed, so " 700100 " finds school 1. An empty text finds nothing even
  // though school 4 has an empty code, and a text with quotes is only a code that no school has,
  // not a piece of SQL.
  const MebKodlari m = MebKodlari::oku(sabit());
  EXPECT_EQ(MebKodundanKurumBul(m, QStringLiteral(" 700100 "))->no, 1);
  EXPECT_EQ(MebKodundanKurumBul(m, QStringLiteral("700200"))->no, 2);
  EXPECT_FALSE(MebKodundanKurumBul(m, QStringLiteral("")).has_value());
  EXPECT_FALSE(MebKodundanKurumBul(m, QStringLiteral("x' OR '1'='1")).has_value());
}

// A first reading that stands as "the last staging" of the cases below.
class OncekiStaging : public Staging {
 protected:
  // A successful reading removes the data sets, so each test of this class starts with a finished
  // staging and an empty pair of data sets; one that wants a second reading to get as far as the
  // files must call veriKoy() again.
  void SetUp() override {
    Staging::SetUp();
    veriKoy();
    ASSERT_EQ(hazirla().sonuc, HazirlikRaporu::Sonuc::Tamam);
    onceki = mvx::test::readBytes(StagingYolu(klasor()));
  }
  // Compares the whole file byte for byte, so even a rewrite that ended with the same rows could
  // be noticed. It also demands that no half-made new file is left beside it.
  void ayniKaldi() {
    EXPECT_EQ(mvx::test::readBytes(StagingYolu(klasor())), onceki);
    EXPECT_FALSE(QFileInfo::exists(StagingYolu(klasor()) + QStringLiteral(".yeni")));
  }
  QByteArray onceki;
};

TEST_F(OncekiStaging, VeriSetiEksikseHicbirSeyDegismez) {
  // Nothing unpacked: both data sets missing.
  const HazirlikRaporu r = hazirla();
  EXPECT_EQ(r.sonuc, HazirlikRaporu::Sonuc::Reddedildi);
  EXPECT_EQ(r.mesaj, u"Dosya Formatı geçerli değil!");
  EXPECT_EQ(r.baslik, u"HATALI DOSYA!");
  ayniKaldi();
}

TEST_F(OncekiStaging, SablonYoksaAdiylaReddedilir) {
  // The data sets are put in place so that the missing template is the only possible reason for
  // the refusal.
  veriKoy();
  sablon = klasor() + QStringLiteral("/yok/WebBordro.mdx");
  const HazirlikRaporu r = hazirla();
  EXPECT_EQ(r.sonuc, HazirlikRaporu::Sonuc::Reddedildi);
  EXPECT_TRUE(r.mesaj.contains(QStringLiteral("WebBordro.mdx")));
  ayniKaldi();
}

// A template that would rewrite what is written into its copy, and a staging database that
// would answer the reads with rows of its own making, are refused with the object named.
TEST_F(OncekiStaging, AnObjectTheProgramDoesNotMakeIsNamedAndRefused) {
  veriKoy();
  const QString kotuSablon = klasor() + QStringLiteral("/WebBordro_tetikli.mdx");
  ASSERT_TRUE(QFile::copy(sablon, kotuSablon));
  // QFile::copy carries over the permissions of its source, so a copy of a write-protected
  // template could not be opened for writing below.
  QFile::setPermissions(kotuSablon, QFile::ReadOwner | QFile::WriteOwner);
  {
    // The block closes the connection before the reading opens the same file as its template.
    const mvx::db::ScopedDatabase db(QStringLiteral("kotu_sablon"), kotuSablon, mvx::db::OpenMode::ReadWrite);
    // With this trigger each person inserted would empty the institutions table, so a reading that
    // accepted the template would store persons without their institutions and report no error.
    db.db().execute(QStringLiteral("CREATE TRIGGER Ekle AFTER INSERT ON Personeller BEGIN DELETE FROM Kurumlar; END"));
  }
  sablon = kotuSablon;
  const HazirlikRaporu r = hazirla();
  EXPECT_EQ(r.sonuc, HazirlikRaporu::Sonuc::Reddedildi);
  EXPECT_EQ(r.mesaj, QDir::toNativeSeparators(kotuSablon) +
                         QStringLiteral(" programın oluşturmadığı bir nesne içeriyor: \"Ekle\" adlı tetikleyici "
                                        "(Personeller tablosunda)."));
  // This has to come before the view is created below: from then on the staging file itself
  // differs from `onceki` and the comparison would fail.
  ayniKaldi();

  {
    const mvx::db::ScopedDatabase db(QStringLiteral("staging_yaz"), StagingYolu(klasor()), mvx::db::OpenMode::ReadWrite);
    db.db().execute(QStringLiteral("CREATE VIEW Ozet AS SELECT * FROM Kurumlar"));
  }
  // The message is examined as well as the type, so the exception is caught by hand; ADD_FAILURE
  // reports the case where the call returns rows instead of throwing.
  try {
    StagingKurumlari(klasor(), MebKodlari::oku(sabit()));
    ADD_FAILURE() << "read";
  } catch (const genelmodule::VeritabaniAcmaHatasi& e) {
    EXPECT_TRUE(e.mesaj().endsWith(QStringLiteral("programın oluşturmadığı bir nesne içeriyor: \"Ozet\" adlı görünüm.")))
        << e.mesaj().toStdString();
  }
}

TEST_F(OncekiStaging, BozukDosyaDosyaVeSatirlaBildirilirOncekiKalir) {
  ASSERT_TRUE(KlasorleriHazirla(klasor()));
  veriKoy();
  mvx::test::writeBytes(XmlKlasoru(klasor()) + QStringLiteral("/Personeller.Xml"),
                        "<NewDataSet>\n<Personeller>\n<Adi>Ali</Personeller>\n");
  const HazirlikRaporu r = hazirla();
  EXPECT_EQ(r.sonuc, HazirlikRaporu::Sonuc::Bozuk);
  EXPECT_TRUE(r.mesaj.contains(QStringLiteral("Personeller.Xml, satır 3"))) << r.mesaj.toStdString();
  ayniKaldi();
}

TEST_F(OncekiStaging, DurdurulanOkumaOncekiniBirakir) {
  veriKoy();
  mvx::liste::KayitliIlerleme il;
  // The stop is requested before the reading begins, so the outcome does not depend on timing: the
  // reading finds the request at whichever point it first asks.
  il.iptalEt();
  EXPECT_EQ(hazirla(&il).sonuc, HazirlikRaporu::Sonuc::Durduruldu);
  ayniKaldi();
  // The data sets stay for another try.
  EXPECT_TRUE(QFileInfo::exists(XmlKlasoru(klasor()) + QStringLiteral("/Personeller.Xml")));
}

// A sink that stops the child in the middle of the person file, its unit of work open.
// Stops the child at the first person counted (the persons count on the selection bar).
class DuranIlerleme : public mvx::liste::ListeIlerleme {
 public:
  void sayim(Cubuk cubuk, const QString&, int sayi) override {
    // Other bars and a count of 0 are let through, so the stop comes once a person has really been
    // counted. The text is what the parent test later finds in `bilgi`.
    if (cubuk == Cubuk::Secim && sayi > 0) mvx::test::cocukDurdu(QStringLiteral("Kayıt Sayısı = %1").arg(sayi));
  }
};

TEST(StagingCocuk, KisiDosyasininOrtasindaDurur) {
  // This test is a body for another process. In an ordinary run it is skipped; only when the
  // parent test starts it as a child does it take the folder and template from the values handed
  // over and begin reading.
  if (!mvx::test::cocukMu()) GTEST_SKIP() << "the child part of OncekiStaging.OldurulenOkumaOncekiniBirakir";
  DuranIlerleme il;
  PersonelBilgileriniHazirla(mvx::test::cocukDegeri("KLASOR"), mvx::test::cocukDegeri("SABLON"), &il);
}

TEST_F(OncekiStaging, OldurulenOkumaOncekiniBirakir) {
  veriKoy();
  // A separate process is needed because a kill must leave no chance for destructors or a rollback
  // to tidy up, which an exception or a stop request inside this process would give.
  const auto c = mvx::test::cocukCalistir(QStringLiteral("StagingCocuk.KisiDosyasininOrtasindaDurur"),
                                          {{"KLASOR", klasor()}, {"SABLON", sablon}});
  // If the child never reached its stopping point, the checks below would say nothing about an
  // interrupted reading, so the test ends here and prints the child's output.
  ASSERT_TRUE(c.durdu) << c.cikti.toStdString();
  EXPECT_EQ(c.bilgi, u"Kayıt Sayısı = 1");
  // Only the staging file is compared and not ayniKaldi() called, since a killed reading may leave
  // its .yeni file behind. The reading that follows runs without another veriKoy(), so it also
  // relies on the data sets having survived the kill.
  EXPECT_EQ(mvx::test::readBytes(StagingYolu(klasor())), onceki);
  // The next reading clears what the killed one left and replaces the staging.
  ASSERT_EQ(hazirla().sonuc, HazirlikRaporu::Sonuc::Tamam);
  EXPECT_FALSE(QFileInfo::exists(StagingYolu(klasor()) + QStringLiteral(".yeni")));
}

// ---- applying the staged institutions ------------------------------------------------------

class Aktarim : public Staging {
 protected:
  // Each test here starts from a completed reading with the data sets already used up, and applies
  // or compares what is staged. `ay` is taken from the period in force, so the tests do not depend
  // on a particular month.
  void SetUp() override {
    Staging::SetUp();
    veriKoy();
    ASSERT_EQ(hazirla().sonuc, HazirlikRaporu::Sonuc::Tamam);
    ay = durum().donem.Ay;
  }
  // Passes the function that provides an institution's payroll database, and the fixture's own
  // sink, so that a test can read the bar texts from `il` after the call.
  AktarimRaporu aktar(const QList<AktarimKurumu>& kurumlar) {
    return BilgileriSistemeAktar(durum().donem, kurumlar, &AktarimVeritabaniHazirla, il);
  }
  QVariant sabitDegeri(const mvx::db::Database& db, const QString& sutun) {
    // A column name cannot be bound as a parameter, so it is put into the text; the callers pass
    // only literal names. The month is bound. A missing row and a NULL are not told apart by the
    // comparisons made on the result.
    return db.lookup(QStringLiteral("SELECT %1 FROM Sabit_Bilgiler WHERE Sb_Ay = ?").arg(sutun), {ay});
  }
  QString eposta(int no) {
    return sabit().lookup(QStringLiteral("SELECT OkulEmailAdresi FROM Okullar WHERE OkulNo = ?"), {no}).toString();
  }
  // Changes a staged institution before the apply.
  void stagingDegistir(const QString& sql, const mvx::db::Params& p) {
    {
      // The inner block ends the life of the handle before the connection is closed by name below,
      // and the change is then in the file for the apply to read.
      const auto db = mvx::db::Database::open(QStringLiteral("test_staging_yaz"), StagingYolu(klasor()));
      db.execute(sql, p);
    }
    mvx::db::Database::close(QStringLiteral("test_staging_yaz"));
  }
  int ay = 0;
  mvx::liste::KayitliIlerleme il;
};

TEST_F(Aktarim, KurumBilgileriAyinSabitSatirinaBankaSatirinaVeOkullaraYazilir) {
  // Counted before the apply, so that the later comparison proves no person row was added or
  // removed, whatever the template database holds.
  const qint64 kisiler = sayi(bordro(), QStringLiteral("SELECT COUNT(*) FROM Personel_Genel"));
  // Makes sure institution 2 has no database of the year yet; otherwise finding one at the end
  // would not prove that the apply made it.
  ASSERT_FALSE(genelmodule::BordroDbBul(klasor(), 2, durum().donem.yil()).has_value());
  const AktarimRaporu r = aktar({{1, QStringLiteral("ATATÜRK İLKOKULU"), 501}, {2, QStringLiteral("ALİ VELİ ORTAOKULU"), 502}});
  ASSERT_EQ(r.kurumlar.size(), 2);
  EXPECT_EQ(r.kurumlar[0].durum, AktarimSonucu::Durum::Aktarildi) << r.kurumlar[0].neden.toStdString();
  // Two persons are staged in all, and one of them belongs to 501; the count is per institution,
  // not for the whole file.
  EXPECT_EQ(r.kurumlar[0].personelSayisi, 1);
  EXPECT_EQ(r.kurumlar[1].durum, AktarimSonucu::Durum::Aktarildi) << r.kurumlar[1].neden.toStdString();
  EXPECT_EQ(r.mesaj(), u"Aktarım tamamlanmıştır !");

  EXPECT_EQ(sabitDegeri(bordro(), QStringLiteral("Sb_Adres")).toString(), u"Cumhuriyet Cad. No 5");
  EXPECT_EQ(sabitDegeri(bordro(), QStringLiteral("Sb_Tel_Alan_Kodu")).toString(), u"312");
  EXPECT_EQ(sabitDegeri(bordro(), QStringLiteral("Sb_Telefon")).toString(), u"555 11 22");
  EXPECT_EQ(sabitDegeri(bordro(), QStringLiteral("Sb_VergiSicilNo")).toString(), u"1234567890");
  EXPECT_EQ(bordro().lookup(QStringLiteral("SELECT BankaKurumHesapNo FROM Sabit_BankaBilgileri WHERE BankaSiraNo = 1")).toString(),
            u"987654");
  EXPECT_EQ(bordro().lookup(QStringLiteral("SELECT BankaFirmaKodu FROM Sabit_BankaBilgileri WHERE BankaSiraNo = 1")).toString(),
            u"F-1");
  EXPECT_EQ(eposta(1), u"ataturk@meb.k12.tr");
  EXPECT_EQ(eposta(2), u"");   // the staged address is empty: it clears
  // No person row is written.
  EXPECT_EQ(sayi(bordro(), QStringLiteral("SELECT COUNT(*) FROM Personel_Genel")), kisiler);
  // The second institution's database was made for the writes.
  EXPECT_TRUE(genelmodule::BordroDbBul(klasor(), 2, durum().donem.yil()).has_value());
  // The bar reads the total before the running number.
  ASSERT_FALSE(il.kurumMetinleri.isEmpty());
  EXPECT_EQ(il.kurumMetinleri.first(), u"2/1 (1-ATATÜRK İLKOKULU)");
  // The period in force is the one chosen before.
  EXPECT_EQ(durum().AktifKurumNo, 1);
}

TEST_F(Aktarim, KesmeKurallari) {
  // The first three fields are the staged texts, the last five what must come out of them: the two
  // address lines, the area code, the telephone and the fax.
  struct {
    const char* adres;
    const char* telefon;
    const char* faks;
    const char* adres1;
    const char* adres2;
    const char* alan;
    const char* tel;
    const char* fax;
  } const durumlar[] = {
      {"12345678901234567890123456789012345678901234567890", "031", "", "12345678901234567890123456789012345678901234567890",
       "", "031", "", ""},
      // A leading 0 and three digits: the area code is the three digits.
      {"123456789012345678901234567890123456789012345678901", " 0312 555 ", "0312 444", "12345678901234567890123456789012345678901234567890",
       "1", "312", "555", "444"},
      {"", "03124445566", "", "", "", "312", "4445566", ""},
      {"", "0312 444 55 66", "0312 444 55 67", "", "", "312", "444 55 66", "444 55 67"},
      // Otherwise the first three characters.
      {"", "312 444 55 66", "", "", "", "312", " 444 55 66", ""},
      {"", "12", "1", "", "", "12", "", ""},
  };
  // An address is cut after 50 characters, so 51 give 50 and "1". " 0312 555 " is trimmed, its 0
  // dropped, and split into 312 and 555. "312 444 55 66" has no leading 0, so its first three
  // characters go and the rest keeps its space. "031" has too few digits for the first rule and
  // stays whole. The fax loses its own code, which is not stored: "0312 444" leaves 444.
  for (const auto& d : durumlar) {
    clsKurumlar k;
    k.Adres = QString::fromLatin1(d.adres);
    k.Telefon = QString::fromLatin1(d.telefon);
    k.Faks = QString::fromLatin1(d.faks);
    const SabitDegerleri s = SabitDegerleriniHazirla(k);
    // All rows of the table fail at the same source line, so the staged text is printed to show
    // which row it was.
    EXPECT_EQ(s.Sb_Adres, QString::fromLatin1(d.adres1)) << d.adres;
    EXPECT_EQ(s.Sb_Adres2, QString::fromLatin1(d.adres2)) << d.adres;
    EXPECT_EQ(s.Sb_Tel_Alan_Kodu, QString::fromLatin1(d.alan)) << d.telefon;
    EXPECT_EQ(s.Sb_Telefon, QString::fromLatin1(d.tel)) << d.telefon;
    EXPECT_EQ(s.Sb_Fax, QString::fromLatin1(d.fax)) << d.faks;
  }
}

TEST_F(Aktarim, KesmeIsaretliAdresVeYeniAySatiri) {
  // The apostrophe would end the text early in a statement put together by hand; it must arrive in
  // Okullar unchanged.
  stagingDegistir(QStringLiteral("UPDATE Kurumlar SET ePosta = ? WHERE KURUMID = 501"), {QStringLiteral("o'brien@meb.k12.tr")});
  // With the month's constants row gone, an update alone would touch nothing, so the apply has to
  // create the row before the address can be found below.
  bordro().execute(QStringLiteral("DELETE FROM Sabit_Bilgiler WHERE Sb_Ay = ?"), {ay});
  const AktarimRaporu r = aktar({{1, QStringLiteral("ATATÜRK İLKOKULU"), 501}});
  EXPECT_EQ(r.mesaj(), u"Aktarım tamamlanmıştır !");
  EXPECT_EQ(eposta(1), u"o'brien@meb.k12.tr");
  EXPECT_EQ(sabitDegeri(bordro(), QStringLiteral("Sb_Adres")).toString(), u"Cumhuriyet Cad. No 5");
  // The new row must not count the month as approved; a NULL passes too, since toBool() gives
  // false for it.
  EXPECT_FALSE(sabitDegeri(bordro(), QStringLiteral("Sb_Ay_Onay")).toBool());
}

TEST_F(Aktarim, IsaretYoksaHicbirSeyYapilmaz) {
  // Nothing ticked is no error: the report has no institutions and still carries the plain
  // completion message.
  const AktarimRaporu r = aktar({});
  EXPECT_TRUE(r.kurumlar.isEmpty());
  EXPECT_EQ(r.mesaj(), u"Aktarım tamamlanmıştır !");
}

TEST_F(Aktarim, PersonelsizKurumAtlanirVeAdiGecer) {
  stagingDegistir(QStringLiteral("DELETE FROM Personeller WHERE KURUMID = 501"), {});
  // The address is remembered before the apply, because a skipped institution must keep its old
  // constants although 501 still has a staged institution row with a new address.
  const QVariant onceki = sabitDegeri(bordro(), QStringLiteral("Sb_Adres"));
  const AktarimRaporu r = aktar({{1, QStringLiteral("ATATÜRK İLKOKULU"), 501}});
  ASSERT_EQ(r.kurumlar.size(), 1);
  EXPECT_EQ(r.kurumlar[0].durum, AktarimSonucu::Durum::Atlandi);
  // The completion message comes first, then a heading, then one line for each institution left
  // out, built as number, name and reason.
  EXPECT_EQ(r.mesaj(), u"Aktarım tamamlanmıştır !\n\nAktarılmayan kurumlar:\n1-ATATÜRK İLKOKULU: kontrol dosyasında personeli yok");
  EXPECT_EQ(sabitDegeri(bordro(), QStringLiteral("Sb_Adres")), onceki);
  EXPECT_EQ(eposta(1), u"");
}

// The institution bar counts every ticked row: one passed over for want of staged persons keeps
// its place, so the next reads "2/2", and the same number ticked twice is applied once and named.
TEST_F(Aktarim, KurumCubuguAtlananlarlaBirlikteSayar) {
  stagingDegistir(QStringLiteral("DELETE FROM Personeller WHERE KURUMID = 501"), {});
  const AktarimRaporu r = aktar({{1, QStringLiteral("ATATÜRK İLKOKULU"), 501},
                                 {2, QStringLiteral("ALİ VELİ ORTAOKULU"), 502},
                                 {2, QStringLiteral("ALİ VELİ ORTAOKULU"), 502}});
  // Each ticked row gets its own result, the repeated one included, so the report has three
  // entries for two institutions.
  ASSERT_EQ(r.kurumlar.size(), 3);
  EXPECT_EQ(r.kurumlar[1].durum, AktarimSonucu::Durum::Aktarildi);
  EXPECT_EQ(r.kurumlar[2].durum, AktarimSonucu::Durum::Atlandi);
  EXPECT_EQ(r.kurumlar[2].neden, u"aynı kurum listede ikinci kez işaretli");
  // Three rows are ticked. The first has no staged persons and shows no text but uses up position
  // 1, the second shows "3/2", and the third, a repeat, shows nothing. The whole list is compared,
  // so any extra text would fail.
  EXPECT_EQ(il.kurumMetinleri, QStringList{QStringLiteral("3/2 (2-ALİ VELİ ORTAOKULU)")});
}

TEST_F(Aktarim, HataVerenKurumGeriAlinirSonrakiAktarilir) {
  // The first institution's bank table is gone: its writes fail after the constants row.
  bordro().execute(QStringLiteral("DROP TABLE Sabit_BankaBilgileri"));
  const QVariant onceki = sabitDegeri(bordro(), QStringLiteral("Sb_Adres"));
  const AktarimRaporu r = aktar({{1, QStringLiteral("ATATÜRK İLKOKULU"), 501}, {2, QStringLiteral("ALİ VELİ ORTAOKULU"), 502}});
  ASSERT_EQ(r.kurumlar.size(), 2);
  // The failure stays with the institution that caused it: number 2 has a payroll database of its
  // own, with its bank table, and is applied after it.
  EXPECT_EQ(r.kurumlar[0].durum, AktarimSonucu::Durum::Basarisiz);
  EXPECT_EQ(r.kurumlar[1].durum, AktarimSonucu::Durum::Aktarildi);
  EXPECT_TRUE(r.mesaj().contains(QStringLiteral("1-ATATÜRK İLKOKULU: HATA, "))) << r.mesaj().toStdString();
  // The constants row is written before the bank row that fails, so an unchanged address proves
  // that the earlier write was rolled back and not just that the apply stopped.
  EXPECT_EQ(sabitDegeri(bordro(), QStringLiteral("Sb_Adres")), onceki);
  EXPECT_EQ(eposta(1), u"");
}

// ---- the listing check of an institution --------------------------------------------------

TEST_F(Aktarim, KurumListelemeKontrolu) {
  mvx::db::ScopedDatabase st(QStringLiteral("test_staging_oku"), StagingYolu(klasor()));
  const KodTablolari kodlar = KodTablolari::oku(st.db());
  // Adds a person to the month with nothing but number, identity number and name. The doubled
  // quote is SQL's way to write O'Brien, the surname the staged person has.
  const auto kisiEkle = [&](int no, const char* tc) {
    mvx::test::Fikstur(bordro()).execute(QStringLiteral("INSERT INTO Personel_Genel (Per_Sira_No, Per_Ay, Per_TcKimlikNo, Per_Ad, Per_Soyad) "
                                     "VALUES (?, ?, ?, 'Ayşe', 'O''Brien')"),
                     {no, ay, QString::fromLatin1(tc)});
  };
  // The month is emptied first, so that the number of persons in it is exactly what kisiEkle adds
  // from here on.
  mvx::test::Fikstur(bordro()).execute(QStringLiteral("DELETE FROM Personel_Genel WHERE Per_Ay = ?"), {ay});
  // Counts differ: one staged person, none in the month.
  EXPECT_TRUE(KurumFarkliMi(st.db(), 501, bordro(), ay, kodlar));
  // Equal counts, but the staged identity number has no row in the month.
  kisiEkle(1, "99999999999");
  EXPECT_TRUE(KurumFarkliMi(st.db(), 501, bordro(), ay, kodlar));
  // The row found: its items are compared.
  mvx::test::Fikstur(bordro()).execute(QStringLiteral("DELETE FROM Personel_Genel WHERE Per_Ay = ?"), {ay});
  // Now the count and the identity number both agree, so the last call can only find a difference
  // in the items: this row was given no more than its key fields and name, while the staged person
  // has more.
  kisiEkle(1, "12345678901");
  const auto bd = BordroSatiriTcIle(bordro(), ay, QStringLiteral("12345678901"));
  ASSERT_TRUE(bd.has_value());
  EXPECT_EQ((*bd)[QStringLiteral("Per_Sira_No")].toInt(), 1);
  EXPECT_TRUE(KurumFarkliMi(st.db(), 501, bordro(), ay, kodlar));
  // The lookup by payroll number gives an empty optional, not an empty row, when the month has no
  // such number.
  EXPECT_FALSE(BordroSatiri(bordro(), ay, 2).has_value());
}

// ---- the comparison's lists ---------------------------------------------------------------------

TEST_F(Aktarim, FarkliKurumlarKisilerVeDegisiklikListesi) {
  // The expected difference is worked out from this count, so the test holds for any number of
  // persons in the template. It is staged minus payroll: with one staged and, say, 4 in the month,
  // it is 1 - 4 = -3.
  const qint64 bordroKisi = sayi(bordro(), QStringLiteral("SELECT COUNT(*) FROM Personel_Genel WHERE Per_Ay = ?"), {ay});
  const KontrolDonemi d{klasor(), durum().donem.yil(), ay, sabit()};
  // Hides the fixture's sink, so that the first text below comes from the comparison.
  mvx::liste::KayitliIlerleme il;
  const QList<FarkliKurum> kurumlar = KurumListesiniDoldur(d, il);
  // Institution 2 has no payroll database of the year: not compared, not listed.
  ASSERT_EQ(kurumlar.size(), 1);
  EXPECT_EQ(kurumlar[0], (FarkliKurum{1, QStringLiteral("ATATÜRK İLKOKULU"), 1 - bordroKisi, QStringLiteral("700100"), 501}));
  // The comparison starts its running number at 0, unlike the apply, whose first text reads "2/1".
  // The total is 2 because both known institutions are walked, although only one is listed.
  EXPECT_EQ(il.kurumMetinleri.first(), u"2/0 (1-ATATÜRK İLKOKULU)");

  mvx::db::ScopedDatabase st(QStringLiteral("test_staging_oku"), StagingYolu(klasor()));
  const KodTablolari kodlar = KodTablolari::oku(st.db());
  // The staged person has no row in the month: listed without a payroll number, "Yeni Atama".
  const QList<FarkliKisi> kisiler = PersonelListesiniDoldur(st.db(), 501, bordro(), ay, kodlar);
  ASSERT_EQ(kisiler.size(), 1);
  // A payroll number of 0 marks a person who is not in the month; the identity number is then what
  // finds the staged row for the differences.
  EXPECT_EQ(kisiler[0], (FarkliKisi{0, QStringLiteral("Ayşe O'Brien"), 12345678901.0}));
  EXPECT_EQ(KisiFarklari(st.db(), bordro(), ay, kisiler[0], 501, kodlar), QStringList{"Yeni Atama"});

  // Takes the institutions found above and goes through the same persons and differences again, so
  // the single "Yeni Atama" must appear here as one row, with no payroll number and no values
  // beside it.
  const auto liste = DegisiklikListesiHazirla(d, kurumlar, il);
  ASSERT_EQ(liste.size(), 1);
  EXPECT_EQ(liste[0], (DegisiklikListesiSatiri{QStringLiteral("ATATÜRK İLKOKULU"), QString(), QStringLiteral("12345678901"),
                                               QStringLiteral("Ayşe O'Brien"), QStringLiteral("Yeni Atama"), QString(), QString()}));
  // The period in force was never switched.
  EXPECT_EQ(durum().AktifKurumNo, 1);
  EXPECT_TRUE(bordro().isOpen());
}

TEST_F(Staging, StagingYoksaListelerBos) {
  mvx::liste::KayitliIlerleme il;
  const KontrolDonemi d{klasor(), durum().donem.yil(), durum().donem.Ay, sabit()};
  // An absent staging file gives an empty list. The second call is handed an institution made up
  // for the test, so that its list is empty for want of the file and not for want of anything to
  // look at.
  EXPECT_TRUE(KurumListesiniDoldur(d, il).isEmpty());
  EXPECT_TRUE(DegisiklikListesiHazirla(d, {{1, QStringLiteral("X"), 0, QStringLiteral("1"), 1}}, il).isEmpty());
}

// ---- the extra-lesson export -------------------------------------------------------------------

TEST_F(Aktarim, EkDersToplamVePuantajKimlikHaritasiyla) {
  // Leaves one person in the month, so that the payroll number 7 found in the results below can
  // only have come from this row.
  mvx::test::Fikstur(bordro()).execute(QStringLiteral("DELETE FROM Personel_Genel WHERE Per_Ay = ?"), {ay});
  mvx::test::Fikstur(bordro()).execute(QStringLiteral("INSERT INTO Personel_Genel (Per_Sira_No, Per_Ay, Per_TcKimlikNo, Per_Ad) "
                                   "VALUES (7, ?, '12345678901', 'Ayşe')"),
                   {ay});
  const QList<KurumListesiGirdisi> liste = KurumListesiOlustur(klasor(), sabit(), durum().donem.yil());
  ASSERT_EQ(liste.size(), 1);   // only institution 1 has a payroll database of the year
  EXPECT_EQ(liste[0].no, 1);
  // The map joins identity numbers to the payroll rows of the listed institutions for one month.
  // It must be built before the reading, which uses it to give each total and each day its
  // institution and payroll number.
  const KimlikHaritasi kimlikler = KimlikHaritasi::oku(liste, ay);
  EXPECT_EQ(kimlikler.PersonelKurumBul(QStringLiteral("12345678901")).perSiraNo, 7);
  // An empty identity number belongs to nobody and gives institution 0; it must not match a row
  // whose number is empty.
  EXPECT_EQ(kimlikler.PersonelKurumBul(QString()).kurumNo, 0);

  const QString xml = XmlKlasoru(klasor());
  // Only the files of the first part are placed. Toplam_2.Xml is left out on purpose: its absence
  // is named in the message, but the reading still succeeds.
  for (const char* ad : {"Kurumlar", "Toplam_1", "Puantaj_1"})
    ASSERT_TRUE(QFile::copy(mvx::test::exchangeVerisi(QString::fromLatin1(ad) + QStringLiteral(".xml")),
                            xml + u'/' + QString::fromLatin1(ad) + QStringLiteral(".Xml")));
  mvx::test::writeBytes(xml + QStringLiteral("/EkDersTurleri.Xml"), "<NewDataSet/>");
  const HazirlikRaporu r = EkDersBilgileriniHazirla(klasor(), sablon, kimlikler);
  ASSERT_EQ(r.sonuc, HazirlikRaporu::Sonuc::Tamam) << r.mesaj.toStdString();
  EXPECT_TRUE(r.mesaj.contains(QStringLiteral("Toplam_2.Xml yok")));
  ASSERT_EQ(r.atlananlar.size(), 1);   // the total without an identity number
  // Every data set is used up by the reading, the empty EkDersTurleri.Xml included, so nothing is
  // left in the folder.
  EXPECT_TRUE(QDir(xml).entryList(QDir::Files).isEmpty());

  const auto db = staging();
  auto c = db.query(QStringLiteral("SELECT PERSONELID, Kurum_No, Per_Sira_No, VergiNo, Gunduz, HSonu FROM PuantajToplam "
                                   "ORDER BY PERSONELID"));
  ASSERT_TRUE(c.next());
  EXPECT_EQ(c.value(0).toDouble(), 12345678901.0);
  EXPECT_EQ(c.value(1).toInt(), 1);
  EXPECT_EQ(c.value(2).toInt(), 7);
  EXPECT_EQ(c.value(3).toString(), u"123456789012345");   // cut to 15
  EXPECT_EQ(c.value(4).toDouble(), 12.0);
  EXPECT_EQ(c.value(5).toDouble(), 4.0);
  ASSERT_TRUE(c.next());
  // A person no institution has in the month is still stored, with 0 for both the institution and
  // the payroll number, so the hours are not lost.
  EXPECT_EQ(c.value(1).toInt(), 0);   // in no institution's month
  EXPECT_EQ(c.value(2).toInt(), 0);
  EXPECT_FALSE(c.next());
  // Joins the day's fields into one text, so a single comparison covers them all. The real numbers
  // keep their ".0" in it, while the payroll number, a whole number from the map, appears as 7.
  EXPECT_EQ(db.lookup(QStringLiteral("SELECT PERSONELID || '/' || EkDersKodu || '/' || Gun || '/' || Saat || '/' || Per_Sira_No "
                                     "FROM Puantaj")).toString(),
            u"12345678901/99.0/5.0/3.0/7");
  // The institutions the rows' numbers name, as the preparation listed them.
  EXPECT_EQ(db.lookup(QStringLiteral("SELECT group_concat(Kurum_No || ':' || KurumAdi) FROM HazirlikKurumlari")).toString(),
            QString::number(liste[0].no) + u':' + liste[0].ad);
  EXPECT_EQ(db.lookup(QStringLiteral("SELECT COUNT(*) FROM Kurumlar WHERE KURUMTURID = 1")).toInt(), 3);
  mvx::db::Database::close(QStringLiteral("test_staging"));
}

TEST_F(Aktarim, EkDersVeriSetiYoksaReddedilir) {
  // The fixture's first reading has removed Kurumlar.Xml, and no extra-lesson file was placed, so
  // the refusal comes before the empty identity map could matter.
  const HazirlikRaporu r = EkDersBilgileriniHazirla(klasor(), sablon, KimlikHaritasi());
  EXPECT_EQ(r.sonuc, HazirlikRaporu::Sonuc::Reddedildi);
  EXPECT_EQ(r.mesaj, u"Dosya Formatı geçerli değil!");
}

}  // namespace

// The extra-lesson export read by its own number rule: a day's hours and a total's hours with a
// decimal point are no longer read ten times larger; hours that are no whole number, and text,
// refuse the reading with each value named as written, the last staging staying as it was.
class EkDersSaatleri : public OncekiStaging {
 protected:
  // Kurumlar.Xml, a total with `gunduz` and a day row of 5 January 2026 with `saat`.
  void ekDersKoy(const char* gunduz, const char* saat) {
    const QString xml = XmlKlasoru(klasor());
    // The copy fails if the file is already there, so a test that calls this more than once has to
    // remove the data sets in between.
    ASSERT_TRUE(QFile::copy(mvx::test::exchangeVerisi(QStringLiteral("Kurumlar.xml")), xml + QStringLiteral("/Kurumlar.Xml")));
    mvx::test::writeBytes(xml + QStringLiteral("/Toplam_1.Xml"),
                          QByteArray("<NewDataSet><PersonelEkDersleri><MEBKodu>700100</MEBKodu>"
                                     "<TCKimlikNo>12345678901</TCKimlikNo><Yil>2026</Yil><Ay>1</Ay><Gunduz>") +
                              gunduz + "</Gunduz><Gece>2</Gece></PersonelEkDersleri></NewDataSet>");
    mvx::test::writeBytes(xml + QStringLiteral("/Puantaj_1.Xml"),
                          QByteArray("<NewDataSet><PersonelEkDersPuantajlari><MEBKodu>700100</MEBKodu>"
                                     "<TCKimlikNo>12345678901</TCKimlikNo><Yil>2026</Yil><Ay>1</Ay><EkDers>99</EkDers>"
                                     "<Gun>5</Gun><Saat>") +
                              saat + "</Saat></PersonelEkDersPuantajlari></NewDataSet>");
  }
  // The identity map is empty because these tests look only at the hours.
  HazirlikRaporu ekDersHazirla() { return EkDersBilgileriniHazirla(klasor(), sablon, KimlikHaritasi()); }
};

TEST_F(EkDersSaatleri, NoktaliSaatOnKatOkunmaz) {
  // "12.0" is a whole number written with a decimal point, so it is accepted, both in the total
  // and in the day. Read with the point dropped it would become 120, which the two lookups below
  // rule out.
  ekDersKoy("12.0", "12.0");
  const HazirlikRaporu r = ekDersHazirla();
  ASSERT_EQ(r.sonuc, HazirlikRaporu::Sonuc::Tamam) << r.mesaj.toStdString();
  const auto db = staging();
  EXPECT_EQ(db.lookup(QStringLiteral("SELECT Saat FROM Puantaj")).toDouble(), 12.0);
  EXPECT_EQ(db.lookup(QStringLiteral("SELECT Gunduz FROM PuantajToplam")).toDouble(), 12.0);
  mvx::db::Database::close(QStringLiteral("test_staging"));
}

TEST_F(EkDersSaatleri, TamOlmayanVeSayiOlmayanSaatAdiylaReddedilir) {
  const QString bas = QStringLiteral("Ek ders saatleri tam sayı olmalıdır. Kontrol dosyası değiştirilmedi; ek dersleri "
                                     "web bordrosunda düzeltip yeniden indiriniz.\n\n");
  // The place of a value is spelled out by file, code, identity number and date. A day row has its
  // full date, 05.01.2026, put together from year, month and day; a total has no day and gives
  // only 01.2026.
  const QString gunYeri = QStringLiteral("Puantaj_1.Xml, MEB kodu 700100, T.C. Kimlik No 12345678901, 05.01.2026: ");
  const QString toplamYeri = QStringLiteral("Toplam_1.Xml, MEB kodu 700100, T.C. Kimlik No 12345678901, 01.2026: ");
  // Each row has the two hours as written in the files and the lines the refusal must contain.
  // "0.5" is refused and not rounded to 0, and "1e1" is no number here although a general number
  // reader would take it as 10. In the row where both values are wrong both are named, the total
  // before the day.
  const struct {
    const char* gunduz;
    const char* saat;
    QString satirlar;
  } durumlar[] = {
      {"12", "2.5", gunYeri + QStringLiteral("Saat \"2.5\" tam saat değil")},
      {"12", "0.5", gunYeri + QStringLiteral("Saat \"0.5\" tam saat değil")},
      {"12", "abc", gunYeri + QStringLiteral("Saat \"abc\" sayı değil")},
      {"12", "5 saat", gunYeri + QStringLiteral("Saat \"5 saat\" sayı değil")},
      {"1.5", "3", toplamYeri + QStringLiteral("Gunduz \"1.5\" tam saat değil")},
      {"on iki", "2.5", toplamYeri + QStringLiteral("Gunduz \"on iki\" sayı değil\n") + gunYeri +
                            QStringLiteral("Saat \"2.5\" tam saat değil")},
      // A day without its hours is no 0.
      {"12", "", gunYeri + QStringLiteral("Saat \"\" boş")},
      {"12", "1e1", gunYeri + QStringLiteral("Saat \"1e1\" sayı değil")},
  };
  for (const auto& d : durumlar) {
    ekDersKoy(d.gunduz, d.saat);
    const HazirlikRaporu r = ekDersHazirla();
    EXPECT_EQ(r.sonuc, HazirlikRaporu::Sonuc::Bozuk) << d.saat;
    // The full message is compared, so a row also fails if the reading names a value that was in
    // order, such as the total of 12 in most rows.
    EXPECT_EQ(r.mesaj, bas + d.satirlar) << d.saat;
    ayniKaldi();
    // The data sets stay for another try.
    EXPECT_TRUE(QFileInfo::exists(XmlKlasoru(klasor()) + QStringLiteral("/Puantaj_1.Xml"))) << d.saat;
    // A refused reading leaves its data sets, and ekDersKoy() cannot copy over an existing file,
    // so each round clears them for the next.
    for (const char* ad : {"/Kurumlar.Xml", "/Toplam_1.Xml", "/Puantaj_1.Xml"}) QFile::remove(XmlKlasoru(klasor()) + QString::fromLatin1(ad));
  }
}
