#pragma once
// The registration of the period closing's screens under their form names.

namespace KapanisEkranlari {
void Kaydet();
}
