// The web exchange and the mailers against the raw work they cannot avoid, measured in one run.
//
//   * An export archive of 10 000 persons of 100 institutions read (unpacked by name, each data set
//     parsed, the staging database built from its template and filled), against one libzip inflate
//     of its two entries, one QXmlStreamReader pass collecting the records, a copy of the template
//     and the raw SQLite C API inserts of the same rows and columns in one transaction. Goal: no
//     more than 2x. Against those inserts statement by statement without a transaction (200 rows
//     measured, counted for 10 000): their time is printed, and the goal is at least 100x fewer
//     disk syncs (bench/BenchSenkron.h: the time of a sync is the disk's, their number the code's).
//   * The comparison's listing over 100 institutions of 100 persons (each staged institution
//     against its payroll database of the month), against the raw SQLite reads of the same staged
//     and payroll rows. Goal: no more than 2x.
//   * The extra-lesson staging of 20 000 day rows of 2 000 persons over 100 institutions (the
//     identity map read from the institutions' payroll databases, the data sets parsed, the staging
//     built), against one raw read of each institution's identity numbers plus the raw inserts of
//     the same rows in one transaction. Goal: no more than 2x.
//   * The extra-lesson transfer of 2 000 hourly teachers of 20 day rows each (6 kinds, March 2026,
//     one institution): the month's rows deleted, the day rows written and summed, every person
//     calculated, against the extra-lesson calculation of the same persons and hours run alone
//     plus the raw SQLite writes of the same day and detail rows. Goal: no more than 1.2x.
//   * The İş Bankası file of 1 000 institutions (its records formatted through the checked item
//     formatter, the file written whole in Windows-1254 and on the disk before it replaces an older
//     one), against one buffered write of the same bytes made as durable: beside the file, synced,
//     renamed into place. Goal: no more than 2x.
//   * The payroll mailer over 100 institutions of 10 persons (each institution's payroll, union
//     dues list and payslips gathered into its own PDF, written whole), against the same printouts
//     and PDF exports run alone over the same institutions. Goal: no more than 1.2x.
//   * 200 mails of 100 KB each to the local SMTP sink through the sender class, against the same
//     mails built and sent through libcurl directly. Goal: no more than 1.2x.

#include "BenchMain.h"
#include "BenchSenkron.h"
#include "BenchProgramKlasoru.h"
#include "bank/DisketFormati.h"
#include "common/durum/Durum.h"
#include "exchange/EpostaBordro.h"
#include "exchange/EpostaGonderici.h"
#include "exchange/EpostaIsBankasi.h"
#include "exchange/WebArsiv.h"
#include "exchange/WebEkDersAktarim.h"
#include "exchange/WebBordroHazirlik.h"
#include "exchange/WebKontrol.h"
#include "exchange/WebVeriSetleri.h"
#include "extralessons/EkDersHesabi.h"
#include "platform/db/Connection.h"
#include "platform/db/UnitOfWork.h"
#include "platform/grid/Sheet.h"
#include "platform/text/CodePage.h"
#include "common/ListeKurumDongusu.h"
#include "deductions/SendikaListeleri.h"
#include "payrolls/GenelMaasBordrosu.h"
#include "payrolls/KisiselBordro.h"
#include "platform/report/Export.h"
#include "reporting/ArDigerListelerBos.h"
#include "schema/WebBordroDb.h"
#include "platform/mail/SmtpSink.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QHash>
#include <QXmlStreamReader>
#include <benchmark/benchmark.h>
#include <curl/curl.h>
#include <sqlite3.h>
#include <zip.h>

#include <cstdio>
#include <fcntl.h>
#include <unistd.h>
#include "support/TestDonemi.h"

