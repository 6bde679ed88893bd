#pragma once
// The lists of the bulk listings' catalogue, registered by row from their subsystems.

namespace ProgramKurulumu {
void TopluListelemeListeleriniKaydet();
}
