/*
 * Gathers the promotion lines of a month into a print grid and lays them out, for one institution
 * or for many into one collecting report. The person grid is filled first, then the lines of its
 * ticked rows are written from the personnel row and the stored plan, and the report reads the
 * finished grid. The run over many institutions repeats this with a fresh list for each one and
 * copies the pages over. Failures are collected as texts, so one person or institution does not
 * end the run.
 */
#include "promotions/TerfiListesi.h"

#include "common/Hata.h"
#include "common/ListeBilgileri.h"
#include "common/ListeYazdirma.h"
#include "common/Okuyucular.h"
#include "promotions/ArTerfiListesi.h"
#include "promotions/TerfiDurumu.h"
#include "promotions/TerfiPlani.h"
#include "reporting/ArDigerListelerBos.h"

namespace Terfi {

using mvx::grid::Sheet;
using mvx::liste::KurumDongusu;
using mvx::liste::ListeIlerleme;
using mvx::liste::YazdirmaTablosu;

namespace {

QString dereceKademe(const QVariant& derece, const QVariant& kademe) {
  return QStringLiteral("%1/%2")
      .arg(MGenel::NullToCurrency(derece).toLongBankers())
      .arg(MGenel::NullToCurrency(kademe).toLongBankers());
}

}  // namespace

// The headings are placed by position, so their order must follow the column enums; the empty one
// belongs to bBlok. A column added to an enum needs its heading at the same place, and a new last
// column must also go into setMaxCols.
TerfiListesi::TerfiListesi(const Donem& donem) : ListeMotoru(kListeAdi, kSec), donem_(donem) {
  personel().setMaxCols(kSoyadAd);
  personel().setTexts(0, 1, {QStringLiteral("No"), QStringLiteral("Adı Soyadı"), QStringLiteral("Görevi"),
                             QStringLiteral("Seç"), QStringLiteral("SAYMANLIK no"), QStringLiteral("VERGI"),
                             QStringLiteral("SOYADI ADI")});
  bilgi().setMaxCols(bYeniKidem);
  bilgi().setTexts(0, 1, {QStringLiteral("Saymanlık No"), QStringLiteral("Vergi No"), QStringLiteral("Personel Adı"),
                          QStringLiteral("Fiili Terfi Tarihi"), QStringLiteral("eski fiili dr/kd"),
                          QStringLiteral("yeni fiili dr/kd"), QStringLiteral("emekli terfi tarihi"), QString(),
                          QStringLiteral("eski emekli dr/kd"), QStringLiteral("yeni emekli dr/kd"),
                          QStringLiteral("kidem terfi tarihi"), QStringLiteral("eski kidem yılı"),
                          QStringLiteral("yeni kidem yili")});
}

TerfiListesi::~TerfiListesi() = default;

void TerfiListesi::personelleriOku() {
  Sheet& s = personel();
  Sheet::UpdateBatch toplu(s);
  s.setMaxRows(0);
  for (mvx::db::Cursor c = donem_.BordroDb.query(
           QStringLiteral("SELECT Per_Sira_No, Per_Ad, Per_Soyad, Per_Gorev, Per_Saymanlik_Personel_Karti, "
                          "Per_TcKimlikNo FROM Personel_Genel WHERE Per_Ay = ? AND Per_TerfiOldu = 1 "
                          "ORDER BY Per_Sira_No"),
           {donem_.Ay});
       c.next();) {
    const QString ad = MGenel::NullToTrimmedString(c.value(1));
    const QString soyad = MGenel::NullToTrimmedString(c.value(2));
    // The new row is added already ticked. The two setTexts calls below go around kSec, so that
    // they do not overwrite the tick.
    const int r = secim().satirEkle(true);
    s.setTexts(r, kNo, {QString::number(MGenel::NullToCurrency(c.value(0)).toLongBankers()),
                        (ad + u' ' + soyad).trimmed(), MGenel::NullToTrimmedString(c.value(3))});
    s.setTexts(r, kSaymanlikNo, {MGenel::NullToTrimmedString(c.value(4)), MGenel::NullToTrimmedString(c.value(5)),
                                 (soyad + u' ' + ad).trimmed()});
  }
}

void TerfiListesi::BilgiHazirla(ListeIlerleme& ilerleme) {
  hatalar_.clear();
  // kisiSatirlari opens its own YazdirmaTablosu over the same sheet, so the grid is emptied once
  // here and each person adds to it.
  YazdirmaTablosu b(bilgi(), bBlok, kBlokSatiri);
  b.temizle();
  const QList<int> satirlar = secim().isaretliSatirlar();
  const int toplam = int(satirlar.size());
  int sira = 0;
  Sheet::UpdateBatch toplu(bilgi());
  for (int r : satirlar) {
    // A stop leaves the lines written so far in the grid.
    if (ilerleme.iptalIstendi()) return;
    ++sira;
    const Sheet& s = personel();
    const qint32 no = s.text(r, kNo).toInt();
    ilerleme.kisi(ListeIlerleme::metin(toplam, sira, s.text(r, kNo), s.text(r, kAdSoyad)), double(sira) / toplam);
    try {
      kisiSatirlari(no, s.text(r, kSaymanlikNo), s.text(r, kVergiNo), s.text(r, kAdSoyad));
    } catch (const std::exception& e) {
      // The failure is kept with the person's number and name, and the loop goes on with the next
      // person.
      hatalar_ << QStringLiteral("%1 - %2: %3").arg(no).arg(s.text(r, kAdSoyad), HataMetni(e));
    }
  }
  ilerleme.kisi(QString(), 0);
}

void TerfiListesi::kisiSatirlari(qint32 no, const QString& saymanlik, const QString& vergi, const QString& ad) {
  mvx::db::Cursor c = donem_.BordroDb.query(
      QStringLiteral("SELECT Per_TerfiOldu, Per_Derece, Per_Kademe, Per_Muktesep_Derece, Per_Muktesep_Kademe, "
                     "Per_KidemYili FROM Personel_Genel WHERE Per_Sira_No = ? AND Per_Ay = ? ORDER BY rowid"),
      {no, donem_.Ay});
  // The mark is read again because the grid may have been loaded earlier: a person whose row is
  // gone or whose mark is no longer 1 gets no line.
  if (!c.next() || MGenel::NullToCurrency(c.value(0)).toLongBankers() != 1) return;
  const std::optional<TerfiPlani> p = PlanOku(donem_.BordroDb, no);
  // The main set must have a kind; without it the person gets no line even if further sets are
  // filled.
  if (!p || p->Set[0].Kod.trimmed().isEmpty()) return;
  YazdirmaTablosu b(bilgi(), bBlok, kBlokSatiri);
  // The main line takes its old values from the cursor, so c must stay on the person's row until
  // the last call of this lambda.
  const auto satir = [&](const TerfiSeti& t, bool ana) {
    const int r = b.satirEkle();
    b.yaz(r, bSaymanlikNo, saymanlik);
    b.yaz(r, bVergiNo, vergi);
    b.yaz(r, bAdSoyad, ad.trimmed());
    // The three date columns start with a blank date form, which stays wherever the kind has no
    // such date or the plan's text gives none.
    for (int sutun : {int(bFiiliTarih), int(bEmekliTarih), int(bKidemTarih)}) b.yaz(r, sutun, QStringLiteral("__.__.____"));
    // The first letter of the kind chooses the column groups: H fills all three, T the actual and
    // pension grades, E the pension grade only, K the seniority only.
    const QString tur = t.Kod.trimmed().left(1).toUpper();
    const auto tarih = [&](int sutun, const QString& metin) {
      const QString m = TarihMetni(metin);
      if (!m.isEmpty()) b.yaz(r, sutun, m);
    };
    // A further line takes its old value from the grid row straight above. If the main line ends
    // at 3/3, the next line of the same kind starts from 3/3, so the lines must be written in set
    // order.
    const auto yukaridan = [&](int sutun) { return r > 1 ? bilgi().text(r - 1, sutun) : QString(); };
    if (tur == QLatin1String("H") || tur == QLatin1String("T")) {
      tarih(bFiiliTarih, t.TarFiili);
      b.yaz(r, bEskiFiili, ana ? dereceKademe(c.value(1), c.value(2)) : yukaridan(bYeniFiili));
      b.yaz(r, bYeniFiili, DereceKademeMetni(t.YDerece, t.YKademe));
    }
    if (tur == QLatin1String("H") || tur == QLatin1String("T") || tur == QLatin1String("E")) {
      tarih(bEmekliTarih, t.TarEmekli);
      b.yaz(r, bEskiEmekli, ana ? dereceKademe(c.value(3), c.value(4)) : yukaridan(bYeniEmekli));
      b.yaz(r, bYeniEmekli, DereceKademeMetni(t.YEmekliDerece, t.YEmekliKademe));
    }
    if (tur == QLatin1String("H") || tur == QLatin1String("K")) {
      tarih(bKidemTarih, t.TarKidem);
      b.yaz(r, bEskiKidem, ana ? QString::number(MGenel::NullToCurrency(c.value(5)).toLongBankers())
                               : yukaridan(bYeniKidem));
      b.yaz(r, bYeniKidem, QString::number(t.YKidemYili));
    }
  };
  satir(p->Set[0], true);
  if (!p->Per_FarkliTerfiVar) return;
  // Set[1] gets no line of its own. Sets without a kind are skipped without a gap: with sets 2 and
  // 4 filled, the line of set 4 follows that of set 2 and takes its old values there.
  for (int n = 2; n <= kSonSatir; ++n)
    if (!p->Set[size_t(n)].Kod.trimmed().isEmpty()) satir(p->Set[size_t(n)], false);
}

std::unique_ptr<rpt::Report> TerfiListesi::raporOlustur(ListeIlerleme& ilerleme) {
  auto r = std::make_unique<ArTerfiListesi>(donem_, bilgi());
  r->setIlerleme(&ilerleme, bAdSoyad, bAdSoyad);
  return r;
}

// Blanks around the number are accepted, so " 3 " gives 3, while an empty box, "0", "-1" and "2,5"
// give std::nullopt.
std::optional<int> NushaSayisi(const QString& kutu) {
  bool tamam = false;
  const int n = kutu.trimmed().toInt(&tamam);
  if (!tamam || n < 1) return std::nullopt;
  return n;
}

// secim_ is built on kurumlar_, so kurumlar_ must stay declared before it in the class.
KrmTerfiListesi::KrmTerfiListesi() : secim_(kurumlar_, kSec) {
  kurumlar_.setMaxCols(kSec);
  kurumlar_.setTexts(0, 1, {QStringLiteral("No"), QStringLiteral("Kurum Adı"), QStringLiteral("Seç")});
}

int KrmTerfiListesi::NushaSayisiOku(const mvx::db::Database& sabitDb) {
  // The count tells a list that was never stored, which starts with 3 copies, from one whose
  // stored number is to be read.
  const QVariant var =
      sabitDb.lookup(QStringLiteral("SELECT COUNT(*) FROM ListeBilgileri WHERE ListeAdi = ?"), {kListeAdi});
  if (var.toInt() == 0) return 3;
  return mvx::liste::ListeBilgisi::nushaSayisiOku(sabitDb, kListeAdi);
}

void KrmTerfiListesi::KurumYukle(const mvx::db::Database& sabitDb) { mvx::liste::KurumlariYukle(sabitDb, secim_); }

KrmTerfiListesi::Sonuc KrmTerfiListesi::Yazdir(const Donem& secili, int nusha, ListeIlerleme& ilerleme,
                                               const KurumDongusu::DonemKurucu& kurucu) {
  Sonuc sonuc;
  auto toplu = std::make_unique<ArDigerListelerBos>(QStringLiteral("TERFİ ALAN PERSONELLER LİSTESİ"));
  const QList<KurumDongusu::Kurum> kurumlar = mvx::liste::KurumSecimKurali(secim_).isaretliKurumlar();
  const KurumDongusu::Sonuc dongu = KurumDongusu(kurucu).calistir(
      secili, kurumlar,
      [&](const Donem& donem) {
        TerfiListesi liste(donem);
        liste.personelYukle();
        // BilgiHazirla writes the lines in grid order, so the sort must come before it.
        liste.secim().sirala(TerfiListesi::kSoyadAd);
        liste.BilgiHazirla(ilerleme);
        const QString kurum = QStringLiteral("%1 - %2").arg(donem.KurumNo).arg(donem.KurumAdi);
        for (const QString& h : liste.hatalar()) sonuc.notlar << kurum + QStringLiteral(": ") + h;
        if (liste.bilgi().maxRows() == 0) {
          sonuc.notlar << kurum + QStringLiteral(": bu ay terfi alan personel yok.");
          return;
        }
        ArTerfiListesi rapor(donem, liste.bilgi());
        // The report must run first, since its finished pages are what is copied into the
        // collecting document.
        rapor.run();
        mvx::liste::nushalariEkle(rapor.document(), toplu->document(), nusha);
      },
      ilerleme);
  sonuc.iptalEdildi = dongu.iptalEdildi;
  for (int no : dongu.atlanan) {
    QString ad, neden = QStringLiteral("bordro dosyası bulunamadı");
    for (const auto& k : kurumlar)
      if (k.no == no) ad = k.ad;
    const QString onek = QString::number(no) + QStringLiteral(": ");
    // The loop's errors are matched by their "<number>: " beginning. The colon keeps institution 1
    // from taking the text of institution 12; without a match the missing payroll file stays as
    // the reason.
    for (const QString& h : dongu.hatalar)
      if (h.startsWith(onek)) neden = h.mid(onek.size());
    sonuc.notlar << QStringLiteral("%1 - %2: %3").arg(no).arg(ad, neden);
  }
  // Pages made before a stop are still handed over; with no page at all the report stays nullptr.
  if (toplu->document().count() > 0) {
    toplu->document().commit();
    sonuc.rapor = std::move(toplu);
  }
  return sonuc;
}

}  // namespace Terfi
