// The combined declaration of payroll staff and vocational students: institutions, preparation,
// student rows, the settings file, and the XML and text written from the detail grid.

#include <QDir>
#include <QFile>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

#include "BildirgeVerisi.h"
#include "IzgaraVerisi.h"
#include "common/Hata.h"
#include "common/VeritabaniAc.h"
#include "declarations/BirlesikBeyanname.h"
#include "declarations/OgrenciProgrami.h"
#include "platform/grid/GridFile.h"
#include "platform/text/CodePage.h"

namespace birlesikbeyanname_testleri {

using namespace Bildirge;
using mvx::test::altinDosyaylaAyni;
using mvx::test::kEkDers;
using mvx::test::kMaas;
using mvx::test::tl;
using mvx::test::tlv;

// The student pay program's files as SQLite databases: Kurum.mdb with two schools of 2024-2025,
// and school 12's database of 2024 (registration type `tescil`).
void ogrenciProgramiKur(const QString& klasor, int tescil) {
  QDir().mkpath(klasor + QStringLiteral("/Data"));
  {
    const mvx::db::Database k = mvx::db::Database::open(QStringLiteral("ogr_kurum"), klasor + QStringLiteral("/Kurum.mdb"),
                                                        mvx::db::OpenMode::Create);
    k.executeScript(QStringLiteral(
        "CREATE TABLE BEYANNAME_SABIT (VERGI_DAIRESI_KODU TEXT);"
        "CREATE TABLE Okullar (OkulNo INTEGER, OkulAdi TEXT, OkulDersYili TEXT);"
        "INSERT INTO Okullar VALUES (13, 'Eski Yıl Okulu', '2023-2024'), (12, ' Mesleki Eğitim Merkezi ', '2024-2025'),"
        " (14, 'Veritabanı Olmayan', '2024-2025');"));
    mvx::db::Database::close(QStringLiteral("ogr_kurum"));
  }
  const mvx::db::Database o = mvx::db::Database::open(QStringLiteral("ogr_okul"), klasor + QStringLiteral("/Data/og122024.mdb"),
                                                      mvx::db::OpenMode::Create);
  o.executeScript(QStringLiteral(
      "CREATE TABLE SABIT_BILGILER (sb_kurum_numarasi TEXT, SB_IsyeriAraciNo TEXT, SB_CALISMA_ARALIGI INTEGER,"
      " SB_Sgk_Tescil_Turu INTEGER, SB_MeslekKodu TEXT);"
      "CREATE TABLE AsgariUcret (AsgariUcret_Sira INTEGER, AsgariUcret_YilKodu INTEGER, AsgariUcret_AyKodu INTEGER);"
      "INSERT INTO AsgariUcret VALUES (2, 2025, 1), (1, 2024, 12);"
      "CREATE TABLE Siniflar (Sinif_Kodu TEXT, Sinif_Sigorta_Kolu INTEGER);"
      "INSERT INTO Siniflar VALUES ('A1', 7), ('S1 ', 19);"
      "CREATE TABLE OgrenciBilgisi (Ogr_Numarasi TEXT, Ogr_Adi TEXT, Ogr_Soyadi TEXT, Ogr_Mernis TEXT, Ogr_Sinif TEXT,"
      " ogr_ssk_no TEXT, Ogr_SigortaYatmayacak TEXT, check_ktr TEXT);"
      "INSERT INTO OgrenciBilgisi VALUES ('101', 'Zeki', 'Kaya', '11111111110', 'A1', '555', 'H', '1'),"
      " ('102', 'Ahmet', 'Yıldız', '22222222220', 'A1', '', 'E', '1'),"
      " ('103', 'Can', 'Öz', '33333333330', 'S1', '', NULL, '0');"
      "CREATE TABLE Ogrenci_SGK (TC_KIMLIK_NO TEXT, YIL INTEGER, AY INTEGER, ISE_GIRIS_TARIHI TEXT,"
      " ISTEN_CIKIS_TARIHI TEXT, ISTEN_CIKIS_NEDENI TEXT, AYLIK_UCRET REAL, SGK_GUNU INTEGER,"
      " EKSIK_GUN_SAYISI INTEGER, EKSIK_GUN_NEDENI TEXT, ISTIRAHAT_SURESINDE_CALISMADI TEXT, ISLETME_ADI TEXT);"
      "INSERT INTO Ogrenci_SGK VALUES ('11111111110', 2025, 1, '20250110', '', '', 1234.5, 20, 10, '01', 'E', 'B Usta'),"
      " ('11111111110', 2025, 1, '20250102', '20250109', '04', 300, 8, 0, '', '', 'A Usta'),"
      " ('11111111110', 2025, 2, '20250201', '', '', 999, 28, 0, '', '', 'A Usta'),"
      " ('22222222220', 2025, 1, '', '', '', 500, 30, 0, '', '', 'C Usta'),"
      " ('33333333330', 2025, 1, '', '', '', 700, 30, 0, '', 'H', 'D Usta');"));
  o.execute(QStringLiteral("INSERT INTO SABIT_BILGILER VALUES ('12345678901234567890123', '', -1, ?, '')"), {tescil});
  mvx::db::Database::close(QStringLiteral("ogr_okul"));
  QFile ini(klasor + QStringLiteral("/aktif_ders_yili.ini"));
  ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
  ini.write("2024-2025\r\n");
}

class BirlesikBeyannameTest : public mvx::test::BildirgeVerisi {
 protected:
  void SetUp() override {
    BildirgeVerisi::SetUp();
    DetayIzgarasiniHazirla(detay);
  }
  QString hucre(int r, int c) const { return detay.text(r, c); }
  mvx::grid::Sheet detay;
};

TEST_F(BirlesikBeyannameTest, HicbirTarafIsaretliDegilseHicbirSeyYapilmaz) {
  BirlesikSecim s;
  s.yil = kYil;
  EXPECT_FALSE(BeyannameHazirla(durum().donem, s, detay, nullptr).has_value());
  EXPECT_EQ(detay.maxRows(), 0);
}

TEST_F(BirlesikBeyannameTest, KurumlarIlkiIsaretli) {
  sicilNoYaz(bordro(), 1, QStringLiteral("21234010101234567812345"));
  aylikHesapla(1, false);
  ekDersIkiParca(bordro(), 1);
  okulEkle(2, QStringLiteral("İKİNCİ"));
  okulEkle(3, QStringLiteral("VERİTABANI YOK"));
  mvx::db::Database::close(kurumBordrosu(2).connectionName());
  const QList<BordroKurumu> k = BordroKurumlari(klasor(), kYil, 1);
  ASSERT_EQ(k.size(), 2);
  EXPECT_TRUE(k[0].isaretli);
  EXPECT_FALSE(k[1].isaretli);
  EXPECT_EQ(k[0].sicilNo, u"21234010101234567812345000");
  EXPECT_TRUE(k[0].onbesOndort);
  EXPECT_EQ(k[0].ekDersAyriAyri, 1);
}

// January 2016 under the 15th-to-14th month: bounds 15 December 2015 to 14 January 2016; a leaver
// of 10 December is left out, one of 20 December gets 20.12; kind 11 counts in the first group;
// the service month with the tick is December of 2015; the declaration dates move once.
TEST_F(BirlesikBeyannameTest, BordroSatirlari) {
  kisiEkle(1, QStringLiteral("Ali"), QStringLiteral("Kaya"), 2,
           {{"Per_Kadro_Durumu", "02-İşten Ayrılma"}, {"Per_Islem_Tarihi", QDate(2015, 12, 10)}});
  kisiEkle(2, QStringLiteral("Veli"), QStringLiteral("Şen"), 2,
           {{"Per_Kadro_Durumu", "02-İşten Ayrılma"}, {"Per_Islem_Tarihi", QDate(2015, 12, 20)},
            {"Per_TcKimlikNo", "12345678901"}, {"Per_Sakatlik_Derece", "3. derece"}});
  kisiEkle(3, QStringLiteral("Ayşe"), QStringLiteral("Ak"), 11);
  kisiEkle(4, QStringLiteral("Boş"), QStringLiteral("Gün"), 2);
  for (int no : {1, 2, 3})
    sonucEkle(kMaas, no, 1, {{"Per_SskGun", 30}, {"Per_Emekli_Matrah", 1000}, {"Per_Sozlesme_Tutari", 1000},
                             {"Per_AylikGVmatrahi", 850}, {"Per_GelirVergisi", tlv("127,50")},
                             {"Per_VergiIadesi", tlv("12,00")}, {"Per_DamgaVergisi", tlv("7,59")},
                             {"Per_IstenCikisNedeni", "05"}});
  sonucEkle(kMaas, 4, 1, {{"Per_SskGun", 0}, {"Per_EksikGun", 0}});
  BirlesikSecim s;
  s.bordro = true;
  s.dizinBordro = klasor();
  s.yil = 2016;
  s.ay = 1;
  s.oncekiAy = true;
  s.kurumlar = {{true, 1, durum().AktifKurumAdi, QStringLiteral("12345678901234567890123456"), true, 0}};
  s.turler = {{2, QStringLiteral("Ücretli Personel(Normal SSK)"), QStringLiteral("00000"), QStringLiteral("13")},
              {11, QStringLiteral("İşkur Geçici Personel"), QString(), QStringLiteral("01")}};
  // The fixture's database is of 2026: make the institution's database of 2016.
  QDir().mkpath(klasor() + QStringLiteral("/1/2016"));
  ASSERT_TRUE(QFile::copy(bordroYolu(), klasor() + QStringLiteral("/1/2016/BORDRO.MDB")));
  const std::optional<BirlesikSonuc> sonuc = BeyannameHazirla(durum().donem, s, detay, nullptr);
  ASSERT_TRUE(sonuc.has_value());
  ASSERT_EQ(detay.maxRows(), 2);
  EXPECT_EQ(hucre(1, Detay::No), u"2");
  EXPECT_EQ(hucre(1, Detay::Cikis), u"20.12");
  EXPECT_EQ(hucre(1, Detay::CikisNedeni), u"05-Belirli iş süresinin sona ermesi");
  EXPECT_EQ(hucre(1, Detay::Pek), u"1000,00");
  EXPECT_EQ(hucre(1, Detay::GelirVergisi), u"127,50");
  EXPECT_EQ(hucre(1, Detay::Agi), u"12,00");
  EXPECT_EQ(hucre(1, Detay::Engellilik), u"3");
  EXPECT_EQ(hucre(1, Detay::KurumSicilNo), u"12345678901234567890123456");
  EXPECT_EQ(hucre(1, Detay::HizmetAy), u"12");
  EXPECT_EQ(hucre(1, Detay::HizmetYil), u"2015");
  EXPECT_EQ(hucre(2, Detay::BelgeTuru), u"01");
  EXPECT_TRUE(sonuc->beyannameDonemiGoster);
  EXPECT_EQ(sonuc->baslangic, QDate(2015, 12, 15));
  EXPECT_EQ(sonuc->bitis, QDate(2016, 1, 14));
  const auto& t = sonuc->beyanname.Toplamlar;
  EXPECT_EQ(t[1].KisiSayisi, 1);
  EXPECT_EQ(t[2].KisiSayisi, 1);
  EXPECT_EQ(t[0].KisiSayisi, 2);
  EXPECT_EQ(t[0].GelirVergisi, tl("255,00"));
  EXPECT_EQ(t[0].AsgariGecimIndirimi, tl("24,00"));
  EXPECT_EQ(t[0].DamgaVergisi, tl("15,18"));
}

// The payroll databases of another folder pass the check every database from outside passes: one
// holding an object of its own (a full-text table here, a trigger) is named and not read.
TEST_F(BirlesikBeyannameTest, AnInstitutionsDatabaseHoldingAnObjectOfItsOwnIsNamedAndNotRead) {
  kisiEkle(1, QStringLiteral("Ali"), QStringLiteral("Kaya"), 2);
  sonucEkle(kMaas, 1, 1, {{"Per_SskGun", 30}, {"Per_Emekli_Matrah", 1000}, {"Per_Sozlesme_Tutari", 1000}});
  const QString yol2016 = klasor() + QStringLiteral("/1/2016/BORDRO.MDB");
  QDir().mkpath(klasor() + QStringLiteral("/1/2016"));
  ASSERT_TRUE(QFile::copy(bordroYolu(), yol2016));
  {
    const mvx::db::Database k = mvx::db::Database::open(QStringLiteral("kopya2016"), yol2016);
    k.execute(QStringLiteral("CREATE VIRTUAL TABLE Ara USING fts5(a)"));
    k.execute(QStringLiteral("INSERT INTO Ara (a) VALUES ('bir')"));
  }
  mvx::db::Database::close(QStringLiteral("kopya2016"));
  BirlesikSecim s;
  s.bordro = true;
  s.dizinBordro = klasor();
  s.yil = 2016;
  s.ay = 1;
  s.kurumlar = {{true, 1, durum().AktifKurumAdi, QStringLiteral("12345678901234567890123456"), false, 0}};
  s.turler = {{2, QStringLiteral("Ücretli Personel(Normal SSK)"), QStringLiteral("00000"), QStringLiteral("13")}};
  const std::optional<BirlesikSonuc> sonuc = BeyannameHazirla(durum().donem, s, detay, nullptr);
  ASSERT_TRUE(sonuc.has_value());
  EXPECT_EQ(detay.maxRows(), 0);
  EXPECT_EQ(sonuc->atlananlar,
            QStringList{QStringLiteral("1 - %1: %2 programın oluşturmadığı bir nesne içeriyor: \"Ara\" adlı sanal tablo.")
                            .arg(durum().AktifKurumAdi, QDir::toNativeSeparators(yol2016))});

  // The list of the folder's institutions reads their databases of the year the same way.
  bordro().execute(QStringLiteral("CREATE TRIGGER ARTIR AFTER INSERT ON Personel_Aylik_Hesap BEGIN SELECT 1; END"));
  try {
    BordroKurumlari(klasor(), kYil, 1);
    ADD_FAILURE() << "read";
  } catch (const genelmodule::VeritabaniAcmaHatasi& e) {
    EXPECT_EQ(e.mesaj(), QDir::toNativeSeparators(bordroYolu()) +
                             QStringLiteral(" programın oluşturmadığı bir nesne içeriyor: \"ARTIR\" adlı tetikleyici "
                                            "(Personel_Aylik_Hesap tablosunda)."));
  }
  bordro().execute(QStringLiteral("DROP TRIGGER ARTIR"));
}

TEST_F(BirlesikBeyannameTest, AyarDosyasi) {
  BirlesikAyarlar a = BirlesikAyarlariOku(klasor());
  EXPECT_EQ(a.dizinBordro, klasor());
  EXPECT_TRUE(a.dizin3308.isEmpty());
  a.dizin3308 = QStringLiteral(" /ogrenci ");
  a.dizinBordro = QStringLiteral("/baska");
  a.oncekiAy = true;
  BirlesikAyarlariKaydet(klasor(), a);
  QFile f(BirlesikAyarDosyasi(klasor()));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), QByteArray("/ogrenci\r\n/baska\r\n1\r\n0\r\n"));
  const BirlesikAyarlar b = BirlesikAyarlariOku(klasor());
  EXPECT_EQ(b.dizin3308, u"/ogrenci");
  EXPECT_EQ(b.dizinBordro, klasor()) << "the payroll folder is always this program's";
  EXPECT_TRUE(b.oncekiAy);
}

