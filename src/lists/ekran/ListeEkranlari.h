#pragma once
// Registers the screens of the other payrolls and lists under their form names, and the layouts
// other subsystems print through.

namespace ListeEkranlari {
void Kaydet();
}
