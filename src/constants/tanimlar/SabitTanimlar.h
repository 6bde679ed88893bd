#pragma once
// The definition screens of the constants: provinces and districts, allowance names, duty
// definitions and the default duties and allowances loader.

class QWidget;
struct Donem;

namespace SabitTanimlar {

// Registers "Form_Il_Ilce", "frmSabit_Tazminat_Isimleri" and "frmGorevTanimlari" in the screen
// registry (shell/EkranKaydi.h).
void EkranlariKaydet();

// Shows frmGorevDefault modally (the constants screen's "Varsayılan Bilgileri Yükle" and the hook
// above). `yazmaHakki`: the caller's write right.
void GorevVarsayilanGoster(QWidget* sahip, bool yazmaHakki);
// The same for the period `donem` (a payroll database being made).
void GorevVarsayilanGoster(const Donem& donem, QWidget* sahip, bool yazmaHakki);

}  // namespace SabitTanimlar
