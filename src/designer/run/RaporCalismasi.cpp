/*
 * Runs one report into a fresh database that has the report, constants and payroll databases
 * attached read-only. RaporCalistir builds the run object and starts it; the choices are written
 * to temporary tables first, then design and payroll rows are copied into main, the person and
 * amount tables are built from them, and finally the output tables are created and filled. Most of
 * this goes through asama(), which gives a stage its own unit of work, turns database errors into
 * run errors and reports progress. The order is fixed, because later stages query tables that
 * earlier ones made. Kes() can stop a run through a shared flag and the SQLite handle.
 */
#include "designer/run/RaporCalismasi.h"

#include "common/ListeKisileri.h"
#include <QDir>
#include <QFileInfo>
#include <sqlite3.h>

#include "common/VeritabaniAc.h"
#include "designer/DizaynVeritabani.h"
#include "designer/OrtakRutinler.h"
#include "designer/run/CalismaTablolari.h"
#include "platform/db/Attach.h"
#include "platform/db/UnitOfWork.h"
#include "platform/io/FileSystem.h"
#include "platform/text/Regional.h"

namespace Dizayn::Calisma {

using mvx::db::Cursor;
using mvx::db::DbError;

namespace {

// TARIH8(value): a date as "yyyymmdd": an ISO date ("yyyy-MM-dd", a time may follow) or a
// "dd.MM.yyyy" text; "00000000" for Null, an empty text or anything that is no valid date.
void tarih8(sqlite3_context* ctx, int, sqlite3_value** argv) {
  // This stays the result for every value that is not stored as text, numbers included, and for
  // texts that neither date form accepts.
  QString sonuc = QStringLiteral("00000000");
  if (sqlite3_value_type(argv[0]) == SQLITE_TEXT) {
    const QString s = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_value_text(argv[0])),
                                        sqlite3_value_bytes(argv[0])).trimmed();
    // Cutting to ten characters drops a time: "2024-03-05 00:00:00" gives "20240305". The dotted
    // form below is matched against the whole trimmed text, so a time after it yields the zeros.
    QDate d = QDate::fromString(s.left(10), QStringLiteral("yyyy-MM-dd"));
    if (!d.isValid()) d = QDate::fromString(s, QStringLiteral("dd.MM.yyyy"));
    // The year range keeps the result at exactly eight digits.
    if (d.isValid() && d.year() >= 1 && d.year() <= 9999) sonuc = d.toString(QStringLiteral("yyyyMMdd"));
  }
  const QByteArray b = sonuc.toLatin1();
  // The bytes belong to a local array, so SQLITE_TRANSIENT is needed to make SQLite take its own
  // copy before the function returns.
  sqlite3_result_text(ctx, b.constData(), int(b.size()), SQLITE_TRANSIENT);
}

// SAYI(value): the number a value stands for: numbers as they are, texts in the regional form
// ("1.234,5") or the plain one ("1234.5"); a text that is no number gives 0, Null stays Null.
void sayi(sqlite3_context* ctx, int, sqlite3_value** argv) {
  // Integers are returned as floating point too, so arithmetic on SAYI() does not fall into
  // SQLite's integer division.
  switch (sqlite3_value_type(argv[0])) {
    case SQLITE_NULL: return sqlite3_result_null(ctx);
    case SQLITE_INTEGER:
    case SQLITE_FLOAT: return sqlite3_result_double(ctx, sqlite3_value_double(argv[0]));
    default: break;
  }
  const QString s = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_value_text(argv[0])),
                                      sqlite3_value_bytes(argv[0])).trimmed();
  if (s.isEmpty()) return sqlite3_result_double(ctx, 0);
  if (const auto v = mvx::text::parseRegionalDouble(s)) return sqlite3_result_double(ctx, *v);
  bool tamam = false;
  const double v = s.toDouble(&tamam);
  sqlite3_result_double(ctx, tamam ? v : 0);
}

// Recognises two SQLite messages by their English prefix and puts the name that follows in front:
// "no such table: X" becomes "X tablosu bulunamadı (no such table: X)". The offsets 15 and 16 are
// the prefix lengths, including the final blank. Other messages pass unchanged, and an empty one
// falls back to the error's user message.
QString turkceHata(const DbError& e) {
  const QString m = e.sqliteMessage();
  QString ad;
  if (m.startsWith(QLatin1String("no such table: "))) {
    ad = m.mid(15);
    return ad + QStringLiteral(" tablosu bulunamadı (") + m + QLatin1Char(')');
  }
  if (m.startsWith(QLatin1String("no such column: "))) {
    ad = m.mid(16);
    return ad + QStringLiteral(" sahası bulunamadı (") + m + QLatin1Char(')');
  }
  return m.isEmpty() ? e.userMessage() : m;
}

}  // namespace