// ---- students -------------------------------------------------------------------------------

class OgrenciTest : public BirlesikBeyannameTest {
 protected:
  void SetUp() override {
    BirlesikBeyannameTest::SetUp();
    ogrenciKlasoru = klasor() + QStringLiteral("/3308");
  }
  OgrenciProgrami program() { return OgrenciProgrami(ogrenciKlasoru, &SqliteDosyasi); }
  QString ogrenciKlasoru;
};

TEST_F(OgrenciTest, OkullarVeAylar) {
  ogrenciProgramiKur(ogrenciKlasoru, 0);
  OgrenciProgrami p = program();
  EXPECT_EQ(p.aktifDersYili(), u"2024-2025");
  QList<AsgariUcretAyi> aylar;
  QStringList atlanan;
  const QList<OgrenciOkulu> okullar = p.okullar(QStringLiteral("2024-2025"), &aylar, &atlanan);
  ASSERT_EQ(okullar.size(), 1) << "a school without its database is left out";
  EXPECT_TRUE(okullar[0].isaretli);
  EXPECT_EQ(okullar[0].ad, u"Mesleki Eğitim Merkezi");
  EXPECT_EQ(okullar[0].sicilNo, u"12345678901234567890123000");
  EXPECT_EQ(okullar[0].calismaAraligi, -1);
  ASSERT_EQ(aylar.size(), 2);
  EXPECT_EQ(aylar[0].yil, 2024);
  EXPECT_EQ(aylar[0].ay, 12);
  EXPECT_TRUE(atlanan.isEmpty());
  EXPECT_TRUE(p.okullar(QStringLiteral("2024/2025"), nullptr, nullptr).isEmpty()) << "only yyyy-yyyy";
  EXPECT_EQ(DersYillari(2024), (QStringList{"2023-2024", "2024-2025", "2025-2026"}));
}

