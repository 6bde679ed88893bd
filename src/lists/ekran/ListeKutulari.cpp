/*
 * Builds the captioned date row that the payroll forms share and turns its box back into the text
 * their lists keep as the date.
 */
#include "lists/ekran/ListeKutulari.h"

#include <QDate>
#include <QHBoxLayout>
#include <QLabel>

#include "platform/ui/MaskedDateEdit.h"

namespace ListeKutulari {

QWidget* tarihSatiri(QWidget* sahip, mvx::ui::MaskedDateEdit*& kutu, const QString& etiket, const QString& ad) {
  auto* satir = new QWidget(sahip);
  auto* duzen = new QHBoxLayout(satir);
  duzen->setContentsMargins(0, 0, 0, 0);
  auto* yazi = new QLabel(etiket, satir);
  kutu = new mvx::ui::MaskedDateEdit(satir);
  kutu->setObjectName(ad);
  // Set before a caller can connect to textChanged, so the caller must read this first value
  // itself.
  kutu->setDate(QDate::currentDate());
  yazi->setBuddy(kutu);
  duzen->addWidget(yazi);
  duzen->addWidget(kutu);
  duzen->addStretch(1);
  return satir;
}

// The empty mask is tested first, so an unfilled box does not hand over bare mask text.
QString tarihMetni(const mvx::ui::MaskedDateEdit& kutu) { return kutu.isEmptyMask() ? QString() : kutu.maskedText(); }

}  // namespace ListeKutulari