// Lists at most five kinds defined for the year and month, and just those whose code the payroll
// also holds for that month. The position in the list carries meaning: entry 0 stands behind pay
// kind 4, entry 4 behind pay kind 8. If either table is missing the list is empty.
QList<EkDersHesapTuru> EkDersTurleriniOku(const mvx::db::Database& db, const QString& sabitSemasi, const QString& bordroSemasi,
                                     int yil, int ay) {
  QList<EkDersHesapTuru> l;
  if (!mvx::db::findTable(db, sabitSemasi, QStringLiteral("Ekders_Tanimlari")) ||
      !mvx::db::findTable(db, bordroSemasi, QStringLiteral("Ekders_Kodlari")))
    return l;
  // EXISTS instead of a join keeps one row per definition even if the payroll repeats a code;
  // repeated rows would use up the LIMIT and shift the positions.
  for (Cursor c = db.query(QStringLiteral("SELECT t.Kodu, t.Tanimi FROM %1 AS t WHERE t.Yil = ? AND t.Ay = ? "
                                          "AND EXISTS (SELECT 1 FROM %2 AS k WHERE k.Ay = t.Ay AND k.Kodu = t.Kodu) "
                                          "ORDER BY t.Sira, t.rowid LIMIT 5")
                               .arg(mvx::db::qualifiedName(sabitSemasi, QStringLiteral("Ekders_Tanimlari")),
                                    mvx::db::qualifiedName(bordroSemasi, QStringLiteral("Ekders_Kodlari"))),
                           {yil, ay});
       c.next();)
    l << EkDersHesapTuru{c.value(0).toInt(), c.isNull(1) ? QString() : c.value(1).toString().trimmed()};
  return l;
}

bool EskiEkDersAyi(const mvx::db::Database& db, const QString& bordroSemasi, int ay) {
  auto var = [&](const QString& tablo) {
    // The table is looked for first, because a SELECT on a table that does not exist would fail
    // instead of finding no row.
    return mvx::db::findTable(db, bordroSemasi, tablo) &&
           db.lookup(QStringLiteral("SELECT 1 FROM %1 WHERE Per_Ay = ? LIMIT 1").arg(mvx::db::qualifiedName(bordroSemasi, tablo)), {ay})
               .isValid();
  };
  // A month with rows in both tables counts as new, and a month with rows in neither is not old
  // either.
  return var(QStringLiteral("Personel_EkDers")) && !var(QStringLiteral("Ekders_Hesaplari"));
}

QList<FarkDonemi> FarkDonemleriOku(const mvx::db::Database& db, int ay, const QString& tablo) {
  QList<FarkDonemi> donemler;
  if (!mvx::db::tableExists(db, tablo)) return donemler;
  // Incremented before use, so the first period gets code 9. Codes follow the rows found, not the
  // month numbers: periods 3 and 7 become codes 9 and 10.
  int kod = 8;
  for (Cursor c = db.query(QStringLiteral("SELECT Sb_Fark_Ay, Sb_Fark_Aciklama FROM %1 WHERE Sb_Ay = ? AND Sb_Fark_Ay "
                                          "BETWEEN 1 AND 10 ORDER BY Sb_Fark_Ay")
                               .arg(mvx::db::checkedTable(db, tablo)),
                           {ay});
       c.next();)
    donemler << FarkDonemi{++kod, c.value(0).toInt(), c.isNull(1) ? QString() : c.value(1).toString()};
  return donemler;
}

