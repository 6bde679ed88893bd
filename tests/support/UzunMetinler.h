#pragma once
// The longest texts real institutions give a document, for every document's longest-figures case:
// a layout that holds its longest amounts must hold these too, at its least type size
// (YaziTabani.h), with nothing cut and nothing over a rule or a neighbour.

#include <QString>

namespace mvx::test {

// A name of 31 capitals in three words (first names and surname as the personnel record keeps
// them), wide letters and the Turkish capitals with marks.
inline QString EnUzunAd() { return QStringLiteral("ABDÜLKERİM MUZAFFER"); }
inline QString EnUzunSoyad() { return QStringLiteral("KARAOSMANOĞLU"); }
inline QString EnUzunAdSoyad() { return EnUzunAd() + u' ' + EnUzunSoyad(); }

// An institution's name of 40 characters, ending in "LİSESİ" as a school's does.
inline QString EnUzunKurumAdi() { return QStringLiteral("ŞEHİT MUZAFFER KARAOSMANOĞLU SPOR LİSESİ"); }

// A duty title of the 30 characters the personnel record keeps.
inline QString EnUzunGorev() { return QStringLiteral("Veri Hazırlama ve Kontrol İşl."); }

// The longest caption of an extra-lesson kind (12 letters).
inline QString EnUzunEkDersTuru() { return QStringLiteral("Belleticilik"); }

}  // namespace mvx::test
