// The Null-safe readers against a plain QString::toDouble of the same text.
#include <benchmark/benchmark.h>

#include "BenchMain.h"

#include <QVariant>

#include "common/Okuyucular.h"

namespace {

// Amounts with a decimal comma, the first also with a thousands dot. The benchmarks pick them by
// index 0 to 3, so the DenseRange calls must follow any change in length.
const QString kMetinler[] = {QStringLiteral("1.234,56"), QStringLiteral("12,345678"),
                             QStringLiteral("-987654,3210"), QStringLiteral("100")};
const QString kCMetinler[] = {QStringLiteral("1234.56"), QStringLiteral("12.345678"),
                              QStringLiteral("-987654.3210"), QStringLiteral("100")};

void BM_QStringToDouble(benchmark::State& state) {
  // Built outside the loop, so only the conversion is timed.
  const QVariant v(kCMetinler[state.range(0)]);
  for (auto _ : state) {
    bool ok;
    benchmark::DoNotOptimize(v.toString().toDouble(&ok));
  }
}
BENCHMARK(BM_QStringToDouble)->DenseRange(0, 3);

void BM_NullToCurrency_Text(benchmark::State& state) {
  const QVariant v(kMetinler[state.range(0)]);
  for (auto _ : state) benchmark::DoNotOptimize(MGenel::NullToCurrency(v));
}
BENCHMARK(BM_NullToCurrency_Text)->DenseRange(0, 3);

void BM_NullToCurrency_Double(benchmark::State& state) {
  // Already a number, to set against the text cases above.
  const QVariant v(1234.56);
  for (auto _ : state) benchmark::DoNotOptimize(MGenel::NullToCurrency(v));
}
BENCHMARK(BM_NullToCurrency_Double);

void BM_NullToTrimmedString_Text(benchmark::State& state) {
  // Two spaces before and one after, so each round has something to trim.
  const QVariant v(QStringLiteral("  ") + kMetinler[state.range(0)] + QStringLiteral(" "));
  for (auto _ : state) benchmark::DoNotOptimize(MGenel::NullToTrimmedString(v));
}
BENCHMARK(BM_NullToTrimmedString_Text)->DenseRange(0, 3);

void BM_NullToTrimmedString_Double(benchmark::State& state) {
  const QVariant v(1234.56);
  for (auto _ : state) benchmark::DoNotOptimize(MGenel::NullToTrimmedString(v));
}
BENCHMARK(BM_NullToTrimmedString_Double);

}  // namespace

int main(int argc, char** argv) { return mvx::bench::runBenchmarks(argc, argv); }
