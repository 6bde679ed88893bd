// The pension-fund transfer of 10 000 persons and twelve months: every person's contributions
// gathered from the normal-month results of January to December and written into
// Personel_EmekliKesintileri, each person its own unit inside one transaction, as the transfer
// screen runs it. Compared with
//   * the raw SQLite C API reading the same result columns and inserting the same rows (all sixty
//     amounts) in one transaction;
//   * the same writes as the transfer issues them (the person's row added when missing, then its
//     months updated) statement by statement without a transaction. Each such statement waits
//     for the disk, so this path is timed on the first 500 persons and scaled to 10 000; its goal
//     is at least 100x fewer disk syncs (bench/BenchSenkron.h), its time is printed.
// The database is a copy of the real template. The factors are printed at the end.

#include "BenchMain.h"
#include "BenchSenkron.h"
#include "BenchProgramKlasoru.h"
#include "common/Donem.h"
#include "deductions/EmekliKesintileri.h"
#include "platform/db/Database.h"
#include "platform/db/UnitOfWork.h"
#include "common/NumaraKusagi.h"

#include <QElapsedTimer>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <array>
#include <cstdio>
#include <ctime>
#include <limits>
#include <string>
#include <vector>

namespace {

using mvx::db::Database;
namespace ek = EmekliKesintileri;

const int kKisiler = mvx::bench::boyut(10'000, 30);
const int kTekTekKisi = mvx::bench::boyut(500, 5);

struct Ortam : mvx::bench::ProgramKlasoru {
  QList<qint32> kisiler;
  Ortam() {
    donem = donemAc(12, {.sabit = false});

    // Twelve normal months of every person.
    mvx::db::UnitOfWork is(donem.BordroDb);
    for (int n = 1; n <= kKisiler; ++n) {
      kisiler << n;
      for (int m = 1; m <= 12; ++m)
        donem.BordroDb.execute(
            QStringLiteral("INSERT INTO Personel_Aylik_Hesap (Per_Sira_No, Per_Ay, Per_Emekli_Matrah, "
                           "Per_EmekliKesenekDevlet, Per_EmekliKesenekPersonel, Per_GirisArtisi, Per_AskerlikBorcu, "
                           "Per_SilahKesintisi) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
            {n, m, 40000.0 + n % 1000, 8000.0 + m, 6400.0 + m, n % 7 == 0 ? 125.0 : 0.0, n % 11 == 0 ? 350.0 : 0.0,
             0.0});
    }
    is.commit();
  }
  void bosalt() const { donem.BordroDb.execute(QStringLiteral("DELETE FROM Personel_EmekliKesintileri")); }
};

Ortam& ortam() {
  static Ortam o;
  return o;
}

std::array<bool, 12> tumAylar() {
  std::array<bool, 12> a;
  a.fill(true);
  return a;
}

void aktar() {
  const Ortam& o = ortam();
  // The screen's list as loaded (read once: nothing moves the numbers here).
  static const Numaralama::Yukleme yukleme = Numaralama::AyYukle(o.donem.BordroDb, o.donem.Ay);
  const ek::AktarimSonucu s = ek::Aktar(o.donem, yukleme, o.kisiler, ek::Kaynaklar{}, tumAylar());
  if (s.yazilanKisi != kKisiler || !s.hatalar.isEmpty()) std::abort();
}

// ---- raw C API ----------------------------------------------------------------------------------

void kontrol(int rc, sqlite3* db) {
  if (rc != SQLITE_OK && rc != SQLITE_DONE && rc != SQLITE_ROW) {
    std::fprintf(stderr, "sqlite: %s\n", sqlite3_errmsg(db));
    std::abort();
  }
}

std::string ekleme() {
  std::string ad = "INSERT INTO Personel_EmekliKesintileri (Per_Sira_No", deger = "?";
  for (const char* onek : {"Per_Matrah", "Per_Devlet", "Per_Personel", "Per_Askerlik", "Per_Ceza"})
    for (int m = 1; m <= 12; ++m) {
      ad += std::string(", ") + onek + std::to_string(m);
      deger += ", ?";
    }
  return ad + ") VALUES (" + deger + ")";
}

void hamAktar(sqlite3* db) {
  // The results read into the persons' years, then one insert per person.
  std::vector<std::array<double, 60>> yillar(kKisiler + 1);
  kontrol(sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), db);
  sqlite3_stmt* secim = nullptr;
  kontrol(sqlite3_prepare_v2(db,
                             "SELECT Per_Sira_No, Per_Ay, Per_Emekli_Matrah, Per_EmekliKesenekDevlet, "
                             "Per_EmekliKesenekPersonel, Per_GirisArtisi, Per_AskerlikBorcu, Per_SilahKesintisi "
                             "FROM Personel_Aylik_Hesap",
                             -1, &secim, nullptr),
          db);
  while (sqlite3_step(secim) == SQLITE_ROW) {
    const int n = sqlite3_column_int(secim, 0), m = sqlite3_column_int(secim, 1);
    if (n < 1 || n > kKisiler || m < 1 || m > 12) continue;
    const double giris = sqlite3_column_double(secim, 5);
    auto& y = yillar[size_t(n)];
    y[size_t(m - 1)] = sqlite3_column_double(secim, 2);
    y[size_t(12 + m - 1)] = sqlite3_column_double(secim, 3) + giris;
    y[size_t(24 + m - 1)] = sqlite3_column_double(secim, 4) + giris;
    y[size_t(36 + m - 1)] = sqlite3_column_double(secim, 6);
    y[size_t(48 + m - 1)] = sqlite3_column_double(secim, 7);
  }
  sqlite3_finalize(secim);
  sqlite3_stmt* ekle = nullptr;
  const std::string sql = ekleme();
  kontrol(sqlite3_prepare_v2(db, sql.c_str(), -1, &ekle, nullptr), db);
  for (int n = 1; n <= kKisiler; ++n) {
    sqlite3_bind_int(ekle, 1, n);
    for (int i = 0; i < 60; ++i) sqlite3_bind_double(ekle, i + 2, yillar[size_t(n)][size_t(i)]);
    kontrol(sqlite3_step(ekle), db);
    sqlite3_reset(ekle);
  }
  sqlite3_finalize(ekle);
  kontrol(sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr), db);
}

// The transfer's writes one statement at a time, each its own transaction.
void tekTekAktar(const Database& db, int kisi) {
  QString bos = QStringLiteral("INSERT OR IGNORE INTO Personel_EmekliKesintileri (Per_Sira_No");
  QString sifir = QStringLiteral("?");
  QString guncelle = QStringLiteral("UPDATE Personel_EmekliKesintileri SET ");
  for (const QString& onek : ek::Onekler())
    for (int m = 1; m <= 12; ++m) {
      bos += QStringLiteral(", %1%2").arg(onek).arg(m);
      sifir += QStringLiteral(", 0");
      guncelle += QStringLiteral("%1%2 = ?, ").arg(onek).arg(m);
    }
  bos += QStringLiteral(") VALUES (") + sifir + u')';
  guncelle.chop(2);
  guncelle += QStringLiteral(" WHERE Per_Sira_No = ?");
  const ek::Toplayici toplayici(ortam().donem, ek::Kaynaklar{});
  for (int n = 1; n <= kisi; ++n) {
    db.execute(bos, {n});
    mvx::db::Params p;
    for (int a = 0; a < ek::kAlanSayisi; ++a)
      for (int m = 1; m <= 12; ++m) p.add(QVariant::fromValue(toplayici.ay(n, m)[size_t(a)]));
    p.add(n);
    db.execute(guncelle, p);
  }
}

void BM_Aktarim(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    ortam().bosalt();
    state.ResumeTiming();
    aktar();
  }
  state.SetItemsProcessed(state.iterations() * kKisiler);
}

