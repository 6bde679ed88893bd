// The salary engine on a run of 10 000 persons: the month set-up, then every person through the
// driver with its calculation steps and the run's result writer inside one unit of work, as a run
// does it; against the raw SQLite C API doing the same reads and writes in the same run: per person
// the driver's personnel columns read by key, the inputs the calculation reads (what the person's
// other results of the month took, the cumulative income-tax base, the alimony and garnishment
// files: the same statements, taken from a run of the engine), the old result row deleted and the
// same result row (every column of the writer, values prepared beforehand in C form) inserted, in
// one transaction. The raw path is also timed without the calculation's inputs (the personnel row
// and the result row only, as the engine's frame was measured before its steps were in).
// The databases are copies of the real templates (the 2025 constants of month 3); persons are
// civil servants and contract staff with the results of January and February, some with
// extra lessons in March and garnishment and alimony files. The factors are printed at the end.
// The old way is timed too: the same engine run statement by statement without a transaction
// (every read and every write of the result row its own statement through the general binding,
// each write committed by itself). Each such write waits for the disk, so this path is timed on
// the first 300 persons (best of 3) and scaled to 10 000; its goal is at least 100x the engine's
// disk syncs (bench/BenchSenkron.h), its time is printed.

#include "engine/AySabitleriYukleme.h"
#include "BenchMain.h"
#include "BenchSenkron.h"
#include "BenchProgramKlasoru.h"
#include "common/Donem.h"
#include "engine/AySabitleri.h"
#include "engine/Hesaplama.h"
#include "engine/SonucYazici.h"
#include "platform/db/Database.h"
#include "platform/db/UnitOfWork.h"
#include "common/NumaraKusagi.h"

#include <QElapsedTimer>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>

#include <cstdio>
#include <cstring>
#include <ctime>
#include <limits>
#include <optional>
#include <set>
#include <string>
#include <variant>
#include <vector>

