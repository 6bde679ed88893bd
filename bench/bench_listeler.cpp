// The other payrolls and lists at the size of a large institution, each against the raw cost of
// the same work measured in the same run:
//   - the contract payroll of 10 000 kind-7 persons (normal month, partial month for every fourth
//     person, two difference periods, overtime for every third) gathered, laid out and written as
//     PDF, against the same result rows read with the SQLite C API and the same texts and rules
//     drawn straight onto a QPdfWriter (goal: at most 2x);
//   - the twelve-month net list of the same persons over every month, the two periods, the
//     partial months and the overtime, gathered (goal: at most 2x the raw reads of the same rows);
//   - the tax-relief and income-tax lists of the same persons, gathered (goal: at most 2x the raw
//     reads);
//   - the yearly pension payroll of the same persons over the twelve months, the partial months
//     and the two periods, gathered (goal: at most 2x the raw reads);
//   - the contract payroll over 100 institutions of 100 persons (per institution and per person)
//     and the yearly pension summary over them, each against 100 times the run over one of them
//     plus a raw open of every database (goal: at most 1.5x).
// Beside them the reads one person and one month at a time, as the older lists did them. The
// figures are printed at the end.

#include "BenchMain.h"
#include "BenchProgramKlasoru.h"
#include "common/ListeIlerleme.h"
#include "lists/GelirVergisiListesi.h"
#include "lists/IndirimListeleri.h"
#include "lists/KrmSozlesmeliIcmal.h"
#include "common/durum/Durum.h"
#include "lists/OnIkiAyListesi.h"
#include "lists/SozlesmeliMaasBordrosu.h"
#include "lists/YillikEmekliBordrosu.h"
#include "platform/db/Database.h"
#include "platform/db/UnitOfWork.h"
#include "platform/report/Export.h"
#include "platform/report/Painter.h"

#include <QElapsedTimer>
#include <QFile>
#include <QPainter>
#include <QPdfWriter>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
#include "support/TestDonemi.h"

