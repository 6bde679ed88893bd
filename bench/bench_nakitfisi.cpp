// The cash voucher at a large province's sizes.
//
//   BM_NakitFisi      one institution of 10 000 persons, every run ticked (the month with two
//                     difference periods, the partial month, promotions, extra lessons, overtime),
//                     unions and pension companies listed one by one;
//   BM_NakitFisiHam   the same aggregate queries (recorded from the voucher's own run) stepped
//                     through the raw SQLite C API, every column of every result read.
//   BM_KurumlarNakitFisi      the voucher over 100 institutions of 100 persons, one payment order
//                             each, through the all-institution run;
//   BM_KurumlarTekTek         the same vouchers made one institution at a time on databases
//                             already open, plus a raw open and close of each database.
// The ratios are printed at the end (the voucher: at most 2x; the run over institutions: at most
// 1.5x).

#include "platform/db/Schema.h"
#include "BenchMain.h"
#include "BenchProgramKlasoru.h"
#include "common/durum/Durum.h"
#include "common/ListeIlerleme.h"
#include "platform/db/Database.h"
#include "platform/db/UnitOfWork.h"
#include "vouchers/GenelNakitFisi.h"
#include "vouchers/KrmGenelNakitFisi.h"
#include "vouchers/NakitFisiHesabi.h"
#include "vouchers/actGenelNakitFisi.h"

#include <QElapsedTimer>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
#include <limits>
#include "support/TestDonemi.h"

