// The database layer against the raw SQLite C API on the same work: 100 000 rows of ten mixed
// columns inserted in one unit of work, then read back. Both paths run on a connection the layer
// opened (same pragmas: journal DELETE, synchronous FULL), into a table made by the layer's DDL.
//
// Two raw baselines:
//  * "raw C" binds values prepared beforehand in C form (UTF-8 strings, ISO date strings) and
//    reads values as C gives them (pointers to UTF-8), the least work SQLite can be asked for;
//  * "raw Qt" does the same work as the program: it starts from and ends with QString and QDate,
//    converting with Qt's own calls around the C API.
// The layer receives the program's own types (QString, QDate, bool, Para) and gives back QVariant
// values (QString, QDate, bool, double). The factors are printed at the end.

#include "BenchMain.h"
#include "platform/db/Database.h"
#include "platform/db/Schema.h"
#include "platform/db/UnitOfWork.h"
#include "platform/money/Para.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

using namespace mvx::db;

const int kRows = mvx::bench::boyut(100'000, 200);

// Parallel vectors: index i in each is row i. The ones ending in 8 hold the same values as UTF-8,
// made beforehand so that the raw C path converts nothing while it is timed.
struct Data {
  std::vector<QString> names, codes, notes;
  std::vector<QDate> days;
  std::vector<std::string> names8, codes8, notes8, days8;
};

const Data& data() {
  // Built on the first call and never changed or freed before the program ends, which insertRaw
  // needs because it hands SQLite bare pointers into these strings.
  static const Data d = [] {
    Data d;
    const QStringList first{"Ayşe", "Mehmet", "İsmail", "Çiğdem", "Ömer", "Gül", "Şükrü", "Ilgaz"};
    for (int i = 0; i < kRows; ++i) {
      d.names.push_back(first[i % first.size()] + QStringLiteral(" Yılmaz %1").arg(i));
      // Six digits with leading zeros, repeating after 9973 rows: row 10 000 gives 27, stored as
      // "000027".
      d.codes.push_back(QStringLiteral("%1").arg(i % 9973, 6, 10, QLatin1Char('0')));
      // Only every tenth row has a note; the others keep an empty string, which all three insert
      // paths turn into NULL.
      d.notes.push_back((i % 10 ? QString() : QStringLiteral("Açıklama satırı %1").arg(i)));
      // Runs from 1 January to 30 December 2024 (offset 364 in a leap year), then starts again.
      d.days.push_back(QDate(2024, 1, 1).addDays(i % 365));
      d.names8.push_back(d.names.back().toStdString());
      d.codes8.push_back(d.codes.back().toStdString());
      d.notes8.push_back(d.notes.back().toStdString());
      d.days8.push_back(d.days.back().toString(Qt::ISODate).toStdString());
    }
    return d;
  }();
  return d;
}

// The order of columns is shared by three places: this definition, the placeholders 1 to 10 of
// kInsert and the result columns 0 to 9 of kSelect. A new column has to be added to all of them
// and to each insert and read function.
const TableDef kTable{
    "Bordro",
    {{"SiraNo", ColumnType::Long}, {"Ad", ColumnType::Text, 40}, {"Kod", ColumnType::Text, 10},
     {"Aktif", ColumnType::YesNo}, {"Tarih", ColumnType::DateTime}, {"Tutar", ColumnType::Currency},
     {"Oran", ColumnType::Double}, {"Gun", ColumnType::Short}, {"Aciklama", ColumnType::Memo},
     {"Derece", ColumnType::Byte}},
    {}};

const char* const kInsert =
    "INSERT INTO Bordro (SiraNo, Ad, Kod, Aktif, Tarih, Tutar, Oran, Gun, Aciklama, Derece) "
    "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)";
const char* const kSelect =
    "SELECT SiraNo, Ad, Kod, Aktif, Tarih, Tutar, Oran, Gun, Aciklama, Derece FROM Bordro";

// The directory is declared before the database, so the database is destroyed first and its file
// is let go before the directory is removed.
struct Fixture {
  QTemporaryDir dir;
  Database db;
  Fixture() {
    db = Database::open(QStringLiteral("bench"), dir.filePath(QStringLiteral("bench.db")),
                        OpenMode::Create);
  }
  // Gives each insert run an empty table, so that no run pays for the rows of the one before.
  void freshTable() {
    if (tableExists(db, QStringLiteral("Bordro"))) dropTable(db, QStringLiteral("Bordro"));
    createTable(db, kTable);
  }
};

Fixture& fixture() {
  static Fixture f;
  return f;
}

// DONE and ROW are the normal answers of sqlite3_step, not errors. Anything else ends the program,
// because the time of a failed run would look like a very good one.
void check(int rc, sqlite3* db) {
  if (rc != SQLITE_OK && rc != SQLITE_DONE && rc != SQLITE_ROW) {
    std::fprintf(stderr, "sqlite: %s\n", sqlite3_errmsg(db));
    std::abort();
  }
}

// The least work for the same rows: one statement prepared once, then bound, stepped and reset for
// each row inside one transaction.
void insertRaw(sqlite3* db) {
  const Data& d = data();
  // Takes the write lock at once instead of at the first insert.
  check(sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), db);
  sqlite3_stmt* s = nullptr;
  check(sqlite3_prepare_v2(db, kInsert, -1, &s, nullptr), db);
  for (int i = 0; i < kRows; ++i) {
    sqlite3_bind_int64(s, 1, i);
    // SQLITE_STATIC makes SQLite use the pointer without copying; that holds because data() keeps
    // the strings for the whole program.
    sqlite3_bind_text(s, 2, d.names8[i].data(), int(d.names8[i].size()), SQLITE_STATIC);
    sqlite3_bind_text(s, 3, d.codes8[i].data(), int(d.codes8[i].size()), SQLITE_STATIC);
    // True is stored as -1 in this column; two of three rows are true.
    sqlite3_bind_int(s, 4, i % 3 ? -1 : 0);
    sqlite3_bind_text(s, 5, d.days8[i].data(), int(d.days8[i].size()), SQLITE_STATIC);
    // Amounts in hundredths: row 3 gives 111 / 100 = 1.11, row 30 000 gives 1 110 000 % 1 000 000
    // = 110 000, so 1 100.00. The product stays within an int for 100 000 rows (at most 3 699
    // 963).
    sqlite3_bind_double(s, 6, (i * 37 % 1000000) / 100.0);
    sqlite3_bind_double(s, 7, 0.15);
    sqlite3_bind_int(s, 8, i % 30);
    // The NULL must be bound explicitly: sqlite3_reset keeps the old bindings, so the note of row
    // 0 would otherwise be written again in rows 1 to 9.
    if (d.notes8[i].empty()) sqlite3_bind_null(s, 9);
    else sqlite3_bind_text(s, 9, d.notes8[i].data(), int(d.notes8[i].size()), SQLITE_STATIC);
    sqlite3_bind_int(s, 10, i % 16);
    check(sqlite3_step(s), db);
    // A statement that has been stepped takes no new bindings until it is reset.
    sqlite3_reset(s);
  }
  sqlite3_finalize(s);
  check(sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr), db);
}

