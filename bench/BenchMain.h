#pragma once
// The main() of every benchmark program: the programs' memory setting, a QApplication on the
// offscreen platform (Qt SQL loads its driver as a plugin, the report and grid benchmarks paint),
// then Google Benchmark, then an optional summary printed after the runs.
//
// Every program has a small size for the test suite: with MVX_BENCH_KUCUK set (any value but
// empty or 0) its data is a few dozen rows instead of thousands, so a run only shows that every
// measure still works through and gives its figures. A measure that stops with an error, or a run
// that measured nothing, ends the program with exit code 1; the times themselves never do.
// With MVX_BENCH_OZETSIZ set the summary printed after the runs is left out: a profile of one
// measure (--benchmark_filter) then holds that measure alone.
//
// Every figure the summary prints against a goal is also given to `hedef` (the line's name, the
// figure, the goal). With MVX_BENCH_HEDEFLER naming a file, the program appends one line per goal
// to it at its end: program, line, goal, figure, "within" or "over", separated by tabs;
// scripts/bench prints them as one table after every program has run. A figure over its goal
// never changes the program's own exit code (the suite runs the programs at their small size,
// whose times mean nothing).

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QElapsedTimer>
#include <benchmark/benchmark.h>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>
#include <limits>
#include <utility>
#include <vector>

#include "platform/db/Database.h"
#include "platform/io/Memory.h"

namespace mvx::bench {

// True when the program runs at its small size (the test suite's run).
inline bool kucukBoyut() {
  static const bool kucuk = [] {
    const QByteArray v = qgetenv("MVX_BENCH_KUCUK");
    return !v.isEmpty() && v != "0";
  }();
  return kucuk;
}

// `tam` at the full size, `kucuk` at the small one.
inline int boyut(int tam, int kucuk) { return kucukBoyut() ? kucuk : tam; }

// The console's report, counting the measures that gave figures and those that stopped with an error.
class SayanRapor : public benchmark::ConsoleReporter {
 public:
  int olculen = 0, hatali = 0;
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& r : runs) ++(r.error_occurred ? hatali : olculen);
    benchmark::ConsoleReporter::ReportRuns(runs);
  }
};

// One run of `is`: its wall and processor time, in milliseconds.
struct TekSure {
  double duvar = 0, islemci = 0;
  template <class F>
  static TekSure olc(F&& is) {
    QElapsedTimer t;
    const std::clock_t c0 = std::clock();
    t.start();
    is();
    return {t.nsecsElapsed() / 1e6, double(std::clock() - c0) * 1000.0 / CLOCKS_PER_SEC};
  }
};

// The best (shortest) wall and processor time, in milliseconds, of the runs measured so far.
struct EnIyiSure {
  double duvar = std::numeric_limits<double>::max(), islemci = std::numeric_limits<double>::max();
  template <class F>
  void olc(F&& is) {
    const TekSure s = TekSure::olc(std::forward<F>(is));
    duvar = std::min(duvar, s.duvar);
    islemci = std::min(islemci, s.islemci);
  }
};

// The median wall and processor time, in milliseconds, of the runs measured so far: steadier than
// the best where the disk's commit time swings from run to run.
struct OrtancaSure {
  double duvar = 0, islemci = 0;
  std::vector<double> duvarlar, islemciler;
  template <class F>
  void olc(F&& is) {
    const TekSure s = TekSure::olc(std::forward<F>(is));
    duvarlar.push_back(s.duvar);
    islemciler.push_back(s.islemci);
    duvar = ortanca(duvarlar);
    islemci = ortanca(islemciler);
  }
  static double ortanca(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
  }
};

// Which way a goal bounds its figure: a ratio at most the goal ("<= 2x"), or a factor at least
// it (">= 100x slower").
enum class Yon { EnFazla, EnAz };

struct Hedef {
  QString satir;
  double figur = 0, sinir = 0;
  Yon yon = Yon::EnFazla;
  bool icinde() const { return yon == Yon::EnFazla ? figur <= sinir : figur >= sinir; }
  QString metin() const {
    return (yon == Yon::EnFazla ? QStringLiteral("<= ") : QStringLiteral(">= ")) + QString::number(sinir) + u'x';
  }
};

inline std::vector<Hedef>& hedefler() {
  static std::vector<Hedef> h;
  return h;
}

// A figure of the summary against its goal, for the table of scripts/bench.
inline void hedef(const QString& satir, double figur, double sinir, Yon yon = Yon::EnFazla) {
  hedefler().push_back({satir, figur, sinir, yon});
}

// The goals given so far, appended to the file MVX_BENCH_HEDEFLER names (if any).
inline void hedefleriYaz(const char* program) {
  const QString yol = qEnvironmentVariable("MVX_BENCH_HEDEFLER");
  if (yol.isEmpty() || hedefler().empty()) return;
  QFile f(yol);
  if (!f.open(QIODevice::WriteOnly | QIODevice::Append)) {
    std::fprintf(stderr, "%s yazılamadı\n", qPrintable(yol));
    return;
  }
  const QString ad = QFileInfo(QString::fromLocal8Bit(program)).fileName();
  for (const Hedef& h : hedefler()) {
    QString satir = h.satir;
    satir.replace(u'\t', u' ');
    f.write((ad + u'\t' + satir + u'\t' + h.metin() + u'\t' + QString::number(h.figur, 'f', 2) + u'\t' +
             (h.icinde() ? QStringLiteral("within") : QStringLiteral("over")) + u'\n')
                .toUtf8());
  }
}

inline int runBenchmarks(int argc, char** argv, const std::function<void()>& afterRuns = {}) {
  mvx::io::keepFreedMemory();  // as the programs do
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  SayanRapor rapor;
  benchmark::RunSpecifiedBenchmarks(&rapor);
  if (afterRuns && qEnvironmentVariableIsEmpty("MVX_BENCH_OZETSIZ")) afterRuns();
  hedefleriYaz(argv[0]);
  benchmark::Shutdown();
  mvx::db::Database::closeAll();
  if (rapor.hatali > 0 || rapor.olculen == 0) {
    std::fprintf(stderr, "%d ölçüm hatayla durdu, %d ölçüm sonuç verdi.\n", rapor.hatali, rapor.olculen);
    return 1;
  }
  return 0;
}

}  // namespace mvx::bench
