/*
 * Counts the persons of a personnel group, sums their accrued and net pay, and prints both with a
 * table of those on sick leave. TahakkukHesapla passes over the previous month and then the
 * working month, judges each person by dates and status, and takes the amounts from Kaynaklar,
 * which queries each source once per month and keeps the result. The figures travel in a Baski to
 * Act_Per_Tahakkuk, where the constructor builds the controls, reportStart fills the summary and
 * fetchData delivers the sick-leave rows one at a time. TahakkukListesi ties these steps together:
 * it has to compute the figures before it creates the report.
 */
#include "vouchers/TahakkukBildirimi.h"

#include <QHash>

#include "common/Dosyalar.h"
#include "common/Hata.h"
#include "common/Metinler.h"
#include "common/Okuyucular.h"
#include "engine/AyarOkuyuculari.h"
#include "extralessons/EkDersKaydi.h"
#include "extralessons/EkDersTanimlari.h"
#include "payrolls/AgiBordrosu.h"
#include "platform/db/Schema.h"
#include "reporting/Active_Report_Ayar.h"
#include "reporting/SayfaAyarlari.h"
#include "vouchers/FisDuzeni.h"

namespace TahakkukBildirimi {

// The position of an entry is the `tur` given to TurKosulu and FazlaMesaiGosterilir, so a new
// entry belongs at the end or all three must change.
const QStringList& PersonelTurleri() {
  static const QStringList t{QStringLiteral("Normal Personeller"), QStringLiteral("SSKlı Personeller"),
                             QStringLiteral("Sözleşmeli Memur(Sağlık Bakanlığı)"),
                             QStringLiteral("657-4/B Sözleşmeli Personeller"), QStringLiteral("İşkur Geçici Personeller")};
  return t;
}

// Groups overlap here: kinds 10 and 11 meet `>= 9` of group 1 and are also groups 3 and 4 of their
// own. The OR is in parentheses because the query puts the condition after an AND on the month. An
// index outside 0 to 3 gives group 4.
QString TurKosulu(int tur) {
  switch (tur) {
    case 0: return QStringLiteral("Per_Ucretli IN (0, 1)");
    case 1: return QStringLiteral("(Per_Ucretli IN (2, 3, 5, 6, 7) OR Per_Ucretli >= 9)");
    case 2: return QStringLiteral("Per_Ucretli IN (4, 8)");
    case 3: return QStringLiteral("Per_Ucretli = 10");
    default: return QStringLiteral("Per_Ucretli = 11");
  }
}

// True for the second and the last entry of the list. The calculation does not ask this; it adds
// overtime whenever the option is ticked, so a caller has to clear the option for the other
// groups.
bool FazlaMesaiGosterilir(int tur) { return tur == 1 || tur == 4; }

QString FarkDonemiMesaji() {
  return QStringLiteral("Personel tahakkuk bildirimi fark dönemleri için hazırlanamaz. Lütfen bir takvim ayı seçiniz.");
}

namespace {

using Tutarlar = std::pair<Para, Para>;  // accrued, net
using KisiTutarlari = QHash<qint32, Tutarlar>;

// Year first with fixed widths, so comparing the texts compares the dates: "20240131" <
// "20240201".
QString tarihMetni(const QDate& t) { return t.toString(QStringLiteral("yyyyMMdd")); }

// The accrued and net amounts of every person of one source and month: one query.
class Kaynaklar {
 public:
  // Keeps references to the period and the options, so both must outlive the object. Whether the
  // extra lessons are split is asked once, and only if they are ticked.
  Kaynaklar(const Donem& donem, const Secenekler& s)
      : donem_(donem), s_(s), ekDersAyri_(s.ekDers && Module_EkDers::AyriHesaplanir(donem)) {}

