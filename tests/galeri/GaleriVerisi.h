#pragma once
// The fixture institution of the gallery: four institutions with names of every length, duty
// titles, a second user, and January's constants with the official figures of 2025 (coefficients,
// indicator table, tax brackets, lodging bands, special and other deductions), the persons of
// January with the results of two of them, written into the
// databases of the program state (a fresh copy of the templates).

#include <QString>
#include <QVariantMap>

namespace Galeri {

void KurumVerisiniDoldur();

// The second school of the gallery set up as the first: a copy of its payroll database of the
// working year and of the files the program keeps for it. A failure is reported to the running test.
void IkinciKurumuBirincidenKur();

// The values the menu item of form `formAdi` sets on it when it opens the form (empty: no item).
QVariantMap MenuOzellikleri(const QString& formAdi);

// The program folder of a new officer's first day instead: only what the set-up and the build
// ship (the templates), the first login of January 2025 through the login screens and the
// institution it made, nothing entered. The first call logs in on the empty folder and keeps what
// the login made; every later call starts from a copy of that and logs in again.
void IlkGunVerisiniHazirla();

}  // namespace Galeri
