// Backups of a payroll database of 10 000 persons, their restore, and an archive of 30 MB cut into
// diskette pieces and joined again. Compared with
//   * the backup: one sqlite3_backup of the database to a file, a libzip deflate of that file (at
//     the archive layer's level) and a read of the archive back to its end (CRC checked) — what
//     the backup cannot do without;
//   * the restore: a libzip extract of the member, its PRAGMA quick_check (a database that comes
//     from outside is checked before it replaces the live one) and one backup-API copy into the
//     live file;
//   * the pieces: the 30 MB file copied buffered into pieces of a diskette's size and the pieces
//     copied back into one file (split and joined, every byte is written twice).
// The factors are printed at the end (goals: backup <= 1.3x, restore <= 1.5x, pieces <= 1.5x).

#include "BenchMain.h"
#include "BenchProgramKlasoru.h"
#include "closing/YedekAcma.h"
#include "closing/YedekAlma.h"
#include "closing/YedekDosyalari.h"
#include "platform/archive/ArchiveReader.h"
#include "platform/archive/ArchiveWriter.h"
#include "platform/db/Connection.h"
#include "platform/db/Database.h"
#include "platform/db/UnitOfWork.h"

#include <QDir>
#include <QFile>
#include <benchmark/benchmark.h>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <sqlite3.h>
#include <unistd.h>
#include <zip.h>

