// The data check's cost:
//  * checking a payroll database that is already current, against reading its whole schema once
//    (the table list and each table's columns and indexes) on the same connection; the median
//    per database and the factor are printed at the end (limit: check <= 5x schema read);
//  * bringing one database from an empty file to the current layout with its defaults;
//  * the data check over 100 institutions x 20 years of current payroll databases.
// The databases are made by the real schema code in a temporary program folder.

#include "BenchMain.h"
#include "common/durum/Durum.h"
#include "platform/db/Database.h"
#include "platform/db/Schema.h"
#include "schema/SemaSurumu.h"
#include "schema/VeriKontrolu.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <vector>
#include "support/TestDonemi.h"

namespace {

using mvx::db::Database;
using mvx::db::OpenMode;

const int kKurumlar = mvx::bench::boyut(100, 3);
const int kYillar = mvx::bench::boyut(20, 2);
constexpr int kSonYil = 2026;

// Problems of the schema code are shown once per kind of work, not at every iteration.
void hataVarsa(const Sema::KontrolBaglami& k, const char* ne) {
  static QSet<QString> gosterilen;
  if (k.rapor.isEmpty() || gosterilen.contains(QString::fromLatin1(ne))) return;
  gosterilen.insert(QString::fromLatin1(ne));
  std::fprintf(stderr, "%s: %s\n", ne, qPrintable(k.rapor.join(u"; ")));
}

// A database of the current layout with its defaults, from an empty file, as the template
// builder makes it.
void sifirdanKur(const QString& dosya, const QString& baglanti, bool bordro, const Database& sabit) {
  QFile::remove(dosya);
  Sema::KontrolBaglami k;
  k.db = Database::open(baglanti, dosya, OpenMode::Create);
  k.dosya = dosya;
  k.ilkKurulum = true;
  k.sabitDb = sabit.isOpen() ? sabit : k.db;
  if (bordro) {
    Sema::BordroTemelTablolar(k.db);
    Sema::BordroDbKontrol(k);
  } else {
    Sema::SabitDbTemelTablolar(k.db);
    Sema::SabitDbKontrol(k);
  }
  if (k.rapor.isEmpty()) Sema::SurumKaydet(k.db);
  hataVarsa(k, bordro ? "BORDRO" : "SABIT");
  Database::close(baglanti);
}

struct Ortam {
  QTemporaryDir klasor;
  QString yol, sabitDosya, bordroSablonu;
  Database sabit;

  Ortam() {
    yol = QDir::cleanPath(klasor.path());
    sabitDosya = yol + QStringLiteral("/SABIT.MDB");
    bordroSablonu = yol + QStringLiteral("/BORDRO.MDX");
    sifirdanKur(sabitDosya, QStringLiteral("bench_sabit_kur"), false, {});
    sabit = Database::open(QStringLiteral("SabitDb"), sabitDosya);
    mvx::test::testDonemi().ProgramYolu = yol;
    mvx::test::testDonemi().SabitDb = sabit;
    sifirdanKur(bordroSablonu, QStringLiteral("bench_bordro_kur"), true, sabit);
  }

  // A current payroll database of institution 1, year kSonYil, checked once already.
  QString guncelBordro() {
    const QString klasor = yol + QStringLiteral("/1/%1").arg(kSonYil);
    const QString dosya = klasor + QStringLiteral("/BORDRO.MDB");
    if (!QFile::exists(dosya)) {
      QDir().mkpath(klasor);
      QFile::copy(bordroSablonu, dosya);
    }
    return dosya;
  }

