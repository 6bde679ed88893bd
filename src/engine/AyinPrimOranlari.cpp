/*
 * Copies the twelve premium shares of the row the month's figures hand out into a record of plain
 * doubles, changing no rate.
 */
#include "engine/AyinPrimOranlari.h"

namespace Hesaplama {

Odenen::PrimOranlari AyinPrimOranlari(const Rakamlar& rakamlar) {
  const Sabitler::SabitBilgileri& s = rakamlar.gosterilecekSatir();
  Odenen::PrimOranlari o;
  o.sskDevlet = s.Sb_Normal_SSK_Dev.toDouble();
  o.sskKisi = s.Sb_Normal_SSK_Per.toDouble();
  o.emekliDevlet = s.Sb_Emekli_SSK_Dev.toDouble();
  o.emekliKisi = s.Sb_Emekli_SSK_Per.toDouble();
  o.issizlikDevlet = s.Sb_Issizlik_Dev.toDouble();
  o.issizlikKisi = s.Sb_Issizlik_Per.toDouble();
  // From here the columns are Single: widening adds no digits back, so a stored 0.1 becomes
  // 0.10000000149.
  o.yaslilikDevlet = double(s.Sb_SGKYaslilikPrimiDevlet);
  o.yaslilikKisi = double(s.Sb_SGKYaslilikPrimiKisi);
  o.saglikDevlet = double(s.Sb_SGKSaglikPrimiDevlet);
  o.saglikKisi = double(s.Sb_SGKSaglikPrimiKisi);
  o.kisaVadeliDevlet = double(s.Sb_SGKKisaVadeliDevlet);
  o.kisaVadeliEmekli = double(s.Sb_SGKKisaVadeliDevletEmekli);
  return o;
}

}  // namespace Hesaplama
