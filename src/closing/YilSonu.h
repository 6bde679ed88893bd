#pragma once
// The year-end transfer: for every chosen institution with a payroll database of the working year
// a new database of the next year, whose January is filled from December (constants and
// definitions, extra-lesson codes and period, the personnel numbered anew with their per-person
// rows and garnishment balances). The working year's databases are only read.
//
// Per institution the template is copied to "<no>/<year>/BORDRO.MDB.yeni", brought to the current
// layout for the new year, January filled in one unit of work, checked (quick_check) and only then
// renamed over BORDRO.MDB: a failure or a kill at any moment leaves the new year's database as it
// was before (a leftover ".yeni" goes at the next attempt). The shared extra-lesson definitions of
// the new January are rebuilt first, once per run. A failing institution is named in the report,
// the run goes on; a stop ends it after rolling the institution in hand back.

#include <QDate>
#include <functional>

#include "closing/AySonu.h"

namespace Kapanis {

struct YilSonuIstegi {
  QList<KurumSecimi> kurumlar;  // the ticked institutions, in grid order
};

// Told at the marked points of an institution's transfer ("sablon": the template copied; "ocak":
// inside the January unit, its work done, before the commit). Tests stop the process there.
using KesmeNoktasi = std::function<void(const QString& nokta)>;

// The constants and definitions of December of `eski` into January of `yeni` (the new year
// `yeniYil`), in the caller's unit of `yeni`.
void SabitBilgileriAktar(const mvx::db::Database& eski, const mvx::db::Database& yeni, int kaynakAy, int yeniYil,
                         mvx::liste::ListeIlerleme& ilerleme);
// The extra-lesson codes of December and the January period (15 December to 14 January with the
// 15th-to-14th insurance month, else the calendar month) when December has a period row. `eski`
// is December's period of the institution.
void EkdersKodVeDonemleriAktar(const Donem& eski, const mvx::db::Database& yeni, int yeniYil);

// The chosen institutions whose new-year database already holds personnel, with their names.
QList<DoluKurum> YeniYildaKisiOlanKurumlar(const Donem& calisma, const QList<KurumSecimi>& kurumlar);
QString YeniYilDoluSorusu(const QList<DoluKurum>& dolu, int yeniYil);

// The run; `calisma` is the working period (December). A month other than December is refused
// (IsHatasi).
KapanisRaporu YilSonuAktar(const Donem& calisma, const YilSonuIstegi& istek, mvx::liste::ListeIlerleme& ilerleme,
                           const KesmeNoktasi& nokta = {});

}  // namespace Kapanis
