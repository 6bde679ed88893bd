#include "shell/anaform/Kisayollar.h"

#include "common/Dosyalar.h"
#include "common/ekran/DosyaIslemleri.h"
#include "common/durum/Durum.h"

namespace Kabuk {

namespace {
const QString kBolum = QStringLiteral("KISAYOL");

QString baslikAnahtari(const QString& kullanici, int i) {
  return kullanici.trimmed() + QStringLiteral("_Caption_") + QString::number(i);
}
QString etiketAnahtari(const QString& kullanici, int i) {
  return kullanici.trimmed() + QStringLiteral("_KEY_") + QString::number(i);
}
}  // namespace

QString KisayolDosyasi() { return durum().ProgramYolu + QStringLiteral("/BORDRO.INI"); }

Kisayollar KisayollariOku(const QString& dosya, const QString& kullanici) {
  Kisayollar k;
  bool hicAyarlanmamis = true;
  for (int i = 0; i < kKisayolSayisi; ++i) {
    k[size_t(i)].baslik = INFRA::IniAccess(QStringLiteral("GET"), dosya, kBolum, baslikAnahtari(kullanici, i)).trimmed();
    k[size_t(i)].etiket = INFRA::IniAccess(QStringLiteral("GET"), dosya, kBolum, etiketAnahtari(kullanici, i)).trimmed();
    if (!k[size_t(i)].etiket.isEmpty()) hicAyarlanmamis = false;
  }
  if (hicAyarlanmamis) k[0] = {QStringLiteral("Personel Bilgi Girişi"), QStringLiteral("1")};
  return k;
}

void KisayollariYaz(const QString& dosya, const QString& kullanici, const Kisayollar& kisayollar) {
  for (int i = 0; i < kKisayolSayisi; ++i) {
    const Kisayol& k = kisayollar[size_t(i)];
    INFRA::IniAccess(QStringLiteral("WRITE"), dosya, kBolum, baslikAnahtari(kullanici, i), k.baslik + u' ');
    INFRA::IniAccess(QStringLiteral("WRITE"), dosya, kBolum, etiketAnahtari(kullanici, i), k.etiket + u' ');
  }
}

}  // namespace Kabuk
