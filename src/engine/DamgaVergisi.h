#pragma once
// The stamp tax of a person's pay: a per-mille rate on a base of the pay items; from February
// 2022 the part of the base up to the gross minimum wage is exempt, shared between the results of
// the month.

#include "engine/HesapAdimlari.h"

namespace Hesaplama {

// Hesaplama::DamgaVergisiHesapla: the stamp tax of the month. Sets Per_DamgaVergisiMatrahi (the
// whole base), Per_AsgariDamgaIstisnasi (its exempt part: the gross minimum wage less what the
// month's other results exempted, from February 2022 and in January 2022) and
// Per_AsgariDamgaIstisnasi_DV (the tax the exemption saves).
Para DamgaVergisiHesapla(KisiHesabi& h, const HesapBaglami& b);

}  // namespace Hesaplama
