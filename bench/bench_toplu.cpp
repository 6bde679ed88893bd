// The personnel bulk operations at the size of a large institution, each against the raw cost of
// the same work measured in the same run:
//   - renumbering 5 000 persons (12 months of personnel, results and extra lessons, relatives,
//     1 000 photos) against the same map and statements through the SQLite C API in one
//     transaction plus the photos' renames (goal: at most 2x), and against the screen's own way on
//     a copy: table by table two passes over the persons, each row changed on its own with its own
//     commit (goal: at least 100x fewer disk syncs, bench/BenchSenkron.h; timed and counted over 50
//     persons who renumber among themselves and scaled, as the whole would take far too long);
//   - cancelling 50 persons and moving 200 into a target of 5 000, each against its raw statements
//     with the target attached and the photos' renames (goal: at most 2x);
//   - bulk entry of the spouse status over 5 000 persons and 12 months against its raw updates in
//     one transaction (goal: at most 2x) and row by row without one (goal: at least 100x fewer disk
//     syncs; timed and counted over 50 persons and scaled);
//   - the rename of a duty title and the child counts over 100 institutions of 500 persons against
//     the raw statements plus a raw open of each database (goal: at most 1.5x);
//   - the income-tax base grid of 5 000 persons against its raw grouped sums (goal: at most 2x);
//   - the cadre report's pages of 1 000 persons against one raw query per table (goal: at most 2x).
// Every run that changes data works on fresh copies of a database built once; the copying is not
// timed. Each way runs five times by turns and the medians are compared (the disk's commit time
// swings from run to run). The figures are printed at the end.

#include "BenchHamSqlite.h"
#include "BenchMain.h"
#include "BenchSenkron.h"
#include "BenchProgramKlasoru.h"
#include "bulk/CocukSayilari.h"
#include "bulk/GelirVergisiMatrahi.h"
#include "bulk/KadroAylikRaporu.h"
#include "bulk/SiraNumaralari.h"
#include "bulk/TopluBilgiDegistirme.h"
#include "bulk/TopluGirisler.h"
#include "common/durum/Durum.h"
#include "common/ListeIlerleme.h"
#include "common/NumaraKusagi.h"
#include "engine/AileCocukYardimi.h"
#include "platform/db/Connection.h"
#include "platform/db/Database.h"
#include "schema/KisiTablolari.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
#include <functional>
#include "support/TestDonemi.h"

