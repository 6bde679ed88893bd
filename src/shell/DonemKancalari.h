#pragma once
// The month-bound objects of the payroll program (the general parameters of the active month,
// the month's allowance and other-deduction names, the extra-lesson period) are made by the
// subsystems that own them. They register their work here at start-up; the shell runs it after
// every change of the working period, in the order of registration.

#include <functional>

namespace Kabuk {

enum class DonemOlayi {
  KurumSecildi,  // the institution selection opened the chosen institution's payroll database
  AnaPencere,    // the main window's load, after the login and the institution selection
  AyDegisti,     // the month menu changed AktifAy (and for months 1..12 CalismaTarihi)
};

using DonemKancasi = std::function<void(DonemOlayi)>;

void DonemKancasiEkle(DonemKancasi kanca);
// Runs every registered work with `olay`; an exception stops the run and reaches the caller.
void DonemNesneleriniYukle(DonemOlayi olay);
// Forgets every registration (tests).
void DonemKancalariniTemizle();

}  // namespace Kabuk
