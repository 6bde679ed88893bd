#pragma once
// The promotion screens, registered by their form names.

namespace TerfiEkranlari {

void Kaydet();

}  // namespace TerfiEkranlari
