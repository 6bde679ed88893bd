// Reading amounts from regional text against QString::toDouble, number masks, and the Turkish
// collation on typical names. Prints figures; never fails on time.
#include "platform/money/Para.h"
#include "platform/text/NumberFormat.h"
#include "platform/text/Regional.h"
#include "platform/text/Turkish.h"

#include <QString>
#include <QStringList>
#include <benchmark/benchmark.h>

#include "BenchMain.h"

namespace {

// Entries are picked by position: the benchmarks over these texts run with DenseRange(0, 2), which
// includes both ends, so indices 0, 1 and 2 must exist here and in kCTexts. An entry added without
// widening those ranges is never timed. Keep both arrays in the same order, since index 0 has to
// mean 1234.56 in each.
const QString kTexts[] = {QStringLiteral("1.234,56"), QStringLiteral("12,345678"),
                          QStringLiteral("-987654,3210")};
// The same numbers in the C form, which is what QString::toDouble can read.
const QString kCTexts[] = {QStringLiteral("1234.56"), QStringLiteral("12.345678"),
                           QStringLiteral("-987654.3210")};

void ParaFromRegionalText(benchmark::State& state) {
  const QString& text = kTexts[state.range(0)];
  for (auto _ : state) benchmark::DoNotOptimize(Para::fromRegionalText(text));
  // Set after the loop, so the conversion to std::string is not timed; the label shows the text
  // beside the bare index.
  state.SetLabel(text.toStdString());
}
BENCHMARK(ParaFromRegionalText)->DenseRange(0, 2);

void QStringToDoubleSameText(benchmark::State& state) {
  const QString& text = kTexts[state.range(0)];
  for (auto _ : state) {
    bool ok = false;
    benchmark::DoNotOptimize(text.toDouble(&ok));
    benchmark::DoNotOptimize(ok);
  }
  state.SetLabel(text.toStdString());
}
BENCHMARK(QStringToDoubleSameText)->DenseRange(0, 2);

void QStringToDoubleCForm(benchmark::State& state) {
  // The same index gives the same number as in kTexts, so this successful reading can be set
  // against ParaFromRegionalText/0 to /2.
  const QString& text = kCTexts[state.range(0)];
  for (auto _ : state) {
    bool ok = false;
    benchmark::DoNotOptimize(text.toDouble(&ok));
    benchmark::DoNotOptimize(ok);
  }
  state.SetLabel(text.toStdString());
}
BENCHMARK(QStringToDoubleCForm)->DenseRange(0, 2);

void ParseRegionalDouble(benchmark::State& state) {
  const QString& text = kTexts[state.range(0)];
  for (auto _ : state) benchmark::DoNotOptimize(mvx::text::parseRegionalDouble(text));
  state.SetLabel(text.toStdString());
}
BENCHMARK(ParseRegionalDouble)->DenseRange(0, 2);

void FormatParaWithMask(benchmark::State& state) {
  // Parsed once, ahead of the loop, so only the formatting is timed.
  const Para amount = *Para::fromRegionalText(u"1234567,891");
  for (auto _ : state) benchmark::DoNotOptimize(mvx::text::formatNumber(amount, u"##,##0.00"));
}
BENCHMARK(FormatParaWithMask);

void FormatDoubleWithMask(benchmark::State& state) {
  // Same number and mask as FormatParaWithMask, leaving the argument's type as the difference
  // between the two.
  for (auto _ : state) benchmark::DoNotOptimize(mvx::text::formatNumber(1234567.891, u"##,##0.00"));
}
BENCHMARK(FormatDoubleWithMask);

void ParaToRegionalText(benchmark::State& state) {
  const Para amount = *Para::fromRegionalText(u"1234567,891");
  for (auto _ : state) benchmark::DoNotOptimize(amount.toRegionalText());
}
BENCHMARK(ParaToRegionalText);

// Pairs a name index or an ORDER BY would compare: shared beginnings, case and Turkish letters.
const QStringList& names() {
  // Built on the first call and shared afterwards. Order matters: neighbours are compared, so ten
  // names give nine pairs, and moving one changes the work measured.
  static const QStringList list = {
      QStringLiteral("MEHMET ALİ YILMAZ"), QStringLiteral("Mehmet Ali Yılmaz"),
      QStringLiteral("AYŞE ÇELİK"),        QStringLiteral("AYŞEGÜL ÇELİKKAYA"),
      QStringLiteral("İSMAİL ÖZTÜRK"),     QStringLiteral("ismail öztürk"),
      QStringLiteral("IŞIL ŞAHİN"),        QStringLiteral("ILGIN ŞAHİN"),
      QStringLiteral("Hüseyin Doğan"),     QStringLiteral("HÜSEYİN DOĞANAY")};
  return list;
}

void CompareTrNames(benchmark::State& state) {
  const QStringList& list = names();
  for (auto _ : state)
    for (qsizetype i = 0; i + 1 < list.size(); ++i)
      benchmark::DoNotOptimize(mvx::text::compareTr(list[i], list[i + 1]));
  // One item is one comparison: 1000 iterations over nine pairs report 9000 items.
  state.SetItemsProcessed(state.iterations() * (names().size() - 1));
}
BENCHMARK(CompareTrNames);

void CompareTrUtf8Names(benchmark::State& state) {
  std::vector<std::string> list;
  // Converted to UTF-8 before timing starts, in the same order, so the pairs match those of
  // CompareTrNames.
  for (const QString& s : names()) list.push_back(s.toStdString());
  for (auto _ : state)
    for (std::size_t i = 0; i + 1 < list.size(); ++i)
      benchmark::DoNotOptimize(mvx::text::compareTrUtf8(list[i], list[i + 1]));
  state.SetItemsProcessed(state.iterations() * std::int64_t(list.size() - 1));
}
BENCHMARK(CompareTrUtf8Names);

// Reference: Qt's case-insensitive compare (not Turkish) on the same pairs.
void QStringCompareCaseInsensitive(benchmark::State& state) {
  const QStringList& list = names();
  for (auto _ : state)
    for (qsizetype i = 0; i + 1 < list.size(); ++i)
      benchmark::DoNotOptimize(QString::compare(list[i], list[i + 1], Qt::CaseInsensitive));
  // Counted as in the two Turkish benchmarks, which keeps items per second comparable across all
  // three.
  state.SetItemsProcessed(state.iterations() * (names().size() - 1));
}
BENCHMARK(QStringCompareCaseInsensitive);

}  // namespace

int main(int argc, char** argv) { return mvx::bench::runBenchmarks(argc, argv); }
