// The monthly payroll of 10 000 persons (a normal month, two difference periods merged into one
// line, promotions of every fifth person merged into one line: 22 000 lines) through the person
// grid, BilgiHazirla and the A3 layout to a PDF file; against the raw cost of the same work: the
// same result rows read with the SQLite C API and the same texts and rules drawn straight onto a
// QPdfWriter. Also the cumulative income-tax base of all persons: one grouped query per source
// against six queries per person. The figures are printed at the end.

#include "platform/db/Schema.h"
#include "BenchMain.h"
#include "BenchProgramKlasoru.h"
#include "common/Donem.h"
#include "common/ListeIlerleme.h"
#include "payrolls/GenelMaasBordrosu.h"
#include "platform/db/Database.h"
#include "platform/db/UnitOfWork.h"
#include "platform/report/Export.h"
#include "platform/report/Painter.h"

#include <QElapsedTimer>
#include <QPainter>
#include <QPdfWriter>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
#include <ctime>
#include <limits>

namespace {

using mvx::db::Database;
using namespace MaasBordrosu;

// Persons are numbered 1 to kKisiler without gaps, and this number is also the items count per
// iteration, so the fill, the person-by-person sum and the reported rate change together.
const int kKisiler = mvx::bench::boyut(10'000, 30);
// Other lines assume month 3 by literal: the open date 31 March 2026, the Sabit_Fark_Bilgileri
// insert and the month list {1, 2, kAy, 13, 14}. With kAy = 2 that list would name month 2 twice,
// so change them all together.
constexpr int kAy = 3;

// Rounds the binary double to a Para with bankers' rounding and wraps it in a QVariant, so that it
// can stand in a parameter list beside numbers and texts.
QVariant tl(double d) { return QVariant::fromValue(Para::fromDoubleBankers(d)); }

// The data both ways work on: a payroll period filled once in the constructor and then only read
// by the measured code. Both ways write their PDF to the same path, so the last one to run leaves
// its file there.
struct Ortam : mvx::bench::ProgramKlasoru {
  QString pdf;
  Ortam() {
    pdf = klasor.filePath(QStringLiteral("bordro.pdf"));
    // The period has to be open before doldur(), which writes through donem.BordroDb.
    donem = donemAc(kAy, {.kurumAdi = QStringLiteral("ÖRNEK ANADOLU LİSESİ"), .calismaTarihi = QDate(2026, 3, 31)});
    doldur();
  }

  // Adds the promotion columns that are absent, then writes every row in one unit of work. Per
  // person that is 3 rows of Personel_Genel, 5 of Personel_Aylik_Hesap and 1 of Ekders_Hesaplari;
  // every fifth person gets 1 promotion record and 2 calculated promotion rows more. For 10 000
  // persons this makes 30 000, 50 000, 10 000, 2 000 and 4 000 rows.
  void doldur() {
    const Database& db = donem.BordroDb;
    // The insert into Personel_Terfii further down names several of these columns and would not
    // compile in SQLite without them. ADD COLUMN fails on a name that exists, hence the check
    // before each one.
    for (const char* s : {"Per_Tutar", "Per_EkTutar", "Per_KidemTutar", "Per_Terfii_IsGuclugu", "Per_Terfii_Egitim",
                          "Per_Terfii_OzelHizmet", "per_terfii_makam_taz", "Per_Terfii_Tazminat5", "Per_Terfii_Tazminat6",
                          "Per_Terfii_Tazminat7", "Per_Terfii_Tazminat8", "Per_Terfii_Tazminat9", "Per_Terfii_Tazminat10",
                          "Per_Toplam", "Per_Tasarruf_2", "Per_KesintiToplami", "Per_Net", "Per_Fiili_Gost_Farki",
                          "Per_Fiili_EkGost_Farki", "Per_Emekli_Gost_Farki", "Per_Emekli_EkGost_Farki"})
      if (!mvx::db::columnExists(db, QStringLiteral("Personel_Terfii"), QLatin1String(s)))
        db.execute(QStringLiteral("ALTER TABLE Personel_Terfii ADD COLUMN %1 CURRENCY").arg(QLatin1String(s)));
    // The same for the whole-number columns, which are declared SHORT instead of CURRENCY.
    for (const char* s : {"Per_TerfiSira", "Per_Hesaplanan_Ay", "Per_Hesaplanan_Yil", "Per_Eski_Derecesi",
                          "Per_Eski_Kademesi", "Per_Yeni_Derecesi", "Per_Yeni_Kademesi", "Per_Eski_Emekli_Derecesi",
                          "Per_Eski_Emekli_Kademesi", "Per_Yeni_Emekli_Derecesi", "Per_Yeni_Emekli_Kademesi",
                          "Per_Kidem_Yili_Farki"})
      if (!mvx::db::columnExists(db, QStringLiteral("Personel_Terfii"), QLatin1String(s)))
        db.execute(QStringLiteral("ALTER TABLE Personel_Terfii ADD COLUMN %1 SHORT").arg(QLatin1String(s)));

    // Outside a transaction SQLite commits each statement on its own, which would make filling
    // about 96 000 rows very slow.
    mvx::db::UnitOfWork is(db);
    db.execute(QStringLiteral("INSERT INTO Sabit_Fark_Bilgileri (Sb_Ay, Sb_Fark_Ay, Sb_Kacinci, Sb_Fark_Aciklama) "
                              "VALUES (3, 1, 1, 'Ocak farkı'), (3, 2, 2, 'Şubat farkı')"));
    for (int n = 1; n <= kKisiler; ++n) {
      // Months 1 to kAy all get a person row, but only month 1 carries the extra base of 250; the
      // later months hold NULL there. Per_TerfiOldu is set by n % 5 == 0, the same condition that
      // writes the promotion rows below, and the two must stay equal.
      for (int ay = 1; ay <= kAy; ++ay)
        db.execute(QStringLiteral(
                       "INSERT INTO Personel_Genel (Per_Sira_No, Per_Ay, Per_Ad, Per_Soyad, Per_Ucretli, Per_Gorev, "
                       "Per_TcKimlikNo, Per_Saymanlik_Personel_Karti, Per_MedeniHal, Per_CocukSayisi_0_6, "
                       "Per_CocukSayisi_7_18, Per_Derece, Per_Kademe, Per_Gosterge, Per_EkGosterge, Per_Muktesep_Derece, "
                       "Per_Muktesep_Kademe, Per_Muktesep_Gos, Per_Muktesep_EkGos, Per_Bu_Ay_Rapor_Gun, Per_KidemYili, "
                       "Per_TerfiOldu, Per_EkMatrah_Plus) VALUES (?, ?, ?, ?, 0, 'Öğretmen', ?, ?, 'Evli', 1, 2, ?, ?, "
                       "1320, 2200, ?, ?, 1400, 0, 0, ?, ?, ?)"),
                   {n, ay, QStringLiteral("AD%1").arg(n), QStringLiteral("SOYADIOĞLU%1").arg(n),
                    QStringLiteral("%1").arg(10000000000LL + n), QStringLiteral("S%1").arg(n), 1 + n % 15, 1 + n % 9,
                    1 + n % 15, 1 + n % 9, n % 30, n % 5 == 0 ? 1 : 0, ay == 1 ? tl(250) : QVariant()});
      // Months 1 to 3 hold full salaries; 13 and 14 hold the small amounts of the two difference
      // periods.
      for (int ay : {1, 2, kAy, 13, 14}) {
        // Spreads the gross over the persons: 48 000 to 56 999 in a normal month, 900 to 1 299 in
        // a difference period. Person 10 000 gets 48 000 + 1 000 = 49 000 and 900 + 0 = 900.
        const double brut = ay <= kAy ? 48000 + n % 9000 : 900 + n % 400;
        // For a gross of 49 000 the deductions are 9 310.00 and the stamp tax 371.91, which leaves
        // a net of 39 690.00 in the insert below.
        const double kesinti = brut * 0.19, damga = brut * 0.00759;
        db.execute(QStringLiteral(
                       "INSERT INTO Personel_Aylik_Hesap (Per_Sira_No, Per_Ay, Per_TabanAylik, Per_Tutar, Per_EkTutar, "
                       "Per_KidemAylik, Per_EmekliKesenekDevlet, Per_IsGuclugu, Per_EgitimTazminati, Per_AileYardimi, "
                       "Per_GELIRLERTOPLAMI, Per_AylikGVmatrahi, Per_GelirVergisi, Per_DamgaVergisi, "
                       "Per_EmekliKesenekPersonel, Per_SendikaAidati, Per_KESINTILERTOPLAMI, Per_Net, "
                       "Per_SaglikPrimiDevlet, Per_AsgariDamgaIstisnasi_DV, Per_AsgariVergiIstisnasi_GV) "
                       "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                   {n, ay, tl(brut * 0.2), tl(brut * 0.34), tl(brut * 0.075), tl(brut * 0.01), tl(brut * 0.108),
                    tl(brut * 0.06), tl(brut * 0.15), tl(brut * 0.03), tl(brut), tl(brut * 0.64), tl(brut * 0.096),
                    tl(damga), tl(brut * 0.081), tl(312.60), tl(kesinti), tl(brut - kesinti), tl(brut * 0.025),
                    tl(197.38), tl(3315.70)});
      }
      if (n % 5 == 0) {
        db.execute(QStringLiteral("INSERT INTO Personel_Terfi_Bilgileri (Per_Sira_No, Per_Terfi_Kodu, Per_MaastaHesapla, "
                                  "Per_YDerece, Per_YKademe, Per_YGosterge, Per_YEkgosterge, Per_YKidemYili) "
                                  "VALUES (?, 'T', -1, 7, 1, 1340, 2200, 11)"),
                   {n});
        // The loop value fills both Per_TerfiSira and Per_Hesaplanan_Ay, so the two rows differ in
        // order number and calculated month but share kAy and all amounts. They are the pair that
        // terfiTopla merges into one line.
        for (int sira : {1, 2})
          db.execute(QStringLiteral(
                         "INSERT INTO Personel_Terfii (Per_Sira_No, Per_Ay, Per_TerfiSira, Per_Hesaplanan_Ay, "
                         "Per_Hesaplanan_Yil, Per_Toplam, Per_Tutar, Per_EkTutar, Per_GelirVergisi, Per_DamgaVergisi, "
                         "Per_Emeklilik_15, Per_KesintiToplami, Per_Net, Per_GV_Matrahi, Per_Eski_Derecesi, "
                         "Per_Eski_Kademesi, Per_Yeni_Derecesi, Per_Yeni_Kademesi, Per_Eski_Emekli_Derecesi, "
                         "Per_Eski_Emekli_Kademesi, Per_Yeni_Emekli_Derecesi, Per_Yeni_Emekli_Kademesi, "
                         "Per_Fiili_Gost_Farki, Per_Kidem_Yili_Farki) VALUES (?, ?, ?, ?, 2026, 812.40, 640.10, "
                         "172.30, 121.86, 6.17, 69.05, 197.08, 615.32, 743.35, 8, 2, 7, 1, 7, 1, 6, 3, 20, 0)"),
                     {n, kAy, sira, sira});
      }
      // An extra-lesson base between 1 200 and 1 299 for month 2, a month before the payroll's
      // own.
      db.execute(QStringLiteral("INSERT INTO Ekders_Hesaplari (Per_Sira_No, Per_Ay, GelirVergisiMatrahi) VALUES (?, 2, ?)"),
                 {n, tl(1200 + n % 100)});
    }
    is.commit();
  }

  // One source of options for the timed run and for sayfalar(), and within each for both the lines
  // and the layout, so that the raw way draws the same pages. The numbers 1 and 2 are those of the
  // two rows in Sabit_Fark_Bilgileri.
  static BordroSecenekleri secenekler() {
    BordroSecenekleri s;
    s.fark = true;
    s.farkNolari = {1, 2};
    s.farkTopla = true;
    s.terfi = true;
    s.terfiTopla = true;
    s.a3 = true;
    return s;
  }
};

// Filled on the first call and kept until the program ends. Benchmarks call it once before their
// loop, which keeps the filling out of the measured time.
Ortam& ortam() {
  static Ortam o;
  return o;
}

// ---- our way ------------------------------------------------------------------------------------

struct Adimlar {
  // Milliseconds of the four steps, in the order they run.
  double personel = 0, satirlar = 0, rapor = 0, pdf = 0;
  int satirSayisi = 0, sayfa = 0;
};

// Runs the whole chain once: the person grid feeds BilgiHazirla, whose sheet feeds the report,
// whose document goes to the PDF. The timer is restarted between the steps, so each figure covers
// its own step only.
Adimlar bordroyuBas() {
  const Ortam& o = ortam();
  Adimlar a;
  QElapsedTimer t;
  // Started after ortam() has returned, so a first call that fills the database is not counted in
  // the person grid.
  t.start();
  mvx::grid::Sheet personel, bilgi;
  Personel(o.donem, personel);
  // Nanoseconds divided by a double keep the fraction of a millisecond.
  a.personel = t.nsecsElapsed() / 1e6;
  t.restart();
  mvx::liste::KayitliIlerleme ilerleme;
  a.satirSayisi = BilgiHazirla(o.donem, personel, Ortam::secenekler(), bilgi, ilerleme);
  a.satirlar = t.nsecsElapsed() / 1e6;
  t.restart();
  // Creating the report and running it are counted together as the layout step.
  std::unique_ptr<BordroRaporu> rapor = BordroRaporuOlustur(o.donem, bilgi, Ortam::secenekler(), {});
  rapor->run();
  a.rapor = t.nsecsElapsed() / 1e6;
  // Read after the layout time is taken and before the restart, so it falls in no step.
  a.sayfa = rapor->document().count();
  t.restart();
  rpt::exportPdf(rapor->document(), o.pdf);
  a.pdf = t.nsecsElapsed() / 1e6;
  return a;
}

// ---- the raw way ----------------------------------------------------------------------------------

// The texts and rules of the payroll's pages (taken from a run, not timed).
const rpt::Document& sayfalar() {
  // Kept for the whole program because the report that made the pages is destroyed at the end of
  // the block. The page count marks whether it has been built; later calls return the same
  // document at once.
  static rpt::Document d;
  if (d.count() == 0) {
    const Ortam& o = ortam();
    mvx::grid::Sheet personel, bilgi;
    Personel(o.donem, personel);
    mvx::liste::KayitliIlerleme ilerleme;
    BilgiHazirla(o.donem, personel, Ortam::secenekler(), bilgi, ilerleme);
    std::unique_ptr<BordroRaporu> rapor = BordroRaporuOlustur(o.donem, bilgi, Ortam::secenekler(), {});
    rapor->run();
    d.appendDocument(rapor->document());
  }
  return d;
}

// Steps through all rows for one month and touches every column, as text or as number. The sum has
// no meaning of its own: byte lengths of texts plus truncated numbers, with NULL adding 0 because
// SQLite reads it as 0.0. It only gives the reads a result that is used.
qint64 satirlariOku(sqlite3* db, const char* sql, int ay) {
  sqlite3_stmt* s = nullptr;
  sqlite3_prepare_v2(db, sql, -1, &s, nullptr);
  sqlite3_bind_int(s, 1, ay);
  qint64 okunan = 0;
  while (sqlite3_step(s) == SQLITE_ROW)
    for (int i = 0; i < sqlite3_column_count(s); ++i)
      okunan += sqlite3_column_type(s, i) == SQLITE_TEXT ? sqlite3_column_bytes(s, i)
                                                          : qint64(sqlite3_column_double(s, i));
  sqlite3_finalize(s);
  return okunan;
}

// Reads the month's persons, the amounts of months 3, 13 and 14 and the promotion rows, then draws
// the ready page items. No payroll line is computed and no layout is done, which makes it the
// floor to compare with.
void hamBas() {
  const Ortam& o = ortam();
  // The period's own open connection, so opening a database costs neither way anything.
  sqlite3* db = o.donem.BordroDb.handle();
  qint64 okunan = satirlariOku(db, "SELECT * FROM Personel_Genel WHERE Per_Ay = ?", kAy);
  for (int ay : {kAy, 13, 14}) okunan += satirlariOku(db, "SELECT * FROM Personel_Aylik_Hesap WHERE Per_Ay = ?", ay);
  okunan += satirlariOku(db, "SELECT * FROM Personel_Terfii WHERE Per_Ay = ?", kAy);
  // Keeps the compiler from dropping the sum, which nothing else uses.
  benchmark::DoNotOptimize(okunan);

  // Costs nothing only when the pages exist already, which is why BM_Ham calls sayfalar() before
  // its loop.
  const rpt::Document& d = sayfalar();
  QPdfWriter yazici(o.pdf);
  // 1440 dots per inch makes one device unit one twip, so the rectangles and lines of the page
  // model are drawn without scaling.
  yazici.setResolution(1440);
  // Set before the painter starts, because the first page takes its size at that moment.
  yazici.setPageLayout(rpt::pageLayoutOf(d.page(0)));
  QPainter p(&yazici);
  for (int i = 0; i < d.count(); ++i) {
    // The painter opens the first page itself; a newPage() for index 0 would leave a blank page in
    // front.
    if (i > 0) yazici.newPage();
    for (const rpt::Item& item : d.page(i).items) {
      if (const rpt::TextItem* t = item.asText()) {
        if (t->text.isEmpty()) continue;
        p.setFont(rpt::twipFont(t->font));
        const int hiza = (t->hAlign == rpt::HAlign::Right    ? Qt::AlignRight
                          : t->hAlign == rpt::HAlign::Center ? Qt::AlignHCenter
                                                              : Qt::AlignLeft) |
                         Qt::AlignVCenter;
        p.drawText(t->rect, hiza, t->text);
      } else if (const rpt::LineItem* l = item.asLine()) {
        p.drawLine(l->a, l->b);
      }
    }
  }
  // Finishes the PDF inside the measured function, so the closing of the file is part of the raw
  // cost.
  p.end();
}

// ---- the cumulative base ------------------------------------------------------------------------

Para matrahlarToplu() {
  // Adds up the bases of all persons fetched in one call; the total makes the work comparable with
  // the loop below and keeps it alive.
  Para t;
  for (const Para& p : Matrahlar(ortam().donem)) t += p;
  return t;
}

Para matrahlarKisiKisi() {
  Para t;
  // Relies on the persons being numbered from 1 without gaps, as doldur() writes them.
  for (int n = 1; n <= kKisiler; ++n) t += MatrahGetir(ortam().donem, n);
  return t;
}

void BM_Bordro(benchmark::State& state) {
  ortam();
  for (auto _ : state) benchmark::DoNotOptimize(bordroyuBas().sayfa);
  state.SetItemsProcessed(state.iterations() * kKisiler);
}

void BM_Ham(benchmark::State& state) {
  // Also fills the database through ortam(), so neither the filling nor the layout falls in the
  // loop.
  sayfalar();
  for (auto _ : state) hamBas();
  state.SetItemsProcessed(state.iterations() * kKisiler);
}

void BM_MatrahToplu(benchmark::State& state) {
  ortam();
  for (auto _ : state) benchmark::DoNotOptimize(matrahlarToplu());
}

void BM_MatrahKisiKisi(benchmark::State& state) {
  ortam();
  for (auto _ : state) benchmark::DoNotOptimize(matrahlarKisiKisi());
}

// The iteration count is fixed, because the library would otherwise repeat these long runs until
// its own minimum time is reached.
BENCHMARK(BM_Bordro)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_Ham)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_MatrahToplu)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_MatrahKisiKisi)->Unit(benchmark::kMillisecond)->Iterations(1);

