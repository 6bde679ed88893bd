// The payroll-database check as a whole: an old database and an empty file both reach the
// current layout, the old one with its data converted; a second run changes nothing.

#include "BordroDbTest.h"

#include "platform/db/Schema.h"

namespace mvx::test {
namespace {

using mvx::db::ColumnType;

// Runs BordroDbKontrol over whole payroll databases and checks the layout and the data it leaves.
// Two lists drive the checks: kGuncelAlanlar gives the fields that guncelYapidaOlmali looks up,
// and kAdimlar the step names that kontrolEt refuses to see in the report. kEskiYapi is the old
// database of the second and third tests. The first two tests run the check twice and compare
// snapshots, while the third makes a step fail and watches the file through a second connection.
struct BeklenenAlan {
  const char* tablo;
  const char* alan;
  ColumnType tip;
  // Compared for Text fields only; entries of other types leave it at 0.
  int boyut = 0;
};

// Fields of the current layout that the check brings (added, renamed or retyped).
const BeklenenAlan kGuncelAlanlar[] = {
    {"Personel_Genel", "Per_AYAR", ColumnType::Text, 10},
    {"Personel_Genel", "Per_Banka_Hesap_No_1", ColumnType::Text, 35},
    {"Personel_Genel", "Per_CocukSayisi_7_18", ColumnType::Short},
    {"Personel_Genel", "Per_TcKimlikNo", ColumnType::Text, 15},
    {"Personel_Genel", "Per_SozlesmeBitisTarihi", ColumnType::DateTime},
    {"Personel_Genel", "Per_15102008Sonrasi", ColumnType::YesNo},
    {"Personel_Genel", "Per_EkOdemeAlmiyor", ColumnType::YesNo},
    {"Personel_Genel", "Per_Devamsizlik", ColumnType::Text, 31},
    {"Personel_Genel", "Per_OzurluHukumlu", ColumnType::Byte},
    {"Personel_Genel", "Per_ISKUR_MeslekKodu", ColumnType::Text, 10},
    {"Personel_Genel", "Per_SGK_CikisTarihi", ColumnType::DateTime},
    {"Personel_Genel", "Per_BireyselEmeklilikOrani", ColumnType::Single},
    {"Personel_Genel", "Per_VazifeHarpMalulu", ColumnType::Byte},
    {"Personel_Genel", "Per_BES_Sirketi", ColumnType::Short},
    {"Personel_Genel", "Per_CocukSayisi_7_18_Engelli", ColumnType::Short},
    {"Akrabalar", "GelirAciklama", ColumnType::Text, 100},
    {"Personel_Icra", "Per_icraibanno", ColumnType::Text, 34},
    {"Personel_Icra", "Per_Tip", ColumnType::Text, 8},
    {"Personel_Icra", "Per_Icra_Dairesi", ColumnType::Text, 35},
    {"Personel_OzelKesinti", "Per_Ay", ColumnType::Short},
    {"Personel_EmekliKesintileri", "Per_Ceza12", ColumnType::Currency},
    {"Personel_FazlaMesai", "SaglikPrimiKisi", ColumnType::Currency},
    {"Personel_Sendika_Aidat", "Sendika_Dr", ColumnType::Text, 1},
    {"Personel_Egitim_Odenegi", "Per_NetTutar", ColumnType::Currency},
    {"Personel_Terfi_Bilgileri", "Per_TerfiBitisVar", ColumnType::Byte},
    {"Personel_Aylik_Hesap", "Per_SskGun", ColumnType::Long},
    {"Personel_Aylik_Hesap", "Per_IstirahatSuresindeCalismadi", ColumnType::Text, 1},
    {"Personel_Aylik_Hesap", "Per_BireyselEmeklilikKesintisi", ColumnType::Currency},
    {"Personel_Kistel", "Per_KisaVadeliDevlet", ColumnType::Currency},
    {"Personel_Terfii", "Per_DamgaVergisiMatrahi", ColumnType::Currency},
};

// The check's own steps, as they name their failures in the report.
const char* const kAdimlar[] = {
    "BordroTemelTablolar", "PersonelGenelEskiAlanlariSil", "AyarVeIcraAlanlari", "SaglikKarnesiVeBankaAlanlari",
    "CocukSayilariVeKimlikAlanlari", "AkrabaAlanlari", "IlkSonucAlanlari", "OzelKesintiAyi",
    "OzelKesintiIndeksleri", "EmekliKesintileriTablosu", "EkOdemeVeSendikaSonucAlanlari",
    "NakitFisiImzaDosyasiOlustur", "TerfiVeEkOdemeAlanlari", "PrimSonucAlanlari", "TedaviVeKesintiSonucAlanlari",
    "IcraTipiAlani", "FazlaMesaiTablosu", "IcraDairesiAlanlari", "SendikaAidatVeEkOdemeAlmiyor",
    "KisaVadeliSonucAlanlari", "DamgaVergisiMatrahiAlanlari", "EkDersProgramTurleriniKodla",
    "EkDersAltiTurAlanlari", "DevamsizlikAlani", "EksikGunSonucAlanlari", "EskiTedaviTablolariniSil",
    "PERSONEL_GENEL_OLUSTUR", "EgitimOdenegiTablosuOlustur", "FazlaMesaiNFSil",
    "PersonelBireyselEmeklilikAlanlari", "BireyselEmeklilikSonucAlanlari", "EngelliCocukAlanlari"};

// A payroll database as an early version left it.
const char* const kEskiYapi = R"(
CREATE TABLE Personel_Genel (Per_Sira_No LONG, Per_Ay SHORT, Per_Ad TEXT(30) COLLATE TR,
  Per_Mernis_No TEXT(15) COLLATE TR, Per_CocukSayisi SHORT, Per_Banka_Adi TEXT(30) COLLATE TR,
  Per_OHAL_Tazminati CURRENCY, Per_InternetSifre TEXT(20) COLLATE TR, Per_TedaviKesintisiDevreden CURRENCY,
  Per_Kalan_Eczane_Kes CURRENCY, Per_Nema_Oran SINGLE, Per_Kisi_Borcu CURRENCY,
  Per_Icra_Dairesi TEXT(30) COLLATE TR, Per_Icra_Dosya_No TEXT(20) COLLATE TR, Per_EskiNot TEXT(40) COLLATE TR);
INSERT INTO Personel_Genel VALUES (1, 1, 'Ayşe', '11111111110', 3, 'Ziraat', 5, 'x', 0, 0, 1.5, 12, 'Ankara 3.', '2004/1', 'not 1');
INSERT INTO Personel_Genel VALUES (1, 2, 'Ayşe', '11111111110', 3, 'Ziraat', 5, 'x', 0, 0, 1.5, 12, 'Ankara 3.', '2004/1', NULL);
INSERT INTO Personel_Genel VALUES (2, 2, 'Veli', '22222222220', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL);
CREATE TABLE Akrabalar (Per_Sira LONG, Per_Yak_Sira LONG, Per_Hasta_Adi TEXT(20) COLLATE TR);
INSERT INTO Akrabalar VALUES (1, 1, 'Can');
CREATE TABLE Personel_Icra (Per_Sira_No LONG, Per_Icra_Dairesi TEXT(20) COLLATE TR,
  Icra_ibanno TEXT(34) COLLATE TR, Icra_vergino TEXT(10) COLLATE TR);
INSERT INTO Personel_Icra VALUES (1, 'Ankara 3. İcra', 'TR000000000000000000000001', '1234567890');
CREATE TABLE Personel_OzelKesinti (Per_Sira_No LONG, Per_Ozel_Kes_No SHORT, Per_OzelKesinti_Turu TEXT(50) COLLATE TR);
CREATE INDEX "Personel_OzelKesinti.Per_No_Tur_No" ON Personel_OzelKesinti (Per_Sira_No, Per_Ozel_Kes_No);
INSERT INTO Personel_OzelKesinti VALUES (1, 1, 'Kira');
CREATE TABLE Personel_Aylik_Hesap (Per_Sira_No LONG, Per_Ay SHORT, Per_Emekli_Matrah CURRENCY,
  Per_EmekliKesenekDevlet CURRENCY, Per_EmekliKesenekPersonel CURRENCY, Per_KonutYardimi CURRENCY);
INSERT INTO Personel_Aylik_Hesap VALUES (1, 1, 1000, 200, 160, 45);
CREATE TABLE Personel_Kistel (Per_Sira_No LONG, Per_Ay SHORT, Per_KonutYardimi CURRENCY);
CREATE TABLE Personel_Terfii (Per_Sira_No LONG, Per_Ay SHORT);
CREATE TABLE Personel_EkDers (Per_Sira_No LONG, Per_Ay SHORT, Per_GunduzSaati SHORT, Per_DigerGV CURRENCY,
  Per_agieksigelirvergisi CURRENCY);
INSERT INTO Personel_EkDers VALUES (1, 1, 12, 7.5, 3);
CREATE TABLE Personel_EkDers_HaftalikProgram (Per_Sira_No LONG, Per_EkDers_Turu TEXT(12) COLLATE TR);
INSERT INTO Personel_EkDers_HaftalikProgram VALUES (1, 'GECE');
CREATE TABLE TBLNAKITFISIDETAY_2004 (lngKod LONG, lngSiraNo LONG, bytKalemNo BYTE, txtAciklama TEXT(100) COLLATE TR,
  txtHesKodu TEXT(20) COLLATE TR, txtFonksiyonelKod1 TEXT(10) COLLATE TR, txtFonksiyonelKod2 TEXT(10) COLLATE TR,
  txtFonksiyonelKod3 TEXT(10) COLLATE TR, txtFonksiyonelKod4 TEXT(10) COLLATE TR, txtEkonomikKod1 TEXT(10) COLLATE TR,
  txtEkonomikKod2 TEXT(10) COLLATE TR, txtEkonomikKod3 TEXT(10) COLLATE TR, txtEkonomikKod4 TEXT(10) COLLATE TR);
INSERT INTO TBLNAKITFISIDETAY_2004 (lngKod, lngSiraNo, bytKalemNo, txtAciklama) VALUES (5, 3, 44, 'AGİ Fazlası');
INSERT INTO TBLNAKITFISIDETAY_2004 (lngKod, lngSiraNo, bytKalemNo, txtAciklama) VALUES (1, 2, 18, 'Konut Yardımı');
CREATE TABLE Recete (Eczane TEXT(30) COLLATE TR);
CREATE TABLE FazlaMesaiNF (Per_No LONG);
CREATE TABLE Personel_Egitim_Odnk (Per_No LONG, Per_Katki CURRENCY);
INSERT INTO Personel_Egitim_Odnk VALUES (1, 25);
)";

class BordroDbTest : public BordroDbTestBase {
 protected:
  // Runs the check and fails the test for each report line that begins with a known step name and
  // a colon. Other report lines are let through, so a test that wants an empty report has to ask
  // for it itself, as the empty-file test does. The report is cleared first, so that lines of an
  // earlier run are not counted again.
  void kontrolEt(Sema::KontrolBaglami& k) {
    k.rapor.clear();
    Sema::BordroDbKontrol(k);
    // Only names listed in kAdimlar are recognised. A step added to the check needs its name
    // there, or its failure passes unnoticed here.
    for (const QString& satir : k.rapor)
      for (const char* adim : kAdimlar)
        EXPECT_FALSE(satir.startsWith(QLatin1String(adim) + u':')) << satir.toStdString();
  }

