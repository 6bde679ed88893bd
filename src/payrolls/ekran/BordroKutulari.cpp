/*
 * Makes, fills, sizes and reads the multi-select lists, and lays out option frames for the screens
 * that print payrolls. A screen makes a list, fills it, then sizes it, because the width is
 * measured from the items present at that moment. Nothing is stored here: the selection lives in
 * the widgets.
 */
#include "payrolls/ekran/BordroKutulari.h"

#include <QVBoxLayout>
#include <QBoxLayout>
#include <QGroupBox>
#include <QListWidget>
#include <QScrollBar>
#include <algorithm>

#include "common/ekran/ListeFormu.h"

namespace BordroKutulari {

QListWidget* cokluSecimListesi(const QString& ad, QWidget* sahip) {
  auto* liste = new QListWidget(sahip);
  liste->setObjectName(ad);
  liste->setSelectionMode(QAbstractItemView::MultiSelection);
  return liste;
}

void listeyiDoldur(QListWidget& liste, const QStringList& ogeler) {
  liste.clear();
  liste.addItems(ogeler);
  for (int i = 0; i < liste.count(); ++i) liste.item(i)->setSelected(true);
  // NoUpdate moves only the current row. In multi-selection the plain call would also toggle that
  // row, so the first item would lose the selection just given to it.
  if (liste.count() > 0) liste.setCurrentRow(0, QItemSelectionModel::NoUpdate);
}

void genisligiAyarla(QListWidget& liste) {
  int genislik = liste.fontMetrics().horizontalAdvance(QString(30, u'x'));
  for (int i = 0; i < liste.count(); ++i)
    genislik = std::max(genislik, liste.fontMetrics().horizontalAdvance(liste.item(i)->text()));
  liste.setMinimumWidth(genislik + 2 * liste.frameWidth() + liste.verticalScrollBar()->sizeHint().width() + 8);
}

QStringList seciliOgeler(const QListWidget& liste) {
  QStringList l;
  for (int i = 0; i < liste.count(); ++i)
    if (liste.item(i)->isSelected()) l << liste.item(i)->text();
  return l;
}

void secenekSirasi(mvx::liste::ListeFormu& form, const QList<QWidget*>& cerceveler) {
  QGroupBox* liste = form.secenekCercevesi();
  auto* duzen = static_cast<QBoxLayout*>(liste->layout());
  QWidget* siralama = liste->findChild<QGroupBox*>(QStringLiteral("fraSiralama"));
  auto* sira = new QHBoxLayout;
  for (QWidget* c : cerceveler) sira->addWidget(c);
  if (siralama) {
    // Taken out of the form's layout first, so that only the new row manages the frame.
    duzen->removeWidget(siralama);
    sira->addWidget(siralama);
  }
  sira->addStretch(1);
  duzen->insertLayout(0, sira);
}

QGroupBox* cerceve(QWidget* sahip, const QString& ad, const QString& baslik) {
  auto* c = new QGroupBox(baslik, sahip);
  c->setObjectName(ad);
  new QVBoxLayout(c);
  return c;
}

}  // namespace BordroKutulari
