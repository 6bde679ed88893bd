/*
 * Finds what changed in pay between a month and the one before it, first by institution, then by
 * person. KurumlariTara and MaliyeListesiHazirla each hand KurumDongusu a callback that looks up
 * the earlier month through OncekiAy and fills a result captured by reference. The scan compares
 * sums made in SQL; the change list takes its persons from KurumPersonelleri, works out their
 * differences and appends them to the grid.
 */
#include "runs/KarsilastirmaTaramasi.h"

#include <QHash>
#include <exception>

#include "common/Hata.h"
#include "common/Metinler.h"
#include "common/Okuyucular.h"

namespace MaasKarsilastirma {

using mvx::liste::KurumDongusu;
using mvx::liste::ListeIlerleme;

// A filled result means stop: month 13 gets the text, months 1 to 12 get std::nullopt.
std::optional<QString> KarsilastirmaEngeli(int ay) {
  if (ay < 1 || ay > 12)
    return QStringLiteral("Fark dönemleri bir önceki ay ile karşılaştırılamaz.\n"
                          "Lütfen OCAK ile ARALIK arasındaki aylardan birini seçiniz.");
  return std::nullopt;
}

NetToplam KurumNetToplami(const mvx::db::Database& bordroDb, int ay) {
  // With no matching rows the aggregate still returns one row, its null sums read as 0. A row with
  // Per_Net 0 and Per_Eczane_Kes 50 is left out here, while KisiNetTutari returns 50 for it.
  mvx::db::Cursor c = bordroDb.query(
      QStringLiteral("SELECT SUM(Per_Net), SUM(Per_Eczane_Kes), COUNT(*) FROM Personel_Aylik_Hesap "
                     "WHERE Per_Ay = ? AND Per_Net <> 0"),
      {ay});
  NetToplam t;
  if (c.next()) {
    t.net = MGenel::NullToCurrency(c.value(0)) + MGenel::NullToCurrency(c.value(1));
    t.kisiSayisi = int(MGenel::NullToCurrency(c.value(2)).wholePart());
  }
  return t;
}

Para KisiNetTutari(const mvx::db::Database& bordroDb, qint32 kisiNo, int ay) {
  mvx::db::Cursor c = bordroDb.query(
      QStringLiteral("SELECT Per_Net, Per_Eczane_Kes FROM Personel_Aylik_Hesap WHERE Per_Sira_No = ? AND Per_Ay = ?"),
      {kisiNo, ay});
  if (!c.next()) return {};
  return MGenel::NullToCurrency(c.value(0)) + MGenel::NullToCurrency(c.value(1));
}

bool KurumListelenir(const NetToplam& onceki, const NetToplam& simdiki) {
  if (onceki.net.isZero() && simdiki.net.isZero() && onceki.kisiSayisi == 0 && simdiki.kisiSayisi == 0) return false;
  // Either figure can change alone: 3 persons at 90 in all against 4 persons at 90 is listed for
  // the count.
  return onceki.net != simdiki.net || onceki.kisiSayisi != simdiki.kisiSayisi;
}

TaramaSonucu KurumlariTara(const Donem& secili, const QList<KurumDongusu::Kurum>& kurumlar, int ay, ListeIlerleme& ilerleme,
                           const KurumDongusu::DonemKurucu& kurucu) {
  TaramaSonucu sonuc;
  KurumDongusu dongu(kurucu);
  const KurumDongusu::Sonuc d = dongu.calistir(secili, kurumlar, [&](const Donem& donem) {
    const OncekiAy oncekiAy = OncekiAy::bul(donem, ay);
    if (!oncekiAy.var()) {
      // January without the December of the year before: nothing to compare with, said.
      sonuc.oncesiYok << OncekiYilYokMetni(donem);
      return;
    }
    const NetToplam onceki = KurumNetToplami(oncekiAy.db(), oncekiAy.ay());
    const NetToplam simdiki = KurumNetToplami(donem.BordroDb, ay);
    if (KurumListelenir(onceki, simdiki))
      sonuc.kurumlar.append({donem.KurumNo, donem.KurumAdi, simdiki.kisiSayisi - onceki.kisiSayisi});
  }, ilerleme);
  sonuc.hatalar = d.hatalar;
  sonuc.iptalEdildi = d.iptalEdildi;
  return sonuc;
}

QList<KisiSatiri> KurumPersonelleri(const Donem& donem, int ay) {
  return KurumPersonelleri(donem, ay, OncekiAy::bul(donem, ay));
}

QList<KisiSatiri> KurumPersonelleri(const Donem& donem, int ay, const OncekiAy& oncekiAy) {
  // The net figures of both months, one query each.
  auto netler = [&](const mvx::db::Database& db, int hangiAy) {
    QHash<qint32, Para> n;
    // With no earlier figures, each named person whose net is not 0 this month counts as changed.
    if (!db.isOpen()) return n;
    for (mvx::db::Cursor c = db.query(
             QStringLiteral("SELECT Per_Sira_No, Per_Net, Per_Eczane_Kes FROM Personel_Aylik_Hesap WHERE Per_Ay = ?"),
             {hangiAy});
         c.next();)
      n.insert(qint32(MGenel::NullToCurrency(c.value(0)).wholePart()),
               MGenel::NullToCurrency(c.value(1)) + MGenel::NullToCurrency(c.value(2)));
    return n;
  };
  const QHash<qint32, Para> onceki = netler(oncekiAy.db(), oncekiAy.ay());
  const QHash<qint32, Para> simdiki = netler(donem.BordroDb, ay);
  // Each person's number in the month before, found by who he is (in January the year-end has
  // numbered the persons anew and left the leavers out).
  const QHash<qint32, qint32> oncekiNo = oncekiAy.kisiNumaralari();
  QList<KisiSatiri> kisiler;
  // The persons come from this month's rows, so someone present only in the month before is not
  // listed, even where that leaving got the institution listed.
  for (mvx::db::Cursor c = donem.BordroDb.query(
           QStringLiteral("SELECT Per_Sira_No, Per_Ad, Per_Soyad FROM Personel_Genel WHERE Per_Ay = ? ORDER BY Per_Sira_No"),
           {ay});
       c.next();) {
    const qint32 no = qint32(MGenel::NullToCurrency(c.value(0)).wholePart());
    const QString ad =
        (MGenel::NullToTrimmedString(c.value(1)) + u' ' + MGenel::NullToTrimmedString(c.value(2))).trimmed();
    if (ad.isEmpty()) continue;
    const auto o = oncekiNo.constFind(no);
    // The earlier figure is looked up under the earlier number: for a person who is 7 now and was
    // 12 then, onceki[12] is compared with simdiki[7]. Using 7 for both could compare two
    // different persons. Someone with no earlier number is compared with 0.
    const Para oncekiNet = o == oncekiNo.cend() ? Para() : onceki.value(o.value());
    if (oncekiNet != simdiki.value(no)) kisiler.append({no, ad});
  }
  return kisiler;
}

DegisiklikListesi::DegisiklikListesi(mvx::grid::Sheet& vspBilgi) : tablo_(vspBilgi) {
  // Only widens: ekle writes 8 cells from column 1, and a grid that is already wider keeps its
  // columns.
  if (tablo_.maxCols() < kSayfa) tablo_.setMaxCols(kSayfa);
}

void DegisiklikListesi::temizle() { tablo_.setMaxRows(0); }

void DegisiklikListesi::ekle(const QString& kurumAdi, const QString& adSoyad, const QList<DegisiklikSatiri>& satirlar) {
  for (const DegisiklikSatiri& s : satirlar) {
    // The page follows from the grid row alone, so it runs on across persons and institutions.
    const int r = tablo_.appendRow();
    tablo_.setTexts(r, kKurum,
                    {kurumAdi, s.vergiNo, s.saymanlikNo, adSoyad, s.degisiklik, s.eski, s.yeni, QString::number(SayfaNo(r))});
  }
}

ListeSonucu MaliyeListesiHazirla(const Donem& secili, const QList<KurumDongusu::Kurum>& kurumlar, int ay, DegisiklikListesi& liste,
                                 ListeIlerleme& ilerleme, const KurumDongusu::DonemKurucu& kurucu) {
  ListeSonucu sonuc;
  liste.temizle();
  KurumDongusu dongu(kurucu);
  const KurumDongusu::Sonuc d = dongu.calistir(secili, kurumlar, [&](const Donem& donem) {
    const AyBilgisi ayBilgisi = AyBilgisiOku(donem, ay);
    const OncekiAy oncekiAy = OncekiAy::bul(donem, ay);
    if (!oncekiAy.var()) {
      sonuc.hatalar << OncekiYilYokMetni(donem);
      return;
    }
    const QList<KisiSatiri> kisiler = KurumPersonelleri(donem, ay, oncekiAy);
    const int toplam = int(kisiler.size());
    int sira = 0;
    ilerleme.kisi(QString(), 0);
    for (const KisiSatiri& kisi : kisiler) {
      // A stop leaves the rows already appended in the grid.
      if (ilerleme.iptalIstendi()) return;
      ++sira;
      // The second of 8 persons shows 0.25; with no persons the loop is not entered, so toplam is
      // never 0 here.
      ilerleme.kisi(ListeIlerleme::metin(toplam, sira, QString::number(kisi.no), kisi.ad), double(sira) / toplam);
      const Farklar f = KisiFarklariniBul(KisiKayitlariniOku(donem, kisi.no, ay, oncekiAy), ayBilgisi, ay, donem.yil(),
                                          Mod::Liste, DonemAramalari(donem, kisi.no, oncekiAy));
      liste.ekle(donem.KurumAdi, kisi.ad, f.listeSatirlari);
      for (const QString& h : f.hatalar)
        sonuc.hatalar << QStringLiteral("%1 - %2 (%3): %4").arg(donem.KurumNo).arg(donem.KurumAdi, kisi.ad, h);
    }
  }, ilerleme);
  // The callback has already added its own messages, so the loop's are put in front instead of
  // replacing them.
  sonuc.hatalar = d.hatalar + sonuc.hatalar;
  // The callback returns on a stop without a signal of its own, so the progress is asked again.
  sonuc.iptalEdildi = d.iptalEdildi || ilerleme.iptalIstendi();
  return sonuc;
}

}  // namespace MaasKarsilastirma
