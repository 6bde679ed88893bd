/*
 * Computes where the sections, their title bars and splitters stand, from the heights and width in
 * the store. Yerlestir caches the title bar tops, and baslik, alan and ayirici build their
 * rectangles from these on each call. After a height changes in the store the sections must be
 * stacked again, as SizeControls does.
 */
#include "designer/TuvalYerlesimi.h"

#include <algorithm>
#include <cmath>

#include "designer/DizaynDeposu.h"

namespace Dizayn {

TuvalYerlesimi::TuvalYerlesimi(DizaynDeposu& depo) : depo_(depo) { Yerlestir(); }

void TuvalYerlesimi::Yerlestir() {
  baslikUst_[0] = 0;  // section 0 keeps its place
  // Each top depends on the splitter above, so the loop must run upwards. A first section 1000
  // high has its area at 216 and its splitter at 1216, and the next title bar starts at 1396.
  for (int i = 1; i < kBolumSayisi; ++i) baslikUst_[size_t(i)] = ayirici(i - 1).bottom() + 1;
  tabanGenisligi_ = genislik() + kTutamakGenisligi;
  tutamakSol_ = genislik() + 100;
}

QRect TuvalYerlesimi::baslik(int bolum) const { return QRect(kSol, baslikUst_[size_t(bolum)], genislik(), kBaslikYuksekligi); }

QRect TuvalYerlesimi::alan(int bolum) const {
  const int ust = bolum == 0 ? kIlkAlanUst : baslikUst_[size_t(bolum)] + kBaslikYuksekligi;
  return QRect(kSol, ust, genislik(), depo_.bolumler.yukseklik[size_t(bolum)]);
}

QRect TuvalYerlesimi::ayirici(int bolum) const {
  const QRect a = alan(bolum);
  return QRect(45, a.top() + a.height(), genislik() + kSol, kAyiriciYuksekligi);
}

int TuvalYerlesimi::genislik() const { return int(std::lround(depo_.bolumler.genislik)); }

int TuvalYerlesimi::tabanGenisligi() const { return tabanGenisligi_; }

int TuvalYerlesimi::tutamakSol() const { return tutamakSol_; }

int TuvalYerlesimi::yatayKaydirmaAraligi() const { return std::min(tabanGenisligi_, kEnBuyukKaydirma); }

void TuvalYerlesimi::SizeControls(int y, int bolum) {
  auto& h = depo_.bolumler.yukseklik;
  // Rounded down to 15: with the area at 216, y 1237 leaves 1021 and gives 1020.
  const int yeni = std::max(0, y - alan(bolum).top()) / 15 * 15;
  h[size_t(bolum)] = yeni;
  // The detail must take the new height before the copies below, or they would undo the drag of a
  // mirroring section.
  if ((bolum == NakliYekun && depo_.blnYansitmaNakliYekun) || (bolum == SayfaSonu && depo_.blnYansitmaSayfaSonu))
    h[Detay] = yeni;
  // A mirroring section is as high as the detail.
  if (depo_.blnYansitmaNakliYekun) h[NakliYekun] = h[Detay];
  if (depo_.blnYansitmaSayfaSonu) h[SayfaSonu] = h[Detay];
  Yerlestir();
}

void TuvalYerlesimi::SizeControlsVertical(int x) {
  depo_.bolumler.genislik = x;
  tabanGenisligi_ = x + 350;
  tutamakSol_ = x + 100;
  baslikUst_[0] = 0;
  for (int i = 1; i < kBolumSayisi; ++i) baslikUst_[size_t(i)] = ayirici(i - 1).bottom() + 1;
}

int TuvalYerlesimi::AyiriciSurukle(int bolum, int y) const {
  int enAlt = 0;
  for (const auto& [no, e] : depo_.colSahalar)
    if (!e.bytSilindi && e.bytSection == bolum) enAlt = std::max(enAlt, e.lngTop + e.lngHeight);
  // A section cannot be made shorter than what it holds.
  return std::max(y, alan(bolum).top() + enAlt);
}

int TuvalYerlesimi::GenislikSurukle(int x) const {
  // All sections count, since they share one width.
  int enSag = 0;
  for (const auto& [no, e] : depo_.colSahalar)
    if (!e.bytSilindi) enSag = std::max(enSag, e.lngLeft + e.lngWidth);
  return std::max(x, enSag);
}

int TuvalYerlesimi::dikeyKaydirmaAraligi(int gorunur) const {
  const int toplam = ayirici(kBolumSayisi - 1).bottom() + 1;
  const int fazla = std::max(0, toplam - gorunur);
  // Rounds up, so a last partial step is reachable: 500 twips of excess need 3 steps.
  return (fazla + kKaydirmaAdimi - 1) / kKaydirmaAdimi;
}

}  // namespace Dizayn