// The same statement and values as insertRaw, but the texts and dates are converted inside the
// loop, so the difference between the two is the price of the Qt types.
void insertRawQt(sqlite3* db) {
  const Data& d = data();
  check(sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), db);
  sqlite3_stmt* s = nullptr;
  check(sqlite3_prepare_v2(db, kInsert, -1, &s, nullptr), db);
  auto text = [s](int column, const QString& value) {
    const QByteArray utf8 = value.toUtf8();
    // The UTF-8 buffer dies when the lambda returns, before the row is stepped, so SQLite has to
    // make its own copy here.
    sqlite3_bind_text(s, column, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
  };
  for (int i = 0; i < kRows; ++i) {
    sqlite3_bind_int64(s, 1, i);
    text(2, d.names[i]);
    text(3, d.codes[i]);
    sqlite3_bind_int(s, 4, i % 3 ? -1 : 0);
    text(5, d.days[i].toString(Qt::ISODate));
    sqlite3_bind_double(s, 6, (i * 37 % 1000000) / 100.0);
    sqlite3_bind_double(s, 7, 0.15);
    sqlite3_bind_int(s, 8, i % 30);
    if (d.notes[i].isEmpty()) sqlite3_bind_null(s, 9);
    else text(9, d.notes[i]);
    sqlite3_bind_int(s, 10, i % 16);
    check(sqlite3_step(s), db);
    sqlite3_reset(s);
  }
  sqlite3_finalize(s);
  check(sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr), db);
}

void insertLayer(const Database& db) {
  const Data& d = data();
  // Converted once, so the loop passes the same QString each time and does not pay for it per row.
  const QString sql = QString::fromLatin1(kInsert);
  // Stands for the BEGIN and COMMIT of the raw paths; the time of commit() is part of the measured
  // work as it is there.
  UnitOfWork work(db);
  for (int i = 0; i < kRows; ++i) {
    // Para counts in ten-thousandths, so the hundredths of the raw paths are multiplied by 100:
    // row 3 gives 111 * 100 = 11 100, again 1.11.
    db.execute(sql, {i, d.names[i], d.codes[i], i % 3 != 0, d.days[i],
                     QVariant::fromValue(Para::fromTenThousandths(qint64(i) * 37 % 1000000 * 100)),
                     0.15, i % 30, d.notes[i].isEmpty() ? QVariant() : QVariant(d.notes[i]), i % 16});
  }
  work.commit();
}

