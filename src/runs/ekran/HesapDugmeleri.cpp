/*
 * Builds a titled frame from a short table of definitions, one control per entry in the order
 * given, and hands each control back through the pointer in its entry when that is not null. Frame
 * and controls have Qt parents, so the pointers handed back own nothing.
 */
#include "runs/ekran/HesapDugmeleri.h"

#include <QBoxLayout>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "platform/ui/FieldWidth.h"

namespace HesapEkrani {

QGroupBox* dugmeGrubu(QWidget* sahip, const QString& ad, const QString& baslik, std::initializer_list<DugmeTanimi> dugmeler,
                      bool yanYana) {
  auto* g = new QGroupBox(baslik, sahip);
  g->setObjectName(ad);
  QBoxLayout* d = yanYana ? static_cast<QBoxLayout*>(new QHBoxLayout(g)) : new QVBoxLayout(g);
  for (const DugmeTanimi& t : dugmeler) {
    auto* b = new QPushButton(t.yazi, g);
    b->setObjectName(t.ad);
    // A push button in a dialog is auto-default otherwise, and Enter in an edit box could press
    // it.
    b->setAutoDefault(false);
    d->addWidget(b);
    if (t.dugme) *t.dugme = b;
  }
  return g;
}

QGroupBox* kutuGrubu(QWidget* sahip, const QString& ad, const QString& baslik, std::initializer_list<KutuTanimi> kutular) {
  auto* g = new QGroupBox(baslik, sahip);
  g->setObjectName(ad);
  auto* d = new QFormLayout(g);
  for (const KutuTanimi& t : kutular) {
    auto* k = new QLineEdit(g);
    k->setObjectName(t.ad);
    k->setAlignment(Qt::AlignRight);
    mvx::ui::fitWidthToCharacters(k, t.karakter);
    d->addRow(new QLabel(t.etiket, g), k);
    if (t.kutu) *t.kutu = k;
  }
  return g;
}

}  // namespace HesapEkrani
