/*
 * Writes the database rows that list tests print from, and reads the printed pages back so they
 * can be checked. The row helpers of the fixture go through hedef(), which is the working payroll
 * until hedefAl() names another one, while school rows and the choice of approval blocks go to the
 * constants database. The page helpers find texts by field name and match them by height, and the
 * running-total check is built on them. SetUp() must come first, as it sets the period and adds
 * the promotion columns that later rows name.
 */
#include "ListelerVerisi.h"

#include <QDesktopServices>
#include <QDir>
#include <QProcess>
#include <QStringList>

#include "common/durum/Durum.h"
#include "common/Okuyucular.h"
#include "engine/ClsGenelParametreler.h"
#include "platform/db/Schema.h"
#include "platform/report/Export.h"
#include "platform/report/LayoutCheck.h"
#include "support/SatirEkle.h"
#include "support/TestDonemi.h"

namespace listelertest {

rpt::GoldenResult altinDosya(const rpt::Document& belge, const QString& ad) {
  // The exports are extra output: their results are not looked at, and the comparison below uses
  // the dump either way.
  if (qEnvironmentVariableIsSet("MVX_CIKTI_KLASORU")) {
    const QString yol = qEnvironmentVariable("MVX_CIKTI_KLASORU") + u'/' + ad;
    rpt::exportPdf(belge, yol + QStringLiteral(".pdf"));
    rpt::exportSpreadsheet(belge, yol + QStringLiteral(".xlsx"));
    rpt::exportRtf(belge, yol + QStringLiteral(".rtf"));
  }
  return rpt::compareGolden(belge.dump(), QStringLiteral(MVX_TEST_DATA_DIR "/golden/%1.txt").arg(ad));
}

// Qt calls the slot by its name "ac", so renaming the slot means changing this string too. The
// handler is one per scheme for the whole process, so keep a single object alive at a time: a
// second replaces the first, and whichever dies first unsets it.
AcilanDosyalar::AcilanDosyalar() { QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "ac"); }
AcilanDosyalar::~AcilanDosyalar() { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }
void AcilanDosyalar::ac(const QUrl& url) { yollar << url.toLocalFile(); }

QString popplerCiktisi(const QString& arac, const QStringList& argumanlar) {
  QProcess p;
  p.start(arac, argumanlar);
  // A tool that cannot start or runs over 60 seconds gives an empty string. The exit code is not
  // checked, so a failing tool still returns what it printed.
  if (!p.waitForFinished(60000)) return {};
  return QString::fromUtf8(p.readAllStandardOutput());
}

QStringList metinler(const rpt::Page& sayfa, const QString& alan) {
  QStringList l;
  for (const rpt::TextItem* t : sayfa.texts(alan)) l << t->text;
  return l;
}

QString satirdaki(const rpt::Page& sayfa, const QString& satirAlani, int n, const QString& alan) {
  const auto satirlar = sayfa.texts(satirAlani);
  // "?" keeps a missing line apart from a line where the field printed nothing, which returns an
  // empty string.
  if (n < 0 || n >= int(satirlar.size())) return QStringLiteral("?");
  // Two texts share a line when their heights overlap. A line text at top 100 with height 20 has
  // bottom 119: a field from 104 to 115 matches, while one starting at 120 belongs to the next
  // line. The first overlapping text wins.
  const QRect& r = satirlar[size_t(n)]->rect;
  for (const rpt::TextItem* t : sayfa.texts(alan))
    if (t->rect.top() < r.bottom() && t->rect.bottom() > r.top()) return t->text;
  return {};
}

Para tutarOku(const QString& metin) { return MGenel::NullToCurrency(metin); }

void toplamlarTutar(const rpt::Document& belge, const QList<QPair<QString, QString>>& alanlar, int enAzHane) {
  int enUzun = 0;
  for (const auto& [alan, toplamAdi] : alanlar) {
    // Starts again for each field and runs on over all pages.
    Para yurur;
    for (int p = 0; p < belge.count(); ++p) {
      const rpt::Page& s = belge.page(p);
      // Added before the check for a total, so that a page without a footer still counts towards
      // the next printed total.
      yurur += toplami(s, alan);
      if (metinler(s, toplamAdi).isEmpty()) continue;  // a page of the lines only
      const QString toplam = s.text(toplamAdi);
      EXPECT_EQ(tutarOku(toplam), yurur) << alan.toStdString() << " page " << p + 1 << ": " << toplam.toStdString();
      // Counts whole digits only: "-1.234.567,89" is cut to "-1.234.567", then to "1234567", which
      // is 7.
      QString tam = toplam.section(u',', 0, 0);
      enUzun = std::max(enUzun, int(tam.remove(u'.').remove(u'-').size()));
    }
  }
  // Also fails for a positive enAzHane when no page printed a total, since enUzun then stays 0.
  EXPECT_GE(enUzun, enAzHane);
  // No total prints over another text of the footer.
  EXPECT_EQ(rpt::textsOverprinting(belge, {QStringLiteral("GroupFooter")}), QStringList());
}

