#pragma once
// The fixture institution of the gallery: four institutions with names of every length, duty
// titles, a second user, and January's constants with the official figures of 2025 (coefficients,
// indicator table, tax brackets, lodging bands, special and other deductions), the persons of
// January with the results of two of them, written into the
// databases of the program state (a fresh copy of the templates).

namespace Galeri {

void KurumVerisiniDoldur();

}  // namespace Galeri