RaporCalismasi::RaporCalismasi(const RaporIstegi& istek, const QString& baglanti) : istek_(istek) {
  const RaporDonemi& d = istek_.donem;
  // Checked before anything is opened, so that a run does not write its tables into a file left by
  // another one.
  if (QFileInfo::exists(istek_.calismaDbYolu))
    throw CalismaHatasi(QStringLiteral("CalismaVeritabaniOlustur"), 0,
                        QDir::toNativeSeparators(istek_.calismaDbYolu) + QStringLiteral(" dosyası zaten var."));
  const auto rapor = mvx::io::findNoCase(d.programYolu, QString::fromLatin1(kRaporDb));
  const auto sabit = mvx::io::findNoCase(d.programYolu, QStringLiteral("SABIT.MDB"));
  const auto bordro = genelmodule::BordroDbBul(d.programYolu, d.kurumNo, d.yil);
  auto eksik = [&](const QString& yol) {
    return CalismaHatasi(QStringLiteral("CalismaVeritabaniOlustur"), 0,
                         QDir::toNativeSeparators(yol) + QStringLiteral(" dosyası bulunamadı."));
  };
  if (!rapor) throw eksik(QDir(d.programYolu).filePath(QString::fromLatin1(kRaporDb)));
  if (!sabit) throw eksik(QDir(d.programYolu).filePath(QStringLiteral("SABIT.MDB")));
  if (!bordro) throw eksik(genelmodule::BordroDbYolu(d.programYolu, d.kurumNo, d.yil));
  try {
    db_ = mvx::db::Database::open(baglanti, istek_.calismaDbYolu, mvx::db::OpenMode::Create);
    // SQL functions belong to a single connection, so both must be registered on this handle
    // before a query can use TARIH8 or SAYI.
    sqlite3_create_function_v2(db_.handle(), "TARIH8", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, tarih8, nullptr,
                               nullptr, nullptr);
    sqlite3_create_function_v2(db_.handle(), "SAYI", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, sayi, nullptr,
                               nullptr, nullptr);
    // These schema names are written into the copy and lookup calls below; the run's own tables
    // live in main.
    db_.attach(QStringLiteral("rapor"), *rapor, mvx::db::AttachMode::ReadOnly);
    db_.attach(QStringLiteral("sabit"), *sabit, mvx::db::AttachMode::ReadOnly);
    db_.attach(QStringLiteral("bordro"), *bordro, mvx::db::AttachMode::ReadOnly);
  } catch (const DbError& e) {
    // The destructor does not run for an object whose constructor throws, so the connection is
    // closed here.
    if (db_.isOpen()) db_.close();
    throw CalismaHatasi(QStringLiteral("CalismaVeritabaniOlustur"), e.sqliteCode(), turkceHata(e));
  }
  tutamak_ = db_.handle();
}

RaporCalismasi::~RaporCalismasi() {
  // Cleared before the close, so that a Kes() that loads the handle from here on finds null.
  tutamak_ = nullptr;
  if (db_.isOpen()) db_.close();
}

void RaporCalismasi::Kes() {
  // The flag is set before the interrupt because sqlite3_interrupt affects just the statements
  // running at that moment. A cancel that falls between two statements is caught by the flag
  // checks in asama().
  iptal_ = true;
  if (void* h = tutamak_.load()) sqlite3_interrupt(static_cast<sqlite3*>(h));
}

// Runs one stage as a unit of work: check for cancel, do the work, commit, check again, report
// progress. Progress is therefore announced after the commit, with the percentage that the stage
// reaches at its end. Exceptions other than DbError leave the method untranslated.
template <class F>
void RaporCalismasi::asama(const QString& ad, int yuzde, F&& is) {
  if (iptal_) throw CalismaIptal();
  try {
    mvx::db::UnitOfWork birim(db_);
    is();
    birim.commit();
  } catch (const DbError& e) {
    // An error during a cancelled run counts as the cancel, not as a failure. The mask reduces an
    // extended SQLite code to its primary code before the comparison.
    if (iptal_ || (e.sqliteCode() & 0xff) == SQLITE_INTERRUPT) throw CalismaIptal();
    throw CalismaHatasi(ad, e.sqliteCode(), turkceHata(e));
  }
  // A cancel that arrived too late to break a statement ends the run here; the work of this stage
  // is already committed by then.
  if (iptal_) throw CalismaIptal();
  if (ilerleme) ilerleme(ad, yuzde);
}

void RaporCalismasi::tabloSil(const QString& tablo) const {
  // A missing table is simply skipped, so stages can clear names without knowing whether they
  // exist. The DROP uses the spelling that the lookup returned.
  if (const auto ad = mvx::db::findTable(db_, tablo))
    db_.execute(QStringLiteral("DROP TABLE ") + mvx::db::quoteIdentifier(*ad));
}

bool RaporCalismasi::HesapSecili(int bytMaasTip) const { return HesapSecili(bytMaasTip, bytMaasTip); }

bool RaporCalismasi::HesapSecili(int enAz, int enCok) const {
  // Reads the choices from the table and not from istek_, so SecimleriYaz() must have run. Kind 0
  // never counts as chosen, even when the range includes it.
  return db_.lookup(QStringLiteral("SELECT 1 FROM TBLTMPSECILENHESAPLAR WHERE bytMaasTip BETWEEN ? AND ? AND bytMaasTip <> 0"),
                    {enAz, enCok})
      .isValid();
}

