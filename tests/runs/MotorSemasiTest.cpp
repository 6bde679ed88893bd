// The tables and columns a run reads: every one of them is on the list the month set-up checks
// (watched through the database's own authorizer while runs of every kind pay persons of every
// kind), and a database that lacks one is refused once, in Turkish, naming it, before anyone is
// calculated.

#include <sqlite3.h>

#include <QSet>
#include <gtest/gtest.h>

#include "HesapVerisi.h"
#include "engine/MotorSemasi.h"
#include "runs/FarkKurulumu.h"
#include "support/Fikstur.h"
#include "support/TestDonemi.h"

using namespace runstest;
using Hesaplama::HesapTuru;

namespace {

// (table, column) pairs a connection read, as the database reports them while it prepares.
struct Okunanlar {
  QSet<QString> ciftler;  // "table.column", lower case
  static int yetki(void* p, int kod, const char* a, const char* b, const char*, const char*) {
    if ((kod == SQLITE_READ || kod == SQLITE_UPDATE) && a && b && *b)
      static_cast<Okunanlar*>(p)->ciftler.insert(QStringLiteral("%1.%2").arg(QString::fromUtf8(a), QString::fromUtf8(b)).toLower());
    return SQLITE_OK;
  }
};

class MotorSemasiTest : public HesapTesti {
 protected:
  // A month with persons of every kind a run pays and what their calculation looks up.
  void kisilerVeAy() {
    memur(1, {{"Per_AileYardim", -1}, {"Per_Es_Durumu", 1}, {"Per_CocukSayisi_0_6", 1}, {"Per_Sendika_Adi", "SEN"},
              {"Per_Sendika_Orani", 10}});
    satir(bordro(), QStringLiteral("Akrabalar"),
          {{"Per_Sira", 1}, {"Per_Yakinligi", QStringLiteral("1-Çocuğu")}, {"Per_Dogum_Tar", "2022-05-01"}});
    satir(bordro(), QStringLiteral("Personel_Icra"),
          {{"Per_Sira_No", 1}, {"Per_Ay", kAy}, {"Per_secili", -1}, {"Per_Toplam_Tutar", 10000}, {"Per_KesilecekOran1", "1/4"}});
    satir(bordro(), QStringLiteral("Personel_Terfi_Bilgileri"), {{"Per_Sira_No", 1}});
    kisi(2, 10);
    kisi(3, 7, {{"Per_OgrenimDurumu", "Lise"}});
    kisi(4, 4, {{"Per_Gorev", "HEMŞİRE"}});
    kisi(5, 11);
    kisi(6, 8, {{"Per_Gorev", "HEMŞİRE"}});
    memur(7, {{"Per_Kadro_Durumu", "02-İşten Ayrılma"}, {"Per_Islem_Tarihi", "2026-03-20"}});
    bordro().execute(QStringLiteral("UPDATE Sabit_Bilgiler SET Sb_SozlesmeTutari4B = 40000, Sb_SozlesmeliGeciciGosterge2 = "
                                    "20000, Sb_CocukSayisiOtomatik = 1, Sb_Otomatik_Kidem_Terfisi = -1, "
                                    "Sb_Sozlesme_Tavani = 30000"));
    mvx::test::testDonemi().GorevGrubu = QStringLiteral("1");
    satir(sabit(), QStringLiteral("GorevTanimlari"),
          {{"GorevGrubu", 1}, {"GorevKodu", "HEMŞİRE"}, {"SozlesmeliPersonelPuani", 2}, {"SozlesmeliPersonelTutari", 30000}});
    satir(sabit(), QStringLiteral("SozlesmeYilOranlari"), {{"Sira", 1}, {"Baslangic", 0}, {"Bitis", 40}, {"Oran", 100}});
  }
};

TEST_F(MotorSemasiTest, EveryTableAndColumnARunReadsIsOnTheListTheMonthSetUpChecks) {
  kisilerVeAy();
  // A difference period set up beforehand (its set-up is no run).
  FarkMaas::KurulumIstegi kurulum;
  kurulum.farkNo = 2;
  kurulum.esasAy = kAy;
  kurulum.gun = 10;
  kurulum.katsayilar.maasKatsayisi = 1.25;
  kurulum.katsayilar.isGuclukKatsayisi = 0.4;
  kurulum.katsayilar.tabanAylikKatsayi = 0.5;
  kurulum.katsayilar.emekliKesenekPersonel = Para(16);
  kurulum.katsayilar.emekliKesenekDevlet = Para(20);
  FarkMaas::FarkHazirla(durum().donem, kurulum);

  Okunanlar bordroOkunan, sabitOkunan;
  sqlite3_set_authorizer(bordro().handle(), &Okunanlar::yetki, &bordroOkunan);
  sqlite3_set_authorizer(sabit().handle(), &Okunanlar::yetki, &sabitOkunan);
  mvx::liste::KayitliIlerleme ilerleme;
  const QList<int> herkes{1, 2, 3, 4, 5, 6, 7};
  MaasHesabi::HesapRaporu r = MaasHesabi::Hesapla(durum().donem, istek(HesapTuru::Normal, kAy, herkes), ilerleme);
  EXPECT_TRUE(r.red.isEmpty()) << r.red.toStdString();
  MaasHesabi::HesapIstegi kistel = istek(HesapTuru::Kistel, kAy, herkes);
  kistel.odenecekGun = 10;
  kistel.ayinGunu = 31;
  r = MaasHesabi::Hesapla(durum().donem, kistel, ilerleme);
  EXPECT_TRUE(r.red.isEmpty()) << r.red.toStdString();
  MaasHesabi::HesapIstegi fark = istek(HesapTuru::Fark, 14, herkes);
  fark.esasAy = kAy;
  fark.odenecekGun = 10;
  fark.ayinGunu = 30;
  r = MaasHesabi::Hesapla(durum().donem, fark, ilerleme);
  EXPECT_TRUE(r.red.isEmpty()) << r.red.toStdString();
  sqlite3_set_authorizer(bordro().handle(), nullptr, nullptr);
  sqlite3_set_authorizer(sabit().handle(), nullptr, nullptr);

  // Every table read is on the list; every column read, unless the table is also read whole (the
  // database then names all its columns, the list those read by name).
  QSet<QString> listede[2], butunSatir[2];
  for (const Hesaplama::MotorTablosu& t : Hesaplama::MotorTablolari()) {
    for (const QString& s : t.sutunlar) listede[t.sabitDb ? 1 : 0].insert(QStringLiteral("%1.%2").arg(t.tablo, s).toLower());
    if (t.butunSatir) butunSatir[t.sabitDb ? 1 : 0].insert(t.tablo.toLower());
  }
  // Columns a reader uses only when they are there (an older database works without them).
  const QSet<QString> secimli{QStringLiteral("akrabalar.okuladi"), QStringLiteral("personel_terfii.per_terfiikodu"),
                              QStringLiteral("personel_terfii.per_yil"),
                              QStringLiteral("sabit_gelir_vergisi_dilimleri.sb_key")};
  for (int i = 0; i < 2; ++i) {
    QStringList eksik;
    for (const QString& c : i == 0 ? bordroOkunan.ciftler : sabitOkunan.ciftler) {
      const QString tablo = c.section(u'.', 0, 0), sutun = c.section(u'.', 1);
      if (tablo.startsWith(QLatin1String("sqlite_")) || tablo.startsWith(QLatin1String("mvx_")) ||
          tablo.startsWith(QLatin1String("pragma_")) || sutun == QLatin1String("rowid") || secimli.contains(c))
        continue;
      if (listede[i].contains(c)) continue;
      if (butunSatir[i].contains(tablo)) continue;
      eksik << c;
    }
    eksik.sort();
    EXPECT_TRUE(eksik.isEmpty()) << (i == 0 ? "BORDRO: " : "SABIT: ") << eksik.join(QStringLiteral("\n")).toStdString();
  }
}

// A damaged database: the run is refused once, naming in Turkish every table and column it lacks,
// and nobody is calculated or written.
struct Hasar {
  const char* ad;
  const char* sql;    // run on the payroll (or, with sabitDb, the shared) database
  bool sabitDb;
  const char* satir;  // the line of the refusal that names it
};

class HasarliVeritabani : public MotorSemasiTest, public ::testing::WithParamInterface<Hasar> {};

TEST_P(HasarliVeritabani, IsRefusedOnceNamingWhatItLacks) {
  const Hasar& h = GetParam();
  memur(1);
  memur(2);
  eskiSonuc(1, kAy, "1");
  mvx::test::Fikstur(h.sabitDb ? sabit() : bordro()).executeScript(QString::fromUtf8(h.sql));
  mvx::liste::KayitliIlerleme ilerleme;
  const MaasHesabi::HesapRaporu r = MaasHesabi::Hesapla(durum().donem, istek(HesapTuru::Normal, kAy, {1, 2}), ilerleme);
  EXPECT_EQ(r.red, QStringLiteral("Veritabanında maaş hesabının okuduğu tablo ve sütunlar eksik; hesap yapılamaz. "
                                  "Eksikler:\n%1\nVeritabanını yedekten geri yükleyiniz ya da sistem yetkilinize "
                                  "başvurunuz.")
                       .arg(QString::fromUtf8(h.satir)));
  EXPECT_EQ(r.islenen, 0);
  EXPECT_TRUE(r.hatalar.isEmpty());
  EXPECT_EQ(net(1, kAy), tl("1"));
  EXPECT_EQ(net(2, kAy), std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(
    Hasarlar, HasarliVeritabani,
    ::testing::Values(
        Hasar{"MaasKatsayisi", "ALTER TABLE Sabit_Bilgiler DROP COLUMN Sb_Maas_Katsayisi", false,
              "  BORDRO.MDB: Sabit_Bilgiler tablosunda Sb_Maas_Katsayisi sütunu yok."},
        Hasar{"IkiSutun", "ALTER TABLE Personel_Genel DROP COLUMN Per_Derece; ALTER TABLE Personel_Genel DROP COLUMN "
                          "Per_Kademe",
              false, "  BORDRO.MDB: Personel_Genel tablosunda Per_Derece, Per_Kademe sütunları yok."},
        Hasar{"IcraTablosu", "DROP TABLE Personel_Icra", false, "  BORDRO.MDB: Personel_Icra tablosu yok."},
        Hasar{"SendikaTablosu", "DROP TABLE Sendika_Bilgileri", true, "  SABIT.MDB: Sendika_Bilgileri tablosu yok."}),
    [](const ::testing::TestParamInfo<Hasar>& i) { return std::string(i.param.ad); });

}  // namespace