  Sema::KontrolBaglami baglam(const Database& db) const {
    Sema::KontrolBaglami k;
    k.db = db;
    k.dosya = db.filePath();
    k.yil = kSonYil;
    k.kurumNo = 1;
    k.programYolu = yol;
    k.sabitDb = sabit;
    return k;
  }
};

Ortam& ortam() {
  static Ortam o;
  return o;
}

int semaOku(const Database& db) {
  int n = 0;
  for (const QString& t : mvx::db::tableNames(db)) {
    const auto info = mvx::db::readTable(db, t);
    n += int(info->columns.size() + info->indexes.size());
  }
  return n;
}

void kontrolEt(Ortam& o, const Database& db) {
  Sema::KontrolBaglami k = o.baglam(db);
  Sema::BordroDbKontrol(k);
  hataVarsa(k, "BordroDbKontrol");
}

void BM_SemaOku(benchmark::State& state) {
  Ortam& o = ortam();
  const Database db = Database::open(QStringLiteral("bench_bordro"), o.guncelBordro());
  for (auto _ : state) benchmark::DoNotOptimize(semaOku(db));
  state.counters["tablo"] = double(mvx::db::tableNames(db).size());
}

void BM_GuncelBordroKontrolu(benchmark::State& state) {
  Ortam& o = ortam();
  const Database db = Database::open(QStringLiteral("bench_bordro"), o.guncelBordro());
  kontrolEt(o, db);  // whatever the template left to do is done before the measurement
  for (auto _ : state) kontrolEt(o, db);
}

void BM_BosDosyadanGuncel(benchmark::State& state) {
  Ortam& o = ortam();
  const QString dosya = o.yol + QStringLiteral("/bos.mdb");
  for (auto _ : state) sifirdanKur(dosya, QStringLiteral("bench_bos"), true, o.sabit);
  QFile::remove(dosya);
}

// 100 institutions x 20 years of current payroll databases, then the whole data check.
void BM_VeriKontrolu100x20(benchmark::State& state) {
  Ortam& o = ortam();
  QTemporaryDir program;
  const QString yol = QDir::cleanPath(program.path());
  QFile::copy(o.sabitDosya, yol + QStringLiteral("/SABIT.MDB"));
  QFile::copy(o.sabitDosya, yol + QStringLiteral("/SABIT.MDX"));  // the template beside it
  const Database sabit = Database::open(QStringLiteral("bench_sabit_100"), yol + QStringLiteral("/SABIT.MDB"));
  sabit.execute(QStringLiteral("DELETE FROM Okullar"));
  for (int kurum = 1; kurum <= kKurumlar; ++kurum) {
    sabit.execute(QStringLiteral("INSERT INTO Okullar (OkulNo, OkulAdi) VALUES (?, ?)"),
                  {kurum, QStringLiteral("OKUL %1").arg(kurum)});
    for (int yil = kSonYil - kYillar + 1; yil <= kSonYil; ++yil) {
      const QString klasor = yol + QStringLiteral("/%1/%2").arg(kurum).arg(yil);
      QDir().mkpath(klasor);
      QFile::copy(o.bordroSablonu, klasor + QStringLiteral("/BORDRO.MDB"));
    }
  }
  Sema::VeriKontroluAyarlari a;
  a.programYolu = yol;
  a.sabitDb = sabit;
  a.calismaYili = kSonYil;
  Sema::VeriKontroluYap(a);  // the first run brings each copy to its own year
  int veritabani = 0;
  for (auto _ : state) {
    const auto sonuc = Sema::VeriKontroluYap(a);
    veritabani = int(sonuc.veritabanlari.size());
    if (!sonuc.basarili())
      std::fprintf(stderr, "%lld sorun; ilki: %s\n", qint64(sonuc.sorunlar().size()),
                   qPrintable(sonuc.sorunlar().value(0)));
  }
  state.counters["veritabani"] = veritabani;
  state.counters["sn/veritabani"] = benchmark::Counter(
      double(veritabani), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  Database::close(QStringLiteral("bench_sabit_100"));
}

BENCHMARK(BM_SemaOku)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GuncelBordroKontrolu)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BosDosyadanGuncel)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_VeriKontrolu100x20)->Unit(benchmark::kMillisecond)->Iterations(1);

double medyanMs(const std::function<void()>& is, int kez = 21) {
  std::vector<qint64> ns;
  for (int i = 0; i < kez; ++i) {
    QElapsedTimer t;
    t.start();
    is();
    ns.push_back(t.nsecsElapsed());
  }
  std::nth_element(ns.begin(), ns.begin() + kez / 2, ns.end());
  return double(ns[kez / 2]) / 1e6;
}

void oraniYaz() {
  Ortam& o = ortam();
  const Database db = Database::open(QStringLiteral("bench_bordro"), o.guncelBordro());
  kontrolEt(o, db);
  const double sema = medyanMs([&] { benchmark::DoNotOptimize(semaOku(db)); });
  const double kontrol = medyanMs([&] { kontrolEt(o, db); });
  std::printf("\nCurrent payroll database (%lld tables), median of 21 (limit: check <= 5x schema read)\n",
              qint64(mvx::db::tableNames(db).size()));
  std::printf("  schema read %8.2f ms   check %8.2f ms   factor %6.2f\n", sema, kontrol,
              kontrol / sema);
  mvx::bench::hedef(QStringLiteral("schema check / schema read"), kontrol / sema, 5);
  std::printf("  file size of a current payroll database: %lld KB\n",
              qint64(QFileInfo(o.bordroSablonu).size() / 1024));
}

}  // namespace

int main(int argc, char** argv) { return mvx::bench::runBenchmarks(argc, argv, oraniYaz); }
