#include "common/ekran/ListeKutulari.h"

#include <QComboBox>

#include "common/Metinler.h"

namespace Module_Ortak {

void UyrukListesiDoldur(QComboBox* combo) {
  combo->clear();
  combo->addItems(Uyruklar());
  combo->setCurrentIndex(0);
}

}  // namespace Module_Ortak

namespace MGenel {

void FillMonthList(QComboBox* combo, bool aylar, bool farklar, bool ilkSatirBos) {
  if (!aylar && !farklar) return;
  combo->clear();
  if (ilkSatirBos) combo->addItem(QString());
  if (aylar)
    for (int ay = 1; ay <= 12; ++ay) combo->addItem(Module_Ortak::AyAdiGetir(ay));
  if (farklar)
    for (int ay = 13; ay <= 22; ++ay) combo->addItem(Module_Ortak::AyAdiGetir(ay));
}

}  // namespace MGenel

namespace genelmodule {

void FillPayMonthCombo(QComboBox* combo) {
  combo->clear();
  for (int ay = 1; ay <= 22; ++ay) combo->addItem(Module_Ortak::AyAdiGetir(ay));
}

}  // namespace genelmodule
