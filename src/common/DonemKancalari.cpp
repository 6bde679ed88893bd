#include "common/DonemKancalari.h"

#include <vector>

#include "common/Program.h"

namespace Kabuk {

namespace {
struct DonemKancaListesi {
  std::vector<DonemKancasi> kancalar;
};
}  // namespace

void DonemKancasiEkle(DonemKancasi kanca) {
  if (kanca) program().nesne<DonemKancaListesi>().kancalar.push_back(std::move(kanca));
}

void DonemNesneleriniYukle(Donem& donem, DonemOlayi olay) {
  // A copy: a loader may register another one while it runs.
  const auto liste = program().nesne<DonemKancaListesi>().kancalar;
  for (const auto& k : liste) k(donem, olay);
}

}  // namespace Kabuk
