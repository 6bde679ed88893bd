/*
 * Builds the database contents the payroll tests read: persons, result rows, promotion rows and
 * difference definitions. SetUp fixes the working period and widens Personel_Terfii; after that
 * the row helpers turn their arguments into a column map and pass it to satirEkle. They write to
 * whatever hedef() returns, so hedefAl sends them to another institution's database until
 * hedefBirak. hazirla comes last, because it loads the persons already inserted and fills the
 * bilgi sheet that tutar and metin read.
 */
#include "BordroVerisi.h"
#include "support/Fikstur.h"

#include "common/Okuyucular.h"
#include "platform/db/Schema.h"
#include "support/SatirEkle.h"

#include <QDir>
#include <QStringList>
#include "support/TestDonemi.h"

namespace bordrotest {

void satirEkle(const mvx::db::Database& db, const QString& tablo, const QVariantMap& degerler) {
  mvx::test::tabloyaSatirEkle(db, tablo, degerler);
}

void BordroTesti::SetUp() {
  SablonluProgram::SetUp();
  mvx::test::testDonemi().Ay = kAy;
  // Day 31 is valid because kAy is 3. With a month of 30 days QDate would be invalid and the
  // working date lost.
  mvx::test::testDonemi().CalismaTarihi = QDate(kYil, kAy, 31);
  mvx::test::testDonemi().KurumAdi = QStringLiteral("ÖRNEK İLKOKULU");
  terfiSutunlariEkle(durum().BordroDb);
}

// Adds a column only when it is missing, so calling it again on the same database, or on a
// template that already has some of them, does not fail on a duplicate column.
void BordroTesti::terfiSutunlariEkle(const mvx::db::Database& db) {
  const mvx::test::FiksturKapsami fikstur(db);
  // The promotion results' columns, as the promotion runs store them.
  const QStringList paralar = {
      "Per_Tutar", "Per_EkTutar", "Per_KidemTutar", "Per_Terfii_IsGuclugu", "Per_Terfii_Egitim",
      "Per_Terfii_OzelHizmet", "per_terfii_makam_taz", "Per_Terfii_Tazminat5", "Per_Terfii_Tazminat6",
      "Per_Terfii_Tazminat7", "Per_Terfii_Tazminat8", "Per_Terfii_Tazminat9", "Per_Terfii_Tazminat10", "Per_Toplam",
      "Per_Tasarruf_2", "Per_KesintiToplami", "Per_Net", "Per_Fiili_Gost_Farki", "Per_Fiili_EkGost_Farki",
      "Per_Emekli_Gost_Farki", "Per_Emekli_EkGost_Farki"};
  for (const QString& s : paralar)
    if (!mvx::db::columnExists(db, QStringLiteral("Personel_Terfii"), s))
      db.execute(QStringLiteral("ALTER TABLE Personel_Terfii ADD COLUMN %1 CURRENCY").arg(s));
  // These hold whole numbers (order, month, year, degrees, steps), hence SHORT instead of the
  // CURRENCY used for the amounts above.
  for (const char* s : {"Per_TerfiSira", "Per_Hesaplanan_Ay", "Per_Hesaplanan_Yil", "Per_Eski_Derecesi",
                        "Per_Eski_Kademesi", "Per_Yeni_Derecesi", "Per_Yeni_Kademesi", "Per_Eski_Emekli_Derecesi",
                        "Per_Eski_Emekli_Kademesi", "Per_Yeni_Emekli_Derecesi", "Per_Yeni_Emekli_Kademesi",
                        "Per_Kidem_Yili_Farki"})
    if (!mvx::db::columnExists(db, QStringLiteral("Personel_Terfii"), QLatin1String(s)))
      db.execute(QStringLiteral("ALTER TABLE Personel_Terfii ADD COLUMN %1 SHORT").arg(QLatin1String(s)));
}

// The number goes into both the folder and the connection name, so several institutions can be
// open at once: 2 gives the folder 2/<kYil> and the connection KurumBordrosu2. The row helpers
// keep writing to the old target until the returned database is given to hedefAl.
mvx::db::Database BordroTesti::kurumBordrosu(int kurumNo) {
  const QString kurumKlasoru = QStringLiteral("%1/%2/%3").arg(klasor()).arg(kurumNo).arg(kYil);
  QDir().mkpath(kurumKlasoru);
  kopyala(QStringLiteral("BORDRO.MDX"), kurumKlasoru + QStringLiteral("/BORDRO.MDB"));
  mvx::db::Database db = mvx::db::Database::open(QStringLiteral("KurumBordrosu%1").arg(kurumNo),
                                                 kurumKlasoru + QStringLiteral("/BORDRO.MDB"));
  terfiSutunlariEkle(db);
  return db;
}

// The identity number is padded to stay 11 digits long and differ per person: 7 gives 10000000007.
// This holds for `no` up to 9999.
void BordroTesti::kisiEkle(int no, const QString& ad, const QString& soyad, const QVariantMap& ek, int ay) {
  QVariantMap v{{"Per_Sira_No", no},
                {"Per_Ay", ay},
                {"Per_Ad", ad},
                {"Per_Soyad", soyad},
                {"Per_Gorev", QStringLiteral("Öğretmen")},
                {"Per_TcKimlikNo", QStringLiteral("1000000%1").arg(no, 4, 10, QLatin1Char('0'))},
                {"Per_Saymanlik_Personel_Karti", QStringLiteral("S%1").arg(no)},
                {"Per_Gorev_Yeri_Okul", QStringLiteral("MERKEZ")},
                {"Per_MedeniHal", QStringLiteral("Evli")},
                {"Per_CocukSayisi_0_6", 1},
                {"Per_CocukSayisi_7_18", 2},
                {"Per_Derece", 8},
                {"Per_Kademe", 2},
                {"Per_Gosterge", 1320},
                {"Per_EkGosterge", 2200},
                {"Per_Muktesep_Derece", 7},
                {"Per_Muktesep_Kademe", 1},
                {"Per_Muktesep_Gos", 1400},
                {"Per_Muktesep_EkGos", 0},
                {"Per_Bu_Ay_Rapor_Gun", 0},
                {"Per_KidemYili", 10},
                {"Per_TerfiOldu", 0},
                {"Per_Ucretli", 0}};
  // insert replaces the value of an existing key, which is how `ek` overrides the defaults. Keys
  // are case-sensitive, so a column must be spelled exactly as above to replace its default.
  for (auto it = ek.begin(); it != ek.end(); ++it) v.insert(it.key(), it.value());
  satirEkle(hedef(), QStringLiteral("Personel_Genel"), v);
}

void BordroTesti::sonucEkle(int no, int ay, const QVariantMap& tutarlar, const QString& tablo) {
  QVariantMap v{{"Per_Sira_No", no}, {"Per_Ay", ay}};
  for (auto it = tutarlar.begin(); it != tutarlar.end(); ++it) v.insert(it.key(), it.value());
  satirEkle(hedef(), tablo, v);
}

// Net is computed from the two totals: "1000" and "300" store 700. The stamp duty is only
// recorded, so a test that wants it deducted must include it in `kesinti`. The texts must be
// amounts Para::fromCText accepts, because tl uses the result unchecked.
void BordroTesti::basitSonuc(int no, int ay, const char* brut, const char* kesinti, const char* damga,
                             const QString& tablo) {
  sonucEkle(no, ay,
            {{"Per_GELIRLERTOPLAMI", QVariant::fromValue(tl(brut))},
             {"Per_KESINTILERTOPLAMI", QVariant::fromValue(tl(kesinti))},
             {"Per_DamgaVergisi", QVariant::fromValue(tl(damga))},
             {"Per_Net", QVariant::fromValue(tl(brut) - tl(kesinti))}},
            tablo);
}

// Most promotion columns exist only after terfiSutunlariEkle has run on the target database; SetUp
// and kurumBordrosu both see to that.
void BordroTesti::terfiEkle(int no, const QVariantMap& degerler, int ay) {
  QVariantMap v{{"Per_Sira_No", no}, {"Per_Ay", ay}};
  for (auto it = degerler.begin(); it != degerler.end(); ++it) v.insert(it.key(), it.value());
  satirEkle(hedef(), QStringLiteral("Personel_Terfii"), v);
}

// `farkNo` fills both Sb_Fark_Ay and Sb_Kacinci, so farkTanimi(3, 2, ...) defines difference 2 of
// month 3 with 2 in both columns.
void BordroTesti::farkTanimi(int sbAy, int farkNo, const QString& aciklama) {
  satirEkle(hedef(), QStringLiteral("Sabit_Fark_Bilgileri"),
            {{"Sb_Ay", sbAy}, {"Sb_Fark_Ay", farkNo}, {"Sb_Kacinci", farkNo}, {"Sb_Fark_Aciklama", aciklama}});
}

// Personel must run first, since BilgiHazirla works on the persons it loads. Both read
// durum().donem, not hedef(). The result is BilgiHazirla's own return value.
int BordroTesti::hazirla(const MaasBordrosu::BordroSecenekleri& s) {
  MaasBordrosu::Personel(durum().donem, personel);
  return MaasBordrosu::BilgiHazirla(durum().donem, personel, s, bilgi, ilerleme);
}

Para BordroTesti::tutar(int satir, int sutun) const { return MGenel::NullToCurrency(bilgi.text(satir, sutun)); }

}  // namespace bordrotest
