#pragma once
// The cumulative income-tax base of a person in the working year, as the result tables hold it:
// what the tax of a later month is computed on and what the personnel documents print.

#include "common/Donem.h"
#include "platform/money/Para.h"

namespace Module_Ortak {

// The person's income-tax base of the year up to and including month `ay` (`dahil`), or up to the
// month before it: the monthly salary results, the extra lessons (with the June–July overlap row of
// a 15th-to-14th insurance month), the promotion differences, the partial-month results, the
// difference periods of the months so far, the overtime results, and the extra bases entered on
// the person (Per_EkMatrah_Plus less Per_EkMatrah_Minus, up to and including `ay`). Months above
// 12 count as 12. Tables or columns a database does not have count as 0. Database errors throw.
Para KumulatifMatrahBul(const Donem& donem, int siraNo, int ay, bool dahil);

}  // namespace Module_Ortak
