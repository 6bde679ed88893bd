// The extra-lesson import's workbook reading against the raw work it cannot avoid.
//
//   * An .xlsx of 2 000 person rows, each with a name, three totals and 42 days of three groups
//     (129 cells a row), read by sheet name into cells (mvx::xlsx::readSheet), against a libzip
//     inflate of the sheet and the shared strings plus one QXmlStreamReader pass over each that
//     only walks the tokens. Goal: no more than 2x.
//   * The calculation of 2 000 ticked hourly teachers of March 2026 (6 kinds, day hours on 31
//     days) as the entry screen runs it (the person list with the hours by kind, the month's
//     preparation, then every person calculated and stored in the run's unit of work), against the
//     raw SQLite C API reading the same list, personnel rows, cumulative bases and deductions and
//     writing the same rows (the old result and detail rows deleted, six detail rows and a result
//     row of every column inserted). Goal: no more than 2x.
//   * The entry screen's person list of 2 000 persons with 30 kinds (their hours by kind, stored
//     hours and day-row marks), and one person's record of 30 kinds over a 42-day period (his
//     hours, rates and day hours), against the same rows read with one raw query per table.
//     Goal: no more than 2x each.
//   * The usage test of a kind over 100 institutions (each institution's payroll database opened
//     read-only, its hours and weekly programme summed), against a raw open of each database and
//     its two sums. Goal: no more than 1.5x.
//   * The 18-kind payroll of 2 000 persons (30 kinds in the month, the person list read as the
//     selection screen reads it), against its floor: the same rows read raw (the persons, then
//     each person's result, detail and day rows) plus a report of the same page, bands and
//     controls run over texts already in memory, both reading in one read transaction. Goal: no
//     more than 1.5x.

#include "BenchMain.h"
#include "BenchProgramKlasoru.h"
#include "common/durum/Durum.h"
#include "extralessons/EkDersGirisi.h"
#include "extralessons/EkDersBordrosu.h"
#include "extralessons/EkDersHesabi.h"
#include "extralessons/EkDersSgk.h"
#include "extralessons/EkDersSonuclari.h"
#include "extralessons/EkDersTanimDeposu.h"
#include "extralessons/EkDersTanimlari.h"
#include "platform/db/UnitOfWork.h"
#include "platform/report/Report.h"
#include "platform/xlsx/Workbook.h"
#include "platform/xlsx/WorkbookReader.h"

#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <zip.h>

#include <cstdio>
#include "support/TestDonemi.h"

