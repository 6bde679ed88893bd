// The spending order of 10 000 persons (salary, partial month, two difference periods and extra
// lessons, with the pension-company and union breakdowns, the lines of the tab and the print
// grid) against the raw cost of the same sums: the ticked persons into a temporary table and the
// same aggregate and grouped queries run with the SQLite C API. The figures are printed at the end.

#include "BenchMain.h"
#include "BenchProgramKlasoru.h"
#include "common/Donem.h"
#include "platform/db/Database.h"
#include "platform/db/UnitOfWork.h"
#include "vouchers/HarcamaTalimati.h"

#include <QElapsedTimer>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
#include <ctime>
#include <limits>
#include <memory>

namespace {

using mvx::db::Database;

// One count sets both the rows doldur() inserts and the items-processed figure of the two
// benchmarks, so both ways are rated on the same persons.
const int kKisiler = mvx::bench::boyut(10'000, 30);
// Month 3 is also written out in the date given to donemAc, in the date of the form and in the
// Sabit_Fark_Bilgileri insert; a change here has to be made there too.
constexpr int kAy = 3;

QVariant tl(double d) { return QVariant::fromValue(Para::fromDoubleBankers(d)); }

// The data both ways read. The period is opened first because doldur() writes through the
// databases that donem holds.
struct Ortam : mvx::bench::ProgramKlasoru {
  Ortam() {
    donem = donemAc(kAy, {.kurumAdi = QStringLiteral("ÖRNEK ANADOLU LİSESİ"), .calismaTarihi = QDate(2026, 3, 31)});
    doldur();
  }

  // Each person gets one general row, three result rows and one extra-lesson row, and every tenth
  // a partial-month row: 10 000 persons make 30 000 result rows and 1 000 partial ones.
  void doldur() {
    const Database& db = donem.BordroDb;
    // Has to come before the unit of work, since SQLite does not change this setting inside a
    // transaction. It stays in force on the connection, which the raw way shares through handle().
    db.execute(QStringLiteral("PRAGMA synchronous = OFF"));
    mvx::db::UnitOfWork is(db);
    // The two difference periods belong to month 3; their amounts are stored below as result rows
    // of months 13 and 14.
    db.execute(QStringLiteral("INSERT INTO Sabit_Fark_Bilgileri (Sb_Ay, Sb_Fark_Ay, Sb_Kacinci, Sb_Fark_Aciklama) "
                              "VALUES (3, 1, 1, 'Ocak farkı'), (3, 2, 2, 'Şubat farkı')"));
    for (int n = 1; n <= kKisiler; ++n) {
      // Every fourth person has no pension company (0), the others a code from 1 to 5: n = 3 gives
      // 4, n = 5 gives 1. The codes must match the BES_Sirketleri rows written at the end.
      const int bes = n % 4 == 0 ? 0 : 1 + n % 5;
      // Every third person has no union; the rest spread over seven names, numbered 0 to 6, so n =
      // 8 falls in number 1.
      const QString sendika = n % 3 == 0 ? QString() : QStringLiteral("SENDİKA %1").arg(n % 7);
      // 2 + n % 2 alternates Per_Ucretli between 2 and 3, the two values the raw queries filter
      // on, so no person drops out of the sums.
      db.execute(QStringLiteral("INSERT INTO Personel_Genel (Per_Sira_No, Per_Ay, Per_Ad, Per_Soyad, Per_Ucretli, "
                                "Per_Gorev, Per_BES_Sirketi, Per_Sendika_Adi) VALUES (?, ?, ?, ?, ?, 'Öğretmen', ?, ?)"),
                 {n, kAy, QStringLiteral("AD%1").arg(n), QStringLiteral("SOYAD%1").arg(n), 2 + n % 2, bes, sendika});
      for (int ay : {kAy, 13, 14}) {
        // Gross pay varies by person: n = 9500 gets 30500 for the month itself and 1100 for each
        // difference period. Deductions at 0.3 and net at 0.7 add up to the gross; the pension and
        // union amounts are 0 for a person without a company or union.
        const double brut = ay == kAy ? 30000 + n % 9000 : 800 + n % 400;
        db.execute(QStringLiteral(
                       "INSERT INTO Personel_Aylik_Hesap (Per_Sira_No, Per_Ay, Per_GELIRLERTOPLAMI, Per_KESINTILERTOPLAMI, "
                       "Per_Net, Per_TabanAylik, Per_IsGuclugu, Per_AileYardimi, Per_GelirVergisi, Per_VergiIadesi, "
                       "Per_DamgaVergisi, Per_DamgaVergisiMatrahi, Per_BireyselEmeklilikKesintisi, Per_SendikaAidati, "
                       "Per_YaslilikPrimiDevlet, Per_SaglikPrimiDevlet, Per_KisaVadeliDevlet, Per_YaslilikPrimiKisi, "
                       "Per_SaglikPrimiKisi, Per_TazminatDevlet, Per_TazminatPersonel) "
                       "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                   {n, ay, tl(brut), tl(brut * 0.3), tl(brut * 0.7), tl(brut * 0.1), tl(brut * 0.2), tl(brut * 0.03),
                    tl(brut * 0.15), tl(brut * 0.02), tl(brut * 0.00759), tl(brut), tl(bes ? brut * 0.03 : 0),
                    tl(sendika.isEmpty() ? 0 : 250.5), tl(brut * 0.11), tl(brut * 0.075), tl(brut * 0.02),
                    tl(brut * 0.09), tl(brut * 0.05), tl(brut * 0.02), tl(brut * 0.01)});
      }
      // The union amount follows the person's membership here too: n = 10 pays 40, n = 30 has no
      // union and pays 0.
      if (n % 10 == 0)
        db.execute(QStringLiteral("INSERT INTO Personel_Kistel (Per_Sira_No, Per_Ay, Per_GELIRLERTOPLAMI, Per_Net, "
                                  "Per_SendikaAidati) VALUES (?, ?, ?, ?, ?)"),
                   {n, kAy, tl(5000), tl(3500), tl(sendika.isEmpty() ? 0 : 40)});
      db.execute(QStringLiteral("INSERT INTO Ekders_Hesaplari (Per_Sira_No, Per_Ay, TahakkukToplami, NetTutar, "
                                "GelirVergisi, DamgaVergisi, BireyselEmeklilikKesintisi, SGK_YaslilikPrimiDevlet) "
                                "VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
                 {n, kAy, tl(1200 + n % 100), tl(1000), tl(150), tl(9.11), tl(bes ? 36 : 0), tl(132)});
    }
    is.commit();
    mvx::db::UnitOfWork sabit(donem.SabitDb);
    for (int kod = 1; kod <= 5; ++kod) {
      // Any row already under this code is removed first, so that the code ends up with exactly
      // one company name.
      donem.SabitDb.execute(QStringLiteral("DELETE FROM BES_Sirketleri WHERE Kodu = ?"), {kod});
      donem.SabitDb.execute(QStringLiteral("INSERT INTO BES_Sirketleri (Kodu, Adi) VALUES (?, ?)"),
                            {kod, QStringLiteral("BES ŞİRKETİ %1").arg(kod)});
    }
    sabit.commit();
  }
};

// Built on the first call and then shared, so the filling is done once for both benchmarks and the
// closing figures.
Ortam& ortam() {
  static Ortam o;
  return o;
}

// ---- our way ------------------------------------------------------------------------------------

struct Adimlar {
  // Wall milliseconds of the three stages: building the form, calculating, and preparing the print
  // grid.
  double yukleme = 0, hesap = 0, baski = 0;
  int satir = 0;
};

// Builds a new form on each call, so no run starts from the lines of an earlier one. The stages
// are timed apart; ticking the kinds and adding the dues line fall in none of them, though a
// caller that times the whole call includes them.
Adimlar talimatHazirla() {
  Adimlar a;
  QElapsedTimer t;
  t.start();
  Harcama::HarcamaTalimati h(ortam().donem, QDate(2026, 3, 31));
  a.yukleme = t.nsecsElapsed() / 1e6;
  h.isaretle(Harcama::Tur::Maas, true);
  h.isaretle(Harcama::Tur::Kistel, true);
  h.isaretle(Harcama::Tur::Fark, true);
  // Union dues on the tab of the group, so that the union breakdown prints.
  h.SatirEkle();
  // The text goes into the last line of the current tab, so the line has to be added before this.
  h.detay(h.sekme()).setText(h.detay(h.sekme()).maxRows(), 1, QStringLiteral("Sendika Kesintisi"));
  t.restart();
  h.CMD_HESAPLA_Click();
  a.hesap = t.nsecsElapsed() / 1e6;
  t.restart();
  h.BILGI_HAZIRLA();
  a.baski = t.nsecsElapsed() / 1e6;
  a.satir = h.detay(0).maxRows();
  return a;
}

// ---- the raw way ----------------------------------------------------------------------------------

double topla(sqlite3* db, const char* sql, std::initializer_list<int> ay) {
  sqlite3_stmt* s = nullptr;
  sqlite3_prepare_v2(db, sql, -1, &s, nullptr);
  int i = 0;
  // SQLite numbers parameters from 1, hence the increment before the bind.
  for (int a : ay) sqlite3_bind_int(s, ++i, a);
  double toplam = 0;
  while (sqlite3_step(s) == SQLITE_ROW)
    for (int c = 0; c < sqlite3_column_count(s); ++c) toplam += sqlite3_column_double(s, c);
  sqlite3_finalize(s);
  return toplam;
}

// Works on the program's own connection, so both ways share its settings and page cache. The order
// is fixed: fill the temporary table, run the sums that join to it, drop it.
void hamHesap() {
  sqlite3* db = ortam().donem.BordroDb.handle();
  // TR is not a collation built into SQLite, so it has to be registered on this connection.
  // Declared on the column, it also decides which union names GROUP BY puts together.
  sqlite3_exec(db, "DROP TABLE IF EXISTS temp.Ham; CREATE TEMP TABLE Ham (lngKod INTEGER PRIMARY KEY, "
                   "Per_Ucretli INTEGER, Per_BES_Sirketi INTEGER, Per_Sendika_Adi TEXT COLLATE TR)",
               nullptr, nullptr, nullptr);
  // The ticked persons, as the personnel grid holds them.
  sqlite3_stmt* kisiler = nullptr;
  sqlite3_prepare_v2(db, "SELECT Per_Sira_No, Per_Ucretli, Per_BES_Sirketi, Per_Sendika_Adi FROM Personel_Genel "
                         "WHERE Per_Ay = ? AND (Per_Ucretli = 2 OR Per_Ucretli = 3) ORDER BY Per_Sira_No",
                     -1, &kisiler, nullptr);
  sqlite3_bind_int(kisiler, 1, kAy);
  sqlite3_stmt* ekle = nullptr;
  sqlite3_prepare_v2(db, "INSERT INTO temp.Ham VALUES (?, ?, ?, ?)", -1, &ekle, nullptr);
  // Without an enclosing transaction each insert would be a transaction of its own; the savepoint
  // joins them into one and also works if one is already open.
  sqlite3_exec(db, "SAVEPOINT ham", nullptr, nullptr, nullptr);
  while (sqlite3_step(kisiler) == SQLITE_ROW) {
    // Binding the value as it stands keeps its type, NULL included. Columns count from 0,
    // parameters from 1.
    for (int c = 0; c < 4; ++c) sqlite3_bind_value(ekle, c + 1, sqlite3_column_value(kisiler, c));
    sqlite3_step(ekle);
    // A statement must be reset before it can take new bindings for the next person.
    sqlite3_reset(ekle);
  }
  sqlite3_exec(db, "RELEASE ham", nullptr, nullptr, nullptr);
  sqlite3_finalize(ekle);
  sqlite3_finalize(kisiler);

  // The table name is a %s because SQL cannot bind an identifier. TOTAL gives 0.0 where SUM would
  // give NULL, so an empty column does not turn a whole added expression into NULL.
  const char* maas =
      "SELECT TOTAL(Per_GELIRLERTOPLAMI), TOTAL(Per_KESINTILERTOPLAMI), TOTAL(Per_Net), TOTAL(Per_TabanAylik), "
      "TOTAL(Per_IsGuclugu)+TOTAL(Per_Tazminat3)+TOTAL(Per_Tazminat4)+TOTAL(Per_Tazminat5)+TOTAL(Per_Tazminat6)+"
      "TOTAL(Per_Tazminat7)+TOTAL(Per_Tazminat8)+TOTAL(Per_Tazminat9)+TOTAL(Per_Tazminat10)+TOTAL(Per_DilTazminati)+"
      "TOTAL(Per_MakamTazminati)+TOTAL(Per_EkOdemeTutari), TOTAL(Per_AileYardimi)+TOTAL(Per_CocukYardimi)+"
      "TOTAL(Per_LojmanTazminati)+TOTAL(Per_TayinBedeli)+TOTAL(Per_Tazminat6)+TOTAL(Per_SendikaYardimi), "
      "TOTAL(Per_GelirVergisi), TOTAL(Per_VergiIadesi), TOTAL(Per_DamgaVergisi), TOTAL(Per_DamgaVergisiMatrahi), "
      "TOTAL(Per_BireyselEmeklilikKesintisi), TOTAL(Per_Nafaka), TOTAL(Per_Icra), TOTAL(Per_SendikaAidati), "
      "TOTAL(Per_YaslilikPrimiDevlet)+TOTAL(Per_EmekliKesenekDevlet)+TOTAL(Per_GirisArtisi), "
      "TOTAL(Per_SaglikPrimiDevlet), TOTAL(Per_KisaVadeliDevlet), "
      "TOTAL(Per_YaslilikPrimiKisi)+TOTAL(Per_EmekliKesenekPersonel)+TOTAL(Per_GirisArtisi), "
      "TOTAL(Per_SaglikPrimiKisi), TOTAL(Per_TazminatDevlet), TOTAL(Per_TazminatPersonel), TOTAL(Per_LojmanKesintisi), "
      "TOTAL(Per_Ikraz), TOTAL(Per_Ilksan)+TOTAL(Per_IlksanIkraz), TOTAL(Per_Kefalet), TOTAL(Per_DisiplinCezasi), "
      "TOTAL(Per_AskerlikBorcu) FROM %s WHERE Per_Ay = ? AND Per_Sira_No IN "
      "(SELECT lngKod FROM temp.Ham WHERE (Per_Ucretli = 2 OR Per_Ucretli = 3))";
  // Takes two names in this order: the amount column, then the table.
  const char* bes = "SELECT k.Per_BES_Sirketi, TOTAL(h.%s) FROM %s h JOIN temp.Ham k ON k.lngKod = h.Per_Sira_No "
                    "WHERE h.Per_Ay = ? AND (k.Per_Ucretli = 2 OR k.Per_Ucretli = 3) GROUP BY k.Per_BES_Sirketi";
  const char* sendika = "SELECT k.Per_Sendika_Adi, TOTAL(h.Per_SendikaAidati) FROM %s h JOIN temp.Ham k ON "
                        "k.lngKod = h.Per_Sira_No WHERE h.Per_Ay = ? AND (k.Per_Ucretli = 2 OR k.Per_Ucretli = 3) "
                        "GROUP BY k.Per_Sendika_Adi";
  // Must hold the longest query with its table name filled in; snprintf cuts off what does not
  // fit.
  char sql[4096];
  double toplam = 0;
  // Three queries for one table and month: the totals, the pension breakdown and the union
  // breakdown. They can share the buffer because topla() has finished with each statement before
  // the next is written.
  auto maasTuru = [&](const char* tablo, int ay) {
    std::snprintf(sql, sizeof sql, maas, tablo);
    toplam += topla(db, sql, {ay});
    std::snprintf(sql, sizeof sql, bes, "Per_BireyselEmeklilikKesintisi", tablo);
    toplam += topla(db, sql, {ay});
    std::snprintf(sql, sizeof sql, sendika, tablo);
    toplam += topla(db, sql, {ay});
  };
  maasTuru("Personel_Aylik_Hesap", kAy);
  maasTuru("Personel_Kistel", kAy);
  maasTuru("Personel_Aylik_Hesap", 13);
  maasTuru("Personel_Aylik_Hesap", 14);
  // The four calls above make 12 queries; the extra lessons add two, these totals and a pension
  // breakdown, 14 in all.
  toplam += topla(db,
                  "SELECT TOTAL(TahakkukToplami), TOTAL(KesintiToplami), TOTAL(NetTutar), TOTAL(UcretToplami_DYK), "
                  "TOTAL(GelirVergisi), TOTAL(AsgariGecimIndirimi), TOTAL(DamgaVergisi), TOTAL(DamgaVergisiMatrahi), "
                  "TOTAL(BireyselEmeklilikKesintisi), TOTAL(NafakaKesintisi), TOTAL(IcraKesintisi), "
                  "TOTAL(SGK_YaslilikPrimiDevlet), TOTAL(SGK_SaglikPrimiDevlet), TOTAL(SGK_KisaVadeliDevlet), "
                  "TOTAL(SGK_YaslilikPrimiKisi), TOTAL(SGK_SaglikPrimiKisi), TOTAL(SGK_IssizlikDevlet), "
                  "TOTAL(SGK_IssizlikKisi) FROM Ekders_Hesaplari WHERE Per_Ay = ? AND Per_Sira_No IN "
                  "(SELECT lngKod FROM temp.Ham WHERE (Per_Ucretli = 2 OR Per_Ucretli = 3))",
                  {kAy});
  std::snprintf(sql, sizeof sql, bes, "BireyselEmeklilikKesintisi", "Ekders_Hesaplari");
  toplam += topla(db, sql, {kAy});
  sqlite3_exec(db, "DROP TABLE IF EXISTS temp.Ham", nullptr, nullptr, nullptr);
  benchmark::DoNotOptimize(toplam);
}

void BM_HarcamaTalimati(benchmark::State& state) {
  // Called ahead of the loop so that the filling of the database stays out of the measured time.
  ortam();
  for (auto _ : state) benchmark::DoNotOptimize(talimatHazirla().satir);
  state.SetItemsProcessed(state.iterations() * kKisiler);
}

void BM_HamToplamlar(benchmark::State& state) {
  ortam();
  for (auto _ : state) hamHesap();
  state.SetItemsProcessed(state.iterations() * kKisiler);
}

// One pass each, as a run is long; the figures to compare come from the repeated runs in
// oranlariYaz().
BENCHMARK(BM_HarcamaTalimati)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_HamToplamlar)->Unit(benchmark::kMillisecond)->Iterations(1);

using Sure = mvx::bench::EnIyiSure;

void oranlariYaz() {
  // Best of 3, the two ways taking turns so that a busy moment of a shared machine falls on both.
  Sure hesap, ham;
  Adimlar enIyi;
  // Starts at the largest double so that the first run always replaces it. Each stage keeps its
  // own minimum, so the three may come from different runs and need not add up to the best whole
  // run.
  enIyi.yukleme = enIyi.hesap = enIyi.baski = std::numeric_limits<double>::max();
  for (int i = 0; i < 3; ++i) {
    Adimlar a;
    hesap.olc([&] { a = talimatHazirla(); });
    enIyi.yukleme = std::min(enIyi.yukleme, a.yukleme);
    enIyi.hesap = std::min(enIyi.hesap, a.hesap);
    enIyi.baski = std::min(enIyi.baski, a.baski);
    enIyi.satir = a.satir;
    ham.olc(hamHesap);
  }
  std::printf("\n%d persons, salary + partial month + 2 difference periods + extra lessons, %d print lines;\n"
              "best of 3 (goal: calculation <= 2x raw sums)\n",
              kKisiler, enIyi.satir);
  std::printf("                                  wall ms\n");
  std::printf("  form load (lists, layouts, persons) %7.0f\n", enIyi.yukleme);
  std::printf("  HESAPLA (sums, breakdowns, lines)   %7.0f\n", enIyi.hesap);
  std::printf("  BILGI_HAZIRLA                       %7.1f\n", enIyi.baski);
  std::printf("  raw SQLite sums (same queries)      %7.0f\n", ham.duvar);
  std::printf("  HESAPLA / raw                       %7.2f\n", enIyi.hesap / ham.duvar);
  // Only the calculation is held to the goal: 90 ms against 50 ms raw gives 1.80, within 2. The
  // ratio printed after it also counts the form load and the print grid, and has no goal.
  mvx::bench::hedef(QStringLiteral("spending order calculation (HESAPLA)"), enIyi.hesap / ham.duvar, 2);
  std::printf("  load + HESAPLA + print grid / raw   %7.2f  (cpu %.2f)\n", hesap.duvar / ham.duvar,
              hesap.islemci / ham.islemci);
}

}  // namespace

int main(int argc, char** argv) { return mvx::bench::runBenchmarks(argc, argv, oranlariYaz); }