namespace {

using mvx::db::Database;

const int kKisiler = mvx::bench::boyut(10'000, 30);
// The difference periods in doldur() are written with a literal month 3, so they have to be
// changed together with this value.
constexpr int kAy = 3;

// Money is bound as Para, not as a bare double, after banker's rounding.
QVariant tl(double d) { return QVariant::fromValue(Para::fromDoubleBankers(d)); }

// The large institution's folder and period, shared by the single-institution lists and their raw
// reads. The constructor opens the period before doldur(), which writes through its connection.
struct Ortam : mvx::bench::ProgramKlasoru {
  QString pdf;
  Ortam() {
    pdf = klasor.filePath(QStringLiteral("sozlesmeli.pdf"));
    donem = donemAc(kAy, {.kurumAdi = QStringLiteral("ÖRNEK ANADOLU LİSESİ"), .calismaTarihi = QDate(2026, 3, 31)});
    doldur();
  }

  // Writes all rows in one unit of work, so SQLite does not have to finish a transaction for each
  // insert. With 10 000 persons this gives 20 000 personnel rows, 140 000 monthly results, 2 500
  // partial months and 3 333 overtime rows.
  void doldur() {
    const Database& db = donem.BordroDb;
    mvx::db::UnitOfWork is(db);
    // Month 3 gets difference 1 for January and difference 2 for February. The lists pick them by
    // these numbers (farkNolari), while their results lie in the monthly table as months 13 and
    // 14.
    db.execute(QStringLiteral("INSERT INTO Sabit_Fark_Bilgileri (Sb_Ay, Sb_Fark_Ay, Sb_Kacinci, Sb_Fark_Aciklama) "
                              "VALUES (3, 1, 1, 'Ocak farkı'), (3, 2, 2, 'Şubat farkı')"));
    // One statement for two tables with the same columns; %1 takes the table name. It has 21
    // columns but 20 bound values, since the day count is the literal 30; a column added here
    // needs a value in both calls below.
    const QString sonuc = QStringLiteral(
        "INSERT INTO %1 (Per_Sira_No, Per_Ay, Per_GELIRLERTOPLAMI, Per_KESINTILERTOPLAMI, Per_Net, Per_SskGun, "
        "Per_Sozlesme_Tutari, Per_YaslilikPrimiDevlet, Per_SaglikPrimiDevlet, Per_KisaVadeliDevlet, "
        "Per_YaslilikPrimiKisi, Per_SaglikPrimiKisi, Per_AylikGVmatrahi, Per_GelirVergisi, Per_DamgaVergisi, "
        "Per_Sakatlik, Per_OzelSigorta, Per_EmekliKesenekDevlet, Per_EmekliKesenekPersonel, Per_Tutar, Per_TabanAylik) "
        "VALUES (?, ?, ?, ?, ?, 30, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    for (int n = 1; n <= kKisiler; ++n) {
      // Each person is entered for month 3, which most lists read, and for month 12, because
      // yillik() and yillikHam() take the personnel of December.
      for (int pa : {kAy, 12})
      db.execute(QStringLiteral("INSERT INTO Personel_Genel (Per_Sira_No, Per_Ay, Per_Ad, Per_Soyad, Per_Ucretli, "
                                "Per_Gorev, Per_TcKimlikNo, Per_Vergi_No, Per_Kadro_Durumu, Per_Bu_Ay_Rapor_Gun) "
                                "VALUES (?, ?, ?, ?, 7, 'Memur', ?, ?, '01', 0)"),
                 {n, pa, QStringLiteral("AD%1").arg(n), QStringLiteral("SOYADIOĞLU%1").arg(n),
                  QStringLiteral("%1").arg(10000000000LL + n), QStringLiteral("%1").arg(9000000000LL + n)});
      for (int ay = 1; ay <= 14; ++ay) {
        // Months 1 to 12 hold a full salary, 13 and 14 the much smaller differences. Person 1 has
        // 32001 gross in a normal month, 6720.21 deducted and 25280.79 net, but only 701 gross in
        // month 13.
        const double brut = ay <= 12 ? 32000 + n % 9000 : 700 + n % 300;
        const double kesinti = brut * 0.21;
        db.execute(sonuc.arg(QStringLiteral("Personel_Aylik_Hesap")),
                   {n, ay, tl(brut), tl(kesinti), tl(brut - kesinti), tl(brut), tl(brut * 0.11), tl(brut * 0.075),
                    tl(brut * 0.02), tl(brut * 0.09), tl(brut * 0.05), tl(brut * 0.85), tl(brut * 0.12),
                    tl(brut * 0.00759), tl(n % 7 == 0 ? 1100 : 0), tl(n % 11 == 0 ? 80 : 0), tl(brut * 0.2),
                    tl(brut * 0.16), tl(brut * 0.34), tl(brut * 0.2)});
      }
      // Every fourth person has a partial month, in month 3 only and with the same amounts for
      // all: 4000 gross less 800 leaves 3200.
      if (n % 4 == 0)
        db.execute(sonuc.arg(QStringLiteral("Personel_Kistel")),
                   {n, kAy, tl(4000), tl(800), tl(3200), tl(4000), tl(440), tl(300), tl(80), tl(360), tl(200),
                    tl(3400), tl(480), tl(30.36), tl(0), tl(0), tl(800), tl(640), tl(1360), tl(800)});
      // This table is keyed by Per_No, and its amounts are texts with a decimal comma. They agree
      // with each other: 112,50 + 62,50 + 161,25 + 9,49 = 345,74 deducted, and 1250,00 less that
      // is 904,26.
      if (n % 3 == 0)
        db.execute(QStringLiteral("INSERT INTO Personel_FazlaMesai (Per_No, Per_Ay, toplamUcret, YaslilikPrimiDevlet, "
                                  "SaglikPrimiDevlet, KisaVadeliDevlet, tahToplami, YaslilikPrimiKisi, SaglikPrimiKisi, "
                                  "vergiMatrahi, gelirVergisi, damgaVergisi, toplamKesinti, eleGecen) "
                                  "VALUES (?, ?, '1250,00', '137,50', '93,75', '25,00', '1250,00', '112,50', "
                                  "'62,50', '1075,00', '161,25', '9,49', '345,74', '904,26')"),
                   {n, kAy});
    }
    is.commit();
  }
};

// Built on the first call and kept to the end of the process. The benchmarks call it before their
// timed loop so that filling the database is not measured.
Ortam& ortam() {
  static Ortam o;
  return o;
}

// ---- our way ------------------------------------------------------------------------------------

struct Bordro {
  int sayfa = 0;
};

// The whole path from database to file: persons loaded, sources chosen, report gathered and laid
// out, PDF written. The options must stay the same as in sayfalar(), or the raw way would draw
// other pages than this one.
Bordro sozlesmeliBas() {
  const Ortam& o = ortam();
  SozlesmeliBordro::SozlesmeliMaasListesi l(o.donem, SozlesmeliBordro::kGecici);
  l.personelYukle();
  SozlesmeliBordro::Secenekler& s = l.secenekler();
  s.kaynak.maas = s.kaynak.kistel = s.kaynak.fark = true;
  s.kaynak.farkNolari = {1, 2};
  s.fazlaMesai = true;
  mvx::liste::KayitliIlerleme ilerleme;
  auto rapor = l.calistir(ilerleme);
  rpt::exportPdf(rapor->document(), o.pdf);
  return {rapor->document().count()};
}

// The person grid the form fills when it opens, and the run of "Liste Al" apart (ms).
struct Parcalar {
  double personel = 0, liste = 0;
};

// Times the person grid and the list separately, because only the list is held against the raw
// reads. hazirla() gathers the rows; no report is laid out or exported here.
Parcalar onIkiAy() {
  Parcalar p;
  OnIkiAy::OnIkiAyListesi l(ortam().donem);
  QElapsedTimer t;
  t.start();
  l.personelYukle();
  p.personel = t.nsecsElapsed() / 1e6;
  OnIkiAy::Secenekler& s = l.secenekler();
  s.bilgi = OnIkiAy::Net;
  s.maas = s.fark = s.kistel = s.fazlaCalisma = true;
  mvx::liste::KayitliIlerleme ilerleme;
  // Restarted after the options and the progress object are set up, so the second figure holds
  // hazirla() alone.
  t.restart();
  l.hazirla(ilerleme);
  p.liste = t.nsecsElapsed() / 1e6;
  return p;
}

// The yearly pension payroll of the same persons over the twelve months of the year.
Parcalar yillik(int* blok = nullptr) {
  Parcalar p;
  Donem d = ortam().donem;
  // The month is changed on a copy of the period, so the other lists go on working with month 3.
  d.Ay = 12;
  YillikEmekli::YillikEmekliListesi l(d);
  QElapsedTimer t;
  t.start();
  l.personelYukle();
  p.personel = t.nsecsElapsed() / 1e6;
  YillikEmekli::Secenekler& s = l.secenekler();
  s.kaynak.terfi = false;  // the template's promotion table lacks the result columns
  s.kaynak.farkNolari = {1, 2};
  mvx::liste::KayitliIlerleme ilerleme;
  t.restart();
  l.hazirla(ilerleme);
  p.liste = t.nsecsElapsed() / 1e6;
  // The number of persons is stored after the clock has been read, and only for a caller that asks
  // for it; the benchmark passes nothing.
  if (blok) *blok = int(l.bloklar().size());
  return p;
}

// The income-tax list of the same persons handed over as the income-tax base list does.
int gelirVergisi() {
  // Static, so the persons are put together only in the first call; later calls measure Topla and
  // nothing else. Both %1 marks take the same number, giving "AD5 SOYADIOĞLU5" for person 5.
  static const QList<GelirVergisiListesi::Kisi> kisiler = [] {
    QList<GelirVergisiListesi::Kisi> l;
    for (int n = 1; n <= kKisiler; ++n) l.push_back({n, QStringLiteral("AD%1 SOYADIOĞLU%1").arg(n), Para(90000 + n), true});
    return l;
  }();
  GelirVergisiListesi::Turler t;
  t.normal = t.fark = t.kistel = true;
  return int(GelirVergisiListesi::Topla(ortam().donem, kisiler, t).satirlar.size());
}

// Here the loading of the persons counts towards the time, unlike in onIkiAy(); to match,
// indirimHam() reads the personnel rows as well.
int indirimler() {
  IndirimListeleri::IndirimListesi l(IndirimListeleri::Tur::VergiIndirimleri, ortam().donem);
  l.personelYukle();
  mvx::liste::KayitliIlerleme ilerleme;
  l.hazirla(ilerleme);
  return l.bilgi().maxRows();
}

// ---- the raw way ----------------------------------------------------------------------------------

const rpt::Document& sayfalar() {
  // The finished pages of the contract payroll, laid out on the first call and kept, so that the
  // raw way only has to draw them. The pages are put into d because the report itself goes away at
  // the end of the block.
  static rpt::Document d;
  if (d.count() == 0) {
    const Ortam& o = ortam();
    SozlesmeliBordro::SozlesmeliMaasListesi l(o.donem, SozlesmeliBordro::kGecici);
    l.personelYukle();
    SozlesmeliBordro::Secenekler& s = l.secenekler();
    s.kaynak.maas = s.kaynak.kistel = s.kaynak.fark = true;
    s.kaynak.farkNolari = {1, 2};
    s.fazlaMesai = true;
    mvx::liste::KayitliIlerleme ilerleme;
    auto rapor = l.calistir(ilerleme);
    d.appendDocument(rapor->document());
  }
  return d;
}

// Steps through all rows and fetches every column, so that SQLite really decodes the values. The
// sum has no meaning of its own, it only gives the reads a result: a text counts its bytes, other
// values their whole part, NULL as 0. A row (5, 3, 'ABC') adds 5 + 3 + 3 = 11.
qint64 satirlariOku(sqlite3* db, const char* sql, int ay) {
  sqlite3_stmt* s = nullptr;
  sqlite3_prepare_v2(db, sql, -1, &s, nullptr);
  // A negative month marks a statement without a placeholder, one that reads the whole table.
  if (ay >= 0) sqlite3_bind_int(s, 1, ay);
  qint64 okunan = 0;
  while (sqlite3_step(s) == SQLITE_ROW)
    for (int i = 0; i < sqlite3_column_count(s); ++i)
      okunan += sqlite3_column_type(s, i) == SQLITE_TEXT ? sqlite3_column_bytes(s, i)
                                                          : qint64(sqlite3_column_double(s, i));
  sqlite3_finalize(s);
  return okunan;
}

// Reads what the options in sozlesmeliBas() ask for: month 3, the two differences kept as months
// 13 and 14, the partial months and the overtime. For 10 000 persons that is 45 833 rows.
qint64 sozlesmeliHamOku() {
  sqlite3* db = ortam().donem.BordroDb.handle();
  qint64 okunan = satirlariOku(db, "SELECT * FROM Personel_Genel WHERE Per_Ay = ?", kAy);
  for (int ay : {kAy, 13, 14}) okunan += satirlariOku(db, "SELECT * FROM Personel_Aylik_Hesap WHERE Per_Ay = ?", ay);
  okunan += satirlariOku(db, "SELECT * FROM Personel_Kistel WHERE Per_Ay = ?", kAy);
  okunan += satirlariOku(db, "SELECT * FROM Personel_FazlaMesai WHERE Per_Ay = ?", kAy);
  return okunan;
}

// The floor for the contract payroll: the same rows read, then texts and rules drawn at places
// already worked out. The rows read do not feed the drawing, and no layout work is counted once
// sayfalar() is filled.
void sozlesmeliHam() {
  benchmark::DoNotOptimize(sozlesmeliHamOku());
  const rpt::Document& d = sayfalar();
  QPdfWriter yazici(ortam().pdf);
  // An inch has 1440 twips, so at this resolution one device unit is one twip and the rectangles
  // of the page model can be drawn without scaling. Resolution and page layout are set before the
  // painter opens, so that the first page has them too.
  yazici.setResolution(1440);
  yazici.setPageLayout(rpt::pageLayoutOf(d.page(0)));
  QPainter p(&yazici);
  for (int i = 0; i < d.count(); ++i) {
    // The writer starts with a page of its own; calling newPage() for page 0 too would put an
    // empty sheet in front.
    if (i > 0) yazici.newPage();
    for (const rpt::Item& item : d.page(i).items) {
      if (const rpt::TextItem* t = item.asText()) {
        // Empty texts would cost a font change and a draw call with nothing to show. Items that
        // are neither text nor line are passed over as well.
        if (t->text.isEmpty()) continue;
        p.setFont(rpt::twipFont(t->font));
        // Right and Center are mapped by name and every other horizontal setting falls to the
        // left; vertically each text is centred in its rectangle.
        const int hiza = (t->hAlign == rpt::HAlign::Right    ? Qt::AlignRight
                          : t->hAlign == rpt::HAlign::Center ? Qt::AlignHCenter
                                                              : Qt::AlignLeft) |
                         Qt::AlignVCenter;
        p.drawText(t->rect, hiza, t->text);
      } else if (const rpt::LineItem* l = item.asLine()) {
        p.drawLine(l->a, l->b);
      }
    }
  }
  p.end();
}

// The twelve-month list's rows (the run takes the persons from the grid): every month and period of the monthly results, the
// partial months and the overtime of the year.
qint64 onIkiAyHam() {
  sqlite3* db = ortam().donem.BordroDb.handle();
  // Read without a month filter, since the list needs all 14 months: 140 000 rows here, against 2
  // 500 partial months and 3 333 overtime rows below.
  qint64 okunan = satirlariOku(db, "SELECT Per_Sira_No, Per_Ay, Per_Net FROM Personel_Aylik_Hesap", -1);
  okunan += satirlariOku(db, "SELECT Per_Sira_No, Per_Ay, Per_Net FROM Personel_Kistel", -1);
  okunan += satirlariOku(db, "SELECT Per_No, Per_Ay, eleGecen FROM Personel_FazlaMesai", -1);
  return okunan;
}

// The same, one person and one month at a time.
qint64 onIkiAyKisiKisi() {
  const Database& db = ortam().donem.BordroDb;
  qint64 okunan = 0;
  for (int n = 1; n <= kKisiler; ++n)
    for (int ay : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}) {
      // Runs once per person and month, 140 000 queries for 10 000 persons, where onIkiAyHam()
      // gets the same net amounts with one pass over the table.
      auto c = db.query(QStringLiteral("SELECT Per_Net FROM Personel_Aylik_Hesap WHERE Per_Sira_No = ? AND Per_Ay = ?"),
                        {n, ay});
      while (c.next()) okunan += c.value(0).toLongLong();
    }
  return okunan;
}

// Reads the December personnel, then the twelve months and both differences in one pass per table,
// with only the columns named in the template.
qint64 yillikHam() {
  sqlite3* db = ortam().donem.BordroDb.handle();
  qint64 okunan = satirlariOku(db, "SELECT * FROM Personel_Genel WHERE Per_Ay = ?", 12);
  const char* sutunlar = "SELECT Per_Sira_No, Per_Ay, Per_EmekliKesenekDevlet, Per_GirisArtisi, Per_EmekliKesenekPersonel, "
                         "Per_AskerlikBorcu, Per_SilahKesintisi, Per_Tutar, Per_TazminatMatrahi_Devlet, Per_EkTutar, "
                         "Per_TabanAylik, Per_KidemAylik FROM %1";
  // The bytes behind constData() belong to a temporary that lives until the end of this full
  // expression, so the pointer holds for the call but must not be kept in a variable for later.
  okunan += satirlariOku(db, QString::fromLatin1(sutunlar).arg(QLatin1String("Personel_Aylik_Hesap")).toUtf8().constData(), -1);
  okunan += satirlariOku(db, QString::fromLatin1(sutunlar).arg(QLatin1String("Personel_Kistel")).toUtf8().constData(), -1);
  return okunan;
}

// The yearly payroll's reads one person and one month at a time.
qint64 yillikKisiKisi() {
  const Database& db = ortam().donem.BordroDb;
  qint64 okunan = 0;
  for (int n = 1; n <= kKisiler; ++n)
    for (int ay = 1; ay <= 14; ++ay)
      for (const char* tablo : {"Personel_Aylik_Hesap", "Personel_Kistel"}) {
        // Two tables, 14 months and 10 000 persons make 280 000 queries. Nearly all those on
        // Personel_Kistel return no row, because only every fourth person has one, and only for
        // month 3.
        auto c = db.query(QStringLiteral("SELECT Per_EmekliKesenekDevlet, Per_EmekliKesenekPersonel FROM %1 "
                                         "WHERE Per_Sira_No = ? AND Per_Ay = ?").arg(QLatin1String(tablo)),
                          {n, ay});
        while (c.next()) okunan += c.value(0).toLongLong() + c.value(1).toLongLong();
      }
  return okunan;
}

// Follows the three kinds switched on in gelirVergisi(): the normal month, the differences as
// months 13 and 14, and the partial month. The personnel rows supply the tax number.
qint64 gelirVergisiHam() {
  sqlite3* db = ortam().donem.BordroDb.handle();
  qint64 okunan = satirlariOku(db, "SELECT Per_Sira_No, Per_Vergi_No FROM Personel_Genel WHERE Per_Ay = ?", kAy);
  for (int ay : {kAy, 13, 14})
    okunan += satirlariOku(db, "SELECT Per_Sira_No, Per_AylikGVmatrahi, Per_GelirVergisi FROM Personel_Aylik_Hesap "
                               "WHERE Per_Ay = ?", ay);
  okunan += satirlariOku(db, "SELECT Per_Sira_No, Per_AylikGVmatrahi, Per_GelirVergisi FROM Personel_Kistel "
                             "WHERE Per_Ay = ?", kAy);
  return okunan;
}

// One month only: the whole personnel rows and, from the results, the relief columns.
qint64 indirimHam() {
  sqlite3* db = ortam().donem.BordroDb.handle();
  qint64 okunan = satirlariOku(db, "SELECT * FROM Personel_Genel WHERE Per_Ay = ?", kAy);
  okunan += satirlariOku(db, "SELECT Per_Sira_No, Per_Sakatlik, Per_OzelSigorta, Per_AsgariVergiIstisnasi_GV "
                             "FROM Personel_Aylik_Hesap WHERE Per_Ay = ?", kAy);
  return okunan;
}

// ---- over institutions ----------------------------------------------------------------------------

const int kKurumlar = mvx::bench::boyut(100, 3);
const int kKurumKisileri = mvx::bench::boyut(100, 10);

// Institution 1 is the one chosen at login (no persons, not ticked); 2..101 have their databases.
struct Kurumlar : mvx::bench::ProgramKlasoru {
  Kurumlar() {
    // A root folder and connection names of its own keep this set apart from Ortam, which stays
    // open in the same process; with equal names one would take over the other's connections.
    donem = donemAc(kAy, {.kurumAdi = QStringLiteral("İLÇE MİLLİ EĞİTİM MÜDÜRLÜĞÜ"), .calismaTarihi = QDate(2026, 3, 31),
                          .kok = QStringLiteral("krm"), .sabitBaglantisi = QStringLiteral("KrmSabit"),
                          .bordroBaglantisi = QStringLiteral("KrmBordro")});
    const Database& s = donem.SabitDb;
    s.execute(QStringLiteral("INSERT INTO Okullar (OkulNo, OkulAdi, GorevGrubu) VALUES (1, 'İLÇE MİLLİ EĞİTİM MÜDÜRLÜĞÜ', 1)"));
    for (int k = 2; k <= kKurumlar + 1; ++k) {
      s.execute(QStringLiteral("INSERT INTO Okullar (OkulNo, OkulAdi, GorevGrubu) VALUES (?, ?, 1)"),
                {k, QStringLiteral("OKUL %1").arg(k, 3, 10, QLatin1Char('0'))});
      // The same connection name serves each institution in turn, so the rows are committed and
      // the connection closed before the next round opens it again.
      Database db = Database::open(QStringLiteral("KrmKurum"), bordroKopyasi(k, QStringLiteral("krm")));
      mvx::db::UnitOfWork is(db);
      for (int n = 1; n <= kKurumKisileri; ++n) {
        // The identity number is made from institution and person, so it is unique across the
        // databases as long as an institution has fewer than 1000 persons: person 5 of institution
        // 2 gets 20000002005.
        db.execute(QStringLiteral("INSERT INTO Personel_Genel (Per_Sira_No, Per_Ay, Per_Ad, Per_Soyad, Per_Ucretli, "
                                  "Per_Gorev, Per_TcKimlikNo, Per_Kadro_Durumu, Per_Bu_Ay_Rapor_Gun) "
                                  "VALUES (?, ?, ?, ?, 11, 'İşçi', ?, '01', 0)"),
                   {n, kAy, QStringLiteral("AD%1").arg(n), QStringLiteral("SOYAD%1").arg(k),
                    QStringLiteral("%1").arg(20000000000LL + k * 1000 + n)});
        // Only months 1 to 3 are filled, with no differences, partial months or overtime. Person 1
        // has 28001 gross, 5600 deducted and 22401 net.
        for (int ay = 1; ay <= kAy; ++ay)
          db.execute(QStringLiteral("INSERT INTO Personel_Aylik_Hesap (Per_Sira_No, Per_Ay, Per_GELIRLERTOPLAMI, "
                                    "Per_KESINTILERTOPLAMI, Per_Net, Per_SskGun, Per_Sozlesme_Tutari, "
                                    "Per_EmekliKesenekDevlet, Per_EmekliKesenekPersonel) VALUES (?, ?, ?, ?, ?, 30, ?, ?, ?)"),
                     {n, ay, tl(28000 + n), tl(5600), tl(22400 + n), tl(28000 + n), tl(5600), tl(4480)});
      }
      is.commit();
      Database::close(QStringLiteral("KrmKurum"));
    }
    // The runs over institutions take their period from durum().donem, which is why
    // krmSozlesmeli() and krmYillik() call kurumlar() before anything else.
    mvx::test::testDonemi() = donem;
  }
};

Kurumlar& kurumlar() {
  static Kurumlar k;
  return k;
}

// Ticks institutions 2..n+1 of the choice grid (n = 1: the run over one institution).
void kurumlariSec(IcraListeleri::KurumSecimi& secim, int n) {
  secim.KurumYukle(kurumlar().donem.SabitDb, false);
  mvx::grid::Sheet& t = secim.kurumlar();
  for (int r = 1; r <= t.maxRows(); ++r) {
    const int no = t.text(r, IcraListeleri::KurumSecimi::kNo).toInt();
    // Every row is written, ticked or not, so the choice does not depend on what KurumYukle put
    // there. With n = 1 only institution 2 is ticked, with n = 100 institutions 2 to 101;
    // institution 1 stays out in both cases.
    t.setText(r, secim.isaretSutunu(), no >= 2 && no <= n + 1 ? QStringLiteral("1") : QStringLiteral("0"));
  }
}

// One run over the first n institutions, with one line per institution when icmal is set and per
// person otherwise. Returns the page count, or 0 when no report came back.
int krmSozlesmeli(int n, bool icmal) {
  kurumlar();
  SozlesmeliIcmal::KrmSozlesmeliListe l;
  kurumlariSec(l.kurumSecimi(), n);
  l.secenekler().kurumIcmal = icmal;
  mvx::liste::KayitliIlerleme ilerleme;
  const IcraListeleri::KrmSonuc sonuc = l.Yazdir(durum().donem, ilerleme);
  if (!sonuc.rapor) return 0;
  // run() builds the pages before they are counted, so the layout is part of the measured time.
  sonuc.rapor->run();
  return sonuc.rapor->document().count();
}

// Uses the period as it stands instead of moving it to month 12 as yillik() does; these
// institutions have results for months 1 to 3 only.
int krmYillik(int n) {
  kurumlar();
  YillikEmekli::KrmYillikEmekliListesi l;
  kurumlariSec(l.kurumSecimi(), n);
  mvx::liste::KayitliIlerleme ilerleme;
  const IcraListeleri::KrmSonuc sonuc = l.Yazdir(durum().donem, 1, ilerleme, &SozlesmeliIcmal::SaltOkunurKurumDonemi);
  return sonuc.rapor ? sonuc.rapor->document().count() : 0;
}

// Opens and closes each institution's database without preparing a statement, so the catalogue is
// not read. The time is added to the single-institution figures in oranlariYaz().
int hamAcilislar() {
  int acilan = 0;
  for (int k = 2; k <= kKurumlar + 1; ++k) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(QFile::encodeName(kurumlar().bordroYolu(k, QStringLiteral("krm"))).constData(), &db,
                        SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK)
      ++acilan;
    // A failed open usually hands back a handle too, so it is closed on both paths; closing a null
    // handle does nothing.
    sqlite3_close(db);
  }
  return acilan;
}

