// The garnishment and alimony list of an institution of 10 000 persons (two garnishment files and
// an alimony file each, the month's deductions in the results): the personnel grid and the print
// grid built, in one run; against the raw cost of reading the same personnel, file and result rows
// with the SQLite C API, in the list's order. Also the union dues list over 100 institutions of 100
// persons (two unions, each institution's database opened, its members' dues read, the two lists
// laid out); against the single-institution dues list of one such institution a hundred times plus
// opening each database with the SQLite C API and reading its catalogue (the one institution's list
// runs on a connection that has read it already; any first statement on a database reads it). The
// figures are printed at the end.

#include "BenchMain.h"
#include "BenchProgramKlasoru.h"
#include "common/Donem.h"
#include "common/durum/Durum.h"
#include "common/ListeIlerleme.h"
#include "deductions/IcraNafakaListeleri.h"
#include "deductions/SendikaListeleri.h"
#include "platform/db/Database.h"
#include "platform/db/UnitOfWork.h"
#include "platform/report/Report.h"

#include <QElapsedTimer>
#include <QFile>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
#include <ctime>
#include <limits>
#include "support/TestDonemi.h"

namespace {

using mvx::db::Database;

const int kKisiler = mvx::bench::boyut(10'000, 30);
const int kKurumlar = mvx::bench::boyut(100, 3);
const int kKurumKisileri = mvx::bench::boyut(100, 10);
constexpr int kAy = 3;
const char* const kSendikalar[] = {"EĞİTİM-BİR-SEN", "TÜRK EĞİTİM-SEN"};

QVariant tl(double d) { return QVariant::fromValue(Para::fromDoubleBankers(d)); }

// `kisiler` persons of the month: two garnishment files and an alimony file each, and the month's
// result with what it deducted for them, the union dues and the totals.
void kisileriYaz(const Database& db, int kisiler) {
  mvx::db::UnitOfWork is(db);
  for (int n = 1; n <= kisiler; ++n) {
    db.execute(QStringLiteral("INSERT INTO Personel_Genel (Per_Sira_No, Per_Ay, Per_Ad, Per_Soyad, Per_Gorev, "
                              "Per_TcKimlikNo, Per_Saymanlik_Personel_Karti, Per_Sendika_Adi, Per_Sendika_No) "
                              "VALUES (?, ?, ?, ?, 'Öğretmen', ?, ?, ?, ?)"),
               {n, kAy, QStringLiteral("AD%1").arg(n), QStringLiteral("SOYADIOĞLU%1").arg(n),
                QStringLiteral("%1").arg(10000000000LL + n), QString::number(5000 + n),
                QString::fromUtf8(kSendikalar[n % 2]), QStringLiteral("S-%1").arg(n)});
    for (int i = 1; i <= 3; ++i)
      db.execute(QStringLiteral("INSERT INTO Personel_Icra (Per_Sira_No, Per_Ay, Per_Icra_No, Per_icraTipi, Per_secili, "
                                "Per_Icra_DaiKod, Per_Icra_Dairesi, Per_Icra_Dosya_No, Per_Toplam_Tutar, "
                                "Per_Taahhut_Tutari, Per_Toplam_Kesilen, Per_icraibanno, Per_icravergino) "
                                "VALUES (?, ?, ?, ?, '1', '06012', ?, ?, ?, ?, ?, ?, '0680012345')"),
                 {n, kAy, i, i == 3 ? QStringLiteral("Nafaka") : QStringLiteral("İcra"),
                  QStringLiteral("ANKARA %1. İCRA DAİRESİ").arg(i), QStringLiteral("2025/%1").arg(n * 3 + i),
                  tl(i == 3 ? 0 : 50000), tl(i == 3 ? 1500 : 0), tl(i == 3 ? 0 : 5000),
                  QStringLiteral("TR120001000180000012345678")});
    db.execute(QStringLiteral("INSERT INTO Personel_Aylik_Hesap (Per_Sira_No, Per_Ay, Per_Icra1, Per_Icra2, Per_Nafaka, "
                              "Per_SendikaAidati, Per_GELIRLERTOPLAMI, Per_KESINTILERTOPLAMI) "
                              "VALUES (?, ?, ?, ?, 1500, ?, ?, ?)"),
               {n, kAy, tl(2000 + n % 500), tl(900 + n % 300), tl(300 + (n % 100) / 100.0), tl(40000 + n % 9000),
                tl(9000 + n % 900)});
  }
  is.commit();
}

struct Ortam : mvx::bench::ProgramKlasoru {
  Ortam() {
    donem = donemAc(kAy, {.kurumAdi = QStringLiteral("ÖRNEK ANADOLU LİSESİ"), .calismaTarihi = QDate(2026, 3, 31)});
    kisileriYaz(donem.BordroDb, kKisiler);
    const Database& s = donem.SabitDb;
    for (int i = 0; i < 2; ++i)
      s.execute(QStringLiteral("INSERT INTO Sendika_Bilgileri (Sendika_Kodu, Sendika_Adi, Adres1, Adres2, Banka_Subesi, "
                               "Banka_Hesap_No, Kesinti_Tipi, Sendika_Orani) VALUES (?, ?, 'Kızılay', 'ANKARA', "
                               "'Kızılay Şb.', 'TR410001500158007301234567', 'O', 7.5)"),
                {i + 1, QString::fromUtf8(kSendikalar[i])});
    // The institutions of the list over institutions, each with its own database (the chosen one
    // is the large institution's and takes no part).
    s.execute(QStringLiteral("INSERT INTO Okullar (OkulNo, OkulAdi, GorevGrubu) VALUES (1, 'ÖRNEK ANADOLU LİSESİ', 1)"));
    for (int k = 2; k <= kKurumlar + 1; ++k) {
      s.execute(QStringLiteral("INSERT INTO Okullar (OkulNo, OkulAdi, GorevGrubu) VALUES (?, ?, 1)"),
                {k, QStringLiteral("OKUL %1").arg(k, 3, 10, QLatin1Char('0'))});
      Database db = Database::open(QStringLiteral("Kurum"), bordroKopyasi(k));
      kisileriYaz(db, kKurumKisileri);
      Database::close(QStringLiteral("Kurum"));
    }
    mvx::test::testDonemi() = donem;
  }
};

Ortam& ortam() {
  static Ortam o;
  return o;
}

// ---- the garnishment list of the institution ---------------------------------------------------

struct Adimlar {
  double personel = 0, bilgi = 0;
  int satir = 0;
};

Adimlar icraListesi() {
  const Ortam& o = ortam();
  Adimlar a;
  QElapsedTimer t;
  t.start();
  IcraListeleri::IcraNafakaListesi liste(o.donem);
  liste.personelYukle();
  a.personel = t.nsecsElapsed() / 1e6;
  t.restart();
  mvx::liste::KayitliIlerleme ilerleme;
  liste.BilgiHazirla(ilerleme);
  a.bilgi = t.nsecsElapsed() / 1e6;
  a.satir = liste.bilgi().maxRows();
  return a;
}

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

// The same personnel, file and result rows, read with the C API: the columns the list reads, the
// persons and their files in the order the list gives them (by person, a person's files by number).
qint64 hamIcraListesi() {
  sqlite3* db = ortam().donem.BordroDb.handle();
  qint64 okunan = satirlariOku(db,
                               "SELECT Per_Sira_No, Per_Ad, Per_Soyad, Per_Gorev, Per_Saymanlik_Personel_Karti, "
                               "Per_TcKimlikNo FROM Personel_Genel WHERE Per_Ay = ? ORDER BY Per_Sira_No",
                               kAy);
  okunan += satirlariOku(db,
                         "SELECT Per_Sira_No, Per_Icra_No, Per_icraTipi, Per_secili, Per_Icra_Dairesi, "
                         "Per_Icra_Dosya_No, Per_Toplam_Tutar, Per_Taahhut_Tutari, Per_Toplam_Kesilen, "
                         "Per_icraibanno, Per_icravergino FROM Personel_Icra WHERE Per_Ay = ? "
                         "ORDER BY Per_Sira_No, Per_Icra_No",
                         kAy);
  okunan += satirlariOku(db,
                         "SELECT Per_Sira_No, Per_Icra1, Per_Icra2, Per_Icra3, Per_Icra4, Per_Icra5, Per_Icra6, "
                         "Per_Nafaka, Per_GELIRLERTOPLAMI, Per_KESINTILERTOPLAMI FROM Personel_Aylik_Hesap "
                         "WHERE Per_Ay = ?",
                         kAy);
  return okunan;
}

// ---- the union dues over institutions ----------------------------------------------------------

int krmSendikaListesi() {
  ortam();
  SendikaListeleri::KrmSendikaListesi krm;
  krm.kurumSecimi().KurumYukle(ortam().donem.SabitDb);
  for (int r = 1; r <= krm.kurumSecimi().kurumlar().maxRows(); ++r)
    if (krm.kurumSecimi().kurumlar().text(r, IcraListeleri::KurumSecimi::kNo) == u"1")
      krm.kurumSecimi().kurumlar().setText(r, IcraListeleri::KurumSecimi::kSec, QStringLiteral("0"));
  krm.sendikaSecimi().SendikaYukle(ortam().donem.SabitDb);
  mvx::liste::KayitliIlerleme ilerleme;
  const IcraListeleri::KrmSonuc sonuc = krm.ListeleriOlustur(durum().donem, 1, ilerleme);
  return sonuc.rapor ? sonuc.rapor->document().count() : 0;
}

// One institution of 100 persons: its period, the dues list of both unions laid out.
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

int tekKurumListesi() {
  SendikaListeleri::SendikaAidatListesi liste(tekKurum());
  liste.personelYukle();
  liste.SendikaDoldur();
  mvx::liste::KayitliIlerleme ilerleme;
  std::unique_ptr<rpt::Report> r = liste.calistir(ilerleme);
  return r ? r->document().count() : 0;
}

// Each database opened and made ready for its first statement: SQLite reads the catalogue (every
// table's SQL) when the first statement on a connection is prepared, so a statement is prepared
// and dropped unrun. Counted only when both succeed.
int hamAcilislar() {
  int acilan = 0;
  for (int k = 2; k <= kKurumlar + 1; ++k) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(QFile::encodeName(ortam().bordroYolu(k)).constData(), &db, SQLITE_OPEN_READWRITE, nullptr) ==
        SQLITE_OK) {
      sqlite3_stmt* s = nullptr;
      if (sqlite3_prepare_v2(db, "SELECT count(*) FROM sqlite_master", -1, &s, nullptr) == SQLITE_OK) ++acilan;
      sqlite3_finalize(s);
    }
    sqlite3_close(db);
  }
  return acilan;
}

