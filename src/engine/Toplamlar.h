#pragma once
// The totals of a person's month: total earnings, total deductions and net pay, with the
// disciplinary deduction, the privatisation difference, union dues on the net pay and the
// garnishment; and the minimum-net top-up of contract staff.
//
// The employer's retirement and SGK shares are in both totals, so they leave the net pay as it is.

#include <optional>

#include "engine/HesapAdimlari.h"

namespace Hesaplama {

// Hesaplama::GelirlerToplamiHesapla: the total earnings of the calculation.
Para GelirlerToplamiHesapla(const KisiHesabi& h);

// Hesaplama::KesintiToplamiHesapla: the total deductions before the disciplinary deduction, late
// union dues and garnishment. The deductions it adds are first taken to two decimals (in place).
Para KesintiToplamiHesapla(KisiHesabi& h);

// Hesaplama::DisiplinCezasiHesapla: the fraction Per_Disiplin_Cezasi1 / Per_Disiplin_Cezasi2 of
// the total earnings less the allowances, payments and employer shares; 0 for a denominator of 0.
Para DisiplinCezasiHesapla(const KisiHesabi& h);

// Hesaplama::OzellestirmeFarkiHesapla: staff who keep the net pay of a privatised employer get the
// difference up to it (normal months and partial months, when the switch of earnings row 26 is
// on, also outside a run); it is added to the total earnings and, when the month says so, bears
// stamp tax.
void OzellestirmeFarkiHesapla(KisiHesabi& h, const HesapBaglami& b);

// Hesaplama::ToplamlariHesapla: total earnings, disciplinary deduction, total deductions,
// privatisation difference, net pay, union dues on the net pay when none were found before, and
// the garnishment taken off the net pay.
void ToplamVeNetHesapla(KisiHesabi& h, const HesapBaglami& b);

// The net minimum wage of a working year that contract staff's net pay is topped up to; none for
// the years without one.
std::optional<Para> NetAsgariUcret(int yil);

// Hesaplama::NetAsgariTamamla: when the net pay before other deductions is below the year's net
// minimum wage, the income tax is reduced by the difference as far as the tax goes (bracket
// taxes first), and the reduction is added to the allowance, the tax refund and the month's
// reductions. The tax never becomes negative.
void NetAsgariTamamla(KisiHesabi& h, const HesapBaglami& b);

}  // namespace Hesaplama
