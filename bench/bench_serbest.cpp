// Free lists and letters at the size of a large institution: the listing of 10,000 persons with 30
// fields and three special-deduction columns against the raw join plus one grouped deduction
// read; 200 pages of it against the same lines and texts drawn straight onto a QPdfWriter; 2,000
// letters against reading the rows and replacing the markers in plain text. The ratios of the
// best times are printed after the runs.
#include "BenchMain.h"
#include "freelists/SerbestListeSorgusu.h"
#include "freelists/SerbestMektup.h"
#include "freelists/SerbestSayfaMotoru.h"
#include "platform/db/Schema.h"
#include "platform/db/UnitOfWork.h"
#include "platform/report/Painter.h"

#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <sqlite3.h>

using namespace mvx::serbest;
namespace db = mvx::db;

namespace {

const int kKisi = mvx::bench::boyut(10000, 30);
constexpr int kAlan = 30;

// The members' order matters: the constructor takes the database path from klasor, and since
// members are destroyed in reverse order, the folder is removed only after db is destroyed.
struct Veri {
  QTemporaryDir klasor;
  // The member has the same name as the namespace alias, but a name before :: is looked up only
  // among namespaces and types, so db::createTable below still means the alias.
  db::Database db;
  QList<TanimSatiri> tanim;
  QString hamSql;
  Veri() {
    db = db::Database::open(QStringLiteral("BenchSerbest"), klasor.filePath(QStringLiteral("BORDRO.MDB")),
                            db::OpenMode::Create);
    db::TableDef pg{QStringLiteral("Personel_Genel"), {{QStringLiteral("Per_Sira_No"), db::ColumnType::Long},
                                                       {QStringLiteral("Per_Ay"), db::ColumnType::Short}}, {}};
    // The text columns follow the two key columns, so Per_Alan0 is column 2 and Per_Alan29 is
    // column 31; the raw letters rely on these positions.
    for (int i = 0; i < kAlan; ++i) pg.columns << db::ColumnDef{QStringLiteral("Per_Alan%1").arg(i), db::ColumnType::Text, 30};
    db::createTable(db, pg);
    db::createTable(db, {QStringLiteral("Personel_Aylik_Hesap"), {{QStringLiteral("Per_Sira_No"), db::ColumnType::Long},
                                                                 {QStringLiteral("Per_Ay"), db::ColumnType::Short},
                                                                 {QStringLiteral("Per_Tutar"), db::ColumnType::Currency}}, {}});
    db::createTable(db, {QStringLiteral("Personel_OzelKesinti"), {{QStringLiteral("Per_Sira_No"), db::ColumnType::Long},
                                                                 {QStringLiteral("Per_Ay"), db::ColumnType::Short},
                                                                 {QStringLiteral("Per_OzelKesinti_Turu"), db::ColumnType::Text, 20},
                                                                 {QStringLiteral("Per_OzelKesinti_Tutari"), db::ColumnType::Currency}}, {}});
    // One unit of work covers five inserts a person, 50,000 rows for 10,000 persons; it is
    // committed before the catalogue is read.
    db::UnitOfWork is(db);
    // The insert names no columns, so its 32 placeholders (two keys and kAlan texts) must match
    // the table's column order.
    QStringList yer(kAlan + 2, QStringLiteral("?"));
    for (int k = 1; k <= kKisi; ++k) {
      db::Params p;
      // Every row is written for month 3, the month that the listing, the letters and the raw
      // statements ask for.
      p.add(k).add(3);
      for (int i = 0; i < kAlan; ++i) p.add(QStringLiteral("DEĞER %1-%2").arg(k).arg(i));
      db.execute(QStringLiteral("INSERT INTO Personel_Genel VALUES (%1)").arg(yer.join(u',')), p);
      db.execute(QStringLiteral("INSERT INTO Personel_Aylik_Hesap VALUES (?, 3, ?)"), {k, k * 1.5});
      // Three rows a person, one for each deduction kind. The amount stays within 0 to 96: person
      // 97 gets 0 and person 98 gets 1.
      for (const char* tur : {"SENDİKA", "KOOP", "LOJMAN"})
        db.execute(QStringLiteral("INSERT INTO Personel_OzelKesinti VALUES (?, 3, ?, ?)"), {k, QString::fromUtf8(tur), k % 97});
    }
    is.commit();
    SerbestListeTanimi t;
    t.katalogKoy(katalogOku(db, 3));
    // The index stays where it is after ekle(): the loop relies on the added entry leaving the
    // catalogue, which moves the next one into its place. Only entries that are passed over
    // advance it.
    for (int i = 0; i < t.katalog().size();) {
      const QString ad = t.katalog()[i].ad;
      if (ad.startsWith(QStringLiteral("Alan")) || ad.startsWith(QStringLiteral("OzelKesinti"))) {
        t.katalogTikla(i);
        t.ekle();
      } else {
        ++i;
      }
    }
    tanim = t.satirlar();
    QStringList sutunlar;
    for (int i = 0; i < kAlan; ++i) sutunlar << QStringLiteral("Personel_Genel.Per_Alan%1").arg(i);
    // Nothing is selected from the joined table; it is there for the cost of the join. It holds
    // one row per person and month, so the result stays at one row a person, with 31 columns.
    hamSql = QStringLiteral("SELECT %1, Personel_Genel.Per_Sira_No FROM Personel_Genel LEFT JOIN Personel_Aylik_Hesap "
                            "ON Personel_Genel.Per_Ay = Personel_Aylik_Hesap.Per_Ay AND Personel_Genel.Per_Sira_No = "
                            "Personel_Aylik_Hesap.Per_Sira_No WHERE Personel_Genel.Per_Ay = 3")
                 .arg(sutunlar.join(u','));
  }
};

// Built on the first call. The benchmarks call it before their timed part, so filling the database
// is not measured.
Veri& veri() {
  static Veri v;
  return v;
}

mvx::bench::EnIyiSure gListe, gListeHam, gSayfa, gSayfaHam, gMektup, gMektupHam;

// Converts each value to a QString, so the raw figure includes the UTF-8 decoding, and returns the
// total length to give the caller a result to keep. A NULL value adds 0; if the statement cannot
// be prepared, no row is read and the result is 0.
long hamOku(sqlite3* h, const QString& sql) {
  sqlite3_stmt* st = nullptr;
  sqlite3_prepare_v2(h, sql.toUtf8().constData(), -1, &st, nullptr);
  long n = 0;
  while (sqlite3_step(st) == SQLITE_ROW)
    for (int i = 0; i < sqlite3_column_count(st); ++i)
      n += QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, i)), sqlite3_column_bytes(st, i)).size();
  sqlite3_finalize(st);
  return n;
}