TEST_F(OgrenciTest, OkunamayanOkulAdlandirilir) {
  ogrenciProgramiKur(ogrenciKlasoru, 0);
  QDir(ogrenciKlasoru + QStringLiteral("/Data")).rename(QStringLiteral("og122024.mdb"), QStringLiteral("eski.mdb"));
  QFile bozuk(ogrenciKlasoru + QStringLiteral("/Data/OG122024.MDB"));
  ASSERT_TRUE(bozuk.open(QIODevice::WriteOnly));
  bozuk.write("bu bir veritabanı değil");
  bozuk.close();
  QStringList atlanan;
  EXPECT_TRUE(program().okullar(QStringLiteral("2024-2025"), nullptr, &atlanan).isEmpty());
  ASSERT_EQ(atlanan.size(), 1);
  EXPECT_TRUE(atlanan[0].startsWith(u"12 - Mesleki Eğitim Merkezi: ")) << atlanan[0].toStdString();
}

// Another program's database is read for its rows only: one holding a view or a trigger of its
// own is passed over with the object named.
TEST_F(OgrenciTest, AStudentDatabaseHoldingAnObjectOfItsOwnIsNamedAndNotRead) {
  ogrenciProgramiKur(ogrenciKlasoru, 0);
  {
    const mvx::db::Database o = mvx::db::Database::open(
        QStringLiteral("ogr_okul"), ogrenciKlasoru + QStringLiteral("/Data/og122024.mdb"), mvx::db::OpenMode::ReadWrite);
    o.execute(QStringLiteral("CREATE VIEW Kopya AS SELECT * FROM OgrenciBilgisi"));
  }
  mvx::db::Database::close(QStringLiteral("ogr_okul"));
  QStringList atlanan;
  EXPECT_TRUE(program().okullar(QStringLiteral("2024-2025"), nullptr, &atlanan).isEmpty());
  ASSERT_EQ(atlanan.size(), 1);
  EXPECT_TRUE(atlanan[0].startsWith(u"12 - Mesleki Eğitim Merkezi: ")) << atlanan[0].toStdString();
  EXPECT_TRUE(atlanan[0].contains(u"programın oluşturmadığı bir nesne içeriyor: \"Kopya\" adlı görünüm"))
      << atlanan[0].toStdString();
}