// Reads every column and returns a sum that only keeps the reads from being dropped. It is not
// comparable with the other two readers: it adds UTF-8 bytes where they add UTF-16 units ("Ayşe"
// is 5 against 4), -1 for true where they add 1, and the length of the date text where they add
// the day.
qint64 readRaw(sqlite3* db) {
  sqlite3_stmt* s = nullptr;
  check(sqlite3_prepare_v2(db, kSelect, -1, &s, nullptr), db);
  qint64 sum = 0;
  while (sqlite3_step(s) == SQLITE_ROW) {
    sum += sqlite3_column_int64(s, 0);
    // The null test is there to make the call to sqlite3_column_text, as a caller that wants the
    // text would; it adds 1 for each text that is not NULL.
    sum += sqlite3_column_bytes(s, 1) + (sqlite3_column_text(s, 1) != nullptr);
    sum += sqlite3_column_bytes(s, 2) + (sqlite3_column_text(s, 2) != nullptr);
    sum += sqlite3_column_int(s, 3);
    sum += sqlite3_column_bytes(s, 4) + (sqlite3_column_text(s, 4) != nullptr);
    sum += qint64(sqlite3_column_double(s, 5));
    sum += qint64(sqlite3_column_double(s, 6));
    sum += sqlite3_column_int(s, 7);
    sum += sqlite3_column_type(s, 8) == SQLITE_NULL ? 0 : sqlite3_column_bytes(s, 8);
    sum += sqlite3_column_int(s, 9);
  }
  sqlite3_finalize(s);
  return sum;
}

qint64 readRawQt(sqlite3* db) {
  sqlite3_stmt* s = nullptr;
  check(sqlite3_prepare_v2(db, kSelect, -1, &s, nullptr), db);
  auto text = [s](int column) {
    // Copies the text into a QString, because SQLite's pointer is valid only until the next step.
    return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, column)),
                             sqlite3_column_bytes(s, column));
  };
  qint64 sum = 0;
  while (sqlite3_step(s) == SQLITE_ROW) {
    sum += sqlite3_column_int64(s, 0);
    sum += text(1).size();
    sum += text(2).size();
    sum += sqlite3_column_int(s, 3) != 0;
    // Parses the ISO text into a QDate, the work the program needs to get its own type.
    sum += QDate::fromString(text(4), Qt::ISODate).day();
    sum += qint64(sqlite3_column_double(s, 5));
    sum += qint64(sqlite3_column_double(s, 6));
    sum += sqlite3_column_int(s, 7);
    sum += sqlite3_column_type(s, 8) == SQLITE_NULL ? 0 : text(8).size();
    sum += sqlite3_column_int(s, 9);
  }
  sqlite3_finalize(s);
  return sum;
}

// Takes the same columns through the cursor as QVariant values. A NULL note becomes an empty
// string and adds 0, as in the raw readers.
qint64 readLayer(const Database& db) {
  qint64 sum = 0;
  for (Cursor c = db.query(QString::fromLatin1(kSelect)); c.next();) {
    sum += c.value(0).toLongLong();
    sum += c.value(1).toString().size();
    sum += c.value(2).toString().size();
    sum += c.value(3).toBool();
    sum += c.value(4).toDate().day();
    sum += qint64(c.value(5).toDouble());
    sum += qint64(c.value(6).toDouble());
    sum += c.value(7).toInt();
    sum += c.value(8).toString().size();
    sum += c.value(9).toInt();
  }
  return sum;
}

void BM_InsertRaw(benchmark::State& state) {
  Fixture& f = fixture();
  // Builds the values before the loop; otherwise the first iteration would be charged for them.
  data();
  for (auto _ : state) {
    // Dropping and creating the table is kept out of the insert time.
    state.PauseTiming();
    f.freshTable();
    state.ResumeTiming();
    insertRaw(f.db.handle());
  }
  state.SetItemsProcessed(state.iterations() * kRows);
}

void BM_InsertRawQt(benchmark::State& state) {
  Fixture& f = fixture();
  data();
  for (auto _ : state) {
    state.PauseTiming();
    f.freshTable();
    state.ResumeTiming();
    insertRawQt(f.db.handle());
  }
  state.SetItemsProcessed(state.iterations() * kRows);
}

