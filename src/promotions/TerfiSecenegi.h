#pragma once
// "İlk Ay %100 Artış Kesintisi Yapılsın": whether the promotion calculation takes the first-month
// increase deduction. The program owns the value (a fresh program starts with it on); the
// promotion screen and the plan screen set it on when they open and when they close, the
// parameters form opened from them changes it, and each calculation is given it.

namespace Terfi {

bool IlkAyArtisVar();
void setIlkAyArtisVar(bool var);

}  // namespace Terfi
