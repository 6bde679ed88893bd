#pragma once
// The fixed figures and rule years of the earnings step that are not month constants: each is
// named here once, and the tables are data the tests check row by row.

#include <QtGlobal>
#include <optional>
#include <span>

#include "platform/money/Para.h"

namespace Hesaplama {

// Seniority years paid at most (seniority pay, retirement base, automatic seniority promotion).
inline constexpr int kKidemYiliSiniri = 25;

// July 2008: the extra payment of the month was a fixed amount for everyone but temporary staff,
// and it stays out of their SGK premium base.
inline constexpr int kSabitEkOdemeDonemi = 200807;  // yyyymm
inline constexpr Para kTemmuz2008EkOdeme = Para::fromTenThousandths(1360300);  // 136.03

// The first days of a sickness SGK pays no temporary incapacity allowance for: it pays from the
// third day (5510 art. 18/1-b).
inline constexpr int kIsGoremezlikOdenmeyenGun = 2;

// The retirement base of benchmark-salary staff: the highest civil servant's indicator, 345 % of
// it, base pay, and the points 500, 15000 and 20000, all by the salary coefficient.
inline constexpr double kKistasEkGostergeOrani = 345;
inline constexpr double kKistasPuan1 = 500, kKistasPuan2 = 15000, kKistasPuan3 = 20000;

// Child counting from the relatives: the reference day of the pay month, the ages (months) below
// which a child is under six and up to which it is under eighteen, and the children the child
// allowance counts at most when they are counted automatically.
inline constexpr int kCocukReferansGunu = 14;
inline constexpr int kKucukCocukAySiniri = 72;
inline constexpr int kBuyukCocukAySiniri = 216;
// A child over eighteen is counted while at school up to this age (months), or when disabled at
// any age (its entitlement reason among the relatives "Malul Çocuk" or "Özürlü çocuk").
inline constexpr int kOkuyanCocukAySiniri = 300;
inline constexpr int kMalulCocukKodu = 26, kOzurluCocukKodu = 29;
inline constexpr int kOtomatikCocukSiniri = 2;
// The difference period of January 2005 paid 250 points per child, whatever the age.
inline constexpr int kFark2005Yili = 2005;
inline constexpr double kFark2005CocukPuani = 250;

// Rule years: from 2010 the state pays the health premium of civil servants insured before
// 15.10.2008; from 2015 the SGK premiums of contract staff are split into old-age, health and
// short-term parts; from 2016 the collective-agreement payment is in points, paid in the months
// its month flags mark.
inline constexpr int kMemurSaglikPrimiIlkYil = 2010;
inline constexpr int kSgkAyrikPrimIlkYil = 2015;
inline constexpr int kSendikaYardimiPuanIlkYil = 2016;

// Monthly pay of employment-agency temporary staff (kind 11) by working year: first half (active
// months 1 to 6), second half, and the amount of a difference run (none: the same as the pay).
struct IstihdamUcreti {
  int ilkYil = 0, sonYil = 0;
  Para ilkYari, ikinciYari;
  std::optional<Para> fark;
};
std::span<const IstihdamUcreti> IstihdamUcretleri();
// The row of working year `yil`; std::nullopt for a year the table does not reach.
std::optional<IstihdamUcreti> IstihdamUcretiBul(int yil);

}  // namespace Hesaplama