void BM_SerbestListe(benchmark::State& state) {
  Veri& v = veri();
  for (auto _ : state)
    gListe.olc([&] { benchmark::DoNotOptimize(listele(v.db, 3, v.tanim, -1).liste.satirlar.size()); });
}
BENCHMARK(BM_SerbestListe)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_SerbestListeHam(benchmark::State& state) {
  Veri& v = veri();
  for (auto _ : state)
    gListeHam.olc([&] {
      long n = hamOku(v.db.handle(), v.hamSql);
      // The deductions stay as three rows a person here; the raw way does not turn them into
      // columns.
      n += hamOku(v.db.handle(), QStringLiteral("SELECT Per_Sira_No, Per_OzelKesinti_Turu, Per_OzelKesinti_Tutari FROM "
                                                "Personel_OzelKesinti WHERE Per_Ay = 3"));
      benchmark::DoNotOptimize(n);
    });
}
BENCHMARK(BM_SerbestListeHam)->Unit(benchmark::kMillisecond)->Iterations(3);

// Made in memory, so the page benchmarks need no database. Headings, widths, type codes and each
// row's cells are parallel lists: entry c of each belongs to column c.
Listeleme& sayfaListesi() {
  static Listeleme l = [] {
    Listeleme x;
    for (int c = 0; c < 6; ++c) {
      x.basliklar << QStringLiteral("Sütun %1").arg(c);
      x.genislikler << 8;
      x.tipKodlari << kMetin;
    }
    for (int r = 0; r < kKisi; ++r) {
      QStringList s;
      for (int c = 0; c < 6; ++c) s << QStringLiteral("Ğ%1-%2").arg(r).arg(c);
      x.satirlar.push_back(s);
    }
    return x;
  }();
  return l;
}

SayfaAyari a4() {
  SayfaAyari a;
  a.sayfaCinsi = QStringLiteral("A4");
  return a;
}

