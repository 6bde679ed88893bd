#pragma once
// The definition commands both cash-voucher definition screens give: "Kopyala" and "Sil".

#include <QString>

class QWidget;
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

}  // namespace NakitFisiEkrani