namespace {

// Number of person rows in the test workbook. The benchmarks also use it for their items count, so
// it must match the rows that the Kitap constructor writes.
const int kSatirlar = mvx::bench::boyut(2'000, 30);
constexpr int kGunler = 42;
constexpr int kGruplar = 3;

// Writes the test workbook once and owns the temporary directory it lies in. The file goes when
// the QTemporaryDir is destroyed, so the object has to outlive every read of yol.
struct Kitap {
  QTemporaryDir klasor;
  QString yol;
  Kitap() {
    yol = klasor.filePath(QStringLiteral("ekders.xlsx"));
    mvx::xlsx::Workbook kitap;
    // A reference into the workbook, so assigning a new Worksheet to it below replaces the
    // workbook's own sheet. The name given there must equal the one okuyucuIle asks for, because
    // the sheet is looked up by name.
    mvx::xlsx::Worksheet& w = kitap.sheet();
    w = mvx::xlsx::Worksheet(QStringLiteral("Worksheet1"));
    for (int r = 0; r < kSatirlar; ++r) {
      // Data starts on row 4, so with 2 000 persons the last row is 4 + 1 999 = 2003.
      const int satir = 4 + r;
      w.setText(satir, 1, QStringLiteral("AD%1 SOYAD%1").arg(r));
      // The three totals go to columns 4 to 6 and cycle through 0 to 39: row index 39 with group 2
      // gives 41 % 40 = 1.
      for (int g = 0; g < kGruplar; ++g) w.setNumber(satir, 4 + g, (r + g) % 40);
      // One cell for each day and group, 42 * 3 = 126 of them, in columns 7 to 132. The values run
      // from 0 to 8, so no cell is left empty and zeros are written too.
      for (int c = 0; c < kGunler * kGruplar; ++c) w.setNumber(satir, 7 + c, (r + c) % 9);
    }
    QString hata;
    // A failed save is only reported on stderr; the constructor still finishes and yol then names
    // a file that may not exist.
    if (!kitap.save(yol, &hata)) std::fprintf(stderr, "kitap yazılamadı: %s\n", qPrintable(hata));
  }
};

// The function-local static builds the workbook on the first call and hands out the same one
// afterwards. Calling it before a timing loop keeps the writing of the file out of the
// measurement.
Kitap& kitap() {
  static Kitap k;
  return k;
}

// Reads the sheet into cells and returns a number taken from the result, so that the caller can
// hand it to DoNotOptimize. With 2 000 rows the sum is 2003 + 132 = 2135 if both bounds count from
// 1 as the writer's do.
qint64 okuyucuIle() {
  const mvx::xlsx::SheetReadResult r = mvx::xlsx::readSheet(kitap().yol, QStringLiteral("Worksheet1"));
  return r.cells.lastRow() + r.cells.lastColumn();
}

// The raw floor: inflate the two parts and walk their tokens once.
qint64 hamOkuma() {
  int e = 0;
  zip_t* z = zip_open(QFile::encodeName(kitap().yol).constData(), ZIP_RDONLY, &e);
  qint64 jeton = 0;
  // The shared strings are walked as well because the names are text cells, which a workbook may
  // keep outside the sheet part. A part that the archive lacks is skipped and adds no tokens.
  for (const char* ad : {"xl/worksheets/sheet1.xml", "xl/sharedStrings.xml"}) {
    zip_stat_t st;
    zip_stat_init(&st);
    if (zip_stat(z, ad, 0, &st) != 0) continue;
    // st.size is the uncompressed size, so one zip_fread can fill the buffer with the whole part.
    // The buffer is left uninitialised so the floor does not pay for clearing memory that is
    // overwritten at once.
    QByteArray veri(qsizetype(st.size), Qt::Uninitialized);
    zip_file_t* f = zip_fopen(z, ad, 0);
    zip_fread(f, veri.data(), st.size);
    zip_fclose(f);
    QXmlStreamReader x(veri);
    // atEnd also turns true on a parse error, so malformed XML ends the loop instead of spinning.
    // Only tokens are counted; no text or attribute is taken out.
    while (!x.atEnd()) {
      x.readNext();
      ++jeton;
    }
  }
  // Nothing was changed in the archive, so it is closed by discarding, which frees the handle
  // without trying to write.
  zip_discard(z);
  return jeton;
}

void BM_OkuyucuIle(benchmark::State& state) {
  // Builds the workbook before the loop starts, so the first iteration does not include writing
  // it.
  kitap();
  for (auto _ : state) benchmark::DoNotOptimize(okuyucuIle());
  state.SetItemsProcessed(state.iterations() * kSatirlar);
}
void BM_HamOkuma(benchmark::State& state) {
  kitap();
  for (auto _ : state) benchmark::DoNotOptimize(hamOkuma());
  state.SetItemsProcessed(state.iterations() * kSatirlar);
}

// ---- The calculation ----

const int kKisiler = mvx::bench::boyut(2'000, 30);
// The kinds have the codes 1 to 6. hamHesap writes its detail rows for the same range, so the raw
// side stores as many rows a person as there are kinds here.
constexpr int kTurler = 6;
constexpr int kAy = 3;

// The data of the calculation benchmarks: a March 2026 period with its kinds in the fixed
// database, and persons, day hours and monthly totals in the payroll database. Liste and Kullanim
// open further periods through this same object, so it is built before them and must stay alive as
// long as they do.
struct Hesap : mvx::bench::ProgramKlasoru {
  Donem donem;
  QString bordro;
  Hesap() {
    donem = donemAc(kAy, {QStringLiteral("BÜYÜK OKUL"), QDate(2026, kAy, 31)});
    // Puts this period into the shared test period as well. Liste and Kullanim do not touch that
    // slot, so it keeps pointing at the March data after they are built.
    mvx::test::testDonemi() = donem;
    bordro = bordroYolu(1);
    const mvx::db::Database& s = donem.SabitDb;
    const mvx::db::Database& b = donem.BordroDb;
    {
      // The kinds are committed in a block of their own, so this unit of work is gone before the
      // one on the payroll database starts. One thread may write through only one unit of work at
      // a time.
      mvx::db::UnitOfWork is(s);
      // Each kind gets its own value and code: kind 3 has the value 130 + 30 = 160 and the code
      // text 103.
      for (int k = 1; k <= kTurler; ++k)
        s.execute(QStringLiteral("INSERT INTO Ekders_Tanimlari (Yil, Ay, Kodu, Sira, Aktif, Tanimi, KisaTanimi, Tipi, "
                                 "Degeri, Kbs_Kodu, Master_Orani, Doktora_Orani, DYK, YuzYuzeEgitim, "
                                 "EgitimeDestekGorevi) VALUES (2026, ?, ?, ?, 1, ?, ?, 'P', ?, ?, 5, 15, 0, 1, 0)"),
                  {kAy, k, k, QStringLiteral("Tür %1").arg(k), QStringLiteral("T%1").arg(k), 130 + 10 * k,
                   QString::number(100 + k)});
      is.commit();
    }
    mvx::db::UnitOfWork is(b);
    // Removes whatever persons the opened period already has for the month, so that the numbers 1
    // to kKisiler inserted below are free and are the only ones listed.
    b.execute(QStringLiteral("DELETE FROM Personel_Genel WHERE Per_Ay = ?"), {kAy});
    for (int k = 1; k <= kTurler; ++k)
      b.execute(QStringLiteral("INSERT INTO Ekders_Kodlari (Ay, Kodu) VALUES (?, ?)"), {kAy, k});
    for (int n = 1; n <= kKisiler; ++n) {
      // The identity number is a 1 followed by the person number padded with zeros to ten digits,
      // so it is unique and 11 characters long: person 7 gets 10000000007. The 2 in Per_Ucretli is
      // the person type that ekrandanHesapla asks for.
      b.execute(QStringLiteral("INSERT INTO Personel_Genel (Per_Sira_No, Per_Ay, Per_Ad, Per_Soyad, Per_Ucretli, "
                               "Per_Gorev, Per_TckimlikNo) VALUES (?, ?, ?, ?, 2, 'Öğretmen', ?)"),
                {n, kAy, QStringLiteral("AD%1").arg(n), QStringLiteral("SOYAD%1").arg(n),
                 QStringLiteral("1%1").arg(n, 10, 10, QLatin1Char('0'))});
      for (int k = 1; k <= kTurler; ++k) {
        int toplam = 0;
        for (int gun = 1; gun <= 31; ++gun) {
          // Hours cycle through 0, 1 and 2 by day. For person 1 and kind 1, day 1 gives 3 % 3 = 0,
          // day 2 gives 1 and day 3 gives 2.
          const int saat = (n + k + gun) % 3;
          // A day without hours gets no row, so about a third of the days are absent from the
          // table rather than stored as zero.
          if (saat == 0) continue;
          toplam += saat;
          b.execute(QStringLiteral("INSERT INTO Ekders_Saatleri (Per_Ay, Per_Sira_No, Kodu, Tarih, SaatToplami) "
                                   "VALUES (?, ?, ?, ?, ?)"),
                    {kAy, n, k, QDate(2026, kAy, gun), saat});
        }
        // The monthly total is the sum of the day rows just written, which keeps the two tables in
        // agreement. Ten full cycles give 30 and day 31 adds 0, 1 or 2, so a total lies between 30
        // and 32.
        b.execute(QStringLiteral("INSERT INTO Ekders_Detaylari (Per_Ay, Per_Sira_No, Kodu, SaatToplami) VALUES (?, ?, ?, ?)"),
                  {kAy, n, k, toplam});
      }
    }
    // One commit covers all persons. Leaving this scope without it would lose the whole data set,
    // and committing row by row would make the setup very slow.
    is.commit();
  }
};

Hesap& hesap() {
  static Hesap h;
  return h;
}

// ---- The person list and one person's record ----

const int kListeTurleri = mvx::bench::boyut(30, 3);
constexpr int kListeAyi = 4;  // its period: 20 March to 30 April, 42 days

// The data of the list, record and payroll benchmarks: an April period with many kinds, in a
// folder of its own. kurulum and sgk are loaded once here and shared by the functions that follow,
// which have to leave them unchanged.
struct Liste {
  Donem donem;
  QString bordro;
  Module_EkDers::EkDersDonemBilgisi kurulum;
  Module_EkDers::SgkDonemi sgk;
  Liste() {
    // Constructs the March data first if it does not exist yet, since its program folder object
    // opens this period too.
    Hesap& h = hesap();
    mvx::bench::DonemAyari ayar;
    // A separate root folder and separate connection names let this period stay open beside the
    // March one without the two sharing files or connections.
    ayar.kok = QStringLiteral("liste");
    ayar.sabitBaglantisi = QStringLiteral("ListeSabit");
    ayar.bordroBaglantisi = QStringLiteral("ListeBordro");
    ayar.calismaTarihi = QDate(2026, kListeAyi, 30);
    donem = h.donemAc(kListeAyi, ayar);
    bordro = h.bordroYolu(1, ayar.kok);
    const mvx::db::Database& s = donem.SabitDb;
    const mvx::db::Database& b = donem.BordroDb;
    {
      mvx::db::UnitOfWork is(s);
      for (int k = 1; k <= kListeTurleri; ++k)
        s.execute(QStringLiteral("INSERT INTO Ekders_Tanimlari (Yil, Ay, Kodu, Sira, Aktif, Tanimi, KisaTanimi, Tipi, "
                                 "Degeri, Kbs_Kodu, Master_Orani, Doktora_Orani, DYK, YuzYuzeEgitim, "
                                 "EgitimeDestekGorevi) VALUES (2026, ?, ?, ?, 1, ?, ?, 'P', 140, ?, 5, 15, 0, 1, 0)"),
                  {kListeAyi, k, k, QStringLiteral("Tür %1").arg(k), QStringLiteral("T%1").arg(k), QString::number(k)});
      is.commit();
    }
    // The period row carries the dates 20 March to 30 April. It has to be in place before
    // EkDersAyiniYukle loads the month at the end of the constructor.
    Module_EkDers::DonemSatiriYaz(b, kListeAyi, {QDate(2026, 3, 20), QDate(2026, 4, 30), 0, 0, 5, 0}, false);
    mvx::db::UnitOfWork is(b);
    b.execute(QStringLiteral("DELETE FROM Personel_Genel WHERE Per_Ay = ?"), {kListeAyi});
    for (int k = 1; k <= kListeTurleri; ++k)
      b.execute(QStringLiteral("INSERT INTO Ekders_Kodlari (Ay, Kodu) VALUES (?, ?)"), {kListeAyi, k});
    for (int n = 1; n <= kKisiler; ++n) {
      b.execute(QStringLiteral("INSERT INTO Personel_Genel (Per_Sira_No, Per_Ay, Per_Ad, Per_Soyad, Per_Ucretli, "
                               "Per_Gorev) VALUES (?, ?, ?, ?, 2, 'Öğretmen')"),
                {n, kListeAyi, QStringLiteral("AD%1").arg(n), QStringLiteral("SOYAD%1").arg(n)});
      // Hours cycle through 0 to 19, so some detail rows hold zero: person 1 with kind 19 gives 20
      // % 20 = 0. A detail row exists for every person and kind either way.
      for (int k = 1; k <= kListeTurleri; ++k)
        b.execute(QStringLiteral("INSERT INTO Ekders_Detaylari (Per_Ay, Per_Sira_No, Kodu, SaatToplami, SaatUcreti) "
                                 "VALUES (?, ?, ?, ?, 141.76)"),
                  {kListeAyi, n, k, (n + k) % 20});
      // Stored hours above zero for each person matter to the payroll: the raw person query in
      // hamBordroOkuma joins this table and keeps only rows with SaatToplami > 0.
      b.execute(QStringLiteral("INSERT INTO Ekders_Hesaplari (Per_Ay, Per_Sira_No, SaatToplami) VALUES (?, ?, 300)"),
                {kListeAyi, n});
    }
    // Person 1 has day hours on every day of every kind.
    for (int k = 1; k <= kListeTurleri; ++k)
      for (QDate g(2026, 3, 20); g <= QDate(2026, 4, 30); g = g.addDays(1))
        b.execute(QStringLiteral("INSERT INTO Ekders_Saatleri (Per_Ay, Per_Sira_No, Kodu, Tarih, SaatToplami) "
                                 "VALUES (?, 1, ?, ?, 2)"),
                  {kListeAyi, k, g});
    is.commit();
    // Loaded only after the commit, so the kinds, the period and the persons are all stored by
    // then. sgk comes second because it takes a flag from kurulum.
    kurulum = Module_EkDers::EkDersAyiniYukle(donem, kListeAyi);
    sgk = Module_EkDers::SgkDoneminiBelirle(2026, kListeAyi, kListeAyi, kurulum.SSK15_14Aktif, false);
  }
};

Liste& liste() {
  static Liste l;
  return l;
}

// Runs the person list in the mode of the entry screen. The setup is passed in ready-made, so
// loading the month is not part of the measured time.
std::size_t listele() {
  Liste& l = liste();
  return Module_EkDers::PersonelleriListele(l.donem, l.kurulum, l.sgk, {}, Module_EkDers::ListeTuru::Giris).size();
}

// Reads the record of person 1, the only one given day hours in this period: with 30 kinds that is
// 30 * 42 = 1 260 day rows.
int kayitOku() {
  // A copy, because the call below fills k with the person's hours. Filling liste().kurulum itself
  // would carry one person's values into the list and the payroll. The copy is part of the
  // measured time.
  Module_EkDers::EkDersDonemBilgisi k = liste().kurulum;
  const auto r = Module_EkDers::EKDERS_HESAPLARI_DOLDUR(liste().donem.BordroDb, k, 1);
  return k.saatToplami() + (r ? 1 : 0);
}

// Every column of every row of the queries, stepped raw.
qint64 hamSorgular(std::initializer_list<const char*> sorgular, int parametre1, int parametre2 = -1) {
  // One connection held open, as the screen's is.
  static sqlite3* db = [] {
    // Runs on the first call only, and the connection then serves all later calls. oranlariYaz
    // calls hamListe and hamKayit once for its printout before timing them, which keeps the
    // opening out of the figures.
    sqlite3* d = nullptr;
    sqlite3_open_v2(QFile::encodeName(liste().bordro).constData(), &d, SQLITE_OPEN_READONLY, nullptr);
    return d;
  }();
  qint64 n = 0;
  for (const char* sql : sorgular) {
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, sql, -1, &st, nullptr);
    sqlite3_bind_int(st, 1, parametre1);
    // The default of -1 marks queries with a single parameter, so a real second parameter must not
    // be negative. All queries of one call share the same parameters in the same order.
    if (parametre2 >= 0) sqlite3_bind_int(st, 2, parametre2);
    while (sqlite3_step(st) == SQLITE_ROW) {
      // Asking for each column as text makes SQLite decode the value and convert numbers, so the
      // floor includes the cost of fetching the data and not just of stepping over rows.
      for (int c = 0; c < sqlite3_column_count(st); ++c) sqlite3_column_text(st, c);
      ++n;
    }
    sqlite3_finalize(st);
  }
  return n;
}

// One query for each table the list draws on. With 2 000 persons and 30 kinds the seeded rows are
// 2 000 persons, 60 000 details, 2 000 results and one day mark, as DISTINCT folds the day rows of
// person 1 into one.
qint64 hamListe() {
  return hamSorgular({"SELECT Per_Sira_No, Per_Ad, Per_Soyad, Per_Gorev, Per_Ucretli, Per_AYAR, "
                      "Per_BaskaKurumdaCalisiyor, Per_ResmiGoreviVar, Per_Kadro_Durumu, Per_Islem_Tarihi, "
                      "Per_Kurulusa_Ilk_Giris_Tarihi, Per_OgrenimDurumu FROM Personel_Genel WHERE Per_Ay = ?",
                      "SELECT Per_Sira_No, Kodu, SaatToplami FROM Ekders_Detaylari WHERE Per_Ay = ?",
                      "SELECT Per_Sira_No, SaatToplami FROM Ekders_Hesaplari WHERE Per_Ay = ?",
                      "SELECT DISTINCT Per_Sira_No FROM Ekders_Saatleri WHERE Per_Ay = ?"},
                     kListeAyi);
}

// ---- The usage test over institutions ----

const int kKurumlar = mvx::bench::boyut(100, 3);

// The data of the usage test: one payroll file for each institution and a matching row in Okullar.
// yollar keeps the paths so that hamKullanim opens the same files as the product code is meant to
// look through.
struct Kullanim {
  Donem donem;
  QStringList yollar;
  Kullanim() {
    Hesap& h = hesap();
    mvx::bench::DonemAyari ayar;
    ayar.kok = QStringLiteral("kurumlar");
    ayar.sabitBaglantisi = QStringLiteral("KullanimSabit");
    ayar.bordroBaglantisi = QStringLiteral("KullanimBordro");
    donem = h.donemAc(kAy, ayar);
    // The institutions' files first (each copy is checked and written as it is opened): one
    // thread writes through one unit of work at a time.
    for (int kurum = 1; kurum <= kKurumlar; ++kurum)
      yollar << (kurum == 1 ? h.bordroYolu(1, ayar.kok) : h.bordroKopyasi(kurum, ayar.kok));
    // Opened only after all files exist, as creating the copies does its own writing.
    mvx::db::UnitOfWork is(donem.SabitDb);
    // Replaces the institutions already in the table, so that it names exactly the numbers 1 to
    // kKurumlar for which a file was made.
    donem.SabitDb.execute(QStringLiteral("DELETE FROM Okullar"));
    for (int kurum = 1; kurum <= kKurumlar; ++kurum)
      donem.SabitDb.execute(QStringLiteral("INSERT INTO Okullar (OkulNo, OkulAdi) VALUES (?, ?)"),
                            {kurum, QStringLiteral("OKUL %1").arg(kurum)});
    is.commit();
  }
};

Kullanim& kullanim() {
  static Kullanim k;
  return k;
}

// Asks about kind 3; hamKullanim binds the same code, and the two must change together to stay
// comparable.
bool kullanimBul() { return Module_EkDers::KullanimBul(kullanim().donem, 3).var(); }

// Opens each file, runs both sums and closes it again, since opening is a large part of what is
// measured. It does not stop at the first hit, so the work does not depend on where hours are
// found.
bool hamKullanim() {
  bool var = false;
  for (const QString& yol : kullanim().yollar) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(QFile::encodeName(yol).constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    for (const char* sql : {"SELECT SUM(SaatToplami) FROM Ekders_Detaylari WHERE SaatToplami > 0 AND Per_Ay = ? AND Kodu = ?",
                            "SELECT SUM(SaatToplami) FROM Ekders_Haftalik WHERE SaatToplami > 0 AND Per_Ay = ? AND Kodu = ?"}) {
      sqlite3_stmt* st = nullptr;
      sqlite3_prepare_v2(db, sql, -1, &st, nullptr);
      sqlite3_bind_int(st, 1, kAy);
      sqlite3_bind_int(st, 2, 3);
      // SUM over no rows still returns one row, holding NULL, which sqlite3_column_double reads as
      // 0. A file without hours for the kind therefore leaves var as it was.
      if (sqlite3_step(st) == SQLITE_ROW && sqlite3_column_double(st, 0) > 0) var = true;
      sqlite3_finalize(st);
    }
    // Both statements are finalized by now; sqlite3_close refuses to close a connection that still
    // has open ones.
    sqlite3_close(db);
  }
  return var;
}

// ---- The payroll ----

int bordroSayfalari() {
  using namespace Module_EkDers;
  Liste& l = liste();
  // The selection is prepared anew in each call, as it is moved into the report and cannot be used
  // again. Its person list must be set before that move.
  EkDersBordroSecimi secim = BordroSecimiHazirla(l.donem, l.kurulum, QStringLiteral("Frm_EkdersBordrosu"));
  // Type 2 is the Per_Ucretli value that Liste gives its persons, so the whole list is selected.
  secim.Kisiler = BordroKisileri(l.donem.BordroDb, kListeAyi, kListeAyi, {2});
  auto r = BordroRaporu(BordroDuzeni::OnSekizEkDers, std::move(secim));
  r->run();
  return r->document().count();
}

// A report of the payroll's page and sections, each control a text box fed from memory.
class BellekBordrosu : public rpt::Report {
 public:
  // Copies page setup and section layout from ornek but none of its data access, so a run costs
  // only what the report engine itself needs. satirlar is the number of detail rows to produce.
  explicit BellekBordrosu(const rpt::Report& ornek, int satirlar)
      : rpt::Report(QStringLiteral("BellekBordrosu")), satirlar_(satirlar) {
    page() = ornek.page();
    const auto kopyala = [](const rpt::Section& kaynak, rpt::Section& hedef) {
      hedef.height = kaynak.height;
      for (int i = 0; i < kaynak.count(); ++i) {
        const rpt::Control& c = kaynak.at(i);
        // Lines are left out; every other control becomes a text box with the same name,
        // rectangle, font, border and alignment, whatever kind it was.
        if (c.kind() == rpt::ControlKind::Line) continue;
        rpt::Control& y = hedef.addText(c.name(), c.rect());
        y.font = c.font;
        y.border = c.border;
        y.hAlign = c.hAlign;
      }
    };
    kopyala(ornek.pageHeader(), pageHeader());
    kopyala(ornek.detail(), detail());
    kopyala(ornek.pageFooter(), pageFooter());
    // Must follow the copying of the detail section: it makes one text for each control there, and
    // fetchData uses the same index for both lists.
    for (int i = 0; i < detail().count(); ++i) metinler_ << QStringLiteral("1.234,56");
    // Unbound mode makes the report ask fetchData for its rows instead of a data source.
    setDataMode(rpt::DataMode::Unbound);
  }

 protected:
  // Supplies one row a call and reports the end on the call after the last: with two rows, calls
  // one and two fill the controls and call three sets eof. Zero rows end at once.
  void fetchData(bool& eof) override {
    if (satir_ >= satirlar_) {
      eof = true;
      return;
    }
    ++satir_;
    for (int i = 0; i < detail().count(); ++i) detail().at(i).text = metinler_[i];
  }

 private:
  // satir_ is not reset anywhere, so an object is good for one run. That is why bellekBordrosu
  // makes a new one each time.
  int satirlar_, satir_ = 0;
  QStringList metinler_;
};

int bellekBordrosu() {
  using namespace Module_EkDers;
  // The real payroll report is built once and never run; it only lends its layout. The first call
  // pays for building it, and oranlariYaz makes that call before it starts timing.
  static const std::unique_ptr<rpt::Report> ornek = [] {
    Liste& l = liste();
    EkDersBordroSecimi secim = BordroSecimiHazirla(l.donem, l.kurulum, QStringLiteral("Frm_EkdersBordrosu"));
    return BordroRaporu(BordroDuzeni::OnSekizEkDers, std::move(secim));
  }();
  BellekBordrosu r(*ornek, kKisiler);
  r.run();
  return r.document().count();
}

qint64 hamBordroOkuma() {
  // ?1 appears twice in the query but is a single parameter, so the one value bound by hamSorgular
  // serves both the join and the filter.
  qint64 n = hamSorgular({"SELECT g.Per_Sira_No, g.Per_TckimlikNo, g.Per_Ad, g.Per_Soyad, g.Per_OgrenimDurumu, "
                          "g.Per_Gorev, g.Per_Brans, g.Per_Ucretli, g.Per_Gorev_Yeri_Okul, h.SaatToplami FROM "
                          "Personel_Genel g JOIN Ekders_Hesaplari h ON h.Per_Sira_No = g.Per_Sira_No AND h.Per_Ay = ?1 "
                          "WHERE g.Per_Ay = ?1 AND h.SaatToplami > 0 ORDER BY g.Per_Sira_No"},
                         kListeAyi);
  // Each person's three reads, prepared once.
  static sqlite3* db = [] {
    sqlite3* d = nullptr;
    sqlite3_open_v2(QFile::encodeName(liste().bordro).constData(), &d, SQLITE_OPEN_READONLY, nullptr);
    return d;
  }();
  // Without an explicit transaction each of the thousands of small reads would take and release
  // the file lock by itself. Here the lock is held from the first read to the COMMIT.
  sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
  std::vector<sqlite3_stmt*> st;
  for (const char* sql : {"SELECT * FROM Ekders_Hesaplari WHERE Per_Ay = ? AND Per_Sira_No = ?",
                          "SELECT Kodu, SaatToplami, SaatUcreti, UcretToplami FROM Ekders_Detaylari WHERE Per_Ay = ? "
                          "AND Per_Sira_No = ?",
                          "SELECT Kodu, Tarih, SaatToplami FROM Ekders_Saatleri WHERE Per_Ay = ? AND Per_Sira_No = ?"}) {
    sqlite3_stmt* h = nullptr;
    sqlite3_prepare_v2(db, sql, -1, &h, nullptr);
    st.push_back(h);
  }
  for (int no = 1; no <= kKisiler; ++no)
    for (sqlite3_stmt* h : st) {
      sqlite3_bind_int(h, 1, kListeAyi);
      sqlite3_bind_int(h, 2, no);
      while (sqlite3_step(h) == SQLITE_ROW) {
        for (int c = 0; c < sqlite3_column_count(h); ++c) sqlite3_column_text(h, c);
        ++n;
      }
      // A statement has to be reset before new values can be bound; without this the next person's
      // binds would fail with SQLITE_MISUSE.
      sqlite3_reset(h);
    }
  for (sqlite3_stmt* h : st) sqlite3_finalize(h);
  sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
  return n;
}

// Reads the same three tables as hamBordroOkuma does for a person, but for person 1 alone, to
// match kayitOku.
qint64 hamKayit() {
  return hamSorgular({"SELECT * FROM Ekders_Hesaplari WHERE Per_Ay = ? AND Per_Sira_No = ?",
                      "SELECT Kodu, SaatToplami, SaatUcreti, UcretToplami FROM Ekders_Detaylari WHERE Per_Ay = ? AND "
                      "Per_Sira_No = ?",
                      "SELECT Kodu, Tarih, SaatToplami FROM Ekders_Saatleri WHERE Per_Ay = ? AND Per_Sira_No = ?"},
                     kListeAyi, 1);
}

// Takes the entry screen's path: prepare the month, list the persons, turn the list into
// calculation input, calculate and store. It returns the number of persons calculated.
int ekrandanHesapla() {
  using namespace Module_EkDers;
  const Donem& d = hesap().donem;
  HazirlikIstegi istek;
  istek.PersonelTurleri = {2};
  // Comes before the list because the list needs the month's setup and Sgk period held in h.
  const EkDersHesapHazirligi h = EkDersHesabinaHazirla(d, istek);
  const std::vector<PersonelSatiri> liste = PersonelleriListele(d, h.Kurulum, h.Sgk, {}, ListeTuru::Giris);
  std::vector<HesapKisisi> kisiler;
  kisiler.reserve(liste.size());
  // The hours by kind come from the list itself, so the calculation input is built here without a
  // further query for each person.
  for (const PersonelSatiri& p : liste) kisiler.push_back({p.kisi(), p.AdSoyad, p.Saatler});
  return TumunuHesapla(d, h, kisiler).Hesaplanan;
}

// The raw floor: the list's two reads, then per person his row read and his rows replaced.
int hamHesap() {
  // Opens its own connection to the payroll file that ekrandanHesapla also writes. Opening, COMMIT
  // and closing all happen within the call, so no lock is left for the next calculation to wait
  // on.
  sqlite3* db = nullptr;
  sqlite3_open_v2(QFile::encodeName(hesap().bordro).constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
  auto hazirla = [db](const char* sql) {
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, sql, -1, &st, nullptr);
    return st;
  };
  std::vector<int> nolar;
  {
    sqlite3_stmt* st = hazirla("SELECT Per_Sira_No, Per_Ad, Per_Soyad, Per_Gorev, Per_Ucretli, Per_AYAR, "
                               "Per_BaskaKurumdaCalisiyor, Per_ResmiGoreviVar, Per_Kadro_Durumu, Per_Islem_Tarihi, "
                               "Per_Kurulusa_Ilk_Giris_Tarihi, Per_OgrenimDurumu FROM Personel_Genel WHERE Per_Ay = ?");
    sqlite3_bind_int(st, 1, kAy);
    while (sqlite3_step(st) == SQLITE_ROW) {
      // Column 0 is kept as the person number for the write loop; the other eleven columns are
      // fetched only for their cost.
      nolar.push_back(sqlite3_column_int(st, 0));
      for (int c = 1; c < 12; ++c) sqlite3_column_text(st, c);
    }
    sqlite3_finalize(st);
    st = hazirla("SELECT Per_Sira_No, Kodu, SaatToplami FROM Ekders_Detaylari WHERE Per_Ay = ?");
    sqlite3_bind_int(st, 1, kAy);
    while (sqlite3_step(st) == SQLITE_ROW) sqlite3_column_int(st, 2);
    sqlite3_finalize(st);
  }
  // Every column of the result row.
  QStringList sutunlar;
  {
    sqlite3_stmt* st = hazirla("PRAGMA table_info(Ekders_Hesaplari)");
    while (sqlite3_step(st) == SQLITE_ROW)
      sutunlar << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 1)));
    sqlite3_finalize(st);
  }
  // One placeholder for each column: for columns a, b and c the text would be INSERT INTO
  // Ekders_Hesaplari (a,b,c) VALUES (?,?,?).
  const QByteArray ekle = QStringLiteral("INSERT INTO Ekders_Hesaplari (%1) VALUES (%2)")
                              .arg(sutunlar.join(u','), QStringList(sutunlar.size(), QStringLiteral("?")).join(u','))
                              .toUtf8();
  // One transaction for all persons, so the file is synced at the commit and not after every
  // statement.
  sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
  sqlite3_stmt* kisi = hazirla("SELECT Per_VazifeHarpMalulu, Per_Sakatlik_Derece, Per_BES_Sirketi, "
                               "Per_BireyselEmeklilikOrani, Per_OgrenimDurumu, Per_Ozel_Sigorta, Per_MedeniHal, "
                               "Per_Es_Durumu, Per_CocukSayisi_18_Ustu FROM Personel_Genel WHERE Per_Sira_No = ? AND "
                               "Per_Ay = ?");
  // The person's cumulative tax base of the year and his other deductions of the month, from the
  // tables the calculation reads them from.
  sqlite3_stmt* kumulatif = hazirla(
      "SELECT GelirVergisiMatrahi, AsgariVergiIstisnasi FROM Ekders_Hesaplari WHERE Per_Sira_No = ?1 AND Per_Ay < ?2 "
      "UNION ALL SELECT SUM(Per_Gv_Matrahi), NULL FROM Personel_Terfii WHERE Per_Sira_No = ?1 AND Per_Ay <= ?2 "
      "UNION ALL SELECT SUM(Per_AylikGVmatrahi), SUM(Per_AsgariGecimIndirimi) FROM Personel_Kistel WHERE "
      "Per_Sira_No = ?1 AND Per_Ay <= ?2 "
      "UNION ALL SELECT SUM(COALESCE(Per_EkMatrah_Plus, 0) - COALESCE(Per_EkMatrah_Minus, 0)), "
      "SUM(Per_AsgariVergiIstisnasi_EkMatrah) FROM Personel_Genel WHERE Per_Sira_No = ?1 AND Per_Ay <= ?2 "
      "UNION ALL SELECT vergiMatrahi, NULL FROM Personel_FazlaMesai WHERE Per_No = ?1 AND Per_Ay <= ?2 "
      "UNION ALL SELECT SUM(Per_AylikGVmatrahi), SUM(Per_AsgariGecimIndirimi) FROM Personel_Aylik_Hesap WHERE "
      "Per_Sira_No = ?1 AND Per_Ay <= ?2");
  // The numbered parameters let each part of the UNION name person and month in its own order
  // while both are bound once, ?1 as the person and ?2 as the month.
  sqlite3_stmt* diger = hazirla(
      "SELECT Per_Icra1, Per_Icra2, Per_Icra3, Per_Icra4, Per_Icra5, Per_Icra6, Per_Sakatlik, "
      "Per_AsgariDamgaIstisnasi, Per_AsgariGecimIndirimi FROM Personel_Aylik_Hesap WHERE Per_Sira_No = ?1 AND "
      "Per_Ay = ?2 UNION ALL SELECT IcraKesintisi1, IcraKesintisi2, IcraKesintisi3, IcraKesintisi4, IcraKesintisi5, "
      "IcraKesintisi6, SakatlikIndirimi, AsgariDamgaIstisnasi, AsgariVergiIstisnasi FROM Ekders_Hesaplari WHERE "
      "Per_Ay = ?2 AND Per_Sira_No = ?1 UNION ALL SELECT Per_Icra1, Per_Icra2, Per_Icra3, Per_Icra4, Per_Icra5, "
      "Per_Icra6, Per_Sakatlik, Per_AsgariDamgaIstisnasi, Per_AsgariGecimIndirimi FROM Personel_Kistel WHERE "
      "Per_Sira_No = ?1 AND Per_Ay = ?2");
  // Both deletes take the month first and the person second, the reverse of the reading statements
  // above, which is why the loop binds them separately.
  sqlite3_stmt* sonucSil = hazirla("DELETE FROM Ekders_Hesaplari WHERE Per_Ay = ? AND Per_Sira_No = ?");
  sqlite3_stmt* detaySil = hazirla("DELETE FROM Ekders_Detaylari WHERE Per_Ay = ? AND Per_Sira_No = ?");
  sqlite3_stmt* detay = hazirla("INSERT INTO Ekders_Detaylari (Per_Ay, Per_Sira_No, Kodu, SaatToplami, SaatUcreti, "
                                "UcretToplami) VALUES (?, ?, ?, ?, ?, ?)");
  sqlite3_stmt* sonuc = hazirla(ekle.constData());
  int yazilan = 0;
  for (int no : nolar) {
    sqlite3_bind_int(kisi, 1, no);
    sqlite3_bind_int(kisi, 2, kAy);
    while (sqlite3_step(kisi) == SQLITE_ROW)
      for (int c = 0; c < 9; ++c) sqlite3_column_text(kisi, c);
    sqlite3_reset(kisi);
    for (sqlite3_stmt* st : {kumulatif, diger}) {
      sqlite3_bind_int(st, 1, no);
      sqlite3_bind_int(st, 2, kAy);
      while (sqlite3_step(st) == SQLITE_ROW) sqlite3_column_double(st, 0);
      sqlite3_reset(st);
    }
    for (sqlite3_stmt* st : {sonucSil, detaySil}) {
      sqlite3_bind_int(st, 1, kAy);
      sqlite3_bind_int(st, 2, no);
      sqlite3_step(st);
      sqlite3_reset(st);
    }
    // The values are fixed but consistent: 20 hours at 141.7578 make 2835.156, stored as 2835.16.
    // Afterwards each person has 20 hours in every kind in place of the seeded 30 to 32.
    for (int k = 1; k <= kTurler; ++k) {
      sqlite3_bind_int(detay, 1, kAy);
      sqlite3_bind_int(detay, 2, no);
      sqlite3_bind_int(detay, 3, k);
      sqlite3_bind_int(detay, 4, 20);
      sqlite3_bind_double(detay, 5, 141.7578);
      sqlite3_bind_double(detay, 6, 2835.16);
      sqlite3_step(detay);
      sqlite3_reset(detay);
    }
    // The first column gets the month, the second the person number and all others 12.5. This
    // relies on the table beginning with those two columns, in that order.
    for (int c = 1; c <= sutunlar.size(); ++c) sqlite3_bind_double(sonuc, c, c == 1 ? kAy : c == 2 ? no : 12.5);
    sqlite3_step(sonuc);
    sqlite3_reset(sonuc);
    ++yazilan;
  }
  // Finalizing ends the use of the statements before the commit and lets sqlite3_close release the
  // connection.
  for (sqlite3_stmt* st : {kisi, kumulatif, diger, sonucSil, detaySil, detay, sonuc}) sqlite3_finalize(st);
  sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
  sqlite3_close(db);
  return yazilan;
}

