// The shared database SABIT.MDB: the template built from an empty file, an older layout brought
// to the current one, repeatability, and failures that leave the database as it was.

#include "common/durum/Durum.h"
#include "common/VeritabaniAc.h"
#include "platform/db/Database.h"
#include "platform/db/Schema.h"
#include "schema/SabitDb.h"
#include "schema/VeriKontrolu.h"
#include "common/NumaraKusagi.h"
#include "support/DbDump.h"
#include "support/Fikstur.h"
#include "support/ProgramFixture.h"
#include <QRegularExpression>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <gtest/gtest.h>
#include "VeritabaniDokumu.h"
#include "support/TestDonemi.h"

namespace s2test {

using mvx::db::Database;

QString VeritabaniDokumu(const Database& db, const QStringList& yalniz) {
  return mvx::test::veritabaniDokumu(db, yalniz, false);
}

QStringList Sutunlar(const Database& db, const QString& tablo) {
  QStringList s;
  if (const auto t = mvx::db::readTable(db, tablo))
    for (const auto& c : t->columns) s << c.name;
  return s;
}

QVariant Deger(const Database& db, const QString& sql, const mvx::db::Params& p = {}) {
  return db.lookup(sql, p);
}

}  // namespace s2test

namespace {

using namespace s2test;
using mvx::db::Database;
using mvx::db::OpenMode;

// The program folder of the fixture, with the template SABIT.MDX built from an empty file the way
// the template builder does it.
class SabitDbTest : public mvx::test::ProgramFixture {
 protected:
  void SetUp() override {
    sema_.reset();
    ProgramFixture::SetUp();
    // The template is the program folder's only: no installed one is searched.
    genelmodule::SablonKlasorleriniAyarla(QStringList{klasor()});  // the test folder stands for the installation
    sablon_ = Database::open(QStringLiteral("s2_sablon"), yol(QStringLiteral("SABIT.MDX")), OpenMode::Create);
    {
      // The check's steps are called here outside the data check that declares them: schema work.
      const Numaralama::YazmaTuru sema(sablon_, Numaralama::Birim::Sema);
      Sema::KontrolBaglami k = baglam(sablon_, /*ilkKurulum=*/true);
      Sema::SabitDbTemelTablolar(sablon_);
      Sema::SabitDbKontrol(k);
      ASSERT_TRUE(k.rapor.isEmpty()) << k.rapor.join(u'\n').toStdString();
      sablonIcraYeni_ = *k.icraDaireleriYeni;
    }
    Database::close(QStringLiteral("s2_sablon"));
    sema_.emplace(db(), Numaralama::Birim::Sema);
  }

  void TearDown() override {
    sema_.reset();
    genelmodule::SablonKlasorleriniAyarla(std::nullopt);
    ProgramFixture::TearDown();
  }

  Sema::KontrolBaglami baglam(const Database& db, bool ilkKurulum = false) {
    Sema::KontrolBaglami k;
    k.db = k.sabitDb = db;
    k.dosya = db.filePath();
    k.ilkKurulum = ilkKurulum;
    k.programYolu = ilkKurulum ? QString() : klasor();
    return k;
  }

  // Runs the shared-database check on SABIT.MDB of the program folder; returns its report.
  QStringList kontrol() {
    Sema::KontrolBaglami k = baglam(db());
    Sema::SabitDbKontrol(k);
    icraYeni_ = *k.icraDaireleriYeni;
    return k.rapor;
  }
  bool icraYeni_ = false;  // the last check made the enforcement offices' index
  // The tests call the check's steps on the program folder's shared database one by one, outside
  // the data check that declares them: schema work under way on it.
  std::optional<Numaralama::YazmaTuru> sema_;

  // The template itself, reopened read-only.
  Database sablon() {
    return Database::open(QStringLiteral("s2_sablon"), yol(QStringLiteral("SABIT.MDX")), OpenMode::ReadOnly);
  }

  static Database db() { return durum().SabitDb; }

  // A shared database of an older program: the tables of its time, with rows, and none of the
  // later columns and tables.
  void eskiDuzen() {
    const Database d = db();
    Sema::SabitDbTemelTablolar(d);
    d.executeScript(QStringLiteral(
        "INSERT INTO GorevTanimlari (GorevGrubu, GorevSiraNo, GorevKodu, GorevTanimi)"
        " VALUES (1, 1, 'ÖĞRETMEN', 'ÖĞRETMEN'), (1, 2, 'MÜDÜR', 'MÜDÜR');"
        "DROP TABLE DisketKayitDesenleri;"
        "CREATE TABLE DisketKayitDesenleri (Dsc_Kodu LONG, Dsc_Kurus_Isareti YESNO);"
        "INSERT INTO DisketKayitDesenleri VALUES (1, -1), (2, 0), (3, NULL), (4, 1);"
        "CREATE TABLE Sendika_Bilgileri (SendikaAdi TEXT(50) COLLATE TR);"
        "INSERT INTO Sendika_Bilgileri VALUES ('EĞİTİM-BİR-SEN');"
        "CREATE TABLE PersonelTurleri (PersonelTuru BYTE, PersonelTuruSigortaliTuru BYTE);"
        "INSERT INTO PersonelTurleri VALUES (0, 1);"
        "CREATE TABLE SGK_BelgeTurleri (PersonelTuru BYTE, Tanimi TEXT(50) COLLATE TR);"
        "CREATE TABLE EczaneTanimlari (EczaneKodu TEXT(10) COLLATE TR);"
        "CREATE TABLE BEYANNAME_SABIT (VERGI_DAIRESI_KODU TEXT(6) COLLATE TR, DONEM_TIPI BYTE);"
        "INSERT INTO BEYANNAME_SABIT VALUES ('006250', 1);"));
  }

