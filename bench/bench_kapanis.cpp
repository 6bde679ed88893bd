// The period closings at the size of a large institution, each against the raw cost of the same
// work measured in the same run:
//   - the month-end of 10 000 persons (a special deduction and two weekly-programme rows each, a
//     garnishment file for every tenth) against reading the closing month's rows and writing them
//     into the next month through the SQLite C API in one transaction (goal: at most 2x), and
//     against the same writes statement by statement without one (goal: at least 100x fewer disk
//     syncs, bench/BenchSenkron.h; timed and counted over 200 persons and scaled, as the whole
//     would take far too long);
//   - the year-end of the same institution against a raw copy of the template plus the same reads
//     of December and inserts into the new January, December's constants and extra-lesson
//     definitions among them (goal: at most 2x);
//   - both closings over 100 institutions of 100 persons against the single-institution figure
//     plus what the same persons over 100 databases cost the raw way beyond one database: each
//     database opened, its statements prepared, its transaction committed to the disk and, at the
//     year-end, its new database copied from the template (goal: at most 1.5x).
// Each way runs three times by turns and the medians are compared. The figures are printed at the
// end.

#include "BenchHamSqlite.h"
#include "BenchMain.h"
#include "BenchSenkron.h"
#include "BenchProgramKlasoru.h"
#include "closing/AySonu.h"
#include "closing/YilSonu.h"
#include "common/durum/Durum.h"
#include "common/ListeIlerleme.h"
#include "platform/db/Connection.h"
#include "platform/db/Database.h"

#include <QDir>
#include <QFile>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
#include <functional>
#include "support/TestDonemi.h"

