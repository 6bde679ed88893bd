// Difference periods: their records, coefficients and the set-up that builds month 12 + k from
// the base month, refused without changing anything when the base month has no constants; the
// run of a period paying only the persons it may, its record written once the month is loaded.

#include <gtest/gtest.h>

#include "HesapVerisi.h"
#include "common/Hata.h"
#include "runs/FarkDonemleri.h"
#include "runs/FarkKurulumu.h"
#include "runs/HesapKisileri.h"

using namespace runstest;
using Hesaplama::HesapTuru;

namespace {

class FarkTesti : public HesapTesti {
 protected:
  FarkMaas::KurulumIstegi kurulum(int k = 2, int m = kAy) const {
    FarkMaas::KurulumIstegi i;
    i.farkNo = k;
    i.esasAy = m;
    i.aciklama = QStringLiteral("  Mart farkı ");
    i.gun = 10;
    i.katsayilar.maasKatsayisi = 1.25;
    i.katsayilar.tabanAylikKatsayi = 0.5;
    i.katsayilar.aileYardimi = Para(1500);
    i.katsayilar.kefalet = 0.1f;
    i.katsayilar.damgaVergisiOrani = 7.59f;
    i.katsayilar.emekliKesenekPersonel = Para(16);
    i.katsayilar.emekliKesenekDevlet = Para(20);
    return i;
  }
};

TEST_F(FarkTesti, ThePeriodRecordIsAddedOnceAndThenChangedInPlace) {
  const mvx::db::Database& db = bordro();
  MGenel::Fark_Ayi_Kaydet(db, 3, 2, 1, 14, QStringLiteral(" Şubat farkı "));
  EXPECT_EQ(MGenel::Fark_Esas_Ayi_Bul(db, 3), (MGenel::FarkTanimi{3, 2, 14, QStringLiteral("Şubat farkı")}));
  EXPECT_EQ(MGenel::Fark_Ayi_Bul(db, 2), 3);
  // Set up again from March: the one row of number 3 moves to March.
  MGenel::Fark_Ayi_Kaydet(db, 3, 3, 1, 20, QStringLiteral("   "));
  EXPECT_EQ(say(QStringLiteral("SELECT count(*) FROM Sabit_Fark_Bilgileri WHERE Sb_Fark_Ay = 3")), 1);
  EXPECT_EQ(MGenel::Fark_Esas_Ayi_Bul(db, 3), (MGenel::FarkTanimi{3, 3, 20, QString()}));
  EXPECT_EQ(MGenel::Fark_Ayi_Bul(db, 2), 0);
  EXPECT_EQ(MGenel::Fark_Esas_Ayi_Bul(db, 4), MGenel::FarkTanimi{});
  // The set-up screens' record: 14 days for 0.
  FarkMaas::FarkBilgisiniKaydet(db, 4, 5, QStringLiteral("x"), 0);
  EXPECT_EQ(MGenel::Fark_Esas_Ayi_Bul(db, 4).gun, 14);
  const auto genel = FarkMaas::FarkTanimlari(db);
  EXPECT_FALSE(genel[0]);
  ASSERT_TRUE(genel[2]);
  EXPECT_EQ(genel[2]->esasAy, 3);
  ASSERT_TRUE(genel[3]);
  EXPECT_EQ(genel[3]->esasAy, 5);
}

TEST_F(FarkTesti, CoefficientsComeFromThePeriodThenTheLastSavedThenTheActiveMonth) {
  const mvx::db::Database& db = bordro();
  const auto ay = FarkMaas::FarkKatsayilariniBul(db, 2, kAy);
  ASSERT_TRUE(ay);
  EXPECT_DOUBLE_EQ(ay->maasKatsayisi,
                   db.lookup(QStringLiteral("SELECT Sb_Maas_Katsayisi FROM Sabit_Bilgiler WHERE Sb_Ay = ?"), {kAy}).toDouble());
  FarkMaas::FarkKatsayilari son = kurulum().katsayilar;
  FarkMaas::KatsayilariKaydet(db, FarkMaas::KatsayiHedefi::Fark, 0, son);
  EXPECT_EQ(FarkMaas::FarkKatsayilariniBul(db, 2, kAy), son);
  FarkMaas::FarkKatsayilari donemin = son;
  donemin.maasKatsayisi = 2;
  FarkMaas::KatsayilariKaydet(db, FarkMaas::KatsayiHedefi::Fark, 14, donemin);
  EXPECT_EQ(FarkMaas::FarkKatsayilariniBul(db, 2, kAy), donemin);
  EXPECT_EQ(FarkMaas::FarkKatsayilariniBul(db, 3, kAy), son);
  // Saved again: the same row.
  FarkMaas::KatsayilariKaydet(db, FarkMaas::KatsayiHedefi::Fark, 0, son);
  EXPECT_EQ(say(QStringLiteral("SELECT count(*) FROM Sabit_Fark_Katsayilari WHERE Sb_Ay = 0")), 1);
}

TEST(FarkKatsayiMetinleri, TheFieldsReadAsTheirColumnsAreStored) {
  FarkMaas::KatsayiMetinleri m;
  m[0] = QStringLiteral("0,918773");
  m[2] = QStringLiteral("1.250");  // "." is a thousands mark
  m[9] = QStringLiteral("12,5");
  m[13] = QStringLiteral(",5");    // read as "0,5"
  m[17] = QStringLiteral("1");
  m[18] = QString();               // no stamp-duty rate: the column is left alone
  const FarkMaas::FarkKatsayilari k = FarkMaas::KatsayilariOku(m);
  EXPECT_DOUBLE_EQ(k.maasKatsayisi, 0.918773);
  EXPECT_EQ(k.tabanAylikGosterge, Para(1250));
  EXPECT_EQ(k.tayin[0], tl("12.5"));
  EXPECT_FLOAT_EQ(k.kefalet, 0.5f);
  EXPECT_FLOAT_EQ(k.ilksan, 1.0f);
  EXPECT_FALSE(k.damgaVergisiOrani);
  const FarkMaas::KatsayiMetinleri geri = FarkMaas::KatsayiMetinleriYap(k);
  EXPECT_EQ(geri[0], "0,918773");
  EXPECT_EQ(geri[2], "1250");
  EXPECT_EQ(geri[9], "12,5");
  EXPECT_EQ(geri[13], "0,5");
  EXPECT_EQ(geri[18], "");
  EXPECT_EQ(FarkMaas::TayinBedeliSiniri(QStringLiteral("30001")), "30000");
  EXPECT_EQ(FarkMaas::TayinBedeliSiniri(QStringLiteral("30000")), "30000");
  EXPECT_EQ(FarkMaas::TayinBedeliSiniri(QStringLiteral("12,5")), "12,5");
}

TEST_F(FarkTesti, TheSetUpBuildsThePeriodFromTheBaseMonth) {
  memur(1, {{"Per_Toplam_Rapor_Gun", 4}, {"Per_Icra", 250}, {"Per_Askerlik_Borcu", 90}});
  memur(2);
  memur(9, {}, 14);  // a person of an earlier set-up of the period
  bordro().execute(QStringLiteral("UPDATE Sabit_Bilgiler SET Sb_Ay_Onay = ?, Sb_Fark_Onay = ? WHERE Sb_Ay = ?"),
                   {true, true, kAy});
  FarkMaas::FarkHazirla(durum().donem, kurulum());

  EXPECT_EQ(MGenel::Fark_Esas_Ayi_Bul(bordro(), 2), (MGenel::FarkTanimi{2, kAy, 10, QStringLiteral("Mart farkı")}));
  // The constants row of 14: the base month's with the approvals off and the screen's coefficients.
  mvx::db::Cursor c = bordro().query(QStringLiteral("SELECT Sb_Maas_Katsayisi, Sb_Taban_Aylik_Katsayi, Sb_Aile_Yardimi, "
                                                    "Sb_Ay_Onay, Sb_Fark_Onay, Sb_Kefalet, Sb_Sozlesme_Tavani "
                                                    "FROM Sabit_Bilgiler WHERE Sb_Ay = 14"));
  ASSERT_TRUE(c.next());
  EXPECT_DOUBLE_EQ(c.value(0).toDouble(), 1.25);
  EXPECT_DOUBLE_EQ(c.value(1).toDouble(), 0.5);
  EXPECT_DOUBLE_EQ(c.value(2).toDouble(), 1500);
  EXPECT_FALSE(c.value(3).toBool());
  EXPECT_FALSE(c.value(4).toBool());
  EXPECT_FLOAT_EQ(float(c.value(5).toDouble()), 0.1f);
  EXPECT_EQ(c.value(6), bordro().lookup(QStringLiteral("SELECT Sb_Sozlesme_Tavani FROM Sabit_Bilgiler WHERE Sb_Ay = ?"), {kAy}))
      << "the other columns are the base month's";
  EXPECT_EQ(FarkMaas::FarkKatsayilariniBul(bordro(), 2, kAy), kurulum().katsayilar) << "row 14 of the coefficients";
  // The per-month tables.
  for (const char* tablo : {"Sabit_Gelir_Vergisi_Dilimleri", "Sabit_Emekli_Tazminat_Oranlari", "Sabit_Gosterge_EkGosterge"})
    EXPECT_EQ(say(QStringLiteral("SELECT count(*) FROM %1 WHERE Sb_Ay = 14").arg(QLatin1String(tablo))),
              say(QStringLiteral("SELECT count(*) FROM %1 WHERE Sb_Ay = ?").arg(QLatin1String(tablo)), {kAy}))
        << tablo;
  // The persons: the base month's, with the running totals cleared; the earlier copy is gone.
  EXPECT_EQ(say(QStringLiteral("SELECT count(*) FROM Personel_Genel WHERE Per_Ay = 14")), 2);
  EXPECT_EQ(say(QStringLiteral("SELECT count(*) FROM Personel_Genel WHERE Per_Ay = 14 AND Per_Sira_No = 9")), 0);
  EXPECT_EQ(say(QStringLiteral("SELECT Per_Toplam_Rapor_Gun + Per_Icra + Per_Askerlik_Borcu FROM Personel_Genel "
                               "WHERE Per_Ay = 14 AND Per_Sira_No = 1")),
            0);
  EXPECT_EQ(say(QStringLiteral("SELECT Per_Icra FROM Personel_Genel WHERE Per_Ay = ? AND Per_Sira_No = 1"), {kAy}), 250)
      << "the base month keeps its values";
}

TEST_F(FarkTesti, ABaseMonthWithoutConstantsIsRefusedAndNothingChanges) {
  memur(1);
  memur(9, {}, 14);
  bordro().execute(QStringLiteral("DELETE FROM Sabit_Bilgiler WHERE Sb_Ay = ?"), {kAy});
  try {
    FarkMaas::FarkHazirla(durum().donem, kurulum());
    FAIL() << "refused";
  } catch (const IsHatasi& e) {
    EXPECT_EQ(e.mesaj(), "MART ayının sabit bilgileri oluşturulmamış !");
  }
  EXPECT_EQ(say(QStringLiteral("SELECT count(*) FROM Sabit_Fark_Bilgileri")), 0);
  EXPECT_EQ(say(QStringLiteral("SELECT count(*) FROM Sabit_Bilgiler WHERE Sb_Ay = 14")), 0);
  EXPECT_EQ(say(QStringLiteral("SELECT count(*) FROM Personel_Genel WHERE Per_Ay = 14 AND Per_Sira_No = 9")), 1);
}

TEST_F(FarkTesti, AFailureInTheSetUpLeavesEverythingAsItWas) {
  memur(1);
  memur(9, {}, 14);
  // A table the copy needs cannot be read.
  bordro().execute(QStringLiteral("DROP TABLE Sabit_Gosterge_EkGosterge"));
  EXPECT_THROW(FarkMaas::FarkHazirla(durum().donem, kurulum()), IsHatasi);
  EXPECT_EQ(say(QStringLiteral("SELECT count(*) FROM Sabit_Fark_Bilgileri")), 0);
  EXPECT_EQ(say(QStringLiteral("SELECT count(*) FROM Sabit_Bilgiler WHERE Sb_Ay = 14")), 0);
  EXPECT_EQ(say(QStringLiteral("SELECT count(*) FROM Personel_Genel WHERE Per_Ay = 14 AND Per_Sira_No = 9")), 1);
}

TEST_F(FarkTesti, TheResultsOfPersonsNotCalculatedAgainMayGoWithTheSetUp) {
  memur(1);
  memur(2);
  eskiSonuc(1, 14, "1");
  eskiSonuc(2, 14, "2");
  EXPECT_EQ(FarkMaas::EskiHesapSayisi(bordro(), 2, {1}), 1);
  FarkMaas::KurulumIstegi i = kurulum();
  i.eskiHesaplarinKalacaklari = QList<qint32>{1};
  i.yukleme = Numaralama::AyYukle(bordro(), i.esasAy);
  FarkMaas::FarkHazirla(durum().donem, i);
  EXPECT_EQ(net(1, 14), tl("1"));
  EXPECT_EQ(net(2, 14), std::nullopt);
}

TEST_F(FarkTesti, TheRunPaysTheOpenRowsOnlyAndRecordsThePeriodOnceItsMonthIsLoaded) {
  memur(1);
  memur(2, {{"Per_Kadro_Durumu", "02-İşten Ayrılma"}, {"Per_Islem_Tarihi", "2026-03-09"}});  // left before the 15th
  memur(3, {{"Per_Kadro_Durumu", "02-İşten Ayrılma"}, {"Per_Islem_Tarihi", "2026-04-05"}});  // left after the month
  kisi(4, 7);   // kind 7 has no tick box on the run screen but is paid
  kisi(5, 1);
  const auto liste = MaasHesabi::FarkKisileri(durum().donem, kAy);
  ASSERT_EQ(liste.size(), 5);
  EXPECT_FALSE(liste[0].sabit);
  EXPECT_TRUE(liste[1].sabit);
  EXPECT_TRUE(liste[1].ayrildi);
  EXPECT_FALSE(liste[2].sabit);
  EXPECT_FALSE(liste[3].sabit);
  EXPECT_TRUE(liste[4].sabit);
  EXPECT_FALSE(liste[4].ayrildi);

  FarkMaas::FarkHazirla(durum().donem, kurulum());
  bordro().execute(QStringLiteral("DELETE FROM Sabit_Fark_Bilgileri"));
  MaasHesabi::HesapIstegi i = istek(HesapTuru::Fark, 14, {1, 2, 3, 5});
  i.esasAy = kAy;
  i.odenecekGun = 10;
  i.ayinGunu = 30;
  bool kaydedildi = false;
  i.ayYuklendi = [&](const Donem& d) {
    MGenel::Fark_Ayi_Kaydet(d.BordroDb, 2, kAy, 1, 10, QStringLiteral("Mart"));
    kaydedildi = true;
  };
  mvx::liste::KayitliIlerleme ilerleme;
  const MaasHesabi::HesapRaporu r = MaasHesabi::Hesapla(durum().donem, i, ilerleme);
  EXPECT_TRUE(kaydedildi);
  EXPECT_EQ(r.yazilan, 2) << r.red.toStdString() << MaasHesabi::RaporMetni(r).toStdString();
  EXPECT_TRUE(net(1, 14));
  EXPECT_FALSE(net(2, 14)) << "left before the 15th of the base month";
  EXPECT_TRUE(net(3, 14));
  EXPECT_FALSE(net(5, 14));

  // A period whose month has no constants is refused, and nothing is recorded.
  bordro().execute(QStringLiteral("DELETE FROM Sabit_Fark_Bilgileri"));
  bordro().execute(QStringLiteral("DELETE FROM Sabit_Bilgiler WHERE Sb_Ay = 14"));
  kaydedildi = false;
  const MaasHesabi::HesapRaporu red = MaasHesabi::Hesapla(durum().donem, i, ilerleme);
  EXPECT_EQ(red.red, "FARK 2 ayının sabit bilgileri oluşturulmamış !");
  EXPECT_FALSE(kaydedildi);
}

}  // namespace
