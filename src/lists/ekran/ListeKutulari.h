#pragma once
// Small pieces the screens of the other payrolls and lists share.

#include <QString>

class QWidget;

namespace mvx::ui {
class MaskedDateEdit;
}

namespace ListeKutulari {

// The row " Bordro Tarihi" (or another caption) with its date box TxtTarih ("99.99.9999"), today's
// date in it; the box is returned in `kutu`.
QWidget* tarihSatiri(QWidget* sahip, mvx::ui::MaskedDateEdit*& kutu, const QString& etiket = QStringLiteral(" Bordro Tarihi"),
                     const QString& ad = QStringLiteral("TxtTarih"));
// The date box's text as a list reads it: empty for the empty mask.
QString tarihMetni(const mvx::ui::MaskedDateEdit& kutu);

}  // namespace ListeKutulari