Para toplami(const rpt::Page& sayfa, const QString& alan) {
  Para t;
  for (const QString& m : metinler(sayfa, alan)) t += tutarOku(m);
  return t;
}

void ListelerTesti::SetUp() {
  SablonluProgram::SetUp();
  // SQLite no longer waits for the disk on each write, which speeds up the many single inserts.
  bordro().execute(QStringLiteral("PRAGMA synchronous = OFF"));
  sabit().execute(QStringLiteral("PRAGMA synchronous = OFF"));
  mvx::test::testDonemi().Ay = kAy;
  // Day 31 is valid because kAy is March; a shorter month would make this an invalid QDate.
  mvx::test::testDonemi().CalismaTarihi = QDate(kYil, kAy, 31);
  mvx::test::testDonemi().KurumAdi = QStringLiteral("ÖRNEK ORTAOKULU");
  terfiSutunlariEkle(durum().BordroDb);
}

void ListelerTesti::terfiSutunlariEkle(const mvx::db::Database& db) {
  const auto ekle = [&](const char* ad, const char* tip) {
    // The check lets this run again on a database that already has the columns, where ALTER TABLE
    // would fail.
    if (!mvx::db::columnExists(db, QStringLiteral("Personel_Terfii"), QLatin1String(ad)))
      db.execute(QStringLiteral("ALTER TABLE Personel_Terfii ADD COLUMN %1 %2").arg(QLatin1String(ad), QLatin1String(tip)));
  };
  for (const char* s : {"Per_Emeklilik_15", "Per_Emeklilik_20", "Per_Artis_100_1", "Per_GV_Matrahi",
                        "Per_Gelir_Vergisi_Dilim_1", "Per_Gelir_Vergisi_Dilim_2", "Per_Gelir_Vergisi_Dilim_3",
                        "Per_Gelir_Vergisi_Dilim_4", "Per_GelirVergisi1", "Per_GelirVergisi2", "Per_GelirVergisi3",
                        "Per_GelirVergisi4", "Per_GelirVergisi", "Per_Toplam", "Per_Net", "Per_EmekliMatrahi",
                        "Per_BireyselEmeklilikKesintisi"})
    ekle(s, "CURRENCY");
  ekle("Per_Yil", "TEXT(4)");
}

// Only opens the database: pass the result to hedefAl() to send rows there. The connection name
// carries kurumNo, so several institutions can be open together.
mvx::db::Database ListelerTesti::kurumBordrosu(int kurumNo) {
  const QString kurumKlasoru = QStringLiteral("%1/%2/%3").arg(klasor()).arg(kurumNo).arg(kYil);
  QDir().mkpath(kurumKlasoru);
  kopyala(sablonYolu(QStringLiteral("BORDRO.MDX")), kurumKlasoru + QStringLiteral("/BORDRO.MDB"));
  mvx::db::Database db = mvx::db::Database::open(QStringLiteral("ListelerKurum%1").arg(kurumNo),
                                                 kurumKlasoru + QStringLiteral("/BORDRO.MDB"));
  terfiSutunlariEkle(db);
  return db;
}

void ListelerTesti::okulEkle(int no, const QString& ad) {
  mvx::test::tabloyaSatirEkle(durum().SabitDb, QStringLiteral("Okullar"),
                              {{"OkulNo", no}, {"OkulAdi", ad}, {"GorevGrubu", 1}});
}

// The padded numbers keep a fixed length: person 7 gets the 11-digit "10000000007" and the
// 10-digit tax number "9000000007". Above 9999 the first grows longer.
void ListelerTesti::kisiEkle(int no, const QString& ad, const QString& soyad, int tur, const QVariantMap& ek, int ay) {
  QVariantMap v{{"Per_Sira_No", no},
                {"Per_Ay", ay},
                {"Per_Ad", ad},
                {"Per_Soyad", soyad},
                {"Per_Gorev", QStringLiteral("Öğretmen")},
                {"Per_TcKimlikNo", QStringLiteral("1000000%1").arg(no, 4, 10, QLatin1Char('0'))},
                {"Per_Vergi_No", QStringLiteral("90000%1").arg(no, 5, 10, QLatin1Char('0'))},
                {"Per_SSK_Sicil_No", QStringLiteral("SSK%1").arg(no)},
                {"Per_Saymanlik_Personel_Karti", QStringLiteral("S%1").arg(no)},
                {"Per_Gorev_Yeri_Okul", QStringLiteral("MERKEZ")},
                {"Per_Kadro_Durumu", QStringLiteral("01")},
                {"Per_Bu_Ay_Rapor_Gun", 0},
                {"Per_Heyet_Rapor_Gun", 0},
                {"Per_Ucretli", tur}};
  // insert() replaces an existing key, so a value in `ek` wins over the default above.
  for (auto it = ek.begin(); it != ek.end(); ++it) v.insert(it.key(), it.value());
  mvx::test::tabloyaSatirEkle(hedef(), QStringLiteral("Personel_Genel"), v);
}