namespace {

using mvx::db::Database;

const int kKisiler = mvx::bench::boyut(10'000, 30);

struct Ortam : mvx::bench::ProgramKlasoru {
  QString program, bordro, calisma;
  Ortam() {
    donem = donemAc(1);
    program = programYolu();
    bordro = bordroYolu(1);
    calisma = klasor.filePath(QStringLiteral("calisma"));
    QDir().mkpath(calisma);
    mvx::db::UnitOfWork is(donem.BordroDb);
    for (int n = 1; n <= kKisiler; ++n)
      donem.BordroDb.execute(QStringLiteral("INSERT INTO Personel_Genel (Per_Sira_No, Per_Ay, Per_Ad, Per_Soyad, "
                                            "Per_TcKimlikNo) VALUES (?, 1, ?, ?, ?)"),
                             {n, QStringLiteral("AD%1").arg(n), QStringLiteral("SOYAD%1").arg(n),
                              QStringLiteral("%1").arg(10000000000LL + n)});
    is.commit();
    // The 30 MB file of the pieces: data that deflate cannot shrink much.
    QFile f(calisma + QStringLiteral("/buyuk.zip"));
    if (!f.open(QIODevice::WriteOnly)) std::abort();
    QByteArray blok(1 << 20, 0);
    quint32 x = 2463534242u;
    for (int mb = 0; mb < 30; ++mb) {
      for (char& c : blok) {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        c = char(x);
      }
      f.write(blok);
    }
  }
  Yedek::YedekIstegi istek() const {
    return {program, 1, 2026, Yedek::Tur::Kayit, 0, QDateTime::currentDateTime()};
  }
};

Ortam& ortam() {
  static Ortam o;
  return o;
}

void yedekAl() {
  if (!Yedek::YedekAl(ortam().istek()).alindi) std::abort();
}

// The raw backup. `enYuksek`: the archive deflated at libzip's default level (the highest, 9),
// as the archive layer wrote it before it took zlib's default (6); the floor the ratio was first
// measured against (printed beside it).
void hamYedekAdimlari(bool enYuksek) {
  const Ortam& o = ortam();
  const QString kopya = o.calisma + QStringLiteral("/BORDRO.MDB"), arsiv = o.calisma + QStringLiteral("/ham.zip");
  QFile::remove(kopya);
  QFile::remove(arsiv);
  sqlite3 *k = nullptr, *h = nullptr;
  sqlite3_open_v2(QFile::encodeName(o.bordro).constData(), &k, SQLITE_OPEN_READONLY, nullptr);
  sqlite3_open_v2(QFile::encodeName(kopya).constData(), &h, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  sqlite3_backup* b = sqlite3_backup_init(h, "main", k, "main");
  sqlite3_backup_step(b, -1);
  sqlite3_backup_finish(b);
  sqlite3_close(h);
  sqlite3_close(k);
  if (enYuksek) {
    int kod = 0;
    zip_t* z = zip_open(QFile::encodeName(arsiv).constData(), ZIP_CREATE | ZIP_EXCL, &kod);
    zip_source_t* kaynak = z ? zip_source_file(z, QFile::encodeName(kopya).constData(), 0, -1) : nullptr;
    const zip_int64_t i = kaynak ? zip_file_add(z, "BORDRO.MDB", kaynak, ZIP_FL_ENC_UTF_8) : -1;
    if (i < 0 || zip_set_file_compression(z, zip_uint64_t(i), ZIP_CM_DEFLATE, 0) != 0 || zip_close(z) != 0) std::abort();
  } else if (!mvx::archive::writeArchive(arsiv, {{QStringLiteral("BORDRO.MDB"), kopya}}, {})) {
    std::abort();
  }
  mvx::archive::Reader r(Yedek::ArsivSinirlari());
  if (!r.open(arsiv) || !r.readThrough(QStringLiteral("BORDRO.MDB"))) std::abort();
}
void hamYedek() { hamYedekAdimlari(false); }
void hamYedekEnYuksek() { hamYedekAdimlari(true); }

void geriYukle() {
  const Ortam& o = ortam();
  const QString arsiv = o.program + QStringLiteral("/YEDEK/781GPTSI.ZIP");
  if (Yedek::GeriYukle({o.program, 1, 2026, Yedek::Tur::Kayit, arsiv}) != Yedek::AcmaSonucu::Tamamlandi)
    std::abort();
}

// The raw restore. `denetle`: the member is checked (PRAGMA quick_check) before it is copied, as
// the program must check a database that comes from outside; without, the floor the ratio was
// first measured against (printed beside it).
void hamGeriYukleAdimlari(bool denetle) {
  const Ortam& o = ortam();
  const QString uye = o.calisma + QStringLiteral("/uye.mdb");
  mvx::archive::Reader r(Yedek::ArsivSinirlari());
  if (!r.open(o.program + QStringLiteral("/YEDEK/781GPTSI.ZIP")) || !r.extract(QStringLiteral("BORDRO.MDB"), uye))
    std::abort();
  if (denetle) {
    sqlite3* db = nullptr;
    sqlite3_stmt* st = nullptr;
    if (sqlite3_open_v2(QFile::encodeName(uye).constData(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK)
      std::abort();
    mvx::db::detail::registerFunctions(db);  // its indexes are in the TR collation
    if (sqlite3_prepare_v2(db, "PRAGMA quick_check(1)", -1, &st, nullptr) != SQLITE_OK ||
        sqlite3_step(st) != SQLITE_ROW || std::strcmp(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)), "ok") != 0)
      std::abort();
    sqlite3_finalize(st);
    sqlite3_close(db);
  }
  Yedek::VeritabaniniUzerineYaz(uye, o.bordro);
}
void hamGeriYukle() { hamGeriYukleAdimlari(true); }
void hamGeriYukleDenetimsiz() { hamGeriYukleAdimlari(false); }

void parcala() {
  const Ortam& o = ortam();
  const QString dosya = o.calisma + QStringLiteral("/buyuk.zip");
  // As the medium work makes them in TEMPYED: work files, not forced to the disk.
  constexpr auto is = mvx::archive::Durability::Unsynced;
  const QStringList parcalar = mvx::archive::splitFile(
      dosya, Yedek::kParcaBoyutu, [&](int k) { return o.calisma + QStringLiteral("/P.%1").arg(k); }, nullptr, {}, is);
  if (parcalar.isEmpty() ||
      !mvx::archive::joinFiles(parcalar, o.calisma + QStringLiteral("/birlesik.zip"), nullptr, {}, is))
    std::abort();
  for (const QString& p : parcalar) QFile::remove(p);
}

// The raw floor of the pieces: the file copied into diskette-sized pieces and the pieces copied
// back into one file, buffered, 1 MiB at a time (split and joined, every byte is written twice).
void hamKopya() {
  const Ortam& o = ortam();
  QByteArray b(1 << 20, 0);
  QStringList parcalar;
  {
    QFile k(o.calisma + QStringLiteral("/buyuk.zip"));
    if (!k.open(QIODevice::ReadOnly)) std::abort();
    while (!k.atEnd()) {
      QFile p(o.calisma + QStringLiteral("/H.%1").arg(parcalar.size() + 1));
      if (!p.open(QIODevice::WriteOnly)) std::abort();
      parcalar << p.fileName();
      for (qint64 kalan = Yedek::kParcaBoyutu, n; kalan > 0 && (n = k.read(b.data(), std::min<qint64>(b.size(), kalan))) > 0;
           kalan -= n)
        p.write(b.constData(), n);
    }
  }
  QFile h(o.calisma + QStringLiteral("/kopya.zip"));
  if (!h.open(QIODevice::WriteOnly)) std::abort();
  for (const QString& ad : parcalar) {
    QFile p(ad);
    if (!p.open(QIODevice::ReadOnly)) std::abort();
    for (qint64 n; (n = p.read(b.data(), b.size())) > 0;) h.write(b.constData(), n);
  }
  for (const QString& ad : parcalar) QFile::remove(ad);
}

void BM_Yedek(benchmark::State& s) {
  for (auto _ : s) yedekAl();
}
BENCHMARK(BM_Yedek)->Unit(benchmark::kMillisecond)->Iterations(3);
void BM_HamYedek(benchmark::State& s) {
  for (auto _ : s) hamYedek();
}
BENCHMARK(BM_HamYedek)->Unit(benchmark::kMillisecond)->Iterations(3);

void oranlariYaz() {
  // Short runs on a shared machine: the median of nine taken by turns.
  mvx::bench::OrtancaSure yedek, hamY, hamYEski, acma, hamA, hamAEski, parca, hamP;
  // Each measure starts with nothing of the one before it waiting to be written: the 30 MB the
  // split leaves in the page cache would otherwise be written out by the next measure's sync (the
  // backup's), charged to it rather than to the split.
  const auto olc = [](mvx::bench::OrtancaSure& sure, const std::function<void()>& is) {
    ::sync();
    sure.olc(is);
  };
  for (int i = 0; i < 9; ++i) {
    olc(yedek, yedekAl);
    olc(hamY, hamYedek);
    olc(hamYEski, hamYedekEnYuksek);
    olc(acma, geriYukle);
    olc(hamA, hamGeriYukle);
    olc(hamAEski, hamGeriYukleDenetimsiz);
    olc(parca, parcala);
    olc(hamP, hamKopya);
  }
  std::printf("\nMedian of 9, wall ms (goals: backup <= 1.3x, restore <= 1.5x, pieces <= 1.5x)\n");
  std::printf("  backup of %d persons   %8.1f   raw %8.1f   %5.2fx\n", kKisiler, yedek.duvar, hamY.duvar,
              yedek.duvar / hamY.duvar);
  std::printf("    against the old raw side (libzip's highest level)   raw %8.1f   %5.2fx\n", hamYEski.duvar,
              yedek.duvar / hamYEski.duvar);
  std::printf("  its restore              %8.1f   raw %8.1f   %5.2fx\n", acma.duvar, hamA.duvar, acma.duvar / hamA.duvar);
  std::printf("    against the old raw side (no quick_check)   raw %8.1f   %5.2fx\n", hamAEski.duvar,
              acma.duvar / hamAEski.duvar);
  std::printf("  30 MB split and joined   %8.1f   raw %8.1f   %5.2fx\n", parca.duvar, hamP.duvar,
              parca.duvar / hamP.duvar);
  using mvx::bench::hedef;
  hedef(QStringLiteral("backup"), yedek.duvar / hamY.duvar, 1.3);
  hedef(QStringLiteral("restore"), acma.duvar / hamA.duvar, 1.5);
  hedef(QStringLiteral("30 MB split and joined"), parca.duvar / hamP.duvar, 1.5);
}

}  // namespace

int main(int argc, char** argv) { return mvx::bench::runBenchmarks(argc, argv, oranlariYaz); }
