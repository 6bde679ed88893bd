#pragma once
// The institution list as the selection screen uses it: the list's data without a window
// (shell/kayit/KurumListesi.h) and choosing the working institution, which opens its payroll
// database, loads the month-bound objects and tells the user what happened.

#include <QStringList>

#include "shell/kayit/KurumListesi.h"

namespace KurumListesi {

// The OK of the selection for institution `no` (the grid row) with the names of the grid and the
// list as the selection loaded it:
//   writes <program folder>/wr.txt; refuses an empty name ("Programa Girebilmek İçin Lütfen Bir
//   Kurum Seçiniz"); saves the list (ListeyiKaydet; telling a user who is not the administrator
//   that changed names or new institutions were not saved); when the list changed since it was
//   loaded (numbers moved, or the chosen row is no longer the institution shown) nothing is saved
//   or opened and the user is told (`listeDegisti` set: the caller reads the list anew); otherwise
//   opens the institution's payroll database of the working year (genelmodule::OpenBordroDb), its
//   number checked against the generation of the save, and loads the month-bound objects
//   (DonemOlayi::KurumSecildi).
// AktifKurumNo, AktifKurumAdi and AktifGorevGrubu take the new institution only when its payroll
// database opened; otherwise the earlier institution stays in force. A payroll file that is not a
// database gets the format message; any other error is shown in the common error box. True when
// the institution was chosen.
bool KurumuSec(int no, const QStringList& adlar, const Liste& yuklenen, bool* listeDegisti = nullptr);

}  // namespace KurumListesi
