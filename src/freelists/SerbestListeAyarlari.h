#pragma once
// The print settings of a free list as the settings form edits them, and what they give the page
// engine: margins typed with a decimal comma, the paper's names, the fit check.

#include "freelists/SerbestListeDeposu.h"
#include "freelists/SerbestSayfaMotoru.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace mvx::serbest {

// "A4", "Geniş Form", "Dar Form" in the paper lists.
QStringList kagitTurleri();
QString kagitAdi(const QString& kod);   // "GF" -> "Geniş Form"; empty for an unknown code
QString kagitKodu(const QString& ad);   // "Geniş Form" -> "GF"; empty for an unknown name

// A margin as typed ("12,5"): millimetres; nullopt for an empty text, a lone comma or no number.
std::optional<double> kenarBoslugu(const QString& metin);
// Whether a margin box takes the character: digits, and one decimal comma.
bool kenarKarakteriKabul(const QString& mevcut, QChar c);
// "&Hazırla" is enabled while every margin reads as a number.
bool hazirlanabilir(const DokumOzellikleri& o);

// The page engine's settings from the stored ones and the form's unstored boxes.
SayfaAyari sayfaAyari(const DokumOzellikleri& o, const QString& tarih, bool cerceve, bool yatayCizgiler,
                      bool dikeyCizgiler);

// The fit check: the ratio that shrinks the table to the paper less its side margins when the
// table is as wide as that or wider; nullopt when it fits.
std::optional<double> sigdirmaGerekir(const Listeleme& liste, const SayfaAyari& ayar);

}  // namespace mvx::serbest
