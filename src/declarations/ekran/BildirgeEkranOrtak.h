#pragma once
// The boxes the declaration screens build their forms from.

#include <QString>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QWidget;

namespace BildirgeEkran {

// A text box named `ad`; `uzunluk` > 0 limits what it takes.
QLineEdit* kutu(QWidget* sahip, const QString& ad, int uzunluk = 0);
// A drop-down list named `ad`.
QComboBox* acilirListe(QWidget* sahip, const QString& ad);
// A check box named `ad`, only as wide as its caption: a click beside the caption does not tick
// it, so the box does not reach under the space it cannot be ticked in.
QCheckBox* isaret(QWidget* sahip, const QString& ad, const QString& metin, bool isaretli = false);

}  // namespace BildirgeEkran
