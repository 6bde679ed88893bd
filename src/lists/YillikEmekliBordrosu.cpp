/*
 * Prepares the yearly pension contribution list, with twelve monthly amounts per block, either for
 * each ticked person or for whole institutions. For persons, the chosen sources are loaded in
 * bulk, then a loop points to one person's rows, decides whether he has contributions, and fills
 * his block and a matching grid row. For institutions, the sums are made in the database and give
 * one block per institution. Both ways stop at the payroll month, which must be checked before the
 * work starts because it sets the range of months and array places.
 */
#include "lists/YillikEmekliBordrosu.h"

#include <exception>

#include "common/Hata.h"
#include "common/ListeYazdirma.h"
#include "common/Metinler.h"
#include "common/Okuyucular.h"
#include "lists/ArYillikEmeklilikBordrosu.h"
#include "lists/ListeKaynaklari.h"
#include "payrolls/BordroOrtak.h"
#include "payrolls/SonucSatiri.h"
#include "platform/db/Schema.h"
#include "reporting/ArDigerListelerBos.h"

#include <QHash>
#include <QSet>

namespace YillikEmekli {

namespace {

// The result columns of the salary and partial-month rows the payroll reads.
// The base is the one the contributions were taken on (the pension grade's indicators, not the
// salary grade's amounts). The grades and indicators the block prints follow them (from
// mGosterge, in the order of Bordrolar::GostergeDegerleri): the rows are read once for both.
enum Maas { mDevlet, mGiris, mPersonel, mAskerlik, mSilah, mMatrah, mGosterge };
// The first six names must follow the order of Maas, as amounts are reached by position alone. The
// grade columns are appended behind them, so the first one lands exactly at mGosterge, which is 6.
const QStringList& maasSutunlari() {
  static const QStringList l = [] {
    QStringList s = {QStringLiteral("Per_EmekliKesenekDevlet"), QStringLiteral("Per_GirisArtisi"),
                     QStringLiteral("Per_EmekliKesenekPersonel"), QStringLiteral("Per_AskerlikBorcu"),
                     QStringLiteral("Per_SilahKesintisi"), QStringLiteral("Per_Emekli_Matrah")};
    for (const QString& g : Bordrolar::GostergeDegerleri::hesapSutunlari()) s << g;
    return s;
  }();
  return l;
}

// The grades of the person's row of month index `ay` of a table read with maasSutunlari(); false
// without a row.
bool gostergeDegerleri(const Listeler::SonucTablosu::Kisi& k, int ay, Bordrolar::GostergeDegerleri& hedef) {
  // A negative place means the person has no row for that month; the target is then left as it
  // was.
  const qsizetype i = k.yer(ay);
  if (i < 0) return false;
  const Para* r = k.degerler(i);
  for (size_t j = 0; j < hedef.deger.size(); ++j) hedef.deger[j] = r[mGosterge + j];
  // The null marks are bits numbered by column. Shifting by mGosterge drops the six amount
  // columns, so the mark of column 6 becomes bit 0 and belongs to deger[0].
  hedef.bos = quint8(k.boslar(i) >> mGosterge);
  return true;
}
// The promotion columns: the personal and state contributions and the increase.
enum Terfi { tKisi, tDevlet, tArtis };
const QStringList& terfiSutunlari() {
  static const QStringList l = {QStringLiteral("Per_Emeklilik_15"), QStringLiteral("Per_Emeklilik_20"),
                                QStringLiteral("Per_Artis_100_1")};
  return l;
}

// Tells whether a row carries any contribution or deduction. The base does not count, so a row
// with only a base is treated as empty; a negative amount does count. Null is accepted and gives
// false.
bool kesenekVar(const Para* r) {
  return r && (!r[mGiris].isZero() || !r[mDevlet].isZero() || !r[mPersonel].isZero() || !r[mAskerlik].isZero() ||
               !r[mSilah].isZero());
}

// Halves go away from zero on both sides: 1.005 becomes 1.01 and -1.005 becomes -1.01.
Para iki(const Para& p) { return p.roundHalfAwayFromZero(2); }

// Gives exactly n characters, cutting or padding with blanks, so that the texts following it start
// at a fixed place: "5" with n = 2 becomes "5 ".
QString sol(const QString& metin, int n) { return metin.left(n).leftJustified(n, u' '); }

// What the block prints of a person's row of the month: its texts trimmed (as SonucSatiri::metin
// gives them), the promotion mark and the record's grades (Bordrolar::GostergeDegerleri).
struct KayitSatiri {
  QString ad, soyad, gorev, sicilNo, kidemYili, ogrenim;
  Para terfiOldu;
  Bordrolar::GostergeDegerleri gostergeler;
};

}  // namespace

// Adds the months as they stand in the block. They have been rounded to two decimals by then, so
// the total agrees with the printed months.
Para Blok::yillik(const std::array<Para, 12>& satir) const {
  Para t;
  for (const Para& p : satir) t += p;
  return t;
}

// What the list reads for every person at once.
class YillikKaynaklar {
 public:
  // Loads the chosen sources for months 1 to bordroAyi. A source that fails adds a warning and
  // turns its flag to false, and the others are still tried; the list is not abandoned here.
  YillikKaynaklar(const Donem& donem, const Secenekler& s, int bordroAyi, QStringList& uyarilar) {
    const Kesintiler::KaynakSecimi& k = s.kaynak;
    auto oku = [&](const QString& ad, auto&& f) {
      try {
        f();
        return true;
      } catch (const std::exception& e) {
        uyarilar << Listeler::OkumaHatasi(ad, e);
        okunamayan << ad;
        return false;
      }
    };
    QList<int> aylar;
    for (int m = 1; m <= bordroAyi; ++m) aylar << m;
    // Independently entered contributions replace all other sources, hence the early return. A
    // person's first row in rowid order is kept and later ones are ignored.
    if (s.bagimsiz) {
      bagimsizOkundu = oku(QStringLiteral("Personel_EmekliKesintileri"), [&] {
        for (const SonucSatiri& r :
             SonucSatirlari(donem.BordroDb, QStringLiteral("SELECT * FROM Personel_EmekliKesintileri ORDER BY rowid")))
          if (const qint32 no = qint32(r.tutar(QStringLiteral("Per_Sira_No")).toLongBankers()); !bagimsiz.contains(no))
            bagimsiz.insert(no, r);
      });
      return;
    }
    if (k.fark)
      oku(QStringLiteral("Sabit_Fark_Bilgileri"), [&] { farkAylari = Bordrolar::FarkTabanAylari(donem.BordroDb); });
    QList<int> maasAylari;
    if (k.maas) maasAylari = aylar;
    // Difference period f lies in the salary table under month 12 + f, so one read serves both
    // kinds: payroll month 2 with period 3 asks for 1, 2 and 15.
    if (k.fark)
      for (int f : k.farkNolari) maasAylari << 12 + f;
    // Each person's first row of a month gives the amounts and the grades (with its Null values).
    if (!maasAylari.isEmpty())
      maasOkundu = oku(QStringLiteral("Personel_Aylik_Hesap"), [&] {
        maas = Listeler::SonucTablosu(donem.BordroDb, QStringLiteral("Personel_Aylik_Hesap"), maasAylari, maasSutunlari());
      });
    if (k.kistel)
      kistelOkundu = oku(QStringLiteral("Personel_Kistel"), [&] {
        kistel = Listeler::SonucTablosu(donem.BordroDb, QStringLiteral("Personel_Kistel"), aylar, maasSutunlari());
      });
    if (k.terfi)
      terfiOkundu = oku(QStringLiteral("Personel_Terfii"), [&] {
        // Promotion rows are limited to the working year, and several rows of one month are added
        // together. The same settings are then changed for the second read, so the first read has
        // to come before those changes.
        Listeler::SonucTablosu::Ayarlar a;
        a.ekKosul = QStringLiteral("Per_Yil = ?");
        a.ekDeger = donem.CalismaYili;
        a.birlestir = Listeler::SonucTablosu::Birlestir::Topla;
        terfi = Listeler::SonucTablosu(donem.BordroDb, QStringLiteral("Personel_Terfii"), aylar, terfiSutunlari(), a);
        // The first promotion row of the working year decides whether promotions give anything.
        a.birlestir = Listeler::SonucTablosu::Birlestir::Ilk;
        a.aylariBirlestir = true;
        terfiIlk = Listeler::SonucTablosu(donem.BordroDb, QStringLiteral("Personel_Terfii"), aylar, terfiSutunlari(), a);
      });
  }

