#pragma once
// The definition screens of the constants: provinces and districts, allowance names, duty
// definitions and the default duties and allowances loader.

class QWidget;

namespace SabitTanimlar {

// Registers "Form_Il_Ilce", "frmSabit_Tazminat_Isimleri" and "frmGorevTanimlari" in the screen
// registry (shell/EkranKaydi.h).
void EkranlariKaydet();

// Registers the duty-defaults hook of a new payroll database (genelmodule::GorevVarsayilanKancasiKaydet):
// frmGorevDefault shown modally.
void KancalariKur();

// Shows frmGorevDefault modally (the constants screen's "Varsayılan Bilgileri Yükle" and the hook
// above). `yazmaHakki`: the caller's write right.
void GorevVarsayilanGoster(QWidget* sahip, bool yazmaHakki);

}  // namespace SabitTanimlar
