// The promotion run of 10 000 persons, each with one "H" promotion paid for five months (January
// to May): the coefficients refreshed, the month checked, every person's rows computed and written
// with the marks, one unit of work with a savepoint per person; against the raw cost, with the
// SQLite C API, of reading the same plan, personnel, coefficient and allowance rows and inserting
// the same result rows in one transaction, and against those inserts one statement at a time
// without a transaction (measured on a part, counted for all; the goal is on the disk syncs,
// bench/BenchSenkron.h). Also the promotion list over 100
// institutions of 100 promoted persons, against the single-institution list of one such
// institution a hundred times plus opening each database with the C API. The figures are printed
// at the end.

#include "BenchMain.h"
#include "BenchSenkron.h"
#include "BenchProgramKlasoru.h"
#include "common/Donem.h"
#include "common/durum/Durum.h"
#include "common/ListeIlerleme.h"
#include "platform/db/Database.h"
#include "platform/db/UnitOfWork.h"
#include "platform/report/Report.h"
#include "promotions/TerfiHesabi.h"
#include "promotions/TerfiListesi.h"

#include <QElapsedTimer>
#include <QFile>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
#include <vector>
#include "support/TestDonemi.h"

namespace {

using mvx::db::Database;

const int kKisiler = mvx::bench::boyut(10'000, 30);
const int kKurumlar = mvx::bench::boyut(100, 3);
const int kKurumKisileri = mvx::bench::boyut(100, 10);
constexpr int kAy = 5;
const int kTeker = mvx::bench::boyut(500, 5);  // rows inserted one statement at a time, counted for all

// `kisiler` teachers of the month at 5/3 with 10 years, each with an "H" promotion on 10 January
// to 4/3 and 11 years (marked promoted, for the list).
void kisileriYaz(const Database& db, int kisiler) {
  mvx::db::UnitOfWork is(db);
  for (int n = 1; n <= kisiler; ++n) {
    db.execute(QStringLiteral("INSERT INTO Personel_Genel (Per_Sira_No, Per_Ay, Per_Ad, Per_Soyad, Per_Gorev, "
                              "Per_Ucretli, Per_Derece, Per_Kademe, Per_Muktesep_Derece, Per_Muktesep_Kademe, "
                              "Per_KidemYili, Per_TcKimlikNo, Per_Saymanlik_Personel_Karti, Per_TerfiOldu) "
                              "VALUES (?, ?, ?, ?, 'Öğretmen', 0, 5, 3, 5, 3, 10, ?, ?, 1)"),
               {n, kAy, QStringLiteral("AD%1").arg(n), QStringLiteral("SOYADIOĞLU%1").arg(n),
                QString::number(10000000000LL + n), QString::number(5000 + n)});
    db.execute(QStringLiteral("INSERT INTO Personel_Terfi_Bilgileri (Per_Sira_No, Per_Ad_Soyad, Per_Terfi_Kodu, "
                              "Per_Terfi_Tar_Fiili, Per_Terfi_Tar_Emekli, Per_Terfi_Tar_Kidem, Per_YDerece, "
                              "Per_YKademe, Per_YEmekli_Derece, Per_YEmekli_Kademe, Per_YKidemYili) "
                              "VALUES (?, ?, 'H', '10.01.2026', '10.01.2026', '10.01.2026', 4, 3, 4, 3, 11)"),
               {n, QStringLiteral("AD%1 SOYADIOĞLU%1").arg(n)});
  }
  is.commit();
}

struct Ortam : mvx::bench::ProgramKlasoru {
  Ortam() {
    donem = donemAc(kAy, {.kurumAdi = QStringLiteral("ÖRNEK ANADOLU LİSESİ"), .calismaTarihi = QDate(2026, kAy, 31)});
    kisileriYaz(donem.BordroDb, kKisiler);
    const Database& s = donem.SabitDb;
    s.execute(QStringLiteral("INSERT INTO Okullar (OkulNo, OkulAdi, GorevGrubu) VALUES (1, 'ÖRNEK ANADOLU LİSESİ', 1)"));
    for (int k = 2; k <= kKurumlar + 1; ++k) {
      s.execute(QStringLiteral("INSERT INTO Okullar (OkulNo, OkulAdi, GorevGrubu) VALUES (?, ?, 1)"),
                {k, QStringLiteral("OKUL %1").arg(k, 3, 10, QLatin1Char('0'))});
      Database db = Database::open(QStringLiteral("Kurum"), bordroKopyasi(k));
      kisileriYaz(db, kKurumKisileri);
      Database::close(QStringLiteral("Kurum"));
    }
    mvx::test::testDonemi() = donem;
    for (int n = 1; n <= kKisiler; ++n) istek.kisiler << Terfi::HesapKisisi{n, QStringLiteral("AD%1").arg(n)};
  }
  Terfi::HesapIstegi istek;
};

Ortam& ortam() {
  static Ortam o;
  return o;
}

// ---- the run ----------------------------------------------------------------------------------

Terfi::HesapRaporu calistir() {
  mvx::liste::KayitliIlerleme ilerleme;
  return Terfi::CmdHesaplat(ortam().donem, ortam().istek, ilerleme);
}

// The result rows of a run, as stored, to be inserted again.
struct Satirlar {
  std::vector<std::vector<sqlite3_value*>> satirlar;
  QByteArray ekle;  // the insert of a whole row
  ~Satirlar() {
    for (auto& s : satirlar)
      for (sqlite3_value* v : s) sqlite3_value_free(v);
  }
};

Satirlar& sonucSatirlari() {
  static Satirlar s = [] {
    Satirlar r;
    sqlite3* db = ortam().donem.BordroDb.handle();
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, "SELECT * FROM Personel_Terfii WHERE Per_Ay = 5", -1, &st, nullptr);
    QStringList sutunlar, yerler;
    for (int i = 0; i < sqlite3_column_count(st); ++i) {
      sutunlar << QString::fromUtf8(sqlite3_column_name(st, i));
      yerler << QStringLiteral("?");
    }
    while (sqlite3_step(st) == SQLITE_ROW) {
      std::vector<sqlite3_value*> satir;
      for (int i = 0; i < sqlite3_column_count(st); ++i) satir.push_back(sqlite3_value_dup(sqlite3_column_value(st, i)));
      r.satirlar.push_back(std::move(satir));
    }
    sqlite3_finalize(st);
    r.ekle = QStringLiteral("INSERT INTO Personel_Terfii (%1) VALUES (%2)").arg(sutunlar.join(u','), yerler.join(u',')).toUtf8();
    return r;
  }();
  return s;
}

qint64 oku(sqlite3* db, const char* sql) {
  sqlite3_stmt* s = nullptr;
  sqlite3_prepare_v2(db, sql, -1, &s, nullptr);
  qint64 okunan = 0;
  while (sqlite3_step(s) == SQLITE_ROW)
    for (int i = 0; i < sqlite3_column_count(s); ++i)
      okunan += sqlite3_column_type(s, i) == SQLITE_TEXT ? sqlite3_column_bytes(s, i) : qint64(sqlite3_column_double(s, i));
  sqlite3_finalize(s);
  return okunan;
}

void exec(sqlite3* db, const char* sql) { sqlite3_exec(db, sql, nullptr, nullptr, nullptr); }

// Inserts rows ilk..son-1 of the stored result, in the caller's transaction or one at a time.
void satirlariEkle(sqlite3* db, size_t ilk, size_t son) {
  const Satirlar& r = sonucSatirlari();
  sqlite3_stmt* st = nullptr;
  sqlite3_prepare_v2(db, r.ekle.constData(), -1, &st, nullptr);
  for (size_t n = ilk; n < son && n < r.satirlar.size(); ++n) {
    const auto& satir = r.satirlar[n];
    for (size_t i = 0; i < satir.size(); ++i) sqlite3_bind_value(st, int(i + 1), satir[i]);
    sqlite3_step(st);
    sqlite3_reset(st);
  }
  sqlite3_finalize(st);
}

// The raw cost: the rows the run reads, the result rows deleted and inserted, one transaction.
qint64 ham() {
  sqlite3* db = ortam().donem.BordroDb.handle();
  sqlite3* sabit = ortam().donem.SabitDb.handle();
  exec(db, "BEGIN");
  qint64 okunan = oku(db, "SELECT * FROM Personel_Terfi_Bilgileri");
  okunan += oku(db, "SELECT * FROM Personel_Genel WHERE Per_Ay = 5");
  okunan += oku(sabit, "SELECT * FROM TerfiKatsayilari");
  okunan += oku(db, "SELECT * FROM Sabit_Tazminat_Isimleri WHERE Sb_Ay = 5");
  okunan += oku(db, "SELECT * FROM Sabit_UnvanTazminat_Bilgileri WHERE Sb_Ay = 5");
  exec(db, "DELETE FROM Personel_Terfii WHERE Per_Ay = 5");
  satirlariEkle(db, 0, sonucSatirlari().satirlar.size());
  exec(db, "COMMIT");
  return okunan;
}

// kTeker of the same inserts, each its own transaction.
void tekTek() {
  sqlite3* db = ortam().donem.BordroDb.handle();
  exec(db, "DELETE FROM Personel_Terfii WHERE Per_Ay = 5");
  satirlariEkle(db, 0, kTeker);
}

// ---- the list over institutions --------------------------------------------------------------

int krmListe() {
  Terfi::KrmTerfiListesi krm;
  krm.KurumYukle(ortam().donem.SabitDb);
  for (int r = 1; r <= krm.kurumlar().maxRows(); ++r)
    if (krm.kurumlar().text(r, Terfi::KrmTerfiListesi::kNo) == u"1")
      krm.kurumlar().setText(r, Terfi::KrmTerfiListesi::kSec, QStringLiteral("0"));
  mvx::liste::KayitliIlerleme ilerleme;
  const Terfi::KrmTerfiListesi::Sonuc s = krm.Yazdir(durum().donem, 1, ilerleme);
  return s.rapor ? s.rapor->document().count() : 0;
}

Donem& tekKurum() {
  static Donem d = [] {
    Donem k = ortam().donem;
    k.KurumNo = 2;
    k.KurumAdi = QStringLiteral("OKUL 002");
    k.BordroDb = Database::open(QStringLiteral("TekKurum"), ortam().bordroYolu(2));
    return k;
  }();
  return d;
}

int tekListe() {
  Terfi::TerfiListesi liste(tekKurum());
  liste.personelYukle();
  liste.secim().sirala(Terfi::TerfiListesi::kSoyadAd);
  mvx::liste::KayitliIlerleme ilerleme;
  std::unique_ptr<rpt::Report> r = liste.calistir(ilerleme);
  return r ? r->document().count() : 0;
}

// The raw opens of the other databases. `semaOku`: each one's schema read as well, as the first
// statement on a connection reads it (the raw way cannot list a database without it); without,
// the files are only opened and closed (the figure this line was judged by before).
int hamAcilislar(bool semaOku = true) {
  int acilan = 0;
  for (int k = 2; k <= kKurumlar + 1; ++k) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(QFile::encodeName(ortam().bordroYolu(k)).constData(), &db, SQLITE_OPEN_READWRITE, nullptr) ==
        SQLITE_OK)
      ++acilan;
    if (semaOku) {
      sqlite3_stmt* st = nullptr;
      if (sqlite3_prepare_v2(db, "SELECT count(*) FROM sqlite_master", -1, &st, nullptr) != SQLITE_OK) --acilan;
      sqlite3_finalize(st);
    }
    sqlite3_close(db);
  }
  return acilan;
}