  QSet<QString> okunamayan;
  // The flags start as true, so a source that was not chosen never looks like a failed one.
  bool bagimsizOkundu = true, maasOkundu = true, kistelOkundu = true, terfiOkundu = true;
  // Keyed by the person's number; farkAylari below is keyed by the difference period and gives its
  // calendar month.
  QHash<qint32, SonucSatiri> bagimsiz;
  QHash<int, int> farkAylari;
  Listeler::SonucTablosu maas, kistel, terfi, terfiIlk;
};

YillikEmekliListesi::YillikEmekliListesi(const Donem& donem) : ListeMotoru(kFormAdi, sIsaret), donem_(donem) {}

YillikEmekliListesi::~YillikEmekliListesi() = default;

void YillikEmekliListesi::personelleriOku() {
  mvx::grid::Sheet& t = personel();
  mvx::grid::Sheet::UpdateBatch toplu(t);
  Bordrolar::SecimTablosuHazirla(t,
                                 {QStringLiteral("No"), QStringLiteral("Personel Adı Soyadı"), QStringLiteral("Görevi"),
                                  QStringLiteral("Seç")},
                                 sIsaret, {sNo});
  try {
    for (const SonucSatiri& g : SonucSatirlari(
             donem_.BordroDb,
             QStringLiteral("SELECT Per_Sira_No, Per_Ad, Per_Soyad, Per_Gorev FROM Personel_Genel WHERE Per_Ay = ? "
                            "ORDER BY Per_Sira_No"),
             {donem_.Ay})) {
      const int r = secim().satirEkle(true);
      t.setText(r, sNo, QString::number(g.tutar(QStringLiteral("Per_Sira_No")).toLongBankers()));
      t.setText(r, sAdSoyad, g.metin(QStringLiteral("Per_Ad")) + u' ' + g.metin(QStringLiteral("Per_Soyad")));
      t.setText(r, sGorev, g.metin(QStringLiteral("Per_Gorev")));
    }
  } catch (const std::exception& e) {
    throw IsHatasinaCevir(e, QStringLiteral("frmYillikEmekliBordrosu:PersonelYukle"));
  }
}

// Both texts are set in either case, so a month without a row clears what an earlier read left.
// The place is joined as province/district.
void YillikEmekliListesi::sabitleriOku() {
  const std::optional<SonucSatiri> s =
      SonucSatiriBul(donem_.BordroDb, QStringLiteral("SELECT * FROM Sabit_Bilgiler WHERE Sb_Ay = ?"), {donem_.Ay});
  secenekler_.saymanlik = s ? s->metin(QStringLiteral("Sb_Kurum_Saymanlik_Adi")) : QString();
  secenekler_.ilce =
      s ? s->metin(QStringLiteral("Sb_Kurum_Il")) + u'/' + s->metin(QStringLiteral("Sb_Kurum_Ilce")) : QString();
}

// Replaces the loaded persons with a list handed in by the caller. Each entry holds number, name
// and title in that order, and every row is added ticked.
void YillikEmekliListesi::kisileriAl(const Numaralama::ListeYuklemesi& yukleme,
                                     const QList<std::array<QString, 3>>& kisiler) {
  kisileriListele(yukleme);
  mvx::grid::Sheet& t = personel();
  mvx::grid::Sheet::UpdateBatch toplu(t);
  t.setMaxRows(0);
  for (const auto& k : kisiler) {
    const int r = secim().satirEkle(true);
    t.setText(r, sNo, k[0]);
    t.setText(r, sAdSoyad, k[1]);
    t.setText(r, sGorev, k[2]);
  }
}

// Months up to 12 stand for themselves. A higher number is a difference period, and the database
// tells which calendar month it belongs to.
int YillikEmekliListesi::bordroAyi() const {
  if (donem_.Ay <= 12) return donem_.Ay;
  return ::TakvimAyi(donem_.BordroDb, donem_.Ay, 0);
}

// A month that cannot be found out, because the lookup throws, gives the same message as a month
// below 1. satirlariHazirla() calls bordroAyi() again without such a guard, so this check belongs
// before it.
QString YillikEmekliListesi::denetle() const {
  try {
    if (bordroAyi() < 1) return kAyMesaji;
  } catch (const std::exception&) {
    return kAyMesaji;
  }
  return {};
}

void YillikEmekliListesi::satirlariHazirla(mvx::liste::ListeIlerleme& ilerleme) {
  uyarilar_.clear();
  bloklar_.clear();
  const Secenekler& s = secenekler_;
  const int bAy = bordroAyi();
  YillikKaynaklar k(donem_, s, bAy, uyarilar_);

  // The persons' rows of the month and their promotion plans and service increases.
  QHash<qint32, KayitSatiri> genel;
  QHash<qint32, SonucSatiri> plan, zam;
  // Fills a map with the first row of each person in the order of the query, which is by rowid in
  // both calls below.
  auto hepsi = [&](QHash<qint32, SonucSatiri>& hedef, const QString& sql, const mvx::db::Params& p) {
    for (const SonucSatiri& r : SonucSatirlari(donem_.BordroDb, sql, p))
      if (const qint32 no = qint32(r.tutar(QStringLiteral("Per_Sira_No")).toLongBankers()); !hedef.contains(no))
        hedef.insert(no, r);
  };
  try {
    // Only the columns printed: a whole personnel row is wide. A person's first row is his.
    // The record's grades are those three; its other grades and indicators read as Null.
    mvx::db::Cursor c = donem_.BordroDb.query(
        QStringLiteral("SELECT Per_Sira_No, Per_Ad, Per_Soyad, Per_Gorev, Per_Emekli_Sicil_No, Per_KidemYili, "
                       "Per_OgrenimDurumu, Per_Muktesep_Derece, Per_Muktesep_Kademe, Per_Muktesep_EkGos, "
                       "Per_TerfiOldu FROM Personel_Genel WHERE Per_Ay = ? ORDER BY rowid"),
        {bAy});
    const auto metin = [&](int sutun) { return MGenel::NullToTrimmedString(c.value(sutun)); };
    while (c.next()) {
      const qint32 no = qint32(MGenel::NullToCurrency(c, 0).toLongBankers());
      if (genel.contains(no)) continue;
      KayitSatiri& kayit = genel[no];
      kayit.ad = metin(1);
      kayit.soyad = metin(2);
      kayit.gorev = metin(3);
      kayit.sicilNo = metin(4);
      kayit.kidemYili = metin(5);
      kayit.ogrenim = metin(6);
      // Pairs of query column and place in the grade array: the grade goes to 4, the step to 5 and
      // the indicator to 7. The null bit of a place is cleared only when the column has a value;
      // for place 4 that is bit 16.
      for (const auto& [sutun, yer] : {std::pair{7, 4}, std::pair{8, 5}, std::pair{9, 7}}) {
        bool bos = false;
        kayit.gostergeler.deger[size_t(yer)] = MGenel::NullToCurrency(c, sutun, bos);
        if (!bos) kayit.gostergeler.bos = quint8(kayit.gostergeler.bos & ~(1u << yer));
      }
      kayit.terfiOldu = MGenel::NullToCurrency(c, 10);
    }
  } catch (const std::exception& e) {
    // Without the personnel rows no block can be written, so this failure ends the preparation.
    // The two tables read next only add details, and their failures become warnings.
    throw IsHatasinaCevir(e, QStringLiteral("ArYillikEmeklilikBordrosu:DetayDoldur"));
  }
  for (auto [tablo, hedef] : {std::pair{QStringLiteral("Personel_Terfi_Bilgileri"), &plan},
                              std::pair{QStringLiteral("Personel_Fiili_Itibari"), &zam}}) {
    try {
      hepsi(*hedef, QStringLiteral("SELECT * FROM %1 ORDER BY rowid").arg(tablo), {});
    } catch (const std::exception& e) {
      uyarilar_ << Listeler::OkumaHatasi(tablo, e);
    }
  }

  const Kesintiler::KaynakSecimi& ks = s.kaynak;
  // The person's rows of each source, found once per person.
  Listeler::SonucTablosu::Kisi maasK, kistelK, terfiK, terfiIlkK;
  // The chosen difference periods with their calendar months.
  std::vector<std::pair<int, int>> farklar;
  // value() gives 0 for a period whose calendar month is unknown. No month of the loops below is
  // 0, so such a period is not added to any month.
  if (ks.fark)
    for (int f : ks.farkNolari) farklar.emplace_back(f, k.farkAylari.value(f));
  // Decides whether a person is listed: one nonzero amount in a chosen source is enough. If a
  // chosen source could not be read, the answer is yes, so that nobody drops out of the list
  // because of a read error. It uses the person views above and is valid only after they are set
  // for n.
  auto kesenegiVar = [&](qint32 n) {
    if (s.bagimsiz) {
      if (!k.bagimsizOkundu) return true;
      auto it = k.bagimsiz.constFind(n);
      if (it == k.bagimsiz.constEnd()) return false;
      for (int m = 1; m <= bAy; ++m)
        for (const char* ad : {"Per_Devlet", "Per_Personel", "Per_Askerlik", "Per_Ceza"})
          if (!it->tutar(QLatin1String(ad) + QString::number(m)).isZero()) return true;
      return false;
    }
    if (ks.maas) {
      if (!k.maasOkundu) return true;
      for (int m = 1; m <= bAy; ++m)
        if (kesenekVar(maasK.satir(m))) return true;
    }
    if (ks.kistel) {
      if (!k.kistelOkundu) return true;
      for (int m = 1; m <= bAy; ++m)
        if (kesenekVar(kistelK.satir(m))) return true;
    }
    if (ks.terfi) {
      // The merged first promotion row is kept under month 0, not under its own month, which is
      // why 0 is asked for here.
      if (!k.terfiOkundu) return true;
      if (const Para* t = terfiIlkK.satir(0))
        if (!t[tArtis].isZero() || !t[tDevlet].isZero() || !t[tKisi].isZero()) return true;
    }
    if (ks.fark) {
      if (!k.maasOkundu) return true;
      for (int f : ks.farkNolari)
        if (kesenekVar(maasK.satir(12 + f))) return true;
    }
    return false;
  };

  // The grades each person's block prints, from the rows of the sums (read once for both). A
  // source they need that could not be read leaves every person the record's grades.
  QList<std::pair<int, int>> ayinFarklari;
  bool farkVar = false;  // a period paid for one of the months listed
  for (const auto& [f, ay] : farklar) {
    ayinFarklari << std::pair{12 + f, ay};
    farkVar = farkVar || (ay >= 1 && ay <= bAy);
  }
  const Bordrolar::SonAyGostergeTablosu gostergeler(bAy, ks.maas, ks.kistel, ayinFarklari);
  // Each table matters only if it is needed: a failed salary read does no harm when neither
  // salaries nor a period of the listed months are chosen. A false value makes gostergeBul find no
  // row for anyone.
  const bool gostergeOkundu = (k.maasOkundu || !(ks.maas || farkVar)) && (k.kistelOkundu || !ks.kistel);
  // Looks at the views of the current person by reference, so the same function serves every turn
  // of the loop below.
  const Bordrolar::SonAyGostergeTablosu::SatirBul gostergeBul =
      [&](Bordrolar::SonAyGostergeTablosu::Kaynak kaynak, int ay, Bordrolar::GostergeDegerleri& hedef) {
        return gostergeOkundu &&
               gostergeDegerleri(kaynak == Bordrolar::SonAyGostergeTablosu::Kaynak::Maas ? maasK : kistelK, ay, hedef);
      };

  // The print grid tells its views once, when every line is written.
  mvx::grid::Sheet::UpdateBatch toplu(bilgi());
  mvx::liste::YazdirmaTablosu yazdirma(bilgi(), bGrup, s.a4 ? 5 : 6);
  yazdirma.temizle();
  const mvx::grid::Sheet& p = personel();
  const QList<int> satirlar = secim().isaretliSatirlar();
  const int toplam = int(satirlar.size());
  int sira = 0;
  for (int satir : satirlar) {
    // Leaves at once; the blocks and grid rows made so far stay in the object.
    if (ilerleme.iptalIstendi()) return;
    ++sira;
    const QString noMetni = p.text(satir, sNo).trimmed();
    ilerleme.kisi(mvx::liste::ListeIlerleme::metin(toplam, sira, noMetni, p.text(satir, sAdSoyad)),
                  double(sira) / toplam);
    const qint32 n = qint32(MGenel::NullToCurrency(noMetni).toLongBankers());
    // The views must be renewed before kesenegiVar() and gostergeBul are used, otherwise they
    // would still show the previous person.
    maasK = k.maas.kisi(n);
    kistelK = k.kistel.kisi(n);
    terfiK = k.terfi.kisi(n);
    terfiIlkK = k.terfiIlk.kisi(n);
    if (!kesenegiVar(n)) continue;
    auto g = genel.constFind(n);
    // The ticked list comes from donem_.Ay but the record from bAy. When a difference period is
    // open these are two different months, so a ticked person can lack a record; he is left out
    // with a warning.
    if (g == genel.constEnd()) {
      uyarilar_ << QStringLiteral("%1 - %2: %3 ayında personel kaydı yok, listeye alınmadı.")
                       .arg(noMetni, p.text(satir, sAdSoyad).trimmed(), Module_Ortak::AyAdiGetir(bAy));
      continue;
    }
    Blok b;
    const QString ad = g->ad + u' ' + g->soyad;
    b.ad = ad;
    // The block keeps thirteen letters of the title; a title that fills them is still set apart
    // from the service years that follow it.
    QString gorev = sol(g->gorev, 13);
    if (!gorev.endsWith(u' ')) gorev += u' ';
    // Writes the grade line from a promotion plan in the same form as the one made from the
    // indicators, with grade and step two characters wide.
    auto dereceSatiri = [&](const SonucSatiri& r, const char* derece, const char* kademe, const char* ek) {
      return QStringLiteral("Derece: ") + sol(r.metin(QLatin1String(derece)), 2) + QStringLiteral(" Kademe: ") +
             sol(r.metin(QLatin1String(kademe)), 2) + QStringLiteral(" Ek Gösterge: ") + r.metin(QLatin1String(ek));
    };
    b.bilgi[0] = QStringLiteral("Emekli Sicil No: ") + g->sicilNo;
    b.bilgi[1] = QStringLiteral("Adı Soyadı: ") + ad;
    b.bilgi[2] = QStringLiteral("Görev Ünvanı: ") + gorev + QStringLiteral("Hizmet Yılı: ") +
                 g->kidemYili;
    b.bilgi[4] = QStringLiteral("Tahsil Durumu: ") + g->ogrenim;
    b.bilgi[5] = QStringLiteral("Yükselme Tarihi: ");
    // The retirement grade and indicator the month was paid with (as the payrolls print them);
    // the record's only without a result of the chosen kinds.
    // The block has one place for the months listed: the grades of the latest month paid, named
    // when another month was paid at other grades.
    {
      // A source that cannot be read is named with the others; the record's grades stand.
      const Bordrolar::SonAyGostergeleri son = gostergeler.kisi(g->gostergeler, gostergeBul);
      const Bordrolar::BasilanGostergeler& bg = son.g;
      b.bilgi[6] = QStringLiteral("Derece: ") + sol(bg.emekliDerece, 2) + QStringLiteral(" Kademe: ") +
                   sol(bg.emekliKademe, 2) + QStringLiteral(" Ek Gösterge: ") + bg.emekliEkGosterge;
      if (!son.ayAdi.isEmpty()) b.bilgi[6] += QStringLiteral(" (") + son.ayAdi + u')';
    }
    // The plan gives the promotion date to everyone who has one, but changes the grade or the
    // service years only when the record is marked as promoted.
    if (auto pl = plan.constFind(n); pl != plan.constEnd()) {
      const std::optional<QDate> tarih = mvx::common::degerTarih(pl->deger(QStringLiteral("Per_Terfi_Tar_Emekli")));
      if (tarih && tarih->isValid()) b.bilgi[5] += tarih->toString(QStringLiteral("dd.MM.yyyy"));
      if (g->terfiOldu == Para(1)) {
        const QString kod = pl->metin(QStringLiteral("Per_Terfi_Kodu")).toUpper();
        const QString yeniKidem = QStringLiteral("Görev Ünvanı: ") + gorev + QStringLiteral("Hizmet Yılı: ") +
                                  pl->metin(QStringLiteral("Per_YKidemYili"));
        // Codes H, T and E replace the grade line made above and print the plan's day and month
        // with the working year: a plan date of 15.03. keeps the 15.03. and gets
        // donem_.CalismaYili. Codes H and K replace the service years, so H does both.
        if (kod == QLatin1String("H") || kod == QLatin1String("T") || kod == QLatin1String("E")) {
          b.bilgi[6] = dereceSatiri(*pl, "Per_YEmekli_Derece", "Per_YEmekli_Kademe", "Per_YEmekli_Ekgosterge");
          b.bilgi[5] = QStringLiteral("Yükselme Tarihi: ") +
                       (tarih && tarih->isValid() ? tarih->toString(QStringLiteral("dd.MM.")) : QString()) +
                       donem_.CalismaYili;
        }
        if (kod == QLatin1String("H") || kod == QLatin1String("K")) b.bilgi[2] = yeniKidem;
      }
    }

    const QString esas = QStringLiteral("Emek.Kes.Esas Aylık Tutar: ");
    if (s.bagimsiz) {
      // Here the amounts lie in one row with a numbered column per month. Month m goes to place m
      // - 1, and the base is that of the payroll month alone.
      if (auto r = k.bagimsiz.constFind(n); r != k.bagimsiz.constEnd()) {
        b.bilgi[3] = esas + MGenel::FormatAmount(QVariant::fromValue(r->tutar(QStringLiteral("Per_Matrah%1").arg(bAy))));
        for (int m = 1; m <= bAy; ++m) {
          b.devlet[size_t(m - 1)] = r->tutar(QStringLiteral("Per_Devlet%1").arg(m));
          b.kisi[size_t(m - 1)] = r->tutar(QStringLiteral("Per_Personel%1").arg(m));
          b.hizmet[size_t(m - 1)] = r->tutar(QStringLiteral("Per_Askerlik%1").arg(m));
          b.ceza[size_t(m - 1)] = r->tutar(QStringLiteral("Per_Ceza%1").arg(m));
        }
      }
    } else {
      for (int m = 1; m <= bAy; ++m) {
        const size_t i = size_t(m - 1);
        // A difference period is counted in its calendar month and brings only the state and
        // personal contributions. Several periods of the same month add up.
        Para farkDevlet, farkKisi;
        for (const auto& [f, farkAyi] : farklar)
          if (farkAyi == m)
            if (const Para* r = maasK.satir(12 + f)) {
              farkDevlet += r[mDevlet];
              farkKisi += r[mPersonel];
            }
        const Para* t = ks.terfi ? terfiK.satir(m) : nullptr;
        // Without a promotion row all three are zero. The increase is added to both the state and
        // the personal side further down.
        const Para terfiKisi = t ? t[tKisi] : Para(), terfiDevlet = t ? t[tDevlet] : Para(), artis = t ? t[tArtis] : Para();
        // The entry increase is owed on both sides: a state share of 200, a personal share of 160
        // and an increase of 30 give 230 and 190. Used for normal and partial months alike, and a
        // missing row adds nothing.
        auto ekle = [&](const Para* r) {
          if (!r) return;
          b.devlet[i] += r[mDevlet] + r[mGiris];
          b.kisi[i] += r[mPersonel] + r[mGiris];
          b.hizmet[i] += r[mAskerlik];
          b.ceza[i] += r[mSilah];
        };
        if (ks.maas)
          if (const Para* r = maasK.satir(m)) {
            // The base is printed once per block, so only the normal salary row of the payroll
            // month sets it; without that row the line stays empty.
            if (m == bAy)
              b.bilgi[3] = esas + MGenel::FormatAmount(QVariant::fromValue(r[mMatrah]));
            ekle(r);
          }
        if (ks.kistel) ekle(kistelK.satir(m));
        b.devlet[i] += farkDevlet + terfiDevlet + artis;
        b.kisi[i] += farkKisi + terfiKisi + artis;
      }
    }
    // What is printed: amounts of two decimals, which the totals add.
    for (auto* satir : {&b.kisi, &b.devlet, &b.hizmet, &b.ceza})
      for (Para& p2 : *satir) p2 = iki(p2);
    // Service increases are optional, and a person without a row keeps these fields as the block
    // was created.
    if (auto z = zam.constFind(n); z != zam.constEnd()) {
      auto gun = [&](const char* sutun) {
        const Para v = z->tutar(QLatin1String(sutun));
        // A zero month or day count is left blank, while the amounts beside it are always
        // formatted.
        return v.isZero() ? QString() : QString::number(v.toLongBankers());
      };
      b.fhAy = gun("Per_Fiil_Hiz_Sur_Ay");
      b.fhGun = gun("Per_Fiil_Hiz_Sur_Gun");
      b.fhTutar = MGenel::FormatAmount(QVariant::fromValue(z->tutar(QStringLiteral("Per_Fiil_Hiz_Tutar"))));
      b.ihAy = gun("Per_Iti_Hiz_Sur_Ay");
      b.ihGun = gun("Per_Iti_Hiz_Sur_Gun");
      b.ihTutar = MGenel::FormatAmount(QVariant::fromValue(z->tutar(QStringLiteral("Per_Iti_Hiz_Tutar"))));
    }
    // One grid row goes with one block. Both are written at the very end, after the last point
    // where a person can be skipped, so that the two lists keep the same length and order.
    yazdirma.satirEkle();
    yazdirma.yaz(bNo, noMetni);
    yazdirma.yaz(bAd, p.text(satir, sAdSoyad));
    bloklar_.push_back(std::move(b));
  }
}

// Uses the grid and blocks left by satirlariHazirla() and the texts in secenekler_; the paper
// choice here is the same one that set the group size of the grid.
std::unique_ptr<rpt::Report> YillikEmekliListesi::raporOlustur(mvx::liste::ListeIlerleme&) {
  YillikBaslik baslik;
  baslik.yil = donem_.CalismaYili;
  baslik.kurumAdi = donem_.KurumAdi;
  baslik.kurumYeri = secenekler_.ilce;
  baslik.saymanlik = secenekler_.saymanlik;
  baslik.saymanlikKurumNo = Listeler::SaymanlikKurumNo(donem_);
  return std::make_unique<ArYillikEmeklilikBordrosu>(
      secenekler_.a4 ? YillikDuzen::A4 : YillikDuzen::Genis, bilgi(), bloklar_, baslik);
}

}  // namespace YillikEmekli

