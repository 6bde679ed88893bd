#pragma once
// What both cash-voucher definition screens (one institution, chosen institutions) share: the
// definition commands "Seç", "Kopyala", "Standart Tanım Yükle" and "Sil", the "Nakit Bilgileri"
// button, and the frames and grids they are built of.

#include <QString>
#include <functional>
#include <utility>

#include "shell/Haklar.h"

class QCheckBox;
class QGroupBox;
class QLayout;
class QPushButton;
class QWidget;
namespace mvx::grid {
class GridView;
}
namespace mvx::ui {
class FormBehavior;
}

namespace NakitFisiEkrani {

// "Kopyala": the definition `kod` is copied under the next free code through the load dialog.
// Without a chosen definition the screen is told so; the write right is asked first. `yordam`
// names the screen's command in an error box.
void TanimKopyala(QWidget* ekran, const QString& yordam, int kod, mvx::ui::FormBehavior& davranis, bool yazmaHakki);
// "Sil": asks, checks the write right and deletes the definition `kod`; true when it was deleted.
bool TanimSil(QWidget* ekran, const QString& yordam, int kod, mvx::ui::FormBehavior& davranis, bool yazmaHakki);
// "Seç": the definitions' list; the code chosen, 0 when none was.
int TanimSec(QWidget* ekran, bool yazmaHakki);
// "Standart Tanım Yükle": with the write right, `temizle` empties the screen's definition and the
// standard definitions' list is shown.
void StandartTanimYukle(QWidget* ekran, mvx::ui::FormBehavior& davranis, bool yazmaHakki,
                        const std::function<void()>& temizle);

// "Nakit Bilgileri": the registered screen of the header constants, or `*acici` when the opener
// set one (it may be set after the button is bound). The button is off when no such screen is
// registered in this program.
using EkranAcici = std::function<void(const QString& formAdi, QWidget* sahip)>;
void NakitBilgileriBagla(QPushButton* dugme, QWidget* ekran, const EkranAcici* acici, const EkranHaklari& haklar);

// A titled frame named `ad`.
QGroupBox* Cerceve(QWidget* sahip, const QString& ad, const QString& baslik);
// A grid as high as `satir` rows: no scroll bar takes the room of its columns.
void TumSatirlar(mvx::grid::GridView* g, int satir);
// The option boxes (their object name and caption) made in `sahip`, added to `duzen` in order.
using SecenekKutusu = std::pair<QCheckBox**, std::pair<const char*, const char*>>;
void SecenekKutulariKur(QWidget* sahip, QLayout* duzen, std::initializer_list<SecenekKutusu> kutular);

}  // namespace NakitFisiEkrani
