// The side payments: the overtime "Hesapla" over 2 000 persons of kind 7 (brackets, the cumulative
// base and the other results of the month read once for the run, one unit of work per person) against
// the raw cost, with the SQLite C API, of reading the same inputs and writing the same rows in one
// transaction, and against those writes one statement at a time without a transaction (measured
// on a part, counted for all; the goal is on the disk syncs, bench/BenchSenkron.h); the education allowance over 2 000 persons against its raw writes;
// the SGK file of 10 000 rows against one buffered write of the same bytes made as durable as the
// program makes every file (written beside it, synced to the disk, renamed into place; the goal is
// on this one, the sync alone costs several buffered writes), against the plain buffered write
// (the goal's earlier figure, printed too) and against the same bytes through the program's own
// atomic writer. The figures are printed at the end.

#include "BenchMain.h"
#include "BenchSenkron.h"
#include "BenchProgramKlasoru.h"
#include "common/durum/Durum.h"
#include "payments/EgitimOdenegi.h"
#include "payments/FazlaMesai.h"
#include "payments/OdemeOrtak.h"
#include "payments/SgkBildirge.h"
#include "platform/db/UnitOfWork.h"
#include "platform/io/FileSystem.h"

#include <QFile>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
#include <unistd.h>
#include "support/TestDonemi.h"

