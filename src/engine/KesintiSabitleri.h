#pragma once
// The fixed figures and rule periods of the deductions, taxes and totals that are not month
// constants: each is named here once, and the tables are data the tests check row by row.

#include <QtGlobal>
#include <optional>
#include <span>

#include "platform/money/Para.h"

namespace Hesaplama {

// Periods (four-digit working year and two-digit month index, yyyymm) after January 2022 take the
// income-tax and stamp-tax rules with the minimum-wage exemption; January 2022 itself keeps the
// earlier rules with an exemption of its own.
inline constexpr int kIstisnaOncesiSonDonem = 202201;
// From this working year there is no minimum living allowance (the exemption takes its place), and
// the month's other results count their exempt base instead of their tax refund.
inline constexpr int kAgiKalkisYili = 2022;
// The tax the exemption saves in January 2022: this rate of the month's whole base, less the tax.
inline constexpr int kOcak2022IstisnaOrani = 15;

// Private insurance is deducted up to this percentage of the pay without the employer's shares.
inline constexpr int kOzelSigortaTavanOrani = 15;

// Temporary staff (kind 11) of this working year whose month lies in one bracket of this rate keep
// the bracket's tax unrounded until the minimum living allowance is taken off it.
inline constexpr int kIskurYuvarlamaYili = 2020;
inline constexpr int kIskurDilimOrani = 15;

// The minimum living allowance: the percentage of the person alone, the addition of a married
// person whose spouse does not work or is retired, and for each child in turn: the first two, the
// third, every further one.
inline constexpr Para kAgiTemelYuzde = Para::fromTenThousandths(500000);      // 50
inline constexpr Para kAgiEsYuzdesi = Para::fromTenThousandths(100000);       // 10
inline constexpr Para kAgiIlkIkiCocukYuzdesi = Para::fromTenThousandths(75000);  // 7.5
inline constexpr Para kAgiUcuncuCocukYuzdesi = Para::fromTenThousandths(100000);  // 10
inline constexpr Para kAgiDigerCocukYuzdesi = Para::fromTenThousandths(50000);    // 5

// The net minimum wage contract staff's net pay was topped up to, by working year; the years not
// in the table have no top-up.
struct NetAsgariUcretSatiri {
  int yil = 0;
  Para tutar;
};
std::span<const NetAsgariUcretSatiri> NetAsgariUcretler();

}  // namespace Hesaplama
