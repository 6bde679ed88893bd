/*
 * Sets up report runs for tests: a program folder with its databases, persons and pay results to
 * report on, and designs to print them with. A test fills the payroll tables with kisi and sonuc,
 * makes a design with dizaynDetay, builds a request with istek and passes it to calistir. The run
 * writes a work database of its own, which calistir then opens read-only and satirlar queries.
 * That connection is shared state, so satirlar needs a preceding calistir and sees only the latest
 * run.
 */
#include "CalismaOrtami.h"

#include <QDir>

#include "common/CakismaDenetimi.h"
#include "common/NumaraKusagi.h"
#include "designer/DizaynKayitlari.h"
#include "designer/DizaynVeritabani.h"
#include "designer/DizaynOrnekleri.h"
#include "platform/db/Schema.h"
#include "support/SatirEkle.h"

namespace mvx::test {

void CalismaOrtami::SetUp() {
  SablonluProgram::SetUp();
  // ASSERT_TRUE leaves SetUp at once when the copy fails, so the steps below do not run on a
  // missing report database.
  ASSERT_TRUE(kopyala(QStringLiteral("Rapor.mdx"), yol(QStringLiteral("Rapor.mdb"))));
  // The standard designs are removed while the file is not yet open through RaporDbAc, so the
  // tests can use design numbers of their own.
  dizayn::standartDizaynlariSil(yol(QStringLiteral("Rapor.mdb")));
  // This state is global to the program. The institution, year and month set here match those that
  // istek puts into a request.
  Dizayn::DizaynDurumu& d = Dizayn::dizaynDurumu();
  d.intKurumNo = kKurumNo;
  d.intYil = kYil;
  d.intAy = 1;
  d.yazmaHakki = true;  // a user with the item's write right (the hand-over gives it)
  Dizayn::RaporDbAc(klasor());
  terfiSonucAlanlari();
}

void CalismaOrtami::terfiSonucAlanlari() {
  // The promotion result rows in the layout the run reads (the promotions part gives the table
  // its whole layout; what the database does not have yet is added here).
  const QString tablo = QStringLiteral("Personel_Terfii");
  // Only columns that are absent are added, so a table that already has some of them keeps their
  // types and contents. The three loops differ in the type: amounts, whole numbers, and texts of
  // up to 10 characters.
  for (const char* ad :
       {"Per_Tutar", "Per_KidemTutar", "per_terfii_makam_taz", "Per_EkTutar", "Per_Terfii_IsGuclugu", "Per_Terfii_Egitim",
        "Per_Terfii_OzelHizmet", "Per_Terfii_Tazminat5", "Per_Terfii_Tazminat6", "Per_Terfii_Tazminat7",
        "Per_Terfii_Tazminat8", "Per_Terfii_Tazminat9", "Per_Terfii_Tazminat10", "Per_YaslilikPrimiDevlet",
        "Per_Taz_Yirmi", "Per_GelirVergisi1", "Per_GelirVergisi2", "Per_GelirVergisi3", "Per_GelirVergisi4",
        "Per_Gelir_Vergisi_Dilim_1", "Per_Gelir_Vergisi_Dilim_2", "Per_Gelir_Vergisi_Dilim_3", "Per_Gelir_Vergisi_Dilim_4",
        "Per_YaslilikPrimiKisi", "Per_TazminatMatrahi", "Per_Taz_OnBes", "Per_Artis_100_2", "Per_Toplam",
        "Per_KesintiToplami", "Per_Net", "Per_Sozlesme_Tutari", "Per_BireyselEmeklilikKesintisi",
        "Per_SaglikPrimiDevlet", "Per_SaglikPrimiKisi"})
    if (!db::columnExists(bordro(), tablo, QLatin1String(ad)))
      db::addColumn(bordro(), tablo, {QLatin1String(ad), db::ColumnType::Currency});
  for (const char* ad : {"Per_Yil", "Per_TerfiSira", "Per_Hesaplanan_Ay", "Per_Hesaplanan_Yil", "Per_Fiili_Gost_Farki",
                         "Per_Fiili_EkGost_Farki", "Per_Emekli_Gost_Farki", "Per_Emekli_EkGost_Farki", "Per_Kidem_Yili_Farki",
                         "Per_Yeni_Derecesi", "Per_Yeni_Kademesi", "Per_Yeni_Emekli_Derecesi", "Per_Yeni_Emekli_Kademesi",
                         "Per_Yeni_Kidem_Yili"})
    if (!db::columnExists(bordro(), tablo, QLatin1String(ad)))
      db::addColumn(bordro(), tablo, {QLatin1String(ad), db::ColumnType::Long});
  for (const char* ad : {"Per_Terfii_Tarihi", "Per_Hesaplanan_AyAdi"})
    if (!db::columnExists(bordro(), tablo, QLatin1String(ad)))
      db::addColumn(bordro(), tablo, {QLatin1String(ad), db::ColumnType::Text, 10});
}

void CalismaOrtami::TearDown() {
  // The work database lies in the test's folder, so its connection is closed before the base class
  // clears up.
  if (calisma_.isOpen()) calisma_.close();
  SablonluProgram::TearDown();
}

// The fixed columns are inserted after the caller's map, and QVariantMap::insert replaces an
// existing key. Number, month and names therefore win over equal keys in diger.
void CalismaOrtami::kisi(int no, const QString& ad, const QString& soyad, const QVariantMap& diger, int ay) {
  QVariantMap s = diger;
  s.insert(QStringLiteral("Per_Sira_No"), no);
  s.insert(QStringLiteral("Per_Ay"), ay);
  s.insert(QStringLiteral("Per_Ad"), ad);
  s.insert(QStringLiteral("Per_Soyad"), soyad);
  tabloyaSatirEkle(bordro(), QStringLiteral("Personel_Genel"), s);
}

// Works like kisi, but the target table is a parameter, so results of different kinds can be
// stored the same way.
void CalismaOrtami::sonuc(int no, const QVariantMap& tutarlar, int ay, const QString& tablo) {
  QVariantMap s = tutarlar;
  s.insert(QStringLiteral("Per_Sira_No"), no);
  s.insert(QStringLiteral("Per_Ay"), ay);
  tabloyaSatirEkle(bordro(), tablo, s);
}

void CalismaOrtami::dizaynDetay(qint32 d, const QList<qint32>& sahaNolari) {
  dizayn::baslik(rapor(), d, QStringLiteral("Deneme"));
  qint32 e = 0;
  for (qint32 n : sahaNolari) {
    ++e;
    // Elements are numbered from 1 and stand 1500 twips apart: three fields lie at 100, 1600 and
    // 3100.
    dizayn::saha(rapor(), d, e, Dizayn::Detay, Dizayn::KatalogSahasi, n, 100 + (e - 1) * 1500);
  }
}

Dizayn::Calisma::RaporIstegi CalismaOrtami::istek(qint32 d, const QList<qint32>& kisiler,
                                                  const QList<Dizayn::Calisma::HesapSecimi>& hesaplar) {
  Dizayn::Calisma::RaporIstegi i;
  i.donem = {klasor(), kKurumNo, kYil, 1};
  i.dizaynNo = d;
  // The counter gives each request a file of its own (Temp1.mdb, Temp2.mdb), so a second run does
  // not meet the work database of the first.
  i.calismaDbYolu = yol(QStringLiteral("Temp%1.mdb").arg(++sayac_));
  i.hesaplar = hesaplar;
  // The ticked persons as the criteria screen lists them, with the generation read before them.
  i.kusak = Numaralama::Kusak(bordro());
  for (qint32 no : kisiler) {
    // A person without a row in month 1 still enters the request, built from the number alone.
    // Tests can thus ask for persons who do not exist.
    const std::optional<Cakisma::Kisi> k = Cakisma::KisiOku(bordro(), no, 1);
    i.kisiler << (k ? *k : Cakisma::KisiYap(no, 1, {}, {}, {}));
  }
  // A fixed report date keeps the results independent of the day on which the tests run.
  i.secenekler.raporTarihi = QDate(2026, 1, 15);
  return i;
}

void CalismaOrtami::calistir(const Dizayn::Calisma::RaporIstegi& istek) {
  // A second run in the same test first lets go of the previous work database. The new one is
  // opened only after RaporCalistir has returned, when the run has written it.
  if (calisma_.isOpen()) calisma_.close();
  Dizayn::Calisma::RaporCalistir(istek);
  calisma_ = db::Database::open(QStringLiteral("calismaTesti"), istek.calismaDbYolu, db::OpenMode::ReadOnly);
}

// Reads the whole result into memory, one list of values per row in the order of the selected
// columns. A query without rows gives an empty list.
QList<QVariantList> CalismaOrtami::satirlar(const QString& sql, const db::Params& p) const {
  QList<QVariantList> l;
  for (db::Cursor c = calisma_.query(sql, p); c.next();) {
    QVariantList s;
    for (int i = 0; i < c.columnCount(); ++i) s << c.value(i);
    l << s;
  }
  return l;
}

}  // namespace mvx::test