  // The person's amounts of month `m` over the ticked sources.
  Tutarlar kisi(int m, qint32 no) {
    Tutarlar t;
    // A person missing from a source adds nothing; the other sources still count.
    auto ekle = [&](const KisiTutarlari& k) {
      const auto it = k.find(no);
      if (it == k.end()) return;
      t.first += it->first;
      t.second += it->second;
    };
    if (s_.maas) ekle(ilk(QStringLiteral("Personel_Aylik_Hesap"), m, "Per_GelirlerToplami", "Per_Net"));
    if (s_.ekDers) {
      // A split month has its parts stored under the month numbers 98 and 99, so the chosen part's
      // number takes the place of the month in the query. With any other choice the month itself
      // is read.
      const bool ayri = ekDersAyri_ && (s_.ekDersAyi == 99 || s_.ekDersAyi == 98);
      ekle(ilk(QStringLiteral("Ekders_Hesaplari"), ayri ? s_.ekDersAyi : m, "TahakkukToplami", "NetTutar"));
    }
    if (s_.kistel) ekle(ilk(QStringLiteral("Personel_Kistel"), m, "Per_GelirlerToplami", "Per_Net"));
    if (s_.terfi) ekle(terfi(m));
    // Difference period d is stored as month 12 + d in the monthly results, so period 2 is read
    // from month 14.
    if (s_.fark)
      for (int d : s_.farkNolari) ekle(ilk(QStringLiteral("Personel_Aylik_Hesap"), 12 + d, "Per_GelirlerToplami", "Per_Net"));
    if (s_.fazlaMesai) ekle(fazlaMesai(m));
    return t;
  }

 private:
  // The first row of each person.
  const KisiTutarlari& ilk(const QString& tablo, int m, const char* tahakkuk, const char* net) {
    // The key holds the table and the month but not the two columns. A table must therefore be
    // asked for with the same columns each time, or the amounts of the first request would come
    // back.
    const QString anahtar = QStringLiteral("%1/%2").arg(tablo).arg(m);
    auto it = onbellek_.find(anahtar);
    // The reference points into the cache, and a later insert may move its entries. Callers have
    // to use it before asking for another source, as `kisi` does by adding each one at once.
    if (it != onbellek_.end()) return *it;
    KisiTutarlari k;
    // A table that does not exist gives an empty result, which is cached too, so the check is not
    // repeated for each person.
    if (mvx::db::tableExists(donem_.BordroDb, tablo))
      for (auto c = donem_.BordroDb.query(
               QStringLiteral("SELECT Per_Sira_No, %1, %2 FROM %3 WHERE Per_Ay = ?").arg(QLatin1String(tahakkuk), QLatin1String(net), tablo),
               {m});
           c.next();) {
        const qint32 no = c.value(0).toInt();
        // Only the first row delivered for a person counts; further rows are ignored, unlike the
        // promotions, which are summed.
        if (!k.contains(no)) k.insert(no, {MGenel::NullToCurrency(c.value(1)), MGenel::NullToCurrency(c.value(2))});
      }
    return *onbellek_.insert(anahtar, k);
  }

  // Every promotion row of the person in the month of the working year.
  const KisiTutarlari& terfi(int m) {
    // The prefix keeps these entries apart from those of `ilk`, whose keys begin with the table
    // name, and from the overtime's "FM/".
    const QString anahtar = QStringLiteral("T/%1").arg(m);
    auto it = onbellek_.find(anahtar);
    if (it != onbellek_.end()) return *it;
    KisiTutarlari k;
    // The year is part of the condition only where the table has such a column; otherwise the
    // month alone selects the rows.
    const bool yilVar = mvx::db::columnExists(donem_.BordroDb, QStringLiteral("Personel_Terfii"), QStringLiteral("Per_Yil"));
    // The parameters follow the order of the question marks: the month first, then the year if its
    // condition is added.
    mvx::db::Params p{m};
    if (yilVar) p.add(donem_.CalismaYili);
    // The database adds up the rows, so each person comes once and no duplicate test is needed.
    // TOTAL gives 0.0 where SUM would give null, but as a floating-point number, hence the
    // rounding back to money.
    for (auto c = donem_.BordroDb.query(QStringLiteral("SELECT Per_Sira_No, TOTAL(Per_Toplam), TOTAL(Per_Net) FROM Personel_Terfii "
                                                       "WHERE Per_Ay = ?%1 GROUP BY Per_Sira_No")
                                            .arg(yilVar ? QStringLiteral(" AND Per_Yil = ?") : QString()),
                                        p);
         c.next();)
      k.insert(c.value(0).toInt(), {Para::fromDoubleBankers(c.value(1).toDouble()), Para::fromDoubleBankers(c.value(2).toDouble())});
    return *onbellek_.insert(anahtar, k);
  }

