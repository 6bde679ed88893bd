// The salary runs through their screens against the engine's own loop.
//
//   * A normal run of 10 000 persons through "NORMAL MAAŞ HESAPLAMA", from the click on "Maaş
//     Hesapla (F4)" to the end (the run on its thread, its own connections, the progress frame
//     repainted, the report), against the engine's benchmark loop (the month set-up, then driver
//     and writer per person in one unit of work, bench_motor.cpp) on the same persons, run as the
//     screen runs its work: on a thread of its own, on connections it opens for the run. Goal: no
//     more than 1.2x. The loop on the program's open connections, warm from the runs before, is
//     printed beside it without a goal.
//   * 100 institutions of 100 persons through "NORMAL MAAŞ HESABI (TÜM KURUMLAR)", against the
//     engine's loop over the same institutions (each database opened, its month set up, its
//     persons calculated and written in one unit of work), per person. Goal: no more than 1.2x.
//   * The same at a province's scale: 1 000 institutions of 100 persons, each its own database,
//     against the engine's loop over them. Goal: no more than 1.2x.
//   * The province again with the screen working on several institutions at once (one thread a
//     core, as the screen does by default), against the engine's loop on as many threads sharing
//     the institutions out as the screen does (each thread the next institution, its own
//     connections). Goal: no more than 1.2x. The one-thread loop divided by the threads is printed
//     beside it, without a goal.
// The screen's runs above the last one work on one institution at a time.
// Payroll databases are checked when opened, as the program registers the check.
// The databases are copies of the real templates (the 2025 constants of month 3).

#include "BenchMain.h"
#include "BenchProgramKlasoru.h"
#include "common/ArkaPlanIsi.h"
#include "common/durum/Durum.h"
#include "common/VeritabaniAc.h"
#include "engine/AySabitleri.h"
#include "engine/DonemNesneleri.h"
#include "engine/Hesaplama.h"
#include "engine/SonucYazici.h"
#include "platform/db/Database.h"
#include "platform/db/UnitOfWork.h"
#include "platform/message/MessageService.h"
#include "runs/ekran/Form_Maas_Hesabi.h"
#include "runs/MaasHesabi.h"
#include "runs/ekran/frmKrmNormalMaas.h"
#include "schema/VeriKontrolu.h"

#include <QElapsedTimer>
#include <benchmark/benchmark.h>

#include <atomic>
#include <thread>
#include <vector>

#include <cstdio>
#include <ctime>
#include <functional>
#include <cstdlib>
#include <limits>
#include "support/TestDonemi.h"
#include "common/NumaraKusagi.h"