namespace {

using mvx::db::Database;
using namespace NakitFisi;

// Times the cash voucher on generated payroll data and checks two ratios against their limits.
// ortam() builds the databases once, and both the benchmarks and oranlariYaz work on them. For one
// institution, Hesapla runs over all the persons and hamSorgular replays the SUM queries that
// kayitlar() traced from such a run. For many, kurumlarla prints through the form prepared by
// krmHazir(), while tekTek makes a new form per institution from that form's definition and ticks.
// The ratios come from oranlariYaz's own timed runs, and tekTekAc must come before tekTek to keep
// the opening of connections out of the timing.
const int kKisiler = mvx::bench::boyut(10'000, 30);
const int kKurumlar = mvx::bench::boyut(100, 3);
const int kKurumKisileri = mvx::bench::boyut(100, 10);
// The month is also written as a literal 6 in several INSERT texts of doldur, and as June 2026 in
// kur. Changing this constant alone would leave those rows in another month.
constexpr int kAy = 6;

// Amounts are bound as Para and not as raw doubles, so products such as 48001 * 0.00759 are
// rounded to money before they are stored.
QVariant tl(double d) { return QVariant::fromValue(Para::fromDoubleBankers(d)); }

// Adds only the columns that are absent, because SQLite rejects ADD COLUMN for a name that exists.
// It has to run before doldur, whose Personel_Terfii insert names Per_Yil, Per_Toplam and Per_Net.
void eksikSutunlar(const Database& db) {
  for (const char* s : {"Per_Tutar", "Per_Sozlesme_Tutari", "Per_EkTutar", "Per_KidemTutar", "Per_Terfii_Lojman",
                        "Per_Taz_Yirmi", "Per_Terfii_IsGuclugu", "Per_Terfii_Egitim", "Per_Terfii_OzelHizmet",
                        "Per_Terfii_Tazminat5", "Per_Terfii_Tazminat6", "Per_Terfii_Tazminat7", "Per_Terfii_Tazminat8",
                        "Per_Terfii_Tazminat9", "Per_Terfii_Tazminat10", "per_terfii_makam_taz", "Per_Toplam",
                        "Per_Tasarruf_2", "Per_Artis_100_2", "Per_Net"})
    if (!mvx::db::columnExists(db, QStringLiteral("Personel_Terfii"), QLatin1String(s)))
      db.execute(QStringLiteral("ALTER TABLE Personel_Terfii ADD COLUMN %1 CURRENCY").arg(QLatin1String(s)));
  if (!mvx::db::columnExists(db, QStringLiteral("Personel_Terfii"), QStringLiteral("Per_Yil")))
    db.execute(QStringLiteral("ALTER TABLE Personel_Terfii ADD COLUMN Per_Yil TEXT(4)"));
}

// `kisi` persons of the month with their results in every source.
void doldur(const Database& db, int kisi) {
  // All the inserts below share one unit of work, committed once at the end, instead of one commit
  // for each of the many rows per person.
  mvx::db::UnitOfWork is(db);
  // The two difference periods numbered 1 and 2 here are the ones hepsi() selects through farklar.
  db.execute(QStringLiteral("INSERT INTO Sabit_Fark_Bilgileri (Sb_Ay, Sb_Fark_Ay, Sb_Kacinci, Sb_Fark_Aciklama) "
                            "VALUES (6, 1, 1, 'Ocak farkı'), (6, 2, 2, 'Şubat farkı')"));
  const QString sendikalar[] = {QStringLiteral("EĞİTİM-SEN"), QStringLiteral("TÜRK EĞİTİM-SEN"),
                                QStringLiteral("EĞİTİM-BİR-SEN")};
  // The remainders of n spread the persons evenly over the groups. Person 1 gets union index 1 and
  // pension company 2, person 2 gets union index 2 and company 1, and person 3 gets union index 0
  // and company 2.
  for (int n = 1; n <= kisi; ++n) {
    for (int ay : {kAy, 13, 14})
      db.execute(QStringLiteral("INSERT INTO Personel_Genel (Per_Sira_No, Per_Ay, Per_Ad, Per_Soyad, Per_Ucretli, "
                                "Per_Sendika_Adi, Per_BES_Sirketi, Per_TerfiOldu, Per_TerfiMaastaYapildi) "
                                "VALUES (?, ?, ?, ?, 0, ?, ?, ?, ?)"),
                 {n, ay, QStringLiteral("AD%1").arg(n), QStringLiteral("SOYAD%1").arg(n), sendikalar[n % 3], 1 + n % 2,
                  n % 7 == 0 ? 1 : 0, n % 7 == 0 ? 1 : 0});
    for (int ay : {kAy, 13, 14}) {
      // In the month itself the gross runs from 48000 to 56999, and under 13 and 14 from 900 to
      // 1299. Person 1 has 48001 and 901.
      const double brut = ay == kAy ? 48000 + n % 9000 : 900 + n % 400;
      // The amounts are fixed shares of the gross. The four income items add up to it (0.6 + 0.2 +
      // 0.05 + 0.15 = 1), and so do the deduction total and the net (0.3 + 0.7). The union fee and
      // the tax refund are the same for every person.
      db.execute(QStringLiteral(
                     "INSERT INTO Personel_Aylik_Hesap (Per_Sira_No, Per_Ay, Per_Tutar, Per_TabanAylik, Per_AileYardimi, "
                     "Per_Tazminat3, Per_GELIRLERTOPLAMI, Per_GelirVergisi, Per_DamgaVergisi, Per_EmekliKesenekPersonel, "
                     "Per_EmekliKesenekDevlet, Per_GirisArtisi, Per_SendikaAidati, Per_BireyselEmeklilikKesintisi, "
                     "Per_SaglikPrimiDevlet, Per_SaglikPrimiKisi, Per_VergiIadesi, Per_KESINTILERTOPLAMI, Per_Net) "
                     "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                 {n, ay, tl(brut * 0.6), tl(brut * 0.2), tl(brut * 0.05), tl(brut * 0.15), tl(brut), tl(brut * 0.1),
                  tl(brut * 0.00759), tl(brut * 0.09), tl(brut * 0.11), tl(brut * 0.01), tl(120.5), tl(brut * 0.03),
                  tl(brut * 0.075), tl(brut * 0.05), tl(1.2345), tl(brut * 0.3), tl(brut * 0.7)});
    }
    // Every tenth person also has a partial month, with 500 - 10 = 490 net.
    if (n % 10 == 0)
      db.execute(QStringLiteral("INSERT INTO Personel_Kistel (Per_Sira_No, Per_Ay, Per_Tutar, Per_GELIRLERTOPLAMI, "
                                "Per_SendikaAidati, Per_Net) VALUES (?, 6, 500, 500, 10, 490)"),
                 {n});
    // Every fifth person has a promotion row. Its net follows from its deductions: 640.10 - 96 -
    // 4.86 - 19.20 = 520.04.
    if (n % 5 == 0)
      db.execute(QStringLiteral("INSERT INTO Personel_Terfii (Per_Sira_No, Per_Ay, Per_Yil, Per_Tutar, Per_Toplam, "
                                "Per_GelirVergisi, Per_DamgaVergisi, Per_BireyselEmeklilikKesintisi, Per_Net) "
                                "VALUES (?, 6, '2026', 640.10, 640.10, 96, 4.86, 19.2, 520.04)"),
                 {n});
    // Every person has extra lessons: 1200 - 180 - 9.11 - 36 = 974.89 net.
    db.execute(QStringLiteral("INSERT INTO Ekders_Hesaplari (Per_Sira_No, Per_Ay, Per_Ucretli, UcretToplami, "
                              "TahakkukToplami, GelirVergisi, DamgaVergisi, BireyselEmeklilikKesintisi, NetTutar) "
                              "VALUES (?, 6, 0, 1200, 1200, 180, 9.11, 36, 974.89)"),
               {n});
    // The overtime amounts are stored as text with a point for thousands and a comma for decimals,
    // unlike the numeric amounts of the other sources.
    db.execute(QStringLiteral("INSERT INTO Personel_FazlaMesai (Per_No, Per_Ay, toplamUcret, tahToplami, eleGecen) "
                              "VALUES (?, 6, '1.234,50', '1.234,50', '1.100,00')"),
               {n});
  }
  is.commit();
}

// A definition with the lines of every source, unions and companies listed one by one.
Tanim tanim() {
  Tanim t;
  // The same code is typed into the form as text in krmHazir.
  t.baslik.lngKod = 20;
  t.baslik.bytSendikalarAyriAyri = true;
  t.baslik.bytYansitma = true;
  t.baslik.bytKisaVadeliYasliliktaCiksin = true;
  // Lines are numbered from 1 but stored from 0, so line r sits at index r - 1. Each line takes
  // the item of its own number, which brings in every item once.
  for (int r = 1; r <= kSatirSayisi; ++r) {
    t.satirlar[size_t(r - 1)].kalem = r;
    t.satirlar[size_t(r - 1)].aciklama = KalemAdi(r);
  }
  return t;
}

// Selects every source that doldur fills. krmHazir ticks the same set on the form, so a source
// added to one belongs in the other too.
HesapSecimi hepsi() {
  HesapSecimi h;
  h.maas = h.kistel = h.terfi = h.fazlaMesai = true;
  h.ekDers[0] = true;
  h.farklar = {1, 2};
  return h;
}

// Holds two separate program folders, "tek" for the single large institution and "cok" for the
// many small ones. Their connection names differ, so both stay open side by side.
struct Ortam : mvx::bench::ProgramKlasoru {
  Donem krm;             // the chosen institution of the run over institutions
  QStringList kayitlar;  // the aggregate queries of one voucher, values bound

  Ortam() {
    // The institution of 10 000 persons.
    donem = kur(QStringLiteral("tek"), QStringLiteral("Tek"));
    doldur(donem.BordroDb, kKisiler);
    // 100 institutions of 100 persons, the first the chosen one.
    const QString cok = QStringLiteral("cok");
    // Opened before the loop because the list of institutions is written to its SabitDb.
    krm = kur(cok, QStringLiteral("Krm"));
    for (int k = 1; k <= kKurumlar; ++k) {
      krm.SabitDb.execute(QStringLiteral("INSERT INTO Okullar (OkulNo, OkulAdi, GorevGrubu) VALUES (?, ?, 1)"),
                          {k, QStringLiteral("OKUL %1").arg(k, 3, 10, QLatin1Char('0'))});
      // Institution 1 was already opened by kur, so its connection is used again. The others get a
      // database copy of their own, with the added columns in place before doldur writes.
      Database db = k == 1 ? krm.BordroDb : bordroKur(cok, k, QStringLiteral("Kurum%1").arg(k));
      doldur(db, kKurumKisileri);
      // Only the first institution stays open, as krm goes on using its connection. tekTekAc later
      // opens the others under different names.
      if (k > 1) Database::close(db.connectionName());
    }
  }

  // Makes the database copy for the given institution under `kok` and returns it open. The caller
  // closes the connection by its name.
  Database bordroKur(const QString& kok, int kurum, const QString& baglanti) const {
    Database db = Database::open(baglanti, bordroKopyasi(kurum, kok));
    eksikSutunlar(db);
    return db;
  }

  // Institution 1 of the program folder `kok`, its connections named after `ad`.
  Donem kur(const QString& kok, const QString& ad) const {
    Donem d = donemAc(kAy, {.kurumAdi = QStringLiteral("ÖRNEK ANADOLU LİSESİ"),
                            .calismaTarihi = QDate(2026, 6, 30),
                            .kok = kok,
                            .sabitBaglantisi = QStringLiteral("Sabit") + ad,
                            .bordroBaglantisi = QStringLiteral("Bordro") + ad});
    eksikSutunlar(d.BordroDb);
    return d;
  }
};

// Built on the first call and kept until the program ends. Callers that time something call it, or
// a function that uses it, before their loop, so that filling the databases is not measured.
Ortam& ortam() {
  static Ortam o;
  return o;
}

// The person numbers 1 to kKisiler are the Per_Sira_No values that doldur gave the single
// institution.
Girdi girdi() {
  Girdi g;
  g.tanim = tanim();
  g.hesaplar = hepsi();
  for (int n = 1; n <= kKisiler; ++n) g.kisiler << n;
  return g;
}

// ---- one institution ----------------------------------------------------------------------------

int izle(unsigned, void* ctx, void* p, void*) {
  // For a statement trace SQLite passes the prepared statement in `p`; `ctx` is the list that
  // kayitlar() registered.
  auto* kayitlar = static_cast<QStringList*>(ctx);
  // The expanded text has the bound values written into it, so hamSorgular can run it again
  // without binding anything. The string belongs to the caller and is freed once QString has
  // copied it.
  char* sql = sqlite3_expanded_sql(static_cast<sqlite3_stmt*>(p));
  const QString metin = QString::fromUtf8(sql);
  sqlite3_free(sql);
  // Keeps the aggregate queries alone. The match is case-sensitive, so a query written with a
  // lower-case sum would not be recorded.
  if (metin.contains(QLatin1String("SUM("))) *kayitlar << metin;
  return 0;
}

// The voucher's aggregate queries, recorded from one run of it.
const QStringList& kayitlar() {
  Ortam& o = ortam();
  // An empty list means that nothing is recorded yet. Later calls return the stored list without
  // running the voucher again.
  if (o.kayitlar.isEmpty()) {
    sqlite3* db = o.donem.BordroDb.handle();
    sqlite3_trace_v2(db, SQLITE_TRACE_STMT, izle, &o.kayitlar);
    Hesapla(o.donem, girdi());
    // The trace has to end here. hamSorgular runs these same SUM queries on this connection while
    // walking this list, and a live trace would append to the list during the walk and slow the
    // timed runs.
    sqlite3_trace_v2(db, 0, nullptr, nullptr);
  }
  return o.kayitlar;
}

// Preparing and finalizing each statement is part of the measured cost. The text is complete, so
// no values are bound.
void hamSorgular() {
  sqlite3* db = ortam().donem.BordroDb.handle();
  double okunan = 0;
  for (const QString& sql : kayitlar()) {
    const QByteArray u = sql.toUtf8();
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(db, u.constData(), int(u.size()), &s, nullptr);
    // Adding up every column forces each value to be fetched, and DoNotOptimize below keeps the
    // compiler from dropping the sum.
    while (sqlite3_step(s) == SQLITE_ROW)
      for (int i = 0; i < sqlite3_column_count(s); ++i) okunan += sqlite3_column_double(s, i);
    sqlite3_finalize(s);
  }
  benchmark::DoNotOptimize(okunan);
}

void BM_NakitFisi(benchmark::State& state) {
  const Girdi g = girdi();
  // Called for its side effects: the data is built and the recording run is done before the timed
  // loop.
  kayitlar();
  for (auto _ : state) benchmark::DoNotOptimize(Hesapla(ortam().donem, g).toplamlar.borc);
  state.SetItemsProcessed(state.iterations() * kKisiler);
}

void BM_NakitFisiHam(benchmark::State& state) {
  kayitlar();
  for (auto _ : state) hamSorgular();
  state.SetItemsProcessed(state.iterations() * kKisiler);
}

// ---- over institutions ----------------------------------------------------------------------------

KrmGenelNakitFisi& krmHazir() {
  static KrmGenelNakitFisi krm(0);
  static bool hazir = false;
  if (!hazir) {
    // The test period is set to the chosen institution before durum().donem is read on the next
    // line.
    mvx::test::testDonemi() = ortam().krm;
    krm.Yukle(durum().donem);
    const Tanim t = tanim();
    krm.kodMetni = QStringLiteral("20");
    // Enters the definition of tanim() through the form, line by line: first the item, then its
    // description.
    for (int r = 1; r <= kSatirSayisi; ++r) {
      krm.KalemSec(r, t.satirlar[size_t(r - 1)].kalem);
      krm.detay().setText(r, KrmGenelNakitFisi::dAdi, t.satirlar[size_t(r - 1)].aciklama);
    }
    krm.SendikaAyriAyriAyarla(true);
    krm.baslik.bytYansitma = true;
    // The counterpart of hepsi(): the five fixed sources and the first two difference rows.
    for (int r : std::initializer_list<int>{GenelNakitFisi::kMaas, GenelNakitFisi::kKistel, GenelNakitFisi::kTerfi, GenelNakitFisi::kEkDers,
                  GenelNakitFisi::kFazlaMesai, GenelNakitFisi::kIlkFark, GenelNakitFisi::kIlkFark + 1})
      krm.hesaplar().setText(r, 1, QStringLiteral("1"));
    hazir = true;
  }
  return krm;
}

int kurumlarla() {
  // Set on every call, not only when the form is prepared, so each run starts from the chosen
  // institution.
  mvx::test::testDonemi() = ortam().krm;
  KrmGenelNakitFisi::Secenekler s;
  s.nusha = 1;
  mvx::liste::KayitliIlerleme ilerleme;
  const KrmGenelNakitFisi::Sonuc sonuc = krmHazir().Yazdir(durum().donem, s, ilerleme);
  return sonuc.rapor->document().count();
}

// One institution's voucher as the run makes it, on a database already open.
int tekKurum(const Donem& d) {
  // The run's own form supplies the definition and the ticks, so both sides of the ratio make the
  // same voucher.
  KrmGenelNakitFisi& krm = krmHazir();
  GenelNakitFisi fis(0);
  fis.Yukle(d, false);
  fis.TanimGoster(d, krm.tanim());
  // The fixed rows copy their ticks from the run's form. The rows after kSabitSatir are all
  // ticked, however many this institution has.
  for (int r = 1; r <= fis.hesaplar().maxRows(); ++r)
    fis.hesaplar().setText(r, 1, r <= GenelNakitFisi::kSabitSatir ? krm.hesaplar().text(r, 1) : QStringLiteral("1"));
  fis.PersonelGetir(d);
  fis.cmdHesapla_Click(d);
  // The steps build on each other: the persons are fetched, the voucher is calculated, and only
  // then is the printed document made and run.
  actGenelNakitFisi belge(fis.Baski(d, 0, false, QStringLiteral("TL"), QStringLiteral("Krş")));
  belge.run();
  return belge.document().count();
}

int tekTek() {
  const Ortam& o = ortam();
  int sayfa = 0;
  for (int k = 1; k <= kKurumlar; ++k) {
    // Has to give the same path as tekTekAc, and the connection name below the same name.
    const QString yol = QStringLiteral("%1/%2/2026/BORDRO.MDB").arg(o.krm.ProgramYolu).arg(k);
    // The raw open and close of the database.
    sqlite3* ham = nullptr;
    sqlite3_open_v2(yol.toUtf8().constData(), &ham, SQLITE_OPEN_READWRITE, nullptr);
    // SQLite does not read the file when it is opened. This query forces the read, so that the
    // measured open includes loading the schema.
    sqlite3_exec(ham, "SELECT COUNT(*) FROM sqlite_master", nullptr, nullptr, nullptr);
    sqlite3_close(ham);
    // A copy of the chosen institution's period, in which only the number and the payroll database
    // change. The other settings are shared.
    Donem d = o.krm;
    d.KurumNo = k;
    d.BordroDb = k == 1 ? o.krm.BordroDb : Database::open(QStringLiteral("Acik%1").arg(k), yol);
    sayfa += tekKurum(d);
  }
  return sayfa;
}

// The databases of the one-at-a-time measure, open before it runs.
void tekTekAc() {
  // Starts at 2 because institution 1 is already open as krm.BordroDb.
  const Ortam& o = ortam();
  for (int k = 2; k <= kKurumlar; ++k)
    Database::open(QStringLiteral("Acik%1").arg(k), QStringLiteral("%1/%2/2026/BORDRO.MDB").arg(o.krm.ProgramYolu).arg(k));
}

void BM_KurumlarNakitFisi(benchmark::State& state) {
  krmHazir();
  for (auto _ : state) benchmark::DoNotOptimize(kurumlarla());
  state.SetItemsProcessed(state.iterations() * kKurumlar);
}

void BM_KurumlarTekTek(benchmark::State& state) {
  // Prepares the form outside the loop, since tekKurum would otherwise do it within the first
  // timed run.
  krmHazir();
  tekTekAc();
  for (auto _ : state) benchmark::DoNotOptimize(tekTek());
  state.SetItemsProcessed(state.iterations() * kKurumlar);
}

// One iteration each, as a single run is already long. The repetition needed for the ratios is
// done by enIyi.
BENCHMARK(BM_NakitFisi)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_NakitFisiHam)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_KurumlarNakitFisi)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_KurumlarTekTek)->Unit(benchmark::kMillisecond)->Iterations(1);

