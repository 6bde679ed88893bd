#include "closing/YedekDosyalari.h"

#include "platform/io/SharedFile.h"

#include "common/SemaNesneleri.h"
#include "platform/db/Connection.h"
#include "platform/db/SqliteFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <sqlite3.h>
#include <thread>

namespace Yedek {

YedekHatasi::YedekHatasi(const QString& mesaj) : std::runtime_error(mesaj.toStdString()), mesaj_(mesaj) {}

mvx::archive::Limits ArsivSinirlari() {
  mvx::archive::Limits l;
  l.maxRatio = 1000;
  return l;
}

namespace {

// A raw connection closed when it goes, opened through the database layer's one opening (a link,
// FIFO or device at the file's name or beside it is refused and named).
struct Baglanti {
  sqlite3* db = nullptr;
  QString acmaHatasi;
  ~Baglanti() { sqlite3_close_v2(db); }
  QString hata() const {
    if (!db) return acmaHatasi.isEmpty() ? QStringLiteral("bellek yok") : acmaHatasi;
    return mvx::db::sqliteFailureText(db, sqlite3_extended_errcode(db));
  }
};

bool ac(Baglanti& b, const QString& yol, int bayraklar) {
  const int rc = mvx::db::openSqliteFile(yol, bayraklar, &b.db, &b.acmaHatasi);
  if (rc != SQLITE_OK) return false;
  mvx::db::detail::registerFunctions(b.db);
  sqlite3_busy_timeout(b.db, 5000);
  return true;
}

QString tekDeger(sqlite3* db, const char* sql, bool* tamam) {
  sqlite3_stmt* st = nullptr;
  *tamam = false;
  if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) != SQLITE_OK) return {};
  QString deger;
  if (sqlite3_step(st) == SQLITE_ROW) {
    deger = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
    *tamam = true;
  }
  sqlite3_finalize(st);
  return deger;
}

NoktaGozlemcisi& gozlemci() {
  static NoktaGozlemcisi g;
  return g;
}

}  // namespace

bool VeritabaniDosyasiMi(const QString& yol) {
  QByteArray bas;
  return mvx::io::readSharedFileHead(yol, 16, &bas) == mvx::io::SharedRead::Read &&
         bas == QByteArray("SQLite format 3\0", 16);
}

bool VeritabaniDosyasiMi(const mvx::io::OpenedFile& dosya) {
  char bas[16];
  return dosya.readAt(0, bas, sizeof bas) == qint64(sizeof bas) && QByteArray(bas, sizeof bas) == QByteArray("SQLite format 3\0", 16);
}

qint64 EnBuyukUye() { return ArsivSinirlari().maxEntryBytes; }

namespace {

// The checks of VeritabaniniDenetle on a connection open on `yol`.
QString denetle(const Baglanti& b, const QString& yol, const QStringList& tablolar) {
  bool tamam = false;
  const QString sonuc = tekDeger(b.db, "PRAGMA quick_check(1)", &tamam);
  if (!tamam || sonuc.compare(QLatin1String("ok"), Qt::CaseInsensitive) != 0)
    return QStringLiteral("%1 bozuk: %2").arg(YerelYol(yol), tamam ? sonuc : b.hata());
  for (const QString& tablo : tablolar) {
    const QByteArray sql = QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type='table' AND "
                                          "lower(name)=lower('%1')")
                               .arg(QString(tablo).replace(u'\'', QStringLiteral("''")))
                               .toUtf8();
    if (tekDeger(b.db, sql.constData(), &tamam) != QLatin1String("1"))
      return QStringLiteral("%1 beklenen bir veritabanı değil (%2 tablosu yok).").arg(YerelYol(yol), tablo);
  }
  return {};
}

}  // namespace

QString VeritabaniniDenetle(const QString& yol, const QStringList& tablolar) {
  if (!VeritabaniDosyasiMi(yol)) return QStringLiteral("%1 bir veritabanı değil.").arg(YerelYol(yol));
  Baglanti b;
  if (!ac(b, yol, SQLITE_OPEN_READONLY))
    return QStringLiteral("%1 açılamadı: %2").arg(YerelYol(yol), b.hata());
  return denetle(b, yol, tablolar);
}

