#include "extralessons/EkDersAyHesabi.h"

#include "extralessons/EkDersGirisi.h"
#include "extralessons/EkDersTanimlari.h"
#include "extralessons/KurumVeritabani.h"

namespace Module_EkDers {

int AcilistakiSonucAyi(const Donem& donem, bool gecenYilVar) {
  if (!AyriHesaplanir(donem)) return donem.Ay;
  if (donem.Ay == 7) return kHaziranKismi;
  return gecenYilVar ? kAralikKismi : donem.Ay;
}

std::vector<HesapKisisi> HesapKisileri(const std::vector<PersonelSatiri>& satirlar, std::set<int>& turler) {
  std::vector<HesapKisisi> l;
  l.reserve(satirlar.size());
  for (const PersonelSatiri& p : satirlar) {
    l.push_back({p.kisi(), p.AdSoyad, p.Saatler});
    turler.insert(p.PersonelTuru);
  }
  return l;
}

AyHesabi AyinTumunuHesapla(const Donem& donem, const QString& programYolu) {
  AyHesabi a;
  const GecenYilVeritabani gecenYil(donem);
  a.SonucAyi = AcilistakiSonucAyi(donem, gecenYil.db() != nullptr);
  const EkDersDonemBilgisi kurulum = EkDersAyiniYukle(donem, a.SonucAyi, gecenYil.db());
  const SgkDonemi sgk =
      SgkDoneminiBelirle(donem.yil(), donem.Ay, kurulum.Ay, kurulum.SSK15_14Aktif, kurulum.HesaplamaAyriAyri == 1);
  const std::vector<PersonelSatiri> satirlar =
      PersonelleriListele(donem, kurulum, sgk, PersonelFiltresi{}, ListeTuru::Giris);
  a.Listelenen = int(satirlar.size());
  if (satirlar.empty()) return a;
  HazirlikIstegi istek;
  istek.SonucAyi = a.SonucAyi;
  istek.GecenYilDb = gecenYil.db();
  const std::vector<HesapKisisi> kisiler = HesapKisileri(satirlar, istek.PersonelTurleri);
  istek.EksikGunNedeni = EksikGunNedenleri().value(EksikGunNedeniOku(programYolu)).left(2);
  const EkDersHesapHazirligi h = EkDersHesabinaHazirla(donem, istek);
  a.Sonuc = TumunuHesapla(donem, h, kisiler);
  return a;
}

EkDersBordroSecimi AcilistakiBordroSecimi(const Donem& donem, const QString& listeAdi, int* ayTurSayisi) {
  const GecenYilVeritabani gecenYil(donem);
  EkDersDonemBilgisi kurulum = EkDersAyiniYukle(donem, donem.Ay);
  if (ayTurSayisi) *ayTurSayisi = int(kurulum.Turler.size());
  const int sonucAyi = AcilistakiSonucAyi(donem, gecenYil.db() != nullptr);
  if (sonucAyi != donem.Ay) kurulum = EkDersAyiniYukle(donem, sonucAyi, gecenYil.db());
  EkDersBordroSecimi s = BordroSecimiHazirla(donem, kurulum, listeAdi);
  if (kurulum.Ay > 0) s.Kisiler = BordroKisileri(donem.BordroDb, donem.Ay, kurulum.Ay, BordroTurleri(true, true, true, true));
  s.BransCiksin = true;
  s.ListeTarihi = QDate::currentDate();
  return s;
}

}  // namespace Module_EkDers