namespace {

using mvx::db::Database;
using Sure = mvx::bench::OrtancaSure;

const int kKisiler = mvx::bench::boyut(5'000, 30);
const int kResimler = mvx::bench::boyut(1'000, 5);
constexpr int kAy = 12;
const int kOrnek = mvx::bench::boyut(50, 5);  // persons of the one-commit-per-statement ways, scaled to the whole
const int kTekrar = mvx::bench::boyut(5, 1);  // runs of each way; their median is compared
const int kKurumlar = mvx::bench::boyut(100, 3);
const int kKurumKisileri = mvx::bench::boyut(500, 10);
const int kKadroKisileri = mvx::bench::boyut(1'000, 10);

// ---- the SQLite C API -----------------------------------------------------------------------------

using Ham = mvx::bench::HamSqlite;

QString sekizHane(int no) { return QStringLiteral("%1").arg(no, 8, 10, QLatin1Char('0')); }

// ---- the institution of 5 000 persons --------------------------------------------------------------

struct Ortam : mvx::bench::ProgramKlasoru {
  QString ana, anaHedef;        // the databases built once (source, and the target of a move)
  QString kaynakYolu, hedefYolu;  // the working copies: institutions 1 and 2 of the folder "is"
  QList<Sema::KisiTablosu> tablolar;

  Ortam() {
    ana = bordroKopyasi(1, QStringLiteral("ana"));
    doldur(ana, 0);
    anaHedef = bordroKopyasi(2, QStringLiteral("ana"));
    doldur(anaHedef, 50'000'000'000LL);
    kaynakYolu = bordroYolu(1, QStringLiteral("is"));
    hedefYolu = bordroYolu(2, QStringLiteral("is"));
    QDir().mkpath(QFileInfo(kaynakYolu).absolutePath());
    QDir().mkpath(QFileInfo(hedefYolu).absolutePath());
    sabitKopyasi(QStringLiteral("is"));
    Database s = Database::open(QStringLiteral("TopluSabit"), programYolu(QStringLiteral("is")) + QStringLiteral("/SABIT.MDB"));
    s.execute(QStringLiteral("INSERT INTO Okullar (OkulNo, OkulAdi, GorevGrubu) VALUES (1, 'BİRİNCİ OKUL', 1), "
                             "(2, 'İKİNCİ OKUL', 1)"));
    donem.ProgramYolu = programYolu(QStringLiteral("is"));
    donem.KurumNo = 1;
    donem.KurumAdi = QStringLiteral("BİRİNCİ OKUL");
    donem.CalismaYili = QStringLiteral("2026");
    donem.Ay = kAy;
    donem.CalismaTarihi = QDate(2026, 12, 31);
    donem.SabitDb = s;
    mvx::test::testDonemi() = donem;
    Database d = Database::open(QStringLiteral("TopluOku"), ana, mvx::db::OpenMode::ReadOnly);
    tablolar = Sema::VarOlanKisiTablolari(d);
    Database::close(QStringLiteral("TopluOku"));
  }

  // 5 000 persons of 12 months with their results, extra lessons, a partial month for every fourth,
  // a promotion for every tenth, a difference period for every second, and two children each.
  static void doldur(const QString& yol, qint64 tcFarki) {
    Ham h(yol);
    h.calistir("BEGIN");
    sqlite3_stmt* genel = h.hazirla(QStringLiteral(
        "INSERT INTO Personel_Genel (Per_Sira_No, Per_Ay, Per_Ad, Per_Soyad, Per_TcKimlikNo, Per_Vergi_No, Per_Gorev, "
        "Per_Es_Durumu, Per_AileYardim, Per_Derece, Per_Kademe, Per_Gosterge, Per_EkMatrah_Plus, Per_Kadro_Durumu) "
        "VALUES (?1, ?2, 'AD' || ?1, 'SOYADIOĞLU' || ?1, ?3, ?4, 'ÖĞRETMEN', 2, 0, 1, 4, 1320, 10.5, '01')"));
    sqlite3_stmt* hesap = h.hazirla(QStringLiteral(
        "INSERT INTO Personel_Aylik_Hesap (Per_Sira_No, Per_Ay, Per_GELIRLERTOPLAMI, Per_KESINTILERTOPLAMI, Per_Net, "
        "Per_AylikGVmatrahi, Per_GelirVergisi, Per_DamgaVergisi, Per_EmekliKesenekDevlet, Per_EmekliKesenekPersonel, "
        "Per_Tutar, Per_TabanAylik) VALUES (?1, ?2, ?3, ?3 * 0.21, ?3 * 0.79, ?3 * 0.85, ?3 * 0.12, ?3 * 0.00759, "
        "?3 * 0.2, ?3 * 0.16, ?3 * 0.34, ?3 * 0.2)"));
    sqlite3_stmt* ekders = h.hazirla(QStringLiteral(
        "INSERT INTO Ekders_Hesaplari (Per_Sira_No, Per_Ay, NetTutar, GelirVergisiMatrahi) VALUES (?1, ?2, ?3, ?3 * 0.85)"));
    sqlite3_stmt* detay = h.hazirla(QStringLiteral(
        "INSERT INTO Ekders_Detaylari (Per_Sira_No, Per_Ay, Kodu, UcretToplami) VALUES (?1, ?2, 1, ?3)"));
    sqlite3_stmt* kistel = h.hazirla(QStringLiteral(
        "INSERT INTO Personel_Kistel (Per_Sira_No, Per_Ay, Per_Net, Per_AylikGVmatrahi) VALUES (?1, ?2, ?3, ?3 * 0.85)"));
    sqlite3_stmt* terfi = h.hazirla(QStringLiteral(
        "INSERT INTO Personel_Terfii (Per_Sira_No, Per_Ay, Per_Gv_Matrahi) VALUES (?1, ?2, ?3)"));
    sqlite3_stmt* akraba = h.hazirla(QStringLiteral(
        "INSERT INTO Akrabalar (Per_Sira, Per_Yak_Sira, Per_Hasta_Adi, Per_Yakinligi, Per_Dogum_Tar) "
        "VALUES (?1, ?2, 'YAKIN' || ?1 || '-' || ?2, '1-Çocuğu', ?3)"));
    auto uc = [](sqlite3_stmt* s, int n, int ay, double tutar) {
      sqlite3_bind_int(s, 1, n);
      sqlite3_bind_int(s, 2, ay);
      sqlite3_bind_double(s, 3, tutar);
      Ham::bitir(s);
    };
    for (int n = 1; n <= kKisiler; ++n) {
      for (int ay = 1; ay <= kAy; ++ay) {
        sqlite3_bind_int(genel, 1, n);
        sqlite3_bind_int(genel, 2, ay);
        const QByteArray tc = QByteArray::number(10'000'000'000LL + tcFarki + n);
        const QByteArray vergi = QByteArray::number(9'000'000'000LL + n);
        sqlite3_bind_text(genel, 3, tc.constData(), int(tc.size()), SQLITE_TRANSIENT);
        sqlite3_bind_text(genel, 4, vergi.constData(), int(vergi.size()), SQLITE_TRANSIENT);
        Ham::bitir(genel);
        const double brut = 32'000 + n % 9'000 + ay * 10;
        uc(hesap, n, ay, brut);
        uc(ekders, n, ay, 1'200 + n % 300);
        uc(detay, n, ay, 1'200 + n % 300);
      }
      if (n % 2 == 0) uc(hesap, n, 13, 700 + n % 300);
      if (n % 4 == 0) uc(kistel, n, 3, 4'000);
      if (n % 10 == 0) uc(terfi, n, 6, 900);
      for (int y = 1; y <= 2; ++y) {
        sqlite3_bind_int(akraba, 1, n);
        sqlite3_bind_int(akraba, 2, y);
        const QByteArray dogum = QDate(2008 + (n + y * 7) % 17, 1 + n % 12, 1 + y).toString(Qt::ISODate).toLatin1();
        sqlite3_bind_text(akraba, 3, dogum.constData(), int(dogum.size()), SQLITE_TRANSIENT);
        Ham::bitir(akraba);
      }
    }
    for (sqlite3_stmt* s : {genel, hesap, ekders, detay, kistel, terfi, akraba}) sqlite3_finalize(s);
    h.calistir("COMMIT");
  }

  // Fresh working copies of both databases and the source's 1 000 photos (persons 1..1000).
  void taze() const {
    Database::close(QStringLiteral("TopluBordro"));
    for (const auto& [kaynak, hedef] : {std::pair{ana, kaynakYolu}, std::pair{anaHedef, hedefYolu}}) {
      QFile::remove(hedef);
      QFile::copy(kaynak, hedef);
      QFile::setPermissions(hedef, QFile::ReadOwner | QFile::WriteOwner);
    }
    for (const QString& yol : {kaynakYolu, hedefYolu}) QDir(QFileInfo(yol).absolutePath() + QStringLiteral("/Resim")).removeRecursively();
    const QString resim = QFileInfo(kaynakYolu).absolutePath() + QStringLiteral("/Resim");
    QDir().mkpath(resim);
    for (int n = 1; n <= kResimler; ++n) {
      QFile f(resim + u'/' + sekizHane(n) + QStringLiteral(".jpg"));
      f.open(QIODevice::WriteOnly);
      f.write(QByteArray(2'000, char('a' + n % 26)));
    }
  }
  // The period on the fresh source copy.
  Donem kaynak() const {
    Donem d = donem;
    d.BordroDb = Database::open(QStringLiteral("TopluBordro"), kaynakYolu);
    return d;
  }
  QString resimKlasoru(const QString& yol) const { return QFileInfo(yol).absolutePath() + QStringLiteral("/Resim"); }
};

Ortam& ortam() {
  static Ortam o;
  return o;
}

QList<qint32> tersSira() {
  QList<qint32> l;
  for (int n = kKisiler; n >= 1; --n) l << n;
  return l;
}
QList<qint32> iptalEdilecekler() {
  QList<qint32> l;
  for (int n = 100; n <= kKisiler; n += 100) l << n;
  return l;
}
QList<qint32> aktarilacaklar() {
  QList<qint32> l;
  for (int n = 25; n <= kKisiler; n += 25) l << n;
  return l;
}

// ---- our way ---------------------------------------------------------------------------------------

void siraNo() {
  const Donem d = ortam().kaynak();
  mvx::liste::KayitliIlerleme ilerleme;
  // The list as the screen loaded it, as every save of numbers must carry.
  const auto s = Toplu::PersonelNumaralariniDuzenle(
      d, {.sira = tersSira(), .yukleme = Numaralama::AyYukle(d.BordroDb, d.Ay)}, ilerleme);
  if (!s.resimSorunlari.isEmpty()) std::fprintf(stderr, "%s\n", qPrintable(s.resimSorunlari.join(u'\n')));
}

void iptal() {
  const Donem d = ortam().kaynak();
  mvx::liste::KayitliIlerleme ilerleme;
  QList<qint32> sira;
  for (int n = 1; n <= kKisiler; ++n) sira << n;
  Toplu::PersonelleriIptalEt(
      d, {.iptal = iptalEdilecekler(), .sira = sira, .yukleme = Numaralama::AyYukle(d.BordroDb, d.Ay)}, ilerleme);
}

void aktar() {
  const Donem d = ortam().kaynak();
  mvx::liste::KayitliIlerleme ilerleme;
  QList<qint32> sira;
  for (int n = 1; n <= kKisiler; ++n) sira << n;
  Toplu::PersonelleriAktar(d,
                           {.hedefKurum = {2, QStringLiteral("İKİNCİ OKUL")},
                            .hedefYolu = ortam().hedefYolu,
                            .aktarilacak = aktarilacaklar(),
                            .sira = sira,
                            .yukleme = Numaralama::AyYukle(d.BordroDb, d.Ay)},
                           ilerleme);
}

void topluGiris() {
  const Donem d = ortam().kaynak();
  TopluGirisler::Istek istek;
  istek.bilgi = TopluGirisler::Bilgi::EsDurumu;
  istek.kod = 1;
  istek.ayBaslangic = 1;
  istek.ayBitis = kAy;
  for (int n = 1; n <= kKisiler; ++n) istek.kisiler << n;
  mvx::liste::KayitliIlerleme ilerleme;
  const auto s = TopluGirisler::Aktar(d, istek, ilerleme);
  if (s.yazilan != kKisiler * kAy) std::fprintf(stderr, "bulk entry wrote %d rows\n", s.yazilan);
}

// ---- the raw way -----------------------------------------------------------------------------------

// The map as the renumbering builds it, into a temporary table, and the two statements per table.
void hamHarita(const Ham& h, const QList<std::pair<int, int>>& harita) {
  h.calistir("CREATE TEMP TABLE MVX_NUMARA (Eski INTEGER PRIMARY KEY, Yeni INTEGER NOT NULL UNIQUE)");
  sqlite3_stmt* s = h.hazirla(QStringLiteral("INSERT INTO temp.MVX_NUMARA (Eski, Yeni) VALUES (?, ?)"));
  for (const auto& [eski, yeni] : harita) {
    sqlite3_bind_int(s, 1, eski);
    sqlite3_bind_int(s, 2, yeni);
    Ham::bitir(s);
  }
  sqlite3_finalize(s);
  for (const Sema::KisiTablosu& t : ortam().tablolar) {
    h.calistir(QStringLiteral("UPDATE \"%1\" SET \"%2\" = -(SELECT m.Yeni FROM temp.MVX_NUMARA m WHERE m.Eski = \"%1\".\"%2\") "
                              "WHERE \"%2\" IN (SELECT Eski FROM temp.MVX_NUMARA WHERE Eski <> Yeni)")
                   .arg(t.tablo, t.anahtar));
    h.calistir(QStringLiteral("UPDATE \"%1\" SET \"%2\" = -\"%2\" WHERE \"%2\" < 0").arg(t.tablo, t.anahtar));
  }
  h.calistir("DROP TABLE temp.MVX_NUMARA");
}

// The photos renamed by `yeniAd` (empty: stays): first aside under their new names, then into place.
void hamResimler(const QString& klasor, const std::function<QString(int no)>& yeniAd) {
  const QString ara = klasor + QStringLiteral("/.ara");
  QDir().mkpath(ara);
  QList<std::pair<QString, QString>> yerlesecek;
  for (int n = 1; n <= kResimler; ++n) {
    const QString hedef = yeniAd(n);
    if (hedef.isEmpty()) continue;
    const QString gecici = ara + u'/' + QString::number(n);
    std::rename(QFile::encodeName(klasor + u'/' + sekizHane(n) + QStringLiteral(".jpg")).constData(),
                QFile::encodeName(gecici).constData());
    yerlesecek.append({gecici, hedef});
  }
  for (const auto& [gecici, hedef] : yerlesecek)
    std::rename(QFile::encodeName(gecici).constData(), QFile::encodeName(hedef).constData());
}

QList<std::pair<int, int>> haritaYap(const QList<qint32>& sira) {
  QList<std::pair<int, int>> h;
  for (int i = 0; i < sira.size(); ++i) h.append({sira[i], i + 1});
  return h;
}

void siraNoHam() {
  const Ortam& o = ortam();
  {
    Ham h(o.kaynakYolu);
    h.calistir("BEGIN");
    hamHarita(h, haritaYap(tersSira()));
    h.calistir("COMMIT");
  }
  const QString klasor = o.resimKlasoru(o.kaynakYolu);
  hamResimler(klasor, [&](int n) { return klasor + u'/' + sekizHane(kKisiler + 1 - n) + QStringLiteral(".jpg"); });
}

// The sample of the one-commit-per-row way: the first and the last kOrnek / 2 places of the
// reversed order. Their old and new numbers are the same set (place k takes number k, the person
// there had 5001 - k), so the sample renumbers among itself without meeting a number another
// person still holds, as the whole run does.
QList<std::pair<int, int>> ornekHaritasi() {
  QList<std::pair<int, int>> h;
  const QList<qint32> sira = tersSira();
  for (int k = 1; k <= kKisiler; ++k)
    if (k <= kOrnek / 2 || k > kKisiler - kOrnek / 2) h.append({sira[k - 1], k});
  return h;
}

// The renumbering as the screen's description runs it, on the sample: table by table, a first
// pass over the persons (old number to old + 20000) and then a second (to the new number); in each
// pass the person's rows are selected and changed one row at a time, each change its own commit
// (no transaction); the photo follows with the first table; the relatives follow the list with one
// UPDATE statement per person and pass. A statement that fails is counted and reported: the
// sample must do all of its work.
void siraNoTekTek() {
  const Ortam& o = ortam();
  Ham h(o.kaynakYolu);
  const QList<std::pair<int, int>> harita = ornekHaritasi();
  const QString resimler = o.resimKlasoru(o.kaynakYolu);
  int hatalar = 0;
  auto adim = [&](sqlite3_stmt* st) {
    int r;
    while ((r = sqlite3_step(st)) == SQLITE_ROW) {
    }
    if (r != SQLITE_DONE) ++hatalar;
    sqlite3_reset(st);
  };
  auto resim = [&](int eski, int yeni) {
    const QByteArray a = QFile::encodeName(resimler + u'/' + sekizHane(eski) + QStringLiteral(".jpg"));
    if (QFile::exists(QString::fromLocal8Bit(a)))
      std::rename(a.constData(), QFile::encodeName(resimler + u'/' + sekizHane(yeni) + QStringLiteral(".jpg")).constData());
  };
  for (const Sema::KisiTablosu& t : o.tablolar) {
    const bool akraba = t.tablo == QLatin1String("Akrabalar");
    sqlite3_stmt* sec = h.hazirla(QStringLiteral("SELECT rowid FROM \"%1\" WHERE \"%2\" = ?").arg(t.tablo, t.anahtar));
    sqlite3_stmt* satir = h.hazirla(QStringLiteral("UPDATE \"%1\" SET \"%2\" = ? WHERE rowid = ?").arg(t.tablo, t.anahtar));
    sqlite3_stmt* kisi = h.hazirla(QStringLiteral("UPDATE \"%1\" SET \"%2\" = ? WHERE \"%2\" = ?").arg(t.tablo, t.anahtar));
    for (int gecis = 0; gecis < 2; ++gecis)
      for (const auto& [eski, yeni] : harita) {
        const int once = gecis == 0 ? eski : eski + 20'000, sonra = gecis == 0 ? eski + 20'000 : yeni;
        if (t.tablo == QLatin1String("Personel_Genel")) resim(once, sonra);
        if (akraba) {
          sqlite3_bind_int(kisi, 1, sonra);
          sqlite3_bind_int(kisi, 2, once);
          adim(kisi);
          continue;
        }
        QList<sqlite3_int64> satirlar;
        sqlite3_bind_int(sec, 1, once);
        while (sqlite3_step(sec) == SQLITE_ROW) satirlar << sqlite3_column_int64(sec, 0);
        sqlite3_reset(sec);
        for (sqlite3_int64 r : satirlar) {
          sqlite3_bind_int(satir, 1, sonra);
          sqlite3_bind_int64(satir, 2, r);
          adim(satir);
        }
      }
    for (sqlite3_stmt* st : {sec, satir, kisi}) sqlite3_finalize(st);
  }
  if (hatalar) std::fprintf(stderr, "one-commit-per-row sample: %d statements failed\n", hatalar);
}

// The new numbers left after removing `cikan` from 1..kKisiler.
QList<qint32> kalanlar(const QList<qint32>& cikan) {
  const QSet<qint32> c(cikan.begin(), cikan.end());
  QList<qint32> l;
  for (int n = 1; n <= kKisiler; ++n)
    if (!c.contains(n)) l << n;
  return l;
}

QString jsonListe(const QList<qint32>& l) {
  QStringList s;
  for (qint32 n : l) s << QString::number(n);
  return u'[' + s.join(u',') + u']';
}

void iptalHam() {
  const Ortam& o = ortam();
  const QList<qint32> iptaller = iptalEdilecekler(), kalan = kalanlar(iptaller);
  {
    Ham h(o.kaynakYolu);
    h.calistir("BEGIN");
    const QString liste = jsonListe(iptaller);
    for (const Sema::KisiTablosu& t : o.tablolar)
      h.calistir(QStringLiteral("DELETE FROM \"%1\" WHERE \"%2\" IN (SELECT value FROM json_each('%3'))").arg(t.tablo, t.anahtar, liste));
    hamHarita(h, haritaYap(kalan));
    h.calistir("COMMIT");
  }
  QHash<int, int> yeni;
  for (int i = 0; i < kalan.size(); ++i) yeni.insert(kalan[i], i + 1);
  const QString klasor = o.resimKlasoru(o.kaynakYolu);
  QDir().mkpath(klasor + QStringLiteral("/Iptal"));
  hamResimler(klasor, [&](int n) {
    if (!yeni.contains(n)) return klasor + QStringLiteral("/Iptal/") + sekizHane(n) + QStringLiteral("_20261231.jpg");
    return yeni[n] == n ? QString() : klasor + u'/' + sekizHane(yeni[n]) + QStringLiteral(".jpg");
  });
}

// The copying statements of a move, built once: every column by name, the key through the map.
const QStringList& aktarmaCumleleri() {
  static const QStringList cumleler = [] {
    QStringList l;
    Database d = Database::open(QStringLiteral("TopluOku"), ortam().ana, mvx::db::OpenMode::ReadOnly);
    for (const Sema::KisiTablosu& t : ortam().tablolar) {
      QStringList adlar, degerler;
      for (auto c = d.query(QStringLiteral("PRAGMA table_info(\"%1\")").arg(t.tablo)); c.next();) {
        if (c.value(2).toString().contains(QStringLiteral("COUNTER"), Qt::CaseInsensitive)) continue;
        const QString ad = c.value(1).toString();
        adlar << u'"' + ad + u'"';
        degerler << (ad.compare(t.anahtar, Qt::CaseInsensitive) == 0
                         ? QStringLiteral("(SELECT m.Yeni FROM temp.MVX_AKTARIM m WHERE m.Eski = k.\"%1\")").arg(ad)
                         : QStringLiteral("k.\"%1\"").arg(ad));
      }
      l << QStringLiteral("INSERT INTO hedef.\"%1\" (%2) SELECT %3 FROM main.\"%1\" k WHERE k.\"%4\" IN (SELECT Eski FROM temp.MVX_AKTARIM)")
               .arg(t.tablo, adlar.join(u','), degerler.join(u','), t.anahtar);
    }
    Database::close(QStringLiteral("TopluOku"));
    return l;
  }();
  return cumleler;
}

void aktarHam() {
  const Ortam& o = ortam();
  const QList<qint32> giden = aktarilacaklar(), kalan = kalanlar(giden);
  const QStringList& cumleler = aktarmaCumleleri();
  {
    Ham h(o.kaynakYolu);
    h.calistir(QStringLiteral("ATTACH DATABASE '%1' AS hedef").arg(o.hedefYolu));
    h.calistir("PRAGMA hedef.journal_mode=DELETE; PRAGMA hedef.synchronous=FULL");
    h.calistir("BEGIN");
    h.calistir("CREATE TEMP TABLE MVX_AKTARIM (Eski INTEGER PRIMARY KEY, Yeni INTEGER NOT NULL UNIQUE)");
    sqlite3_stmt* s = h.hazirla(QStringLiteral("INSERT INTO temp.MVX_AKTARIM (Eski, Yeni) VALUES (?, ?)"));
    for (int i = 0; i < giden.size(); ++i) {
      sqlite3_bind_int(s, 1, giden[i]);
      sqlite3_bind_int(s, 2, kKisiler + 1 + i);
      Ham::bitir(s);
    }
    sqlite3_finalize(s);
    for (const QString& c : cumleler) h.calistir(c);
    for (const Sema::KisiTablosu& t : o.tablolar)
      h.calistir(QStringLiteral("DELETE FROM main.\"%1\" WHERE \"%2\" IN (SELECT Eski FROM temp.MVX_AKTARIM)").arg(t.tablo, t.anahtar));
    h.calistir("DROP TABLE temp.MVX_AKTARIM");
    hamHarita(h, haritaYap(kalan));
    h.calistir("COMMIT");
    h.calistir("DETACH DATABASE hedef");
  }
  QHash<int, int> yeni, giden2;
  for (int i = 0; i < kalan.size(); ++i) yeni.insert(kalan[i], i + 1);
  for (int i = 0; i < giden.size(); ++i) giden2.insert(giden[i], kKisiler + 1 + i);
  const QString klasor = o.resimKlasoru(o.kaynakYolu), hedefKlasor = o.resimKlasoru(o.hedefYolu);
  QDir().mkpath(hedefKlasor);
  hamResimler(klasor, [&](int n) {
    if (giden2.contains(n)) return hedefKlasor + u'/' + sekizHane(giden2[n]) + QStringLiteral(".jpg");
    return yeni[n] == n ? QString() : klasor + u'/' + sekizHane(yeni[n]) + QStringLiteral(".jpg");
  });
}

void topluGirisHam(bool birIslem, int kisiler) {
  Ham h(ortam().kaynakYolu);
  if (birIslem) h.calistir("BEGIN");
  sqlite3_stmt* s = h.hazirla(QStringLiteral("UPDATE Personel_Genel SET Per_Es_Durumu = ?, Per_AileYardim = ? "
                                             "WHERE Per_Sira_No = ? AND Per_Ay = ?"));
  for (int n = 1; n <= kisiler; ++n)
    for (int ay = 1; ay <= kAy; ++ay) {
      sqlite3_bind_int(s, 1, 1);
      sqlite3_bind_int(s, 2, 1);
      sqlite3_bind_int(s, 3, n);
      sqlite3_bind_int(s, 4, ay);
      Ham::bitir(s);
    }
  sqlite3_finalize(s);
  if (birIslem) h.calistir("COMMIT");
}

// ---- the income-tax base grid and the cadre report (read only, on the source built once) -------------

Donem okumaDonemi() {
  Donem d = ortam().donem;
  d.BordroDb = Database::open(QStringLiteral("TopluAna"), ortam().ana, mvx::db::OpenMode::ReadOnly);
  return d;
}

int matrahIzgarasi() {
  GelirVergisiMatrahi::MatrahListesi l(okumaDonemi());
  l.personelYukle();
  return l.personel().maxRows();
}

qint64 matrahHam() {
  const Ham h(ortam().ana);
  qint64 n = 0;
  const char* toplam = "SELECT Per_Sira_No, SUM(ROUND((%1) * 10000)) FROM %2 WHERE %3 GROUP BY Per_Sira_No";
  auto topla = [&](const char* ifade, const char* tablo, const char* kosul) {
    n += h.oku(QString::fromLatin1(toplam).arg(QLatin1String(ifade), QLatin1String(tablo), QLatin1String(kosul)));
  };
  topla("COALESCE(Per_EkMatrah_Plus, 0) - COALESCE(Per_EkMatrah_Minus, 0)", "Personel_Genel", "Per_Ay BETWEEN 1 AND 12");
  topla("COALESCE(Per_AylikGVmatrahi, 0)", "Personel_Aylik_Hesap", "Per_Ay BETWEEN 1 AND 12");
  topla("COALESCE(Per_AylikGVmatrahi, 0)", "Personel_Aylik_Hesap", "Per_Ay BETWEEN 13 AND 22");
  topla("COALESCE(GelirVergisiMatrahi, 0)", "Ekders_Hesaplari", "Per_Ay BETWEEN 1 AND 12");
  topla("COALESCE(Per_Gv_Matrahi, 0)", "Personel_Terfii", "Per_Ay BETWEEN 1 AND 12");
  topla("COALESCE(Per_AylikGVmatrahi, 0)", "Personel_Kistel", "Per_Ay BETWEEN 1 AND 12");
  return n;
}

int kadroSayfalari() {
  QList<qint32> kisiler;
  for (int n = 1; n <= kKadroKisileri; ++n) kisiler << n;
  KadroAylikRaporu::Secenekler s;
  s.maas = s.kistel = s.terfi = s.ekders = s.fark = true;
  s.farkNolari = {1};
  return int(KadroAylikRaporu::SayfalariHazirla(okumaDonemi(), kisiler, s).size());
}

qint64 kadroHam() {
  const Ham h(ortam().ana);
  qint64 n = h.oku(QStringLiteral("SELECT * FROM Personel_Genel WHERE Per_Ay BETWEEN 1 AND ?"), kAy);
  for (const char* t : {"Personel_Aylik_Hesap", "Personel_Kistel", "Personel_Terfii", "Ekders_Hesaplari", "Sabit_Bilgiler"})
    n += h.oku(QStringLiteral("SELECT * FROM %1").arg(QLatin1String(t)));
  return n;
}

// ---- 100 institutions of 500 persons ------------------------------------------------------------------

struct Kurumlar : mvx::bench::ProgramKlasoru {
  QList<mvx::liste::KurumDongusu::Kurum> liste;
  Kurumlar() {
    donem = donemAc(3, {.kurumAdi = QStringLiteral("İLÇE MİLLİ EĞİTİM MÜDÜRLÜĞÜ"), .calismaTarihi = QDate(2026, 3, 31),
                        .kok = QStringLiteral("krm"), .sabitBaglantisi = QStringLiteral("KrmSabit"),
                        .bordroBaglantisi = QStringLiteral("KrmBordro")});
    const Database& s = donem.SabitDb;
    s.execute(QStringLiteral("INSERT INTO Okullar (OkulNo, OkulAdi, GorevGrubu) VALUES (1, 'İLÇE MİLLİ EĞİTİM MÜDÜRLÜĞÜ', 1)"));
    for (int k = 2; k <= kKurumlar + 1; ++k) {
      const QString ad = QStringLiteral("OKUL %1").arg(k, 3, 10, QLatin1Char('0'));
      s.execute(QStringLiteral("INSERT INTO Okullar (OkulNo, OkulAdi, GorevGrubu) VALUES (?, ?, 1)"), {k, ad});
      liste.append({k, ad});
      Ham h(bordroKopyasi(k, QStringLiteral("krm")));
      h.calistir("BEGIN");
      sqlite3_stmt* genel = h.hazirla(QStringLiteral(
          "INSERT INTO Personel_Genel (Per_Sira_No, Per_Ay, Per_Ad, Per_Soyad, Per_Gorev, Per_TcKimlikNo, Per_Kadro_Durumu) "
          "VALUES (?1, ?2, 'AD' || ?1, 'SOYAD' || ?1, 'ÖĞRETMEN', ?3, '01')"));
      sqlite3_stmt* akraba = h.hazirla(QStringLiteral(
          "INSERT INTO Akrabalar (Per_Sira, Per_Yak_Sira, Per_Hasta_Adi, Per_Yakinligi, Per_Dogum_Tar) "
          "VALUES (?1, ?2, 'YAKIN', '1-Çocuğu', ?3)"));
      for (int n = 1; n <= kKurumKisileri; ++n) {
        for (int ay = 1; ay <= 3; ++ay) {
          sqlite3_bind_int(genel, 1, n);
          sqlite3_bind_int(genel, 2, ay);
          sqlite3_bind_int64(genel, 3, 20'000'000'000LL + k * 1'000 + n);
          Ham::bitir(genel);
        }
        for (int y = 1; y <= 2; ++y) {
          sqlite3_bind_int(akraba, 1, n);
          sqlite3_bind_int(akraba, 2, y);
          const QByteArray dogum = QDate(2006 + (n + y * 5) % 19, 1 + n % 12, 10).toString(Qt::ISODate).toLatin1();
          sqlite3_bind_text(akraba, 3, dogum.constData(), int(dogum.size()), SQLITE_TRANSIENT);
          Ham::bitir(akraba);
        }
      }
      sqlite3_finalize(genel);
      sqlite3_finalize(akraba);
      h.calistir("COMMIT");
    }
  }
};

Kurumlar& kurumlar() {
  static Kurumlar k;
  return k;
}

// The title goes back and forth, so that every run changes every row.
const QString kUnvanlar[2] = {QStringLiteral("ÖĞRETMEN"), QStringLiteral("ÖĞRETMEN (UZMAN)")};
int yon = 0;

void unvanDegistir() {
  const Kurumlar& k = kurumlar();
  mvx::liste::KayitliIlerleme ilerleme;
  const auto s = TopluBilgiDegistirme::Degistir(k.donem, TopluBilgiDegistirme::Islem::Gorev, kUnvanlar[yon], kUnvanlar[1 - yon],
                                                k.liste, ilerleme);
  if (!s.ortakDegisti) std::fprintf(stderr, "%s\n", qPrintable(s.metin()));
  yon = 1 - yon;
}

void unvanDegistirHam() {
  const Kurumlar& k = kurumlar();
  const QString eski = kUnvanlar[yon], yeni = kUnvanlar[1 - yon];
  // The fields the template has (its Personel_Terfii lacks the two title columns, which the rename skips).
  const QList<std::pair<const char*, const char*>> alanlar = {{"Personel_Genel", "Per_Gorev"},
                                                              {"Personel_Terfi_Bilgileri", "Per_YUnvan"},
                                                              {"Sabit_UnvanTazminat_Bilgileri", "Sb_Unvan"}};
  auto degistir = [&](const Ham& h, const QList<std::pair<const char*, const char*>>& l) {
    for (const auto& [tablo, sutun] : l) {
      sqlite3_stmt* s = h.hazirla(QStringLiteral("UPDATE %1 SET %2 = ? WHERE %2 = ?").arg(QLatin1String(tablo), QLatin1String(sutun)));
      const QByteArray y = yeni.toUtf8(), e = eski.toUtf8();
      sqlite3_bind_text(s, 1, y.constData(), int(y.size()), SQLITE_TRANSIENT);
      sqlite3_bind_text(s, 2, e.constData(), int(e.size()), SQLITE_TRANSIENT);
      Ham::bitir(s);
      sqlite3_finalize(s);
    }
  };
  for (const auto& kurum : k.liste) {
    Ham h(k.bordroYolu(kurum.no, QStringLiteral("krm")));
    h.calistir("BEGIN");
    degistir(h, alanlar);
    h.calistir("COMMIT");
  }
  Ham s(k.programYolu(QStringLiteral("krm")) + QStringLiteral("/SABIT.MDB"));
  s.calistir("BEGIN");
  degistir(s, {{"GorevTanimlari", "GorevKodu"}, {"GorevTanimlari", "GorevTanimi"}});
  s.calistir("COMMIT");
  yon = 1 - yon;
}

void cocukSayilari() {
  const Kurumlar& k = kurumlar();
  mvx::liste::KayitliIlerleme ilerleme;
  const auto r = Toplu::CocukSayilariniAktar(k.donem, k.liste, ilerleme);
  if (!r.hepsiTamam()) std::fprintf(stderr, "%s\n", qPrintable(r.metin(QStringLiteral("kişi"))));
}

void cocukSayilariHam() {
  const Kurumlar& k = kurumlar();
  const int ay = k.donem.Ay;
  const QDate referans = genelmodule::CocukReferansTarihi(2026, ay);
  for (const auto& kurum : k.liste) {
    Ham h(k.bordroYolu(kurum.no, QStringLiteral("krm")));
    h.calistir("BEGIN");
    QHash<qint32, genelmodule::CocukSayilari> sayilar;
    sqlite3_stmt* c = h.hazirla(QStringLiteral("SELECT Per_Sira, Per_Dogum_Tar, OkulAdi, Yararlanma_Nedeni FROM Akrabalar WHERE Per_Yakinligi = "
                                               "'1-Çocuğu' AND Per_Sira IN (SELECT Per_Sira_No FROM Personel_Genel WHERE Per_Ay = ?)"));
    sqlite3_bind_int(c, 1, ay);
    while (sqlite3_step(c) == SQLITE_ROW) {
      const QDate dogum = QDate::fromString(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(c, 1))), Qt::ISODate);
      genelmodule::CocuguSay(sayilar[sqlite3_column_int(c, 0)], dogum, sqlite3_column_bytes(c, 2) > 0,
                             genelmodule::EngelliCocuk(sqlite3_column_type(c, 3) == SQLITE_NULL ? QVariant() : QVariant(sqlite3_column_int(c, 3))),
                             referans);
    }
    sqlite3_finalize(c);
    sqlite3_stmt* u = h.hazirla(QStringLiteral("UPDATE Personel_Genel SET Per_CocukSayisi_0_6 = ?, Per_CocukSayisi_7_18 = ?, "
                                               "Per_CocukSayisi = ?, Per_CocukSayisi_18_Ustu = ? WHERE Per_Sira_No = ? AND Per_Ay = ?"));
    for (int n = 1; n <= kKurumKisileri; ++n) {
      const genelmodule::CocukSayilari s = sayilar.value(n);
      sqlite3_bind_int(u, 1, s.alti);
      sqlite3_bind_int(u, 2, s.yediOnSekiz);
      sqlite3_bind_int(u, 3, s.alti + s.yediOnSekiz);
      sqlite3_bind_int(u, 4, s.onSekizUstu);
      sqlite3_bind_int(u, 5, n);
      sqlite3_bind_int(u, 6, ay);
      Ham::bitir(u);
    }
    sqlite3_finalize(u);
    h.calistir("COMMIT");
  }
}

// ---- the runs -------------------------------------------------------------------------------------------

// Measures ours and the raw way by turns (the machine's load falls on both alike), each on fresh
// copies when `taze`: the median of `kez` runs of each.
std::pair<Sure, Sure> sirayla(const std::function<void()>& bizim, const std::function<void()>& ham, int kez = kTekrar,
                              bool taze = true) {
  Sure a, b;
  for (int i = 0; i < kez; ++i) {
    if (taze) ortam().taze();
    a.olc(bizim);
    if (taze) ortam().taze();
    b.olc(ham);
  }
  Database::close(QStringLiteral("TopluBordro"));
  return {a, b};
}

void BM_SiraNo(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    ortam().taze();
    state.ResumeTiming();
    siraNo();
  }
  state.SetItemsProcessed(state.iterations() * kKisiler);
}
void BM_SiraNoHam(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    ortam().taze();
    state.ResumeTiming();
    siraNoHam();
  }
}
void BM_MatrahIzgarasi(benchmark::State& state) {
  ortam();
  for (auto _ : state) benchmark::DoNotOptimize(matrahIzgarasi());
}
void BM_MatrahHam(benchmark::State& state) {
  ortam();
  for (auto _ : state) benchmark::DoNotOptimize(matrahHam());
}
void BM_KadroSayfalari(benchmark::State& state) {
  ortam();
  for (auto _ : state) benchmark::DoNotOptimize(kadroSayfalari());
}
void BM_KadroHam(benchmark::State& state) {
  ortam();
  for (auto _ : state) benchmark::DoNotOptimize(kadroHam());
}
BENCHMARK(BM_SiraNo)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_SiraNoHam)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_MatrahIzgarasi)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_MatrahHam)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_KadroSayfalari)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_KadroHam)->Unit(benchmark::kMillisecond)->Iterations(1);

// A line of ours against raw, its ratio at most `sinir`.
void yaz(const char* ad, const std::pair<Sure, Sure>& s, double sinir) {
  const auto& [a, b] = s;
  std::printf("  %-44s %9.0f %9.0f\n  %-44s %9.0f %9.0f   %6.2f   (goal <= %gx)\n", ad, a.duvar, a.islemci, "  raw baseline",
              b.duvar, b.islemci, a.duvar / b.duvar, sinir);
  mvx::bench::hedef(QString::fromUtf8(ad), a.duvar / b.duvar, sinir);
}
// A slower way against ours: how many times slower (against ours and against raw), and the disk
// syncs of each (ours `biz`, the slower way's `oteSenkron` on `olculen` of `toplam`), the goal.
void yazKat(const char* ad, const char* neyin, const std::pair<Sure, Sure>& s, double oteki, qint64 biz, qint64 oteSenkron,
            double olculen, double toplam) {
  std::printf("  %-44s %9.0f %9s   %6.0fx  (raw: %.0fx)\n", ad, oteki, "", oteki / s.first.duvar, oteki / s.second.duvar);
  mvx::bench::senkronHedefi(QString::fromUtf8(neyin) + QStringLiteral(", ") + QString::fromUtf8(ad).trimmed() +
                                QStringLiteral(", times the disk syncs"),
                            biz, oteSenkron, olculen, toplam);
}

// The parts to run: the environment's MVX_TOPLU_BENCH ("sira,iptal,aktar,giris,liste,kurum"), all
// when unset.
bool calissin(const char* parca) {
  const QString secim = qEnvironmentVariable("MVX_TOPLU_BENCH");
  return secim.isEmpty() || secim.split(u',').contains(QLatin1String(parca));
}

void oranlariYaz() {
  std::printf("\nmedian of 5 taken by turns, wall and processor ms; ratio = ours / raw (wall)\n");
  std::printf("                                                  wall ms    cpu ms    ratio\n");
  if (calissin("sira")) {
    const auto s = sirayla(siraNo, siraNoHam);
    yaz("renumbering 5 000 persons, 1 000 photos", s, 2);
    Sure tekTek;
    for (int i = 0; i < 3; ++i) {
      ortam().taze();
      tekTek.olc(siraNoTekTek);
    }
    ortam().taze();
    const qint64 biz = mvx::bench::senkronSay(siraNo);
    ortam().taze();
    const qint64 teker = mvx::bench::senkronSay(siraNoTekTek);
    yazKat("  table by table, one commit per row (scaled)", "renumbering", s, tekTek.duvar * kKisiler / kOrnek, biz, teker,
           kOrnek, kKisiler);
  }
  if (calissin("iptal")) yaz("cancelling 50 of 5 000 persons", sirayla(iptal, iptalHam), 2);
  if (calissin("aktar")) yaz("moving 200 into a target of 5 000", sirayla(aktar, aktarHam), 2);
  if (calissin("giris")) {
    const auto s = sirayla(topluGiris, [] { topluGirisHam(true, kKisiler); });
    yaz("bulk entry, 5 000 persons x 12 months", s, 2);
    ortam().taze();
    Sure tekTek;
    tekTek.olc([] { topluGirisHam(false, kOrnek); });
    ortam().taze();
    const qint64 biz = mvx::bench::senkronSay(topluGiris);
    ortam().taze();
    const qint64 teker = mvx::bench::senkronSay([] { topluGirisHam(false, kOrnek); });
    yazKat("  row by row without a transaction (scaled)", "bulk entry", s, tekTek.duvar * kKisiler / kOrnek, biz, teker, kOrnek,
           kKisiler);
  }
  if (calissin("liste")) {
    yaz("income-tax base grid of 5 000 persons",
        sirayla([] { benchmark::DoNotOptimize(matrahIzgarasi()); }, [] { benchmark::DoNotOptimize(matrahHam()); }, 5, false),
        2);
    yaz("cadre report pages of 1 000 persons",
        sirayla([] { benchmark::DoNotOptimize(kadroSayfalari()); }, [] { benchmark::DoNotOptimize(kadroHam()); }, 3, false),
        2);
  }
  if (calissin("kurum")) {
    kurumlar();
    yaz("rename over 100 institutions of 500", sirayla(unvanDegistir, unvanDegistirHam, 6, false), 1.5);
    yaz("child counts over 100 institutions of 500", sirayla(cocukSayilari, cocukSayilariHam, 5, false), 1.5);
  }
}

}  // namespace

int main(int argc, char** argv) {
  mvx::bench::SenkronSayaci senkron;  // before any database opens
  return mvx::bench::runBenchmarks(argc, argv, oranlariYaz);
}
