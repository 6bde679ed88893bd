#include "shell/kayit/KullaniciHaklari.h"

#include <QHash>

#include "platform/text/Turkish.h"
#include "shell/kayit/Kullanicilar.h"

namespace KullaniciHaklari {

namespace {

using mvx::db::Database;

// Captions compare as the database compares them: Turkish, without regard to letter case.
QString anahtar(const QString& baslik) { return mvx::text::upperTr(baslik); }

}  // namespace

QList<IzgaraSatiri> HakIzgarasi(const Database& sabitDb, const QString& kullanici, QList<IzgaraSatiri> satirlar) {
  const QString ad = kullanici.trimmed();
  if (Kullanicilar::YoneticiMi(ad)) {
    for (IzgaraSatiri& s : satirlar) s.giris = s.yazma = true;
    return satirlar;
  }
  // Every row of the user at once; a caption keeps a right only when each of its rows gives it.
  QHash<QString, std::pair<bool, bool>> kayitli;
  for (auto c = sabitDb.query(QStringLiteral("SELECT KullaniciAdi, ProgramAdi, GirisHakki, YazmaHakki "
                                             "FROM ProgramHaklari WHERE KullaniciAdi = ?"),
                              {ad});
       c.next();) {
    // The query ignores letter case; another user whose name differs only in case is left out.
    if (c.value(0).toString().trimmed() != ad) continue;
    const QString k = anahtar(c.value(1).toString());
    const bool giris = c.value(2).toBool(), yazma = c.value(3).toBool();
    auto it = kayitli.find(k);
    if (it == kayitli.end()) {
      kayitli.insert(k, {giris, yazma});
    } else {
      it->first = it->first && giris;
      it->second = it->second && yazma;
    }
  }
  for (IzgaraSatiri& s : satirlar) {
    const auto it = kayitli.constFind(anahtar(s.baslik));
    if (it == kayitli.cend()) continue;
    s.giris = it->first;
    s.yazma = it->second;
  }
  return satirlar;
}

QList<QList<int>> AyniBaslikliSatirlar(const QList<IzgaraSatiri>& satirlar) {
  QHash<QString, QList<int>> yerler;
  for (int i = 0; i < satirlar.size(); ++i) yerler[anahtar(satirlar[i].baslik)].append(i);
  QList<QList<int>> esler(satirlar.size());
  for (const QList<int>& yer : std::as_const(yerler)) {
    if (yer.size() < 2) continue;
    for (int i : yer)
      for (int j : yer)
        if (i != j) esler[i].append(j);
  }
  return esler;
}

QList<Haklar::HakSatiri> KayitSatirlari(const QList<IzgaraSatiri>& satirlar) {
  QList<Haklar::HakSatiri> sonuc;
  sonuc.reserve(satirlar.size());
  for (const IzgaraSatiri& s : satirlar) sonuc.append({s.baslik, s.giris, s.yazma});
  return sonuc;
}

QStringList KullaniciAdlari(const Database& sabitDb) {
  QStringList adlar;
  for (auto c = sabitDb.query(QStringLiteral("SELECT kullanici_adi FROM Kullanici ORDER BY rowid")); c.next();)
    adlar.append(c.value(0).toString().trimmed());
  return adlar;
}

QString YeniKullaniciAdi(const QString& yazilan) {
  return yazilan.trimmed().left(Kullanicilar::kAdUzunlugu).trimmed();
}

bool KullaniciAdiKullanimda(const Database& sabitDb, const QString& yazilan) {
  const QString ad = YeniKullaniciAdi(yazilan);
  return !ad.isEmpty() &&
         sabitDb.lookup(QStringLiteral("SELECT 1 FROM Kullanici WHERE kullanici_adi = ?"), {ad}).isValid();
}

bool KullaniciVar(const Database& sabitDb, const QString& ad) {
  const QString aranan = ad.trimmed();
  for (auto c = sabitDb.query(QStringLiteral("SELECT kullanici_adi FROM Kullanici WHERE kullanici_adi = ?"), {aranan});
       c.next();)
    if (c.value(0).toString().trimmed() == aranan) return true;
  return false;
}

}  // namespace KullaniciHaklari
