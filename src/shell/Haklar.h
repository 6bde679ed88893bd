#pragma once
// The users' rights per menu item as the screens use them: the rights' data without a window
// (shell/kayit/Haklar.h) and the dispatchers' lookup for the user in force.

#include <QString>

#include "shell/kayit/Haklar.h"

namespace genelmodule {
// The dispatchers' lookup with durum().SabitDb; both flags false when there is no right.
void MenuHakBul(const QString& kullanici, const QString& menuMetni, bool& girisHakki, bool& yazmaHakki);
}  // namespace genelmodule
