#include "common/ListeIlerleme.h"

namespace mvx::liste {

QString ListeIlerleme::metin(int toplam, int sira, const QString& no, const QString& ad) {
  return QStringLiteral("%1/%2 (%3-%4)").arg(toplam).arg(sira).arg(no, ad);
}

void KayitliIlerleme::kisi(const QString& metin, double oran) {
  kisiMetni = metin;
  kisiOrani = oran;
}

void KayitliIlerleme::kurum(const QString& metin, double oran) {
  kurumMetni = metin;
  kurumOrani = oran;
  if (!metin.isEmpty()) kurumMetinleri.append(metin);
}

}  // namespace mvx::liste