// ---- the driver ---------------------------------------------------------------------------------

void RaporCalismasi::Calistir() {
  // The ticked persons as listed, against the payroll database as it stands (a connection of its
  // own: the run's copies take the tables' names in its own database).
  const auto bordro = genelmodule::BordroDbBul(istek_.donem.programYolu, istek_.donem.kurumNo, istek_.donem.yil);
  if (!bordro) throw CalismaHatasi(QStringLiteral("CalismaVeritabaniOlustur"), 0, QStringLiteral("Bordro dosyası bulunamadı."));
  mvx::db::ScopedDatabase kisiDb(db_.connectionName() + QStringLiteral("_kisiler"), *bordro, mvx::db::OpenMode::ReadOnly);
  const Numaralama::ListeYuklemesi yukleme =
      Numaralama::ListeYuklemesi::yuklemeyle(kisiDb.db(), istek_.donem.ay, istek_.kusak, istek_.kisiler);
  QList<qint32> numaralar;
  for (const Cakisma::Kisi& k : std::as_const(istek_.kisiler)) numaralar << k.siraNo;
  // The choices are written before the report is prepared, because the copy conditions and
  // HesapSecili() query those tables. Both steps run inside the callback, within the list action
  // for these person numbers.
  Numaralama::ListeEylemi::calistir(yukleme, numaralar, QStringLiteral("frmKriter:ListeAl"),
                                    [&](const Numaralama::ListeEylemi&) {
                                      SecimleriYaz();
                                      RaporHazirla();
                                    });
}

void RaporCalismasi::SecimleriYaz() {
  asama(QStringLiteral("Seçimler"), 2, [&] {
    tabloSil(QStringLiteral("TBLTMPSECILENHESAPLAR"));
    tabloSil(QStringLiteral("TBLTMPSECILENFARKLAR"));
    tabloSil(QStringLiteral("TBLTMPSECILENPERSONELLER"));
    using mvx::db::ColumnType;
    mvx::db::createTable(db_, {QStringLiteral("TBLTMPSECILENHESAPLAR"), {{QStringLiteral("bytMaasTip"), ColumnType::Byte}}, {}});
    mvx::db::createTable(db_, {QStringLiteral("TBLTMPSECILENFARKLAR"), {{QStringLiteral("bytFarkAyi"), ColumnType::Byte}}, {}});
    mvx::db::createTable(db_, {QStringLiteral("TBLTMPSECILENPERSONELLER"), {{QStringLiteral("lngPerNo"), ColumnType::Long}}, {}});
    // Each chosen pay adds a row to both tables. The difference months are read later, and just
    // when a kind from 9 upwards is chosen.
    for (const HesapSecimi& h : std::as_const(istek_.hesaplar)) {
      db_.execute(QStringLiteral("INSERT INTO TBLTMPSECILENHESAPLAR (bytMaasTip) VALUES (?)"), {h.bytMaasTip});
      db_.execute(QStringLiteral("INSERT INTO TBLTMPSECILENFARKLAR (bytFarkAyi) VALUES (?)"), {h.farkAyi});
    }
    for (const Cakisma::Kisi& k : std::as_const(istek_.kisiler))
      db_.execute(QStringLiteral("INSERT INTO TBLTMPSECILENPERSONELLER (lngPerNo) VALUES (?)"), {k.siraNo});
  });
}

void RaporCalismasi::RaporHazirla() {
  CalismaVeritabaniHazirla();
  asama(QStringLiteral("Çıktı tabloları"), 50, [&] { CiktiTablolariniOlustur(istek_.dizaynNo); });
  CiktilariDoldur();
}

