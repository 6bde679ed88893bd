// The bank list of 10 000 persons (normal month, two difference periods, extra lessons and two
// special-deduction kinds; every account a valid IBAN of the list's bank, which the list checks)
// built into its grid and written as the bank's transfer file, in one
// run; against the raw cost of the same work: the same result rows read with the SQLite C API
// and the same bytes written with one buffered write. Also the payment list over 100
// institutions of 100 persons (each institution's database opened, its sums read, the list laid
// out); against opening each database with the SQLite C API and running the same SUM queries.
// The figures are printed at the end.

#include "BenchMain.h"
#include "BenchProgramKlasoru.h"
#include "bank/BankaListesi.h"
#include "bank/DisketOnBilgileri.h"
#include "bank/DisketYazici.h"
#include "bank/KrmBankaListeleri.h"
#include "common/Donem.h"
#include "common/durum/Durum.h"
#include "common/ListeIlerleme.h"
#include "platform/db/Database.h"
#include "platform/db/UnitOfWork.h"

#include <QDir>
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

// Not constexpr, because the sizes come from a call to boyut. kKisiler is the size of the one
// large institution behind the bank list, and also the item count the two bank-list benchmarks
// report per iteration.
const int kKisiler = mvx::bench::boyut(10'000, 30);
const int kKurumlar = mvx::bench::boyut(100, 3);
const int kKurumKisileri = mvx::bench::boyut(100, 10);
constexpr int kAy = 3;

// Amounts are bound as Para inside a QVariant, not as bare doubles, so every money column filled
// here goes through the same conversion.
QVariant tl(double d) { return QVariant::fromValue(Para::fromDoubleBankers(d)); }

// A valid IBAN at the list's bank (İş Bankası, EFT code 00064) of account `n`, its check digits
// worked out as ISO 13616 gives them: the accounts of an institution that pays, each checked by
// the list as every account is.
QString ibani(int n) {
  // Five digits of bank code, one reserve zero and the account number padded to 16 digits make the
  // 22 digits that follow the check digits in a Turkish IBAN.
  const QString bban = QStringLiteral("000640%1").arg(n, 16, 10, QLatin1Char('0'));
  int kalan = 0;
  // The country letters go to the end as numbers (T = 29, R = 27) followed by 00 in place of the
  // check digits. Taking the remainder digit by digit keeps the value below 970, so a 28-digit
  // number never has to fit in an integer.
  for (QChar c : bban + QStringLiteral("292700")) kalan = (kalan * 10 + c.digitValue()) % 97;
  // For n = 1 the remainder is 73, so the check digits are 98 - 73 = 25. The remainder is at most
  // 96, so the result lies between 2 and 98 and needs the zero padding to stay two digits wide.
  return QStringLiteral("TR%1").arg(98 - kalan, 2, 10, QLatin1Char('0')) + bban;
}

// The month's results of `kisiler` persons: a normal month, differences 1 and 2 (months 13, 14),
// extra lessons and two special deductions.
void sonuclariYaz(const Database& db, int kisiler) {
  // One unit of work spans the reference rows and all the persons, and nothing is committed until
  // the last line of the function. Called for the large institution and again for each small one,
  // so every database gets the same pattern of rows.
  mvx::db::UnitOfWork is(db);
  // Sb_Kacinci 1 and 2 number the two differences of month 3; their result rows are stored further
  // down under months 13 and 14, which is 12 plus that number.
  db.execute(QStringLiteral("INSERT INTO Sabit_Fark_Bilgileri (Sb_Ay, Sb_Fark_Ay, Sb_Kacinci, Sb_Fark_Aciklama) "
                            "VALUES (3, 1, 1, 'Ocak farkı'), (3, 2, 2, 'Şubat farkı')"));
  db.execute(QStringLiteral("INSERT INTO Sabit_Ozel_Kesintiler (Sb_Ay, Sb_Ozel_Kes_No, Sb_Kesinti_Turu) "
                            "VALUES (3, 1, 'Lojman Kirası'), (3, 2, 'Kreş Ücreti')"));
  // The institution's own bank: code 64, with branch 3 and branch code 0789. These agree with the
  // BankaSubeleri row that Ortam inserts and with the bank code listeVeDosya asks for.
  db.execute(QStringLiteral("INSERT INTO Sabit_BankaBilgileri (BankaSiraNo, BankaKodu, BankaSubeSiraNo, BankaAdi, "
                            "BankaSubesi, BankaSubeKodu, BankaKurumHesapNo) VALUES (1, 64, 3, 'İŞ BANKASI', 'ÇANKAYA', "
                            "'0789', 'TR330006400000107890012345')"));
  // Numbering starts at 1 and n feeds every value, so names, accounts and amounts are the same on
  // each run and the timings stay comparable.
  for (int n = 1; n <= kisiler; ++n) {
    db.execute(QStringLiteral("INSERT INTO Personel_Genel (Per_Sira_No, Per_Ay, Per_Ad, Per_Soyad, Per_Ucretli, "
                              "Per_Gorev, Per_TcKimlikNo, Per_Banka_Hesap_No, Per_Emekli_Sicil_No) "
                              "VALUES (?, ?, ?, ?, 0, 'Öğretmen', ?, ?, ?)"),
               {n, kAy, QStringLiteral("AD%1").arg(n), QStringLiteral("SOYADIOĞLU%1").arg(n),
                QStringLiteral("%1").arg(10000000000LL + n), ibani(n),
                QStringLiteral("E%1").arg(n)});
    for (int ay : {kAy, 13, 14}) {
      // For n = 1234 the normal month gives 38000 + 1234 = 39234 and each difference 700 + 34 =
      // 734. The insert below adds n % 100 hundredths, here 0.34, so the amounts are not all
      // whole. Only the normal month carries a tax refund and its stamp duty; the difference rows
      // hold zero there.
      const double net = ay == kAy ? 38000 + n % 9000 : 700 + n % 400;
      db.execute(QStringLiteral("INSERT INTO Personel_Aylik_Hesap (Per_Sira_No, Per_Ay, Per_Net, Per_VergiIadesi, "
                                "Per_VergiIadesi_DamgaVergisi) VALUES (?, ?, ?, ?, ?)"),
                 {n, ay, tl(net + (n % 100) / 100.0), tl(ay == kAy ? 1000 : 0), tl(ay == kAy ? 7.59 : 0)});
    }
    db.execute(QStringLiteral("INSERT INTO Ekders_Hesaplari (Per_Sira_No, Per_Ay, NetTutar, AsgariGecimIndirimi) "
                              "VALUES (?, ?, ?, 0)"),
               {n, kAy, tl(1200 + n % 100)});
    // Kinds 1 and 2 repeat the numbers and names put into Sabit_Ozel_Kesintiler above, with
    // amounts of 50 and 100.
    for (int k : {1, 2})
      db.execute(QStringLiteral("INSERT INTO Personel_OzelKesinti (Per_Sira_No, Per_Ay, Per_Ozel_Kes_No, "
                                "Per_OzelKesinti_Turu, Per_OzelKesinti_Tutari) VALUES (?, ?, ?, ?, ?)"),
                 {n, kAy, k, k == 1 ? QStringLiteral("Lojman Kirası") : QStringLiteral("Kreş Ücreti"), tl(50 * k)});
  }
  is.commit();
}

// Builds all the data both halves of the benchmark need. The period is opened first because its
// two databases receive the rows: SabitDb the reference data, BordroDb the persons. The finished
// period is also stored in testDonemi at the end.
struct Ortam : mvx::bench::ProgramKlasoru {
  QString isKlasoru;
  Ortam() {
    isKlasoru = klasor.filePath(QStringLiteral("is"));
    // The transfer file and the raw copy ham.txt are both written here; fopen does not create
    // folders, so it has to exist before the first run.
    QDir().mkpath(isKlasoru);
    donem = donemAc(kAy, {.kurumAdi = QStringLiteral("ÖRNEK ANADOLU LİSESİ"), .calismaTarihi = QDate(2026, 3, 31)});
    const Database& s = donem.SabitDb;
    s.execute(QStringLiteral("INSERT INTO BankaSubeleri (BankaSiraNo, BankaKodu, BankaAdi, BankaSubesi, BankaSubeKodu) "
                             "VALUES (3, 64, 'İŞ BANKASI', 'ÇANKAYA', '0789')"));
    s.execute(QStringLiteral("UPDATE Bankalar SET BankaDisketDosyaAdi = '001.txt' WHERE BankaKodu = 64"));
    // The record layout of bank 64. listeVeDosya reads this row back and uses it directly, so the
    // bank number must stay the same in both places.
    s.execute(QStringLiteral("INSERT INTO DisketKayitDesenleri (Dsc_BankaNo, Dsc_Kurum_Kaydi, Dsc_KurumFormati, "
                             "Dsc_PersonelFormati, Dsc_GenelFormatBilgileri, Dsc_SonucFormati, Dsc_Sonuc_Kaydi, "
                             "Dsc_KurusIsareti) VALUES (64, -1, 'K1 0103 1K2 0212 1K100308 1', "
                             "'P10010501P9 0211 0P4 0325 0P5 0426 0P6 0515 1', '', 'S2 0108 1S3 0218 1', -1, 2)"));
    sonuclariYaz(donem.BordroDb, kKisiler);
    // The institutions of the payment list, each with its own database.
    s.execute(QStringLiteral("INSERT INTO Okullar (OkulNo, OkulAdi, GorevGrubu) VALUES (1, 'ÖRNEK ANADOLU LİSESİ', 1)"));
    // Numbers start at 2 because 1 is the large institution above; with 100 institutions they run
    // from 2 to 101. hamOdemeListesi walks the same range.
    for (int k = 2; k <= kKurumlar + 1; ++k) {
      s.execute(QStringLiteral("INSERT INTO Okullar (OkulNo, OkulAdi, GorevGrubu) VALUES (?, ?, 1)"),
                {k, QStringLiteral("OKUL %1").arg(k, 3, 10, QLatin1Char('0'))});
      // The connection name is reused for each institution, so it is closed before the next pass
      // opens it on another file.
      Database db = Database::open(QStringLiteral("Kurum"), bordroKopyasi(k));
      sonuclariYaz(db, kKurumKisileri);
      Database::close(QStringLiteral("Kurum"));
    }
    mvx::test::testDonemi() = donem;
  }
};

// Built on the first call and kept until the program ends. The benchmarks call this before their
// loop so that filling the databases is not counted as measured time.
Ortam& ortam() {
  static Ortam o;
  return o;
}

// ---- the bank list and its file ----------------------------------------------------------------

struct Adimlar {
  // The three times are in milliseconds; yol is the path of the file written, from which
  // dosyaBaytlari takes its bytes.
  double secim = 0, bilgi = 0, dosya = 0;
  int satir = 0;
  QString yol;
};

// Runs the whole path once with a fresh list object and times three steps with one timer,
// restarted between them. Each step feeds the next: the selection is turned into the bank-list
// grid, and that grid supplies the persons of the file.
Adimlar listeVeDosya() {
  const Ortam& o = ortam();
  Adimlar a;
  QElapsedTimer t;
  t.start();
  Banka::BankaListesi liste;
  Banka::BankaListesiSecenekleri& s = liste.secenekler();
  // Assigning through the reference replaces the whole set of options, so the three flags have to
  // be set after this line or they would be lost.
  s = Banka::BankaListesiSecenekleri::varsayilan(o.donem);
  s.fark = true;
  s.ekDers = true;
  s.ozelKesinti = true;
  liste.donemiYukle(o.donem);
  liste.personelDoldur(o.donem);
  a.secim = t.nsecsElapsed() / 1e6;
  t.restart();
  liste.kurumBilgisiniSifirla();
  const Banka::BilgiSonucu bilgi = liste.bilgiHazirla(o.donem);
  a.satir = bilgi.satirSayisi;
  // Every account comes from ibani and should pass the check, so this stays silent in a normal
  // run. A message means that persons were refused and the timing covers less than the intended
  // work.
  if (!bilgi.hesapsiz.isEmpty()) std::fprintf(stderr, "%lld accounts refused\n", static_cast<long long>(bilgi.hesapsiz.size()));
  a.bilgi = t.nsecsElapsed() / 1e6;
  t.restart();
  // Reading the layout belongs to the timed file step, as it is part of producing the file.
  const std::optional<Banka::DisketDeseni> desen = Banka::DisketDeseniOku(o.donem.SabitDb, 64);
  const Banka::OnBilgiBaglami b{liste.banka(), o.donem.Ay, o.donem.CalismaYili, o.donem.KurumAdi,
                                QStringLiteral("MART MAAŞI"), QDate(2026, 3, 13)};
  // The suggested header values come from the layout and the context b, the persons from the grid
  // that bilgiHazirla has just filled.
  const Banka::DisketIstegi istek{desen,         Banka::OnerilenDegerler(*desen, b), Banka::DisketKisileri(liste.bilgi()),
                                  liste.banka(), o.donem.Ay,                          o.donem.KurumAdi, {}};
  a.yol = Banka::DisketHazirla(istek, o.isKlasoru, o.donem.KurumNo)->dosya;
  a.dosya = t.nsecsElapsed() / 1e6;
  return a;
}

// Steps through all rows of one month and touches every column: text adds its byte length,
// anything else its value cut to a whole number, with NULL counting as 0. A row (7, 'AD7') adds 7
// + 3 = 10. The sum has no meaning beyond showing that each value was fetched.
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

// The bytes of the file (taken from a run, not timed).
const QByteArray& dosyaBaytlari() {
  // Filled by one full run of listeVeDosya on the first call and then kept, so later calls cost
  // nothing.
  static QByteArray b;
  if (b.isEmpty()) {
    QFile f(listeVeDosya().yol);
    f.open(QIODevice::ReadOnly);
    b = f.readAll();
  }
  return b;
}

// The raw side uses the handle of the already open payroll connection, so opening the database is
// not part of its cost.
void hamListeVeDosya() {
  const Ortam& o = ortam();
  sqlite3* db = o.donem.BordroDb.handle();
  // The columns the list reads.
  qint64 okunan = satirlariOku(db,
                               "SELECT Per_Sira_No, Per_Ad, Per_Soyad, Per_Ucretli, Per_Gorev, Per_TcKimlikNo, "
                               "Per_Saymanlik_Personel_Karti, Per_Banka_Hesap_No, Per_Banka_Hesap_Kontrol_Sayisi, "
                               "Per_Emekli_Sicil_No, Per_Mebsis_No, Per_Kurulus_Sicil_No, Per_Kadro_Durumu, "
                               "Per_Islem_Tarihi FROM Personel_Genel WHERE Per_Ay = ?",
                               kAy);
  for (int ay : {kAy, 13, 14})
    okunan += satirlariOku(db,
                           "SELECT Per_Sira_No, Per_Net, Per_VergiIadesi, Per_VergiIadesi_DamgaVergisi FROM "
                           "Personel_Aylik_Hesap WHERE Per_Ay = ?",
                           ay);
  okunan += satirlariOku(db, "SELECT Per_Sira_No, NetTutar, AsgariGecimIndirimi FROM Ekders_Hesaplari WHERE Per_Ay = ?",
                         kAy);
  okunan += satirlariOku(db,
                         "SELECT Per_Sira_No, Per_Ozel_Kes_No, Per_OzelKesinti_Tutari FROM Personel_OzelKesinti "
                         "WHERE Per_Ay = ?",
                         kAy);
  // Without a visible use the compiler could drop the summing.
  benchmark::DoNotOptimize(okunan);
  const QByteArray& b = dosyaBaytlari();
  // Binary mode keeps the byte count identical on every platform, and closing the file inside the
  // function puts the flush into the measured time.
  std::FILE* f = std::fopen(QFile::encodeName(o.isKlasoru + QStringLiteral("/ham.txt")).constData(), "wb");
  std::fwrite(b.constData(), 1, size_t(b.size()), f);
  std::fclose(f);
}

// ---- the payment list over institutions ------------------------------------------------------

int odemeListesi() {
  // Makes sure the databases exist before the panel loads the institutions from SabitDb.
  ortam();
  Banka::KrmBankaOdemeListesi krm;
  krm.panel().KurumYukle(ortam().donem.SabitDb);
  // The institutions with a database of their own (the chosen one is the bank list's).
  for (int r = 1; r <= krm.panel().kurumlar().maxRows(); ++r)
    if (krm.panel().kurumlar().text(r, Banka::KurumSecimi::kNo) == u"1")
      krm.panel().kurumlar().setText(r, Banka::KurumSecimi::kSec, QStringLiteral("0"));
  Banka::KrmMaasSecenekleri& s = krm.secenekler();
  s.fark = true;
  // Differences 1 and 2 are the ones whose results the raw side sums under months 13 and 14.
  s.farkNumaralari = {1, 2};
  s.ekDers = true;
  s.agi = true;
  mvx::liste::KayitliIlerleme ilerleme;
  const Banka::KrmSonuc sonuc = krm.Yazdir(durum().donem, 1, ilerleme);
  // Returns the page count for the printed summary, or 0 when no report was produced.
  return sonuc.rapor ? sonuc.rapor->document().count() : 0;
}

// Opens each institution's database read-only and runs four queries on it, three for the salary
// months and one for the extra lessons; 100 institutions make 400 queries. All sums go into one
// total, which only serves as a result to keep.
Para hamOdemeListesi() {
  const Ortam& o = ortam();
  Para toplam;
  for (int k = 2; k <= kKurumlar + 1; ++k) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(QFile::encodeName(o.klasor.filePath(QStringLiteral("%1/2026/BORDRO.MDB").arg(k))).constData(), &db,
                    SQLITE_OPEN_READONLY, nullptr);
    const auto topla = [&](const char* sql, int ay) {
      sqlite3_stmt* s = nullptr;
      sqlite3_prepare_v2(db, sql, -1, &s, nullptr);
      sqlite3_bind_int(s, 1, ay);
      // An aggregate without GROUP BY gives a single row even for an empty table; its sums are
      // then NULL and read as 0.
      if (sqlite3_step(s) == SQLITE_ROW)
        for (int i = 0; i < sqlite3_column_count(s); ++i) toplam += Para::fromDoubleBankers(sqlite3_column_double(s, i));
      sqlite3_finalize(s);
    };
    for (int ay : {kAy, 13, 14})
      topla("SELECT SUM(Per_Net), SUM(Per_VergiIadesi), SUM(Per_VergiIadesi_DamgaVergisi) FROM Personel_Aylik_Hesap "
            "WHERE Per_Ay = ?",
            ay);
    topla("SELECT SUM(NetTutar), SUM(AsgariGecimIndirimi) FROM Ekders_Hesaplari WHERE Per_Ay = ?", kAy);
    sqlite3_close(db);
  }
  return toplam;
}

