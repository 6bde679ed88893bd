#pragma once
// The web payroll exchange screens, registered by their form names.

namespace WebEkranlari {
void Kaydet();
}