TEST_F(OgrenciTest, BelgeTurleriKendiIzgaraDosyamizdanYaDaAltiSatir) {
  ogrenciProgramiKur(ogrenciKlasoru, 0);
  EXPECT_EQ(program().belgeTurleri(), OgrenciProgrami::varsayilanBelgeTurleri());
  QFile yabanci(ogrenciKlasoru + QStringLiteral("/BTKN.SS3"));
  ASSERT_TRUE(yabanci.open(QIODevice::WriteOnly));
  yabanci.write("\x01\x02 eski ikili dosya");
  yabanci.close();
  EXPECT_EQ(program().belgeTurleri().size(), 6);
  mvx::grid::Sheet s(1, 4);
  s.setTexts(1, 1, {"1", "07", "Çırak", "5510"});
  ASSERT_TRUE(mvx::grid::saveGridFile(s, ogrenciKlasoru + QStringLiteral("/BTKN.SS3")));
  EXPECT_EQ(program().belgeTurleri(), (QList<OgrenciBelgeTuru>{{true, "07", "Çırak", "5510"}}));
}

// Registration type 0: the apprentice kinds declare, summer interns (22, 43) do not; students
// insured elsewhere never; one row per work record of the month, by entry date.
TEST_F(OgrenciTest, OgrenciSatirlari) {
  ogrenciProgramiKur(ogrenciKlasoru, 0);
  OgrenciProgrami p = program();
  std::unique_ptr<VeriDosyasi> okul = p.okulVeritabani(12, 2024);
  ASSERT_TRUE(okul);
  EXPECT_FALSE(OgrenciSatirlariniEkle(*okul, QStringLiteral("22"), QStringLiteral("00000"), 12, QStringLiteral("S"), 2025, 1,
                                      1, 2025, detay));
  EXPECT_FALSE(OgrenciSatirlariniEkle(*okul, QStringLiteral("42"), QStringLiteral("00000"), 12, QStringLiteral("S"), 2025, 1,
                                      1, 2025, detay))
      << "no student of kind 42's rule";
  EXPECT_TRUE(OgrenciSatirlariniEkle(*okul, QStringLiteral("07"), QStringLiteral("00000"), 12,
                                     QStringLiteral("12345678901234567890123000"), 2025, 1, 12, 2024, detay));
  ASSERT_EQ(detay.maxRows(), 2);
  EXPECT_EQ(hucre(1, Detay::Giris), u"02.01");
  EXPECT_EQ(hucre(1, Detay::Cikis), u"09.01");
  EXPECT_EQ(hucre(1, Detay::CikisNedeni), u"04-Belirsiz süreli iş sözleşmesinin işveren tarafından feshi");
  EXPECT_EQ(hucre(2, Detay::Giris), u"10.01");
  EXPECT_EQ(hucre(2, Detay::Cikis), u"") << "no leaving date";
  EXPECT_EQ(hucre(2, Detay::Pek), u"1234,50");
  EXPECT_EQ(hucre(2, Detay::EksikGunNedeni), u"01-İstirahat");
  EXPECT_EQ(hucre(2, Detay::Istirahat), u"E-Evet");
  EXPECT_EQ(hucre(2, Detay::MeslekKodu), u"9901.02");
  EXPECT_EQ(hucre(2, Detay::CalisanTuru), u"Öğrenci");
  EXPECT_EQ(hucre(2, Detay::SgkNo), u"555");
  EXPECT_EQ(hucre(2, Detay::HizmetAy), u"12");
  for (int r = 1; r <= detay.maxRows(); ++r) EXPECT_NE(hucre(r, Detay::No), u"102") << "insured elsewhere";
}

