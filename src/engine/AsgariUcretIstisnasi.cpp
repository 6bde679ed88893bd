#include "engine/AsgariUcretIstisnasi.h"

#include <algorithm>
#include <utility>

#include "engine/GelirVergisi.h"

namespace Hesaplama {

Para AsgariUcretOncekiMatrahi(const std::array<Para, 12>& aylar, int ay, const Para& ayinMatrahi) {
  Para t;
  for (int i = 1; i < std::min(ay, 13); ++i) {
    const Para& m = aylar[size_t(i - 1)];
    t += m > Para() ? m : ayinMatrahi;
  }
  return t;
}

Para AsgariUcretOncekiMatrahi(const YilinRakamlari& yil, int ay, const Para& ayinMatrahi) {
  // Each month's base is that month's figure, judged by its rule where it is read; only the months
  // before the month are read.
  std::array<Para, 12> aylar{};
  for (int i = 1; i < std::min(ay, 13); ++i)
    if (const Rakamlar* r = yil.ay(i)) aylar[size_t(i - 1)] = r->Sb_SGKAsgariUcret();
  return AsgariUcretOncekiMatrahi(aylar, ay, ayinMatrahi);
}

Para AyinAsgariIstisnasi(const VergiDilimleri& d, const Para& ayinMatrahi, const Para& oncekiAsgari) {
  if (ayinMatrahi <= Para()) return Para();
  return DilimVergisiBol(d, oncekiAsgari + ayinMatrahi, ayinMatrahi).toplamVergi();
}

AsgariIstisnaPayi AsgariIstisnaPayiBul(const VergiDilimleri& d, const Para& ayinMatrahi, const Para& oncekiAsgari,
                                       const Para& kullanilan, const Para& kullanilanVergi, const Para& kumulatif,
                                       const Para& matrah, const Para& vergi) {
  AsgariIstisnaPayi p;
  if (matrah <= Para() || ayinMatrahi <= Para()) return p;
  const Para once = std::clamp(kullanilan, Para(), ayinMatrahi);
  Para x = ayinMatrahi - once;
  const bool ilkDilimde =
      d.Dilimler.empty() || d.Dilimler.front().acikUst() || kumulatif + matrah < d.Dilimler.front().Sinir;
  if (x != ayinMatrahi || ilkDilimde) x = std::min(x, matrah);
  p.Matrah = std::max(x, Para());
  const Para kalan = std::max(AyinAsgariIstisnasi(d, ayinMatrahi, oncekiAsgari) - std::max(kullanilanVergi, Para()), Para());
  p.Vergi = std::min(kalan, std::max(vergi, Para()));
  return p;
}

AyinIstisnaKalani::AyinIstisnaKalani(VergiDilimleri dilimler, const Para& ayinMatrahi, const Para& oncekiAsgari,
                                     const Para& kullanilan, const Para& kullanilanVergi)
    : dilimler_(std::move(dilimler)),
      ayinMatrahi_(ayinMatrahi),
      oncekiAsgari_(oncekiAsgari),
      kullanilan_(kullanilan),
      kullanilanVergi_(kullanilanVergi) {}

AsgariIstisnaPayi AyinIstisnaKalani::al(const Para& kumulatif, const Para& matrah, const Para& vergi) {
  const AsgariIstisnaPayi p =
      AsgariIstisnaPayiBul(dilimler_, ayinMatrahi_, oncekiAsgari_, kullanilan_, kullanilanVergi_, kumulatif, matrah, vergi);
  kullanilan_ += p.Matrah;
  kullanilanVergi_ += p.Vergi;
  return p;
}

}  // namespace Hesaplama
