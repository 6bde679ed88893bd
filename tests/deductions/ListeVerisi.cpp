#include "ListeVerisi.h"

#include <QDir>
#include <QStringList>

#include "common/durum/Durum.h"
#include "platform/db/Schema.h"
#include "platform/report/Export.h"
#include "support/SatirEkle.h"
#include "support/TestDonemi.h"

namespace listetest {

rpt::GoldenResult altinDosya(const rpt::Document& belge, const QString& ad) {
  if (qEnvironmentVariableIsSet("MVX_CIKTI_KLASORU")) {
    const QString yol = qEnvironmentVariable("MVX_CIKTI_KLASORU") + u'/' + ad;
    rpt::exportPdf(belge, yol + QStringLiteral(".pdf"));
    rpt::exportSpreadsheet(belge, yol + QStringLiteral(".xlsx"));
    rpt::exportRtf(belge, yol + QStringLiteral(".rtf"));
  }
  return rpt::compareGolden(belge.dump(), QStringLiteral(MVX_TEST_DATA_DIR "/golden/%1.txt").arg(ad));
}

void satirEkle(const mvx::db::Database& db, const QString& tablo, const QVariantMap& degerler) {
  mvx::test::tabloyaSatirEkle(db, tablo, degerler);
}

void ListeTesti::SetUp() {
  SablonluProgram::SetUp();
  mvx::test::testDonemi().Ay = kAy;
  mvx::test::testDonemi().CalismaTarihi = QDate(kYil, kAy, 31);
  mvx::test::testDonemi().KurumAdi = QStringLiteral("ÖRNEK İLKOKULU");
  terfiSutunlariEkle(durum().BordroDb);
}

void ListeTesti::terfiSutunlariEkle(const mvx::db::Database& db) {
  const auto ekle = [&](const char* ad, const char* tip) {
    if (!mvx::db::columnExists(db, QStringLiteral("Personel_Terfii"), QLatin1String(ad)))
      db.execute(QStringLiteral("ALTER TABLE Personel_Terfii ADD COLUMN %1 %2").arg(QLatin1String(ad), QLatin1String(tip)));
  };
  for (const char* s : {"Per_Artis_100_2", "Per_BireyselEmeklilikKesintisi", "Per_Toplam", "Per_Net"}) ekle(s, "CURRENCY");
  ekle("Per_Yil", "TEXT(4)");
}

mvx::db::Database ListeTesti::kurumBordrosu(int kurumNo) {
  const QString kurumKlasoru = QStringLiteral("%1/%2/%3").arg(klasor()).arg(kurumNo).arg(kYil);
  QDir().mkpath(kurumKlasoru);
  kopyala(QStringLiteral("BORDRO.MDX"), kurumKlasoru + QStringLiteral("/BORDRO.MDB"));
  mvx::db::Database db = mvx::db::Database::open(QStringLiteral("KurumBordrosu%1").arg(kurumNo),
                                                 kurumKlasoru + QStringLiteral("/BORDRO.MDB"));
  terfiSutunlariEkle(db);
  return db;
}

void ListeTesti::okulEkle(int no, const QString& ad) {
  satirEkle(durum().SabitDb, QStringLiteral("Okullar"), {{"OkulNo", no}, {"OkulAdi", ad}, {"GorevGrubu", 1}});
}

void ListeTesti::kisiEkle(int no, const QString& ad, const QString& soyad, const QVariantMap& ek, int ay) {
  QVariantMap v{{"Per_Sira_No", no},
                {"Per_Ay", ay},
                {"Per_Ad", ad},
                {"Per_Soyad", soyad},
                {"Per_Gorev", QStringLiteral("Öğretmen")},
                {"Per_TcKimlikNo", QStringLiteral("1000000%1").arg(no, 4, 10, QLatin1Char('0'))},
                {"Per_Vergi_No", QStringLiteral("90000%1").arg(no, 5, 10, QLatin1Char('0'))},
                {"Per_Saymanlik_Personel_Karti", QStringLiteral("S%1").arg(no)},
                {"Per_Emekli_Sicil_No", QStringLiteral("E%1").arg(no)},
                {"Per_Gorev_Yeri_Okul", QStringLiteral("MERKEZ")},
                {"Per_Kadro_Durumu", QStringLiteral("01")},
                {"Per_Bu_Ay_Rapor_Gun", 0},
                {"Per_Toplam_Rapor_Gun", 0},
                {"Per_TerfiOldu", 0},
                {"Per_BES_Sirketi", 0},
                {"Per_Ucretli", 0}};
  for (auto it = ek.begin(); it != ek.end(); ++it) v.insert(it.key(), it.value());
  satirEkle(hedef(), QStringLiteral("Personel_Genel"), v);
}

void ListeTesti::sonucEkle(int no, int ay, const QVariantMap& tutarlar, const QString& tablo) {
  QVariantMap v{{"Per_Sira_No", no}, {"Per_Ay", ay}};
  for (auto it = tutarlar.begin(); it != tutarlar.end(); ++it) v.insert(it.key(), it.value());
  satirEkle(hedef(), tablo, v);
}

void ListeTesti::terfiEkle(int no, const QVariantMap& degerler, int ay) {
  QVariantMap v{{"Per_Sira_No", no}, {"Per_Ay", ay}, {"Per_Yil", QString::number(kYil)}};
  for (auto it = degerler.begin(); it != degerler.end(); ++it) v.insert(it.key(), it.value());
  satirEkle(hedef(), QStringLiteral("Personel_Terfii"), v);
}

void ListeTesti::farkTanimi(int sbAy, int farkNo, const QString& aciklama) {
  satirEkle(hedef(), QStringLiteral("Sabit_Fark_Bilgileri"),
            {{"Sb_Ay", sbAy}, {"Sb_Fark_Ay", farkNo}, {"Sb_Kacinci", farkNo}, {"Sb_Fark_Aciklama", aciklama}});
}

void ListeTesti::onayYaz(const QString& listeAdi, int ay) {
  hedef().execute(QStringLiteral("UPDATE Sabit_Bilgiler SET SB_ONAY1 = ?, SB_ONAY2 = ?, SB_ONAY3 = ?, SB_ONAY4 = ? "
                                 "WHERE Sb_Ay = ?"),
                  {QStringLiteral("DÜZENLEYEN").leftJustified(30) + QStringLiteral("AYŞE YILMAZ").leftJustified(30) +
                       QStringLiteral("Memur"),
                   QStringLiteral("TAHAKKUK MEMURU").leftJustified(30) + QStringLiteral("ÇETİN ŞAHİN"),
                   QStringLiteral("GERÇEKLEŞTİRME GÖREVLİSİ").leftJustified(30) + QStringLiteral("İLKER ÖZ"),
                   QStringLiteral("HARCAMA YETKİLİSİ").leftJustified(30) + QStringLiteral("ÜMİT GÜL"), ay});
  satirEkle(durum().SabitDb, QStringLiteral("ListeBilgileri"),
            {{"ListeAdi", listeAdi}, {"ListeAltSira", 0}, {"ListeNushaSayisi", 1}, {"ListeOnay1", true},
             {"ListeOnay2", true}, {"ListeOnay3", true}, {"ListeOnay4", true}, {"ListeOnay5", false}});
}

}  // namespace listetest
