#include "engine/AsgariUcretIstisnasi.h"

#include <algorithm>
#include <utility>

#include "common/Okuyucular.h"
#include "engine/GelirVergisi.h"

namespace Hesaplama {

std::array<Para, 12> AsgariUcretMatrahlariOku(const mvx::db::Database& db) {
  std::array<Para, 12> a{};
  for (mvx::db::Cursor c = db.query(QStringLiteral(
           "SELECT Sb_Ay, Sb_SGKAsgariUcret FROM Sabit_Bilgiler WHERE Sb_Ay BETWEEN 1 AND 12 ORDER BY Sb_Ay, rowid"));
       c.next();) {
    const int ay = int(MGenel::NullToCurrency(c.value(0)).toLongBankers());
    if (ay >= 1 && ay <= 12 && a[size_t(ay - 1)].isZero()) a[size_t(ay - 1)] = MGenel::NullToCurrency(c.value(1));
  }
  return a;
}

Para AsgariUcretOncekiMatrahi(const std::array<Para, 12>& aylar, int ay, const Para& ayinMatrahi) {
  Para t;
  for (int i = 1; i < std::min(ay, 13); ++i) {
    const Para& m = aylar[size_t(i - 1)];
    t += m > Para() ? m : ayinMatrahi;
  }
  return t;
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