void RaporCalismasi::CalismaVeritabaniHazirla() {
  const qint32 d = istek_.dizaynNo;
  // The percentages rise from stage to stage and mark what is done when the stage ends; a new
  // stage needs a value between its neighbours.
  asama(QStringLiteral("Dizayn tabloları"), 5, [&] { DizaynTablolariniKopyala(d); });
  asama(QStringLiteral("Bordro tabloları"), 15, [&] { ReferansTablolariniKopyala(); });
  asama(QStringLiteral("Sabit bilgiler"), 20, [&] { SabitTablolariHazirla(); });
  // The row of TBLDIGER is selected from TBLSABIT1, so that table has to exist and be filled
  // before this stage.
  asama(QStringLiteral("Diğer bilgiler"), 22, [&] { DigerTablosuHazirla(); });
  asama(QStringLiteral("Personel tabloları"), 25, [&] {
    // All three tables are dropped together, although TBLTOPLANABILIR1 is created in the next
    // stage.
    tabloSil(QStringLiteral("TBLTOPLANABILIR1"));
    tabloSil(QStringLiteral("TBLTOPLANAMAZ1"));
    tabloSil(QStringLiteral("TBLTOPLANAMAZ2"));
    Toplanamaz1Olustur();
    Toplanamaz2Olustur();
  });
  asama(QStringLiteral("Tutar tablosu"), 27, [&] { Toplanabilir1Olustur(); });
  asama(QStringLiteral("Personel bilgileri"), 35, [&] {
    Toplanamaz1Doldur();
    Toplanamaz2Doldur();
  });
  asama(QStringLiteral("Tutarlar"), 45, [&] { Toplanabilir1Doldur(); });
}

void RaporCalismasi::CiktilariDoldur() {
  const qint32 d = istek_.dizaynNo;
  DetayHazirla(d);
  asama(QStringLiteral("Bölüm değerleri"), 100, [&] { BolumleriHazirla(d); });
}

void RaporCalistir(const RaporIstegi& istek, const std::function<void(const QString&, int)>& ilerleme,
                   std::atomic<RaporCalismasi*>* kesici) {
  // Gives each run in the process its own connection name, GeciciDb1, GeciciDb2 and so on; the
  // atomic counter keeps the names distinct when runs start on different threads.
  static std::atomic<int> sayac{0};
  RaporCalismasi calisma(istek, QStringLiteral("GeciciDb%1").arg(++sayac));
  calisma.ilerleme = ilerleme;
  // Published after construction, so another thread can call Kes() on a complete object. If the
  // constructor throws, the pointer is left as it was.
  if (kesici) *kesici = &calisma;
  // Declared after calisma and so destroyed before it: the shared pointer is back to null before
  // the run object goes away, also when Calistir() throws.
  struct Birak {
    std::atomic<RaporCalismasi*>* k;
    ~Birak() { if (k) *k = nullptr; }
  } birak{kesici};
  calisma.Calistir();
}

// ---- the design rows and the copies of the payroll data -----------------------------------------

void RaporCalismasi::DizaynTablolariniKopyala(qint32 d) {
  const QString r = QStringLiteral("rapor"), m = QStringLiteral("main");
  // Tables with a design number are cut down to this design. The others, such as formulas, screen
  // inputs and field definitions, are copied whole.
  const mvx::db::TableCopy dizayni{QStringLiteral("lngDizaynNo = ?"), {d}};
  for (const char* t : {"TBLCIZGI", "TBLDIZAYN"}) mvx::db::copyTable(db_, r, QLatin1String(t), m, QLatin1String(t), dizayni);
  for (const char* t : {"TBLEKRANGIRIS", "TBLFORMULBASLIK", "TBLFORMULDETAY"})
    mvx::db::copyTable(db_, r, QLatin1String(t), m, QLatin1String(t));
  for (const char* t : {"TBLKUTU", "TBLMETIN", "TBLSAHA"}) mvx::db::copyTable(db_, r, QLatin1String(t), m, QLatin1String(t), dizayni);
  for (const char* t : {"TBLSAHATANIM", "TBLSUZGEC", "TBLTOPLAM"}) mvx::db::copyTable(db_, r, QLatin1String(t), m, QLatin1String(t));
}

