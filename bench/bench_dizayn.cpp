// The report designer on 2,000 persons (salary, one difference period, two extra-lesson kinds) and
// a design of 30 detail elements (fields, four formulas, texts, a screen input, a constant field)
// with 20 report-footer totals, sorted "Soyadı Adı". Compared with
//   * the run to the five output tables: the statements the run executed (recorded with their
//     values), replayed with sqlite3_exec in one transaction on the same attached files;
//   * its layout to the page model: the engine's run of the same bands, controls and rows built
//     by hand;
//   * saving a design of 400 elements and 60 formulas: the raw C API inserts of the same rows in
//     one transaction (prepared once per table), and the same statements one by one without a
//     transaction, the renumbering updates of each element included;
//   * exporting 50 designs and importing them again: the raw attach-and-copy of the same rows.
// The factors are printed at the end (goals: run <= 2x, layout <= 1.5x, save <= 2x and >= 100x
// fewer disk syncs than one by one, exchange <= 2x).

#include "BenchMain.h"
#include "BenchSenkron.h"
#include "BenchProgramKlasoru.h"
#include "designer/DizaynAktarimi.h"
#include "designer/DizaynDeposu.h"
#include "designer/DizaynKayitlari.h"
#include "designer/DizaynKopyalama.h"
#include "designer/TuvalSecimi.h"
#include "designer/YeniDizayn.h"
#include "designer/run/ActiveReport5.h"
#include "designer/run/RaporCalismasi.h"
#include "platform/db/Database.h"
#include "platform/db/UnitOfWork.h"

#include <QDir>
#include <QFile>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <sqlite3.h>
#include <utility>