namespace {

// YabanciNesneBul on a connection open on `yol`.
QString yabanciNesne(const Baglanti& b, const QString& yol) {
  sqlite3_stmt* st = nullptr;
  if (sqlite3_prepare_v2(b.db, "SELECT type, name, tbl_name, sql FROM main.sqlite_master", -1, &st, nullptr) != SQLITE_OK)
    return QStringLiteral("%1 okunamadı: %2").arg(YerelYol(yol), b.hata());
  const auto metin = [&](int i) { return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, i))); };
  QList<genelmodule::SemaKaydi> kayitlar;
  int rc = SQLITE_ROW;
  while ((rc = sqlite3_step(st)) == SQLITE_ROW) kayitlar.append({metin(0), metin(1), metin(2), metin(3)});
  sqlite3_finalize(st);
  if (rc != SQLITE_DONE) return QStringLiteral("%1 okunamadı: %2").arg(YerelYol(yol), b.hata());
  const QString nesne = genelmodule::YabanciNesne(kayitlar);
  return nesne.isEmpty() ? QString() : genelmodule::YabanciNesneMesaji(yol, nesne);
}

}  // namespace

QString YabanciNesneBul(const QString& yol) {
  Baglanti b;
  if (!ac(b, yol, SQLITE_OPEN_READONLY)) return QStringLiteral("%1 açılamadı: %2").arg(YerelYol(yol), b.hata());
  return yabanciNesne(b, yol);
}

QString ArsivUyesiniDenetle(const QString& yol, const QStringList& tablolar) {
  if (!VeritabaniDosyasiMi(yol)) return QStringLiteral("%1 bir veritabanı değil.").arg(YerelYol(yol));
  Baglanti b;
  if (!ac(b, yol, SQLITE_OPEN_READONLY))
    return QStringLiteral("%1 açılamadı: %2").arg(YerelYol(yol), b.hata());
  if (QString neden = denetle(b, yol, tablolar); !neden.isEmpty()) return neden;
  return yabanciNesne(b, yol);
}

QList<int> KurumNumaralari(const QString& sabitYolu) {
  QList<int> numaralar;
  Baglanti b;
  if (!ac(b, sabitYolu, SQLITE_OPEN_READONLY)) return numaralar;
  sqlite3_stmt* st = nullptr;
  if (sqlite3_prepare_v2(b.db, "SELECT OkulNo FROM Okullar ORDER BY rowid", -1, &st, nullptr) == SQLITE_OK) {
    while (sqlite3_step(st) == SQLITE_ROW)
      if (sqlite3_column_type(st, 0) != SQLITE_NULL) numaralar << sqlite3_column_int(st, 0);
    sqlite3_finalize(st);
  }
  return numaralar;
}

