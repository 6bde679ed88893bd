#include "designer/Baslangic.h"

#include "designer/DizaynDurumu.h"

namespace Dizayn {

BaslangicPlani Planla(int islemKodu) {
  BaslangicPlani p;
  switch (islemKodu) {
    case 1: p.eylem = BaslangicEylemi::YeniDizayn; break;
    case 2: case 3: case 4:
      p.eylem = BaslangicEylemi::RaporSecim;
      p.bytIslem = islemKodu - 2;
      p.anaMenuden = true;
      break;
    case 5:
      p.eylem = BaslangicEylemi::Kriter;
      p.pencereGoster = false;
      p.anaMenuden = true;
      p.kilitGerekli = false;
      break;
    case 6: case 7: case 8:
      p.eylem = BaslangicEylemi::DizaynAktarim;
      p.bytIslem = islemKodu == 6 ? 2 : islemKodu == 7 ? 0 : 1;
      p.anaMenuden = true;
      break;
    case 9:
      p.eylem = BaslangicEylemi::Grup;
      p.anaMenuden = true;
      break;
    default: break;
  }
  p.yazmaGerekli = islemKodu == 1 || islemKodu == 3 || islemKodu == 4 || islemKodu == 6 || islemKodu == 8 ||
                   islemKodu == 9;
  return p;
}

void DurumaYaz(int kurumNo, int yil, int ay, int islemKodu, qint32 dizaynNo) {
  DizaynDurumu& d = dizaynDurumu();
  d.intKurumNo = qint16(kurumNo);
  d.intYil = qint16(yil);
  d.intAy = qint16(ay);
  d.AktifDizaynNo = islemKodu == 5 ? dizaynNo : 0;
}

}  // namespace Dizayn
