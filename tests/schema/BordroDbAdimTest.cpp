// Steps of the payroll-database check on the personnel-side and result tables: each brings an
// old layout to the new one with its data, changes nothing the second time, and leaves the
// database as it was when it fails halfway.

#include "support/Fikstur.h"
#include "BordroDbTest.h"

#include "platform/db/DbError.h"
#include "support/FileTestSupport.h"

#include <QFile>
#include "support/TestDonemi.h"

namespace mvx::test {
namespace {

namespace B = Sema::BordroDb;

// Exercises single steps of the payroll-database check on small tables that each test writes in
// SQL. A step receives the context k_, which names the database and its year, and a B::Yapi built
// on that database just before the call. Most tests go through one of two helpers: ikiKez runs a
// step twice and compares dumps of the database, basarisizOlmali demands a DbError and an
// unchanged dump. The tests then read back column lists, indexes and values, often joined into one
// string. Steps that depend on the year or the active month get these set before the call.
class BordroDbAdimTest : public BordroDbTestBase {
 protected:
  void SetUp() override {
    BordroDbTestBase::SetUp();
    // Each test gets its own database for the year 2010, whose tables it then adds by hand. The
    // base class must be set up before it.
    k_ = yeniVeritabani(2010);
  }
  // Runs a step twice: the second run must change nothing.
  template <typename Adim>
  void ikiKez(Adim adim) {
    {
      // Lives in its own block so that it is gone before the second run. That run builds a new one
      // and has to recognise the finished layout from the database itself, not from anything
      // remembered.
      B::Yapi y(k_.db);
      adim(k_, y);
    }
    // Taken after the first run: the helper does not judge what that run did, which is left to the
    // calling test. It demands just that the second run adds nothing.
    const QString sonra = goruntu(k_.db);
    B::Yapi y(k_.db);
    adim(k_, y);
    // Compared as std::string so that a failure prints both dumps as readable text.
    EXPECT_EQ(goruntu(k_.db).toStdString(), sonra.toStdString());
  }
  // Runs a step that must fail, and checks that it left the database as it was.
  template <typename Adim>
  void basarisizOlmali(Adim adim) {
    // The snapshot already contains the test's old tables, and any triggers, so it is the exact
    // state the step has to restore.
    const QString once = goruntu(k_.db);
    B::Yapi y(k_.db);
    // y is still alive when the dumps are compared, so a step cannot leave the undoing to the end
    // of that object's life.
    EXPECT_THROW(adim(k_, y), mvx::db::DbError);
    EXPECT_EQ(goruntu(k_.db).toStdString(), once.toStdString());
  }
  Sema::KontrolBaglami k_;
};

// ---- widening the enforcement office -------------------------------------------------------

TEST_F(BordroDbAdimTest, IcraDairesiGenisletilirkenDegerlerKopyalanirSonraEskiAlanSilinir) {
  // The three rows cover a filled, a NULL and an empty office. The first also has 'icra' in lower
  // case, which the step must turn into 'İcra'.
  sql(k_.db, "CREATE TABLE Personel_Icra (Per_Sira_No LONG, Per_Icra_Dairesi TEXT(20) COLLATE TR, "
             "Per_icraTipi TEXT(20) COLLATE TR, Per_Not TEXT(5) COLLATE TR);"
             "INSERT INTO Personel_Icra VALUES (1, 'İstanbul 12. İcra', 'icra', 'a');"
             "INSERT INTO Personel_Icra VALUES (2, NULL, 'İcra', 'b');"
             "INSERT INTO Personel_Icra VALUES (3, '', 'Nafaka', 'c')");
  ikiKez(B::IcraDairesiAlanlari);
  const auto t = mvx::db::readTable(k_.db, "Personel_Icra");
  // The widened column is last, although the old one stood second: the step adds a new column,
  // copies the values and drops the old one. The count of 4 shows that no helper column is left.
  EXPECT_EQ(t->columns.last().name, "Per_Icra_Dairesi");
  EXPECT_EQ(t->columns.last().size, 35);
  EXPECT_EQ(t->columns.size(), 4);
  // IFNULL makes NULL visible as <null>, so it cannot be confused with the empty office of the
  // third row. The inner ORDER BY fixes the order in which the rows are joined.
  EXPECT_EQ(deger(k_.db, "SELECT group_concat(IFNULL(Per_Icra_Dairesi, '<null>') || '/' || Per_icraTipi, ',') "
                         "FROM (SELECT * FROM Personel_Icra ORDER BY Per_Sira_No)").toString(),
            "İstanbul 12. İcra/İcra,<null>/İcra,/Nafaka");
}

TEST_F(BordroDbAdimTest, IcraDairesiKopyasiBasarisizsaEskiAlanVeDegerleriKalir) {
  // The trigger aborts an UPDATE of this table, so the step fails while copying, when the wider
  // column may already have been added. The old column and its value must still be there
  // afterwards.
  sql(k_.db, "CREATE TABLE Personel_Icra (Per_Sira_No LONG, Per_Icra_Dairesi TEXT(20) COLLATE TR);"
             "INSERT INTO Personel_Icra VALUES (1, 'Ankara 1. İcra');"
             "CREATE TRIGGER kopyaYasak BEFORE UPDATE ON Personel_Icra BEGIN SELECT RAISE(ABORT, 'yasak'); END");
  basarisizOlmali(B::IcraDairesiAlanlari);
}

// ---- child counts ----------------------------------------------------------------------------

TEST_F(BordroDbAdimTest, EskiCocukSayisiYediOnSekizYasaAktarilir) {
  struct Durum_ {
    QVariant eski;
    int yediOnSekiz;
  };
  // Expected results: 3 stays 3 and 0 stays 0, while NULL and the text "iki" both become 0 instead
  // of stopping the step.
  const Durum_ durumlar[] = {{3, 3}, {0, 0}, {QVariant(), 0}, {QStringLiteral("iki"), 0}};
  // Per_Mernis_No is included because the same step renames it to Per_TcKimlikNo, which is checked
  // at the end.
  sql(k_.db, "CREATE TABLE Personel_Genel (Per_Sira_No LONG, Per_Ay SHORT, Per_CocukSayisi SHORT, "
             "Per_Mernis_No TEXT(15) COLLATE TR)");
  int no = 0;
  for (const Durum_& d : durumlar)
    mvx::test::Fikstur(k_.db).execute("INSERT INTO Personel_Genel VALUES (?, 1, ?, '1')", {++no, d.eski});
  ikiKez(B::CocukSayilariVeKimlikAlanlari);
  // Counting restarts so that each case meets the row it was inserted as, person 1 for the first
  // case and so on.
  no = 0;
  for (const Durum_& d : durumlar) {
    SCOPED_TRACE(d.eski.toString().toStdString());
    // The old count goes to the 7 to 18 group and the 0 to 6 group starts at 0, so an old 3 reads
    // 0/3. Joining with || yields NULL if either side is NULL, so an unfilled count fails here
    // too.
    EXPECT_EQ(deger(k_.db, "SELECT Per_CocukSayisi_0_6 || '/' || Per_CocukSayisi_7_18 FROM Personel_Genel "
                           "WHERE Per_Sira_No = ?", {++no}).toString(),
              QStringLiteral("0/%1").arg(d.yediOnSekiz));
  }
  EXPECT_TRUE(mvx::db::columnExists(k_.db, "Personel_Genel", "Per_TcKimlikNo"));
  EXPECT_FALSE(mvx::db::columnExists(k_.db, "Personel_Genel", "Per_Mernis_No"));
}

// ---- special deductions ----------------------------------------------------------------------

TEST_F(BordroDbAdimTest, OzelKesintilerVeritabanininSonAyinaYazilirVeRaporlanir) {
  // Months 4, 5 and 14 are present and the deductions have no month field yet. The step must
  // choose 5, the last month of the year itself; 14 is the larger number but must not be taken.
  sql(k_.db, "CREATE TABLE Personel_Genel (Per_Sira_No LONG, Per_Ay SHORT);"
             "INSERT INTO Personel_Genel VALUES (1, 4); INSERT INTO Personel_Genel VALUES (1, 5);"
             "INSERT INTO Personel_Genel VALUES (1, 14);"
             "CREATE TABLE Personel_OzelKesinti (Per_Sira_No LONG, Per_Ozel_Kes_No SHORT, "
             "Per_OzelKesinti_Turu TEXT(50) COLLATE TR);"
             "INSERT INTO Personel_OzelKesinti VALUES (1, 1, 'Kira'); INSERT INTO Personel_OzelKesinti VALUES (1, 2, 'Yemek')");
  mvx::test::testDonemi().Ay = 9;  // the login's month belongs to another year: not used
  ikiKez(B::OzelKesintiAyi);
  // Both deductions get month 5, although neither had a month before and the active month is 9.
  EXPECT_EQ(deger(k_.db, "SELECT group_concat(Per_Ay) FROM Personel_OzelKesinti").toString(), "5,5");
  // A note for the user, no failure: the check's version is still recorded.
  EXPECT_TRUE(k_.rapor.isEmpty()) << k_.rapor.join(u'\n').toStdString();
  // The step ran twice and there is one note, so the second run must not report again. The
  // assertion also protects the index access that follows.
  ASSERT_EQ(k_.notlar.size(), 1);
  EXPECT_TRUE(k_.notlar[0].contains(QLatin1String("5. aya")));
}

TEST_F(BordroDbAdimTest, OzelKesintiIndeksleriKurulamazsaEskiIndeksKalir) {
  // The two rows agree in person, deduction number and month, so a primary index over them cannot
  // be built. The step must fail and leave the old index Per_No_Tur_No in place.
  sql(k_.db, "CREATE TABLE Personel_OzelKesinti (Per_Sira_No LONG, Per_Ozel_Kes_No SHORT, Per_Ay SHORT, "
             "Per_OzelKesinti_Turu TEXT(50) COLLATE TR);"
             "CREATE INDEX \"Personel_OzelKesinti.Per_No_Tur_No\" ON Personel_OzelKesinti (Per_Sira_No);"
             "INSERT INTO Personel_OzelKesinti VALUES (1, 1, 3, 'Kira');"
             "INSERT INTO Personel_OzelKesinti VALUES (1, 1, 3, 'Kira')");
  basarisizOlmali(B::OzelKesintiIndeksleri);

  // With the duplicate gone the same step must succeed, which shows that the duplicate alone had
  // stopped it.
  mvx::test::Fikstur(k_.db).execute("DELETE FROM Personel_OzelKesinti WHERE rowid = 2");
  ikiKez(B::OzelKesintiIndeksleri);
  const auto t = mvx::db::readTable(k_.db, "Personel_OzelKesinti");
  // Exactly two indexes, so the old Per_No_Tur_No has been replaced and not kept beside the new
  // ones.
  ASSERT_EQ(t->indexes.size(), 2);
  EXPECT_TRUE(t->index(QStringLiteral("Per_Index"))->primary);
  EXPECT_FALSE(t->index(QStringLiteral("Per_Index_Kesinti_Turu"))->primary);
  // The second index is not the primary one but still refuses duplicates.
  EXPECT_TRUE(t->index(QStringLiteral("Per_Index_Kesinti_Turu"))->unique);
}

// ---- yearly retirement-fund table --------------------------------------------------------------

TEST_F(BordroDbAdimTest, EmekliKesintileriSonuclardanKurulur) {
  // Person 1 has a salary, a partial month, a difference period and promotion rows; person 2 has
  // nothing but zeros. The row for month 13 carries 999 and 77, two figures that must not reach
  // the result. The partial-month table has no personnel share, and one promotion increase is
  // NULL, so the step must cope with both.
  sql(k_.db, R"(
    CREATE TABLE Personel_Genel (Per_Sira_No LONG, Per_Ay SHORT);
    INSERT INTO Personel_Genel VALUES (1, 3); INSERT INTO Personel_Genel VALUES (2, 3);
    CREATE TABLE Personel_Aylik_Hesap (Per_Sira_No LONG, Per_Ay SHORT, Per_Emekli_Matrah CURRENCY,
      Per_EmekliKesenekDevlet CURRENCY, Per_EmekliKesenekPersonel CURRENCY, Per_GirisArtisi CURRENCY,
      Per_AskerlikBorcu CURRENCY, Per_SilahKesintisi CURRENCY);
    INSERT INTO Personel_Aylik_Hesap VALUES (1, 1, 1000, 200, 160, 10, 5, 1);
    INSERT INTO Personel_Aylik_Hesap VALUES (1, 13, 999, 20, 16, 77, 2, 0);
    INSERT INTO Personel_Aylik_Hesap VALUES (2, 1, 0, 0, 0, 0, 0, 0);
    CREATE TABLE Personel_Kistel (Per_Sira_No LONG, Per_Ay SHORT, Per_Emekli_Matrah CURRENCY,
      Per_EmekliKesenekDevlet CURRENCY);
    INSERT INTO Personel_Kistel VALUES (1, 1, 300, 30);
    INSERT INTO Personel_Kistel VALUES (1, 2, 400, 40);
    CREATE TABLE Personel_Terfii (Per_Sira_No LONG, Per_Ay SHORT, Per_Emeklilik_20 CURRENCY,
      Per_Emeklilik_15 CURRENCY, Per_Artis_100_1 CURRENCY);
    INSERT INTO Personel_Terfii VALUES (1, 2, 8, 6, 1); INSERT INTO Personel_Terfii VALUES (1, 2, 2, 4, NULL);
    CREATE TABLE Sabit_Fark_Bilgileri (Sb_Ay SHORT, Sb_Fark_Ay SHORT);
    INSERT INTO Sabit_Fark_Bilgileri VALUES (1, 1);
  )");
  // Month 1 worked through: the state share is 200 + 10 entry increase + 30 partial month + 20
  // difference = 260, and the personnel share 160 + 10 + 16 = 186. Military debt is 5 + 2 = 7.
  // Month 2 has no salary row: the state share is 40 + 8 + 2 + 1 = 51 and the personnel share 6 +
  // 4 + 1 = 11, with the NULL increase counted as 0.
  ikiKez(B::EmekliKesintileriTablosu);
  // Month 1: base from the salary (the partial month's only when none), shares of salary,
  // partial month and difference period 1 (month index 13, without entry increase and base).
  EXPECT_EQ(satir(k_.db, "SELECT Per_Matrah1, Per_Devlet1, Per_Personel1, Per_Askerlik1, Per_Ceza1 "
                         "FROM Personel_EmekliKesintileri WHERE Per_Sira_No = 1"),
            "1000/260/186/7/1");
  // Month 2: the partial month's base, promotion differences with their increase.
  EXPECT_EQ(satir(k_.db, "SELECT Per_Matrah2, Per_Devlet2, Per_Personel2, Per_Matrah3 "
                         "FROM Personel_EmekliKesintileri WHERE Per_Sira_No = 1"),
            "400/51/11/0");
  // Person 2 stands in Personel_Genel and has a salary row, but its amounts are all zero, so no
  // yearly row is made.
  EXPECT_EQ(deger(k_.db, "SELECT COUNT(*) FROM Personel_EmekliKesintileri").toInt(), 1);
  EXPECT_TRUE(mvx::db::indexExists(k_.db, "Personel_EmekliKesintileri", "Per_Index"));
}

// ---- result tables -----------------------------------------------------------------------------

TEST_F(BordroDbAdimTest, EksikGunAlanlariEklenirkenDoldurulur) {
  // One table lacks the missing-days field and the other already has it with 4, so both the
  // filling of new fields and the keeping of old values can be seen.
  sql(k_.db, "CREATE TABLE Personel_Aylik_Hesap (Per_Sira_No LONG, Per_Ay SHORT);"
             "INSERT INTO Personel_Aylik_Hesap VALUES (1, 1);"
             "CREATE TABLE Personel_Kistel (Per_Sira_No LONG, Per_Ay SHORT, Per_EksikGun BYTE);"
             "INSERT INTO Personel_Kistel VALUES (1, 1, 4)");
  ikiKez(B::EksikGunSonucAlanlari);
  // A new field that stayed NULL would turn the whole joined string into NULL. The match therefore
  // proves 0 days, two empty texts and an E.
  EXPECT_EQ(deger(k_.db, "SELECT Per_EksikGun || '|' || Per_EksikGunNedeni || '|' || Per_IstenCikisNedeni || '|' "
                         "|| Per_IstirahatSuresindeCalismadi FROM Personel_Aylik_Hesap").toString(),
            "0|||E");
  // A field that was there keeps its values.
  EXPECT_EQ(deger(k_.db, "SELECT Per_EksikGun FROM Personel_Kistel").toInt(), 4);
  // The step must skip a result table that the database does not have, not create it.
  EXPECT_FALSE(mvx::db::tableExists(k_.db, "Personel_EkDers"));
}

TEST_F(BordroDbAdimTest, EkDersTurleriYeniAdlarinaTasinirVarOlanAdDegismez) {
  // Per_EkdersSaati1 already exists beside the old Per_GunduzSaati, so this one rename has no free
  // target. The night hours and the fifth kind's amount can still move.
  sql(k_.db, "CREATE TABLE Personel_EkDers (Per_Sira_No LONG, Per_GunduzSaati SHORT, Per_EkdersSaati1 SHORT, "
             "Per_GeceSaati SHORT, Per_DigerEleGecen CURRENCY);"
             "INSERT INTO Personel_EkDers VALUES (1, 9, 4, 2, 100)");
  ikiKez(B::EkDersAltiTurAlanlari);
  // 9 and 4 both stay where they were, while 2 is now found in Per_EkdersSaati2 and 100 in
  // Per_EkdersEleGecen5.
  EXPECT_EQ(deger(k_.db, "SELECT Per_GunduzSaati || '/' || Per_EkdersSaati1 || '/' || Per_EkdersSaati2 || '/' || "
                         "Per_EkdersEleGecen5 FROM Personel_EkDers").toString(),
            "9/4/2/100");
  // A sample of fields for which the old table had no counterpart, to show that the step also adds
  // them.
  for (const char* alan : {"Per_EkdersSaati6", "Per_EkdersEleGecen6", "Per_GelirVergisi64", "Per_Icra63"})
    EXPECT_TRUE(mvx::db::columnExists(k_.db, "Personel_EkDers", alan)) << alan;
}

TEST_F(BordroDbAdimTest, BireyselEmeklilikSonucAlanlariVeFisSatirlariBirKezDegisir) {
  // Both voucher lines have item number 44 but belong to different definitions. Just the one of
  // definition 5 may be changed.
  sql(k_.db, "CREATE TABLE Personel_EkDers (Per_Sira_No LONG, Per_agieksigelirvergisi CURRENCY);"
             "INSERT INTO Personel_EkDers VALUES (1, 12);"
             "CREATE TABLE Personel_Kistel (Per_Sira_No LONG, Per_KonutYardimi CURRENCY);"
             "INSERT INTO Personel_Kistel VALUES (1, 30);"
             "CREATE TABLE TBLNAKITFISIDETAY_2004 (lngKod LONG, bytKalemNo BYTE, txtAciklama TEXT(100) COLLATE TR);"
             "INSERT INTO TBLNAKITFISIDETAY_2004 VALUES (5, 44, 'AGİ');"
             "INSERT INTO TBLNAKITFISIDETAY_2004 VALUES (7, 44, 'Başka')");
  ikiKez(B::BireyselEmeklilikSonucAlanlari);
  // The new field starts at 0: the 12 in the old column is a different kind of amount and must not
  // be carried over.
  EXPECT_EQ(deger(k_.db, "SELECT Per_BireyselEmeklilikKesintisi FROM Personel_EkDers").toInt(), 0);
  EXPECT_FALSE(mvx::db::columnExists(k_.db, "Personel_EkDers", "Per_agieksigelirvergisi"));
  EXPECT_EQ(deger(k_.db, "SELECT Per_BireyselEmeklilikKesintisi FROM Personel_Kistel").toInt(), 0);
  // The line of definition 5 gets item 18 and a new text, while definition 7 keeps 44 and its own
  // text.
  EXPECT_EQ(deger(k_.db, "SELECT group_concat(lngKod || ':' || bytKalemNo || ':' || txtAciklama) FROM "
                         "TBLNAKITFISIDETAY_2004").toString(),
            "5:18:Bireysel Emeklilik Kesintisi,7:44:Başka");
}

TEST_F(BordroDbAdimTest, EskiBireyselEmeklilikAlaniIkiAdimdaOranOlurVeSifirlanir) {
  // Two old fields with real content, 250.5 and 'Ankara', whose places are taken over by fields
  // with another meaning.
  sql(k_.db, "CREATE TABLE Personel_Genel (Per_Sira_No LONG, Per_Kisi_Borcu CURRENCY, "
             "Per_Icra_Dairesi TEXT(30) COLLATE TR, Per_Ay SHORT);"
             "INSERT INTO Personel_Genel VALUES (1, 250.5, 'Ankara', 1)");
  ikiKez(B::PersonelBireyselEmeklilikAlanlari);
  // The order matters in this check: each new field stands where its predecessor stood, between
  // Per_Sira_No and Per_Ay. The extra parentheses keep the macro from splitting the list at its
  // commas.
  EXPECT_EQ(alanlar(k_.db, "Personel_Genel"),
            (QStringList{"Per_Sira_No", "Per_BireyselEmeklilikOrani", "Per_VazifeHarpMalulu", "Per_Ay"}));
  // Neither the amount nor the office name may survive as a rate or a flag, so both fields must
  // read 0.
  EXPECT_EQ(deger(k_.db, "SELECT Per_BireyselEmeklilikOrani || '/' || Per_VazifeHarpMalulu FROM Personel_Genel")
                .toString(),
            "0/0");
}

// ---- voucher signature file ----------------------------------------------------------------------

TEST_F(BordroDbAdimTest, NakitFisiImzaDosyasi2006danItibarenBirKezOlusur) {
  const QString dosya = yol(QStringLiteral("NKFS1.INI"));
  struct Durum_ {
    int yil;
    bool olusur;
  };
  // 2005 has to come first: its check needs a folder without the file, which the turn for 2006
  // then creates.
  for (const Durum_ d : {Durum_{2005, false}, Durum_{2006, true}}) {
    k_.yil = d.yil;
    B::Yapi y(k_.db);
    B::NakitFisiImzaDosyasiOlustur(k_, y);
    EXPECT_EQ(QFile::exists(dosya), d.olusur) << d.yil;
  }
  // No constants row for the active month: empty names, the fifth value a single blank.
  EXPECT_EQ(readBytes(dosya),
            QByteArray("\"Düzenleyen\"\r\n\" \"\r\n\"Harcama Yetkilisi\"\r\n\"Muhasebe Yetkilisi\"\r\n"
                       "\" \"\r\n\" \"\r\n\"\"\r\n\"\"\r\n\"\"\r\n\" \"\r\n\"\"\r\n\"\"\r\n"));

  // Never overwritten.
  writeBytes(dosya, "eski");
  // k_.yil is still 2006 from the loop, a year for which the file would be created, so its
  // existence is the one thing that can hold the step back.
  B::Yapi y(k_.db);
  B::NakitFisiImzaDosyasiOlustur(k_, y);
  EXPECT_EQ(readBytes(dosya), QByteArray("eski"));
}

TEST_F(BordroDbAdimTest, NakitFisiImzaDosyasiAktifAyinSabitlerindenAlinir) {
  // The constants table must exist before the row can be inserted. This call creates it in the
  // program's own layout, unlike the hand-written tables of the other tests.
  Sema::BordroTemelTablolar(k_.db);
  mvx::test::Fikstur(k_.db).execute("INSERT INTO Sabit_Bilgiler (Sb_Ay, Sb_Tahakkuk_Adi, Sb_Tahakkuk_Soyadi, Sb_Tahakkuk_Unvani, "
                "Sb_Ita_Adi_Soyadi, Sb_Ita_Unvani, Sb_Saymanlik_Adi, Sb_Saymanlik_Unvani) "
                "VALUES (3, ' Ali ', 'Kaya', 'Memur', 'Can Er', 'Müdür', 'Ece Ak', 'Sayman')");
  // Must equal the Sb_Ay of the inserted row, since the step takes the names from the constants of
  // the active month.
  mvx::test::testDonemi().Ay = 3;
  B::Yapi y(k_.db);
  B::NakitFisiImzaDosyasiOlustur(k_, y);
  // Splitting at the line feed leaves the carriage return at the end of each piece, which is why
  // the expected texts end in \r.
  const QList<QByteArray> satirlar = readBytes(yol(QStringLiteral("NKFS1.INI"))).split('\n');
  ASSERT_GE(satirlar.size(), 12);
  // The blanks around ' Ali ' are trimmed before first name and surname are joined with a single
  // one.
  EXPECT_EQ(satirlar[4], "\"Ali Kaya\"\r");
  EXPECT_EQ(satirlar[6], "\"Can Er\"\r");
  EXPECT_EQ(satirlar[11], "\"Sayman\"\r");
}

// ---- education allowance table ------------------------------------------------------------------

TEST_F(BordroDbAdimTest, EgitimOdenegiEskiTablodanAdAlirVeSatirlariniKorur) {
  // The old table has another name and other column names: Per_No must become Per_Sira_No, and the
  // two contributions the personal and state premium fields.
  sql(k_.db, "CREATE TABLE Personel_Egitim_Odnk (Per_No LONG, Per_Katki CURRENCY, Dev_Katki CURRENCY);"
             "INSERT INTO Personel_Egitim_Odnk VALUES (4, 10, 20)");
  ikiKez(B::EgitimOdenegiTablosuOlustur);
  EXPECT_FALSE(mvx::db::tableExists(k_.db, "Personel_Egitim_Odnk"));
  // The old table had 3 columns, so the step also has to add the rest of the new layout, 12 in
  // total, without losing the row.
  EXPECT_EQ(alanlar(k_.db, "Personel_Egitim_Odenegi").size(), 12);
  EXPECT_EQ(deger(k_.db, "SELECT Per_Sira_No || '/' || Per_YaslilikPrimiKisi || '/' || Per_YaslilikPrimiDevlet "
                         "FROM Personel_Egitim_Odenegi").toString(),
            "4/10/20");
  EXPECT_TRUE(mvx::db::indexExists(k_.db, "Personel_Egitim_Odenegi", "Per_Index"));
}

TEST_F(BordroDbAdimTest, EgitimOdenegiIndeksiKurulamazsaEskiTabloOlduguGibiKalir) {
  // Two rows for person 4 make the new table's index impossible, and that shows only once the step
  // is under way. Afterwards the table must again have its old name, columns and both rows.
  sql(k_.db, "CREATE TABLE Personel_Egitim_Odnk (Per_No LONG, Per_Katki CURRENCY);"
             "INSERT INTO Personel_Egitim_Odnk VALUES (4, 10); INSERT INTO Personel_Egitim_Odnk VALUES (4, 11)");
  basarisizOlmali(B::EgitimOdenegiTablosuOlustur);
}

}  // namespace
}  // namespace mvx::test