void RaporCalismasi::ReferansTablolariniKopyala() {
  const RaporDonemi& d = istek_.donem;
  const QString s = QStringLiteral("sabit"), b = QStringLiteral("bordro"), m = QStringLiteral("main");
  // The selection table is named with its schema because this condition is applied to tables of
  // the attached databases. It restricts a copy to the ticked persons.
  const QString kisiler = QStringLiteral("Per_Sira_No IN (SELECT lngPerNo FROM main.TBLTMPSECILENPERSONELLER)");
  const mvx::db::TableCopy ayin{QStringLiteral("Sb_Ay = ?"), {d.ay}};
  const mvx::db::TableCopy ayinKisileri{QStringLiteral("Per_Ay = ? AND ") + kisiler, {d.ay}};
  const mvx::db::TableCopy kisilerin{kisiler, {}};
  auto kopyala = [&](const QString& sema, const QString& tablo, const mvx::db::TableCopy& kosul) {
    mvx::db::copyTable(db_, sema, tablo, m, tablo, kosul);
  };
  kopyala(s, QStringLiteral("Okullar"), {QStringLiteral("OkulNo = ?"), {d.kurumNo}});
  kopyala(s, QStringLiteral("Sendika_Bilgileri"), {});
  kopyala(s, QStringLiteral("Tanimlamalar"), {});
  for (const char* t : {"Sabit_Bilgiler", "Sabit_Diger_Kesinti_Isimleri", "Sabit_Emekli_Tazminat_Oranlari",
                        "Sabit_Fark_Bilgileri", "Sabit_Gelir_Vergisi_Dilimleri"})
    kopyala(b, QLatin1String(t), ayin);
  // The brackets' rank by ascending lower bound.
  if (!mvx::db::columnExists(db_, QStringLiteral("Sabit_Gelir_Vergisi_Dilimleri"), QStringLiteral("Sb_Key")))
    mvx::db::addColumn(db_, QStringLiteral("Sabit_Gelir_Vergisi_Dilimleri"), {QStringLiteral("Sb_Key"), mvx::db::ColumnType::Byte});
  // Lower bounds 0, 110000 and 70000 get the ranks 1, 3 and 2. The rowid breaks ties, so equal
  // bounds still receive different ranks.
  db_.execute(QStringLiteral(
      "UPDATE Sabit_Gelir_Vergisi_Dilimleri SET Sb_Key = s.sira FROM "
      "(SELECT rowid AS r, ROW_NUMBER() OVER (ORDER BY Sb_Baslangic, rowid) AS sira FROM Sabit_Gelir_Vergisi_Dilimleri) AS s "
      "WHERE Sabit_Gelir_Vergisi_Dilimleri.rowid = s.r"));
  for (const char* t : {"Sabit_Ozel_Kesintiler", "Sabit_Lojman_Tazminatlari", "Sabit_Tazminat_Isimleri",
                        "Sabit_UnvanTazminat_Bilgileri"})
    kopyala(b, QLatin1String(t), ayin);
  kopyala(b, QStringLiteral("Personel_EkDers_AylikProgram"), ayinKisileri);
  kopyala(b, QStringLiteral("Personel_Fiili_Itibari"), kisilerin);
  kopyala(b, QStringLiteral("Personel_Genel"), ayinKisileri);
  kopyala(b, QStringLiteral("Personel_Terfi_Bilgileri"), kisilerin);
  // Needs the copies of both Personel_Genel and Personel_Terfi_Bilgileri, and changes the copy in
  // main, not the payroll itself.
  TerfiBilgileriniUygula();
  kopyala(b, QStringLiteral("Personel_Icra"), ayinKisileri);
  kopyala(b, QStringLiteral("Personel_OzelKesinti"), ayinKisileri);
  // Some of the copies below depend on the chosen pay kinds. Dropping all five first means that a
  // table of a kind not chosen is absent instead of holding old rows.
  for (const char* t : {"Personel_Aylik_Hesap", "Personel_EkDers", "Personel_Kistel", "Personel_Terfii", "TBLFARK"})
    tabloSil(QLatin1String(t));
  if (HesapSecili(1)) kopyala(b, QStringLiteral("Personel_Aylik_Hesap"), ayinKisileri);
  if (HesapSecili(2)) kopyala(b, QStringLiteral("Personel_Kistel"), ayinKisileri);
  // This table is filtered by year as well as by month, unlike the other person tables here.
  if (HesapSecili(3))
    kopyala(b, QStringLiteral("Personel_Terfii"), {QStringLiteral("Per_Yil = ? AND Per_Ay = ? AND ") + kisiler, {d.yil, d.ay}});
  kopyala(b, QStringLiteral("Personel_EkDers"), ayinKisileri);
  // The results of the extra-lesson calculation; the older table above serves only a month that
  // they do not hold.
  eskiEkDers_ = EskiEkDersAyi(db_, b, d.ay);
  // Read from the attached payroll and not from main, where Ekders_Kodlari is not copied. The
  // old-month decision just above likewise looks at all persons of the month, not at the ticked
  // ones.
  ekDersTurleri_ = EkDersTurleriniOku(db_, s, b, d.yil, d.ay);
  for (const char* t : {"Ekders_Hesaplari", "Ekders_Detaylari", "Ekders_Saatleri"}) {
    tabloSil(QLatin1String(t));
    // A payroll database may lack these tables; then they stay absent from main, which is why the
    // index step below asks for each table first.
    if (mvx::db::findTable(db_, b, QLatin1String(t))) kopyala(b, QLatin1String(t), ayinKisileri);
  }
  // Kinds 9 and up are difference periods. Their rows come from the monthly salary table by
  // difference month instead of the run's month: a choice with farkAyi 3 brings the rows whose
  // Per_Ay is 3.
  if (HesapSecili(9, 255))
    mvx::db::copyTable(db_, b, QStringLiteral("Personel_Aylik_Hesap"), m, QStringLiteral("TBLFARK"),
                       {kisiler + QStringLiteral(" AND Per_Ay IN (SELECT bytFarkAyi FROM main.TBLTMPSECILENFARKLAR)"), {}});
  // The person tables that the person rows look into once per person find a person's rows by index.
  for (const char* t : {"Personel_EkDers", "Personel_Fiili_Itibari", "Personel_Terfi_Bilgileri", "Ekders_Hesaplari",
                        "Ekders_Detaylari", "Ekders_Saatleri"})
    if (mvx::db::tableExists(db_, QLatin1String(t)))
      db_.execute(QStringLiteral("CREATE INDEX IF NOT EXISTS %1_Kisi ON %1 (Per_Sira_No)").arg(QLatin1String(t)));
}

