#pragma once
// The working period chosen at login: the last day of the working month, the month and year, and
// the names of the currency units of that year. The record of the data check (versiyon.ini) is
// kept by the schema library (schema/VeriKontrolu.h: VersiyonIniFarkli, VersiyonIniYaz).

#include <QDate>
#include <QString>

#include "common/Donem.h"

namespace CalismaDonemi {

// The last day of month `ay` (1..12) of year `yil`; 0 for a month outside 1..12.
int AySonGunBul(int ay, int yil);
// The working date: the last day of that month (an invalid date for a month outside 1..12).
QDate CalismaTarihiBul(int ay, int yil);

struct ParaBirimleri {
  QString para;   // ParaBirimiAdi
  QString kurus;  // KurusBirimiAdi
};
// "YTL"/"Ykr" when the four-character year is "2008" or earlier (compared as text), else
// "TL"/"Krş".
ParaBirimleri ParaBirimleriBul(const QString& calismaYili);


// The month change of every screen that has a month menu (both main windows, the constants
// screens): month `ay` (1..22) becomes the period's month; a calendar month also makes the first
// day of that month (in the working year) the working date, a difference period keeps the date;
// the working year is the date's. Then the month-bound objects are made anew
// (DonemOlayi::AyDegisti). A month outside 1..22 changes nothing and returns false. What a loader
// throws reaches the caller, the month being changed already.
bool AyDegistir(Donem& donem, int ay);
// The change of month, date and year above without the month-bound objects (for a screen that
// makes them itself afterwards).
bool AyiAyarla(Donem& donem, int ay);

}  // namespace CalismaDonemi