namespace {

using namespace Hesaplama;
using mvx::db::Database;

const int kKisiler = mvx::bench::boyut(10'000, 30);
constexpr int kAy = 3;
const int kEskiYolKisi = mvx::bench::boyut(300, 5);

struct Ortam : mvx::bench::ProgramKlasoru {
  Ortam() {
    Numaralama::YazmaDenetimiKur();  // measured as the guarded program runs
    donem = donemAc(kAy);

    const Numaralama::YazmaTuru fikstur(donem.BordroDb, Numaralama::Birim::TestFiksturu);  // the bench's rows
    mvx::db::UnitOfWork is(donem.BordroDb);
    for (int n = 1; n <= kKisiler; ++n) {
      const bool sozlesmeli = n % 10 == 0;
      donem.BordroDb.execute(
          QStringLiteral("INSERT INTO Personel_Genel (Per_Sira_No, Per_Ay, Per_Ad, Per_Soyad, Per_Ucretli, "
                         "Per_Derece, Per_Kademe, Per_Gorev, Per_Muktesep_Derece, Per_Muktesep_Kademe, "
                         "Per_KidemYili, Per_Kurulusa_Ilk_Giris_Tarihi) VALUES (?, ?, 'Ad', 'Soyad', ?, ?, ?, "
                         "'Öğretmen', ?, ?, ?, ?)"),
          {n, kAy, sozlesmeli ? 7 : 0, 1 + n % 15, 1 + n % 9, 1 + n % 15, 1 + n % 9, n % 30,
           sozlesmeli && n % 20 == 0 ? QVariant(QDate(2026, 3, 20)) : QVariant()});
      // The results of January and February, whose bases and exemptions the month counts.
      for (int ay : {1, 2})
        donem.BordroDb.execute(QStringLiteral("INSERT INTO Personel_Aylik_Hesap (Per_Sira_No, Per_Ay, "
                                              "Per_AylikGVmatrahi, Per_AsgariGecimIndirimi, Per_Icra1) "
                                              "VALUES (?, ?, ?, ?, ?)"),
                               {n, ay, 30000 + n % 1000, 22104.67, n % 100 == 0 ? 500 : 0});
      if (n % 50 == 0)
        donem.BordroDb.execute(QStringLiteral("INSERT INTO Ekders_Hesaplari (Per_Sira_No, Per_Ay, "
                                              "GelirVergisiMatrahi, IcraKesintisi1) VALUES (?, ?, 1200, 0)"),
                               {n, kAy});
      // A garnishment file and an alimony file, numbered as the person's files are.
      if (n % 100 == 0)
        for (int dosya : {1, 2})
          donem.BordroDb.execute(QStringLiteral("INSERT INTO Personel_Icra (Per_Sira_No, Per_Ay, Per_Icra_No, "
                                                "Per_icraTipi, Per_secili, Per_Taahhut_Tutari, Per_Toplam_Tutar) "
                                                "VALUES (?, ?, ?, ?, '1', 800, 20000)"),
                                 {n, kAy, dosya, dosya == 1 ? QStringLiteral("İcra") : QStringLiteral("Nafaka")});
    }
    is.commit();
  }
};

Ortam& ortam() {
  static Ortam o;
  return o;
}

void motorlaHesapla(const Donem& donem) {
  const AyVerileri ay = HesabaHazirla(donem, kAy);
  const HesapAyarlari ayarlar;
  const HesapBaglami b{donem, ay, ayarlar};
  // As a run writes its results once its list is checked.
  const Numaralama::YazmaTuru sonuc(donem.BordroDb, Numaralama::Birim::HesapSonucu);
  mvx::db::UnitOfWork is(donem.BordroDb);
  SonucYazici yazici(b);
  for (qint32 n = 1; n <= kKisiler; ++n) yazici.kaydet(NormalMaasHesapla(b, kAy, n));
  is.commit();
}

// The drivers alone, nothing written: what the calculation of the persons costs by itself.
void yalnizSurucu(const Donem& donem) {
  const AyVerileri ay = HesabaHazirla(donem, kAy);
  const HesapAyarlari ayarlar;
  const HesapBaglami b{donem, ay, ayarlar};
  qint64 gun = 0;
  mvx::db::UnitOfWork is(donem.BordroDb);  // as in a run: the reads share one transaction
  for (qint32 n = 1; n <= kKisiler; ++n) gun += NormalMaasHesapla(b, kAy, n).Sonuc.Per_SskGun;
  is.commit();
  benchmark::DoNotOptimize(gun);
}

// The old way: each person calculated and its row deleted and inserted statement by statement,
// outside any transaction, the values bound through the general binding.
void eskiYol(const Donem& donem, int kisi) {
  const AyVerileri ay = HesabaHazirla(donem, kAy);
  const HesapAyarlari ayarlar;
  const HesapBaglami b{donem, ay, ayarlar};
  const auto& baglanti = SonucBaglantisi(QStringLiteral("Personel_Aylik_Hesap"));
  QStringList sutunlar;
  for (const SonucAlani& a : baglanti.fields())
    if (!SendikaAidatSutunlari().contains(a.column.toString())) sutunlar << a.column.toString();
  const QString ekleme = QStringLiteral("INSERT INTO Personel_Aylik_Hesap (%1) VALUES (%2)")
                             .arg(sutunlar.join(QStringLiteral(", ")),
                                  QStringList(sutunlar.size(), QStringLiteral("?")).join(u','));
  const Numaralama::YazmaTuru sonuc(donem.BordroDb, Numaralama::Birim::HesapSonucu);
  for (qint32 n = 1; n <= kisi; ++n) {
    const KisiHesabi k = NormalMaasHesapla(b, kAy, n);
    donem.BordroDb.execute(QStringLiteral("DELETE FROM Personel_Aylik_Hesap WHERE Per_Sira_No = ? AND Per_Ay = ?"),
                           {n, kAy});
    const HesapSonucu s = SonucSatiriOlustur(k, ay);
    mvx::db::Params p;
    for (const SonucAlani& a : baglanti.fields())
      if (!SendikaAidatSutunlari().contains(a.column.toString())) p.add(baglanti.value(s, a));
    donem.BordroDb.execute(ekleme, p);
  }
}

// ---- the raw path ---------------------------------------------------------------------------------

using Deger = std::variant<std::monostate, qint64, double, std::string>;
// A read of the calculation's inputs: its statement as the engine prepared it, and its parameters
// (std::nullopt: the person number, else the value).
struct Okuma {
  std::string sql;
  std::vector<std::optional<qint64>> parametreler;  // std::nullopt: the person
};
struct HamSatirlar {
  std::string secim, silme, ekleme;
  std::vector<Okuma> okumalar;
  std::vector<std::vector<Deger>> satirlar;  // per person, the inserted row's values in C form
};

void kontrol(int rc, sqlite3* db) {
  if (rc != SQLITE_OK && rc != SQLITE_DONE && rc != SQLITE_ROW) {
    std::fprintf(stderr, "sqlite: %s\n", sqlite3_errmsg(db));
    std::abort();
  }
}

// The statements and rows the engine writes, taken from a run of the engine (not timed).
const HamSatirlar& hamSatirlar() {
  static const HamSatirlar h = [] {
    HamSatirlar h;
    const Donem& donem = ortam().donem;
    const QStringList kisiSutunlari = MotorPersonelBaglantisi().columns();
    h.secim = QStringLiteral("SELECT %1 FROM Personel_Genel WHERE Per_Sira_No = ? AND Per_Ay = ?")
                  .arg(kisiSutunlari.join(QStringLiteral(", ")))
                  .toStdString();
    h.silme = "DELETE FROM Personel_Aylik_Hesap WHERE Per_Sira_No = ? AND Per_Ay = ?";
    const auto& baglanti = SonucBaglantisi(QStringLiteral("Personel_Aylik_Hesap"));
    QStringList sutunlar;
    for (const SonucAlani& a : baglanti.fields())
      if (!SendikaAidatSutunlari().contains(a.column.toString())) sutunlar << a.column.toString();
    h.ekleme = QStringLiteral("INSERT INTO Personel_Aylik_Hesap (%1) VALUES (%2)")
                   .arg(sutunlar.join(QStringLiteral(", ")), QStringList(sutunlar.size(), QStringLiteral("?")).join(u','))
                   .toStdString();
    const AyVerileri ay = HesabaHazirla(donem, kAy);
    const HesapAyarlari ayarlar;
    const HesapBaglami b{donem, ay, ayarlar};
    // The statements the calculation of a person reads its inputs with, as prepared on the
    // connection: each found by what it reads, with every one of its parameters (person, month, the
    // calculated month's own row left out: -1 none, the extra lessons' own January/July part: 0,
    // the month whose personnel row tells who the person is).
    std::set<std::string> calisan;
    sqlite3_trace_v2(
        donem.BordroDb.handle(), SQLITE_TRACE_STMT,
        [](unsigned, void* c, void* p, void*) {
          static_cast<std::set<std::string>*>(c)->insert(sqlite3_sql(static_cast<sqlite3_stmt*>(p)));
          return 0;
        },
        &calisan);
    NormalMaasHesapla(b, kAy, 1);
    sqlite3_trace_v2(donem.BordroDb.handle(), 0, nullptr, nullptr);
    const std::optional<qint64> kisi;
    const std::pair<const char*, std::vector<std::optional<qint64>>> okumalar[] = {
        {"s.IcraKesintisi1, s.IcraKesintisi2", {kisi, kAy, kAy, kAy, -1, 0, -1, -1}},  // other results
        {"Per_EkMatrah_Plus", {kisi, kAy, kAy, kAy, -1, 0, -1, kAy, -1}},              // cumulative base
        {"SUM(Per_Taahhut_Tutari)", {kisi, kAy}},                                     // alimony
        {"Per_KesilecekOran1", {kAy, kisi}},                                          // garnishment files
    };
    for (const auto& [parca, parametreler] : okumalar) {
      const auto it = std::find_if(calisan.begin(), calisan.end(),
                                   [&](const std::string& c) { return c.find(parca) != std::string::npos; });
      if (it == calisan.end()) {
        std::fprintf(stderr, "the calculation no longer reads with \"%s\": the raw path must follow it\n", parca);
        std::abort();
      }
      h.okumalar.push_back({*it, parametreler});
    }
    for (qint32 n = 1; n <= kKisiler; ++n) {
      const KisiHesabi k = NormalMaasHesapla(b, kAy, n);
      const HesapSonucu s = SonucSatiriOlustur(k, ay);
      std::vector<Deger> satir;
      for (const SonucAlani& a : baglanti.fields()) {
        if (SendikaAidatSutunlari().contains(a.column.toString())) continue;
        const QVariant v = baglanti.value(s, a);
        if (v.userType() == QMetaType::QString) satir.emplace_back(v.toString().toStdString());
        else if (v.userType() == QMetaType::Int) satir.emplace_back(qint64(v.toInt()));
        else if (v.userType() == qMetaTypeId<Para>()) satir.emplace_back(v.value<Para>().toDouble());
        else satir.emplace_back(v.toDouble());
      }
      h.satirlar.push_back(std::move(satir));
    }
    return h;
  }();
  return h;
}

// Every value of the current row, read as its stored type.
qint64 satiriOku(sqlite3_stmt* s) {
  qint64 okunan = 0;
  for (int i = 0; i < sqlite3_column_count(s); ++i) {
    switch (sqlite3_column_type(s, i)) {
      case SQLITE_TEXT: okunan += sqlite3_column_bytes(s, i); break;
      case SQLITE_FLOAT: okunan += qint64(sqlite3_column_double(s, i)); break;
      default: okunan += sqlite3_column_int64(s, i);
    }
  }
  return okunan;
}

// With `girdiler`, the calculation's inputs are read as well.
void hamYaz(sqlite3* db, bool girdiler = true) {
  const HamSatirlar& h = hamSatirlar();
  kontrol(sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), db);
  sqlite3_stmt *secim = nullptr, *silme = nullptr, *ekleme = nullptr;
  kontrol(sqlite3_prepare_v2(db, h.secim.c_str(), -1, &secim, nullptr), db);
  kontrol(sqlite3_prepare_v2(db, h.silme.c_str(), -1, &silme, nullptr), db);
  kontrol(sqlite3_prepare_v2(db, h.ekleme.c_str(), -1, &ekleme, nullptr), db);
  std::vector<sqlite3_stmt*> okumalar;
  for (const Okuma& o : h.okumalar) {
    okumalar.push_back(nullptr);
    kontrol(sqlite3_prepare_v2(db, o.sql.c_str(), -1, &okumalar.back(), nullptr), db);
    // Every parameter bound, as the engine binds it: one left Null would let the statement skip
    // work the engine does.
    if (sqlite3_bind_parameter_count(okumalar.back()) != int(o.parametreler.size())) {
      std::fprintf(stderr, "the raw path binds %d of the %d parameters of \"%s\": it must follow the engine\n",
                   int(o.parametreler.size()), sqlite3_bind_parameter_count(okumalar.back()), o.sql.c_str());
      std::abort();
    }
  }
  qint64 okunan = 0;
  for (int n = 1; n <= kKisiler; ++n) {
    sqlite3_bind_int(secim, 1, n);
    sqlite3_bind_int(secim, 2, kAy);
    while (sqlite3_step(secim) == SQLITE_ROW) okunan += satiriOku(secim);
    sqlite3_reset(secim);
    for (size_t k = 0; girdiler && k < okumalar.size(); ++k) {
      sqlite3_stmt* s = okumalar[k];
      const auto& p = h.okumalar[k].parametreler;
      for (size_t i = 0; i < p.size(); ++i) sqlite3_bind_int64(s, int(i + 1), p[i] ? *p[i] : n);
      while (sqlite3_step(s) == SQLITE_ROW) okunan += satiriOku(s);
      sqlite3_reset(s);
    }
    sqlite3_bind_int(silme, 1, n);
    sqlite3_bind_int(silme, 2, kAy);
    kontrol(sqlite3_step(silme), db);
    sqlite3_reset(silme);
    const std::vector<Deger>& satir = h.satirlar[size_t(n - 1)];
    for (int i = 0; i < int(satir.size()); ++i) {
      const Deger& d = satir[size_t(i)];
      if (const auto* t = std::get_if<std::string>(&d)) sqlite3_bind_text(ekleme, i + 1, t->data(), int(t->size()), SQLITE_STATIC);
      else if (const auto* k = std::get_if<qint64>(&d)) sqlite3_bind_int64(ekleme, i + 1, *k);
      else if (const auto* r = std::get_if<double>(&d)) sqlite3_bind_double(ekleme, i + 1, *r);
      else sqlite3_bind_null(ekleme, i + 1);
    }
    kontrol(sqlite3_step(ekleme), db);
    sqlite3_reset(ekleme);
  }
  sqlite3_finalize(secim);
  sqlite3_finalize(silme);
  sqlite3_finalize(ekleme);
  for (sqlite3_stmt* s : okumalar) sqlite3_finalize(s);
  kontrol(sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr), db);
  benchmark::DoNotOptimize(okunan);
}

