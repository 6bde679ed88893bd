// Makes the standard designs of the template Rapor.mdx with the designer's own store, as a user
// lays them out in the design window (a new design, fields dropped into the sections, texts,
// totals pasted into the report footer, formats set, saved), and writes the rows of the nine
// per-design tables as the CSV files of the data folder that the template builder loads.
//
//   standart_dizaynlar <data folder>
//
// The designs are made in a design database of their own in a temporary folder, with the
// catalogue of <data folder>/rapor/TBLSAHATANIM.csv; the CSV files <data folder>/rapor/TBL*.csv of
// the nine tables are written anew.

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>
#include <cstdio>

#include "designer/DizaynDeposu.h"
#include "designer/DizaynKopyalama.h"
#include "designer/TuvalSecimi.h"
#include "designer/YeniDizayn.h"
#include "platform/db/Database.h"
#include "platform/db/Schema.h"
#include "schema/SabitDb.h"
#include "schema/VeriYukle.h"

namespace {

using namespace Dizayn;

// One design being laid out: the store of the design window and its canvas selection.
class Tasarim {
 public:
  Tasarim(const mvx::db::Database& db, const YeniDizaynBilgileri& b) : no_(b.no), depo_(db), secim_(depo_) {
    YeniDizaynKaydet(db, b);
    depo_.DizaynYukle(no_);
  }

  // An element dropped into a section at (x, y) with the size w × h; its number.
  qint32 saha(int bolum, int x, int y, int w, int h, int tip, qint32 sahaNo = -1, const QString& metin = {},
              int toplamTipi = 0, qint32 toplanan = 0) {
    return secim_.YeniSahaOlustur(no_, bolum, {x, y, w, h}, {tip, sahaNo, metin, QString()}, toplamTipi, toplanan);
  }
  qint32 metin(int bolum, int x, int y, int w, int h, const QString& txt, int hizalama = 0, bool kalin = false,
               int boyut = 0) {
    const qint32 no = saha(bolum, x, y, w, h, Metin, -1, txt);
    clsSaha& e = *depo_.saha(no);
    e.bytAlignment = hizalama;
    e.bytFontBold = kalin ? 1 : 0;
    if (boyut > 0) e.bytFontSize = boyut;
    return no;
  }
  // The text of an element's text record (a mirrored counterpart's caption).
  void metniDegistir(qint32 no, const QString& txt) { depo_.metin(no)->txtMetin = txt; }
  // The number format and alignment of an element (the format dialog and the properties window).
  void bicim(qint32 no, const QString& format, int hizalama) {
    clsSaha& e = *depo_.saha(no);
    e.txtOutputFormat = format;
    e.bytAlignment = hizalama;
  }
  void kalin(qint32 no) { depo_.saha(no)->bytFontBold = 1; }
  // An element framed on all four sides.
  qint32 kutulu(qint32 no) {
    clsSaha& e = *depo_.saha(no);
    e.bytBorderLeft = e.bytBorderRight = e.bytBorderTop = e.bytBorderBottom = 1;
    return no;
  }
  // An element without the design's default frame.
  qint32 cercevesiz(qint32 no) {
    clsSaha& e = *depo_.saha(no);
    e.bytBorderLeft = e.bytBorderRight = e.bytBorderTop = e.bytBorderBottom = 0;
    return no;
  }
  // A date shown as "05.04.2003".
  void tarih(qint32 no) { depo_.saha(no)->bytTarihFormat = 1; }
  // The mirrored counterpart of a detail element in section 1 or 3.
  qint32 karsilik(qint32 detayNo, int bolum) {
    const clsYansitma* y = depo_.yansitma(detayNo);
    return y ? (bolum == NakliYekun ? y->intNakliYekun : y->intSayfaSonu) : -1;
  }
  void kaydet() { depo_.DizaynKaydet(no_); }

