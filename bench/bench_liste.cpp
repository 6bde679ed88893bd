// The list pattern at the size of a large institution: 5,000 persons ticked, sorted and ranged,
// a print grid of one line per person with page groups and amounts added by read-back, and the
// layout reading that grid into its page model.
#include "BenchMain.h"
#include "common/ListeRaporu.h"
#include "common/ListeSecimi.h"
#include "common/ListeYazdirma.h"
#include "common/Okuyucular.h"

#include <QApplication>
#include <benchmark/benchmark.h>

using namespace mvx::liste;
using mvx::grid::Sheet;

namespace {

const int kKisi = mvx::bench::boyut(5000, 30);

// Adds kKisi rows whose surname number is scattered: 7919 is prime and shares no factor with
// kKisi, so with 5000 persons row 1 gets 2919 and row 2 gets 838, no number repeats, and the sort
// on column 7 has real work to do.
void secimDoldur(ListeSecimi& secim) {
  Sheet& s = secim.tablo();
  s.setMaxCols(7);
  // Lives until the function returns, so every row and cell written below falls inside the one
  // batch.
  Sheet::UpdateBatch toplu(s);
  for (int i = 1; i <= kKisi; ++i) {
    const int r = secim.satirEkle();
    s.setText(r, 1, QString::number(i));
    s.setText(r, 2, QStringLiteral("AD%1 SOYAD%2").arg(i).arg((i * 7919) % kKisi));
    s.setText(r, 5, QString::number(1000000000LL + (i * 104729) % 99991));
    s.setText(r, 7, QStringLiteral("SOYAD%1 AD%2").arg((i * 7919) % kKisi).arg(i));
  }
}

// Lays out one detail line per grid row and a running total in the group footer: satirDoldur fills
// the texts, onAfterPrint adds the line's amount, and the footer shows the sum reached so far.
class Liste : public ListeRaporu {
 public:
  explicit Liste(const Sheet& bilgi) : ListeRaporu(QStringLiteral("ArBench")), bilgi_(bilgi) {
    tabloyuOku(&bilgi);
    setGrupSutunu(5);
    auto [gh, gf] = sayfaGrubuEkle();
    gf.height = 600;
    gf.addText(QStringLiteral("Field18"), {0, 0, 2000, 300});
    gf.onFormat = [this] { ctl(QStringLiteral("Field18")).text = MGenel::FormatAmount(QVariant::fromValue(toplam_)); };
    detail().height = 300;
    detail().addText(QStringLiteral("fldAd"), {0, 0, 3000, 300});
    detail().addText(QStringLiteral("fldTutar"), {3100, 0, 1500, 300});
    // Adding after the line is printed, not in satirDoldur, ties the sum to printed lines, which
    // the footer then shows.
    detail().onAfterPrint = [this] { toplam_ += MGenel::NullToCurrency(bilgi_.text(satir(), 4)); };
  }

 protected:
  // The benchmark runs one report object again and again; without this reset the totals of the
  // earlier runs would stay in the sum.
  void listeBasladi() override { toplam_ = Para(); }
  bool satirDoldur(int satir) override {
    ctl(QStringLiteral("fldAd")).text = bilgi_.text(satir, 2);
    ctl(QStringLiteral("fldTutar")).text = MGenel::FormatAmount(bilgi_.text(satir, 4));
    return true;
  }

 private:
  // Held by reference, so the sheet must outlive the report.
  const Sheet& bilgi_;
  Para toplam_;
};

void BM_SecimDoldurSiralaAralik(benchmark::State& state) {
  for (auto _ : state) {
    Sheet s;
    ListeSecimi secim(s, 4);
    secimDoldur(secim);
    secim.sirala(1, 7);
    secim.araligiUygula(QStringLiteral("10"), QStringLiteral("4990"), ListeSecimi::KilitliHucre::Atla);
    benchmark::DoNotOptimize(secim.isaretliSatirlar().size());
  }
}
BENCHMARK(BM_SecimDoldurSiralaAralik)->Unit(benchmark::kMillisecond);

void BM_YazdirmaTablosuDoldur(benchmark::State& state) {
  Sheet kaynak;
  ListeSecimi secim(kaynak, 4);
  secimDoldur(secim);
  for (auto _ : state) {
    Sheet s;
    YazdirmaTablosu bilgi(s, 5, 42);
    for (int satir : secim.isaretliSatirlar()) {
      bilgi.satirEkle();
      bilgi.yaz(1, kaynak.text(satir, 1));
      bilgi.yaz(2, kaynak.text(satir, 2));
      bilgi.tutarEkle(4, Para::fromTenThousandths(satir * 12345));
      // The second amount goes to the same cell of the same row, so tutarEkle has to start from
      // what the first call left there.
      bilgi.tutarEkle(4, Para(100));
    }
    benchmark::DoNotOptimize(bilgi.toplam(4));
  }
}
BENCHMARK(BM_YazdirmaTablosuDoldur)->Unit(benchmark::kMillisecond);

void BM_RaporSayfaModeline(benchmark::State& state) {
  Sheet kaynak;
  ListeSecimi secim(kaynak, 4);
  secimDoldur(secim);
  Sheet s;
  YazdirmaTablosu bilgi(s, 5, 42);
  for (int satir : secim.isaretliSatirlar()) {
    bilgi.satirEkle();
    bilgi.yaz(2, kaynak.text(satir, 2));
    bilgi.tutarEkle(4, Para::fromTenThousandths(satir * 12345));
  }
  // The grid and the report are built once outside the loop, so the time is that of run() alone.
  Liste rapor(s);
  for (auto _ : state) {
    rapor.run();
    benchmark::DoNotOptimize(rapor.document().count());
  }
  state.counters["sayfa"] = rapor.document().count();
}
BENCHMARK(BM_RaporSayfaModeline)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return mvx::bench::runBenchmarks(argc, argv); }
