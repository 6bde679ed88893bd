// Grid figures at the size of a large institution's list: 5,000 rows x 60 columns.
// Fill (with no window, and shown in a view), sort by two keys, save to a grid file and load it.
#include "BenchMain.h"
#include "platform/grid/GridFile.h"
#include "platform/grid/view/GridView.h"
#include "platform/grid/Sheet.h"

#include <QApplication>
#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace mvx::grid;

namespace {

const int kRows = mvx::bench::boyut(5000, 200);
constexpr int kCols = 60;

const QStringList& names() {
  static const QStringList n = {"Şükrü", "ayşe", "İsmail", "Çağlar", "ılgın", "Zeynep", "öMER", "Ümit",
                                "Gökhan", "Cem", "Işık", "Deniz"};
  return n;
}

// Texts of columns 5..60, made once: the figures are the grid's, not QString::arg's.
const QStringList& cellTexts() {
  static const QStringList t = [] {
    QStringList l;
    for (int c = 0; c <= kCols; ++c) l << QStringLiteral("hücre %1").arg(c);
    return l;
  }();
  return t;
}

void fill(Sheet& s) {
  const QStringList& texts = cellTexts();
  Sheet::UpdateBatch batch(s);
  s.setMaxRows(0);
  s.setMaxCols(kCols);
  s.setFormat(CellRange::column(3), CellFormat::number(2));
  s.setFormat(CellRange::column(4), CellFormat::check());
  for (int i = 0; i < kRows; ++i) {
    const int r = s.appendRow();
    s.setText(r, 1, QString::number(100000 + (i * 7919) % kRows));
    s.setText(r, 2, names()[i % names().size()] + u' ' + QString::number(i % 97));
    s.setNumber(r, 3, (i * 37 % 1000) * 12.5);
    s.setText(r, 4, i % 3 ? QStringLiteral("1") : QStringLiteral("0"));
    for (int c = 5; c <= kCols; ++c) s.setText(r, c, texts[c]);
  }
}

void BM_FillNoWindow(benchmark::State& state) {
  for (auto _ : state) {
    Sheet s;
    fill(s);
    benchmark::DoNotOptimize(s.maxRows());
  }
  state.SetItemsProcessed(state.iterations() * kRows * kCols);
}
BENCHMARK(BM_FillNoWindow)->Unit(benchmark::kMillisecond);

void BM_FillShownGrid(benchmark::State& state) {
  GridView view;
  view.resize(800, 600);
  view.show();
  for (auto _ : state) {
    fill(view.sheet());
    QApplication::processEvents();
  }
  state.SetItemsProcessed(state.iterations() * kRows * kCols);
}
BENCHMARK(BM_FillShownGrid)->Unit(benchmark::kMillisecond);

void BM_SortTwoKeys(benchmark::State& state) {
  Sheet s;
  fill(s);
  for (auto _ : state) {
    state.PauseTiming();
    s.sortRows({{1}});  // back to a scattered order: column 1 holds shuffled numbers
    state.ResumeTiming();
    // Names in Turkish order first, amounts second.
    s.sortRows({{2}, {3, Qt::DescendingOrder}});
  }
}
BENCHMARK(BM_SortTwoKeys)->Unit(benchmark::kMillisecond);

void BM_SaveGridFile(benchmark::State& state) {
  Sheet s;
  fill(s);
  QTemporaryDir dir;
  const QString path = dir.filePath("Liste.SS3");
  for (auto _ : state) benchmark::DoNotOptimize(saveGridFile(s, path));
  state.counters["bytes"] = double(QFileInfo(path).size());
}
BENCHMARK(BM_SaveGridFile)->Unit(benchmark::kMillisecond);

void BM_LoadGridFile(benchmark::State& state) {
  Sheet s;
  fill(s);
  QTemporaryDir dir;
  const QString path = dir.filePath("Liste.SS3");
  saveGridFile(s, path);
  for (auto _ : state) {
    Sheet in;
    in.setFormat(CellRange::column(3), CellFormat::number(2));
    benchmark::DoNotOptimize(loadGridFile(path, in));
  }
}
BENCHMARK(BM_LoadGridFile)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return mvx::bench::runBenchmarks(argc, argv); }
