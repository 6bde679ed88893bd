#include "designer/TuvalGeometrisi.h"

#include <algorithm>
#include <cmath>

namespace Dizayn {

int SnapToGrid(double v, int adim) {
  const long long yakin = std::llround(std::nearbyint(v));  // halves to the even number
  const long long kalan = yakin % adim;                      // keeps the sign of v
  const long long taban = static_cast<long long>(std::trunc(v / adim)) * adim;
  return int(kalan <= adim / 2 ? taban : taban + adim);
}

QPoint TutamakMerkezi(Tutamak t, const Dikdortgen& c) {
  const int sol = c.sol, orta = c.sol + c.genislik / 2, sag = c.sol + c.genislik;
  const int ust = c.ust, ortaY = c.ust + c.yukseklik / 2, alt = c.ust + c.yukseklik;
  switch (t) {
    case Tutamak::SolUst: return {sol, ust};
    case Tutamak::Ust: return {orta, ust};
    case Tutamak::SagUst: return {sag, ust};
    case Tutamak::Sol: return {sol, ortaY};
    case Tutamak::Sag: return {sag, ortaY};
    case Tutamak::SolAlt: return {sol, alt};
    case Tutamak::Alt: return {orta, alt};
    case Tutamak::SagAlt: return {sag, alt};
  }
  return {};
}

Dikdortgen TasimaCercevesi(const Dikdortgen& c, int dx, int dy, int bw, int bh) {
  Dikdortgen r = c;
  r.sol = c.sol + dx;
  r.ust = c.ust + dy;
  if (r.sol < 1) r.sol = 1;
  if (r.ust < 1) r.ust = 1;
  if (r.sol + r.genislik > bw) r.sol = bw - r.genislik - 1;
  if (r.ust + r.yukseklik > bh) r.ust = bh - r.yukseklik - 1;
  return r;
}

Dikdortgen BoyutCercevesi(Tutamak t, const Dikdortgen& c, int x, int y, int bw, int bh) {
  const int L = c.sol, T = c.ust, W = c.genislik, H = c.yukseklik;
  Dikdortgen r = c;
  auto sol = [&] {
    r.sol = std::clamp(L + x, 0, L + W);
    r.genislik = std::clamp(W - x, 0, L + W);
  };
  auto ust = [&] {
    r.ust = std::clamp(T + y, 0, T + H);
    r.yukseklik = std::clamp(H - y, 0, T + H);
  };
  auto sag = [&] {
    r.genislik = std::max(W + x, 0);
    if (L + r.genislik > bw) r.genislik = bw - L - 1;
  };
  auto alt = [&] {
    r.yukseklik = std::max(H + y, 0);
    if (T + r.yukseklik > bh) r.yukseklik = bh - T - 1;
  };
  switch (t) {
    case Tutamak::Sol: sol(); break;
    case Tutamak::Sag: sag(); break;
    case Tutamak::Ust: ust(); break;
    case Tutamak::Alt: alt(); break;
    case Tutamak::SolUst: sol(); ust(); break;
    case Tutamak::SagUst:
      r.genislik = std::clamp(W + x, 0, std::max(0, bw - L));
      ust();
      break;
    case Tutamak::SolAlt:
      sol();
      r.yukseklik = std::clamp(H + y, 0, std::max(0, bh - T));
      break;
    case Tutamak::SagAlt: sag(); alt(); break;
  }
  return r;
}

}  // namespace Dizayn