void ListelerTesti::sonucEkle(int no, int ay, const QVariantMap& tutarlar, const QString& tablo) {
  // The overtime table names its person column differently. Months above 12 hold difference
  // periods: 13 is period 1, 14 is period 2.
  QVariantMap v{{tablo == QLatin1String("Personel_FazlaMesai") ? "Per_No" : "Per_Sira_No", no}, {"Per_Ay", ay}};
  for (auto it = tutarlar.begin(); it != tutarlar.end(); ++it) v.insert(it.key(), it.value());
  mvx::test::tabloyaSatirEkle(hedef(), tablo, v);
}

void ListelerTesti::terfiEkle(int no, const QVariantMap& degerler, int ay) {
  QVariantMap v{{"Per_Sira_No", no}, {"Per_Ay", ay}, {"Per_Yil", QString::number(kYil)}};
  for (auto it = degerler.begin(); it != degerler.end(); ++it) v.insert(it.key(), it.value());
  mvx::test::tabloyaSatirEkle(hedef(), QStringLiteral("Personel_Terfii"), v);
}

// sbAy is the calendar month the period belongs to; its results are stored under month 12 +
// farkNo. Period 2 of May is farkTanimi(5, 2) with result rows of month 14.
void ListelerTesti::farkTanimi(int sbAy, int farkNo, const QString& aciklama) {
  mvx::test::tabloyaSatirEkle(hedef(), QStringLiteral("Sabit_Fark_Bilgileri"),
                              {{"Sb_Ay", sbAy}, {"Sb_Fark_Ay", farkNo}, {"Sb_Kacinci", farkNo},
                               {"Sb_Fark_Aciklama", aciklama}});
}

// Needs at least one column, and the month's row must already exist, since an UPDATE adds none.
void ListelerTesti::sabitDegistir(const QVariantMap& degerler, int ay) {
  QStringList atamalar;
  mvx::db::Params p;
  for (auto it = degerler.begin(); it != degerler.end(); ++it) {
    atamalar << it.key() + QStringLiteral(" = ?");
    p.add(it.value());
  }
  // Parameters bind by position, so the month goes last, after the SET values, to meet the WHERE
  // mark.
  p.add(ay);
  hedef().execute(QStringLiteral("UPDATE Sabit_Bilgiler SET %1 WHERE Sb_Ay = ?").arg(atamalar.join(u',')), p);
}

void ListelerTesti::onayYaz(const QString& listeAdi, int ay) {
  // Each text is cut into 30-character parts: title, name, then an optional third. leftJustified()
  // pads but does not shorten, so a longer title would shift the name.
  sabitDegistir({{"SB_ONAY1", QStringLiteral("DÜZENLEYEN").leftJustified(30) + QStringLiteral("AYŞE YILMAZ").leftJustified(30) +
                                   QStringLiteral("Memur")},
                 {"SB_ONAY2", QStringLiteral("TAHAKKUK MEMURU").leftJustified(30) + QStringLiteral("ÇETİN ŞAHİN")},
                 {"SB_ONAY3", QStringLiteral("GERÇEKLEŞTİRME GÖREVLİSİ").leftJustified(30) + QStringLiteral("İLKER ÖZ")},
                 {"SB_ONAY4", QStringLiteral("HARCAMA YETKİLİSİ").leftJustified(30) + QStringLiteral("ÜMİT GÜL")}},
                ay);
  mvx::test::tabloyaSatirEkle(durum().SabitDb, QStringLiteral("ListeBilgileri"),
                              {{"ListeAdi", listeAdi}, {"ListeAltSira", 0}, {"ListeNushaSayisi", 1}, {"ListeOnay1", true},
                               {"ListeOnay2", true}, {"ListeOnay3", true}, {"ListeOnay4", true}, {"ListeOnay5", false}});
}

void ListelerTesti::genelParametreler(bool ayrilanlarGizli, bool aylikHesaplama) {
  // Built from the working payroll even while hedefAl() points elsewhere, and replaces the
  // period's earlier parameters.
  auto g = std::make_shared<ClsGenelParametreler>(durum().BordroDb, durum().AktifAy);
  g->ISTEN_AYRILANLAR_GOZUKMESIN = ayrilanlarGizli;
  g->AYLIK_HESAPLAMA_YAP = aylikHesaplama;
  mvx::test::testDonemi().GenelParametreler = g;
}

}  // namespace listelertest