void RaporCalismasi::TerfiBilgileriniUygula() {
  // The promotions the month's salary already counts, applied to the copy of the person's row.
  // A Null new value gives 0.
  const QString kod = QStringLiteral("IFNULL(t.Per_Terfi_Kodu, '') COLLATE BINARY");
  // Builds one assignment that keeps the old value unless the promotion code is listed, for
  // example Per_Derece = CASE WHEN code IN ('T','H') THEN IFNULL(t.Per_YDerece, 0) ELSE Per_Derece
  // END. The BINARY collation makes the codes case-sensitive, so 't' does not match 'T'.
  auto ata = [&](const char* hedef, const char* kaynak, const char* kodlar) {
    return QStringLiteral("%1 = CASE WHEN %2 IN (%3) THEN IFNULL(t.%4, 0) ELSE %1 END")
        .arg(QLatin1String(hedef), kod, QLatin1String(kodlar), QLatin1String(kaynak));
  };
  // Code H changes all nine columns, T all but Per_KidemYili, E just the four Per_Muktesep columns
  // and K just Per_KidemYili. Any other code, or Null, changes nothing.
  const QStringList atamalar{
      ata("Per_Derece", "Per_YDerece", "'T','H'"),
      ata("Per_Kademe", "Per_YKademe", "'T','H'"),
      ata("Per_Gosterge", "Per_YGosterge", "'T','H'"),
      ata("Per_EkGosterge", "Per_YEkgosterge", "'T','H'"),
      ata("Per_Muktesep_Derece", "Per_YEmekli_Derece", "'E','T','H'"),
      ata("Per_Muktesep_Kademe", "Per_YEmekli_Kademe", "'E','T','H'"),
      ata("Per_Muktesep_Gos", "Per_YEmekli_Gosterge", "'E','T','H'"),
      ata("Per_Muktesep_EkGos", "Per_YEmekli_Ekgosterge", "'E','T','H'"),
      ata("Per_KidemYili", "Per_YKidemYili", "'K','H'"),
  };
  // Of several promotion rows of a person, the one with the lowest rowid is taken, and the
  // Per_MaastaHesapla test applies to that row. If it holds 0 or Null, later rows are not tried.
  db_.execute(QStringLiteral("UPDATE Personel_Genel SET %1 FROM Personel_Terfi_Bilgileri AS t "
                             "WHERE Personel_Genel.Per_TerfiOldu = 1 AND t.Per_Sira_No = Personel_Genel.Per_Sira_No "
                             "AND t.rowid = (SELECT MIN(x.rowid) FROM Personel_Terfi_Bilgileri AS x "
                             "WHERE x.Per_Sira_No = Personel_Genel.Per_Sira_No) "
                             "AND IFNULL(t.Per_MaastaHesapla, 0) <> 0")
                  .arg(atamalar.join(u", ")));
}

// ---- TBLDIGER -----------------------------------------------------------------------------------

const QList<Sutun>& DigerSutunlari() {
  // Built once, on the first call. The order of the 74 columns is a contract with
  // DigerTablosuHazirla(), which assigns its values by position.
  static const QList<Sutun> s = [] {
    QList<Sutun> l;
    for (int n = 5001; n <= 5074; ++n) l << Sutun{n, SutunTuru::Metin, 10, {}};
    return l;
  }();
  return s;
}