void BM_HamSqlite(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    ortam().bosalt();
    state.ResumeTiming();
    hamAktar(ortam().donem.BordroDb.handle());
  }
  state.SetItemsProcessed(state.iterations() * kKisiler);
}

BENCHMARK(BM_Aktarim)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_HamSqlite)->Unit(benchmark::kMillisecond)->Iterations(3);

// Each run starts from an empty table.
struct Sure : mvx::bench::EnIyiSure {
  template <class F>
  void olc(F&& is) {
    ortam().bosalt();
    EnIyiSure::olc(is);
  }
};

void oranlariYaz() {
  // Best of 5 of the wall and processor time; the paths take turns, so that a busy moment of a
  // shared machine falls on both alike.
  Sure aktarim, ham, tekTek, toplama;
  for (int i = 0; i < 5; ++i) {
    aktarim.olc(aktar);
    toplama.olc([] {
      const ek::Toplayici t(ortam().donem, ek::Kaynaklar{});
      benchmark::DoNotOptimize(t.ay(1, 1));
    });
    ham.olc([] { hamAktar(ortam().donem.BordroDb.handle()); });
  }
  tekTek.olc([] { tekTekAktar(ortam().donem.BordroDb, kTekTekKisi); });
  // Each from an empty table, as timed (rows written again with the same values change no page).
  ortam().bosalt();
  const qint64 senkronBiz = mvx::bench::senkronSay(aktar);
  ortam().bosalt();
  const qint64 senkronTeker = mvx::bench::senkronSay([] { tekTekAktar(ortam().donem.BordroDb, kTekTekKisi); });
  const double olcek = double(kKisiler) / kTekTekKisi;
  std::printf("\n%d persons x 12 months, best of 5 (goals: transfer <= 2x raw, >= 100x fewer syncs than statement by statement)\n",
              kKisiler);
  std::printf("                                  wall ms     cpu ms\n");
  std::printf("  transfer (one transaction)   %10.1f %10.1f\n", aktarim.duvar, aktarim.islemci);
  std::printf("    of which reading results %6.1f %10.1f\n", toplama.duvar, toplama.islemci);
  std::printf("  raw SQLite inserts           %10.1f %10.1f\n", ham.duvar, ham.islemci);
  std::printf("  statement by statement (%d persons) %7.1f, scaled to %d: %.0f\n", kTekTekKisi, tekTek.duvar, kKisiler,
              tekTek.duvar * olcek);
  std::printf("  transfer / raw               %10.2f %10.2f\n", aktarim.duvar / ham.duvar, aktarim.islemci / ham.islemci);
  std::printf("  statement by statement / transfer %5.0f\n", tekTek.duvar * olcek / aktarim.duvar);
  std::printf("  statement by statement / raw      %5.0f\n", tekTek.duvar * olcek / ham.duvar);
  mvx::bench::hedef(QStringLiteral("pension transfer"), aktarim.duvar / ham.duvar, 2);
  mvx::bench::senkronHedefi(QStringLiteral("pension transfer statement by statement, times the disk syncs"), senkronBiz,
                            senkronTeker, kTekTekKisi, kKisiler);
}

}  // namespace

int main(int argc, char** argv) {
  mvx::bench::SenkronSayaci senkron;  // before any database opens
  return mvx::bench::runBenchmarks(argc, argv, oranlariYaz);
}
