/*
 * Fills Qt combo boxes and list widgets from the engine's code and month lists, and turns a box's
 * content back into engine values. Each fill clears the widget first, so it can be repeated when
 * the month changes.
 */
#include "engine/ekran/MotorListeKutulari.h"

#include <QComboBox>
#include <QListWidget>

#include "engine/KodListeleri.h"
#include "engine/SecimListeleri.h"

namespace {

void listeyiDoldur(QListWidget& liste, const QStringList& ogeler) {
  liste.clear();
  liste.addItems(ogeler);
  for (int i = 0; i < liste.count(); ++i) liste.item(i)->setSelected(true);
  // NoUpdate moves only the current row; the default command could change the selection just made.
  if (liste.count() > 0) liste.setCurrentRow(0, QItemSelectionModel::NoUpdate);
}

}  // namespace

namespace MGenel {

void DilSeviyeleriDoldur(QComboBox& kutu) {
  kutu.clear();
  kutu.addItems(DilSeviyeleri());
  kutu.setCurrentIndex(0);
}

void IslemKodlariDoldur(QComboBox& kutu) {
  kutu.clear();
  kutu.addItems(IslemKodlari());
}

// Copies the item texts in box order, so the position found by the list overload is also the box's
// index.
int KadroDurumuIndexBul(const QComboBox& kutu, const QString& metin) {
  QStringList ogeler;
  for (int i = 0; i < kutu.count(); ++i) ogeler << kutu.itemText(i);
  return KadroDurumuIndexBul(ogeler, metin);
}

}  // namespace MGenel

namespace genelmodule {

void FarkAylariniDoldur(QListWidget& liste, const Donem& donem) { listeyiDoldur(liste, FarkAylari(donem)); }

void BankalariDoldur(QComboBox& kutu, const Donem& donem) {
  kutu.clear();
  kutu.addItems(Bankalar(donem));
  if (kutu.count() > 0) kutu.setCurrentIndex(0);
}

int BankaSiraNoAl(const QComboBox& kutu) { return BankaSiraNoAl(kutu.currentText()); }

void OzelKesintileriDoldur(QListWidget& liste, const Donem& donem) { listeyiDoldur(liste, OzelKesintiler(donem)); }

}  // namespace genelmodule