TEST_F(OgrenciTest, TescilTuruBirYalnizYazStaji) {
  ogrenciProgramiKur(ogrenciKlasoru, 1);
  std::unique_ptr<VeriDosyasi> okul = program().okulVeritabani(12, 2024);
  EXPECT_FALSE(OgrenciSatirlariniEkle(*okul, QStringLiteral("07"), QString(), 12, QString(), 2025, 1, 1, 2025, detay));
  EXPECT_TRUE(OgrenciSatirlariniEkle(*okul, QStringLiteral("43"), QString(), 12, QString(), 2025, 1, 1, 2025, detay));
  ASSERT_EQ(detay.maxRows(), 1);
  EXPECT_EQ(hucre(1, Detay::No), u"103") << "insurance flag empty: declared";
}

// The month as an officer declares it: the payroll staff of three institutions and the students of
// one school in one declaration. Every institution's person and every student work record becomes a
// row, the declaration's totals are what its rows add up to, and the file written from the rows
// parses and carries one block a row.
TEST_F(OgrenciTest, ThreeInstitutionsAndASchoolsStudentsMakeOneDeclarationWhoseTotalsAddUp) {
  const QString sicil = QStringLiteral("21234010101234567812345");
  struct Kisi {
    int kurum;
    const char* ad;
    const char* tc;
    const char* pek;
    const char* matrah;
    const char* vergi;
    const char* damga;
  };
  const Kisi kisiler[] = {{1, "Ali", "10000000146", "1000,00", "850,00", "127,50", "7,59"},
                          {2, "Veli", "10000000210", "2000,00", "1700,00", "255,00", "15,18"},
                          {3, "Ayşe", "10000000374", "3000,50", "2550,42", "382,56", "22,77"}};
  okulEkle(2, QStringLiteral("İKİNCİ OKUL"));
  okulEkle(3, QStringLiteral("ÜÇÜNCÜ OKUL"));
  std::vector<mvx::db::Database> kurumlar{bordro(), kurumBordrosu(2), kurumBordrosu(3)};
  for (const Kisi& k : kisiler) {
    const mvx::db::Database& d = kurumlar[size_t(k.kurum - 1)];
    sicilNoYaz(d, 1, sicil);
    kisiEkle(d, 1, QString::fromUtf8(k.ad), QStringLiteral("Kaya"), 2, {{"Per_TcKimlikNo", k.tc}});
    sonucEkle(d, kMaas, 1, 1,
              {{"Per_SskGun", 30}, {"Per_Emekli_Matrah", tlv(k.pek)}, {"Per_Sozlesme_Tutari", tlv(k.pek)},
               {"Per_AylikGVmatrahi", tlv(k.matrah)}, {"Per_GelirVergisi", tlv(k.vergi)},
               {"Per_DamgaVergisi", tlv(k.damga)}});
  }
  // The institutions' databases of 2025, the year of the school's student records.
  for (int no : {1, 2, 3}) {
    if (no > 1) mvx::db::Database::close(kurumlar[size_t(no - 1)].connectionName());
    const QString yil = QStringLiteral("%1/%2/2025").arg(klasor()).arg(no);
    QDir().mkpath(yil);
    ASSERT_TRUE(QFile::copy(QStringLiteral("%1/%2/%3/BORDRO.MDB").arg(klasor()).arg(no).arg(kYil),
                            yil + QStringLiteral("/BORDRO.MDB")));
  }
  ogrenciProgramiKur(ogrenciKlasoru, 0);
  OgrenciProgrami program = this->program();

  BirlesikSecim s;
  s.bordro = true;
  s.ogrenci = true;
  s.dizinBordro = klasor();
  s.yil = 2025;
  s.ay = 1;
  s.kurumlar = BordroKurumlari(klasor(), 2025, 1);
  ASSERT_EQ(s.kurumlar.size(), 3);
  for (BordroKurumu& k : s.kurumlar) k.isaretli = true;
  s.turler = {{2, QStringLiteral("Ücretli Personel(Normal SSK)"), QStringLiteral("00000"), QStringLiteral("13")}};
  s.ogrenciBelgeleri = {{QStringLiteral("07"), QStringLiteral("00000")}};
  s.okullar = {{12, QStringLiteral("12345678901234567890123000"), 0}};
  s.egitimYili = 2024;
  const std::optional<BirlesikSonuc> sonuc = BeyannameHazirla(durum().donem, s, detay, &program);
  ASSERT_TRUE(sonuc.has_value());
  EXPECT_TRUE(sonuc->atlananlar.isEmpty()) << sonuc->atlananlar.join(u'\n').toStdString();

  // Three staff rows, one an institution, then the student's two work records of January.
  ASSERT_EQ(detay.maxRows(), 5);
  for (int r = 1; r <= 3; ++r) {
    EXPECT_EQ(hucre(r, Detay::KurumKodu), QString::number(r));
    EXPECT_EQ(hucre(r, Detay::TcKimlikNo), QString::fromLatin1(kisiler[r - 1].tc));
    EXPECT_EQ(hucre(r, Detay::Pek), QString::fromUtf8(kisiler[r - 1].pek).remove(u'.'));
  }
  EXPECT_EQ(hucre(4, Detay::CalisanTuru), u"Öğrenci");
  EXPECT_EQ(hucre(5, Detay::CalisanTuru), u"Öğrenci");

  // The declaration's totals against its rows: income tax and its base over every row (the
  // students pay none); the whole (group 0) is the İŞKUR staff (group 1) and the other staff
  // (group 2) together.
  Para vergi, matrah;
  for (int r = 1; r <= detay.maxRows(); ++r) {
    vergi += tl(hucre(r, Detay::GelirVergisi).toUtf8().constData());
    matrah += tl(hucre(r, Detay::GvMatrahi).toUtf8().constData());
  }
  const auto& t = sonuc->beyanname.Toplamlar;
  EXPECT_EQ(vergi, tl("765,06"));
  EXPECT_EQ(t[0].GelirVergisi, vergi);
  EXPECT_EQ(t[0].GelirVergisiMatrahi, matrah);
  EXPECT_EQ(t[0].KisiSayisi, t[1].KisiSayisi + t[2].KisiSayisi);
  EXPECT_EQ(t[2].KisiSayisi, 3);
  EXPECT_EQ(t[0].DamgaVergisi, t[1].DamgaVergisi + t[2].DamgaVergisi);
  EXPECT_EQ(t[2].DamgaVergisi, tl("45,54"));

  // The file written from these rows parses and declares every row.
  BirlesikYaziBilgileri m;
  m.yil = 2025;
  m.ay = 1;
  m.belgeMahiyeti = 0;
  m.baslangic = sonuc->baslangic;
  m.bitis = sonuc->bitis;
  m.programYolu = klasor();
  const QByteArray xml = BirlesikXmlOlustur(detay, sonuc->beyanname, m);
  QXmlStreamReader x(mvx::text::decodeCp1254(xml));
  QStringList tcler;
  while (!x.atEnd())
    if (x.readNext() == QXmlStreamReader::StartElement && x.name() == QStringLiteral("tckno"))
      tcler << x.readElementText();
  EXPECT_FALSE(x.hasError()) << x.errorString().toStdString();
  for (const Kisi& k : kisiler) EXPECT_TRUE(tcler.contains(QString::fromLatin1(k.tc))) << k.tc;
  EXPECT_TRUE(tcler.contains(QStringLiteral("11111111110"))) << "the student";
}

