#pragma once
// The registration of the personnel bulk operations' screens under their form names.

namespace TopluEkranlari {
void Kaydet();
}
