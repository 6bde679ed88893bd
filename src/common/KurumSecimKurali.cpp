#include "common/KurumSecimKurali.h"

namespace mvx::liste {

KurumSecimKurali::KurumSecimKurali(ListeSecimi& secim, int noSutunu, int adSutunu)
    : secim_(&secim), noSutunu_(noSutunu), adSutunu_(adSutunu) {}

KurumSecimKurali::Aralik KurumSecimKurali::tumAralik() const {
  return {QStringLiteral("1"), QString::number(secim_->tablo().maxRows())};
}

KurumSecimKurali::Aralik KurumSecimKurali::tumuIsaretli() {
  secim_->tumunuIsaretle(true);
  return tumAralik();
}

KurumSecimKurali::Aralik KurumSecimKurali::tumuIsaretsiz(const Aralik& simdiki) {
  secim_->tumunuIsaretle(false);
  return {QStringLiteral("0"), simdiki.bitis};
}

void KurumSecimKurali::araligiUygula(const Aralik& aralik) {
  secim_->araligiUygula(aralik.baslangic, aralik.bitis, ListeSecimi::KilitliHucre::Atla);
}

QList<KurumDongusu::Kurum> KurumSecimKurali::isaretliKurumlar() const {
  const mvx::grid::Sheet& s = secim_->tablo();
  QList<KurumDongusu::Kurum> sonuc;
  for (int satir : secim_->isaretliSatirlar()) {
    bool sayi = false;
    const int no = s.text(satir, noSutunu_).trimmed().toInt(&sayi);
    if (!sayi) continue;  // a filler row
    sonuc.append({no, s.text(satir, adSutunu_).trimmed()});
  }
  return sonuc;
}

QList<int> KurumSecimKurali::isaretliNumaralar() const {
  QList<int> numaralar;
  for (const KurumDongusu::Kurum& k : isaretliKurumlar()) numaralar.append(k.no);
  return numaralar;
}

}  // namespace mvx::liste