void BM_IcraListesi(benchmark::State& state) {
  ortam();
  for (auto _ : state) benchmark::DoNotOptimize(icraListesi().satir);
  state.SetItemsProcessed(state.iterations() * kKisiler);
}

void BM_HamIcraListesi(benchmark::State& state) {
  ortam();
  for (auto _ : state) benchmark::DoNotOptimize(hamIcraListesi());
  state.SetItemsProcessed(state.iterations() * kKisiler);
}

void BM_KrmSendikaListesi(benchmark::State& state) {
  ortam();
  for (auto _ : state) benchmark::DoNotOptimize(krmSendikaListesi());
}

void BM_TekKurumSendikaListesi(benchmark::State& state) {
  ortam();
  for (auto _ : state) benchmark::DoNotOptimize(tekKurumListesi());
}

BENCHMARK(BM_IcraListesi)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_HamIcraListesi)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_KrmSendikaListesi)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_TekKurumSendikaListesi)->Unit(benchmark::kMillisecond)->Iterations(1);

using Sure = mvx::bench::EnIyiSure;

void oranlariYaz() {
  // One run of each first (the allocator's first growth and the pages' first touch are not the
  // lists' cost), then the best of 3, the ways taking turns so that a busy moment of a shared
  // machine falls on all.
  benchmark::DoNotOptimize(icraListesi().satir);
  benchmark::DoNotOptimize(hamIcraListesi());
  benchmark::DoNotOptimize(krmSendikaListesi());
  benchmark::DoNotOptimize(tekKurumListesi());
  Sure icra, ham, krm, tek, acilis;
  Adimlar enIyi;
  enIyi.personel = enIyi.bilgi = std::numeric_limits<double>::max();
  int sayfa = 0, tekSayfa = 0;
  for (int i = 0; i < 3; ++i) {
    icra.olc([&] {
      const Adimlar a = icraListesi();
      enIyi.personel = std::min(enIyi.personel, a.personel);
      enIyi.bilgi = std::min(enIyi.bilgi, a.bilgi);
      enIyi.satir = a.satir;
    });
    ham.olc([] { benchmark::DoNotOptimize(hamIcraListesi()); });
    krm.olc([&] { sayfa = krmSendikaListesi(); });
    tek.olc([&] { tekSayfa = tekKurumListesi(); });
    acilis.olc([] { benchmark::DoNotOptimize(hamAcilislar()); });
  }
  const double tekToplam = kKurumlar * tek.duvar + acilis.duvar;
  const double tekToplamIslemci = kKurumlar * tek.islemci + acilis.islemci;
  std::printf("\n%d persons, %d lines of garnishment and alimony; %d institutions of %d persons, two unions, %d "
              "pages (one institution alone: %d); best of 3 (goals: garnishment <= 2x raw, over institutions "
              "<= 1.5x the single-institution figures)\n",
              kKisiler, enIyi.satir, kKurumlar, kKurumKisileri, sayfa, tekSayfa);
  std::printf("                                      wall ms    cpu ms\n");
  std::printf("  garnishment list                 %10.0f %9.0f\n", icra.duvar, icra.islemci);
  std::printf("    personnel grid                 %10.0f\n", enIyi.personel);
  std::printf("    print grid                     %10.0f\n", enIyi.bilgi);
  std::printf("  raw SQLite reads                 %10.0f %9.0f\n", ham.duvar, ham.islemci);
  std::printf("  garnishment list / raw           %10.2f %9.2f\n", icra.duvar / ham.duvar, icra.islemci / ham.islemci);
  std::printf("  union dues, 100 institutions     %10.0f %9.0f\n", krm.duvar, krm.islemci);
  std::printf("  one institution's dues list      %10.1f %9.1f\n", tek.duvar, tek.islemci);
  std::printf("  raw open + catalogue, 100 dbs    %10.1f %9.1f\n", acilis.duvar, acilis.islemci);
  std::printf("  100 x one + raw opens            %10.0f %9.0f\n", tekToplam, tekToplamIslemci);
  std::printf("  over institutions / that         %10.2f %9.2f\n", krm.duvar / tekToplam, krm.islemci / tekToplamIslemci);
  mvx::bench::hedef(QStringLiteral("garnishment list"), icra.duvar / ham.duvar, 2);
  mvx::bench::hedef(QStringLiteral("union dues over 100 institutions"), krm.duvar / tekToplam, 1.5);
}

}  // namespace

int main(int argc, char** argv) { return mvx::bench::runBenchmarks(argc, argv, oranlariYaz); }
