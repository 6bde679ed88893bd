#include "exchange/ekran/KurumPostaPenceresi.h"

#include <QCloseEvent>
#include <QShowEvent>

#include "common/ekran/ListeFormu.h"
#include "exchange/ekran/PostaFormu.h"

void KurumPostaPenceresi::closeEvent(QCloseEvent* olay) {
  if (fraIslemEkrani && fraIslemEkrani->kapanisiDurdur(olay)) return;
  QDialog::closeEvent(olay);
}

void KurumPostaPenceresi::changeEvent(QEvent* olay) {
  QDialog::changeEvent(olay);
  PostaFormu::buyukKalsin(this, olay);
}

void KurumPostaPenceresi::showEvent(QShowEvent* olay) {
  QDialog::showEvent(olay);
  PostaFormu::buyut(this);
}