namespace {

[[noreturn]] void anlikHatasi(const QString& kaynak, const QString& neden) {
  throw YedekHatasi(QStringLiteral("%1 yedeklenemedi: %2").arg(YerelYol(kaynak), neden));
}

// Opens `yol` through the door for a snapshot: a plain file of a backup's size, else why not.
mvx::io::OpenedFile kaynagiAc(const QString& yol) {
  mvx::io::OpenedFile dosya;
  QString neden;
  switch (mvx::io::OpenedFile::open(yol, EnBuyukUye(), &dosya, &neden)) {
    case mvx::io::SharedRead::Read: return dosya;
    case mvx::io::SharedRead::Missing: anlikHatasi(yol, QStringLiteral("dosya bulunamadı"));
    case mvx::io::SharedRead::Refused: break;
  }
  throw YedekHatasi(neden);
}

// Copies the database `kaynak`, opened through the door, into the new file `hedef` on the
// connection `h`, which it opens there and leaves open for the check. Throws as AnlikKopyaAl does,
// the partial copy removed; returns the copy, opened once made.
mvx::io::OpenedFile anlikKopyala(const mvx::io::OpenedFile& kaynak, const QString& hedef, Baglanti& h) {
  const QString yol = kaynak.path();
  const auto hata = [&](const QString& neden) {
    QFile::remove(hedef);
    anlikHatasi(yol, neden);
  };
  if (!VeritabaniDosyasiMi(kaynak)) hata(QStringLiteral("bir veritabanı değil"));
  QFile::remove(hedef);
  // SQLite opens the source by its name (through the database layer's one opening, which refuses
  // a link there): the name SQLite is given must hold the file opened above, before and after.
  const QString kaynakAdi = mvx::db::sqlitePathOf(yol);
  const QString degisti = QStringLiteral("yedeklenirken yerine başka bir şey kondu");
  if (!kaynak.isAt(kaynakAdi)) hata(degisti);
  Baglanti k;
  if (!ac(k, kaynakAdi, SQLITE_OPEN_READONLY)) hata(k.hata());
  if (!ac(h, hedef, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)) hata(h.hata());
  // The copy is a work file: it goes into an archive, which is synced, or serves a check. A
  // failure or a crash leaves nothing it alone holds (the next backup empties its folder first),
  // so it is written without a journal and without syncs of its own.
  if (sqlite3_exec(h.db, "PRAGMA journal_mode=OFF; PRAGMA synchronous=OFF", nullptr, nullptr, nullptr) != SQLITE_OK)
    hata(h.hata());
  sqlite3_backup* yedek = sqlite3_backup_init(h.db, "main", k.db, "main");
  if (!yedek) hata(h.hata());
  // All pages in one step: the copy is one consistent state of the source.
  const int rc = sqlite3_backup_step(yedek, -1);
  sqlite3_backup_finish(yedek);
  if (rc != SQLITE_DONE) hata(QString::fromUtf8(sqlite3_errstr(rc)));
  if (!kaynak.isAt(kaynakAdi)) hata(degisti);
  // The copy as SQLite wrote it, opened once: the archive reads it from this descriptor. It holds
  // every page SQLite wrote, or it is not the file SQLite wrote.
  mvx::io::OpenedFile kopya;
  QString neden;
  if (mvx::io::OpenedFile::open(hedef, -1, &kopya, &neden) != mvx::io::SharedRead::Read)
    hata(neden.isEmpty() ? QStringLiteral("%1 yazılamadı").arg(YerelYol(hedef)) : neden);
  bool tamam = false, tamam2 = false;
  const qint64 sayfa = tekDeger(h.db, "PRAGMA page_count", &tamam).toLongLong();
  const qint64 boy = tekDeger(h.db, "PRAGMA page_size", &tamam2).toLongLong();
  if (!tamam || !tamam2 || kopya.size() != sayfa * boy)
    hata(QStringLiteral("%1 yazılan kopya değil").arg(YerelYol(hedef)));
  return kopya;
}

// The check of a copy made by anlikKopyala, on the connection that wrote it, as the file now
// holds it: why it failed ("veritabanı bozuk (...)"), empty when it passed.
QString anlikDenetimi(const Baglanti& h, const QString& hedef) {
  const QString neden =
      VeritabaniDosyasiMi(hedef) ? denetle(h, hedef, {}) : QStringLiteral("%1 bir veritabanı değil.").arg(YerelYol(hedef));
  return neden.isEmpty() ? QString() : QStringLiteral("veritabanı bozuk (%1)").arg(neden);
}

}  // namespace

mvx::io::OpenedFile AnlikKopyaAl(const QString& kaynak, const QString& hedef) {
  QString neden;
  mvx::io::OpenedFile kopya;
  {
    Baglanti h;
    kopya = anlikKopyala(kaynagiAc(kaynak), hedef, h);
    neden = anlikDenetimi(h, hedef);
  }
  if (!neden.isEmpty()) {
    QFile::remove(hedef);
    anlikHatasi(kaynak, neden);
  }
  return kopya;
}

struct AnlikKopyalar::Ic {
  struct Denetim {
    QString kaynak, hedef;
    std::unique_ptr<Baglanti> baglanti;  // the one that wrote the copy
  };
  std::mutex m;
  std::condition_variable cv;
  std::deque<Denetim> kuyruk;
  int bekleyen = 0;          // queued or under way
  bool dur = false;          // the thread ends
  sqlite3* calisan = nullptr;  // the connection whose check runs now
  QString hata;              // the first failure, as YedekHatasi's message
  std::thread is;

  // The thread: the checks in the order queued; after a failure the rest only counted off.
  void calis() {
    std::unique_lock l(m);
    for (;;) {
      cv.wait(l, [&] { return dur || !kuyruk.empty(); });
      if (dur) return;
      Denetim d = std::move(kuyruk.front());
      kuyruk.pop_front();
      QString neden;
      if (hata.isEmpty()) {
        calisan = d.baglanti->db;
        l.unlock();
        try {
          neden = anlikDenetimi(*d.baglanti, d.hedef);
        } catch (const std::exception& e) {
          neden = QString::fromLocal8Bit(e.what());
        }
        l.lock();
        calisan = nullptr;
      }
      d.baglanti.reset();
      if (!neden.isEmpty() && hata.isEmpty() && !dur)
        hata = QStringLiteral("%1 yedeklenemedi: %2").arg(YerelYol(d.kaynak), neden);
      --bekleyen;
      cv.notify_all();
    }
  }
};

