// The search of an identity number over the payroll databases of 100 institutions and 20 years
// (2 000 databases, 2007 to 2026, each with 100 persons in twelve months), as the insured-staff
// and personnel registry screens run it; against a raw open of each database with the SQLite C API
// and the same query. The databases hold only the columns the search reads (a copy of the full
// payroll template per institution and year would take gigabytes). The figures and their ratio
// are printed at the end.
//
// The search matches an identity number stored with blanks around it as well (as every look-up of
// a person by identity number in the program does), so it compares the trimmed column: the index
// of the sample database cannot serve that (the payroll template has none on the column), and a
// plain equality would skip such rows. The raw query is the same statement.

#include "BenchMain.h"
#include "BenchProgramKlasoru.h"
#include "common/durum/Durum.h"
#include "personnel/PersonelArama.h"
#include "platform/db/Database.h"
#include "platform/db/UnitOfWork.h"

#include <QDir>
#include <QFile>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
#include "support/TestDonemi.h"

namespace {

using mvx::db::Database;

const int kKurumlar = mvx::bench::boyut(100, 3);
constexpr int kIlkYil = 2007;
constexpr int kSonYil = 2026;
const int kKisiler = mvx::bench::boyut(100, 30);
const QString kAranan = QStringLiteral("10000000146");

struct Ortam : mvx::bench::ProgramKlasoru {
  QStringList yollar;  // every database the search visits
  Ortam() {
    donem = donemAc(1, {.kurumAdi = QStringLiteral("KURUM 1"), .calismaTarihi = QDate(2026, 1, 31)});
    // One small database, copied into every institution and year.
    const QString ornek = klasor.filePath(QStringLiteral("ornek.db"));
    {
      sqlite3* db = nullptr;
      sqlite3_open(ornek.toUtf8().constData(), &db);
      QByteArray sql =
          "CREATE TABLE Personel_Genel (Per_Sira_No INTEGER, Per_Ay INTEGER, Per_Ad TEXT, Per_Soyad TEXT, "
          "Per_TcKimlikNo TEXT); CREATE INDEX Per_TcKimlikNo ON Personel_Genel (Per_TcKimlikNo); BEGIN;";
      for (int no = 1; no <= kKisiler; ++no)
        for (int ay = 1; ay <= 12; ++ay)
          sql += QStringLiteral("INSERT INTO Personel_Genel VALUES (%1, %2, 'AD %1', 'SOYAD %1', '%3');")
                     .arg(no)
                     .arg(ay)
                     .arg(no == 7 ? kAranan : QString::number(20000000000LL + no))
                     .toUtf8();
      sql += "COMMIT;";
      sqlite3_exec(db, sql.constData(), nullptr, nullptr, nullptr);
      sqlite3_close(db);
    }
    mvx::db::UnitOfWork is(donem.SabitDb);
    for (int k = 1; k <= kKurumlar; ++k) {
      donem.SabitDb.execute(QStringLiteral("INSERT INTO Okullar (OkulNo, OkulAdi, GorevGrubu) VALUES (?, ?, 1)"),
                            {k, QStringLiteral("KURUM %1").arg(k)});
      for (int yil = kIlkYil; yil <= kSonYil; ++yil) {
        if (k == 1 && yil == kSonYil) continue;  // the working database is not searched
        const QString klasorYolu = programYolu() + QStringLiteral("/%1/%2").arg(k).arg(yil);
        QDir().mkpath(klasorYolu);
        QFile::copy(ornek, klasorYolu + QStringLiteral("/BORDRO.MDB"));
        yollar << klasorYolu + QStringLiteral("/BORDRO.MDB");
      }
    }
    is.commit();
    mvx::test::testDonemi() = donem;
  }
};

Ortam& ortam() {
  static Ortam o;
  return o;
}

qsizetype bulunan = 0;
qint64 hamBulunan = 0;

void aramaYap() {
  const Personel::AramaSonucu r = Personel::TcKimlikNoAra(ortam().donem, kAranan);
  bulunan = r.satirlar.size();
  benchmark::DoNotOptimize(r.satirlar.size());
}

// The raw cost: each database opened read-only, the search's query run on it, closed.
void hamAramaYap() {
  qint64 satir = 0;
  const QByteArray tc = kAranan.toUtf8();
  for (const QString& yol : ortam().yollar) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(yol.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db,
                       "SELECT Per_Sira_No, Per_Ad, Per_Soyad FROM Personel_Genel WHERE TRIM(Per_TcKimlikNo) = ? "
                       "GROUP BY Per_Sira_No, Per_Ad, Per_Soyad ORDER BY Per_Sira_No",
                       -1, &st, nullptr);
    sqlite3_bind_text(st, 1, tc.constData(), int(tc.size()), SQLITE_STATIC);
    while (sqlite3_step(st) == SQLITE_ROW) ++satir;
    sqlite3_finalize(st);
    sqlite3_close(db);
  }
  benchmark::DoNotOptimize(satir);
  hamBulunan = satir;
}

void BM_TcKimlikNoAra(benchmark::State& state) {
  ortam();
  for (auto _ : state) aramaYap();
}
BENCHMARK(BM_TcKimlikNoAra)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_HamAcmaVeSorgu(benchmark::State& state) {
  ortam();
  for (auto _ : state) hamAramaYap();
}
BENCHMARK(BM_HamAcmaVeSorgu)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
  return mvx::bench::runBenchmarks(argc, argv, [] {
    // The best of 3, the two ways taking turns so that a busy moment of a shared machine falls on
    // both (the runs above were the first touch of every file).
    mvx::bench::EnIyiSure arama, ham;
    for (int i = 0; i < 3; ++i) {
      arama.olc(aramaYap);
      ham.olc(hamAramaYap);
    }
    std::printf("\nArama (%d veritabanı, %lld satır bulundu, ham %lld): %.1f ms, ham açma ve sorgu %.1f ms, oran %.2f "
                "(hedef <= 1.5)\n",
                int(ortam().yollar.size()), static_cast<long long>(bulunan), static_cast<long long>(hamBulunan),
                arama.duvar, ham.duvar, arama.duvar / ham.duvar);
    mvx::bench::hedef(QStringLiteral("person search over the databases"), arama.duvar / ham.duvar, 1.5);
    std::printf("  işlemci: %.1f ms, ham %.1f ms, oran %.2f\n", arama.islemci, ham.islemci, arama.islemci / ham.islemci);
  });
}
