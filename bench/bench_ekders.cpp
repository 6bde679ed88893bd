// The extra-lesson import's workbook reading against the raw work it cannot avoid.
//
//   * An .xlsx of 2 000 person rows, each with a name, three totals and 42 days of three groups
//     (129 cells a row), read by sheet name into cells (mvx::xlsx::readSheet), against a libzip
//     inflate of the sheet and the shared strings plus one QXmlStreamReader pass over each that
//     only walks the tokens. Goal: no more than 2x.

#include "BenchMain.h"
#include "platform/xlsx/Workbook.h"
#include "platform/xlsx/WorkbookReader.h"

#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <benchmark/benchmark.h>
#include <zip.h>

#include <cstdio>

namespace {

constexpr int kSatirlar = 2'000;
constexpr int kGunler = 42;
constexpr int kGruplar = 3;

struct Kitap {
  QTemporaryDir klasor;
  QString yol;
  Kitap() {
    yol = klasor.filePath(QStringLiteral("ekders.xlsx"));
    mvx::xlsx::Workbook kitap;
    mvx::xlsx::Worksheet& w = kitap.sheet();
    w = mvx::xlsx::Worksheet(QStringLiteral("Worksheet1"));
    for (int r = 0; r < kSatirlar; ++r) {
      const int satir = 4 + r;
      w.setText(satir, 1, QStringLiteral("AD%1 SOYAD%1").arg(r));
      for (int g = 0; g < kGruplar; ++g) w.setNumber(satir, 4 + g, (r + g) % 40);
      for (int c = 0; c < kGunler * kGruplar; ++c) w.setNumber(satir, 7 + c, (r + c) % 9);
    }
    QString hata;
    if (!kitap.save(yol, &hata)) std::fprintf(stderr, "kitap yazılamadı: %s\n", qPrintable(hata));
  }
};

Kitap& kitap() {
  static Kitap k;
  return k;
}

qint64 okuyucuIle() {
  const mvx::xlsx::SheetReadResult r = mvx::xlsx::readSheet(kitap().yol, QStringLiteral("Worksheet1"));
  return r.cells.lastRow() + r.cells.lastColumn();
}

// The raw floor: inflate the two parts and walk their tokens once.
qint64 hamOkuma() {
  int e = 0;
  zip_t* z = zip_open(QFile::encodeName(kitap().yol).constData(), ZIP_RDONLY, &e);
  qint64 jeton = 0;
  for (const char* ad : {"xl/worksheets/sheet1.xml", "xl/sharedStrings.xml"}) {
    zip_stat_t st;
    zip_stat_init(&st);
    if (zip_stat(z, ad, 0, &st) != 0) continue;
    QByteArray veri(qsizetype(st.size), Qt::Uninitialized);
    zip_file_t* f = zip_fopen(z, ad, 0);
    zip_fread(f, veri.data(), st.size);
    zip_fclose(f);
    QXmlStreamReader x(veri);
    while (!x.atEnd()) {
      x.readNext();
      ++jeton;
    }
  }
  zip_discard(z);
  return jeton;
}

void BM_OkuyucuIle(benchmark::State& state) {
  kitap();
  for (auto _ : state) benchmark::DoNotOptimize(okuyucuIle());
  state.SetItemsProcessed(state.iterations() * kSatirlar);
}
void BM_HamOkuma(benchmark::State& state) {
  kitap();
  for (auto _ : state) benchmark::DoNotOptimize(hamOkuma());
  state.SetItemsProcessed(state.iterations() * kSatirlar);
}

BENCHMARK(BM_HamOkuma)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_OkuyucuIle)->Unit(benchmark::kMillisecond)->Iterations(3);

void oranlariYaz() {
  mvx::bench::EnIyiSure ham, okuyucu;
  for (int i = 0; i < 7; ++i) {
    ham.olc([] { benchmark::DoNotOptimize(hamOkuma()); });
    okuyucu.olc([] { benchmark::DoNotOptimize(okuyucuIle()); });
  }
  std::printf("\nbest of 7 (goal: the reader <= 2x the raw inflate and one XML pass)\n");
  std::printf("  raw inflate + token pass   %8.1f ms wall %8.1f ms cpu\n", ham.duvar, ham.islemci);
  std::printf("  workbook reader            %8.1f ms wall %8.1f ms cpu   %.2fx wall %.2fx cpu\n", okuyucu.duvar,
              okuyucu.islemci, okuyucu.duvar / ham.duvar, okuyucu.islemci / ham.islemci);
}

}  // namespace

int main(int argc, char** argv) { return mvx::bench::runBenchmarks(argc, argv, oranlariYaz); }
