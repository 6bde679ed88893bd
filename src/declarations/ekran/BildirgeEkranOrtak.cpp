#include "declarations/ekran/BildirgeEkranOrtak.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSizePolicy>

namespace BildirgeEkran {

QLineEdit* kutu(QWidget* sahip, const QString& ad, int uzunluk) {
  auto* k = new QLineEdit(sahip);
  k->setObjectName(ad);
  if (uzunluk > 0) k->setMaxLength(uzunluk);
  return k;
}

QComboBox* acilirListe(QWidget* sahip, const QString& ad) {
  auto* c = new QComboBox(sahip);
  c->setObjectName(ad);
  return c;
}

QCheckBox* isaret(QWidget* sahip, const QString& ad, const QString& metin, bool isaretli) {
  auto* c = new QCheckBox(metin, sahip);
  c->setObjectName(ad);
  c->setChecked(isaretli);
  c->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
  return c;
}

}  // namespace BildirgeEkran
