#pragma once
// What the promotion screens' panels share: the kind list's entries, digit boxes and display
// boxes of their sizes, and the work done when the focus leaves a box.

#include <QString>
#include <QStringList>
#include <functional>

class QLineEdit;
class QWidget;

namespace TerfiEkrani {

// "", "T (Derece ve Kademe Terfisi)", "H (Derece/Kademe, Kıdem Terfisi)", "K (Kıdem Terfisi)",
// "E (Müktesep Terfisi)".
QStringList TurListesi();
// A right-aligned box that takes digits only, `rakam` of them at most.
QLineEdit* RakamKutusu(QWidget* sahip, const QString& ad, int rakam);
// A read-only box that takes no focus, `genislik` characters wide.
QLineEdit* GosterimKutusu(QWidget* sahip, const QString& ad, int genislik);
// The control never narrower than what it shows: a date box a whole date, a list its longest
// entry.
void TamGenislik(QWidget* kutu);
// A whole number as text; empty for 0.
QString SayiMetni(double d);
// Runs `is` (once the focus change is over) when the focus leaves the box for another control of
// the window, not for a message box or a menu. A date box holding no complete date sends no
// editingFinished, so the screens watch the focus itself.
void Birakildiginda(QWidget* kutu, std::function<void()> is);

}  // namespace TerfiEkrani
