// The SGK monthly declaration of an institution of 10 000 insured persons (salary, extra lessons in
// two parts, partial month and two difference periods each): the person list built, then the old,
// version-2 and MUHSGK XML written, in one run; against the raw cost of reading the same rows with
// the SQLite C API (one query per table and month) and writing the same bytes in one buffered
// write. Also the combined declaration over 100 institutions of 100 persons; against the
// one-institution preparation a hundred times plus a raw open of each database. The figures and
// their ratios are printed at the end.

#include "BenchMain.h"
#include "BenchProgramKlasoru.h"
#include "common/Donem.h"
#include "common/durum/Durum.h"
#include "common/ListeIlerleme.h"
#include "declarations/BirlesikBeyanname.h"
#include "declarations/MuhsgkDosyalari.h"
#include "declarations/SgkListesi.h"
#include "declarations/SgkXmlDosyasi.h"
#include "platform/db/Database.h"
#include "platform/db/UnitOfWork.h"

#include <QFile>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
#include "support/TestDonemi.h"

namespace {

using mvx::db::Database;

const int kKisiler = mvx::bench::boyut(10'000, 30);
const int kKurumlar = mvx::bench::boyut(100, 3);
const int kKurumKisileri = mvx::bench::boyut(100, 10);
// The raw queries further down spell out months 1, 13, 14 and 99 in their text, and the benchmarks
// fix the year as 2026, so this value cannot be changed alone.
constexpr int kAy = 1;

QVariant tl(double d) { return QVariant::fromValue(Para::fromDoubleBankers(d)); }

// Fills one payroll database with the month's settings and its insured persons, all under one unit
// of work that is committed at the end. Used for the large institution and for each of the small
// ones.
void kisileriYaz(const Database& db, int kisiler) {
  mvx::db::UnitOfWork is(db);
  db.execute(QStringLiteral("UPDATE Sabit_Bilgiler SET Sb_SSKAylikHesapla = 0, Sb_SSK_Isyeri_Sicil_No = "
                            "'21234010101234567812345' WHERE Sb_Ay = ?"),
             {kAy});
  // The existing row of the month is removed first, so exactly one remains, with HesaplamaAyriAyri
  // set to 1 to go with the two extra-lesson rows each person gets below.
  db.execute(QStringLiteral("DELETE FROM Ekders_Donemleri WHERE Ay = ?"), {kAy});
  db.execute(QStringLiteral("INSERT INTO Ekders_Donemleri (Ay, HesaplamaAyriAyri) VALUES (?, 1)"), {kAy});
  // Differences 1 and 2 belong to result months 13 and 14, which is 12 plus the number.
  for (int f : {1, 2})
    db.execute(QStringLiteral("INSERT INTO Sabit_Fark_Bilgileri (Sb_Ay, Sb_Fark_Ay, Sb_Kacinci, Sb_Fark_Aciklama) "
                              "VALUES (?, ?, ?, 'fark')"),
               {kAy, f, f});
  for (int n = 1; n <= kisiler; ++n) {
    // Per_Ucretli is 2 for everyone, the same code that the selections and the raw query ask for.
    // Every fiftieth person has an entry date, 200 out of 10 000; the others have NULL.
    db.execute(QStringLiteral("INSERT INTO Personel_Genel (Per_Sira_No, Per_Ay, Per_Ad, Per_Soyad, Per_Ucretli, "
                              "Per_TcKimlikNo, Per_SSK_Sicil_No, Per_ISKUR_MeslekKodu, Per_Kurulusa_Ilk_Giris_Tarihi) "
                              "VALUES (?, ?, ?, ?, 2, ?, ?, '2341.05', ?)"),
               {n, kAy, QStringLiteral("AD%1").arg(n), QStringLiteral("SOYADIOĞLU%1").arg(n),
                QString::number(10000000000LL + n), QString::number(900000 + n),
                n % 50 == 0 ? QVariant(QDate(2025, 12, 20)) : QVariant()});
    // Writes one result row to the given table; the name goes into the text because SQL cannot
    // bind a table name. All amounts derive from tutar: for 800 the pension shares are 164 and 72,
    // the health shares 60 and 40, the income tax 120 on a base of 680. The values must stay in
    // the order of the 15 columns.
    const auto sonuc = [&](const QString& tablo, int ay, int gun, double tutar) {
      db.execute(QStringLiteral("INSERT INTO %1 (Per_Sira_No, Per_Ay, Per_SskGun, Per_EksikGun, Per_Emekli_Matrah, "
                                "Per_Sozlesme_Tutari, Per_KisaVadeliDevlet, Per_YaslilikPrimiDevlet, Per_YaslilikPrimiKisi, "
                                "Per_SaglikPrimiDevlet, Per_SaglikPrimiKisi, Per_GelirVergisi, Per_AylikGVmatrahi, "
                                "Per_DamgaVergisi, Per_DamgaVergisiMatrahi) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
                     .arg(tablo),
                 {n, ay, gun, 30 - gun, tl(tutar), tl(tutar), tl(tutar * 0.0225), tl(tutar * 0.205), tl(tutar * 0.09),
                  tl(tutar * 0.075), tl(tutar * 0.05), tl(tutar * 0.15), tl(tutar * 0.85), tl(tutar * 0.00759), tl(tutar)});
    };
    // The normal month holds no days and no amount, since the pay of these persons lies in the
    // partial-month row: 12 days, 18 missing, and 800 to 899 in amount. The two differences add
    // money but no days.
    sonuc(QStringLiteral("Personel_Aylik_Hesap"), kAy, 0, 0);
    sonuc(QStringLiteral("Personel_Kistel"), kAy, 12, 800 + n % 100);
    sonuc(QStringLiteral("Personel_Aylik_Hesap"), 13, 0, 40);
    sonuc(QStringLiteral("Personel_Aylik_Hesap"), 14, 0, 60);
    // The two parts of the extra lessons are stored under months 1 and 99, with 10 and 8 days;
    // 22.5 is 1000 times the same 0.0225 used above.
    for (int ay : {kAy, 99})
      db.execute(QStringLiteral("INSERT INTO Ekders_Hesaplari (Per_Sira_No, Per_Ay, SGK_Gunu, SGK_Matrahi, UcretToplami, "
                                "SGK_KisaVadeliDevlet) VALUES (?, ?, ?, ?, ?, ?)"),
                 {n, ay, ay == 99 ? 8 : 10, tl(1000), tl(1000), tl(22.5)});
  }
  is.commit();
}

// Asks for all four sources, including both differences, so that every table filled by kisileriYaz
// takes part in the list. The workplace number is the one written to Sabit_Bilgiler.
Bildirge::SgkSecimi secim() {
  Bildirge::SgkSecimi s;
  s.ay = kAy;
  s.turler = {{2, QStringLiteral("Ücretli Personel(Normal SSK)"), QStringLiteral("00000"), QStringLiteral("13")}};
  s.kurumlar = {{1, QStringLiteral("ÖRNEK ANADOLU LİSESİ"), QStringLiteral("21234010101234567812345")}};
  s.kaynaklar.maas = s.kaynaklar.ekDers = s.kaynaklar.kistel = s.kaynaklar.fark = true;
  s.kaynaklar.farkNolari = {1, 2};
  s.istenCikisNedeni = QStringLiteral("05-Belirli iş süresinin sona ermesi");
  return s;
}

struct Ortam : mvx::bench::ProgramKlasoru {
  Ortam() {
    donem = donemAc(kAy, {.kurumAdi = QStringLiteral("ÖRNEK ANADOLU LİSESİ"), .calismaTarihi = QDate(2026, 1, 31)});
    kisileriYaz(donem.BordroDb, kKisiler);
    donem.SabitDb.execute(QStringLiteral("INSERT INTO Okullar (OkulNo, OkulAdi, GorevGrubu) VALUES (1, 'ÖRNEK', 1)"));
    mvx::test::testDonemi() = donem;
  }
};

// Built on the first call; the benchmarks fetch it before their loop, which keeps the filling of
// the database out of the times.
Ortam& ortam() {
  static Ortam o;
  return o;
}

// Shared by the benchmarks and main. yazilanBayt is set by the declaration benchmark and read by
// the raw one, so the declaration has to be registered first; if it is filtered out, the size
// stays 0 and the raw side writes an empty file.
mvx::bench::EnIyiSure bildirge, ham;
qint64 yazilanBayt = 0;

void BM_SgkBildirgesi(benchmark::State& state) {
  Ortam& o = ortam();
  for (auto _ : state) {
    // The measured span starts with an empty grid and ends when f is destroyed, so closing the
    // output file is counted too.
    bildirge.olc([&] {
      mvx::grid::Sheet izgara;
      Bildirge::SgkIzgarasiniHazirla(izgara);
      mvx::liste::ListeIlerleme sessiz;
      // Fills the grid and returns the header values needed below. All three XML documents are
      // made from this one grid, so this call must come first.
      Bildirge::SgkListesi l = Bildirge::PERSONEL_GOSTER(durum().donem, secim(), izgara, sessiz);
      Bildirge::SgkXmlBilgileri b;
      b.ay = kAy;
      b.yil = 2026;
      b.isyeriSicilNo = l.isyeriSicilNo;
      b.belgeTuru = l.belgeTuru;
      b.kanunNo = l.kanunNo;
      // The last argument chooses the form: false writes the old one, true version 2.
      const QByteArray eski = Bildirge::SgkXmlOlustur(izgara, b, false);
      const QByteArray yeni = Bildirge::SgkXmlOlustur(izgara, b, true);
      Bildirge::MuhsgkBilgileri m;
      m.ay = kAy;
      m.yil = 2026;
      m.sgk15_14 = true;
      const QByteArray muhsgk = Bildirge::MuhsgkXmlOlustur(izgara, l.beyanname, m);
      // The raw benchmark writes a block of exactly this size.
      yazilanBayt = eski.size() + yeni.size() + muhsgk.size();
      QFile f(o.klasor.filePath(QStringLiteral("cikti.xml")));
      f.open(QIODevice::WriteOnly);
      f.write(eski + yeni + muhsgk);
      benchmark::DoNotOptimize(izgara.maxRows());
    });
  }
}
BENCHMARK(BM_SgkBildirgesi)->Unit(benchmark::kMillisecond)->Iterations(3);

// The raw cost: the same rows read with one query per table and month, the same bytes written.
void BM_HamOkumaYazma(benchmark::State& state) {
  Ortam& o = ortam();
  for (auto _ : state) {
    ham.olc([&] {
      sqlite3* db = o.donem.BordroDb.handle();
      // Seven queries, one for each table and month that kisileriYaz fills with persons' rows.
      const char* sorgular[] = {
          "SELECT * FROM Personel_Genel WHERE Per_Ay = 1 AND Per_Ucretli = 2 ORDER BY Per_Sira_No",
          "SELECT * FROM Personel_Aylik_Hesap WHERE Per_Ay = 1", "SELECT * FROM Personel_Aylik_Hesap WHERE Per_Ay = 13",
          "SELECT * FROM Personel_Aylik_Hesap WHERE Per_Ay = 14", "SELECT * FROM Personel_Kistel WHERE Per_Ay = 1",
          "SELECT * FROM Ekders_Hesaplari WHERE Per_Ay = 1", "SELECT * FROM Ekders_Hesaplari WHERE Per_Ay = 99"};
      qint64 toplam = 0;
      for (const char* sql : sorgular) {
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(db, sql, -1, &st, nullptr);
        // Asking for the byte length makes SQLite turn numbers into text, so a 12 adds 2 and a
        // NULL adds 0. Every column of every row is therefore really read.
        while (sqlite3_step(st) == SQLITE_ROW)
          for (int c = 0; c < sqlite3_column_count(st); ++c) toplam += sqlite3_column_bytes(st, c);
        sqlite3_finalize(st);
      }
      QFile f(o.klasor.filePath(QStringLiteral("ham.xml")));
      f.open(QIODevice::WriteOnly);
      // Only the length matters for the cost of writing, so filler stands in for the XML.
      f.write(QByteArray(yazilanBayt, 'x'));
      benchmark::DoNotOptimize(toplam);
    });
  }
}
BENCHMARK(BM_HamOkumaYazma)->Unit(benchmark::kMillisecond)->Iterations(3);

// ---- the combined declaration over institutions ----

mvx::bench::EnIyiSure birlesik, tekKurum, acilis;

// Uses its own folder and connection names, so it can be open in the same process as Ortam without
// the two sharing a database.
struct KurumOrtami : mvx::bench::ProgramKlasoru {
  QList<Bildirge::BordroKurumu> kurumlar;
  KurumOrtami() {
    donem = donemAc(kAy, {.kurumAdi = QStringLiteral("K1"), .calismaTarihi = QDate(2026, 1, 31),
                          .kok = QStringLiteral("kurumlar"), .sabitBaglantisi = QStringLiteral("KSabit"),
                          .bordroBaglantisi = QStringLiteral("KBordro")});
    for (int k = 1; k <= kKurumlar; ++k) {
      // Institution 1 is the opened period itself; the others get a file of their own and a
      // temporary connection. That connection is closed on each pass because its name is used
      // again, while the one of institution 1 belongs to donem and stays open.
      const QString yol = k == 1 ? donem.BordroDb.filePath() : bordroKopyasi(k, QStringLiteral("kurumlar"));
      const Database db = k == 1 ? donem.BordroDb : Database::open(QStringLiteral("kurum_yaz"), yol);
      kisileriYaz(db, kKurumKisileri);
      if (k != 1) Database::close(QStringLiteral("kurum_yaz"));
      donem.SabitDb.execute(QStringLiteral("INSERT INTO Okullar (OkulNo, OkulAdi, GorevGrubu) VALUES (?, ?, 1)"),
                            {k, QStringLiteral("KURUM %1").arg(k)});
      kurumlar.append({true, k, QStringLiteral("KURUM %1").arg(k), QStringLiteral("21234010101234567812345000"), true, 1});
    }
  }
  // Takes the institutions as a parameter so that the combined run and the single run differ only
  // in their number. The differences are not requested here, although their rows exist.
  Bildirge::BirlesikSecim secim(const QList<Bildirge::BordroKurumu>& k) const {
    Bildirge::BirlesikSecim s;
    s.bordro = true;
    s.dizinBordro = programYolu(QStringLiteral("kurumlar"));
    s.yil = 2026;
    s.ay = kAy;
    s.kurumlar = k;
    s.turler = {{2, QStringLiteral("Ücretli Personel(Normal SSK)"), QStringLiteral("00000"), QStringLiteral("13")}};
    s.kaynaklar.maas = s.kaynaklar.ekDers = s.kaynaklar.kistel = true;
    return s;
  }
};

KurumOrtami& kurumOrtami() {
  static KurumOrtami o;
  return o;
}

void BM_BirlesikYuzKurum(benchmark::State& state) {
  KurumOrtami& o = kurumOrtami();
  for (auto _ : state) {
    // A new detail grid is prepared for each measurement, so no run starts with rows left by the
    // one before.
    birlesik.olc([&] {
      mvx::grid::Sheet detay;
      Bildirge::DetayIzgarasiniHazirla(detay);
      benchmark::DoNotOptimize(Bildirge::BeyannameHazirla(o.donem, o.secim(o.kurumlar), detay, nullptr));
    });
  }
}
BENCHMARK(BM_BirlesikYuzKurum)->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_BirlesikTekKurum(benchmark::State& state) {
  KurumOrtami& o = kurumOrtami();
  for (auto _ : state) {
    tekKurum.olc([&] {
      mvx::grid::Sheet detay;
      Bildirge::DetayIzgarasiniHazirla(detay);
      // The same call as in the combined benchmark, with a list of one institution.
      benchmark::DoNotOptimize(Bildirge::BeyannameHazirla(o.donem, o.secim({o.kurumlar.first()}), detay, nullptr));
    });
    // Times opening and closing all the databases together, without running a query. The sum in
    // main therefore adds it once, while the single preparation is multiplied by the number of
    // institutions.
    acilis.olc([&] {
      for (int k = 1; k <= kKurumlar; ++k) {
        sqlite3* db = nullptr;
        sqlite3_open_v2(qPrintable(o.bordroYolu(k, QStringLiteral("kurumlar"))), &db, SQLITE_OPEN_READONLY, nullptr);
        sqlite3_close(db);
      }
    });
  }
}
BENCHMARK(BM_BirlesikTekKurum)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
  return mvx::bench::runBenchmarks(argc, argv, [] {
    // Both timers must lie below 1e12 ms, far beyond any real run, so that a pair of which only
    // one half was measured gives no ratio.
    if (bildirge.duvar < 1e12 && ham.duvar < 1e12)
      std::printf("SGK bildirgesi (10 000 kişi, liste + eski + V2 + MUHSGK XML): %.1f ms; ham okuma ve yazma %.1f ms; "
                  "oran %.2f (hedef <= 2)\n",
                  bildirge.duvar, ham.duvar, bildirge.duvar / ham.duvar);
    if (bildirge.duvar < 1e12 && ham.duvar < 1e12)
      mvx::bench::hedef(QStringLiteral("SGK declaration of 10 000 persons"), bildirge.duvar / ham.duvar, 2);
    // The baseline is one preparation times the institutions plus the opening of all files. With 2
    // ms, 100 institutions and 10 ms of opening that is 210 ms; a combined run of 300 ms gives
    // 1.43, within the goal of 1.5.
    if (birlesik.duvar < 1e12 && tekKurum.duvar < 1e12)
      std::printf("Birleşik beyanname (100 kurum x 100 kişi): %.1f ms; tek kurum x 100 + açılış %.1f ms; oran %.2f "
                  "(hedef <= 1,5)\n",
                  birlesik.duvar, tekKurum.duvar * kKurumlar + acilis.duvar,
                  birlesik.duvar / (tekKurum.duvar * kKurumlar + acilis.duvar));
    if (birlesik.duvar < 1e12 && tekKurum.duvar < 1e12)
      mvx::bench::hedef(QStringLiteral("combined declaration over 100 institutions"),
                        birlesik.duvar / (tekKurum.duvar * kKurumlar + acilis.duvar), 1.5);
  });
}