void BM_EkrandanHesap(benchmark::State& state) {
  hesap();
  for (auto _ : state) benchmark::DoNotOptimize(ekrandanHesapla());
  state.SetItemsProcessed(state.iterations() * kKisiler);
}
void BM_HamHesap(benchmark::State& state) {
  hesap();
  for (auto _ : state) benchmark::DoNotOptimize(hamHesap());
  state.SetItemsProcessed(state.iterations() * kKisiler);
}

// A fixed count of three iterations keeps the run short, as one pass goes through all persons or
// the whole sheet and the library would otherwise choose the count itself.
BENCHMARK(BM_HamHesap)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_EkrandanHesap)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_HamOkuma)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_OkuyucuIle)->Unit(benchmark::kMillisecond)->Iterations(3);

// Measures each product path against its raw floor, prints both and passes the ratio with its
// limit to hedef. It does not need the registered benchmarks to have run, because the data sets
// are built on first use.
void oranlariYaz() {
  mvx::bench::EnIyiSure ham, okuyucu;
  for (int i = 0; i < 7; ++i) {
    // Raw and product runs alternate within a round, so a slow spell of the machine touches both.
    // If the workbook is not built yet, the first raw run builds it, and taking the best of seven
    // discards that time.
    ham.olc([] { benchmark::DoNotOptimize(hamOkuma()); });
    okuyucu.olc([] { benchmark::DoNotOptimize(okuyucuIle()); });
  }
  mvx::bench::EnIyiSure hamH, ekran;
  // Runs both sides once before timing, so the data set exists, and prints the two counts, which
  // should agree. C++ does not fix the order in which the arguments are evaluated, which is
  // harmless since each call finishes its own writing.
  std::printf("\ncalculated: %d persons (raw wrote %d)\n", ekrandanHesapla(), hamHesap());
  for (int i = 0; i < 5; ++i) {
    hamH.olc([] { benchmark::DoNotOptimize(hamHesap()); });
    ekran.olc([] { benchmark::DoNotOptimize(ekrandanHesapla()); });
  }
  std::printf("best of 5 (goal: the calculation <= 2x the raw reads and writes)\n");
  std::printf("  raw reads and writes       %8.1f ms wall %8.1f ms cpu\n", hamH.duvar, hamH.islemci);
  std::printf("  list, preparation and run  %8.1f ms wall %8.1f ms cpu   %.2fx wall %.2fx cpu\n", ekran.duvar,
              ekran.islemci, ekran.duvar / hamH.duvar, ekran.islemci / hamH.islemci);
  mvx::bench::hedef(QStringLiteral("list, preparation and run"), ekran.duvar / hamH.duvar, 2);
  std::printf("\nlisted: %zu persons (raw rows %lld); record: %d (raw rows %lld)\n", listele(), hamListe(), kayitOku(),
              hamKayit());
  mvx::bench::EnIyiSure hamL, listeS, hamK, kayitS;
  for (int i = 0; i < 7; ++i) {
    hamL.olc([] { benchmark::DoNotOptimize(hamListe()); });
    listeS.olc([] { benchmark::DoNotOptimize(listele()); });
    // A single record is short to read, so it is sampled 20 times a round: 7 * 20 = 140 samples,
    // the second figure in the heading below.
    for (int j = 0; j < 20; ++j) hamK.olc([] { benchmark::DoNotOptimize(hamKayit()); });
    for (int j = 0; j < 20; ++j) kayitS.olc([] { benchmark::DoNotOptimize(kayitOku()); });
  }
  std::printf("best of 7 / 140 (goal: the list and the record <= 2x their raw queries)\n");
  std::printf("  raw list queries           %8.2f ms wall %8.2f ms cpu\n", hamL.duvar, hamL.islemci);
  std::printf("  person list                %8.2f ms wall %8.2f ms cpu   %.2fx wall %.2fx cpu\n", listeS.duvar,
              listeS.islemci, listeS.duvar / hamL.duvar, listeS.islemci / hamL.islemci);
  std::printf("  raw record queries         %8.3f ms wall\n", hamK.duvar);
  std::printf("  one person's record        %8.3f ms wall                  %.2fx wall\n", kayitS.duvar,
              kayitS.duvar / hamK.duvar);
  mvx::bench::hedef(QStringLiteral("person list"), listeS.duvar / hamL.duvar, 2);
  mvx::bench::hedef(QStringLiteral("one person's record"), kayitS.duvar / hamK.duvar, 2);

  // Also builds the layout report and opens the raw connection's data set before the timed rounds.
  // Equal page counts would show that the in-memory report breaks pages like the real one.
  std::printf("\npayroll pages: %d (in memory %d)\n", bordroSayfalari(), bellekBordrosu());
  mvx::bench::EnIyiSure hamB, bellekB, bordroS;
  for (int i = 0; i < 5; ++i) {
    hamB.olc([] { benchmark::DoNotOptimize(hamBordroOkuma()); });
    bellekB.olc([] { benchmark::DoNotOptimize(bellekBordrosu()); });
    bordroS.olc([] { benchmark::DoNotOptimize(bordroSayfalari()); });
  }
  std::printf("best of 5 (goal: the payroll <= 1.5x its raw reads plus the engine's run in memory)\n");
  std::printf("  raw reads                  %8.1f ms wall %8.1f ms cpu\n", hamB.duvar, hamB.islemci);
  std::printf("  report run in memory       %8.1f ms wall %8.1f ms cpu\n", bellekB.duvar, bellekB.islemci);
  std::printf("  18-kind payroll            %8.1f ms wall %8.1f ms cpu   %.2fx wall %.2fx cpu\n", bordroS.duvar,
              bordroS.islemci, bordroS.duvar / (hamB.duvar + bellekB.duvar),
              bordroS.islemci / (hamB.islemci + bellekB.islemci));
  // The floor is the sum of two separately measured best times. With raw reads of 40 ms and an
  // in-memory run of 60 ms, a payroll of 130 ms would be 1.3x and within the limit.
  mvx::bench::hedef(QStringLiteral("18-kind payroll"), bordroS.duvar / (hamB.duvar + bellekB.duvar), 1.5);

  // Creates the institutions' files now, so that copying them does not fall into the first timed
  // round.
  kullanim();
  mvx::bench::EnIyiSure hamU, kullanimS;
  for (int i = 0; i < 7; ++i) {
    hamU.olc([] { benchmark::DoNotOptimize(hamKullanim()); });
    kullanimS.olc([] { benchmark::DoNotOptimize(kullanimBul()); });
  }
  std::printf("\nbest of 7 (goal: the usage test over %d institutions <= 1.5x the raw opens and sums)\n", kKurumlar);
  std::printf("  raw opens and sums         %8.1f ms wall %8.1f ms cpu\n", hamU.duvar, hamU.islemci);
  std::printf("  usage test                 %8.1f ms wall %8.1f ms cpu   %.2fx wall %.2fx cpu\n", kullanimS.duvar,
              kullanimS.islemci, kullanimS.duvar / hamU.duvar, kullanimS.islemci / hamU.islemci);
  mvx::bench::hedef(QStringLiteral("usage test over 100 institutions"), kullanimS.duvar / hamU.duvar, 1.5);

  // The workbook was measured at the very start; its figures are printed last.
  std::printf("\nbest of 7 (goal: the reader <= 2x the raw inflate and one XML pass)\n");
  std::printf("  raw inflate + token pass   %8.1f ms wall %8.1f ms cpu\n", ham.duvar, ham.islemci);
  std::printf("  workbook reader            %8.1f ms wall %8.1f ms cpu   %.2fx wall %.2fx cpu\n", okuyucu.duvar,
              okuyucu.islemci, okuyucu.duvar / ham.duvar, okuyucu.islemci / ham.islemci);
  mvx::bench::hedef(QStringLiteral("workbook reader"), okuyucu.duvar / ham.duvar, 2);
}

}  // namespace

// Hands oranlariYaz over as a callback, so runBenchmarks decides when the ratios are measured and
// printed, and its return value becomes the exit code.
int main(int argc, char** argv) { return mvx::bench::runBenchmarks(argc, argv, oranlariYaz); }
