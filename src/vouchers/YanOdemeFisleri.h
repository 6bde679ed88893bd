#pragma once
// The payment orders of the side payments: the 4/C compensation (ArTzmNakitFisi) and the 4/C
// overtime or the insured staff's education allowance (ArFazlaMesaiNakitFisi), printed from the
// voucher grid the paying form filled (17 columns: account, four institutional-code parts, four
// functional-code parts, finance code, four economic-code parts, debit, credit, name).
//
// Compensation: lines in rows 1 to 12; row 22 the totals; the accrual is row 1's debit, the
// deductions the credits of rows 2 and 3, the amount to pay their difference; no budget line.
// Overtime: lines in rows 1 to 21; row 22 the totals; row 23 the budget-expense accrual (debit,
// credit), row 24's credit the deductions, row 25's credit the amount to pay.
//
// The header texts come from the other-expenses voucher's stored state (the date being today),
// the signatories from the institution's NKFS<n>.INI, else NKFS.INI, else the designed texts.

#include <QDate>
#include <memory>

#include "common/Donem.h"
#include "vouchers/OdemeEmriBelgesi.h"

namespace mvx::grid {
class Sheet;
}

namespace YanOdeme {

enum class Tur { Tazminat, FazlaMesai };

// The document of the caller's grid `nakit`, for the period's institution and month.
OdemeEmri::Belge Belgesi(const Donem& donem, const mvx::grid::Sheet& nakit, Tur tur, const QDate& bugun);

// The layout of that document: ArTzmNakitFisi or ArFazlaMesaiNakitFisi.
std::unique_ptr<OdemeEmri::OdemeEmriBelgesi> Rapor(const Donem& donem, const mvx::grid::Sheet& nakit, Tur tur,
                                                   const QDate& bugun);

}  // namespace YanOdeme