namespace {

using namespace Hesaplama;
using mvx::db::Database;

const int kKisiler = mvx::bench::boyut(10'000, 30);
const int kKurumlar = mvx::bench::boyut(100, 3);      // the first of the small institutions
const int kIlKurumlari = qEnvironmentVariableIsSet("MVX_RUNS_AZ") ? 2 : mvx::bench::boyut(1000, 5);  // all of them: a province
const int kKurumKisileri = mvx::bench::boyut(100, 10);
constexpr int kAy = 3;

// Every box is answered at once: nothing waits for a person.
class Cevaplayici : public mvx::ui::MessageBackend {
 public:
  mvx::ui::Answer showMessage(const mvx::ui::MessageRequest& r, QWidget*) override { return mvx::ui::effectiveDefault(r); }
  std::optional<QString> inputText(const mvx::ui::InputRequest&, QWidget*) override { return std::nullopt; }
  [[noreturn]] void endProgram(int exitCode) override { std::exit(exitCode); }
};

void kisileriYaz(const Database& db, int sayi) {
  const Numaralama::YazmaTuru fikstur(db, Numaralama::Birim::TestFiksturu);  // the bench's rows
  mvx::db::UnitOfWork is(db);
  for (int n = 1; n <= sayi; ++n) {
    const bool sozlesmeli = n % 10 == 0;
    db.execute(QStringLiteral("INSERT INTO Personel_Genel (Per_Sira_No, Per_Ay, Per_Ad, Per_Soyad, Per_Ucretli, "
                              "Per_Derece, Per_Kademe, Per_Gorev, Per_Muktesep_Derece, Per_Muktesep_Kademe, "
                              "Per_KidemYili) VALUES (?, ?, 'Ad', 'Soyad', ?, ?, ?, 'Öğretmen', ?, ?, ?)"),
               {n, kAy, sozlesmeli ? 7 : 0, 1 + n % 15, 1 + n % 9, 1 + n % 15, 1 + n % 9, n % 30});
  }
  is.commit();
}

struct Ortam : mvx::bench::ProgramKlasoru {
  Cevaplayici cevaplayici;
  Ortam() {
    Numaralama::YazmaDenetimiKur();  // measured as the guarded program runs
    genelmodule::SablonKlasorleriniAyarla(QStringList{sablonlar});
    const QString sabit = sabitKopyasi();
    // Institution 1 with the 10 000 persons; institutions 2..1001 with 100 each.
    for (int kurum = 1; kurum <= kIlKurumlari + 1; ++kurum) bordroKopyasi(kurum);
    mvx::ui::setMessageBackend(&cevaplayici);
    Durum& d = durum();
    mvx::test::testDonemi().ProgramYolu = klasor.path();
    mvx::test::testDonemi().KurumNo = 1;
    mvx::test::testDonemi().KurumAdi = QStringLiteral("BÜYÜK OKUL");
    mvx::test::testDonemi().CalismaYili = QStringLiteral("2026");
    mvx::test::testDonemi().Ay = kAy;
    mvx::test::testDonemi().CalismaTarihi = QDate(2026, kAy, 31);
    mvx::test::testDonemi().SabitDb = Database::open(QString::fromLatin1(genelmodule::kSabitBaglantisi), sabit);
    mvx::test::testDonemi().BordroDb = Database::open(QString::fromLatin1(genelmodule::kBordroBaglantisi), bordroYolu(1));
    Motor::DonemNesneleriniYukle(mvx::test::testDonemi(), DonemOlayi::AnaPencere);
    kisileriYaz(d.BordroDb, kKisiler);
    const Numaralama::YazmaTuru fikstur(d.SabitDb, Numaralama::Birim::TestFiksturu);  // the bench's institutions
    // The institutions' persons first: one thread writes through one unit of work at a time.
    for (int kurum = 2; kurum <= kIlKurumlari + 1; ++kurum) {
      mvx::db::ScopedDatabase db(QStringLiteral("Kurum"), bordroYolu(kurum), mvx::db::OpenMode::ReadWrite);
      kisileriYaz(db.db(), kKurumKisileri);
    }
    mvx::db::UnitOfWork is(d.SabitDb);
    for (int kurum = 2; kurum <= kIlKurumlari + 1; ++kurum)
      d.SabitDb.execute(QStringLiteral("INSERT INTO Okullar (OkulNo, OkulAdi, GorevGrubu) VALUES (?, ?, 1)"),
                        {kurum, QStringLiteral("OKUL %1").arg(kurum, 4, 10, QLatin1Char('0'))});
    is.commit();
    // A payroll database is checked when it is opened, as the program registers the check.
    genelmodule::VeritabaniKancalari& k = genelmodule::Kancalar();
    k.acilisKontrolu = [](const Donem& d) {
      return Sema::BordroDbAcilisKontrolu(d.BordroDb, d.yil(), d.KurumNo, d.ProgramYolu, d.SabitDb).sorunlar;
    };
    k.guncel = [](const Database& db, int yil) { return Sema::BordroDbGuncel(db, yil); };
  }
};

Ortam& ortam() {
  static Ortam o;
  return o;
}

// The engine's own loop, as bench_motor measures it: the month set-up, then every person through
// the driver and the run's writer in one unit of work.
void motorlaHesapla(const Donem& donem, int kisiler) {
  const AyVerileri ay = HesabaHazirla(donem, kAy);
  const HesapAyarlari ayarlar;
  const HesapBaglami b{donem, ay, ayarlar};
  // As a run writes its results once its list is checked.
  const Numaralama::YazmaTuru sonuc(donem.BordroDb, Numaralama::Birim::HesapSonucu);
  mvx::db::UnitOfWork is(donem.BordroDb);
  SonucYazici yazici(b);
  for (qint32 n = 1; n <= kisiler; ++n) yazici.kaydet(NormalMaasHesapla(b, kAy, n));
  is.commit();
}

// The engine's loop over the first `sayi` small institutions, each on its own connection and period:
// its duty group and its own month-bound objects (the general parameters of its month), without
// which its persons would be paid with another institution's parameters.
// One institution through the engine's loop, with `sabitDb` as the shared database and the
// institution's database opened under `baglanti`.
void kurumuMotorla(const Database& sabitDb, int kurum, const QString& baglanti) {
  const Donem& secili = durum().donem;
  mvx::db::ScopedDatabase db(baglanti, secili.ProgramYolu + QStringLiteral("/%1/2026/BORDRO.MDB").arg(kurum),
                             mvx::db::OpenMode::ReadWrite);
  Donem d = secili;
  d.KurumNo = kurum;
  d.SabitDb = sabitDb;
  d.BordroDb = db.db();
  d.GorevGrubu = QString::number(genelmodule::KurumGorevGrubu(d.SabitDb, kurum));
  Motor::DonemNesneleriniYukle(d, DonemOlayi::KurumSecildi);
  motorlaHesapla(d, kKurumKisileri);
}

// The loop as the screen runs a month: on a thread of its own, on connections opened for the run.
void motorlaThreaddeHesapla(int kisiler) {
  std::thread is([kisiler] {
    const mvx::arkaplan::KendiBaglantilari b(durum().donem);
    motorlaHesapla(b.donem(), kisiler);
  });
  is.join();
}

void kurumlarMotorla(int sayi) {
  for (int kurum = 2; kurum <= sayi + 1; ++kurum) kurumuMotorla(durum().donem.SabitDb, kurum, QStringLiteral("MotorKurum"));
}

// The same loop on `threadler` threads as the screen shares institutions out: each thread opens
// its own connection to the shared database, then takes the next institution of the list until
// none is left, each on a connection of its own. The screen's overhead on the threads is measured
// against this, not against the one-thread loop divided by the threads.
void kurumlarMotorlaThreadlerde(int sayi, int threadler) {
  std::atomic<int> siradaki{2};
  const QString sabitYolu = durum().donem.SabitDb.filePath();
  std::vector<std::thread> isler;
  for (int i = 0; i < threadler; ++i)
    isler.emplace_back([&] {
      const QString sabitAdi = mvx::arkaplan::KendiBaglantilari::baglantiAdi(QStringLiteral("MotorSabit"));
      const QString kurumAdi = mvx::arkaplan::KendiBaglantilari::baglantiAdi(QStringLiteral("MotorKurum"));
      {
        const Database sabit = Database::open(sabitAdi, sabitYolu);
        for (int kurum = siradaki++; kurum <= sayi + 1; kurum = siradaki++) kurumuMotorla(sabit, kurum, kurumAdi);
      }
      Database::close(sabitAdi);
    });
  for (std::thread& t : isler) t.join();
}

EkranIstegi istek(const QString& ad) { return EkranIstegi{ad, {}, EkranHaklari{true, true, ad}, nullptr}; }

// The screens are opened before the clock starts: what is measured is the run.
struct EkrandanHesap {
  Form_Maas_Hesabi form{istek(Form_Maas_Hesabi::kAd)};
  EkrandanHesap() { form.show(); }
  void calistir() {
    form.Cmd_Hesap_Click();
    form.bekle();
  }
};

struct KurumlarEkrani {
  frmKrmNormalMaas form{istek(frmKrmNormalMaas::kAd)};
  // The first `sayi` small institutions ticked: not the large one, nor those after them; the run
  // on `isParcaciklari` threads (0: the screen's own choice).
  KurumlarEkrani(int sayi, int isParcaciklari) {
    form.setIsParcacigiSayisi(isParcaciklari);
    form.show();
    for (int satir = 1; satir <= form.kurumlar().maxRows(); ++satir) {
      const int no = form.kurumlar().text(satir, 1).toInt();
      if (no == 1 || no > sayi + 1) form.kurumlar().setText(satir, 3, QStringLiteral("0"));
    }
  }
  void calistir() {
    form.Cmd_Hesap_Click();
    form.bekle();
  }
};

void BM_MotorDongusu(benchmark::State& state) {
  ortam();
  for (auto _ : state) motorlaHesapla(durum().donem, kKisiler);
  state.SetItemsProcessed(state.iterations() * kKisiler);
}

void BM_EkrandanNormalHesap(benchmark::State& state) {
  ortam();
  EkrandanHesap e;
  for (auto _ : state) e.calistir();
  state.SetItemsProcessed(state.iterations() * kKisiler);
}

void BM_KurumlarMotorla(benchmark::State& state) {
  ortam();
  const int sayi = int(state.range(0));
  for (auto _ : state) kurumlarMotorla(sayi);
  state.SetItemsProcessed(state.iterations() * sayi * kKurumKisileri);
}

void BM_KurumlarMotorlaThreadlerde(benchmark::State& state) {
  ortam();
  const int sayi = int(state.range(0));
  const int threadler = MaasHesabi::KurumIsParcacigiSayisi(sayi);
  for (auto _ : state) kurumlarMotorlaThreadlerde(sayi, threadler);
  state.SetItemsProcessed(state.iterations() * sayi * kKurumKisileri);
}

void BM_TumKurumlar(benchmark::State& state) {
  ortam();
  const int sayi = int(state.range(0));
  KurumlarEkrani e(sayi, int(state.range(1)));
  for (auto _ : state) e.calistir();
  state.SetItemsProcessed(state.iterations() * sayi * kKurumKisileri);
}

BENCHMARK(BM_MotorDongusu)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_EkrandanNormalHesap)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_KurumlarMotorla)->Unit(benchmark::kMillisecond)->Iterations(3)->Arg(kKurumlar);
BENCHMARK(BM_TumKurumlar)->Unit(benchmark::kMillisecond)->Iterations(3)->Args({kKurumlar, 1});
BENCHMARK(BM_KurumlarMotorla)->Unit(benchmark::kMillisecond)->Iterations(1)->Arg(kIlKurumlari);
BENCHMARK(BM_KurumlarMotorlaThreadlerde)->Unit(benchmark::kMillisecond)->Iterations(1)->Arg(kIlKurumlari);
BENCHMARK(BM_TumKurumlar)->Unit(benchmark::kMillisecond)->Iterations(1)->Args({kIlKurumlari, 1});
BENCHMARK(BM_TumKurumlar)->Unit(benchmark::kMillisecond)->Iterations(1)->Args({kIlKurumlari, 0});

