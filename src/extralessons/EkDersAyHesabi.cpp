/*
 * Picks the result month to open on, then either calculates everyone listed for it or builds a
 * payroll selection from hours already stored. For the calculation, AyinHesabinaHazirla loads the
 * setup, lists the persons and prepares what they share, and AyinTumunuHesapla runs those same
 * rows. Both entry points open last year's database first, because its presence decides the result
 * month.
 */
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

AyHazirligi AyinHesabinaHazirla(const Donem& donem, const QString& programYolu, int sonucAyi,
                                const mvx::db::Database* gecenYilDb, bool saatlerle) {
  AyHazirligi a;
  const EkDersDonemBilgisi kurulum = EkDersAyiniYukle(donem, sonucAyi, gecenYilDb);
  const SgkDonemi sgk =
      SgkDoneminiBelirle(donem.yil(), donem.Ay, kurulum.Ay, kurulum.SSK15_14Aktif, kurulum.HesaplamaAyriAyri == 1);
  a.Satirlar = PersonelleriListele(donem, kurulum, sgk, PersonelFiltresi{}, ListeTuru::Giris, saatlerle);
  // Hazirlik stays empty here, which is how AyinTumunuHesapla knows there is nothing to run.
  if (a.Satirlar.empty()) return a;
  HazirlikIstegi istek;
  istek.SonucAyi = sonucAyi;
  istek.GecenYilDb = gecenYilDb;
  for (const PersonelSatiri& p : a.Satirlar) istek.PersonelTurleri.insert(p.PersonelTuru);
  istek.EksikGunNedeni = EksikGunNedenleri().value(EksikGunNedeniOku(programYolu)).left(2);
  a.Hazirlik = EkDersHesabinaHazirla(donem, istek);
  return a;
}

AyHesabi AyinTumunuHesapla(const Donem& donem, const QString& programYolu) {
  AyHesabi a;
  const GecenYilVeritabani gecenYil(donem);
  a.SonucAyi = AcilistakiSonucAyi(donem, gecenYil.db() != nullptr);
  const AyHazirligi hazirlik = AyinHesabinaHazirla(donem, programYolu, a.SonucAyi, gecenYil.db());
  a.Listelenen = int(hazirlik.Satirlar.size());
  if (!hazirlik.Hazirlik) return a;
  // Only satisfies HesapKisileri; the preparation already gathered the kinds from the same rows.
  std::set<int> turler;
  a.Sonuc = TumunuHesapla(donem, *hazirlik.Hazirlik, HesapKisileri(hazirlik.Satirlar, turler));
  return a;
}

EkDersBordroSecimi AcilistakiBordroSecimi(const Donem& donem, const QString& listeAdi, int* ayTurSayisi) {
  const GecenYilVeritabani gecenYil(donem);
  EkDersDonemBilgisi kurulum = EkDersAyiniYukle(donem, donem.Ay);
  // Counted before kurulum may be replaced by the split part's setup below.
  if (ayTurSayisi) *ayTurSayisi = int(kurulum.Turler.size());
  const int sonucAyi = AcilistakiSonucAyi(donem, gecenYil.db() != nullptr);
  if (sonucAyi != donem.Ay) kurulum = EkDersAyiniYukle(donem, sonucAyi, gecenYil.db());
  EkDersBordroSecimi s = BordroSecimiHazirla(donem, kurulum, listeAdi);
  // Persons come from the working month's rows, their hours from the result month's: in January
  // opened on the December part, 1 and 99. All four flags give kinds 0-3, 5-7, 9, 10 and 12, so a
  // person of kind 4, 8 or 11 is not listed.
  if (kurulum.Ay > 0) s.Kisiler = BordroKisileri(donem.BordroDb, donem.Ay, kurulum.Ay, BordroTurleri(true, true, true, true));
  s.BransCiksin = true;
  s.ListeTarihi = QDate::currentDate();
  return s;
}

}  // namespace Module_EkDers
