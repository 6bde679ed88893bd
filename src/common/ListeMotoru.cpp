#include "common/ListeMotoru.h"

#include "common/Durum.h"
#include "common/Hata.h"

namespace mvx::liste {

ListeMotoru::ListeMotoru(const QString& listeAdi, int isaretSutunu)
    : listeAdi_(listeAdi), secim_(personel_, isaretSutunu) {}

ListeMotoru::~ListeMotoru() = default;

std::unique_ptr<rpt::Report> ListeMotoru::hazirla(ListeIlerleme& ilerleme) {
  if (const QString ret = denetle(); !ret.isEmpty()) throw IsHatasi(ret);
  onaylar_ = ListeBilgisi::onaylariYukle(durum().SabitDb, durum().BordroDb, listeAdi_, durum().AktifAy);
  isaretliSayisi_ = secim_.isaretliSayisi();
  ilerleme.kisi(QString(), 0);
  satirlariHazirla(ilerleme);
  if (ilerleme.iptalIstendi() || !raporGerekli()) return nullptr;
  return raporOlustur(ilerleme);
}

std::unique_ptr<rpt::Report> ListeMotoru::calistir(ListeIlerleme& ilerleme) {
  std::unique_ptr<rpt::Report> rapor = hazirla(ilerleme);
  if (rapor) rapor->run();
  ilerleme.kisi(QString(), 0);
  return rapor;
}

}  // namespace mvx::liste
