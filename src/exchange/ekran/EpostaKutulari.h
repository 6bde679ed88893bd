/*
 * Builds titled group boxes with a vertical layout and adds named check boxes to them,
 * left-aligned.
 */
#pragma once
// The frames and check boxes of the mailer forms.

#include <QCheckBox>
#include <QGroupBox>
#include <QVBoxLayout>

namespace EpostaKutulari {

inline QGroupBox* cerceve(QWidget* sahip, const QString& ad, const QString& baslik) {
  auto* c = new QGroupBox(baslik, sahip);
  c->setObjectName(ad);
  new QVBoxLayout(c);
  return c;
}

inline QCheckBox* kutu(QGroupBox* c, const QString& ad, const QString& yazi, bool acik = false) {
  auto* k = new QCheckBox(yazi, c);
  k->setObjectName(ad);
  k->setChecked(acik);
  // The cast holds for a frame made by cerceve, whose layout is a QVBoxLayout.
  static_cast<QVBoxLayout*>(c->layout())->addWidget(k, 0, Qt::AlignLeft);
  return k;
}

}  // namespace EpostaKutulari
