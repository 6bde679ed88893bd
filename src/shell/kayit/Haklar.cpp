#include "shell/kayit/Haklar.h"

#include <QHash>
#include <exception>

#include "common/Dosyalar.h"
#include "common/Metinler.h"
#include "platform/db/UnitOfWork.h"
#include "platform/message/MessageService.h"
#include "shell/kayit/Kullanicilar.h"

namespace Haklar {

namespace {

using mvx::db::Database;

// The stored form of a caption: without the level prefix of the string table, trimmed, at most
// 50 characters.
QString kayitBasligi(const QString& metin) {
  QString s = metin.trimmed();
  if (s.startsWith(u'*')) s = s.mid(3).trimmed();
  return s.left(kBaslikUzunlugu).trimmed();
}

EkranHaklari tumHaklar() { return {true, true, {}}; }

}  // namespace

QString AgacBasligi(int agac) { return genelmodule::KaynakMetniAl((agac + 1) * 100).trimmed(); }

EkranHaklari MenuHaklari(const Database& sabitDb, const QString& kullanici, const QString& menuMetni) {
  const QString ad = kullanici.trimmed();
  if (Kullanicilar::YoneticiMi(ad)) return tumHaklar();
  EkranHaklari h;
  try {
    // The database compares names without regard to letter case; the rows of another user whose
    // name differs only in case are left out here.
    bool satirVar = false;
    bool giris = true, yazma = true;
    for (auto c = sabitDb.query(QStringLiteral("SELECT KullaniciAdi, GirisHakki, YazmaHakki FROM ProgramHaklari "
                                               "WHERE KullaniciAdi = ? AND ProgramAdi = ?"),
                                {ad, kayitBasligi(menuMetni)});
         c.next();) {
      if (c.value(0).toString().trimmed() != ad) continue;
      satirVar = true;
      giris = giris && c.value(1).toBool();
      yazma = yazma && c.value(2).toBool();
    }
    if (satirVar) {
      h.giris = giris;
      h.yazma = yazma;
    }
  } catch (const std::exception&) {
    return {};  // a failed lookup gives no right
  }
  return h;
}

EkranHaklari KomutHaklari(const Database& sabitDb, const QString& kullanici, int agac, const QString& menuMetni) {
  if (agac == kRaporAgaci) return MenuHaklari(sabitDb, kullanici, AgacBasligi(kRaporAgaci));
  return MenuHaklari(sabitDb, kullanici, menuMetni);
}

int KisayolAgaci(const QString& menuMetni) {
  const QString aranan = kayitBasligi(menuMetni);
  if (aranan.isEmpty()) return kRaporAgaci;
  for (int agac = 0; agac < kAgacSayisi; ++agac) {
    if (agac == kRaporAgaci) continue;
    const int ilk = (agac + 1) * 100;
    for (int no = ilk + 1; no < ilk + 100; ++no) {
      const QString metin = genelmodule::KaynakMetniAl(no);
      if (metin == QLatin1String("***")) break;
      if (kayitBasligi(metin) == aranan) return agac;
    }
  }
  return kRaporAgaci;
}

EkranHaklari KisayolHaklari(const Database& sabitDb, const QString& kullanici, const QString& menuMetni) {
  return KomutHaklari(sabitDb, kullanici, KisayolAgaci(menuMetni), menuMetni);
}

std::array<bool, kAgacSayisi> AgacHaklari(const Database& sabitDb, const QString& kullanici) {
  std::array<bool, kAgacSayisi> haklar{};
  for (int agac = 0; agac < kAgacSayisi; ++agac)
    haklar[agac] = MenuHaklari(sabitDb, kullanici, AgacBasligi(agac)).giris;
  return haklar;
}

bool HaklariKaydet(const Database& sabitDb, const QString& aktifKullanici, const QString& secilenKullanici,
                   const QList<HakSatiri>& satirlar) {
  if (!Kullanicilar::YoneticiMi(aktifKullanici)) {
    mvx::ui::MessageRequest istek;
    istek.text = QStringLiteral("Değişiklik yapma yetkiniz yok. Lütfen sistem yetkilisi ile görüşünüz");
    istek.title = Module_Ortak::ProgramAdi();
    istek.icon = mvx::ui::Icon::Warning;
    mvx::ui::showMessage(istek);
    return false;
  }
  const QString ad = secilenKullanici.trimmed();
  // One row per caption; a caption on several lines keeps a right only when every line gives it.
  QList<QString> sira;
  QHash<QString, std::pair<bool, bool>> haklar;
  for (const HakSatiri& s : satirlar) {
    const QString baslik = kayitBasligi(s.baslik);
    if (baslik.isEmpty()) continue;
    auto it = haklar.find(baslik);
    if (it == haklar.end()) {
      sira.append(baslik);
      haklar.insert(baslik, {s.giris, s.yazma});
    } else {
      it->first = it->first && s.giris;
      it->second = it->second && s.yazma;
    }
  }
  mvx::db::UnitOfWork is(sabitDb);
  sabitDb.execute(QStringLiteral("DELETE FROM ProgramHaklari WHERE TRIM(KullaniciAdi) = ? COLLATE BINARY"), {ad});
  for (const QString& baslik : sira) {
    const auto& [giris, yazma] = haklar.value(baslik);
    sabitDb.execute(QStringLiteral("INSERT INTO ProgramHaklari (KullaniciAdi, ProgramAdi, GirisHakki, YazmaHakki) "
                                   "VALUES (?, ?, ?, ?)"),
                    {ad, baslik, giris, yazma});
  }
  is.commit();
  return true;
}

}  // namespace Haklar
