#pragma once
// Lookups of one person in the period's payroll database for the printed personnel information
// form, and the rename of a person's photo when the person's number changes.

#include <QString>
#include <QtGlobal>

#include "common/Donem.h"

namespace genelmodule {

// The rate (Sb_Oran) of title-allowance item 3 for the person's title (the first 20 characters
// of Per_Gorev, trimmed) and grade in month `ay`, as the text of the amount ("18,5"); an empty
// text when the person or the row is missing. Routine "General:EgitimTazminatOrani".
QString EgitimTazminatOrani(const Donem& donem, qint32 kisiNo, int ay);
// The rate of item 4 the same way, as a 32-bit value; 0 when missing.
// Routine "General:OzelHizmetPuani".
float OzelHizmetPuani(const Donem& donem, qint32 kisiNo, int ay);

// The folder of the photos of the period's institution and year: "Resim" beside its payroll
// database (found without regard to letter case).
QString ResimKlasoru(const Donem& donem);

enum class ResimDegisimi {
  ResimYok,   // no photo of the old number: nothing to do
  Degisti,    // renamed
  HedefVar,   // a photo of the new number is already there: nothing renamed
  Hata,       // the file could not be renamed
};
// Renames the photo of person `eskiNo` (the first file of the photo folder named by the number with
// eight digits, any extension) to the new number with the same extension. A photo of the new
// number is never replaced: the person would otherwise show another person's photo.
ResimDegisimi ResimDosyasiAdiDegistir(const Donem& donem, qint32 eskiNo, qint32 yeniNo);
// The Turkish text for the user of a rename that did not happen; empty for ResimYok and Degisti.
QString ResimDegisimiMesaji(ResimDegisimi sonuc, qint32 eskiNo, qint32 yeniNo);

}  // namespace genelmodule