void BM_TerfiHesabi(benchmark::State& state) {
  ortam();
  for (auto _ : state) benchmark::DoNotOptimize(calistir().hesaplanan);
  state.SetItemsProcessed(state.iterations() * kKisiler);
}

void BM_HamTerfiHesabi(benchmark::State& state) {
  ortam();
  calistir();
  sonucSatirlari();  // the rows of a run, kept before the raw way deletes them
  for (auto _ : state) benchmark::DoNotOptimize(ham());
  state.SetItemsProcessed(state.iterations() * kKisiler);
}

void BM_KrmTerfiListesi(benchmark::State& state) {
  ortam();
  for (auto _ : state) benchmark::DoNotOptimize(krmListe());
}

BENCHMARK(BM_TerfiHesabi)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_HamTerfiHesabi)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_KrmTerfiListesi)->Unit(benchmark::kMillisecond)->Iterations(1);

using Sure = mvx::bench::EnIyiSure;

void oranlariYaz() {
  const Terfi::HesapRaporu rapor = calistir();
  const size_t satir = sonucSatirlari().satirlar.size();  // kept before the raw way deletes them
  benchmark::DoNotOptimize(ham());
  benchmark::DoNotOptimize(krmListe());
  benchmark::DoNotOptimize(tekListe());
  Sure run, raw, teker, krm, tek, acilis, acilisSemasiz;
  int sayfa = 0, tekSayfa = 0;
  const qint64 senkronBiz = mvx::bench::senkronSay([] { benchmark::DoNotOptimize(calistir().hesaplanan); });
  const qint64 senkronTeker = mvx::bench::senkronSay([] { tekTek(); });
  for (int i = 0; i < 3; ++i) {
    run.olc([] { benchmark::DoNotOptimize(calistir().hesaplanan); });
    raw.olc([] { benchmark::DoNotOptimize(ham()); });
    teker.olc([] { tekTek(); });
    krm.olc([&] { sayfa = krmListe(); });
    tek.olc([&] { tekSayfa = tekListe(); });
    acilis.olc([] { benchmark::DoNotOptimize(hamAcilislar()); });
    acilisSemasiz.olc([] { benchmark::DoNotOptimize(hamAcilislar(false)); });
  }
  const double tekTekTumu = teker.duvar * double(satir) / kTeker;
  const double tekToplam = kKurumlar * tek.duvar + acilis.duvar;
  const double tekToplamIslemci = kKurumlar * tek.islemci + acilis.islemci;
  std::printf("\n%d persons calculated (%d promoted, %zu result rows%s); %d institutions of %d persons, %d pages "
              "(one institution alone: %d); best of 3 (goals: run <= 2x raw, >= 100x fewer disk syncs than one "
              "statement at a time; over institutions <= 1.5x the single-institution figures)\n",
              rapor.hesaplanan, rapor.terfiEden, satir, rapor.hatalar.isEmpty() ? "" : ", with failures", kKurumlar,
              kKurumKisileri, sayfa, tekSayfa);
  std::printf("                                         wall ms    cpu ms\n");
  std::printf("  promotion run                       %10.0f %9.0f\n", run.duvar, run.islemci);
  std::printf("  raw SQLite, one transaction         %10.0f %9.0f\n", raw.duvar, raw.islemci);
  std::printf("  run / raw                           %10.2f %9.2f\n", run.duvar / raw.duvar, run.islemci / raw.islemci);
  std::printf("  one statement at a time (counted)   %10.0f\n", tekTekTumu);
  std::printf("  that / run                          %10.1f\n", tekTekTumu / run.duvar);
  std::printf("  that / raw, one transaction         %10.1f\n", tekTekTumu / raw.duvar);
  mvx::bench::senkronHedefi(QStringLiteral("promotion one statement at a time, times the disk syncs"), senkronBiz,
                            senkronTeker, kTeker, double(satir));
  std::printf("  promotion list, 100 institutions    %10.0f %9.0f\n", krm.duvar, krm.islemci);
  std::printf("  one institution's list              %10.1f %9.1f\n", tek.duvar, tek.islemci);
  std::printf("  raw opens, each schema read         %10.1f %9.1f\n", acilis.duvar, acilis.islemci);
  std::printf("  100 x one + raw opens               %10.0f %9.0f\n", tekToplam, tekToplamIslemci);
  std::printf("  over institutions / that            %10.2f %9.2f\n", krm.duvar / tekToplam, krm.islemci / tekToplamIslemci);
  const double eskiToplam = kKurumlar * tek.duvar + acilisSemasiz.duvar;
  std::printf("    against opens that read no schema  %9.2f   (opens %.1f ms: the figure judged before)\n",
              krm.duvar / eskiToplam, acilisSemasiz.duvar);
  using mvx::bench::hedef;
  hedef(QStringLiteral("promotion run"), run.duvar / raw.duvar, 2);
  hedef(QStringLiteral("promotion list over 100 institutions"), krm.duvar / tekToplam, 1.5);
}

}  // namespace

int main(int argc, char** argv) {
  mvx::bench::SenkronSayaci senkron;  // before any database opens
  return mvx::bench::runBenchmarks(argc, argv, oranlariYaz);
}
