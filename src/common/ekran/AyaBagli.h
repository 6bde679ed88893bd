#pragma once
// The mark of a screen that follows the working month: what a month change does with such a
// screen is in shell/AyDegisimi.h. The mark lives below the shell so that the common list form
// carries it for every list of the month.

class QWidget;

namespace Kabuk {

enum class AyTuru { Hepsi, TakvimAyi, FarkDonemi };

// Marks `ekran` as a screen that follows the working month; `tur`: the kind of month it serves
// (calendar months only, difference periods only, or all).
void AyaBagli(QWidget* ekran, AyTuru tur = AyTuru::Hepsi);
bool AyaBagliMi(const QWidget* ekran);
// The kind of month a marked screen serves.
AyTuru AyaBagliTuru(const QWidget* ekran);

}  // namespace Kabuk
