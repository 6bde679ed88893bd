#pragma once
// Garnishment and alimony taken out of a person's pay. A person's files are rows of
// Personel_Icra (per person and month, kind "İcra" or "Nafaka", active when Per_secili is "1");
// the engine reads them and never writes them.

#include <QString>
#include <QtGlobal>
#include <array>
#include <optional>

#include "engine/HesapAdimlari.h"
#include "platform/db/Database.h"

namespace Hesaplama {

// The garnishable fraction of pay (Sb_Maas_Orani): an empty text is "1/4"; any other text must be
// a ratio (common/Oran.h: "1/3", "2/5"), else it is std::nullopt and refuses the run.
struct IcraOrani {
  double Pay = 1, Payda = 4;
};
std::optional<IcraOrani> IcraOraniCoz(const QString& metin);
// The message that refuses a fraction that IcraOraniCoz does not read.
QString IcraOraniHataMesaji(const QString& metin);

// The garnishable pay: net pay less the family and child allowances, less the extra payment and
// the union payment when the month's switches Sb_EkOdemeIcraKesintisi and
// Sb_SendikaIcraKesintisi leave them out.
struct HaczeEsasTutarlar {
  Para Net, AileYardimi, CocukYardimi, EkOdemeTutari, SendikaYardimi;
};
Para HaczeEsasTutar(const HaczeEsasTutarlar& t, const Hesaplama::Rakamlar& sabit);

// The limit of the month's garnishment: the fraction of the garnishable pay, rounded to two
// decimals, not below 0.
Para IcraSiniri(const Para& haczeEsas, const IcraOrani& oran);

// Whether a garnishment file takes the next of the six slots (while slots remain): an active
// garnishment file (kind "İcra", Per_secili "1") still owed, its total above what was paid before
// the month. The one rule by which the engine, the month-end carry-over, the garnishment entry and
// the lists number the slots.
bool IcraSlotuAlir(bool icraDosyasi, bool secili, const Para& toplamTutar, const Para& toplamKesilen);

// The garnishment files of person `kisiNo` in month `ay` (1..12), in file order: each file that
// takes a slot (IcraSlotuAlir) takes the next of six positions (later files are left alone) and its
// instalment (its own fraction of the garnishable pay up to the rest of its debt, else its
// committed amount) less what other results of the month took for that position
// (`kullanilan`), as long as the limit lasts. Fills `kesintiler` (rounded), adds them to
// `kullanilan` and returns their total. Database errors throw.
Para IcraDosyalariniKes(const mvx::db::Database& db, qint32 kisiNo, int ay, Para sinir, const Para& haczeEsas,
                        std::array<Para, 6>& kullanilan, std::array<Para, 6>& kesintiler);

// The committed monthly amounts of the person's active alimony orders of month index `ay`
// (1..22), rounded. No limit applies. Database errors throw.
Para NafakaKesintisiHesapla(const mvx::db::Database& db, qint32 kisiNo, int ay);

// The garnishment of the calculation (Hesaplama::IcraKesintisiHesapla): 0 when the garnishment
// switch (deductions row 1, also outside a run) is off; else the files of the month (of the base
// month for a difference period) on the person's Per_Net. Fills IcraKesintileri and adds to
// IcraKullanilan. A month fraction that is no fraction is refused with IsHatasi.
Para IcraKesintisiHesapla(KisiHesabi& h, const HesapBaglami& b);

}  // namespace Hesaplama