void BM_SerbestSayfalar(benchmark::State& state) {
  const SerbestSayfaMotoru m(sayfaListesi(), a4());
  QTemporaryDir d;
  for (auto _ : state)
    gSayfa.olc([&] {
      // The writer is declared before the painter, so the painter ends first; both end inside the
      // lambda, and finishing the PDF is part of the time.
      QPdfWriter w(d.filePath(QStringLiteral("a.pdf")));
      w.setResolution(1200);
      w.setPageSize(QPageSize(QSizeF(211, 297), QPageSize::Millimeter));
      w.setPageMargins({});
      QPainter p(&w);
      for (int s = 1; s <= m.sayfaSayisi(); ++s) {
        // A new writer already stands on its first page; calling newPage() for page 1 too would
        // leave a blank sheet in front.
        if (s > 1) w.newPage();
        // Twips to device dots: 1440 twips make an inch, which is 1200 dots at this resolution.
        // The .0 matters, as integer division would give 0. Composing each page with m.sayfa(s) is
        // timed here.
        rpt::paintPage(p, m.sayfa(s), 1200 / 1440.0);
      }
    });
  state.counters["sayfa"] = m.sayfaSayisi();
}
BENCHMARK(BM_SerbestSayfalar)->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_SerbestSayfalarHam(benchmark::State& state) {
  const SerbestSayfaMotoru m(sayfaListesi(), a4());
  std::vector<rpt::Page> sayfalar;
  // The pages are composed before the timing, so this side measures drawing alone.
  for (int s = 1; s <= m.sayfaSayisi(); ++s) sayfalar.push_back(m.sayfa(s));
  QTemporaryDir d;
  for (auto _ : state)
    gSayfaHam.olc([&] {
      QPdfWriter w(d.filePath(QStringLiteral("b.pdf")));
      w.setResolution(1200);
      w.setPageSize(QPageSize(QSizeF(211, 297), QPageSize::Millimeter));
      w.setPageMargins({});
      QPainter p(&w);
      p.scale(1200 / 1440.0, 1200 / 1440.0);
      for (size_t s = 0; s < sayfalar.size(); ++s) {
        if (s > 0) w.newPage();
        // Only lines and texts are drawn, other items are passed over, and each text goes to the
        // top left of its rectangle.
        for (const rpt::Item& i : sayfalar[s].items) {
          if (const auto* l = i.asLine()) p.drawLine(l->a, l->b);
          else if (const auto* t = i.asText()) {
            p.setFont(rpt::twipFont(t->font));
            p.drawText(t->rect, Qt::AlignLeft | Qt::AlignTop, t->text);
          }
        }
      }
    });
}
BENCHMARK(BM_SerbestSayfalarHam)->Unit(benchmark::kMillisecond)->Iterations(2);

// In the raw way a marker's number is a column position in Personel_Genel: {00} is the person
// number and {02} is Per_Alan0, so person 7's letter begins "Sayın DEĞER 7-0 DEĞER 7-1".
const QString kTasarim = QStringLiteral("Sayın {02} {03},\nGörev yeriniz {10}; numaranız {00}.\n{15} {20} {25}\n");

void BM_SerbestMektuplar(benchmark::State& state) {
  Veri& v = veri();
  QList<qint64> kisiler;
  // The same persons as the raw statement's Per_Sira_No <= 2000; change both together.
  for (int k = 1; k <= 2000; ++k) kisiler << k;
  for (auto _ : state)
    gMektup.olc([&] { benchmark::DoNotOptimize(mektupMetinleri(v.db, 3, kisiler, kTasarim).size()); });
}
BENCHMARK(BM_SerbestMektuplar)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_SerbestMektuplarHam(benchmark::State& state) {
  Veri& v = veri();
  for (auto _ : state)
    gMektupHam.olc([&] {
      sqlite3_stmt* st = nullptr;
      sqlite3_prepare_v2(v.db.handle(), "SELECT * FROM Personel_Genel WHERE Per_Ay = 3 AND Per_Sira_No <= 2000", -1, &st,
                         nullptr);
      QStringList cikti;
      while (sqlite3_step(st) == SQLITE_ROW) {
        QString m = kTasarim;
        // These positions must cover the markers in kTasarim, or a marker stays in the text. The
        // number is padded to two digits, so 2 looks for {02}.
        for (int c : {25, 20, 15, 10, 3, 2, 0})
          m.replace(QStringLiteral("{%1}").arg(c, 2, 10, QChar(u'0')),
                    QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, c)), sqlite3_column_bytes(st, c)));
        cikti << m;
      }
      sqlite3_finalize(st);
      benchmark::DoNotOptimize(cikti.size());
    });
}
BENCHMARK(BM_SerbestMektuplarHam)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
  return mvx::bench::runBenchmarks(argc, argv, [] {
    // Each figure is our best time over the raw one: 30 ms against 20 ms prints 1.50x.
    std::printf("Serbest liste / ham: %.2fx\n", gListe.duvar / gListeHam.duvar);
    // The 200 is fixed text; the number of pages really drawn is in the "sayfa" counter.
    std::printf("200 sayfa / doğrudan çizim: %.2fx\n", gSayfa.duvar / gSayfaHam.duvar);
    std::printf("2000 mektup / ham okuma ve değiştirme: %.2fx\n", gMektup.duvar / gMektupHam.duvar);
  });
}
