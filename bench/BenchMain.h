#pragma once
// The main() of every benchmark program: a QApplication on the offscreen platform (Qt SQL loads
// its driver as a plugin, the report and grid benchmarks paint), then Google Benchmark, then an
// optional summary printed after the runs.

#include <QApplication>
#include <benchmark/benchmark.h>
#include <functional>

#include "platform/db/Database.h"

namespace mvx::bench {

inline int runBenchmarks(int argc, char** argv, const std::function<void()>& afterRuns = {}) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  if (afterRuns) afterRuns();
  benchmark::Shutdown();
  mvx::db::Database::closeAll();
  return 0;
}

}  // namespace mvx::bench