// ---- the writers --------------------------------------------------------------------------------

void ikiSatir(mvx::grid::Sheet& g) {
  using mvx::test::sgkSatiri;
  sgkSatiri(g, {{Detay::Isaret, "1"}, {Detay::KurumKodu, "1"}, {Detay::BelgeTuru, "13"}, {Detay::No, "2"},
                {Detay::TcKimlikNo, "12345678901"}, {Detay::Adi, "Veli"}, {Detay::Soyadi, "Şen"}, {Detay::Giris, "15.12"},
                {Detay::Cikis, "20.12"}, {Detay::CikisNedeni, "05-Belirli iş süresinin sona ermesi"}, {Detay::Pek, "1000,00"},
                {Detay::SgkGun, "6"}, {Detay::EksikGun, "24"}, {Detay::EksikGunNedeni, "07-Puantaj kayıtları"},
                {Detay::Istirahat, "H-Hayır"}, {Detay::GvMatrahi, "850,00"}, {Detay::GelirVergisi, "127,50"},
                {Detay::Agi, "12,00"}, {Detay::Engellilik, "3"}, {Detay::CalisanTuru, "Ücretli Personel(Normal SSK)"},
                {Detay::SgkNo, "98765"}, {Detay::MeslekKodu, "2341.05"}, {Detay::KurumSicilNo, "12345678901234567890123456"},
                {Detay::KanunNo, "00000"}, {Detay::HizmetAy, "12"}, {Detay::HizmetYil, "2015"}});
  sgkSatiri(g, {{Detay::Isaret, "1"}, {Detay::KurumKodu, "12"}, {Detay::BelgeTuru, "07"}, {Detay::No, "101"},
                {Detay::TcKimlikNo, "11111111110"}, {Detay::Adi, "Zeki"}, {Detay::Soyadi, "Kaya"}, {Detay::Pek, "1234,50"},
                {Detay::SgkGun, "30"}, {Detay::EksikGun, "0"}, {Detay::GvMatrahi, "0"}, {Detay::GelirVergisi, "0"},
                {Detay::Agi, "0"}, {Detay::CalisanTuru, "Öğrenci"}, {Detay::MeslekKodu, "9901.02"},
                {Detay::KanunNo, "00000"}, {Detay::HizmetAy, "12"}, {Detay::HizmetYil, "2015"}});
}

