/*
 * Builds the database rows, constants and signatories' file that the voucher tests print from.
 * SetUp prepares the template's tables first, since the row helpers write columns that are added
 * only there. The helpers for persons, results and difference periods fill a column map and pass
 * it to ekle, while sabitAyarla updates a row that is already present.
 */
#include "BelgeVerisi.h"
#include "support/Fikstur.h"

#include <QStringList>

#include "platform/db/Schema.h"
#include "platform/report/Export.h"
#include "platform/io/LineFile.h"
#include "support/SatirEkle.h"
#include "support/TestDonemi.h"

namespace belgetest {

// The three files share one base path: with ad "X" the folder gets X.pdf, X.xlsx and X.rtf, and a
// later call with the same ad writes to the same paths.
void disaAktar(const rpt::Document& belge, const QString& ad) {
  const QString klasor = qEnvironmentVariable("MVX_BELGE_CIKTI");
  if (klasor.isEmpty()) return;
  const QString yol = klasor + u'/' + ad;
  rpt::exportPdf(belge, yol + QStringLiteral(".pdf"));
  rpt::exportSpreadsheet(belge, yol + QStringLiteral(".xlsx"));
  rpt::exportRtf(belge, yol + QStringLiteral(".rtf"));
}

void ekle(const mvx::db::Database& db, const QString& tablo, const QVariantMap& degerler) {
  mvx::test::tabloyaSatirEkle(db, tablo, degerler);
}

namespace {

// Adds only the columns the table lacks, as SQLite refuses a second column of the same name.
// Table, column and type go into the statement as text because identifiers can't be bound as
// parameters.
void sutunlarEkle(const mvx::db::Database& db, const QString& tablo, const QStringList& sutunlar,
                  const QString& tur = QStringLiteral("CURRENCY")) {
  const mvx::test::FiksturKapsami fikstur(db);
  for (const QString& s : sutunlar)
    if (!mvx::db::columnExists(db, tablo, s))
      db.execute(QStringLiteral("ALTER TABLE %1 ADD COLUMN %2 %3").arg(tablo, s, tur));
}

}  // namespace

void BelgeTesti::SetUp() {
  // The base comes first: the databases used below are reached through it.
  SablonluProgram::SetUp();
  // SQLite then doesn't wait for the disk at each commit, which is quicker and costs durability
  // only on a crash of the system or a power loss.
  bordro().execute(QStringLiteral("PRAGMA synchronous = OFF"));
  sabit().execute(QStringLiteral("PRAGMA synchronous = OFF"));
  mvx::test::testDonemi().Ay = kAy;
  // The day is fixed at 30, so a working month changed to February would give an invalid date.
  mvx::test::testDonemi().CalismaTarihi = QDate(kYil, kAy, 30);
  mvx::test::testDonemi().KurumAdi = QStringLiteral("ATATÜRK ANADOLU LİSESİ");
  // The promotion results as the promotion runs store them, with their year.
  sutunlarEkle(bordro(), QStringLiteral("Personel_Terfii"),
               {"Per_Tutar", "Per_Sozlesme_Tutari", "Per_EkTutar", "Per_KidemTutar", "Per_Terfii_Lojman",
                "Per_Taz_Yirmi", "Per_Terfii_IsGuclugu", "Per_Terfii_Egitim", "Per_Terfii_OzelHizmet",
                "Per_Terfii_Tazminat5", "Per_Terfii_Tazminat6", "Per_Terfii_Tazminat7", "Per_Terfii_Tazminat8",
                "Per_Terfii_Tazminat9", "Per_Terfii_Tazminat10", "per_terfii_makam_taz", "Per_TazminatDevlet",
                "Per_TazminatPersonel", "Per_Toplam", "Per_KesintiToplami", "Per_Tasarruf_2", "Per_Artis_100_2",
                "Per_YaslilikPrimiDevlet", "Per_YaslilikPrimiKisi", "Per_SaglikPrimiDevlet", "Per_SaglikPrimiKisi",
                "Per_KisaVadeliDevlet", "Per_DamgaVergisiMatrahi", "Per_BireyselEmeklilikKesintisi", "Per_Net"});
  // The year is a text column, and terfi writes it as text to match.
  sutunlarEkle(bordro(), QStringLiteral("Personel_Terfii"), {"Per_Yil"}, QStringLiteral("TEXT(4)"));
  // The overtime premiums, as text like its other amounts.
  sutunlarEkle(bordro(), QStringLiteral("Personel_FazlaMesai"),
               {"YaslilikPrimiDevlet", "YaslilikPrimiKisi", "SaglikPrimiDevlet", "SaglikPrimiKisi", "KisaVadeliDevlet"},
               QStringLiteral("TEXT(12)"));
  sutunlarEkle(bordro(), QStringLiteral("Personel_Egitim_Odenegi"), {"Per_BES_Kesintisi"});
}

// Numbers are derived from `no` so that persons stay distinct: 7 gives the identity number
// 10000000007, the tax number 2000000007 and the card S7. The zero padding holds the length of the
// identity and bank numbers up to 9999.
void BelgeTesti::kisi(int no, const QString& ad, const QString& soyad, const QVariantMap& ek, int ay) const {
  QVariantMap v{{"Per_Sira_No", no},
                {"Per_Ay", ay},
                {"Per_Ad", ad},
                {"Per_Soyad", soyad},
                {"Per_Gorev", QStringLiteral("Öğretmen")},
                {"Per_TcKimlikNo", QStringLiteral("1000000%1").arg(no, 4, 10, QLatin1Char('0'))},
                {"Per_Vergi_No", QStringLiteral("20000%1").arg(no, 5, 10, QLatin1Char('0'))},
                {"Per_Saymanlik_Personel_Karti", QStringLiteral("S%1").arg(no)},
                {"Per_Emekli_Sicil_No", QStringLiteral("E%1").arg(no)},
                {"Per_Banka_Hesap_No", QStringLiteral("TR00000000000000000000%1").arg(no, 4, 10, QLatin1Char('0'))},
                {"Per_Gorev_Yeri_Okul", QStringLiteral("MERKEZ")},
                {"Per_Ucretli", 0},
                {"Per_BES_Sirketi", 0}};
  // Inserted after the defaults, so a column given in `ek` replaces the default, even the person's
  // number or month.
  for (auto it = ek.begin(); it != ek.end(); ++it) v.insert(it.key(), it.value());
  ekle(bordro(), QStringLiteral("Personel_Genel"), v);
}

// The keys are inserted after the amounts, so here the arguments win over a Per_Sira_No or Per_Ay
// in the map, the reverse of kisi.
void BelgeTesti::sonuc(const QString& tablo, int no, int ay, const QVariantMap& tutarlar) const {
  QVariantMap v = tutarlar;
  v.insert(QStringLiteral("Per_Sira_No"), no);
  v.insert(QStringLiteral("Per_Ay"), ay);
  ekle(bordro(), tablo, v);
}

void BelgeTesti::terfi(int no, const QVariantMap& tutarlar, int ay, int yil) const {
  QVariantMap v = tutarlar;
  v.insert(QStringLiteral("Per_Yil"), QString::number(yil));
  sonuc(QStringLiteral("Personel_Terfii"), no, ay, v);
}

void BelgeTesti::ekDers(int no, int ay, const QVariantMap& tutarlar) const {
  sonuc(QStringLiteral("Ekders_Hesaplari"), no, ay, tutarlar);
}

// This table keys the person by Per_No instead of Per_Sira_No, so the row can't go through sonuc.
void BelgeTesti::fazlaMesai(int no, int ay, const QVariantMap& tutarlar) const {
  QVariantMap v = tutarlar;
  v.insert(QStringLiteral("Per_No"), no);
  v.insert(QStringLiteral("Per_Ay"), ay);
  ekle(bordro(), QStringLiteral("Personel_FazlaMesai"), v);
}

// The row carries no month, unlike the other result rows, unless the caller's map brings one.
void BelgeTesti::egitimOdenegi(int no, const QVariantMap& tutarlar) const {
  QVariantMap v = tutarlar;
  v.insert(QStringLiteral("Per_Sira_No"), no);
  ekle(bordro(), QStringLiteral("Personel_Egitim_Odenegi"), v);
}

// The period number goes into both Sb_Fark_Ay and Sb_Kacinci, so the two agree in every row made
// here.
void BelgeTesti::fark(int sbAy, int farkNo, const QString& aciklama) const {
  ekle(bordro(), QStringLiteral("Sabit_Fark_Bilgileri"),
       {{"Sb_Ay", sbAy}, {"Sb_Fark_Ay", farkNo}, {"Sb_Kacinci", farkNo}, {"Sb_Fark_Aciklama", aciklama}});
}

// One UPDATE per column, the name in the statement and the value bound. The month's row must exist
// already: an UPDATE that matches no row changes nothing and raises no error.
void BelgeTesti::sabitAyarla(const QVariantMap& alanlar, int ay) const {
  for (auto it = alanlar.begin(); it != alanlar.end(); ++it)
    bordro().execute(QStringLiteral("UPDATE Sabit_Bilgiler SET %1 = ? WHERE Sb_Ay = ?").arg(it.key()), {it.value(), ay});
}

// Each text becomes a record of one field, and its position is its meaning, so a signatory left
// out needs an empty or blank text to hold the place.
void BelgeTesti::imzaDosyasi(const QStringList& kayitlar, const QString& ad) const {
  mvx::io::LineFileWriter f(yol(ad), mvx::io::TextEncoding::Utf8);
  for (const QString& k : kayitlar) f.write({k});
  // A failed ASSERT marks the test as failed but returns only from this helper; the calling test
  // goes on.
  ASSERT_TRUE(f.save());
}

}  // namespace belgetest