namespace {

using mvx::db::Database;
using namespace Odeme;

const int kKisiler = mvx::bench::boyut(2'000, 30);
const int kSigortali = mvx::bench::boyut(10'000, 30);
constexpr int kAy = 3;
const int kTeker = mvx::bench::boyut(200, 5);

Para P(const char* t) { return *Para::fromCText(QString::fromLatin1(t)); }

struct Ortam : mvx::bench::ProgramKlasoru {
  Ortam() {
    donem = donemAc(kAy, {.kurumAdi = QStringLiteral("ÖRNEK ANADOLU LİSESİ"), .calismaTarihi = QDate(2026, kAy, 31)});
    const Database& db = donem.BordroDb;
    mvx::db::UnitOfWork is(db);
    db.execute(QStringLiteral("UPDATE Sabit_Bilgiler SET Sb_SGKYaslilikPrimiDevlet = 11, Sb_SGKSaglikPrimiDevlet = 7.5, "
                              "Sb_SGKKisaVadeliDevlet = 2, Sb_SGKYaslilikPrimiKisi = 9, Sb_SGKSaglikPrimiKisi = 5, "
                              "Sb_SSK_Isyeri_Sicil_No = '28511010112345601234567' WHERE Sb_Ay = ?"),
               {kAy});
    db.execute(QStringLiteral("DELETE FROM Sabit_Gelir_Vergisi_Dilimleri WHERE Sb_Ay = ?"), {kAy});
    db.execute(QStringLiteral("INSERT INTO Sabit_Gelir_Vergisi_Dilimleri (Sb_Ay, Sb_Key, Sb_Bitis, Sb_Yuzde) VALUES "
                              "(?, 1, 158000, 15), (?, 2, 330000, 20), (?, 3, 0, 27)"),
               {kAy, kAy, kAy});
    for (int n = 1; n <= kKisiler * 2; ++n)
      db.execute(QStringLiteral("INSERT INTO Personel_Genel (Per_Sira_No, Per_Ay, Per_Ad, Per_Soyad, Per_Ucretli, "
                                "Per_TcKimlikNo, Per_Gorev) VALUES (?, ?, ?, ?, ?, ?, 'Memur')"),
                 {n, kAy, QStringLiteral("AD%1").arg(n), QStringLiteral("SOYADIOĞLU%1").arg(n), n <= kKisiler ? 7 : 10,
                  QString::number(10000000000LL + n)});
    is.commit();
    mvx::test::testDonemi() = donem;
    sabitler = FazlaMesaiSabitOku(donem);
    fazla = FazlaMesaiPersonelYukle(donem);
    for (auto& s : fazla) {
      s.saatUcreti = P("100");
      s.saat = 10;
    }
    egitim = PersonelYukle(donem, 10);
    for (int i = 1; i <= kSigortali; ++i)
      sigortalilar << SgkSigortali{i, QString::number(10000000000LL + i), QStringLiteral("ŞÜKRÜ%1").arg(i),
                                   QStringLiteral("ÖZTÜRK%1").arg(i), i % 3 ? QString() : QStringLiteral("YILDIZ"),
                                   P("1234.56")};
  }
  FazlaMesaiSabitleri sabitler;
  QList<FazlaMesaiSatiri> fazla;
  QList<EgitimOdenegiSatiri> egitim;
  QList<SgkSigortali> sigortalilar;
};

Ortam& ortam() {
  static Ortam o;
  return o;
}

int fazlaMesai() {
  auto satirlar = ortam().fazla;
  return int(FazlaMesaileriHesapla(ortam().donem, satirlar, ortam().sabitler,
                                   Hesaplama::YazilanDamgaOrani(ortam().donem, P("7.59"), kFazlaMesaiIsi), true)
                 .size());
}
int egitimOdenegi() {
  auto satirlar = ortam().egitim;
  return int(OdenekleriHesapla(ortam().donem, satirlar, SgkOranlariniOku(ortam().donem), {P("1000"), P("7.59"), true}, true)
                 .size());
}

void exec(sqlite3* db, const char* sql) { sqlite3_exec(db, sql, nullptr, nullptr, nullptr); }
qint64 oku(sqlite3* db, const char* sql, int ay = kAy) {
  sqlite3_stmt* s = nullptr;
  sqlite3_prepare_v2(db, sql, -1, &s, nullptr);
  sqlite3_bind_int(s, 1, ay);
  qint64 okunan = 0;
  while (sqlite3_step(s) == SQLITE_ROW)
    for (int i = 0; i < sqlite3_column_count(s); ++i)
      okunan += sqlite3_column_type(s, i) == SQLITE_TEXT ? sqlite3_column_bytes(s, i) : qint64(sqlite3_column_double(s, i));
  sqlite3_finalize(s);
  return okunan;
}

// The stored rows of `tablo` (after a run), kept to be written again.
struct Satirlar {
  std::vector<std::vector<sqlite3_value*>> satirlar;
  QByteArray ekle;
};
Satirlar satirlariAl(const char* tablo) {
  Satirlar r;
  sqlite3* db = ortam().donem.BordroDb.handle();
  sqlite3_stmt* st = nullptr;
  sqlite3_prepare_v2(db, QByteArray("SELECT * FROM ").append(tablo).constData(), -1, &st, nullptr);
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
  r.ekle = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
               .arg(QString::fromLatin1(tablo), sutunlar.join(u','), yerler.join(u','))
               .toUtf8();
  return r;
}
void ekle(sqlite3* db, const Satirlar& r, size_t son) {
  sqlite3_stmt* st = nullptr;
  sqlite3_prepare_v2(db, r.ekle.constData(), -1, &st, nullptr);
  for (size_t n = 0; n < son && n < r.satirlar.size(); ++n) {
    for (size_t i = 0; i < r.satirlar[n].size(); ++i) sqlite3_bind_value(st, int(i + 1), r.satirlar[n][i]);
    sqlite3_step(st);
    sqlite3_reset(st);
  }
  sqlite3_finalize(st);
}

// The raw cost of the overtime: the persons, constants and brackets read, each person's stored
// results of the month read once, the rows deleted and written in one transaction.
qint64 hamFazlaMesai(const Satirlar& r) {
  sqlite3* db = ortam().donem.BordroDb.handle();
  exec(db, "BEGIN");
  qint64 okunan = oku(db, "SELECT * FROM Personel_Genel WHERE Per_Ay = ? AND Per_Ucretli = 7");
  okunan += oku(db, "SELECT * FROM Sabit_Bilgiler WHERE Sb_Ay = ?");
  okunan += oku(db, "SELECT * FROM Sabit_Gelir_Vergisi_Dilimleri WHERE Sb_Ay = ?");
  okunan += oku(db, "SELECT * FROM Personel_Aylik_Hesap WHERE Per_Ay <= ?");
  okunan += oku(db, "SELECT * FROM Personel_FazlaMesai WHERE Per_Ay <= ?");
  exec(db, "DELETE FROM Personel_FazlaMesai");
  ekle(db, r, r.satirlar.size());
  exec(db, "COMMIT");
  return okunan;
}
qint64 hamEgitim(const Satirlar& r) {
  sqlite3* db = ortam().donem.BordroDb.handle();
  exec(db, "BEGIN");
  qint64 okunan = oku(db, "SELECT * FROM Personel_Genel WHERE Per_Ay = ? AND Per_Ucretli = 10");
  exec(db, "DELETE FROM Personel_Egitim_Odenegi");
  ekle(db, r, r.satirlar.size());
  exec(db, "COMMIT");
  return okunan;
}
void tekTek(const Satirlar& r, const char* sil) {
  sqlite3* db = ortam().donem.BordroDb.handle();
  exec(db, sil);
  ekle(db, r, kTeker);
}

QString dosya(const char* ad) { return ortam().programYolu() + QLatin1Char('/') + QString::fromLatin1(ad); }
qsizetype sgkDosyasi() {
  const QByteArray b = SgkXmlIcerigi(ortam().donem, SgkIsyeriOku(ortam().donem), {QStringLiteral("01"), QStringLiteral("05510")},
                                     ortam().sigortalilar);
  mvx::io::writeFileAtomically(dosya("SGK.XML"), b);
  return b.size();
}

// One buffered write of `b`; `kalici`: as durable as the program writes a file, whole or not at
// all and on the disk: written beside it, flushed to the disk, then put in its place.
void hamYaz(const QByteArray& b, bool kalici) {
  const QString yol = dosya("HAM.XML");
  QFile f(kalici ? yol + QStringLiteral(".yeni") : yol);
  if (!f.open(QIODevice::WriteOnly)) return;
  f.write(b);
  if (!kalici) return;
  f.flush();
  ::fdatasync(f.handle());
  f.close();
  std::rename(QFile::encodeName(f.fileName()).constData(), QFile::encodeName(yol).constData());
}

void BM_FazlaMesai(benchmark::State& state) {
  ortam();
  for (auto _ : state) benchmark::DoNotOptimize(fazlaMesai());
  state.SetItemsProcessed(state.iterations() * kKisiler);
}
void BM_EgitimOdenegi(benchmark::State& state) {
  ortam();
  for (auto _ : state) benchmark::DoNotOptimize(egitimOdenegi());
  state.SetItemsProcessed(state.iterations() * kKisiler);
}
void BM_SgkDosyasi(benchmark::State& state) {
  ortam();
  for (auto _ : state) benchmark::DoNotOptimize(sgkDosyasi());
  state.SetItemsProcessed(state.iterations() * kSigortali);
}
BENCHMARK(BM_FazlaMesai)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_EgitimOdenegi)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_SgkDosyasi)->Unit(benchmark::kMillisecond)->Iterations(1);

using Sure = mvx::bench::EnIyiSure;

void oranlariYaz() {
  fazlaMesai();
  egitimOdenegi();
  const Satirlar fm = satirlariAl("Personel_FazlaMesai");
  const Satirlar eo = satirlariAl("Personel_Egitim_Odenegi");
  const QByteArray bayt = SgkXmlIcerigi(ortam().donem, SgkIsyeriOku(ortam().donem), {}, ortam().sigortalilar);
  Sure run, raw, teker, eRun, eRaw, eTeker, xml, yaz, kalici, atomik;
  const qint64 senkronBiz = mvx::bench::senkronSay([] { fazlaMesai(); });
  const qint64 senkronTeker = mvx::bench::senkronSay([&] { tekTek(fm, "DELETE FROM Personel_FazlaMesai"); });
  for (int i = 0; i < 3; ++i) {
    run.olc([] { benchmark::DoNotOptimize(fazlaMesai()); });
    raw.olc([&] { benchmark::DoNotOptimize(hamFazlaMesai(fm)); });
    teker.olc([&] { tekTek(fm, "DELETE FROM Personel_FazlaMesai"); });
    eRun.olc([] { benchmark::DoNotOptimize(egitimOdenegi()); });
    eRaw.olc([&] { benchmark::DoNotOptimize(hamEgitim(eo)); });
    eTeker.olc([&] { tekTek(eo, "DELETE FROM Personel_Egitim_Odenegi"); });
    xml.olc([] { benchmark::DoNotOptimize(sgkDosyasi()); });
    yaz.olc([&] { hamYaz(bayt, false); });
    kalici.olc([&] { hamYaz(bayt, true); });
    atomik.olc([&] { mvx::io::writeFileAtomically(dosya("HAM.XML"), bayt); });
  }
  const double tekTekTumu = teker.duvar * double(fm.satirlar.size()) / kTeker;
  std::printf("\n%zu overtime rows, %zu education rows, %d SGK rows (%lld bytes); best of 3 (goals: overtime <= 2x raw and "
              ">= 100x fewer disk syncs than one statement at a time; education <= 2x its raw writes; SGK file <= 2x one buffered "
              "write made as durable)\n",
              fm.satirlar.size(), eo.satirlar.size(), kSigortali, qlonglong(bayt.size()));
  std::printf("                                         wall ms    cpu ms\n");
  std::printf("  overtime Hesapla                    %10.0f %9.0f\n", run.duvar, run.islemci);
  std::printf("  raw SQLite, one transaction         %10.0f %9.0f\n", raw.duvar, raw.islemci);
  std::printf("  overtime / raw                      %10.2f %9.2f\n", run.duvar / raw.duvar, run.islemci / raw.islemci);
  std::printf("  one statement at a time (counted)   %10.0f\n", tekTekTumu);
  std::printf("  that / overtime                     %10.1f\n", tekTekTumu / run.duvar);
  std::printf("  that / raw, one transaction         %10.1f\n", tekTekTumu / raw.duvar);
  mvx::bench::senkronHedefi(QStringLiteral("overtime one statement at a time, times the disk syncs"), senkronBiz,
                            senkronTeker, kTeker, double(fm.satirlar.size()));
  std::printf("  education allowance                 %10.0f %9.0f\n", eRun.duvar, eRun.islemci);
  std::printf("  its raw writes                      %10.0f %9.0f\n", eRaw.duvar, eRaw.islemci);
  std::printf("  education / raw                     %10.2f %9.2f\n", eRun.duvar / eRaw.duvar, eRun.islemci / eRaw.islemci);
  std::printf("  SGK file                            %10.1f %9.1f\n", xml.duvar, xml.islemci);
  std::printf("  one buffered write                  %10.1f %9.1f\n", yaz.duvar, yaz.islemci);
  std::printf("  SGK file / write (the earlier goal)  %9.2f\n", xml.duvar / yaz.duvar);
  std::printf("  that write synced and put in place  %10.1f %9.1f\n", kalici.duvar, kalici.islemci);
  std::printf("  SGK file / durable write            %10.2f\n", xml.duvar / kalici.duvar);
  std::printf("  the same bytes written atomically   %10.1f %9.1f\n", atomik.duvar, atomik.islemci);
  std::printf("  SGK file / atomic write             %10.2f\n", xml.duvar / atomik.duvar);
  using mvx::bench::hedef;
  hedef(QStringLiteral("overtime"), run.duvar / raw.duvar, 2);
  hedef(QStringLiteral("education allowance"), eRun.duvar / eRaw.duvar, 2);
  hedef(QStringLiteral("SGK file / one buffered write made durable"), xml.duvar / kalici.duvar, 2);
}

}  // namespace

int main(int argc, char** argv) {
  mvx::bench::SenkronSayaci senkron;  // before any database opens
  return mvx::bench::runBenchmarks(argc, argv, oranlariYaz);
}
