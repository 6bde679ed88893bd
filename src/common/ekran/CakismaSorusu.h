#pragma once
// The question of a save that finds what it writes changed by another user since the screen
// loaded it (common/CakismaDenetimi.h), as every screen asks it: Cakisma::kSoru, title "Uyarı",
// warning icon, Yes and No with No the default.

#include "common/CakismaDenetimi.h"

class QWidget;

namespace Cakisma {

// The question over `sahip`, for Cakisma::Kaydet and the savers built on it.
Soru EkranSorusu(QWidget* sahip);

}  // namespace Cakisma
