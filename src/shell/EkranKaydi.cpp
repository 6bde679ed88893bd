#include "shell/EkranKaydi.h"

#include <QHash>
#include <algorithm>

namespace Ekranlar {

namespace {
QHash<QString, EkranUretici>& kayitlar() {
  static QHash<QString, EkranUretici> k;
  return k;
}
}  // namespace

void Kaydet(const QString& formAdi, EkranUretici uretici) {
  if (uretici)
    kayitlar().insert(formAdi, std::move(uretici));
  else
    kayitlar().remove(formAdi);
}

bool Kayitli(const QString& formAdi) { return kayitlar().contains(formAdi); }

QStringList KayitliAdlar() {
  QStringList adlar = kayitlar().keys();
  std::sort(adlar.begin(), adlar.end());
  return adlar;
}

QWidget* Uret(const EkranIstegi& istek) {
  const auto it = kayitlar().constFind(istek.formAdi);
  if (it == kayitlar().cend()) return nullptr;
  return (*it)(istek);
}

void KayitlariTemizle() { kayitlar().clear(); }

}  // namespace Ekranlar