using Sure = mvx::bench::EnIyiSure;

void oranlariYaz() {
  // Best of 3, the two ways taking turns so that a busy moment of a shared machine falls on both.
  Sure bizim, ham, toplu, kisiKisi;
  Adimlar enIyi;
  // Adimlar starts at 0, which no measured time could beat in std::min, so the four times have to
  // start at the largest double.
  enIyi.personel = enIyi.satirlar = enIyi.rapor = enIyi.pdf = std::numeric_limits<double>::max();
  for (int i = 0; i < 3; ++i) {
    bizim.olc([&] {
      const Adimlar a = bordroyuBas();
      // Each step keeps its own best, possibly from different rounds, so the four printed steps
      // can add up to less than the best whole run.
      enIyi.personel = std::min(enIyi.personel, a.personel);
      enIyi.satirlar = std::min(enIyi.satirlar, a.satirlar);
      enIyi.rapor = std::min(enIyi.rapor, a.rapor);
      enIyi.pdf = std::min(enIyi.pdf, a.pdf);
      enIyi.satirSayisi = a.satirSayisi;
      enIyi.sayfa = a.sayfa;
    });
    ham.olc(hamBas);
    toplu.olc([] { benchmark::DoNotOptimize(matrahlarToplu()); });
  }
  // Measured once and outside the loop, so unlike the other figures it is a single run, not a best
  // of three.
  kisiKisi.olc([] { benchmark::DoNotOptimize(matrahlarKisiKisi()); });
  std::printf("\n%d persons, %d lines, %d A3 pages; best of 3 (goal: payroll <= 2x raw)\n", kKisiler,
              enIyi.satirSayisi, enIyi.sayfa);
  std::printf("                                wall ms    cpu ms\n");
  std::printf("  payroll to PDF             %10.0f %9.0f\n", bizim.duvar, bizim.islemci);
  std::printf("    person grid (with base)  %10.0f\n", enIyi.personel);
  std::printf("    BilgiHazirla             %10.0f\n", enIyi.satirlar);
  std::printf("    A3 layout run            %10.0f\n", enIyi.rapor);
  std::printf("    page model to PDF        %10.0f\n", enIyi.pdf);
  std::printf("  raw SQLite + QPdfWriter    %10.0f %9.0f\n", ham.duvar, ham.islemci);
  std::printf("  payroll / raw              %10.2f %9.2f\n", bizim.duvar / ham.duvar, bizim.islemci / ham.islemci);
  // The goal is checked on wall time only; the CPU ratio is printed for information.
  mvx::bench::hedef(QStringLiteral("payroll to PDF"), bizim.duvar / ham.duvar, 2);
  std::printf("  base, grouped queries      %10.1f %9.1f\n", toplu.duvar, toplu.islemci);
  std::printf("  base, six queries a person %10.1f %9.1f\n", kisiKisi.duvar, kisiKisi.islemci);
}

}  // namespace

int main(int argc, char** argv) { return mvx::bench::runBenchmarks(argc, argv, oranlariYaz); }
