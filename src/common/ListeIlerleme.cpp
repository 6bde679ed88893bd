/*
 * Formats the progress text and keeps the latest state of each bar, where a share call resets the
 * count to -1 and a count call resets the share to 0, so the last call decides the bar's mode.
 */
#include "common/ListeIlerleme.h"

namespace mvx::liste {

QString ListeIlerleme::metin(int toplam, int sira, const QString& no, const QString& ad) {
  // Number and name go in together, so a "%4" inside the number is not taken for a placeholder.
  return QStringLiteral("%1/%2 (%3-%4)").arg(toplam).arg(sira).arg(no, ad);
}

void KayitliIlerleme::bekleme(const QString& metin) { beklemeMetni = metin; }

void KayitliIlerleme::kisi(const QString& metin, double oran) {
  kisiMetni = metin;
  kisiOrani = oran;
  kisiSayisi = -1;
}

void KayitliIlerleme::kurum(const QString& metin, double oran) {
  kurumMetni = metin;
  kurumOrani = oran;
  kurumSayisi = -1;
  // Clearing the bar leaves no entry in the history.
  if (!metin.isEmpty()) kurumMetinleri.append(metin);
}

void KayitliIlerleme::secim(const QString& metin, double oran) {
  secimMetni = metin;
  secimOrani = oran;
  secimSayisi = -1;
}

void KayitliIlerleme::sayim(Cubuk cubuk, const QString& metin, int sayi) {
  switch (cubuk) {
    case Cubuk::Kurum: kurumMetni = metin, kurumOrani = 0, kurumSayisi = sayi; break;
    case Cubuk::Secim: secimMetni = metin, secimOrani = 0, secimSayisi = sayi; break;
    case Cubuk::Kisi: kisiMetni = metin, kisiOrani = 0, kisiSayisi = sayi; break;
  }
}

}  // namespace mvx::liste
