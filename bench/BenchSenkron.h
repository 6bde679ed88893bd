#pragma once
// How many times SQLite asks the disk to make its writes durable (the xSync of its files: the
// journal and the database at each commit). Writes made one statement at a time without a
// transaction pay these at every statement; a unit of work pays them once at its commit. Their time
// depends on the disk (a few milliseconds on one, a fraction of one on another), their number only
// on the code: the benchmarks compare the numbers, and print the times beside them.
//
// The counting is a thin file system layer over SQLite's default one, made the default while a
// `SenkronSayaci` lives: connections opened meanwhile, through the program's layer or the raw C
// API, go through it; every call but the sync is passed on untouched.

#include "BenchMain.h"

#include <QString>
#include <QtGlobal>
#include <algorithm>
#include <cstdio>
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <sqlite3.h>

namespace mvx::bench {

namespace senkron_detay {

inline std::atomic<qint64>& sayi() {
  static std::atomic<qint64> s{0};
  return s;
}

struct Dosya {
  sqlite3_file ust;   // what SQLite sees: its methods are ours
  sqlite3_file* alt;  // the default layer's file, right after this header
};

inline sqlite3_file* alti(sqlite3_file* f) { return reinterpret_cast<Dosya*>(f)->alt; }

inline int kapat(sqlite3_file* f) {
  sqlite3_file* a = alti(f);
  return a->pMethods ? a->pMethods->xClose(a) : SQLITE_OK;
}
inline int oku(sqlite3_file* f, void* b, int n, sqlite3_int64 o) { return alti(f)->pMethods->xRead(alti(f), b, n, o); }
inline int yaz(sqlite3_file* f, const void* b, int n, sqlite3_int64 o) {
  return alti(f)->pMethods->xWrite(alti(f), b, n, o);
}
inline int kes(sqlite3_file* f, sqlite3_int64 n) { return alti(f)->pMethods->xTruncate(alti(f), n); }
inline int esitle(sqlite3_file* f, int bayrak) {
  sayi().fetch_add(1, std::memory_order_relaxed);
  return alti(f)->pMethods->xSync(alti(f), bayrak);
}
inline int boyut(sqlite3_file* f, sqlite3_int64* n) { return alti(f)->pMethods->xFileSize(alti(f), n); }
inline int kilitle(sqlite3_file* f, int k) { return alti(f)->pMethods->xLock(alti(f), k); }
inline int coz(sqlite3_file* f, int k) { return alti(f)->pMethods->xUnlock(alti(f), k); }
inline int ayrilmis(sqlite3_file* f, int* r) { return alti(f)->pMethods->xCheckReservedLock(alti(f), r); }
inline int denetim(sqlite3_file* f, int op, void* a) { return alti(f)->pMethods->xFileControl(alti(f), op, a); }
inline int kesim(sqlite3_file* f) { return alti(f)->pMethods->xSectorSize(alti(f)); }
inline int nitelik(sqlite3_file* f) { return alti(f)->pMethods->xDeviceCharacteristics(alti(f)); }
inline int shmEsle(sqlite3_file* f, int i, int n, int b, void volatile** p) {
  return alti(f)->pMethods->xShmMap(alti(f), i, n, b, p);
}
inline int shmKilit(sqlite3_file* f, int o, int n, int b) { return alti(f)->pMethods->xShmLock(alti(f), o, n, b); }
inline void shmEngel(sqlite3_file* f) { alti(f)->pMethods->xShmBarrier(alti(f)); }
inline int shmBirak(sqlite3_file* f, int s) { return alti(f)->pMethods->xShmUnmap(alti(f), s); }
inline int getir(sqlite3_file* f, sqlite3_int64 o, int n, void** p) { return alti(f)->pMethods->xFetch(alti(f), o, n, p); }
inline int birak(sqlite3_file* f, sqlite3_int64 o, void* p) { return alti(f)->pMethods->xUnfetch(alti(f), o, p); }

inline sqlite3_vfs*& asil() {
  static sqlite3_vfs* v = nullptr;
  return v;
}

// The methods given to SQLite for a file whose default methods are `m` (version 1 to 3: a method
// the default layer lacks is left out here too).
inline const sqlite3_io_methods* yontemler(const sqlite3_io_methods* m) {
  static sqlite3_io_methods surum[4];
  const int v = m->iVersion < 1 ? 1 : (m->iVersion > 3 ? 3 : m->iVersion);
  sqlite3_io_methods& y = surum[v];
  if (y.iVersion == 0) {
    y = {v, kapat, oku, yaz, kes, esitle, boyut, kilitle, coz, ayrilmis, denetim, kesim, nitelik,
         v >= 2 ? shmEsle : nullptr, v >= 2 ? shmKilit : nullptr, v >= 2 ? shmEngel : nullptr,
         v >= 2 ? shmBirak : nullptr, v >= 3 ? getir : nullptr, v >= 3 ? birak : nullptr};
  }
  return &y;
}

inline int ac(sqlite3_vfs* vfs, const char* ad, sqlite3_file* f, int bayrak, int* cikan) {
  auto* d = reinterpret_cast<Dosya*>(f);
  d->alt = reinterpret_cast<sqlite3_file*>(d + 1);
  d->alt->pMethods = nullptr;
  d->ust.pMethods = nullptr;
  (void)vfs;
  const int rc = asil()->xOpen(asil(), ad, d->alt, bayrak, cikan);
  if (d->alt->pMethods) d->ust.pMethods = yontemler(d->alt->pMethods);
  return rc;
}

}  // namespace senkron_detay

// The syncs counted since the program started (every thread, every connection opened while a
// counter lived).
inline qint64 senkronlar() { return senkron_detay::sayi().load(std::memory_order_relaxed); }

// While one lives, connections opened go through the counting layer (made on the main thread; they
// nest). The layer stays registered (files opened through it keep their methods): the last one to
// go gives the default back. A program whose connections are opened before its measurements makes
// one first thing in main.
class SenkronSayaci {
 public:
  SenkronSayaci() {
    static sqlite3_vfs katman = [] {
      sqlite3_vfs* a = sqlite3_vfs_find(nullptr);
      if (!a) std::abort();
      senkron_detay::asil() = a;
      sqlite3_vfs k = *a;
      k.szOsFile = int(sizeof(senkron_detay::Dosya)) + a->szOsFile;
      k.zName = "mvx-senkron-sayaci";
      k.pNext = nullptr;
      k.xOpen = senkron_detay::ac;
      return k;
    }();
    if (derinlik()++ == 0) sqlite3_vfs_register(&katman, 1);
  }
  ~SenkronSayaci() {
    if (--derinlik() == 0) sqlite3_vfs_register(senkron_detay::asil(), 1);
  }
  SenkronSayaci(const SenkronSayaci&) = delete;
  SenkronSayaci& operator=(const SenkronSayaci&) = delete;

 private:
  static int& derinlik() {
    static int d = 0;
    return d;
  }
};

// The syncs `is` makes on connections opened while a counter lived (those it opens itself too).
template <class Is>
qint64 senkronSay(Is&& is) {
  SenkronSayaci sayac;
  const qint64 once = senkronlar();
  is();
  return senkronlar() - once;
}

// The goal line of writes one statement at a time against the unit of work that makes them: the
// unit's syncs `biz`, and `tekTek` syncs measured on `olculen` of the `toplam` statements (or
// items), counted for all. Prints both and the factor; the goal is at least 100 times fewer.
inline void senkronHedefi(const QString& satir, qint64 biz, qint64 tekTek, double olculen, double toplam) {
  const double tumu = double(tekTek) * toplam / olculen;
  const double kat = tumu / double(std::max<qint64>(biz, 1));
  std::printf("  disk syncs: the unit of work %lld, one at a time %.0f (counted), %.0fx fewer  (goal >= 100x)\n",
              qlonglong(biz), tumu, kat);
  hedef(satir, kat, 100, Yon::EnAz);
}

}  // namespace mvx::bench
