#pragma once
// The state's top-up of a civil servant's premium base to the floor (Law 5510 staff whose base is
// below the gross minimum wage): the month's own salary pays the state's and the person's shares
// on the shortfall. A result that adds to the month's base afterwards (a difference period, a
// promotion difference paid for the month) fills part of that shortfall: the state no longer pays
// both sides' shares on the part filled, and pays its own on the result's base. So the result's
// state share is its own rate on the result's base less both rates on the part it filled; the
// person pays his own rate on his base as always, and the month's base declared stays the floor
// until the results raise it above.

#include <QString>
#include <QtGlobal>

#include "platform/db/Database.h"
#include "platform/money/Para.h"

namespace Hesaplama {

// The floor a month's premium base is topped up to and the person's own base the month's results
// hold so far.
struct AyTabani {
  Para Taban;   // the gross minimum wage of the month; 0: the month tops nothing up
  Para Matrah;  // the base of the month's results counted
};

// The part of the shortfall a result of base `matrah` fills when the month's other results hold
// `tabani.Matrah`: the shortfall before less the shortfall after (negative when the result lowers
// the base below the floor: the top-up grows). 0 when the month tops nothing up.
Para TabanDolumu(const AyTabani& tabani, const Para& matrah);

// A state share of a result of base `matrah` that fills `dolum` of the shortfall: the state's rate
// on the base less the state's and the person's rates (%) on the part filled, as one amount
// rounded once to two decimals.
Para TamamlananDevletPayi(double devletOrani, double kisiOrani, const Para& matrah, const Para& dolum);

// The month of a civil servant insured under Law 5510: the floor (Sb_AsgariUcretBrutTutar) of
// calendar month `takvimAyi` of year `yil` (the payroll database's year) and the base its results
// hold: its normal result (Per_Emekli_Matrah), its difference periods but the one of month index
// `haricAy`, and the promotion differences paid for it (Per_EmekliMatrahi of the rows of that month
// and year). A month without a normal result of the person topped nothing up: floor 0. A row
// counts only when it is the person's (the identity of the number's personnel row of month
// `kimlikAyi`). The floor is read through the gate of every payment (AyinRakamlari) for payment `is`:
// an empty one is refused by name (RakamReddi). Database errors throw.
AyTabani AyTabaniBul(const mvx::db::Database& db, qint32 kisiNo, int yil, int takvimAyi, int kimlikAyi, int haricAy = -1,
                     const QString& is = QStringLiteral("maaş hesabı"));

}  // namespace Hesaplama
