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

namespace KayitliListe {

// A combo box: the item whose trimmed text equals the trimmed value, else a kept item showing the
// stored value; an empty value selects the first (empty) item.
void MetinSec(QComboBox* c, const QString& deger) {
  for (int i = c->count() - 1; i >= 0; --i)
    if (c->itemData(i, Qt::UserRole + 1).toBool()) c->removeItem(i);
  const QString t = deger.trimmed();
  if (t.isEmpty()) {
    c->setCurrentIndex(c->count() > 0 ? 0 : -1);
    return;
  }
  for (int i = 1; i < c->count(); ++i)
    if (c->itemText(i).trimmed() == t) {
      c->setCurrentIndex(i);
      return;
    }
  c->addItem(deger);
  c->setItemData(c->count() - 1, true, Qt::UserRole + 1);
  c->setItemData(c->count() - 1, QStringLiteral("Listede olmayan kayıtlı değer"), Qt::ToolTipRole);
  c->setCurrentIndex(c->count() - 1);
}

// A combo box of positions: the position, else a kept item that stands for the stored number.
void KonumSec(QComboBox* c, int deger) {
  for (int i = c->count() - 1; i >= 0; --i)
    if (c->itemData(i, Qt::UserRole + 1).toBool()) c->removeItem(i);
  if (deger >= 0 && deger < c->count()) {
    c->setCurrentIndex(deger);
    return;
  }
  c->addItem(QStringLiteral("(Kayıtlı değer: %1)").arg(deger), deger);
  c->setItemData(c->count() - 1, true, Qt::UserRole + 1);
  c->setCurrentIndex(c->count() - 1);
}

// The position to store: a kept item gives its stored number back; nothing chosen is 0.
int Konum(const QComboBox* c) {
  const int i = c->currentIndex();
  if (i < 0) return 0;
  if (c->itemData(i, Qt::UserRole + 1).toBool()) return c->itemData(i).toInt();
  return i;
}

}  // namespace KayitliListe