void BM_AyKurulumu(benchmark::State& state) {
  const Donem& donem = ortam().donem;
  for (auto _ : state) benchmark::DoNotOptimize(AySabitleriniYukle(donem, kAy).SabitVar);
}

void BM_Motor(benchmark::State& state) {
  const Donem& donem = ortam().donem;
  for (auto _ : state) motorlaHesapla(donem);
  state.SetItemsProcessed(state.iterations() * kKisiler);
}

void BM_HamSqlite(benchmark::State& state) {
  const Donem& donem = ortam().donem;
  hamSatirlar();
  for (auto _ : state) hamYaz(donem.BordroDb.handle());
  state.SetItemsProcessed(state.iterations() * kKisiler);
}

BENCHMARK(BM_AyKurulumu)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Motor)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_HamSqlite)->Unit(benchmark::kMillisecond)->Iterations(5);

using Sure = mvx::bench::EnIyiSure;

void oranlariYaz() {
  const Donem& donem = ortam().donem;
  // Best of 9 of the wall time and of the processor time (the second leaves out the waits for the
  // disk). The paths take turns, so that a busy moment of a shared machine falls on both alike.
  Sure kurulum, motor, ham, satirlar, surucu, eski;
  const qint64 senkronMotor = mvx::bench::senkronSay([&] { motorlaHesapla(donem); });
  const qint64 senkronEski = mvx::bench::senkronSay([&] { eskiYol(donem, kEskiYolKisi); });
  for (int i = 0; i < 9; ++i) {
    kurulum.olc([&] { benchmark::DoNotOptimize(AySabitleriniYukle(donem, kAy).SabitVar); });
    motor.olc([&] { motorlaHesapla(donem); });
    ham.olc([&] { hamYaz(donem.BordroDb.handle()); });
    satirlar.olc([&] { hamYaz(donem.BordroDb.handle(), false); });
    surucu.olc([&] { yalnizSurucu(donem); });
    if (i % 3 == 0) eski.olc([&] { eskiYol(donem, kEskiYolKisi); });
  }
  const double olcek = double(kKisiler) / kEskiYolKisi;
  std::printf("\n%d persons, best of 9 (goals: engine <= 2x raw, >= 100x fewer disk syncs than the old way)\n", kKisiler);
  std::printf("                              wall ms   cpu ms   persons/s (wall)\n");
  std::printf("  month set-up             %9.2f %8.2f\n", kurulum.duvar, kurulum.islemci);
  std::printf("  engine (driver+write)    %9.1f %8.1f %10.0f\n", motor.duvar, motor.islemci,
              kKisiler / (motor.duvar / 1000));
  std::printf("    of which drivers       %9.1f %8.1f\n", surucu.duvar, surucu.islemci);
  std::printf("  raw SQLite               %9.1f %8.1f %10.0f\n", ham.duvar, ham.islemci, kKisiler / (ham.duvar / 1000));
  std::printf("    without the inputs     %9.1f %8.1f\n", satirlar.duvar, satirlar.islemci);
  std::printf("  engine / raw             %9.2f %8.2f\n", motor.duvar / ham.duvar, motor.islemci / ham.islemci);
  std::printf("  engine / raw w/o inputs  %9.2f %8.2f\n", motor.duvar / satirlar.duvar,
              motor.islemci / satirlar.islemci);
  std::printf("  old way: statement by statement without a transaction, best of 3 on %d persons\n"
              "    and scaled to %d: %.1f ms wall (%.1f ms measured), %.1f ms cpu\n",
              kEskiYolKisi, kKisiler, eski.duvar * olcek, eski.duvar, eski.islemci * olcek);
  std::printf("  old way / engine         %9.0f %8.0f\n", eski.duvar * olcek / motor.duvar,
              eski.islemci * olcek / motor.islemci);
  std::printf("  old way / raw SQLite     %9.0f %8.0f\n", eski.duvar * olcek / ham.duvar, eski.islemci * olcek / ham.islemci);
  mvx::bench::hedef(QStringLiteral("engine"), motor.duvar / ham.duvar, 2);
  mvx::bench::senkronHedefi(QStringLiteral("old way, times the engine's disk syncs"), senkronMotor, senkronEski,
                            kEskiYolKisi, kKisiler);
}

}  // namespace

int main(int argc, char** argv) {
  mvx::bench::SenkronSayaci senkron;  // before any database opens
  return mvx::bench::runBenchmarks(argc, argv, oranlariYaz);
}