// Best of three, for the ratios printed at the end.
template <class F>
double enIyi(F&& is) {
  // Starts at the largest double, so the first run always replaces it.
  double sure = std::numeric_limits<double>::max();
  for (int i = 0; i < 3; ++i) {
    QElapsedTimer t;
    t.start();
    is();
    // Nanoseconds become milliseconds: 2 500 000 ns gives 2.5. Taking the shortest run also
    // discards set-up done on first use, such as the tracing run inside hamSorgular.
    sure = std::min(sure, t.nsecsElapsed() / 1e6);
  }
  return sure;
}

void oranlariYaz() {
  const Girdi g = girdi();
  const double fis = enIyi([&] { benchmark::DoNotOptimize(Hesapla(ortam().donem, g).toplamlar.borc); });
  const double ham = enIyi([] { hamSorgular(); });
  const double krm = enIyi([] { benchmark::DoNotOptimize(kurumlarla()); });
  // Needed here as well, because a run of selected benchmarks may not have opened these
  // connections.
  tekTekAc();
  const double tek = enIyi([] { benchmark::DoNotOptimize(tekTek()); });
  std::printf("\nNakit fişi, %d kişi, %lld sorgu: %.1f ms; aynı sorgular ham C API ile: %.1f ms; oran %.2f (sınır 2)\n",
              kKisiler, qlonglong(kayitlar().size()), fis, ham, fis / ham);
  std::printf("Kurumlar üzerinden nakit fişi, %d kurum x %d kişi: %.1f ms; kurum kurum toplamı ve ham açılışlar: "
              "%.1f ms; oran %.2f (sınır 1,5)\n",
              kKurumlar, kKurumKisileri, krm, tek, krm / tek);
  // The ratio is the voucher's time over the raw time: 30 ms against 20 ms gives 1.5, within the
  // limit of 2.
  mvx::bench::hedef(QStringLiteral("cash voucher of 10 000 persons"), fis / ham, 2);
  mvx::bench::hedef(QStringLiteral("cash voucher over institutions"), krm / tek, 1.5);
}

}  // namespace

int main(int argc, char** argv) { return mvx::bench::runBenchmarks(argc, argv, oranlariYaz); }
