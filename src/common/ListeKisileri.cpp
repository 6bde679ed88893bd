#include "common/ListeKisileri.h"

#include <QMultiHash>

namespace Numaralama {

using Cakisma::Kisi;

namespace {

bool listedeTcYok(const Kisi& k) { return k.tcKimlikNo.trimmed().isEmpty(); }

}  // namespace

ListeYuklemesi ListeYuklemesi::ayin(const mvx::db::Database& bordroDb, int ay) {
  ListeYuklemesi y;
  y.db_ = bordroDb;
  y.ay_ = ay;
  y.yukleme_ = AyYukle(bordroDb, ay);
  y.sira_.reserve(y.yukleme_.kisiler.size());
  for (qsizetype i = 0; i < y.yukleme_.kisiler.size(); ++i) y.sira_.insert(y.yukleme_.kisiler.at(i).siraNo, i);
  return y;
}

ListeYuklemesi ListeYuklemesi::kimlikle(const mvx::db::Database& bordroDb, int ay, QList<Kisi> kisiler) {
  ListeYuklemesi y;
  y.db_ = bordroDb;
  y.ay_ = ay;
  for (Kisi& k : kisiler) k.ay = ay;
  y.yukleme_ = Kimlikle(std::move(kisiler));
  for (qsizetype i = 0; i < y.yukleme_.kisiler.size(); ++i) y.sira_.insert(y.yukleme_.kisiler.at(i).siraNo, i);
  return y;
}

ListeYuklemesi ListeYuklemesi::yuklemeyle(const mvx::db::Database& bordroDb, int ay, qint64 kusak,
                                          QList<Kisi> kisiler) {
  ListeYuklemesi y = kimlikle(bordroDb, ay, std::move(kisiler));
  if (kusak >= 0) y.yukleme_.kusak = kusak;
  return y;
}

const Kisi* ListeYuklemesi::kisi(qint32 no) const {
  const auto it = sira_.constFind(no);
  return it == sira_.cend() ? nullptr : &yukleme_.kisiler.at(*it);
}

QHash<qint32, qint32> ListeYuklemesi::oncekiNumaralar(const ListeYuklemesi& onceki) const {
  QHash<qint32, qint32> sonuc;
  if (!onceki.yuklendi() || !yuklendi() || onceki.ay_ != ay_) return sonuc;
  // Nothing moved between the two loads: a number is the same person's.
  const bool ayni = onceki.yukleme_.kusak >= 0 && onceki.yukleme_.kusak == yukleme_.kusak &&
                    onceki.db_.filePath() == db_.filePath();
  QHash<QString, qint32> tcler;
  QMultiHash<QString, qint32> adlar;  // persons without an identity number whose name is theirs alone
  if (!ayni) {
    for (const Kisi& k : onceki.yukleme_.kisiler) {
      if (!listedeTcYok(k))
        tcler.insert(k.tcKimlikNo.trimmed(), k.siraNo);
      else if (k.adTek)
        adlar.insert(Cakisma::AdAnahtari(k.adSoyad()), k.siraNo);
    }
  }
  for (const Kisi& k : yukleme_.kisiler) {
    if (ayni) {
      if (onceki.kisi(k.siraNo)) sonuc.insert(k.siraNo, k.siraNo);
      continue;
    }
    if (!listedeTcYok(k)) {
      if (const auto it = tcler.constFind(k.tcKimlikNo.trimmed()); it != tcler.cend()) sonuc.insert(k.siraNo, *it);
      continue;
    }
    // A name proves who he is only where no other person without an identity number bears it.
    if (!k.adTek) continue;
    std::optional<qint32> bulunan;
    int sayi = 0;
    for (auto it = adlar.constFind(Cakisma::AdAnahtari(k.adSoyad())); it != adlar.cend() && it.key() == Cakisma::AdAnahtari(k.adSoyad()); ++it)
      if (const Kisi* o = onceki.kisi(*it); o && Cakisma::AyniAd(o->adSoyad(), k.adSoyad())) {
        bulunan = *it;
        ++sayi;
      }
    if (sayi == 1) sonuc.insert(k.siraNo, *bulunan);
  }
  return sonuc;
}

QString ListeRetSonucu(bool yenidenYuklendi) {
  const QString ne = QStringLiteral(
      "Liste hazırlanmadı: tutarlar başka bir personelin adına, hesabına ya da e-postasına gitmesin diye hiçbir "
      "liste, banka dosyası, belge ya da e-posta oluşturulmadı.");
  return ne + (yenidenYuklendi ? QStringLiteral(" Personel listesi yeniden ekrana getirildi: lütfen işaretleri gözden "
                                                "geçirip işlemi yeniden başlatınız.")
                               : QStringLiteral(" Lütfen personel listesini yeniden ekrana getiriniz (ekranı kapatıp "
                                                "yeniden açınız), işaretleri gözden geçirip işlemi yeniden başlatınız."));
}

void ListeEylemi::calistir(const ListeYuklemesi& yuklenen, const QList<qint32>& numaralar, const QString& rutin,
                           const std::function<void(const ListeEylemi&)>& is) {
  if (!yuklenen.yuklendi()) throw NumaraKaydi({}, rutin, ListeRetSonucu());
  // The listed persons against the month as it stands, read once (no query per person).
  const auto denetle = [&] {
    const Yukleme simdiki = AyYukle(yuklenen.db(), yuklenen.ay());
    const Secilenler s = ListeDenetle(yuklenen.db(), yuklenen.yukleme(), numaralar, simdiki, yuklenen.ay(), rutin);
    // A person elsewhere now, or whose number another holds, refuses the act. One only gone from
    // the month, his number nobody's, while nothing moved numbers since the load, can be taken for
    // nobody: the list names him as it names any listed person without a row of the month.
    const bool kaydi = simdiki.kusak != yuklenen.yukleme().kusak;
    QList<Kayan> kayanlar;
    for (const Kayan& k : s.gecilenler)
      if (kaydi || k.simdikiNo || !k.numaradaki.isEmpty() || k.adiTekDegil) kayanlar << k;
    if (!kayanlar.isEmpty()) throw NumaraKaydi(std::move(kayanlar), rutin, ListeRetSonucu());
    return simdiki.kusak;
  };
  const qint64 kusak = denetle();
  const ListeEylemi eylem(yuklenen, numaralar);
  is(eylem);
  // Numbers moved while the act read: what it read stands only while its persons still hold them.
  if (Kusak(yuklenen.db()) != kusak) denetle();
}

}  // namespace Numaralama
