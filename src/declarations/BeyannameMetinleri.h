#pragma once
// The texts the tax administration's spreadsheet import expects for the SGK codes of a worker
// line: document kind, leaving reason, missing-day reason, accrual reason and amounts. Pure
// functions of their argument. The numeric converters read the code as a number ("07" and "7"
// alike); a code outside their table, an empty text or one that is no number gives an empty text.

#include <QString>
#include <QVariant>

namespace MODULE_BORDRO_3308 {

// The ten document kinds of the import (1, 2, 7, 13, 19, 22, 42, 43, 49, 50).
QString BelgeTuruMetni(const QString& kod);
// Leaving reasons 1 to 40 without 6 and 7 (those have no text in the import).
QString IstenCikisNedeniMetni(const QString& kod);
// Missing-day reasons 1 to 29 without 2 and 14.
QString EksikGunNedeniMetni(const QString& kod);
// The accrual reasons A, B, F, G, H and I, compared exactly (upper case, untrimmed).
QString TahakkukNedeniMetni(const QString& harf);
// "0" when the value reads as zero (also Null and a text that is no number), else "##,##0.00" in
// the program's regional form (1234.5 gives "1.234,50").
QString TutarMetni(const QVariant& deger);

}  // namespace MODULE_BORDRO_3308