 private:
  qint32 no_;
  DizaynDeposu depo_;
  TuvalSecimi secim_;
};

const QString kTutar = QStringLiteral("#,##0.00");
const QString kSayi = QStringLiteral("#,##0");

// A personnel list: one row per person with the amounts of the month, carried forward and totalled
// per page by mirroring, with grand totals and the head count at the end.
void maasListesi(const mvx::db::Database& db) {
  YeniDizaynBilgileri b;
  b.no = 1;
  b.ad = QStringLiteral("Personel Maaş Listesi");
  b.aciklama = QStringLiteral("Kişi başına gelir, kesinti ve net tutarlar");
  b.sayfaTuru = A4;
  b.genislik = 210;
  b.yukseklik = 297;
  b.marginUst = 15, b.marginAlt = 15, b.marginSol = 10, b.marginSag = 5;
  b.yukseklikler = {165, 30, 30, 30, 90};
  b.fontAdi = QStringLiteral("Arial");
  b.borderSol = b.borderSag = b.borderAlt = 1;
  b.borderUst = 0;
  Tasarim t(db, b);

  // The page header: title, institution, date and page, column captions.
  t.cercevesiz(t.metin(SayfaBaslik, 105, 105, 10800, 360, QStringLiteral("PERSONEL MAAŞ LİSTESİ"), 2, true, 12));
  t.cercevesiz(t.saha(SayfaBaslik, 105, 555, 7200, 255, KatalogSahasi, 2));
  t.cercevesiz(t.metin(SayfaBaslik, 7800, 555, 1500, 255, QStringLiteral("Rapor Tarihi :"), 1));
  t.tarih(t.cercevesiz(t.saha(SayfaBaslik, 9405, 555, 1500, 255, KatalogSahasi, 5003)));
  t.cercevesiz(t.metin(SayfaBaslik, 7800, 825, 1500, 255, QStringLiteral("Sayfa :"), 1));
  t.cercevesiz(t.saha(SayfaBaslik, 9405, 825, 1500, 255, KatalogSahasi, 5002));
  struct Sutun {
    int x, w;
    const char* baslik;
    qint32 sahaNo;
  };
  const Sutun sutunlar[] = {{105, 600, "Sıra", 5001},          {705, 1200, "Sicil No", 1154},
                            {1905, 3600, "Adı Soyadı", 1002},   {5505, 1800, "Gelirler", 2099},
                            {7305, 1800, "Kesintiler", 2100},   {9105, 1800, "Net Ödenen", 2101}};
  for (const Sutun& s : sutunlar) t.kutulu(t.metin(SayfaBaslik, s.x, 1245, s.w, 345, QString::fromUtf8(s.baslik), 2, true));

  // The detail; sections 1 and 3 mirror it: the amounts are carried forward and totalled per page.
  QList<qint32> tutarlar;
  qint32 adSoyad = 0;
  for (const Sutun& s : sutunlar) {
    const qint32 no = t.saha(Detay, s.x, 0, s.w, 300, KatalogSahasi, s.sahaNo);
    if (s.sahaNo == 1002) adSoyad = no;
    if (s.sahaNo >= 2099 && s.sahaNo <= 2101) tutarlar << no;
    if (s.sahaNo == 5001) t.bicim(no, QString(), 2);
  }
  t.metniDegistir(t.karsilik(adSoyad, NakliYekun), QStringLiteral("Nakli Yekün"));
  t.metniDegistir(t.karsilik(adSoyad, SayfaSonu), QStringLiteral("Sayfa Toplamı"));
  for (qint32 no : tutarlar)
    for (int bolum : {int(NakliYekun), int(SayfaSonu)}) t.bicim(t.karsilik(no, bolum), kTutar, 1);
  for (int bolum : {int(NakliYekun), int(SayfaSonu)}) t.kalin(t.karsilik(adSoyad, bolum));

  // The report footer: grand totals of the amounts and the head count.
  t.metin(RaporSonu, 1905, 0, 3600, 285, QStringLiteral("GENEL TOPLAM"), 0, true);
  for (int i = 0; i < tutarlar.size(); ++i) {
    const Sutun& s = sutunlar[3 + i];
    const qint32 no = t.saha(RaporSonu, s.x, 0, s.w, 285, Toplam, -1, QString(), GenelToplam, tutarlar[i]);
    t.bicim(no, kTutar, 1);
    t.kalin(no);
  }
  t.cercevesiz(t.metin(RaporSonu, 1905, 450, 3600, 285, QStringLiteral("Personel Sayısı :")));
  const qint32 sayi = t.cercevesiz(t.saha(RaporSonu, 5505, 450, 1800, 285, KatalogSahasi, 3001));
  t.bicim(sayi, kSayi, 1);
  t.kaydet();
}

// A statistics page: the report-end head counts and amount totals of the month, no detail.
void maasIstatistikleri(const mvx::db::Database& db) {
  YeniDizaynBilgileri b;
  b.no = 2;
  b.ad = QStringLiteral("Maaş İstatistikleri");
  b.aciklama = QStringLiteral("Kişi sayıları ve tutar toplamları");
  b.sayfaTuru = A4;
  b.genislik = 210;
  b.yukseklik = 297;
  b.marginUst = 15, b.marginAlt = 15, b.marginSol = 15, b.marginSag = 10;
  b.yukseklikler = {120, 0, 0, 0, 450};
  b.gorunsun = {1, 0, 0, 0, 1};
  b.yansitmaNakliYekun = b.yansitmaSayfaSonu = 0;
  b.fontAdi = QStringLiteral("Arial");
  b.fontBoyu = 10;
  b.borderSol = b.borderSag = b.borderUst = b.borderAlt = 0;
  Tasarim t(db, b);

  t.metin(SayfaBaslik, 105, 105, 10200, 360, QStringLiteral("MAAŞ İSTATİSTİKLERİ"), 2, true, 12);
  t.saha(SayfaBaslik, 105, 555, 6600, 285, KatalogSahasi, 2);
  t.metin(SayfaBaslik, 7200, 555, 1500, 285, QStringLiteral("Rapor Tarihi :"), 1);
  t.tarih(t.saha(SayfaBaslik, 8805, 555, 1500, 285, KatalogSahasi, 5003));

  struct Satir {
    const char* baslik;
    qint32 sahaNo;
  };
  auto blok = [&](int y, const char* baslik, std::initializer_list<Satir> satirlar, const QString& format) {
    t.metin(RaporSonu, 105, y, 6000, 300, QString::fromUtf8(baslik), 0, true);
    for (const Satir& s : satirlar) {
      y += 315;
      t.metin(RaporSonu, 405, y, 5400, 300, QString::fromUtf8(s.baslik));
      t.bicim(t.saha(RaporSonu, 6105, y, 2400, 300, KatalogSahasi, s.sahaNo), format, 1);
    }
    return y + 480;
  };
  int y = 105;
  y = blok(y, "Kişi Sayıları",
           {{"Evli Personel Sayısı", 3079}, {"Bekar Personel Sayısı", 3080}, {"Dul Personel Sayısı", 3081},
            {"Personel Sayısı", 3001}, {"Aile Yardımı Alan Personel Sayısı", 3086}},
           kSayi);
  blok(y, "Tutar Toplamları",
       {{"Aylık Tutarı Toplamı", 4007}, {"Aile Yardımı Toplamı", 4046}, {"Gelirler Toplamı", 4002},
        {"Kesintiler Toplamı", 4003}, {"Net Ödenen Toplamı", 4004}},
       kTutar);
  t.kaydet();
}

// A field as a CSV field: Null empty, a text quoted, a number in the C form.
QString csvAlani(const QVariant& v) {
  if (!v.isValid() || v.isNull()) return {};
  if (v.typeId() == QMetaType::QString) {
    QString s = v.toString();
    return u'"' + s.replace(u'"', QStringLiteral("\"\"")) + u'"';
  }
  if (v.typeId() == QMetaType::Double) return QString::number(v.toDouble(), 'g', 17);
  return v.toString();
}

bool tabloYaz(const mvx::db::Database& db, const QString& tablo, const QString& yol) {
  const auto tanim = mvx::db::readTable(db, tablo);
  if (!tanim) return false;
  QStringList sutunlar;
  for (const auto& s : tanim->columns) sutunlar << s.name;
  QFile f(yol);
  if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) return false;
  QTextStream o(&f);
  o << "# A standard design's rows of " << tablo << " in the template Rapor.mdx, written by tools/standart_dizaynlar.\n";
  o << sutunlar.join(u',') << '\n';
  const QString anahtar = tablo == QLatin1String("TBLDIZAYN") || tablo == QLatin1String("TBLSAHADEFAULT")
                              ? QStringLiteral("lngDizaynNo")
                              : tanim->columns.value(1).name.isEmpty() ? QStringLiteral("lngDizaynNo")
                                                                       : QStringLiteral("lngDizaynNo, %1").arg(tanim->columns[1].name);
  for (mvx::db::Cursor c = db.query(QStringLiteral("SELECT %1 FROM %2 ORDER BY %3").arg(sutunlar.join(u", "), tablo, anahtar)); c.next();) {
    QStringList alanlar;
    for (int i = 0; i < sutunlar.size(); ++i) alanlar << csvAlani(c.isNull(i) ? QVariant() : c.value(i));
    o << alanlar.join(u',') << '\n';
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const QStringList args = app.arguments();
  if (args.size() != 2) {
    std::fprintf(stderr, "kullanım: standart_dizaynlar <veri klasörü>\n");
    return 2;
  }
  const QString veri = QDir(args[1]).absolutePath();
  QTemporaryDir gecici;
  if (!gecici.isValid()) return 1;
  try {
    mvx::db::ScopedDatabase db(QStringLiteral("StandartDizaynlar"), gecici.filePath(QStringLiteral("Rapor.mdb")),
                               mvx::db::OpenMode::Create);
    Sema::RaporTemelTablolar(db.db());
    Sema::VarsayilanVeriKlasorunuAyarla(veri);
    Sema::CsvYukle(db.db(), QStringLiteral("TBLSAHATANIM"), QStringLiteral("rapor/TBLSAHATANIM.csv"));
    Sema::SahaTanimlariEkle(db.db());
    maasListesi(db.db());
    maasIstatistikleri(db.db());
    for (const QString& ad : DizaynTablolari()) {
      if (!tabloYaz(db.db(), ad, QDir(veri).filePath(QStringLiteral("rapor/%1.csv").arg(ad)))) {
        std::fprintf(stderr, "%s yazılamadı\n", qPrintable(ad));
        return 1;
      }
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  }
  return 0;
}