  const KisiTutarlari& fazlaMesai(int m) {
    // Works as `ilk` does, first row per person, but this table names the person's number Per_No,
    // so the shared query does not fit.
    const QString anahtar = QStringLiteral("FM/%1").arg(m);
    auto it = onbellek_.find(anahtar);
    if (it != onbellek_.end()) return *it;
    KisiTutarlari k;
    for (auto c = donem_.BordroDb.query(
             QStringLiteral("SELECT Per_No, tahToplami, eleGecen FROM Personel_FazlaMesai WHERE Per_Ay = ?"), {m});
         c.next();) {
      const qint32 no = c.value(0).toInt();
      if (!k.contains(no)) k.insert(no, {MGenel::NullToCurrency(c.value(1)), MGenel::NullToCurrency(c.value(2))});
    }
    return *onbellek_.insert(anahtar, k);
  }

  const Donem& donem_;
  const Secenekler& s_;
  const bool ekDersAyri_;  // the working month's extra lessons are stored in two parts
  QHash<QString, KisiTutarlari> onbellek_;
};

// With `say` false the amounts are added without counting the person.
void ekle(Satir& s, const Tutarlar& t, bool say = true) {
  if (say) ++s.sayi;
  s.tahakkuk += t.first;
  s.net += t.second;
}

}  // namespace

// Fills the five summary rows in two passes. Rows 1 and 5 of the printed summary (indexes 0 and 4)
// come from the previous month, rows 2 to 4 and the sick-leave list from the working month.
Sonuc TahakkukHesapla(const Donem& donem, const Secenekler& s) {
  // Months above 12 are difference periods without calendar dates, and the periods below are built
  // from the month number. They are refused before anything is read.
  if (donem.Ay < 1 || donem.Ay > 12) throw IsHatasi(FarkDonemiMesaji(), QStringLiteral("Form_Per_Tahakkuk_Bildirimi:TahakkukHesapla"));
  Sonuc sonuc;
  sonuc.sskOnbes = genelmodule::SSK15_14Donemi(donem);
  const int yil = donem.yil();
  Kaynaklar kaynaklar(donem, s);

  // One pass over month `m`; `aktif` marks the working month and decides which rows of the summary
  // are filled.
  auto gec = [&](int m, bool aktif) {
    QDate bas, son;
    if (sonuc.sskOnbes) {
      // For March the period runs from 15 February to 14 March; for January it starts on 15
      // December of the year before.
      bas = m == 1 ? QDate(yil - 1, 12, 15) : QDate(yil, m - 1, 15);
      son = QDate(yil, m, 14);
    } else {
      bas = QDate(yil, m, 1);
      son = QDate(yil, m, Module_Ortak::AyinSonGunu(yil, m));
    }
    const QString b = tarihMetni(bas), e = tarihMetni(son);
    if (aktif) sonuc.raporlular.clear();
    // Reads the person rows stored for month `m` itself, so the group, status and dates are those
    // of that month. The order by name becomes the order of the sick-leave table.
    auto c = donem.BordroDb.query(
        QStringLiteral("SELECT Per_Sira_No, Per_Kadro_Durumu, Per_Kurulusa_Ilk_Giris_Tarihi, Per_Islem_Tarihi, "
                       "Per_Bu_Ay_Rapor_Gun, Per_Toplam_Rapor_Gun, Per_Ad, Per_Soyad, Per_TckimlikNo, "
                       "Per_Saymanlik_Personel_Karti FROM Personel_Genel WHERE Per_Ay = ? AND %1 "
                       "ORDER BY Per_Ad, Per_Soyad")
            .arg(TurKosulu(s.tur)),
        {m});
    while (c.next()) {
      // Only the first two characters of the status are used; the tests below work on that code.
      const QString k = MGenel::NullToTrimmedString(c.value(1)).left(2);
      const std::optional<QDate> giris = mvx::common::degerTarih(c.value(2));
      const std::optional<QDate> islem = mvx::common::degerTarih(c.value(3));
      const QString E = giris ? tarihMetni(*giris) : QString(), I = islem ? tarihMetni(*islem) : QString();
      bool sayilir = true, basladi = false, ayrildi = false;
      // In a period of 1 to 31 March, an entry on 10 March counts as a start, one on 5 April
      // excludes the person, and one in January counts the person without a start. Without an
      // entry date the test is skipped.
      if (giris) {
        if (b <= E && E <= e)
          basladi = true;
        else
          sayilir = E <= e;
      }
      // Status 01 puts the transaction date through the same test, so either date can mark a
      // start. The test on `sayilir` matters: without it a person already excluded by the entry
      // date could be let in again here.
      if (sayilir && k == u"01" && islem) {
        if (b <= I && I <= e)
          basladi = true;
        else
          sayilir = I <= e;
      }
      // A status that is not a number becomes 0 and so is not taken as a leaving code.
      const int kod = k.toInt();
      // For codes 2 to 5 the transaction date is the day of leaving. Inside the period the person
      // has left; before it the person is no longer counted; after it the person still counts as
      // present. In the March pass a leaving date of 5 April changes nothing.
      if (kod >= 2 && kod <= 5 && islem) {
        if (b <= I && I <= e)
          ayrildi = true;
        else
          sayilir = sayilir && I >= b;
      }
      if (!sayilir) continue;
      const qint32 no = c.value(0).toInt();
      const Tutarlar t = kaynaklar.kisi(m, no);
      // Paid means an accrued total above zero over all ticked sources, so the choice of sources
      // also affects the head counts.
      const bool odendi = t.first > Para();
      // Someone without pay is dropped unless they left in the period; leavers are shown even when
      // nothing was accrued.
      if (!ayrildi && !odendi) continue;
      if (aktif) {
        if (basladi) ekle(sonuc.satirlar[1], t);
        if (ayrildi) ekle(sonuc.satirlar[2], t);
        // Adds the amounts of each person who got this far but counts only the paid ones, so an
        // unpaid leaver does not raise the number of persons to be paid.
        ekle(sonuc.satirlar[3], t, odendi);
        const int buAy = c.value(4).toInt();
        // The list takes persons who passed the tests above and have sick days in the working
        // month; days from earlier months alone do not put anyone on it.
        if (buAy > 0) {
          RaporluKisi r;
          r.adSoyad = MGenel::NullToTrimmedString(c.value(6)) + u' ' + MGenel::NullToTrimmedString(c.value(7));
          r.buAy = buAy;
          r.gecenAylar = c.value(5).toInt();
          r.tcKimlikNo = MGenel::NullToTrimmedString(c.value(8));
          r.saymanlikNo = MGenel::NullToTrimmedString(c.value(9));
          sonuc.raporlular << r;
        }
      } else {
        // The previous month's row counts unpaid leavers too, unlike the row of persons to be
        // paid.
        ekle(sonuc.satirlar[0], t);
        if (ayrildi) ekle(sonuc.satirlar[4], t);
      }
    }
  };
  // January has no earlier month in the working year, so that pass is left out and summary rows 1
  // and 5 keep their initial values.
  if (donem.Ay > 1) gec(donem.Ay - 1, false);
  gec(donem.Ay, true);
  return sonuc;
}

// Takes over the choice of extra-lesson parts from the payroll side. When there is no choice to
// show, the part becomes 0, which Kaynaklar does not treat as a part, so it reads the plain month.
AyBolumu EkDersAyBolumu(const Donem& donem) {
  Module_EkDers::EkDersDonemBilgisi kayit;
  const AgiBordrosu::AyBolumu b = AgiBordrosu::EkDersDonemiOku(donem, kayit);
  AyBolumu a;
  a.goster = b.goster;
  a.secenek0 = b.secenek0;
  a.secenek1 = b.secenek1;
  a.ekDersAyi = b.goster ? b.ekdersAyi : 0;
  return a;
}

// With the previous period chosen, month 1 of 2024 gives "12" and "2023". Difference periods,
// month 13 and up, give two empty texts.
std::pair<QString, QString> AitOlduguAy(const Donem& donem, bool oncekiDonem) {
  if (donem.Ay >= 13) return {};
  int ay = donem.Ay, yil = donem.yil();
  if (oncekiDonem) {
    --ay;
    if (ay == 0) {
      ay = 12;
      --yil;
    }
  }
  return {QString::number(ay), QString::number(yil)};
}

// ---- the layouts ----------------------------------------------------------------------------------

using namespace FisDuzeni;

namespace {

// Full width of the layout. The column widths of each design in `kolonlar` add up to exactly this,
// so a widened column has to be paid for by another.
constexpr int kEn = 11000;
constexpr int kSat = 280;

// One column of the sick-leave table: its caption, the name of its detail control, its width and
// its alignment. The two texts are bare pointers, so they should point to string literals.
struct Kolon {
  const char* baslik;
  const char* alan;
  int genislik;
  rpt::HAlign hiza;
};

// The single source for the table: the constructor takes captions and fields from it and fetchData
// clears the fields by it. A column added here appears in print at once but stays blank until
// fetchData also fills it.
QList<Kolon> kolonlar(Tasarim t) {
  const Kolon sira{"Sıra No", "fldSiraNo", 700, rpt::HAlign::Center};
  const Kolon gecen{"Geçen Aylarda Kullandığı Hastalık İzni Süresi", "fldGecenAylar", 1700, rpt::HAlign::Right};
  const Kolon buAy{"Bu Ay Kullandığı Hastalık İzni Süresi", "fldBuAy", 1700, rpt::HAlign::Right};
  if (t == Tasarim::Yonetmelik)
    return {sira, {"Personelin Adı - Soyadı", "fldAdiSoyadi", 5200, rpt::HAlign::Left}, gecen, buAy,
            {"Toplam  Hastalık  İzin  Süresi", "fldToplam", 1700, rpt::HAlign::Right}};
  return {sira,
          {"TC Kimlik No", "fldTcKimlikNo", 1400, rpt::HAlign::Center},
          {"Saymanlık Kişi No", "fldSaymanlikNo", 1300, rpt::HAlign::Center},
          {"Memurun Adı - Soyadı", "fldAdiSoyadi", 2500, rpt::HAlign::Left},
          gecen,
          buAy,
          {"Toplam Kullandığı Hastalık İzin Süresi", "fldToplam", 1700, rpt::HAlign::Right}};
}

QString raporAdi(Tasarim t) {
  switch (t) {
    case Tasarim::YeniListe: return QStringLiteral("Act_Per_Tahakkuk2");
    case Tasarim::Yonetmelik: return QStringLiteral("Act_Per_TahakkukY");
    default: return QStringLiteral("Act_Per_Tahakkuk");
  }
}

}  // namespace

Act_Per_Tahakkuk::Act_Per_Tahakkuk(Tasarim tasarim, Baski baski, QObject* parent)
    : rpt::Report(raporAdi(tasarim), parent), tasarim_(tasarim), baski_(std::move(baski)) {
  page().orientation = rpt::Orientation::Portrait;
  page().paperSize = rpt::A4;
  page().margins = {800, 0, 500, 0};
  Active_Report_Ayar::AR_SetupViewer(*this);
  title = tasarim == Tasarim::Yonetmelik ? QStringLiteral("PERSONEL BİLDİRİMİ") : QStringLiteral("PERSONEL TAHAKKUK BİLDİRİMİ");
  // Rows come from fetchData, which the engine calls until it reports the end.
  setDataMode(rpt::DataMode::Unbound);
  Adlar a(QStringLiteral("T"));

  rpt::Section& u = reportHeader();
  Etiket(u, QStringLiteral("lblBaslik"), {0, 0, kEn, 400}, title, 13, true, rpt::HAlign::Center);
  Etiket(u, a.etiket(), {0, 500, 900, kSat}, QStringLiteral("Dairesi:"), 9, true);
  Alan(u, QStringLiteral("txtKurum_Adi"), {900, 500, 6000, kSat}, 9);
  Etiket(u, a.etiket(), {7100, 500, 1500, kSat}, QStringLiteral("Ait Olduğu Ay"), 9, true);
  Alan(u, QStringLiteral("txtAy"), {8600, 500, 600, kSat}, 9);
  Etiket(u, a.etiket(), {9200, 500, 1100, kSat}, QStringLiteral("Bütçe Yılı"), 9, true);
  Alan(u, QStringLiteral("txtYIL"), {10300, 500, 700, kSat}, 9);

  // The summary.
  int y = 950;
  // Only the standard design has the fifth row, those who left in the previous month. reportStart
  // makes the same choice and would otherwise ask for controls that do not exist.
  const int satirSayisi = tasarim == Tasarim::Standart ? 5 : 4;
  // The two amount columns share what is left: (11000 - 500 - 4400 - 1800) / 2 = 2150 each. The
  // last one is drawn as kEn - x4, so it would also take up a rounding remainder.
  const int no = 500, baslik = 4400, sayi = 1800, tutar = (kEn - no - baslik - sayi) / 2;
  const int x1 = no, x2 = no + baslik, x3 = x2 + sayi, x4 = x3 + tutar;
  Kutu(u, a.cizgi(), {0, y, kEn, (satirSayisi + 1) * kSat});
  Etiket(u, a.etiket(), {x2, y, sayi, kSat}, QStringLiteral("I Nolu Toplamı"), 8, true, rpt::HAlign::Center);
  Etiket(u, a.etiket(), {x3, y, tutar, kSat}, QStringLiteral("Tahakkuk Toplamı"), 8, true, rpt::HAlign::Center);
  Etiket(u, a.etiket(), {x4, y, kEn - x4, kSat}, QStringLiteral("Ele Geçen Toplamı"), 8, true, rpt::HAlign::Center);
  for (int x : {x1, x2, x3, x4}) Cizgi(u, a.cizgi(), {x, y}, {x, y + (satirSayisi + 1) * kSat});
  // The order matches the indexes of Sonuc's summary rows, which reportStart copies by position.
  const char* basliklar[] = {"Geçen Ayki Personel Sayısı", "Bu Ay İçinde Giren", "Bu Ay İçinde Çıkan",
                             "Ödeme Yapılacak Personel Sayısı", "Geçen Ay İçinde Çıkan"};
  for (int r = 0; r < satirSayisi; ++r) {
    const int yy = y + (r + 1) * kSat;
    Cizgi(u, a.cizgi(), {0, yy}, {kEn, yy}, 8);
    Etiket(u, a.etiket(), {0, yy, no, kSat}, QString::number(r + 1), 8, false, rpt::HAlign::Center);
    Etiket(u, a.etiket(), {x1, yy, baslik, kSat}, QString::fromUtf8(basliklar[r]), 8);
    Alan(u, QStringLiteral("txtSayi%1").arg(r + 1), {x2, yy, sayi, kSat}, 8, rpt::HAlign::Right);
    Alan(u, QStringLiteral("txtTahakkuk%1").arg(r + 1), {x3, yy, tutar, kSat}, 8, rpt::HAlign::Right);
    Alan(u, QStringLiteral("txtNet%1").arg(r + 1), {x4, yy, kEn - x4, kSat}, 8, rpt::HAlign::Right);
  }
  y += (satirSayisi + 1) * kSat + 250;

  // The sick-leave table's head.
  Etiket(u, a.etiket(), {0, y, kEn, kSat},
         tasarim == Tasarim::YeniListe ? QStringLiteral("1. BÖLÜM - HASTALIK İZNİ KULLANAN PERSONEL BİLGİLERİ")
                                       : QStringLiteral("II Nolu Tablo (xx)"),
         9, true);
  y += kSat;
  Etiket(u, a.etiket(), {0, y, 4000, kSat}, QStringLiteral("  Hastalık izni kullanan personel yoktur."), 8);
  Alan(u, QStringLiteral("txt_Raporlu_Var_Yok"), {4000, y, 400, kSat}, 8, rpt::HAlign::Center).border = {true, true, true,
                                                                                                      true, 10};
  y += kSat + 80;
  const QList<Kolon> k = kolonlar(tasarim);
  int x = 0;
  const int basH = 520;
  for (int i = 0; i < k.size(); ++i) {
    rpt::Control& c = Etiket(u, a.etiket(), {x, y, k[i].genislik, basH}, QString::fromUtf8(k[i].baslik), 7.5, true,
                             rpt::HAlign::Center);
    c.wordWrap = true;
    c.border = {true, true, i == k.size() - 1, true, 10};
    x += k[i].genislik;
  }
  u.height = y + basH;
  pageHeader().height = 0;
  pageFooter().height = 0;

  rpt::Section& d = detail();
  d.height = 260;
  x = 0;
  // Uses the same widths in the same order as the captions, so each field stands under its
  // heading.
  for (int i = 0; i < k.size(); ++i) {
    rpt::Control& c = Alan(d, QString::fromLatin1(k[i].alan), {x, 0, k[i].genislik, 260}, 8, k[i].hiza);
    c.border = {true, false, i == k.size() - 1, true, 8};
    x += k[i].genislik;
  }

  // The footer: the notes (not on the new list) and the signatures.
  rpt::Section& s = reportFooter();
  y = 200;
  if (tasarim != Tasarim::YeniListe) {
    const char* notlar[] = {
        "[xxx] Müstakil personel birimi olmayan dairelerde personel işleriyle görevlendirilmiş olanlar tarafından imzalanır.",
        "[xx]   II nolu tablonun düzenlenmesinde sadece personel birimi yetkilisi sorumludur.",
        "[x]    Ay içinde girenlerin isim listesi eklenecektir."};
    Kutu(s, a.cizgi(), {0, y, kEn, 3 * 240 + 80});
    for (int i = 0; i < 3; ++i) Etiket(s, a.etiket(), {80, y + 40 + i * 240, kEn - 160, 240}, QString::fromUtf8(notlar[i]), 7.5);
    y += 3 * 240 + 80 + 200;
  }
  // The three signature columns share the width beside the captions: (11000 - 1600) / 3 = 3133.
  const int etiketW = 1600, kol = (kEn - etiketW) / 3;
  Kutu(s, a.cizgi(), {0, y, kEn, 4 * kSat + 300});
  const char* roller[] = {"Düzenleyen", "Gerçekleştirme Görevlisi", "Harcama Yetkilisi (xxx)"};
  // The same pairs of names stand in reportStart, first the name field, then the title field; both
  // tables must stay equal.
  const char* alanlar[][2] = {{"txtMutemet1", "txtMutemet2"}, {"txtMemur1", "txtMemur2"}, {"txtPer_Birim1", "txtPer_Birim2"}};
  for (int i = 0; i < 3; ++i) {
    const int kx = etiketW + i * kol;
    Cizgi(s, a.cizgi(), {kx, y}, {kx, y + 4 * kSat + 300});
    Etiket(s, a.etiket(), {kx, y, kol, kSat}, QString::fromUtf8(roller[i]), 8, true, rpt::HAlign::Center);
    Alan(s, QString::fromLatin1(alanlar[i][0]), {kx + 60, y + kSat, kol - 120, kSat}, 8);
    Alan(s, QString::fromLatin1(alanlar[i][1]), {kx + 60, y + 2 * kSat, kol - 120, kSat}, 8);
  }
  Cizgi(s, a.cizgi(), {0, y + kSat}, {kEn, y + kSat}, 8);
  Etiket(s, a.etiket(), {60, y + kSat, etiketW - 60, kSat}, QStringLiteral("Adı Soyadı :"), 8);
  Etiket(s, a.etiket(), {60, y + 2 * kSat, etiketW - 60, kSat}, QStringLiteral("Ünvanı    :"), 8);
  Etiket(s, a.etiket(), {60, y + 3 * kSat, etiketW - 60, kSat + 300}, QStringLiteral("İmzası :"), 8);
  s.height = y + 4 * kSat + 300;
}

void Act_Per_Tahakkuk::reportStart() {
  SayfaAyarlariniUygula(*this);
  const Baski& b = baski_;
  ctl(QStringLiteral("txtKurum_Adi")).text = b.kurumAdi;
  ctl(QStringLiteral("txtAy")).text = b.ay;
  ctl(QStringLiteral("txtYIL")).text = b.yil;
  const int satirSayisi = tasarim_ == Tasarim::Standart ? 5 : 4;
  for (int r = 0; r < satirSayisi; ++r) {
    const Satir& s = b.sonuc.satirlar[size_t(r)];
    ctl(QStringLiteral("txtSayi%1").arg(r + 1)).text = QString::number(s.sayi);
    ctl(QStringLiteral("txtTahakkuk%1").arg(r + 1)).text = MGenel::FormatAmount(QVariant::fromValue(s.tahakkuk));
    ctl(QStringLiteral("txtNet%1").arg(r + 1)).text = MGenel::FormatAmount(QVariant::fromValue(s.net));
  }
  // The caption beside the box says that nobody used sick leave, so the X appears when the list is
  // empty.
  ctl(QStringLiteral("txt_Raporlu_Var_Yok")).text = b.sonuc.raporlular.isEmpty() ? QStringLiteral("X") : QString();
  // Lines 2 and 3 of approval blocks 1 to 3: name and title.
  const char* alanlar[][2] = {{"txtMutemet1", "txtMutemet2"}, {"txtMemur1", "txtMemur2"}, {"txtPer_Birim1", "txtPer_Birim2"}};
  for (int i = 0; i < 3; ++i) {
    ctl(QString::fromLatin1(alanlar[i][0])).text = b.onaylar.satir(i + 1, 2);
    ctl(QString::fromLatin1(alanlar[i][1])).text = b.onaylar.satir(i + 1, 3);
  }
  // Starts the row counter again, so a repeated run of the report begins with the first person.
  sayac_ = 0;
}

// Delivers one row per call. The counter is raised first, so it counts from 1 and serves both as
// the printed number and, less one, as the index into the list.
void Act_Per_Tahakkuk::fetchData(bool& eof) {
  ++sayac_;
  // The table is filled up to ten rows: 3 persons give 3 rows and 7 blank ones, 12 persons give
  // 12. The new list has no blank rows, so without sick persons it prints none.
  const int satirSayisi = tasarim_ == Tasarim::YeniListe ? int(baski_.sonuc.raporlular.size())
                                                         : std::max(10, int(baski_.sonuc.raporlular.size()));
  if (sayac_ > satirSayisi) {
    eof = true;
    return;
  }
  // The controls keep their text from row to row; without this the blank rows would repeat the
  // last person.
  for (const Kolon& k : kolonlar(tasarim_)) ctl(QString::fromLatin1(k.alan)).text.clear();
  if (sayac_ > baski_.sonuc.raporlular.size()) return;  // a blank line
  const RaporluKisi& r = baski_.sonuc.raporlular.at(sayac_ - 1);
  // A person without a name leaves a blank row but uses up its number, so the next one is numbered
  // one higher.
  if (r.adSoyad.trimmed().isEmpty()) return;
  ctl(QStringLiteral("fldSiraNo")).text = QString::number(sayac_);
  ctl(QStringLiteral("fldAdiSoyadi")).text = r.adSoyad;
  ctl(QStringLiteral("fldGecenAylar")).text = QString::number(r.gecenAylar);
  ctl(QStringLiteral("fldBuAy")).text = QString::number(r.buAy);
  ctl(QStringLiteral("fldToplam")).text = QString::number(r.gecenAylar + r.buAy);
  // The Yonetmelik design has no such columns, so these two controls exist only in the other
  // designs.
  if (tasarim_ != Tasarim::Yonetmelik) {
    ctl(QStringLiteral("fldTcKimlikNo")).text = r.tcKimlikNo;
    ctl(QStringLiteral("fldSaymanlikNo")).text = r.saymanlikNo;
  }
}

void Act_Per_Tahakkuk::reportEnd() { Active_Report_Ayar::AR_MarkFinished(*this); }

void Act_Per_Tahakkuk::toolbarClick(rpt::Tool& tool) {
  Active_Report_Ayar::AR_ToolbarClick(*this, tool, QStringLiteral("PersonelTahakkuk"));
}

// ---- the notice as a list --------------------------------------------------------------------

TahakkukListesi::TahakkukListesi(const Donem& donem, bool sadeMenu) : ListeMotoru(kListeAdi, 1), donem_(donem) {
  // As the form opens: the insured staff, the month's first extra-lesson part; with the plain menu
  // extra lessons instead of the normal month.
  if (sadeMenu) {
    secenekler_.maas = false;
    secenekler_.ekDers = true;
  }
  // The part is 0 when the month offers no choice of parts, and the calculation then reads the
  // plain month.
  secenekler_.ekDersAyi = EkDersAyBolumu(donem).ekDersAyi;
}

// Leaves the figures in `sonuc_`, from which raporOlustur builds the report; options changed later
// have no effect until this runs again.
void TahakkukListesi::satirlariHazirla(mvx::liste::ListeIlerleme&) { sonuc_ = TahakkukHesapla(donem_, secenekler_); }

// Prints the standard design with its five summary rows. The result is copied, so the stored
// figures remain for a further report.
std::unique_ptr<rpt::Report> TahakkukListesi::raporOlustur(mvx::liste::ListeIlerleme&) {
  Baski b;
  b.sonuc = sonuc_;
  b.kurumAdi = donem_.KurumAdi;
  // The previous-period choice changes only the month and year printed in the heading; the figures
  // are still those computed for the working month.
  std::tie(b.ay, b.yil) = AitOlduguAy(donem_, oncekiDonem);
  b.onaylar = onaylar();
  return std::make_unique<Act_Per_Tahakkuk>(Tasarim::Standart, std::move(b));
}

}  // namespace TahakkukBildirimi