void BM_SozlesmeliBordro(benchmark::State& state) {
  ortam();
  for (auto _ : state) benchmark::DoNotOptimize(sozlesmeliBas().sayfa);
  state.SetItemsProcessed(state.iterations() * kKisiler);
}
void BM_SozlesmeliHam(benchmark::State& state) {
  // Lays out the pages before the loop, so that their layout does not count as raw cost.
  sayfalar();
  for (auto _ : state) sozlesmeliHam();
}
void BM_OnIkiAy(benchmark::State& state) {
  ortam();
  // The benchmark's own time covers the whole of onIkiAy(), person grid included; .liste only
  // picks the value handed on.
  for (auto _ : state) benchmark::DoNotOptimize(onIkiAy().liste);
}
void BM_OnIkiAyHam(benchmark::State& state) {
  ortam();
  for (auto _ : state) benchmark::DoNotOptimize(onIkiAyHam());
}
void BM_Indirimler(benchmark::State& state) {
  ortam();
  for (auto _ : state) benchmark::DoNotOptimize(indirimler());
}
void BM_IndirimHam(benchmark::State& state) {
  ortam();
  for (auto _ : state) benchmark::DoNotOptimize(indirimHam());
}
// The yearly pension payroll's "Liste Al" and its raw reads apart, for a profile of one of them
// (MVX_BENCH_OZETSIZ, --benchmark_filter).
void BM_YillikEmekli(benchmark::State& state) {
  ortam();
  for (auto _ : state) benchmark::DoNotOptimize(yillik().liste);
}
void BM_YillikEmekliHam(benchmark::State& state) {
  ortam();
  for (auto _ : state) benchmark::DoNotOptimize(yillikHam());
}
// One iteration each is enough, because the ratios are not taken from these runs: oranlariYaz()
// measures everything again.
BENCHMARK(BM_SozlesmeliBordro)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_SozlesmeliHam)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_OnIkiAy)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_OnIkiAyHam)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_Indirimler)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_IndirimHam)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_YillikEmekli)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_YillikEmekliHam)->Unit(benchmark::kMillisecond)->Iterations(1);

