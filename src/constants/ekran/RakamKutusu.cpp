/*
 * Filters typing key by key: keyPressEvent settles Enter, hands keys without printable text or
 * with Ctrl or Alt to QLineEdit, and asks KabulEder about the rest.
 */
#include "constants/ekran/RakamKutusu.h"

#include <QApplication>
#include <QKeyEvent>

#include "platform/ui/EntrySelection.h"

namespace SabitEkran {

RakamKutusu::RakamKutusu(Tur tur, QWidget* parent) : QLineEdit(parent), tur_(tur) {
  setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  mvx::ui::selectAllOnClick(this);
}

bool RakamKutusu::KabulEder(Tur tur, const QString& mevcut, const QString& yazilan) {
  for (const QChar c : yazilan) {
    // isDigit is also true for the digits of other scripts, so the limit of 128 leaves only 0 to
    // 9.
    if (c.isDigit() && c.unicode() < 128) continue;
    if (c == u',' && !(tur == Tur::Ondalik && mevcut.contains(u'.'))) continue;
    return false;
  }
  return true;
}

void RakamKutusu::keyPressEvent(QKeyEvent* olay) {
  const int tus = olay->key();
  if (tus == Qt::Key_Return || tus == Qt::Key_Enter) {
    if (enterDusur_) {
      // Without the base call returnPressed is not emitted, and the accepted event does not travel
      // on to the parent.
      olay->accept();
      return;
    }
    QLineEdit::keyPressEvent(olay);
    return;
  }
  const QString metin = olay->text();
  // Control keys (Backspace, Delete, arrows, shortcuts such as Ctrl+A) keep their meaning.
  if (metin.isEmpty() || !metin.at(0).isPrint() || (olay->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
    QLineEdit::keyPressEvent(olay);
    return;
  }
  if (!KabulEder(tur_, text(), metin)) {
    QApplication::beep();
    olay->accept();
    return;
  }
  QLineEdit::keyPressEvent(olay);
}

}  // namespace SabitEkran