namespace {

using mvx::db::Database;
using Sure = mvx::bench::OrtancaSure;

const int kKisiler = mvx::bench::boyut(10'000, 30);
const int kKurumlar = mvx::bench::boyut(100, 3);
const int kKurumKisileri = mvx::bench::boyut(100, 10);
const int kOrnek = mvx::bench::boyut(200, 5);  // persons of the statement-by-statement way, scaled to the whole
const int kTekrar = mvx::bench::boyut(3, 1);
constexpr int kAySonuAyi = 1, kYilSonuAyi = 12;

// ---- the SQLite C API -----------------------------------------------------------------------------

using Ham = mvx::bench::HamSqlite;

// The rows of `tablo` that `kosul` selects (bound to `ay`, unless negative) read from `kaynak` and
// inserted into `hedef` with `ayAlani` set to `hedefAy` (when named) and `siraAlani` taken from
// `yeniSira` (when given): every column read, every column written. `sinir` stops after so many
// rows (negative: all). `fiil` is the insert's verb ("INSERT OR IGNORE" leaves out a row whose key
// the target holds); with `sayacsiz` a counter column is left for the target to number.
int satirlariYaz(const Ham& kaynak, const Ham& hedef, const QString& tablo, const QString& kosul, int ay,
                 const QString& ayAlani, int hedefAy, const std::function<int(int)>& yeniSira = {},
                 const QString& siraAlani = {}, int sinir = -1, const char* fiil = "INSERT", bool sayacsiz = false) {
  sqlite3_stmt* oku = kaynak.hazirla(QStringLiteral("SELECT * FROM \"%1\" WHERE %2").arg(tablo, kosul));
  if (ay >= 0) sqlite3_bind_int(oku, 1, ay);
  const int n = sqlite3_column_count(oku);
  QStringList adlar, yerler;
  QList<int> okunanlar;  // the columns written
  int ayYeri = -1, siraYeri = -1;
  for (int i = 0; i < n; ++i) {
    const char* tur = sqlite3_column_decltype(oku, i);
    if (sayacsiz && tur && sqlite3_strnicmp(tur, "COUNTER", 7) == 0) continue;
    okunanlar << i;
    const QString ad = QString::fromUtf8(sqlite3_column_name(oku, i));
    if (ad == ayAlani) ayYeri = i;
    if (ad == siraAlani) siraYeri = i;
    adlar << u'"' + ad + u'"';
    yerler << QStringLiteral("?");
  }
  sqlite3_stmt* yaz = hedef.hazirla(QStringLiteral("%1 INTO \"%2\" (%3) VALUES (%4)")
                                        .arg(QLatin1String(fiil), tablo, adlar.join(u','), yerler.join(u',')));
  int yazilan = 0;
  while ((sinir < 0 || yazilan < sinir) && sqlite3_step(oku) == SQLITE_ROW) {
    for (int j = 0; j < okunanlar.size(); ++j) {
      const int i = okunanlar.at(j);
      if (i == ayYeri)
        sqlite3_bind_int(yaz, j + 1, hedefAy);
      else if (i == siraYeri && yeniSira)
        sqlite3_bind_int(yaz, j + 1, yeniSira(sqlite3_column_int(oku, i)));
      else
        sqlite3_bind_value(yaz, j + 1, sqlite3_column_value(oku, i));
    }
    if (sqlite3_step(yaz) != SQLITE_DONE) std::fprintf(stderr, "%s: %s\n", qPrintable(tablo), sqlite3_errmsg(hedef.db));
    sqlite3_reset(yaz);
    ++yazilan;
  }
  sqlite3_finalize(oku);
  sqlite3_finalize(yaz);
  return yazilan;
}

// ---- the program folders ----------------------------------------------------------------------------

// Persons 1..`kisiler` of month `ay`: a teacher, every fifth of kind 4, with a special deduction,
// two weekly-programme rows and a results row each; every tenth with a garnishment file that the
// month took 150 of; every fifth with two relatives (added once, with the first month).
void kisileriDoldur(const QString& yol, int kisiler, int ay, bool akrabalar) {
  Ham h(yol);
  h.calistir("BEGIN");
  auto ekle = [&](const QString& sql, const std::function<void(sqlite3_stmt*)>& bagla) {
    sqlite3_stmt* s = h.hazirla(sql);
    bagla(s);
    if (sqlite3_step(s) != SQLITE_DONE) std::fprintf(stderr, "%s: %s\n", qPrintable(sql), sqlite3_errmsg(h.db));
    sqlite3_finalize(s);
  };
  sqlite3_stmt* genel = h.hazirla(QStringLiteral(
      "INSERT INTO Personel_Genel (Per_Sira_No, Per_Ay, Per_Ad, Per_Soyad, Per_Gorev, Per_Derece, Per_Kademe, "
      "Per_KidemAy, Per_KidemYili, Per_Ucretli, Per_Askerlik_Borcu, Per_Askerlik_Borcu_Top, Per_Askerlik_Odenen, "
      "Per_Toplam_Rapor_Gun, Per_Bu_Ay_Rapor_Gun, Per_Kadro_Durumu) "
      "VALUES (?1, ?2, 'AD' || ?1, 'SOYADIOĞLU' || ?1, 'ÖĞRETMEN', 1, 4, ?1 % 13, 3, ?3, 100, 1000, ?1 % 900, 2, 1, ?4)"));
  sqlite3_stmt* ozel = h.hazirla(QStringLiteral(
      "INSERT INTO Personel_OzelKesinti (Per_Sira_No, Per_Ay, Per_Ozel_Kes_No, Per_OzelKesinti_Turu, "
      "Per_OzelKesinti_Tutari) VALUES (?1, ?2, 1, 'KOOP', 75)"));
  sqlite3_stmt* haftalik = h.hazirla(QStringLiteral(
      "INSERT INTO Ekders_Haftalik (Per_Sira_No, Per_Ay, Kodu, Gun_Sira, SaatToplami) VALUES (?1, ?2, 1, ?3, 3)"));
  sqlite3_stmt* hesap = h.hazirla(QStringLiteral(
      "INSERT INTO Personel_Aylik_Hesap (Per_Sira_No, Per_Ay, Per_Net, Per_Icra1) VALUES (?1, ?2, 30000, ?3)"));
  sqlite3_stmt* icra = h.hazirla(QStringLiteral(
      "INSERT INTO Personel_Icra (Per_Sira_No, Per_Ay, Per_Icra_No, Per_icraTipi, Per_secili, Per_Toplam_Tutar, "
      "Per_Toplam_Kesilen, Per_Taahhut_Tutari) VALUES (?1, ?2, 1, 'İcra', '1', 5000, 200, 150)"));
  sqlite3_stmt* akraba = h.hazirla(QStringLiteral(
      "INSERT INTO Akrabalar (Per_Sira, Per_Yak_Sira, Per_Hasta_Adi, Per_Yakinligi) "
      "VALUES (?1, ?2, 'YAKIN' || ?1, '1-Çocuğu')"));
  auto adim = [&](sqlite3_stmt* s) {
    if (sqlite3_step(s) != SQLITE_DONE) std::fprintf(stderr, "%s\n", sqlite3_errmsg(h.db));
    sqlite3_reset(s);
  };
  for (int n = 1; n <= kisiler; ++n) {
    for (sqlite3_stmt* s : {genel, ozel, haftalik, hesap, icra}) {
      sqlite3_bind_int(s, 1, n);
      sqlite3_bind_int(s, 2, ay);
    }
    sqlite3_bind_int(genel, 3, n % 5 == 0 ? 4 : 0);
    sqlite3_bind_text(genel, 4, n % 50 == 0 ? "07-Terfi" : "", -1, SQLITE_STATIC);
    adim(genel);
    adim(ozel);
    for (int g = 1; g <= 2; ++g) {
      sqlite3_bind_int(haftalik, 3, g);
      adim(haftalik);
    }
    sqlite3_bind_int(hesap, 3, n % 10 == 0 ? 150 : 0);
    adim(hesap);
    if (n % 10 == 0) adim(icra);
    if (akrabalar && n % 5 == 0)
      for (int y = 1; y <= 2; ++y) {
        sqlite3_bind_int(akraba, 1, n);
        sqlite3_bind_int(akraba, 2, y);
        adim(akraba);
      }
  }
  for (sqlite3_stmt* s : {genel, ozel, haftalik, hesap, icra, akraba}) sqlite3_finalize(s);
  ekle(QStringLiteral("UPDATE Sabit_Bilgiler SET Sb_Ay_Onay = 1 WHERE Sb_Ay = ?"),
       [&](sqlite3_stmt* s) { sqlite3_bind_int(s, 1, ay); });
  h.calistir("COMMIT");
}

struct Kok {
  QString yol;           // the program folder
  QString baglanti;      // the connection of its SABIT.MDB
  QList<Kapanis::KurumSecimi> kurumlar;
  Donem calisma(int ay) const {
    Donem d;
    d.ProgramYolu = yol;
    d.KurumNo = 1;
    d.CalismaYili = QStringLiteral("2026");
    d.Ay = ay;
    d.CalismaTarihi = QDate(2026, ay, 1).addMonths(1).addDays(-1);
    d.SabitDb = Database::open(baglanti, yol + QStringLiteral("/SABIT.MDB"));
    return d;
  }
  QString bordro(int kurum, int yil = 2026) const { return QStringLiteral("%1/%2/%3/BORDRO.MDB").arg(yol).arg(kurum).arg(yil); }
};

struct Ortam : mvx::bench::ProgramKlasoru {
  Kok tek, cok;  // one institution of 10 000 persons; 100 institutions of 100

  Ortam() {
    tek = kokKur(QStringLiteral("tek"), QStringLiteral("KapanisSabitTek"), 1);
    cok = kokKur(QStringLiteral("cok"), QStringLiteral("KapanisSabitCok"), kKurumlar);
    const QString ilk = bordroKopyasi(1, QStringLiteral("tek"));
    for (int ay : {kAySonuAyi, kYilSonuAyi}) kisileriDoldur(ilk, kKisiler, ay, ay == kAySonuAyi);
    const QString kucuk = bordroKopyasi(1, QStringLiteral("cok"));
    for (int ay : {kAySonuAyi, kYilSonuAyi}) kisileriDoldur(kucuk, kKurumKisileri, ay, ay == kAySonuAyi);
    for (int k = 2; k <= kKurumlar; ++k) {
      QDir().mkpath(QFileInfo(cok.bordro(k)).absolutePath());
      QFile::copy(kucuk, cok.bordro(k));
      QFile::setPermissions(cok.bordro(k), QFile::ReadOwner | QFile::WriteOwner);
    }
  }

  Kok kokKur(const QString& ad, const QString& baglanti, int kurumlar) const {
    Kok k{programYolu(ad), baglanti, {}};
    sabitKopyasi(ad);
    // The year-end finds the template in the program folder.
    QFile::copy(sablonlar + QStringLiteral("/BORDRO.MDX"), k.yol + QStringLiteral("/BORDRO.MDX"));
    for (int n = 1; n <= kurumlar; ++n) k.kurumlar << Kapanis::KurumSecimi{n, QStringLiteral("OKUL %1").arg(n)};
    return k;
  }
};

Ortam& ortam() {
  static Ortam o;
  return o;
}

// ---- our way ---------------------------------------------------------------------------------------

void raporuDenetle(const Kapanis::KapanisRaporu& r, const Kok& k) {
  if (!r.tamam() || r.aktarilan.size() != k.kurumlar.size()) std::fprintf(stderr, "closing: %s\n", qPrintable(r.metin()));
}

void aySonu(const Kok& k) {
  mvx::test::testDonemi().ProgramYolu = k.yol;
  mvx::liste::ListeIlerleme ilerleme;
  raporuDenetle(Kapanis::AySonuAktar(k.calisma(kAySonuAyi), {kAySonuAyi, k.kurumlar, false}, ilerleme), k);
}

void yilSonu(const Kok& k) {
  mvx::test::testDonemi().ProgramYolu = k.yol;
  mvx::liste::ListeIlerleme ilerleme;
  raporuDenetle(Kapanis::YilSonuAktar(k.calisma(kYilSonuAyi), {k.kurumlar}, ilerleme), k);
}

// ---- the raw way -----------------------------------------------------------------------------------

const QStringList kAyTablolari{QStringLiteral("Personel_Genel"), QStringLiteral("Personel_OzelKesinti"),
                               QStringLiteral("Ekders_Haftalik")};

// The rows of month `ay` of `tablo` copied into month `hedef` of the same database by one
// insert-select (the target month emptied first): every column but a counter, `ayAlani` set to the
// target month and the columns of `sifirlar` to 0.
void ayiKopyalaHam(const Ham& h, const char* tablo, const char* ayAlani, int ay, int hedef,
                   const QStringList& sifirlar = {}) {
  sqlite3_stmt* s = h.hazirla(QStringLiteral("SELECT * FROM \"%1\" LIMIT 0").arg(QLatin1String(tablo)));
  QStringList adlar, ifadeler;
  for (int i = 0; i < sqlite3_column_count(s); ++i) {
    const char* tur = sqlite3_column_decltype(s, i);
    if (tur && sqlite3_strnicmp(tur, "COUNTER", 7) == 0) continue;
    const QString ad = QString::fromUtf8(sqlite3_column_name(s, i));
    adlar << u'"' + ad + u'"';
    ifadeler << (ad == QLatin1String(ayAlani) ? QStringLiteral("?1")
                 : sifirlar.contains(ad)      ? QStringLiteral("0")
                                              : u'"' + ad + u'"');
  }
  sqlite3_finalize(s);
  const QString ad = QLatin1String(tablo), alan = QLatin1String(ayAlani);
  for (const QString& sql : {QStringLiteral("DELETE FROM \"%1\" WHERE \"%2\" = ?1").arg(ad, alan),
                             QStringLiteral("INSERT INTO \"%1\" (%3) SELECT %4 FROM \"%1\" WHERE \"%2\" = ?2 ORDER BY rowid")
                                 .arg(ad, alan, adlar.join(u','), ifadeler.join(u','))}) {
    s = h.hazirla(sql);
    sqlite3_bind_int(s, 1, hedef);
    if (sqlite3_bind_parameter_count(s) > 1) sqlite3_bind_int(s, 2, ay);
    Ham::bitir(s);
    sqlite3_finalize(s);
  }
}

// The month's constants and extra-lesson definitions carried into the next month of the same
// database, as the month-end carries them: the month's row of constants (its approval flags
// cleared) and the monthly constant tables, the extra-lesson codes and the period row.
void aySabitleriHam(const Ham& h, int ay, int hedef) {
  ayiKopyalaHam(h, "Sabit_Bilgiler", "Sb_Ay", ay, hedef,
                {QStringLiteral("Sb_Ay_Onay"), QStringLiteral("Sb_EkDers_Onay"), QStringLiteral("Sb_Fark_Onay"),
                 QStringLiteral("Sb_Terfii_Onay")});
  for (const char* tablo : {"Sabit_Gelir_Vergisi_Dilimleri", "Sabit_Ozel_Kesintiler", "Sabit_Diger_Kesinti_Isimleri",
                            "Sabit_UnvanTazminat_Bilgileri", "Sabit_Tazminat_Isimleri", "Sabit_Lojman_Tazminatlari",
                            "Sabit_Emekli_Tazminat_Oranlari", "Sabit_Gosterge_EkGosterge"})
    ayiKopyalaHam(h, tablo, "Sb_Ay", ay, hedef);
  for (const char* tablo : {"Ekders_Kodlari", "Ekders_Donemleri"}) ayiKopyalaHam(h, tablo, "Ay", ay, hedef);
}

// The month-end's reads (the month's persons, special deductions, weekly rows, garnishment files
// and results) and writes (the next month's constants, extra-lesson definitions, persons, special
// deductions and weekly rows, emptied first with the rest of the next month's person tables), in
// one transaction; or, without `sil`, each insert its own commit over the first `sinir` persons.
void aySonuHam(const QString& yol, bool birIslem = true, int sinir = -1, bool sil = true) {
  Ham h(yol);
  const int t = kAySonuAyi + 1;
  if (birIslem) h.calistir("BEGIN");
  if (sil) {
    aySabitleriHam(h, kAySonuAyi, t);
    for (const QString& tablo : kAyTablolari + QStringList{QStringLiteral("Personel_Icra"), QStringLiteral("Ekders_Hesaplari"),
                                                           QStringLiteral("Ekders_Detaylari"), QStringLiteral("Ekders_Saatleri")})
      h.calistir(QStringLiteral("DELETE FROM \"%1\" WHERE Per_Ay = %2").arg(tablo).arg(t));
  }
  for (const char* tablo : {"Personel_Icra", "Personel_Aylik_Hesap"}) {
    sqlite3_stmt* s = h.hazirla(QStringLiteral("SELECT * FROM %1 WHERE Per_Ay = ?").arg(QLatin1String(tablo)));
    sqlite3_bind_int(s, 1, kAySonuAyi);
    while (sqlite3_step(s) == SQLITE_ROW)
      for (int i = 0; i < sqlite3_column_count(s); ++i) benchmark::DoNotOptimize(sqlite3_column_value(s, i));
    sqlite3_finalize(s);
  }
  for (const QString& tablo : kAyTablolari) {
    const int satirSiniri = sinir < 0 ? -1 : sinir * (tablo == QLatin1String("Ekders_Haftalik") ? 2 : 1);
    satirlariYaz(h, h, tablo, QStringLiteral("Per_Ay = ?1 ORDER BY Per_Sira_No"), kAySonuAyi, QStringLiteral("Per_Ay"),
                 t, {}, {}, satirSiniri);
  }
  if (birIslem) h.calistir("COMMIT");
}

void aySonuHamHepsi(const Kok& k) {
  for (const Kapanis::KurumSecimi& kurum : k.kurumlar) aySonuHam(k.bordro(kurum.no));
}

// December's constants and extra-lesson definitions carried into the new January, as the
// year-end carries them: the same tables and rows (the month's row of constants; the bank rows and
// the two deduction-name tables beside the template's, a row whose key the template holds left
// out; the other tables emptied first; the extra-lesson codes and period of December).
void sabitleriHam(const Ham& eski, const Ham& h) {
  const QString ay = QStringLiteral("Sb_Ay");
  h.calistir("DELETE FROM Sabit_Bilgiler WHERE Sb_Ay = 1");
  satirlariYaz(eski, h, QStringLiteral("Sabit_Bilgiler"),
               QStringLiteral("rowid = (SELECT MIN(rowid) FROM Sabit_Bilgiler WHERE Sb_Ay = ?1)"), kYilSonuAyi, ay, 1, {},
               {}, -1, "INSERT", true);
  satirlariYaz(eski, h, QStringLiteral("Sabit_BankaBilgileri"), QStringLiteral("1 ORDER BY rowid"), -1, {}, 0, {}, {},
               -1, "INSERT OR IGNORE", true);
  const struct {
    const char* ad;
    bool ayli, bosalt;
  } tablolar[] = {{"Sabit_Ozel_Kesintiler", true, false},         {"Sabit_Diger_Kesinti_Isimleri", true, false},
                  {"Sabit_UnvanTazminat_Bilgileri", true, true},  {"Sabit_Tazminat_Isimleri", true, true},
                  {"Sabit_Lojman_Tazminatlari", true, true},      {"Sabit_Emekli_Tazminat_Oranlari", true, true},
                  {"Sabit_Gosterge_EkGosterge", true, true},      {"TBLNAKITFISIBASLIK_2004", false, true},
                  {"TBLNAKITFISIDETAY_2004", false, true},        {"Sabit_Gelir_Vergisi_Dilimleri", true, true},
                  {"Sabit_Fark_Katsayilari", false, true}};
  for (const auto& t : tablolar) {
    const QString ad = QString::fromLatin1(t.ad);
    if (t.bosalt) h.calistir(QStringLiteral("DELETE FROM \"%1\"").arg(ad));
    satirlariYaz(eski, h, ad, t.ayli ? QStringLiteral("Sb_Ay = ?1 ORDER BY rowid") : QStringLiteral("1 ORDER BY rowid"),
                 t.ayli ? kYilSonuAyi : -1, t.ayli ? ay : QString(), 1, {}, {}, -1,
                 t.bosalt ? "INSERT" : "INSERT OR IGNORE", !t.bosalt);
  }
  for (const char* tablo : {"Ekders_Kodlari", "Ekders_Donemleri"}) {
    const QString ad = QString::fromLatin1(tablo);
    h.calistir(QStringLiteral("DELETE FROM %1 WHERE Ay = 1").arg(ad));
    satirlariYaz(eski, h, ad, QStringLiteral("Ay = ?1 ORDER BY rowid"), kYilSonuAyi, QStringLiteral("Ay"), 1, {}, {},
                 -1, "INSERT", true);
  }
}

// The year-end's template copy, December's constants, reads and the new January's inserts
// (persons numbered anew in order), in one transaction of the new database.
void yilSonuHam(const Kok& k, int kurum) {
  const QString yeni = k.bordro(kurum, 2027);
  QDir().mkpath(QFileInfo(yeni).absolutePath());
  QFile::remove(yeni);
  QFile::copy(k.yol + QStringLiteral("/BORDRO.MDX"), yeni);
  Ham eski(k.bordro(kurum), SQLITE_OPEN_READONLY);
  Ham h(yeni);
  h.calistir("BEGIN");
  sabitleriHam(eski, h);
  QHash<int, int> numara;
  {
    sqlite3_stmt* s = eski.hazirla(QStringLiteral("SELECT Per_Sira_No FROM Personel_Genel WHERE Per_Ay = ? ORDER BY Per_Sira_No"));
    sqlite3_bind_int(s, 1, kYilSonuAyi);
    while (sqlite3_step(s) == SQLITE_ROW) numara.insert(sqlite3_column_int(s, 0), int(numara.size()) + 1);
    sqlite3_finalize(s);
  }
  const auto yeniNo = [&](int eskiNo) { return numara.value(eskiNo); };
  for (const char* tablo : {"Personel_Aylik_Hesap"}) {
    sqlite3_stmt* s = eski.hazirla(QStringLiteral("SELECT * FROM %1 WHERE Per_Ay = ?").arg(QLatin1String(tablo)));
    sqlite3_bind_int(s, 1, kYilSonuAyi);
    while (sqlite3_step(s) == SQLITE_ROW)
      for (int i = 0; i < sqlite3_column_count(s); ++i) benchmark::DoNotOptimize(sqlite3_column_value(s, i));
    sqlite3_finalize(s);
  }
  for (const QString& tablo : kAyTablolari + QStringList{QStringLiteral("Personel_Icra")})
    satirlariYaz(eski, h, tablo, QStringLiteral("Per_Ay = ?1 ORDER BY Per_Sira_No"), kYilSonuAyi,
                 QStringLiteral("Per_Ay"), 1, yeniNo, QStringLiteral("Per_Sira_No"));
  satirlariYaz(eski, h, QStringLiteral("Akrabalar"), QStringLiteral("1 ORDER BY Per_Sira"), -1, {}, 0, yeniNo,
               QStringLiteral("Per_Sira"));
  h.calistir("COMMIT");
}

void yilSonuHamHepsi(const Kok& k) {
  for (const Kapanis::KurumSecimi& kurum : k.kurumlar) yilSonuHam(k, kurum.no);
}

// ---- the runs -------------------------------------------------------------------------------------------

std::pair<Sure, Sure> sirayla(const std::function<void()>& bizim, const std::function<void()>& ham) {
  Sure a, b;
  for (int i = 0; i < kTekrar; ++i) {
    a.olc(bizim);
    b.olc(ham);
  }
  return {a, b};
}

void BM_AySonu(benchmark::State& state) {
  for (auto _ : state) aySonu(ortam().tek);
  state.SetItemsProcessed(state.iterations() * kKisiler);
}
BENCHMARK(BM_AySonu)->Unit(benchmark::kMillisecond)->Iterations(1);
void BM_YilSonu(benchmark::State& state) {
  for (auto _ : state) yilSonu(ortam().tek);
  state.SetItemsProcessed(state.iterations() * kKisiler);
}
BENCHMARK(BM_YilSonu)->Unit(benchmark::kMillisecond)->Iterations(1);
void BM_AySonuKurumlar(benchmark::State& state) {
  for (auto _ : state) aySonu(ortam().cok);
}
BENCHMARK(BM_AySonuKurumlar)->Unit(benchmark::kMillisecond)->Iterations(1);
void BM_YilSonuKurumlar(benchmark::State& state) {
  for (auto _ : state) yilSonu(ortam().cok);
}
BENCHMARK(BM_YilSonuKurumlar)->Unit(benchmark::kMillisecond)->Iterations(1);

// A line of ours against raw, its ratio at most `sinir` (0: for reference, no goal).
void yaz(const char* ad, const std::pair<Sure, Sure>& s, double sinir) {
  const auto& [a, b] = s;
  const QByteArray hedef = sinir > 0 ? QStringLiteral("goal <= %1x").arg(sinir).toUtf8() : QByteArray("for reference");
  std::printf("  %-46s %9.0f %9.0f\n  %-46s %9.0f %9.0f   %6.2f   (%s)\n", ad, a.duvar, a.islemci, "  raw baseline",
              b.duvar, b.islemci, a.duvar / b.duvar, hedef.constData());
  if (sinir > 0) mvx::bench::hedef(QString::fromUtf8(ad), a.duvar / b.duvar, sinir);
}

// The parts to run: the environment's MVX_KAPANIS_BENCH ("ay,yil,cok"), all when unset; "yok"
// runs none (for profiling one benchmark).
bool calissin(const char* parca) {
  const QString secim = qEnvironmentVariable("MVX_KAPANIS_BENCH");
  return secim.isEmpty() || secim.split(u',').contains(QLatin1String(parca));
}

void oranlariYaz() {
  Ortam& o = ortam();
  std::printf("\nmedian of %d taken by turns, wall and processor ms; ratio = ours / raw (wall)\n", kTekrar);
  std::printf("                                                    wall ms    cpu ms    ratio\n");
  std::pair<Sure, Sure> ay, yil;
  if (calissin("ay") || calissin("cok")) {
    ay = sirayla([&] { aySonu(o.tek); }, [&] { aySonuHam(o.tek.bordro(1)); });
    yaz("month-end of 10 000 persons", ay, 2);
  }
  if (calissin("ay")) {
    Sure tekTek;
    for (int i = 0; i < kTekrar; ++i) {
      aySonuHam(o.tek.bordro(1), true, 0);  // the next month emptied, not timed
      tekTek.olc([&] { aySonuHam(o.tek.bordro(1), false, kOrnek, false); });
    }
    const qint64 senkronBiz = mvx::bench::senkronSay([&] { aySonu(o.tek); });
    aySonuHam(o.tek.bordro(1), true, 0);
    const qint64 senkronTeker = mvx::bench::senkronSay([&] { aySonuHam(o.tek.bordro(1), false, kOrnek, false); });
    const double tekTekHepsi = tekTek.duvar * kKisiler / kOrnek;
    std::printf("  %-46s %9.0f %9s   %6.0fx  (against raw: %.0fx)\n", "  writes without a transaction (scaled)",
                tekTekHepsi, "", tekTekHepsi / ay.first.duvar, tekTekHepsi / ay.second.duvar);
    mvx::bench::senkronHedefi(QStringLiteral("month-end, writes without a transaction, times the disk syncs"), senkronBiz,
                              senkronTeker, kOrnek, kKisiler);
  }
  if (calissin("yil") || calissin("cok")) {
    yil = sirayla([&] { yilSonu(o.tek); }, [&] { yilSonuHam(o.tek, 1); });
    yaz("year-end of 10 000 persons", yil, 2);
  }
  if (!calissin("cok")) return;
  // What 100 databases cost the raw way beyond one: the same persons, in 100 opens, preparations
  // and commits instead of one.
  const auto cokFarki = [](const std::pair<Sure, Sure>& cok, const std::pair<Sure, Sure>& tek) {
    return cok.second.duvar - tek.second.duvar;
  };
  const auto ayCok = sirayla([&] { aySonu(o.cok); }, [&] { aySonuHamHepsi(o.cok); });
  yaz("month-end over 100 institutions of 100", ayCok, 0);
  const double ayTaban = ay.first.duvar + cokFarki(ayCok, ay);
  std::printf("  %-46s %9.0f   single + raw's extra %9.0f   %6.2f   (goal <= 1.5x)\n", "  against the single institution",
              ayCok.first.duvar, ayTaban, ayCok.first.duvar / ayTaban);
  mvx::bench::hedef(QStringLiteral("month-end over 100 institutions against the single institution"), ayCok.first.duvar / ayTaban,
                    1.5);
  const auto yilCok = sirayla([&] { yilSonu(o.cok); }, [&] { yilSonuHamHepsi(o.cok); });
  yaz("year-end over 100 institutions of 100", yilCok, 0);
  const double yilTaban = yil.first.duvar + cokFarki(yilCok, yil);
  std::printf("  %-46s %9.0f   single + raw's extra %9.0f   %6.2f   (goal <= 1.5x)\n", "  against the single institution",
              yilCok.first.duvar, yilTaban, yilCok.first.duvar / yilTaban);
  mvx::bench::hedef(QStringLiteral("year-end over 100 institutions against the single institution"), yilCok.first.duvar / yilTaban,
                    1.5);
}

}  // namespace

int main(int argc, char** argv) {
  mvx::bench::SenkronSayaci senkron;  // before any database opens
  return mvx::bench::runBenchmarks(argc, argv, oranlariYaz);
}
