#pragma once
// The named controls the web exchange screens build their frames from.

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace WebEkrani {

inline QPushButton* dugme(const QString& ad, const QString& yazi, QWidget* ebeveyn) {
  auto* d = new QPushButton(yazi, ebeveyn);
  d->setObjectName(ad);
  d->setAutoDefault(false);
  return d;
}

inline QGroupBox* cerceve(const QString& ad, const QString& baslik, QWidget* ebeveyn) {
  auto* c = new QGroupBox(baslik, ebeveyn);
  c->setObjectName(ad);
  return c;
}

inline QLabel* etiket(const QString& ad, const QString& yazi, QWidget* ebeveyn, bool satirKaydir = false) {
  auto* e = new QLabel(yazi, ebeveyn);
  e->setObjectName(ad);
  e->setWordWrap(satirKaydir);
  return e;
}

}  // namespace WebEkrani
