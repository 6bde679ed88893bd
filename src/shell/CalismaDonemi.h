#pragma once
// The working period chosen at login: the last day of the working month, the month and year, and
// the names of the currency units of that year. The record of the data check (versiyon.ini) is
// kept by the schema library (schema/VeriKontrolu.h: VersiyonIniFarkli, VersiyonIniYaz).

#include <QDate>
#include <QString>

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

// Sets the program-wide working period: CalismaTarihi, AktifAy, CalismaYili and the currency
// unit names.
void CalismaDoneminiAyarla(int ay, int yil);

}  // namespace CalismaDonemi
