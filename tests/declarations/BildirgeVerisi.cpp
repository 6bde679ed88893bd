/*
 * Fills the test databases with the schools, persons, results and monthly settings that
 * declaration tests read. SetUp prepares the shared databases and adds the default school; tests
 * then add their own rows. The person, result and school helpers complete a column map and pass it
 * to satirEkle, while the monthly settings are written by SQL. Most helpers take the database as
 * an argument, so they serve the main payroll and one opened by kurumBordrosu alike.
 */
#include "support/Fikstur.h"
#include "BildirgeVerisi.h"

#include <QDir>

#include "support/SatirEkle.h"
#include "support/TestDonemi.h"

namespace mvx::test {

// Text that cannot be read as an amount becomes a zero amount, not an error.
Para tl(const char* metin) { return Para::fromRegionalText(QString::fromUtf8(metin)).value_or(Para()); }
QVariant tlv(const char* metin) { return QVariant::fromValue(tl(metin)); }

void BildirgeVerisi::SetUp() {
  SablonluProgram::SetUp();
  // SQLite then doesn't wait for the disk on each write, which is fine for files that live only as
  // long as a test.
  bordro().execute(QStringLiteral("PRAGMA synchronous = OFF"));
  sabit().execute(QStringLiteral("PRAGMA synchronous = OFF"));
  mvx::test::testDonemi().KurumAdi = QStringLiteral("ATATÜRK ANADOLU LİSESİ");
  okulEkle(kKurumNo, durum().AktifKurumAdi);
}

void BildirgeVerisi::satirEkle(const db::Database& db, const QString& tablo, const QVariantMap& alanlar) {
  tabloyaSatirEkle(db, tablo, alanlar);
}

// The map is taken by value, so the caller's copy stays as it was. The named arguments are
// inserted last and replace equal keys in it.
void BildirgeVerisi::kisiEkle(const db::Database& db, int no, const QString& ad, const QString& soyad, int tur,
                              QVariantMap ek, int ay) {
  ek.insert(QStringLiteral("Per_Sira_No"), no);
  ek.insert(QStringLiteral("Per_Ay"), ay);
  ek.insert(QStringLiteral("Per_Ad"), ad);
  ek.insert(QStringLiteral("Per_Soyad"), soyad);
  ek.insert(QStringLiteral("Per_Ucretli"), tur);
  satirEkle(db, QStringLiteral("Personel_Genel"), ek);
}

void BildirgeVerisi::sonucEkle(const db::Database& db, const QString& tablo, int no, int ay, QVariantMap alanlar) {
  // The person's number goes to Per_No in the overtime table and to Per_Sira_No elsewhere.
  // Personel_Egitim_Odenegi is written without a month, so ay has no effect there.
  alanlar.insert(tablo == u"Personel_FazlaMesai" ? QStringLiteral("Per_No") : QStringLiteral("Per_Sira_No"), no);
  if (tablo != u"Personel_Egitim_Odenegi") alanlar.insert(QStringLiteral("Per_Ay"), ay);
  satirEkle(db, tablo, alanlar);
}

void BildirgeVerisi::aylikHesapla(const db::Database& db, int ay, bool aylik) {
  // execute returns the number of rows changed; 0 means the month has no row yet, and one is
  // inserted.
  if (db.execute(QStringLiteral("UPDATE Sabit_Bilgiler SET Sb_SSKAylikHesapla = ? WHERE Sb_Ay = ?"), {aylik, ay}) == 0)
    mvx::test::Fikstur(db).execute(QStringLiteral("INSERT INTO Sabit_Bilgiler (Sb_Ay, Sb_SSKAylikHesapla) VALUES (?, ?)"), {ay, aylik});
}

void BildirgeVerisi::ekDersIkiParca(const db::Database& db, int ay) {
  if (db.execute(QStringLiteral("UPDATE Ekders_Donemleri SET HesaplamaAyriAyri = 1 WHERE Ay = ?"), {ay}) == 0)
    db.execute(QStringLiteral("INSERT INTO Ekders_Donemleri (Ay, HesaplamaAyriAyri) VALUES (?, 1)"), {ay});
}

void BildirgeVerisi::okulEkle(int no, const QString& ad) const {
  satirEkle(sabit(), QStringLiteral("Okullar"), {{"OkulNo", no}, {"OkulAdi", ad}, {"GorevGrubu", 1}});
}

db::Database BildirgeVerisi::kurumBordrosu(int kurumNo) {
  const QString kurumKlasoru = QStringLiteral("%1/%2/%3").arg(klasor()).arg(kurumNo).arg(kYil);
  QDir().mkpath(kurumKlasoru);
  kopyala(QStringLiteral("BORDRO.MDX"), kurumKlasoru + QStringLiteral("/BORDRO.MDB"));
  // The connection name carries the institution's number, so payrolls of several institutions can
  // be open together.
  db::Database db = db::Database::open(QStringLiteral("KurumBordrosu%1").arg(kurumNo),
                                       kurumKlasoru + QStringLiteral("/BORDRO.MDB"));
  db.execute(QStringLiteral("PRAGMA synchronous = OFF"));
  return db;
}

// Only updates: the month's row must already exist, for example through aylikHesapla, or nothing
// is written.
void BildirgeVerisi::sicilNoYaz(const db::Database& db, int ay, const QString& sicilNo) {
  db.execute(QStringLiteral("UPDATE Sabit_Bilgiler SET Sb_SSK_Isyeri_Sicil_No = ? WHERE Sb_Ay = ?"), {sicilNo, ay});
}

}  // namespace mvx::test