  Database sablon_;
  bool sablonIcraYeni_ = false;
};

// ---- template ------------------------------------------------------------------------------------

TEST_F(SabitDbTest, SablonGuncelDuzendeVeBelirtilenVarsayilanlarlaOlusur) {
  const Database s = sablon();
  EXPECT_TRUE(sablonIcraYeni_) << "the enforcement-office index is new in the template";

  struct Beklenen {
    const char* tablo;
    QStringList sutunlar;
  };
  const Beklenen tablolar[] = {
      {"GorevTanimlari",
       {"GorevGrubu", "GorevSiraNo", "GorevKodu", "GorevTanimi", "MaliyeKodu", "OyakKesintiOrani",
        "IsGucluguZammiPuani", "TemindeGuclukZammiPuani", "IsRiskiZammiPuani", "MaliSorumlulukZammiPuani",
        "SozlesmeliPersonelPuani", "UcretGostergesi666", "TazminatGostergesi666", "SozlesmeliPersonelTutari",
        "EkOdemeGostergesi"}},
      {"Kullanici", {"kullanici_adi", "kullanicisifre", "SifreOzeti", "SifreTuzu"}},
      {"CalismaTakvimi", {"Takvim_DersYili", "Takvim_Gun", "Takvim_Tatil"}},
      {"PersonelTurleri", {"Kodu", "Tanimi", "KanunNo", "BelgeTuru", "GorevKodu", "SigortaKolu"}},
      {"BES_Sirketleri",
       {"Kodu", "Adi", "VergiKimlikNo", "BankaIbanNo", "HesapKodu", "EkonomikKodu1", "EkonomikKodu2",
        "EkonomikKodu3", "EkonomikKodu4"}},
      {"BEYANNAME_SABIT",
       {"VERGI_DAIRESI_KODU", "DONEM_TIPI", "BEYANNAME_KODU", "SUBE_NO", "SGK_SICIL_NO", "SONRAKI_AY_BEYAN_VAR",
        "VERGI_SORUMLUSU_KIM", "TAHAKKUK_NEDENI", "DATA_YOLU", "EBYN_VERSIYON_NO", "NACE_FAALIYET_KODU"}},
      {"BEYANNAME_MUKELLEF",
       {"TURU", "TC_KIMLIK_NO", "VERGI_SICIL_NO", "TICARET_SICIL_NO", "ADI", "SOYADI", "EPOSTA_ADRESI",
        "TELEFON_ALAN_KODU", "TELEFON_NO"}},
      {"Icra_Daireleri", {"Daire_Adi", "Daire_Kodu", "Iban_No", "Vergi_No", "Vergi_Dairesi"}},
      {"DisketKayitDesenleri",
       {"Dsc_BankaNo", "Dsc_Kurum_Kaydi", "Dsc_KurumFormati", "Dsc_PersonelFormati", "Dsc_GenelFormatBilgileri",
        "Dsc_SonucFormati", "Dsc_Sonuc_Kaydi", "Dsc_KurusIsareti", "Dsc_KurumFormati2"}},
      {"Bankalar", {"BankaKodu", "BankaAdi", "BankaDisketDosyaAdi"}},
      {"BankaSubeleri",
       {"BankaSiraNo", "BankaKodu", "BankaAdi", "BankaSubesi", "BankaSubeKodu", "BankaEmailAdresi",
        "BankaSaymanlikSubeKodu"}},
      {"Sendika_Bilgileri",
       {"Sendika_Kodu", "Sendika_Adi", "Sendika_No", "Adres1", "Adres2", "Banka_Hesap_No", "Banka_Subesi",
        "Sendika_DaireKodu", "SendikaEmailAdresi", "Kesinti_Tipi", "Sendika_Orani", "Sendika_Tutari",
        "SendikaYardimi", "BarajUstu"}},
      {"Okullar", {"OkulNo", "OkulAdi", "GorevGrubu", "OkulMebsisNo", "OkulEmailAdresi", "TolvekNetSifre", "OkulKimligi"}},
  };
  for (const Beklenen& b : tablolar)
    EXPECT_EQ(Sutunlar(s, QString::fromLatin1(b.tablo)), b.sutunlar) << b.tablo;
  for (const char* tablo : {"CSGB_IsKollari", "SGK_GorevKodlari", "SGK_SigortaKollari", "ISKUR_MeslekKodlari",
                            "SGK_BelgeTurleri", "PersonelTurleri", "BES_Sirketleri", "Icra_Daireleri"})
    EXPECT_TRUE(mvx::db::indexExists(s, QString::fromLatin1(tablo), QStringLiteral("INX"))) << tablo;
  EXPECT_TRUE(mvx::db::tableExists(s, QStringLiteral("Ekders_Tanimlari")));

  // Pension companies, as listed.
  struct Bes {
    int kodu;
    const char* adi;
    const char* vkn;
    const char* iban;
  };
  const Bes besler[] = {
      {14, "Groupama Emeklilik A.Ş.", "1440057715", "TR840006701000000050251570"},
      {5, "Bereket Emeklilik ve Hayat A.Ş.", "910513746", "TR830021000000001761200002"},
      {4, "Anadolu Hayat Emeklilik A.Ş.", "680064936", "TR980006400000111110163536"},
      {8, "Avivasa Emeklilik ve Hayat A.Ş.", "3060050656", "TR930004601231888000085423"},
      {9, "Axa Hayat ve Emeklilik A.Ş.", "920000019", "TR190001200945400011000011"},
      {12, "Fiba Emeklilik ve Hayat A.Ş.", "3960599523", "TR270010300000000010068247"},
      {16, "MetLife Emeklilik ve Hayat A.Ş.", "85400069029", "TR650006400000112230648184"},
      {11, "Cigna Finans Emeklilik ve Hayat A.Ş.", "3880583115", "TR370011100000000068654114"},
      {10, "BNP Paribas Cardif Emeklilik A.Ş.", "3060067283", "TR870003200000000051084472"},
      {13, "Garanti Emeklilik ve Hayat A.Ş.", "80067509", "TR120006200038100006257040"},
      {1, "Halk Hayat Emeklilik A.Ş.", "1780118867", "TR430001200130500011000069"},
      {15, "Katılım Emeklilik ve Hayat A.Ş.", "5280641047", "TR360020500000879305700023"},
      {6, "NN Hayat ve Emeklilik A.Ş.", "6490334450", "TR880009900341963600100034"},
      {2, "Vakıf Emeklilik A.Ş.", "4340051452", "TR840001500158007305331785"},
      {3, "Ziraat Hayat ve Emeklilik A.Ş.", "9980712073", "TR750001000606000066667374"},
      {7, "Allianz Yaşam ve Emeklilik A.Ş.", "4560007243", "TR670006701000000065385622"},
  };
  int i = 0;
  for (auto c = s.query(QStringLiteral("SELECT Kodu, Adi, VergiKimlikNo, BankaIbanNo, HesapKodu, EkonomikKodu1, "
                                       "EkonomikKodu2, EkonomikKodu3, EkonomikKodu4 FROM BES_Sirketleri ORDER BY rowid"));
       c.next(); ++i) {
    ASSERT_LT(i, 16);
    const Bes& b = besler[i];
    EXPECT_EQ(c.value(0).toInt(), b.kodu);
    EXPECT_EQ(c.value(1).toString(), QString::fromUtf8(b.adi));
    EXPECT_EQ(c.value(2).toString(), QString::fromUtf8(b.vkn));
    EXPECT_EQ(c.value(3).toString(), QString::fromUtf8(b.iban));
    EXPECT_EQ(c.value(4).toString(), u"361");
    EXPECT_EQ(c.value(5).toInt(), 98);
    EXPECT_EQ(c.value(6).toInt(), 2);
    EXPECT_EQ(c.value(7).toInt(), b.kodu);
    EXPECT_EQ(c.value(8).toInt(), 0);
  }
  EXPECT_EQ(i, 16);

  // Reference codes: 11 service classes, 22 reasons, one health institution, one branch.
  struct Grup {
    const char* ad;
    int sayi;
    int kod;
    const char* ornek;
  };
  for (const Grup& g : {Grup{"Sınıflar", 11, 11, "Öğretim Elemanları Hizm."}, Grup{"Ayrılma", 22, 83, "6 Yıl. Sicil N. Derece Ter."},
                        Grup{"Sağlık Kur", 1, 1, "Sağlık Kurumu 1"}, Grup{"Branş", 1, 1, "Branş"}}) {
    const QString ad = QString::fromUtf8(g.ad);
    EXPECT_EQ(Deger(s, QStringLiteral("SELECT COUNT(*) FROM Tanimlamalar WHERE T_Tanim_Grup = ?"), {ad}).toInt(), g.sayi)
        << g.ad;
    EXPECT_EQ(Deger(s, QStringLiteral("SELECT T_Tanim_Aciklama FROM Tanimlamalar WHERE T_Tanim_Grup = ? AND T_Tanim_Kod = ?"),
                    {ad, g.kod})
                  .toString(),
              QString::fromUtf8(g.ornek));
  }
  EXPECT_EQ(Deger(s, QStringLiteral("SELECT typeof(T_Tanim_Kod) FROM Tanimlamalar LIMIT 1")).toString(), u"integer");

  // Provinces by their codes; the business lines of the current regulation (no code 28).
  EXPECT_EQ(Deger(s, QStringLiteral("SELECT COUNT(*) FROM Qoz_Il_Tablo")).toInt(), 81);
  EXPECT_EQ(Deger(s, QStringLiteral("SELECT Qoz_Il_Adi FROM Qoz_Il_Tablo WHERE Qoz_Il_Kodu = 34")).toString(), u"İSTANBUL");
  EXPECT_EQ(Deger(s, QStringLiteral("SELECT COUNT(*) FROM CSGB_IsKollari")).toInt(), 20);
  EXPECT_FALSE(Sema::CsgbIsKoluVarMi(s));
  EXPECT_EQ(Deger(s, QStringLiteral("SELECT COUNT(*) FROM Kullanici")).toInt(), 0) << "no built-in password row";

  // The default banks by their EFT codes, the Ziraat bank under 1, no file names; no layout ships.
  QStringList bankalar;
  for (auto c = s.query(QStringLiteral("SELECT BankaKodu, BankaAdi, BankaDisketDosyaAdi FROM Bankalar ORDER BY BankaKodu"));
       c.next();)
    bankalar << QStringLiteral("%1 %2 [%3]").arg(c.value(0).toInt()).arg(c.value(1).toString(), c.value(2).toString());
  EXPECT_EQ(bankalar, (QStringList{"1 ZİRAAT BANKASI []", "12 HALK BANKASI []", "15 VAKIFLAR BANKASI []",
                                   "32 TÜRK EKONOMİ BANKASI []", "46 AKBANK []", "62 GARANTİ BBVA []",
                                   "64 İŞ BANKASI []", "67 YAPI KREDİ BANKASI []"}));
  EXPECT_EQ(Deger(s, QStringLiteral("SELECT COUNT(*) FROM DisketKayitDesenleri")).toInt(), 0);
  for (const auto& [tablo, index] : {std::pair{"Bankalar", "BankaSira"}, std::pair{"BankaSubeleri", "BankaSira"},
                                     std::pair{"DisketKayitDesenleri", "BankaNo"}}) {
    const auto t = mvx::db::readTable(s, QString::fromLatin1(tablo));
    ASSERT_TRUE(t && t->index(QString::fromLatin1(index))) << tablo;
    EXPECT_TRUE(t->index(QString::fromLatin1(index))->unique) << tablo;
  }
}

// ---- upgrade of an older layout -----------------------------------------------------------------

TEST_F(SabitDbTest, EskiDuzenGuncelDuzeneGelirVeVerisiniKorur) {
  eskiDuzen();
  const QStringList rapor = kontrol();
  ASSERT_TRUE(rapor.isEmpty()) << rapor.join(u'\n').toStdString();
  const Database d = db();

  // Layout: the same columns as the template, for the tables both have.
  const Database s = sablon();
  for (const char* tablo : {"GorevTanimlari", "PersonelTurleri", "SGK_BelgeTurleri", "BES_Sirketleri",
                            "BEYANNAME_MUKELLEF", "CalismaTakvimi", "Icra_Daireleri", "Okullar", "ListeBilgileri"})
    EXPECT_EQ(Sutunlar(d, QString::fromLatin1(tablo)), Sutunlar(s, QString::fromLatin1(tablo))) << tablo;

  // Rows kept; the new columns empty.
  EXPECT_EQ(Deger(d, QStringLiteral("SELECT COUNT(*) FROM GorevTanimlari WHERE EkOdemeGostergesi IS NULL")).toInt(), 2);
  // The old kuruş mark: True gives 0, False and Null give 1; the old column stays.
  QList<int> isaretler;
  for (auto c = d.query(QStringLiteral("SELECT Dsc_KurusIsareti FROM DisketKayitDesenleri ORDER BY Dsc_Kodu")); c.next();)
    isaretler << c.value(0).toInt();
  EXPECT_EQ(isaretler, (QList<int>{0, 1, 1, 0}));
  EXPECT_TRUE(mvx::db::columnExists(d, QStringLiteral("DisketKayitDesenleri"), QStringLiteral("Dsc_Kurus_Isareti")));
  // Old-layout tables dropped (or made anew), the business lines from the template.
  EXPECT_FALSE(mvx::db::tableExists(d, QStringLiteral("EczaneTanimlari")));
  EXPECT_FALSE(mvx::db::columnExists(d, QStringLiteral("PersonelTurleri"), QStringLiteral("PersonelTuruSigortaliTuru")));
  EXPECT_EQ(Deger(d, QStringLiteral("SELECT COUNT(*) FROM CSGB_IsKollari")).toInt(), 20);
  // Declaration constants: version 8 and the NACE code, set once on the existing row.
  EXPECT_EQ(Deger(d, QStringLiteral("SELECT EBYN_VERSIYON_NO || '/' || NACE_FAALIYET_KODU FROM BEYANNAME_SABIT")).toString(),
            u"8/841211");
  EXPECT_EQ(Deger(d, QStringLiteral("SELECT COUNT(*) FROM BES_Sirketleri")).toInt(), 16);
  EXPECT_EQ(Deger(d, QStringLiteral("SELECT SendikaAdi FROM Sendika_Bilgileri")).toString(), u"EĞİTİM-BİR-SEN");
  EXPECT_TRUE(icraYeni_);
  // The first backup was made before the business-code tables.
  EXPECT_TRUE(QFileInfo(yol(QStringLiteral("VERSIYON_YEDEK/VERSIYON_3_7_0"))).isDir());
}

// The bank tables as older checks left them: a branch table with the treasury code only, a layout
// table with the amount form and the second institution format only, no bank table.
TEST_F(SabitDbTest, EskiBankaTablolariTemelDuzenlerineTamamlanir) {
  const Database d = db();
  Sema::SabitDbTemelTablolar(d);
  d.executeScript(QStringLiteral(
      "DROP TABLE Bankalar; DROP TABLE BankaSubeleri; DROP TABLE DisketKayitDesenleri;"
      "CREATE TABLE BankaSubeleri (BankaSaymanlikSubeKodu TEXT(12) COLLATE TR);"
      "INSERT INTO BankaSubeleri VALUES ('SAY1');"
      "CREATE TABLE DisketKayitDesenleri (Dsc_KurusIsareti BYTE, Dsc_KurumFormati2 MEMO TEXT COLLATE TR);"));
  const QStringList rapor = kontrol();
  ASSERT_TRUE(rapor.isEmpty()) << rapor.join(u'\n').toStdString();
  const Database s = sablon();
  for (const char* tablo : {"Bankalar", "BankaSubeleri", "DisketKayitDesenleri"}) {
    QStringList beklenen = Sutunlar(s, QString::fromLatin1(tablo)), olan = Sutunlar(d, QString::fromLatin1(tablo));
    beklenen.sort();
    olan.sort();
    EXPECT_EQ(olan, beklenen) << tablo;
  }
  EXPECT_EQ(Deger(d, QStringLiteral("SELECT BankaSaymanlikSubeKodu FROM BankaSubeleri")).toString(), u"SAY1");
  EXPECT_TRUE(mvx::db::indexExists(d, QStringLiteral("BankaSubeleri"), QStringLiteral("BankaSira")));
  EXPECT_TRUE(mvx::db::indexExists(d, QStringLiteral("DisketKayitDesenleri"), QStringLiteral("BankaNo")));
}

// A bank table whose codes repeat keeps its rows and goes without its key; the check says so.
TEST_F(SabitDbTest, TekrarlananBankaKodlariylaAnahtarKurulmazNotDusulur) {
  const Database d = db();
  Sema::SabitDbTemelTablolar(d);
  d.executeScript(QStringLiteral("DROP TABLE Bankalar; CREATE TABLE Bankalar (BankaKodu SHORT);"
                                 "INSERT INTO Bankalar VALUES (5), (5), (NULL), (NULL);"));
  Sema::KontrolBaglami k = baglam(d);
  Sema::SabitDbKontrol(k);
  EXPECT_TRUE(k.rapor.isEmpty()) << k.rapor.join(u'\n').toStdString();
  EXPECT_FALSE(mvx::db::indexExists(d, QStringLiteral("Bankalar"), QStringLiteral("BankaSira")));
  ASSERT_EQ(k.notlar.size(), 1);
  EXPECT_TRUE(k.notlar.first().contains(u"Bankalar")) << k.notlar.first().toStdString();
  EXPECT_EQ(Deger(d, QStringLiteral("SELECT COUNT(*) FROM Bankalar")).toInt(), 4);
}

namespace {
// A layout item of `boy` (9 or 10) characters: code, ordinal, width, fill, direction.
QString oge(const char* kod, int sira, int genislik, QChar dolgu, char yon, int boy = 9) {
  return QString::fromLatin1(kod).leftJustified(3, u' ') + QStringLiteral("%1").arg(sira, 2, 10, QLatin1Char('0')) +
         QStringLiteral("%1").arg(genislik, boy - 7, 10, QLatin1Char('0')) + dolgu + QLatin1Char(yon);
}
QString ogeler(int adet, int boy) {
  const char* kodlar[] = {"P1", "P2", "P5", "P6", "P10", "P9", "P4", "P3", "P7", "P8", "P11", "P12", "P13"};
  QString f;
  for (int i = 0; i < adet; ++i) f += oge(kodlar[i % 13], i + 1, 10 + i, i % 2 ? u'0' : u' ', i % 2 ? '1' : '0', boy);
  return f;
}
}  // namespace

TEST_F(SabitDbTest, BirinciBankaninDokuzKarakterliPersonelOgeleriOnaGenisler) {
  const Database d = db();
  ASSERT_TRUE(kontrol().isEmpty());
  const auto yaz = [&](int banka, const QString& f) {
    d.execute(QStringLiteral("DELETE FROM DisketKayitDesenleri WHERE Dsc_BankaNo = ?"), {banka});
    d.execute(QStringLiteral("INSERT INTO DisketKayitDesenleri (Dsc_BankaNo, Dsc_PersonelFormati) VALUES (?, ?)"),
              {banka, f});
  };
  const auto oku = [&](int banka) {
    return Deger(d, QStringLiteral("SELECT Dsc_PersonelFormati FROM DisketKayitDesenleri WHERE Dsc_BankaNo = ?"), {banka})
        .toString();
  };
  struct Hal {
    int adet, boy;     // as stored
    int beklenenBoy;   // after the check
  };
  // 13 items of 9 (117 characters) become 130; 10 items of 9 (90 characters, once passed over) 100;
  // 18 items of 10 (180 characters, also 20 x 9) and 9 items of 10 (90) stay.
  for (const Hal& t : {Hal{13, 9, 10}, Hal{10, 9, 10}, Hal{18, 10, 10}, Hal{9, 10, 10}}) {
    yaz(1, ogeler(t.adet, t.boy));
    yaz(2, ogeler(t.adet, 9));
    ASSERT_TRUE(kontrol().isEmpty());
    EXPECT_EQ(oku(1), ogeler(t.adet, t.beklenenBoy)) << t.adet << "x" << t.boy;
    EXPECT_EQ(oku(2), ogeler(t.adet, 9)) << "another bank keeps its 9-character items";
    ASSERT_TRUE(kontrol().isEmpty());
    EXPECT_EQ(oku(1), ogeler(t.adet, t.beklenenBoy)) << "a second check changes nothing";
  }
  // One item spelled out: P1, ordinal 01, width 12, blank fill, left.
  EXPECT_EQ(Sema::OnKarakterliOgelere(QStringLiteral("P1 0112 0")), u"P1 01012 0");
  EXPECT_EQ(Sema::OnKarakterliOgelere(QStringLiteral(" ")), u" ");
}

TEST_F(SabitDbTest, IkinciKontrolHicbirSeyiDegistirmez) {
  eskiDuzen();
  ASSERT_TRUE(kontrol().isEmpty());
  // A value the user chose after the conversion stays.
  db().execute(QStringLiteral("UPDATE DisketKayitDesenleri SET Dsc_KurusIsareti = 1 WHERE Dsc_Kodu = 1"));
  const QString once = VeritabaniDokumu(db());
  const QStringList rapor = kontrol();
  EXPECT_TRUE(rapor.isEmpty()) << rapor.join(u'\n').toStdString();
  EXPECT_EQ(VeritabaniDokumu(db()), once);
  EXPECT_FALSE(icraYeni_) << "the index exists: no payroll database seeds the offices";
}

TEST_F(SabitDbTest, KurumlarinWebSifresiBosaltilir) {
  eskiDuzen();
  ASSERT_TRUE(kontrol().isEmpty());
  db().execute(QStringLiteral("INSERT INTO Okullar (OkulNo, OkulAdi, TolvekNetSifre) VALUES (41, 'X', 'gizli123')"));
  ASSERT_TRUE(kontrol().isEmpty());
  EXPECT_EQ(Deger(db(), QStringLiteral("SELECT TolvekNetSifre FROM Okullar WHERE OkulNo = 41")).toString(), u"");
}

// A list of institutions made before identities gets them from the check at login: every
// institution one of its own, kept by later checks; one added without an identity gets one at the
// next check, the others keep theirs.
TEST_F(SabitDbTest, KurumlarKimliginiVeriKontrolundeAlir) {
  eskiDuzen();
  db().execute(QStringLiteral("INSERT INTO Okullar (OkulNo, OkulAdi) VALUES (1, 'BİRİNCİ OKUL'), (2, 'İKİNCİ OKUL')"));
  ASSERT_FALSE(mvx::db::columnExists(db(), QStringLiteral("Okullar"), QStringLiteral("OkulKimligi")));
  ASSERT_TRUE(kontrol().isEmpty());
  const auto kimlikler = [] {
    QStringList l;
    for (mvx::db::Cursor c = db().query(QStringLiteral("SELECT OkulKimligi FROM Okullar ORDER BY OkulNo")); c.next();)
      l << c.value(0).toString();
    return l;
  };
  const QStringList ilk = kimlikler();
  ASSERT_EQ(ilk.size(), 2);
  for (const QString& k : ilk) EXPECT_TRUE(QRegularExpression(QStringLiteral("^[0-9A-F]{32}$")).match(k).hasMatch()) << k.toStdString();
  EXPECT_NE(ilk[0], ilk[1]);
  ASSERT_TRUE(kontrol().isEmpty());
  EXPECT_EQ(kimlikler(), ilk);
  db().execute(QStringLiteral("INSERT INTO Okullar (OkulNo, OkulAdi) VALUES (3, 'ÜÇÜNCÜ OKUL')"));
  ASSERT_TRUE(kontrol().isEmpty());
  const QStringList sonra = kimlikler();
  ASSERT_EQ(sonra.size(), 3);
  EXPECT_EQ(sonra.mid(0, 2), ilk);
  EXPECT_EQ(sonra[2].size(), 32);
  EXPECT_FALSE(ilk.contains(sonra[2]));
}

TEST_F(SabitDbTest, SablonIkinciKontroldenDegismedenCikar) {
  // The template, checked as a shared database of a program folder, is already current.
  const QString yeni = yol(QStringLiteral("SABIT.MDB"));
  Database::closeAll();
  QFile::remove(yeni);
  ASSERT_TRUE(QFile::copy(yol(QStringLiteral("SABIT.MDX")), yeni));
  mvx::test::testDonemi().SabitDb = Database::open(QStringLiteral("SabitDb"), yeni);
  sema_.emplace(db(), Numaralama::Birim::Sema);
  const QString once = VeritabaniDokumu(db());
  EXPECT_TRUE(kontrol().isEmpty());
  EXPECT_EQ(VeritabaniDokumu(db()), once);
}

// ---- failures -------------------------------------------------------------------------------------

// A step that fails halfway (here: a trigger refuses one of its writes) leaves its tables as they
// were; the check reports it and goes on with the next step.
struct YarimKalanAdim {
  const char* ad;
  const char* tetik;    // makes the step fail halfway (and keeps other steps off the tables)
  QStringList tablolar; // what must stay as it was
  const char* sorgu = nullptr;  // else: the rows of this query must stay (the table may gain columns)
};

QString SorguDokumu(const Database& db, const char* sql) {
  QStringList satirlar;
  for (auto c = db.query(QString::fromUtf8(sql)); c.next();) {
    QStringList alanlar;
    for (int i = 0; i < 3; ++i) alanlar << (c.value(i).isNull() ? QStringLiteral("<null>") : c.value(i).toString());
    satirlar << alanlar.join(u'|');
  }
  return satirlar.join(u'\n');
}

TEST_F(SabitDbTest, YarimKalanAdimVeritabaniniOlduguGibiBirakir) {
  const YarimKalanAdim durumlar[] = {
      {"kuruş işareti dönüşümü",
       "ALTER TABLE DisketKayitDesenleri ADD COLUMN Dsc_KurumFormati2 MEMO TEXT COLLATE TR;"
       "CREATE TRIGGER t BEFORE UPDATE ON DisketKayitDesenleri WHEN OLD.Dsc_Kodu = 3 "
       "BEGIN SELECT RAISE(ABORT, 'kilitli'); END",
       {},
       // The bank tables' step gives the table its other columns; the conversion's rows stay.
       "SELECT Dsc_Kodu, Dsc_Kurus_Isareti, typeof(Dsc_Kurus_Isareti) FROM DisketKayitDesenleri ORDER BY Dsc_Kodu"},
      {"BES varsayılanları",
       "CREATE TRIGGER t BEFORE INSERT ON BES_Sirketleri WHEN NEW.Kodu = 6 BEGIN SELECT RAISE(ABORT, 'kilitli'); END",
       {"BES_Sirketleri"}},
      {"beyanname sürümü",
       "CREATE TRIGGER t BEFORE UPDATE ON BEYANNAME_SABIT BEGIN SELECT RAISE(ABORT, 'kilitli'); END",
       {"BEYANNAME_SABIT", "BEYANNAME_MUKELLEF"}},
  };
  for (const YarimKalanAdim& c : durumlar) {
    SCOPED_TRACE(c.ad);
    TearDown();
    SetUp();
    eskiDuzen();
    const Database d = db();
    // The pension table exists (without its index) so that its trigger can be set beforehand.
    d.execute(QStringLiteral("CREATE TABLE BES_Sirketleri (Kodu SHORT)"));
    d.executeScript(QString::fromUtf8(c.tetik));
    const auto dokum = [&] { return c.sorgu ? SorguDokumu(d, c.sorgu) : VeritabaniDokumu(d, c.tablolar); };
    const QString once = dokum();

    const QStringList rapor = kontrol();
    ASSERT_FALSE(rapor.isEmpty());
    EXPECT_TRUE(rapor.join(u'\n').contains(u"kilitli")) << rapor.join(u'\n').toStdString();
    EXPECT_EQ(dokum(), once);
    if (c.sorgu) {
      EXPECT_FALSE(mvx::db::columnExists(d, QStringLiteral("DisketKayitDesenleri"), QStringLiteral("Dsc_KurusIsareti")));
    }
    // The other steps ran.
    EXPECT_TRUE(mvx::db::columnExists(d, QStringLiteral("GorevTanimlari"), QStringLiteral("EkOdemeGostergesi")));
    EXPECT_TRUE(mvx::db::indexExists(d, QStringLiteral("Icra_Daireleri"), QStringLiteral("INX")));
  }
}

TEST_F(SabitDbTest, SablonYokkenIsKoluAsamasiCalismazVeTekrarDenenir) {
  eskiDuzen();
  const QStringList eskiTablolar{QStringLiteral("PersonelTurleri"), QStringLiteral("SGK_BelgeTurleri"),
                                 QStringLiteral("EczaneTanimlari")};
  const QString once = VeritabaniDokumu(db(), eskiTablolar);
  ASSERT_TRUE(QFile::rename(yol(QStringLiteral("SABIT.MDX")), yol(QStringLiteral("SABIT.BAK"))));

  const QStringList rapor = kontrol();
  EXPECT_TRUE(rapor.join(u'\n').contains(u"SABIT.MDX")) << rapor.join(u'\n').toStdString();
  EXPECT_EQ(VeritabaniDokumu(db(), eskiTablolar), once);
  EXPECT_FALSE(mvx::db::tableExists(db(), QStringLiteral("CSGB_IsKollari")));

  // With the template back, the next check makes the stage.
  ASSERT_TRUE(QFile::rename(yol(QStringLiteral("SABIT.BAK")), yol(QStringLiteral("SABIT.MDX"))));
  EXPECT_TRUE(kontrol().isEmpty());
  EXPECT_EQ(Deger(db(), QStringLiteral("SELECT COUNT(*) FROM CSGB_IsKollari")).toInt(), 20);
}

// The check finds its template as the database opener does: an installed template serves a
// program folder that has none.
TEST_F(SabitDbTest, SablonProgramKlasorundeYoksaKuruluSablonKullanilir) {
  eskiDuzen();
  const QString kurulu = yol(QStringLiteral("kurulu"));
  ASSERT_TRUE(QDir().mkpath(kurulu));
  ASSERT_TRUE(QFile::rename(yol(QStringLiteral("SABIT.MDX")), kurulu + QStringLiteral("/sabit.mdx")));
  genelmodule::SablonKlasorleriniAyarla(QStringList{kurulu});
  EXPECT_TRUE(kontrol().isEmpty());
  EXPECT_EQ(Deger(db(), QStringLiteral("SELECT COUNT(*) FROM CSGB_IsKollari")).toInt(), 20);
}

// ---- single steps -----------------------------------------------------------------------------------

TEST_F(SabitDbTest, EkOdemeGostergesiYalniz2006GirisindeDoldurulur) {
  struct Durum2006 {
    const char* yil;
    int ay;
    QVariant beklenen;
  };
  for (const Durum2006& c : {Durum2006{"2006", 3, 4229.38}, Durum2006{"2006", 4, 4229.38},
                             Durum2006{"2006", 5, 950.0}, Durum2006{"2007", 3, QVariant()}}) {
    SCOPED_TRACE(std::string(c.yil) + "/" + std::to_string(c.ay));
    TearDown();
    SetUp();
    eskiDuzen();
    mvx::test::testDonemi().CalismaYili = QString::fromLatin1(c.yil);
    mvx::test::testDonemi().Ay = c.ay;
    ASSERT_TRUE(kontrol().isEmpty());
    const QVariant v = Deger(db(), QStringLiteral("SELECT EkOdemeGostergesi FROM GorevTanimlari LIMIT 1"));
    if (c.beklenen.isValid())
      EXPECT_NEAR(v.toDouble(), c.beklenen.toDouble(), 0.005);
    else
      EXPECT_TRUE(v.isNull());
  }
}

TEST_F(SabitDbTest, BesVarsayilanlariIkiKezYuklenirseOnAltiSatirKalir) {
  ASSERT_TRUE(kontrol().isEmpty());
  db().execute(QStringLiteral("INSERT INTO BES_Sirketleri (Kodu, Adi) VALUES (99, 'Kullanıcı Şirketi')"));
  Sema::BesSirketleriVarsayilan(db());
  Sema::BesSirketleriVarsayilan(db());
  EXPECT_EQ(Deger(db(), QStringLiteral("SELECT COUNT(*) FROM BES_Sirketleri")).toInt(), 16);
  EXPECT_FALSE(Deger(db(), QStringLiteral("SELECT 1 FROM BES_Sirketleri WHERE Kodu = 99")).isValid());
}

// The SGK code tables and the personnel kinds: an empty table receives the template's rows at the
// data check; a table with rows is the officer's and keeps them, whatever codes it holds (also
// without the codes an older check probed for: 37, 7, "2321.56").
TEST_F(SabitDbTest, BosKodTablosuSablondanDolarDoluOlanaDokunulmaz) {
  struct Tablo {
    const char* tablo;
    QVariant sablonKodu;
    QVariant kullaniciKodu;
  };
  const Tablo tablolar[] = {{"SGK_SigortaKollari", 37, 1},
                            {"SGK_GorevKodlari", 7, 1},
                            {"ISKUR_MeslekKodlari", QStringLiteral("2321.56"), QStringLiteral("1111.01")},
                            {"SGK_BelgeTurleri", 13, 99},
                            {"PersonelTurleri", 2, 12}};
  ASSERT_TRUE(kontrol().isEmpty());
  for (const Tablo& t : tablolar) {
    SCOPED_TRACE(t.tablo);
    const QString tablo = QString::fromLatin1(t.tablo);
    const QString ekle = QStringLiteral("INSERT INTO %1 (Kodu, Tanimi) VALUES (?, ?)").arg(tablo);
    const QString say = QStringLiteral("SELECT COUNT(*) FROM %1").arg(tablo);
    {
      const Database s2 = Database::open(QStringLiteral("s2_sablon_yaz"), yol(QStringLiteral("SABIT.MDX")));
      s2.execute(QStringLiteral("DELETE FROM %1").arg(tablo));
      s2.execute(ekle, {t.sablonKodu, QStringLiteral("şablonun")});
      Database::close(QStringLiteral("s2_sablon_yaz"));
    }

    // A table with the officer's rows (and none of the template's codes) is left alone.
    db().execute(QStringLiteral("DELETE FROM %1").arg(tablo));
    db().execute(ekle, {t.kullaniciKodu, QStringLiteral("kullanıcının")});
    ASSERT_TRUE(kontrol().isEmpty());
    EXPECT_EQ(Deger(db(), say).toInt(), 1);
    EXPECT_TRUE(Deger(db(), QStringLiteral("SELECT 1 FROM %1 WHERE Tanimi = 'kullanıcının'").arg(tablo)).isValid());

    // An empty table receives the template's rows.
    db().execute(QStringLiteral("DELETE FROM %1").arg(tablo));
    ASSERT_TRUE(kontrol().isEmpty());
    EXPECT_EQ(Deger(db(), say).toInt(), 1);
    EXPECT_TRUE(Deger(db(), QStringLiteral("SELECT 1 FROM %1 WHERE Tanimi = 'şablonun'").arg(tablo)).isValid());
  }
}

TEST_F(SabitDbTest, IcraDaireleriBordrodanBirKezAktarilir) {
  ASSERT_TRUE(kontrol().isEmpty());
  const Database b1 = durum().BordroDb;
  mvx::test::Fikstur(b1).executeScript(QStringLiteral(
      "CREATE TABLE Personel_Icra (Per_Sira_No LONG, Per_Icra_Dairesi TEXT(50) COLLATE TR, Per_Icra_DaiKod TEXT(20) COLLATE TR);"
      "INSERT INTO Personel_Icra VALUES (1, ' Ankara 1. İcra Dairesi ', ' A1 '), (2, 'ANKARA 1. İCRA DAİRESİ', 'B2'),"
      " (3, 'Ankara 1. İcra Dairesi', 'C3'), (4, '  ', 'X'), (5, NULL, 'Y'),"
      " (6, 'Bu Ad Otuz Beş Karakterden Daha Uzun Bir İcra Dairesi', 'Z'), (7, 'İzmir 2. İcra', '123456789'),"
      " (8, 'Bursa İcra', NULL);"));
  EXPECT_EQ(Sema::IcraDaireleriniAktar(b1, db()), 2);
  EXPECT_EQ(Deger(db(), QStringLiteral("SELECT Daire_Kodu FROM Icra_Daireleri WHERE Daire_Adi = 'Ankara 1. İcra Dairesi'"))
                .toString(),
            u"A1");

  // A second payroll database naming the same office adds nothing.
  const Database b2 = Database::open(QStringLiteral("s2_bordro2"), yol(QStringLiteral("b2.mdb")), OpenMode::Create);
  mvx::test::Fikstur(b2).executeScript(QStringLiteral(
      "CREATE TABLE Personel_Icra (Per_Icra_Dairesi TEXT(50) COLLATE TR, Per_Icra_DaiKod TEXT(20) COLLATE TR);"
      "INSERT INTO Personel_Icra VALUES ('Bursa İcra ', '9');"));
  EXPECT_EQ(Sema::IcraDaireleriniAktar(b2, db()), 0);
  EXPECT_EQ(Deger(db(), QStringLiteral("SELECT COUNT(*) FROM Icra_Daireleri")).toInt(), 2);

  // No garnishment table: nothing.
  const Database b3 = Database::open(QStringLiteral("s2_bordro3"), yol(QStringLiteral("b3.mdb")), OpenMode::Create);
  EXPECT_EQ(Sema::IcraDaireleriniAktar(b3, db()), 0);
}

}  // namespace