namespace {

using namespace Dizayn;
using namespace Dizayn::Calisma;
using mvx::db::Database;

const int kKisiler = mvx::bench::boyut(2'000, 30);
constexpr qint32 kDizayn = 10;      // the run's design
constexpr qint32 kBuyukDizayn = 11; // the design of 400 elements
const int kAktarilan = mvx::bench::boyut(50, 5);

void tamam(int rc, sqlite3* db, const char* ne) {
  if (rc != SQLITE_OK && rc != SQLITE_DONE && rc != SQLITE_ROW) {
    std::fprintf(stderr, "%s: %s\n", ne, sqlite3_errmsg(db));
    std::abort();
  }
}

void calistir(sqlite3* db, const QByteArray& sql) {
  char* hata = nullptr;
  if (sqlite3_exec(db, sql.constData(), nullptr, nullptr, &hata) != SQLITE_OK) {
    std::fprintf(stderr, "%s\n  %.300s\n", hata ? hata : "?", sql.constData());
    std::abort();
  }
}

// The column list of a design table and the same list read from a source whose design number is
// moved by `ilkSutun` (an expression of lngDizaynNo, the table's first column).
std::pair<QByteArray, QByteArray> tasarimSutunlari(sqlite3* db, const QByteArray& tablo, const QByteArray& ilkSutun) {
  QByteArray sutunlar, kaynak;
  sqlite3_stmt* st = nullptr;
  sqlite3_prepare_v2(db, ("SELECT name FROM pragma_table_info('" + tablo + "') ORDER BY cid").constData(), -1, &st, nullptr);
  for (bool ilk = true; sqlite3_step(st) == SQLITE_ROW; ilk = false) {
    const QByteArray ad = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
    sutunlar += (ilk ? "" : ",") + ad;
    kaynak += (ilk ? ilkSutun : "," + ad);
  }
  sqlite3_finalize(st);
  return {sutunlar, kaynak};
}

// The statements a connection runs, with their bound values (sub-statements of triggers left out).
struct Kayit {
  QList<QByteArray> deyimler;
  static int izle(unsigned, void* ctx, void* p, void* x) {
    const char* ham = static_cast<const char*>(x);
    if (ham && ham[0] == '-' && ham[1] == '-') return 0;
    if (char* s = sqlite3_expanded_sql(static_cast<sqlite3_stmt*>(p))) {
      static_cast<Kayit*>(ctx)->deyimler << QByteArray(s);
      sqlite3_free(s);
    }
    return 0;
  }
  void baslat(sqlite3* db) { sqlite3_trace_v2(db, SQLITE_TRACE_STMT, izle, this); }
  static void bitir(sqlite3* db) { sqlite3_trace_v2(db, 0, nullptr, nullptr); }
  // The recorded work without its transaction control, to be replayed inside one transaction.
  QList<QByteArray> isler() const {
    QList<QByteArray> l;
    for (const QByteArray& d : deyimler) {
      const QByteArray b = d.trimmed().left(10).toUpper();
      if (b.startsWith("BEGIN") || b.startsWith("COMMIT") || b.startsWith("ROLLBACK") || b.startsWith("SAVEPOINT") ||
          b.startsWith("RELEASE") || b.startsWith("END"))
        continue;
      l << d;
    }
    return l;
  }
};

struct Ortam : mvx::bench::ProgramKlasoru {
  QString program, rapor, calisma;
  Database raporDb;
  int sayac = 0;
  QList<QByteArray> calismaDeyimleri;

  Ortam() {
    donem = donemAc(1);
    program = programYolu();
    rapor = program + QStringLiteral("/Rapor.mdb");
    QFile::copy(sablonlar + QStringLiteral("/Rapor.mdx"), rapor);
    QFile::setPermissions(rapor, QFile::ReadOwner | QFile::WriteOwner);
    calisma = klasor.filePath(QStringLiteral("calisma"));
    QDir().mkpath(calisma);
    bordroDoldur();
    raporDb = Database::open(QStringLiteral("BenchRaporDb"), rapor);
    calismaDizayni();
    buyukDizayn();
    aktarilacaklar();
  }

  void bordroDoldur() {
    const Database& b = donem.BordroDb;
    mvx::db::UnitOfWork is(b);
    b.execute(QStringLiteral("INSERT INTO Sabit_Fark_Bilgileri (Sb_Ay, Sb_Fark_Ay, Sb_Fark_Aciklama) VALUES (1, 1, 'Ocak farkı')"));
    static const char* const adlar[] = {"Ali", "Ayşe", "Çağla", "Deniz", "Emre", "Filiz", "Gül", "Hakan", "İpek", "Oğuz"};
    static const char* const soyadlar[] = {"Öz", "Çelik", "Cengiz", "Işık", "İnce", "Oz", "Şahin", "Yılmaz", "Kaya", "Ünal"};
    static const char* const haller[] = {"Evli", "Bekar", "Dul"};
    for (int n = 1; n <= kKisiler; ++n) {
      b.execute(QStringLiteral("INSERT INTO Personel_Genel (Per_Sira_No, Per_Ay, Per_Ad, Per_Soyad, Per_MedeniHal, Per_Derece, "
                               "Per_Kademe, Per_Gorev) VALUES (?, 1, ?, ?, ?, ?, ?, 'Öğretmen')"),
                {n, QString::fromUtf8(adlar[n % 10]) + QString::number(n), QString::fromUtf8(soyadlar[(n / 10) % 10]),
                 QString::fromUtf8(haller[n % 3]), 1 + n % 15, 1 + n % 3});
      const double g = 20000 + n;
      for (int ay : {1, 13})
        b.execute(QStringLiteral("INSERT INTO Personel_Aylik_Hesap (Per_Sira_No, Per_Ay, Per_Tutar, Per_TabanAylik, "
                                 "Per_KidemAylik, Per_GELIRLERTOPLAMI, Per_KESINTILERTOPLAMI, Per_Net) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
                  {n, ay, ay == 1 ? g / 2 : 100.0, 1000.0, 250.0, ay == 1 ? g : 300.0, ay == 1 ? g / 5 : 50.0,
                   ay == 1 ? g * 0.8 : 250.0});
      b.execute(QStringLiteral("INSERT INTO Personel_EkDers (Per_Sira_No, Per_Ay, Per_EkdersEleGecen1, Per_EkdersEleGecen2) "
                               "VALUES (?, 1, ?, ?)"),
                {n, 400.0 + n % 7, 300.0 + n % 5});
    }
    is.commit();
  }

  // The run's design: 30 detail elements and 20 report-footer totals, laid out with the store.
  void calismaDizayni() {
    YeniDizaynBilgileri b;
    b.no = kDizayn;
    b.ad = QStringLiteral("Hız Listesi");
    b.sayfaTuru = A4;
    b.dikeyYatay = 1;
    b.genislik = 297;
    b.yukseklik = 210;
    b.yukseklikler = {100, 30, 30, 30, 120};
    b.yansitmaNakliYekun = b.yansitmaSayfaSonu = 0;
    YeniDizaynKaydet(raporDb, b);
    DizaynDeposu depo(raporDb);
    depo.DizaynYukle(kDizayn);
    depo.colEkranGirisleri << clsEkranGirisi{kIlkKullaniciNo, QStringLiteral("Katsayı"), 0, QStringLiteral("1,05")};
    auto formul = [&](qint32 no, const QString& ad, std::initializer_list<std::pair<int, double>> ogeler) {
      depo.colFormulBasliklari << clsFormulBaslik{no, ad, 0};
      qint32 s = 0;
      for (const auto& [tip, saha] : ogeler) depo.colFormulDetaylari << clsFormulDetay{no, ++s, tip, saha};
    };
    formul(1000001, QStringLiteral("Aylık ve Taban"), {{SahaOgesi, 2001}, {Arti, -1}, {SahaOgesi, 2002}});
    formul(1000002, QStringLiteral("Net Katsayılı"), {{SahaOgesi, 2101}, {Carpi, -1}, {EkranGirisiOgesi, 1000001}});
    formul(1000003, QStringLiteral("Yarı Fark"),
           {{AcParantez, -1}, {SahaOgesi, 2099}, {Eksi, -1}, {SahaOgesi, 2100}, {KapaParantez, -1}, {Bolu, -1}, {SabitOgesi, 2}});
    formul(1000004, QStringLiteral("İç İçe"), {{FormulOgesiTipi, 1000001}, {Carpi, -1}, {SabitOgesi, 1.5}});
    TuvalSecimi secim(depo);
    int x = 20;
    QList<qint32> toplanacaklar;
    auto ekle = [&](int tip, qint32 sahaNo, const QString& metin = {}) {
      const qint32 no = secim.YeniSahaOlustur(kDizayn, Detay, {x, 0, 500, 285}, {tip, sahaNo, metin, QString()});
      x += 520;
      return no;
    };
    for (qint32 s : {5001, 1002, 1004, 1154, 1013, 1014}) ekle(KatalogSahasi, s);
    ekle(KatalogSahasi, 2);  // a constant field
    ekle(Metin, -1, QStringLiteral("TL"));
    ekle(Metin, -1, QStringLiteral("İmza"));
    ekle(EkranGirisi, kIlkKullaniciNo);
    for (qint32 s : {2001, 2002, 2003, 2005, 2006, 2008, 2009, 2010, 2011, 2012, 2028, 2029, 2099, 2100, 2101, 2102})
      toplanacaklar << ekle(KatalogSahasi, s);
    for (qint32 f = 1000001; f <= 1000004; ++f) toplanacaklar << ekle(Formul, f);
    x = 20;
    int y = 0;
    for (qint32 t : toplanacaklar) {
      secim.YeniSahaOlustur(kDizayn, RaporSonu, {x, y, 700, 285}, {Toplam, -1, QString(), QString()}, GenelToplam, t);
      x += 720;
      if (x > 14000) x = 20, y += 300;
    }
    depo.DizaynKaydet(kDizayn);
  }

  // A design of 400 elements (texts, fields and their totals) with 60 formulas in the file.
  void buyukDizayn() {
    YeniDizaynBilgileri b;
    b.no = kBuyukDizayn;
    b.ad = QStringLiteral("Büyük");
    b.yukseklikler = {300, 30, 30, 30, 300};
    YeniDizaynKaydet(raporDb, b);
    DizaynDeposu depo(raporDb);
    depo.DizaynYukle(kBuyukDizayn);
    for (qint32 f = 1000005; f < 1000065; ++f) {
      depo.colFormulBasliklari << clsFormulBaslik{f, QStringLiteral("Formül %1").arg(f), 0};
      for (qint32 s = 1; s <= 5; ++s)
        depo.colFormulDetaylari << clsFormulDetay{f, s, s % 2 ? SahaOgesi : Arti, s % 2 ? 2001.0 + s : -1.0};
    }
    TuvalSecimi secim(depo);
    for (int i = 0; i < 400; ++i) {
      const int bolum = i % 4 == 0 ? SayfaBaslik : i % 4 == 1 ? RaporSonu : Detay;
      if (bolum == Detay)
        secim.YeniSahaOlustur(kBuyukDizayn, Detay, {20 + (i % 20) * 500, 0, 480, 285}, {KatalogSahasi, 2001 + i % 30, {}, {}});
      else
        secim.YeniSahaOlustur(kBuyukDizayn, bolum, {20 + (i % 20) * 500, (i / 40) * 280, 480, 270},
                              {Metin, -1, QStringLiteral("Metin %1").arg(i), {}});
    }
    depo.DizaynKaydet(kBuyukDizayn);
  }

  // Fifty designs to export: copies of the run's design under 101..150.
  void aktarilacaklar() {
    mvx::db::UnitOfWork is(raporDb);
    for (qint32 d = 101; d < 101 + kAktarilan; ++d)
      for (const QString& t : DizaynTablolari()) {
        QStringList sutunlar;
        for (mvx::db::Cursor c = raporDb.query(QStringLiteral("SELECT name FROM pragma_table_info(?) ORDER BY cid"), {t}); c.next();)
          sutunlar << c.value(0).toString();
        QStringList kaynak = sutunlar;
        kaynak[0] = QString::number(d);
        raporDb.execute(QStringLiteral("INSERT INTO %1 (%2) SELECT %3 FROM %1 WHERE lngDizaynNo = ?")
                            .arg(t, sutunlar.join(u','), kaynak.join(u',')),
                        {kDizayn});
      }
    is.commit();
  }

  RaporIstegi istek() {
    RaporIstegi i;
    i.donem = {program, 1, 2026, 1};
    i.dizaynNo = kDizayn;
    i.calismaDbYolu = calisma + QStringLiteral("/Temp%1.mdb").arg(++sayac);
    i.hesaplar = {{1, 0}, {4, 0}, {5, 0}, {9, 13}};
    // The persons as the criteria screen lists them (number and name).
    static const char* const adlar[] = {"Ali", "Ayşe", "Çağla", "Deniz", "Emre", "Filiz", "Gül", "Hakan", "İpek", "Oğuz"};
    static const char* const soyadlar[] = {"Öz", "Çelik", "Cengiz", "Işık", "İnce", "Oz", "Şahin", "Yılmaz", "Kaya", "Ünal"};
    for (int n = 1; n <= kKisiler; ++n)
      i.kisiler << Cakisma::KisiYap(n, 1, {}, QString::fromUtf8(adlar[n % 10]) + QString::number(n),
                                    QString::fromUtf8(soyadlar[(n / 10) % 10]));
    i.secenekler.raporTarihi = QDate(2026, 1, 15);
    i.secenekler.siralama = Siralama::SoyadiAdi;
    i.secenekler.hepsiniTopla = false;
    return i;
  }
};

Ortam& ortam() {
  static Ortam o;
  return o;
}

// ---- the run -------------------------------------------------------------------------------------

QString sonCalisma;

void rapor() {
  Ortam& o = ortam();
  const RaporIstegi i = o.istek();
  RaporCalismasi r(i, QStringLiteral("BenchCalisma"));
  Kayit k;
  if (o.calismaDeyimleri.isEmpty()) k.baslat(r.db().handle());
  r.Calistir();
  Kayit::bitir(r.db().handle());
  if (o.calismaDeyimleri.isEmpty()) o.calismaDeyimleri = k.isler();
  sonCalisma = i.calismaDbYolu;
}

void hamRapor() {
  Ortam& o = ortam();
  // The same run database made and attached, then the recorded statements in one transaction.
  RaporCalismasi r(o.istek(), QStringLiteral("BenchHam"));
  sqlite3* db = r.db().handle();
  calistir(db, "BEGIN");
  for (const QByteArray& d : o.calismaDeyimleri) calistir(db, d);
  calistir(db, "COMMIT");
}

// ---- the layout ------------------------------------------------------------------------------------

void yerlesim() {
  const mvx::db::ScopedDatabase db(QStringLiteral("BenchYerlesim"), sonCalisma, mvx::db::OpenMode::ReadOnly);
  ActiveReport5 r(db.db(), kDizayn);
  r.run();
  if (r.document().count() < 2) std::abort();
}

// The engine's report with the same bands and controls, keyed by a block number computed with
// the rows, and the page footer's break dropped on the last page.
class ElleRapor : public rpt::Report {
 public:
  ElleRapor() : rpt::Report(QStringLiteral("Elle")) {}
  int sayfaSayisi = 1;

 protected:
  void pageStart() override {
    if (pageNumber() == sayfaSayisi) groupFooter(0).newPage = rpt::NewPage::None;
  }
};

void kopyala(const rpt::Control& k, rpt::Section& hedef) {
  rpt::Control& y = hedef.add(k.kind(), k.name());
  y.left = k.left, y.top = k.top, y.width = k.width, y.height = k.height;
  y.visible = k.visible, y.wordWrap = k.wordWrap, y.canGrow = k.canGrow;
  y.text = k.text, y.dataField = k.dataField, y.outputFormat = k.outputFormat;
  y.font = k.font, y.hAlign = k.hAlign, y.vAlign = k.vAlign, y.border = k.border;
  y.summaryType = k.summaryType, y.summaryRunning = k.summaryRunning, y.summaryGroup = k.summaryGroup;
}

void elleYerlesim() {
  // The bands and controls as the layout makes them, taken once (not measured).
  static std::unique_ptr<ActiveReport5> ornek;
  static Database ornekDb;
  if (!ornek) {
    ornekDb = Database::open(QStringLiteral("BenchOrnek"), sonCalisma, mvx::db::OpenMode::ReadOnly);
    ornek = std::make_unique<ActiveReport5>(ornekDb, kDizayn);
  }
  const mvx::db::ScopedDatabase elleDb(QStringLiteral("BenchElle"), sonCalisma, mvx::db::OpenMode::ReadOnly);
  const Database& db = elleDb.db();
  {
    ElleRapor r;
    r.page() = ornek->page();
    r.reportHeader().visible = false;
    auto [ust, alt] = r.addGroup(QStringLiteral("GroupHeader1"), QStringLiteral("GroupFooter1"));
    ust.dataField = QStringLiteral("txtSayi");
    ust.height = ornek->groupHeader(0).height;
    alt.height = ornek->groupFooter(0).height;
    alt.newPage = rpt::NewPage::After;
    r.detail().height = ornek->detail().height;
    r.reportFooter().height = ornek->reportFooter().height;
    for (auto [kaynak, hedef] : {std::pair(&ornek->groupHeader(0), &ust), std::pair(&ornek->detail(), &r.detail()),
                                 std::pair(&ornek->groupFooter(0), &alt), std::pair(&ornek->reportFooter(), &r.reportFooter())})
      for (int i = 0; i < kaynak->count(); ++i)
        if (kaynak->at(i).name() != QLatin1String("txtSayi")) kopyala(kaynak->at(i), *hedef);
    // The rows, with the block number of each.
    QStringList sutunlar;
    std::vector<QVariantList> satirlar;
    const int n = ornek->sayfaSatiri();
    mvx::db::Cursor c = db.query(QStringLiteral("SELECT * FROM TBLCIKTIDETAY ORDER BY fld0"));
    for (int i = 0; i < c.columnCount(); ++i) sutunlar << c.columnName(i);
    sutunlar << QStringLiteral("txtSayi");
    for (int okunan = 1; c.next(); ++okunan) {
      QVariantList s;
      for (int i = 0; i < c.columnCount(); ++i) s << c.value(i);
      s << okunan / n;
      satirlar.push_back(std::move(s));
    }
    r.sayfaSayisi = int(satirlar.size()) / n + 1;
    r.setDataSource(std::make_unique<rpt::RowSource>(sutunlar, std::move(satirlar)));
    r.run();
    if (r.document().count() < 2) std::abort();
  }
}

// ---- saving ---------------------------------------------------------------------------------------

DizaynDeposu& buyukDepo() {
  static std::unique_ptr<DizaynDeposu> depo = [] {
    auto d = std::make_unique<DizaynDeposu>(ortam().raporDb);
    d->DizaynYukle(kBuyukDizayn);
    return d;
  }();
  return *depo;
}

void kaydet() { buyukDepo().DizaynKaydet(kBuyukDizayn); }

// The rows a save writes, read back once: per table its insert and the rows' values.
struct Satirlar {
  QByteArray ekle;
  QList<QVariantList> degerler;
};
QList<Satirlar>& kayitSatirlari() {
  static QList<Satirlar> l = [] {
    QList<Satirlar> t;
    const Database& db = ortam().raporDb;
    for (const char* ad : {"TBLSAHA", "TBLMETIN", "TBLCIZGI", "TBLKUTU", "TBLTOPLAM", "TBLYANSITMA", "TBLEKRANGIRIS",
                           "TBLFORMULBASLIK", "TBLFORMULDETAY"}) {
      const QString tablo = QLatin1String(ad);
      const bool dizayna = !tablo.startsWith(QLatin1String("TBLEKRAN")) && !tablo.startsWith(QLatin1String("TBLFORMUL"));
      Satirlar s;
      QStringList sutunlar, yerler;
      for (mvx::db::Cursor c = db.query(QStringLiteral("SELECT name FROM pragma_table_info(?) ORDER BY cid"), {tablo}); c.next();)
        sutunlar << c.value(0).toString(), yerler << QStringLiteral("?");
      s.ekle = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(tablo, sutunlar.join(u','), yerler.join(u',')).toUtf8();
      for (mvx::db::Cursor c = db.query(QStringLiteral("SELECT * FROM %1%2").arg(tablo, dizayna ? QStringLiteral(" WHERE lngDizaynNo = %1").arg(kBuyukDizayn) : QString()));
           c.next();) {
        QVariantList v;
        for (int i = 0; i < c.columnCount(); ++i) v << (c.isNull(i) ? QVariant() : c.value(i));
        s.degerler << v;
      }
      t << s;
    }
    return t;
  }();
  return l;
}

void bagla(sqlite3_stmt* st, const QVariantList& v) {
  for (int i = 0; i < v.size(); ++i) {
    const QVariant& d = v[i];
    if (!d.isValid() || d.isNull()) sqlite3_bind_null(st, i + 1);
    else if (d.typeId() == QMetaType::QString) {
      const QByteArray b = d.toString().toUtf8();
      sqlite3_bind_text(st, i + 1, b.constData(), int(b.size()), SQLITE_TRANSIENT);
    } else if (d.typeId() == QMetaType::Double) sqlite3_bind_double(st, i + 1, d.toDouble());
    else sqlite3_bind_int64(st, i + 1, d.toLongLong());
  }
}

// The same rows by the C API: the design's rows and every formula and input deleted, the header
// updated, then the inserts; in one transaction, or each statement on its own (with the
// renumbering update of each element that the older way runs).
void hamKaydet(bool tekIslem) {
  // A connection of the platform (it knows the collation TR of the text columns), used through the C API.
  const mvx::db::ScopedDatabase baglanti(QStringLiteral("BenchHamKayit"), ortam().rapor, mvx::db::OpenMode::ReadWrite);
  sqlite3* db = baglanti.db().handle();
  if (tekIslem) calistir(db, "BEGIN");
  const QByteArray d = QByteArray::number(kBuyukDizayn);
  for (const char* t : {"TBLSAHA", "TBLMETIN", "TBLCIZGI", "TBLKUTU", "TBLTOPLAM", "TBLYANSITMA"})
    calistir(db, QByteArray("DELETE FROM ") + t + " WHERE lngDizaynNo = " + d);
  calistir(db, "UPDATE TBLDIZAYN SET intYukseklikSayfaBaslik = 3001, intYukseklikNakliYekun = 301, intYukseklikDetay = 301, "
               "intYukseklikSayfaSonu = 301, intYukseklikRaporSonu = 3001, intSayfaGenisligi = 349 WHERE lngDizaynNo = " + d);
  calistir(db, "DELETE FROM TBLEKRANGIRIS");
  calistir(db, "DELETE FROM TBLFORMULDETAY");
  calistir(db, "DELETE FROM TBLFORMULBASLIK");
  for (const Satirlar& s : kayitSatirlari()) {
    sqlite3_stmt* st = nullptr;
    tamam(sqlite3_prepare_v2(db, s.ekle.constData(), -1, &st, nullptr), db, "prepare");
    for (const QVariantList& v : s.degerler) {
      bagla(st, v);
      tamam(sqlite3_step(st), db, "step");
      sqlite3_reset(st);
    }
    sqlite3_finalize(st);
  }
  if (!tekIslem)
    for (int e = 1; e <= 400; ++e)
      calistir(db, "UPDATE TBLTOPLAM SET lngToplanacakSaha = " + QByteArray::number(e) + " WHERE lngDizaynNo = " + d +
                       " AND lngToplanacakSaha = " + QByteArray::number(e));
  if (tekIslem) calistir(db, "COMMIT");
}

// ---- the exchange ---------------------------------------------------------------------------------

QList<SecilenDizayn> secilenler() {
  QList<SecilenDizayn> l;
  for (qint32 d = 101; d < 101 + kAktarilan; ++d) l << SecilenDizayn{d, QStringLiteral("Hız Listesi")};
  return l;
}

// The imported designs taken out again (their formulas and inputs were written over their own).
void raporuYenile() {
  const Database& db = ortam().raporDb;
  mvx::db::UnitOfWork is(db);
  for (const QString& t : DizaynTablolari()) db.execute(QStringLiteral("DELETE FROM %1 WHERE lngDizaynNo > 150").arg(t));
  is.commit();
}

void aktar() {
  Ortam& o = ortam();
  const QString klasor = o.calisma + QStringLiteral("/aktarim");
  QDir().mkpath(klasor);
  if (DizaynlariAktar(o.raporDb, secilenler(), klasor).size() != kAktarilan) std::abort();
  QList<SecilenDizayn> geri;
  for (qint32 d = 1; d <= kAktarilan; ++d) geri << SecilenDizayn{d, QStringLiteral("Hız Listesi")};
  // The formula and input names are kept: they overwrite their own.
  if (DizaynlariYukle(o.raporDb, geri, klasor + QStringLiteral("/Aktar.mdb"), [](bool, const QString& ad, const QSet<QString>&) { return ad; }).size() !=
      kAktarilan)
    std::abort();
}

void hamAktar() {
  Ortam& o = ortam();
  const QString dosya = o.calisma + QStringLiteral("/ham.mdb");
  QFile::remove(dosya);
  {
    QFile bos(dosya);  // an empty file is an empty database
    if (!bos.open(QIODevice::WriteOnly)) std::abort();
  }
  const mvx::db::ScopedDatabase baglanti(QStringLiteral("BenchHamAktarim"), o.rapor, mvx::db::OpenMode::ReadWrite);
  sqlite3* db = baglanti.db().handle();
  calistir(db, "ATTACH '" + QFile::encodeName(dosya) + "' AS a");
  // The exchange file: the fourteen tables, the designs renumbered 1..50, their formulas and inputs.
  calistir(db, "BEGIN");
  QList<QByteArray> tablolar;
  {
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, "SELECT name, sql FROM main.sqlite_master WHERE type = 'table' AND name LIKE 'TBL%'", -1, &st, nullptr);
    while (sqlite3_step(st) == SQLITE_ROW) {
      const QByteArray ad = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
      QByteArray sql = reinterpret_cast<const char*>(sqlite3_column_text(st, 1));
      tablolar << ad;
      calistir(db, sql.replace("CREATE TABLE " + ad, "CREATE TABLE a." + ad).replace("CREATE TABLE \"" + ad + "\"", "CREATE TABLE a.\"" + ad + "\""));
    }
    sqlite3_finalize(st);
  }
  const QByteArray liste = "(SELECT lngDizaynNo FROM main.TBLDIZAYN WHERE lngDizaynNo BETWEEN 101 AND 150)";
  for (const QString& t : DizaynTablolari()) {
    const auto [sutunlar, kaynak] = tasarimSutunlari(db, t.toLatin1(), "lngDizaynNo - 100");
    calistir(db, "INSERT INTO a." + t.toLatin1() + " (" + sutunlar + ") SELECT " + kaynak + " FROM main." + t.toLatin1() +
                     " WHERE lngDizaynNo IN " + liste);
  }
  calistir(db, "INSERT INTO a.TBLFORMULBASLIK SELECT * FROM main.TBLFORMULBASLIK WHERE lngFormulNo IN (SELECT lngSahaNo FROM "
               "main.TBLSAHA WHERE bytTip = 5 AND lngDizaynNo IN " + liste + ")");
  calistir(db, "INSERT INTO a.TBLFORMULDETAY SELECT * FROM main.TBLFORMULDETAY WHERE lngFormulNo IN (SELECT lngFormulNo FROM a.TBLFORMULBASLIK)");
  calistir(db, "INSERT INTO a.TBLEKRANGIRIS SELECT * FROM main.TBLEKRANGIRIS WHERE lngSiraNo IN (SELECT lngSahaNo FROM "
               "main.TBLSAHA WHERE bytTip = 7 AND lngDizaynNo IN " + liste + ")");
  calistir(db, "COMMIT");
  // The import: the designs under new numbers, formulas and inputs written over their own.
  calistir(db, "BEGIN");
  for (const QString& t : DizaynTablolari()) {
    const auto [sutunlar, kaynak] = tasarimSutunlari(db, t.toLatin1(), "lngDizaynNo + 1000");
    calistir(db, "INSERT INTO main." + t.toLatin1() + " (" + sutunlar + ") SELECT " + kaynak + " FROM a." + t.toLatin1());
  }
  calistir(db, "DELETE FROM main.TBLFORMULDETAY WHERE lngFormulNo IN (SELECT lngFormulNo FROM a.TBLFORMULBASLIK)");
  calistir(db, "INSERT OR REPLACE INTO main.TBLFORMULBASLIK SELECT * FROM a.TBLFORMULBASLIK");
  calistir(db, "INSERT INTO main.TBLFORMULDETAY SELECT * FROM a.TBLFORMULDETAY");
  calistir(db, "INSERT OR REPLACE INTO main.TBLEKRANGIRIS SELECT * FROM a.TBLEKRANGIRIS");
  calistir(db, "COMMIT");
  calistir(db, "DETACH a");
}

void BM_Rapor(benchmark::State& s) {
  for (auto _ : s) rapor();
}
BENCHMARK(BM_Rapor)->Unit(benchmark::kMillisecond)->Iterations(1);

void oranlariYaz() {
  Ortam& o = ortam();
  mvx::bench::EnIyiSure calisma, hamCalisma, yer, elle, kayit, hamKayit, tekTek, aktarim, hamAktarim;
  rapor();  // records the statements
  for (int i = 0; i < 3; ++i) {
    calisma.olc(rapor);
    hamCalisma.olc(hamRapor);
    yer.olc(yerlesim);
    elle.olc(elleYerlesim);
  }
  // The short ones more often, the machine being shared.
  for (int i = 0; i < 10; ++i) {
    kayit.olc(kaydet);
    hamKayit.olc([] { hamKaydet(true); });
    raporuYenile();
    aktarim.olc(aktar);
    raporuYenile();
    hamAktarim.olc(hamAktar);
    raporuYenile();
  }
  buyukDepo().DizaynYukle(kBuyukDizayn);
  tekTek.olc([] { hamKaydet(false); });
  const qint64 senkronBiz = mvx::bench::senkronSay(kaydet);
  const qint64 senkronTeker = mvx::bench::senkronSay([] { hamKaydet(false); });
  std::printf("\nBest of 3 (save and exchange: of 10), wall ms (goals: run <= 2x, layout <= 1.5x, save <= 2x and >= 100x fewer syncs than one by one, "
              "exchange <= 2x)\n");
  std::printf("  run of %d persons to the output tables %8.1f   raw %8.1f   %5.2fx  (%lld statements)\n", kKisiler,
              calisma.duvar, hamCalisma.duvar, calisma.duvar / hamCalisma.duvar, static_cast<long long>(o.calismaDeyimleri.size()));
  std::printf("  its layout to the page model          %8.1f   by hand %8.1f   %5.2fx\n", yer.duvar, elle.duvar,
              yer.duvar / elle.duvar);
  std::printf("  save of 400 elements, 60 formulas     %8.1f   raw %8.1f   %5.2fx   one by one %8.1f  (%.0fx ours)\n", kayit.duvar,
              hamKayit.duvar, kayit.duvar / hamKayit.duvar, tekTek.duvar, tekTek.duvar / kayit.duvar);
  std::printf("  export and import of %d designs       %8.1f   raw %8.1f   %5.2fx\n", kAktarilan, aktarim.duvar,
              hamAktarim.duvar, aktarim.duvar / hamAktarim.duvar);
  using mvx::bench::hedef;
  hedef(QStringLiteral("run to the output tables"), calisma.duvar / hamCalisma.duvar, 2);
  hedef(QStringLiteral("layout to the page model"), yer.duvar / elle.duvar, 1.5);
  hedef(QStringLiteral("save of 400 elements"), kayit.duvar / hamKayit.duvar, 2);
  mvx::bench::senkronHedefi(QStringLiteral("save one by one, times the disk syncs"), senkronBiz, senkronTeker, 1, 1);
  hedef(QStringLiteral("export and import of designs"), aktarim.duvar / hamAktarim.duvar, 2);
}

}  // namespace

int main(int argc, char** argv) {
  mvx::bench::SenkronSayaci senkron;  // before any database opens
  return mvx::bench::runBenchmarks(argc, argv, oranlariYaz);
}