TEST_F(BirlesikBeyannameTest, XmlVeTxtAltinDosyalar) {
  ikiSatir(detay);
  Module_Ortak::BeyannameBilgileri b;
  b.VergiDairesiKodu = QStringLiteral("006252");
  b.DonemTipiMetni = QStringLiteral("aylik");
  b.BeyannameKodu = QStringLiteral("MUHSGK");
  b.SonrakiAyBeyanVar = 2;
  b.VergiSorumlusuMetni = QStringLiteral("kendisi");
  b.EbynVersiyonNo = QStringLiteral("8");
  b.Kisiler[0].TC_KIMLIK_NO = QStringLiteral("22222222220");
  b.Kisiler[0].SOYADI = QStringLiteral("OKUL");
  b.Kisiler[1] = b.Kisiler[0];
  b.Toplamlar[1] = {1, tl("1.000,00"), tl("850,00"), tl("127,50"), Para(), tl("12,00"), tl("1.000,00"), tl("7,59"), Para()};
  b.Toplamlar[0] = b.Toplamlar[1];
  BirlesikYaziBilgileri m;
  m.yil = 2016;
  m.ay = 1;
  m.belgeMahiyeti = 1;
  m.baslangic = QDate(2015, 12, 15);
  m.bitis = QDate(2016, 1, 14);
  m.beyannameDonemi = true;
  m.programYolu = klasor();
  const QByteArray xml = BirlesikXmlOlustur(detay, b, m);
  EXPECT_TRUE(altinDosyaylaAyni(xml, QStringLiteral("MUHSGK_birlesik.xml")));
  QXmlStreamReader x(mvx::text::decodeCp1254(xml));
  QStringList gvMuaf, asgari;
  while (!x.atEnd())
    if (x.readNext() == QXmlStreamReader::StartElement) {
      if (x.name() == QStringLiteral("gvMuafMi")) gvMuaf << x.readElementText();
      if (x.name() == QStringLiteral("asgariUcretli")) asgari << x.readElementText();
    }
  EXPECT_FALSE(x.hasError());
  EXPECT_EQ(gvMuaf, (QStringList{"2", "1"})) << "students are exempt";
  EXPECT_EQ(asgari, (QStringList{"1"}));
  EXPECT_TRUE(xml.contains("\t\t\t\t<yil>2015</yil>\r\n\t\t\t\t<ay>12</ay>")) << "from the start date";

  EXPECT_EQ(BirlesikTxtYolu(m), klasor() + QStringLiteral("/EBYANNAME_EXCEL_12.TXT"));
  const QByteArray txt = BirlesikTxtOlustur(detay, b, m);
  EXPECT_TRUE(altinDosyaylaAyni(txt, QStringLiteral("EBYANNAME_EXCEL_birlesik.TXT")));
  const QStringList satirlar = mvx::text::decodeCp1254(txt).split(QStringLiteral("\r\n"));
  ASSERT_EQ(satirlar.size(), 3);
  EXPECT_EQ(satirlar[0].split(u'\t').size(), 33);
  EXPECT_EQ(satirlar[1].split(u'\t').mid(3, 5), (QStringList{"  ", "  ", "       ", "   ", "   "}));
  EXPECT_EQ(satirlar[1].split(u'\t')[28], u"Evet");
}

}  // namespace birlesikbeyanname_testleri