namespace YillikEmekli {

namespace {

// The sums by month of a table's columns: SUM of each amount as whole ten-thousandths.
QHash<int, std::vector<Para>> aylikToplamlar(const mvx::db::Database& db, const QString& tablo, const QStringList& sutunlar,
                                             const QList<int>& aylar, const QString& ekKosul = {},
                                             const QVariant& ekDeger = {}) {
  // Months without rows are absent from the result, not zero, so callers must test for a key or
  // walk the entries. A missing table or an empty month list gives an empty result.
  QHash<int, std::vector<Para>> sonuc;
  const std::optional<mvx::db::TableInfo> t = mvx::db::readTable(db, tablo);
  if (!t || aylar.isEmpty()) return sonuc;
  QStringList secilen;
  // Each amount is turned into a whole number before summing, so that no fractions pile up: 12.345
  // is added as 123450. A column the table lacks is replaced by 0, which keeps the positions of
  // the others.
  for (const QString& s : sutunlar)
    secilen << (t->column(s) ? QStringLiteral("SUM(CAST(ROUND(COALESCE(%1, 0) * 10000) AS INTEGER))")
                                   .arg(mvx::db::quoteIdentifier(t->column(s)->name))
                             : QStringLiteral("0"));
  QStringList yer;
  mvx::db::Params p;
  for (int a : aylar) {
    yer << QStringLiteral("?");
    p.add(a);
  }
  QString sql = QStringLiteral("SELECT Per_Ay, %1 FROM %2 WHERE Per_Ay IN (%3)")
                    .arg(secilen.join(QStringLiteral(", ")), mvx::db::quoteIdentifier(t->name), yer.join(u','));
  // The extra value is added after the months because its question mark comes after theirs in the
  // statement.
  if (!ekKosul.isEmpty()) {
    sql += QStringLiteral(" AND ") + ekKosul;
    p.add(ekDeger);
  }
  sql += QStringLiteral(" GROUP BY Per_Ay");
  for (mvx::db::Cursor c = db.query(sql, p); c.next();) {
    std::vector<Para> v;
    // Column 0 of the result is the month, so the sums start at 1.
    for (int i = 0; i < sutunlar.size(); ++i) v.push_back(Para::fromTenThousandths(c.value(1 + i).toLongLong()));
    sonuc.insert(int(MGenel::NullToCurrency(c, 0).toLongBankers()), v);
  }
  return sonuc;
}

}  // namespace

// Makes an institution's block from sums over all rows of its database, without looking at single
// persons. The amounts are returned unrounded; Yazdir() rounds them after the call.
Blok KurumBlogu(const Donem& donem, const Secenekler& s, int bAy) {
  Blok b;
  b.ad = donem.KurumAdi;
  b.bilgi[0] = donem.KurumAdi;
  const mvx::db::Database& db = donem.BordroDb;
  QList<int> aylar;
  for (int m = 1; m <= bAy; ++m) aylar << m;
  if (s.bagimsiz) {
    // Every row of the independently entered contributions, leavers too.
    if (!mvx::db::tableExists(db, QStringLiteral("Personel_EmekliKesintileri"))) return b;
    // The months are columns of one table here, so each month has its own query. Columns that do
    // not exist give 0, so a table with fewer months can still be read.
    for (int m = 1; m <= bAy; ++m) {
      QStringList secilen;
      for (const char* ad : {"Per_Devlet", "Per_Personel", "Per_Askerlik", "Per_Ceza"}) {
        const QString sutun = QLatin1String(ad) + QString::number(m);
        secilen << (mvx::db::columnExists(db, QStringLiteral("Personel_EmekliKesintileri"), sutun)
                        ? QStringLiteral("SUM(CAST(ROUND(COALESCE(%1, 0) * 10000) AS INTEGER))").arg(sutun)
                        : QStringLiteral("0"));
      }
      mvx::db::Cursor c = db.query(
          QStringLiteral("SELECT %1 FROM Personel_EmekliKesintileri").arg(secilen.join(QStringLiteral(", "))));
      if (!c.next()) continue;
      const size_t i = size_t(m - 1);
      b.devlet[i] = Para::fromTenThousandths(c.value(0).toLongLong());
      b.kisi[i] = Para::fromTenThousandths(c.value(1).toLongLong());
      b.hizmet[i] = Para::fromTenThousandths(c.value(2).toLongLong());
      b.ceza[i] = Para::fromTenThousandths(c.value(3).toLongLong());
    }
    return b;
  }
  const Kesintiler::KaynakSecimi& k = s.kaynak;
  // ekle below reaches these by position: 0 state, 1 entry increase, 2 personal, 3 military
  // service debt, 4 weapon deduction.
  const QStringList sutunlar = {QStringLiteral("Per_EmekliKesenekDevlet"), QStringLiteral("Per_GirisArtisi"),
                                QStringLiteral("Per_EmekliKesenekPersonel"), QStringLiteral("Per_AskerlikBorcu"),
                                QStringLiteral("Per_SilahKesintisi")};
  auto ekle = [&](const QHash<int, std::vector<Para>>& t) {
    for (auto it = t.cbegin(); it != t.cend(); ++it) {
      if (it.key() < 1 || it.key() > 12) continue;
      const size_t i = size_t(it.key() - 1);
      const std::vector<Para>& v = it.value();
      // The entry increase, v[1], goes to both sides, as in the persons' blocks.
      b.devlet[i] += v[0] + v[1];
      b.kisi[i] += v[2] + v[1];
      b.hizmet[i] += v[3];
      b.ceza[i] += v[4];
    }
  };
  if (k.maas) ekle(aylikToplamlar(db, QStringLiteral("Personel_Aylik_Hesap"), sutunlar, aylar));
  if (k.kistel) ekle(aylikToplamlar(db, QStringLiteral("Personel_Kistel"), sutunlar, aylar));
  if (k.fark && !k.farkNolari.isEmpty()) {
    // Each period chosen on its calendar month of this institution.
    const QHash<int, int> farkAylari = Bordrolar::FarkTabanAylari(db);
    QList<int> farkAylar;
    for (int f : k.farkNolari) farkAylar << 12 + f;
    // Only the state and personal columns are asked for, so here place 1 is the personal share and
    // not the entry increase.
    const QHash<int, std::vector<Para>> t =
        aylikToplamlar(db, QStringLiteral("Personel_Aylik_Hesap"), {sutunlar[0], sutunlar[2]}, farkAylar);
    for (int f : k.farkNolari) {
      const int m = farkAylari.value(f);
      // Skips a period whose calendar month is unknown or later than the payroll month, and one
      // without rows in the salary table; reading [0] of a missing entry would go outside an empty
      // vector.
      if (m < 1 || m > bAy || !t.contains(12 + f)) continue;
      b.devlet[size_t(m - 1)] += t.value(12 + f)[0];
      b.kisi[size_t(m - 1)] += t.value(12 + f)[1];
    }
  }
  if (k.terfi) {
    const QHash<int, std::vector<Para>> t =
        aylikToplamlar(db, QStringLiteral("Personel_Terfii"), terfiSutunlari(), aylar, QStringLiteral("Per_Yil = ?"),
                       donem.CalismaYili);
    // The increase is added to both sides, as for a single person. The sums cover the working
    // year's rows only.
    for (auto it = t.cbegin(); it != t.cend(); ++it) {
      if (it.key() < 1 || it.key() > 12) continue;
      const size_t i = size_t(it.key() - 1);
      b.devlet[i] += it.value()[tDevlet] + it.value()[tArtis];
      b.kisi[i] += it.value()[tKisi] + it.value()[tArtis];
    }
  }
  return b;
}

KrmYillikEmekliListesi::KrmYillikEmekliListesi()
    : bilgi_(std::make_shared<mvx::grid::Sheet>()), bloklar_(std::make_shared<std::vector<Blok>>()) {}

// Follows the same rule as the persons' list, but for the period selected by the caller.
int KrmYillikEmekliListesi::bordroAyi(const Donem& secili) const {
  const int ay = secili.Ay;
  if (ay <= 12) return ay;
  return ::TakvimAyi(secili.BordroDb, ay, 0);
}

QString KrmYillikEmekliListesi::denetle(const Donem& secili) const {
  try {
    if (bordroAyi(secili) < 1) return kAyMesaji;
  } catch (const std::exception&) {
    return kAyMesaji;
  }
  return {};
}

// Runs the list over the ticked institutions and returns the finished copies. A failed month check
// is thrown as IsHatasi before anything is built. On cancel, or when no institution gave a row,
// the result carries no report but still names the skipped institutions.
IcraListeleri::KrmSonuc KrmYillikEmekliListesi::Yazdir(const Donem& secili, int nusha, mvx::liste::ListeIlerleme& ilerleme,
                                                      const mvx::liste::KurumDongusu::DonemKurucu& kurucu) {
  IcraListeleri::KrmSonuc sonuc;
  if (const QString ret = denetle(secili); !ret.isEmpty()) throw IsHatasi(ret);
  // The month is found once, from the selected period, and holds for every institution in the
  // loop.
  const int bAy = bordroAyi(secili);
  // Each run gets its own sheet and block list, so results still held from an earlier run are not
  // changed. They are put into the members before the loop fills them.
  auto bilgi = std::make_shared<mvx::grid::Sheet>();
  auto bloklar = std::make_shared<std::vector<Blok>>();
  bilgi_ = bilgi;
  bloklar_ = bloklar;
  mvx::liste::YazdirmaTablosu yazdirma(*bilgi, YillikEmekliListesi::bGrup, 5);
  const QList<mvx::liste::KurumDongusu::Kurum> kurumlar = kurumlar_.isaretliler();
  const mvx::liste::KurumDongusu::Sonuc dongu = mvx::liste::KurumDongusu(kurucu).calistir(
      secili, kurumlar,
      [&](const Donem& donem) {
        // The block is rounded before it is stored, since KurumBlogu() gives raw sums. The grid
        // row and the block are added together, so their order matches.
        Blok b = KurumBlogu(donem, secenekler_, bAy);
        for (auto* satir : {&b.kisi, &b.devlet, &b.hizmet, &b.ceza})
          for (Para& p : *satir) p = p.roundHalfAwayFromZero(2);
        yazdirma.satirEkle();
        yazdirma.yaz(YillikEmekliListesi::bNo, QString::number(donem.KurumNo));
        yazdirma.yaz(YillikEmekliListesi::bAd, donem.KurumAdi);
        bloklar->push_back(std::move(b));
      },
      ilerleme);
  // The loop's own answer and the progress object are both asked, so a cancel that comes after the
  // last institution is noticed too.
  sonuc.iptalEdildi = dongu.iptalEdildi || ilerleme.iptalIstendi();
  sonuc.atlananlar = IcraListeleri::Atlananlar(dongu, kurumlar);
  if (sonuc.iptalEdildi || bilgi->maxRows() == 0) return sonuc;
  YillikBaslik baslik;
  baslik.yil = secili.CalismaYili;
  ArYillikEmeklilikBordrosu rapor(YillikDuzen::KurumA4, *bilgi, *bloklar, baslik);
  rapor.run();
  // An empty document or fewer than one copy also ends without a report.
  if (rapor.document().count() == 0 || nusha < 1) return sonuc;
  // The finished pages are gathered nusha times in a new report, which is committed after the last
  // copy and then passes to the caller; the single report made above ends with this method.
  auto toplu = std::make_unique<ArDigerListelerBos>(rapor.title);
  mvx::liste::nushalariEkle(rapor.document(), toplu->document(), nusha);
  toplu->document().commit();
  sonuc.rapor = std::move(toplu);
  return sonuc;
}

}  // namespace YillikEmekli
