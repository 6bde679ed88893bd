#include "shell/EkranKaydi.h"

#include <QHash>
#include <algorithm>

#include "common/Program.h"

namespace Ekranlar {

namespace {
struct EkranKayitlari {
  QHash<QString, EkranUretici> ureticiler;
  QHash<QString, QString> donemdenBagimsiz;  // form name -> why it does not follow the period
  Secimler::PersonelSecici personelSecici;
};
EkranKayitlari& kayit() { return program().nesne<EkranKayitlari>(); }
QHash<QString, EkranUretici>& kayitlar() { return kayit().ureticiler; }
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

void KayitlariTemizle() { kayit() = EkranKayitlari(); }

void DonemdenBagimsiz(const QString& formAdi, const QString& neden) {
  if (neden.trimmed().isEmpty())
    kayit().donemdenBagimsiz.remove(formAdi);
  else
    kayit().donemdenBagimsiz.insert(formAdi, neden.trimmed());
}

QString DonemdenBagimsizNedeni(const QString& formAdi) { return kayit().donemdenBagimsiz.value(formAdi); }

QStringList DonemdenBagimsizAdlar() {
  QStringList adlar = kayit().donemdenBagimsiz.keys();
  std::sort(adlar.begin(), adlar.end());
  return adlar;
}

}  // namespace Ekranlar

namespace Secimler {

void PersonelSeciciKaydet(PersonelSecici secici) { Ekranlar::kayit().personelSecici = std::move(secici); }

bool PersonelSeciciVar() { return bool(Ekranlar::kayit().personelSecici); }

std::optional<long> PersonelSec(const PersonelSecimIstegi& istek, QWidget* sahip) {
  const auto& secici = Ekranlar::kayit().personelSecici;
  if (!secici) return std::nullopt;
  return secici(istek, sahip);
}

}  // namespace Secimler
