#include "shell/kullanici/KullaniciHaklari.h"

#include "common/Dosyalar.h"
#include "shell/Araclar.h"

namespace KullaniciHaklari {

namespace {

const QString kSon = QStringLiteral("***");

// The stored form of a menu text: the level prefix dropped, trimmed, at most 50 characters.
QString baslikOf(const QString& metin) {
  QString s = metin.trimmed();
  if (s.startsWith(u'*')) s = s.mid(3).trimmed();
  return s.left(Haklar::kBaslikUzunlugu).trimmed();
}

}  // namespace

QList<IzgaraSatiri> MenuSatirlari() {
  // Built once: the string table is compiled in and never changes while the program runs.
  static const QList<IzgaraSatiri> satirlar = [] {
    QList<IzgaraSatiri> s;
    for (int agac = 0; agac < Haklar::kAgacSayisi; ++agac) {
      const int ilk = (agac + 1) * 100;
      s.append({baslikOf(genelmodule::KaynakMetniAl(ilk)), true});
      for (int no = ilk + 1; no < ilk + 100; ++no) {
        const QString metin = genelmodule::KaynakMetniAl(no);
        if (metin == kSon || metin.trimmed().isEmpty()) break;
        s.append({baslikOf(metin), false});
      }
    }
    // The tools of the main windows' "Özel İşlemler" menus.
    s.append({QString::fromUtf8(Araclar::kAracGrubu), true});
    for (const QString& arac : Araclar::AracBasliklari()) s.append({arac, false});
    return s;
  }();
  return satirlar;
}

QList<IzgaraSatiri> HakIzgarasi(const mvx::db::Database& sabitDb, const QString& kullanici) {
  return HakIzgarasi(sabitDb, kullanici, MenuSatirlari());
}

}  // namespace KullaniciHaklari