  // Compares the database with kGuncelAlanlar. A missing table or field ends this helper at once,
  // because nothing could be read from it, but the calling test goes on; a wrong type or size is
  // recorded and the loop continues. For example, Personel_Icra.Per_Icra_Dairesi is TEXT(20) in
  // kEskiYapi and must read 35 here.
  void guncelYapidaOlmali(const mvx::db::Database& db) {
    for (const BeklenenAlan& b : kGuncelAlanlar) {
      SCOPED_TRACE(std::string(b.tablo) + "." + b.alan);
      const auto t = mvx::db::readTable(db, QString::fromLatin1(b.tablo));
      ASSERT_TRUE(t);
      const auto* c = t->column(QString::fromLatin1(b.alan));
      ASSERT_TRUE(c);
      EXPECT_EQ(c->type, b.tip);
      if (b.tip == ColumnType::Text) {
        EXPECT_EQ(c->size, b.boyut);
      }
    }
  }
};

TEST_F(BordroDbTest, BosDosyaTemelTablolarVeKontrolleGuncelYapiyaUlasir) {
  Sema::KontrolBaglami k = yeniVeritabani(2026);
  // The file has no tables yet, so the base tables are laid down before the check goes over them.
  Sema::BordroTemelTablolar(k.db);
  kontrolEt(k);
  // Stricter than kontrolEt: a new database must give no report line at all, whoever wrote it.
  EXPECT_TRUE(k.rapor.isEmpty()) << k.rapor.join(u'\n').toStdString();
  guncelYapidaOlmali(k.db);
  // A new database never needs the old rebuild: it already has the SGK fields and the key.
  EXPECT_FALSE(mvx::db::columnExists(k.db, "Personel_Genel", "Per_TedaviKesintisiDevreden"));
  EXPECT_TRUE(mvx::db::indexExists(k.db, "Personel_Genel", "Per_No_Ay"));

  // The snapshot is taken after the first run, so the comparison covers the second run alone.
  const QString ilk = goruntu(k.db);
  kontrolEt(k);
  EXPECT_EQ(goruntu(k.db).toStdString(), ilk.toStdString());
}

TEST_F(BordroDbTest, EskiVeritabaniGuncelYapiyaVeVerilereUlasirIkinciKezDegismez) {
  Sema::KontrolBaglami k = yeniVeritabani(2010);
  // The script mixes old names, missing fields, obsolete tables and a person (2) with Nulls in
  // nearly every field, so that one run of the check meets them together.
  sql(k.db, kEskiYapi);
  kontrolEt(k);
  guncelYapidaOlmali(k.db);
  const auto& db = k.db;

  // The rebuilt personnel table keeps every row and the fields it does not know.
  EXPECT_EQ(deger(db, "SELECT COUNT(*) FROM Personel_Genel").toInt(), 3);
  // Being gone does not mean the value is lost: the number that stood in Per_Mernis_No is read
  // from Per_TcKimlikNo further down.
  for (const char* yok : {"Per_TedaviKesintisiDevreden", "Per_Nema_Oran", "Per_OHAL_Tazminati", "Per_Banka_Adi",
                          "Per_Mernis_No", "Per_Kisi_Borcu", "Per_Icra_Dosya_No"})
    EXPECT_FALSE(alanlar(db, "Personel_Genel").contains(QLatin1String(yok))) << yok;
  EXPECT_EQ(deger(db, "SELECT Per_EskiNot FROM Personel_Genel WHERE Per_Sira_No = 1 AND Per_Ay = 1").toString(),
            "not 1");
  // Person 2 is otherwise full of Nulls, so this also shows that the number moves without help
  // from the other fields.
  EXPECT_EQ(deger(db, "SELECT Per_TcKimlikNo FROM Personel_Genel WHERE Per_Sira_No = 2").toString(), "22222222220");
  // The old single count of 3 goes whole into the 7 to 18 group and the 0 to 6 group gets 0, hence
  // "3/0". A Null in either field would make the joined text Null and the comparison fail.
  EXPECT_EQ(deger(db, "SELECT Per_CocukSayisi_7_18 || '/' || Per_CocukSayisi_0_6 FROM Personel_Genel "
                      "WHERE Per_Sira_No = 1 AND Per_Ay = 1").toString(), "3/0");
  // Counts rows that meet every condition, so 3 means that each row was filled, the Null-filled
  // row of person 2 included. Per_Devamsizlik did not exist before and must hold 31 blanks, not an
  // empty text.
  EXPECT_EQ(deger(db, "SELECT COUNT(*) FROM Personel_Genel WHERE Per_BireyselEmeklilikOrani = 0 AND "
                      "Per_VazifeHarpMalulu = 0 AND Per_BES_Sirketi = 0 AND Per_OzurluHukumlu = 0 AND "
                      "Per_ISKUR_MeslekKodu = '' AND Per_Devamsizlik = ?", {QString(31, u' ')}).toInt(), 3);

  // Garnishment: the widened office keeps its value; the IBAN moved to the new field.
  EXPECT_EQ(alanlar(db, "Personel_Icra").last(), "Per_Icra_Dairesi");
  EXPECT_EQ(deger(db, "SELECT Per_Icra_Dairesi FROM Personel_Icra").toString(), "Ankara 3. İcra");
  EXPECT_EQ(deger(db, "SELECT Per_icraibanno FROM Personel_Icra").toString(), "TR000000000000000000000001");
  EXPECT_FALSE(alanlar(db, "Personel_Icra").contains("Icra_ibanno"));

  // Special deductions: the database's last month (2), the new keys.
  EXPECT_EQ(deger(db, "SELECT Per_Ay FROM Personel_OzelKesinti").toInt(), 2);
  // The old script creates the index under the table's name, a dot and the index name; indexExists
  // is given the table and the index name separately.
  EXPECT_FALSE(mvx::db::indexExists(db, "Personel_OzelKesinti", "Per_No_Tur_No"));
  EXPECT_TRUE(mvx::db::indexExists(db, "Personel_OzelKesinti", "Per_Index"));

  // Results: the housing aid became the private pension (0), voucher lines follow.
  EXPECT_EQ(deger(db, "SELECT Per_BireyselEmeklilikKesintisi FROM Personel_Aylik_Hesap").toInt(), 0);
  // The text of the voucher line has to change together with the field, or the voucher would still
  // call the amount housing aid.
  EXPECT_EQ(deger(db, "SELECT txtAciklama FROM TBLNAKITFISIDETAY_2004 WHERE lngKod = 1").toString(),
            "Bireysel Emeklilik Kesintisi");
  // Definition 5 took the template's 72 lines, and its item-44 line became item 18.
  EXPECT_EQ(deger(db, "SELECT COUNT(*) || '/' || SUM(bytKalemNo = 44) || '/' || SUM(bytKalemNo = 18) || '/' || "
                      "SUM(txtAciklama = 'AGİ Fazlası') FROM TBLNAKITFISIDETAY_2004 WHERE lngKod = 5").toString(),
            "72/0/2/0");
  // 12 comes from Per_GunduzSaati and 7.5 from Per_DigerGV of the old row.
  EXPECT_EQ(satir(db, "SELECT Per_EkdersSaati1, Per_EkdersGelirVergisi5 FROM Personel_EkDers"), "12/7.5");
  // The old table has no such field, so the 'E' is the value that the check gives to existing
  // rows.
  EXPECT_EQ(deger(db, "SELECT Per_IstirahatSuresindeCalismadi FROM Personel_EkDers").toString(), "E");
  // Personel_Aylik_Hesap holds a base of 1000 for person 1 in month 1, and it arrives in the
  // column numbered 1 of the yearly table.
  EXPECT_EQ(deger(db, "SELECT Per_Matrah1 FROM Personel_EmekliKesintileri WHERE Per_Sira_No = 1").toInt(), 1000);

  // Old tables gone; the education allowance table took the older one's rows.
  EXPECT_FALSE(mvx::db::tableExists(db, "Recete"));
  EXPECT_FALSE(mvx::db::tableExists(db, "FazlaMesaiNF"));
  // Here Per_No became Per_Sira_No and the 25 of Per_Katki went to Per_YaslilikPrimiKisi.
  EXPECT_EQ(deger(db, "SELECT Per_YaslilikPrimiKisi FROM Personel_Egitim_Odenegi WHERE Per_Sira_No = 1").toInt(), 25);

  // The old names and tables are gone by now, so a second run must find nothing to convert and
  // must not refill a value that is already converted.
  const QString ilk = goruntu(db);
  kontrolEt(k);
  EXPECT_EQ(goruntu(db).toStdString(), ilk.toStdString());
}

// Another program on the shared folder reads the file while the check runs: it sees the old
// layout until the check ends, never one brought half way. A step that fails (here one whose
// table name a view took while the check ran) is reported and undone alone: the steps before and
// after it are kept.
TEST_F(BordroDbTest, KontrolBiteneKadarDigerBaglantiEskiYapiyiGorurBasarisizAdimTekBasinaGeriAlinir) {
  Sema::KontrolBaglami k = yeniVeritabani(2010);
  sql(k.db, kEskiYapi);
  QStringList komsununGordugu;
  // The check calls this with a step's name before the step does its work: the view made here must
  // already stand when FazlaMesaiTablosu tries to create its table. The lambda holds k and the
  // list by reference, so both have to outlive the check.
  k.ilerleme = [&](int, const QString& adim) {
    // Acting at this one step leaves earlier steps done and later ones still to come, which is
    // what the checks at the end compare.
    if (adim != QLatin1String("FazlaMesaiTablosu")) return;
    {
      // A second connection to the same file, under its own name, stands in for the other program.
      // The inner block ends it before the view is created.
      const mvx::db::ScopedDatabase komsu(QStringLiteral("BordroTestKomsu"), k.dosya);
      komsununGordugu = alanlar(komsu.db(), QStringLiteral("Personel_Genel"));
    }
    // A view and a table cannot share a name, so creating the table Personel_FazlaMesai fails from
    // here on.
    k.db.execute(QStringLiteral("CREATE VIEW Personel_FazlaMesai AS SELECT 1 AS Per_No"));
  };
  // Called directly, since kontrolEt would count the wanted failure as an error.
  Sema::BordroDbKontrol(k);

  // An empty list would pass the next check without proving anything, for instance if the callback
  // had never reached the step.
  ASSERT_FALSE(komsununGordugu.isEmpty());
  // At that moment the check had already done the step that brings Per_TcKimlikNo. The neighbour
  // still reading Per_Mernis_No shows that this work was not yet visible outside the check's own
  // connection.
  EXPECT_FALSE(komsununGordugu.contains(QStringLiteral("Per_TcKimlikNo"))) << komsununGordugu.join(u' ').toStdString();
  EXPECT_TRUE(komsununGordugu.contains(QStringLiteral("Per_Mernis_No")));

  // (Steps that later work on the missing table fail too, each reported by its name.)
  ASSERT_FALSE(k.rapor.isEmpty());
  // Being the first line matters: the steps before this one must have passed without a report.
  EXPECT_TRUE(k.rapor.front().startsWith(QLatin1String("FazlaMesaiTablosu: "))) << k.rapor.front().toStdString();
  // Opened after the check has ended, so it reads what really reached the file and not what k.db
  // may still hold for itself.
  const mvx::db::ScopedDatabase sonra(QStringLiteral("BordroTestSonra"), k.dosya);
  const QStringList kisi = alanlar(sonra.db(), QStringLiteral("Personel_Genel"));
  EXPECT_TRUE(kisi.contains(QStringLiteral("Per_TcKimlikNo")));   // a step before the failed one
  EXPECT_TRUE(kisi.contains(QStringLiteral("Per_Devamsizlik")));  // a step after it
  // The failed step must not leave a table of its own behind.
  EXPECT_FALSE(mvx::db::tableExists(sonra.db(), QStringLiteral("Personel_FazlaMesai")));
  EXPECT_EQ(deger(sonra.db(), "SELECT COUNT(*) FROM Personel_Genel").toInt(), 3);
}

}  // namespace
}  // namespace mvx::test