void RaporCalismasi::DigerTablosuHazirla() {
  tabloSil(QStringLiteral("TBLDIGER"));
  QList<mvx::db::ColumnDef> sutunlar;
  for (const Sutun& s : DigerSutunlari()) sutunlar << SutunTanimi(s);
  mvx::db::createTable(db_, {QStringLiteral("TBLDIGER"), sutunlar, {}});

  const QDate rt = istek_.secenekler.raporTarihi;
  const int yil = istek_.donem.yil, ay = istek_.donem.ay;
  // Without a valid report date this is empty, and so are the day, month and year parts cut from
  // it.
  const QString tarih = rt.isValid() ? rt.toString(QStringLiteral("yyyyMMdd")) : QString();
  QStringList d;
  // Twelve values for columns 5001 to 5012. Report date 2024-03-05 gives "20240305", "05", "03"
  // and "2024" from 5003 on; period 2024/3 gives "20240315" in 5008.
  d << QStringLiteral("0") << QStringLiteral("0") << tarih << tarih.right(2) << tarih.mid(4, 2) << tarih.left(4)
    << AyAdiGetir(tarih.mid(4, 2).toInt())
    << QStringLiteral("%1%2").arg(yil, 4, 10, QLatin1Char('0')).arg(ay, 2, 10, QLatin1Char('0')) + QStringLiteral("15")
    << QStringLiteral("15") << QStringLiteral("%1").arg(ay, 2, 10, QLatin1Char('0'))
    << QStringLiteral("%1").arg(yil, 4, 10, QLatin1Char('0')) << AyAdiGetir(ay);
  // Days of the period fill 5013 to 5043 and days of the report date's month 5044 to 5074, so 12 +
  // 31 + 31 matches the 74 columns. Inserting a value earlier would shift all that follow.
  for (int gun = 1; gun <= 31; ++gun) d << GunAdiGetir(yil, ay, gun);
  for (int gun = 1; gun <= 31; ++gun) d << (rt.isValid() ? GunAdiGetir(rt.year(), rt.month(), gun) : QString());
  QStringList adlar, yerler;
  mvx::db::Params p;
  for (int i = 0; i < DigerSutunlari().size(); ++i) {
    adlar << SutunAdi(DigerSutunlari()[i].no);
    yerler << QStringLiteral("?");
    // value(i) gives an empty text past the end, so the parameters always match the placeholders
    // in number. The cut to ten characters is the column width.
    p.add(d.value(i).left(10));
  }
  // Selecting constants from TBLSABIT1 writes one row for each row of that table, and none when it
  // is empty.
  db_.execute(QStringLiteral("INSERT INTO TBLDIGER (%1) SELECT %2 FROM TBLSABIT1").arg(adlar.join(u", "), yerler.join(u", ")), p);
}

// ---- single values ------------------------------------------------------------------------------

QVariant RaporCalismasi::SahaDegeriGetir(qint32 n) const {
  // Type 0 marks a numeric field. A field without a definition row, or with a Null type, is
  // treated as text.
  const QVariant tip = db_.lookup(QStringLiteral("SELECT bytTip FROM TBLSAHATANIM WHERE lngSahaNo = ? ORDER BY rowid"), {n});
  const bool sayi = tip.isValid() && !tip.isNull() && tip.toInt() == 0;
  const Tablo t = TabloBul(n);
  QVariant deger;
  // A value is read just from tables that hold a single one, and after checking that the column
  // and the table exist, so a field of a table not built in this run gives the default below.
  if (TekDegerli(t) && SutunBul(t, n) && mvx::db::tableExists(db_, TabloAdi(t)))
    deger = db_.lookup(QStringLiteral("SELECT %1 FROM %2 LIMIT 1").arg(SutunAdi(n), TabloAdi(t)));
  // Null, a missing row and an empty text all become 0.0 for a numeric field and an empty text
  // otherwise, so callers never receive an invalid value.
  if (!deger.isValid() || deger.isNull() || (deger.typeId() == QMetaType::QString && deger.toString().isEmpty()))
    return sayi ? QVariant(0.0) : QVariant(QString());
  return deger;
}

mvx::db::ScopedDatabase CalismaDbAc(const QString& yol, const QString& baglanti) {
  // This is a new connection to the run's file: the attached databases and the functions TARIH8
  // and SAYI are not available on it.
  return mvx::db::ScopedDatabase(baglanti, yol, mvx::db::OpenMode::ReadOnly);
}

}  // namespace Dizayn::Calisma
