#pragma once
// Opening the two databases of the period in force for the screens, with the messages the user
// sees. The work itself is common/VeritabaniAc.h.

namespace genelmodule {

// Opens <ProgramYolu>/SABIT.MDB into durum().SabitDb, making it from SABIT.MDX when it is missing.
// ProgramYolu loses a trailing separator. On failure shows a Turkish message naming the file
// (title: the program's name) and returns false; the previous handle is then closed.
bool OpenSabitDb();

// Opens (creating when missing) the payroll database of durum().AktifKurumNo (0 becomes 1) and
// the year of durum().CalismaTarihi into durum().BordroDb (see genelmodule::BordroDbAc). A failing
// step shows "Kurumun Bordro Bilgilerini Okurken Hata Oluştu" with the reason and offers Retry
// (the step is tried again) and Cancel: Cancel returns false, durum().BordroDb is then closed and
// nothing of a database this call was making is left.
bool OpenBordroDb();

}  // namespace genelmodule
