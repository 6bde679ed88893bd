#pragma once
// What the comparison screens (the payroll comparison and the web data check) build their panes
// from: a titled frame around one grid or list, and institution and person grids that sort by a
// header click.

#include <QGroupBox>
#include <QObject>
#include <QString>
#include <QVBoxLayout>

#include "platform/grid/Sheet.h"
#include "platform/grid/view/GridView.h"

namespace KarsilastirmaParcalari {

inline QGroupBox* cerceve(QWidget* sahip, const QString& ad, const QString& baslik, QWidget* icerik) {
  auto* c = new QGroupBox(baslik, sahip);
  c->setObjectName(ad);
  auto* d = new QVBoxLayout(c);
  d->addWidget(icerik);
  return c;
}

// A header click sorts the rows by its column, ascending.
inline void basliklaSirala(mvx::grid::GridView* izgara) {
  QObject::connect(izgara, &mvx::grid::GridView::cellClicked, izgara, [izgara](int sutun, int satir) {
    if (satir == 0 && sutun >= 1) izgara->sheet().sortRows({{sutun}});
  });
}

}  // namespace KarsilastirmaParcalari
