#pragma once
// Union dues, the private-pension contribution and the amounts a person's other results of the
// same month already took (garnishment per file, disability allowance, minimum-wage exemptions):
// limits that hold for the month as a whole are shared between the results of that month.

#include <QHash>
#include <QtGlobal>
#include <array>

#include "engine/HesapAdimlari.h"
#include "engine/KesintiOrtak.h"
#include "platform/db/Database.h"

namespace Hesaplama {

// The union dues of the person (Hesaplama::SendikaAidatiHesapla): the union named by the
// person's Per_Sendika_Adi sets SendikaKodu; kind "T" is the day ratio times its amount, "O" its
// per mille of the pay items (with the items the month's switches add and SendikaMatrahEki),
// "N" its per mille of Per_Net; rounded to two decimals. A person without a union, or whose
// union is not defined, pays none and keeps SendikaKodu 0.
Para SendikaAidatiHesapla(KisiHesabi& h, const HesapBaglami& b);

// The whole-number part of base x rate / 100 (Hesaplama::BireyselEmeklilikKesintisiHesapla).
Para BireyselEmeklilikKesintisiHesapla(const Para& matrah, const Para& oran);

// The private-pension contribution of the deductions step: for a person with a pension company
// (Per_BES_Sirketi not 0) BesOrani is the person's rate when above 0, else the working month's,
// and Per_BireyselEmeklilikKesintisi the contribution on EmekliKesenekMatrahi: the base the
// person's own premium is taken on, never the minimum wage the state tops a lower pay up to.
void BireyselEmeklilikHesapla(KisiHesabi& h, const HesapBaglami& b);

// The amounts the person's other results of a month already took.
struct DigerKesintiler {
  std::array<Para, 6> Icra{};  // garnishment per file position
  Para Sakatlik;               // disability allowance
  Para AsgariIstisna;          // minimum-wage exempt income-tax base (before 2022: the tax refund)
  Para DamgaIstisna;           // minimum-wage stamp-tax exemption
  Para AsgariIstisnaVergisi;   // the income tax the exempt base saved (from 2022)
};

// Module_Ortak::DigerHesapKesintileriniBul: what the person's other results of month `ay` (1..22)
// took: the normal result of the month (of its base month `esasAy` for a difference period), the
// extra-lesson result of that month (with its separately calculated January or July part when
// the window runs from the 15th, `sgk15_14`), the partial-month result, the difference results of
// the month, the month's 4/C overtime and the promotion differences paid in the month (these two:
// their minimum-wage exemptions only). Amounts before 2022 (`yil`) read the tax refund where later years read
// the exempt base. Null columns count 0. Database errors throw.
DigerKesintiler DigerHesapKesintileriniBul(const mvx::db::Database& db, qint32 kisiNo, int ay, int esasAy, int yil,
                                           bool sgk15_14, const KendiSonucu& haric = {});
// Whether the 4/C overtime table of `db` carries its minimum-wage exemptions (older databases
// lack them and count none). DigerHesapKesintileriniBul asks it each time unless told, as a run
// that read it with its month tells it.
bool FazlaMesaiIstisnalariVar(const mvx::db::Database& db);
DigerKesintiler DigerHesapKesintileriniBul(const mvx::db::Database& db, qint32 kisiNo, int ay, int esasAy, int yil,
                                           bool sgk15_14, const KendiSonucu& haric, bool fazlaMesaiIstisnalari);
// The same amounts of every person with one of those results, read with one query for a run over
// many persons (a person missing from the table has none).
QHash<qint32, DigerKesintiler> KisilerinDigerKesintileri(const mvx::db::Database& db, int ay, int esasAy, int yil,
                                                         bool sgk15_14, const KendiSonucu& haric = {});
QHash<qint32, DigerKesintiler> KisilerinDigerKesintileri(const mvx::db::Database& db, int ay, int esasAy, int yil,
                                                         bool sgk15_14, const KendiSonucu& haric,
                                                         bool fazlaMesaiIstisnalari);

// The step: fills IcraKullanilan, SakatlikKullanilan, AsgariIstisnaKullanilan,
// AsgariIstisnaVergisiKullanilan and DamgaIstisnaKullanilan of the person's calculation.
void DigerHesapKesintileriniHesapla(KisiHesabi& h, const HesapBaglami& b);

}  // namespace Hesaplama
