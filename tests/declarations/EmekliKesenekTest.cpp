// The civil servants' retirement-contribution file: who is listed, the sums over the ticked pay
// runs and the promotion rows of the working year, both layouts byte for byte, the promotion
// marks, the file name and the refusals.

#include "support/Fikstur.h"
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include "BildirgeVerisi.h"
#include "common/Hata.h"
#include "declarations/EmekliKesenek.h"
#include "support/TestDonemi.h"

namespace emeklikesenek_testleri {

using namespace EmekliKesenek;
using mvx::test::kKistel;
using mvx::test::kMaas;
using mvx::test::tlv;

class EmekliKesenekTest : public mvx::test::BildirgeVerisi {
 protected:
  void SetUp() override {
    BildirgeVerisi::SetUp();
    mvx::test::testDonemi().Ay = 3;
  }
  // A civil servant of month 3 with grades 3/2, retirement grades 3/2 and 7 years 3 months.
  void memur(int no, const char* ad, const char* soyad, bool sonrasi, QVariantMap ek = {}) {
    ek.insert(QStringLiteral("Per_TcKimlikNo"), QStringLiteral("1111111111%1").arg(no % 10));
    ek.insert(QStringLiteral("Per_Emekli_Sicil_No"), QStringLiteral("E%1").arg(no));
    ek.insert(QStringLiteral("Per_15102008Sonrasi"), sonrasi);
    for (const auto& [k, v] : std::initializer_list<std::pair<const char*, int>>{
             {"Per_Derece", 3}, {"Per_Kademe", 2}, {"Per_Muktesep_Derece", 3}, {"Per_Muktesep_Kademe", 2},
             {"Per_KidemYili", 7}, {"Per_KidemAy", 3}})
      if (!ek.contains(QString::fromLatin1(k))) ek.insert(QString::fromLatin1(k), v);
    kisiEkle(no, QString::fromUtf8(ad), QString::fromUtf8(soyad), 0, ek, 3);
  }
  Secim secim(bool sonrasi) const {
    Secim s;
    s.sonrasi = sonrasi;
    s.dosyaAdi = QStringLiteral("KESENEK");
    s.dosyaDizini = klasor();
    return s;
  }
  QByteArray dosya(const Secim& s, const QList<qint32>& nolar) {
    const QString yol = Yaz(durum().donem, s, nolar);
    QFile f(yol);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << yol.toStdString();
    return f.readAll();
  }
};

TEST_F(EmekliKesenekTest, SonrasiSatiriElleHesaplananlaAyni) {
  memur(1, "Ali", "Kaya", true);
  sonucEkle(kMaas, 1, 3,
            {{"Per_Emekli_Matrah", tlv("2.500,40")}, {"Per_SGK_Tazminat_Tutari", 100}, {"Per_YaslilikPrimiKisi", tlv("225,04")},
             {"Per_SaglikPrimiKisi", tlv("125,02")}, {"Per_YaslilikPrimiDevlet", tlv("275,05")},
             {"Per_EmekliKesenekDevlet", tlv("10,00")}, {"Per_SaglikPrimiDevlet", tlv("187,53")}, {"Per_GelirlerToplami", 5000}});
  // A kistel row with income but the normal pay's 30 days win.
  sonucEkle(kKistel, 1, 3, {{"Per_Emekli_Matrah", 100}, {"Per_GelirlerToplami", 100}, {"Per_SskGun", 12}});
  memur(2, "Veli", "Can", true);  // no pay rows: amounts 0.00, days 0
  Secim s = secim(true);
  s.kistel = true;
  EXPECT_EQ(dosya(s, {1, 2, 9}),
            QByteArray("11111111111;E1;Ali;Kaya; ; ;0; ;0;3;2;0;070300;30;100.00;2500.40;0;2600.40;225.04;125.02;285.05;187.53\r\n"
                       "11111111112;E2;Veli;Can; ; ;0; ;0;3;2;0;070300;0;0.00;0.00;0;0.00;0.00;0.00;0.00;0.00\r\n"));
  EXPECT_TRUE(QFileInfo::exists(QDir(klasor()).filePath(QStringLiteral("KESENEK_5510_SONRASI.TXT"))));
}

TEST_F(EmekliKesenekTest, GunSayisiKaynaklaraGore) {
  memur(1, "Ali", "Kaya", true);
  sonucEkle(kMaas, 1, 3, {{"Per_Emekli_Matrah", 1000}, {"Per_GelirlerToplami", 0}});
  sonucEkle(kKistel, 1, 3, {{"Per_Emekli_Matrah", 500}, {"Per_GelirlerToplami", 700}, {"Per_SskGun", 12}});
  sonucEkle(kMaas, 1, 14, {{"Per_Emekli_Matrah", 50}, {"Per_GelirlerToplami", 50}});
  Secim s = secim(true);
  s.kistel = true;
  EXPECT_TRUE(dosya(s, {1}).contains(";070300;12;0.00;1500.00;0;1500.00;"));
  // Differences only: no days.
  s.maas = s.kistel = false;
  s.fark = true;
  s.farkNolari = {2};
  EXPECT_TRUE(dosya(s, {1}).contains(";070300;0;0.00;50.00;0;50.00;"));
}

TEST_F(EmekliKesenekTest, OncesiSatiriBaslangicVeKidemTerfisi) {
  memur(1, "Ayşe", "Öz", false,
        {{"Per_EkGosterge", 1600}, {"Per_Muktesep_EkGos", 2200}, {"Per_TerfiOldu", 1}, {"Per_SonTerfiTuru", "K"},
         {"Per_SonKidemYili", 8}});
  satirEkle(bordro(), QStringLiteral("Personel_Terfi_Bilgileri"), {{"Per_Sira_No", 1}, {"Per_Emekli_Bas_Tar", QDate(1990, 4, 25)}});
  sonucEkle(kMaas, 1, 3,
            {{"Per_YaslilikPrimiKisi", tlv("100,00")}, {"Per_EmekliKesenekPersonel", tlv("1,50")},
             {"Per_GirisArtisKesintisi", tlv("20,00")}, {"Per_YaslilikPrimiDevlet", tlv("200,00")},
             {"Per_GirisArtisi", tlv("30,00")}, {"Per_SaglikPrimiDevlet", tlv("40,00")}, {"Per_GelirlerToplami", 1}});
  // Promotion rows: this year's are added, another year's are not.
  satirEkle(bordro(), QStringLiteral("Personel_Terfii"),
            {{"Per_Sira_No", 1}, {"Per_Ay", 3}, {"Per_Yil", "2026"}, {"Per_Emeklilik_15", tlv("5,00")}, {"Per_Artis_100_1", 7}});
  satirEkle(bordro(), QStringLiteral("Personel_Terfii"),
            {{"Per_Sira_No", 1}, {"Per_Ay", 3}, {"Per_Yil", "2025"}, {"Per_Emeklilik_15", 999}});
  Secim s = secim(false);
  s.terfi = true;
  EXPECT_EQ(dosya(s, {1}),
            QByteArray("11111111111;E1;Ay\xFE" "e;\xD6z; ;0425;3;2;2200;3;2;1600;080100;106.50;20.00;200.00;37.00;40.00; ; ; \r\n"));
  EXPECT_TRUE(QFileInfo::exists(QDir(klasor()).filePath(QStringLiteral("KESENEK_5510_ONCESI.TXT"))));
}

// After an "H" promotion the actual and retirement grades are the promoted ones; the retirement
// additional indicator is the actual grade's with the switch on outside a pooled cadre, otherwise
// the engine's: the new retirement grade's indicator plus the person's extra indicator.
TEST_F(EmekliKesenekTest, TerfiSonrasiEmekliEkGostergesi) {
  for (const auto& [derece, puan] : {std::pair{1, 3000}, std::pair{2, 2200}, std::pair{3, 1600}})
    satirEkle(bordro(), QStringLiteral("Sabit_UnvanTazminat_Bilgileri"),
              {{"Sb_Ay", 3}, {"Sb_Unvan", "ÖĞRETMEN"}, {"Sb_Taz_Sira", 1}, {"Sb_Derece", derece}, {"Sb_Puan", puan}});
  struct Durum {
    bool anahtar, torba;
    const char* beklenen;
  };
  const Durum durumlar[] = {
      {true, false, ";3000;070300;"},  // the actual grade 1's indicator
      {false, false, ";2300;070300;"},  // grade 2's 2200 + 100
      {true, true, ";2300;070300;"},
  };
  for (const Durum& d : durumlar) {
    mvx::test::Fikstur(bordro()).execute(QStringLiteral("DELETE FROM Personel_Genel"));
    bordro().execute(QStringLiteral("UPDATE Sabit_Bilgiler SET Sb_EmEkGos_FiilDer_Al = ? WHERE Sb_Ay = 3"), {d.anahtar});
    memur(1, "Ali", "Kaya", false,
          {{"Per_Gorev", "ÖĞRETMEN"}, {"Per_TerfiOldu", 1}, {"Per_SonTerfiTuru", "H"}, {"Per_SonFiiliDerece", 1},
           {"Per_SonFiiliKademe", 2}, {"Per_SonEmekliDerece", 2}, {"Per_SonEmekliKademe", 3}, {"Per_SonKidemYili", 7},
           {"Per_Muktesep_IlaveEkGos", 100}, {"Per_TorbaKadro", d.torba}});
    const QByteArray satir = Olustur(durum().donem, secim(false), {1});
    // Retirement 2/3 and indicator, actual 1/2 and grade 1's 3000.
    EXPECT_TRUE(satir.contains(QByteArray(";2;3") + QByteArray(d.beklenen).left(QByteArray(d.beklenen).indexOf(";070300")) +
                               ";1;2;3000;070300;"))
        << satir.constData();
  }
}

// A teacher 3/2 whose additional indicator comes from the duty's allowances (1600), his own boxes
// 0: the salary run paid 1600 and stored it with the grades it used, and the file declares what
// was paid, in both layouts. The record's grade typed anew after the run (4/1) does not show
// either: every grade and indicator comes from the month's result row.
TEST_F(EmekliKesenekTest, DereceVeGostergelerAyinSonucSatirindan) {
  const QVariantMap kayit{{"Per_Gorev", "ÖĞRETMEN"}, {"Per_Derece", 4}, {"Per_Kademe", 1}, {"Per_EkGosterge", 0},
                          {"Per_Muktesep_Derece", 4}, {"Per_Muktesep_Kademe", 1}, {"Per_Muktesep_EkGos", 0}};
  const QVariantMap odenen{{"Per_FiiliDerece", 3},       {"Per_FiiliKademe", 2},       {"Per_FiiliGosterge", 1155},
                           {"Per_FiiliEkGosterge", 1600}, {"Per_EmekliDerece", 3},      {"Per_EmekliKademe", 2},
                           {"Per_EmekliGosterge", 1155},  {"Per_EmekliEkGosterge", 1600}, {"Per_GelirlerToplami", 5000},
                           {"Per_Emekli_Matrah", 1000},   {"Per_YaslilikPrimiKisi", 90}, {"Per_SaglikPrimiKisi", 50},
                           {"Per_YaslilikPrimiDevlet", 110}, {"Per_SaglikPrimiDevlet", 75}};
  memur(1, "Ali", "Kaya", true, kayit);
  sonucEkle(kMaas, 1, 3, odenen);
  EXPECT_EQ(Olustur(durum().donem, secim(true), {1}),
            QByteArray("11111111111;E1;Ali;Kaya; ; ;0; ;0;3;2;1600;070300;30;0.00;1000.00;0;1000.00;90.00;50.00;110.00;"
                       "75.00\r\n"));
  mvx::test::Fikstur(bordro()).execute(QStringLiteral("DELETE FROM Personel_Genel"));
  memur(1, "Ali", "Kaya", false, kayit);
  EXPECT_EQ(Olustur(durum().donem, secim(false), {1}),
            QByteArray("11111111111;E1;Ali;Kaya; ;0000;3;2;1600;3;2;1600;070300;90.00;0.00;110.00;0.00;75.00; ; ; \r\n"));
  // Only the partial month included: its own row's grades.
  QVariantMap kistel = odenen;
  kistel.insert(QStringLiteral("Per_FiiliKademe"), 3);
  kistel.insert(QStringLiteral("Per_EmekliKademe"), 3);
  kistel.insert(QStringLiteral("Per_SskGun"), 12);
  sonucEkle(kKistel, 1, 3, kistel);
  Secim s = secim(false);
  s.maas = false;
  s.kistel = true;
  EXPECT_TRUE(Olustur(durum().donem, s, {1}).contains(";0000;3;3;1600;3;3;1600;070300;"));
}

TEST_F(EmekliKesenekTest, ListeTurGrubuVeAyrilanlar) {
  memur(1, "Ali", "Kaya", true);
  memur(2, "Veli", "Can", false);
  memur(3, "Ayşe", "Ak", true, {{"Per_Kadro_Durumu", "02-İşten Ayrılma"}, {"Per_Islem_Tarihi", QDate(2026, 3, 10)}});
  memur(4, "Can", "Er", true, {{"Per_Kadro_Durumu", "02-İşten Ayrılma"}, {"Per_Islem_Tarihi", QDate(2026, 3, 15)}});
  kisiEkle(5, "Ece", "Su", 2, {{"Per_15102008Sonrasi", true}}, 3);
  kisiEkle(6, "Nur", "Ay", 4, {{"Per_15102008Sonrasi", true}}, 3);
  QList<qint32> sonrasi;
  for (const Kisi& k : PersonelYukle(durum().donem, true)) sonrasi << k.no;
  EXPECT_EQ(sonrasi, (QList<qint32>{1, 4, 6}));
  EXPECT_EQ(PersonelYukle(durum().donem, false).size(), 1);
  EXPECT_EQ(PersonelYukle(durum().donem, true)[0].soyadAd, u"Kaya Ali");
}

TEST_F(EmekliKesenekTest, RetlerDosyaYazmaz) {
  memur(1, "Ali;Veli", "Kaya", true);
  Secim s = secim(true);
  try {
    Yaz(durum().donem, s, {1});
    FAIL();
  } catch (const IsHatasi& e) {
    EXPECT_TRUE(e.mesaj().contains(QStringLiteral("Adı"))) << e.mesaj().toStdString();
  }
  const std::pair<const char*, const char*> durumlar[] = {
      {"", "Lütfen Dosya Adını Giriniz."},
      {"ABCDEFGHIJKLMNOPQRSTU", "Dosya adı en çok 20 karakter olabilir."},
      {"../x", "Dosya adında"},
  };
  for (const auto& [ad, mesaj] : durumlar) {
    Secim b = s;
    b.dosyaAdi = QString::fromUtf8(ad);
    EXPECT_TRUE(Denetle(b).startsWith(QString::fromUtf8(mesaj))) << ad;
  }
  Secim b = s;
  b.dosyaDizini = QStringLiteral("  ");
  EXPECT_EQ(Denetle(b), u"Lütfen Dosyanın Oluşacağı Yeri Giriniz.");
  b.dosyaDizini = klasor() + QStringLiteral("/yok");
  EXPECT_TRUE(Denetle(b).startsWith(QStringLiteral("Dosyanın yeri bulunamadı")));
  EXPECT_EQ(QDir(klasor()).entryList({QStringLiteral("*.TXT")}, QDir::Files), QStringList());
  // The settings file keeps both lines as typed.
  AyarlariYaz(klasor(), kKurumNo, {QStringLiteral("KESENEK"), QStringLiteral("C:\\SGK")});
  EXPECT_EQ(AyarlariOku(klasor(), kKurumNo).dosyaDizini, u"C:\\SGK");
}

}  // namespace emeklikesenek_testleri