void BM_InsertLayer(benchmark::State& state) {
  Fixture& f = fixture();
  data();
  for (auto _ : state) {
    state.PauseTiming();
    f.freshTable();
    state.ResumeTiming();
    insertLayer(f.db);
  }
  state.SetItemsProcessed(state.iterations() * kRows);
}

void BM_ReadRaw(benchmark::State& state) {
  Fixture& f = fixture();
  // Each read benchmark makes its own rows, so it can run alone under a filter and always finds
  // exactly kRows rows written by the same path.
  f.freshTable();
  insertLayer(f.db);
  for (auto _ : state) benchmark::DoNotOptimize(readRaw(f.db.handle()));
  state.SetItemsProcessed(state.iterations() * kRows);
}

void BM_ReadRawQt(benchmark::State& state) {
  Fixture& f = fixture();
  f.freshTable();
  insertLayer(f.db);
  for (auto _ : state) benchmark::DoNotOptimize(readRawQt(f.db.handle()));
  state.SetItemsProcessed(state.iterations() * kRows);
}

void BM_ReadLayer(benchmark::State& state) {
  Fixture& f = fixture();
  f.freshTable();
  insertLayer(f.db);
  for (auto _ : state) benchmark::DoNotOptimize(readLayer(f.db));
  state.SetItemsProcessed(state.iterations() * kRows);
}

BENCHMARK(BM_InsertRaw)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_InsertRawQt)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_InsertLayer)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_ReadRaw)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_ReadRawQt)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_ReadLayer)->Unit(benchmark::kMillisecond)->Iterations(10);

// Best of a few runs of each path, and the layer's factor over raw. The paths take turns, so that
// a busy moment of a shared machine falls on all of them alike.
struct Best {
  // Starts at the largest value so that the first run always replaces it.
  qint64 ns = std::numeric_limits<qint64>::max();
  template <class Work>
  void run(Work&& work) {
    QElapsedTimer t;
    t.start();
    work();
    ns = std::min(ns, t.nsecsElapsed());
  }
  double ms() const { return double(ns) / 1e6; }
};

void printRatios() {
  Fixture& f = fixture();
  Best insertRawB, insertRawQtB, insertLayerB, readRawB, readRawQtB, readLayerB;
  for (int run = 0; run < 5; ++run) {
    // Called outside run(), so the new table is not counted; each path starts from an empty one.
    f.freshTable();
    insertRawB.run([&] { insertRaw(f.db.handle()); });
    f.freshTable();
    insertRawQtB.run([&] { insertRawQt(f.db.handle()); });
    f.freshTable();
    insertLayerB.run([&] { insertLayer(f.db); });
  }
  // Reads the rows left by the last insertLayer above, so this loop has to come after the inserts
  // and nothing may empty the table in between.
  for (int run = 0; run < 5; ++run) {
    readRawB.run([&] { benchmark::DoNotOptimize(readRaw(f.db.handle())); });
    readRawQtB.run([&] { benchmark::DoNotOptimize(readRawQt(f.db.handle())); });
    readLayerB.run([&] { benchmark::DoNotOptimize(readLayer(f.db)); });
  }
  const double insertRawMs = insertRawB.ms(), insertRawQtMs = insertRawQtB.ms(), insertLayerMs = insertLayerB.ms();
  const double readRawMs = readRawB.ms(), readRawQtMs = readRawQtB.ms(), readLayerMs = readLayerB.ms();
  std::printf("\n%d rows x 10 columns, best of 5 (limit: layer <= 2x raw)\n", kRows);
  std::printf("          raw C       raw Qt      layer      layer/raw C  layer/raw Qt\n");
  auto line = [](const char* what, double c, double qt, double layer) {
    std::printf("  %-6s %8.1f ms %8.1f ms %8.1f ms   %6.2f       %6.2f\n", what, c, qt, layer,
                layer / c, layer / qt);
  };
  line("insert", insertRawMs, insertRawQtMs, insertLayerMs);
  line("read", readRawMs, readRawQtMs, readLayerMs);
  // The limit is held against raw C, the stricter of the two baselines; the factor over raw Qt is
  // only printed.
  mvx::bench::hedef(QStringLiteral("insert through the layer / raw C"), insertLayerMs / insertRawMs, 2);
  mvx::bench::hedef(QStringLiteral("read through the layer / raw C"), readLayerMs / readRawMs, 2);
  // Adds the best insert and the best read of each path, which need not come from the same round.
  line("both", insertRawMs + readRawMs, insertRawQtMs + readRawQtMs, insertLayerMs + readLayerMs);
}

}  // namespace

int main(int argc, char** argv) { return mvx::bench::runBenchmarks(argc, argv, printRatios); }