// The best wall time and the best processor time (of every thread of the program, so the
// window's repainting counts) over the calls.
using Sure = mvx::bench::EnIyiSure;

void oranlariYaz() {
  ortam();
  EkrandanHesap tek;
  KurumlarEkrani toplu(kKurumlar, 1), il(kIlKurumlari, 1), ilEsZamanli(kIlKurumlari, 0);
  // Best of 9 of each path (of 3 at the province's scale), taking turns so that a busy moment of a
  // shared machine falls on all.
  Sure motor, motorThreadde, ekran, kurumMotor, kurumlar, ilMotor, ilKurumlari, ilMotorThreadlerde, ilEsZamanliKurumlar;
  const int threadler = MaasHesabi::KurumIsParcacigiSayisi(kIlKurumlari);
  for (int i = 0; i < 9; ++i) {
    motor.olc([] { motorlaHesapla(durum().donem, kKisiler); });
    motorThreadde.olc([] { motorlaThreaddeHesapla(kKisiler); });
    ekran.olc([&] { tek.calistir(); });
    kurumMotor.olc([] { kurumlarMotorla(kKurumlar); });
    kurumlar.olc([&] { toplu.calistir(); });
    if (i % 3 != 0) continue;
    ilMotor.olc([] { kurumlarMotorla(kIlKurumlari); });
    ilKurumlari.olc([&] { il.calistir(); });
    ilMotorThreadlerde.olc([&] { kurumlarMotorlaThreadlerde(kIlKurumlari, threadler); });
    ilEsZamanliKurumlar.olc([&] { ilEsZamanli.calistir(); });
  }
  const int kTopluKisi = kKurumlar * kKurumKisileri;
  const int kIlKisi = kIlKurumlari * kKurumKisileri;
  std::printf("\nbest of 9, of 3 for the province (goal: each screen <= 1.2x its engine loop per person)\n");
  std::printf("                                        wall ms   cpu ms  us/person (wall)  screen/engine wall  cpu\n");
  const auto satir = [](const char* ad, const Sure& s, int kisi, const Sure* motor, bool hedefli = true) {
    std::printf("  %-36s %8.1f %8.1f %10.1f", ad, s.duvar, s.islemci, s.duvar / kisi * 1000);
    if (motor) {
      std::printf(" %14.2f %6.2f", s.duvar / motor->duvar, s.islemci / motor->islemci);
      if (hedefli) mvx::bench::hedef(QString::fromUtf8(ad), s.duvar / motor->duvar, 1.2);
    }
    std::printf("\n");
  };
  satir("engine loop, 10000 persons, own thread", motorThreadde, kKisiler, nullptr);
  satir("normal run screen, 10000 persons", ekran, kKisiler, &motorThreadde);
  satir("engine loop on the open connections", motor, kKisiler, nullptr);
  satir("normal run screen against it", ekran, kKisiler, &motor, false);
  satir("engine loop, 100 x 100 institutions", kurumMotor, kTopluKisi, nullptr);
  satir("all-institution screen, 100 x 100", kurumlar, kTopluKisi, &kurumMotor);
  satir("engine loop, 1000 x 100 institutions", ilMotor, kIlKisi, nullptr);
  satir("all-institution screen, 1000 x 100", ilKurumlari, kIlKisi, &ilMotor);
  std::printf("  %d threads (the screen's choice on this machine); the engine loop on the same threads, each taking "
              "the next institution on connections of its own as the screen's threads do:\n",
              threadler);
  satir("engine loop on the threads, 1000 x 100", ilMotorThreadlerde, kIlKisi, nullptr);
  satir("screen on the threads, 1000 x 100", ilEsZamanliKurumlar, kIlKisi, &ilMotorThreadlerde);
  // The earlier measure, without a goal: the one-thread loop's wall time divided by the threads
  // (its cpu time whole), which leaves out what the threads cost the engine's own loop.
  Sure bolunmus = ilMotor;
  bolunmus.duvar /= threadler;
  satir("engine loop / threads, 1000 x 100", bolunmus, kIlKisi, nullptr);
  satir("screen on the threads against it", ilEsZamanliKurumlar, kIlKisi, &bolunmus, false);
  std::printf("  speed-up of the screen on %d threads over one: %.2fx, of the engine loop: %.2fx\n", threadler,
              ilKurumlari.duvar / ilEsZamanliKurumlar.duvar, ilMotor.duvar / ilMotorThreadlerde.duvar);
}

}  // namespace

int main(int argc, char** argv) { return mvx::bench::runBenchmarks(argc, argv, oranlariYaz); }