AnlikKopyalar::AnlikKopyalar() : ic_(std::make_unique<Ic>()) {}

AnlikKopyalar::~AnlikKopyalar() { Durdur(); }

mvx::io::OpenedFile AnlikKopyalar::Al(const QString& kaynak, const QString& hedef) { return Al(kaynagiAc(kaynak), hedef); }

mvx::io::OpenedFile AnlikKopyalar::Al(const mvx::io::OpenedFile& kaynak, const QString& hedef) {
  auto h = std::make_unique<Baglanti>();
  mvx::io::OpenedFile kopya = anlikKopyala(kaynak, hedef, *h);
  std::lock_guard l(ic_->m);
  ic_->kuyruk.push_back({kaynak.path(), hedef, std::move(h)});
  ++ic_->bekleyen;
  if (!ic_->is.joinable()) ic_->is = std::thread([ic = ic_.get()] { ic->calis(); });
  ic_->cv.notify_all();
  return kopya;
}

void AnlikKopyalar::Bekle() {
  std::unique_lock l(ic_->m);
  ic_->cv.wait(l, [&] { return ic_->bekleyen == 0 || !ic_->hata.isEmpty(); });
  if (!ic_->hata.isEmpty()) throw YedekHatasi(ic_->hata);
}

void AnlikKopyalar::Durdur() {
  {
    std::lock_guard l(ic_->m);
    ic_->dur = true;
    if (ic_->calisan) sqlite3_interrupt(ic_->calisan);
    ic_->cv.notify_all();
  }
  if (ic_->is.joinable()) ic_->is.join();
  // Back to the start: nothing queued, no thread, no failure.
  ic_->kuyruk.clear();
  ic_->bekleyen = 0;
  ic_->dur = false;
  ic_->hata.clear();
}

void VeritabaniniUzerineYaz(const QString& kaynak, const QString& hedef) {
  const auto hata = [&](const QString& neden) {
    throw YedekHatasi(QStringLiteral("%1 geri yazılamadı: %2").arg(YerelYol(hedef), neden));
  };
  // Never through a link put at either name since they were checked (the one opening refuses it).
  Baglanti k, h;
  if (!ac(k, kaynak, SQLITE_OPEN_READONLY)) hata(k.hata());
  if (!ac(h, hedef, SQLITE_OPEN_READWRITE)) hata(h.hata());
  sqlite3_backup* yedek = sqlite3_backup_init(h.db, "main", k.db, "main");
  if (!yedek) hata(h.hata());
  const int rc = sqlite3_backup_step(yedek, -1);
  sqlite3_backup_finish(yedek);
  if (rc != SQLITE_DONE) hata(QString::fromUtf8(sqlite3_errstr(rc)));
}

QString MesgulMu(const QString& yol) {
  Baglanti b;
  if (mvx::db::openSqliteFile(yol, SQLITE_OPEN_READWRITE, &b.db, &b.acmaHatasi) != SQLITE_OK)
    return QStringLiteral("%1 açılamadı: %2").arg(YerelYol(yol), b.hata());
  char* mesaj = nullptr;
  const int rc = sqlite3_exec(b.db, "BEGIN EXCLUSIVE; ROLLBACK;", nullptr, nullptr, &mesaj);
  sqlite3_free(mesaj);
  if (rc == SQLITE_BUSY || rc == SQLITE_LOCKED)
    return QStringLiteral("%1 başka bir kullanıcı ya da program tarafından kullanılıyor.").arg(YerelYol(yol));
  if (rc != SQLITE_OK) return QStringLiteral("%1 yazılamıyor: %2").arg(YerelYol(yol), b.hata());
  return {};
}

void NoktaGozlemcisiKoy(NoktaGozlemcisi g) { gozlemci() = std::move(g); }

void NoktayaGelindi(const char* nokta) {
  if (gozlemci()) gozlemci()(nokta);
}

}  // namespace Yedek