void BM_BankaListesiVeDosyasi(benchmark::State& state) {
  ortam();
  for (auto _ : state) benchmark::DoNotOptimize(listeVeDosya().satir);
  state.SetItemsProcessed(state.iterations() * kKisiler);
}

void BM_HamListeVeDosya(benchmark::State& state) {
  // Called before the loop so that the run of the list that produces the bytes is not timed as raw
  // work.
  dosyaBaytlari();
  for (auto _ : state) hamListeVeDosya();
  state.SetItemsProcessed(state.iterations() * kKisiler);
}

void BM_OdemeListesi(benchmark::State& state) {
  ortam();
  for (auto _ : state) benchmark::DoNotOptimize(odemeListesi());
}

void BM_HamOdemeListesi(benchmark::State& state) {
  ortam();
  for (auto _ : state) benchmark::DoNotOptimize(hamOdemeListesi());
}

// One iteration each is enough here, because the ratios against the goals come from the separate
// measurements in oranlariYaz.
BENCHMARK(BM_BankaListesiVeDosyasi)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_HamListeVeDosya)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_OdemeListesi)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_HamOdemeListesi)->Unit(benchmark::kMillisecond)->Iterations(1);

using Sure = mvx::bench::EnIyiSure;

void oranlariYaz() {
  // Best of 3, the two ways taking turns so that a busy moment of a shared machine falls on both.
  Sure bizim, ham, odeme, hamOdeme;
  Adimlar enIyi;
  // Starting from the largest double lets the first round replace all three values.
  enIyi.secim = enIyi.bilgi = enIyi.dosya = std::numeric_limits<double>::max();
  int sayfa = 0;
  for (int i = 0; i < 3; ++i) {
    bizim.olc([&] {
      const Adimlar a = listeVeDosya();
      // Each step keeps its own minimum, possibly from different rounds, so the three lines need
      // not add up to the total printed above them.
      enIyi.secim = std::min(enIyi.secim, a.secim);
      enIyi.bilgi = std::min(enIyi.bilgi, a.bilgi);
      enIyi.dosya = std::min(enIyi.dosya, a.dosya);
      enIyi.satir = a.satir;
    });
    ham.olc(hamListeVeDosya);
    odeme.olc([&] { sayfa = odemeListesi(); });
    hamOdeme.olc([] { benchmark::DoNotOptimize(hamOdemeListesi()); });
  }
  std::printf("\n%d persons, %d lines, a file of %lld bytes; %d institutions of %d persons, %d pages; best of 3 "
              "(goal: each <= 2x raw)\n",
              kKisiler, enIyi.satir, static_cast<long long>(dosyaBaytlari().size()), kKurumlar, kKurumKisileri, sayfa);
  std::printf("                                wall ms    cpu ms\n");
  std::printf("  bank list and file         %10.0f %9.0f\n", bizim.duvar, bizim.islemci);
  std::printf("    selection grid           %10.0f\n", enIyi.secim);
  std::printf("    bank-list grid           %10.0f\n", enIyi.bilgi);
  std::printf("    transfer file            %10.0f\n", enIyi.dosya);
  std::printf("  raw SQLite + one write     %10.0f %9.0f\n", ham.duvar, ham.islemci);
  std::printf("  bank list / raw            %10.2f %9.2f\n", bizim.duvar / ham.duvar, bizim.islemci / ham.islemci);
  std::printf("  payment list, 100 inst.    %10.0f %9.0f\n", odeme.duvar, odeme.islemci);
  std::printf("  raw open + SUM queries     %10.0f %9.0f\n", hamOdeme.duvar, hamOdeme.islemci);
  std::printf("  payment list / raw         %10.2f %9.2f\n", odeme.duvar / hamOdeme.duvar,
              odeme.islemci / hamOdeme.islemci);
  // Only the wall-clock ratio is handed over against the goal of 2; the CPU ratio is just printed.
  mvx::bench::hedef(QStringLiteral("bank list and file"), bizim.duvar / ham.duvar, 2);
  mvx::bench::hedef(QStringLiteral("payment list over 100 institutions"), odeme.duvar / hamOdeme.duvar, 2);
}

}  // namespace

int main(int argc, char** argv) { return mvx::bench::runBenchmarks(argc, argv, oranlariYaz); }
