#include "shell/DonemKancalari.h"

#include <vector>

namespace Kabuk {

namespace {
std::vector<DonemKancasi>& kancalar() {
  static std::vector<DonemKancasi> k;
  return k;
}
}  // namespace

void DonemKancasiEkle(DonemKancasi kanca) {
  if (kanca) kancalar().push_back(std::move(kanca));
}

void DonemNesneleriniYukle(DonemOlayi olay) {
  // A copy: a hook may register another one while it runs.
  const auto liste = kancalar();
  for (const auto& k : liste) k(olay);
}

void DonemKancalariniTemizle() { kancalar().clear(); }

}  // namespace Kabuk