using Sure = mvx::bench::EnIyiSure;

// Measures first the lists of the large institution, then the runs over institutions, and prints
// the table. Each ratio is passed to hedef() together with its goal, 2 for the lists and 1.5 over
// institutions.
void oranlariYaz() {
  // Best of 3, the two ways taking turns so that a busy moment of a shared machine falls on both.
  Sure bordro, bordroHam, onikiHam, indirim, indirimHamS, kisiKisi, yilHam, yilKisiKisi, gv, gvHam;
  int blok = 0;
  // Far above any time in milliseconds, so the first round replaces these values.
  double onikiListe = 1e18, onikiPersonel = 1e18, yilListe = 1e18, yilPersonel = 1e18;
  int sayfa = 0;
  for (int i = 0; i < 3; ++i) {
    bordro.olc([&] { sayfa = sozlesmeliBas().sayfa; });
    // If sayfalar() has not been filled yet, the first round lays out the pages as well; the best
    // of 3 leaves that round behind.
    bordroHam.olc(sozlesmeliHam);
    // Times itself in two parts, so it does not go through olc(). The lowest list and grid times
    // are kept separately and may come from different rounds: 40 and 10 ms, then 35 and 12 ms,
    // give 35 and 10.
    const Parcalar o = onIkiAy();
    onikiListe = std::min(onikiListe, o.liste);
    onikiPersonel = std::min(onikiPersonel, o.personel);
    onikiHam.olc([] { benchmark::DoNotOptimize(onIkiAyHam()); });
    indirim.olc([] { benchmark::DoNotOptimize(indirimler()); });
    indirimHamS.olc([] { benchmark::DoNotOptimize(indirimHam()); });
    gv.olc([] { benchmark::DoNotOptimize(gelirVergisi()); });
    gvHam.olc([] { benchmark::DoNotOptimize(gelirVergisiHam()); });
    const Parcalar y = yillik(&blok);
    yilListe = std::min(yilListe, y.liste);
    yilPersonel = std::min(yilPersonel, y.personel);
    yilHam.olc([] { benchmark::DoNotOptimize(yillikHam()); });
  }
  // Run a single time, as it has no goal and serves only for comparison.
  kisiKisi.olc([] { benchmark::DoNotOptimize(onIkiAyKisiKisi()); });
  Sure krmKisi, krmKisiBir, krmIcmal, krmIcmalBir, krmYil, krmYilBir, acilis;
  // Creates the institutions' databases before the rounds start; otherwise the first krmKisi run
  // would carry that cost.
  kurumlar();
  for (int i = 0; i < 3; ++i) {
    krmKisi.olc([] { benchmark::DoNotOptimize(krmSozlesmeli(kKurumlar, false)); });
    krmKisiBir.olc([] { benchmark::DoNotOptimize(krmSozlesmeli(1, false)); });
    krmIcmal.olc([] { benchmark::DoNotOptimize(krmSozlesmeli(kKurumlar, true)); });
    krmIcmalBir.olc([] { benchmark::DoNotOptimize(krmSozlesmeli(1, true)); });
    krmYil.olc([] { benchmark::DoNotOptimize(krmYillik(kKurumlar)); });
    krmYilBir.olc([] { benchmark::DoNotOptimize(krmYillik(1)); });
    acilis.olc([] { benchmark::DoNotOptimize(hamAcilislar()); });
  }
  yilKisiKisi.olc([] { benchmark::DoNotOptimize(yillikKisiKisi()); });
  std::printf("\n%d kind-7 persons; best of 3 (goal: each list <= 2x its raw baseline)\n", kKisiler);
  std::printf("                                      wall ms    cpu ms   ratio (wall)\n");
  // Prints a list above its raw baseline and sets the goal on wall time: 300 ms over 200 ms gives
  // 1.50 and stays within 2.
  auto yaz = [](const char* ad, const Sure& a, const Sure& b) {
    std::printf("  %-34s %8.0f %9.0f\n  %-34s %8.0f %9.0f   %5.2f\n", ad, a.duvar, a.islemci, "  raw baseline", b.duvar,
                b.islemci, a.duvar / b.duvar);
    mvx::bench::hedef(QString::fromUtf8(ad), a.duvar / b.duvar, 2);
  };
  std::printf("  (contract payroll: %d A4 pages)\n", sayfa);
  yaz("contract payroll to PDF", bordro, bordroHam);
  // Like yaz, but for lists timed in parts: they have a wall time only, so no cpu figure is
  // printed, and the person grid is shown without entering the ratio.
  auto liste = [](const char* ad, double bizim, double personel, const Sure& ham) {
    std::printf("  %-34s %8.0f\n  %-34s %8.0f %9.0f   %5.2f\n  %-34s %8.0f\n", ad, bizim, "  raw baseline", ham.duvar,
                ham.islemci, bizim / ham.duvar, "  (the form's person grid, apart)", personel);
    mvx::bench::hedef(QString::fromUtf8(ad), bizim / ham.duvar, 2);
  };
  liste("twelve-month list, gathered", onikiListe, onikiPersonel, onikiHam);
  yaz("tax-relief list, gathered", indirim, indirimHamS);
  yaz("income-tax list, gathered", gv, gvHam);
  std::printf("  (yearly pension payroll: %d persons)\n", blok);
  liste("yearly pension payroll, gathered", yilListe, yilPersonel, yilHam);
  std::printf("  %-34s %8.0f %9.0f\n", "twelve months a person a month", kisiKisi.duvar, kisiKisi.islemci);
  std::printf("  %-34s %8.0f %9.0f\n", "yearly payroll a person a month", yilKisiKisi.duvar, yilKisiKisi.islemci);
  std::printf("\n%d institutions of %d persons; best of 3 (goal: <= 1.5x of 100 x one institution + raw opens)\n",
              kKurumlar, kKurumKisileri);
  std::printf("                                      wall ms   1 inst.  raw opens   ratio (wall)\n");
  // The yardstick is one institution's time multiplied by the number of institutions, plus one raw
  // open of every database. With 4 ms for one, 20 ms for the opens and 100 institutions it is 420
  // ms, so a run of 504 ms gives 1.20 and the goal allows up to 630 ms.
  auto krm = [&](const char* ad, const Sure& hepsi, const Sure& bir) {
    std::printf("  %-34s %8.0f %9.1f %10.1f   %5.2f\n", ad, hepsi.duvar, bir.duvar, acilis.duvar,
                hepsi.duvar / (kKurumlar * bir.duvar + acilis.duvar));
    mvx::bench::hedef(QString::fromUtf8(ad) + QStringLiteral(", over institutions"), hepsi.duvar / (kKurumlar * bir.duvar + acilis.duvar),
                      1.5);
  };
  krm("contract payroll, per person", krmKisi, krmKisiBir);
  krm("contract payroll, per institution", krmIcmal, krmIcmalBir);
  krm("yearly pension summary", krmYil, krmYilBir);
}

}  // namespace

int main(int argc, char** argv) { return mvx::bench::runBenchmarks(argc, argv, oranlariYaz); }
