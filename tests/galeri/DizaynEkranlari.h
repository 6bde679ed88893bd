#pragma once
// The report designer's screens of the gallery.

namespace Galeri {
void dizaynEkranlari();
}