namespace {

// These sizes are set by static initialisers that run before main, so MVX_BENCH_KUCUK has to be in
// the environment when the process starts; setting it from main would come too late.
const int kKurumlar = mvx::bench::boyut(100, 3);
// At the full size 100 x 100 = 10 000 persons, at the small one 3 x 5 = 15. The payroll databases
// of the listing hold the same persons, so this one constant sizes both sides of the comparison.
const int kKisiBasina = mvx::bench::boyut(100, 5);   // the personnel archive: 10 000 persons
// Must not exceed kKisiBasina (20 of 100, 3 of 5): the day rows name persons by tc(k, i), and the
// identity map finds them only among the persons ListeOrtami wrote to the payroll databases.
const int kEkDersKisiBasina = mvx::bench::boyut(20, 3);   // the extra-lesson archive: 2 000 persons ...
// The same at both sizes: 2 000 persons x 10 give 20 000 rows, and the small run's 9 persons give
// 90.
constexpr int kGunBasina = 10;          // ... of 10 day rows each: 20 000 rows

// Built on first use. The fixtures that call it from their constructors finish after it and so are
// destroyed before it: the temporary folder is still there while they close their databases.
mvx::bench::ProgramKlasoru& klasor() {
  static mvx::bench::ProgramKlasoru k;
  return k;
}
// Shared by the archive, the listing and the extra-lesson staging, which build on each other's
// files. The transfer and the mailer use folders of their own ("aktarim", "posta"), so their
// institution 1 does not collide with this one.
QString program() { return klasor().programYolu(QStringLiteral("program")); }
QString sablon() { return klasor().sablonlar + u'/' + QString::fromLatin1(Sema::kWebBordroSablonu); }

// A raw connection to one of the program's databases, with the collation and functions its
// schema names.
sqlite3* hamAc(const QString& yol, int bayraklar = SQLITE_OPEN_READWRITE) {
  // The caller owns the returned handle and closes it, after finalizing its statements:
  // sqlite3_close refuses a connection that still has one.
  sqlite3* db = nullptr;
  // The default flags lack SQLITE_OPEN_CREATE, so a wrong path does not leave an empty database
  // behind; the file has to exist already.
  sqlite3_open_v2(QFile::encodeName(yol).constData(), &db, bayraklar, nullptr);
  // Functions and collations belong to a connection, not to the file. They must be registered
  // before a statement that uses a column with the collation TR is prepared, or SQLite refuses it.
  mvx::db::detail::registerFunctions(db);
  return db;
}

// Eleven digits: institution 7, person 42 gives 10007 and 000042, "10007000042". The archive, the
// payroll databases and the day rows all take their numbers from here, which is what lets their
// persons be matched.
QString tc(int kurum, int kisi) { return QStringLiteral("%1%2").arg(10000 + kurum).arg(kisi, 6, 10, QLatin1Char('0')); }

// ---- the personnel archive ----------------------------------------------------------------------

const char* const kKisiAlanlari[] = {"KURUMID", "UNVANID", "HIZMETSINIFID", "OGRENIMDURUMID", "Adi", "Soyadi",
                                     "TCKimlikNo", "VergiNo", "EvAdresi", "PostaKodu", "ePosta",
                                     "KurumaGirisTarihi", "MaasaEsasDerece", "MaasaEsasKademe",
                                     "BireyselEmeklillik", "SendikaNo", "BankaHesapNo", "IlIlce"};

// Institution k has KURUMID 500 + k and MEBKodu 700000 + k; the second is the number ListeOrtami
// stores as OkulMebsisNo. KURUMID differs from the payroll number k, so a mix-up of the two would
// show.
QByteArray kurumlarXml() {
  QByteArray x = "<?xml version=\"1.0\" standalone=\"yes\"?>\n<NewDataSet>\n";
  // arg() fills all places of the lowest number left, so the single .arg(k) supplies the name, the
  // address, the telephone and the mail address at once.
  for (int k = 1; k <= kKurumlar; ++k)
    x += QStringLiteral("  <Kurumlar>\n    <KURUMID>%1</KURUMID>\n    <ILCEID>34</ILCEID>\n    <KurumAdi>KURUM %2 "
                        "İLKOKULU</KurumAdi>\n    <MEBKodu>%3</MEBKodu>\n    <Adres>Cumhuriyet Cad. No %2</Adres>\n"
                        "    <Telefon>0312 555 11 %2</Telefon>\n    <ePosta>okul%2@meb.k12.tr</ePosta>\n  </Kurumlar>\n")
             .arg(500 + k)
             .arg(k)
             .arg(700000 + k)
             .toUtf8();
  return x + "</NewDataSet>\n";
}

QByteArray personellerXml() {
  QByteArray x = "<?xml version=\"1.0\" standalone=\"yes\"?>\n<NewDataSet>\n";
  for (int k = 1; k <= kKurumlar; ++k)
    for (int i = 1; i <= kKisiBasina; ++i) {
      // The values stand in the order of kKisiAlanlari and are paired with it by index, so a field
      // added or moved there has to be added or moved here too. The remainders spread the codes:
      // person 42 gets UNVANID 42 % 40 + 1 = 3 and MaasaEsasDerece 42 % 15 + 1 = 13.
      const QString d[] = {QString::number(500 + k), QString::number(i % 40 + 1), QString::number(i % 5 + 1),
                           QString::number(i % 9 + 1), QStringLiteral("AYŞE%1").arg(i), QStringLiteral("ÖZTÜRK%1").arg(k),
                           tc(k, i), QString::number(1000000 + i), QStringLiteral("Gül Sok. No %1 Çankaya").arg(i),
                           QStringLiteral("06100"), QStringLiteral("kisi%1@meb.k12.tr").arg(i),
                           QStringLiteral("2010-09-15T00:00:00"), QString::number(i % 15 + 1), QString::number(i % 9 + 1),
                           QStringLiteral("1234.50"), QString::number(i), QStringLiteral("TR%1").arg(i), QStringLiteral("ANKARA")};
      x += "  <Personeller>\n";
      // The values go in without escaping, which holds as long as none of them contains &, < or >.
      for (std::size_t f = 0; f < std::size(kKisiAlanlari); ++f)
        x += "    <" + QByteArray(kKisiAlanlari[f]) + '>' + d[f].toUtf8() + "</" + QByteArray(kKisiAlanlari[f]) + ">\n";
      x += "  </Personeller>\n";
    }
  return x + "</NewDataSet>\n";
}

// Writes the entries into a new archive at `yol`, replacing an older one, and returns false when
// an entry cannot be added or the archive cannot be written.
bool zipYaz(const QString& yol, const QList<QPair<QByteArray, QByteArray>>& girdiler) {
  QFile::remove(yol);
  int hata = 0;
  zip_t* z = zip_open(QFile::encodeName(yol).constData(), ZIP_CREATE | ZIP_TRUNCATE, &hata);
  if (!z) return false;
  for (const auto& [ad, veri] : girdiler) {
    // The last argument 0 leaves the bytes with the caller: libzip keeps only the pointer and
    // reads them in zip_close, so `girdiler` must stay alive and unchanged until then.
    zip_source_t* s = zip_source_buffer(z, veri.constData(), zip_uint64_t(veri.size()), 0);
    if (!s || zip_file_add(z, ad.constData(), s, ZIP_FL_ENC_UTF_8) < 0) {
      // Drops the pending changes, so no half-filled archive appears on the disk.
      zip_discard(z);
      return false;
    }
  }
  // The compression and the writing happen here; until this succeeds there is no archive to read.
  return zip_close(z) == 0;
}

// Both data sets stay in memory after the archive is written: tekTekEkle parses `personeller`
// again for its single inserts. The members are initialised before the constructor body, so the
// XML is complete when it is zipped.
struct PersonelArsivi {
  QByteArray kurumlar = kurumlarXml(), personeller = personellerXml();
  QString yol;
  PersonelArsivi() {
    yol = klasor().klasor.filePath(QStringLiteral("Okul123.zip"));
    // The entry names are the ones hamArsivOku asks for, so a change here must be made there as
    // well.
    if (!zipYaz(yol, {{"Okul123_0.Xml", kurumlar}, {"Okul123_2.Xml", personeller}}))
      std::fprintf(stderr, "arşiv yazılamadı\n");
  }
};
PersonelArsivi& personelArsivi() {
  static PersonelArsivi a;
  return a;
}

// The program's whole reading in two steps: the archive's members are unpacked into the program
// folder, then the staging database is built from the template. An error is printed and the run
// goes on, so a failed reading shows in the printed count rather than stopping the program.
int arsivOku() {
  const WebBordro::CikarmaSonucu c =
      WebBordro::ArsivDosyalariniCikar(personelArsivi().yol, program(), WebBordro::PersonelArsivUyeleri());
  if (c.sonuc != WebBordro::CikarmaSonucu::Sonuc::Tamam) std::fprintf(stderr, "%s\n", qPrintable(c.mesaj));
  // Gets the folder and the template but not the archive: it works on what the first step
  // unpacked, so the two calls cannot change places.
  const WebBordro::HazirlikRaporu r = WebBordro::PersonelBilgileriniHazirla(program(), sablon());
  if (r.sonuc != WebBordro::HazirlikRaporu::Sonuc::Tamam) std::fprintf(stderr, "%s\n", qPrintable(r.mesaj));
  return r.personelSayisi;
}

// The records of a data set as element texts by name, in one pass.
using Kayit = QHash<QString, QString>;
// Expects flat records: a `kayitAdi` element starts a record, and the elements inside it are its
// fields. Malformed XML ends the loop, since atEnd() is then true, and the records read so far are
// returned.
QList<Kayit> kayitlariOku(const QByteArray& xml, const QString& kayitAdi) {
  QList<Kayit> l;
  QXmlStreamReader r(xml);
  // Points into `l`, whose append may move the records. It is set again right after each append,
  // so the old address is not used.
  Kayit* k = nullptr;
  QString alan;
  while (!r.atEnd()) {
    switch (r.readNext()) {
      case QXmlStreamReader::StartElement:
        if (r.name() == kayitAdi) {
          l.append(Kayit());
          // Until the first record is met `k` is null, so the root element NewDataSet is not taken
          // for a field.
          k = &l.back();
        } else if (k) {
          alan = r.name().toString();
        }
        break;
      case QXmlStreamReader::Characters:
        // Appends instead of assigning because the reader may deliver one element's text in
        // several pieces. The line breaks and indents between elements arrive as characters too;
        // they are dropped because `alan` is empty there.
        if (k && !alan.isEmpty()) (*k)[alan] += r.text();
        break;
      case QXmlStreamReader::EndElement:
        // Closes the field. Without it the white space after </Adi> would be added to the value:
        // "AYŞE1" would become "AYŞE1" and a line break with spaces.
        alan.clear();
        break;
      default:
        break;
    }
  }
  return l;
}

QByteArray inflate(zip_t* z, const char* ad) {
  zip_stat_t st;
  // The directory gives the unpacked size, so one buffer of the right length is enough. An entry
  // that is not there gives an empty array, which kayitlariOku turns into an empty list.
  if (zip_stat(z, ad, 0, &st) != 0) return {};
  // Left uninitialised because the read below fills it; clearing megabytes first would add work to
  // the baseline that it does not need.
  QByteArray b(qsizetype(st.size), Qt::Uninitialized);
  zip_file_t* f = zip_fopen(z, ad, 0);
  if (!f) return {};
  zip_fread(f, b.data(), st.size);
  zip_fclose(f);
  return b;
}

// The raw inserts of the records into `tablo` of the open database, every column of `sutunlar`
// bound as text (an empty value as Null).
void hamEkle(sqlite3* db, const QString& tablo, const QStringList& sutunlar, const QList<Kayit>& kayitlar,
             const QStringList& alanlar) {
  // `sutunlar` and `alanlar` run in parallel: column i takes the text of element i, so both must
  // have the same length and order. The transaction is the caller's matter, and that is the whole
  // difference between hamArsivOku (one commit) and tekTekEkle (a commit per row).
  QStringList yer;
  for (qsizetype i = 0; i < sutunlar.size(); ++i) yer << QStringLiteral("?");
  // Table and column names cannot be bound as parameters, so they are put into the text: columns A
  // and B give "(A,B) VALUES (?,?)". The statement is prepared once and reused for all the
  // records.
  const QByteArray sql =
      QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(tablo, sutunlar.join(u','), yer.join(u',')).toUtf8();
  sqlite3_stmt* st = nullptr;
  if (sqlite3_prepare_v2(db, sql.constData(), -1, &st, nullptr) != SQLITE_OK) {
    std::fprintf(stderr, "%s\n", sqlite3_errmsg(db));
    return;
  }
  for (const Kayit& k : kayitlar) {
    for (qsizetype i = 0; i < alanlar.size(); ++i) {
      // value() gives an empty string for an element the record lacks, so a missing element and an
      // empty one both end as Null. SQLite's parameters count from 1, hence i + 1, and
      // SQLITE_TRANSIENT makes it copy the text, since `v` is gone before the step.
      const QByteArray v = k.value(alanlar[i]).toUtf8();
      if (v.isEmpty()) sqlite3_bind_null(st, int(i + 1));
      else sqlite3_bind_text(st, int(i + 1), v.constData(), int(v.size()), SQLITE_TRANSIENT);
    }
    sqlite3_step(st);
    // A statement must be reset before its parameters can be bound again. The old values survive a
    // reset, but the next record binds all of them anew.
    sqlite3_reset(st);
  }
  sqlite3_finalize(st);
}

// Columns and element names of the staging tables, as the reader maps them.
template <class K>
void sutunlar(const QList<WebBordro::Alan<K>>& alanlar, QStringList& sutun, QStringList& eleman) {
  // Adds to the two lists in step, so that position i means the same field in both, as hamEkle
  // requires. It does not clear them: the callers pass empty lists.
  for (const auto& a : alanlar) {
    // A field read from the XML that has no column in the staging table is left out of both lists.
    if (!a.sutun) continue;
    sutun << QString::fromLatin1(a.sutun);
    eleman << QString::fromLatin1(a.eleman);
  }
}

// Gives a new, empty staging database made from the program's own template, so that the raw
// inserts meet the same tables, indexes and collations. The caller closes it.
sqlite3* hamStaging(const QString& yol) {
  // QFile::copy does not overwrite: without the removal a second run would keep the old file and
  // insert into the rows of the first.
  QFile::remove(yol);
  QFile::copy(sablon(), yol);
  // The copy takes over the template's permissions; these make sure it can be written by its
  // owner.
  QFile::setPermissions(yol, QFile::ReadOwner | QFile::WriteOwner);
  return hamAc(yol);
}

// `n` person rows (parsed once, outside the measurement) inserted statement by statement without
// a transaction: each is a commit of its own.
qsizetype tekTekEkle(int n) {
  // Filled on the first call, so that run carries the parse as well. oranlariYaz times two runs
  // and keeps the shorter, which is free of it.
  static const QList<Kayit> kisiler = kayitlariOku(personelArsivi().personeller, QStringLiteral("Personeller"));
  sqlite3* db = hamStaging(klasor().klasor.filePath(QStringLiteral("ham_tek.mdb")));
  QStringList ps, pe;
  sutunlar(WebBordro::PersonelAlanlari(), ps, pe);
  // PERSONELID is added by hand and takes the identity number's text. Both lists get their entry
  // at the front, so the pairs stay aligned.
  ps.prepend(QStringLiteral("PERSONELID"));
  pe.prepend(QStringLiteral("TCKimlikNo"));
  // No BEGIN comes before this, so each insert is its own transaction with its own syncs. mid()
  // cuts the list to the first n persons.
  hamEkle(db, QStringLiteral("Personeller"), ps, kisiler.mid(0, n), pe);
  sqlite3_close(db);
  return n;
}

// The least work that leads from the archive to filled tables: inflate, parse, copy the template,
// insert. It takes the column mapping of the program's reader, so both sides write the same
// fields.
qsizetype hamArsivOku() {
  int hata = 0;
  // ZIP_CHECKCONS adds libzip's consistency checks of the archive to the opening, so their cost is
  // part of the baseline.
  zip_t* z = zip_open(QFile::encodeName(personelArsivi().yol).constData(), ZIP_RDONLY | ZIP_CHECKCONS, &hata);
  const QByteArray kx = inflate(z, "Okul123_0.Xml"), px = inflate(z, "Okul123_2.Xml");
  zip_close(z);
  const QList<Kayit> kurumlar = kayitlariOku(kx, QStringLiteral("Kurumlar"));
  const QList<Kayit> kisiler = kayitlariOku(px, QStringLiteral("Personeller"));
  sqlite3* db = hamStaging(klasor().klasor.filePath(QStringLiteral("ham.mdb")));
  // One transaction around both tables: the rows share a single commit and its syncs.
  sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
  QStringList ks, ke, ps, pe;
  sutunlar(WebBordro::KurumAlanlari(), ks, ke);
  sutunlar(WebBordro::PersonelAlanlari(), ps, pe);
  hamEkle(db, QStringLiteral("Kurumlar"), ks, kurumlar, ke);
  ps.prepend(QStringLiteral("PERSONELID"));
  pe.prepend(QStringLiteral("TCKimlikNo"));
  hamEkle(db, QStringLiteral("Personeller"), ps, kisiler, pe);
  sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
  sqlite3_close(db);
  return kisiler.size();
}

// ---- the listing over institutions ---------------------------------------------------------------

// Okullar of 100 institutions and their payroll databases with the persons of the archive in
// month 3, every person as staged but one in four with another address (so that each institution
// differs and every person is compared).
struct ListeOrtami {
  // The period stays open for the whole program: the listing and the extra-lesson staging both
  // read the institutions through its `sabitDb`.
  WebBordro::KontrolDonemi d;
  ListeOrtami() {
    const QString sabitYolu = klasor().sabitKopyasi(QStringLiteral("program"));
    d.programYolu = program();
    d.yil = 2026;
    d.ay = 3;
    d.sabitDb = mvx::db::Database::open(QStringLiteral("bench_sabit"), sabitYolu);
    // Clears the template's own institutions, so that the list holds exactly the numbers 1 to
    // kKurumlar.
    d.sabitDb.execute(QStringLiteral("DELETE FROM Okullar"));
    for (int k = 1; k <= kKurumlar; ++k) {
      // OkulMebsisNo 700000 + k equals the archive's MEBKodu of the same institution.
      d.sabitDb.execute(QStringLiteral("INSERT INTO Okullar (OkulNo, OkulAdi, OkulMebsisNo) VALUES (?, ?, ?)"),
                        {k, QStringLiteral("KURUM %1 İLKOKULU").arg(k), QString::number(700000 + k)});
      // The copy is checked and closed again before the raw connection opens the file, so the two
      // do not meet at its locks.
      const QString yol = klasor().bordroKopyasi(k, QStringLiteral("program"));
      sqlite3* db = hamAc(yol);
      // The BEGIN stays open until the COMMIT after the loop. Without it, 10 000 single commits
      // would make the set-up far slower than the measurements.
      sqlite3_exec(db, "BEGIN; DELETE FROM Personel_Genel;", nullptr, nullptr, nullptr);
      sqlite3_stmt* st = nullptr;
      sqlite3_prepare_v2(db,
                         "INSERT INTO Personel_Genel (Per_Sira_No, Per_Ay, Per_TcKimlikNo, Per_Ad, Per_Soyad, "
                         "Per_Vergi_No, Per_Ev_Adres, Per_Sinifi) VALUES (?, 3, ?, ?, ?, ?, ?, 5)",
                         -1, &st, nullptr);
      for (int i = 1; i <= kKisiBasina; ++i) {
        // Name, surname, tax number and identity number repeat the archive's values for the same k
        // and i. The address differs where i is a multiple of 4: person 3 keeps "Gül Sok. No 3
        // Çankaya", person 4 gets "Başka". That makes 25 of 100 persons, and person 4 alone of the
        // small run's 5.
        const QByteArray t = tc(k, i).toUtf8(), ad = QStringLiteral("AYŞE%1").arg(i).toUtf8(),
                         soyad = QStringLiteral("ÖZTÜRK%1").arg(k).toUtf8(), vergi = QByteArray::number(1000000 + i),
                         adres = (i % 4 ? QStringLiteral("Gül Sok. No %1 Çankaya").arg(i) : QStringLiteral("Başka"))
                                     .toUtf8();
        sqlite3_bind_int(st, 1, i);
        sqlite3_bind_text(st, 2, t.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(st, 3, ad.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(st, 4, soyad.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(st, 5, vergi.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(st, 6, adres.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_step(st);
        sqlite3_reset(st);
      }
      sqlite3_finalize(st);
      sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
      sqlite3_close(db);
    }
  }
};
ListeOrtami& listeOrtami() {
  static ListeOrtami o;
  return o;
}

// Returns how many institutions the listing reports. It needs the staging database that arsivOku
// leaves in the program folder.
qsizetype listele() {
  mvx::liste::ListeIlerleme bos;
  return WebBordro::KurumListesiniDoldur(listeOrtami().d, bos).size();
}

// The same rows read raw: the staged institutions and their persons, and of each institution the
// payroll rows of the month, every column.
qint64 hamListe() {
  // At the full size the count comes to 20 000: 100 institutions with 100 staged and 100 payroll
  // rows each.
  qint64 n = 0;
  // Reads the staging database the program itself built, not a raw copy, so both sides work on the
  // same rows.
  sqlite3* st = hamAc(WebBordro::StagingYolu(program()), SQLITE_OPEN_READONLY);
  sqlite3_stmt* kq = nullptr;
  sqlite3_prepare_v2(st, "SELECT * FROM Kurumlar ORDER BY KURUMID", -1, &kq, nullptr);
  sqlite3_stmt* pq = nullptr;
  // Prepared once and bound again for each institution, which keeps the cost of parsing the SQL
  // out of the loop.
  sqlite3_prepare_v2(st, "SELECT * FROM Personeller WHERE KURUMID = ? ORDER BY PERSONELID", -1, &pq, nullptr);
  int kurum = 0;
  while (sqlite3_step(kq) == SQLITE_ROW) {
    // The payroll number is found by counting: ordered by KURUMID, 501 comes first and belongs to
    // institution 1, 502 to institution 2. This holds only while the staged institutions are
    // complete and in that order.
    ++kurum;
    const int cols = sqlite3_column_count(kq);
    // Fetching the text makes SQLite decode each column; DoNotOptimize keeps the compiler from
    // dropping a result nobody uses.
    for (int c = 0; c < cols; ++c) benchmark::DoNotOptimize(sqlite3_column_text(kq, c));
    // Column 0 of SELECT * is taken as KURUMID, so the query depends on the column order of the
    // staging template.
    sqlite3_bind_int64(pq, 1, sqlite3_column_int64(kq, 0));
    while (sqlite3_step(pq) == SQLITE_ROW) {
      const int pc = sqlite3_column_count(pq);
      for (int c = 0; c < pc; ++c) benchmark::DoNotOptimize(sqlite3_column_text(pq, c));
      ++n;
    }
    // Needed before the next institution's number can be bound.
    sqlite3_reset(pq);
    sqlite3* b = hamAc(klasor().bordroYolu(kurum, QStringLiteral("program")), SQLITE_OPEN_READONLY);
    sqlite3_stmt* bq = nullptr;
    sqlite3_prepare_v2(b, "SELECT * FROM Personel_Genel WHERE Per_Ay = 3", -1, &bq, nullptr);
    while (sqlite3_step(bq) == SQLITE_ROW) {
      const int bc = sqlite3_column_count(bq);
      for (int c = 0; c < bc; ++c) benchmark::DoNotOptimize(sqlite3_column_text(bq, c));
      ++n;
    }
    // The statement goes before its connection; the other way round the close would fail and the
    // file would stay open.
    sqlite3_finalize(bq);
    sqlite3_close(b);
  }
  sqlite3_finalize(pq);
  sqlite3_finalize(kq);
  sqlite3_close(st);
  return n;
}

// ---- the extra-lesson staging ---------------------------------------------------------------------

struct EkDersVerisi {
  // `puantaj` is built in the constructor body and kept, since yaz() writes it to the folder
  // several times and the raw work parses it from memory.
  QByteArray kurumlar = kurumlarXml(), puantaj;
  EkDersVerisi() {
    puantaj = "<?xml version=\"1.0\" standalone=\"yes\"?>\n<NewDataSet>\n";
    // Person i of institution k gets kGunBasina rows on the days 2 to 11, two hours each.
    // PERSONELEKDERSID is k * 1000 + i, so person 7 of institution 3 has 3007; it stays unique
    // while an institution has fewer than 1 000 persons.
    for (int k = 1; k <= kKurumlar; ++k)
      for (int i = 1; i <= kEkDersKisiBasina; ++i)
        for (int g = 1; g <= kGunBasina; ++g)
          puantaj += QStringLiteral("  <PersonelEkDersPuantajlari>\n    <KURUMID>%1</KURUMID>\n    <MEBKodu>%2</MEBKodu>\n"
                                    "    <TCKimlikNo>%3</TCKimlikNo>\n    <VergiNo>%4</VergiNo>\n"
                                    "    <PERSONELEKDERSID>%5</PERSONELEKDERSID>\n    <Yil>2026</Yil>\n    <Ay>3</Ay>\n"
                                    "    <EkDers>99</EkDers>\n    <Gun>%6</Gun>\n    <Saat>2</Saat>\n"
                                    "  </PersonelEkDersPuantajlari>\n")
                         .arg(500 + k)
                         .arg(700000 + k)
                         .arg(tc(k, i))
                         .arg(1000000 + i)
                         .arg(k * 1000 + i)
                         .arg(g + 1)
                         .toUtf8();
    puantaj += "</NewDataSet>\n";
  }
  // Puts the two data sets where the staging looks for them, in place of unpacking an archive, so
  // the measurement starts at the parsing.
  void yaz() const {
    // Comes before the writing: the files go into a folder below the program folder that has to
    // exist by then.
    WebBordro::KlasorleriHazirla(program());
    const QString x = WebBordro::XmlKlasoru(program());
    // The pairs hold pointers, so the large texts are not copied. Each file is closed, and with
    // that flushed, at the end of its round.
    for (const auto& [ad, veri] : {std::pair{"Kurumlar.Xml", &kurumlar}, std::pair{"Puantaj_1.Xml", &puantaj}}) {
      QFile f(x + u'/' + QString::fromLatin1(ad));
      f.open(QIODevice::WriteOnly);
      f.write(*veri);
    }
  }
};
EkDersVerisi& ekDersVerisi() {
  static EkDersVerisi v;
  return v;
}

int ekDersStaging() {
  // The first use builds the payroll databases; the identity map needs their persons.
  const ListeOrtami& o = listeOrtami();
  const QList<WebBordro::KurumListesiGirdisi> liste = WebBordro::KurumListesiOlustur(program(), o.d.sabitDb, 2026);
  // Month 3 is the month ListeOrtami wrote its persons for; with another month the map would find
  // none of them.
  const WebBordro::KimlikHaritasi harita = WebBordro::KimlikHaritasi::oku(liste, 3);
  const WebBordro::HazirlikRaporu r = WebBordro::EkDersBilgileriniHazirla(program(), sablon(), harita);
  if (r.sonuc != WebBordro::HazirlikRaporu::Sonuc::Tamam) std::fprintf(stderr, "%s\n", qPrintable(r.mesaj));
  return r.personelSayisi;
}

// The day rows as parsed records, outside the measurement of the raw work.
const QList<Kayit>& ekDersKayitlari() {
  // Parsed on the first use, which oranlariYaz makes in an untimed call before its loop.
  static const QList<Kayit> l = kayitlariOku(ekDersVerisi().puantaj, QStringLiteral("PersonelEkDersPuantajlari"));
  return l;
}

// With `ayristir` the XML is parsed within the run, without it the ready records are used: two
// baselines for the same staging, whose difference is the price of one XML pass.
qsizetype hamEkDersStaging(bool ayristir) {
  // One read of each institution's identity numbers.
  QHash<QString, QPair<int, int>> harita;
  // One database is open at a time. The map leads from the identity number to the institution and
  // the person's number in it.
  for (int k = 1; k <= kKurumlar; ++k) {
    sqlite3* b = hamAc(klasor().bordroYolu(k, QStringLiteral("program")), SQLITE_OPEN_READONLY);
    sqlite3_stmt* q = nullptr;
    sqlite3_prepare_v2(b, "SELECT Per_TcKimlikNo, Per_Sira_No FROM Personel_Genel WHERE Per_Ay = 3", -1, &q, nullptr);
    while (sqlite3_step(q) == SQLITE_ROW)
      harita.insert(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(q, 0))),
                    {k, sqlite3_column_int(q, 1)});
    sqlite3_finalize(q);
    sqlite3_close(b);
  }
  const QList<Kayit> parse =
      ayristir ? kayitlariOku(ekDersVerisi().puantaj, QStringLiteral("PersonelEkDersPuantajlari")) : QList<Kayit>();
  // Refers to the records just parsed or to the ready ones, so the list is not copied in either
  // case.
  const QList<Kayit>& kayitlar = ayristir ? parse : ekDersKayitlari();
  sqlite3* db = hamStaging(klasor().klasor.filePath(QStringLiteral("ham_ekders.mdb")));
  sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
  sqlite3_stmt* st = nullptr;
  sqlite3_prepare_v2(db,
                     "INSERT INTO Puantaj (PERSONELID, PERSONELEKDERSID, KURUMID, MEBKodu, TCKimlikNo, VergiNo, Yil, "
                     "Ay, EkDersKodu, Gun, Saat, Kurum_No, Per_Sira_No) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                     -1, &st, nullptr);
  for (const Kayit& k : kayitlar) {
    const QString t = k.value(QStringLiteral("TCKimlikNo"));
    // A number that is not in the map gives the pair (0, 0); the row is still inserted, so the row
    // count does not depend on the matching.
    const QPair<int, int> yer = harita.value(t);
    const QByteArray tb = t.toUtf8(), meb = k.value(QStringLiteral("MEBKodu")).toUtf8(),
                     vergi = k.value(QStringLiteral("VergiNo")).toUtf8();
    // The identity number goes into PERSONELID here and into TCKimlikNo at parameter 5, as in the
    // raw archive inserts.
    sqlite3_bind_text(st, 1, tb.constData(), int(tb.size()), SQLITE_TRANSIENT);
    sqlite3_bind_double(st, 2, k.value(QStringLiteral("PERSONELEKDERSID")).toDouble());
    sqlite3_bind_double(st, 3, k.value(QStringLiteral("KURUMID")).toDouble());
    sqlite3_bind_text(st, 4, meb.constData(), int(meb.size()), SQLITE_TRANSIENT);
    sqlite3_bind_text(st, 5, tb.constData(), int(tb.size()), SQLITE_TRANSIENT);
    sqlite3_bind_text(st, 6, vergi.constData(), int(vergi.size()), SQLITE_TRANSIENT);
    sqlite3_bind_double(st, 7, k.value(QStringLiteral("Yil")).toDouble());
    sqlite3_bind_double(st, 8, k.value(QStringLiteral("Ay")).toDouble());
    sqlite3_bind_double(st, 9, k.value(QStringLiteral("EkDers")).toDouble());
    sqlite3_bind_double(st, 10, k.value(QStringLiteral("Gun")).toDouble());
    sqlite3_bind_double(st, 11, k.value(QStringLiteral("Saat")).toDouble());
    sqlite3_bind_int(st, 12, yer.first);
    sqlite3_bind_int(st, 13, yer.second);
    sqlite3_step(st);
    sqlite3_reset(st);
  }
  sqlite3_finalize(st);
  sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
  sqlite3_close(db);
  return kayitlar.size();
}

// ---- the extra-lesson transfer --------------------------------------------------------------------

const int kAktarimKisileri = mvx::bench::boyut(2'000, 20);
// The kinds have the codes 1 to 6 without a gap: hamAktar uses code - 1 as the index into a
// person's hours.
constexpr int kAktarimTurleri = 6;
// The days used are 2 to 21, so the month must have at least 21 days.
constexpr int kAktarimGunleri = 20;
// Several SQL texts below, and the dates built in hamAktar, have the month 3 written into them;
// changing this constant alone would leave fixture and queries on different months.
constexpr int kAktarimAyi = 3;

// A program folder of its own: institution 1 with 2 000 hourly teachers of March 2026, six kinds,
// and a staging database holding each person's totals row and 20 day rows (kind by day).
struct Aktarim {
  // The program's connections stay open in `donem` while the raw code opens the same payroll file
  // beside them. That works because each side commits before the other begins.
  Donem donem;
  QString kok = QStringLiteral("aktarim");
  QList<WebBordro::EslestirmeSatiri> eslestirme;
  WebBordro::KurumListesiGirdisi kurum;
  Aktarim() {
    mvx::bench::DonemAyari ayar{QStringLiteral("BÜYÜK OKUL"), QDate(2026, kAktarimAyi, 31)};
    ayar.kok = kok;
    ayar.sabitBaglantisi = QStringLiteral("AktarimSabit");
    ayar.bordroBaglantisi = QStringLiteral("AktarimBordro");
    donem = klasor().donemAc(kAktarimAyi, ayar);
    mvx::test::testDonemi() = donem;
    const mvx::db::Database& s = donem.SabitDb;
    {
      // Each database is filled in a unit of work of its own, ended by its block before the next
      // one starts. One commit for all the rows also keeps the set-up short.
      mvx::db::UnitOfWork is(s);
      s.execute(QStringLiteral("DELETE FROM Okullar"));
      s.execute(QStringLiteral("INSERT INTO Okullar (OkulNo, OkulAdi, OkulMebsisNo) VALUES (1, 'BÜYÜK OKUL', '700001')"));
      // Kind 3, for example, is named "Tür 3" / "T3", with the value 130 + 10 * 3 = 160 and the
      // Kbs_Kodu "103".
      for (int k = 1; k <= kAktarimTurleri; ++k)
        s.execute(QStringLiteral("INSERT INTO Ekders_Tanimlari (Yil, Ay, Kodu, Sira, Aktif, Tanimi, KisaTanimi, Tipi, "
                                 "Degeri, Kbs_Kodu, Master_Orani, Doktora_Orani, DYK, YuzYuzeEgitim, "
                                 "EgitimeDestekGorevi) VALUES (2026, ?, ?, ?, 1, ?, ?, 'P', ?, ?, 5, 15, 0, 1, 0)"),
                  {kAktarimAyi, k, k, QStringLiteral("Tür %1").arg(k), QStringLiteral("T%1").arg(k), 130 + 10 * k,
                   QString::number(100 + k)});
      is.commit();
    }
    const mvx::db::Database& b = donem.BordroDb;
    {
      mvx::db::UnitOfWork is(b);
      // Leaves only the persons added below in the month, so that the transfer and the raw work
      // calculate the same ones.
      b.execute(QStringLiteral("DELETE FROM Personel_Genel WHERE Per_Ay = ?"), {kAktarimAyi});
      for (int k = 1; k <= kAktarimTurleri; ++k)
        b.execute(QStringLiteral("INSERT INTO Ekders_Kodlari (Ay, Kodu) VALUES (?, ?)"), {kAktarimAyi, k});
      // The income-tax brackets of 2025 for the month.
      b.execute(QStringLiteral("DELETE FROM Sabit_Gelir_Vergisi_Dilimleri WHERE Sb_Ay = ?"), {kAktarimAyi});
      // Each bracket begins where the one before it ends; the last has 0 as its end because none
      // follows it.
      const int dilimler[][3] = {{0, 158000, 15}, {158000, 330000, 20}, {330000, 1200000, 27},
                                 {1200000, 4300000, 35}, {4300000, 0, 40}};
      for (const auto& d : dilimler)
        b.execute(QStringLiteral("INSERT INTO Sabit_Gelir_Vergisi_Dilimleri (Sb_Ay, Sb_Baslangic, Sb_Bitis, Sb_Yuzde) "
                                 "VALUES (?, ?, ?, ?)"),
                  {kAktarimAyi, d[0], d[1], d[2]});
      // Per_Ucretli is 2 for all of them; hamAktar reads this column back as the PersonelTuru of
      // the calculation.
      for (int n = 1; n <= kAktarimKisileri; ++n)
        b.execute(QStringLiteral("INSERT INTO Personel_Genel (Per_Sira_No, Per_Ay, Per_Ad, Per_Soyad, Per_Ucretli, "
                                 "Per_Gorev, Per_TckimlikNo) VALUES (?, ?, ?, ?, 2, 'Öğretmen', ?)"),
                  {n, kAktarimAyi, QStringLiteral("AD%1").arg(n), QStringLiteral("SOYAD%1").arg(n), tcNo(n)});
      is.commit();
    }
    // The archive's codes differ from the program's: web code 90 + k stands for kind k. The staged
    // day rows below carry the web codes, so the transfer has to translate each of them.
    for (int k = 1; k <= kAktarimTurleri; ++k)
      eslestirme << WebBordro::EslestirmeSatiri{QStringLiteral("Web %1").arg(k), QStringLiteral("Tür %1").arg(k), k,
                                                QString::number(90 + k)};
    kurum = {1, QStringLiteral("BÜYÜK OKUL"), klasor().bordroYolu(1, kok)};
    // The staging.
    const QString program = klasor().programYolu(kok);
    WebBordro::KlasorleriHazirla(program);
    const QString yol = WebBordro::StagingYolu(program);
    // The folder is new, so no older staging database can stand in the way of the copy.
    QFile::copy(sablon(), yol);
    QFile::setPermissions(yol, QFile::ReadOwner | QFile::WriteOwner);
    sqlite3* db = hamAc(yol);
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_stmt* t = nullptr;
    sqlite3_prepare_v2(db, "INSERT INTO PuantajToplam (PERSONELID, TCKimlikNo, Yil, Ay, Kurum_No, Per_Sira_No) "
                           "VALUES (?, ?, 2026, 3, 1, ?)", -1, &t, nullptr);
    sqlite3_stmt* p = nullptr;
    sqlite3_prepare_v2(db, "INSERT INTO Puantaj (PERSONELID, TCKimlikNo, Yil, Ay, EkDersKodu, Gun, Saat, Kurum_No, "
                           "Per_Sira_No) VALUES (?, ?, 2026, 3, ?, ?, ?, 1, ?)", -1, &p, nullptr);
    // One totals row and then the day rows of each person, through two statements prepared once;
    // both carry institution 1 and the person's number n, so no identity map is needed here.
    for (int n = 1; n <= kAktarimKisileri; ++n) {
      const QByteArray tc = tcNo(n).toUtf8();
      // Eleven digits are far below 2^53, so the number is held exactly in a double.
      sqlite3_bind_double(t, 1, tc.toDouble());
      sqlite3_bind_text(t, 2, tc.constData(), -1, SQLITE_TRANSIENT);
      sqlite3_bind_int(t, 3, n);
      sqlite3_step(t);
      sqlite3_reset(t);
      // Person 1 on g = 4 gets kind (1 + 4) % 6 + 1 = 6, hence web code 96, on day 5 with (1 + 4)
      // % 3 + 1 = 3 hours.
      for (int g = 1; g <= kAktarimGunleri; ++g) {
        sqlite3_bind_text(p, 1, tc.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(p, 2, tc.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_int(p, 3, 90 + tur(n, g));
        sqlite3_bind_int(p, 4, g + 1);
        sqlite3_bind_int(p, 5, saat(n, g));
        sqlite3_bind_int(p, 6, n);
        sqlite3_step(p);
        sqlite3_reset(p);
      }
    }
    sqlite3_finalize(t);
    sqlite3_finalize(p);
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(db);
  }
  // "2" and ten digits: person 7 is 20000000007. The numbers made by tc() begin with 1, so the two
  // sets do not overlap.
  static QString tcNo(int n) { return QStringLiteral("2%1").arg(n, 10, 10, QLatin1Char('0')); }
  // Kind and hours are computed from person and day, not stored, so that the staged rows and the
  // raw ones of hamAktar come out equal without sharing data. As 3 divides 6, a kind has the same
  // hours on all its days: kinds 1 and 4 one, 2 and 5 two, 3 and 6 three.
  static int tur(int n, int g) { return (n + g) % kAktarimTurleri + 1; }
  static int saat(int n, int g) { return (n + g) % 3 + 1; }
};
Aktarim& aktarim() {
  static Aktarim a;
  return a;
}

// Runs the transfer for the one institution and returns the number of persons calculated, which
// the summary prints beside that of hamAktar.
int ekDersAktar() {
  Aktarim& a = aktarim();
  mvx::liste::ListeIlerleme bos;
  const WebBordro::EkDersAktarimRaporu r = WebBordro::EkDersAktar(a.donem, {a.kurum}, a.eslestirme, bos);
  // Three ways to fail: the whole transfer refused, no institution handled, or an error within the
  // institution. All are printed, since a fast time of a failed transfer would look like a good
  // one.
  if (!r.red.isEmpty() || r.kurumlar.isEmpty() || !r.kurumlar[0].hata.isEmpty())
    std::fprintf(stderr, "%s\n", qPrintable(r.mesaj()));
  return r.kurumlar.isEmpty() ? 0 : r.kurumlar[0].hesaplanan;
}

// The floor: the month's persons read (their number, name and kind, which the calculation takes
// from the month's personnel rows), the month's rows deleted and the same day rows written raw in
// one transaction, then the same persons calculated with the same hours by the extra-lesson run
// (which writes each person's detail rows itself, as it does in the transfer).
int hamAktar() {
  Aktarim& a = aktarim();
  sqlite3* db = hamAc(a.kurum.bordroYolu);
  std::vector<Module_EkDers::HesapKisisi> kisiler;
  kisiler.reserve(kAktarimKisileri);
  // The distinct kinds of staff met, which tell the preparation of the calculation what to load.
  std::set<int> turler;
  sqlite3_stmt* p = nullptr;
  sqlite3_prepare_v2(db, "SELECT Per_Sira_No, Per_Ad, Per_Soyad, Per_Ucretli FROM Personel_Genel WHERE Per_Ay = 3 "
                         "ORDER BY Per_Sira_No", -1, &p, nullptr);
  while (sqlite3_step(p) == SQLITE_ROW) {
    Module_EkDers::EkDersKisisi k;
    k.PersonelNo = sqlite3_column_int(p, 0);
    k.PersonelTuru = sqlite3_column_int(p, 3);
    turler.insert(k.PersonelTuru);
    const QString ad = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(p, 1))) + u' ' +
                       QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(p, 2)));
    // One slot per kind, starting at zero; the day loop below adds the hours up in them.
    kisiler.push_back({k, ad, std::vector<int>(kAktarimTurleri, 0)});
  }
  sqlite3_finalize(p);
  // Deleting first makes the run repeatable: a second one finds the month as empty as the first.
  // The transaction opened here also covers the inserts below.
  sqlite3_exec(db, "BEGIN; DELETE FROM Ekders_Hesaplari WHERE Per_Ay = 3; DELETE FROM Ekders_Detaylari WHERE Per_Ay = 3; "
                   "DELETE FROM Ekders_Saatleri WHERE Per_Ay = 3;", nullptr, nullptr, nullptr);
  sqlite3_stmt* g = nullptr;
  sqlite3_prepare_v2(db, "INSERT INTO Ekders_Saatleri (Per_Ay, Per_Sira_No, Kodu, Tarih, SaatToplami) VALUES (3, ?, ?, ?, ?)",
                     -1, &g, nullptr);
  for (Module_EkDers::HesapKisisi& kisi : kisiler) {
    // The person's number drives tur() and saat(), as it did when the staging was filled.
    const int n = kisi.Kisi.PersonelNo;
    for (int gun = 1; gun <= kAktarimGunleri; ++gun) {
      // Day gun + 1 is the staged Gun, so gun = 1 becomes "2026-03-02".
      const QByteArray tarih = QDate(2026, 3, gun + 1).toString(Qt::ISODate).toUtf8();
      sqlite3_bind_int(g, 1, n);
      sqlite3_bind_int(g, 2, Aktarim::tur(n, gun));
      sqlite3_bind_text(g, 3, tarih.constData(), -1, SQLITE_TRANSIENT);
      sqlite3_bind_int(g, 4, Aktarim::saat(n, gun));
      sqlite3_step(g);
      sqlite3_reset(g);
      // Person 1 meets kind 1 for gun 5, 11 and 17, one hour each time, so slot 0 ends at 3.
      kisi.Saatler[std::size_t(Aktarim::tur(n, gun) - 1)] += Aktarim::saat(n, gun);
    }
  }
  sqlite3_finalize(g);
  // Committed and closed before the calculation, which writes its detail rows to the same file
  // through the program's connection and would otherwise run into this one's lock.
  sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
  sqlite3_close(db);
  Module_EkDers::HazirlikIstegi istek;
  istek.PersonelTurleri = turler;
  const Module_EkDers::EkDersHesapHazirligi h = Module_EkDers::EkDersHesabinaHazirla(a.donem, istek);
  // The calculation is the program's own, so what the ratio shows is the cost of the transfer
  // around it.
  return Module_EkDers::TumunuHesapla(a.donem, h, kisiler).Hesaplanan;
}

// ---- the İş Bankası file ------------------------------------------------------------------------------

QString ogeler(std::initializer_list<std::tuple<const char*, int, char, bool>> l) {
  // Builds a format text from items given as code, width, fill character and whether the value is
  // set to the right. The order numbers come from the position in the list: the first item gets
  // "1", the second "2".
  QString f;
  int sira = 0;
  for (const auto& [kod, genislik, dolgu, saga] : l)
    f += Banka::OgeYaz(QString::fromLatin1(kod), QString::number(++sira), genislik, QString(QLatin1Char(dolgu)), saga, 9);
  return f;
}

struct DosyaVerisi {
  // Holds the input of the file and its finished bytes. The 1 000 institutions are the same at the
  // small size, as this measure takes only milliseconds.
  Banka::DisketDeseni desen;
  Eposta::IsBankasiKutulari kutular{QStringLiteral("ÇAĞLAYAN İLKOKULU"), QStringLiteral("99"), QStringLiteral("FIRMA1"),
                                    QStringLiteral("M"), QStringLiteral("s@is.com.tr")};
  mvx::grid::Sheet kurumBilgi;
  QByteArray baytlar;
  DosyaVerisi() {
    desen.kurumKaydi = true;
    desen.sonucKaydi = true;
    desen.kurusIsareti = 2;
    desen.personelFormati = ogeler({{"P10", 8, '0', true}, {"P6", 12, '0', true}, {"P9", 3, '-', false}, {"P5", 20, ' ', false}});
    desen.sonucFormati = ogeler({{"S2", 6, '0', true}, {"S3", 15, '0', true}});
    kurumBilgi.setMaxCols(Eposta::kIsBankasiSutunSayisi);
    kurumBilgi.setMaxRows(1000);
    // Row 7 gets the amount "10007,07" and row 100 "10100,00": a decimal comma and two digits,
    // padded with a zero.
    for (int r = 1; r <= 1000; ++r) {
      kurumBilgi.setText(r, Eposta::iNo, QString::number(r));
      kurumBilgi.setText(r, Eposta::iAdi, QStringLiteral("KURUM %1 İLKOKULU").arg(r));
      kurumBilgi.setText(r, Eposta::iOdenecek, QStringLiteral("%1,%2").arg(10000 + r).arg(r % 100, 2, 10, QLatin1Char('0')));
      // The branch before the slash is the "0999" that is also passed to IsBankasiKayitlari; the
      // two have to be changed together.
      kurumBilgi.setText(r, Eposta::iSubeHesap, QStringLiteral("0999/HESAP-%1").arg(r));
      kurumBilgi.setText(r, Eposta::iHesapNo, QStringLiteral("HESAP-%1").arg(r));
    }
    // The raw write's bytes come from the same records, joined by CR LF with one more at the end
    // and encoded in Windows-1254, so that both sides write the same content.
    const QStringList l = Eposta::IsBankasiKayitlari(desen, {}, kutular, kurumBilgi, 3, QStringLiteral("0999"));
    baytlar = mvx::text::encodeCp1254(l.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
  }
};
DosyaVerisi& dosyaVerisi() {
  static DosyaVerisi v;
  return v;
}

// Formats the records anew in each run, then writes them under the same name, so from the second
// run on an existing file is replaced.
qsizetype isBankasiDosyasi() {
  const DosyaVerisi& v = dosyaVerisi();
  const QStringList l = Eposta::IsBankasiKayitlari(v.desen, {}, v.kutular, v.kurumBilgi, 3, QStringLiteral("0999"));
  QString hata;
  if (!Eposta::IsBankasiDosyasiYaz(klasor().klasor.filePath(QStringLiteral("1IS.TXT")), l, &hata))
    std::fprintf(stderr, "%s\n", qPrintable(hata));
  return l.size();
}

// The formatting without the file, which shows how much of isBankasiDosyasi's time is not the
// disk's.
qsizetype isBankasiKayitlari() {
  const DosyaVerisi& v = dosyaVerisi();
  return Eposta::IsBankasiKayitlari(v.desen, {}, v.kutular, v.kurumBilgi, 3, QStringLiteral("0999")).size();
}

// One buffered write of the same bytes; `kalici`: as the program must hand a bank file over, whole
// or not at all and on the disk: written beside it, flushed to the disk, then put in its place.
qsizetype hamDosya(bool kalici) {
  const QByteArray& b = dosyaVerisi().baytlar;
  const QByteArray yol = QFile::encodeName(klasor().klasor.filePath(QStringLiteral("ham.TXT")));
  // In the same folder as its target, so that the rename stays within one file system and swaps
  // the file in one step.
  const QByteArray gecici = kalici ? yol + ".yeni" : yol;
  std::FILE* f = std::fopen(gecici.constData(), "wb");
  std::fwrite(b.constData(), 1, std::size_t(b.size()), f);
  // Hands the C library's buffer to the system; fdatasync sees nothing of what still sits in that
  // buffer.
  std::fflush(f);
  // Comes before the rename: in the other order a power cut could leave the final name on
  // incomplete data.
  if (kalici) ::fdatasync(fileno(f));
  std::fclose(f);
  if (kalici) std::rename(gecici.constData(), yol.constData());
  return b.size();
}

// ---- the payroll mailer ----------------------------------------------------------------------------

const int kPostaKurumlari = mvx::bench::boyut(100, 3);
// At the full size 100 x 10 = 1 000 payslips, at the small one 3 x 3 = 9.
const int kPostaKisileri = mvx::bench::boyut(10, 3);

// A program folder of its own: 100 institutions of 10 persons each with their results of March
// 2026 and union dues.
struct BordroPostasi {
  Donem donem;
  QString kok = QStringLiteral("posta");
  QList<Eposta::KurumPostasi> kurumlar;
  // Takes the PDFs of both sides; those of bordrolarTek are named "Tek" and the number.
  QTemporaryDir cikti;
  BordroPostasi() {
    mvx::bench::DonemAyari ayar{QStringLiteral("KURUM 1"), QDate(2026, 3, 31)};
    ayar.kok = kok;
    ayar.sabitBaglantisi = QStringLiteral("PostaSabit");
    ayar.bordroBaglantisi = QStringLiteral("PostaBordro");
    donem = klasor().donemAc(3, ayar);
    const mvx::db::Database& s = donem.SabitDb;
    // The institutions' files first (each copy is checked and written as it is opened): one
    // thread writes through one unit of work at a time.
    QStringList yollar;
    // Institution 1 was already copied by donemAc and is open on the connection "PostaBordro", so
    // only its path is needed; the others get their copies here.
    for (int k = 1; k <= kPostaKurumlari; ++k)
      yollar << (k == 1 ? klasor().bordroYolu(1, kok) : klasor().bordroKopyasi(k, kok));
    // Covers the constants database until the commit at the end. The payroll databases are filled
    // inside it through raw connections, which are not units of work and may run beside it.
    mvx::db::UnitOfWork is(s);
    s.execute(QStringLiteral("DELETE FROM Okullar"));
    s.execute(QStringLiteral("DELETE FROM Sendika_Bilgileri"));
    // The name must equal the Per_Sendika_Adi written to the persons below, letter for letter, for
    // their dues to belong to a known union.
    s.execute(QStringLiteral("INSERT INTO Sendika_Bilgileri (Sendika_Kodu, Sendika_Adi, Kesinti_Tipi) VALUES (1, 'EĞİTİM-SEN', 'T')"));
    for (int k = 1; k <= kPostaKurumlari; ++k) {
      s.execute(QStringLiteral("INSERT INTO Okullar (OkulNo, OkulAdi, GorevGrubu, OkulEmailAdresi) VALUES (?, ?, 1, ?)"),
                {k, QStringLiteral("KURUM %1").arg(k), QStringLiteral("okul%1@meb.k12.tr").arg(k)});
      kurumlar << Eposta::KurumPostasi{k, QStringLiteral("KURUM %1").arg(k), QStringLiteral("okul%1@meb.k12.tr").arg(k)};
      sqlite3* db = hamAc(yollar[k - 1]);
      // Removes the template's persons and results of the month; the rows below are inserted in
      // the transaction opened here.
      sqlite3_exec(db, "BEGIN; DELETE FROM Personel_Genel WHERE Per_Ay = 3; DELETE FROM Personel_Aylik_Hesap WHERE Per_Ay = 3;",
                   nullptr, nullptr, nullptr);
      sqlite3_stmt* g = nullptr;
      sqlite3_prepare_v2(db, "INSERT INTO Personel_Genel (Per_Sira_No, Per_Ay, Per_Ad, Per_Soyad, Per_Gorev, "
                             "Per_Sendika_Adi, Per_TcKimlikNo) VALUES (?, 3, ?, ?, 'Öğretmen', 'EĞİTİM-SEN', ?)", -1, &g, nullptr);
      sqlite3_stmt* h = nullptr;
      sqlite3_prepare_v2(db, "INSERT INTO Personel_Aylik_Hesap (Per_Sira_No, Per_Ay, Per_Net, Per_GELIRLERTOPLAMI, "
                             "Per_SendikaAidati) VALUES (?, 3, ?, ?, 10)", -1, &h, nullptr);
      // Each person gets a personal row and a result row under the same number: person 3 has a net
      // of 1503 from an income of 2003, and dues of 10 like the others.
      for (int n = 1; n <= kPostaKisileri; ++n) {
        const QByteArray ad = QStringLiteral("AD%1").arg(n).toUtf8(), soyad = QStringLiteral("SOYAD%1").arg(k).toUtf8(),
                         t = tc(k, n).toUtf8();
        sqlite3_bind_int(g, 1, n);
        sqlite3_bind_text(g, 2, ad.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(g, 3, soyad.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(g, 4, t.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_step(g);
        sqlite3_reset(g);
        sqlite3_bind_int(h, 1, n);
        sqlite3_bind_int(h, 2, 1500 + n);
        sqlite3_bind_int(h, 3, 2000 + n);
        sqlite3_step(h);
        sqlite3_reset(h);
      }
      sqlite3_finalize(g);
      sqlite3_finalize(h);
      sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
      sqlite3_close(db);
    }
    is.commit();
  }
};
BordroPostasi& bordroPostasi() {
  static BordroPostasi b;
  return b;
}

// Prepares the mails without sending them and returns the number of recipients. Institutions left
// out are printed with their reasons.
int bordroPostasiHazirla() {
  BordroPostasi& b = bordroPostasi();
  // testDonemi() is shared with the transfer's fixture, which puts its own period there, so each
  // run sets the mailer's period before the call below.
  mvx::test::testDonemi() = b.donem;
  mvx::liste::ListeIlerleme bos;
  const Eposta::PostaHazirligi p = Eposta::KurumBordrolariniHazirla(durum().donem, b.kurumlar, {}, b.cikti.path(), bos);
  if (!p.gonderilmeyenler.isEmpty()) std::fprintf(stderr, "%s\n", qPrintable(p.gonderilmeyenler.join(u'\n')));
  return int(p.alicilar.size());
}

// The same printouts and exports alone: each institution opened, its payroll, union dues list and
// payslips run and exported to one PDF.
int bordrolarTek() {
  BordroPostasi& b = bordroPostasi();
  mvx::test::testDonemi() = b.donem;
  mvx::liste::ListeIlerleme bos;
  int dosyalar = 0;
  for (const Eposta::KurumPostasi& k : b.kurumlar) {
    // Opens the institution's own period from the common one; without one the institution is
    // skipped and missing from the count.
    std::optional<Donem> d = mvx::liste::KurumDongusu::kurumDonemi(b.donem, {k.no, k.ad});
    if (!d) continue;
    // Collects the three printouts, so that an institution ends up with one PDF in the order
    // payroll, dues list, payslips.
    ArDigerListelerBos toplu(QStringLiteral("KURUM BORDROLARI"));
    MaasBordrosu::BordroSecenekleri s;
    s.farkTopla = s.terfiTopla = s.hepsiniTopla = true;
    s.a3 = false;
    mvx::grid::Sheet personel, bilgi;
    // The steps feed each other: the persons fill `personel`, `bilgi` is computed from it, and the
    // report is made from `bilgi`. It has pages to append only after run().
    MaasBordrosu::Personel(*d, personel);
    MaasBordrosu::BilgiHazirla(*d, personel, s, bilgi, bos);
    auto rapor = MaasBordrosu::BordroRaporuOlustur(*d, bilgi, s, {}, &bos);
    rapor->run();
    toplu.document().appendDocument(rapor->document());
    SendikaListeleri::SendikaAidatListesi sendika(*d);
    sendika.SendikaDoldur();
    sendika.personelYukle();
    sendika.ListeyeYazdir(toplu.document(), bos);
    // Gives null when there are no payslips to print; the other two parts are exported all the
    // same.
    if (auto r = KisiselBordro::TumKisilerBordrosu(*d, {}, bos)) toplu.document().appendDocument(r->document());
    toplu.document().commit();
    QString hata;
    if (rpt::exportPdf(toplu.document(), b.cikti.filePath(QStringLiteral("Tek%1.PDF").arg(k.no)), &hata)) ++dosyalar;
    // Closes the connection opened for this institution; otherwise the run would gather one open
    // database per institution.
    mvx::db::Database::close(d->BordroDb.connectionName());
  }
  return dosyalar;
}

// ---- mails ----------------------------------------------------------------------------------------------

const int kPostalar = mvx::bench::boyut(200, 3);

struct PostaOrtami {
  // Created before the attachment is written and kept for the whole program, so both senders talk
  // to the same port.
  mvx::test::SmtpSink sink{{}};
  QString ek;
  PostaOrtami() {
    ek = klasor().klasor.filePath(QStringLiteral("Bordro1.PDF"));
    QFile f(ek);
    f.open(QIODevice::WriteOnly);
    QByteArray b(100 * 1024, 'x');
    // A fixed pattern instead of one letter: 7919 % 26 is 15, so the text goes A, P, E, T and
    // passes through all 26 letters before it repeats. Both senders attach the same 102 400 bytes.
    for (qsizetype i = 0; i < b.size(); ++i) b[i] = char('A' + (i * 7919) % 26);
    f.write(b);
    if (!sink.started()) std::fprintf(stderr, "the SMTP sink did not start\n");
  }
};
PostaOrtami& postaOrtami() {
  static PostaOrtami o;
  return o;
}

// One sender object sends all the mails, with the recipient set anew for each.
int sinifIleGonder() {
  PostaOrtami& o = postaOrtami();
  clsSendMAilTLS p;
  p.setPersistentSettings(false);
  p.setSMTPHost(QStringLiteral("127.0.0.1"));
  p.setSMTPPort(o.sink.port());
  p.setfrom(QStringLiteral("maas@kurum.gov.tr"));
  p.setFromDisplayName(QStringLiteral("Maaş Bürosu"));
  int basarili = 0;
  // No event loop runs in this function, so a mail is counted only if its signal comes before
  // Send() returns. The total is compared with curlIleGonder's in the summary.
  QObject::connect(&p, &clsSendMAilTLS::SendSuccesful, [&] { ++basarili; });
  QObject::connect(&p, &clsSendMAilTLS::SendFailed, [](const QString& n) { std::fprintf(stderr, "%s\n", qPrintable(n)); });
  for (int i = 0; i < kPostalar; ++i) {
    p.setRecipient(QStringLiteral("okul%1@meb.k12.tr").arg(i));
    p.setRecipientDisplayName(QStringLiteral("KURUM %1 İLKOKULU").arg(i));
    p.setSubject(QStringLiteral("Maaş Bordrosu"));
    p.setMessage(QString());
    p.setAttachment(o.ek);
    p.Send();
  }
  return basarili;
}

int curlIleGonder() {
  PostaOrtami& o = postaOrtami();
  const QByteArray url = QStringLiteral("smtp://127.0.0.1:%1").arg(o.sink.port()).toUtf8();
  const QByteArray ek = QFile::encodeName(o.ek);
  int basarili = 0;
  for (int i = 0; i < kPostalar; ++i) {
    // A new handle for each mail means a new connection and a new SMTP dialogue each time.
    CURL* c = curl_easy_init();
    const QByteArray alici = QStringLiteral("<okul%1@meb.k12.tr>").arg(i).toUtf8();
    // libcurl keeps the pointer and does not copy the list, so it is freed only after the
    // transfer. The same holds for the header list below.
    curl_slist* alicilar = curl_slist_append(nullptr, alici.constData());
    curl_easy_setopt(c, CURLOPT_URL, url.constData());
    curl_easy_setopt(c, CURLOPT_MAIL_FROM, "<maas@kurum.gov.tr>");
    curl_easy_setopt(c, CURLOPT_MAIL_RCPT, alicilar);
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, 60L);
    // The name contains letters outside ASCII, so it goes into the header as Base64 in an encoded
    // word. Base64 has no percent sign, so the second arg() cannot hit the inserted text.
    const QByteArray kime = QStringLiteral("To: =?UTF-8?B?%1?= <okul%2@meb.k12.tr>")
                                .arg(QString::fromLatin1(QStringLiteral("KURUM %1 İLKOKULU").arg(i).toUtf8().toBase64()))
                                .arg(i)
                                .toUtf8();
    const QByteArray kimlik = QStringLiteral("Message-ID: <%1.bench@kurum.gov.tr>").arg(i).toUtf8();
    curl_slist* basliklar = nullptr;
    basliklar = curl_slist_append(basliklar, "From: =?UTF-8?B?TWFhxZ8gQsO8cm9zdQ==?= <maas@kurum.gov.tr>");
    basliklar = curl_slist_append(basliklar, kime.constData());
    basliklar = curl_slist_append(basliklar, "Subject: =?UTF-8?B?TWFhxZ8gQm9yZHJvc3U=?=");
    basliklar = curl_slist_append(basliklar, "Date: Tue, 15 Dec 2026 10:00:00 +0000");
    basliklar = curl_slist_append(basliklar, kimlik.constData());
    curl_easy_setopt(c, CURLOPT_HTTPHEADER, basliklar);
    curl_mime* mime = curl_mime_init(c);
    curl_mimepart* govde = curl_mime_addpart(mime);
    // An empty text part, to match the empty message the sender class is given.
    curl_mime_data(govde, "", CURL_ZERO_TERMINATED);
    curl_mime_type(govde, "text/plain; charset=UTF-8");
    curl_mimepart* dosya = curl_mime_addpart(mime);
    // The part refers to the file by name, so the reading of the attachment belongs to the
    // measured sending.
    curl_mime_filedata(dosya, ek.constData());
    curl_mime_type(dosya, "application/octet-stream");
    // Base64 turns three bytes into four characters: the 102 400 bytes travel as 136 536
    // characters plus line breaks.
    curl_mime_encoder(dosya, "base64");
    curl_easy_setopt(c, CURLOPT_MIMEPOST, mime);
    if (curl_easy_perform(c) == CURLE_OK) ++basarili;
    // Everything the transfer used is freed after it has ended, whether or not it succeeded.
    curl_mime_free(mime);
    curl_slist_free_all(basliklar);
    curl_slist_free_all(alicilar);
    curl_easy_cleanup(c);
  }
  return basarili;
}

void BM_ArsivOkuma(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(arsivOku());
}
// A fixed number of runs instead of one the library finds by itself. These registered benchmarks
// also matter for the exit code: runBenchmarks returns 1 when none gave a figure, and the measures
// of oranlariYaz are not counted there.
BENCHMARK(BM_ArsivOkuma)->Unit(benchmark::kMillisecond)->Iterations(2);
void BM_IsBankasiDosyasi(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(isBankasiDosyasi());
}
BENCHMARK(BM_IsBankasiDosyasi)->Unit(benchmark::kMillisecond)->Iterations(3);

// A line of figures; against `taban` with its ratios, the wall ratio held to `sinir` when given.
void satir(const char* ad, const mvx::bench::EnIyiSure& s, const mvx::bench::EnIyiSure* taban = nullptr, double sinir = 0) {
  // A ratio above 1 means slower than the baseline: 30 ms against 20 ms prints 1.50x and is within
  // a goal of 2. The processor ratio is printed for information and is not held to a goal.
  if (taban) {
    std::printf("  %-34s %9.1f ms wall %9.1f ms cpu   %.2fx wall %.2fx cpu\n", ad, s.duvar, s.islemci,
                s.duvar / taban->duvar, s.islemci / taban->islemci);
    if (sinir > 0) mvx::bench::hedef(QString::fromUtf8(ad), s.duvar / taban->duvar, sinir);
  } else
    std::printf("  %-34s %9.1f ms wall %9.1f ms cpu\n", ad, s.duvar, s.islemci);
}

// Each part follows the same pattern: an untimed call of both sides, which builds the fixtures and
// prints the counts to compare, then rounds that time the two in turn, then the ratios.
void oranlariYaz() {
  // The archive.
  std::printf("\nstaged: %d persons (raw %lld)\n", arsivOku(), qint64(hamArsivOku()));
  mvx::bench::EnIyiSure ham, bizim, tek;
  // Baseline and program alternate within a round, so that a slow spell of the machine touches
  // both and not just one.
  for (int i = 0; i < 5; ++i) {
    ham.olc([] { benchmark::DoNotOptimize(hamArsivOku()); });
    bizim.olc([] { benchmark::DoNotOptimize(arsivOku()); });
  }
  // At the full size the time of 200 rows is multiplied by 10 000 / 200 = 50. If they take 400 ms
  // and the raw reading 600 ms, the estimate is 600 + 20 000 = 20 600 ms.
  const int kTekTek = mvx::bench::boyut(200, 5);
  for (int i = 0; i < 2; ++i) tek.olc([&] { benchmark::DoNotOptimize(tekTekEkle(kTekTek)); });
  // The inserts one by one of all 10 000 persons: the 200 rows' time scaled, with the inflate,
  // parse and institution rows of the raw reading.
  const double tekTekDuvar = ham.duvar + tek.duvar * (double(kKurumlar * kKisiBasina) / kTekTek);
  std::printf("best of 5 (goal: the reading <= 2x the raw inflate, parse and inserts in one transaction;\n"
              "           >= 100x fewer disk syncs than the inserts one by one without a transaction)\n");
  satir("raw inflate, parse, inserts", ham);
  satir("archive read and staged", bizim, &ham, 2);
  std::printf("  %-34s %9.1f ms wall (%d rows: %.1f ms)   %.0fx faster\n", "raw inserts one by one (scaled)",
              tekTekDuvar, kTekTek, tek.duvar, tekTekDuvar / bizim.duvar);
  std::printf("  %-34s %9.0fx\n", "one by one / raw in one transaction", tekTekDuvar / ham.duvar);
  // The syncs are counted in runs of their own, apart from the timed ones. Say 200 rows make 800
  // syncs: 10 000 rows then count as 40 000, and against 8 of the archive reading that is 5 000x
  // fewer.
  const qint64 senkronBiz = mvx::bench::senkronSay([] { benchmark::DoNotOptimize(arsivOku()); });
  const qint64 senkronTeker = mvx::bench::senkronSay([&] { benchmark::DoNotOptimize(tekTekEkle(kTekTek)); });
  mvx::bench::senkronHedefi(QStringLiteral("archive: raw inserts one by one, times the disk syncs"), senkronBiz,
                            senkronTeker, kTekTek, double(kKurumlar * kKisiBasina));

  // The listing.
  std::printf("\nlisted: %lld institutions differ (raw rows %lld)\n", qint64(listele()), hamListe());
  // This part follows the archive's because both of its sides read the staging database arsivOku
  // has just filled.
  mvx::bench::EnIyiSure hamL, liste;
  for (int i = 0; i < 5; ++i) {
    hamL.olc([] { benchmark::DoNotOptimize(hamListe()); });
    liste.olc([] { benchmark::DoNotOptimize(listele()); });
  }
  std::printf("best of 5 (goal: the listing over %d institutions of %d persons <= 2x the raw reads)\n", kKurumlar,
              kKisiBasina);
  satir("raw reads", hamL);
  satir("institution listing", liste, &hamL, 2);

  // The extra-lesson staging.
  ekDersVerisi().yaz();
  // These untimed calls also parse the day rows that hamEkDersStaging(false) uses, so the timed
  // rounds do not contain that parse.
  std::printf("\nstaged: %d day rows (raw %lld)\n", ekDersStaging(), qint64(hamEkDersStaging(false)));
  mvx::bench::EnIyiSure hamE, hamEx, ekders;
  for (int i = 0; i < 5; ++i) {
    hamE.olc([] { benchmark::DoNotOptimize(hamEkDersStaging(false)); });
    hamEx.olc([] { benchmark::DoNotOptimize(hamEkDersStaging(true)); });
    // The data sets are written anew before each staging, outside the timing, so each round starts
    // from complete files.
    ekDersVerisi().yaz();
    ekders.olc([] { benchmark::DoNotOptimize(ekDersStaging()); });
  }
  std::printf("best of 5 (goal: the staging <= 2x the raw identity reads and inserts)\n");
  satir("raw identity reads and inserts", hamE);
  // Printed with its ratio but without a goal; the staging below is held against the baseline that
  // does no parsing, which is the stricter of the two.
  satir("the same with one XML pass", hamEx, &hamE);
  satir("extra-lesson staging", ekders, &hamE, 2);
  std::printf("  %-34s %9s                      %.2fx wall against the raw work with its XML pass\n", "", "",
              ekders.duvar / hamEx.duvar);

  // The extra-lesson transfer.
  std::printf("\ntransferred: %d persons calculated (raw %d)\n", ekDersAktar(), hamAktar());
  // Both sides begin by deleting the month's rows, so their order within a round does not change
  // the work either has to do.
  mvx::bench::EnIyiSure hamA, aktar;
  for (int i = 0; i < 3; ++i) {
    hamA.olc([] { benchmark::DoNotOptimize(hamAktar()); });
    aktar.olc([] { benchmark::DoNotOptimize(ekDersAktar()); });
  }
  std::printf("best of 3 (goal: the transfer <= 1.2x the calculation plus the raw day-row writes)\n");
  satir("raw day rows and the calculation", hamA);
  satir("extra-lesson transfer", aktar, &hamA, 1.2);

  // The İş Bankası file.
  std::printf("\nfile: %lld records, %lld bytes\n", qint64(isBankasiDosyasi()), qint64(hamDosya(false)));
  // Nine rounds because these runs are short and the disk's share varies; the best of more rounds
  // is steadier.
  mvx::bench::EnIyiSure hamD, hamDs, dosya, kayitlar;
  for (int i = 0; i < 9; ++i) {
    hamD.olc([] { benchmark::DoNotOptimize(hamDosya(false)); });
    hamDs.olc([] { benchmark::DoNotOptimize(hamDosya(true)); });
    dosya.olc([] { benchmark::DoNotOptimize(isBankasiDosyasi()); });
    kayitlar.olc([] { benchmark::DoNotOptimize(isBankasiKayitlari()); });
  }
  std::printf("best of 9 (goal: the file of 1 000 institutions <= 2x one buffered write made durable as the file is)\n");
  std::printf("  %-34s %9.3f ms wall\n", "one buffered write", hamD.duvar);
  std::printf("  %-34s %9.3f ms wall\n", "the same, synced and put in place", hamDs.duvar);
  std::printf("  %-34s %9.3f ms wall\n", "the records alone, formatted", kayitlar.duvar);
  std::printf("  %-34s %9.3f ms wall   %.2fx the durable write (%.2fx the plain one)\n", "records and whole file",
              dosya.duvar, dosya.duvar / hamDs.duvar, dosya.duvar / hamD.duvar);
  // Held against the durable write, not the plain one: the sync is work the file cannot avoid, and
  // on a slow disk it would otherwise dominate the ratio.
  mvx::bench::hedef(QStringLiteral("İş Bankası file of 1 000 institutions"), dosya.duvar / hamDs.duvar, 2);

  // The payroll mailer.
  std::printf("\nmailer: %d institutions with a file and a row (alone: %d files)\n", bordroPostasiHazirla(), bordrolarTek());
  // Three rounds are enough here, since each run lays out and exports the documents of all the
  // institutions.
  mvx::bench::EnIyiSure hamB, postaci;
  for (int i = 0; i < 3; ++i) {
    hamB.olc([] { benchmark::DoNotOptimize(bordrolarTek()); });
    postaci.olc([] { benchmark::DoNotOptimize(bordroPostasiHazirla()); });
  }
  std::printf("best of 3 (goal: the payroll mailer over %d institutions <= 1.2x the printouts and exports alone)\n",
              kPostaKurumlari);
  satir("printouts and PDF exports alone", hamB);
  satir("payroll mailer", postaci, &hamB, 1.2);

  // Mails.
  curl_global_init(CURL_GLOBAL_DEFAULT);
  // The first calls start the SMTP sink and write the attachment, so neither falls into the timed
  // rounds.
  std::printf("\nsent: %d mails (libcurl directly %d)\n", sinifIleGonder(), curlIleGonder());
  mvx::bench::EnIyiSure hamP, posta;
  for (int i = 0; i < 3; ++i) {
    hamP.olc([] { benchmark::DoNotOptimize(curlIleGonder()); });
    posta.olc([] { benchmark::DoNotOptimize(sinifIleGonder()); });
  }
  std::printf("best of 3 (goal: %d mails of 100 KB through the sender <= 1.2x libcurl directly)\n", kPostalar);
  satir("libcurl directly", hamP);
  satir("sender class", posta, &hamP, 1.2);
}

}  // namespace

// Runs the registered benchmarks and then the comparison of oranlariYaz, which is left out when
// MVX_BENCH_OZETSIZ is set. The counting layer is put in place first and outlives runBenchmarks,
// which closes the program's databases before it returns.
int main(int argc, char** argv) {
  mvx::bench::SenkronSayaci senkron;  // before any database opens
  return mvx::bench::runBenchmarks(argc, argv, oranlariYaz);
}
